#include "ornmessagedlg.h"
#include <cstring>
#include "framework/core/stringtable.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/dlgtemplate.h"
#include "mainwndhooks.h"
#include "windowfont.h"

IMPLEMENT_DYNAMIC(COrnMessageDlg, CDialog)

namespace {
constexpr int kIdMessage = 5147;
constexpr int kIdHint = 5282;
constexpr int kIdWebHelp = 1000;
constexpr int kIdMiddle = 1001;
constexpr UINT kJoystickTimer = 32;
constexpr UINT kJoystickPeriodMs = 250;
constexpr int kJoystickReason = 54;
constexpr UINT kWebHelpHint = 2554;

const CDialogTemplateRegistration kTemplate({COrnMessageDlg::IDD,
                                             "OrnMessage",
                                             328,
                                             182,
                                             {
                                                 {DlgItemKind::LText, kIdMessage, "", 7, 7, 314, 122, SS_SUNKEN | SS_NOPREFIX},
                                                 {DlgItemKind::LText, kIdHint, "", 7, 136, 314, 16, SS_NOPREFIX},
                                                 {DlgItemKind::DefPushButton, IDOK, "OK", 7, 161, 50, 14},
                                                 {DlgItemKind::PushButton, kIdWebHelp, "&WebHelp", 95, 161, 50, 14},
                                                 {DlgItemKind::PushButton, kIdMiddle, "No", 183, 161, 50, 14},
                                                 {DlgItemKind::PushButton, IDCANCEL, "Cancel", 271, 161, 50, 14},
                                             }});
}  // namespace

BEGIN_MESSAGE_MAP(COrnMessageDlg, CDialog)
    ON_BN_CLICKED(kIdWebHelp, OnWebHelp)
    ON_BN_CLICKED(kIdMiddle, OnMiddleButton)
    ON_UPDATE_COMMAND_UI(IDOK, OnUpdateOK)
END_MESSAGE_MAP()

COrnMessageDlg::COrnMessageDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

COrnMessageDlg& COrnMessageDlg::SetButtons(int type) {
    m_strLeft.Empty();
    m_strMiddle.Empty();
    m_strRight.Empty();
    m_nLeftResult = m_nMiddleResult = m_nRightResult = 0;
    auto set = [](CString& caption, int& result, const char* text, int code) {
        caption = text;
        result = code;
    };
    switch (type) {
    case 0: set(m_strLeft, m_nLeftResult, "Ok", IDOK); break;
    case 2:
        set(m_strLeft, m_nLeftResult, "Retry", IDRETRY);
        set(m_strMiddle, m_nMiddleResult, "Ignore", IDIGNORE);
        set(m_strRight, m_nRightResult, "Abort", IDABORT);
        break;
    case 3:
        set(m_strLeft, m_nLeftResult, "Yes", IDYES);
        set(m_strMiddle, m_nMiddleResult, "No", IDNO);
        set(m_strRight, m_nRightResult, "Cancel", IDCANCEL);
        break;
    case 4:
        set(m_strLeft, m_nLeftResult, "Yes", IDYES);
        set(m_strMiddle, m_nMiddleResult, "No", IDNO);
        break;
    case 5:
        set(m_strLeft, m_nLeftResult, "Retry", IDRETRY);
        set(m_strRight, m_nRightResult, "Cancel", IDCANCEL);
        break;
    default:
        set(m_strLeft, m_nLeftResult, "Ok", IDOK);
        set(m_strRight, m_nRightResult, "Cancel", IDCANCEL);
        break;
    }
    return *this;
}

void COrnMessageDlg::SetButtonText(int buttonId, const char* caption) {
    switch (buttonId) {
    case IDOK: m_strLeft = caption; break;
    case IDCANCEL: m_strRight = caption; break;
    case kIdMiddle: m_strMiddle = caption; break;
    default: break;
    }
}

void COrnMessageDlg::SetMessage(UINT stringId) { m_strMessage = AfxLoadString(stringId); }

void COrnMessageDlg::SetMessage(const char* text) { m_strMessage = text ? text : ""; }

void COrnMessageDlg::AppendMessage(BOOL blankLine, const char* text) {
    m_strMessage = FormatString(blankLine ? "%s\n\n%s" : "%s\n%s", m_strMessage.c_str(), text ? text : "");
}

COrnMessageDlg& COrnMessageDlg::SetMessageNumber(UINT number) {
    m_nMessageNumber = number;
    return *this;
}

COrnMessageDlg& COrnMessageDlg::SetWebHelpTopic(UINT topic) {
    m_nWebHelpTopic = topic;
    return *this;
}

void COrnMessageDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kIdMessage, m_strMessage);
    DDX_Text(pDX, kIdHint, m_strHint);
}

BOOL COrnMessageDlg::OnInitDialog() {
    LOGFONT lf;
    lf.lfHeight = 18;
    lf.lfWeight = FW_BOLD;
    std::strcpy(lf.lfFaceName, "Arial");
    if (m_messageFont.CreateFontIndirect(&lf)) SetWindowFont(GetDlgItem(kIdMessage), m_messageFont);
    CDialog::OnInitDialog();
    if (m_nMessageNumber) SetWindowText(FormatString("OrnMessage [%d]", int(m_nMessageNumber)).c_str());
    UpdateButtons();
    if (MainWndHooks().HasMainWindow()) MainWndHooks().StopRunWatchdog();
    if (m_nMode == kJoystickWait) StartJoystickWait();
    return TRUE;
}

void COrnMessageDlg::UpdateButtons() {
    const struct {
        int id;
        const CString& caption;
        int result;
    } buttons[] = {{kIdMiddle, m_strMiddle, m_nMiddleResult},
                   {IDOK, m_strLeft, m_nLeftResult},
                   {IDCANCEL, m_strRight, m_nRightResult}};
    for (const auto& b : buttons) {
        CWnd* button = GetDlgItem(b.id);
        if (!button) continue;
        button->SetWindowText(b.caption.c_str());
        button->ShowWindow(b.result ? SW_SHOW : SW_HIDE);
    }
    if (CWnd* webHelp = GetDlgItem(kIdWebHelp)) webHelp->ShowWindow(m_nWebHelpTopic ? SW_SHOW : SW_HIDE);
    m_strHint = m_nWebHelpTopic ? AfxLoadString(kWebHelpHint) : CString();
    UpdateData(FALSE);
}

void COrnMessageDlg::OnOK() {
    if (!m_bOkAllowed) return;
    if (m_nMode == kJoystickWait) KillTimer(kJoystickTimer);
    EndDialog(m_nLeftResult);
}

void COrnMessageDlg::OnCancel() { EndDialog(m_nRightResult); }

void COrnMessageDlg::OnMiddleButton() { EndDialog(m_nMiddleResult); }

void COrnMessageDlg::OnWebHelp() { MainWndHooks().ShowWebHelpTopic(short(m_nWebHelpTopic)); }

void COrnMessageDlg::OnMove(int x, int y) {
    CDialog::OnMove(x, y);
    if (MainWndHooks().HasMainWindow()) MainWndHooks().RefreshGraphics();
}

void COrnMessageDlg::OnUpdateOK(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bOkAllowed); }

void COrnMessageDlg::StartJoystickWait() {
    m_bOkAllowed = FALSE;
    MainWndHooks().ActivateModeJOY(kJoystickReason);
    StartJoystickTimer();
}

void COrnMessageDlg::StartJoystickTimer() { SetTimer(kJoystickTimer, kJoystickPeriodMs); }

void COrnMessageDlg::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kJoystickTimer) {
        KillTimer(kJoystickTimer);
        m_bOkAllowed = IsJoystickIdle();
        StartJoystickTimer();
        Invalidate();
    }
    CDialog::OnTimer(nIDEvent);
}

BOOL COrnMessageDlg::IsJoystickIdle() const { return !MainWndHooks().IsDCC(); }
