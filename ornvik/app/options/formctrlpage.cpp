/*
 * Edits six numeric limits and a check box, holding lengths in inches and applying the unit factor
 * only for display. OnSetActive loads the values from globals and profile, formats them and keeps
 * the shown text as a baseline. ValidateField parses a field back into m_dValues and sets its
 * state against that baseline. OnApply copies the accepted values to the globals and the profile,
 * and OnKillActive ends in it, so leaving the page commits as well.
 */
#include "formctrlpage.h"
#include <cmath>
#include "framework/core/profile.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/numparse.h"
#include "framework/gui/propertysheet.h"
#include "ornvik/app/mainwnd.h"
#include "ornvik/app/ornvik.h"
#include "ornvik/geometry/math.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNCREATE(CDefFormCtrl, CSystemOptionsPage)

namespace {
using P = CDefFormCtrl;
constexpr const char* kSystem = "SYSTEM SETTINGS";
// Indexed by Field, like m_dValues and m_strShown; the order must follow the enum, or a value
// lands in another field's control.
constexpr int kIds[P::kFields] = {P::IDC_MULTI_PT, P::IDC_MAX_LIMIT, P::IDC_CYCLES,
                                  P::IDC_EVAL_TOL, P::IDC_LOCATION, P::IDC_SIZE};
constexpr int kMinCycles = 2, kMaxCycles = 25;
constexpr double kMaxReportedFactor = 100000000.0;

const CDialogTemplateRegistration kTemplate({P::IDD, "Form Ctrl", 320, 200, {
    {DlgItemKind::GroupBox, -1, "Maximum Form Limits", 7, 7, 150, 60},
    {DlgItemKind::RText, -1, "Multi-Pt:", 12, 22, 60, 10},
    {DlgItemKind::Edit, P::IDC_MULTI_PT, "", 76, 20, 70, 12},
    {DlgItemKind::CheckBox, P::IDC_USE_CHECK, "Use Multi-Pt Check", 12, 38, 130, 10},
    {DlgItemKind::RText, -1, "Maximum Reported Limit :", 7, 76, 90, 10},
    {DlgItemKind::Edit, P::IDC_MAX_LIMIT, "", 100, 74, 70, 12},
    {DlgItemKind::GroupBox, -1, "Feature Averaging", 165, 7, 148, 60},
    {DlgItemKind::RText, -1, "Default Cycles :", 170, 22, 65, 10},
    {DlgItemKind::Edit, P::IDC_CYCLES, "", 238, 20, 60, 12},
    {DlgItemKind::RText, -1, "Default Limit :", 170, 40, 65, 10},
    {DlgItemKind::Edit, P::IDC_EVAL_TOL, "", 238, 38, 60, 12},
    {DlgItemKind::GroupBox, -1, "Out Of Sequence Limits", 7, 95, 150, 55, WS_DISABLED},
    {DlgItemKind::RText, -1, "Location :", 12, 110, 60, 10},
    {DlgItemKind::Edit, P::IDC_LOCATION, "", 76, 108, 70, 12, WS_DISABLED},
    {DlgItemKind::RText, -1, "Size :", 12, 128, 60, 10},
    {DlgItemKind::Edit, P::IDC_SIZE, "", 76, 126, 70, 12, WS_DISABLED},
}});

// A precision outside 1 to 20 falls back to one decimal, so 0 and 25 both give 1.
int Precision() { return displayPrecision >= 1 && displayPrecision <= 20 ? displayPrecision : 1; }

bool DccOn() { return P::Frame() && P::Frame()->Settings().IsDccMode(); }
}  // namespace

BEGIN_MESSAGE_MAP(CDefFormCtrl, CSystemOptionsPage)
END_MESSAGE_MAP()

BOOL CDefFormCtrl::OnInitDialog() {
    CSystemOptionsPage::OnInitDialog();
    SetValidatedFields(std::vector<int>(std::begin(kIds), std::end(kIds)));
    return TRUE;
}

BOOL CDefFormCtrl::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    for (int i = 0; i < kFields; ++i)
        if (kIds[i] == id) {
            // Typing only marks the page modified; the range check waits until the focus leaves,
            // so a half-typed number is not judged.
            if (code == EN_KILLFOCUS) ValidateField(i);
            else if (code == EN_CHANGE) SetModified();
        }
    if (id == IDC_USE_CHECK && code == BN_CLICKED) SetModified();
    return CSystemOptionsPage::OnCommand(wParam, lParam);
}

BOOL CDefFormCtrl::OnSetActive() {
    CSystemOptionsPage::OnSetActive();
    const double f = GetUnitFactor(nullptr);
    m_dValues[kMultiPt] = multipointErrorLimit;
    m_dValues[kMaxLimit] = maxLimit;
    // The two averaging defaults come from the profile at each activation, the other values from
    // the globals.
    m_dValues[kCycles] = AfxGetProfile().GetProfileInt(kSystem, "ReRun Cycles", 5);
    m_dValues[kEvalTol] = COrnvikApp::GetProfileDouble(kSystem, "Eval Tol", 0.0002);
    m_dValues[kLocation] = locationTest;
    m_dValues[kSize] = sizeTest;
    m_bUseCheck = systemState.useOotError ? 1 : 0;
    if (CPropertySheet* sheet = GetParentSheet()) m_nPageIndex = sheet->GetPageIndex(this);
    for (int i = 0; i < kFields; ++i) {
        // The cycle count is a plain number and takes no unit factor. The others do: with a factor
        // of 25.4 and two decimals, 0.1 inch shows as 2.54.
        m_strShown[i] = i == kCycles ? FormatString("%d", int(m_dValues[i]))
                                     : FormatString("%.*lf", Precision(), m_dValues[i] * f);
        SetDlgItemText(kIds[i], m_strShown[i].c_str());
    }
    CheckDlgButton(IDC_USE_CHECK, m_bUseCheck);
    return TRUE;
}

void CDefFormCtrl::ValidateField(int field) {
    const double f = GetUnitFactor(nullptr);
    CString text;
    GetDlgItemText(kIds[field], text);
    double typed = 0.0;
    bool valid = AfxParseWholeDouble(text, typed);
    if (valid && field == kCycles) {
        // The text is parsed as a double, so wholeness needs its own test: 25 passes, while 2.5, 1
        // and 26 fail.
        valid = typed == std::floor(typed) && typed >= kMinCycles && typed <= kMaxCycles;
        if (valid) m_dValues[field] = typed;
    } else if (valid) {
        const double v = typed / f;
        valid = v >= 0.0 && v <= (field == kMaxLimit ? f * kMaxReportedFactor : f);
        // Unreadable or out-of-range text leaves the last accepted value in place and only marks
        // the field invalid.
        if (valid) m_dValues[field] = v;
    }
    // Text is compared, not numbers: 0.50 typed over a shown 0.5 counts as changed.
    SetFieldState(kIds[field], !valid ? kInvalid : text != m_strShown[field] ? kChanged : kUnchanged);
}

void CDefFormCtrl::ValidateAll() {
    for (int field : {kCycles, kEvalTol, kMaxLimit, kLocation, kSize, kMultiPt}) ValidateField(field);
    m_bUseCheck = IsDlgButtonChecked(IDC_USE_CHECK) ? 1 : 0;
}

BOOL CDefFormCtrl::OnKillActive() {
    ValidateAll();
    // FALSE keeps the operator on this page while a field is invalid.
    if (!CheckFields()) return FALSE;
    if (!CSystemOptionsPage::OnKillActive()) return FALSE;
    return OnApply();
}

BOOL CDefFormCtrl::OnApply() {
    CPropertySheet* sheet = GetParentSheet();
    // Commits only while this page is the active one, by the index taken in OnSetActive. Without a
    // parent sheet the test is passed over.
    if (sheet && sheet->GetActiveIndex() != m_nPageIndex) return TRUE;
    // Reads all fields again, so text in a field that still has the focus is included.
    ValidateAll();
    if (!CheckFields()) return FALSE;
    CProfile& profile = AfxGetProfile();
    maxLimit = m_dValues[kMaxLimit];
    multipointErrorLimit = m_dValues[kMultiPt];
    systemState.useOotError = m_bUseCheck;
    locationTest = m_dValues[kLocation];
    sizeTest = m_dValues[kSize];
    COrnvikApp::WriteProfileDouble(kSystem, "Max Limit", maxLimit);
    COrnvikApp::WriteProfileDouble(kSystem, "Multipoint Error Limit", multipointErrorLimit);
    profile.WriteProfileInt(kSystem, "Use OOT Error", m_bUseCheck);
    COrnvikApp::WriteProfileDouble(kSystem, "Location Test", locationTest);
    COrnvikApp::WriteProfileDouble(kSystem, "Size Test", sizeTest);
    // The averaging defaults belong to the automatic run, which only DCC drives.
    if (DccOn()) {
        // With DCC off neither value is stored, and the next activation shows the profile's values
        // again.
        COrnvikApp::WriteProfileDouble(kSystem, "Eval Tol", m_dValues[kEvalTol]);
        profile.WriteProfileInt(kSystem, "ReRun Cycles", int(m_dValues[kCycles]));
    }
    ClearFieldStates();
    // The applied text becomes the new baseline, so the next validation finds these fields
    // unchanged.
    for (int i = 0; i < kFields; ++i) GetDlgItemText(kIds[i], m_strShown[i]);
    return CSystemOptionsPage::OnApply();
}
