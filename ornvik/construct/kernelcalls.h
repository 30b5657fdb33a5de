// The geometry kernel's calls the constructions make, each behind one function of ours.
#pragma once

// The angle between two directions, radians 0 to pi; 0 when either has no length.
double AngleBetweenVectors(const double a[3], const double b[3]);
