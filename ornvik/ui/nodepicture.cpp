#include "nodepicture.h"
#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <cmath>
#include "framework/gui/dc.h"
#include "framework/gui/dialog.h"
#include "framework/gui/dlgtemplate.h"

namespace {
// The node cursor: cross hairs through a small ring, the hot spot at their crossing.
const QCursor& NodeCursor() {
    static const QCursor cursor = [] {
        QPixmap picture(32, 32);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, 3));
        painter.drawLine(16, 2, 16, 30);
        painter.drawLine(2, 16, 30, 16);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(16, 2, 16, 30);
        painter.drawLine(2, 16, 30, 16);
        painter.setPen(QPen(QColor(0, 0, 192), 2));
        painter.drawEllipse(QPointF(16, 16), 6, 6);
        painter.end();
        return QCursor(picture, 16, 16);
    }();
    return cursor;
}

double Dpi(const QWidget* w, bool vertical) {
    const int dpi = w ? (vertical ? w->logicalDpiY() : w->logicalDpiX()) : 96;
    return dpi > 0 ? dpi : 96.0;
}
}  // namespace

BOOL CNodePicture::Create(CWnd* dialog, const RECT& dialogUnits, UINT id, CNodeCanvas* canvas) {
    m_canvas = canvas;
    const CRect rect = AfxMapDialogRect(CRect(dialogUnits));
    if (!CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, dialog, id)) return FALSE;
    QWidget* w = GetSafeHwnd();
    w->setMouseTracking(true);
    w->setCursor(NodeCursor());
    return TRUE;
}

void CNodePicture::GetDrawingSize(double& width, double& height) const {
    const QWidget* w = GetSafeHwnd();
    width = w ? w->width() * 100.0 / Dpi(w, false) : 0.0;
    height = w ? w->height() * 100.0 / Dpi(w, true) : 0.0;
}

CPoint CNodePicture::ToDevice(double x, double y) const {
    const QWidget* w = GetSafeHwnd();
    if (!w) return {};
    return CPoint(int(std::lround(x * Dpi(w, false) / 100.0)),
                  int(std::lround(w->height() - y * Dpi(w, true) / 100.0)));
}

void CNodePicture::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    dc.SetMapMode(MM_LOENGLISH);
    dc.SetViewportOrg(0, client.Height());
    double width = 0.0, height = 0.0;
    GetDrawingSize(width, height);
    if (m_canvas) m_canvas->DrawSchematic(dc, width, height);
}

void CNodePicture::Forward(UINT message, CPoint device) {
    const QWidget* w = GetSafeHwnd();
    if (!m_canvas || !w) return;
    m_canvas->OnSchematicMouse(message, device.x * 100.0 / Dpi(w, false),
                               (w->height() - device.y) * 100.0 / Dpi(w, true));
}

void CNodePicture::OnMouseMove(UINT, CPoint point) { Forward(WM_MOUSEMOVE, point); }
void CNodePicture::OnLButtonDown(UINT, CPoint point) { Forward(WM_LBUTTONDOWN, point); }
void CNodePicture::OnRButtonDown(UINT, CPoint point) { Forward(WM_RBUTTONDOWN, point); }
void CNodePicture::OnLButtonDblClk(UINT, CPoint point) { Forward(WM_LBUTTONDBLCLK, point); }
BOOL CNodePicture::OnMouseWheel(UINT, short zDelta, CPoint) {
    return m_canvas && m_canvas->OnSchematicWheel(zDelta) ? TRUE : FALSE;
}
