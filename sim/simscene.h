// The virtual part on the table: solids and holes read from a scene file, in machine coordinates.
// The probe meets the part where the ball's centre comes within its radius of the surface.
#pragma once
#include <memory>
#include <optional>
#include <vector>
#include "simshapes.h"

class CSimScene {
public:
    // One shape per line ("sphere", "plane", "box", "cylinder", "cone", each optionally after "hole"),
    // "units inch|mm" and "#" comments. False, with a message naming the line, on the first error.
    bool Parse(const CString& text, const CString& sourceName, CString& error);
    bool Load(const CString& path, CString& error);

    // Signed distance to the part's surface (negative inside material).
    double Distance(const CSimVec& p) const;
    // How far along the segment from a to b a ball of the radius first touches the part: a segment that
    // starts in contact looks for a touch only after it has left the surface.
    std::optional<double> FirstContact(const CSimVec& a, const CSimVec& b, double radius) const;
    // How far along the segment from a to b a ray first meets the part's surface; none when it starts
    // inside material or meets nothing on the way.
    std::optional<double> FirstSurface(const CSimVec& a, const CSimVec& b) const;
    bool IsEmpty() const { return m_solids.empty(); }
    size_t ShapeCount() const { return m_solids.size() + m_holes.size(); }

private:
    // A shape with the ball that holds it (radius below 0 for none): a ball farther off than the nearest
    // surface found so far rules the shape out without its own distance.
    struct CPart {
        std::unique_ptr<CSimShape> shape;
        CSimVec centre;
        double radius = -1.0;
    };
    // Whether the part's distance from p is surely above the limit.
    static bool Beyond(const CPart& part, const CSimVec& p, double limit);

    std::vector<CPart> m_solids;
    std::vector<CPart> m_holes;
};
