// What motion path execution asks of the main window, answered by the machine part and the window.
#pragma once
#include "ornvik/machine/motionhost.h"

class MainWnd;

class CMainWndMotionHost : public CMotionHost {
public:
    explicit CMainWndMotionHost(MainWnd& wnd) : m_wnd(wnd) {}

    int PerformMove(int kind, double x, double y, double z, double r, double hold, double rec) override;
    int SetTraverseSpeed(double speed) override;
    int SetProbingSpeed(double speed) override;
    bool CheckDccReady() override;
    bool IsDccMode() const override;
    double GetMachineRotary() const override;
    double GetCurrentStylusRadius() const override;
    void GetStylusTipOffset(int stylus, double out[3]) const override;
    bool WobbleSystemAvailable() const override;
    void RotateAboutWobbleAxis(double t[3], double degrees) const override;
    void RefusePath(UINT messageId) override;
    void UncompensateTarget(double& x, double& y, double& z) const override;
    const view_tp* FindClearanceCs(int number, std::int16_t& slot) const override;
    void SetClearanceCsNumber(int number) override;

private:
    MainWnd& m_wnd;
};
