// The two-feature constructions built here: the distance (with the run-time extended distances) and the
// angle.
#include <cmath>
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/measure/measurehost.h"
#include "ornvik/measure/measuring.h"
#include "ornvik/model/measuresession.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/model/typeflags.h"
#include "constructids.h"
#include "constructing.h"
#include "constructmath.h"
#include "constructrun.h"
#include "extdistance.h"
#include "extendeddistances.h"
#include "kernelcalls.h"

namespace {
constexpr double kDegreesPerRadian = 57.29577951308232997;

// The coordinate normal to a plane letter: A Z, B X, C Y; -1 for none.
int NormalAxisOf(char letter) { return letter == 'A' ? 2 : letter == 'B' ? 0 : letter == 'C' ? 1 : -1; }

// The point a distance measures from, in the current system.
void SourcePoint(const CPcsTable& pcs, const ent_tp& f, double out[3]) {
    // A plane has no single point to measure from, so its crossings with the three axes serve as
    // the coordinates. A plane square to Z at height 5 gives 5 for Z and the substitute 5e7 for X
    // and Y, the axes it runs along.
    if (f.kind == kKindCircle || f.kind == kKindCone) {
        f.GetCentre(out);
    } else if (f.kind == kKindPlane) {
        double p[3], n[3];
        bool crosses[3];
        pcs.McsToPcs(p, f.block.plane.point, std::int16_t(f.pcsSlot), 1);
        pcs.McsToPcs(n, f.block.plane.normal, std::int16_t(f.pcsSlot), 0);
        PlaneAxisIntercepts(p, n, out, crosses);
    } else {
        // The location is copied unconverted. That holds because OnConstructDistance refuses
        // features that belong to a system other than the current one.
        VecCopy(out, f.location, 3);
    }
}

// A sphere against a plane: its centre and the foot of the centre on the plane, current system.
void SpherePlanePoints(const CPcsTable& pcs, const ent_tp& sphere, const ent_tp& plane, double atSphere[3],
                       double atPlane[3]) {
    const double* c = sphere.block.sphere.centre;
    double n[3], d[3], foot[3];
    // The dot product below is a distance only with a unit normal. For a centre (0, 0, 30) over a
    // plane through (5, 5, 10) square to Z it is 20, and the foot is (0, 0, 10).
    VecNormalize(n, plane.block.plane.normal, 3);
    VecSub(d, c, plane.block.plane.point, 3);
    VecLinComb(foot, 1.0, c, -VecDot(d, n, 3), n, 3);
    pcs.McsToPcs(atSphere, c, pcs.current, 1);
    pcs.McsToPcs(atPlane, foot, pcs.current, 1);
}

// Kinds measured square to a line from their location. A line paired with any other kind keeps the
// plain difference of the two source points.
bool TakesLineCase(const ent_tp& f) {
    return f.kind == kKindPoint || f.kind == kKindCylinder || f.kind == kKindCone || f.kind == kKindSphere;
}

// The distance of a feature's location from a line, in the line's plane, along the axis across the line.
char LineDistance(const CPcsTable& pcs, const ent_tp& line, const ent_tp& other, char code, double vector[3]) {
    // Replaces the projection code of the pair by the axis across the line and puts the whole
    // distance on that axis. For a line along X in plane A and a location (4, -3, 7), Z is
    // dropped, the distance is 3, the code becomes '9' and the vector (0, 3, 0).
    double location[3], a[3], b[3], along[3];
    VecCopy(location, other.location, 3);
    pcs.McsToPcs(a, line.block.line.start, pcs.current, 1);
    pcs.McsToPcs(b, line.block.line.end, pcs.current, 1);
    const char letter = line.GetPlaneLetter();
    // The line's plane is where the distance lies: the line is flattened into it with the location.
    if (const int normal = NormalAxisOf(letter); normal >= 0) location[normal] = a[normal] = b[normal] = 0.0;
    const double distance = PointLineDistance(location, a, b);
    VecSub(along, b, a, 3);
    // The line's largest component tells which of the plane's two axes it follows, and the
    // distance is assigned to the other one: in plane B a line mostly along Y gives '8', that is
    // Z.
    const int major = VecMaxAbsIndex(along, 3);
    if (code == 'B')
        code = major == 1 ? '8' : '9';
    else if (code == 'C')
        code = major == 0 ? '8' : '6';
    else
        code = major == 0 ? '9' : '6';
    VecZero(vector, 3);
    vector[code == '6' ? 0 : code == '9' ? 1 : 2] = std::fabs(distance);
    return code;
}

// A line, cylinder or cone by its axis, a plane by its normal; false for any other kind.
bool DirectionOf(const ent_tp& f, double out[3]) {
    // The result is in machine coordinates and not of unit length; OnConstructAngle normalises and
    // converts it.
    switch (f.kind) {
    case kKindLine: VecSub(out, f.block.line.end, f.block.line.start, 3); return true;
    case kKindCylinder: VecSub(out, f.block.cylinder.axisEnd, f.block.cylinder.axisStart, 3); return true;
    case kKindCone: VecSub(out, f.block.cone.axisEnd, f.block.cone.axisStart, 3); return true;
    case kKindPlane: VecCopy(out, f.block.plane.normal, 3); return true;
    default: return false;
    }
}
}  // namespace

CConstructing::ExtendedEnd CConstructing::CircleDistance(const ent_tp& a, const ent_tp& b, const CConstructRun& run,
                                                         double vector[3], int& first, int& second) {
    // One dialog object serves both ways of working. The operator chooses in it, while a run fills
    // in the recorded nodes and has it calculate without being shown. The outputs are written only
    // when a distance was obtained.
    CExtendedDistances dialog;
    dialog.m_pFirst = &a;
    dialog.m_pSecond = &b;
    dialog.m_dUnitFactor = a.GetUnitFactor();
    dialog.m_nFormat = systemState.generalFlags.TestBits(Bitflags::Polar) ? CExtendedDistances::Polar
                                                                          : CExtendedDistances::Cartesian;
    if (run.IsActive()) {
        dialog.m_nStart = run.ConstructKind();
        dialog.m_nEnd = run.ConstructOption();
        // The alignment follows from the start node: above 11 it is taken along the features,
        // otherwise in the coordinate system.
        dialog.m_nAlignment = dialog.m_nStart > 11 ? CExtendedDistances::AlignWithFeatures
                                                   : CExtendedDistances::AlignInPcs;
        // A recorded node the circles no longer have (a tangent point of nested circles) gives no distance.
        if (!dialog.ComputeNodes() || !dialog.ComputeResult()) return ExtendedEnd::Refused;
    } else if (dialog.DoModal() != IDOK) {
        return ExtendedEnd::Cancelled;
    }
    VecCopy(vector, dialog.m_dResult, 3);
    // The chosen format is kept in the system flags, from which the next dialog starts.
    systemState.generalFlags.SetBits(Bitflags::Polar, dialog.m_nFormat == CExtendedDistances::Polar);
    first = dialog.m_nStart;
    second = dialog.m_nEnd;
    return ExtendedEnd::Chosen;
}

CConstructing::ExtendedEnd CConstructing::SidesDistance(const ent_tp& a, const ent_tp& b, bool cylinderSphere,
                                                        const CConstructRun& run, double vector[3], int& first,
                                                        int& second) {
    CExtDistCylSphere cylinderDialog;
    CExtDistPts pointsDialog;
    cylinderDialog.SetFeatures(&a, &b);
    pointsDialog.SetFeatures(&a, &b);
    pointsDialog.SetStylusRadii(m_host.GetStylusRadius(a.stylusId), m_host.GetStylusRadius(b.stylusId));
    // The cast gives both branches the common base type, so the rest of the method need not know
    // which dialog it works with.
    CExtDistSides& dialog = cylinderSphere ? static_cast<CExtDistSides&>(cylinderDialog) : pointsDialog;
    if (run.IsActive()) {
        first = run.ConstructKind();
        second = run.ConstructOption();
        // Only the first component is written. The caller has zeroed the vector, so the distance
        // stands alone in it.
        vector[0] = dialog.DistanceOf(first, second);
        return ExtendedEnd::Chosen;
    }
    if (dialog.DoModal() != IDOK) return ExtendedEnd::Cancelled;
    first = dialog.GetFirstNode();
    second = dialog.GetSecondNode();
    vector[0] = dialog.GetDistance();
    return ExtendedEnd::Chosen;
}

// Checks the pair, finds a point on each feature, and then either lets an extended dialog give the
// distance or subtracts the points. The return value is 0 only when no full pair was found; a
// refused or cancelled construction still returns 1.
int CConstructing::OnConstructDistance(UINT command) {
    m_host.GetMeasuring().Session().command = int(command);
    Measure().ReloadToolBar(kFeatureMeasurementBar);
    const CConstructRun run = CConstructRun::Current(Features().runStatus);
    const Pair pair = FindPair(Roles::SelectionOrder);
    if (!pair.first || !pair.second) {
        // A pair sought by position may be incomplete without a message while the operator works.
        // In a run the missing feature is always reported.
        if (!pair.byPosition || run.IsActive()) Refuse();
        return 0;
    }
    const ent_tp& a = *pair.first;
    const ent_tp& b = *pair.second;
    CFeatTypeFlags classA, classB;
    classA.SetDirectionClass(a);
    classB.SetDirectionClass(b);
    // The classes of both features are OR-ed, so the code describes what the two have in common,
    // and 0 means that no distance can be taken between them.
    char code = DistanceProjectionCode(classA.GetWord() | classB.GetWord());
    const std::int16_t current = Features().pcs.current;
    if (!a.IsReportable() || !b.IsReportable() || a.pcsSlot != b.pcsSlot || a.pcsSlot != current || !code) {
        Refuse();
        return 1;
    }
    double p1[3], p2[3];
    SourcePoint(Features().pcs, a, p1);
    SourcePoint(Features().pcs, b, p2);
    // These points replace the axis crossings taken for the plane above. The outputs are swapped
    // in the second case so that p1 still belongs to a, which keeps the sign of the vector.
    if (a.kind == kKindSphere && b.kind == kKindPlane) SpherePlanePoints(Features().pcs, a, b, p1, p2);
    if (a.kind == kKindPlane && b.kind == kKindSphere) SpherePlanePoints(Features().pcs, b, a, p2, p1);

    const bool extended = command == ID_CONSTRUCT_EXT_DISTANCE;
    const bool circles = a.kind == kKindCircle && b.kind == kKindCircle;
    const bool cylinderSphere = (a.kind == kKindCylinder && b.kind == kKindSphere) ||
                                (a.kind == kKindSphere && b.kind == kKindCylinder);
    // Extended distances between points need both to lie in space and at least one to be probed.
    const bool points = a.kind == kKindPoint && b.kind == kKindPoint && a.GetPlaneLetter() == '5' &&
                        b.GetPlaneLetter() == '5' && (a.IsProbed() || b.IsProbed());
    double vector[3] = {0.0, 0.0, 0.0};
    char method = 'C';
    int first = 0, second = 0;
    // The extended command with any other pair of features falls through to the ordinary distance
    // and is recorded as one.
    if (extended && (circles || cylinderSphere || points)) {
        const ExtendedEnd end = circles ? CircleDistance(a, b, run, vector, first, second)
                                        : SidesDistance(a, b, cylinderSphere, run, vector, first, second);
        if (end == ExtendedEnd::Refused) Refuse();
        // Cancelling drops the selection; a refusal leaves that to Refuse.
        if (end == ExtendedEnd::Cancelled) m_part.FreeConstructSel();
        if (end != ExtendedEnd::Chosen) return 1;
        method = circles ? 'E' : 'e';
    } else {
        // A distance in a coordinate plane ignores the coordinate square to it: with code 'A', (1,
        // 2, 9) and (4, 6, 2) give (-3, -4, 0).
        if (const int normal = NormalAxisOf(code); normal >= 0) p1[normal] = p2[normal] = 0.0;
        VecSub(vector, p1, p2, 3);
        // The line is always passed first. The result replaces both the vector and the code, so
        // this must come before the feature is made.
        if (a.kind == kKindLine && TakesLineCase(b))
            code = LineDistance(Features().pcs, a, b, code, vector);
        else if (b.kind == kKindLine && TakesLineCase(a))
            code = LineDistance(Features().pcs, b, a, code, vector);
    }
    systemState.generalFlags.SetBits(Bitflags::TaughtPath, false);
    ent_tp* record = OfferAndAppend(NewType68Feature(Features(), vector, code, Features().pcs.current, 0, 0, method,
                                                     &systemState.generalFlags, nullptr));
    if (record) {
        // An extended distance stores its two nodes, the same values a run supplies through
        // ConstructKind and ConstructOption. An ordinary one has no nodes and is marked 'D'.
        record->auxInt1 = method == 'C' ? 'D' : first;
        if (method != 'C') record->subMethodId = second;
    }
    StoreConstructionSources(record, pair.firstId, pair.secondId);
    return 1;
}

void CConstructing::OnConstructAngle() {
    m_host.GetMeasuring().Session().command = int(ID_CONSTRUCT_ANGLE);
    Measure().ReloadToolBar(kFeatureMeasurementBar);
    // The order of the two features matters, since PlaneAngles subtracts the first direction from
    // the second and swapping them turns the signs.
    const Pair pair = FindPair(Roles::SecondEntryFirst);
    if (!pair.first || !pair.second) return Refuse();
    CPairTypeFlags kinds;
    kinds.AddFeatureKind(*pair.first);
    kinds.AddFeatureKind(*pair.second);
    switch (kinds.GetWord()) {
    // The accepted words are the bits 2, 8, 16 and 32, alone when both features are of one kind or
    // in any pair: 10 is 2 + 8, 48 is 16 + 32. A further kind needs its own value and all its
    // combinations here, and a direction in DirectionOf.
    case 2: case 8: case 10: case 16: case 18: case 24: case 32: case 34: case 40: case 48: break;
    default: return Refuse();
    }
    double d1[3], d2[3];
    if (!DirectionOf(*pair.first, d1) || !DirectionOf(*pair.second, d2)) return Refuse();
    CFeatTypeFlags plane1, plane2;
    plane1.SetPlaneClass(*pair.first);
    plane2.SetPlaneClass(*pair.second);
    const char code = AnglePlaneCode(plane1.GetWord() | plane2.GetWord());
    VecNormalize(d1, d1, 3);
    VecNormalize(d2, d2, 3);
    // Directions are converted with 0 as the last argument, so only the system's orientation acts
    // on them and its origin does not.
    Features().pcs.McsToPcs(d1, d1, Features().pcs.current, 0);
    Features().pcs.McsToPcs(d2, d2, Features().pcs.current, 0);
    double planeAngles[3];
    PlaneAngles(d1, d2, planeAngles);
    const double angle = AngleBetweenVectors(d1, d2) * kDegreesPerRadian;
    systemState.generalFlags.SetBits(Bitflags::TaughtPath, false);
    ent_tp* made = NewType65Feature(Features(), angle, planeAngles, code, Features().pcs.current, 0, 0,
                                    &systemState.generalFlags);
    if (made) made->method = 'C';
    ent_tp* record = OfferAndAppend(made);
    const CConstructRun run = CConstructRun::Current(Features().runStatus);
    // A replayed step passes its recorded option on to the new record.
    if (record && run.IsActive()) record->subMethodId = run.ConstructOption();
    StoreConstructionSources(record, pair.firstId, pair.secondId);
}
