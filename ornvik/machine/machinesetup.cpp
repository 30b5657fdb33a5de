// The machine part's set-up: the system-administration locks, the DCC options and the compensation tools
// with the laser calibration set-up.
#include "machinepart.h"
#include "framework/core/profile.h"
#include "ornvik/machine/comp/comptoolhost.h"
#include "ornvik/machine/comp/linearcompdlg.h"
#include "ornvik/machine/comp/linearcompsetupdlg.h"
#include "ornvik/machine/comp/machinecomp.h"
#include "ornvik/machine/dccoptionsdlg.h"
#include "ornvik/machine/hosts/stagera.h"
#include "ornvik/machine/motionhost.h"
#include "ornvik/machine/motorstatusbar.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/settingsformachine.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/runstatus.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr short kSpeedQuery = 50;
constexpr const char* kLockSection = "Version Release";
// The system-administration lock's password, in its stored form, beside the fast-start lock's "FS Edit".
constexpr const char* kSysAdminPasswordKey = "SA Edit";

// Reads -1 as "entry missing" and then returns def; 0 gives false and any other number true. A
// stored -1 therefore also counts as missing.
bool ProfileBool(const char* section, const char* entry, bool def) {
    const int value = AfxGetProfile().GetProfileInt(section, entry, -1);
    return value == -1 ? def : value != 0;
}

// Lets the laser set-up window drive the machine through the part, the frame and the table
// control. It keeps references only, and the part itself owns it, so it does not outlive them.
class CLaserSetupOnPart : public COptoDyneHost {
public:
    CLaserSetupOnPart(CMachinePart& part, CMachinePartHost& host, CStagera& stagera)
        : m_part(part), m_host(host), m_stagera(stagera) {}
    bool CheckDccReady() override { return m_part.CheckDccReady(); }
    void ActivateModeDCC(int reason) override { m_part.ActivateModeDCC(reason); }
    void SetTraverseSpeed(double speed) override { m_part.SetTraverseSpeed(speed); }
    // The rotary target is fixed at 0, and tag travels as PerformMove's last argument, rec.
    void HoldMove(double x, double y, double z, double hold, double tag) override {
        m_part.PerformMove(CMotionHost::kHoldMove, x, y, z, 0.0, hold, tag);
    }
    void ReleaseHold() override { m_stagera.ReleaseHold(); }
    C3dComp& VolumetricComp() override { return m_host.VolumetricComp(); }
    void StopMotion() override { m_host.SendCommand(ID_STOP_AUTORUN); }
    // Posted, not called directly: the command ends in ToggleLaserSetup, which deletes the window
    // this call comes from. Posting lets that window's code return first.
    void CloseLaserSetup() override { m_host.PostCommand(ID_COMPENSATION_TOOL); }

private:
    CMachinePart& m_part;
    CMachinePartHost& m_host;
    CStagera& m_stagera;
};

// Gives the linear compensation dialogs their access to the machine and its settings.
// OnCompensationTool builds one on the stack for each call, which is enough because those dialogs
// are modal.
class CCompToolOnPart : public CCompToolHost {
public:
    CCompToolOnPart(CMachinePart& part, CSettingsForMachine& settings, CStagera& stagera)
        : m_part(part), m_settings(settings), m_stagera(stagera) {}

    // Hands out the position as the table control reported it, not the compensated tip in
    // m_dCurrentPoint.
    void GetRawMachinePosition(double out[3]) const override {
        for (int axis = 0; axis < 3; ++axis) out[axis] = m_part.m_dMachinePosition[axis];
    }
    bool CanMoveMachine() override { return m_stagera.IsAvailable() && m_settings.IsDccOn(); }
    bool IsPmacInterface() override { return m_part.IsPmacInterface(); }
    bool IsControlInDcc() override { return m_stagera.IsDCC() != 0; }
    void ActivateModeDCC(int reason) override { m_part.ActivateModeDCC(reason); }
    void ActivateModeJOY(int reason) override { m_part.ActivateModeJOY(reason); }
    // The traverse speed is sent before the move so that the move runs at the current setting. The
    // target goes on as given, with no call of UncompensateTarget here.
    void MoveToRaw(const double target[3]) override {
        m_part.SetTraverseSpeed(traverseSpeed);
        m_part.PerformMove(CMotionHost::kStandOffMove, target[0], target[1], target[2], 0.0, 0.0, 0.0);
    }
    void ToggleMotors() override { m_part.OnToggleMotors(); }
    void ToggleDro() override { m_part.OnViewDro(); }
    int GetCompMode() const override { return m_settings.CompMode(); }
    // CompMode() returns a reference, so this changes the setting itself, and the next
    // OnCompensationTool picks its tool by it.
    void SetCompMode(int mode) override { m_settings.CompMode() = mode; }
    void LoadLinearErrorTables() override { m_settings.LoadLinearErrorTables(); }
    double* AxisFactors() override { return m_settings.AxisFactors(); }

private:
    CMachinePart& m_part;
    CSettingsForMachine& m_settings;
    CStagera& m_stagera;
};
}  // namespace

void CMachinePart::OnSystemAdministration() {
    std::function<int()> nextSpeed;
    // Without a speed button on this interface, nextSpeed stays empty and the dialog's speed code
    // is not set.
    const bool speeds = HasSpeedButton(m_Stagera.InterfaceType());
    if (speeds)
        nextSpeed = [this] {
            // The speed is switched first and the code then read back from the table control, so
            // the dialog gets the control's own answer.
            OnToggleMotorSpeed();
            return int(m_Stagera.GetSoftLimits(kSpeedQuery));
        };
    CSysAdminDlg dlg([this] { return UnlockSystemAdministration(); }, std::move(nextSpeed), m_host.Frame());
    if (speeds) dlg.m_nSpeedCode = int(m_Stagera.GetSoftLimits(kSpeedQuery));
    dlg.m_bLockEdit = ProfileBool("SYSTEM SETTINGS", "KDM", false);
    dlg.m_bLockPasswords = ProfileBool("SYSTEM SETTINGS", "APC", false);
    // Cancel leaves both locks as stored, but speed changes and a password set through the
    // callbacks have already taken effect.
    if (dlg.DoModal() != IDOK) return;
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "KDM", dlg.m_bLockEdit != FALSE ? 1 : 0);
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "APC", dlg.m_bLockPasswords != FALSE ? 1 : 0);
}

// The password is not asked for while the program is empty or a run is active; the caller can tell
// this from a refusal by kNotAsked.
CSysAdminDlg::Unlock CMachinePart::UnlockSystemAdministration() {
    if (m_host.IsProgramEmpty() || m_runStatus->Active()) return CSysAdminDlg::kNotAsked;
    CString stored = AfxGetProfile().GetProfileString(kLockSection, kSysAdminPasswordKey, "");
    if (!m_host.AskSysAdminPassword(stored)) return CSysAdminDlg::kRefused;
    // AskSysAdminPassword may have replaced stored with a newly set password, so it is written
    // back once access is granted. A refusal returns earlier and leaves the profile untouched.
    AfxGetProfile().WriteProfileString(kLockSection, kSysAdminPasswordKey, stored.c_str());
    return CSysAdminDlg::kGranted;
}

void CMachinePart::ToggleLaserSetup() {
    if (m_pLaserSetup) {
        m_pLaserSetup.reset();
        return;
    }
    // The window holds a reference to this host, so the host must exist first. It is kept for
    // later openings, and its member is declared before the window's, so it is also destroyed
    // after it.
    if (!m_pLaserSetupHost) m_pLaserSetupHost = std::make_unique<CLaserSetupOnPart>(*this, m_host, m_Stagera);
    m_pLaserSetup = std::make_unique<COptoDyneSetupDlg>(*m_pLaserSetupHost, m_host.Frame());
    m_pLaserSetup->ShowWindow(SW_SHOWNOACTIVATE);
}

// False tells the caller that no set-up window is open and the step was not taken.
bool CMachinePart::OnLaserStepReached(double tag) {
    if (!m_pLaserSetup) return false;
    m_pLaserSetup->OnStepReached(tag);
    return true;
}

void CMachinePart::OnCompensationTool() {
    CCompToolOnPart host(*this, *m_settings, m_Stagera);
    switch (m_settings->CompMode()) {
    case kCompLinearTable: {
        CLinearCompDlg dlg(host, m_host.Frame());
        dlg.DoModal();
        break;
    }
    case kCompVolumetric:
        ToggleLaserSetup();
        break;
    // Any mode other than the linear table or the volumetric one gets the linear set-up dialog,
    // whose values are loaded before it is shown.
    default: {
        CLinearCompSetupDlg dlg(host, m_host.Frame());
        dlg.LoadValues();
        dlg.DoModal();
        break;
    }
    }
}

void CMachinePart::OnDccOptions() {
    // A reference to the host's own pointer: a path created at the end of this method must be
    // stored there, not in a local copy.
    CPmacArray*& pendingPath = m_host.PendingPath();
    CDccOptionsDlg dlg(m_Stagera, m_host.Frame());
    dlg.m_dTraverseSpeed = traverseSpeed;
    dlg.m_dProbingSpeed = probingSpeed;
    dlg.m_dOverTravel = overTravel;
    dlg.m_dStandOff = standOff;
    dlg.m_dBackOff = backOff;
    dlg.m_bBlending = systemState.blending;
    // The dialog works on copies, so Cancel leaves the speeds, distances and blending as they
    // were.
    if (dlg.DoModal() != IDOK) return;
    if (dlg.ShowsBackOff()) {
        backOff = dlg.m_dBackOff;
        if (CMotorStatusBar& bar = m_host.MotorBar(); bar.IsWindow()) {
            // The list is refilled before the selection, so the new back-off can be selected in
            // the refreshed list.
            bar.FillBackOffList();
            bar.SelectBackOff(backOff);
        }
    }
    traverseSpeed = dlg.m_dTraverseSpeed;
    probingSpeed = dlg.m_dProbingSpeed;
    overTravel = dlg.m_dOverTravel;
    standOff = dlg.m_dStandOff;
    systemState.blending = dlg.m_bBlending;
    WriteDccSetting("Traverse Speed", traverseSpeed);
    WriteDccSetting("Probing Speed", probingSpeed);
    WriteDccSetting("OverTravel", overTravel);
    WriteDccSetting("StandOff", standOff);
    AfxGetProfile().WriteProfileInt("DCC Settings", "Blending", systemState.blending);
    if (dlg.ShowsBackOff()) {
        WriteDccSetting("Back Off", backOff);
        // The back-off goes out through the traverse speed call with its sign reversed: a back-off
        // of 2 is sent as -2.
        SetTraverseSpeed(-backOff);
    }
    // During a run the new speeds go straight to the machine, and the return keeps the change out
    // of the taught path.
    if (m_runStatus->Active()) {
        SetTraverseSpeed(traverseSpeed);
        SetProbingSpeed(probingSpeed);
        return;
    }
    // The path of the feature being taught carries the change.
    if (!pendingPath) pendingPath = new CPmacArray;
    // Probing speed comes before traverse speed here, the reverse of the order used above; both
    // are plain numbers, so a swap would compile unnoticed.
    pendingPath->AddAttrib(-1, probingSpeed, traverseSpeed, overTravel, standOff, systemState.blending);
}
