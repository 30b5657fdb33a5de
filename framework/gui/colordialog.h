// The colour dialog.
#pragma once
#include "commondialog.h"

constexpr DWORD CC_RGBINIT = 0x00000001;
constexpr DWORD CC_FULLOPEN = 0x00000002;

struct CHOOSECOLOR {
    COLORREF rgbResult = 0;
    DWORD Flags = 0;
    // Sixteen slots, read when the dialog opens and written back when it closes.
    COLORREF* lpCustColors = nullptr;
};

class CColorDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CColorDialog)
public:
    static constexpr int kCustomColors = 16;

    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);
    COLORREF GetColor() const { return m_cc.rgbResult; }
    // The colour the dialog shows, and what a responder answers with.
    void SetCurrentColor(COLORREF clr) { m_cc.rgbResult = clr; }
    // The custom colour slots that every colour dialog of the program shares.
    static COLORREF* GetSavedCustomColors();

    CHOOSECOLOR m_cc;

protected:
    INT_PTR RunNative() override;
};
