/*
 * Turns rich text into plain UTF-8 text in one pass over the characters. A stack with one flag per
 * open group tells whether text is dropped; kept characters gather as Windows-1252 bytes and are
 * converted together at the end. For example, {\rtf1 a\par b} gives a, a line break and b.
 */
#include "rtftext.h"
#include <cctype>
#include <vector>
#include "framework/core/archive.h"

namespace {
bool IsSkippedDestination(const CString& word) {
    static const char* const kSkipped[] = {"fonttbl", "colortbl", "stylesheet", "info", "pict", "header",
                                           "footer", "listtable", "listoverridetable", "generator"};
    for (const char* s : kSkipped)
        if (word == s) return true;
    return false;
}
}  // namespace

CString RtfToPlainText(const CString& rtf) {
    if (rtf.Left(5) != "{\\rtf") return rtf;
    std::string out;
    std::string pending;  // Windows-1252 bytes of \'hh escapes
    auto flush = [&] {
        out += Cp1252ToUtf8(pending);
        pending.clear();
    };
    // The bottom entry stands for text outside any group and is never popped, so back() stays
    // valid even with surplus closing braces.
    std::vector<bool> skipping{false};
    std::size_t i = 0, n = rtf.size();
    while (i < n) {
        char c = rtf[i];
        if (c == '{') {
            // A nested group inherits the flag, so everything inside a dropped group is dropped
            // too; the closing brace brings back the outer state.
            skipping.push_back(skipping.back());
            ++i;
        } else if (c == '}') {
            if (skipping.size() > 1) skipping.pop_back();
            ++i;
        } else if (c == '\\' && i + 1 < n) {
            char next = rtf[i + 1];
            if (next == '\\' || next == '{' || next == '}') {
                if (!skipping.back()) pending += next;
                // Two characters are taken at once, so an escaped brace neither opens nor closes a
                // group.
                i += 2;
            } else if (next == '\'' && i + 3 < n && std::isxdigit(BYTE(rtf[i + 2])) && std::isxdigit(BYTE(rtf[i + 3]))) {
                if (!skipping.back()) pending += char(std::stoi(rtf.substr(i + 2, 2), nullptr, 16));
                i += 4;
            } else if (next == '*') {
                // This marks an optional destination, and the rest of its group is dropped
                // whatever its name is.
                skipping.back() = true;
                i += 2;
            } else if (std::isalpha(BYTE(next))) {
                std::size_t start = i + 1;
                i = start;
                while (i < n && std::isalpha(BYTE(rtf[i]))) ++i;
                CString word = rtf.substr(start, i - start);
                if (i < n && (rtf[i] == '-' || std::isdigit(BYTE(rtf[i])))) {
                    ++i;
                    while (i < n && std::isdigit(BYTE(rtf[i]))) ++i;
                }
                // One space after a control word is its delimiter and no text; a second space
                // would be kept.
                if (i < n && rtf[i] == ' ') ++i;
                if (IsSkippedDestination(word)) skipping.back() = true;
                else if (!skipping.back() && (word == "par" || word == "line")) pending += '\n';
                else if (!skipping.back() && word == "tab") pending += '\t';
            } else {
                i += 2;
            }
        } else {
            // Raw line breaks in the source carry no text; only \par and \line make new lines.
            if (!skipping.back() && c != '\r' && c != '\n') pending += c;
            ++i;
        }
    }
    flush();
    return out;
}
