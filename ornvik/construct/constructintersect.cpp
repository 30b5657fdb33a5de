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
    switch (f.kind) {
    case kKindLine: a = f.block.line.start, b = f.block.line.end; return true;
    case kKindCylinder: a = f.block.cylinder.axisStart, b = f.block.cylinder.axisEnd; return true;
    case kKindCone: a = f.block.cone.axisStart, b = f.block.cone.axisEnd; return true;
    default: return false;
    }
}

// Below the display resolution two closest points count as one.
double MeetThreshold() {
    const int precision = std::max(displayPrecision, 0);
    return double(1.0L / IntPower(10, precision));
}

double UnitFactor() {
    const DWORD flags = systemState.generalFlags.GetWord();
    return GetUnitFactor(&flags);
}
}  // namespace

void CConstructing::RefuseIntersection() {
    Measure().ShowPrompt(CString());
    Refuse();
}

void CConstructing::OnConstructIntersect() {
    m_host.GetMeasuring().Session().command = int(ID_CONSTRUCT_INTERSECT);
    Measure().ShowPrompt(AfxLoadString(kIdsIntersection));
    Measure().ReloadToolBar(kFeatureMeasurementBar);
    const CConstructRun run = CConstructRun::Current();
    const Pair pair = FindPair(Roles::SelectionOrder);
    int mask = 0;
    if (!pair.first || !pair.second || !IntersectionPairAccepted(*pair.first, *pair.second, &mask))
        return RefuseIntersection();
    const ent_tp& a = *pair.first;
    const ent_tp& b = *pair.second;
    const auto slot = std::int16_t(a.pcsSlot);
    int pick = run.IsActive() ? run.ConstructOption() : -1;

    IntersectCandidates candidates = {};
    double point[3] = {0.0, 0.0, 0.0};
    char plane = '5';
    bool gapFlag = false;
    double gap = 0.0;
    ent_tp* made = nullptr;
    systemState.generalFlags.SetBits(Bitflags::TaughtPath, false);

    switch (mask) {
    case 2:
    case 16: {
        const bool lines = mask == 2;
        const int status = lines ? IntersectLineLine(candidates, &plane, a, b)
                                 : IntersectCylinderAxes(candidates, &plane, a, b);
        if (status != (lines ? kGeomSuccess : 0)) return RefuseIntersection();
        const double g = PointDistance(candidates[0], candidates[1], 3) * UnitFactor();
        if (MeetThreshold() > g) {
            VecCopy(point, candidates[0], 3);
            break;
        }
        gapFlag = true;
        gap = g;
        if (lines && run.IsActive() && pick != -1) {
            if (pick < 0 || pick > 2) {
                m_host.AskAbortNoFeatures();
                Measure().AutoStepComplete();
                return;
            }
        } else if (!lines && run.IsActive()) {
            // Only the two closest points and their midpoint exist here.
            if (pick < 0 || pick > 2) pick = 2;
        } else {
            const bool enabled[kIntersectCandidates] = {true, true, true, false, false};
            CString labels[kIntersectCandidates];
            FormatCandidateLabels(labels, candidates, enabled, plane, kIntersectCandidates);
            CIntersectDialog dialog(labels, enabled, kIntersectCandidates, kIntersectPicture);
            if (dialog.DoModal() != IDOK || dialog.GetChoice() < 0) {
                Measure().ShowPrompt(CString());
                Measure().AutoStepComplete();
                return;
            }
            pick = dialog.GetChoice();
        }
        VecCopy(point, candidates[pick], 3);
        break;
    }
    case 4:
    case 6: {
        const bool circles = mask == 4;
        const int status = circles ? IntersectCircleCircle(candidates, &gap, &plane, a, b)
                                   : IntersectLineCircle(candidates, &gap, &plane, a, b);
        if (!run.IsActive() || pick == -1) {
            // The selector offers the points in the circle's system and answers in it.
            const bool lineFirst = circles || a.kind == kKindLine;
            const ent_tp& circle = lineFirst ? b : a;
            CIntersectSelector selector;
            if (circles)
                selector.SetCircleCircleMode();
            else
                selector.SetLineCircleMode();
            selector.SetData(lineFirst ? pair.firstId : pair.secondId, lineFirst ? pair.secondId : pair.firstId);
            selector.SetNodes(candidates, status, gap, plane, std::int16_t(circle.pcsSlot));
            if (selector.DoModal() != IDOK) {
                Measure().ShowPrompt(CString());
                m_host.FreeConstructSel();
                return;
            }
            pick = selector.GetSelectedNode();
            double local[3];
            selector.GetResult(local);
            PcsToMcs(point, local, std::int16_t(circle.pcsSlot), 1);
            plane = selector.GetPlaneLetter();
            gap = selector.GetDistance();
            gapFlag = circles ? pick >= 0 && pick < 3 : pick == 1;
            break;
        }
        if (status < 0) return RefuseIntersection();
        if (status == 1) {
            pick = 0;
        } else if (status == 2) {
            pick = circles ? std::min(pick, 2) : pick > 2 ? 1 : pick;
        } else if (!circles && status == 3 && pick < 2) {
            // Through the centre there are no points off the line to pick.
            pick = 2;
        }
        pick = std::clamp(pick, 0, kIntersectCandidates - 1);
        gapFlag = pick == 1;
        VecCopy(point, candidates[pick], 3);
        break;
    }
    case 8: {
        double linePoint[3], other[3], direction[3];
        if (PlanePlaneIntersectionLine(linePoint, other, a.block.plane.point, a.block.plane.normal,
                                       b.block.plane.point, b.block.plane.normal) != 0)
            return RefuseIntersection();
        VecSub(direction, other, linePoint, 3);
        VecNormalize(direction, direction, 3);
        char letter = 0;
        if (run.IsActive()) {
            letter = run.AxisCode();
        } else {
            char key = 0;
            if (!AskBasePlane(key)) return;
            letter = key == '2' ? 'A' : key == '4' ? 'C' : key == '6' ? 'B' : 0;
        }
        const int normal = letter == 'A' ? 2 : letter == 'B' ? 0 : letter == 'C' ? 1 : -1;
        if (normal < 0) return;
        double p[3], d[3];
        McsToPcs(p, linePoint, slot, 1);
        McsToPcs(d, direction, slot, 0);
        // A line that runs along the base plane never pierces it.
        if (std::fabs(d[normal]) < 1e-7) return RefuseIntersection();
        double pierce[3], first[3], second[3];
        VecLinComb(pierce, 1.0, p, -p[normal] / d[normal], d, 3);
        PcsToMcs(first, pierce, slot, 1);
        VecSub(second, first, direction, 3);
        LinePlaneParams params;
        params.slot = slot;
        params.method = 'C';
        params.first = first;
        params.second = second;
        params.location = pierce;
        params.plane = '5';
        made = NewLinePlaneFeature(Features(), kKindLine, params);
        if (made) made->axisCode = letter;
        break;
    }
    case 10:
    case 24:
    case 40: {
        const ent_tp& flat = a.kind == kKindPlane ? a : b;
        const double *p0 = nullptr, *p1 = nullptr;
        if (!AxisPoints(a.kind == kKindPlane ? b : a, p0, p1) ||
            IntersectLineWithFeaturePlane(point, &plane, p0, p1, flat) != kGeomSuccess)
            return RefuseIntersection();
        break;
    }
    case 66:
    case 80:
    case 96: {
        const ent_tp& sphere = a.kind == kKindSphere ? a : b;
        const double *p0 = nullptr, *p1 = nullptr;
        if (!AxisPoints(a.kind == kKindSphere ? b : a, p0, p1)) return RefuseIntersection();
        double e[3];
        VecSub(e, p1, p0, 3);
        VecNormalize(e, e, 3);
        double t1 = 0.0, t2 = 0.0;
        const int crossings = LineSphereIntersection(p0, e, sphere.block.sphere.centre, sphere.block.sphere.radius,
                                                     t1, t2);
        plane = '5';
        if (crossings < 2) {
            VecLinComb(point, 1.0, p0, t1, e, 3);
            pick = crossings == 0 ? 2 : 1;
            break;
        }
        VecLinComb(candidates[3], 1.0, p0, t1, e, 3);
        VecLinComb(candidates[4], 1.0, p0, t2, e, 3);
        if (run.IsActive()) {
            if (pick != 3 && pick != 4) pick = 3;
        } else {
            CChooseIntersectPoint dialog;
            dialog.SetPoints(candidates, 3, 4);
            if (dialog.DoModal() != IDOK) return;
            pick = 3 + std::clamp(dialog.m_nPoint, 0, 1);
        }
        VecCopy(point, candidates[pick], 3);
        break;
    }
    case 72: {
        CircleParams params;
        char sizeMode = 0;
        if (IntersectPlaneSphere(params.centre, &params.radius, &plane, &sizeMode, a, b) != 0)
            return RefuseIntersection();
        params.slot = slot;
        params.method = 'C';
        McsToPcs(params.location, params.centre, slot, 1);
        Set3(params.normal, 0, 0, 1);
        params.sweepAngle = kTwoPi;
        params.sizeMode = sizeMode;
        params.plane = plane;
        made = NewCircleFeature(Features(), params);
        // A plane that only touches the sphere leaves no circle.
        if (!made) return RefuseIntersection();
        break;
    }
    default: return RefuseIntersection();
    }

    if (!made) {
        made = NewConstructedPoint(point, slot, plane);
        if (made && gapFlag) {
            made->block.point.extraByte = 1;
            made->block.point.extraValue = gap;
        }
    }
    ent_tp* record = OfferAndAppend(made);
    if (record) {
        record->auxInt1 = 'T';
        record->subMethodId = pick;
    }
    StoreConstructionSources(record, pair.firstId, pair.secondId);
}

void CConstructing::OnIntersectCylinderPlane() {
    CIntersectCylPlane dialog(Features().GetProgramObject(1));
    dialog.SetInitialValue(UnitFactor());
    dialog.DoModal();
}
