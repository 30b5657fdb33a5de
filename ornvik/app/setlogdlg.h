// The Set Log dialog: three check boxes for the general, DCC and captured-point logs.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class CSetLogDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CSetLogDlg)
public:
    enum { IDD = 3621, IDC_GENERAL = 1000, IDC_DCC = 1001, IDC_MPDATA = 1002 };

    explicit CSetLogDlg(CWnd* pParent = nullptr);

    // Bits 0 to 2 of the log-choice word, shown and taken back on OK.
    int m_nLogFlags = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
