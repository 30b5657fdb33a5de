// "Select Math Function": the math functions that suit the features highlighted in the feature selection,
// with the syntax and an explanation of the one under the cursor; answers the chosen function's command.
#pragma once
#include "framework/gui/dialog.h"
#include "framework/gui/gdiobjects.h"

class CGenSelector : public CDialog {
    DECLARE_DYNAMIC(CGenSelector)
public:
    enum { IDD = 899, IDC_FUNCTIONS = 5230, IDC_SYNTAX = 5147, IDC_EXPLANATION = 5282 };

    explicit CGenSelector(CWnd* pParent = nullptr);

    // Group 0 counts as 802, the four basic functions; 2430 and 2727 are groups of one; others add nothing.
    void AddFunctionGroup(int group);
    void AddFunction(UINT command);

    BOOL OnInitDialog() override;

    int m_nGroup = 0;
    BYTE m_bAllowDiameterAveraging = 0;
    BYTE m_bAllowStylusUpdate = 0;
    BYTE m_bAllDistances = 0;
    int m_nCommand = 0;

protected:
    void OnSelChange();
    void OnDblClk();
    DECLARE_MESSAGE_MAP()

private:
    CFont m_boldFont;
};
