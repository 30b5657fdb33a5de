// Driving the machine through a generated path at once, under DCC.
#include "autofeaturehost.h"
#include "autofeaturesubclass.h"
#include "ornvik/machine/machinetarget.h"
#include "ornvik/machine/motionhost.h"
#include "ornvik/machine/movetag.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr int kMotorsReason = 13, kMotorsWait = 500, kDccReason = 1, kJoyReason = 36;
constexpr short kSoftLimitQuery = 10, kSoftLimitX = 11;
}  // namespace

// The path is assigned to m_leadIn before the drive starts, so that record is there even if the
// run stops early.
bool CAutoFeatureSubClass::RunPath() {
    ClearHits();
    CPmacArray& path = PendingPath();
    m_leadIn = path;
    return DrivePath(m_host, path, false);
}

// Returns false if the controller is not ready at the start or before a later point. The first
// refusal precedes switching motors and DCC on, so nothing needs undoing; a later one breaks out
// of the loop and still hands control back to the joystick.
bool DrivePath(CAutoFeatureHost& host, CPmacArray& path, bool leadInOnly) {
    CMotionHost& motion = host.Motion();
    // A machine that is not ready (homing cancelled, a controller error) gets no move at all.
    if (!motion.CheckDccReady()) return false;
    motion.SetTraverseSpeed(traverseSpeed);
    motion.SetProbingSpeed(probingSpeed);
    host.SwitchMotors(kMotorsReason, 1, kMotorsWait);
    host.ActivateModeDCC(kDccReason);
    if (!leadInOnly) host.SetRequiredHits(path.CountMP());

    const unsigned base = unsigned(host.Features().featureCount + 1);
    double* last = host.LastMoveTarget();
    bool firstGp = true, completed = true;
    unsigned m = 0;
    for (int i = 0; i < path.GetSize(); ++i) {
        CPmacPt* point = path.PointAt(i);
        if (!point) continue;
        // A lead-in run covers just the points ahead of the first MP or SO, which is also why no
        // hits are requested for it.
        if (leadInOnly && (point->IsKind(CPmacPt::kMP) || point->IsKind(CPmacPt::kSO))) break;
        // m counts only points that exist and are sent, so null entries leave no gap in the tag
        // numbering.
        const double tag = MakeMoveTag(base, m++, point->stylus);
        if (!motion.CheckDccReady()) {
            completed = false;
            break;
        }
        double x, y, z, r;
        if (point->IsKind(CPmacPt::kMP)) {
            GetMachineTargetFrom(motion, *point, last, x, y, z, r);
            motion.PerformMove(CMotionHost::kMeasureMove, x, y, z, 0.0, 0.0, tag);
            continue;
        }
        if (point->IsKind(CPmacPt::kGP)) {
            host.GetSoftLimits(kSoftLimitQuery);
            // The first GP seeds last with queries 11, 12 and 13 for the three axes; later GPs
            // keep what it holds. As last points into the host, its values outlive this call.
            if (firstGp)
                for (short axis = 0; axis < 3; ++axis) last[axis] = host.GetSoftLimits(short(kSoftLimitX + axis));
            firstGp = false;
            ProjectToFeature(motion, *point, last[0], last[1], last[2]);
        }
        GetMachineTarget(motion, *point, nullptr, x, y, z, r);
        motion.PerformMove(CMotionHost::kStandOffMove, x, y, z, 0.0, 0.0, tag);
    }
    host.ReturnToJoystick(kJoyReason);
    return completed;
}
