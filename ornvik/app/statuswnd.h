// The status window: the band at the bottom of the main window that tells the operator, in large type,
// what the program is doing or waiting for, with the hit count of the feature being measured, a line
// summing up the measuring state, the axes and origin still open in a new coordinate system and, with a
// rotary axis, the rotary-axis panel.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>
#include "framework/gui/gdiobjects.h"
#include "framework/gui/wnd.h"

class CDC;
class CPcsTable;
class CFeatureHost;
class CRAxisWnd;

// One text as a paint draws it.
struct CStatusText {
    enum Font { kText, kLine, kCount, kPanel, kCaption };
    CString text;
    int x = 0, y = 0;
    UINT align = 0;  // TA_...
    Font font = kText;
    COLORREF color = 0;
    int height = 0;  // the font's cell height, or less where the text has to shrink to fit
    CRect bounds;    // what it covers of the window
};
// The width and height of a text drawn unrotated in that font at that cell height.
using CStatusMeasure = std::function<CSize(CStatusText::Font font, int height, const CString& text)>;

class StatusWnd : public CWnd {
    DECLARE_DYNAMIC(StatusWnd)
public:
    enum : UINT_PTR { kFlashTimer = 1 };
    // The band's height, and the narrowest band whose texts all show whole.
    static constexpr int kHeight = 75;
    static constexpr int kMinWidth = 640;

    StatusWnd();
    ~StatusWnd() override;
    // The coordinate systems whose current one the band names; set before the window shows.
    void SetPcs(const CPcsTable& pcs) { m_pPcs = &pcs; }
    // The document whose current stylus the summary line names; without one it names none.
    void SetDocument(const CFeatureHost& document) { m_pDocument = &document; }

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
    // The texts a paint of a client area w by h draws, placed by their sizes: each inside the area and
    // clear of the others and of the rotary panel, the texts on the left shrinking where they must.
    std::vector<CStatusText> GetTexts(int w, int h, const CStatusMeasure& measure) const;
    static int FontHeight(CStatusText::Font font);
    // Sizes as the window's fonts draw them on the device context.
    CStatusMeasure MeasureOn(CDC& dc);
    static CRect RotaryPanelRect(int w, int h) { return CRect(w - h - 240, 5, w - 250, h - 5); }
    // The texts the last paint drew, as the operator sees them until the next.
    const std::vector<CStatusText>& GetPaintedTexts() const { return m_painted; }

protected:
    void OnPaint() override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnDestroy() override;

private:
    // Creates, places or removes the rotary panel as the option word says.
    void PlaceRotaryPanel(int w, int h);
    CFont* FontOf(CStatusText::Font font, int height);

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
    // The fonts of texts that had to shrink, by font and height.
    std::map<std::pair<int, int>, std::unique_ptr<CFont>> m_fittedFonts;
    std::vector<CStatusText> m_painted;
    const CPcsTable* m_pPcs = nullptr;
    const CFeatureHost* m_pDocument = nullptr;
};
