/*
 * Tests the controller and the joystick by exchanging text lines with the one and polling the
 * other. Two timers drive the dialog: one reads the controller's status and values through
 * ReadControllerStatus, the other reads the joystick, sends its axes to the controller and acts on
 * newly pressed buttons. Commands typed, picked by name or repeated from the list all go through
 * OnSend, and everything reaches the library through Send, which needs m_bLinked. OnInitDialog
 * opens both devices before the status timer starts, and OnDestroy stops the timers before it
 * releases the devices.
 */
#include "pc104testdlg.h"
#include <algorithm>
#include <cstdlib>
#include "framework/core/clock.h"
#include "framework/gui/controls.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/soundplayer.h"
#include "ornclean.h"
#include "resource.h"

namespace ornclean {

// The ranges depend on the resource ids: the four reverse boxes must follow one another from
// IDC_REV_X in axis order, while the jog buttons only need to lie between the two limits, as OnJog
// looks each one up.
BEGIN_MESSAGE_MAP(CPc104TestDlg, CDialog)
    ON_BN_CLICKED(IDC_CAPTURE_JOY, OnCaptureJoy)
    ON_BN_CLICKED(IDC_LINK_PMAC, OnLinkPmac)
    ON_BN_CLICKED(IDC_SEND, OnSend)
    ON_BN_CLICKED(IDC_CLEAR, OnClear)
    ON_CBN_SELCHANGE(IDC_NAMED_COMMANDS, OnNamedCommand)
    ON_LBN_DBLCLK(IDC_REPLIES, OnRepliesDoubleClick)
    ON_EN_KILLFOCUS(IDC_COMMAND, OnCommandKillFocus)
    ON_EN_CHANGE(IDC_COMMAND, OnCommandChange)
    ON_BN_CLICKED(IDC_UPDATE, OnUpdate)
    ON_BN_CLICKED(IDC_AUTO_UPDATE, OnAutoUpdate)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_REV_X, IDC_REV_X + 3, OnRev)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_JOG_X_FAR_PLUS, IDC_JOG_Z_MINUS, OnJog)
END_MESSAGE_MAP()

namespace {
struct NamedCommand {
    const char* name;
    int number;
};
constexpr NamedCommand kNamedCommands[] = {
    {"Joystick Mode", 33}, {"DCC Mode", 34},          {"Home", 49},          {"Motors On", 47},  {"Motors Off", 48},
    {"Master Reset", 45},  {"Clear Probe Latch", 72}, {"Release Hold", 81}, {"Reset Code", 55},
};
constexpr int kReleaseHold = 81;
constexpr int kShownLines = 10;
constexpr char kControllerCancel = 24;
constexpr const char* kNumberCharacters = "+-.0123456789";
// Bit 3 of the status word, so a status of 8 means that the motors are on.
constexpr int kMotorsOnBit = 3;

struct JogButton {
    UINT id;
    int axis;
    double step;
};
// Each button adds its step to one axis of the last position read.
constexpr JogButton kJogButtons[] = {
    {IDC_JOG_X_PLUS, 0, 0.1},   {IDC_JOG_X_FAR_PLUS, 0, 1.0},   {IDC_JOG_X_MINUS, 0, -0.1}, {IDC_JOG_X_FAR_MINUS, 0, -1.0},
    {IDC_JOG_Y_PLUS, 1, 0.1},   {IDC_JOG_Y_FAR_PLUS, 1, 1.0},   {IDC_JOG_Y_MINUS, 1, -0.1}, {IDC_JOG_Y_FAR_MINUS, 1, -1.0},
    {IDC_JOG_Z_PLUS, 2, 0.1},   {IDC_JOG_Z_FAR_PLUS, 2, 1.0},   {IDC_JOG_Z_MINUS, 2, -0.1}, {IDC_JOG_Z_FAR_MINUS, 2, -1.0},
};

constexpr UINT kJoystickEdits[] = {IDC_JOY_X, IDC_JOY_Y, IDC_JOY_Z, IDC_JOY_4TH};
constexpr UINT kJoystickLabels[] = {IDC_JOY_X_LABEL, IDC_JOY_Y_LABEL, IDC_JOY_Z_LABEL, IDC_JOY_4TH_LABEL};

// Drops one leading cancel character. With it in front, atof and strtoul would stop at once and
// return 0, which the handshake loop would take for a cleared flag.
CString WithoutCancel(const CString& reply) {
    return !reply.empty() && reply[0] == kControllerCancel ? reply.Mid(1) : reply;
}

CString FirstLine(const CString& reply) {
    const size_t end = reply.find_first_of("\r\n");
    return end == CString::npos ? reply : reply.Left(int(end));
}
}  // namespace

// Takes up to five numbers from the reply, whatever separates them, and sets those not found to 0.
// A number is a run of digits, signs and points: "1.5\r-2\r" yields 1.5, -2, 0, 0, 0. An exponent
// is not part of a run, so "1e5" would be read as the two values 1 and 5.
void ReadControllerValues(const CString& reply, double values[5]) {
    const CString text = WithoutCancel(reply);
    size_t pos = 0;
    for (int i = 0; i < 5; ++i) {
        values[i] = 0;
        const size_t start = pos < text.size() ? text.find_first_of(kNumberCharacters, pos) : CString::npos;
        if (start == CString::npos) {
            pos = text.size();
            continue;
        }
        size_t end = text.find_first_not_of(kNumberCharacters, start);
        if (end == CString::npos) end = text.size();
        values[i] = std::atof(text.Mid(int(start), int(end - start)).c_str());
        pos = end + 1;
    }
}

CPc104TestDlg::CPc104TestDlg() : CDialog(IDD_PC104_TEST) {}

CPc104TestDlg::~CPc104TestDlg() = default;

BOOL CPc104TestDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Both buttons stay hidden and disabled because their handlers are called directly further
    // down.
    for (UINT id : {IDC_CAPTURE_JOY, IDC_LINK_PMAC}) {
        GetDlgItem(int(id))->ShowWindow(SW_HIDE);
        GetDlgItem(int(id))->EnableWindow(FALSE);
    }
    for (int axis = 0; axis < 4; ++axis)
        for (UINT id : {kJoystickEdits[axis], kJoystickLabels[axis], IDC_REV_X + UINT(axis)}) GetDlgItem(int(id))->EnableWindow(FALSE);
    for (UINT id : {IDC_COMMAND, IDC_REPLIES, IDC_SEND, IDC_UPDATE}) GetDlgItem(int(id))->EnableWindow(FALSE);
    // The label ids must be consecutive, one for each status bit in bit order.
    for (int bit = 0; bit < kStatusBits; ++bit) GetDlgItem(int(IDC_STATUS_LABEL) + bit)->EnableWindow(FALSE);
    m_nDevice = 0;
    m_bLinked = m_bStatusRead = m_bMotorState = false;
    m_bEnterHandled = m_bIpHandled = m_bSpeedHandled = m_bMotorHandled = false;
    m_nSpeedState = 0;
    m_nStatus = 0;
    std::fill(std::begin(m_dValues), std::end(m_dValues), 0.0);
    std::fill(std::begin(m_dJoystick), std::end(m_dJoystick), 0.0);
    std::fill(std::begin(m_bReverse), std::end(m_bReverse), FALSE);
    static_cast<CEdit*>(GetDlgItem(IDC_COMMAND))->LimitText(kMaxCommand);

    auto* named = static_cast<CComboBox*>(GetDlgItem(IDC_NAMED_COMMANDS));
    for (const NamedCommand& c : kNamedCommands) named->SetItemData(named->AddString(c.name), DWORD_PTR(c.number));

    // Both devices are tried before the first status timer is set, so the first update already
    // finds the link if there is one.
    OnCaptureJoy();
    OnLinkPmac();
    m_bAutoUpdate = TRUE;
    CheckDlgButton(IDC_AUTO_UPDATE, 1);
    SetTimer(kStatusTimer, kStatusMs, nullptr);
    return TRUE;
}

// The first call opens the controller and starts its timer; once it is open, a further call only
// acquires it again.
void CPc104TestDlg::OnCaptureJoy() {
    if (m_pJoystick) {
        m_pJoystick->Acquire();
        return;
    }
    std::unique_ptr<CGameController> joystick = OpenFirstGameController();
    if (!joystick) {
        AfxMessageBox("No Game Controller Found");
        return;
    }
    // Just the first three axes are looked for, so the controls of the fourth stay disabled.
    for (int axis = 0; axis < 3; ++axis) {
        if (!joystick->HasAxis(CGameController::EAxis(axis))) continue;
        for (UINT id : {kJoystickEdits[axis], kJoystickLabels[axis], IDC_REV_X + UINT(axis)}) GetDlgItem(int(id))->EnableWindow(TRUE);
    }
    if (!joystick->Acquire()) return;
    // Stored only after a successful Acquire, so a null pointer tells PollJoystick that there is
    // nothing to read.
    m_pJoystick = std::move(joystick);
    SetTimer(kJoystickTimer, kJoystickMs, nullptr);
}

void CPc104TestDlg::OnLinkPmac() {
    if (!m_library.IsLoaded()) {
        CString error;
        // A failed load with a named missing function means that the library was found but lacks
        // that entry, which gets its own message.
        if (!m_library.Load(error, m_strLibrary.c_str(), CPmacLibrary::DeviceEntries)) {
            if (m_library.MissingFunction().empty())
                AfxMessageBoxCaption("Error in loading PMAC library.", "PMAC", MB_OK | MB_ICONERROR | MB_TOPMOST);
            else
                AfxMessageBox(FormatString("Error in loading library function: %s", m_library.MissingFunction().c_str()).c_str(),
                              MB_OK | MB_ICONERROR);
            return;
        }
    }
    if (m_bLinked) return;
    m_bLinked = m_library.OpenPmacDevice(m_nDevice) != 0;
    if (!m_bLinked) {
        AfxMessageBox("Could not initialize PMAC Comm.");
        m_library.PmacConfigure(nullptr, m_nDevice);
    }
    m_library.PmacFlush(m_nDevice);
    EnableCommandControls();
    SetDlgItemText(IDC_PMAC_VERSION, FirstLine(Send("ver")).c_str());
    SetDlgItemText(IDC_PMAC_DATE, FirstLine(Send("date")).c_str());
    SetDlgItemText(IDC_PMAC_TYPE, FirstLine(Send("type")).c_str());
}

void CPc104TestDlg::EnableCommandControls() {
    for (UINT id : {IDC_COMMAND, IDC_REPLIES, IDC_SEND, IDC_UPDATE}) GetDlgItem(int(id))->EnableWindow(TRUE);
    for (int bit = 0; bit < kStatusBits; ++bit) GetDlgItem(int(IDC_STATUS_LABEL) + bit)->EnableWindow(TRUE);
}

// Without a link the reply is empty, which callers can treat like a controller that said nothing.
// The buffer is zeroed and one byte longer than the length passed, so the reply stays terminated
// even when it fills that length.
CString CPc104TestDlg::Send(const CString& line) {
    if (!m_bLinked) return CString();
    char reply[kMaxCommand + 1] = {};
    m_library.PmacGetResponseExA(m_nDevice, reply, kMaxCommand, line.Left(kMaxCommand).c_str());
    return CString(reply);
}

void CPc104TestDlg::SendIfLinked(const CString& line) {
    if (m_bLinked) Send(line);
}

void CPc104TestDlg::OnSend() {
    CString text;
    GetDlgItemText(IDC_COMMAND, text);
    if (text.empty()) return;
    text = text.Left(kMaxCommand);
    const CString reply = Send(text);
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_REPLIES));
    list->AddString(text.c_str());
    // Splits the reply at carriage returns and skips empty pieces: "12\r34\r" adds two indented
    // rows, 12 and 34.
    for (size_t start = 0; start <= reply.size();) {
        size_t end = reply.find('\r', start);
        if (end == CString::npos) end = reply.size();
        if (end > start) list->AddString(("   " + reply.Mid(int(start), int(end - start))).c_str());
        start = end + 1;
    }
    list->AddString(" ");
    // Scrolls so that the last ten rows are in view.
    list->SetTopIndex(std::max(0, list->GetCount() - kShownLines));
    // Clearing the field keeps a later OnSend, such as the one from OnCommandKillFocus, from
    // sending the same command twice.
    SetDlgItemText(IDC_COMMAND, "");
    m_strCommand.clear();
    GetDlgItem(IDC_COMMAND)->SetFocus();
}

void CPc104TestDlg::OnClear() {
    static_cast<CListBox*>(GetDlgItem(IDC_REPLIES))->ResetContent();
    SetDlgItemText(IDC_COMMAND, "");
    m_strCommand.clear();
    GetDlgItem(IDC_COMMAND)->SetFocus();
}

void CPc104TestDlg::OnNamedCommand() {
    auto* named = static_cast<CComboBox*>(GetDlgItem(IDC_NAMED_COMMANDS));
    const int sel = named->GetCurSel();
    if (sel == CB_ERR) return;
    const int number = int(named->GetItemData(sel));
    // This entry can be selected but is not sent.
    if (number == kReleaseHold) return;
    // The command passes through the edit field so that OnSend logs it like a typed one: "Home" is
    // sent as "M759=49".
    SetDlgItemText(IDC_COMMAND, FormatString("M759=%d", number).c_str());
    OnSend();
}

void CPc104TestDlg::OnRepliesDoubleClick() {
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_REPLIES));
    const int sel = list->GetCurSel();
    if (sel < 0) return;
    CString line;
    list->GetText(sel, line);
    if (line.empty()) return;
    SetDlgItemText(IDC_COMMAND, line.c_str());
    OnSend();
}

// Leaving the field sends what was typed in it.
void CPc104TestDlg::OnCommandKillFocus() {
    CString text;
    GetDlgItemText(IDC_COMMAND, text);
    if (!text.empty()) OnSend();
}

void CPc104TestDlg::OnCommandChange() { GetDlgItemText(IDC_COMMAND, m_strCommand); }

void CPc104TestDlg::OnUpdate() { UpdateStatus(); }

void CPc104TestDlg::OnAutoUpdate() {
    m_bAutoUpdate = IsDlgButtonChecked(IDC_AUTO_UPDATE) ? TRUE : FALSE;
    if (m_bAutoUpdate) SetTimer(kStatusTimer, kStatusMs, nullptr);
    else KillTimer(kStatusTimer);
}

void CPc104TestDlg::OnRev(UINT nID) {
    const int axis = int(nID - IDC_REV_X);
    if (axis >= 0 && axis < 4) m_bReverse[axis] = IsDlgButtonChecked(int(nID)) ? TRUE : FALSE;
}

// Asks for new values with M752=64, waits until M752 reads zero, then fetches the status word and
// the five values. The limit is tested after each non-zero reading, so the flag is read at least
// once even with a limit of 0. On false, status and values are left as they were.
bool ReadControllerStatus(const std::function<CString(const CString& line)>& send, DWORD& status, double values[5],
                          int settleMs, int handshakeLimitMs) {
    send("M752=64");
    CClock::SleepMs(settleMs);
    // The controller normally clears the handshake at once; one that does not is reported, not waited for.
    const std::int64_t limit = CClock::NowMs() + handshakeLimitMs;
    while (std::atof(WithoutCancel(send("M752")).c_str()) != 0)
        if (CClock::NowMs() >= limit) return false;
    status = DWORD(std::strtoul(WithoutCancel(send("M741")).c_str(), nullptr, 10));
    ReadControllerValues(send("q65 q66 q67 q68 q69"), values);
    return true;
}

void CPc104TestDlg::UpdateStatus() {
    if (!m_bLinked) return;
    if (!ReadControllerStatus([this](const CString& line) { return Send(line); }, m_nStatus, m_dValues, kSettleMs,
                              kHandshakeLimitMs)) {
        // The last values stay on show, and with automatic updates on the next timer event tries
        // again.
        SetDlgItemText(IDC_PC104_MESSAGE, "Controller not answering");
        return;
    }
    m_bStatusRead = true;
    SetDlgItemText(IDC_PC104_MESSAGE, "");
    ShowStatus();
}

void CPc104TestDlg::ShowStatus() {
    for (int axis = 0; axis < 3; ++axis)
        SetDlgItemText(int(IDC_DRO_X) + axis, FormatString("%.5lf", m_dValues[axis]).c_str());
    // Bit n is written to the n-th control from IDC_STATUS_BIT, as "1" when set and a blank when
    // clear.
    for (int bit = 0; bit < kStatusBits; ++bit)
        SetDlgItemText(int(IDC_STATUS_BIT) + bit, (m_nStatus >> bit) & 1u ? "1" : " ");
}

void CPc104TestDlg::OnJog(UINT nID) {
    // The target is computed from the last values read, so jogging is only allowed while these are
    // being refreshed.
    if (!m_bAutoUpdate) return;
    const JogButton* button = nullptr;
    for (const JogButton& b : kJogButtons)
        if (b.id == nID) button = &b;
    if (!button) return;
    double target[3] = {m_dValues[0], m_dValues[1], m_dValues[2]};
    // From X at 2.5 the far-minus button gives a target of 1.5; the other two axes keep their
    // position.
    target[button->axis] += button->step;
    // By the named commands, 34 is DCC Mode and 33 Joystick Mode: the move is sent between the
    // two, after a pause that follows the first switch.
    SendIfLinked("M759=34");
    CClock::SleepMs(600);
    if (!m_bLinked) return;
    Send(FormatString("M759=19.0Q1=%lfQ2=%lfQ3=%lfQ5=%lf", target[0], target[1], target[2], m_dValues[3]));
    Send("M759=33");
}

void CPc104TestDlg::PollJoystick() {
    CGameControllerState state;
    if (!m_pJoystick || !m_pJoystick->Poll(state)) return;
    // Integer division scales the axes, and X changes its sign as well: a reading of 300 becomes
    // -100 on X and 100 on Y. A ticked reverse box then negates the result.
    const long axes[4] = {state.x / -3, state.y / 3, state.z / 3, state.rz / 3};
    for (int axis = 0; axis < 4; ++axis) m_dJoystick[axis] = m_bReverse[axis] ? -double(axes[axis]) : double(axes[axis]);
    SendIfLinked(FormatString("P910=%lfP911=%lfP912=%lfP913=%lf", m_dJoystick[0], m_dJoystick[1], m_dJoystick[2],
                              m_dJoystick[3]));
    // One flag per button makes a held button act once: it is set at the first poll that finds the
    // button down and cleared at release. The third button has no flag and is only displayed.
    bool* handled[5] = {&m_bEnterHandled, &m_bIpHandled, nullptr, &m_bSpeedHandled, &m_bMotorHandled};
    for (int button = 1; button <= 5; ++button) {
        const bool held = state.Held(button);
        SetDlgItemText(int(IDC_BUTTON_ENTER) + button - 1, held ? "X" : "");
        bool* done = handled[button - 1];
        if (!done) continue;
        if (!held) *done = false;
        else if (!*done) {
            *done = true;
            ButtonPressed(button);
        }
    }
    ShowJoystick();
}

void CPc104TestDlg::ButtonPressed(int button) {
    switch (button) {
    case 1:
        if (AfxMessageBox("Send the HOME command to the PC104?", MB_OKCANCEL) == IDOK) SendIfLinked("M759=49");
        // The message box may have taken the focus, so the joystick is acquired again.
        if (m_pJoystick) m_pJoystick->Acquire();
        break;
    case 2:
        if (COrnCleanApp* app = GetCleanApp(); app && app->m_pSoundPlayer) app->m_pSoundPlayer->PlayAlias("IPPoint");
        break;
    case 4:
        // Cycles through three states: the first press sends M28=2, the second M28=4, the third
        // M28=0.
        m_nSpeedState = (m_nSpeedState + 1) % 3;
        SendIfLinked(m_nSpeedState == 1 ? "M28=2" : m_nSpeedState == 2 ? "M28=4" : "M28=0");
        break;
    case 5:
        // While updates run the motors' state is the controller's, so the first press after they were
        // switched on elsewhere stops them.
        if (m_bLinked && m_bAutoUpdate && m_bStatusRead) m_bMotorState = (m_nStatus >> kMotorsOnBit) & 1u;
        SendIfLinked(m_bMotorState ? "M759=48" : "M759=47");
        m_bMotorState = !m_bMotorState;
        break;
    default: break;
    }
}

void CPc104TestDlg::ShowJoystick() {
    for (int axis = 0; axis < 4; ++axis) SetDlgItemText(int(kJoystickEdits[axis]), FormatString("%g", m_dJoystick[axis]).c_str());
    for (int axis = 0; axis < 4; ++axis) CheckDlgButton(int(IDC_REV_X) + axis, m_bReverse[axis] ? 1 : 0);
}

void CPc104TestDlg::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kStatusTimer) {
        // A status read can sleep and wait for the handshake, so the timer is stopped meanwhile
        // and set again afterwards. This keeps reads from overlapping.
        KillTimer(kStatusTimer);
        UpdateStatus();
        if (m_bAutoUpdate && IsWindow()) SetTimer(kStatusTimer, kStatusMs, nullptr);
        return;
    }
    if (nIDEvent == kJoystickTimer) {
        KillTimer(kJoystickTimer);
        PollJoystick();
        // The window may be gone by now, since a button's message box can be open during the poll.
        if (IsWindow()) SetTimer(kJoystickTimer, kJoystickMs, nullptr);
        return;
    }
    CDialog::OnTimer(nIDEvent);
}

void CPc104TestDlg::OnPaint() {
    CDialog::OnPaint();
    if (m_pJoystick) m_pJoystick->Acquire();
    ShowJoystick();
}

// The order matters: timers first, so that no poll reaches a released device, and the library
// last, because ClosePmacDevice still needs it.
void CPc104TestDlg::OnDestroy() {
    KillTimer(kStatusTimer);
    KillTimer(kJoystickTimer);
    if (m_pJoystick) m_pJoystick->Unacquire();
    m_pJoystick.reset();
    if (m_bLinked && m_library.ClosePmacDevice(m_nDevice)) m_bLinked = false;
    m_library.Unload();
    CDialog::OnDestroy();
}

}  // namespace ornclean
