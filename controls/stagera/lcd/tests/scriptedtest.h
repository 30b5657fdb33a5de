// The serial build against the simulated controller behind a scripted line (see scriptedline.h).
#pragma once
#include <algorithm>
#include <memory>
#include "controls/stagera/lcd/lcdctrl.h"
#include "framework/core/trace.h"
#include "queuetest.h"
#include "scriptedline.h"

class ScriptedTest : public QueueTest {
protected:
    void SetUp() override {
        QueueTest::SetUp();
        StartSim(false, false);
        if (HasFatalFailure()) return;
        m_line = std::make_unique<CScriptedLine>(m_sim);
        CString error;
        ASSERT_TRUE(m_line->Open(error)) << error;
        AfxSetTraceSink([this](const char*, int, const std::string& text) {
            std::lock_guard lock(m_traceMutex);
            if (text.rfind("Sent: <Q21=", 0) != 0) m_traces.push_back(text);
        });
    }
    void TearDown() override {
        m_control.reset();
        AfxSetTraceSink({});
        m_line.reset();
        QueueTest::TearDown();
    }

    CLcdCtrl* CreateLcd() {
        return Create<CLcdCtrl>([](CLcdCtrl& c) { return c.Watch() ? c.Watch()->Link().StatusReports() : 0; });
    }
    // A controller that never answers: the first line waits and the queue stays as the methods left it.
    CLcdCtrl* CreateSilent() {
        m_line->SetScript([](const CString&, const CString&) { return CString(); });
        return CreateLcd();
    }
    const CQueueLink& Link() { return static_cast<CLcdCtrl&>(*m_control).Watch()->Link(); }

    size_t Count(const CString& line) const {
        std::vector<CString> lines = m_line->Lines();
        return size_t(std::count(lines.begin(), lines.end(), line));
    }
    bool Traced(const std::string& start) {
        std::lock_guard lock(m_traceMutex);
        return std::any_of(m_traces.begin(), m_traces.end(), [&](const std::string& t) { return t.rfind(start, 0) == 0; });
    }
    std::vector<std::string> Traces() {
        std::lock_guard lock(m_traceMutex);
        return m_traces;
    }

    std::unique_ptr<CScriptedLine> m_line;
    // What a script counts: it runs on the line's thread, which outlives the test's own body.
    std::atomic<int> m_answered{0};
    std::atomic<bool> m_dead{false};
    std::mutex m_traceMutex;
    std::vector<std::string> m_traces;
};
