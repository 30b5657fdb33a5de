// The modeless progress window of long operations: a title, the bounds, a bar stepped by its owner
// and a status text. Its window is created with it.
#pragma once
#include "framework/gui/controls.h"
#include "cdialogdefault.h"

class CProgressDialog : public CDialogDefault {
    DECLARE_DYNAMIC(CProgressDialog)
public:
    enum { IDD = 711, IDC_TITLE = 5147, IDC_LOWER = 5643, IDC_UPPER = 5644, IDC_BAR = 5397, IDC_STATUS = 2175 };

    explicit CProgressDialog(CWnd* pParent = nullptr);
    ~CProgressDialog() override;

    BOOL OnInitDialog() override;
    // The bar takes the stored bounds again and the position goes back to the lower one.
    void ResetRange();
    void StepIt();
    void SetTitleText(UINT stringId);
    void SetStatusText(UINT stringId);
    void SetStatusText(const char* text);
    // The format filled with the value and the upper bound ("Processing %d of %d").
    void SetStatusTextFormat(UINT formatId, int value);

    int m_nLower = 0;
    int m_nPos = 0;
    int m_nUpper = 10;
    CString m_strTitle;
    CString m_strStatus;

    CProgressCtrl& GetBar() { return m_bar; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CProgressCtrl m_bar;
};

// The program-wide progress dialog of the long operation under way: an operation uses the open one or makes
// it, and the one that made it deletes it.
extern CProgressDialog* pCurrentProgress;
