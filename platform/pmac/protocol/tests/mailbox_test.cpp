/*
 * Tests the shared-memory mailbox by holding the controller's and the host's end in one process.
 * The controller creates the memory before the host can open it; commands then go one way and
 * responses the other. Some tests also map the window themselves, to check or set bytes that the
 * class would not show or write.
 */
#include <gtest/gtest.h>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include "platform/pmac/protocol/mailbox.h"

namespace {
// The controller's memory window as the card holds it, for looking past what the classes touch.
unsigned char* MapWindow() {
    // A failed shm_open needs no check of its own, since mmap refuses the descriptor -1 and the
    // result is null. The mapping outlives the closed descriptor, and the caller unmaps it.
    int fd = ::shm_open(DpramSharedMemoryName().c_str(), O_RDWR, 0600);
    void* p = ::mmap(nullptr, kDpramWindowSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ::close(fd);
    return p == MAP_FAILED ? nullptr : static_cast<unsigned char*>(p);
}
}  // namespace

TEST(MailboxTest, CommandAndResponseHandshake) {
    CDpramMailbox controller, host;
    CString error;
    // Relies on no memory of this name being left when the test begins.
    EXPECT_FALSE(host.Open(error));
    EXPECT_NE(error.Find(DpramSharedMemoryName().c_str()), -1);
    ASSERT_TRUE(controller.Create(error)) << error;
    ASSERT_TRUE(host.Open(error)) << error;

    CString text;
    // Starts as true, so that the check after the accepted command proves TakeCommand sets it to
    // false.
    bool refused = true;
    EXPECT_FALSE(controller.TakeCommand(text, refused));
    ASSERT_TRUE(host.WriteCommand("I58=1Q21=11.0WL$1420,$40"));
    ASSERT_TRUE(controller.TakeCommand(text, refused));
    EXPECT_FALSE(refused);
    EXPECT_EQ(text, "I58=1Q21=11.0WL$1420,$40");
    EXPECT_FALSE(controller.TakeCommand(text, refused));  // taken once

    EXPECT_FALSE(host.ReadResponse(text));
    controller.PostResponse("0101");
    EXPECT_TRUE(controller.ResponsePending());
    ASSERT_TRUE(host.ReadResponse(text));
    EXPECT_EQ(text, "0101");
    EXPECT_FALSE(controller.ResponsePending());

    // An empty response still counts as one: the return value tells whether it was there, not the
    // text.
    controller.PostResponse("");
    ASSERT_TRUE(host.ReadResponse(text));
    EXPECT_EQ(text, "");
    // A host starting its link drops a response left from before.
    controller.PostResponse("0111");
    host.ClearResponse();
    EXPECT_FALSE(host.ReadResponse(text));

    unsigned char* window = MapWindow();
    ASSERT_TRUE(window);
    // Taking a command resets the ready byte but leaves the text in place.
    EXPECT_EQ(window[kDpramCommandReady], 0);
    EXPECT_EQ(std::memcmp(window + kDpramCommandText, "I58=1", 5), 0);
    ::munmap(window, kDpramWindowSize);
}

TEST(MailboxTest, ACommandLongerThanItsAreaIsRefusedOnBothSides) {
    CDpramMailbox controller, host;
    CString error;
    ASSERT_TRUE(controller.Create(error) && host.Open(error)) << error;
    // Posted first as a marker: a command written past its area would damage it.
    controller.PostResponse("0102");

    // The longest command that fits, as the last byte of the area is for the terminating zero.
    EXPECT_TRUE(host.WriteCommand(std::string(kDpramCommandArea - 1, 'Q')));
    CString text;
    bool refused;
    ASSERT_TRUE(controller.TakeCommand(text, refused));
    EXPECT_EQ(text.size(), kDpramCommandArea - 1);

    EXPECT_FALSE(host.WriteCommand(std::string(kDpramCommandArea, 'Q')));
    EXPECT_FALSE(controller.TakeCommand(text, refused));
    // The response word right behind the area is untouched.
    ASSERT_TRUE(host.ReadResponse(text));
    EXPECT_EQ(text, "0102");

    // A host that fills the area without its zero gets a refusal, and nothing beyond the area is read.
    unsigned char* window = MapWindow();
    ASSERT_TRUE(window);
    std::memset(window + kDpramCommandText, 'x', kDpramCommandArea);
    // Set by hand, because WriteCommand would not let such a text through. TakeCommand then
    // returns true, as a command was waiting, and only refused tells that it has no usable text.
    window[kDpramCommandReady] = 1;
    ASSERT_TRUE(controller.TakeCommand(text, refused));
    EXPECT_TRUE(refused);
    EXPECT_TRUE(text.empty());
    ::munmap(window, kDpramWindowSize);
}

TEST(MailboxTest, EachSideSleepsUntilTheOtherSignals) {
    CDpramMailbox controller, host;
    CString error;
    ASSERT_TRUE(controller.Create(error)) << error;
    ASSERT_TRUE(host.Open(error)) << error;
    // Nothing to wait for: each wait runs its time out.
    EXPECT_FALSE(host.WaitForResponse(10));
    controller.WaitForCommand(10);

    std::thread controllerSide([&] {
        // The thread may get here before or after the command is written; one wait must be enough
        // either way.
        controller.WaitForCommand(10000);
        CString text;
        bool refused = false;
        EXPECT_TRUE(controller.TakeCommand(text, refused));
        controller.PostResponse("0101");
    });
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(host.WriteCommand("WL$1400,$12F"));
    EXPECT_TRUE(host.WaitForResponse(10000));
    controllerSide.join();
    // A missed signal would run a wait to its full 10 seconds, well past this limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "woken, not timed out";
}

TEST(MailboxTest, AControllerStartedAnewMakesTheHostsMemoryStale) {
    CString error;
    CDpramMailbox host;
    // Held by pointer so that it can be destroyed in the middle of the test.
    auto first = std::make_unique<CDpramMailbox>();
    ASSERT_TRUE(first->Create(error)) << error;
    ASSERT_TRUE(host.Open(error)) << error;
    EXPECT_TRUE(host.IsCurrent());
    // A controller killed without removing its memory, and another one started.
    CDpramMailbox second;
    ASSERT_TRUE(second.Create(error)) << error;
    EXPECT_FALSE(host.IsCurrent());
    // The old controller goes while the name already belongs to the new memory; the Open below
    // would fail if its destructor removed that name.
    first.reset();
    ASSERT_TRUE(host.Open(error)) << error << ": the new one stays when the old one goes";
    EXPECT_TRUE(host.IsCurrent());
    second.Close();
    // Memory that is gone counts as stale just like memory that was replaced.
    EXPECT_FALSE(host.IsCurrent());
}
