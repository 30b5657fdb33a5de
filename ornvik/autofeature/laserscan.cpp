/*
 * Runs the laser scan setup dialog, from the two end points to the start of the passes. The points
 * and the exposure live in the host; the dialog keeps only flags telling that a point was taken,
 * along with the field contents. Handlers that change a flag call UpdateEnabling, which brings the
 * controls into line. Start Scan then reads the fields, stores the speed, hands the passes to the
 * host and closes the dialog.
 */
#include "ornvik/autofeature/laserscan.h"
#include <algorithm>
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/autofeature/laserlibrary.h"
#include "ornvik/autofeature/scandialog.h"
#include "ornvik/autofeature/scandialoghost.h"

IMPLEMENT_DYNAMIC(CLaserScan, CDialogDefault)

namespace {
constexpr const char* kSection = "DCC Settings";
constexpr const char* kSpeedKey = "RPS Scan Speed";
constexpr int kReasonJoystick = 3;

using D = CLaserScan;
const CDialogTemplateRegistration kTemplate(
    {D::IDD,
     "Ornvik - Laser Scan Setup",
     250,
     170,
     {
         {DlgItemKind::PushButton, D::IDC_START_POINT, "Start Point", 7, 7, 70, 14},
         {DlgItemKind::LText, D::IDC_START_STATE, "Not Set", 84, 10, 60, 10},
         {DlgItemKind::PushButton, D::IDC_STOP_POINT, "Stop Point", 7, 25, 70, 14},
         {DlgItemKind::LText, D::IDC_STOP_STATE, "Not Set", 84, 28, 60, 10},
         {DlgItemKind::PushButton, D::IDC_CENTER_FOCUS, "Center Focus", 160, 7, 80, 14},
         {DlgItemKind::PushButton, D::IDC_AUTO_EXPOSURE, "Auto Exposure", 160, 25, 80, 14},
         {DlgItemKind::CheckBox, D::IDC_CONSTANT_MOTION, "Constant Motion", 7, 48, 100, 10},
         {DlgItemKind::LText, -1, "Distance :", 7, 64, 50, 10},
         {DlgItemKind::Edit, D::IDC_DISTANCE, "", 60, 62, 60, 12},
         {DlgItemKind::LText, -1, "Speed :", 7, 80, 50, 10},
         {DlgItemKind::Edit, D::IDC_SPEED, "", 60, 78, 60, 12},
         {DlgItemKind::LText, -1, "Passes :", 7, 96, 50, 10},
         {DlgItemKind::Edit, D::IDC_PASSES, "", 60, 94, 60, 12},
         {DlgItemKind::CheckBox, D::IDC_SHOW_GRAPHICS, "Show Graphics at End", 130, 48, 110, 10},
         {DlgItemKind::PushButton, D::IDC_START_SCAN, "Start Scan", 60, 146, 60, 14},
         {DlgItemKind::DefPushButton, IDOK, "OK", 130, 146, 60, 14},
     }});

}  // namespace

BEGIN_MESSAGE_MAP(CLaserScan, CDialogDefault)
ON_BN_CLICKED(D::IDC_START_POINT, OnStartPoint)
ON_BN_CLICKED(D::IDC_STOP_POINT, OnStopPoint)
ON_BN_CLICKED(D::IDC_START_SCAN, OnStartScan)
ON_BN_CLICKED(D::IDC_CENTER_FOCUS, OnCenterFocus)
ON_BN_CLICKED(D::IDC_AUTO_EXPOSURE, OnAutoExposure)
ON_BN_CLICKED(D::IDC_CONSTANT_MOTION, OnConstantMotion)
ON_COMMAND(D::ID_JOYSTICK_MODE, OnJoystickMode)
ON_COMMAND(D::ID_TARGET_HOMING, OnTargetHoming)
END_MESSAGE_MAP()

CLaserScan::CLaserScan(CScanDialogHost& host, CWnd* pParent) : CDialogDefault(IDD, pParent), m_host(host) {}

void CLaserScan::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_CONSTANT_MOTION, m_bConstantMotion);
    DDX_Text(pDX, IDC_DISTANCE, m_strDistance);
    DDX_Text(pDX, IDC_SPEED, m_strSpeed);
    DDX_Check(pDX, IDC_SHOW_GRAPHICS, m_bShowGraphicsAtEnd);
    DDX_Text(pDX, IDC_PASSES, m_strPasses);
}

// The limits are not plain clamps: 0.0005 rises to 0.01, ten times the lower limit, and 5 falls
// back to 0.05 rather than 1.0. Text that is no number arrives from atof as 0 and so becomes 0.01.
double CLaserScan::LimitSpeed(double speed) {
    if (speed < 0.001) speed = 0.01;
    if (speed > 1.0) speed = kDefaultSpeed;
    return speed;
}

BOOL CLaserScan::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    // The menu is a member because the window goes on using it after this function returns.
    if (CScanDialog::LoadScanMenu(m_menu)) SetMenu(&m_menu);
    // Both points must be taken anew each time the dialog opens, even if the host still holds
    // earlier ones.
    m_bStartSet = m_bStopSet = 0;
    m_strSpeed = FormatString("%.3lf", AfxGetProfile().GetProfileDouble(kSection, kSpeedKey, kDefaultSpeed));
    m_strPasses = FormatString("%d", m_nPasses);
    // The strings must be filled before this call, which copies them to the controls.
    UpdateData(FALSE);
    UpdateEnabling();
    return TRUE;
}

void CLaserScan::UpdateEnabling() {
    SetDlgItemText(IDC_START_STATE, m_bStartSet ? "Set" : "Not Set");
    SetDlgItemText(IDC_STOP_STATE, m_bStopSet ? "Set" : "Not Set");
    // This is the one guard on the end points; OnStartScan does not test the flags again.
    if (CWnd* start = GetDlgItem(IDC_START_SCAN)) start->EnableWindow(m_bStartSet && m_bStopSet);
    if (CWnd* distance = GetDlgItem(IDC_DISTANCE)) distance->ShowWindow(m_bConstantMotion ? SW_HIDE : SW_SHOW);
}

void CLaserScan::OnStartPoint() {
    // The host writes the position straight into its own start point, so pressing the button again
    // replaces it.
    m_host.GetMachinePosition(m_host.PassStart());
    m_bStartSet = 1;
    UpdateEnabling();
}

void CLaserScan::OnStopPoint() {
    m_host.GetMachinePosition(m_host.PassStop());
    m_bStopSet = 1;
    UpdateEnabling();
}

void CLaserScan::OnConstantMotion() {
    // UpdateEnabling looks at the member and not at the check box, so the new state has to be
    // fetched first.
    UpdateData(TRUE);
    UpdateEnabling();
}

void CLaserScan::OnCenterFocus() { m_host.LaserCenterRange(); }

// The sweep has already sent the chosen exposure to the sensors; the assignment keeps the host's
// value equal to it.
void CLaserScan::OnAutoExposure() { m_host.LaserExposure() = ::AutoExposure(m_host.Laser(), m_host.LaserSensor()); }

void CLaserScan::OnJoystickMode() { m_host.ActivateModeJoy(kReasonJoystick); }

void CLaserScan::OnTargetHoming() { m_host.ToggleTargetHoming(); }

void CLaserScan::OnStartScan() {
    UpdateData(TRUE);
    // Empty or non-numeric text gives 0 from atoi and a negative count stays negative; both become
    // one pass.
    m_nPasses = std::max(1, std::atoi(m_strPasses.c_str()));
    const double speed = LimitSpeed(std::atof(m_strSpeed.c_str()));
    // The limited speed is stored, not the typed one, so a typed 5 shows as 0.050 when the dialog
    // next opens.
    AfxGetProfile().WriteProfileDouble(kSection, kSpeedKey, speed);
    m_host.SetShowGraphicsAtEnd(m_bShowGraphicsAtEnd != 0);
    // Without constant motion no passes are run from here, yet the settings above are still stored
    // and the dialog closes all the same.
    if (m_bConstantMotion) m_host.RunLaserPasses(m_nPasses, speed);
    OnOK();
}
