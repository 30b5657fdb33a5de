// What a dialog that takes its points from probe hits needs of the main window's measuring: arming and
// disarming a capture, and the hits of the current-hit list.
#pragma once
#include <vector>
#include "framework/core/types.h"

class CHitCaptureHost {
public:
    virtual ~CHitCaptureHost() = default;
    // Empties the taught vectors and the current-hit list, asks for count hits (none taken), shows the
    // prompt and makes command current.
    virtual void BeginCapture(int count, UINT promptId, int command) = 0;
    // Empties the taught vectors and the hit list, no hits asked for, the idle prompt, no current command.
    virtual void EndCapture() = 0;
    // X, Y, Z of each hit of the current-hit list in list order, machine coordinates (ball centres).
    virtual std::vector<double> CurrentHits() const = 0;
};

class CWnd;

// The capture of a dialog that waits for four hits: armed with its prompt and command, its "Abort" button
// enabled, and a timer that looks at the hits every 250 ms until there are four.
class CHitCaptureTimer {
public:
    enum { kTimerId = 1, kPeriodMs = 250, kHits = 4 };
    CHitCaptureTimer(CHitCaptureHost& host, CWnd& dialog, int abortId, UINT promptId, int command)
        : m_host(host), m_dialog(dialog), m_nAbortId(abortId), m_nPromptId(promptId), m_nCommand(command) {}

    void Start();
    // Disarms the main window too.
    void Abort();
    // The capture is over with its hits: "Abort" is disabled, the main window stays as it is.
    void Finish();
    // On the timer: false when no capture runs. Else the hits so far, the timer started again while
    // there are fewer than four.
    bool OnTick(std::vector<double>& hits);
    bool IsCapturing() const { return m_bCapturing; }

private:
    void EnableAbort(bool enable);

    CHitCaptureHost& m_host;
    CWnd& m_dialog;
    int m_nAbortId;
    UINT m_nPromptId;
    int m_nCommand;
    bool m_bCapturing = false;
};
