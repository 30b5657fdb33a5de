/*
 * Turns numbers, angles and size modes into short texts. Rounding goes through one helper that
 * works in 64-bit integers, so an angle is split into degrees, minutes and seconds without a 60
 * showing up in the last places.
 */
#include "ornvik/model/featuretext.h"
#include <cmath>
#include <cstdint>
#include "framework/core/stringtable.h"

namespace {
// Half away from zero, then toward zero; saturates instead of overflowing.
std::int64_t RoundHalf(double v) {
    // Lies just below 2^63, about 9.223e18, so the cast to a 64-bit integer stays in range.
    constexpr double kLimit = 9.2e18;
    double r = std::trunc(v >= 0 ? v + 0.5 : v - 0.5);
    if (std::isnan(r)) return 0;
    if (r >= kLimit) return std::int64_t(kLimit);
    if (r <= -kLimit) return -std::int64_t(kLimit);
    return std::int64_t(r);
}
}  // namespace

int ClampPrecision(int decimals) { return decimals < 1 || decimals > 20 ? 1 : decimals; }

CString FormatFixed5(double value, int decimals) { return FormatString("%5.*lf", ClampPrecision(decimals), value); }

CString FormatDegreesDMS(double degrees) {
    char sign = degrees < 0 ? '-' : '+';
    double v = std::fabs(degrees);
    // Rounding to whole seconds before dividing carries upward: 29.99999 degrees is 107999.964
    // seconds, rounds to 108000 and gives 30 degrees, not 29° 59' 60".
    std::int64_t whole = RoundHalf(v * 3600.0) / 3600;
    // Just below a whole degree the minutes come out slightly negative and round to 0.
    double exactMinutes = (v - double(whole)) * 60.0;
    std::int64_t minutes = RoundHalf(exactMinutes * 60.0) / 60;
    std::int64_t seconds = RoundHalf((exactMinutes - double(minutes)) * 60.0);
    return FormatString("%c%lld° %lld' %lld\"", sign, static_cast<long long>(whole), static_cast<long long>(minutes),
                        static_cast<long long>(seconds));
}

CString LoadPaddedString(UINT id) { return " " + AfxLoadString(id) + " "; }

CString SizeModeLabelText(char sizeMode) {
    switch (sizeMode) {
    case '2': return "ID";
    case '4': return "IR";
    case '6': return "OD";
    case '8': return "OR";
    default: return "D";
    }
}
