// "Ornvik - Vector Point File Viewer": the records of one block of the file the vector-point dialog has
// open, read through that dialog.
#pragma once
#include "framework/gui/dialog.h"
#include "framework/gui/listctrl.h"
#include "framework/gui/controls.h"

class CVectorDccPoint;

class CVectorPointFileEditTools : public CDialog {
    DECLARE_DYNAMIC(CVectorPointFileEditTools)
public:
    enum { IDD = 3534, IDC_RECORDS = 5230, IDC_BLOCKS = 5684, IDC_POINTS = 5146 };

    // decimals: the length display precision of the tolerance and distance rows.
    CVectorPointFileEditTools(CVectorDccPoint& owner, int decimals);

    BOOL OnInitDialog() override;
    void OnBlockSelect();
    CListCtrl& Records() { return m_records; }

    int m_nBlock = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void ListBlock();
    CVectorDccPoint& m_owner;
    int m_nDecimals;
    CListCtrl m_records;
};
