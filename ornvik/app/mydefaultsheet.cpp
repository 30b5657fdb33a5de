/*
 * Keeps the graphics window fresh while a settings sheet is moved or resized. Both handlers let
 * the base class act first and then share one refresh.
 */
#include "mydefaultsheet.h"
#include "mainwnd.h"

IMPLEMENT_DYNAMIC(MyDefaultSheet, CPropertySheet)

MyDefaultSheet::MyDefaultSheet(const char* pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage) {}

MyDefaultSheet::MyDefaultSheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage) {}

MyDefaultSheet::~MyDefaultSheet() = default;

BOOL MyDefaultSheet::OnInitDialog() {
    CPropertySheet::OnInitDialog();
    // TRUE leaves the initial focus to the system.
    return TRUE;
}

void MyDefaultSheet::OnMove(int x, int y) {
    CPropertySheet::OnMove(x, y);
    RefreshGraphics();
}

void MyDefaultSheet::OnSize(UINT nType, int cx, int cy) {
    CPropertySheet::OnSize(nType, cx, cy);
    RefreshGraphics();
}

void MyDefaultSheet::RefreshGraphics() {
    // Without a MainWnd, or before its graphics window exists, nothing is redrawn.
    if (auto* frame = dynamic_cast<MainWnd*>(AfxGetMainWnd()); frame && frame->m_GraphicWin.IsWindow())
        frame->m_GraphicWin.OnRefresh();
}
