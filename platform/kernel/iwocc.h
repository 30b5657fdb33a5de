// The bridge between the kernel's objects and the Open CASCADE shapes and geometries they wrap, for the
// translators and the kernel's own code.
#pragma once
#include "iwbrep.h"
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS_Shape.hxx>

struct IwCurveGeom {
    Handle(Geom_Curve) curve;  // the basis curve, not trimmed
    double first = 0, last = 0;
};

struct IwSurfaceGeom {
    Handle(Geom_Surface) surface;  // the basis surface, not trimmed
};

struct IwTopoData {
    TopoDS_Shape shape;
};

struct IwOcc {
    // A curve of the kind that fits the geometry (trimmed curves are unwrapped into their interval); null for
    // a null handle.
    static IwCurve* MakeCurve(IwContext* context, const Handle(Geom_Curve)& curve);
    static IwCurve* MakeCurve(IwContext* context, const Handle(Geom_Curve)& curve, double first, double last);
    // A surface of the kind that fits; unbounded surfaces are used over the given domain.
    static IwSurface* MakeSurface(IwContext* context, const Handle(Geom_Surface)& surface,
                                  const IwExtent2d& domain);
    static IwSurface* MakeSurface(IwContext* context, const Handle(Geom_Surface)& surface);
    // A B-rep holding the shape's faces and its free edges, in the shape's own order.
    static IwBrep* MakeBrep(IwContext& context, const TopoDS_Shape& shape, double tolerance = 1e-6);

    // The trimmed curve over its interval, and the surface trimmed to its domain.
    static Handle(Geom_Curve) Curve(const IwCurve& curve);
    static Handle(Geom_Surface) Surface(const IwSurface& surface);
    // The whole model: its solids, shells and faces, and its free edges.
    static const TopoDS_Shape& Shape(const IwBrep& brep);
};
