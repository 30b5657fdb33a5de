// The B-rep's inside, for the kernel's own code.
#pragma once
#include "iwocc.h"
#include <TopTools_IndexedMapOfShape.hxx>
#include <functional>

class IwSolverCache;

struct IwBrepData {
    IwBrepData();
    ~IwBrepData();
    double tolerance = 1e-6;
    TopoDS_Shape faceShape;  // solids, shells and faces
    TopoDS_Shape body;       // faceShape and the free edges
    std::vector<std::unique_ptr<IwFace>> faces;
    std::vector<std::unique_ptr<IwEdge>> wires;
    // Built on demand from the faces, in face order.
    mutable bool topologyBuilt = false;
    mutable std::vector<std::unique_ptr<IwEdge>> edges;
    mutable std::vector<std::unique_ptr<IwVertex>> vertices;
    mutable TopTools_IndexedMapOfShape edgeMap, vertexMap;
    mutable std::unique_ptr<IwSolverCache> solver;
};

// Where an operation took a sub-shape of the model; a null shape when it is gone.
using IwShapeHistory = std::function<TopoDS_Shape(const TopoDS_Shape&)>;
