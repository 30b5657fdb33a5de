/*
 * Turns the hits of the measuring session into plane, sphere, cylinder and cone records. Each
 * routine copies the coordinates, fits them, keeps the hits and returns 1 when there are too few,
 * and checks the form error against multipointErrorLimit. It then corrects for the tip radius
 * where the method asks for it, and hands the record to AppendRecord and FinishFeature. The
 * direction, plane and inside codes live in systemState, shared with the rest of the program, and
 * are settled before Measured fills the parameters.
 */
#include <cmath>
#include <numbers>
#include "ornvik/geometry/fit.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "vectorptdrive.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/measuresession.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/textformat.h"
#include "measureids.h"
#include "measuring.h"
#include "planefit.h"
#include "probecompsel.h"
#include "vectordccpoint.h"

namespace {
// The axis plane character and the pierce point of an axis (two points, current system) through the
// coordinate plane normal to its dominant axis.
char AxisPlane(const double* a, const double* b, double* pierce) {
    double d[3];
    VecSub(d, b, a, 3);
    // The largest component picks the coordinate plane, which passes through the origin with a
    // unit normal on that axis. An axis from (10, 20, 0) to (10, 20, 50) gives index 2, the code
    // '2' and the pierce point (10, 20, 0).
    const int axis = VecMaxAbsIndex(d, 3);
    double line[7] = {}, plane[7] = {};
    VecCopy(line, a, 3);
    VecCopy(line + 3, b, 3);
    plane[3 + axis] = 1.0;
    LinePlaneIntersection(pierce, line, plane);
    return "642"[axis];
}

double UnitFactor() {
    DWORD word = systemState.generalFlags.GetWord();
    return GetUnitFactor(&word);
}
}  // namespace

int CMeasuring::MeasurePlane(char method, bool recordSources) {
    HitCoordinates hits(&m_session.Hits());
    double normal[3] = {}, point[3] = {}, form = 999.0;
    const bool four = systemState.machineFlags.TestBits(CMMflags::OrnMagic);
    int fit = FitPlane(hits.View(), normal, point, form, method, 0, four);
    if (fit == -1 || fit == -2) {
        InsufficientHits(fit == -1 ? 0 : hits.GetCount());
        return 1;
    }
    // The count is tested first because method 'E' may fit a plane to one or two hits, which could
    // not pass the dimension test. Hits on one line, answered by the fit with -3, are refused here
    // too.
    if (fit != 1 || (hits.GetCount() >= 3 && DefinedDimensions(hits.View()) < 2)) {
        RefuseHits(kIdsUnwellDefinedPlane);
        return 0;
    }
    if (form > multipointErrorLimit && method != 'F' && FormRejected(form)) return 0;
    // The code has to be taken before the normal is oriented, since OrientPlaneNormal reads it and
    // may replace it.
    if (AutoDirection() && method != 'F') systemState.approachDir1 = m_part.TakeApproachDirCode();
    OrientPlaneNormal(m_pcs, normal, systemState.approachDir1);
    // Method 'E' makes no record: the normal becomes the nominal vector, the old hits are cleared
    // and one more hit is required.
    if (method == 'E') {
        m_part.SetNominalVector(normal);
        m_session.requiredHits = 1;
        systemState.approachDir1 = ProjectionCodeOfVector(m_pcs, normal);
        m_host.Repaint();
        ClearHits();
        if (m_session.command == ID_VECTOR_DRIVE_NORMAL)
            if (CVectorPtDrive* drive = m_part.VectorDrive()) drive->MeasureAlongNormal();
        return 0;
    }
    const char dir = systemState.approachDir1;
    // Moves the plane from the tip centres to the surface, against the oriented normal. With hits
    // at z = 10, a tip radius of 1.5 and code '2', the normal points to +z and the point moves to
    // 8.5; with '8' it moves to 11.5. Codes '5' and 'D' leave the point uncorrected.
    if (method == 'M' && dir != '5' && dir != 'D') {
        VecLinComb(point, 1.0, point, -TipRadius(), normal, 3);
        systemState.generalFlags.SetBits(Bitflags::TaughtPath, true);
    } else {
        systemState.generalFlags.SetBits(Bitflags::TaughtPath, false);
    }
    // In a run the programmed step decides the axis code; otherwise it is the direction just
    // settled.
    const char axis = m_part.RunStatus().Active() && masterStep ? masterStep->axisCode : dir;
    systemState.secondPlane = axis;
    systemState.workingPlane = axis;
    LinePlaneParams p;
    Measured(p, method);
    p.first = p.location = point;
    p.second = normal;
    ent_tp* record = AppendRecord(NewPlaneFeature(m_document, p), !m_part.IsAutoFeatureMode(), method,
                                  recordSources);
    if (record && method == 'F') record->plane = '5';
    FinishFeature(record, true);
    if (m_session.command == ID_QUICK_PCS_PLANE) m_document.PostCommand(ID_QUICK_PCS_AFTER_PLANE);
    return 0;
}

int CMeasuring::MeasureSphere(char method) {
    HitCoordinates hits(&m_session.Hits());
    double centre[3] = {}, radius = 0.0;
    int fit = FitSphere(hits.View(), centre, radius);
    if (fit == -1 || fit == -2) {
        InsufficientHits(fit == -1 ? 0 : hits.GetCount());
        return 1;
    }
    // FitSphere answers 1 with radius 0 for hits in one plane, so its return value alone does not
    // prove a sphere.
    if (radius <= 0.0 || DefinedDimensions(hits.View()) < 3) {
        RefuseHits(kIdsUnwellDefinedSphere);
        return 0;
    }
    if (method == 'M' || method == 'A') {
        double probe[3];
        if (AutoDirection() && m_part.GetProbePosition(probe))
            systemState.insideSize = PointDistance(probe, centre, 3) <= radius ? 1 : 0;
        // Inside a sphere the tip centres lie on a smaller one, outside on a larger one: a fitted
        // 10 with a tip radius of 1.5 becomes 11.5 or 8.5. The side has to be settled first.
        radius += systemState.insideSize ? TipRadius() : -TipRadius();
        systemState.generalFlags.SetBits(Bitflags::TaughtPath, true);
    }
    double sphericity = RadialFormError(centre, hits.View(), '9', m_pcs.current);
    if (sphericity > multipointErrorLimit) {
        if (FormRejected(sphericity)) return 0;
        m_state.lastFormError = sphericity * UnitFactor();
    }
    // An answer of 0 ends the routine before any record is built. The call follows the tip
    // correction, so it receives the corrected radius.
    if (m_host.AverageFeature(radius) == 0) return 0;
    double pcs[3];
    m_pcs.McsToPcs(pcs, centre, m_pcs.current, 1);
    systemState.workingPlane = systemState.secondPlane;
    SphereParams p;
    Measured(p, method);
    p.centre = centre;
    p.location = pcs;
    p.radius = radius;
    p.sizeMode = GetSizeReportMode();
    p.plane = '5';
    ent_tp* record = AppendRecord(NewSphereFeature(m_document, p), true, method, false);
    m_host.EndAveraging(record);
    FinishFeature(record, true);
    return 0;
}

int CMeasuring::MeasureCylinder(char method, bool recordSources) {
    HitCoordinates hits(&m_session.Hits());
    double diameter = 0.0, axisPoint[3] = {}, axis[3] = {}, length = 0.0, form = 999.0;
    int fit = FitCylinder(hits.View(), diameter, axisPoint, axis, length, form);
    if (fit == -2 || !m_session.HasHits()) {
        InsufficientHits(fit == -2 ? hits.GetCount() : 0);
        return 1;
    }
    // Hits on one line have no axis of their own to turn about.
    if (fit != 1 || DefinedDimensions(hits.View()) < 2) {
        RefuseHits(kIdsUnwellDefinedCylinder);
        return 0;
    }
    if (form > multipointErrorLimit) {
        if (FormRejected(form)) return 0;
        m_state.lastFormError = form * UnitFactor();
    }
    double top[3], bottom[3];
    // The fitted point is the middle of the axis. With the point at z = 5, a length of 20 and the
    // axis along +z, top is at 15 and bottom at -5.
    VecLinComb(top, 1.0, axisPoint, length / 2.0, axis, 3);
    VecLinComb(bottom, 1.0, top, -length, axis, 3);
    const double tipDiameter = 2.0 * TipRadius();
    char sizeCode = GetSizeReportMode();
    if (method == 'M' || method == 'e') {
        double probe[3];
        if (SideFromProbe() && m_part.GetProbePosition(probe))
            systemState.insideSize = PointLineDistance(probe, bottom, top) <= diameter / 2.0 ? 1 : 0;
        diameter += systemState.insideSize ? tipDiameter : -tipDiameter;
        systemState.generalFlags.SetBits(Bitflags::TaughtPath, true);
        sizeCode = GetSizeReportMode();
    } else if (method == 'F') {
        bool compensate = false;
        // In a run the step's size mode replaces the question: '9', or no step at all, means no
        // tip correction. Outside a run the selector's choices 0 to 3 correct, and cancelling it
        // stores the size code '9'.
        if (m_part.RunStatus().Active()) {
            char programmed = masterStep ? masterStep->block.cylinder.sizeMode : '9';
            SetSizeReportMode(programmed);
            compensate = programmed != '9';
        } else {
            CProbeCompSel selector;
            compensate = selector.DoModal() == IDOK && selector.GetChoice() >= 0 && selector.GetChoice() <= 3;
        }
        if (compensate) {
            diameter += systemState.insideSize ? tipDiameter : -tipDiameter;
            sizeCode = GetSizeReportMode();
        } else {
            sizeCode = '9';
        }
    }
    double radius = diameter / 2.0;
    if (m_host.AverageFeature(radius) == 0) return 0;
    double a[3], b[3], pierce[3];
    m_pcs.McsToPcs(a, bottom, m_pcs.current, 1);
    m_pcs.McsToPcs(b, top, m_pcs.current, 1);
    const char axisPlane = AxisPlane(b, a, pierce);
    systemState.workingPlane = systemState.secondPlane;
    CylinderParams p;
    Measured(p, method);
    p.axisStart = bottom;
    p.axisEnd = top;
    p.location = pierce;
    p.radius = radius;
    p.sizeMode = sizeCode;
    p.plane = axisPlane;
    ent_tp* record = AppendRecord(NewCylinderFeature(m_document, p), true, method, recordSources);
    if (record && !m_part.RunStatus().Active()) {
        if (MainObject* program = m_document.GetProgramObject(1)) program->MoveAttributesTo(record);
    }
    m_host.EndAveraging(record);
    FinishFeature(record, true);
    return 0;
}

int CMeasuring::MeasureCone(char method) {
    HitCoordinates hits(&m_session.Hits());
    double angle = 0.0, apex[3] = {}, axis[3] = {}, p[3] = {}, q[3] = {}, length = 0.0, form = 999.0;
    int fit = FitCone(hits.View(), angle, apex, axis, p, q, length, form);
    if (fit == -2 || hits.GetCount() == 0) {
        InsufficientHits(hits.GetCount());
        return 1;
    }
    // A cone that cannot be fitted keeps its hits for more, as too few do.
    if (fit != 1 || DefinedDimensions(hits.View()) < 2) {
        KeepHits(0, kIdsUnwellDefinedCone);
        if (m_part.RunStatus().Active()) m_host.ReMeasureRunStep();
        return 1;
    }
    if (form > multipointErrorLimit) {
        if (FormRejected(form)) return 0;
        m_state.lastFormError = form * UnitFactor();
    }
    double a[3], b[3], tip[3], pierce[3];
    m_pcs.McsToPcs(a, apex, m_pcs.current, 1);
    // McsToPcs converts points, so the axis direction is carried over as a second point one axis
    // vector from the apex.
    VecAdd(tip, apex, axis, 3);
    m_pcs.McsToPcs(b, tip, m_pcs.current, 1);
    const char axisPlane = AxisPlane(a, b, pierce);
    systemState.workingPlane = systemState.secondPlane;
    double u[3], w[3];
    VecSub(u, apex, p, 3);
    VecNormalize(u, u, 3);
    VecSub(w, q, p, 3);
    VecNormalize(w, w, 3);
    // Compares the directions from p to the apex and from p to q. With p at z = 0, q at 10 and the
    // apex at 30 both point to +z, so q is the near, smaller end.
    const bool qNear = VecDot(u, w, 3) >= 0.0;
    const double* nearEnd = qNear ? q : p;
    const double* farEnd = qNear ? p : q;
    // The fitted angle is the full one, so the radius at a distance from the apex uses half of it.
    const double slope = std::tan(angle / 2.0);
    double farRadius = PointDistance(farEnd, apex, 3) * slope;
    double nearRadius = PointDistance(nearEnd, apex, 3) * slope;
    if (method == 'M') {
        double probe[3];
        if (AutoDirection() && m_part.GetProbePosition(probe) && hits.GetCount() > 0) {
            // Hit entry sums no approach for cones, so the step ahead is the last hit itself: its probe
            // position lies 0.002 back along its own approach.
            const double* ahead = hits.At(hits.GetCount() - 1);
            // A probe nearer to the axis than the hit has backed off towards the axis, which means
            // the inside of a cone.
            systemState.insideSize =
                PointLineDistance(probe, farEnd, nearEnd) <= PointLineDistance(ahead, farEnd, nearEnd) ? 1 : 0;
        }
        // The tip touches square to the sloping wall, so its offset measured across the axis is
        // longer than its radius: 1.5 at a half angle of 30 degrees gives about 1.732, the same at
        // both ends.
        const double m = TipRadius() / std::cos(angle / 2.0);
        farRadius += systemState.insideSize ? m : -m;
        nearRadius += systemState.insideSize ? m : -m;
        systemState.generalFlags.SetBits(Bitflags::TaughtPath, true);
    }
    const double degrees = angle * 180.0 / std::numbers::pi;
    ConeParams cone;
    Measured(cone, method);
    cone.axisStart = farEnd;
    cone.axisEnd = nearEnd;
    cone.location = pierce;
    cone.radius1 = farRadius;
    cone.radius2 = nearRadius;
    cone.sizeMode = GetSizeReportMode();
    cone.plane = axisPlane;
    cone.angleDegrees = degrees;
    ent_tp* record = AppendRecord(NewConeFeature(m_document, cone), true, method, false);
    FinishFeature(record, true);
    return 0;
}
