// A plot or legend frame of an analysis window: it draws in 0.01 inch, the plot with y up from its
// lower-left corner and the legend downward from its upper-left one, a few pixels in from its edges.
#pragma once
#include <functional>
#include "framework/gui/wnd.h"

class CDC;

class CPlotFrame : public CWnd {
public:
    using Painter = std::function<void(CDC& dc, int w, int h)>;

    CPlotFrame(CWnd& owner, bool plot, Painter paint) : m_owner(owner), m_bPlot(plot), m_paint(std::move(paint)) {}
    BOOL Create(const CRect& dialogUnits, UINT id);
    // The drawing area in units.
    void GetArea(int& w, int& h) const;
    // A pixel of the frame in the plot's units.
    CPoint ToUnits(CPoint pixel) const;

    // A right press in the plot at a point in units, and its release.
    std::function<void(CPoint)> onRightDown;
    std::function<void()> onRightUp;
    // The pointer moving over the plot, at a pixel of the frame.
    std::function<void(CPoint)> onMouseMove;
    // The cross-hair pointer over the plot, for windows that pick points in it.
    void UseCrossCursor();

protected:
    void OnPaint() override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnRButtonUp(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;

private:
    double PerPixel() const;

    CWnd& m_owner;
    bool m_bPlot;
    Painter m_paint;
};
