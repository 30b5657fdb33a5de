/*
 * Reports an error in a modeless window and passes the operator's answer to the owner. The setters
 * for title, message and numbers have to run before Show, since their values reach the controls
 * when the window initialises; button captions may change later too. OnOK and OnContinue each
 * clear m_bShown and destroy the window, and ContinueIfShown and CloseIfShown reach them from code
 * while that flag is set.
 */
#include "dccerrordlg.h"
#include "framework/core/trace.h"
#include "framework/gui/dlgtemplate.h"
#include "mainwnd.h"

IMPLEMENT_DYNAMIC(CDccErrorDlg, CDialog)

namespace {
const CDialogTemplateRegistration kTemplate(
    {CDccErrorDlg::IDD,
     "DCC Error",
     164,
     101,
     {
         {DlgItemKind::LText, CDccErrorDlg::IDC_TITLE, "", 30, 7, 104, 10},
         {DlgItemKind::LText, CDccErrorDlg::IDC_MESSAGE, "", 7, 22, 150, 44},
         {DlgItemKind::LText, -1, "Feature:", 7, 68, 30, 9},
         {DlgItemKind::LText, CDccErrorDlg::IDC_FEATURE, "", 38, 68, 30, 9},
         {DlgItemKind::LText, -1, "Step:", 84, 68, 24, 9},
         {DlgItemKind::LText, CDccErrorDlg::IDC_STEP, "", 110, 68, 30, 9},
         {DlgItemKind::DefPushButton, IDOK, "OK", 7, 80, 50, 14},
         {DlgItemKind::PushButton, CDccErrorDlg::IDC_CONTINUE, "Continue", 107, 80, 50, 14},
     }});
}  // namespace

BEGIN_MESSAGE_MAP(CDccErrorDlg, CDialog)
    ON_BN_CLICKED(IDC_CONTINUE, OnContinue)
END_MESSAGE_MAP()

CDccErrorDlg::CDccErrorDlg(MainWnd* owner) : CDialog(IDD, owner), m_pOwner(owner) {}

void CDccErrorDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TITLE, m_title);
    DDX_Text(pDX, IDC_MESSAGE, m_message);
    DDX_Text(pDX, IDC_FEATURE, m_nFeature);
    DDX_Text(pDX, IDC_STEP, m_nStep);
}

BOOL CDccErrorDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Applies captions that were set before the buttons existed.
    ApplyButtons();
    return TRUE;
}

void CDccErrorDlg::SetContinueText(const CString& text) {
    m_continueCaption = text;
    // Points into m_continueCaption, so it must be taken again after each assignment. Being
    // non-null also records that a caption was set, even an empty one.
    m_continueText = m_continueCaption.c_str();
    ApplyButtons();
}

void CDccErrorDlg::SetOkText(const CString& text) {
    m_okCaption = text;
    m_okText = m_okCaption.c_str();
    ApplyButtons();
}

void CDccErrorDlg::ApplyButtons() {
    if (!IsWindow()) return;
    if (CWnd* button = GetDlgItem(IDC_CONTINUE); button && m_continueText) {
        button->ShowWindow(m_continueCaption.IsEmpty() ? SW_HIDE : SW_SHOW);
        if (!m_continueCaption.IsEmpty()) {
            button->EnableWindow(TRUE);
            button->SetWindowText(m_continueText);
        }
    }
    // Unlike Continue, OK stays visible when its caption is empty: it is greyed and keeps its old
    // text.
    if (CWnd* button = GetDlgItem(IDOK); button && m_okText) {
        button->EnableWindow(!m_okCaption.IsEmpty());
        if (!m_okCaption.IsEmpty()) button->SetWindowText(m_okText);
    }
}

BOOL CDccErrorDlg::Show() {
    const BOOL created = Create(IDD, m_pOwner);
    // A failed Create leaves the flag false, so ContinueIfShown and CloseIfShown then do nothing.
    m_bShown = created != FALSE;
    return created;
}

void CDccErrorDlg::ContinueIfShown() {
    if (m_bShown) OnContinue();
}

void CDccErrorDlg::CloseIfShown() {
    if (m_bShown) OnOK();
}

void CDccErrorDlg::OnOK() {
    // Posted to the owner, so the stop is handled after this window has been destroyed.
    if (m_bStopOnOk && m_pOwner) m_pOwner->PostMessage(WM_COMMAND, ID_STOP_AUTORUN, 0);
    m_bShown = false;
    DestroyWindow();
}

// Escape acts as OK, so the window never closes without the run being stopped when it must be.
void CDccErrorDlg::OnCancel() { OnOK(); }

void CDccErrorDlg::OnContinue() {
    TRACE("Continue");
    // Cleared first, so a CloseIfShown or ContinueIfShown call made while the run resumes does
    // nothing. The members are read after DestroyWindow, so the object must outlive its window.
    m_bShown = false;
    DestroyWindow();
    if (m_pOwner) m_pOwner->ResumeAfterDccError(m_nCode, m_nFeature, m_nStep);
}
