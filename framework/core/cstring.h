// The framework's string: UTF-8 text in memory with the framework's editing calls.
#pragma once
#include <string>
#include <string_view>
#include <cstdarg>
#include "types.h"

class CString : public std::string {
public:
    CString() = default;
    CString(const char* s) : std::string(s ? s : "") {}
    CString(const char* s, size_t n) : std::string(s, n) {}
    CString(const std::string& s) : std::string(s) {}
    CString(std::string&& s) : std::string(std::move(s)) {}
    CString(std::string_view s) : std::string(s) {}
    CString(char c, int count) : std::string(count > 0 ? size_t(count) : 0, c) {}

    int GetLength() const { return int(size()); }
    bool IsEmpty() const { return empty(); }
    void Empty() { clear(); }
    const char* GetString() const { return c_str(); }
    char GetAt(int i) const { return (*this)[size_t(i)]; }
    void SetAt(int i, char c) { (*this)[size_t(i)] = c; }

    void Format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormat(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* fmt, va_list args);
    // Loads a text of the string table; false (and empty) when the number is unknown.
    bool LoadString(UINT id);

    CString Left(int n) const;
    CString Right(int n) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    int Find(char c, int start = 0) const;
    int Find(const char* s, int start = 0) const;
    int ReverseFind(char c) const;
    int FindOneOf(const char* set) const;
    int Replace(const char* from, const char* to);
    int Replace(char from, char to);
    int Remove(char c);
    int Insert(int index, const char* s);
    int Insert(int index, char c);
    int Delete(int index, int count = 1);
    CString& TrimLeft(const char* set = " \t\r\n\f\v");
    CString& TrimRight(const char* set = " \t\r\n\f\v");
    CString& Trim(const char* set = " \t\r\n\f\v");
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    int Compare(const char* s) const;
    int CompareNoCase(const char* s) const;
    CString SpanIncluding(const char* set) const;
    CString SpanExcluding(const char* set) const;
    CString Tokenize(const char* delims, int& start) const;
};

// Undoes backslash escapes. escapes lists pairs, each an escape letter and the character it stands for
// ("n\nt\t"); a backslash before any other character stands for that character, one at the end for itself.
CString UnescapeText(std::string_view text, std::string_view escapes);

// printf into a new string.
CString FormatString(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
