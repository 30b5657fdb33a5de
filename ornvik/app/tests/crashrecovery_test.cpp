// Work offered back after a crash: a session of the main window on the simulated machine measures points
// and is killed, and the next start asks whether to recover the work before anything can write over it,
// and shows it before it asks anything else.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QImage>
#include <QWidget>
#include <string>
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/gui/controlregistry.h"
#include "framework/gui/modal.h"
#include "framework/gui/msgbox.h"
#include "ornvik/app/sessionnote.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehoststandin.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/probe/stylusdb.h"
#include "tests/support/testhome.h"
#include "apptest.h"

extern char** environ;

namespace {
constexpr int kChildTimeoutMs = 120000;

int CountPoints(const MainObject* program) {
    int n = 0;
    if (program) program->ForEachStep([&](ent_tp& s) {
        n += s.kind == kKindPoint;
        return true;
    });
    return n;
}
}  // namespace

class CrashRecoveryTest : public AppTest {
protected:
    // A session on this test's home measures the points and is killed with SIGKILL the moment it has them.
    void MeasureAndKill(int points, int savedAfter = 0) {
        std::string after;
        int status = 0;
        ASSERT_NO_FATAL_FAILURE(MeasureAndSignal(points, SIGKILL, savedAfter, after, status));
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }
    // The same session, saved with File/Save once it has SAVEDAFTER points (or, with MODE "modal", waiting in
    // a modal dialog), sent the signal once it has its points; what it printed after "measured N" and how it
    // ended.
    void MeasureAndSignal(int points, int signal, int savedAfter, std::string& after, int& status,
                          const char* mode = nullptr) {
        FreshApplication();
        int out[2];
        ASSERT_EQ(::pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string folder = SystemFolder(), count = std::to_string(points), saved = std::to_string(savedAfter);
        if (mode) saved = mode;
        char* argv[] = {const_cast<char*>(ORNVIK_SESSION_CHILD), folder.data(), count.data(),
                        savedAfter > 0 || mode ? saved.data() : nullptr, nullptr};
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, ORNVIK_SESSION_CHILD, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        ASSERT_EQ(spawned, 0) << ORNVIK_SESSION_CHILD;

        std::string said;
        auto read = [&](std::string& into) {
            char buffer[256];
            const ssize_t n = ::read(out[0], buffer, sizeof buffer);
            if (n > 0) into.append(buffer, size_t(n));
            return n > 0;
        };
        pollfd wait{out[0], POLLIN, 0};
        while (said.find('\n') == std::string::npos && ::poll(&wait, 1, kChildTimeoutMs) == 1 && read(said)) {
        }
        const size_t line = said.find('\n');
        if (line != std::string::npos) after = said.substr(line + 1), said.resize(line + 1);
        ::kill(pid, signal);
        // The rest of what it says, up to its end (a killed session says nothing more).
        while (::poll(&wait, 1, kChildTimeoutMs) == 1 && read(after)) {
        }
        ::waitpid(pid, &status, 0);
        ::close(out[0]);
        ASSERT_EQ(said, "measured " + count + "\n") << "the session did not measure its points";
        // The session registered the real table control; the window starts again on the fake.
        CString error;
        ASSERT_EQ(AfxRegisterControlLibrary(ORNVIK_FAKE_CONTROLS, &error), CTL_OK) << error;
    }
    // Starts the program again, answering the recovery question; the number of times it was asked.
    int Restart(int answer) {
        int asked = 0;
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (r.text.Find("RECOVER.BAK") < 0) return r.defaultResult;
            ++asked;
            EXPECT_EQ(r.type & 0x0F, MB_YESNO);
            return answer;
        });
        FreshApplication();
        EXPECT_NE(Start(), nullptr);
        return asked;
    }
    // A program that has run holds its single-instance lock until its application object goes.
    void FreshApplication() {
        m_app.reset();
        m_app = std::make_unique<COrnvikApp>();
    }
    int PointsInFile(const char* name) {
        CFeatureHostStandIn reader;
        if (!LoadProgram(reader, PathJoin(SystemFolder(), name), false)) return -1;
        return CountPoints(reader.GetProgramObject(1));
    }
    bool InSystemFolder(const char* name) const { return FileExists(PathJoin(SystemFolder(), name)); }
};

TEST_F(CrashRecoveryTest, AfterACrashYesRecoversTheWorkNoKeepsItAsideAndACleanExitAsksNothing) {
    ASSERT_NO_FATAL_FAILURE(MeasureAndKill(4));
    EXPECT_TRUE(InSystemFolder(CSessionNote::kFileName)) << "the killed session left its note";
    EXPECT_EQ(PointsInFile(kRecoveryFileName), 4);

    // No: a new inspection, the work kept as RECOVER.BAK, and a new point makes a new copy beside it.
    EXPECT_EQ(Restart(IDNO), 1);
    EXPECT_EQ(CountPoints(m_frame->Document().GetProgramObject(1)), 0);
    AddTestPoint();
    EXPECT_EQ(PointsInFile(kRecoveryFileName), 1);
    EXPECT_EQ(PointsInFile(kRecoveryBackupName), 4) << "the crashed session's work";
    Close();
    EXPECT_FALSE(InSystemFolder(CSessionNote::kFileName)) << "a clean exit clears the note";

    // After the clean exit the copy with its point is no crash's work: nothing is asked.
    EXPECT_EQ(Restart(IDYES), 0);
    EXPECT_EQ(CountPoints(m_frame->Document().GetProgramObject(1)), 0);
    Close();

    // Yes: the crashed session's points come back as Recover Part brings them, with no name of their own.
    ASSERT_NO_FATAL_FAILURE(MeasureAndKill(3));
    EXPECT_EQ(Restart(IDYES), 1);
    EXPECT_EQ(CountPoints(m_frame->Document().GetProgramObject(1)), 3);
    EXPECT_EQ(m_frame->Document().GetProgramObject(1)->dirty, 1);
    EXPECT_TRUE(m_frame->Document().programFileName.IsEmpty());
    EXPECT_EQ(PointsInFile(kRecoveryFileName), 3) << "the copy is back in its place";
    EXPECT_EQ(PointsInFile(kRecoveryBackupName), 4) << "the copy kept by No is left alone";
    Close();
}

TEST_F(CrashRecoveryTest, AKilledSessionThatSavedAndMeasuredOnGetsEveryPointBack) {
    ASSERT_NO_FATAL_FAILURE(MeasureAndKill(4, 2));
    EXPECT_EQ(PointsInFile("part.OVK"), 2);
    EXPECT_EQ(PointsInFile(kRecoveryFileName), 4);
    CFeatureHostStandIn reader;
    ASSERT_TRUE(LoadProgram(reader, PathJoin(SystemFolder(), kRecoveryFileName), false));
    EXPECT_GT(ReadWholeFile(PathJoin(SystemFolder(), kRecoveryFileName).c_str()).size(), StoreProgramImage(reader).size())
        << "the points after the save were appended to the copy";

    EXPECT_EQ(Restart(IDYES), 1);
    EXPECT_EQ(CountPoints(m_frame->Document().GetProgramObject(1)), 4);
    Close(IDNO);
}

// A log-out or a service stop ends the session as File/Exit does, asking nothing: the motors go off, the
// unsaved work stays in the recovery copy with the note that offers it back, and a session with nothing
// unsaved leaves no note, so the next start takes neither for a crash.
TEST_F(CrashRecoveryTest, SigtermEndsTheSessionAsACloseDoesWithoutQuestions) {
    std::string after;
    int status = 0;
    ASSERT_NO_FATAL_FAILURE(MeasureAndSignal(2, SIGTERM, 0, after, status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(after, "closed, motors off\n");
    EXPECT_TRUE(InSystemFolder(CSessionNote::kFileName)) << "the unsaved work is offered back";
    EXPECT_EQ(PointsInFile(kRecoveryFileName), 2);
    EXPECT_NE(ReadLog("ornlog.txt").Find("STOP"), -1) << "the session was closed, not lost";
    EXPECT_EQ(Restart(IDYES), 1);
    EXPECT_EQ(CountPoints(m_frame->Document().GetProgramObject(1)), 2);
    Close();

    ASSERT_NO_FATAL_FAILURE(MeasureAndSignal(3, SIGTERM, 3, after, status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(after, "closed, motors off\n");
    EXPECT_FALSE(InSystemFolder(CSessionNote::kFileName)) << "nothing unsaved: a clean end";
    EXPECT_EQ(PointsInFile("part.OVK"), 3);
    EXPECT_EQ(Restart(IDYES), 0);
    Close();
}

// The signal while a modal dialog is open (the report header waits for its operator): the dialog is
// cancelled, its caller returns, and only then does the session end as above.
TEST_F(CrashRecoveryTest, SigtermInAModalDialogCancelsItAndThenEndsTheSession) {
    std::string after;
    int status = 0;
    ASSERT_NO_FATAL_FAILURE(MeasureAndSignal(2, SIGTERM, 0, after, status, "modal"));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(after, "dialog cancelled, frame open\nclosed, motors off\n");
    EXPECT_EQ(PointsInFile(kRecoveryFileName), 2);
    EXPECT_NE(ReadLog("ornlog.txt").Find("STOP"), -1) << "the session was closed, not lost";
    EXPECT_EQ(Restart(IDYES), 1);
    EXPECT_EQ(CountPoints(m_frame->Document().GetProgramObject(1)), 2);
    Close();
}

TEST_F(CrashRecoveryTest, YesListsTheRecoveredWorkBeforeAnythingIsAskedAndTheQuestionShowsTheStylusAsItIs) {
    ASSERT_NO_FATAL_FAILURE(MeasureAndKill(3));
    // The stylus database the next start finds: a ball qualified at 0.0780.
    StylusDb& db = TheStylusDb();
    db.Reset();
    auto* stylus = new Stylus_tp;
    stylus->id = 1;
    stylus->qualType = 0;
    stylus->diameter = 0.078;
    ASSERT_TRUE(db.AddOrReplace(stylus));
    db.SetCurrent(stylus);
    ASSERT_TRUE(db.Save());
    db.Reset();

    CString paneAtQuestion;
    std::vector<CString> askedAfter;
    bool answered = false;
    {
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            auto* frame = dynamic_cast<MainWnd*>(m_app->m_pMainWnd);
            if (r.text.Find("RECOVER.BAK") >= 0) {
                if (frame) paneAtQuestion = frame->m_StatusBar.GetPaneText(1);
                answered = true;
                return IDYES;
            }
            askedAfter.push_back(r.window ? CString(r.window->GetRuntimeClass()->m_lpszClassName) : r.text);
            return IDCANCEL;
        });
        FreshApplication();
        ASSERT_NE(Start(), nullptr);
    }
    ASSERT_TRUE(answered);
    EXPECT_EQ(paneAtQuestion, "Stylus 1: \u00D8 = 0.0780");
    EXPECT_TRUE(askedAfter.empty()) << askedAfter.front() << ": the recovered program comes first";
    EXPECT_EQ(CountPoints(m_frame->Document().GetProgramObject(1)), 3);
    int pointLines = 0;
    for (const CString& line : ListedLines()) pointLines += line.Find("Point") >= 0;
    EXPECT_EQ(pointLines, 3) << "the recovered points are listed at once";
    AfxPumpUntilIdle();
    m_frame->GetSafeHwnd()->grab().toImage().save(ORNVIK_ARTEFACT_DIR "/recovered.png");
    Close();
    TheStylusDb().Reset();
}
