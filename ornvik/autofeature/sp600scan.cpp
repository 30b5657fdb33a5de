/*
 * Collects the parameters of a 2D scan, checks them and sends them to the table control as numbers
 * whose range tells which parameter is meant. The profile holds lengths in inches, the fields show
 * them in the current display unit, and the controller gets millimetres. OnOK finishes its checks
 * before it sends or stores anything, so a refused entry leaves controller and profile as they
 * were. The scan itself is started from here only if no command was current when the dialog
 * opened.
 */
#include "ornvik/autofeature/sp600scan.h"
#include <cmath>
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/numparse.h"
#include "ornvik/autofeature/scandialoghost.h"
#include "ornvik/machine/hosts/stagera.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CSp600Scan, CDialog)

namespace {
constexpr const char* kSection = "SP600";
constexpr UINT kIdsApproach = 822;
// Indexed by the approach number 0 to 3, that is +X, +Y, -X, -Y; the string ids are not in
// ascending order, so the sequence matters.
constexpr UINT kApproachText[4] = {1447, 1449, 1448, 1450};
constexpr double kMmPerInch = 25.4;
// Base of each parameter's code; the value is added to it. Pitch index 2 gives 202, a step of 1 mm
// 301, 12 steps 412 and a speed of 25 gives 1025. The limits checked in OnOK keep each sum below
// the next base.
constexpr int kSpeedCode = 1000, kPitchCode = 200, kStepCode = 300, kCountCode = 400;

using D = CSp600Scan;
const CDialogTemplateRegistration kTemplate(
    {D::IDD,
     "Setup 2D Scan",
     220,
     170,
     {
         {DlgItemKind::LText, -1, "Probe Dia.", 7, 9, 60, 10},
         {DlgItemKind::Edit, D::IDC_PROBE_DIA, "", 72, 7, 60, 12},
         {DlgItemKind::LText, -1, "Scan Speed :", 7, 25, 60, 10},
         {DlgItemKind::Edit, D::IDC_SPEED, "", 72, 23, 60, 12},
         {DlgItemKind::LText, -1, "+Z Step :", 7, 41, 60, 10},
         {DlgItemKind::Edit, D::IDC_STEP, "", 72, 39, 60, 12},
         {DlgItemKind::LText, -1, "No. of Steps :", 7, 57, 60, 10},
         {DlgItemKind::Edit, D::IDC_COUNT, "", 72, 55, 60, 12},
         {DlgItemKind::GroupBox, -1, "Pitch", 140, 7, 73, 60},
         {DlgItemKind::RadioButton, D::IDC_PITCH, "1", 147, 19, 50, 10, WS_GROUP},
         {DlgItemKind::RadioButton, 5026, "2", 147, 33, 50, 10},
         {DlgItemKind::RadioButton, 5027, "4", 147, 47, 50, 10},
         {DlgItemKind::PushButton, D::IDC_APPROACH_PX, "&6 - +X", 7, 78, 48, 14},
         {DlgItemKind::PushButton, D::IDC_APPROACH_PY, "&9 - +Y", 59, 78, 48, 14},
         {DlgItemKind::PushButton, D::IDC_APPROACH_MX, "&4 - -X", 111, 78, 48, 14},
         {DlgItemKind::PushButton, D::IDC_APPROACH_MY, "&2 - -Y", 163, 78, 48, 14},
         {DlgItemKind::LText, D::IDC_APPROACH_TEXT, "", 7, 100, 206, 10},
         {DlgItemKind::DefPushButton, IDOK, "OK", 50, 148, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 120, 148, 50, 14},
     }});
}  // namespace

BEGIN_MESSAGE_MAP(CSp600Scan, CDialog)
ON_BN_CLICKED(D::IDC_APPROACH_PX, OnApproachPlusX)
ON_BN_CLICKED(D::IDC_APPROACH_PY, OnApproachPlusY)
ON_BN_CLICKED(D::IDC_APPROACH_MX, OnApproachMinusX)
ON_BN_CLICKED(D::IDC_APPROACH_MY, OnApproachMinusY)
END_MESSAGE_MAP()

CSp600Scan::CSp600Scan(CScanDialogHost& host, CWnd* pParent) : CDialog(IDD, pParent), m_host(host) {}

// Only the pitch is exchanged here. OnInitDialog writes the number fields itself and OnOK parses
// them, which allows the unit conversion and a message for each field.
void CSp600Scan::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_PITCH, m_nPitch);
}

void CSp600Scan::ShowApproach() {
    // A profile value outside 0 to 3 is shown as approach 1, so that the text table is not read
    // past its ends.
    const int a = m_nApproach >= 0 && m_nApproach <= 3 ? m_nApproach : 1;
    const CString text = FormatString(AfxLoadString(kIdsApproach).c_str(), AfxLoadString(kApproachText[a]).c_str());
    SetDlgItemText(IDC_APPROACH_TEXT, text.c_str());
}

void CSp600Scan::OnApproach(int approach) {
    m_nApproach = approach;
    ShowApproach();
}

BOOL CSp600Scan::OnInitDialog() {
    CDialog::OnInitDialog();
    CProfile& profile = AfxGetProfile();
    // Factor from the inches of the profile to the display unit. The default step of 0.04 appears
    // as "1.016" with metric display and as "0.040" otherwise.
    const double unit = systemState.generalFlags.TestBits(Bitflags::Metric) ? kMmPerInch : 1.0;
    m_nApproach = profile.GetProfileInt(kSection, "Scan Approach", 1);
    m_nPitch = profile.GetProfileInt(kSection, "Pitch", 0);
    m_dScanSpeed = profile.GetProfileDouble(kSection, "Scan Speed", 1.0) * unit;
    m_dStepValue = profile.GetProfileDouble(kSection, "Scan Step Value", 0.04) * unit;
    m_nStepCount = profile.GetProfileInt(kSection, "Scan Step Count", 1);
    // Shows the pitch button, so it must follow the reading of m_nPitch.
    UpdateData(FALSE);
    ShowApproach();
    // Noted at opening and used at the end of OnOK to decide whether the scan is started there.
    m_bNoCommand = m_host.CurrentCommand() == 0;
    SetDlgItemText(IDC_PROBE_DIA, m_host.StylusDiameterText().c_str());
    SetDlgItemText(IDC_SPEED, FormatString("%.2lf", m_dScanSpeed).c_str());
    SetDlgItemText(IDC_STEP, FormatString("%.3lf", m_dStepValue).c_str());
    SetDlgItemText(IDC_COUNT, FormatString("%d", m_nStepCount).c_str());
    return TRUE;
}

bool CSp600Scan::ReadMillimetres(int id, double& mm) {
    CString text;
    GetDlgItemText(id, text);
    const char* begin = text.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    // An unmoved end pointer means an empty field or text without a leading number. strtod also
    // accepts "inf" and "nan", hence the test for a finite value. Zero passes, and text after the
    // number is ignored.
    if (end == begin || !std::isfinite(v) || v < 0.0) {
        AfxMessageBox(FormatString("\"%s\" is not a length the scan can take.", text.c_str()).c_str(),
                      MB_OK | MB_ICONEXCLAMATION);
        GotoDlgCtrl(GetDlgItem(id));
        return false;
    }
    // The caller's variable is written only on success. An entry of 0.5 with inch display becomes
    // 12.7.
    mm = systemState.generalFlags.TestBits(Bitflags::Metric) ? v : v * kMmPerInch;
    return true;
}

void CSp600Scan::OnOK() {
    CStagera& table = m_host.Table();
    // Another controller takes the codes as its own commands, and the diameter as a rotary move.
    if (table.InterfaceType() != kSp600Interface) {
        AfxMessageBox(kNotSp600, MB_OK | MB_ICONEXCLAMATION);
        EndDialog(IDCANCEL);
        return;
    }
    double diameter = 0.0, speed = 0.0, step = 0.0;
    // The conditions stop at the first bad field, so the operator gets one message and the focus
    // lands on that field.
    if (!ReadMillimetres(IDC_PROBE_DIA, diameter) || !ReadMillimetres(IDC_SPEED, speed) ||
        !ReadMillimetres(IDC_STEP, step))
        return;
    // The codes are whole millimetres, with halves rounded away from zero: 2.5 becomes 3 and 0.4
    // becomes 0.
    const long speedCode = std::lround(speed), stepCode = std::lround(step);
    // SetDelay is given a short, whose largest value is 32767; a speed of 31767 just fits.
    if (kSpeedCode + speedCode > 32767) {
        AfxMessageBox("The scan speed is too high for the controller.", MB_OK | MB_ICONEXCLAMATION);
        GotoDlgCtrl(GetDlgItem(IDC_SPEED));
        return;
    }
    // The rounded value is tested, not the typed one: 99.4 mm gives code 399 and passes, while
    // 99.5 mm rounds to 100 and would give 400, the base of the step count.
    if (stepCode > kMaxStepMm) {
        AfxMessageBox("The +Z step must be below 100 mm.", MB_OK | MB_ICONEXCLAMATION);
        GotoDlgCtrl(GetDlgItem(IDC_STEP));
        return;
    }
    CString countText;
    GetDlgItemText(IDC_COUNT, countText);
    long long count = 0;
    AfxParseWholeInteger(countText, count);
    // A scan has at least one step, so zero or a negative number counts as 1.
    if (count < 1) count = 1;
    // 600 steps would make code 1000, the base of the speed.
    if (count > kMaxCount) {
        AfxMessageBox("The number of steps must be below 600.", MB_OK | MB_ICONEXCLAMATION);
        GotoDlgCtrl(GetDlgItem(IDC_COUNT));
        return;
    }
    // The pitch is the only value this reads. An index outside 0 to 2, such as -1 for no selected
    // button, becomes 0, the button labelled "1".
    UpdateData(TRUE);
    if (m_nPitch < 0 || m_nPitch > 2) m_nPitch = 0;

    CProfile& profile = AfxGetProfile();
    profile.WriteProfileInt(kSection, "Scan Approach", m_nApproach);
    m_host.SetScanApproach(m_nApproach);
    // For this controller the rotary move carries the probe diameter, in millimetres and not
    // rounded. That is why the interface type had to be checked first.
    table.AbsoluteRotaryMove(diameter);
    table.SetDelay(short(kSpeedCode + speedCode));
    // The profile gets the entered value in inches, not the rounded code, so it reads the same
    // whichever unit is displayed next time.
    profile.WriteProfileDouble(kSection, "Scan Speed", speed / kMmPerInch);
    profile.WriteProfileInt(kSection, "Pitch", m_nPitch);
    table.SetDelay(short(kPitchCode + m_nPitch));
    table.SetDelay(short(kStepCode + stepCode));
    profile.WriteProfileDouble(kSection, "Scan Step Value", step / kMmPerInch);
    m_nStepCount = int(count);
    table.SetDelay(short(kCountCode + m_nStepCount));
    profile.WriteProfileInt(kSection, "Scan Step Count", m_nStepCount);
    // Comes last, when the controller has received all the parameters.
    if (m_bNoCommand) m_host.BeginSurfaceScan2D();
    EndDialog(IDOK);
}
