// The base of dialogs whose numeric fields take a little arithmetic in place: a number followed by
// one of + - * / opens the calculator with that operation pending, and OK puts its result in the field.
#pragma once
#include "cdialogdefault.h"

class CInlineMathDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CInlineMathDlg)
public:
    // The watched fields; 2649 is not one of them.
    enum {
        IDC_EDIT_X = 2643,
        IDC_EDIT_Y = 2644,
        IDC_EDIT_Z = 2645,
        IDC_EDIT_4 = 2646,
        IDC_EDIT_5 = 2647,
        IDC_EDIT_6 = 2648,
        IDC_EDIT_7 = 2650,
        IDC_EDIT_8 = 2651,
        IDC_EDIT_9 = 2652,
    };

    CInlineMathDlg();
    explicit CInlineMathDlg(UINT nIDTemplate, CWnd* pParent = nullptr);
    ~CInlineMathDlg() override;

    // For the rest of the dialog's life its fields take plain numbers only.
    void SuspendEvaluation() { m_bSuspended = TRUE; }
    BOOL IsEvaluationSuspended() const { return m_bSuspended; }

    // The code when the operator counts as typed after a number, else 0.
    static int FindOperator(const CString& text, char op, int code);
    // The operation the text asks the calculator for: 1, 2, 4 or 8, or 0 for none or more than one.
    static int RequestedOperation(const CString& text);
    // The leading number the calculator starts from, its signs included.
    static CString StartText(const CString& text);
    // Runs the calculator when the text asks for it; true when the text became its result.
    BOOL EvaluateInPlace(CString& text);

protected:
    void OnUpdateEdit(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bSuspended = FALSE;
};
