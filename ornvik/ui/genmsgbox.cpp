/*
 * Shows one modeless busy box at a time, held on the heap through g_current. Open closes the
 * previous box, creates and shows the new one and lets Setup fill in the texts and start the timer
 * if wanted. OnTimer re-arms the timer, moves the progress bar and at the end calls Close, which
 * destroys the window and deletes the object. A pointer returned by Open therefore must not be
 * used once the box has closed, by a call or by its timer.
 */
#include "genmsgbox.h"
#include <QApplication>
#include <QWidget>
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"

IMPLEMENT_DYNAMIC(GenMsgBox, CDialog)

namespace {
const CDialogTemplateRegistration kTemplate({GenMsgBox::IDD,
                                             "",
                                             229,
                                             68,
                                             {
                                                 {DlgItemKind::CText, GenMsgBox::IDC_MESSAGE, "Message", 8, 5, 216, 28},
                                                 {DlgItemKind::CText, GenMsgBox::IDC_STATUS, "Busy", 9, 38, 215, 10},
                                                 {DlgItemKind::Progress, GenMsgBox::IDC_PROGRESS, "", 5, 55, 219, 8},
                                             },
                                             WS_POPUP | WS_DISABLED});

GenMsgBox* g_current = nullptr;

CString TextOf(UINT id) { return id ? AfxLoadString(id) : CString(); }
}  // namespace

GenMsgBox* GenMsgBox::Current() { return g_current; }

GenMsgBox* GenMsgBox::Open(CWnd* parent, UINT messageId, UINT statusId, BOOL beep, BOOL autoClose) {
    CloseCurrent();
    auto* box = new GenMsgBox;
    // The earlier box is already gone at this point, so a failed Create leaves no current box.
    if (!box->Create(IDD, parent)) {
        delete box;
        return nullptr;
    }
    g_current = box;
    box->ShowWindow(SW_SHOWNOACTIVATE);
    box->m_elapsed = 0.0;
    box->Setup(messageId, statusId, beep, autoClose);
    return box;
}

void GenMsgBox::CloseCurrent() {
    if (g_current) g_current->Close();
}

BOOL GenMsgBox::OnInitDialog() {
    // No caption, no focus: the operator keeps working in the window behind it.
    if (QWidget* w = GetSafeHwnd()) {
        // Qt hides a widget when its window flags change, so this has to happen before Open shows
        // the box.
        w->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        w->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    CDialog::OnInitDialog();
    if (QWidget* w = GetSafeHwnd()) {
        w->setEnabled(false);
        if (QWidget* parent = w->parentWidget(); parent && parent->isVisible())
            w->move(parent->geometry().center() - w->rect().center());
    }
    return TRUE;
}

void GenMsgBox::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROGRESS, m_progress);
}

void GenMsgBox::Setup(UINT messageId, UINT statusId, BOOL beep, BOOL autoClose) {
    SetDlgItemText(IDC_MESSAGE, TextOf(messageId).c_str());
    SetDlgItemText(IDC_STATUS, TextOf(statusId).c_str());
    m_progress.SetRange32(0, kLifetimeMs);
    // The platform beep has no pitch or length of its own (the system asks 8000 Hz for 100 ms).
    if (beep) QApplication::beep();
    // Without autoClose no timer runs: the bar stands still and the box stays until it is closed.
    if (autoClose) SetTimer(kTimerId, kFirstTickMs);
}

void GenMsgBox::SetText(const char* message, const char* status) {
    if (message && *message) SetDlgItemText(IDC_MESSAGE, message);
    SetDlgItemText(IDC_STATUS, status ? status : "");
}

void GenMsgBox::SetText(const char* message, UINT statusId) { SetText(message, TextOf(statusId).c_str()); }

void GenMsgBox::SetText(UINT messageId, const char* status) {
    if (messageId) SetDlgItemText(IDC_MESSAGE, AfxLoadString(messageId).c_str());
    SetDlgItemText(IDC_STATUS, status ? status : "");
}

void GenMsgBox::Close() {
    KillTimer(kTimerId);
    GenMsgBox* box = g_current;
    if (!box) return;
    // Clearing g_current before the window is destroyed makes a nested Close find no box, so it
    // can't be deleted twice.
    g_current = nullptr;
    box->DestroyWindow();
    delete box;
}

void GenMsgBox::OnTimer(UINT_PTR nIDEvent) {
    KillTimer(nIDEvent);
    if (nIDEvent != kTimerId) {
        CDialog::OnTimer(nIDEvent);
        return;
    }
    // Each tick counts as 50 ms, whatever time really passed: 5000 / 50 makes 100 ticks, the first
    // after 100 ms, so the box closes after about 5050 ms and the bar last shows 4950.
    m_elapsed += kTickMs;
    if (m_elapsed >= kLifetimeMs) {
        Close();  // deletes this box
        return;
    }
    SetTimer(kTimerId, kTickMs);
    m_progress.SetPos(int(m_elapsed));
}
