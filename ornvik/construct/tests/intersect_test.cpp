// The intersection: the pair rule and its enabling, the candidate points of each pair, the operator's pick
// and its replay in a run.
#include <QImage>
#include <QWidget>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include "constructtest.h"
#include "ornvik/construct/constructids.h"
#include "ornvik/construct/intersectdialogs.h"
#include "ornvik/construct/intersectgeom.h"
#include "ornvik/measure/intersectcylplane.h"
#include "ornvik/measure/intersectselector.h"
#include "ornvik/ui/bitmapresource.h"

namespace {
// The message id expected in the host when a pair is refused or gives no result.
constexpr UINT kNoCompatible = 1242;

// Adds the two ways a point comes about here: Intersect runs the operator's command on the
// features just added or picked, ReplayPick runs a recorded one on sources passed in.
class IntersectTest : public ConstructTest {
protected:
    ent_tp* Intersect() {
        // The count tells a new step from an old one: when the command adds nothing, LastStep
        // would hand back an earlier feature as if it were the result.
        const int before = StepCount();
        constructing.OnConstructIntersect();
        return StepCount() > before ? LastStep() : nullptr;
    }
    // The pick is the number a recorded point keeps in subMethodId, and 'T' is the code it keeps
    // in auxInt1, so a test can feed a result's own values back in.
    ent_tp* ReplayPick(const ent_tp* a, const ent_tp* b, int pick, char axis = 0) {
        return ReplayRecorded(kKindPoint, 'T', pick, 0, axis, a, b);
    }
    static void ExpectPoint(const double* p, double x, double y, double z) {
        EXPECT_NEAR(p[0], x, 1e-9);
        EXPECT_NEAR(p[1], y, 1e-9);
        EXPECT_NEAR(p[2], z, 1e-9);
    }
};

// Refuses every dialog, counting them: a run must not ask.
class CountDialogs {
public:
    explicit CountDialogs(int& count)
        : m_scope([&count](CModalRequest&) -> INT_PTR {
              ++count;
              return IDCANCEL;
          }) {}

private:
    // Answers for as long as the object lives, so it must be a named local, declared after its
    // counter, which the lambda holds by reference.
    CModalResponderScope m_scope;
};
}  // namespace

TEST_F(IntersectTest, CrossingLinesOfOnePlaneMeetInThatPlane) {
    // The lines run at Z 1 and Z 3 and do not touch in space. Sharing plane 'A', they cross within
    // it at X 5, Y 0, and the point gets Z 0 rather than either height.
    const double a0[3] = {0, 0, 1}, a1[3] = {10, 0, 1}, b0[3] = {5, -5, 3}, b1[3] = {5, 5, 3};
    ent_tp* a = AddLine(a0, a1, 'A');
    ent_tp* b = AddLine(b0, b1, 'A');
    EXPECT_TRUE(constructing.IsEnabled(ID_CONSTRUCT_INTERSECT));
    ent_tp* p = Intersect();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kind, kKindPoint);
    EXPECT_EQ(p->method, 'C');
    EXPECT_EQ(p->auxInt1, 'T');
    // No choice was offered, so no candidate number is recorded; -1 keeps this apart from pick 0,
    // which is a real candidate.
    EXPECT_EQ(p->subMethodId, -1);
    EXPECT_EQ(p->plane, 'A');
    EXPECT_EQ(p->block.point.extraByte, 0);
    ExpectPoint(p->block.point.point, 5, 0, 0);
    EXPECT_EQ(Sources(p), (std::vector<int>{a->uniqueId, b->uniqueId}));
}

TEST_F(IntersectTest, SkewLinesOfferTheirClosestPointsAndTheRunTakesThePickAgain) {
    // Under plane '5' the height counts: the lines pass each other at X 5, Y 0 with Z 0 and Z 2,
    // so the midpoint is (5, 0, 1).
    const double a0[3] = {0, 0, 0}, a1[3] = {10, 0, 0}, b0[3] = {5, -5, 2}, b1[3] = {5, 5, 2};
    ent_tp* a = AddLine(a0, a1, '5');
    ent_tp* b = AddLine(b0, b1, '5');
    std::vector<bool> offered;
    bool pictured = false;
    ent_tp* p = nullptr;
    {
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* dialog = dynamic_cast<CIntersectDialog*>(r.window);
            if (!dialog) return IDCANCEL;
            pictured = dialog->GetPicture().GetSafeHwnd() != nullptr;
            for (int i = 0; i < CIntersectDialog::kCount; ++i)
                offered.push_back(r.window->GetDlgItem(CIntersectDialog::ButtonId(i))->IsWindowEnabled());
            PressButton(r.window, CIntersectDialog::ButtonId(2));
            return IDOK;
        });
        p = Intersect();
    }
    ASSERT_NE(p, nullptr);
    // Skew lines fill the two closest points and, at index 2, their midpoint; the last two buttons
    // have no candidate and stay disabled.
    EXPECT_EQ(offered, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_TRUE(pictured);
    ExpectPoint(p->block.point.point, 5, 0, 1);
    EXPECT_EQ(p->subMethodId, 2);
    EXPECT_EQ(p->plane, '5');
    // extraByte says that extraValue holds a gap, here the distance of 2 between the lines. The
    // crossing lines above leave it 0.
    EXPECT_EQ(p->block.point.extraByte, 1);
    EXPECT_NEAR(p->block.point.extraValue, 2.0, 1e-9);

    int asked = 0;
    // The replay has to work from the recorded pick alone, so a dialog would be counted here and
    // fail the test.
    CountDialogs none(asked);
    ent_tp* again = ReplayPick(a, b, 2);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(asked, 0);
    ExpectPoint(again->block.point.point, 5, 0, 1);
    EXPECT_EQ(again->subMethodId, 2);
}

TEST_F(IntersectTest, CancelInTheChoiceEndsWithoutAFeature) {
    const double a0[3] = {0, 0, 0}, a1[3] = {10, 0, 0}, b0[3] = {5, -5, 2}, b1[3] = {5, 5, 2};
    AddLine(a0, a1, '5');
    AddLine(b0, b1, '5');
    int asked = 0;
    CountDialogs cancel(asked);
    EXPECT_EQ(Intersect(), nullptr);
    EXPECT_EQ(asked, 1);
    // Cancelling this choice still completes the step, unlike Cancel in the circle selector, which
    // leaves the count as it was.
    EXPECT_EQ(host.stepsCompleted, 1);
    EXPECT_TRUE(host.messageIds.empty());
}

TEST_F(IntersectTest, RefusedPairsAreDisabledAndAnswerNoCompatibleFeatures) {
    struct Case {
        const char* name;
        std::function<void()> build;
    };
    // Static, because the lambdas below capture just this and could not otherwise use these local
    // arrays.
    static const double o[3] = {0, 0, 0}, x[3] = {10, 0, 0}, y0[3] = {0, 1, 0}, y1[3] = {10, 1, 0},
                        cy[3] = {5, -5, 0}, cy1[3] = {5, 5, 0}, z[3] = {0, 0, 10}, z1[3] = {3, 0, 0},
                        z2[3] = {3, 0, 10};
    // Refusal goes by kind, direction and plane, not by whether the shapes meet: the two spheres
    // overlap, and the lines of planes 'A' and 'B' both pass through (5, 0, 0).
    const Case cases[] = {
        {"parallel lines", [this] { AddLine(o, x, 'A'), AddLine(y0, y1, 'A'); }},
        {"parallel cylinders", [this] { AddCylinder(o, z, 1), AddCylinder(z1, z2, 1); }},
        {"lines of different planes", [this] { AddLine(o, x, 'A'), AddLine(cy, cy1, 'B'); }},
        {"circles of different planes", [this] { AddCircle(0, 0, 0, 2, '2'), AddCircle(1, 0, 0, 2, '4'); }},
        {"a point and a line", [this] { AddPoint(1, 2, 3), AddLine(o, x, 'A'); }},
        {"two spheres", [this] { AddSphere(0, 0, 0, 1), AddSphere(1, 0, 0, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.build();
        EXPECT_FALSE(constructing.IsEnabled(ID_CONSTRUCT_INTERSECT));
        // The comparison below wants exactly one message, so the one left by the previous case has
        // to go first.
        host.messageIds.clear();
        EXPECT_EQ(Intersect(), nullptr);
        EXPECT_EQ(host.messageIds, (std::vector<UINT>{kNoCompatible}));
    }
}

TEST_F(IntersectTest, CircleCandidates) {
    // The return value tells which slots to read: -1 none, 1 the touching point in slot 0, 2 the
    // nearest points in slots 0 and 1 with their midpoint in 2, 3 the crossings in slots 3 and 4.
    // Radii that differ by 1e-8 still count as equal.
    IntersectCandidates out = {};
    double gap = 0.0;
    char plane = 0;
    // Equal circles have no result.
    EXPECT_EQ(IntersectCircleCircle(out, &gap, &plane, *AddCircle(1, 1, 0, 2), *AddCircle(1, 1, 0, 2 + 1e-8)), -1);
    // Touching from outside: the touching point.
    EXPECT_EQ(IntersectCircleCircle(out, &gap, &plane, *AddCircle(0, 0, 0, 2), *AddCircle(3, 0, 0, 1)), 1);
    ExpectPoint(out[0], 2, 0, 0);
    // Touching from inside: the touching point too, and nothing undefined.
    IntersectCandidates inner = {};
    EXPECT_EQ(IntersectCircleCircle(inner, &gap, &plane, *AddCircle(0, 0, 0, 2), *AddCircle(1, 0, 0, 1)), 1);
    ExpectPoint(inner[0], 2, 0, 0);
    // Goes through the unused slots as well, since a NaN there would not show in the check of slot
    // 0.
    for (const auto& p : inner)
        for (double v : p) EXPECT_FALSE(std::isnan(v));
    // One inside the other: the two nearest points along the centre line and their midpoint.
    EXPECT_EQ(IntersectCircleCircle(out, &gap, &plane, *AddCircle(0, 0, 0, 5), *AddCircle(1, 0, 0, 1)), 2);
    // Along the centre line the small circle reaches X 1 + 1 = 2 and the large one X 5, so the gap
    // is 3 and the midpoint 3.5. Slot 0 lies on the inner circle although it is passed second.
    ExpectPoint(out[0], 2, 0, 0);
    ExpectPoint(out[1], 5, 0, 0);
    ExpectPoint(out[2], 3.5, 0, 0);
    EXPECT_NEAR(gap, 3, 1e-12);
    // Two crossings, either side of the centre line.
    EXPECT_EQ(IntersectCircleCircle(out, &gap, &plane, *AddCircle(0, 0, 0, 5), *AddCircle(6, 0, 0, 5)), 3);
    // The centres are 6 apart with equal radii, so the crossings lie at X 3, and Y is the root of
    // 25 - 9, which is 4. The positive side takes slot 3.
    ExpectPoint(out[3], 3, 4, 0);
    ExpectPoint(out[4], 3, -4, 0);
    EXPECT_EQ(plane, 'A');
}

TEST_F(IntersectTest, LineThroughACircleCentre) {
    const double a[3] = {-10, 0, 0}, b[3] = {10, 0, 0};
    IntersectCandidates out = {};
    // Starts at 1.0 so that the 0.0 expected below proves the function wrote it.
    double gap = 1.0;
    char plane = 0;
    EXPECT_EQ(IntersectLineCircle(out, &gap, &plane, *AddLine(a, b, 'A'), *AddCircle(2, 0, 0, 3)), 3);
    // Slot 2 is the centre itself; the crossings are 2 + 3 = 5 in slot 3 and 2 - 3 = -1 in slot 4.
    // For a sphere the order is the other way round: the crossing nearer the line's start takes
    // slot 3.
    ExpectPoint(out[2], 2, 0, 0);
    ExpectPoint(out[3], 5, 0, 0);
    ExpectPoint(out[4], -1, 0, 0);
    EXPECT_EQ(gap, 0.0);
}

TEST_F(IntersectTest, RecordedCirclePicksThatNoLongerExist) {
    // A recorded crossing of a circle now inside the other takes the midpoint.
    ent_tp* big = AddCircle(0, 0, 0, 5);
    ent_tp* small = AddCircle(1, 0, 0, 1);
    ent_tp* p = ReplayPick(big, small, 4);
    ASSERT_NE(p, nullptr);
    // The feature keeps the pick that was really used, 2, and not the 4 it was replayed with.
    EXPECT_EQ(p->subMethodId, 2);
    ExpectPoint(p->block.point.point, 3.5, 0, 0);
    // Circles touching from outside give the touching point whatever was recorded.
    ent_tp* c = AddCircle(20, 0, 0, 2);
    // The centres are 3 apart and the radii 2 and 1, so the circles touch at X 20 + 2 = 22, and
    // slot 0 replaces the recorded 4.
    ent_tp* d = AddCircle(23, 0, 0, 1);
    p = ReplayPick(c, d, 4);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->subMethodId, 0);
    ExpectPoint(p->block.point.point, 22, 0, 0);
}

TEST_F(IntersectTest, TheSelectorOffersTheCirclePointsAndTheRunTakesThePickAgain) {
    struct Case {
        const char* name;
        std::function<std::pair<ent_tp*, ent_tp*>()> build;
        int radio;  // the radio button pressed, 0 for "Point &1"
        // start and end bound the candidate slots the selector offers, end excluded. pick is start
        // + radio: for the line through the centre the first button stands for slot 2, so radio 0
        // gives pick 2.
        int start, end, pick;
        double point[3];
        // Tells whether the chosen point bridges a gap; gap is compared just when this is true.
        bool gapFlag;
        double gap;
    };
    static const double l0[3] = {-10, 0, 0}, l1[3] = {10, 0, 0}, t0[3] = {-10, 3, 0}, t1[3] = {10, 3, 0};
    // The sources in the order they are added.
    auto pair = [](ent_tp* first, auto second) { return std::pair<ent_tp*, ent_tp*>(first, second()); };
    // Slot 1 differs by pair. For nested circles it lies on the outer circle at X 5; for a line
    // that misses it is the midpoint, Y 2.5 between the circle's edge at Y 2 and the line at Y 3.
    const Case cases[] = {
        {"crossing circles", [&] { return pair(AddCircle(0, 0, 0, 5), [&] { return AddCircle(6, 0, 0, 5); }); },
         3, 0, 5, 3, {3, 4, 0}, false, 0},
        {"a circle inside another",
         [&] { return pair(AddCircle(0, 0, 0, 5), [&] { return AddCircle(1, 0, 0, 1); }); }, 1, 0, 3, 1, {5, 0, 0},
         true, 3},
        {"a line through the centre",
         [&] { return pair(AddLine(l0, l1, 'A'), [&] { return AddCircle(2, 0, 0, 3); }); }, 0, 2, 5, 2, {2, 0, 0},
         false, 0},
        {"a circle and a line that misses it",
         [&] { return pair(AddCircle(0, 0, 0, 2), [&] { return AddLine(t0, t1, 'A'); }); }, 1, 0, 3, 1,
         {0, 2.5, 0}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [a, b] = c.build();
        EXPECT_TRUE(constructing.IsEnabled(ID_CONSTRUCT_INTERSECT));
        // Starting values that match no case, so the checks below fail if the selector never
        // opened.
        int start = -1, end = -1, firstId = 0;
        ent_tp* p = nullptr;
        {
            // The enclosing block ends this responder before the replay, where CountDialogs has to
            // be the one that answers.
            CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
                auto* selector = dynamic_cast<CIntersectSelector*>(r.window);
                if (!selector) return IDCANCEL;
                start = selector->GetNodeStart();
                end = selector->GetNodeEnd();
                firstId = selector->GetFirstId();
                PressButton(selector, CIntersectSelector::IDC_SHOW_POINTS);
                // Relies on the radio buttons having consecutive ids from IDC_POINT_1 on.
                PressButton(selector, CIntersectSelector::IDC_POINT_1 + c.radio);
                PressButton(selector, IDOK);
                return IDOK;
            });
            p = Intersect();
        }
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(end, c.end);
        // The line comes first whatever the order of the sources.
        EXPECT_EQ(firstId, (b->kind == kKindLine ? b : a)->uniqueId);
        EXPECT_EQ(p->subMethodId, c.pick);
        ExpectPoint(p->block.point.point, c.point[0], c.point[1], c.point[2]);
        EXPECT_EQ(p->block.point.extraByte, c.gapFlag ? 1 : 0);
        if (c.gapFlag) {
            EXPECT_NEAR(p->block.point.extraValue, c.gap, 1e-12);
        }

        int asked = 0;
        CountDialogs none(asked);
        ent_tp* again = ReplayPick(a, b, c.pick);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(asked, 0);
        ExpectPoint(again->block.point.point, c.point[0], c.point[1], c.point[2]);
    }
}

TEST_F(IntersectTest, TheSelectorAnswersInTheCirclesSystemAndItsCancelEndsWithoutCompletion) {
    // The circle's system lies 100 along X; the selector's answer is taken back from it.
    PcsTable[3].origin[0] = 100;
    const double l0[3] = {90, -10, 0}, l1[3] = {90, 10, 0};
    ent_tp* line = AddLine(l0, l1, 'A');
    ent_tp* circle = AddCircle(100, 0, 0, 5);
    // The circle's centre is the origin of this system, so the line at X 90 lies at -10 there and
    // the near edge of the circle at -5. Node 0 is that edge: the selector reports -5, and the
    // feature must come out at 95.
    circle->pcsSlot = 3;
    double shown = 0.0;
    ent_tp* p = nullptr;
    {
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* selector = dynamic_cast<CIntersectSelector*>(r.window);
            if (!selector) return IDCANCEL;
            selector->SelectNode(0);
            double local[3];
            selector->GetResult(local);
            shown = local[0];
            PressButton(selector, IDOK);
            return IDOK;
        });
        p = Intersect();
    }
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(shown, -5, 1e-9);
    ExpectPoint(p->block.point.point, 95, 0, 0);
    EXPECT_EQ(Sources(p), (std::vector<int>{line->uniqueId, circle->uniqueId}));

    AddCircle(0, 0, 0, 5);
    AddCircle(6, 0, 0, 5);
    // Taken after the first intersection, so that the comparison below covers the cancelled run
    // alone.
    const int completed = host.stepsCompleted;
    int asked = 0;
    CountDialogs cancel(asked);
    EXPECT_EQ(Intersect(), nullptr);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(host.stepsCompleted, completed);
    EXPECT_TRUE(host.messageIds.empty());
}

TEST_F(IntersectTest, LineAndSphere) {
    // The line passes 3 from the centre of a sphere of radius 2. The result is the line's own
    // point nearest the centre, (0, 3, 0), not a midpoint as with a circle, and it is recorded as
    // pick 2.
    const double a[3] = {-10, 3, 0}, b[3] = {10, 3, 0};
    ent_tp* sphere = AddSphere(0, 0, 0, 2);
    AddLine(a, b, '5');
    ent_tp* p = Intersect();
    ASSERT_NE(p, nullptr);
    ExpectPoint(p->block.point.point, 0, 3, 0);
    EXPECT_EQ(p->subMethodId, 2);

    const double c[3] = {-10, 0, 0}, d[3] = {10, 0, 0};
    ent_tp* line = AddLine(c, d, '5');
    // The sphere was added before the previous run, so both sources are picked explicitly, this
    // time with the sphere first.
    host.Pick(sphere);
    host.Pick(line);
    CString shown;
    {
        CModalResponderScope answer([&shown](CModalRequest& r) -> INT_PTR {
            if (!dynamic_cast<CChooseIntersectPoint*>(r.window)) return IDCANCEL;
            r.window->GetDlgItemText(CChooseIntersectPoint::IDC_X1, shown);
            r.window->CheckRadioButton(CChooseIntersectPoint::IDC_POINT_1, CChooseIntersectPoint::IDC_POINT_2,
                                       CChooseIntersectPoint::IDC_POINT_2);
            PressButton(r.window, IDOK);
            return IDOK;
        });
        p = Intersect();
    }
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(shown, "-2.000000");
    // Points one and two of this dialog are candidates 3 and 4. The line starts at X -10, so point
    // one is the entry at -2 and point two the exit at 2.
    EXPECT_EQ(p->subMethodId, 4);
    ExpectPoint(p->block.point.point, 2, 0, 0);
    // A recorded pick that names no crossing takes the first.
    p = ReplayPick(sphere, line, 1);
    ASSERT_NE(p, nullptr);
    // 1 is neither 3 nor 4, so the first crossing is used and its number recorded instead.
    EXPECT_EQ(p->subMethodId, 3);
    ExpectPoint(p->block.point.point, -2, 0, 0);
}

TEST_F(IntersectTest, ChoosePointWithTheRadiosUntouchedAnswersPointOne) {
    // The line starts at Z -10 and meets the unit sphere first at Z -1, which makes that point
    // one, candidate 3.
    const double a[3] = {0, 0, -10}, b[3] = {0, 0, 10};
    AddSphere(0, 0, 0, 1);
    AddLine(a, b, '5');
    CModalResponderScope ok([](CModalRequest& r) -> INT_PTR {
        PressButton(r.window, IDOK);
        return IDOK;
    });
    ent_tp* p = Intersect();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->subMethodId, 3);
    ExpectPoint(p->block.point.point, 0, 0, -1);
}

TEST_F(IntersectTest, PlaneAndSphere) {
    const double point[3] = {0, 0, 3}, normal[3] = {0, 0, 1};
    ent_tp* sphere = AddSphere(0, 0, 0, 5);
    // A distinct value, so that the check on the circle shows it was carried over from the sphere.
    sphere->block.sphere.sizeMode = '8';
    AddPlane(point, normal);
    ent_tp* c = Intersect();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind, kKindCircle);
    // The plane cuts 3 above the centre of a sphere of radius 5: the root of 25 - 9 is 4.
    EXPECT_NEAR(c->block.circle.radius, 4, 1e-12);
    EXPECT_EQ(c->block.circle.sizeMode, '8');
    ExpectPoint(c->block.circle.centre, 0, 0, 3);

    // A plane touching within the tolerance gives radius 0, not the root of a negative number.
    double centre[3], radius = -1.0;
    char plane = 0, size = 0;
    // At this height 25 minus the squared distance is about -5e-7. The call must still answer 0,
    // and radius, started at -1, must become 0.
    const double touching[3] = {0, 0, 5 + 5e-8};
    EXPECT_EQ(IntersectPlaneSphere(centre, &radius, &plane, &size, *sphere, *AddPlane(touching, normal)), 0);
    EXPECT_EQ(radius, 0.0);
}

TEST_F(IntersectTest, NoResultForAFarPlaneOrParallelPlanes) {
    // far lies 6 from the centre, outside the radius of 5. near would cut the sphere, so its null
    // result comes from being paired with the parallel plane added before it.
    const double far[3] = {0, 0, 6}, near[3] = {0, 0, 1}, normal[3] = {0, 0, 1};
    AddSphere(0, 0, 0, 5);
    AddPlane(far, normal);
    EXPECT_EQ(Intersect(), nullptr);
    AddPlane(near, normal);
    EXPECT_EQ(Intersect(), nullptr);
    EXPECT_EQ(host.messageIds, (std::vector<UINT>{kNoCompatible, kNoCompatible}));
}

TEST_F(IntersectTest, CrossingPlanesGiveALineThroughTheBasePlane) {
    // The planes are X = 0 and Y + Z = 4; n2 is deliberately not of unit length. They meet along
    // (0, 1, -1), and that line crosses Z = 0 at (0, 4, 0), which must be its start.
    const double p1[3] = {0, 0, 0}, n1[3] = {1, 0, 0}, p2[3] = {0, 4, 0}, n2[3] = {0, 1, 1};
    AddPlane(p1, n1);
    AddPlane(p2, n2);
    host.padKey = '2';
    ent_tp* line = Intersect();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->kind, kKindLine);
    EXPECT_EQ(line->axisCode, 'A');
    ExpectPoint(line->block.line.start, 0, 4, 0);
    double along[3];
    VecSub(along, line->block.line.end, line->block.line.start, 3);
    // The end lies one unit from the start, so Y changes by the root of 0.5. The sign is dropped
    // because either sense along the line is accepted.
    EXPECT_NEAR(std::fabs(along[1]), std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(along[0], 0, 1e-12);
}

TEST_F(IntersectTest, LinePiercingAPlane) {
    const double p[3] = {0, 0, 2}, n[3] = {0, 0, 1}, a[3] = {1, 1, 0}, b[3] = {1, 1, 10};
    AddPlane(p, n);
    // A cylinder stands in as the line through its axis: X 1, Y 1 pierces the plane at Z 2, and
    // its radius plays no part.
    AddCylinder(a, b, 1);
    ent_tp* point = Intersect();
    ASSERT_NE(point, nullptr);
    ExpectPoint(point->block.point.point, 1, 1, 2);
}

TEST_F(IntersectTest, CandidateLabels) {
    // The last two candidates are left as zeros and disabled, so their labels must be empty rather
    // than show a point at the origin.
    const IntersectCandidates points = {{1, 2, 3}, {0, 1, 0}, {4, 5, 6}};
    const bool enabled[kIntersectCandidates] = {true, true, true, false, false};
    CString labels[kIntersectCandidates];
    displayPrecision = 2;
    FormatCandidateLabels(theProcessPcsTable, labels, points, enabled, '4', kIntersectCandidates);
    // Plane '4' names two coordinates, Z before X, and drops Y; plane '5' lists all three without
    // names.
    EXPECT_EQ(labels[0], "Z=3.00 X=1.00");
    FormatCandidateLabels(theProcessPcsTable, labels, points, enabled, '5', kIntersectCandidates);
    EXPECT_EQ(labels[2], "4.00, 5.00, 6.00");
    EXPECT_EQ(labels[3], "");
    systemState.generalFlags.SetBits(Bitflags::Polar, true);
    FormatCandidateLabels(theProcessPcsTable, labels, points, enabled, '2', kIntersectCandidates);
    systemState.generalFlags.SetBits(Bitflags::Polar, false);
    // (0, 1, 0) lies at radius 1 and 90 degrees. Just the beginning is compared, so the decimals
    // of the angle are left open.
    EXPECT_TRUE(labels[1].Find("R=1.00 A=90") == 0) << labels[1].GetString();
}

TEST_F(IntersectTest, CylinderAndPlaneSectionIsListedOnEveryPress) {
    const double a[3] = {1, 2, 0}, b[3] = {1, 2, 10}, p[3] = {0, 0, 3}, flat[3] = {0, 0, 1}, tilted[3] = {0, 1, 1};
    ent_tp* cylinder = AddCylinder(a, b, 2);
    ent_tp* plane = AddPlane(p, flat);
    ent_tp* slanted = AddPlane(p, tilted);
    displayPrecision = 3;
    EXPECT_TRUE(constructing.IsEnabled(ID_INTERSECT_CYLINDER_PLANE));
    struct Case {
        const ent_tp* plane;
        bool metric;
        int presses;
        std::vector<CString> lines;
    };
    // Each press appends to the list, so two presses show the circle twice. The centre is where
    // the axis at X 1, Y 2 meets Z 3, not the plane's own point; Metric multiplies by 25.4,
    // turning radius 2 into 50.8. A tilted plane gives the one word, and plane id 0 lists nothing.
    const Case cases[] = {
        {plane, false, 2, {"Circle", "Radius", "\t2.000", "Center", "\tX: 1.000, Y: 2.000, Z: 3.000", "Circle",
                           "Radius", "\t2.000", "Center", "\tX: 1.000, Y: 2.000, Z: 3.000"}},
        {plane, true, 1, {"Circle", "Radius", "\t50.800", "Center", "\tX: 25.400, Y: 50.800, Z: 76.200"}},
        {slanted, false, 1, {"Ellipse"}},
        {nullptr, false, 1, {}},
    };
    for (const Case& c : cases) {
        systemState.generalFlags.SetBits(Bitflags::Metric, c.metric);
        std::vector<CString> lines;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* dialog = dynamic_cast<CIntersectCylPlane*>(r.window);
            if (!dialog) return IDCANCEL;
            EXPECT_TRUE(dialog->GetDlgItem(CIntersectCylPlane::IDC_CHOOSE_CYLINDER)->IsWindowEnabled());
            dialog->SetDlgItemText(CIntersectCylPlane::IDC_CYLINDER_ID, std::to_string(cylinder->uniqueId).c_str());
            dialog->SetDlgItemText(CIntersectCylPlane::IDC_PLANE_ID,
                                   c.plane ? std::to_string(c.plane->uniqueId).c_str() : "0");
            for (int n = 0; n < c.presses; ++n) PressButton(dialog, CIntersectCylPlane::IDC_RESULTS);
            // Copied inside the responder, where the dialog is known to be open; the comparison
            // runs after the command has returned.
            lines = dialog->GetLines();
            EXPECT_FALSE(dialog->GetCylinderText().IsEmpty());
            return IDCANCEL;
        });
        EXPECT_TRUE(constructing.OnCommand(ID_INTERSECT_CYLINDER_PLANE));
        EXPECT_EQ(lines, c.lines);
    }
    // The flag is global state and the cases switch it, so it is cleared once they are done.
    systemState.generalFlags.SetBits(Bitflags::Metric, false);
}

TEST_F(IntersectTest, TheChoiceDialogTakesACountAboveFourAsFiveAndShowsAnInvalidCandidateUnavailable) {
    const CString texts[CIntersectDialog::kCount] = {"a", "b", "c", "d", "e"};
    const bool valid[CIntersectDialog::kCount] = {false, true, true, true, true};
    std::vector<CString> captions;
    std::vector<bool> enabled;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (!dynamic_cast<CIntersectDialog*>(r.window)) return IDCANCEL;
        for (int i = 0; i < CIntersectDialog::kCount; ++i) {
            CString caption;
            r.window->GetDlgItemText(CIntersectDialog::ButtonId(i), caption);
            captions.push_back(caption);
            enabled.push_back(r.window->GetDlgItem(CIntersectDialog::ButtonId(i))->IsWindowEnabled());
        }
        PressButton(r.window, CIntersectDialog::ButtonId(4));
        return IDOK;
    });
    // 9 is above the five candidates there are, yet the fifth button must work. GetChoice counts
    // from zero, so "&5" answers 4. The caption of the invalid first candidate loses its text "a"
    // to N/A.
    CIntersectDialog dialog(texts, valid, 9, 0);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(captions, (std::vector<CString>{"&1: N/A", "&2: b", "&3: c", "&4: d", "&5: e"}));
    EXPECT_EQ(enabled, (std::vector<bool>{false, true, true, true, true}));
    EXPECT_EQ(dialog.GetChoice(), 4);
}

// The picture starts at the picture control's own corner, not the dialog's, unscaled, and stays within it.
TEST_F(IntersectTest, TheChoiceDialogShowsItsPictureFromThePictureControlsCorner) {
    constexpr UINT kLarge = 4174144;
    RegisterCandidatePicture(144);
    // Registered just when not found yet, so that repeating the test in one process does not add
    // it twice.
    if (!AfxFindBitmapResource(kLarge)) {
        QImage large(900, 900, QImage::Format_RGB888);
        large.fill(Qt::red);
        AfxRegisterBitmapResource(kLarge, BmpFileOf(large));
    }
    const CString texts[CIntersectDialog::kCount] = {"a", "b", "c", "d", "e"};
    const bool valid[CIntersectDialog::kCount] = {true, true, true, false, false};
    struct Case {
        UINT bitmap;
        bool shown;
        bool clipped;
    } cases[] = {{144, true, false}, {kLarge, true, true}, {0, false, false}, {4174145, false, false}};
    // The cases are a bitmap that fits the control, one larger than it, no bitmap, and an id with
    // none registered; the last two must leave the dialog without a picture window.
    for (const Case& c : cases) {
        QRect control, picture;
        const QWidget* parent = nullptr;
        bool shown = false;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* dialog = dynamic_cast<CIntersectDialog*>(r.window);
            if (!dialog) return IDCANCEL;
            control = dialog->GetDlgItem(CIntersectDialog::IDC_PICTURE)->GetSafeHwnd()->geometry();
            if (const QWidget* w = dialog->GetPicture().GetSafeHwnd()) {
                // Asks whether the picture would be visible once the dialog is, so the dialog
                // itself need not be on screen.
                shown = w->isVisibleTo(dialog->GetSafeHwnd());
                picture = w->geometry();
                parent = w->parentWidget();
            }
            // Qt geometry is relative to the parent, so the picture has to be a child of the
            // dialog, like the control, for the two rectangles to be comparable below.
            EXPECT_EQ(parent, c.shown ? dialog->GetSafeHwnd() : nullptr);
            return IDCANCEL;
        });
        CIntersectDialog dialog(texts, valid, 3, c.bitmap);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(shown, c.shown) << c.bitmap;
        if (!c.shown) continue;
        // With the control at the dialog's corner, a picture placed at the wrong corner would pass
        // the next check unnoticed.
        EXPECT_NE(control.topLeft(), QPoint(0, 0));
        EXPECT_EQ(picture.topLeft(), control.topLeft()) << c.bitmap;
        const CSize size = BitmapResourceSize(c.bitmap);
        // A bitmap that fits keeps its own pixel size; the 900 by 900 one is cut to the size of
        // the control, not scaled.
        EXPECT_EQ(picture.size(), c.clipped ? control.size() : QSize(size.cx, size.cy)) << c.bitmap;
        EXPECT_TRUE(control.contains(picture)) << c.bitmap;
    }
}
