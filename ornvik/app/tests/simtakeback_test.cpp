// Taking back the last hit (command 10189) and the last intermediate point (40045) on the main window over
// the simulated machine while the operator teaches a feature by DCC moves.
#include <algorithm>
#include <optional>
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/featrecords.h"
#include "simmeasuretest.h"

namespace {
// The bore's first hit, its IP above it, and a second IP beside that one.
const Touch kBoreHit = BoreTouches()[0];
constexpr Vec kIp1{14.0, 12.0, 4.0}, kIp2{14.2, 12.1, 3.5};

class SimTakeBackTest : public SimMeasureTest {
protected:
    void SetUp() override {
        SimMeasureTest::SetUp();
        if (HasFatalFailure()) return;
        m_frame->Document().dccSetting = 1;
        m_modals.emplace([this](CModalRequest& r) {
            m_said.push_back(r.text);
            return INT_PTR(IDOK);
        });
    }
    void TearDown() override {
        m_modals.reset();
        SimMeasureTest::TearDown();
    }
    // An intermediate point where the probe stands, as the table control reports the pendant's IP button.
    bool TakeIp(Vec at) {
        if (!MoveTo(at)) return false;
        const int before = PathSize();
        m_frame->Machine().m_bPointDwell = false;
        m_frame->Measure().OnPoint(at.x, at.y, at.z, 0.0, kPointIntermediate, 0.0, 0.0, 0.0, 1.0);
        return PathSize() == before + 1;
    }
    int PathSize() const { return m_frame->Document().pendingPath ? m_frame->Document().pendingPath->GetSize() : 0; }
    // The taught path as its points' kinds, "IP SO MP SO".
    CString Path() const {
        CString text;
        for (int i = 0; i < PathSize(); ++i)
            if (const CPmacPt* pt = m_frame->Document().pendingPath->PointAt(i))
                text += (text.IsEmpty() ? "" : " ") + pt->GetKindText();
        return text;
    }
    void RemoveLastHit() { Command(ID_REMOVE_LAST_HIT); }
    void RemoveLastIp() { Command(ID_REMOVE_LAST_IP); }
    bool JoystickAgain() {
        return RunUntil([&] { return m_frame->m_Stagera.IsDCC() == 0; }, 30000);
    }
    void AddStylus(int id) {
        auto* stylus = new Stylus_tp;
        stylus->id = id;
        stylus->qualType = 0;
        stylus->diameter = kBallDiameter;
        ASSERT_TRUE(TheStylusDb().AddOrReplace(stylus));
    }

    std::optional<CModalResponderScope> m_modals;
    std::vector<CString> m_said;
};
}  // namespace

TEST_F(SimTakeBackTest, TakingBackTheLastHitRemovesItsOwnPathPointsOnlyAndMakesTheStylusBeforeItCurrent) {
    Command(ID_MEASURE_CIRCLE);
    ASSERT_TRUE(TakeIp(kIp1));
    ASSERT_TRUE(Probe(kBoreHit, 0.0));
    ASSERT_EQ(m_frame->Document().session.hitsTaken, 1);
    ASSERT_EQ(Path(), "IP SO MP SO");
    RemoveLastHit();
    EXPECT_EQ(m_frame->Document().session.hitsTaken, 0);
    EXPECT_EQ(m_frame->Document().session.HitCount(), 0);
    EXPECT_EQ(Path(), "IP");
    EXPECT_EQ(m_frame->Document().session.command, ID_MEASURE_CIRCLE) << "the command goes on";

    // A second clearance point before the next hit is the operator's and stays.
    ASSERT_TRUE(TakeIp(kIp2));
    ASSERT_TRUE(Probe(kBoreHit, 0.0));
    ASSERT_EQ(Path(), "IP IP SO MP SO");
    RemoveLastHit();
    EXPECT_EQ(Path(), "IP IP");

    // The hit taken with stylus 3 goes, and stylus 1 of the hit before it is current again.
    AddStylus(3);
    ASSERT_TRUE(Probe(kBoreHit, 0.0));
    TheStylusDb().SetCurrent(TheStylusDb().FindStylus(3));
    ASSERT_TRUE(Probe(BoreTouches()[1], 0.0));
    ASSERT_EQ(m_frame->Document().session.HitCount(), 2);
    ASSERT_EQ(m_frame->Document().session.LastHit()->stylusId, 3);
    RemoveLastHit();
    EXPECT_EQ(m_frame->Document().session.HitCount(), 1);
    ASSERT_NE(TheStylusDb().GetCurrent(), nullptr);
    EXPECT_EQ(TheStylusDb().GetCurrent()->id, 1);
}

TEST_F(SimTakeBackTest, TakingBackTheLastIpDrivesBackToTheLastIpUnderDccAndLeavesAHitsPointsAlone) {
    Command(ID_MEASURE_CIRCLE);
    ASSERT_TRUE(TakeIp(kIp1));
    ASSERT_TRUE(TakeIp(kIp2));
    ASSERT_TRUE(MoveTo({14.5, 12.5, 5.0}));
    size_t moves = MoveLogSize();
    RemoveLastIp();
    EXPECT_EQ(Path(), "IP");
    {
        const auto taken = MoveLogFrom(moves);
        ASSERT_EQ(taken.size(), 1u) << "one move back";
        EXPECT_NEAR(taken[0].target.x, kIp2.x, 1e-5);
        EXPECT_NEAR(taken[0].target.y, kIp2.y, 1e-5);
        EXPECT_NEAR(taken[0].target.z, kIp2.z, 1e-5);
    }
    EXPECT_EQ(m_frame->m_Stagera.IsDCC(), 0) << "the wait ended in joystick mode";
    EXPECT_TRUE(m_said.empty()) << m_said.front();

    // A hit's point ends the path: it stays, and the machine only switches to DCC and back.
    m_frame->Machine().ActivateModeDCC(0);
    delete m_frame->Document().pendingPath;
    m_frame->Document().pendingPath = nullptr;
    ASSERT_TRUE(Probe(kBoreHit, 0.0));
    ASSERT_EQ(Path(), "MP") << "a hit without an IP before it";
    moves = MoveLogSize();
    RemoveLastIp();
    EXPECT_EQ(Path(), "MP");
    EXPECT_EQ(MoveLogSize(), moves) << "nothing moved";
    EXPECT_EQ(m_frame->m_Stagera.IsDCC(), 0);
}

TEST_F(SimTakeBackTest, TakingBackTheLastIpWithTheMotorsOffWarnsAndMovesNothing) {
    Command(ID_MEASURE_CIRCLE);
    ASSERT_TRUE(TakeIp(kIp1));
    ASSERT_TRUE(TakeIp(kIp2));
    m_frame->Machine().SwitchMotors(0, 0, 0);
    ASSERT_TRUE(RunUntil([&] { return m_frame->m_Stagera.IsMotorOn() == FALSE; }));
    const size_t moves = MoveLogSize();
    RemoveLastIp();
    ASSERT_EQ(m_said.size(), 1u);
    EXPECT_EQ(m_said[0], CString("Please turn on motors! (Press MOT.ON)"));
    EXPECT_EQ(MoveLogSize(), moves);
    EXPECT_EQ(Path(), "IP IP") << "nothing is taken back that the machine did not drive back";
    EXPECT_TRUE(JoystickAgain());
}

TEST_F(SimTakeBackTest, AControlThatStopsAnsweringEndsTheWaitWithAMessageAndALogLine) {
    Command(ID_MEASURE_CIRCLE);
    ASSERT_TRUE(TakeIp(kIp1));
    ASSERT_TRUE(TakeIp(kIp2));
    ASSERT_TRUE(MoveTo({14.5, 12.5, 5.0}));
    // The control keeps the last state it read, under DCC, and never hears of joystick mode.
    m_sim.Stop();
    const DWORD logs = systemState.logFlags.GetWord();
    systemState.logFlags.SetWord(CLogFlags::DccCommands);
    RemoveLastIp();
    systemState.logFlags.SetWord(logs);
    EXPECT_NE(std::find(m_said.begin(), m_said.end(), CString("The machine did not return to joystick mode.")),
              m_said.end());
    EXPECT_NE(ReadLog("dccerror.txt").Find("Remove Last IP: the machine did not leave DCC mode"), -1);
    EXPECT_EQ(Path(), "IP");
}
