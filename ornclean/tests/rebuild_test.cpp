// The rebuild of the main program's settings and their range test, run from the menu on a test home.
#include <algorithm>
#include "cleantestapp.h"

namespace ornclean {
namespace {
using namespace ornclean::test;

using CleanRebuildTest = CleanAppTest;

constexpr const char* kSystem = "SYSTEM SETTINGS";

bool Contains(const std::vector<CString>& lines, const CString& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A key is stored beforehand so that "left as it was" can fail: its section must stay the sole one
// and its value must stay 2. One answer is queued, and the recorded boxes show that no second box
// followed the cancelled one.
TEST_F(CleanRebuildTest, CancelInTheFirstBoxLeavesProfileAndLogAsTheyWere) {
    MainProfile().WriteProfileInt(kSystem, "Tol Col", 2);
    Start();
    {
        Answers answers({Cancel()});
        PickTool("&Rebuild Registry");
        EXPECT_EQ(answers.boxes, std::vector<CString>{LoadString(101)});
    }
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(MainProfile().GetSections(), std::vector<CString>{kSystem});
    EXPECT_EQ(MainProfile().GetProfileInt(kSystem, "Tol Col", 0), 2);
}

TEST_F(CleanRebuildTest, TheRebuildWritesEveryDefaultInOrderAndDeletesTheDialogPlaces) {
    for (bool settingsBefore : {false, true}) {
        SCOPED_TRACE(settingsBefore ? "with saved dialog places" : "on an empty root");
        // Both passes share one test body, so the root is wiped first. Otherwise the second pass
        // would find the 141 keys of the first, and its saved dialog place would not be the one
        // thing that differs.
        std::filesystem::remove_all(AfxGetProfileRoot(kRegistryRoot).c_str());
        OwnProfile().WriteProfileInt("SYSTEM SETTINGS", "Simulated Machine", 0);
        if (settingsBefore) {
            MainProfile().WriteProfileInt(kSystem, "Tol Col", 2);
            MainProfile().WriteProfileString("Settings", "Stylus Manager", "10 10 400 300");
        }
        // The old program is destroyed before the next one is built. The assignment alone would
        // construct the second object while the first is still alive.
        m_app.reset();
        m_app = std::make_unique<COrnCleanApp>();
        Start();
        {
            Answers answers({Ok(), Ok()});
            PickTool("&Rebuild Registry");
            EXPECT_EQ(answers.boxes, (std::vector<CString>{LoadString(101), LoadString(246)}));
        }
        const std::vector<CString>& log = Log();
        // 141 settings stand at 0 to 140, followed by the line on the dialogs and the end line.
        // This stops the test at a shorter log, because the checks below index up to 142.
        ASSERT_EQ(log.size(), 143u);
        // The first character of a log line is its kind code, and '1' marks an ordinary line, so a
        // rebuild may report no problem at all.
        EXPECT_TRUE(std::all_of(log.begin(), log.end(), [](const CString& l) { return l[0] == '1'; }));
        EXPECT_EQ(log[0], "1Reset Variable Precision to 4");
        EXPECT_EQ(log[5], "1Reset Tolerance column to User");
        EXPECT_EQ(log[6], "1Reset +Tol X Axis Column 0 to 0.10 mm");
        EXPECT_EQ(log[7], "1Reset -Tol X Axis Column 0 to -0.10 mm");
        EXPECT_EQ(log[86], "1Reset Full DRO Precision to 3");
        EXPECT_EQ(log[140], "1Set Size Test for Out-of_Sequence limit to 1.0");
        EXPECT_EQ(log[141], "1Updated all dialog positions and size");
        EXPECT_EQ(log[142], "1      [ End of Rebuild Registry ]");
        // These lines are looked up anywhere in the log, so their places may shift without failing
        // the test, unlike those of the indexed lines above.
        for (const char* line : {"1Reset -Tol X Axis Column 2 to -0.010 inch", "1Reset +Tol Angles Column 2 to 1.0\u00b0",
                                 "1Reset Metric Precision Column 0 to 2", "1Reset Min. Points on Cones to 7"})
            EXPECT_TRUE(Contains(log, line)) << line;
        EXPECT_TRUE(Contains(log, "1Default SPC Dir >" + PathJoin(AfxGetDataRoot(), "SPC Data") + "/"));
        EXPECT_TRUE(Contains(log, "1Default System Dir >" + AfxGetDefaultSystemFolder()));

        CProfile main = MainProfile();
        EXPECT_FALSE(main.GetKeys("Settings").size()) << "the saved dialog places are gone";
        EXPECT_EQ(main.GetSections(), (std::vector<CString>{"DCC Settings", "PROBE SYSTEM", kSystem}));
        // The second pass stored 2 here before the rebuild, so 4 shows that an existing value is
        // overwritten and not just a missing one filled in. The fallback 0 would show a key that
        // was never written.
        EXPECT_EQ(main.GetProfileInt(kSystem, "Tol Col", 0), 4);
        EXPECT_EQ(main.GetProfileString(kSystem, "+Tol X Axis 0"), "0.00398406");
        // Real numbers are compared as text, which pins the count of decimals too: the log says
        // -0.010 inch for this column, and the profile holds eight decimals. "ReQual Pos Zone"
        // below is kept with ten.
        EXPECT_EQ(main.GetProfileString(kSystem, "-Tol X Axis 2"), "-0.01000000");
        EXPECT_EQ(main.GetProfileString(kSystem, "-Tol of Radial 1"), "-0.00590551");
        EXPECT_EQ(main.GetProfileString(kSystem, "Multipoint Error Limit"), "0.00100000");
        EXPECT_EQ(main.GetProfileString("PROBE SYSTEM", "Exposure"), "0.00833333");
        EXPECT_EQ(main.GetProfileString("PROBE SYSTEM", "ReQual Pos Zone"), "0.0005000000");
        EXPECT_EQ(main.GetProfileString("DCC Settings", "Traverse Speed"), "10.00000000");
        EXPECT_EQ(main.GetProfileInt(kSystem, "Beeper On", 0), 1);
        EXPECT_EQ(main.GetProfileString(kSystem, "Default Inspection Dir"), AfxGetDefaultInspectionFolder());
        // One key a write, 141 in all; nothing of OrnClean's own went there.
        size_t keys = 0;
        // Counting keys over the sections also catches two settings written under one name: the
        // log would still have 141 setting lines, but the profile would hold fewer keys.
        for (const CString& s : main.GetSections()) keys += main.GetKeys(s.c_str()).size();
        EXPECT_EQ(keys, 141u);
        EXPECT_FALSE(OwnProfile().HasKey(kSystem, "Tol Col"));

        // The window is closed and its pending messages are handled before the next pass deletes
        // the profile root and the program object under it.
        m_app->m_pMainWnd->SendMessage(WM_CLOSE);
        AfxPumpUntilIdle();
    }
}

// The ordinary and problem lines of the range test's report, from its first line on.
struct Report {
    std::vector<CString> lines;
    // Counts lines whose kind code is not '1', which differs from the number of errors found: the
    // report's own summary lines are counted here as well.
    int problems = 0;
    int ordinary = 0;
};

// Runs the range test through the menu and cuts its report out of the log, which goes on growing
// over several tools in one test.
class CleanRangeTest : public CleanAppTest {
protected:
    Report RunTest() {
        // The length is taken before the tool runs, so that the report starts at this run's first
        // line whatever earlier tools have logged.
        const size_t first = Log().size();
        PickTool("Perform Test on Registry");
        Report r;
        r.lines = LogFrom(first);
        // The conditional yields one of the two counters itself, not a copy, so the increment
        // reaches the field of the report.
        for (const CString& l : r.lines) (l[0] == '1' ? r.ordinary : r.problems)++;
        return r;
    }
    void Rebuild() {
        // The rebuild asks two boxes, and the answers must stay in scope while the tool runs.
        Answers answers({Ok(), Ok()});
        PickTool("&Rebuild Registry");
    }
};

// The whole report of a passing run, compared line by line. Its size also enters the log length
// expected when two runs follow each other.
const std::vector<CString> kNoProblemLines = {
    "1      [ Begin Registry Tests ]",
    "1 ",
    "1No problems found with the basic registry test.",
    "1This test is designed to identify only the basic",
    "1tests which can lead to failures within Ornvik/OrnCAD.",
    "1If errors continue, try to Rebuild the Registry which",
    "1will update and correct all registry entries.",
    "1 ",
    "1      [ End of Registry Tests ]",
    "1 ",
};

TEST_F(CleanRangeTest, AFreshlyRebuiltProfilePassesAndAnEmptyOneFailsEveryRule) {
    Start();
    const Report empty = RunTest();
    // The sum follows the report's layout: the begin line, the heading, 26 rule lines at 2 to 27,
    // one line at 28, four summary lines from 29 and three closing lines, 36 in all.
    ASSERT_EQ(empty.lines.size(), 1u + 1 + 26 + 1 + 4 + 3);
    EXPECT_EQ(empty.lines[1], "1Problems Found in Registry Test...");
    EXPECT_EQ(empty.lines[2], "1Variable Precision valid range 1-16, set to 0");
    // A missing key is read as a value outside its rule's range, here -999, and -1 or 0 for the
    // whole numbers below, so an absent setting is reported like a bad one.
    EXPECT_EQ(empty.lines[3], "2Multipoint Error Limit valid range -1.0 to 1.0, set to -999.0000");
    EXPECT_EQ(empty.lines[4], "2Tolerance column valid range 0-4, set to -1");
    EXPECT_EQ(empty.lines[8], "2Metric Precision Column 1, valid range 1-16, set to 0");
    EXPECT_EQ(empty.lines[27], "2Min. Points for Spheres, valid range >= 5, set to 0");
    EXPECT_EQ(empty.lines[29], "2This test identified < 26 > errors which will");
    // The line for Variable Precision carries kind '1' although it reports an error, so 25 of the
    // 26 rule lines count as problems, plus the four summary lines.
    EXPECT_EQ(empty.problems, 25 + 4);
    EXPECT_EQ(View()->GetProblemCount(), 26);
    EXPECT_TRUE(MainProfile().GetSections().empty()) << "the test only reads";

    Rebuild();
    const Report rebuilt = RunTest();
    EXPECT_EQ(rebuilt.lines, kNoProblemLines);
    EXPECT_EQ(View()->GetProblemCount(), 0) << "the counter starts from 0 each run";
}

TEST_F(CleanRangeTest, EachRuleHoldsItsBoundsAndReadsItsValueAsStored) {
    struct Case {
        const char* key;
        const char* value;
        const char* problem;  // null: passes
    };
    // Most values sit on or just beside a bound. "abc" passes because text without a number reads
    // as 0, which lies within -1.0 to 1.0. 32767 points pass while 32768 are reported, although
    // the message names a lower bound alone.
    const Case cases[] = {
        {"Multipoint Error Limit", "abc", nullptr},
        {"Multipoint Error Limit", "-1.0", nullptr},
        {"Multipoint Error Limit", "1.5", "2Multipoint Error Limit valid range -1.0 to 1.0, set to 1.5000"},
        {"Tol Col", "4", nullptr},
        {"Tol Col", "5", "2Tolerance column valid range 0-4, set to 5"},
        {"Min. Pts Line", "2", nullptr},
        {"Min. Pts Line", "1", "2Min. Points for Line, valid range >= 2, set to 1"},
        {"Min. Pts Circle", "32767", nullptr},
        {"Min. Pts Circle", "32768", "2Min. Points for Circles, valid range >= 3, set to 32768"},
        {"Variable Precision", "17", "1Variable Precision valid range 1-16, set to 17"},
        {"Inch Precision 3", "0", "2Inch Precision Column 3, valid range 1-16, set to 0"},
    };
    Start();
    Rebuild();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        // The rebuilt value is put back right after the run, before the checks, because the
        // passing cases leave the loop body early. A value left behind would add its own error to
        // the next case.
        const CString rebuilt = MainProfile().GetProfileString(kSystem, c.key);
        MainProfile().WriteProfileString(kSystem, c.key, c.value);
        const Report r = RunTest();
        MainProfile().WriteProfileString(kSystem, c.key, rebuilt.c_str());
        if (!c.problem) {
            EXPECT_EQ(r.lines, kNoProblemLines);
            continue;
        }
        ASSERT_GE(r.lines.size(), 4u);
        EXPECT_EQ(r.lines[1], "1Problems Found in Registry Test...");
        EXPECT_EQ(r.lines[2], c.problem);
        // With a single error the rule line is at 2 and the summary begins at 4; the empty
        // profile's 26 errors push the same line to 29.
        EXPECT_EQ(r.lines[4], "2This test identified < 1 > errors which will");
        EXPECT_EQ(View()->GetProblemCount(), 1);
    }
}

TEST_F(CleanRangeTest, TwoToolsOneAfterTheOtherLeaveBothGroupsInOrder) {
    Start();
    Rebuild();
    const Report first = RunTest();
    const Report second = RunTest();
    // 143 rebuild lines and two reports of 10 make 163. The end line still at 142 shows that the
    // later runs append and do not clear the log.
    ASSERT_EQ(Log().size(), 143u + 2 * kNoProblemLines.size());
    EXPECT_EQ(Log()[142], "1      [ End of Rebuild Registry ]");
    EXPECT_EQ(first.lines, kNoProblemLines);
    EXPECT_EQ(second.lines, kNoProblemLines);
}

}  // namespace
}  // namespace ornclean
