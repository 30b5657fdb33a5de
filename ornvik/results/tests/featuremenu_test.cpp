// The results window's context menus as the operator opens them with a right click, the double-click on
// the list, and the feature commands that walk the picked steps.
#include <cmath>
#include <optional>
#include <set>
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include "framework/core/stringtable.h"
#include "framework/gui/menu.h"
#include "framework/gui/modal.h"
#include "framework/gui/winapp.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/dataentry.h"
#include "resulttest.h"
#include "framework/gui/tests/support/widgetclicks.h"

namespace {
// A separator has no text, so it reads back as "" and the expected lists can show where the groups
// divide.
constexpr const char* kSeparator = "";

// Press, release, double-click and release of the left button, as Qt delivers a double click.
void DoubleClickAt(QWidget* widget, const QPoint& at) {
    const QPointF local(at), global(widget->mapToGlobal(at));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        // Qt reports the buttons still held after the event. The released button is therefore no
        // longer among them, while a press and a double-click include the button that caused them.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        // The event can live on the stack because sendEvent delivers it before returning and does
        // not take ownership.
        QMouseEvent event(type, local, global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

// One row of an opened menu, copied out so that it can be checked after the menu has closed.
struct MenuItem {
    CString text;
    bool greyed = false;
    bool checked = false;
};

// Starts with just the header step in the program; the tests add the steps they need. RightClick
// drives a menu, Command sends an id without one, and both answer modal requests themselves so
// that no dialog waits for input.
class FeatureMenuTest : public ResultWinTest {
protected:
    void SetUp() override {
        ResultWinTest::SetUp();
        Program().steps->AddTail(NewHeaderStep());
    }
    void TearDown() override {
        m_host.program.runStatus.Clear();
        ResultWinTest::TearDown();
    }
    QWidget* Viewport() { return qobject_cast<QListWidget*>(m_win.GetSafeHwnd())->viewport(); }
    // The item texts of the menu a right click opens, top level in order (separators ""), or nullopt for
    // no menu; the menu answered with the command.
    std::optional<std::vector<MenuItem>> RightClick(UINT choose = 0) {
        // Filled anew before the click, so steps added or changed since the last call have
        // up-to-date rows.
        m_win.FillList(false, 1, false);
        std::optional<std::vector<MenuItem>> shown;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (r.kind != ModalKind::PopupMenu) return 0;
            // From here on the result holds a list, even if the menu turns out to be empty;
            // without a popup request it stays nullopt.
            shown.emplace();
            for (int i = 0; i < r.menu->GetMenuItemCount(); ++i) {
                MenuItem item;
                r.menu->GetMenuString(UINT(i), item.text, MF_BYPOSITION);
                // Asked by position because separators have no command id of their own to ask by.
                const UINT state = r.menu->GetMenuState(UINT(i), MF_BYPOSITION);
                item.greyed = (state & MF_GRAYED) != 0;
                item.checked = (state & MF_CHECKED) != 0;
                shown->push_back(item);
            }
            return INT_PTR(choose);
        });
        ClickAt(Viewport(), QPoint(20, 5), Qt::RightButton);
        // Lets the chosen command finish, so the caller can check its effect as soon as this
        // returns.
        AfxPumpUntilIdle();
        return shown;
    }
    // At least count lines hold the text.
    static bool HasLine(const std::vector<CString>& lines, const char* text, int count) {
        int found = 0;
        // Find gives the position or -1, so a text at the very start of a line, position 0, counts
        // as found.
        for (const CString& l : lines) found += l.Find(text) != -1 ? 1 : 0;
        return found >= count;
    }
    // Drops the greyed and checked states, so a whole menu can be compared with a plain list of
    // texts.
    static std::vector<CString> Texts(const std::vector<MenuItem>& items) {
        std::vector<CString> texts;
        for (const MenuItem& i : items) texts.push_back(i.text);
        return texts;
    }
    // Gives the first item with exactly this text, or null. The pointer leads into the caller's
    // vector and is good only as long as that vector is unchanged.
    static const MenuItem* Find(const std::vector<MenuItem>& items, const char* text) {
        for (const MenuItem& i : items)
            if (i.text == text) return &i;
        return nullptr;
    }
    // Sends the command as the menu does; the messages it shows are answered OK and kept.
    void Command(UINT id) {
        // Other kinds of request are answered OK as well but leave no trace. Messages add up over
        // a test; this method does not clear them.
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) m_messages.push_back(r.text);
            return IDOK;
        });
        m_win.SendMessage(WM_COMMAND, id, 0);
    }
    // The method set here matters to commands that depend on how a feature came about: the hit
    // count test changes it to 'C' to get a constructed circle, which is then refused.
    ent_tp* MeasuredCircle(int number, char sizeMode = '2') {
        ent_tp* c = AddInSlot(MakeCircle(number, 1.0, 2.0, 0.0, 0.5, '2', sizeMode));
        c->method = 'M';
        return c;
    }
    std::vector<CString> m_messages;
};
}  // namespace

TEST_F(FeatureMenuTest, TheMenuFollowsTheKindAndStateOfTheLastPickedStep) {
    ent_tp* circle = MeasuredCircle(1);
    circle->motionPath = new CPmacArray;
    ent_tp* translate = AddInSlot(MakeStep(2, 101));
    ent_tp* recall = AddInSlot(MakeStep(3, 139));
    ent_tp* comment = AddInSlot(MakeStep(4, 750));
    ent_tp* point = AddInSlot(MakeFeature(5, kKindPoint, '8'));
    point->method = 'E';
    ent_tp* other = MeasuredCircle(6);

    Pick({circle});
    const auto circleMenu = RightClick();
    ASSERT_TRUE(circleMenu);
    // The complete menu is compared in order, so an item added, removed, renamed or moved has to
    // be entered here too.
    EXPECT_EQ(Texts(*circleMenu),
              (std::vector<CString>{"Feature Properties", "Recall Feature", "Delete Permanently", "Quick Info",
                                    kSeparator, "Edit Tolerance", "Feature Tags", "Report Offset Values", kSeparator,
                                    "Edit Motions Points", "One-Step Motion Adjust", "Edit Circle Measurement Points",
                                    kSeparator, "Circular Profile", "Switch Dia. / Rad.", "Minimum Inscribed Circle",
                                    "Maximum Inscribed Circle", "Switch Arc <-> Full Circle", "Change Req'd Hits",
                                    kSeparator, "Print Selected Items", "OrnStat© Realtime SPC",
                                    "Copy and Append 'x' number of features."}));
    // What is built is offered; what is not yet is greyed, never a command that does nothing.
    EXPECT_FALSE(Find(*circleMenu, "Switch Dia. / Rad.")->greyed);
    // Find may return null; these texts can be looked up and used directly because the comparison
    // above lists them.
    EXPECT_FALSE(Find(*circleMenu, "Minimum Inscribed Circle")->greyed);
    EXPECT_FALSE(Find(*circleMenu, "Feature Properties")->greyed);
    EXPECT_FALSE(Find(*circleMenu, "Quick Info")->greyed);
    EXPECT_EQ(m_win.GetCurrentStepId(), int(circle->GetUniqueId()));

    struct Case {
        const char* name;
        std::vector<const ent_tp*> picked;
        std::vector<CString> expected;  // empty: no menu
    };
    // The first case picks a translate step first and a circle last, so the menu expected is the
    // one that goes with the last pick and not the first.
    const Case cases[] = {
        {"three rows: the multi-selection menu of the last pick",
         {translate, circle, other},
         {"Feature Properties", "Recall Features", "Print Selected Items", "Feature Selection Tool", kSeparator,
          "Copy and Append 'x' number of features."}},
        {"a comment", {comment}, {"Edit Text", "Delete Permanently", "Copy and Append Feature", kSeparator,
                                  "Edit Motions Points"}},
        {"an FCS recall opens at once", {recall}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_host.selection.RemoveAll();
        for (const ent_tp* s : c.picked) m_host.selection.Add(int(s->GetUniqueId()) + CGraphicSelection::kIdOffset);
        const auto menu = RightClick();
        if (c.expected.empty()) {
            EXPECT_FALSE(menu);
            continue;
        }
        ASSERT_TRUE(menu);
        EXPECT_EQ(Texts(*menu), c.expected);
    }

    // From here on just the telling items are checked, not the whole layout.
    Pick({translate});
    const auto translateMenu = RightClick();
    ASSERT_TRUE(translateMenu);
    EXPECT_TRUE(Find(*translateMenu, "Edit Translate Values"));
    EXPECT_FALSE(Find(*translateMenu, "Switch Dia. / Rad."));
    Pick({point});
    const auto pointMenu = RightClick();
    ASSERT_TRUE(pointMenu);
    EXPECT_TRUE(Find(*pointMenu, "Edit VP Profile"));
    EXPECT_FALSE(Find(*pointMenu, "Apply Targeting Parameters"));

    // The circle gave a full menu at the start of the test, so the run alone accounts for there
    // being none now.
    m_host.program.runStatus.Start(1);
    Pick({circle});
    EXPECT_FALSE(RightClick()) << "nothing during an automatic run";
}

TEST_F(FeatureMenuTest, ADoubleClickWithoutAPickedFeatureOpensTheReportHeader) {
    ent_tp* circle = MeasuredCircle(1);
    m_win.FillList(false, 1, false);
    // Clears the recorded commands first, so the returned list belongs to this one double-click.
    const auto doubleClick = [&] {
        m_host.mainCommands.clear();
        DoubleClickAt(Viewport(), QPoint(20, 5));
        AfxPumpUntilIdle();
        return m_host.mainCommands;
    };
    m_host.selection.RemoveAll();
    EXPECT_EQ(doubleClick(), std::vector<UINT>{10012}) << "nothing picked";
    // The bare offset stands for id 0, which here means the header's rows and not a feature.
    m_host.selection.Add(CGraphicSelection::kIdOffset);
    EXPECT_EQ(doubleClick(), std::vector<UINT>{10012}) << "the report header's rows";
    Pick({circle});
    EXPECT_TRUE(doubleClick().empty());
    // Emptied again because a picked circle sends no command anyway; with nothing picked, the run
    // must be what holds the command back.
    m_host.selection.RemoveAll();
    m_host.program.runStatus.Start(1);
    EXPECT_TRUE(doubleClick().empty()) << "nothing during an automatic run";
}

TEST_F(FeatureMenuTest, TheBoundaryPlaneItemsCheckTheirSideAndClearIt) {
    const double point[3] = {0, 0, 1}, normal[3] = {0, 0, 1};
    ent_tp* plane = AddInSlot(MakePlane(1, point, normal, '8'));
    plane->method = 'M';
    // The same number serves as the plane's method and as the menu command for the upper side,
    // which is why that item shows a check mark.
    plane->methodId = 515;
    for (double x : {0.0, 1.0, 0.0, 1.0}) AddHit(*plane, x, x == 0.0 ? 0.0 : 1.0, 1.0);
    Pick({plane});
    const auto menu = RightClick();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(Find(*menu, "Upper Boundary Plane"));
    EXPECT_TRUE(Find(*menu, "Upper Boundary Plane")->checked);
    EXPECT_FALSE(Find(*menu, "Lower Boundary Plane")->checked);

    // Sent directly, to try the side that is not set: the method and the history must both stay as
    // they were.
    Command(516);
    EXPECT_EQ(plane->methodId, 515) << "the lower side on the upper plane changes nothing";
    EXPECT_TRUE(m_host.historyEntries.empty());
    // Choosing the side that is already checked clears it: the method goes from 515 to 557, and
    // the next menu shows no check mark there.
    RightClick(515);
    EXPECT_EQ(plane->methodId, 557);
    EXPECT_EQ(m_host.historyEntries, std::vector<CString>{"1 Upper Boundary Plane"});
    const auto after = RightClick();
    ASSERT_TRUE(after);
    EXPECT_FALSE(Find(*after, "Upper Boundary Plane")->checked);
}

TEST_F(FeatureMenuTest, SwitchDiaRadTurnsTheSizeAndAnActiveNominal) {
    struct Case {
        char mode;
        bool active;
        char switched;
        double nominal;
    };
    // The modes swap in pairs, 4 with 2 and 8 with 6. Each case starts from a nominal of 5.0:
    // going to 2 or 6 doubles it to 10.0 and going to 4 or 8 halves it to 2.5, while an inactive
    // one stays 5.0.
    const Case cases[] = {{'4', true, '2', 10.0}, {'4', false, '2', 5.0}, {'2', true, '4', 2.5},
                          {'8', true, '6', 10.0}, {'6', true, '8', 2.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.mode) + (c.active ? " active" : " inactive"));
        // The header step is in the count, so the first circle gets number 1 and each later case
        // gets the next one.
        ent_tp* circle = MeasuredCircle(int(Program().steps->GetCount()), c.mode);
        circle->SetTolerance('R', 5.0, 0.1, 0.2, c.active ? 1 : 0, false);
        Pick({circle});
        m_host.historyEntries.clear();
        RightClick(319);
        EXPECT_EQ(circle->block.circle.sizeMode, c.switched);
        // The row's offset is taken off, leaving the nominal itself to compare. The plus and minus
        // tolerances below must not be scaled along with it.
        EXPECT_DOUBLE_EQ(circle->GetTolNominal(3) - circle->GetTolRowOffset(3), c.nominal);
        EXPECT_DOUBLE_EQ(circle->GetTolPlus(3), 0.1);
        EXPECT_DOUBLE_EQ(circle->GetTolMinus(3), 0.2);
        EXPECT_EQ(m_host.historyEntries, std::vector<CString>{"Switch Dia. / Rad."});
    }
}

TEST_F(FeatureMenuTest, FeatureCommandsOnSeveralStepsWriteOneHistoryLineOrStopAtARefusal) {
    std::vector<ent_tp*> circles;
    for (int i = 1; i <= 5; ++i) circles.push_back(MeasuredCircle(i));
    Pick({circles[0], circles[1], circles[2], circles[3], circles[4]});
    const int saves = m_host.recoverySaves;
    Command(40178);
    // The default of -1 tells a missing key from a stored precision of 0, which is the value
    // expected.
    for (ent_tp* c : circles) EXPECT_EQ(c->attributes->GetAttribInt(kKeyPrecision, -1), 0) << c->featureNumber;
    EXPECT_EQ(m_host.historyEntries, std::vector<CString>{"Edit Feature Characteristics"});
    EXPECT_EQ(m_host.recoverySaves, saves + 1) << "refreshed once";
    EXPECT_EQ(m_host.selectionSyncs, 1);

    // Supplement-angle reporting toggles, one line each time.
    m_host.historyEntries.clear();
    Pick({circles[0]});
    Command(2540);
    EXPECT_EQ(circles[0]->attributes->GetAttribInt(kKeyTurnedAngles, 0), 1);
    Command(2540);
    // The second toggle removes the key and does not store 0 under it.
    EXPECT_FALSE(circles[0]->attributes->HasAttrib(kKeyTurnedAngles));
    EXPECT_EQ(m_host.historyEntries,
              (std::vector<CString>{"1 Report Supplement Angle", "1 Remove Supplement Angle Reporting"}));

    // A circle with hits on its round fits; the one without hits is a poor solution and ends the walk.
    for (int k = 0; k < 8; ++k) {
        // Eight points 45 degrees apart at radius 0.5 around (1, 2), the circle's own centre; k =
        // 2, for example, gives (1.0, 2.5). The inscribed radius must therefore come out as 0.5.
        const double a = k * 3.14159265358979 / 4;
        AddHit(*circles[0], 1.0 + 0.5 * std::cos(a), 2.0 + 0.5 * std::sin(a), 0.0);
        AddHit(*circles[2], 1.0 + 0.5 * std::cos(a), 2.0 + 0.5 * std::sin(a), 0.0);
    }
    m_host.historyEntries.clear();
    m_host.selectionSyncs = 0;
    // The order matters: the first circle can be fitted, the second has no hits and the third
    // could be fitted again. That the third has no result shows that the walk stopped, not that
    // its fit failed.
    Pick({circles[0], circles[1], circles[2]});
    Command(972);
    EXPECT_EQ(m_messages, std::vector<CString>{"The calculated value resulted in a poor solution and therefore will be canceled."});
    EXPECT_EQ(circles[0]->attributes->GetAttribInt(kKeySpecialCircle, 0), 1009);
    EXPECT_NEAR(circles[0]->attributes->GetAttribValue(kKeySpecialRadius), 0.5, 0.5 * 1e-6);
    EXPECT_FALSE(circles[1]->attributes->HasAttrib(kKeySpecialCircle));
    EXPECT_FALSE(circles[2]->attributes->HasAttrib(kKeySpecialCircle)) << "the walk ended at the refusal";
    // What was done before the refusal stays: the first circle keeps its result and its history
    // line, but the selection is not synchronised.
    EXPECT_EQ(m_host.historyEntries, std::vector<CString>{"1 Minimum Inscribed Circle"});
    EXPECT_EQ(m_host.selectionSyncs, 0);
}

namespace {
// Answers every entry dialog with the texts in turn, each with OK; Cancel once they are used up. A refused
// entry keeps the dialog open, and its message is read from the prompt.
struct EntryAnswers {
    // Tried from the first text again for every dialog, since the position in the list is not kept
    // between calls.
    std::vector<CString> typed;
    // Grows by one for each entry that left the dialog open, so its size is the number of
    // refusals.
    std::vector<CString> prompts;
    // The value each dialog showed when it opened, read before anything is typed. An empty list
    // means that no entry dialog came up.
    std::vector<CString> shownValues;
    INT_PTR operator()(CModalRequest& r) {
        // Requests that are not dialogs with a window, such as message boxes, are answered OK
        // without using up a text.
        if (r.kind != ModalKind::Dialog || !r.window) return IDOK;
        CString value;
        r.window->GetDlgItemText(CDataEntry::IDC_VALUE, value);
        shownValues.push_back(value);
        for (const CString& text : typed) {
            r.window->SetDlgItemText(CDataEntry::IDC_VALUE, text.c_str());
            PressButton(r.window, IDOK);
            // A dialog that is no longer visible has accepted the entry, so the remaining texts
            // are not tried.
            if (!r.window->IsWindowVisible()) return IDOK;
            CString prompt;
            r.window->GetDlgItemText(CDataEntry::IDC_PROMPT, prompt);
            prompts.push_back(prompt);
        }
        return IDCANCEL;
    }
};
}  // namespace

TEST_F(FeatureMenuTest, ChangeReqdHitsKeepsTheKindsMinimumAndLeavesConstructedFeaturesAlone) {
    ent_tp* cone = AddInSlot(MakeCone(1, '2', 0, 0.0));
    cone->method = 'M';
    cone->pointCount = 9;
    ent_tp* constructed = MeasuredCircle(2);
    constructed->method = 'C';
    constructed->pointCount = 4;
    Pick({cone});
    EntryAnswers answers;
    // With a minimum of 7 for the cone, "6" is too low and "abc" is no number; both leave the
    // dialog open and add a prompt. "8" is accepted and replaces the 9.
    answers.typed = {"6", "abc", "8"};
    {
        // std::ref passes the object itself and not a copy, so the prompts and values it records
        // can be read after the scope has ended.
        CModalResponderScope scope(std::ref(answers));
        m_win.SendMessage(WM_COMMAND, 772, 0);
    }
    EXPECT_EQ(answers.shownValues, std::vector<CString>{"9"});
    ASSERT_EQ(answers.prompts.size(), 2u) << "below 7 and no number are refused";
    EXPECT_EQ(answers.prompts[0], AfxLoadString(CDataEntry::IDS_OUT_OF_RANGE));
    EXPECT_EQ(cone->pointCount, 8);

    Pick({constructed});
    EntryAnswers none;
    // An answer is ready on purpose: if a dialog did open, it would show up in shownValues and the
    // count could change to 9.
    none.typed = {"9"};
    {
        CModalResponderScope scope(std::ref(none));
        m_win.SendMessage(WM_COMMAND, 772, 0);
    }
    EXPECT_TRUE(none.shownValues.empty()) << "no entry for a feature that was not probed";
    EXPECT_EQ(constructed->pointCount, 4);
}

TEST_F(FeatureMenuTest, EditOffsetAlignValuesStoresTheEntryInTheStepsOwnUnit) {
    struct Case {
        const char* name;
        bool metricStep;
        bool metricSystem;
        const char* typed;
        double stored;  // inches
    };
    // The step's unit decides, not the system's: 25.4 typed for a metric step is stored as 1.0
    // although the system is in inches, and 2 typed for an inch step stays 2.0 in a metric system.
    const Case cases[] = {
        {"a metric step in an inch system", true, false, "25.4", 1.0},
        {"an inch step in a metric system", false, true, "2", 2.0},
        {"an inch step in an inch system", false, false, "0.5", 0.5},
    };
    // The flags and the precision are globals shared with other tests, so they are saved here and
    // put back at the end.
    const Bitflags saved = systemState.generalFlags;
    const int savedPrecision = displayPrecision;
    // Four decimals show the old value without rounding, 0.25 in inches or 6.35 in millimetres, so
    // the text read back can be compared exactly.
    displayPrecision = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ent_tp* step = AddInSlot(MakeStep(int(Program().steps->GetCount()), 104));
        step->flags.SetBits(Bitflags::Metric, c.metricStep);
        step->block.step.gdtValue[2] = 0.25;
        systemState.generalFlags.SetBits(Bitflags::Metric, c.metricSystem);
        Pick({step});
        EntryAnswers answers;
        answers.typed = {c.typed};
        m_host.historyEntries.clear();
        {
            CModalResponderScope scope(std::ref(answers));
            m_win.SendMessage(WM_COMMAND, 153, 0);
        }
        ASSERT_EQ(answers.shownValues.size(), 1u);
        // The entry opens with the stored 0.25 converted to the step's unit, the same unit in
        // which the new value is typed.
        EXPECT_DOUBLE_EQ(std::atof(answers.shownValues[0].c_str()), 0.25 * step->GetUnitFactor());
        EXPECT_NEAR(step->block.step.gdtValue[2], c.stored, 1e-12 * c.stored);
        EXPECT_EQ(m_host.historyEntries, std::vector<CString>{FormatString("%d Edit Offset Align", step->featureNumber)});
    }
    systemState.generalFlags = saved;
    displayPrecision = savedPrecision;
}

TEST_F(FeatureMenuTest, CopyAndAppendRepeatsThePickedStepsInPickingOrderWithConsecutiveNumbers) {
    ent_tp* a = MeasuredCircle(1);
    ent_tp* b = AddInSlot(MakeStep(2, 750));
    b->SetStepText("Turn the part");
    // Set to the highest number in use, so the copies are numbered from 3.
    m_host.program.lastFeatureNumber = 2;
    m_win.FillList(false, 1, false);
    // Picked against the program order, so the kinds checked below show which of the two orders
    // the copies follow.
    Pick({b, a});
    const int saves = m_host.recoverySaves;
    const int steps = Program().steps->GetCount();
    EntryAnswers answers;
    // "0" is refused and adds the one prompt; "3" is accepted and gives three rounds of two steps,
    // the six new steps expected.
    answers.typed = {"0", "3"};
    {
        CModalResponderScope scope(std::ref(answers));
        m_win.SendMessage(WM_COMMAND, 2879, 0);
    }
    EXPECT_EQ(answers.prompts.size(), 1u) << "no copies is refused";
    ASSERT_EQ(Program().steps->GetCount(), steps + 6);
    std::vector<int> kinds, numbers;
    // Starts with the ids of the two originals, so a copy that reused one of them would fail the
    // insert just as a repeat among the copies would.
    std::set<int> ids{int(a->GetUniqueId()), int(b->GetUniqueId())};
    // Indexes count from 0, so the old step count is the index of the first appended copy.
    POSITION pos = Program().steps->FindIndex(steps);
    while (pos) {
        const auto* copy = static_cast<const ent_tp*>(Program().steps->GetNext(pos));
        kinds.push_back(copy->kind);
        numbers.push_back(copy->featureNumber);
        EXPECT_TRUE(ids.insert(int(copy->GetUniqueId())).second) << "each copy has its own id";
    }
    EXPECT_EQ(kinds, (std::vector<int>{kKindStep, kKindCircle, kKindStep, kKindCircle, kKindStep, kKindCircle}));
    EXPECT_EQ(numbers, (std::vector<int>{3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(m_host.recoverySaves, saves + 1) << "one recovery copy";
    EXPECT_TRUE(HasLine(Lines(), "Turn the part", 3)) << "the copies are listed";
}
