/*
 * Shows a value with its allowed range and closes with OK only when the typed number fits.
 * SetRange must run before DoModal, because OnInitDialog copies its values into the controls. The
 * caller then reads m_dResult or m_nResult, which change only when an entry is accepted.
 */
#include "dataentry.h"
#include <cmath>
#include <cstdlib>
#include "framework/gui/controls.h"
#include "resource.h"

namespace OrnCalibration {

IMPLEMENT_DYNAMIC(CDataEntry, CDialog)

CDataEntry::CDataEntry(CWnd* pParent) : CDialog(IDD_DATA_ENTRY, pParent) {}

void CDataEntry::SetRange(double low, double value, double high, int decimals, const char* info, UINT promptId,
                          BOOL wholeNumber) {
    m_dLow = low;
    m_dValue = value;
    m_dHigh = high;
    m_nDecimals = decimals;
    m_strInfo = info ? info : "";
    m_nPromptId = promptId;
    m_bWholeNumber = wholeNumber;
}

CString CDataEntry::FormatNumber(double value) const {
    CString text;
    // A decimal count outside 1 to 20 shows a whole number with the fraction cut off, so 7.9
    // appears as "7".
    if (m_nDecimals >= 1 && m_nDecimals <= 20) text.Format("%.*lf", m_nDecimals, value);
    else text.Format("%d", int(value));
    return text;
}

BOOL CDataEntry::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_ENTRY_LOW, FormatNumber(m_dLow).c_str());
    SetDlgItemText(IDC_ENTRY_HIGH, FormatNumber(m_dHigh).c_str());
    SetDlgItemText(IDC_ENTRY_VALUE, FormatNumber(m_dValue).c_str());
    SetDlgItemText(IDC_ENTRY_INFO, m_strInfo.c_str());
    SetDlgItemText(IDC_ENTRY_PROMPT, OcLoadString(m_nPromptId).c_str());
    return TRUE;
}

void CDataEntry::OnOK() {
    CString text;
    GetDlgItemText(IDC_ENTRY_VALUE, text);
    // Text without a leading number reads as 0, and a whole number stops at the point: "5.9" gives
    // 5.
    const double value = m_bWholeNumber ? double(std::atoi(text.c_str())) : std::atof(text.c_str());
    // The callers of whole numbers ask for odd counts.
    const bool refused =
        value < m_dLow || value > m_dHigh || (m_bWholeNumber && (long long)(value) % 2 == 0);
    // The dialog stays open with the refused text selected, so that typing replaces it.
    if (refused) {
        m_strInfo.Empty();
        SetDlgItemText(IDC_ENTRY_INFO, "");
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(IDC_ENTRY_VALUE))) {
            GotoDlgCtrl(edit);
            edit->SetSel(0, -1);
        }
        return;
    }
    m_dValue = m_dResult = value;
    // floor rounds downward, so -2.5 gives -3 where a plain cast would give -2.
    m_nResult = int(std::floor(value));
    EndDialog(IDOK);
}

}  // namespace OrnCalibration
