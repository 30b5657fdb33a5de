// "PCS Component Name": the numbered features of the current program beside a datum-name field.
#pragma once
#include "ornvik/ui/cdialogdefault.h"
#include "ornvik/ui/featuresortlistctrl.h"

class CObList;

class CPcsComponentNameDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CPcsComponentNameDlg)
public:
    enum { IDD = 3524, IDC_FEATURES = 5230, IDC_NAME = 5488, IDC_HELP_TEXT = 1487, IDS_HELP_TEXT = 2509 };

    // steps: the current program's steps in program order (null for none).
    explicit CPcsComponentNameDlg(const CObList* steps, CWnd* pParent = nullptr);

    CFeatureSortListCtrl& GetList() { return m_list; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void FillList();

    const CObList* m_steps;
    CFeatureSortListCtrl m_list;
    CString m_strName;
};
