// What the dialogs and bars of this folder ask of the main window. The main window installs its own
// hooks when it is created; until then the default answers as a program without a main window.
#pragma once
#include "framework/core/cstring.h"

class CMainWndHooks {
public:
    virtual ~CMainWndHooks() = default;

    virtual bool HasMainWindow() const { return false; }
    // Method 2 of the web-help control with the topic.
    virtual void ShowWebHelpTopic(short /*topic*/) {}
    // Without a main window the web-help command opens the product web site in the browser.
    virtual bool OpenUrl(const CString& url);
    // Redraws the graphics view so that a dialog moved over it leaves no trace.
    virtual void RefreshGraphics() {}
    // Stops the run watchdog (timer 30) while the operator is asked something.
    virtual void StopRunWatchdog() {}
    virtual void ActivateModeJOY(int /*reasonCode*/) {}
    // The table control reports that the machine is under direct computer control.
    virtual bool IsDCC() const { return false; }
    // The prompt line; an empty text restores the idle message.
    virtual void ShowPrompt(const CString& /*text*/) {}
    virtual CString GetProductTitle() const { return "Ornvik"; }
    // The name of the configured machine interface ("n/a" for a type without one).
    virtual CString GetMachineInterfaceName() const;
    virtual void SetPromptShown(bool /*shown*/) {}
    virtual bool IsSingleStepMotion() const { return false; }
    // The table control's port-configuration code (1 single-step motion on, 2 off).
    virtual void SetPortConfiguration(int /*code*/) {}
    // Ends the current step of the automatic run and starts the next one.
    virtual void AutoStepComplete() {}
    // Command 10188: stops the automatic run.
    virtual void StopAutoRun() {}
};

// The installed hooks, or the default. The caller keeps the hooks alive while they are installed.
CMainWndHooks& MainWndHooks();
// Returns the previous hooks (nullptr for the default); nullptr restores the default.
CMainWndHooks* AfxSetMainWndHooks(CMainWndHooks* hooks);
