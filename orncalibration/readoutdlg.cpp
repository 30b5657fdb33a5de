/*
 * Displays the position, laser value and motor state held by the main frame; apart from the
 * formatted texts it keeps no state of its own. Refresh pulls the values from the frame and has to
 * be called again for them to change. The buttons pass their commands on to the frame or its
 * table. The window's placement is read in OnCreate and written in DestroyWindow under the same
 * profile key.
 */
#include "readoutdlg.h"
#include "framework/gui/placement.h"
#include "mainfrm.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(CReadoutDlg, CDialog)

namespace {
constexpr const char* kSettings = "SETTINGS";
constexpr const char* kPlacementKey = "DroPos";
// Used both to read the speed in Refresh and to send the command in OnSpeed, so the two stay on
// the same setting.
constexpr short kSpeedCode = 50;
}  // namespace

BEGIN_MESSAGE_MAP(CReadoutDlg, CDialog)
    ON_BN_CLICKED(IDC_RO_SPEED, OnSpeed)
    ON_BN_CLICKED(IDC_RO_MOTORS, OnMotors)
    ON_BN_CLICKED(IDC_RO_COMPENSATION, OnCompensation)
END_MESSAGE_MAP()

CReadoutDlg::CReadoutDlg(CWnd* pParent) : CDialog(IDD_READOUT, pParent) {}

const char* CReadoutDlg::SpeedText(double softLimit) {
    // The cast drops the fraction, so 101.9 still reads "Slow".
    switch (int(softLimit)) {
    case 100: return "Normal";
    case 101: return "Slow";
    case 102: return "X-Slow";
    default: return "Speed";
    }
}

int CReadoutDlg::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CDialog::OnCreate(lpCreateStruct) == -1) return -1;
    WINDOWPLACEMENT wp{};
    if (AfxReadWindowPlacement(kSettings, kPlacementKey, wp)) SetWindowPlacement(&wp);
    return 0;
}

BOOL CReadoutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CMainFrame* frame = GetMainFrame();
    // The three controls have no meaning without motors. Refresh makes the same test and leaves
    // them alone.
    if (frame && !IsMotorisedInterface(frame->m_Stagera.InterfaceType()))
        for (UINT id : {IDC_RO_MOTORS, IDC_RO_MODE, IDC_RO_SPEED})
            if (CWnd* item = GetDlgItem(int(id))) item->ShowWindow(SW_HIDE);
    UpdateCaption();
    return TRUE;
}

BOOL CReadoutDlg::DestroyWindow() {
    WINDOWPLACEMENT wp{};
    // Must come before the base call, after which there is no window left to ask.
    if (GetWindowPlacement(&wp)) {
        wp.flags = wp.showCmd == SW_SHOWMAXIMIZED ? 2 : 0;
        AfxWriteWindowPlacement(wp, kSettings, kPlacementKey);
    }
    return CDialog::DestroyWindow();
}

// The base class is not called, so Escape leaves the read-out open and hands the keyboard back to
// the frame.
void CReadoutDlg::OnCancel() {
    if (CMainFrame* frame = GetMainFrame()) frame->SetFocus();
}

void CReadoutDlg::UpdateCaption() {
    CMainFrame* frame = GetMainFrame();
    SetWindowText(OcLoadString(frame && frame->m_bCompensation ? IDS_COMP_ON : IDS_COMP_OFF).c_str());
}

void CReadoutDlg::Refresh() {
    CMainFrame* frame = GetMainFrame();
    if (!frame) return;
    const double* pos = frame->m_bCompensation ? frame->m_dCompPos : frame->m_dRawPos;
    CString* texts[3] = {&m_strX, &m_strY, &m_strZ};
    // The frame's setting gives the number of decimals: with 3, a position of 12.34567 shows as
    // 12.346.
    for (int a = 0; a < 3; ++a) texts[a]->Format("%.*lf", frame->m_nDroDecimals, pos[a]);
    m_strLaser = CMainFrame::FormatValue(frame->LaserValue(FALSE));
    SetDlgItemText(IDC_RO_X, m_strX.c_str());
    SetDlgItemText(IDC_RO_Y, m_strY.c_str());
    SetDlgItemText(IDC_RO_Z, m_strZ.c_str());
    SetDlgItemText(IDC_RO_LASER, m_strLaser.c_str());
    UpdateCaption();
    CStagera& table = frame->m_Stagera;
    if (!IsMotorisedInterface(table.InterfaceType())) return;
    SetDlgItemText(IDC_RO_SPEED, SpeedText(table.GetSoftLimits(kSpeedCode)));
    // The DCC or joystick mode is asked for only with the motors on; with them off the machine
    // counts as manual.
    if (table.IsMotorOn()) {
        SetDlgItemText(IDC_RO_MOTORS, "On");
        SetDlgItemText(IDC_RO_MODE, table.IsDCC() != 0 ? "DCC" : "JOY");
    } else {
        SetDlgItemText(IDC_RO_MOTORS, "Off");
        SetDlgItemText(IDC_RO_MODE, "MAN");
    }
}

void CReadoutDlg::OnSpeed() {
    if (CMainFrame* frame = GetMainFrame()) frame->m_Stagera.ConfigPort(kSpeedCode);
}

void CReadoutDlg::OnMotors() {
    if (CMainFrame* frame = GetMainFrame()) frame->OnToggleMotors();
}

void CReadoutDlg::OnCompensation() {
    CMainFrame* frame = GetMainFrame();
    if (!frame) return;
    if (frame->m_bCompensation) frame->SetCompensationOff();
    else frame->SetCompensationOn();
}
