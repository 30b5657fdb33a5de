// Automatic feature recognition on the main window: the candidate bits after the hits of each shape, taken
// as the table control reports them with the recognition mode on, at more than one size; and the test
// command from its key and menu item.
#include <algorithm>
#include <cmath>
#include <vector>
#include <QAction>
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/measure/recognition.h"
#include "ornvik/model/commandids.h"
#include "measurewindowtest.h"

namespace {
struct P3 {
    double x, y, z;
};

class RecognitionTest : public MeasureWindowTest {
protected:
    void SetUp() override {
        MeasureWindowTest::SetUp();
        if (HasFatalFailure()) return;
        systemState.machineFlags.SetBits(CMMflags::OrnMagic, true);
        ornMagicErrorLimit = 0.005;
    }
    void TearDown() override {
        ResetPcsTable(false);
        MeasureWindowTest::TearDown();
    }
    // The hits of a shape, each approached along its own direction, under the shape's measure command
    // asking for more hits than it gets; the candidate bits after the last.
    int Bits(int command, const std::vector<P3>& hits, const std::vector<P3>& approaches) {
        m_frame->Measure().Measuring().ClearHits();
        m_frame->Document().session.command = command;
        m_frame->Document().session.requiredHits = 999;
        for (size_t n = 0; n < hits.size(); ++n) {
            const P3& a = approaches[n < approaches.size() ? n : approaches.size() - 1];
            EXPECT_TRUE(m_frame->Measure().OnPoint(hits[n].x, hits[n].y, hits[n].z, 0.0, 1, 0.0, a.x, a.y, a.z));
        }
        EXPECT_EQ(ListedHits(), int(hits.size())) << "no hit closed a feature";
        return m_frame->Measure().Measuring().State().candidateBits;
    }
    // n hits on a circle about (3, 4, 1) normal to Z, alternately deviation further out and in.
    static std::vector<P3> Circle(double radius, double deviation, int n = 4) {
        std::vector<P3> hits;
        for (int i = 0; i < n; ++i) {
            const double a = 0.3 + i * 2 * kPi / n, r = radius + (i % 2 ? -deviation : deviation);
            hits.push_back({3 + r * std::cos(a), 4 + r * std::sin(a), 1.0});
        }
        return hits;
    }
    // Two rings of four about the Z axis through (2, 1): radius r0 at z = 0, r1 at z = length.
    static std::vector<P3> Rings(double r0, double r1, double length) {
        std::vector<P3> hits;
        for (int i = 0; i < 8; ++i) {
            const double a = 0.2 + i * kPi / 4, r = i % 2 ? r1 : r0;
            hits.push_back({2 + r * std::cos(a), 1 + r * std::sin(a), i % 2 ? length : 0.0});
        }
        return hits;
    }
    static std::vector<P3> Sphere(double radius, int n) {
        const P3 directions[] = {{1, 0, 0.2}, {0, 1, 0.5}, {-1, 0, -0.3}, {0, -1, 0.7}, {0.2, 0.1, 1}, {0.5, 0.5, -1}};
        std::vector<P3> hits;
        for (int i = 0; i < n; ++i) {
            const P3& d = directions[i];
            const double s = radius / std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
            hits.push_back({-1 + s * d.x, 2 + s * d.y, 3 + s * d.z});
        }
        return hits;
    }
};
}  // namespace

TEST_F(RecognitionTest, EachShapeSetsItsCandidateBitOnlyWithinItsLimits) {
    const P3 plusX{1, 0, 0}, minusY{0, -1, 0}, down{0, 0, -1};
    const double cone90 = std::tan(1.571 / 2), cone130 = std::tan(2.27 / 2);
    const struct {
        const char* name;
        int command;
        std::vector<P3> hits, approaches;
        int bit;
        bool set;
    } cases[] = {
        {"circle of radius 10 within 0.005", ID_MEASURE_CIRCLE, Circle(10, 0.001), {plusX}, kCandidateCircle, true},
        {"circle of radius 0.5 within 0.005", ID_MEASURE_CIRCLE, Circle(0.5, 0.001), {plusX}, kCandidateCircle, true},
        {"circle of radius 10 out of form", ID_MEASURE_CIRCLE, Circle(10, 0.004), {plusX}, kCandidateCircle, false},
        {"circle of radius 0.5 out of form", ID_MEASURE_CIRCLE, Circle(0.5, 0.004), {plusX}, kCandidateCircle, false},
        {"line of 2 from +X", ID_MEASURE_LINE, {{0, 0, 0}, {0.001, 1, 0}, {0, 2, 0}}, {plusX}, kCandidateLine, true},
        {"line of 0.1 from +X", ID_MEASURE_LINE, {{0, 0, 0}, {0.001, 0.05, 0}, {0, 0.1, 0}}, {plusX}, kCandidateLine, true},
        {"line with one hit from -Y", ID_MEASURE_LINE, {{0, 0, 0}, {0.001, 1, 0}, {0, 2, 0}}, {minusY, plusX},
         kCandidateLine, false},
        {"line of 2 out of straightness", ID_MEASURE_LINE, {{0, 0, 0}, {0.006, 1, 0}, {0, 2, 0}}, {plusX},
         kCandidateLine, false},
        {"five hits on a sphere of radius 1.2", ID_MEASURE_SPHERE, Sphere(1.2, 5), {down}, kCandidateSphere, true},
        {"five hits on a sphere of radius 120", ID_MEASURE_SPHERE, Sphere(120, 5), {down}, kCandidateSphere, true},
        {"five hits on a sphere of radius 1200", ID_MEASURE_SPHERE, Sphere(1200, 5), {down}, kCandidateSphere, false},
        {"four hits on a sphere", ID_MEASURE_SPHERE, Sphere(1.2, 4), {down}, kCandidateSphere, false},
        {"cylinder of diameter 2, length 3", ID_MEASURE_CYLINDER, Rings(1, 1, 3), {plusX}, kCandidateCylinder, true},
        {"cylinder of diameter 40, length 30", ID_MEASURE_CYLINDER, Rings(20, 20, 30), {plusX}, kCandidateCylinder, true},
        {"cylinder of diameter 600", ID_MEASURE_CYLINDER, Rings(300, 300, 200), {plusX}, kCandidateCylinder, false},
        {"cylinder of length 0.05", ID_MEASURE_CYLINDER, Rings(1, 1, 0.05), {plusX}, kCandidateCylinder, false},
        {"cone of 130 degrees", ID_MEASURE_CONE, Rings(1, 1 + cone130 * 0.5, 0.5), {plusX}, kCandidateCone, true},
        {"cone of 90 degrees", ID_MEASURE_CONE, Rings(1, 1 + cone90 * 0.5, 0.5), {plusX}, kCandidateCone, false},
    };
    for (const auto& c : cases) {
        const int bits = Bits(c.command, c.hits, c.approaches);
        EXPECT_EQ((bits & c.bit) != 0, c.set) << c.name << ": bits " << bits;
    }
}

// Four hits on a circle also fit a plane: the pass keeps only the circle.
TEST_F(RecognitionTest, ACircleIsNeverAlsoAPlane) {
    const int bits = Bits(ID_MEASURE_CIRCLE, Circle(10, 0.001), {{1, 0, 0}});
    EXPECT_NE(bits & kCandidateCircle, 0);
    EXPECT_EQ(bits & kCandidatePlane, 0);
    EXPECT_EQ(m_frame->Measure().Recognition().IsPlaneCandidate(), 1) << "the plane test alone passes";

    // Without the mode no pass runs and the bits stay as they were.
    systemState.machineFlags.SetBits(CMMflags::OrnMagic, false);
    m_frame->Measure().Measuring().State().candidateBits = 0;
    EXPECT_EQ(Bits(ID_MEASURE_CIRCLE, Circle(10, 0.001), {{1, 0, 0}}), 0);
}

// The first hit with nothing measured starts AutoBox and shows its bar; a measure button then makes its
// feature of the hits taken so far and puts the bar away.
TEST_F(RecognitionTest, AMeasureButtonClosesTheAutoBoxFeatureAndHidesTheBar) {
    PcsTable[9].number = 1;
    PcsTable[9].SetComplete();
    HighestPcsSlot = 9;  // a part system exists, so the first hit does not start the quick one
    ASSERT_FALSE(m_frame->m_MeasureBar.IsWindowVisible());
    BoreHit(0);
    EXPECT_EQ(m_frame->Document().session.command, ID_AUTO_FEATURE);
    EXPECT_TRUE(m_frame->m_MeasureBar.IsWindowVisible());
    for (int n = 1; n < 4; ++n) BoreHit(n);
    EXPECT_EQ(ListedHits(), 4);
    EXPECT_EQ(LastCircle(), nullptr);
    Command(ID_MEASURE_CIRCLE);
    ent_tp* circle = LastCircle();
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->HitCount(), 4);
    EXPECT_NEAR(circle->block.circle.radius, 0.5, 1e-9);
    EXPECT_EQ(m_frame->Document().session.command, 0);
    EXPECT_FALSE(m_frame->m_MeasureBar.IsWindowVisible());
}

// The test command measures the current command's feature from simulated hits: Shift+1 and the menu item
// give the two circle variants, the second 0.01 further along X.
TEST_F(MeasureWindowTest, TheTestCommandFromItsKeyAndMenuMeasuresTheNextSimulatedCircle) {
    QAction* item = MenuBarItem(m_frame, {"&System", "Tests", "Test"});
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->text().endsWith("\tShift+1"));
    Command(ID_MEASURE_CIRCLE);
    // Shift+1 of the main window's key table (read, not pressed: a key event with Shift would leave the
    // modifier held for the tests after this one).
    const std::vector<ACCEL>* keys = m_frame->GetAccelTable();
    ASSERT_NE(keys, nullptr);
    const auto shift1 = std::find_if(keys->begin(), keys->end(),
                                     [](const ACCEL& a) { return a.fVirt == (FVIRTKEY | FSHIFT) && a.key == '1'; });
    ASSERT_NE(shift1, keys->end());
    Command(shift1->cmd);
    ent_tp* first = LastCircle();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->HitCount(), 4);
    m_frame->UpdateCmdUI();
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    ent_tp* second = LastCircle();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    EXPECT_NEAR(second->block.circle.centre[0] - first->block.circle.centre[0], 0.01, 1e-9);
    EXPECT_NEAR(second->block.circle.centre[1], first->block.circle.centre[1], 1e-9);
}
