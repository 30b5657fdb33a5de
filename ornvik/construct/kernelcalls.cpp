#include "kernelcalls.h"
#include <cmath>
#include "ornvik/geometry/math.h"

double AngleBetweenVectors(const double a[3], const double b[3]) {
    double cross[3];
    VecCross(cross, a, b, 3);
    return std::atan2(VecNorm(cross, 3), VecDot(a, b, 3));
}
