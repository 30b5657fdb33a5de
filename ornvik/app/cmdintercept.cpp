/*
 * Collects lines of text in a list box that fills the window. CmdInterceptLine passes a line on
 * when cmdIntercept is set and drops it otherwise. AddLine, AddSeparator and Clear share
 * m_bSeparator, which is true while the last line is a separator.
 */
#include "cmdintercept.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/commandids.h"

IMPLEMENT_DYNAMIC(CCmdIntercept, CDialog)

CCmdIntercept* cmdIntercept = nullptr;

namespace {
const CDialogTemplateRegistration kTemplate(
    {CCmdIntercept::IDD,
     "Ornvik - DCC Command Intercept",
     202,
     148,
     {
         {DlgItemKind::ListBox, CCmdIntercept::IDC_LINES, "", 0, 0, 202, 148},
     }});
}  // namespace

BEGIN_MESSAGE_MAP(CCmdIntercept, CDialog)
    ON_LBN_DBLCLK(IDC_LINES, OnLinesDoubleClick)
END_MESSAGE_MAP()

CCmdIntercept::CCmdIntercept() : CDialog(IDD) {}

// Gives null while the window or its list does not exist, so callers test the result before using
// it.
static CListBox* Lines(const CWnd* dlg) {
    return static_cast<CListBox*>(dlg->GetDlgItem(CCmdIntercept::IDC_LINES));
}

BOOL CCmdIntercept::OnInitDialog() {
    CDialog::OnInitDialog();
    Clear();
    return TRUE;
}

void CCmdIntercept::AddLine(const CString& text) {
    if (CListBox* list = Lines(this)) list->AddString(text.c_str());
    m_bSeparator = false;
}

void CCmdIntercept::AddSeparator() {
    if (m_bSeparator) return;
    AddLine("");
    // Set after AddLine, which clears the flag; the other way round, two separators in a row would
    // add two empty lines.
    m_bSeparator = true;
}

void CCmdIntercept::LogProgramDone() {
    AddLine("Program Done");
    AddSeparator();
}

void CCmdIntercept::Clear() {
    if (CListBox* list = Lines(this)) list->ResetContent();
    m_bSeparator = false;
}

int CCmdIntercept::GetLineCount() const {
    const CListBox* list = Lines(this);
    return list ? list->GetCount() : 0;
}

CString CCmdIntercept::GetLine(int index) const {
    CString text;
    if (const CListBox* list = Lines(this)) list->GetText(index, text);
    return text;
}

void CCmdIntercept::OnCancel() {
    // Posted, so the owner handles the command after this handler has returned. Without a parent
    // the window stays open.
    if (CWnd* owner = GetParent()) owner->PostMessage(WM_COMMAND, ID_CMD_INTERCEPT, 0);
}

void CCmdIntercept::OnSize(UINT nType, int cx, int cy) {
    CDialog::OnSize(nType, cx, cy);
    if (CListBox* list = Lines(this)) list->MoveWindow(0, 0, cx, cy);
}

void CCmdIntercept::OnLinesDoubleClick() { Clear(); }

void CmdInterceptLine(const CString& text) {
    if (cmdIntercept) cmdIntercept->AddLine(text);
}
