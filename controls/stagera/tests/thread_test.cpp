// The control with its communication thread running, as a host has it.
#include <algorithm>
#include <chrono>
#include <thread>
#include "framework/gui/modal.h"
#include "framework/gui/msgbox.h"
#include "stagerafixture.h"

namespace {
// Waits, pumping the event loop, until the condition holds or five seconds have passed.
template <class Condition>
bool PumpUntil(Condition done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        AfxPumpUntilIdle();
        std::this_thread::yield();
    }
    return true;
}
}  // namespace

TEST_F(StageraTest, WithItsThreadTheControlFollowsTheMachine) {
    Create(nullptr, true);
    m_ctrl->MotorsOn();
    m_ctrl->ModeDCC();
    ASSERT_TRUE(PumpUntil([&] { return m_ctrl->IsDCC() == 1 && m_ctrl->IsMotorOn(); }));
    m_ctrl->AbsoluteMove(6, 7, 8, 2.0001);
    for (int i = 0; i < 20; ++i) {
        CClock::Advance(200);
        const int read = m_ctrl->ReadCounter();
        ASSERT_TRUE(PumpUntil([&] { return m_ctrl->ReadCounter() >= read + 2; }));
        double sx, sy, sz, sr;
        ASSERT_EQ(std::sscanf(m_sim.Command("position").c_str(), "%lf %lf %lf %lf", &sx, &sy, &sz, &sr), 4);
        CClock::Advance(200);
        const size_t before = Events(eventidDROUpdate).size();
        ASSERT_TRUE(PumpUntil([&] { return Events(eventidDROUpdate).size() > before; }));
        const CFiredEvent dro = Events(eventidDROUpdate).back();
        EXPECT_NEAR(dro.Arg(0), sx, 0.05);
        EXPECT_NEAR(dro.Arg(1), sy, 0.05);
        EXPECT_NEAR(dro.Arg(2), sz, 0.05);
    }
    EXPECT_NEAR(Events(eventidDROUpdate).back().Arg(0), 6, 1e-6);
}

TEST_F(StageraTest, AFaultMessageOfTheThreadIsShownOnTheUserInterfaceThread) {
    std::thread::id shownOn;
    CString text;
    CModalResponderScope responder([&](CModalRequest& request) -> INT_PTR {
        shownOn = std::this_thread::get_id();
        text = request.text;
        EXPECT_EQ(request.type & MB_ICONMASK, MB_ICONSTOP);
        return IDOK;
    });
    LogTraffic();
    Create(nullptr, true);
    m_sim.Command("fault encoder XZ");
    ASSERT_TRUE(PumpUntil([&] { return !text.IsEmpty(); }));
    EXPECT_EQ(shownOn, std::this_thread::get_id());
    EXPECT_EQ(text, "Encoder Error on following axis: \n X  Z \n\nHit OK to Reset the Controller!");
    // After OK the controller is reset: "m759=55" clears the encoder fault.
    ASSERT_TRUE(PumpUntil([&] {
        std::lock_guard lock(m_sim.Core().mutex);
        return m_sim.Core().machine.Faults().encoderAxes == 0;
    }));
    std::vector<CString> sent = SentSince(0);
    EXPECT_NE(std::find(sent.begin(), sent.end(), CString("m759=55")), sent.end());
}

TEST_F(StageraTest, ClosingWhileAFaultMessageWaitsEndsTheThread) {
    Create(nullptr, true);
    m_sim.Command("fault phasing");
    // Nobody pumps the event loop, so the thread's message stays unanswered until the window closes.
    const int read = m_ctrl->ReadCounter();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (m_ctrl->ReadCounter() == read && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    CModalResponderScope responder([](CModalRequest&) -> INT_PTR { return IDOK; });
    m_ctrl.reset();
    SUCCEED();
}
