// The stylus change's view of the main window, installed on the stylus database while the window lives.
#pragma once
#include "ornvik/probe/stylushost.h"

class CPivotra;
class MainWnd;

class CMainWndStylusHost : public CStylusHost {
public:
    explicit CMainWndStylusHost(MainWnd& wnd) : m_wnd(wnd) {}

    DWORD OptionWord() const override;
    bool MotorizedHeadOption() const override;
    bool ManualIndexingHead() const override;
    bool IsDccMachine() const override;
    bool HardProbeMode() const override;
    int DisplayPrecision() const override;
    bool IsRunActive() const override;
    const ent_tp* CurrentRunStep() const override;
    bool IsPcs1Established() const override;
    int CurrentCommand() const override;
    bool IsSingleStepMotion() const override;
    void AutoStepComplete() override;
    void StopRunWatchdog() override;
    void SetRackConfirmed() override;
    int LoadedBay() const override;
    bool RackPickUp(int bay, bool confirm) override;
    double HeadAngleA() override;
    double HeadAngleB() override;
    bool IndexHead(double a, double b) override;
    int TableDccMode() override;
    void ActivateModeDcc(int reason) override;
    void ActivateModeJoy(int reason) override;
    void SendSingleStepSetting() override;
    void PumpEvents() override;
    int MessageBox(const CString& text, UINT type, UINT id) override;
    void JoystickMessage(const CString& text, UINT id) override;
    void SetDigitizingPause(bool paused) override;
    void Repaint() override;
    const MainObject* CurrentProgram() const override;
    bool AddStylusStep(const Stylus_tp& stylus) override;
    void SaveRecoveryFile() override;

private:
    CPivotra* Head() const;

    MainWnd& m_wnd;
};
