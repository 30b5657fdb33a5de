/*
 * Computes signed distances to the box and the frustum, and the balls that enclose them. Each
 * distance first moves the point into a frame where the solid is simple: the box's own axes, or
 * the half-plane through the frustum's axis.
 */
#include "simshapes.h"
#include <algorithm>
#include <cmath>

double CSimBox::Distance(const CSimVec& turned) const {
    // Turned back into the box's own axes.
    const double dx = turned.x - m_pivot.x, dy = turned.y - m_pivot.y;
    const CSimVec p{m_pivot.x + m_cos * dx + m_sin * dy, m_pivot.y - m_sin * dx + m_cos * dy, turned.z};
    CSimVec centre = (m_low + m_high) * 0.5;
    CSimVec half = (m_high - m_low) * 0.5;
    // Negative where the point lies between the two faces of an axis. For a half size of 1, a
    // point 3 from the centre along x gives (2, -1, -1) and distance 2; the centre itself gives
    // -1.
    CSimVec q{std::fabs(p.x - centre.x) - half.x, std::fabs(p.y - centre.y) - half.y, std::fabs(p.z - centre.z) - half.z};
    CSimVec outside{std::max(q.x, 0.0), std::max(q.y, 0.0), std::max(q.z, 0.0)};
    return outside.Length() + std::min(std::max({q.x, q.y, q.z}), 0.0);
}

bool CSimBox::Bounds(CSimVec& centre, double& radius) const {
    // The middle turned with the box about the vertical through the pivot.
    const CSimVec middle = (m_low + m_high) * 0.5;
    const double dx = middle.x - m_pivot.x, dy = middle.y - m_pivot.y;
    centre = {m_pivot.x + m_cos * dx - m_sin * dy, m_pivot.y + m_sin * dx + m_cos * dy, middle.z};
    // Half the diagonal reaches the corners, whatever the turn.
    radius = ((m_high - m_low) * 0.5).Length();
    return true;
}

namespace {
double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    double dx = bx - ax, dy = by - ay;
    double len2 = dx * dx + dy * dy;
    // A segment shrinks to a point when a radius is 0, as at the tip of a cone.
    double t = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0) : 0.0;
    const double ex = px - (ax + t * dx), ey = py - (ay + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}
}  // namespace

double CSimFrustum::Distance(const CSimVec& p) const {
    // In the half-plane of (radius, height) the solid is a trapezoid; its edge on the axis is no surface.
    CSimVec d = p - m_base;
    double h = d.Dot(m_axis);
    double rho = (d - m_axis * h).Length();
    double dist = std::min({SegmentDistance(rho, h, 0, 0, m_r1, 0), SegmentDistance(rho, h, m_r1, 0, m_r2, m_length),
                            SegmentDistance(rho, h, m_r2, m_length, 0, m_length)});
    // The radius allowed at height h runs linearly from r1 to r2.
    bool inside = h >= 0 && h <= m_length && rho <= m_r1 + (m_r2 - m_r1) * h / m_length;
    return inside ? -dist : dist;
}

bool CSimFrustum::Bounds(CSimVec& centre, double& radius) const {
    centre = m_base + m_axis * (0.5 * m_length);
    radius = std::hypot(0.5 * m_length, std::max(m_r1, m_r2));
    return true;
}
