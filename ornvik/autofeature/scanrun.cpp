// The touch scan's run: one target a hit, its height (or depth) predicted from the hits so far, or every
// move at once over a constant clearance plane.
#include <algorithm>
#include <cmath>
#include <utility>
#include "framework/core/stringtable.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/motionhost.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/dateformat.h"
#include "scansubclass.h"

namespace {
constexpr int kCommandArmed = 110, kCommandScanning = 111;
constexpr UINT kIdsNoPath = 144, kIdsNotTaught = 582, kIdsWarnLineStart = 434, kIdsWarnStart = 110;
constexpr UINT kIdsScanning = 713, kIdsScanPrompt = 111, kIdsPaused = 801, kIdsTooManyForClearance = 4183001;
constexpr int kScanFeatureCode = 521;
// SendMoves gives this one tag to the moves of both stepping styles; only queued moves and the
// recorded first approach point carry a MoveTag number.
constexpr double kSteppedTag = 0.001;
constexpr int kDccVertical = 6, kDccHorizontal = 7, kJoyVertical = 4, kJoyHorizontal = 5;
constexpr int kReqQueued = 3, kReqVertical = 4, kReqHorizontal = 5;

// Times become a plain count of days so that they can be subtracted and scaled; FromDays turns the
// result back.
double Days(const COleDateTime& t) { return COleDateTime::ToContinuous(t.m_dt); }
COleDateTime FromDays(double days) { return COleDateTime(COleDateTime::FromContinuous(days)); }

// Walks back from the tail, so n = 0 is the newest hit. When the list holds fewer than n + 1 hits
// the oldest one is returned; null comes back only for an empty list.
const double* NthLastHit(const CMeasureSession& session, int n) {
    auto& hits = const_cast<CObList&>(session.Hits());
    POSITION pos = hits.GetTailPosition();
    const hit_tp* hit = nullptr;
    for (int i = 0; i <= n && pos; ++i) hit = static_cast<const hit_tp*>(hits.GetPrev(pos));
    return hit ? hit->point : nullptr;
}
}  // namespace

// The whole part is the next feature's number, the first four decimals the move, the next two the
// stylus: 4 features, move 3 and stylus 2 give 5.000302. The parts stay apart while the counter is
// below 10,000 and the stylus number below 100.
double CScanSubClass::MoveTag(int counter) const {
    return (m_host.Features().featureCount + 1) + counter * 0.0001 + m_host.StylusId() * 1e-6;
}

// The pending path is replaced before the targets are checked, so an Execute that is then refused
// has still discarded the old path.
void CScanSubClass::OnExecute() {
    CPmacArray*& path = m_host.Features().pendingPath;
    delete std::exchange(path, new CPmacArray);
    const std::vector<ScanPoint>& points = m_host.ScanPoints();
    if (points.empty()) {
        ShowWarning(kIdsNoPath);
        return;
    }
    // Three moves a target make 9,999 for 3,333 targets; one target more would reach 10,002, and
    // MoveTag would carry into the next feature's whole number.
    if (constantClearance && int(points.size()) > kMaxClearancePoints) {
        m_host.ShowMessage(FormatString(AfxLoadString(kIdsTooManyForClearance).c_str(), kMaxClearancePoints,
                                        int(points.size())));
        return;
    }
    StartExecution();
}

// Arms the run without moving the machine. The first moves go out when OnHit or RunScanMoves is
// next called and finds the index at 0.
void CScanSubClass::StartExecution() {
    if (!taught) {
        m_host.ShowMessage(AfxLoadString(kIdsNotTaught));
        return;
    }
    CMeasureSession& session = m_host.Features().session;
    session.ClearHits();
    session.hitsTaken = 0;
    session.requiredHits = 0;
    currentIndex = 0;
    m_verticalMoves = m_horizontalMoves = 0;
    m_host.SetStatusCounter(-1);
    session.command = kCommandArmed;
    ShowWarning(scanKind == kKindTwoPoint ? kIdsWarnLineStart : kIdsWarnStart);
}

void CScanSubClass::OnHit() {
    if (!paused) ScanNextPoint(constantClearance);
}

// Reached from BeginStep once the targets are used up. The dialog is closed last, and BeginStep's
// callers return at once on its false, so no step goes on after the close.
void CScanSubClass::EndOfScan(int joystickMode) {
    // A clipping plane limits height, so it is passed on only for the vertical scan.
    const bool clip = joystickMode == kJoyVertical && clipSet;
    m_host.CreateScanFeature(kScanFeatureCode, clip, clipHeight);
    m_host.Features().session.command = 0;
    m_host.SetStatusCounter(-1);
    m_host.ShowPrompt(CString());
    m_host.RepaintMain();
    m_host.ReturnToJoystick(joystickMode);
    m_view.CloseScan();
}

// Refreshes at every second target from the third step on, scaling the mean time per target to the
// whole path: 10 of 50 targets done in 2 minutes puts the end 10 minutes after the start.
void CScanSubClass::ShowEstimate() {
    if (currentIndex <= 1 || currentIndex % 2 != 0) return;
    const double start = Days(startTime);
    const double elapsed = Days(m_host.Now()) - start;
    estimate = FromDays(start + elapsed / currentIndex * double(m_host.ScanPoints().size()));
    m_view.ShowText(IDC_EXECUTE_TIME, FormatDate(estimate, kDateTime));
}

// Approach, touch, and back to the same approach point. The tip offset is written into the
// caller's own arrays, so anything that needs the uncorrected points must use them before this
// call.
void CScanSubClass::SendMoves(double* target, double* approach, double tag) {
    m_host.ApplyTipOffset(target, target);
    m_host.ApplyTipOffset(approach, approach);
    CMotionHost& motion = m_host.Motion();
    motion.SetProbingSpeed(probingSpeed);
    motion.PerformMove(CMotionHost::kStandOffMove, approach[0], approach[1], approach[2], 0.0, 0.0, tag);
    motion.PerformMove(CMotionHost::kMeasureMove, target[0], target[1], target[2], 0.0, 0.0, tag);
    motion.PerformMove(CMotionHost::kStandOffMove, approach[0], approach[1], approach[2], 0.0, 0.0, tag);
}

bool CScanSubClass::BeginStep(int dccMode, int reqReason, int joystickMode) {
    ShowWarning(kIdsScanning);
    // A machine that is not ready is sent nothing; the run waits for the next start.
    if (!m_host.Motion().CheckDccReady()) return false;
    m_host.ActivateModeDCC(dccMode);
    CMeasureSession& session = m_host.Features().session;
    // Hits that came in between arming and the first step are dropped here, so that the height and
    // depth predictions see only the scan's own hits. This follows the readiness check, so a
    // refused start loses no hits and starts no clock.
    if (currentIndex == 0) {
        session.ClearHits();
        startTime = m_host.Now();
    }
    const int count = int(m_host.ScanPoints().size());
    m_host.SetStatusCounter(session.requiredHits);
    m_host.ShowPrompt(AfxLoadString(kIdsScanPrompt));
    session.command = kCommandScanning;
    m_host.SetReqNoOfHits(count, reqReason);
    // The index advances after a target's moves are sent, so the scan ends one call after the last
    // target: with 5 targets, calls at index 0 to 4 send moves and the call at index 5 ends the
    // run.
    if (currentIndex < count) return true;
    EndOfScan(joystickMode);
    return false;
}

void CScanSubClass::ScanNextPoint(bool constantClearance) {
    if (!BeginStep(kDccVertical, kReqVertical, kJoyVertical)) return;
    CMeasureSession& session = m_host.Features().session;
    const std::vector<ScanPoint>& points = m_host.ScanPoints();
    const double* offset = m_host.ScanApproachOffset();
    double p[3] = {points[currentIndex][0], points[currentIndex][1], points[currentIndex][2]};
    double a[3];
    // No hit exists yet to predict from, so the first approach lies straight above the target at
    // the height the machine last reported.
    if (currentIndex == 0) {
        double raw[3];
        m_host.GetLastRawPosition(raw);
        a[0] = p[0], a[1] = p[1], a[2] = raw[2];
    } else {
        for (int n = 0; n < 3; ++n) a[n] = p[n] + offset[n];
    }
    // The moves all go out at index 0; the later calls, one a hit, only advance the index until
    // BeginStep finds the end.
    if (constantClearance) {
        QueueAllMoves();
        ++currentIndex;
        return;
    }
    const double tag = MoveTag(++m_verticalMoves);
    ShowEstimate();
    // The first target's taught height is kept for the second step, which has just one hit to
    // compare with it. If no hit is listed later on, a target keeps its taught height.
    if (currentIndex == 0) {
        m_lastStep[2] = p[2];
        m_host.RecordIntermediatePoint(a, tag);
    } else if (const double* h1 = NthLastHit(session, 0)) {
        double s = 0.0;
        // The last change in height is assumed to go on, by one grid distance at most. With a 0.1
        // grid, hits at 1.00 and then 1.04 aim at 1.08, while 1.00 and then 1.50 aim at 1.60. With
        // one hit the change is taken from the first target: 2.00 aimed and 1.97 hit aim at 1.94.
        const double* h2 = currentIndex >= 2 ? NthLastHit(session, 1) : nullptr;
        if (h2) {
            s = std::clamp(h1[2] - h2[2], -gridDistance, gridDistance);
        } else {
            s = h1[2] - m_lastStep[2];
        }
        m_lastStep[2] = s;
        p[2] = h1[2] + s;
        a[2] = p[2] + offset[2];
    }
    // The nominal point is set before over-travel and tip offset change the arrays, so it stays
    // the predicted surface point and not the end of the drive.
    double pcsTarget[3], pcsApproach[3];
    m_host.Features().pcs.McsToPcs(pcsTarget, p, m_host.Features().pcs.current, 1);
    m_host.Features().pcs.McsToPcs(pcsApproach, a, m_host.Features().pcs.current, 1);
    m_host.SetCurrentTarget(pcsTarget, pcsApproach);
    // The measuring move aims past the predicted surface, so the probe still meets a surface
    // somewhat lower than expected.
    p[2] -= overTravel;
    m_verticalMoves += 2;
    SendMoves(p, a, kSteppedTag);
    ++currentIndex;
}

void CScanSubClass::QueueAllMoves() {
    if (currentIndex != 0) return;
    const std::vector<ScanPoint>& points = m_host.ScanPoints();
    m_host.SetReqNoOfHits(int(points.size()), kReqQueued);
    const double* offset = m_host.ScanApproachOffset();
    CMotionHost& motion = m_host.Motion();
    int k = 0;
    for (const ScanPoint& point : points) {
        double p[3] = {point[0], point[1], point[2]};
        // The approach height comes from the scan plane and not from the target, so travel between
        // targets stays at one level: a plane at 2.0 with an offset of 0.3 gives 2.3 throughout.
        double a[3] = {p[0] + offset[0], p[1] + offset[1], scanPlaneHeight + offset[2]};
        p[2] -= overTravel;
        // A stylus with a tip offset probes beside its targets unless the offset is applied here too.
        m_host.ApplyTipOffset(p, p);
        m_host.ApplyTipOffset(a, a);
        motion.SetProbingSpeed(probingSpeed);
        motion.PerformMove(CMotionHost::kStandOffMove, a[0], a[1], a[2], 0.0, 0.0, MoveTag(++k));
        motion.PerformMove(CMotionHost::kMeasureMove, p[0], p[1], p[2], 0.0, 0.0, MoveTag(++k));
        motion.PerformMove(CMotionHost::kStandOffMove, a[0], a[1], a[2], 0.0, 0.0, MoveTag(++k));
    }
}

// The sideways counterpart of ScanNextPoint: it predicts depth along the probing axis instead of
// height. It tests the pause itself, which OnHit does for the vertical scan.
void CScanSubClass::RunScanMoves() {
    if (paused) return;
    if (!BeginStep(kDccHorizontal, kReqHorizontal, kJoyHorizontal)) return;
    CMeasureSession& session = m_host.Features().session;
    const std::vector<ScanPoint>& points = m_host.ScanPoints();
    const double* offset = m_host.ScanApproachOffset();
    double p[3] = {points[currentIndex][0], points[currentIndex][1], points[currentIndex][2]};
    double a[3];
    for (int n = 0; n < 3; ++n) a[n] = p[n] + offset[n];
    const double tag = MoveTag(++m_horizontalMoves);
    ShowEstimate();
    const int dir = approachDirection;
    // An unknown direction gives -1: the targets then stay as taught, with neither prediction nor
    // over-travel.
    const int axis = dir == kDirPlusX || dir == kDirMinusX ? 0 : dir == kDirPlusY || dir == kDirMinusY ? 1 : -1;
    if (currentIndex == 0) {
        for (int n = 0; n < 3; ++n) m_lastStep[n] = p[n];
        m_host.RecordIntermediatePoint(a, tag);
    } else if (const double* h1 = NthLastHit(session, 0); h1 && axis >= 0) {
        const double* h2 = currentIndex >= 2 ? NthLastHit(session, 1) : nullptr;
        double s = 0.0;
        if (h2) {
            s = h1[axis] - h2[axis];
            // Only a step further along the probing direction is limited, to half a grid; a step
            // back is followed in full. For +X and a 0.1 grid, hits at 1.00 and then 1.08 aim at
            // 1.13, while 1.08 and then 1.00 aim at 0.92.
            const double half = gridDistance / 2.0;
            if (dir == kDirPlusX || dir == kDirPlusY) s = std::min(s, half);
            else s = std::max(s, -half);
        } else {
            s = h1[axis] - m_lastStep[axis];
        }
        p[axis] = h1[axis] + s;
        a[axis] = p[axis] + offset[axis];
    }
    double pcsTarget[3], pcsApproach[3];
    m_host.Features().pcs.McsToPcs(pcsTarget, p, m_host.Features().pcs.current, 1);
    m_host.Features().pcs.McsToPcs(pcsApproach, a, m_host.Features().pcs.current, 1);
    m_host.SetCurrentTarget(pcsTarget, pcsApproach);
    switch (dir) {
    case kDirPlusX: p[0] += overTravel; break;
    case kDirMinusX: p[0] -= overTravel; break;
    case kDirPlusY: p[1] += overTravel; break;
    case kDirMinusY: p[1] -= overTravel; break;
    default: break;
    }
    m_horizontalMoves += 2;
    SendMoves(p, a, kSteppedTag);
    ++currentIndex;
}

void CScanSubClass::OnPause() {
    paused = true;
    // The field holds the moment of the pause until OnRestart reads it; the steps that would write
    // a new estimate are refused by OnHit and RunScanMoves meanwhile.
    estimate = m_host.Now();
    ShowWarning(kIdsPaused);
}

void CScanSubClass::OnRestart() {
    switch (m_host.AskRestart()) {
    case 1:
        currentIndex = 0;
        paused = false;
        OnExecute();
        break;
    case 2:
        // The flag has to be cleared before the step below, since both OnHit and RunScanMoves
        // return at once while it is set.
        paused = false;
        // The start moves forward by the length of the pause, which keeps the pause out of the
        // estimate: started at 10:00, paused at 10:20 and continued at 10:30, the run counts from
        // 10:10.
        startTime = FromDays(Days(startTime) + Days(m_host.Now()) - Days(estimate));
        if (scanKind == kKindTwoPoint) RunScanMoves();
        else OnHit();
        break;
    default: break;
    }
}

// Ends a paused run before its last target; a run in progress ignores the call.
void CScanSubClass::OnComplete() {
    if (!paused) return;
    m_host.CreateScanFeature(kScanFeatureCode, clipSet, clipHeight);
    m_host.Features().session.command = 0;
    m_host.SetStatusCounter(-1);
    m_host.ShowPrompt(CString());
    m_view.CloseScan();
}
