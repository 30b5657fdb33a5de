// A vector point along an entered direction, set up in its dialog on the main window and taken by a DCC
// measuring move on the simulated machine's block.
#include "ornvik/measure/vectordccpoint.h"
#include "operator.h"
#include "simmeasuretest.h"

TEST_F(SimMeasureTest, AVectorPointAlongAnEnteredDirectionGivesTheTopFaceOfTheBlock) {
    CModalResponderScope unexpected([](CModalRequest& r) {
        ADD_FAILURE() << "unexpected: " << r.text;
        return r.defaultResult;
    });
    Command(ID_VECTOR_POINT);
    CVectorDccPoint* dlg = m_frame->Measure().VectorPointDialog();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(PressCaption(dlg, "IJK"));
    Type(dlg, 249, "0");
    Type(dlg, 250, "0");
    Type(dlg, 251, "1");
    ASSERT_TRUE(PressCaption(dlg, "OK"));
    ASSERT_EQ(m_frame->session.command, ID_VECTOR_POINT_ENTERED);

    // The block's top face z = 3, clear of the bore and the cone; every further hit is one more point.
    const double tag = 1.0 + 0.0001 + 0.000001;
    for (double x : {16.5, 17.0}) {
        const int steps = StepCount();
        ASSERT_TRUE(Probe({{x, 11.0, 3.2}, {x, 11.0, 2.9}}, tag));
        ASSERT_EQ(StepCount(), steps + 1);
        ent_tp* point = nullptr;
        m_frame->GetProgramObject(1)->ForEachStep([&](ent_tp& s) {
            if (s.kind == kKindPoint) point = &s;
            return true;
        });
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->method, 'E');
        EXPECT_NEAR(point->block.point.point[2], 3.0, kNoise + kSlack);
        EXPECT_EQ(m_frame->session.command, ID_VECTOR_POINT_ENTERED);
    }
}
