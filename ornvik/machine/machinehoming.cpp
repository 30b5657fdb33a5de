// The machine part's motors and homing: the motor switch, the home commands, the home of a new inspection
// and the check before a DCC move.
#include "machinepart.h"
#include "framework/core/clock.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/machine/comp/linearcomp.h"
#include "ornvik/machine/hosts/stagera.h"
#include "ornvik/machine/motorstatusbar.h"
#include "ornvik/machine/settingsformachine.h"
#include "ornvik/model/digitalioflags.h"

namespace {
constexpr int kMotorWaitMs = 250;
// The checks at n = 0 to 3 pass without a question. The fifth one, at n = 4 and after four sleeps
// of 250 ms, is the first that asks, so the motors get about one second to come on quietly.
constexpr int kMotorChecksBeforeAsking = 4;

constexpr int kReasonMotorsOff = 1, kReasonMotorsOn = 5;
constexpr UINT kHomeQuestion = 1552;
constexpr UINT kMotorsOnText = 4100101, kMotorsOffText = 4100102, kHomingText = 4100103;

constexpr UINT kFeatureBar = 310;
constexpr int kReasonDigitalHome = 4;
constexpr int kMotorsWaitMs = 500;
constexpr int kHomeRecheckMs = 100, kDigitalHomeDelayMs = 1000, kHomePollMs = 250;
// How long a new inspection waits for the home sequence the digital inputs started.
constexpr int kDigitalHomeLimitMs = 300000;
constexpr int kLinearTableMode = 1;
constexpr int kHomeRequestChannel = 24;
}  // namespace

// Answers 1 when the motors are in the requested state and 0 when the operator cancels the wait.
// wait is handed to the status text flash alone; the polling below keeps its own pace, so a larger
// value doesn't give the motors more time.
int CMachinePart::SwitchMotors(int reason, int on, int wait) {
    if (!on) {
        m_Stagera.MotorsOff();
        m_host.RefreshMotorBar();
        m_host.InterceptLine(FormatString("Toggle Motors Off, (%d)", reason));
        return 1;
    }
    if (m_Stagera.IsMotorOn()) return 1;
    m_host.FlashStatusText("Turning Motors On...", UINT(wait));
    m_Stagera.MotorsOn();
    m_host.InterceptLine(FormatString("Toggle Motors On, (%d)", reason));
    for (int n = 0;; ++n) {
        if (m_Stagera.IsMotorOn()) {
            m_host.RefreshMotorBar();
            return 1;
        }
        // From here on each failed check asks again. OK goes back to polling and doesn't send a
        // second MotorsOn; Cancel is the one way out while the motors stay off.
        if (n >= kMotorChecksBeforeAsking &&
            AfxMessageBox("Press < OK > to start the motors.", MB_OKCANCEL | MB_ICONEXCLAMATION) == IDCANCEL)
            return 0;
        m_host.ShowPrompt(FormatString("%d", n));
        CClock::SleepMs(kMotorWaitMs);
    }
}

void CMachinePart::OnToggleMotors() {
    if (m_Stagera.IsMotorOn()) {
        SwitchMotors(kReasonMotorsOff, 0, 0);
        m_host.SetStatusText(AfxLoadString(kMotorsOffText));
        return;
    }
    // Set first: the switch's "Turning Motors On..." flash returns to the text it found.
    m_host.SetStatusText(AfxLoadString(kMotorsOnText));
    if (!SwitchMotors(kReasonMotorsOn, 1, kMotorsOnDisplayMs)) m_host.SetStatusText(AfxLoadString(kMotorsOffText));
}

void CMachinePart::OnHomeMachine() {
    if (!m_Stagera.IsMotorOn()) {
        AfxMessageBox("You must turn the motors on before Homing the machine.", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (AfxMessageBox(AfxLoadString(kHomeQuestion).c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) return;
    m_Stagera.GoHome();
    m_host.SetStatusText(AfxLoadString(kHomingText));
    m_bHomingShown = true;
}

void CMachinePart::OnHomeSystem() {
    std::function<void()> pause;
    // The command-queue builds hold the move as well; only the speed switch is the client library's alone.
    const short type = m_Stagera.InterfaceType();
    if (HasSpeedButton(type) || type == kInterfaceCommandQueue) pause = [this] { PauseContinueMotion(); };
    CMotorControlsDlg dlg(m_Stagera, [this](int reason, int on, int wait) { return SwitchMotors(reason, on, wait); },
                          std::move(pause), m_host.Frame());
    dlg.DoModal();
    m_host.ReloadToolBar(kFeatureBar);
}

// Under DCC this homes through the controller, either at once on the digital request or through
// the motor controls dialog. Without DCC it takes the current position as the home offset of the
// linear table, once.
void CMachinePart::HomeMachine() {
    if (m_settings->IsDccOn()) {
        if (IsMachineHomed()) return;
        // A second look after 100 ms, so that a home status that arrives a little late doesn't
        // start another home.
        CClock::SleepMs(kHomeRecheckMs);
        if (IsMachineHomed()) return;
        if (DigitalFunctionsActive() && m_state.digitalIO.GetChannel(kHomeRequestChannel)) {
            SwitchMotors(kReasonDigitalHome, 1, kMotorsWaitMs);
            CClock::SleepMs(kDigitalHomeDelayMs);
            m_Stagera.GoHome();
            // Blocks the caller for up to 300000 / 250 = 1200 polls, about five minutes, and
            // returns to it whether the home completed or the limit ran out.
            for (int waited = 0; !m_Stagera.IsHomed() && waited < kDigitalHomeLimitMs; waited += kHomePollMs)
                CClock::SleepMs(kHomePollMs);
            return;
        }
        OnHomeSystem();
        return;
    }
    if (m_settings->CompMode() != kLinearTableMode || linearComp.IsHomeOffsetTaken()) return;
    CManualHomeDlg dlg(m_host.Frame());
    if (dlg.DoModal() != IDOK) return;
    // Marked after OK, so a cancelled dialog leaves the offset untaken and the next call asks
    // again.
    linearComp.SetHomeOffsetTaken(true);
    linearComp.SetHomeOffset(m_dMachinePosition);
}

bool CMachinePart::CheckDccReady() {
    constexpr UINT kDccSystemError = 1553, kHomeFirst = 1552;
    constexpr int kReasonHomeMotors = 2, kMotorsWaitMs = 500;
    if (!m_settings->IsDccOn()) return true;
    if (!m_Stagera.IsWindow()) {
        AfxMessageBox(AfxLoadString(kDccSystemError).c_str(), MB_OK | MB_ICONEXCLAMATION, kDccSystemError);
        return false;
    }
    // A non-zero profile value skips the home question, but not the window check above.
    if (AfxGetProfile().GetProfileInt("Showcode", "DCCCheckBypass", 0)) return true;
    // OK alone doesn't end the loop: the home state is read again after GoHome, and the question
    // returns until the machine counts as homed or the operator cancels.
    while (!IsMachineHomed()) {
        if (AfxMessageBox(AfxLoadString(kHomeFirst).c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION, kHomeFirst) != IDOK)
            return false;
        SwitchMotors(kReasonHomeMotors, 1, kMotorsWaitMs);
        m_Stagera.GoHome();
    }
    return true;
}
