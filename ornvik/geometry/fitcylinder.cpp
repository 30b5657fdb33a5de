/*
 * Fits a cylinder to the hits in centred, scaled coordinates, then turns the solution back into
 * the caller's units. Diameter comes from the fitted radius, form and length from a second pass
 * over the hits about the final axis. A result other than 1 leaves the outputs untouched.
 */
#include <algorithm>
#include <cmath>
#include "fit.h"
#include "fitsolver.h"
#include "fitstart.h"
#include "math.h"

int FitCylinder(const HitView& hits, double& diameter, double* axisPoint, double* axisDirection, double& length,
                double& form) {
    FitScaledHits x;
    FitMatrix ends;
    FitVector params;
    if (int solved = FitShape(kFitKindCylinder, hits, x, ends, params); solved != 1) return solved;

    double a[3], fitted[3];
    VecCopy(a, params.Data(), 3);
    VecCopy(fitted, params.Data() + 3, 3);
    if (FitReverseAxis(ends, fitted, a)) VecScale(a, -1.0, a, 3);

    // Squared distances from the axis: their extremes are those of the distances.
    const FitAxisFrame frame(a, fitted);
    double low[2], high[2];
    x.Extremes(
        [&frame](const double* h, double& r, double& t) {
            double y1, y2;
            frame.Local(h, y1, y2, t);
            r = y1 * y1 + y2 * y2;
        },
        low, high);
    const double rmin = low[0], rmax = high[0], tmin = low[1], tmax = high[1];
    diameter = 2.0 * params[7] * x.scale;
    // The point needs both scaling and centring undone; the unit direction needs neither.
    VecLinComb(axisPoint, x.scale, fitted, 1.0, x.centroid, 3);
    VecCopy(axisDirection, a, 3);
    form = (std::sqrt(rmax) - std::sqrt(rmin)) * x.scale;
    length = (tmax - tmin) * x.scale;
    return 1;
}
