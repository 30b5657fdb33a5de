/*
 * Checks small framework services: strings, the string table, log files, the clock, the instance
 * lock, dates and paths. Some tests change state of the whole process, namely the trace sink, the
 * program's own strings and the manual clock, and set it back before they end. The log tests write
 * entries and compare the bytes read back through Slurp; they need a system folder in which the
 * logs they expect to be skipped do not exist yet.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <fstream>
#include <sstream>
#include "framework/core/clock.h"
#include "framework/core/cstring.h"
#include "framework/core/datetime.h"
#include "framework/core/paths.h"
#include "framework/core/singleinstance.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "framework/core/tracelog.h"
#include "framework/core/workerthread.h"

namespace {
std::string Slurp(const CString& path) {
    // Binary mode keeps the line feeds as they were written, which the log tests compare exactly.
    std::ifstream in(path.c_str(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

TEST(CString, FrameworkCalls) {
    CString s = "  Circle 12  ";
    EXPECT_EQ(CString(s).Trim(), "Circle 12");
    CString t = "Circle 12";
    EXPECT_EQ(t.Left(3), "Cir");
    EXPECT_EQ(t.Right(2), "12");
    EXPECT_EQ(t.Mid(7), "12");
    // A start beyond the end gives an empty text instead of failing.
    EXPECT_EQ(t.Mid(20), "");
    EXPECT_EQ(t.Find('1'), 7);
    EXPECT_EQ(t.Find("xyz"), -1);
    EXPECT_EQ(t.ReverseFind('c'), 3);
    CString r = "a,b,,c";
    // Replace returns the number of replacements, and the inserted text is not searched again.
    EXPECT_EQ(r.Replace(",", ";;"), 3);
    EXPECT_EQ(r, "a;;b;;;;c");
    int pos = 0;
    CString list = "x, y ,z";
    std::vector<CString> tokens;
    // The position turns negative only on the call that finds no more tokens, so it is tested
    // before the token is stored. Runs of separators count as one: "x, y ,z" gives three tokens
    // and no empty ones.
    for (CString tok = list.Tokenize(", ", pos); pos >= 0; tok = list.Tokenize(", ", pos)) tokens.push_back(tok);
    EXPECT_EQ(tokens, (std::vector<CString>{"x", "y", "z"}));
    CString f;
    f.Format("%.4f %d", 1.5, 3);
    EXPECT_EQ(f, "1.5000 3");
    EXPECT_EQ(CString("abc").CompareNoCase("ABC"), 0);
}

TEST(CString, UnescapeTextTakesOnlyTheListedLetters) {
    // The escapes are pairs of a letter and its replacement: "e=b[s;" turns \e into =, \b into [
    // and \s into ;. A letter that is not listed loses its backslash, a doubled backslash becomes
    // one, and a single one at the end stays.
    const struct {
        const char* text;
        const char* escapes;
        const char* expected;
    } cases[] = {
        {"a\\nb\\tc", "n\nt\t", "a\nb\tc"},
        {"\\e\\b\\s", "e=b[s;", "=[;"},
        {"\\t", "n\n", "t"},
        {"C:\\\\Ornvik", "n\n", "C:\\Ornvik"},
        {"end\\", "n\n", "end\\"},
        {"", "n\n", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(UnescapeText(c.text, c.escapes), c.expected) << c.text;
}

TEST(StringTable, TheResourceFilesAreWellFormed) {
    for (const CString& problem : AfxStringTableProblems()) ADD_FAILURE() << problem;
}

TEST(StringTable, AMissingNumberGivesAnEmptyTextAndATraceLine) {
    std::string traced;
    // The sink holds a reference to a local variable, so it must be removed before the test
    // returns.
    AfxSetTraceSink([&](const char*, int, const std::string& text) { traced = text; });
    EXPECT_EQ(AfxLoadString(4000000000u), "");
    AfxSetTraceSink(nullptr);
    EXPECT_NE(traced.find("4000000000"), std::string::npos);
    CString s;
    EXPECT_FALSE(s.LoadString(4000000000u));
}

TEST(StringTable, AProgramsOwnTextsComeFirstAndTheRestFromTheSharedTable) {
    const CString shared = AfxLoadString(57345);
    ASSERT_FALSE(shared.IsEmpty());
    AfxSetProgramStrings([](UINT id, CString& text) {
        // Returning false passes the number on to the shared table, as happens for 57603 below.
        if (id != 57345 && id != 4000000000u) return false;
        text = "Own";
        return true;
    });
    EXPECT_EQ(AfxLoadString(57345), "Own");
    EXPECT_TRUE(AfxHasString(4000000000u));
    EXPECT_EQ(AfxLoadString(57603), "Save the active document\nSave");
    // Without this the replaced texts would stay in force for later tests in the same process.
    AfxSetProgramStrings(nullptr);
    EXPECT_EQ(AfxLoadString(57345), shared);
    EXPECT_FALSE(AfxHasString(4000000000u));
}

TEST(TraceLog, MaskEightAloneWritesOnlyTheSystemLog) {
    CString folder = AfxGetDefaultSystemFolder();
    ASSERT_TRUE(AfxEnsureFolder(folder));
    // No optional log is enabled here, yet the system log is written, because its bit in the mask
    // is enough.
    WriteLogEntry(folder, LOG_SYSTEM, 0, "START", "", 0, 0, false, false);
    EXPECT_TRUE(FileExists(folder + "ornlog.txt"));
    for (const char* other : {"OrnTrace.txt", "dccerror.txt", "mpdata.txt"}) EXPECT_FALSE(FileExists(folder + other));
    std::string line = Slurp(folder + "ornlog.txt");
    // "y/m/d  h:m:s:ms\t START, 0,  \n"
    EXPECT_NE(line.find("\t START, 0,  \n"), std::string::npos) << line;
}

TEST(TraceLog, OptionalLogsFollowTheEnabledBitsAndTheNumberPicksTheFormat) {
    CString folder = AfxGetDefaultSystemFolder();
    ASSERT_TRUE(AfxEnsureFolder(folder));
    // The mask asks for two logs but only LOG_DCC is enabled, so the general one is skipped. The
    // number 4294967295 is printed as a signed int and appears as -1.
    WriteLogEntry(folder, LOG_GENERAL | LOG_DCC, LOG_DCC, "Move failed", "MainWnd::OnDCCError", 1663, 4294967295u, true,
                  false);
    EXPECT_FALSE(FileExists(folder + "OrnTrace.txt"));
    std::string dcc = Slurp(folder + "dccerror.txt");
    EXPECT_EQ(dcc.front(), '\n');
    EXPECT_NE(dcc.find("\t -1, Move failed, 1663, MainWnd::OnDCCError \n"), std::string::npos) << dcc;
    // A number of 0 leaves the number column out.
    EXPECT_EQ(FormatLogLine("T", "m", "s", 2, 0), "T m, 2, s \n");
}

TEST(Clock, ManualTimeWakesSleepersOnlyWhenAdvanced) {
    // Must come before the start time is read and the worker runs, since both use the manual
    // clock.
    CClock::SetManual(true);
    const std::int64_t start = CClock::NowMs();
    std::atomic<int> ticks{0};
    CFunctionThread worker([&](CWorkerThread& self) {
        // Absolute deadlines, as a poller keeps its period whatever the wake-up latency.
        for (int k = 1; !self.KillRequested(); ++k) {
            CClock::SleepUntil(start + 200 * k);
            // Stop also wakes the sleeper, and that wake-up must not count as a tick.
            if (!self.KillRequested()) ++ticks;
        }
    });
    worker.Start();
    auto waitFor = [&](int n) {
        // Waits in real time, at least 5 seconds before giving up, because the worker needs a
        // moment to run after the manual clock has moved.
        for (int spin = 0; spin < 5000 && ticks < n; ++spin) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(ticks.load(), 0);  // the clock stands still
    for (int i = 1; i <= 10; ++i) {
        CClock::Advance(200);
        waitFor(i);
        // Exactly i, not more: after i steps the clock stands at start + 200 * i, and the next
        // deadline is 200 ms further on.
        EXPECT_EQ(ticks.load(), i);
    }
    EXPECT_TRUE(worker.Stop(5000));
    EXPECT_EQ(CClock::NowMs() - start, 2000);
    CClock::SetManual(false);
}

TEST(SingleInstance, ASecondHolderIsRefusedUntilTheFirstEnds) {
    auto first = std::make_unique<CSingleInstance>("OrnvikAlderInstance");
    EXPECT_FALSE(first->AlreadyExists());
    // The second holder lives in another process, so the test covers the lock between processes.
    pid_t child = fork();
    if (child == 0) {
        CSingleInstance second("OrnvikAlderInstance");
        // _exit ends the child without running the test framework's exit handlers; the exit code 0
        // reports that the second holder was refused.
        _exit(second.AlreadyExists() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    first.reset();
    CSingleInstance again("OrnvikAlderInstance");
    EXPECT_FALSE(again.AlreadyExists());
}

TEST(DateTime, AutomationDatesRoundTrip) {
    COleDateTime d(2026, 12, 19, 14, 30, 5);
    EXPECT_EQ(d.GetStatus(), COleDateTime::valid);
    // Day 0 is 30 December 1899 and the fraction is the time of day, so noon on 1 January 1900 is
    // 2.5.
    EXPECT_DOUBLE_EQ(COleDateTime(1899, 12, 30, 0, 0, 0).m_dt, 0.0);
    EXPECT_DOUBLE_EQ(COleDateTime(1900, 1, 1, 12, 0, 0).m_dt, 2.5);
    EXPECT_EQ(d.Format("%m/%d/%Y %H:%M:%S"), "12/19/2026 14:30:05");
    // 14:30:05 has no exact binary fraction of a day, so this fails if the conversion back cuts
    // off instead of rounding.
    EXPECT_EQ(COleDateTime(d.m_dt).GetSecond(), 5);
    // 2026 is not a leap year.
    EXPECT_FALSE(COleDateTime().SetDateTime(2026, 2, 29, 0, 0, 0));
    // The dot in the folder name is not taken for the extension, and the case is kept.
    EXPECT_EQ(PathExtension("/a/b.c/Part.OVK"), ".OVK");
    EXPECT_EQ(PathFolder("/a/b/Part.ovk"), "/a/b/");
}
