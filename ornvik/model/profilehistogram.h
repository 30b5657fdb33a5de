// The deviation histogram of a digitised-point line against the CAD model: 14 cells across a profile band
// of 8 cell widths each side, and the counts outside the band, the control limits and the filter.
#pragma once

class IwBrep;

constexpr int kProfileCells = 14;
constexpr int kProfileBands = 5;

// The loaded CAD model and where its coordinate system lies: a point p of the machine is the model's
// axes * (p - origin).
struct CProfileModel {
    const IwBrep* body = nullptr;
    double origin[3] = {0.0, 0.0, 0.0};
    double axes[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
};

// The cell of a deviation for cell width w > 0: below 0 by ceil(d / w), from 0 by floor(d / w), the two
// outer cells catching everything beyond six widths.
int ProfileHistogramCell(double deviation, double width, int cells);
