// Progress and cancel of a run on the main window against the fake table control: what the status window
// tells the operator, the stop in the middle of a feature's path, what the results program and its
// recovery copy keep, the master run again from its start, and a print step printing into a PDF file.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include "autorunfixture.h"
#include "fakecontrols.h"
#include "framework/core/paths.h"
#include "framework/core/stringtable.h"
#include "framework/gui/printdialog.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/featurehoststandin.h"
#include "ornvik/model/file.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/report/tests/pdftext.h"
#include "ornvik/ui/inlinetextdlg.h"
#include "tests/support/testhome.h"

namespace {
constexpr int kAbortProgram = 23, kMeasureMove = 6;

// Kind and step code (0 for a feature) of each record, in order.
std::vector<std::pair<int, int>> Contents(const MainObject* program) {
    std::vector<std::pair<int, int>> out;
    if (program)
        program->ForEachStep([&](ent_tp& s) {
            out.emplace_back(s.kind, s.kind == kKindStep ? s.GetStepCode() : 0);
            return true;
        });
    return out;
}
}  // namespace

class AutoRunCancelTest : public AutoRunFixture {
protected:
    void SetUp() override {
        AutoRunFixture::SetUp();
        SetTableValue(kTableIsHomed, 1);
        m_frame->Settings().m_bDcc = 1;
        // The probed circle's bare path of measuring points is the test's, not one the motion-map test passes.
        systemState.motionTest = 0;
        m_frame->Document().partLocated = 1;
        systemState.machineFlags.SetBits(CMMflags::SkipRecoveryFile, false);
        m_pdf = std::filesystem::path(TestHome()) / "run-report.pdf";
        CPrintDialog::SetDefaultOutputFile(m_pdf.c_str());
        m_frame->Document().header.partName = "Bracket 7";
        AddQualifiedStylus();
        if (!Program().steps || Program().steps->IsEmpty()) m_frame->AddFeature(NewHeaderStep());
    }
    void TearDown() override {
        CPrintDialog::SetDefaultOutputFile("");
        if (m_frame) m_frame->Document().header.partName.Empty();
        m_frame->Settings().m_bDcc = 0;
        AutoRunFixture::TearDown();
    }

    // A circle at x measured from its stored values; probed, it is measured again along a path of five
    // points under DCC.
    void AddCircle(double x, bool probed) {
        ent_tp* circle = AddStoredCircle(x, 0.25);
        ASSERT_NE(circle, nullptr);
        if (!probed) return;
        circle->flags.SetBits(Bitflags::TaughtPath, true);
        circle->pointCount = 4;
        auto* path = new CPmacArray;
        path->AddSO(x, 0, 1, 0, 0, 1);
        for (int i = 0; i < 4; ++i) path->AddMP(x + 0.25, 0, 0, 0, 0, 1);
        circle->motionPath = path;
    }
    int MovesSent() {
        const CString log = ControlLog();
        int moves = 0;
        const CString move = FormatString("table %d(", kMeasureMove);
        for (int at = log.Find(move.c_str()); at >= 0; at = log.Find(move.c_str(), at + 1)) ++moves;
        return moves;
    }

    std::filesystem::path m_pdf;
};

TEST_F(AutoRunCancelTest, TheStopInAFeaturesPathKeepsTheStepsBeforeItAndTheMasterRunsAgainFromItsStart) {
    AddStep(730);
    AddStep(756);
    AddTestPoint();
    AddCircle(4.0, false);
    AddStep(920);
    AddStep(740);
    AddCircle(7.0, true);
    AddStep(741);
    const std::vector<std::pair<int, int>> master = Contents(&Program());

    m_frame->ProgramRun().OnFileRun();
    // The comment window waits for the operator; its step starts the machine's part of the run.
    ASSERT_TRUE(PumpUntil([&] { return m_frame->m_ProgramRun.m_run.commentWnd != nullptr; }, 10000));
    EXPECT_TRUE(m_frame->m_ProgramRun.m_run.commentWnd->IsWindowVisible());
    EXPECT_EQ(m_frame->m_ProgramRun.m_run.commentWnd->m_strPrompt, AfxLoadString(1570));
    m_frame->m_ProgramRun.m_run.commentWnd->SetDlgItemText(CInlineTextDlg::IDC_TEXT, "Checked by QA");
    PressButton(m_frame->m_ProgramRun.m_run.commentWnd, IDOK);
    ASSERT_TRUE(PumpUntil(
        [&] { return MovesSent() > 0 && m_frame->Document().session.command == ID_MEASURE_CIRCLE_MULTI; }, 10000))
        << ControlLog();
    EXPECT_EQ(m_frame->m_ProgramRun.m_run.commentWnd, nullptr);
    // The operator sees the step that waits as its prompt, with the size it probes as a text.
    EXPECT_EQ(m_frame->m_StatusWnd.GetStatusText(), CString("Measure an ID Circle"));
    EXPECT_EQ(m_frame->m_StatusWnd.GetCount(), 4) << "the hits still to take";

    ClearControlLog();
    m_frame->SendMessage(WM_COMMAND, ID_STOP_AUTORUN);
    AfxPumpUntilIdle();
    const CString log = ControlLog();
    EXPECT_EQ(log.Find("table "), log.Find(FormatString("table %d(", kAbortProgram).c_str()))
        << "the machine stops first\n"
        << log;
    EXPECT_EQ(m_frame->Document().runStatus.Value(), 0);
    EXPECT_EQ(m_frame->m_StatusWnd.GetStatusText(), AfxLoadString(1462));

    // Every record of the master before the probed circle, the header fields among them.
    const auto done = std::find(master.begin(), master.end(), std::pair<int, int>(kKindStep, 740));
    ASSERT_NE(done, master.end());
    const std::vector<std::pair<int, int>> kept(master.begin(), done + 1);
    EXPECT_EQ(Contents(m_frame->Document().GetProgramObject(1)), kept);
    CFeatureHostStandIn copy;
    ASSERT_TRUE(LoadProgram(copy, PathJoin(systemState.systemDir, kRecoveryFileName), false));
    EXPECT_EQ(Contents(copy.GetProgramObject(1)), kept) << "the recovery copy";
    EXPECT_EQ(Contents(m_frame->Document().GetProgramObject(2)), master) << "the master is unchanged";

    // The text of the print step's report: its header and the features measured before it.
    ASSERT_TRUE(std::filesystem::exists(m_pdf));
    const CString text = PdfText(m_pdf.c_str());
    for (const char* expected :
         {"Bracket 7", "Page - 1", "Switched To MM", "Checked by QA", "-Z Point", "ID XY Circle"})
        EXPECT_NE(text.find(expected), CString::npos) << expected << "\n" << text;
    EXPECT_EQ(text.find("Circle"), text.rfind("Circle")) << "the circle measured after the print step\n" << text;

    // Run again: the master's first records are replayed into a fresh results program.
    ClearControlLog();
    m_frame->ProgramRun().OnFileRun();
    ASSERT_TRUE(PumpUntil([&] { return m_frame->m_ProgramRun.m_run.commentWnd != nullptr; }, 10000));
    PressButton(m_frame->m_ProgramRun.m_run.commentWnd, IDCANCEL);
    ASSERT_TRUE(PumpUntil(
        [&] { return MovesSent() > 0 && m_frame->Document().session.command == ID_MEASURE_CIRCLE_MULTI; }, 10000));
    EXPECT_EQ(Contents(m_frame->Document().GetProgramObject(1)), kept);
    CString comment;
    m_frame->Document().GetProgramObject(1)->ForEachStep([&](ent_tp& s) {
        if (s.kind == kKindStep && s.GetStepCode() == 756) comment = s.GetStepText();
        return true;
    });
    EXPECT_EQ(comment, AfxLoadString(1572)) << "a comment left empty";
    EXPECT_EQ(Contents(m_frame->Document().GetProgramObject(2)), master);
}

TEST_F(AutoRunCancelTest, TheStopClosesAnOpenCommentWindow) {
    AddStep(756);
    m_frame->ProgramRun().OnFileRun();
    ASSERT_TRUE(PumpUntil([&] { return m_frame->m_ProgramRun.m_run.commentWnd != nullptr; }, 10000));
    m_frame->SendMessage(WM_COMMAND, ID_STOP_AUTORUN);
    EXPECT_EQ(m_frame->m_ProgramRun.m_run.commentWnd, nullptr) << "no comment window of a stopped run stays open";
    EXPECT_EQ(m_frame->Document().runStatus.Value(), 0);
}
