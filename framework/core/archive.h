// The framework's binary archive: numbers, strings, counts and object graphs with class tags.
#pragma once
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>
#include <type_traits>
#include <typeinfo>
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
    // An array's elements in a row, each as WriteObject and ReadObject(nullptr) take it, in one call. Each
    // object loaded is appended at once, so a damaged stream leaves those before it owned by the array.
    void WriteObjects(std::span<CObject* const> objects);
    void ReadObjects(std::uint64_t count, std::vector<CObject*>& into);

private:
    // The machine is little-endian like the files, so numbers go in and out as they are held. A loading
    // archive has no write window and a storing one no read window, so the wrong direction takes the slow
    // path and its error.
    // Numbers are moved as numbers and not as bytes, which could be the windows' own pointers: a record's
    // fields in a row then keep the window in registers, one compare each, with no reload between.
    // A packed wrapper and not an aligned alias: clang drops the alignment of an alias template.
    template <class T>
    struct [[gnu::packed]] Unaligned {
        T v;
    };
    static_assert(alignof(Unaligned<double>) == 1);
    template <class T>
    CArchive& WriteRaw(T v) {
        static_assert(std::is_arithmetic_v<T>);
        if (std::size_t(m_writeEnd - m_writePos) >= sizeof v) {
            reinterpret_cast<Unaligned<T>*>(m_writePos)->v = v;
            m_writePos += sizeof v;
        } else {
            WriteRawPast(v);
        }
        return *this;
    }
    // Past the window, out of line: the number keeps to its register on the way in, where taking its
    // address for Write would put it on the stack for every number written.
    template <class T>
    [[gnu::noinline]] void WriteRawPast(T v) {
        Write(&v, sizeof v);
    }
    template <class T>
    CArchive& ReadRaw(T& v) {
        if (std::size_t(m_readEnd - m_readPos) >= sizeof v) {
            v = reinterpret_cast<const Unaligned<T>*>(m_readPos)->v;
            m_readPos += sizeof v;
        } else {
            Read(&v, sizeof v);
        }
        return *this;
    }
    // One object's record, the body of WriteObject and ReadObject, so the array calls take it inline.
    void StoreObject(const CObject* obj);
    CObject* LoadObject(const CRuntimeClass* expected, bool allowShared);
    // The tags of other than a record of the class met last: a new or another class, a back reference or null.
    CObject* LoadTagged(WORD wTag, const CRuntimeClass* expected, bool allowShared);
    // Creates an object of the class and loads it.
    CObject* LoadNew(const CRuntimeClass* cls, UINT schema, const CRuntimeClass* expected);
    // An array's records of the class met last in a row, the first one's tag read, up to more after it;
    // returns how many after the first it took.
    std::uint64_t LoadRun(WORD wTag, std::uint64_t more, std::vector<CObject*>& into);
    void WriteClass(const CRuntimeClass* cls);
    void RememberClass(const CRuntimeClass* cls, UINT schema, DWORD index);
    void WriteIndex(DWORD index, DWORD bigFlag);
    // Takes the next bytes of the file into the read window; false at its end.
    bool Refill();
    // Opens an empty write window of at least count bytes, in place in the file or else in the buffer; false
    // when count is more than the buffer holds, for the bytes to go to the file directly.
    bool OpenWriteWindow(std::size_t count);
    [[noreturn]] void Fail(int cause) const;

    // Pointer to stored index for a storing archive: open addressing with linear probing, so a stored
    // object costs a probe or two in one flat table and no allocation. A slot holds only the index and the
    // archive's stored pointers by index give its key, so the table is a quarter of the size of pointer and
    // index pairs, to clear and to hold in cache.
    class IndexMap {
    public:
        IndexMap(std::size_t firstSlots, const std::vector<const void*>& keys);
        // Room for count more keys without growing.
        void Reserve(std::size_t count);
        // The key's slot, holding its index or 0, with room to fill an empty one: one probe serves both the
        // look-up and the insert. The slot stays valid until the next call on the map.
        DWORD& FindSlot(const void* key) {
            // At most half full, so probe runs stay short.
            if (m_used >= m_fillLimit) Grow(m_slots.size() * 2);
            return m_slots[Probe(key)];
        }
        // Fills the empty slot FindSlot gave, once the key is in the table of stored pointers at the index.
        void Fill(DWORD& slot, DWORD index) {
            slot = index;
            ++m_used;
        }

    private:
        // Addresses within 4 KiB keep their order in one stretch of the table, so objects allocated one
        // after another probe lines already fetched; Fibonacci hashing spreads the stretches, so objects at
        // any stride or in separate heaps do not pile up.
        std::size_t Home(const void* key) const {
            const auto unit = std::uint64_t(reinterpret_cast<std::uintptr_t>(key)) >> 4;
            return std::size_t(((unit >> 8) * 0x9E3779B97F4A7C15ull >> m_shift) + (unit & 0xFF)) & m_mask;
        }
        // The key's slot or the empty one where it would go.
        std::size_t Probe(const void* key) const {
            std::size_t i = Home(key);
            while (m_slots[i] && (*m_keys)[m_slots[i]] != key) i = (i + 1) & m_mask;
            return i;
        }
        void Grow(std::size_t slots);

        std::vector<DWORD> m_slots;
        const std::vector<const void*>* m_keys;
        std::size_t m_mask;
        std::size_t m_used = 0;
        // Half the slots: the table grows before it is fuller.
        std::size_t m_fillLimit;
        int m_shift;
    };

    // Keeps the object or class stored under the next index; returns the index.
    std::size_t StoreKey(const void* key);

    CFile* m_file;
    Mode m_mode;
    UINT m_objectSchema = 0xFFFFFFFFu;
    std::vector<BYTE> m_buf;
    // The bytes to write next: in the buffer, or in place in a memory file's own bytes (m_writeInPlace),
    // from m_writeBegin. A storing archive takes its first window on its first write.
    BYTE* m_writeBegin = nullptr;
    BYTE* m_writePos = nullptr;
    BYTE* m_writeEnd = nullptr;
    bool m_writeInPlace = false;
    // The bytes read but not yet taken: in the buffer, or in place in a memory file's own bytes.
    const BYTE* m_readPos = nullptr;
    const BYTE* m_readEnd = nullptr;
    // Storing: the object or class under each index, none under 0.
    std::vector<const void*> m_storedKeys{nullptr};
    // Objects and classes apart, so a class met for the first time leaves an object's slot in place.
    IndexMap m_storeMap;
    IndexMap m_classMap;
    // The class of the object stored or loaded last, its schema and the tag that refers back to it: records of
    // one class in a row take no look-up.
    const CRuntimeClass* m_lastClass = nullptr;
    // Storing: the type of the object stored last when its class is m_lastClass.
    const std::type_info* m_lastType = nullptr;
    WORD m_lastClassTag = 0;
    UINT m_lastSchema = 0;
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
