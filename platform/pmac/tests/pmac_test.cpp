#include <gtest/gtest.h>
#include <atomic>
#include <mutex>
#include <cstring>
#include <poll.h>
#include <random>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include "framework/core/paths.h"
#include "platform/pmac/pmac.h"
#include "platform/pmac/protocol/simframe.h"
#include "platform/pmac/protocol/simlink.h"

namespace {
// A stand-in for the simulator's socket: answers each controller line with a fixed reply, or with noise.
class FakeSimulator {
public:
    FakeSimulator() {
        AfxEnsureFolder(AfxGetRuntimeFolder());
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strcpy(addr.sun_path, SimSocketPath().c_str());
        m_listen = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(m_listen, 4);
        m_thread = std::thread([this] { Serve(); });
    }
    ~FakeSimulator() {
        m_stop = true;
        m_thread.join();
        ::close(m_listen);
        ::unlink(SimSocketPath().c_str());
    }
    std::atomic<bool> noise{false};
    std::atomic<int> connections{0};
    void SetReply(const CString& text) {
        std::lock_guard lock(m_mutex);
        m_reply = text;
    }
    CString LastLine() {
        std::lock_guard lock(m_mutex);
        return m_lastLine;
    }

private:
    void Serve() {
        std::mt19937 random(3);
        int client = -1;
        CSimFrameDecoder decoder;
        while (!m_stop) {
            pollfd fds[2] = {{m_listen, POLLIN, 0}, {client, POLLIN, 0}};
            if (::poll(fds, 2, 10) <= 0) continue;
            if (fds[0].revents) {
                if (client >= 0) ::close(client);
                client = ::accept(m_listen, nullptr, nullptr);
                decoder = CSimFrameDecoder();
                ++connections;
                continue;
            }
            char buf[512];
            ssize_t n = ::recv(client, buf, sizeof buf, 0);
            if (n <= 0) {
                ::close(client);
                client = -1;
                continue;
            }
            std::string_view data(buf, size_t(n));
            while (decoder.Feed(data) == CSimFrameDecoder::Frame) {
                std::lock_guard lock(m_mutex);
                m_lastLine = decoder.Payload();
                CString answer;
                if (noise) for (int i = 0; i < 40; ++i) answer += char(random());
                else answer = EncodeSimFrame(decoder.Kind(), decoder.Kind() == SIM_FRAME_CONTROLLER ? m_reply : CString());
                ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            }
        }
        if (client >= 0) ::close(client);
    }

    int m_listen = -1;
    std::mutex m_mutex;
    CString m_reply = "10.5\r";
    CString m_lastLine;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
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
    EXPECT_EQ(PmacGetResponseExA(0, reply, sizeof reply, "P190"), 6);
    EXPECT_STREQ(reply, "10.5\r");
    EXPECT_EQ(PmacGetVariableDouble(0, 'p', 190, -1.0), 10.5);
    EXPECT_EQ(sim.LastLine(), "P190");
    EXPECT_EQ(PmacGetVariableDouble(0, 'X', 190, -1.0), -1.0);

    sim.SetReply(CString('A', 300) + "\r");
    EXPECT_EQ(PmacGetResponseExA(0, reply, sizeof reply, "RHL$0,30"), 255);
    EXPECT_EQ(std::strlen(reply), 254u);
    EXPECT_EQ(PmacGetBufferA(0, reply, sizeof reply), 48);
    EXPECT_EQ(CString(reply), CString('A', 46) + "\r");
    EXPECT_EQ(PmacGetBufferA(0, reply, sizeof reply), 0);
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
    EXPECT_GT(sim.connections.load(), 1);
    ClosePmacDevice(0);
}
