/*
 * Lets the user edit a target value on one axis with its limit and number of tries, and hands back
 * only what passes the checks. SetTarget comes first and supplies the values and the unit factor.
 * OnInitDialog puts the stored settings in their place if the target is not in use, and ShowValues
 * fills the controls. Leaving a field checks and colours it; OnOK reads everything back, checks
 * again, converts the lengths to unscaled units and stores them for the next time.
 */
#include "targetpoint.h"
#include <climits>
#include <utility>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/numparse.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/ctlcolor.h"

IMPLEMENT_DYNAMIC(CTargetPoint, CInlineMathDlg)

namespace {
using D = CTargetPoint;
constexpr UINT IDS_ENTRY_ERRORS = 3531001;  // "Errors are present! Please review entries!"
constexpr const char* kSection = "Pt Target";
constexpr COLORREF kErrorColour = RGB(255, 0, 0);

const CDialogTemplateRegistration kTemplate(
    {D::IDD,
     "Ornvik - Target Information",
     220,
     150,
     {
         {DlgItemKind::CheckBox, D::IDC_USE_TARGET, "Use Target Data", 7, 7, 120, 12},
         {DlgItemKind::GroupBox, -1, "", 7, 22, 70, 60},
         {DlgItemKind::RadioButton, D::IDC_AXIS_X, "X Axis", 13, 32, 56, 12, WS_GROUP},
         {DlgItemKind::RadioButton, D::IDC_AXIS_Y, "Y Axis", 13, 47, 56, 12},
         {DlgItemKind::RadioButton, D::IDC_AXIS_Z, "Z Axis", 13, 62, 56, 12},
         {DlgItemKind::LText, -1, "Enter PCS Target Value", 85, 24, 90, 8},
         {DlgItemKind::Edit, D::IDC_TARGET, "", 85, 34, 70, 12},
         {DlgItemKind::LText, -1, "Enter Max +/- Limit", 85, 50, 90, 8},
         {DlgItemKind::Edit, D::IDC_BAND, "", 85, 60, 70, 12},
         {DlgItemKind::LText, -1, "Enter Max Tries", 85, 76, 90, 8},
         {DlgItemKind::Edit, D::IDC_RETRIES, "", 85, 86, 40, 12},
         {DlgItemKind::DefPushButton, IDOK, "OK", 7, 128, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 63, 128, 50, 14},
         {DlgItemKind::PushButton, CDialogDefault::IDC_WEBHELP, "WebHelp", 163, 128, 50, 14},
     }});

int LengthDecimals() {
    // A result outside 1 to 20 falls back to 1 and is not clamped to the nearer limit: a
    // displayPrecision of 0 gives 4 decimals, one of 17 gives 21 and so 1.
    const int decimals = displayPrecision + 4;
    return decimals < 1 || decimals > 20 ? 1 : decimals;
}

// A text that is no number reads as nothing entered.
double NumberOf(const CString& text) {
    double value = 0.0;
    return AfxParseWholeDouble(text, value) ? value : 0.0;
}
}  // namespace

BEGIN_MESSAGE_MAP(CTargetPoint, CInlineMathDlg)
    ON_EN_KILLFOCUS(IDC_BAND, OnBandKillFocus)
    ON_EN_KILLFOCUS(IDC_RETRIES, OnRetriesKillFocus)
END_MESSAGE_MAP()

CTargetPoint::CTargetPoint(CWnd* pParent)
    : CInlineMathDlg(IDD, pParent), m_errorBrush(kErrorColour), m_fieldBrush(AfxGetWindowColor()) {}

// Takes lengths already multiplied by the unit factor. The two numbers stay scaled until OnOK
// divides them again.
void CTargetPoint::SetLengthTexts(double target, double band) {
    m_dTarget = target;
    m_dBand = band;
    m_strTarget = FormatString("%.*lf", LengthDecimals(), target);
    m_strBand = FormatString("%.*lf", LengthDecimals(), band);
}

void CTargetPoint::SetTarget(int useTarget, int retries, int axis, double target, double band, double unitFactor) {
    m_dUnitFactor = unitFactor;
    SetLengthTexts(target * unitFactor, band * unitFactor);
    m_nRetries = retries;
    m_nAxis = axis;
    m_nUseTarget = useTarget;
}

BOOL CTargetPoint::OnInitDialog() {
    CInlineMathDlg::OnInitDialog();
    SetHelpTopic(kHelpTopic);
    // With the target not in use, the settings last accepted replace what SetTarget passed in. The
    // profile holds unscaled lengths, hence the factor.
    if (!m_nUseTarget) {
        const CProfile& profile = AfxGetProfile();
        m_nAxis = profile.GetProfileInt(kSection, "axis", 0);
        m_nRetries = profile.GetProfileInt(kSection, "retries", 5);
        SetLengthTexts(profile.GetProfileDouble(kSection, "target", 0.0) * m_dUnitFactor,
                       profile.GetProfileDouble(kSection, "band", 0.0001) * m_dUnitFactor);
    }
    ShowValues();
    ColourFields();
    return TRUE;
}

void CTargetPoint::ShowValues() {
    CheckDlgButton(IDC_USE_TARGET, m_nUseTarget ? 1 : 0);
    CheckDlgButton(IDC_AXIS_X, m_nAxis == 0);
    CheckDlgButton(IDC_AXIS_Y, m_nAxis == 1);
    CheckDlgButton(IDC_AXIS_Z, m_nAxis == 2);
    SetDlgItemText(IDC_TARGET, m_strTarget.c_str());
    SetDlgItemText(IDC_BAND, m_strBand.c_str());
    SetDlgItemText(IDC_RETRIES, FormatString("%d", m_nRetries).c_str());
}

void CTargetPoint::ReadValues() {
    m_nUseTarget = IsDlgButtonChecked(IDC_USE_TARGET) ? 1 : 0;
    // With neither X nor Y checked the axis is Z. An axis outside 0 to 2 checks no button in
    // ShowValues and so comes back as 2.
    m_nAxis = IsDlgButtonChecked(IDC_AXIS_X) ? 0 : IsDlgButtonChecked(IDC_AXIS_Y) ? 1 : 2;
    GetDlgItemText(IDC_TARGET, m_strTarget);
    GetDlgItemText(IDC_BAND, m_strBand);
    CString retries;
    GetDlgItemText(IDC_RETRIES, retries);
    long long n = 0;
    // The range is tested before the narrowing to int. Text that is no whole number, or one too
    // large, becomes -1, which CheckRetries never accepts.
    m_nRetries = AfxParseWholeInteger(retries, n) && n >= INT_MIN && n <= INT_MAX ? int(n) : -1;
}

void CTargetPoint::CheckBand() {
    CString text;
    GetDlgItemText(IDC_BAND, text);
    double band = 0.0;
    // The limit must be greater than 0; a plain 0 counts as an error.
    m_bBandError = !AfxParseWholeDouble(text, band) || band <= 0.0;
}

void CTargetPoint::CheckRetries() {
    CString text;
    GetDlgItemText(IDC_RETRIES, text);
    long long n = 0;
    // 0 tries and kMaxRetries itself are both accepted.
    m_bRetriesError = !AfxParseWholeInteger(text, n) || n < 0 || n > kMaxRetries;
}

void CTargetPoint::OnBandKillFocus() {
    CheckBand();
    ColourFields();
}

void CTargetPoint::OnRetriesKillFocus() {
    CheckRetries();
    ColourFields();
}

void CTargetPoint::ColourFields() {
    AfxApplyCtlColors(this, [this](CDC* pDC, CWnd* pWnd, UINT kind) -> CBrush* {
        // The pairs are built anew each time the handler runs, so it sees the present error flags.
        // Fields are matched by window handle, and any other control goes on to OnCtlColor.
        for (auto [id, error] : {std::pair{int(IDC_BAND), m_bBandError}, std::pair{int(IDC_RETRIES), m_bRetriesError}}) {
            const CWnd* field = GetDlgItem(id);
            if (!pWnd || !field || field->GetSafeHwnd() != pWnd->GetSafeHwnd()) continue;
            pDC->SetBkMode(TRANSPARENT);
            return error ? &m_errorBrush : &m_fieldBrush;
        }
        return OnCtlColor(pDC, pWnd, kind);
    });
}

void CTargetPoint::OnOK() {
    ReadValues();
    // Enter in a field closes without the field losing its focus: both checks run here as well.
    CheckBand();
    CheckRetries();
    ColourFields();
    // Errors hold the dialog open only while the target is in use. If both fields are wrong the
    // focus goes to the limit first.
    if (m_nUseTarget && (m_bBandError || m_bRetriesError)) {
        AfxMessageBox(AfxLoadString(IDS_ENTRY_ERRORS).c_str(), MB_OK | MB_ICONEXCLAMATION);
        FocusAndSelectAll(m_bBandError ? int(IDC_BAND) : int(IDC_RETRIES));
        return;
    }
    // The text is the source, so the value is rounded to the decimals shown: with four of them and
    // a factor of 1, 1.23456 comes back as 1.2346.
    m_dTarget = NumberOf(m_strTarget) / m_dUnitFactor;
    m_dBand = NumberOf(m_strBand) / m_dUnitFactor;
    CProfile& profile = AfxGetProfile();
    // Reached only when the entries are accepted, so a refused entry leaves the stored settings as
    // they were.
    profile.WriteProfileInt(kSection, "axis", m_nAxis);
    profile.WriteProfileDouble(kSection, "target", m_dTarget);
    profile.WriteProfileDouble(kSection, "band", m_dBand);
    profile.WriteProfileInt(kSection, "retries", m_nRetries);
    EndDialog(IDOK);
}
