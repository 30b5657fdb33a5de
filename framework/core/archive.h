// The framework's binary archive: numbers, strings, counts and object graphs with class tags.
#pragma once
#include <cstring>
#include <unordered_map>
#include <vector>
#include <type_traits>
#include "file.h"
#include "object.h"

class CArchiveException : public CException {
public:
    enum Cause { none = 0, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
    explicit CArchiveException(int cause = none, const CString& fileName = {})
        : m_cause(cause), m_strFileName(fileName) {}
    CString GetErrorMessage() const override;

    int m_cause;
    CString m_strFileName;
};

class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    CArchive(CFile* file, UINT mode);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return m_mode == store; }
    bool IsLoading() const { return m_mode == load; }
    CFile* GetFile() const { return m_file; }
    // Writes out what is buffered; storing archives must be closed (or flushed) before the file.
    void Flush();
    void Close();

    // The stored schema of the object being loaded; 0xFFFFFFFF outside a load.
    UINT GetObjectSchema() const { return m_objectSchema; }

    void Write(const void* buf, UINT count);
    // Reads exactly count bytes or throws endOfFile.
    void Read(void* buf, UINT count);
    // Bytes left before the end of the underlying file.
    std::uint64_t Remaining() const;

    CArchive& operator<<(BYTE v) { return WriteRaw(v); }
    CArchive& operator<<(char v) { return WriteRaw(v); }
    CArchive& operator<<(signed char v) { return WriteRaw(v); }
    CArchive& operator<<(WORD v) { return WriteRaw(v); }
    CArchive& operator<<(std::int16_t v) { return WriteRaw(v); }
    CArchive& operator<<(std::int32_t v) { return WriteRaw(v); }
    CArchive& operator<<(std::uint32_t v) { return WriteRaw(v); }
    CArchive& operator<<(std::int64_t v) { return WriteRaw(v); }
    CArchive& operator<<(std::uint64_t v) { return WriteRaw(v); }
    CArchive& operator<<(float v) { return WriteRaw(v); }
    CArchive& operator<<(double v) { return WriteRaw(v); }
    CArchive& operator<<(const CString& s) { WriteString(s); return *this; }
    CArchive& operator<<(const CObject* obj) { WriteObject(obj); return *this; }
    CArchive& operator<<(bool) = delete;  // say BYTE or BOOL: the stored width matters

    CArchive& operator>>(BYTE& v) { return ReadRaw(v); }
    CArchive& operator>>(char& v) { return ReadRaw(v); }
    CArchive& operator>>(signed char& v) { return ReadRaw(v); }
    CArchive& operator>>(WORD& v) { return ReadRaw(v); }
    CArchive& operator>>(std::int16_t& v) { return ReadRaw(v); }
    CArchive& operator>>(std::int32_t& v) { return ReadRaw(v); }
    CArchive& operator>>(std::uint32_t& v) { return ReadRaw(v); }
    CArchive& operator>>(std::int64_t& v) { return ReadRaw(v); }
    CArchive& operator>>(std::uint64_t& v) { return ReadRaw(v); }
    CArchive& operator>>(float& v) { return ReadRaw(v); }
    CArchive& operator>>(double& v) { return ReadRaw(v); }
    CArchive& operator>>(CString& s) { ReadString(s); return *this; }
    CArchive& operator>>(CObject*& obj) { obj = ReadObject(nullptr); return *this; }
    CArchive& operator>>(bool&) = delete;

    // Loads an object of the given class (or one derived from it); badClass otherwise.
    template <class T>
    CArchive& operator>>(T*& obj) requires(std::is_base_of_v<CObject, T> && !std::is_same_v<T, CObject>) {
        obj = static_cast<T*>(ReadObject(RUNTIME_CLASS(T)));
        return *this;
    }

    void WriteCount(std::uint64_t count);
    std::uint64_t ReadCount();
    void WriteString(const CString& s);
    void ReadString(CString& s);
    void WriteObject(const CObject* obj);
    // Creates and loads the next object; nullptr for the null tag. Throws on a damaged stream.
    // Every pointer the suite stores owns its object, so a reference back to an object loaded
    // earlier is refused (badIndex) unless allowShared: two owners would delete it twice.
    CObject* ReadObject(const CRuntimeClass* expected, bool allowShared = false);

private:
    // The machine is little-endian like the files, so numbers go in and out as they are held.
    template <class T>
    CArchive& WriteRaw(T v) {
        static_assert(std::is_arithmetic_v<T>);
        if (m_mode == store && m_bufPos + sizeof v <= m_buf.size()) {
            std::memcpy(m_buf.data() + m_bufPos, &v, sizeof v);
            m_bufPos += sizeof v;
        } else {
            Write(&v, sizeof v);
        }
        return *this;
    }
    template <class T>
    CArchive& ReadRaw(T& v) {
        if (m_mode == load && m_bufEnd - m_bufPos >= sizeof v) {
            std::memcpy(&v, m_buf.data() + m_bufPos, sizeof v);
            m_bufPos += sizeof v;
        } else {
            Read(&v, sizeof v);
        }
        return *this;
    }
    void WriteClass(const CRuntimeClass* cls);
    void FillBuffer(std::size_t need);
    [[noreturn]] void Fail(int cause) const;

    CFile* m_file;
    Mode m_mode;
    UINT m_objectSchema = 0xFFFFFFFFu;
    std::vector<BYTE> m_buf;
    std::size_t m_bufPos = 0;   // next byte to read
    std::size_t m_bufEnd = 0;   // end of valid bytes when loading
    // Storing: pointer (object or class) to its index. Loading: index to object or class.
    std::unordered_map<const void*, DWORD> m_storeMap;
    struct LoadEntry {
        CObject* object;
        const CRuntimeClass* cls;
        UINT schema;
    };
    std::vector<LoadEntry> m_loadArray;
    DWORD m_mapCount = 1;
};

// Windows-1252, the files' code page, to and from the UTF-8 held in memory.
std::string Cp1252ToUtf8(std::string_view bytes);
std::string Utf8ToCp1252(std::string_view text);

// Stores the object into a new file at the path, or leaves the old one whole: the archive is written to memory
// first and the file replaced in one step. Throws the file's or the archive's exception.
void StoreObjectAtomically(CObject& object, const char* path);
