#include "principalaxes.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include "cmatrix.h"

bool FindPrincipalAxes(const HitView& points, PrincipalAxes& out) {
    const int m = points.GetCount();
    if (!points.Exists() || m < 1) return false;
    double* c = out.centroid;
    c[0] = c[1] = c[2] = 0.0;
    for (int i = 0; i < m; ++i)
        for (int k = 0; k < 3; ++k) c[k] += points.At(i)[k];
    for (int k = 0; k < 3; ++k) c[k] /= m;
    double sum = 0.0;
    for (int i = 0; i < m; ++i)
        for (int k = 0; k < 3; ++k) {
            double d = points.At(i)[k] - c[k];
            sum += d * d;
        }
    const double rms = std::sqrt(sum / m);
    if (rms == 0.0) {
        for (int a = 0; a < 3; ++a) {
            for (int k = 0; k < 3; ++k) out.axis[a][k] = a == k ? 1.0 : 0.0;
            out.spread[a] = 0.0;
        }
        return true;
    }
    // Scaled to a unit spread, so that the decomposition sees the same numbers in any unit; zero rows make up
    // the three rows it needs without changing the directions.
    CMatrix a(std::max(m, 3), 3);
    for (int i = 0; i < m; ++i)
        for (int k = 0; k < 3; ++k) a.Set(i + 1, k + 1, (points.At(i)[k] - c[k]) / rms);
    CMatrix w(3, 1);
    CMatrix v = a.SVD(w);
    int order[3] = {1, 2, 3};
    std::stable_sort(order, order + 3, [&w](int p, int q) { return w.Get(p, 1) < w.Get(q, 1); });
    for (int j = 0; j < 3; ++j) {
        for (int k = 0; k < 3; ++k) out.axis[j][k] = v.Get(k + 1, order[j]);
        out.spread[j] = w.Get(order[j], 1) * rms / std::sqrt(double(m));
    }
    return true;
}

int SpreadDimensions(const PrincipalAxes& axes) {
    // Centring leaves each coordinate's rounding, a few units in the last place of the largest coordinate,
    // and the decomposition adds as much of the largest spread.
    constexpr double kRoundingUnits = 256.0 * std::numeric_limits<double>::epsilon();
    double size = axes.spread[2];
    for (double c : axes.centroid) size = std::max(size, std::fabs(c));
    int dimensions = 0;
    for (double s : axes.spread) dimensions += s > kRoundingUnits * size;
    return dimensions;
}
