// The framework's binary archive: numbers, strings, counts and object graphs with class tags.
#pragma once
#include <cstdint>
#include <cstring>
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
    // Readies the index tables for about count objects to come, a container's elements, so they grow once
    // and not as the objects arrive. Returns how many the container may make room for now: when loading,
    // no more than the bytes left could hold, so a damaged count allocates nothing ahead of them.
    std::size_t ExpectObjects(std::uint64_t count);
    // Creates and loads the next object; nullptr for the null tag. Throws on a damaged stream.
    // Every pointer the suite stores owns its object, so a reference back to an object loaded
    // earlier is refused (badIndex) unless allowShared: two owners would delete it twice.
    CObject* ReadObject(const CRuntimeClass* expected, bool allowShared = false);

private:
    // The machine is little-endian like the files, so numbers go in and out as they are held. A loading
    // archive has no write window and a storing one no read window, so the wrong direction takes the slow
    // path and its error.
    template <class T>
    CArchive& WriteRaw(T v) {
        static_assert(std::is_arithmetic_v<T>);
        if (std::size_t(m_writeEnd - m_writePos) >= sizeof v) {
            std::memcpy(m_writePos, &v, sizeof v);
            m_writePos += sizeof v;
        } else {
            Write(&v, sizeof v);
        }
        return *this;
    }
    template <class T>
    CArchive& ReadRaw(T& v) {
        if (std::size_t(m_readEnd - m_readPos) >= sizeof v) {
            std::memcpy(&v, m_readPos, sizeof v);
            m_readPos += sizeof v;
        } else {
            Read(&v, sizeof v);
        }
        return *this;
    }
    void WriteClass(const CRuntimeClass* cls);
    void WriteIndex(DWORD index, DWORD bigFlag);
    // Takes the next bytes of the file into the read window; false at its end.
    bool Refill();
    [[noreturn]] void Fail(int cause) const;

    // Pointer to stored index for a storing archive: open addressing with linear probing, so a stored
    // object costs a probe or two in one flat table and no allocation.
    class IndexMap {
    public:
        IndexMap();
        // The index stored for the pointer, or 0.
        DWORD Find(const void* key) const {
            for (std::size_t i = Home(key);; i = (i + 1) & m_mask) {
                if (m_slots[i].key == key) return m_slots[i].index;
                if (!m_slots[i].key) return 0;
            }
        }
        // Room for count more keys without growing.
        void Reserve(std::size_t count);
        // The key must not be in the map yet.
        void Insert(const void* key, DWORD index) {
            // At most half full, so probe runs stay short.
            if (2 * (m_used + 1) > m_slots.size()) Grow(m_slots.size() * 2);
            Place(key, index);
            ++m_used;
        }

    private:
        struct Slot {
            const void* key;
            DWORD index;
        };
        // Addresses within 4 KiB keep their order in one stretch of the table, so objects allocated one
        // after another probe lines already fetched; Fibonacci hashing spreads the stretches, so objects at
        // any stride or in separate heaps do not pile up.
        std::size_t Home(const void* key) const {
            const auto unit = std::uint64_t(reinterpret_cast<std::uintptr_t>(key)) >> 4;
            return std::size_t(((unit >> 8) * 0x9E3779B97F4A7C15ull >> m_shift) + (unit & 0xFF)) & m_mask;
        }
        void Place(const void* key, DWORD index) {
            std::size_t i = Home(key);
            while (m_slots[i].key) i = (i + 1) & m_mask;
            m_slots[i] = {key, index};
        }
        void Grow(std::size_t slots);

        std::vector<Slot> m_slots;
        std::size_t m_mask;
        std::size_t m_used = 0;
        int m_shift;
    };

    CFile* m_file;
    Mode m_mode;
    UINT m_objectSchema = 0xFFFFFFFFu;
    std::vector<BYTE> m_buf;
    BYTE* m_writePos = nullptr;
    BYTE* m_writeEnd = nullptr;
    // The bytes read but not yet taken: in the buffer, or in place in a memory file's own bytes.
    const BYTE* m_readPos = nullptr;
    const BYTE* m_readEnd = nullptr;
    IndexMap m_storeMap;
    // Loading, per index: an object (0 once its load failed), or with the low bit set twice the place of a
    // class in m_loadClasses. One word an index keeps the table small beside the objects themselves.
    std::vector<std::uintptr_t> m_loadArray;
    struct LoadClass {
        const CRuntimeClass* cls;
        UINT schema;
    };
    std::vector<LoadClass> m_loadClasses;
    DWORD m_mapCount = 1;
    // Nesting of objects being loaded; a damaged stream must not exhaust the stack.
    int m_depth = 0;
};

// Windows-1252, the files' code page, to and from the UTF-8 held in memory.
std::string Cp1252ToUtf8(std::string_view bytes);
std::string Utf8ToCp1252(std::string_view text);

// Stores the object into a new file at the path, or leaves the old one whole: the archive is written to memory
// first and the file replaced in one step. Throws the file's or the archive's exception.
void StoreObjectAtomically(CObject& object, const char* path);
