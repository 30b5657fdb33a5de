// The plane and sphere fits of the current-hit list, the radial form of a centre over hits, the quick
// circle fit of auto-close and recognition, and the hit list as the geometry's fits read it.
#pragma once
#include <cstdint>
#include <vector>
#include "ornvik/geometry/hitview.h"

class CObList;
class CPcsTable;

// The X, Y, Z of a list of hit_tp, in list order; a null list gives a view of no hit list.
class HitCoordinates {
public:
    explicit HitCoordinates(const CObList* hits);
    HitView View() const { return m_exists ? HitView(m_xyz.data(), int(m_xyz.size() / 3)) : HitView(); }
    int GetCount() const { return int(m_xyz.size() / 3); }
    const double* At(int i) const { return m_xyz.data() + 3 * i; }

private:
    std::vector<double> m_xyz;
    bool m_exists = false;
};

// Boundary selectors of FitPlane.
constexpr int kUpperBoundaryPlane = 515;
constexpr int kLowerBoundaryPlane = 516;

// -1 no hit list, -2 too few hits (3, or 4 with minimumFour; method 'E' takes any count), -3 three or more
// hits that coincide or lie on one line, 1 fitted.
// The normal's Z is made positive; point is the foot of the perpendicular from the machine origin, moved
// to the lowest (515) or highest (516) hit along the normal. form: the flatness, largest minus smallest
// signed distance of the hits from the plane.
int FitPlane(const HitView& hits, double* normal, double* point, double& form, char method, int selector,
             bool minimumFour);
// Algebraic least squares: -1 no or an empty list, -2 fewer than 4 hits, 1 fitted (radius 0 when the hits
// give no real sphere: hits that coincide, lie in one plane or on one line).
int FitSphere(const HitView& hits, double* centre, double& radius);
// How many directions the hits spread along (0 coincident, 1 on a line, 2 in a plane, 3); -1 without hits.
int HitDimensions(const HitView& hits);
// As HitDimensions, counting only the directions across which the hits extend further than resolvable: hits
// closer than what the machine can resolve define no direction of their own.
int ResolvedDimensions(const HitView& hits, double resolvable);
// Largest minus smallest distance of the hits from the centre: in 3-D for plane code '9', else in the slot
// with the coordinate along the plane's normal dropped ('2' Z, '4' Y, '6' X). 0 without hits.
double RadialFormError(const double* centre, const HitView& hits, char plane, std::int16_t slot);
// A unit direction shorter than this in its plane is degenerate.
constexpr double kDegenerateDirection = 1e-7;
// The coordinate of a slot's points that a line's projection plane drops: '6'/'B' X, '4'/'C' Y, '2'/'A' Z, X
// for any other code.
int LineDroppedAxis(char plane);
// The signed band of points about a line in a projection plane: the dropped coordinate is zeroed in every
// point and in the direction too, so the band lies wholly in that plane. Distances are signed by the side
// of the line, so the zone is the width across both sides.
class InPlaneBand {
public:
    // direction and anchor in the slot's coordinates; the anchor's dropped coordinate plays no part.
    InPlaneBand(const double* direction, const double* anchor, int drop, std::int16_t slot);
    // The direction has (almost) nothing in the plane: no band is defined.
    bool IsDegenerate() const { return m_degenerate; }
    void Add(const double* machinePoint);
    // Largest minus smallest signed distance; 0 before any point.
    double Zone() const { return m_count ? m_hi - m_lo : 0.0; }

private:
    double m_u[3] = {0.0, 0.0, 0.0};
    double m_a[3] = {0.0, 0.0, 0.0};
    int m_drop;
    std::int16_t m_slot;
    bool m_degenerate = false;
    int m_count = 0;
    double m_lo = 0.0, m_hi = 0.0;
};
// The form of hits about the line from first to second (machine coordinates), in the slot's projection
// plane of the plane code: the band's zone. -1 without hits or for a line with no length in that plane.
double LineFormFromHits(const HitView& hits, const double* first, const double* second, std::int16_t slot,
                        char plane);
// Turns the machine normal to point against the probe's travel; a code that does not lie along the
// normal's dominant axis becomes that axis's ('6', '9', '2' ... see the routine).
void OrientPlaneNormal(const CPcsTable& pcs, double* normal, char& probeDirection);
// Axis 0 X, 1 Y, 2 Z voted by the cross products of the first (at most 10) hits in the current system.
int DominantNormalAxis(const CPcsTable& pcs, const HitView& hits);
// The quick circle fit in the current system: centre in machine coordinates, the radius (or the value
// under the root when it is not positive); slot := current slot. Fewer than 3 hits write only the slot.
// plane receives the projection plane code of the normal axis.
void FitCircleFromHits(const CPcsTable& table, const HitView& hits, double* centre, double& radius, std::int16_t& slot,
                       char& plane);
