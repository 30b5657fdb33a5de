/*
 * Registers the dialog's template through a static object and ties the window to the automatic run
 * through the main window's hooks. Create makes the window, OnInitDialog prepares it, and either
 * button reports the step as complete before the base class handles the button. The entered text
 * can be read through GetEnteredText before and after the window is gone.
 */
#include "inlinetextdlg.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/dlgtemplate.h"
#include "mainwndhooks.h"
#include "windowfont.h"

IMPLEMENT_DYNAMIC(CInlineTextDlg, CDialogDefault)

namespace {
const CDialogTemplateRegistration kTemplate(
    {CInlineTextDlg::IDD,
     "In-Line Text Entry",
     166,
     87,
     {
         {DlgItemKind::CText, CInlineTextDlg::IDC_PROMPT, "", 7, 7, 152, 18, SS_NOPREFIX},
         {DlgItemKind::Edit, CInlineTextDlg::IDC_TEXT, "", 7, 29, 152, 37},
         {DlgItemKind::DefPushButton, IDOK, "OK", 7, 70, 38, 10},
         {DlgItemKind::PushButton, CDialogDefault::IDC_WEBHELP, "WebHelp", 64, 70, 38, 10},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 121, 70, 38, 10},
     }});
}  // namespace

CInlineTextDlg::CInlineTextDlg(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

CInlineTextDlg::~CInlineTextDlg() {
    // A modeless window is not bound to a call that waits for it, so the object takes its window
    // down with it.
    if (IsWindow()) DestroyWindow();
}

BOOL CInlineTextDlg::Create() { return CDialog::Create(IDD, nullptr); }

void CInlineTextDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PROMPT, m_strPrompt);
    DDX_Text(pDX, IDC_TEXT, m_strText);
}

BOOL CInlineTextDlg::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    SetHelpTopic(IDD);
    CenterWindow();
    SetPromptFont(GetDlgItem(IDC_PROMPT), m_promptFont);
    MainWndHooks().StopRunWatchdog();
    return TRUE;
}

CString CInlineTextDlg::GetEnteredText() {
    // While the window exists the control is read directly, so typing since the last data exchange
    // is included; without a window the member's last value is returned.
    if (IsWindow()) GetDlgItemText(IDC_TEXT, m_strText);
    return m_strText;
}

void CInlineTextDlg::OnOK() {
    MainWndHooks().AutoStepComplete();
    CDialogDefault::OnOK();
}

void CInlineTextDlg::OnCancel() {
    MainWndHooks().AutoStepComplete();
    CDialogDefault::OnCancel();
}
