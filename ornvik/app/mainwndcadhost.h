// What the CAD part asks of the main window, answered by the main window.
#pragma once
#include "ornvik/cad/cadhost.h"

class CFeatureHost;
class MainWnd;

class CMainWndCadHost : public CCadHost {
public:
    CMainWndCadHost(MainWnd& wnd, CFeatureHost& document) : m_wnd(wnd), m_document(document) {}

    CFeatureHost& FeatureHost() override;
    CGraphicWin& GraphicWin() override;
    CWnd* Frame() override;
    void Repaint() override;
    ent_tp* AddFeature(ent_tp* record) override;
    void SaveRecoveryFile() override;
    bool PromptFileName(BOOL open, CString& path, char kind) override;
    void ShowCadEditTools(bool on) override;

private:
    MainWnd& m_wnd;
    CFeatureHost& m_document;
};
