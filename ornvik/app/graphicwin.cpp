#include "graphicwin.h"
#include "framework/gui/dc.h"

IMPLEMENT_DYNAMIC(CGraphicWin, CWnd)

void CGraphicWin::OnPaint() {
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    dc.FillSolidRect(&rect, RGB(0, 0, 0));
}
