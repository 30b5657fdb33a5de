// The bisector: the pair rule and its enabling, the point, line and plane bisectors, the operator's choices
// and their replay in a run, and the Bisect dialog's columns and pre-selection.
#include <cmath>
#include <memory>
#include "constructtest.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "ornvik/construct/bisect.h"
#include "ornvik/construct/bisectdlg.h"
#include "ornvik/construct/constructids.h"
#include "ornvik/coordsys/dialogs/selectaxisdlg.h"
#include "ornvik/ui/ornmessagedlg.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

// Answers the Point/Line question, the Select Axis question and the Bisect dialog; records what was asked.
struct Answers {
    INT_PTR pointOrLine = IDCANCEL;  // IDYES "&Point", IDNO "&Line"
    int bisectRadio = 0;             // 0 keeps the pre-selection, else 1 or 2
    bool cancelBisect = false;
    // The counts add up over every dialog answered with the same object, so a test that expects an
    // exact number starts with a fresh Answers.
    int bisectDialogs = 0, axisQuestions = 0;
    CString message;               // the last message box's text
    int preselected = 0;           // the radio the Bisect dialog opened with
    CString columns[2][6];         // pierce values then attitude values, per candidate
    CString axisCaptions[3];
    bool axisEnabled[3] = {};
};

// Plays the operator for as long as it lives, telling the dialogs apart by their class. It writes
// into the caller's Answers, which must therefore outlive it. A dialog of another kind fails the
// test.
class Responder {
public:
    explicit Responder(Answers& a)
        : m_scope([&a](CModalRequest& r) -> INT_PTR {
              if (auto* box = dynamic_cast<COrnMessageDlg*>(r.window)) {
                  a.message = box->GetMessage();
                  // Only a box with a middle button and Cancel on the right is taken for the
                  // Point/Line question; other boxes, such as the refusal messages, are noted and
                  // closed with OK.
                  return box->GetRightResult() == IDCANCEL && box->GetMiddleResult() ? a.pointOrLine : IDOK;
              }
              if (auto* dialog = dynamic_cast<CBisectDlg*>(r.window)) {
                  ++a.bisectDialogs;
                  // Read before the radio is changed below, or it would show the test's own choice
                  // and not the one the dialog opened with.
                  a.preselected = dialog->IsDlgButtonChecked(CBisectDlg::IDC_ITEM_1) ? 1 : 2;
                  for (int c = 0; c < 2; ++c)
                      for (int row = 0; row < 3; ++row) {
                          // Rows 0 to 2 are X, Y and Z, so columns[1][4] is the second candidate's
                          // attitude to Y.
                          a.columns[c][row] = dialog->PierceValue(c, row);
                          a.columns[c][3 + row] = dialog->AttitudeValue(c, row);
                      }
                  if (a.cancelBisect) return IDCANCEL;
                  if (a.bisectRadio)
                      dialog->CheckRadioButton(CBisectDlg::IDC_ITEM_1, CBisectDlg::IDC_ITEM_2,
                                               a.bisectRadio == 1 ? CBisectDlg::IDC_ITEM_1 : CBisectDlg::IDC_ITEM_2);
                  // Goes through the dialog's own OK button, so that its handler takes over the
                  // radio just set.
                  PressButton(dialog, IDOK);
                  return IDOK;
              }
              if (auto* question = dynamic_cast<CSelectAxisDlg*>(r.window)) {
                  ++a.axisQuestions;
                  for (int axis = 0; axis < 3; ++axis) {
                      a.axisCaptions[axis] = question->GetCaption(axis);
                      a.axisEnabled[axis] =
                          question->GetDlgItem(CSelectAxisDlg::IDC_AXIS_X + axis)->IsWindowEnabled() != FALSE;
                  }
                  // Z is pressed whatever is enabled, so a test that reaches this question needs a
                  // plane that crosses Z.
                  PressButton(question, CSelectAxisDlg::IDC_AXIS_Z);
                  return '8';
              }
              ADD_FAILURE() << r.Describe();
              return IDCANCEL;
          }) {}

private:
    CModalResponderScope m_scope;
};

class BisectTest : public ConstructTest {
protected:
    void SetUp() override {
        ConstructTest::SetUp();
        // The expected texts depend on these globals: four decimals give "1.0000" and two for
        // angles give "45.00". TearDown puts the precisions back to 0 so that they do not reach
        // other tests.
        toleranceColumn = 0;
        inchPrecision[0] = 4;
        anglePrecision[0] = 2;
    }
    void TearDown() override {
        inchPrecision[0] = 0;
        anglePrecision[0] = 0;
        ConstructTest::TearDown();
    }
    // Compares the step count before and after, because after a refusal LastStep would return one
    // of the source features and pass for a result. The responder lives only for this call.
    ent_tp* Bisect(Answers& answers) {
        Responder responder(answers);
        const int before = StepCount();
        constructing.OnConstructBisector();
        return StepCount() > before ? LastStep() : nullptr;
    }
    // Installs no responder of its own; the caller holds one to prove that the replay asked
    // nothing. The option is the candidate number that the first construction stored in
    // subMethodId.
    ent_tp* ReplayBisector(const ent_tp* a, const ent_tp* b, std::int16_t kind, int option, char plane) {
        return ReplayRecorded(kind, 'B', option, plane, 0, a, b);
    }
    static void ExpectNear3(const double* p, double x, double y, double z, double tolerance = 1e-9) {
        EXPECT_NEAR(p[0], x, tolerance);
        EXPECT_NEAR(p[1], y, tolerance);
        EXPECT_NEAR(p[2], z, tolerance);
    }
    // The unit direction of a line feature.
    static void Direction(const ent_tp& line, double out[3]) {
        VecSub(out, line.block.line.end, line.block.line.start, 3);
        VecNormalize(out, out, 3);
    }
    static CString Text(UINT id) { return AfxLoadString(id); }
};

// A candidate as the construction hands it to the dialog.
ent_tp LineCandidate(double angleDeg, double x = 0.0, double y = 0.0) {
    // The line is one unit long and starts at (x, y, 0): 90 degrees at (3, 0) ends at (3, 1, 0).
    ent_tp c;
    c.kind = kKindLine;
    c.method = 'C';
    c.plane = 'A';
    c.pcsSlot = CurrentPcsSlot;
    Set3(c.block.line.start, x, y, 0);
    Set3(c.block.line.end, x + std::cos(angleDeg * kPi / 180.0), y + std::sin(angleDeg * kPi / 180.0), 0);
    return c;
}
}  // namespace

TEST_F(BisectTest, PointsMidwayWithThePlaneCodeOfTheirDirections) {
    ent_tp* a = AddCircle(0, 0, 1, 2, '2');
    ent_tp* b = AddCircle(10, 4, 3, 1, '2');
    EXPECT_TRUE(constructing.IsEnabled(ID_CONSTRUCT_BISECTOR));
    Answers answers;
    ent_tp* p = Bisect(answers);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kind, kKindPoint);
    EXPECT_EQ(p->method, 'C');
    EXPECT_EQ(p->auxInt1, 'B');
    EXPECT_EQ(p->subMethodId, 0);
    EXPECT_EQ(p->plane, 'A');
    // Each coordinate is the mean of the two centres: (0+10)/2, (0+4)/2 and (1+3)/2. The radii 2
    // and 1 play no part.
    ExpectNear3(p->block.point.point, 5, 2, 2);
    EXPECT_EQ(Sources(p), (std::vector<int>{a->uniqueId, b->uniqueId}));

    // Spatial points of two systems.
    AddPoint(0, 0, 0, '5');
    ent_tp* other = AddPoint(4, 6, 8, '5');
    // Moving one point to another system is no obstacle for two spatial points; the result then
    // carries plane 'D'.
    other->pcsSlot = 3;
    ent_tp* q = Bisect(answers);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->plane, 'D');
    ExpectNear3(q->block.point.point, 2, 3, 4);
}

TEST_F(BisectTest, PointsWithoutACommonDirectionOrSystemAreRefusedWithTheRuleMessage) {
    struct Case {
        const char* name;
        bool otherSystem;
        UINT message;
    };
    // The first pair shares a system but no direction, the second a direction but no system, and
    // each has its own message.
    for (const Case& c : {Case{"plane-A circle and X point", false, 2674}, Case{"X points of two systems", true, 2675}}) {
        SCOPED_TRACE(c.name);
        if (c.otherSystem) {
            AddPoint(0, 0, 0, '6');
            AddPoint(2, 0, 0, '6')->pcsSlot = 3;
        } else {
            AddCircle(0, 0, 0, 1, '2');
            AddPoint(2, 0, 0, '6');
        }
        const int completed = host.stepsCompleted;
        Answers answers;
        EXPECT_EQ(Bisect(answers), nullptr);
        EXPECT_EQ(answers.message, c.message == 2674 ? AfxFormatStringId(2674, 2) : Text(2675));
        // A refusal must still complete the step, and exactly once.
        EXPECT_EQ(host.stepsCompleted, completed + 1);
    }
}

TEST_F(BisectTest, ParallelLinesGiveTheirMidlineWithoutAsking) {
    // The second line runs the opposite way, from x = 3 to -7. The midline still follows the first
    // line: it starts halfway between y = 0 and y = 10 beside the first line's start and is one
    // unit long.
    const double a0[3] = {0, 0, 0}, a1[3] = {10, 0, 0}, b0[3] = {3, 10, 0}, b1[3] = {-7, 10, 0};
    AddLine(a0, a1, 'A');
    AddLine(b0, b1, 'A');
    Answers answers;
    ent_tp* line = Bisect(answers);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(answers.bisectDialogs, 0);
    EXPECT_EQ(line->kind, kKindLine);
    EXPECT_EQ(line->subMethodId, 0);
    ExpectNear3(line->block.line.start, 0, 5, 0);
    ExpectNear3(line->block.line.end, 1, 5, 0);
}

TEST_F(BisectTest, CoincidingLinesAreRefusedAtAnyScale) {
    // The test for coincidence has to be relative to the size of the lines. A fixed tolerance
    // would take the close pair below for one line at the smallest scale, where the gap is only
    // 1e-12.
    for (double scale : {1e-6, 1.0, 1e6}) {
        SCOPED_TRACE(scale);
        const double a0[3] = {0, 0, 0}, a1[3] = {10 * scale, 0, 0}, b0[3] = {3 * scale, 0, 0},
                     b1[3] = {5 * scale, 0, 0};
        AddLine(a0, a1, 'A');
        AddLine(b0, b1, 'A');
        // The host collects messages over all passes, so the list is emptied for the exact
        // comparison below.
        host.messageIds.clear();
        Answers answers;
        EXPECT_EQ(Bisect(answers), nullptr);
        EXPECT_EQ(host.messageIds, (std::vector<UINT>{1242}));
        // Lines a millionth of their size apart are parallel, not one line.
        const double c0[3] = {0, 1e-6 * scale, 0}, c1[3] = {10 * scale, 1e-6 * scale, 0};
        AddLine(a0, a1, 'A');
        AddLine(c0, c1, 'A');
        ent_tp* mid = Bisect(answers);
        ASSERT_NE(mid, nullptr);
        EXPECT_NEAR(mid->block.line.start[1], 0.5e-6 * scale, 1e-9 * scale);
    }
}

TEST_F(BisectTest, CrossingLinesOfferBothBisectorsAndTheRunRebuildsThePick) {
    // The lines are y = 1 and x = 2 and cross at (2, 1). Their unit directions (1, 0) and (0, 1)
    // add up to slope 1, the first candidate, and subtract to slope -1, the second.
    const double a0[3] = {0, 1, 0}, a1[3] = {10, 1, 0}, b0[3] = {2, -5, 0}, b1[3] = {2, 5, 0};
    ent_tp* a = AddLine(a0, a1, 'A');
    ent_tp* b = AddLine(b0, b1, 'A');
    Answers answers;
    answers.bisectRadio = 2;
    ent_tp* line = Bisect(answers);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(answers.bisectDialogs, 1);
    EXPECT_EQ(answers.preselected, 1);
    // Candidate 1 is y = x - 1, candidate 2 y = 3 - x: their intercepts on X and Y, their angles.
    EXPECT_EQ(answers.columns[0][0], "1.0000");
    EXPECT_EQ(answers.columns[0][1], "-1.0000");
    EXPECT_EQ(answers.columns[0][3], "45.00");
    EXPECT_EQ(answers.columns[0][4], "-135.00");
    EXPECT_EQ(answers.columns[1][0], "3.0000");
    EXPECT_EQ(answers.columns[1][1], "3.0000");
    EXPECT_EQ(answers.columns[1][3], "-45.00");
    EXPECT_EQ(line->subMethodId, 2);
    double d[3];
    Direction(*line, d);
    ExpectNear3(line->block.line.start, 2, 1, 0);
    // Equal and opposite components mean slope -1, whichever way along the line the direction
    // points.
    EXPECT_NEAR(std::fabs(d[0] + d[1]), 0.0, 1e-9);

    Answers none;
    Responder responder(none);
    // The recorded option 2 replaces the dialog: the replay must end at the same point with the
    // dialog count still 0.
    ent_tp* again = ReplayBisector(a, b, kKindLine, 2, 'A');
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(none.bisectDialogs, 0);
    EXPECT_EQ(again->subMethodId, 2);
    ExpectNear3(again->block.line.end, line->block.line.end[0], line->block.line.end[1], 0);

    // Cancel in the dialog: no feature, the step completed.
    AddLine(a0, a1, 'A');
    AddLine(b0, b1, 'A');
    Answers cancel;
    cancel.cancelBisect = true;
    const int completed = host.stepsCompleted;
    EXPECT_EQ(Bisect(cancel), nullptr);
    EXPECT_EQ(host.stepsCompleted, completed + 1);
}

// When a first point is itself the closest point, its distance along the line is 0, and that must
// not be read as "no crossing found". In the skew case the closest points are (0,0,0) and (0,0,5),
// so the bisector starts at z = 2.5.
TEST_F(BisectTest, LinesWhoseFirstPointIsTheirClosestPointAreNotTakenAsParallel) {
    struct Case {
        const char* name;
        double b0[3], b1[3];
        char plane;
    };
    const double a0[3] = {0, 0, 0}, a1[3] = {10, 0, 0};
    for (const Case& c : {Case{"perpendicular from one corner", {0, 0, 0}, {0, 10, 0}, 'A'},
                          Case{"skew, first points closest", {0, 0, 5}, {0, 10, 5}, '5'}}) {
        SCOPED_TRACE(c.name);
        AddLine(a0, a1, c.plane);
        AddLine(c.b0, c.b1, c.plane);
        Answers answers;
        // Chooses candidate 1 outright, so that the expected direction, the sum of both lines'
        // directions, does not hang on the preselection.
        answers.bisectRadio = 1;
        ent_tp* line = Bisect(answers);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(answers.bisectDialogs, 1);
        double d[3];
        Direction(*line, d);
        ExpectNear3(d, std::sqrt(0.5), std::sqrt(0.5), 0);
        ExpectNear3(line->block.line.start, 0, 0, c.b0[2] / 2);
    }
}

TEST_F(BisectTest, ParallelPlanesGiveTheMidPlaneFromTheFirstPlanesHits) {
    const double p1[3] = {0, 0, 0}, up[3] = {0, 0, 1}, p2[3] = {50, 50, 10}, down[3] = {0, 0, -1};
    ent_tp* first = AddPlane(p1, up);
    first->hits = new CObList;
    // The four hits have their mean at x = 11, y = 11, and the result takes its place in the plane
    // from there. Their height of 0.5 does not count: z = 5 lies halfway between the planes at 0
    // and 10.
    for (double x : {10.0, 12.0})
        for (double y : {10.0, 12.0}) {
            auto* hit = new hit_tp;
            Set3(hit->point, x, y, 0.5);
            first->hits->AddTail(hit);
        }
    AddPlane(p2, down);
    Answers answers;
    ent_tp* plane = Bisect(answers);
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->kind, kKindPlane);
    EXPECT_EQ(plane->subMethodId, 0);
    EXPECT_EQ(first->method, 'M');
    ExpectNear3(plane->block.plane.point, 11, 11, 5);
    // The second plane faces down, yet the result keeps the first plane's normal. Adding the two
    // opposed normals would leave no direction at all.
    ExpectNear3(plane->block.plane.normal, 0, 0, 1);
    // The plane crosses only Z; X and Y are beyond the limit however near the origin it lies.
    EXPECT_EQ(answers.axisQuestions, 1);
    EXPECT_EQ(answers.axisCaptions[0], "&X = " + Text(1157));
    EXPECT_EQ(answers.axisCaptions[1], "&Y = " + Text(1157));
    EXPECT_EQ(answers.axisCaptions[2].Left(6), "&Z = 5");
    // Only the axis with a pierce point can be chosen.
    EXPECT_FALSE(answers.axisEnabled[0]);
    EXPECT_FALSE(answers.axisEnabled[1]);
    EXPECT_TRUE(answers.axisEnabled[2]);
}

TEST_F(BisectTest, CrossingPlanesOfferTwoBisectorsAndShowAxesTheyDoNotCrossAsBeyondTheLimit) {
    const double p[3] = {0, 0, 3};
    // The normals add up to the Z direction, giving the plane z = 3 through the common point, and
    // subtract to the X direction, giving x = 0.
    const double n1[3] = {std::sqrt(0.5), 0, std::sqrt(0.5)}, n2[3] = {-std::sqrt(0.5), 0, std::sqrt(0.5)};
    ent_tp* a = AddPlane(p, n1);
    ent_tp* b = AddPlane(p, n2);
    Answers answers;
    ent_tp* plane = Bisect(answers);
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(answers.bisectDialogs, 1);
    EXPECT_EQ(answers.preselected, 1);
    const CString beyond = Text(1157);
    // Candidate 1 is the plane z = 3, candidate 2 the plane x = 0, whose pierce point on X is 0.
    EXPECT_EQ(answers.columns[0][0], beyond);
    EXPECT_EQ(answers.columns[0][1], beyond);
    EXPECT_EQ(answers.columns[0][2], "3.0000");
    // A plane through the origin does cross X, at 0, so a pierce value of 0 must not be confused
    // with having none.
    EXPECT_EQ(answers.columns[1][0], "0.0000");
    EXPECT_EQ(answers.columns[1][1], beyond);
    EXPECT_EQ(answers.columns[1][2], beyond);
    EXPECT_EQ(plane->subMethodId, 1);
    ExpectNear3(plane->block.plane.point, 0, 0, 3);
    ExpectNear3(plane->block.plane.normal, 0, 0, 1);

    Answers none;
    Responder responder(none);
    ent_tp* again = ReplayBisector(a, b, kKindPlane, 2, '5');
    ASSERT_NE(again, nullptr);
    // One sum checks both counters: neither the choice of candidate nor the axis question may come
    // up in a replay.
    EXPECT_EQ(none.bisectDialogs + none.axisQuestions, 0);
    EXPECT_EQ(again->subMethodId, 2);
    ExpectNear3(again->block.plane.normal, 1, 0, 0);
}

TEST_F(BisectTest, TwoAxesAnsweredLineGiveTheMeanDirectionAtLeastATenthLong) {
    struct Case {
        double a0[3], a1[3], b0[3], b1[3];
        double start[3], direction[3], length;
    };
    const double h = std::sqrt(0.5);
    // In the first case the closest axis points are (0,0,0) and (0,0,2), so the line starts at z =
    // 1; half the sum of the axis vectors is (5,5,0), 7.07 long. In the second, half the sum is
    // only 0.00707 long and the length is raised to 0.1.
    for (const Case& c : {Case{{0, 0, 0}, {10, 0, 0}, {0, -5, 2}, {0, 5, 2}, {0, 0, 1}, {h, h, 0}, 5 * std::sqrt(2.0)},
                          Case{{0, 0, 0}, {0.01, 0, 0}, {0, 0, 0}, {0, 0.01, 0}, {0, 0, 0}, {h, h, 0}, 0.1}}) {
        AddCylinder(c.a0, c.a1, 1);
        AddCylinder(c.b0, c.b1, 1);
        Answers answers;
        answers.pointOrLine = IDNO;
        ent_tp* line = Bisect(answers);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(answers.message, Text(1332));
        EXPECT_EQ(line->kind, kKindLine);
        EXPECT_EQ(line->plane, '5');
        EXPECT_EQ(line->subMethodId, 0);
        ExpectNear3(line->block.line.start, c.start[0], c.start[1], c.start[2]);
        double d[3];
        Direction(*line, d);
        ExpectNear3(d, c.direction[0], c.direction[1], c.direction[2]);
        EXPECT_NEAR(PointDistance(line->block.line.start, line->block.line.end, 3), c.length, 1e-9);
    }
}

TEST_F(BisectTest, AxesAnsweredPointFollowTheDirectionRule) {
    const double l0[3] = {0, 0, 0}, l1[3] = {10, 0, 0}, c0[3] = {0, 5, 0}, c1[3] = {0, 5, 10};
    for (bool otherSystem : {false, true}) {
        AddLine(l0, l1, 'A', '6');
        // The axis along Z shares no direction with the line in either pass; the second pass also
        // differs in system, and the message for the system is the one expected.
        AddCylinder(c0, c1, 1)->pcsSlot = otherSystem ? 3 : CurrentPcsSlot;
        Answers answers;
        answers.pointOrLine = IDYES;
        const int completed = host.stepsCompleted;
        EXPECT_EQ(Bisect(answers), nullptr);
        EXPECT_EQ(answers.message, otherSystem ? Text(2675) : AfxFormatStringId(2674, 2));
        EXPECT_EQ(host.stepsCompleted, completed + 1);
    }

    // Cancel in the question: no feature, the step completed.
    AddLine(l0, l1, 'A', '6');
    AddCylinder(c0, c1, 1);
    // A fresh Answers holds IDCANCEL for the Point/Line question, so nothing needs to be set to
    // cancel it.
    Answers cancel;
    const int completed = host.stepsCompleted;
    EXPECT_EQ(Bisect(cancel), nullptr);
    EXPECT_EQ(host.stepsCompleted, completed + 1);
}

TEST_F(BisectTest, ThePairRuleDecidesTheCommand) {
    const double a0[3] = {0, 0, 0}, a1[3] = {10, 0, 0}, up[3] = {0, 0, 1};
    struct Case {
        const char* name;
        std::function<void()> add;
        bool enabled;
    };
    const std::vector<Case> cases = {
        {"two lines", [&] { AddLine(a0, a1); AddLine(a0, up); }, true},
        {"sphere and cylinder", [&] { AddSphere(0, 0, 0, 1); AddCylinder(a0, a1, 1); }, true},
        {"point and line", [&] { AddPoint(0, 0, 0); AddLine(a0, a1); }, false},
        {"plane and line", [&] { AddPlane(a0, up); AddLine(a0, a1); }, false},
        {"plane and point", [&] { AddPlane(a0, up); AddPoint(1, 1, 1); }, false},
    };
    // The features pile up from case to case, so every expectation relies on the command judging
    // the two newest ones.
    for (const Case& c : cases) {
        c.add();
        EXPECT_EQ(constructing.IsEnabled(ID_CONSTRUCT_BISECTOR), c.enabled) << c.name;
    }
    // A refused pair: message 1242, the step completed.
    host.messageIds.clear();
    Answers answers;
    // Uses the pair left by the last case, plane and point. That case has to stay a refused one,
    // or the message expected here will not come.
    EXPECT_EQ(Bisect(answers), nullptr);
    EXPECT_EQ(host.messageIds, (std::vector<UINT>{1242}));
}

TEST_F(BisectTest, TheDialogPreselectsTheFlatterLineAndClosesForMixedKinds) {
    struct Case {
        double first, second;
        int preselected;
    };
    // In the first three cases the candidate that rises to the right is preselected, at 30 or 60
    // degrees. The angle to X alone does not decide: 150 degrees lies closer to X than 60, yet 60
    // is taken. In the last case both fall, and the first is kept.
    for (const Case& c : {Case{30, 120, 1}, Case{150, 60, 2}, Case{-30, 60, 2}, Case{-30, 170, 1}}) {
        const ent_tp a = LineCandidate(c.first), b = LineCandidate(c.second);
        CBisectDlg dialog(a, b);
        int preselected = 0;
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            preselected = r.window->IsDlgButtonChecked(CBisectDlg::IDC_ITEM_1) ? 1 : 2;
            CString caption;
            r.window->GetWindowText(caption);
            EXPECT_EQ(caption, Text(1014));
            return IDCANCEL;
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(preselected, c.preselected) << c.first << " " << c.second;
    }

    ent_tp plane;
    plane.kind = kKindPlane;
    const ent_tp line = LineCandidate(30);
    int asked = 0;
    CModalResponderScope scope([&](CModalRequest&) -> INT_PTR {
        ++asked;
        return IDOK;
    });
    CBisectDlg mixed(line, plane);
    // A line and a plane cannot be compared in the same columns, so the dialog reports Cancel
    // without ever opening, which the count of 0 proves.
    EXPECT_EQ(mixed.DoModal(), IDCANCEL);
    EXPECT_EQ(asked, 0);
}

TEST_F(BisectTest, ACandidateAlongAnAxisBeyondTheLimitMakesTheOtherTheChoice) {
    // The far line runs along X at y = 2e8, so its only intercept, on Y, is beyond the limit; the
    // near one crosses X at 3.
    const ent_tp far = LineCandidate(0, 0, 2e8), near = LineCandidate(90, 3, 0);
    int asked = 0;
    CModalResponderScope scope([&](CModalRequest&) -> INT_PTR {
        ++asked;
        return IDCANCEL;
    });
    CBisectDlg first(far, near);
    EXPECT_EQ(first.DoModal(), IDOK);
    // The choice counts from 1. Swapping the candidates below turns 2 into 1, which shows that the
    // limit decides and not the order.
    EXPECT_EQ(first.m_nChoice, 2);
    CBisectDlg second(near, far);
    EXPECT_EQ(second.DoModal(), IDOK);
    EXPECT_EQ(second.m_nChoice, 1);
    EXPECT_EQ(asked, 0);

    // Within a raised limit the operator is asked.
    AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Max Limit", "1e9");
    CBisectDlg shown(far, near);
    EXPECT_EQ(shown.DoModal(), IDCANCEL);
    EXPECT_EQ(asked, 1);
    // The line is parallel to X and never meets it, so this row holds a text; the row for Y now
    // gives the number.
    EXPECT_EQ(shown.PierceValue(0, 0), Text(1307));
    EXPECT_EQ(shown.PierceValue(0, 1), "200000000.0000");
}
