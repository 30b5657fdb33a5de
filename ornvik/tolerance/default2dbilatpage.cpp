/*
 * Sets up and saves a two-row tolerance table for features measured in one plane. GetLayout picks
 * the rows by kind, polar flag and plane letter, and marks the polar ones with negative codes;
 * FormatActual computes those from the feature's polar coordinates and leaves the rest to the base
 * class. Saving takes the typed texts first and stops if that fails; the bilateral format is set
 * last.
 */
#include "default2dbilatpage.h"
#include "ornvik/model/polarcoordinates.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/textformat.h"
#include "tolpagetemplate.h"

IMPLEMENT_DYNCREATE(Default2DBiLatPage, CTolerancePage)

namespace {
const CDialogTemplateRegistration kTemplate(
    TolPageTemplate(Default2DBiLatPage::IDD, "BiLateral Tolerance ~ 2D Features", {2, true, false, 2}));
const CTolerancePageRegistration kRegistration(RUNTIME_CLASS(Default2DBiLatPage));

// The format bit is set on the feature alone, so the page sets it itself.
constexpr TolPageFlags kFlags{true, true, false, true, true, true, true};

enum : int {
    kPolarRadius = -2,
    kPolarAngle = -3,
};

constexpr UINT kWidthLabel = 438;

const TolLayoutRow kX{1039, 'X', 0, TolDefaults::XAxis};
const TolLayoutRow kY{1040, 'Y', 1, TolDefaults::YAxis};
const TolLayoutRow kZ{1041, 'Z', 2, TolDefaults::ZAxis};

// With two rows, Up and Down both lead to the other field.
const std::vector<TolFocusStep> kFocus{{5457, 5464, 5464}, {5464, 5457, 5457}};

}  // namespace

Default2DBiLatPage::Default2DBiLatPage() : CTolerancePage(IDD, kFlags) {}

bool Default2DBiLatPage::IsSlotOrWeb() const { return m_pFeature->kind == kKindSlot && m_pFeature->method == 'W'; }

bool Default2DBiLatPage::GetLayout(std::vector<TolLayoutRow>& rows) {
    const ent_tp& f = *m_pFeature;
    if (IsSlotOrWeb()) {
        TolLayoutRow location;
        switch (f.block.slot.approach1) {
        case '1': case '9': location = kY; break;
        case '2': case '8': location = kZ; break;
        default: location = kX; break;
        }
        // Only the local copy changes: a Y or Z location still takes the X axis default, which
        // leaves the Y axis default to the width row.
        location.defaults = TolDefaults::XAxis;
        rows = {location, {kWidthLabel, 'U', 25, TolDefaults::YAxis}};
        return true;
    }
    char letter = f.GetPlaneLetter();
    if (f.flags.TestBits(Bitflags::Polar)) {
        m_bPolar = true;
        rows = {{1316, 'E', kPolarRadius, TolDefaults::Radial},
                {PolarAngleLabelId(letter), 'W', kPolarAngle, TolDefaults::Angles, true, false}};
        return true;
    }
    switch (letter) {
    case 'A': rows = {kX, kY}; return true;
    case 'B': rows = {kY, kZ}; return true;
    case 'C': rows = {kZ, kX}; return true;
    default: return false;
    }
}

CString Default2DBiLatPage::FormatActual(const TolLayoutRow& row) {
    if (row.actual != kPolarRadius && row.actual != kPolarAngle) return CTolerancePage::FormatActual(row);
    double radius = 0.0, xy = 0.0, yz = 0.0, zx = 0.0;
    GetPolarCoordinates(*m_pFeature, radius, xy, yz, zx);
    if (row.actual == kPolarRadius)
        return FormatString("%.*lf", LengthDecimals(), radius * m_pFeature->GetUnitFactor());
    double angle = 0.0;
    switch (m_pFeature->GetPlaneLetter()) {
    case 'A': angle = xy; break;
    case 'B': angle = yz; break;
    case 'C': angle = ZxAngleFromX(zx, AngleDecimals()); break;
    // Outside the three planes there is no angle to choose, so the cell stays empty; the radius
    // above needs no plane letter.
    default: return CString();
    }
    return FormatAngle(angle, AngleDecimals(), &systemState.generalFlags);
}

const std::vector<TolFocusStep>* Default2DBiLatPage::FocusOrder() const { return &kFocus; }

void Default2DBiLatPage::OnProcessLimits(int row) {
    // Pulls the typed texts into m_rows first; otherwise the dialog would open with what the row
    // held before the last edits.
    UpdateData(TRUE);
    const TolRowText& r = m_rows[row];
    // In polar mode only row 1 is an angle; row 0 is the radius.
    RunLimitsDialog(r.labelId, row == 1 && m_bPolar, false, r.actual, r.nominal, r.plus, r.minus);
}

void Default2DBiLatPage::SaveTolerances() {
    if (!m_pFeature || !TakeTexts()) return;
    // Another kind stores no tolerances here, yet its format is still set below.
    bool stores = m_pFeature->kind == kKindPoint || m_pFeature->kind == kKindDistance || m_pFeature->kind == kKindSlot;
    if (stores) CTolerancePage::SaveTolerances();
    SetBilateralFormat(false);
}
