/*
 * Edits three tolerance percentages that must not fall from A to C, and the switch for using them
 * when opening. Activation loads them as text, and the page parses that text itself so that it can
 * explain a bad entry in its note line. Leaving the page only validates; applying validates again
 * and then writes the profile.
 */
#include "tolcodeoptions.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/app/ornvik.h"
#include <cstdlib>

IMPLEMENT_DYNCREATE(CTolCodeOptions, CSystemOptionsPage)

namespace {
using P = CTolCodeOptions;
constexpr const char* kSection = "TOLERANCE";
constexpr const char* kKeys[3] = {"Code A", "Code B", "Code C"};
// Serve both as fallbacks for missing entries and as the values "Reset Defaults" puts in.
constexpr double kDefaults[3] = {70.0, 80.0, 90.0};
constexpr UINT kLabels[3] = {591, 592, 593};
constexpr UINT kHelp[3] = {594, 595, 596};
constexpr UINT IDS_EXPLAIN_DEFAULTS = 601;
constexpr int kCodeIds[3] = {P::IDC_CODE_A, P::IDC_CODE_B, P::IDC_CODE_C};

// The whole text is one number, blanks around it allowed.
bool ReadPercent(const CString& text, double& value) {
    const char* begin = text.c_str();
    char* end = nullptr;
    value = std::strtod(begin, &end);
    // No number was found, as with an empty field.
    if (end == begin) return false;
    while (*end == ' ' || *end == '\t') ++end;
    // Anything left over refuses the text: "70 " passes, "70 %" does not.
    return *end == 0;
}

const CDialogTemplateRegistration kTemplate({P::IDD, "Tolerance Codes", 320, 200, {
    {DlgItemKind::GroupBox, -1, "Default Tolerance Code Controls", 7, 7, 200, 90},
    {DlgItemKind::LText, P::IDC_LABEL_A, "", 14, 24, 90, 10},
    {DlgItemKind::Edit, P::IDC_CODE_A, "", 110, 22, 50, 12},
    {DlgItemKind::LText, P::IDC_LABEL_B, "", 14, 42, 90, 10},
    {DlgItemKind::Edit, P::IDC_CODE_B, "", 110, 40, 50, 12},
    {DlgItemKind::LText, P::IDC_LABEL_C, "", 14, 60, 90, 10},
    {DlgItemKind::Edit, P::IDC_CODE_C, "", 110, 58, 50, 12},
    {DlgItemKind::CheckBox, P::IDC_APPLY_DEFAULTS, "Use Defaults when Opening", 14, 78, 150, 10},
    {DlgItemKind::PushButton, P::IDC_EXPLAIN, "?", 170, 76, 14, 14},
    {DlgItemKind::PushButton, P::IDC_RESET, "Reset &Defaults", 220, 22, 80, 14},
    {DlgItemKind::LText, P::IDC_NOTE, "", 7, 110, 300, 60},
}});
}  // namespace

void CTolCodeOptions::DoDataExchange(CDataExchange* pDX) {
    CSystemOptionsPage::DoDataExchange(pDX);
    for (int i = 0; i < 3; ++i) {
        DDX_Text(pDX, kCodeIds[i], m_strCode[i]);
        // Counts up from IDC_LABEL_A, so the three label ids must be consecutive; the edit fields
        // go through kCodeIds instead.
        if (!pDX->m_bSaveAndValidate) DDX_Text(pDX, IDC_LABEL_A + i, m_strLabel[i]);
    }
    DDX_Check(pDX, IDC_APPLY_DEFAULTS, m_bApplyDefaults);
    if (!pDX->m_bSaveAndValidate) DDX_Text(pDX, IDC_NOTE, m_strNote);
}

BOOL CTolCodeOptions::OnSetActive() {
    CSystemOptionsPage::OnSetActive();
    const CProfile& profile = AfxGetProfile();
    for (int i = 0; i < 3; ++i) {
        m_strLabel[i] = AfxLoadString(kLabels[i]);
        // One decimal is shown, and applying stores what is shown: 72.46 appears as 72.5 and is
        // then written as 72.5.
        m_strCode[i] = FormatString("%.*lf", 1, profile.GetProfileDouble(kSection, kKeys[i], kDefaults[i]));
    }
    m_bApplyDefaults = COrnvikApp::GetProfileBool(kSection, "Apply Defaults", 0) ? 1 : 0;
    UpdateData(FALSE);
    return TRUE;
}

void CTolCodeOptions::ShowNote(UINT id) {
    // Kept in the member as well, or the next UpdateData(FALSE) would put an older note back.
    m_strNote = AfxLoadString(id);
    SetDlgItemText(IDC_NOTE, m_strNote.c_str());
}

// Works on the member texts, so callers run UpdateData(TRUE) first. Each accepted value becomes
// the lower limit for the next: 70, 65, 90 stops at B because 65 is below 70, while 70, 70, 90
// passes.
bool CTolCodeOptions::Validate() {
    double low = 0.0;
    for (int i = 0; i < 3; ++i) {
        double v = 0.0;
        if (!ReadPercent(m_strCode[i], v) || v < low || v > 100.0) {
            ShowNote(IDS_OUT_OF_RANGE);
            if (CWnd* edit = GetDlgItem(kCodeIds[i])) GotoDlgCtrl(edit);
            return false;
        }
        low = v;
    }
    return true;
}

BOOL CTolCodeOptions::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    for (int i = 0; i < 3; ++i) {
        if (id != kCodeIds[i]) continue;
        if (code == EN_SETFOCUS) ShowNote(kHelp[i]);
        else if (code == EN_CHANGE) SetModified();
    }
    if (code == BN_CLICKED) {
        if (id == IDC_APPLY_DEFAULTS) SetModified();
        else if (id == IDC_EXPLAIN) ShowNote(IDS_EXPLAIN_DEFAULTS);
        else if (id == IDC_RESET) {
            // Reads the page first, so that writing it back keeps the state of the "Use Defaults"
            // box. The profile is not touched until the page is applied.
            UpdateData(TRUE);
            for (int i = 0; i < 3; ++i) m_strCode[i] = FormatString("%.*lf", 1, kDefaults[i]);
            UpdateData(FALSE);
            SetModified();
        }
    }
    return CSystemOptionsPage::OnCommand(wParam, lParam);
}

BOOL CTolCodeOptions::OnKillActive() {
    // Checked before the base class runs, since that records the start page; a refusal keeps the
    // operator here.
    if (!UpdateData(TRUE) || !Validate()) return FALSE;
    return CSystemOptionsPage::OnKillActive();
}

BOOL CTolCodeOptions::OnApply() {
    // All three codes are checked before the first is written, so a refused entry never leaves a
    // partly updated set.
    if (!UpdateData(TRUE) || !Validate()) return FALSE;
    for (int i = 0; i < 3; ++i) COrnvikApp::WriteProfileDouble(kSection, kKeys[i], std::atof(m_strCode[i].c_str()));
    COrnvikApp::WriteProfileBool(kSection, "Apply Defaults", m_bApplyDefaults);
    return CSystemOptionsPage::OnApply();
}
