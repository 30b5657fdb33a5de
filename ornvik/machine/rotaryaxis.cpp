/*
 * Turns a point about an arbitrary line by Rodrigues' formula, working relative to the line's
 * origin and with a unit copy of the direction.
 */
#include "rotaryaxis.h"
#include <cmath>
#include "ornvik/geometry/math.h"

void CRotaryAxis::Rotate(double point[3], double degrees) const {
    const double length = VecNorm(direction, 3);
    // Written as a negated comparison so that a NaN length also leaves the point unchanged.
    if (!(length > 0.0) || !std::isfinite(length)) return;
    double k[3], p[3], kxp[3];
    VecScale(k, 1.0 / length, direction, 3);
    VecSub(p, point, origin, 3);
    VecCross(kxp, k, p, 3);
    const double theta = degrees * 0.01745329251994329;
    const double c = std::cos(theta), s = std::sin(theta);
    const double along = VecDot(k, p, 3) * (1.0 - c);
    for (int i = 0; i < 3; ++i) point[i] = origin[i] + p[i] * c + kxp[i] * s + k[i] * along;
}
