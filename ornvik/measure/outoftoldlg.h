// "Out of Form Error": asks whether a feature whose form exceeds the multi-point form limit is kept or
// measured again. Probe hits are ignored while it is open.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class COutOfTolDlg : public CDialogDefault {
    DECLARE_DYNAMIC(COutOfTolDlg)
public:
    enum { IDD = 228, IDC_LIMIT = 2039, IDC_EXCESS = 2040, IDC_REMEASURE = 5437 };

    // precision: the read-out's display precision (outside 1 to 20 means 1).
    COutOfTolDlg(double form, int precision, CWnd* pParent = nullptr);

    const CString& GetLimitText() const { return m_strLimit; }
    const CString& GetExcessText() const { return m_strExcess; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnRemeasure();
    DECLARE_MESSAGE_MAP()

private:
    double m_dForm;
    int m_nPrecision;
    CString m_strLimit;
    CString m_strExcess;
};
