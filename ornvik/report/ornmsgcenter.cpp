/*
 * Shows one message in a modeless window and reports the user's answer to the owner through the
 * closed callback. The message id, fixed at construction, selects which of two buttons is visible.
 * Both buttons end in OnOK, which leaves destroying the window to the owner.
 */
#include "ornvik/report/ornmsgcenter.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/windowfont.h"

IMPLEMENT_DYNAMIC(COrnMsgCenter, CDialogDefault)

namespace {
constexpr UINT kFirstCellError = 2767, kLastCellError = 2770;
constexpr UINT kWatchdogTimer = 30;
constexpr int kFontHeight = 18;

const CDialogTemplateRegistration kTemplate(
    {COrnMsgCenter::IDD,
     "Ornvik - Message Center",
     260,
     120,
     {
         {DlgItemKind::LText, COrnMsgCenter::IDC_TEXT, "", 7, 7, 246, 82, SS_NOPREFIX},
         {DlgItemKind::PushButton, COrnMsgCenter::IDC_CLEAR_ERROR, "Clear Error Message", 85, 96, 90, 16},
         {DlgItemKind::DefPushButton, IDOK, "OK", 105, 96, 50, 16},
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
    // The font is a member because the text control uses it for as long as the window exists.
    m_boldFont.CreateFont(kFontHeight, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    AfxSetWindowFont(GetDlgItem(IDC_TEXT), m_boldFont);
    CDialogDefault::OnInitDialog();
    // Opening the center stops timer 30 of the parent window; closing it does not start the timer
    // again.
    if (CWnd* main = GetParent()) main->KillTimer(kWatchdogTimer);
    const bool error = ShowsError();
    if (CWnd* clear = GetDlgItem(IDC_CLEAR_ERROR)) clear->ShowWindow(error ? SW_SHOW : SW_HIDE);
    if (CWnd* ok = GetDlgItem(IDOK)) ok->ShowWindow(error ? SW_HIDE : SW_SHOW);
    CenterWindow();
    SetDlgItemText(IDC_TEXT, m_strText.c_str());
    return TRUE;
}

// The owner destroys the window; a button does not end a modeless dialog of its own.
void COrnMsgCenter::OnOK() {
    // Without a callback the button has no effect and the window stays open.
    if (closed) closed(kOk);
}

void COrnMsgCenter::OnCancel() {
    if (closed) closed(kCancelled);
}

bool COrnMsgCenter::ShowsError() const { return IsCellError(m_nMessageId); }

void COrnMsgCenter::OnClearError() {
    // The id is cleared before the callback runs, so an owner that asks ShowsError or GetMessageId
    // from there already finds no error. The text is left unchanged.
    m_nMessageId = 0;
    OnOK();
}

bool IsSingleChar(const CString& text, char c) { return text.size() == 1 && text[0] == c; }
