/*
 * Chooses the one characteristic of a 1D feature that can carry a bilateral tolerance and formats
 * its measured value. GetLayout branches on the feature kind to a helper, which fills a row with
 * its label, table letter, source of the actual value and kind of default tolerance. FormatActual
 * works from the same row: the negative source codes defined here are computed on the spot, and
 * other sources go to the base page. The angle flag that GetLayout sets is what LimitsAngle
 * reports.
 */
#include "defaultbilatpage.h"
#include <cstring>
#include "ornvik/model/constructgeom.h"
#include "ornvik/ui/textformat.h"
#include "tolpagetemplate.h"

IMPLEMENT_DYNCREATE(DefaultBiLatPage, CTolerancePage)

namespace {
const CDialogTemplateRegistration kTemplate(
    TolPageTemplate(DefaultBiLatPage::IDD, "BiLateral Tolerance ~ 1D Features", {1, true, false, 1}));
const CTolerancePageRegistration kRegistration(RUNTIME_CLASS(DefaultBiLatPage));

constexpr TolPageFlags kFlags{false, false, false, true, false, false, true};

// Negative, so they cannot collide with the output indices 0 and up that the base page formats.
// The X, Y and Z codes must stay consecutive and descending, because FormatActual subtracts them
// to get an array index.
enum : int {
    kDistanceX = -2,
    kDistanceY = -3,
    kDistanceZ = -4,
    kDistanceOutput = -5,
    kPolarRadius = -6,
    kConeSize = -7,
    kConeDepth = -8,
};

constexpr UINT kDist = 2841;
constexpr UINT kEffectiveDepth = 59188;
constexpr int kConeOffsetResult = 1;
constexpr int kConeDiameterResult = 2;

// The test for a null character is needed because strchr also finds the terminator, so a null
// would match every set.
bool In(char c, const char* set) { return c && std::strchr(set, c); }

TolLayoutRow Coordinate(char plane, int xActual, int yActual, int zActual) {
    if (In(plane, "46")) return {1039, 'X', xActual, TolDefaults::XAxis};
    if (In(plane, "19")) return {1040, 'Y', yActual, TolDefaults::YAxis};
    if (In(plane, "28")) return {1041, 'Z', zActual, TolDefaults::ZAxis};
    return {};
}

}  // namespace

DefaultBiLatPage::DefaultBiLatPage() : CTolerancePage(IDD, kFlags) {}

bool DefaultBiLatPage::PointLayout(TolLayoutRow& row) const {
    row = Coordinate(m_pFeature->plane, 0, 1, 2);
    return row.letter != 0;
}

bool DefaultBiLatPage::DistanceLayout(TolLayoutRow& row) const {
    const ent_tp& f = *m_pFeature;
    // Method 'e' is tested before the plane, so such a distance is an X row whatever its plane
    // says. A plane in neither set ends as the polar radius.
    if (f.method == 'e') row = {kDist, 'X', kDistanceX, TolDefaults::XAxis};
    else if (In(f.plane, "469128")) row = Coordinate(f.plane, kDistanceX, kDistanceY, kDistanceZ);
    else if (In(f.plane, "ABC")) row = {UINT(f.methodId), 'R', kDistanceOutput, TolDefaults::Diameters};
    else row = {1316, 'E', kPolarRadius, TolDefaults::Radial};
    return true;
}

void DefaultBiLatPage::AngleLayout(TolLayoutRow& row) const {
    const ent_tp& f = *m_pFeature;
    row = {1093, 'W', 23, TolDefaults::Angles, true, false};
    // Only these two sub-methods turn the row into a direction angle; the others keep letter W and
    // source 23. The label stays 1093 either way.
    if (f.subMethodId != 684 && f.subMethodId != 1093) return;
    switch (f.GetPlaneLetter()) {
    case 'A': row.letter = 'I', row.actual = 4; break;
    case 'B': row.letter = 'J', row.actual = 5; break;
    case 'C': row.letter = 'K', row.actual = 6; break;
    default: break;
    }
}

void DefaultBiLatPage::ConeLayout(TolLayoutRow& row) const {
    const ConeBlock& cone = m_pFeature->block.cone;
    if (cone.coneMode == kConeOffsetResult) {
        UINT label = SizeLabelId(cone.sizeMode);
        // A size mode without a label of its own keeps the label the page's row already has.
        row = {label ? label : m_rows[0].labelId, 'R', kConeSize, TolDefaults::Diameters};
    } else if (cone.coneMode == kConeDiameterResult) {
        row = {kEffectiveDepth, 'X', kConeDepth, TolDefaults::XAxis};
    }
}

bool DefaultBiLatPage::GetLayout(std::vector<TolLayoutRow>& rows) {
    // Cleared on each layout, so an angle shown earlier does not leave the flag set for a feature
    // of another kind.
    m_bAngle = false;
    TolLayoutRow row;
    switch (m_pFeature->kind) {
    case kKindPoint:
    case kKindSlot:
        if (!PointLayout(row)) return false;
        break;
    case kKindDistance: DistanceLayout(row); break;
    case kKindAngle:
        AngleLayout(row);
        m_bAngle = true;
        break;
    case kKindCone: ConeLayout(row); break;
    default: return false;
    }
    rows = {row};
    return true;
}

CString DefaultBiLatPage::FormatActual(const TolLayoutRow& row) {
    const ent_tp& f = *m_pFeature;
    double uf = f.GetUnitFactor();
    int decimals = LengthDecimals();
    switch (row.actual) {
    case kDistanceX:
    case kDistanceY:
    case kDistanceZ:
        // For kDistanceZ the index is -2 - (-4) = 2, the third delta.
        return FormatString("%.*lf", decimals, f.block.distance.delta[kDistanceX - row.actual] * uf);
    case kDistanceOutput: return FormatString("%.*lf", decimals, f.GetOutputValue(3, true, false));
    case kPolarRadius: return FormatString("%.*lf", decimals, f.GetOutputValue(13, false, false));
    case kConeSize: {
        double radius = ConeRadiusAtOffset(f.block.cone, f.block.cone.coneOffset);
        // Size modes '2' and '6' show a diameter: a radius of 4 reads as 8, before the unit
        // factor.
        bool diameter = f.block.cone.sizeMode == '2' || f.block.cone.sizeMode == '6';
        return FormatString("%.*lf", decimals, (diameter ? 2.0 * radius : radius) * uf);
    }
    case kConeDepth: {
        double point[3];
        double offset = ConeOffsetAtRadius(f.block.cone, f.block.cone.coneOffset, std::int16_t(f.pcsSlot), point);
        return FormatString("%.*lf", decimals, offset * uf);
    }
    default: return CTolerancePage::FormatActual(row);
    }
}

bool DefaultBiLatPage::LimitsAngle() const { return m_bAngle; }
