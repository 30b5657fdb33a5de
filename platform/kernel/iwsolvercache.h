// What the point solver keeps of a B-rep between solves: boxes and ready extremum searches of its faces and
// edges. Dropped whenever the B-rep changes.
#pragma once
#include "iwbrep.h"
#include <BRepTopAdaptor_FClass2d.hxx>
#include <Bnd_Box.hxx>
#include <Extrema_ExtPC.hxx>
#include <Extrema_ExtPS.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <gp_Pnt.hxx>

class IwSolverCache {
public:
    struct Vertex {
        IwVertex* vertex;
        gp_Pnt point;
    };
    struct Edge {
        IwObject* object;  // the edge, or the free curve of a wire edge
        IwVertex* start;
        IwVertex* end;
        Bnd_Box box;
        Handle(GeomAdaptor_Curve) curve;
        std::unique_ptr<Extrema_ExtPC> extrema;
        double first, last;
    };
    struct Face {
        IwFace* face;
        Bnd_Box box;
        Handle(GeomAdaptor_Surface) surface;
        std::unique_ptr<Extrema_ExtPS> extrema;
        std::unique_ptr<BRepTopAdaptor_FClass2d> classifier;
    };

    explicit IwSolverCache(const IwBrep& brep, double tolerance);
    double tolerance;
    std::vector<Vertex> vertices;
    std::vector<Edge> edges;
    std::vector<Face> faces;
};
