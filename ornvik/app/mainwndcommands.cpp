// The registration of the frame's own command parts.
#include "mainwndcommands.h"
#include "mainwnd.h"

CMainWndCommands::CMainWndCommands(MainWnd& wnd) : m_wnd(wnd) {
    m_wnd.AddCommandPart(&m_Updates);
    m_wnd.AddCommandPart(&m_View);
    m_wnd.AddCommandPart(&m_Readout);
    m_wnd.AddCommandPart(&m_Layout);
    m_wnd.AddCommandPart(&m_BarMenus);
    m_wnd.AddCommandPart(&m_Units);
}

CMainWndCommands::~CMainWndCommands() {
    m_wnd.RemoveCommandPart(&m_Units);
    m_wnd.RemoveCommandPart(&m_BarMenus);
    m_wnd.RemoveCommandPart(&m_Layout);
    m_wnd.RemoveCommandPart(&m_Readout);
    m_wnd.RemoveCommandPart(&m_View);
    m_wnd.RemoveCommandPart(&m_Updates);
}
