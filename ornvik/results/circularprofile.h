// The numbers behind the circular profile of a circle: each probed point's radial deviation from the measured
// and the nominal circle, the radial extremes, the magnification steps and the deviation-from-tolerance text.
// Everything here is in display units (inch or mm) in the circle's working plane.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ornvik/ui/plotgeometry.h"

struct CircularProfileHit {
    double x = 0.0;  // probe-ball centre in the working plane
    double y = 0.0;
    double stylusRadius = 0.0;  // of the stylus that took this point
};

struct CircularProfileCircle {
    double centre[2] = {0.0, 0.0};
    double nominalCentre[2] = {0.0, 0.0};
    double radius = 0.0;
    double nominalRadius = 0.0;
    double plus = 0.0;  // size tolerances, diametral in diameter mode
    double minus = 0.0;
    bool inside = false;
    bool radiusMode = true;
    bool sizeToleranced = false;
};

struct CircularProfilePoint {
    double dirNominal[2] = {0.0, 0.0};
    double dirMeasured[2] = {0.0, 0.0};
    double devNominal = 0.0;
    double devMeasured = 0.0;
    double ballFromMeasured = 0.0;
    double ballFromNominal = 0.0;
    // Signed stylus radius that turns a ball distance into a surface distance (+ inside, - outside).
    double toSurface = 0.0;
    int oot = 0;
};

struct CircularProfileExtremes {
    double rMin = 0.0, rBar = 0.0, rMax = 0.0;                      // about the measured centre
    double rMinNominal = 0.0, rBarNominal = 0.0, rMaxNominal = 0.0;  // about the nominal centre
    int minPoint = -1;
    int maxPoint = -1;
};

// The points in ascending angle about the measured centre. A point at the measured centre has no direction
// and is left out, as it cannot be plotted.
std::vector<CircularProfilePoint> BuildCircularProfile(const CircularProfileCircle& circle,
                                                       const std::vector<CircularProfileHit>& hits);

// Each point's own stylus turns its ball distance into a surface distance before the extremes and the mean.
CircularProfileExtremes CircularProfileRadii(const std::vector<CircularProfilePoint>& points);

// Array positions of the three points of smallest deviation from the measured circle (-1 where fewer exist).
std::array<int, 3> ThreeMinimumPoints(const std::vector<CircularProfilePoint>& points);

// The polar plot's geometry in an area of w by h drawing units: its radius, the best-fit circle's magnified
// radius and the scale from display units to drawing units that holds the circles and every point.
struct CircularProfilePlot {
    int plotRadius = 0;
    double bestFitRadius = 0.0;
    double scale = 0.0;
};
CircularProfilePlot CircularProfilePlotScale(const CircularProfileCircle& circle,
                                             const std::vector<CircularProfilePoint>& points, double magnification,
                                             bool centred, int w, int h);

// Where a point lies in the plot (drawing units, the polar plot centred at (w / 2, w / 2)).
CPlotPoint CircularProfilePosition(const CircularProfileCircle& circle, const CircularProfilePoint& point,
                                   const CircularProfilePlot& plot, double magnification, bool centred, int w);

// Outside the tolerance circles as plotted; a point on a tolerance circle is within.
bool CircularProfileOutside(const CircularProfileCircle& circle, const CPlotPoint& position,
                            const CircularProfilePlot& plot, double magnification, int w);

// The strip's deviation per half height: the larger of the extreme deviations, 1 when they are nothing
// against the circle's size (a perfect circle must not plot its rounding noise).
double CircularProfileStripScale(const std::vector<CircularProfilePoint>& points,
                                 const CircularProfileExtremes& extremes);

// The strip's points for array positions 1 to n - 1 (position 0 is not drawn), the last at its left edge.
std::vector<CPlotPoint> CircularProfileStrip(const std::vector<CircularProfilePoint>& points,
                                             const CircularProfileExtremes& extremes, int w, int h);

struct CircularProfileMagnification {
    double magnification = 10.0;
    double maximum = 500.0;
};
// At the first drawing: the tolerance band takes about a fifth of the plot radius.
CircularProfileMagnification InitialMagnification(const CircularProfileCircle& circle,
                                                  const std::vector<CircularProfilePoint>& points, int w, int h);

// The magnification's steps are tens: n <= 10 gives 10, else the nearest multiple of 10 (5 rounds up).
double RoundMagnification(double n);

// A typed magnification: refused (no value) when the text is no number or below 1, else clamped to maximum.
std::optional<double> TypedMagnification(const std::string& text, double maximum);

// The magnification after a spin step following a typed value: the typed number +/- 5, rounded, clamped.
double SteppedMagnification(double typed, bool up, double maximum);

// The panel's "Dev. Tol." text of value v against nominal n with plus p and minus m (m <= 0): the excess
// outside the zone, else a bar of "-" or "+" of one to four characters by quarter of the tolerance.
std::string DeviationFromTolerance(double v, double n, double p, double m, int precision);
