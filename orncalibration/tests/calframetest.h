// OrnCalibration started as the program starts, in a fresh home: the frame over the fake table control
// or over the in-process simulated machine with the real table control, and the laser unit either the
// simulator's or a pseudo-terminal the test writes to itself.
#pragma once
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include "framework/core/clock.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/controlregistry.h"
#include "framework/gui/modal.h"
#include "framework/gui/tests/support/guitest.h"
#include "framework/gui/winapp.h"
#include "orncalibration/mainfrm.h"
#include "orncalibration/orncalibration.h"
#include "orncalibration/orncalibrationdoc.h"
#include "orncalibration/resource.h"
#include "sim/simpty.h"
#include "ornvik/app/tests/pumpuntil.h"
#include "testhome.h"

inline void PrintTo(const CString& text, std::ostream* os) { *os << '"' << static_cast<const std::string&>(text) << '"'; }

// A click on the window's button with that caption, as the user makes it.
inline void PressCaption(CWnd* wnd, const char* caption) {
    ASSERT_NE(wnd, nullptr);
    for (QAbstractButton* b : wnd->GetSafeHwnd()->findChildren<QAbstractButton*>())
        if (b->text() == QString::fromUtf8(caption)) {
            ASSERT_TRUE(b->isEnabled()) << caption << " is disabled";
            b->click();
            return;
        }
    ADD_FAILURE() << "no button " << caption;
}

inline CString ItemText(CWnd* wnd, int id) {
    CString text;
    if (wnd) wnd->GetDlgItemText(id, text);
    return text;
}

// Runs the command while a helper thread steps the suite's clock, so that the waits inside it pass at once.
inline void WithSteppedClock(const std::function<void()>& command, std::int64_t stepMs = 50) {
    CClock::SetManual(true);
    std::atomic<bool> done{false};
    std::thread stepper([&] {
        while (!done) {
            CClock::Advance(stepMs);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    command();
    done = true;
    stepper.join();
    CClock::SetManual(false);
}

class CalFrameTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        m_systemFolder = CString(TestHome()) + "/system/";
        AfxSetProfile("ORNVIK ALDER", "OrnCalibration");
        AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Default System Dir", m_systemFolder.c_str());
        // Each test brings the machine it needs.
        AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Simulated Machine", 0);
        m_app = std::make_unique<COrnCalibrationApp>();
    }
    void TearDown() override {
        if (m_app && m_app->m_pMainWnd) Close();
        m_app.reset();
        GuiTest::TearDown();
    }
    void Register(const char* library) {
        CString error;
        ASSERT_EQ(AfxRegisterControlLibrary(library, &error), CTL_OK) << error;
    }
    void Start() {
        ASSERT_TRUE(m_app->InitInstance());
        m_frame = GetMainFrame();
        ASSERT_NE(m_frame, nullptr);
        AfxPumpUntilIdle();
    }
    void Close(int answer = IDNO) {
        CModalResponderScope scope([answer](CModalRequest&) -> INT_PTR { return answer; });
        m_app->m_pMainWnd->SendMessage(WM_CLOSE);
        AfxPumpUntilIdle();
        m_frame = nullptr;
    }
    void Command(UINT id) { m_frame->SendMessage(WM_COMMAND, id, 0); }
    void SetStoredPort(int port) { AfxGetProfile().WriteProfileInt("SETTINGS", "OptoDyne COM Port", port); }
    int StoredPort() { return AfxGetProfile().GetProfileInt("SETTINGS", "OptoDyne COM Port", 0); }
    COrnCalibrationDoc* Project() {
        CMDIChildWnd* child = m_frame->MDIGetActive();
        return child ? dynamic_cast<COrnCalibrationDoc*>(child->GetActiveDocument()) : nullptr;
    }

    std::unique_ptr<COrnCalibrationApp> m_app;
    CMainFrame* m_frame = nullptr;
    CString m_systemFolder;
};

// The laser's line as a pseudo-terminal of the test's own, linked as COM4.
class CTestLaserLine {
public:
    CTestLaserLine() {
        CString error;
        EXPECT_TRUE(m_pty.Open("COM4", error)) << error;
    }
    void Send(const std::string& bytes) { m_pty.Write(bytes); }
    // What the program has written so far.
    std::string Received() {
        char buf[256];
        for (ssize_t n; (n = ::read(m_pty.Fd(), buf, sizeof buf)) > 0;) m_received.append(buf, size_t(n));
        return m_received;
    }
    void Forget() { m_received.clear(); }

private:
    CSimPty m_pty;
    std::string m_received;
};
