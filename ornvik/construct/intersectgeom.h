// The computations of the intersection construction, shared with the intersect selector and the four-point
// intersection: each fills the candidate points (machine coordinates, five of them) a pick chooses from.
#pragma once

#include "framework/core/cstring.h"

class CPcsTable;
class ent_tp;

constexpr int kIntersectCandidates = 5;
using IntersectCandidates = double[kIntersectCandidates][3];

// Whether the pair rule accepts the two features for the intersection (the OR of their kind bits and the
// conditions of that pair); mask receives the OR.
bool IntersectionPairAccepted(const ent_tp& a, const ent_tp& b, int* mask = nullptr);

// Whether line b (two points) lies on line a.
bool LinesCoincide(const double a0[3], const double a1[3], const double b0[3], const double b1[3]);
// Candidates 0 and 1 the closest points of the lines (a's, b's), 2 their midpoint. Lines of one coordinate
// plane are flattened into it first; the plane code is their letter, '5' for different letters. 1000 on
// success, -1 for coinciding lines or other kinds.
int IntersectLineLine(IntersectCandidates out, char* plane, const ent_tp& a, const ent_tp& b);
// The same for two cylinder axes, code '5'; 0 on success.
int IntersectCylinderAxes(IntersectCandidates out, char* plane, const ent_tp& a, const ent_tp& b);

bool SameCircle(const ent_tp& a, const ent_tp& b);
// 1 touching (candidate 0), 2 one inside the other or apart (0 and 1 the nearest points, 2 their
// midpoint), 3 crossing (3 and 4 the crossings, the gap negated); -1 for different planes or one circle.
int IntersectCircleCircle(IntersectCandidates out, double* gap, char* plane, const ent_tp& a, const ent_tp& b);
// A line and a circle in either order: 1 touching, 2 apart, 3 through the centre (2 the centre, 3 and 4 the
// crossings, gap 0), 4 two crossings (gap negated); -1 for other pairs or different planes.
int IntersectLineCircle(IntersectCandidates out, double* gap, char* plane, const ent_tp& a, const ent_tp& b);
// The point where the line (two points) pierces the plane feature; 1000 on success.
int IntersectLineWithFeaturePlane(double out[3], char* plane, const double p0[3], const double p1[3],
                                  const ent_tp& planeFeature);
// The circle where a plane cuts a sphere, in either order: 0 on success, -1 when they do not meet.
int IntersectPlaneSphere(double centre[3], double* radius, char* plane, char* sizeMode, const ent_tp& a,
                         const ent_tp& b);

// The labels of the enabled candidates in pcs's current system, in display units.
void FormatCandidateLabels(const CPcsTable& pcs, CString labels[kIntersectCandidates],
                           const IntersectCandidates points, const bool enabled[kIntersectCandidates], char plane,
                           int count);
