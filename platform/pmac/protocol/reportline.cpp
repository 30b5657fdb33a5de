/*
 * Writes and reads report lines. Both directions mirror the flag word, so that flag 0 is the
 * leftmost bit of the first digit, and both leave the value fields to the Pmac float functions.
 */
#include "reportline.h"
#include "pmacfloat.h"

namespace {
constexpr size_t kFieldStride = 13;  // twelve digits and a blank
constexpr size_t kFieldWidth = 12;
}  // namespace

CString FormatReport(const char* code, DWORD flags, const std::vector<double>& values) {
    CString line = code;
    if (line == kReportStatus) {
        // Flag 0 goes to bit 31 and prints as 80000000; flag 31 prints as 00000001.
        DWORD digits = 0;
        for (int k = 0; k < 32; ++k)
            if ((flags >> k) & 1u) digits |= 1u << (31 - k);
        line.AppendFormat("%08X", unsigned(digits));
    }
    for (double v : values) line += " " + EncodePmacFloat(v);
    return line;
}

bool ParseReport(std::string_view line, CPmacReport& report) {
    if (line.size() < 4) return false;
    report.code = CString(line.substr(0, 4));
    report.flags = 0;
    report.values.clear();
    if (report.code == kReportStatus) {
        if (line.size() < 12) return false;
        for (int i = 0; i < 8; ++i) {
            int digit = PmacHexDigit(line[4 + size_t(i)]);
            if (digit < 0) return false;
            // Mask 8 is the digit's leftmost bit: a 4 as the second digit gives i = 1 and b = 1,
            // so flag 5.
            for (int b = 0; b < 4; ++b)
                if (digit & (8 >> b)) report.flags |= 1u << (i * 4 + b);
        }
    }
    size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return true;
    for (size_t start = blank + 1; start + kFieldWidth <= line.size(); start += kFieldStride) {
        double value;
        // On failure the report keeps what was read so far.
        if (!DecodePmacFloat(line.substr(start, kFieldWidth), value)) return false;
        report.values.push_back(value);
    }
    return true;
}
