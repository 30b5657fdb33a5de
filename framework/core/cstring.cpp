/*
 * Adds formatting, searching, cutting and trimming to std::string, with int positions and lengths
 * in place of size_t. The searches turn npos into -1, and the cutting calls bring out-of-range
 * arguments into range or return an empty string where substr would throw. Formatting goes through
 * FormatV, which measures the text before it writes it. Positions and counts are in bytes, so a
 * character outside ASCII takes several of them in UTF-8.
 */
#include "cstring.h"
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include "stringtable.h"

void CString::FormatV(const char* fmt, va_list args) {
    va_list copy;
    // The measuring pass uses up the list it is given, so it gets a copy and the second pass still
    // has args whole.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n < 0) {
        clear();
        return;
    }
    // One byte more for the terminator vsnprintf writes: "%d" with 42 gives n = 2, a buffer of 3
    // and a final length of 2. Writing apart from this string lets an argument point at its own
    // text.
    std::string out(size_t(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), fmt, args);
    out.resize(size_t(n));
    assign(std::move(out));
}

void CString::Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    FormatV(fmt, args);
    va_end(args);
}

void CString::AppendFormat(const char* fmt, ...) {
    CString tail;
    va_list args;
    va_start(args, fmt);
    tail.FormatV(fmt, args);
    va_end(args);
    append(tail);
}

CString FormatString(const char* fmt, ...) {
    CString s;
    va_list args;
    va_start(args, fmt);
    s.FormatV(fmt, args);
    va_end(args);
    return s;
}

bool CString::LoadString(UINT id) {
    if (!AfxHasString(id)) {
        clear();
        return false;
    }
    assign(AfxLoadString(id));
    return true;
}

CString CString::Left(int n) const { return n <= 0 ? CString() : CString(substr(0, size_t(n))); }

CString CString::Right(int n) const {
    if (n <= 0) return {};
    // Without this check the subtraction below would wrap round for n greater than the length.
    if (size_t(n) >= size()) return *this;
    return CString(substr(size() - size_t(n)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
    // A negative first moves to 0 but count stays as it is: Mid(-2, 3) of "abcdef" gives "abc".
    if (first < 0) first = 0;
    if (count <= 0 || size_t(first) >= size()) return {};
    return CString(substr(size_t(first), size_t(count)));
}

int CString::Find(char c, int start) const {
    // A start equal to the length is allowed: a character is not found there, but an empty string
    // is.
    if (start < 0 || size_t(start) > size()) return -1;
    size_t p = find(c, size_t(start));
    return p == npos ? -1 : int(p);
}

int CString::Find(const char* s, int start) const {
    if (start < 0 || size_t(start) > size()) return -1;
    size_t p = find(s, size_t(start));
    return p == npos ? -1 : int(p);
}

int CString::ReverseFind(char c) const {
    size_t p = rfind(c);
    return p == npos ? -1 : int(p);
}

int CString::FindOneOf(const char* set) const {
    size_t p = find_first_of(set);
    return p == npos ? -1 : int(p);
}

int CString::Replace(const char* from, const char* to) {
    size_t fromLen = std::strlen(from);
    // An empty search text matches everywhere, so the loop below would not end.
    if (fromLen == 0) return 0;
    size_t toLen = std::strlen(to);
    int count = 0;
    // Goes on behind the inserted text, so a replacement containing the search text is not
    // replaced again: "a" to "aa" turns "aba" into "aabaa" with a count of 2.
    for (size_t p = find(from); p != npos; p = find(from, p + toLen)) {
        replace(p, fromLen, to);
        ++count;
    }
    return count;
}

int CString::Replace(char from, char to) {
    int count = 0;
    for (char& c : *this)
        if (c == from) {
            c = to;
            ++count;
        }
    return count;
}

int CString::Remove(char c) {
    size_t before = size();
    erase(std::remove(begin(), end(), c), end());
    return int(before - size());
}

int CString::Insert(int index, const char* s) {
    index = std::clamp(index, 0, GetLength());
    insert(size_t(index), s);
    return GetLength();
}

int CString::Insert(int index, char c) {
    index = std::clamp(index, 0, GetLength());
    insert(size_t(index), 1, c);
    return GetLength();
}

int CString::Delete(int index, int count) {
    if (index >= 0 && count > 0 && size_t(index) < size()) erase(size_t(index), size_t(count));
    return GetLength();
}

CString& CString::TrimLeft(const char* set) {
    // When all characters are in the set the search gives npos, which min turns into the length,
    // and the string becomes empty.
    erase(0, std::min(size(), find_first_not_of(set)));
    return *this;
}

CString& CString::TrimRight(const char* set) {
    size_t p = find_last_not_of(set);
    erase(p == npos ? 0 : p + 1);
    return *this;
}

// The right end goes first, so TrimLeft has fewer characters to move.
CString& CString::Trim(const char* set) { return TrimRight(set).TrimLeft(set); }

CString& CString::MakeUpper() {
    // The cast matters for UTF-8 bytes above 127: where char is signed they are negative, and
    // toupper is undefined for such values.
    for (char& c : *this) c = char(std::toupper(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::MakeLower() {
    for (char& c : *this) c = char(std::tolower(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::MakeReverse() {
    std::reverse(begin(), end());
    return *this;
}

int CString::Compare(const char* s) const { return std::strcmp(c_str(), s); }

int CString::CompareNoCase(const char* s) const { return strcasecmp(c_str(), s); }

CString CString::SpanIncluding(const char* set) const { return Left(int(std::min(size(), find_first_not_of(set)))); }

CString CString::SpanExcluding(const char* set) const { return Left(int(std::min(size(), find_first_of(set)))); }

// Call with start at 0 and repeat until start is -1. Runs of delimiters give no empty tokens:
// "a,,b" split at "," gives "a" with start 2, then "b" with start 4, then an empty string with
// start -1.
CString CString::Tokenize(const char* delims, int& start) const {
    if (start < 0) return {};
    size_t from = find_first_not_of(delims, size_t(start));
    if (from == npos) {
        start = -1;
        return {};
    }
    size_t to = find_first_of(delims, from);
    if (to == npos) to = size();
    start = int(std::min(size(), to + 1));
    return CString(substr(from, to - from));
}

CString UnescapeText(std::string_view text, std::string_view escapes) {
    CString out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        char c = text[++i];
        size_t at = 0;
        while (at + 1 < escapes.size() && escapes[at] != c) at += 2;
        out += at + 1 < escapes.size() ? escapes[at + 1] : c;
    }
    return out;
}
