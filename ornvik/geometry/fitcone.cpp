#include <cmath>
#include "fit.h"
#include "fitsolver.h"
#include "fitstart.h"
#include "math.h"

int FitCone(const HitView& hits, double& angle, double* apex, double* axisDirection, double* end1, double* end2,
            double& length, double& form) {
    FitMatrix x;
    double centroid[3];
    if (int loaded = FitLoadHits(hits, 7, x, centroid); loaded != 1) return loaded;
    const int m = x.GetRows();
    FitVector params;
    if (!FitConeStart(x, centroid, params)) return -1;
    if (FitWithStarts(kFitKindCone, x, params, FitStartFromSections(x, params.Data())) != 0) return -1;

    double a[3], top[3];
    VecNormalize(a, params.Data(), 3);
    double k = params[8];
    // A slope of exactly 0 is a cylinder: there is no apex to report.
    if (k == 0.0) return -1;
    VecLinComb(top, 1.0, params.Data() + 3, -params[7] / k, a, 3);
    double cosHalf = 1.0 / std::sqrt(k * k + 1.0);
    double sinHalf = std::fabs(k) * cosHalf;

    const double* p = x.Data();
    double dmin = 0.0, dmax = 0.0, smin = 0.0, smax = 0.0;
    for (int i = 0; i < m; ++i) {
        double w[3];
        VecSub(w, p + 3 * i, top, 3);
        double s = VecDot(a, w, 3);
        double deviation = (VecNorm(w, 3) * cosHalf - std::fabs(s)) / sinHalf;
        if (i == 0 || deviation < dmin) dmin = deviation;
        if (i == 0 || deviation > dmax) dmax = deviation;
        if (i == 0 || s < smin) smin = s;
        if (i == 0 || s > smax) smax = s;
    }
    VecAdd(apex, top, centroid, 3);
    VecCopy(axisDirection, a, 3);
    VecLinComb(end1, 1.0, apex, smin, a, 3);
    VecLinComb(end2, 1.0, apex, smax, a, 3);
    angle = 2.0 * std::atan(std::fabs(k));
    form = dmax - dmin;
    length = smax - smin;
    return 1;
}
