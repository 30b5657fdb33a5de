// Off-line mode, the diagnostic menu and the commands of the replaying run.
#include "mainwndoffline.h"
#include "framework/core/stringtable.h"
#include "framework/gui/menu.h"
#include "mainwnd.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr UINT kFeaturesTable = 310;
constexpr UINT kCadFeaturesTable = 2617;
constexpr UINT kConstructTable = 312;
constexpr UINT kNotDuringRun[] = {829, 841, 452, 921, 40190, 40049, 239, 840, 40028, 40040, 40039, 221, 222, 40187, 40193};
}  // namespace

BEGIN_MESSAGE_MAP(CMainWndOffline, CCmdTarget)
    ON_COMMAND(ID_TOGGLE_OFFLINE, OnToggleOffline)
    ON_UPDATE_COMMAND_UI(ID_TOGGLE_OFFLINE, OnUpdateToggleOffline)
    ON_COMMAND(ID_DIAGNOSTIC_TOOLS, OnToggleDiagnosticTools)
    ON_COMMAND(ID_NO_OP, OnNoOp)
    ON_UPDATE_COMMAND_UI(kNotDuringRun[0], OnUpdateNotDuringRun)
    ON_UPDATE_COMMAND_UI(kNotDuringRun[1], OnUpdateNotDuringRun)
    ON_UPDATE_COMMAND_UI(kNotDuringRun[2], OnUpdateNotDuringRun)
    ON_UPDATE_COMMAND_UI(kNotDuringRun[3], OnUpdateNotDuringRun)
    ON_UPDATE_COMMAND_UI(kNotDuringRun[4], OnUpdateNotDuringRun)
    ON_UPDATE_COMMAND_UI(kNotDuringRun[5], OnUpdateNotDuringRun)
    ON_UPDATE_COMMAND_UI(kNotDuringRun[6], OnUpdateNotDuringRun)
    ON_UPDATE_COMMAND_UI(kNotDuringRun[7], OnUpdateNotDuringRun)
    ON_UPDATE_COMMAND_UI(kNotDuringRun[8], OnUpdateNotDuringRun)
    ON_UPDATE_COMMAND_UI(kNotDuringRun[9], OnUpdateNotDuringRun)
    ON_UPDATE_COMMAND_UI(kNotDuringRun[10], OnUpdateNotDuringRun)
    ON_UPDATE_COMMAND_UI(kNotDuringRun[11], OnUpdateNotDuringRun)
    ON_UPDATE_COMMAND_UI(kNotDuringRun[12], OnUpdateNotDuringRun)
    ON_UPDATE_COMMAND_UI(kNotDuringRun[13], OnUpdateNotDuringRun)
    ON_UPDATE_COMMAND_UI(kNotDuringRun[14], OnUpdateNotDuringRun)
    ON_UPDATE_COMMAND_UI(ID_FEATURE_TAG, OnUpdateNotDuringRun)
END_MESSAGE_MAP()

void CMainWndOffline::OnToggleOffline() {
    Bitflags& flags = systemState.generalFlags;
    flags.SetBits(Bitflags::OffLine, !flags.TestBits(Bitflags::OffLine));
    m_wnd.DestroyAccelTable();
    if (flags.TestBits(Bitflags::OffLine)) {
        m_wnd.LoadAccelTable(kOfflineKeys);
        m_wnd.ReloadToolBar(kCadFeaturesTable);
    } else {
        m_wnd.ReloadToolBar(kFeaturesTable);
        m_wnd.ReloadMenu();
    }
    m_wnd.ReloadToolBar(kConstructTable);
    m_wnd.DrawMenuBar();
    m_wnd.Invalidate();
}

void CMainWndOffline::OnUpdateToggleOffline(CCmdUI* pCmdUI) {
    const bool offline = systemState.generalFlags.TestBits(Bitflags::OffLine);
    const CString text = AfxLoadString(offline ? kReEngageText : kTakeOfflineText);
    if (CMenu* menu = m_wnd.GetMenu())
        menu->ModifyMenu(ID_TOGGLE_OFFLINE, MF_BYCOMMAND | MF_STRING, ID_TOGGLE_OFFLINE, text.c_str());
    // The tool-bar buttons of the command have no text of their own: their tip says what the menu says.
    pCmdUI->SetText(text.c_str());
    pCmdUI->Enable(TRUE);
}

void CMainWndOffline::OnToggleDiagnosticTools() {
    m_bDiagnosticTools = !m_bDiagnosticTools;
    m_wnd.ReloadMenu();
}

void CMainWndOffline::TrimDiagnosticMenu() {
    CMenu* menu = m_wnd.GetMenu();
    if (m_bDiagnosticTools || !menu) return;
    for (int i = menu->GetMenuItemCount() - 1; i >= 0; --i) {
        CString title;
        if (menu->GetMenuString(UINT(i), title, MF_BYPOSITION) > 0 && title == kDiagnosticMenuTitle)
            menu->DeleteMenu(UINT(i), MF_BYPOSITION);
    }
}

void CMainWndOffline::OnUpdateNotDuringRun(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_run.Active()); }
