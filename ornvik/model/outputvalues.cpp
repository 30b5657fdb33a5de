// The output values of a feature: every number the program reports for it, by output index.
#include <cmath>
#include "framework/core/oneof.h"
#include "framework/core/stringtable.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/constructgeom.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/polarcoordinates.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
// Degrees per radian, about 57.3: multiply to get degrees, divide to get radians.
constexpr double kDegrees = 180.0 / kPi;

constexpr UINT IDS_DIAMETER = 1088;
constexpr UINT IDS_RADIUS = 1090;
constexpr UINT IDS_SIZE_IR = 1312;
constexpr UINT IDS_SIZE_OR = 1313;
constexpr UINT IDS_SIZE_ID = 1314;
constexpr UINT IDS_SIZE_OD = 1315;

constexpr int kAverageRadius = 2459;    // distance of the math function "Ave Rad"
constexpr int kAverageDiameter = 2461;  // "Ave Dia"

// A result in two parts, so that GetOutputValue alone decides whether the reporting offset is
// added. Both parts start at 0, which is what an output gives for a kind it does not apply to
// unless a helper sets the offset first.
struct OutputTerm {
    double value = 0.0;
    double offset = 0.0;
};

// Into -180 to +180 degrees by whole turns; +180 stays.
double WrapDegrees(double degrees) {
    // Infinity would never leave the loops below, because taking 360 from it changes nothing.
    if (!std::isfinite(degrees)) return degrees;
    // fmod spares thousands of passes, and for huge values it is needed: there a step of 360 is
    // lost in rounding and the loop would not end. 1000090 becomes 10 here.
    if (std::fabs(degrees) > 1e6) degrees = std::fmod(degrees, 360.0);
    while (degrees > 180.0) degrees -= 360.0;
    while (degrees < -180.0) degrees += 360.0;
    // 270 has become -90 and -190 has become 170; -180 is also left as it is.
    return degrees;
}

// The from-X form of an angle: 90 degrees minus the angle, wrapped.
double FromX(double degrees) { return WrapDegrees(90.0 - degrees); }

// The opposite direction: 30 becomes -150, and 0 becomes 180.
double Turned(double degrees) { return WrapDegrees(degrees + 180.0); }

// The projection angle of a vector in a plane, wrapped, in degrees.
double ProjectedAngle(const double v[3], char plane) { return WrapDegrees(PlaneAngle(v, plane) * kDegrees); }

// zx stays as GetPolarCoordinates gives it; a caller that wants the from-X form applies FromX
// itself.
struct Polar {
    double radius = 0.0;
    double xy = 0.0, yz = 0.0, zx = 0.0;  // degrees
};

Polar PolarOf(const ent_tp& f) {
    Polar p;
    GetPolarCoordinates(f, p.radius, p.xy, p.yz, p.zx);
    return p;
}

// The direction of a line, cylinder, cone or plane in its coordinate system.
bool DirectionOf(const ent_tp& f, double d[3]) {
    // The sense runs from start to end, so exchanging the two ends turns the reported angles by
    // 180 degrees. The vector keeps its length; it is not made a unit vector. For other kinds d is
    // left unset.
    switch (f.kind) {
    case kKindLine: VecSub(d, f.block.line.end, f.block.line.start, 3); break;
    case kKindCylinder: VecSub(d, f.block.cylinder.axisEnd, f.block.cylinder.axisStart, 3); break;
    case kKindCone: VecSub(d, f.block.cone.axisEnd, f.block.cone.axisStart, 3); break;
    case kKindPlane: VecCopy(d, f.block.plane.normal, 3); break;
    default: return false;
    }
    // A direction is only rotated, never shifted by the origin as ApexInPcs does with a point.
    RotateToPcs(d, d, std::int16_t(f.pcsSlot));
    return true;
}

// Reads the block as a cone, so the caller must have made sure of the kind. The apex is found in
// machine coordinates first and then moved into the feature's system.
void ApexInPcs(const ent_tp& f, double out[3]) {
    ConeApex(out, f.block.cone);
    McsToPcs(out, out, std::int16_t(f.pcsSlot), 1);
}

// A feature without attributes reads as one with an empty array, so callers need no null test.
const CDataArray& Attributes(const ent_tp& f) { return CDataArray::OrEmpty(f.attributes); }

double Length3(const double v[3]) { return VecNorm(v, 3); }

// Outputs 0, 1 and 2, for axis i. The factor is 1 for raw values, and value and offset are scaled
// alike: with a factor of 25.4, a location of 2.0 and an offset of 0.01 give 50.8 and 0.254.
OutputTerm Coordinate(const ent_tp& f, int i, double factor, bool raw) {
    OutputTerm t;
    bool withOffset = true;
    switch (f.kind) {
    case kKindPoint:
    case kKindLine:
    case kKindCylinder:
    case kKindSphere:
    case kKindThread:
    case kKindSlot:
        t.value = factor * f.location[i];
        break;
    case kKindDistance:
        // For the two averaging functions outputs 1 and 2 come from the delta and carry no offset,
        // while output 0 still comes from the location. The diameter is stored as a radius, so a
        // delta of 0.5 is reported as 1.0 at factor 1.
        if (i > 0 && (f.methodId == kAverageRadius || f.methodId == kAverageDiameter)) {
            t.value = factor * f.block.distance.delta[i] * (f.methodId == kAverageDiameter ? 2.0 : 1.0);
            withOffset = false;
        } else {
            t.value = factor * f.location[i];
        }
        break;
    case kKindCircle: {
        double c[3];
        f.GetCentre(c);
        t.value = factor * c[i];
        break;
    }
    case kKindPlane:
        // GetPlaneIntercept applies the unit factor itself when !raw is true, so multiplying by
        // factor here would scale twice. The offset is left out of the call because it is added at
        // the end.
        t.value = f.GetPlaneIntercept(std::int16_t(f.pcsSlot), false, !raw, std::int16_t(i));
        break;
    // The reporting mode decides which point stands for the cone: mode 2 the one GetCentre derives
    // from coneOffset, mode 3 the apex, any other mode the stored location.
    case kKindCone: {
        double p[3];
        if (f.block.cone.coneMode == 2)
            f.GetCentre(p);
        else if (f.block.cone.coneMode == 3)
            ApexInPcs(f, p);
        else
            VecCopy(p, f.location, 3);
        t.value = factor * p[i];
        break;
    }
    case kKindStep:
        t.value = factor * f.location[i];
        // A re-qualify step reports its location bare; its reportOffset[0] goes out as output 18
        // instead.
        withOffset = f.block.step.stepCode != kStepReQualify;
        break;
    case kKindBallBar:
        t.value = i == 0 ? factor * f.location[0] : 0.0;
        withOffset = false;
        break;
    default:
        // Returning here skips the offset, so a kind not listed reports 0 even when offsets are
        // asked for.
        return t;
    }
    if (withOffset) t.offset = factor * f.reportOffset[i];
    return t;
}

// Outputs 4, 5, 6 before any turning; false for the kinds they do not name.
bool DirectionAngle(const ent_tp& f, int j, double& angle) {
    double d[3];
    if (DirectionOf(f, d)) {
        // j picks the plane: 0 XY, 1 YZ, 2 ZX. The ZX angle of a line has the opposite sign to
        // that of the other kinds: where VectorAngleDeg gives 30, a line gets -60 and a cylinder
        // 60.
        if (j == 0)
            angle = VectorAngleDeg(d[0], d[1]);
        else if (j == 1)
            angle = VectorAngleDeg(d[1], d[2]);
        else if (f.kind == kKindLine)
            angle = WrapDegrees(VectorAngleDeg(d[2], d[0]) - 90.0);
        else
            angle = FromX(VectorAngleDeg(d[2], d[0]));
        return true;
    }
    switch (f.kind) {
    case kKindSphere: {
        // A sphere has no direction, so the angles are those of its position seen from the origin.
        Polar p = PolarOf(f);
        angle = j == 0 ? p.xy : j == 1 ? p.yz : FromX(p.zx);
        return true;
    }
    case kKindAngle:
        // The location of an angle feature holds its three angles, which are passed on without
        // conversion.
        angle = f.location[j];
        return true;
    case kKindSlot:
        // Other slot methods have no intersect angle. Where there is one, j plays no part and the
        // three outputs are equal.
        if (f.method != 'I' && f.method != 'R') return false;
        angle = f.GetIntersectAngle();
        return true;
    default:
        return false;
    }
}

OutputTerm TurnedAngle(const ent_tp& f, int j, bool supplementary) {
    OutputTerm t;
    // Set before the kind is looked at, so a kind without a direction still returns its offset
    // with a value of 0. Supplementary angles carry none.
    if (!supplementary) t.offset = f.reportOffsetIJK[j];
    double angle;
    if (!DirectionAngle(f, j, angle)) return t;
    // The attribute and the supplementary form each add half a turn, so together they cancel: 30
    // becomes -150 and then 30 again.
    if (Attributes(f).GetAttribInt(kKeyTurnedAngles, 0) != 0) angle = Turned(angle);
    if (supplementary) angle = Turned(angle);
    t.value = angle;
    return t;
}

// Output 13, the distance from the origin of the feature's system, or for a distance feature the
// length of its delta. The offset is set for every kind, including those whose value stays 0.
OutputTerm PolarRadius(const ent_tp& f, double factor) {
    OutputTerm t;
    t.offset = factor * f.reportOffsetPolar;
    switch (f.kind) {
    case kKindDistance:
        t.value = factor * Length3(f.block.distance.delta);
        break;
    case kKindStep:
        if (f.block.step.stepCode == kStepReQualify) t.value = factor * Length3(f.location);
        break;
    case kKindPoint:
    case kKindCylinder:
    case kKindSphere:
    case kKindSlot:
        t.value = factor * PolarOf(f).radius;
        break;
    case kKindCircle: {
        // Going through GetCentre lets a special circle report the radius of its special centre.
        double c[3];
        f.GetCentre(c);
        t.value = factor * Length3(c);
        break;
    }
    case kKindCone:
        if (f.block.cone.coneMode == 3) {
            double apex[3];
            ApexInPcs(f, apex);
            // The plane digit drops the coordinate square to that plane, so the radius is measured
            // in projection. An apex at (3, 4, 12) gives 5 with plane '2' and 13 when no digit
            // applies.
            if (f.plane == '2') apex[2] = 0.0;
            if (f.plane == '4') apex[1] = 0.0;
            if (f.plane == '6') apex[0] = 0.0;
            t.value = factor * Length3(apex);
        } else {
            t.value = factor * Length3(f.location);
        }
        break;
    default:
        break;
    }
    return t;
}

OutputTerm PlaneAngleOutput(const ent_tp& f) {
    OutputTerm t;
    // Used where the plane is a digit: '2' is XY, '6' is YZ and '4' is ZX, matching offsets 0, 1
    // and 2 in that order. Only ZX is put in from-X form, so 30 is reported as 60.
    auto byDigit = [&](double a) {
        t.value = f.plane == '4' ? FromX(a) : a;
        if (f.plane == '2') t.offset = f.reportOffsetPlane[0];
        if (f.plane == '6') t.offset = f.reportOffsetPlane[1];
        if (f.plane == '4') t.offset = f.reportOffsetPlane[2];
    };
    // The same choice for kinds whose plane is a letter, 'A', 'B' or 'C', taken from the polar
    // angles. Any other letter leaves value and offset at 0.
    auto byLetter = [&](char letter) {
        Polar p = PolarOf(f);
        if (letter == 'A') {
            t.value = p.xy;
            t.offset = f.reportOffsetPlane[0];
        } else if (letter == 'B') {
            t.value = p.yz;
            t.offset = f.reportOffsetPlane[1];
        } else if (letter == 'C') {
            t.value = FromX(p.zx);
            t.offset = f.reportOffsetPlane[2];
        }
    };
    switch (f.kind) {
    case kKindCircle:
    case kKindCone: {
        double c[3];
        f.GetCentre(c);
        byDigit(ProjectedAngle(c, f.plane));
        break;
    }
    case kKindCylinder: {
        // A cylinder's axis has no single position, so the angle is that of the point
        // GetLineIntercept returns. The axis and angle it also returns are not used.
        double pierce[3];
        std::int16_t axis = 0;
        double angle;
        f.GetLineIntercept(pierce, axis, angle);
        byDigit(ProjectedAngle(pierce, f.plane));
        break;
    }
    case kKindPoint:
    case kKindDistance:
        byLetter(f.plane);
        break;
    case kKindSlot:
        // A slot's letter comes from GetPlaneLetter, not from the plane field the other kinds use.
        byLetter(f.GetPlaneLetter());
        break;
    default:
        break;
    }
    return t;
}

// Outputs 19, 20, 21: plane j 0 XY, 1 YZ, 2 ZX.
OutputTerm AxisPlaneAngle(const ent_tp& f, int j) {
    // The letter PlaneAngle takes for plane j.
    static constexpr char kLetters[] = "ABC";
    OutputTerm t;
    t.offset = f.reportOffsetPlane[j];
    switch (f.kind) {
    case kKindPoint:
    case kKindCylinder:
    case kKindSphere: {
        Polar p = PolarOf(f);
        t.value = j == 0 ? p.xy : j == 1 ? p.yz : FromX(p.zx);
        break;
    }
    case kKindCone:
        // In mode 3 the cone is reported by its apex, so the angles must be worked out from that
        // point and not from the polar coordinates of the feature.
        if (f.block.cone.coneMode == 3) {
            double apex[3];
            ApexInPcs(f, apex);
            t.value = ProjectedAngle(apex, kLetters[j]);
        } else {
            Polar p = PolarOf(f);
            t.value = j == 0 ? p.xy : j == 1 ? p.yz : p.zx;
        }
        break;
    case kKindDistance:
        t.value = ProjectedAngle(f.location, kLetters[j]);
        // Only ZX takes the from-X form: a projected angle of 30 is reported as 60.
        if (j == 2) t.value = FromX(t.value);
        break;
    default:
        break;
    }
    return t;
}

double OvalSlotLength(const ent_tp& f) {
    const CDataArray& a = Attributes(f);
    double c1[3], c2[3];
    a.GetAttribVector(kKeySlotCentre1, c1);
    a.GetAttribVector(kKeySlotCentre2, c2);
    double length = PointDistance(c1, c2, 3);
    // The length runs over both rounded ends unless the attribute asks for the centre distance
    // alone. Centres 2.0 apart with end radii of 0.25 give 2.5, or 2.0 with the attribute. The
    // result is unscaled; the caller applies the unit factor.
    if (!a.HasAttrib(kKeySlotCentreDistance))
        length += a.GetAttribValue(kKeySlotRadius1) + a.GetAttribValue(kKeySlotRadius2);
    return length;
}

double SlotWidth(const ent_tp& f, double factor) {
    if (f.method == 'W' || f.method == 'R') {
        char a = f.block.slot.approach1;
        // The approach code picks the span component that is the width: '1' and '9' take y, '2'
        // and '8' take z, anything else x. The span's sign depends on which side was taken first,
        // hence fabs: (0.01, -0.5, 0) with '9' gives 0.5.
        int j = IsOneOf(a, "19") ? 1 : IsOneOf(a, "28") ? 2 : 0;
        return factor * std::fabs(f.block.slot.span[j]);
    }
    if (f.method == 'O') {
        const CDataArray& a = Attributes(f);
        // The two end radii together make the width, so radii of 0.24 and 0.26 give 0.5.
        return factor * (a.GetAttribValue(kKeySlotRadius1) + a.GetAttribValue(kKeySlotRadius2));
    }
    return 0.0;
}

// The vector a block starts with: a point's direction, a distance's delta, a line's start ...
bool FirstBlockVector(const ent_tp& f, const double*& v) {
    // v is pointed into the feature's own block, so it lasts only as long as the record, and
    // outputs 30 to 32 give the stored numbers with no unit factor or change of coordinate system.
    // When the result is false v is untouched.
    switch (f.kind) {
    case kKindPoint:
    case kKindCloud: v = f.block.point.direction; return true;
    case kKindLine: v = f.block.line.start; return true;
    case kKindPlane: v = f.block.plane.point; return true;
    case kKindCircle:
    case kKindThread: v = f.block.circle.normal; return true;
    case kKindCylinder: v = f.block.cylinder.axisStart; return true;
    case kKindCone: v = f.block.cone.axisStart; return true;
    case kKindSphere: v = f.block.sphere.centre; return true;
    case kKindDistance: v = f.block.distance.delta; return true;
    case kKindBallBar: v = f.block.ballBar.head; return true;
    default: return false;
    }
}

// The step codes that report their first location number as output 14.
bool IsWizardEvaluation(int code) {
    switch (code) {
    case 301: case 302: case 303: case 305: case 323: case 324: case 325: case 326: return true;
    default: return false;
    }
}

// Output 51: the angle between the axis of a plane, cylinder or cone and the coordinate axis nearest it.
double AxisTilt(const ent_tp& f) {
    double v[3];
    switch (f.kind) {
    case kKindPlane: VecCopy(v, f.block.plane.normal, 3); break;
    case kKindCylinder: VecCopy(v, f.block.cylinder.axisEnd, 3); break;
    case kKindCone: VecCopy(v, f.block.cone.axisEnd, 3); break;
    default: return 0.0;
    }
    RotateToPcs(v, v, std::int16_t(f.pcsSlot));
    double length = Length3(v);
    // A zero vector has no direction, and dividing by its length would give NaN.
    if (length == 0.0) return 0.0;
    // Both in the feature's coordinate system, where the axis row k is the unit vector k.
    int k = VecMaxAbsIndex(v, 3);
    // Since axis k is a unit vector, v[k] over the length is the cosine of the angle. A plane
    // normal of (0, 0.1, 1) gives about 0.995, or 5.7 degrees. The sign is kept, so (0, 0, -1)
    // gives 180.
    double c = v[k] / length;
    // Rounding can carry the cosine just past 1 or -1, where acos would return NaN.
    return std::acos(c > 1.0 ? 1.0 : c < -1.0 ? -1.0 : c) * kDegrees;
}

// Sends each output index to its rule and returns value and offset apart. Lengths are multiplied
// by factor here or scaled inside the size and plane methods, never both. Cases 40 to 42 and 50
// read the cone block without testing the kind, because GetOutputValue has already turned other
// kinds away.
OutputTerm Compute(const ent_tp& f, int index, double factor, bool raw) {
    OutputTerm t;
    const CDataArray& attributes = Attributes(f);
    const bool step = f.kind == kKindStep;
    switch (index) {
    case 0: case 1: case 2:
        return Coordinate(f, index, factor, raw);
    case 3:
        // Output 3 is the radius whatever the size mode; output 18 is the size as displayed. A
        // circle of radius 0.25 in mode '2' gives 0.25 here and 0.5 there.
        if (f.kind == kKindCircle || f.kind == kKindCylinder || f.kind == kKindCone || f.kind == kKindSphere)
            t.value = f.GetSize(raw);
        else if (f.kind == kKindDistance)
            t.value = factor * f.block.distance.delta[0] * (f.methodId == kAverageDiameter ? 2.0 : 1.0);
        return t;
    case 4: case 5: case 6:
        return TurnedAngle(f, index - 4, false);
    case 34: case 35: case 36:
        return TurnedAngle(f, index - 34, true);
    case 7:
        if (f.kind == kKindCone) t.value = f.block.cone.coneAngle;
        return t;
    case 13:
        return PolarRadius(f, factor);
    case 14:
        if (step && IsWizardEvaluation(f.block.step.stepCode)) t.value = factor * f.location[0];
        return t;
    case 16:
        return PlaneAngleOutput(f);
    case 18:
        if (f.kind == kKindCircle || f.kind == kKindCylinder || f.kind == kKindCone || f.kind == kKindSphere)
            t.value = f.GetDisplaySize(raw);
        else if (step && f.block.step.stepCode == kStepReQualify)
            t.value = factor * f.reportOffset[0];
        return t;
    case 19: case 20: case 21:
        return AxisPlaneAngle(f, index - 19);
    case 22:
        if (f.kind == kKindSlot && f.method == 'O') t.value = factor * OvalSlotLength(f);
        if (step) t.value = factor * f.block.step.gdtValue[2];
        return t;
    case 23:
        if (f.kind == kKindAngle) {
            t.value = f.block.angle.angle;
            t.offset = f.reportOffsetIJK[0];
        } else if (step) {
            t.value = f.block.step.gdtValue[0];
            t.offset = factor * f.reportOffset[0];
        }
        return t;
    case 24:
        if (step) t.value = f.block.step.gdtValue[1];
        return t;
    case 25:
        if (f.kind == kKindSlot) t.value = SlotWidth(f, factor);
        if (step) t.value = factor * f.block.step.gdtValue[3];
        return t;
    case 30: case 31: case 32: {
        const double* v = nullptr;
        if (FirstBlockVector(f, v)) t.value = v[index - 30];
        return t;
    }
    case 37:
        if (f.kind == kKindPoint) t.value = f.block.point.extraValue;
        return t;
    case 38:
        t.value = factor * f.GetVectorPointDeviation(274);
        return t;
    case 39:
        t.value = factor * f.GetVectorPointDeviation(273);
        return t;
    case 40: case 41: case 42: {
        double apex[3];
        ApexInPcs(f, apex);
        t.value = factor * apex[index - 40];
        return t;
    }
    case 43:
        t.value = factor * attributes.GetAttribValue(kKeyTangentRadius);
        return t;
    case 44: case 45: case 46: case 47: case 48: case 49: {
        double p[3];
        // Outputs 44 to 46 are the first construction point and 47 to 49 the second, with the
        // remainder picking the axis: 48 is the second point's y. The points are kept in machine
        // coordinates and must be converted before one component is taken.
        attributes.GetAttribVector(index < 47 ? kKeyConstructionPoint1 : kKeyConstructionPoint2, p);
        McsToPcs(p, p, std::int16_t(f.pcsSlot), 1);
        t.value = factor * p[(index - 44) % 3];
        return t;
    }
    case 50:
        // The tangent of half the cone angle, that is, the change of radius per unit of length
        // along the axis. The division by kDegrees gives radians first: 90 degrees becomes tan 45,
        // which is 1.
        t.value = std::tan(f.block.cone.coneAngle / kDegrees / 2.0);
        return t;
    case 51:
        t.value = AxisTilt(f);
        return t;
    default:
        return t;
    }
}

// Must name the same kinds as the switch in GetSizeMode, or GetSizeModeText would label a kind
// that has no mode.
bool HasSizeMode(int kind) {
    return kind == kKindCircle || kind == kKindThread || kind == kKindCylinder || kind == kKindCone ||
           kind == kKindSphere;
}

// Any other mode, including the 0 of a kind without one, counts as a radius.
bool IsDiameterMode(char mode) { return mode == '2' || mode == '6'; }
}  // namespace

double ent_tp::GetOutputValue(int index, bool withOffset, bool raw) const {
    // An index outside 0 to 51 reports 0 and is not an error.
    if (index < 0 || index > 51) return 0.0;
    // These outputs read the cone block, which in any other kind holds unrelated data.
    if (kind != kKindCone && ((index >= 40 && index <= 42) || index == 50)) return 0.0;
    double factor = raw ? 1.0 : GetUnitFactor();
    OutputTerm t = Compute(*this, index, factor, raw);
    bool supplementary = index >= 34 && index <= 36;
    // Supplementary angles stay without an offset even when the caller asks for one.
    return withOffset && !supplementary ? t.value + t.offset : t.value;
}

CString ent_tp::FormatOutputValue(int index, int precision, bool sign, bool dmsAllowed, bool withOffset) const {
    double v = GetOutputValue(index, withOffset, false);
    // Only these outputs can be shown in degrees, minutes and seconds; other angles, such as 7, 34
    // to 36 and 51, are printed as decimal degrees.
    bool angle = index == 4 || index == 5 || index == 6 || index == 16 || index == 19 || index == 20 ||
                 index == 21 || index == 23;
    if (angle && dmsAllowed && flags.TestBits(Bitflags::DMS)) return FormatDegreesDMS(v);
    // At least five characters wide, with the clamped precision as the number of decimals: at 3,
    // 1.5 prints as 1.500, or +1.500 with sign.
    return FormatString(sign ? "%+5.*lf" : "%5.*lf", ClampPrecision(precision), v);
}

double ent_tp::GetEdgeValue(int index, bool withRadius, bool add) const {
    double v = GetOutputValue(index, false, true);
    if (!withRadius) return v;
    // Output 3 is the radius even for a feature shown by diameter, so it can be applied directly:
    // a centre at 2.0 with radius 0.25 has its edges at 2.25 and 1.75. Both numbers are raw and
    // without offsets.
    double r = GetOutputValue(3, false, true);
    return add ? v + r : v - r;
}

char ent_tp::GetSizeMode() const {
    switch (kind) {
    case kKindCircle:
    case kKindThread: return block.circle.sizeMode;
    case kKindCylinder: return block.cylinder.sizeMode;
    case kKindCone: return block.cone.sizeMode;
    case kKindSphere: return block.sphere.sizeMode;
    default: return 0;
    }
}

bool ent_tp::UsesSpecialCircle() const {
    if (kind != kKindCircle && kind != kKindThread) return false;
    const CDataArray& a = CDataArray::OrEmpty(attributes);
    // -7 stands for a missing result, which is accepted just like a result of 1. With any other
    // result the circle falls back to its own radius and location.
    int result = a.GetAttribInt(kKeySpecialResult, -7);
    return a.GetAttribInt(kKeySpecialCircle, 0) != 0 && (result == -7 || result == 1);
}

// Returns the radius whatever the size mode; GetDisplaySize does the doubling.
double ent_tp::GetSize(bool raw) const {
    double size;
    switch (kind) {
    case kKindCircle:
    case kKindThread:
        size = UsesSpecialCircle() ? CDataArray::OrEmpty(attributes).GetAttribValue(kKeySpecialRadius)
                                   : block.circle.radius;
        break;
    case kKindCylinder: size = block.cylinder.radius; break;
    case kKindCone:
        // Only in mode 1 is coneOffset a distance along the axis. In mode 2 it is a radius, so the
        // other modes take the cone's radius at offset 0.
        size = ConeRadiusAtOffset(block.cone, block.cone.coneMode == 1 ? block.cone.coneOffset : 0.0);
        break;
    case kKindSphere: size = block.sphere.radius; break;
    default: return 0.0;
    }
    return raw ? size : size * GetUnitFactor();
}

double ent_tp::GetDisplaySize(bool raw) const {
    // The raw size is taken so that the unit factor comes in only once: radius 0.25 in mode '2'
    // doubles to 0.5 and at a factor of 25.4 gives 12.7.
    double size = GetSize(true);
    if (IsDiameterMode(GetSizeMode())) size *= 2.0;
    return raw ? size : size * GetUnitFactor();
}

CString ent_tp::FormatSize(int precision) const {
    // A precision below 1 means the feature's own setting, so zero decimals cannot be requested
    // through the argument.
    return FormatFixed5(GetDisplaySize(false), precision >= 1 ? precision : displayPrecision);
}

// Names the output that matches the displayed size: 18 doubles a diameter mode's radius, while 3
// gives the radius as it is.
int ent_tp::GetSizeOutputIndex() const { return IsDiameterMode(GetSizeMode()) ? 18 : 3; }

CString ent_tp::GetSizeModeText() const {
    if (!HasSizeMode(kind)) return CString();
    return AfxLoadString(IsDiameterMode(GetSizeMode()) ? IDS_DIAMETER : IDS_RADIUS);
}

CString ent_tp::GetSizeCodeText() const {
    // No test of the kind is needed, since a kind without a size mode yields 0 and so an empty
    // text.
    switch (GetSizeMode()) {
    case '2': return AfxLoadString(IDS_SIZE_ID);
    case '4': return AfxLoadString(IDS_SIZE_IR);
    case '6': return AfxLoadString(IDS_SIZE_OD);
    case '8': return AfxLoadString(IDS_SIZE_OR);
    default: return CString();
    }
}

void ent_tp::GetCentre(double out[3]) const {
    // UsesSpecialCircle also accepts threads, so the kind is tested again: a thread keeps its
    // stored location. The special centre is handed out as stored, without conversion.
    if (kind == kKindCircle && UsesSpecialCircle()) {
        CDataArray::OrEmpty(attributes).GetAttribVector(kKeySpecialCentre, out);
    } else if (kind == kKindCone && block.cone.coneMode == 2) {
        // In mode 2 coneOffset is the radius whose place on the axis is wanted.
        ConeOffsetAtRadius(block.cone, block.cone.coneOffset, std::int16_t(pcsSlot), out);
    } else {
        VecCopy(out, location, 3);
    }
}

double ent_tp::GetPlaneIntercept(std::int16_t slot, bool withOffset, bool displayUnits, std::int16_t axis) const {
    if (kind != kKindPlane) return 0.0;
    double n[3];
    RotateToPcs(n, block.plane.normal, slot);
    // An axis outside 0 to 2 lets the normal choose: the axis it leans on most is the one that
    // meets the plane most squarely.
    int k = axis >= 0 && axis <= 2 ? axis : VecMaxAbsIndex(n, 3);
    const view_tp& cs = PcsRecord(slot);
    double line[6], planeDef[6], p[3];
    // The line is given as two points, the system's origin and one unit along axis k, and the
    // plane as a point and a normal. Both are in machine coordinates, so the crossing is too,
    // until McsToPcs converts it. With the origin at (1, 0, 0), unrotated, a plane at machine x =
    // 3 gives 2.
    VecCopy(line, cs.origin, 3);
    VecAdd(line + 3, cs.origin, cs.axes[k], 3);
    VecCopy(planeDef, block.plane.point, 3);
    VecCopy(planeDef + 3, block.plane.normal, 3);
    LinePlaneIntersection(p, line, planeDef);
    McsToPcs(p, p, slot, 1);
    double value = p[k];
    if (withOffset) {
        // The offset follows the feature's axisCode, not k, and is added before scaling because it
        // is unscaled like the value.
        if (IsOneOf(axisCode, "19")) value += reportOffset[1];
        if (IsOneOf(axisCode, "28")) value += reportOffset[2];
        if (IsOneOf(axisCode, "46")) value += reportOffset[0];
    }
    return displayUnits ? value * GetUnitFactor() : value;
}
