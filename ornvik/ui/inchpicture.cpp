/*
 * Gives derived windows a drawing surface in 0.01 inch units whose y axis rises from the
 * lower-left corner: OnPaint clears the window, sets up the mapping and calls Draw, while ToDevice
 * and ToDrawing convert points between the drawing and pixels.
 */
#include "inchpicture.h"
#include <QWidget>
#include <cmath>
#include "framework/gui/dc.h"
#include "framework/gui/dlgtemplate.h"

namespace {
double Dpi(const QWidget* w, bool vertical) {
    const int dpi = w ? (vertical ? w->logicalDpiY() : w->logicalDpiX()) : 96;
    return dpi > 0 ? dpi : 96.0;
}
}  // namespace

BOOL CInchPicture::Create(CWnd* dialog, const RECT& dialogUnits, UINT id) {
    return CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, AfxMapDialogRect(CRect(dialogUnits)), dialog, id);
}

void CInchPicture::GetDrawingSize(double& width, double& height) const {
    const QWidget* w = GetSafeHwnd();
    width = w ? w->width() * 100.0 / Dpi(w, false) : 0.0;
    height = w ? w->height() * 100.0 / Dpi(w, true) : 0.0;
}

// At 96 dpi in a window 200 pixels high, (100, 50) becomes x = 96 and y = 200 - 48 = 152.
CPoint CInchPicture::ToDevice(double x, double y) const {
    const QWidget* w = GetSafeHwnd();
    if (!w) return {};
    return CPoint(int(std::lround(x * Dpi(w, false) / 100.0)),
                  int(std::lround(w->height() - y * Dpi(w, true) / 100.0)));
}

void CInchPicture::ToDrawing(CPoint device, double& x, double& y) const {
    const QWidget* w = GetSafeHwnd();
    x = w ? device.x * 100.0 / Dpi(w, false) : 0.0;
    y = w ? (w->height() - device.y) * 100.0 / Dpi(w, true) : 0.0;
}

void CInchPicture::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // The fill comes before the mapping mode because client is in pixels.
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    dc.SetMapMode(MM_LOENGLISH);
    // MM_LOENGLISH counts y upwards from the origin, so the origin moves to the bottom edge.
    dc.SetViewportOrg(0, client.Height());
    double width = 0.0, height = 0.0;
    GetDrawingSize(width, height);
    Draw(dc, width, height);
}
