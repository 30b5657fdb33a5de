// The picture of a plot with pickable nodes (the extended distances, the intersect selector): a child
// window in place of the dialog's picture that paints through its dialog and hands it the pointer and the
// wheel, all in the drawing's units (0.01 inch, y up, the origin at the lower-left corner).
#pragma once
#include "ornvik/ui/inchpicture.h"

class CDC;

// One pickable point of a plot.
struct PlotNode {
    double x = 0.0;  // drawing units
    double y = 0.0;
    double point[3] = {0.0, 0.0, 0.0};  // inches
    double radius = 0.0;                // the drawn circle around a centre node
    int pickable = 0;                   // above 0 when the node may be picked
};

// A node is under the pointer when both differences are at most this many drawing units.
constexpr double kNodePickTolerance = 10.0;
inline bool IsNodeUnder(const PlotNode& node, double x, double y) {
    return node.x - x <= kNodePickTolerance && x - node.x <= kNodePickTolerance &&
           node.y - y <= kNodePickTolerance && y - node.y <= kNodePickTolerance;
}

class CNodeCanvas {
public:
    virtual ~CNodeCanvas() = default;
    virtual void DrawSchematic(CDC& dc, double width, double height) = 0;
    // WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_RBUTTONDOWN or WM_LBUTTONDBLCLK at a point of the drawing.
    virtual void OnSchematicMouse(UINT message, double x, double y) = 0;
    // The wheel over the picture (positive away from the user); false leaves it to the dialog.
    virtual bool OnSchematicWheel(int) { return false; }
};

class CNodePicture : public CInchPicture {
public:
    // Made in the dialog at a rectangle in dialog units, with the picture's id; the pointer over it is the
    // dialogs' node cursor.
    BOOL Create(CWnd* dialog, const RECT& dialogUnits, UINT id, CNodeCanvas* canvas);

protected:
    void Draw(CDC& dc, double width, double height) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point) override;

private:
    void Forward(UINT message, CPoint device);

    CNodeCanvas* m_canvas = nullptr;
};
