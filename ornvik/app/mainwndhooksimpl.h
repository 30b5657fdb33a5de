// What the dialogs of the foundation ask of the main window, answered by the main window.
#pragma once
#include "ornvik/ui/mainwndhooks.h"

class MainWnd;

class CMainWindowHooks : public CMainWndHooks {
public:
    explicit CMainWindowHooks(MainWnd& wnd) : m_wnd(wnd) {}

    bool HasMainWindow() const override { return true; }
    void ShowWebHelpTopic(short topic) override;
    void RefreshGraphics() override;
    void StopRunWatchdog() override;
    void ActivateModeJOY(int reasonCode) override;
    bool IsDCC() const override;
    void ShowPrompt(const CString& text) override;
    CString GetMachineInterfaceName() const override;
    bool IsSingleStepMotion() const override;
    void AutoStepComplete() override;
    void StopAutoRun() override;

private:
    MainWnd& m_wnd;
};
