// The stylus database dialogs and the Enter Diameter page, driven through the modal seam as the operator
// drives them.
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/modal.h"
#include "framework/gui/propertysheet.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/probe/tests/probetest.h"
#include "ornvik/probe/stylusdbdlg.h"
#include "ornvik/probe/stylusdblist.h"
#include "ornvik/probe/stylusenterdia.h"
#include "ornvik/probe/styluslistdlg.h"
#include "ornvik/probe/stylusnamedlg.h"
#include "ornvik/ui/ornmessagedlg.h"

namespace {
// These tests play the operator against the stylus dialogs, with slots, the current name and
// database files kept in a test system folder. A responder installed by the fixture answers what
// the dialogs open, and hands the dialog under test to the operate function that the test set
// beforehand. That function fills in fields and presses buttons while the dialog is open.
// Afterwards the test compares the database in memory, the slot list, the current name and the
// files, which are read back through separate database objects. The current name decides which
// file a load or save touches, so helpers that change it put it back.
Stylus_tp* MakeStylus(int id, double dia, double x = 0.0, const char* label = "") {
    auto* s = new Stylus_tp;
    s->id = id;
    s->qualType = 0;
    s->diameter = dia;
    s->offset[0] = x;
    s->label = label;
    return s;
}

// A database file of the system folder holding the given styli.
void WriteDatabase(const char* name, std::vector<int> ids) {
    // Save takes no file name and goes by the current one, so the name is switched for the save
    // and put back afterwards. A test can therefore prepare a second file without changing which
    // database its dialog starts with.
    const CString previous = StylusDbList::ReadCurrent();
    StylusDb db;
    // Without the default tip the file holds just the ids passed in, which lets tests compare
    // whole lists such as {5}.
    db.RemoveDefaultTip();
    // The diameter follows from the id, so stylus 5 gets 0.5. The database takes over the
    // allocated record.
    for (int id : ids) db.AddOrReplace(MakeStylus(id, 0.1 * id));
    StylusDbList::WriteCurrent(name);
    ASSERT_TRUE(db.Save());
    StylusDbList::WriteCurrent(previous);
}

// Reads the file into a database of its own, so the result shows what was saved and not what the
// test's db still has in memory. The current name is switched for the load and then restored, as
// in WriteDatabase.
std::vector<int> IdsInFile(const char* name) {
    const CString previous = StylusDbList::ReadCurrent();
    StylusDbList::WriteCurrent(name);
    StylusDb db;
    db.RemoveDefaultTip();
    db.Load();
    StylusDbList::WriteCurrent(previous);
    return Ids(db);
}

// The texts of a combo box with their item data.
std::vector<std::pair<CString, int>> ComboItems(CWnd* dialog, int id) {
    std::vector<std::pair<CString, int>> items;
    auto* combo = static_cast<CComboBox*>(dialog->GetDlgItem(id));
    // A missing combo box gives an empty list, which then shows up as a failed comparison in the
    // test.
    for (int n = 0; combo && n < combo->GetCount(); ++n) {
        CString text;
        combo->GetLBText(n, text);
        // The item data is the slot number, not the position in the list: with slot 2 removed, the
        // second entry is {"Tips.db", 3}.
        items.emplace_back(text, int(combo->GetItemData(n)));
    }
    return items;
}

// A separate void function because the fatal assertion returns without a value, which the operate
// lambdas, returning INT_PTR, could not do themselves. A failure ends this helper but not the
// lambda that called it.
void Select(CWnd* dialog, int comboId, const char* text) {
    auto* combo = static_cast<CComboBox*>(dialog->GetDlgItem(comboId));
    ASSERT_GE(combo->SelectString(-1, text), 0) << text;
}

// A program whose first step carries the name of its stylus database and its styli.
std::unique_ptr<MainObject> MakeProgram(const char* dbName, std::vector<int> ids) {
    // The header step goes into the list before the name is set, because SetFirstStepText is given
    // no step and works on the program's first one.
    auto program = std::make_unique<MainObject>();
    auto* first = new ent_tp;
    first->kind = kKindHeader;
    program->steps->AddTail(first);
    program->SetFirstStepText(dbName, false);
    first->CreateDataArray();
    // Diameter and X offset follow from the id: stylus 3 gets 0.03 and 3.0. WriteDatabase would
    // give the same id 0.3, so program styli and file styli differ in more than their number.
    for (int id : ids) first->attributes->AddRecord(MakeStylus(id, 0.01 * id, double(id)));
    return program;
}

// Shared fixture: a test fills the slots, the current name and db, sets operate, then runs the
// dialog. Questions and file choices raised from inside operate are answered here from
// messageAnswer and picked, so they don't call operate a second time.
class StylusDbDialogTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        folder = UseTestSystemFolder();
        ASSERT_FALSE(folder.IsEmpty());
        db.RemoveDefaultTip();
        // The order of the checks matters. Message boxes, question dialogs and file dialogs are
        // settled first, and what remains is taken to be the dialog under test and goes to
        // operate.
        scope = std::make_unique<CModalResponderScope>([this](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                messages.push_back(r.text);
                return messageAnswer;
            }
            // A question shown as a dialog of its own is logged and answered like a message box,
            // so tests needn't know which of the two the code uses.
            if (auto* question = dynamic_cast<COrnMessageDlg*>(r.window)) {
                messages.push_back(question->GetMessage());
                return messageAnswer;
            }
            if (auto* files = dynamic_cast<CFileDialog*>(r.window)) {
                // An empty path stands for an operator who cancels the file dialog.
                if (picked.IsEmpty()) return IDCANCEL;
                files->SetSelectedPaths({picked});
                return IDOK;
            }
            // A dialog that no test prepared for fails the test and gets its default result, so
            // the run goes on without waiting for input.
            if (!operate) {
                ADD_FAILURE() << "unexpected " << r.Describe();
                return r.defaultResult;
            }
            return operate(r.window);
        });
    }
    void TearDown() override {
        // The responder refers to this fixture, so it is taken out before anything else is torn
        // down. The unit flag is global and would carry over into the next test if it stayed set.
        scope.reset();
        systemState.generalFlags.SetBits(Bitflags::Metric, false);
        GuiTest::TearDown();
    }
    CString Slot(int n) const { return StylusDbList::ReadSlot(n); }
    // The name is appended without a separator, so folder has to end with one.
    bool InFolder(const char* name) const { return FileExists(folder + name); }

    CString folder;
    StylusDb db;
    std::vector<CString> messages;
    // The button reported for message boxes and question dialogs; a test that needs another answer
    // sets it before the question comes up.
    INT_PTR messageAnswer = IDOK;
    CString picked;
    // Must be set before DoModal. The lambdas capture locals of the test by reference, so they may
    // run only while those locals exist.
    std::function<INT_PTR(CWnd*)> operate;
    // Declared last and so destroyed first, which keeps the members its lambda uses alive for as
    // long as the responder is installed.
    std::unique_ptr<CModalResponderScope> scope;
};

using NameDlg = CStylusNameDlg;

// No slot is written beforehand. Opening the dialog has to put Stylus.db into slot 1 and make it
// the current database, and the list has to show that one entry with slot number 1.
TEST_F(StylusDbDialogTest, AnEmptyListStartsWithTheMainDatabase) {
    std::vector<std::pair<CString, int>> items;
    CString current;
    operate = [&](CWnd* w) {
        items = ComboItems(w, NameDlg::IDC_DATABASES);
        w->GetDlgItemText(NameDlg::IDC_CURRENT, current);
        return INT_PTR(IDOK);
    };
    NameDlg dlg(db, nullptr, nullptr);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(items, (std::vector<std::pair<CString, int>>{{"Stylus.db", 1}}));
    EXPECT_EQ(Slot(1), CString("Stylus.db"));
    EXPECT_EQ(StylusDbList::ReadCurrent(), CString("Stylus.db"));
    EXPECT_EQ(current, CString("Stylus.db"));
}

// Slot 2 holds the removed marker between two live entries. The list must read past the gap to
// slot 3, and appending must reuse slot 2 instead of opening slot 4.
TEST_F(StylusDbDialogTest, ARemovedSlotIsSkippedAndTakesTheNextAppend) {
    StylusDbList::WriteSlot(1, "Stylus.db");
    StylusDbList::WriteSlot(2, StylusDbList::kRemovedSlot);
    StylusDbList::WriteSlot(3, "Tips.db");
    StylusDbList::WriteCurrent("Stylus.db");
    db.AddOrReplace(MakeStylus(1, 0.1));
    std::vector<std::pair<CString, int>> before, after;
    CString current;
    operate = [&](CWnd* w) {
        before = ComboItems(w, NameDlg::IDC_DATABASES);
        // Typed without an extension; the name is registered, shown and saved as Shop.db.
        w->SetDlgItemText(NameDlg::IDC_NAME, "Shop");
        PressButton(w, NameDlg::IDC_APPEND);
        after = ComboItems(w, NameDlg::IDC_DATABASES);
        w->GetDlgItemText(NameDlg::IDC_CURRENT, current);
        return INT_PTR(IDOK);
    };
    NameDlg dlg(db, nullptr, nullptr);
    dlg.DoModal();
    EXPECT_EQ(before, (std::vector<std::pair<CString, int>>{{"Stylus.db", 1}, {"Tips.db", 3}}));
    EXPECT_EQ(Slot(2), CString("Shop.db"));
    EXPECT_EQ(after.size(), 3u);
    EXPECT_EQ(current, CString("Shop.db"));
    // Appending also writes the database in memory, here stylus 1, under the new name.
    EXPECT_EQ(IdsInFile("Shop.db"), std::vector<int>{1});
}

TEST_F(StylusDbDialogTest, ADuplicateNameIsNotRegistered) {
    StylusDbList::WriteSlot(1, "Stylus.db");
    StylusDbList::WriteSlot(2, "Tips.db");
    operate = [&](CWnd* w) {
        // Typed without its extension, the name is still the registered one.
        w->SetDlgItemText(NameDlg::IDC_NAME, "Tips");
        PressButton(w, NameDlg::IDC_APPEND);
        return INT_PTR(IDOK);
    };
    NameDlg dlg(db, nullptr, nullptr);
    dlg.DoModal();
    EXPECT_EQ(dlg.GetNoteText(), AfxLoadString(498));
    // Slots 1 and 2 are taken, so a wrongly accepted name would turn up in slot 3.
    EXPECT_TRUE(Slot(3).IsEmpty());
}

TEST_F(StylusDbDialogTest, SetActiveSavesTheDatabaseInMemoryUnderTheOldNameFirst) {
    StylusDbList::WriteSlot(1, "Stylus.db");
    StylusDbList::WriteSlot(2, "Tips.db");
    StylusDbList::WriteCurrent("Stylus.db");
    WriteDatabase("Tips.db", {5});
    db.AddOrReplace(MakeStylus(1, 0.1));
    CString current;
    operate = [&](CWnd* w) {
        Select(w, NameDlg::IDC_DATABASES, "Tips.db");
        PressButton(w, NameDlg::IDC_SET_ACTIVE);
        w->GetDlgItemText(NameDlg::IDC_CURRENT, current);
        return INT_PTR(IDOK);
    };
    NameDlg dlg(db, nullptr, nullptr);
    dlg.DoModal();
    EXPECT_EQ(current, CString("Tips.db"));
    EXPECT_EQ(Ids(db), std::vector<int>{5});
    EXPECT_EQ(IdsInFile("Stylus.db"), std::vector<int>{1});
}

// The cases run in sequence on the same slots. The first two must leave the list as it was, and
// the third really removes Tips.db, so it has to stay last.
TEST_F(StylusDbDialogTest, DeletingKeepsTheMainDatabaseTheEmbeddedEntryAndEveryFile) {
    StylusDbList::WriteSlot(1, "Stylus.db");
    StylusDbList::WriteSlot(2, "Tips.db");
    StylusDbList::WriteCurrent("Tips.db");
    WriteDatabase("Stylus.db", {1});
    WriteDatabase("Tips.db", {5});
    // Supplies the program that the embedded entry refers to; the dialog gets it as its second
    // argument.
    const auto program = MakeProgram("Tips.db", {3});
    struct Case {
        const char* entry;
        CString note;
        CString message;
        CString slot1, slot2, current;
    } cases[] = {
        {"Stylus.db", AfxLoadString(496), "", "Stylus.db", "Tips.db", "Tips.db"},
        {"Embedded Stylus Db", AfxLoadString(307), AfxLoadString(2480), "Stylus.db", "Tips.db", "Tips.db"},
        {"Tips.db", AfxLoadString(307), "", "Stylus.db", StylusDbList::kRemovedSlot, "Stylus.db"},
    };
    for (const Case& c : cases) {
        messages.clear();
        // Both start with the opposite of what is expected, so the test also fails if operate
        // never runs.
        bool appendShown = true, deleteShown = false;
        operate = [&](CWnd* w) {
            // The list takes the focus (a dialog the seam answers is never shown, so it gets no focus events):
            // Set Active and Delete take the place of Append.
            static_cast<NameDlg*>(w)->OnListFocus();
            appendShown = w->GetDlgItem(NameDlg::IDC_APPEND)->IsWindowVisible();
            deleteShown = w->GetDlgItem(NameDlg::IDC_DELETE)->IsWindowVisible();
            Select(w, NameDlg::IDC_DATABASES, c.entry);
            PressButton(w, NameDlg::IDC_DELETE);
            return INT_PTR(IDOK);
        };
        NameDlg dlg(db, program.get(), nullptr);
        dlg.DoModal();
        EXPECT_FALSE(appendShown);
        EXPECT_TRUE(deleteShown);
        EXPECT_EQ(dlg.GetNoteText(), c.note) << c.entry;
        // An empty message in the table means that no question may appear, not that one with an
        // empty text does.
        EXPECT_EQ(messages, c.message.IsEmpty() ? std::vector<CString>{} : std::vector<CString>{c.message}) << c.entry;
        EXPECT_EQ(Slot(1), c.slot1) << c.entry;
        EXPECT_EQ(Slot(2), c.slot2) << c.entry;
        EXPECT_EQ(StylusDbList::ReadCurrent(), c.current) << c.entry;
    }
    // The current database was removed from the list: the main one is loaded, and both files stay.
    EXPECT_EQ(Ids(db), std::vector<int>{1});
    EXPECT_TRUE(InFolder("Tips.db"));
    EXPECT_TRUE(InFolder("Stylus.db"));
}

// The chosen file must be read and not written: its stylus 7 replaces stylus 1 in memory, while
// stylus 1 is first saved to Stylus.db. Mixing up the two steps would overwrite Old.db with stylus
// 1.
TEST_F(StylusDbDialogTest, ImportRegistersAnExistingFileAsItIs) {
    StylusDbList::WriteSlot(1, "Stylus.db");
    StylusDbList::WriteCurrent("Stylus.db");
    WriteDatabase("Old.db", {7});
    db.AddOrReplace(MakeStylus(1, 0.1));
    picked = folder + "Old.db";
    operate = [&](CWnd* w) {
        PressButton(w, NameDlg::IDC_IMPORT);
        return INT_PTR(IDOK);
    };
    NameDlg dlg(db, nullptr, nullptr);
    dlg.DoModal();
    EXPECT_EQ(dlg.m_strName, CString("Old.db"));
    EXPECT_EQ(Slot(2), CString("Old.db"));
    EXPECT_EQ(StylusDbList::ReadCurrent(), CString("Old.db"));
    EXPECT_EQ(IdsInFile("Old.db"), std::vector<int>{7});
    EXPECT_EQ(Ids(db), std::vector<int>{7});
    EXPECT_EQ(IdsInFile("Stylus.db"), std::vector<int>{1});
}

// Making the embedded entry active replaces the styli in memory with those of the program and
// gives the database a name of its own, after a message that the responder answers with OK.
TEST_F(StylusDbDialogTest, TheProgramsStyliBecomeTheActiveDatabase) {
    StylusDbList::WriteSlot(1, "Stylus.db");
    StylusDbList::WriteCurrent("Stylus.db");
    db.Reset();
    const auto program = MakeProgram("Stylus.db", {3, 4});
    CString current;
    operate = [&](CWnd* w) {
        Select(w, NameDlg::IDC_DATABASES, "Embedded Stylus Db");
        PressButton(w, NameDlg::IDC_SET_ACTIVE);
        w->GetDlgItemText(NameDlg::IDC_CURRENT, current);
        return INT_PTR(IDOK);
    };
    NameDlg dlg(db, program.get(), nullptr);
    dlg.DoModal();
    EXPECT_EQ(messages, std::vector<CString>{AfxLoadString(2479)});
    EXPECT_EQ(current, CString("Embedded.db"));
    // The stored name has no extension, while the dialog shows it as Embedded.db.
    EXPECT_EQ(StylusDbList::ReadCurrent(), CString("Embedded"));
    // Id 0 comes in addition to the program's 3 and 4, and the first of the program's styli, 3,
    // becomes the reference.
    EXPECT_EQ(Ids(db), (std::vector<int>{0, 3, 4}));
    EXPECT_EQ(db.GetReferenceStylus(), db.FindStylus(3));
    EXPECT_EQ(db.embeddedData, 1);
}

using ChoiceDlg = CStylusDbDlg;

TEST_F(StylusDbDialogTest, SwitchingToAnUnregisteredDatabaseMakesItFromTheProgramsStyli) {
    StylusDbList::WriteSlot(1, "Stylus.db");
    StylusDbList::WriteCurrent("Stylus.db");
    db.AddOrReplace(MakeStylus(1, 0.1));
    struct Case {
        const char* recorded;
        const char* file;
    } cases[] = {
        {"C:\\Shop\\Line 4.db", "Line 4.db"},
        // A recorded name never leaves the system folder.
        {"../x", "x.db"},
    };
    for (const Case& c : cases) {
        const auto program = MakeProgram(c.recorded, {2, 3});
        CString offer;
        operate = [&](CWnd* w) {
            w->GetDlgItemText(ChoiceDlg::IDC_SWITCH_TEXT, offer);
            PressButton(w, ChoiceDlg::IDC_SWITCH);
            // DoModal is still expected to return IDOK: the result set by the pressed button
            // counts, and the value returned here would matter only if no button had closed the
            // dialog. Other tests in this file rely on the same rule.
            return INT_PTR(IDCANCEL);
        };
        ChoiceDlg dlg(db, *program);
        EXPECT_EQ(dlg.DoModal(), IDOK) << c.recorded;
        EXPECT_TRUE(dlg.IsUnregistered()) << c.recorded;
        EXPECT_EQ(offer, FormatString(AfxLoadString(2539).c_str(), c.file)) << c.recorded;
        EXPECT_EQ(StylusDbList::ReadCurrent(), CString(c.file)) << c.recorded;
        EXPECT_TRUE(InFolder(c.file)) << c.recorded;
        EXPECT_EQ(Ids(db), (std::vector<int>{0, 2, 3})) << c.recorded;
        EXPECT_EQ(db.GetReferenceStylus(), db.FindStylus(2)) << c.recorded;
        EXPECT_EQ(db.embeddedData, 0) << c.recorded;
        StylusDbList::WriteCurrent("Stylus.db");
    }
    // Each case registers one name, so the two fill slots 2 and 3 in the order of the table.
    EXPECT_EQ(Slot(2), CString("Line 4.db"));
    EXPECT_EQ(Slot(3), CString("x.db"));
    // The same name resolved against the parent folder must not exist, with or without the
    // extension.
    EXPECT_FALSE(FileExists(folder + "../x.db"));
    EXPECT_FALSE(FileExists(folder + "../x"));
}

// The slot says TIPS.db and the program Tips.db, so names are matched without regard to case. The
// current name then takes the spelling of the program.
TEST_F(StylusDbDialogTest, SwitchingToARegisteredDatabaseSavesTheCurrentOneFirst) {
    StylusDbList::WriteSlot(1, "Stylus.db");
    StylusDbList::WriteSlot(2, "TIPS.db");
    StylusDbList::WriteCurrent("Stylus.db");
    WriteDatabase("Tips.db", {6});
    db.AddOrReplace(MakeStylus(1, 0.1));
    const auto program = MakeProgram("Tips.db", {2});
    operate = [&](CWnd* w) {
        PressButton(w, ChoiceDlg::IDC_SWITCH);
        return INT_PTR(IDCANCEL);
    };
    ChoiceDlg dlg(db, *program);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(dlg.IsUnregistered());
    EXPECT_EQ(StylusDbList::ReadCurrent(), CString("Tips.db"));
    // Stylus 6 comes from the registered file; the program's own stylus 2 must not replace it.
    EXPECT_EQ(Ids(db), std::vector<int>{6});
    EXPECT_EQ(IdsInFile("Stylus.db"), std::vector<int>{1});
}

TEST_F(StylusDbDialogTest, UseCurrentRecordsTheCurrentNameAndCancelChangesNothing) {
    StylusDbList::WriteSlot(1, "Stylus.db");
    StylusDbList::WriteCurrent("Stylus.db");
    db.AddOrReplace(MakeStylus(1, 0.1));
    // The cast gives both list elements the type int, which the braced list needs to deduce its
    // own. Each button gets a fresh program, since the first one changes the recorded name.
    for (int button : {int(ChoiceDlg::IDC_USE_CURRENT), IDCANCEL}) {
        const auto program = MakeProgram("Other.db", {2});
        CString note;
        operate = [&](CWnd* w) {
            w->GetDlgItemText(ChoiceDlg::IDC_NOTE, note);
            PressButton(w, button);
            return INT_PTR(IDCANCEL);
        };
        ChoiceDlg dlg(db, *program);
        EXPECT_EQ(dlg.DoModal(), button == IDCANCEL ? IDCANCEL : IDOK);
        EXPECT_EQ(note, FormatString(AfxLoadString(2481).c_str(), "Other.db", "Stylus.db"));
        // Use Current writes Stylus.db into the program, while Cancel leaves Other.db there. With
        // either button the database, the current name, the slots and the folder stay as they
        // were.
        EXPECT_EQ(program->GetFirstStepText(""), CString(button == IDCANCEL ? "Other.db" : "Stylus.db"));
        EXPECT_EQ(Ids(db), std::vector<int>{1});
        EXPECT_EQ(StylusDbList::ReadCurrent(), CString("Stylus.db"));
        EXPECT_TRUE(Slot(2).IsEmpty());
        EXPECT_FALSE(InFolder("Other.db"));
    }
}

using ListDlg = CStylusListDlg;

// Chooses the stylus's row and opens its fields.
void EditRow(CWnd* w, int row) {
    auto* list = static_cast<CListCtrl*>(w->GetDlgItem(ListDlg::IDC_STYLI));
    // The row has to be selected before Edit is pressed, because the button itself is told nothing
    // about which row is meant.
    list->SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    PressButton(w, ListDlg::IDC_EDIT);
}

// The three numeric fields are tried one at a time with "1,5x". An update must then give one
// message naming the field, stay in edit mode and leave the stored record as it was, so no partly
// accepted input gets in.
TEST_F(StylusDbDialogTest, TheDetailedListRefusesAFieldThatIsNoNumber) {
    db.AddOrReplace(MakeStylus(1, 0.125, 2.0, "T1"));
    const struct {
        int field;
        const char* name;
    } cases[] = {{ListDlg::IDC_DIAMETER, "diameter"}, {ListDlg::IDC_X, "X position"}, {ListDlg::IDC_Z, "Z position"}};
    for (const auto& c : cases) {
        messages.clear();
        bool stillEditing = false;
        operate = [&](CWnd* w) {
            EditRow(w, 0);
            w->SetDlgItemText(c.field, "1,5x");
            PressButton(w, ListDlg::IDC_UPDATE);
            stillEditing = static_cast<ListDlg*>(w)->IsEditMode();
            return INT_PTR(IDCANCEL);
        };
        ListDlg dlg(db, false);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        ASSERT_EQ(messages.size(), 1u) << c.name;
        EXPECT_NE(messages[0].Find(c.name), -1) << messages[0];
        EXPECT_TRUE(stillEditing) << c.name;
        const Stylus_tp* s = db.FindStylus(1);
        EXPECT_EQ(s->diameter, 0.125);
        EXPECT_EQ(s->offset[0], 2.0);
        EXPECT_EQ(s->offset[2], 0.0);
    }
}

// After an update, Cancel asks one question. Cancel as its answer returns to the dialog, where OK
// then saves; No restores the old diameter in memory and in the file; Yes keeps and saves the new
// one.
TEST_F(StylusDbDialogTest, CancelAfterAnUpdateAsksAndNoRestoresTheFile) {
    db.AddOrReplace(MakeStylus(1, 0.125, 2.0, "T1"));
    ASSERT_TRUE(db.Save());
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    const struct {
        INT_PTR answer;
        int result;
        double diameter;   // in memory afterwards
        double saved;      // in the file
    } cases[] = {
        {IDCANCEL, IDOK, 0.25, 0.25},  // back to the dialog, then OK saves
        {IDNO, IDCANCEL, 0.125, 0.125},
        {IDYES, IDOK, 0.25, 0.25},
    };
    for (const auto& c : cases) {
        // An earlier case can leave 0.25 in memory and on disk, so both are set back to 0.125
        // before the dialog opens.
        db.FindStylus(1)->diameter = 0.125;
        ASSERT_TRUE(db.Save());
        messages.clear();
        messageAnswer = c.answer;
        operate = [&](CWnd* w) {
            EditRow(w, 0);
            // The metric flag is on, so this is 6.35 mm, and 6.35 / 25.4 = 0.25, the stored value
            // in inches.
            w->SetDlgItemText(ListDlg::IDC_DIAMETER, "6.35");
            PressButton(w, ListDlg::IDC_UPDATE);
            PressButton(w, IDCANCEL);
            if (c.answer == IDCANCEL) PressButton(w, IDOK);
            return INT_PTR(IDCANCEL);
        };
        ListDlg dlg(db, true);
        EXPECT_EQ(dlg.DoModal(), c.result) << c.answer;
        EXPECT_EQ(messages, std::vector<CString>{AfxLoadString(1469)}) << c.answer;
        EXPECT_NEAR(db.FindStylus(1)->diameter, c.diameter, 1e-12) << c.answer;
        // A second database object shows what the file holds, apart from what db has in memory.
        StylusDb file;
        file.Load();
        EXPECT_NEAR(file.FindStylus(1)->diameter, c.saved, 1e-12) << c.answer;
    }
}

// The adjustment is added to the position: 2.0 + 0.5 shows as 2.50000, while Y, whose adjustment
// is left empty, stays 0.00000. The adjustment field is then cleared, so pressing the button again
// would not add the 0.5 twice.
TEST_F(StylusDbDialogTest, TheRelativeAdjustmentMovesThePositionFields) {
    db.AddOrReplace(MakeStylus(1, 0.125, 2.0, "T1"));
    CString x, y, adjust;
    operate = [&](CWnd* w) {
        EditRow(w, 0);
        w->SetDlgItemText(ListDlg::IDC_ADJUST_X, "0.5");
        PressButton(w, ListDlg::IDC_APPLY_ADJUSTMENT);
        w->GetDlgItemText(ListDlg::IDC_X, x);
        w->GetDlgItemText(ListDlg::IDC_Y, y);
        w->GetDlgItemText(ListDlg::IDC_ADJUST_X, adjust);
        // OK stores the open fields too; Update is not pressed in this test.
        PressButton(w, IDOK);
        return INT_PTR(IDCANCEL);
    };
    ListDlg dlg(db, false);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(x, CString("2.50000"));
    EXPECT_EQ(y, CString("0.00000"));
    EXPECT_TRUE(adjust.IsEmpty());
    EXPECT_EQ(db.FindStylus(1)->offset[0], 2.5);
}

// The page the wizard goes to after an entered diameter.
class ManagerStandIn : public CPropertyPage {
public:
    ManagerStandIn() : CPropertyPage(StylusEnterDia::IDD_STYLUS_MANAGER) {
        // The constructor runs once per table row, so the template is registered only if it isn't
        // there yet.
        if (!AfxFindDialogTemplate(StylusEnterDia::IDD_STYLUS_MANAGER))
            AfxRegisterDialogTemplate({StylusEnterDia::IDD_STYLUS_MANAGER, "Stylus Manager", 100, 50, {}});
    }
};

// The limit of ten inches is checked in inches whatever the unit: 254 mm is 254 / 25.4 = 10 and
// passes, while 254.03 mm is about 10.0012 and is refused. Diameters are stored in inches.
TEST_F(StylusDbDialogTest, EnterDiameterTakesUpToTenInchesInEitherUnit) {
    const struct {
        bool metric;
        const char* text;
        bool convert;  // the operator presses "Inch -> Metric" after typing
        bool accepted;
        double diameter;
    } cases[] = {
        {false, "10", false, true, 10.0},
        {true, "254", false, true, 10.0},
        {false, "10", true, true, 10.0},
        {true, "0.25", true, true, 0.25},
        {false, "10.001", false, false, 0.0},
        {true, "254.03", false, false, 0.0},
        {false, "abc", false, false, 0.0},
    };
    for (const auto& c : cases) {
        // Clears the stylus stored by the previous case, so that number 1 is free again.
        db.Reset();
        systemState.generalFlags.SetBits(Bitflags::Metric, c.metric);
        auto pending = std::make_unique<Stylus_tp>();
        // The page works on the pending stylus, so it is set before the sheet runs. The unique_ptr
        // remains its owner until the database has stored it.
        db.SetPendingStylus(pending.get());
        StylusEnterDia page(db);
        ManagerStandIn manager;
        CPropertySheet sheet("Probes / Sensor Manager");
        sheet.AddPage(&page);
        sheet.AddPage(&manager);
        sheet.SetWizardMode();
        CString unitLine, caption;
        CPropertyPage* shown = nullptr;
        operate = [&](CWnd* w) {
            auto* s = static_cast<CPropertySheet*>(w);
            page.SetDlgItemText(StylusEnterDia::IDC_VALUE, c.text);
            // The typed number counts as inches here and is converted to millimetres. In the
            // metric row 0.25 becomes 6.35, which is stored as 0.25 again; without the button it
            // would have been read as 0.25 mm.
            if (c.convert) PressButton(&page, StylusEnterDia::IDC_TOGGLE_UNIT);
            page.GetDlgItemText(StylusEnterDia::IDC_TOGGLE_UNIT, caption);
            s->PressButton(PSBTN_NEXT);
            shown = s->GetActivePage();
            page.GetDlgItemText(StylusEnterDia::IDC_UNIT_LINE, unitLine);
            s->PressButton(PSBTN_CANCEL);
            return INT_PTR(IDCANCEL);
        };
        sheet.DoModal();
        EXPECT_EQ(caption, AfxLoadString(c.convert ? 821 : 820)) << c.text;
        if (c.accepted) {
            EXPECT_EQ(shown, &manager) << c.text;
            // The database now owns the record, so the unique_ptr lets go of it; otherwise it
            // would be deleted twice.
            pending.release();
            const Stylus_tp* stored = db.FindStylus(1);
            ASSERT_NE(stored, nullptr) << c.text;
            EXPECT_NEAR(stored->diameter, c.diameter, 1e-12) << c.text;
            EXPECT_EQ(stored->qualType, 3);
            EXPECT_EQ(db.GetPendingStylus(), nullptr);
            // Storing the new stylus doesn't make it the current one.
            EXPECT_NE(db.GetCurrent(), stored);
            StylusDb file;
            ASSERT_TRUE(file.Load());
            EXPECT_TRUE(file.HasStylus(1));
        } else {
            EXPECT_EQ(shown, &page) << c.text;
            EXPECT_EQ(unitLine, AfxLoadString(174)) << c.text;
            // A refused entry leaves the pending stylus with neither type nor number, ready for
            // another try.
            EXPECT_EQ(pending->qualType, -1) << c.text;
            EXPECT_EQ(pending->id, -1) << c.text;
            EXPECT_FALSE(db.HasStylus(1)) << c.text;
            // The record is deleted at the end of this round, so the database must stop pointing
            // to it first.
            db.SetPendingStylus(nullptr);
        }
    }
}

TEST_F(StylusDbDialogTest, EnterDiameterShowsTheUnitAndGoesBackToQualify) {
    for (bool metric : {false, true}) {
        systemState.generalFlags.SetBits(Bitflags::Metric, metric);
        StylusEnterDia page(db);
        CPropertySheet sheet("Probes / Sensor Manager");
        sheet.AddPage(&page);
        sheet.SetWizardMode();
        CString note, unitLine;
        // The starting values are the opposite of the expected ones, so a lambda that never runs
        // can't pass.
        bool nextBefore = true, nextAfter = false, nextNegative = true;
        operate = [&](CWnd* w) {
            page.GetDlgItemText(StylusEnterDia::IDC_NOTE, note);
            page.GetDlgItemText(StylusEnterDia::IDC_UNIT_LINE, unitLine);
            nextBefore = w->GetDlgItem(ID_WIZNEXT)->IsWindowEnabled();
            page.SetDlgItemText(StylusEnterDia::IDC_VALUE, "0.5");
            nextAfter = w->GetDlgItem(ID_WIZNEXT)->IsWindowEnabled();
            // Typed after a valid value, so this shows that Next is disabled again and did not
            // merely stay disabled.
            page.SetDlgItemText(StylusEnterDia::IDC_VALUE, "-0.5");
            nextNegative = w->GetDlgItem(ID_WIZNEXT)->IsWindowEnabled();
            static_cast<CPropertySheet*>(w)->PressButton(PSBTN_CANCEL);
            return INT_PTR(IDCANCEL);
        };
        sheet.DoModal();
        EXPECT_EQ(note, AfxLoadString(1355));
        EXPECT_EQ(unitLine, AfxLoadString(metric ? 1361 : 1362));
        EXPECT_FALSE(nextBefore);
        EXPECT_TRUE(nextAfter);
        EXPECT_FALSE(nextNegative);
        // The sheet has no page with this id, so the handler is called directly and its answer,
        // the page to go to, is checked.
        EXPECT_EQ(page.OnWizardBack(), StylusEnterDia::IDD_QUALIFY);
    }
}
}  // namespace
