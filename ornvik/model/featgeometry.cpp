// The geometric queries of a feature: plane letter, axis crossings, the axes it fixes, its point list and the
// deviations of a vector point.
#include <cmath>
#include "framework/core/oneof.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
// Compared with plain coordinate differences, not with a ratio, so it does not scale with the
// length of the line.
constexpr double kAlongAxis = 1e-7;

// Where the line p1-p2 crosses the coordinate plane normal to axis k; p1 for a line of no length.
void CrossingOfAxisPlane(double out[3], const double p1[3], const double p2[3], int k) {
    // The line is passed as two points, the plane as a point followed by its normal. With the
    // point at the origin and a 1 in component k of the normal, this is the coordinate plane
    // across axis k.
    double line[6], plane[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    VecCopy(line, p1, 3);
    VecCopy(line + 3, p2, 3);
    plane[3 + k] = 1.0;
    LinePlaneIntersection(out, line, plane);
}

// The line's angle in its own plane, or of a three-dimensional line by its dominant axis k.
double SpatialLineAngle(const double d[3], int k) {
    // k is the dominant axis, so a zero here means that the whole vector is zero; returning keeps
    // the divisions below from dividing by zero. Elsewhere the larger of the other two components
    // is divided by the dominant one: d = (2, 1, 0) with k = 0 gives atan(0.5), about 0.464
    // radians.
    if (d[k] == 0.0) return 0.0;
    switch (k) {
    case 0: return std::fabs(d[1]) < std::fabs(d[2]) ? std::atan(d[2] / d[0]) : std::atan(d[1] / d[0]);
    case 1: return std::fabs(d[0]) < std::fabs(d[2]) ? std::atan(d[2] / d[1]) : std::atan(d[0] / d[1]) + kPi / 2.0;
    default: return (std::fabs(d[0]) < std::fabs(d[1]) ? std::atan(d[1] / d[2]) : std::atan(d[0] / d[2])) + kPi / 2.0;
    }
}

void SetAxes(int& x, int& y, int& z, bool fx, bool fy, bool fz) {
    x = fx ? 1 : 0;
    y = fy ? 1 : 0;
    z = fz ? 1 : 0;
}

// The axes that a circle-like feature in the working plane fixes.
void CircleAxes(char plane, int& x, int& y, int& z) {
    // A code not listed leaves x, y and z untouched, as in LetterAxes, so the caller has to clear
    // them first.
    switch (plane) {
    case '2': SetAxes(x, y, z, true, true, false); break;
    case '4': SetAxes(x, y, z, true, false, true); break;
    case '6': SetAxes(x, y, z, false, true, true); break;
    case '5':
    case '9': SetAxes(x, y, z, true, true, true); break;
    default: break;
    }
}

void LetterAxes(char letter, int& x, int& y, int& z) {
    switch (letter) {
    case 'A': SetAxes(x, y, z, true, true, false); break;
    case 'B': SetAxes(x, y, z, false, true, true); break;
    case 'C': SetAxes(x, y, z, true, false, true); break;
    default: break;
    }
}
}  // namespace

// Folds direction codes and plane letters into one set: '2' becomes 'A', '6' 'B' and '4' 'C',
// while '5', '9' and 'D' share '5'. Other codes come back unchanged. GetLineIntercept and the line
// text treat whatever is not A, B or C as spatial.
char ent_tp::GetPlaneLetter() const {
    switch (plane) {
    case '2':
    case 'A': return 'A';
    case '6':
    case 'B': return 'B';
    case '4':
    case 'C': return 'C';
    case '5':
    case '9':
    case 'D': return '5';
    default: return plane;
    }
}

// Works in the feature's part system, on end points converted from machine coordinates. For a kind
// without a line or axis, out and angle are zero but axis keeps the value the caller gave it.
void ent_tp::GetLineIntercept(double out[3], std::int16_t& axis, double& angle) const {
    VecZero(out, 3);
    angle = 0.0;
    const double* ends[2];
    switch (kind) {
    case kKindLine:
        ends[0] = block.line.start;
        ends[1] = block.line.end;
        break;
    case kKindCylinder:
        ends[0] = block.cylinder.axisStart;
        ends[1] = block.cylinder.axisEnd;
        break;
    case kKindCone:
        ends[0] = block.cone.axisStart;
        ends[1] = block.cone.axisEnd;
        break;
    default:
        return;
    }
    double p1[3], p2[3], d[3];
    McsToPcs(p1, ends[0], std::int16_t(pcsSlot), 1);
    McsToPcs(p2, ends[1], std::int16_t(pcsSlot), 1);
    VecSub(d, p2, p1, 3);

    // A cylinder or cone axis is cut with the coordinate plane across its dominant direction, and
    // axis becomes the largest coordinate of that crossing. An axis from (3, 1, 0) to (3, 1, 5)
    // crosses at (3, 1, 0) and reports axis 0; the angle stays 0.
    if (kind != kKindLine) {
        CrossingOfAxisPlane(out, p1, p2, VecMaxAbsIndex(d, 3));
        axis = VecMaxAbsIndex(out, 3);
        return;
    }
    char letter = GetPlaneLetter();
    if (letter != 'A' && letter != 'B' && letter != 'C') {
        int k = VecMaxAbsIndex(d, 3);
        axis = std::int16_t(k);
        CrossingOfAxisPlane(out, p1, p2, k);
        angle = SpatialLineAngle(d, k);
        return;
    }
    // u and v are the two coordinates of the plane, in ascending order: 0 and 1 for A, 1 and 2 for
    // B, 0 and 2 for C.
    int u = letter == 'B' ? 1 : 0;
    int v = letter == 'A' ? 1 : 2;
    double du = d[u], dv = d[v], pu = p1[u], pv = p1[v];
    // Testing dv first also catches a line of no length, which then reports angle 0. Together with
    // the test of du below it keeps the slope from being divided by nearly zero.
    if (std::fabs(dv) < kAlongAxis) {
        out[v] = pv;
        axis = std::int16_t(v);
    } else if (std::fabs(du) < kAlongAxis) {
        out[u] = pu;
        axis = std::int16_t(u);
        angle = kPi / 2.0;
    } else {
        double m = dv / du;
        double intercept = pv - m * pu;
        // The intercept is taken on the axis the line crosses more steeply, which keeps it from
        // running far out. From (0, -4) to (2, 0) the slope is 2 and the intercept on v is -4, so
        // out[u] = 4 / 2 = 2 and axis is u.
        if (std::fabs(m) > 1.0) {
            out[u] = -intercept / m;
            axis = std::int16_t(u);
        } else {
            out[v] = intercept;
            axis = std::int16_t(v);
        }
        // atan cannot tell a direction from its opposite, so a line running towards negative u is
        // turned by half a circle. For du = -1, dv = 1 this gives -45 - 180 = -225 degrees, the
        // same direction as 135.
        angle = std::atan(m) - (du < 0.0 ? kPi : 0.0);
    }
}

void ent_tp::GetPlaneAxes(int& x, int& y, int& z) const {
    // Cleared first because several branches below leave the values alone for codes they do not
    // know.
    x = y = z = 0;
    switch (kind) {
    case kKindPoint:
        // Each string lists the plane codes that fix its axis. '2' is found only in the third and
        // fixes Z, 'A' in the first two and fixes X and Y, '5' in all three.
        SetAxes(x, y, z, IsOneOf(plane, "34567ACD"), IsOneOf(plane, "13579ABD"), IsOneOf(plane, "258BCD"));
        break;
    case kKindLine:
        // Only method 'P' goes by the plane and fixes two axes; other lines fix the single axis in
        // axisCode, or none when it is not '6', '9' or '8'.
        if (method == 'P')
            LetterAxes(GetPlaneLetter(), x, y, z);
        else
            SetAxes(x, y, z, axisCode == '6', axisCode == '9', axisCode == '8');
        break;
    case kKindCircle:
    case kKindCylinder:
    case kKindThread:
        CircleAxes(plane, x, y, z);
        break;
    case kKindCone:
        if (block.cone.coneMode == 2)
            SetAxes(x, y, z, true, true, true);
        else
            CircleAxes(plane, x, y, z);
        break;
    case kKindPlane: {
        double n[3];
        // The stored normal is turned into the part system first, since the axes are those of the
        // part. Its largest component then picks the one axis that the plane fixes.
        RotateToPcs(n, block.plane.normal, std::int16_t(pcsSlot));
        int k = VecMaxAbsIndex(n, 3);
        SetAxes(x, y, z, k == 0, k == 1, k == 2);
        break;
    }
    case kKindSphere:
        SetAxes(x, y, z, true, true, true);
        break;
    case kKindSlot:
        if (method == 'I') {
            // Narrower than for a circle: codes '5' and '9' fix nothing here, although CircleAxes
            // would set all three axes for them.
            if (plane == '2' || plane == '4' || plane == '6') CircleAxes(plane, x, y, z);
        } else if (method == 'O') {
            LetterAxes(GetPlaneLetter(), x, y, z);
        } else {
            char a = block.slot.approach1;
            bool alongX = IsOneOf(a, "46"), alongY = IsOneOf(a, "19");
            // Z is the remainder: any approach code that is neither along X nor along Y counts as
            // Z.
            SetAxes(x, y, z, alongX, alongY, !alongX && !alongY);
        }
        break;
    default:
        break;
    }
}

// Mode 273 gives the distance of the hit from the line through the nominal along the vector, mode
// 274 the deviation after the tip radius is taken off. Only the first hit is used. Without hits
// the result is -1.0, and another mode gives 0.0.
double ent_tp::GetVectorPointDeviation(int mode) const {
    if (!hits || hits->IsEmpty()) return -1.0;
    const std::int16_t slot = std::int16_t(pcsSlot);
    double u[3] = {GetOutputValue(30, false, true), GetOutputValue(31, false, true), GetOutputValue(32, false, true)};
    VecNormalize(u, u, 3);
    PcsToMcs(u, u, slot, 0);
    // The nominals hold the reporting offsets and the hit does not: compare both without.
    double q[3];
    for (int i = 0; i < 3; ++i) q[i] = GetTolNominal(i) - GetTolRowOffset(i);
    PcsToMcs(q, q, slot, 1);
    const auto* h = static_cast<const hit_tp*>(hits->GetHead());
    if (mode == 273) return DistancePointToLine(h->point, q, u);
    if (mode != 274) return 0.0;
    const CDataArray& a = CDataArray::OrEmpty(attributes);
    // A tip radius stored with the feature goes before that of the stylus, so later changes to the
    // stylus do not alter the result.
    double r = a.HasAttrib(kKeyTipRadius) ? a.GetAttribValue(kKeyTipRadius) : GetStylusRadius(h->stylusId);
    double c[3];
    // Moves the hit back by the tip radius against the vector. With u along +X, a hit at 2.06, a
    // radius of 0.05 and a nominal of 2.00, c lies at 2.01 and the deviation is 0.01.
    VecLinComb(c, 1.0, h->point, -r, u, 3);
    if (axisCode == '1') {
        double cq[3];
        VecSub(cq, c, q, 3);
        return VecDot(cq, u, 3);
    }
    int k = VecMaxAbsIndex(u, 3);
    McsToPcs(c, c, slot, 1);
    McsToPcs(q, q, slot, 1);
    return c[k] - q[k];
}

// A feature can show the points of another one, named by its id. The lookup goes one step only and
// takes that feature's own hits. The list still belongs to its feature, so callers must not delete
// it, and they must expect null.
CObList* ent_tp::GetPointList() const {
    int owner = CDataArray::OrEmpty(attributes).GetAttribInt(kKeyPointListOwner, 0);
    if (owner == 0) return hits;
    // The points of a feature that is no longer in the program are gone with it.
    const CFeatureHost* host = GetFeatureHost();
    const MainObject* program = host ? host->GetProgramObject(1) : nullptr;
    const ent_tp* source = program ? program->FindFeatureById(owner) : nullptr;
    return source ? source->hits : nullptr;
}

void ent_tp::RemoveHitsBelowZ(double z) {
    if (!hits) return;
    // GetNext moves pos on before the entry is removed, so the walk stays valid after RemoveAt.
    // The removed hit is deleted here because nothing else would free it. A hit exactly at z
    // stays, and z is compared with the stored coordinates, without conversion to the part system.
    for (POSITION pos = hits->GetHeadPosition(); pos;) {
        POSITION at = pos;
        auto* hit = static_cast<hit_tp*>(hits->GetNext(pos));
        if (hit && hit->point[2] < z) {
            hits->RemoveAt(at);
            delete hit;
        }
    }
}

// Three results: 0 for size modes '2' and '4', 1 for any other mode, and -1 for a kind without a
// size. A plain truth test would take -1 for outside.
int ent_tp::IsOutsideSize() const {
    switch (kind) {
    case kKindCircle:
    case kKindCylinder:
    case kKindCone:
    case kKindSphere: return IsOneOf(GetSizeMode(), "24") ? 0 : 1;
    default: return -1;
    }
}

void ent_tp::CreateDataArray() {
    // An existing array is kept with its entries, so this can be called before every write. Until
    // then attributes may be null, which is why readers go through OrEmpty.
    if (!attributes) attributes = new CDataArray;
}
