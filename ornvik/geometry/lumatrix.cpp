/*
 * Inverts small square matrices by factoring them in place and then solving for one unit vector at
 * a time. LuDecompose leaves the multipliers below the diagonal, the upper triangle on and above
 * it, and the row exchanges in indx; LuBackSubstitute needs all three exactly as left.
 */
#include "lumatrix.h"
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace {
// Added to every row maximum and pivot so that a zero row or pivot never divides by zero.
constexpr double kGuard = 1e-7;
constexpr int kMaxInvert = 10;
}  // namespace

// dst must not overlap src. With rows 2 and cols 3, src[2] (row 0, column 2) lands in dst[4].
void MatTranspose(double* dst, const double* src, std::int16_t rows, std::int16_t cols) {
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) dst[rows * j + i] = src[cols * i + j];
}

void LuDecompose(double* a, std::int16_t n, double* d, std::int16_t* indx) {
    auto at = [a, n](int i, int j) -> double& { return a[i * n + j]; };
    std::vector<double> scale(size_t(n > 0 ? n : 0));
    *d = 1.0;
    for (int i = 0; i < n; ++i) {
        double big = 0.0;
        for (int j = 0; j < n; ++j) big = std::fmax(big, std::fabs(at(i, j)));
        scale[size_t(i)] = 1.0 / (big + kGuard);
    }
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < j; ++i) {
            double sum = at(i, j);
            for (int k = 0; k < i; ++k) sum -= at(i, k) * at(k, j);
            at(i, j) = sum;
        }
        double big = 0.0;
        int imax = j;
        for (int i = j; i < n; ++i) {
            double sum = at(i, j);
            for (int k = 0; k < j; ++k) sum -= at(i, k) * at(k, j);
            at(i, j) = sum;
            // Pivots are compared relative to their row's largest original entry, so a row
            // multiplied by a big factor gains no preference.
            double dum = scale[size_t(i)] * std::fabs(sum);
            if (dum > big) {
                big = dum;
                imax = i;
            }
        }
        indx[j] = std::int16_t(imax);
        if (imax != j) {
            for (int k = 0; k < n; ++k) std::swap(at(imax, k), at(j, k));
            *d = -*d;
            // The row that was at j now sits at imax and takes its scale along; scale[j] is not
            // read again.
            scale[size_t(imax)] = scale[size_t(j)];
        }
        if (j != n - 1) {
            if (at(j, j) == 0.0) at(j, j) = 1e-20;
            double factor = 1.0 / (at(j, j) + kGuard);
            for (int i = j + 1; i < n; ++i) at(i, j) *= factor;
        }
    }
    if (n > 0 && at(n - 1, n - 1) == 0.0) at(n - 1, n - 1) = 1e-20;
}

void LuBackSubstitute(const double* lu, std::int16_t n, const std::int16_t* indx, double* b) {
    int ii = -1;
    for (int i = 0; i < n; ++i) {
        int ip = indx[i];
        double sum = b[ip];
        b[ip] = b[i];
        // Leading zeros of the right-hand side are skipped, which saves work on the unit vectors
        // InvertMatrixLU passes.
        if (ii >= 0) {
            for (int j = ii; j < i; ++j) sum -= lu[i * n + j] * b[j];
        } else if (sum != 0.0) {
            ii = i;
        }
        b[i] = sum;
    }
    for (int i = n - 1; i >= 0; --i) {
        double sum = b[i];
        for (int j = i + 1; j < n; ++j) sum -= lu[i * n + j] * b[j];
        b[i] = sum / (lu[i * n + i] + kGuard);
    }
}

double InvertMatrixLU(double* out, double* a, std::int16_t n) {
    if (n < 1 || n > kMaxInvert) return 0.0;
    double saved[kMaxInvert * kMaxInvert];
    std::memcpy(saved, a, sizeof(double) * size_t(n * n));
    // out must not overlap a, since it is cleared before a is factored.
    std::memset(out, 0, sizeof(double) * size_t(n * n));
    std::int16_t indx[kMaxInvert];
    double d;
    LuDecompose(a, n, &d, indx);
    // The determinant is the exchange sign times the diagonal. Zero pivots were replaced by 1e-20,
    // so an all-zero 2 x 2 matrix returns 1e-40, not 0.
    for (int i = 0; i < n; ++i) d *= a[i * n + i];
    double column[kMaxInvert];
    for (int r = 0; r < n; ++r) {
        for (int i = 0; i < n; ++i) column[i] = i == r ? 1.0 : 0.0;
        LuBackSubstitute(a, n, indx, column);
        for (int i = 0; i < n; ++i) out[n * i + r] = column[i];
    }
    std::memcpy(a, saved, sizeof(double) * size_t(n * n));
    return d;
}

void SwapDouble(double* a, double* b) { std::swap(*a, *b); }

void SwapInt(int* a, int* b) { std::swap(*a, *b); }
