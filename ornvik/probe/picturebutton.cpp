/*
 * Turns a released left button or a BM_CLICK message into one WM_COMMAND carrying the picture's
 * id, which the page handles like that of an ordinary button.
 */
#include "ornvik/probe/picturebutton.h"
#include <QWidget>
#include "framework/gui/dc.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/gdiobjects.h"
#include "framework/gui/messages.h"

BOOL CPictureButton::Create(const CRect& dialogUnits) {
    return CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, AfxMapDialogRect(dialogUnits), &m_page, UINT(m_id));
}

void CPictureButton::PaintFace(CDC& dc, const CRect& r, bool pressed) {
    dc.FillSolidRect(&r, pressed ? RGB(255, 244, 200) : RGB(255, 255, 255));
    CBrush frame(pressed ? RGB(0, 0, 160) : RGB(128, 128, 128));
    dc.FrameRect(&r, &frame);
}

void CPictureButton::OnLButtonUp(UINT, CPoint) { Click(); }

LRESULT CPictureButton::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Answered here and not passed on, so that code can press the picture without a mouse and take
    // the same checks in Click.
    if (message == BM_CLICK) {
        Click();
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

void CPictureButton::Click() {
    if (IsClickable() && !GetSafeHwnd()->isHidden()) m_page.SendMessage(WM_COMMAND, WPARAM(m_id), 0);
}
