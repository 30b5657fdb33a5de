/*
 * Accumulates running sums, limits and a shared coordinate mask over picked features, then turns
 * them into one math result on request. Add is called once per feature; Evaluate reads the totals
 * without changing them, so several commands can be tried on one collection. A feature that lacks
 * a coordinate removes it from the result, because the masks are combined by AND.
 */
#include "mathfunction.h"
#include <algorithm>
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/typeflags.h"
#include "constructids.h"

DWORD FeatureCoordinateMask(const ent_tp& feature) {
    CFeatTypeFlags mask;
    mask.SetWord(0);
    mask.SetReportedAxes(feature);
    return mask.GetWord();
}

char MathPlaneCode(DWORD mask) {
    // Indexed by the X 1, Y 2, Z 4 bits: X and Y shared give 3 and so 'A', X alone gives '6'.
    static constexpr char kCodes[8] = {0, '6', '9', 'A', '8', 'C', 'B', '5'};
    return kCodes[mask & 7];
}

void CMathFunctionInputs::Add(const ent_tp& f) {
    ++m_count;
    for (int i = 0; i < 3; ++i) {
        m_min[i] = std::min(m_min[i], f.location[i]);
        m_max[i] = std::max(m_max[i], f.location[i]);
        m_sum[i] += f.location[i];
    }
    // Minus one marks a kind without a diameter; a radius of 0 still counts as one.
    double radius = -1.0;
    switch (f.kind) {
    case kKindCircle: radius = f.block.circle.radius; break;
    case kKindCylinder: radius = f.block.cylinder.radius; break;
    case kKindSphere: radius = f.block.sphere.radius; break;
    case kKindDistance: ++m_distances; break;
    case kKindBallBar: ++m_ballBars; break;
    default: break;
    }
    if (radius >= 0.0) {
        ++m_diameters;
        m_diameterSum += 2.0 * radius;
        m_diameterMin = std::min(m_diameterMin, 2.0 * radius);
        m_diameterMax = std::max(m_diameterMax, 2.0 * radius);
    }
    m_mask &= FeatureCoordinateMask(f);
}

bool CMathFunctionInputs::Evaluate(UINT command, Result& out) const {
    if (m_count == 0) return false;
    if ((m_distances && m_distances != m_count) || (m_ballBars && m_ballBars != m_count)) return false;
    // The zero-count return above matters here: with no inputs, 0 == 0 would read as a ball bar.
    const bool ballBar = m_ballBars == m_count;
    out.plane = MathPlaneCode(m_mask);
    if (!out.plane) return false;
    out.point = false;
    out.ballBarKey = 0;
    switch (command) {
    case ID_MATH_AVERAGE:
        out.method = 'A';
        out.ballBarKey = kKeyMathSwitch4;
        for (int i = 0; i < 3; ++i) out.values[i] = m_sum[i] / m_count;
        break;
    case ID_MATH_MINIMUM:
        out.method = 'L';
        out.ballBarKey = kKeyMathSwitch2;
        std::copy(m_min, m_min + 3, out.values);
        break;
    case ID_MATH_MAXIMUM:
        out.method = 'H';
        out.ballBarKey = kKeyMathSwitch1;
        std::copy(m_max, m_max + 3, out.values);
        break;
    case ID_MATH_SPREAD:
        out.method = 's';
        out.ballBarKey = kKeyMathSwitch3;
        for (int i = 0; i < 3; ++i) out.values[i] = m_max[i] - m_min[i];
        break;
    case ID_MATH_DIAMETER_AVERAGING:
        // Without a diameter among the inputs the limits would be the starting values.
        if (ballBar || m_diameters == 0) return false;
        out.method = 'd';
        out.values[0] = m_diameterSum / m_diameters;
        out.values[1] = m_diameterMin;
        out.values[2] = m_diameterMax;
        return true;
    default: return false;
    }
    if (ballBar) {
        out.plane = '6';
        return true;
    }
    // The key set by the command belongs to the ball-bar form, so other inputs drop it. A spread
    // is a difference and not a position, so it makes no point.
    out.ballBarKey = 0;
    out.point = command != ID_MATH_SPREAD;
    return true;
}
