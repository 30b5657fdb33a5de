// OrnCalibration started as the program starts, in a fresh home: the frame over the fake table control
// or over the in-process simulated machine with the real table control, and the laser unit either the
// simulator's or a pseudo-terminal the test writes to itself.
#pragma once
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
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
#include "orncalibration/autocalibrate.h"
#include "orncalibration/mainfrm.h"
#include "orncalibration/orncalibration.h"
#include "orncalibration/orncalibrationdoc.h"
#include "orncalibration/resource.h"
#include "ornvik/app/tests/fakecontrols.h"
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

// Clears the field and types the text key by key.
inline void Type(CWnd* dlg, UINT id, const char* text) {
    auto* e = qobject_cast<QLineEdit*>(dlg->GetDlgItem(int(id))->GetSafeHwnd());
    ASSERT_NE(e, nullptr) << id;
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
}

// The field loses the focus, as when the operator tabs on.
inline void Leave(CWnd* dlg, UINT id) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(dlg->GetDlgItem(int(id))->GetSafeHwnd(), &out);
}

// Opens "Automatic Calibration" from the strip's "Auto" and runs the script on it; every other modal call
// is answered from answers (OK when none is left) and its text kept in messages.
inline void OperateAutoCalibrate(CMainFrame* frame, const std::function<void(CAutoCalibrate&)>& script,
                                 std::vector<CString>& messages, std::vector<INT_PTR>& answers) {
    bool opened = false;
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        if (auto* dlg = dynamic_cast<CAutoCalibrate*>(r.window); dlg && !opened) {
            opened = true;
            script(*dlg);
            return IDCANCEL;
        }
        messages.push_back(r.text);
        if (answers.empty()) return IDOK;
        const INT_PTR a = answers.front();
        answers.erase(answers.begin());
        return a;
    });
    PressCaption(&frame->m_wndMachineStrip, "Auto");
    EXPECT_TRUE(opened) << "the dialog opened";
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

// The frame over the main program's fake table control, with the test's own laser line.
class CalFakeTest : public CalFrameTest {
protected:
    void SetUp() override {
        CalFrameTest::SetUp();
        Register(ORNVIK_FAKE_CONTROLS);
        Register(ORNVIK_CHART_CONTROL);
    }
    void SetTable(DISPID dispid, LONG value) { m_frame->m_Stagera.InvokeMethod(kFakeSetValueDispid, {COleVariant(LONG(dispid)), COleVariant(value)}); }
    CString TableLog() { return m_frame->m_Stagera.InvokeMethod(kFakeLogDispid).ToString(); }
    void ClearTableLog() { m_frame->m_Stagera.InvokeMethod(kFakeClearLogDispid); }
    CString Prompt() { return ItemText(&m_frame->m_wndPromptStrip, IDC_PROMPT); }
    // The frame's own port on the test's line, without the dialog.
    void OpenLine() {
        SetStoredPort(4);
        ASSERT_TRUE(m_frame->OpenLaserPort());
        m_frame->SetLaserAttached();
    }
    void SendAndWait(const std::string& bytes, long records) {
        line.Send(bytes);
        EXPECT_TRUE(PumpUntil([&] { return m_frame->m_Laser.RecordCount() >= records; }, 5000))
            << "records " << m_frame->m_Laser.RecordCount() << " of " << records;
    }
    CTestLaserLine line;
};

// The window's texts that name the dwell settings, each shown whole in its place.
inline void ExpectDwellLabelsWhole(CWnd* wnd) {
    int seen = 0;
    for (QLabel* label : wnd->GetSafeHwnd()->findChildren<QLabel*>()) {
        if (!label->text().startsWith("Dwell")) continue;
        ++seen;
        EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
    }
    EXPECT_GE(seen, 2);
}
