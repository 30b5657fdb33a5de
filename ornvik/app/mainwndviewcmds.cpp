// The preset orientations of the graphics window.
#include "mainwndviewcmds.h"
#include "mainwnd.h"
#include "ornvik/graphics/graphicview.h"

// Sends several ranges of view commands to one handler, which picks the preset from the command
// and the preset now in use, so the same command can give a different view when repeated.
BEGIN_MESSAGE_MAP(CMainWndViewCommands, CCmdTarget)
    ON_COMMAND_RANGE(ID_VIEW_TOP, ID_VIEW_ISOMETRIC, OnViewOrientation)
    ON_COMMAND_RANGE(ID_VIEW_MCS, ID_VIEW_MCS, OnViewOrientation)
    ON_COMMAND_RANGE(ID_VIEW_FRONT_2, ID_VIEW_SIDE_2, OnViewOrientation)
    ON_COMMAND_RANGE(ID_VIEW_ISOMETRIC_2, ID_VIEW_ISOMETRIC_2, OnViewOrientation)
END_MESSAGE_MAP()

void CMainWndViewCommands::OnViewOrientation(UINT nID) {
    CGraphicWin& graphics = m_wnd.m_GraphicWin;
    // Must come before SetViewPreset, which replaces the view to be kept.
    graphics.SaveOrSwapLastView(true);
    const int preset = NextViewPreset(nID, graphics.m_ViewPreset);
    graphics.SetViewPreset(preset < 0 ? 0 : preset);
    graphics.OnRefresh();
}
