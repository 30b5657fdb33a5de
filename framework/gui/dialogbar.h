// A dialog bar: a dialog template docked to a frame. Its controls' commands go to its own message map
// first, then to the frame, and the frame's update handlers enable them.
#pragma once
#include "wnd.h"

class CDialogBar : public CWnd {
    DECLARE_DYNAMIC(CDialogBar)
public:
    // nStyle: CBRS_TOP, CBRS_BOTTOM, CBRS_LEFT or CBRS_RIGHT (toolbar.h) chooses where it docks. The bar
    // is shown; the frame hides it with ShowControlBar.
    BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID);
    CSize m_sizeDefault;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    QWidget* GetClientWidget() const override;

private:
    CWnd* m_pOwner = nullptr;
    QWidget* m_client = nullptr;
};
