// The frame's own command parts: the update rules, the view and read-out commands, the layout, the bars'
// menus and the units, the system commands and the off-line mode, each with its own message map, routed
// after the subsystems' parts.
#pragma once
#include "mainwndbarmenus.h"
#include "ornvik/model/featurehost.h"
#include "editcommands.h"
#include "launchcommands.h"
#include "mainwndlayout.h"
#include "mainwndunits.h"
#include "mainwndoffline.h"
#include "mainwndsystem.h"
#include "mainwndupdates.h"
#include "mainwndexport.h"
#include "mainwndviewcmds.h"
#include "shellcommands.h"
#include "displaymode.h"
#include "ornvik/machine/readoutcommands.h"
#include "ornvik/graphics/featureiopart.h"
#include "ornvik/results/circularprofilepart.h"
#include "ornvik/report/quickviewpart.h"

// Owns the parts by value and keeps them in the frame's command routing for exactly its own
// lifetime: the constructor registers them and the destructor takes them out. The window and the
// document are only referenced and must outlive this object.
class CMainWndCommands {
public:
    CMainWndCommands(MainWnd& wnd, CFeatureHost& document);
    ~CMainWndCommands();
    // Copying is barred because the frame holds the addresses of this object's own members. A
    // copied object would have registered nothing, yet its destructor would still try to remove
    // its parts.
    CMainWndCommands(const CMainWndCommands&) = delete;
    CMainWndCommands& operator=(const CMainWndCommands&) = delete;

    CMainWndUpdates& Updates() { return m_Updates; }
    CMainWndViewCommands& View() { return m_View; }
    CReadoutCommands& Readout() { return m_Readout; }
    CMainWndLayout& Layout() { return m_Layout; }
    CMainWndBarMenus& BarMenus() { return m_BarMenus; }
    CMainWndUnits& Units() { return m_Units; }
    CMainWndSystemCommands& System() { return m_System; }
    CMainWndOffline& Offline() { return m_Offline; }
    CFeatureIoPart& FeatureIo() { return m_FeatureIo; }
    CMainWndLaunch& Launch() { return m_Launch; }
    CMainWndEditCommands& Edit() { return m_Edit; }
    CMainWndExportHost& ExportHost() { return m_ExportHost; }
    CMainWndShell& Shell() { return m_Shell; }
    CCircularProfilePart& CircularProfile() { return m_CircularProfile; }
    // The display-mode commands are handed out under this name; there is no separate version part.
    CDisplayModeCommands& Version() { return m_DisplayMode; }
    CQuickViewPart& QuickView() { return m_QuickView; }

private:
    // These two references stay first, because the default initializers below read them and
    // members are built from the top down.
    MainWnd& m_wnd;
    CFeatureHost& m_document;
    CMainWndUpdates m_Updates{m_wnd, m_document};
    CMainWndViewCommands m_View{m_wnd};
    // The parts without an initializer here get their arguments in the constructor, which reaches
    // into the window's own members for them.
    CReadoutCommands m_Readout;
    CMainWndLayout m_Layout{m_wnd};
    CMainWndBarMenus m_BarMenus;
    CMainWndUnits m_Units;
    CMainWndSystemCommands m_System{m_wnd, m_document};
    CMainWndOffline m_Offline{m_wnd, m_document.runStatus};
    CMainWndLaunch m_Launch;
    CMainWndEditCommands m_Edit{m_wnd, m_document};
    // Not a command part itself and never registered. It stays above m_FeatureIo, which is
    // constructed with it, and so is also destroyed after it.
    CMainWndExportHost m_ExportHost{m_wnd, m_document};
    CFeatureIoPart m_FeatureIo;
    CMainWndShell m_Shell{m_wnd, m_document};
    CCircularProfilePart m_CircularProfile;
    CDisplayModeCommands m_DisplayMode{m_wnd};
    CQuickViewPart m_QuickView;
};
