// Stands in for the graphics window until it is built: an empty child window that the main window
// creates, places and asks to redraw.
#pragma once
#include "framework/gui/wnd.h"
#include "ornvik/graphics/graphicselection.h"

class CGraphicWin : public CWnd {
    DECLARE_DYNAMIC(CGraphicWin)
public:
    void OnRefresh() { Invalidate(); }

    CGraphicSelection m_Selection;

protected:
    void OnPaint() override;
};
