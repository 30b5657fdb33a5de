// The fitted constructions and the cylinder from arcs: their sources, classes, messages, step completion and
// replay.
#include <cmath>
#include "constructtest.h"
#include "framework/gui/msgbox.h"
#include "ornvik/construct/constructids.h"
#include "ornvik/geometry/geometryids.h"
#include "ornvik/measure/measureids.h"

namespace {
constexpr UINT kNoCompatible = 1242;

class FitTest : public ConstructTest {
protected:
    // Null when the step count has not grown, so before has to be taken right ahead of the
    // construction; sources added after it would pass for a result.
    ent_tp* Built(int before) { return StepCount() > before ? LastStep() : nullptr; }
    // Three circles of plane A whose centres lie on a circle of radius 5 about (1, 2).
    std::vector<ent_tp*> ThreeCircles(char plane3 = '2') {
        std::vector<ent_tp*> circles;
        for (int n = 0; n < 3; ++n) {
            // The centres are (6, 2) and, 120 and 240 degrees on, (-1.5, 6.33) and (-1.5, -2.33).
            // plane3 changes just the third circle, so that one source can break the common plane.
            const double t = 2.0 * M_PI * n / 3.0;
            circles.push_back(AddCircle(1 + 5 * std::cos(t), 2 + 5 * std::sin(t), 0, 0.5, n == 2 ? plane3 : '2'));
        }
        return circles;
    }
};
}  // namespace

TEST_F(FitTest, ALineThroughTwoPointsProbedAlongX) {
    ent_tp* a = AddPoint(0, 1, 0, '6');
    ent_tp* b = AddPoint(0, 6, 0, '6');
    const int before = StepCount();
    {
        // The typed answer is in force inside this block; the replay further down runs without
        // one.
        NumberAnswer two("2");
        constructing.OnConstructLine();
    }
    ent_tp* line = Built(before);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->kind, kKindLine);
    EXPECT_EQ(line->method, 'F');
    EXPECT_EQ(line->plane, '2');
    EXPECT_EQ(line->auxInt3, 2);
    // Features taken by count are not recorded as sources, which is why the replay looks at the
    // program again.
    EXPECT_TRUE(Sources(line).empty());
    EXPECT_NEAR(PointLineDistance(a->block.point.point, line->block.line.start, line->block.line.end), 0, 1e-9);
    EXPECT_NEAR(PointLineDistance(b->block.point.point, line->block.line.start, line->block.line.end), 0, 1e-9);
    EXPECT_EQ(host.stepsCompleted, 1);
    EXPECT_EQ(host.session.HitCount(), 0);

    // The replay takes the last two features of the program as it is then.
    ent_tp* c = AddPoint(3, 0, 0, '6');
    ent_tp* d = AddPoint(3, 9, 0, '6');
    ASSERT_TRUE(Replay(line));
    ent_tp* again = LastStep();
    ASSERT_NE(again, line);
    EXPECT_NEAR(PointLineDistance(c->block.point.point, again->block.line.start, again->block.line.end), 0, 1e-9);
    EXPECT_NEAR(PointLineDistance(d->block.point.point, again->block.line.start, again->block.line.end), 0, 1e-9);
}

TEST_F(FitTest, MixedClassesAreRefusedAndCompleteTheStepOnce) {
    AddPoint(0, 1, 0, '6');
    AddPoint(0, 6, 0, '9');
    const int before = StepCount();
    {
        NumberAnswer two("2");
        constructing.OnConstructLine();
    }
    EXPECT_EQ(Built(before), nullptr);
    EXPECT_EQ(host.messageIds, std::vector<UINT>{kNoCompatible});
    // A refusal completes the step just as a success does, and exactly once; a cancelled pad,
    // tested below, does not.
    EXPECT_EQ(host.stepsCompleted, 1);
    EXPECT_EQ(host.session.HitCount(), 0);
}

TEST_F(FitTest, ACircleThroughTheCentresOfThreeCircles) {
    std::vector<ent_tp*> circles = ThreeCircles();
    // With a selection the count comes from its ids, so no number is typed here, and these ids are
    // what the step records as sources.
    host.Select({circles[0]->uniqueId, circles[1]->uniqueId, circles[2]->uniqueId});
    host.padKey = '2';
    const int before = StepCount();
    constructing.OnConstructCircle();
    ent_tp* circle = Built(before);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->kind, kKindCircle);
    // The circle runs through the centres, hence 5 and not the 0.5 of the sources. The pad key '2'
    // comes back as its size mode.
    EXPECT_NEAR(circle->block.circle.radius, 5, 1e-9);
    EXPECT_NEAR(circle->block.circle.centre[0], 1, 1e-9);
    EXPECT_NEAR(circle->block.circle.centre[1], 2, 1e-9);
    EXPECT_EQ(circle->block.circle.sizeMode, '2');
    EXPECT_EQ(Sources(circle), (std::vector<int>{circles[0]->uniqueId, circles[1]->uniqueId, circles[2]->uniqueId}));
    EXPECT_EQ(circles[0]->useCount, 1);
    EXPECT_EQ(host.GetConstructSel(), nullptr);
    EXPECT_EQ(host.stepsCompleted, 1);
}

TEST_F(FitTest, APlaneThroughCirclesOfPlaneAFacesZ) {
    ThreeCircles();
    const int before = StepCount();
    {
        NumberAnswer three("3");
        constructing.OnConstructPlane();
    }
    ent_tp* plane = Built(before);
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->kind, kKindPlane);
    EXPECT_EQ(plane->approachDirection, '8');
    EXPECT_EQ(host.stepsCompleted, 1);
}

TEST_F(FitTest, CirclesOfTwoPlanesGiveNoPlane) {
    // Two circles stay in '2' and the third goes to '6'; the same positions gave a plane in the
    // test above, so the refusal comes from the letters.
    ThreeCircles('6');
    const int before = StepCount();
    {
        NumberAnswer three("3");
        constructing.OnConstructPlane();
    }
    EXPECT_EQ(Built(before), nullptr);
    EXPECT_EQ(host.messageIds, std::vector<UINT>{kNoCompatible});
    EXPECT_EQ(host.stepsCompleted, 1);
    EXPECT_EQ(host.session.HitCount(), 0);
}

TEST_F(FitTest, ASphereThroughFourSpheresAndNoneWithACircleAmongThem) {
    AddSphere(3, 0, 0, 0.5);
    AddSphere(-3, 0, 0, 0.5);
    AddSphere(0, 3, 0, 0.5);
    AddSphere(0, 0, 3, 0.5);
    host.padKey = '6';
    int before = StepCount();
    {
        NumberAnswer four("4");
        constructing.OnConstructSphere();
    }
    ent_tp* sphere = Built(before);
    ASSERT_NE(sphere, nullptr);
    EXPECT_EQ(sphere->kind, kKindSphere);
    // The four centres lie 3 from the origin and not in one plane, so exactly one sphere passes
    // through them.
    EXPECT_NEAR(sphere->block.sphere.radius, 3, 1e-9);
    EXPECT_EQ(host.stepsCompleted, 1);

    // This centre is 3 from the origin too, so it would fit the same sphere; the refusal is about
    // its kind.
    AddCircle(0, 0, -3, 1);
    before = StepCount();
    {
        NumberAnswer four("4");
        constructing.OnConstructSphere();
    }
    EXPECT_EQ(Built(before), nullptr);
    EXPECT_EQ(host.messageIds, std::vector<UINT>{kNoCompatible});
    EXPECT_EQ(host.stepsCompleted, 2);
}

// Sources whose points no shape of the kind fits: the fit's reason once, nothing built or saved, and the
// step completes as a refusal does.
TEST_F(FitTest, SourcesThatSpanNoShapeBuildNothingAndTheFitSaysWhyOnce) {
    const struct {
        const char* name;
        void (CConstructing::*construct)();
        const char* typed;
        UINT message;
    } cases[] = {
        {"circle through centres on a line", &CConstructing::OnConstructCircle, "3", IDS_FIT_NOT_CONVERGED},
        {"plane through centres on a line", &CConstructing::OnConstructPlane, "3", kIdsUnwellDefinedPlane},
        {"sphere through centres in a plane", &CConstructing::OnConstructSphere, "4", kIdsUnwellDefinedSphere},
    };
    host.padKey = '2';
    for (const auto& c : cases) {
        const bool sphere = c.construct == &CConstructing::OnConstructSphere;
        for (int n = 0; n < (sphere ? 4 : 3); ++n) {
            // Four centres at z = 1 on a circle of radius 3: many spheres pass through that
            // circle, so none is defined. The circles below have centres (1, 2), (2, 4) and (3,
            // 6), on one line.
            if (sphere) AddSphere(3 * std::cos(n), 3 * std::sin(n), 1, 0.5);
            else AddCircle(1 + n, 2 + 2 * n, 0, 0.5);
        }
        // New sources are added for each case, so the last three or four in the program are its
        // own; the completed count carries over between cases and is compared by difference.
        const int before = StepCount(), completed = host.stepsCompleted;
        host.messageIds.clear();
        host.recoverySaves = 0;
        {
            NumberAnswer count(c.typed);
            (constructing.*c.construct)();
        }
        EXPECT_EQ(Built(before), nullptr) << c.name;
        EXPECT_EQ(host.messageIds, std::vector<UINT>{c.message}) << c.name;
        EXPECT_EQ(host.recoverySaves, 0) << c.name;
        EXPECT_EQ(host.stepsCompleted, completed + 1) << c.name;
        EXPECT_EQ(host.session.HitCount(), 0) << c.name;
    }
}

TEST_F(FitTest, ACancelledNumberPadEndsWithoutCompletingTheStep) {
    ThreeCircles();
    host.padResult = -1;
    const int before = StepCount();
    {
        NumberAnswer three("3");
        constructing.OnConstructCircle();
    }
    EXPECT_EQ(Built(before), nullptr);
    // Unlike a refusal, a cancelled pad leaves the step uncompleted, and the last prompt shown has
    // to be an empty one.
    EXPECT_EQ(host.stepsCompleted, 0);
    EXPECT_EQ(host.session.HitCount(), 0);
    ASSERT_FALSE(host.prompts.empty());
    EXPECT_TRUE(host.prompts.back().IsEmpty());
}

TEST_F(FitTest, ASelectionBelowTheMinimumIsRefusedAndLeavesNoHits) {
    std::vector<ent_tp*> circles = ThreeCircles();
    // Two ids where a circle needs three: the selection is refused, yet it is released as after a
    // success.
    host.Select({circles[0]->uniqueId, circles[1]->uniqueId});
    const int before = StepCount();
    constructing.OnConstructCircle();
    EXPECT_EQ(Built(before), nullptr);
    EXPECT_EQ(host.messageIds, std::vector<UINT>{kNoCompatible});
    EXPECT_EQ(host.stepsCompleted, 1);
    EXPECT_EQ(host.session.HitCount(), 0);
    EXPECT_EQ(host.GetConstructSel(), nullptr);
}

TEST_F(FitTest, AMissingRecordedSourceInARunFollowsTheFailureProtocol) {
    std::vector<ent_tp*> circles = ThreeCircles();
    ent_tp master;
    master.kind = kKindCircle;
    master.method = 'F';
    master.CreateDataArray();
    master.attributes->AddAttribValue(kKeySourceFeature, circles[0]->uniqueId);
    // The id -1 belongs to no feature. It stands between two valid ids under the same key, so the
    // search has to fail on one source in the middle.
    master.attributes->AddAttribValue(kKeySourceFeature, -1);
    master.attributes->AddAttribValue(kKeySourceFeature, circles[2]->uniqueId);
    const int before = StepCount();
    // Replay reports the step as handled although nothing was built; the operator is asked once
    // whether to abort, and the step completes.
    ASSERT_TRUE(Replay(&master));
    EXPECT_EQ(Built(before), nullptr);
    EXPECT_EQ(host.abortQuestions, 1);
    EXPECT_EQ(host.stepsCompleted, 1);
    EXPECT_EQ(host.session.HitCount(), 0);
}

TEST_F(FitTest, FitCylinderFromArcsNeedsTwoFeatures) {
    host.Pick(AddCircle(0, 0, 0, 2, '2', 3));
    std::vector<CString> texts;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        texts.push_back(r.text);
        return IDOK;
    });
    EXPECT_EQ(constructing.ConstructFitCylinderFromArcs(), -1);
    EXPECT_EQ(texts,
              std::vector<CString>{"Fit Cylinder requires a minimum of 2 features. You must have selected only 1."});
}

TEST_F(FitTest, FitCylinderFromArcsRefusesMixedArcs) {
    // Each row departs from the common '2', '6', 1 and 0 in a single field, so one check at a time
    // objects and its text can be told apart.
    struct Case {
        char plane;
        char size;
        std::int16_t stylus;
        int slot;
        const char* text;
    } cases[] = {
        {'6', '6', 1, 0, "One or more features you have selected are not in the same plane"},
        {'2', '6', 2, 0, "One or more features do not share the same probe"},
        {'2', '6', 1, 3, "One or more features you have selected are not in the PCS"},
        {'2', '2', 1, 0, "One or more features you have selected are\nnot of similar Inside or Outside style"},
    };
    for (const Case& c : cases) {
        host.picks.RemoveAll();
        host.Pick(AddCircle(0, 0, 0, 2, '2', 3));
        ent_tp* second = AddCircle(0, 0, 5, 2, c.plane, 3, c.size);
        second->stylusId = c.stylus;
        second->pcsSlot = c.slot;
        host.Pick(second);
        std::vector<CString> texts;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            texts.push_back(r.text);
            return IDOK;
        });
        EXPECT_EQ(constructing.ConstructFitCylinderFromArcs(), -1);
        EXPECT_EQ(texts, std::vector<CString>{c.text});
    }
    host.picks.RemoveAll();
    host.Pick(AddCircle(0, 0, 0, 2, '2', 3));
    // Picks carry feature ids raised by kIdOffset; the message shows 9999, so the offset is taken
    // off before the search fails.
    host.picks.Add(CGraphicSelection::kIdOffset + 9999);
    {
        std::vector<CString> texts;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            texts.push_back(r.text);
            return IDOK;
        });
        EXPECT_EQ(constructing.ConstructFitCylinderFromArcs(), -1);
        EXPECT_EQ(texts, std::vector<CString>{"SN Error in return feature 9999"});
    }
    host.picks.RemoveAll();
    host.Pick(AddCircle(0, 0, 0, 2, '2', 3));
    host.Pick(AddPoint(0, 0, 0));
    CModalResponderScope answer([](CModalRequest& r) -> INT_PTR {
        EXPECT_EQ(r.text, "One or more features you have selected is not an circle/arc");
        return IDOK;
    });
    EXPECT_EQ(constructing.ConstructFitCylinderFromArcs(), -1);
    // Unlike the other constructions, these refusals return -1 and leave the step uncompleted.
    EXPECT_EQ(host.stepsCompleted, 0);
}

TEST_F(FitTest, FitCylinderFromArcsThroughAllTheirHits) {
    ent_tp* low = AddCircle(0, 0, 0, 2, '2', 3);
    ent_tp* high = AddCircle(0, 0, 5, 2, '2', 3);
    host.Pick(low);
    host.Pick(high);
    int before = StepCount();
    EXPECT_EQ(constructing.ConstructFitCylinderFromArcs(), 1);
    ent_tp* cylinder = Built(before);
    ASSERT_NE(cylinder, nullptr);
    EXPECT_EQ(cylinder->kind, kKindCylinder);
    EXPECT_EQ(cylinder->method, 'e');
    // All hits of both arcs are fitted, 3 + 3, so the axis comes from the points and not from the
    // arcs' centres.
    EXPECT_EQ(cylinder->HitCount(), 6);
    EXPECT_NEAR(cylinder->block.cylinder.radius, 2, 1e-6);
    EXPECT_EQ(Sources(cylinder), (std::vector<int>{low->uniqueId, high->uniqueId}));
    EXPECT_EQ(host.stepsCompleted, 1);

    // Now 2 + 2 hits, and four points do not determine a cylinder. The call still returns 1 with
    // nothing built, no message and the counter left at 1, so the return value does not tell that
    // a cylinder exists.
    host.picks.RemoveAll();
    host.Pick(AddCircle(0, 0, 0, 2, '2', 2));
    host.Pick(AddCircle(0, 0, 5, 2, '2', 2));
    before = StepCount();
    EXPECT_EQ(constructing.ConstructFitCylinderFromArcs(), 1);
    EXPECT_EQ(Built(before), nullptr);
    EXPECT_EQ(host.stepsCompleted, 1);
    EXPECT_TRUE(host.messageIds.empty());
}
