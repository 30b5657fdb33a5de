// What the stylus change rack asks of the main window, answered by the main window.
#pragma once
#include "ornvik/probe/scr200rack.h"

class MainWnd;
class CRunStatus;

class CMainWndRackHost : public CRackHost {
public:
    CMainWndRackHost(MainWnd& wnd, const CRunStatus& run) : m_wnd(wnd), m_run(run) {}

    int SetTraverseSpeed(double speed) override;
    double GetTraverseSpeed() const override;
    bool IsRunActive() const override;
    bool IsMotorizedHead() const override;
    void SetTableEnabled(bool enabled) override;

private:
    MainWnd& m_wnd;
    const CRunStatus& m_run;
};
