// Window tests of the dialog foundation: the framework's offscreen fixture, a main window that
// records what the dialogs ask of it, and helpers to answer message boxes.
#pragma once
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <vector>
#include "framework/gui/tests/support/guitest.h"
#include "framework/gui/dialog.h"
#include "framework/gui/modal.h"
#include "framework/gui/winapp.h"
#include "framework/gui/wnd.h"
#include "ornvik/ui/mainwndhooks.h"

struct RecordingMainWnd : CMainWndHooks {
    RecordingMainWnd() { previous = AfxSetMainWndHooks(this); }
    ~RecordingMainWnd() override { AfxSetMainWndHooks(previous); }

    bool HasMainWindow() const override { return mainWindow; }
    void ShowWebHelpTopic(short topic) override { topics.push_back(topic); }
    bool OpenUrl(const CString& url) override {
        urls.push_back(url);
        return true;
    }
    void RefreshGraphics() override { ++refreshes; }
    void StopRunWatchdog() override { ++watchdogStops; }
    void ActivateModeJOY(int reason) override { joyReasons.push_back(reason); }
    bool IsDCC() const override { return dcc; }
    void ShowPrompt(const CString& text) override { prompts.push_back(text); }
    CString GetProductTitle() const override { return "Ornvik Test"; }
    CString GetMachineInterfaceName() const override { return "Simulator"; }
    void SetPromptShown(bool shown) override { promptShown = shown; }
    bool IsSingleStepMotion() const override { return singleStep; }
    void SetPortConfiguration(int code) override { portCodes.push_back(code); }
    void AutoStepComplete() override { ++stepsCompleted; }
    void StopAutoRun() override { ++runsStopped; }

    CMainWndHooks* previous = nullptr;
    bool mainWindow = true;
    bool dcc = false;
    bool singleStep = false;
    bool promptShown = false;
    std::vector<short> topics;
    std::vector<CString> urls;
    std::vector<CString> prompts;
    std::vector<int> joyReasons;
    std::vector<int> portCodes;
    int refreshes = 0;
    int watchdogStops = 0;
    int stepsCompleted = 0;
    int runsStopped = 0;
};

// Presses a key on the window as the user does.
inline void PressKey(CWnd* wnd, int qtKey) {
    QWidget* w = wnd->GetSafeHwnd();
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// Answers every message box with the result and keeps their texts; dialogs fail the test.
struct MessageBoxLog {
    explicit MessageBoxLog(INT_PTR answer = 1)
        : scope([this, answer](CModalRequest& r) -> INT_PTR {
              if (r.kind != ModalKind::MessageBox) {
                  ADD_FAILURE() << "unexpected " << r.Describe();
                  return r.defaultResult;
              }
              texts.push_back(r.text);
              return answer;
          }) {}
    std::vector<CString> texts;
    CModalResponderScope scope;
};
