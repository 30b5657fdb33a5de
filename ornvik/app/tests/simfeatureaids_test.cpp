// The four-point intersect and the slot or web on the simulated machine's block, each started from its
// Measure menu item with the hits by DCC measuring moves.
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/ui/textformat.h"
#include "operator.h"
#include "simmeasuretest.h"

namespace {
class SimFeatureAidsTest : public SimMeasureTest {
protected:
    // The feature the touches appended after the menu item started its command.
    ent_tp* MeasureFromMenu(const char* caption, const std::vector<Touch>& touches) {
        m_frame->UpdateCmdUI();
        const UINT id = MenuCommandByText(m_frame->GetMenu(), caption);
        EXPECT_NE(id, 0u) << caption;
        Command(id);
        EXPECT_EQ(m_frame->Document().session.command, int(id));
        const int steps = StepCount();
        const double tag = 1.0 + 0.0001 + 0.000001;
        for (const Touch& t : touches)
            if (!Probe(t, tag)) return nullptr;
        EXPECT_EQ(StepCount(), steps + 1);
        const MainObject* program = m_frame->Document().GetProgramObject(1);
        return program && program->steps ? static_cast<ent_tp*>(program->steps->GetTail()) : nullptr;
    }
    CString Prompt() const { return m_frame->m_StatusWnd.GetStatusText(); }
};
}  // namespace

TEST_F(SimFeatureAidsTest, AFourPointIntersectOnTwoFacesOfTheBlockGivesTheirCornerAndStartsAgain) {
    // Two hits on the face x = 18 probed in -X, two on the face y = 16 probed in -Y, all at one height.
    const std::vector<Touch> touches = {
        {{18.15, 11.0, 1.5}, {17.95, 11.0, 1.5}},
        {{18.15, 14.0, 1.5}, {17.95, 14.0, 1.5}},
        {{13.0, 16.15, 1.5}, {13.0, 15.95, 1.5}},
        {{16.0, 16.15, 1.5}, {16.0, 15.95, 1.5}},
    };
    ent_tp* corner = MeasureFromMenu("4 Point Intersect", touches);
    ASSERT_NE(corner, nullptr);
    ASSERT_EQ(corner->kind, kKindSlot);
    EXPECT_EQ(corner->method, 'I');
    EXPECT_EQ(corner->plane, '2') << "the hits lie in a plane normal to Z";
    EXPECT_NEAR(corner->location[0], 18.0, kNoise + kSlack);
    EXPECT_NEAR(corner->location[1], 16.0, kNoise + kSlack);
    EXPECT_DOUBLE_EQ(corner->location[2], 0.0) << "the normal coordinate";
    EXPECT_EQ(corner->HitCount(), 4);

    EXPECT_EQ(m_frame->Document().session.command, ID_FOUR_POINT_INTERSECT);
    EXPECT_EQ(m_frame->Document().session.hitsTaken, 0);
    const CString expected = FormatString("4 Point Intersect, Probe %s [ 1 of 4 ]",
                                          DirectionCodeLabel(systemState.approachDir1).c_str());
    EXPECT_EQ(Prompt(), expected) << "the same first direction";
}

TEST_F(SimFeatureAidsTest, AWebAcrossTheBlockIsRecordedWithItsWidth) {
    const std::vector<Touch> touches = {
        {{18.15, 13.0, 1.5}, {17.95, 13.0, 1.5}},
        {{11.85, 13.0, 1.5}, {12.05, 13.0, 1.5}},
    };
    ent_tp* web = MeasureFromMenu("Slot / Web", touches);
    ASSERT_NE(web, nullptr);
    ASSERT_EQ(web->kind, kKindSlot);
    EXPECT_EQ(web->method, 'W');
    EXPECT_EQ(web->block.slot.approach1, '4');
    EXPECT_EQ(web->block.slot.approach2, '6');
    EXPECT_EQ(web->plane, '2');
    ASSERT_NE(web->attributes, nullptr);
    EXPECT_EQ(web->attributes->GetAttribInt(kKeySlotKind, 0), kSlotWeb);
    EXPECT_NEAR(std::fabs(web->block.slot.span[0]), 6.0, 2 * kNoise + kSlack) << "the block's width";
    EXPECT_EQ(m_frame->Document().session.command, ID_SLOT_WEB);
}
