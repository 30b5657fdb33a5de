/*
 * Checks how a window's posted messages, sent messages and timers are delivered, using one window
 * that records whatever reaches it. Posted messages and timer ticks are handled only while
 * AfxPumpUntilIdle or AdvanceClock runs, so each test queues work, pumps, and then reads the
 * records. The timer tests first switch the clock to manual, which makes tick times exact and
 * independent of the machine's speed. Destroying the window must silence both its queue and its
 * timers.
 */
#include <gtest/gtest.h>
#include <atomic>
#include <thread>
#include <vector>
#include "framework/core/clock.h"
#include "framework/gui/wnd.h"
#include "framework/gui/winapp.h"
#include "framework/gui/tests/support/guitest.h"

namespace {
constexpr UINT WM_AUTOSTEP = WM_USER + 3;

class CStepWnd : public CWnd {
public:
    std::vector<WPARAM> m_steps;
    std::vector<std::pair<std::int64_t, UINT_PTR>> m_ticks;
    std::thread::id m_thread;
    // Ends the chain of steps: with 1000 the steps run from 0 to 999. With 0 no step posts
    // another, so a test sees just the messages it posted itself.
    int m_limit = 1000;
    UINT_PTR m_killOnTick = 0;

protected:
    LRESULT OnAutoStep(WPARAM wParam, LPARAM lParam) {
        m_steps.push_back(wParam);
        m_thread = std::this_thread::get_id();
        // The second parameter is always posted as twice the first, so this shows that the two
        // arrive together and unmixed.
        EXPECT_EQ(lParam, LPARAM(wParam * 2));
        if (int(wParam) + 1 < m_limit) PostMessage(WM_AUTOSTEP, wParam + 1, LPARAM((wParam + 1) * 2));
        return 0;
    }
    LRESULT OnQuery(WPARAM wParam, LPARAM) { return LRESULT(wParam + 1); }
    void OnTimer(UINT_PTR nIDEvent) override {
        m_ticks.emplace_back(CClock::NowMs(), nIDEvent);
        // Kills the timer from inside its own handler, the case that m_killOnTick is there to set
        // up.
        if (nIDEvent == m_killOnTick) KillTimer(nIDEvent);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CStepWnd, CWnd)
    ON_MESSAGE(WM_AUTOSTEP, OnAutoStep)
    ON_MESSAGE(WM_USER + 7, OnQuery)
END_MESSAGE_MAP()

class MessagesTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(wnd.Create(nullptr, "steps", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100), nullptr, 0));
    }
    CStepWnd wnd;
};
}  // namespace

TEST_F(MessagesTest, AChainOfAThousandPostedStepsRunsInOrder) {
    ASSERT_TRUE(wnd.PostMessage(WM_AUTOSTEP, 0, 0));
    // Posting only queues the message; the handler has not run yet.
    EXPECT_TRUE(wnd.m_steps.empty());
    AfxPumpUntilIdle();
    ASSERT_EQ(wnd.m_steps.size(), 1000u);
    for (size_t i = 0; i < wnd.m_steps.size(); ++i) ASSERT_EQ(wnd.m_steps[i], i);
}

TEST_F(MessagesTest, MessagesFromOtherThreadsRunOnTheWindowsThreadInTheirOrder) {
    wnd.m_limit = 0;
    std::atomic<bool> answered{false};
    std::thread poster([&] {
        for (WPARAM i = 0; i < 200; ++i) wnd.PostMessage(WM_AUTOSTEP, i, LPARAM(i * 2));
        // This call blocks the poster until the window's own thread has handled it, and 41 comes
        // back as 42.
        EXPECT_EQ(wnd.SendMessage(WM_USER + 7, 41, 0), 42);
        answered = true;
    });
    // The sending thread waits until this thread handles its message.
    while (!answered) AfxPumpUntilIdle();
    // The join has to follow the pumping loop. Joining first would leave both threads waiting, as
    // the poster's SendMessage needs this thread to pump.
    poster.join();
    ASSERT_EQ(wnd.m_steps.size(), 200u);
    for (size_t i = 0; i < 200; ++i) ASSERT_EQ(wnd.m_steps[i], i);
    EXPECT_EQ(wnd.m_thread, std::this_thread::get_id());
}

TEST_F(MessagesTest, AMessageToADestroyedWindowIsNotDelivered) {
    wnd.m_limit = 0;
    ASSERT_TRUE(wnd.PostMessage(WM_AUTOSTEP, 5, 10));
    wnd.DestroyWindow();
    EXPECT_FALSE(wnd.PostMessage(WM_AUTOSTEP, 6, 12));
    // The first message was queued while the window still existed, and it must be dropped all the
    // same.
    AfxPumpUntilIdle();
    EXPECT_TRUE(wnd.m_steps.empty());
    // OnQuery would have returned 2, so 0 shows that it did not run.
    EXPECT_EQ(wnd.SendMessage(WM_USER + 7, 1, 0), 0);
}

TEST_F(MessagesTest, ATimerFiresTenTimesInTwoSimulatedSeconds) {
    CClock::SetManual(true);
    std::int64_t start = CClock::NowMs();
    ASSERT_EQ(wnd.SetTimer(1, 200), 1u);
    AdvanceClock(2000, 50);
    ASSERT_EQ(wnd.m_ticks.size(), 10u);
    // Ticks are due at 200, 400 and so on up to 2000 ms, each stamped with its exact time.
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(wnd.m_ticks[i].first, start + std::int64_t(i + 1) * 200);
    EXPECT_TRUE(wnd.KillTimer(1));
    AdvanceClock(1000, 1000);
    EXPECT_EQ(wnd.m_ticks.size(), 10u);
    EXPECT_FALSE(wnd.KillTimer(1));
}

TEST_F(MessagesTest, TimersOfOneLongStepArriveInTimeOrder) {
    CClock::SetManual(true);
    wnd.SetTimer(7, 300);
    wnd.SetTimer(3, 200);
    // The clock jumps once, past several periods of both timers. Timer 3 is due at 200, 400, 600,
    // 800 and 1000 ms and timer 7 at 300, 600 and 900, and none of these eight ticks may be merged
    // or lost.
    CClock::Advance(1000);
    AfxPumpUntilIdle();
    std::vector<UINT_PTR> order;
    for (auto& [time, id] : wnd.m_ticks) order.push_back(id);
    // At 600 ms both are due: the one set first comes first.
    EXPECT_EQ(order, (std::vector<UINT_PTR>{3, 7, 3, 7, 3, 3, 7, 3}));
}

TEST_F(MessagesTest, ATimerKilledInItsHandlerOrRestartedFiresNoMore) {
    CClock::SetManual(true);
    wnd.m_killOnTick = 2;
    wnd.SetTimer(2, 100);
    // Ten periods pass in one step, yet the kill in the first tick must stop the other nine.
    AdvanceClock(1000, 1000);
    EXPECT_EQ(wnd.m_ticks.size(), 1u);

    wnd.m_ticks.clear();
    wnd.SetTimer(4, 100);
    AdvanceClock(50, 50);
    // Setting it again starts its period anew.
    wnd.SetTimer(4, 100);
    // This is 140 ms after the first SetTimer but only 90 after the second, so a tick here would
    // mean that the old period was still running.
    AdvanceClock(90, 90);
    EXPECT_TRUE(wnd.m_ticks.empty());
    AdvanceClock(10, 10);
    EXPECT_EQ(wnd.m_ticks.size(), 1u);
    wnd.DestroyWindow();
    AdvanceClock(500, 500);
    EXPECT_EQ(wnd.m_ticks.size(), 1u);
}
