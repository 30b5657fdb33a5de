// The page set-up dialog: the printer, the paper's margins (in thousandths of an inch) and its orientation,
// through the modal seam. A responder sets m_psd.rtMargin (and the printer) and returns IDOK.
#pragma once
#include "commondialog.h"

constexpr DWORD PSD_MARGINS = 0x00000002;
constexpr DWORD PSD_INTHOUSANDTHSOFINCHES = 0x00000004;
constexpr DWORD PSD_DISABLEORIENTATION = 0x00000100;

struct PAGESETUPDLG {
    DWORD Flags = 0;
    RECT rtMargin{};  // left, top, right, bottom
};

class CPageSetupDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CPageSetupDialog)
public:
    explicit CPageSetupDialog(DWORD dwFlags = PSD_MARGINS | PSD_INTHOUSANDTHSOFINCHES, CWnd* pParentWnd = nullptr);
    void GetMargins(RECT* margins) const;
    // The printer shown first, and the one chosen; empty for the system's default.
    void SetPrinterName(const CString& name) { m_strPrinter = name; }
    CString GetDeviceName() const { return m_strPrinter; }

    PAGESETUPDLG m_psd;

protected:
    INT_PTR RunNative() override;

private:
    CString m_strPrinter;
};
