// The machine part's robot stage: the stage position, the moves onto it before and after a run, and the
// Target window that leads the machine there.
#include "machinepart.h"
#include <cmath>
#include "framework/core/profile.h"
#include "ornvik/machine/motionhost.h"
#include "ornvik/machine/programformachine.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr int kReasonStageMotors = 8, kReasonStageDcc = 24, kReasonStageJoystick = 44;
constexpr int kStageBeforeRun = 600, kStageAfterRun = 601;
constexpr double kHoldStageBefore = -24.0, kHoldStageAfter = -25.0;
// The height in machine Z the stage move crosses at, just under the top of the travel.
constexpr double kStageSafeZ = -0.5;

constexpr UINT kReturnToStaging = 1646;
}  // namespace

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
    PerformMove(CMotionHost::kHoldMove, stage[0], stage[1], stage[2], 0.0, hold, 0.0);
}

void CMachinePart::OnMoveToStagePosition() {
    DigitalIOFlags& word = m_state.digitalIO;
    if (!DigitalFunctionsActive()) return;
    word.SetChannel(9, false);
    const double x = m_dMachinePosition[0], y = m_dMachinePosition[1];
    double stage[3];
    ReadStagePosition(stage);
    if (DistanceToStage(stage) <= CDigitalIO::kStageZone) return;
    SwitchMotors(kReasonStageMotors, 1, kMotorsOnDisplayMs);
    if (!CheckDccReady()) return;
    ActivateModeDCC(kReasonStageDcc);
    PerformMove(CMotionHost::kStandOffMove, x, y, kStageSafeZ, 0.0, 0.0, 0.0);
    PerformMove(CMotionHost::kStandOffMove, stage[0], stage[1], kStageSafeZ, 0.0, 0.0, 0.0);
    MoveToStagePosition(kStageBeforeRun);
    ActivateModeJOY(kReasonStageJoystick);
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
    m_program->RecordCommandStep(message == WM_ROBOT_STAGE_END ? UINT(ID_ROBOT_STAGE_END) : UINT(ID_ROBOT_STAGE_BEGIN_STEP));
    return 0;
}
