#include "ddx.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <climits>
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "controls.h"
#include "msgbox.h"
#include "numparse.h"
#include "wndimpl.h"

CWnd* CDataExchange::PrepareCtrl(int nIDC) {
    m_idLastControl = nIDC;
    CWnd* c = m_pDlgWnd->GetDlgItem(nIDC);
    if (!c) TRACE("data exchange: the dialog has no control %d", nIDC);
    return c;
}

void CDataExchange::Fail() {
    m_bFailed = true;
    CWnd* c = m_idLastControl ? m_pDlgWnd->GetDlgItem(m_idLastControl) : nullptr;
    if (!c) return;
    c->SetFocus();
    if (auto* e = qobject_cast<QLineEdit*>(c->GetSafeHwnd())) e->selectAll();
}

namespace {
// The control's text, or false when the exchange has failed or there is no control.
bool ControlText(CDataExchange* pDX, int nIDC, CWnd*& control) {
    if (pDX->Failed()) return false;
    control = pDX->PrepareCtrl(nIDC);
    return control != nullptr;
}

void FailWith(CDataExchange* pDX, const CString& message) {
    AfxMessageBox(message.c_str(), MB_ICONEXCLAMATION);
    pDX->Fail();
}

template <class T>
void ExchangeInteger(CDataExchange* pDX, int nIDC, T& value, long long lo, long long hi) {
    CWnd* c = nullptr;
    if (!ControlText(pDX, nIDC, c)) return;
    if (!pDX->m_bSaveAndValidate) {
        c->SetWindowText(FormatString("%lld", static_cast<long long>(value)).c_str());
        return;
    }
    CString text;
    c->GetWindowText(text);
    long long v = 0;
    if (!AfxParseWholeInteger(text, v)) {
        FailWith(pDX, AfxLoadString(lo == 0 && hi == UINT_MAX ? AFX_IDP_PARSE_UINT : AFX_IDP_PARSE_INT));
        return;
    }
    if (v < lo || v > hi) {
        FailWith(pDX, lo == 0 && hi == UINT_MAX ? AfxLoadString(AFX_IDP_PARSE_UINT)
                                                 : AfxFormatStringId(AFX_IDP_PARSE_INT_RANGE, int(lo), int(hi)));
        return;
    }
    value = static_cast<T>(v);
}

template <class T>
void ExchangeReal(CDataExchange* pDX, int nIDC, T& value, int digits) {
    CWnd* c = nullptr;
    if (!ControlText(pDX, nIDC, c)) return;
    if (!pDX->m_bSaveAndValidate) {
        c->SetWindowText(FormatString("%.*g", digits, double(value)).c_str());
        return;
    }
    CString text;
    c->GetWindowText(text);
    double v = 0.0;
    if (!AfxParseWholeDouble(text, v)) {
        FailWith(pDX, AfxLoadString(AFX_IDP_PARSE_REAL));
        return;
    }
    value = static_cast<T>(v);
}
}  // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    CWnd* c = nullptr;
    if (!ControlText(pDX, nIDC, c)) return;
    if (pDX->m_bSaveAndValidate) c->GetWindowText(value);
    else c->SetWindowText(value.c_str());
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) { ExchangeInteger(pDX, nIDC, value, INT_MIN, INT_MAX); }
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) { ExchangeInteger(pDX, nIDC, value, 0, UINT_MAX); }
void DDX_Text(CDataExchange* pDX, int nIDC, short& value) { ExchangeInteger(pDX, nIDC, value, SHRT_MIN, SHRT_MAX); }
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value) { ExchangeInteger(pDX, nIDC, value, 0, 255); }
void DDX_Text(CDataExchange* pDX, int nIDC, double& value) { ExchangeReal(pDX, nIDC, value, 15); }
void DDX_Text(CDataExchange* pDX, int nIDC, float& value) { ExchangeReal(pDX, nIDC, value, 6); }

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    CWnd* c = nullptr;
    if (!ControlText(pDX, nIDC, c)) return;
    if (pDX->m_bSaveAndValidate) value = int(pDX->m_pDlgWnd->IsDlgButtonChecked(nIDC));
    else pDX->m_pDlgWnd->CheckDlgButton(nIDC, UINT(value));
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    CWnd* c = nullptr;
    if (!ControlText(pDX, nIDC, c)) return;
    auto* first = qobject_cast<QRadioButton*>(c->GetSafeHwnd());
    if (!first) return;
    QList<QAbstractButton*> buttons = first->group() ? first->group()->buttons() : QList<QAbstractButton*>{first};
    if (pDX->m_bSaveAndValidate) {
        value = -1;
        for (int i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked()) value = i;
        return;
    }
    for (int i = 0; i < buttons.size(); ++i) AfxSetButtonCheck(buttons[i], i == value ? BST_CHECKED : BST_UNCHECKED);
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
    CWnd* c = nullptr;
    if (!ControlText(pDX, nIDC, c)) return;
    auto* box = dynamic_cast<CComboBox*>(c);
    if (!box) return;
    if (pDX->m_bSaveAndValidate) index = box->GetCurSel();
    else box->SetCurSel(index);
}

namespace {
void ExchangeComboString(CDataExchange* pDX, int nIDC, CString& value, bool exact) {
    CWnd* c = nullptr;
    if (!ControlText(pDX, nIDC, c)) return;
    auto* combo = qobject_cast<QComboBox*>(c->GetSafeHwnd());
    if (!combo) return;
    auto* box = dynamic_cast<CComboBox*>(c);
    if (!box) return;
    if (pDX->m_bSaveAndValidate) {
        c->GetWindowText(value);
        return;
    }
    int i = exact ? box->FindStringExact(-1, value.c_str()) : box->FindString(-1, value.c_str());
    if (i != CB_ERR) box->SetCurSel(i);
    if (combo->isEditable()) c->SetWindowText(value.c_str());
}

void ExchangeListString(CDataExchange* pDX, int nIDC, CString& value) {
    CWnd* c = nullptr;
    if (!ControlText(pDX, nIDC, c)) return;
    auto* box = dynamic_cast<CListBox*>(c);
    if (!box) return;
    if (pDX->m_bSaveAndValidate) {
        int sel = box->GetCurSel();
        if (sel == LB_ERR) value.Empty();
        else box->GetText(sel, value);
        return;
    }
    box->SelectString(-1, value.c_str());
}
}  // namespace

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) { ExchangeComboString(pDX, nIDC, value, false); }
void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value) { ExchangeComboString(pDX, nIDC, value, true); }

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
    CWnd* c = nullptr;
    if (!ControlText(pDX, nIDC, c)) return;
    auto* box = dynamic_cast<CListBox*>(c);
    if (!box) return;
    if (pDX->m_bSaveAndValidate) index = box->GetCurSel();
    else box->SetCurSel(index);
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value) { ExchangeListString(pDX, nIDC, value); }

void DDX_Slider(CDataExchange* pDX, int nIDC, int& value) {
    CWnd* c = nullptr;
    if (!ControlText(pDX, nIDC, c)) return;
    auto* slider = dynamic_cast<CSliderCtrl*>(c);
    if (!slider) return;
    if (pDX->m_bSaveAndValidate) value = slider->GetPos();
    else slider->SetPos(value);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& control) {
    if (pDX->Failed() || control.IsWindow()) return;
    if (!control.SubclassDlgItem(UINT(nIDC), pDX->m_pDlgWnd)) TRACE("data exchange: cannot bind control %d", nIDC);
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    if (!pDX->m_bSaveAndValidate || pDX->Failed()) return;
    if (value < minVal || value > maxVal) FailWith(pDX, AfxFormatStringId(AFX_IDP_PARSE_INT_RANGE, minVal, maxVal));
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
    if (!pDX->m_bSaveAndValidate || pDX->Failed()) return;
    if (value < minVal || value > maxVal) FailWith(pDX, AfxFormatStringId(AFX_IDP_PARSE_UINT_RANGE, minVal, maxVal));
}

void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal) {
    DDV_MinMaxInt(pDX, value, minVal, maxVal);
}

void DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal) {
    if (!pDX->m_bSaveAndValidate || pDX->Failed()) return;
    if (value < minVal || value > maxVal)
        FailWith(pDX, AfxFormatStringId(AFX_IDP_PARSE_REAL_RANGE, FormatString("%.15g", minVal).c_str(),
                                        FormatString("%.15g", maxVal).c_str()));
}

void DDV_MinMaxFloat(CDataExchange* pDX, float const& value, float minVal, float maxVal) {
    if (!pDX->m_bSaveAndValidate || pDX->Failed()) return;
    if (value < minVal || value > maxVal)
        FailWith(pDX, AfxFormatStringId(AFX_IDP_PARSE_REAL_RANGE, FormatString("%.6g", double(minVal)).c_str(),
                                        FormatString("%.6g", double(maxVal)).c_str()));
}

void DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars) {
    if (pDX->Failed()) return;
    if (!pDX->m_bSaveAndValidate) {
        // Loading limits what the user can type into the field.
        if (auto* edit = dynamic_cast<CEdit*>(pDX->m_pDlgWnd->GetDlgItem(pDX->LastControl()))) edit->LimitText(nChars);
        return;
    }
    if (value.GetLength() > nChars) FailWith(pDX, AfxFormatStringId(AFX_IDP_PARSE_STRING_SIZE, nChars));
}
