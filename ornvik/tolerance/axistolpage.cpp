/*
 * Builds the tolerance table that cylinders and cones share. GetLayout gives each row a code, and
 * FormatActual later turns that code into the text of the actual value, so a new page code needs
 * its case in both. The cone flag decides the row count, six or seven, and also which focus list
 * FocusOrder returns; rows and lists must therefore change together.
 */
#include "axistolpage.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/textformat.h"

IMPLEMENT_DYNAMIC(CAxisTolerancePage, CTolerancePage)

namespace {
// Negative, so that they cannot be taken for output indexes, which start at 0.
enum : int {
    kSize = -2,
    kIncludedAngle = -3,
    kPolarRadius = -4,
};

constexpr int kIncludedAngleOutput = 7;

const std::vector<TolFocusStep> kCylinderFocus = CyclicFocus({5465, 5457, 5464, 5477, 5482, 5466});
const std::vector<TolFocusStep> kConeFocus = CyclicFocus({5465, 5468, 5457, 5464, 5477, 5482, 5466});
}  // namespace

// The added n keeps the unsigned index from wrapping below zero at i = 0: with four ids the first
// step gets entry (0 + 4 - 1) % 4 = 3 as its predecessor. An empty list skips the loop, so the
// modulo never meets a zero. Other files call this while their globals are initialized, so it must
// not rely on globals of this file.
std::vector<TolFocusStep> CyclicFocus(const std::vector<int>& nominals) {
    std::vector<TolFocusStep> steps;
    size_t n = nominals.size();
    for (size_t i = 0; i < n; ++i) steps.push_back({nominals[i], nominals[(i + n - 1) % n], nominals[(i + 1) % n]});
    return steps;
}

CAxisTolerancePage::CAxisTolerancePage(UINT nIDTemplate, const TolPageFlags& flags, bool cone)
    : CTolerancePage(nIDTemplate, flags), m_bCone(cone) {}

bool CAxisTolerancePage::GetLayout(std::vector<TolLayoutRow>& rows) {
    const ent_tp& f = *m_pFeature;
    rows = {{kSizeLabel, 'R', kSize, TolDefaults::Diameters}};
    if (m_bCone) rows.push_back({1125, 'C', kIncludedAngle, TolDefaults::Angles, true, false});
    const TolLayoutRow x{1039, 'X', 0, TolDefaults::XAxis};
    const TolLayoutRow y{1040, 'Y', 1, TolDefaults::YAxis};
    const TolLayoutRow z{1041, 'Z', 2, TolDefaults::ZAxis};
    if (f.flags.TestBits(Bitflags::Polar)) {
        m_bPolar = true;
        // The cone's polar radius includes the report offset, the cylinder's does not.
        rows.push_back({1316, 'E', m_bCone ? 13 : kPolarRadius, TolDefaults::Radial});
        rows.push_back({m_bCone ? 1658u : 349u, 'W', 16, TolDefaults::Angles, true, false});
    } else {
        switch (f.plane) {
        case '2': rows.insert(rows.end(), {x, y}); break;
        case '4': rows.insert(rows.end(), {z, x}); break;
        case '6': rows.insert(rows.end(), {y, z}); break;
        // Two blank rows hold the place, so that the axis angles remain the last three of six or
        // seven rows.
        default: rows.insert(rows.end(), {TolLayoutRow(), TolLayoutRow()}); break;
        }
    }
    rows.push_back({1202, 'I', 4, TolDefaults::Angles, true, false});
    rows.push_back({1204, 'J', 5, TolDefaults::Angles, true, false});
    rows.push_back({1203, 'K', 6, TolDefaults::Angles, true, false});
    return true;
}

CString CAxisTolerancePage::FormatActual(const TolLayoutRow& row) {
    const ent_tp& f = *m_pFeature;
    switch (row.actual) {
    case kSize: return f.FormatSize(m_nPrecision);
    case kIncludedAngle:
        return FormatAngle(f.GetOutputValue(kIncludedAngleOutput, false, true), AngleDecimals(), &f.flags);
    case kPolarRadius: return f.FormatOutputValue(13, m_nPrecision, false, false, false);
    default: break;
    }
    if (row.angle) return f.FormatOutputValue(row.actual, AngleDecimals(), true, true, false);
    return CTolerancePage::FormatActual(row);
}

const std::vector<TolFocusStep>* CAxisTolerancePage::FocusOrder() const {
    return m_bCone ? &kConeFocus : &kCylinderFocus;
}
