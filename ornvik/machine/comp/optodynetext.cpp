/*
 * Splits a measurement file into lines and picks numbers out of them by key. OptoDyneReadLines
 * supplies the lines, and the other functions search them by substring, so a key may stand
 * anywhere in a line.
 */
#include "ornvik/machine/comp/optodynetext.h"
#include <cstdlib>
#include "framework/core/file.h"

namespace {
constexpr const char* kNumberCharacters = "+-.0123456789";
// Far beyond any table; keeps a damaged run of digits from overflowing.
constexpr std::int64_t kNumPointsLimit = 1000000000000LL;
}  // namespace

BOOL OptoDyneReadLines(const CString& path, std::vector<CString>& lines) {
    lines.clear();
    std::vector<BYTE> data;
    try {
        data = ReadWholeFile(path.c_str());
    } catch (const CFileException&) {
        return FALSE;
    }
    std::string text(data.begin(), data.end());
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        CString line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        // A line end at the end of the file adds no empty line: "a\nb\n" gives two lines.
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return TRUE;
}

int OptoDyneFindLine(const std::vector<CString>& lines, const char* key, int first) {
    for (int i = first < 0 ? 0 : first; i < int(lines.size()); ++i)
        if (lines[size_t(i)].Find(key) >= 0) return i;
    return -1;
}

CString OptoDyneLeadingNumber(const CString& text) { return text.SpanIncluding(kNumberCharacters); }

BOOL OptoDyneReadKeyValue(CString& rest, const char* key, double& value) {
    int at = rest.Find(key);
    if (at < 0) return FALSE;
    CString after = rest.Mid(at + int(CString(key).size()));
    after.TrimLeft(" \t");
    CString number = OptoDyneLeadingNumber(after);
    // Without number characters after the key atof gets an empty text and gives 0; the key still
    // counts as found.
    value = std::atof(number.c_str());
    // "STARTX= 1.5 STARTY=-2.0" leaves " STARTY=-2.0" after STARTX, so keys taken in turn must
    // stand in that order.
    rest = after.Mid(number.GetLength());
    return TRUE;
}

std::int64_t OptoDyneNumPoints(const std::vector<CString>& lines) {
    constexpr const char* kKey = "NUMPOINTS=";
    int line = OptoDyneFindLine(lines, kKey);
    if (line < 0) return 0;
    const CString& text = lines[size_t(line)];
    std::int64_t n = 0;
    size_t i = size_t(text.Find(kKey)) + CString(kKey).size();
    // Digits past the limit are skipped, not added, so n stays below ten times the limit. "32abc"
    // gives 32.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (n < kNumPointsLimit) n = n * 10 + (text[i] - '0');
    return n;
}
