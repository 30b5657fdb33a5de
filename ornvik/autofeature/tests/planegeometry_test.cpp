/*
 * Checks the plane geometry without a dialog: corners are put in order and a plane is fitted, a
 * grid is laid over it and points inside zones are marked as excluded. The order of calls matters,
 * as the grid and the sorting of zone corners work from a computed plane, while rows, columns and
 * zones may change between two grids. Computing also writes a frame into the global slot table, so
 * the helpers reset that table first. The same part is tried at several sizes, slots and units to
 * catch absolute tolerances and missed conversions. Two further tests compare stored records byte
 * by byte.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include "ornvik/autofeature/planegeometry.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/planeparam.h"
#include "ornvik/model/tests/archivebytes.h"
#include "ornvik/program/records/excludedata.h"

namespace {
constexpr int kW = 400, kH = 300;
constexpr std::int16_t kTurnedSlot = 9;

// Slot 9 turned 30 degrees about Z and moved, so that every conversion of the geometry plays a part.
void PrepareSlots(double scale) {
    // Clears what an earlier test or scene left in the table, including the frame written by the
    // last computed plane.
    ResetPcsTable(false);
    view_tp& turned = PcsTable[kTurnedSlot];
    turned.Reset();
    const double a = std::numbers::pi / 6.0;
    // Both vectors have unit length and are perpendicular to each other, so the slot only turns
    // and moves the part. Only the origin is multiplied by the scale; scaled axes would change
    // lengths.
    const double x[3] = {std::cos(a), std::sin(a), 0.0}, y[3] = {-std::sin(a), std::cos(a), 0.0};
    for (int i = 0; i < 3; ++i) {
        turned.axes[0][i] = x[i];
        turned.axes[1][i] = y[i];
        turned.axes[2][i] = i == 2 ? 1.0 : 0.0;
    }
    turned.origin[0] = 5.0 * scale, turned.origin[1] = -3.0 * scale, turned.origin[2] = 2.0 * scale;
    // Comes last, once the axes and the origin are filled in.
    turned.SetComplete();
}

// One setting of the same test: the size of the part relative to inches, the slot holding its
// corners and the number of display units to the inch.
struct Scene {
    double scale;
    int slot;
    double unitFactor;
};

// A 4 x 2 rectangle in the XY plane of the slot about its origin, corners given out of order.
CPlaneGeometry Rectangle(const Scene& s) {
    PrepareSlots(s.scale);
    CPlaneGeometry g;
    g.m_nSlot = s.slot;
    g.m_dUnitFactor = s.unitFactor;
    // The radius is in inches, so it gets the scale but not the unit factor that the corners
    // receive. Expected offsets in display units therefore multiply it by the unit factor: 0.0394
    // becomes about 1.0008 in millimetres.
    g.m_dStylusRadius = 0.0394 * s.scale;
    const double corners[4][2] = {{-2, 1}, {2, -1}, {2, 1}, {-2, -1}};
    for (int k = 0; k < 4; ++k) {
        g.m_dCorners[k][0] = corners[k][0] * s.scale * s.unitFactor;
        g.m_dCorners[k][1] = corners[k][1] * s.scale * s.unitFactor;
        g.m_dCorners[k][2] = 0.0;
    }
    return g;
}

void ExpectPoint(const double* got, double x, double y, double z, double size, const std::string& what) {
    // The tolerance grows with the part: 1e-9 for a part of size 1 and 1e-6 for one of size 1000.
    // A fixed one would be too strict for the large part and say little about the small.
    const double tol = 1e-9 * size;
    EXPECT_NEAR(got[0], x, tol) << what;
    EXPECT_NEAR(got[1], y, tol) << what;
    EXPECT_NEAR(got[2], z, tol) << what;
}

// Sizes from a thousandth to a thousand times, in the plain and the turned slot, in inches and in
// millimetres.
const Scene kScenes[] = {{1.0, 0, 1.0}, {1000.0, 0, 1.0}, {0.001, kTurnedSlot, 1.0}, {1.0, kTurnedSlot, 25.4},
                         {1000.0, kTurnedSlot, 25.4}};
}  // namespace

TEST(PlaneGeometryTest, CornersAreOrderedByAngleAndTheGridRunsSerpentineAtEveryScale) {
    for (const Scene& s : kScenes) {
        const std::string what = "scale " + std::to_string(s.scale) + " slot " + std::to_string(s.slot);
        const double u = s.scale * s.unitFactor;
        CPlaneGeometry g = Rectangle(s);
        ASSERT_EQ(g.ComputePlane(), 1) << what;
        // By angle about the centre from the frame's first in-plane axis, the machine's +X, towards +Y:
        // in the slot turned by 30 degrees the corner (2, -1) comes first.
        const double byAngle[4][2] = {{2, 1}, {-2, 1}, {-2, -1}, {2, -1}};
        // Turned by 30 degrees, the corners lie at these machine angles: (2, -1) at -26.6 + 30 =
        // 3.4, (2, 1) at 56.6, (-2, 1) at 183.4 and (-2, -1) at 236.6. The order around the centre
        // stays the same and only the start moves, to entry 3.
        const int first = s.slot == kTurnedSlot ? 3 : 0;
        double c[4][3];
        for (int k = 0; k < 4; ++k) {
            c[k][0] = byAngle[(k + first) % 4][0] * u;
            c[k][1] = byAngle[(k + first) % 4][1] * u;
            c[k][2] = 0.0;
            ExpectPoint(g.m_dCorners[k], c[k][0], c[k][1], 0.0, u, what + " corner");
        }
        // The centre lies on the plane, one stylus radius above the ball centres.
        ExpectPoint(g.m_dCentre, 0.0, 0.0, g.m_dStylusRadius * s.unitFactor, u, what + " centre");
        EXPECT_EQ(g.m_nAxisA, 2) << what;
        EXPECT_EQ(g.m_nReportAxis, 2) << what;

        g.m_nRows = g.m_nColumns = 2;
        ASSERT_EQ(g.GenerateGrid(kW, kH), 4) << what;
        // Five leading records, the four corners and the centre, and then the 2 x 2 grid points,
        // so grid point k is record 5 + k.
        ASSERT_EQ(g.Points().size(), 9u);
        for (int k = 0; k < 4; ++k) {
            // The second row runs backwards, from C2 to C3, so the 2 x 2 grid visits the corners
            // in their own order.
            ExpectPoint(g.Points()[5 + k].position, c[k][0], c[k][1], 0.0, u, what + " 2x2");
            EXPECT_EQ(g.Points()[5 + k].status, 1) << what;
        }
        EXPECT_EQ(g.Points()[4].kind, CPlaneGeometry::kCentre);
        EXPECT_DOUBLE_EQ(g.Points()[4].preview[0], kW / 2);

        // A new grid needs no new plane: changing the counts and generating again is enough.
        g.m_nRows = g.m_nColumns = 3;
        ASSERT_EQ(g.GenerateGrid(kW, kH), 9) << what;
        auto mid = [&](int a, int b, int i) { return (c[a][i] + c[b][i]) / 2.0; };
        // Row 0 from C0 to C1, row 1 back from mid(C1, C2) to mid(C0, C3), row 2 from C3 to C2.
        const double grid[9][2] = {{c[0][0], c[0][1]},       {mid(0, 1, 0), mid(0, 1, 1)}, {c[1][0], c[1][1]},
                                   {mid(1, 2, 0), mid(1, 2, 1)}, {0.0, 0.0},                {mid(0, 3, 0), mid(0, 3, 1)},
                                   {c[3][0], c[3][1]},       {mid(3, 2, 0), mid(3, 2, 1)}, {c[2][0], c[2][1]}};
        for (int k = 0; k < 9; ++k)
            ExpectPoint(g.Points()[5 + k].position, grid[k][0], grid[k][1], 0.0, u, what + " 3x3");
        // The preview fills 0.8 of its width with the longer side, whatever the size of the part.
        // Turned, C0C1 is a short side and the long one fills the height.
        const double filled = s.slot == kTurnedSlot ? 0.8 * kH : 0.8 * kW;
        // The scale is in pixels per inch, hence no unit factor here. The side of 4 comes to 0.8 *
        // 400 = 320 pixels when it lies across, and to 0.8 * 300 = 240 when it stands upright.
        EXPECT_NEAR(g.PreviewScale() * 4.0 * s.scale, filled, 1e-9 * kW) << what;
    }
}

TEST(PlaneGeometryTest, TheDirectionSetsTheNormalTheStylusOffsetAndTheDirectionCode) {
    struct Case {
        int direction;
        int sign;
        bool surface;
        double normalZ;
        double offsetRadii;  // plane point along machine Z, in stylus radii
        char code;
    };
    // Moving up, direction 5, the ball touches from below and the surface lies one radius above
    // its centre; direction 2 is the mirror image. A sign of -1 turns the normal but leaves the
    // offset. Corners given as surface points need no offset, and direction 6 has none either,
    // whatever its sign.
    const Case cases[] = {
        {5, 1, false, -1.0, 1.0, '8'},  {2, 1, false, 1.0, -1.0, '2'}, {5, -1, false, 1.0, 1.0, '8'},
        {5, 1, true, -1.0, 0.0, '8'},   {6, 1, false, 1.0, 0.0, '5'},  {6, -1, false, 1.0, 0.0, '5'},
    };
    for (double scale : {1.0, 1000.0}) {
        for (const Case& c : cases) {
            CPlaneGeometry g = Rectangle({scale, 0, 1.0});
            g.m_nDirection = c.direction;
            g.m_nIjkSign = c.sign;
            g.m_bSurfacePoints = c.surface;
            ASSERT_EQ(g.ComputePlane(), 1);
            const std::string what = "direction " + std::to_string(c.direction) + " sign " + std::to_string(c.sign);
            EXPECT_NEAR(g.m_dNormal[2], c.normalZ, 1e-12) << what;
            EXPECT_NEAR(g.m_dApproach[2], c.normalZ, 1e-12) << what;
            EXPECT_NEAR(g.m_dPlanePoint[2], c.offsetRadii * g.m_dStylusRadius, 1e-12 * scale) << what;
            EXPECT_EQ(g.m_cDirectionCode, c.code) << what;
            // The frame is level with the plane, origin on it.
            EXPECT_NEAR(PcsTable[kCadPcsSlot].axes[2][2], 1.0, 1e-12) << what;
            EXPECT_NEAR(PcsTable[kCadPcsSlot].origin[2], g.m_dPlanePoint[2], 1e-12 * scale) << what;
            EXPECT_TRUE(PcsTable[kCadPcsSlot].IsComplete());
        }
    }
    // Under automatic direction the approach code chooses the direction.
    CPlaneGeometry g = Rectangle({1.0, 0, 1.0});
    int asked = 0;
    // Counts the calls, because the question may use up its answer, as the accumulated approach in
    // the dialog is. Computing one plane has to ask exactly once.
    g.m_autoApproachCode = [&] { ++asked; return '2'; };
    ASSERT_EQ(g.ComputePlane(), 1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(g.m_nDirection, 2);
    // A code other than that of the probing axis leads to direction 6, which replaces the 2 found
    // before.
    g.m_autoApproachCode = [] { return '3'; };
    ASSERT_EQ(g.ComputePlane(), 1);
    EXPECT_EQ(g.m_nDirection, 6);
}

TEST(PlaneGeometryTest, CornersThatSpanNoPlaneAreRefusedAndLeaveEverythingAsItWas) {
    for (double scale : {0.001, 1.0, 1000.0}) {
        // Four points on a diagonal and four equal points. Trying them at three sizes shows that
        // refusal depends on the shape and not on an absolute length.
        const double sets[2][4][3] = {{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}},
                                      {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}}};
        for (const auto& set : sets) {
            PrepareSlots(scale);
            CPlaneGeometry g;
            for (int k = 0; k < 4; ++k)
                for (int i = 0; i < 3; ++i) g.m_dCorners[k][i] = set[k][i] * scale;
            // A copy and not a reference, since the comparison below would otherwise look at the
            // same slot twice.
            const view_tp before = PcsTable[kCadPcsSlot];
            EXPECT_EQ(g.ComputePlane(), 0);
            EXPECT_FALSE(g.m_bPlaneValid);
            // Generating without a valid plane returns 0 points.
            EXPECT_EQ(g.GenerateGrid(kW, kH), 0);
            EXPECT_EQ(g.m_dCorners[1][0], set[1][0] * scale);
            EXPECT_EQ(PcsTable[kCadPcsSlot].origin[0], before.origin[0]);
        }
    }
}

TEST(PlaneGeometryTest, ZonesTakeOutThePointsInsideAndKeepThoseOnTheirEdges) {
    for (const Scene& s : kScenes) {
        const std::string what = "scale " + std::to_string(s.scale) + " slot " + std::to_string(s.slot);
        const double u = s.scale * s.unitFactor;
        CPlaneGeometry g = Rectangle(s);
        ASSERT_EQ(g.ComputePlane(), 1);
        g.m_nRows = g.m_nColumns = 3;
        CDataArray zones;
        // The geometry keeps a plain pointer to this local array, so changes to the zones count
        // from the next grid on, and the array must live until the last grid is made.
        g.m_pZones = &zones;
        // The grid: (2,1) (0,1) (-2,1) / (-2,0) (0,0) (2,0) / (2,-1) (0,-1) (-2,-1).
        auto statuses = [&] {
            // The status is set while the grid is generated, so each look at the zones needs a new
            // grid. The five leading records are skipped.
            EXPECT_EQ(g.GenerateGrid(kW, kH), 9);
            std::vector<int> out;
            for (int k = 0; k < 9; ++k) out.push_back(g.Points()[5 + k].status);
            return out;
        };
        // A circle through (0, 1) and (0, -1): those two stay, the centre goes.
        const double centre[3] = {0.0, 0.0, 0.0};
        zones.SetExcludeKind1(0, 0, 0, 1.0 * u, centre);
        EXPECT_EQ(statuses(), (std::vector<int>{1, 1, 1, 1, -1, 1, 1, 1, 1})) << what;
        // The same circle excluding outside: only the centre and the points on the circle stay.
        zones.RemoveAllExcludeData();
        // The third argument turns the zone round, so that what lies outside the circle is
        // excluded.
        zones.SetExcludeKind1(0, 0, 1, 1.0 * u, centre);
        const std::vector<int> outside = statuses();
        for (int k = 0; k < 9; ++k) {
            const double* p = g.Points()[5 + k].position;
            // Decided from each point's position, because the order differs in the turned slot,
            // where the first row is (2, -1) (2, 0) (2, 1). Only the centre keeps its place, index
            // 4, in every scene. The factor 1.0001 lets points on the circle count as within it
            // despite rounding.
            EXPECT_EQ(outside[k], std::hypot(p[0], p[1]) <= 1.0001 * u ? 1 : -1) << what << " point " << k;
        }

        // A square whose edges pass through (0, 1) and (0, -1), sorted from an operator's order.
        zones.RemoveAllExcludeData();
        // The corners are listed crosswise and at different heights. Taken in this order the sides
        // would cross, so sorting is needed before the zone is stored. It works in place and also
        // moves the corners onto the plane.
        double quad[4][3] = {{1, -1, 0.3}, {-1, 1, -0.2}, {1, 1, 0.1}, {-1, -1, 0.0}};
        for (auto& q : quad)
            for (double& v : q) v *= u;
        ASSERT_EQ(g.SortZoneCorners(quad), 1);
        // On the plane, which lies one stylus radius above the corners taken as ball centres.
        for (const auto& q : quad)
            EXPECT_NEAR(q[2], g.m_dStylusRadius * s.unitFactor, 1e-9 * u) << what << " zone corner in the plane";
        zones.SetExcludeKind2(0, 0, quad);
        EXPECT_EQ(statuses(), (std::vector<int>{1, 1, 1, 1, -1, 1, 1, 1, 1})) << what;
        // A zone between the grid points takes none of them.
        double inner[4][3] = {{0.5, 0.5, 0}, {1.5, 0.5, 0}, {1.5, -0.5, 0}, {0.5, -0.5, 0}};
        for (auto& q : inner)
            for (double& v : q) v *= u;
        ASSERT_EQ(g.SortZoneCorners(inner), 1);
        // Id 1 puts this zone beside the one with id 0, which goes on excluding the centre. That
        // is why two quads are drawn.
        zones.SetExcludeKind2(0, 1, inner);
        EXPECT_EQ(statuses(), (std::vector<int>{1, 1, 1, 1, -1, 1, 1, 1, 1})) << what;
        EXPECT_EQ(g.QuadPreviews().size(), 2u);
    }
}

TEST(PlaneGeometryTest, ThePointSizeShrinksWithTheNumberOfPoints) {
    struct Case {
        int rows, columns, size;
    };
    // 399 and 400 points still get size 4, 600 get 3, 800 get 2 and 1000 get 1. With 10000 the
    // size stays at 1 and does not fall to 0, which would make the points vanish. No plane is
    // needed, since only the counts matter.
    for (const Case c : {Case{2, 2, 4}, Case{21, 19, 4}, Case{20, 20, 4}, Case{20, 30, 3}, Case{25, 32, 2},
                         Case{25, 40, 1}, Case{100, 100, 1}}) {
        CPlaneGeometry g;
        g.m_nRows = c.rows;
        g.m_nColumns = c.columns;
        EXPECT_EQ(g.GetPointSize(), c.size) << c.rows * c.columns;
    }
}

TEST(PlaneGeometryTest, RowsAndColumnsBelowTwoAreTakenAsTwo) {
    CPlaneGeometry g = Rectangle({1.0, 0, 1.0});
    ASSERT_EQ(g.ComputePlane(), 1);
    // The counts are limited separately, so 1 x 0 becomes 2 x 2.
    g.m_nRows = 1;
    g.m_nColumns = 0;
    EXPECT_EQ(g.GenerateGrid(kW, kH), 4);
}

TEST(CPlaneParam, StoresOneHundredThirtyTwoBytesAfterItsClassAndAStepHoldsOne) {
    CPlaneParam p;
    p.displayType = 1, p.applyTolerance = 1, p.surfacePoints = 0, p.probeDirection = 5, p.reportingAxis = 2;
    p.rows = 4, p.columns = 7, p.ijkSign = -1, p.entryClearanceCs = -1;
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 3; ++i) p.corners[k][i] = k * 10 + i + 0.25;
    Bytes body;
    // Nine integers of 4 bytes and twelve doubles of 8 make 36 + 96 = 132. The order here is the
    // stored format, so moving a field would make existing data unreadable.
    body.i32(1).i32(1).i32(0).i32(5).i32(2).i32(4).i32(7).i32(-1).i32(-1);
    for (const auto& c : p.corners) body.f64(c[0]).f64(c[1]).f64(c[2]);
    ASSERT_EQ(body.data.size(), 132u);
    const std::vector<BYTE> stored = StoreObject(&p);
    EXPECT_EQ(stored, Bytes().newClass("CPlaneParam", 0).append(body).data);
    auto back = LoadObject<CPlaneParam>(stored);
    EXPECT_EQ(back->columns, 7);
    EXPECT_EQ(back->ijkSign, -1);
    EXPECT_EQ(back->corners[3][2], 32.25);
    // Every shortened copy, from empty to one byte short, must fail to load. There are as many of
    // those as there are bytes.
    EXPECT_EQ(CountTruncationFailures<CPlaneParam>(stored), int(stored.size()));

    CDataArray step;
    EXPECT_EQ(step.GetPlaneParam(), nullptr);
    step.SetPlaneParam(p);
    CPlaneParam again = p;
    again.rows = 9;
    again.corners[0][0] = -1.5;
    // Setting a second time replaces the record, so a step that is recorded again does not collect
    // old ones.
    step.SetPlaneParam(again);
    EXPECT_EQ(step.CountOf<CPlaneParam>(), 1);
    ASSERT_NE(step.GetPlaneParam(), nullptr);
    EXPECT_EQ(step.GetPlaneParam()->rows, 9);
    EXPECT_EQ(step.GetPlaneParam()->corners[0][0], -1.5);
    // The deep copy of a step's attributes carries its own record.
    CDataArray copy;
    copy = step;
    ASSERT_NE(copy.GetPlaneParam(), nullptr);
    // Different addresses show that the record itself was copied. With a shared one, a change to
    // the copy would reach the original step.
    EXPECT_NE(copy.GetPlaneParam(), step.GetPlaneParam());
    EXPECT_EQ(copy.GetPlaneParam()->columns, 7);
}

TEST(CExcludeData, ARecordWrittenAndReadBackKeepsEveryFieldInOneHundredTwentyBytes) {
    CExcludeData zone;
    zone.value = 0;
    zone.kind = CExcludeData::kFourPoint;
    zone.id = 3;
    zone.flags = 1;
    zone.size = 0.4331;
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 3; ++i) zone.points[k][i] = -k - 0.125 * i;
    Bytes body;
    // Four integers, one double for the size and twelve for the points: 16 + 8 + 96 = 120 bytes.
    // The kind of four points is stored as 2.
    body.u32(0).u32(2).i32(3).i32(1).f64(0.4331);
    for (const auto& q : zone.points) body.f64(q[0]).f64(q[1]).f64(q[2]);
    ASSERT_EQ(body.data.size(), 120u);
    const std::vector<BYTE> stored = StoreObject(&zone);
    EXPECT_EQ(stored, Bytes().newClass("CExcludeData", 0).append(body).data);
    auto back = LoadObject<CExcludeData>(stored);
    EXPECT_EQ(back->kind, 2u);
    EXPECT_EQ(back->id, 3);
    EXPECT_EQ(back->flags, 1);
    EXPECT_EQ(back->size, 0.4331);
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 3; ++i) EXPECT_EQ(back->points[k][i], zone.points[k][i]);
    back->Reset();
    EXPECT_EQ(back->kind, 0u);
    // After a reset the id is -1 and not 0, because 0 is a valid id for a zone.
    EXPECT_EQ(back->id, -1);
    EXPECT_EQ(back->points[3][2], 0.0);
}
