/*
 * Packs feature, step and stylus into one double and splits it again in whole millionths.
 */
#include "ornvik/machine/movetag.h"
#include <cmath>
#include <cstdlib>

namespace {
constexpr long long kPerFeature = 1000000;  // millionths in one feature number
constexpr long long kPerStep = 100;         // millionths in one step
}  // namespace

double MakeMoveTag(unsigned base, unsigned index, int stylus) {
    return double(base) + double(index + 1) * 0.0001 + double(stylus) * 0.000001;
}

MoveTagParts DecodeMoveTag(double tag) {
    MoveTagParts parts;
    if (!std::isfinite(tag) || std::fabs(tag) > 1e12) return parts;
    // The tag 12.003405 becomes 12003405 units: feature 12, rest 3405, so step 34 and stylus 5.
    const long long units = std::llround(tag * double(kPerFeature));
    const long long rest = std::llabs(units % kPerFeature);
    parts.feature = int(units / kPerFeature);
    parts.step = int(rest / kPerStep);
    parts.stylus = int(rest % kPerStep);
    return parts;
}
