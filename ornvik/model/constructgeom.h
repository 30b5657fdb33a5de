// The construction routines the feature queries need: points of a cone and the closest points of two lines.
// Vectors are inches; the cone's axis points are machine coordinates.
#pragma once
#include <cstdint>

struct ConeBlock;

// The apex, machine coordinates: beyond the second axis point by the radius there over the tangent of half
// the included angle.
void ConeApex(double out[3], const ConeBlock& cone);
// The cone's radius runs linearly from radius1 at the first axis point to radius2 at the second; offsets are
// measured along the axis from the first axis point, the cone's reference point.
double ConeRadiusAtOffset(const ConeBlock& cone, double offset);
// The axis point where the cone has the radius, in the slot's coordinates; returns its offset. A cone whose
// radius does not change along the axis answers its reference point and 0.
double ConeOffsetAtRadius(const ConeBlock& cone, double radius, std::int16_t slot, double out[3]);
// Each line is two points (6 doubles). 1000 when both closest points were found, else -1.
int LineLineClosestPoint(double c1[3], double c2[3], const double line1[6], const double line2[6]);
