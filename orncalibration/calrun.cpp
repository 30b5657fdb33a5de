/*
 * Turns a start, an end and a step into scan positions, limits steps and tolerances, converts
 * positions to and from text, and judges whether laser readings have settled. The free functions
 * keep no state; the steadiness class carries its count and last reading from tick to tick.
 */
#include "calrun.h"
#include <cmath>
#include <cstdlib>
#include <cstring>

double UsableStep(double step) {
    // The finite test is needed because NaN fails the range comparisons. -0.25 becomes 0.25, while
    // 0.004 and 150 become 1.0.
    if (!std::isfinite(step) || (step > -0.005 && step < 0.005) || step > 100.0 || step < -100.0) return 1.0;
    return std::fabs(step);
}

double ToleranceForStep(double step) {
    const double size = std::fabs(step);
    return size > 0.5 ? 0.25 : 0.4 * size;
}

double CheckedTolerance(double tolerance, double step) {
    // For a step of 2 the limit is 0.8: a typed 0.7 stays, and 0.9 falls back to 0.25.
    return tolerance > 0.4 * std::fabs(step) ? ToleranceForStep(step) : tolerance;
}

std::vector<CCalPosition> BuildScanPoints(const CCalPosition& start, const CCalPosition& end, double step, int axis) {
    std::vector<CCalPosition> points{start};
    if (axis < 0 || axis > 2) return points;
    step = UsableStep(step);
    const double s = start[size_t(axis)];
    const double e = end[size_t(axis)];
    const double direction = e >= s ? 1.0 : -1.0;
    // Beyond the end by rounding only: a thousand millionth of the step.
    const double slack = 1e-9 * step;
    // Multiplying from the start keeps rounding errors from adding up. From 0 to -1 by 0.4 the
    // points are 0, -0.4 and -0.8.
    for (long i = 1;; ++i) {
        const double v = s + direction * double(i) * step;
        if (direction * (v - e) > slack) break;
        CCalPosition p = start;
        p[size_t(axis)] = v;
        points.push_back(p);
    }
    return points;
}

int DetectWorkingAxis(const CCalPosition& start, const CCalPosition& end) {
    int axis = 0;
    double largest = 0.0;
    for (int a = 0; a < 3; ++a) {
        const double travel = std::fabs(end[size_t(a)] - start[size_t(a)]);
        if (travel > largest) {
            largest = travel;
            axis = a;
        }
    }
    return axis;
}

CString FormatScanPoint(const CCalPosition& p) {
    CString text;
    text.Format("%.6lf, %.6lf, %.6lf", p[0], p[1], p[2]);
    return text;
}

CCalPosition ParseScanPoint(const CString& text) {
    CCalPosition p{0, 0, 0};
    const char* rest = text.c_str();
    for (double& v : p) {
        const size_t run = std::strspn(rest, " +-.0123456789");
        v = std::atof(CString(rest, run).c_str());
        rest += run;
        // At the end of the text the pointer stays on the terminator, so later numbers read as 0.
        if (*rest) ++rest;
    }
    return p;
}

double CLaserSteadiness::ToleranceFor(int precision) {
    static constexpr double kTolerances[] = {0.01, 0.001, 0.0001, 0.00001, 0.000001};
    return precision >= 2 && precision <= 6 ? kTolerances[precision - 2] : 0.00001;
}

bool CLaserSteadiness::Tick(double value, int precision, int dwellCount) {
    // The value as the dialog shows it.
    const double shown = std::atof(FormatString("%.6lf", value).c_str());
    const bool steady = std::fabs(shown - m_dPrevious) < ToleranceFor(precision);
    m_nStable = steady ? m_nStable + 1 : 0;
    if (m_nStable > dwellCount) m_nStable = dwellCount;
    m_dPrevious = shown;
    return steady;
}
