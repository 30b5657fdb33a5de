/*
 * Wraps Open CASCADE curves and surfaces in kernel objects that pair a geometry handle with a
 * parameter range of their own. Creation ends in IwOcc::MakeCurve or IwOcc::MakeSurface, which
 * strip trims, turn Bezier forms into B-splines and choose the class from the geometry's dynamic
 * type; the static casts and unchecked DownCast calls elsewhere depend on that pairing.
 * IwOcc::Curve and IwOcc::Surface go the other way and put the range back as a trim where it
 * differs from the geometry's own bounds. Transform has to change geometry and range together,
 * because evaluation reads the geometry directly and the range separately.
 */
#include "iwocc.h"
#include "iwoccutil.h"
#include <GCPnts_TangentialDeflection.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomConvert.hxx>
#include <GeomLProp_SLProps.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <cmath>

// Unbounded directions of a surface made without a face get this size on each side of their origin.
constexpr double kFreeSurfaceHalfSize = 1.0;

IwCurve::IwCurve(IwContext* context, std::unique_ptr<IwCurveGeom> geom) : IwObject(context), m_geom(std::move(geom)) {}
// Defaulted here, where IwCurveGeom is a complete type, as unique_ptr needs in order to delete it.
IwCurve::~IwCurve() = default;

IwExtent1d IwCurve::GetNaturalInterval() const { return {m_geom->first, m_geom->last}; }

bool IwCurve::IsClosed() const {
    // The middle point gives the scale. On a full circle of radius 5 it lies 10 from the start, so
    // an end gap of up to 1e-8 counts as closed. A failed evaluation answers false.
    IwPoint3d a, b, middle;
    if (EvaluatePoint(m_geom->first, a) != IW_SUCCESS || EvaluatePoint(m_geom->last, b) != IW_SUCCESS ||
        EvaluatePoint((m_geom->first + m_geom->last) / 2, middle) != IW_SUCCESS)
        return false;
    // Against the curve's own size, so that a small curve is not closed for being small.
    return a.DistanceBetween(b) <= 1e-9 * a.DistanceBetween(middle);
}

IwStatus IwCurve::EvaluatePoint(double t, IwPoint3d& point) const {
    // The parameter is not checked against first and last, so a value outside the interval is
    // evaluated on the underlying curve.
    return IwGuard([&] { point = ToIw(m_geom->curve->Value(t)); });
}

IwStatus IwCurve::EvaluateDerivative(double t, IwPoint3d& point, IwVector3d& derivative) const {
    return IwGuard([&] {
        gp_Pnt p;
        gp_Vec d;
        m_geom->curve->D1(t, p, d);
        point = ToIw(p);
        derivative = ToIw(d);
    });
}

IwCurve* IwCurve::Copy(IwContext& context) const {
    // The geometry is duplicated because Transform changes it in place; with a shared handle,
    // moving the copy would move the original too.
    IwCurve* copy = IwOcc::MakeCurve(&context, Handle(Geom_Curve)::DownCast(m_geom->curve->Copy()), m_geom->first,
                                     m_geom->last);
    if (copy) copy->CopyAttributesFrom(*this);
    return copy;
}

IwStatus IwCurve::Transform(const IwAxis2Placement& placement, const IwVector3d* scale) {
    gp_Trsf trsf;
    const IwStatus status = MakeTrsf(placement, scale, trsf);
    if (status != IW_SUCCESS) return status;
    return IwGuard([&] {
        // Scaling can stretch a curve's parameters: a line's range of 0 to 10 becomes 0 to 20
        // under a factor of 2, while a B-spline keeps its knots. The new range is stored only
        // after the geometry has been transformed, so a throw before that leaves the old one.
        const double first = m_geom->curve->TransformedParameter(m_geom->first, trsf);
        const double last = m_geom->curve->TransformedParameter(m_geom->last, trsf);
        m_geom->curve->Transform(trsf);
        m_geom->first = first, m_geom->last = last;
    });
}

IwStatus IwCurve::Tessellate(const IwExtent1d& interval, double chordTolerance, double angleTolerance,
                             IwTArray<IwPoint3d>& points, IwTArray<double>* parameters) const {
    if (!(chordTolerance > 0) || !(angleTolerance > 0) || !(interval.GetMax() > interval.GetMin()))
        return IW_ERR_BAD_ARGUMENT;
    return IwGuard([&] {
        const GeomAdaptor_Curve adaptor(m_geom->curve, interval.GetMin(), interval.GetMax());
        // The sampler takes the angle before the chord deflection, the reverse of this method's
        // own order. The angle is in radians, and the final 2 is the least number of points.
        const GCPnts_TangentialDeflection sampler(adaptor, angleTolerance, chordTolerance, 2);
        // Clearing waits until the sampler has succeeded, so a failure there leaves the caller's
        // arrays as they were.
        points.RemoveAll();
        if (parameters) parameters->RemoveAll();
        for (int i = 1; i <= sampler.NbPoints(); ++i) {
            points.Add(ToIw(sampler.Value(i)));
            if (parameters) parameters->Add(sampler.Parameter(i));
        }
    });
}

IwStatus IwLine::GetCanonical(IwPoint3d& point, IwVector3d& direction) const {
    IwPoint3d end;
    IwStatus status = EvaluatePoint(Geom().first, point);
    if (status == IW_SUCCESS) status = EvaluatePoint(Geom().last, end);
    // The direction carries the segment's length, so passing both results to CreateCanonical gives
    // the same segment back.
    if (status == IW_SUCCESS) direction = end - point;
    return status;
}

IwStatus IwLine::CreateCanonical(IwContext& context, const IwPoint3d& point, const IwVector3d& direction,
                                 IwLine*& line) {
    line = nullptr;
    const double length = direction.Length();
    if (!(length > 0) || !std::isfinite(length)) return IW_ERR_DEGENERATE;
    return IwGuard([&] {
        // gp_Dir normalises the vector, which makes the line's parameter a true distance. A
        // direction of (3,0,4) has length 5, so the range is 0 to 5 and the end lies at point +
        // (3,0,4).
        Handle(Geom_Line) geom = new Geom_Line(ToOcc(point), gp_Dir(ToOccVec(direction)));
        line = static_cast<IwLine*>(IwOcc::MakeCurve(&context, geom, 0.0, length));
    });
}

IwStatus IwCircle::GetCanonical(IwAxis2Placement& placement, double& radius) const {
    // Reports the whole circle: an arc's limits appear only in GetNaturalInterval, as angles from
    // the placement's x axis.
    const Handle(Geom_Circle) circle = Handle(Geom_Circle)::DownCast(Geom().curve);
    placement = ToIw(circle->Position());
    radius = circle->Radius();
    return IW_SUCCESS;
}

IwStatus IwCircle::CreateCanonical(IwContext& context, const IwAxis2Placement& placement, double radius,
                                   IwCircle*& circle) {
    circle = nullptr;
    if (!(radius > 0) || !std::isfinite(radius)) return IW_ERR_BAD_ARGUMENT;
    return IwGuard([&] {
        Handle(Geom_Circle) geom = new Geom_Circle(ToOccAx2(placement), radius);
        circle = static_cast<IwCircle*>(IwOcc::MakeCurve(&context, geom, 0.0, 2 * M_PI));
    });
}

long IwBSplineCurve::GetDegree() const { return Handle(Geom_BSplineCurve)::DownCast(Geom().curve)->Degree(); }

void IwBSplineCurve::GetControlPoints(IwTArray<IwPoint3d>& points) const {
    const Handle(Geom_BSplineCurve) curve = Handle(Geom_BSplineCurve)::DownCast(Geom().curve);
    points.RemoveAll();
    // Poles are numbered from 1. A rational curve's weights are not passed on.
    for (int i = 1; i <= curve->NbPoles(); ++i) points.Add(ToIw(curve->Pole(i)));
}

IwStatus IwBSplineCurve::CreateLineSegment(IwContext& context, const IwPoint3d& start, const IwPoint3d& end,
                                           IwBSplineCurve*& curve) {
    curve = nullptr;
    if (!(start.DistanceBetween(end) > 0)) return IW_ERR_DEGENERATE;
    return IwGuard([&] {
        TColgp_Array1OfPnt poles(1, 2);
        poles(1) = ToOcc(start), poles(2) = ToOcc(end);
        TColStd_Array1OfReal knots(1, 2);
        knots(1) = 0, knots(2) = 1;
        TColStd_Array1OfInteger mults(1, 2);
        // Degree 1 with 2 poles needs 2 + 1 + 1 = 4 knots counted with multiplicity, hence 2 at
        // each end. The parameter runs from 0 at start to 1 at end.
        mults(1) = mults(2) = 2;
        curve = static_cast<IwBSplineCurve*>(
            IwOcc::MakeCurve(&context, new Geom_BSplineCurve(poles, knots, mults, 1)));
    });
}

IwStatus IwBSplineCurve::CreateCircleSegment(IwContext& context, const IwAxis2Placement& placement, double radius,
                                             double startAngle, double endAngle, IwBSplineCurve*& curve) {
    curve = nullptr;
    if (!(radius > 0) || !(endAngle > startAngle)) return IW_ERR_BAD_ARGUMENT;
    return IwGuard([&] {
        Handle(Geom_Circle) circle = new Geom_Circle(ToOccAx2(placement), radius);
        // The angles arrive in degrees, while the circle's parameter is in radians: 90 becomes pi
        // / 2.
        Handle(Geom_TrimmedCurve) arc = new Geom_TrimmedCurve(circle, startAngle * M_PI / 180, endAngle * M_PI / 180);
        curve = static_cast<IwBSplineCurve*>(IwOcc::MakeCurve(&context, GeomConvert::CurveToBSplineCurve(arc)));
    });
}

IwSurface::IwSurface(IwContext* context, std::unique_ptr<IwSurfaceGeom> geom, const IwExtent2d& domain)
    : IwObject(context), m_geom(std::move(geom)), m_domain(domain) {}
IwSurface::~IwSurface() = default;

IwStatus IwSurface::EvaluatePoint(const IwPoint2d& uv, IwPoint3d& point) const {
    return IwGuard([&] { point = ToIw(m_geom->surface->Value(uv.u, uv.v)); });
}

IwStatus IwSurface::EvaluateNormal(const IwPoint2d& uv, IwVector3d& normal) const {
    // Stays degenerate unless a normal is found, as at a cone's tip where none is defined. A
    // failure reported by IwGuard takes precedence over this value, and SampleSurface skips a
    // point on either.
    IwStatus status = IW_ERR_DEGENERATE;
    const IwStatus guarded = IwGuard([&] {
        GeomLProp_SLProps props(m_geom->surface, uv.u, uv.v, 1, Precision::Confusion());
        if (props.IsNormalDefined()) {
            normal = ToIw(gp_Vec(props.Normal()));
            status = IW_SUCCESS;
        }
    });
    return guarded == IW_SUCCESS ? status : guarded;
}

IwSurface* IwSurface::Copy(IwContext& context) const {
    IwSurface* copy =
        IwOcc::MakeSurface(&context, Handle(Geom_Surface)::DownCast(m_geom->surface->Copy()), m_domain);
    if (copy) copy->CopyAttributesFrom(*this);
    return copy;
}

IwStatus IwSurface::Transform(const IwAxis2Placement& placement, const IwVector3d* scale) {
    gp_Trsf trsf;
    const IwStatus status = MakeTrsf(placement, scale, trsf);
    if (status != IW_SUCCESS) return status;
    return IwGuard([&] {
        double u0 = m_domain.u.GetMin(), v0 = m_domain.v.GetMin(), u1 = m_domain.u.GetMax(), v1 = m_domain.v.GetMax();
        // Converts two opposite corners of the domain, since scaling stretches parameters that
        // measure length: a plane's -1 to 1 becomes -2 to 2 under a factor of 2, while a
        // cylinder's angle u stays. The domain is replaced last, with each pair put in ascending
        // order.
        m_geom->surface->TransformParameters(u0, v0, trsf);
        m_geom->surface->TransformParameters(u1, v1, trsf);
        m_geom->surface->Transform(trsf);
        m_domain = {{std::min(u0, u1), std::max(u0, u1)}, {std::min(v0, v1), std::max(v0, v1)}};
    });
}

IwAxis2Placement IwElementarySurface::GetPlacement() const {
    const Handle(Geom_Surface)& surface = Geom().surface;
    // A surface of revolution is not a Geom_ElementarySurface, so it must be dealt with before the
    // cast below. It has only an axis, so x and y are any unit pair normal to it and do not mark
    // where u is 0.
    if (const auto revolution = Handle(Geom_SurfaceOfRevolution)::DownCast(surface)) {
        const gp_Ax1 axis = revolution->Axis();
        IwVector3d z, x, y;
        ToIw(gp_Vec(axis.Direction())).MakeUnitOrthoVectors(z, x, y);
        return IwAxis2Placement(ToIw(axis.Location()), x, y);
    }
    const gp_Ax3 position = Handle(Geom_ElementarySurface)::DownCast(surface)->Position();
    IwAxis2Placement placement(ToIw(position.Location()), ToIw(gp_Vec(position.XDirection())),
                               ToIw(gp_Vec(position.YDirection())));
    if (const auto cone = Handle(Geom_ConicalSurface)::DownCast(surface)) {
        // The placement is moved to the low end of the domain, where GetBotRadius is measured. A
        // cone's v follows the slant, so with v at 5 and a cosine of 0.8 the origin moves 4 along
        // the axis.
        const double v = GetUVDomain().v.GetMin() * std::cos(cone->SemiAngle());
        return IwAxis2Placement(placement.GetOrigin() + ToIw(gp_Vec(position.Direction())) * v,
                                placement.GetXAxis(), placement.GetYAxis());
    }
    if (Handle(Geom_CylindricalSurface)::DownCast(surface)) {
        // On a cylinder v is already the height, so no cosine is needed.
        const double v = GetUVDomain().v.GetMin();
        return IwAxis2Placement(placement.GetOrigin() + ToIw(gp_Vec(position.Direction())) * v,
                                placement.GetXAxis(), placement.GetYAxis());
    }
    return placement;
}

bool IwCone::IsCylinder() const { return !Handle(Geom_CylindricalSurface)::DownCast(Geom().surface).IsNull(); }

double IwCone::GetHalfAngle() const {
    const auto cone = Handle(Geom_ConicalSurface)::DownCast(Geom().surface);
    return cone ? cone->SemiAngle() : 0.0;
}

double IwCone::GetBotRadius() const {
    if (const auto cylinder = Handle(Geom_CylindricalSurface)::DownCast(Geom().surface)) return cylinder->Radius();
    const auto cone = Handle(Geom_ConicalSurface)::DownCast(Geom().surface);
    // The reference radius belongs to v = 0 and changes by the sine of the half angle per unit of
    // slant: 3 at v = 0 becomes 6 at v = 5 with a sine of 0.6.
    return cone->RefRadius() + GetUVDomain().v.GetMin() * std::sin(cone->SemiAngle());
}

// Turns slant length into axial height; for a cylinder the half angle is 0 and the factor is 1.
double IwCone::GetHeight() const { return GetUVDomain().v.GetLength() * std::cos(GetHalfAngle()); }

IwStatus IwCone::CreateCanonical(IwContext& context, const IwAxis2Placement& placement, double radius,
                                 double halfAngle, double height, IwCone*& cone) {
    cone = nullptr;
    // A half angle short of a right angle keeps the cosine used below above zero. Radius 0 is
    // allowed for a cone that starts at its tip, but not for a cylinder.
    if (!(radius >= 0) || !(height > 0) || !(std::fabs(halfAngle) < M_PI / 2)) return IW_ERR_BAD_ARGUMENT;
    if (halfAngle == 0 && !(radius > 0)) return IW_ERR_BAD_ARGUMENT;
    return IwGuard([&] {
        const gp_Ax3 position(ToOccAx2(placement));
        Handle(Geom_Surface) surface;
        if (halfAngle == 0)
            surface = new Geom_CylindricalSurface(position, radius);
        else
            surface = new Geom_ConicalSurface(position, halfAngle, radius);
        // The inverse of GetHeight: a height of 4 with a cosine of 0.8 needs a v range of 5.
        const double v = height / std::cos(halfAngle);
        cone = static_cast<IwCone*>(IwOcc::MakeSurface(&context, surface, {{0, 2 * M_PI}, {0, v}}));
    });
}

IwStatus IwCylinder::CreateCanonical(IwContext& context, const IwAxis2Placement& placement, double radius,
                                     double height, IwCylinder*& cylinder) {
    IwCone* cone = nullptr;
    const IwStatus status = IwCone::CreateCanonical(context, placement, radius, 0.0, height, cone);
    // A zero half angle makes MakeSurface build an IwCylinder, so the cast down from IwCone holds.
    // On failure cone is null and so is the result.
    cylinder = static_cast<IwCylinder*>(cone);
    return status;
}

double IwSphere::GetRadius() const { return Handle(Geom_SphericalSurface)::DownCast(Geom().surface)->Radius(); }

IwStatus IwPlane::CreateCanonical(IwContext& context, const IwAxis2Placement& placement, IwPlane*& plane) {
    plane = nullptr;
    return IwGuard([&] {
        Handle(Geom_Plane) surface = new Geom_Plane(gp_Ax3(ToOccAx2(placement)));
        // No domain is given and a plane has no bounds, so MakeSurface cuts it to -1 to 1 in both
        // directions.
        plane = static_cast<IwPlane*>(IwOcc::MakeSurface(&context, surface));
    });
}

IwVector3d IwSurfaceOfExtrusion::GetDirection() const {
    // A unit vector; how far the surface extends along it is held in the domain's v range.
    return ToIw(gp_Vec(Handle(Geom_SurfaceOfLinearExtrusion)::DownCast(Geom().surface)->Direction()));
}

IwCurve* IwSurfaceOfExtrusion::CopyProfile(IwContext& context) const {
    const auto extrusion = Handle(Geom_SurfaceOfLinearExtrusion)::DownCast(Geom().surface);
    // The surface's u is the profile's own parameter, so the u range carries over as the curve's
    // interval.
    return IwOcc::MakeCurve(&context, Handle(Geom_Curve)::DownCast(extrusion->BasisCurve()->Copy()),
                            GetUVDomain().u.GetMin(), GetUVDomain().u.GetMax());
}

IwStatus IwBSplineSurface::CreateBilinearSurface(IwContext& context, const IwPoint3d& p00, const IwPoint3d& p10,
                                                 const IwPoint3d& p01, const IwPoint3d& p11,
                                                 IwBSplineSurface*& surface) {
    surface = nullptr;
    return IwGuard([&] {
        // Filled through its row and column loops: g++ 12 misreads the array's bounds on fixed indices.
        TColgp_Array2OfPnt poles(1, 2, 1, 2);
        // Rows follow u and columns follow v, so p10 is the corner at the end of u and p01 the one
        // at the end of v.
        const IwPoint3d* corners[2][2] = {{&p00, &p01}, {&p10, &p11}};
        for (int i = poles.LowerRow(); i <= poles.UpperRow(); ++i)
            for (int j = poles.LowerCol(); j <= poles.UpperCol(); ++j) poles.SetValue(i, j, ToOcc(*corners[i - 1][j - 1]));
        Handle(Geom_BezierSurface) patch = new Geom_BezierSurface(poles);
        // The cast relies on MakeSurface turning the Bezier patch into a B-spline, which gives an
        // IwBSplineSurface.
        surface = static_cast<IwBSplineSurface*>(IwOcc::MakeSurface(&context, patch));
    });
}

IwStatus IwBSplineSurface::CreateConePatch(IwContext& context, const IwAxis2Placement& placement,
                                           double bottomRadius, double topRadius, double height, double startAngle,
                                           double endAngle, IwBSplineSurface*& surface) {
    surface = nullptr;
    if (!(height > 0) || !(bottomRadius >= 0) || !(topRadius >= 0) || !(endAngle > startAngle) ||
        !(bottomRadius > 0 || topRadius > 0))
        return IW_ERR_BAD_ARGUMENT;
    return IwGuard([&] {
        const gp_Ax3 position(ToOccAx2(placement));
        Handle(Geom_Surface) basis;
        double v1 = height;
        if (bottomRadius == topRadius) {
            basis = new Geom_CylindricalSurface(position, bottomRadius);
        } else {
            // The angle is negative when the cone narrows upwards. Radii 3 and 0 over a height of
            // 4 give about -0.6435, whose cosine 0.8 makes the slant v1 = 5. Equal radii would
            // give angle 0, hence the cylinder branch.
            const double angle = std::atan2(topRadius - bottomRadius, height);
            basis = new Geom_ConicalSurface(position, angle, bottomRadius);
            v1 = height / std::cos(angle);
        }
        Handle(Geom_RectangularTrimmedSurface) patch =
            new Geom_RectangularTrimmedSurface(basis, startAngle * M_PI / 180, endAngle * M_PI / 180, 0.0, v1);
        surface = static_cast<IwBSplineSurface*>(IwOcc::MakeSurface(&context, GeomConvert::SurfaceToBSplineSurface(patch)));
    });
}

namespace {
template <class T>
T* Made(IwContext* context, std::unique_ptr<IwCurveGeom> geom) {
    return new T(context, std::move(geom));
}
}  // namespace

IwCurve* IwOcc::MakeCurve(IwContext* context, const Handle(Geom_Curve)& curve) {
    if (curve.IsNull()) return nullptr;
    // The range is read before any trim is stripped, so a trimmed curve keeps its limits.
    return MakeCurve(context, curve, curve->FirstParameter(), curve->LastParameter());
}

IwCurve* IwOcc::MakeCurve(IwContext* context, const Handle(Geom_Curve)& curve, double first, double last) {
    if (curve.IsNull()) return nullptr;
    // Trims are peeled off, however deeply nested, so that the tests below see the real geometry;
    // first and last keep the trim's effect.
    Handle(Geom_Curve) basis = curve;
    while (const auto trimmed = Handle(Geom_TrimmedCurve)::DownCast(basis)) basis = trimmed->BasisCurve();
    if (const auto bezier = Handle(Geom_BezierCurve)::DownCast(basis)) {
        basis = GeomConvert::CurveToBSplineCurve(bezier);
    }
    auto geom = std::make_unique<IwCurveGeom>();
    geom->curve = basis;
    geom->first = first, geom->last = last;
    // The caller owns the object returned. Geometry with no class of its own, such as an ellipse,
    // becomes a plain IwCurve.
    if (Handle(Geom_Line)::DownCast(basis)) return new IwLine(context, std::move(geom));
    if (Handle(Geom_Circle)::DownCast(basis)) return new IwCircle(context, std::move(geom));
    if (Handle(Geom_BSplineCurve)::DownCast(basis)) return new IwBSplineCurve(context, std::move(geom));
    return new IwCurve(context, std::move(geom));
}

IwSurface* IwOcc::MakeSurface(IwContext* context, const Handle(Geom_Surface)& surface) {
    if (surface.IsNull()) return nullptr;
    double u0, u1, v0, v1;
    surface->Bounds(u0, u1, v0, v1);
    // Each end is tested by itself, so finite bounds survive: an unbounded cylinder keeps u at 0
    // to 2 pi and gets v from -1 to 1.
    const auto clip = [](double& a, double& b) {
        if (Precision::IsInfinite(a)) a = -kFreeSurfaceHalfSize;
        if (Precision::IsInfinite(b)) b = kFreeSurfaceHalfSize;
    };
    clip(u0, u1);
    clip(v0, v1);
    return MakeSurface(context, surface, {{u0, u1}, {v0, v1}});
}

IwSurface* IwOcc::MakeSurface(IwContext* context, const Handle(Geom_Surface)& surface, const IwExtent2d& domain) {
    if (surface.IsNull()) return nullptr;
    Handle(Geom_Surface) basis = surface;
    while (const auto trimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(basis))
        basis = trimmed->BasisSurface();
    if (const auto bezier = Handle(Geom_BezierSurface)::DownCast(basis))
        basis = GeomConvert::SurfaceToBSplineSurface(bezier);
    auto geom = std::make_unique<IwSurfaceGeom>();
    geom->surface = basis;
    if (Handle(Geom_Plane)::DownCast(basis)) return new IwPlane(context, std::move(geom), domain);
    if (Handle(Geom_CylindricalSurface)::DownCast(basis)) return new IwCylinder(context, std::move(geom), domain);
    if (Handle(Geom_ConicalSurface)::DownCast(basis)) return new IwCone(context, std::move(geom), domain);
    if (Handle(Geom_SphericalSurface)::DownCast(basis)) return new IwSphere(context, std::move(geom), domain);
    if (Handle(Geom_SurfaceOfRevolution)::DownCast(basis))
        return new IwSurfaceOfRevolution(context, std::move(geom), domain);
    if (Handle(Geom_SurfaceOfLinearExtrusion)::DownCast(basis))
        return new IwSurfaceOfExtrusion(context, std::move(geom), domain);
    if (Handle(Geom_BSplineSurface)::DownCast(basis)) return new IwBSplineSurface(context, std::move(geom), domain);
    return new IwSurface(context, std::move(geom), domain);
}

Handle(Geom_Curve) IwOcc::Curve(const IwCurve& curve) {
    const IwCurveGeom& g = curve.Geom();
    // With the full range this hands out the object's own handle, so a later Transform shows
    // through it. Otherwise a trimmed curve is built, which holds its own copy of the basis.
    if (g.first == g.curve->FirstParameter() && g.last == g.curve->LastParameter()) return g.curve;
    return new Geom_TrimmedCurve(g.curve, g.first, g.last);
}

Handle(Geom_Surface) IwOcc::Surface(const IwSurface& surface) {
    const IwExtent2d& d = surface.GetUVDomain();
    const Handle(Geom_Surface)& s = surface.Geom().surface;
    double u0, u1, v0, v1;
    s->Bounds(u0, u1, v0, v1);
    // The comparison is exact. A plane with a finite domain never matches its infinite bounds and
    // so comes back trimmed.
    if (d.u.GetMin() == u0 && d.u.GetMax() == u1 && d.v.GetMin() == v0 && d.v.GetMax() == v1) return s;
    return new Geom_RectangularTrimmedSurface(s, d.u.GetMin(), d.u.GetMax(), d.v.GetMin(), d.v.GetMax());
}

IwStatus MakeTrsf(const IwAxis2Placement& placement, const IwVector3d* scale, gp_Trsf& trsf) {
    double factor = 1.0;
    if (scale) {
        factor = scale->x();
        // gp_Trsf can hold only a uniform scale, so the three factors must agree within a relative
        // 1e-12: (2,2,2) passes, while (2,2,3) has a spread of 1 and is refused.
        const double spread = std::max(std::fabs(scale->y() - factor), std::fabs(scale->z() - factor));
        if (!(factor > 0) || !std::isfinite(factor) || spread > 1e-12 * factor) return IW_ERR_BAD_ARGUMENT;
    }
    return IwGuard([&] {
        gp_Trsf frame;
        frame.SetTransformation(gp_Ax3(ToOccAx2(placement)));
        // SetTransformation maps world coordinates into the placement's frame; the inverse takes
        // local coordinates out to the world. With the origin at (10,0,0) and unrotated axes,
        // (1,0,0) goes to (11,0,0).
        trsf = frame.Inverted();
        if (factor != 1.0) {
            gp_Trsf scaling;
            scaling.SetScale(gp_Pnt(0, 0, 0), factor);
            // Multiplying on the right applies the scale first, about the local origin. With a
            // factor of 2 and that same placement, (1,0,0) becomes (2,0,0) and then (12,0,0); the
            // other order would scale the offset too and give (22,0,0).
            trsf.Multiply(scaling);
        }
    });
}
