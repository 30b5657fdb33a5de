/*
 * Turns the floating-point settings word into its low 32 bits, or the default when it cannot be
 * converted.
 */
#include "ornvik/model/cmmflags.h"
#include <cmath>

IMPLEMENT_SERIAL(CMMflags, CObject, 0)

DWORD CMMflags::WordFromProfileValue(double value) {
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (!std::isfinite(value) || value >= kLimit || value < -kLimit) return DWORD(kProfileDefault);
    // The signed step keeps negative values defined: -1.0 gives 0xFFFFFFFF.
    return DWORD(std::uint64_t(std::int64_t(value)));
}
