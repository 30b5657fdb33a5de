// What the rack set-up page asks of the main window, answered by the main window.
#pragma once
#include "ornvik/probe/stylusscr200setup.h"

class MainWnd;

class CMainWndRackSetupHost : public CRackSetupHost {
public:
    explicit CMainWndRackSetupHost(MainWnd& wnd) : m_wnd(wnd) {}

    void StartMeasure(int command) override;
    void SetCurrentCommand(int command) override;
    void AbandonMeasure() override;
    void SetRemainingHits(int count) override;
    ent_tp* LastFeature() override;
    ent_tp* RecordStep(UINT command, double value) override;
    bool ConstructBisector() override;
    void RedrawViews() override;
    void SaveRecoveryCopy() override;

private:
    MainWnd& m_wnd;
};
