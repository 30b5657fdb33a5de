#include "ornvik/report/ornmsgcenter.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"

IMPLEMENT_DYNAMIC(COrnMsgCenter, CDialogDefault)

namespace {
constexpr UINT kFirstCellError = 2767, kLastCellError = 2770;
constexpr UINT kWatchdogTimer = 30;

const CDialogTemplateRegistration kTemplate(
    {COrnMsgCenter::IDD,
     "Ornvik - Message Center",
     260,
     120,
     {
         {DlgItemKind::LText, COrnMsgCenter::IDC_TEXT, "", 7, 7, 246, 82},
         {DlgItemKind::PushButton, COrnMsgCenter::IDC_CLEAR_ERROR, "Clear Error Message", 7, 96, 90, 16},
         {DlgItemKind::DefPushButton, IDOK, "OK", 146, 96, 50, 16},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 203, 96, 50, 16},
     }});

bool IsCellError(UINT id) { return id >= kFirstCellError && id <= kLastCellError; }
}  // namespace

BEGIN_MESSAGE_MAP(COrnMsgCenter, CDialogDefault)
    ON_BN_CLICKED(IDC_CLEAR_ERROR, OnClearError)
END_MESSAGE_MAP()

COrnMsgCenter::COrnMsgCenter(CWnd* pParent, UINT messageId, const CString& text)
    : CDialogDefault(IDD, pParent), m_nMessageId(messageId), m_strText(messageId ? AfxLoadString(messageId) : text) {}

bool COrnMsgCenter::Open() {
    if (!Create(IDD, m_pParentWnd)) return false;
    ShowWindow(SW_SHOWNOACTIVATE);
    return true;
}

BOOL COrnMsgCenter::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    if (CWnd* main = GetParent()) main->KillTimer(kWatchdogTimer);
    const bool error = IsCellError(m_nMessageId);
    if (CWnd* clear = GetDlgItem(IDC_CLEAR_ERROR)) clear->ShowWindow(error ? SW_SHOW : SW_HIDE);
    if (CWnd* ok = GetDlgItem(IDOK)) ok->ShowWindow(error ? SW_HIDE : SW_SHOW);
    CenterWindow();
    SetDlgItemText(IDC_TEXT, m_strText.c_str());
    return TRUE;
}

// The owner destroys the window; a button does not end a modeless dialog of its own.
void COrnMsgCenter::OnOK() {
    if (closed) closed(kOk);
}

void COrnMsgCenter::OnCancel() {
    if (closed) closed(kCancelled);
}

void COrnMsgCenter::OnClearError() {
    m_nMessageId = 0;
    OnOK();
}
