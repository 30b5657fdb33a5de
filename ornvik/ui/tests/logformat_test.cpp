/*
 * Fixes the wording of log lines for points and moves: the label chosen by kind, the decimals, and
 * the effect of the global systemState.blending on move labels.
 */
#include <gtest/gtest.h>
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/logformat.h"

TEST(LogFormat, PointLines) {
    // Kind 1 gives "MP" and the 7 after it is the record number, printed with six decimals where
    // the coordinates have five.
    EXPECT_EQ(PointLogFormat(1, 2, 3, 1, 7, 0, 0, 1),
              "MP, rec 7.000000, 1.00000, 2.00000, 3.00000 <0.00000, 0.00000, 1.00000>");
    EXPECT_EQ(PointLogFormat(0, 0, 0, 0, 0, 0, 0, 0).substr(0, 4), "IP, ");
    EXPECT_EQ(PointLogFormat(0, 0, 0, 2, 0, 0, 0, 0).substr(0, 4), "SO, ");
    EXPECT_EQ(PointLogFormat(0, 0, 0, 9, 0, 0, 0, 0).substr(0, 4), "NA, ");
}

TEST(LogFormat, MoveLines) {
    // Kinds outside 1 to 5 give this text instead of a line.
    EXPECT_EQ(MoveLogFormat(0, 0, 0, 0, 0, 0), "Bad uType in MoveLogFormat");
    EXPECT_EQ(MoveLogFormat(6, 0, 0, 0, 0, 0), "Bad uType in MoveLogFormat");
    EXPECT_EQ(MoveLogFormat(1, 1, 2, 3, 4, 5), "MP, rec 5.000000, 1.00000, 2.00000, 3.00000 4.00000");
    struct Case {
        int kind, blending;
        const char* label;
    } cases[] = {{2, 1, "IP/SO (Blend)"},      {3, 0, "IP/SO (No Blend)"}, {4, 1, "IP/SO (Blend/Hold)"},
                 {4, 0, "IP/SO (No Blend/Hold)"}, {5, 1, "Rotary"}};
    for (const Case& c : cases) {
        systemState.blending = c.blending;
        CString line = MoveLogFormat(c.kind, 0, 0, 0, 0, 0);
        EXPECT_EQ(line.substr(0, line.find(',')), c.label) << c.kind;
    }
    // Leaves the shared flag at 0 for later tests.
    systemState.blending = 0;
}
