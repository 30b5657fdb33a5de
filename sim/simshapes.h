// The solids of a simulated part, each with its signed distance (negative inside, inches).
#pragma once
#include <cmath>
#include "framework/core/cstring.h"
#include "simvector.h"

class CSimShape {
public:
    explicit CSimShape(const CString& name) : m_name(name) {}
    virtual ~CSimShape() = default;
    const CString& Name() const { return m_name; }
    // Distance to the surface, negative inside the solid.
    virtual double Distance(const CSimVec& p) const = 0;
    // A ball that holds the solid, so that its distance is at least the distance to the ball (also inside);
    // false for a solid without end.
    virtual bool Bounds(CSimVec& centre, double& radius) const {
        (void)centre, (void)radius;
        return false;
    }

private:
    CString m_name;
};

// The solid half-space behind a plane (the side the normal points away from).
class CSimPlane : public CSimShape {
public:
    CSimPlane(const CString& name, const CSimVec& point, const CSimVec& normal)
        : CSimShape(name), m_point(point), m_normal(normal.Unit()) {}
    double Distance(const CSimVec& p) const override { return (p - m_point).Dot(m_normal); }

private:
    CSimVec m_point, m_normal;
};

class CSimSphere : public CSimShape {
public:
    CSimSphere(const CString& name, const CSimVec& centre, double radius)
        : CSimShape(name), m_centre(centre), m_radius(radius) {}
    double Distance(const CSimVec& p) const override { return (p - m_centre).Length() - m_radius; }
    bool Bounds(CSimVec& centre, double& radius) const override {
        centre = m_centre, radius = m_radius;
        return true;
    }

private:
    CSimVec m_centre;
    double m_radius;
};

// A box between two corners along the axes, turned by an angle (radians) about the vertical through a
// pivot point.
class CSimBox : public CSimShape {
public:
    CSimBox(const CString& name, const CSimVec& low, const CSimVec& high, const CSimVec& pivot = {}, double turn = 0.0)
        : CSimShape(name), m_low(low), m_high(high), m_pivot(pivot), m_cos(std::cos(turn)), m_sin(std::sin(turn)) {}
    double Distance(const CSimVec& p) const override;
    bool Bounds(CSimVec& centre, double& radius) const override;

private:
    CSimVec m_low, m_high, m_pivot;
    double m_cos, m_sin;
};

// A capped cylinder or cone: radius r1 at the base point, r2 at length along the axis.
class CSimFrustum : public CSimShape {
public:
    CSimFrustum(const CString& name, const CSimVec& base, const CSimVec& axis, double r1, double r2, double length)
        : CSimShape(name), m_base(base), m_axis(axis.Unit()), m_r1(r1), m_r2(r2), m_length(length) {}
    double Distance(const CSimVec& p) const override;
    bool Bounds(CSimVec& centre, double& radius) const override;

private:
    CSimVec m_base, m_axis;
    double m_r1, m_r2, m_length;
};
