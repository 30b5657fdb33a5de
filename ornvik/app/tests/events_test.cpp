// The table control's events on the main window, the DCC error dialog, the command-intercept window and
// the stop of a run, against the fake controls.
#include <algorithm>
#include <vector>
#include "framework/core/profile.h"
#include "framework/gui/variant.h"
#include "framework/gui/winapp.h"
#include "ornvik/app/cmdintercept.h"
#include "ornvik/app/dccerrordlg.h"
#include "ornvik/geometry/wcs.h"
#include "ornvik/machine/pathexecute.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/systemstate.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "framework/gui/modal.h"
#include "ornvik/probe/stylusdb.h"
#include "apptest.h"
#include "fakecontrols.h"

namespace {
// An absent window gives the empty string, because the loop condition tests the pointer too. Each
// line gets a newline, so a blank separator line shows up as two newlines in a row.
CString InterceptText() {
    CString text;
    for (int i = 0; cmdIntercept && i < cmdIntercept->GetLineCount(); ++i) text += cmdIntercept->GetLine(i) + "\n";
    return text;
}
}  // namespace

// Opens the main window and the intercept window once for each test, then feeds events in through
// OnControlEvent as the table control would. Tests compare two records: ControlLog() for what was
// sent to the fake controls and InterceptText() for what the operator reads.
class EventsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        // The window writes nothing without its log flags, or so the tests must assume: they
        // compare its text exactly, so both groups are switched on here.
        systemState.logFlags.SetWord(CLogFlags::General | CLogFlags::DccCommands);
        // The command is a toggle: here it creates the window, and a second call closes it and
        // leaves cmdIntercept null.
        m_frame->OnCmdIntercept();
        ASSERT_NE(cmdIntercept, nullptr);
        // The start-up has sent calls of its own. Emptied here, the log holds just what the test's
        // events cause, and tests can demand that a call stands at position 0.
        ClearControlLog();
    }
    void TearDown() override {
        // Some tests have closed the window already. Without the check the toggle would open it
        // again just before the application goes down.
        if (cmdIntercept) m_frame->OnCmdIntercept();
        // The machine flags are global and outlive the main window, so a flag left set would
        // change what the next test's holds do.
        systemState.machineFlags.SetWord(0);
        AppTest::TearDown();
    }
    // The event as the table control fires it.
    void Fire(DISPID dispid, COleVariantArray args) { m_frame->OnControlEvent(MainWnd::IDC_STAGERA, dispid, args); }
    // The hold code is the sixth argument of event 5; the other five are the same for every hold
    // sent here.
    void InPosition(double hold) { Fire(5, {COleVariant(0.0), COleVariant(0.0), COleVariant(0.0), COleVariant(0.0), COleVariant(-1.0), COleVariant(hold)}); }
    // The record tag packs two numbers: the whole part is the feature and the fraction times 10000
    // is the step, so 7.0002 is feature 7, step 2.
    void DccError(short code, double rec) { Fire(3, {COleVariant(code), COleVariant(rec)}); }
    // Stylus 7 at head angles (45, 90) in bay 2, in the database; with an indexing head fitted.
    Stylus_tp* AddHeadStylus() {
        AfxGetProfile().WriteProfileInt("PROBE SYSTEM", "Probe Head Model", 8);
        // The tests never delete the stylus. They use the returned pointer while it is in the
        // database and finish with Reset() on the database.
        auto* stylus = new Stylus_tp;
        stylus->id = 7;
        stylus->qualType = 0;
        stylus->angleA = 45.0;
        stylus->angleB = 90.0;
        stylus->bay = 2;
        // EXPECT and not ASSERT, because ASSERT returns without a value and so does not compile in
        // a function that returns a pointer.
        EXPECT_TRUE(TheStylusDb().AddOrReplace(stylus));
        return stylus;
    }
};

// Apart from -21, which neither sends nor writes anything, each code in the table ends with table
// 32(), the release. The actions of a code must come before it, as the order of the strings
// demands: -1 with a motorised head turns to (0,0) first, -16 sends table 5() first.
TEST_F(EventsTest, EachHoldCodeRunsItsActionThenReleases) {
    const struct {
        double hold;
        DWORD flags;
        const char* sent;       // the calls of the fake controls
        const char* intercept;  // the lines of the intercept window
    } cases[] = {
        {-1, 0, "table 32()\n", "In Position Release Hold\n"},
        {-1, CMMflags::MotorizedHead, "pivotra 6(0,0)\ntable 32()\n",
         "In Position Case -1 Staging into Rack, PH9 Goto A/B\nIn Position Release Hold\n"},
        {-2, CMMflags::MotorizedHead, "table 32()\n", "In Position Case -2\nIn Position Release Hold\n"},
        {-3, 0, "table 32()\n", "In Position Case -3, Drop off Module\nIn Position Release Hold\n"},
        {-4, 0, "table 32()\n", "In Position Case -4, Pick Up Module\nIn Position Release Hold\n"},
        {-10, CMMflags::MotorizedHead, "table 32()\n", "In Position Case -10, NULL RECORD\nIn Position Release Hold\n"},
        {-16, 0, "table 5()\ntable 32()\n", "Joystick Mode, (11)\nIn Position Release Hold\n"},
        {-19, 0, "table 32()\n", "In Position Release Hold\n"},
        {-20, 0, "table 32()\n", "In Position Release Hold\n"},
        {-21, 0, "", ""},
        {-24.9, 0, "table 32()\n", "In Position Release Hold\n"},
        {0, 0, "table 32()\n", "In Position Release Hold\n"},
        {7, 0, "table 32()\n", "In Position Release Hold\n"},
    };
    AfxGetProfile().WriteProfileInt("PROBE SYSTEM", "Probe Head Model", 8);  // an indexing head
    for (const auto& c : cases) {
        // Set anew for each row, since the same code can act differently with the flag: -1 turns
        // the head with MotorizedHead and merely releases without it.
        systemState.machineFlags.SetWord(c.flags);
        // Both records are emptied before each event, so that a row is compared with its own
        // output in full and an extra call or line fails it.
        cmdIntercept->Clear();
        ClearControlLog();
        InPosition(c.hold);
        EXPECT_EQ(ControlLog(), CString(c.sent)) << "hold " << c.hold;
        EXPECT_EQ(InterceptText(), CString(c.intercept)) << "hold " << c.hold;
    }
}

// A positive hold is the id of a stylus. With a motorised head, hold 7 looks up stylus 7, turns
// the head to its angles (45, 90) and makes it current; in the table above the same 7 without the
// flag only releases.
TEST_F(EventsTest, StylusHoldsIndexTheHeadAndMakeTheStylusCurrent) {
    systemState.machineFlags.SetWord(CMMflags::MotorizedHead);
    StylusDb& db = TheStylusDb();
    Stylus_tp* stylus = AddHeadStylus();

    InPosition(7);
    EXPECT_EQ(ControlLog(), CString("pivotra 6(45,90)\ntable 32()\n"));
    EXPECT_EQ(db.GetCurrentId(), 7);
    EXPECT_EQ(InterceptText(), CString("In Position default, Adjust PH 9\nIn Position Release Hold\n"));

    // At the end of a path, with a rack whose loaded module is not this stylus, the head stays put.
    systemState.machineFlags.SetWord(CMMflags::MotorizedHead | CMMflags::Scr200);
    // Module 1 is loaded while the stylus sits in bay 2, so the probe does not carry the module
    // the angles belong to.
    m_frame->Probe().Rack().SetLoadedModule(1, true);
    // Hold 7 has left this stylus current already. It is taken out first, so that the next call is
    // a change of stylus and not a repeat.
    db.SetCurrent(nullptr);
    db.SetCurrent(stylus);
    cmdIntercept->Clear();
    ClearControlLog();
    InPosition(-10);
    // Only the head move is ruled out, not other calls, which is why the log is searched and not
    // compared whole.
    EXPECT_EQ(ControlLog().Find("pivotra 6("), -1) << ControlLog();
    EXPECT_EQ(db.GetCurrentId(), 7);
    // The line about adjusting the head is written even though no head move was sent, so the
    // window alone does not prove a move.
    EXPECT_EQ(InterceptText(), CString("In Position Case -10, Adjust PH 9\nIn Position Release Hold\n"));
    // TheStylusDb() is shared by the tests; a stylus 7 left in it would be found by their holds as
    // well.
    db.Reset();
}

// The rack's state lives in three places that must agree after each hold: the rack object, the
// TipLoaded machine flag and the profile, from which the values are read back here.
TEST_F(EventsTest, RackHoldsMoveTheModuleBetweenBayAndProbe) {
    CScr200Rack& rack = m_frame->Probe().Rack();
    rack.SetRequestedBay(3);
    InPosition(-4);
    EXPECT_EQ(rack.GetLoadedBay(), 3);
    // Picking up consumes the request: bay 3 moves from requested to loaded and the request falls
    // back to 0.
    EXPECT_EQ(rack.GetRequestedBay(), 0);
    EXPECT_TRUE(systemState.machineFlags.TestBits(CMMflags::TipLoaded));
    // The default of -1 is no bay number, so a value that was never written cannot pass for the
    // right one.
    EXPECT_EQ(AfxGetProfile().GetProfileInt("PROBE SYSTEM", "SCR200 Bay Loaded", -1), 3);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("PROBE SYSTEM", "SCR200 Tip Loaded", -1), 1);

    rack.SetRequestedBay(5);
    InPosition(-3);
    EXPECT_EQ(rack.GetLoadedBay(), 0);
    EXPECT_FALSE(systemState.machineFlags.TestBits(CMMflags::TipLoaded));
    // Dropping off, unlike picking up, keeps the request: bay 5 is still wanted once the old
    // module is gone, and it is stored in the profile.
    EXPECT_EQ(AfxGetProfile().GetProfileInt("PROBE SYSTEM", "SCR200 Bay Requested", -1), 5);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("PROBE SYSTEM", "SCR200 Tip Loaded", -1), 0);

    m_frame->OnCmdIntercept();  // closed: nothing is written, the hold is still released
    m_frame->Probe().m_bStylusChangePending = true;
    ClearControlLog();
    InPosition(-2);
    // The machine flags hold no MotorizedHead here, yet hold -2 must still end the pending stylus
    // change.
    EXPECT_FALSE(m_frame->Probe().m_bStylusChangePending) << "without the motorised head too";
    EXPECT_EQ(ControlLog(), CString("table 32()\n"));
}

// Hold -4 completes a program step only if a run is active and the current step is a stylus
// change. The other three rows each break one condition: another method, no step at all, no run.
TEST_F(EventsTest, PickUpHoldEndsTheRunsStylusStep) {
    ent_tp stylusStep, otherStep;
    stylusStep.kind = kKindStylus;
    stylusStep.methodId = ID_STYLUS_CHANGE;
    otherStep.kind = kKindStylus;
    otherStep.methodId = 1410;
    const struct {
        int run;
        ent_tp* step;
        bool completes;
    } cases[] = {{1, &stylusStep, true}, {1, &otherStep, false}, {1, nullptr, false}, {0, &stylusStep, false}};
    for (const auto& c : cases) {
        m_frame->Document().runStatus.Start(c.run);
        // masterStep is a global that now points at objects on this function's stack, so it has to
        // be set back to null before the test returns.
        masterStep = c.step;
        m_frame->m_ProgramRun.m_run.inStepMessage = true;  // the step completion notes the next step instead of posting it
        m_frame->m_ProgramRun.m_bStepComplete = 0;
        // The previous row's pick-up has used up the request, so each row must ask for bay 2
        // again.
        m_frame->Probe().Rack().SetRequestedBay(2);
        InPosition(-4);
        EXPECT_EQ(m_frame->m_ProgramRun.m_bStepComplete != 0, c.completes) << c.run << " " << (c.step ? c.step->methodId : 0);
        // The module is loaded in every row; the conditions decide about the step alone.
        EXPECT_EQ(m_frame->Probe().Rack().GetLoadedBay(), 2);
    }
    m_frame->Document().runStatus.Clear();
    masterStep = nullptr;
    m_frame->m_ProgramRun.m_run.inStepMessage = false;
}

// Stylus 7 lives in bay 2 while module 1 is on the probe, so hold 7 has to start a module change
// before the head may turn. The second half loads module 2 and sends the same hold, which then
// needs just the head.
TEST_F(EventsTest, StylusHoldInARunFetchesAModuleFromAnotherBay) {
    AfxGetProfile().WriteProfileInt("SCR200", "Is Available", 1);
    systemState.machineFlags.SetWord(CMMflags::MotorizedHead | CMMflags::Scr200);
    StylusDb& db = TheStylusDb();
    AddHeadStylus();
    CScr200Rack& rack = m_frame->Probe().Rack();
    rack.SetOccupancy(0x3F);
    rack.SetLoadedModule(1, true);
    std::vector<CString> asked;
    // Answers OK to whatever is asked and keeps the texts, so that the number of questions can be
    // checked as well as their wording.
    CModalResponderScope answer([&](CModalRequest& r) {
        asked.push_back(r.text);
        return INT_PTR(IDOK);
    });
    m_frame->Document().runStatus.Start(1);
    InPosition(7);
    CString sent = ControlLog();
    EXPECT_EQ(sent.Find("pivotra 6("), -1) << "the rack moves, the head waits for hold -2";
    EXPECT_EQ(sent.Find("table 7()"), 0) << sent;
    EXPECT_LT(sent.Find("table 31("), sent.Find("table 8()")) << "the moves go in ahead of the rest of the path";
    // "table 8()\n" is 10 characters long, so it must start exactly 10 before the release: nothing
    // may come between the two calls.
    EXPECT_EQ(sent.Find("table 8()"), sent.Find("table 32()") - int(strlen("table 8()\n"))) << sent;
    EXPECT_EQ(rack.GetRequestedBay(), 2);
    EXPECT_EQ(asked, std::vector<CString>{AfxLoadString(209)}) << "PCS 1 is not established";

    // The module of the loaded bay is on the probe already: only the head turns.
    std::vector<std::string> traces;
    AfxSetTraceSink([&](const char*, int, const std::string& text) { traces.push_back(text); });
    // The loaded module now equals the stylus's bay, 2 and 2, which is what lets the hold skip the
    // rack.
    rack.SetLoadedModule(2, true);
    ClearControlLog();
    InPosition(7);
    // The sink writes into the local vector by reference, so it is removed before the vector goes
    // out of scope.
    AfxSetTraceSink(nullptr);
    EXPECT_EQ(ControlLog(), CString("pivotra 6(45,90)\ntable 32()\n"));
    EXPECT_NE(std::find(traces.begin(), traces.end(), "No Rack move required"), traces.end());
    m_frame->Document().runStatus.Clear();
    db.Reset();
}

// The operator turns the head by hand, so joystick mode has to come first, then the prompt, then
// DCC mode, and the release last. Released earlier, the path would go on while the prompt is still
// open.
TEST_F(EventsTest, ManualHeadPromptGoesToJoystickAndBackToDcc) {
    CString asked;
    CModalResponderScope answer([&](CModalRequest& request) {
        asked = request.text;
        return INT_PTR(IDOK);
    });
    m_frame->Probe().m_nPendingStylus = 4;
    InPosition(-11);
    EXPECT_EQ(asked.Find("Stylus change to tip number 4"), 0) << asked;
    const CString sent = ControlLog();
    EXPECT_LT(sent.Find("table 5()"), sent.Find("table 4()")) << sent;
    EXPECT_LT(sent.Find("table 4()"), sent.Find("table 32()")) << sent;
    EXPECT_FALSE(m_frame->m_bPromptFlag);
    // The line for case -11 follows both mode lines, so it is written only after the operator has
    // answered and DCC mode is back.
    EXPECT_EQ(InterceptText(), CString("Joystick Mode, (10)\nDCC Mode, (13)\nIn Position Case -11, Auto Prompt\n"
                                       "In Position Release Hold\n"));
}

// The caption of the OK button does not tell whether it stops the run: code 2 says Abort and
// stops, codes 3 and 4 say OK and stop too, and 1 and 9 say OK and do not. Code 9 stands for a
// number without a text of its own.
TEST_F(EventsTest, DccErrorsFillTheDialogByCode) {
    const struct {
        short code;
        const char* title;
        const char* sent;
        bool continueVisible;
        const char* okCaption;
        bool stop;
    } cases[] = {
        {1, "Missed Measurement Point", "table 24()\ntable 23()\n", true, "OK", false},
        {2, "Unexpected Probe Trip", "table 24()\n", true, "Abort", true},
        {3, "Move out of limits", "table 23()\ntable 24()\n", false, "OK", true},
        {4, "General Error", "table 23()\ntable 24()\n", false, "OK", true},
        {9, "Unknown Error", "table 23()\ntable 24()\n", true, "OK", false},
    };
    for (const auto& c : cases) {
        ClearControlLog();
        // The fraction 0.00339999 times 10000 is 33.9999, which rounds to step 34; cutting it off
        // would give 33.
        DccError(c.code, 12.00339999);
        CDccErrorDlg* dlg = m_frame->GetDccErrorDlg();
        ASSERT_NE(dlg, nullptr) << c.code;
        EXPECT_EQ(ControlLog(), CString(c.sent)) << c.code;
        EXPECT_EQ(dlg->GetTitle(), CString(c.title));
        EXPECT_EQ(dlg->GetFeatureNumber(), 12);
        EXPECT_EQ(dlg->GetStepNumber(), 34) << "the tag is rounded, not truncated";
        EXPECT_TRUE(dlg->IsShown() && dlg->IsWindowVisible());
        EXPECT_EQ(dlg->GetDlgItem(CDccErrorDlg::IDC_CONTINUE)->IsWindowVisible() != FALSE, c.continueVisible) << c.code;
        CString caption;
        dlg->GetDlgItem(IDOK)->GetWindowText(caption);
        EXPECT_EQ(caption, CString(c.okCaption)) << c.code;
        EXPECT_EQ(dlg->StopsOnOk(), c.stop);
        // The stop also removes the dialog. If it stayed, the next row's error would be dropped,
        // as an open dialog keeps its first error.
        m_frame->OnStopAutoRun();
        EXPECT_EQ(m_frame->GetDccErrorDlg(), nullptr);
    }
}

// The first error is the one the operator must see: while its dialog is open, a later one changes
// neither title nor feature, sends nothing and is not written to the log file.
TEST_F(EventsTest, TwoDccErrorsInARowGiveOneDialog) {
    DccError(3, 7.0002);
    CDccErrorDlg* first = m_frame->GetDccErrorDlg();
    ASSERT_NE(first, nullptr);
    ClearControlLog();
    DccError(4, 8.0005);
    EXPECT_EQ(m_frame->GetDccErrorDlg(), first);
    EXPECT_EQ(first->GetTitle(), CString("Move out of limits"));
    EXPECT_EQ(first->GetFeatureNumber(), 7);
    EXPECT_EQ(ControlLog(), CString()) << "the second error sends nothing";
    const CString log = ReadLog("dccerror.txt");
    const int line = log.Find("Feature: 7, Step: 2 ");
    ASSERT_NE(line, -1) << log;
    // The search starts at the feature's entry and the next check bounds it by the line end, so a
    // label from another entry cannot satisfy it.
    const int label = log.Find("Out of bounds", line);
    EXPECT_NE(label, -1) << log;
    EXPECT_LT(label, log.Find("\n", line)) << "after the time, on the same line: " << log;
    EXPECT_EQ(log.Find("General Error"), -1) << log;
}

// Event 4 carries a key of the control's pendant or panel as a short; 10 acts as the dialog's OK
// and 8 as its Continue.
TEST_F(EventsTest, OkKeyOfAStoppingErrorStopsTheRunAfterTheButton) {
    DccError(3, 7.0002);
    ClearControlLog();
    Fire(4, {COleVariant(short(10))});
    CDccErrorDlg* dlg = m_frame->GetDccErrorDlg();
    ASSERT_NE(dlg, nullptr) << "the stop is posted, not called";
    EXPECT_FALSE(dlg->IsShown());
    // Delivers the posted stop. Before it the dialog object still exists, though hidden; deleting
    // it inside its own button handler would pull it away from under the running call.
    AfxPumpUntilIdle();
    EXPECT_EQ(m_frame->GetDccErrorDlg(), nullptr);
    const CString sent = ControlLog();
    EXPECT_EQ(sent.Find("table 23()"), 0) << sent;
    EXPECT_NE(sent.Find("table 24()"), -1) << sent;

    // A missed point does not stop on OK: the object waits for the run.
    DccError(1, 7.0002);
    ClearControlLog();
    Fire(4, {COleVariant(short(10))});
    AfxPumpUntilIdle();
    // After OK on a missed point the dialog is closed but its object stays, and nothing has been
    // sent even with the queue empty.
    EXPECT_NE(m_frame->GetDccErrorDlg(), nullptr);
    EXPECT_EQ(ControlLog(), CString());
    Fire(4, {COleVariant(short(8))});
    EXPECT_NE(m_frame->GetDccErrorDlg(), nullptr) << "Continue of a closed dialog does nothing";
}

// Continue on a visible dialog removes it at once, without pumping messages, which makes room for
// the next error. Step 2 from 5.0002 proves that the dialog is a new one, since the first showed
// step 1.
TEST_F(EventsTest, ContinueResumesAndTheNextErrorOpensANewDialog) {
    DccError(2, 5.0001);
    Fire(4, {COleVariant(short(8))});
    EXPECT_EQ(m_frame->GetDccErrorDlg(), nullptr);
    DccError(1, 5.0002);
    ASSERT_NE(m_frame->GetDccErrorDlg(), nullptr);
    EXPECT_EQ(m_frame->GetDccErrorDlg()->GetStepNumber(), 2);
}

// The abort, table 23(), must be the first call sent, before any other clean-up. The run status,
// the pending stylus change and the automatic cycle setting are all reset after it.
TEST_F(EventsTest, StopAbortsMotionFirstAndRestoresTheRunFlags) {
    m_frame->Document().runStatus.Start(1);
    systemState.machineFlags.SetWord(0x40000000u);
    m_frame->Probe().m_bStylusChangePending = true;
    m_frame->OnStopAutoRun();
    EXPECT_EQ(ControlLog().Find("table 23()"), 0) << ControlLog();
    EXPECT_EQ(m_frame->Document().runStatus.Value(), 0);
    // Going from 0x40000000 to 0x20000 means that one bit is cleared and another is set, so the
    // flags are not simply zeroed.
    EXPECT_EQ(systemState.machineFlags.GetWord(), 0x20000u);
    EXPECT_FALSE(m_frame->Probe().m_bStylusChangePending);
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "AutoCycle Mode"), CString("0"));

    // Without a run the option bits and settings stay.
    systemState.machineFlags.SetWord(0x40000000u);
    AfxGetProfile().WriteProfileInt("Showcode", "cycle test", 1);
    m_frame->OnStopAutoRun();
    EXPECT_EQ(systemState.machineFlags.GetWord(), 0x40000000u);
    // The default is 0, so reading 1 shows that the stored setting has survived.
    EXPECT_EQ(AfxGetProfile().GetProfileInt("Showcode", "cycle test", 0), 1);
}

// The order of the answers matters: No comes first and keeps the path, so the second round asks
// about the same path, and Yes then removes it.
TEST_F(EventsTest, StopAsksBeforeClearingTaughtPoints) {
    for (INT_PTR answer : {INT_PTR(IDNO), INT_PTR(IDYES)}) {
        if (!m_frame->Document().pendingPath) {
            m_frame->Document().pendingPath = new CPmacArray;
            m_frame->Document().pendingPath->AddIP(0, 0, 1, 0, 0, 1);
        }
        int questions = 0;
        // Lives for one round of the loop. By the last stop below no responder is installed, so a
        // question there would go unanswered.
        CModalResponderScope respond([&](CModalRequest&) {
            ++questions;
            return answer;
        });
        m_frame->OnStopAutoRun();
        EXPECT_EQ(questions, 1);
        EXPECT_EQ(m_frame->Document().pendingPath != nullptr, answer == IDNO);
    }
    m_frame->OnStopAutoRun();  // an empty path asks nothing: an unanswered question fails the test
}

// A separator is written only if the last line is not one already. "Program Done" puts one before
// and one after itself, so two in a row share the blank line between them.
TEST_F(EventsTest, InterceptSeparatorsNeverDouble) {
    cmdIntercept->AddLine("a");
    cmdIntercept->AddSeparator();
    cmdIntercept->AddSeparator();
    cmdIntercept->LogProgramDone();
    cmdIntercept->LogProgramDone();
    EXPECT_EQ(InterceptText(), CString("a\n\nProgram Done\n\nProgram Done\n\n"));
    m_frame->OnCmdIntercept();
    EXPECT_EQ(cmdIntercept, nullptr);
    // Nothing is compared here: the call just has to return with the window gone.
    CmdInterceptLine("not written");
}

// The first report sets the current point to 0 but is no offset for later ones: when X = 1 arrives
// again, the current point is 1 x 2.0 = 2.0, not 0. The rotary angle is taken over from the first
// report on.
TEST_F(EventsTest, PositionReportsAreCompensatedAndTheFirstIsZero) {
    m_frame->Settings().m_nCompMode = 0;
    m_frame->Settings().m_dAxisComp[0] = 2.0;
    m_frame->UpdateMachinePosition(1, 2, 3, 45);
    EXPECT_EQ(m_frame->Machine().m_dCurrentPoint[0], 0.0);
    EXPECT_EQ(m_frame->Machine().m_dMachineRotary, 45.0);
    Fire(2, {COleVariant(1.0), COleVariant(2.0), COleVariant(3.0), COleVariant(10.0)});
    // The machine position keeps the raw 1.0; the factor goes into the current point alone.
    EXPECT_EQ(m_frame->Machine().m_dMachinePosition[0], 1.0);
    EXPECT_EQ(m_frame->Machine().m_dCurrentPoint[0], 2.0);
    EXPECT_EQ(m_frame->Machine().m_dCurrentPoint[2], 3.0);
}

// The taught line runs along X from (0,0,0) through (1,0,0), so a report at (2, y, 0) lies y away
// from it. With a limit of 0.1, y = 0.05 and exactly 0.1 add nothing and 0.2 adds a point. The
// line then runs on through (2,0.2,0), where a repeat adds nothing, and 0.5 is about 0.29 off it
// and adds the second point.
TEST_F(EventsTest, PositionReportsLeavingTheTaughtLineBecomeIntermediatePoints) {
    systemState.machineFlags.SetWord(CMMflags::AutoIpAvailable);
    m_frame->Settings().m_dIpGeneration = 0.1;
    m_frame->UpdateMachinePosition(0, 0, 0, 0);  // the first report is taken as zero
    const double a[3] = {0, 0, 0}, b[3] = {1, 0, 0};
    std::copy(a, a + 3, m_frame->Measure().HitEntry().previousIp);
    std::copy(b, b + 3, m_frame->Measure().HitEntry().lastIp);
    const struct {
        double y;
        int ips;  // in the taught path afterwards
    } reports[] = {{0.05, 0}, {0.1, 0}, {0.2, 1}, {0.2, 1}, {0.5, 2}};
    for (const auto& r : reports) {
        m_frame->UpdateMachinePosition(2, r.y, 0, 0);
        // The path does not exist until its first point is taught, so null counts as no points.
        const int ips = m_frame->Document().pendingPath ? m_frame->Document().pendingPath->GetSize() : 0;
        EXPECT_EQ(ips, r.ips) << "y " << r.y;
    }
    EXPECT_EQ(m_frame->Measure().HitEntry().lastIp[1], 0.5);
    EXPECT_EQ(m_frame->Measure().HitEntry().previousIp[1], 0.2);

    // During a run nothing is taught.
    m_frame->Document().runStatus.Start(1);
    m_frame->UpdateMachinePosition(5, 5, 5, 0);
    // (5,5,5) is far off the line, so only the active run can have kept the count at 2.
    EXPECT_EQ(m_frame->Document().pendingPath->GetSize(), 2);
    m_frame->Document().runStatus.Clear();
}

// ExecutePath returns 0 when the path was not run and 1 when it was.
TEST_F(EventsTest, AFeaturePathRunsThroughTheWindowOnlyWhenHomed) {
    CPmacArray path;
    path.AddSO(0, 0, 1, 0, 0, 1);
    path.AddMP(0, 0, 0, 0, 0, 1);
    m_frame->Settings().m_bDcc = 1;
    SetTableValue(kTableIsHomed, 0);
    ClearControlLog();
    {
        // The operator is asked to home the machine first and declines.
        std::vector<CString> asked;
        // Ends with its block, so the second execution has no one to answer it: a homed machine
        // must not raise the question.
        CModalResponderScope answer([&](CModalRequest& r) {
            asked.push_back(r.text);
            return INT_PTR(IDCANCEL);
        });
        EXPECT_EQ(ExecutePath(m_frame->MotionHost(), &path, 12, 0, path.GetSize(), 0), 0);
        ASSERT_FALSE(asked.empty());
        EXPECT_NE(asked[0].Find("start the Home sequence"), -1) << asked[0];
    }
    EXPECT_EQ(ControlLog().Find("table 3("), -1) << ControlLog();

    SetTableValue(kTableIsHomed, 1);
    ClearControlLog();
    EXPECT_EQ(ExecutePath(m_frame->MotionHost(), &path, 12, 0, path.GetSize(), 0), 1);
    // The move goes to the SO point (0,0,1), and the whole part of the tag is the feature number
    // 12 passed in above.
    EXPECT_NE(ControlLog().Find("table 3(0,0,1,12.000101)"), -1) << ControlLog();
    EXPECT_NE(InterceptText().Find("Abs SO/IP"), -1) << "moves reach the intercept window";
}

// The stored point (1,0,1) with angle 90 is turned by -90 degrees about Z: X = 1 goes to Y = -1
// and Z stays, which gives the target (0,-1,1).
TEST_F(EventsTest, APathTaughtInTheWobbleSystemIsDrivenTurnedBackByItsAngle) {
    // The kept rotary axis: machine Z through the origin; the system itself is off.
    AfxGetProfile().WriteProfileInt("WCS", "Rot. Axis", 2);
    CPmacArray path;
    path.AddSO(1, 0, 1, 90.0, 0, 1);
    // Marks the point as taught in the wobble system; the turn depends on the mark of the point,
    // while the system itself is inactive.
    path.PointAt(0)->wobble = 1;
    m_frame->Settings().m_bDcc = 1;
    SetTableValue(kTableIsHomed, 1);
    ClearControlLog();
    std::vector<CString> messages;
    CModalResponderScope answer([&](CModalRequest& r) {
        messages.push_back(r.text);
        return INT_PTR(IDOK);
    });
    EXPECT_EQ(ExecutePath(m_frame->MotionHost(), &path, 12, 0, path.GetSize(), 0), 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_NE(ControlLog().Find("table 3("), -1) << ControlLog();
    // Compared with a tolerance, since the cosine of 90 degrees is not exactly zero in floating
    // point.
    EXPECT_NEAR(LastMoveTarget[0], 0.0, 1e-12);
    EXPECT_NEAR(LastMoveTarget[1], -1.0, 1e-12);
    EXPECT_NEAR(LastMoveTarget[2], 1.0, 1e-12);
    EXPECT_EQ(RotaryWcs.active, 0) << "loaded for the one turn only";
}
