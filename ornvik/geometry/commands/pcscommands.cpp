/*
 * Builds a new part coordinate system from the last one or two features of the program: one
 * handler levels an axis, one turns a second axis about it, one sets origin coordinates. A handler
 * saves the slot indexes, has Begin claim the command and a new slot, fills that slot's record
 * with the help of the reference slot, then records and outputs a program step. Exits after Begin
 * has succeeded must clear CommandUnderWay, and failed ones must give the slot back first. The
 * quick commands run through the same handlers, which post the following command at the end.
 */
#include "pcscommands.h"
#include <cmath>
#include <cstring>
#include "ornvik/geometry/geometryhooks.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/pcsalign.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/systemstate.h"
#include "pcscommandids.h"
#include "pcshost.h"

namespace {
// Least distance between the two alignment points, in the units of the machine coordinates; a
// distance of exactly 0.01 is refused too.
constexpr double kTooClose = 0.01;
constexpr int kSizeRow = 3;

// The test for 0 is needed because strchr also finds the terminating null, so a character of 0
// would otherwise belong to any set.
bool IsOneOf(char c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }

bool IsSinglePointKind(int kind) {
    return kind == kKindPoint || kind == kKindCircle || kind == kKindSphere || kind == kKindThread ||
           kind == kKindSlot;
}
bool IsAxisKind(int kind) { return kind == kKindCylinder || kind == kKindCone; }

// The point a one-point feature contributes, machine coordinates.
void SinglePoint(const ent_tp& f, double* out) {
    switch (f.kind) {
    case kKindPoint: VecCopy(out, f.method == 'E' ? f.block.point.point : f.block.point.rawPoint, 3); break;
    case kKindSphere: VecCopy(out, f.block.sphere.centre, 3); break;
    default: f.GetReferencePoint(out, CurrentPcsSlot); break;
    }
}

// A point's working-plane character, the plane letter of the others.
char PlaneChar(const ent_tp& f) {
    if (f.kind == kKindPoint) return f.method == 'E' ? '5' : f.plane;
    return f.GetPlaneLetter();
}

// Anything but a cylinder is read as a cone, so callers check IsAxisKind first.
void AxisPoints(const ent_tp& f, double* p1, double* p2) {
    if (f.kind == kKindCylinder) {
        VecCopy(p1, f.block.cylinder.axisStart, 3);
        VecCopy(p2, f.block.cylinder.axisEnd, 3);
    } else {
        VecCopy(p1, f.block.cone.axisStart, 3);
        VecCopy(p2, f.block.cone.axisEnd, 3);
    }
}

// Sets coordinate axis of a machine point, taken in slot, to 0.
void Flatten(double* point, int axis, std::int16_t slot) {
    // A negative axis leaves the point alone. Otherwise the point goes into the slot and back, so
    // that only the one slot coordinate changes: with axis 2, slot coordinates (10, 5, 3) become
    // (10, 5, 0).
    if (axis < 0) return;
    double p[3];
    McsToPcs(p, point, slot, 1);
    p[axis] = 0.0;
    PcsToMcs(point, p, slot, 1);
}

// Two points of the line where two planes (point, normal) meet; false when they are parallel.
bool PlanePlaneLine(const double* q1, const double* n1, const double* q2, const double* n2, double* a,
                    double* b) {
    double d[3];
    VecCross(d, n1, n2, 3);
    const double dd = VecDot(d, d, 3);
    // dd is the squared sine of the angle between the planes times both squared normal lengths, so
    // the limit is a sine of about 1e-6 whatever the lengths of the normals.
    if (dd < 1e-12 * VecDot(n1, n1, 3) * VecDot(n2, n2, 3)) return false;
    // The point of the line nearest the origin solves n1.x = h1, n2.x = h2, d.x = 0.
    const double h1 = VecDot(n1, q1, 3), h2 = VecDot(n2, q2, 3);
    // For z = 2 with normal (0, 0, 1) and x = 5 with normal (1, 0, 0), d is (0, 1, 0), a is (5, 0,
    // 2) and b, one unit further along the line, is (5, 1, 2).
    double t1[3], t2[3];
    VecCross(t1, n2, d, 3);
    VecCross(t2, d, n1, 3);
    for (int i = 0; i < 3; ++i) {
        a[i] = (h1 * t1[i] + h2 * t2[i]) / dd;
        b[i] = a[i] + d[i] / std::sqrt(dd);
    }
    return true;
}
}  // namespace

// Repeats the handlers' checks on kinds and plane characters without doing the geometry. An
// enabled command can still fail, for instance on points that are too close together.
bool CPcsCommands::IsEnabled(UINT command) {
    if (m_host.IsPcsProgramEmpty() || systemState.machineFlags.TestBits(CMMflags::FileLock) || autoRunActive > 0)
        return false;
    const ent_tp* f = m_host.GetPcsFeature(-1);
    if (!f) return false;
    const ent_tp* before = m_host.GetPcsFeature(-2);
    switch (command) {
    case ID_PCS_ORIENT:
        if (f->kind == kKindPlane || IsAxisKind(f->kind)) return true;
        if (f->kind == kKindLine) return f->Is3D();
        if (f->kind == kKindPoint || f->kind == kKindSphere)
            return (f->kind == kKindSphere || f->Is3D()) && before && before->Is3D();
        return false;
    case ID_PCS_ALIGN: {
        // These kinds supply both alignment points themselves, so no feature before them is
        // needed.
        if (f->kind == kKindLine || f->kind == kKindPlane || IsAxisKind(f->kind)) return true;
        if (!IsSinglePointKind(f->kind)) return false;
        if (!before || !(IsSinglePointKind(before->kind) || IsAxisKind(before->kind))) return false;
        const char last = PlaneChar(*f), previous = PlaneChar(*before);
        if (!IsOneOf(last, "124568ABC9")) return true;
        // Mirrors OnAlign: both points need the same character, and the plane comes either from a
        // complete system or from the primary axis already chosen.
        if (IsOneOf(last, "124689"))
            return last == previous && (PcsRecord(CurrentPcsSlot).IsComplete() ||
                                        DirectionPlaneForPrimary(last, PcsRecord(CurrentPcsSlot).primary) != 0);
        if (last == '5') return IsOneOf(previous, "5ABC");
        return previous == last || previous == '5';
    }
    case ID_PCS_ORIGIN: {
        int x, y, z;
        f->GetPlaneAxes(x, y, z);
        return x || y || z;
    }
    default:
        return false;
    }
}

// Leaves a quick command listed in keep under way, so that the handler can later post its
// successor; otherwise action becomes the command. A null return means that CommandUnderWay is 0
// and no slot is held. On success the new slot is HighestPcsSlot.
ent_tp* CPcsCommands::Begin(int action, std::initializer_list<int> keep) {
    bool kept = false;
    for (int id : keep) kept = kept || m_host.CommandUnderWay() == id;
    if (!kept) m_host.CommandUnderWay() = action;
    if (m_host.RefusePcsRepeat(m_host.GetLastStepCommand(), m_host.CommandUnderWay())) {
        m_host.CommandUnderWay() = 0;
        return nullptr;
    }
    ent_tp* f = m_host.GetPcsFeature(-1);
    if (!f) {
        m_host.ShowPcsMessage(IDS_PCS_NO_FEATURES);
        m_host.CommandUnderWay() = 0;
        return nullptr;
    }
    // Claimed last, so that the earlier exits have no slot to give back.
    if (NewPcsSlot() < 0) {
        m_host.CommandUnderWay() = 0;
        return nullptr;
    }
    return f;
}

namespace {
// The indexes before a command, put back when it gives its slot back.
struct SavedIndexes {
    // Must be constructed before Begin, while the indexes still describe the state to return to.
    std::int16_t current = CurrentPcsSlot, latest = LatestPcsSlot;
    void GiveBack() const {
        ReleasePcsSlot();
        CurrentPcsSlot = current;
        LatestPcsSlot = latest;
    }
};
}  // namespace

// Takes a direction from the feature, or from the last two when the last is a point or sphere, and
// levels the reference axis nearest to it. The reference slot is noted before Begin and serves for
// the conversions throughout.
void CPcsCommands::OnOrient() {
    const std::int16_t reference = CurrentPcsSlot;
    SavedIndexes saved;
    ent_tp* f = Begin(ID_PCS_ORIENT, {ID_QUICK_PCS_ORIENT});
    if (!f) return;
    const std::int16_t slot = HighestPcsSlot;
    ent_tp* before = m_host.GetPcsFeature(-2);
    double d[3] = {0, 0, 0};
    int count = 1;
    bool ok = true;
    switch (f->kind) {
    case kKindPoint:
    case kKindSphere:
        if (f->kind == kKindPoint && (!f->Is3D() || IsOneOf(f->plane, "24689"))) ok = false;
        if (!before || !before->Is3D()) ok = false;
        if (ok) {
            double r[3];
            before->GetReferencePoint(r, reference);
            // Runs from the last feature to the one before. Its sign does not matter, as it is
            // settled against the reference axis below.
            VecSub(d, r, f->kind == kKindPoint ? f->block.point.point : f->block.sphere.centre, 3);
            count = 2;
        }
        break;
    case kKindLine:
        ok = f->Is3D();
        VecSub(d, f->block.line.end, f->block.line.start, 3);
        break;
    case kKindPlane: VecScale(d, -1.0, f->block.plane.normal, 3); break;
    case kKindCylinder:
    case kKindCone: {
        double a[3], b[3];
        AxisPoints(*f, a, b);
        VecSub(d, b, a, 3);
        break;
    }
    default: ok = false;
    }
    // A zero vector, as from two coincident points, has no direction and must be caught before it
    // is normalised.
    if (!ok || VecNorm(d, 3) == 0.0) {
        m_host.ShowPcsMessage(IDS_PCS_NO_FEATURES);
        saved.GiveBack();
        m_host.CommandUnderWay() = 0;
        return;
    }
    VecNormalize(d, d, 3);
    systemState.generalFlags.SetBits(Bitflags::PcsStatus, true);
    view_tp& record = PcsTable[slot];
    record.ClearEstablished();
    double inPcs[3];
    RotateToPcs(inPcs, d, reference);
    // The largest component in the reference system names the axis to level. A direction of (0.1,
    // -0.2, -0.97) gives k = 2 and is reversed, so that the new Z stays on the side of the old
    // one.
    const int k = VecMaxAbsIndex(inPcs, 3);
    record.planeAxis = k;
    if (inPcs[k] < 0.0) VecScale(d, -1.0, d, 3);
    const PcsAxisChoice axes = OrientAxes(k);
    record.LevelAxis(d, axes.primary, axes.secondary, axes.third, reference);
    // The record is not copied from the reference here as in the other two handlers; the origin is
    // carried over by itself.
    VecCopy(record.origin, PcsRecord(reference).origin, 3);
    MakePcsSlotCurrent(slot, true);
    ent_tp* step = m_host.RecordPcsStep(ID_PCS_ORIENT_STEP, k, "");
    if (!step) {
        saved.GiveBack();
        m_host.CommandUnderWay() = 0;
        return;
    }
    // References are counted once the step exists, so the failure path above has none to release.
    ent_tp::AddReference(f);
    if (count == 2) ent_tp::AddReference(before);
    step->pointCount = count;
    m_host.OutputPcsStep(step);
    m_host.RedrawPcsViews();
    m_host.SavePcsRecoveryCopy();
    Finish();
}

// Reduces the features to two machine points with a plane character each, chooses the plane from
// the characters, and turns an in-plane axis to the direction between the points. It returns TRUE
// on failure as well.
BOOL CPcsCommands::OnAlign(UINT command) {
    if (command != ID_PCS_ALIGN) return TRUE;
    const std::int16_t reference = CurrentPcsSlot;
    SavedIndexes saved;
    ent_tp* f = Begin(ID_PCS_ALIGN, {ID_QUICK_PCS_ALIGN});
    if (!f) return TRUE;
    const std::int16_t slot = HighestPcsSlot;
    // Undoes what Begin did; a message of 0 gives up silently.
    auto fail = [&](UINT message) {
        if (message) m_host.ShowPcsMessage(message);
        saved.GiveBack();
        m_host.CommandUnderWay() = 0;
        return TRUE;
    };
    view_tp& record = PcsTable[slot];
    record = PcsRecord(reference);
    ent_tp* before = m_host.GetPcsFeature(-2);
    double p1[3], p2[3];
    char l1 = 0, l2 = 0;
    int count = 1;
    bool second = false;  // P2 still to come from the feature before
    if (IsSinglePointKind(f->kind)) {
        SinglePoint(*f, p1);
        l1 = PlaneChar(*f);
        second = true;
    } else if (f->kind == kKindLine) {
        VecCopy(p1, f->block.line.start, 3);
        VecCopy(p2, f->block.line.end, 3);
        l1 = l2 = f->GetPlaneLetter();
    } else if (IsAxisKind(f->kind)) {
        AxisPoints(*f, p1, p2);
        l1 = l2 = f->GetPlaneLetter();
        // Two axes with the same plane letter are aligned by the line joining their locations
        // instead of by the last axis itself. A location is held in its feature's own slot, hence
        // the conversion to machine coordinates.
        if (before && IsAxisKind(before->kind) && before->GetPlaneLetter() == l1) {
            PcsToMcs(p1, f->location, std::int16_t(f->pcsSlot), 1);
            PcsToMcs(p2, before->location, std::int16_t(before->pcsSlot), 1);
            count = 2;
        }
    } else if (f->kind == kKindPlane) {
        // A plane contributes the line where it cuts the reference's primary plane through the
        // reference origin. This needs a primary axis and a plane not parallel to it.
        const char letter = PrimaryPlaneLetter(PcsRecord(reference).primary);
        if (!letter) return fail(IDS_PCS_TOO_CLOSE);
        const double* normal = PcsRecord(reference).axes[PlaneNormalAxis(letter)];
        if (VecParallel(f->block.plane.normal, normal, 3) ||
            !PlanePlaneLine(f->block.plane.point, f->block.plane.normal, PcsRecord(reference).origin, normal, p1, p2))
            return fail(IDS_PCS_NO_FEATURES);
        l1 = l2 = letter;
        GeometrySetCurrentPlane('5', '5');
        systemState.generalFlags.SetBits(Bitflags::TaughtPath, false);
    } else {
        return fail(IDS_PCS_NO_FEATURES);
    }
    if (second) {
        if (!before) return fail(IDS_PCS_NO_FEATURES);
        if (IsSinglePointKind(before->kind))
            SinglePoint(*before, p2);
        else if (IsAxisKind(before->kind))
            PcsToMcs(p2, before->location, std::int16_t(before->pcsSlot), 1);
        else
            return fail(IDS_PCS_TOO_CLOSE);
        l2 = PlaneChar(*before);
        count = 2;
    }
    // The plane the two points are aligned in.
    char plane = 0;
    // With a complete reference system the larger travel decides the plane: a difference of (30,
    // 2, 0) passes index 0 to DirectionPairPlane. Otherwise the primary axis decides.
    if (IsOneOf(l1, "124689")) {
        if (l2 != l1) return fail(IDS_PCS_TOO_CLOSE);
        if (PcsRecord(reference).IsComplete()) {
            double a[3], b[3], diff[3];
            McsToPcs(a, p1, reference, 1);
            McsToPcs(b, p2, reference, 1);
            VecSub(diff, b, a, 3);
            plane = DirectionPairPlane(l1, VecMaxAbsIndex(diff, 3));
        } else {
            plane = DirectionPlaneForPrimary(l1, record.primary);
        }
        if (!plane) return fail(IDS_PCS_TOO_CLOSE);
        // Both points drop onto the plane through the reference origin, so a difference in height
        // cannot tilt the direction.
        Flatten(p1, PlaneNormalAxis(plane), reference);
        Flatten(p2, PlaneNormalAxis(plane), reference);
    } else if (IsOneOf(l1, "ABC")) {
        if (l2 != l1 && l2 != '5') return fail(IDS_PCS_TOO_CLOSE);
        plane = l1;
        if (l2 == '5') Flatten(p2, PlaneNormalAxis(plane), reference);
    } else if (IsOneOf(l1, "5D") && IsOneOf(l2, "ABC")) {
        plane = l2;
        Flatten(p1, PlaneNormalAxis(plane), reference);
    } else {
        // A 3-D pair needs the base-plane choice, which is not available.
        return fail(IDS_PCS_TOO_CLOSE);
    }
    // Tested after flattening, since points that differ only along the plane normal coincide by
    // now.
    if (PointDistance(p1, p2, 3) <= kTooClose) return fail(IDS_PCS_TOO_CLOSE);
    double d[3];
    VecSub(d, p2, p1, 3);
    record.planeAxis = record.primary = PlaneNormalAxis(plane);
    systemState.generalFlags.SetBits(Bitflags::PcsStatus, true);
    double inPcs[3];
    RotateToPcs(inPcs, d, reference);
    const int i = VecMaxAbsIndex(inPcs, 3);
    if (inPcs[i] < 0.0) VecScale(d, -1.0, d, 3);
    VecNormalize(d, d, 3);
    const int a = record.planeAxis;
    // The axis indexes add up to 3, so a = 2 and i = 0 leave 1 as the third. With i equal to a
    // there would be no such axis, and the test keeps AlignAxis from being called.
    if (i == a || record.AlignAxis(d, a, i, 3 - a - i, reference) == -4) return fail(IDS_PCS_TOO_CLOSE);
    CurrentPcsSlot = slot;
    ent_tp* step = m_host.RecordPcsStep(ID_PCS_ALIGN_STEP, record.planeAxis, "");
    if (!step) return fail(0);
    step->pointCount = count;
    m_host.OutputPcsStep(step);
    // Comes after the output of the align step, so that an established step follows it in the
    // program.
    Establish(slot);
    m_host.RedrawPcsViews();
    ent_tp::AddReference(f);
    if (count == 2 && before) ent_tp::AddReference(before);
    m_host.SavePcsRecoveryCopy();
    Finish();
    return TRUE;
}

// Replaces the chosen origin coordinates by those of the feature and keeps the others. A mode of 0
// takes the coordinates the feature fixes; any other mode is a mask with 1 for X, 2 for Y and 4
// for Z, so 5 sets X and Z.
void CPcsCommands::OnOrigin(int mode) {
    const std::int16_t reference = CurrentPcsSlot;
    SavedIndexes saved;
    ent_tp* f = Begin(ID_PCS_ORIGIN, {ID_QUICK_PCS_ORIGIN, ID_QUICK_PCS_ORIGIN_2, ID_QUICK_PCS_ORIGIN_3});
    if (!f) return;
    const std::int16_t slot = HighestPcsSlot;
    view_tp& record = PcsTable[slot];
    record = PcsRecord(reference);
    double r[3] = {0, 0, 0};
    f->GetReferencePoint(r, slot);
    if (f->kind == kKindPoint) {
        if (f->method != 'E') VecCopy(r, f->block.point.rawPoint, 3);
        m_host.CompensateOriginPoint(r, *f);
    } else if (f->kind == kKindLine) {
        double a[3], b[3], parallel, fixing;
        McsToPcs(a, f->block.line.start, reference, 1);
        McsToPcs(b, f->block.line.end, reference, 1);
        LineAxisIntercept(a, b, r, f->plane, &parallel, &fixing, reference);
        if (f->method != 'P') PcsToMcs(r, r, reference, 1);
    }
    int flags[3];
    f->GetPlaneAxes(flags[0], flags[1], flags[2]);
    if (mode == 0) {
        // The operator is asked only when the feature fixes several coordinates; a single one is
        // taken at once.
        if (flags[0] + flags[1] + flags[2] > 1) {
            static constexpr UINT kAsk[3] = {IDS_PCS_SET_ORIGIN_X, IDS_PCS_SET_ORIGIN_Y, IDS_PCS_SET_ORIGIN_Z};
            for (int j = 0; j < 3; ++j)
                if (flags[j] && !m_host.AskPcsYesNo(kAsk[j])) flags[j] = 0;
        }
    } else {
        for (int j = 0; j < 3; ++j) flags[j] = (mode >> j) & 1;
    }
    const int m = (flags[0] ? 1 : 0) + (flags[1] ? 2 : 0) + (flags[2] ? 4 : 0);
    // Reached, for example, when the operator declines every coordinate.
    if (m == 0) {
        saved.GiveBack();
        m_host.CommandUnderWay() = 0;
        return;
    }
    double c[3];
    for (int j = 0; j < 3; ++j) {
        // Works along the record's axes, so it holds for a turned system. With unturned axes, an
        // old origin of (10, 20, 30), r = (1, 2, 3) and X and Z chosen, the new origin is (1, 20,
        // 3). All of c is formed before the origin is overwritten.
        c[j] = VecDot(record.axes[j], flags[j] ? r : record.origin, 3);
        if (flags[j]) record.established[3 + j] = 1;
    }
    MatTransVecMul(record.origin, c, &record.axes[0][0], 3, 3);
    // Must precede CheckOriginCircle, which writes to the record of the current slot.
    CurrentPcsSlot = slot;
    CheckOriginCircle(*f, flags);
    // Counted before the step is recorded, unlike in the other handlers, so a failure has to
    // release it.
    ent_tp::AddReference(f);
    ent_tp* step = m_host.RecordPcsStep(ID_PCS_ORIGIN_STEP, m, "");
    if (!step) {
        ent_tp::ReleaseReference(f);
        saved.GiveBack();
        m_host.CommandUnderWay() = 0;
        return;
    }
    m_host.OutputPcsStep(step);
    Establish(slot);
    m_host.RedrawPcsViews();
    m_host.SavePcsRecoveryCopy();
    if (m_host.CommandUnderWay() == ID_QUICK_PCS_ORIGIN) m_host.PostPcsCommand(ID_QUICK_PCS_ORIGIN_DONE);
    if (m_host.CommandUnderWay() == ID_QUICK_PCS_ORIGIN_3) m_host.PostPcsCommand(ID_QUICK_PCS_ALIGN_ORIGIN);
    m_host.CommandUnderWay() = 0;
}

// Stores a datum bonus with the system when its origin comes from a circle whose size row is
// toleranced. The record stays as it is when OriginCircleBonus returns false.
void CPcsCommands::CheckOriginCircle(const ent_tp& f, const int flags[3]) {
    if (f.kind != kKindCircle || !f.IsTolRowFlagged(kSizeRow)) return;
    double bonus;
    if (OriginCircleBonus(f.plane, flags, f.block.circle.sizeMode, f.GetTolNominal(kSizeRow), f.GetTolPlus(kSizeRow),
                          f.GetTolMinus(kSizeRow), f.block.circle.radius, &bonus)) {
        view_tp& record = PcsTable[CurrentPcsSlot];
        record.circlePlane = f.plane;
        record.datumBonus = bonus;
    }
}

// A complete system becomes current, clears the PcsStatus bit set by levelling and aligning, and
// gets its own program step. With only the axes established it becomes current without a step;
// with less, nothing happens.
void CPcsCommands::Establish(std::int16_t slot) {
    const view_tp& record = PcsTable[slot];
    if (record.IsComplete()) {
        MakePcsSlotCurrent(slot, true);
        systemState.generalFlags.SetBits(Bitflags::PcsStatus, false);
        if (ent_tp* step = m_host.RecordPcsStep(ID_PCS_ESTABLISHED, slot, "")) m_host.OutputPcsStep(step);
    } else if (record.AxesEstablished()) {
        MakePcsSlotCurrent(slot, true);
    }
}

// Continues a quick sequence: levelling is followed by an origin, aligning by
// ID_QUICK_PCS_ORIGIN_3. The command is cleared last because the posts depend on it, as does the
// step output before them.
void CPcsCommands::Finish() {
    if (m_host.CommandUnderWay() == ID_QUICK_PCS_ORIENT) m_host.PostPcsCommand(ID_QUICK_PCS_ORIGIN);
    if (m_host.CommandUnderWay() == ID_QUICK_PCS_ALIGN) m_host.PostPcsCommand(ID_QUICK_PCS_ORIGIN_3);
    m_host.CommandUnderWay() = 0;
}
