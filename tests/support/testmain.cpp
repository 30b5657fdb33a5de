/*
 * Runs the test program, with a listener that points ORNVIK_HOME at a new temporary folder before
 * each test.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include "framework/core/locale.h"
#include "testhome.h"

namespace {
std::string g_home;

// Gives every test its own ORNVIK_HOME so profiles, logs and registrations never leak between tests.
class FreshHome : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        // Must be a writable array, since mkdtemp replaces the X's in place.
        char tmpl[] = "/tmp/ornvik-test-XXXXXX";
        const char* dir = mkdtemp(tmpl);
        g_home = dir ? dir : "/tmp";
        setenv("ORNVIK_HOME", g_home.c_str(), 1);
    }
    void OnTestEnd(const testing::TestInfo&) override {
        std::error_code ec;
        // If mkdtemp failed, g_home is plain "/tmp", which lacks this prefix and so is not
        // deleted.
        if (g_home.rfind("/tmp/ornvik-test-", 0) == 0) std::filesystem::remove_all(g_home, ec);
    }
};
}  // namespace

const std::string& TestHome() { return g_home; }

int main(int argc, char** argv) {
    AfxForceCLocale();
    testing::InitGoogleTest(&argc, argv);
    // GoogleTest takes ownership of the listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new FreshHome);
    return RUN_ALL_TESTS();
}
