// Stands in for the graphics window until it is built: an empty child window that the main window
// creates, places and asks to redraw.
#pragma once
#include "framework/gui/wnd.h"

class CGraphicWin : public CWnd {
    DECLARE_DYNAMIC(CGraphicWin)
public:
    void OnRefresh() { Invalidate(); }

protected:
    void OnPaint() override;
};
