// The two-feature constructions: where their sources come from and what they record, the enabling of the
// commands, the distance and the angle, and their replay in a run.
#include <cmath>
#include "constructtest.h"
#include "ornvik/construct/constructids.h"
#include "ornvik/model/featureaccess.h"

namespace {
// The message id that a refused pair leaves in host.messageIds; the tests compare the whole list
// with it, so a second message would fail them too.
constexpr UINT kNoCompatible = 1242;

// Runs the two commands as the menu would and hands back what they built. The step count is taken
// first because LastStep alone would return one of the sources when a command is refused; null
// therefore means that nothing was added.
class PairTest : public ConstructTest {
protected:
    ent_tp* Distance(UINT command = ID_CONSTRUCT_DISTANCE) {
        const int before = StepCount();
        constructing.OnConstructDistance(command);
        return StepCount() > before ? LastStep() : nullptr;
    }
    ent_tp* Angle() {
        const int before = StepCount();
        constructing.OnConstructAngle();
        return StepCount() > before ? LastStep() : nullptr;
    }
};
}  // namespace

TEST_F(PairTest, NothingSelectedTakesTheLastTwoWithTheSecondLastFirst) {
    ent_tp* a = AddPoint(5, 0, 0, '6');
    ent_tp* b = AddPoint(2, 0, 0, '6');
    ent_tp* d = Distance();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->kind, kKindDistance);
    EXPECT_EQ(d->method, 'C');
    EXPECT_EQ(d->auxInt1, 'D');
    EXPECT_EQ(d->plane, '6');
    // The delta is the first source less the second: 5 - 2 = 3. A reversed order would show up as
    // -3.
    ExpectVector(d->block.distance.delta, 3, 0, 0);
    EXPECT_EQ(Sources(d), (std::vector<int>{a->uniqueId, b->uniqueId}));
    // Being a source raises the use count of both features, once for this one distance.
    EXPECT_EQ(a->useCount, 1);
    EXPECT_EQ(b->useCount, 1);
    EXPECT_EQ(host.stepsCompleted, 1);
    EXPECT_EQ(host.output.back(), d);
}

TEST_F(PairTest, PickedFeaturesAreUsedAndTheirUniqueIdsRecorded) {
    ent_tp* a = AddPoint(0, 7, 0, '9');
    AddPoint(100, 0, 0, '6');
    ent_tp* c = AddPoint(0, 2, 0, '9');
    AddPoint(50, 0, 0, '6');
    // The order of picking counts, not the order in the program: c comes first, so the delta is 2
    // - 7 = -5. The points on X in between and at the end must play no part.
    host.Pick(c);
    host.Pick(a);
    ent_tp* d = Distance();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->plane, '9');
    ExpectVector(d->block.distance.delta, 0, -5, 0);
    EXPECT_EQ(Sources(d), (std::vector<int>{c->uniqueId, a->uniqueId}));
}

TEST_F(PairTest, TheReplayFindsItsSourcesAfterRenumberingAndDeletionsInFront) {
    AddPoint(0, 0, 0, '6');
    AddPoint(1, 0, 0, '6');
    AddPoint(4, 0, 0, '6');
    AddPoint(10, 0, 0, '6');
    ent_tp* d = Distance();
    ASSERT_NE(d, nullptr);
    // The two features in front go, the rest is renumbered, and a new one comes last.
    for (int n = 0; n < 2; ++n) {
        // The head is read anew in each pass because the previous deletion has moved it.
        // Afterwards the sources at 4 and 10 stand two places further forward than when they were
        // recorded.
        ent_tp* first = static_cast<ent_tp*>(Program().steps->GetHead());
        DeleteFeatureRecord(Program().steps, &first, Program().steps->GetHeadPosition());
    }
    RenumberFeatures(host);
    // With this point last, a replay that took the last features or the old positions would not
    // arrive at 4 - 10 = -6.
    AddPoint(90, 0, 0, '6');
    ASSERT_TRUE(Replay(d));
    ent_tp* again = LastStep();
    ASSERT_NE(again, d);
    ExpectVector(again->block.distance.delta, -6, 0, 0);
    // What is recorded are unique ids, which renumbering leaves alone, so the new step names the
    // same two sources.
    EXPECT_EQ(Sources(again), Sources(d));
}

TEST_F(PairTest, AMissingSourceInARunAsksTheRunNotTheOperator) {
    AddPoint(0, 0, 0, '6');
    ent_tp* b = AddPoint(3, 0, 0, '6');
    ent_tp* d = Distance();
    ASSERT_NE(d, nullptr);
    // The deletion takes the address of a pointer, so it gets a copy and b itself remains for the
    // search of the list position.
    ent_tp* gone = b;
    DeleteFeatureRecord(Program().steps, &gone, Program().steps->Find(b));
    // Building the distance has already counted one completed step, so the counters are cleared to
    // show what the replay alone does.
    host.messageIds.clear();
    host.stepsCompleted = 0;
    const int before = StepCount();
    Replay(d);
    // In a run the missing source leads to one question about aborting and no message for the
    // operator. The step still counts as completed, although no feature is added.
    EXPECT_EQ(host.abortQuestions, 1);
    EXPECT_TRUE(host.messageIds.empty());
    EXPECT_EQ(host.stepsCompleted, 1);
    EXPECT_EQ(StepCount(), before);
}

TEST_F(PairTest, ARecordedSourceThatReadsAsNoIdIsMissingNotAPosition) {
    ent_tp* a = AddPoint(0, 0, 0, '6');
    AddPoint(3, 0, 0, '6');
    ent_tp master;
    master.kind = kKindDistance;
    master.method = 'C';
    // The attribute array has to exist before the ids can be added. Both go in under the same key,
    // and their order gives the first and the second source.
    master.CreateDataArray();
    master.attributes->AddAttribValue(kKeySourceFeature, a->uniqueId);
    master.attributes->AddAttribValue(kKeySourceFeature, -1);
    const int before = StepCount();
    // Replay returns true even though nothing is built; the failure shows in the unchanged step
    // count and the question to the run. Two usable points are at hand, so falling back on the
    // last features would have produced a distance here.
    ASSERT_TRUE(Replay(&master));
    EXPECT_EQ(StepCount(), before);
    EXPECT_EQ(host.abortQuestions, 1);
    EXPECT_EQ(host.stepsCompleted, 1);
}

TEST_F(PairTest, AConstructionFromTheSelectionFreesIt) {
    ent_tp* a = AddPoint(0, 0, 0, '6');
    ent_tp* b = AddPoint(2, 0, 0, '6');
    AddPoint(9, 0, 0, '6');
    host.Select({a->uniqueId, b->uniqueId});
    ent_tp* d = Distance();
    ASSERT_NE(d, nullptr);
    // The first selected feature is the first source, 0 - 2 = -2. The angle takes its selection
    // the other way round.
    ExpectVector(d->block.distance.delta, -2, 0, 0);
    EXPECT_EQ(host.GetConstructSel(), nullptr);
    // The next one from the menu takes the last features again.
    ent_tp* next = Distance();
    ASSERT_NE(next, nullptr);
    // The distance just built is passed over in the search for the last two features, which are
    // the points at 2 and 9: 2 - 9 = -7.
    ExpectVector(next->block.distance.delta, -7, 0, 0);
}

TEST_F(PairTest, DistancePairRules) {
    struct Case {
        char first, second;
        bool built;
        char code;
    } cases[] = {{'6', '6', true, '6'}, {'6', '9', false, 0}, {'5', '5', true, '5'}, {'A', '5', true, 'A'},
                 {'B', '8', true, '8'}, {'C', 'A', true, '6'}};
    for (const Case& c : cases) {
        // The program and the messages are emptied per case; otherwise features or a refusal from
        // an earlier pair would count towards this one.
        Program().DeleteFeatures();
        host.messageIds.clear();
        AddPoint(1, 2, 3, c.first);
        AddPoint(0, 0, 0, c.second);
        ent_tp* d = Distance();
        EXPECT_EQ(d != nullptr, c.built) << c.first << c.second;
        if (d) {
            // The code is the direction both points share: 'C' (ZX) with 'A' (XY) leaves X, so
            // '6', and '5' takes over the code of its partner. '6' with '9' has no common
            // direction and is refused.
            EXPECT_EQ(d->plane, c.code);
        } else {
            EXPECT_EQ(host.messageIds, std::vector<UINT>{kNoCompatible});
        }
    }
}

TEST_F(PairTest, FeaturesOfAnotherSystemThanTheCurrentAreRefused) {
    // Both slots get the same default contents, so the refusal can come only from the differing
    // slot numbers, not from any difference in geometry.
    PcsTable[3] = PcsTable[5] = view_tp();
    CurrentPcsSlot = 3;
    AddPoint(0, 0, 0, '6');
    AddPoint(3, 0, 0, '6');
    CurrentPcsSlot = 5;
    EXPECT_EQ(Distance(), nullptr);
    EXPECT_EQ(host.messageIds, std::vector<UINT>{kNoCompatible});
    EXPECT_FALSE(constructing.IsEnabled(ID_CONSTRUCT_DISTANCE));
    // A refused command still reports its step as completed.
    EXPECT_EQ(host.stepsCompleted, 1);
}

TEST_F(PairTest, ALineAndAPointInPlaneAGiveTheDistanceAcrossTheLine) {
    // The line lies at Z 4 and the point at Z -3: the distance is taken in the XY plane.
    const double a[3] = {0, 1, 4}, b[3] = {10, 1.5, 4};
    // The approach '9' together with plane 'A' selects Y, which is where the code '9' of the
    // result comes from.
    AddLine(a, b, 'A', '9');
    AddPoint(5, 6, -3, 'A');
    ent_tp* d = Distance();
    ASSERT_NE(d, nullptr);
    const double p[3] = {5, 6, 0}, a0[3] = {0, 1, 0}, b0[3] = {10, 1.5, 0};
    EXPECT_EQ(d->plane, '9');
    // The whole perpendicular distance goes into Y, not its components. At X 5 the line is at Y
    // 1.25, so the gap along Y is 4.75, but the perpendicular distance is about 4.744.
    ExpectVector(d->block.distance.delta, 0, PointLineDistance(p, a0, b0), 0);
    // Extended Distances on the same pair is the plain distance.
    ent_tp* e = Distance(ID_CONSTRUCT_EXT_DISTANCE);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->method, 'C');
    EXPECT_EQ(e->auxInt1, 'D');
}

TEST_F(PairTest, APlaneAndASphereGiveTheCentreAgainstItsFoot) {
    const double p[3] = {0, 0, 100}, n[3] = {0, 0, 1};
    AddPlane(p, n, '8');
    AddSphere(3, 4, 112, 2);
    ent_tp* d = Distance();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->plane, '8');
    // The foot of the centre on the plane is (3, 4, 100). Plane less sphere gives 100 - 112 = -12
    // in Z and zero in X and Y.
    ExpectVector(d->block.distance.delta, 0, 0, -12);
}

TEST_F(PairTest, APlaneInterceptIsExactAndAPlaneAlongAnAxisStaysFinite) {
    const double p[3] = {0, 0, 100}, n[3] = {0, 0, 1};
    AddPlane(p, n, '8');
    AddPoint(0, 0, 0, '8');
    ent_tp* d = Distance();
    ASSERT_NE(d, nullptr);
    // Compared exactly: the intercept on Z is 100 and the point is at 0, so no rounding may creep
    // in.
    EXPECT_EQ(d->block.distance.delta[2], 100.0);
    // The normal is almost at right angles to X, which puts the X intercept at 8 / -1e-7 = -8e7:
    // huge, but it must not become infinite.
    const double q[3] = {0, 0, 10}, m[3] = {-1e-7, 0.6, 0.8};
    AddPlane(q, m, '8');
    AddPoint(0, 0, 0, '8');
    ent_tp* e = Distance();
    ASSERT_NE(e, nullptr);
    for (double v : e->block.distance.delta) EXPECT_TRUE(std::isfinite(v));
}

TEST_F(PairTest, RunTimeExtendedDistances) {
    const double a[3] = {0, 0, 0}, b[3] = {0, 0, 10};
    AddCylinder(a, b, 1.0);
    AddSphere(5, 0, 3, 0.5);
    struct Case {
        int first, second;
        double value;
    } cases[] = {{0, 5, 6.5}, {1, 4, 5}, {2, 3, 3.5}, {2, 5, 4.5}, {-1, -1, 0}};
    // The master has no recorded sources, so the replay works on the cylinder and the sphere even
    // while the distances built in earlier passes pile up behind them.
    ent_tp master;
    master.kind = kKindDistance;
    master.method = 'e';
    for (const Case& c : cases) {
        master.auxInt1 = c.first;
        master.subMethodId = c.second;
        // The two radius options travel in auxInt1 and subMethodId. The sphere is 5 from the axis
        // whatever its Z, so options 2 and 5 give 5 - 1 + 0.5 = 4.5. The unchosen pair -1, -1
        // still builds a step, with the value 0.
        ASSERT_TRUE(Replay(&master));
        ent_tp* d = LastStep();
        ASSERT_EQ(d->kind, kKindDistance);
        EXPECT_EQ(d->method, 'e');
        EXPECT_NEAR(d->block.distance.delta[0], c.value, 1e-12) << c.first << " " << c.second;
        // The options are carried over to the new step unchanged.
        EXPECT_EQ(d->auxInt1, c.first);
        EXPECT_EQ(d->subMethodId, c.second);
    }
}

TEST_F(PairTest, RunTimeExtendedDistancesOfPoints) {
    ent_tp* a = AddPoint(0, 0, 0, '5');
    a->stylusId = 4;
    ent_tp* b = AddPoint(6, 8, 0, '5', 'C');
    // The radius is looked up by the stylus id of the point, so this entry has to match the 4 set
    // on a.
    host.stylusRadii[4] = 0.1;
    ent_tp master;
    master.kind = kKindDistance;
    master.method = 'e';
    for (auto [first, value] : {std::pair{0, 10.1}, {2, 9.9}, {1, 10.0}}) {
        master.auxInt1 = first;
        // Option 4 leaves out the radius at the second point. The centres are 10 apart (6, 8), and
        // the first option then adds 0.1, subtracts 0.1 or leaves 10.
        master.subMethodId = 4;
        ASSERT_TRUE(Replay(&master));
        EXPECT_NEAR(LastStep()->block.distance.delta[0], value, 1e-12) << first;
    }
    // Neither probed: the plain distance.
    a->method = 'C';
    ASSERT_TRUE(Replay(&master));
    EXPECT_EQ(LastStep()->method, 'C');
    ExpectVector(LastStep()->block.distance.delta, -6, -8, 0);
    (void)b;
}

TEST_F(PairTest, AnglesOfTwoLines) {
    const double o[3] = {0, 0, 0}, x[3] = {10, 0, 0}, y[3] = {0, 10, 0}, z[3] = {0, 0, 10};
    ent_tp* l1 = AddLine(o, x, 'A');
    ent_tp* l2 = AddLine(o, y, 'A');
    ent_tp* angle = Angle();
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(angle->kind, kKindAngle);
    EXPECT_EQ(angle->plane, 'A');
    EXPECT_EQ(angle->subMethodId, 1093);
    EXPECT_NEAR(angle->block.angle.angle, 90.0, 1e-12);
    // The angle in space is in the block, while location holds the signed angles in the XY, YZ and
    // ZX planes.
    EXPECT_NEAR(angle->location[0], 90.0, 1e-12);
    EXPECT_EQ(Sources(angle), (std::vector<int>{l1->uniqueId, l2->uniqueId}));
    // Kept before the second angle is built, so that its plane angles can be compared with the
    // opposite sign.
    const double xy = angle->location[0], yz = angle->location[1], zx = angle->location[2];
    // The other order: the same angle, every plane angle turned round.
    host.Pick(l2);
    host.Pick(l1);
    ent_tp* swapped = Angle();
    ASSERT_NE(swapped, nullptr);
    EXPECT_NEAR(swapped->block.angle.angle, 90.0, 1e-12);
    EXPECT_NEAR(swapped->location[0], -xy, 1e-12);
    EXPECT_NEAR(swapped->location[1], -yz, 1e-12);
    EXPECT_NEAR(swapped->location[2], -zx, 1e-12);
    // The picks outlast the command; left in place, l2 and l1 would still head the list for the
    // next angle.
    host.picks.RemoveAll();
    // A direction along Z has no XY angle: against the line along Y only that line's 90 degrees count.
    ent_tp* l3 = AddLine(o, z, 'B');
    host.Pick(l2);
    host.Pick(l3);
    ent_tp* upright = Angle();
    ASSERT_NE(upright, nullptr);
    // Lines in planes 'A' and 'B' have no plane in common, so the code falls to '5'.
    EXPECT_EQ(upright->plane, '5');
    EXPECT_NEAR(upright->location[0], -90.0, 1e-12);
}

TEST_F(PairTest, AngleCodesAndRefusals) {
    const double o[3] = {0, 0, 0}, x[3] = {10, 0, 0}, n[3] = {0, 0, 1};
    AddLine(o, x, 'A');
    AddPlane(o, n);
    ent_tp* withPlane = Angle();
    ASSERT_NE(withPlane, nullptr);
    EXPECT_EQ(withPlane->plane, 'A');
    // A plane takes part with its normal: the line along X and the normal along Z are 90 degrees
    // apart, although the line lies in the plane.
    EXPECT_NEAR(withPlane->block.angle.angle, 90.0, 1e-12);
    AddPoint(1, 1, 1);
    // The last two features are now the plane and the point, and a point has no direction to
    // measure an angle from.
    EXPECT_EQ(Angle(), nullptr);
    EXPECT_EQ(host.messageIds, std::vector<UINT>{kNoCompatible});
}

TEST_F(PairTest, AnAngleFromTheSelectionReplaysWithTheSameValues) {
    const double o[3] = {0, 0, 0}, x[3] = {10, 0, 0}, d[3] = {10, 10, 3};
    ent_tp* l1 = AddLine(o, x, 'A');
    ent_tp* l2 = AddLine(o, d, 'A');
    host.Select({l1->uniqueId, l2->uniqueId});
    ent_tp* angle = Angle();
    ASSERT_NE(angle, nullptr);
    // The second entry plays the first role, and is recorded first.
    EXPECT_EQ(Sources(angle), (std::vector<int>{l2->uniqueId, l1->uniqueId}));
    // Changed on the recorded step before the replay, so that finding 684 again shows it was taken
    // from that step and not set anew.
    angle->subMethodId = 684;
    ASSERT_TRUE(Replay(angle));
    ent_tp* again = LastStep();
    ASSERT_NE(again, angle);
    EXPECT_EQ(again->subMethodId, 684);
    EXPECT_NEAR(again->block.angle.angle, angle->block.angle.angle, 1e-12);
    for (int n = 0; n < 3; ++n) EXPECT_NEAR(again->location[n], angle->location[n], 1e-12);
}

TEST_F(PairTest, TheDirectionClassesThatEnableTheLine) {
    // These are ORed pairs of classes. A direction goes with itself or with a plane that contains
    // it: X (1) with A (8) is 9, but X with B (16) is 17 and missing. Two different planes, as in
    // 24, are missing too, although they have a distance code. Class 64 goes with a plane or with
    // itself, not with a single axis.
    const std::vector<DWORD> enabled = {1, 2, 4, 8, 9, 10, 16, 18, 20, 32, 33, 36, 64, 72, 80, 96};
    const char planes[] = {'6', '9', '8', 'A', 'B', 'C', '5'};
    const DWORD classes[] = {1, 2, 4, 8, 16, 32, 64};
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 7; ++j) {
            Program().DeleteFeatures();
            AddPoint(0, 0, 0, planes[i]);
            AddPoint(1, 1, 1, planes[j]);
            // planes and classes run in parallel, so index i names the plane code of a point and
            // the class it yields.
            const DWORD ored = classes[i] | classes[j];
            const bool expected = std::find(enabled.begin(), enabled.end(), ored) != enabled.end();
            EXPECT_EQ(constructing.IsEnabled(ID_CONSTRUCT_LINE), expected) << ored;
        }
}

TEST_F(PairTest, CommonEnablingRules) {
    const UINT commands[] = {ID_CONSTRUCT_DISTANCE, ID_CONSTRUCT_EXT_DISTANCE, ID_CONSTRUCT_ANGLE,
                             ID_CONSTRUCT_LINE,     ID_CONSTRUCT_CIRCLE,       ID_CONSTRUCT_PLANE,
                             ID_CONSTRUCT_SPHERE,   ID_CONSTRUCT_CONE,         ID_CONSTRUCT_CYLINDER,
                             ID_ANALYSIS_CONE_OFFSET, ID_ANALYSIS_CONE_DIAMETER, ID_CONE_DROP_TEST};
    // Without features none of the commands may be offered.
    for (UINT command : commands) EXPECT_FALSE(constructing.IsEnabled(command)) << "empty " << command;
    for (int n = 0; n < 6; ++n) AddSphere(n, 0, 0, 1);
    const double p1[3] = {0, 0, 0}, p2[3] = {0, 0, 5};
    ent_tp* cone = AddCone(p1, p2, 1, 90);
    EXPECT_TRUE(constructing.IsEnabled(ID_CONSTRUCT_CONE));
    EXPECT_TRUE(constructing.IsEnabled(ID_ANALYSIS_CONE_OFFSET));
    EXPECT_TRUE(constructing.IsEnabled(ID_CONSTRUCT_EXT_DISTANCE));
    systemState.machineFlags.SetWord(0x10);
    for (UINT command : commands) EXPECT_FALSE(constructing.IsEnabled(command)) << "locked " << command;
    // The lock is lifted before the run starts, so that the next loop tests the run status alone.
    systemState.machineFlags.SetWord(0);
    host.runStatus.Start(1);
    for (UINT command : commands) EXPECT_FALSE(constructing.IsEnabled(command)) << "run " << command;
    host.runStatus.Clear();
    // The cone is marked as deleted but its record stays in the program, so the cone commands have
    // to look at the flag and not just at the kind.
    cone->flags.SetBits(Bitflags::Deleted, true);
    for (UINT command : {ID_ANALYSIS_CONE_OFFSET, ID_ANALYSIS_CONE_DIAMETER, ID_CONE_DROP_TEST})
        EXPECT_FALSE(constructing.IsEnabled(command));
    cone->flags.SetBits(Bitflags::Deleted, false);
    // With a sphere behind the cone the drop test is no longer offered, although a live cone is
    // still there: it goes by the last feature.
    AddSphere(9, 9, 9, 1);
    EXPECT_FALSE(constructing.IsEnabled(ID_CONE_DROP_TEST));
    systemState.generalFlags.SetBits(Bitflags::PcsStatus, true);
    EXPECT_FALSE(constructing.IsEnabled(ID_CONSTRUCT_EXT_DISTANCE));
}

TEST_F(PairTest, ASelectionOfOneFeatureIsRefused) {
    ent_tp* a = AddPoint(0, 0, 0, '6');
    AddPoint(2, 0, 0, '6');
    host.Select({a->uniqueId});
    EXPECT_EQ(Distance(), nullptr);
    EXPECT_EQ(host.messageIds, std::vector<UINT>{kNoCompatible});
    // One selected feature is not filled up from the last ones, and the selection is freed on a
    // refusal as well.
    EXPECT_EQ(host.GetConstructSel(), nullptr);
}

TEST_F(PairTest, ASphereAgainstAPlaneIsMeasuredInTheCurrentSystem) {
    // The current system is the machine's turned a quarter about Z: its X runs along the machine's Y.
    view_tp& turned = PcsTable[5];
    const double axes[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) turned.axes[i][j] = axes[i][j];
    CurrentPcsSlot = 5;
    const double p[3] = {0, 10, 0}, n[3] = {0, 1, 0};
    AddPlane(p, n, '6');
    ent_tp* sphere = AddSphere(0, 13, 0, 1);
    // The centre stays in machine coordinates while location is set to the same point in slot 5,
    // whose X is the machine's Y.
    McsToPcs(sphere->location, sphere->block.sphere.centre, 5, 1);
    ent_tp* d = Distance();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->plane, '6');
    // The plane crosses the current X three short of the sphere's centre, 10 against 13 along the
    // machine's Y. Measured in the machine system, the -3 would be in Y.
    ExpectVector(d->block.distance.delta, -3, 0, 0);
}
