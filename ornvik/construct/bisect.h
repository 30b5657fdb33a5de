// The computations of the bisector construction: the point midway between two features, the line halfway
// between two lines or axes, and the plane halfway between two planes. Points are machine coordinates.
#pragma once
#include <functional>

class ent_tp;

// What the bisector builds of a pair of features.
enum class BisectorKind { Refused, Point, Lines, Planes, Axes };
// The pair rule on the OR of the two kind bits.
BisectorKind BisectorPairKind(const ent_tp& a, const ent_tp& b);

// Midway between two point-like features (points, circles, spheres, slots, an axis's intercept), with the
// plane code of the result. 0, -1 when the two report no common direction, -3 when they lie in different
// coordinate systems against the direction rule.
int BisectPoint(double out[3], char* plane, const ent_tp& a, const ent_tp& b);
// The line along the mean direction of two lines, cylinder or cone axes, through the midpoint of their
// closest points, at least 0.1 long: p to q. 0, or -1 for other kinds.
int BisectAxes(double p[3], double q[3], const ent_tp& a, const ent_tp& b);

// Picks one of two candidate features (temporary, not in the program): 1 or 2, or -2 cancelled.
using BisectChooser = std::function<int(const ent_tp& first, const ent_tp& second)>;

// The bisector of two lines (or axes), p to q, in the plane code: 0 for parallel lines (their midline), 1 or
// 2 the chooser's pick of the two bisectors of crossing lines, -1 refused (coinciding lines, other kinds),
// -2 cancelled.
int BisectLines(double p[3], double q[3], char plane, const ent_tp& a, const ent_tp& b,
                const BisectChooser& choose);
// The bisector plane of two planes: a point and a unit normal, plane code '5'. 0 for parallel planes (the
// mid-plane), 1 or 2 the chooser's pick of the two bisectors of crossing planes, -1 refused, -2 cancelled.
int BisectPlanes(double point[3], double normal[3], char* plane, const ent_tp& a, const ent_tp& b,
                 const BisectChooser& choose);
