/*
 * Recalls features into another coordinate system, directly through CRecall and as recorded steps
 * of a run, and checks what the new step holds. Sources are built while the machine system is
 * current; a test then switches CurrentPcsSlot to 5 and recalls, so the difference between the
 * systems shows in the results. Message boxes are answered from a prepared list that also collects
 * their texts, which lets a test prove that a question was asked or left out. The stylus database
 * and the current slot are shared by the process and are reset after each test.
 */
#include "constructtest.h"
#include "ornvik/construct/constructmath.h"
#include "ornvik/model/commandids.h"

namespace {
// The tip radius; the stylus in the database is given twice this as its diameter.
constexpr double kTip = 0.0625;

// Answers each message box with the next answer, noting its text.
class MessageAnswers {
public:
    // The handler keeps a reference to said, so that list has to outlive this object.
    MessageAnswers(std::vector<INT_PTR> answers, std::vector<CString>& said)
        : m_scope([this, &said](CModalRequest& r) -> INT_PTR {
              said.push_back(r.text);
              // With no answers left a box is cancelled, but its text has been noted already. An
              // empty list thus serves to prove that nothing was asked.
              if (m_answers.empty()) return IDCANCEL;
              const INT_PTR a = m_answers.front();
              m_answers.erase(m_answers.begin());
              return a;
          }),
          m_answers(std::move(answers)) {}

private:
    CModalResponderScope m_scope;
    std::vector<INT_PTR> m_answers;
};

// The sources live in the machine system; the current system is PCS 5, turned 90 degrees about Z and
// shifted to (1, 2, 3).
class RecallTest : public ConstructTest {
protected:
    void SetUp() override {
        ConstructTest::SetUp();
        view_tp& pcs = PcsTable[5];
        pcs.number = 5;
        Set3(pcs.origin, 1, 2, 3);
        // The rows are the axes in machine coordinates: X of PCS 5 is the machine's +Y, and its Y
        // is the machine's -X.
        Set3(pcs.axes[0], 0, 1, 0);
        Set3(pcs.axes[1], -1, 0, 0);
        Set3(pcs.axes[2], 0, 0, 1);
        auto* stylus = new Stylus_tp;
        stylus->id = 1;
        stylus->diameter = 2 * kTip;
        ASSERT_TRUE(TheStylusDb().AddOrReplace(stylus));
    }
    void TearDown() override {
        // The stylus and the slot would otherwise carry over into the next test, whose sources
        // must be built in the machine system.
        TheStylusDb().RemoveStylus(1);
        CurrentPcsSlot = 0;
        ConstructTest::TearDown();
    }
    // The recall with the current system PCS 5 unless the test chose another; the new step, or null.
    ent_tp* Recall(const ent_tp* source, int mode = 0, int choice = kRecallNoChoice) {
        const int before = StepCount();
        // The host and the fixture both keep a last feature number. The larger one is set before
        // the recall and the result is copied back, so that features made later do not reuse a
        // number.
        host.lastFeatureNumber = std::int16_t(std::max<int>(host.lastFeatureNumber, lastNumber));
        CRecall(host, host).RecallFeature(source->featureNumber, mode, choice);
        lastNumber = host.lastFeatureNumber;
        return StepCount() > before ? LastStep() : nullptr;
    }
    ent_tp* ProbedPoint(char direction, char method = 'M', int command = 0) {
        ent_tp* p = AddPoint(0, 0, 0, direction, method);
        p->methodId = command;
        return p;
    }
};
}  // namespace

TEST_F(RecallTest, PointsAreCompensatedAlongTheAxesOfTheCurrentSystem) {
    ent_tp* probed = ProbedPoint('6');
    ent_tp* computed = ProbedPoint('6', 'C');
    ent_tp* solid = ProbedPoint('6');
    Set3(solid->location, 4, 5, 6);
    CurrentPcsSlot = 5;

    const ent_tp* moved = Recall(probed);
    ASSERT_TRUE(moved);
    // +X of PCS 5 is machine +Y.
    ExpectVector(moved->block.point.point, 0, kTip, 0);
    EXPECT_EQ(moved->method, 'R');
    EXPECT_EQ(moved->pcsSlot, 5);
    EXPECT_EQ(moved->stylusId, 1);
    EXPECT_EQ(probed->useCount, 1);

    const ent_tp* kept = Recall(computed);
    ASSERT_TRUE(kept);
    // A computed point has no tip to allow for, so it stays where it was, even with the same
    // direction and stylus.
    ExpectVector(kept->block.point.point, 0, 0, 0);

    const ent_tp* asPoint = Recall(solid, kRecallAs3dPoint);
    ASSERT_TRUE(asPoint);
    EXPECT_EQ(asPoint->plane, '5');
    EXPECT_EQ(asPoint->auxInt1, kRecallAs3dPoint);
    // Recalled as a 3D point, a probed point is not compensated either: with plane '5' there is no
    // single axis to move it along.
    ExpectVector(asPoint->block.point.point, 4, 5, 6);
    // (4, 5, 6) less the origin (1, 2, 3), on the turned axes.
    ExpectVector(asPoint->location, 3, -3, 3);
}

TEST_F(RecallTest, AStylusGoneFromTheDatabaseStaysOnThePoint) {
    ent_tp* probed = ProbedPoint('8');
    probed->stylusId = 7;
    const ent_tp* point = Recall(probed);
    ASSERT_TRUE(point);
    // The recall goes through without a stylus record, and the new step keeps the id it was given
    // instead of falling back to another stylus.
    EXPECT_EQ(point->stylusId, 7);
    EXPECT_FALSE(TheStylusDb().HasStylus(7));
}

TEST_F(RecallTest, ATiltedCylinderIsLocatedWhereItsAxisCrossesTheCurrentXyPlane) {
    const double tilt = 30.0 * 3.14159265358979323846 / 180.0;
    // The same shape at three sizes, with tolerances in proportion, so that a fixed threshold in
    // the intersection would show up at the small or the large end.
    for (double scale : {0.001, 1.0, 10000.0}) {
        const double a[3] = {0, 0, scale}, b[3] = {std::sin(tilt) * scale, 0, scale + std::cos(tilt) * scale};
        ent_tp* cylinder = AddCylinder(a, b, 0.5 * scale);
        view_tp& pcs = PcsTable[5];
        Set3(pcs.origin, scale, 2 * scale, 3 * scale);
        // Switched for the recall alone; the cylinder of the next pass has to be built in the
        // machine system again.
        CurrentPcsSlot = 5;
        const ent_tp* r = Recall(cylinder);
        CurrentPcsSlot = 0;
        ASSERT_TRUE(r);
        EXPECT_EQ(r->plane, '2');
        // The axis meets machine z = 3 scale at x = 2 scale tan 30.
        const double x = 2 * scale * std::tan(tilt);
        // For scale 1 the axis starts at z 1 and rises 2 to reach z 3, at x = 1.1547. Less the
        // origin (1, 2, 3) and on the turned axes this is (-2, -0.1547, 0).
        EXPECT_NEAR(r->location[0], -2 * scale, 1e-12 * scale);
        EXPECT_NEAR(r->location[1], scale - x, 1e-12 * scale);
        EXPECT_NEAR(r->location[2], 0.0, 1e-12 * scale);
    }
}

TEST_F(RecallTest, APlaneAlongAnAxisHasNoInterceptThere) {
    const double point[3] = {2, 0, 0}, normal[3] = {1, 0, 0};
    ent_tp* plane = AddPlane(point, normal);
    CurrentPcsSlot = 5;
    const ent_tp* r = Recall(plane);
    ASSERT_TRUE(r);
    // Machine x = 2 is y = -1 of PCS 5; the plane runs along X and Z of PCS 5.
    EXPECT_NEAR(r->location[1], -1.0, 1e-9);
    double p[3], n[3], expected[3];
    bool crosses[3];
    McsToPcs(p, point, 5, 1);
    RotateToPcs(n, normal, 5);
    // In PCS 5 the point is (-2, -1, -3) and the normal (0, -1, 0), so the dot product is 1 and
    // the Y intercept 1 / -1 = -1. The recall must store the same values as this function for X
    // and Z too, where the plane does not cross.
    PlaneAxisIntercepts(p, n, expected, crosses);
    EXPECT_FALSE(crosses[0]);
    EXPECT_FALSE(crosses[2]);
    EXPECT_EQ(r->location[0], expected[0]);
    EXPECT_EQ(r->location[2], expected[2]);
}

TEST_F(RecallTest, TheWalkTakesTheFirstLiveFeatureOfTheWholeId) {
    ent_tp* gone = ProbedPoint('8');
    gone->flags.SetBits(Bitflags::Deleted, true);
    const int completed = host.stepsCompleted;
    EXPECT_FALSE(Recall(gone));
    // A deleted source makes no feature but still completes the step.
    EXPECT_EQ(host.stepsCompleted, completed + 1);

    ent_tp* low = ProbedPoint('8');
    ent_tp* high = ProbedPoint('8');
    low->uniqueId = 5;
    // The two ids agree in their low 15 bits, and the lower one stands first in the program. A
    // search on a shortened id would stop at the wrong point and raise its use count.
    high->uniqueId = 32768 + 5;
    const ent_tp* r = Recall(high);
    ASSERT_TRUE(r);
    EXPECT_EQ(high->useCount, 1);
    EXPECT_EQ(low->useCount, 0);
    EXPECT_EQ(CDataArray::OrEmpty(r->attributes).GetAttribInt(kKeyPointListOwner, 0), 32768 + 5);

    const ent_tp* again = Recall(r);
    ASSERT_TRUE(again);
    // Recalling a recalled point passes on the id of the original source, not that of the recall
    // in between.
    EXPECT_EQ(CDataArray::OrEmpty(again->attributes).GetAttribInt(kKeyPointListOwner, 0), 32768 + 5);
}

TEST_F(RecallTest, ACircleOfPlaneFiveAsksOnlyWhenItChangesSystem) {
    ent_tp* circle = AddCircle(1, 2, 0, 0.5, '5');
    std::vector<CString> said;
    {
        MessageAnswers none({}, said);
        const ent_tp* r = Recall(circle);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->kind, kKindPoint);
        EXPECT_EQ(r->plane, '5');
        // Within its own system the circle becomes a point at its centre without a question.
        ExpectVector(r->location, 1, 2, 0);
    }
    EXPECT_TRUE(said.empty());
    // Now the circle belongs to a different system than the current one, which is what brings up
    // the box; cancelling it leaves the program unchanged.
    CurrentPcsSlot = 5;
    MessageAnswers cancel({IDCANCEL}, said);
    EXPECT_FALSE(Recall(circle));
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].Find("recalling a 2D feature into a new PCS"), -1);
}

TEST_F(RecallTest, ASlotInItsOwnSystemIsCopiedMadeAPointOrLeft) {
    ent_tp* slot = Base(kKindSlot, 'A', 'W');
    slot->block.slot.approach1 = '6';
    slot->block.slot.approach2 = '4';
    Set3(slot->block.slot.centre, 1, 1, 0);
    Append(slot);
    struct Case {
        INT_PTR answer;
        std::int16_t kind;  // 0: nothing made
    } cases[] = {{IDYES, kKindSlot}, {IDNO, kKindPoint}, {IDCANCEL, 0}};
    // The same slot is recalled three times, and the answer decides: Yes gives a slot, No a point,
    // Cancel nothing.
    for (const Case& c : cases) {
        std::vector<CString> said;
        MessageAnswers answer({c.answer}, said);
        const ent_tp* r = Recall(slot);
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].Find("recall as a Slot/Web"), -1);
        if (!c.kind) {
            EXPECT_FALSE(r);
            continue;
        }
        ASSERT_TRUE(r);
        EXPECT_EQ(r->kind, c.kind);
        EXPECT_EQ(r->method, 'R');
        if (c.kind == kKindPoint) {
            // The point takes its direction from the first approach of the slot, '6', not from the
            // slot's own plane 'A'.
            EXPECT_EQ(r->plane, '6');
        } else {
            EXPECT_EQ(r->methodId, 436);
        }
    }
}

TEST_F(RecallTest, AFourPointIntersectThatCannotBeSolvedAndADistanceOfMethodDMakeNothing) {
    ent_tp* four = Base(kKindSlot, '2', 'I');
    four->hits = new CObList;
    // Two parallel lines: they meet nowhere.
    const double pts[4][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    for (const auto& p : pts) {
        auto* hit = new hit_tp;
        Set3(hit->point, p[0], p[1], p[2]);
        four->hits->AddTail(hit);
    }
    Append(four);
    std::vector<CString> said;
    {
        // Yes accepts the recall; the second answer closes the box that reports the failed
        // intersection, after which nothing is added.
        MessageAnswers yes({IDYES, IDOK}, said);
        EXPECT_FALSE(Recall(four));
    }
    ASSERT_EQ(said.size(), 2u);
    EXPECT_NE(said[1].Find("do not lie in the same plane"), -1);

    ent_tp* distance = Append(Base(kKindDistance, 'A', 'd'));
    said.clear();
    const int completed = host.stepsCompleted;
    MessageAnswers none({}, said);
    EXPECT_FALSE(Recall(distance));
    EXPECT_TRUE(said.empty());
    // Unlike a deleted source, this distance does not complete a step: no box, no feature and no
    // count.
    EXPECT_EQ(host.stepsCompleted, completed);
}

TEST_F(RecallTest, TheRunBuildsEachRecordedRecallAgainWithoutAsking) {
    ent_tp* point = ProbedPoint('8');
    ent_tp* circle = AddCircle(1, 2, 0, 0.5, '2');
    const double at[3] = {0, 0, 2}, up[3] = {0, 0, 1};
    ent_tp* plane = AddPlane(at, up, '8');
    const double apex[3] = {0, 0, 4}, base[3] = {0, 0, 1};
    ent_tp* cone = AddCone(base, apex, 0.25, 20.0);
    struct Step {
        const ent_tp* source;
        std::int16_t kind;
        int constructKind, choice;
        char plane, axis;
    } steps[] = {
        {point, kKindPoint, -1, 0, '8', 0},
        {circle, kKindPoint, 2, 5, '2', 0},
        {plane, kKindPlane, 0, 0, '8', '8'},
        {cone, kKindCone, 0, 0, '2', 0},
    };
    std::vector<CString> said;
    MessageAnswers none({}, said);
    for (const Step& s : steps) {
        // The fixture owns the masters through pointers, so the reference stays good when the list
        // grows in later passes.
        ent_tp& master = *masters.emplace_back(std::make_unique<ent_tp>());
        master.kind = s.kind;
        master.method = 'R';
        // A recorded recall names its source by unique id, where the Recall helper goes by feature
        // number.
        master.reference = s.source->uniqueId;
        master.uniqueId = 900 + int(masters.size());
        master.auxInt1 = s.constructKind;
        master.subMethodId = s.choice;
        master.plane = s.plane;
        master.axisCode = s.axis;
        master.block.cone.sizeMode = '2';
        const int before = StepCount(), completed = host.stepsCompleted;
        // Replay does not pass through the Recall helper, so the feature numbers are matched by
        // hand here and copied back below.
        host.lastFeatureNumber = std::int16_t(lastNumber);
        EXPECT_TRUE(Replay(&master));
        lastNumber = host.lastFeatureNumber;
        ASSERT_EQ(StepCount(), before + 1) << s.kind;
        EXPECT_EQ(host.stepsCompleted, completed + 1) << s.kind;
        const ent_tp* made = LastStep();
        // The step built in the run takes over the unique id of its master.
        EXPECT_EQ(made->uniqueId, master.uniqueId);
        EXPECT_EQ(made->kind, s.kind);
        EXPECT_EQ(made->method, 'R');
        if (s.source == circle) {
            // The recorded choice is applied without asking: the point lies on the circle at its
            // +X side, 1 + 0.5 = 1.5, not at the centre.
            ExpectVector(made->location, 1.5, 2, 0);
        } else if (s.source == plane) {
            EXPECT_EQ(made->axisCode, '8');
        } else if (s.source == cone) {
            EXPECT_EQ(made->plane, '2');
        }
    }
    EXPECT_TRUE(said.empty());
}
