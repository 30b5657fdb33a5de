/*
 * Shows an X, Y, Z triple as text and turns the text back into numbers. ShowValues formats the
 * double members into the fields with the current precision, and ReadValues parses them back when
 * the precision changes and on OK. The prompt, message and read-out position must be set before
 * the dialog opens, because OnInitDialog decides from them what is shown. A precision change and a
 * read-out already alter the members, so a caller should take X, Y and Z only after OK.
 */
#include "editvalue.h"
#include <cstdlib>
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"

IMPLEMENT_DYNAMIC(CEditValue, CInlineMathDlg)

namespace {
constexpr int kEdits[3] = {CInlineMathDlg::IDC_EDIT_X, CInlineMathDlg::IDC_EDIT_Y, CInlineMathDlg::IDC_EDIT_Z};
constexpr int kMaxPrecision = 20;

const CDialogTemplateRegistration kTemplate(
    {CEditValue::IDD,
     "Edit Value",
     200,
     150,
     {
         {DlgItemKind::LText, -1, "X", 7, 9, 12, 9},
         {DlgItemKind::Edit, CInlineMathDlg::IDC_EDIT_X, "", 22, 7, 90, 12},
         {DlgItemKind::LText, -1, "Y", 7, 25, 12, 9},
         {DlgItemKind::Edit, CInlineMathDlg::IDC_EDIT_Y, "", 22, 23, 90, 12},
         {DlgItemKind::LText, -1, "Z", 7, 41, 12, 9},
         {DlgItemKind::Edit, CInlineMathDlg::IDC_EDIT_Z, "", 22, 39, 90, 12},
         {DlgItemKind::PushButton, CEditValue::IDC_DRO_POS, "DRO Pos.", 130, 7, 60, 14},
         {DlgItemKind::LText, CEditValue::IDC_PRECISION_LABEL, "", 7, 59, 100, 9},
         {DlgItemKind::Edit, CEditValue::IDC_PRECISION, "", 112, 57, 30, 12},
         {DlgItemKind::LText, CDialogDefault::IDC_NOTE, "", 7, 76, 186, 45},
         {DlgItemKind::DefPushButton, IDOK, "OK", 40, 128, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 110, 128, 50, 14},
     }});
}  // namespace

BEGIN_MESSAGE_MAP(CEditValue, CInlineMathDlg)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_PRECISION, IDC_PRECISION, OnPrecisionChange)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_DRO_POS, IDC_DRO_POS, OnReadOut)
END_MESSAGE_MAP()

CEditValue::CEditValue(CWnd* pParent) : CInlineMathDlg(IDD, pParent) {}

void CEditValue::SetPrompt(UINT labelId) { m_strLabel = labelId ? AfxLoadString(labelId) : CString(); }

CString CEditValue::FormatValue(double value) const { return FormatString("%.*lf", m_nPrecision, value); }

void CEditValue::ShowValues() {
    const double values[3] = {m_dX, m_dY, m_dZ};
    for (int axis = 0; axis < 3; ++axis) {
        m_strValue[axis] = FormatValue(values[axis]);
        SetDlgItemText(kEdits[axis], m_strValue[axis].c_str());
    }
}

// The members become what the fields show: 1.23456 shown with three decimals comes back as 1.235.
// Text that does not start with a number, or an empty field, reads as 0.
void CEditValue::ReadValues() {
    UpdateData(TRUE);
    m_dX = std::strtod(m_strValue[0].c_str(), nullptr);
    m_dY = std::strtod(m_strValue[1].c_str(), nullptr);
    m_dZ = std::strtod(m_strValue[2].c_str(), nullptr);
}

// The precision field is left out of the exchange, since OnPrecisionChange needs m_strPrecision to
// hold the last text it handled.
void CEditValue::DoDataExchange(CDataExchange* pDX) {
    CInlineMathDlg::DoDataExchange(pDX);
    for (int axis = 0; axis < 3; ++axis) DDX_Text(pDX, kEdits[axis], m_strValue[axis]);
    DDX_Text(pDX, IDC_NOTE, m_strMessage);
    DDX_Text(pDX, IDC_PRECISION_LABEL, m_strLabel);
}

BOOL CEditValue::OnInitDialog() {
    CInlineMathDlg::OnInitDialog();
    // Each opening starts from the default, so a precision typed in an earlier run does not carry
    // over.
    m_nPrecision = kDefaultPrecision;
    m_strMessage = m_nMessageId ? AfxLoadString(m_nMessageId) : CString();
    const int labelled = m_strLabel.IsEmpty() ? SW_HIDE : SW_SHOW;
    if (CWnd* label = GetDlgItem(IDC_PRECISION_LABEL)) label->ShowWindow(labelled);
    if (CWnd* field = GetDlgItem(IDC_PRECISION)) field->ShowWindow(labelled);
    if (CWnd* button = GetDlgItem(IDC_DRO_POS)) button->ShowWindow(m_pReadOut ? SW_SHOW : SW_HIDE);
    UpdateData(FALSE);
    // m_strPrecision is set before the field, so the change notification this raises finds equal
    // text and returns. Otherwise OnPrecisionChange would read the value fields before ShowValues
    // has filled them and overwrite X, Y and Z.
    m_strPrecision = FormatString("%d", m_nPrecision);
    SetDlgItemText(IDC_PRECISION, m_strPrecision.c_str());
    ShowValues();
    return TRUE;
}

void CEditValue::OnPrecisionChange(UINT) {
    CString text;
    GetDlgItemText(IDC_PRECISION, text);
    if (text == m_strPrecision) return;
    m_strPrecision = text;
    // The values keep what was typed in them before they are shown again.
    ReadValues();
    const long typed = std::strtol(text.c_str(), nullptr, 10);
    // Empty text or "0" gives 1, and "25" gives 20.
    m_nPrecision = typed < 1 ? 1 : typed > kMaxPrecision ? kMaxPrecision : int(typed);
    ShowValues();
}

void CEditValue::OnReadOut(UINT) {
    if (!m_pReadOut) return;
    // The position is read at the click, not when SetReadOut was called, and must hold three
    // doubles.
    m_dX = m_pReadOut[0];
    m_dY = m_pReadOut[1];
    m_dZ = m_pReadOut[2];
    ShowValues();
}

void CEditValue::OnOK() {
    // The fields hold their in-place arithmetic's results already.
    ReadValues();
    CInlineMathDlg::OnOK();
}
