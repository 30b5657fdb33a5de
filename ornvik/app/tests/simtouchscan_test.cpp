// The touch scans on the simulated machine with its default scene, opened from their menu entries: the
// boundary taught by probing, the path built, Execute and the IP key over the start, and the scan feature
// their hits make.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <QAbstractButton>
#include "framework/core/stringtable.h"
#include "framework/gui/hotkey.h"
#include "framework/gui/keyboard.h"
#include "framework/gui/modal.h"
#include "ornvik/autofeature/pointscans.h"
#include "ornvik/autofeature/radialcontourscan.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/systemstate.h"
#include "operator.h"
#include "simmeasuretest.h"

namespace {
// The block's top face and the boss on it.
constexpr double kTopZ = 3.0, kBossTopZ = 4.0;
constexpr Vec kBoss{16.5, 14.5, kBossTopZ};

// Fixture of the scan cases. Open sends the menu command and hands the dialog to the case's
// function from inside the modal call, so teaching, building and running all happen before Open
// returns. What a case needs later, such as the targets and the start of the move log, it copies
// into its own variables, since the dialog is no longer open when the feature is checked.
class SimTouchScanTest : public SimMeasureTest {
protected:
    void SetUp() override {
        SimMeasureTest::SetUp();
        // A fatal failure in the base SetUp returns from that function only, so it is tested here
        // before the machine is moved.
        if (HasFatalFailure()) return;
        // These three are globals shared with the program; TearDown puts them back in the same
        // order: stand-off, over-travel, speed.
        saved[0] = standOff, saved[1] = overTravel, saved[2] = probingSpeed;
        standOff = 0.2;
        overTravel = 0.1;
        probingSpeed = kProbingSpeed;
        // Above the middle of the square from (15, 10.5) to (15.5, 11) that most four-point cases
        // teach.
        ASSERT_TRUE(MoveTo({15.25, 10.75, kSafeZ}));
    }
    void TearDown() override {
        standOff = saved[0], overTravel = saved[1], probingSpeed = saved[2];
        SimMeasureTest::TearDown();
    }

    // Opens the dialog of the menu entry as the operator does and lets the case act on it; the messages the
    // scan shows on the way are kept.
    template <class D>
    void Open(const char* entry, UINT command, const std::function<void(D&)>& act) {
        // The id is found by the menu text and compared with the command, so a renamed or rewired
        // entry fails here, before a dialog opens.
        const UINT id = MenuCommandByText(m_frame->GetMenu(), entry);
        ASSERT_EQ(id, command) << entry;
        bool opened = false;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* d = dynamic_cast<D*>(r.window);
            // Windows other than the expected dialog are answered OK so that the scan goes on;
            // only the texts of message boxes are kept.
            if (!d) {
                if (r.kind == ModalKind::MessageBox) messages.push_back(r.text);
                return IDOK;
            }
            opened = true;
            act(*d);
            // A scan that ran to its end has already hidden the dialog. One still visible, as
            // after a failed step or a case without a run, is ended here so that the modal call
            // can return.
            if (d->GetSafeHwnd() && d->IsWindowVisible()) d->EndDialog(IDCANCEL);
            return 0;
        });
        // SendMessage comes back only after the command has been handled, so the responder and the
        // locals it captures by reference outlive the dialog.
        m_frame->SendMessage(WM_COMMAND, id, 0);
        EXPECT_TRUE(opened) << entry;
    }
    // Starts 0.3 above the face and aims 0.2 below it, so the ball meets the surface on the way:
    // for a top of 3.0 the touch runs from 3.3 to 2.8.
    static Touch Down(double x, double y, double top) { return {{x, y, top + 0.3}, {x, y, top - 0.2}}; }
    // The operator moves over the start and presses the IP key.
    void IpKeyAt(Vec p) {
        ASSERT_TRUE(MoveTo(p));
        // The key reports where the machine stands after the move, not the position asked for.
        const Vec at = SimPosition();
        m_frame->Measure().OnPoint(at.x, at.y, at.z, 0.0, 2, 0.0, 0.0, 0.0, 1.0);
    }
    std::vector<ScanPoint> Targets() { return m_frame->Measure().TouchScans().ScanPoints(); }
    // Teaches the 4-point boundary round (x0, y0)-(x1, y1) on the top face and builds the path at 0.25.
    void TeachFourPoint(C4PtScan& d, double x0, double y0, double x1, double y1) {
        ASSERT_TRUE(PressCaption(&d, "&Teach"));
        EXPECT_EQ(m_frame->Document().session.command, ID_SCAN_CORNERS);
        // The corners go round the rectangle, (x0, y0), (x1, y0), (x1, y1), (x0, y1), so
        // neighbouring hits share a side and the outline does not cross itself.
        for (const auto& c : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}})
            ASSERT_TRUE(Probe(Down(c.first, c.second, kTopZ), 0.0));
        EXPECT_TRUE(d.Scan().taught) << "the fourth hit ends the capture";
        EXPECT_EQ(m_frame->Document().session.command, 0);
        // The grid is typed before Build Path is pressed, because the path is laid out at that
        // spacing.
        Type(&d, C4PtScan::IDC_GRID, "0.25");
        ASSERT_TRUE(PressCaption(&d, "&Build Path"));
    }
    // Execute, the IP key over the first target, and the run to its feature.
    void Run(CScanDialog& d, const char* execute, Vec start) {
        // Counted before Execute, so that the check at the end sees exactly the one step this run
        // adds.
        const int before = StepCount();
        ASSERT_TRUE(PressCaption(&d, execute));
        // Execute alone does not end in a feature: the command now waits for the IP key over the
        // start.
        EXPECT_EQ(m_frame->Document().session.command, ID_SCAN_FROM_3_OCLOCK);
        IpKeyAt(start);
        // The dialog hiding itself is the sign that the scan has ended, so the step count is read
        // only after it.
        EXPECT_TRUE(RunUntil([&] { return !d.IsWindowVisible(); }, 240000)) << "the scan did not end";
        EXPECT_EQ(StepCount(), before + 1);
    }
    // Each target visited: its approach, the measuring move through it, the approach again, tagged 0.001.
    void ExpectVisited(size_t logStart, const std::vector<ScanPoint>& targets, int axis, double sense) {
        std::vector<CSimMachine::CLoggedMove> scan;
        // The log also holds other moves, such as the operator's way to the start; the tag picks
        // out those of the scan.
        for (const auto& m : MoveLogFrom(logStart))
            if (std::fabs(m.tag - 0.001) < 1e-9) scan.push_back(m);
        // Target k owns the entries 3k, 3k + 1 and 3k + 2, so target 2 has its approach at 6, its
        // measuring move at 7 and the return at 8.
        ASSERT_EQ(scan.size(), 3 * targets.size());
        for (size_t k = 0; k < targets.size(); ++k) {
            const auto& measure = scan[3 * k + 1];
            EXPECT_EQ(measure.kind, CSimMachine::EMove::Measure) << k;
            EXPECT_EQ(scan[3 * k].kind, CSimMachine::EMove::Position) << k;
            for (int n = 0; n < 3; ++n) {
                // Along the probing axis the measuring move goes on past the target by the
                // over-travel, so only the other two coordinates must match.
                if (n == axis) continue;
                EXPECT_NEAR(measure.target[n], targets[k][n], 1e-5) << k << " axis " << n;
            }
            // The sense is the side the probe comes from: 1 for an approach at a larger
            // coordinate, as above a top face, and -1 for a smaller one, as on the face probed
            // towards +X.
            EXPECT_GT(sense * (scan[3 * k].target[axis] - measure.target[axis]), 0.0) << "approach before target " << k;
        }
    }
    // The scan feature: code 521, one hit per target on the surface at the ball's centre.
    void ExpectOnSurface(const ent_tp* feature, size_t hits, int axis, double surface) {
        ASSERT_NE(feature, nullptr);
        EXPECT_EQ(feature->subMethodId, ID_PROBE_SCAN);
        // Fatal, because the loop below would say nothing about hits that are missing.
        ASSERT_EQ(feature->HitCount(), int(hits));
        // GetNext returns the hit and moves pos on; pos becomes null after the last one and ends
        // the loop.
        for (POSITION pos = feature->hits->GetHeadPosition(); pos;) {
            const auto* h = static_cast<const hit_tp*>(feature->hits->GetNext(pos));
            EXPECT_NEAR(h->point[axis], surface, 4 * kNoise + kSlack);
        }
    }

    // The dialog's buttons and check boxes in the template's order.
    static std::vector<CString> Captions(CWnd& d) {
        std::vector<CString> captions;
        for (QAbstractButton* b : d.GetSafeHwnd()->findChildren<QAbstractButton*>())
            if (!b->text().isEmpty()) captions.push_back(CString(b->text().toUtf8().constData()));
        return captions;
    }
    // The hot-key message is sent straight to the dialog, so the case does not depend on keyboard
    // focus. The low word holds the modifiers, none here, and the high word the key.
    static void PressF5(CWnd& d) { d.SendMessage(WM_HOTKEY, CScanDialog::kHotKeyF5, MAKELPARAM(0, VK_F5)); }

    // The program's last step: the scan feature is a line of hits, which the fixture's features leave out.
    const ent_tp* LastStep() const {
        // Each test guards the next one, and an empty list has no tail to ask for. A null result
        // is left for ExpectOnSurface or the case to report.
        const MainObject* program = m_frame->Document().GetProgramObject(1);
        if (!program || !program->steps || program->steps->IsEmpty()) return nullptr;
        return static_cast<const ent_tp*>(program->steps->GetTail());
    }

    std::vector<CString> messages;
    double saved[3] = {};
};

TEST_F(SimTouchScanTest, TheFourPointScanVisitsEveryTargetOfTheTopFaceAndMakesOneScanFeature) {
    std::vector<ScanPoint> targets;
    size_t logStart = 0;
    Open<C4PtScan>("Boundary Contour Scan", ID_CONTOUR_SCAN, [&](C4PtScan& d) {
        EXPECT_EQ(Read(&d, CScanSubClass::IDC_CLIP_VALUE), "Not Set");
        EXPECT_EQ(Captions(d), (std::vector<CString>{"Use Constant 'Z' Clearance Plane", "&Teach", "&Build Path",
                                                     "&Execute", "Teach Dia.", "Teach 4Pt.", "Clipping Plane", "Remove",
                                                     "&Pause", "(&Re)Start", "&Complete", "Cancel"}));
        EXPECT_EQ(MenuCommandByText(d.GetMenu(), "Standoff Distance"), UINT(CScanDialog::ID_STANDOFF));
        EXPECT_EQ(MenuCommandByText(d.GetMenu(), "Joystick Mode"), UINT(CScanDialog::ID_JOYSTICK_MODE));
        EXPECT_EQ(MenuCommandByText(d.GetMenu(), "Target Homing"), UINT(CScanDialog::ID_TARGET_HOMING));
        EXPECT_EQ(Read(&d, CScanSubClass::IDC_WARNING), AfxLoadString(120));
        TeachFourPoint(d, 15.0, 10.5, 15.5, 11.0);
        // A failed ASSERT in TeachFourPoint leaves only that helper, so the case must stop itself
        // before it uses targets that were not built.
        if (HasFatalFailure()) return;
        targets = Targets();
        ASSERT_GE(targets.size(), 4u);
        EXPECT_EQ(Read(&d, CScanSubClass::IDC_CLOUD_SIZE), FormatString("%d", int(targets.size())));
        for (const ScanPoint& t : targets) {
            // The margin of 0.01 allows for the corners being probed with noise rather than known
            // exactly.
            EXPECT_TRUE(t[0] > 15.0 - 0.01 && t[0] < 15.5 + 0.01 && t[1] > 10.5 - 0.01 && t[1] < 11.0 + 0.01);
            // Targets are positions of the ball's centre, so on a top face they lie one ball
            // radius above it.
            EXPECT_NEAR(t[2], kTopZ + kBallDiameter / 2, 4 * kNoise + kSlack);
        }
        // Marked after teaching, so the four corner probes stay out of the moves examined.
        logStart = MoveLogSize();
        Run(d, "&Execute", {targets[0][0], targets[0][1], kTopZ + 0.6});
        EXPECT_FALSE(d.IsWindowVisible()) << "the end of the scan closes the dialog";
    });
    ASSERT_FALSE(targets.empty());
    ExpectVisited(logStart, targets, 2, 1.0);
    ExpectOnSurface(LastStep(), targets.size(), 2, kTopZ + kBallDiameter / 2);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(m_frame->Document().session.command, 0);
}

TEST_F(SimTouchScanTest, AClippingPlaneAboveTheFaceDropsEveryHitBelowIt) {
    Open<C4PtScan>("Boundary Contour Scan", ID_CONTOUR_SCAN, [&](C4PtScan& d) {
        TeachFourPoint(d, 15.0, 10.5, 15.25, 10.75);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(PressCaption(&d, "Clipping Plane"));
        // The button only arms the capture; the height comes from the next IP key.
        EXPECT_EQ(m_frame->Document().session.command, ID_PROBE_LOWER_Z);
        IpKeyAt({15.1, 10.6, kTopZ + 0.5});
        EXPECT_TRUE(d.Scan().clipSet);
        // The stored height is 0.005 above the point given: a key press at 3.5 gives 3.505.
        EXPECT_NEAR(d.Scan().clipHeight, kTopZ + 0.505, 1e-5);
        EXPECT_EQ(Read(&d, CScanSubClass::IDC_CLIP_VALUE), FormatString("%.4f", d.Scan().clipHeight));
        const std::vector<ScanPoint> targets = Targets();
        Run(d, "&Execute", {targets[0][0], targets[0][1], kTopZ + 0.6});
    });
    const ent_tp* feature = LastStep();
    ASSERT_NE(feature, nullptr);
    EXPECT_EQ(feature->subMethodId, ID_PROBE_SCAN);
    // The scan still ends normally and makes its feature; the plane removes the hits, not the
    // step.
    EXPECT_EQ(feature->HitCount(), 0) << "every hit of the face lies below the plane";
}

TEST_F(SimTouchScanTest, PauseThenCompleteKeepsEveryHitTakenBeforeThePause) {
    int taken = 0;
    Open<C4PtScan>("Boundary Contour Scan", ID_CONTOUR_SCAN, [&](C4PtScan& d) {
        TeachFourPoint(d, 15.0, 10.5, 15.5, 11.0);
        if (HasFatalFailure()) return;
        const std::vector<ScanPoint> targets = Targets();
        ASSERT_TRUE(PressCaption(&d, "&Execute"));
        IpKeyAt({targets[0][0], targets[0][1], kTopZ + 0.6});
        // Two hits are awaited so that the pause falls inside the scan and not before its first
        // target.
        ASSERT_TRUE(RunUntil([&] { return m_frame->Document().session.HitCount() >= 2; }, 60000));
        const int atPause = m_frame->Document().session.HitCount();
        ASSERT_TRUE(PressCaption(&d, "&Pause"));
        // The target already sent completes; nothing further is sent.
        ASSERT_TRUE(
            RunUntil([&] { return m_frame->Document().session.HitCount() == atPause + 1 && InPosition(); }, 60000));
        // One more than at the pause: if 2 hits were in when the button was pressed, the feature
        // must hold 3.
        taken = m_frame->Document().session.HitCount();
        // Shows that targets were still left, since otherwise a quiet machine would prove nothing
        // about the pause.
        EXPECT_LT(taken, int(targets.size()));
        // The log length is compared across a further wait, so a move sent late would show up.
        const size_t logged = MoveLogSize();
        ASSERT_TRUE(WaitInPosition());
        EXPECT_EQ(MoveLogSize(), logged) << "paused";
        ASSERT_TRUE(PressCaption(&d, "&Complete"));
    });
    ExpectOnSurface(LastStep(), size_t(taken), 2, kTopZ + kBallDiameter / 2);
}

TEST_F(SimTouchScanTest, TheRadialContourScanCoversTheBossTop) {
    std::vector<ScanPoint> targets;
    size_t logStart = 0;
    ASSERT_TRUE(MoveTo({kBoss.x, kBoss.y, kSafeZ}));
    Open<CRadialContourScan>("Radial Contour Scan", ID_RADIAL_CONTOUR_SCAN, [&](CRadialContourScan& d) {
        ASSERT_TRUE(PressCaption(&d, "&Teach"));
        EXPECT_EQ(m_frame->Document().session.command, ID_RADIAL_CONTOUR_SCAN);
        // Round the area on the boss's top, 0.3 from its axis.
        for (int n = 0; n < 4; ++n) {
            // Four directions a quarter turn apart, turned by 0.2 rad so that none lies on a
            // machine axis.
            const Vec u = Horizontal(0.2 + n * kPi / 2);
            ASSERT_TRUE(Probe(Down(kBoss.x + 0.3 * u.x, kBoss.y + 0.3 * u.y, kBossTopZ), 0.0));
        }
        // The number of touches is open here, so F5 ends the capture; the four-point boundary ends
        // by itself at its fourth hit.
        PressF5(d);
        EXPECT_TRUE(d.Scan().taught);
        EXPECT_NEAR(d.Scan().boundaryRadius, 0.3, 4 * kNoise + kSlack);
        Type(&d, CRadialContourScan::IDC_GRID, "0.2");
        ASSERT_TRUE(PressCaption(&d, "&Build Path"));
        targets = Targets();
        // At a grid of 0.2 the diagonal neighbours are 0.283 from the centre and count, while the
        // next points out on the axes, at 0.4, do not: 1 + 8 = 9.
        EXPECT_EQ(targets.size(), 9u) << "the centre and the eight grid points round it within 0.3";
        logStart = MoveLogSize();
        Run(d, "&Execute", {targets[0][0], targets[0][1], kBossTopZ + 0.6});
    });
    ASSERT_FALSE(targets.empty());
    ExpectVisited(logStart, targets, 2, 1.0);
    ExpectOnSurface(LastStep(), targets.size(), 2, kBossTopZ + kBallDiameter / 2);
    // The last target sent stays the main window's nominal point, its approach above it the direction.
    double nominal[3], direction[3], last[3];
    m_frame->Measure().GetCadNominalPoint(nominal);
    m_frame->Measure().GetNominalVector(direction);
    // Targets are held in machine coordinates and the nominal point in the current part system, so
    // the last target is converted before the two are compared.
    McsToPcs(last, targets.back().data(), CurrentPcsSlot, 1);
    EXPECT_NEAR(nominal[0], last[0], 1e-9);
    EXPECT_NEAR(nominal[1], last[1], 1e-9);
    EXPECT_NEAR(nominal[2], kBossTopZ + kBallDiameter / 2, 0.2) << "predicted from the hits, within the grid";
    EXPECT_NEAR(direction[2], 1.0, 1e-9);
}

// The boss's side probed round under Teach and ended with the end-feature key: the circle routine hands its
// circle to the dialog, which shows it and builds its path on it; an exclusion circle probed on the boss's
// top and ended the same way takes out the targets inside it.
TEST_F(SimTouchScanTest, TheRadialContourScanTakesTheCirclesEndedThroughTheMeasuringRoutine) {
    // The side is probed halfway up the boss, between 3.0 and 4.0. The circle goes through the
    // ball's centres, so its radius is the boss's 0.5 plus the ball's radius.
    constexpr double kProbeZ = 3.5, kBallCentreRadius = 0.5 + kBallDiameter / 2;
    ASSERT_TRUE(MoveTo({kBoss.x, kBoss.y, kSafeZ}));
    const int steps = StepCount();
    Open<CRadialContourScan>("Radial Contour Scan", ID_RADIAL_CONTOUR_SCAN, [&](CRadialContourScan& d) {
        using R = CRadialContourScan;
        ASSERT_TRUE(PressCaption(&d, "&Teach"));
        for (int n = 0; n < 4; ++n) {
            const Vec u = Horizontal(0.4 + n * kPi / 2);
            const Vec at{kBoss.x, kBoss.y, kProbeZ};
            // Each touch heads for the axis from 0.8 to 0.3 and so meets the side at 0.5 on the
            // way.
            ASSERT_TRUE(Probe({at + 0.8 * u, at + 0.3 * u}, 0.0));
        }
        // The circle ends through the main window's end-feature command and not through a button
        // of the dialog. The session must then be empty, with its hits handed on and no command
        // active.
        m_frame->SendMessage(WM_COMMAND, ID_END_FEATURE, 0);
        EXPECT_EQ(m_frame->Document().session.command, 0);
        EXPECT_FALSE(m_frame->Document().session.HasHits());
        EXPECT_TRUE(d.Scan().taught);
        const double shown[4] = {kBoss.x, kBoss.y, kProbeZ, kBallCentreRadius};
        const int ids[4] = {R::IDC_CENTRE_X, R::IDC_CENTRE_Y, R::IDC_CENTRE_Z, R::IDC_RADIUS};
        const double values[4] = {d.Scan().boundaryCentre[0], d.Scan().boundaryCentre[1], d.Scan().boundaryCentre[2],
                                  d.Scan().boundaryRadius};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(Read(&d, ids[k]), FormatString("%.4f", values[k])) << ids[k];
            // The added 0.00005 is half a unit of the fourth decimal, the most that rounding for
            // the display can change.
            EXPECT_NEAR(std::atof(Read(&d, ids[k]).c_str()), shown[k], 4 * kNoise + 0.00005) << ids[k];
        }
        Type(&d, R::IDC_GRID, "0.2");
        ASSERT_TRUE(PressCaption(&d, "&Build Path"));
        // Within 0.55 of the centre: the 5 x 5 grid at 0.2 less its four corners.
        EXPECT_EQ(Targets().size(), 21u);
        EXPECT_EQ(Read(&d, CScanSubClass::IDC_CLOUD_SIZE), "21");

        ASSERT_TRUE(PressCaption(&d, "Teach Dia."));
        EXPECT_EQ(m_frame->Document().session.command, ID_RADIAL_CONTOUR_CAPTURE);
        for (int n = 0; n < 3; ++n) {
            // Three touches a third of a turn apart, the fewest that fix a circle.
            const Vec u = Horizontal(0.3 + n * 2 * kPi / 3);
            ASSERT_TRUE(Probe(Down(kBoss.x + 0.25 * u.x, kBoss.y + 0.25 * u.y, kBossTopZ), 0.0));
        }
        m_frame->SendMessage(WM_COMMAND, ID_END_FEATURE, 0);
        EXPECT_EQ(m_frame->Document().session.command, 0);
        // The centre and its four neighbours at 0.2 lie inside 0.25.
        EXPECT_EQ(Read(&d, CScanSubClass::IDC_WARNING), FormatString(AfxLoadString(151).c_str(), 5));
        ASSERT_TRUE(PressCaption(&d, "Remove"));
        // The diagonal neighbours, 0.283 out, survive the circle of 0.25, so 21 - 5 = 16 remain.
        EXPECT_EQ(Targets().size(), 16u);
        EXPECT_EQ(Read(&d, CScanSubClass::IDC_CLOUD_SIZE), "16");
    });
    // Both circles served the dialog only, so the program is as long as before the scan was
    // opened.
    EXPECT_EQ(StepCount(), steps) << "no circle feature";
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(SimTouchScanTest, TheTwoPointScanProbesTheSideFaceInPlusX) {
    std::vector<ScanPoint> targets;
    size_t logStart = 0;
    // The block's face at x = 12, probed from -X towards +X.
    ASSERT_TRUE(MoveTo({11.5, 11.0, kSafeZ}));
    Open<C2PtScan>("Single Line Scan", ID_SINGLE_LINE_SCAN, [&](C2PtScan& d) {
        EXPECT_EQ(d.Direction(), CScanSubClass::kDirPlusX);
        ASSERT_TRUE(PressCaption(&d, "&Teach"));
        // Both touches run along X at one height, from 11.7 to 12.2, and cross the face at 12.
        for (double y : {11.0, 11.6}) ASSERT_TRUE(Probe({{11.7, y, 1.5}, {12.2, y, 1.5}}, 0.0));
        EXPECT_TRUE(d.Scan().taught);
        Type(&d, C2PtScan::IDC_GRID, "0.2");
        ASSERT_TRUE(PressCaption(&d, "&Build Path"));
        targets = Targets();
        EXPECT_EQ(targets.size(), 3u);
        logStart = MoveLogSize();
        // The start lies 0.4 out from the first target on the -X side, clear of the face, since
        // the probe comes from there.
        Run(d, "&Execute", {targets[0][0] - 0.4, targets[0][1], 1.5});
    });
    ASSERT_FALSE(targets.empty());
    ExpectVisited(logStart, targets, 0, -1.0);
    // The ball touches from the smaller X, so its centre stays one radius short of the face.
    ExpectOnSurface(LastStep(), targets.size(), 0, 12.0 - kBallDiameter / 2);
}
}  // namespace

namespace {
TEST_F(SimTouchScanTest, TheConstantClearanceRunSendsEveryMoveAtOnceTaggedForTheNextFeature) {
    std::vector<ScanPoint> targets;
    size_t logStart = 0;
    int feature = 0;
    Open<C4PtScan>("Boundary Contour Scan", ID_CONTOUR_SCAN, [&](C4PtScan& d) {
        TeachFourPoint(d, 15.0, 10.5, 15.5, 11.0);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(PressCaption(&d, "Use Constant 'Z' Clearance Plane"));
        // PressCaption returns false for a button that cannot be pressed, which shows that this
        // mode takes the three controls away.
        for (const char* hidden : {"&Pause", "(&Re)Start", "&Complete"}) EXPECT_FALSE(PressCaption(&d, hidden)) << hidden;
        targets = Targets();
        // The number the scan's feature will get; it is read before the run because the tags are
        // built on it.
        feature = m_frame->Document().featureCount + 1;
        logStart = MoveLogSize();
        Run(d, "&Execute", {targets[0][0], targets[0][1], kTopZ + 0.6});
    });
    ASSERT_FALSE(targets.empty());
    std::vector<CSimMachine::CLoggedMove> queued;
    for (const auto& m : MoveLogFrom(logStart))
        if (m.tag >= 1.0) queued.push_back(m);
    ASSERT_EQ(queued.size(), 3 * targets.size());
    // One ball radius puts the centre on the ball touching the face; the second radius and the
    // stand-off lift it clear.
    const double clearance = kTopZ + kBallDiameter / 2 + kBallDiameter / 2 + standOff;
    for (size_t k = 0; k < queued.size(); ++k) {
        // The move's place in the queue counts in steps of 0.0001 from 1. For feature 1 the first
        // move has the tag 1.000101 and the fifth 1.000501.
        EXPECT_NEAR(queued[k].tag, feature + (k + 1) * 0.0001 + 1 * 1e-6, 1e-7) << k;
        const bool measure = k % 3 == 1;
        EXPECT_EQ(queued[k].kind, measure ? CSimMachine::EMove::Measure : CSimMachine::EMove::Position) << k;
        // The middle move of each three ends the over-travel of 0.1 below its target; the moves on
        // either side stay at the one clearance height, whatever the target's own Z.
        EXPECT_NEAR(queued[k].target[2], measure ? targets[k / 3][2] - overTravel : clearance, 4 * kNoise + 1e-5) << k;
    }
    ExpectOnSurface(LastStep(), targets.size(), 2, kTopZ + kBallDiameter / 2);
}
}  // namespace
