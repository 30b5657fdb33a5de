// The project's file through OrnCalibration's own menus, as the operator saves, opens and reopens it.
#include <filesystem>
#include <fstream>
#include "calframetest.h"
#include "framework/gui/docids.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/menu.h"

namespace {

// Drives the frame's real menu commands to save, close, open and reopen a project, answering the
// dialogs that come up along the way. FromMenu checks an item's caption and enabled state, runs
// its command with a responder in place, and records the file dialog's start folder in starts and
// other questions in messages. Both lists grow until a test clears them, so a test that counts
// messages must clear them just before the step it measures. The tests then compare the project's
// state with the bytes on disk, one of them after altering those bytes.
class CalProjectFileTest : public CalFakeTest {
protected:
    // The frame's menu item of that command, which must show that text and be enabled, picked with the
    // file dialog answered by path and every other question kept in messages and answered by answer.
    void FromMenu(UINT id, const char* caption, const CString& path = {}, INT_PTR answer = IDOK) {
        // Brings captions and enabled states up to date before they are read below. A failed
        // ASSERT in here leaves only this helper, so the tests check Project() again afterwards.
        m_frame->UpdateCmdUI();
        CString text;
        ASSERT_TRUE(m_frame->GetMenu()->GetMenuString(id, text, MF_BYCOMMAND)) << caption;
        // The shortcut follows a tab in the menu text, so only the part before it is compared.
        EXPECT_EQ(text.Left(text.Find('\t') < 0 ? text.GetLength() : text.Find('\t')), CString(caption));
        ASSERT_EQ(m_frame->GetMenu()->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED, 0u) << caption;
        // Answers dialogs only while scope lives, so the command and the pumping after it must
        // stay in this function.
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (auto* dlg = dynamic_cast<CFileDialog*>(r.window)) {
                starts.push_back(dlg->GetStartFolder());
                dlg->SetSelectedPaths({path});
                return IDOK;
            }
            messages.push_back(r.text);
            return answer;
        });
        Command(id);
        AfxPumpUntilIdle();
    }
    // A file that can't be opened yields an empty vector, so callers check the size before relying
    // on the contents.
    std::vector<BYTE> FileBytes(const CString& path) {
        std::ifstream in(path.c_str(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    CString Path(const char* name) { return CString(TestHome()) + "/" + name; }
    std::vector<CString> messages;
    std::vector<CString> starts;
};

TEST_F(CalProjectFileTest, SaveAsOpenSaveAndTheRecentFileWorkOnAProject) {
    Start();
    ASSERT_NE(Project(), nullptr);
    Project()->AddCalibrationPair(2.0, 1.9996);
    Project()->AddCalibrationPair(6.0, 6.0008);
    Project()->GetCurrentChart()->m_strNotes = "first run";
    const CString path = Path("granite.OCF");
    FromMenu(ID_FILE_SAVE_AS, "Save &As...", path);
    // front() is evaluated only when the check fails, that is when messages has an element.
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(starts, std::vector<CString>{m_app->GetSystemFolder()}) << "the dialog starts in the system folder";
    EXPECT_FALSE(Project()->IsModified());
    EXPECT_EQ(Project()->GetTitle(), CString("granite.OCF"));
    const std::vector<BYTE> saved = FileBytes(path);
    ASSERT_FALSE(saved.empty());

    FromMenu(ID_FILE_CLOSE, "&Close");
    ASSERT_EQ(Project(), nullptr);
    FromMenu(ID_FILE_OPEN, "&Open...", path);
    ASSERT_NE(Project(), nullptr);
    CDocData* chart = Project()->GetCurrentChart();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->m_strNotes, CString("first run"));
    ASSERT_EQ(chart->m_CalList.size(), 2u);
    EXPECT_EQ(chart->m_dLowerDistance, 2.0) << "the limits are fitted to the pairs";
    EXPECT_EQ(chart->m_dUpperDistance, 6.0);
    // The pairs' errors, first value minus second, are 0.0004 and -0.0008. They span 0.0012, and a
    // tenth of that, 0.00012, widens the limit at both ends.
    EXPECT_NEAR(chart->m_dUpperError, 0.0004 + 0.00012, 1e-12);
    EXPECT_NEAR(chart->m_dLowerError, -0.0008 - 0.00012, 1e-12);
    EXPECT_TRUE(Project()->IsModified()) << "refitted limits are a change";

    chart->m_strNotes = "second run";
    FromMenu(ID_FILE_SAVE, "&Save");
    EXPECT_FALSE(Project()->IsModified());
    EXPECT_NE(FileBytes(path), saved);

    FromMenu(ID_FILE_CLOSE, "&Close");
    ASSERT_EQ(Project(), nullptr);
    m_frame->UpdateCmdUI();
    ASSERT_EQ(m_frame->GetMenu()->GetMenuState(ID_FILE_MRU_FILE1, MF_BYCOMMAND) & MF_GRAYED, 0u);
    Command(ID_FILE_MRU_FILE1);
    AfxPumpUntilIdle();
    ASSERT_NE(Project(), nullptr);
    EXPECT_EQ(Project()->GetCurrentChart()->m_strNotes, CString("second run"));
}

TEST_F(CalProjectFileTest, AChartOfALaterSchemaLeavesTheProjectUnopenedWithTheArchiveError) {
    Start();
    const CString path = Path("later.OCF");
    FromMenu(ID_FILE_SAVE_AS, "Save &As...", path);
    std::vector<BYTE> bytes = FileBytes(path);
    // The chart's class schema, after "FF FF 00 00 0A 00 CDataArray 01 00 FF FF".
    ASSERT_GT(bytes.size(), 21u);
    // The bytes before it count 2 + 2 + 2 + 10 + 2 + 2 = 20, so index 20 is the schema's low byte.
    // A changed schema or layout stops the test here instead of corrupting some other byte.
    ASSERT_EQ(bytes[20], 5);
    bytes[20] = 6;
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the file is reopened.
    std::ofstream(path.c_str(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    FromMenu(ID_FILE_CLOSE, "&Close");
    ASSERT_EQ(Project(), nullptr);
    messages.clear();
    FromMenu(ID_FILE_OPEN, "&Open...", path);
    EXPECT_EQ(Project(), nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].Find("contains an incorrect schema"), -1) << messages[0];
    EXPECT_NE(messages[0].Find(path.c_str()), -1) << messages[0];
}

// A precision beyond what any value is formatted with, or a chart date beyond the calendar, is damage.
TEST_F(CalProjectFileTest, AProjectWithAValueOutOfRangeIsNotOpenedAndItsFileIsNamed) {
    Start();
    for (const char* name : {"ocf-huge-precision.OCF", "ocf-huge-date.OCF"}) {
        const CString path = Path(name);
        std::filesystem::copy_file(CString(ORNCAL_TEST_DATA) + "/" + name, path.c_str());
        messages.clear();
        FromMenu(ID_FILE_OPEN, "&Open...", path);
        // A project may still be open from Start, so it is enough that the current one isn't the
        // damaged file.
        EXPECT_TRUE(Project() == nullptr || Project()->GetPathName() != path) << name;
        // Comparing the whole list also proves that the message appears exactly once.
        EXPECT_EQ(messages, (std::vector<CString>{path + " has an invalid format."})) << name;
    }
}

}  // namespace
