/*
 * Builds part coordinate systems from probed features, one program step at a time. The orient,
 * align and origin handlers check the command and take a slot in Begin, compute a new record from
 * the latest features and the system current until then, and have the host record and output a
 * step. Rotate, translate and the ICS command start from a copy of the current record instead. The
 * handlers share the indexes and counter of the PCS table, the host's CommandUnderWay and the
 * PcsStatus flag. An abandoned command must give its slot back and restore the indexes. Quick
 * commands chain the same handlers by posting the next command when one ends.
 */
#include "pcscommands.h"
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <optional>
#include "ornvik/geometry/geometryhooks.h"
#include "ornvik/geometry/geometryids.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/pcsalign.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/runstatus.h"
#include "ornvik/model/inspectiondocument.h"
#include "ornvik/model/systemstate.h"
#include "pcscommandids.h"
#include "pcshost.h"

namespace {
// The tests against this limit use <=, so two points exactly 0.01 apart are refused as well.
constexpr double kTooClose = 0.01;
constexpr int kSizeRow = 3;
// Where an offset alignment's step keeps its offset, as the step's description reads it.
constexpr int kOffsetValue = 2;

// The test for 0 is needed because strchr also finds the terminating null, which would make an
// unset letter a member of every set.
bool IsOneOf(char c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }

// Kinds that contribute one point to an alignment, so a second feature, or the origin in a pivot,
// must supply the other point.
bool IsSinglePointKind(int kind) {
    return kind == kKindPoint || kind == kKindCircle || kind == kKindSphere || kind == kKindThread ||
           kind == kKindSlot;
}
bool IsAxisKind(int kind) { return kind == kKindCylinder || kind == kKindCone; }

// The point a one-point feature contributes, machine coordinates.
void SinglePoint(const CPcsTable& pcs, const ent_tp& f, double* out) {
    // The point and sphere coordinates are copied as stored; the other kinds work their point out
    // against the current system, so the result depends on pcs.current at the time of the call.
    switch (f.kind) {
    case kKindPoint: VecCopy(out, f.method == 'E' ? f.block.point.point : f.block.point.rawPoint, 3); break;
    case kKindSphere: VecCopy(out, f.block.sphere.centre, 3); break;
    default: f.GetReferencePoint(out, pcs.current); break;
    }
}

// A point's working-plane character, the plane letter of the others.
char PlaneChar(const ent_tp& f) {
    // An 'E' point reports '5' whatever its plane member holds, which later sends it to the
    // spatial alignment rules.
    if (f.kind == kKindPoint) return f.method == 'E' ? '5' : f.plane;
    return f.GetPlaneLetter();
}

// The axis character of the plane an alignment is projected in, as the base-plane choice gives it.
char PlaneAxisChar(char plane) { return plane == 'B' ? '6' : plane == 'C' ? '9' : '8'; }
const char* PlaneText(char plane) { return plane == 'B' ? "YZ" : plane == 'C' ? "ZX" : "XY"; }

// Check IsAxisKind before calling: whatever is not a cylinder is read through the cone member of
// the block.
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
void Flatten(const CPcsTable& pcs, double* point, int axis, std::int16_t slot) {
    // A negative axis leaves the point alone. Otherwise a point at (4, 7, 2) in the slot's system
    // with axis 2 becomes (4, 7, 0) there and is then turned back to machine coordinates in place.
    if (axis < 0) return;
    double p[3];
    pcs.McsToPcs(p, point, slot, 1);
    p[axis] = 0.0;
    pcs.PcsToMcs(point, p, slot, 1);
}

// Two points of the line where two planes (point, normal) meet; false when they are parallel.
bool PlanePlaneLine(const double* q1, const double* n1, const double* q2, const double* n2, double* a,
                    double* b) {
    // The cross product of the normals is the direction of the line. Its squared length against
    // those of the normals is the squared sine of their angle, so 1e-12 refuses planes closer to
    // parallel than a sine of 1e-6, whatever the lengths of the normals.
    double d[3];
    VecCross(d, n1, n2, 3);
    const double dd = VecDot(d, d, 3);
    if (dd < 1e-12 * VecDot(n1, n1, 3) * VecDot(n2, n2, 3)) return false;
    // The point of the line nearest the origin solves n1.x = h1, n2.x = h2, d.x = 0.
    const double h1 = VecDot(n1, q1, 3), h2 = VecDot(n2, q2, 3);
    // For the planes z = 5 and x = 3 with normals (0,0,1) and (1,0,0), d is (0,1,0), h1 = 5 and h2
    // = 3. Then t1 = (0,0,1) and t2 = (1,0,0), which gives a = (3,0,5) and b = (3,1,5), one unit
    // along the line.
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

CPcsCommands::CPcsCommands(CPcsHost& host, CInspectionDocument& document)
    : m_host(host), m_doc(document), m_pcs(document.pcs), m_run(document.runStatus) {}

// Decides whether a command can be offered, without taking a slot or changing the table. The tests
// go from the needs of the whole program to those of the last feature (-1) and the one before it
// (-2).
bool CPcsCommands::IsEnabled(UINT command) {
    // Answered ahead of the empty-program test because this command needs no feature, just a
    // current system that is still incomplete.
    if (command == ID_PCS_ICS_TO_PCS)
        return !m_pcs.Record(m_pcs.current).IsComplete() && !systemState.machineFlags.TestBits(CMMflags::FileLock) &&
               !m_run.Active();
    if (m_host.IsPcsProgramEmpty() || systemState.machineFlags.TestBits(CMMflags::FileLock) || m_run.Active())
        return false;
    // These two work on the current record, so they are settled before a feature is asked for.
    if (command == ID_PCS_ROTATE || command == ID_PCS_TRANSLATE) return true;
    const ent_tp* f = m_host.GetPcsFeature(-1);
    if (!f) return false;
    const ent_tp* before = m_host.GetPcsFeature(-2);
    switch (command) {
    case ID_PCS_ORIENT:
        // Planes and axes carry a direction of their own. A line must be spatial to do so, and a
        // point or sphere needs a spatial feature before it to make a direction between two
        // points.
        if (f->kind == kKindPlane || IsAxisKind(f->kind)) return true;
        if (f->kind == kKindLine) return f->Is3D();
        if (f->kind == kKindPoint || f->kind == kKindSphere)
            return (f->kind == kKindSphere || f->Is3D()) && before && before->Is3D();
        return false;
    case ID_PCS_PIVOT_ALIGN:
        // A pivot turns a numbered system about its own origin, so one must have been made
        // already. Lines and planes are ruled out below because OnAlign gets no single point from
        // them for a pivot.
        if (m_pcs.counter <= 0 || m_pcs.Record(m_pcs.current).number <= 0) return false;
        if (f->kind == kKindCircle) return IsOneOf(f->plane, "246ABC");
        return f->kind != kKindLine && f->kind != kKindPlane;
    case ID_PCS_ALIGN:
    case ID_PCS_OFFSET_ALIGN: {
        // These kinds supply both alignment points themselves; the single-point kinds below depend
        // on the feature before.
        if (f->kind == kKindLine || f->kind == kKindPlane || IsAxisKind(f->kind)) return true;
        if (!IsSinglePointKind(f->kind)) return false;
        if (!before || !(IsSinglePointKind(before->kind) || IsAxisKind(before->kind))) return false;
        const char last = PlaneChar(*f), previous = PlaneChar(*before);
        // A letter outside this list, such as 'D', leaves the command enabled, and OnAlign settles
        // the pair through AlignPlaneRuleOf.
        if (!IsOneOf(last, "124568ABC9")) return true;
        // Same condition as DirectionsPlane: the letters must match, and while the system is
        // incomplete its primary axis must give a plane for that letter.
        if (IsOneOf(last, "124689"))
            return last == previous && (m_pcs.Record(m_pcs.current).IsComplete() ||
                                        DirectionPlaneForPrimary(last, m_pcs.Record(m_pcs.current).primary) != 0);
        // A '5' feature pairs with another '5' or takes its plane from an A, B or C feature; the
        // line below allows the same pair in the other order.
        if (last == '5') return IsOneOf(previous, "5ABC");
        return previous == last || previous == '5';
    }
    case ID_PCS_ORIGIN: {
        // The origin can be set as soon as the feature fixes at least one coordinate.
        int x, y, z;
        f->GetPlaneAxes(x, y, z);
        return x || y || z;
    }
    default:
        return false;
    }
}

// Shows the table-full message itself, so a caller that gets a negative slot just has to stop.
std::int16_t NewPcsSlotOrRefuse(CPcsTable& pcs, CPcsHost& host) {
    const std::int16_t slot = pcs.NewSlot();
    if (slot < 0) host.ShowPcsMessage(IDS_PCS_TABLE_FULL);
    return slot;
}

// Common start of orient, align and origin. On success the new slot is m_pcs.highest, where the
// callers read it, and the last feature is returned. On null CommandUnderWay is 0 and no slot is
// held, so the caller returns without GiveBack.
ent_tp* CPcsCommands::Begin(int action, std::initializer_list<int> keep) {
    bool kept = false;
    // A quick command listed in keep stays in CommandUnderWay. With ID_QUICK_PCS_ALIGN set by
    // OnQuick, OnAlign runs as usual and Finish can still tell that the next quick command is due.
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
    // The slot is taken last, so the refusals above have nothing to release.
    if (NewPcsSlotOrRefuse(m_pcs, m_host) < 0) {
        m_host.CommandUnderWay() = 0;
        return nullptr;
    }
    return f;
}

namespace {
// The indexes before a command, put back when it gives its slot back.
struct SavedIndexes {
    // Construct this before the slot is taken, or the saved values may already be those of the new
    // slot.
    explicit SavedIndexes(CPcsTable& table) : pcs(table), current(table.current), latest(table.latest) {}
    CPcsTable& pcs;
    std::int16_t current, latest;
    // The slot is released first so that the saved indexes are what stands at the end. The counter
    // is not restored here: a caller that has numbered its record must lower it itself.
    void GiveBack() const {
        pcs.ReleaseSlot();
        pcs.current = current;
        pcs.latest = latest;
    }
};
}  // namespace

// Levels a system to one feature, or to the direction between two. The handler finds a machine
// direction, picks the reference axis nearest to it, turns it to the positive side and lets
// LevelAxis build the axes around it.
void CPcsCommands::OnOrient() {
    // Read before anything changes the current index, since the direction, the axes and the origin
    // are all worked out against this system.
    const std::int16_t reference = m_pcs.current;
    SavedIndexes saved(m_pcs);
    ent_tp* f = Begin(ID_PCS_ORIENT, {ID_QUICK_PCS_ORIENT});
    if (!f) return;
    const std::int16_t slot = m_pcs.highest;
    ent_tp* before = m_host.GetPcsFeature(-2);
    double d[3] = {0, 0, 0};
    int count = 1;
    bool ok = true;
    switch (f->kind) {
    case kKindPoint:
    case kKindSphere:
        // A point must be spatial and must not carry a probing-direction letter; with the test
        // below, ok also stays false when there is no spatial feature before it.
        if (f->kind == kKindPoint && (!f->Is3D() || IsOneOf(f->plane, "24689"))) ok = false;
        if (!before || !before->Is3D()) ok = false;
        if (ok) {
            double r[3];
            before->GetReferencePoint(r, reference);
            // The direction runs from the last feature to the one before; count = 2 makes the
            // earlier feature get a reference too.
            VecSub(d, r, f->kind == kKindPoint ? f->block.point.point : f->block.sphere.centre, 3);
            count = 2;
        }
        break;
    case kKindLine:
        ok = f->Is3D();
        VecSub(d, f->block.line.end, f->block.line.start, 3);
        break;
    // The sign chosen here does not decide the result, as every direction is turned below so that
    // its largest component is positive.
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
    // Coinciding points give a zero vector, which has no direction to normalize, so they end like
    // an unsuitable feature: message, slot given back, command cleared.
    if (!ok || VecNorm(d, 3) == 0.0) {
        m_host.ShowPcsMessage(IDS_PCS_NO_FEATURES);
        saved.GiveBack();
        m_host.CommandUnderWay() = 0;
        return;
    }
    VecNormalize(d, d, 3);
    systemState.generalFlags.SetBits(Bitflags::PcsStatus, true);
    view_tp& record = m_pcs.records[slot];
    // Unlike align and origin, this does not start from a copy of the reference record:
    // established marks are cleared and the axes come from LevelAxis, with just the origin taken
    // over.
    record.ClearEstablished();
    double inPcs[3];
    m_pcs.RotateToPcs(inPcs, d, reference);
    // A direction of (0.1, -0.2, -0.97) in the reference system gives k = 2. Its component there
    // is negative, so d is reversed and the positive third axis is levelled to it.
    const int k = VecMaxAbsIndex(inPcs, 3);
    record.planeAxis = k;
    if (inPcs[k] < 0.0) VecScale(d, -1.0, d, 3);
    const PcsAxisChoice axes = OrientAxes(k);
    record.LevelAxis(d, axes.primary, axes.secondary, axes.third, reference);
    VecCopy(record.origin, m_pcs.Record(reference).origin, 3);
    m_doc.MakePcsSlotCurrent(slot, true);
    ent_tp* step = m_host.RecordPcsStep(ID_PCS_ORIENT_STEP, k, "");
    if (!step) {
        saved.GiveBack();
        m_host.CommandUnderWay() = 0;
        return;
    }
    // Taken after the step exists, so the failure path above has no references to release.
    ent_tp::AddReference(f);
    if (count == 2) ent_tp::AddReference(before);
    step->pointCount = count;
    m_host.OutputPcsStep(step);
    m_host.RedrawPcsViews();
    m_host.SavePcsRecoveryCopy();
    Finish();
}

namespace {
// The three Align commands: two points of the features turn the secondary axis; Pivot turns it about a
// chosen axis through the origin, Offset lines it up at a distance from the features.
enum class AlignKind { Plain, Pivot, Offset };

// Null for any other command, on which OnAlign returns without doing anything.
const AlignKind* AlignKindOf(UINT command) {
    static constexpr struct {
        UINT command;
        AlignKind kind;
    } kRows[] = {
        {ID_PCS_ALIGN, AlignKind::Plain},
        {ID_PCS_PIVOT_ALIGN, AlignKind::Pivot},
        {ID_PCS_OFFSET_ALIGN, AlignKind::Offset},
    };
    for (const auto& row : kRows)
        if (row.command == command) return &row.kind;
    return nullptr;
}

// The two points of an alignment and the plane letters they were taken in.
struct AlignPoints {
    const CPcsTable& pcs;
    double p1[3], p2[3];
    char l1 = 0, l2 = 0;
    // Number of features used, not of points: a line gives two points and still counts as 1. The
    // step stores it, and at 2 the feature before gets a reference as well.
    int count = 1;
    bool second = false;  // P2 still to come from the feature before
};

// The points the last feature gives by its kind; a message (0 for none) when it gives none.
using AlignSource = std::optional<UINT> (*)(AlignPoints& a, const ent_tp& f, const ent_tp* before,
                                            std::int16_t reference);

// Fills P1 alone; setting second makes OnAlign take P2 and its letter from the feature before.
std::optional<UINT> SinglePointSource(AlignPoints& a, const ent_tp& f, const ent_tp*, std::int16_t) {
    SinglePoint(a.pcs, f, a.p1);
    a.l1 = PlaneChar(f);
    a.second = true;
    return std::nullopt;
}

std::optional<UINT> LineSource(AlignPoints& a, const ent_tp& f, const ent_tp*, std::int16_t) {
    VecCopy(a.p1, f.block.line.start, 3);
    VecCopy(a.p2, f.block.line.end, 3);
    a.l1 = a.l2 = f.GetPlaneLetter();
    return std::nullopt;
}

// One axis feature aligns by its own two ends. If the feature before is also an axis with the same
// plane letter, the line between their two locations is used instead.
std::optional<UINT> AxisSource(AlignPoints& a, const ent_tp& f, const ent_tp* before, std::int16_t) {
    AxisPoints(f, a.p1, a.p2);
    a.l1 = a.l2 = f.GetPlaneLetter();
    if (before && IsAxisKind(before->kind) && before->GetPlaneLetter() == a.l1) {
        // Each location is held in the system its feature was taken in, so each is converted with
        // its own feature's slot rather than with the reference.
        a.pcs.PcsToMcs(a.p1, f.location, std::int16_t(f.pcsSlot), 1);
        a.pcs.PcsToMcs(a.p2, before->location, std::int16_t(before->pcsSlot), 1);
        a.count = 2;
    }
    return std::nullopt;
}

// Aligns to the line where the measured face cuts the plane through the reference origin square to
// its primary axis. Without a primary axis there is no such plane, and a face parallel to it has
// no line to give.
std::optional<UINT> PlaneSource(AlignPoints& a, const ent_tp& f, const ent_tp*, std::int16_t reference) {
    const char letter = PrimaryPlaneLetter(a.pcs.Record(reference).primary);
    if (!letter) return IDS_PCS_TOO_CLOSE;
    const double* normal = a.pcs.Record(reference).axes[PlaneNormalAxis(letter)];
    if (VecParallel(f.block.plane.normal, normal, 3) ||
        !PlanePlaneLine(f.block.plane.point, f.block.plane.normal, a.pcs.Record(reference).origin, normal, a.p1, a.p2))
        return IDS_PCS_NO_FEATURES;
    a.l1 = a.l2 = letter;
    GeometrySetCurrentPlane('5', '5');
    systemState.generalFlags.SetBits(Bitflags::TaughtPath, false);
    return std::nullopt;
}

// Null for a kind without a row, which OnAlign refuses with the no-features message.
AlignSource AlignSourceOf(int kind) {
    static constexpr struct {
        int kind;
        AlignSource source;
    } kRows[] = {
        {kKindPoint, &SinglePointSource},  {kKindCircle, &SinglePointSource}, {kKindSphere, &SinglePointSource},
        {kKindThread, &SinglePointSource}, {kKindSlot, &SinglePointSource},   {kKindLine, &LineSource},
        {kKindCylinder, &AxisSource},      {kKindCone, &AxisSource},          {kKindPlane, &PlaneSource},
    };
    for (const auto& row : kRows)
        if (row.kind == kind) return row.source;
    return nullptr;
}

// The letters a plane code of a feature is made of: probing directions, coordinate planes, and the
// spatial codes that belong to no plane.
constexpr const char* kDirectionLetters = "124689";
constexpr const char* kPlaneLetters = "ABC";
constexpr const char* kSpatialLetters = "5D";

// The plane letter the two points are aligned in, by their letters; 0 when they share none. Cancel on the
// base-plane question gives -1.
using AlignPlaneRule = int (*)(AlignPoints& a, std::int16_t reference, const view_tp& record,
                                const std::function<int()>& askBasePlane);

// For two features probed in the same direction. A complete reference lets the letter and the axis
// of largest separation pick the plane; an incomplete one has to rely on its primary axis.
int DirectionsPlane(AlignPoints& a, std::int16_t reference, const view_tp& record, const std::function<int()>&) {
    if (a.l2 != a.l1) return 0;
    char plane = 0;
    if (a.pcs.Record(reference).IsComplete()) {
        double p[3], q[3], diff[3];
        a.pcs.McsToPcs(p, a.p1, reference, 1);
        a.pcs.McsToPcs(q, a.p2, reference, 1);
        VecSub(diff, q, p, 3);
        // Points at (1, 2, 0) and (1, 9, 0) in the reference differ by (0, 7, 0), so axis 1 goes
        // into the choice together with the letter.
        plane = DirectionPairPlane(a.l1, VecMaxAbsIndex(diff, 3));
    } else {
        plane = DirectionPlaneForPrimary(a.l1, record.primary);
    }
    // Both points are brought into the plane so that a difference in height does not tilt the
    // alignment. With no plane they stay as they are and the caller refuses.
    if (plane) {
        Flatten(a.pcs, a.p1, PlaneNormalAxis(plane), reference);
        Flatten(a.pcs, a.p2, PlaneNormalAxis(plane), reference);
    }
    return plane;
}

// The letter of P1 decides. P2 must share it or be '5', and a '5' point is flattened because it
// may lie off the plane.
int PlanesPlane(AlignPoints& a, std::int16_t reference, const view_tp&, const std::function<int()>&) {
    if (a.l2 != a.l1 && a.l2 != '5') return 0;
    if (a.l2 == '5') Flatten(a.pcs, a.p2, PlaneNormalAxis(a.l1), reference);
    return a.l1;
}

// The mirror case of a spatial P1: it is flattened into the plane of P2.
int SpatialAndPlanePlane(AlignPoints& a, std::int16_t reference, const view_tp&, const std::function<int()>&) {
    Flatten(a.pcs, a.p1, PlaneNormalAxis(a.l2), reference);
    return a.l2;
}

// Two spatial features name no plane, so it is asked for. The answers match PlaneAxisChar: '6'
// gives B, B is stored in the step as '6' again, and a replay that answers from the step gets the
// same plane.
int SpatialPlane(AlignPoints& a, std::int16_t reference, const view_tp&, const std::function<int()>& askBasePlane) {
    const int answer = askBasePlane();
    if (answer < 0) return -1;
    const char plane = answer == '6' ? 'B' : answer == '9' ? 'C' : 'A';
    Flatten(a.pcs, a.p1, PlaneNormalAxis(plane), reference);
    Flatten(a.pcs, a.p2, PlaneNormalAxis(plane), reference);
    return plane;
}

// The rule of the first row whose letter sets hold l1 and l2 (null: any second letter).
AlignPlaneRule AlignPlaneRuleOf(char l1, char l2) {
    // A null second set does not mean that every pair works: 'A' with '4' reaches PlanesPlane,
    // which returns 0. '5' with '4' finds no row at all. OnAlign refuses both.
    static constexpr struct {
        const char* first;
        const char* second;
        AlignPlaneRule rule;
    } kRows[] = {
        {kDirectionLetters, nullptr, &DirectionsPlane},
        {kPlaneLetters, nullptr, &PlanesPlane},
        {kSpatialLetters, kPlaneLetters, &SpatialAndPlanePlane},
        {kSpatialLetters, kSpatialLetters, &SpatialPlane},
    };
    for (const auto& row : kRows)
        if (IsOneOf(l1, row.first) && (!row.second || IsOneOf(l2, row.second))) return row.rule;
    return nullptr;
}
}  // namespace

// Runs the three align commands in one sequence: get two points, bring them into a plane, shift
// them for an offset, turn their direction to the nearest reference axis and align the copied
// record to it. Every path returns TRUE, failures included.
BOOL CPcsCommands::OnAlign(UINT command) {
    const AlignKind* kind = AlignKindOf(command);
    if (!kind) return TRUE;
    const bool pivot = *kind == AlignKind::Pivot, offsetAlign = *kind == AlignKind::Offset;
    const std::int16_t reference = m_pcs.current;
    // Tested before a slot is taken, so this exit has nothing to give back.
    if (pivot && !m_pcs.Record(reference).IsComplete()) {
        m_host.ShowPcsMessage(IDS_PCS_NOT_COMPLETE);
        return TRUE;
    }
    SavedIndexes saved(m_pcs);
    // The pivot and offset commands also start as ID_PCS_ALIGN, so the repeat check sees the three
    // alike.
    ent_tp* f = Begin(ID_PCS_ALIGN, {ID_QUICK_PCS_ALIGN});
    if (!f) return TRUE;
    const std::int16_t slot = m_pcs.highest;
    // For use once Begin has taken the slot. Message 0 ends quietly, for a cancelled question or a
    // step that was not recorded.
    auto fail = [&](UINT message) {
        if (message) m_host.ShowPcsMessage(message);
        saved.GiveBack();
        m_host.CommandUnderWay() = 0;
        return TRUE;
    };
    view_tp& record = m_pcs.records[slot];
    // Starting from a copy keeps the levelling and origin reached so far; the alignment changes
    // the axes on top of them.
    record = m_pcs.Record(reference);
    ent_tp* before = m_host.GetPcsFeature(-2);
    AlignPoints a{m_pcs};
    char plane = 0;  // the plane the two points are aligned in; none for a pivot
    char axisChar = 0;
    int pivotAxis = -1;
    if (pivot) {
        if (IsSinglePointKind(f->kind))
            SinglePoint(m_pcs, *f, a.p1);
        else if (IsAxisKind(f->kind))
            m_pcs.PcsToMcs(a.p1, f->location, reference, 1);
        else
            return fail(IDS_PCS_NO_FEATURES);
        a.l1 = PlaneChar(*f);
        // The second point of a pivot is the origin of the reference, so no earlier feature is
        // needed.
        VecCopy(a.p2, m_pcs.Record(reference).origin, 3);
        pivotAxis = PivotAxisFromLetter(a.l1);
        // The user is asked when the feature's letter names no axis; otherwise axisChar stays 0 in
        // the step.
        if (pivotAxis < 0) {
            static constexpr const char* kAxes[3] = {"X", "Y", "Z"};
            const int answer = AskAxis(IDS_PCS_PIVOT_AXIS, kAxes);
            if (answer < 0) return fail(0);
            axisChar = char(answer);
            pivotAxis = AxisFromAnswer(axisChar);
        }
        // Brings the point level with the origin along the pivot axis, so the direction between
        // them lies square to that axis.
        Flatten(m_pcs, a.p1, pivotAxis, reference);
        record.planeAxis = pivotAxis;
    } else {
        const AlignSource source = AlignSourceOf(f->kind);
        if (!source) return fail(IDS_PCS_NO_FEATURES);
        if (const std::optional<UINT> refused = source(a, *f, before, reference)) return fail(*refused);
    }
    if (a.second) {
        if (!before) return fail(IDS_PCS_NO_FEATURES);
        if (IsSinglePointKind(before->kind))
            SinglePoint(m_pcs, *before, a.p2);
        else if (IsAxisKind(before->kind))
            m_pcs.PcsToMcs(a.p2, before->location, std::int16_t(before->pcsSlot), 1);
        else
            return fail(IDS_PCS_TOO_CLOSE);
        a.l2 = PlaneChar(*before);
        a.count = 2;
    }
    if (!pivot) {
        auto askBasePlane = [this] {
            static constexpr const char* kPlanes[3] = {"PCS YZ Plane", "PCS ZX Plane", "PCS XY Plane"};
            return AskAxis(IDS_PCS_BASE_PLANE, kPlanes);
        };
        const AlignPlaneRule rule = AlignPlaneRuleOf(a.l1, a.l2);
        const int chosen = rule ? rule(a, reference, record, askBasePlane) : 0;
        // A cancelled base-plane question is negative and ends quietly, while 0 means the letters
        // share no plane and is reported.
        if (chosen < 0) return fail(0);
        plane = char(chosen);
        if (!plane) return fail(offsetAlign ? IDS_PCS_NO_FEATURES : IDS_PCS_TOO_CLOSE);
        if (!axisChar) axisChar = PlaneAxisChar(plane);
    }
    double offset = 0.0;
    if (offsetAlign) {
        // Tested before the prompt so that no offset is asked for when the points cannot carry
        // one.
        if (PointDistance(a.p1, a.p2, 3) <= kTooClose) return fail(IDS_PCS_TOO_CLOSE);
        if (const ent_tp* master = MasterStep()) {
            // The step keeps the offset already converted, so a replay must not divide it by the
            // unit factor as the typed value is below.
            offset = master->block.step.gdtValue[kOffsetValue];
        } else {
            double typed = 0.0;
            if (!m_host.AskPcsValue(IDS_PCS_OFFSET_LABEL, IDS_PCS_OFFSET_PROMPT, &typed)) {
                m_host.ClearPcsHits();
                return fail(0);
            }
            DWORD units = systemState.generalFlags.GetWord();
            offset = typed / GetUnitFactor(&units);
        }
        // An offset beyond the distance of the two features has no line through them.
        if (!OffsetAlignTarget(a.p1, a.p2, a.p1, offset, plane, reference)) return fail(IDS_PCS_TOO_CLOSE);
    }
    // Needed again for the offset result, and for points that flattening has merged: two that
    // differ by 30 along the flattened axis alone now coincide.
    if (PointDistance(a.p1, a.p2, 3) <= kTooClose) return fail(IDS_PCS_TOO_CLOSE);
    double d[3];
    VecSub(d, a.p2, a.p1, 3);
    // An alignment in a plane makes that plane's normal the primary axis. A pivot has no plane
    // letter here: it set planeAxis earlier and keeps the copied primary.
    if (plane) record.planeAxis = record.primary = PlaneNormalAxis(plane);
    systemState.generalFlags.SetBits(Bitflags::PcsStatus, true);
    double inPcs[3];
    m_pcs.RotateToPcs(inPcs, d, reference);
    const int i = VecMaxAbsIndex(inPcs, 3);
    if (inPcs[i] < 0.0) VecScale(d, -1.0, d, 3);
    VecNormalize(d, d, 3);
    // For a pivot about axis 2 with the point at (10, 0.2, 0) from the origin, d is (-10, -0.2, 0)
    // before it is turned positive. So i is 0 and the third index is 3 - 2 - 0 = 1. A direction
    // running mostly along planeAxis itself is refused, as it cannot fix a rotation about it.
    const int axis = record.planeAxis;
    if (axis < 0 || axis > 2 || i == axis || record.AlignAxis(d, axis, i, 3 - axis - i, reference) == -4)
        return fail(IDS_PCS_TOO_CLOSE);
    m_pcs.current = slot;
    const int count = a.count;
    if (pivot) {
        // A pivot starts from a complete system, so the slot becomes current directly, without the
        // separate established step the other two may get from Establish.
        m_doc.MakePcsSlotCurrent(slot, true);
        systemState.generalFlags.SetBits(Bitflags::PcsStatus, false);
        ent_tp* step = m_host.RecordPcsStep(ID_PCS_PIVOT_ALIGN, pivotAxis, "");
        if (!step) return fail(0);
        step->axisCode = axisChar;
        step->block.step.datumId = pivotAxis;
        step->block.step.stepValue = std::int16_t(f->GetUniqueId());
        step->pointCount = count;
        m_host.OutputPcsStep(step);
    } else {
        ent_tp* step = offsetAlign ? m_host.RecordPcsStep(ID_PCS_OFFSET_ALIGN, offset, PlaneText(plane))
                                   : m_host.RecordPcsStep(ID_PCS_ALIGN_STEP, record.planeAxis, "");
        if (!step) return fail(0);
        step->axisCode = axisChar;
        if (offsetAlign) {
            step->block.step.gdtValue[kOffsetValue] = offset;
            step->block.step.gdtInt[0] = f->GetUniqueId();
            step->block.step.gdtInt[1] = before ? before->GetUniqueId() : 0;
        }
        step->pointCount = count;
        m_host.OutputPcsStep(step);
        // Called after the align step has been output, so a step saying that the system is
        // established follows the step that completed it.
        Establish(slot);
    }
    m_host.RedrawPcsViews();
    ent_tp::AddReference(f);
    if (count == 2 && before) ent_tp::AddReference(before);
    m_host.SavePcsRecoveryCopy();
    Finish();
    return TRUE;
}

// The recorded step being replayed, or null when a person is working. The offset and axis
// questions take their answers from it in place of a prompt.
const ent_tp* CPcsCommands::MasterStep() const {
    if (m_run.Active()) return masterStep;
    return m_doc.libraryReplay ? m_doc.replayedStep : nullptr;
}

// Gives the axis character, or a negative value that callers treat as cancelled.
int CPcsCommands::AskAxis(UINT promptId, const char* const choices[3]) {
    if (const ent_tp* master = MasterStep()) return master->axisCode;
    return m_host.SelectPcsAxis(promptId, choices);
}

// Moves the origin to the feature along selected axes. Mode 0 takes the axes the feature fixes,
// asking when there are several; another mode is a bit set, so 5 (binary 101) selects X and Z.
void CPcsCommands::OnOrigin(int mode) {
    const std::int16_t reference = m_pcs.current;
    SavedIndexes saved(m_pcs);
    ent_tp* f = Begin(ID_PCS_ORIGIN, {ID_QUICK_PCS_ORIGIN, ID_QUICK_PCS_ORIGIN_2, ID_QUICK_PCS_ORIGIN_3});
    if (!f) return;
    const std::int16_t slot = m_pcs.highest;
    view_tp& record = m_pcs.records[slot];
    // The copy must come before GetReferencePoint below, which is given the new slot.
    record = m_pcs.Record(reference);
    double r[3] = {0, 0, 0};
    f->GetReferencePoint(r, slot);
    if (f->kind == kKindPoint) {
        if (f->method != 'E') VecCopy(r, f->block.point.rawPoint, 3);
        m_host.CompensateOriginPoint(r, *f);
    } else if (f->kind == kKindLine) {
        // The intercept is worked out between coordinates of the reference system, so both line
        // ends are converted first.
        double a[3], b[3], parallel, fixing;
        m_pcs.McsToPcs(a, f->block.line.start, reference, 1);
        m_pcs.McsToPcs(b, f->block.line.end, reference, 1);
        LineAxisIntercept(a, b, r, f->plane, &parallel, &fixing, reference);
        if (f->method != 'P') m_pcs.PcsToMcs(r, r, reference, 1);
    }
    int flags[3];
    f->GetPlaneAxes(flags[0], flags[1], flags[2]);
    if (mode == 0) {
        // A single fixed axis is taken without a question. Declining every axis leaves m at 0,
        // which abandons the command below.
        if (flags[0] + flags[1] + flags[2] > 1) {
            static constexpr UINT kAsk[3] = {IDS_PCS_SET_ORIGIN_X, IDS_PCS_SET_ORIGIN_Y, IDS_PCS_SET_ORIGIN_Z};
            for (int j = 0; j < 3; ++j)
                if (flags[j] && !m_host.AskPcsYesNo(kAsk[j])) flags[j] = 0;
        }
    } else {
        for (int j = 0; j < 3; ++j) flags[j] = (mode >> j) & 1;
    }
    // Same bit order as mode: 1 for X, 2 for Y, 4 for Z.
    const int m = (flags[0] ? 1 : 0) + (flags[1] ? 2 : 0) + (flags[2] ? 4 : 0);
    if (m == 0) {
        saved.GiveBack();
        m_host.CommandUnderWay() = 0;
        return;
    }
    double c[3];
    for (int j = 0; j < 3; ++j) {
        // Takes the coordinate along each axis from the feature if selected, else from the old
        // origin. With axes parallel to the machine, old origin (1, 2, 3), r = (10, 20, 30) and X
        // and Z selected, c is (10, 2, 30). The transposed product then turns c back into machine
        // coordinates, which relies on unit axes at right angles.
        c[j] = VecDot(record.axes[j], flags[j] ? r : record.origin, 3);
        if (flags[j]) record.established[3 + j] = 1;
    }
    MatTransVecMul(record.origin, c, &record.axes[0][0], 3, 3);
    // Must precede CheckOriginCircle, which writes to the current record.
    m_pcs.current = slot;
    CheckOriginCircle(*f, flags);
    // Taken before the step is recorded here, so the failure path has to release it.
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
    // These tests read CommandUnderWay, so it is cleared after them. The second quick origin
    // command posts nothing further.
    if (m_host.CommandUnderWay() == ID_QUICK_PCS_ORIGIN) m_host.PostPcsCommand(ID_QUICK_PCS_ORIGIN_DONE);
    if (m_host.CommandUnderWay() == ID_QUICK_PCS_ORIGIN_3) m_host.PostPcsCommand(ID_QUICK_PCS_ALIGN_ORIGIN);
    m_host.CommandUnderWay() = 0;
}

// Stores a datum bonus and its plane letter in the current record when the origin comes from a
// circle whose size row is toleranced. If no bonus results, the record keeps what it had.
void CPcsCommands::CheckOriginCircle(const ent_tp& f, const int flags[3]) {
    if (f.kind != kKindCircle || !f.IsTolRowFlagged(kSizeRow)) return;
    double bonus;
    if (OriginCircleBonus(f.plane, flags, f.block.circle.sizeMode, f.GetTolNominal(kSizeRow), f.GetTolPlus(kSizeRow),
                          f.GetTolMinus(kSizeRow), f.block.circle.radius, &bonus)) {
        view_tp& record = m_pcs.records[m_pcs.current];
        record.circlePlane = f.plane;
        record.datumBonus = bonus;
    }
}

// A complete record becomes current, ends the PcsStatus phase and gets a step of its own. With the
// axes established but the origin still open, it becomes current and PcsStatus is left as it is.
void CPcsCommands::Establish(std::int16_t slot) {
    const view_tp& record = m_pcs.records[slot];
    if (record.IsComplete()) {
        m_doc.MakePcsSlotCurrent(slot, true);
        systemState.generalFlags.SetBits(Bitflags::PcsStatus, false);
        if (ent_tp* step = m_host.RecordPcsStep(ID_PCS_ESTABLISHED, slot, "")) m_host.OutputPcsStep(step);
    } else if (record.AxesEstablished()) {
        m_doc.MakePcsSlotCurrent(slot, true);
    }
}

// Ends orient and align. A quick orient is followed by the quick origin and a quick align by the
// third one; a command started directly just clears CommandUnderWay.
void CPcsCommands::Finish() {
    if (m_host.CommandUnderWay() == ID_QUICK_PCS_ORIENT) m_host.PostPcsCommand(ID_QUICK_PCS_ORIGIN);
    if (m_host.CommandUnderWay() == ID_QUICK_PCS_ALIGN) m_host.PostPcsCommand(ID_QUICK_PCS_ORIGIN_3);
    m_host.CommandUnderWay() = 0;
}

namespace {
// Where a translate step keeps its direction flag word.
constexpr int kDirectionsInt = 0;

// The new slot with a copy of the current record, or -1 when the table is full.
std::int16_t NewCopiedSlot(CPcsTable& pcs, CPcsHost& host) {
    const std::int16_t slot = NewPcsSlotOrRefuse(pcs, host);
    if (slot >= 0) pcs.records[slot] = pcs.Record(pcs.current);
    return slot;
}

// The offsets run along the reference axes. If its X axis points along machine Y, (5, 0, 0) moves
// the origin by (0, 5, 0).
void MoveOrigin(const CPcsTable& pcs, view_tp& record, const double* offsets, std::int16_t reference) {
    double d[3];
    pcs.PcsToMcs(d, offsets, reference, 0);
    VecAdd(record.origin, pcs.Record(reference).origin, d, 3);
}

void MakeAllIndexes(CPcsTable& pcs, std::int16_t slot) {
    pcs.highest = pcs.latest = pcs.current = slot;
}
}  // namespace

// Asks for a translation or rotation of the current system and makes a new numbered one from it.
// The number is taken after the dialog is confirmed, so a cancelled dialog has just the slot to
// give back.
int CPcsCommands::OnRotateTranslate(UINT command) {
    if (command == ID_PCS_PIVOT_ALIGN) command = ID_PCS_ROTATE;
    const std::int16_t reference = m_pcs.current;
    SavedIndexes saved(m_pcs);
    const std::int16_t slot = NewCopiedSlot(m_pcs, m_host);
    if (slot < 0) return 0;
    view_tp& record = m_pcs.records[slot];
    double values[3] = {0.0, 0.0, 0.0};
    ent_tp* step = nullptr;
    if (command == ID_PCS_TRANSLATE) {
        int code = 0, directions = 0;
        if (!m_host.AskPcsTranslation(values, &code, &directions)) {
            saved.GiveBack();
            return 0;
        }
        record.number = ++m_pcs.counter;
        MoveOrigin(m_pcs, record, values, reference);
        MakeAllIndexes(m_pcs, slot);
        step = m_host.RecordPcsStep(UINT(code), slot, "");
        if (step) step->block.step.gdtInt[kDirectionsInt] = directions;
    } else if (command == ID_PCS_ROTATE) {
        int axis = 0;
        double degrees = 0.0;
        if (!m_host.AskPcsRotation(&axis, &degrees)) {
            saved.GiveBack();
            return 0;
        }
        const double angle = degrees * std::numbers::pi / 180.0;
        if (record.RotateFrom(reference, axis, angle) != 1) {
            m_host.ShowPcsNote(IDS_PCS_NO_ROTATION);
            saved.GiveBack();
            return 0;
        }
        // The angle in radians sits at the index of its axis: 90 degrees about axis 1 is stored as
        // (0, 1.5708, 0). ApplyRotateTranslate finds the axis again from the entry that is not
        // zero.
        values[axis] = angle;
        record.number = ++m_pcs.counter;
        MakeAllIndexes(m_pcs, slot);
        step = m_host.RecordPcsStep(ID_PCS_ROTATE, slot, "");
    }
    FinishDerived(step, values, true);
    if (!step) {
        // The number is taken back before GiveBack because it is read from the record in the slot
        // about to be released.
        if (record.number > 0 && record.number == m_pcs.counter) --m_pcs.counter;
        saved.GiveBack();
    }
    return 0;
}

// Makes the same change from given values, without a dialog. Rotation values are radians, as the
// dialog path stores them.
void CPcsCommands::ApplyRotateTranslate(const double values[3], UINT command) {
    const std::int16_t reference = m_pcs.current;
    SavedIndexes saved(m_pcs);
    const std::int16_t slot = NewCopiedSlot(m_pcs, m_host);
    if (slot < 0) return;
    view_tp& record = m_pcs.records[slot];
    record.number = ++m_pcs.counter;
    ent_tp* step = nullptr;
    if (command == ID_PCS_TRANSLATE_SIZE_STEP || command == ID_PCS_TRANSLATE) {
        MoveOrigin(m_pcs, record, values, reference);
        MakeAllIndexes(m_pcs, slot);
        step = m_host.RecordPcsStep(command == ID_PCS_TRANSLATE ? ID_PCS_TRANSLATE_STEP : ID_PCS_TRANSLATE_SIZE_STEP,
                                    slot, "");
    } else if (command == ID_PCS_ROTATE || command == ID_PCS_PIVOT_ALIGN) {
        // The first entry that is not zero names the axis; three zeros fall through to axis 2.
        const int axis = values[0] != 0.0 ? 0 : values[1] != 0.0 ? 1 : 2;
        record.RotateFrom(reference, axis, values[axis]);
        MakeAllIndexes(m_pcs, slot);
        step = m_host.RecordPcsStep(ID_PCS_ROTATE, slot, "");
    }
    FinishDerived(step, values, false);
    if (!step) {
        --m_pcs.counter;
        saved.GiveBack();
    }
}

// Completes the current record, so MakeAllIndexes must have run. The values go into the step's
// location; a null step returns at once and leaves the clean-up to the caller.
void CPcsCommands::FinishDerived(ent_tp* step, const double values[3], bool fromDialog) {
    if (!step) return;
    m_pcs.records[m_pcs.current].SetComplete();
    VecCopy(step->location, values, 3);
    m_host.OutputPcsStep(step);
    if (fromDialog) m_host.ReloadPcsToolBar();
    m_host.SavePcsRecoveryCopy();
    m_host.RedrawPcsViews();
}

void CPcsCommands::OnIcsToPcs() {
    // A complete record is still accepted while the counter is 0, so the first numbered system can
    // be made from it.
    if (m_pcs.Record(m_pcs.current).IsComplete() && m_pcs.counter != 0) return;
    m_host.CommandUnderWay() = ID_PCS_ICS_TO_PCS;
    if (m_host.RefusePcsRepeat(m_host.GetLastStepCommand(), m_host.CommandUnderWay())) {
        m_host.CommandUnderWay() = 0;
        return;
    }
    SavedIndexes saved(m_pcs);
    const std::int16_t slot = NewCopiedSlot(m_pcs, m_host);
    if (slot < 0) {
        m_host.CommandUnderWay() = 0;
        return;
    }
    view_tp& record = m_pcs.records[slot];
    systemState.generalFlags.SetBits(Bitflags::PcsStatus, false);
    record.SetComplete();
    // Fills in roles that no orient or align has set. With nothing chosen, primary is 2 and
    // secondary 1; a primary of 0 or 1 gets secondary 2, so the two never coincide.
    if (record.planeAxis < 0) record.planeAxis = 2;
    if (record.primary < 0) record.primary = 2;
    if (record.secondary < 0) record.secondary = record.primary == 2 ? 1 : 2;
    m_pcs.latest = m_pcs.current = slot;
    record.number = ++m_pcs.counter;
    ent_tp* step = m_host.RecordPcsStep(ID_PCS_ICS_STEP, slot, "");
    if (!step) {
        // Undoes the numbering by hand, as GiveBack restores just the slot and indexes.
        --m_pcs.counter;
        saved.GiveBack();
        m_host.CommandUnderWay() = 0;
        return;
    }
    m_host.OutputPcsStep(step);
    if (ent_tp* established = m_host.RecordPcsStep(ID_PCS_ESTABLISHED, slot, "")) {
        m_host.OutputPcsStep(established);
        m_host.SavePcsRecoveryCopy();
    }
    m_host.CommandUnderWay() = 0;
    m_host.RedrawPcsViews();
}

// Runs a button of the quick sequence. Orient, align and origin are posted as ordinary commands,
// while other ids in the range start measuring.
BOOL CPcsCommands::OnQuick(UINT command) {
    m_host.ReloadPcsToolBar();
    if (command < ID_QUICK_PCS || command > ID_QUICK_PCS_ORIGIN_3) return TRUE;
    // Set before the command is posted, so that Begin finds the quick id in its keep list and the
    // handler can post the follow-up at its end.
    m_host.CommandUnderWay() = int(command);
    switch (command) {
    case ID_QUICK_PCS_ORIENT: m_host.PostPcsCommand(ID_PCS_ORIENT); break;
    case ID_QUICK_PCS_ALIGN: m_host.PostPcsCommand(ID_PCS_ALIGN); break;
    case ID_QUICK_PCS_ORIGIN:
    case ID_QUICK_PCS_ORIGIN_2:
    case ID_QUICK_PCS_ORIGIN_3: m_host.PostPcsCommand(ID_PCS_ORIGIN); break;
    default: m_host.StartPcsMeasuring(command);
    }
    return TRUE;
}
