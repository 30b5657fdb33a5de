/*
 * Drives the rack against a recording host and checks what it asks of the machine, in which order.
 * Moves, speeds, mode switches and questions each become a line of text in one log, which the
 * tests compare whole or in part. A test first sets occupancy, loaded module and option flags,
 * then calls PickUp, Park or InstallStylus. Machine flags, stylus database and coordinate system
 * table are global, so TearDown resets them. The log grows from call to call, and tests with
 * several steps clear it in between.
 */
#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/tests/probetest.h"
#include "ornvik/probe/scr200rack.h"
#include "ornvik/probe/stylusdb.h"

namespace {
// 30 mm and 35 mm in inches. The gap is added once, between bays 3 and 4 of an SCR200.
constexpr double kPitch = 1.1811023622047245, kGap = 1.3779527559055118;
// The normal traverse speed the host reports. It shows up as "speed 10" in the logs, which sets it
// apart from the rack's own "speed 2".
constexpr double kTraverse = 10.0;

// Every call of the rack on the machine, and every question, in order.
class RecordingHost : public CRackHost, public LoggingParts {
public:
    int PerformMove(int kind, double x, double y, double z, double r, double hold, double rec) override {
        log.push_back(FormatString("move %d %.6f %.6f %.6f r%g hold %g tag %g", kind, x, y, z, r, hold, rec));
        // The moves that carry a hold number in the expected logs are all of kind 4, and they get
        // a different answer from plain moves. The host runs no follow-up of a hold, so the rack's
        // state stays as it was at queueing.
        return kind == 4 ? -1 : 1;
    }
    int SetTraverseSpeed(double speed) override {
        log.push_back(FormatString("speed %g", speed));
        return 1;
    }
    double GetTraverseSpeed() const override { return kTraverse; }
    int SwitchMotors(int reason, int, int wait) override {
        log.push_back(FormatString("motors %d %d", reason, wait));
        // 0 stands for motors that refuse to start.
        return motorsStart;
    }
    bool IsRunActive() const override { return run; }
    int AbortProgramRun() override {
        log.push_back("abort run");
        return 1;
    }
    bool IsPcs1Established() const override { return pcs1; }
    bool IsMotorizedHead() const override { return head; }
    void SetTableEnabled(bool enabled) override { log.push_back(FormatString("enabled %d", int(enabled))); }
    int PromptWithStage(const CString& text) override {
        log.push_back("stage prompt " + text);
        return stageAnswer;
    }

    // The default answers describe a willing machine with no run and no motorised head; a test
    // changes them before its call.
    int motorsStart = 1;
    bool run = false, pcs1 = false, head = false;
    int stageAnswer = IDOK;
};

struct P {
    double x, y, z;
};

class RackTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The rack gets the same object for each of its roles, so calls made through different
        // interfaces land in one log in their true order.
        rack.SetMachine(host);
        rack.SetRun(host);
        rack.SetMeasure(host);
        rack.SetProgram(host);
        systemState.machineFlags.SetWord(CMMflags::Scr200);
        // Without this setting PickUp stops with message 208, as a case further down shows.
        AfxGetProfile().WriteProfileInt("SCR200", "Is Available", 1);
        AfxGetProfile().WriteProfileInt("MCR20", "Is Available", 1);
        // Questions join the machine calls in the log. The answer is read when the question comes,
        // so a test can change it after SetUp.
        scope = std::make_unique<CModalResponderScope>([this](CModalRequest& r) -> INT_PTR {
            host.log.push_back(FormatString("ask %s", r.text.c_str()));
            return answer;
        });
    }
    void TearDown() override {
        // The responder writes into the host's log, so it is removed before anything else is taken
        // down.
        scope.reset();
        systemState.machineFlags.SetWord(0);
        TheStylusDb().Reset();
        PcsTable[CScr200Rack::kRackSlot].Reset();
        GuiTest::TearDown();
    }
    // A rack turned a quarter turn about Z and set down at (10, 20, 5).
    static void StoreTurnedRack(const char* section) {
        CProfile& p = AfxGetProfile();
        // Each row of axes is a rack axis in machine coordinates: rack X points along machine Y,
        // and rack Y along machine -X.
        const double origin[3] = {10.0, 20.0, 5.0}, axes[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
        for (int i = 0; i < 3; ++i) {
            p.WriteProfileDouble(section, FormatString("Rack 0 Orient%d", i).c_str(), origin[i]);
            for (int j = 0; j < 3; ++j) p.WriteProfileDouble(section, FormatString("Rack 0 m%d%d", i, j).c_str(), axes[i][j]);
        }
        // The staging point is in machine coordinates: the logs show it as 1, 2, 3, untouched by
        // the turn of the rack.
        p.WriteProfileDouble(section, "Rack 0 X Staging", 1.0);
        p.WriteProfileDouble(section, "Rack 0 Y Staging", 2.0);
        p.WriteProfileDouble(section, "Rack 0 Z Staging", 3.0);
    }
    // Rack (x, y, z) on the machine with the turned rack.
    static CString Move(int kind, P p, int hold) {
        // Applies the turned rack by hand. For example Load(5) is (6.102362, -0.875, -0.175) in
        // the rack and becomes (10.875, 26.102362, 4.825) on the machine.
        return FormatString("move %d %.6f %.6f %.6f r0 hold %d tag 0", kind, 10.0 - p.y, 20.0 + p.x, 5.0 + p.z, hold);
    }
    static CString Ask(UINT id) { return "ask " + AfxLoadString(id); }
    // The default SCR200 bay points.
    static double BayX(int bay) { return (bay - 1) * kPitch + (bay >= 4 ? kGap : 0.0); }
    // The four points of a bay form a rectangle: y is 0 or -0.875, z is -0.175 or 0.025. Parking
    // runs load, n, punom, pu, and fetching runs the same corners backwards.
    static P N(int b) { return {BayX(b), 0.0, -0.175}; }
    static P Pu(int b) { return {BayX(b), -0.875, 0.025}; }
    static P Punom(int b) { return {BayX(b), 0.0, 0.025}; }
    static P Load(int b) { return {BayX(b), -0.875, -0.175}; }

    RecordingHost host;
    // Declared after the host because it is constructed from it, and members are built in order of
    // declaration.
    CScr200Rack rack{host};
    INT_PTR answer = IDOK;
    std::unique_ptr<CModalResponderScope> scope;
};

TEST_F(RackTest, PickUpParksTheLoadedModuleThenFetchesTheBaysThroughTheRackSystem) {
    StoreTurnedRack("SCR200");
    // 0x3F sets bits 0 to 5, so all six SCR200 bays count as occupied.
    rack.SetOccupancy(0x3F);
    rack.SetLoadedModule(5, true);
    ASSERT_TRUE(rack.PickUp(3, false));
    // The sequence has three parts: the way in over the staging point, the park in bay 5, and the
    // fetch from bay 3 with the way out. Each leg at the rack runs at speed 2 and ends by
    // restoring speed 10. Hold -3 belongs to the park, -4 to the fetch and -2 to the final staging
    // move.
    const std::vector<CString> expected = {
        "motors 11 500", "dcc 43",
        "move 2 1.000000 2.000000 3.000000 r0 hold 0 tag 0", "speed 2",
        Move(2, Load(5), 0), Move(4, N(5), -3), Move(2, Punom(5), 0), Move(2, Pu(5), 0), "speed 10",
        "speed 2",
        Move(2, Pu(3), 0), Move(4, Punom(3), -4), Move(2, N(3), 0), Move(2, Load(3), 0),
        "move 4 1.000000 2.000000 3.000000 r0 hold -2 tag 0", "speed 10", "joystick 22",
    };
    EXPECT_EQ(host.log, expected);
    EXPECT_EQ(rack.GetRequestedBay(), 3);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("PROBE SYSTEM", "SCR200 Bay Requested", -1), 3);
    EXPECT_EQ(rack.GetLoadedBay(), 5) << "the holds record the exchange, not the queueing";
    // PickUp has also loaded the stored rack system into its slot of the table.
    EXPECT_EQ(PcsTable[CScr200Rack::kRackSlot].origin[1], 20.0);
}

TEST_F(RackTest, WhereTheSequenceStartsDependsOnRackHeadAndLoadedTip) {
    // All twelve bits are set because an MCR20 uses bits 6 to 11, and this test switches between
    // the rack types.
    rack.SetOccupancy(0xFFF);
    // An MCR20 without a loaded tip goes straight to the bay: no staging move, no question without confirm.
    systemState.machineFlags.SetWord(CMMflags::Mcr20);
    ASSERT_TRUE(rack.PickUp(2, false));
    ASSERT_GE(host.log.size(), 4u);
    // The first two lines are the motors and the DCC switch, as in the full sequence.
    EXPECT_EQ(host.log[2], "speed 2");
    // With no rack system stored the rack's coordinates come out unturned: bay 2 is one pitch
    // along X, at the MCR20's own approach distance of 0.68.
    EXPECT_EQ(host.log[3], FormatString("move 2 %.6f -0.680000 0.025000 r0 hold 0 tag 0", kPitch));

    // A motorised head: the way in is a hold move (-1), whose follow-up turns the head before the bays.
    host.log.clear();
    host.head = true;
    systemState.machineFlags.SetWord(CMMflags::Scr200);
    ASSERT_TRUE(rack.PickUp(4, false));
    ASSERT_GE(host.log.size(), 4u);
    EXPECT_EQ(host.log[2], "move 4 0.000000 0.000000 0.000000 r0 hold -1 tag 0");
    EXPECT_EQ(host.log[3], "speed 2");
}

// The question follows from the flags: a rack alone asks 209, a rack with a motorised head 211,
// the head alone 212. A run still asks as long as PCS 1 is not established; once it is, the
// pick-up goes ahead unasked.
TEST_F(RackTest, PickUpAsksTheQuestionOfItsCase) {
    const struct {
        DWORD rack;
        bool head, run, pcs1;
        UINT question;  // 0: none
    } cases[] = {
        {CMMflags::Scr200, false, false, false, 209}, {CMMflags::Scr200, true, false, false, 211},
        {0, true, false, false, 212},                 {CMMflags::Mcr20, false, false, false, 209},
        {CMMflags::Scr200, false, true, false, 209},  {CMMflags::Mcr20, false, true, false, 209},
        {CMMflags::Scr200, false, true, true, 0},     {0, false, false, false, 0},
    };
    for (const auto& c : cases) {
        systemState.machineFlags.SetWord(c.rack);
        // Bay 1 is occupied for either rack type, so the refusal for an empty bay cannot come
        // first.
        rack.SetOccupancy(0xFFF);
        host.head = c.head;
        host.run = c.run;
        host.pcs1 = c.pcs1;
        answer = IDCANCEL;
        host.log.clear();
        const bool queued = rack.PickUp(1, true);
        if (c.question) {
            EXPECT_FALSE(queued) << c.question;
            // The log holds nothing but the question, so it comes before the motors are even
            // started.
            EXPECT_EQ(host.log, std::vector<CString>{Ask(c.question)}) << "Cancel queues nothing";
        } else {
            EXPECT_TRUE(queued);
            EXPECT_EQ(host.log.front(), "motors 11 500") << "no question";
        }
    }
}

TEST_F(RackTest, PickUpRefusesWithoutQueueingAnything) {
    const struct {
        const char* what;
        int bay;
        bool run, available, motorsStart;
        // Bay 9 lies outside 1 to 6, which makes the case of a loaded tip that cannot be parked.
        int tipBay;  // the loaded bay with the tip loaded, 0 for no tip
        std::vector<CString> log;
    } cases[] = {
        {"empty bay", 0, false, true, true, 0, {Ask(1548)}},
        {"empty bay in a run", 7, true, true, true, 0, {Ask(1548), "abort run"}},
        {"the loaded bay", 2, false, true, true, 2, {Ask(37)}},
        {"the loaded bay in a run", 2, true, true, true, 2, {}},
        {"no rack system stored", 1, false, false, true, 0, {Ask(208)}},
        {"motors refused", 1, false, true, false, 0, {"motors 11 500"}},
        {"tip loaded from no bay", 1, false, true, true, 9,
         {"ask " + AfxFormatStringId(4146001, 9)}},
    };
    for (const auto& c : cases) {
        // One rack serves all cases, so each one sets its whole starting state again.
        rack.SetOccupancy(0x3F);
        rack.SetLoadedModule(c.tipBay, c.tipBay != 0);
        rack.SetRequestedBay(0);
        AfxGetProfile().WriteProfileInt("SCR200", "Is Available", c.available);
        host.run = c.run;
        host.pcs1 = true;
        host.motorsStart = c.motorsStart;
        host.log.clear();
        EXPECT_FALSE(rack.PickUp(c.bay, false)) << c.what;
        EXPECT_EQ(host.log, c.log) << c.what;
        // A refusal must not leave a request behind, or a later follow-up could take it for a
        // queued exchange.
        EXPECT_EQ(rack.GetRequestedBay(), 0) << c.what;
    }
}

TEST_F(RackTest, RackSpeedBelowOneIsTheNormalTraverseSpeed) {
    AfxGetProfile().WriteProfileInt("PROBE SYSTEM", "SCR200 Speed", 0);
    rack.SetOccupancy(0x3F);
    // A loaded module makes PickUp run both the park and the fetch, so the speed is checked in
    // both legs.
    rack.SetLoadedModule(1, true);
    ASSERT_TRUE(rack.PickUp(2, false));
    for (const CString& line : host.log) EXPECT_NE(line, "speed 0");
    host.log.clear();
    rack.InstallStylus(3, false, false, true);
    for (const CString& line : host.log) EXPECT_NE(line, "speed 0");
    // Shows that speeds were set at all; the loop above would also pass on a log without any.
    EXPECT_NE(std::find(host.log.begin(), host.log.end(), "speed 10"), host.log.end());
}

TEST_F(RackTest, ParkRefusesABayOutsideTheRack) {
    // The bays next to the valid range 1 to 6, and two further out. Park refuses them before it
    // touches the motors.
    for (int bay : {-1, 0, 7, 9}) {
        host.log.clear();
        EXPECT_FALSE(rack.Park(bay)) << bay;
        EXPECT_TRUE(host.log.empty()) << bay;
    }
    // The installation's park of the current module stops there with the message.
    auto* current = new Stylus_tp;
    current->id = 4;
    // The park takes its bay from the current stylus, not from the loaded module: the message
    // names -1 although bay 2 is loaded.
    current->bay = -1;
    ASSERT_TRUE(TheStylusDb().AddOrReplace(current));
    TheStylusDb().SetCurrent(current);
    rack.SetLoadedModule(2, true);
    host.log.clear();
    rack.InstallStylus(3, false, true, true);
    // Even when the installation stops early, the traverse speed is restored and the table enabled
    // again. The new module's bay is not marked.
    const std::vector<CString> expected = {"speed 2", "ask " + AfxFormatStringId(4146001, -1), "speed 10",
                                           "enabled 1"};
    EXPECT_EQ(host.log, expected);
    EXPECT_FALSE(rack.IsBayOccupied(3));
}

TEST_F(RackTest, InstallStopsWhenTheMotorsDoNotStartForThePark) {
    auto* current = new Stylus_tp;
    current->id = 4;
    current->bay = 2;
    ASSERT_TRUE(TheStylusDb().AddOrReplace(current));
    TheStylusDb().SetCurrent(current);
    rack.SetLoadedModule(2, true);
    host.motorsStart = 0;
    rack.InstallStylus(3, false, true, true);
    // Bay 2 is valid here, so the sequence gets as far as the question and the motors. Their
    // refusal ends it without a move, with the same restoring steps as after any early stop.
    const std::vector<CString> expected = {"speed 2", Ask(209), "motors 11 500", "speed 10", "enabled 1"};
    EXPECT_EQ(host.log, expected);
    EXPECT_FALSE(rack.IsBayOccupied(3));
}

TEST_F(RackTest, BayTableDefaultsAndStoredPoints) {
    rack.LoadBayTable();
    EXPECT_DOUBLE_EQ(rack.n[3][0], 4.921259842519685);
    // The sixth bay, counted from 0: 5 * 1.181102 + 1.377953 = 7.283465.
    EXPECT_DOUBLE_EQ(rack.load[5][0], 5 * kPitch + kGap);
    EXPECT_EQ(rack.pu[0][1], -0.875);
    EXPECT_EQ(rack.n[0][2], -0.175);
    EXPECT_EQ(rack.punom[0][2], 0.025);
    // Section names count bays from 0 as well, so "Bay 2" fills punom[2], and the trailing 1 is
    // the y axis. The two racks get different values so that a read from the wrong section shows
    // up.
    AfxGetProfile().WriteProfileDouble("SCR200-1 Bay 2", "Rack punom1", 0.5);
    systemState.machineFlags.SetWord(CMMflags::Mcr20);
    AfxGetProfile().WriteProfileDouble("MCR20-1 Bay 2", "Rack punom1", -0.25);
    rack.LoadBayTable();
    // No middle gap on the MCR20: 3 * 1.181102 = 3.543307 for the fourth bay.
    EXPECT_DOUBLE_EQ(rack.n[3][0], 3 * kPitch);
    EXPECT_EQ(rack.load[0][1], -0.68);
    EXPECT_EQ(rack.load[0][2], 0.13);
    EXPECT_EQ(rack.punom[2][1], -0.25) << "the MCR20's own section";
}

// Both racks share one word. An SCR200 bay uses bit bay - 1 and an MCR20 bay bit bay + 5, so MCR20
// bay 6 is bit 11, 0x800. With both options set the SCR200 bits are used.
TEST_F(RackTest, OccupancyBitsFollowTheRackType) {
    const struct {
        DWORD rack;
        int bay;
        DWORD word;  // after SetBayOccupied(bay, true) from 0
    } cases[] = {
        {CMMflags::Scr200, 1, 0x1}, {CMMflags::Scr200, 6, 0x20},  {CMMflags::Mcr20, 1, 0x40},
        {CMMflags::Mcr20, 6, 0x800}, {CMMflags::Scr200 | CMMflags::Mcr20, 2, 0x2},
    };
    for (const auto& c : cases) {
        systemState.machineFlags.SetWord(c.rack);
        rack.SetOccupancy(0);
        rack.SetBayOccupied(c.bay, true);
        EXPECT_EQ(rack.GetOccupancy(), c.word) << c.bay;
        EXPECT_EQ(AfxGetProfile().GetProfileInt("PROBE SYSTEM", "SCR200", -1), int(c.word));
        EXPECT_TRUE(rack.IsBayOccupied(c.bay));
        rack.SetBayOccupied(c.bay, false);
        EXPECT_EQ(rack.GetOccupancy(), 0u);
    }
    // The key is removed first, so that its absence afterwards proves that bays 7 and 0 wrote
    // nothing.
    AfxGetProfile().DeleteKey("PROBE SYSTEM", "SCR200");
    rack.SetBayOccupied(7, true);
    rack.SetBayOccupied(0, true);
    EXPECT_EQ(rack.GetOccupancy(), 0u);
    EXPECT_FALSE(AfxGetProfile().HasKey("PROBE SYSTEM", "SCR200")) << "nothing written";
    EXPECT_FALSE(rack.IsBayOccupied(0));
    EXPECT_FALSE(rack.IsBayOccupied(7));
}

TEST_F(RackTest, HoldFollowUpsMoveTheStateAndWriteIt) {
    CProfile& p = AfxGetProfile();
    // A pick-up turns the requested bay into the loaded one, clears the request and sets the tip
    // flag.
    rack.SetRequestedBay(4);
    rack.RecordPickUp();
    EXPECT_EQ(rack.GetLoadedBay(), 4);
    EXPECT_EQ(rack.GetRequestedBay(), 0);
    EXPECT_TRUE(CScr200Rack::IsTipLoaded());
    EXPECT_EQ(p.GetProfileInt("PROBE SYSTEM", "SCR200 Bay Loaded", -1), 4);
    EXPECT_EQ(p.GetProfileInt("PROBE SYSTEM", "SCR200 Bay Requested", -1), 0);
    EXPECT_EQ(p.GetProfileInt("PROBE SYSTEM", "SCR200 Tip Loaded", -1), 1);

    // A drop clears the loaded bay and the tip flag but keeps the request, because the fetch of
    // bay 2 is still to come.
    rack.SetRequestedBay(2);
    rack.RecordDrop();
    EXPECT_EQ(rack.GetLoadedBay(), 0);
    EXPECT_FALSE(CScr200Rack::IsTipLoaded());
    EXPECT_EQ(p.GetProfileInt("PROBE SYSTEM", "SCR200 Bay Requested", -1), 2);
    EXPECT_EQ(p.GetProfileInt("PROBE SYSTEM", "SCR200 Tip Loaded", -1), 0);

    // What the settings keep comes back whole.
    rack.SetOccupancy(0x25);
    rack.SetLoadedModule(3, true);
    rack.SaveState();
    p.WriteProfileInt("PROBE SYSTEM", "SCR200 Tip Loaded", 1);
    CScr200Rack other{host};
    // SetWord replaces the whole word, the tip flag included, so a loaded tip seen below can come
    // from LoadState alone.
    systemState.machineFlags.SetWord(CMMflags::Scr200);
    other.LoadState();
    EXPECT_EQ(other.GetOccupancy(), 0x25u);
    EXPECT_EQ(other.GetLoadedBay(), 3);
    EXPECT_EQ(other.GetRequestedBay(), 2);
    EXPECT_TRUE(CScr200Rack::IsTipLoaded());
}

TEST_F(RackTest, InstallKeepsOrParksTheNewModule) {
    rack.SetOccupancy(0);
    // Here the new module stays on the probe: its bay is marked and it becomes the loaded module.
    rack.InstallStylus(2, true, false, false);
    EXPECT_EQ(host.log.back(), "speed 10");
    EXPECT_EQ(host.log[2], Ask(2801)) << "no tip, no motorised head";
    EXPECT_TRUE(rack.IsBayOccupied(2));
    EXPECT_EQ(rack.GetLoadedBay(), 2);
    EXPECT_TRUE(CScr200Rack::IsTipLoaded());

    // Stage on the motorised head's prompt: a hold-0 staging move before the module stays on the probe.
    host.head = true;
    host.stageAnswer = CProgramForProbe::kStage;
    host.log.clear();
    rack.InstallStylus(5, true, false, false);
    // The table is disabled just for the time of the prompt. The staging move runs between the
    // switch to DCC and the return to the joystick, and the speed is restored last. No staging
    // point is stored, hence the zeros.
    const std::vector<CString> staged = {
        "speed 2", "enabled 0", "stage prompt " + AfxFormatStringId(1545, "SCR200"), "enabled 1", "dcc 42",
        "move 4 0.000000 0.000000 0.000000 r0 hold 0 tag 0", "joystick 25", "speed 10",
    };
    EXPECT_EQ(host.log, staged);
    EXPECT_EQ(rack.GetLoadedBay(), 5);

    // Cancel of the replacement question leaves the bay's bit as it was and moves nothing.
    host.head = false;
    rack.SetOccupancy(0);
    // The bay must already be occupied for the replacement question to come up; its word is 0x4.
    rack.SetBayOccupied(3, true);
    const DWORD before = rack.GetOccupancy();
    std::vector<CString> asked;
    // The old scope ends before the new one begins. A plain assignment would construct the new
    // responder first and destroy the old one after it.
    scope.reset();
    scope = std::make_unique<CModalResponderScope>([&](CModalRequest& r) -> INT_PTR {
        asked.push_back(r.text);
        // The first question gets OK, so the sequence reaches the second, which is the one
        // cancelled.
        return asked.size() == 2 ? IDCANCEL : IDOK;
    });
    host.log.clear();
    rack.InstallStylus(3, false, false, true);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], AfxLoadString(1547));
    EXPECT_EQ(rack.GetOccupancy(), before);
    for (const CString& line : host.log) EXPECT_EQ(line.Find("move"), -1) << line;
}
}  // namespace
