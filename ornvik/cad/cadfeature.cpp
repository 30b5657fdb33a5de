// Nominal features taken from the selected CAD entity: its exact geometry, placed in the current coordinate
// system through the CAD model's coordinate system (slot 404).
#include <cmath>
#include <numbers>
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/cad/cadentity.h"
#include "ornvik/cad/cadpart.h"
#include "ornvik/model/programrunforcad.h"
#include "ornvik/model/programstepsforparts.h"
#include "ornvik/construct/constructmath.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/graphicwin.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"
#include "platform/kernel/iwgu.h"

namespace {
constexpr UINT kIdsCadPcsIncomplete = 2595;
constexpr double kDegreesPerRadian = 57.29577951308233;

// A slot's origin and three axes, copied out of its record by value, so the two frames that
// MakeFeature takes at its start stay as they were read.
struct Frame {
    IwVector3d origin;
    IwVector3d axes[3];
};

Frame SlotFrame(std::int16_t slot) {
    const view_tp& r = PcsRecord(slot);
    return {IwVector3d(r.origin), {IwVector3d(r.axes[0]), IwVector3d(r.axes[1]), IwVector3d(r.axes[2])}};
}

// isPoint goes on as 1 or 0. Callers pass false for directions, where only the turning of the axes
// may count and the slot's origin must not shift the result.
IwVector3d ToSlot(const IwVector3d& v, std::int16_t slot, bool isPoint) {
    double in[3], out[3];
    v.Get(in);
    McsToPcs(out, in, slot, isPoint ? 1 : 0);
    return IwVector3d(out);
}

IwVector3d FromSlot(const IwVector3d& v, std::int16_t slot, bool isPoint) {
    double in[3], out[3];
    v.Get(in);
    PcsToMcs(out, in, slot, isPoint ? 1 : 0);
    return IwVector3d(out);
}

// Index 0 to 2 of the component largest in magnitude, sign ignored: (0.1, -0.9, 0.3) gives 1.
// MakeFeature uses it to index its three-entry plane tables and the axes of a Frame.
int MaxAbsIndex(const IwVector3d& v) {
    double d[3];
    v.Get(d);
    return VecMaxAbsIndex(d, 3);
}

// t of the line p + t·d where it meets the plane through q with normal n; 0 for a line parallel to it.
double LinePlane(const IwVector3d& p, const IwVector3d& d, const IwVector3d& q, const IwVector3d& n) {
    // t counts lengths of d, not units of distance: from the origin with d = (0, 0, 2) to the
    // plane z = 10 it is 5. The starting 0 is what a parallel line leaves, so the callers then add
    // no offset along their direction.
    double t = 0.0;
    iwgu_LinePlaneIntersect(p, d, q, n, t);
    return t;
}

// Writes the global systemState, and nothing here puts the old values back. Only the line and
// plane cases use it; the others hand their plane code over in params.plane.
void SetWorkingPlane(char letter, char code) {
    systemState.secondPlane = letter;
    systemState.workingPlane = code;
}

// Keep this list in step with the cases of MakeFeature: a command let through here without a case
// there ends in its default, with no feature and converted still false.
bool IsFeatureFromCadCommand(int command) {
    switch (command) {
    case CCadPart::kCadLineKind: case CCadPart::kCadCircleKind: case CCadPart::kCadPlaneKind:
    case CCadPart::kCadCylinderKind: case CCadPart::kCadConeKind: case CCadPart::kCadSphereKind:
        return true;
    default:
        return false;
    }
}

// The feature of the entity by the command, in the current slot; null when it makes none. converted tells
// whether the entity had the command's form.
ent_tp* MakeFeature(CFeatureHost& host, int command, IwCurve* curve, IwSurface* surface, bool& converted) {
    const std::int16_t slot = host.pcs.current;
    const Frame cad = SlotFrame(kCadPcsSlot), current = SlotFrame(slot);
    // Shared by the cases and declared outside the switch, so they live until the function returns
    // and the parameter sets can rely on them throughout the New...Feature calls.
    double a[3], b[3], c[3];
    switch (command) {
    case CCadPart::kCadLineKind: {
        // The curve is passed again as the source so that the holder can tell a converted object,
        // which it deletes on every return, from the model's own curve, which it must leave alone.
        CCadAnalytic<IwLine> line(CCadPart::CadCurveAsLine(curve), curve);
        // The assignment is intended: converted is set before the test and stays true even if the
        // feature factory later returns null.
        if (!(converted = bool(line))) return nullptr;
        IwPoint3d p0;
        IwVector3d d0;
        line->GetCanonical(p0, d0);
        const IwVector3d p = ToSlot(p0, kCadPcsSlot, true), d = FromSlot(d0, kCadPcsSlot, false);
        const int h = MaxAbsIndex(d);
        // Indexed by the dominant component of the direction: d = (0.1, 0.2, -0.9) gives h = 2 and
        // so 'A'. The code '5' is the same for all three.
        constexpr char kLetters[3] = {'B', 'C', 'A'};
        SetWorkingPlane(kLetters[h], '5');
        const double t = LinePlane(cad.origin, cad.axes[h], p, d);
        const IwVector3d w = ToSlot(p - cad.axes[h].Unitized() * t + current.origin, slot, true);
        // The line is handed over as two points, the second one direction vector beyond the first.
        const IwVector3d f = p + d;
        p.Get(a), f.Get(b), w.Get(c);
        LinePlaneParams params;
        params.slot = slot;
        params.method = 'R';
        params.first = a, params.second = b, params.location = c;
        return NewLinePlaneFeature(host, kKindLine, params);
    }
    case CCadPart::kCadCircleKind: {
        CCadAnalytic<IwCircle> circle(CCadPart::CadCurveAsCircle(curve), curve);
        if (!(converted = bool(circle))) return nullptr;
        IwAxis2Placement placement;
        double radius = 0.0;
        circle->GetCanonical(placement, radius);
        double n[3];
        FromSlot(placement.GetZAxis(), kCadPcsSlot, false).Get(n);
        RotateToPcs(n, n, kCadPcsSlot);
        IwVector3d centre = FromSlot(placement.GetOrigin(), slot, false);
        centre = FromSlot(ToSlot(centre, kCadPcsSlot, true), kCadPcsSlot, false) + current.origin;
        CircleParams params;
        params.slot = slot;
        params.method = 'R';
        // The centre goes in twice: location in the current slot's coordinates, centre as it was
        // before that conversion.
        ToSlot(centre, slot, true).Get(params.location);
        centre.Get(params.centre);
        VecCopy(params.normal, n, 3);
        params.radius = radius;
        // Always a full turn in radians. Only the placement and radius are read from the curve, so
        // an arc gives a whole circle too.
        params.sweepAngle = 2.0 * std::numbers::pi;
        params.plane = '2';
        params.sizeMode = '5';
        params.approach = 'C';
        params.kind = kKindCircle;
        return NewCircleFeature(host, params);
    }
    case CCadPart::kCadPlaneKind: {
        CCadAnalytic<IwPlane> plane(CCadPart::CadSurfaceAsPlane(surface), surface);
        if (!(converted = bool(plane))) return nullptr;
        const IwAxis2Placement placement = plane->GetPlacement();
        const IwVector3d n = FromSlot(placement.GetZAxis(), kCadPcsSlot, false);
        const IwVector3d o = FromSlot(placement.GetOrigin(), kCadPcsSlot, false);
        const int h = MaxAbsIndex(n);
        constexpr char kPlanes[3] = {'4', '1', '2'};
        // In a run the programmed step's plane wins over the geometry. Otherwise, or with no
        // masterStep, the dominant component of the normal decides: n = (0, 0, 1) gives h = 2 and
        // so '2'.
        const char code = host.runStatus.Active() && masterStep ? masterStep->plane : kPlanes[h];
        SetWorkingPlane(code, code);
        const double t = LinePlane(cad.origin, cad.axes[h], o, n);
        const IwVector3d point = cad.axes[h].Unitized() * t + current.origin;
        point.Get(a), n.Get(b), ToSlot(point, slot, true).Get(c);
        LinePlaneParams params;
        params.slot = slot;
        params.method = 'R';
        params.first = a, params.second = b, params.location = c;
        return NewPlaneFeature(host, params);
    }
    case CCadPart::kCadCylinderKind:
    case CCadPart::kCadConeKind: {
        const bool cylinder = command == CCadPart::kCadCylinderKind;
        // Both conversions yield an IwCone, so one holder serves the two commands. The cylinder
        // branch reads only the bottom radius and leaves the half-angle aside.
        CCadAnalytic<IwCone> cone(
            cylinder ? CCadPart::CadSurfaceAsCylinder(surface) : CCadPart::CadSurfaceAsCone(surface), surface);
        if (!(converted = bool(cone))) return nullptr;
        const IwAxis2Placement placement = cone->GetPlacement();
        const IwVector3d o = placement.GetOrigin(), z = placement.GetZAxis(), u = z.Unitized();
        const double r1 = cone->GetBotRadius(), height = cone->GetHeight();
        const int h = MaxAbsIndex(u);
        constexpr char kPlanes[3] = {'6', '4', '2'};
        // u has unit length, so height is a true distance along it: o = (0, 0, 5), u = (0, 0, 1)
        // and height 20 end at (0, 0, 25).
        const IwVector3d end = o + u * height;
        o.Get(a), end.Get(b);
        if (cylinder) {
            const double t = LinePlane(o, z, cad.origin, current.axes[h]);
            ToSlot(o + u * t, kCadPcsSlot, true).Get(c);
            CylinderParams params;
            params.slot = slot;
            params.method = 'R';
            params.axisStart = a, params.axisEnd = b, params.location = c;
            params.radius = r1;
            params.sizeMode = '4';
            params.plane = kPlanes[h];
            return NewCylinderFeature(host, params);
        }
        // With r1 = 5, height 10 and a half-angle of 45 degrees, held in radians, r2 is 15 and the
        // included angle below comes to 90 degrees. A negative half-angle makes r2 the smaller;
        // fabs keeps the included angle positive either way.
        const double r2 = r1 + height * std::tan(cone->GetHalfAngle());
        // Unlike the cylinder, whose location is slid along the axis to a plane, the cone keeps
        // its own start point.
        ToSlot(o, kCadPcsSlot, true).Get(c);
        ConeParams params;
        params.slot = slot;
        params.method = 'R';
        params.axisStart = a, params.axisEnd = b, params.location = c;
        params.radius1 = r1;
        params.radius2 = r2;
        params.sizeMode = '4';
        params.plane = kPlanes[h];
        // The included angle: twice the half-angle between the side and the axis.
        params.angleDegrees = 2.0 * std::atan2(std::fabs(r1 - r2), height) * kDegreesPerRadian;
        return NewConeFeature(host, params);
    }
    case CCadPart::kCadSphereKind: {
        CCadAnalytic<IwSphere> sphere(CCadPart::CadSurfaceAsSphere(surface), surface);
        if (!(converted = bool(sphere))) return nullptr;
        sphere->GetPlacement().GetOrigin().Get(a);
        CadPcsToActivePcs(host.pcs, c, a);
        SphereParams params;
        params.slot = slot;
        params.method = 'R';
        params.centre = a, params.location = c;
        params.radius = sphere->GetRadius();
        params.sizeMode = '4';
        params.plane = '5';
        return NewSphereFeature(host, params);
    }
    default:
        return nullptr;
    }
}
}  // namespace

int CCadPart::OnFeatureFromCad(int command) {
    // Checked first because the conversions go through this slot. This is the only exit that
    // returns 0; a wrong command, no selection or an entity of another form all return 1.
    if (!m_host.FeatureHost().pcs.records[kCadPcsSlot].IsComplete()) {
        AfxMessageBox(AfxLoadString(kIdsCadPcsIncomplete).c_str(), MB_OK | MB_ICONEXCLAMATION, kIdsCadPcsIncomplete);
        return 0;
    }
    if (!IsFeatureFromCadCommand(command) || !m_pCadModel) return 1;
    const bool running = m_host.FeatureHost().runStatus.Active();
    // A run takes the entity the programmed feature was made from.
    int name = 0;
    // A name of 0 lies below the first pick name, 4000, so the lookup finds neither face nor curve
    // and the check after it ends the call. No separate test for an empty selection is needed.
    if (running)
        name = masterStep ? int(CDataArray::OrEmpty(masterStep->attributes).GetAttribValue(kKeyCadFeatureValue)) : 0;
    else if (IsOneCadItemSelected())
        name = m_host.GraphicWin().m_Selection.GetAt(0);
    IwFace* face = nullptr;
    IwCurve* curve = nullptr;
    FindCadModelEntity(*m_pCadModel, name, face, curve);
    IwSurface* surface = face ? face->GetSurface() : nullptr;
    const bool wantsCurve = command == kCadLineKind || command == kCadCircleKind;
    // The command decides which kind of entity is required: a circle command on a picked face
    // stops here, since curve is null.
    if (wantsCurve ? !curve : !surface) return 1;

    bool converted = false;
    ent_tp* feature = MakeFeature(m_host.FeatureHost(), command, curve, surface, converted);
    // Cleared whether or not a feature was made.
    m_host.FeatureHost().session.command = 0;
    if (feature) {
        // Must come before the two Set calls, which go through feature->attributes.
        feature->CreateDataArray();
        // A later run reads this value back above to find the same entity, so the key and the pick
        // name must stay matched.
        feature->attributes->SetAttribValue(kKeyCadFeatureValue, name);
        feature->attributes->SetAttribIndex(kKeyCadFeatureCommand, command);
        m_host.AddFeature(feature);
        // A run applies the step's attributes on both sides of OutputFeature: first so that the
        // output works on a feature that already has them, then again so that they are the last
        // thing written here.
        if (running) m_pRun->ApplyProgramStepAttributes(feature);
        m_pSteps->OutputFeature(feature, 1, false);
        if (running) m_pRun->ApplyProgramStepAttributes(feature);
    }
    // Depends on converted, not on feature: an entity of the right form causes a redraw even when
    // no feature came of it.
    if (converted) m_host.GraphicWin().OnRedraw();
    return 1;
}
