/*
 * Builds ent_tp records in memory and checks what a report derives from them: row counts, decimal
 * places, tolerance zone markers, plane and form names, and whether a size can be measured again.
 * Expected values sit in small case tables or in sequences that change one field at a time, so
 * later expectations in a test often depend on flags and attributes set earlier in it. Precision
 * tables and the host that records zones are reached from the tests without being declared here,
 * and are filled or cleared inside the test that needs them.
 */
#include "featurecases.h"
#include "framework/core/stringtable.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/attribkeys.h"

namespace {
class ReportHelperTest : public FeatureQueryTest {};

constexpr int kFullReport = 57607;
constexpr int kConciseReport = 606;
}  // namespace

TEST_F(ReportHelperTest, ReportRows) {
    struct Case {
        std::int16_t kind;
        char method;
        char plane;
        DWORD flags;
        int extra;  // step code, line method id or cone mode
        // Expected counts: full without extra flags, fullSingle once PcsStatus is added, and
        // concise for the short report. A plain circle, for example, gives 7, 1 and 2.
        int full, fullSingle, concise;
    } cases[] = {
        {kKindPoint, 'E', '5', 0, 0, 8, 8, 1},
        {kKindPoint, 'M', '2', 0, 0, 3, 1, 1},
        {kKindPoint, 'M', 'D', Bitflags::Polar, 0, 6, 1, 2},
        {kKindPoint, 'M', 'A', 0, 0, 4, 1, 1},
        {kKindPoint, 'M', 'x', 0, 0, 0, 0, 0},
        {kKindLine, 'M', '2', 0, 0, 5, 1, 1},
        {kKindLine, 'M', '5', 0, 0, 7, 1, 1},
        {kKindLine, 'M', '2', 0, 521, 2, 2, 0},
        {kKindCircle, 'M', '2', Bitflags::Bilateral, 0, 5, 1, 1},
        {kKindCircle, 'M', '2', 0, 0, 7, 1, 2},
        {kKindCylinder, 'M', '2', 0, 0, 10, 1, 2},
        {kKindCone, 'M', '2', 0, 1, 3, 1, 3},
        {kKindCone, 'M', '2', Bitflags::Polar, 3, 6, 1, 3},
        {kKindCone, 'M', '2', 0, 0, 12, 1, 3},
        {kKindSphere, 'M', '2', 0, 0, 6, 1, 2},
        {kKindDistance, 'M', 'D', 0, 0, 0, 0, 1},
        {kKindDistance, 'M', '5', Bitflags::Polar, 0, 6, 1, 2},
        {kKindStep, 0, 0, 0, 100, 2, 2, 0},
        {kKindStep, 0, 0, 0, 200, 5, 5, 0},
        {kKindStep, 0, 0, 0, 301, 2, 1, 1},
        {kKindStep, 0, 0, 0, 999, 0, 0, 0},
        {kKindHeader, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        // A fresh record per case keeps step, line and cone settings from leaking into the next
        // one.
        ent_tp f;
        f.kind = k.kind;
        f.method = k.method;
        f.plane = k.plane;
        // The kind decides which field receives extra; for other kinds it is 0 in the table and
        // goes unused.
        if (k.kind == kKindStep) f.block.step.stepCode = std::int16_t(k.extra);
        if (k.kind == kKindLine) f.methodId = k.extra;
        if (k.kind == kKindCone) f.block.cone.coneMode = k.extra;
        f.flags = k.flags;
        EXPECT_EQ(f.GetReportLineCount(kFullReport), k.full) << k.kind << " " << k.plane << " " << k.extra;
        // 1016 must select the same row set as kFullReport, so both are held to one expected
        // count.
        EXPECT_EQ(f.GetReportLineCount(1016), k.full) << k.kind << " " << k.plane << " " << k.extra;
        EXPECT_EQ(f.GetReportLineCount(kConciseReport), k.concise) << k.kind << " " << k.plane << " " << k.extra;
        // PcsStatus is added to the case's own flags, so a polar cone is still polar here. It
        // reduces the full count to fullSingle and removes the feature from the concise report.
        f.flags = k.flags | Bitflags::PcsStatus;
        EXPECT_EQ(f.GetReportLineCount(kFullReport), k.fullSingle) << k.kind << " " << k.plane << " " << k.extra;
        EXPECT_EQ(f.GetReportLineCount(kConciseReport), 0);
        // This assignment also drops PcsStatus. Deleted leaves the full count as it was but
        // empties the concise report.
        f.flags = k.flags | Bitflags::Deleted;
        EXPECT_EQ(f.GetReportLineCount(kFullReport), k.full);
        EXPECT_EQ(f.GetReportLineCount(kConciseReport), 0);
    }
}

TEST_F(ReportHelperTest, EvaluationRowsOfAngularityAndParallelism) {
    ent_tp f;
    f.kind = kKindStep;
    f.block.step.stepCode = 324;
    f.block.step.subKind = kKindPlane;
    EXPECT_EQ(f.GetReportLineCount(kFullReport), 7);
    // The flag costs step 324 one row, 7 to 6, and stays set for the step 325 checks below.
    f.flags = Bitflags::PcsStatus;
    EXPECT_EQ(f.GetReportLineCount(kFullReport), 6);
    f.block.step.stepCode = 325;
    EXPECT_EQ(f.GetReportLineCount(kFullReport), 1);
    // A nonzero third value adds two rows to the single one that step 325 gives without it.
    f.block.step.gdtValue[2] = 0.01;
    EXPECT_EQ(f.GetReportLineCount(kFullReport), 3);
}

TEST_F(ReportHelperTest, DisplayPrecision) {
    // The column picks the entry in both precision tables, and the Metric flag picks the table: 5
    // for inch, 3 for metric.
    toleranceColumn = 2;
    inchPrecision[2] = 5;
    metricPrecision[2] = 3;
    ent_tp f;
    EXPECT_EQ(f.GetDisplayPrecision(), 5);
    f.flags = Bitflags::Metric;
    EXPECT_EQ(f.GetDisplayPrecision(), 3);
    // A stored precision of 0 counts as not set, so the metric table still answers; 6 overrides
    // it.
    Attribs(f).SetPrecision(0);
    EXPECT_EQ(f.GetDisplayPrecision(), 3);
    Attribs(f).SetPrecision(6);
    EXPECT_EQ(f.GetDisplayPrecision(), 6);
    ent_tp bare;
    inchPrecision[2] = 0;
    // With no attribute and a 0 in the inch table, the result falls back to 4 places.
    EXPECT_EQ(bare.GetDisplayPrecision(), 4);
}

TEST_F(ReportHelperTest, ProcessControlZones) {
    ent_tp f;
    f.kind = kKindCircle;
    f.SetTolerance('X', 1.0, 0.1, -0.1, 1, false);
    // Each zone holds its upper offset at index 1 and its lower one at index 2, measured from the
    // nominal 1.0 of row X.
    const double a[3] = {0.0, 0.25, -0.25}, b[3] = {0.0, 0.5, -0.5}, c[3] = {0.0, 0.75, -0.75};
    Attribs(f).SetAttribVector(kKeyZoneA, 5, a);
    Attribs(f).SetAttribVector(kKeyZoneB, 5, b);
    Attribs(f).SetAttribVector(kKeyZoneC, 5, c);
    struct Case {
        double value;
        const char* marker;
        int zone;
    } cases[] = {{1.0, "", -1}, {1.25, "", -1}, {1.3, "", 1}, {0.4, "*", 2}, {1.8, "**", 3}};
    for (const Case& k : cases) {
        double zone[3] = {9, 9, 9};
        EXPECT_EQ(f.GetToleranceZoneMarker(host, k.value, 5, 0, zone), k.marker) << k.value;
        ASSERT_FALSE(host.zones.empty());
        EXPECT_EQ(host.zones.back(), k.zone) << k.value;
        // Whatever zone the value falls in, the caller gets the nominal and the offsets of zone A.
        EXPECT_DOUBLE_EQ(zone[0], 1.0);
        EXPECT_DOUBLE_EQ(zone[1], 0.25);
        EXPECT_DOUBLE_EQ(zone[2], -0.25);
    }
    // Without zones the limits of the row stand in, row G taking those of F.
    host.zones.clear();
    f.SetTolerance('F', 0.0, 0.2, 0.0, 1, false);
    double zone[3];
    // 5.0 is far outside the 0.2 limit, yet no marker is returned and the host is told of no zone.
    EXPECT_EQ(f.GetToleranceZoneMarker(host, 5.0, 6, 9, zone), "");
    EXPECT_DOUBLE_EQ(zone[1], 0.2);
    EXPECT_TRUE(host.zones.empty());
}

TEST_F(ReportHelperTest, PlaneZoneCheck) {
    ent_tp plane;
    plane.kind = kKindPlane;
    plane.axisCode = '8';
    plane.SetTolerance('Z', 0.0, 0.1, -0.2, 1, false);
    double zone[3] = {9, 9, 9};
    EXPECT_EQ(plane.CheckPlaneZone(0.15, zone), 1);
    // Here index 2 is the upper limit and index 1 the lower, the reverse of the order
    // GetToleranceZoneMarker fills in.
    EXPECT_DOUBLE_EQ(zone[2], 0.1);
    EXPECT_DOUBLE_EQ(zone[1], -0.2);
    EXPECT_EQ(plane.CheckPlaneZone(-0.25, zone), 2);
    // A value equal to the upper limit is still inside; 1 means above and 2 below.
    EXPECT_EQ(plane.CheckPlaneZone(0.1, zone), 0);
    ent_tp point;
    point.kind = kKindPoint;
    double untouched[3] = {9, 9, 9};
    // A point is not checked, and the caller's array must stay as it was.
    EXPECT_EQ(point.CheckPlaneZone(5.0, untouched), 0);
    EXPECT_EQ(untouched[0], 9.0);
}

TEST_F(ReportHelperTest, NamesAndNumbers) {
    ent_tp f;
    struct Case {
        char plane;
        const char* name;
        const char* angleName;
        UINT id;
    } cases[] = {{'2', "XY", "AX/Y", 1042}, {'A', "XY", "AX/Y", 1053}, {'4', "ZX", "AZ/X", 1043},
                 {'B', "YZ", "AY/Z", 1053}, {'D', "3D", "3D", 1053},     {'9', "", "", 1053}};
    for (const Case& k : cases) {
        f.plane = k.plane;
        EXPECT_EQ(f.GetPlaneName(false), k.name) << k.plane;
        EXPECT_EQ(f.GetPlaneName(true), k.angleName) << k.plane;
        EXPECT_EQ(f.GetPlaneNameId(), k.id) << k.plane;
    }
    EXPECT_EQ(f.GetNumberText(), "");
    f.featureNumber = 12;
    EXPECT_EQ(f.GetNumberText(), "12");
    // A record that has no form tolerance name yields id 0, so callers can test for it before
    // loading a string.
    EXPECT_EQ(f.GetFormTolNameId(), 0u);
    f.kind = kKindStep;
    f.block.step.stepCode = 969;
    EXPECT_EQ(f.GetFormTolNameId(), 2632u);
    EXPECT_EQ(AfxLoadString(f.GetFormTolNameId()), "Runout");
}

TEST_F(ReportHelperTest, SizeCanBeMeasuredAgain) {
    // Only the address matters here: a non-null context is one of the conditions for a true
    // result.
    int context = 0;
    ent_tp c;
    c.kind = kKindCircle;
    c.method = 'M';
    c.SetTolerance('R', 0.5, 0.01, -0.01, 1, false);
    EXPECT_FALSE(c.CheckSizeMotionPath(&context));
    c.motionPath = new CPmacArray;
    // An empty path is not enough; the two points added next make it usable.
    EXPECT_FALSE(c.CheckSizeMotionPath(&context));
    c.motionPath->AddMP(0, 0, 0, 0, 0, 1);
    c.motionPath->AddMP(1, 0, 0, 0, 0, 1);
    EXPECT_TRUE(c.CheckSizeMotionPath(&context));
    EXPECT_FALSE(c.CheckSizeMotionPath(nullptr));
    // The third point differs from the others in its last argument, 2 instead of 1, and that alone
    // turns the answer back to false.
    c.motionPath->AddMP(2, 0, 0, 0, 0, 2);
    EXPECT_FALSE(c.CheckSizeMotionPath(&context));
}
