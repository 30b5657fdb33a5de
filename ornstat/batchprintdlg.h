// The batch print set-up of one characteristic: which chart pages a batch run prints for it, or for
// every characteristic at once.
#pragma once
#include "framework/gui/dialog.h"

class CBatchPrintDlg : public CDialog {
public:
    static constexpr UINT IDD = 148;
    // The check boxes in the order of the batch bits 2 to 9.
    static constexpr int kBoxes[8] = {1015, 1016, 1017, 1019, 1018, 1020, 1021, 1022};

    explicit CBatchPrintDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

    // The batch bits 2 to 9 of a flag word, and that word with them replaced.
    void SetBits(DWORD word);
    DWORD ApplyBits(DWORD word) const;

    int m_check[8] = {};
    bool m_applyToAll = false;
    CString m_help, m_feature, m_note;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnApplyToAll();

    DECLARE_MESSAGE_MAP()
};
