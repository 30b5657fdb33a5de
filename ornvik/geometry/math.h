// Vector routines over plain arrays of doubles (16-bit counts) and the small geometric helpers built on them.
#pragma once
#include <cstdint>
#include "framework/core/types.h"

// Geometry status of the kernel convention: 1000 is success.
constexpr int kGeomSuccess = 1000;
// A line parallel to the plane (or of no length) has no intersection.
constexpr int kGeomNoIntersection = 1001;

void VecZero(double* v, std::int16_t n);
void VecCopy(double* dst, const double* src, std::int16_t n);
void VecAdd(double* out, const double* a, const double* b, std::int16_t n);
void VecSub(double* out, const double* a, const double* b, std::int16_t n);
void VecScale(double* out, double s, const double* v, std::int16_t n);
void VecLinComb(double* out, double a, const double* u, double b, const double* v, std::int16_t n);
double VecNorm(const double* v, std::int16_t n);
double VecDot(const double* a, const double* b, std::int16_t n);
// A vector of length exactly 0 normalises to zeros.
void VecNormalize(double* out, const double* v, std::int16_t n);
std::int16_t VecMaxAbsIndex(const double* v, std::int16_t n);
std::int16_t VecMinAbsIndex(const double* v, std::int16_t n);

void Set2(double* out, double a, double b);
void Set3(double* out, double x, double y, double z);
void Set4(double* out, double a, double b, double c, double d);
void Get3(double* x, double* y, double* z, const double* v);
std::int32_t TruncToLong(double x);
void OtherAxes(std::int16_t* next, std::int16_t* previous, std::int16_t axis);
// out must not be a or b. With n < 3 only out[0] (the 2-D cross product) is written.
void VecCross(double* out, const double* a, const double* b, std::int16_t n);
bool VecParallel(const double* a, const double* b, std::int16_t n);
double PlaneAngle(const double* v, char plane);
double Angle2D(const double* v);
void AxisPlaneAngles(const double* v, double* a, double* b, double* c);

// Row-major matrices; the output is cleared first.
void MatVecMul(double* out, const double* m, const double* v, std::int16_t rows, std::int16_t cols);
void MatTransVecMul(double* out, const double* v, const double* m, std::int16_t cols, std::int16_t rows);
// C (n x n) = A (n x m) * B (m x n); n <= 181 so that n * n fits the count.
void MatMul(double* c, const double* a, const double* b, std::int16_t n, std::int16_t m);

// The line and plane points are copied on entry, so the result may overwrite any of them.
double PointLineDistance(const double* p, const double* a, const double* b);
void ProjectPointOnLine(double* out, const double* q, const double* a, const double* b);
// line: two points (6 doubles); plane: a point and a normal (6 doubles). The block's seventh double is not
// read. Writes the point whatever the status; callers use it only on kGeomSuccess.
int LinePlaneIntersection(double* out, const double* line, const double* plane);

void DirCharToVector(double* out, char c);
// 25.4 for a metric flag word; a null word means the program's general flag word.
double GetUnitFactor(const DWORD* flags);
