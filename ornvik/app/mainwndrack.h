// What the stylus change rack asks of the main window, answered by the main window.
#pragma once
#include "ornvik/probe/scr200rack.h"

class MainWnd;

class CMainWndRackHost : public CRackHost {
public:
    explicit CMainWndRackHost(MainWnd& wnd) : m_wnd(wnd) {}

    int SetTraverseSpeed(double speed) override;
    double GetTraverseSpeed() const override;
    bool IsRunActive() const override;
    bool IsMotorizedHead() const override;
    void SetTableEnabled(bool enabled) override;

private:
    MainWnd& m_wnd;
};
