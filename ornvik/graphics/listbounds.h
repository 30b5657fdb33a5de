// The sphere that holds what each feature list draws, in machine axes, so that a pick pass draws only the
// lists its region can reach. A list whose drawing noted no sphere is always drawn.
#pragma once
#include <unordered_map>

class CListBounds {
public:
    // The list of the unique id is being compiled: its old sphere goes, and notes until End make the new one.
    void Begin(int id);
    // Part of what the list draws, inside the sphere. A drawing notes either everything it draws or nothing.
    void Note(const double centre[3], double radius);
    void End();
    void Clear();
    // clip maps machine axes to the pick region's clip coordinates (projection times model view, column-major
    // as OpenGL keeps it, affine as an orthographic view is): false only when the list's sphere lies beside
    // the region, by a margin of the region's own size.
    bool MayHit(int id, const double clip[16]) const;

private:
    struct Sphere {
        double centre[3];
        double radius;
    };
    std::unordered_map<int, Sphere> m_spheres;
    int m_open = 0;
    bool m_noted = false;
    Sphere m_current{};
};
