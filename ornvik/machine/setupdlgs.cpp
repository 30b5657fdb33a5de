/*
 * Registers four dialog templates built in code and implements the dialogs that use them. The
 * interface and motor dialogs keep their settings in the profile, while the administration dialog
 * leaves its results in public members for the caller. The motor dialog reaches the machine
 * through a CStagera reference and two callbacks, and a timer polls the table so that the text
 * follows the reported state and not the last button pressed.
 */
#include "setupdlgs.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "ornvik/machine/hosts/stagera.h"
#include "ornvik/machine/motorstatusbar.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CCmmInterfaceDlg, CDialogDefault)
IMPLEMENT_DYNAMIC(CMotorControlsDlg, CDialogDefault)
IMPLEMENT_DYNAMIC(CManualHomeDlg, CDialogDefault)
IMPLEMENT_DYNAMIC(CSysAdminDlg, CDialogDefault)

namespace {
// The position of an entry in kInterfaces is the number saved in the profile, so an entry inserted
// in the middle would change the meaning of stored settings. Numbers 17 and 18 therefore stand at
// the end although they belong to group 1. The group indexes kGroups, kGroupTop and kGroupRows,
// and the row counts from 0 inside the box.
struct InterfaceButton {
    const char* text;
    short group;
    short row;
};
// By number: the button and where it stands in its group box.
constexpr InterfaceButton kInterfaces[CCmmInterfaceDlg::kButtons] = {
    {"ProCounter ISA Bus", 0, 0},
    {"Tech 80 ISA Bus", 0, 1},
    {"ProCounter II USB", 0, 2},
    {"Heidenhain RS-232", 0, 3},
    {"PMAC 1 - RS-232", 1, 0},
    {"PMAC 1 - ISA Bus", 1, 1},
    {"PMAC 2 - ISA Bus", 1, 2},
    {"PMAC 1 - RS-232", 2, 0},
    {"PMAC 1 - ISA Bus", 2, 1},
    {"PMAC 2 - ISA Bus", 2, 2},
    {"PMAC 1 - RS-232", 3, 0},
    {"PMAC 1 - ISA Bus", 3, 1},
    {"PMAC 2 - ISA Bus", 3, 2},
    {"PMAC PC/104 - USB", 3, 3},
    {"UCC1 - Fiber Optic", 4, 0},
    {"UCC0 - USB", 4, 1},
    {"CMM Simulator", 5, 0},
    {"PMAC 1 - RS-232  Updated Version", 1, 3},
    {"PMAC 2 - ISA/PCI  Updated Version", 1, 4},
};
constexpr const char* kGroups[6] = {"Manual CMMs",
                                    "Motorized CMMs - LCD Joystick",
                                    "Motorized CMMs - Game Port 15-Pin Joystick",
                                    "Motorized CMMs - USB Joystick",
                                    "Renishaw UCC - USB Joystick",
                                    "Off Line / Instructional"};
constexpr short kGroupX = 7, kGroupWidth = 170, kRowHeight = 12;
// Each box begins where the one above ends. Box 0 starts at 7 and is 12 + 4 * 12 = 60 high, so box
// 1 starts at 67; a row added to a group moves the tops of the groups after it.
constexpr short kGroupTop[6] = {7, 67, 139, 187, 247, 283};
// Must exceed the highest row used in kInterfaces for the group: group 1 needs five because number
// 18 stands in row 4.
constexpr short kGroupRows[6] = {4, 5, 3, 4, 2, 1};
// Numbers, not rows: the range of kInterfaces entries that are shown but disabled.
constexpr int kUccFirst = 14, kUccLast = 15;

CDialogTemplate InterfaceTemplate() {
    CDialogTemplate tpl{CCmmInterfaceDlg::IDD, "CMM Interface", 250, 316, {}};
    for (int g = 0; g < 6; ++g)
        tpl.items.push_back({DlgItemKind::GroupBox, -1, kGroups[g], kGroupX, kGroupTop[g], kGroupWidth,
                             short(12 + kGroupRows[g] * kRowHeight)});
    // The radio buttons follow each other so that they form one group, numbered by their order.
    for (int n = 0; n < CCmmInterfaceDlg::kButtons; ++n) {
        const InterfaceButton& b = kInterfaces[n];
        // Only number 0 carries WS_GROUP, so the choice is exclusive across all six boxes and not
        // within each box.
        const DWORD style = (n == 0 ? WS_GROUP : 0) | (n >= kUccFirst && n <= kUccLast ? WS_DISABLED : 0);
        // Number 18, in group 1 and row 4, lands at x = 7 + 8 = 15 and y = 67 + 11 + 4 * 12 = 126.
        tpl.items.push_back({DlgItemKind::RadioButton, CCmmInterfaceDlg::IDC_FIRST + n, b.text, short(kGroupX + 8),
                             short(kGroupTop[b.group] + 11 + b.row * kRowHeight), 155, 10, style});
    }
    tpl.items.push_back({DlgItemKind::DefPushButton, IDOK, "OK", 190, 10, 50, 14});
    tpl.items.push_back({DlgItemKind::PushButton, IDCANCEL, "Cancel", 190, 28, 50, 14});
    return tpl;
}
// Runs during static initialization; the tables it reads are constexpr, so they are ready by then.
const CDialogTemplateRegistration kInterfaceTemplate(InterfaceTemplate());

using M = CMotorControlsDlg;
// The note is empty here because OnInitDialog writes the status into it. The Close button carries
// IDCANCEL and so ends in OnCancel, where the auto-close setting is saved.
const CDialogTemplateRegistration kMotorTemplate({M::IDD,
                                                  "Motor Controls",
                                                  190,
                                                  120,
                                                  {
                                                      {DlgItemKind::LText, CDialogDefault::IDC_NOTE, "", 7, 7, 176, 20},
                                                      {DlgItemKind::PushButton, M::IDC_START_HOME, "&Start Home", 7, 32, 56, 14},
                                                      {DlgItemKind::PushButton, M::IDC_MOTORS_ON, "Motors &On", 67, 32, 56, 14},
                                                      {DlgItemKind::PushButton, M::IDC_MOTORS_OFF, "Motors O&ff", 127, 32, 56, 14},
                                                      {DlgItemKind::PushButton, M::IDC_PAUSE, "&Pause/Cont.", 7, 50, 56, 14},
                                                      {DlgItemKind::PushButton, M::IDC_CONFIGURE, "&Configure", 67, 50, 56, 14},
                                                      {DlgItemKind::PushButton, M::IDC_ABORT, "&Abort", 127, 50, 56, 14},
                                                      {DlgItemKind::CheckBox, M::IDC_AUTO_CLOSE, "Auto Close When Homed", 7, 72, 120, 10},
                                                      {DlgItemKind::PushButton, IDCANCEL, "Close", 133, 98, 50, 14},
                                                  }});

const CDialogTemplateRegistration kManualHomeTemplate({CManualHomeDlg::IDD,
                                                       "Manual CMM Home",
                                                       220,
                                                       70,
                                                       {
                                                           {DlgItemKind::LText, CDialogDefault::IDC_WARNING, "", 7, 7, 206, 34},
                                                           {DlgItemKind::DefPushButton, IDOK, "Set Home", 7, 48, 60, 14},
                                                           {DlgItemKind::PushButton, CDialogDefault::IDC_WEBHELP, "WebHelp", 80, 48, 60, 14},
                                                       }});

using S = CSysAdminDlg;
const CDialogTemplateRegistration kSysAdminTemplate({S::IDD,
                                                     "ORN-Plus\xC2\xA9 ~ System Admin Mode Settings",
                                                     200,
                                                     90,
                                                     {
                                                         {DlgItemKind::CheckBox, S::IDC_LOCK_EDIT, "Lock &Edit Tools", 7, 10, 100, 10},
                                                         {DlgItemKind::CheckBox, S::IDC_LOCK_PASSWORDS, "Lock &Passwords", 7, 26, 100, 10},
                                                         {DlgItemKind::CheckBox, S::IDC_SLOW_MODE, "&Slow Mode", 7, 42, 100, 10},
                                                         {DlgItemKind::LText, S::IDC_SPEED, "", 120, 43, 70, 9},
                                                         {DlgItemKind::PushButton, S::IDC_PASSWORD, "&Password", 120, 8, 70, 14},
                                                         {DlgItemKind::DefPushButton, IDOK, "OK", 86, 68, 50, 14},
                                                         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 140, 68, 50, 14},
                                                     }});

// Identifiers for AfxLoadString, as are the second numbers in the two tip tables below.
constexpr UINT kStatusFormat = 799, kOn = 1564, kOff = 1565, kMotorsFirst = 59211, kManualHomeWarning = 2654,
               kNoAuthorization = 1467;
// Each row pairs a control with the string of its tip. The 5246 in the first row is a string
// identifier, although IDC_START_HOME has the same value.
constexpr UINT kMotorTips[4][2] = {
    {M::IDC_START_HOME, 5246}, {M::IDC_MOTORS_ON, 1538}, {M::IDC_MOTORS_OFF, 1539}, {M::IDC_PAUSE, 798}};
constexpr UINT kSysAdminTips[2][2] = {{S::IDC_LOCK_EDIT, 1047}, {S::IDC_LOCK_PASSWORDS, 1048}};
constexpr UINT kStatusMs = 200;
// Passed as the first argument of the switchMotors callback, so they must agree with the reasons
// that the callback knows.
constexpr int kReasonMotorsOff = 2, kReasonMotorsOn = 9, kReasonHome = 10;
constexpr int kMotorsWaitMs = 500;
constexpr short kPortConfigDialog = 0;

// Read while a dialog is being set up, so a change of the flag shows the next time it is opened.
bool ToolTipsOn() { return systemState.machineFlags.TestBits(CMMflags::ToolTips); }

// N is deduced, so a table can grow without a count to maintain. An identifier without a control
// is skipped, and the tips are added even when the flag is off, because Activate decides for the
// whole dialog.
template <size_t N>
void AddTips(CDialogDefault& dlg, CToolTipCtrl& tips, const UINT (&table)[N][2]) {
    for (const auto& [id, text] : table)
        if (CWnd* item = dlg.GetDlgItem(int(id))) tips.AddTool(item, AfxLoadString(text).c_str());
    tips.Activate(ToolTipsOn());
}
}  // namespace

CCmmInterfaceDlg::CCmmInterfaceDlg(CWnd* parent) : CDialogDefault(IDD, parent) {}

BOOL CCmmInterfaceDlg::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    SetHelpTopic(IDD);
    // Without a stored value this gives kNone, 99, which matches none of the buttons 0 to 18 and
    // leaves them all clear.
    m_nInterface = AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Interface", kNone);
    // A stored 14 or 15 is still checked although its button is disabled, and OK writes it back
    // unless another button is chosen.
    for (int n = 0; n < kButtons; ++n) CheckDlgButton(IDC_FIRST + n, n == m_nInterface ? 1 : 0);
    return TRUE;
}

void CCmmInterfaceDlg::OnOK() {
    // OK without a choice therefore stores -1 and not kNone; either value shows no button at the
    // next opening.
    m_nInterface = -1;
    for (int n = 0; n < kButtons; ++n)
        if (IsDlgButtonChecked(IDC_FIRST + n)) m_nInterface = n;
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Interface", m_nInterface);
    CDialogDefault::OnOK();
}

BEGIN_MESSAGE_MAP(CMotorControlsDlg, CDialogDefault)
    ON_BN_CLICKED(IDC_MOTORS_ON, OnMotorsOn)
    ON_BN_CLICKED(IDC_MOTORS_OFF, OnMotorsOff)
    ON_BN_CLICKED(IDC_START_HOME, OnStartHome)
    ON_BN_CLICKED(IDC_CONFIGURE, OnConfigure)
    ON_BN_CLICKED(IDC_ABORT, OnAbort)
    ON_BN_CLICKED(IDC_AUTO_CLOSE, OnAutoClose)
    ON_BN_CLICKED(IDC_PAUSE, OnPauseContinue)
END_MESSAGE_MAP()

CMotorControlsDlg::CMotorControlsDlg(CStagera& table, std::function<int(int, int, int)> switchMotors,
                                     std::function<void()> pauseContinue, CWnd* parent)
    : CDialogDefault(IDD, parent),
      m_table(table),
      m_switchMotors(std::move(switchMotors)),
      m_pauseContinue(std::move(pauseContinue)) {}

BOOL CMotorControlsDlg::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    AddTips(*this, m_toolTip, kMotorTips);
    // OnPauseContinue tests the callback again, since it is public and can be called without the
    // button.
    GetDlgItem(IDC_PAUSE)->EnableWindow(m_pauseContinue != nullptr);
    m_bAutoClose = AfxGetProfile().GetProfileInt("DCC Settings", "Auto Close", 0) != 0;
    CheckDlgButton(IDC_AUTO_CLOSE, m_bAutoClose ? 1 : 0);
    // Both states must be read before ShowStatus, which formats the members and does not ask the
    // table.
    m_bMotorsOn = m_table.IsMotorOn() != FALSE;
    m_bHomed = m_table.IsHomed() != FALSE;
    ShowStatus();
    // Keeps the dialog open when it is shown for a machine that is already homed: auto close also
    // needs a home started from here.
    m_bHomingStarted = false;
    SetTimer(kStatusTimer, kStatusMs);
    return TRUE;
}

// Uses the state as last read from the table, so between two ticks the text can lag behind the
// machine. The format receives the motor word first and the home state second.
CString CMotorControlsDlg::GetStatusText() const {
    return FormatString(AfxLoadString(kStatusFormat).c_str(), AfxLoadString(m_bMotorsOn ? kOn : kOff).c_str(),
                        m_bHomed ? "Homed" : "Not Homed");
}

void CMotorControlsDlg::ShowStatus() { SetNoteText(GetStatusText().c_str()); }

// The callback's answer is not used and m_bMotorsOn is left alone; the next tick reads the state
// from the table.
void CMotorControlsDlg::OnMotorsOn() { m_switchMotors(kReasonMotorsOn, 1, kMotorsWaitMs); }

void CMotorControlsDlg::OnMotorsOff() {
    m_switchMotors(kReasonMotorsOff, 0, 0);
    // Drops a pending auto close, so that a homed status seen later does not close the dialog.
    m_bHomingStarted = false;
}

void CMotorControlsDlg::OnStartHome() {
    // With nothing left to do, the dialog closes whether or not auto close is checked.
    if (m_table.IsHomed()) {
        OnCancel();
        return;
    }
    SetNoteText("Preparing for Home Sequence");
    m_switchMotors(kReasonHome, 1, kMotorsWaitMs);
    // The table decides, not the callback's answer: the home goes on only if the motors are
    // reported on.
    m_bMotorsOn = m_table.IsMotorOn() != FALSE;
    if (!m_bMotorsOn) {
        AfxMessageBox(AfxLoadString(kMotorsFirst).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Set before GoHome so that a tick handled during that call would already count the home as
    // started.
    m_bHomingStarted = true;
    m_table.GoHome();
    // Shown until the next tick, when ShowStatus writes the polled state over it.
    SetNoteText("Performing Home Sequence");
}

void CMotorControlsDlg::OnPauseContinue() {
    if (m_pauseContinue) m_pauseContinue();
}

void CMotorControlsDlg::OnConfigure() { m_table.ConfigPort(kPortConfigDialog); }

void CMotorControlsDlg::OnAbort() { m_table.AbortProgram(); }

// Changes the member alone, which the next tick reads; the profile is written in OnCancel.
void CMotorControlsDlg::OnAutoClose() { m_bAutoClose = IsDlgButtonChecked(IDC_AUTO_CLOSE) != 0; }

void CMotorControlsDlg::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kStatusTimer) {
        CDialogDefault::OnTimer(nIDEvent);
        return;
    }
    // Stopped while the table is asked and started again at the end, so a slow answer cannot let
    // ticks pile up or nest.
    KillTimer(kStatusTimer);
    m_bMotorsOn = m_table.IsMotorOn() != FALSE;
    m_bHomed = m_table.IsHomed() != FALSE;
    ShowStatus();
    // All three are needed. With the box clear, polling goes on after the home, and checking it
    // then closes the dialog at the next tick.
    if (m_bHomingStarted && m_bAutoClose && m_bHomed) {
        // OnCancel has stopped the timer and ended the dialog, so the return must skip the restart
        // below.
        OnCancel();
        return;
    }
    SetTimer(kStatusTimer, kStatusMs);
}

// The Close button, Start Home on a homed machine and auto close all end here, so the timer is
// stopped and the setting saved on each of these ways out.
void CMotorControlsDlg::OnCancel() {
    KillTimer(kStatusTimer);
    m_bAutoClose = IsDlgButtonChecked(IDC_AUTO_CLOSE) != 0;
    AfxGetProfile().WriteProfileInt("DCC Settings", "Auto Close", m_bAutoClose ? 1 : 0);
    EndDialog(IDCANCEL);
}

CManualHomeDlg::CManualHomeDlg(CWnd* parent) : CDialogDefault(IDD, parent) {}

BOOL CManualHomeDlg::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    SetHelpTopic(IDD);
    SetWarningText(kManualHomeWarning);
    return TRUE;
}

BEGIN_MESSAGE_MAP(CSysAdminDlg, CDialogDefault)
    ON_BN_CLICKED(IDC_PASSWORD, OnPassword)
    ON_BN_CLICKED(IDC_SLOW_MODE, OnSlowMode)
END_MESSAGE_MAP()

CSysAdminDlg::CSysAdminDlg(std::function<Unlock()> unlock, std::function<int()> nextSpeed, CWnd* parent)
    : CDialogDefault(IDD, parent), m_unlock(std::move(unlock)), m_nextSpeed(std::move(nextSpeed)) {}

// Shows the lock values and the speed code that the caller put in the public members, so these
// must be set before the dialog runs.
BOOL CSysAdminDlg::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    CheckDlgButton(IDC_LOCK_EDIT, m_bLockEdit ? 1 : 0);
    CheckDlgButton(IDC_LOCK_PASSWORDS, m_bLockPasswords ? 1 : 0);
    GetDlgItem(IDC_SLOW_MODE)->EnableWindow(m_nextSpeed != nullptr);
    ShowSpeed();
    // The locks start disabled at every opening, but their check marks still show the current
    // values.
    EnableLocks(false);
    AddTips(*this, m_toolTip, kSysAdminTips);
    return TRUE;
}

// Without the callback the box is clear and the text empty, whatever the code holds. With it, 100
// leaves the box clear, while 101 and 102 both check it and the text names the speed.
void CSysAdminDlg::ShowSpeed() {
    const bool known = m_nextSpeed != nullptr;
    CheckDlgButton(IDC_SLOW_MODE, known && m_nSpeedCode != 100 ? 1 : 0);
    SetDlgItemText(IDC_SPEED, known ? MotorSpeedName(m_nSpeedCode) : "");
}

// The box is a step and not a plain on/off switch: ShowSpeed sets it from the new code, so going
// from 101 to 102 leaves it checked in spite of the click. The callback acts at once, and Cancel
// does not take the change back.
void CSysAdminDlg::OnSlowMode() {
    if (m_nextSpeed) m_nSpeedCode = m_nextSpeed();
    ShowSpeed();
}

// Keeps m_bUnlocked and the two boxes in step. Only their enabled state changes, so locking again
// keeps marks already altered.
void CSysAdminDlg::EnableLocks(bool enable) {
    m_bUnlocked = enable;
    for (int id : {int(IDC_LOCK_EDIT), int(IDC_LOCK_PASSWORDS)})
        if (CWnd* box = GetDlgItem(id)) box->EnableWindow(enable);
}

void CSysAdminDlg::OnPassword() {
    // The button is a toggle: once unlocked, a press locks again without asking for the password.
    if (m_bUnlocked) {
        EnableLocks(false);
        return;
    }
    switch (m_unlock()) {
        case kGranted:
            EnableLocks(true);
            break;
        case kRefused:
            AfxMessageBox(AfxLoadString(kNoAuthorization).c_str(), MB_OK | MB_ICONEXCLAMATION);
            break;
        // No password was asked for, so there is no refusal to report.
        case kNotAsked:
            break;
    }
}

// Disabled boxes keep the marks set in OnInitDialog, so OK without the password returns the
// caller's values unchanged. The caller has to store them, as nothing is written here.
void CSysAdminDlg::OnOK() {
    m_bLockEdit = IsDlgButtonChecked(IDC_LOCK_EDIT) != 0;
    m_bLockPasswords = IsDlgButtonChecked(IDC_LOCK_PASSWORDS) != 0;
    CDialogDefault::OnOK();
}
