// The registration of the frame's own command parts.
#include "mainwndcommands.h"
#include "mainwnd.h"

// Members are built in the order the header declares them, not in the order of this list, so m_wnd
// and m_document are bound before any part uses them and m_ExportHost exists before m_FeatureIo
// receives it. The body then registers each part by address, which ties this object to its place
// in memory until the destructor has run.
CMainWndCommands::CMainWndCommands(MainWnd& wnd, CFeatureHost& document)
    : m_wnd(wnd), m_document(document), m_Readout(wnd.m_MachineHost, wnd.Machine()), m_BarMenus(wnd, wnd.m_Machine),
      m_Units(wnd, document, wnd.m_Program), m_Launch(wnd, document, wnd.m_Machine),
      m_FeatureIo(wnd.m_GraphicWin, m_ExportHost, document, document),
      m_CircularProfile(wnd.ResultHost(), document, wnd.m_Program),
      m_QuickView(document, wnd.m_GraphicWin.m_Selection, [&wnd] { wnd.m_ResultWin.Refresh(false); }) {
    // Ahead of the update rules: the quick views' own rules answer first.
    m_wnd.AddCommandPart(&m_QuickView);
    m_wnd.AddCommandPart(&m_FeatureIo);
    // A part added earlier is asked earlier, so moving a line here can change which part answers
    // an id that two of them handle.
    m_wnd.AddCommandPart(&m_Updates);
    m_wnd.AddCommandPart(&m_View);
    m_wnd.AddCommandPart(&m_Readout);
    m_wnd.AddCommandPart(&m_Layout);
    m_wnd.AddCommandPart(&m_BarMenus);
    m_wnd.AddCommandPart(&m_Units);
    m_wnd.AddCommandPart(&m_System);
    m_wnd.AddCommandPart(&m_Offline);
    m_wnd.AddCommandPart(&m_Shell);
    m_wnd.AddCommandPart(&m_DisplayMode);
    m_wnd.AddCommandPart(&m_Launch);
    m_wnd.AddCommandPart(&m_Edit);
    m_wnd.AddCommandPart(&m_CircularProfile);
}

// The body runs before the members are destroyed, so the frame lets go of each part while it still
// exists. A part added in the constructor needs its own line here, or the frame would keep the
// address of a dead object.
CMainWndCommands::~CMainWndCommands() {
    m_wnd.RemoveCommandPart(&m_DisplayMode);
    m_wnd.RemoveCommandPart(&m_CircularProfile);
    m_wnd.RemoveCommandPart(&m_Shell);
    m_wnd.RemoveCommandPart(&m_Edit);
    m_wnd.RemoveCommandPart(&m_Launch);
    m_wnd.RemoveCommandPart(&m_Units);
    m_wnd.RemoveCommandPart(&m_BarMenus);
    m_wnd.RemoveCommandPart(&m_Offline);
    m_wnd.RemoveCommandPart(&m_System);
    m_wnd.RemoveCommandPart(&m_Layout);
    m_wnd.RemoveCommandPart(&m_Readout);
    m_wnd.RemoveCommandPart(&m_View);
    m_wnd.RemoveCommandPart(&m_Updates);
    m_wnd.RemoveCommandPart(&m_FeatureIo);
    m_wnd.RemoveCommandPart(&m_QuickView);
}
