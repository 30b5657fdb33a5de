/*
 * Steps a gauge study through its runs and checks who measures which part in which trial, when the
 * study ends and which program may continue it. The study's state lives in one profile section, so
 * Study writes a fresh one and the functions under test read and advance it from there.
 * GaugeStudyNextRun moves on only when told to commit, and GaugeStudyIsRunning can also stop the
 * study.
 */
#include "outputtest.h"
#include "ornvik/report/gaugestudy.h"

namespace {
class GaugeStudyTest : public OutputTest {
protected:
    static void Study(int operators, int trials, int parts, const char* file = "Bracket.ovk") {
        CProfile& p = AfxGetProfile();
        p.WriteProfileInt(kGaugeSection, "No Oper", operators);
        p.WriteProfileInt(kGaugeSection, "No Trials", trials);
        p.WriteProfileInt(kGaugeSection, "No Parts", parts);
        // The counters must go back to zero, because one test starts several studies in turn.
        for (const char* key : {"Current Trial", "Current Part", "Completed Parts"}) p.WriteProfileInt(kGaugeSection, key, 0);
        p.WriteProfileInt(kGaugeSection, "In Progress", 1);
        p.WriteProfileString(kGaugeSection, "Current File", file);
        p.WriteProfileString(kGaugeSection, "Oper 1", "ANN");
        p.WriteProfileString(kGaugeSection, "Oper 2", "BOB");
        p.WriteProfileString(kGaugeSection, "Oper 3", "CY");
    }
    static int InProgress() { return AfxGetProfile().GetProfileInt(kGaugeSection, "In Progress", -1); }
};
}  // namespace

TEST_F(GaugeStudyTest, RunsGoTrialByTrialThenOperatorThenPart) {
    struct Case {
        int operators, trials, parts, run, part, oper, trial;
    };
    const Case cases[] = {
        {2, 2, 10, 1, 1, 1, 1}, {2, 2, 10, 2, 1, 1, 2}, {2, 2, 10, 3, 1, 2, 1}, {2, 2, 10, 4, 1, 2, 2},
        {2, 2, 10, 5, 2, 1, 1}, {3, 3, 5, 10, 2, 1, 1}, {3, 3, 5, 45, 5, 3, 3},
    };
    // Operators count from 1, so the first entry is a filler.
    const char* names[] = {"", "ANN", "BOB", "CY"};
    for (const Case& k : cases) {
        Study(k.operators, k.trials, k.parts);
        CString oper;
        int trial = 0, part = 0;
        // Commits the runs before the one of interest and then only looks at it. With 3 operators
        // and 3 trials a part takes 9 runs, so run 10 is part 2, operator 1, trial 1.
        for (int run = 1; run < k.run; ++run) GaugeStudyNextRun(oper, trial, part, true);
        EXPECT_TRUE(GaugeStudyNextRun(oper, trial, part, false));
        EXPECT_EQ(part, k.part) << "run " << k.run;
        EXPECT_EQ(oper, names[k.oper]) << "run " << k.run;
        EXPECT_EQ(trial, k.trial) << "run " << k.run;
        // Without commit nothing moves on.
        GaugeStudyNextRun(oper, trial, part, false);
        EXPECT_EQ(part, k.part);
    }
}

TEST_F(GaugeStudyTest, TheLastPlannedRunEndsTheStudy) {
    Study(3, 3, 5);
    EXPECT_EQ(GaugeStudyPlannedRuns(), 45);
    // Starts as true so that the call has to set it to false.
    bool finished = true;
    CString oper;
    int trial = 0, part = 0;
    for (int run = 1; run <= 45; ++run) {
        ASSERT_TRUE(GaugeStudyIsRunning("Bracket.ovk", finished)) << run;
        EXPECT_FALSE(finished);
        GaugeStudyNextRun(oper, trial, part, true);
    }
    EXPECT_EQ(AfxGetProfile().GetProfileString(kGaugeSection, "Current Oper", ""), "CY");
    CString progress;
    GaugeStudyProgressText(progress);
    EXPECT_EQ(progress, "45 of 45 Completed");
    // After 3 x 3 x 5 runs this call reports the end and also clears In Progress.
    EXPECT_FALSE(GaugeStudyIsRunning("Bracket.ovk", finished));
    EXPECT_TRUE(finished);
    EXPECT_EQ(InProgress(), 0);
}

TEST_F(GaugeStudyTest, OnlyTheStudysProgramSpelledTheSameRunsIt) {
    Study(2, 2, 10);
    bool finished = true;
    // An empty name leaves the study going, so it is tried first; the name with a small b stops
    // it, and after that even the right name is refused as finished.
    EXPECT_FALSE(GaugeStudyIsRunning("", finished));
    EXPECT_FALSE(finished);
    EXPECT_EQ(InProgress(), 1);
    EXPECT_FALSE(GaugeStudyIsRunning("bracket.ovk", finished));
    EXPECT_FALSE(finished);
    EXPECT_EQ(InProgress(), 0);
    EXPECT_FALSE(GaugeStudyIsRunning("Bracket.ovk", finished));
    EXPECT_TRUE(finished);
}

TEST_F(GaugeStudyTest, DeletingTheStudyFileRemovesTheProgramsSpcFile) {
    CString file = SpcFolder() + "Bracket.SPC";
    WriteBytes(file, {'M', '0', '3', ':'});
    GaugeStudyDeleteFile(programPath);
    EXPECT_FALSE(FileExists(file));
    GaugeStudyDeleteFile(programPath);  // a missing file is no error
    EXPECT_EQ(SpcFileName(""), "spcdata.SPC");
}
