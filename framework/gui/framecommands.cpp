/*
 * Works on the frame's live widget tree: bars are looked up by control id and panes collected anew
 * for each command, so there is no list to keep in step as bars come and go. The update handlers
 * for bars and panes use the same lookups as the commands, so an item is enabled on the condition
 * under which its command acts. Print setup stands apart and only passes a printer name between
 * the dialog and the program's setting.
 */
#include "framecommands.h"
#include <QApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include "docids.h"
#include "framewnd.h"
#include "printdialog.h"
#include "standardkeys.h"
#include "statusbar.h"
#include "toolbar.h"

BEGIN_MESSAGE_MAP(CFrameStandardCommands, CCmdTarget)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
    ON_COMMAND_RANGE(ID_NEXT_PANE, ID_PREV_PANE, OnNextPane)
    ON_UPDATE_COMMAND_UI_RANGE(ID_NEXT_PANE, ID_PREV_PANE, OnUpdateNextPane)
    ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
END_MESSAGE_MAP()

namespace {
// The first control of the pane that takes the keyboard focus, or null.
QWidget* FocusTarget(QWidget* pane) {
    // In a pane with an MDI area the search is narrowed to the active child, so the focus does not
    // land in a background document.
    if (auto* area = pane->findChild<QMdiArea*>())
        if (QMdiSubWindow* sub = area->activeSubWindow(); sub && sub->widget()) pane = sub->widget();
    // Testing the TabFocus bit also accepts StrongFocus and leaves out widgets that take the focus
    // by click only.
    if ((pane->focusPolicy() & Qt::TabFocus) && pane->isEnabled()) return pane;
    for (QWidget* w : pane->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(pane)) return w;
    return nullptr;
}
}  // namespace

CWnd* CFrameStandardCommands::FindBar(UINT nID) const {
    QWidget* top = m_frame.GetSafeHwnd();
    if (!top) return nullptr;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        CWnd* wnd = CWnd::FromHandlePermanent(w);
        // The type test matters as much as the id, because any other control in the frame may
        // carry the same number.
        if (wnd && UINT(wnd->GetDlgCtrlID()) == nID &&
            (dynamic_cast<CToolBar*>(wnd) || dynamic_cast<CStatusBar*>(wnd)))
            return wnd;
    }
    return nullptr;
}

BOOL CFrameStandardCommands::OnBarCheck(UINT nID) {
    CWnd* bar = FindBar(nID);
    // FALSE leaves the command unhandled when the frame has no such bar.
    if (!bar) return FALSE;
    m_frame.ShowControlBar(bar, !bar->IsWindowVisible(), FALSE);
    m_frame.RecalcLayout();
    return TRUE;
}

void CFrameStandardCommands::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
    CWnd* bar = FindBar(pCmdUI->m_nID);
    pCmdUI->Enable(bar != nullptr);
    pCmdUI->SetCheck(bar && bar->IsWindowVisible() ? 1 : 0);
}

std::vector<QWidget*> CFrameStandardCommands::Panes() const {
    std::vector<QWidget*> panes;
    auto* window = qobject_cast<QMainWindow*>(m_frame.GetSafeHwnd());
    if (!window) return panes;
    // The central widget counts as a pane even without a focusable control; docks must be shown
    // and have one.
    if (QWidget* central = window->centralWidget()) panes.push_back(central);
    for (QDockWidget* dock : window->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (dock->isVisibleTo(window) && FocusTarget(dock)) panes.push_back(dock);
    return panes;
}

void CFrameStandardCommands::OnNextPane(UINT nID) {
    const std::vector<QWidget*> panes = Panes();
    if (panes.size() < 2) return;
    const int count = int(panes.size());
    // Stays -1 when the focus is outside every pane; the move then starts at pane 0.
    int at = -1;
    if (QWidget* focus = QApplication::focusWidget())
        for (int i = 0; i < count && at < 0; ++i)
            if (panes[size_t(i)] == focus || panes[size_t(i)]->isAncestorOf(focus)) at = i;
    // Going back adds count - 1 so that the remainder never turns negative: with 3 panes, from
    // pane 0, (0 + 2) % 3 gives 2.
    const int next = at < 0 ? 0 : (at + (nID == ID_NEXT_PANE ? 1 : count - 1)) % count;
    QWidget* pane = panes[size_t(next)];
    QWidget* target = FocusTarget(pane);
    (target ? target : pane)->setFocus(Qt::OtherFocusReason);
}

void CFrameStandardCommands::OnUpdateNextPane(CCmdUI* pCmdUI) { pCmdUI->Enable(Panes().size() > 1); }

void CFrameStandardCommands::OnFilePrintSetup() {
    CPrintDialog dlg(TRUE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                     &m_frame);
    dlg.SetPrinterName(CPrintDialog::GetProgramPrinter());
    if (dlg.DoModal() == IDOK) CPrintDialog::SetProgramPrinter(dlg.GetDeviceName());
}
