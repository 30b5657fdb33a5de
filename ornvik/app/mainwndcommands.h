// The frame's own command parts: the update rules, the view and read-out commands, the layout, the bars' menus and the units, each with its own message map,
// routed after the subsystems' parts.
#pragma once
#include "mainwndbarmenus.h"
#include "mainwndlayout.h"
#include "mainwndreadout.h"
#include "mainwndunits.h"
#include "mainwndupdates.h"
#include "mainwndviewcmds.h"

class CMainWndCommands {
public:
    explicit CMainWndCommands(MainWnd& wnd);
    ~CMainWndCommands();
    CMainWndCommands(const CMainWndCommands&) = delete;
    CMainWndCommands& operator=(const CMainWndCommands&) = delete;

    CMainWndUpdates& Updates() { return m_Updates; }
    CMainWndViewCommands& View() { return m_View; }
    CMainWndReadoutCommands& Readout() { return m_Readout; }
    CMainWndLayout& Layout() { return m_Layout; }
    CMainWndBarMenus& BarMenus() { return m_BarMenus; }
    CMainWndUnits& Units() { return m_Units; }

private:
    MainWnd& m_wnd;
    CMainWndUpdates m_Updates{m_wnd};
    CMainWndViewCommands m_View{m_wnd};
    CMainWndReadoutCommands m_Readout{m_wnd};
    CMainWndLayout m_Layout{m_wnd};
    CMainWndBarMenus m_BarMenus{m_wnd};
    CMainWndUnits m_Units{m_wnd};
};
