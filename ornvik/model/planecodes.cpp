// The plane codes, reference points and probing direction of a feature.
#include <cmath>
#include "framework/core/oneof.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/constructgeom.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/inspectiondocument.h"

namespace {
// The same tolerance serves for direction and for distance. For a unit normal, 1 - |n[i]| < 1e-7
// allows a tilt of about 0.00045 rad, or 0.026 degrees, from the axis.
constexpr double kOnPlane = 1e-7;

// The plane's normal in the slot, unit length.
void UnitNormalIn(const ent_tp& f, std::int16_t slot, double n[3]) {
    RotateToPcs(n, f.block.plane.normal, slot);
    VecNormalize(n, n, 3);
}
}  // namespace

// Kinds outside this list answer 0, whatever letter their plane field holds.
char ent_tp::GetShapePlaneCode() const {
    switch (kind) {
    case kKindPoint:
    case kKindLine:
    case kKindCircle:
    case kKindPlane:
    case kKindCylinder:
    case kKindCone:
    case kKindSphere: return plane;
    default: return 0;
    }
}

// On false the caller's code is left as it was, so it can be preset with a default.
bool ent_tp::GetPointPlaneCode(char& code) const {
    if (kind != kKindPoint || !IsOneOf(plane, "24689")) return false;
    code = plane;
    return true;
}

// Surfaces with their own depth are 3-D whatever their plane letter. Points, lines, circles and
// threads are 3-D only with the letter '5'.
bool ent_tp::Is3D() const {
    switch (kind) {
    case kKindPlane:
    case kKindCylinder:
    case kKindCone:
    case kKindSphere: return true;
    case kKindPoint:
    case kKindLine:
    case kKindCircle:
    case kKindThread: return GetPlaneLetter() == '5';
    default: return false;
    }
}

bool ent_tp::HasDigitPlaneCode() const { return IsOneOf(plane, "1245689D"); }

bool ent_tp::IsSpatial() const { return (kind == kKindPoint || kind == kKindDistance) && IsOneOf(plane, "5ABCD"); }

// The largest component of the normal picks the code and its sign plays no part: (0.1, 0.2, -0.97)
// has index 2 and gives '2'. A kind other than a plane gives 0.
char ent_tp::GetLineAxisCode() const {
    if (kind != kKindPlane) return 0;
    double n[3];
    UnitNormalIn(*this, std::int16_t(pcsSlot), n);
    static constexpr char kPlaneOfAxis[] = {'6', '4', '2'};
    return kPlaneOfAxis[VecMaxAbsIndex(n, 3)];
}

bool ent_tp::IsOnPcsPlane() const {
    if (kind != kKindPlane) return false;
    double p[3], n[3];
    // The closing 1 converts a position, so the slot's origin counts; directions are passed with
    // 0.
    McsToPcs(p, block.plane.point, std::int16_t(pcsSlot), 1);
    UnitNormalIn(*this, std::int16_t(pcsSlot), n);
    double length = VecNorm(n, 3);
    // Both tests must hold for the same axis. With normal (0, 0, 1) the point (5, 3, 0) lies on
    // the slot's plane, but (5, 0, 3) does not: its zero is on an axis the normal does not follow.
    for (int i = 0; i < 3; ++i)
        if (length - std::fabs(n[i]) < kOnPlane && std::fabs(p[i]) < kOnPlane) return true;
    return false;
}

// The result is in machine coordinates. Only a plane uses the slot argument; values kept in slot
// coordinates are converted with the feature's own slot. A kind not listed leaves out untouched,
// so the caller should preset it.
void ent_tp::GetReferencePoint(double out[3], std::int16_t slot) const {
    const std::int16_t own = std::int16_t(pcsSlot);
    switch (kind) {
    case kKindPoint:
        if (method == 'E')
            PcsToMcs(out, location, own, 1);
        else
            VecCopy(out, block.point.point, 3);
        break;
    case kKindLine:
        VecCopy(out, block.line.start, 3);
        break;
    case kKindCircle:
        if (UsesSpecialCircle()) {
            double centre[3];
            CDataArray::OrEmpty(attributes).GetAttribVector(kKeySpecialCentre, centre);
            PcsToMcs(out, centre, own, 1);
        } else {
            VecCopy(out, block.circle.centre, 3);
        }
        break;
    case kKindPlane: {
        // Where the slot's axis nearest the normal, through the machine origin, meets the plane.
        double n[3];
        RotateToPcs(n, block.plane.normal, slot);
        // For a unit normal the largest component is at least 0.577, so the line along this axis
        // cannot run parallel to the plane.
        int k = VecMaxAbsIndex(n, 3);
        double axis[3] = {0.0, 0.0, 0.0};
        // The length only gives the line its direction and does not move the intersection.
        axis[k] = 100.0;
        double line[6] = {0.0, 0.0, 0.0};
        PcsToMcs(line + 3, axis, slot, 0);
        double planeDef[6];
        VecCopy(planeDef, block.plane.point, 3);
        VecCopy(planeDef + 3, block.plane.normal, 3);
        LinePlaneIntersection(out, line, planeDef);
        break;
    }
    case kKindCylinder:
        PcsToMcs(out, location, own, 1);
        break;
    case kKindCone:
        if (block.cone.coneMode == 2) {
            double p[3];
            ConeOffsetAtRadius(block.cone, block.cone.coneOffset, own, p);
            PcsToMcs(out, p, own, 1);
        } else if (block.cone.coneMode == 3) {
            ConeApex(out, block.cone);
        } else {
            PcsToMcs(out, location, own, 1);
        }
        break;
    case kKindThread:
        VecCopy(out, block.circle.centre, 3);
        break;
    case kKindSphere:
        VecCopy(out, block.sphere.centre, 3);
        break;
    case kKindSlot:
        VecCopy(out, block.slot.centre, 3);
        break;
    default:
        break;
    }
}

// Besides returning a code, an 'E' point writes the document's approach vector, converted with the
// document's current slot and not the feature's own.
char ent_tp::GetProbeDirectionCode(CInspectionDocument& document) const {
    if (kind == kKindPoint && method == 'E') {
        document.pcs.PcsToMcs(document.approachVector, block.point.direction, document.pcs.current, 0);
        return '5';
    }
    // A missing hit list and an empty one differ: a line without a list answers its approach
    // direction, one with an empty list answers '5'.
    if (!hits) {
        switch (kind) {
        case kKindPoint:
        case kKindPlane: return plane;
        case kKindLine: return approachDirection;
        default: return '5';
        }
    }
    if (kind == kKindPlane) return plane;
    const auto* first = hits->IsEmpty() ? nullptr : static_cast<const hit_tp*>(hits->GetHead());
    return first ? first->direction : '5';
}
