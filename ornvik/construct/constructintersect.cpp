// The intersection of two features: a point, the line of two planes or the circle of a plane and a sphere.
// Where the features offer several points the operator's pick is recorded and the run takes it again.
#include <algorithm>
#include <cmath>
#include "framework/core/stringtable.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/measure/intersectcylplane.h"
#include "ornvik/measure/intersectselector.h"
#include "ornvik/measure/measurehost.h"
#include "ornvik/measure/measuring.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/measuresession.h"
#include "ornvik/model/systemstate.h"
#include "constructids.h"
#include "constructing.h"
#include "constructmath.h"
#include "constructrun.h"
#include "intersectdialogs.h"
#include "intersectgeom.h"
#include "kernelcalls.h"

namespace {
constexpr UINT kIdsIntersection = 1098;
constexpr UINT kIntersectPicture = 144;
constexpr double kTwoPi = 6.28318530717958647692;

// The two points of a line, a cylinder's or a cone's axis.
bool AxisPoints(const ent_tp& f, const double*& a, const double*& b) {
    // Reads the two points straight from the feature's block without copying, so a and b stay
    // valid only as long as the feature does. For a kind without an axis it returns false and
    // leaves both pointers as they were, so callers test the result before using them.
    switch (f.kind) {
    case kKindLine: a = f.block.line.start, b = f.block.line.end; return true;
    case kKindCylinder: a = f.block.cylinder.axisStart, b = f.block.cylinder.axisEnd; return true;
    case kKindCone: a = f.block.cone.axisStart, b = f.block.cone.axisEnd; return true;
    default: return false;
    }
}

// Below the display resolution two closest points count as one.
double MeetThreshold() {
    // A precision of 3 gives 1 / 10^3 = 0.001. A negative precision counts as 0 and gives 1.0;
    // passed on as it is, it would make IntPower return 0 and the division infinite.
    const int precision = std::max(displayPrecision, 0);
    return double(1.0L / IntPower(10, precision));
}

double UnitFactor() {
    const DWORD flags = systemState.generalFlags.GetWord();
    return GetUnitFactor(&flags);
}

// The pairs of kinds an intersection takes, as the OR of their kinds.
enum IntersectPair : int {
    // OR-ing makes the order of selection irrelevant, and two features of one kind collapse to
    // that kind's own value, so line with line is plain kKindLine. Each handler for a mixed pair
    // must therefore find out which of the two features is which.
    kPairLines = kKindLine,
    kPairCylinders = kKindCylinder,
    kPairCircles = kKindCircle,
    kPairLineCircle = kKindLine | kKindCircle,
    kPairPlanes = kKindPlane,
    kPairLinePlane = kKindLine | kKindPlane,
    kPairCylinderPlane = kKindCylinder | kKindPlane,
    kPairConePlane = kKindCone | kKindPlane,
    kPairLineSphere = kKindLine | kKindSphere,
    kPairCylinderSphere = kKindCylinder | kKindSphere,
    kPairConeSphere = kKindCone | kKindSphere,
    kPairPlaneSphere = kKindPlane | kKindSphere,
};
}  // namespace

void CConstructing::RefuseIntersection() {
    // An empty prompt replaces the request to pick features, which would otherwise stay on screen
    // after the refusal.
    Measure().ShowPrompt(CString());
    Refuse();
}

// One intersection while its handler builds it: the pair, the run's recorded pick, the candidate points and
// what becomes of them.
struct CConstructing::Intersection {
    const Pair& pair;
    const ent_tp& a;
    const ent_tp& b;
    const CConstructRun& run;
    int pairKinds;
    // The first feature's coordinate system. The handlers for planes and spheres convert through
    // it, and the feature that is made belongs to it.
    std::int16_t slot;
    // Index into candidates, or -1 while nothing has been chosen. Handlers that offer no choice
    // leave it alone, and the final value goes into the record's subMethodId.
    int pick;
    // Entries 0 and 1 are the closest points for a pair of axes; a sphere's two crossings go to
    // entries 3 and 4. A recorded pick is one of these indices, so moving a point to another entry
    // changes what a stored step replays.
    IntersectCandidates candidates = {};
    double point[3] = {0.0, 0.0, 0.0};
    char plane = '5';
    // When set, gap is stored with the made point. It has no effect when the handler sets made
    // itself.
    bool gapFlag = false;
    double gap = 0.0;
    ent_tp* made = nullptr;  // a line or circle; otherwise a point is made at point
};

CConstructing::IntersectHandler CConstructing::IntersectHandlerOf(int pairKinds) {
    // One handler can serve several rows, since it looks at pairKinds or at the features' kinds to
    // tell its cases apart. A new pair needs an enumerator and a row here, and
    // IntersectionPairAccepted must accept it too.
    static const struct {
        int pairKinds;
        IntersectHandler handler;
    } kRows[] = {
        {kPairLines, &CConstructing::IntersectAxes},
        {kPairCylinders, &CConstructing::IntersectAxes},
        {kPairCircles, &CConstructing::IntersectCircles},
        {kPairLineCircle, &CConstructing::IntersectCircles},
        {kPairPlanes, &CConstructing::IntersectPlanes},
        {kPairLinePlane, &CConstructing::IntersectAxisWithPlane},
        {kPairCylinderPlane, &CConstructing::IntersectAxisWithPlane},
        {kPairConePlane, &CConstructing::IntersectAxisWithPlane},
        {kPairLineSphere, &CConstructing::IntersectAxisWithSphere},
        {kPairCylinderSphere, &CConstructing::IntersectAxisWithSphere},
        {kPairConeSphere, &CConstructing::IntersectAxisWithSphere},
        {kPairPlaneSphere, &CConstructing::IntersectPlaneWithSphere},
    };
    for (const auto& row : kRows)
        if (row.pairKinds == pairKinds) return row.handler;
    // The caller treats a pair without a row as a refusal.
    return nullptr;
}

// Runs in a fixed order: find the pair, let IntersectionPairAccepted deliver the mask, let the
// mask choose the handler, then turn the handler's result into a record. Refused clears the prompt
// and reports; Ended leaves silently, because the handler has already dealt with the cancelled or
// aborted step.
void CConstructing::OnConstructIntersect() {
    m_host.GetMeasuring().Session().command = int(ID_CONSTRUCT_INTERSECT);
    Measure().ShowPrompt(AfxLoadString(kIdsIntersection));
    Measure().ReloadToolBar(kFeatureMeasurementBar);
    const CConstructRun run = CConstructRun::Current(Features().runStatus);
    const Pair pair = FindPair(Roles::SelectionOrder);
    int mask = 0;
    if (!pair.first || !pair.second || !IntersectionPairAccepted(*pair.first, *pair.second, &mask))
        return RefuseIntersection();
    // Only a run supplies a recorded pick. With the operator at work it starts at -1, which makes
    // the handlers ask.
    Intersection x{pair, *pair.first, *pair.second, run, mask, std::int16_t(pair.first->pcsSlot),
                   run.IsActive() ? run.ConstructOption() : -1};
    systemState.generalFlags.SetBits(Bitflags::TaughtPath, false);

    const IntersectHandler handler = IntersectHandlerOf(mask);
    const IntersectEnd end = handler ? (this->*handler)(x) : IntersectEnd::Refused;
    if (end == IntersectEnd::Refused) return RefuseIntersection();
    if (end == IntersectEnd::Ended) return;

    // Handlers that yield a line or circle have filled made already. The others only leave
    // coordinates, and the point is created here, so the gap can be attached in one place.
    if (!x.made) {
        x.made = NewConstructedPoint(x.point, x.slot, x.plane);
        if (x.made && x.gapFlag) {
            x.made->block.point.extraByte = 1;
            x.made->block.point.extraValue = x.gap;
        }
    }
    // OfferAndAppend may give no record, so the marks below are written only when there is one.
    ent_tp* record = OfferAndAppend(x.made);
    if (record) {
        record->auxInt1 = 'T';
        record->subMethodId = x.pick;
    }
    StoreConstructionSources(record, pair.firstId, pair.secondId);
}

// Takes a pair of lines or a pair of cylinders. If the axes meet within the display resolution,
// the first closest point is the answer and nobody is asked; otherwise the gap is kept and one of
// the candidates must be picked, by the run or by the operator.
CConstructing::IntersectEnd CConstructing::IntersectAxes(Intersection& x) {
    const bool lines = x.pairKinds == kPairLines;
    const int status = lines ? IntersectLineLine(x.candidates, &x.plane, x.a, x.b)
                             : IntersectCylinderAxes(x.candidates, &x.plane, x.a, x.b);
    // The two kernel calls are tested against different success values, so the comparison has to
    // follow the kind of pair.
    if (status != (lines ? kGeomSuccess : 0)) return IntersectEnd::Refused;
    // The gap is brought into display units first, because MeetThreshold is derived from the
    // displayed decimals.
    const double g = PointDistance(x.candidates[0], x.candidates[1], 3) * UnitFactor();
    if (MeetThreshold() > g) {
        VecCopy(x.point, x.candidates[0], 3);
        return IntersectEnd::Built;
    }
    x.gapFlag = true;
    x.gap = g;
    // For lines, a recorded pick outside 0 to 2 aborts the run, while -1 means that none was
    // recorded and falls through to the dialog. Cylinders never ask during a run: any pick outside
    // the range, -1 included, becomes 2.
    if (lines && x.run.IsActive() && x.pick != -1) {
        if (x.pick < 0 || x.pick > 2) {
            m_pRun->AskAbortNoFeatures();
            Measure().AutoStepComplete();
            return IntersectEnd::Ended;
        }
    } else if (!lines && x.run.IsActive()) {
        // Only the two closest points and their midpoint exist here.
        if (x.pick < 0 || x.pick > 2) x.pick = 2;
    } else {
        // The last two entries stay disabled because this pair fills no points there, so the
        // dialog cannot return an index without a point behind it.
        const bool enabled[kIntersectCandidates] = {true, true, true, false, false};
        CString labels[kIntersectCandidates];
        FormatCandidateLabels(Features().pcs, labels, x.candidates, enabled, x.plane, kIntersectCandidates);
        RegisterCandidatePicture(kIntersectPicture);
        CIntersectDialog dialog(labels, enabled, kIntersectCandidates, kIntersectPicture);
        // Closing with OK but without a choice counts as cancelling, since a negative index must
        // not reach candidates.
        if (dialog.DoModal() != IDOK || dialog.GetChoice() < 0) {
            Measure().ShowPrompt(CString());
            Measure().AutoStepComplete();
            return IntersectEnd::Ended;
        }
        x.pick = dialog.GetChoice();
    }
    VecCopy(x.point, x.candidates[x.pick], 3);
    return IntersectEnd::Built;
}

// Takes two circles, or a line and a circle in either order. Without a recorded pick the selector
// decides and its answer is taken as it stands; with one, the pick is first fitted to the number
// of solutions found now, which may differ from when it was recorded.
CConstructing::IntersectEnd CConstructing::IntersectCircles(Intersection& x) {
    const bool circles = x.pairKinds == kPairCircles;
    const int status = circles ? IntersectCircleCircle(x.candidates, &x.gap, &x.plane, x.a, x.b)
                               : IntersectLineCircle(x.candidates, &x.gap, &x.plane, x.a, x.b);
    if (!x.run.IsActive() || x.pick == -1) {
        // The selector offers the points in the circle's system and answers in it.
        const bool lineFirst = circles || x.a.kind == kKindLine;
        const ent_tp& circle = lineFirst ? x.b : x.a;
        CIntersectSelector selector;
        if (circles)
            selector.SetCircleCircleMode();
        else
            selector.SetLineCircleMode();
        // The line is passed first and the circle second, whatever the order of selection. The
        // features below are swapped in the same way, so identifiers and features stay matched.
        selector.SetData(lineFirst ? x.pair.firstId : x.pair.secondId, lineFirst ? x.pair.secondId : x.pair.firstId);
        selector.SetNodes(x.candidates, status, x.gap, x.plane, std::int16_t(circle.pcsSlot));
        selector.SetFeatures(lineFirst ? x.a : x.b, circle);
        if (selector.DoModal() != IDOK) {
            Measure().ShowPrompt(CString());
            m_part.FreeConstructSel();
            return IntersectEnd::Ended;
        }
        x.pick = selector.GetSelectedNode();
        double local[3];
        selector.GetResult(local);
        // The point made later is in machine coordinates, so the selector's answer must be
        // converted with the circle's own system, not with that of the first feature.
        Features().pcs.PcsToMcs(x.point, local, std::int16_t(circle.pcsSlot), 1);
        x.plane = selector.GetPlaneLetter();
        x.gap = selector.GetDistance();
        x.gapFlag = circles ? x.pick >= 0 && x.pick < 3 : x.pick == 1;
        return IntersectEnd::Built;
    }
    // A failed calculation is refused only here, in a replay. With the operator present the status
    // is handed to the selector instead.
    if (status < 0) return IntersectEnd::Refused;
    if (status == 1) {
        x.pick = 0;
    } else if (status == 2) {
        // With two solutions a pick that is too high is pulled back: a recorded 4 becomes 2 for
        // circles and 1 for a line and a circle.
        x.pick = circles ? std::min(x.pick, 2) : x.pick > 2 ? 1 : x.pick;
    } else if (!circles && status == 3 && x.pick < 2) {
        // Through the centre there are no points off the line to pick.
        x.pick = 2;
    }
    // Whatever status came back, the index must lie inside candidates before it is used below.
    x.pick = std::clamp(x.pick, 0, kIntersectCandidates - 1);
    x.gapFlag = x.pick == 1;
    VecCopy(x.point, x.candidates[x.pick], 3);
    return IntersectEnd::Built;
}

// Makes a line, not a point. The line of the two planes is brought into the first feature's system
// and cut with a base plane, so that its location is where it pierces that plane. The operator
// names the base plane, or the run supplies its letter.
CConstructing::IntersectEnd CConstructing::IntersectPlanes(Intersection& x) {
    double linePoint[3], other[3], direction[3];
    if (PlanePlaneIntersectionLine(linePoint, other, x.a.block.plane.point, x.a.block.plane.normal,
                                   x.b.block.plane.point, x.b.block.plane.normal) != 0)
        return IntersectEnd::Refused;
    VecSub(direction, other, linePoint, 3);
    VecNormalize(direction, direction, 3);
    char letter = 0;
    if (x.run.IsActive()) {
        letter = x.run.AxisCode();
    } else {
        char key = 0;
        if (!AskBasePlane(key)) return IntersectEnd::Ended;
        // Any other key gives no letter, which ends the construction below without a refusal.
        letter = key == '2' ? 'A' : key == '4' ? 'C' : key == '6' ? 'B' : 0;
    }
    // The coordinate that is zero on the base plane: Z for A, X for B, Y for C.
    const int normal = letter == 'A' ? 2 : letter == 'B' ? 0 : letter == 'C' ? 1 : -1;
    if (normal < 0) return IntersectEnd::Ended;
    double p[3], d[3];
    Features().pcs.McsToPcs(p, linePoint, x.slot, 1);
    // The last argument is 0 for a direction and 1 for a point, so that the system's origin does
    // not shift the direction.
    Features().pcs.McsToPcs(d, direction, x.slot, 0);
    // A line that runs along the base plane never pierces it.
    if (std::fabs(d[normal]) < 1e-7) return IntersectEnd::Refused;
    double pierce[3], first[3], second[3];
    // Walks along the line until the chosen coordinate is zero. With p = (1, 2, 3), d = (0, 0.6,
    // 0.8) and plane A the step is -3 / 0.8 = -3.75, which gives (1, -0.25, 0). The test above
    // keeps the divisor away from zero.
    VecLinComb(pierce, 1.0, p, -p[normal] / d[normal], d, 3);
    Features().pcs.PcsToMcs(first, pierce, x.slot, 1);
    // The second point lies one unit from the first, against the calculated direction.
    VecSub(second, first, direction, 3);
    LinePlaneParams params;
    params.slot = x.slot;
    params.method = 'C';
    params.first = first;
    params.second = second;
    params.location = pierce;
    params.plane = '5';
    x.made = NewLinePlaneFeature(Features(), kKindLine, params);
    // The letter is kept on the feature because a replay needs it in place of the question.
    if (x.made) x.made->axisCode = letter;
    return IntersectEnd::Built;
}

CConstructing::IntersectEnd CConstructing::IntersectAxisWithPlane(Intersection& x) {
    // Either feature may be the plane; the other one must supply an axis.
    const ent_tp& flat = x.a.kind == kKindPlane ? x.a : x.b;
    const double *p0 = nullptr, *p1 = nullptr;
    if (!AxisPoints(x.a.kind == kKindPlane ? x.b : x.a, p0, p1) ||
        IntersectLineWithFeaturePlane(x.point, &x.plane, p0, p1, flat) != kGeomSuccess)
        return IntersectEnd::Refused;
    return IntersectEnd::Built;
}

// Two crossings are a choice between candidates 3 and 4. With fewer there is nothing to choose,
// and a point is still made at t1 along the axis.
CConstructing::IntersectEnd CConstructing::IntersectAxisWithSphere(Intersection& x) {
    const ent_tp& sphere = x.a.kind == kKindSphere ? x.a : x.b;
    const double *p0 = nullptr, *p1 = nullptr;
    if (!AxisPoints(x.a.kind == kKindSphere ? x.b : x.a, p0, p1)) return IntersectEnd::Refused;
    double e[3];
    VecSub(e, p1, p0, 3);
    // With a unit direction, t1 and t2 are lengths from p0 and can be used directly to build the
    // points.
    VecNormalize(e, e, 3);
    double t1 = 0.0, t2 = 0.0;
    const int crossings = LineSphereIntersection(p0, e, sphere.block.sphere.centre, sphere.block.sphere.radius, t1, t2);
    x.plane = '5';
    if (crossings < 2) {
        VecLinComb(x.point, 1.0, p0, t1, e, 3);
        // The pick records which case occurred: 2 for no crossing, 1 for a single one.
        x.pick = crossings == 0 ? 2 : 1;
        return IntersectEnd::Built;
    }
    VecLinComb(x.candidates[3], 1.0, p0, t1, e, 3);
    VecLinComb(x.candidates[4], 1.0, p0, t2, e, 3);
    if (x.run.IsActive()) {
        // A step recorded with fewer crossings holds neither 3 nor 4, so a replay that now finds
        // two takes the first.
        if (x.pick != 3 && x.pick != 4) x.pick = 3;
    } else {
        CChooseIntersectPoint dialog;
        dialog.SetPoints(x.candidates, 3, 4);
        if (dialog.DoModal() != IDOK) return IntersectEnd::Ended;
        // The dialog counts its two points from 0, the candidates from 3: choice 1 becomes pick 4.
        x.pick = 3 + std::clamp(dialog.m_nPoint, 0, 1);
    }
    VecCopy(x.point, x.candidates[x.pick], 3);
    return IntersectEnd::Built;
}

CConstructing::IntersectEnd CConstructing::IntersectPlaneWithSphere(Intersection& x) {
    CircleParams params;
    char sizeMode = 0;
    if (IntersectPlaneSphere(params.centre, &params.radius, &x.plane, &sizeMode, x.a, x.b) != 0)
        return IntersectEnd::Refused;
    params.slot = x.slot;
    params.method = 'C';
    // The centre is calculated in machine coordinates, while the location is expressed in the
    // feature's own system.
    Features().pcs.McsToPcs(params.location, params.centre, x.slot, 1);
    Set3(params.normal, 0, 0, 1);
    params.sweepAngle = kTwoPi;
    params.sizeMode = sizeMode;
    params.plane = x.plane;
    x.made = NewCircleFeature(Features(), params);
    // A plane that only touches the sphere leaves no circle.
    return x.made ? IntersectEnd::Built : IntersectEnd::Refused;
}

// Unlike the other intersections, this handler neither looks for a pair nor appends a record. The
// dialog picks its features through the callback, which may capture this because the dialog does
// not outlive the call.
void CConstructing::OnIntersectCylinderPlane() {
    CIntersectCylPlane dialog(Features().GetProgramObject(1));
    dialog.SetInitialValue(UnitFactor());
    dialog.chooseFeature = [this](int kind, CWnd* parent) { return Measure().ChooseFeature(kind, parent); };
    dialog.DoModal();
}
