/*
 * Checks the motion point, attribute and path classes: flag bits, stored bytes, copying, searches,
 * slot changes, offsets and listing text. Expected streams are built by hand with the Bytes
 * helper, so a changed field order or width shows up as a byte difference. Tests that depend on
 * the coordinate-system table or on the hooks set that state first and reset it at the end,
 * because it is shared between tests.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "ornvik/geometry/geometryhooks.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/motionhooks.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacattrib.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/tests/archivebytes.h"

namespace {
// The caller passes the new point to a path, which then owns it.
CPmacPt* Point(int kind, double x, double y, double z, int stylus = 1) {
    auto* pt = new CPmacPt(kind);
    pt->position[0] = x;
    pt->position[1] = y;
    pt->position[2] = z;
    pt->stylus = stylus;
    return pt;
}

// The values differ from field to field, so two swapped fields would change the stored bytes. The
// stamped mark is set to show that it does not survive storing.
CPmacPt SamplePoint() {
    CPmacPt pt(CPmacPt::kMP);
    pt.position[0] = 1.5;
    pt.position[1] = -2.25;
    pt.position[2] = 3.0;
    pt.stylusOffset[0] = 0.125;
    pt.rotary = 45.0;
    pt.pcsSlot = 9;
    pt.stylus = 4;
    pt.wobble = 1;
    pt.clearanceCs = 7;
    pt.offsetStamped = 1;
    return pt;
}

// The twelve stored items of a point, the clearance CS number last.
Bytes PointBody(bool withClearance) {
    Bytes b;
    // The flags word 0xA is the MP bit 0x2 plus the default option bit 0x8.
    b.f64(1.5).f64(-2.25).f64(3.0).f64(0.125).f64(0).f64(0).f64(45.0).i32(0xA).i32(9).i32(4).i32(1);
    if (withClearance) b.i32(7);
    return b;
}

double Dist(const double* a, const double* b) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }

// Slot 9 lies 10 inches along machine X, its axes turned 90 degrees about Z.
class PcsSlotFixture : public testing::Test {
protected:
    void SetUp() override {
        ResetPcsTable(false);
        view_tp& v = PcsTable[9];
        v.origin[0] = 10.0;
        // Each row is one slot axis in machine coordinates: slot X points along machine Y, and
        // slot Y along negative machine X.
        double axes[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) v.axes[r][c] = axes[r][c];
        v.SetComplete();
    }
    void TearDown() override { ResetPcsTable(false); }
};
}  // namespace

TEST(CPmacPt, KindsAndFlagBits) {
    CPmacPt pt;
    // The default flags are the IP bit 0x1 plus the option-on bit 0x8, which gives 9. A refused
    // kind must leave them at that.
    EXPECT_EQ(pt.flags, 9);
    EXPECT_EQ(pt.GetKind(), CPmacPt::kIP);
    EXPECT_FALSE(pt.SetKind(5));
    EXPECT_EQ(pt.flags, 9);
    EXPECT_EQ(CPmacPt(7).flags, 9);

    ASSERT_TRUE(pt.SetKind(CPmacPt::kGP));
    // Setting the kind swaps 0x1 for 0x200 and keeps the option bit 0x8.
    EXPECT_EQ(pt.flags, 0x208);
    EXPECT_EQ(pt.GetKindText(), "GP");
    pt.flags |= CPmacPt::FlagSO;  // a priority question only a damaged word asks
    EXPECT_EQ(pt.GetKind(), CPmacPt::kSO);
    // With the option bit alone there is no kind, so GetKind gives -1 and the text is empty.
    pt.flags = CPmacPt::FlagOptionOn;
    EXPECT_EQ(pt.GetKind(), -1);
    EXPECT_EQ(pt.GetKindText(), "");

    pt.SetOption(false);
    EXPECT_FALSE(pt.GetOption());
    // The mask 0x18 covers both option bits; just the off bit may remain.
    EXPECT_EQ(pt.flags & 0x18, 0x10);
    pt.SetAxisY();
    pt.SetAxisZ();
    // Setting Z after Y must clear Y, since a point has one axis at a time.
    EXPECT_EQ(pt.GetAxis(), 2);
    EXPECT_FALSE(pt.IsAxisY());
    EXPECT_EQ(pt.GetAxisTextId(), 1041u);
    pt.ClearAxis();
    EXPECT_EQ(pt.GetAxisTextId(), 0u);
    EXPECT_EQ(CPmacPt::GetProbeNo(nullptr), 0);
}

TEST(CPmacPt, StoredLayoutOfBothSchemas) {
    CPmacPt pt = SamplePoint();
    std::vector<BYTE> bytes = StoreObject(&pt);
    EXPECT_EQ(bytes, Bytes().newClass("CPmacPt", 1).append(PointBody(true)).data);
    // Seven doubles take 56 bytes and five 32-bit integers 20, together 76. Without the clearance
    // CS number it is 72.
    EXPECT_EQ(PointBody(true).data.size(), 76u);
    auto back = LoadObject<CPmacPt>(bytes);
    EXPECT_TRUE(*back == pt);
    // The points compare equal although the mark differs, because equality leaves it out.
    EXPECT_EQ(back->offsetStamped, 0);

    auto old = LoadObject<CPmacPt>(Bytes().newClass("CPmacPt", 0).append(PointBody(false)).data);
    EXPECT_EQ(PointBody(false).data.size(), 72u);
    // The sample value 7 is not in the older layout, so the default 0 stays.
    EXPECT_EQ(old->clearanceCs, 0);
    EXPECT_EQ(old->stylus, 4);
    EXPECT_EQ(old->wobble, 1);
}

TEST(CPmacAttrib, StoredLayout) {
    CPmacAttrib a;
    a.traverseSpeed = 8.0;
    a.probingSpeed = 0.5;
    a.standOff = 0.2;
    a.overTravel = 0.1;
    a.blend = 1;
    Bytes body;
    // The traverse speed is stored first, then probing speed, stand-off and over-travel: four
    // doubles and one integer make 36 bytes.
    body.f64(8.0).f64(0.5).f64(0.2).f64(0.1).i32(1);
    EXPECT_EQ(body.data.size(), 36u);
    EXPECT_EQ(StoreObject(&a), Bytes().newClass("CPmacAttrib", 0).append(body).data);
    EXPECT_TRUE(*RoundTrip(a) == a);
}

TEST(CPmacArray, StoredLayoutAndDamagedStreams) {
    CPmacArray path;
    // The arguments are probing speed, traverse speed, over-travel and stand-off, while the
    // expected bytes below follow the stored order 8.0, 0.5, 0.2, 0.1.
    path.AddAttrib(-1, 0.5, 8.0, 0.1, 0.2, 0);
    path.Add(new CPmacPt(SamplePoint()));
    path.Add(new CPmacPt(SamplePoint()));
    Bytes attrib;
    attrib.f64(8.0).f64(0.5).f64(0.2).f64(0.1).i32(0);
    Bytes expected;
    expected.newClass("CPmacArray", 0).u16(3).newClass("CPmacAttrib", 0).append(attrib);
    // The archive numbers classes and objects together from 1: path class 1, path 2, attribute
    // class 3, attribute 4, point class 5. The second point therefore refers back to class 5
    // instead of naming it again.
    expected.newClass("CPmacPt", 1).append(PointBody(true)).classRef(5).append(PointBody(true));
    std::vector<BYTE> bytes = StoreObject(&path);
    EXPECT_EQ(bytes, expected.data);

    auto back = LoadObject<CPmacArray>(bytes);
    ASSERT_EQ(back->GetSize(), 3);
    EXPECT_TRUE(*CPmacArray::AsPoint(back->GetAt(2)) == SamplePoint());
    // A stream of N bytes has N shorter beginnings, counting the empty one, and loading is
    // expected to fail for all of them.
    EXPECT_EQ(CountTruncationFailures<CPmacArray>(bytes), int(bytes.size()));

    // A path holding another kind of object is refused, and what was read is freed.
    Bytes foreign;
    foreign.newClass("CPmacArray", 0).u16(2).newClass("CPmacAttrib", 0).append(attrib).newClass("CObList", 0).u16(0);
    EXPECT_THROW(LoadObject<CPmacArray>(foreign.data), CArchiveException);
}

TEST(CPmacArray, DeepCopySkipsEmptySlots) {
    CPmacArray source;
    source.Add(Point(CPmacPt::kMP, 1, 2, 3));
    source.Add(nullptr);
    source.AddAttrib(-1, 1, 2, 3, 4, 1);
    CPmacArray copy;
    // Gives the target an element of its own, to show that assignment replaces the old content
    // rather than adding to it.
    copy.AddIP(9, 9, 9, 0, 0, 0);
    copy = source;
    ASSERT_EQ(copy.GetSize(), 2);
    // The pointers must differ, or both paths would own the same point.
    EXPECT_NE(copy.GetAt(0), source.GetAt(0));
    EXPECT_TRUE(*CPmacArray::AsPoint(copy.GetAt(0)) == *CPmacArray::AsPoint(source.GetAt(0)));
    EXPECT_EQ(copy.CountAttribs(), 1);
    // Self-assignment has to leave the content alone.
    copy = copy;
    EXPECT_EQ(copy.GetSize(), 2);
}

TEST_F(PcsSlotFixture, ChangePcsKeepsTheMachinePosition) {
    CPmacArray path;
    // Relative to the slot origin at 10, 0, 0 the point lies at 2, 1, 5. Along slot X that is 1,
    // along slot Y it is -2, and Z stays 5.
    path.Add(Point(CPmacPt::kMP, 12.0, 1.0, 5.0));
    path.ChangePcs(9);
    CPmacPt* pt = path.GetFirstPt();
    EXPECT_EQ(pt->pcsSlot, 9);
    EXPECT_NEAR(pt->position[0], 1.0, 1e-12);
    EXPECT_NEAR(pt->position[1], -2.0, 1e-12);
    EXPECT_NEAR(pt->position[2], 5.0, 1e-12);

    // A copy, so the slot changes below leave the point in the path as it is.
    CPmacPt machine = *path.GetFirstPt();
    machine.ChangePcs(0);
    EXPECT_FALSE(pt->IsSameTarget(machine, 1e-6));  // same place, other slot
    machine.ChangePcs(9);
    EXPECT_TRUE(pt->IsSameTarget(machine, 1e-6));
    machine.rotary = 90.0;
    EXPECT_FALSE(pt->IsSameTarget(machine, 1e-6));
}

// The main path holds IP, IP, attribute, MP, SO, MP at indices 0 to 5, so array positions and
// ordinals of a kind differ.
TEST(CPmacArray, Searches) {
    CPmacArray single;
    single.Add(Point(CPmacPt::kSO, 0, 0, 1, 3));
    EXPECT_EQ(single.GetFirstSO(), single.GetAt(0));
    EXPECT_EQ(single.GetFirstSOIndex(), 0);
    EXPECT_EQ(single.GetLastPt(), single.GetAt(0));
    // A path without an MP gives -1 even for the first one.
    EXPECT_EQ(single.GetMPIndex(1), -1);

    CPmacArray path;
    path.Add(Point(CPmacPt::kIP, 0, 0, 5, 1));
    path.Add(Point(CPmacPt::kIP, 0, 0, 4, 1));
    path.AddAttrib(-1, 1, 2, 3, 4, 0);
    path.Add(Point(CPmacPt::kMP, 0, 0, 0, 1));
    path.Add(Point(CPmacPt::kSO, 0, 0, 1, 1));
    path.Add(Point(CPmacPt::kMP, 1, 0, 0, 2));
    EXPECT_EQ(path.GetFirstSOIndex(), 4);
    EXPECT_EQ(path.GetLastIP(), path.GetAt(1));
    EXPECT_EQ(path.GetMPIndex(2), 5);
    EXPECT_EQ(path.GetMPAt(4), nullptr);
    EXPECT_EQ(path.GetMPProbe(2), 2);  // the last MP, with no SO after it
    EXPECT_EQ(path.GetMPProbe(3), -1);
    EXPECT_EQ(path.GetMPProbeChange(1), -1);  // even though MP 2 uses another stylus
    EXPECT_EQ(path.GetMPDistance(3), 0.0);
    // The SO at 0, 0, 1 and the MP at 1, 0, 0 are the square root of 2 apart. The MP at index 3
    // has no SO before it and gives 0.
    EXPECT_EQ(path.GetMPDistance(5), 1.0 * std::sqrt(2.0));
    EXPECT_EQ(path.CountPts(true), 2);
    EXPECT_EQ(path.CountPts(false), 3);
    EXPECT_EQ(path.CountMP(), 2);
    EXPECT_FALSE(path.IsSingleProbe());
    EXPECT_EQ(path.GetAttrib(1), path.GetAt(2));
    EXPECT_EQ(path.GetAttrib(2), nullptr);

    EXPECT_EQ(path.RemoveLeadingIPs(), nullptr);  // an attribute comes first after the IPs
    EXPECT_EQ(path.GetSize(), 4);
    // With the attribute gone the MP moves to the front, so the next call returns it and removes
    // nothing.
    EXPECT_EQ(path.RemoveAttribs(), 1);
    EXPECT_EQ(path.RemoveLeadingIPs(), path.GetAt(0));
    EXPECT_EQ(path.GetSize(), 3);

    CPmacArray empty, attribsOnly;
    attribsOnly.AddAttrib(-1, 1, 2, 3, 4, 0);
    EXPECT_FALSE(empty.IsSingleProbe());
    // Without points there is no stylus to differ, which is not the same case as an empty path.
    EXPECT_TRUE(attribsOnly.IsSingleProbe());
    EXPECT_EQ(empty.GetMPProbe(1), -1);
}

TEST(CPmacArray, StandOffsFollowTheirMeasurePoints) {
    CPmacArray path;
    path.Add(Point(CPmacPt::kSO, 0, 0, 3));
    path.Add(Point(CPmacPt::kMP, 0, 0, 0));
    path.Add(Point(CPmacPt::kSO, 4, 0, 0));
    path.Add(Point(CPmacPt::kMP, 10, 0, 0));
    // The unit flag shares the word with the kind bits; the point must still be found as an MP
    // afterwards.
    path.GetMPAt(3)->SetUnitFlag(true);
    path.Add(Point(CPmacPt::kSO, 10, 0, 0));  // on its MP: no direction
    // The SO at 4, 0, 0 first goes to 0.5, 0, 0, measured from the first MP, and then to 9.5, 0,
    // 0, measured from the second.
    path.UpdateSOsFromMPs(0.5);
    const double* mp1 = path.PointAt(1)->position;
    const double* mp2 = path.PointAt(3)->position;
    EXPECT_DOUBLE_EQ(Dist(path.PointAt(0)->position, mp1), 0.5);
    // An SO between two MPs is placed from each in turn: the second one wins.
    EXPECT_DOUBLE_EQ(Dist(path.PointAt(2)->position, mp2), 0.5);
    EXPECT_DOUBLE_EQ(Dist(path.PointAt(4)->position, mp2), 0.0);
}

TEST(CPmacArray, OffsetLeavesGpPoints) {
    CPmacArray path;
    path.AddGP(3, 2, 1, 1);
    path.AddIP(1, 1, 1, 0, 0, 1);
    path.AddMP(2, 2, 2, 0, 0, 1);
    // With notIPs set only the MP moves, from 2 to 3 in X. The GP stays put because Offset itself
    // refuses that kind.
    path.OffsetPts(1, 0, 0, 10, true);
    EXPECT_EQ(path.PointAt(0)->position[0], 0.0);
    EXPECT_TRUE(path.PointAt(0)->IsAxisY());
    EXPECT_EQ(path.PointAt(0)->clearanceCs, 2);
    EXPECT_EQ(path.PointAt(1)->position[0], 1.0);
    EXPECT_EQ(path.PointAt(2)->position[0], 3.0);
    EXPECT_EQ(path.PointAt(2)->rotary, 10.0);
    // Now the IP moves as well, from 1 to 2, and the GP still does not.
    path.OffsetPts(1, 0, 0, 0, false);
    EXPECT_EQ(path.PointAt(0)->position[0], 0.0);
    EXPECT_EQ(path.PointAt(1)->position[0], 2.0);
}

// The hooks stand in for the running program: wobble on, stylus 6, a fixed stylus offset, two
// decimals and metric display.
TEST(CPmacArray, TaughtPointsAndTheProgramState) {
    MotionHooks hooks;
    hooks.wobbleActive = [] { return true; };
    hooks.currentStylus = [] { return 6; };
    hooks.stylusOffset = [](double out[3]) { out[0] = 0.25; };
    hooks.displayPrecision = [] { return 2; };
    SetMotionHooks(hooks);
    GeometryHooks geometry;
    geometry.generalFlags = [] { return DWORD(kFlagMetric); };
    SetGeometryHooks(geometry);

    auto* taught = new CPmacArray;
    taught->AddMP(1, 2, 3, 0, 0, 1);
    taught->AddAttrib(-1, 0.5, 8, 0.1, 0.2, 1);
    CPmacArray path;
    // Copies come first and the originals second, so the path ends up with the same two elements
    // twice, four in all.
    EXPECT_EQ(path.AppendTaughtPoints(taught, false), 2);
    ASSERT_NE(taught, nullptr);
    EXPECT_EQ(path.AppendTaughtPoints(taught, true), 2);
    EXPECT_EQ(taught, nullptr);
    // The pointer is null by now, and a null list appends nothing.
    EXPECT_EQ(path.AppendTaughtPoints(taught, true), 0);
    ASSERT_EQ(path.GetSize(), 4);
    EXPECT_EQ(path.PointAt(0)->wobble, 1);

    path.AddGP(0, 3, 1, 0);
    EXPECT_EQ(path.FormatText(0), "MP : 25.40, 50.80, 76.20");
    // Inches times 25.4: 8 gives 203.20, 0.5 gives 12.70, 0.2 gives 5.08 and 0.1 gives 2.54.
    EXPECT_EQ(path.FormatText(1), "TS: 203.20, PS: 12.70, SO: 5.08, OT 2.54, BL: ON");
    EXPECT_EQ(path.FormatText(4), "Auto-IP, X Axis using Clearance CS #3");
    EXPECT_EQ(path.FormatText(5), "");
    // The second MP is the one taken over, at index 2 behind the copied attribute.
    EXPECT_EQ(path.GetMPText(2), path.FormatText(2));
    EXPECT_EQ(path.GetMPText(3), "");

    CPmacPt* pt = path.PointAt(0);
    pt->ApplyStylusVector();
    EXPECT_EQ(pt->stylus, 6);
    EXPECT_EQ(pt->stylusOffset[0], 0.25);
    // Clearing the offset by hand makes a second stamping visible.
    pt->stylusOffset[0] = 0.0;
    pt->ApplyStylusVector();  // stamped once only
    EXPECT_EQ(pt->stylusOffset[0], 0.0);

    // Puts default hooks back, so the settings above do not reach later tests.
    SetMotionHooks(MotionHooks());
    SetGeometryHooks(GeometryHooks());
}
