/*
 * Tolerances a line in a working plane by two rows, the pierce point on one axis and the angle in
 * the plane. The feature's axis code links the parts: SetFeature derives the radio choice from it,
 * GetLayout picks the pierce row by it, and OnPierceAxis writes it back and refreshes the page.
 */
#include "defaultlinebilatpage.h"
#include "framework/gui/messages.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/textformat.h"
#include "tolpagetemplate.h"

IMPLEMENT_DYNCREATE(DefaultLineBiLatPage, CTolerancePage)

namespace {
const CDialogTemplateRegistration kTemplate(TolPageTemplate(
    DefaultLineBiLatPage::IDD, "BiLateral Tolerance ~ 2D Features", {2, true, false, 1},
    {
        {DlgItemKind::GroupBox, -1, "Select Pierce Point Axis", 7, short(TolTemplateFoot(2) - 12), 253, 24},
        {DlgItemKind::RadioButton, DefaultLineBiLatPage::IDC_PRIMARY_AXIS, "Primary Axis", 20,
         short(TolTemplateFoot(2) - 1), 80, 10, WS_GROUP},
        {DlgItemKind::RadioButton, DefaultLineBiLatPage::IDC_SECONDARY_AXIS, "Secondary Axis", 120,
         short(TolTemplateFoot(2) - 1), 80, 10},
    },
    20));
const CTolerancePageRegistration kRegistration(RUNTIME_CLASS(DefaultLineBiLatPage));

constexpr TolPageFlags kFlags{false, false, false, true, true, false, false};

constexpr int kLineAngle = -2;

const std::vector<TolFocusStep> kFocus{{5457, 5464, 5464}, {5464, 5457, 5457}};

// The pierce-point axis characters of a plane: primary, secondary; none for another plane.
const char* PierceAxes(char plane) {
    // Plane '2' gives "69", so the primary axis is '6' (X in GetLayout) and the secondary '9' (Y).
    switch (plane) {
    case '2': case 'A': return "69";
    case '4': case 'C': return "86";
    case '6': case 'B': return "98";
    default: return nullptr;
    }
}
}  // namespace

DefaultLineBiLatPage::DefaultLineBiLatPage() : CTolerancePage(IDD, kFlags) {}

void DefaultLineBiLatPage::SetFeature(ent_tp* feature) {
    // The radio index is set before the base class binds the feature. An axis code that is not one
    // of the plane's two leaves the index as it was.
    if (const char* axes = feature ? PierceAxes(feature->plane) : nullptr) {
        if (feature->axisCode == axes[0]) m_nPierceAxis = 0;
        else if (feature->axisCode == axes[1]) m_nPierceAxis = 1;
    }
    CTolerancePage::SetFeature(feature);
}

bool DefaultLineBiLatPage::GetLayout(std::vector<TolLayoutRow>& rows) {
    const ent_tp& f = *m_pFeature;
    TolLayoutRow pierce;
    // A line without an axis code takes its pierce axis from the approach direction.
    switch (f.axisCode ? f.axisCode : f.approachDirection) {
    case '6': pierce = {1039, 'X', 0, TolDefaults::XAxis}; break;
    case '9': pierce = {1040, 'Y', 1, TolDefaults::YAxis}; break;
    case '8': pierce = {1041, 'Z', 2, TolDefaults::ZAxis}; break;
    default: break;
    }
    pierce.clearNominal = true;
    TolLayoutRow angle{0, 0, kLineAngle, TolDefaults::Angles, true, false};
    switch (f.plane) {
    case '2': case 'A': angle.label = 1202, angle.letter = 'I', angle.actual = 4; break;
    case '4': case 'C': angle.label = 1203, angle.letter = 'K', angle.actual = 6; break;
    case '6': case 'B': angle.label = 1204, angle.letter = 'J', angle.actual = 5; break;
    default: break;
    }
    // The order fixes the row numbers: pierce point 0, angle 1. StoreOrder {1, 0} refers to them
    // and stores the angle first.
    rows = {pierce, angle};
    return true;
}

CString DefaultLineBiLatPage::FormatActual(const TolLayoutRow& row) {
    if (!row.angle) return CTolerancePage::FormatActual(row);
    return FormatAngle(m_pFeature->GetOutputValue(row.actual, true, false), AngleDecimals(), &systemState.generalFlags);
}

const std::vector<TolFocusStep>* DefaultLineBiLatPage::FocusOrder() const { return &kFocus; }

void DefaultLineBiLatPage::DoDataExchange(CDataExchange* pDX) {
    CTolerancePage::DoDataExchange(pDX);
    // DDX_Radio takes the first button of the group, so the primary button must keep WS_GROUP and
    // come before the secondary in the template.
    DDX_Radio(pDX, IDC_PRIMARY_AXIS, m_nPierceAxis);
}

bool DefaultLineBiLatPage::OnPageCommand(int id, int code) {
    if (code != BN_CLICKED || (id != IDC_PRIMARY_AXIS && id != IDC_SECONDARY_AXIS)) return false;
    OnPierceAxis();
    return true;
}

void DefaultLineBiLatPage::OnPierceAxis() {
    if (!m_pFeature) return;
    // Fetches the clicked button into m_nPierceAxis; without it the previous choice would be
    // written to the feature. With no window, the member's present value counts.
    if (IsWindow()) UpdateData(TRUE);
    // The index is checked because DDX_Radio yields -1 when no button is selected.
    if (const char* axes = PierceAxes(m_pFeature->plane); axes && (m_nPierceAxis == 0 || m_nPierceAxis == 1))
        m_pFeature->axisCode = axes[m_nPierceAxis];
    // Runs after the axis code is written, so the pierce row is built for the new axis.
    RefreshValues();
    if (IsWindow()) UpdateData(FALSE);
}
