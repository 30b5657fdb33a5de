/*
 * Tests the fixture table CFcsDb, its file format, the conversion from the profile section and the
 * selection dialog that reads the table. FcsDbTest sets up a system folder and a responder that
 * stands in for the user: message boxes are logged in messages and answered from answers, and
 * dialogs go to onDialog. Round-trip tests save with one CFcsDb and load with another, so what
 * they compare has been through the file. FcsConversionTest adds a profile section of three
 * entries to that setup.
 */
#include <gtest/gtest.h>
#include <deque>
#include <functional>
#include <memory>
#include <vector>
#include "archivebytes.h"
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/messages.h"
#include "framework/gui/modal.h"
#include "framework/gui/tests/support/guitest.h"
#include "framework/gui/controls.h"
#include "ornvik/coordsys/fcsdb.h"
#include "ornvik/coordsys/fcsselectiondlg.h"

namespace {

// Differs from its own transpose, so swapped rows and columns in the file would fail the
// comparison.
const double kMatrix[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};

CFcsData Fixture(std::int32_t number, const char* label, std::int32_t state = CFcsData::kActive) {
    const double origin[3] = {1.5 * number, -2.25, 3.0};
    CFcsData d;
    d.Set(state, label, origin, kMatrix, number);
    return d;
}

// Writes the expected bytes of one record: state before number, then label, origin and the matrix
// row by row. With a one-letter label that makes 4 + 4 + 2 + 24 + 72 = 106 bytes.
Bytes& Body(Bytes& b, const CFcsData& d) {
    b.i32(d.state).i32(d.number).str(d.label);
    for (double v : d.origin) b.f64(v);
    for (const auto& row : d.matrix)
        for (double v : row) b.f64(v);
    return b;
}

class FcsDbTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        folder = AfxGetDataRoot() + "/system/";
        ASSERT_TRUE(AfxEnsureFolder(folder));
        AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Default System Dir", folder.c_str());
        // A dialog without onDialog set, or another kind of modal, fails the test instead of
        // waiting for a user. Message boxes get IDOK once the answers queue is empty.
        scope = std::make_unique<CModalResponderScope>([this](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::Dialog && onDialog) return onDialog(r.window);
            if (r.kind != ModalKind::MessageBox) {
                ADD_FAILURE() << "unexpected " << r.Describe();
                return r.defaultResult;
            }
            messages.push_back(r.text);
            if (answers.empty()) return IDOK;
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }
    void TearDown() override {
        scope.reset();
        GuiTest::TearDown();
    }
    CString Path() const { return folder + "Ornvik.ocs"; }
    std::vector<BYTE> FileBytes() const { return ReadWholeFile(Path().c_str()); }
    void WriteBytes(const std::vector<BYTE>& bytes) const {
        WriteFileAtomically(Path().c_str(), bytes.data(), bytes.size());
    }

    CString folder;
    std::vector<CString> messages;
    std::deque<int> answers;
    std::function<INT_PTR(CWnd*)> onDialog;
    std::unique_ptr<CModalResponderScope> scope;
};

TEST_F(FcsDbTest, FileHoldsTheArrayOfRecordsAndLoadsBackEqual) {
    CFcsDb db;
    db.Update(Fixture(1, "A"));
    db.Update(Fixture(2, "B", CFcsData::kLocked));
    ASSERT_EQ(db.Save(), 1);

    Bytes expected;
    expected.newClass("CDbTools", 0).u16(2);
    Body(expected.newClass("CFcsData", 0), Fixture(1, "A"));
    // Archive indexes count classes and objects together: CDbTools is 1, its object 2 and CFcsData
    // 3, so the second record refers to class 3.
    Body(expected.classRef(3), Fixture(2, "B", CFcsData::kLocked));
    // Two records of 106 bytes, 14 for each of the two class headers, 2 for the count and 2 for
    // the class reference: 212 + 28 + 4 = 244.
    EXPECT_EQ(expected.data.size(), 244u);
    EXPECT_EQ(FileBytes(), expected.data);

    CFcsDb back;
    ASSERT_EQ(back.Load(), 1);
    ASSERT_EQ(back.GetSize(), 2);
    EXPECT_TRUE(back.GetAt(0) == Fixture(1, "A"));
    EXPECT_TRUE(back.GetAt(1) == Fixture(2, "B", CFcsData::kLocked));
    EXPECT_TRUE(messages.empty());
}

TEST_F(FcsDbTest, TableWithoutArrayIsTheNullTagAlone) {
    CFcsDb db;
    ASSERT_EQ(db.Save(), 1);
    // A table that never got a record is saved as two zero bytes, which load as success with no
    // records, not as damage.
    EXPECT_EQ(FileBytes(), std::vector<BYTE>({0, 0}));
    CFcsDb back;
    EXPECT_EQ(back.Load(), 1);
    EXPECT_EQ(back.GetSize(), 0);
    // With true the call gives the highest number plus one, and an empty table counts as 0.
    EXPECT_EQ(back.GetMaxNumber(true), 1);
}

TEST_F(FcsDbTest, MissingFileLoadsNothingSilentlyAndCanBeSaved) {
    CFcsDb db;
    // Load returns 0 for a missing file, and unlike a damaged file this does not block a later
    // Save.
    EXPECT_EQ(db.Load(), 0);
    EXPECT_TRUE(messages.empty());
    db.Update(Fixture(4, "new"));
    EXPECT_EQ(db.Save(), 1);
    CFcsDb back;
    back.Load();
    EXPECT_TRUE(back.FindByNumber(4) == Fixture(4, "new"));
}

TEST_F(FcsDbTest, NameFromTheProfileStaysInTheSystemFolder) {
    AfxGetProfile().WriteProfileString("File Locations", "FcsDb", "../elsewhere/Fixtures.ocs");
    // Only the last part of the configured name is used; the ../elsewhere/ in front of it is
    // dropped.
    EXPECT_EQ(CFcsDb::GetFilePath(), folder + "Fixtures.ocs");
    AfxGetProfile().WriteProfileString("File Locations", "FcsDb", "");
    EXPECT_EQ(CFcsDb::GetFilePath(), "");
    CFcsDb db;
    EXPECT_EQ(db.Load(), 0);
}

TEST_F(FcsDbTest, FileCutAtAnyByteIsReportedAndNeverSavedOver) {
    CFcsDb db;
    db.Update(Fixture(1, "A"));
    db.Update(Fixture(2, "B"));
    ASSERT_EQ(db.Save(), 1);
    const std::vector<BYTE> whole = FileBytes();
    // Tries each proper prefix, from the empty file to one byte short of the whole.
    for (std::size_t n = 0; n < whole.size(); ++n) {
        const std::vector<BYTE> cut(whole.begin(), whole.begin() + long(n));
        WriteBytes(cut);
        messages.clear();
        CFcsDb damaged;
        // Damage still returns 1; it shows in the single message with the path and in the empty
        // table.
        EXPECT_EQ(damaged.Load(), 1) << n;
        EXPECT_EQ(damaged.GetSize(), 0) << n;
        ASSERT_EQ(messages.size(), 1u) << n;
        EXPECT_NE(messages[0].find(Path()), CString::npos) << messages[0];
        // Adding a record afterwards must not make the table savable, or the damaged file would be
        // overwritten.
        damaged.Update(Fixture(9, "would overwrite"));
        EXPECT_EQ(damaged.Save(), 0) << n;
        EXPECT_EQ(FileBytes(), cut) << n;
    }
}

TEST_F(FcsDbTest, ToggleRulesKeepLockedAndDeletedApart) {
    struct Case {
        std::int32_t state;
        bool lock;
        std::int32_t result;
    } cases[] = {
        {CFcsData::kActive, false, CFcsData::kDeleted}, {CFcsData::kDeleted, false, CFcsData::kActive},
        {CFcsData::kLocked, false, CFcsData::kLocked},  {CFcsData::kActive, true, CFcsData::kLocked},
        {CFcsData::kLocked, true, CFcsData::kActive},   {CFcsData::kDeleted, true, CFcsData::kDeleted},
    };
    // A locked record cannot be deleted nor a deleted one locked: those toggles return the state
    // unchanged. Number 6 was never added, so its toggle returns 0.
    for (const Case& c : cases) {
        CFcsDb db;
        db.Update(Fixture(5, "x", c.state));
        EXPECT_EQ(c.lock ? db.ToggleLocked(5) : db.ToggleDeleted(5), c.result) << c.state << c.lock;
        EXPECT_EQ(db.GetState(5), c.result);
        EXPECT_EQ(c.lock ? db.ToggleLocked(6) : db.ToggleDeleted(6), 0);
    }
}

TEST_F(FcsDbTest, NumbersAndLookUps) {
    CFcsDb db;
    EXPECT_EQ(db.GetMaxNumber(false), 0);
    EXPECT_EQ(db.FirstDeletedNumber(), 0);
    EXPECT_TRUE(db.FindByNumber(1) == CFcsData());
    db.Update(Fixture(3, "c"));
    db.Update(Fixture(7, "g", CFcsData::kDeleted));
    db.Update(Fixture(1, "a", CFcsData::kDeleted));
    EXPECT_EQ(db.GetMaxNumber(false), 7);
    EXPECT_EQ(db.GetMaxNumber(true), 8);
    // The search follows the order of insertion, not of numbers: 7 was added before 1.
    EXPECT_EQ(db.FirstDeletedNumber(), 7);
    // Updating a known number replaces the record in its place, so the size stays 3, and 1 becomes
    // the first deleted number.
    db.Update(Fixture(7, "again"));
    EXPECT_EQ(db.GetSize(), 3);
    EXPECT_EQ(db.GetAt(1).label, "again");
    EXPECT_EQ(db.FirstDeletedNumber(), 1);
    EXPECT_TRUE(db.GetAt(3) == CFcsData());
    EXPECT_TRUE(db.GetAt(-1) == CFcsData());
    db.DeleteAll();
    EXPECT_EQ(db.GetSize(), 0);
    EXPECT_EQ(db.GetMaxNumber(true), 1);
}

class FcsConversionTest : public FcsDbTest {
protected:
    void SetUp() override {
        FcsDbTest::SetUp();
        WriteSection();
    }
    static void WriteSection() {
        CProfile& p = AfxGetProfile();
        // Entry 1 is a normal fixture, entry 2 is unassigned with number 0, and entry 3 has a
        // negative number, which the conversion leaves out. Matrix cells encode their place: row
        // 2, column 0 of entry 1 is 1.20. Origin Y is not written, and the conversion test expects
        // it as 0.
        p.WriteProfileInt("FCS", "Number of Entries", 3);
        const int numbers[] = {4, 0, -1};
        const char* labels[] = {"Vice", "--- Not Assigned ---", "skipped"};
        for (int i = 1; i <= 3; ++i) {
            p.WriteProfileInt("FCS", FormatString("FCS Number %d", i).c_str(), numbers[i - 1]);
            p.WriteProfileString("FCS", FormatString("FCS Label %d", i).c_str(), labels[i - 1]);
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 3; ++col)
                    p.WriteProfileString("FCS", FormatString("FCS matrix %d%d %d", row, col, i).c_str(),
                                         FormatString("%d.%d%d", i, row, col).c_str());
            p.WriteProfileString("FCS", FormatString("Origin X %d", i).c_str(), "1.25");
            p.WriteProfileString("FCS", FormatString("Origin Z %d", i).c_str(), "-3");
        }
    }
    bool SectionKept() const { return AfxGetProfile().HasKey("FCS", "Number of Entries"); }
};

TEST_F(FcsConversionTest, YesConvertsEveryEntryIntoTheFileAndRemovesTheSection) {
    // The first pass answers yes at once, the second no and then yes; both have to convert. The
    // section is written again because a conversion removes it, and the file is deleted at the end
    // so the second pass starts without one.
    for (int secondYes = 0; secondYes < 2; ++secondYes) {
        WriteSection();
        answers = secondYes ? std::deque<int>{IDNO, IDYES} : std::deque<int>{IDYES};
        CFcsDb db;
        EXPECT_EQ(db.ConvertRegistry(), 1);
        EXPECT_FALSE(SectionKept());
        CFcsDb file;
        ASSERT_EQ(file.Load(), 1);
        ASSERT_EQ(file.GetSize(), 2);
        const CFcsData vice = file.GetAt(0), unassigned = file.GetAt(1);
        EXPECT_EQ(vice.number, 4);
        EXPECT_EQ(vice.label, "Vice");
        EXPECT_EQ(vice.state, CFcsData::kActive);
        EXPECT_EQ(vice.matrix[0][1], 1.01);
        EXPECT_EQ(vice.matrix[2][0], 1.20);
        EXPECT_EQ(vice.origin[0], 1.25);
        EXPECT_EQ(vice.origin[1], 0.0);
        EXPECT_EQ(vice.origin[2], -3.0);
        EXPECT_EQ(unassigned.number, 0);
        EXPECT_EQ(unassigned.state, CFcsData::kDeleted);
        EXPECT_EQ(unassigned.matrix[1][2], 2.12);
        // The question counts the section's entries, including the one that is left out.
        EXPECT_NE(messages.front().find("There are 3 Fixture"), CString::npos);
        CFile::Remove(Path().c_str());
        messages.clear();
    }
}

TEST_F(FcsConversionTest, CancelKeepsTheSectionAndNoAtBothDropsIt) {
    const struct {
        std::deque<int> answers;
        int result;
        bool kept;
    } cases[] = {{{IDCANCEL}, 0, true}, {{IDNO, IDCANCEL}, 0, true}, {{IDNO, IDNO}, 1, false}};
    // Cancel at either question keeps the section and returns 0, while two refusals drop it and
    // return 1. No case writes a file, and the emptied queue shows that each prepared answer was
    // used.
    for (const auto& c : cases) {
        WriteSection();
        answers = c.answers;
        CFcsDb db;
        EXPECT_EQ(db.ConvertRegistry(), c.result);
        EXPECT_EQ(SectionKept(), c.kept);
        EXPECT_FALSE(FileExists(Path()));
        EXPECT_TRUE(answers.empty());
    }
    // The last case removed the section, so nothing is asked and the prepared IDYES remains in the
    // queue.
    answers = {IDYES};
    CFcsDb none;
    EXPECT_EQ(none.ConvertRegistry(), 0);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(FcsConversionTest, DamagedFileKeepsTheSectionForTheNextLoad) {
    WriteBytes({0xFF, 0xFF, 0});
    answers = {IDYES};
    CFcsDb db;
    // The damaged file is not saved over, so removing the section here would lose its entries.
    EXPECT_EQ(db.ConvertRegistry(), 0);
    EXPECT_TRUE(SectionKept());
    EXPECT_EQ(FileBytes(), std::vector<BYTE>({0xFF, 0xFF, 0}));
}

struct SelectionView {
    std::vector<CString> entries;
    CString number, label, caption, note;
};

// Copies the texts while the dialog is open, so the tests can compare them after DoModal has
// returned.
SelectionView ReadSelection(CWnd* dlg) {
    SelectionView view;
    auto* combo = dynamic_cast<CComboBox*>(dlg->GetDlgItem(CFcsSelectionDlg::IDC_FCS));
    for (int i = 0; combo && i < combo->GetCount(); ++i) {
        CString text;
        combo->GetLBText(i, text);
        view.entries.push_back(text);
    }
    dlg->GetDlgItemText(CFcsSelectionDlg::IDC_CURRENT_NUMBER, view.number);
    dlg->GetDlgItemText(CFcsSelectionDlg::IDC_CURRENT_LABEL, view.label);
    dlg->GetDlgItemText(CFcsSelectionDlg::IDC_NUMBER_CAPTION, view.caption);
    dlg->GetDlgItemText(CFcsSelectionDlg::IDC_NOTE, view.note);
    return view;
}

TEST_F(FcsDbTest, SelectionListsEveryRecordAndMarksTheCurrentOne) {
    CFcsDb db;
    db.Update(Fixture(0, ""));
    db.Update(Fixture(3, "Vice", CFcsData::kDeleted));
    db.Update(Fixture(5, "Plate", CFcsData::kLocked));
    // The dialog is given no table and reads the file itself, so the records have to be saved
    // first.
    ASSERT_EQ(db.Save(), 1);
    const std::vector<BYTE> before = FileBytes();
    SelectionView view;
    onDialog = [&view](CWnd* dlg) -> INT_PTR {
        view = ReadSelection(dlg);
        dynamic_cast<CComboBox*>(dlg->GetDlgItem(CFcsSelectionDlg::IDC_FCS))->SetCurSel(2);
        // OK ends the dialog here, so DoModal returns IDOK and not the IDCANCEL below.
        PressButton(dlg, IDOK);
        return IDCANCEL;
    };
    CFcsSelectionDlg dlg;
    dlg.SetCurrentFcs(3);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetSelectedFcs(), 5);
    EXPECT_EQ(view.entries,
              (std::vector<CString>{"0  -  ", "3  -  Vice  <- Current Selection", "5  -  Plate"}));
    EXPECT_EQ(view.number, "3");
    EXPECT_EQ(view.label, "Vice");
    EXPECT_EQ(view.caption, "FCS No.");
    EXPECT_EQ(view.note, "");
    EXPECT_EQ(FileBytes(), before);
}

TEST_F(FcsDbTest, SelectionWithoutFixturesRefusesOk) {
    SelectionView view;
    onDialog = [&view](CWnd* dlg) -> INT_PTR {
        // OK is refused and the dialog stays open, so its note can still be read and the IDCANCEL
        // below becomes the result.
        PressButton(dlg, IDOK);
        view = ReadSelection(dlg);
        return IDCANCEL;
    };
    CFcsSelectionDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(view.entries, std::vector<CString>{"No Fixture Coordinate Systems avaiable"});
    EXPECT_EQ(view.note, "You have selected an invalid FCS, Please enter again.");
    EXPECT_EQ(dlg.GetSelectedFcs(), 0);
}

TEST_F(FcsDbTest, SelectionLeavesADamagedFileAsItWas) {
    const std::vector<BYTE> damaged = {0xFF, 0xFF, 0, 0, 8, 0, 'C', 'D'};
    WriteBytes(damaged);
    SelectionView view;
    onDialog = [&view](CWnd* dlg) -> INT_PTR {
        view = ReadSelection(dlg);
        return IDCANCEL;
    };
    CFcsSelectionDlg dlg;
    dlg.DoModal();
    // A damaged file leaves the list without entries, not even the placeholder shown when there
    // are no fixtures.
    EXPECT_TRUE(view.entries.empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(Path()), CString::npos);
    EXPECT_EQ(FileBytes(), damaged);
}

}  // namespace
