// The math functions over picked features: the average, minimum, maximum and spread of their locations and
// the averaging of their diameters, with the ball-bar form of the first four.
#pragma once
#include "framework/core/types.h"

class ent_tp;

// The coordinates a feature reports: X 1, Y 2, Z 4.
DWORD FeatureCoordinateMask(const ent_tp& feature);
// The plane character of the coordinates all inputs share; 0 when they share none.
char MathPlaneCode(DWORD mask);

class CMathFunctionInputs {
public:
    void Add(const ent_tp& feature);
    int Count() const { return m_count; }

    struct Result {
        double values[3] = {0.0, 0.0, 0.0};
        char method = 0;
        char plane = 0;
        bool point = false;   // a point feature, else a kind-68 value
        int ballBarKey = 0;   // the attribute key of the ball-bar form, 0 for the normal form
    };
    // False when the inputs make nothing: none, mixed ball-bar or kind-68 inputs with others, no common
    // coordinate, diameters averaged without a feature that has one, or a command that is none of them.
    bool Evaluate(UINT command, Result& out) const;

private:
    int m_count = 0;
    int m_distances = 0;
    int m_ballBars = 0;
    DWORD m_mask = ~DWORD(0);
    double m_sum[3] = {0.0, 0.0, 0.0};
    double m_min[3] = {32767.0, 32767.0, 32767.0};
    double m_max[3] = {-32768.0, -32768.0, -32768.0};
    int m_diameters = 0;
    double m_diameterSum = 0.0;
    double m_diameterMin = 32767.0;
    double m_diameterMax = -32768.0;
};
