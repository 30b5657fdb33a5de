// The commands of the shell's small dialogs: the entry edition's reference sphere, the triangle
// calculator and the sound manager.
#pragma once
#include "framework/gui/cmdtarget.h"

class MainWnd;

class CMainWndShell : public CCmdTarget {
public:
    enum : UINT { ID_REF_SPHERE_SIZE = 210 };

    explicit CMainWndShell(MainWnd& wnd) : m_wnd(wnd) {}

    void OnRefSphereSize();
    void OnTriangleSolutions();
    void OnSoundManager();

private:
    MainWnd& m_wnd;
    DECLARE_MESSAGE_MAP()
};
