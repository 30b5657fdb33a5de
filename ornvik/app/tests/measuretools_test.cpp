// The one-step coordinate system, the ball bar and the measuring tools beside them on the main window,
// started from their menu items, against the fake controls.
#include <algorithm>
#include <array>
#include <vector>
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "framework/gui/soundplayer.h"
#include "ornvik/autofeature/offlineip.h"
#include "ornvik/construct/choosedirection.h"
#include "ornvik/coordsys/pcscommandids.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/measure/measureids.h"
#include "ornvik/measure/outoftoldlg.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/probe/styluslistdlg.h"
#include "ornvik/ui/dataentry.h"
#include "measurewindowtest.h"
#include "operator.h"

namespace {
using V = std::array<double, 3>;
// The factor s scales b only, so Add(p, q, -1) is p - q, and Add(p, Add(q, p, -1), 0.5) is the
// midpoint of p and q.
V Add(V a, V b, double s = 1.0) { return {a[0] + s * b[0], a[1] + s * b[1], a[2] + s * b[2]}; }
V Scaled(V a, double s) { return {s * a[0], s * a[1], s * a[2]}; }
V Cross(V a, V b) { return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}; }
// The argument must not have zero length, since its length is the divisor.
V Unit(V a) { return Scaled(a, 1.0 / std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2])); }

// One probe touch: centre is the centre of the ball, one ball radius off the surface, not the
// contact point; approach is the direction of travel into the surface, opposite to its outward
// normal.
struct Hit {
    V centre, approach;
};

// The six ball-centre hits of a block's corner: three on the face of outward normal e1, two on that of e2
// and one on that of e3, each probed straight into its face; size scales their spacing.
std::vector<Hit> CornerHits(V corner, V e1, V e2, double size = 1.0) {
    // The order e2 x e1 fixes which side the third face is on. For e1 = +Z and e2 = -X it gives
    // +Y, so a block with its corner at (12, 16, 3) reaches from there towards +X, -Y and -Z.
    const V e3 = Cross(e2, e1);
    // Steps back from the corner by s along a and t along b, which stays inside the face as a and
    // b are the outward normals of the other two, then lifts off by the ball radius. With the
    // corner (12, 16, 3), e1 = +Z and e2 = -X, the first hit has its centre at (13, 15, 3 +
    // kBallRadius).
    auto on = [&](V normal, V a, double s, V b, double t) {
        return Hit{Add(Add(Add(corner, a, -s * size), b, -t * size), normal, kBallRadius), Scaled(normal, -1.0)};
    };
    // The order is what the one-step command expects: hits 0 to 2 orient, 3 and 4 align, 5 origin.
    // The two align hits differ only along e3, by 4 times size, so the line through them runs
    // along the edge of the orient face.
    return {on(e1, e2, 1.0, e3, 1.0), on(e1, e2, 4.0, e3, 1.0), on(e1, e2, 2.5, e3, 4.0),
            on(e2, e1, 1.5, e3, 1.0), on(e2, e1, 1.5, e3, 5.0), on(e3, e1, 1.5, e2, 1.0)};
}

// Stands in for the sound output: it keeps the aliases it is asked for, in order, and reports each
// one as not played.
class RecordingPlayer : public CSoundPlayer {
public:
    bool PlayAlias(const char* alias) override {
        aliases.push_back(alias);
        return false;
    }
    bool PlayFile(const CString&) override { return false; }
    std::vector<CString> aliases;
};

// Fixture for all the tests below. StartOneStep or FromMenu begins a command, Fire and FireAll
// feed it ball-centre hits, and Prompt, StepCount and LastStep read back what the command did to
// the status window and the program.
class MeasureToolsTest : public MeasureWindowTest {
protected:
    void TearDown() override {
        // The slots and their counters are globals, so systems made by one test, or a table filled
        // to its last slot, would otherwise be there for the next test.
        ResetPcsTable(false);
        MeasureWindowTest::TearDown();
    }
    // The menu item with the direction dialog answered: indices orient, align, origin, or Cancel.
    void StartOneStep(std::array<int, 3> directions, bool cancel = false) {
        // The responder lives only until this method returns, so it answers the direction dialog
        // but none of the boxes that later hits bring up.
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* dlg = dynamic_cast<CChooseDirection*>(r.window);
            // A dialog of another type is cancelled too, so the command cannot start by way of an
            // unexpected window.
            if (!dlg || cancel) return IDCANCEL;
            dlg->m_nOrient = directions[0];
            dlg->m_nAlign = directions[1];
            dlg->m_nOrigin = directions[2];
            return IDOK;
        });
        FromMenu("One-Step PCS");
    }
    void Fire(const Hit& h) {
        // Cleared before each hit, so that no dwell state from an earlier point affects this one.
        m_frame->Machine().m_bPointDwell = false;
        FirePoint(h.centre.data(), h.approach.data());
    }
    // Every hit, with the messages they bring.
    std::vector<CString> FireAll(const std::vector<Hit>& hits) {
        std::vector<CString> messages;
        // Every modal request is recorded and answered with OK, so an empty result means that the
        // hits brought up no box at all.
        CModalResponderScope box([&](CModalRequest& r) -> INT_PTR {
            messages.push_back(r.text);
            return IDOK;
        });
        for (const Hit& h : hits) Fire(h);
        return messages;
    }
    CString Prompt() const { return m_frame->m_StatusWnd.GetStatusText(); }
    // A missing program or step list counts as zero, so tests can compare counts before anything
    // has been recorded.
    int StepCount() const {
        const MainObject* program = m_frame->Document().GetProgramObject(1);
        return program && program->steps ? program->steps->GetCount() : 0;
    }
    // The step still belongs to the program's list, so callers must not delete it. An empty list
    // is tested first because GetTail needs at least one element.
    ent_tp* LastStep() const {
        const MainObject* program = m_frame->Document().GetProgramObject(1);
        return program && program->steps && !program->steps->IsEmpty() ? static_cast<ent_tp*>(program->steps->GetTail())
                                                                        : nullptr;
    }
};

constexpr V kPlusX{1, 0, 0}, kPlusY{0, 1, 0}, kPlusZ{0, 0, 1};
// Dialog indices in the order orient, align, origin. In these tests 0 is +Z, 1 is +Y, 2 is -X, 3
// is +X, 4 is -Y and 5 is -Z, so opposite directions add up to 5.
const std::array<int, 3> kMinusZPlusXMinusY = {5, 3, 4};
}  // namespace

TEST_F(MeasureToolsTest, TheOneStepPcsPromptsEachGroupAndMakesTheCornerSystem) {
    const int steps = StepCount();
    // Copied before the command runs, because the new system is expected in the slot right after
    // this one.
    const std::int16_t highest = HighestPcsSlot;
    StartOneStep(kMinusZPlusXMinusY);
    ASSERT_EQ(m_frame->Document().session.command, ID_ONE_STEP_PCS);
    EXPECT_EQ(m_frame->Document().session.requiredHits, 6);
    EXPECT_EQ(Prompt(), CString("Capture Orient -Z Data Points (0/3)"));

    // The block of the default scene: top z = 3, the side x = 12 probed in +X, the side y = 16 in -Y.
    const std::vector<Hit> hits = CornerHits({12, 16, 3}, kPlusZ, Scaled(kPlusX, -1));
    // The prompt expected after each of the first five hits. It names the next hit to take, so the
    // third orient hit already moves it on to align (0/2), and the single origin hit has no count.
    const char* const prompts[] = {"Capture Orient -Z Data Points (1/3)", "Capture Orient -Z Data Points (2/3)",
                                   "Capture Align +X Data Points (0/2)", "Capture Align +X Data Points (1/2)",
                                   "Capture Origin -Y Data Point 1"};
    for (int n = 0; n < 5; ++n) {
        Fire(hits[n]);
        EXPECT_EQ(Prompt(), CString(prompts[n]));
    }
    // The last hit completes the command, so it is fired apart from the prompt loop and must bring
    // up no message.
    EXPECT_TRUE(FireAll({hits[5]}).empty());

    EXPECT_EQ(m_frame->Document().session.command, 0);
    EXPECT_EQ(m_frame->Document().session.HitCount(), 0);
    // Stops the test on a mismatch, since the slot is used as an index into the table just below.
    ASSERT_EQ(CurrentPcsSlot, highest + 1);
    const view_tp& pcs = PcsTable[CurrentPcsSlot];
    EXPECT_TRUE(pcs.IsComplete());
    EXPECT_EQ(pcs.number, PcsNumberCounter);
    // The corner of the block's surfaces, not of the ball centres: the align hits have their
    // centres at x = 12 - kBallRadius, so the radius must have been taken off along each approach.
    const double expected[3] = {12, 16, 3};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(pcs.origin[k], expected[k], 1e-9) << k;
        // The axes come out as the machine's own although orient was probed in -Z and origin in
        // -Y: the probing directions do not turn Z or Y round.
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(pcs.axes[axis][k], axis == k ? 1.0 : 0.0, 1e-12);
    }
    ASSERT_EQ(StepCount(), steps + 1);
    ent_tp* step = LastStep();
    ASSERT_EQ(step->kind, kKindSixPoint);
    EXPECT_EQ(step->pcsSlot, CurrentPcsSlot);
    EXPECT_EQ(step->HitCount(), 6);
    ASSERT_NE(step->attributes, nullptr);
    // The step stores the three direction indices, which is what a replay reads back to ask for
    // the same groups.
    EXPECT_EQ(step->attributes->GetAttribInt(kKeySixPoint1, -1), 5);
    EXPECT_EQ(step->attributes->GetAttribInt(kKeySixPoint2, -1), 3);
    EXPECT_EQ(step->attributes->GetAttribInt(kKeySixPoint3, -1), 4);
}

TEST_F(MeasureToolsTest, TheAxesOfATurnedBlockFollowTheAlignAndOriginFacesAtAnyScale) {
    const double turn = 10.0 * kPi / 180.0, c = std::cos(turn), s = std::sin(turn);
    // The side face is probed along side, 10 degrees round from +X, and next is the same turn
    // applied to +Y. CornerHits gets -side as the outward normal, and its third normal then works
    // out as next.
    const V side{c, s, 0}, next{-s, c, 0};
    // At 1e-3 the hits lie a few thousandths apart and at 1e3 a few thousand, so a fixed limit on
    // spacing that refused either would show up here.
    for (const double scale : {1e-3, 1.0, 1e3}) {
        const V corner = Scaled({12, 16, 3}, scale);
        const std::vector<Hit> hits = CornerHits(corner, kPlusZ, Scaled(side, -1), scale);
        StartOneStep(kMinusZPlusXMinusY);
        EXPECT_TRUE(FireAll(hits).empty()) << scale;
        const view_tp& pcs = PcsTable[CurrentPcsSlot];
        ASSERT_TRUE(pcs.IsComplete()) << scale;
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(pcs.axes[0][k], side[k], 1e-12) << scale;
            EXPECT_NEAR(pcs.axes[1][k], next[k], 1e-12) << scale;
            EXPECT_NEAR(pcs.axes[2][k], kPlusZ[k], 1e-12) << scale;
            // The ball radius does not scale: the corner is where the faces meet whatever the size.
            EXPECT_NEAR(pcs.origin[k], corner[k], 1e-9 * std::max(1.0, scale)) << scale;
        }
    }
}

TEST_F(MeasureToolsTest, DegenerateOneStepHitsGiveTheMessageAndNeitherSlotNorStep) {
    const std::vector<Hit> good = CornerHits({12, 16, 3}, kPlusZ, Scaled(kPlusX, -1));
    // Each starts as a copy of the good hits and has a single centre moved, so the refusal can
    // come only from that hit.
    std::vector<Hit> sameProjection = good, onOneLine = good;
    // The second align hit straight above the first.
    sameProjection[4].centre = Add(sameProjection[3].centre, kPlusZ, 1.0);
    // Puts the third orient hit halfway between the first two, so the three points no longer
    // define a plane.
    onOneLine[2].centre = Add(onOneLine[0].centre, Add(onOneLine[1].centre, onOneLine[0].centre, -1), 0.5);
    // Orient and align normals both mostly along Z, the origin's across X and Y alike: X and Y would both be
    // the origin normal.
    const V tilted = Unit({0.5, 0.5, std::sqrt(0.5)}), steep = Unit({0.5, 0.5, -std::sqrt(0.5)});
    const struct {
        const char* name;
        std::vector<Hit> hits;
    } cases[] = {
        {"coinciding align projections", sameProjection},
        {"orient hits on one line", onOneLine},
        {"X and Y from one normal", CornerHits({12, 16, 3}, tilted, steep)},
    };
    const CString tooClose = AfxLoadString(IDS_PCS_TOO_CLOSE);
    for (const auto& c : cases) {
        // Read again for each case, so a slot or step left by one case would be charged to that
        // case and not to the next.
        const std::int16_t highest = HighestPcsSlot, current = CurrentPcsSlot;
        const int steps = StepCount();
        StartOneStep(kMinusZPlusXMinusY);
        const std::vector<CString> messages = FireAll(c.hits);
        // Exactly one message is expected for all six hits; the assertion also guards the access
        // to messages[0].
        ASSERT_EQ(messages.size(), 1u) << c.name;
        EXPECT_EQ(messages[0], tooClose) << c.name;
        EXPECT_EQ(HighestPcsSlot, highest) << c.name;
        EXPECT_EQ(CurrentPcsSlot, current) << c.name;
        EXPECT_EQ(StepCount(), steps) << c.name;
        EXPECT_EQ(m_frame->Document().session.command, 0) << c.name;
        EXPECT_EQ(m_frame->Document().session.HitCount(), 0) << c.name;
    }
}

TEST_F(MeasureToolsTest, TheOneStepPcsTakesTheLastSlotAndAFullTableRefusesIt) {
    const std::vector<Hit> hits = CornerHits({12, 16, 3}, kPlusZ, Scaled(kPlusX, -1));
    // Leaves room for exactly one more system, so the first run takes the last slot and the second
    // finds the table full.
    HighestPcsSlot = kLastNewPcsSlot - 1;
    StartOneStep(kMinusZPlusXMinusY);
    EXPECT_TRUE(FireAll(hits).empty());
    EXPECT_EQ(CurrentPcsSlot, kLastNewPcsSlot);
    ASSERT_NE(LastStep(), nullptr);
    EXPECT_EQ(LastStep()->kind, kKindSixPoint);

    const int steps = StepCount();
    StartOneStep(kMinusZPlusXMinusY);
    const std::int16_t current = CurrentPcsSlot;
    // The messages are dropped on purpose of the checks below, which look only at the state: no
    // step, the same current slot and the command ended.
    FireAll(hits);
    EXPECT_EQ(StepCount(), steps) << "no step";
    EXPECT_EQ(CurrentPcsSlot, current);
    EXPECT_EQ(HighestPcsSlot, kLastNewPcsSlot);
    EXPECT_EQ(m_frame->Document().session.command, 0);
}

TEST_F(MeasureToolsTest, TheDirectionDialogsButtonsChooseTheGroupsDirections) {
    // +Y for the orient, -X for the align, +Z for the origin group.
    CModalResponderScope answer([](CModalRequest& r) -> INT_PTR {
        if (!dynamic_cast<CChooseDirection*>(r.window)) return IDCANCEL;
        // One dialog collects all three directions in turn: choose, Next, choose, Next, choose,
        // OK. The order of the presses decides which group gets which direction.
        PressButton(r.window, CChooseDirection::IDC_PLUS_Y);
        PressButton(r.window, CChooseDirection::IDC_NEXT);
        PressButton(r.window, CChooseDirection::IDC_MINUS_X);
        PressButton(r.window, CChooseDirection::IDC_NEXT);
        PressButton(r.window, CChooseDirection::IDC_PLUS_Z);
        PressButton(r.window, IDOK);
        return IDOK;
    });
    FromMenu("One-Step PCS");
    EXPECT_EQ(m_frame->CoordSys().m_probeDir[0], 1);
    EXPECT_EQ(m_frame->CoordSys().m_probeDir[1], 2);
    EXPECT_EQ(m_frame->CoordSys().m_probeDir[2], 0);
    EXPECT_EQ(Prompt(), CString("Capture Orient +Y Data Points (0/3)"));
    EXPECT_EQ(systemState.approachDir1, '9');
}

TEST_F(MeasureToolsTest, CancellingTheDirectionsLeavesThePreviousCommand) {
    // Another command is started first so that there is something to keep; with no command
    // running, one left alone and one cleared would look the same.
    FromMenu("Ball Bar Macro");
    const int before = m_frame->Document().session.command;
    StartOneStep(kMinusZPlusXMinusY, true);
    EXPECT_EQ(m_frame->Document().session.command, before);
}

TEST_F(MeasureToolsTest, TheReplayTakesTheStoredDirectionsOrTheDefaults) {
    const struct {
        bool stored;
        const char* prompt;
    } cases[] = {{true, "Capture Orient +Y Data Points (0/3)"}, {false, "Capture Orient -Z Data Points (0/3)"}};
    for (const auto& c : cases) {
        ent_tp master;
        master.kind = kKindSixPoint;
        if (c.stored) {
            // Without stored directions the attributes stay null, and the replay then falls back
            // on its defaults, which start with -Z for orient and end with index 4, -Y, for
            // origin.
            master.attributes = new CDataArray;
            master.attributes->SetBasicInt(kKeySixPoint1, 1);
            master.attributes->SetBasicInt(kKeySixPoint2, 2);
            master.attributes->SetBasicInt(kKeySixPoint3, 0);
        }
        m_frame->CoordSys().ReplayOneStepPcs(master);
        EXPECT_EQ(m_frame->Document().session.command, ID_ONE_STEP_PCS);
        EXPECT_EQ(m_frame->Document().session.requiredHits, 6);
        EXPECT_EQ(Prompt(), CString(c.prompt));
        EXPECT_EQ(m_frame->CoordSys().m_probeDir[2], c.stored ? 0 : 4);
    }
}

namespace {
// Five ball-centre hits on a sphere of radius 0.5: the top and four round its equator.
std::vector<Hit> SphereHits(V centre) {
    std::vector<Hit> hits;
    std::vector<V> normals = {kPlusZ};
    // The quarter turns start at 0.3 radians, so none of the equator hits lies on the X or Y axis.
    for (int n = 0; n < 4; ++n) normals.push_back({std::cos(0.3 + n * kPi / 2), std::sin(0.3 + n * kPi / 2), 0.0});
    for (const V& u : normals) hits.push_back({Add(centre, u, 0.5 + kBallRadius), Scaled(u, -1.0)});
    return hits;
}
// The first sphere is fixed at (10, 10, 3), so a test varies only the second. The result is ten
// hits, the first sphere's five before the second's.
std::vector<Hit> BallBarHits(const std::vector<Hit>& second) {
    std::vector<Hit> hits = SphereHits({10, 10, 3});
    hits.insert(hits.end(), second.begin(), second.end());
    return hits;
}
const CString kFirstPoint = "Measure data point 1 of 5 on Sphere 1";
}  // namespace

TEST_F(MeasureToolsTest, TheBallBarRecordsTheCentreDistanceAndStartsAgain) {
    FromMenu("Ball Bar Macro");
    ASSERT_EQ(m_frame->Document().session.command, ID_BALL_BAR);
    EXPECT_EQ(Prompt(), kFirstPoint);
    // The centres differ only in X, 20 against 10, so the distance between them is 10.
    const std::vector<Hit> hits = BallBarHits(SphereHits({20, 10, 3}));
    // Nine hits are the first sphere's five and four of the second, so the prompt must ask for
    // point 5 of 5 on Sphere 2.
    for (int n = 0; n < 9; ++n) Fire(hits[n]);
    EXPECT_EQ(Prompt(), CString("Measure data point 5 of 5 on Sphere 2"));
    EXPECT_TRUE(FireAll({hits[9]}).empty());

    ent_tp* bar = LastOfKind(kKindBallBar);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar, LastStep());
    EXPECT_NEAR(bar->location[0], 10.0, 1e-9);
    EXPECT_EQ(bar->HitCount(), 10);
    double values[10];
    // The array is not initialised, so its entries may be read only once GetBallBarData has
    // reported success.
    ASSERT_TRUE(bar->attributes && bar->attributes->GetBallBarData(values));
    EXPECT_NEAR(values[5], 20.0, 1e-9) << "the second centre";
    EXPECT_NEAR(values[8], 0.5, 1e-9) << "the second sphere's own radius";
    // Unlike the one-step system, the macro stays active after its result, with the hit count back
    // at zero and ready for another bar.
    EXPECT_EQ(m_frame->Document().session.command, ID_BALL_BAR);
    EXPECT_EQ(m_frame->Document().session.hitsTaken, 0);
    EXPECT_EQ(Prompt(), kFirstPoint);
}

TEST_F(MeasureToolsTest, ABallBarWhoseSphereFailsOrIsReMeasuredTakesAllTenHitsAgain) {
    // A global setting that the re-measured case relies on for its form dialog. It is put back at
    // the end, which is reached even after a failure because the checks in the loop are EXPECTs
    // and do not leave the test.
    systemState.useOotError = 1;
    std::vector<Hit> bumped = SphereHits({20, 10, 3});
    // The approach points inwards, so a factor of -0.02 moves this equator hit outwards by 0.02
    // and spoils the form while the sphere can still be fitted.
    bumped[2].centre = Add(bumped[2].centre, bumped[2].approach, -0.02);
    const Hit one = SphereHits({20, 10, 3})[0];
    // The two ways to lose a sphere: a form error answered with Re-measure, and five identical
    // hits, which define no sphere and put the reason in front of the prompt without a dialog.
    // Either way all ten hits are asked for again.
    const struct {
        const char* name;
        std::vector<Hit> second;
        CString prompt;
        int formDialogs;
    } cases[] = {
        {"form over the limit, re-measured", bumped, kFirstPoint, 1},
        {"no sphere", std::vector<Hit>(5, one), AfxLoadString(kIdsUnwellDefinedSphere) + "  " + kFirstPoint, 0},
    };
    for (const auto& c : cases) {
        FromMenu("Ball Bar Macro");
        const int steps = StepCount();
        int formDialogs = 0;
        {
            CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
                if (!dynamic_cast<COutOfTolDlg*>(r.window)) return IDOK;
                ++formDialogs;
                PressButton(r.window, COutOfTolDlg::IDC_REMEASURE);
                return IDCANCEL;
            });
            for (const Hit& h : BallBarHits(c.second)) Fire(h);
        }
        EXPECT_EQ(formDialogs, c.formDialogs) << c.name;
        EXPECT_EQ(StepCount(), steps) << c.name;
        EXPECT_EQ(m_frame->Document().session.command, ID_BALL_BAR) << c.name;
        EXPECT_EQ(m_frame->Document().session.hitsTaken, 0) << c.name;
        EXPECT_EQ(m_frame->Document().session.requiredHits, 10) << c.name;
        EXPECT_EQ(Prompt(), c.prompt) << c.name;
    }
    systemState.useOotError = 0;
}

namespace {
// A circle of ball-centre radius r about (x, 0, 0.5) in XY, with its hits, in the program.
ent_tp* AddCircle(MainWnd& frame, double x, double r, short kind = kKindCircle) {
    auto* c = new ent_tp;
    c->kind = kind;
    c->block.circle.sizeMode = '2';
    c->AssignUniqueId(frame.Document().runStatus.Active());
    c->hits = new CObList;
    for (int n = 0; n < 4; ++n) {
        auto* h = new hit_tp;
        const double a = 0.2 + n * kPi / 2;
        h->point[0] = x + r * std::cos(a);
        h->point[1] = r * std::sin(a);
        h->point[2] = 0.5;
        c->hits->AddTail(h);
    }
    return frame.AddFeature(c);
}
}  // namespace

TEST_F(MeasureToolsTest, TheStylusSizeUpdateTakesTheRingGaugeOrChangesNothing) {
    const struct {
        const char* name;
        short thirdKind;
        const char* gauge;
        double diameter;
        bool message;
    } cases[] = {
        {"gauge larger", kKindCircle, "0.5", 0.1, true},
        {"gauge not larger", kKindCircle, "0.45", 2 * kBallRadius, false},
        {"a cylinder picked", kKindCylinder, "0.5", 2 * kBallRadius, false},
    };
    for (const auto& c : cases) {
        // Set back for each case, since a case that succeeds changes the current stylus and the
        // others expect the starting diameter.
        TheStylusDb().GetCurrent()->diameter = 2 * kBallRadius;
        std::vector<int> picks;
        picks.push_back(AddCircle(*m_frame, 0.0, 0.44)->GetUniqueId());
        picks.push_back(AddCircle(*m_frame, 3.0, 0.46)->GetUniqueId());
        picks.push_back(AddCircle(*m_frame, 6.0, 0.45, c.thirdKind)->GetUniqueId());
        m_frame->Construct().FreeConstructSel();
        m_frame->Construct().m_pConstructSel = std::make_unique<double[]>(2 * picks.size());
        // The selection takes two doubles per pick with the feature id first, so three picks fill
        // entries 0, 2 and 4 of six; make_unique leaves the others zero. The count set below is of
        // picks, not of doubles.
        for (size_t i = 0; i < picks.size(); ++i) m_frame->Construct().m_pConstructSel[2 * i] = picks[i];
        m_frame->Construct().m_nConstructSel = int(picks.size());
        std::vector<CString> messages;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (dynamic_cast<CDataEntry*>(r.window)) {
                r.window->SetDlgItemText(CDataEntry::IDC_VALUE, c.gauge);
                PressButton(r.window, IDOK);
                return IDOK;
            }
            messages.push_back(r.text);
            return IDOK;
        });
        Command(ID_STYLUS_SIZE_UPDATE);
        // The radii 0.44, 0.46 and 0.45 average 0.45, so a gauge of 0.5 gives a diameter of 2 x
        // (0.5 - 0.45) = 0.1. A gauge of 0.45 would leave nothing for the ball, and the old
        // diameter stays.
        EXPECT_NEAR(TheStylusDb().GetCurrent()->diameter, c.diameter, 1e-9) << c.name;
        ASSERT_EQ(messages.size(), c.message ? 1u : 0u) << c.name;
        if (c.message) {
            EXPECT_NE(messages[0].Find("Stylus Number 1 has been requalified"), -1) << messages[0];
            EXPECT_NE(messages[0].Find("0.10000\""), -1) << messages[0];
        }
    }
}

TEST_F(MeasureToolsTest, TheOfflineMotionBuilderKeepsThePathOnCancelAndTakesTheCopyOnOk) {
    m_frame->Document().pendingPath = new CPmacArray;
    m_frame->Document().pendingPath->AddIP(1, 2, 3, 0, 0, 1);
    // Cancel has to come first: it must leave one point, and OK then starts from that one and ends
    // with two.
    for (const INT_PTR answer : {IDCANCEL, IDOK}) {
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            auto* dlg = dynamic_cast<COfflineIp*>(r.window);
            if (!dlg || !dlg->GetPath()) return IDCANCEL;
            // Still one line on the second opening, which shows that the point added before the
            // cancel never reached the document's path.
            EXPECT_EQ(dlg->GetLines().size(), 1u);
            dlg->GetPath()->AddIP(4, 5, 6, 0, 0, 1);
            return answer;
        });
        FromMenu("Offline Motion Builder");
        // The path is read from the document again after the dialog, because OK may put another
        // object in its place.
        ASSERT_NE(m_frame->Document().pendingPath, nullptr);
        EXPECT_EQ(m_frame->Document().pendingPath->CountPts(true), answer == IDOK ? 2 : 1) << answer;
    }
}

TEST_F(MeasureToolsTest, TheDialogCommandsOpenTheirDialogs) {
    // The bolt-hole generator is greyed only while no coordinate system is current.
    const UINT boltHoles = MenuCommandByText(m_frame->GetMenu(), "Bolt Hole Pattern");
    ASSERT_NE(boltHoles, 0u);
    const int number = PcsTable[CurrentPcsSlot].number;
    // The order matters beyond this loop: it ends with number 0, which leaves the bolt-hole item
    // enabled for the cases below.
    for (int current : {-1, 0}) {
        PcsTable[CurrentPcsSlot].number = current;
        m_frame->UpdateCmdUI();
        EXPECT_EQ(m_frame->GetMenu()->GetMenuState(boltHoles, MF_BYCOMMAND) & MF_GRAYED, current == -1 ? MF_GRAYED : 0u);
    }
    const struct {
        const char* caption;
        const char* title;
    } cases[] = {
        {"Stylus Edit Control", "Probes and Sensor Detailed List"},
        {"Bolt Hole Pattern", "Ornvik - Bolt Hole Generator"},
    };
    for (const auto& c : cases) {
        CString title;
        std::vector<CString> lines;
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            // A request may come without a window, as for a plain message box, so the pointer is
            // tested before the title is read.
            if (r.window) r.window->GetWindowText(title);
            if (auto* list = dynamic_cast<CStylusListDlg*>(r.window)) lines = list->GetLines();
            return IDCANCEL;
        });
        FromMenu(c.caption);
        EXPECT_EQ(title, CString(c.title));
        // Only the stylus list fills the lines; for the bolt-hole dialog they stay empty and the
        // check is passed over.
        if (!lines.empty()) {
            EXPECT_EQ(lines[0].Left(2), CString("1\t"));
        }
    }
    PcsTable[CurrentPcsSlot].number = number;
}

TEST_F(MeasureToolsTest, AnIpAtTheCurrentPositionIsTaughtWithItsSound) {
    RecordingPlayer player;
    m_frame->Measure().ProbeSound().SetPlayer(&player);
    systemState.beeperOn = 1;
    // No path yet counts as zero points, since the command may have to create it.
    const int before = m_frame->Document().pendingPath ? m_frame->Document().pendingPath->CountPts(true) : 0;
    Command(ID_IP_AT_CURRENT_POSITION);
    // The player is a local object, so it is detached before the first assertion that could leave
    // the test early and let the window keep a dangling pointer.
    m_frame->Measure().ProbeSound().SetPlayer(nullptr);
    ASSERT_NE(m_frame->Document().pendingPath, nullptr);
    EXPECT_EQ(m_frame->Document().pendingPath->CountPts(true), before + 1);
    EXPECT_NE(std::find(player.aliases.begin(), player.aliases.end(), CString("IPPoint")), player.aliases.end());
}
