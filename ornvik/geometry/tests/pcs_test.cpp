/*
 * Exercises the table of part coordinate systems and its records: handing out slots, the stored
 * form, setting axes by rotation, levelling and alignment, and transforms to and from machine
 * coordinates. Most tests work on a table owned by the fixture, which is reset before each one, so
 * they do not depend on each other's order. Archive tests write through Stored into a memory file
 * and read the bytes back through LoadFrom, with Sample supplying a filled record and ExpectSame
 * comparing field by field. The last test covers the archive form of the view attributes in the
 * same way.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>
#include "framework/core/archive.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/viewattrib.h"

namespace {
constexpr double kDegree = std::numbers::pi / 180.0;

class PcsTableTest : public testing::Test {
protected:
    void SetUp() override {
        // latest is set here as well, so the checks on it start from 0 whatever Reset does with
        // that field.
        t.Reset(false);
        t.latest = 0;
    }
    CPcsTable t;
};

// Runs store on an archive over a memory file and returns the bytes. The archive is closed before
// the data is taken, because it may still hold buffered bytes until then.
template <class Store>
std::vector<BYTE> Stored(Store store) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    store(ar);
    ar.Close();
    return file.Data();
}

// Exceptions from load pass through to the caller; the test of damaged tables relies on that.
template <class Load>
void LoadFrom(const std::vector<BYTE>& bytes, Load load) {
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    load(ar);
}

// A complete system turned 30 degrees about Z and moved.
view_tp Sample() {
    view_tp r;
    // Most values differ from those of a reset record, so a field dropped by copying or archiving
    // shows up in ExpectSame.
    r.number = 7;
    r.reserved = 3;
    Set3(r.origin, 1.5, -2.0, 0.25);
    double c = std::cos(30 * kDegree), s = std::sin(30 * kDegree);
    // Each row is one axis of the system in machine coordinates: X is (cos 30, sin 30, 0) and Y is
    // (-sin 30, cos 30, 0).
    Set3(r.axes[0], c, s, 0);
    Set3(r.axes[1], -s, c, 0);
    Set3(r.axes[2], 0, 0, 1);
    r.SetComplete();
    r.primary = 2;
    r.secondary = 0;
    r.planeAxis = 1;
    r.circlePlane = 'B';
    r.reservedValues[0] = 0.5;
    r.reservedValues[1] = -0.5;
    r.datumBonus = 0.002;
    r.type = 'W';
    return r;
}

// Arrays are compared byte for byte because storing must not change a single bit. Comparing member
// by member keeps padding between the fields out of the result. A new field in the record needs a
// line here and a value in Sample.
void ExpectSame(const view_tp& a, const view_tp& b) {
    EXPECT_EQ(a.reserved, b.reserved);
    EXPECT_EQ(a.number, b.number);
    EXPECT_EQ(std::memcmp(a.origin, b.origin, sizeof a.origin), 0);
    EXPECT_EQ(std::memcmp(a.axes, b.axes, sizeof a.axes), 0);
    EXPECT_EQ(std::memcmp(a.established, b.established, sizeof a.established), 0);
    EXPECT_EQ(a.primary, b.primary);
    EXPECT_EQ(a.secondary, b.secondary);
    EXPECT_EQ(a.planeAxis, b.planeAxis);
    EXPECT_EQ(a.circlePlane, b.circlePlane);
    EXPECT_EQ(a.reservedValues[0], b.reservedValues[0]);
    EXPECT_EQ(a.reservedValues[1], b.reservedValues[1]);
    EXPECT_EQ(a.datumBonus, b.datumBonus);
    EXPECT_EQ(a.type, b.type);
}

// After a reset slots 0 to 8 count as used, with highest at 8, and slot 0 is the machine system.
// Slots above them are marked free by number -1.
TEST_F(PcsTableTest, ResetTableHoldsTheMachineSystem) {
    const view_tp& machine = t.records[0];
    EXPECT_EQ(machine.number, 0);
    EXPECT_TRUE(machine.NothingEstablished());
    EXPECT_EQ(machine.primary, 2);
    EXPECT_EQ(machine.secondary, 1);
    EXPECT_EQ(machine.planeAxis, 2);
    EXPECT_EQ(t.records[9].number, -1);
    EXPECT_EQ(t.records[9].type, 'P');
    EXPECT_EQ(t.highest, 8);
    EXPECT_EQ(t.current, 0);
    EXPECT_EQ(t.counter, 0);
}

TEST_F(PcsTableTest, FirstNewSystemIsSlotNineNumberOne) {
    std::int16_t slot = t.NewSlot();
    ASSERT_EQ(slot, 9);
    // The new system starts as a copy of the current one, number included. MakeCurrent with true
    // then gives it the next number, 1, and records it as latest.
    t.records[slot] = t.records[t.current];
    t.records[slot].SetComplete();
    t.MakeCurrent(slot, true);
    EXPECT_EQ(t.records[9].number, 1);
    EXPECT_EQ(t.current, 9);
    EXPECT_EQ(t.latest, 9);
    EXPECT_EQ(t.highest, 9);

    // An incomplete system keeps its number; an abandoned one gives its slot back.
    slot = t.NewSlot();
    t.records[slot].number = -1;
    // With false the slot becomes current, but it gets no number and latest stays at 9.
    t.MakeCurrent(slot, false);
    EXPECT_EQ(t.records[10].number, -1);
    EXPECT_EQ(t.current, 10);
    EXPECT_EQ(t.latest, 9);
    // NewSlot raises highest to 11, and ReleaseSlot takes it back by one to 10. Only the topmost
    // slot can be given back this way.
    EXPECT_EQ(t.NewSlot(), 11);
    t.ReleaseSlot();
    EXPECT_EQ(t.highest, 10);
}

TEST_F(PcsTableTest, FullTableRefusesANewSystem) {
    // Slot 399 is the last one. The refusal must come before anything is written, so both highest
    // and the record in that slot are compared afterwards.
    t.highest = 399;
    t.records[399] = Sample();
    EXPECT_EQ(t.NewSlot(), -1);
    EXPECT_EQ(t.highest, 399);
    ExpectSame(t.records[399], Sample());
}

TEST_F(PcsTableTest, ResetWithThePartLocatedKeepsTheRecords) {
    t.records[12] = Sample();
    t.highest = 12;
    t.current = 12;
    // With true only the bookkeeping goes back to its start; slot 12 keeps its contents although
    // it now lies above highest.
    t.Reset(true);
    EXPECT_EQ(t.highest, 8);
    EXPECT_EQ(t.current, 0);
    EXPECT_EQ(t.records[12].number, 7);
}

TEST_F(PcsTableTest, RecordIs162BytesAndRoundTrips) {
    view_tp stored = Sample();
    std::vector<BYTE> bytes = Stored([&](CArchive& ar) { stored.Serialize(ar); });
    ASSERT_EQ(bytes.size(), kViewRecordSize);
    // Fixed offsets pin the stored layout. A round trip alone would still pass if storing and
    // loading both changed their field order, and existing data would then be misread.
    EXPECT_EQ(bytes[136], 'B');
    EXPECT_EQ(bytes[161], 'W');
    std::int16_t number;
    std::memcpy(&number, &bytes[2], 2);
    EXPECT_EQ(number, 7);
    view_tp loaded;
    LoadFrom(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ExpectSame(loaded, stored);
}

TEST_F(PcsTableTest, RecordAsAnObjectCarriesItsClassTag) {
    view_tp stored = Sample();
    // Writing through a pointer puts class information ahead of the record, so the result is
    // longer than the bare 162 bytes. Reading it back creates the object, which the caller must
    // delete.
    std::vector<BYTE> bytes = Stored([&](CArchive& ar) { ar << &stored; });
    EXPECT_GT(bytes.size(), kViewRecordSize);
    view_tp* loaded = nullptr;
    LoadFrom(bytes, [&](CArchive& ar) { ar >> loaded; });
    ASSERT_NE(loaded, nullptr);
    ExpectSame(*loaded, stored);
    delete loaded;
}

TEST_F(PcsTableTest, ResetTableStoresNineRecordsAndRoundTrips) {
    t.records[5] = Sample();
    t.latest = 3;
    t.current = 5;
    t.counter = 2;
    std::vector<BYTE> bytes = Stored([&](CArchive& ar) { t.Store(ar); });
    // An 8-byte header is followed by slots 0 to highest: 8 + 9 * 162 = 1466 bytes. Slots above
    // highest are not stored.
    EXPECT_EQ(bytes.size(), 8 + 9 * kViewRecordSize);
    // Copied before the Reset below, so the comparison does not depend on what Reset leaves in the
    // slot.
    view_tp five = t.records[5];

    t.Reset(false);
    t.records[20] = Sample();
    LoadFrom(bytes, [&](CArchive& ar) { t.Load(ar); });
    EXPECT_EQ(t.latest, 3);
    EXPECT_EQ(t.highest, 8);
    EXPECT_EQ(t.current, 5);
    EXPECT_EQ(t.counter, 2);
    ExpectSame(t.records[5], five);
    EXPECT_EQ(t.records[0].number, 0);
    EXPECT_EQ(t.records[20].number, 7);  // above the stored slots nothing changes
}

TEST_F(PcsTableTest, DamagedTableLoadsNothing) {
    std::vector<BYTE> good = Stored([&](CArchive& ar) { t.Store(ar); });
    // Losing just the last byte makes the load fail at the very end, when almost everything has
    // been read. The table must still be unchanged, so a load may not write into it until all
    // input has been read and checked.
    std::vector<BYTE> truncated(good.begin(), good.end() - 1);
    std::vector<BYTE> badIndex = good;
    std::int16_t highest = 500;
    // highest is the second 16-bit value of the header; 500 lies beyond the last slot, 399.
    std::memcpy(&badIndex[2], &highest, 2);

    // These values are set after storing, so a partly applied load would replace them with the
    // stored 8 and the reset record.
    t.records[3] = Sample();
    t.highest = 12;
    for (const auto& bytes : {truncated, badIndex}) {
        EXPECT_THROW(LoadFrom(bytes, [&](CArchive& ar) { t.Load(ar); }), CArchiveException);
        EXPECT_EQ(t.highest, 12);
        EXPECT_EQ(t.records[3].number, 7);
    }
}

TEST_F(PcsTableTest, RotateFromTurnsTheReferenceAxes) {
    view_tp r;
    Set3(r.axes[0], 0, 1, 0);
    // An angle of exactly 0 returns 0 and leaves the axes alone. Any other angle, even 1e-300,
    // rebuilds them from the reference, which turns X from (0,1,0) back to (1,0,0).
    EXPECT_EQ(r.RotateFrom(0, 2, 0.0), 0);
    EXPECT_EQ(r.axes[0][1], 1.0);
    EXPECT_EQ(r.RotateFrom(0, 2, 1e-300), 1);
    EXPECT_EQ(r.axes[0][0], 1.0);
    ASSERT_EQ(r.RotateFrom(0, 2, 90 * kDegree), 1);
    EXPECT_NEAR(r.axes[0][1], 1.0, 1e-15);   // X turns toward Y
    EXPECT_NEAR(r.axes[1][0], -1.0, 1e-15);
    // Calls do not add up: each starts from the reference axes. Had this one continued from the
    // turn about Z, Y would lie along X and a turn about X would not move it.
    r.RotateFrom(0, 0, 90 * kDegree);
    EXPECT_NEAR(r.axes[1][2], 1.0, 1e-15);   // about X, Y turns toward Z
    r.RotateFrom(0, 1, 90 * kDegree);
    EXPECT_NEAR(r.axes[2][0], 1.0, 1e-15);   // about Y, Z turns toward X
}

TEST_F(PcsTableTest, LevelAxisKeepsItsDirectionPositive) {
    view_tp r;
    // The direction points down, so it is reversed to (-0.1, 0, 2) before being scaled by its
    // length, sqrt(4.01).
    const double down[3] = {0.1, 0.0, -2.0};
    EXPECT_EQ(r.LevelAxis(down, 2, 0, 1, 0), 1);
    EXPECT_GT(r.axes[2][2], 0.0);
    EXPECT_NEAR(VecNorm(r.axes[2], 3), 1.0, 1e-15);
    EXPECT_NEAR(r.axes[2][0], -0.1 / std::sqrt(4.01), 1e-15);
    // X is made square to the new Z as well, yet only Z counts as established.
    EXPECT_NEAR(VecDot(r.axes[0], r.axes[2], 3), 0.0, 1e-15);
    EXPECT_EQ(r.established[2], 1);
    EXPECT_EQ(r.established[0], 0);
    EXPECT_EQ(r.primary, 2);
    EXPECT_EQ(r.secondary, 0);
}

TEST_F(PcsTableTest, AlignAxisRefusesADirectionNearTheLevelledAxis) {
    view_tp r;
    // Half a degree from the levelled Z axis leaves too little to define X: the result is -4 and
    // the record stays untouched. One degree is accepted.
    const double near[3] = {std::sin(0.5 * kDegree), 0.0, std::cos(0.5 * kDegree)};
    EXPECT_EQ(r.AlignAxis(near, 2, 0, 1, 0), -4);
    EXPECT_EQ(r.primary, -1);
    EXPECT_TRUE(r.NothingEstablished());

    const double far[3] = {std::sin(1.0 * kDegree), 0.0, std::cos(1.0 * kDegree)};
    ASSERT_EQ(r.AlignAxis(far, 2, 0, 1, 0), 1);
    // Only the part of the direction square to Z is used: (sin 1, 0, cos 1) loses its Z part and
    // is scaled to (1, 0, 0).
    EXPECT_NEAR(r.axes[0][0], 1.0, 1e-15);
    EXPECT_TRUE(r.AxesEstablished());

    view_tp levelled;
    // With Z already established, aligning Y fixes X too, but three established axes alone do not
    // make the system complete.
    levelled.SetAxisZEstablished(1);
    const double alongY[3] = {0.0, 2.0, 0.0};
    levelled.AlignAxis(alongY, 2, 1, 0, 0);
    EXPECT_EQ(levelled.established[0], 1);
    EXPECT_EQ(levelled.established[1], 1);
    EXPECT_EQ(levelled.established[2], 1);
    EXPECT_FALSE(levelled.IsComplete());
}

TEST_F(PcsTableTest, AxesParallelEitherWay) {
    view_tp a, b = Sample();
    int x, y, z;
    // The sample is turned about Z, so X and Y are not parallel while the result is still 1.
    // Below, an X axis of (-1,0,0) counts as parallel to (1,0,0).
    EXPECT_EQ(a.AxesParallelTo(b, &x, &y, &z), 1);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    Set3(b.axes[0], -1, 0, 0);
    a.AxesParallelTo(b, &x, &y, &z);
    EXPECT_EQ(x, 1);
}

TEST_F(PcsTableTest, TransformsBetweenMachineAndPart) {
    t.records[9] = Sample();
    const double p[3] = {3.0, 4.0, 5.0};
    double q[3], back[3];
    t.McsToPcs(q, p, 0, 1);
    EXPECT_EQ(q[1], 4.0);
    t.McsToPcs(q, p, 0, 0);
    EXPECT_EQ(q[2], 5.0);

    t.McsToPcs(q, p, 9, 1);
    t.PcsToMcs(back, q, 9, 1);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], p[i], 1e-14);
    // The last argument 1 includes the origin: 5 - 0.25 = 4.75. The turn about Z does not affect
    // this coordinate.
    EXPECT_NEAR(q[2], 4.75, 1e-15);

    // A direction never sees the origin; the output may be the input.
    double d[3] = {1.0, 0.0, 0.0}, r[3];
    // RotateToPcs must agree with McsToPcs when its last argument is 0. For the machine's X
    // direction both give (cos 30, -sin 30, 0).
    t.RotateToPcs(r, d, 9);
    t.McsToPcs(d, d, 9, 0);
    EXPECT_NEAR(d[0], std::cos(30 * kDegree), 1e-15);
    EXPECT_NEAR(d[1], -0.5, 1e-15);
    EXPECT_EQ(d[1], r[1]);
    t.PcsToMcs(d, d, 9, 0);
    EXPECT_NEAR(d[0], 1.0, 1e-15);
    EXPECT_NEAR(d[1], 0.0, 1e-15);

    // A slot beyond the table (a damaged file) reads as the machine system.
    t.McsToPcs(q, p, 5000, 1);
    EXPECT_EQ(q[0], 3.0);
}

TEST_F(PcsTableTest, PlaneCodeOfTwoSystems) {
    EXPECT_EQ(t.PlaneCode(9, 9), '2');
    view_tp& side = t.records[10];
    // This system's Z axis is the machine's X, which gives '6'. Seen the other way, the machine's
    // Z is this system's Y, which gives '4'. Slot 11 below is tilted by 30 degrees, matches no
    // axis, and gives '9'.
    Set3(side.axes[0], 0, 1, 0);
    Set3(side.axes[1], 0, 0, 1);
    Set3(side.axes[2], 1, 0, 0);
    EXPECT_EQ(t.PlaneCode(10, 0), '6');
    EXPECT_EQ(t.PlaneCode(0, 10), '4');
    t.records[11].RotateFrom(0, 0, 30 * kDegree);
    EXPECT_EQ(t.PlaneCode(11, 0), '9');
}

TEST(CViewAttrib, DefaultsCopyAndArchive) {
    CViewAttrib view;
    EXPECT_EQ(view.m_state[0], 1.0);
    EXPECT_EQ(view.m_state[6], 0.5);
    EXPECT_EQ(view.m_state[12], 0.0);
    view.m_nNumber = 3;
    view.m_strName = "Viewport 3";
    view.m_state[12] = -4.0;
    CViewAttrib copy(view);
    // Storing the copy instead of the original checks the copy constructor along with the archive.
    std::vector<BYTE> bytes = Stored([&](CArchive& ar) { copy.Serialize(ar); });
    // 4 bytes of number, 1 length byte, the 10 characters of the name and 13 doubles: 119 bytes.
    EXPECT_EQ(bytes.size(), 4u + 1 + 10 + 13 * 8);
    CViewAttrib loaded;
    LoadFrom(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.m_nNumber, 3);
    EXPECT_EQ(loaded.m_strName, "Viewport 3");
    EXPECT_EQ(loaded.m_state[12], -4.0);
}
}  // namespace
