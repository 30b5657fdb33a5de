/*
 * Watches the numeric fields and opens the calculator as soon as an operator is typed after a
 * number. Each change sends the field's text through RequestedOperation; a single operator found
 * there starts the popup with the leading number, and only OK puts a result back.
 */
#include "inlinemathdlg.h"
#include "framework/gui/messages.h"
#include "inlinemathpopup.h"

IMPLEMENT_DYNAMIC(CInlineMathDlg, CDialogDefault)

BEGIN_MESSAGE_MAP(CInlineMathDlg, CDialogDefault)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_EDIT_X, IDC_EDIT_6, OnUpdateEdit)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_EDIT_7, IDC_EDIT_9, OnUpdateEdit)
END_MESSAGE_MAP()

CInlineMathDlg::CInlineMathDlg() = default;

CInlineMathDlg::CInlineMathDlg(UINT nIDTemplate, CWnd* pParent) : CDialogDefault(nIDTemplate, pParent) {}

CInlineMathDlg::~CInlineMathDlg() = default;

// A sign in first place belongs to the number: "5-" and "-5-" count, but "-5" does not, nor does
// "5-3-", where the operator occurs twice past the start.
int CInlineMathDlg::FindOperator(const CString& text, char op, int code) {
    size_t first = text.find(op);
    if (first == CString::npos) return 0;
    size_t last = text.rfind(op);
    bool isSign = op == '+' || op == '-';
    if (isSign && first == 0 && last > 0) return code;
    if (first > 0 && first == last) return code;
    return 0;
}

int CInlineMathDlg::RequestedOperation(const CString& text) {
    int sum = FindOperator(text, '+', CInlineMathPopup::kAdd) + FindOperator(text, '-', CInlineMathPopup::kSubtract) +
              FindOperator(text, '*', CInlineMathPopup::kMultiply) + FindOperator(text, '/', CInlineMathPopup::kDivide);
    // The codes are the separate bits 1, 2, 4 and 8, so a mixed sum such as 1 + 4 = 5 for "5+*"
    // matches no case and opens nothing.
    switch (sum) {
    case CInlineMathPopup::kAdd:
    case CInlineMathPopup::kSubtract:
    case CInlineMathPopup::kMultiply:
    case CInlineMathPopup::kDivide: return sum;
    default: return 0;
    }
}

CString CInlineMathDlg::StartText(const CString& text) {
    return text.SpanIncluding("+-0.0123456789");
}

BOOL CInlineMathDlg::EvaluateInPlace(CString& text) {
    int operation = RequestedOperation(text);
    if (operation == 0) return FALSE;
    CInlineMathPopup calculator;
    calculator.SetStartValue(StartText(text));
    calculator.SetOperation(operation);
    if (calculator.DoModal() != IDOK) return FALSE;
    text = calculator.GetResult();
    return TRUE;
}

void CInlineMathDlg::OnUpdateEdit(UINT nID) {
    if (m_bSuspended) return;
    CString text;
    GetDlgItemText(int(nID), text);
    // Writing the result can raise EN_CHANGE again; a plain number such as "-2.5" asks for no
    // operation, so no second calculator opens.
    if (EvaluateInPlace(text)) SetDlgItemText(int(nID), text.c_str());
}
