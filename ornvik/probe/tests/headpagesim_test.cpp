// The probe-head page on the real probe-head control, talking to the simulated machine's head over its
// serial line on the stepped clock: a jog reaches the head after the pause, and the poll shows it.
#include <gtest/gtest.h>
#include <future>
#include "controls/pivotra/pivotraids.h"
#include "framework/core/clock.h"
#include "framework/core/profile.h"
#include "framework/gui/controlregistry.h"
#include "framework/gui/modal.h"
#include "framework/gui/propertysheet.h"
#include "framework/gui/winapp.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/machine/hosts/pivotra.h"
#include "ornvik/probe/headpage.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/probe/tests/probetest.h"
#include "sim/simulator.h"

namespace {
using P = StylusPH9Ctrl;

// The test body runs inside a modal sheet, so everything it needs lives here: the simulator, a
// host window, the head control as that window's child, and the stylus database. SetUp builds them
// in dependency order, with the simulator and the stored settings ready before the control is
// created.
class HeadPageSimTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_FALSE(UseTestSystemFolder().IsEmpty());
        // On the manual clock time passes when the test advances it, so the pause can be checked
        // to the millisecond.
        CClock::SetManual(true);
        CSimulatorOptions options;
        options.socket = options.tableLine = options.mailbox = false;
        CString error;
        ASSERT_TRUE(sim.Start(options, error)) << error;
        CProfile pivotra(kOrnvikRegistryRoot, "pivotra");
        // The control has a profile of its own, "pivotra", apart from the program's; both are
        // filled before head.Create.
        pivotra.WriteProfileInt("Pivotra", "HeadType", kHeadPH10);
        pivotra.WriteProfileInt("Pivotra", "ComPort", 2);
        CProfile& p = AfxGetProfile();
        p.WriteProfileInt("SCR200", "Rack 0 OnLine", 0);
        p.WriteProfileInt("MCR20", "Rack 0 OnLine", 0);
        p.WriteProfileDouble("PROBE SYSTEM", "Min Angle A", 0.0);
        p.WriteProfileDouble("PROBE SYSTEM", "Max Angle A", 105.0);
        p.WriteProfileDouble("PROBE SYSTEM", "Min Angle B", -180.0);
        p.WriteProfileDouble("PROBE SYSTEM", "Max Angle B", 180.0);
        // The step of a jog is 7.5 degrees, so two presses from 0 give 15.0, well inside the range
        // 0 to 105.
        p.WriteProfileDouble("PROBE SYSTEM", "Angle A", 7.5);
        p.WriteProfileDouble("PROBE SYSTEM", "Angle B", 7.5);
        ASSERT_EQ(AfxRegisterControlLibrary(PIVOTRA_LIBRARY, &error), CTL_OK) << error;
        ASSERT_TRUE(host.Create(nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
        ASSERT_TRUE(head.Create(nullptr, "", WS_CHILD, CRect(0, 0, 2, 2), &host, 98));
    }
    void TearDown() override {
        // The child goes before its parent, and both before the simulator at the other end of the
        // line stops.
        head.DestroyWindow();
        host.DestroyWindow();
        sim.Stop();
        GuiTest::TearDown();
    }
    double SimA() {
        // The simulator's core is shared between threads, so its head is read under the mutex, for
        // the clock's present time.
        std::lock_guard lock(sim.Core().mutex);
        return sim.Core().head.A(CClock::NowMs());
    }
    bool Rotating() {
        std::lock_guard lock(sim.Core().mutex);
        return sim.Core().head.Rotating(CClock::NowMs());
    }
    static CString Text(P& page, int id) {
        CString text;
        page.GetDlgItemText(id, text);
        return text;
    }

    CSimulator sim;
    CWnd host;
    CPivotra head;
    StylusDb db;
};

}  // namespace

TEST_F(HeadPageSimTest, AJogOfAReachesTheSimulatedHeadAfterThePauseAndThePollShowsIt) {
    P page(head, P::kJogPanel, db);
    CPropertySheet sheet("Probes / Sensor Manager");
    sheet.AddPage(&page);
    sheet.SetWizardMode();
    std::vector<CString> messages;
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        // Message boxes are kept and answered with OK; the other request is the sheet itself,
        // whose turn runs the whole test.
        if (r.kind == ModalKind::MessageBox) {
            messages.push_back(r.text);
            return IDOK;
        }
        auto* s = static_cast<CPropertySheet*>(r.window);
        EXPECT_EQ(Text(page, P::IDC_TEXT_A), "0.0");
        PressButton(&page, P::IDC_A_UP);
        PressButton(&page, P::IDC_A_UP);
        EXPECT_EQ(Text(page, P::IDC_TEXT_A), "15.0");
        // One millisecond short of the pause, so the head must still be at rest.
        AdvanceClock(799, 1);
        EXPECT_FALSE(Rotating()) << "a change waits 800 ms after the last one";
        EXPECT_DOUBLE_EQ(SimA(), 0.0);

        // The move blocks until the head reports it there; the clock goes on meanwhile.
        auto driver = std::async(std::launch::async, [&] {
            // This thread has to exist before the clock's last millisecond, because that step
            // blocks in the move. It waits for the rotation and then lets 4000 ms pass for it to
            // finish; with no rotation it jumps 20000 ms instead.
            const bool started = WaitFor([&] { return Rotating(); });
            EXPECT_TRUE(started) << "the head did not start to rotate";
            CClock::Advance(started ? 4000 : 20000);
        });
        AdvanceClock(1, 1);
        driver.get();
        EXPECT_FALSE(page.IsChangeWaiting());
        EXPECT_DOUBLE_EQ(SimA(), 15.0);

        AdvanceClock(1000, 100);
        // The poll's answer comes over the line and may lag behind the clock, so messages are
        // pumped until both the text and the page's value show 15.
        EXPECT_TRUE(WaitFor([&] {
            AfxPumpUntilIdle();
            return Text(page, P::IDC_TEXT_A) == "15.0" && page.GetA() == 15.0;
        }));
        EXPECT_EQ(Text(page, P::IDC_TEXT_B), "0.0");
        s->PressButton(PSBTN_CANCEL);
        return INT_PTR(IDCANCEL);
    });
    sheet.DoModal();
    // The streamed message is evaluated on failure alone, when the list has a first element.
    EXPECT_TRUE(messages.empty()) << messages.front();
}
