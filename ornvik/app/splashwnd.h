// The splash window shown while the program starts: bitmap 3503 when the program has it, else the
// product title, in a frameless window that closes itself after five seconds.
#pragma once
#include "framework/gui/wnd.h"

class CStartPictureWnd : public CWnd {
    DECLARE_DYNAMIC(CStartPictureWnd)
public:
    enum : UINT_PTR { kCloseTimer = 1 };
    static constexpr UINT kBitmapId = 3503;
    static constexpr UINT kShowMilliseconds = 5000;

    static void Enable(BOOL bEnable);
    // Creates and shows the one splash window when allowed and none exists.
    static void Show(CWnd* pParentWnd);
    static CStartPictureWnd* Current();
    static void Close();

protected:
    void OnPaint() override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void PostNcDestroy() override;

private:
    CStartPictureWnd() = default;
};
