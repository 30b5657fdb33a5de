#include <gtest/gtest.h>
#include <set>
#include "ornvik/model/stepcodes.h"

// Which codes the edits may mark deleted, the undo takes as a coordinate system, the listings show as header
// fields and the CAD replay turns the model by: the sets the program's files have always meant.
TEST(StepCodesTest, EachPropertyHoldsExactlyItsCodes) {
    const struct {
        StepProperty property;
        std::set<int> codes;
    } cases[] = {
        {kStepMayBeDeleted, {100, 200, 301, 302, 303, 305, 323, 324, 325, 326, 452, 500, 501, 600, 602, 710, 711,
                             712, 713, 720, 721, 730, 731, 735, 736, 750, 755, 756, 770, 771, 772, 773, 901, 909,
                             910, 911, 912, 920, 921, 922, 923, 924, 925, 926, 927, 928, 969}},
        {kStepSetsPcs, {100, 101, 102, 103, 138, 139}},
        {kStepHeaderField, {1061, 1062, 1063, 1072, 1073, 1074, 1075, 1648, 2301, 2302, 2303}},
        {kStepTurnsCad, {1930, 1931, 1932, 1933, 1934, 1935, 2453, 2454, 2455, 2592, 2593, 2594}},
    };
    for (const auto& c : cases) {
        std::set<int> found;
        for (int code = -20; code <= 10000; ++code)
            if (StepHas(code, c.property)) found.insert(code);
        EXPECT_EQ(found, c.codes) << "property " << c.property;
    }
}
