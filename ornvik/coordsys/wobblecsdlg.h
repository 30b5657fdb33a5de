// "Wobble Coordinate System": the operator names the PCS whose axes give the rotary axis and the row of
// them the table turns about.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class CPcsTable;

class CWobbleCsDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CWobbleCsDlg)
public:
    enum {
        IDD = 4020,
        IDC_PCS_NUMBER = 5315,
        IDC_AXIS_X = 1001,
        IDC_AXIS_Y = 1002,
        IDC_AXIS_Z = 381,
        IDC_ACTIVATE = 5048,
        IDS_NOTE = 277,
        IDS_TIP_ACTIVATE = 278,
        IDS_TIP_AXIS = 279,
        IDS_TIP_PCS_NUMBER = 5315,
    };

    explicit CWobbleCsDlg(const CPcsTable& pcs, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

    int m_nPcsNumber = 0;
    int m_nAxis = 0;  // 0 X, 1 Y, 2 Z
    int m_bActivate = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPcsNumberChange();
    void OnPcsNumberFocus();
    DECLARE_MESSAGE_MAP()

private:
    const CPcsTable& m_pcs;
};
