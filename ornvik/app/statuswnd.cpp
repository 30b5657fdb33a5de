#include "statuswnd.h"
#include "framework/gui/dc.h"

IMPLEMENT_DYNAMIC(StatusWnd, CWnd)

void StatusWnd::SetStatusText(const CString& text) {
    if (text.IsEmpty()) {
        std::swap(m_strText, m_strPrevious);
    } else {
        m_strPrevious = m_strText;
        m_strText = text;
    }
    Invalidate();
}

void StatusWnd::FlashText(const CString& text, UINT milliseconds) {
    if (m_bFlashing) return;
    m_bFlashing = true;
    m_strFlashSaved = m_strText;
    m_strText = text;
    Invalidate();
    SetTimer(kFlashTimer, milliseconds);
}

void StatusWnd::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kFlashTimer) return;
    KillTimer(kFlashTimer);
    m_bFlashing = false;
    m_strText = m_strFlashSaved;
    Invalidate();
}

void StatusWnd::OnPaint() {
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    dc.FillSolidRect(&rect, RGB(0, 0, 128));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(255, 255, 0));
    rect.DeflateRect(6, 0);
    dc.DrawText(m_strText, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}
