// The file-name index of the production cell, edited in the dialog of Production Controls/File Name
// Index List and kept in the control-file database.
#include <fstream>
#include "framework/core/file.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/program/filenamectrltool.h"
#include "ornvik/program/records/filenameindex.h"
#include "apptest.h"
#include "menudialog.h"

namespace {
using Tool = CFileNameCtrlTool;

// Each test stores a database through StoreIndexes, edits it in the dialog through OpenTool and
// compares the file through StoredIndexes. Both storage helpers end by deleting program object 3,
// so the dialog and the next check start from the file and not from records still in memory.
class FileNameIndexTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the helpers can
        // use m_frame without a check of their own.
        ASSERT_NE(Start(), nullptr);
    }
    CString DatabasePath() const { return SystemFolder() + "FileCtrl.OCF"; }
    // Gives null while no database is loaded. The object is looked up anew on each call, because
    // the helpers delete and reload it and a kept pointer would dangle.
    CDataArray* Records() {
        MainObject* db = m_frame->Document().GetProgramObject(3);
        ent_tp* header = db ? db->GetHeaderStep() : nullptr;
        return header ? header->attributes : nullptr;
    }
    // A database holding a program under each of the indexes.
    void StoreIndexes(const std::vector<int>& indexes) {
        // Records() is dereferenced unchecked in the loop, so a failed load has to stop here. The
        // assertion leaves only this helper, not the calling test.
        ASSERT_EQ(m_frame->Program().LoadCtrlFileDb(), 1);
        for (int index : indexes)
            Records()->SetFileNameIndex(FormatString("/parts/P%d.ovk", index), FormatString("Part %d", index), index);
        ASSERT_EQ(m_frame->Program().SaveCtrlFileDb(), 1);
        m_frame->Document().DeleteProgramObject(3);
    }
    // The stored index as the next load reads it: "index name description" a line.
    CString StoredIndexes() {
        // An ASSERT cannot stand in a function that returns a value, so a failed load is only
        // recorded; the loop then finds no records and the text stays empty.
        EXPECT_EQ(m_frame->Program().LoadCtrlFileDb(), 1);
        CString text;
        // Walking the index values gives lines in index order, however the records are held. A
        // free index gives no line: {0, 1, 5} yields three.
        for (int index = 0; index < Tool::kIndexCount; ++index)
            if (const CFileNameIndex* r = Records() ? Records()->FindFileNameIndex(index) : nullptr)
                text += FormatString("%d %s %s\n", index, r->name.c_str(), r->description.c_str());
        m_frame->Document().DeleteProgramObject(3);
        return text;
    }
    // The dialog from its menu item; the message boxes answered in turn, their texts kept.
    void OpenTool(const std::function<void(Tool&)>& use, std::vector<int> answers = {}) {
        EXPECT_TRUE(OpenFromMenu<Tool>(*m_frame, "File Name Index List", use, std::move(answers), &m_messages));
    }
    static void Click(Tool& tool, int row) {
        // The handler is called directly with null arguments, so the row must already be selected
        // when it runs.
        tool.GetList().SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        tool.OnListClick(nullptr, nullptr);
    }
    static void Enter(Tool& tool, const char* name, const char* description) {
        Type(&tool, Tool::IDC_NAME, name);
        Type(&tool, Tool::IDC_DESCRIPTION, description);
        // The button's caption changes between "Add File" and "Update File". Pressing whatever it
        // reads at the moment makes this helper add or update according to the state the dialog is
        // in.
        EXPECT_TRUE(PressCaption(&tool, Read(&tool, Tool::IDC_ADD_FILE).c_str()));
    }
    std::vector<CString> m_messages;
};
}  // namespace

TEST_F(FileNameIndexTest, ANewFileTakesTheLowestFreeIndexAndAnAssignedPathKeepsItsIndex) {
    StoreIndexes({0, 1, 5});
    OpenTool([&](Tool& tool) {
        ASSERT_EQ(tool.GetList().GetItemCount(), 3);
        EXPECT_EQ(tool.GetList().GetItemText(0, 1), "0000");
        // The row is not the index: row 2 holds index 5, shown as four binary digits, 4 + 1 =
        // 0101.
        EXPECT_EQ(tool.GetList().GetItemText(2, 1), "0101");
        // With 0, 1 and 5 taken, the lowest free index is 2.
        Enter(tool, "/parts/New.ovk", "New part");
        // This path already has index 5, so only its description changes and the count becomes 4,
        // not 5.
        Enter(tool, "/parts/P5.ovk", "Part five");
        EXPECT_EQ(tool.GetList().GetItemCount(), 4);
        EXPECT_TRUE(PressCaption(&tool, "OK"));
    });
    EXPECT_EQ(StoredIndexes(), "0 /parts/P0.ovk Part 0\n1 /parts/P1.ovk Part 1\n2 /parts/New.ovk New part\n"
                               "5 /parts/P5.ovk Part five\n");
    EXPECT_EQ(m_frame->Document().GetProgramObject(3), nullptr) << "the database is not kept loaded";
    EXPECT_EQ(Tool::GetSwitchText(15), "1111");
}

TEST_F(FileNameIndexTest, SixteenEntriesRefuseANewFileWhileAClickedEntryIsStillUpdated) {
    std::vector<int> all;
    // Fills every index from 0 to kIndexCount - 1, which leaves none free for a new path.
    for (int i = 0; i < Tool::kIndexCount; ++i) all.push_back(i);
    StoreIndexes(all);
    OpenTool([&](Tool& tool) {
        Enter(tool, "/parts/Seventeenth.ovk", "");
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_NE(m_messages[0].find("maximum of 16 possible entries"), CString::npos) << m_messages[0];
        // With no gaps in the indexes, row 3 is also index 3, or 2 + 1 = 0011 as switches.
        Click(tool, 3);
        EXPECT_EQ(Read(&tool, Tool::IDC_INDEX), "3");
        EXPECT_EQ(Read(&tool, Tool::IDC_SWITCHES), "0011");
        EXPECT_EQ(Read(&tool, Tool::IDC_ADD_FILE), "Update File");
        // In update mode the new path replaces the entry at index 3, so the full list is no
        // obstacle and the message count stays at 1.
        Enter(tool, "/parts/Other.ovk", "Moved");
        EXPECT_EQ(Read(&tool, Tool::IDC_ADD_FILE), "Add File");
        EXPECT_EQ(m_messages.size(), 1u);
        EXPECT_TRUE(PressCaption(&tool, "OK"));
    });
    const CString stored = StoredIndexes();
    EXPECT_NE(stored.find("3 /parts/Other.ovk Moved\n"), CString::npos) << stored;
    EXPECT_EQ(stored.find("Seventeenth"), CString::npos) << stored;
}

TEST_F(FileNameIndexTest, CancelAfterAChangeAsksAndADamagedDatabaseIsNeverStoredOver) {
    StoreIndexes({0});
    OpenTool(
        [&](Tool& tool) {
            Click(tool, 0);
            EXPECT_TRUE(PressCaption(&tool, "D&elete File"));
            EXPECT_EQ(tool.GetList().GetItemCount(), 0);
            // The two answers at the end of the call are used in order: IDCANCEL for this press,
            // which leaves the dialog open, and IDNO for the second, which closes it without
            // storing the deletion.
            EXPECT_TRUE(PressCaption(&tool, "Cancel"));
            EXPECT_TRUE(tool.GetSafeHwnd() != nullptr) << "Cancel to the question keeps the dialog";
            EXPECT_TRUE(PressCaption(&tool, "Cancel"));
        },
        {IDCANCEL, IDNO});
    ASSERT_EQ(m_messages.size(), 2u);
    EXPECT_NE(m_messages[0].find("There exists unsaved changes"), CString::npos) << m_messages[0];
    EXPECT_EQ(StoredIndexes(), "0 /parts/P0.ovk Part 0\n") << "No discards the change";

    const std::string damaged = "not a control-file database";
    // The temporary stream is destroyed at the end of the statement, so the file is written and
    // closed before the dialog opens it.
    std::ofstream(DatabasePath().c_str(), std::ios::binary | std::ios::trunc) << damaged;
    // Without this the two texts from the first dialog would satisfy the check for a message
    // below.
    m_messages.clear();
    OpenTool([&](Tool& tool) {
        EXPECT_EQ(tool.GetList().GetItemCount(), 0);
        Enter(tool, "/parts/New.ovk", "");
        EXPECT_EQ(tool.GetList().GetItemCount(), 0) << "nothing to add to";
        EXPECT_TRUE(PressCaption(&tool, "OK"));
    });
    ASSERT_FALSE(m_messages.empty());
    EXPECT_NE(m_messages.back().find("An error occurred while attempting to read the database file."), CString::npos)
        << m_messages.back();
    // OK was pressed in the dialog, so unchanged bytes show that nothing was written over the
    // unreadable file.
    const std::vector<BYTE> bytes = ReadWholeFile(DatabasePath().c_str());
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), damaged);
}

TEST_F(FileNameIndexTest, MoveUpAndDownExchangeTheIndexesOfTwoRowsAndTheMovedProgramStaysSelected) {
    StoreIndexes({0, 1, 5});
    OpenTool([&](Tool& tool) {
        Click(tool, 0);
        EXPECT_TRUE(PressCaption(&tool, "Move &Up"));
        EXPECT_FALSE(tool.IsModified()) << "the first row has none above";
        Click(tool, 2);
        EXPECT_TRUE(PressCaption(&tool, "Move &Up"));
        // Pressed without a new click, this works only if the selection follows the program. P5
        // goes from index 5 to 1 and then to 0; a selection left on row 2 would move P1 up and
        // undo the first step.
        EXPECT_TRUE(PressCaption(&tool, "Move &Up"));
        EXPECT_EQ(tool.GetList().GetItemText(0, 2), "/parts/P5.ovk");
        EXPECT_EQ(tool.GetList().GetItemText(0, 1), "0000");
        EXPECT_EQ(Read(&tool, Tool::IDC_ADD_FILE), "Add File");
        // Row 1 is now P0 with index 1. The first move down exchanges it with P1 and gives it 5;
        // the second finds no row below and changes nothing. The indexes in use remain 0, 1 and 5.
        Click(tool, 1);
        EXPECT_TRUE(PressCaption(&tool, "Move &Down"));
        EXPECT_TRUE(PressCaption(&tool, "Move &Down"));
        EXPECT_TRUE(tool.IsModified());
        EXPECT_TRUE(PressCaption(&tool, "OK"));
    });
    EXPECT_EQ(StoredIndexes(), "0 /parts/P5.ovk Part 5\n1 /parts/P1.ovk Part 1\n5 /parts/P0.ovk Part 0\n");
}
