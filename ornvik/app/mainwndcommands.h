// The frame's own command parts: the update rules, the view and read-out commands and the layout, each with its own message map,
// routed after the subsystems' parts.
#pragma once
#include "mainwndlayout.h"
#include "mainwndreadout.h"
#include "mainwndupdates.h"
#include "mainwndexport.h"
#include "mainwndviewcmds.h"
#include "ornvik/graphics/featureiopart.h"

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
    CFeatureIoPart& FeatureIo() { return m_FeatureIo; }
    CMainWndExportHost& ExportHost() { return m_ExportHost; }

private:
    MainWnd& m_wnd;
    CMainWndUpdates m_Updates{m_wnd};
    CMainWndViewCommands m_View{m_wnd};
    CMainWndReadoutCommands m_Readout{m_wnd};
    CMainWndLayout m_Layout{m_wnd};
    CMainWndExportHost m_ExportHost{m_wnd};
    CFeatureIoPart m_FeatureIo;
};
