// Machine targets, clearance projection and the walk over a path, on a host that records its moves.
#include <gtest/gtest.h>
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/machinetarget.h"
#include "ornvik/machine/movetag.h"
#include "ornvik/machine/pathexecute.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacattrib.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/systemstate.h"
#include "recordinghost.h"

namespace {
class PathTest : public ::testing::Test {
protected:
    // The walk and its attribute records write to these globals, so each test starts from known
    // values. The over-travel of 0.1 enters the sums of the first test, and blending starts at 0
    // so that a later 1 must come from a record.
    void SetUp() override {
        ResetPcsTable(false);
        overTravel = 0.1;
        systemState.blending = 0;
        systemState.machineFlags.SetBits(CMMflags::RotaryAxis, false);
    }
    void TearDown() override {
        ResetPcsTable(false);
        systemState.machineFlags.SetBits(CMMflags::RotaryAxis, false);
    }
    static CPmacPt Point(int kind, double x, double y, double z, int stylus = 1) {
        CPmacPt p(kind);
        p.position[0] = x;
        p.position[1] = y;
        p.position[2] = z;
        p.stylus = stylus;
        return p;
    }
    static void ExpectTarget(const CRecordedMove& m, double x, double y, double z) {
        EXPECT_NEAR(m.x, x, 1e-12);
        EXPECT_NEAR(m.y, y, 1e-12);
        EXPECT_NEAR(m.z, z, 1e-12);
    }

    CRecordingHost m_host;
};
}  // namespace

// The target lies beyond the point, along the approach, by the tip radius plus the over-travel.
// The approach here is only 3.01 - 3 = 0.01 long, so the minimum of 0.025 replaces it.
TEST_F(PathTest, AMeasuringMovePushesThroughByTheTipAndTheOverTravel) {
    m_host.tipRadius = 0.04;
    const CPmacPt so = Point(CPmacPt::kSO, 1, 2, 3.01);
    const CPmacPt mp = Point(CPmacPt::kMP, 1, 2, 3);
    double x, y, z, r;
    GetMachineTarget(m_host, mp, &so, x, y, z, r);
    // Shorter than the minimum: 0.025 + 0.04 + 0.1 from the SO, downwards.
    EXPECT_NEAR(z, 3.01 - 0.165, 1e-12);
    EXPECT_NEAR(x, 1.0, 1e-12);
    // From z = 4 the approach is 1.0 long, above the minimum, so the push is 1.0 + 0.04 + 0.1 =
    // 1.14 and ends at z = 2.86.
    const double from[3] = {1, 2, 4};
    GetMachineTargetFrom(m_host, mp, from, x, y, z, r);
    EXPECT_NEAR(z, 4.0 - 1.14, 1e-12) << "a longer approach keeps its own length";
    // An approach of zero length has no direction to push along, so the target is the point
    // itself. The same holds without a previous point.
    GetMachineTarget(m_host, mp, &mp, x, y, z, r);
    EXPECT_NEAR(z, 3.0, 1e-12) << "an MP on its approach point targets that point";
    GetMachineTarget(m_host, mp, nullptr, x, y, z, r);
    EXPECT_NEAR(z, 3.0, 1e-12);
}

TEST_F(PathTest, TargetsTurnWithTheWobbleSystemLoseTheTipOffsetAndAreUncompensated) {
    CPmacPt p = Point(CPmacPt::kIP, 2, 0, 5, 2);
    p.wobble = 1;
    p.rotary = 30.0;
    // Only stylus 2 has an offset, and the point uses stylus 2. It is subtracted, so z becomes 5 -
    // (-1) = 6.
    m_host.stylus2Offset[2] = -1.0;
    m_host.factors[0] = 2.0;
    double x, y, z, r;
    GetMachineTarget(m_host, p, nullptr, x, y, z, r);
    // The point (2, 0) turns by -30 degrees to (1.7321, -1). The factor of 2 then divides X alone,
    // giving 0.8660, and the rotary angle is passed on unchanged.
    EXPECT_NEAR(x, 2 * std::cos(-M_PI / 6) / 2.0, 1e-12);
    EXPECT_NEAR(y, 2 * std::sin(-M_PI / 6), 1e-12);
    EXPECT_NEAR(z, 6.0, 1e-12);
    EXPECT_EQ(r, 30.0);
}

TEST_F(PathTest, AClearancePointIsProjectedOntoItsPlaneInItsOwnSlot) {
    PcsTable[2].origin[0] = 1.0;
    m_host.clearanceNumber = 4;
    m_host.clearanceSlot = 2;
    m_host.clearance.origin[2] = 5.0;
    CPmacArray path;
    path.AddGP(2, 4, 1, 2);
    CPmacPt& gp = *path.PointAt(0);
    ASSERT_TRUE(ProjectToFeature(m_host, gp, 3, 4, 9));
    // The input (3, 4, 9) comes back relative to the system in slot 2: X is 3 - 1 = 2, Y stays 4,
    // and Z drops onto the plane at 5.
    EXPECT_NEAR(gp.position[0], 2.0, 1e-12);
    EXPECT_NEAR(gp.position[1], 4.0, 1e-12);
    EXPECT_NEAR(gp.position[2], 5.0, 1e-12);
    EXPECT_EQ(m_host.activeClearance, 4);
    // Slot 1 now holds the clearance plane combined with slot 2: X origin 1 from the slot, Z
    // origin 5 from the plane.
    EXPECT_NEAR(PcsTable[1].origin[0], 1.0, 1e-12);
    EXPECT_NEAR(PcsTable[1].origin[2], 5.0, 1e-12);

    // Copies of the point that has just been projected, each with one thing changed, so that
    // change alone explains the refusal. The IP is refused for its kind.
    CPmacPt noCs = gp;
    noCs.clearanceCs = 0;
    CPmacPt unknownCs = gp;
    unknownCs.clearanceCs = 9;
    CPmacPt noAxis = gp;
    noAxis.ClearAxis();
    CPmacPt ip = Point(CPmacPt::kIP, 0, 0, 0);
    for (CPmacPt* p : {&noCs, &unknownCs, &noAxis, &ip}) EXPECT_FALSE(ProjectToFeature(m_host, *p, 3, 4, 9));
    // The IP refused above is accepted once the clearance and axis are passed in. Axis 0 works;
    // axis 3 is refused.
    EXPECT_TRUE(ProjectToFeatureAxis(m_host, ip, 3, 4, 9, 4, 0));
    EXPECT_NEAR(ip.position[0], 1.0, 1e-12) << "onto the plane x = 1";
    EXPECT_FALSE(ProjectToFeatureAxis(m_host, ip, 3, 4, 9, 4, 3));
}

TEST_F(PathTest, TheWalkSendsPositioningAndHoldMovesWithTheirTags) {
    // Five records but three moves: the attribute record at index 0 sets speeds and state, and the
    // MP at index 2 adds no entry to moves.
    CPmacArray path;
    path.AddAttrib(-1, 0.3, 8.0, 0.05, 0.2, 1);
    path.AddSO(0, 0, 1, 0, 0, 1);
    path.AddMP(0, 0, 0, 0, 0, 1);
    path.AddIP(0, 0, 2, 0, 0, 2);
    path.AddSO(0, 0, 3, 0, 0, 2);
    ASSERT_EQ(ExecutePath(m_host, &path, 12, 0, path.GetSize(), 3), 1);
    EXPECT_EQ(overTravel, 0.05);
    EXPECT_EQ(systemState.blending, 1);
    EXPECT_EQ(m_host.traverseSpeeds, std::vector<double>{8.0});
    EXPECT_EQ(m_host.probingSpeeds, std::vector<double>{0.3});
    ASSERT_EQ(m_host.moves.size(), 3u);
    // The first point follows an attribute record: no stylus change without a previous point.
    EXPECT_EQ(m_host.moves[0].kind, CMotionHost::kStandOffMove);
    // The tag packs feature, step and stylus into one number: 12 + 2 / 10000 + 1 / 1000000. The
    // step is the index in the path plus one, so index 1 gives 2.
    EXPECT_NEAR(m_host.moves[0].rec, 12.000201, 1e-12);
    EXPECT_EQ(m_host.moves[1].kind, CMotionHost::kHoldMove);
    EXPECT_EQ(m_host.moves[1].hold, 2.0) << "the stylus changes from 1 to 2";
    EXPECT_NEAR(m_host.moves[1].rec, 12.000402, 1e-12);
    EXPECT_EQ(m_host.moves[2].kind, CMotionHost::kHoldMove);
    EXPECT_EQ(m_host.moves[2].hold, 3.0) << "the end hold code on the last SO";
    ExpectTarget(m_host.moves[2], 0, 0, 3);
    const MoveTagParts tag = DecodeMoveTag(m_host.moves[2].rec);
    EXPECT_EQ(tag.feature, 12);
    EXPECT_EQ(tag.step, 5);
    EXPECT_EQ(tag.stylus, 2);

    m_host.moves.clear();
    // Starting at index 3 leaves only the IP and the last SO.
    ASSERT_EQ(ExecutePath(m_host, &path, 12, 3, path.GetSize(), 0), 1);
    ASSERT_EQ(m_host.moves.size(), 2u);
    EXPECT_EQ(m_host.moves[1].kind, CMotionHost::kStandOffMove) << "no end hold code: a plain move";
}

TEST_F(PathTest, RotaryMovesNeedTheTableAndAChangeOfAtLeastTheMinimum) {
    // The change is measured from the last rotary move, at first 0, not from the point before.
    // 0.004 is too small, 0.0045 is enough although only 0.0005 past its neighbour, and 0.0085 is
    // again just 0.004 further.
    CPmacArray path;
    path.AddIP(0, 0, 1, 0.004, 0, 1);
    path.AddIP(0, 0, 2, 0.0045, 0, 1);
    path.AddIP(0, 0, 3, 0.0085, 0, 1);
    ExecutePath(m_host, &path, 1, 0, 3, 0);
    EXPECT_EQ(m_host.moves.size(), 3u) << "no rotary table: no rotary move";
    m_host.moves.clear();
    systemState.machineFlags.SetBits(CMMflags::RotaryAxis, true);
    ExecutePath(m_host, &path, 1, 0, 3, 0);
    ASSERT_EQ(m_host.moves.size(), 4u);
    EXPECT_EQ(m_host.moves[1].kind, CMotionHost::kStandOffMove);
    EXPECT_EQ(m_host.moves[2].kind, CMotionHost::kRotaryMove) << "after the point's own move";
    EXPECT_EQ(m_host.moves[2].r, 0.0045);
    EXPECT_EQ(m_host.moves[3].kind, CMotionHost::kStandOffMove) << "0.004 from the last rotary move";
}

TEST_F(PathTest, NoMoveLeavesWithoutDccOrWhenTheMachineIsNotReady) {
    CPmacArray path;
    path.AddAttrib(-1, 0.3, 8.0, 0.07, 0.2, 1);
    path.AddSO(0, 0, 1, 0, 0, 1);
    m_host.dcc = false;
    // Without DCC the walk still reports success, but neither moves nor speeds reach the host.
    EXPECT_EQ(ExecutePath(m_host, &path, 1, 0, 2, 0), 1);
    EXPECT_TRUE(m_host.moves.empty());
    EXPECT_TRUE(m_host.traverseSpeeds.empty());
    EXPECT_EQ(overTravel, 0.07) << "the state still follows the attributes";

    m_host.dcc = true;
    m_host.ready = false;
    EXPECT_EQ(ExecutePath(m_host, &path, 1, 0, 2, 0), 0);
    EXPECT_TRUE(m_host.moves.empty()) << "homing was cancelled";

    m_host.ready = true;
    // A null path and an empty stretch are settled before the machine is asked, so the number of
    // checks must not change.
    const int checks = m_host.readinessChecks;
    EXPECT_EQ(ExecutePath(m_host, nullptr, 1, 0, 2, 0), -1);
    EXPECT_EQ(ExecutePath(m_host, &path, 1, 0, 0, 0), 1);
    EXPECT_EQ(m_host.readinessChecks, checks);
    EXPECT_EQ(ExecutePath(m_host, &path, 1, 0, 50, 0), 1) << "an end past the path stops at its end";
    EXPECT_EQ(m_host.moves.size(), 1u);
}

TEST_F(PathTest, APathTaughtInTheWobbleSystemIsRefusedWhereTheSystemIsMissing) {
    CPmacArray path;
    path.AddSO(0, 0, 1, 0, 0, 1);
    path.AddIP(1, 0, 1, 30, 0, 1);
    path.PointAt(1)->wobble = 1;
    m_host.wobble = false;
    // The end index is exclusive, so this stretch holds just the SO and never meets the turned
    // point.
    EXPECT_EQ(ExecutePath(m_host, &path, 1, 0, 1, 0), 1) << "the stretch before the turned point runs";
    m_host.moves.clear();
    const int checks = m_host.readinessChecks;
    // The whole stretch is checked before the first move, so the SO ahead of the turned point is
    // not sent either.
    EXPECT_EQ(ExecutePath(m_host, &path, 1, 0, 2, 0), 0);
    EXPECT_TRUE(m_host.moves.empty()) << "not one move of the path";
    EXPECT_EQ(m_host.refusals, std::vector<UINT>{4108006u});
    EXPECT_EQ(m_host.readinessChecks, checks) << "nothing asks to home for a path that cannot run";

    m_host.wobble = true;
    EXPECT_EQ(ExecutePath(m_host, &path, 1, 0, 2, 0), 1);
    EXPECT_EQ(m_host.moves.size(), 2u);
}

TEST_F(PathTest, AttributeWalkers) {
    CPmacArray path;
    path.AddAttrib(-1, 0.1, 5.0, 0.01, 0.2, 0);
    path.AddIP(0, 0, 1, 0, 0, 1);
    path.AddSO(0, 0, 1, 0, 0, 1);
    path.AddAttrib(-1, 0.2, 6.0, 0.02, 0.2, 1);
    path.AddMP(0, 0, 0, 0, 0, 1);
    path.AddAttrib(-1, 0.3, 7.0, 0.03, 0.2, 0);
    // The path has 6 records. An end of 7 is an error here, whereas ExecutePath cuts such an end
    // back to the path.
    EXPECT_EQ(ApplyAttribs(m_host, &path, 0, 7), -1);
    EXPECT_EQ(ApplyAllAttribs(m_host, &path), 1);
    EXPECT_EQ(m_host.traverseSpeeds, (std::vector<double>{5.0, 6.0, 7.0}));
    EXPECT_EQ(overTravel, 0.03);
    m_host.traverseSpeeds.clear();
    // Works from the end of the path towards the start: 7.0, then 6.0, then it stops at the SO
    // before reaching 5.0. The record applied last is the earlier one, which leaves the
    // over-travel at 0.02.
    EXPECT_EQ(ApplyLastAttrib(m_host, &path), 1);
    EXPECT_EQ(m_host.traverseSpeeds, (std::vector<double>{7.0, 6.0})) << "back to the first SO";
    EXPECT_EQ(overTravel, 0.02);
    EXPECT_TRUE(m_host.moves.empty());
    CPmacArray empty;
    EXPECT_EQ(ApplyAllAttribs(m_host, &empty), -1);
}

TEST_F(PathTest, APathTooLongForItsMoveTagsIsRefused) {
    m_host.dcc = true;
    // The longest path allowed and one element more. The longer one is refused as a whole, not cut
    // short.
    for (int elements : {kMaxTaggedElements, kMaxTaggedElements + 1}) {
        CPmacArray path;
        for (int i = 0; i < elements; ++i) path.AddSO(i * 0.001, 0, 1, 0, 0, 1);
        m_host.moves.clear();
        m_host.refusals.clear();
        const bool fits = elements <= kMaxTaggedElements;
        EXPECT_EQ(ExecutePath(m_host, &path, 3, 0, elements, 0), fits ? 1 : 0) << elements;
        EXPECT_EQ(m_host.moves.size(), fits ? size_t(elements) : 0u) << elements;
        EXPECT_EQ(m_host.refusals, fits ? std::vector<UINT>{} : std::vector<UINT>{4113201u}) << elements;
    }
    // The last tag the walk may use stays below the next feature.
    EXPECT_EQ(DecodeMoveTag(MakeMoveTag(3, kMaxTaggedElements - 1, 1)).feature, 3);
}
