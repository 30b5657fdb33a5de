/*
 * Gives the X, Y and Z edits shared by the derived dialogs their arrow-key movement and their
 * character check. OnInitDialog registers Up and Down as hot keys, WindowProc turns them into
 * focus moves, and OnOK and OnCancel release them before the dialog closes. CheckValues works on
 * the member texts, so callers refresh those from the edits first.
 */
#include "pcsvaluesdlg.h"
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/hotkey.h"
#include "framework/gui/controls.h"
#include "framework/gui/keyboard.h"

IMPLEMENT_DYNAMIC(CPcsValuesDlg, CInlineMathDlg)

BEGIN_MESSAGE_MAP(CPcsValuesDlg, CInlineMathDlg)
END_MESSAGE_MAP()

namespace {
constexpr int kEdits[3] = {CInlineMathDlg::IDC_EDIT_X, CInlineMathDlg::IDC_EDIT_Y, CInlineMathDlg::IDC_EDIT_Z};
}

CPcsValuesDlg::CPcsValuesDlg(UINT nIDTemplate, CWnd* pParent) : CInlineMathDlg(nIDTemplate, pParent) {}

// An empty text passes, and only single characters are tested: 12a in Y returns 1.
int CPcsValuesDlg::FirstInvalidValue() const {
    for (int axis = 0; axis < 3; ++axis)
        for (char c : static_cast<const std::string&>(m_strValue[axis]))
            if (!(c >= '0' && c <= '9') && c != '.' && c != '-' && c != '+') return axis;
    return -1;
}

BOOL CPcsValuesDlg::OnInitDialog() {
    const BOOL result = CInlineMathDlg::OnInitDialog();
    RegisterHotKey(this, kHotKeyUp, 0, VK_UP);
    RegisterHotKey(this, kHotKeyDown, 0, VK_DOWN);
    return result;
}

bool CPcsValuesDlg::CheckValues() {
    const int bad = FirstInvalidValue();
    if (bad < 0) return true;
    m_strNote = AfxLoadString(IDS_INVALID_ENTRY);
    SetDlgItemText(IDC_NOTE, m_strNote.c_str());
    if (CWnd* edit = GetDlgItem(kEdits[bad])) edit->SetFocus();
    return false;
}

void CPcsValuesDlg::OnOK() {
    UpdateData(TRUE);
    // A failed check returns before the hot keys are released, since the dialog stays open and
    // still needs them.
    if (!CheckValues()) return;
    ReleaseHotKeys();
    CInlineMathDlg::OnOK();
}

void CPcsValuesDlg::OnCancel() {
    ReleaseHotKeys();
    CInlineMathDlg::OnCancel();
}

void CPcsValuesDlg::ReleaseHotKeys() {
    UnregisterHotKey(this, kHotKeyUp);
    UnregisterHotKey(this, kHotKeyDown);
}

void CPcsValuesDlg::DoDataExchange(CDataExchange* pDX) {
    CInlineMathDlg::DoDataExchange(pDX);
    for (int axis = 0; axis < 3; ++axis) DDX_Text(pDX, kEdits[axis], m_strValue[axis]);
    DDX_Text(pDX, IDC_NOTE, m_strNote);
}

LRESULT CPcsValuesDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_HOTKEY && (wParam == WPARAM(kHotKeyUp) || wParam == WPARAM(kHotKeyDown))) {
        MoveFocus(wParam == WPARAM(kHotKeyUp));
        return 0;
    }
    return CInlineMathDlg::WindowProc(message, wParam, lParam);
}

void CPcsValuesDlg::MoveFocus(bool up) {
    CWnd* focus = CWnd::GetFocus();
    const int id = focus ? focus->GetDlgCtrlID() : 0;
    // With the focus outside the three edits this stays 0, so Up goes to Z and Down to Y.
    int from = 0;
    for (int axis = 0; axis < 3; ++axis)
        if (id == kEdits[axis]) from = axis;
    // Up goes X to Z to Y to X, Down the other way round.
    const int to = up ? (from + 2) % 3 : (from + 1) % 3;
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(kEdits[to]))) {
        edit->SetFocus();
        // Selects the whole text, so the next typed character replaces it.
        edit->SetSel(0, -1);
    }
}
