// Stands in for the graphics window until it is built: an empty child window that the main window
// creates, places and asks to redraw.
#pragma once
#include "framework/gui/wnd.h"
#include "ornvik/graphics/graphicselection.h"

class CStatusBar;

class CGraphicWin : public CWnd {
    DECLARE_DYNAMIC(CGraphicWin)
public:
    void OnRefresh() { Invalidate(); }
    // Pane 2 of the main window's status bar: how many entities are picked.
    void ShowSelectionStatus(CStatusBar& bar) const;

    CGraphicSelection m_Selection;
    // The unique id of the program step that loaded the CAD model; 0 while none.
    int m_nCadStepId = 0;

protected:
    void OnPaint() override;
};
