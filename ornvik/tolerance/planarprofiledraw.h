// The feature profile's plot: axis arrows, scale bar, each point's class symbol with its tail and order
// number, the nominal and limit lines and the axis labels, in 0.01 inch with y up from the lower-left
// corner of a plot of w by h, the same on the screen and on paper.
#pragma once
#include "framework/core/cstring.h"
#include "framework/gui/wintypes.h"
#include "planarprofile.h"

class CDC;

struct PlanarProfileStyle {
    // By class 1 to 5: highest point, above the zone, lowest point, below the zone, in the zone.
    COLORREF colours[5] = {RGB(192, 0, 0), RGB(255, 74, 74), RGB(0, 0, 192), RGB(74, 74, 255), RGB(0, 159, 0)};
    int lineWidth = 1;
    int symbolSize = 3;
    double printScale = 1.0;
    bool sideView = false;      // a PCS view across the deviation axis
    bool tails = false;
    bool verticalTails = true;
    bool showOrder = false;
    bool nominalLevel = false;
    double tailMagnification = 1.0;
    double upper = 0.001;  // the profile zone, inches
    double lower = -0.001;
    int tailBase = 0;      // the level tails start from: half the plot height or square
    CString nominalText, upperText, lowerText, scaleBarText, horizontalLabel, verticalLabel, dateText;
};

void DrawPlanarProfile(CDC& dc, const PlanarProfile& profile, const PlanarProfileStyle& style, int w, int h);
