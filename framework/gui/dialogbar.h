// A dialog bar: a dialog template docked to a frame. Its controls' commands go to its own message map
// first, then to the frame, and the frame's update handlers enable them.
#pragma once
#include "framebar.h"

class CDialogBar : public CFrameBar {
    DECLARE_DYNAMIC(CDialogBar)
public:
    // nStyle: CBRS_TOP, CBRS_BOTTOM, CBRS_LEFT or CBRS_RIGHT (toolbar.h) chooses where it docks. The bar
    // is shown; the frame hides it with ShowControlBar.
    BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID);
    CSize m_sizeDefault;

    QWidget* GetClientWidget() const override;

private:
    QWidget* m_client = nullptr;
};
