// The backups and restores of the main program's settings and the tool-bar reset, run from the menu with
// the files in the test home and the golden files of the tree.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include "framework/core/file.h"
#include "ornclean/faststartfile.h"
#include "ornclean/settingsexport.h"
#include "ornclean/textfile.h"
#include "cleantestapp.h"

namespace ornclean {
namespace {
using namespace ornclean::test;
namespace fs = std::filesystem;

constexpr const char* kInvalidFastStart = "This is not a valid Backup File for Fast Start Menus";

// A golden file of the tree; a missing one fails the test by its name.
CString Golden(const char* name) {
    // The check is an EXPECT because a gtest ASSERT cannot be used in a function that returns a
    // value. The path is returned even when the file is missing, and the test goes on.
    const CString path = PathJoin(ORNCLEAN_TESTDATA, name);
    EXPECT_TRUE(FileExists(path)) << "golden file missing: " << path;
    return path;
}

// Reads in binary, so line ends and a missing final newline count in comparisons. A file that
// cannot be opened gives an empty string, so comparing two missing files would pass; the existence
// check in Golden guards against that.
std::string FileText(const CString& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every value of every profile under the root: profile, section, key.
using Snapshot = std::map<std::string, std::map<std::string, std::map<std::string, std::string>>>;
// Reads the profile files directly from the root folder, so the result doesn't depend on what the
// running program shows. The maps are sorted, which makes two snapshots comparable whatever order
// the folder is listed in.
Snapshot TakeSnapshot() {
    Snapshot snap;
    for (const auto& entry : fs::directory_iterator(AfxGetProfileRoot(kRegistryRoot).c_str()))
        if (entry.path().extension() == ".ini") {
            CProfile profile(entry.path().string());
            // The entry is made before any section is read, so a profile file without values still
            // counts as a profile. A section without keys, however, leaves no trace in the
            // snapshot.
            auto& p = snap[entry.path().stem().string()];
            for (const CString& s : profile.GetSections())
                for (const CString& k : profile.GetKeys(s.c_str())) p[s][k] = profile.GetProfileString(s.c_str(), k.c_str());
        }
    return snap;
}

// The helpers drive the real menus, so Start must have run before they are called. Each keeps its
// Answers object for one menu command only; when it goes out of scope, its destructor fails the
// test if a planned answer was not used.
class CleanBackupTest : public CleanAppTest {
protected:
    void BackUpFastStart(const CString& path) {
        // The three answers are the confirmation, the file dialog and the box that reports
        // completion. The order matters, since Answers hands them out one by one and checks the
        // kind of window.
        Answers answers({Ok(), FileAt(path), Ok()});
        Pick({"Registry Tools", "Backup", "Backup Fast Start menus"});
        EXPECT_EQ(answers.boxes,
                  (std::vector<CString>{LoadString(253), FormatString(LoadString(254).c_str(), path.c_str())}));
        EXPECT_EQ(answers.titles, std::vector<CString>{LoadString(256)});
        EXPECT_EQ(answers.folders, std::vector<CString>{AfxGetDataRoot()});
    }
    // The restore of a good file, asked and told as the user sees it.
    void RestoreFastStart(const CString& path) {
        // The closing OK is for the completion box, so a refused file fails here: its error comes
        // as a message box, not as a confirmation box.
        Answers answers({Ok(), FileAt(path), Ok()});
        Pick({"Registry Tools", "Restore", "Restore Fast Start Menus"});
        EXPECT_EQ(answers.boxes, (std::vector<CString>{LoadString(255), LoadString(275)}));
    }
    // These backups show no box when they succeed. An error message would find no answer left and
    // fail the test as an unexpected call.
    void Backup(const char* item, const CString& path) {
        Answers answers({Ok(), FileAt(path)});
        Pick({"Registry Tools", "Backup", item});
    }
    // Restores the file answering the question with the reply; the question's text.
    CString RestoreSettings(const CString& path, INT_PTR reply = IDYES) {
        // The question is a message box, so its text lands in messages. If the command never asks,
        // an empty string is returned, and the unused reply also fails the test. No fourth answer
        // is planned, so a successful restore must end without another box.
        Answers answers({Ok(), FileAt(path), Reply(reply)});
        Pick({"Registry Tools", "Restore", "Restore Backup Registry File"});
        return answers.messages.empty() ? CString() : answers.messages.front();
    }
};

// Covers a profile with no Fast Start values at all: the backup still writes every page with its
// defaults, and restoring that file turns the defaults into stored values.
TEST_F(CleanBackupTest, UnsetFastStartPagesBackUpAsTheGoldenFileWhichRestoresAllTenPages) {
    Start();
    const CString path = HomeFile("fast start backup.TXT");
    BackUpFastStart(path);
    EXPECT_EQ(FileText(path), FileText(Golden("faststart_unset.txt")));
    EXPECT_EQ(Log().back(), "1      [ End of Fast Start Menu Backup ]");
    EXPECT_TRUE(MainProfile().GetSections().empty()) << "the backup only reads";

    RestoreFastStart(Golden("faststart_unset.txt"));
    // The backup logged one line, so the restore's lines begin at index 1. The leading "1" is the
    // line's kind, stored in front of its text.
    EXPECT_EQ(LogFrom(1), (std::vector<CString>{"1Start restoring of Fast Start Menus",
                                                "1      [ End of restoring Fast Start Menus ]"}));
    CProfile main = MainProfile();
    for (int p = 1; p <= 10; ++p) {
        const CString section = FormatString("FastStart Page %d", p);
        // 61 keys are one page title plus 20 entries of three values: File, Desc and SN Bool.
        EXPECT_EQ(main.GetKeys(section.c_str()).size(), 61u) << section;
        EXPECT_EQ(main.GetProfileString(section.c_str(), "PageTitle"), "Page");
        // The fallback "x" tells a stored empty string from a missing key, which would give "x".
        // The -1 fallbacks below do the same for a stored 0.
        EXPECT_EQ(main.GetProfileString(section.c_str(), "File 20", "x"), "");
        EXPECT_EQ(main.GetProfileInt(section.c_str(), "SN Bool 7", -1), 0);
    }
    EXPECT_EQ(main.GetProfileInt("SYSTEM SETTINGS", "default fs page", -1), 0);
    // The restore writes to the main program's profile, but the current profile must be OrnClean's
    // own again afterwards.
    EXPECT_EQ(AfxGetProfile().GetPath(), OwnProfile().GetPath());
}

TEST_F(CleanBackupTest, AStoredDefaultPageOutsideTheTenIsBackedUpAsZeroButRestoredAsRead) {
    // 12 lies beyond the ten pages, so the backup must replace it.
    MainProfile().WriteProfileInt("SYSTEM SETTINGS", "default fs page", 12);
    MainProfile().WriteProfileString("FastStart Page 3", "PageTitle", "Probes");
    MainProfile().WriteProfileString("FastStart Page 3", "File 1", "/parts/bracket one.ovk");
    MainProfile().WriteProfileString("FastStart Page 3", "Desc 1", "Bracket, first side");
    MainProfile().WriteProfileInt("FastStart Page 3", "SN Bool 1", 1);
    Start();
    const CString path = HomeFile("pages.TXT");
    BackUpFastStart(path);
    std::vector<CString> lines = ReadTextLines(path);
    // An ASSERT, because the lines are indexed below and a short file would be read past its end.
    ASSERT_EQ(lines.size(), kFastStartLines);
    EXPECT_EQ(lines[1], "0");
    EXPECT_EQ((std::vector<CString>(lines.begin() + 124, lines.begin() + 128)),
              (std::vector<CString>{"Probes", "/parts/bracket one.ovk", "Bracket, first side", "1"}));

    // The backup would never write this 12, so it is put in by hand to show that the restore takes
    // the number as it stands.
    lines[1] = "12";
    WriteTextLines(path, lines);
    // With the section gone, the values found below can only have come from the file.
    MainProfile().DeleteSection("FastStart Page 3");
    RestoreFastStart(path);
    CProfile main = MainProfile();
    EXPECT_EQ(main.GetProfileInt("SYSTEM SETTINGS", "default fs page", 0), 12);
    EXPECT_EQ(main.GetProfileString("FastStart Page 3", "File 1"), "/parts/bracket one.ovk");
    EXPECT_EQ(main.GetProfileInt("FastStart Page 3", "SN Bool 1", 0), 1);
}

// The damage sits in different places: header, length and a single value. Refusing all of it
// without a trace means the whole file has to be checked before the first write.
TEST_F(CleanBackupTest, ADamagedFastStartFileIsRefusedBeforeAnythingIsWritten) {
    MainProfile().WriteProfileString("FastStart Page 1", "PageTitle", "Operators");
    MainProfile().WriteProfileString("FastStart Page 1", "File 1", "/parts/a.ovk");
    const std::vector<CString> good = ReadTextLines(Golden("faststart_unset.txt"));
    struct Case {
        const char* name;
        std::vector<CString> lines;
    };
    // The edits below address the cases by index, so a new case belongs at the end or the indexes
    // must move with it. The empty file needs no edit.
    std::vector<Case> cases = {{"header in lower case", good}, {"400 lines", good}, {"a word for SN Bool", good},
                               {"empty", {}}, {"a line too many", good}};
    cases[0].lines[0] = "fsbu";
    cases[1].lines.resize(400);
    cases[2].lines[5] = "yes";
    // Even an empty extra line makes the file invalid, as the line count must match exactly.
    cases[4].lines.push_back("");
    Start();
    // The file's bytes are compared rather than its values, so even a rewrite with the same values
    // in another layout would show.
    const std::string before = FileText(MainProfile().GetPath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CString path = HomeFile("damaged.TXT");
        WriteTextLines(path, c.lines);
        // The log grows over the cases, so its size is noted to look only at the lines this one
        // adds.
        const size_t first = Log().size();
        {
            Answers answers({Ok(), FileAt(path), Reply(IDOK)});
            Pick({"Registry Tools", "Restore", "Restore Fast Start Menus"});
            EXPECT_EQ(answers.messages, std::vector<CString>{kInvalidFastStart});
        }
        EXPECT_EQ(LogFrom(first),
                  (std::vector<CString>{"1Start restoring of Fast Start Menus",
                                        "1      [ Restoring of Fast Start Menus was aborted, invalid file structure ]"}));
        EXPECT_EQ(FileText(MainProfile().GetPath()), before);
    }
    // A file that is not there is not read at all.
    {
        // The third answer is for the error message; no completion box may follow.
        Answers answers({Ok(), FileAt(HomeFile("missing.TXT")), Reply(IDOK)});
        Pick({"Registry Tools", "Restore", "Restore Fast Start Menus"});
        EXPECT_EQ(answers.messages, std::vector<CString>{"Failed to open file"});
    }
    // A backup that cannot be written says so and logs nothing.
    {
        Answers answers({Ok(), FileAt(HomeFile("no such folder/pages.TXT")), Reply(IDOK)});
        Pick({"Registry Tools", "Backup", "Backup Fast Start menus"});
        EXPECT_EQ(answers.messages, std::vector<CString>{"Failed to open file"});
    }
    // Two lines for each refused file, ten in all. The missing file and the backup that could not
    // be written have therefore added none.
    EXPECT_EQ(Log().size(), 2 * cases.size());
}

TEST_F(CleanBackupTest, TheToolBarResetDeletesTheFortyTwoLayoutSections) {
    // Two menus with 20 bars and one summary each give 2 * 21 = 42 sections, built here
    // independently of the program's own list.
    std::vector<CString> layouts;
    for (const char* menu : {"Default Menu Settings", "Pimora Menu Settings"}) {
        for (int bar = 0; bar < 20; ++bar) layouts.push_back(FormatString("%s-Bar%d", menu, bar));
        layouts.push_back(FormatString("%s-Summary", menu));
    }
    for (const CString& s : layouts) MainProfile().WriteProfileInt(s.c_str(), "Visible", 1);
    // Bar20 is the first number past the bars 0 to 19. It shares the name's beginning, so a reset
    // that deleted by prefix would wrongly take it along.
    MainProfile().WriteProfileInt("Default Menu Settings-Bar20", "Visible", 1);
    MainProfile().WriteProfileInt("SYSTEM SETTINGS", "Tol Col", 2);
    Start();
    {
        Answers answers({Cancel()});
        PickTool("Rebuild &ToolBars");
        EXPECT_EQ(answers.boxes, std::vector<CString>{LoadString(244)});
    }
    // The 42 layouts and the two other sections are all still there after Cancel.
    EXPECT_EQ(MainProfile().GetSections().size(), 44u);
    {
        Answers answers({Ok(), Ok()});
        PickTool("Rebuild &ToolBars");
        EXPECT_EQ(answers.boxes, (std::vector<CString>{LoadString(244), LoadString(247)}));
    }
    EXPECT_EQ(MainProfile().GetSections(), (std::vector<CString>{"Default Menu Settings-Bar20", "SYSTEM SETTINGS"}));
    // The whole log is compared, which also shows that the cancelled run logged nothing.
    EXPECT_EQ(Log(), (std::vector<CString>{"1Rebuild ToolBar Controls", "1      [ End of Rebuild Toolbars ]"}));
}

TEST_F(CleanBackupTest, CancelInAnyConfirmationLeavesLogProfileAndFilesAsTheyWere) {
    MainProfile().WriteProfileString("FCS", "FCS 1 Title", "Fixture A");
    Start();
    // The first two tools ask for no file. The second loop skips them by position, so tools with a
    // file dialog must stay behind them.
    const std::vector<std::vector<const char*>> tools = {
        {"Registry Tools", "&Rebuild Registry"},
        {"Registry Tools", "Rebuild &ToolBars"},
        {"Registry Tools", "Backup", "Backup FCS"},
        {"Registry Tools", "Backup", "Backup Fast Start menus"},
        {"Registry Tools", "Backup", "Backup Linear Compensation"},
        {"Registry Tools", "Backup", "Backup Ornvik Alder Registry"},
        {"Registry Tools", "Restore", "Restore Fast Start Menus"},
        {"Registry Tools", "Restore", "Restore Backup Registry File"},
    };
    // Taken after Start, so anything the program writes while starting does not count as a change.
    const Snapshot before = TakeSnapshot();
    auto homeFiles = [] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Home().c_str())) names.push_back(entry.path().filename().string());
        // A folder is listed in no fixed order, so the names are sorted before they are compared.
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> files = homeFiles();
    for (const auto& tool : tools) {
        // A new Answers object for each tool also proves that the confirmation did appear: with no
        // box shown, the Cancel would be left over and fail the test.
        Answers answers({Cancel()});
        Pick(tool);
    }
    // A file dialog cancelled stops a tool as well.
    for (const auto& tool : std::vector<std::vector<const char*>>(tools.begin() + 2, tools.end())) {
        // The confirmation is accepted here, and the empty path makes the file dialog return
        // IDCANCEL.
        Answers answers({Ok(), FileAt("")});
        Pick(tool);
    }
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(TakeSnapshot(), before);
    EXPECT_EQ(homeFiles(), files);
}

TEST_F(CleanBackupTest, TheFcsAndCompensationBackupsHoldExactlyTheirSections) {
    MainProfile().WriteProfileString("FCS", "FCS 1 Title", "Fixture A");
    MainProfile().WriteProfileString("FCS", "FCS 1 Origin", "1.25 -2.5 0");
    MainProfile().WriteProfileString("COMP SETTINGS", "X Scale", "1.0000125");
    // This section belongs to neither backup. It is there to be left out of both files and to stay
    // untouched by the restore further down.
    MainProfile().WriteProfileInt("SYSTEM SETTINGS", "Tol Col", 2);
    Start();
    const CString fcs = HomeFile("fcs backup.TXT");
    Backup("Backup FCS", fcs);
    EXPECT_EQ(FileText(fcs), FileText(Golden("fcs_export.txt")));
    const CString comp = HomeFile("comp.TXT");
    Backup("Backup Linear Compensation", comp);
    std::vector<CExportedProfile> profiles;
    // The second backup is read back with the program's own reader, while the first is compared
    // byte for byte with a golden file. Together they check both the written text and its meaning.
    ASSERT_EQ(CSettingsExport::Read(comp, profiles), ExportResult::Ok);
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0].name, kMainProfileName);
    ASSERT_EQ(profiles[0].sections.size(), 1u);
    EXPECT_EQ(profiles[0].sections[0].name, "COMP SETTINGS");
    EXPECT_EQ(profiles[0].sections[0].values, (std::vector<std::pair<CString, CString>>{{"X Scale", "1.0000125"}}));
    EXPECT_EQ(Log(), (std::vector<CString>{"1Save the Ornvik Alder FCS registry file.", "1 ",
                                           "1Save the Ornvik Alder Linear Compensation registry file.", "1 "}));

    // The golden backup restores its one section and nothing else.
    MainProfile().DeleteSection("FCS");
    // The question must name the profile and the section about to be written, in the form
    // "profile: section".
    EXPECT_NE(RestoreSettings(Golden("fcs_export.txt")).find("Ornvik Alder: FCS"), CString::npos);
    EXPECT_EQ(MainProfile().GetProfileString("FCS", "FCS 1 Origin"), "1.25 -2.5 0");
    EXPECT_EQ(MainProfile().GetProfileInt("SYSTEM SETTINGS", "Tol Col", 0), 2);
    // Two backups with two lines each, the message and a blank, fill indexes 0 to 3, so the
    // restore's lines start at 4.
    EXPECT_EQ(LogFrom(4), (std::vector<CString>{"1Registry File Successfully Imported", "1 "}));
}

// A full round trip: save the root, delete its profile files, restore, and compare everything with
// the first snapshot.
TEST_F(CleanBackupTest, TheWholeRootBackupGivesEveryProfileBackKeyForKey) {
    Start();
    {
        Answers answers({Ok(), Ok()});
        PickTool("&Rebuild Registry");
    }
    CProfile calibration(kRegistryRoot, "OrnCalibration");
    calibration.WriteProfileString("Laser", "Port", "/dev/ttyS1");
    // The line break, equals sign, brackets and semicolon all have a meaning in INI text. A value
    // not escaped on writing and unescaped on reading would come back changed or break the line
    // count.
    calibration.WriteProfileString("Notes", "Line", "first\nsecond = [x]; y");
    OwnProfile().WriteProfileString("Recent File List", "File1", "/data/own.ocl");
    const Snapshot before = TakeSnapshot();
    // The main program's profile, OrnClean's own and OrnCalibration. This makes sure the
    // comparison at the end covers more than one profile.
    ASSERT_EQ(before.size(), 3u);
    const CString path = HomeFile("whole root.TXT");
    Backup("Backup Ornvik Alder Registry", path);
    EXPECT_EQ(Log().back(), "1 ");
    EXPECT_EQ(Log()[Log().size() - 2], "1Save the Ornvik Alder registry file.");

    for (const auto& entry : fs::directory_iterator(AfxGetProfileRoot(kRegistryRoot).c_str()))
        if (entry.path().extension() == ".ini") fs::remove(entry.path());
    // Confirms that the root is empty, so the restored values cannot be leftovers.
    EXPECT_TRUE(TakeSnapshot().empty());
    const CString question = RestoreSettings(path);
    // A profile outside the two built-in names must be offered as well, with its sections joined
    // by commas.
    EXPECT_NE(question.find("OrnCalibration: Laser, Notes"), CString::npos) << question;
    EXPECT_EQ(TakeSnapshot(), before);
    EXPECT_EQ(Log().back(), "1 ");
    EXPECT_EQ(Log()[Log().size() - 2], "1Registry File Successfully Imported");
}

TEST_F(CleanBackupTest, AForeignOrDamagedSettingsFileIsRefusedAndChangesNothing) {
    MainProfile().WriteProfileString("FCS", "FCS 1 Title", "Fixture A");
    Start();
    const CString good = HomeFile("fcs.TXT");
    Backup("Backup FCS", good);
    // The header and the profile line stay intact here, so the file ends one line before the count
    // it announces.
    std::vector<CString> truncated = ReadTextLines(good);
    truncated.pop_back();
    std::vector<CString> outside = ReadTextLines(good);
    // A profile name becomes a file name under the root, and "../" in it would lead to a file
    // outside that folder.
    outside[1] = "Profile 3 ../Ornvik Alder";
    std::vector<CString> control = ReadTextLines(good);
    control[1] = "Profile 3 Ornvik\tAlder";
    struct Case {
        const char* name;
        std::vector<CString> lines;
    };
    const std::vector<Case> cases = {
        {"a registry editor file",
         {"Windows Registry Editor Version 5.00", "", "[HKEY_CURRENT_USER\\Software\\Ornvik Alder\\Ornvik Alder\\FCS]",
          "\"FCS 1 Title\"=\"Fixture B\""}},
        {"short of its lines", truncated},
        {"a profile outside the root", outside},
        {"a profile name with a control character", control},
        {"an empty file", {}},
    };
    // The stored value now differs from "Fixture A" in the good file and "Fixture B" in the
    // registry editor's text, so a write from either would show up in the snapshot.
    MainProfile().WriteProfileString("FCS", "FCS 1 Title", "Fixture C");
    const Snapshot before = TakeSnapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CString path = HomeFile("foreign.reg");
        WriteTextLines(path, c.lines);
        const size_t first = Log().size();
        {
            // The reply goes to the error message. As the only message recorded, it shows that the
            // user is not asked to confirm a file that is then refused.
            Answers answers({Ok(), FileAt(path), Reply(IDOK)});
            Pick({"Registry Tools", "Restore", "Restore Backup Registry File"});
            EXPECT_EQ(answers.messages, std::vector<CString>{"General Error"});
        }
        EXPECT_EQ(LogFrom(first), (std::vector<CString>{"1General Failure for registry file import.", "1 "}));
        EXPECT_EQ(TakeSnapshot(), before);
    }
    // A file that is not there, and a backup into a folder that is not there.
    {
        Answers answers({Ok(), FileAt(HomeFile("missing.TXT")), Reply(IDOK)});
        Pick({"Registry Tools", "Restore", "Restore Backup Registry File"});
        EXPECT_EQ(answers.messages, std::vector<CString>{"File Not Found Error"});
    }
    // The last line is a blank that closes the entry, so the message is the one before it.
    EXPECT_EQ(Log()[Log().size() - 2], "1File Not Found Error for registry file import.");
    {
        Answers answers({Ok(), FileAt(HomeFile("no such folder/fcs.TXT")), Reply(IDOK)});
        Pick({"Registry Tools", "Backup", "Backup FCS"});
        // A missing folder is reported as a file not found, unlike the name taken by a folder
        // below, which gives access denied.
        EXPECT_EQ(answers.messages, std::vector<CString>{"File Not Found Error"});
    }
    EXPECT_EQ(Log()[Log().size() - 2], "1File Not Found Error for registry file export.");
    // A name that is taken by a folder cannot be written.
    fs::create_directory(HomeFile("taken.TXT").c_str());
    {
        Answers answers({Ok(), FileAt(HomeFile("taken.TXT")), Reply(IDOK)});
        Pick({"Registry Tools", "Backup", "Backup Ornvik Alder Registry"});
        EXPECT_EQ(answers.messages, std::vector<CString>{"Error: Access Denied"});
    }
    EXPECT_EQ(Log()[Log().size() - 2], "1Access Denied Error for registry file export.");
    // No to the last question writes nothing and logs nothing.
    const size_t logged = Log().size();
    // The returned text is not empty, so the question did appear and the No is what stopped the
    // restore.
    EXPECT_FALSE(RestoreSettings(good, IDNO).empty());
    EXPECT_EQ(Log().size(), logged);
    EXPECT_EQ(TakeSnapshot(), before);
}

// The export is read through a profile of a temporary file, which keeps a copy of a file with an unusable
// value beside it: every read must take both with it.
TEST_F(CleanBackupTest, ReadingAnExportWithAnUnusableValueLeavesNoTemporaryFile) {
    const CString temp = HomeFile("tmp");
    // An ASSERT, since without the folder the reads would have nowhere to put their temporary
    // files and the listing below would throw.
    ASSERT_TRUE(AfxEnsureFolder(temp));
    const char* before = std::getenv("TMPDIR");
    // The text is copied because setenv may invalidate the pointer from getenv. Afterwards the
    // pointer serves only to tell whether the variable was set at all.
    const std::string saved = before ? before : "";
    setenv("TMPDIR", temp.c_str(), 1);
    std::vector<CExportedProfile> profiles;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(CSettingsExport::Read(Golden("export_nonsense.txt"), profiles), ExportResult::GeneralError);
    // The environment belongs to the whole process, so it is put back for later tests. A variable
    // that was not set is removed, as an empty one would not be the same.
    if (before)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(temp.c_str())) left.push_back(entry.path().filename());
    // The name is streamed only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(left.empty()) << left.front();
}

}  // namespace
}  // namespace ornclean
