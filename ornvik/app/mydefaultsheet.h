// The property sheet of the main program's settings dialogs: moving or resizing it redraws the graphics
// window, so that no stale image stays behind it.
#pragma once
#include "framework/gui/propertysheet.h"

class MyDefaultSheet : public CPropertySheet {
    DECLARE_DYNAMIC(MyDefaultSheet)
public:
    explicit MyDefaultSheet(const char* pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit MyDefaultSheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~MyDefaultSheet() override;

    BOOL OnInitDialog() override;

protected:
    void OnMove(int x, int y) override;
    void OnSize(UINT nType, int cx, int cy) override;

private:
    void RefreshGraphics();
};
