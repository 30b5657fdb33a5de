// The window as a user meets it: start-up, title, status bar and clock, the menus' enabled items, the
// file commands with their questions, the recent list and the display options.
#include <gtest/gtest.h>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QToolBar>
#include <regex>
#include "framework/core/clock.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/docids.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/pagesetupdialog.h"
#include "framework/gui/printdialog.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/winapp.h"
#include "framework/gui/tests/support/commandcensus.h"
#include "ornstattest.h"
#include "framework/gui/tests/support/toolbarcheck.h"

namespace {
class WindowTest : public OrnStatTest {
protected:
    // Answers message boxes with the given button in turn and file dialogs with the path (empty: Cancel).
    struct Answers {
        // With the defaults a message box counts as a failure and a file dialog is cancelled, so a
        // test that expects no question can use a plain Answers.
        explicit Answers(std::vector<int> b = {}, CString f = {}) : boxes(std::move(b)), file(std::move(f)) {}
        std::vector<int> boxes;
        CString file;
        std::vector<CString> asked;
        int fileDialogs = 0;
    };
    // The returned function keeps a reference to the Answers, so that object must outlive the
    // CModalResponderScope; tests declare it first for that reason.
    ModalResponder Responder(Answers& a) {
        return [&a](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                a.asked.push_back(r.text);
                if (a.boxes.empty()) {
                    // The failure is recorded and the box still gets an answer, so the command
                    // under test returns and the test can run to its end.
                    ADD_FAILURE() << "unexpected box: " << r.text;
                    return IDCANCEL;
                }
                int answer = a.boxes.front();
                // An answer is used up once given; the order of the list is the order of the
                // boxes.
                a.boxes.erase(a.boxes.begin());
                return answer;
            }
            auto* file = dynamic_cast<CFileDialog*>(r.window);
            // Other modal windows are cancelled without being recorded.
            if (!file) return IDCANCEL;
            // Counted before the path is looked at, so a cancelled dialog counts too.
            ++a.fileDialogs;
            if (a.file.IsEmpty()) return IDCANCEL;
            file->SetSelectedPaths({a.file});
            return IDOK;
        };
    }
    // Makes the open database modified as an editing command does.
    void Modify() { dlg->GetDatabase()->modified = 1; }
    // An entry that doesn't exist reads as "", which the tests use to tell that the list wasn't
    // touched.
    CString Recent(int i) { return AfxGetProfile().GetProfileString("Recent File List", FormatString("File%d", i).c_str(), ""); }
};
}  // namespace

TEST_F(WindowTest, StartUpOpensTheCommandLineDatabase) {
    // Switched before the window opens; AdvanceClock below then moves the time that fills the
    // clock pane.
    CClock::SetManual(true);
    CString path = WriteDatabase("ref.OZQ", {ReferenceHeader()});
    Open(path);
    EXPECT_EQ(WindowTitle(), "OrnStat\xC2\xA9 SPC " + path);
    EXPECT_EQ(PaneText(0), "OrnStat Ready....");
    ASSERT_NE(dlg->GetDatabase(), nullptr);
    EXPECT_EQ(dlg->GetDatabase()->path, path);
    // 1 header + 6 values + 6 x 2 details = 19; the records of the reference header have no
    // comment, operator, serial or fixtures to add more.
    EXPECT_EQ(dlg->GetTree().GetCount(), 19u) << "a header, 6 values and their number and date";
    EXPECT_EQ(Recent(1), "") << "the command-line open leaves the recent list";
    EXPECT_EQ(AfxGetProfile().GetProfileString("OrnStat", "Last Opened File", ""), path);
    AdvanceClock(1000, 250);
    EXPECT_TRUE(std::regex_match(PaneText(1), std::regex(R"(\d\d/\d\d/\d{4}, \d\d:\d\d:\d\d)"))) << PaneText(1);
    // The pattern above would accept a day-first date as well, so the month is checked separately.
    CString month = FormatString("%02d/", COleDateTime::GetCurrentTime().GetMonth());
    EXPECT_EQ(PaneText(1).substr(0, 3), month) << "month first";
}

// OrnStat's window has no tool bar; its picture is kept beside the other programs' when asked for.
TEST_F(WindowTest, TheWindowIsKeptAsAPictureWhenAsked) {
    Open(WriteDatabase("ref.OZQ", {ReferenceHeader()}));
    EXPECT_TRUE(dlg->GetSafeHwnd()->findChildren<QToolBar*>().isEmpty());
    SaveShot(dlg->GetSafeHwnd(), "ornstat");
}

TEST_F(WindowTest, AMissingCommandLineFileOpensAnEmptyDatabaseUnderItsName) {
    // The file is deliberately not written. A missing path isn't an error here: the window gets a
    // database with no headers that already bears the name.
    CString path = TestPath("gone.OZQ");
    Open(path);
    ASSERT_NE(dlg->GetDatabase(), nullptr);
    EXPECT_EQ(dlg->GetDatabase()->path, path);
    EXPECT_EQ(dlg->GetDatabase()->Headers().GetCount(), 0);
    EXPECT_EQ(WindowTitle(), "OrnStat\xC2\xA9 SPC " + path);
}

// Headers "Nine" and "Ten" of subgroup size 5, with nine values and with ten.
std::vector<HeaderSpec> NineAndTen() {
    // With subgroups of 5, nine values fill one subgroup and leave four over, while ten fill two.
    // The menu rules differ between exactly these two cases.
    HeaderSpec nine{"Nine", 5, 10, {}};
    for (int i = 0; i < 9; ++i) nine.rows.push_back({double(i)});
    HeaderSpec ten = nine;
    ten.name = "Ten";
    ten.rows.push_back({1});
    return {nine, ten};
}

TEST_F(WindowTest, MenuItemsFollowTheirRules) {
    Open(WriteDatabase("rules.OZQ", NineAndTen()));
    EXPECT_FALSE(Item("Chart Selection", "X-Bar").enabled) << "nothing selected";
    EXPECT_TRUE(Item("File", "Open...").enabled);
    EXPECT_FALSE(Item("File", "Save").enabled);
    EXPECT_FALSE(Item("File", "Close").enabled) << "no handler";
    EXPECT_TRUE(Item("File", "Append...").enabled);
    EXPECT_FALSE(Item("Control Attributes", "Use 6 Sigma").enabled);
    EXPECT_TRUE(Item("Control Attributes", "Show Graph Bars").checked);
    // The 4 is the precision that SetUp wrote to the profile.
    EXPECT_TRUE(Item("Control Attributes", "Digital Readout Precision 4").checked);
    EXPECT_TRUE(Item("OrnStat Options", "Activate Status Bar").checked);

    Select(Header("Nine"));
    // Raw data needs no full subgroups, so it is offered for Nine while X-Bar, Range and Histogram
    // are not. Ten gets those three and Moving Average. Sigma stays off even for Ten, so it
    // doesn't depend on the number of records.
    struct Rule {
        const char* header;
        const char* entry;
        bool enabled;
    } rules[] = {{"Nine", "X-Bar", false}, {"Nine", "Range", false}, {"Nine", "Raw Data", true},
                 {"Nine", "Histogram", false}, {"Ten", "X-Bar", true}, {"Ten", "Range", true},
                 {"Ten", "Histogram", true}, {"Ten", "Moving Average", true}, {"Ten", "Sigma", false}};
    for (const Rule& r : rules) {
        Select(Header(r.header));
        EXPECT_EQ(Item("Chart Selection", r.entry).enabled, r.enabled) << r.header << " " << r.entry;
    }
    // The loop ends with Ten selected, whose chart is the X-Bar one.
    EXPECT_TRUE(Item("Chart Selection", "X-Bar").checked);
    // Unsaved changes swap the two items: Save becomes available and Open... is closed off until
    // the changes are dealt with.
    Modify();
    EXPECT_TRUE(Item("File", "Save").enabled);
    EXPECT_FALSE(Item("File", "Open...").enabled);
}

TEST_F(WindowTest, AHighlightedItemShowsItsPrompt) {
    Open();
    QMenu* file = Menu("File");
    ASSERT_NE(file, nullptr);
    file->popup(QPoint(0, 0));
    // The pointer isn't moved in a test, so the menu's hovered signal is emitted by hand. The
    // action's raw text is compared here, so the '&' has to be part of it.
    for (QAction* a : file->actions())
        if (a->text() == "&Open...") emit file->hovered(a);
    AfxPumpUntilIdle();
    EXPECT_EQ(PaneText(0), "Open an individual OrnStat Database.");
    file->hide();
    AfxPumpUntilIdle();
    // Closing the menu brings the idle text back.
    EXPECT_EQ(PaneText(0), "OrnStat Ready....");
}

TEST_F(WindowTest, NewWithUnsavedChangesAndCancelKeepsEverything) {
    CString path = WriteDatabase("ref.OZQ", {ReferenceHeader()});
    Open(path);
    Modify();
    // One answer is supplied, so a second question would fail the test.
    Answers a({IDCANCEL});
    CModalResponderScope scope(Responder(a));
    Choose("File", "New");
    ASSERT_NE(dlg->GetDatabase(), nullptr);
    EXPECT_TRUE(dlg->GetDatabase()->modified);
    // The same count as after opening shows that the tree wasn't rebuilt or emptied before the
    // question was answered.
    EXPECT_EQ(dlg->GetTree().GetCount(), 19u) << "a header, 6 values and their number and date";
    EXPECT_EQ(a.asked, (std::vector<CString>{"Do you wish to save the current, opened database?"}));
}

TEST_F(WindowTest, NewStopsWhenItsSaveIsCancelled) {
    Open(WriteDatabase("ref.OZQ", {ReferenceHeader()}));
    Modify();
    // Yes to the question leads to a file dialog, and as no path is given here that dialog is
    // cancelled. A cancelled save has to stop New as well, or the changes would be lost.
    Answers a({IDYES});
    CModalResponderScope scope(Responder(a));
    Choose("File", "New");
    EXPECT_EQ(a.fileDialogs, 1);
    ASSERT_NE(dlg->GetDatabase(), nullptr) << "the database is kept";
    EXPECT_TRUE(dlg->GetDatabase()->modified);
}

TEST_F(WindowTest, ExitOnTheFileMenuClosesAsOkDoes) {
    Open(WriteDatabase("ref.OZQ", {ReferenceHeader()}));
    Modify();
    EXPECT_TRUE(Item("File", "Exit").enabled);
    {
        // The inner block ends the responder's scope together with its Answers, so the second
        // attempt starts with its own list.
        Answers a({IDCANCEL});
        CModalResponderScope scope(Responder(a));
        Choose("File", "Exit");
        EXPECT_EQ(a.asked.size(), 1u) << "the question about the changes";
    }
    EXPECT_FALSE(dlg->IsClosed()) << "cancelled";
    {
        // No leaves the changes unsaved and lets the window close.
        Answers a({IDNO});
        CModalResponderScope scope(Responder(a));
        Choose("File", "Exit");
    }
    EXPECT_TRUE(dlg->IsClosed());
}

TEST_F(WindowTest, PrintCurrentChartNeedsAChartAndPrintsWithoutAsking) {
    Open(WriteDatabase("ref.OZQ", {ReferenceHeader()}));
    ASSERT_TRUE(Item("File", "Print Current Chart").enabled) << "the first characteristic's chart shows";
    const CString pdf = TestPath("chart.pdf");
    // Set beforehand so that printing has a destination without a dialog for it. The empty Answers
    // makes a message box a failure.
    CPrintDialog::SetDefaultOutputFile(pdf);
    Answers a;
    CModalResponderScope scope(Responder(a));
    Choose("File", "Print Current Chart");
    // The setting is static and not tied to this window, so it is emptied again for the tests that
    // follow.
    CPrintDialog::SetDefaultOutputFile("");
    EXPECT_TRUE(a.asked.empty());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(pdf.c_str())));
    Choose("File", "New");
    EXPECT_FALSE(Item("File", "Print Current Chart").enabled) << "no chart after New";
}

TEST_F(WindowTest, OpenStartsInTheFolderWhereTheMainProgramWritesItsStatistics) {
    Open();
    CString folder;
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        // Read while the dialog is up, because it exists just for the length of the modal call;
        // the assignment copies the text into folder.
        if (auto* file = dynamic_cast<CFileDialog*>(r.window)) folder = file->m_ofn.lpstrInitialDir;
        return IDCANCEL;
    });
    Choose("File", "Open...");
    EXPECT_EQ(folder, PathJoin(AfxGetDataRoot(), "OrnStat Data/"));
    EXPECT_TRUE(FolderExists(folder));
}

TEST_F(WindowTest, NewNamesNeitherTheOldFileNorItsChart) {
    CString path = WriteDatabase("ref.OZQ", {ReferenceHeader()});
    Open(path);
    Select(Header("Dia"));
    CString chartName;
    dlg->GetDlgItemText(1010, chartName);
    // Without this check the empty name expected after New would prove nothing, since the field
    // might have been empty from the start.
    ASSERT_NE(chartName.Find("Dia"), -1) << chartName;
    // The database is unmodified, so no question comes up and no responder is needed.
    Choose("File", "New");
    EXPECT_EQ(dlg->GetDatabase(), nullptr);
    EXPECT_EQ(dlg->GetTree().GetCount(), 0u);
    EXPECT_EQ(WindowTitle(), "OrnStat\xC2\xA9 SPC ");
    dlg->GetDlgItemText(1010, chartName);
    EXPECT_EQ(chartName, "");
    EXPECT_TRUE(Item("File", "Open...").enabled);
    // Save As... needs a database, and after New there is none, not even an empty one.
    EXPECT_FALSE(Item("File", "Save As...").enabled);
}

TEST_F(WindowTest, SaveAsNamesTheTitleAndLeadsTheRecentList) {
    CString path = WriteDatabase("ref.OZQ", {ReferenceHeader()});
    Open(path);
    CString copy = TestPath("copy.OZQ");
    Answers a({}, copy);
    CModalResponderScope scope(Responder(a));
    // Sets the flag so that the check further down shows that a successful save clears it.
    Modify();
    Choose("File", "Save As...");
    EXPECT_EQ(WindowTitle(), "OrnStat\xC2\xA9 SPC " + copy);
    EXPECT_EQ(Recent(1), copy);
    EXPECT_FALSE(dlg->GetDatabase()->modified);
    EXPECT_TRUE(FileExists(copy));
    // The menu shortens a long path to "..." and its last 27 characters. The subtraction is
    // unsigned, so the test relies on the path being at least 27 characters long; "copy.OZQ" gives
    // 8 and the folder the rest.
    MenuItem recent = Item("File", ("1 ..." + copy.substr(copy.size() - 27)).c_str());
    EXPECT_TRUE(recent.enabled);
}

TEST_F(WindowTest, ARecentEntryWhoseFileHasGoneOpensAnEmptyDatabase) {
    CString gone = TestPath("gone.OZQ");
    // Written before the window opens, so that the recent list already holds the entry.
    AfxGetProfile().WriteProfileString("Recent File List", "File1", gone.c_str());
    Open(WriteDatabase("ref.OZQ", {ReferenceHeader()}));
    // 57616 is the command of the first recent entry, File1. The call succeeds although there is
    // no such file, as with a missing command-line path.
    ASSERT_TRUE(dlg->OpenDatabase(57616));
    EXPECT_EQ(dlg->GetDatabase()->path, gone);
    EXPECT_EQ(dlg->GetDatabase()->Headers().GetCount(), 0);
    EXPECT_EQ(dlg->GetTree().GetCount(), 0u);
}

TEST_F(WindowTest, AFailedOpenKeepsWhatTheWindowShowed) {
    CString damaged = TestPath("damaged.OZQ");
    {
        // The block closes the file before the window tries to read it.
        CFile f;
        ASSERT_TRUE(f.Open(damaged.c_str(), CFile::modeCreate | CFile::modeWrite));
        // 21 is the length of the text without its terminating zero.
        f.Write("not a database at all", 21);
    }
    Open(WriteDatabase("ref.OZQ", {ReferenceHeader()}));
    Select(Header("Dia"));
    // One OK for the error report, and the damaged file's path for the dialog.
    Answers a({IDOK}, damaged);
    CModalResponderScope scope(Responder(a));
    EXPECT_FALSE(dlg->OpenDatabase(57601));
    EXPECT_EQ(a.asked.size(), 1u) << "the load's report";
    ASSERT_NE(dlg->GetDatabase(), nullptr);
    EXPECT_EQ(dlg->GetDatabase()->Headers().GetCount(), 1);
    ASSERT_NE(dlg->GetWorkingCopy(), nullptr);
    // The database and the working copy are separate objects, and both must still be the old ones;
    // a load that replaced either before it had succeeded would fail here.
    EXPECT_NE(dlg->GetWorkingCopy()->FindHeaderObject("Dia"), nullptr);
    // Drawing another chart shows that the kept data can still be used: the panel gives the span
    // of the six reference values.
    Choose("Chart Selection", "Raw Data");
    EXPECT_EQ(dlg->GetPanelText(5), "1 - 6");
}

TEST_F(WindowTest, AFailedSaveKeepsTheWindowAndItsChanges) {
    CString path = WriteDatabase("ref.OZQ", {ReferenceHeader()});
    Open(path);
    // Changed after the open, so the database is loaded but its folder doesn't exist and the save
    // can't create the file.
    dlg->GetDatabase()->path = TestPath("no such folder/ref.OZQ");
    Modify();
    Answers a({IDOK});
    CModalResponderScope scope(Responder(a));
    Choose("File", "Save");
    EXPECT_EQ(a.asked.size(), 1u);
    EXPECT_FALSE(dlg->IsClosed());
    // The flag must survive a failed save, since Save and the question on closing depend on it.
    EXPECT_TRUE(dlg->GetDatabase()->modified);
}

TEST_F(WindowTest, ClosingAsksAboutChangesAndACancelledSaveStaysOpen) {
    Open(WriteDatabase("ref.OZQ", {ReferenceHeader()}));
    Modify();
    // The first press takes Cancel. The second takes Yes, and then the file dialog is cancelled
    // for want of a path. By the third press the list is empty, so a question there would fail the
    // test.
    Answers a({IDCANCEL, IDYES});
    CModalResponderScope scope(Responder(a));
    PressButton(dlg.get(), IDOK);
    EXPECT_FALSE(dlg->IsClosed()) << "Cancel at the question";
    PressButton(dlg.get(), IDOK);
    EXPECT_FALSE(dlg->IsClosed()) << "Cancel in the save-file dialog";
    ASSERT_NE(dlg->GetDatabase(), nullptr);
    EXPECT_TRUE(dlg->GetDatabase()->modified);
    ASSERT_EQ(a.asked.size(), 2u);
    EXPECT_EQ(a.asked[0], "Do you wish to save the latest changes to\nthe database before leaving OrnStat ? < Yes / No >");
    // Cleared by hand to stand for a saved database.
    dlg->GetDatabase()->modified = 0;
    PressButton(dlg.get(), IDOK);
    EXPECT_TRUE(dlg->IsClosed()) << "nothing to ask";
}

TEST_F(WindowTest, OptionsReadWithTheirRangeRules) {
    struct Case {
        int prec;  // -1: absent
        int sigma;
        int wantPrec;
        // An absent precision gives 4, but one out of range, such as 9 or 1, gives 3, so the two
        // fallbacks differ. The sigma level is 3 when absent or 3, while a stored 4 is read as 6.
        int wantSigma;
    } cases[] = {{9, 4, 3, 6}, {-1, -1, 4, 3}, {6, 3, 6, 3}, {1, 6, 3, 6}};
    for (const Case& c : cases) {
        CProfile& p = AfxGetProfile();
        // SetUp has written a precision of 4, so the key must go before a round can test its
        // absence.
        p.DeleteKey("OrnStat", "Prec");
        p.DeleteKey("OrnStat", "Sigma Limits");
        if (c.prec >= 0) p.WriteProfileInt("OrnStat", "Prec", c.prec);
        if (c.sigma >= 0) p.WriteProfileInt("OrnStat", "Sigma Limits", c.sigma);
        Open();
        EXPECT_EQ(dlg->GetPrecision(), c.wantPrec) << c.prec;
        EXPECT_EQ(dlg->GetSigmaLevel(), c.wantSigma) << c.sigma;
        EXPECT_TRUE(dlg->GetGraphBars()) << "no Show Bars key";
        // The options are read when a window opens, so a round needs a window of its own;
        // destroying it also writes the settings checked after the loop.
        dlg->DestroyWindow();
    }
    // The default of -1 can't be a stored value here, so getting it back means that the key
    // doesn't exist.
    EXPECT_EQ(AfxGetProfile().GetProfileInt("OrnStat", "Fixture Usage", -1), -1) << "never written";
    EXPECT_EQ(AfxGetProfile().GetProfileInt("OrnStat", "Show Bars", -1), 1) << "written at the end";
}

TEST_F(WindowTest, HeavyLinesAreWrittenAtEachChange) {
    Open();
    Choose("Control Attributes", "Print Heavy Lines");
    // Read while the window is still open: this option reaches the profile at the command itself
    // and doesn't wait for the window to close.
    EXPECT_EQ(AfxGetProfile().GetProfileInt("OrnStat", "Prt Heavy", -1), 1);
    Choose("Control Attributes", "Print Heavy Lines");
    EXPECT_EQ(AfxGetProfile().GetProfileInt("OrnStat", "Prt Heavy", -1), 0);
}

TEST_F(WindowTest, ProfileDoublesAreTexts) {
    WriteProfileDouble("OrnStat", "Gap", 1.23456, 2);
    // Stored as text with the given number of decimals, so 1.23456 comes back as 1.23 and the rest
    // is lost.
    EXPECT_EQ(AfxGetProfile().GetProfileString("OrnStat", "Gap", ""), "1.23");
    EXPECT_DOUBLE_EQ(GetProfileDouble("OrnStat", "Gap", 7), 1.23);
    EXPECT_DOUBLE_EQ(GetProfileDouble("OrnStat", "None", 7), 7);
    EXPECT_TRUE(ReadProfileFlag("OrnStat", "None", true));
    AfxGetProfile().WriteProfileInt("OrnStat", "Flag", 5);
    // A number other than 0 counts as set; 5 does, against a default of false.
    EXPECT_TRUE(ReadProfileFlag("OrnStat", "Flag", false));
}

TEST_F(WindowTest, PageSetupKeepsTheMarginsOfTheWindow) {
    Open();
    EXPECT_EQ(dlg->GetPageMargins(), CRect(500, 500, 500, 500));
    RECT offered{};
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        auto* setup = dynamic_cast<CPageSetupDialog*>(r.window);
        if (!setup) return IDCANCEL;
        EXPECT_TRUE(setup->m_psd.Flags & PSD_INTHOUSANDTHSOFINCHES);
        EXPECT_TRUE(setup->m_psd.Flags & PSD_DISABLEORIENTATION);
        // Copied out here and compared after the command, because the dialog's own structure is
        // overwritten on the next line.
        offered = setup->m_psd.rtMargin;
        // Thousandths of an inch, in the order left, top, right, bottom: 250 is a quarter of an
        // inch. Four different values would expose two sides being swapped on the way back.
        setup->m_psd.rtMargin = {250, 400, 750, 1000};
        return IDOK;
    });
    Choose("File", "Page Setup...");
    EXPECT_EQ(CRect(offered), CRect(500, 500, 500, 500));
    EXPECT_EQ(dlg->GetPageMargins(), CRect(250, 400, 750, 1000));
}

// Every menu item reaches a handler that takes it: with a database of a short and a full header, nothing
// selected, each header selected, and changes unsaved.
TEST_F(WindowTest, EveryMenuItemReachesAHandlerThatTakesIt) {
    const CString path = WriteDatabase("census.OZQ", NineAndTen());
    // The four recent entries name a database that exists, so their menu items have a real file
    // behind them.
    for (int i = 1; i <= 4; ++i)
        AfxGetProfile().WriteProfileString("Recent File List", FormatString("File%d", i).c_str(), path.c_str());
    Open(path);
    // The commands that are expected to find no handler, with the reason; a new gap outside this
    // list fails the test.
    const std::map<UINT, const char*> unreached = {
        {117, "the sigma chart is always disabled"},
        {32799, "the sigma level comes from the setting alone: always disabled"},
        {ID_FILE_CLOSE, "the database stays open until another is opened: no handler, disabled"},
    };
    // One census gathers the results of the walks below, since an item can be disabled in one
    // state and available in another.
    CCommandCensus census;
    census.Walk(dlg.get(), MenuCensusItems(dlg->GetMenu()));
    for (const char* name : {"Nine", "Ten"}) {
        Select(Header(name));
        census.Walk(dlg.get(), MenuCensusItems(dlg->GetMenu()));
        // A value item is a different kind of selection from its header, so the menus are walked
        // for it too.
        Select(Child(Header(name), 0));
        census.Walk(dlg.get(), MenuCensusItems(dlg->GetMenu()));
    }
    Modify();
    census.Walk(dlg.get(), MenuCensusItems(dlg->GetMenu()));
    // Guards against a walk that found no items, which would leave no gaps and pass the next
    // check.
    EXPECT_GT(census.Count(), 40u);
    EXPECT_EQ(census.Gaps(unreached), std::vector<std::string>{});
}
