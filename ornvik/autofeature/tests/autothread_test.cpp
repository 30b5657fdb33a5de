/*
 * Tests the thread-measuring dialog by driving it through the modal seam: values are typed into
 * its fields, buttons are pressed, and the resulting path, message boxes and program steps are
 * checked. Most cases open a dialog built directly on the fake feature host, so their points carry
 * no probe offsets. The cases that send command 187 go through the part, whose host adds offsets
 * to the points. One case never opens a window and works on the dialog's members alone. Expected
 * coordinates follow from the fixture's stylus of diameter 0.2, stand-off of 0.2 and over-travel
 * of 0.1.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include "autofeaturetest.h"
#include "framework/gui/modal.h"
#include "ornvik/app/tests/operator.h"
#include "ornvik/autofeature/autofeaturepart.h"
#include "ornvik/autofeature/autothread.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"

namespace {
using T = CAutoThread;
constexpr double kDegree = std::numbers::pi / 180.0;

// Holds one fresh dialog for each test, so no typed value carries over from another test, along
// with the text of the message boxes it raised. The tests that go through the part leave this
// dialog unopened.
class AutoThreadTest : public AutoFeatureTest {
protected:
    void SetUp() override {
        AutoFeatureTest::SetUp();
        // Four decimals is what the taught-circle test relies on when it expects texts such as
        // 1.5000.
        displayPrecision = 4;
        MainObject* program = host.features.EnsureProgramObject(1);
        // The tests call GetCount and GetTail on the step list without checking it, so it has to
        // exist even when no step is recorded.
        if (!program->steps) program->steps = new CObList;
        dlg = std::make_unique<T>(host.features);
    }
    // The dialog as command 187 opens it, with a bore of diameter 1 at (1, 2, 3) and pitch 0.4 typed in;
    // the case then changes fields and presses buttons. Message boxes are collected and answered.
    INT_PTR Run(const std::function<void(T&)>& act) {
        // The command's defaults go in before the dialog opens and the typing comes after, so the
        // bore's values are what the case sees. The other order would let the reset wipe them.
        dlg->PrepareForCommand();
        return RunModal([&](T& d) {
            Type(&d, T::IDC_CENTRE_X, "1.0");
            Type(&d, T::IDC_CENTRE_Y, "2.0");
            Type(&d, T::IDC_CENTRE_Z, "3.0");
            Type(&d, T::IDC_SIZE, "1.0");
            Type(&d, T::IDC_PITCH, "0.4");
            act(d);
        });
    }
    INT_PTR RunModal(const std::function<void(T&)>& act) {
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            // A message box comes through the same responder as the dialog itself, so it is told
            // apart first and answered with OK; the dialog's own handler can then carry on.
            if (r.kind == ModalKind::MessageBox) {
                messages.push_back(r.text);
                return IDOK;
            }
            if (r.window == dlg.get()) {
                act(*dlg);
                // A case that closed the dialog itself keeps its own result. A result of -5
                // therefore tells the test that the dialog was still open when the case finished.
                if (dlg->IsWindow() && dlg->IsWindowVisible()) dlg->EndDialog(-5);
            }
            return 0;
        });
        return dlg->DoModal();
    }
    // Collects the points of one kind in path order. The pointers refer into the pending path, so
    // they must not be used once that path is deleted or replaced; with no pending path the result
    // is empty.
    std::vector<const CPmacPt*> Points(int kind) {
        std::vector<const CPmacPt*> out;
        for (int i = 0; host.features.pendingPath && i < Path().GetSize(); ++i)
            if (const CPmacPt* p = Path().PointAt(i); p && p->GetKind() == kind) out.push_back(p);
        return out;
    }
    static double RadiusAbout(const CPmacPt* p, double cx, double cy) {
        return std::hypot(p->position[0] - cx, p->position[1] - cy);
    }
    static double AngleAbout(const CPmacPt* p, double cx, double cy) {
        double a = std::atan2(p->position[1] - cy, p->position[0] - cx) / kDegree;
        // atan2 gives -180 to 180, so -90 becomes 270. The small tolerance keeps a point at 0
        // degrees that rounding has put just below zero from being reported as nearly 360.
        return a < -1e-9 ? a + 360.0 : a;
    }

    std::unique_ptr<T> dlg;
    std::vector<CString> messages;
};

// Command 187 resets its fields each time; the pitch keeps its value from the last use.
TEST_F(AutoThreadTest, Command187OpensWithItsDefaultsAndKeepsTheRest) {
    // With four features already present, the first opening offers number 5. Its OK records a
    // step, so the second opening offers 6.
    host.features.featureCount = 4;
    CFakePartHost partHost(host);
    CAutoFeaturePart part(partHost);
    part.SetMeasure(partHost);
    part.SetProgram(partHost);
    int opened = 0;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        auto* d = dynamic_cast<T*>(r.window);
        if (!d) return IDOK;
        ++opened;
        CString text;
        d->GetDlgItemText(T::IDC_START, text);
        EXPECT_EQ(text, "0.0");
        d->GetDlgItemText(T::IDC_STOP, text);
        EXPECT_EQ(text, "360.0");
        d->GetDlgItemText(T::IDC_HITS, text);
        EXPECT_EQ(text, "5");
        d->GetDlgItemText(T::IDC_THREADS, text);
        EXPECT_EQ(text, "2");
        d->GetDlgItemText(T::IDC_FEATURE_NUMBER, text);
        EXPECT_EQ(text, opened == 1 ? "5." : "6.");
        d->GetDlgItemText(T::IDC_SIZE_LABEL, text);
        EXPECT_EQ(text, "Radius");
        d->GetDlgItemText(T::IDC_PITCH, text);
        // The pitch typed in the first round is the one field expected to survive into the second;
        // the centre is expected to be empty both times.
        EXPECT_EQ(text, opened == 1 ? "" : "0.25");
        EXPECT_TRUE(d->IsDlgButtonChecked(T::IDC_CCW));
        EXPECT_TRUE(d->IsDlgButtonChecked(T::IDC_DIAMETER));
        EXPECT_TRUE(d->GetDlgItem(T::IDC_TEACH)->IsWindowEnabled());
        // The session carries the command while the dialog is up and must be back at 0 once both
        // rounds are over.
        EXPECT_EQ(host.features.session.command, int(T::kCommand));
        d->GetDlgItemText(T::IDC_CENTRE_X, text);
        EXPECT_EQ(text, "");
        Type(d, T::IDC_CENTRE_X, "1.0");
        Type(d, T::IDC_CENTRE_Y, "2.0");
        Type(d, T::IDC_CENTRE_Z, "3.0");
        Type(d, T::IDC_SIZE, "1.0");
        Type(d, T::IDC_PITCH, "0.25");
        EXPECT_TRUE(PressCaption(d, "OK"));
        return 0;
    });
    EXPECT_TRUE(part.OnCmdMsg(T::kCommand, 0, nullptr));
    EXPECT_TRUE(part.OnCmdMsg(T::kCommand, 0, nullptr));
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(host.features.GetProgramObject(1)->steps->GetCount(), 2);
    EXPECT_EQ(host.features.session.command, 0) << "no hand measurement of the thread is left pending";
}

// The tip offset in machine coordinates and the reference stylus's offset move every point of the path.
TEST_F(AutoThreadTest, ThePointsCarryTheTipAndReferenceStylusOffsets) {
    CFakePartHost partHost(host);
    CAutoFeaturePart part(partHost);
    part.SetMeasure(partHost);
    part.SetProgram(partHost);
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        auto* d = dynamic_cast<T*>(r.window);
        if (!d) return IDOK;
        Type(d, T::IDC_CENTRE_X, "1.0");
        Type(d, T::IDC_CENTRE_Y, "2.0");
        Type(d, T::IDC_CENTRE_Z, "3.0");
        Type(d, T::IDC_SIZE, "1.0");
        Type(d, T::IDC_PITCH, "0.4");
        EXPECT_TRUE(d->GenerateHelixPath());
        // Cancel closes the dialog but leaves the generated path pending, which is why its first
        // point can be read after the command returns.
        EXPECT_TRUE(PressCaption(d, "Cancel"));
        return 0;
    });
    part.OnCmdMsg(T::kCommand, 0, nullptr);
    const CPmacPt* first = Path().PointAt(0);
    ASSERT_NE(first, nullptr);
    // Inside, radius 0.5 - 0.1 - 0.2 at 0 degrees.
    EXPECT_NEAR(first->position[0], 1.2 + 0.011, 1e-12);
    // The fake part host adds 0.01 for the tip and 0.001 for the reference stylus on every axis,
    // hence 0.011.
    EXPECT_NEAR(first->position[1], 2.0 + 0.011, 1e-12);
    EXPECT_NEAR(first->position[2], 3.0 + 0.011, 1e-12);
}

// 5 hits a thread, 2 threads: 9 hits a quarter turn apart, each one axial step pitch / 4 below the last; an
// outside thread of radius 0.5 is probed from 0.5 + 0.1 + 0.2, and each gap needs one IP on the helix.
TEST_F(AutoThreadTest, TheHelixHasNineHitsEachOneAxialStepLower) {
    const INT_PTR result = Run([this](T& d) {
        EXPECT_TRUE(PressCaption(&d, "Outside (OD/OR)"));
        EXPECT_TRUE(d.GenerateHelixPath());
        EXPECT_TRUE(messages.empty());
    });
    ASSERT_EQ(result, -5);
    // The first hit has an approach, a measured point and a retreat. Each later hit is an
    // intermediate point, an approach and a measured point, and one last retreat ends the path.
    // The CString is there because two plain literals cannot be joined with +.
    EXPECT_EQ(Kinds(), "SMS" + CString("ISM") + "ISM" + "ISM" + "ISM" + "ISM" + "ISM" + "ISM" + "ISM" + "S");
    const auto sos = Points(CPmacPt::kSO);
    const auto mps = Points(CPmacPt::kMP);
    const auto ips = Points(CPmacPt::kIP);
    ASSERT_EQ(mps.size(), 9u);
    ASSERT_EQ(ips.size(), 8u);
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        // The retreat after the first hit sits at index 1 and shifts the later approaches by one:
        // hit 0 uses entry 0, hit 1 entry 2 and hit 8 entry 9. Entry 10 is the final retreat.
        const CPmacPt* approach = sos[k == 0 ? 0 : k + 1];
        EXPECT_NEAR(RadiusAbout(approach, 1.0, 2.0), 0.8, 1e-12);
        // The angles wrap after a full turn, so hit 4 at 360 degrees is expected back at 0.
        EXPECT_NEAR(std::fmod(AngleAbout(approach, 1.0, 2.0) + 1e-9, 360.0), std::fmod(90.0 * k, 360.0), 1e-6);
        EXPECT_NEAR(approach->position[2], 3.0 - 0.1 * k, 1e-12);
        // The ball's centre touches at 0.5 + 0.1 = 0.6 and travels on by 0.1, ending at 0.5.
        EXPECT_NEAR(RadiusAbout(mps[k], 1.0, 2.0), 0.5, 1e-12) << "past the surface by the over-travel";
        EXPECT_NEAR(mps[k]->position[2], approach->position[2], 1e-12);
        EXPECT_EQ(approach->pcsSlot, CurrentPcsSlot);
    }
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(RadiusAbout(ips[k], 1.0, 2.0), 0.8, 1e-12);
        EXPECT_NEAR(std::fmod(AngleAbout(ips[k], 1.0, 2.0), 360.0), std::fmod(90.0 * k + 45.0, 360.0), 1e-6);
        EXPECT_NEAR(ips[k]->position[2], 3.0 - 0.1 * k - 0.05, 1e-12) << "halfway down the gap";
    }
    EXPECT_NEAR(sos.back()->position[2], 3.0 - 0.8, 1e-12);
}

// Covers the two cases where the first approach point isn't simply the start angle at the usual
// inside radius. For the small bore, 0.1 - 0.1 - 0.2 is negative, so a radius of 0.0001 is
// expected, which still leaves a measurable angle. The clockwise thread begins at the stop angle,
// 90, and goes down by a quarter of the 90-degree span, 22.5, for each hit.
TEST_F(AutoThreadTest, SmallBoresAndClockwiseThreadsStartWhereTheyShould) {
    struct Case {
        const char* name;
        const char* size;
        const char* stop;
        bool clockwise;
        double radius;  // of the first approach point
        double angle;   // of the first approach point
        double step;    // between the first two hits, degrees
    } cases[] = {
        // Diameter 0.2: radius 0.1 below tip 0.1 plus stand-off 0.2.
        {"inside, too small", "0.2", "360.0", false, 0.0001, 0.0, 90.0},
        {"clockwise", "1.0", "90.0", true, 0.2, 90.0, -22.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delete host.features.pendingPath;
        // The pointer is cleared along with the delete because Points and the dialog look at it
        // again; a fresh path also makes entry 0 belong to this case.
        host.features.pendingPath = nullptr;
        Run([&](T& d) {
            Type(&d, T::IDC_SIZE, c.size);
            Type(&d, T::IDC_STOP, c.stop);
            if (c.clockwise) {
                EXPECT_TRUE(PressCaption(&d, "CW Rotation"));
            }
            EXPECT_TRUE(d.GenerateHelixPath());
        });
        const auto sos = Points(CPmacPt::kSO);
        ASSERT_GE(sos.size(), 3u);
        EXPECT_NEAR(RadiusAbout(sos[0], 1.0, 2.0), c.radius, 1e-12);
        EXPECT_NEAR(AngleAbout(sos[0], 1.0, 2.0), c.angle, 1e-6);
        // Entry 2 is the second hit's approach, since entry 1 is the first hit's retreat.
        const double second = AngleAbout(sos[2], 1.0, 2.0);
        // The remainder gives the signed shortest turn, so going from 90 to 67.5 reads as -22.5
        // and the direction is checked too.
        EXPECT_NEAR(std::remainder(second - c.angle, 360.0), c.step, 1e-6);
    }
}

// A refused OK must change nothing: one message, the dialog still open, no step recorded, and the
// path as it was. The single point added beforehand shows that the old path was neither cleared
// nor extended.
TEST_F(AutoThreadTest, FewerThanTwoThreadsAreRefused) {
    for (const char* threads : {"1", "0", "-3"}) {
        SCOPED_TRACE(threads);
        // Messages pile up across runs of the same fixture, so the count of one holds only after
        // clearing.
        messages.clear();
        delete host.features.pendingPath;
        host.features.pendingPath = new CPmacArray;
        host.features.pendingPath->AddIP(0.0, 0.0, 5.0, 0.0, 0, 1);
        const INT_PTR result = Run([&](T& d) {
            Type(&d, T::IDC_THREADS, threads);
            EXPECT_TRUE(PressCaption(&d, "OK"));
            EXPECT_TRUE(d.IsWindowVisible()) << "the dialog stays";
        });
        EXPECT_EQ(result, -5);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].Left(36), "You have insufficient data to comple");
        EXPECT_EQ(Kinds(), "I") << "the path is left as it was";
        EXPECT_EQ(host.features.GetProgramObject(1)->steps->GetCount(), 0);
    }
}

// Three threads of four quarter-turn steps plus the starting hit give 13 points, and the recorded
// step's own path must hold the same number of measured points. The typed diameter of 1.0 is
// stored as radius 0.5.
TEST_F(AutoThreadTest, OkRecordsAThreadLocationThatTakesThePathOver) {
    const INT_PTR result = Run([this](T& d) {
        Type(&d, T::IDC_THREADS, "3");
        EXPECT_TRUE(PressCaption(&d, "OK"));
        EXPECT_TRUE(messages.empty());
    });
    // OK ends this dialog with 2 and not with IDOK, so the result has to be compared with that
    // number.
    ASSERT_EQ(result, 2);
    auto* thread = static_cast<ent_tp*>(host.features.GetProgramObject(1)->steps->GetTail());
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(thread->kind, kKindThread);
    EXPECT_EQ(thread->method, 'M');
    EXPECT_EQ(thread->approachDirection, 'W');
    EXPECT_EQ(thread->pointCount, 3 * 4 + 1);
    EXPECT_NEAR(thread->block.circle.radius, 0.5, 1e-12);
    EXPECT_NEAR(thread->location[2], 3.0, 1e-12);
    EXPECT_TRUE(thread->flags.TestBits(Bitflags::TaughtPath));
    ASSERT_NE(thread->motionPath, nullptr);
    EXPECT_EQ(thread->motionPath->CountMP(), 13);
}

// Starting from diameter 1.0, choosing Radius halves the text to 0.5. Pressing Radius again must
// leave it there, not halve it to 0.25, and going back to Diameter doubles it once.
TEST_F(AutoThreadTest, TheSizeModeSwitchRewritesTheSizeOnlyWhenItChanges) {
    Run([](T& d) {
        EXPECT_TRUE(PressCaption(&d, "Radius"));
        CString text;
        d.GetDlgItemText(T::IDC_SIZE, text);
        EXPECT_EQ(text, "0.5");
        d.GetDlgItemText(T::IDC_SIZE_LABEL, text);
        EXPECT_EQ(text, "Radius");
        EXPECT_TRUE(PressCaption(&d, "Radius"));
        d.GetDlgItemText(T::IDC_SIZE, text);
        EXPECT_EQ(text, "0.5");
        EXPECT_TRUE(PressCaption(&d, "Diameter"));
        d.GetDlgItemText(T::IDC_SIZE, text);
        EXPECT_EQ(text, "1.");
        d.GetDlgItemText(T::IDC_SIZE_LABEL, text);
        EXPECT_EQ(text, "Diameter");
    });
}

// A circle measured by hand after Teach: its values fill the fields and the moves made since are gone.
TEST_F(AutoThreadTest, ATaughtCircleFillsTheFieldsAndDropsTheTaughtMoves) {
    host.features.pendingPath = new CPmacArray;
    host.features.pendingPath->AddIP(0.0, 0.0, 5.0, 0.0, 0, 1);
    // One point existed when teaching began; the three added next stand for the taught moves, and
    // the path is cut back to this length.
    dlg->m_nPathLengthAtTeach = 1;
    for (int i = 0; i < 3; ++i) host.features.pendingPath->AddIP(1.0, 1.0, 1.0, 0.0, 0, 1);
    dlg->m_dCentre[0] = 1.5, dlg->m_dCentre[1] = -2.0, dlg->m_dCentre[2] = 0.25;
    // The measured size is held as a radius, so with the diameter mode set below, 0.375 is shown
    // as 0.7500.
    dlg->m_dSize = 0.375;
    dlg->m_dStartAngle = 10.0, dlg->m_dStopAngle = 300.0;
    dlg->m_nSizeMode = 0;
    dlg->OnTaughtCircle();
    EXPECT_EQ(Kinds(), "I");
    // The window was never created, so the results are read from the string members and not from
    // the controls.
    EXPECT_EQ(dlg->m_strCentre[0], "1.5000");
    EXPECT_EQ(dlg->m_strCentre[1], "-2.0000");
    EXPECT_EQ(dlg->m_strSize, "0.7500");
    EXPECT_EQ(dlg->m_strSizeLabel, "Diameter");
    EXPECT_EQ(dlg->m_strStartAngle.Left(4), "10.0");
}
}  // namespace
