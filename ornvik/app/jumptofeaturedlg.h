// The dialog of Jump To Feature: the number of the feature the results list is scrolled to, from 1 to
// the program's feature count.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class CJumpToFeatureDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CJumpToFeatureDlg)
public:
    enum { IDD = 707, IDC_NUMBER = 5233, IDC_LOWEST = 5643, IDC_HIGHEST = 5644 };

    CJumpToFeatureDlg(CWnd* pParent, int featureCount);

    BOOL OnInitDialog() override;
    // A number outside the range keeps the dialog open with the whole entry selected for another try.
    void OnOK() override;

    CString m_strNumber;
    int m_nResult = 0;
    int m_nLowest = 1;
    int m_nHighest = 0;

private:
    int m_nFeatureCount;
};
