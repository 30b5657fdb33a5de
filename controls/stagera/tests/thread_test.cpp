// The control with its communication thread running, as a host has it.
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include "controls/stagera/linkstate.h"
#include "platform/pmac/protocol/simlink.h"
#include "framework/gui/modal.h"
#include "framework/gui/msgbox.h"
#include "stagerafixture.h"

namespace {
// Waits, pumping the event loop, until the condition holds or five seconds have passed (real time).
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

TEST_F(StageraTest, AnIdleMachineIsReadOnceAnEventTickUntilSomethingIsAsked) {
    Create(nullptr, true);
    // The clock stands and nothing is asked: the thread comes to rest.
    ASSERT_TRUE(PumpUntil([&] { return m_ctrl->Comm()->Resting(); }));
    for (int tick = 0; tick < 5; ++tick) {
        const int read = m_ctrl->ReadCounter();
        CClock::Advance(200);
        ASSERT_TRUE(PumpUntil([&] { return m_ctrl->ReadCounter() >= read + 1 && m_ctrl->Comm()->Resting(); }));
        // One more only when a rest ran out in real time, a second at the least.
        EXPECT_LE(m_ctrl->ReadCounter(), read + 2);
    }
    // A clock that jumps brings the snapshot of the tick it skipped, not one of every tick.
    const int read = m_ctrl->ReadCounter();
    CClock::Advance(2000);
    ASSERT_TRUE(PumpUntil([&] { return m_ctrl->ReadCounter() >= read + 2 && m_ctrl->Comm()->Resting(); }));
    EXPECT_LE(m_ctrl->ReadCounter(), read + 3);
    // A line sent and a record queued end the rest with the clock standing.
    m_ctrl->MotorsOn();
    m_ctrl->ModeDCC();
    ASSERT_TRUE(PumpUntil([&] { return m_ctrl->IsDCC() == 1 && m_ctrl->IsMotorOn(); }));
    m_ctrl->AbsoluteMove(1, 2, 3, 2.0001);
    ASSERT_TRUE(PumpUntil([&] { return m_ctrl->QueuedTexts().empty(); }));
    auto x = [&] {
        m_ctrl->GetSoftLimits(10);
        return m_ctrl->GetSoftLimits(11);
    };
    for (int tick = 0; tick < 100 && std::fabs(x() - 1) > 1e-6; ++tick) {
        const int read = m_ctrl->ReadCounter();
        CClock::Advance(200);
        ASSERT_TRUE(PumpUntil([&] { return m_ctrl->ReadCounter() >= read + 2; }));
    }
    EXPECT_NEAR(x(), 1, 1e-6);
    EXPECT_NEAR(m_ctrl->GetSoftLimits(13), 3, 1e-6);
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

namespace {
// A socket where the machine's was that takes each connection and drops it at once, counting them:
// a machine that is gone, as the control's link sees it.
class CDeadMachine {
public:
    CDeadMachine() {
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const CString path = SimSocketPath();
        std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        EXPECT_EQ(::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0) << std::strerror(errno);
        EXPECT_EQ(::listen(m_fd, 16), 0);
        m_thread = std::thread([this] {
            while (!m_stop) {
                pollfd p{m_fd, POLLIN, 0};
                if (::poll(&p, 1, 20) <= 0) continue;
                const int client = ::accept(m_fd, nullptr, nullptr);
                if (client < 0) continue;
                ::close(client);
                ++m_connects;
            }
        });
    }
    ~CDeadMachine() {
        m_stop = true;
        m_thread.join();
        ::close(m_fd);
        ::unlink(SimSocketPath().c_str());
    }
    int Connects() const { return m_connects; }

private:
    int m_fd = -1;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connects{0};
    std::thread m_thread;
};
}  // namespace

TEST_F(StageraTest, AMachineThatIsGoneIsToldOnceTriedAFewTimesASecondAndTakenUpAgain) {
    Create(nullptr, true);
    ASSERT_TRUE(PumpUntil([&] { return m_ctrl->ReadCounter() > 0; }));
    m_sim.Stop();
    auto link = [&] { return Events(eventidStockError); };
    {
        CDeadMachine dead;
        // Told at once: the clock has not moved.
        ASSERT_TRUE(PumpUntil([&] { return !link().empty(); }));
        EXPECT_EQ(link().front().args.at(1).ToString(), kLinkLostText);
        EXPECT_EQ(link().front().args.at(2).ToLong(), kCtlDeviceUnavailable);
        EXPECT_TRUE(m_ctrl->Comm()->Link().IsLost());
        // Ten seconds without the machine: the tries come further apart, up to a second.
        const int before = dead.Connects();
        for (int step = 0; step < 200; ++step) {
            CClock::Advance(50);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            AfxPumpUntilIdle();
        }
        const int tries = dead.Connects() - before;
        EXPECT_GE(tries, 3) << "it keeps trying";
        EXPECT_LE(tries, 20) << "no more than a few a second";
        EXPECT_EQ(link().size(), 1u) << "told once";
        EXPECT_EQ(m_ctrl->Comm()->Link().RetryDelay(), CLinkState::kLongestRetryMs);
    }
    StartSim();
    const int read = m_ctrl->ReadCounter();
    // Within the longest delay and a little: the clock moves by steps, each giving the thread a moment.
    for (int step = 0; step < 60 && (link().size() < 2 || m_ctrl->ReadCounter() == read); ++step) {
        CClock::Advance(50);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        AfxPumpUntilIdle();
    }
    ASSERT_EQ(link().size(), 2u);
    EXPECT_EQ(link().back().args.at(1).ToString(), kLinkBackText);
    EXPECT_EQ(link().back().args.at(2).ToLong(), 0);
    EXPECT_GT(m_ctrl->ReadCounter(), read) << "the status is read again";
}
