// The geometry kernel's curves and surfaces, each a handle on an Open CASCADE geometry (iwocc.h reaches it).
#pragma once
#include "iwbase.h"

struct IwCurveGeom;
struct IwSurfaceGeom;

class IwCurve : public IwObject {
public:
    ~IwCurve() override;
    bool IsKindOf(long typeId) const override { return typeId == IwCurve_TYPE || IwObject::IsKindOf(typeId); }

    IwExtent1d GetNaturalInterval() const;
    bool IsClosed() const;
    IwStatus EvaluatePoint(double t, IwPoint3d& point) const;
    IwStatus EvaluateDerivative(double t, IwPoint3d& point, IwVector3d& derivative) const;
    // A copy of the same kind in the context, with the attributes.
    IwCurve* Copy(IwContext& context) const;
    // Into the placement's frame (local coordinates to model coordinates), scaled about the model origin first
    // when a scale is given; the scale must be the same on each axis.
    IwStatus Transform(const IwAxis2Placement& placement, const IwVector3d* scale = nullptr);
    // Points along the interval, each chord within chordTolerance of the curve and each turn within
    // angleTolerance (radians); the ends are included.
    IwStatus Tessellate(const IwExtent1d& interval, double chordTolerance, double angleTolerance,
                        IwTArray<IwPoint3d>& points, IwTArray<double>* parameters = nullptr) const;
    // No longer than the tolerance over the interval.
    bool IsDegenerate(const IwExtent1d& interval, double tolerance) const;
    // Emits the curve through the graphics output layer (platform/kernel/gfx, which defines it): mode 1 or 3 a
    // polyline, 2 a NURBS curve into the renderer when one is given (a trim curve) or a renderer of its own.
    IwStatus OutputGraphics(const IwExtent1d& interval, long mode, class IwGfxNurbsRenderer* renderer,
                            double chordTolerance, double angleTolerance) const;

    const IwCurveGeom& Geom() const { return *m_geom; }

protected:
    IwCurve(IwContext* context, std::unique_ptr<IwCurveGeom> geom);

private:
    friend struct IwOcc;
    std::unique_ptr<IwCurveGeom> m_geom;
};

class IwLine : public IwCurve {
public:
    bool IsKindOf(long typeId) const override { return typeId == IwLine_TYPE || IwCurve::IsKindOf(typeId); }
    // The line is point + t·direction over t in [0, 1]: the direction runs from the start to the end.
    IwStatus GetCanonical(IwPoint3d& point, IwVector3d& direction) const;
    static IwStatus CreateCanonical(IwContext& context, const IwPoint3d& point, const IwVector3d& direction,
                                    IwLine*& line);

private:
    friend struct IwOcc;
    using IwCurve::IwCurve;
};

class IwCircle : public IwCurve {
public:
    bool IsKindOf(long typeId) const override { return typeId == IwCircle_TYPE || IwCurve::IsKindOf(typeId); }
    // Origin the centre, Z the axis, X towards the point at parameter 0.
    IwStatus GetCanonical(IwAxis2Placement& placement, double& radius) const;
    static IwStatus CreateCanonical(IwContext& context, const IwAxis2Placement& placement, double radius,
                                    IwCircle*& circle);

private:
    friend struct IwOcc;
    using IwCurve::IwCurve;
};

class IwBSplineCurve : public IwCurve {
public:
    bool IsKindOf(long typeId) const override {
        return typeId == IwBSplineCurve_TYPE || IwCurve::IsKindOf(typeId);
    }
    // A line when every one of the samples (spread evenly over the interval, ends included) lies within the
    // tolerance of the chord from the start to the end; point is the start and direction runs to the end.
    bool IsLine(long samples, double tolerance, IwPoint3d& point, IwVector3d& direction) const;
    // An arc when every sample lies within the tolerance of the circle through the start, middle and end
    // samples; the placement has the centre as origin, X towards the start and Z the turning axis.
    bool IsArc(long samples, double tolerance, IwAxis2Placement& placement, double& radius) const;

    long GetDegree() const;
    void GetControlPoints(IwTArray<IwPoint3d>& points) const;
    // The raw NURBS data: the flat knot sequence, the poles and, for a rational curve, their weights (empty
    // otherwise); the order is the degree + 1.
    void GetNurbsData(IwTArray<double>& knots, IwTArray<IwPoint3d>& poles, IwTArray<double>& weights,
                      long& order) const;

    // Interpolates the points in order, each with its tension (0 the classic Catmull-Rom tangents, 1 none);
    // option 0 gives an open curve, any other value a closed one. Needs at least two distinct points.
    static IwStatus CreateCardinalSpline(IwContext& context, const IwTArray<IwPoint3d>& points,
                                         const IwTArray<double>& tensions, long option, IwBSplineCurve*& curve);
    static IwStatus CreateLineSegment(IwContext& context, const IwPoint3d& start, const IwPoint3d& end,
                                      IwBSplineCurve*& curve);
    // Angles in degrees, from the placement's X axis about its Z axis.
    static IwStatus CreateCircleSegment(IwContext& context, const IwAxis2Placement& placement, double radius,
                                        double startAngle, double endAngle, IwBSplineCurve*& curve);

private:
    friend struct IwOcc;
    using IwCurve::IwCurve;
};

class IwSurface : public IwObject {
public:
    ~IwSurface() override;
    bool IsKindOf(long typeId) const override { return typeId == IwSurface_TYPE || IwObject::IsKindOf(typeId); }

    // The domain the surface is used over: its natural bounds, clipped for unbounded surfaces to the face
    // that carries it (or to a size of its own for one made free).
    const IwExtent2d& GetUVDomain() const { return m_domain; }
    void AdjustSTEPUVDomain(const IwExtent2d& domain) { m_domain = domain; }
    IwStatus EvaluatePoint(const IwPoint2d& uv, IwPoint3d& point) const;
    IwStatus EvaluateNormal(const IwPoint2d& uv, IwVector3d& normal) const;
    IwSurface* Copy(IwContext& context) const;
    // A copy in the analytic form the surface has within the tolerance (plane, cylinder, cone, sphere), or a
    // plain copy when it has none.
    IwStatus CopyAndAddAnalytics(IwContext& context, IwSurface*& copy, double tolerance = 1e-6) const;
    IwStatus Transform(const IwAxis2Placement& placement, const IwVector3d* scale = nullptr);
    // The parameter range of the surface itself, its knot range for a B-spline; unbounded directions keep the
    // domain's range.
    IwExtent2d GetKnotRange() const;
    // The iso-parametric curve at u = value (type 0) or v = value (type 1) over the knot range of the other
    // parameter, made in the context.
    IwStatus CreateIsoCurve(IwContext& context, long type, double value, double tolerance, IwCurve*& curve) const;

    const IwSurfaceGeom& Geom() const { return *m_geom; }

protected:
    IwSurface(IwContext* context, std::unique_ptr<IwSurfaceGeom> geom, const IwExtent2d& domain);

private:
    friend struct IwOcc;
    std::unique_ptr<IwSurfaceGeom> m_geom;
    IwExtent2d m_domain;
};

// The surfaces with a placement: origin and axes in model coordinates.
class IwElementarySurface : public IwSurface {
public:
    IwAxis2Placement GetPlacement() const;

protected:
    using IwSurface::IwSurface;
};

class IwPlane : public IwElementarySurface {
public:
    bool IsKindOf(long typeId) const override { return typeId == IwPlane_TYPE || IwSurface::IsKindOf(typeId); }
    static IwStatus CreateCanonical(IwContext& context, const IwAxis2Placement& placement, IwPlane*& plane);
    // The curves, as B-splines made in the context, where the whole plane meets the other surface over its
    // domain.
    IwStatus GlobalSurfaceIntersect(IwContext& context, const IwSurface& other, double tolerance,
                                    IwTArray<IwCurve*>& curves) const;

private:
    friend struct IwOcc;
    using IwElementarySurface::IwElementarySurface;
};

// A cone, or a cylinder as a cone of half-angle 0. Its placement has its origin on the axis at the bottom of
// the domain.
class IwCone : public IwElementarySurface {
public:
    bool IsKindOf(long typeId) const override { return typeId == IwCone_TYPE || IwSurface::IsKindOf(typeId); }
    bool IsCylinder() const;
    double GetBotRadius() const;
    double GetHeight() const;
    double GetHalfAngle() const;
    // Half-angle in radians; 0 makes a cylinder. The height sets the domain along the axis.
    static IwStatus CreateCanonical(IwContext& context, const IwAxis2Placement& placement, double radius,
                                    double halfAngle, double height, IwCone*& cone);

private:
    friend struct IwOcc;
    using IwElementarySurface::IwElementarySurface;
};

class IwCylinder : public IwCone {
public:
    static IwStatus CreateCanonical(IwContext& context, const IwAxis2Placement& placement, double radius,
                                    double height, IwCylinder*& cylinder);

private:
    friend struct IwOcc;
    using IwCone::IwCone;
};

class IwSphere : public IwElementarySurface {
public:
    bool IsKindOf(long typeId) const override { return typeId == IwSphere_TYPE || IwSurface::IsKindOf(typeId); }
    double GetRadius() const;

private:
    friend struct IwOcc;
    using IwElementarySurface::IwElementarySurface;
};

// Placement origin on the axis, Z the axis.
class IwSurfaceOfRevolution : public IwElementarySurface {
public:
    bool IsKindOf(long typeId) const override {
        return typeId == IwSurfaceOfRevolution_TYPE || IwSurface::IsKindOf(typeId);
    }

private:
    friend struct IwOcc;
    using IwElementarySurface::IwElementarySurface;
};

class IwSurfaceOfExtrusion : public IwSurface {
public:
    bool IsKindOf(long typeId) const override {
        return typeId == IwSurfaceOfExtrusion_TYPE || IwSurface::IsKindOf(typeId);
    }
    IwVector3d GetDirection() const;
    // The swept curve, made in the context.
    IwCurve* CopyProfile(IwContext& context) const;

private:
    friend struct IwOcc;
    using IwSurface::IwSurface;
};

class IwBSplineSurface : public IwSurface {
public:
    bool IsKindOf(long typeId) const override {
        return typeId == IwBSplineSurface_TYPE || IwSurface::IsKindOf(typeId);
    }
    // The patch with corners p00 (u 0, v 0), p10, p01, p11.
    static IwStatus CreateBilinearSurface(IwContext& context, const IwPoint3d& p00, const IwPoint3d& p10,
                                          const IwPoint3d& p01, const IwPoint3d& p11, IwBSplineSurface*& surface);
    // A cone patch on the placement's axis from the bottom radius to the top radius over the height, between
    // the angles (degrees) about Z from X.
    static IwStatus CreateConePatch(IwContext& context, const IwAxis2Placement& placement, double bottomRadius,
                                    double topRadius, double height, double startAngle, double endAngle,
                                    IwBSplineSurface*& surface);

private:
    friend struct IwOcc;
    using IwSurface::IwSurface;
};
