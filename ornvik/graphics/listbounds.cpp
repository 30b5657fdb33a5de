/*
 * Grows one bounding sphere per display list and tests it against a pick region. Begin, Note and
 * End share a single running sphere, so only one list can be open at a time, and MayHit sees a
 * sphere only after End has stored it.
 */
#include "ornvik/graphics/listbounds.h"
#include <algorithm>
#include <cmath>

void CListBounds::Begin(int id) {
    m_spheres.erase(id);
    m_open = id;
    m_noted = false;
}

void CListBounds::Note(const double centre[3], double radius) {
    if (m_open <= 0) return;
    radius = std::fabs(radius);
    if (!m_noted) {
        m_current = {{centre[0], centre[1], centre[2]}, radius};
        m_noted = true;
        return;
    }
    // The smallest sphere round both.
    const double d[3] = {centre[0] - m_current.centre[0], centre[1] - m_current.centre[1],
                         centre[2] - m_current.centre[2]};
    const double distance = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (distance + radius <= m_current.radius) return;
    if (distance + m_current.radius <= radius) {
        m_current = {{centre[0], centre[1], centre[2]}, radius};
        return;
    }
    // Neither sphere holds the other here, so distance is above 0 and can be divided by. Radii 1
    // and 1 at distance 4 give r = 3 and shift = 0.5, which puts the centre midway.
    const double r = 0.5 * (distance + radius + m_current.radius);
    const double shift = (r - m_current.radius) / distance;
    for (int i = 0; i < 3; ++i) m_current.centre[i] += shift * d[i];
    m_current.radius = r;
}

void CListBounds::End() {
    if (m_open > 0 && m_noted) m_spheres[m_open] = m_current;
    m_open = 0;
    m_noted = false;
}

void CListBounds::Clear() {
    m_spheres.clear();
    m_open = 0;
    m_noted = false;
}

bool CListBounds::MayHit(int id, const double m[16]) const {
    const auto found = m_spheres.find(id);
    if (found == m_spheres.end()) return true;
    const Sphere& s = found->second;
    // Rows 0 and 1 give the clip x and y; a sphere of radius r reaches r times the row's length either side.
    for (int row = 0; row < 2; ++row) {
        const double a = m[row], b = m[4 + row], c = m[8 + row];
        const double at = a * s.centre[0] + b * s.centre[1] + c * s.centre[2] + m[12 + row];
        const double reach = s.radius * std::sqrt(a * a + b * b + c * c);
        // Clip coordinates run from -1 to 1, so 2 leaves 1 spare on each side: with reach 0.5, a
        // centre at 2.4 may hit and one at 2.6 can't.
        if (std::fabs(at) > 2.0 + reach) return false;
    }
    return true;
}
