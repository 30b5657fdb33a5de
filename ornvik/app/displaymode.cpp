/*
 * Keeps the chosen display mode in one global and swaps the main window's bars to suit it. A menu
 * command becomes a mode through ModeOf, SetDisplayMode stores it, and ShowEntryBars runs when the
 * change crosses between the full display and a Pimora mode. Hiding must come before giving back,
 * since the second works from the list the first saved.
 */
#include "displaymode.h"
#include <QWidget>
#include "mainwnd.h"
#include "mainwndcommands.h"

DisplayMode displayMode = DisplayMode::Full;

namespace {
DisplayMode ModeOf(UINT nID) {
    switch (nID) {
    case CDisplayModeCommands::ID_PIMORA_DISPLAY: return DisplayMode::Pimora;
    case CDisplayModeCommands::ID_PIMORA_PLUS_DISPLAY: return DisplayMode::PimoraPlus;
    default: return DisplayMode::Full;
    }
}

// Shown as the bar itself asks, whether or not the frame shows yet.
bool Shows(const CWnd* bar) { return bar->GetSafeHwnd() && !bar->GetSafeHwnd()->isHidden(); }
}  // namespace

BEGIN_MESSAGE_MAP(CDisplayModeCommands, CCmdTarget)
    ON_COMMAND_RANGE(ID_FULL_DISPLAY, ID_PIMORA_PLUS_DISPLAY, OnVersion)
    ON_UPDATE_COMMAND_UI_RANGE(ID_FULL_DISPLAY, ID_PIMORA_PLUS_DISPLAY, OnUpdateVersion)
END_MESSAGE_MAP()

void CDisplayModeCommands::OnVersion(UINT nID) { SetDisplayMode(ModeOf(nID)); }

void CDisplayModeCommands::OnUpdateVersion(CCmdUI* pCmdUI) { pCmdUI->SetRadio(ModeOf(pCmdUI->m_nID) == displayMode); }

void CDisplayModeCommands::SetDisplayMode(DisplayMode mode) {
    const bool wasEntry = IsPimoraDisplay();
    displayMode = mode;
    // Going from Pimora to PimoraPlus leaves both sides true, so the bars are not saved a second
    // time while they are hidden.
    if (IsPimoraDisplay() != wasEntry) ShowEntryBars(IsPimoraDisplay());
    m_wnd.ReloadMenu();
}

void CDisplayModeCommands::ShowEntryBars(bool entry) {
    if (entry) {
        m_fullBars.clear();
        m_bFullResultsOnly = m_wnd.Settings().m_bResultsOnly;
        for (CToolBar& bar : m_wnd.m_Toolbars) m_fullBars.emplace_back(&bar, Shows(&bar));
        for (CWnd* bar : {static_cast<CWnd*>(&m_wnd.m_FullDroBar), static_cast<CWnd*>(&m_wnd.m_CadEditBar),
                          static_cast<CWnd*>(&m_wnd.m_MeasureBar)})
            m_fullBars.emplace_back(bar, Shows(bar));
        // By now the loops above have recorded each bar's state; recording after hiding would give
        // every bar back as hidden.
        for (const auto& [bar, shown] : m_fullBars) m_wnd.ShowControlBar(bar, FALSE, FALSE);
        m_wnd.ShowControlBar(&m_wnd.m_PimBar, TRUE, FALSE);
        m_wnd.m_PimBar.Refresh();
    } else {
        m_wnd.ShowControlBar(&m_wnd.m_PimBar, FALSE, FALSE);
        for (const auto& [bar, shown] : m_fullBars) m_wnd.ShowControlBar(bar, shown ? TRUE : FALSE, FALSE);
        m_fullBars.clear();
        m_wnd.Settings().m_bResultsOnly = m_bFullResultsOnly;
    }
    m_wnd.RecalcLayout();
    m_wnd.ArrangeViews();
}
