// The motion feed of a run on the main window against the fake table control: which moves a master
// record's path sends, with which holds and tags, when it is fed, the switch between joystick and DCC, the
// re-run of a step and the retract before it.
#include <cstdlib>
#include <memory>
#include <vector>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "ornvik/app/cmdintercept.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"
#include "fakecontrols.h"
#include "pumpuntil.h"

namespace {
// Table-control methods of the moves.
constexpr int kMeasure = 6, kAbsolute = 3, kHold = 31, kRotary = 21, kJoystick = 5, kProbing = 20;

// One logged table call: the method number and its arguments as doubles, in the order sent. The
// tests read args[0] as x, as the rotary angle or as the speed, depending on the method, args[3]
// as the move tag, and args[4] as the hold value of a kHold move.
struct Move {
    int method;
    std::vector<double> args;
};

// A point of a test path. The kind comes first and the rest has defaults, so {CPmacPt::kSO} is a
// complete point, and {CPmacPt::kIP, 1, 0.0045} adds a stylus and a rotary angle.
struct Pt {
    int kind;
    int stylus = 1;
    double rotary = 0.0;
};

double Tag(int step, int index, int stylus) { return step + (index + 1) * 0.0001 + stylus * 0.000001; }
}  // namespace

// Starts the application with everything a DCC run needs to move, so a test changes just the one
// condition it is about. The tests set the run state directly, call the run's methods and read the
// resulting moves back from the control log.
class RunFeedTest : public AppTest {
protected:
    // The table must be homed, the run under DCC and the part located, or the path is refused, as
    // two tests below show. The log is cleared last so that calls made during start-up are not
    // counted as moves of the test.
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        SetTableValue(kTableIsHomed, 1);
        m_frame->Settings().m_bDcc = 1;
        m_frame->m_ProgramRun.m_bDccRun = TRUE;
        m_frame->Document().partLocated = 1;
        systemState.blending = 0;
        CurrentPcsSlot = 0;
        ClearControlLog();
    }
    // Resets the global and frame state that tests change. masterStep and the run state may still
    // point at records the fixture owns, which are destroyed after this method, so both are reset
    // here first.
    void TearDown() override {
        if (m_frame) m_frame->Document().runStatus.Clear();
        masterStep = nullptr;
        m_frame->m_ProgramRun.m_run = CRunState{};
        m_frame->m_ProgramRun.m_bDccRun = FALSE;
        systemState.machineFlags.SetWord(0);
        // The stylus change test writes this profile key. Left in place, it would choose the hold
        // value for a later test that expects no head model.
        AfxGetProfile().DeleteKey("PROBE SYSTEM", "Probe Head Model");
        // The same command opens the window in the feed table test, so it is sent here just when a
        // window exists.
        if (cmdIntercept) m_frame->OnCmdIntercept();
        AppTest::TearDown();
    }

    // Point i lies at x = i + 1.
    static std::unique_ptr<CPmacArray> Path(const std::vector<Pt>& points) {
        auto path = std::make_unique<CPmacArray>();
        for (const Pt& p : points) {
            // The size is read before the point is added, so the first point gets x = 1. A test
            // can therefore tell from a move's x which point of the path it belongs to.
            const double x = path->GetSize() + 1.0;
            switch (p.kind) {
            case CPmacPt::kMP: path->AddMP(x, 0, 0, p.rotary, 0, p.stylus); break;
            case CPmacPt::kSO: path->AddSO(x, 0, 0, p.rotary, 0, p.stylus); break;
            default: path->AddIP(x, 0, 0, p.rotary, 0, p.stylus); break;
            }
        }
        return path;
    }
    static std::vector<Pt> Ips(int n) { return std::vector<Pt>(size_t(n), Pt{CPmacPt::kIP}); }
    // Creates a record the fixture owns and returns a plain pointer to it. The pointer stays valid
    // while m_records grows, because the vector moves the unique_ptrs and not the records. Slot 0
    // matches the CurrentPcsSlot of SetUp, so the record is driven unless a test changes its slot.
    ent_tp* Record(FeatureKind kind, int number, std::vector<Pt> points = {}) {
        auto& r = m_records.emplace_back(std::make_unique<ent_tp>());
        r->kind = kind;
        r->featureNumber = number;
        r->pcsSlot = 0;
        // release() hands the path to the record's raw pointer; otherwise the path would be
        // deleted at the end of this statement.
        if (!points.empty()) r->motionPath = Path(points).release();
        return r.get();
    }
    ent_tp* Step(int code, int number) {
        ent_tp* r = Record(kKindStep, number);
        r->block.step.stepCode = std::int16_t(code);
        return r;
    }
    // The moves the table control received, in order; with speeds, the probing speeds among them.
    std::vector<Move> Moves(bool speeds = false) {
        // Splits the log into lines and keeps the calls of the move methods, so joystick switches
        // and other table calls do not disturb the counts the tests make.
        std::vector<Move> moves;
        const CString log = ControlLog();
        for (int start = 0; start < log.GetLength();) {
            int end = log.Find("\n", start);
            // The last line may lack a newline; it then ends with the log.
            if (end < 0) end = log.GetLength();
            const CString line = log.Mid(start, end - start);
            start = end + 1;
            int method = 0;
            if (std::sscanf(line.c_str(), "table %d(", &method) != 1) continue;
            if (method != kMeasure && method != kAbsolute && method != kHold && method != kRotary &&
                !(speeds && method == kProbing))
                continue;
            Move m{method, {}};
            const char* p = line.c_str() + line.Find("(") + 1;
            // strtod stops at the comma or the closing parenthesis; a comma is stepped over, the
            // parenthesis ends the loop. "table 3(1,0,0,5.000101)" gives method 3 with four
            // arguments, the last of them the tag.
            while (*p && *p != ')') {
                char* next = nullptr;
                m.args.push_back(std::strtod(p, &next));
                p = *next == ',' ? next + 1 : next;
            }
            moves.push_back(m);
        }
        return moves;
    }
    // The lines of the intercept window that report a feed, in order. Without a window the list is
    // empty, so a test that compares them has to open the window first.
    std::vector<CString> FedLines() const {
        std::vector<CString> lines;
        for (int i = 0; cmdIntercept && i < cmdIntercept->GetLineCount(); ++i)
            if (cmdIntercept->GetLine(i).Find("Fed From") == 0) lines.push_back(cmdIntercept->GetLine(i));
        return lines;
    }

    // Owns the records behind the raw pointers that Record and Step return. They live until the
    // fixture is destroyed, which is after TearDown.
    std::vector<std::unique_ptr<ent_tp>> m_records;
};

TEST_F(RunFeedTest, AStylusChangeHoldsAtItsPointAndTheEndHoldAdjustsTheHead) {
    // Three IP points per case. A change from stylus 1 to 2 at the third point turns that move
    // into a hold, with value 2 for no head model or model 8 and -11 for models 17 and 19. Without
    // a change, holdAtEnd alone gives -10, and without either the move is plain.
    const struct {
        int headModel;  // -1: none set
        BOOL holdAtEnd;
        std::vector<int> styli;
        double lastHold;  // 0: a plain positioning move
    } cases[] = {
        {-1, FALSE, {1, 1, 2}, 2},    {8, FALSE, {1, 1, 2}, 2},     {17, FALSE, {1, 1, 2}, -11},
        {19, FALSE, {1, 1, 2}, -11},  {-1, TRUE, {1, 1, 1}, -10},   {-1, FALSE, {1, 1, 1}, 0},
    };
    for (const auto& c : cases) {
        if (c.headModel >= 0) AfxGetProfile().WriteProfileInt("PROBE SYSTEM", "Probe Head Model", c.headModel);
        else AfxGetProfile().DeleteKey("PROBE SYSTEM", "Probe Head Model");
        std::vector<Pt> points;
        for (int s : c.styli) points.push_back(Pt{CPmacPt::kIP, s});
        auto path = Path(points);
        ClearControlLog();
        EXPECT_EQ(m_frame->ProgramRun().DriveStepPath(path.get(), 5, 0, FALSE, -1, c.holdAtEnd, FALSE), 1);
        const std::vector<Move> moves = Moves();
        ASSERT_EQ(moves.size(), 3u) << c.headModel;
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(moves[size_t(i)].method, kAbsolute);
            EXPECT_NEAR(moves[size_t(i)].args[3], Tag(5, i, 1), 1e-9);
        }
        const Move& last = moves[2];
        // The tag carries the stylus of its own point: 5.000302 after the change to stylus 2,
        // 5.000301 where stylus 1 stays.
        EXPECT_NEAR(last.args[3], Tag(5, 2, c.styli[2]), 1e-9);
        if (c.lastHold == 0) {
            EXPECT_EQ(last.method, kAbsolute) << c.headModel;
        } else {
            // ASSERT, so that args[4] is not read from a move of another method.
            ASSERT_EQ(last.method, kHold) << c.headModel << " " << c.holdAtEnd;
            EXPECT_EQ(last.args[4], c.lastHold) << c.headModel << " " << c.holdAtEnd;
        }
        // With -11 the change is also left pending on the probe, and the number kept there must be
        // the new stylus, 2.
        if (c.lastHold == -11) {
            EXPECT_EQ(m_frame->Probe().m_nPendingStylus, 2);
        }
    }
}

TEST_F(RunFeedTest, TheStartIndexCountsFromOneAndZeroSendsTheWholePath) {
    auto path = Path(Ips(5));
    // Start 3 of five points sends points 3, 4 and 5. Its first tag is Tag(2, 2, 1) = 2.000301,
    // the same tag that point has when the whole path is sent.
    const struct {
        int start;
        double firstX;
        size_t sent;
    } cases[] = {{0, 1.0, 5}, {1, 1.0, 5}, {3, 3.0, 3}, {5, 5.0, 1}};
    for (const auto& c : cases) {
        ClearControlLog();
        m_frame->ProgramRun().DriveStepPath(path.get(), 2, c.start, FALSE, -1, FALSE, FALSE);
        const std::vector<Move> moves = Moves();
        ASSERT_EQ(moves.size(), c.sent) << c.start;
        EXPECT_EQ(moves[0].args[0], c.firstX) << c.start;
        EXPECT_NEAR(moves[0].args[3], Tag(2, int(c.firstX) - 1, 1), 1e-9) << "tags count over the whole path";
    }
}

TEST_F(RunFeedTest, SkippingLeavesOutTheIntermediatePointsBeforeTheFirstStandOffPoint) {
    auto path = Path({{CPmacPt::kIP}, {CPmacPt::kIP}, {CPmacPt::kSO}, {CPmacPt::kMP}, {CPmacPt::kIP}});
    for (BOOL skip : {FALSE, TRUE}) {
        ClearControlLog();
        m_frame->ProgramRun().DriveStepPath(path.get(), 1, 1, FALSE, -1, FALSE, skip);
        std::vector<int> sent;
        // Packs point and method into one number: x * 10 + method. 33 is point 3 as an absolute
        // move and 46 is point 4 as a measuring move, so one comparison covers order, choice and
        // method.
        for (const Move& m : Moves()) sent.push_back(int(m.args[0]) * 10 + m.method);
        // Skipping drops points 1 and 2, which lie before the SO point at x = 3. The IP at x = 5
        // has the same kind but comes after it, so it is still sent as 53.
        const std::vector<int> expected = skip ? std::vector<int>{33, 46, 53} : std::vector<int>{13, 23, 33, 46, 53};
        EXPECT_EQ(sent, expected) << skip;
    }
}

TEST_F(RunFeedTest, ARotaryMoveGoesOutFromHalfAThousandthOfADegree) {
    // Marks the machine as having a rotary axis for this test; TearDown clears the flags word
    // again.
    systemState.machineFlags.SetBits(CMMflags::RotaryAxis, true);
    // Measured from angle 0, a turn of 0.004 is not sent while 0.0045 is, in either direction.
    const struct {
        double rotary;
        bool turned;
    } cases[] = {{0.004, false}, {0.0045, true}, {-0.0045, true}};
    for (const auto& c : cases) {
        // Each case has to start from 0. Otherwise the last one would be compared with the 0.0045
        // left by the case before it.
        m_frame->m_ProgramRun.m_run.lastRotary = 0.0;
        auto path = Path({{CPmacPt::kIP, 1, c.rotary}});
        ClearControlLog();
        m_frame->ProgramRun().DriveStepPath(path.get(), 1, 1, FALSE, -1, FALSE, FALSE);
        const std::vector<Move> moves = Moves();
        ASSERT_EQ(moves.size(), c.turned ? 2u : 1u) << c.rotary;
        // The rotary move follows the linear move of its point and carries the angle itself.
        if (c.turned) {
            EXPECT_EQ(moves[1].method, kRotary);
            EXPECT_EQ(moves[1].args[0], c.rotary);
        }
        // A turn that is not sent leaves lastRotary at 0, so the record of the table's angle
        // matches what was really commanded.
        EXPECT_EQ(m_frame->m_ProgramRun.m_run.lastRotary, c.turned ? c.rotary : 0.0);
    }
}

TEST_F(RunFeedTest, ARecordInAnotherCoordinateSystemIsNotDrivenButStillFed) {
    ent_tp* point = Record(kKindPoint, 3, Ips(2));
    // Slot 9 differs from CurrentPcsSlot, which SetUp sets to 0. The record is still returned and
    // stays the fed step, but its two points give no moves; with slot 0 both are sent.
    for (std::int32_t slot : {9, 0}) {
        point->pcsSlot = slot;
        m_frame->m_ProgramRun.m_run.fedStep = point;
        ClearControlLog();
        EXPECT_EQ(m_frame->m_ProgramRun.FeedRunStep(point), point);
        EXPECT_EQ(m_frame->m_ProgramRun.m_run.fedStep, point);
        EXPECT_EQ(Moves().size(), slot == 0 ? 2u : 0u) << slot;
    }
}

TEST_F(RunFeedTest, NothingMovesBeforeTheRunHasLocatedThePart) {
    auto path = Path(Ips(2));
    // The single condition changed from SetUp; the path is refused with 0 and nothing reaches the
    // table.
    m_frame->Document().partLocated = 0;
    EXPECT_EQ(m_frame->ProgramRun().DriveStepPath(path.get(), 1, 1, FALSE, -1, FALSE, FALSE), 0);
    EXPECT_TRUE(Moves().empty());
}

TEST_F(RunFeedTest, EachRowOfTheFeedTableFeedsFromItsSite) {
    m_frame->OnCmdIntercept();
    ASSERT_NE(cmdIntercept, nullptr);
    ent_tp* fed = Record(kKindCircle, 10);
    ent_tp* previous = Record(kKindCircle, 9);
    ent_tp* restyle = Record(kKindStylus, 10);
    restyle->methodId = ID_STYLI_RESET;
    // One row per case: the record offered, the step fed before it, whether a re-run is pending,
    // the expected log lines and whether the record becomes the fed step. With feature 10 fed,
    // step 300 is fed as number 11 but not as number 8. Step 101 is not fed even as 11, and step
    // 755 is fed with nothing before it.
    const struct {
        const char* row;
        ent_tp* record;
        ent_tp* fedBefore;
        bool reRun;
        std::vector<CString> lines;
        bool becomesFed;
    } cases[] = {
        {"step 101", Step(101, 11), fed, false, {}, false},
        {"step 755", Step(755, 11), nullptr, false, {"Fed From 7, Feature #11"}, true},
        {"step fed", nullptr, nullptr, false, {"Fed From 8, Feature #12"}, true},
        {"step after", Step(300, 11), fed, false, {"Fed From 9, Feature #11"}, true},
        {"step before", Step(300, 8), fed, false, {}, false},
        {"stylus change", nullptr, fed, false, {}, false},
        {"stylus fed", restyle, restyle, false, {"Fed From 4, Feature #10"}, true},
        {"feature fed", fed, fed, false, {"Fed From 11, Feature #10"}, true},
        {"feature after", Record(kKindPlane, 11), fed, false, {"Fed From 12, Feature #11"}, true},
        {"re-run", fed, fed, true, {"Fed From 10, Feature #9", "Fed From 11, Feature #10"}, true},
        {"nothing fed", Record(kKindPlane, 11), nullptr, false, {}, false},
    };
    for (const auto& c : cases) {
        ent_tp* record = c.record;
        ent_tp* before = c.fedBefore;
        // A null record stands for two rows, told apart by their lines. Without lines it is a
        // stylus change; with lines it is a step that is already the fed step, so record and
        // before must be the same object.
        if (!record && c.lines.empty()) {  // the stylus change of the dispatch
            record = Record(kKindStylus, 11);
            record->methodId = ID_STYLUS_CHANGE;
        } else if (!record) {
            record = before = Step(300, 12);
        }
        cmdIntercept->Clear();
        m_frame->m_ProgramRun.m_run.fedStep = before;
        // Zeroed so that the site checked below can come from this call alone.
        m_frame->m_ProgramRun.m_run.feedSite = 0;
        m_frame->m_ProgramRun.m_run.reRunCount = c.reRun ? 1 : 0;
        m_frame->m_ProgramRun.m_run.reRunRequest = c.reRun ? 1 : 0;
        // In a re-run the master step is fed ahead of the record. That gives two lines, feature 9
        // from site 10 and then feature 10 from site 11.
        masterStep = c.reRun ? previous : nullptr;
        ent_tp* result = m_frame->m_ProgramRun.FeedRunStep(record);
        EXPECT_EQ(FedLines(), c.lines) << c.row;
        EXPECT_EQ(result, c.becomesFed ? record : nullptr) << c.row;
        EXPECT_EQ(m_frame->m_ProgramRun.m_run.fedStep, c.becomesFed ? record : before) << c.row;
        // A stylus change writes no line and leaves the fed step alone, so the recorded site is
        // the sign that the call reached its branch.
        if (record->methodId == ID_STYLUS_CHANGE) {
            EXPECT_EQ(m_frame->m_ProgramRun.m_run.feedSite, 3) << c.row;
        }
    }
}

TEST_F(RunFeedTest, TheFirstDccStepAfterAJoystickSectionSwitchesBackAndAJoystickStepAfterItSaysSo) {
    // DCC is available and not switched off, but the run starts under the joystick. This is the
    // state in which a step can cause a switch.
    m_frame->Settings().m_bDccAvailable = TRUE;
    m_frame->Settings().m_bDccOffWhileAvailable = FALSE;
    m_frame->m_ProgramRun.m_bDccRun = FALSE;
    // Makes a point step with an SO and an MP point. The value under kKeyClearanceIp decides the
    // mode: 1 keeps the step under the joystick, 0 makes it a DCC step.
    auto step = [&](int number, int joystick) {
        ent_tp* r = Record(kKindPoint, number, {{CPmacPt::kSO}, {CPmacPt::kMP}});
        r->CreateDataArray();
        r->attributes->SetBasicInt(kKeyClearanceIp, joystick);
        return r;
    };
    EXPECT_EQ(m_frame->ProgramRun().StartStepMotion(step(1, 1)), 0);
    EXPECT_FALSE(m_frame->m_ProgramRun.m_bDccRun) << "a joystick step stays under the joystick";

    ent_tp* dcc = step(2, 0);
    // Set to 1 beforehand so that the 0 checked further down shows that waiting clears it.
    m_frame->m_ProgramRun.m_bStepComplete = 1;
    // StartStepMotion returns 1 when the step has to wait and 0 when it may go on.
    EXPECT_EQ(m_frame->ProgramRun().StartStepMotion(dcc), 1) << "the step waits at the start of its path";
    EXPECT_TRUE(m_frame->m_ProgramRun.m_bDccRun);
    EXPECT_EQ(m_frame->m_ProgramRun.m_run.dccSwitched, 1);
    CDccTargetDlg* target = m_frame->Machine().GetDccTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->IsWindowVisible());
    EXPECT_EQ(target->GetMessageText(), AfxLoadString(2548));
    EXPECT_EQ(target->GetZone(), 0.0);
    double start[3];
    // The target is held in machine coordinates, so the first path point is converted from its own
    // coordinate system before comparing.
    PcsToMcs(start, dcc->motionPath->GetFirstPt()->position, std::int16_t(dcc->motionPath->GetFirstPt()->pcsSlot), 1);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(target->GetTarget()[i], start[i], 1e-12) << i;
    EXPECT_EQ(m_frame->m_ProgramRun.m_bStepComplete, 0);
    target->OnContinue();
    // The window is gone only after pending messages have been handled, so the check for null has
    // to follow the pump.
    AfxPumpUntilIdle();
    EXPECT_EQ(m_frame->Machine().GetDccTarget(), nullptr) << "Continue closes it";
    EXPECT_EQ(m_frame->ProgramRun().StartStepMotion(dcc), 0) << "confirmed, the step goes on";
    ClearControlLog();
    // Makes dcc the fed step, so FeedRunStep treats it as the current feature and drives its path.
    m_frame->m_ProgramRun.m_run.fedStep = dcc;
    m_frame->m_ProgramRun.FeedRunStep(dcc);
    const std::vector<Move> moves = Moves();
    ASSERT_EQ(moves.size(), 2u) << "the step is driven under DCC";
    EXPECT_EQ(moves[1].method, kMeasure);

    std::vector<CString> told;
    // Answers the message box that the next joystick step raises; the text is kept because exactly
    // one message is expected.
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        told.push_back(r.text);
        return IDOK;
    });
    ClearControlLog();
    EXPECT_EQ(m_frame->ProgramRun().StartStepMotion(step(3, 1)), 0);
    EXPECT_EQ(told, std::vector<CString>{AfxLoadString(2547)});
    EXPECT_NE(ControlLog().Find(FormatString("table %d()", kJoystick).c_str()), -1);
    EXPECT_FALSE(m_frame->m_ProgramRun.m_bDccRun);
    EXPECT_EQ(m_frame->m_ProgramRun.m_run.dccSwitched, 0);

    // A DCC step whose path is taken away. The run still switches to DCC, but there is no target
    // to confirm, so it returns 0 and dccSwitched stays 0.
    ent_tp* pathless = step(4, 0);
    delete pathless->motionPath;
    pathless->motionPath = nullptr;
    EXPECT_EQ(m_frame->ProgramRun().StartStepMotion(pathless), 0) << "no start to wait at";
    EXPECT_TRUE(m_frame->m_ProgramRun.m_bDccRun);
    EXPECT_EQ(m_frame->m_ProgramRun.m_run.dccSwitched, 0);

    m_frame->m_ProgramRun.m_bDccRun = FALSE;
    m_frame->Settings().m_bDccOffWhileAvailable = TRUE;
    EXPECT_EQ(m_frame->ProgramRun().StartStepMotion(step(4, 0)), 0);
    EXPECT_FALSE(m_frame->m_ProgramRun.m_bDccRun) << "a machine set to manual operation never switches";
}

TEST_F(RunFeedTest, AReRunRetractsToTheStandOffPointAndProbesSlowerEachTime) {
    // The points lie at x = 1 to 4, with the SO points at 2 and 4 around the MP at 3. The retract
    // goes from 4 straight to 2, leaving out the measuring point, and the new run starts at 2, so
    // x = 1 is not visited.
    ent_tp* point = Record(kKindPoint, 6, {{CPmacPt::kIP}, {CPmacPt::kSO}, {CPmacPt::kMP}, {CPmacPt::kSO}});
    point->CreateDataArray();
    point->attributes->SetBasicInt(kKeyRerunRetrace, 1);
    masterStep = point;
    m_frame->Document().runStatus.Start(1);
    // With two runs counted, 0.3 becomes the 0.1 expected in the table below.
    probingSpeed = 0.3;
    m_frame->m_ProgramRun.m_run.reRunCount = 2;
    ClearControlLog();
    // The message is posted, not sent, so nothing has happened until the queue is pumped.
    m_frame->PostMessage(CProgramRun::WM_RERUN_STEP);
    AfxPumpUntilIdle();
    const std::vector<Move> calls = Moves(true);
    ASSERT_EQ(calls.size(), 6u) << ControlLog();
    const struct {
        int method;
        double x;
        double tag;
    } expected[] = {
        {kAbsolute, 4, 0.0}, {kAbsolute, 2, 0.0},  // the retract, untagged
        {kProbing, 0.1, 0.0},                      // a third of the probing speed after two runs
        {kAbsolute, 2, Tag(6, 1, 1)},              // from the stand-off point on
        {kMeasure, 0, Tag(6, 2, 1)},
        {kAbsolute, 4, Tag(6, 3, 1)},
    };
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].method, expected[i].method) << i;
        // The MP lies at x = 3 and the probe has to travel past it to touch, so just a lower bound
        // is checked here.
        if (expected[i].method == kMeasure) {
            EXPECT_GT(calls[i].args[0], 3.0) << "a measuring move aims through its point";
        } else {
            EXPECT_NEAR(calls[i].args[0], expected[i].x, 1e-12) << i;
        }
        if (expected[i].method != kProbing) {
            EXPECT_NEAR(calls[i].args[3], expected[i].tag, 1e-9) << i;
        }
    }
}

TEST_F(RunFeedTest, APathTooLongForItsMoveTagsIsRefusedWithAMessage) {
    // The last of 10000 points would get Tag(1, 9999, 1) = 2.000001, which reads as a tag of step
    // 2. The whole path is refused before its first move.
    auto path = Path(Ips(10000));
    std::vector<CString> told;
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        told.push_back(r.text);
        return IDOK;
    });
    EXPECT_EQ(m_frame->ProgramRun().DriveStepPath(path.get(), 1, 1, FALSE, -1, FALSE, FALSE), 0);
    EXPECT_TRUE(Moves().empty());
    EXPECT_EQ(told, std::vector<CString>{AfxLoadString(4113201)});
}

TEST_F(RunFeedTest, AMachineThatIsNotReadyStopsTheRunInsteadOfMoving) {
    SetTableValue(kTableIsHomed, 0);
    // The operator is asked to home the machine and declines.
    int asked = 0;
    CModalResponderScope answer([&](CModalRequest&) {
        ++asked;
        return INT_PTR(IDCANCEL);
    });
    m_frame->Document().runStatus.Start(1);
    auto path = Path(Ips(2));
    EXPECT_EQ(m_frame->ProgramRun().DriveStepPath(path.get(), 1, 1, FALSE, -1, FALSE, FALSE), 0);
    EXPECT_TRUE(Moves().empty());
    EXPECT_EQ(m_frame->Document().runStatus.Value(), 0);
    // The refused path has cleared the run status, so the run is started again for the retract.
    m_frame->Document().runStatus.Start(1);
    auto retract = Path({{CPmacPt::kSO}, {CPmacPt::kIP}});
    m_frame->ProgramRun().RetractStepPath(retract.get());
    EXPECT_TRUE(Moves().empty());
    // Both the drive and the retract have to ask, so at least two questions are expected.
    EXPECT_GE(asked, 2);
}

TEST_F(RunFeedTest, StagingQualificationAndAHeadChangeMoveAsTheirStepsAsk) {
    // With the machine at the origin, the staging X equals the distance still to go.
    m_frame->Machine().m_dMachinePosition[0] = m_frame->Machine().m_dMachinePosition[1] =
        m_frame->Machine().m_dMachinePosition[2] = 0.0;
    // Step 600 moves for 0.5 but not for 0.49, so a machine close enough to the stage stays where
    // it is. Steps 600 and 601 differ in the hold value they send.
    const struct {
        int code;
        double stagingX;
        double hold;  // 0: no move
    } cases[] = {{600, 0.5, -24}, {601, 2.0, -25}, {600, 0.49, 0}};
    for (const auto& c : cases) {
        AfxGetProfile().WriteProfileDouble("SYSTEM SETTINGS", "Robot Stage X", c.stagingX);
        ClearControlLog();
        m_frame->ProgramRun().TrackRunFeature(Step(c.code, 1), 0, 0);
        const std::vector<Move> moves = Moves();
        ASSERT_EQ(moves.size(), c.hold ? 1u : 0u) << c.code << " " << c.stagingX;
        if (c.hold) {
            EXPECT_EQ(moves[0].method, kHold);
            EXPECT_EQ(moves[0].args[0], c.stagingX);
            EXPECT_EQ(moves[0].args[4], c.hold);
        }
    }

    ent_tp* qualify = Step(200, 2);
    qualify->motionPath = Path(Ips(1)).release();
    // Starts from 0 so that the 278 checked below is known to be set by this step.
    m_frame->Document().session.command = 0;
    ClearControlLog();
    m_frame->ProgramRun().TrackRunFeature(qualify, 0, 0);
    EXPECT_EQ(m_frame->Document().session.command, 278);
    EXPECT_EQ(Moves().size(), 1u);
    m_frame->Document().session.command = 0;

    // A stylus step without a path only changes the stylus, and only to another one.
    m_frame->m_ProgramRun.m_run.lastStylus = 1;
    EXPECT_EQ(m_frame->ProgramRun().DriveStepPath(nullptr, 3, 0, TRUE, 2, TRUE, FALSE), 1);
    EXPECT_EQ(m_frame->ProgramRun().DriveStepPath(nullptr, 3, 0, TRUE, 1, TRUE, FALSE), 0);
    EXPECT_EQ(m_frame->ProgramRun().DriveStepPath(nullptr, 3, 0, FALSE, 2, TRUE, FALSE), 0);
}
