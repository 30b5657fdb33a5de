// The measure commands and hit entry on the main window, against the fake controls.
#include <cmath>
#include "framework/core/coll.h"
#include "framework/gui/modal.h"
#include "framework/gui/variant.h"
#include "ornvik/machine/numberpad.h"
#include "ornvik/measure/measureids.h"
#include "ornvik/measure/measurestate.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "apptest.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kBallRadius = 0.05;
}  // namespace

class MeasureWindowTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        auto* stylus = new Stylus_tp;
        stylus->id = 1;
        stylus->qualType = 0;
        stylus->diameter = 2 * kBallRadius;
        StylusDb& db = TheStylusDb();
        ASSERT_TRUE(db.AddOrReplace(stylus));
        db.SetCurrent(stylus);
        db.SetReferenceStylus(stylus);
        // Without the number pad the direction comes from the hits.
        systemState.machineFlags.SetWord(CMMflags::AutoDirectionActive | CMMflags::AutoDirectionAvailable);
    }
    void TearDown() override {
        hitsSuppressed = false;
        systemState.machineFlags.SetWord(0);
        TheStylusDb().Reset();
        AppTest::TearDown();
    }
    void Command(UINT id) { m_frame->SendMessage(WM_COMMAND, id, 0); }
    // The Point event as the table control fires it.
    void FirePoint(const double p[3], const double approach[3]) {
        m_frame->OnControlEvent(MainWnd::IDC_STAGERA, 1,
                                {COleVariant(p[0]), COleVariant(p[1]), COleVariant(p[2]), COleVariant(0.0),
                                 COleVariant(short(1)), COleVariant(0.0), COleVariant(approach[0]),
                                 COleVariant(approach[1]), COleVariant(approach[2])});
    }
    // A ball-centre hit on the wall of a bore of radius 0.5 at (1, 2), probed outward.
    void BoreHit(int n) {
        const double a = 0.3 + n * kPi / 2;
        const double approach[3] = {std::cos(a), std::sin(a), 0.0};
        const double p[3] = {1.0 + (0.5 - kBallRadius) * approach[0], 2.0 + (0.5 - kBallRadius) * approach[1], 0.5};
        FirePoint(p, approach);
    }
    int ListedHits() const { return m_frame->session.HitCount(); }
    ent_tp* LastCircle() const {
        ent_tp* found = nullptr;
        if (MainObject* program = m_frame->GetProgramObject(1)) program->ForEachStep([&](ent_tp& s) {
            if (s.kind == kKindCircle) found = &s;
            return true;
        });
        return found;
    }
};

TEST_F(MeasureWindowTest, TheCircleCommandAsksForFourThenFiveAndThePointEventTakesTheHits) {
    Command(ID_MEASURE_CIRCLE);
    EXPECT_EQ(m_frame->session.command, ID_MEASURE_CIRCLE);
    EXPECT_EQ(m_frame->session.requiredHits, 4);
    EXPECT_EQ(m_frame->m_StatusWnd.GetCount(), 4);

    Command(ID_MEASURE_CIRCLE);
    EXPECT_EQ(m_frame->session.requiredHits, 5) << "the same command again asks for one hit more";
    EXPECT_EQ(m_frame->m_StatusWnd.GetCount(), 5);

    for (int n = 0; n < 4; ++n) BoreHit(n);
    EXPECT_EQ(m_frame->session.hitsTaken, 4);
    EXPECT_EQ(ListedHits(), 4);
    EXPECT_EQ(m_frame->m_StatusWnd.GetCount(), 1);
    EXPECT_EQ(LastCircle(), nullptr);

    // The end-feature command closes the circle with the hits taken.
    Command(ID_END_FEATURE);
    ent_tp* circle = LastCircle();
    ASSERT_NE(circle, nullptr);
    EXPECT_NEAR(circle->block.circle.centre[0], 1.0, 1e-9);
    EXPECT_NEAR(circle->block.circle.centre[1], 2.0, 1e-9);
    EXPECT_NEAR(circle->block.circle.radius, 0.5, 1e-9) << "the bore gains the tip radius";
    EXPECT_EQ(circle->block.circle.sizeMode, '2');
    EXPECT_EQ(circle->HitCount(), 4);
    EXPECT_EQ(m_frame->session.command, ID_MEASURE_CIRCLE) << "the next hits make the next circle";
    EXPECT_EQ(ListedHits(), 0);
}

TEST_F(MeasureWindowTest, HitsAreRefusedDuringThePointDwellAndSwallowedWhileTheFormQuestionIsOpen) {
    Command(ID_MEASURE_CIRCLE);
    const double p[3] = {1.0, 2.0, 0.5}, approach[3] = {1.0, 0.0, 0.0};
    const struct {
        bool dwell, suppressed;
        bool handled;
        int listed;
    } cases[] = {
        {true, false, false, 0},
        {false, true, true, 0},
        {false, false, true, 1},
    };
    for (const auto& c : cases) {
        m_frame->m_measuring.ClearHits();
        m_frame->m_bPointDwell = c.dwell;
        hitsSuppressed = c.suppressed;
        EXPECT_EQ(m_frame->OnPoint(p[0], p[1], p[2], 0.0, 1, 0.0, approach[0], approach[1], approach[2]), c.handled)
            << c.dwell << c.suppressed;
        EXPECT_EQ(ListedHits(), c.listed) << c.dwell << c.suppressed;
    }
    m_frame->m_bPointDwell = false;
}

TEST_F(MeasureWindowTest, WithoutTheAutomaticDirectionTheCircleAsksTheNumberPad) {
    systemState.machineFlags.SetWord(0);
    int set = 0;
    {
        CModalResponderScope pad([&](CModalRequest& r) -> INT_PTR {
            auto* numberPad = dynamic_cast<CNumberPad*>(r.window);
            if (r.kind != ModalKind::Dialog || !numberPad) {
                ADD_FAILURE() << "unexpected " << r.Describe();
                return r.defaultResult;
            }
            set = numberPad->GetPictureSet();
            PressButton(numberPad, CNumberPad::IDC_DIGIT2);
            return IDCANCEL;
        });
        Command(ID_MEASURE_CIRCLE);
    }
    EXPECT_EQ(set, CNumberPad::kSetSize);
    EXPECT_EQ(m_frame->session.command, ID_MEASURE_CIRCLE) << "inside diameter chosen: the circle waits for its hits";
    EXPECT_EQ(m_frame->session.hitsTaken, 0);
    EXPECT_EQ(m_frame->m_StatusWnd.GetCount(), 4);
    EXPECT_FALSE(TheNumberPad().IsOpen());

    // Escape on the pad leaves no command.
    {
        CModalResponderScope pad([](CModalRequest&) -> INT_PTR { return IDCANCEL; });
        Command(ID_MEASURE_LINE);
    }
    EXPECT_EQ(m_frame->session.command, 0);
    // A point command with its direction needs no pad.
    Command(ID_POINT_PLUS_Z);
    EXPECT_EQ(m_frame->session.command, ID_MEASURE_POINT);
    EXPECT_EQ(m_frame->session.requiredHits, 1);
    EXPECT_EQ(systemState.approachDir1, '8');
}

TEST_F(MeasureWindowTest, ThePointCommandAsksItsPlaneWithTheThreeDChoice) {
    systemState.machineFlags.SetWord(0);
    const struct {
        int digit;
        char plane;
        char direction;
    } cases[] = {{2, '2', 'A'}, {6, '6', 'B'}, {9, '9', 'D'}};
    for (const auto& c : cases) {
        int set = 0;
        {
            CModalResponderScope pad([&](CModalRequest& r) -> INT_PTR {
                auto* numberPad = dynamic_cast<CNumberPad*>(r.window);
                if (!numberPad) {
                    ADD_FAILURE() << "unexpected " << r.Describe();
                    return r.defaultResult;
                }
                set = numberPad->GetPictureSet();
                PressButton(numberPad, CNumberPad::DigitControlId(c.digit));
                return IDCANCEL;
            });
            Command(ID_POINT_3D);
        }
        EXPECT_EQ(set, CNumberPad::kSetPlane);
        EXPECT_EQ(m_frame->session.command, ID_MEASURE_POINT) << c.digit;
        EXPECT_EQ(systemState.workingPlane, c.plane);
        EXPECT_EQ(systemState.approachDir1, c.direction);
    }
    systemState.workingPlane = 0;
}
