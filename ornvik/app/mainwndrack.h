// What the stylus change rack asks of the main window, answered by the main window.
#pragma once
#include "ornvik/probe/scr200rack.h"

class MainWnd;

class CMainWndRackHost : public CRackHost {
public:
    explicit CMainWndRackHost(MainWnd& wnd) : m_wnd(wnd) {}

    int PerformMove(int kind, double x, double y, double z, double r, double hold, double rec) override;
    int SetTraverseSpeed(double speed) override;
    double GetTraverseSpeed() const override;
    int SwitchMotors(int reason, int on, int wait) override;
    int ActivateModeDCC(int reason) override;
    int ActivateModeJOY(int reason) override;
    bool IsRunActive() const override;
    void AbortProgramRun() override;
    bool IsPcs1Established() const override;
    bool IsMotorizedHead() const override;
    void SetTableEnabled(bool enabled) override;
    // The program's prompt dialog is not built: the operator answers OK or Cancel, Stage is not offered.
    int PromptWithStage(const CString& text) override;

private:
    MainWnd& m_wnd;
};
