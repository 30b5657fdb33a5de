// The results window's commands that open other subsystems' windows on the picked step, chosen from the
// context menu as the operator chooses them, with what the main window was asked and what came back.
#include <cmath>
#include <functional>
#include <numbers>
#include <QListWidget>
#include "framework/core/stringtable.h"
#include "framework/gui/menu.h"
#include "framework/gui/modal.h"
#include "framework/gui/winapp.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/results/applyoffset.h"
#include "ornvik/results/resultwincommands.h"
#include "ornvik/ui/ornmessagedlg.h"
#include "resulttest.h"
#include "framework/gui/tests/support/widgetclicks.h"

namespace {
// These are command ids as the menu sends them. The same number can mean something else elsewhere:
// 1017 is also the step code of the ordered report step further down.
constexpr UINT kCircularProfile = 40057, kReportOffsets = 40040, kFeatureTags = 216, kFeatureTagsLast = 40052,
               kRealtimeSpc = 345, kQuickInfo = 945, kViewAttributes = 1017, kImportAttributes = 2588,
               kRecallFcs = 1596, kOrderedReport = 2722, kEditTranslate = 10045, kEditRotate = 10046;
// The slot is the index into PcsTable and the number is what the step texts show. They differ on
// purpose of the checks: a step in slot 10 has to read "PCS 2".
constexpr int kPcsSlot = 10, kPcsNumber = 2;

ent_tp* MakeTextStep(int number, int stepCode, const CString& text) {
    ent_tp* step = MakeStep(number, stepCode);
    step->SetStepText(text);
    return step;
}

ent_tp* MakeTranslate(int number, double x, double y, double z) {
    ent_tp* step = MakeTextStep(number, 101, "PCS 2 Established");
    step->location[0] = x, step->location[1] = y, step->location[2] = z;
    return step;
}

// The host object records what the window asked for, such as opened viewers, history entries and
// recovery saves, and supplies the answers of the windows it stands in for. Real modal windows go
// through Answer instead, so a test checks both sides after a click or a sent command.
class ResultDialogsTest : public ResultWinTest {
protected:
    void SetUp() override {
        ResultWinTest::SetUp();
        // A refill skips the first record, so the header step takes that place and the features
        // the tests add are all listed.
        Program().steps->AddTail(NewHeaderStep());
        m_savedPcsNumber = PcsTable[kPcsSlot].number;
        PcsTable[kPcsSlot].number = kPcsNumber;
    }
    void TearDown() override {
        // One test starts an automatic run and leaves it on. The run status and the table entry
        // are reset before the base class takes its own part down.
        m_host.program.runStatus.Clear();
        PcsTable[kPcsSlot].number = m_savedPcsNumber;
        ResultWinTest::TearDown();
    }
    // Circles 1, 2 and the last one, the second picked.
    ent_tp* PickSecondOfThreeCircles(int lastNumber) {
        Add(MakeCircle(1, 0, 0, 0, 0.5));
        ent_tp* circle = Add(MakeCircle(2, 1, 1, 0, 0.25));
        Add(MakeCircle(lastNumber, 2, 2, 0, 0.25));
        m_host.program.lastFeatureNumber = std::int16_t(lastNumber);
        Pick({circle});
        return circle;
    }
    // A right click on the list with the steps picked; a menu is answered with the command. Every other
    // modal window goes to the dialog answer; message texts are kept in order.
    void RightClick(UINT choose) {
        m_win.FillList(false, 1, false);
        // The responder stays in scope while the events are pumped, so windows that open from a
        // posted message after the click are answered as well.
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR { return Answer(r, choose); });
        ClickAt(qobject_cast<QListWidget*>(m_win.GetSafeHwnd())->viewport(), QPoint(20, 5), Qt::RightButton);
        AfxPumpUntilIdle();
    }
    // The command sent as a menu sends it, to whatever the last right click made the current step.
    void Send(UINT command) {
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR { return Answer(r, 0); });
        m_win.SendMessage(WM_COMMAND, command, 0);
        AfxPumpUntilIdle();
    }
    // Menus and message windows are handled before the dialog function, so a test's own function
    // sees neither. A modal window that nobody expects fails the test but is still answered with a
    // cancel, which lets the test run to its end instead of waiting.
    INT_PTR Answer(CModalRequest& r, UINT choose) {
        if (r.kind == ModalKind::PopupMenu) {
            ++menus;
            return INT_PTR(choose);
        }
        if (r.kind == ModalKind::MessageBox) {
            messages.push_back(r.text);
            return IDOK;
        }
        if (auto* box = dynamic_cast<COrnMessageDlg*>(r.window)) {
            messages.push_back(box->GetMessage());
            return IDOK;
        }
        if (dialog) return dialog(r);
        ADD_FAILURE() << "unexpected " << r.Describe();
        return IDCANCEL;
    }

    // Counts the popup menus shown. Zero after a right click means that the step opened its window
    // directly.
    int menus = 0;
    std::vector<CString> messages;
    std::function<INT_PTR(CModalRequest&)> dialog;
    std::int16_t m_savedPcsNumber = 0;
};
}  // namespace

TEST_F(ResultDialogsTest, CommandsFromTheCircleMenuOpenTheirWindowOnThePickedCircle) {
    PickSecondOfThreeCircles(3);
    struct Case {
        UINT command;
        std::function<std::vector<int>()> opened;
    } cases[] = {
        {kCircularProfile, [&] { return m_host.profiles; }},
        {kRealtimeSpc, [&] { return std::vector<int>(size_t(m_host.realtimeSpcs), 2); }},
        {kQuickInfo, [&] { return m_host.quickViews; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The counter runs on through all cases, so it is compared with its value before the click
        // and not with zero.
        const int closes = m_host.profilerCloses;
        RightClick(c.command);
        EXPECT_EQ(c.opened(), std::vector<int>{2});
        EXPECT_GT(m_host.profilerCloses, closes);
    }
}

TEST_F(ResultDialogsTest, WithoutACurrentStepTheSingleStepCommandsOpenNothing) {
    ent_tp* circle = Add(MakeCircle(1, 0, 0, 0, 0.5));
    // The circle gets attributes so that the viewer commands have something to show; their opening
    // nothing then comes from the missing current step.
    circle->CreateDataArray();
    // Nothing picked since the window was made: no current step.
    for (UINT command : {kCircularProfile, kReportOffsets, kFeatureTags, kViewAttributes, kImportAttributes, kRecallFcs})
        Send(command);
    EXPECT_TRUE(m_host.profiles.empty());
    EXPECT_TRUE(m_host.featureTags.empty());
    EXPECT_TRUE(m_host.viewers.empty());
    EXPECT_TRUE(m_host.fcsShown.empty());
    EXPECT_TRUE(m_host.historyEntries.empty());
}

TEST_F(ResultDialogsTest, ReportOffsetsShowThePickedFeatureUpToTheLastAndRecordOnlyAfterOk) {
    ent_tp* circle = PickSecondOfThreeCircles(3);
    int shown = 0;
    INT_PTR answer = IDCANCEL;
    // The function captures answer by reference, so the change to IDOK further down applies to the
    // second click. A window of another type is cancelled and does not raise the count.
    dialog = [&](CModalRequest& r) -> INT_PTR {
        auto* d = dynamic_cast<CApplyOffsetDlg*>(r.window);
        if (!d) return IDCANCEL;
        ++shown;
        EXPECT_EQ(d->GetStep(), circle);
        EXPECT_EQ(d->m_nFeatureNumber, 2);
        EXPECT_EQ(d->m_nLowest, 1);
        EXPECT_EQ(d->m_nHighest, 3);
        EXPECT_EQ(d->m_nSliderMax, 3);
        return answer;
    };
    RightClick(kReportOffsets);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(m_host.historyEntries.empty());
    answer = IDOK;
    RightClick(kReportOffsets);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(m_host.historyEntries, std::vector<CString>{"Apply Offset Reporting"});
    // During an automatic run the command opens nothing.
    m_host.program.runStatus.Start(1);
    // Circle 2 is still the current step from the last right click, so the run in progress is what
    // holds the dialog back. TearDown clears the run.
    Send(kReportOffsets);
    EXPECT_EQ(shown, 2);
}

TEST_F(ResultDialogsTest, FeatureTagsOpenAtThePickedOrTheLastFeatureAndRefreshOnlyAfterOk) {
    PickSecondOfThreeCircles(4);
    // Choosing nothing in the menu still makes circle 2 the current step, which the commands sent
    // below work on. The last circle is number 4 although there are three, so opening at 4 cannot
    // come from counting them.
    RightClick(0);
    const struct {
        UINT command;
        INT_PTR answer;
        int opensAt;
        bool recorded;
    } cases[] = {
        {kFeatureTags, IDCANCEL, 2, false},
        {kFeatureTags, IDOK, 2, true},
        {kFeatureTagsLast, IDOK, 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        m_host.featureTags.clear();
        m_host.historyEntries.clear();
        m_host.recoverySaves = 0;
        m_host.dialogAnswer = c.answer;
        Send(c.command);
        EXPECT_EQ(m_host.featureTags, std::vector<int>{c.opensAt});
        EXPECT_EQ(m_host.historyEntries.size(), c.recorded ? 1u : 0u);
        if (c.recorded) {
            EXPECT_EQ(m_host.historyEntries[0], "Edit Feature Tags");
        }
        // The refresh writes the recovery copy.
        EXPECT_EQ(m_host.recoverySaves > 0, c.recorded);
    }
}

TEST_F(ResultDialogsTest, StepsWithAttributesOpenTheViewerAtOnceOnACopy) {
    ent_tp* transform = Add(MakeFeature(1, resultcmd::kKindCadTransform, 'C'));
    transform->CreateDataArray();
    // The two entries set here are the 2 attributes the viewer is expected to receive. The import
    // has no data array at first, and the click creates one for it.
    transform->attributes->SetBasicInt(1018, 3);
    transform->attributes->SetBasicInt(985, 1);
    ent_tp* import = Add(MakeTextStep(2, 950, "/parts/block.igs"));
    ASSERT_EQ(import->attributes, nullptr);

    Pick({transform});
    RightClick(0);
    Pick({import});
    RightClick(0);
    EXPECT_EQ(menus, 0);
    ASSERT_EQ(m_host.viewers.size(), 2u);
    EXPECT_EQ(m_host.viewers[0].mode, 230);
    EXPECT_EQ(m_host.viewers[0].attributes, 2);
    EXPECT_EQ(m_host.viewers[1].mode, 2588);
    EXPECT_EQ(m_host.viewers[1].igesPath, "/parts/block.igs");
    EXPECT_NE(import->attributes, nullptr);

    // A step without attributes has nothing to view.
    ent_tp* bare = Add(MakeFeature(3, resultcmd::kKindCadTransform, 'C'));
    Pick({bare});
    RightClick(0);
    EXPECT_EQ(m_host.viewers.size(), 2u);
}

// The step starts with fixture 3. Cancelling with 5 chosen and confirming 3 both leave value and
// text alone; only confirming 5 changes them and brings up the warning.
TEST_F(ResultDialogsTest, RecallFcsOpensAtOnceAndOnlyAnotherFixtureChangesTheStep) {
    constexpr const char* recorded = "Recalled FCS 3 and established as PCS 2.";
    const struct {
        INT_PTR answer;
        int chosen;
        int value;
        const char* text;
        bool warned;
    } cases[] = {
        {IDCANCEL, 5, 3, recorded, false},
        {IDOK, 3, 3, recorded, false},
        {IDOK, 5, 5, "Recalled FCS 5 and established as PCS 2.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        // The header step is already counted, so the steps are numbered 1, 2 and 3. A new one in
        // each case keeps a changed value from reaching the next.
        ent_tp* step = Add(MakeTextStep(int(Program().steps->GetCount()), 139, recorded));
        step->block.step.stepValue = 3;
        step->pcsSlot = kPcsSlot;
        m_host.fcsShown.clear();
        messages.clear();
        m_host.dialogAnswer = c.answer;
        m_host.chosenFcs = c.chosen;
        Pick({step});
        RightClick(0);
        EXPECT_EQ(menus, 0);
        EXPECT_EQ(m_host.fcsShown, std::vector<int>{3});
        EXPECT_EQ(step->block.step.stepValue, c.value);
        EXPECT_EQ(step->GetStepText(), c.text);
        EXPECT_EQ(messages.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(messages[0], AfxLoadString(2826));
        }
    }
}

TEST_F(ResultDialogsTest, TheOrderedReportStepOpensTheReportOrderAtOnce) {
    ent_tp* step = Add(MakeTextStep(1, 1017, "Print out the Ordered Report."));
    Pick({step});
    RightClick(0);
    EXPECT_EQ(menus, 0);
    EXPECT_EQ(m_host.reportOrders, 1);
}

TEST_F(ResultDialogsTest, TranslateValuesAreStoredOnlyWhenEveryEntryIsANumber) {
    const CString alignment = AfxLoadString(2462), invalid = AfxLoadString(156);
    // Values are stored only if the dialog is confirmed, all entries are numbers and something was
    // typed. A cancel is silent, whereas the two other refusals show string 156.
    const struct {
        const char* name;
        INT_PTR answer;
        bool numbers;
        bool any;
        bool stored;
        std::vector<CString> shown;
    } cases[] = {
        {"ok", IDOK, true, true, true, {alignment}},
        {"cancel", IDCANCEL, true, true, false, {}},
        {"no number", IDOK, false, true, false, {invalid}},
        {"nothing typed", IDOK, true, false, false, {invalid}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ent_tp* step = Add(MakeTranslate(int(Program().steps->GetCount()), 1.0, 2.0, 3.0));
        m_host.dialogAnswer = c.answer;
        m_host.pcsTyped = CPcsValueEdit{{4.0, 5.0, 6.0}, c.numbers, c.any};
        m_host.historyEntries.clear();
        messages.clear();
        Pick({step});
        RightClick(kEditTranslate);
        EXPECT_EQ(m_host.pcsEdits.back(), step->featureNumber);
        EXPECT_EQ(step->location[0], c.stored ? 4.0 : 1.0);
        EXPECT_EQ(step->location[2], c.stored ? 6.0 : 3.0);
        EXPECT_EQ(messages, c.shown);
        // Just the stored case leaves a history entry, which begins with the number of the edited
        // step.
        EXPECT_EQ(m_host.historyEntries,
                  c.stored ? std::vector<CString>{FormatString("%d Edit PCS Translate Values", step->featureNumber)}
                           : std::vector<CString>{});
    }
}

TEST_F(ResultDialogsTest, ARefusedTranslateStepEndsTheWalkAndTheEarlierStepKeepsItsValues) {
    ent_tp* first = Add(MakeTranslate(1, 1.0, 1.0, 1.0));
    ent_tp* second = Add(MakeTranslate(2, 2.0, 2.0, 2.0));
    ent_tp* third = Add(MakeTranslate(3, 3.0, 3.0, 3.0));
    Pick({first, second, third});
    m_host.pcsTyped = CPcsValueEdit{{7.0, 8.0, 9.0}};
    // The answers are used up in order: step 1 is stored, step 2 is refused and ends the walk, so
    // the third answer is not reached and step 3 is not even asked about.
    m_host.pcsAnswers = {IDOK, IDCANCEL, IDOK};
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR { return Answer(r, 0); });
    // The command is called directly because its return value is checked, false once a step is
    // refused. The responder above is needed all the same, for the message that follows the stored
    // first step.
    EXPECT_FALSE(m_win.OnFeatureCommand(kEditTranslate));
    EXPECT_EQ(m_host.pcsEdits, (std::vector<int>{1, 2}));
    EXPECT_EQ(first->location[0], 7.0);
    EXPECT_EQ(second->location[0], 2.0);
    EXPECT_EQ(third->location[0], 3.0);
    EXPECT_EQ(m_host.historyEntries, std::vector<CString>{"1 Edit PCS Translate Values"});
}

TEST_F(ResultDialogsTest, RotateValuesKeepOnlyTheChosenAxisInRadians) {
    // Axis 2 with 90 degrees is stored as 1.5708 in location[2], replacing 0.3. Leaving the angle
    // out is accepted silently here, unlike the empty translate entry, which brings a message.
    const struct {
        const char* name;
        CPcsValueEdit typed;
        double z;
        bool warned;
    } cases[] = {
        {"ninety about Z", CPcsValueEdit{{}, true, true, 2, 90.0}, std::numbers::pi / 2.0, true},
        {"no angle", CPcsValueEdit{{}, true, false, 0, 0.0}, 0.3, false},
        {"no number", CPcsValueEdit{{}, false, true, 2, 90.0}, 0.3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ent_tp* step = Add(MakeTextStep(int(Program().steps->GetCount()), 102, "PCS 2 Established"));
        step->location[0] = 0.0, step->location[2] = 0.3;
        m_host.pcsTyped = c.typed;
        m_host.historyEntries.clear();
        messages.clear();
        Pick({step});
        RightClick(kEditRotate);
        EXPECT_NEAR(step->location[2], c.z, 1e-12 * std::numbers::pi);
        EXPECT_EQ(step->location[0], 0.0);
        EXPECT_EQ(messages.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            // A typed angle that is a number ends in the alignment message 2462, an entry that is
            // none in message 156.
            EXPECT_EQ(messages[0], AfxLoadString(c.typed.numbers ? 2462 : 156));
        }
        EXPECT_EQ(m_host.historyEntries.size(), c.typed.numbers && c.typed.any ? 1u : 0u);
    }
}
