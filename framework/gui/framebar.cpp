/*
 * Both handlers give CWnd's own routing the first try and hand m_pOwner only what it declined,
 * provided that the owner has a window.
 */
#include "framebar.h"

IMPLEMENT_DYNAMIC(CFrameBar, CWnd)

BOOL CFrameBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (CWnd::OnCommand(wParam, lParam)) return TRUE;
    return m_pOwner && m_pOwner->IsWindow() ? m_pOwner->OnCommand(wParam, lParam) : FALSE;
}

BOOL CFrameBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (CWnd::OnNotify(wParam, lParam, pResult)) return TRUE;
    return m_pOwner && m_pOwner->IsWindow() ? m_pOwner->OnNotify(wParam, lParam, pResult) : FALSE;
}
