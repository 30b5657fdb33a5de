// The status window: a strip of the main window that shows what the program is doing, and texts flashed
// for a while.
#pragma once
#include "framework/gui/wnd.h"

class StatusWnd : public CWnd {
    DECLARE_DYNAMIC(StatusWnd)
public:
    enum : UINT_PTR { kFlashTimer = 1 };

    // An empty text restores the text shown before.
    void SetStatusText(const CString& text);
    const CString& GetStatusText() const { return m_strText; }
    // Shows the text for the time, then the text before it; nothing while an earlier one is shown.
    void FlashText(const CString& text, UINT milliseconds);

protected:
    void OnPaint() override;
    void OnTimer(UINT_PTR nIDEvent) override;

private:
    CString m_strText;
    CString m_strPrevious;
    CString m_strFlashSaved;
    bool m_bFlashing = false;
};
