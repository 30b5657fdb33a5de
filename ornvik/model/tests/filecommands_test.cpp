/*
 * Runs the open, save and caption commands on real files in the test's inspection folder, with the
 * operator's answers scripted. Message boxes take their answers from boxAnswers and file dialogs
 * from paths, in the order the questions come up, where an empty path stands for a cancelled
 * dialog. What was asked is recorded, so a test can also show that no question was put. Comparing
 * the stored image of the program before and after a command shows whether a refused or cancelled
 * one changed anything.
 */
#include <filesystem>
#include "filefixture.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "mixedprogram.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/ui/fileaskdialogs.h"

namespace {
// SavedProgram also leaves its program and name in the host and puts the file on the recent list,
// so ChangedProgramInMemory has to be called after it. The features counted in the host are what
// make a program count as changed; setting featureCount to 0 avoids the save question.
class FileCommandsTest : public FileTest {
protected:
    // A saved program of n features, then another one in memory that the operator has changed.
    CString SavedProgram(const char* name, int features) {
        // The program gets one step more than n, so 5 features are read back as 6 steps.
        BuildMixedProgram(host, features);
        host.programFileName = Inspection(name);
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
        EXPECT_TRUE(SaveProgramFile(host, false, true, true));
        return host.programFileName;
    }
    // Nothing is written here, so current.OVK does not exist on disk until a test saves it.
    void ChangedProgramInMemory() {
        BuildMixedProgram(host, 3);
        host.programFileName = Inspection("current.OVK");
        host.displayPath = host.programFileName;
    }
    CString Caption() {
        UpdateCaption(host);
        return host.caption;
    }
};
}  // namespace

TEST_F(FileCommandsTest, TheCaptionShowsAtMostFortyCharactersOfThePath) {
    const CString version = " " + AfxLoadString(1);
    EXPECT_EQ(Caption(), "Ornvik" + version);
    // One slash, 30 letters and the 9 characters of "/part.OVK" make exactly 40, the longest path
    // shown without dots.
    const CString forty = "/" + CString('d', 30) + "/part.OVK";
    ASSERT_EQ(forty.GetLength(), 40);
    host.displayPath = forty;
    host.programFileName = forty;
    EXPECT_EQ(Caption(), "Ornvik < " + forty + " >" + version);
    // At 42 characters the path is cut from the left: the last 40 remain, behind three dots.
    host.displayPath = host.programFileName = "/e" + forty;
    EXPECT_EQ(Caption(), "Ornvik < ..." + forty.Right(40) + " >" + version);
    // Characters, not bytes: the 41 characters of this path take 42 bytes.
    host.displayPath = host.programFileName = "/ü" + forty;
    EXPECT_EQ(Caption(), "Ornvik < ..." + forty + " >" + version);
    // A file name too long for the caption shows whole.
    const CString longName = CString('n', 41) + ".OVK";
    // The name alone has 45 characters. It is neither cut nor marked with dots; just the folder is
    // dropped.
    host.displayPath = host.programFileName = "/data/" + longName;
    EXPECT_EQ(Caption(), "Ornvik < " + longName + " >" + version);
    // The mode is read each time the caption is built, so the same path gets the suffix on the
    // next update.
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "AutoCycle Mode", 1);
    EXPECT_EQ(Caption(), "Ornvik < " + longName + " >" + version + "  [ AutoMode Active ]");
}

TEST_F(FileCommandsTest, TheRecentListKeepsFiveNewestFirst) {
    BuildMixedProgram(host, 1);
    // Seven saves of six names. After the sixth the list is 6, 5, 4, 3, 2 and 1 has dropped out;
    // saving 3 again moves it to the front and does not list it twice.
    for (const char* name : {"1.OVK", "2.OVK", "3.OVK", "4.OVK", "5.OVK", "6.OVK", "3.OVK"}) {
        host.programFileName = Inspection(name);
        ASSERT_TRUE(SaveProgramFile(host, false, true, true));
    }
    const std::vector<CString> expected = {Inspection("3.OVK"), Inspection("6.OVK"), Inspection("5.OVK"),
                                           Inspection("4.OVK"), Inspection("2.OVK")};
    EXPECT_EQ(ReadRecentFiles(), expected);
    EXPECT_EQ(host.recentMenu.back(), Inspection("3.OVK"));
    EXPECT_EQ(AfxGetProfile().GetProfileString("File Locations", "Last Insp", ""), Inspection("3.OVK"));
    // The recovery copy is not a program of the operator's.
    host.programFileName = systemState.systemDir + kRecoveryFileName;
    // The save itself works as usual and even changes the program's file name, but the recent list
    // and the displayed path must stay with the operator's last file.
    ASSERT_TRUE(SaveProgramFile(host, false, true, true));
    EXPECT_EQ(host.programFileName, systemState.systemDir + kRecoveryFileName);
    EXPECT_EQ(ReadRecentFiles(), expected);
    EXPECT_EQ(host.displayPath, Inspection("3.OVK"));

    // Each pair is a path and its menu text of at most 30 characters. A path that is too long
    // first loses its middle folders, then the first folder as well. A name of 30 characters then
    // stands alone; one of 31 keeps its last 27 behind three dots. The last pair counts the
    // accented letters as one character each: 21 + 2 + 4 + 3 = 30.
    const std::pair<CString, CString> menu[] = {
        {"/data/part.OVK", "/data/part.OVK"},
        {"/data/inspections/2024/customer/part.OVK", "/data/.../part.OVK"},
        {"/inspections-of-the-year/2024/customer/part.OVK", ".../part.OVK"},
        {"/data/a-name-of-thirty-one-chars.OVK", "a-name-of-thirty-one-chars.OVK"},
        {"/data/a-name-of-thirty-one-chars.OVK1", "...me-of-thirty-one-chars.OVK1"},
        {"/data/" + CString('x', 5000) + "\u00E9\u00E9.OVK", "..." + CString('x', 21) + "\u00E9\u00E9.OVK"},
    };
    for (const auto& [path, shown] : menu) EXPECT_EQ(RecentFileMenuText(path), shown);
}

TEST_F(FileCommandsTest, OpenAsksToSaveAChangedProgramFirst) {
    // Saved first, so it is the newest entry on the recent list and the file that
    // ID_FILE_MRU_FILE1 opens below.
    const CString other = SavedProgram("other.OVK", 5);
    ChangedProgramInMemory();
    const std::vector<BYTE> changed = StoreProgramImage(host);

    // Cancel, and a Yes whose save dialog is cancelled, stop the open.
    boxAnswers = {IDCANCEL};
    EXPECT_FALSE(OnFileOpen(host, ID_FILE_MRU_FILE1));
    boxAnswers = {IDYES};
    paths = {""};
    EXPECT_FALSE(OnFileOpen(host, ID_FILE_MRU_FILE1));
    // The host still wants a file name after the cancelled save, so the next Yes brings up the
    // save dialog again.
    EXPECT_EQ(host.askFileName, 1);
    EXPECT_EQ(StoreProgramImage(host), changed);
    EXPECT_EQ(host.programFileName, Inspection("current.OVK"));
    EXPECT_EQ(boxes, (std::vector<CString>{"Save the active document", "Save the active document"}));
    EXPECT_EQ(openDialogs, 0);

    // Yes saves it under the chosen name, then the other program opens.
    boxAnswers = {IDYES};
    // Two dialogs follow one another: the first path answers the save, the second the open.
    paths = {Inspection("current.OVK"), other};
    ASSERT_TRUE(OnFileOpen(host, ID_FILE_OPEN));
    EXPECT_TRUE(FileExists(Inspection("current.OVK")));
    EXPECT_EQ(host.programFileName, other);
    EXPECT_EQ(host.GetProgramObject(1)->steps->GetCount(), 6);
    EXPECT_EQ(host.caption, FormatCaption(host));
    EXPECT_NE(host.caption.Find("other.OVK"), -1);
    EXPECT_EQ(ReadRecentFiles()[0], other);
    EXPECT_EQ(ReadRecentFiles()[1], Inspection("current.OVK"));

    // Nothing recorded since the open: no question, and the program counts as unchanged.
    host.featureCount = 0;
    boxes.clear();
    // The second recent entry is current.OVK, because opening the other file moved that one to the
    // front. Its three features come back as four steps.
    ASSERT_TRUE(OnFileOpen(host, ID_FILE_MRU_FILE1 + 1));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(host.programFileName, Inspection("current.OVK"));
    EXPECT_EQ(host.GetProgramObject(1)->steps->GetCount(), 4);
    EXPECT_EQ(host.GetProgramObject(1)->dirty, 0);
}

TEST_F(FileCommandsTest, AFailedOpenKeepsTheProgramAndItsName) {
    ChangedProgramInMemory();
    const std::vector<BYTE> changed = StoreProgramImage(host);
    boxAnswers = {IDNO};
    // This file was never written. The open has to notice that before it gives up the current
    // program, so image, name and displayed path are all compared afterwards.
    paths = {Inspection("missing.OVK")};
    EXPECT_FALSE(OnFileOpen(host, ID_FILE_OPEN));
    EXPECT_EQ(boxes.back(), "The file could not be located.\n" + Inspection("missing.OVK") + ": no such file");
    EXPECT_EQ(StoreProgramImage(host), changed);
    EXPECT_EQ(host.programFileName, Inspection("current.OVK"));
    EXPECT_EQ(host.displayPath, Inspection("current.OVK"));
    // Nothing was saved in this test, so an entry here could only come from the failed open.
    EXPECT_TRUE(ReadRecentFiles()[0].IsEmpty());
    // A cancelled open dialog changes nothing either.
    boxAnswers = {IDNO};
    paths = {""};
    EXPECT_FALSE(OnFileOpen(host, ID_FILE_OPEN));
    EXPECT_EQ(host.programFileName, Inspection("current.OVK"));
}

// A file of an earlier version whose only step is its coordinate-system state step holds no program: the
// open refuses it and keeps the open program, its name and table, so a save writes what an open takes.
TEST_F(FileCommandsTest, AFileOfNothingButAStateStepIsRefusedAndTheOpenProgramKept) {
    const CString stateOnly = Inspection("state-only.OVK");
    // A copy in the inspection folder is opened, so the stored test data cannot be changed by the
    // test.
    std::filesystem::copy_file(ORNVIK_MODEL_TESTDATA "/partfile-roundtrip.ovk", stateOnly.c_str());
    ChangedProgramInMemory();
    const std::vector<BYTE> changed = StoreProgramImage(host);
    boxAnswers = {IDNO};
    paths = {stateOnly};
    EXPECT_FALSE(OnFileOpen(host, ID_FILE_OPEN));
    // The refusal arrives as a host message, not as a message box.
    EXPECT_EQ(host.messages, std::vector<CString>{AfxLoadString(2874)});
    EXPECT_EQ(StoreProgramImage(host), changed);
    EXPECT_EQ(host.programFileName, Inspection("current.OVK"));

    const int steps = host.GetProgramObject(1)->steps->GetCount();
    ASSERT_TRUE(SaveProgramFile(host, false, true, true));
    // Removed from memory so that the step count checked next can only come from the file just
    // saved.
    host.DeleteProgramObject(1);
    ASSERT_TRUE(OpenProgramFile(host, Inspection("current.OVK")));
    EXPECT_EQ(host.GetProgramObject(1)->steps->GetCount(), steps);
}

namespace {
// The program's own questions, counting the busy cursors the file commands ask for.
class CBusyCountingAsk : public CFileAskDialogs {
public:
    // Installs itself for its lifetime and puts the previous object back when destroyed. Declared
    // as a local, it covers the rest of one test, and nested objects must be destroyed in reverse
    // order.
    CBusyCountingAsk() : m_previous(SetFileAsk(this)) {}
    ~CBusyCountingAsk() override { SetFileAsk(m_previous); }
    // Passes on to the base class after counting, so the real cursor is shown. The returned
    // pointer holds the cursor: it goes away when the last copy is released.
    std::shared_ptr<void> ShowBusy() override {
        ++shown;
        return CFileAskDialogs::ShowBusy();
    }
    int shown = 0;

private:
    CFileAsk* m_previous;
};
}  // namespace

TEST_F(FileCommandsTest, TheBusyCursorShowsOverTheReadingOfTheFileAndNeverOverAQuestion) {
    // Installed before the save, so the count of 1 after the open also shows that saving asks for
    // no busy cursor.
    CBusyCountingAsk ask;
    const CString saved = SavedProgram("saved.OVK", 5);
    host.featureCount = 0;
    paths = {saved};
    ASSERT_TRUE(OnFileOpen(host, ID_FILE_OPEN));
    EXPECT_EQ(ask.shown, 1);
    const CString damaged = Inspection("damaged.OVK");
    // The file exists but holds no readable program, so the open gets as far as reading it. The
    // cursor is therefore counted a second time, although the open fails.
    WriteBytes(damaged, {0x4F, 0x56, 0x4B, 0xFF, 0x00, 0x13, 0x07});
    host.featureCount = 0;
    paths = {damaged};
    EXPECT_FALSE(OnFileOpen(host, ID_FILE_OPEN));
    EXPECT_EQ(ask.shown, 2);
    EXPECT_FALSE(boxes.empty()) << "the damaged file is reported";
    // There is one cursor depth for each question asked. Comparing with zeros of the same length
    // requires the cursor to be gone at every one of them.
    EXPECT_EQ(busyAtQuestions, std::vector<int>(busyAtQuestions.size(), 0));
    EXPECT_EQ(CWaitCursor::Depth(), 0);
    // Held in a variable, since a discarded result would end the cursor at once. It is declared
    // after ask and so released before ask is destroyed.
    const std::shared_ptr<void> busy = ask.ShowBusy();
    EXPECT_EQ(CWaitCursor::Depth(), 1) << "the program's own one is the busy cursor";
}

TEST_F(FileCommandsTest, AnOpenedProgramGivesItsHeaderAndModes) {
    OnNew(host, ID_NEW_INSPECTION);
    MainObject* program = host.GetProgramObject(1);
    program->SetHeaderField(1061, "DRW-7", false);
    program->StoreSystemDefaults();
    double a[3] = {1.0, 2.0, 3.0}, up[3] = {0.0, 0.0, 1.0};
    Bitflags metric;
    metric = Bitflags::Metric | Bitflags::Bilateral;
    AddFeature(host, NewTestPoint(host, a, up, &metric));
    host.programFileName = Inspection("header.OVK");
    ASSERT_TRUE(SaveProgramFile(host, false, true, true));

    OnNew(host, ID_NEW_INSPECTION);
    // Metric is left out on purpose, and the new inspection has replaced the old header. Metric
    // and the drawing number found after the open must therefore come from the file.
    systemState.generalFlags = Bitflags::Bilateral;
    // Cleared so that the value checked below must have been written by the open.
    AfxGetProfile().WriteProfileString("File Locations", "Last Insp", "");
    ASSERT_TRUE(OnFileOpen(host, ID_FILE_MRU_FILE1));
    EXPECT_EQ(host.header.drawingNumber, "DRW-7");
    EXPECT_TRUE(systemState.generalFlags.TestBits(Bitflags::Metric));
    EXPECT_TRUE(systemState.generalFlags.TestBits(Bitflags::SystemDefaults));
    EXPECT_EQ(AfxGetProfile().GetProfileString("File Locations", "Last Insp", ""), Inspection("header.OVK"));
    const ent_tp* title = host.GetProgramObject(1)->FindStep(1648);
    ASSERT_NE(title, nullptr);
    // The title step takes the file name without folder and extension.
    EXPECT_EQ(title->description, "header");
    // Opening also writes the recovery copy, byte for byte the image of the program now in memory.
    EXPECT_EQ(ReadBytes(systemState.systemDir + kRecoveryFileName), StoreProgramImage(host));
}

TEST_F(FileCommandsTest, SaveHandsTheTaughtMovesToTheLastFeatureWithAPath) {
    BuildMixedProgram(host, 2);
    ent_tp* last = static_cast<ent_tp*>(host.GetProgramObject(1)->steps->GetTail());
    ASSERT_NE(last->motionPath, nullptr);
    const int before = last->motionPath->GetSize();
    // Moves taught after the last feature have no feature of their own. The save appends both to
    // that feature's path and clears the host's pointer; otherwise they would be missing from the
    // file.
    host.pendingPath = new CPmacArray;
    host.pendingPath->AddIP(1, 2, 3, 0, 0, 1);
    host.pendingPath->AddIP(1, 2, 4, 0, 0, 1);
    // With no file name to ask for, Save writes straight to the known name and opens no dialog.
    host.askFileName = 0;
    host.programFileName = Inspection("taught.OVK");
    ASSERT_TRUE(OnFileSave(host));
    EXPECT_EQ(last->motionPath->GetSize(), before + 2);
    EXPECT_EQ(host.pendingPath, nullptr);
    EXPECT_EQ(openDialogs, 0);
    // Save As always asks.
    paths = {Inspection("copy.OVK")};
    ASSERT_TRUE(OnFileSaveAs(host));
    EXPECT_EQ(host.programFileName, Inspection("copy.OVK"));
    EXPECT_EQ(host.displayPath, Inspection("copy.OVK"));
}
