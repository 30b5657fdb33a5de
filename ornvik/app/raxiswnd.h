// The rotary-axis panel: the angle of the rotary table, shown in the status window while the machine has
// a fourth axis.
#pragma once
#include "framework/gui/wnd.h"

class CRAxisWnd : public CWnd {
    DECLARE_DYNAMIC(CRAxisWnd)
public:
    // Redraws only for a change of at least 0.01 degrees.
    void SetAngle(double degrees);
    double GetAngle() const { return m_dAngle; }
    void SetBackgroundColor(COLORREF color) { m_crBackground = color; }
    COLORREF GetBackgroundColor() const { return m_crBackground; }

protected:
    void OnPaint() override;

private:
    double m_dAngle = 0.0;
    COLORREF m_crBackground = RGB(255, 255, 255);
};
