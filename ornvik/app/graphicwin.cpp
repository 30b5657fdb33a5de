#include "graphicwin.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dc.h"
#include "framework/gui/statusbar.h"

IMPLEMENT_DYNAMIC(CGraphicWin, CWnd)

void CGraphicWin::OnPaint() {
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    dc.FillSolidRect(&rect, RGB(0, 0, 0));
}

// Nothing can be picked until the graphics are built, so the selection is always empty.
void CGraphicWin::ShowSelectionStatus(CStatusBar& bar) const {
    constexpr UINT kEntitiesSelected = 737;
    bar.SetPaneText(2, FormatString(AfxLoadString(kEntitiesSelected).c_str(), 0).c_str());
}
