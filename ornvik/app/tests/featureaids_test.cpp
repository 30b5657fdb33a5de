// The four-point intersect, slot or web and oval slot on the main window, started from the Measure menu,
// against the fake controls.
#include <vector>
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "ornvik/machine/numberpad.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "measurewindowtest.h"
#include "operator.h"

namespace {
// Drives a measuring command from its menu item to the stored feature. FromMenuWithPad starts the
// command and answers the number pad that asks for directions, Hit then feeds probe points one at
// a time, and Prompt and LastSlot read back what the window tells the operator and what it stored.
// The order matters: the command has to be active before the first Hit, since the hits are counted
// against its session.
class FeatureAidsTest : public MeasureWindowTest {
protected:
    // The menu item with the pad answering the digits in turn.
    void FromMenuWithPad(const char* caption, std::vector<int> digits) {
        // Cleared on each start, so a second command in the same test begins with the same flag
        // word as the first.
        systemState.machineFlags.SetWord(0);
        size_t next = 0;
        CModalResponderScope pad([&](CModalRequest& r) -> INT_PTR {
            auto* numberPad = dynamic_cast<CNumberPad*>(r.window);
            // Any window other than the pad, or a pad that opens once the digits are used up, is
            // cancelled, so the index never runs past the vector.
            if (!numberPad || next >= digits.size()) return IDCANCEL;
            PressButton(numberPad, CNumberPad::DigitControlId(digits[next++]));
            return IDCANCEL;
        });
        FromMenu(caption);
    }
    void Hit(double x, double y, double z, const double approach[3]) {
        const double p[3] = {x, y, z};
        // Reset before each point, so a dwell state left by the previous hit cannot carry over
        // into this one.
        m_frame->Machine().m_bPointDwell = false;
        FirePoint(p, approach);
    }
    CString Prompt() const { return m_frame->m_StatusWnd.GetStatusText(); }
    ent_tp* LastSlot() const { return LastOfKind(kKindSlot); }
};

const double kMinusZ[3] = {0.0, 0.0, -1.0}, kPlusZ[3] = {0.0, 0.0, 1.0};
const double kMinusX[3] = {-1.0, 0.0, 0.0}, kPlusX[3] = {1.0, 0.0, 0.0};
}  // namespace

TEST_F(FeatureAidsTest, TheSlotOrWebPairsTheFirstDirectionWithItsOppositeOrEndsAtOnce) {
    FromMenuWithPad("Slot / Web", {3});
    EXPECT_EQ(m_frame->Document().session.command, 0) << "'3' has no opposite on one axis";

    // Each first digit goes with the opposite direction on its axis: 2 with 8 along Z, 4 with 6
    // along X.
    const struct {
        int digit;
        char second, projection;
        const double *first, *other;
        double span;
    } cases[] = {
        {2, '8', '4', kMinusZ, kPlusZ, 2.0},
        {4, '6', '2', kMinusX, kPlusX, 2.0},
    };
    for (const auto& c : cases) {
        FromMenuWithPad("Slot / Web", {c.digit});
        ASSERT_EQ(m_frame->Document().session.command, ID_SLOT_WEB) << c.digit;
        EXPECT_EQ(systemState.approachDir2, c.second);
        EXPECT_EQ(m_frame->Document().session.requiredHits, 2);
        // Compares addresses, not values; this works because the table stores the pointer to
        // kMinusZ itself.
        const bool onZ = c.first == kMinusZ;
        // Digit 2 probes (0,0,3) downwards and then (0,0,1) upwards; digit 4 probes (3,0,1)
        // towards -X and then (1,0,1) towards +X.
        Hit(onZ ? 0.0 : 3.0, 0.0, onZ ? 3.0 : 1.0, c.first);
        Hit(onZ ? 0.0 : 1.0, 0.0, 1.0, c.other);
        ent_tp* slot = LastSlot();
        ASSERT_NE(slot, nullptr) << c.digit;
        EXPECT_EQ(slot->method, 'W');
        EXPECT_EQ(slot->plane, c.projection) << c.digit;
        EXPECT_EQ(slot->block.slot.approach1, char('0' + c.digit));
        EXPECT_EQ(slot->block.slot.approach2, c.second);
        EXPECT_EQ(slot->featureNumber, m_frame->Document().lastFeatureNumber);
        EXPECT_EQ(m_frame->Document().session.command, ID_SLOT_WEB) << "manual measuring starts the next one";
        EXPECT_EQ(m_frame->Document().session.HitCount(), 0);
    }
}

TEST_F(FeatureAidsTest, AnInsideOvalSlotStoresTheRadiiWithTheTipRadiusAdded) {
    auto* stylus = new Stylus_tp;
    stylus->id = 1;
    stylus->qualType = 0;
    // A diameter of 0.125 gives the tip radius 0.0625 that the expected radii contain.
    stylus->diameter = 0.125;
    ASSERT_TRUE(TheStylusDb().AddOrReplace(stylus));
    TheStylusDb().SetCurrent(stylus);

    FromMenuWithPad("Oval Slot", {2});
    ASSERT_EQ(m_frame->Document().session.command, ID_OVAL_SLOT);
    EXPECT_EQ(m_frame->Document().session.requiredHits, 6);
    // The radii are those of the tip centre's path: 0.4375 + 0.0625 = 0.5 and 0.5 + 0.0625 =
    // 0.5625.
    const struct {
        double x, r;
    } circles[] = {{0.0, 0.4375}, {2.0, 0.5}};
    for (const auto& c : circles)
        for (int n = 0; n < 3; ++n) {
            // Angles of 0.4, 2.4 and 4.4 radians spread three distinct points around the circle,
            // enough to determine it.
            const double a = 0.4 + n * 2.0;
            // Points outwards from the centre, as a probe moves inside an opening, so the tip
            // centre stops short of the wall.
            const double approach[3] = {std::cos(a), std::sin(a), 0.0};
            Hit(c.x + c.r * approach[0], 1.0 + c.r * approach[1], 0.5, approach);
        }
    ent_tp* slot = LastSlot();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->method, 'O');
    EXPECT_EQ(slot->plane, '3') << "inside";
    ASSERT_NE(slot->attributes, nullptr);
    EXPECT_NEAR(slot->attributes->GetAttribValue(kKeySlotRadius1), 0.5, 1e-9);
    EXPECT_NEAR(slot->attributes->GetAttribValue(kKeySlotRadius2), 0.5625, 1e-9);
    // The centres are (0,1) and (2,1).
    EXPECT_NEAR(slot->location[0], 1.0, 1e-9) << "the midpoint of the centres";
    EXPECT_NEAR(slot->location[1], 1.0, 1e-9);
    EXPECT_EQ(m_frame->Document().session.command, ID_OVAL_SLOT);
    EXPECT_EQ(Prompt(), CString("Measure Oval/Slot [ Rad 1 (1/3) ]"));
}

TEST_F(FeatureAidsTest, AFourPointIntersectOfParallelPairsIsRefusedAndMeasuredAgain) {
    FromMenuWithPad("4 Point Intersect", {4, 8});
    ASSERT_EQ(m_frame->Document().session.command, ID_FOUR_POINT_INTERSECT);
    const int before = m_frame->Document().lastFeatureNumber;
    CString message;
    {
        CModalResponderScope box([&](CModalRequest& r) -> INT_PTR {
            message = r.text;
            return IDOK;
        });
        // The first two hits give the line x = 1 and the last two x = 3; both run along Y, so they
        // have no intersection.
        Hit(1.0, 0.0, 0.5, kMinusX);
        Hit(1.0, 1.0, 0.5, kMinusX);
        Hit(3.0, 0.0, 0.5, kMinusX);
        Hit(3.0, 1.0, 0.5, kMinusX);
    }
    EXPECT_NE(message.Find("do not lie in the same plane"), -1) << message.c_str();
    EXPECT_EQ(LastSlot(), nullptr);
    EXPECT_EQ(m_frame->Document().lastFeatureNumber, before) << "no number taken";
    EXPECT_EQ(m_frame->Document().session.command, ID_FOUR_POINT_INTERSECT);
    EXPECT_EQ(m_frame->Document().session.HitCount(), 0);
    EXPECT_NE(Prompt().Find("[ 1 of 4 ]"), -1) << Prompt().c_str();
}

TEST_F(FeatureAidsTest, TakingBackTheFourthOfSixOvalSlotHitsAsksForThatHitAgain) {
    FromMenuWithPad("Oval Slot", {2});
    ASSERT_EQ(m_frame->Document().session.command, ID_OVAL_SLOT);
    // Three hits complete the first radius and the fourth opens the second, so the prompt waits
    // for the second hit of Rad 2.
    for (int n = 0; n < 4; ++n) {
        const double a = 0.4 + n * 2.0;
        const double approach[3] = {std::cos(a), std::sin(a), 0.0};
        Hit(0.5 * approach[0], 1.0 + 0.5 * approach[1], 0.5, approach);
    }
    ASSERT_EQ(Prompt(), CString("Measure Oval/Slot [ Rad 2 (2/3) ]"));
    m_frame->SendMessage(WM_COMMAND, ID_REMOVE_LAST_HIT, 0);
    // Both the counter and the stored hits drop from 4 to 3; the finished first radius stays, so
    // the prompt goes back one hit and not to Rad 1.
    EXPECT_EQ(m_frame->Document().session.hitsTaken, 3);
    EXPECT_EQ(m_frame->Document().session.HitCount(), 3);
    EXPECT_EQ(Prompt(), CString("Measure Oval/Slot [ Rad 2 (1/3) ]"));
    EXPECT_EQ(m_frame->Document().session.command, ID_OVAL_SLOT);
}
