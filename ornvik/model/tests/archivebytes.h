// Golden-byte helpers: framework archive streams written out by hand, and objects stored and loaded
// through CArchive over a memory file.
#pragma once
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include "framework/core/archive.h"

class Bytes {
public:
    Bytes& u8(BYTE v) { return raw(&v, 1); }
    Bytes& u16(WORD v) { return raw(&v, 2); }
    Bytes& i32(std::int32_t v) { return raw(&v, 4); }
    Bytes& u32(DWORD v) { return raw(&v, 4); }
    Bytes& f64(double v) { return raw(&v, 8); }
    // A counted string of single-byte characters.
    Bytes& str(const std::string& s) {
        if (s.size() < 255) {
            u8(BYTE(s.size()));
        } else {
            u8(0xFF);
            u16(WORD(s.size()));
        }
        return raw(s.data(), s.size());
    }
    // The tag of a class on its first occurrence in an archive.
    Bytes& newClass(const std::string& name, WORD schema) {
        u16(0xFFFF).u16(schema).u16(WORD(name.size()));
        return raw(name.data(), name.size());
    }
    // The tag of a class seen before, by its index in the archive's map.
    Bytes& classRef(WORD index) { return u16(WORD(0x8000 | index)); }
    Bytes& nullObject() { return u16(0); }
    Bytes& append(const Bytes& other) { return raw(other.data.data(), other.data.size()); }
    std::vector<BYTE> data;

private:
    Bytes& raw(const void* p, std::size_t n) {
        auto* b = static_cast<const BYTE*>(p);
        data.insert(data.end(), b, b + n);
        return *this;
    }
};

inline std::vector<BYTE> StoreObject(const CObject* obj) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar << obj;
    ar.Close();
    return file.Data();
}

template <class T>
std::unique_ptr<T> LoadObject(const std::vector<BYTE>& bytes) {
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    T* obj = nullptr;
    ar >> obj;
    return std::unique_ptr<T>(obj);
}

template <class T>
std::unique_ptr<T> RoundTrip(const T& obj) {
    return LoadObject<T>(StoreObject(&obj));
}

// Every shorter prefix of a valid stream must fail with the archive exception.
template <class T>
int CountTruncationFailures(const std::vector<BYTE>& bytes) {
    int failures = 0;
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        try {
            LoadObject<T>(std::vector<BYTE>(bytes.begin(), bytes.begin() + long(n)));
        } catch (const CArchiveException&) {
            ++failures;
        }
    }
    return failures;
}
