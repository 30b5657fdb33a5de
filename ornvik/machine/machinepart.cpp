#include "machinepart.h"
#include <cmath>
#include <initializer_list>
#include "controls/stagera/stageraids.h"
#include "framework/core/clock.h"
#include "framework/core/oneof.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "framework/core/tracelog.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/capturedatapoint.h"
#include "ornvik/machine/dccoptionsdlg.h"
#include "ornvik/machine/drodlg.h"
#include "ornvik/machine/fulldrodlg.h"
#include "ornvik/machine/machinetarget.h"
#include "ornvik/machine/motionmapdlg.h"
#include "ornvik/machine/motorstatusbar.h"
#include "ornvik/machine/movetag.h"
#include "ornvik/machine/records/motionhooks.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/machine/comp/comptoolhost.h"
#include "ornvik/machine/comp/linearcomp.h"
#include "ornvik/machine/comp/linearcompdlg.h"
#include "ornvik/machine/comp/linearcompsetupdlg.h"
#include "ornvik/machine/comp/machinecomp.h"
#include "ornvik/machine/digitaloptionsdlg.h"
#include "ornvik/machine/hosts/stagera.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/ui/genmsgbox.h"
#include "ornvik/ui/logformat.h"
#include "platform/pmac/protocol/simlauncher.h"

double LastMoveTarget[3] = {0.0, 0.0, 0.0};
double LastRotaryTarget = 0.0;

namespace {
constexpr int kMeasureMove = 1, kStandOffMove = 2, kIpMove = 3, kHoldMove = 4, kRotaryMove = 5;
constexpr int kMotorWaitMs = 250;
constexpr int kMotorChecksBeforeAsking = 4;

constexpr int kReasonMotorsOff = 1, kReasonMotorsOn = 5;
constexpr UINT kMotorsOnDisplayMs = 500;
constexpr UINT kHomeQuestion = 1552;
constexpr UINT kMotorsOnText = 4100101, kMotorsOffText = 4100102, kHomingText = 4100103;
constexpr short kPortConfigDialog = 0, kStartSingleStep = 1, kEndSingleStep = 2, kNextStep = 3, kNextSpeed = 50,
                kSpeedQuery = 50;
constexpr int kQualLineLaser = 7;

constexpr UINT kLinkBackFlashMs = 3000;
constexpr UINT kSimulatorWatchMs = 500;
constexpr UINT kNoSimulator = 4100005;
constexpr const char* kMustHome =
    "The machine answers again after its link was lost.\nIts motors and home are read again, and it is taken "
    "as not homed: no DCC move is sent until the machine is homed (System/Home).";
constexpr const char* kMoveRefused = "Home the machine first: no DCC move is sent.";

constexpr UINT kFeatureBar = 310;
constexpr int kReasonDigitalHome = 4;
constexpr int kMotorsWaitMs = 500;
constexpr int kHomeRecheckMs = 100, kDigitalHomeDelayMs = 1000, kHomePollMs = 250;
// How long a new inspection waits for the home sequence the digital inputs started.
constexpr int kDigitalHomeLimitMs = 300000;
constexpr int kLinearTableMode = 1;
constexpr int kHomeRequestChannel = 24;
constexpr const char* kLockSection = "Version Release";
// The system-administration lock's password, in its stored form, beside the fast-start lock's "FS Edit".
constexpr const char* kSysAdminPasswordKey = "SA Edit";

constexpr UINT kDeviceFailed = 2763;
constexpr int kReasonIndexedProgram = 7, kReasonStageMotors = 8, kReasonStageDcc = 24, kReasonStageJoystick = 44;
constexpr int kStageBeforeRun = 600, kStageAfterRun = 601;
constexpr double kHoldStageBefore = -24.0, kHoldStageAfter = -25.0;
// The height in machine Z the stage move crosses at, just under the top of the travel.
constexpr double kStageSafeZ = -0.5;

constexpr UINT kReturnToStaging = 1646;
constexpr UINT kMoveToEntryPoint = 59202, kTeachToExitPoint = 59201;
constexpr int kReasonDriveTo = 40;
constexpr double kAngleWithoutAsking = 0.0045;
constexpr int kIpSound = 2;
constexpr int kReasonCaptureMotors = 15, kReasonCaptureDcc = 3, kReasonCaptureJoystick = 2;
constexpr short kLatchSoftLimits = 10, kLastTargetX = 11;

// The drive-to window's calls on the machine.
class CDriveToOnPart : public CDriveToHost {
public:
    CDriveToOnPart(CMachinePart& part, CMachinePartHost& host) : m_part(part), m_host(host) {}
    bool IsDccMode() const override { return m_host.IsDccOn(); }
    void DriveToTarget(const double* t, double r) override { m_part.DriveToTarget(t, r); }
    void RecordDriveIp(const double* t) override { m_part.RecordDriveIp(t); }
    void CaptureDataPoint() override { m_part.CaptureDataPoint(); }
    bool EditStepAndRepeat(double step[3]) override { return m_host.EditStepAndRepeat(step); }
    void CloseDriveTo() override { m_host.PostCommand(ID_TARGET_HOMING); }

private:
    CMachinePart& m_part;
    CMachinePartHost& m_host;
};

// The capture dialog's calls on the machine.
class CCaptureOnPart : public CCaptureHost {
public:
    CCaptureOnPart(CMachinePart& part, CMachinePartHost& host) : m_part(part), m_host(host) {}
    void GetMachinePosition(double out[3]) const override {
        for (int i = 0; i < 3; ++i) out[i] = m_part.m_dCurrentPoint[i];
    }
    double GetStylusRadius() const override { return m_host.GetCurrentStylusRadius(); }
    double GetStandOff() const override { return standOff; }
    bool ProbeAlong(const double approach[3], const double end[3]) override { return m_part.ProbeAlong(approach, end); }

private:
    CMachinePart& m_part;
    CMachinePartHost& m_host;
};

bool ProfileBool(const char* section, const char* entry, bool def) {
    const int value = AfxGetProfile().GetProfileInt(section, entry, -1);
    return value == -1 ? def : value != 0;
}

class CLaserSetupOnPart : public COptoDyneHost {
public:
    CLaserSetupOnPart(CMachinePart& part, CMachinePartHost& host, CStagera& stagera)
        : m_part(part), m_host(host), m_stagera(stagera) {}
    bool CheckDccReady() override { return m_part.CheckDccReady(); }
    void ActivateModeDCC(int reason) override { m_part.ActivateModeDCC(reason); }
    void SetTraverseSpeed(double speed) override { m_part.SetTraverseSpeed(speed); }
    void HoldMove(double x, double y, double z, double hold, double tag) override {
        m_part.PerformMove(kHoldMove, x, y, z, 0.0, hold, tag);
    }
    void ReleaseHold() override { m_stagera.ReleaseHold(); }
    C3dComp& VolumetricComp() override { return m_host.VolumetricComp(); }
    void StopMotion() override { m_host.SendCommand(ID_STOP_AUTORUN); }
    void CloseLaserSetup() override { m_host.PostCommand(ID_COMPENSATION_TOOL); }

private:
    CMachinePart& m_part;
    CMachinePartHost& m_host;
    CStagera& m_stagera;
};

class CCompToolOnPart : public CCompToolHost {
public:
    CCompToolOnPart(CMachinePart& part, CMachinePartHost& host, CStagera& stagera)
        : m_part(part), m_host(host), m_stagera(stagera) {}

    void GetRawMachinePosition(double out[3]) const override {
        for (int axis = 0; axis < 3; ++axis) out[axis] = m_part.m_dMachinePosition[axis];
    }
    bool CanMoveMachine() override { return m_stagera.IsAvailable() && m_host.IsDccOn(); }
    bool IsPmacInterface() override { return m_part.IsPmacInterface(); }
    bool IsControlInDcc() override { return m_stagera.IsDCC() != 0; }
    void ActivateModeDCC(int reason) override { m_part.ActivateModeDCC(reason); }
    void ActivateModeJOY(int reason) override { m_part.ActivateModeJOY(reason); }
    void MoveToRaw(const double target[3]) override {
        m_part.SetTraverseSpeed(traverseSpeed);
        m_part.PerformMove(kStandOffMove, target[0], target[1], target[2], 0.0, 0.0, 0.0);
    }
    void ToggleMotors() override { m_part.OnToggleMotors(); }
    void ToggleDro() override { m_part.OnViewDro(); }
    int GetCompMode() const override { return m_host.CompMode(); }
    void SetCompMode(int mode) override { m_host.CompMode() = mode; }
    void LoadLinearErrorTables() override { m_host.LoadLinearErrorTables(); }
    double* AxisFactors() override { return m_host.AxisFactors(); }

private:
    CMachinePart& m_part;
    CMachinePartHost& m_host;
    CStagera& m_stagera;
};

struct InterfaceInfo {
    int type;
    const char* name;
    bool pmac;
    bool directions;
};
constexpr InterfaceInfo kInterfaces[] = {
    {1, "ProCounter Interface", false, true},
    {2, "Heidenhain VRZ775 Interface", false, false},
    {3, "Heidenhain ND960 / VRZ760 Interface", false, false},
    {4, "PMAC Interface", true, true},
    {5, "Tech80 Interface", false, true},
    {6, nullptr, false, true},
    {10, "PMAC 1 with Sound Card Joystick", true, true},
    {11, "PMAC 2 with Sound Card Joystick", true, true},
    {12, "PMAC Mini with Sound Card Joystick", true, true},
    {14, "ProCounter II USB Standard Probe", false, true},
    {15, "Procounter II USB with MSP2 - Touch Probe Mode", false, true},
    {16, "Procounter II USB with MSP2 - Scan Mode", false, true},
    {17, "PMAC PC-104 with USB", true, true},
    {35, "PMAC Mini with Sound Card Joystick", true, true},
    {101, "CMM Interface Simulator, Stgra16.ocx", false, true},
};

const InterfaceInfo* FindInterface(int type) {
    for (const InterfaceInfo& info : kInterfaces)
        if (info.type == type) return &info;
    return nullptr;
}
}  // namespace

BEGIN_MESSAGE_MAP(CMachinePart, CCmdTarget)
    ON_COMMAND(ID_TOGGLE_MOTORS, OnToggleMotors)
    ON_COMMAND(ID_HOME_MACHINE, OnHomeMachine)
    ON_COMMAND(ID_HOME_SYSTEM, OnHomeSystem)
    ON_COMMAND(ID_START_SIMULATOR, OnStartSimulator)
    ON_UPDATE_COMMAND_UI(ID_START_SIMULATOR, OnUpdateStartSimulator)
    ON_COMMAND(ID_SYSTEM_ADMINISTRATION, OnSystemAdministration)
    ON_COMMAND(ID_SINGLE_STEP, OnSingleStep)
    ON_COMMAND(ID_TOGGLE_MOTOR_SPEED, OnToggleMotorSpeed)
    ON_COMMAND_RANGE(ID_BRAKE_X, ID_BRAKE_Z, OnBrakes)
    ON_COMMAND_RANGE(ID_BRAKES_ENGAGE, ID_BRAKES_RELEASE, OnBrakes)
    ON_COMMAND(ID_INTERFACE_CONFIGURATION, OnInterfaceConfiguration)
    ON_COMMAND(ID_ABOUT_INTERFACE, OnAboutInterface)
    ON_COMMAND(ID_RECORD_POINT, OnRecordPoint)
    ON_UPDATE_COMMAND_UI(ID_RECORD_POINT, OnUpdateRecordPoint)
    ON_COMMAND_RANGE(ID_ROBOT_STAGE_START, ID_ROBOT_STAGE_END, OnRobotStage)
    ON_COMMAND_RANGE(ID_ROBOT_STAGE, ID_ROBOT_STAGE, OnRobotStage)
    ON_COMMAND(ID_DCC_OPTIONS, OnDccOptions)
    ON_COMMAND(ID_VIEW_DRO, OnViewDro)
    ON_COMMAND(ID_TARGET_HOMING, OnTargetHoming)
    ON_UPDATE_COMMAND_UI_RANGE(CFullDroDlg::IDC_ZERO_R, CFullDroDlg::IDC_ZERO_R, OnUpdateBarControl)
    ON_UPDATE_COMMAND_UI_RANGE(CFullDroDlg::IDC_Z, CFullDroDlg::IDC_R, OnUpdateBarControl)
    ON_UPDATE_COMMAND_UI_RANGE(CFullDroDlg::IDC_X, CFullDroDlg::IDC_Y, OnUpdateBarControl)
    ON_UPDATE_COMMAND_UI_RANGE(CFullDroDlg::IDC_ZERO_X, CFullDroDlg::IDC_ZERO_Y, OnUpdateBarControl)
    ON_UPDATE_COMMAND_UI_RANGE(CFullDroDlg::IDC_R_FRAME, CFullDroDlg::IDC_R_FRAME, OnUpdateBarControl)
    ON_UPDATE_COMMAND_UI_RANGE(CFullDroDlg::IDC_ZERO_Z, CFullDroDlg::IDC_ZERO_Z, OnUpdateBarControl)
    ON_UPDATE_COMMAND_UI_RANGE(CMotorStatusBar::IDC_BACKOFF, CMotorStatusBar::IDC_BACKOFF, OnUpdateBarControl)
    ON_COMMAND_RANGE(ID_DIO_STOP_SET, ID_DIO_NO_FIXTURE, OnProgramReadyCommand)
    ON_COMMAND_RANGE(ID_DIO_FIXTURE_LOST, ID_DIO_FIXTURE_LOST, OnProgramReadyCommand)
    ON_COMMAND_RANGE(ID_DIO_NOT_AT_STAGE, ID_DIO_NOT_AT_STAGE, OnProgramReadyCommand)
    ON_COMMAND_RANGE(ID_DIO_READY_MESSAGE, ID_DIO_READY_MESSAGE, OnProgramReadyCommand)
    ON_COMMAND_RANGE(ID_DIO_PAUSED, ID_DIO_PAUSED, OnProgramReadyCommand)
    ON_COMMAND_RANGE(ID_PROGRAM_READY, ID_PROGRAM_READY, OnProgramReadyCommand)
    ON_COMMAND_RANGE(ID_STANDBY_SCREEN, ID_OOT_MESSAGE, OnProgramReadyCommand)
    ON_COMMAND(ID_DIO_LOAD_INDEXED, OnDigitalProgramSelect)
    ON_COMMAND(ID_MOVE_TO_STAGE, OnMoveToStagePosition)
    ON_COMMAND(ID_DIO_FIXTURE_REMOVED, OnFixtureRemoved)
    ON_COMMAND(ID_CLOSE_PROGRAM_READY, CloseProgramReady)
    ON_COMMAND(ID_DIGITAL_OPTIONS, OnDigitalOptions)
    ON_COMMAND(ID_PMD_CONTROL_PANEL, OnStartPmdControlPanel)
    ON_COMMAND(ID_VIEW_MOTION_MAP, OnViewMotionMap)
    ON_COMMAND(ID_COMPENSATION_TOOL, OnCompensationTool)
END_MESSAGE_MAP()

CMachinePart::CMachinePart(CMachinePartHost& host, CStagera& stagera) : m_host(host), m_Stagera(stagera) {}

CMachinePart::~CMachinePart() = default;

int CMachinePart::PerformMove(int kind, double x, double y, double z, double r, double hold, double rec) {
    if (kind >= kMeasureMove && kind <= kRotaryMove && RefuseUnhomedMove(kind, x, y, z, r)) return -1;
    const bool blend = systemState.blending != 0;
    int result = 1;
    switch (kind) {
        case kMeasureMove:
            m_Stagera.MeasurementMove(x, y, z, rec);
            m_host.InterceptLine(FormatString("MP Move: %lf %lf %lf, rec %lf", x, y, z, rec));
            break;
        case kStandOffMove:
        case kIpMove:
            if (blend)
                m_Stagera.AbsoluteBlendMove(x, y, z, rec);
            else
                m_Stagera.AbsoluteMove(x, y, z, rec);
            m_host.InterceptLine(FormatString(
                blend ? "Blend SO/IP: %lf %lf %lf, rec %lf" : "Abs SO/IP: %lf %lf %lf, rec %lf", x, y, z, rec));
            break;
        case kHoldMove:
            if (blend)
                m_Stagera.AbsoluteBlendMoveHold(x, y, z, rec, hold);
            else
                m_Stagera.AbsoluteMoveHold(x, y, z, rec, hold);
            m_host.InterceptLine(FormatString(
                blend ? "Blend Hold: %lf %lf %lf, rec %lf" : "No Blend Hold: %lf %lf %lf, rec %lf", x, y, z, hold));
            // Callers read neither the result nor the target of a hold move.
            result = -1;
            break;
        case kRotaryMove:
            if (m_host.IsDccOn() && systemState.machineFlags.TestBits(CMMflags::RotaryAxis)) {
                m_Stagera.AbsoluteRotaryMove(r);
                LastRotaryTarget = r;
                m_host.InterceptLine(FormatString("Rotary Move: %lf", r));
            }
            break;
        default:
            result = -1;
            break;
    }
    m_host.WriteTraceLog(LOG_DCC, MoveLogFormat(kind, x, y, z, r, rec), "MainWnd::PerformMove",
                         m_host.SessionCommand(), 0);
    if (result == 1) {
        LastMoveTarget[0] = x;
        LastMoveTarget[1] = y;
        LastMoveTarget[2] = z;
    }
    return result;
}

int CMachinePart::ActivateModeDCC(int reason) {
    if (m_Stagera.IsDCC()) return 1;
    m_Stagera.ModeDCC();
    m_host.RefreshMotorBar();
    m_host.InterceptLine(FormatString("DCC Mode, (%d)", reason));
    m_host.WriteTraceLog(LOG_DCC, "DCC Mode", "MainWnd::ActivateModeDCC", m_host.SessionCommand(), UINT(reason));
    return 1;
}

int CMachinePart::ActivateModeJOY(int reason) {
    m_Stagera.ModeJOY();
    m_host.RefreshMotorBar();
    m_host.InterceptLine(FormatString("Joystick Mode, (%d)", reason));
    m_host.WriteTraceLog(LOG_DCC, "Joystcick Mode", "MainWnd::ActivateModeJOY", m_host.SessionCommand(),
                         UINT(reason));
    return 1;
}

int CMachinePart::SetReqNoOfHits(int count, int reason) {
    m_Stagera.ReqPts(short(m_host.RequiredHits()));
    m_host.InterceptLine(FormatString("Set No. of Hits %d (%d)", count, reason));
    m_host.WriteTraceLog(LOG_GENERAL, FormatString("Set Required Hit to %d", m_host.RequiredHits()),
                         "MainWnd::SetReqNoOfHits", m_host.SessionCommand(), UINT(reason));
    return 1;
}

int CMachinePart::SetProbingSpeed(double speed) {
    m_Stagera.SetProbingSpeed(speed);
    m_host.InterceptLine(FormatString("Probing Speed %.*lf", 4, speed));
    return 1;
}

int CMachinePart::SetTraverseSpeed(double speed) {
    m_Stagera.SetTraverseSpeed(speed);
    m_host.InterceptLine(speed < 0 ? FormatString("Back-off distance set to : %.*lf", 4, -speed)
                                   : FormatString("Traverse Speed %.*lf", 4, speed));
    return 1;
}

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
        if (n >= kMotorChecksBeforeAsking &&
            AfxMessageBox("Press < OK > to start the motors.", MB_OKCANCEL | MB_ICONEXCLAMATION) == IDCANCEL)
            return 0;
        m_host.ShowPrompt(FormatString("%d", n));
        CClock::SleepMs(kMotorWaitMs);
    }
}

bool CMachinePart::IsPmacInterface() {
    const InterfaceInfo* info = FindInterface(m_Stagera.InterfaceType());
    return info && info->pmac;
}

bool CMachinePart::SupportsAutoDirection() {
    const InterfaceInfo* info = FindInterface(m_Stagera.InterfaceType());
    return info && info->directions;
}

CString CMachinePart::GetInterfaceName(int type) {
    const InterfaceInfo* info = FindInterface(type < 0 ? m_Stagera.InterfaceType() : type);
    return info && info->name ? CString(info->name) : AfxLoadString(1257);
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

void CMachinePart::OnSingleStep() {
    if (!m_bSingleStep) {
        ToggleSingleStep();
        return;
    }
    CloseGenMsgBox();
    m_Stagera.ConfigPort(kNextStep);
}

void CMachinePart::ToggleSingleStep() {
    m_bSingleStep = !m_bSingleStep;
    m_host.StopTimer(CMachinePartHost::Timer::kRunWatchdog);
    if (m_bSingleStep) {
        OpenGenMsgBox("You are now in Single Step Mode. Press the < Enter >\nkey on the joystick to advance to the "
                      "next motion step.\nPress < Term > to stop Single Step Mode.",
                      "Single Step Motion Mode", true, true);
        m_Stagera.ConfigPort(kStartSingleStep);
    } else {
        CloseGenMsgBox();
        m_Stagera.ConfigPort(kEndSingleStep);
    }
}

void CMachinePart::OnToggleMotorSpeed() {
    if (HasSpeedButton(m_Stagera.InterfaceType())) m_Stagera.ConfigPort(kNextSpeed);
}

void CMachinePart::PauseContinueMotion() {
    // The control knows whether the hold is still in force: an abort or the motors off end it.
    const bool held = m_Stagera.GetSoftLimits(kConfigPortHoldMotion) == 1.0;
    m_Stagera.ConfigPort(held ? kConfigPortContinueMotion : kConfigPortHoldMotion);
}

void CMachinePart::OnBrakes(UINT nID) {
    // Codes 11, 21, 31 engage the brake of X, Y, Z; 10, 20, 30 release it.
    BOOL* brakes[3] = {&m_bBrakeX, &m_bBrakeY, &m_bBrakeZ};
    auto send = [&](int axis) { m_Stagera.ConfigPort(short(10 * (axis + 1) + (*brakes[axis] ? 1 : 0))); };
    switch (nID) {
        case ID_BRAKE_X:
        case ID_BRAKE_Y:
        case ID_BRAKE_Z: {
            const int axis = int(nID - ID_BRAKE_X);
            *brakes[axis] = !*brakes[axis];
            send(axis);
            break;
        }
        case ID_BRAKES_ENGAGE:
        case ID_BRAKES_RELEASE:
            for (int axis = 0; axis < 3; ++axis) {
                *brakes[axis] = nID == ID_BRAKES_ENGAGE;
                send(axis);
            }
            break;
        default:
            break;
    }
}

void CMachinePart::OnInterfaceConfiguration() { m_Stagera.ConfigPort(kPortConfigDialog); }

void CMachinePart::OnAboutInterface() {
    CloseGenMsgBox();
    const int type = m_Stagera.InterfaceType();
    if (IsOneOf(type, {10, 11, 12, 17, 35}))
        m_Stagera.AboutBox();
    else
        OpenGenMsgBox(GetInterfaceName(type), "", true, true);
}

void CMachinePart::ApplyJoystickPcsVectoring(int pcsNumber) {
    if (pcsNumber == 0) {
        m_Stagera.SetPCSAxis(1, 0, 0, 0, 1, 0, 0, 0, 1);
        return;
    }
    const std::int16_t slot = FindPcsSlot(pcsNumber);
    if (slot < 0) return;
    const view_tp& cs = PcsTable[slot];
    m_Stagera.SetPCSAxis(cs.axes[0][0], cs.axes[0][1], cs.axes[0][2], cs.axes[1][0], cs.axes[1][1], cs.axes[1][2],
                         cs.axes[2][0], cs.axes[2][1], cs.axes[2][2]);
}

void CMachinePart::OnRecordPoint() {
    if (m_host.KeyboardIps()) {
        m_host.OnPoint(m_dMachinePosition[0], m_dMachinePosition[1], m_dMachinePosition[2], 0.0, kPointIntermediate,
                       1.0, 0.0, 0.0, 1.0);
        return;
    }
    if (TakePointAtDRO()) return;
    m_host.InvalidateStatus();
    if (m_host.SessionCommand() == ID_SURFACE_TRACER) m_host.ToggleTracerProbe();
}

void CMachinePart::OnUpdateRecordPoint(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

int CMachinePart::TakePointAtDRO() {
    const Stylus_tp* stylus = m_host.GetCurrentStylus();
    if (m_host.SessionCommand() == ID_QUALIFY_VIDEO || (stylus && stylus->qualType == kQualLineLaser)) {
        m_host.OnPoint(m_dCurrentPoint[0], m_dCurrentPoint[1], m_dCurrentPoint[2], 0.0, kPointMeasured, 0.0, 0.0,
                       0.0, 1.0);
        return 1;
    }
    m_host.TogglePromptFlag();
    return 0;
}

void CMachinePart::StartPointDwell() {
    if (m_host.IsDccOn() || m_host.PointDwellMs() == 0) return;
    m_host.StartTimer(CMachinePartHost::Timer::kPointDwell, UINT(m_host.PointDwellMs()));
    m_bPointDwell = true;
}

void CMachinePart::OpenGenMsgBox(const CString& text, const CString& second, bool beep, bool autoClose) {
    if (GenMsgBox* box = GenMsgBox::Open(m_host.Frame(), 0, 0, beep, autoClose))
        box->SetText(text.c_str(), second.c_str());
}

void CMachinePart::CloseGenMsgBox() { GenMsgBox::CloseCurrent(); }

void CMachinePart::OnTableError(const CString& description, LONG scode) {
    TRACE("table control: %s\n", description.c_str());
    if (scode < 0) {
        m_host.SetLinkNotice(description);
        m_link.Lost();
        m_host.WriteTraceLog(LOG_GENERAL | LOG_DCC, description, "MainWnd::OnTableError", m_host.SessionCommand(),
                             0);
        if (m_pSimulator && m_pSimulator->StartedOne())
            m_host.StartTimer(CMachinePartHost::Timer::kSimulatorWatch, kSimulatorWatchMs);
        return;
    }
    m_host.SetLinkNotice(CString());
    m_host.FlashStatusText(description, kLinkBackFlashMs);
    if (!m_link.Back()) return;
    m_host.StopTimer(CMachinePartHost::Timer::kSimulatorWatch);
    OnMachineBack();
}

void CMachinePart::OnMachineBack() {
    // Whatever the control still holds from before belongs to a machine that may be gone.
    m_Stagera.AbortProgram();
    if (autoRunActive > 0) m_host.StopAutoRun();
    m_host.RefreshMotorBar();
    m_host.WriteTraceLog(LOG_GENERAL | LOG_DCC, "Machine back: not homed until homed again",
                         "MainWnd::OnMachineBack", m_host.SessionCommand(), 0);
    AfxMessageBox(kMustHome, MB_OK | MB_ICONEXCLAMATION);
}

bool CMachinePart::IsMachineHomed() { return m_link.IsHomed(m_Stagera.IsHomed() != FALSE); }

void CMachinePart::WatchHomeAfterLinkBack() { m_link.WatchHome(m_Stagera.IsHomed() != FALSE); }

bool CMachinePart::RefuseUnhomedMove(int kind, double x, double y, double z, double r) {
    if (!m_link.HomeRequired()) return false;
    m_host.WriteTraceLog(LOG_DCC, "Not homed, not sent: " + MoveLogFormat(kind, x, y, z, r, 0.0),
                         "MainWnd::PerformMove", m_host.SessionCommand(), 0);
    m_host.FlashStatusText(kMoveRefused, kLinkBackFlashMs);
    // Posted, as the DCC error dialog posts it: the step that asked for the move finishes first.
    if (autoRunActive > 0) m_host.PostCommand(ID_STOP_AUTORUN);
    return true;
}

void CMachinePart::WatchSimulator() {
    int exitCode = 0;
    if (!m_pSimulator || !m_pSimulator->Ended(exitCode)) return;
    m_host.StopTimer(CMachinePartHost::Timer::kSimulatorWatch);
    m_host.WriteTraceLog(LOG_GENERAL, FormatString("The simulated machine ended (exit code %d)", exitCode),
                         "MainWnd::WatchSimulator", 0, 0);
    const CString text = FormatString(
        "The simulated machine has ended (exit code %d): the machine link is lost.\nStart the simulated machine "
        "again?\n(System/Start Simulated Machine starts it later.)",
        exitCode);
    if (AfxMessageBox(text.c_str(), MB_YESNO | MB_ICONEXCLAMATION) == IDYES) OnStartSimulator();
}

void CMachinePart::OnStartSimulator() {
    if (!m_pSimulator) return;
    CString error;
    if (!m_pSimulator->StartAgain(error))
        AfxMessageBox(AfxFormatStringId(kNoSimulator, error.c_str()).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void CMachinePart::OnUpdateStartSimulator(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_pSimulator && !m_pSimulator->StartedOne());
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

void CMachinePart::HomeMachine() {
    if (m_host.IsDccOn()) {
        if (IsMachineHomed()) return;
        CClock::SleepMs(kHomeRecheckMs);
        if (IsMachineHomed()) return;
        if (DigitalFunctionsActive() && systemState.digitalIO.GetChannel(kHomeRequestChannel)) {
            SwitchMotors(kReasonDigitalHome, 1, kMotorsWaitMs);
            CClock::SleepMs(kDigitalHomeDelayMs);
            m_Stagera.GoHome();
            for (int waited = 0; !m_Stagera.IsHomed() && waited < kDigitalHomeLimitMs; waited += kHomePollMs)
                CClock::SleepMs(kHomePollMs);
            return;
        }
        OnHomeSystem();
        return;
    }
    if (m_host.CompMode() != kLinearTableMode || systemState.manualHomeSet) return;
    CManualHomeDlg dlg(m_host.Frame());
    if (dlg.DoModal() != IDOK) return;
    systemState.manualHomeSet = 1;
    linearComp.SetHomeOffset(m_dMachinePosition);
}

void CMachinePart::OnSystemAdministration() {
    std::function<int()> nextSpeed;
    const bool speeds = HasSpeedButton(m_Stagera.InterfaceType());
    if (speeds)
        nextSpeed = [this] {
            OnToggleMotorSpeed();
            return int(m_Stagera.GetSoftLimits(kSpeedQuery));
        };
    CSysAdminDlg dlg([this] { return UnlockSystemAdministration(); }, std::move(nextSpeed), m_host.Frame());
    if (speeds) dlg.m_nSpeedCode = int(m_Stagera.GetSoftLimits(kSpeedQuery));
    dlg.m_bLockEdit = ProfileBool("SYSTEM SETTINGS", "KDM", false);
    dlg.m_bLockPasswords = ProfileBool("SYSTEM SETTINGS", "APC", false);
    if (dlg.DoModal() != IDOK) return;
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "KDM", dlg.m_bLockEdit != FALSE ? 1 : 0);
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "APC", dlg.m_bLockPasswords != FALSE ? 1 : 0);
}

CSysAdminDlg::Unlock CMachinePart::UnlockSystemAdministration() {
    if (m_host.IsProgramEmpty() || autoRunActive > 0) return CSysAdminDlg::kNotAsked;
    CString stored = AfxGetProfile().GetProfileString(kLockSection, kSysAdminPasswordKey, "");
    if (!m_host.AskSysAdminPassword(stored)) return CSysAdminDlg::kRefused;
    AfxGetProfile().WriteProfileString(kLockSection, kSysAdminPasswordKey, stored.c_str());
    return CSysAdminDlg::kGranted;
}

void CMachinePart::ToggleLaserSetup() {
    if (m_pLaserSetup) {
        m_pLaserSetup.reset();
        return;
    }
    if (!m_pLaserSetupHost) m_pLaserSetupHost = std::make_unique<CLaserSetupOnPart>(*this, m_host, m_Stagera);
    m_pLaserSetup = std::make_unique<COptoDyneSetupDlg>(*m_pLaserSetupHost, m_host.Frame());
    m_pLaserSetup->ShowWindow(SW_SHOWNOACTIVATE);
}

bool CMachinePart::OnLaserStepReached(double tag) {
    if (!m_pLaserSetup) return false;
    m_pLaserSetup->OnStepReached(tag);
    return true;
}

void CMachinePart::OnCompensationTool() {
    CCompToolOnPart host(*this, m_host, m_Stagera);
    switch (m_host.CompMode()) {
    case kCompLinearTable: {
        CLinearCompDlg dlg(host, m_host.Frame());
        dlg.DoModal();
        break;
    }
    case kCompVolumetric:
        ToggleLaserSetup();
        break;
    default: {
        CLinearCompSetupDlg dlg(host, m_host.Frame());
        dlg.LoadValues();
        dlg.DoModal();
        break;
    }
    }
}

bool CMachinePart::DigitalFunctionsActive() const { return systemState.digitalIO.GetOption17() != 0; }

void CMachinePart::CreateDioLock() { m_pDioLock = std::make_unique<CCriticalSection>(); }

void CMachinePart::ReleaseDioLock() { m_pDioLock.reset(); }

void CMachinePart::SyncDigitalCell(bool withStage) {
    if (!m_pDioLock) return;
    CSingleLock guard(m_pDioLock.get(), true);
    m_dioCell.lock = m_pDioLock.get();
    for (int axis = 0; axis < 3; ++axis) m_dioCell.position[axis] = m_dMachinePosition[axis];
    m_dioCell.singleStep = m_bSingleStep != FALSE;
    if (!withStage) return;
    ReadStagePosition(m_dioCell.stage);
}

void CMachinePart::StartDigitalIO() {
    if (!DigitalFunctionsActive() || !m_pDioLock) return;
    StopWorkerThreads();
    bool ready;
    {
        CSingleLock guard(m_pDioLock.get(), true);
        ready = CDigitalIO::InitBoard(*m_pDioBoard);
    }
    if (!ready) {
        AfxMessageBox(AfxLoadString(kDeviceFailed).c_str(), MB_OK | MB_ICONEXCLAMATION);
        systemState.digitalIO.SetEnabled(false);
        m_host.SaveDigitalOptions();
        return;
    }
    SyncDigitalCell(true);
    auto* poller = new CDigitalIO(m_host.Frame(), m_dioCell, *m_pDioBoard);
    m_workerThreads.push_back(poller);
    poller->Start();
}

void CMachinePart::StopWorkerThreads() {
    ClosePmdControlPanel();
    const bool polled = !m_workerThreads.empty();
    while (!m_workerThreads.empty()) {
        CGDIThread* worker = m_workerThreads.back();
        m_workerThreads.pop_back();
        worker->KillThread();
    }
    // The outputs the word holds now, which no pass of the poller will write any more.
    if (polled) CDigitalIO::WriteOutputs(*m_pDioBoard);
}

void CMachinePart::OnDigitalProgramSelect() {
    DigitalIOFlags& word = systemState.digitalIO;
    if (!DigitalFunctionsActive()) return;
    if (StartProgramByIndex(int(word.GetLowChannels())) == 1 || !word.GetOption28()) return;
    CloseProgramReady();
    ShowProgramReady(ID_STANDBY_SCREEN);
}

int CMachinePart::StartProgramByIndex(int index) {
    if (m_host.OpenIndexedProgram(index) != 1) return 0;
    SwitchMotors(kReasonIndexedProgram, 1, kMotorsOnDisplayMs);
    m_host.PostCommand(ID_FILE_RUN);
    return 1;
}

double CMachinePart::DistanceToStage(const double stage[3]) const {
    return std::hypot(stage[0] - m_dMachinePosition[0], stage[1] - m_dMachinePosition[1],
                      stage[2] - m_dMachinePosition[2]);
}

void CMachinePart::ReadStagePosition(double stage[3]) {
    const CProfile& profile = AfxGetProfile();
    stage[0] = profile.GetProfileDouble("SYSTEM SETTINGS", "Robot Stage X", 0.0);
    stage[1] = profile.GetProfileDouble("SYSTEM SETTINGS", "Robot Stage Y", 0.0);
    stage[2] = profile.GetProfileDouble("SYSTEM SETTINGS", "Robot Stage Z", 0.0);
}

void CMachinePart::MoveToStagePosition(int code) {
    double stage[3];
    ReadStagePosition(stage);
    if (DistanceToStage(stage) < CDigitalIO::kStageZone) return;
    const double hold = code == kStageBeforeRun ? kHoldStageBefore : code == kStageAfterRun ? kHoldStageAfter : 0.0;
    if (!CheckDccReady()) return;
    PerformMove(kHoldMove, stage[0], stage[1], stage[2], 0.0, hold, 0.0);
}

void CMachinePart::OnMoveToStagePosition() {
    DigitalIOFlags& word = systemState.digitalIO;
    if (!DigitalFunctionsActive()) return;
    word.SetChannel(9, false);
    const double x = m_dMachinePosition[0], y = m_dMachinePosition[1];
    double stage[3];
    ReadStagePosition(stage);
    if (DistanceToStage(stage) <= CDigitalIO::kStageZone) return;
    SwitchMotors(kReasonStageMotors, 1, kMotorsOnDisplayMs);
    if (!CheckDccReady()) return;
    ActivateModeDCC(kReasonStageDcc);
    PerformMove(kStandOffMove, x, y, kStageSafeZ, 0.0, 0.0, 0.0);
    PerformMove(kStandOffMove, stage[0], stage[1], kStageSafeZ, 0.0, 0.0, 0.0);
    MoveToStagePosition(kStageBeforeRun);
    ActivateModeJOY(kReasonStageJoystick);
}

void CMachinePart::OnProgramReadyCommand(UINT nID) { ShowProgramReady(nID); }

void CMachinePart::OnFixtureRemoved() {
    if (m_bOotMessageShown && m_pProgramReady && m_pProgramReady->IsWindow()) {
        if (systemState.digitalIO.GetOption28())
            m_pProgramReady->SetMessage(ID_STANDBY_SCREEN);
        else
            CloseProgramReady();
    }
    m_bOotMessageShown = false;
}

void CMachinePart::OnDigitalOptions() {
    DigitalIOFlags& word = systemState.digitalIO;
    CDigitalOptionsDlg dlg(word.GetValue(), m_host.Frame());
    if (dlg.DoModal() != IDOK) return;
    const DWORD chosen = dlg.GetWord();
    auto take = [&](std::initializer_list<DWORD> bits) {
        for (DWORD bit : bits) word.SetBits(bit, (chosen & bit) != 0);
    };
    const bool panelWasOpen = m_pDioPanel != nullptr;
    ClosePmdControlPanel();
    take({DigitalIOFlags::Installed, DigitalIOFlags::Active, DigitalIOFlags::FastPolling});
    if (DigitalFunctionsActive()) {
        StartDigitalIO();
        if (panelWasOpen && DigitalFunctionsActive()) OnStartPmdControlPanel();
    } else {
        StopWorkerThreads();
    }
    take({DigitalIOFlags::IndexedFileList, DigitalIOFlags::SkipReportHeader, DigitalIOFlags::Watchdog,
          DigitalIOFlags::StandbyScreen, DigitalIOFlags::OotMessage, DigitalIOFlags::SafeStage});
    m_host.SaveDigitalOptions();
}

// The poller holds the lock for each whole pass, so under it the panel comes and goes between passes.
void CMachinePart::OnStartPmdControlPanel() {
    if (m_pDioPanel) {
        ClosePmdControlPanel();
        return;
    }
    m_pDioPanel = std::make_unique<CPmdControlPanel>(m_host.Frame(), ID_PMD_CONTROL_PANEL, m_pDioLock.get());
    if (!m_pDioPanel->IsWindow()) {
        m_pDioPanel.reset();
        return;
    }
    if (m_pDioLock) {
        CSingleLock guard(m_pDioLock.get(), true);
        m_dioCell.panel = m_pDioPanel.get();
    }
    m_host.TakeFocus();
}

void CMachinePart::ClosePmdControlPanel() {
    if (!m_pDioPanel) return;
    if (m_pDioLock) {
        CSingleLock guard(m_pDioLock.get(), true);
        m_dioCell.panel = nullptr;
    }
    m_pDioPanel->SavePlacement();
    if (m_pDioPanel->IsWindow()) m_pDioPanel->DestroyWindow();
    m_pDioPanel.reset();
}

void CMachinePart::ShowProgramReady(UINT messageId) {
    const bool open = m_pProgramReady && m_pProgramReady->IsWindow();
    // An open window asked for the standby screen without the standby option has nothing more to show.
    const bool noStandby = messageId == ID_STANDBY_SCREEN &&
                           (!DigitalFunctionsActive() || (open && !systemState.digitalIO.GetOption28()));
    if (messageId == 0 || noStandby) {
        CloseProgramReady();
        return;
    }
    if (open) {
        m_pProgramReady->SetMessage(messageId);
        return;
    }
    CProgramReadyDlg::Host host;
    host.singleStep = [this] { return m_bSingleStep != FALSE; };
    host.stageMoveOffered = [this](bool offered) { m_host.SetStageMoveOffered(offered); };
    m_pProgramReady = std::make_unique<CProgramReadyDlg>(m_host.Frame(), messageId, std::move(host));
}

void CMachinePart::CloseProgramReady() {
    if (m_pProgramReady && m_pProgramReady->IsWindow()) m_pProgramReady->DestroyWindow();
    m_pProgramReady.reset();
}

void CMachinePart::ResetCycleOutputs() {
    DigitalIOFlags& word = systemState.digitalIO;
    word.SetChannel(9, false);
    word.SetChannel(10, false);
    if (word.GetOption28()) ShowProgramReady(ID_STANDBY_SCREEN);
}

void CMachinePart::SetCycleDoneOutputs() {
    m_host.InvalidateStatus();
    DigitalIOFlags& word = systemState.digitalIO;
    const bool outOfTolerance = m_host.RunOutOfToleranceCount() > 0;
    word.SetChannel(10, outOfTolerance);
    word.SetChannel(9, true);
    word.ClearTopBits();
    if (word.GetOption27() && outOfTolerance) {
        m_bOotMessageShown = true;
        CloseProgramReady();
        ShowProgramReady(ID_OOT_MESSAGE);
    } else if (word.GetOption28()) {
        ShowProgramReady(ID_STANDBY_SCREEN);
    }
}

void CMachinePart::CloseDccTarget() {
    CDccTargetDlg::DestroyActive();
    m_pTargetDlg = nullptr;
}

CDccTargetDlg& CMachinePart::OpenDccTarget(CWnd* owner) {
    CloseDccTarget();
    CDccTargetDlg::SetContinueHook([this] {
        m_Stagera.GetSoftLimits(kLatchSoftLimits);
        for (short axis = 0; axis < 3; ++axis) LastMoveTarget[axis] = m_Stagera.GetSoftLimits(kLastTargetX + axis);
    });
    auto* target = new CDccTargetDlg(owner ? owner : m_host.Frame());
    m_pTargetDlg = target;
    return *target;
}

// A window its Cancel closed counts as closed.
void CMachinePart::OnRobotStage(UINT nID) {
    if (CDccTargetDlg* open = GetDccTarget(); open && open->IsWindow()) {
        CloseDccTarget();
        return;
    }
    CDccTargetDlg& target = OpenDccTarget();
    target.SetZone(CDccTargetDlg::kDefaultZone);
    target.SetArrivalMessage(nID == ID_ROBOT_STAGE_END ? WM_ROBOT_STAGE_END : WM_ROBOT_STAGE_START);
    target.SetTarget(AfxGetProfile().GetProfileDouble("SYSTEM SETTINGS", "Robot Stage X", 0.0),
                     AfxGetProfile().GetProfileDouble("SYSTEM SETTINGS", "Robot Stage Y", 0.0),
                     AfxGetProfile().GetProfileDouble("SYSTEM SETTINGS", "Robot Stage Z", 0.0), 0.0, kReturnToStaging,
                     systemState.machineFlags.TestBits(CMMflags::RotaryAxis));
    target.UpdatePosition(m_dCurrentPoint[0], m_dCurrentPoint[1], m_dCurrentPoint[2], m_dMachineRotary);
    target.ShowWindow(SW_SHOWNOACTIVATE);
    m_host.TakeFocus();
}

// The window posts its arrival with every report inside the zone: only the first one records the step.
LRESULT CMachinePart::OnRobotStageArrival(UINT message) {
    if (!GetDccTarget()) return 0;
    CloseDccTarget();
    m_host.RecordCommandStep(message == WM_ROBOT_STAGE_END ? UINT(ID_ROBOT_STAGE_END) : UINT(ID_ROBOT_STAGE_BEGIN_STEP));
    return 0;
}

void CMachinePart::OnDccOptions() {
    CPmacArray*& pendingPath = m_host.PendingPath();
    CDccOptionsDlg dlg(m_Stagera, m_host.Frame());
    dlg.m_dTraverseSpeed = traverseSpeed;
    dlg.m_dProbingSpeed = probingSpeed;
    dlg.m_dOverTravel = overTravel;
    dlg.m_dStandOff = standOff;
    dlg.m_dBackOff = backOff;
    dlg.m_bBlending = systemState.blending;
    if (dlg.DoModal() != IDOK) return;
    if (dlg.ShowsBackOff()) {
        backOff = dlg.m_dBackOff;
        if (CMotorStatusBar& bar = m_host.MotorBar(); bar.IsWindow()) {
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
        SetTraverseSpeed(-backOff);
    }
    if (autoRunActive > 0) {
        SetTraverseSpeed(traverseSpeed);
        SetProbingSpeed(probingSpeed);
        return;
    }
    // The path of the feature being taught carries the change.
    if (!pendingPath) pendingPath = new CPmacArray;
    pendingPath->AddAttrib(-1, probingSpeed, traverseSpeed, overTravel, standOff, systemState.blending);
}

void CMachinePart::UpdateMachineWindows(const double* shown, double r) {
    if (!m_workerThreads.empty()) SyncDigitalCell(false);
    m_host.RefreshMotorBar();
    CFullDroDlg& full = m_host.FullDroBar();
    if (systemState.machineFlags.TestBits(CMMflags::FullDro) && full.IsWindow()) {
        if (CurrentPcsSlot == 0 || full.m_bMcs)
            for (int axis = 0; axis < 3; ++axis) full.m_dPosition[axis] = shown[axis];
        else
            McsToPcs(full.m_dPosition, shown, CurrentPcsSlot, 1);
        full.m_dRotary = r;
        full.UpdateValues(false);
    }
    if (m_pDriveTo && m_pDriveTo->IsWindow())
        m_pDriveTo->UpdatePosition(shown[0], shown[1], shown[2], r);
    if (CDroDlg* dro = CDroDlg::s_pActive) {
        dro->SetPosition(shown, m_host.ViewPreset());
        dro->UpdateValues();
    }
    if (CDccTargetDlg* target = GetDccTarget(); target && target->IsWindow())
        target->UpdatePosition(shown[0], shown[1], shown[2], r);
}

void CMachinePart::OnViewMotionMap() {
    CPmacArray*& pendingPath = m_host.PendingPath();
    CMotionMapDlg dlg(pendingPath, m_host.SessionHits(), m_host.Frame());
    dlg.DoModal();
}

// The full read-out takes the place of the small one while its option is on.
void CMachinePart::OnViewDro() {
    if (systemState.machineFlags.TestBits(CMMflags::FullDro))
        systemState.droOn = 0;
    else
        systemState.droOn = !systemState.droOn;
    ShowDro();
}

void CMachinePart::ShowDro() {
    if (systemState.droOn && !CDroDlg::s_pActive) {
        auto* dro = new CDroDlg(m_host.Frame(), ID_VIEW_DRO);
        if (!CDroDlg::s_pActive) {
            delete dro;
        } else {
            dro->ShowWindow(SW_SHOWNOACTIVATE);
            dro->SetPosition(m_dCurrentPoint, m_host.ViewPreset());
            dro->UpdateValues();
            m_host.TakeFocus();
        }
    } else if (!systemState.droOn && CDroDlg::s_pActive) {
        CDroDlg* dro = CDroDlg::s_pActive;
        dro->DestroyWindow();
        delete dro;
        systemState.droOn = 0;
    }
    m_host.InvalidateGraphics();
}

void CMachinePart::OnTargetHoming() {
    if (m_pDriveTo) {
        CloseDriveTo();
        return;
    }
    if (!m_pDriveToHost) m_pDriveToHost = std::make_unique<CDriveToOnPart>(*this, m_host);
    m_pDriveTo = std::make_unique<CDriveToDlg>(*m_pDriveToHost, m_host.Frame());
    m_pDriveTo->UpdatePosition(m_dCurrentPoint[0], m_dCurrentPoint[1], m_dCurrentPoint[2], m_dMachineRotary);
    m_pDriveTo->ShowWindow(SW_SHOW);
}

void CMachinePart::CloseDriveTo() {
    if (m_pDriveTo && m_pDriveTo->IsWindow()) m_pDriveTo->DestroyWindow();
    m_pDriveTo.reset();
}

void CMachinePart::DriveToTarget(const double* t, double r) {
    if (!SwitchMotors(kReasonDriveTo, 1, kMotorsOnDisplayMs)) return;
    const bool wasDcc = m_Stagera.IsDCC() != 0;
    ActivateModeDCC(kReasonDriveTo);
    CPmacPt ip(CPmacPt::kIP);
    for (int axis = 0; axis < 3; ++axis) ip.position[axis] = t[axis];
    ip.pcsSlot = CurrentPcsSlot;
    ip.rotary = r;
    ip.stylus = TheStylusDb().GetCurrentId();
    ip.wobble = MotionWobbleActive();
    double x = 0.0, y = 0.0, z = 0.0, rotary = 0.0;
    GetMachineTarget(m_host.Motion(), ip, nullptr, x, y, z, rotary);
    SetTraverseSpeed(traverseSpeed);
    const bool rotaryTable = systemState.machineFlags.TestBits(CMMflags::RotaryAxis);
    if (!MotionWobbleActive() || std::fabs(r - m_dMachineRotary) <= kAngleWithoutAsking ||
        AfxMessageBoxCaption("Adjust Angle only?!", "DCC Note", MB_YESNO | MB_ICONQUESTION) == IDNO)
        PerformMove(kStandOffMove, x, y, z, 0.0, 0.0, 0.0);
    if (rotaryTable) PerformMove(kRotaryMove, x, y, z, r, 0.0, 0.0);
    if (!wasDcc) ActivateModeJOY(kReasonDriveTo);
}

void CMachinePart::CaptureDataPoint() {
    CCaptureOnPart host(*this, m_host);
    CCaptureDataPoint dlg(host, m_host.Frame());
    dlg.DoModal();
}

bool CMachinePart::ProbeAlong(const double approach[3], const double end[3]) {
    const MainObject* program = m_host.GetProgramObject(1);
    const int stylus = TheStylusDb().GetCurrentId();
    const double tag = (program ? program->GetMaxFeatureNumber() : 0) + 1 + stylus * 0.000001;
    m_host.OnPoint(approach[0], approach[1], approach[2], 0.0, kPointIntermediate, tag, 0.0, 0.0, 1.0);
    if (!CheckDccReady()) return false;
    SwitchMotors(kReasonCaptureMotors, 1, kMotorsOnDisplayMs);
    ActivateModeDCC(kReasonCaptureDcc);
    // Each point in the current system, stamped with the stylus, gives the machine's command position.
    auto commandPosition = [&](int kind, const double* machine, double& x, double& y, double& z) {
        CPmacPt pt(kind);
        McsToPcs(pt.position, machine, CurrentPcsSlot, 1);
        pt.pcsSlot = CurrentPcsSlot;
        pt.stylus = stylus;
        double r = 0.0;
        GetMachineTarget(m_host.Motion(), pt, nullptr, x, y, z, r);
    };
    double ax = 0.0, ay = 0.0, az = 0.0, ex = 0.0, ey = 0.0, ez = 0.0;
    const unsigned base = unsigned(std::lround(std::floor(tag)));
    commandPosition(CPmacPt::kIP, approach, ax, ay, az);
    SetTraverseSpeed(traverseSpeed);
    PerformMove(kStandOffMove, ax, ay, az, 0.0, 0.0, MakeMoveTag(base, 0, stylus));
    commandPosition(CPmacPt::kMP, end, ex, ey, ez);
    SetProbingSpeed(probingSpeed);
    PerformMove(kMeasureMove, ex, ey, ez, 0.0, 0.0, MakeMoveTag(base, 1, stylus));
    PerformMove(kStandOffMove, ax, ay, az, 0.0, 0.0, MakeMoveTag(base, 2, stylus));
    // The joystick comes back once the machine stands at the approach point again, not while it probes.
    PerformMove(kHoldMove, ax, ay, az, 0.0, m_host.JoystickHold(kReasonCaptureJoystick), 0.0);
    return true;
}

void CMachinePart::RecordDriveIp(const double* t) {
    CPmacArray*& pendingPath = m_host.PendingPath();
    if (!pendingPath) pendingPath = new CPmacArray;
    pendingPath->AddIP(t[0], t[1], t[2], 0.0, CurrentPcsSlot, TheStylusDb().GetCurrentId());
    if (systemState.beeperOn && !m_host.PlayProbeSound(kIpSound)) m_host.PlaySystemSound("IPPoint");
    m_host.FlashIpRecorded();
}

void CMachinePart::ShowInsertTarget() {
    const ent_tp* previous = m_host.InsertMotionFeature(false);
    const CPmacPt* last = previous ? previous->motionPath->GetLastPt() : nullptr;
    if (!last) return;
    CDccTargetDlg& target = GetDccTarget() ? *GetDccTarget() : OpenDccTarget();
    target.SetZone(0.0);
    target.SetArrivalMessage(WM_DCC_TARGET);
    double t[3];
    PcsToMcs(t, last->position, std::int16_t(last->pcsSlot), 1);
    target.SetTarget(t[0], t[1], t[2], last->rotary, kMoveToEntryPoint,
                     systemState.machineFlags.TestBits(CMMflags::RotaryAxis));
    target.ShowWindow(SW_SHOWNOACTIVATE);
}

LRESULT CMachinePart::OnDccTargetMessage() {
    CloseDccTarget();
    if (!m_host.DccSetting()) return 1;
    double t[3] = {0.0, 0.0, 0.0};
    double r = m_dMachineRotary;
    const ent_tp* next = m_host.InsertMotionFeature(true);
    if (const CPmacPt* so = next ? next->motionPath->GetFirstSO() : nullptr) {
        PcsToMcs(t, so->position, std::int16_t(so->pcsSlot), 1);
        r = so->rotary;
    }
    CDccTargetDlg& target = OpenDccTarget();
    target.SetZone(0.0);
    target.SetArrivalMessage(WM_DCC_TARGET_EXIT);
    target.SetTarget(t[0], t[1], t[2], r, kTeachToExitPoint, systemState.machineFlags.TestBits(CMMflags::RotaryAxis));
    target.ShowWindow(SW_SHOWNOACTIVATE);
    return 1;
}

void CMachinePart::OnDccIpStart() {
    CPmacArray*& pendingPath = m_host.PendingPath();
    // Without a lead-in nothing would move but the hold that gives the joystick back.
    const CPmacPt* first = pendingPath ? pendingPath->GetFirstPt() : nullptr;
    if (!first || !(first->IsKind(CPmacPt::kIP) || first->IsKind(CPmacPt::kGP))) return;
    m_host.DrivePendingPath(true);
}

void CMachinePart::OnDccPointStart() {
    CPmacArray*& pendingPath = m_host.PendingPath();
    if (!pendingPath || pendingPath->GetSize() == 0) return;
    // The path's own hits make the feature: hits taken by hand before would count twice.
    m_host.ClearHits();
    m_host.DrivePendingPath(false);
    m_host.RedrawProfileWindow();
}

bool CMachinePart::CheckDccReady() {
    constexpr UINT kDccSystemError = 1553, kHomeFirst = 1552;
    constexpr int kReasonHomeMotors = 2, kMotorsWaitMs = 500;
    if (!m_host.IsDccOn()) return true;
    if (!m_Stagera.IsWindow()) {
        AfxMessageBox(AfxLoadString(kDccSystemError).c_str(), MB_OK | MB_ICONEXCLAMATION, kDccSystemError);
        return false;
    }
    if (AfxGetProfile().GetProfileInt("Showcode", "DCCCheckBypass", 0)) return true;
    while (!IsMachineHomed()) {
        if (AfxMessageBox(AfxLoadString(kHomeFirst).c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION, kHomeFirst) != IDOK)
            return false;
        SwitchMotors(kReasonHomeMotors, 1, kMotorsWaitMs);
        m_Stagera.GoHome();
    }
    return true;
}
