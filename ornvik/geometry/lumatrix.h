// Small dense linear algebra on row-major arrays (16-bit counts): transpose, LU decomposition with a small
// guard against zero pivots, and an inverse with its determinant.
#pragma once
#include <cstdint>

void MatTranspose(double* dst, const double* src, std::int16_t rows, std::int16_t cols);
void LuDecompose(double* a, std::int16_t n, double* d, std::int16_t* indx);
void LuBackSubstitute(const double* lu, std::int16_t n, const std::int16_t* indx, double* b);
// n <= 10; A is given back unchanged. Returns the determinant (0 and nothing written for n outside 1..10).
double InvertMatrixLU(double* out, double* a, std::int16_t n);

void SwapDouble(double* a, double* b);
void SwapInt(int* a, int* b);
