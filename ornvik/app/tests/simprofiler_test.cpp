// The feature profile window in live mode while a plane is measured on the simulated block's top face: it
// follows every hit, and its flatness is that of the plane through the hits taken.
#include "ornvik/measure/planefit.h"
#include "ornvik/model/commandids.h"
#include "ornvik/tolerance/profiler.h"
#include "operator.h"
#include "simmeasuretest.h"

TEST_F(SimMeasureTest, TheOpenProfilerFollowsEachHitOfAPlaneOnTheTopFace) {
    m_frame->m_GraphicWin.m_Selection.RemoveAll();
    Command(ID_FEATURE_PROFILER);
    CProfiler* profiler = m_frame->Tolerance().m_pProfiler.get();
    ASSERT_NE(profiler, nullptr);
    ASSERT_EQ(profiler->GetFeature(), nullptr) << "live mode";
    Command(ID_MEASURE_PLANE);
    const int required = m_frame->Document().session.requiredHits;
    ASSERT_GE(required, 3);
    const double tag = 1.0 + 0.0001 + 0.000001;
    // Clear of the bore, the boss and the cone.
    const std::pair<double, double> at[] = {{12.5, 10.5}, {17.5, 10.5}, {17.5, 13.0}, {15.0, 13.5}, {13.0, 13.0}};
    ASSERT_LE(required, int(std::size(at)));
    for (int i = 0; i + 1 < required; ++i) {
        ASSERT_TRUE(Probe({{at[i].first, at[i].second, 3.2}, {at[i].first, at[i].second, 2.9}}, tag));
        EXPECT_EQ(profiler->m_profile.points.size(), size_t(i + 1)) << "redrawn after hit " << i + 1;
        EXPECT_EQ(Read(profiler, CProfiler::IDC_COUNT), FormatString("%d", i + 1));
    }
    double normal[3], point[3], form = 0.0;
    ASSERT_EQ(FitPlane(HitCoordinates(&m_frame->Document().session.Hits()).View(), normal, point, form, 'M', 0, false),
              1);
    EXPECT_EQ(Read(profiler, CProfiler::IDC_FLATNESS), profiler->Length(form));
    EXPECT_NEAR(profiler->m_dFlatness, form, 1e-12);
    EXPECT_LT(form, 8 * kNoise);
}
