// AutoBox on the simulated machine: with the automatic direction and recognition on, the first hit starts
// the auto-close mode and shows its bar, and a hit that leaves the recognised circle closes it.
#include "framework/gui/modal.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/measure/recognition.h"
#include "ornvik/results/resultwin.h"
#include "simmeasuretest.h"

namespace {
class SimRecognitionTest : public SimMeasureTest {
protected:
    void SetUp() override {
        SimMeasureTest::SetUp();
        if (HasFatalFailure()) return;
        // A part system exists, so the first hit does not start the quick one.
        PcsTable[9].number = 1;
        PcsTable[9].SetComplete();
        HighestPcsSlot = 9;
        systemState.machineFlags.SetBits(CMMflags::OrnMagic, true);
        ornMagicErrorLimit = 0.005;
    }
    void TearDown() override {
        ResetPcsTable(false);
        SimMeasureTest::TearDown();
    }
    // The results rows of a step.
    int ResultRowsOf(const ent_tp& step) const {
        const ResultWin& list = m_frame->m_ResultWin;
        int rows = 0;
        for (int i = 0; i < list.GetCount(); ++i)
            if (int(list.GetItemData(i)) == ResultWin::kItemOffset + step.featureNumber) ++rows;
        return rows;
    }
};
}  // namespace

TEST_F(SimRecognitionTest, FourHitsInTheBoreAndOneOnTheTopFaceCloseTheCircleAndStartTheNextFeature) {
    ASSERT_EQ(m_frame->Document().session.command, 0);
    ASSERT_FALSE(m_frame->m_MeasureBar.IsWindowVisible());
    const std::vector<Touch> bore = BoreTouches();
    const double tag = 1.0 + 0.0001 + 0.000001;
    ASSERT_TRUE(Probe(bore[0], tag));
    EXPECT_EQ(m_frame->Document().session.command, ID_AUTO_FEATURE);
    EXPECT_EQ(m_frame->Document().session.requiredHits, 999);
    EXPECT_TRUE(m_frame->m_MeasureBar.IsWindowVisible()) << "the AutoBox bar";
    for (size_t n = 1; n < bore.size(); ++n) ASSERT_TRUE(Probe(bore[n], tag));
    EXPECT_EQ(m_frame->Measure().Measuring().State().candidateBits, kCandidateCircle);
    EXPECT_EQ(FeatureCount(), 0);

    // The top face, well away from the bore's edge.
    ASSERT_TRUE(Probe({{15.5, 12.0, 3.2}, {15.5, 12.0, 2.8}}, tag));
    ASSERT_EQ(FeatureCount(), 1);
    ent_tp* circle = LastFeature();
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->kind, kKindCircle);
    EXPECT_EQ(circle->HitCount(), 4) << "closed before the fifth hit was added";
    EXPECT_NEAR(circle->block.circle.centre[0], kBore.x, 0.001);
    EXPECT_NEAR(circle->block.circle.centre[1], kBore.y, 0.001);
    EXPECT_NEAR(circle->block.circle.radius, 0.75, 0.001);
    EXPECT_GT(ResultRowsOf(*circle), 0) << "the results window lists the circle";
    EXPECT_EQ(m_frame->Document().session.command, ID_AUTO_FEATURE);
    EXPECT_EQ(m_frame->Document().session.HitCount(), 1) << "the fifth hit starts the next feature";
}
