// Append and the execution of the characteristics' links, driven from the menu as a user drives them.
#include <gtest/gtest.h>
#include <filesystem>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/winapp.h"
#include "ornstat/appendoptionsdlg.h"
#include "ornstat/autoupdatelinksdlg.h"
#include "ornstat/helpviewerdlg.h"
#include "ornstattest.h"

namespace {
// Each record's value equals its day, as in the rows {value, day} used elsewhere, so Days("A", {0,
// 1}) makes value 0 on day 0 and value 1 on day 1. The subgroup size is 1, and two specs that name
// the same day hold the same record, which is what the duplicate checks need.
HeaderSpec Days(const char* name, std::vector<double> days) {
    HeaderSpec h{name, 1, 10, {}};
    for (double d : days) h.rows.push_back({d, d});
    return h;
}

class AppendTest : public OrnStatTest {
protected:
    // Runs Append: the options dialog gets the radio buttons pressed and then closes with the button
    // (IDCANCEL: Cancel); the file dialog gets the path (empty: Cancel).
    void Append(std::vector<int> radios, int close, const CString& file) {
        // Counts the file dialogs so that the check after the command can tell whether the options
        // dialog really led on to one.
        int fileDialogs = 0;
        // The responder answers each modal window while Choose is still running, so it has to be
        // in place before the menu command. A window of another kind fails the test and is
        // cancelled rather than left waiting.
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (auto* options = dynamic_cast<CAppendOptions*>(r.window)) {
                for (int id : radios) PressButton(options, id);
                PressButton(options, close);
                return close;
            }
            if (auto* dialog = dynamic_cast<CFileDialog*>(r.window)) {
                ++fileDialogs;
                if (file.IsEmpty()) return IDCANCEL;
                dialog->SetSelectedPaths({file});
                return IDOK;
            }
            ADD_FAILURE() << r.Describe();
            return IDCANCEL;
        });
        Choose("File", "Append...");
        // OK in the options dialog must lead to exactly one file dialog, even when that one is
        // then cancelled. Cancel must lead to none.
        EXPECT_EQ(fileDialogs, close == IDOK ? 1 : 0);
    }
    // The default of -1 tells a key that was not written from one that was stored as 0.
    int Option(const char* key) { return AfxGetProfile().GetProfileInt("Settings", key, -1); }
    // Walks only the top level of the tree, in display order, so a header that was added as a
    // duplicate appears as a second entry with the same name.
    std::vector<CString> HeaderNames() {
        std::vector<CString> names;
        for (HTREEITEM item = dlg->GetTree().GetRootItem(); item; item = dlg->GetTree().GetNextSiblingItem(item))
            names.push_back(dlg->GetTree().GetItemText(item));
        return names;
    }
    // The lookup is by name and its result is used unchecked, so the header must exist. With two
    // headers of one name it counts the one that the lookup finds first.
    int Records(const char* name) { return dlg->GetDatabase()->FindHeaderObject(name)->GetRecordCount(); }
};
}  // namespace

TEST_F(AppendTest, AppendCombinesOrDuplicatesAsChosen) {
    // The open file holds A on days 0 and 1, the appended one A on days 0 to 2. Combining adds
    // only day 2 (2 + 1 = 3), keeping duplicates adds all three (2 + 3 = 5), and separate headers
    // leave the open A at 2.
    struct Case {
        std::vector<int> radios;
        std::vector<CString> headers;
        int recordsOfA;
        int opt1, opt2;
    } cases[] = {
        {{}, {"A", "B"}, 3, 0, 0},          // only the day after the open header's last is new
        {{1088}, {"A", "B"}, 5, 1, 0},      // duplicates included
        {{1085}, {"A", "A", "B"}, 2, 0, 1}, // the lookup by name finds the open one
    };
    const CString appended = WriteDatabase("B.OZQ", {Days("A", {0, 1, 2}), Days("B", {0})});
    for (const Case& c : cases) {
        // Append stores the chosen options in the profile, so without this reset the second case's
        // Opt1 of 1 would carry over into the third.
        AfxGetProfile().WriteProfileInt("Settings", "Append Opt1", 0);
        AfxGetProfile().WriteProfileInt("Settings", "Append Opt2", 0);
        const CString open = WriteDatabase("A.OZQ", {Days("A", {0, 1})});
        Open(open);
        // Gives the open header its link number 1, which makes the next free number 2. The check
        // after the append uses that number to see that combining neither dropped the link nor
        // added one.
        dlg->GetDatabase()->FindHeaderObject("A")->AddLink("/links/x.OZQ", 0);
        Append(c.radios, IDOK, appended);
        EXPECT_EQ(HeaderNames(), c.headers);
        EXPECT_EQ(Records("A"), c.recordsOfA);
        EXPECT_EQ(dlg->GetDatabase()->FindHeaderObject("A")->GetNextLinkNumber(), 2) << "the link stays";
        // Records come in from the other file, but the database must go on saving under its own
        // path.
        EXPECT_EQ(dlg->GetDatabase()->path, open);
        EXPECT_TRUE(dlg->GetDatabase()->modified);
        EXPECT_EQ(Option("Append Opt1"), c.opt1);
        EXPECT_EQ(Option("Append Opt2"), c.opt2);
        // Drops this case's unsaved changes together with its window. The next pass then writes
        // and opens A.OZQ again, with two records and no link.
        dlg->GetDatabase()->modified = 0;
        dlg.reset();
    }
}

TEST_F(AppendTest, CancelChangesNothingButKeepsTheOptions) {
    const CString appended = WriteDatabase("B.OZQ", {Days("A", {0, 1, 2})});
    Open(WriteDatabase("A.OZQ", {Days("A", {0, 1})}));
    // Cancel in the options dialog comes after both buttons were pressed, and the choices are
    // stored all the same. The file path passed here goes unused.
    Append({1085, 1088}, IDCANCEL, appended);
    EXPECT_EQ(Option("Append Opt1"), 1);
    EXPECT_EQ(Option("Append Opt2"), 1);
    // The opposite buttons and OK bring up the file dialog, where the empty path means Cancel.
    // This covers the second way out: the options change back to 0 while the database stays as it
    // was.
    Append({1084, 1086}, IDOK, {});
    EXPECT_EQ(Option("Append Opt1"), 0);
    EXPECT_EQ(Option("Append Opt2"), 0);
    EXPECT_EQ(HeaderNames(), std::vector<CString>{"A"});
    EXPECT_EQ(Records("A"), 2);
    EXPECT_FALSE(dlg->GetDatabase()->modified);
}

TEST_F(AppendTest, CommandsNeedADatabase) {
    Open();
    // The three commands are first checked with the database gone and then again after a file is
    // opened, so both directions of the enabling are covered.
    Choose("File", "New");
    EXPECT_FALSE(Item("File", "Append...").enabled);
    EXPECT_FALSE(Item("File", "Auto Update - Execute").enabled);
    EXPECT_FALSE(Item("File", "Auto Update - Setup").enabled);
    Open(WriteDatabase("A.OZQ", {Days("A", {0})}));
    EXPECT_TRUE(Item("File", "Append...").enabled);
    EXPECT_TRUE(Item("File", "Auto Update - Execute").enabled);
    EXPECT_TRUE(Item("File", "Auto Update - Setup").enabled);
}

TEST_F(AppendTest, ExecuteCopiesTheLinkedRecordsOnce) {
    const CString linked = WriteDatabase("linked.OZQ", {Days("A", {0, 1, 2})});
    Open(WriteDatabase("A.OZQ", {Days("A", {})}));
    // The missing file is linked ahead of the good one on purpose: execution has to pass over it
    // and still reach the second link.
    dlg->GetDatabase()->FindHeaderObject("A")->AddLink(TestPath("missing.OZQ"), 0);
    dlg->GetDatabase()->FindHeaderObject("A")->AddLink(linked, 0);
    Choose("File", "Auto Update - Execute");
    EXPECT_EQ(Records("A"), 3);
    EXPECT_TRUE(dlg->GetDatabase()->modified);
    // The working copy is a separate set of headers from the database, so the new records must
    // arrive in both.
    EXPECT_EQ(dlg->GetWorkingCopy()->FindHeaderObject("A")->GetRecordCount(), 3) << "the window shows them";
    // A second run finds days 0, 1 and 2 already copied. Were they taken again, the count would be
    // 6.
    Choose("File", "Auto Update - Execute");
    EXPECT_EQ(Records("A"), 3);
}

namespace {
// Each test starts from an open database with the headers H1 and H2 and two further files, x and
// y, that can be linked. The queues below must be filled before Setup is called, since its
// responder takes the answers from them.
class LinksTest : public AppendTest {
protected:
    void SetUp() override {
        AppendTest::SetUp();
        Open(WriteDatabase("links.OZQ", {Days("H1", {0}), Days("H2", {0})}));
        x = WriteDatabase("x.OZQ", {Days("H1", {1})});
        y = WriteDatabase("y.OZQ", {Days("H1", {2})});
    }
    // Opens the set-up from the menu and hands the dialog to act; the dialogs it opens get, in turn,
    // the files (a file dialog), the buttons (a message box), and the help viewer is noted.
    void Setup(const std::function<void(CAutoUpdateLinks&)>& act) {
        // The expectations inside act run only if the dialog opens. This flag makes a command that
        // opens nothing fail instead of passing silently.
        bool shown = false;
        // The same responder also serves the windows that act opens by pressing buttons, so it is
        // entered again while the outer call for the links dialog is still running.
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (auto* links = dynamic_cast<CAutoUpdateLinks*>(r.window)) {
                shown = true;
                act(*links);
                PressButton(links, IDOK);
                return IDOK;
            }
            if (auto* viewer = dynamic_cast<CHelpViewerDlg*>(r.window)) {
                helpTopics.push_back(viewer->m_startTopic);
                return IDOK;
            }
            if (auto* file = dynamic_cast<CFileDialog*>(r.window)) {
                // An empty queue means Cancel, so a test that queues fewer files than it opens
                // dialogs gets a cancelled one and no failure.
                if (files.empty()) return IDCANCEL;
                file->SetSelectedPaths({files.front()});
                files.erase(files.begin());
                return IDOK;
            }
            // A message box without a queued answer falls through to the failure below, so an
            // unexpected question cannot go unnoticed.
            if (r.kind == ModalKind::MessageBox && !boxes.empty()) {
                asked.push_back(r.text);
                int answer = boxes.front();
                boxes.erase(boxes.begin());
                return answer;
            }
            ADD_FAILURE() << r.Describe();
            return IDCANCEL;
        });
        Choose("File", "Auto Update - Setup");
        EXPECT_TRUE(shown);
    }
    // Finds a header's item by its text. The tests call it again after a button press instead of
    // keeping the handle, because a rebuilt tree has new items.
    static HTREEITEM Root(CAutoUpdateLinks& d, const char* name) {
        for (HTREEITEM item = d.GetTree().GetRootItem(); item; item = d.GetTree().GetNextSiblingItem(item))
            if (d.GetTree().GetItemText(item) == name) return item;
        ADD_FAILURE() << "no item " << name;
        return nullptr;
    }
    // The order of the ids fixes the order of the flags in the expectations: add file, next file,
    // remove, quick insert, copy path.
    static std::vector<bool> Buttons(CAutoUpdateLinks& d) {
        std::vector<bool> enabled;
        for (int id : {1080, 1090, 1081, 1089, 1094}) enabled.push_back(d.GetDlgItem(id)->IsWindowEnabled());
        return enabled;
    }
    std::vector<CString> Paths(const char* name) {
        std::vector<CString> paths;
        COrnStatObject* h = dlg->GetDatabase()->FindHeaderObject(name);
        // Link numbers start at 1 and the first null ends the list, so a gap in the numbering
        // would hide the links behind it.
        for (int i = 1; COrnStatPaths* link = h->GetLink(i); ++i) paths.push_back(link->path);
        return paths;
    }

    CString x, y;
    std::vector<CString> files;
    std::vector<int> boxes;
    std::vector<CString> asked;
    std::vector<int> helpTopics;
};
}  // namespace

TEST_F(LinksTest, AddFileLinksEveryHeaderAndNextFileTheSelectedOne) {
    files = {x, y};
    Setup([&](CAutoUpdateLinks& d) {
        d.GetTree().SelectItem(Root(d, "H1"));
        PressButton(&d, 1080);
        // The selection is made afresh because adding the file to both headers changed the tree.
        d.GetTree().SelectItem(Root(d, "H1"));
        PressButton(&d, 1090);
        EXPECT_EQ(d.GetCopiedPath(), y);
        // Two headers plus three links make five items: x under H1 and H2, y under H1 alone.
        EXPECT_EQ(d.GetTree().GetCount(), 5u);
    });
    EXPECT_EQ(Paths("H1"), (std::vector<CString>{x, y}));
    EXPECT_EQ(Paths("H2"), std::vector<CString>{x});
    EXPECT_TRUE(dlg->GetDatabase()->modified);
    EXPECT_EQ(AfxGetProfile().GetProfileString("OrnStat", "Last AutoLink", ""), y);
}

TEST_F(LinksTest, ButtonsFollowTheSelection) {
    dlg->GetDatabase()->FindHeaderObject("H1")->AddLink(x, 0);
    Setup([&](CAutoUpdateLinks& d) {
        using B = std::vector<bool>;
        d.GetTree().SelectItem(nullptr);  // the focused tree makes its first item current
        EXPECT_EQ(Buttons(d), (B{true, true, false, false, false})) << "nothing selected";
        d.GetTree().SelectItem(Root(d, "H1"));
        EXPECT_EQ(Buttons(d), (B{true, true, true, false, false})) << "a header";
        // On a link the add button goes off and the copy button comes on. Quick insert stays off
        // because no path has been copied yet.
        d.GetTree().SelectItem(d.GetTree().GetChildItem(Root(d, "H1")));
        EXPECT_EQ(Buttons(d), (B{false, true, true, false, true})) << "a link";
        PressButton(&d, 1094);
        EXPECT_EQ(d.GetCopiedPath(), x);
        d.GetTree().SelectItem(Root(d, "H2"));
        EXPECT_EQ(Buttons(d), (B{true, true, true, true, false})) << "a header with a copied path";
        PressButton(&d, 1062);
        // In help mode a press asks for help instead of acting, so even the copy button, off for a
        // header a moment ago, is enabled.
        EXPECT_EQ(Buttons(d), (B{true, true, true, true, true})) << "help mode";
    });
}

TEST_F(LinksTest, QuickInsertOfALinkedPathChangesNothing) {
    dlg->GetDatabase()->FindHeaderObject("H1")->AddLink(x, 0);
    Setup([&](CAutoUpdateLinks& d) {
        d.GetTree().SelectItem(d.GetTree().GetChildItem(Root(d, "H1")));
        PressButton(&d, 1094);
        // Keeps the handle from before the insert. If the tree had been rebuilt, the lookup
        // afterwards would return a different item.
        HTREEITEM h1 = Root(d, "H1");
        d.GetTree().SelectItem(h1);
        PressButton(&d, 1089);
        EXPECT_EQ(Root(d, "H1"), h1) << "not rebuilt";
        EXPECT_FALSE(dlg->GetDatabase()->modified);
        // The same copied path is new to H2, so this press does insert it, and it is what sets the
        // modified flag checked at the end.
        d.GetTree().SelectItem(Root(d, "H2"));
        PressButton(&d, 1089);
    });
    EXPECT_EQ(Paths("H1"), std::vector<CString>{x});
    EXPECT_EQ(Paths("H2"), std::vector<CString>{x});
    EXPECT_TRUE(dlg->GetDatabase()->modified);
}

TEST_F(LinksTest, ClearPathsAsksFirst) {
    dlg->GetDatabase()->FindHeaderObject("H1")->AddLink(x, 0);
    // The first press is answered No and must leave the link and the modified flag alone; the
    // second is answered Yes and clears the links.
    boxes = {IDNO, IDYES};
    Setup([&](CAutoUpdateLinks& d) {
        PressButton(&d, 1091);
        EXPECT_EQ(Paths("H1"), std::vector<CString>{x});
        EXPECT_FALSE(dlg->GetDatabase()->modified);
        PressButton(&d, 1091);
    });
    EXPECT_TRUE(Paths("H1").empty());
    EXPECT_TRUE(dlg->GetDatabase()->modified);
    EXPECT_EQ(asked, (std::vector<CString>(2, "Are you sure that all AutoLink paths should be removed?")));
}

TEST_F(LinksTest, AFileThatIsNoDatabaseIsRefusedAndBrowsedAgain) {
    // The first press gets x.dat, is refused, and Yes brings a second dialog that returns x. The
    // second press gets x.dat again and No ends it, so three files and two answers are used up and
    // x is linked once.
    files = {TestPath("x.dat"), x, TestPath("x.dat")};
    boxes = {IDYES, IDNO};
    Setup([&](CAutoUpdateLinks& d) {
        PressButton(&d, 1080);
        PressButton(&d, 1080);
    });
    EXPECT_EQ(Paths("H1"), std::vector<CString>{x});
    // Stops the test here on a wrong count, because the next check reads the first entry.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], "You have selected a path / filename that can not be Appended in OrnStat.\nPlease select a valid "
                        "OrnStat (*.OZQ) file.\\Press <Yes> to try again or <No> to Cancel.");
}

TEST_F(LinksTest, RemoveFileKeepsTheLaterLinksReachable) {
    COrnStatObject* h1 = dlg->GetDatabase()->FindHeaderObject("H1");
    h1->AddLink(x, 0);
    h1->AddLink(y, 0);
    h1->AddLink(TestPath("z.OZQ"), 0);
    Setup([&](CAutoUpdateLinks& d) {
        CTreeCtrl& tree = d.GetTree();
        tree.SelectItem(tree.GetChildItem(Root(d, "H1")));
        PressButton(&d, 1081);
        // After the first removal the children are y and z, so the sibling of the first child is
        // z. Only y is left, and Paths finds it only if it has moved down to number 1.
        tree.SelectItem(tree.GetNextSiblingItem(tree.GetChildItem(Root(d, "H1"))));
        PressButton(&d, 1081);
    });
    EXPECT_EQ(Paths("H1"), std::vector<CString>{y});
}

TEST_F(LinksTest, HelpModeOpensTheTopicAndChangesNothing) {
    // The queued file is there to catch a mistake: if the add button acted in help mode, the file
    // dialog would receive x and the link check would fail.
    files = {x};
    boxes = {IDOK};  // the test's help folder has no index
    Setup([&](CAutoUpdateLinks& d) {
        PressButton(&d, 1062);
        CString status;
        d.GetDlgItemText(1002, status);
        EXPECT_EQ(status, "Choose a Button or the Display Tree to obtain help.");
        PressButton(&d, 1080);
        // Lets pending messages run before the next press leaves help mode, so that anything the
        // button press posted is handled while the mode is still on.
        AfxPumpUntilIdle();
        PressButton(&d, 1062);
    });
    EXPECT_EQ(helpTopics, std::vector<int>{2});
    EXPECT_TRUE(Paths("H1").empty());
    EXPECT_FALSE(dlg->GetDatabase()->modified);
}

namespace {
// The statistics file that the main program's end-to-end run against the simulated machine writes.
CString RunOutput() {
    const CString path = CString(ORNSTAT_TEST_DATA) + "/Block.OZQ";
    // Reports a missing fixture by its path but does not stop; the copy that follows then throws.
    EXPECT_TRUE(FileExists(path)) << "missing fixture " << path;
    return path;
}

class RunOutputTest : public AppendTest {};
}  // namespace

// The run's program selects no feature for statistics, so its file holds no characteristic.
TEST_F(RunOutputTest, TheRunsStatisticsFileOpensAppendsAndFeedsALink) {
    // Works on a copy in the test's own folder, so opening and linking leave the fixture
    // untouched.
    const CString run = TestPath("Block.OZQ");
    std::filesystem::copy_file(std::string(RunOutput()), std::string(run));
    Open(run);
    ASSERT_NE(dlg->GetDatabase(), nullptr);
    EXPECT_EQ(dlg->GetDatabase()->Headers().GetCount(), 0);
    EXPECT_EQ(dlg->GetTree().GetCount(), 0u);
    dlg.reset();

    Open(WriteDatabase("earlier.OZQ", {Days("A", {0, 1})}));
    dlg->GetDatabase()->FindHeaderObject("A")->AddLink(run, 0);
    // The appended file has no characteristic, so neither a header nor a record may be added. The
    // same holds for the execution of the link below.
    Append({}, IDOK, run);
    EXPECT_EQ(HeaderNames(), std::vector<CString>{"A"});
    EXPECT_EQ(Records("A"), 2);
    Choose("File", "Auto Update - Execute");
    EXPECT_EQ(Records("A"), 2);
    // The link's date stays at zero: an execution that found no matching header does not mark the
    // link as updated.
    EXPECT_EQ(dlg->GetDatabase()->FindHeaderObject("A")->GetLink(1)->lastUpdate.m_dt, 0.0);
}

TEST_F(LinksTest, NextFileOnALinkRepointsItForAFreshUpdate) {
    COrnStatObject* h1 = dlg->GetDatabase()->FindHeaderObject("H1");
    h1->AddLink(x, 0);
    // Sets a date by hand so that the check below can show it being cleared. A date kept from x
    // would belong to a different file than the one now linked.
    h1->GetLink(1)->lastUpdate = COleDateTime(2006, 5, 1, 0, 0, 0);
    files = {y};
    Setup([&](CAutoUpdateLinks& d) {
        HTREEITEM link = d.GetTree().GetChildItem(Root(d, "H1"));
        d.GetTree().SelectItem(link);
        PressButton(&d, 1015);
        PressButton(&d, 1090);
        // The handle from before the press still names the item, now with y as its text, so the
        // link is changed in place and not replaced by a new one.
        EXPECT_EQ(d.GetTree().GetItemText(link), y);
    });
    ASSERT_EQ(Paths("H1"), std::vector<CString>{y});
    EXPECT_EQ(h1->GetLink(1)->lastUpdate.m_dt, 0.0);
    EXPECT_EQ(h1->GetLink(1)->newestOnly, 1);
    EXPECT_TRUE(Paths("H2").empty());
}
