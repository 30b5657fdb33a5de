/*
 * Measures and cuts UTF-8 text by its lead bytes: a byte of the form 10xxxxxx continues a
 * character and is not counted. The number helpers supply the text for those columns.
 */
#include "textcells.h"
#include <charconv>
#include <cstdio>
#include "ornvik/model/systemstate.h"
#include "ornvik/model/featuretext.h"

namespace {
bool StartsCharacter(char c) { return (BYTE(c) & 0xC0) != 0x80; }
constexpr char kDegreeSign[] = "\u00B0";
}  // namespace

int CharCount(const CString& text) {
    int n = 0;
    for (char c : text) n += StartsCharacter(c);
    return n;
}

CString CharLeft(const CString& text, int count) {
    size_t end = 0;
    for (int n = 0; end < text.size(); ++end) {
        // Stops at the lead byte after the last wanted character, so a multi-byte mark is not
        // split; a shorter text comes back whole.
        if (StartsCharacter(text[end]) && n++ == count) break;
    }
    return text.substr(0, end);
}

int DecimalPointIndex(const CString& text, int width) {
    int index = -1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!StartsCharacter(text[i])) continue;
        if (++index >= width) break;
        if (text[i] == '.' || text.compare(i, sizeof kDegreeSign - 1, kDegreeSign) == 0) return index;
    }
    return width;
}

CString FixedText(double value, int decimals) {
    char text[400];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    // Reached when the buffer is too small, as with a very large number of decimals.
    if (error != std::errc()) return FormatString("%.*lf", decimals, value);
    return CString(text, size_t(end - text));
}

int AngleColumnPrecision() {
    const int column = toleranceColumn >= 0 && toleranceColumn < kToleranceColumns ? toleranceColumn : 0;
    return ClampPrecision(anglePrecision[column]);
}
