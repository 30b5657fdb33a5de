/*
 * Adds a full turn to the negative angle; magnitudes adding up to exactly 180, such as -90 and 90,
 * stay unchanged.
 */
#include "anglepair.h"
#include <cmath>

void UnwrapAnglePair(double& nominal, double& value) {
    if (std::fabs(nominal) + std::fabs(value) <= 180.0 || (nominal < 0.0) == (value < 0.0)) return;
    if (nominal < 0.0) nominal += 360.0;
    else value += 360.0;
}
