// The scan set-up dialogs of the measuring part: the scan-method chooser, the 2-D scan set-up, the line
// laser's configuration and scan set-up and the surface tracer's set-up, with the passes of a laser scan.
#include <utility>
#include "framework/gui/cmdtarget.h"
#include "framework/gui/wnd.h"
#include "ornvik/autofeature/autofeaturehost.h"
#include "ornvik/autofeature/laserscan.h"
#include "ornvik/autofeature/lduconfig.h"
#include "ornvik/autofeature/orntracerdlg.h"
#include "ornvik/autofeature/scandialoghost.h"
#include "ornvik/autofeature/selectscan.h"
#include "ornvik/autofeature/sp600scan.h"
#include "ornvik/machine/hosts/stagera.h"
#include "ornvik/machine/motionhost.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/probe/stylusdb.h"
#include "measureids.h"
#include "measurepart.h"

namespace {
constexpr int kReasonPass = 4;
constexpr double kHoldPassStart = -17.0, kHoldPassEnd = -16.0, kPassTag = 2.0;
constexpr int kScan2dHits = 10000;
// The measure commands under way that the controller's 2-D scan takes its approach for.
constexpr int kApproachCommands[] = {10054, 10055};

// Adapter through which the scan dialogs reach the part. Reads come from the live document,
// session and machine, and scan settings go straight into the part's CScanState, so cancelling a
// dialog does not by itself undo them. It holds references only and must not outlive the part.
class CMeasureScanDialogHost final : public CScanDialogHost {
public:
    explicit CMeasureScanDialogHost(CMeasurePart& part) : m_part(part), m_host(part.Host()) {}

    CStagera& Table() override { return m_host.Table(); }
    CLaserLibrary& Laser() override { return m_host.LaserLibrary(); }
    bool IsDccOn() const override { return m_part.Document().dccSetting != 0; }
    int CurrentCommand() const override { return m_part.Document().session.command; }
    void GetMachinePosition(double* out) const override { m_part.Machine().GetMachinePosition(out); }
    void SetScanApproach(int code) override { m_part.Scan().approachCode = code; }
    // OnSp600Scan looks at the session's command after the dialog closes to decide whether to post
    // the tracing command, so the change made here is its signal.
    void BeginSurfaceScan2D() override {
        m_part.Scan().pointsPerLine = kScan2dHits;
        m_part.Scan().digitizingPaused = false;
        m_part.Document().session.command = ID_SURFACE_TRACING_2D;
    }
    CString StylusDiameterText() const override {
        return Stylus_tp::FormatDiameter(TheStylusDb().GetCurrent(), systemState.generalFlags.TestBits(Bitflags::Metric));
    }
    // Unlike the 2-D scan, which clears the flag, the tracer starts out paused.
    void SetTracer(double distance, int pointsPerLine) override {
        CScanState& s = m_part.Scan();
        s.digitizingDistance = distance;
        s.pointsPerLine = pointsPerLine;
        s.digitizingPaused = true;
    }
    short LaserSensor() const override { return short(m_host.LaserSensor()); }
    double& LaserExposure() override { return m_host.LaserExposure(); }
    int LaserDensity() const override { return m_host.LaserDensity(); }
    // The caller gets the arrays themselves, so what is written through these pointers is what
    // RunLaserPasses later copies as the ends of the first pass.
    double* PassStart() override { return m_part.Scan().start; }
    double* PassStop() override { return m_part.Scan().end; }
    void SetShowGraphicsAtEnd(bool show) override { m_part.Scan().showGraphicsAtEnd = show ? 1 : 0; }
    void LaserCenterRange() override { m_part.LaserCenterRange(true); }
    void RunLaserPasses(int passes, double speed) override { m_part.RunLaserPasses(passes, speed); }
    void ActivateModeJoy(int reason) override { m_part.Machine().ActivateModeJOY(reason); }
    void ToggleTargetHoming() override { m_part.Document().PostCommand(ID_TARGET_HOMING); }

private:
    CMeasurePart& m_part;
    CMeasurePartHost& m_host;
};
}  // namespace

void CMeasurePart::OnLaserConfig() {
    // The host is declared before the dialog, so it is destroyed after it; the other handlers keep
    // this order too.
    CMeasureScanDialogHost host(*this);
    CLduConfig dlg(host, m_host.Frame());
    dlg.DoModal();
}

void CMeasurePart::OnSelectScanMethod() {
    CMeasureScanDialogHost host(*this);
    CSelectScan dlg(host, m_host.Frame());
    // Set before DoModal so that the dialog has the mode from the start.
    dlg.m_bDcc = Document().dccSetting != 0;
    dlg.DoModal();
}

void CMeasurePart::OnSp600Scan() {
    CMeasureScanDialogHost host(*this);
    CSp600Scan dlg(host, m_host.Frame());
    if (dlg.DoModal() != IDOK) return;
    CMeasureSession& session = Session();
    CStagera& table = m_host.Table();
    // The dialog may have changed the command through BeginSurfaceScan2D, so it is read only now.
    // A 2-D scan sends its approach code raised by 10, while the two commands in kApproachCommands
    // send it as it is: code 3 goes out as 13 or as 3.
    if (session.command == ID_SURFACE_TRACING_2D) {
        Document().PostCommand(ID_SURFACE_TRACING_2D);
        table.SetDelay(short(m_scan.approachCode + 10));
    } else if (session.command == kApproachCommands[0] || session.command == kApproachCommands[1]) {
        table.SetDelay(short(m_scan.approachCode));
    }
}

void CMeasurePart::OnLaserScanning() {
    CMeasureScanDialogHost host(*this);
    CLaserScan dlg(host, m_host.Frame());
    dlg.DoModal();
}

void CMeasurePart::OnUpdateLaserScanning(CCmdUI* pCmdUI) {
    pCmdUI->Enable(systemState.machineFlags.TestBits(CMMflags::LdiLaserActive));
}

void CMeasurePart::OnOrnTracer() {
    CMeasureScanDialogHost host(*this);
    COrnTracerDlg dlg(host, m_host.Frame());
    if (dlg.DoModal() == IDOK) Document().PostCommand(ID_SURFACE_TRACER);
}

// ---- The passes of a laser scan ---------------------------------------------------------------------

void CMeasurePart::RunLaserPasses(int passes, double speed) {
    CScanState& s = m_scan;
    CMotionHost& motion = m_host.AutoFeatureHost().Motion();
    // Checked before anything is stored, so a refusal leaves the earlier pass state as it was.
    if (!motion.CheckDccReady()) return;
    // These are working copies, because NextLaserPass swaps and shifts them; start and end keep
    // their values.
    for (int k = 0; k < 3; ++k) {
        s.passFrom[k] = s.start[k];
        s.passTo[k] = s.end[k];
    }
    // The first pass is driven below, so 3 passes leave 2 for NextLaserPass.
    s.passesLeft = passes - 1;
    s.passSpeed = speed;
    Machine().ActivateModeDCC(kReasonPass);
    DriveLaserPass();
}

// Sends one pass as two moves: to passFrom at the general traverse speed, then to passTo at the
// pass speed. Each speed has to be set before its move.
void CMeasurePart::DriveLaserPass() {
    CScanState& s = m_scan;
    CMotionHost& motion = m_host.AutoFeatureHost().Motion();
    motion.SetTraverseSpeed(traverseSpeed);
    motion.PerformMove(CMotionHost::kHoldMove, s.passFrom[0], s.passFrom[1], s.passFrom[2], 0.0, kHoldPassStart,
                       kPassTag);
    motion.SetTraverseSpeed(s.passSpeed);
    motion.PerformMove(CMotionHost::kHoldMove, s.passTo[0], s.passTo[1], s.passTo[2], 0.0, kHoldPassEnd, kPassTag);
}

// Returns false when no pass is left, otherwise drives the next one. With first ends A and B, the
// second pass runs from B to A moved by one kPassShift and the third from A to B moved by two,
// since the shifts add up. RunLaserPasses must have set the ends and the speed before.
bool CMeasurePart::NextLaserPass() {
    CScanState& s = m_scan;
    if (s.passesLeft <= 0) return false;
    --s.passesLeft;
    // The next pass runs back the other way, one shift further along X.
    for (int k = 0; k < 3; ++k) std::swap(s.passFrom[k], s.passTo[k]);
    s.passFrom[0] += CLaserScan::kPassShift;
    s.passTo[0] += CLaserScan::kPassShift;
    DriveLaserPass();
    return true;
}
