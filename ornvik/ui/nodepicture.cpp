/*
 * Puts a child window into a dialog, paints it through a CNodeCanvas and passes pointer and wheel
 * events to that canvas. Forward converts pointer positions from device to drawing coordinates, so
 * the canvas draws and picks in the same units. The canvas is held as a bare pointer and has to
 * stay alive while the window can still call it.
 */
#include "nodepicture.h"
#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {
// The node cursor: cross hairs through a small ring, the hot spot at their crossing.
const QCursor& NodeCursor() {
    // A pixmap needs the running GUI application, so the cursor is drawn on first use and then
    // shared.
    static const QCursor cursor = [] {
        QPixmap picture(32, 32);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // The wide white lines stay visible on both sides of the thin black ones, so the cross
        // hairs stand out on dark and light plots.
        painter.setPen(QPen(Qt::white, 3));
        painter.drawLine(16, 2, 16, 30);
        painter.drawLine(2, 16, 30, 16);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(16, 2, 16, 30);
        painter.drawLine(2, 16, 30, 16);
        painter.setPen(QPen(QColor(0, 0, 192), 2));
        painter.drawEllipse(QPointF(16, 16), 6, 6);
        // Painting has to end before the pixmap is handed to the cursor.
        painter.end();
        return QCursor(picture, 16, 16);
    }();
    return cursor;
}

}  // namespace

BOOL CNodePicture::Create(CWnd* dialog, const RECT& dialogUnits, UINT id, CNodeCanvas* canvas) {
    // Set before the window exists, so that an event during creation already finds its canvas.
    m_canvas = canvas;
    if (!CInchPicture::Create(dialog, dialogUnits, id)) return FALSE;
    QWidget* w = GetSafeHwnd();
    // Without tracking, Qt reports pointer moves only while a button is held.
    w->setMouseTracking(true);
    w->setCursor(NodeCursor());
    return TRUE;
}

void CNodePicture::Draw(CDC& dc, double width, double height) {
    if (m_canvas) m_canvas->DrawSchematic(dc, width, height);
}

void CNodePicture::Forward(UINT message, CPoint device) {
    if (!m_canvas || !GetSafeHwnd()) return;
    double x = 0.0, y = 0.0;
    ToDrawing(device, x, y);
    m_canvas->OnSchematicMouse(message, x, y);
}

void CNodePicture::OnMouseMove(UINT, CPoint point) { Forward(WM_MOUSEMOVE, point); }
void CNodePicture::OnLButtonDown(UINT, CPoint point) { Forward(WM_LBUTTONDOWN, point); }
void CNodePicture::OnRButtonDown(UINT, CPoint point) { Forward(WM_RBUTTONDOWN, point); }
void CNodePicture::OnLButtonDblClk(UINT, CPoint point) { Forward(WM_LBUTTONDBLCLK, point); }
BOOL CNodePicture::OnMouseWheel(UINT, short zDelta, CPoint) {
    return m_canvas && m_canvas->OnSchematicWheel(zDelta) ? TRUE : FALSE;
}
