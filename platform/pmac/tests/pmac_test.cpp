/*
 * Drives the PMAC library calls against a fake simulator that listens on the real socket path from
 * its own thread. A test sets how the fake answers (a fixed reply, noise or silence), makes a call
 * and then compares the return value, the buffer and the lines or connections the fake has
 * counted. The test of a late answer also steps the suite's clock by hand, so that a time-out
 * passes without waiting for it.
 */
#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <cstring>
#include <poll.h>
#include <random>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include "framework/core/clock.h"
#include "framework/core/paths.h"
#include "platform/pmac/pmac.h"
#include "platform/pmac/protocol/simframe.h"
#include "platform/pmac/protocol/simlink.h"
#include "platform/pmac/tests/fakesimsocket.h"

namespace {
// Answers each controller line with a fixed reply, with noise, or (silent) not at all.
class FakeSimulator : public CFakeSimSocket {
public:
    FakeSimulator() : CFakeSimSocket([this](char kind, const CString&) { return Reply(kind); }) {}
    // Set by the test thread while the serving thread reads them, hence atomic.
    std::atomic<bool> noise{false};
    std::atomic<bool> silent{false};
    void SetReply(const CString& text) {
        std::lock_guard lock(m_replyMutex);
        m_reply = text;
    }

private:
    std::optional<CString> Reply(char kind) {
        // The frame still counts as a line taken; only the answer is left out, so the caller runs
        // into its time-out.
        if (silent) return std::nullopt;
        CString answer;
        if (noise) {
            for (int i = 0; i < 40; ++i) answer += char(m_random());
            return answer;
        }
        // Reply runs while the base class holds its own mutex, so this one is taken second. Code
        // holding m_replyMutex must not call LastLine, Lines or WaitFor, or the two threads could
        // block each other.
        std::lock_guard lock(m_replyMutex);
        return EncodeSimFrame(kind, kind == SIM_FRAME_CONTROLLER ? m_reply : CString());
    }

    std::mt19937 m_random{3};
    std::mutex m_replyMutex;
    CString m_reply = "10.5\r";
};
}  // namespace

TEST(PmacLibraryTest, WithoutTheSimulatorNothingOpensAndNothingIsAnswered) {
    EXPECT_FALSE(OpenPmacDevice(0));
    EXPECT_FALSE(OpenPmacDevice(1));
    char reply[16] = "junk";
    EXPECT_EQ(PmacGetResponseExA(0, reply, sizeof reply, "P190"), 0);
    EXPECT_STREQ(reply, "");
    EXPECT_EQ(PmacGetBufferA(0, reply, sizeof reply), 0);
    EXPECT_EQ(PmacGetVariableDouble(0, 'P', 190, -1.0), -1.0);
    EXPECT_FALSE(PmacSendCharA(0, 24));
    EXPECT_TRUE(ClosePmacDevice(0));
}

TEST(PmacLibraryTest, RepliesPendingTextAndVariables) {
    FakeSimulator sim;
    ASSERT_TRUE(OpenPmacDevice(0));
    EXPECT_TRUE(PmacConfigure(nullptr, 0));
    char reply[255];
    // The count includes the terminating zero: five characters and one more.
    EXPECT_EQ(PmacGetResponseExA(0, reply, sizeof reply, "P190"), 6);
    EXPECT_STREQ(reply, "10.5\r");
    EXPECT_EQ(PmacGetVariableDouble(0, 'p', 190, -1.0), 10.5);
    EXPECT_EQ(sim.LastLine(), "P190");
    EXPECT_EQ(PmacGetVariableDouble(0, 'X', 190, -1.0), -1.0);

    // 301 characters meet a buffer of 255: the first call hands over 254 and a zero and returns
    // 255. The other 47, which are 46 letters and the return, stay pending for PmacGetBufferA,
    // which returns 48.
    sim.SetReply(CString('A', 300) + "\r");
    EXPECT_EQ(PmacGetResponseExA(0, reply, sizeof reply, "RHL$0,30"), 255);
    EXPECT_EQ(std::strlen(reply), 254u);
    EXPECT_EQ(PmacGetBufferA(0, reply, sizeof reply), 48);
    EXPECT_EQ(CString(reply), CString('A', 46) + "\r");
    EXPECT_EQ(PmacGetBufferA(0, reply, sizeof reply), 0);
    // Leaves a remainder pending again, this time for PmacFlush to throw away.
    EXPECT_GT(PmacGetResponseExA(0, reply, sizeof reply, "RHL$0,30"), 0);
    PmacFlush(0);
    EXPECT_EQ(PmacGetBufferA(0, reply, sizeof reply), 0);

    sim.SetReply("\aERR003\r");
    EXPECT_EQ(PmacGetVariableDouble(0, 'P', 9, -1.0), -1.0);
    EXPECT_TRUE(PmacSendCharA(0, 24));
    EXPECT_TRUE(ClosePmacDevice(0));
    EXPECT_EQ(PmacGetResponseExA(0, reply, sizeof reply, "P190"), 0);
}

TEST(PmacLibraryTest, NoiseFromTheControllerFailsTheCallAndTheLinkRecovers) {
    FakeSimulator sim;
    ASSERT_TRUE(OpenPmacDevice(0));
    sim.noise = true;
    char reply[255];
    for (int i = 0; i < 5; ++i) EXPECT_EQ(PmacGetResponseExA(0, reply, sizeof reply, "M752"), 0);
    sim.noise = false;
    sim.SetReply("0\r");
    EXPECT_EQ(PmacGetResponseExA(0, reply, sizeof reply, "M752"), 3);
    EXPECT_STREQ(reply, "0\r");
    // The open made the first connection, so a higher count shows that the link recovered by
    // connecting anew.
    EXPECT_GT(sim.connections.load(), 1);
    ClosePmacDevice(0);
}

// A line that queues a move has run on the controller however late its answer: sent again, the move would run
// twice. A connection the simulator dropped, though, takes the line on a fresh one.
TEST(PmacLibraryTest, ALineWhoseAnswerIsLateGoesOnceAndADroppedConnectionIsMadeAgain) {
    FakeSimulator sim;
    ASSERT_TRUE(OpenPmacDevice(0));
    char reply[255];
    ASSERT_GT(PmacGetResponseExA(0, reply, sizeof reply, "P190"), 0);

    CClock::SetManual(true);
    sim.silent = true;
    std::atomic<bool> done{false};
    std::atomic<LONG> result{-1};
    // The call blocks until its answer or time-out, so it runs on a thread of its own while this
    // one steps the clock.
    std::thread host([&] {
        char late[255];
        result = PmacGetResponseExA(0, late, sizeof late, "Q1=1.000000Q2=2.000000Q3=3.000000Q5=0.000000 M759=274.000000");
        done = true;
        // Comes after done is set and takes the mutex that WaitFor tests its predicate under, so
        // the change cannot slip in between a test and the sleep.
        sim.Notify();
    });
    // P190 was the first line and the move is the second; a count above two would mean it was sent
    // again.
    EXPECT_TRUE(sim.WaitFor([](int lines) { return lines == 2; }));
    // The stepped clock runs past the answer's time until the host gives up or sends the line again; a step
    // taken before the host started its wait only moves its deadline, so steps go on while neither happened.
    const auto settled = [&](int lines) { return done || lines > 2; };
    for (int step = 0; step < 50 && !sim.WaitFor(settled, std::chrono::milliseconds(100)); ++step) CClock::Advance(5001);
    EXPECT_EQ(sim.Lines(), 2) << "the move's line went again";
    // If the line did go again, the host is waiting once more; without further steps the stopped
    // clock would leave join hanging.
    for (int step = 0; step < 50 && !done; ++step) {
        CClock::Advance(5001);
        sim.WaitFor([&](int) { return done.load(); }, std::chrono::milliseconds(100));
    }
    host.join();
    CClock::SetManual(false);
    EXPECT_EQ(result.load(), 0);

    sim.silent = false;
    ASSERT_GT(PmacGetResponseExA(0, reply, sizeof reply, "P190"), 0);
    const int before = sim.connections;
    CSimLink other;
    ASSERT_TRUE(other.Connect());
    // The fake closes the old client before it counts the new one, so from here on the device's
    // connection is known to be gone.
    ASSERT_TRUE(sim.WaitFor([&](int) { return sim.connections > before; }));
    EXPECT_EQ(PmacGetResponseExA(0, reply, sizeof reply, "P191"), 6);
    EXPECT_EQ(sim.LastLine(), "P191");
    ClosePmacDevice(0);
}
