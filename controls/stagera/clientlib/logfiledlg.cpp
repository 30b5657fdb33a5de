/*
 * Shows the log choices as check boxes and copies them to and from public members, for the caller
 * to set before the dialog opens and read after it closes. It neither opens nor writes a log
 * itself.
 */
#include "logfiledlg.h"
#include "framework/gui/dlgtemplate.h"

IMPLEMENT_DYNAMIC(CLogFileDlg, CDialog)

namespace {
using D = CLogFileDlg;
// The box of each switch, in ECommLogSwitch order.
const int kSwitchIds[kCommLogSwitches] = {D::IDC_LOG_LATCHED,     D::IDC_LOG_DOWNLOAD,    D::IDC_LOG_CONFIGPORT,
                                          D::IDC_LOG_DCC_ERRORS,  D::IDC_LOG_FIRED_POINTS, D::IDC_LOG_APPENDED,
                                          D::IDC_LOG_STATUS,      D::IDC_LOG_JOYSTICK};

// The category boxes stand in switch order from top to bottom, but their ids do not run in that
// order, which is why kSwitchIds has to map one to the other.
const CDialogTemplateRegistration kTemplate(
    {D::IDD,
     "Stagera Log File Selection",
     220,
     186,
     {
         {DlgItemKind::GroupBox, -1, "Output the Following to StgraComms.log", 7, 7, 206, 124},
         {DlgItemKind::CheckBox, D::IDC_LOG_LATCHED, "Latched MP's", 14, 20, 190, 10},
         {DlgItemKind::CheckBox, D::IDC_LOG_DOWNLOAD, "Download to Pmac", 14, 33, 190, 10},
         {DlgItemKind::CheckBox, D::IDC_LOG_CONFIGPORT, "Single Step, Brake commands", 14, 46, 190, 10},
         {DlgItemKind::CheckBox, D::IDC_LOG_DCC_ERRORS, "DCC Errors, Checksum and Length Errors", 14, 59, 190, 10},
         {DlgItemKind::CheckBox, D::IDC_LOG_FIRED_POINTS, "MP's and IP's fired to Ornvik", 14, 72, 190, 10},
         {DlgItemKind::CheckBox, D::IDC_LOG_APPENDED, "Commands added to the queue", 14, 85, 190, 10},
         {DlgItemKind::CheckBox, D::IDC_LOG_STATUS, "Pmac Status", 14, 98, 190, 10},
         {DlgItemKind::CheckBox, D::IDC_LOG_JOYSTICK, "Joystick Polling", 14, 111, 190, 10},
         {DlgItemKind::CheckBox, D::IDC_BEGIN_AT_STARTUP, "Start Logging when Ornvik is restarted", 7, 138, 206, 10},
         {DlgItemKind::CheckBox, D::IDC_OVERWRITE, "Over-write existing Log File", 7, 151, 206, 10},
         {DlgItemKind::DefPushButton, IDOK, "OK", 54, 166, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 116, 166, 50, 14},
     }});
}  // namespace

CLogFileDlg::CLogFileDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CLogFileDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // Element s of m_switch belongs to the box kSwitchIds[s]; s = 1, for example, is the download
    // box with id 232. A switch added to the count needs its box at the same place in the table,
    // since a missing last entry would compile and become id 0.
    for (int s = 0; s < kCommLogSwitches; ++s) DDX_Check(pDX, kSwitchIds[s], m_switch[s]);
    DDX_Check(pDX, IDC_BEGIN_AT_STARTUP, m_beginAtStartup);
    DDX_Check(pDX, IDC_OVERWRITE, m_overwrite);
}
