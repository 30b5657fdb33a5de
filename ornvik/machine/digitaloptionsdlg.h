// The digital options dialog: one tree item with a check box for each option of the production cell's
// digital lines; the device's installation takes its functions with it.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class CDigitalOptionsDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CDigitalOptionsDlg)
public:
    enum { IDD = 3598, IDC_OPTIONS = 5711 };
    static constexpr int kOptions = 9;
    // The item ids, 9800 to 9808 in their list order, and the bit of the digital word each sets.
    static constexpr UINT kFirstItem = 9800;
    static const DWORD kBits[kOptions];

    // The word the dialog starts from; after OK, GetWord is the word with the ticked options.
    CDigitalOptionsDlg(DWORD word, CWnd* parent);
    DWORD GetWord() const { return m_dwWord; }
    bool IsTicked(int option) const;
    // As a click on the item's check box.
    void Toggle(int option);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnItemChanged(int option, bool ticked);

    DWORD m_dwWord;
    bool m_bFilling = false;
};
