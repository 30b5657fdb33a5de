// The status window: the band at the bottom of the main window that tells the operator, in large type,
// what the program is doing or waiting for, with the hit count of the feature being measured, a line
// summing up the measuring state, the axes and origin still open in a new coordinate system and, with a
// rotary axis, the rotary-axis panel.
#pragma once
#include <memory>
#include <vector>
#include "framework/gui/gdiobjects.h"
#include "framework/gui/wnd.h"

class CRAxisWnd;

// One text as a paint draws it.
struct CStatusText {
    enum Font { kText, kLine, kCount, kPanel, kCaption };
    CString text;
    int x = 0, y = 0;
    UINT align = 0;  // TA_...
    Font font = kText;
    COLORREF color = 0;
};

class StatusWnd : public CWnd {
    DECLARE_DYNAMIC(StatusWnd)
public:
    enum : UINT_PTR { kFlashTimer = 1 };

    StatusWnd();
    ~StatusWnd() override;

    // An empty text puts back the last text set, undoing a flash's text.
    void SetStatusText(const CString& text);
    const CString& GetStatusText() const { return m_strStatusText; }
    // Shows the text for the time, then the text before it; nothing while a flash runs.
    void FlashText(const CString& text, UINT milliseconds);
    // While not empty, the large text shows this notice (the machine link is lost) in red instead.
    void SetLinkNotice(const CString& text);
    const CString& GetLinkNotice() const { return m_strLinkNotice; }
    void ShowIPRecorded();
    bool IsFlashing() const { return m_nFlashTime > 0; }
    void SetRotaryAngle(double degrees);
    CRAxisWnd* GetRotaryPanel() const { return m_pRotaryPanel.get(); }

    // Hits of the feature being measured; a negative count draws nothing.
    void SetCount(int count);
    int GetCount() const { return m_nCount; }

    // The summary line of the measuring state.
    CString GetStatusLine() const;
    // The texts a paint of a client area w by h draws, with lineHeight the height of the set-up panel's
    // lines.
    std::vector<CStatusText> GetTexts(int w, int h, int lineHeight) const;

protected:
    void OnPaint() override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnDestroy() override;

private:
    // Creates, places or removes the rotary panel as the option word says.
    void PlaceRotaryPanel(int w, int h);
    CFont* FontOf(CStatusText::Font font);

    CString m_strLastSetText;
    CString m_strCountText;
    CString m_strSavedText;
    CString m_strLinkNotice;
    int m_nCount = -1;
    int m_nFlashTime = 0;
    std::unique_ptr<CRAxisWnd> m_pRotaryPanel;
    CFont m_CaptionFont;
    CString m_strStatusText;
    CFont m_PanelFont;
    CFont m_TextFont;
    CFont m_CountFont;
    CFont m_LineFont;
};
