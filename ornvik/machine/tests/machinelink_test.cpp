#include <gtest/gtest.h>
#include <string>
#include "ornvik/machine/machinelink.h"

// A sequence of link events and home statuses: L lost, B back, h not homed, H homed. What the link says
// after it: whether a home is still required and whether the machine counts as homed with a homed status.
TEST(MachineLink, AMachineBackFromALostLinkIsHomedOnlyAfterAHomeSeenToComplete) {
    const struct {
        const char* events;
        bool homeRequired;
    } cases[] = {
        {"", false},      {"H", false},   {"LH", false},   {"LBH", true},  {"LBHH", true},
        {"LBhH", false},  {"LBHhH", false}, {"LBhHLB", true}, {"LBhHLBhH", false}, {"BhH", false},
    };
    for (const auto& c : cases) {
        CMachineLink link;
        for (char e : std::string(c.events)) {
            if (e == 'L') link.Lost();
            else if (e == 'B') link.Back();
            else link.WatchHome(e == 'H');
        }
        EXPECT_EQ(link.HomeRequired(), c.homeRequired) << c.events;
        EXPECT_EQ(link.IsHomed(true), !c.homeRequired) << c.events;
        EXPECT_FALSE(link.IsHomed(false)) << c.events;
    }
}

TEST(MachineLink, BackTellsWhetherTheLinkHadBeenLost) {
    CMachineLink link;
    EXPECT_FALSE(link.Back());
    link.Lost();
    EXPECT_TRUE(link.IsLost());
    EXPECT_TRUE(link.Back());
    EXPECT_FALSE(link.IsLost());
    EXPECT_FALSE(link.Back());
}
