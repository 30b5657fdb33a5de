/*
 * Decides whether a status report shows a move with hold at its target, by distance first and then
 * by tag.
 */
#include "inpostag.h"
#include <cmath>

namespace {
constexpr double kSentTagDigits = 1e6;
constexpr double kTagTolerance = 0.5e-6;
}  // namespace

bool CInPosTag::Matches(double reportedX, double reportedY, double reportedZ, double reportedTag) const {
    const double dx = reportedX - x, dy = reportedY - y, dz = reportedZ - z;
    if (std::sqrt(dx * dx + dy * dy + dz * dz) > zone) return false;
    // Rounded as it was sent: 12.3456784 is compared as 12.345678.
    const double sent = std::round(rec * kSentTagDigits) / kSentTagDigits;
    return std::fabs(reportedTag - sent) < kTagTolerance;
}
