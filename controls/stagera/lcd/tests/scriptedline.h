// The simulated controller on "COM1" with a hand in between: each line the control sends is answered
// by the simulator's own serial line, unless the test's script answers it otherwise (silence, a
// refusal, garbage, a damaged report). Every line and every clear-buffers byte is recorded.
#pragma once
#include <functional>
#include <mutex>
#include <vector>
#include "framework/core/workerthread.h"
#include "sim/simpty.h"
#include "sim/simtableline.h"

class CSimulator;

class CScriptedLine : public CWorkerThread {
public:
    // The bytes to send back for a line; the simulator's answer is given. Unset: the simulator's answer.
    using Script = std::function<CString(const CString& line, const CString& simAnswer)>;

    // The simulator must run without its own serial line.
    explicit CScriptedLine(CSimulator& sim);
    ~CScriptedLine() override;

    bool Open(CString& error);
    void SetScript(Script script);
    // Bytes to the control at once, as a controller sends them unasked.
    void Send(const CString& bytes);

    std::vector<CString> Lines() const;
    size_t LineCount() const;
    int ClearBytes() const;

    // A report line framed as the controller frames it: text, carriage return, checksum.
    static CString FramedReport(const CString& report);

protected:
    void ThreadFunc() override;

private:
    CSimTableLine m_sim;
    CSimPty m_pty;
    mutable std::mutex m_mutex;
    Script m_script;
    CString m_line;
    std::vector<CString> m_lines;
    int m_clearBytes = 0;
};
