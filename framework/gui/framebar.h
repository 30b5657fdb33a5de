// A bar of a frame: the commands and notifications of its controls that its own message map leaves go on
// to the frame it belongs to.
#pragma once
#include "wnd.h"

class CFrameBar : public CWnd {
    DECLARE_DYNAMIC(CFrameBar)
public:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    CWnd* m_pOwner = nullptr;
};
