// The geometry kernel's point solve: the point of a body nearest a given point.
#pragma once

class TopoDS_Shape;

constexpr int kKernelSuccess = 1000;
constexpr int kKernelNoSolution = 1001;

// Coordinates of the body's own system. kKernelSuccess with the nearest point and its distance;
// kKernelNoSolution (nothing written) for an empty body or when the solve fails.
int BrepPointSolve(const TopoDS_Shape& body, const double point[3], double tolerance, double nearest[3],
                   double* distance);
