/*
 * Lets the operator tune the laser's exposure while watching how many valid points it yields, and
 * edit the filter value and orientation. Editing the exposure sends it to the laser and counts
 * again, so the bar follows the typing; the automatic sweep fills in the same field. The host and
 * the profile receive the values in OnOK, after both numbers have been accepted. The flag m_bReady
 * separates the operator's edits from the dialog's own writes to the exposure field.
 */
#include "ornvik/autofeature/lduconfig.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/numparse.h"
#include "ornvik/autofeature/laserlibrary.h"
#include "ornvik/autofeature/scandialoghost.h"

IMPLEMENT_DYNAMIC(CLduConfig, CDialogDefault)

namespace {
constexpr const char* kSection = "PROBE SETTINGS";
constexpr UINT kIdsOutOfRange = 551, kIdsExposureRange = 552, kIdsAutoExposure = 553;
// The lower limit is the smallest nonzero value the six decimals of the exposure field can show.
constexpr double kMinExposure = 0.000001, kMaxExposure = 0.0166;
// The horizontal codes are 1 and 2 and the vertical ones 3 and 4, while the radio groups count
// from 0, so both loading and saving convert.
constexpr int kHPlus = 1, kHMinus = 2, kVPlus = 3, kVMinus = 4;

// Both limits are included, and a NaN fails the test because its comparisons are false.
bool InRange(double e) { return e >= kMinExposure && e <= kMaxExposure; }

using D = CLduConfig;
const CDialogTemplateRegistration kTemplate(
    {D::IDD,
     "RPS-150 Configuration",
     250,
     190,
     {
         {DlgItemKind::LText, -1, "Exposure Setting :", 7, 9, 70, 10},
         {DlgItemKind::Edit, D::IDC_EXPOSURE, "", 80, 7, 70, 12},
         {DlgItemKind::PushButton, D::IDC_AUTO_EXPOSURE, "Auto Exposure", 160, 6, 80, 14},
         {DlgItemKind::LText, -1, "Filter Value :", 7, 27, 70, 10},
         {DlgItemKind::Edit, D::IDC_FILTER, "", 80, 25, 70, 12},
         {DlgItemKind::PushButton, D::IDC_CENTER_FOCUS, "Center Focus", 160, 24, 80, 14},
         {DlgItemKind::GroupBox, -1, "Horizontal", 7, 44, 110, 40},
         {DlgItemKind::RadioButton, D::IDC_HORIENT, "+ X", 14, 56, 90, 10, WS_GROUP},
         {DlgItemKind::RadioButton, 5026, "- X", 14, 69, 90, 10},
         {DlgItemKind::GroupBox, -1, "Vertical", 130, 44, 110, 40},
         {DlgItemKind::RadioButton, D::IDC_VORIENT, "+ Z", 137, 56, 90, 10, WS_GROUP},
         {DlgItemKind::RadioButton, 5037, "- Z", 137, 69, 90, 10},
         {DlgItemKind::Progress, D::IDC_PROGRESS, "", 7, 92, 200, 12},
         {DlgItemKind::LText, D::IDC_COUNT, "", 212, 94, 30, 10},
         {DlgItemKind::LText, CDialogDefault::IDC_NOTE, "", 7, 110, 236, 50},
         {DlgItemKind::DefPushButton, IDOK, "OK", 60, 168, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 140, 168, 50, 14},
     }});
}  // namespace

BEGIN_MESSAGE_MAP(CLduConfig, CDialogDefault)
ON_BN_CLICKED(D::IDC_CENTER_FOCUS, OnCenterFocus)
ON_BN_CLICKED(D::IDC_AUTO_EXPOSURE, OnAutoExposure)
ON_EN_SETFOCUS(D::IDC_EXPOSURE, OnExposureFocus)
ON_EN_KILLFOCUS(D::IDC_EXPOSURE, OnExposureLostFocus)
ON_EN_CHANGE(D::IDC_EXPOSURE, OnExposureChange)
END_MESSAGE_MAP()

CLduConfig::CLduConfig(CScanDialogHost& host, CWnd* pParent) : CDialogDefault(IDD, pParent), m_host(host) {}

// DDX_Control attaches m_progress, so an exchange has to run before the bar is given a range or a
// position.
void CLduConfig::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROGRESS, m_progress);
    DDX_Text(pDX, IDC_EXPOSURE, m_strExposure);
    DDX_Radio(pDX, IDC_HORIENT, m_nHOrient);
    DDX_Radio(pDX, IDC_VORIENT, m_nVOrient);
    DDX_Text(pDX, IDC_COUNT, m_strCount);
    DDX_Text(pDX, IDC_FILTER, m_strFilter);
}

// Writes the count straight to its label instead of through UpdateData, which would also rewrite
// the fields the operator is typing in. The leading :: picks the free function that this method
// hides.
int CLduConfig::CountValidPoints() {
    const int count = ::CountValidPoints(m_host.Laser(), m_host.LaserSensor());
    m_strCount = FormatString("%d", count);
    SetDlgItemText(IDC_COUNT, m_strCount.c_str());
    return count;
}

BOOL CLduConfig::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    CProfile& profile = AfxGetProfile();
    m_strExposure = FormatString("%.6lf", m_host.LaserExposure());
    // Code 1 becomes button 0 and code 2 button 1; with nothing stored, "- X" is chosen.
    m_nHOrient = profile.GetProfileInt(kSection, "RPS H Orient", kHMinus) - 1;
    m_nVOrient = profile.GetProfileInt(kSection, "RPS V Orient", kVPlus) == kVPlus ? 0 : 1;
    m_strFilter = FormatString("%.4lf", profile.GetProfileDouble(kSection, "Filter", 0.001));
    UpdateData(FALSE);
    m_progress.SetRange32(0, m_host.LaserDensity());
    m_progress.SetPos(CountValidPoints());
    // Raised last, because filling the exposure field above also raises a change notice, which
    // would otherwise send the exposure to the laser.
    m_bReady = true;
    return TRUE;
}

void CLduConfig::OnCenterFocus() { m_host.LaserCenterRange(); }

void CLduConfig::OnAutoExposure() {
    SetNoteText(kIdsAutoExposure);
    const double result = ::AutoExposure(m_host.Laser(), m_host.LaserSensor(), [this](int count) {
        m_progress.SetPos(count);
    });
    // The result is written with the flag down, so OnExposureChange does not send the rounded text
    // back to the laser; the count is therefore refreshed by hand below.
    m_bReady = false;
    m_strExposure = FormatString("%.6lf", result);
    SetDlgItemText(IDC_EXPOSURE, m_strExposure.c_str());
    m_bReady = true;
    SetNoteText(UINT(0));
    m_progress.SetPos(CountValidPoints());
}

void CLduConfig::OnExposureFocus() { SetNoteText(kIdsExposureRange); }

void CLduConfig::OnExposureLostFocus() { SetNoteText(UINT(0)); }

// Runs on each change of the text. Text that does not parse or lies outside the limits sends 0
// without a message: 0.02 is above 0.0166, so the laser gets 0 until the text is corrected.
void CLduConfig::OnExposureChange() {
    if (!m_bReady) return;
    CString text;
    GetDlgItemText(IDC_EXPOSURE, text);
    double e = 0.0;
    if (!AfxParseWholeDouble(text, e) || !InRange(e)) e = 0.0;
    ::SetExposure(m_host.Laser(), e);
    m_progress.SetPos(CountValidPoints());
}

// Both numbers are checked before anything is stored, and a bad one leaves the dialog open with
// the host and profile unchanged. The filter only has to parse as a number.
void CLduConfig::OnOK() {
    UpdateData(TRUE);
    double e = 0.0;
    if (!AfxParseWholeDouble(m_strExposure, e) || !InRange(e)) {
        SetNoteText(kIdsOutOfRange);
        return;
    }
    double filter = 0.0;
    if (!AfxParseWholeDouble(m_strFilter, filter)) {
        AfxMessageBox("The filter value must be a number.", MB_OK | MB_ICONEXCLAMATION);
        FocusAndSelectAll(IDC_FILTER);
        return;
    }
    CProfile& profile = AfxGetProfile();
    m_host.LaserExposure() = e;
    profile.WriteProfileDouble(kSection, "Filter", filter);
    profile.WriteProfileDouble(kSection, "Exposure", e);
    ::SetExposure(m_host.Laser(), e);
    const int h = m_nHOrient == 1 ? kHMinus : kHPlus, v = m_nVOrient == 1 ? kVMinus : kVPlus;
    CLaserLibrary& laser = m_host.Laser();
    profile.WriteProfileInt(kSection, "RPS H Orient", h);
    // The orientation is kept in the profile even when the library is not loaded; only the call to
    // the laser is skipped.
    if (laser.IsLoaded()) laser.Set(CLaserLibrary::kAllSensors, CLaserLibrary::kHOrientParameter, h);
    profile.WriteProfileInt(kSection, "RPS V Orient", v);
    if (laser.IsLoaded()) laser.Set(CLaserLibrary::kAllSensors, CLaserLibrary::kVOrientParameter, v);
    EndDialog(IDOK);
}
