// A command-queue table control on the in-process simulated machine with the stepped clock: the
// control's thread runs as a host has it; the test steps time, lets the link catch up with each step,
// pumps the event loop, and sees every event the control fires.
#pragma once
#include <gtest/gtest.h>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include "controls/stagera/lcd/queuectrl.h"
#include "controls/stagera/stageraids.h"
#include "framework/core/clock.h"
#include "framework/core/paths.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/tests/support/guitest.h"
#include "framework/gui/winapp.h"
#include "sim/simulator.h"

// The dialog template holds an item with exactly this text.
inline bool TemplateHasText(UINT id, const char* text) {
    const CDialogTemplate* t = AfxFindDialogTemplate(id);
    if (!t) return false;
    for (const CDialogItem& item : t->items)
        if (CString(item.text) == text) return true;
    return false;
}

struct CFiredEvent {
    DISPID dispid;
    COleVariantArray args;
    double Arg(size_t i) const { return args.at(i).ToDouble(); }
};

class QueueTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        CClock::SetManual(true);
        m_site.context = this;
        m_site.FireEvent = &QueueTest::Fire;
        AfxEnsureFolder(AfxGetDefaultSystemFolder());
    }
    void TearDown() override {
        m_control.reset();
        m_sim.Stop();
        GuiTest::TearDown();
    }

    // The simulated machine, homed, serving the serial line or the dual-ported memory.
    void StartSim(bool tableLine, bool mailbox) {
        CSimulatorOptions options;
        options.settings.startHomed = true;
        // Soft-limit queries wait on the user-interface thread while the clock stands: the controller
        // answers at once.
        options.settings.servoPeriodMs = 0;
        options.socket = options.headLine = false;
        options.tableLine = tableLine;
        options.mailbox = mailbox;
        CString error;
        ASSERT_TRUE(m_sim.Start(options, error)) << error;
    }

    // The control with its window, as the library's entry point makes it; reports counts the status
    // reports its link has taken.
    template <class Ctrl, class Reports>
    Ctrl* Create(Reports reports) {
        auto control = std::make_unique<Ctrl>(&m_site);
        if (!control->CreateControlWindow()) return nullptr;
        Ctrl* made = control.get();
        m_reports = [made, reports] { return reports(*made); };
        m_caughtUp = [made] { return made->State().pace.RestingBeyond(CClock::NowMs()); };
        m_control = std::move(control);
        return made;
    }

    int Reports() const { return m_reports ? m_reports() : 0; }

    // Steps the clock until the condition holds. After each step the link takes two more status
    // reports, rests until a later poll or a moment passes, so the clock never runs ahead of the line.
    bool RunUntil(const std::function<bool()>& done, std::int64_t stepMs = 20, int maxSteps = 3000) {
        for (int i = 0; i < maxSteps; ++i) {
            AfxPumpUntilIdle();
            if (done()) return true;
            const int before = Reports();
            CClock::Advance(stepMs);
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
            while (Reports() < before + 2 && !m_caughtUp() && std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
        }
        AfxPumpUntilIdle();
        return done();
    }
    // Runs the clock on without waiting for anything in particular.
    void RunFor(std::int64_t ms, std::int64_t stepMs = 20) {
        const std::int64_t end = CClock::NowMs() + ms;
        RunUntil([end] { return CClock::NowMs() >= end; }, stepMs, int(ms / stepMs) + 2);
    }

    // Waits in real time, without moving the clock, until the condition holds.
    static bool WaitUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            AfxPumpUntilIdle();
            std::this_thread::yield();
        }
        return true;
    }

    // With the clock standing the link of an idle machine comes to rest; then each event tick brings
    // one status report (a second one only when a rest ran out in real time), and a command queued
    // ends the rest at once.
    void ExpectOnePollAnEventTick(CQueueCtrl& control) {
        ASSERT_TRUE(WaitUntil([&] { return control.State().pace.RestingBeyond(CClock::NowMs()); }));
        for (int tick = 0; tick < 3; ++tick) {
            const int before = Reports();
            CClock::Advance(CIdlePace::kEventTickMs);
            ASSERT_TRUE(WaitUntil([&] {
                return Reports() > before && control.State().pace.RestingBeyond(CClock::NowMs());
            }));
            EXPECT_LE(Reports(), before + 2);
        }
        control.MotorsOn();
        EXPECT_TRUE(WaitUntil([&] { return control.IsMotorOn(); }));
    }

    // Motors on and DCC mode, as a host starts.
    void Ready(CQueueCtrl& control) {
        control.MotorsOn();
        control.ModeDCC();
        ASSERT_TRUE(RunUntil([&] { return control.IsMotorOn() && control.IsDCC() == 1 && control.QueuedTexts().empty(); }));
    }

    // The simulator's position.
    void SimPosition(double (&p)[4]) {
        ASSERT_EQ(std::sscanf(m_sim.Command("position").c_str(), "%lf %lf %lf %lf", &p[0], &p[1], &p[2], &p[3]), 4);
    }
    bool SimAt(double x, double y, double z) {
        double p[4];
        SimPosition(p);
        return std::fabs(p[0] - x) < 1e-4 && std::fabs(p[1] - y) < 1e-4 && std::fabs(p[2] - z) < 1e-4;
    }

    std::vector<CFiredEvent> Events(DISPID dispid) const {
        std::vector<CFiredEvent> out;
        for (const CFiredEvent& e : m_events)
            if (e.dispid == dispid) out.push_back(e);
        return out;
    }

    OrnControlSite m_site{};
    CSimulator m_sim;
    std::unique_ptr<CQueueCtrl> m_control;
    std::vector<CFiredEvent> m_events;

private:
    static void Fire(void* context, int32_t dispid, const OrnVariant* args, int32_t argc) {
        CFiredEvent e{dispid, {}};
        for (int32_t i = 0; i < argc; ++i) e.args.push_back(COleVariant::FromAbi(args[i]));
        static_cast<QueueTest*>(context)->m_events.push_back(e);
    }

    std::function<int()> m_reports;
    std::function<bool()> m_caughtUp = [] { return false; };
};
