// A white child window of a dialog drawn in 0.01 inch units with y up from its lower-left corner, as
// the program's schematics and sketches are.
#pragma once
#include "framework/gui/wnd.h"

class CDC;

class CInchPicture : public CWnd {
public:
    // Made in the dialog at a rectangle in dialog units, with the control id it stands for.
    BOOL Create(CWnd* dialog, const RECT& dialogUnits, UINT id);
    // The drawing's size in its units.
    void GetDrawingSize(double& width, double& height) const;
    // Where a point of the drawing lies in the window's pixels, and back.
    CPoint ToDevice(double x, double y) const;
    void ToDrawing(CPoint device, double& x, double& y) const;

protected:
    void OnPaint() override;
    virtual void Draw(CDC& dc, double width, double height) = 0;
};
