// Start values of the cylinder and cone fits for hits that were not taken as two sections of three, where
// the circles through the first and the last three hits say nothing about the axis.
#pragma once
#include <cstdint>
#include "fitmatrix.h"

// The two-section starts, from the circles through the first three and the last three centred hits: the
// cylinder's axis through both centres with the mean distance of the hits as radius; the cone's apex of the
// two sections when their radii differ by more than a factor of two (the hits and the centroid are then moved
// to it), else the regression of radius on axial position. False when a start circle is undefined.
bool FitCylinderStart(const FitMatrix& hits, FitVector& params);
bool FitConeStart(FitMatrix& hits, double* centroid, FitVector& params);
// True when the first three and the last three centred hits each lie in a plane within about 18 degrees of
// normal to the start direction a0: the two sections that the start from their circles relies on.
bool FitStartFromSections(const FitMatrix& hits, const double* a0);
// The principal axes of the centred hits, the directions tried as axes.
void FitPrincipalAxes(const FitMatrix& hits, double axes[3][3]);
// Parameters for the axis direction a: the axis through the centre of the circle fitted to the hits
// projected normal to a, with the mean radius (cylinder) or the regression of radius on axial position
// (cone). False when the projected hits fix no circle.
bool FitStartFromAxis(std::int16_t kind, const FitMatrix& hits, const double* a, FitVector& params);
// The sum of squared residuals of the hits for the parameters (normalised in place).
double FitSumSquares(std::int16_t kind, const FitMatrix& hits, FitVector& params);
// Solves from the start in params; unless the start came from two sections, also from every principal axis,
// keeping the solution with the least sum of squares. 0 converged, -1 none did.
int FitWithStarts(std::int16_t kind, const FitMatrix& hits, FitVector& params, bool fromSections);
