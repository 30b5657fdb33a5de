/*
 * Converts between double and the controller's 12-digit word, nine digits of mantissa followed by
 * three of exponent. For example, 1.0 is 0.5 x 2^1, so the mantissa is 2^34 and the exponent field
 * 1 + 2047 = 2048, which gives "400000000800"; -1.0 gives "C00000000800".
 */
#include "pmacfloat.h"
#include <cmath>
#include <cstdint>

namespace {
constexpr int kExponentBias = 2047;
constexpr int kMantissaBits = 35;  // fraction bits below the sign bit
constexpr std::int64_t kMantissaMask = (std::int64_t(1) << 36) - 1;

}  // namespace

int PmacHexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

CString EncodePmacFloat(double value) {
    // Infinity and NaN have no form in the word and are written as zero.
    if (value == 0.0 || !std::isfinite(value)) return "000000000000";
    int exponent;
    double fraction = std::frexp(value, &exponent);  // 0.5 <= |fraction| < 1
    std::int64_t mantissa = std::llround(std::ldexp(fraction, kMantissaBits));
    // A fraction just below 1 can round up to 2^35, which is the sign bit and would read back as
    // negative. Halving the mantissa and raising the exponent keeps the value.
    if (mantissa == (std::int64_t(1) << kMantissaBits)) {
        mantissa >>= 1;
        ++exponent;
    }
    int field = exponent + kExponentBias;
    if (field < 1) return "000000000000";
    if (field > 0xFFF) {
        field = 0xFFF;
        mantissa = value > 0 ? (std::int64_t(1) << kMantissaBits) - 1 : -(std::int64_t(1) << kMantissaBits);
    }
    return FormatString("%09llX%03X", static_cast<unsigned long long>(mantissa & kMantissaMask), unsigned(field));
}

bool DecodePmacFloat(std::string_view word, double& value) {
    if (word.size() != 12) return false;
    std::int64_t mantissa = 0;
    int field = 0;
    for (size_t i = 0; i < 12; ++i) {
        int digit = PmacHexDigit(word[i]);
        if (digit < 0) return false;
        if (i < 9) mantissa = mantissa << 4 | digit;
        else field = field << 4 | digit;
    }
    // Bit 35 is the sign; subtracting 2^36 extends it to 64 bits, so C00000000 becomes -2^34.
    if (mantissa & (std::int64_t(1) << kMantissaBits)) mantissa -= std::int64_t(1) << 36;
    double fraction = std::ldexp(double(mantissa), -kMantissaBits);
    value = field == 0 ? fraction : std::ldexp(fraction, field - kExponentBias);
    return true;
}
