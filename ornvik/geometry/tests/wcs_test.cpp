/*
 * Checks how a rotary axis system turns points, how it is taken from a PCS slot, and how it
 * survives the profile and an archive. The WcsRotateTest cases build their systems in memory and
 * need no shared state. The WcsTest cases touch the profile, the global PCS table and RotaryWcs,
 * so their fixture empties or resets these around each test. A last test moves a clearance record
 * along the axes of a turned PCS and looks at the scratch slot that receives it.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <vector>
#include "framework/core/archive.h"
#include "framework/core/profile.h"
#include "ornvik/geometry/clearance.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/wcs.h"
#include "turnedpcs.h"

namespace {
void ExpectNear(const double* got, const double* want, double scale) {
    // The tolerance grows with the size of the coordinates, because rounding error in a double
    // does too.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-12 * scale) << "axis " << i;
}

// A system whose rotary axis is the given row direction through origin.
wcs_tp Axis(const double origin[3], const double direction[3], int row = 0) {
    // The constructor leaves an identity matrix, so the two rows that are not chosen stay machine
    // axes. Picking the wrong row would therefore turn the point about a different line.
    wcs_tp w;
    w.active = 1;
    w.axisRow = row;
    for (int i = 0; i < 3; ++i) w.origin[i] = origin[i], w.matrix[row][i] = direction[i];
    return w;
}

class WcsTest : public testing::Test {
protected:
    void SetUp() override {
        AfxSetProfile(kOrnvikRegistryRoot, "Ornvik");
        // EstablishFromPcs writes to this section, so values left by an earlier test would
        // otherwise be loaded in place of the defaults.
        AfxGetProfile().DeleteSection("WCS");
        ResetPcsTable(false);
        table.Reset(false);
    }
    void TearDown() override {
        ResetPcsTable(false);
        // RotaryWcs is a global and keeps its slot, row and angle offset between tests unless it
        // is replaced here.
        RotaryWcs = wcs_tp();
    }

    CPcsTable table;
};

TEST(WcsRotateTest, TurnsRightHandedAboutTheLineAtAnyScale) {
    // The directions range in length from 1e-6 to 5, with one of zero length, since only their
    // direction may count. A negative one reverses the turn: about -X, 90 degrees takes +Y to -Z.
    // A turn of 120 degrees about (1, 1, 1) takes X to Y.
    const struct {
        double origin[3], direction[3], point[3], degrees, want[3];
    } cases[] = {
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 90, {0, 0, 1}},  // along machine X: no turn onto the axis needed
        {{0, 0, 0}, {-3, 0, 0}, {0, 1, 0}, 90, {0, 0, -1}},
        {{0, 0, 0}, {0, 0, 2}, {1, 0, 0}, 90, {0, 1, 0}},
        {{100, 200, 300}, {0, 0, 5}, {101, 200, 300}, 90, {100, 201, 300}},
        {{1e4, -2e4, 5e3}, {0, 1e-6, 0}, {1e4, -2e4, 5e3 + 1e4}, 180, {1e4, -2e4, 5e3 - 1e4}},
        {{1, 2, 3}, {1, 1, 1}, {4, 5, 6}, 37, {4, 5, 6}},  // on the axis
        {{0, 0, 0}, {1, 1, 1}, {1, 0, 0}, 120, {0, 1, 0}},
        {{0, 0, 0}, {0, 0, 0}, {3, 4, 5}, 45, {3, 4, 5}},  // no direction: nothing turns
        {{7, 8, 9}, {0, 1, 0}, {3, 4, 5}, 0, {3, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        // The same axis is placed in each matrix row in turn, so the result must follow axisRow
        // and not a fixed row.
        for (int row = 0; row < 3; ++row) {
            const wcs_tp w = Axis(c.origin, c.direction, row);
            double p[3];
            w.RotatePoint(c.point[0], c.point[1], c.point[2], c.degrees, p[0], p[1], p[2]);
            const double scale = 1.0 + std::fabs(c.point[0]) + std::fabs(c.point[1]) + std::fabs(c.point[2]);
            ExpectNear(p, c.want, scale);
        }
    }
}

TEST(WcsRotateTest, TurningBackGivesThePointAgain) {
    const double origin[3] = {-250.5, 12.25, 40.0}, direction[3] = {0.3, -0.5, 0.81};
    const wcs_tp w = Axis(origin, direction, 2);
    const double start[3] = {17.0, -3.5, 1200.0};
    // The angles cover a very small turn, a negative one and one beyond a full circle; 725 degrees
    // acts as 5.
    for (double degrees : {0.004, 30.0, -170.0, 725.0}) {
        double p[3] = {start[0], start[1], start[2]};
        EXPECT_EQ(w.RotatePoint(p, degrees), 1);
        EXPECT_EQ(w.RotatePoint(p, -degrees), 1);
        ExpectNear(p, start, 1500.0);
    }
}

TEST(WcsRotateTest, WithoutAUsableAxisThePointStays) {
    const double origin[3] = {1, 2, 3}, direction[3] = {0, 0, 1};
    wcs_tp inactive = Axis(origin, direction);
    inactive.active = 0;
    wcs_tp badRow = Axis(origin, direction);
    badRow.axisRow = 3;
    wcs_tp notFinite = Axis(origin, direction);
    // One NaN component makes the length of the row NaN, which has to be refused like a missing
    // axis.
    notFinite.matrix[0][1] = NAN;
    for (const wcs_tp* w : {&inactive, &badRow, &notFinite})
        for (double degrees : {0.0, 90.0, -400.0}) {
            double p[3] = {5, -6, 7};
            // Returning 0 promises an untouched point, hence the exact comparisons that follow.
            EXPECT_EQ(w->RotatePoint(p, degrees), 0);
            EXPECT_EQ(p[0], 5);
            EXPECT_EQ(p[1], -6);
            EXPECT_EQ(p[2], 7);
        }
}

TEST_F(WcsTest, AnEmptyProfileSectionLoadsAsTheMachineXAxisAndActivates) {
    wcs_tp w;
    // These values differ from the defaults, so the checks below prove that loading overwrites
    // them.
    w.sourceSlot = 12;
    w.axisRow = 2;
    w.origin[1] = 4;
    w.LoadFromProfile();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w.origin[i], 0.0);
        for (int j = 0; j < 3; ++j) EXPECT_EQ(w.matrix[i][j], i == j ? 1.0 : 0.0);
    }
    EXPECT_EQ(w.axisRow, 0);
    EXPECT_EQ(w.sourceSlot, -1);
    EXPECT_EQ(w.active, 1);
    double p[3] = {0, 1, 0};
    w.RotatePoint(p, 90);
    const double want[3] = {0, 0, 1};
    ExpectNear(p, want, 1);
}

TEST_F(WcsTest, EstablishedFromASlotItComesBackFromTheProfile) {
    view_tp& pcs = table.records[9];
    const double c = std::cos(0.3), s = std::sin(0.3);
    const double axes[3][3] = {{2 * c, 2 * s, 0}, {-s, c, 0}, {0, 0, 1}};  // row X not yet unit
    for (int i = 0; i < 3; ++i) {
        // The added third has no exact decimal form, so the origin tests the precision of the text
        // written to the profile.
        pcs.origin[i] = 10.125 * (i + 1) + 1.0 / 3.0;
        for (int j = 0; j < 3; ++j) pcs.axes[i][j] = axes[i][j];
    }
    // The angle offset does not come from the PCS. It is set beforehand because EstablishFromPcs
    // saves whatever value the object holds.
    RotaryWcs.angleOffset = 2.5;
    ASSERT_TRUE(RotaryWcs.EstablishFromPcs(table, 9, 1));
    EXPECT_EQ(RotaryWcs.active, 1);
    EXPECT_EQ(RotaryWcs.sourceSlot, 9);
    // Row X had length 2 and must come out as (c, s, 0), while the rows already of unit length are
    // copied as they are.
    EXPECT_NEAR(RotaryWcs.matrix[0][0], c, 1e-15);
    EXPECT_NEAR(RotaryWcs.matrix[0][1], s, 1e-15);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("WCS", "Rot. Axis", -1), 1);
    EXPECT_EQ(AfxGetProfile().GetProfileString("WCS", "Rot. Vector ZZ"), "1.0000000000000000");

    wcs_tp loaded;
    loaded.LoadFromProfile();
    EXPECT_EQ(loaded.axisRow, 1);
    EXPECT_EQ(loaded.angleOffset, 2.5);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(loaded.origin[i], RotaryWcs.origin[i], 1e-14 * std::fabs(RotaryWcs.origin[i]));
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(loaded.matrix[i][j], RotaryWcs.matrix[i][j], 1e-15);
    }
}

TEST_F(WcsTest, AnUnknownSlotOrRowChangesNothing) {
    // A valid system is set up first and its profile entries are deleted, so a refused call that
    // changed either the object or the profile would show.
    RotaryWcs.EstablishFromPcs(table, 0, 2);
    AfxGetProfile().DeleteSection("WCS");
    for (const auto& [slot, row] : {std::pair{-1, 0}, {405, 0}, {9, -1}, {9, 3}}) {
        EXPECT_FALSE(RotaryWcs.EstablishFromPcs(table, slot, row)) << slot << " " << row;
        EXPECT_EQ(RotaryWcs.sourceSlot, 0);
        EXPECT_EQ(RotaryWcs.axisRow, 2);
    }
    EXPECT_TRUE(AfxGetProfile().GetKeys("WCS").empty());
    // Row 7 is loaded as it stands and active becomes 1; it is RotatePoint that declines to use
    // it.
    AfxGetProfile().WriteProfileInt("WCS", "Rot. Axis", 7);
    RotaryWcs.LoadFromProfile();
    double p[3] = {0, 1, 0};
    EXPECT_EQ(RotaryWcs.RotatePoint(p, 90), 0);
    EXPECT_EQ(p[1], 1.0);
}

TEST_F(WcsTest, ArchivedAsMatrixOriginAndThreeIntegers) {
    wcs_tp stored;
    for (int i = 0; i < 3; ++i) {
        stored.origin[i] = -1.5 * i;
        for (int j = 0; j < 3; ++j) stored.matrix[i][j] = 0.125 * (3 * i + j);
    }
    stored.active = 1;
    stored.sourceSlot = 42;
    stored.axisRow = 2;
    stored.angleOffset = 9.0;
    CMemFile out;
    {
        CArchive ar(&out, CArchive::store);
        stored.Serialize(ar);
        ar.Close();
    }
    const std::vector<BYTE> bytes = out.Data();
    // Nine matrix values and three origin values take 96 bytes, and three 32-bit integers take 12,
    // making 108.
    ASSERT_EQ(bytes.size(), 12u * 8 + 3 * 4);
    double first;
    // Byte 8 starts the second double, matrix[0][1], which shows that the matrix comes first and
    // is stored by rows.
    std::memcpy(&first, bytes.data() + 8, 8);
    EXPECT_EQ(first, 0.125);
    std::int32_t slot;
    // The integers begin at byte 96 in the order active, sourceSlot, axisRow, so the slot is at
    // byte 100.
    std::memcpy(&slot, bytes.data() + 12 * 8 + 4, 4);
    EXPECT_EQ(slot, 42);

    wcs_tp loaded;
    CMemFile in(bytes);
    CArchive ar(&in, CArchive::load);
    loaded.Serialize(ar);
    // The offset 9.0 is not archived, so the loading object keeps its own 0.0.
    EXPECT_EQ(loaded.angleOffset, 0.0);
    EXPECT_EQ(loaded.active, 1);
    EXPECT_EQ(loaded.sourceSlot, 42);
    EXPECT_EQ(loaded.axisRow, 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(loaded.origin[i], stored.origin[i]);
        for (int j = 0; j < 3; ++j) EXPECT_EQ(loaded.matrix[i][j], stored.matrix[i][j]);
    }

    // Losing two bytes breaks the last integer, after the matrix and origin have been read. The
    // target must still hold its old values, not a partly loaded system.
    std::vector<BYTE> cut(bytes.begin(), bytes.end() - 2);
    wcs_tp kept;
    CMemFile short_(cut);
    CArchive shortAr(&short_, CArchive::load);
    EXPECT_THROW(kept.Serialize(shortAr), CArchiveException);
    EXPECT_EQ(kept.active, 0);
    EXPECT_EQ(kept.matrix[0][1], 0.0);
}

TEST_F(WcsTest, AClearanceSystemMovesAlongItsPcsAxesIntoSlotOne) {
    HighestPcsSlot = 10;
    TurnedPcs(10, 2);
    view_tp record;
    // One unit along the PCS X axis, which is machine +Y, moves the origin from (1, 2, 3) to (1,
    // 3, 3).
    record.origin[0] = 1;
    ASSERT_TRUE(ActivateClearanceCs(record, 10));
    const view_tp& scratch = PcsTable[kClearancePcsSlot];
    EXPECT_EQ(scratch.number, 2);
    EXPECT_NEAR(scratch.origin[0], 1, 1e-15);
    EXPECT_NEAR(scratch.origin[1], 3, 1e-15);
    EXPECT_NEAR(scratch.origin[2], 3, 1e-15);
    EXPECT_EQ(scratch.axes[0][1], 1.0);
    // Every look-up by number finds the PCS itself, never the scratch copy.
    EXPECT_EQ(FindPcsSlot(2), 10);
    EXPECT_EQ(FindPcsSlot(2, true), 10);
    PcsTable[5].number = 3;
    EXPECT_EQ(FindPcsSlot(3), -1);

    // The scratch slot cannot serve as its own source, and a refused call leaves its contents as
    // they were.
    EXPECT_FALSE(ActivateClearanceCs(record, kClearancePcsSlot));
    EXPECT_FALSE(ActivateClearanceCs(record, 405));
    EXPECT_NEAR(scratch.origin[1], 3, 1e-15);
}
}  // namespace
