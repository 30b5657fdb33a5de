/*
 * Checks how a StylusDb changes from one stylus to another, by itself and while a program runs.
 * The fixture fills a database with three styli and connects it to one recording host, which
 * answers from plain fields and keeps a log of the actions asked of it. The larger tests are
 * tables: a case resets the host, sets its answers, calls the database and compares the result,
 * the log and the current stylus. Profile settings and the manual clock lie outside the host, so
 * resetting it does not reset them. The last tests cover the walk over a program's steps before a
 * run and the adding of styli that the database lacks.
 */
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>
#include "framework/core/clock.h"
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/probe/tests/probetest.h"
#include "ornvik/probe/stylushost.h"

namespace {
// Option bits for the two kinds of rack. A bit says only that the rack is fitted; whether it is
// online is a separate profile value, see SetRackOnline.
constexpr DWORD kScr200 = 0x40, kMcr20 = 0x40000;

// Every machine action and prompt of a change, in order, as a short line.
class RecordingHost : public CStylusHost, public LoggingParts {
public:
    DWORD options = 0;
    bool motorizedHead = false, manualHead = false, dccMachine = true, hardProbe = false;
    bool run = false, pcs1 = false, singleStep = false, pickUpWorks = true;
    const ent_tp* runStep = nullptr;
    int command = 0, loadedBay = 0;
    double headA = 0.0, headB = 0.0;
    // The table control's DCC answers in turn; the last one repeats.
    std::vector<int> dccAnswers{0};
    int answer = IDOK;  // of every message box
    const MainObject* program = nullptr;

    std::vector<CString> texts;  // the prompts' texts
    std::int64_t waitedMs = 0;

    DWORD OptionWord() const override { return options; }
    bool MotorizedHeadOption() const override { return motorizedHead; }
    bool ManualIndexingHead() const override { return manualHead; }
    bool IsDccMachine() const override { return dccMachine; }
    bool HardProbeMode() const override { return hardProbe; }
    int DisplayPrecision() const override { return 4; }
    bool IsRunActive() const override { return run; }
    const ent_tp* CurrentRunStep() const override { return runStep; }
    bool IsPcs1Established() const override { return pcs1; }
    int CurrentCommand() const override { return command; }
    bool IsSingleStepMotion() const override { return singleStep; }
    void AutoStepComplete() override { log.push_back("complete"); }
    void StopRunWatchdog() override { log.push_back("watchdog"); }
    void SetRackConfirmed() override { log.push_back("rack confirmed"); }
    int LoadedBay() const override { return loadedBay; }
    bool RackPickUp(int bay, bool confirm) override {
        log.push_back(FormatString("pick up %d%s", bay, confirm ? " confirm" : ""));
        return pickUpWorks;
    }
    double HeadAngleA() override { return headA; }
    double HeadAngleB() override { return headB; }
    // Stores the angles as well as logging them, so that a later HeadAngleA or HeadAngleB finds
    // the head at its new place, as after a real move.
    bool IndexHead(double a, double b) override {
        log.push_back(FormatString("head %g %g", a, b));
        headA = a, headB = b;
        return true;
    }
    int TableDccMode() override {
        const int value = dccAnswers.front();
        // The last answer is never erased; a list of just {1} therefore reports 1 for as long as
        // the database asks.
        if (dccAnswers.size() > 1) dccAnswers.erase(dccAnswers.begin());
        return value;
    }
    void SendSingleStepSetting() override { log.push_back("single step"); }
    // Stands in for the passing of time: the fixture's clock is manual, so a loop that waits for a
    // time-out while pumping events ends only because each call moves the clock on by 100 ms.
    void PumpEvents() override {
        CClock::Advance(100);
        waitedMs += 100;
    }
    int MessageBox(const CString& text, UINT type, UINT id) override {
        // Of the box type only the system-modal bit reaches the log, as the suffix " system". The
        // text goes to a list of its own, which keeps the expected logs short.
        log.push_back(FormatString("message %u%s", id, type & MB_SYSTEMMODAL ? " system" : ""));
        texts.push_back(text);
        return answer;
    }
    void JoystickMessage(const CString& text, UINT id) override {
        log.push_back(FormatString("joystick message %u", id));
        texts.push_back(text);
    }
    void SetDigitizingPause(bool paused) override { log.push_back(paused ? "pause" : "resume"); }
    void Repaint() override {}
    const MainObject* CurrentProgram() const override { return program; }
    ent_tp* AppendStylusStep(const Stylus_tp& stylus) override {
        log.push_back(FormatString("step %d", stylus.id));
        // One static step serves every call, so the caller gets a valid pointer that stays good
        // after the host is reset. It belongs to no program and must not be deleted.
        static ent_tp appended;
        return &appended;
    }
    void RestorePrompt() override {}
    void SaveRecoveryFile() override { log.push_back("recovery"); }
};

// Type 0 and diameter 0.125 are what the prompt test later reads back as "Ball" and, with a
// display precision of 4, "0.1250". A bay of -1 is used for a stylus that is in no rack bay.
Stylus_tp* MakeStylus(int id, double a, double b, BYTE hasAngles, int bay, const char* label) {
    auto* s = new Stylus_tp;
    s->id = id;
    s->qualType = 0;
    s->diameter = 0.125;
    s->angleA = a;
    s->angleB = b;
    s->hasHeadAngles = hasAngles;
    s->bay = bay;
    s->label = label;
    return s;
}

// The type goes into auxInt1, which is where AddMissingStyli finds the type for a new stylus. The
// default feature number 2 matters only to tests that look at it; the message tests pass their
// own.
ent_tp* MakeStep(std::int16_t kind, int stylus, int type = 0, int number = 2) {
    auto* step = new ent_tp;
    step->kind = kind;
    step->stylusId = std::int16_t(stylus);
    step->auxInt1 = type;
    step->featureNumber = number;
    return step;
}

class StylusChangeTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        const CString folder = AfxGetDataRoot() + "/system/";
        ASSERT_TRUE(AfxEnsureFolder(folder));
        AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Default System Dir", folder.c_str());
        // From here on time moves only through CClock::Advance. This is a global switch, so
        // TearDown has to turn it off again for the tests that follow.
        CClock::SetManual(true);
        // Removed so that the three styli below are the whole database and the ids in the cases
        // mean exactly these records.
        db.RemoveDefaultTip();
        // T1 current at the head's angles; T2 turned and in bay 3; T3 turned without the head-angles flag.
        Stylus_tp* t1 = MakeStylus(1, 0.0, 0.0, 1, -1, "T1");
        ASSERT_TRUE(db.AddOrReplace(t1));
        ASSERT_TRUE(db.AddOrReplace(MakeStylus(2, 90.0, 180.0, 1, 3, "T2")));
        ASSERT_TRUE(db.AddOrReplace(MakeStylus(3, 45.0, 45.0, 0, -1, "T3")));
        db.SetCurrent(t1);
        Install(db);
    }
    void TearDown() override {
        CClock::SetManual(false);
        GuiTest::TearDown();
    }
    // The value lives in the profile and not in the host, so it outlasts a case. A rack left
    // online by one row has no effect on later rows whose option word is 0.
    static void SetRackOnline(const char* section, bool online) {
        AfxGetProfile().WriteProfileInt(section, "Rack 0 OnLine", online ? 1 : 0);
    }
    StylusDb db;
    // The database holds raw pointers to this object. Resetting it by assignment keeps its
    // address, so the connections made by Install stay valid from case to case.
    RecordingHost host;
    // The host and the parts of a change, all answered by the recording host.
    void Install(StylusDb& d) {
        d.stylusHost = &host;
        d.machine = &host;
        d.measure = &host;
        d.program = &host;
        d.probe = &host;
    }
};

TEST_F(StylusChangeTest, EachChangeDoesItsMachineActionsAndPromptsInTheirOrder) {
    // These three steps are declared before the table because the setups capture them by reference
    // and pass out raw pointers; they have to live until the loop is done. They differ in what
    // decides on a head move after PCS 1: the feature number, and whether there is a motion path.
    auto withPath = std::make_unique<ent_tp>();
    withPath->featureNumber = 3;
    withPath->motionPath = new CPmacArray;
    withPath->motionPath->Add(new CPmacPt);
    auto noPath = std::make_unique<ent_tp>();
    noPath->featureNumber = 3;
    auto first = std::make_unique<ent_tp>();
    first->featureNumber = 1;
    using Setup = std::function<void(RecordingHost&)>;
    // A usable rack needs both the option bit and the online flag. The 208 row below sets a bit
    // with the flag at 0, and no pick-up is logged there.
    auto rackOnline = [](RecordingHost& h) {
        h.options = kScr200;
        SetRackOnline("SCR200", true);
    };
    const struct {
        const char* name;
        int id;
        bool force, confirm, record;
        Setup setup;
        bool result;
        std::vector<CString> log;
        int current;  // afterwards
    } cases[] = {
        {"the current stylus again", 1, false, false, false, {}, false, {}, 1},
        {"the current stylus again with force", 1, true, false, false, {}, true, {"complete"}, 1},
        {"rack online, module loaded, no run: the head turns after 212", 2, false, false, false,
         [&](RecordingHost& h) {
             rackOnline(h);
             h.motorizedHead = true;
             // Bay 3 is the bay of stylus 2, so its module is already on the head: no pick-up is
             // logged, only the prompt and the turn to 90, 180.
             h.loadedBay = 3;
         },
         true, {"message 212", "head 90 180", "complete"}, 2},
        {"rack online, another bay: the pick-up ends the step", 2, false, true, false,
         [&](RecordingHost& h) {
             rackOnline(h);
             h.motorizedHead = true;
             // Bay 5 is loaded but stylus 2 sits in bay 3. After the pick-up neither a head move
             // nor "complete" may follow, although the head is motorised.
             h.loadedBay = 5;
         },
         true, {"pick up 3 confirm"}, 2},
        {"a failed pick-up: the previous stylus again, no step", 2, false, false, true,
         [&](RecordingHost& h) {
             rackOnline(h);
             // Recording is asked for in this row, yet neither "step 2" nor "recovery" may appear:
             // the failure has to end the change before anything is written, and stylus 1 is
             // current again.
             h.pickUpWorks = false;
         },
         false, {"pick up 3"}, 1},
        {"rack not online, stylus in a bay: 208 and on", 2, false, false, false,
         [](RecordingHost& h) {
             h.options = kMcr20;
             SetRackOnline("MCR20", false);
         },
         true, {"message 208", "complete"}, 2},
        {"rack loaded, run before PCS 1: 27, the head, the step ends once", 2, false, false, false,
         [&](RecordingHost& h) {
             rackOnline(h);
             h.motorizedHead = true;
             h.loadedBay = 3;
             // An active run turns prompt 212 into 27, with the watchdog stopped before the
             // operator is asked. "complete" must come once only, or the run would skip a step.
             h.run = true;
         },
         true, {"watchdog", "message 27", "head 90 180", "complete"}, 2},
        {"rack loaded, run after PCS 1 at feature 1: the head without a prompt", 2, false, false, false,
         [&](RecordingHost& h) {
             rackOnline(h);
             h.motorizedHead = true;
             h.loadedBay = 3;
             h.run = h.pcs1 = true;
             h.runStep = first.get();
         },
         true, {"head 90 180", "complete"}, 2},
        {"manual machine, head-angles flag set: 27 then the head", 2, false, false, false,
         [](RecordingHost& h) {
             h.motorizedHead = true;
             h.dccMachine = false;
         },
         true, {"message 27", "head 90 180", "complete"}, 2},
        {"manual machine, flag clear: the head stays", 3, false, false, false,
         [](RecordingHost& h) {
             h.motorizedHead = true;
             // Stylus 3 wants 45, 45 and the head is at 0, 0, but its head-angles flag is 0, and
             // on a manual machine that alone keeps the head where it is. The next row makes the
             // same change on a DCC machine, where the head does turn.
             h.dccMachine = false;
         },
         true, {"complete"}, 3},
        {"DCC, no run: the head without a prompt", 3, false, false, false,
         [](RecordingHost& h) { h.motorizedHead = true; }, true, {"head 45 45", "complete"}, 3},
        {"run after PCS 1, a step with a path beyond feature 1: the head stays", 2, false, false, false,
         [&](RecordingHost& h) {
             h.motorizedHead = true;
             h.run = h.pcs1 = true;
             // Feature 3 has a motion path here, so the change leaves the head alone and asks
             // nothing. The next row has the same feature number without a path and gets prompt
             // 27, still with no head move.
             h.runStep = withPath.get();
         },
         true, {"complete"}, 2},
        {"run after PCS 1, a step without a path beyond feature 1: 27 only", 2, false, false, false,
         [&](RecordingHost& h) {
             h.motorizedHead = true;
             h.run = h.pcs1 = true;
             h.runStep = noPath.get();
         },
         true, {"watchdog", "message 27", "complete"}, 2},
        {"run after PCS 1 at feature 1: joystick, 27, DCC, the head", 2, false, false, false,
         [&](RecordingHost& h) {
             h.motorizedHead = true;
             h.run = h.pcs1 = true;
             // The order guards the operator: joystick mode comes first, then the prompt, and DCC
             // is taken back only after the answer and before the head turns.
             h.runStep = first.get();
         },
         true, {"joystick 26", "watchdog", "message 27", "dcc 44", "head 90 180", "complete"}, 2},
        {"the same with Showmode set: no prompt", 2, false, false, false,
         [&](RecordingHost& h) {
             // With a Showmode other than 0 the prompt goes, and with it the joystick and DCC
             // switching around it. The loop writes 0 before each setup, so the value does not
             // leak into the next row.
             AfxGetProfile().WriteProfileInt("Showcode", "Showmode", 3);
             h.motorizedHead = true;
             h.run = h.pcs1 = true;
             h.runStep = first.get();
         },
         true, {"head 90 180", "complete"}, 2},
        {"manual head in a DCC run: joystick, the prompt, back to DCC", 2, false, false, false,
         [](RecordingHost& h) {
             h.manualHead = h.run = h.singleStep = true;
             // The table reports DCC twice and then 0, which lets the change go on. Single step is
             // set here, hence the "single step" line before DCC is restored.
             h.dccAnswers = {1, 1, 0};
         },
         true,
         {"joystick 27", "pause", "watchdog", "joystick message 559", "single step", "dcc 45", "resume", "complete"},
         2},
        {"manual head, the table stays in DCC: stopped after the time-out", 2, false, false, true,
         [](RecordingHost& h) {
             h.manualHead = h.run = true;
             // The table never leaves DCC, so only the time-out ends the wait. The pause is
             // lifted, but no "complete" and no recorded step follow. Unlike after a failed
             // pick-up, stylus 2 stays current.
             h.dccAnswers = {1};
         },
         false, {"joystick 27", "pause", "watchdog", "joystick message 559", "resume", "message 4130001"}, 2},
        {"recorded outside a run with no command", 2, false, false, true, {}, true, {"step 2", "recovery", "complete"},
         2},
        {"not recorded outside a run during a command", 2, false, false, true,
         [](RecordingHost& h) { h.command = 10052; }, true, {"recovery", "complete"}, 2},
        {"recorded in a run at a step", 2, false, false, true,
         [&](RecordingHost& h) {
             h.run = true;
             // In a run a step is recorded only when there is a current run step; the row after
             // this one leaves runStep null and expects just "recovery" and "complete".
             h.runStep = noPath.get();
         },
         true, {"step 2", "recovery", "complete"}, 2},
        {"not recorded in a run between steps", 2, false, false, true, [](RecordingHost& h) { h.run = true; }, true,
         {"recovery", "complete"}, 2},
        {"rack, manual prompt, step, hard probe: in that order", 2, false, false, true,
         [&](RecordingHost& h) {
             rackOnline(h);
             h.manualHead = h.run = h.hardProbe = true;
             // A machine without DCC has no joystick or DCC switching around the head prompt. With
             // a hard probe the change ends in message 49 and not in "complete".
             h.dccMachine = false;
             h.runStep = noPath.get();
         },
         true,
         {"pick up 3", "pause", "watchdog", "joystick message 559", "resume", "step 2", "recovery", "watchdog",
          "message 49 system"},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host = RecordingHost{};
        AfxGetProfile().WriteProfileInt("Showcode", "Showmode", 0);
        // Earlier rows leave stylus 2 or 3 current, so each row starts again from stylus 1. The
        // setup runs last, since it overrides the defaults written above it.
        db.SelectStylus(1, 0);
        // Rows with {} hold an empty std::function, and calling one would throw.
        if (c.setup) c.setup(host);
        EXPECT_EQ(db.ChangeStylus(c.id, c.force, c.confirm, c.record), c.result);
        EXPECT_EQ(host.log, c.log);
        EXPECT_EQ(db.GetCurrentId(), c.current);
    }
}

TEST_F(StylusChangeTest, PromptsNameTheStylusAndTheHeadPauseWaitsOnTheClock) {
    // These settings give exactly two prompts: the manual head's joystick message first, then the
    // hard probe's message box. The texts are compared in that order.
    host.manualHead = host.run = host.hardProbe = true;
    host.dccMachine = false;
    ASSERT_TRUE(db.ChangeStylus(2, false, false, false));
    ASSERT_EQ(host.texts.size(), 2u);
    EXPECT_EQ(host.texts[0],
              "Stylus change to tip number 2 (T2)\nSwitch your Manual Indexing Probe Head to the new position.");
    EXPECT_EQ(host.texts[1], "PROBE CHANGE !!!\nInstall Probe Number ..... 2,\nType.............................. "
                             "Ball,\nSize............................... 0.1250.");

    host = RecordingHost{};
    host.motorizedHead = host.run = true;
    // The change above left stylus 2 current, so the head starts at its angles and has to go back
    // to 0, 0 for stylus 1.
    host.headA = 90.0, host.headB = 180.0;
    ASSERT_TRUE(db.ChangeStylus(1, false, false, false));
    EXPECT_EQ(host.log, (std::vector<CString>{"message 27", "head 0 0", "complete"}));
    // Each pump adds 100 ms, so the two limits allow 15 or 16 pumps.
    EXPECT_GE(host.waitedMs, 1500) << "the head settles before the run goes on";
    EXPECT_LT(host.waitedMs, 1700);
}

TEST_F(StylusChangeTest, AnUnknownIdBecomesABallRecordAndAnEmptyDatabaseChangesNothing) {
    ASSERT_TRUE(db.ChangeStylus(7, false, false, false));
    ASSERT_NE(db.FindStylus(7), nullptr);
    EXPECT_EQ(db.FindStylus(7)->qualType, 0);
    // A second database read from disk shows that the new record was saved and is not just in
    // memory.
    StylusDb saved;
    ASSERT_TRUE(saved.Load());
    EXPECT_NE(saved.FindStylus(7), nullptr) << "the database was saved";
    // An id of -1 means no stylus; no record is made for it, and force does not change that.
    EXPECT_FALSE(db.ChangeStylus(-1, true, false, false));

    StylusDb empty;
    empty.Reset();
    empty.RemoveDefaultTip();
    Install(empty);
    host = RecordingHost{};
    // With no styli at all the change is refused before any action, even with force, confirm and
    // record all set.
    EXPECT_FALSE(empty.ChangeStylus(4, true, true, true));
    EXPECT_TRUE(host.log.empty());
}

TEST_F(StylusChangeTest, TheChangeModeFollowsTheRackAndTheMotorisedHead) {
    const struct {
        DWORD options;
        bool head;
        // The modes are 1, 3 and 4 for no rack, MCR20 and SCR200, and 2, 5 and 6 for the same with
        // a motorised head. When both rack bits are set SCR200 wins, so 0x40040 gives 4 or 6.
        int mode;
    } cases[] = {{0, false, 1},      {0, true, 2},      {kMcr20, false, 3},          {kScr200, false, 4},
                 {kMcr20, true, 5},  {kScr200, true, 6}, {kScr200 | kMcr20, false, 4}, {kScr200 | kMcr20, true, 6}};
    for (const auto& c : cases) {
        host.options = c.options;
        host.motorizedHead = c.head;
        EXPECT_EQ(db.GetChangeMode(), c.mode) << c.options << " " << c.head;
    }
    host.motorizedHead = false;
    // The host's head angles are 0, 0 here, so the true answer comes from the missing motorised
    // head and not from a match.
    EXPECT_TRUE(db.IsHeadAt(10.0, 20.0)) << "without a motorised head";
    host.motorizedHead = true;
    host.headA = 10.0, host.headB = 20.0;
    EXPECT_TRUE(db.IsHeadAt(10.0, 20.0));
    // A difference of 0.05 in one angle is already too much, so the tolerance has to be smaller
    // than that.
    EXPECT_FALSE(db.IsHeadAt(10.0, 20.05));
}

TEST_F(StylusChangeTest, TheProgramCheckPreparesTheFirstStylus) {
    using Steps = std::vector<ent_tp*>;
    const struct {
        const char* name;
        // A function and not a list, because the steps are handed to a new program in each case
        // and must be built when the case runs.
        std::function<Steps()> steps;
        DWORD options;
        bool head;
        int showMode;
        // Rows that set Showmode answer IDCANCEL: if a question were asked after all, the check
        // would fail and the row would show it. Cancel on 211 leaves stylus 1 current, whereas
        // Cancel on 27 comes after stylus 2 was selected.
        int answer;
        bool result;
        std::vector<CString> log;
        int current;
        // Only the last row sets these. Its head already stands at the 45, 45 of stylus 3, so
        // nothing is logged and the walk goes on to the feature.
        double headA = 0.0, headB = 0.0;
    } cases[] = {
        {"the first stylus step names the current stylus",
         [] { return Steps{MakeStep(kKindStylus, 1), MakeStep(1, 2)}; },
         kScr200, false, 0, IDOK, true, {}, 1},
        {"header and program steps are passed over",
         [] { return Steps{MakeStep(kKindHeader, 2), MakeStep(kKindStep, 2), MakeStep(1, 1)}; }, 0, false, 0, IDOK,
         true, {}, 1},
        {"a rack: 211, then the change", [] { return Steps{MakeStep(kKindStylus, 3)}; }, kScr200, false, 0, IDOK, true,
         {"message 211", "rack confirmed", "complete"}, 3},
        {"a rack: Cancel on 211 stops the run", [] { return Steps{MakeStep(kKindStylus, 3)}; }, kMcr20, false, 0,
         IDCANCEL, false, {"message 211"}, 1},
        {"a rack with Showmode set: no question", [] { return Steps{MakeStep(kKindStylus, 3)}; }, kScr200, false, 1,
         IDCANCEL, true, {"complete"}, 3},
        {"manual: stylus steps are passed over up to the first feature",
         [] { return Steps{MakeStep(kKindStylus, 2), MakeStep(1, 3)}; }, 0, false, 0, IDOK, true, {"complete"}, 3},
        {"motorised head away: 27, then the head", [] { return Steps{MakeStep(kKindStylus, 2), MakeStep(1, 2)}; }, 0,
         true, 0, IDOK, true, {"message 27", "head 90 180"}, 2},
        {"motorised head: Cancel on 27 stops the run", [] { return Steps{MakeStep(kKindStylus, 2)}; }, 0, true, 0,
         IDCANCEL, false, {"message 27"}, 2},
        {"motorised head with Showmode set: the head at once", [] { return Steps{MakeStep(kKindStylus, 2)}; }, 0, true,
         1, IDCANCEL, true, {"head 90 180"}, 2},
        {"motorised head already there: the walk goes on",
         [] { return Steps{MakeStep(kKindStylus, 3), MakeStep(1, 3)}; }, 0, true, 0, IDOK, true, {}, 3, 45.0, 45.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host = RecordingHost{};
        host.options = c.options;
        host.motorizedHead = c.head;
        host.answer = c.answer;
        host.headA = c.headA, host.headB = c.headB;
        // The flags could still be online from elsewhere. Stylus 3 is in no bay, so the rack rows
        // expect neither a pick-up nor message 208.
        SetRackOnline("SCR200", false);
        SetRackOnline("MCR20", false);
        AfxGetProfile().WriteProfileInt("Showcode", "Showmode", c.showMode);
        db.SelectStylus(1, 0);
        MainObject program;
        for (ent_tp* step : c.steps()) program.steps->AddTail(step);
        host.program = &program;
        EXPECT_EQ(db.CheckProgramStyli(), c.result);
        EXPECT_EQ(host.log, c.log);
        EXPECT_EQ(db.GetCurrentId(), c.current);
        // The program is destroyed at the end of this pass, so the host must let go of it first.
        host.program = nullptr;
    }
    MainObject empty;
    host.program = &empty;
    EXPECT_FALSE(db.CheckProgramStyli()) << "a program without steps";
    host.program = nullptr;
    EXPECT_FALSE(db.CheckProgramStyli()) << "no program";
}

// A feature whose stylus cannot be made current refuses the run with a message that names it.
TEST_F(StylusChangeTest, TheProgramCheckSaysWhyAFeatureWithoutAUsableStylusKeepsTheRunFromStarting) {
    MainObject recorded;
    // The stylus id -1 marks a feature recorded with no stylus, which no change could mend; the
    // check says so with the feature's number, 4.
    recorded.steps->AddTail(MakeStep(kKindPoint, -1, 0, 4));
    host.program = &recorded;
    EXPECT_FALSE(db.CheckProgramStyli());
    EXPECT_EQ(host.log, std::vector<CString>{"message 4130003"});
    ASSERT_EQ(host.texts.size(), 1u);
    EXPECT_NE(host.texts[0].Find("feature 4 was recorded without a stylus"), -1) << host.texts[0];

    StylusDb empty;
    empty.Reset();
    empty.RemoveDefaultTip();
    Install(empty);
    MainObject program;
    program.steps->AddTail(MakeStep(kKindPoint, 2, 0, 5));
    // The reset also clears the program pointer, so the program has to be set after it. It drops
    // the first text too, which is why one text is expected again.
    host = RecordingHost{};
    host.program = &program;
    EXPECT_FALSE(empty.CheckProgramStyli());
    // Here the feature does name a stylus, but the empty database cannot make it current, so a
    // different message gives both numbers.
    EXPECT_EQ(host.log, std::vector<CString>{"message 4130004"});
    ASSERT_EQ(host.texts.size(), 1u);
    EXPECT_NE(host.texts[0].Find("feature 5 is measured with stylus 2"), -1) << host.texts[0];
    host.program = nullptr;
}

TEST_F(StylusChangeTest, MissingStyliOfAProgramArePreQualified) {
    MainObject program;
    // Four steps name unknown styli with different types. The header, the program step, the step
    // with -1 and the step with the known stylus 2 must add nothing.
    for (ent_tp* step : {MakeStep(kKindStylus, 11, -1), MakeStep(1, 12, 0), MakeStep(kKindStylus, 13, 9),
                         MakeStep(4, 14, 10), MakeStep(kKindHeader, 15, 0), MakeStep(kKindStep, 16, 0),
                         MakeStep(1, -1, 0), MakeStep(1, 2, 0)})
        program.steps->AddTail(step);
    host.program = &program;
    // False although the styli are added: the result says whether the program's styli were all
    // there before the call. The second call below finds them and returns true.
    EXPECT_FALSE(db.AddMissingStyli());
    const struct {
        int id, type;
    } added[] = {{11, 19}, {12, 20}, {13, 29}, {14, 10}};
    for (const auto& a : added) {
        ASSERT_NE(db.FindStylus(a.id), nullptr) << a.id;
        EXPECT_EQ(db.FindStylus(a.id)->qualType, a.type) << a.id;
    }
    EXPECT_FALSE(db.HasStylus(15)) << "the header";
    EXPECT_FALSE(db.HasStylus(16)) << "a program step";
    EXPECT_FALSE(db.HasStylus(-1)) << "a step without a stylus";
    EXPECT_EQ(db.FindStylus(2)->qualType, 0) << "a known stylus stays as it is";
    StylusDb saved;
    ASSERT_TRUE(saved.Load());
    EXPECT_NE(saved.FindStylus(14), nullptr) << "the database was saved";

    EXPECT_TRUE(db.AddMissingStyli()) << "nothing lacks now";
    host.program = nullptr;
    EXPECT_FALSE(db.AddMissingStyli()) << "no program";
}
}  // namespace
