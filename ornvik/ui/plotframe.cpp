#include "plotframe.h"
#include <QWidget>
#include "framework/gui/dc.h"
#include "framework/gui/dlgtemplate.h"

namespace {
constexpr int kInset = 4;  // pixels
constexpr COLORREF kButtonFace = RGB(240, 240, 240);
}  // namespace

BOOL CPlotFrame::Create(const CRect& dialogUnits, UINT id) {
    if (!CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, AfxMapDialogRect(dialogUnits), &m_owner, id))
        return FALSE;
    // Moves without a button pressed reach the plot too.
    if (QWidget* client = m_bPlot ? GetClientWidget() : nullptr) client->setMouseTracking(true);
    return TRUE;
}

void CPlotFrame::UseCrossCursor() {
    if (QWidget* client = GetClientWidget()) client->setCursor(Qt::CrossCursor);
}

double CPlotFrame::PerPixel() const {
    const QWidget* w = GetSafeHwnd();
    return 100.0 / (w && w->logicalDpiX() > 0 ? w->logicalDpiX() : 96.0);
}

void CPlotFrame::GetArea(int& w, int& h) const {
    CRect client;
    GetClientRect(&client);
    w = int((client.Width() - 2 * kInset) * PerPixel());
    h = int((client.Height() - (m_bPlot ? 2 * kInset : 2)) * PerPixel());
}

CPoint CPlotFrame::ToUnits(CPoint pixel) const {
    CRect client;
    GetClientRect(&client);
    return CPoint(int((pixel.x - kInset) * PerPixel()), int((client.Height() - kInset - pixel.y) * PerPixel()));
}

void CPlotFrame::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, m_bPlot ? RGB(255, 255, 255) : kButtonFace);
    dc.SetMapMode(MM_LOENGLISH);
    int w = 0, h = 0;
    GetArea(w, h);
    if (m_bPlot) {
        dc.SetViewportOrg(kInset, client.Height() - kInset);
    } else {
        dc.SetViewportOrg(kInset, kInset);
        dc.SetBkColor(kButtonFace);
    }
    if (m_paint) m_paint(dc, w, h);
}

void CPlotFrame::OnRButtonDown(UINT, CPoint point) {
    if (m_bPlot && onRightDown) onRightDown(ToUnits(point));
}

void CPlotFrame::OnRButtonUp(UINT, CPoint) {
    if (m_bPlot && onRightUp) onRightUp();
}

void CPlotFrame::OnMouseMove(UINT, CPoint point) {
    if (m_bPlot && onMouseMove) onMouseMove(point);
}
