// The Stylus Manager page in a wizard sheet of its own, driven as the operator drives it: rows clicked,
// buttons pressed by caption, keys typed on the list, the context menu chosen, texts read back.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/modal.h"
#include "framework/gui/propertysheet.h"
#include "framework/gui/tests/support/guitest.h"
#include "framework/gui/tests/support/widgetclicks.h"
#include "ornvik/model/cmmflags.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/probe/scr200rack.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/probe/stylushost.h"
#include "ornvik/probe/stylusselect.h"
#include "ornvik/probe/tests/probetest.h"

namespace {
using P = StylusSelect;

// Stands for the machine, run, measure and program parts the rack asks for. Moves and switches
// answer 0 and no run is active, so the rack's own bookkeeping can be used without a machine.
class NoMachine : public CRackHost, public QuietParts {
public:
    int PerformMove(int, double, double, double, double, double, double) override { return 0; }
    int SetTraverseSpeed(double) override { return 0; }
    double GetTraverseSpeed() const override { return 1.0; }
    int SwitchMotors(int, int, int) override { return 0; }
    int ActivateModeDCC(int) override { return 0; }
    int ActivateModeJOY(int) override { return 0; }
    bool IsRunActive() const override { return false; }
    bool IsPcs1Established() const override { return false; }
    bool IsMotorizedHead() const override { return false; }
    void SetTableEnabled(bool) override {}
    int PromptWithStage(const CString&) override { return IDCANCEL; }
};

// The public fields work both ways: a test sets hits, command and dcc before the page runs, and
// reads prompt, command and runStart afterwards.
class Host : public CStylusSelectHost {
public:
    Host() {
        rack.SetMachine(machine);
        rack.SetRun(machine);
        rack.SetMeasure(machine);
        rack.SetProgram(machine);
    }
    int HitsTaken() const override { return hits; }
    int CurrentCommand() const override { return command; }
    void SetCurrentCommand(int c) override { command = c; }
    void ShowPrompt(const CString& text) override { prompt = text; }
    bool HasDcc() const override { return dcc; }
    bool IsRunActive() const override { return false; }
    void ClearRunStart() override { runStart = false; }
    // A real rack and not a fake, so the bays that Remove All clears can be read back from it.
    CScr200Rack* Rack() override { return &rack; }

    int hits = 0;
    int command = 0;
    // Not empty at the start, so that the page clearing the prompt line can be seen. For the same
    // reason runStart starts as true.
    CString prompt = "a prompt";
    bool dcc = false;
    bool runStart = true;
    NoMachine machine;
    // Has to stay below machine: members are built in the order they are declared, and the rack is
    // given the machine when it is built.
    CScr200Rack rack{machine};
};

// The type decides what the page does with the stylus: 0 is a ball, 1 a taper, 7 a laser scanner,
// and -1 a stylus not yet qualified.
Stylus_tp* MakeStylus(int id, int type, const char* label = "") {
    auto* s = new Stylus_tp;
    s->id = id;
    s->qualType = type;
    s->diameter = 0.1;
    s->label = label;
    return s;
}

// The caption has to include its ampersand, as in "&- Remove All", because Qt keeps the mnemonic
// mark in the text. The first match is returned, or null.
QAbstractButton* ButtonByCaption(CWnd* wnd, const char* caption) {
    for (QAbstractButton* b : wnd->GetSafeHwnd()->findChildren<QAbstractButton*>())
        if (b->text() == QString::fromUtf8(caption)) return b;
    return nullptr;
}

// Current, reference and pending stylus are none or records of the database.
void ExpectRolesHeld(StylusDb& db) {
    // Find() looks for the record itself, so a pointer left on a deleted stylus fails here. Do not
    // call this after Next without a selection, as the fresh pending record is not in the database
    // by design.
    EXPECT_TRUE(!db.GetCurrent() || db.Find(db.GetCurrent())) << "current stylus deleted";
    EXPECT_TRUE(!db.GetReferenceStylus() || db.Find(db.GetReferenceStylus())) << "reference stylus deleted";
    EXPECT_TRUE(!db.GetPendingStylus() || db.Find(db.GetPendingStylus())) << "pending stylus deleted";
}

// A motorised head that is where it was last indexed to; nothing else of the machine.
class HeadOnly : public QuietStylusHost {
public:
    DWORD OptionWord() const override { return CMMflags::MotorizedHead; }
    bool MotorizedHeadOption() const override { return true; }
    double HeadAngleA() override { return a; }
    double HeadAngleB() override { return b; }
    // The head arrives at once. The count tells a head that was moved from one that already stood
    // at the right angles.
    bool IndexHead(double toA, double toB) override {
        a = toA;
        b = toB;
        ++indexed;
        return true;
    }
    // Messages raised through this host are kept here, apart from the fixture's own list of
    // message boxes.
    int MessageBox(const CString& text, UINT, UINT) override {
        messages.push_back(text);
        return IDOK;
    }

    double a = 0.0, b = 0.0;
    int indexed = 0;
    std::vector<CString> messages;
};

class StylusSelectTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The page saves the database and several tests load it again with a second StylusDb, so
        // the files go to a folder of the test's own.
        ASSERT_FALSE(UseTestSystemFolder().IsEmpty());
        AfxGetProfile().WriteProfileString("Stylus Db", "current", "Stylus.db");
        systemState.machineFlags.SetWord(0);
        scope = std::make_unique<CModalResponderScope>([this](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                messages.push_back(r.text);
                // Answers are used up in the order they were queued, and OK is given once there
                // are none left. An answer that is not used would go to the next box.
                if (answers.empty()) return IDOK;
                const INT_PTR answer = answers.front();
                answers.pop_front();
                return answer;
            }
            // The returned value is the command chosen from the menu, so menuChoice has to be set
            // before the menu opens.
            if (r.kind == ModalKind::PopupMenu) return menuChoice;
            if (!operate) {
                ADD_FAILURE() << "unexpected " << r.Describe();
                return r.defaultResult;
            }
            return operate(static_cast<CPropertySheet*>(r.window));
        });
    }
    void TearDown() override {
        // The responder refers to this fixture and goes first.
        scope.reset();
        systemState.machineFlags.SetWord(0);
        GuiTest::TearDown();
    }

    // Styli 1 (reference, ball), 2 (ball, current), 3 (taper).
    void FillThree() {
        // The database already holds a record with id 0, so after this it counts four. Stylus 1
        // takes the reference role without being told to, because it is the first one added; the
        // last check here confirms that.
        ASSERT_TRUE(db.AddOrReplace(MakeStylus(1, 0, "Ref")));
        ASSERT_TRUE(db.AddOrReplace(MakeStylus(2, 0, "Long")));
        ASSERT_TRUE(db.AddOrReplace(MakeStylus(3, 1, "Cone")));
        ASSERT_TRUE(db.SelectStylus(2, 0));
        ASSERT_EQ(db.GetReferenceStylus(), db.FindStylus(1));
    }

    // Runs the page in its wizard with the two pages Next leads to; the sheet is cancelled unless the drive
    // ended it. The sheet's result.
    INT_PTR RunPage(const std::function<void(CPropertySheet&, P&)>& drive) {
        // The page is new on each run while host and db live on, so whatever a second run shows
        // comes from those two.
        P page(host, db);
        StandInPage qualify(P::kQualifyPage), requalify(P::kReQualifyPage);
        CPropertySheet sheet("Probes / Sensor Manager");
        // The manager is the first page, which is why it has no way back.
        sheet.AddPage(&page);
        sheet.AddPage(&qualify);
        sheet.AddPage(&requalify);
        sheet.SetWizardMode();
        operate = [&](CPropertySheet* s) {
            drive(*s, page);
            // A sheet the drive ended keeps its result.
            if (auto* dialog = qobject_cast<QDialog*>(s->GetSafeHwnd()); dialog && dialog->result() == 0)
                s->PressButton(PSBTN_CANCEL);
            // This value does not override a sheet that has ended itself: after Set Active,
            // DoModal() still returns ID_WIZFINISH.
            return INT_PTR(IDCANCEL);
        };
        const INT_PTR result = sheet.DoModal();
        // The function refers to page and drive, which end with this call.
        operate = nullptr;
        return result;
    }

    static CString Text(P& page, int id) {
        CString text;
        page.GetDlgItemText(id, text);
        return text;
    }
    static void Press(P& page, const char* caption) {
        QAbstractButton* b = ButtonByCaption(&page, caption);
        // ASSERT leaves only this helper. The test is marked as failed but carries on after the
        // call.
        ASSERT_NE(b, nullptr) << caption;
        b->click();
    }
    // The list control is a tree widget underneath, with one top-level item for each row.
    static QTreeWidget* View(P& page) { return static_cast<QTreeWidget*>(page.List().GetSafeHwnd()); }
    // The operator clicks the row of the stylus.
    static void Click(P& page, int id) {
        // The row is found by the id in its item data, because id and row differ: among styli 1,
        // 2, 3 and 5, stylus 5 is in row 3.
        CListCtrl& list = page.List();
        for (int row = 0; row < list.GetItemCount(); ++row)
            if (list.GetItemData(row) == DWORD_PTR(id)) return View(page)->setCurrentItem(View(page)->topLevelItem(row));
        ADD_FAILURE() << "stylus " << id << " is not listed";
    }
    // Gives the ids in row order. Record 0 is in the database but has no row, so it appears in
    // Ids() and not here.
    static std::vector<int> Listed(P& page) {
        std::vector<int> ids;
        for (int row = 0; row < page.List().GetItemCount(); ++row) ids.push_back(int(page.List().GetItemData(row)));
        return ids;
    }
    static void Key(P& page, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        TypeKey(page.List().GetSafeHwnd(), key, mods);
    }
    // A right-button click on the list, answered by the menu command, which the page gets from the event loop.
    void ChooseFromMenu(P& page, UINT command) {
        menuChoice = command;
        QWidget* viewport = View(page)->viewport();
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), viewport->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(viewport, &e);
        // The command is still waiting in the event queue when the menu closes. Without this pass
        // the caller would look at the database before the page has acted.
        QCoreApplication::processEvents();
    }

    Host host;
    StylusDb db;
    std::vector<CString> messages;
    std::deque<INT_PTR> answers;
    UINT menuChoice = 0;
    std::function<INT_PTR(CPropertySheet*)> operate;
    std::unique_ptr<CModalResponderScope> scope;
};

// The wizard buttons belong to the sheet and not to the page, so the search starts at the sheet's
// window.
QPushButton* SheetButton(CPropertySheet& sheet, const char* caption) {
    for (QPushButton* b : sheet.GetSafeHwnd()->findChildren<QPushButton*>())
        if (b->text() == QString::fromUtf8(caption)) return b;
    return nullptr;
}
}  // namespace

TEST_F(StylusSelectTest, ActivationShowsTheActiveStylusTheDatabaseAndOnlyNext) {
    FillThree();
    Stylus_tp* current = db.FindStylus(2);
    current->angleA = 45.0;
    current->angleB = -90.0;
    current->rack = 0;
    current->bay = 3;
    // The SCR200 option, together with rack 0 and bay 3, brings up the rack name and the bay in
    // the second pair of fields. The note about a safe location comes with DCC.
    systemState.machineFlags.SetWord(CMMflags::Scr200);
    host.dcc = true;
    RunPage([&](CPropertySheet& sheet, P& page) {
        EXPECT_EQ(page.GetCaption(), "Stylus Manager");
        QPushButton* back = SheetButton(sheet, "< &Back");
        QPushButton* next = SheetButton(sheet, "&Next >");
        QPushButton* finish = SheetButton(sheet, "Finish");
        ASSERT_TRUE(back && next && finish);
        EXPECT_FALSE(back->isEnabled());
        EXPECT_TRUE(next->isEnabled());
        EXPECT_FALSE(finish->isEnabled());
        EXPECT_EQ(host.prompt, "") << "no hits: the prompt line is cleared";
        EXPECT_EQ(Text(page, P::IDC_NOTE), "Set IP's to safe probe change location before pressing  < + Set Active >");
        EXPECT_EQ(Text(page, P::IDC_DB_NAME), "Stylus.db");
        EXPECT_EQ(Text(page, P::IDC_TIP_ID), "2");
        EXPECT_EQ(Text(page, P::IDC_TYPE), "Ball");
        EXPECT_EQ(Text(page, P::IDC_LABEL_1), "A / B Angles:");
        EXPECT_EQ(Text(page, P::IDC_VALUE_1), "45.0 / -90.0");
        EXPECT_EQ(Text(page, P::IDC_LABEL_2), "Rack SCR200");
        EXPECT_EQ(Text(page, P::IDC_VALUE_2), "Bay 3");
        EXPECT_EQ(Listed(page), (std::vector<int>{1, 2, 3}));
        // -1 tells the sheet to stay on this page.
        EXPECT_EQ(page.OnWizardBack(), -1);
    });

    // A laser scanner shows its sensor and point density instead; without DCC there is no note.
    Stylus_tp* laser = MakeStylus(4, 7, "Laser");
    // For a laser scanner the two rack fields carry other things: rack is shown as the sensor
    // number and bay as the point density, so 480 here is no bay.
    laser->rack = 2;
    laser->bay = 480;
    ASSERT_TRUE(db.AddOrReplace(laser));
    ASSERT_TRUE(db.SelectStylus(4, 7));
    host.dcc = false;
    // With hits already taken the page must leave the running command alone. With none, as in the
    // first run, it clears the prompt.
    host.hits = 2;
    host.command = 10052;
    RunPage([&](CPropertySheet&, P& page) {
        EXPECT_EQ(host.command, 10052) << "a feature in progress keeps its command";
        EXPECT_EQ(Text(page, P::IDC_NOTE), "");
        EXPECT_EQ(Text(page, P::IDC_LABEL_1), "Sensor :");
        EXPECT_EQ(Text(page, P::IDC_VALUE_1), "2");
        EXPECT_EQ(Text(page, P::IDC_LABEL_2), "Pt. Density :");
        EXPECT_EQ(Text(page, P::IDC_VALUE_2), "480");
    });
}

TEST_F(StylusSelectTest, TheDatabaseNameShowsWithItsExtension) {
    // A name without extension gets ".db" and an empty one falls back to "Stylus.db". "OLD.Db"
    // stays as it is, so the extension is recognised in either case.
    const std::pair<const char*, const char*> cases[] = {
        {"Embedded", "Embedded.db"}, {"Stylus.db", "Stylus.db"}, {"", "Stylus.db"}, {"OLD.Db", "OLD.Db"}};
    for (const auto& [stored, shown] : cases) {
        AfxGetProfile().WriteProfileString("Stylus Db", "current", stored);
        RunPage([&](CPropertySheet&, P& page) { EXPECT_EQ(Text(page, P::IDC_DB_NAME), shown) << stored; });
    }
}

TEST_F(StylusSelectTest, RemovingTakesTwoPressesAndLeavesNoRoleOnADeletedStylus) {
    struct Case {
        const char* what;
        int current;  // before; 0 for none
        int removed;
        int currentAfter;  // 0 for none
        int referenceAfter;
    };
    // When the active stylus goes, the reference stylus takes its place. When the reference stylus
    // goes, both roles end up empty, even though stylus 2 was active and is still in the database.
    const Case cases[] = {
        {"the active stylus", 2, 2, 1, 1},
        {"the reference stylus", 2, 1, 0, 0},
        {"the reference stylus while active", 1, 1, 0, 0},
        {"another stylus", 2, 3, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same three styli, because the one before has deleted a record
        // and moved the roles.
        db.Reset();
        FillThree();
        ASSERT_TRUE(db.SelectStylus(c.current, 0));
        RunPage([&](CPropertySheet&, P& page) {
            // The click makes the stylus the pending one, and that is what turns the button from
            // removing all into removing one.
            Click(page, c.removed);
            EXPECT_EQ(db.GetPendingStylus(), db.FindStylus(c.removed));
            Press(page, "&- Remove All");
            EXPECT_EQ(Text(page, P::IDC_NOTE), "Press < Remove > to delete the highlighted Probe or sensor.");
            EXPECT_EQ(Ids(db), (std::vector<int>{0, 1, 2, 3})) << "one press deletes nothing";
            Press(page, "&- Remove All");
            EXPECT_EQ(db.FindStylus(c.removed), nullptr);
            // The records are looked up again after the removal, so a role is compared with what
            // the database holds now.
            EXPECT_EQ(db.GetCurrent(), c.currentAfter ? db.FindStylus(c.currentAfter) : nullptr);
            EXPECT_EQ(db.GetReferenceStylus(), c.referenceAfter ? db.FindStylus(c.referenceAfter) : nullptr);
            EXPECT_EQ(db.GetPendingStylus(), nullptr);
            ExpectRolesHeld(db);
            EXPECT_EQ(Text(page, P::IDC_TIP_ID), FormatString("%d", c.currentAfter));
            EXPECT_EQ(Text(page, P::IDC_NOTE), "");
            EXPECT_EQ(Listed(page).size(), 2u);
        });
        // Read from disk by a second database, so a removal that happened only in memory fails
        // here.
        StylusDb saved;
        ASSERT_TRUE(saved.Load());
        EXPECT_EQ(saved.FindStylus(c.removed), nullptr) << "the database is saved";
    }
}

TEST_F(StylusSelectTest, RemoveAllWithoutASelectionEmptiesTheDatabaseAndMayClearTheBays) {
    struct Case {
        DWORD options;
        std::optional<INT_PTR> answer;  // to the bay question, none when it is not asked
        DWORD occupancyAfter;
        int loadedAfter;
        bool tipLoadedAfter;
    };
    // The low six bits are the bays of one rack and the next six those of the other, 0xFFF
    // together. Clearing with the SCR200 option leaves 0xFC0, and with the MCR20 option 0x3F.
    const DWORD both = 0x3F | 0xFC0;
    // Without a rack option the question is not asked and the bays stay. Cancel keeps them too,
    // though the styli are removed all the same. OK also resets the loaded bay, the requested bay
    // and the tip mark.
    const Case cases[] = {
        {0, std::nullopt, both, 4, true},
        {CMMflags::Scr200, IDOK, 0xFC0, 0, false},
        {CMMflags::Mcr20, IDOK, 0x3F, 0, false},
        {CMMflags::Scr200, IDCANCEL, both, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FormatString("options %lx", static_cast<unsigned long>(c.options)));
        db.Reset();
        FillThree();
        messages.clear();
        systemState.machineFlags.SetWord(c.options);
        // Set again for each case, as the rack outlives the page and IsTipLoaded() is static, so
        // an earlier case would show through.
        host.rack.SetOccupancy(both);
        host.rack.SetLoadedModule(4, true);
        host.rack.SetRequestedBay(4);
        // Queued only where the question is expected, as a leftover answer would be used by the
        // next case.
        if (c.answer) answers.push_back(*c.answer);
        RunPage([&](CPropertySheet&, P& page) {
            // The minus key of the keypad does the same as the button, so this counts as the first
            // press and the click below as the second.
            Key(page, Qt::Key_Minus, Qt::KeypadModifier);
            EXPECT_EQ(Text(page, P::IDC_NOTE), "Are you sure we should clear all styli? Press < Remove All > to clear.");
            EXPECT_EQ(Ids(db), (std::vector<int>{0, 1, 2, 3})) << "one press deletes nothing";
            Press(page, "&- Remove All");
            // Record 0 stays when everything else is removed, and it is not current either.
            EXPECT_EQ(Ids(db), std::vector<int>{0});
            ExpectRolesHeld(db);
            EXPECT_EQ(db.GetCurrent(), nullptr);
            EXPECT_TRUE(Listed(page).empty());
            EXPECT_EQ(Text(page, P::IDC_TIP_ID), "0");
        });
        EXPECT_EQ(messages.size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(messages[0], "Do you want to clear out all bay assignments?");
        }
        EXPECT_EQ(host.rack.GetOccupancy(), c.occupancyAfter);
        EXPECT_EQ(host.rack.GetLoadedBay(), c.loadedAfter);
        EXPECT_EQ(host.rack.GetRequestedBay(), c.loadedAfter);
        EXPECT_EQ(CScr200Rack::IsTipLoaded(), c.tipLoadedAfter);
    }
}

TEST_F(StylusSelectTest, CleanUpRemovesThePreQualifiedStyliOnTheSecondPress) {
    // Fourteen styli with ids 1 to 14, and 15 records with record 0. Of the types from 20 to 27
    // only 25 survives Clean Up, so seven go and eight records are left.
    const int types[] = {20, 21, 22, 23, 24, 25, 26, 27, 0, 1, 3, 5, 7, -1};
    for (int i = 0; i < int(std::size(types)); ++i) ASSERT_TRUE(db.AddOrReplace(MakeStylus(i + 1, types[i])));
    // A pre-qualified stylus may hold the roles too.
    ASSERT_EQ(db.GetReferenceStylus(), db.FindStylus(1));
    // Stylus 1 of type 20 is the reference and stylus 2 of type 21 is current. Both are removed,
    // so both roles must end up empty.
    ASSERT_TRUE(db.SelectStylus(2, 21));
    RunPage([&](CPropertySheet&, P& page) {
        // Stylus 3 has type 22 and is removed as well, so the pending role is put to the test too.
        Click(page, 3);
        Press(page, "Clean &Up");
        EXPECT_EQ(Text(page, P::IDC_NOTE), "Press <Clean Up> again to remove all Pre-Qual stylus tips.");
        EXPECT_EQ(db.GetCount(), 15) << "one press removes nothing";
        Press(page, "Clean &Up");
        std::vector<int> kept;
        for (Stylus_tp* s : db.GetStyli())
            if (s->id) kept.push_back(s->qualType);
        EXPECT_EQ(kept, (std::vector<int>{25, 0, 1, 3, 5, 7, -1}));
        EXPECT_EQ(Listed(page), (std::vector<int>{6, 9, 10, 11, 12, 13, 14}));
        ExpectRolesHeld(db);
        EXPECT_EQ(db.GetCurrent(), nullptr);
        EXPECT_EQ(db.GetReferenceStylus(), nullptr);
    });
    StylusDb saved;
    ASSERT_TRUE(saved.Load());
    EXPECT_EQ(saved.GetCount(), 8);
}

TEST_F(StylusSelectTest, AnyOtherActionDisarmsTheTwoPressButtons) {
    FillThree();
    RunPage([&](CPropertySheet&, P& page) {
        // Arms the removal. Clean Up then arms itself and disarms the removal, so the third press
        // is a first press again and nothing is deleted.
        Press(page, "&- Remove All");
        Press(page, "Clean &Up");  // disarms the removal
        Press(page, "&- Remove All");
        EXPECT_EQ(Ids(db), (std::vector<int>{0, 1, 2, 3}));
        // Choosing a row changes what Remove would delete, so an earlier press must not count for
        // the new choice.
        Click(page, 3);  // disarms again
        Press(page, "&- Remove All");
        EXPECT_EQ(Ids(db), (std::vector<int>{0, 1, 2, 3}));
        Press(page, "Clean &Up");
        Press(page, "&- Remove All");
        // Remove came between the two presses of Clean Up, so this one only asks again.
        Press(page, "Clean &Up");
        EXPECT_EQ(Text(page, P::IDC_NOTE), "Press <Clean Up> again to remove all Pre-Qual stylus tips.");
    });
}

TEST_F(StylusSelectTest, DuplicateAndEditLabelComeFromTheContextMenuAndAreSaved) {
    FillThree();
    // Leaves id 4 free, to show which number a copy gets.
    ASSERT_TRUE(db.AddOrReplace(MakeStylus(5, 0, "Star")));
    RunPage([&](CPropertySheet&, P& page) {
        ChooseFromMenu(page, P::ID_DUPLICATE);
        EXPECT_EQ(db.GetCount(), 5) << "nothing selected, nothing copied";
        Click(page, 3);
        ChooseFromMenu(page, P::ID_DUPLICATE);
        // The copy of stylus 3 becomes 6, the number after the highest id, and not the free 4. It
        // keeps the type but gets a label of its own.
        ASSERT_NE(db.FindStylus(6), nullptr);
        EXPECT_EQ(db.FindStylus(6)->label, "Copy of 3");
        EXPECT_EQ(db.FindStylus(6)->qualType, 1);
        EXPECT_EQ(Listed(page), (std::vector<int>{1, 2, 3, 5, 6}));
        EXPECT_EQ(page.List().GetItemText(4, 0), "Copy of 3");

        // "Edit Label" from the menu, and the L key on the list, edit the selected row in place.
        for (bool byKey : {false, true}) {
            Click(page, byKey ? 1 : 6);
            if (byKey) Key(page, Qt::Key_L);
            else ChooseFromMenu(page, P::ID_EDIT_LABEL);
            QLineEdit* editor = nullptr;
            // The editor of the first pass may still be there but hidden, so only one that is not
            // hidden counts.
            for (QLineEdit* e : View(page)->viewport()->findChildren<QLineEdit*>())
                if (!e->isHidden()) editor = e;
            ASSERT_NE(editor, nullptr);
            editor->setText(byKey ? "Front" : "Spare");
            // Return ends the editing and hands the text over, and the event loop then gets a turn
            // before the labels are checked.
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(db.FindStylus(6)->label, "Spare");
        EXPECT_EQ(db.FindStylus(1)->label, "Front");
        EXPECT_EQ(page.List().GetItemText(0, 0), "Front");
        EXPECT_EQ(db.GetPendingStylus(), nullptr);
    });
    StylusDb saved;
    ASSERT_TRUE(saved.Load());
    ASSERT_NE(saved.FindStylus(6), nullptr);
    EXPECT_EQ(saved.FindStylus(6)->label, "Spare");
    EXPECT_EQ(saved.FindStylus(1)->label, "Front");
}

TEST_F(StylusSelectTest, NextGoesToReQualifyForAQualifiedSelectionElseToQualifyWithAFreshRecord) {
    FillThree();
    ASSERT_TRUE(db.AddOrReplace(MakeStylus(4, -1, "New")));
    struct Case {
        int selected;  // 0: none
        UINT page;
    };
    // Stylus 3 has a qualified type and goes to the requalify page. Stylus 4 has type -1 and goes
    // to the qualify page, as does no selection at all.
    const Case cases[] = {{3, P::kReQualifyPage}, {4, P::kQualifyPage}, {0, P::kQualifyPage}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        RunPage([&](CPropertySheet& sheet, P& page) {
            if (c.selected) Click(page, c.selected);
            sheet.PressButton(PSBTN_NEXT);
            ASSERT_NE(sheet.GetActivePage(), nullptr);
            EXPECT_EQ(sheet.GetActivePage()->GetTemplateID(), c.page);
            Stylus_tp* pending = db.GetPendingStylus();
            ASSERT_NE(pending, nullptr);
            if (c.selected) {
                EXPECT_EQ(pending, db.FindStylus(c.selected));
            } else {
                // An id and a type of -1 mark a record that has been neither stored nor qualified.
                EXPECT_EQ(pending->id, -1);
                EXPECT_EQ(pending->qualType, -1);
                EXPECT_FALSE(db.Find(pending)) << "a fresh record, not in the database";
            }
            // Back on the manager, a record never stored is gone.
            sheet.SetActivePage(0);
            EXPECT_EQ(db.GetPendingStylus(), nullptr);
        });
        // Record 0 and four styli, so the fresh record of the last case has not slipped into the
        // database.
        EXPECT_EQ(db.GetCount(), 5);
    }
    // A refilled list has no row selected: the stylus selected before is no longer the one Next takes.
    RunPage([&](CPropertySheet& sheet, P& page) {
        Click(page, 3);
        // Duplicating fills the list again, which drops the selection of stylus 3. Next then
        // behaves as if nothing had been chosen.
        ChooseFromMenu(page, P::ID_DUPLICATE);
        sheet.PressButton(PSBTN_NEXT);
        EXPECT_EQ(sheet.GetActivePage()->GetTemplateID(), UINT(P::kQualifyPage));
        ASSERT_NE(db.GetPendingStylus(), nullptr);
        EXPECT_EQ(db.GetPendingStylus()->id, -1) << "a fresh record, not stylus 3";
    });
}

TEST_F(StylusSelectTest, NextWithTheHeadElsewhereWarnsAndIndexesItToTheStylus) {
    FillThree();
    HeadOnly head;
    InstallHost(db, head);
    db.FindStylus(3)->angleA = 45.0;
    db.FindStylus(3)->angleB = 90.0;
    struct Case {
        double a, b;
        bool warned;
    };
    // At 0 / 0 the head is away from the 45 / 90 of stylus 3, so there is one warning and one
    // move. At 45 / 90 there is neither, and both cases end at the same angles.
    for (const Case& c : {Case{0.0, 0.0, true}, Case{45.0, 90.0, false}}) {
        SCOPED_TRACE(c.a);
        head.a = c.a;
        head.b = c.b;
        head.indexed = 0;
        messages.clear();
        RunPage([&](CPropertySheet& sheet, P& page) {
            Click(page, 3);
            sheet.PressButton(PSBTN_NEXT);
            EXPECT_EQ(sheet.GetActivePage()->GetTemplateID(), UINT(P::kReQualifyPage));
        });
        EXPECT_EQ(messages, c.warned ? std::vector<CString>{"Move your probe to a safe location before the motorized probe "
                                                            "action can proceed!"}
                                     : std::vector<CString>{});
        EXPECT_EQ(head.indexed, c.warned ? 1 : 0);
        EXPECT_EQ(head.a, 45.0);
        EXPECT_EQ(head.b, 90.0);
    }
    // head is local to this test while db belongs to the fixture and lives longer, so the pointer
    // has to be taken back. An ASSERT added above would return early and skip this.
    db.stylusHost = nullptr;
}

TEST_F(StylusSelectTest, SetActiveMakesAQualifiedStylusCurrentAndFinishes) {
    FillThree();
    ASSERT_TRUE(db.AddOrReplace(MakeStylus(4, -1, "New")));
    // The refusal leaves the sheet open, so it is RunPage() that cancels it, hence IDCANCEL. The
    // choice of stylus 2 is not touched.
    const INT_PTR refused = RunPage([&](CPropertySheet&, P& page) {
        Click(page, 4);
        Press(page, "&+ Set Active");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "You can not set this Tip as Active. This Tip is not Qualified!");
        EXPECT_EQ(db.GetCurrent(), db.FindStylus(2));
    });
    EXPECT_EQ(refused, IDCANCEL);
    const INT_PTR finished = RunPage([&](CPropertySheet&, P& page) {
        Click(page, 3);
        // The plus key of the keypad does the same as the Set Active button. It ends the sheet, so
        // RunPage() does not cancel it.
        Key(page, Qt::Key_Plus, Qt::KeypadModifier);
    });
    EXPECT_EQ(finished, ID_WIZFINISH);
    EXPECT_EQ(db.GetCurrent(), db.FindStylus(3));
    StylusDb saved;
    ASSERT_TRUE(saved.Load());
    // The current stylus is saved along with the records, so a database loaded afresh has the same
    // one.
    EXPECT_EQ(saved.GetCurrent(), saved.FindStylus(3));
}

TEST_F(StylusSelectTest, SetActiveWithoutStyliAsksWhetherToStay) {
    // A new database has a default tip, and the question comes only when there is no stylus at
    // all.
    db.RemoveDefaultTip();
    struct Case {
        INT_PTR answer;
        INT_PTR result;
    };
    // Yes keeps the page open, and RunPage() then cancels it. No ends the sheet as Finish would.
    for (const Case& c : {Case{IDYES, IDCANCEL}, Case{IDNO, ID_WIZFINISH}}) {
        messages.clear();
        answers = {c.answer};
        const INT_PTR result = RunPage([&](CPropertySheet&, P& page) { Press(page, "&+ Set Active"); });
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], AfxLoadString(178));
        EXPECT_EQ(result, c.result);
    }
}

TEST_F(StylusSelectTest, TipsShowOnlyWithTheOptionAndSetActiveRetellsTheRemoveButton) {
    FillThree();
    for (bool tips : {false, true}) {
        SCOPED_TRACE(tips);
        systemState.machineFlags.SetWord(tips ? DWORD(CMMflags::ToolTips) : DWORD(0));
        RunPage([&](CPropertySheet&, P& page) {
            QWidget* remove = page.GetDlgItem(P::IDC_REMOVE)->GetSafeHwnd();
            EXPECT_EQ(page.List().GetSafeHwnd()->toolTip(),
                      tips ? "Show the list of all available, qualified Probe and sensors." : "");
            EXPECT_EQ(remove->toolTip(), tips ? "Removes the all or the current highlighted Probe and Sensor." : "");
            Click(page, 3);
            // With its real type stylus 3 would become active and the sheet would finish, leaving
            // no button to read the tip from.
            db.FindStylus(3)->qualType = -1;  // refused: the page stays to be read
            Press(page, "&+ Set Active");
            EXPECT_EQ(remove->toolTip(),
                      tips ? "Remove, will delete the one selected Probe or Sensor from the database." : "");
        });
        // Made qualified again so that the second pass starts from the same styli.
        db.FindStylus(3)->qualType = 1;
    }
}

TEST_F(StylusSelectTest, CancelGivesUpAWaitingRunStartAndDropsAFreshRecord) {
    FillThree();
    RunPage([&](CPropertySheet& sheet, P&) {
        // Nothing is selected, so Next makes a fresh record. Cancel is then pressed on the qualify
        // page and still has to drop it, and also clear the waiting run start.
        sheet.PressButton(PSBTN_NEXT);
        ASSERT_NE(db.GetPendingStylus(), nullptr);
        sheet.PressButton(PSBTN_CANCEL);
    });
    EXPECT_FALSE(host.runStart);
    EXPECT_EQ(db.GetPendingStylus(), nullptr);
    EXPECT_EQ(db.GetCount(), 4);
}

TEST_F(StylusSelectTest, EachListedStylusCarriesThePictureOfItsType) {
    FillThree();
    ASSERT_TRUE(db.AddOrReplace(MakeStylus(4, 22)));
    RunPage([&](CPropertySheet&, P& page) {
        // For the styli here the picture is the type plus one, so 0 gives 1, 1 gives 2 and 22
        // gives 23. Stylus 2 is the current one and its ball has picture 11 instead of 1.
        const std::vector<int> images = {1, 11, 2, 23};  // ball, the current ball, taper, pre-qualified cylinder
        for (int row = 0; row < 4; ++row) EXPECT_EQ(page.List().GetItemImage(row), images[size_t(row)]) << row;
        ASSERT_NE(page.List().GetImageList(LVSIL_SMALL), nullptr);
        // The index alone does not prove that anything is drawn, so the item itself is asked for
        // its icon.
        EXPECT_FALSE(View(page)->topLevelItem(0)->icon(0).isNull());
    });
}
