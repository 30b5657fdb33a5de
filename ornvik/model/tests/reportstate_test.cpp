// The order of the ordered report as the report-order dialog edits it.
#include <gtest/gtest.h>
#include "ornvik/model/reportstate.h"

TEST(ReportOrderTest, TheReportOrderKeepsEachEntrysPositionInItsLowBits) {
    CReportOrder reportOrder;
    auto order = [&reportOrder] {
        std::vector<std::uint32_t> numbers;
        for (std::uint32_t e : reportOrder.Entries()) numbers.push_back(e);
        return numbers;
    };
    // The number fills the upper 16 bits and the position the lower 16, so entry(7, 2) is 7 *
    // 65536 + 2 = 458754.
    auto entry = [](std::uint32_t number, std::uint32_t position) { return number << 16 | position; };
    // An empty list gives -8 rather than a count.
    EXPECT_EQ(reportOrder.RenumberSteps(), -8);
    // Index 32000 appends without renumbering, which is why the position 9 of the next entry
    // survives.
    EXPECT_EQ(reportOrder.InsertStep(int(entry(4, 0)), 32000), 1);
    EXPECT_EQ(reportOrder.InsertStep(int(entry(7, 9)), 32000), 1) << "appended as it is";
    EXPECT_EQ(order(), (std::vector<std::uint32_t>{entry(4, 0), entry(7, 9)}));
    // Inserting at the front renumbers the whole list, so the stale 9 becomes 2.
    EXPECT_EQ(reportOrder.InsertStep(int(entry(2, 0)), 0), 1);
    EXPECT_EQ(order(), (std::vector<std::uint32_t>{entry(2, 0), entry(4, 1), entry(7, 2)}));
    reportOrder.InsertStep(int(entry(9, 0)), 55);
    EXPECT_EQ(order().back(), entry(9, 3)) << "beyond the end: appended and renumbered";

    EXPECT_EQ(reportOrder.MoveStepUp(0), 0);
    // With four entries, index 4 is already out of range; refused moves return 0 and change
    // nothing.
    EXPECT_EQ(reportOrder.MoveStepUp(4), 0);
    EXPECT_EQ(reportOrder.MoveStepDown(3), 0) << "the last entry";
    EXPECT_EQ(reportOrder.MoveStepDown(-1), 0);
    EXPECT_EQ(order(), (std::vector<std::uint32_t>{entry(2, 0), entry(4, 1), entry(7, 2), entry(9, 3)}));
    // Numbers trade places while positions stay with their slots: 2 4 7 9 becomes 4 2 7 9, then 4
    // 2 9 7.
    EXPECT_EQ(reportOrder.MoveStepDown(0), 1);
    EXPECT_EQ(reportOrder.MoveStepUp(3), 1);
    EXPECT_EQ(order(), (std::vector<std::uint32_t>{entry(4, 0), entry(2, 1), entry(9, 2), entry(7, 3)}));

    EXPECT_EQ(reportOrder.RemoveStep(4), 4) << "outside the list";
    EXPECT_EQ(reportOrder.RemoveStep(-1), 4);
    // The result is the number of entries left, so a refused removal shows as an unchanged count.
    EXPECT_EQ(reportOrder.RemoveStep(1), 3);
    EXPECT_EQ(order(), (std::vector<std::uint32_t>{entry(4, 0), entry(9, 1), entry(7, 2)}));
    reportOrder.Clear();
    EXPECT_TRUE(order().empty());
    EXPECT_EQ(reportOrder.RenumberSteps(), -8);
}


TEST(ReportOrderTest, TwoEntriesSwapDownward) {
    CReportOrder reportOrder;
    reportOrder.InsertStep(1 << 16, 32000);
    reportOrder.InsertStep(2 << 16 | 1, 32000);
    EXPECT_EQ(reportOrder.MoveStepDown(0), 1);
    // The shortest list that can swap: both low halves must be rewritten, not carried along with
    // the numbers.
    EXPECT_EQ(reportOrder.Entries(), (std::vector<std::uint32_t>{2u << 16, 1u << 16 | 1}));
}


TEST(ReportOrderTest, AnEntryInsertedAtTheCountIsAppendedAndRenumbered) {
    CReportOrder reportOrder;
    reportOrder.InsertStep(1 << 16, 32000);
    // Index 1 equals the count, so the entry goes last, but unlike with 32000 its position 9 is
    // replaced by 1.
    EXPECT_EQ(reportOrder.InsertStep(2 << 16 | 9, 1), 1);
    EXPECT_EQ(reportOrder.Entries(), (std::vector<std::uint32_t>{1u << 16, 2u << 16 | 1}));
}
