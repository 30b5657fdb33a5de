// Start values of the cylinder and cone fits. Hits taken as two sections start from the circles through the
// first three and the last three hits; hits in any other order start from the axes that the shape's
// algebraic fit prefers, which depend on the hits alone. Every start is solved and the solution with the
// least residuals is kept.
#pragma once
#include <cstdint>
#include <vector>
#include "fitmatrix.h"
#include "fitsolver.h"
#include "hitview.h"

// The line through the centres c1 and c2 of the circles through the first three and the last three centred
// hits: its unit direction a0, from the first section towards the last, and its point p0 nearest the origin.
// False when a start circle or the direction is undefined.
bool FitSectionAxis(const FitMatrix& hits, double* a0, double* p0, double* c1 = nullptr, double* c2 = nullptr);
// True when the first three and the last three centred hits each lie in a plane within about 18 degrees of
// normal to the start direction a0: hits taken as the two sections that the start from their circles relies
// on.
bool FitStartFromSections(const FitMatrix& hits, const double* a0);
// The two-section starts: the cylinder's axis through both centres with the mean distance of the hits in
// sample as radius; the cone's apex of the two sections when their radii differ by more than a factor of
// two, else the regression of radius on axial position over sample.
bool FitCylinderStart(const FitMatrix& hits, const FitMatrix& sample, FitVector& params);
bool FitConeStart(const FitMatrix& hits, const FitMatrix& sample, FitVector& params);
// An axis: unit direction a through the point p.
struct FitLine {
    double a[3], p[3];
};
// The axes to try, best first: the local minima over all directions of the residual of the shape's
// algebraic fit to the hits seen along the direction (a circle for the cylinder, a circle whose squared
// radius is quadratic in the axial position for the cone), from the hits' moments, each through the centre
// of its algebraic fit; for the cone also the axis of the quadric through the hits.
std::vector<FitLine> FitAxisCandidates(std::int16_t kind, const FitMatrix& hits);
// Parameters for the axis: the mean distance of the hits from it (cylinder) or the regression of that
// distance on axial position (cone). False when the regression has no solution.
bool FitStartFromLine(std::int16_t kind, const FitMatrix& hits, const FitLine& line, FitVector& params);
// The starts to try: the two-section start when it has parameters, then one from each axis of
// FitAxisCandidates that differs from it.
std::vector<FitVector> FitStarts(std::int16_t kind, const FitMatrix& hits, const FitVector& start);
// Solves from every start on the smallest of the samples (picks of the hits, FitLoadHits), keeps the
// solution with the least sum of squares (of up to three solved to the end when the sample is all the hits)
// and solves on from it on each larger sample and on all the hits.
// start holds the two-section start when it has parameters; six hits on a cylinder or seven on a cone taken
// as two sections keep its solution when that fits them to a hundredth of their spread. 0 converged, -1 no start did.
int FitWithStarts(std::int16_t kind, const FitScaledHits& hits, const std::vector<FitMatrix>& samples,
                  const FitVector& start, FitVector& params);
// Loads the hits (at least 6 for the cylinder, 7 for the cone) and solves for the shape from all its starts:
// 1 with the hits as the solver saw them in x, the first and last three of them in ends and the solution in
// params; -1 without a hit list or a solution, -2 with too few hits.
int FitShape(std::int16_t kind, const HitView& hits, FitScaledHits& x, FitMatrix& ends, FitVector& params);
// True when the fitted direction a of the axis through point is to be reversed: the last hit's offset from
// the start line of the two sections (FitSectionAxis; the fitted axis itself when that is undefined) is
// split along the line and across it, and a is reversed when it points more across than along. With hits
// taken at two sections the axis then points from the first section towards the last.
bool FitReverseAxis(const FitMatrix& hits, const double* point, const double* a);
