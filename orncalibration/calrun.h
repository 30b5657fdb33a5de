// The rules of the automatic calibration run that need no window: the scan points between a start and an
// end position, the step and tolerance rules, the working axis of a start and end, reading a point back
// from its text, and the laser steadiness test.
#pragma once
#include <array>
#include <vector>
#include "framework/core/cstring.h"

using CCalPosition = std::array<double, 3>;

// A step the scan list can use: positive, and 1.0 for one below 0.005 or above 100 in size.
double UsableStep(double step);
// The position tolerance a step gives: 0.4 x |step|, or 0.25 for a step above 0.5.
double ToleranceForStep(double step);
// A typed tolerance, set back by the step's rule when it is above 0.4 x |step|.
double CheckedTolerance(double tolerance, double step);
// Start, then start + i x step on the axis towards end (step made usable), each point kept while it lies
// beyond the end by no more than 1e-9 of the step, so the end itself is never lost to rounding. Only the
// start for an axis other than 0, 1, 2.
std::vector<CCalPosition> BuildScanPoints(const CCalPosition& start, const CCalPosition& end, double step, int axis);
// The axis of the largest travel from start to end; a tie keeps the earlier axis, no travel gives X.
int DetectWorkingAxis(const CCalPosition& start, const CCalPosition& end);
// "%.6lf, %.6lf, %.6lf"
CString FormatScanPoint(const CCalPosition& p);
// The three numbers of a scan point's text: each the leading run of " +-.0123456789", the character
// after it skipped. A missing number reads as 0.
CCalPosition ParseScanPoint(const CString& text);

// Consecutive ticks whose readings, as shown with six decimals, differ by less than the precision's
// tolerance (10^-precision for 2 to 6, else 0.00001), up to the dwell count.
class CLaserSteadiness {
public:
    static double ToleranceFor(int precision);
    // The stable count after this tick's reading; false when the reading broke the run.
    bool Tick(double value, int precision, int dwellCount);
    void Reset() { m_nStable = 0; }
    int StableCount() const { return m_nStable; }
    double PreviousValue() const { return m_dPrevious; }

private:
    int m_nStable = 0;
    double m_dPrevious = 0.0;
};
