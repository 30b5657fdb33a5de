/*
 * Computes the width of the zone that a measured feature fills, from its stored vectors and its
 * list of points. The form evaluators measure about the stored shape itself; angularity builds a
 * nominal direction from angles, and orientation derives one from feature and datum, before the
 * spread across it is taken. Line evaluators leave the projection to InPlaneBand, the others
 * mostly collect extremes here. Vectors and points are stored in machine coordinates, so each use
 * of a PCS axis or plane needs a conversion with the feature's slot.
 */
#include "orntol.h"
#include <cfloat>
#include <cmath>
#include "framework/core/coll.h"
#include "framework/gui/wnd.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/measure/planefit.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/genmsgbox.h"

namespace {
// The running extremes of the evaluators.
struct Extremes {
    // Inverted start values let the first Add set both ends: after a single 3.0, lo and hi are 3.0
    // and the width is 0. With no Add the width is meaningless, so callers reject empty point
    // lists first.
    double lo = DBL_MAX;
    double hi = -DBL_MAX;
    void Add(double v) {
        if (v < lo) lo = v;
        if (v > hi) hi = v;
    }
    double Width() const { return std::fabs(hi - lo); }
};

// Every kind block keeps its first and second vector at the same places.
const double* FirstVector(const ent_tp& f) { return f.block.line.start; }
// For a plane this is the normal, for a line, cylinder or cone the second end of the axis.
// Difference therefore gives a direction for the axis kinds only.
const double* SecondVector(const ent_tp& f) { return f.block.line.end; }
std::int16_t Slot(const ent_tp& f) { return std::int16_t(f.pcsSlot); }

// The list must hold at least one point; callers test PointCount before they come here.
const double* FirstPoint(const CObList* points) {
    return static_cast<const hit_tp*>(points->GetAt(points->GetHeadPosition()))->point;
}

// A null list counts as empty, so a count above zero also proves that the pointer can be used.
int PointCount(const CObList* points) { return points ? points->GetCount() : 0; }

template <typename Visit>
void ForEachPoint(const CObList* points, Visit visit) {
    for (POSITION pos = points->GetHeadPosition(); pos;) visit(static_cast<const hit_tp*>(points->GetNext(pos))->point);
}

// false for a vector of no length.
bool Normalised(double* out, const double* v) {
    // In and out may be the same array, as several callers do. The negated test also turns away a
    // length that is not a number.
    const double length = VecNorm(v, 3);
    if (!(length > 0.0)) return false;
    VecScale(out, 1.0 / length, v, 3);
    return true;
}

void Difference(double* out, const ent_tp& f) { VecSub(out, SecondVector(f), FirstVector(f), 3); }

// zone x length / span; a span of no length gives no zone.
double PerLength(double zone, double length, double span) {
    // Length 0 means no reference length and leaves the zone as measured. Otherwise a zone of
    // 0.002 over a span of 4 becomes 0.005 for a length of 10.
    if (length == 0.0) return zone;
    return span > 0.0 ? zone * length / span : kGdtNotEvaluable;
}

bool IsAxisKind(int kind) { return kind == kKindLine || kind == kKindCylinder || kind == kKindCone; }

// The coordinate concentricity drops, -1 for none.
int ConcentricityDroppedAxis(char plane) {
    switch (plane) {
    case '6': case 'B': return 0;
    case '4': case 'C': return 1;
    case '2': case 'A': return 2;
    default: return -1;
    }
}

// The unit reference direction of parallelism or perpendicularity in machine coordinates; false when it
// has (almost) no length. The features' vectors are made unit first, so the limit is the same at any size.
bool ReferenceDirection(UINT mode, const ent_tp& f, const ent_tp& d, double* r) {
    // For an axis feature r is the direction it ought to have, for a plane feature the normal it
    // ought to have. In four of the eight cases that is the datum's vector; in the other four it
    // is the feature's vector less its part along the datum's, which keeps the nearest direction
    // that meets the requirement. A line along (0.6, 0, 0.8) to be parallel to a plane with normal
    // (0, 0, 1) gives (1, 0, 0).
    double vf[3], vd[3];
    if (f.kind == kKindPlane) VecCopy(vf, SecondVector(f), 3);
    else Difference(vf, f);
    if (d.kind == kKindPlane) VecCopy(vd, SecondVector(d), 3);
    else Difference(vd, d);
    if (!Normalised(vf, vf) || !Normalised(vd, vd)) return false;
    const bool parallel = mode == kGdtParallelism;
    const bool featureIsPlane = f.kind == kKindPlane, datumIsPlane = d.kind == kKindPlane;
    double t[3];
    if (!featureIsPlane && !datumIsPlane) {
        if (parallel) {
            VecCopy(r, vd, 3);
        } else {
            // The double cross product leaves the part of vf across vd, with its sign reversed.
            // The sign doesn't matter, since a zone is a width.
            VecCross(t, vf, vd, 3);
            VecCross(r, t, vd, 3);
        }
    } else if (!featureIsPlane) {
        if (parallel) {
            VecCross(t, vd, vf, 3);
            VecCross(r, t, vd, 3);
        } else {
            VecCopy(r, vd, 3);
        }
    } else if (!datumIsPlane) {
        if (parallel) {
            VecCross(t, vf, vd, 3);
            VecCross(r, t, vd, 3);
        } else {
            VecCopy(r, vd, 3);
        }
    } else if (parallel) {
        VecCopy(r, vd, 3);
    } else {
        // The same removal of the part along vd, written as a projection; it relies on vd being of
        // unit length.
        VecLinComb(r, 1.0, vf, -VecDot(vf, vd, 3), vd, 3);
    }
    // Where vd was copied the length is 1. Elsewhere it is the sine of the angle between the two
    // vectors, so it vanishes when the feature lies along the datum's vector and no direction
    // across it can be chosen.
    const double length = VecNorm(r, 3);
    if (!(length >= kDegenerateDirection)) return false;
    VecScale(r, 1.0 / length, r, 3);
    return true;
}

// The checks every orientation evaluator makes.
bool OrientationApplies(UINT mode, const ent_tp* f, const ent_tp* d) {
    if (mode != kGdtParallelism && mode != kGdtPerpendicularity) return false;
    if (!f || !d) return false;
    if (!IsAxisKind(f->kind) && f->kind != kKindPlane) return false;
    if (!IsAxisKind(d->kind) && d->kind != kKindPlane) return false;
    // Both must share a slot, because EvalLineOrientation turns the reference with the datum's
    // slot and measures with the feature's.
    return f->pcsSlot == d->pcsSlot;
}

bool IsConcentricityKind(int kind) {
    switch (kind) {
    case kKindPoint: case kKindLine: case kKindCircle: case kKindPlane: case kKindCylinder: case kKindCone:
    case kKindSphere: case kKindThread: return true;
    default: return false;
    }
}

// The two coordinates of a PCS plane code whose ranges make plane angularity's area.
bool AreaAxes(int datumPlane, int& first, int& second) {
    // An unknown code leaves both outputs as the caller set them.
    switch (datumPlane) {
    case kDatumPlaneXY: first = 0, second = 1; return true;
    case kDatumPlaneYZ: first = 1, second = 2; return true;
    case kDatumPlaneZX: first = 2, second = 0; return true;
    default: return false;
    }
}

// The nominal normal when it exists and has a length.
bool UsableNormal(double* n, int datumPlane, int angleBits, double angle1, double angle2, std::int16_t slot) {
    // The status alone is not enough: datum plane XY with only the XY angle bit returns 0 and a
    // zero normal.
    return NominalPlaneNormal(n, datumPlane, angleBits, angle1, angle2, slot) == 0 && VecNorm(n, 3) > 0.0;
}
}  // namespace

void WarnFewPoints(int pointCount) {
    if ( pointCount >= kGdtSuggestedPoints) return;
    GenMsgBox::CloseCurrent();
    GenMsgBox::Open(AfxGetMainWnd(), kIdsSuggestedPoints, 0, TRUE, TRUE);
}

double EvalStraightness(const ent_tp& line, bool quiet) {
    const CObList* points = line.GetPointList();
    if (PointCount(points) == 0) return kGdtNotEvaluable;
    if (!quiet) WarnFewPoints(points->GetCount());
    double u[3], a[3];
    Difference(u, line);
    // The direction is only rotated, while the point on the next line is converted with flag 1,
    // which the code uses for positions; flag 0 is for directions.
    RotateToPcs(u, u, Slot(line));
    McsToPcs(a, FirstVector(line), Slot(line), 1);
    InPlaneBand band(u, a, LineDroppedAxis(line.GetPlaneLetter()), Slot(line));
    if (band.IsDegenerate()) return kGdtNotEvaluable;
    ForEachPoint(points, [&](const double* p) { band.Add(p); });
    return band.Zone();
}

// On a kGdtNotEvaluable return minimum and maximum are left untouched, so the caller must test the
// result before using them.
double EvalFlatness(const ent_tp& plane, double& minimum, double& maximum, bool quiet) {
    const CObList* points = plane.GetPointList();
    if (PointCount(points) == 0) return kGdtNotEvaluable;
    if (!quiet) WarnFewPoints(points->GetCount());
    double n[3];
    // The normal must be of unit length for the dot products below to be distances in inches.
    if (!Normalised(n, SecondVector(plane))) return kGdtNotEvaluable;
    const double* p = FirstVector(plane);
    Extremes t;
    ForEachPoint(points, [&](const double* h) {
        t.Add((h[0] - p[0]) * n[0] + (h[1] - p[1]) * n[1] + (h[2] - p[2]) * n[2]);
    });
    // Both keep their sign relative to the stored normal: -0.0003 and 0.0005 give a flatness of
    // 0.0008.
    minimum = t.lo;
    maximum = t.hi;
    return t.Width();
}

double EvalCircularity(const ent_tp& feature) {
    const double* centre;
    char code;
    // Each kind that gets past this switch has set both centre and code. A thread is read through
    // the circle's block, and a sphere passes '9' in place of a projection plane.
    switch (feature.kind) {
    case kKindCircle:
    case kKindThread:
        centre = feature.block.circle.centre;
        code = feature.plane;
        break;
    case kKindSphere:
        centre = feature.block.sphere.centre;
        code = '9';
        break;
    default: return kGdtNotEvaluable;
    }
    const HitCoordinates hits(feature.GetPointList());
    return RadialFormError(centre, hits.View(), code, Slot(feature));
}

double EvalCylindricity(const ent_tp& feature, bool quiet) {
    const CObList* points = feature.GetPointList();
    if (PointCount(points) == 0) return kGdtNotEvaluable;
    if (!quiet) WarnFewPoints(points->GetCount());
    double u[3];
    Difference(u, feature);
    if (!Normalised(u, u)) return kGdtNotEvaluable;
    // Any point of the axis serves; the stored one lies among the points, which keeps the differences small.
    const double* c = SecondVector(feature);
    // Squares are enough to find the extremes, since the root keeps their order, so only two roots
    // are taken. Squares of 0.25 and 0.2601 give radii 0.50 and 0.51 and a zone of 0.01.
    Extremes squared;
    ForEachPoint(points, [&](const double* h) {
        const double v[3] = {h[0] - c[0], h[1] - c[1], h[2] - c[2]};
        const double along = v[0] * u[0] + v[1] * u[1] + v[2] * u[2];
        // Taking away the part along the axis leaves the radial vector, so a point's height on the
        // cylinder has no effect.
        const double r[3] = {v[0] - along * u[0], v[1] - along * u[1], v[2] - along * u[2]};
        squared.Add(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
    });
    return std::fabs(std::sqrt(squared.hi) - std::sqrt(squared.lo));
}

int NominalLineDirection(double* out, int datumAxis, int anglePlane, double angle, std::int16_t slot) {
    // The formulas below count from X in the XY and ZX planes and from Y in YZ. An angle given
    // from the other axis of the plane is moved by 90 degrees: 30 from Y in XY becomes 120, the
    // direction (-0.5, 0.866, 0).
    if ((datumAxis == kDatumAxisY && anglePlane == kDatumPlaneXY) ||
        (datumAxis == kDatumAxisZ && (anglePlane == kDatumPlaneYZ || anglePlane == kDatumPlaneZX)))
        angle += 90.0;
    const double f = angle * kGdtDegreesToRadians;
    double d[3];
    switch (anglePlane) {
    case kDatumPlaneXY: Set3(d, std::cos(f), std::sin(f), 0.0); break;
    case kDatumPlaneZX: Set3(d, std::cos(f), 0.0, std::sin(f)); break;
    case kDatumPlaneYZ: Set3(d, 0.0, std::cos(f), std::sin(f)); break;
    default: return -1;
    }
    Normalised(d, d);
    // Flag 0 because this is a direction: the PCS origin must not be added. On a -1 return out is
    // not written.
    PcsToMcs(out, d, slot, 0);
    return 0;
}

int NominalPlaneNormal(double* out, int datumPlane, int angleBits, double angle1, double angle2,
                       std::int16_t slot) {
    const double a = angle1 * kGdtDegreesToRadians, b = angle2 * kGdtDegreesToRadians;
    // Each angle gives one normal, v from angle1 and w from angle2. One whose angle bit is not set
    // stays zero and adds nothing to the sum.
    double v[3] = {0.0, 0.0, 0.0}, w[3] = {0.0, 0.0, 0.0};
    int axis, both;
    switch (datumPlane) {
    case kDatumPlaneXY:
        if (angleBits & kDatumPlaneYZ) Set3(v, 0.0, -std::sin(a), std::cos(a));
        if (angleBits & kDatumPlaneZX) Set3(w, -std::sin(b), 0.0, std::cos(b));
        axis = 2, both = kDatumPlaneYZ | kDatumPlaneZX;
        break;
    case kDatumPlaneYZ:
        if (angleBits & kDatumPlaneXY) Set3(v, std::cos(a), std::sin(a), 0.0);
        if (angleBits & kDatumPlaneZX) Set3(w, std::cos(b), 0.0, std::sin(b));
        axis = 0, both = kDatumPlaneXY | kDatumPlaneZX;
        break;
    case kDatumPlaneZX:
        if (angleBits & kDatumPlaneXY) Set3(v, -std::sin(a), std::cos(a), 0.0);
        if (angleBits & kDatumPlaneYZ) Set3(w, 0.0, std::cos(b), -std::sin(b));
        axis = 1, both = kDatumPlaneXY | kDatumPlaneYZ;
        break;
    default: return -1;
    }
    // Both normals are turned to the positive side of the datum plane's axis before they are
    // added. Without this, angles of 0 and 180 degrees would give (0, 0, 1) and (0, 0, -1) for
    // plane XY and cancel out.
    if (v[axis] < 0.0) VecScale(v, -1.0, v, 3);
    if (w[axis] < 0.0) VecScale(w, -1.0, w, 3);
    double n[3];
    VecAdd(n, v, w, 3);
    // With both angles present each normal brings its own share along the axis, so that share is
    // averaged while the two tilts stay whole. Two zero angles on XY add up to (0, 0, 2) and
    // become (0, 0, 1).
    if (angleBits == both) n[axis] /= 2.0;
    // With no usable angle the result is a zero vector and still status 0; callers go through
    // UsableNormal to catch it.
    if (!Normalised(n, n)) VecZero(n, 3);
    PcsToMcs(out, n, slot, 0);
    return 0;
}

double EvalLineAngularity(const ent_tp& line, int datumAxis, int anglePlane, double angle, double length) {
    const CObList* points = line.GetPointList();
    if (line.kind != kKindLine || PointCount(points) == 0) return kGdtNotEvaluable;
    const char letter = line.GetPlaneLetter();
    // Only these three letters are accepted here, while EvalStraightness passes on whatever letter
    // the line has.
    if (letter != 'A' && letter != 'B' && letter != 'C') return kGdtNotEvaluable;
    double d[3];
    if (NominalLineDirection(d, datumAxis, anglePlane, angle, Slot(line)) != 0) return kGdtNotEvaluable;
    // NominalLineDirection answers in machine coordinates, but the band takes its direction in the
    // PCS.
    RotateToPcs(d, d, Slot(line));
    // Any base point would do: moving it shifts all signed distances alike and leaves the zone
    // unchanged. The angle is judged, not the line's position.
    const double origin[3] = {0.0, 0.0, 0.0};
    InPlaneBand band(d, origin, LineDroppedAxis(letter), Slot(line));
    if (band.IsDegenerate()) return kGdtNotEvaluable;
    ForEachPoint(points, [&](const double* p) { band.Add(p); });
    return PerLength(band.Zone(), length, PointDistance(FirstVector(line), SecondVector(line), 3));
}

double EvalPlaneAngularity(const ent_tp& plane, int datumPlane, int angleBits, double angle1, double angle2,
                           double length, double width) {
    const CObList* points = plane.GetPointList();
    if (plane.kind != kKindPlane || PointCount(points) == 0) return kGdtNotEvaluable;
    double n[3];
    if (!UsableNormal(n, datumPlane, angleBits, angle1, angle2, Slot(plane))) return kGdtNotEvaluable;
    int first = 0, second = 1;
    // The return value can be ignored, as UsableNormal has already refused any code that AreaAxes
    // doesn't know.
    AreaAxes(datumPlane, first, second);
    // Measuring from the first point changes no width and keeps the projected numbers small.
    const double* anchor = FirstPoint(points);
    Extremes t, u, v;
    ForEachPoint(points, [&](const double* h) {
        double d[3];
        VecSub(d, h, anchor, 3);
        t.Add(VecDot(d, n, 3));
        // The datum plane codes name planes of the PCS: the area is measured there.
        double p[3];
        McsToPcs(p, h, Slot(plane), 1);
        u.Add(p[first]);
        v.Add(p[second]);
    });
    double zone = t.Width();
    // Scaling needs both reference sizes; if either is 0 the zone stays as measured. A zone of
    // 0.001 over points spanning 2 by 3, for a reference of 4 by 6, becomes 0.004.
    if (length != 0.0 && width != 0.0) {
        double area = u.Width() * v.Width();
        if (area == 0.0) area = 1e-7;
        zone = zone * length * width / area;
    }
    return zone;
}

double EvalAxisAngularity(const ent_tp& axis, int datumPlane, int angleBits, double angle1, double angle2,
                          double length) {
    if (axis.kind != kKindCylinder && axis.kind != kKindCone) return kGdtNotEvaluable;
    double n[3];
    if (!UsableNormal(n, datumPlane, angleBits, angle1, angle2, Slot(axis))) return kGdtNotEvaluable;
    double v[3], off[3];
    Difference(v, axis);
    // Keeps the part of the axis across the nominal direction, so only the two stored ends count
    // and no points are needed. An axis (0, 0.003, 4) against (0, 0, 1) is off by 0.003, or about
    // 0.006 for a length of 8.
    VecLinComb(off, 1.0, v, -VecDot(v, n, 3), n, 3);
    return PerLength(VecNorm(off, 3), length, VecNorm(v, 3));
}

double EvalLineOrientation(UINT mode, const ent_tp* feature, const ent_tp* datum, double length) {
    if (!OrientationApplies(mode, feature, datum)) return kGdtNotEvaluable;
    const CObList* points = feature->GetPointList();
    if (PointCount(points) == 0) return kGdtNotEvaluable;
    double r[3];
    // A missing reference direction is a result, maxLimit, and not kGdtNotEvaluable; callers must
    // keep the two apart. A degenerate band below is treated the same way, unlike in
    // EvalLineAngularity.
    if (!ReferenceDirection(mode, *feature, *datum, r)) return maxLimit;
    RotateToPcs(r, r, Slot(*datum));
    const double origin[3] = {0.0, 0.0, 0.0};
    InPlaneBand band(r, origin, LineDroppedAxis(feature->GetPlaneLetter()), Slot(*feature));
    if (band.IsDegenerate()) return maxLimit;
    ForEachPoint(points, [&](const double* p) { band.Add(p); });
    return PerLength(band.Zone(), length, PointDistance(FirstVector(*feature), SecondVector(*feature), 3));
}

double EvalPlaneOrientation(UINT mode, const ent_tp* feature, const ent_tp* datum) {
    if (!OrientationApplies(mode, feature, datum)) return kGdtNotEvaluable;
    const CObList* points = feature->GetPointList();
    if (PointCount(points) == 0) return kGdtNotEvaluable;
    double r[3];
    if (!ReferenceDirection(mode, *feature, *datum, r)) return maxLimit;
    const double* anchor = FirstPoint(points);
    Extremes t;
    ForEachPoint(points, [&](const double* h) {
        double d[3];
        VecSub(d, h, anchor, 3);
        // The spread of the points along the ideal normal is the zone. It covers the measured
        // points as they lie and is not scaled to a reference length.
        t.Add(VecDot(d, r, 3));
    });
    return t.Width();
}

double EvalAxisOrientation(UINT mode, const ent_tp* feature, const ent_tp* datum, double length) {
    if (!OrientationApplies(mode, feature, datum)) return kGdtNotEvaluable;
    double r[3];
    if (!ReferenceDirection(mode, *feature, *datum, r)) return maxLimit;
    double v[3], off[3];
    Difference(v, *feature);
    // Reads the stored axis ends only, so a cylinder or cone without points can be evaluated too.
    VecLinComb(off, 1.0, v, -VecDot(v, r, 3), r, 3);
    return PerLength(VecNorm(off, 3), length, VecNorm(v, 3));
}

namespace {
double EvalOrientation(UINT mode, const ent_tp* feature, const ent_tp* datum, double length) {
    // The kind is read next, so a null feature must stop here; a null datum is refused by
    // OrientationApplies in each branch.
    if (!feature) return kGdtNotEvaluable;
    switch (feature->kind) {
    case kKindLine: return EvalLineOrientation(mode, feature, datum, length);
    case kKindPlane: return EvalPlaneOrientation(mode, feature, datum);
    case kKindCylinder:
    case kKindCone: return EvalAxisOrientation(mode, feature, datum, length);
    default: return kGdtNotEvaluable;
    }
}
}  // namespace

double EvalPerpendicularity(const ent_tp* feature, const ent_tp* datum, double length) {
    return EvalOrientation(kGdtPerpendicularity, feature, datum, length);
}

double EvalParallelism(const ent_tp* feature, const ent_tp* datum, double length) {
    return EvalOrientation(kGdtParallelism, feature, datum, length);
}

double EvalConcentricity(const ent_tp* feature, const ent_tp* datum) {
    if (!feature || !IsConcentricityKind(feature->kind)) return kGdtNotEvaluable;
    if (datum && !IsConcentricityKind(datum->kind)) return kGdtNotEvaluable;
    // Without a datum b stays at zero, which is the origin of the feature's own PCS.
    double a[3], b[3] = {0.0, 0.0, 0.0};
    VecCopy(a, feature->location, 3);
    if (datum) {
        // Each record keeps its location in its own PCS: the datum's comes over through the machine's.
        PcsToMcs(b, datum->location, Slot(*datum), 1);
        McsToPcs(b, b, Slot(*feature), 1);
    }
    const int drop = ConcentricityDroppedAxis(feature->plane);
    // The coordinate is cleared in both locations, so a distance along the dropped axis doesn't
    // count. For plane '2' or 'A' that is Z; with any code not listed the distance is taken in
    // space.
    if (drop >= 0) a[drop] = b[drop] = 0.0;
    // Doubled because the zone is a diameter: an offset of (0.003, 0.004) is a distance of 0.005
    // and a result of 0.010.
    return 2.0 * PointDistance(a, b, 3);
}

ent_tp* MakeDatumFromPcsAxis(int code, std::int16_t slot) {
    auto* r = new ent_tp;
    // The slot is stored as well as used for conversion, since OrientationApplies compares it with
    // the feature's.
    r->pcsSlot = slot;
    const double origin[3] = {0.0, 0.0, 0.0};
    double unit[3] = {0.0, 0.0, 0.0};
    switch (code) {
    case kDatumAxisX:
    case kDatumAxisY:
    case kDatumAxisZ:
        r->kind = kKindLine;
        unit[code == kDatumAxisX ? 0 : code == kDatumAxisY ? 1 : 2] = 1.0;
        PcsToMcs(r->block.line.start, origin, slot, 1);
        // The end is a position one unit along the axis, hence flag 1 as for the origin. The
        // plane's normal below takes flag 0, or the PCS offset would be mixed into its direction.
        PcsToMcs(r->block.line.end, unit, slot, 1);
        // DatumAxisCode reads these letters back, so both tables must agree: Y is stored as '1'
        // and returns as kDatumAxisY.
        r->axisCode = code == kDatumAxisX ? '4' : code == kDatumAxisY ? '1' : '2';
        return r;
    case kDatumPlaneXY:
    case kDatumPlaneYZ:
    case kDatumPlaneZX:
        r->kind = kKindPlane;
        unit[code == kDatumPlaneXY ? 2 : code == kDatumPlaneYZ ? 0 : 1] = 1.0;
        PcsToMcs(r->block.plane.point, origin, slot, 1);
        PcsToMcs(r->block.plane.normal, unit, slot, 0);
        r->plane = r->axisCode = code == kDatumPlaneXY ? '2' : code == kDatumPlaneYZ ? '4' : '1';
        return r;
    case kDatumOrigin:
        r->kind = kKindPoint;
        PcsToMcs(r->block.point.point, origin, slot, 1);
        return r;
    // The record was made before the code was checked, so it is released here.
    default: delete r; return nullptr;
    }
}

int DatumAxisCode(const ent_tp& datum) {
    if (datum.kind == kKindLine) {
        switch (datum.axisCode) {
        case '4': return kDatumAxisX;
        case '1': return kDatumAxisY;
        case '2': return kDatumAxisZ;
        default: return kDatumNone;
        }
    }
    // Planes are recognised by their plane letter, lines by axisCode. A point falls through to
    // kDatumNone, so kDatumOrigin is not recovered from its record.
    if (datum.kind == kKindPlane) {
        switch (datum.plane) {
        case '2': return kDatumPlaneXY;
        case '4': return kDatumPlaneYZ;
        case '1': return kDatumPlaneZX;
        default: return kDatumNone;
        }
    }
    return kDatumNone;
}
