// The centroid of points and their principal directions: the right singular vectors of the centred points.
// They give the least-squares plane (the normal is the direction of least spread) and the orthogonal 3-D line
// (the direction of most spread) whatever the size and position of the points.
#pragma once
#include "hitview.h"

struct PrincipalAxes {
    double centroid[3];
    // Unit directions by increasing spread; of equal spreads the decomposition's first comes first.
    double axis[3][3];
    // Root-mean-square distance of the points from the centroid along each axis.
    double spread[3];
};

// False without points. Points that all coincide give spreads of 0 along the coordinate axes.
bool FindPrincipalAxes(const HitView& points, PrincipalAxes& out);
// How many principal directions the points spread along beyond the rounding of their coordinates: 0 when
// they coincide, 1 on one line, 2 in one plane, 3 otherwise.
int SpreadDimensions(const PrincipalAxes& axes);
