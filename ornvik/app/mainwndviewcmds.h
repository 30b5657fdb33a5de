// The main window's view commands: the graphics window's preset orientations.
#pragma once
#include "framework/gui/cmdtarget.h"

class MainWnd;

class CMainWndViewCommands : public CCmdTarget {
public:
    enum : UINT {
        ID_VIEW_TOP = 10125,
        ID_VIEW_FRONT = 10126,
        ID_VIEW_SIDE = 10127,
        ID_VIEW_ISOMETRIC = 10128,
        ID_VIEW_MCS = 10130,
        ID_VIEW_FRONT_2 = 204,
        ID_VIEW_SIDE_2 = 205,
        ID_VIEW_ISOMETRIC_2 = 555,
    };

    explicit CMainWndViewCommands(MainWnd& wnd) : m_wnd(wnd) {}

    // The next preset of the command, applied after the current view is kept as the previous one; an
    // id that names no preset, and MCS #0, give preset 0.
    void OnViewOrientation(UINT nID);

private:
    MainWnd& m_wnd;

    DECLARE_MESSAGE_MAP()
};
