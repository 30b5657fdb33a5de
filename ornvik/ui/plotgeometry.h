// The value types every plotting window maps its values with: a point of doubles, a rectangle of window
// pixels and an extent of plot units. A rectangle or extent is "y up" (top >= bottom, plot units) or
// "y down" (top <= bottom, window pixels); the operations that care take the flag.
#pragma once
#include <cstdint>

struct CPlotPoint {
    double x = 0.0;
    double y = 0.0;

    CPlotPoint() = default;
    CPlotPoint(double px, double py) : x(px), y(py) {}
    void Set(double px, double py) {
        x = px;
        y = py;
    }
    void Offset(double dx, double dy) {
        x += dx;
        y += dy;
    }
    CPlotPoint& operator+=(const CPlotPoint& p) {
        Offset(p.x, p.y);
        return *this;
    }
    CPlotPoint operator+(const CPlotPoint& p) const { return CPlotPoint(*this) += p; }
    struct IntPoint {
        int x = 0;
        int y = 0;
    };
    // Each coordinate rounded half away from zero.
    IntPoint ToPoint() const;
    const CPlotPoint& Get() const { return *this; }
};

struct CPlotRect {
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t top = 0;
    std::int32_t bottom = 0;

    CPlotRect() = default;
    CPlotRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) : left(l), right(r), top(t), bottom(b) {}
    std::int32_t Width() const { return right - left; }
    // The largest square centred in the rectangle; the empty rectangle when its sides are out of order.
    CPlotRect CenteredSquare(bool yUp) const;
};

struct CPlotExtent {
    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
    double bottom = 0.0;

    CPlotExtent() = default;
    CPlotExtent(double l, double t, double r, double b) : left(l), right(r), top(t), bottom(b) {}
    void Set(double l, double t, double r, double b) { *this = CPlotExtent(l, t, r, b); }
    double Width() const { return right - left; }
    // The smallest square centred on the extent that holds it; all zeros when its sides are out of order.
    CPlotExtent EnclosingSquare(bool yUp) const;
    // Grows to hold the box. x grows before y is tested, so a box with y out of order still widens the
    // extent while the answer is false; a box with x out of order changes nothing.
    bool Include(double l, double t, double r, double b, bool yUp);
    bool IncludeBox(double l, double r, double t, double b) { return Include(l, t, r, b, true); }
    CPlotExtent& CopyTo(CPlotExtent& target) const {
        target = *this;
        return target;
    }
    const CPlotExtent& Get() const { return *this; }
};

// The horizontal, vertical and normal axis of a working plane, by its letter ('A' XY, 'B' YZ, 'C' ZX) or
// its plane code ('2', '6', '4'); XY for any other.
void PlotPlaneAxes(char plane, int& q, int& v, int& n);
