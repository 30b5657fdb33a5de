/*
 * Serves two features with one four-row table: a polar point, with its radius and three plane
 * angles, and an oval slot, with its width, extension and position. GetLayout branches on the
 * kind, and the sign of a row's code tells FormatActual where the value comes from: non-negative
 * codes are output indexes of the slot, negative ones are worked out from the point's polar
 * coordinates.
 */
#include "default3dptpolarbilatpage.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/polarcoordinates.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/textformat.h"
#include "axistolpage.h"
#include "tolpagetemplate.h"

IMPLEMENT_DYNCREATE(Default3DPtPolarBiLatPage, CTolerancePage)

const TolRowIds Default3DPtPolarBiLatPage::kIds[4] = {
    {5303, 5456, 5457, 5458, 5459, 1000},
    {5475, 5476, 5477, 5478, 5479, 1001},
    {5480, 5481, 5482, 5483, 5484, 1002},
    {5306, 5462, 5466, 5473, 5474, 1003},
};

namespace {
const CDialogTemplateRegistration kTemplate(TolPageTemplate(
    Default3DPtPolarBiLatPage::IDD, "BiLateral Tolerance ~ Polar 3D", {4, true, false, 4, Default3DPtPolarBiLatPage::kIds}));
const CTolerancePageRegistration kRegistration(RUNTIME_CLASS(Default3DPtPolarBiLatPage));

// The table is read once at binding; the page stores on OK, without touching the format.
constexpr TolPageFlags kFlags{false, false, false, true, true, true, true};

enum : int {
    kPolarRadius = -2,
    kAngleXY = -3,
    kAngleYZ = -4,
    kAngleZXFromX = -5,
};

constexpr int kPolarRadiusOutput = 13;
constexpr int kDistanceAttribute = 202;
constexpr UINT kWidthLabel = 531, kExtensionLabel = 927, kDistanceLabel = 1097;

// The ends are joined: Up from 5457 goes to 5466, and Down from 5466 goes to 5457.
const std::vector<TolFocusStep> kFocus = CyclicFocus({5457, 5477, 5482, 5466});
}  // namespace

Default3DPtPolarBiLatPage::Default3DPtPolarBiLatPage() : CTolerancePage(IDD, kFlags) {}

bool Default3DPtPolarBiLatPage::GetLayout(std::vector<TolLayoutRow>& rows) {
    const ent_tp& f = *m_pFeature;
    // Cleared before any return, so that a point shown earlier leaves no mark on a slot or on a
    // feature without rows.
    m_bPolarPoint = false;
    if (f.kind == kKindSlot) {
        GetOvalSlotLayout(rows);
        return true;
    }
    // Nothing else than a polar point has rows here.
    if (f.kind != kKindPoint || !f.flags.TestBits(Bitflags::Polar)) return true;
    m_bPolarPoint = true;
    // The angles are written at the length precision on this layout.
    TolLayoutRow angle{0, 0, 0, TolDefaults::Angles, true, false, false, true};
    // The angle rows are three copies of one template, so their flags stay equal. The template
    // holds 0 for label, letter and code, which is why the lines below must set all three for each
    // row.
    rows = {{1316, 'E', kPolarRadius, TolDefaults::Radial}, angle, angle, angle};
    rows[1].label = 1202, rows[1].letter = 'I', rows[1].actual = kAngleXY;
    rows[2].label = 1204, rows[2].letter = 'J', rows[2].actual = kAngleYZ;
    rows[3].label = 1203, rows[3].letter = 'K', rows[3].actual = kAngleZXFromX;
    return true;
}

void Default3DPtPolarBiLatPage::GetOvalSlotLayout(std::vector<TolLayoutRow>& rows) const {
    const ent_tp& f = *m_pFeature;
    // The pointer is tested first, as a feature may carry no attributes; it then gets the
    // extension label. Only the label depends on this, the value is output 22 either way.
    const bool distance = f.attributes && f.attributes->HasAttrib(kDistanceAttribute);
    rows = {{kWidthLabel, 'U', 25, TolDefaults::YAxis},
            {distance ? kDistanceLabel : kExtensionLabel, 'V', 22, TolDefaults::YAxis}};
    const char plane = f.GetPlaneLetter();
    if (f.flags.TestBits(Bitflags::Polar)) {
        rows.push_back({1316, 'E', kPolarRadiusOutput, TolDefaults::Radial});
        rows.push_back({PolarAngleLabelId(plane), 'W', 16, TolDefaults::Angles, true});
        return;
    }
    const TolLayoutRow x{1039, 'X', 0, TolDefaults::XAxis};
    const TolLayoutRow y{1040, 'Y', 1, TolDefaults::YAxis};
    const TolLayoutRow z{1041, 'Z', 2, TolDefaults::ZAxis};
    // Another letter adds nothing, so the table ends after the first two rows.
    switch (plane) {
    case 'A': rows.insert(rows.end(), {x, y}); break;
    case 'B': rows.insert(rows.end(), {y, z}); break;
    case 'C': rows.insert(rows.end(), {z, x}); break;
    default: break;
    }
}

CString Default3DPtPolarBiLatPage::FormatActual(const TolLayoutRow& row) {
    const ent_tp& f = *m_pFeature;
    // Returns before the polar computation, which only the negative codes need.
    if (row.actual >= 0) {
        // The slot's polar radius is signed and without degrees; its other outputs may show D.MMSS.
        const bool radius = row.actual == kPolarRadiusOutput;
        return f.FormatOutputValue(row.actual, m_nPrecision, radius, !radius, radius);
    }
    double r = 0.0, xy = 0.0, yz = 0.0, zx = 0.0;
    GetPolarCoordinates(f, r, xy, yz, zx);
    double angle = 0.0;
    switch (row.actual) {
    // The radius is a length, so it is scaled by the unit factor and returned at once; the angles
    // are only picked here and share the FormatAngle call below.
    case kPolarRadius: return FormatString("%.*lf", LengthDecimals(), r * f.GetUnitFactor());
    case kAngleXY: angle = xy; break;
    case kAngleYZ: angle = yz; break;
    case kAngleZXFromX: angle = ZxAngleFromX(zx, AngleDecimals()); break;
    default: return CString();
    }
    return FormatAngle(angle, AngleDecimals(), &systemState.generalFlags);
}

const std::vector<TolFocusStep>* Default3DPtPolarBiLatPage::FocusOrder() const { return &kFocus; }

void Default3DPtPolarBiLatPage::OnProcessLimits(int row) {
    // Only the first row's button acts; the others are shown on an oval slot without an action.
    if (row == 0) CTolerancePage::OnProcessLimits(row);
}
