// The numbers of the feature profile: each point of a plane placed in the plot of a view and classed
// against the profile zone, the plot's scale and scale bar, the highest and lowest points and the counts.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

// One plotted point.
struct ProfilePoint {
    double plotX = 0.0;  // logical units of 0.01 inch, y up
    double plotY = 0.0;
    double spare1 = 0.0;
    double coords[3] = {0.0, 0.0, 0.0};  // in the profile system, display units
    double deviation = 0.0;              // along the deviation axis, inches
    double spare2 = 0.0;
    std::int32_t cls = 5;  // 1 highest, 2 above the zone, 3 lowest, 4 below the zone, 5 in the zone
    std::int32_t order = 0;  // 1-based place in the point list
};

enum ProfileClass : std::int32_t { kHighest = 1, kAbove = 2, kLowest = 3, kBelow = 4, kInZone = 5 };

struct PlanarProfileInput {
    // Each point in the profile system (or the current system without a plane), inches.
    std::vector<std::array<double, 3>> points;
    int horizontal = 0;     // the plot's axes: indexes into a point
    int vertical = 1;
    int deviationAxis = 2;
    double lower = -0.001;  // the profile zone, inches
    double upper = 0.001;
    double unitFactor = 1.0;
    bool planeAvailable = true;
    int plotWidth = 0;  // logical units
    int plotHeight = 0;
};

struct PlanarProfile {
    std::vector<ProfilePoint> points;
    int squareSize = 0;       // the side of the largest square centred in the plot area
    double scale = 0.8;       // logical units per inch
    double scaleBarInches = 0.0;
    int scaleBarLength = 0;   // logical units
    int highest = -1;         // indexes into points; -1 without points
    int lowest = -1;
    int below = 0;
    int above = 0;
    double sumOfDeviations = 0.0;  // inches
};

// Without a plane every point stays in the zone. A point exactly at a limit is in the zone; of equal
// extreme deviations the first in list order counts.
PlanarProfile ComputePlanarProfile(const PlanarProfileInput& input);
