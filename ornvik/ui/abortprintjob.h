// The modeless window shown while a report prints: the document and the page being printed. Its
// Cancel asks the print to stop at its next block; the printing code destroys it when done.
#pragma once
#include "framework/gui/dialog.h"

class CAbortPrintDlg : public CDialog {
    DECLARE_DYNAMIC(CAbortPrintDlg)
public:
    enum { IDD = 394, IDC_DOCUMENT = 5100, IDC_PAGE = 5102 };

    explicit CAbortPrintDlg(CWnd* pParent = nullptr);

    void SetDocumentText(const char* text);
    void SetPageText(const char* text);
    void OnCancel() override;
    bool IsCancelled() const { return m_bCancelled; }

    CString m_strDocument;
    CString m_strPage;

private:
    bool m_bCancelled = false;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
