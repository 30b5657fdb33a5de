// A point or direction in machine coordinates (inches).
#pragma once
#include <cmath>

struct CSimVec {
    double x = 0, y = 0, z = 0;

    CSimVec operator+(const CSimVec& o) const { return {x + o.x, y + o.y, z + o.z}; }
    CSimVec operator-(const CSimVec& o) const { return {x - o.x, y - o.y, z - o.z}; }
    CSimVec operator*(double s) const { return {x * s, y * s, z * s}; }
    CSimVec operator-() const { return {-x, -y, -z}; }
    // Index 0 is x and 1 is y; every other index gives z, without a range check.
    double operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
    double& operator[](int i) { return i == 0 ? x : i == 1 ? y : z; }
    double Dot(const CSimVec& o) const { return x * o.x + y * o.y + z * o.z; }
    double Length() const { return std::sqrt(Dot(*this)); }
    CSimVec Unit() const {
        double n = Length();
        // A zero vector comes back as zero instead of being divided by its length; (3, 0, 4) has
        // length 5 and gives (0.6, 0, 0.8).
        return n > 0 ? *this * (1.0 / n) : CSimVec{};
    }
};
