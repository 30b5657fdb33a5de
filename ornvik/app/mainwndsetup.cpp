// The main window's machine set-up: the motor and homing dialog, the homing of a new inspection with the
// manual home, the system-administration lock and the laser calibration set-up window.
#include <memory>
#include "framework/core/clock.h"
#include "framework/core/profile.h"
#include "ornvik/machine/comp/linearcomp.h"
#include "ornvik/machine/optodynesetupdlg.h"
#include "ornvik/machine/setupdlgs.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "mainwnd.h"
#include "ornvik.h"
#include "passworddlg.h"

namespace {
constexpr UINT kFeatureBar = 310;
constexpr int kReasonDigitalHome = 4;
constexpr int kMotorsWaitMs = 500;
constexpr int kHomeRecheckMs = 100, kDigitalHomeDelayMs = 1000, kHomePollMs = 250;
// How long a new inspection waits for the home sequence the digital inputs started.
constexpr int kDigitalHomeLimitMs = 300000;
// The same mode value for which CMainWndSettings loads the linear error tables.
constexpr int kLinearTableMode = 1;
constexpr int kHomeRequestChannel = 24;
constexpr UINT kCompensationTool = 10184;
constexpr const char* kLockSection = "Version Release";
// The system-administration lock's password, in its stored form, beside the fast-start lock's "FS Edit".
constexpr const char* kSysAdminPasswordKey = "SA Edit";

// Lets the laser set-up window drive the machine without knowing the main window. It keeps only a
// reference, so the main window must outlive it.
class CLaserSetupOnMainWnd : public COptoDyneHost {
public:
    explicit CLaserSetupOnMainWnd(MainWnd& wnd) : m_wnd(wnd) {}
    bool CheckDccReady() override { return m_wnd.CheckDccReady(); }
    void ActivateModeDCC(int reason) override { m_wnd.ActivateModeDCC(reason); }
    void SetTraverseSpeed(double speed) override { m_wnd.SetTraverseSpeed(speed); }
    void HoldMove(double x, double y, double z, double hold, double tag) override {
        m_wnd.PerformMove(CMotionHost::kHoldMove, x, y, z, 0.0, hold, tag);
    }
    void ReleaseHold() override { m_wnd.m_Stagera.ReleaseHold(); }
    C3dComp& VolumetricComp() override { return m_wnd.m_3dComp; }
    void StopMotion() override { m_wnd.SendMessage(WM_COMMAND, ID_STOP_AUTORUN, 0); }
    // Posted so that the set-up window's own call can return before the command is handled.
    void CloseLaserSetup() override { m_wnd.PostCommand(kCompensationTool); }

private:
    MainWnd& m_wnd;
};
}  // namespace

// The dialog switches motors through the callback, so SwitchMotors stays the main window's own.
// The feature bar is reloaded however the dialog was closed.
void MainWnd::OnHomeSystem() {
    CMotorControlsDlg dlg(m_Stagera, [this](int reason, int on, int wait) { return SwitchMotors(reason, on, wait); },
                          this);
    dlg.DoModal();
    ReloadToolBar(kFeatureBar);
}

// With DCC on, the machine is homed by the digital request or through the dialog, and one already
// homed is left alone. Without DCC, only the linear table mode needs a home, which the user sets
// by hand.
void MainWnd::HomeMachine() {
    if (m_bDcc) {
        if (m_machine.IsMachineHomed()) return;
        // A second look after 100 ms, so that a homed state reported slightly late does not start
        // another homing.
        CClock::SleepMs(kHomeRecheckMs);
        if (m_machine.IsMachineHomed()) return;
        if (DigitalFunctionsActive() && systemState.digitalIO.GetChannel(kHomeRequestChannel)) {
            // The motors are switched on first and given a further second before the home sequence
            // starts.
            SwitchMotors(kReasonDigitalHome, 1, kMotorsWaitMs);
            CClock::SleepMs(kDigitalHomeDelayMs);
            m_Stagera.GoHome();
            // Polls every 250 ms, at most 1200 times for the limit of 300000. The wait ends the
            // same way at the limit as on success, without a message.
            for (int waited = 0; !m_Stagera.IsHomed() && waited < kDigitalHomeLimitMs; waited += kHomePollMs)
                CClock::SleepMs(kHomePollMs);
            return;
        }
        OnHomeSystem();
        return;
    }
    // Once set, the manual home is not asked for again while manualHomeSet stays nonzero.
    // Cancelling leaves it at zero, so the next call asks again.
    if (m_nCompMode != kLinearTableMode || systemState.manualHomeSet) return;
    CManualHomeDlg dlg(this);
    if (dlg.DoModal() != IDOK) return;
    systemState.manualHomeSet = 1;
    // The machine position at the moment of OK becomes the home offset, so the machine must
    // already stand at its home.
    linearComp.SetHomeOffset(m_dMachinePosition);
}

// Both locks are written only on OK; cancelling leaves the profile as it was.
void MainWnd::OnSystemAdministration() {
    CSysAdminDlg dlg([this] { return UnlockSystemAdministration(); }, this);
    dlg.m_bLockEdit = COrnvikApp::GetProfileBool("SYSTEM SETTINGS", "KDM", false);
    dlg.m_bLockPasswords = COrnvikApp::GetProfileBool("SYSTEM SETTINGS", "APC", false);
    if (dlg.DoModal() != IDOK) return;
    COrnvikApp::WriteProfileBool("SYSTEM SETTINGS", "KDM", dlg.m_bLockEdit != FALSE);
    COrnvikApp::WriteProfileBool("SYSTEM SETTINGS", "APC", dlg.m_bLockPasswords != FALSE);
}

// The password is asked for only when the program has steps and no automatic run is active. The
// null tests must stay ahead of IsEmpty.
CSysAdminDlg::Unlock MainWnd::UnlockSystemAdministration() {
    const MainObject* program = GetProgramObject(1);
    if (!program || !program->steps || program->steps->IsEmpty() || autoRunActive > 0) return CSysAdminDlg::kNotAsked;
    PasswordDlg dlg(this);
    dlg.m_nPurpose = PasswordDlg::kSysAdminLock;
    dlg.m_strStoredPassword = AfxGetProfile().GetProfileString(kLockSection, kSysAdminPasswordKey, "");
    dlg.DoModal();
    if (!dlg.m_nValidated) return CSysAdminDlg::kRefused;
    // Written back from the dialog only after validation, so a refused attempt leaves the stored
    // form unchanged.
    AfxGetProfile().WriteProfileString(kLockSection, kSysAdminPasswordKey, dlg.m_strStoredPassword.c_str());
    return CSysAdminDlg::kGranted;
}

// Closes the window if it exists and opens it otherwise. The host is created once and kept for
// later openings, because the window holds on to it and it must live at least as long.
void MainWnd::ToggleLaserSetup() {
    if (m_pLaserSetup) {
        m_pLaserSetup.reset();
        return;
    }
    if (!m_pLaserSetupHost) m_pLaserSetupHost = std::make_unique<CLaserSetupOnMainWnd>(*this);
    m_pLaserSetup = std::make_unique<COptoDyneSetupDlg>(*m_pLaserSetupHost, this);
    // Shown without taking the activation from the window the user is working in.
    m_pLaserSetup->ShowWindow(SW_SHOWNOACTIVATE);
}

// False tells the caller that no set-up window is open and the step was not taken up.
bool MainWnd::OnLaserStepReached(double tag) {
    if (!m_pLaserSetup) return false;
    m_pLaserSetup->OnStepReached(tag);
    return true;
}
