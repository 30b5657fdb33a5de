// The scans on the main window over the simulated machine: the line-laser library beside the program
// reads cmmsim's scanner, a laser stylus is current, and the scan commands run as the operator starts them.
#include <algorithm>
#include <optional>
#include <string>
#include "framework/core/profile.h"
#include "framework/gui/toolbar.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/featrecords.h"
#include "operator.h"
#include "simlasertest.h"

namespace {
class SimScanTest : public SimLaserTest {
protected:
    void SetUp() override {
        SimLaserTest::SetUp();
        if (HasFatalFailure()) return;
        m_modals.emplace([this](CModalRequest& r) {
            m_said.push_back(r.text);
            return INT_PTR(IDOK);
        });
        // As a stylus change selects it: its point rate goes to the scanner and to the scans.
        TheStylusDb().SelectStylus(kLaserStylus, 7);
    }
    void TearDown() override {
        m_modals.reset();
        SimMeasureTest::TearDown();
    }
    CScanState& Scan() { return m_frame->Measure().Scan(); }
    CString Prompt() const { return m_frame->m_StatusWnd.GetStatusText(); }
    // The moves from the first'th on with the record tag: the search's carry 0, the stepped scan's 5.
    std::vector<CSimMachine::CLoggedMove> Tagged(size_t from, double tag) {
        std::vector<CSimMachine::CLoggedMove> out;
        for (const auto& m : MoveLogFrom(from))
            if (m.tag == tag) out.push_back(m);
        return out;
    }
    void FromMenu(const char* caption) { ChooseFromMenu(*m_frame, caption); }
    bool Listed(const ent_tp* feature) {
        for (int row = 0; row < m_frame->m_ResultWin.GetCount(); ++row) {
            CString text;
            m_frame->m_ResultWin.GetText(row, text);
            if (text.Find(feature->GetNumberText().c_str()) >= 0) return true;
        }
        return false;
    }
    std::string Heights(size_t from) {
        std::string text = "heights";
        for (const auto& m : Tagged(from, 0.0)) text += " " + std::to_string(m.target.z);
        return text;
    }

    std::optional<CModalResponderScope> m_modals;
    std::vector<CString> m_said;
};

// Sees the commands that reach the frame's parts and no earlier one takes.
class CCommandSpy : public CCmdTarget {
public:
    BOOL OnCmdMsg(UINT nID, int nCode, void*) override {
        if (nCode == CN_COMMAND) seen.push_back(nID);
        return FALSE;
    }
    std::vector<UINT> seen;
};

bool EnabledOn(MainWnd* frame, UINT id) {
    CCmdUI ui;
    ui.m_nID = id;
    ui.DoUpdate(frame, TRUE);
    return ui.m_bEnabled != FALSE;
}
}  // namespace

TEST_F(SimScanTest, InsertOverTheTopFaceWritesOneScanLineOnTheFace) {
    ASSERT_TRUE(MoveTo({15.0, 13.0, kTop + 0.2}));
    const size_t before = ScanFeatures().size();
    Command(ID_COLLECT_SCAN_LINE);
    const auto scans = ScanFeatures();
    ASSERT_EQ(scans.size(), before + 1);
    const ent_tp* line = scans.back();
    EXPECT_EQ(line->methodId, ID_PROBE_SCAN);
    EXPECT_EQ(line->subMethodId, ID_PROBE_SCAN);
    EXPECT_EQ(line->pointCount, line->HitCount());
    // The profile's X falls along the line: the signed neighbour test lets the inner points through.
    EXPECT_GT(line->HitCount(), 400);
    EXPECT_LE(line->HitCount(), 480);
    for (POSITION pos = line->hits->GetHeadPosition(); pos;) {
        const auto* hit = static_cast<const hit_tp*>(line->hits->GetNext(pos));
        ASSERT_NEAR(hit->point[2], kTop, kFace);
        ASSERT_NEAR(hit->point[1], 13.0, kFace);
        ASSERT_LE(std::fabs(hit->point[0] - 15.0), 0.75 + kFace);
        EXPECT_EQ(hit->stylusId, kLaserStylus);
    }
    EXPECT_EQ(m_frame->Document().session.HitCount(), 0) << "the hits went into the feature";

    // Out of the scanner's range nothing is read and nothing written.
    ASSERT_TRUE(MoveTo({15.0, 13.0, kTop + 2.0}));
    EXPECT_EQ(m_frame->Measure().LaserScanLine(), 0);
    EXPECT_EQ(ScanFeatures().size(), before + 1);
}

TEST_F(SimScanTest, AScanLineTakesTheSecondProfileOnATieAndFeedsWhatTheNeighbourTestPasses) {
    // The automatic selection: the first read comes from sensor 0, the second from sensor 1.
    TheStylusDb().FindStylus(kLaserStylus)->rack = 2;
    TheStylusDb().SelectStylus(kLaserStylus, 7);
    auto set = reinterpret_cast<int (*)(int, int, int)>(m_frame->m_MeasureHost.LaserFunction("laser_set"));
    const double pitch = 1.5 / 479;
    // The line over the block's edge at x = 18 so that only the last pixels see the face.
    const double edge = 18.0 - 0.75;
    struct Row {
        const char* what;
        double x;
        int secondOrientation;  // 2: x falls along the line, 1: it rises
        int valid, fed;
        double firstX, lastX;  // of the fed hits, from the probe
    };
    const Row rows[] = {
        {"480 readings, x falling: every one passes, the last pixel's too", 15.0, 2, 480, 480, 0.75, -0.75},
        {"a tie with x rising on the second: that one is used, its inner points fail", 15.0, 1, 480, 2, -0.75, 0.75},
        {"two readings: both fed", edge + 477.5 * pitch, 2, 2, 2, 0.75 - 478 * pitch, -0.75},
        {"one reading: nothing", edge + 478.5 * pitch, 2, 0, 0, 0.0, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_EQ(set(1, 10, row.secondOrientation), 0);
        ASSERT_TRUE(StandAt({row.x, 13.0, kTop + 0.2}));
        const size_t before = ScanFeatures().size();
        const int required = m_frame->Document().session.requiredHits;
        EXPECT_EQ(m_frame->Measure().LaserScanLine(), row.valid);
        ASSERT_EQ(ScanFeatures().size(), before + (row.fed ? 1 : 0));
        // Every valid reading counts as a hit required, fed or not.
        EXPECT_EQ(m_frame->Document().session.requiredHits, required + row.valid);
        if (!row.fed) continue;
        const ent_tp* line = ScanFeatures().back();
        ASSERT_EQ(line->HitCount(), row.fed);
        const auto* first = static_cast<const hit_tp*>(line->hits->GetHead());
        const auto* last = static_cast<const hit_tp*>(line->hits->GetTail());
        EXPECT_NEAR(first->point[0], row.x + row.firstX, kFace);
        EXPECT_NEAR(last->point[0], row.x + row.lastX, kFace);
        EXPECT_NEAR(last->point[2], kTop, kFace);
        EXPECT_EQ(m_frame->Document().session.HitCount(), 0) << "the hits went into the feature";
    }
    set(1, 10, 2);
}

TEST_F(SimScanTest, SelectingALaserStylusSetsTheScannersPointRateFromItsRecord) {
    ASSERT_TRUE(MoveTo({15.0, 13.0, kTop + 0.2}));
    auto read = reinterpret_cast<int (*)(short, int*, double*)>(m_frame->m_MeasureHost.LaserFunction("laser_read"));
    for (int rate : {240, 480}) {
        TheStylusDb().FindStylus(kLaserStylus)->bay = rate;
        TheStylusDb().SelectStylus(kLaserStylus, 7);
        // The scanner itself was set: its next profile has the stylus's rate.
        int count = 0;
        double profile[2 * CScanState::kProfilePoints];
        ASSERT_EQ(read(0, &count, profile), 0);
        EXPECT_EQ(count, rate);
        // And the scans read that rate: every pixel over the face is a valid reading.
        EXPECT_EQ(m_frame->Measure().LaserScanLine(), rate);
        EXPECT_LE(ScanFeatures().back()->HitCount(), rate);
    }
    EXPECT_TRUE(m_said.empty()) << m_said.front();
}

TEST_F(SimScanTest, ZeroScannerWithoutASurfaceSweepsTwiceAndStops) {
    ASSERT_TRUE(StandAt({5.0, 5.0, 6.0}));
    const size_t from = MoveLogSize();
    Command(ID_ZERO_SCANNER);
    // The search gives up: it is found-ready again, back in joystick mode, and drives no further.
    ASSERT_TRUE(RunUntil([&] { return Tagged(from, 0.0).size() >= 19 && Scan().found && Joystick(); }, 120000))
        << Heights(from) << "; found " << Scan().found << ", said " << m_said.size();
    RunUntil([] { return false; }, 500);
    // base +0.5 .. +2.0, base, -0.5 .. -2.0, base, +0.5 .. +2.0, base, -0.5 .. -2.0: two full sweeps.
    const std::vector<double> expected = {0.5, 1.0, 1.5, 2.0, 0.0, -0.5, -1.0, -1.5, -2.0, 0.0,
                                          0.5, 1.0, 1.5, 2.0, 0.0, -0.5, -1.0, -1.5, -2.0};
    const auto moves = Tagged(from, 0.0);
    ASSERT_EQ(moves.size(), expected.size()) << Heights(from);
    for (size_t i = 0; i < moves.size(); ++i) EXPECT_NEAR(moves[i].target.z, 6.0 + expected[i], 1e-5) << i;
    EXPECT_NE(Prompt().Find("no surface"), -1) << Prompt();
    // The next search starts from the machine's height again.
    EXPECT_TRUE(Scan().found);
    EXPECT_EQ(Scan().searchCount, 1);
}

TEST_F(SimScanTest, ZeroScannerCentresOnTheFaceAndTheNextSearchStartsAtItsBase) {
    {
        // The scanner's zero goes onto the face: the probe's ball rides an inch above the scanner.
        std::lock_guard lock(m_sim.Core().mutex);
        CSimSettings settings = m_sim.Core().machine.Settings();
        settings.styli = {{kBallDiameter, {0.0, 0.0, 1.0}}};
        settings.stylus = 1;
        m_sim.Core().machine.ChangeSettings(settings);
    }
    const double base = kTop + 0.6;  // out of range: the face is 0.1 below the scanner's window
    // From the initial state the search climbs first; once found, the next search starts at its base.
    const std::vector<std::vector<double>> searches = {{0.5, 1.0, 1.5, 2.0, 0.0, -0.5},
                                                       {0.0, 0.5, 1.0, 1.5, 2.0, 0.0, -0.5}};
    for (const auto& steps : searches) {
        ASSERT_TRUE(StandAt({15.0, 13.0, base}));
        const size_t from = MoveLogSize();
        Command(ID_ZERO_SCANNER);
        ASSERT_TRUE(RunUntil([&] { return Tagged(from, 0.0).size() == steps.size() + 1 && Scan().found && InPosition(); },
                             120000))
            << Heights(from);
        RunUntil([] { return false; }, 500);
        const auto moves = Tagged(from, 0.0);
        ASSERT_EQ(moves.size(), steps.size() + 1) << Heights(from);
        for (size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(moves[i].target.z, base + steps[i], 1e-5) << i;
        EXPECT_NEAR(moves.back().target.z, kTop, kFace) << "the middle of the readings onto the face";
        EXPECT_EQ(Scan().searchCount, 0);
        EXPECT_EQ(Scan().searchDirection, 1);
    }
}

TEST_F(SimScanTest, SteppedScanRunsItsStripsShiftedAndAStepOfNothingDoesNotStart) {
    CScanState& s = Scan();
    s.stepLength = 0.0;
    const size_t from = MoveLogSize();
    Command(ID_START_STEPPED_SCAN);
    EXPECT_NE(Prompt().Find("step length"), -1) << Prompt();
    EXPECT_EQ(MoveLogSize(), from) << "nothing moved";

    const double a[3] = {15.0, 11.0, kTop + 0.2}, b[3] = {15.0, 11.4, kTop + 0.2};
    for (int k = 0; k < 3; ++k) s.start[k] = a[k], s.end[k] = b[k];
    s.stepLength = 0.2;
    s.pointsPerLine = -3;
    const size_t before = ScanFeatures().size();
    Command(ID_START_STEPPED_SCAN);
    ASSERT_TRUE(RunUntil([&] { return !s.movePending && Joystick() && s.pointsPerLine == -1; }, 120000));
    std::vector<double> xs;
    for (const auto& m : Tagged(from, 5.0))
        if (xs.empty() || std::fabs(xs.back() - m.target.x) > 1e-6) xs.push_back(m.target.x);
    ASSERT_EQ(xs.size(), 3u) << "three strips";
    EXPECT_NEAR(xs[1] - xs[0], -0.45, 1e-5);
    EXPECT_NEAR(xs[2] - xs[1], -0.45, 1e-5);
    // The positioning move to the start carries the tag too; every hold move reads one line.
    const size_t lines = Tagged(from, 5.0).size() - 1;
    EXPECT_EQ(ScanFeatures().size(), before + lines) << "one scan feature a step";
}

TEST_F(SimScanTest, TheSelectedSteppedScanFromTheMenuListsItsLinesAndAStopPartWayKeepsThem) {
    CScanState& s = Scan();
    const double a[3] = {15.0, 10.5, kTop + 0.2}, b[3] = {15.0, 15.5, kTop + 0.2};
    for (int k = 0; k < 3; ++k) s.start[k] = a[k], s.end[k] = b[k];
    s.stepLength = 0.25;
    s.pointsPerLine = 1;
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Last Scan Method", ID_START_STEPPED_SCAN);
    const size_t before = ScanFeatures().size();
    FromMenu("Perform Selected Scan");
    ASSERT_TRUE(RunUntil([&] { return ScanFeatures().size() >= before + 3; }, 120000));
    Command(ID_STOP_AUTORUN);
    const size_t written = ScanFeatures().size();
    const size_t moves = MoveLogSize();
    RunUntil([] { return false; }, 1000);
    EXPECT_FALSE(s.movePending);
    const auto scans = ScanFeatures();
    EXPECT_EQ(scans.size(), written) << "the lines written stay, no more come";
    EXPECT_LE(MoveLogSize(), moves + 1) << "no further step is driven";
    // Only the listing: a line is read once the hold is within the control's in-position zone, while the
    // machine may still be settling, so its heights are not those of a line read standing still.
    for (size_t n = before; n < scans.size(); ++n)
        EXPECT_TRUE(Listed(scans[n])) << "the results window lists line " << n - before;
}

TEST_F(SimScanTest, ScanFeaturesKeepTheirOriginAndDropHitsBelowTheLimit) {
    CMeasureSession& session = m_frame->Document().session;
    auto hits = [&](std::initializer_list<double> zs) {
        for (double z : zs) {
            auto* h = new hit_tp;
            h->point[0] = 15.0, h->point[1] = 13.0, h->point[2] = z;
            session.AddHit(h);
        }
    };
    hits({3.0, 3.1});
    m_frame->Measure().CreateScanFeature(ID_LINE_SCAN_FEATURE);
    ent_tp* line = ScanFeatures().back();
    EXPECT_EQ(line->methodId, ID_PROBE_SCAN);
    EXPECT_EQ(line->subMethodId, ID_LINE_SCAN_FEATURE);
    EXPECT_EQ(line->HitCount(), 2);

    Scan().approachCode = 2;
    hits({3.0});
    m_frame->Measure().CreateScanFeature(ID_SURFACE_TRACING_2D);
    line = ScanFeatures().back();
    ASSERT_NE(line->attributes, nullptr);
    EXPECT_EQ(line->attributes->GetAttribValue(kKeyScanValue), 2.0);

    hits({2.0, 3.5, 2.9, 3.2});
    m_frame->Measure().CreateScanFeature(ID_PROBE_SCAN, true, 3.0);
    line = ScanFeatures().back();
    EXPECT_EQ(line->HitCount(), 2);
    EXPECT_EQ(line->pointCount, 2) << "the count is of the hits kept";
}

TEST_F(SimScanTest, PerformSelectedScanPostsTheLastMethodUnderDccElseDigitizing) {
    CCommandSpy spy;
    m_frame->AddCommandPart(&spy);
    struct Row {
        int dcc, lastMethod;  // 0: the setting unset
        UINT posted;
    };
    for (const Row& row : {Row{1, ID_SURFACE_TRACER, ID_SURFACE_TRACER}, Row{1, 0, 590}, Row{0, ID_SURFACE_TRACER, ID_DIGITIZE_POINTS}}) {
        if (row.lastMethod)
            AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Last Scan Method", row.lastMethod);
        else
            AfxGetProfile().DeleteKey("SYSTEM SETTINGS", "Last Scan Method");
        m_frame->Document().dccSetting = row.dcc;
        m_frame->Document().session.command = 0;
        spy.seen.clear();
        Command(ID_PERFORM_SELECTED_SCAN);
        // A command no part takes reaches the spy; the others start.
        RunUntil([&] { return m_frame->Document().session.command != 0 || !spy.seen.empty(); }, 5000);
        const UINT got = m_frame->Document().session.command ? UINT(m_frame->Document().session.command)
                                                             : (spy.seen.empty() ? 0u : spy.seen.back());
        EXPECT_EQ(got, row.posted) << row.dcc << " " << row.lastMethod;
    }
    m_frame->RemoveCommandPart(&spy);
}

TEST_F(SimScanTest, TheLaserCommandsFollowTheCurrentStylusAndTheScanMethodsAreOnTheBar) {
    for (UINT id : {ID_ZERO_SCANNER, ID_SET_EXPOSURE, ID_COLLECT_SCAN_LINE, ID_START_STEPPED_SCAN})
        EXPECT_TRUE(EnabledOn(m_frame, id)) << id;
    TheStylusDb().SetCurrent(TheStylusDb().FindStylus(1));
    for (UINT id : {ID_ZERO_SCANNER, ID_SET_EXPOSURE, ID_COLLECT_SCAN_LINE, ID_START_STEPPED_SCAN})
        EXPECT_FALSE(EnabledOn(m_frame, id)) << id;
    const CToolBar& bar = m_frame->m_Toolbars[MainWnd::TB_FEATURES];
    EXPECT_GE(bar.CommandToIndex(ID_SELECT_SCAN_METHOD), 0);
    EXPECT_GE(bar.CommandToIndex(ID_PERFORM_SELECTED_SCAN), 0);
}


TEST_F(SimScanTest, ATouchScanAcrossTheTopFaceWritesALineALineWithEachHeightExtrapolated) {
    TheStylusDb().SetCurrent(TheStylusDb().FindStylus(1));
    CScanState& s = Scan();
    const double centre = kTop + kBallDiameter / 2, lower = kBallDiameter / 2 + overTravel;
    // A little above where the ball sits on the face, so the first extrapolation differs from the later
    // ones; both lines clear the bore at (14, 12).
    const double a[3] = {13.0, 11.0, centre + 0.05}, b[3] = {14.0, 11.0, centre + 0.05};
    for (int k = 0; k < 3; ++k) s.start[k] = a[k], s.end[k] = b[k];
    s.step[0] = 0.25, s.step[1] = s.step[2] = 0.0;
    s.approachOffset[0] = s.approachOffset[1] = 0.0, s.approachOffset[2] = 0.3;
    s.lineShift[0] = s.lineShift[2] = 0.0, s.lineShift[1] = -0.5;
    s.pointsPerLine = 3;
    s.lineCount = 1;
    s.lineCounter = 1;  // left over from an earlier scan
    ASSERT_TRUE(MoveTo({13.0, 11.0, centre + 0.5}));
    const size_t from = MoveLogSize(), before = ScanFeatures().size();
    Command(ID_TOUCH_SCAN);
    ASSERT_TRUE(RunUntil(
        [&] { return ScanFeatures().size() == before + 2 && m_frame->Document().session.command == 0; }, 120000))
        << ScanFeatures().size() - before << " lines, command " << m_frame->Document().session.command;
    std::vector<const hit_tp*> hits;
    for (size_t n = before; n < before + 2; ++n) {
        const ent_tp* line = ScanFeatures()[n];
        ASSERT_EQ(line->HitCount(), 4) << "points per line 3: the hit after the third ends the line";
        for (POSITION pos = line->hits->GetHeadPosition(); pos;) {
            hits.push_back(static_cast<const hit_tp*>(line->hits->GetNext(pos)));
            EXPECT_NEAR(hits.back()->point[2], centre, kFace);
        }
    }
    // Along +X on y 11, then back along -X on the line shifted to y 10.5.
    const double xs[] = {13.0, 13.25, 13.5, 13.75, 14.0, 13.75, 13.5, 13.25};
    for (size_t i = 0; i < hits.size(); ++i) {
        EXPECT_NEAR(hits[i]->point[0], xs[i], kFace) << i;
        EXPECT_NEAR(hits[i]->point[1], i < 4 ? 11.0 : 10.5, kFace) << i;
    }
    // Each measuring move aims r + over-travel below the height extrapolated from the hits before it on
    // its line: the start's height, then h + (h - A.z), then h1 + (h1 - h2); the second line starts at the
    // height extrapolated past the end of the first.
    std::vector<double> aims;
    for (const auto& m : MoveLogFrom(from))
        if (m.kind == CSimMachine::EMove::Measure) aims.push_back(m.target.z);
    ASSERT_EQ(aims.size(), hits.size());
    auto z = [&](size_t i) { return hits[i]->point[2]; };
    const double secondStart = 2 * z(3) - z(2);
    const double expected[] = {a[2],         2 * z(0) - a[2],         2 * z(1) - z(0),     2 * z(2) - z(1),
                               secondStart,  2 * z(4) - secondStart,  2 * z(5) - z(4),     2 * z(6) - z(5)};
    for (size_t i = 0; i < aims.size(); ++i) EXPECT_NEAR(aims[i], expected[i] - lower, 2e-6) << i;
    EXPECT_EQ(s.lineCounter, 0) << "the next touch scan starts on its first line";
}

TEST_F(SimScanTest, SurfaceTracingWritesAFeatureEveryPointsPerLineAndNoneWithoutACount) {
    CScanState& s = Scan();
    s.digitizingDistance = 0.1;
    m_frame->SetTraverseSpeed(1.0);  // slow enough for many position reports on the way
    for (int perFeature : {0, 3}) {
        SCOPED_TRACE(perFeature);
        s.pointsPerLine = perFeature;
        ASSERT_TRUE(StandAt({14.0, 13.0, kTop + 1.0}));
        const size_t before = ScanFeatures().size();
        Command(ID_SURFACE_TRACER);
        ASSERT_EQ(m_frame->Document().session.command, int(ID_SURFACE_TRACER));
        ASSERT_TRUE(StandAt({15.5, 13.0, kTop + 1.0}));
        RunUntil([] { return false; }, 300);
        const auto scans = ScanFeatures();
        if (perFeature == 0) {
            EXPECT_EQ(scans.size(), before) << "no feature without a count";
            EXPECT_GE(m_frame->Document().session.hitsTaken, 5) << "the points are recorded all the same";
        } else {
            EXPECT_GE(scans.size(), before + 2);
            for (size_t n = before; n < scans.size(); ++n) EXPECT_GE(scans[n]->HitCount(), perFeature) << n - before;
        }
        m_frame->Document().session.command = 0;
        m_frame->Measure().Measuring().ClearHits();
    }
}
