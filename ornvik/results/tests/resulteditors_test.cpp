// The results window's editors, tolerance, cone, profiler and motion commands on the picked steps, as the
// operator picks a row, opens its menu and chooses them; the main window's dialogs answered by the host.
#include <QListWidget>
#include "framework/gui/menu.h"
#include "framework/gui/modal.h"
#include "framework/gui/winapp.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/model/tolsheet.h"
#include "resulttest.h"
#include "framework/gui/tests/support/widgetclicks.h"

namespace {
// These numbers go out as WM_COMMAND ids through Command. For the line and plane editors the same
// id also comes back as the first half of the pair in editorCalls, so the tests compare against
// the constant and not a second number.
constexpr UINT kLineEditor = 333, kPlaneEditor = 2816, kVpProfile = 750, kTargeting = 2529, kSpline = 999,
               kMotionAdjust = 2624, kConeDrop = 929, kEditTolerance = 40001;
// Rows used when reading limits back. Limits set under the letter 'G' are read through row 9,
// which the cancel case below shows: 0.05 set with 'G' is read as GetTolPlus(kBandRow).
constexpr int kBandRow = 9, kSizeRow = 3;

// The fixture starts each test with a program holding only a header step. Tests add steps, call
// Pick to select them and make one current through the right click, then send the command with
// Command and read what the fake host recorded. The menu is only read, never chosen from, so a
// command can also be sent where the menu would not offer it.
class ResultEditorsTest : public ResultWinTest {
protected:
    void SetUp() override {
        ResultWinTest::SetUp();
        Program().steps->AddTail(NewHeaderStep());
    }
    // Stamps the step with the current coordinate slot and a method letter before it joins the
    // program. Most steps here use the default 'M'; vector points pass 'E'.
    ent_tp* AddMeasured(ent_tp* step, char method = 'M') {
        step->pcsSlot = CurrentPcsSlot;
        step->method = method;
        return Add(step);
    }
    // Starts with known values that the profile test reads back: nominal X 1.0 and a band of plus
    // and minus 0.01 under 'G'.
    ent_tp* AddVectorPoint(int number) {
        ent_tp* p = AddMeasured(MakeFeature(number, kKindPoint, '8', 1.0, 2.0, 3.0), 'E');
        p->SetTolerance('X', 1.0, 0.0, 0.0, 1, false);
        p->SetTolerance('G', 0.0, 0.01, -0.01, 1, false);
        return p;
    }
    // The steps picked in order and the last one right-clicked: its menu's items, greyed ones marked "-".
    std::vector<CString> Pick(std::initializer_list<const ent_tp*> steps) {
        // The selection holds unique ids shifted by kIdOffset, not feature numbers, so a pick has
        // to add the same offset. The old picks are removed first, which makes each call a fresh
        // selection.
        m_host.selection.RemoveAll();
        for (const ent_tp* s : steps) m_host.selection.Add(int(s->GetUniqueId()) + CGraphicSelection::kIdOffset);
        m_win.FillList(false, 1, false);
        std::vector<CString> items;
        // The answer 0 closes the popup without choosing anything. The responder only copies the
        // item texts, and the command under test is sent afterwards by Command.
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (r.kind != ModalKind::PopupMenu) return 0;
            for (int i = 0; i < r.menu->GetMenuItemCount(); ++i) {
                CString text;
                r.menu->GetMenuString(UINT(i), text, MF_BYPOSITION);
                // The "-" prefix makes a greyed item differ from its plain text, so Shows finds an
                // item only when it is enabled.
                const bool greyed = (r.menu->GetMenuState(UINT(i), MF_BYPOSITION) & MF_GRAYED) != 0;
                items.push_back(greyed ? "-" + text : text);
            }
            return 0;
        });
        // Qt delivers the mouse events of a list widget to its viewport, so the click is aimed
        // there and not at the widget itself.
        ClickAt(qobject_cast<QListWidget*>(m_win.GetSafeHwnd())->viewport(), QPoint(20, 5), Qt::RightButton);
        // Queued messages are worked off while the responder is still in scope; items is filled by
        // reference and would be returned too early without this.
        AfxPumpUntilIdle();
        return items;
    }
    // Compares the whole text, so a greyed "-Edit Tolerance" does not count as "Edit Tolerance".
    static bool Shows(const std::vector<CString>& items, const char* text) {
        for (const CString& i : items)
            if (i == text) return true;
        return false;
    }
    // SendMessage returns only after the window has handled the command, so the checks can follow
    // on the next line.
    void Command(UINT id) { m_win.SendMessage(WM_COMMAND, id, 0); }
};
}  // namespace

// Each editor opens only on its own kind, and only OK lists the program again.
TEST_F(ResultEditorsTest, TheLineAndPlaneEditorsOpenOnTheirKindAndOnlyOkRefreshes) {
    const double a[3] = {0, 0, 0}, b[3] = {4, 0, 0}, up[3] = {0, 0, 1};
    ent_tp* line = AddMeasured(MakeLine(1, a, b, '2', '2'));
    ent_tp* plane = AddMeasured(MakePlane(2, a, up, '8'));
    // The opens column says whether the editor is called at all, and refreshes whether the program
    // is listed again after it. The last two rows send each editor's command to the other kind:
    // the answer is IDOK, but no editor opens to give it.
    struct Case {
        ent_tp* step;
        UINT command;
        INT_PTR answer;
        bool opens;
        bool refreshes;
    } cases[] = {
        {line, kLineEditor, IDOK, true, true},     {plane, kPlaneEditor, IDOK, true, true},
        {line, kLineEditor, IDCANCEL, true, false}, {plane, kLineEditor, IDOK, false, false},
        {line, kPlaneEditor, IDOK, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " on " << c.step->featureNumber);
        const std::vector<CString> items = Pick({c.step});
        EXPECT_TRUE(Shows(items, c.step == line ? "Edit the Auto Line Parameters." : "Edit the Auto Plane Parameters."))
            << "the item is enabled";
        m_host.editorCalls.clear();
        m_host.editorResult = c.answer;
        // The counters in the host run on through the loop, so each case compares against its own
        // starting values.
        const int saves = m_host.recoverySaves, closes = m_host.profilerCloses;
        Command(c.command);
        EXPECT_EQ(m_host.editorCalls.size(), c.opens ? 1u : 0u);
        if (c.opens) {
            // The step is identified by its unique id here, not by its feature number.
            EXPECT_EQ(m_host.editorCalls[0], std::make_pair(c.command, int(c.step->GetUniqueId())));
        }
        // One recovery save stands for the refresh after OK. The profiler check below holds in
        // each case, also when the kind is wrong and no editor opens.
        EXPECT_EQ(m_host.recoverySaves - saves, c.refreshes ? 1 : 0);
        EXPECT_GT(m_host.profilerCloses, closes);
    }
}

// A fresh window has no current step: the single-step commands do nothing.
TEST_F(ResultEditorsTest, WithoutACurrentStepTheSingleStepCommandsDoNothing) {
    // The step is in the program but no row is picked or clicked, so the window has nothing
    // current to work on.
    AddVectorPoint(1);
    bool asked = false;
    // The assignment both notes the call and returns true, so the dialog would count as accepted
    // if it were ever asked.
    m_host.profileBand = [&](ProfileBandValues&) { return asked = true; };
    // The u suffix is needed: the list's element type is deduced, and a plain int beside the UINT
    // constants would not compile.
    for (UINT id : {kLineEditor, kPlaneEditor, kVpProfile, kEditTolerance, 452u, 494u}) Command(id);
    EXPECT_TRUE(m_host.editorCalls.empty());
    EXPECT_FALSE(asked);
    EXPECT_TRUE(m_host.profilerOpened.empty());
    EXPECT_TRUE(m_host.profileStepsOpened.empty());
    EXPECT_TRUE(m_host.prompts.empty());
}

// Runs the band dialog three times: on one metric point, on two points with a circle between them,
// and cancelled. The host's hook stays the same throughout and ok, captured by reference, switches
// it to Cancel.
TEST_F(ResultEditorsTest, EditVpProfileSetsTheBandOfEveryPickedVectorPointAndTheNominalOfOneOnly) {
    ent_tp* first = AddVectorPoint(1);
    ent_tp* circle = AddMeasured(MakeCircle(2, 0, 0, 0, 0.5));
    ent_tp* second = AddVectorPoint(3);
    second->flags.SetBits(Bitflags::Metric, true);
    ProfileBandValues shown;
    bool ok = true;
    // The values offered are copied before they are overwritten, so shown holds what the window
    // passed in and v what the operator typed. The nominals become 7, 8 and 9.
    m_host.profileBand = [&](ProfileBandValues& v) {
        shown = v;
        v.bandPlus = 0.002, v.bandMinus = -0.003, v.sizePlus = 0.004, v.sizeMinus = -0.005;
        for (int i = 0; i < 3; ++i) v.nominal[i] = 7.0 + i;
        return ok;
    };

    EXPECT_TRUE(Shows(Pick({second}), "Edit VP Profile"));
    Command(kVpProfile);
    EXPECT_EQ(shown.number, "3");
    EXPECT_EQ(shown.featureCount, 1);
    EXPECT_DOUBLE_EQ(shown.unitFactor, 25.4);
    // The limit is offered as stored, 0.01, with the factor 25.4 beside it; only the values coming
    // back are divided by that factor.
    EXPECT_DOUBLE_EQ(shown.bandPlus, 0.01);
    EXPECT_DOUBLE_EQ(shown.nominal[0], 1.0);
    EXPECT_FALSE(shown.actual[0].IsEmpty());
    // Typed in millimetres, the metric step's unit; kept in inches.
    EXPECT_DOUBLE_EQ(second->GetTolPlus(kBandRow), 0.002 / 25.4);
    EXPECT_DOUBLE_EQ(second->GetTolMinus(kSizeRow), -0.005 / 25.4);
    // Index 2 got the typed 9.0, so about 0.3543 is stored.
    EXPECT_DOUBLE_EQ(second->GetTolNominal(2), 9.0 / 25.4);
    ASSERT_FALSE(m_host.historyEntries.empty());
    EXPECT_EQ(m_host.historyEntries.back(), "Edit VP Profile Band Limits on 3");

    // Several: the band on the points, typed in the unit of the last picked, their nominals and the
    // circle's tolerances untouched.
    m_host.historyEntries.clear();
    // Kept before the edit, so that the circle's band row can be shown to be unchanged although
    // the circle is among the picks.
    const int circleBandActive = circle->IsTolActive(kBandRow);
    Pick({first, circle, second});
    // Clears the band left by the first edit. Without this the later check on second would pass
    // even if the second edit had skipped it.
    second->SetTolerance('G', 0.0, 0.0, 0.0, 1, false);
    Command(kVpProfile);
    EXPECT_EQ(shown.number, "Various");
    // The dialog counts all three picks, circle included, while the history line further down
    // counts only the two points that were changed.
    EXPECT_EQ(shown.featureCount, 3);
    // This point is not metric itself, yet its limit is divided by 25.4, because the last step
    // picked is metric.
    EXPECT_DOUBLE_EQ(first->GetTolPlus(kBandRow), 0.002 / 25.4);
    EXPECT_DOUBLE_EQ(first->GetTolMinus(kSizeRow), -0.005 / 25.4);
    EXPECT_DOUBLE_EQ(second->GetTolPlus(kBandRow), 0.002 / 25.4);
    // The hook typed 7.0 for this nominal; 1.0 shows that nominals are not written when several
    // steps are picked.
    EXPECT_DOUBLE_EQ(first->GetTolNominal(0), 1.0);
    EXPECT_EQ(circle->IsTolActive(kBandRow), circleBandActive);
    EXPECT_EQ(m_host.historyEntries, std::vector<CString>{"Edit VP Profile Band Limits on 2 Features"});

    // Cancel: nothing changes, no history, and the list is filled again all the same.
    ok = false;
    m_host.historyEntries.clear();
    Pick({first});
    // A value unlike the typed 0.002, so a write after Cancel would show.
    first->SetTolerance('G', 0.0, 0.05, -0.05, 1, false);
    // The list is emptied first, so a count above zero at the end can only come from a new fill.
    m_win.ResetContent();
    Command(kVpProfile);
    EXPECT_DOUBLE_EQ(first->GetTolPlus(kBandRow), 0.05);
    EXPECT_TRUE(m_host.historyEntries.empty());
    EXPECT_GT(m_win.GetCount(), 0);
}

// One host hook serves three rounds, with answer replaced between them: OK with new values, OK
// with targeting switched off, and Cancel. The stored attributes are checked after each round.
TEST_F(ResultEditorsTest, TargetingCarriesTheRetriesAndTargetOfAttributes953And954ThroughTheDialog) {
    ent_tp* point = AddMeasured(MakeFeature(1, kKindPoint, '8', 1.0, 2.0, 3.0));
    point->flags.SetBits(Bitflags::Metric, true);
    // The attributes exist only once the data array has been created. The second point gets none,
    // which the last check of this test relies on.
    point->CreateDataArray();
    point->attributes->SetBasicInt(kKeyAutoExitIp, 3);
    // The three numbers are target 0.5, band 0.01 and axis 1, in the order in which they are read
    // back after the dialog.
    point->attributes->SetAttribXYZ(kKeyExitIp, 0.5, 0.01, 1);
    ent_tp* other = AddMeasured(MakeFeature(2, kKindPoint, '8'));
    CTargetSettings shown;
    std::vector<int> asked;
    std::function<INT_PTR(CTargetSettings&)> answer;
    m_host.target = [&](CTargetSettings& t) {
        shown = t;
        asked.push_back(t.retries);
        return answer(t);
    };
    EXPECT_TRUE(Shows(Pick({point}), "Apply Targeting Parameters"));

    answer = [](CTargetSettings& t) {
        t.retries = 4, t.axis = 2, t.target = 0.75, t.band = 0.02;
        return INT_PTR(IDOK);
    };
    // The offered settings are on, with the 3 stored tries and axis 1.
    Command(kTargeting);
    EXPECT_TRUE(shown.on);
    EXPECT_EQ(std::make_tuple(shown.retries, shown.axis), std::make_tuple(3, 1));
    EXPECT_DOUBLE_EQ(shown.target, 0.5);
    EXPECT_DOUBLE_EQ(shown.band, 0.01);
    EXPECT_DOUBLE_EQ(shown.unitFactor, 25.4);
    double v[3] = {0, 0, 0};
    point->attributes->GetAttribVector(kKeyExitIp, v);
    EXPECT_EQ(point->attributes->GetAttribInt(kKeyAutoExitIp, -1), 4);
    // Target and band are stored just as the dialog left them, 0.75 and 0.02, although the factor
    // shown was 25.4. The axis shares the vector as the double 2.0.
    EXPECT_EQ((std::vector<double>{v[0], v[1], v[2]}), (std::vector<double>{0.75, 0.02, 2.0}));

    // Switched off: the tries go to 0, the values stay for the next time.
    answer = [](CTargetSettings& t) {
        t.on = false;
        return INT_PTR(IDOK);
    };
    Command(kTargeting);
    EXPECT_EQ(point->attributes->GetAttribInt(kKeyAutoExitIp, -1), 0);

    // Cancel on the first of two picked steps ends the walk.
    asked.clear();
    answer = [](CTargetSettings&) { return INT_PTR(IDCANCEL); };
    // The step without attributes comes first, so Cancel there has to leave it without any, and
    // the second step must not be asked. The 0 checked on the second step is left from the round
    // before.
    Pick({other, point});
    Command(kTargeting);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(point->attributes->GetAttribInt(kKeyAutoExitIp, -1), 0);
    EXPECT_EQ(other->attributes, nullptr);
}

// The history line comes only after OK; a cancelled adjust ends the walk.
TEST_F(ResultEditorsTest, MotionAdjustAndConeDropTestRecordTheirHistoryLine) {
    ent_tp* circle = AddMeasured(MakeCircle(1, 0, 0, 0, 0.5));
    // Both circles carry a motion path before the menu is read, and the adjust item is expected to
    // be enabled for such a step.
    circle->motionPath = new CPmacArray;
    ent_tp* second = AddMeasured(MakeCircle(2, 1, 0, 0, 0.5));
    second->motionPath = new CPmacArray;
    ent_tp* cone = AddMeasured(MakeCone(3, '8', 0, 0.0));
    EXPECT_TRUE(Shows(Pick({circle}), "One-Step Motion Adjust"));

    Pick({circle, second});
    const int saves = m_host.recoverySaves;
    Command(kMotionAdjust);
    EXPECT_EQ(m_host.motionAdjusted, (std::vector<int>{1, 2}));
    // Each accepted adjust makes its own recovery save, so two picked steps give two.
    EXPECT_EQ(m_host.recoverySaves - saves, 2);
    EXPECT_EQ(m_host.historyEntries, (std::vector<CString>{"1 One-Step Motion Adjust", "2 One-Step Motion Adjust"}));

    m_host.motionAdjusted.clear();
    m_host.historyEntries.clear();
    // The two circles are still selected. With Cancel on step 1, the host sees {1} and never step
    // 2.
    m_host.motionAdjustResult = IDCANCEL;
    Command(kMotionAdjust);
    EXPECT_EQ(m_host.motionAdjusted, std::vector<int>{1});
    EXPECT_TRUE(m_host.historyEntries.empty());

    const std::vector<CString> items = Pick({cone});
    for (const char* text : {"Cone Offset", "Cone Diameter", "Cone Drop Test"}) EXPECT_TRUE(Shows(items, text)) << text;
    Command(kConeDrop);
    EXPECT_EQ(m_host.coneDropTests, std::vector<int>{int(cone->GetUniqueId())});
    // The earlier entries were cleared and the cancelled walk added none, so the list holds this
    // one line only.
    EXPECT_EQ(m_host.historyEntries, std::vector<CString>{"3 Cone Drop Test"});
}

// However many lines are picked, one dialog serves them. The three cases separate its two results:
// the history line follows OK, while the recovery save also needs a change.
TEST_F(ResultEditorsTest, CardinalSplineOpensOnceForTheWholeSelection) {
    const double a[3] = {0, 0, 0}, b[3] = {4, 0, 0};
    ent_tp* first = AddMeasured(MakeLine(1, a, b, '2', '2'));
    ent_tp* second = AddMeasured(MakeLine(2, b, a, '2', '2'));
    // Both lines get the method id 521 before the Cardinal Spline item is looked for.
    first->methodId = second->methodId = 521;
    struct Case {
        INT_PTR answer;
        bool changed;
        int saves;
        size_t history;
    } cases[] = {{IDOK, true, 1, 1}, {IDOK, false, 0, 1}, {IDCANCEL, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.answer << " " << c.changed);
        EXPECT_TRUE(Shows(Pick({first, second}), "Cardinal Spline"));
        m_host.splineDialogs = 0;
        m_host.historyEntries.clear();
        m_host.splineResult = c.answer;
        m_host.splineChanged = c.changed;
        const int saves = m_host.recoverySaves;
        Command(kSpline);
        EXPECT_EQ(m_host.splineDialogs, 1);
        EXPECT_EQ(m_host.recoverySaves - saves, c.saves);
        EXPECT_EQ(m_host.historyEntries.size(), c.history);
        // After Cancel the list is empty, so the first entry may be read only when one is
        // expected.
        if (c.history) {
            EXPECT_EQ(m_host.historyEntries[0], "Fitting Cardinal Splines");
        }
    }
}

// The sheet opens with tolerancing on even while it is off for new features, and it is off again after.
TEST_F(ResultEditorsTest, EditToleranceOpensTheSheetOfTheCurrentStepWithTolerancingOn) {
    ent_tp* circle = AddMeasured(MakeCircle(1, 0, 0, 0, 0.5));
    std::vector<std::pair<int, int>> sheets;
    ToleranceSheetHooks hooks;
    // Notes the state of tolerancing while the sheet is open; by the time the command returns it
    // has been switched back.
    hooks.showSheet = [&](const char*, ent_tp& f, const std::vector<const char*>&) {
        sheets.emplace_back(f.featureNumber, int(systemState.tolerancingOn));
    };
    // The call hands back the earlier hooks. They have to be restored before the test ends,
    // because the new hook refers to the local sheets.
    const ToleranceSheetHooks saved = SetToleranceSheetHooks(hooks);
    systemState.tolerancingOn = 0;
    EXPECT_TRUE(Shows(Pick({circle}), "Edit Tolerance"));
    // A row is selected on purpose, so that the count of zero at the end shows the command
    // deselecting it.
    m_win.SetSel(0, TRUE);
    const int closes = m_host.profilerCloses;
    Command(kEditTolerance);
    SetToleranceSheetHooks(saved);
    // One sheet, for feature 1, with tolerancing at 1 although it was set to 0 above.
    EXPECT_EQ(sheets, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(systemState.tolerancingOn, 0);
    EXPECT_EQ(m_host.prompts, std::vector<CString>{CString()});
    EXPECT_GT(m_host.profilerCloses, closes);
    EXPECT_EQ(m_win.GetSelCount(), 0);
}

// These commands need no pick. The window passes them on to the main window under the same ids and
// in the order sent, and closes the profiler at least once for each.
TEST_F(ResultEditorsTest, ToleranceFormatToleranceAndConeAnalysesAreTheMainWindowsCommands) {
    AddMeasured(MakeCircle(1, 0, 0, 0, 0.5));
    const std::vector<UINT> ids = {10084, 10085, 10086, 10087, 10081, 40181, 40182};
    for (UINT id : ids) Command(id);
    EXPECT_EQ(m_host.mainCommands, ids);
    EXPECT_GE(m_host.profilerCloses, int(ids.size()));
}

// Command 452 opens the profiler on a plane and 494 opens it through a print step, while 495
// closes it. A circle is tried with both opening commands and must leave the counts as they were.
TEST_F(ResultEditorsTest, TheProfilerOpensOnAPlaneOrAProfilePrintStepAndDeactivateClosesIt) {
    const double a[3] = {0, 0, 0}, up[3] = {0, 0, 1};
    ent_tp* plane = AddMeasured(MakePlane(1, a, up, '8'));
    ent_tp* circle = AddMeasured(MakeCircle(2, 0, 0, 0, 0.5));
    ent_tp* print = AddMeasured(MakeFeature(3, 494, '8'));
    // The print step refers to the plane by unique id, not by feature number.
    print->reference = plane->GetUniqueId();

    EXPECT_TRUE(Shows(Pick({plane}), "Feature Profiler"));
    Command(452);
    EXPECT_EQ(m_host.profilerOpened, std::vector<int>{int(plane->GetUniqueId())});
    Pick({circle});
    Command(452);
    Command(494);
    EXPECT_EQ(m_host.profilerOpened.size(), 1u);
    EXPECT_TRUE(m_host.profileStepsOpened.empty());

    // The whole menu is compared, so this step offers exactly these two items, and both are
    // enabled since neither has the "-" prefix.
    EXPECT_EQ(Pick({print}), (std::vector<CString>{"Activate (Update) Profiler", "Deactivate Profiler"}));
    Command(494);
    EXPECT_EQ(m_host.profileStepsOpened, std::vector<int>{int(print->GetUniqueId())});
    const int closes = m_host.profilerCloses;
    Command(495);
    EXPECT_EQ(m_host.profilerCloses, closes + 1);
}
