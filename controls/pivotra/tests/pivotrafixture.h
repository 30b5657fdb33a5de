// A probe-head control created by its class identifier through the control hosting, as a host creates
// it, on the stepped clock, with every message box recorded and the Retry / Cancel questions answered
// from a list.
#pragma once
#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <vector>
#include "controls/pivotra/pivotraids.h"
#include "framework/core/clock.h"
#include "framework/core/profile.h"
#include "framework/gui/controlregistry.h"
#include "framework/gui/winapp.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/tests/support/guitest.h"
#include "framework/gui/wnd.h"

// The host's view of the control: typed members that call it by dispatch id.
class CPivotraHost : public CWnd {
public:
    // The control is looked up by its class identifier, so the library holding that class has to
    // be registered first, which PivotraTest::SetUp does. It starts as a 2 by 2 child window with
    // an empty caption.
    BOOL Create(CWnd* parent) {
        return CreateControl(kPivotraClassId, "", WS_CHILD, CRect(0, 0, 2, 2), parent, 98);
    }
    short GetBaudRate() { return GetProperty(dispidPivotraBaudRate).ToShort(); }
    void SetBaudRate(short index) { SetProperty(dispidPivotraBaudRate, index); }
    short GetComPort() { return GetProperty(dispidPivotraComPort).ToShort(); }
    void SetComPort(short index) { SetProperty(dispidPivotraComPort, index); }
    short GetHeadType() { return GetProperty(dispidPivotraHeadType).ToShort(); }
    void SetHeadType(short type) { SetProperty(dispidPivotraHeadType, type); }
    double GetParkA() { return GetProperty(dispidPivotraParkA).ToDouble(); }
    void SetParkA(double a) { SetProperty(dispidPivotraParkA, a); }
    bool Goto(double a, double b) { return InvokeMethod(dispidPivotraGoto, {a, b}).ToBool(); }
    short GetCEM() { return InvokeMethod(dispidPivotraGetCEM).ToShort(); }
    double GetA() { return InvokeMethod(dispidPivotraGetA).ToDouble(); }
    double GetB() { return InvokeMethod(dispidPivotraGetB).ToDouble(); }
    short ParkHead() { return InvokeMethod(dispidPivotraParkHead).ToShort(); }
    bool GetC() { return InvokeMethod(dispidPivotraGetC).ToBool(); }
    bool GetE() { return InvokeMethod(dispidPivotraGetE).ToBool(); }
    bool GetM() { return InvokeMethod(dispidPivotraGetM).ToBool(); }
    // The verb number goes where a dispatch id would stand, and DISPATCH_VERB tells the two apart.
    // The parent's window handle travels as a plain pointer variant, and the result comes back as
    // a LONG without conversion.
    LONG DoVerb(LONG verb, CWnd* parent) {
        return InvokeHelper(verb, DISPATCH_VERB, {COleVariant::FromPointer(parent->GetSafeHwnd())}, nullptr);
    }
};

struct CShownMessage {
    CString text;
    CString caption;
    UINT type;
};

class PivotraTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The clock is stepped before the control exists, so time moves only through
        // CClock::Advance from its first moment on.
        CClock::SetManual(true);
        CString error;
        ASSERT_EQ(AfxRegisterControlLibrary(PIVOTRA_LIBRARY, &error), CTL_OK) << error;
        ASSERT_TRUE(m_container.Create(nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
        // The box is recorded before its answer is chosen, so one answered by default is seen by
        // the tests too. With the list empty a Retry / Cancel question gets Cancel, which keeps a
        // control that asks again after Retry from asking forever.
        AfxSetModalResponder([this](CModalRequest& request) -> INT_PTR {
            shown.push_back({request.text, request.caption, request.type});
            if ((request.type & MB_TYPEMASK) != MB_RETRYCANCEL) return IDOK;
            if (answers.empty()) return IDCANCEL;
            // The answer is copied and taken off the list before it runs, so it may itself add
            // answers or bring up another box.
            std::function<int()> answer = answers.front();
            answers.pop_front();
            return answer();
        });
    }
    void TearDown() override {
        // The control is a child of the container and goes first, while its parent window still
        // exists.
        head.reset();
        m_container.DestroyWindow();
        GuiTest::TearDown();
    }

    void Store(const char* key, int value) { Settings().WriteProfileInt("Pivotra", key, value); }
    static CProfile Settings() { return CProfile(kOrnvikRegistryRoot, "pivotra"); }

    void CreateHead() {
        head = std::make_unique<CPivotraHost>();
        // ASSERT_TRUE leaves only this function when it fails: the calling test runs on, with head
        // set but no control behind it.
        ASSERT_TRUE(head->Create(&m_container)) << head->GetControlErrorText();
    }

    // Goto while another thread moves the clock on once the condition holds (or, failing that, far
    // enough for the move to time out).
    template <class Ready>
    bool GotoAndAdvance(double a, double b, Ready ready, std::int64_t ms) {
        // The move blocks the calling thread, so a second thread has to step the clock. It takes
        // its arguments by reference.
        auto driver = std::async(std::launch::async, [&] {
            const bool ok = WaitFor(ready);
            EXPECT_TRUE(ok) << "the head did not get where the test waits for";
            CClock::Advance(ok ? ms : 20000);
        });
        const bool done = head->Goto(a, b);
        // Waiting here keeps the captured arguments alive until the driver is done, even when Goto
        // returned early.
        driver.get();
        return done;
    }

    int Shown(const char* text) {
        // Messages still queued are handled first, so a box they bring up is counted.
        AfxPumpUntilIdle();
        int count = 0;
        for (const CShownMessage& m : shown) count += m.text == text;
        return count;
    }

    std::unique_ptr<CPivotraHost> head;
    std::vector<CShownMessage> shown;
    // Functions rather than plain numbers, so that an answer can change something while the box is
    // up, such as the clock, and then return its button.
    std::deque<std::function<int()>> answers;

    CWnd& Container() { return m_container; }

private:
    CWnd m_container;
};
