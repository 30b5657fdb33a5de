// What the rack set-up page asks of the main window, answered by the main window.
#pragma once
#include "ornvik/probe/stylusscr200setup.h"

class CFeatureHost;
class MainWnd;

class CMainWndRackSetupHost : public CRackSetupHost {
public:
    CMainWndRackSetupHost(MainWnd& wnd, CFeatureHost& document) : m_wnd(wnd), m_document(document) {}

    void SetCurrentCommand(int command) override;
    void AbandonMeasure() override;
    void SetRemainingHits(int count) override;
    ent_tp* LastFeature() override;
    void OutputPcsStep(ent_tp* step) override;
    void RedrawViews() override;
    void SaveRecoveryCopy() override;

private:
    MainWnd& m_wnd;
    CFeatureHost& m_document;
};
