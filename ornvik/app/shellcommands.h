// The commands of the shell's small dialogs: the entry edition's reference sphere, the triangle
// calculator, the sound manager and the feature tree.
#pragma once
#include "framework/gui/cmdtarget.h"

class CFeatureHost;
class MainWnd;

class CMainWndShell : public CCmdTarget {
public:
    // No menu entry, button or key carries 2718: the feature tree is opened by sending it.
    enum : UINT { ID_REF_SPHERE_SIZE = 210, ID_FEATURE_TREE = 2718 };

    CMainWndShell(MainWnd& wnd, CFeatureHost& document) : m_wnd(wnd), m_document(document) {}

    void OnRefSphereSize();
    void OnTriangleSolutions();
    void OnSoundManager();
    void OnFeatureTree();

private:
    MainWnd& m_wnd;
    CFeatureHost& m_document;
    DECLARE_MESSAGE_MAP()
};
