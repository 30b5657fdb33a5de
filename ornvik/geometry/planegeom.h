// Plane and angle helpers, distances and projections, and the small 2-D constructions that measuring,
// constructions, results and alignment share. Lengths in inches, angles in radians unless named otherwise.
#pragma once
#include <cstdint>
#include "framework/core/types.h"

// Brings *angle into [lo, hi] by whole turns.
void WrapAngle(double lo, double hi, double* angle);
// Degrees, -180 < result <= 180.
double VectorAngleDeg(double x, double y);
void PolarToVector(double* out, double r, double angleDeg, double z);
// A typed angle: plain degrees, or DD.MMSS while the degrees-minutes-seconds display is on (in the flag
// word when given, else in the program's modes).
double TextToAngle(const char* text, const DWORD* flags = nullptr);

double PointDistance(const double* a, const double* b, std::int16_t n);
double DistancePointToLine(const double* p, const double* q, const double* d);
void ProjectPointToPlane(const double* p, const double* q, const double* n, double* out);
void PerpendicularOffset(double* out, const double* v, const double* point, const double* axis);
// segment: Q0x, Q0y, Q1x, Q1y.
void SegmentParameter2D(double* t, const double* p, const double* segment);

// Where the line P1-P2 (in slot coordinates) crosses the axes of the plane; returns the dropped axis.
std::int16_t LineAxisIntercept(const double* p1, const double* p2, double* out, char plane, double* parallel,
                               double* fixing, std::int16_t slot);
// Points are 2-D; p receives two doubles.
void IntersectLines2D(const double* a1, const double* b1, const double* a2, const double* b2, double* p,
                      double* t1, double* t2, char* ok);
void CircleFrom3Points2D(const double* p, const double* q, const double* r, double* centre, char* spare,
                         char* collinear, char* ok);
