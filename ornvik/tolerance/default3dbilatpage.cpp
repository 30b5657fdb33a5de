/*
 * Fills a three-row table whose meaning depends on the feature: coordinates, projection angles, a
 * size with its position, or an intersect with its angle. GetLayout chooses the rows and
 * FormatActual writes their actual values; the row codes link the two, and a code without a case
 * here goes to the base class. A click on the size label runs through OnPageCommand to
 * OnSizeLabelClicked, which checks, rescales and stores the first row before it refreshes the
 * table.
 */
#include "default3dbilatpage.h"
#include <cctype>
#include <cmath>
#include <cstdlib>
#include "framework/gui/messages.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/textformat.h"
#include "tolpagetemplate.h"

IMPLEMENT_DYNCREATE(Default3DBiLatPage, CTolerancePage)

namespace {
const CDialogTemplateRegistration kTemplate(
    TolPageTemplate(Default3DBiLatPage::IDD, "BiLateral Tolerance", {3, true, true, 3}));
const CTolerancePageRegistration kRegistration(RUNTIME_CLASS(Default3DBiLatPage));

constexpr TolPageFlags kFlags{true, true, true, true, true, true, true};

// The page's own actual values.
enum : int {
    kSize = -2,
    kOriginDistance = -3,
    kCirclePolarAngle = -4,
    kPolarRadius = -5,
    kPolarAngle = -6,
    kIntersectAngle = -7,
};

constexpr double kPi = 3.14159265358979323846;

const TolLayoutRow kX{1039, 'X', 0, TolDefaults::XAxis};
const TolLayoutRow kY{1040, 'Y', 1, TolDefaults::YAxis};
const TolLayoutRow kZ{1041, 'Z', 2, TolDefaults::ZAxis};
const TolLayoutRow kSizeRow{kSizeLabel, 'R', kSize, TolDefaults::Diameters};
const TolLayoutRow kPolarRadiusRow{1316, 'E', kOriginDistance, TolDefaults::Radial};

const std::vector<TolLayoutRow> kPointLayout{kX, kY, kZ};
const std::vector<TolLayoutRow> kProjectionLayout{
    {1202, 'I', 4, TolDefaults::Angles, true, false},
    {1204, 'J', 5, TolDefaults::Angles, true, false},
    {1203, 'K', 6, TolDefaults::Angles, true, false},
};

// The two coordinate rows of a circle by its working plane.
bool CircleAxes(char plane, TolLayoutRow& second, TolLayoutRow& third) {
    // Both rows stay untouched for another character, so the caller must pass rows that are
    // already blank.
    switch (plane) {
    case '2': second = kX, third = kY; return true;
    case '4': second = kZ, third = kX; return true;
    case '6': second = kY, third = kZ; return true;
    default: return false;
    }
}

UINT PlaneAngleLabel(char plane) {
    // Digits and letters do not run in parallel: '4' goes with C and '6' with B. 0 means no plane,
    // and the caller must test for it.
    switch (plane) {
    case '2': case 'A': return 1202;
    case '4': case 'C': return 1203;
    case '6': case 'B': return 1204;
    default: return 0;
    }
}

// The intersect angle row by plane letter; letter I outside the three planes.
TolLayoutRow IntersectAngleRow(char letter) {
    switch (letter) {
    case 'A': return {1202, 'I', kIntersectAngle, TolDefaults::Angles, true};
    case 'B': return {1204, 'J', kIntersectAngle, TolDefaults::Angles, true};
    case 'C': return {1203, 'K', kIntersectAngle, TolDefaults::Angles, true};
    default: return {0, 'I', -1, TolDefaults::Angles, true};
    }
}

double Wrapped(double angle) {
    WrapAngle(-kPi, kPi, &angle);
    return angle;
}

const std::vector<TolFocusStep> kFocus{{5457, 5465, 5464}, {5464, 5457, 5465}, {5465, 5464, 5465}};
}  // namespace

Default3DBiLatPage::Default3DBiLatPage() : CTolerancePage(IDD, kFlags) {}

bool Default3DBiLatPage::IsFourPointIntersect() const {
    return m_pFeature->kind == kKindSlot &&
           (m_pFeature->method == 'I' || (m_pFeature->method == 'R' && m_pFeature->methodId == 342));
}

bool Default3DBiLatPage::GetLayout(std::vector<TolLayoutRow>& rows) {
    const ent_tp& f = *m_pFeature;
    bool polar = f.flags.TestBits(Bitflags::Polar);
    switch (f.kind) {
    case kKindPoint:
    case kKindDistance: rows = kPointLayout; return true;
    case kKindAngle: rows = kProjectionLayout; return true;
    case kKindCircle:
    case kKindThread: {
        // Three rows from the start, so that rows[1] and rows[2] can be assigned; what a branch
        // does not fill stays blank.
        rows = {kSizeRow, TolLayoutRow(), TolLayoutRow()};
        if (polar) {
            m_bPolar = true;
            rows[1] = kPolarRadiusRow;
            // PlaneAngleLabel also accepts letters, but only a digit gets an angle row here: plane
            // 'A' has label 1202 and still leaves the third row blank.
            if (UINT label = PlaneAngleLabel(f.plane); label && std::isdigit(static_cast<unsigned char>(f.plane)))
                rows[2] = {label, 'W', kCirclePolarAngle, TolDefaults::Angles, true, false};
            return true;
        }
        CircleAxes(f.plane, rows[1], rows[2]);
        return true;
    }
    default: break;
    }
    // The remaining kinds leave rows as passed in and still return true.
    if (!IsFourPointIntersect()) return true;
    char letter = f.GetPlaneLetter();
    if (polar) {
        m_bPolar = true;
        rows = {{1316, 'E', kPolarRadius, TolDefaults::Radial}, {1093, 'W', kPolarAngle, TolDefaults::Angles, true},
                IntersectAngleRow(letter)};
        return true;
    }
    switch (letter) {
    case 'A': rows = {kX, kY, IntersectAngleRow(letter)}; return true;
    case 'B': rows = {kY, kZ, IntersectAngleRow(letter)}; return true;
    case 'C': rows = {kZ, kX, IntersectAngleRow(letter)}; return true;
    default: return false;
    }
}

CString Default3DBiLatPage::FormatActual(const TolLayoutRow& row) {
    const ent_tp& f = *m_pFeature;
    double uf = f.GetUnitFactor();
    int decimals = LengthDecimals();
    switch (row.actual) {
    case kSize: return f.FormatSize(m_nPrecision);
    case kOriginDistance: {
        const double origin[3] = {0.0, 0.0, 0.0};
        return FormatString("%.*lf", decimals, PointDistance(f.location, origin, 3) * uf);
    }
    case kCirclePolarAngle: {
        double angle = Wrapped(PlaneAngle(f.location, f.plane));
        // Measures the angle from the other axis and in the opposite sense: 30 degrees becomes 60,
        // and 120 becomes -30. The second wrap is needed because -135 gives 225, which must come
        // back to -135.
        if (f.plane == '4') angle = Wrapped(-(angle - kPi / 2.0));
        return FormatAngle(angle * 180.0 / kPi, AngleDecimals(), &systemState.generalFlags);
    }
    case kPolarRadius: return FormatString("%.*lf", decimals, f.GetOutputValue(13, false, false));
    case kPolarAngle: return FormatAngle(f.GetOutputValue(16, false, true), AngleDecimals(), &systemState.generalFlags);
    case kIntersectAngle: return FormatString("%.*lf", decimals, f.GetIntersectAngle());
    default: return CTolerancePage::FormatActual(row);
    }
}

const std::vector<TolFocusStep>* Default3DBiLatPage::FocusOrder() const { return &kFocus; }

std::vector<int> Default3DBiLatPage::StoreOrder() const {
    // The intersect angle is stored before the two position rows. The null test comes first
    // because IsFourPointIntersect dereferences the feature.
    if (m_pFeature && IsFourPointIntersect()) return {2, 0, 1};
    return CTolerancePage::StoreOrder();
}

bool Default3DBiLatPage::OnPageCommand(int id, int code) {
    if (id != kRowIds[0].label || code != STN_CLICKED) return false;
    OnSizeLabelClicked();
    return true;
}

void Default3DBiLatPage::OnSizeLabelClicked() {
    if (!m_pFeature || m_pFeature->kind != kKindCircle) return;
    // UpdateData needs a window, while this public method can also run without one and then works
    // on the texts already in m_rows.
    if (IsWindow()) UpdateData(TRUE);
    // Must come before the conversion, since atof would turn text that is no number into 0.
    if (RefuseBadNumber(0)) return;
    char& mode = m_pFeature->block.circle.sizeMode;
    const double scale = SwitchSizeForm(mode);
    TolRowText& row = m_rows[0];
    // A scale of 0 leaves the texts as they are. A scale of 0.5 with three decimals turns 1.500
    // into 0.750.
    if (scale != 0.0) {
        auto convert = [&](CString& text) {
            text = FormatString("%.*lf", LengthDecimals(), std::atof(text.c_str()) * scale);
        };
        // An empty nominal must stay empty, as the conversion would write a zero. Empty plus and
        // minus texts do become zeros.
        if (!row.nominal.IsEmpty()) convert(row.nominal);
        convert(row.plus);
        convert(row.minus);
    }
    row.letter = 'R';
    // The order matters: the converted row is stored, then the values are refreshed, and only then
    // does UpdateData(FALSE) copy the finished texts to the controls.
    StoreRow(0);
    RefreshValues();
    if (IsWindow()) UpdateData(FALSE);
}
