// The construction routines the feature queries need: points of a cone and the closest points of two lines.
// Vectors are inches; the cone's axis points are machine coordinates.
#pragma once
#include <cstdint>

struct ConeBlock;
class ent_tp;

// The apex, machine coordinates: beyond the second axis point by the radius there over the tangent of half
// the included angle.
void ConeApex(double out[3], const ConeBlock& cone);
// The cone's radius runs linearly from radius1 at the first axis point to radius2 at the second; offsets are
// measured along the axis from the first axis point, the cone's reference point.
double ConeRadiusAtOffset(const ConeBlock& cone, double offset);
// The axis point where the cone has the radius, in the slot's coordinates; returns its offset. A cone whose
// radius does not change along the axis answers its reference point and 0.
double ConeOffsetAtRadius(const ConeBlock& cone, double radius, std::int16_t slot, double out[3]);
// The cone against a coordinate system's base plane: the apex and the unit axis (towards the apex) in the
// slot, the index of the axis's largest component, and where the axis pierces the slot's coordinate plane
// normal to that component. False for an axis parallel to that plane (none: the axis has no length).
struct ConeBase {
    double apex[3];
    double axis[3];
    int major;
    double pierce[3];
    double tanHalfAngle;
};
bool GetConeBase(const ConeBlock& cone, std::int16_t slot, ConeBase& out);
// The signed distance of the apex from the base plane: negative when its major component is.
double ConeApexOffset(const ConeBase& base);
// The section of the cone at an offset from the base plane, measured along the axis (in the direction of
// the axis's major component): its centre in the slot and its radius.
double ConeSectionAtOffset(const ConeBlock& cone, double offset, std::int16_t slot, double out[3]);
// Seats a ball of the radius in the cone record: attributes 930 its centre and 931 its top (machine
// coordinates, the top one radius further from the apex), 932 the radius of the contact circle and 933 the
// ball radius. 0, storing nothing, when the contact circle has no size.
int ConeDropBall(ent_tp& cone, double radius);
// Each line is two points (6 doubles). 1000 when both closest points were found, else -1.
int LineLineClosestPoint(double c1[3], double c2[3], const double line1[6], const double line2[6]);
