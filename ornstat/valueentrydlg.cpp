/*
 * Asks for one number and accepts it when it lies in a range and, on request, is odd.
 * SetValueAndRange has to run before the window opens, because OnInitDialog turns its numbers into
 * the texts shown. OnOK either ends the dialog or puts the reason in the prompt line and keeps it
 * open. It stores the number before checking it, so GetValue counts only after IDOK.
 */
#include "valueentrydlg.h"
#include <cmath>
#include <cstdlib>
#include "framework/gui/dlgtemplate.h"
#include "ornstatstrings.h"

namespace {
using K = DlgItemKind;
CDialogTemplate Template() {
    CDialogTemplate t;
    t.id = CValueEntryDlg::IDD;
    t.caption = "OrnStat\xC2\xA9 Data Entry";
    t.cx = 230;
    t.cy = 130;
    t.items = {
        {K::GroupBox, -1, "Data Entry", 7, 7, 216, 30},
        {K::LText, 1050, "", 14, 20, 80, 9},
        {K::Edit, 1008, "", 100, 18, 80, 12, WS_TABSTOP},
        {K::GroupBox, -1, "Valid Range", 7, 41, 216, 26},
        {K::LText, 1018, "", 14, 53, 60, 9},
        {K::LText, -1, "To :", 90, 53, 20, 9},
        {K::LText, 1019, "", 114, 53, 60, 9},
        {K::LText, 1002, "", 7, 71, 216, 32},
        {K::DefPushButton, IDOK, "OK", 112, 109, 50, 14, WS_TABSTOP},
        {K::PushButton, IDCANCEL, "Cancel", 173, 109, 50, 14, WS_TABSTOP},
    };
    return t;
}
const CDialogTemplateRegistration kTemplate(Template());
}  // namespace

BEGIN_MESSAGE_MAP(CValueEntryDlg, CDialog)
    ON_EN_CHANGE(1008, OnValueChanged)
END_MESSAGE_MAP()

CValueEntryDlg::CValueEntryDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CValueEntryDlg::SetValueAndRange(double minimum, double value, double maximum, int precision, UINT labelId,
                                      UINT promptId, bool oddWholeNumber) {
    m_minimum = minimum;
    m_value = value;
    m_maximum = maximum;
    m_precision = precision;
    m_labelId = labelId;
    m_promptId = promptId;
    m_oddWholeNumber = oddWholeNumber;
}

// Floor rounds towards minus infinity: 7.9 gives 7 and -0.5 gives -1, where a bare cast would give
// 0.
int CValueEntryDlg::GetValue() const { return int(std::floor(m_value)); }

void CValueEntryDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, 1050, m_label);
    DDX_Text(pDX, 1018, m_minimumText);
    DDX_Text(pDX, 1019, m_maximumText);
    DDX_Text(pDX, 1002, m_prompt);
    DDX_Text(pDX, 1008, m_valueText);
}

BOOL CValueEntryDlg::OnInitDialog() {
    m_minimumText = FormatString("%.*lf", m_precision, m_minimum);
    m_maximumText = FormatString("%.*lf", m_precision, m_maximum);
    m_valueText = FormatString("%.*lf", m_precision, m_value);
    if (m_promptId) m_prompt = OrnStatString(m_promptId);
    m_label = OrnStatString(m_labelId);
    // Comes last because the base class runs the data exchange, which needs the texts set above.
    return CDialog::OnInitDialog();
}

void CValueEntryDlg::OnValueChanged() {
    // Typing replaces an error left by OnOK with the original prompt, or with nothing when the
    // prompt id is 0.
    m_prompt = m_promptId ? OrnStatString(m_promptId) : CString();
    SetDlgItemText(1002, m_prompt.c_str());
}

void CValueEntryDlg::OnOK() {
    GetDlgItemText(1008, m_valueText);
    // Text without a leading number becomes 0; atoi also cuts 7.9 to 7.
    m_value = m_oddWholeNumber ? double(std::atoi(m_valueText.c_str())) : std::atof(m_valueText.c_str());
    CString message;
    if (m_value < m_minimum || m_value > m_maximum) message = OrnStatString(204);
    // With a range of 3 to 25, 2 fails both tests and shows both messages on two lines, while 3
    // and 25 pass. Comparing the remainder with 0 also suits negative numbers, as -3 % 2 is -1.
    if (m_oddWholeNumber && std::llround(m_value) % 2 == 0)
        message = message.IsEmpty() ? OrnStatString(205) : message + "\n" + OrnStatString(205);
    if (message.IsEmpty()) {
        EndDialog(IDOK);
        return;
    }
    m_prompt = message;
    SetDlgItemText(1002, message.c_str());
    GotoDlgCtrl(GetDlgItem(1008));
}
