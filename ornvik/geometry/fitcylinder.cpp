#include "fit.h"
#include "fitsolver.h"
#include "fitstart.h"
#include "math.h"

int FitCylinder(const HitView& hits, double& diameter, double* axisPoint, double* axisDirection, double& length,
                double& form) {
    FitMatrix x;
    double centroid[3];
    if (int loaded = FitLoadHits(hits, 6, x, centroid); loaded != 1) return loaded;
    const int m = x.GetRows();
    FitVector params;
    if (!FitCylinderStart(x, params)) return -1;
    const FitVector start = params;
    const double* a0 = start.Data();
    const double* p0 = start.Data() + 3;
    if (FitWithStarts(kFitKindCylinder, x, params, FitStartFromSections(x, a0)) != 0) return -1;

    double a[3], fitted[3];
    VecCopy(a, params.Data(), 3);
    VecCopy(fitted, params.Data() + 3, 3);
    // With hits taken at two sections the axis points from the first section towards the last.
    const double* p = x.Data();
    double offset[3], axial[3], radial[3];
    VecSub(offset, p + 3 * (m - 1), p0, 3);
    VecScale(axial, VecDot(offset, a0, 3), a0, 3);
    VecSub(radial, offset, axial, 3);
    if (VecDot(a, radial, 3) > VecDot(a, axial, 3)) VecScale(a, -1.0, a, 3);

    double rmin = 0.0, rmax = 0.0, tmin = 0.0, tmax = 0.0;
    for (int i = 0; i < m; ++i) {
        const double* h = p + 3 * i;
        double r = FitAxisDistance(h, fitted, a);
        double t = h[0] * a[0] + h[1] * a[1] + h[2] * a[2];
        if (i == 0 || r < rmin) rmin = r;
        if (i == 0 || r > rmax) rmax = r;
        if (i == 0 || t < tmin) tmin = t;
        if (i == 0 || t > tmax) tmax = t;
    }
    diameter = 2.0 * params[7];
    VecAdd(axisPoint, fitted, centroid, 3);
    VecCopy(axisDirection, a, 3);
    form = rmax - rmin;
    length = tmax - tmin;
    return 1;
}
