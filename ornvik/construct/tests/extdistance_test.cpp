// The extended distances: the two dialogs of sides (a cylinder and a sphere, two points), the circle nodes
// of "Extended Distances", what the distance construction records from them and what a run makes of it.
#include <cmath>
#include <QWidget>
#include <functional>
#include "constructtest.h"
#include "ornvik/construct/constructids.h"
#include "ornvik/construct/extdistance.h"
#include "ornvik/construct/extendeddistances.h"

namespace {
// Runs the action on the one dialog of type D the construction opens and answers with what it returns;
// every other modal call fails the test.
template <class D>
class DialogAnswer {
public:
    // The responder answers for as long as this object lives, so it has to be declared before the
    // construction is started. act is copied into the handler, while opened is only a pointer and
    // must outlive the object.
    explicit DialogAnswer(std::function<INT_PTR(D&)> act, int* opened = nullptr)
        : m_scope([act, opened](CModalRequest& r) -> INT_PTR {
              // A window of another type fails the test here and is cancelled, so the construction
              // still gets an answer and act never receives a null dialog.
              auto* d = dynamic_cast<D*>(r.window);
              EXPECT_NE(d, nullptr) << r.Describe();
              if (!d) return IDCANCEL;
              if (opened) ++*opened;
              return act(*d);
          }) {}

private:
    CModalResponderScope m_scope;
};

// Picks a node of a dialog as a left click on it does.
void Click(CNodeCanvas& canvas, const PlotNode& node, UINT message = WM_LBUTTONDOWN) {
    canvas.OnSchematicMouse(message, node.x, node.y);
}

// The tests that end with this expect a recorded step, so the result set by the OK button has to
// win over the IDCANCEL returned here. That value only matters where OK has not ended the dialog.
INT_PTR PressOk(CWnd& dialog) {
    PressButton(&dialog, IDOK);
    return IDCANCEL;
}

class ExtDistanceTest : public ConstructTest {
protected:
    void SetUp() override {
        ConstructTest::SetUp();
        // The expected texts depend on these globals: three places for lengths, as in "6.500", and
        // two for angles, as in "-126.87".
        displayPrecision = 3;
        toleranceColumn = 0;
        anglePrecision[0] = 2;
    }
    void TearDown() override {
        // Recording a polar distance sets this bit in the global state, and without the reset it
        // would carry over into the tests that follow.
        systemState.generalFlags.SetBits(Bitflags::Polar, false);
        displayPrecision = 0;
        anglePrecision[0] = 0;
        ConstructTest::TearDown();
    }
    // Starts the construction on the features added so far and compares the step count before and
    // after. Null means no step was added; without the comparison a cancelled run would hand back
    // the feature that was added last, such as the second circle.
    ent_tp* Extended() {
        const int before = StepCount();
        constructing.OnConstructDistance(ID_CONSTRUCT_EXT_DISTANCE);
        return StepCount() > before ? LastStep() : nullptr;
    }
    // The circle dialog as a run sets it up, never shown, on the two circles; whether it laid out the nodes.
    static bool Laid(CExtendedDistances& d, const ent_tp* a, const ent_tp* b) {
        // The dialog gets the bare pointers, so both features must stay in place while it is used.
        // The unit factor comes from the first circle alone, so a test that wants metric output
        // sets that flag before calling this.
        d.m_pFirst = a;
        d.m_pSecond = b;
        d.m_dUnitFactor = a->GetUnitFactor();
        d.m_nFormat = CExtendedDistances::Cartesian;
        return d.ComputeNodes();
    }
    static void ExpectNode(const PlotNode& node, double x, double y, double z, double tolerance = 1e-9) {
        EXPECT_NEAR(node.point[0], x, tolerance);
        EXPECT_NEAR(node.point[1], y, tolerance);
        EXPECT_NEAR(node.point[2], z, tolerance);
    }
};
}  // namespace

// The axis is Z and the sphere's centre lies 5 away from it along X; its height of 3 adds nothing,
// since the distance is taken square to the axis. The radii 1.0 and 0.5 are then added or
// subtracted according to the nodes.
TEST_F(ExtDistanceTest, ACylinderAndASphereThroughTheirDialog) {
    const double a[3] = {0, 0, 0}, b[3] = {0, 0, 10};
    // The sphere first: the cylinder is the first feature whichever source it is.
    ent_tp* sphere = AddSphere(5, 0, 3, 0.5);
    ent_tp* cylinder = AddCylinder(a, b, 1.0);
    // Nodes 0 to 2 belong to the cylinder and 3 to 5 to the sphere, numbered from the far side of
    // one to the far side of the other. Thus 0 and 5 give 5 + 1 + 0.5 = 6.5, 2 and 3 give 5 - 1 -
    // 0.5 = 3.5, and 2 and 5 give 5 - 1 + 0.5 = 4.5.
    struct Case {
        int first, second;
        double value;
        const char* label;
    } cases[] = {{0, 5, 6.5, "External / External"},
                 {1, 4, 5.0, "Center / Center"},
                 {2, 3, 3.5, "Internal / Internal"},
                 {2, 5, 4.5, "Internal / External"}};
    for (const Case& c : cases) {
        CString label, shown, warning;
        DialogAnswer<CExtDistCylSphere> answer([&](CExtDistCylSphere& d) {
            EXPECT_DOUBLE_EQ(d.GetRadius1(), 1.0);
            EXPECT_DOUBLE_EQ(d.GetRadius2(), 0.5);
            Click(d, d.GetNode(c.first));
            Click(d, d.GetNode(c.second));
            d.GetDlgItemText(CExtDistSides::IDC_SELECTION, label);
            d.GetDlgItemText(CDialogDefault::IDC_WARNING, warning);
            shown = d.GetDistanceText();
            EXPECT_DOUBLE_EQ(d.GetDistance(), c.value);
            return PressOk(d);
        });
        ent_tp* e = Extended();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(label, c.label);
        EXPECT_EQ(shown, FormatString("%.3lf", c.value));
        EXPECT_EQ(warning, "Choose the nodes which will be used to determine the distance between the cylinderand "
                           "sphere.");
        EXPECT_EQ(e->method, 'e');
        // The distance is a single number kept in delta[0]; it is not split over the axes.
        EXPECT_NEAR(e->block.distance.delta[0], c.value, 1e-12);
        EXPECT_EQ(e->block.distance.delta[1], 0.0);
        // These two fields carry the picked nodes, and a replay has nothing else to tell it which
        // sides were meant.
        EXPECT_EQ(e->auxInt1, c.first);
        EXPECT_EQ(e->subMethodId, c.second);
        // The sources keep the order in which the features were added, sphere first, although the
        // dialog puts the cylinder first. The same pair is expected in each round, so distances
        // recorded in earlier rounds must not become sources themselves.
        EXPECT_EQ(Sources(e), (std::vector<int>{sphere->uniqueId, cylinder->uniqueId}));
        // The run takes the recorded nodes again without asking.
        ASSERT_TRUE(Replay(e));
        EXPECT_NEAR(LastStep()->block.distance.delta[0], c.value, 1e-12);
    }
}

// The centres are 10 apart (6, 8, 0) and only the first point has a tip radius, 0.1, to add or
// subtract: node 0 gives 10.1, node 2 gives 9.9 and node 1 the plain 10.
TEST_F(ExtDistanceTest, TwoPointsOfWhichOnlyTheFirstWasProbed) {
    host.stylusRadii[1] = 0.1;
    AddPoint(0, 0, 0);
    AddPoint(6, 8, 0, '5', 'C');
    struct Case {
        int first, second;
        double value;
    } cases[] = {{0, 4, 10.1}, {2, 4, 9.9}, {1, 4, 10.0}};
    for (const Case& c : cases) {
        DialogAnswer<CExtDistPts> answer([&](CExtDistPts& d) {
            // The second point was not probed, so of its nodes 3 to 5 only the centre, 4, is on
            // offer.
            for (int n = 0; n < CExtDistSides::kNodes; ++n)
                EXPECT_EQ(d.GetNode(n).pickable > 0, n != 3 && n != 5) << n;
            // Nodes that cannot be picked leave the second end unchosen.
            Click(d, d.GetNode(5));
            Click(d, d.GetNode(3));
            EXPECT_EQ(d.GetSecondNode(), -1);
            Click(d, d.GetNode(c.first));
            Click(d, d.GetNode(c.second));
            return PressOk(d);
        });
        ent_tp* e = Extended();
        ASSERT_NE(e, nullptr);
        EXPECT_NEAR(e->block.distance.delta[0], c.value, 1e-12) << c.first;
    }
}

// The inner nodes give 0.1 - 0.1 - 0.1 = -0.1, as the two tips overlap. Both the dialog and the
// recorded step must show 0.1, without the sign.
TEST_F(ExtDistanceTest, TwoProbedPointsCloserThanTheirTipsGiveTheMagnitude) {
    host.stylusRadii[1] = 0.1;
    AddPoint(0, 0, 0);
    AddPoint(0.1, 0, 0);
    double distance = -1;
    DialogAnswer<CExtDistPts> answer([&](CExtDistPts& d) {
        Click(d, d.GetNode(2));
        Click(d, d.GetNode(3));
        distance = d.GetDistance();
        return PressOk(d);
    });
    ent_tp* e = Extended();
    ASSERT_NE(e, nullptr);
    EXPECT_NEAR(distance, 0.1, 1e-12);
    EXPECT_NEAR(e->block.distance.delta[0], 0.1, 1e-12);
}

// OK is accepted in this dialog even with nothing chosen: a step is still recorded, with distance
// 0 and -1 for both nodes. The circle dialog behaves differently and stays open.
TEST_F(ExtDistanceTest, OkBeforeAnyPickAndClearSelection) {
    const double a[3] = {0, 0, 0}, b[3] = {0, 0, 10};
    AddCylinder(a, b, 1.0);
    AddSphere(5, 0, 3, 0.5);
    DialogAnswer<CExtDistCylSphere> answer([](CExtDistCylSphere& d) {
        Click(d, d.GetNode(0));
        Click(d, d.GetNode(5));
        // Both ends are picked first, so the -1 values below come from the clearing and not from a
        // dialog that was never touched.
        PressButton(&d, CExtDistSides::IDC_CLEAR);
        EXPECT_EQ(d.GetFirstNode(), -1);
        EXPECT_EQ(d.GetSecondNode(), -1);
        EXPECT_EQ(d.GetSelectionText(), " / ");
        return PressOk(d);
    });
    ent_tp* e = Extended();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->block.distance.delta[0], 0.0);
    EXPECT_EQ(e->auxInt1, -1);
    EXPECT_EQ(e->subMethodId, -1);
}

TEST_F(ExtDistanceTest, ACancelledDialogEndsWithNothingDone) {
    const double a[3] = {0, 0, 0}, b[3] = {0, 0, 10};
    AddCylinder(a, b, 1.0);
    AddSphere(5, 0, 3, 0.5);
    // Reset after the features have been added, so that only the cancelled construction can raise
    // the count.
    host.stepsCompleted = 0;
    DialogAnswer<CExtDistCylSphere> answer([](CExtDistCylSphere&) { return IDCANCEL; });
    EXPECT_EQ(Extended(), nullptr);
    EXPECT_EQ(host.stepsCompleted, 0);
    EXPECT_TRUE(host.messageIds.empty());
}

// The reach is measured on each axis separately and includes the limit. An offset of (10, -10)
// still hits, though it is about 14.1 away in a straight line, while 11 along one axis misses.
// Hovering follows the same rule as picking.
TEST_F(ExtDistanceTest, APickReachesTenDrawingUnitsFromANode) {
    const double a[3] = {0, 0, 0}, b[3] = {0, 0, 10};
    AddCylinder(a, b, 1.0);
    AddSphere(5, 0, 3, 0.5);
    DialogAnswer<CExtDistCylSphere> answer([](CExtDistCylSphere& d) {
        const PlotNode n0 = d.GetNode(0), n4 = d.GetNode(4);
        d.OnSchematicMouse(WM_LBUTTONDOWN, n0.x + 11, n0.y);
        EXPECT_EQ(d.GetFirstNode(), -1);
        d.OnSchematicMouse(WM_LBUTTONDOWN, n0.x + 10, n0.y - 10);
        EXPECT_EQ(d.GetFirstNode(), 0);
        d.OnSchematicMouse(WM_MOUSEMOVE, n4.x, n4.y + 11);
        EXPECT_EQ(d.GetHoveredNode(), -1);
        d.OnSchematicMouse(WM_MOUSEMOVE, n4.x - 10, n4.y + 10);
        EXPECT_EQ(d.GetHoveredNode(), 4);
        return IDCANCEL;
    });
    Extended();
    // The circles' dialog the same.
    CExtendedDistances circles;
    ent_tp* c1 = AddCircle(0, 0, 0, 2);
    ent_tp* c2 = AddCircle(10, 0, 0, 1);
    ASSERT_TRUE(Laid(circles, c1, c2));
    const PlotNode n7 = circles.GetNode(7);
    // In the circle dialog the right button chooses the end node; the left one chooses the start.
    circles.OnSchematicMouse(WM_RBUTTONDOWN, n7.x, n7.y - 11);
    EXPECT_EQ(circles.m_nEnd, -1);
    circles.OnSchematicMouse(WM_RBUTTONDOWN, n7.x + 10, n7.y - 10);
    EXPECT_EQ(circles.m_nEnd, 7);
}

// With radii 2 and 1 and centres 10 apart, the outer tangent touches where the cosine is (2 - 1) /
// 10 = 0.1. That gives x = 2 * 0.1 = 0.2 and y = 2 * sqrt(0.99) = 1.98997 on the first circle, and
// 10.1 and 0.99499 on the second. The metric flag must not change this, since the geometry is held
// in inches.
TEST_F(ExtDistanceTest, TangentPointsOfTwoCircles) {
    for (bool metric : {false, true}) {
        ent_tp* c1 = AddCircle(0, 0, 0, 2);
        ent_tp* c2 = AddCircle(10, 0, 0, 1);
        c1->flags.SetBits(Bitflags::Metric, metric);
        c2->flags.SetBits(Bitflags::Metric, metric);
        CExtendedDistances d;
        ASSERT_TRUE(Laid(d, c1, c2));
        ASSERT_TRUE(d.HasTangentPoints()) << metric;
        for (int n : {23, 25}) {
            // Nodes 23 and 24 are one tangent, 25 and 26 the other. Which of them lies above is
            // left open, so the sign is read from the node; the partner must then be on the same
            // side.
            const double side = d.GetNode(n).point[1] > 0 ? 1.0 : -1.0;
            ExpectNode(d.GetNode(n), 0.2, side * 1.98997, 0, 1e-5);
            ExpectNode(d.GetNode(n + 1), 10.1, side * 0.99499, 0, 1e-5);
        }
        // A negative product proves that the two tangents lie on opposite sides of the line of
        // centres.
        EXPECT_LT(d.GetNode(23).point[1] * d.GetNode(25).point[1], 0.0);
    }
}

TEST_F(ExtDistanceTest, EqualCirclesTouchOnThePerpendicularsThroughTheirCentres) {
    ent_tp* c1 = AddCircle(1, 1, 0, 1.5);
    ent_tp* c2 = AddCircle(7, 9, 0, 1.5);
    CExtendedDistances d;
    ASSERT_TRUE(Laid(d, c1, c2));
    ASSERT_TRUE(d.HasTangentPoints());
    // The unit vector between the centres: (6, 8) divided by 10. With equal radii the tangents run
    // parallel to it, so each touching point must be offset from its centre at a right angle.
    const double across[3] = {0.6, 0.8, 0};
    for (int n = 23; n <= 26; ++n) {
        // Odd tangent nodes lie on the first circle, even ones on the second.
        const double* centre = n % 2 ? c1->location : c2->location;
        double off[3];
        VecSub(off, d.GetNode(n).point, centre, 3);
        EXPECT_NEAR(VecDot(off, across, 3), 0.0, 1e-12) << n;
        EXPECT_NEAR(VecNorm(off, 3), 1.5, 1e-12) << n;
    }
}

TEST_F(ExtDistanceTest, AnIrCircleKeepsItsRadiusWhenAlignedWithTheFeatures) {
    ent_tp* c1 = AddCircle(0, 0, 0, 2, '2', 0, '4');
    ent_tp* c2 = AddCircle(3, 4, 0, 1, '2', 0, '8');
    CExtendedDistances d;
    ASSERT_TRUE(Laid(d, c1, c2));
    // In the layout aligned with the features, nodes 13 to 16 lie on the first circle and 19 to 22
    // on the second, so their distance from the centre must equal the radius.
    for (int n = 13; n <= 16; ++n) EXPECT_NEAR(PointDistance(d.GetNode(n).point, c1->location, 3), 2.0, 1e-12) << n;
    for (int n = 19; n <= 22; ++n) EXPECT_NEAR(PointDistance(d.GetNode(n).point, c2->location, 3), 1.0, 1e-12) << n;
    // Along the line of the centres.
    ExpectNode(d.GetNode(13), 1.2, 1.6, 0);
    // Node 13 is 2 * (0.6, 0.8) = (1.2, 1.6); node 14 is the same offset turned a quarter
    // anticlockwise.
    ExpectNode(d.GetNode(14), -1.6, 1.2, 0);
    // The low numbers follow the axes instead of the line of centres, so these stay at (2, 0) and
    // (0, -2) wherever the second circle is.
    ExpectNode(d.GetNode(2), 2, 0, 0);
    ExpectNode(d.GetNode(3), 0, -2, 0);
    // Halfway between the two centres, (3, 4) / 2.
    ExpectNode(d.GetNode(6), 1.5, 2, 0);
}

TEST_F(ExtDistanceTest, CartesianAndPolarResults) {
    ent_tp* c1 = AddCircle(0, 0, 0, 1);
    ent_tp* c2 = AddCircle(3, 4, 0, 1);
    CExtendedDistances d;
    ASSERT_TRUE(Laid(d, c1, c2));
    // Nodes 1 and 7 are the two centres. The result is start minus end, (0, 0) - (3, 4), hence
    // both values are negative; in polar form that is radius 5 at atan2(-4, -3) = -126.87 degrees.
    d.m_nStart = 1;
    d.m_nEnd = 7;
    ASSERT_TRUE(d.ComputeResult());
    EXPECT_EQ(d.GetText(0), "-3.000");
    EXPECT_EQ(d.GetText(1), "-4.000");
    EXPECT_EQ(d.GetLabel(0), "X");
    EXPECT_EQ(d.GetLabel(1), "Y");
    EXPECT_EQ(d.GetText(2), "");
    d.m_nFormat = CExtendedDistances::Polar;
    ASSERT_TRUE(d.ComputeResult());
    EXPECT_EQ(d.GetText(0), "5.000");
    EXPECT_EQ(d.GetText(1), "-126.87");
    EXPECT_EQ(d.GetLabel(0), "Pol-R");
    EXPECT_EQ(d.GetLabel(1), "AX/Y");
    // Polar changes only the texts and labels. The vector stays Cartesian, so switching back and
    // forth loses nothing.
    EXPECT_DOUBLE_EQ(d.m_dResult[0], -3.0);
    EXPECT_DOUBLE_EQ(d.m_dResult[1], -4.0);
    // Only one end: no result and no texts.
    d.m_nEnd = -1;
    EXPECT_FALSE(d.ComputeResult());
    EXPECT_EQ(d.GetText(0), "");
}

// Tangent points need centres further apart than the difference of the radii, here 5 - 1 = 4. A
// circle at 4 touches from inside and has none; at 4.1 they exist.
TEST_F(ExtDistanceTest, NestedCirclesHaveNoTangentPoints) {
    struct Case {
        double x, r2;
        bool tangents;
    } cases[] = {{1, 1, false}, {4, 1, false}, {4.1, 1, true}};
    for (const Case& c : cases) {
        AddCircle(0, 0, 0, 5);
        AddCircle(c.x, 0, 0, c.r2);
        bool hidden = false;
        int alignment = -1;
        DialogAnswer<CExtendedDistances> answer([&](CExtendedDistances& d) {
            EXPECT_EQ(d.HasTangentPoints(), c.tangents);
            // isHidden() tells whether the button itself was hidden. isVisible() would be false
            // for every child as long as the dialog is not on screen.
            hidden = d.GetDlgItem(CExtendedDistances::IDC_TANGENT_POINTS)->GetSafeHwnd()->isHidden();
            d.m_nAlignment = CExtendedDistances::TangentPoints;
            // Asking for tangent points that do not exist makes ComputeNodes fall back to the PCS
            // alignment; it does not keep a choice without nodes.
            d.ComputeNodes();
            alignment = d.m_nAlignment;
            return IDCANCEL;
        });
        EXPECT_EQ(Extended(), nullptr);
        EXPECT_EQ(hidden, !c.tangents) << c.x;
        EXPECT_EQ(alignment, c.tangents ? CExtendedDistances::TangentPoints : CExtendedDistances::AlignInPcs) << c.x;
    }
}

TEST_F(ExtDistanceTest, OkNeedsTwoDifferentNodes) {
    AddCircle(0, 0, 0, 2);
    AddCircle(10, 0, 0, 1);
    struct Case {
        int start, end;
        bool ends;
    } cases[] = {{1, 1, false}, {1, -1, false}, {-1, 7, false}, {1, 7, true}};
    // A node of -1 means that end is not clicked. Node 1 can be taken as start and end at once,
    // one with each button, and OK must then refuse it.
    for (const Case& c : cases) {
        bool ended = false;
        DialogAnswer<CExtendedDistances> answer([&](CExtendedDistances& d) {
            if (c.start > 0) Click(d, d.GetNode(c.start));
            if (c.end > 0) Click(d, d.GetNode(c.end), WM_RBUTTONDOWN);
            PressButton(&d, IDOK);
            // Read inside the handler, because the IDCANCEL returned next is what closes a dialog
            // that OK has left open.
            ended = d.GetModalResult() == IDOK;
            return IDCANCEL;
        });
        Extended();
        EXPECT_EQ(ended, c.ends) << c.start << " " << c.end;
    }
}

TEST_F(ExtDistanceTest, TheCircleDistanceIsRecordedAndReplayed) {
    ent_tp* c1 = AddCircle(0, 0, 0, 2);
    ent_tp* c2 = AddCircle(10, 0, 0, 1);
    const int picks[][2] = {{2, 10}, {13, 21}, {23, 24}};
    for (const auto& pick : picks) {
        DialogAnswer<CExtendedDistances> answer([&](CExtendedDistances& d) {
            // The node number fixes the alignment: above 22 tangent points, above 11 aligned with
            // the features, otherwise aligned in PCS. The three picks cover one case each.
            const int alignment = pick[0] > 22 ? 2 : pick[0] > 11 ? 1 : 0;
            // The alignment is set before the clicks, so that the nodes are picked in the layout
            // they belong to.
            PressButton(&d, alignment == 0   ? CExtendedDistances::IDC_ALIGN_PCS
                            : alignment == 1 ? CExtendedDistances::IDC_ALIGN_FEATURES
                                             : CExtendedDistances::IDC_TANGENT_POINTS);
            PressButton(&d, CExtendedDistances::IDC_POLAR);
            EXPECT_EQ(d.m_nAlignment, alignment);
            Click(d, d.GetNode(pick[0]));
            Click(d, d.GetNode(pick[1]), WM_RBUTTONDOWN);
            return PressOk(d);
        });
        ent_tp* e = Extended();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->method, 'E');
        EXPECT_EQ(e->plane, 'A');
        EXPECT_EQ(e->auxInt1, pick[0]);
        EXPECT_EQ(e->subMethodId, pick[1]);
        EXPECT_TRUE(e->flags.TestBits(Bitflags::Polar));
        EXPECT_TRUE(systemState.generalFlags.TestBits(Bitflags::Polar));
        EXPECT_EQ(Sources(e), (std::vector<int>{c1->uniqueId, c2->uniqueId}));
        double recorded[3];
        // Copied before the replay, so that the comparison does not depend on e staying as it was.
        // The length check rules out two zero vectors agreeing by chance.
        VecCopy(recorded, e->block.distance.delta, 3);
        EXPECT_GT(VecNorm(recorded, 3), 1.0);
        // Replayed on an object that is never shown, the same nodes give the same vector.
        ASSERT_TRUE(Replay(e));
        ent_tp* again = LastStep();
        ASSERT_NE(again, e);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(again->block.distance.delta[i], recorded[i], 1e-12) << pick[0];
        EXPECT_EQ(again->auxInt1, pick[0]);
        EXPECT_EQ(again->subMethodId, pick[1]);
    }
    // Circles re-measured one inside the other have no tangent points: the run's question, no distance.
    ent_tp* tangent = LastStep();
    // With radius 20 the second circle encloses the first: the centres are 10 apart, less than 20
    // - 2 = 18. The recorded nodes 23 and 24 no longer exist, so the replay adds no step and asks
    // its one question.
    c2->block.circle.radius = 20;
    const int steps = StepCount();
    ASSERT_TRUE(Replay(tangent));
    EXPECT_EQ(StepCount(), steps);
    EXPECT_EQ(host.abortQuestions, 1);
}

// The centres coincide, so there is no direction between them to normalise, and a division by that
// zero length would spread NaN into the nodes. Nodes 1 to 22 must all fall on the common centre
// instead.
TEST_F(ExtDistanceTest, CirclesOfNoSizeAtOnePlaceStayFinite) {
    ent_tp* c1 = AddCircle(2, 3, 0, 0);
    ent_tp* c2 = AddCircle(2, 3, 0, 0);
    CExtendedDistances d;
    ASSERT_TRUE(Laid(d, c1, c2));
    EXPECT_FALSE(d.HasTangentPoints());
    for (int n = 1; n <= 22; ++n) {
        EXPECT_TRUE(std::isfinite(d.GetNode(n).x) && std::isfinite(d.GetNode(n).y)) << n;
        ExpectNode(d.GetNode(n), 2, 3, 0);
    }
    d.m_nStart = 1;
    d.m_nEnd = 13;
    // Two different nodes at the same place still count as a result, with a vector of length zero.
    ASSERT_TRUE(d.ComputeResult());
    EXPECT_EQ(VecNorm(d.m_dResult, 3), 0.0);
}

TEST_F(ExtDistanceTest, TheResultIsShownInTheFirstCirclesPlaneAndUnits) {
    // The plane chooses the axes and their order. For '4' the vector (-3, 0, -4) is shown as Z
    // then X, and the angle is atan2(-3, -4) = -143.13. In the metric case 3, 4 and 5 inches
    // become 76.2, 101.6 and 127 mm.
    struct Case {
        char plane;
        double x, y, z;
        bool metric;
        const char *first, *second, *firstLabel, *secondLabel, *radius, *angle, *angleLabel;
    } cases[] = {
        {'4', 3, 0, 4, false, "-4.000", "-3.000", "Z", "X", "5.000", "-143.13", "AZ/X"},
        {'6', 0, 3, 4, false, "-3.000", "-4.000", "Y", "Z", "5.000", "-126.87", "AY/Z"},
        {'5', 3, 4, 0, false, "-3.000", "-4.000", "X", "", "5.000", "0.00", ""},
        {'2', 3, 4, 0, true, "-76.200", "-101.600", "X", "Y", "127.000", "-126.87", "AX/Y"},
    };
    for (const Case& c : cases) {
        ent_tp* c1 = AddCircle(0, 0, 0, 1, c.plane);
        ent_tp* c2 = AddCircle(c.x, c.y, c.z, 1, c.plane);
        // Only the first circle is flagged, which shows that the units come from it. This must
        // precede Laid, which reads the unit factor.
        c1->flags.SetBits(Bitflags::Metric, c.metric);
        CExtendedDistances d;
        ASSERT_TRUE(Laid(d, c1, c2));
        d.m_nStart = 1;
        d.m_nEnd = 7;
        ASSERT_TRUE(d.ComputeResult());
        EXPECT_EQ(d.GetText(0), c.first) << c.plane;
        EXPECT_EQ(d.GetText(1), c.second) << c.plane;
        EXPECT_EQ(d.GetLabel(0), c.firstLabel) << c.plane;
        EXPECT_EQ(d.GetLabel(1), c.secondLabel) << c.plane;
        // The vector itself stays in inches.
        EXPECT_NEAR(VecNorm(d.m_dResult, 3), 5.0, 1e-12);
        d.m_nFormat = CExtendedDistances::Polar;
        ASSERT_TRUE(d.ComputeResult());
        EXPECT_EQ(d.GetText(0), c.radius) << c.plane;
        EXPECT_EQ(d.GetText(1), c.angle) << c.plane;
        EXPECT_EQ(d.GetLabel(1), c.angleLabel) << c.plane;
    }
}
