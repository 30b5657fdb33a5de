// The kernel's point solver: the points of B-reps nearest a given point, each named by the vertex, edge,
// free curve or face it lies on.
#pragma once
#include "iwbrep.h"

// One nearest point. The objects name what it lies on; the parameters follow them in order: one for an
// edge or a curve, two (u, v) for a face, none for a vertex.
struct IwSolution {
    IwTArray<IwObject*> objects;
    IwTArray<double> parameters;
    IwPoint3d point;
    double distance = 0;
};
using IwSolutionArray = IwTArray<IwSolution>;

enum : long {
    IW_SO_MINIMIZE = 3,  // the nearest points
};

enum : long {
    IW_SR_ALL = 0,     // every point at the least distance (within the tolerance)
    IW_SR_SINGLE = 1,  // one of them
};

class IwTopologySolver {
public:
    // Solutions nearer than the bound, in model coordinates; the start guess is not used. Minimising is the
    // only operation. A B-rep without faces or edges gives no solution and success.
    static IwStatus BrepPointSolve(const IwBrep& brep, const IwPoint3d& point, long operation, long requested,
                                   double tolerance, double bound, const IwSolution* startGuess,
                                   IwSolutionArray& solutions);
    // The same over several B-reps taken as one shape.
    static IwStatus ShapePointSolve(const IwTArray<const IwBrep*>& shape, const IwPoint3d& point, long operation,
                                    long requested, double tolerance, double bound, const IwSolution* startGuess,
                                    IwSolutionArray& solutions);
};
