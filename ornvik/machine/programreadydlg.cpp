/*
 * Keeps a modeless message window in step with the digital lines. The constructor creates the
 * window, whose OnInitDialog starts a timer, and then loads the first message. Each tick runs
 * UpdateStage, which shows or hides the stage button, tells the host whether the move is offered
 * and may switch to another message. Ticks go on until single-step mode is found on, which ends
 * them for the life of the window. Moving and closing are passed to the parent as commands.
 */
#include "programreadydlg.h"
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/richtext.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/digitalioflags.h"

IMPLEMENT_DYNAMIC(CProgramReadyDlg, CDialog)

namespace {
// Timer ids 30 and 31 are used on the parent window, so they must not clash with its other timers;
// TIMER_UPDATE runs on this window.
constexpr UINT kFirstTickMs = 200, kTickMs = 500, kStageMoveTimer = 31, kStageMoveMs = 5000, kWatchdogTimer = 30;
constexpr int kStageInput = 8;
constexpr UINT kStageMessage = 2779, kStageMove = 2786, kStagePrompt = 2778;

const CDialogTemplateRegistration kTemplate(
    {CProgramReadyDlg::IDD,
     "Ornvik - Program Ready",
     260,
     170,
     {
         {DlgItemKind::Edit, CProgramReadyDlg::IDC_MESSAGE, "", 7, 7, 246, 110, ES_MULTILINE | ES_READONLY},
         {DlgItemKind::LText, CProgramReadyDlg::IDC_STAGE_TEXT, "", 7, 121, 246, 20},
         {DlgItemKind::PushButton, CProgramReadyDlg::IDC_MOVE_TO_STAGE, "Move to Stage Position", 7, 145, 110, 18},
         {DlgItemKind::DefPushButton, IDOK, "OK", 146, 145, 50, 18},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 203, 145, 50, 18},
     }});

struct MessageFileEntry {
    UINT id;
    const char* key;
    const char* file;
};
const MessageFileEntry kMessageFiles[] = {
    {2767, "Default Stop Active", "StopActive.rtf"}, {2768, "Default Fix Warn", "FixReady.rtf"},
    {2770, "Default Fix Change", "FixChange.rtf"},   {2779, "Default Stage Text", "StageMsg.rtf"},
    {2784, "Default Single Step", "SingleStep.rtf"}, {2786, "Default Stage Move", "MoveStage.rtf"},
    {9807, "Default OOT Text", "OotMsg.rtf"},
};
// Used for ids without a row in kMessageFiles; its own id 0 is not compared.
const MessageFileEntry kOtherMessages{0, "Default Header Text", "DefHeader.rtf"};

}  // namespace

BEGIN_MESSAGE_MAP(CProgramReadyDlg, CDialog)
    ON_BN_CLICKED(IDC_MOVE_TO_STAGE, OnMoveToStage)
END_MESSAGE_MAP()

CProgramReadyDlg::CProgramReadyDlg(CWnd* parent, UINT messageId, const DigitalIOFlags& lines, Host host)
    : CDialog(IDD, parent), m_lines(lines), m_host(std::move(host)) {
    Create(IDD, parent);
    ReloadMessage(messageId);
    ShowWindow(SW_SHOWNOACTIVATE);
}

BOOL CProgramReadyDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (CWnd* main = GetParent()) main->KillTimer(kWatchdogTimer);
    CenterWindow();
    UpdateStage();
    // Each tick is a one-shot: OnTimer sets the next. If UpdateStage has just found single-step
    // mode, this one tick still comes, finds m_bUpdating false and sets no other.
    SetTimer(TIMER_UPDATE, kFirstTickMs);
    return TRUE;
}

// Starts from the fallback entry and replaces it when the id matches. Id 2786 reads "Default Stage
// Move" and gets MoveStage.rtf when the profile has no such key.
CString CProgramReadyDlg::MessageFile(UINT messageId) {
    const MessageFileEntry* entry = &kOtherMessages;
    for (const MessageFileEntry& e : kMessageFiles)
        if (e.id == messageId) entry = &e;
    // The keys name a file of the system folder, never a path of their own.
    return AfxSystemFilePath(AfxGetProfile().GetProfileString("Digital Options", entry->key, entry->file));
}

void CProgramReadyDlg::SetMessage(UINT messageId) {
    if (messageId == m_nMessage) return;
    ReloadMessage(messageId);
}

// Loads the file even when the id is already shown, unlike SetMessage. The id is stored before the
// file is read, so after a failed read SetMessage with the same id does not try again.
void CProgramReadyDlg::ReloadMessage(UINT messageId) {
    m_nMessage = messageId;
    m_bNotAtStage = !m_lines.GetChannel(kStageInput);
    // The stage-move message also starts the parent's five-second timer; loading it again restarts
    // the wait.
    if (messageId == kStageMove)
        if (CWnd* main = GetParent()) main->SetTimer(kStageMoveTimer, kStageMoveMs);
    const CString path = MessageFile(messageId);
    if (path.IsEmpty() || !IsWindow()) return;
    // A file that cannot be read is reported and the window keeps the text it shows.
    try {
        AfxStreamRichTextFile(GetDlgItem(IDC_MESSAGE), path);
    } catch (const CFileException& e) {
        AfxMessageBox(FormatString("%s\n\n%s", path.c_str(), e.GetErrorMessage().c_str()).c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
}

// Does the work of a tick and is also called once before the first one. The host callbacks are
// optional, so each is tested before its call.
void CProgramReadyDlg::UpdateStage() {
    if (!m_bUpdating || !IsWindow()) return;
    CWnd* button = GetDlgItem(IDC_MOVE_TO_STAGE);
    if (m_host.singleStep && m_host.singleStep()) {
        SetDlgItemText(IDC_STAGE_TEXT, "");
        if (button) button->ShowWindow(SW_HIDE);
        // Nothing sets this back to true, so leaving single-step mode later does not bring the
        // stage button back in this window.
        m_bUpdating = false;
        KillTimer(TIMER_UPDATE);
        return;
    }
    const DigitalIOFlags& dio = m_lines;
    if (dio.GetChannel(kStageInput)) {
        SetDlgItemText(IDC_STAGE_TEXT, "");
        if (button) button->ShowWindow(SW_HIDE);
        // Happens once for each stage message: SetMessage changes m_nMessage, so the test fails at
        // the next tick.
        if (m_nMessage == kStageMessage && dio.GetOption28()) SetMessage(ID_STANDBY_SCREEN);
        if (m_host.stageMoveOffered) m_host.stageMoveOffered(false);
    } else {
        if (button) button->ShowWindow(SW_SHOW);
        SetDlgItemText(IDC_STAGE_TEXT, AfxLoadString(kStagePrompt).c_str());
        if (m_host.stageMoveOffered) m_host.stageMoveOffered(true);
    }
}

void CProgramReadyDlg::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != TIMER_UPDATE) {
        CDialog::OnTimer(nIDEvent);
        return;
    }
    // The timer is stopped during the work and set again afterwards. An error box opened by
    // ReloadMessage can therefore stay up without further ticks running UpdateStage beneath it,
    // and the 500 ms count from the end of the work.
    KillTimer(TIMER_UPDATE);
    UpdateStage();
    if (m_bUpdating) SetTimer(TIMER_UPDATE, kTickMs);
}

void CProgramReadyDlg::OnMoveToStage() {
    if (CWnd* main = GetParent()) main->SendMessage(WM_COMMAND, ID_MOVE_TO_STAGE, 0);
}

// Closing goes through the main window, which owns and destroys the window.
void CProgramReadyDlg::OnOK() {
    // Posted, so the handler returns before the main window destroys this one.
    if (CWnd* main = GetParent()) main->PostMessage(WM_COMMAND, ID_CLOSE_PROGRAM_READY, 0);
}

void CProgramReadyDlg::OnCancel() { OnOK(); }

void CProgramReadyDlg::OnDestroy() {
    KillTimer(TIMER_UPDATE);
    CDialog::OnDestroy();
}
