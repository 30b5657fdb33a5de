#include "progress.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"

IMPLEMENT_DYNAMIC(CProgressDialog, CDialogDefault)

CProgressDialog* pCurrentProgress = nullptr;

namespace {
const CDialogTemplateRegistration kTemplate({CProgressDialog::IDD,
                                             "",
                                             253,
                                             100,
                                             {
                                                 {DlgItemKind::CText, CProgressDialog::IDC_TITLE, "", 7, 7, 239, 20, SS_SUNKEN},
                                                 {DlgItemKind::CText, CProgressDialog::IDC_LOWER, "", 7, 31, 25, 10},
                                                 {DlgItemKind::CText, CProgressDialog::IDC_UPPER, "", 221, 31, 25, 10},
                                                 {DlgItemKind::Progress, CProgressDialog::IDC_BAR, "", 17, 45, 218, 12},
                                                 {DlgItemKind::CText, CProgressDialog::IDC_STATUS, "", 7, 62, 239, 31, SS_SUNKEN},
                                             },
                                             WS_VISIBLE});
}  // namespace

CProgressDialog::CProgressDialog(CWnd* pParent) : CDialogDefault(IDD, pParent) { Create(IDD, pParent); }

CProgressDialog::~CProgressDialog() {
    if (IsWindow()) DestroyWindow();
}

BOOL CProgressDialog::OnInitDialog() {
    m_bar.SubclassDlgItem(IDC_BAR, this);
    // The whole range, also beyond the 16 bits of the old bar.
    m_bar.SetRange32(m_nLower, m_nUpper);
    m_bar.SetStep(1);
    m_nPos = m_nLower;
    m_bar.SetPos(m_nPos);
    UpdateData(FALSE);
    CenterWindow();
    return CDialogDefault::OnInitDialog();
}

void CProgressDialog::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TITLE, m_strTitle);
    DDX_Text(pDX, IDC_LOWER, m_nLower);
    DDX_Text(pDX, IDC_UPPER, m_nUpper);
    DDX_Text(pDX, IDC_STATUS, m_strStatus);
}

void CProgressDialog::ResetRange() {
    if (!IsWindow()) return;
    m_bar.SetRange32(m_nLower, m_nUpper);
    m_bar.SetStep(1);
    m_nPos = m_nLower;
    UpdateData(FALSE);
}

void CProgressDialog::StepIt() {
    if (!IsWindow()) return;
    m_bar.SetStep(1);
    ++m_nPos;
    m_bar.SetPos(m_nPos);
}

void CProgressDialog::SetTitleText(UINT stringId) {
    m_strTitle = stringId ? AfxLoadString(stringId) : CString();
    if (IsWindow()) SetDlgItemText(IDC_TITLE, m_strTitle.c_str());
}

void CProgressDialog::SetStatusText(UINT stringId) { SetStatusText(AfxLoadString(stringId).c_str()); }

void CProgressDialog::SetStatusText(const char* text) {
    m_strStatus = text ? text : "";
    if (IsWindow()) SetDlgItemText(IDC_STATUS, m_strStatus.c_str());
}

void CProgressDialog::SetStatusTextFormat(UINT formatId, int value) {
    SetStatusText(AfxFormatStringId(formatId, value, m_nUpper).c_str());
}
