// Recognition of analytic forms in B-spline curves and surfaces, and the cardinal spline.
#include "iwocc.h"
#include "iwoccutil.h"
#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <Geom_Line.hxx>
#include <GeomAPI_IntSS.hxx>
#include <GeomConvert.hxx>
#include <GeomLib_IsPlanarSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <BndLib_AddSurface.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Bnd_Box.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <cmath>

namespace {

// Samples spread evenly over the interval, both ends included.
bool Sample(const IwCurve& curve, long count, std::vector<IwPoint3d>& points) {
    // Needs a count of at least 2, since the step divides by count - 1; both callers turn smaller
    // counts away. With 5 samples the fractions are 0, 0.25, 0.5, 0.75 and 1.
    const IwExtent1d interval = curve.GetNaturalInterval();
    points.assign(size_t(count), IwPoint3d());
    for (long i = 0; i < count; ++i)
        if (curve.EvaluatePoint(interval.Evaluate(double(i) / double(count - 1)), points[size_t(i)]) != IW_SUCCESS)
            return false;
    return true;
}

// The circle through three points: centre, unit normal (turning from a through b to c) and radius.
bool CircleThrough(const IwPoint3d& a, const IwPoint3d& b, const IwPoint3d& c, IwPoint3d& centre,
                   IwVector3d& normal, double& radius) {
    const IwVector3d ab = b - a, ac = c - a;
    const IwVector3d n = ab.CrossProduct(ac);
    // This equals |ab|^2 |ac|^2 times the squared sine of their angle, so the factor 1e-24 below
    // demands a sine above 1e-12 at any scale. Coincident points give zero here and fail as well.
    const double n2 = n.LengthSquared();
    // Collinear within the precision of the data's own size.
    if (!(n2 > 1e-24 * ab.LengthSquared() * ac.LengthSquared())) return false;
    // The circumcentre as an offset from a. For a = (0,0,0), b = (1,0,0), c = (0,1,0), n is
    // (0,0,1), the two terms are (0,1,0) and (1,0,0), and half their sum puts the centre at
    // (0.5,0.5,0) with radius about 0.707.
    centre = a + (n.CrossProduct(ab) * ac.LengthSquared() + ac.CrossProduct(n) * ab.LengthSquared()) / (2 * n2);
    normal = n.Unitized();
    radius = centre.DistanceBetween(a);
    return true;
}

}  // namespace

// Measures samples against the chord from the first to the last, so the verdict holds at the
// sampled points. The outputs are written only on success, and direction is the whole chord, not a
// unit vector.
bool IwBSplineCurve::IsLine(long samples, double tolerance, IwPoint3d& point, IwVector3d& direction) const {
    std::vector<IwPoint3d> p;
    if (samples < 2 || !Sample(*this, samples, p)) return false;
    const IwVector3d chord = p.back() - p.front();
    const double length = chord.Length();
    if (!(length > tolerance)) return false;
    for (const IwPoint3d& q : p) {
        const IwVector3d offset = q - p.front();
        // Splits the offset into a part along the chord and, through the cross product, a distance
        // from it. On a chord of 10 along x, an offset of (4,3,0) lies 4 along and 30 / 10 = 3 to
        // the side.
        const double along = offset.Dot(chord) / length;
        // Rejects a curve that runs past one of its own ends and comes back along the same line.
        if (along < -tolerance || along > length + tolerance) return false;
        if (offset.CrossProduct(chord).Length() / length > tolerance) return false;
    }
    point = p.front();
    direction = chord;
    return true;
}

bool IwBSplineCurve::IsArc(long samples, double tolerance, IwAxis2Placement& placement, double& radius) const {
    std::vector<IwPoint3d> p;
    if (samples < 3 || !Sample(*this, samples, p)) return false;
    // The circle through the first, middle and last samples, or through the thirds of a closed curve.
    const size_t n = p.size();
    // The first and last samples of a closed curve coincide and cannot fix a circle together, so
    // two inner samples stand in: with 9 samples, those at indices 3 and 6.
    const bool closed = p.front().DistanceBetween(p.back()) <= tolerance;
    const IwPoint3d a = p.front(), middle = closed ? p[n / 3] : p[(n - 1) / 2], c = closed ? p[2 * n / 3] : p.back();
    IwPoint3d centre;
    IwVector3d normal;
    double r = 0;
    if (!CircleThrough(a, middle, c, centre, normal, r)) return false;
    for (const IwPoint3d& q : p) {
        // Both tests are needed: the dot product is the height above the circle's plane, and a
        // point can keep the right distance from the centre while leaving that plane.
        const IwVector3d offset = q - centre;
        if (std::fabs(offset.Dot(normal)) > tolerance || std::fabs(offset.Length() - r) > tolerance) return false;
    }
    // The x axis points at the first sample and y follows the turn from a through middle to c, so
    // the curve starts at angle 0 and runs in the positive sense.
    const IwVector3d x = (a - centre).Unitized();
    if (placement.SetCanonical(centre, x, normal.CrossProduct(x)) != IW_SUCCESS) return false;
    radius = r;
    return true;
}

IwStatus IwBSplineCurve::CreateCardinalSpline(IwContext& context, const IwTArray<IwPoint3d>& points,
                                              const IwTArray<double>& tensions, long option,
                                              IwBSplineCurve*& curve) {
    curve = nullptr;
    const size_t n = points.GetSize();
    if (n < 2 || tensions.GetSize() != n) return IW_ERR_BAD_ARGUMENT;
    bool distinct = false;
    for (size_t i = 1; i < n && !distinct; ++i) distinct = points[i].DistanceBetween(points[0]) > 0;
    if (!distinct) return IW_ERR_DEGENERATE;
    const bool closed = option != 0;
    // Wraps an index round the list; adding n first keeps -1 valid. With 4 points, -1 gives 3 and
    // 4 gives 0.
    const auto at = [&](long i) { return points[size_t((i + long(n)) % long(n))]; };
    // The tangent at each point, by the cardinal rule; an open curve's ends look at their one neighbour.
    std::vector<IwVector3d> tangent(n);
    for (size_t i = 0; i < n; ++i) {
        // Tension 1 flattens the tangent to zero; tension 0 keeps half the chord between the
        // neighbours. Neighbours at (0,0,0) and (4,0,0) with tension 0 give the tangent (2,0,0).
        const double scale = 1.0 - tensions[i];
        if (closed || (i > 0 && i + 1 < n))
            tangent[i] = (at(long(i) + 1) - at(long(i) - 1)) * (scale / 2);
        else if (i == 0)
            tangent[i] = (points[1] - points[0]) * scale;
        else
            tangent[i] = (points[n - 1] - points[n - 2]) * scale;
    }
    // Each span a cubic Hermite segment, as its Bezier poles; the spans meet at knots of multiplicity 3.
    const size_t spans = closed ? n : n - 1;
    // Neighbouring spans share an end pole, hence 3 per span and one more: 4 open points make 3
    // spans and 10 poles. Closing adds a span from the last point back to the first.
    TColgp_Array1OfPnt poles(1, int(3 * spans + 1));
    for (size_t s = 0; s < spans; ++s) {
        const IwPoint3d p0 = points[s], p1 = at(long(s) + 1);
        const IwVector3d m0 = tangent[s], m1 = tangent[(s + 1) % n];
        // The inner Bezier poles lie a third of each end tangent in from the ends. The pole at p1
        // is left to the next span, or to the statement after the loop for the last one.
        poles.SetValue(int(3 * s + 1), ToOcc(p0));
        poles.SetValue(int(3 * s + 2), ToOcc(p0 + m0 / 3));
        poles.SetValue(int(3 * s + 3), ToOcc(p1 - m1 / 3));
    }
    poles.SetValue(int(3 * spans + 1), ToOcc(closed ? points[0] : points[n - 1]));
    TColStd_Array1OfReal knots(1, int(spans + 1));
    TColStd_Array1OfInteger mults(1, int(spans + 1));
    // Unit knot steps suit tangents given per unit of parameter, so spans agree in first
    // derivative where they meet. The multiplicities must add up to poles + degree + 1: for 3
    // spans, 4 + 3 + 3 + 4 = 10 + 3 + 1.
    for (size_t k = 0; k <= spans; ++k) {
        knots.SetValue(int(k + 1), double(k));
        mults.SetValue(int(k + 1), k == 0 || k == spans ? 4 : 3);
    }
    return IwGuard([&] {
        curve = static_cast<IwBSplineCurve*>(IwOcc::MakeCurve(&context, new Geom_BSplineCurve(poles, knots, mults, 3)));
    });
}

namespace {

constexpr int kGrid = 7;

// The two arrays run in parallel: normals[i] belongs to points[i].
struct SurfaceSamples {
    std::vector<gp_Pnt> points;
    std::vector<gp_Vec> normals;
};

bool SampleSurface(const IwSurface& surface, SurfaceSamples& s) {
    const IwExtent2d& d = surface.GetUVDomain();
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) {
            const IwPoint2d uv{d.u.Evaluate(double(i) / (kGrid - 1)), d.v.Evaluate(double(j) / (kGrid - 1))};
            IwPoint3d p;
            IwVector3d n;
            if (surface.EvaluatePoint(uv, p) != IW_SUCCESS) return false;
            // Where the normal is undefined the point is dropped too, which keeps the arrays in
            // step. A point that cannot be evaluated ends the sampling instead.
            if (surface.EvaluateNormal(uv, n) != IW_SUCCESS) continue;
            s.points.push_back(ToOcc(p));
            s.normals.push_back(ToOccVec(n));
        }
    return s.points.size() >= 3;
}

// The domain of the analytic surface that covers the samples.
IwExtent2d DomainOver(const Handle(Geom_Surface)& analytic, const std::vector<gp_Pnt>& points, bool periodicU) {
    GeomAdaptor_Surface adaptor(analytic);
    double u0 = Precision::Infinite(), u1 = -u0, v0 = u0, v1 = -u0;
    double reference = 0;
    bool first = true;
    for (const gp_Pnt& p : points) {
        double u = 0, v = 0;
        switch (adaptor.GetType()) {
        case GeomAbs_Plane: ElSLib::Parameters(adaptor.Plane(), p, u, v); break;
        case GeomAbs_Cylinder: ElSLib::Parameters(adaptor.Cylinder(), p, u, v); break;
        case GeomAbs_Sphere: ElSLib::Parameters(adaptor.Sphere(), p, u, v); break;
        default: break;
        }
        // Angles kept within half a turn of the first sample, so that a patch across the seam stays whole.
        if (periodicU) {
            // With the first sample at 6.2 and another at 0.1, the gap of 6.1 exceeds half a turn,
            // so 0.1 becomes about 6.383 and the two span 6.2 to 6.383.
            if (first) reference = u;
            while (u - reference > M_PI) u -= 2 * M_PI;
            while (reference - u > M_PI) u += 2 * M_PI;
        }
        first = false;
        u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
    }
    return {{u0, u1}, {v0, v1}};
}

Handle(Geom_Surface) FitPlane(const Handle(Geom_Surface)& surface, double tolerance) {
    GeomLib_IsPlanarSurface planar(surface, tolerance);
    if (!planar.IsPlanar()) return nullptr;
    return new Geom_Plane(planar.Plan());
}

Handle(Geom_Surface) FitSphere(const SurfaceSamples& s, double tolerance) {
    // The centre: where the normal lines of two distant samples come nearest.
    const gp_Pnt& a = s.points.front();
    const gp_Pnt& b = s.points.back();
    const gp_Vec na = s.normals.front(), nb = s.normals.back();
    const gp_Vec w = gp_Vec(b, a);
    // Solves for the parameter t along the first normal line. With a = (1,0,0), b = (0,1,0) and
    // normals equal to those positions, d = 1, e = -1 and ab = 0, so t = -1 and the centre is the
    // origin.
    const double aa = na.Dot(na), ab = na.Dot(nb), bb = nb.Dot(nb), d = na.Dot(w), e = nb.Dot(w);
    const double denominator = aa * bb - ab * ab;
    // Parallel normals make the denominator zero, and then no single nearest point exists.
    if (!(std::fabs(denominator) > 1e-12)) return nullptr;
    const double t = (ab * e - bb * d) / denominator;
    const gp_Pnt centre = a.Translated(na * t);
    const double radius = centre.Distance(a);
    if (!(radius > tolerance)) return nullptr;
    for (const gp_Pnt& p : s.points)
        if (std::fabs(centre.Distance(p) - radius) > tolerance) return nullptr;
    // The axis is global Z whatever the B-spline's own parameters were, so the caller works out
    // the u and v range afresh through DomainOver.
    return new Geom_SphericalSurface(gp_Ax3(centre, gp::DZ()), radius);
}

Handle(Geom_Surface) FitCylinder(const SurfaceSamples& s, double tolerance) {
    // The axis is normal to every normal: the cross product of the two most different ones.
    gp_Vec axis;
    double best = 0;
    for (size_t i = 1; i < s.normals.size(); ++i) {
        const gp_Vec c = s.normals.front().Crossed(s.normals[i]);
        if (c.Magnitude() > best) best = c.Magnitude(), axis = c;
    }
    if (!(best > 1e-6)) return nullptr;
    axis.Normalize();
    // This limit is on the angle and does not follow the length tolerance. A sphere's normals do
    // not share one plane, so a sphere fails here and is left to FitSphere.
    for (const gp_Vec& n : s.normals)
        if (std::fabs(n.Dot(axis)) > 1e-6) return nullptr;
    // The circle through three samples apart on the section, taken into the plane normal to the axis.
    const auto flat = [&](const gp_Pnt& p) { return ToIw(gp_Pnt(p.XYZ() - axis.XYZ() * gp_Vec(p.XYZ()).Dot(axis))); };
    // Takes the sample farthest from the first, then the one whose smaller distance to those two
    // is greatest. On a half turn of radius 1 these lie at 180 and 90 degrees, the latter about
    // 1.414 from both.
    size_t far = 0, middle = 0;
    double spread = 0;
    for (size_t i = 0; i < s.points.size(); ++i) {
        const double d = flat(s.points[i]).DistanceBetween(flat(s.points[0]));
        if (d > spread) spread = d, far = i;
    }
    spread = 0;
    for (size_t i = 0; i < s.points.size(); ++i) {
        const double d = std::min(flat(s.points[i]).DistanceBetween(flat(s.points[0])),
                                  flat(s.points[i]).DistanceBetween(flat(s.points[far])));
        if (d > spread) spread = d, middle = i;
    }
    IwPoint3d centre;
    IwVector3d normal;
    double radius = 0;
    if (!CircleThrough(flat(s.points[0]), flat(s.points[middle]), flat(s.points[far]), centre, normal, radius))
        return nullptr;
    const gp_Ax1 line(ToOcc(centre), gp_Dir(axis));
    for (const gp_Pnt& p : s.points)
        if (std::fabs(gp_Lin(line).Distance(p) - radius) > tolerance) return nullptr;
    return new Geom_CylindricalSurface(gp_Ax3(ToOcc(centre), gp_Dir(axis)), radius);
}

// A straight generatrix turned about the axis: a cylinder or a cone over the same turn and length, or none
// (a generatrix normal to the axis sweeps a plane, which the plane test finds).
Handle(Geom_Surface) RevolvedLine(const Geom_SurfaceOfRevolution& revolution, const IwExtent2d& domain,
                                  double tolerance, IwExtent2d& analyticDomain) {
    const Handle(Geom_Curve) generatrix = revolution.BasisCurve();
    gp_Pnt p0 = generatrix->Value(domain.v.GetMin()), p1 = generatrix->Value(domain.v.GetMax());
    const double length = p0.Distance(p1);
    if (!(length > tolerance)) return nullptr;
    for (int i = 1; i < 8; ++i) {
        const gp_Pnt p = generatrix->Value(domain.v.Evaluate(i / 8.0));
        if (gp_Lin(p0, gp_Dir(gp_Vec(p0, p1))).Distance(p) > tolerance) return nullptr;
    }
    const gp_Ax1 axis = revolution.Axis();
    const auto height = [&](const gp_Pnt& p) { return gp_Vec(axis.Location(), p).Dot(gp_Vec(axis.Direction())); };
    // Puts p0 at the lower end, so that the frame sits there and v can start at 0 and grow along
    // the axis.
    if (height(p1) < height(p0)) std::swap(p0, p1);
    const double h0 = height(p0), h1 = height(p1);
    const double r0 = gp_Lin(axis).Distance(p0), r1 = gp_Lin(axis).Distance(p1);
    if (!(h1 - h0 > tolerance)) return nullptr;
    // u 0 lies where the generatrix starts, as on the surface of revolution.
    const gp_Pnt base = axis.Location().Translated(gp_Vec(axis.Direction()) * h0);
    // The direction from the axis to p0 becomes the frame's X. A cone whose tip is p0 has none
    // there, so p1 supplies it; with both ends on the axis there is no surface.
    gp_Vec radial(base, p0);
    if (radial.Magnitude() <= tolerance) radial = gp_Vec(base, p1);
    if (radial.Magnitude() <= tolerance) return nullptr;
    const gp_Ax3 frame(base, axis.Direction(), gp_Dir(radial));
    if (std::fabs(r1 - r0) <= tolerance) {
        analyticDomain = {domain.u, {0.0, h1 - h0}};
        return new Geom_CylindricalSurface(frame, (r0 + r1) / 2);
    }
    // On a cone v runs along the slant, not the axis. Radii 0 and 3 over a height of 4 give a
    // length of 5 and a half angle of atan2(3, 4), about 0.6435.
    analyticDomain = {domain.u, {0.0, length}};
    return new Geom_ConicalSurface(frame, std::atan2(r1 - r0, h1 - h0), r0);
}
}  // namespace

IwStatus IwSurface::CopyAndAddAnalytics(IwContext& context, IwSurface*& copy, double tolerance) const {
    copy = nullptr;
    if (IsKindOf(IwSurfaceOfRevolution_TYPE)) {
        const IwStatus status = IwGuard([&] {
            const auto revolution = Handle(Geom_SurfaceOfRevolution)::DownCast(Geom().surface);
            IwExtent2d domain;
            Handle(Geom_Surface) analytic;
            if (revolution) analytic = RevolvedLine(*revolution, GetUVDomain(), tolerance, domain);
            if (analytic.IsNull()) return;
            copy = IwOcc::MakeSurface(&context, analytic, domain);
            copy->CopyAttributesFrom(*this);
        });
        // A revolution that matched no analytic form gets past this with copy still null, and the
        // plain copy below takes over.
        if (status != IW_SUCCESS || copy) return status;
    }
    if (!IsKindOf(IwBSplineSurface_TYPE)) {
        copy = Copy(context);
        return copy ? IW_SUCCESS : IW_ERR_GEOMETRY;
    }
    return IwGuard([&] {
        const Handle(Geom_Surface) surface = IwOcc::Surface(*this);
        SurfaceSamples samples;
        // The plane test needs no samples, so it comes first. A cylinder is tried before a sphere,
        // and a surface that fits none of the three is copied as it is.
        Handle(Geom_Surface) analytic = FitPlane(surface, tolerance);
        if (analytic.IsNull() && SampleSurface(*this, samples)) {
            analytic = FitCylinder(samples, tolerance);
            if (analytic.IsNull()) analytic = FitSphere(samples, tolerance);
        }
        if (analytic.IsNull()) {
            copy = Copy(context);
            return;
        }
        // A planar match skipped the sampling above, yet DomainOver needs points to size the new
        // domain.
        if (samples.points.empty()) SampleSurface(*this, samples);
        const bool periodic = analytic->IsUPeriodic();
        copy = IwOcc::MakeSurface(&context, analytic, DomainOver(analytic, samples.points, periodic));
        copy->CopyAttributesFrom(*this);
    });
}

IwStatus IwPlane::GlobalSurfaceIntersect(IwContext& context, const IwSurface& other, double tolerance,
                                         IwTArray<IwCurve*>& curves) const {
    curves.RemoveAll();
    if (!(tolerance > 0)) return IW_ERR_BAD_ARGUMENT;
    const IwStatus status = IwGuard([&] {
        // The whole plane against the other surface over its domain.
        const Handle(Geom_Surface) b = IwOcc::Surface(other);
        GeomAPI_IntSS intersection(Geom().surface, b, tolerance);
        if (!intersection.IsDone()) return;
        // Unbounded curves are cut to the box of the two domains.
        Bnd_Box box, otherBox;
        BndLib_AddSurface::Add(GeomAdaptor_Surface(IwOcc::Surface(*this)), 0.0, box);
        BndLib_AddSurface::Add(GeomAdaptor_Surface(b), 0.0, otherBox);
        for (int i = 1; i <= intersection.NbLines(); ++i) {
            Handle(Geom_Curve) line = intersection.Line(i);
            double first = line->FirstParameter(), last = line->LastParameter();
            if (Precision::IsInfinite(first) || Precision::IsInfinite(last)) {
                const Handle(Geom_Line) straight = Handle(Geom_Line)::DownCast(line);
                if (straight.IsNull()) continue;
                double x0, y0, z0, x1, y1, z1;
                box.Add(otherBox);
                box.Get(x0, y0, z0, x1, y1, z1);
                const gp_Pnt centre((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2);
                // Centres the segment on the projection of the box's centre and reaches half the
                // box's diagonal each way, enough to cross the box. A box of 2 by 2 by 1 has
                // diagonal 3, so the reach is 1.5.
                const double middle = ElCLib::Parameter(straight->Lin(), centre);
                const double reach = std::sqrt(box.SquareExtent()) / 2;
                first = middle - reach, last = middle + reach;
            }
            Handle(Geom_BSplineCurve) spline =
                GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(line, first, last));
            curves.Add(IwOcc::MakeCurve(&context, spline));
        }
    });
    if (status != IW_SUCCESS) {
        // A failure part way through may leave finished curves in the list; they are freed here so
        // that the caller gets either the full set or an empty list.
        for (IwCurve* curve : curves) delete curve;
        curves.RemoveAll();
    }
    return status;
}
