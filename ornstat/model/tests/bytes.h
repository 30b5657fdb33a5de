// Archive bytes laid out by hand for the file tests.
#pragma once
#include <cstring>
#include <string>
#include <vector>
#include "framework/core/types.h"

// Calls append to data and return the object, so a chain reads left to right in file order. raw
// copies the bytes as the host holds them, with no padding between values.
struct Bytes {
    std::vector<BYTE> data;
    template <class T>
    Bytes& raw(T v) {
        BYTE b[sizeof v];
        std::memcpy(b, &v, sizeof v);
        data.insert(data.end(), b, b + sizeof v);
        return *this;
    }
    Bytes& u8(BYTE v) { return raw(v); }
    Bytes& u16(WORD v) { return raw(v); }
    Bytes& i32(std::int32_t v) { return raw(v); }
    Bytes& f64(double v) { return raw(v); }
    // One length byte precedes the text, so s must stay below 255 bytes, where the archive format
    // changes to a longer prefix.
    Bytes& text(const std::string& s) {
        u8(BYTE(s.size()));
        data.insert(data.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& date(double days, std::int32_t status = 0) { return i32(status).f64(days); }
    Bytes& newClass(const std::string& name, WORD schema) {
        // 0xFFFF tags a class that is named here for the first time.
        u16(0xFFFF).u16(schema).u16(WORD(name.size()));
        data.insert(data.end(), name.begin(), name.end());
        return *this;
    }
    Bytes& append(const Bytes& other) {
        data.insert(data.end(), other.data.begin(), other.data.end());
        return *this;
    }
};
