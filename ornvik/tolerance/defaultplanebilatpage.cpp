/*
 * Tolerances a plane by its pierce point on one coordinate axis and its three direction angles.
 * The feature's axis code is the shared state: SetFeature turns it into the radio index, GetLayout
 * into the pierce row and an angle label, and OnPierceAxis writes it from the clicked button and
 * refreshes the page.
 */
#include "defaultplanebilatpage.h"
#include "framework/gui/messages.h"
#include "axistolpage.h"
#include "tolpagetemplate.h"

IMPLEMENT_DYNCREATE(DefaultPlaneBiLatPage, CTolerancePage)

const TolRowIds DefaultPlaneBiLatPage::kIds[4] = {
    {5303, 5456, 5457, 5458, 5459, 1000},
    {5475, 5476, 5477, 5478, 5479, 0},
    {5480, 5481, 5482, 5483, 5484, 0},
    {5306, 5462, 5466, 5473, 5474, 0},
};

namespace {
const CDialogTemplateRegistration kTemplate(TolPageTemplate(
    DefaultPlaneBiLatPage::IDD, "BiLateral Tolerance ~ Plane", {4, true, false, 1, DefaultPlaneBiLatPage::kIds},
    {
        {DlgItemKind::GroupBox, -1, "Select Pierce Point Axis", 7, short(TolTemplateFoot(4) - 12), 253, 24},
        {DlgItemKind::RadioButton, DefaultPlaneBiLatPage::IDC_X_AXIS, "&X Axis", 20, short(TolTemplateFoot(4) - 1), 60,
         10, WS_GROUP},
        {DlgItemKind::RadioButton, DefaultPlaneBiLatPage::IDC_Y_AXIS, "&Y Axis", 100, short(TolTemplateFoot(4) - 1), 60,
         10},
        {DlgItemKind::RadioButton, DefaultPlaneBiLatPage::IDC_Z_AXIS, "&Z Axis", 180, short(TolTemplateFoot(4) - 1), 60,
         10},
    },
    20));
const CTolerancePageRegistration kRegistration(RUNTIME_CLASS(DefaultPlaneBiLatPage));

// The table is read once at binding, so the rows judge by the tolerances the plane came with.
constexpr TolPageFlags kFlags{false, false, false, true, true, false, false};

// These are the third ids of the four rows in kIds, in row order; a change there must be repeated
// here.
const std::vector<TolFocusStep> kFocus = CyclicFocus({5457, 5477, 5482, 5466});

// Two codes stand for each axis, and any other character gives -1.
int AxisOf(char c) {
    switch (c) {
    case '4': case '6': return 0;
    case '1': case '9': return 1;
    case '2': case '8': return 2;
    default: return -1;
    }
}
}  // namespace

DefaultPlaneBiLatPage::DefaultPlaneBiLatPage() : CTolerancePage(IDD, kFlags) {}

void DefaultPlaneBiLatPage::SetFeature(ent_tp* feature) {
    if (feature) {
        int axis = AxisOf(feature->axisCode);
        // An unknown axis code selects the Z button, but the feature's own code is not changed
        // until a button is clicked.
        m_nAxis = axis < 0 ? 2 : axis;
    }
    CTolerancePage::SetFeature(feature);
}

bool DefaultPlaneBiLatPage::GetLayout(std::vector<TolLayoutRow>& rows) {
    TolLayoutRow ax{1202, 'I', 4, TolDefaults::Angles, true, false};
    TolLayoutRow ay{1204, 'J', 5, TolDefaults::Angles, true, false};
    TolLayoutRow az{1203, 'K', 6, TolDefaults::Angles, true, false};
    TolLayoutRow pierce;
    // The angle in the coordinate plane across the axis is labelled in lower case.
    switch (AxisOf(m_pFeature->axisCode)) {
    // For axis code '6' the first row is X from output 0, and the J angle takes label 1051 instead
    // of 1204.
    case 0: pierce = {1039, 'X', 0, TolDefaults::XAxis}, ay.label = 1051; break;
    case 1: pierce = {1040, 'Y', 1, TolDefaults::YAxis}, az.label = 1050; break;
    case 2: pierce = {1041, 'Z', 2, TolDefaults::ZAxis}, ax.label = 1049; break;
    default: break;
    }
    pierce.clearNominal = true;
    // The rows must follow the order of kIds: pierce point first, then the I, J and K angles.
    rows = {pierce, ax, ay, az};
    return true;
}

CString DefaultPlaneBiLatPage::FormatActual(const TolLayoutRow& row) {
    // A negative source names no output, so the field stays blank and FormatOutputValue is not
    // called with it.
    if (row.actual < 0) return CString();
    if (row.angle) return m_pFeature->FormatOutputValue(row.actual, AngleDecimals(), true, true, false);
    return m_pFeature->FormatOutputValue(row.actual, m_nPrecision, false, false, false);
}

const std::vector<TolFocusStep>* DefaultPlaneBiLatPage::FocusOrder() const { return &kFocus; }

void DefaultPlaneBiLatPage::DoDataExchange(CDataExchange* pDX) {
    CTolerancePage::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_X_AXIS, m_nAxis);
}

bool DefaultPlaneBiLatPage::OnPageCommand(int id, int code) {
    // The range test and the radio exchange both need the X, Y and Z button ids to stay
    // consecutive in this order.
    if (code != BN_CLICKED || id < IDC_X_AXIS || id > IDC_Z_AXIS) return false;
    OnPierceAxis();
    return true;
}

void DefaultPlaneBiLatPage::OnPierceAxis() {
    if (!m_pFeature) return;
    if (IsWindow()) UpdateData(TRUE);
    // Indexed by the radio choice and the reverse of AxisOf: button 1 writes '9', which AxisOf
    // reads as 1. The codes '4', '1' and '2' are understood on reading but not written here.
    static const char kAxes[] = "698";
    // An index of -1, which DDX_Radio gives when no button is selected, leaves the axis code
    // alone.
    if (m_nAxis >= 0 && m_nAxis <= 2) m_pFeature->axisCode = kAxes[m_nAxis];
    // The refresh must follow the new axis code, and the final exchange then brings the refreshed
    // texts to the controls.
    RefreshValues();
    if (IsWindow()) UpdateData(FALSE);
}
