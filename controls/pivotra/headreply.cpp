/*
 * Sorts one reply, already without its carriage return, into a letter, a status or unreadable, and
 * turns raw replies into text fit to show. Letters must match the whole text and are tried first;
 * the rest is searched for its parts. The caller's status is written only once both numbers have
 * been read.
 */
#include "headreply.h"
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
bool ReadNumber(const char* text, double& value) {
    char* end = nullptr;
    // strtod sets errno on overflow but does not clear it on success, so an old value would fail a
    // good number.
    errno = 0;
    value = std::strtod(text, &end);
    return end != text && errno == 0 && std::isfinite(value);
}

bool Printable(const CString& text) {
    for (char c : text) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x20 || b > 0x7E) return false;
    }
    return true;
}
}  // namespace

EHeadReply ClassifyHeadReply(const CString& text, CHeadStatus& status) {
    static const struct {
        const char* text;
        EHeadReply kind;
    } kLetters[] = {{"C", EHeadReply::Complete}, {"E", EHeadReply::Error}, {"I", EHeadReply::Invalid},
                    {"V", EHeadReply::Valid},    {"X", EHeadReply::Excessive}, {"J", EHeadReply::J},
                    {"T", EHeadReply::T}};
    for (const auto& letter : kLetters)
        if (text == letter.text) return letter.kind;
    if (text.GetLength() > kMaxHeadReply || !Printable(text)) return EHeadReply::Unreadable;
    const int a = text.Find('A');
    const int b = text.Find('B');
    if (a < 0 || b < 0) return EHeadReply::Unreadable;
    CHeadStatus read;
    // strtod stops where the number ends: in "A7.5B-90.0" the first read gives 7.5 and stops at
    // the B.
    if (!ReadNumber(text.c_str() + a + 1, read.a) || !ReadNumber(text.c_str() + b + 1, read.b))
        return EHeadReply::Unreadable;
    read.h = text.Find('H') >= 0;
    read.moving = text.Find('M') >= 0;
    for (char letter : {'F', 'O', 'D'})
        if (text.Find(letter) >= 0) {
            read.error = letter;
            break;
        }
    status = read;
    return EHeadReply::Status;
}

CString PrintableHeadReply(const CString& text) {
    CString shown;
    for (char c : text.Left(kMaxHeadReply)) {
        // Where char is signed, a byte such as 0xE9 would be negative and print with leading FFs;
        // the cast gives \xE9.
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x20 || b > 0x7E) shown.AppendFormat("\\x%02X", unsigned(b));
        else shown += c;
    }
    if (text.GetLength() > kMaxHeadReply) shown += "...";
    return shown;
}
