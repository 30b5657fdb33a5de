// The library's transforms, driven directly: an entry extracted relative to a reference and inserted back at
// that reference lands where it was, at inch and at metric scale; what the reference's nominal does to the
// tolerances; plane intercepts and polar nominals.
#include <gtest/gtest.h>
#include <cmath>
#include <vector>
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/program/librarypage.h"

namespace {
// Both modes run against this one slot, so the tests need nothing from the slots below it.
constexpr std::int16_t kSlot = kFirstNewPcsSlot;

// A system turned 30 degrees about Z and moved from the machine origin, in proportion to the scale.
void MakeSlot(double scale) {
    view_tp& v = PcsTable[kSlot];
    // Reset comes before the fill and SetComplete after it, so the slot is marked complete only
    // once its axes and origin are both in place.
    v.Reset();
    const double c = std::cos(0.5235987755982988), s = std::sin(0.5235987755982988);
    // The rows are unit vectors at right angles, (0.866, 0.5, 0) and (-0.5, 0.866, 0) with Z
    // unchanged. A transform that mixes up the matrix and its transpose therefore gives visibly
    // different X and Y.
    const double axes[3][3] = {{c, s, 0.0}, {-s, c, 0.0}, {0.0, 0.0, 1.0}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) v.axes[i][j] = axes[i][j];
    v.origin[0] = 3.0 * scale;
    v.origin[1] = -2.0 * scale;
    v.origin[2] = 1.5 * scale;
    v.SetComplete();
}

// One row of the round-trip table. The fields up to the axis code are copied into the record as
// they stand; the rest tells the test which positions to fill and which tolerance rows to set and
// compare.
struct KindCase {
    const char* name;
    int kind;
    char method;
    char plane;
    char axisCode;
    // Byte offsets, not indices: each one starts a triple of doubles, so neighbouring triples are
    // 24 apart.
    std::vector<int> offsets;  // positions in the kind block
    const char* letters;       // active location tolerances
    bool polar = false;
};

// Lengths in proportion to the scale; the polar angle row I in degrees.
double NominalOf(char letter, double scale) {
    // Left unscaled because an angle is the same in both units. The lengths follow the letter: X
    // gives 1, Y 2 and Z 3 times the scale, so no two axes share a nominal and a swap would show.
    if (letter == 'I') return 30.0;
    if (letter == 'E') return 2.0 * scale;
    return double(letter - 'W') * scale;
}

// The plane and axis codes vary between rows so that the transform's choices by kind, plane and
// axis are exercised together. A new kind needs its offsets and only those letters that its plane
// or axis makes a location.
const KindCase kKinds[] = {
    {"point", kKindPoint, 'M', '5', 0, {24, 48}, "XYZ"},
    {"line", kKindLine, 'M', '2', '4', {0, 24}, "X"},
    {"circle", kKindCircle, 'M', '2', 0, {24}, "XY"},
    {"polar circle", kKindCircle, 'M', 'A', 0, {24}, "EI", true},
    {"thread", kKindThread, 'M', '4', 0, {24}, "ZX"},
    {"plane", kKindPlane, 'M', '2', '2', {0}, "Z"},
    {"cylinder", kKindCylinder, 'M', '6', 0, {0, 24}, "YZ"},
    {"cone", kKindCone, 'M', '2', 0, {0, 24}, "XY"},
    {"sphere", kKindSphere, 'M', 0, 0, {0}, "XYZ"},
    {"four-point intersection", kKindSlot, 'I', '5', 0, {32}, "XYZ"},
    {"oval slot", kKindSlot, 'O', 0, 0, {32}, "XYZ"},
};

// Views three doubles inside the raw kind block. The offset must be a multiple of 8 and leave 24
// bytes before the end of the block, since nothing is checked here.
double* At(ent_tp& r, int offset) { return reinterpret_cast<double*>(r.block.raw + offset); }

// The parameter is the length scale. The slot table and the current slot are global, so SetUp
// fills them for each test and TearDown puts them back.
class LibraryTransformTest : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override {
        MakeSlot(GetParam());
        CurrentPcsSlot = kSlot;
    }
    void TearDown() override {
        PcsTable[kSlot].Reset();
        CurrentPcsSlot = 0;
    }
    CLibraryPage page;
};

// Extract and Insert run on the same record with the same r and q, so the second call has to undo
// the first. The test compares only the end state and does not fix what the library form in
// between looks like.
TEST_P(LibraryTransformTest, ExtractedAtTheReferenceAndInsertedThereComesBackInMachineCoordinates) {
    const double scale = GetParam();
    const double r[3] = {1.25 * scale, -0.5 * scale, 2.0 * scale};
    const double q[3] = {0.75 * scale, 0.25 * scale, -1.0 * scale};
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.name);
        ent_tp record;
        record.kind = std::int16_t(c.kind);
        record.method = c.method;
        record.plane = c.plane;
        record.axisCode = c.axisCode;
        record.pcsSlot = kSlot;
        std::vector<std::vector<double>> before;
        for (size_t i = 0; i < c.offsets.size(); ++i) {
            double* v = At(record, c.offsets[i]);
            // The first triple is (4, -1.5, 0.5) and the second (5, 0.5, -0.5), times the scale,
            // so two positions of one record can't be exchanged unnoticed.
            v[0] = (4.0 + double(i)) * scale;
            v[1] = (-1.5 + 2.0 * double(i)) * scale;
            v[2] = (0.5 - double(i)) * scale;
            before.push_back({v[0], v[1], v[2]});
        }
        if (c.kind == kKindPlane) {
            // Already of unit length, since 0.36 + 0.64 = 1.
            const double n[3] = {0.0, 0.6, 0.8};
            for (int j = 0; j < 3; ++j) record.block.plane.normal[j] = n[j];
        }
        double slotEnds[2][3] = {{1.0 * scale, 2.0 * scale, 3.0 * scale}, {-2.0 * scale, 0.5 * scale, 1.0 * scale}};
        if (c.method == 'O') {
            // The oval slot keeps its two end centres in the attributes and not in the kind block,
            // so the array has to exist before the vectors are stored and the ends need a
            // comparison of their own below.
            record.CreateDataArray();
            record.attributes->SetAttribVector(kKeySlotCentre1, kKeySlotCentre1, slotEnds[0]);
            record.attributes->SetAttribVector(kKeySlotCentre2, kKeySlotCentre2, slotEnds[1]);
        }
        record.flags.SetBits(Bitflags::Polar, c.polar);
        for (const char* l = c.letters; *l; ++l) record.SetTolerance(*l, NominalOf(*l, scale), 0.01, 0.02, 1, *l != 'I');

        CLibraryTransform t;
        t.TransformRecord(LibraryMode::Extract, record, kSlot, r, true, q);
        t.TransformRecord(LibraryMode::Insert, record, kSlot, r, true, q);

        // Relative to the scale: 1e-12 at scale 1 and about 1e-9 at scale 1016, which leaves room
        // for rounding but not for a missed conversion.
        const double limit = 1e-12 * scale;
        for (size_t i = 0; i < c.offsets.size(); ++i)
            for (int j = 0; j < 3; ++j) EXPECT_NEAR(At(record, c.offsets[i])[j], before[i][size_t(j)], limit) << i;
        if (c.method == 'O') {
            for (int e = 0; e < 2; ++e) {
                double v[3];
                const int key = e == 0 ? kKeySlotCentre1 : kKeySlotCentre2;
                ASSERT_TRUE(record.attributes->FindAttribVector(key, key, v));
                for (int j = 0; j < 3; ++j) EXPECT_NEAR(v[j], slotEnds[e][j], limit);
            }
        }
        for (const char* l = c.letters; *l; ++l) {
            const int row = ent_tp::ToleranceRow(*l);
            // The angle keeps the unscaled limit because its nominal doesn't grow with the scale.
            EXPECT_NEAR(record.GetTolNominal(row), NominalOf(*l, scale), *l == 'I' ? 1e-12 : limit) << *l;
            EXPECT_TRUE(record.IsTolActive(row)) << *l;
        }
    }
}

// The record's own point is left as constructed, so the location after insertion is the offset
// itself. X goes from 1 to 1 + 1 = 2 and Y stays 2 + 0 = 2, in units of the scale.
TEST_P(LibraryTransformTest, InsertedPointsTakeTheirLocationInTheSlotAndTheirNominalsTheOffset) {
    const double scale = GetParam();
    ent_tp point;
    point.kind = kKindPoint;
    point.plane = 'A';
    point.SetTolerance('X', 1.0 * scale, 0.1, 0.1, 1, true);
    point.SetTolerance('Y', 2.0 * scale, 0.1, 0.1, 1, true);
    point.SetTolerance('Z', 9.0 * scale, 0.1, 0.1, 1, true);  // not a location of an XY point
    const double offset[3] = {1.0 * scale, 0.0, 0.5 * scale};
    page.TransformPoint(LibraryMode::Insert, point, kSlot, offset, true, offset);
    EXPECT_NEAR(point.location[0], 1.0 * scale, 1e-12 * scale);
    EXPECT_NEAR(point.location[2], 0.5 * scale, 1e-12 * scale);
    double machine[3];
    // The slot location and the machine point in the kind block must describe the same place, so
    // one is converted and compared with the other.
    PcsToMcs(machine, point.location, kSlot, 1);
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(point.block.point.point[j], machine[j], 1e-12 * 10 * scale);
    EXPECT_NEAR(point.GetTolNominal(ent_tp::ToleranceRow('X')), 2.0 * scale, 1e-12 * scale);
    EXPECT_NEAR(point.GetTolNominal(ent_tp::ToleranceRow('Y')), 2.0 * scale, 1e-12 * scale);
    // Compared exactly: the offset has 0.5 in Z, and this row must not take up any of it.
    EXPECT_EQ(point.GetTolNominal(ent_tp::ToleranceRow('Z')), 9.0 * scale);
}

// A plane's location holds where it cuts the axes. With the normal along Z it cuts Z at 2 and
// never meets X or Y, where a plain division would be by zero; a finite value beyond 1e6 times the
// scale is expected there instead.
TEST_P(LibraryTransformTest, APlaneAlongAnAxisGetsALargeFiniteIntercept) {
    const double scale = GetParam();
    ent_tp plane;
    plane.kind = kKindPlane;
    plane.axisCode = '2';
    plane.pcsSlot = kSlot;
    // As the library holds it: relative to the reference, in the reference's axes.
    Set3(plane.block.plane.point, 0.0, 0.0, 2.0 * scale);
    Set3(plane.block.plane.normal, 0.0, 0.0, 1.0);
    const double zero[3] = {0.0, 0.0, 0.0};
    page.TransformPlane(LibraryMode::Insert, plane, kSlot, zero, true, zero);
    EXPECT_NEAR(plane.location[2], 2.0 * scale, 1e-12 * 10 * scale);
    for (int axis = 0; axis < 2; ++axis) {
        EXPECT_TRUE(std::isfinite(plane.location[axis])) << axis;
        EXPECT_GT(std::fabs(plane.location[axis]), 1e6 * scale) << axis;
    }
    // A component just below the threshold on the negative side divides by nothing either.
    const double tilted[3] = {-1e-7, 0.0, 1.0}, a[3] = {0.0, 0.0, 2.0 * scale};
    // The point is converted with 1 and the normal with 0, because a direction turns with the axes
    // but must not take on the origin.
    PcsToMcs(plane.block.plane.point, a, kSlot, 1);
    PcsToMcs(plane.block.plane.normal, tilted, kSlot, 0);
    double reference[3];
    plane.axisCode = '4';
    page.GetReferencePosition(plane, reference);
    EXPECT_TRUE(std::isfinite(reference[0]));
    EXPECT_EQ(reference[1], 0.0);
}

// Radius 2 at 90 degrees is the point (0, 2). Shifted by (2, 0) it becomes (2, 2), which is radius
// sqrt(8) at 45 degrees.
TEST_P(LibraryTransformTest, PolarNominalsMoveInTheirPlaneAndKeepTheRadiusAgainstANormalOffset) {
    const double scale = GetParam();
    double radius = 2.0 * scale, angle = 90.0;
    const double inPlane[3] = {2.0 * scale, 0.0, 0.0};
    page.ShiftPolarNominals('A', radius, angle, inPlane);
    EXPECT_NEAR(radius, std::sqrt(8.0) * scale, 1e-12 * scale);
    EXPECT_NEAR(angle, 45.0, 1e-12);

    radius = 2.0 * scale;
    angle = 30.0;
    // An offset along the plane's normal must not enter the radius; if it did, the result would be
    // sqrt(4 + 25) and not 2.
    const double normal[3] = {0.0, 0.0, 5.0 * scale};
    page.ShiftPolarNominals('A', radius, angle, normal);
    EXPECT_NEAR(radius, 2.0 * scale, 1e-12 * scale);
    EXPECT_NEAR(angle, 30.0, 1e-12);

    // In the ZX plane the angle runs from X towards Z.
    radius = 1.0 * scale;
    angle = 0.0;
    // Starting at X 1, Z 0, this shift leads to X 0, Z 1: the radius stays 1 and the angle becomes
    // 90. Measured from Z towards X it would come out as 0.
    const double up[3] = {-1.0 * scale, 0.0, 1.0 * scale};
    page.ShiftPolarNominals('C', radius, angle, up);
    EXPECT_NEAR(radius, 1.0 * scale, 1e-12 * scale);
    EXPECT_NEAR(angle, 90.0, 1e-12);
}

// 25.4 * 40 = 1016, so each test also runs with lengths about a thousand times larger.
INSTANTIATE_TEST_SUITE_P(Scales, LibraryTransformTest, ::testing::Values(1.0, 25.4 * 40.0));
}  // namespace
