// The font dialog. The platform's font dialog has no colour, so with CF_EFFECTS the colour dialog follows
// an accepted font and its choice is the font's colour.
#pragma once
#include "commondialog.h"
#include "gdiobjects.h"

constexpr DWORD CF_SCREENFONTS = 0x00000001;
constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;
constexpr DWORD CF_EFFECTS = 0x00000100;

struct CHOOSEFONT {
    LOGFONT* lpLogFont = nullptr;
    DWORD Flags = 0;
    COLORREF rgbColors = 0;
};

class CFontDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFontDialog)
public:
    explicit CFontDialog(const LOGFONT* lplfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                         CDC* pdcPrinter = nullptr, CWnd* pParentWnd = nullptr);
    // Cancelled, the dialog keeps the font it opened with.
    INT_PTR DoModal() override;
    void GetCurrentFont(LOGFONT* lplf) const { *lplf = m_lf; }
    COLORREF GetColor() const { return m_cf.rgbColors; }
    // The font the dialog shows, and what a responder answers with.
    void SetCurrentFont(const LOGFONT& lf) { m_lf = lf; }

    CHOOSEFONT m_cf;
    LOGFONT m_lf;

protected:
    INT_PTR RunNative() override;
    void OnAccepted() override;
};
