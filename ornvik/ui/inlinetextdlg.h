// The modeless comment window of an automatic run: the operator types a comment for the inspection
// report; OK or Cancel lets the run go on, and the next step of the run reads the text and destroys it.
#pragma once
#include "framework/gui/gdiobjects.h"
#include "cdialogdefault.h"

class CInlineTextDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CInlineTextDlg)
public:
    enum { IDD = 852, IDC_PROMPT = 5096, IDC_TEXT = 5022 };

    explicit CInlineTextDlg(CWnd* pParent = nullptr);
    ~CInlineTextDlg() override;

    // Modeless and without a parent; the owner sets the prompt before and shows the window after.
    BOOL Create();
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    // The text as typed so far, also while the window is still open.
    CString GetEnteredText();

    CString m_strPrompt;
    CString m_strText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CFont m_promptFont;
};
