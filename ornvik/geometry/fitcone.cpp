#include <algorithm>
#include <cmath>
#include "fit.h"
#include "fitsolver.h"
#include "fitstart.h"
#include "math.h"

int FitCone(const HitView& hits, double& angle, double* apex, double* axisDirection, double* end1, double* end2,
            double& length, double& form) {
    FitScaledHits x;
    FitMatrix ends;
    FitVector params;
    if (int solved = FitShape(kFitKindCone, hits, x, ends, params); solved != 1) return solved;

    double a[3], top[3];
    VecNormalize(a, params.Data(), 3);
    double k = params[8];
    // A slope of exactly 0 is a cylinder: there is no apex to report.
    if (k == 0.0) return -1;
    VecLinComb(top, 1.0, params.Data() + 3, -params[7] / k, a, 3);
    // As for the cylinder, the axis points from the first section towards the last.
    if (FitReverseAxis(ends, params.Data() + 3, a)) {
        VecScale(a, -1.0, a, 3);
        k = -k;
    }
    double cosHalf = 1.0 / std::sqrt(k * k + 1.0);
    double sinHalf = std::fabs(k) * cosHalf;

    // The deviations (M cos - |s|) / sin, from the extremes of M cos - |s|. A hit's M cos - |s| is taken only
    // where its square says it may pass an extreme so far: after the first few hits, few need the root.
    const double cos2 = cosHalf * cosHalf;
    double dmin = INFINITY, dmax = -INFINITY, smin = INFINITY, smax = -INFINITY;
    for (int i = 0; i < x.GetRows(); ++i) {
        double h[3];
        x.Row(i, h);
        const double w[3] = {h[0] - top[0], h[1] - top[1], h[2] - top[2]};
        const double s = a[0] * w[0] + a[1] * w[1] + a[2] * w[2];
        const double q = w[0] * w[0] + w[1] * w[1] + w[2] * w[2], along = std::fabs(s);
        smin = std::min(smin, s);
        smax = std::max(smax, s);
        // M cos > dmax + |s| and M cos < dmin + |s|, M cos being at least 0.
        const double above = dmax + along, below = dmin + along;
        if (above < 0.0 || cos2 * q > above * above || (below > 0.0 && cos2 * q < below * below)) [[unlikely]] {
            const double d = std::sqrt(q) * cosHalf - along;
            dmin = std::min(dmin, d);
            dmax = std::max(dmax, d);
        }
    }
    VecLinComb(apex, x.scale, top, 1.0, x.centroid, 3);
    VecCopy(axisDirection, a, 3);
    VecLinComb(end1, 1.0, apex, smin * x.scale, a, 3);
    VecLinComb(end2, 1.0, apex, smax * x.scale, a, 3);
    angle = 2.0 * std::atan(std::fabs(k));
    form = (dmax - dmin) / sinHalf * x.scale;
    length = (smax - smin) * x.scale;
    return 1;
}
