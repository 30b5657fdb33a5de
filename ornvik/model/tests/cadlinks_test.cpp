// The feature model with a loaded CAD model and the kernel, against the tree's plate (4 x 3 x 1 in,
// corner at the origin).
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include "modelfixture.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/profilehistogram.h"
#include "ornvik/probe/records/stylus.h"
#include "platform/iges/hwiges.h"
#include "platform/iges/tests/igestestfiles.h"
#include "platform/kernel/iwbrep.h"
#include "platform/kernel/iwgeom.h"

namespace {
// The imported model lives in the fixture's own pool and context, and host merely borrows a
// pointer to it. SetUp must therefore succeed before host.cadModel is used, and TearDown has to
// withdraw that pointer before it frees the bodies.
class CadModelTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        const std::string path = IgesTestFile("plate.igs");
        ASSERT_FALSE(path.empty());
        ASSERT_EQ(hwiges_ReadIges(m_context, path.c_str(), nullptr, 0, nullptr, 0, &m_breps, 1, 1, nullptr), kHwSuccess);
        ASSERT_GT(m_breps.GetSize(), 0u);
        // The first body read from plate.igs stands for the whole plate. Ownership stays with
        // m_breps, so host must not outlive the entry.
        host.cadModel = m_breps[0];
    }
    void TearDown() override {
        // Cleared first so that neither host nor the base TearDown is left with a pointer to a
        // deleted body. The bodies go while m_context and m_pool still exist, because members are
        // destroyed after TearDown has returned.
        host.cadModel = nullptr;
        for (IwBrep* b : m_breps) delete b;
        ModelTest::TearDown();
    }
    // With the corner at the origin the lower bounds are 0 and the upper ones equal the edge
    // lengths. A tolerance of 1e-3 leaves room for a box that is not tight to the last digit.
    static void ExpectPlateBox(const double lo[3], const double hi[3]) {
        const double size[3] = {4.0, 3.0, 1.0};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(lo[i], 0.0, 1e-3) << i;
            EXPECT_NEAR(hi[i], size[i], 1e-3) << i;
        }
    }

    // The declaration order matters: m_context is constructed from *m_pool, so the pool must come
    // first, and reverse destruction then removes the context before the pool.
    std::unique_ptr<IwMemPool> m_pool = IwMemPool::CreateMemPool(0, 0, 0);
    IwContext m_context{*m_pool, 1000, 200, 200, 200};
    IwTArray<IwBrep*> m_breps;
};

TEST_F(CadModelTest, TheImportStepContributesTheModelBox) {
    MainObject program;
    auto* import = new ent_tp;
    import->kind = kKindStep;
    import->method = 'M';
    import->block.step.stepCode = kStepCadImport;
    program.steps->AddTail(import);
    double lo[3], hi[3];
    ASSERT_TRUE(program.ComputeExtents(&host, lo[0], hi[0], lo[1], hi[1], lo[2], hi[2], 0, false));
    ExpectPlateBox(lo, hi);

    auto* far = new ent_tp;
    far->kind = kKindPoint;
    far->method = 'M';
    far->block.point.point[0] = 50.0;
    program.steps->AddTail(far);
    // The added point at x = 50 lies far outside the plate. With -1 as the last but one argument
    // the box still ends at x = 4, whereas GetExtents below, called with 0, stretches to 50.
    ASSERT_TRUE(program.ComputeExtents(&host, lo[0], hi[0], lo[1], hi[1], lo[2], hi[2], -1, false));
    ExpectPlateBox(lo, hi);
    IwExtent3d extent;
    program.GetExtents(&host, extent, 0, false);
    EXPECT_NEAR(extent.GetMax().x(), 50.0, 1e-12);
}
}  // namespace

namespace {
// Samples the normal in the middle of the first face's UV domain. The domain is read afresh on
// each call, since exchanging U and V also exchanges its two intervals; the midpoint stays the
// same place on the face, so two calls differ in the normal's direction alone.
IwVector3d FirstFaceNormal(const IwBrep& model) {
    IwTArray<IwFace*> faces;
    model.GetFaces(faces);
    const IwExtent2d domain = faces[0]->GetUVDomain();
    IwVector3d normal;
    EXPECT_EQ(faces[0]->EvaluateNormal({domain.u.Evaluate(0.5), domain.v.Evaluate(0.5)}, normal), IW_SUCCESS);
    return normal;
}

TEST_F(CadModelTest, ReplayingTheImportStepSwapsTheListedFaces) {
    ent_tp import;
    import.kind = kKindStep;
    import.block.step.stepCode = kStepCadImport;
    import.CreateDataArray();
    import.attributes->AddAttribValue(kKeyCadFaceSwap, 0.0);
    const IwVector3d before = FirstFaceNormal(*m_breps[0]);
    import.ApplyCadFaceUVSwaps(host);
    const IwVector3d after = FirstFaceNormal(*m_breps[0]);
    // Exchanging U and V reverses the order of the cross product, so the unit normal turns round
    // and the dot product with the old one is -1.
    EXPECT_NEAR(before.Dot(after), -1.0, 1e-9);

    import.attributes->AddAttribValue(kKeyCadFaceSwap, 1e9);  // names no face
    import.ApplyCadFaceUVSwaps(host);
    // The step now carries two values, 0 and 1e9. Replaying it swaps the face of value 0 a second
    // time, which restores the first normal, while the value without a face is passed over. A
    // replay thus toggles and is not idempotent.
    EXPECT_NEAR(FirstFaceNormal(*m_breps[0]).Dot(before), 1.0, 1e-9);
    import.block.step.stepCode = 951;
    import.ApplyCadFaceUVSwaps(host);
    // Under another step code the same attributes must do nothing. Had the swap run once more, the
    // dot product would be -1 again.
    EXPECT_NEAR(FirstFaceNormal(*m_breps[0]).Dot(before), 1.0, 1e-9);
}
}  // namespace

namespace {
// The stored axis runs from (1, 0, 0) to (1, 0, 2), which gives the kernel cylinder its origin at
// x = 1, its Z axis along +Z and its height of 2. The returned objects belong to the caller, hence
// the unique_ptr around each.
TEST_F(CadModelTest, KernelCylinderAndPlaneFromTheStoredGeometry) {
    ent_tp cylinder;
    cylinder.kind = kKindCylinder;
    CylinderBlock& c = cylinder.block.cylinder;
    c.axisStart[0] = 1.0;
    c.axisEnd[0] = 1.0;
    c.axisEnd[2] = 2.0;
    c.radius = 0.5;
    EXPECT_EQ(cylinder.MakeKernelCylinder(host), nullptr);  // no kernel context yet

    host.kernelContext = &m_context;
    std::unique_ptr<IwCylinder> kernel(cylinder.MakeKernelCylinder(host));
    ASSERT_TRUE(kernel);
    EXPECT_NEAR(kernel->GetBotRadius(), 0.5, 1e-12);
    EXPECT_NEAR(kernel->GetHeight(), 2.0, 1e-12);
    EXPECT_NEAR(kernel->GetPlacement().GetZAxis().z(), 1.0, 1e-12);
    EXPECT_NEAR(kernel->GetPlacement().GetOrigin().x(), 1.0, 1e-12);

    ent_tp plane;
    plane.kind = kKindPlane;
    plane.block.plane.point[2] = 5.0;
    // The normal has length 2, so the expected unit axis shows that it is normalised. Its sign is
    // left open by the fabs below.
    plane.block.plane.normal[1] = -2.0;
    std::unique_ptr<IwPlane> flat(plane.MakeKernelPlane(host));
    ASSERT_TRUE(flat);
    EXPECT_NEAR(std::fabs(flat->GetPlacement().GetZAxis().y()), 1.0, 1e-12);
    EXPECT_NEAR(flat->GetPlacement().GetOrigin().z(), 5.0, 1e-12);
    // A normal of length zero defines no plane, and the result is null even though a kernel
    // context is present.
    plane.block.plane.normal[1] = 0.0;
    EXPECT_EQ(plane.MakeKernelPlane(host), nullptr);
    host.kernelContext = nullptr;
}

// A circle exports in the plane of two rows of its system's axes, whatever its stored normal says.
TEST_F(CadModelTest, ACircleExportsInThePlaneOfItsOwnSystemsRows) {
    // PcsTable is shared by the whole test program, so the table is reset before slot 9 is filled
    // and again at the end; otherwise the turned axes would reach other tests.
    ResetPcsTable(false);
    // Slot 9: X along machine Y, Y along machine Z, Z along machine X, origin (1, 2, 3).
    view_tp& turned = PcsTable[9];
    const double rows[3][3] = {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}};
    std::memcpy(turned.axes, rows, sizeof rows);
    turned.origin[0] = 1.0, turned.origin[1] = 2.0, turned.origin[2] = 3.0;
    ent_tp circle;
    circle.kind = kKindCircle;
    circle.pcsSlot = 9;
    circle.plane = 'B';  // rows Y and Z of its system: the machine's Z and X
    const double centre[3] = {10.0, 0.0, 5.0}, normal[3] = {0, 0, 1};
    std::memcpy(circle.block.circle.centre, centre, sizeof centre);
    std::memcpy(circle.block.circle.normal, normal, sizeof normal);
    circle.block.circle.radius = 1.0;

    IwBSplineCurve* raw = nullptr;
    ASSERT_EQ(circle.BuildExportCurve(m_context, raw, false, -1), IW_SUCCESS);
    std::unique_ptr<IwBSplineCurve> curve(raw);
    ASSERT_TRUE(curve);
    // Every point lies 1 from the reference point in the machine's Z-X plane through it.
    const IwExtent1d span = curve->GetNaturalInterval();
    // Seventeen samples from 0/16 to 16/16 take in both ends of the curve. Constant y is the
    // telling check: a circle built from the stored normal (0, 0, 1) would lie in X-Y and its y
    // would vary by the radius.
    for (int n = 0; n <= 16; ++n) {
        IwPoint3d p;
        ASSERT_EQ(curve->EvaluatePoint(span.Evaluate(n / 16.0), p), IW_SUCCESS);
        EXPECT_NEAR((IwVector3d(p) - IwVector3d(centre)).Length(), 1.0, 1e-9) << n;
        EXPECT_NEAR(p.y(), 0.0, 1e-9) << n;
    }

    // In its own system the centre is (0 - 2, 5 - 3, 10 - 1) and the plane that of its own Y and Z rows.
    raw = nullptr;
    ASSERT_EQ(circle.BuildExportCurve(m_context, raw, true, 9), IW_SUCCESS);
    // The reset frees the machine-system curve before the second one takes its place, so both
    // results of BuildExportCurve are released.
    curve.reset(raw);
    IwPoint3d start;
    ASSERT_EQ(curve->EvaluatePoint(curve->GetNaturalInterval().GetMin(), start), IW_SUCCESS);
    EXPECT_NEAR((IwVector3d(start) - IwVector3d(-2.0, 2.0, 9.0)).Length(), 1.0, 1e-9);
    EXPECT_NEAR(start.y(), 2.0, 1e-9) << "the circle spans the rows of the slot's Y and Z";
    ResetPcsTable(false);
}

// Hits above the plate's top face, probed with a ball of radius 1: a hit at height 2 + d deviates by d.
class WhiskerTest : public CadModelTest {
protected:
    // The base SetUp has to run first because the profile model takes its body from m_breps. The
    // feature finds its stylus through id 2, and the diameter of 2 supplies the radius of 1 that
    // is taken off each distance.
    void SetUp() override {
        CadModelTest::SetUp();
        m_stylus.id = 2;
        m_stylus.diameter = 2.0;
        host.styli = {&m_stylus};
        m_model.body = m_breps[0];
        host.profileModel = &m_model;
        m_feature.kind = kKindLine;
        m_feature.stylusId = 2;
        m_feature.CreateDataArray();
        // Upper bound first, then lower: a zone from -0.5 to 0.5. The warning value 0.5 acts as a
        // share of these bounds, so warnings start between the tested 0.1 and 0.3, in keeping with
        // 0.5 x 0.5 = 0.25.
        const double zone[3] = {0.5, -0.5, 0.0};
        m_feature.attributes->SetAttribVector(kKeyProfileBand, kKeyProfileBand, zone);
        m_feature.attributes->SetAttribValue(kKeyBandWarning, 0.5);
    }
    // The list is created on demand. Tests that start over must therefore set hits to null after
    // deleting it, or the next hit would go into a freed list.
    void AddHit(double x, double y, double z) {
        if (!m_feature.hits) m_feature.hits = new CObList;
        auto* hit = new hit_tp;
        hit->point[0] = x;
        hit->point[1] = y;
        hit->point[2] = z;
        m_feature.hits->AddTail(hit);
    }
    // Placed over the middle of the top face at z = 1, so the nearest point is straight below. For
    // d = -0.75 the centre is at z = 1.25, still above the plate: 0.25 - 1 = -0.75.
    void AddDeviation(double d) { AddHit(2.0, 1.5, 2.0 + d); }
    int Analyse() {
        return m_feature.AnalyseCadDeviations(host, m_nearest, m_farthest, kProfileCells, m_bins, m_counters, m_edges);
    }

    Stylus_tp m_stylus;
    CProfileModel m_model;
    ent_tp m_feature;
    // The -9 start values reveal whether an analysis wrote the nearest and farthest hit at all.
    double m_nearest[3] = {-9, -9, -9}, m_farthest[3] = {-9, -9, -9}, m_edges[kProfileCells];
    int m_bins[kProfileCells], m_counters[kProfileBands];
};

TEST_F(WhiskerTest, DeviationsFallIntoTheirBins) {
    const struct {
        double d;
        int bin;
    } cases[] = {{0, 7}, {0.1, 7}, {0.125, 8}, {0.9, 13}, {-0.01, 6}, {-0.125, 5}, {-0.7, 1}, {-0.75, 0}};
    // Cells are 0.125 wide and 0 opens cell 7. A value on an edge belongs to the cell farther from
    // zero: 0.125 goes to 7 + 1 = 8 and -0.125 to 6 - 1 = 5. The end cells take the overflow, so
    // 0.9 lands in 13, and -0.75 is already in cell 0.
    for (const auto& c : cases) {
        delete m_feature.hits;
        m_feature.hits = nullptr;
        AddDeviation(c.d);
        ASSERT_EQ(Analyse(), 1) << c.d;
        for (int i = 0; i < kProfileCells; ++i) EXPECT_EQ(m_bins[i], i == c.bin ? 1 : 0) << c.d << " bin " << i;
    }
    const double edges[kProfileCells] = {-0.75, -0.75, -0.625, -0.5, -0.375, -0.25, -0.125,
                                         0,     0.125, 0.25,   0.375, 0.5,  0.625, 0.75};
    for (int i = 0; i < kProfileCells; ++i) EXPECT_DOUBLE_EQ(m_edges[i], edges[i]) << i;
}

TEST_F(WhiskerTest, CountersMarkTheWarningAndTheZoneAndTheFilter) {
    const struct {
        double d;
        std::vector<int> counters;
    } cases[] = {{0.3, {2}}, {0.6, {2, 3}}, {-0.3, {1}}, {-0.6, {0, 1}}, {0.1, {}}};
    // Counters 1 and 2 mark a warning on the low and high side, 0 and 3 a value beyond the zone.
    // The latter come on top of the warning, so 0.6 raises both 2 and 3.
    for (const auto& c : cases) {
        delete m_feature.hits;
        m_feature.hits = nullptr;
        AddDeviation(c.d);
        ASSERT_EQ(Analyse(), 1) << c.d;
        for (int k = 0; k < kProfileBands; ++k) {
            const bool expected = std::find(c.counters.begin(), c.counters.end(), k) != c.counters.end();
            EXPECT_EQ(m_counters[k], expected ? 1 : 0) << c.d << " counter " << k;
        }
    }
    m_feature.attributes->SetBasicInt(kKeyBandFiltering, 1);
    m_feature.attributes->SetAttribValue(kKeyBandFilter, 2.0);
    delete m_feature.hits;
    m_feature.hits = nullptr;
    AddDeviation(1.2);
    // With filtering on, 1.2 exceeds the limit, in keeping with 2.0 x 0.5 = 1.0. Such a hit is
    // left out of the result, the bins and the zone counters, although it also lies outside the
    // zone, and shows up in counter 4 alone.
    EXPECT_EQ(Analyse(), 0);
    const int onlyFiltered[kProfileBands] = {0, 0, 0, 0, 1};
    for (int k = 0; k < kProfileBands; ++k) EXPECT_EQ(m_counters[k], onlyFiltered[k]) << k;
    for (int bin : m_bins) EXPECT_EQ(bin, 0);
}

TEST_F(WhiskerTest, AnEqualDeviationTakesOverTheNearestAndFarthestHit) {
    AddHit(1.0, 1.0, 2.25);
    AddHit(3.0, 2.0, 2.25);
    // Both hits deviate by 0.25. The later one wins in both roles, so the comparisons must accept
    // equality.
    ASSERT_EQ(Analyse(), 2);
    EXPECT_EQ(m_nearest[0], 3.0);
    EXPECT_EQ(m_farthest[0], 3.0);
}

TEST_F(WhiskerTest, EveryNearestPointOfAHitCounts) {
    // Without a stylus no radius is taken off. The hit is 0.5 from both faces, giving two
    // deviations of 0.5 in cell 7 + 0.5 / 0.125 = 11; a radius of 1 would have made them -0.5.
    host.styli.clear();
    AddHit(2.0, 1.5, 0.5);  // half-way between the top and the bottom face
    EXPECT_EQ(Analyse(), 2);
    EXPECT_EQ(m_bins[11], 2);
}

TEST_F(WhiskerTest, WithoutAModelOrAZoneNothingIsCounted) {
    AddDeviation(0.1);
    // Filled with 5 to tell two failures apart: a missing model returns -1 and leaves the arrays
    // alone, a missing zone returns -1 after clearing them.
    std::fill(std::begin(m_bins), std::end(m_bins), 5);
    std::fill(std::begin(m_counters), std::end(m_counters), 5);
    host.profileModel = nullptr;
    EXPECT_EQ(Analyse(), -1);
    EXPECT_EQ(m_bins[0], 5);
    EXPECT_EQ(m_counters[4], 5);
    EXPECT_EQ(m_nearest[0], -9);

    host.profileModel = &m_model;
    m_feature.attributes->RemoveAttribVector(kKeyProfileBand, kKeyProfileBand);
    EXPECT_EQ(Analyse(), -1);
    for (int bin : m_bins) EXPECT_EQ(bin, 0);
    for (int counter : m_counters) EXPECT_EQ(counter, 0);
    EXPECT_EQ(m_nearest[0], -9);
}

TEST_F(WhiskerTest, AZoneWithoutWidthPutsNoDeviationIntoABin) {
    // Against the lower bound 0.5 these give a width of -1 and of 0. Neither yields a usable cell
    // width, yet both hits still count in the result, and each leaves one message instead of a bin
    // entry.
    for (double upper : {-0.5, 0.5}) {
        host.messages.clear();
        const double zone[3] = {upper, 0.5, 0.0};
        m_feature.attributes->SetAttribVector(kKeyProfileBand, kKeyProfileBand, zone);
        delete m_feature.hits;
        m_feature.hits = nullptr;
        AddDeviation(0.1);
        AddDeviation(-0.2);
        EXPECT_EQ(Analyse(), 2) << upper;
        for (int bin : m_bins) EXPECT_EQ(bin, 0) << upper;
        ASSERT_EQ(host.messages.size(), 2u) << upper;
        EXPECT_EQ(host.messages[0], "Outside Array limit");
    }
}
}  // namespace
