// "Tolerance Format": which of the four formats, bilateral, MMC, LMC or RFS, new features take. Enter
// confirms the radio chosen; the dialog has no OK button. It opens on the format of the global feature flags.
#pragma once
#include "framework/core/types.h"
#include "ornvik/ui/cdialogdefault.h"

class CTolFormatDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CTolFormatDlg)
public:
    enum { IDD = 158, IDC_BILATERAL = 2201, IDC_MMC = 2202, IDC_LMC = 2203, IDC_RFS = 2204 };
    enum Format { kBilateral, kMMC, kLMC, kRFS };

    explicit CTolFormatDlg(CWnd* pParent = nullptr);

    // The radio of a flag word's format bits: the last of bilateral, MMC, LMC, RFS found wins.
    static int FormatOfFlags(DWORD flags);
    // The flag bit of a radio, and the step message it records.
    static DWORD FlagOfFormat(int format);
    static UINT MessageOfFormat(int format);

    BOOL OnInitDialog() override;

    int m_nFormat = kBilateral;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
