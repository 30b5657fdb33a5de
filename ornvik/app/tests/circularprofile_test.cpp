// The circular profile of a measured circle from the Analysis menu of the main window, as the operator
// drives it, and the run that prints a recorded profile step again.
#include <gtest/gtest.h>
#include <cmath>
#include <filesystem>
#include <numbers>
#include "framework/gui/modal.h"
#include "framework/gui/printdialog.h"
#include "framework/gui/spinbutton.h"
#include "ornvik/construct/featurerecall.h"
#include "ornvik/report/tests/pdftext.h"
#include "ornvik/results/circularprofiledlg.h"
#include "probedcircle.h"
#include "pumpuntil.h"
#include "tests/support/testhome.h"

namespace {
using D = CCircularProfileDlg;

// Gives each test a probed circle in the document and a PDF path to print to. The output file and
// the running step are global, so TearDown clears both.
class CircularProfileTest : public MeasureWindowTest {
protected:
    void SetUp() override {
        MeasureWindowTest::SetUp();
        // Two of its twelve points 0.003 proud, +-0.002 on the diameter.
        circle = AddProbedCircle(*m_frame, 1.0, 2.0, 0.5, 12, {3, 4}, 0.003, 0.002);
        circle->description = "Boss A";
        pdf = (std::filesystem::path(TestHome()) / "circularprofile-app.pdf").string().c_str();
        // Removes a file left by an earlier run, so text read from this path was printed by the
        // current test.
        std::filesystem::remove(pdf.c_str());
    }
    void TearDown() override {
        CPrintDialog::SetDefaultOutputFile("");
        if (m_frame) m_frame->Document().runStatus.Clear();
        // The run test sets this to a step on its own stack, gone by the time TearDown runs.
        masterStep = nullptr;
        MeasureWindowTest::TearDown();
    }
    static CString Text(CWnd* w, int id) {
        CString text;
        w->GetDlgItemText(id, text);
        return text;
    }
    ent_tp* circle = nullptr;
    CString pdf;
};
}  // namespace

TEST_F(CircularProfileTest, TheOperatorPicksTheCircleStepsTheMagnificationPrintsAndAttachesAStep) {
    // The dialog's checks sit inside the responder and would be skipped silently if it never ran,
    // so this flag is asserted afterwards.
    bool shown = false;
    // One responder serves three windows: the recall prompt, the profile dialog, and the print
    // dialog that opens while the profile branch is still running, so it is entered again from
    // within itself. Other windows are cancelled.
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (auto* recall = dynamic_cast<CFeatureRecall*>(r.window)) {
            // The circle is picked by typing its feature number, as the operator would.
            recall->SetDlgItemText(CFeatureRecall::IDC_NUMBER, FormatString("%d", circle->featureNumber).c_str());
            PressButton(recall, IDOK);
            return IDOK;
        }
        if (auto* print = dynamic_cast<CPrintDialog*>(r.window)) {
            print->SetOutputFile(pdf);
            return IDOK;
        }
        auto* d = dynamic_cast<D*>(r.window);
        if (!d) return IDCANCEL;
        shown = true;
        EXPECT_EQ(d->Feature(), circle);
        EXPECT_NE(Text(d, D::IDC_DESCRIPTION).Find("Boss A"), -1);
        EXPECT_EQ(d->m_strRowLabel[0], CString("Diameter"));
        d->ShowWindow(SW_SHOW);
        AfxPumpUntilIdle();
        // Of the twelve probed points, only the two that stand proud are counted as out of
        // tolerance.
        EXPECT_EQ(Text(d, D::IDC_OOT_COUNT), CString("2")) << "the two proud points";
        d->SetDlgItemText(D::IDC_MAGNIFICATION, "40");
        auto* spin = dynamic_cast<CSpinButtonCtrl*>(d->GetDlgItem(D::IDC_SPIN));
        // One step of the spin button adds 10 to the typed 40; the 50 must also turn up in the
        // attached step.
        spin->Step(1);
        EXPECT_EQ(Text(d, D::IDC_MAGNIFICATION), CString("50"));
        // Opens the print dialog, which the branch above points at the PDF, so the file is
        // complete before the next press.
        PressButton(d, D::IDC_PRINT);
        PressButton(d, D::IDC_ATTACH_STEP);
        PressButton(d, IDCANCEL);
        return d->GetModalResult();
    });
    FromMenu("&Circular Profile");
    ASSERT_TRUE(shown);
    const CString text = PdfText(pdf);
    for (const char* expected : {"Boss A", "[ Centered Plot ]", "Super Elevation", "RMin", "RBar", "RMax", "Dev. Tol."})
        EXPECT_NE(text.Find(expected), -1) << expected << "\n" << text.c_str();
    const ent_tp* step = LastOfKind(kKindCircleProfile);
    ASSERT_NE(step, nullptr);
    // The step refers to the circle by unique id rather than by the feature number typed in the
    // recall prompt, and location[0] holds the magnification in use when it was attached.
    EXPECT_EQ(step->reference, circle->GetUniqueId());
    EXPECT_EQ(step->location[0], 50.0);
}

TEST_F(CircularProfileTest, ARunPrintsTheRecordedProfileWithoutAskingAndRecordsTheStepAgain) {
    ent_tp master;
    master.kind = kKindCircleProfile;
    master.reference = circle->GetUniqueId();
    // Connect and fit are set and the tails bit is left out, so the dialog must come up with
    // m_bConnect 1 and m_bTails 0.
    master.offsetFlags.SetWord(D::kBitConnect | D::kBitFit);
    master.location[0] = 30.0;
    // Set beforehand because the run has no one to choose a file; the responder below would cancel
    // a print dialog, and no text would be found.
    CPrintDialog::SetDefaultOutputFile(pdf);
    bool shown = false;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        auto* d = dynamic_cast<D*>(r.window);
        if (!d) return IDCANCEL;
        shown = true;
        EXPECT_EQ(d->m_bTails, 0);
        EXPECT_EQ(d->m_bConnect, 1);
        EXPECT_EQ(d->m_dMagnification, 30.0);
        // The dialog prints once it is up, then closes itself.
        EXPECT_TRUE(PumpUntil([&] { return d->GetModalResult() != -1; }, 5000));
        // Passes on the result the dialog gave itself. The wait before it ends when the result is
        // no longer -1, or after 5000 ms with a failed check.
        return d->GetModalResult();
    });
    m_frame->Document().EnsureProgramObject(2);
    m_frame->Document().runStatus.Start(5);
    masterStep = &master;
    // Counted in object 1, where the repeated step must arrive, although object 2 is created for
    // the run as well.
    const int before = m_frame->Document().GetProgramObject(1)->steps->GetCount();
    m_frame->m_ProgramRun.DispatchStep(&master);
    EXPECT_TRUE(shown);
    const CString text = PdfText(pdf);
    EXPECT_NE(text.Find("Super Elevation"), -1) << text.c_str();
    EXPECT_NE(text.Find("30"), -1);
    ASSERT_EQ(m_frame->Document().GetProgramObject(1)->steps->GetCount(), before + 1);
    const ent_tp* again = LastOfKind(kKindCircleProfile);
    ASSERT_NE(again, nullptr);
    // The recorded step is a new object that repeats the circle, the flags and the magnification
    // of 30; the master is a local and must not end up in the list.
    EXPECT_NE(again, &master);
    EXPECT_EQ(again->reference, master.reference);
    EXPECT_EQ(again->offsetFlags.GetWord(), master.offsetFlags.GetWord());
    EXPECT_EQ(again->location[0], 30.0);
}

TEST_F(CircularProfileTest, AFeatureOfAnotherKindIsRefusedAndNothingChanges) {
    auto* point = new ent_tp;
    point->kind = kKindPoint;
    // The id and the feature number come from the running counters, so the point is unique in the
    // document and can be recalled by its number.
    point->plane = '2';
    point->uniqueId = std::int32_t(++uniqueIdCounter);
    point->featureNumber = ++m_frame->Document().lastFeatureNumber;
    ++m_frame->Document().featureCount;
    AddFeature(m_frame->Document(), point);
    std::vector<CString> said;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        // The refusal has to come as a message box. The recall prompt is answered with the point's
        // number, and any other window, the profile dialog included, fails the test.
        if (r.kind == ModalKind::MessageBox) {
            said.push_back(r.text);
            return IDOK;
        }
        if (auto* recall = dynamic_cast<CFeatureRecall*>(r.window)) {
            recall->SetDlgItemText(CFeatureRecall::IDC_NUMBER, FormatString("%d", point->featureNumber).c_str());
            PressButton(recall, IDOK);
            return IDOK;
        }
        ADD_FAILURE() << "no profile dialog is run";
        return IDCANCEL;
    });
    const int before = m_frame->Document().GetProgramObject(1)->steps->GetCount();
    FromMenu("&Circular Profile");
    // Comparing the whole list demands exactly one message with exactly this text.
    EXPECT_EQ(said, std::vector<CString>{CString("Warning! There are no features compatible with your request!")});
    EXPECT_EQ(m_frame->Document().GetProgramObject(1)->steps->GetCount(), before);
}
