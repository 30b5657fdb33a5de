// The feature import as the operator drives it: File > Import, the file dialog, the tree of what became of
// every statement, the statement viewer and the features added to the program.
#include <fstream>
#include <functional>
#include <set>
#include "apptest.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/modal.h"
#include "ornvik/app/mainwndcommands.h"
#include "ornvik/graphics/featimportdlg.h"
#include "ornvik/graphics/featimportview.h"
#include "ornvik/graphics/featureiopart.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "tests/support/testhome.h"

namespace {
using D = CFeatImportRawData;

// A copied tree item with its whole subtree, so the rows can still be read after the control
// itself has changed.
struct TreeRow {
    CString text;
    bool bold;
    std::vector<TreeRow> children;
};

// Walks the siblings from the given item and recurses into each one's first child. A null item
// gives an empty vector, which covers an empty tree and ends the recursion at a leaf.
std::vector<TreeRow> Rows(const CTreeCtrl& tree, HTREEITEM first) {
    std::vector<TreeRow> rows;
    for (HTREEITEM item = first; item; item = tree.GetNextSiblingItem(item))
        rows.push_back({tree.GetItemText(item), (tree.GetItemState(item, TVIS_BOLD) & TVIS_BOLD) != 0,
                        Rows(tree, tree.GetChildItem(item))});
    return rows;
}

// Compares the whole text on one level only and does not descend into children. The pointer refers
// into the vector passed in, so that vector must outlive it; null means no such row.
const TreeRow* Find(const std::vector<TreeRow>& rows, const char* text) {
    for (const TreeRow& r : rows)
        if (r.text == text) return &r;
    return nullptr;
}

// Matches a prefix at position 0, for rows whose label is fixed but whose value after it is not
// checked.
bool HasRowStarting(const std::vector<TreeRow>& rows, const char* start) {
    for (const TreeRow& r : rows)
        if (r.text.Find(start) == 0) return true;
    return false;
}
}  // namespace

class FeatImportTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // A fatal failure here skips the test body, but TearDown still runs, which is why it
        // checks m_frame before each use.
        ASSERT_NE(Start(), nullptr);
        m_file = PathJoin(ORNVIK_APP_TEST_DATA, "circlepoint.txt");
        ASSERT_TRUE(FileExists(m_file)) << "missing test file " << m_file;
    }
    void TearDown() override {
        // The menu test leaves a run started, so the status is cleared before the frame is closed.
        if (m_frame) m_frame->Document().runStatus.Clear();
        if (m_frame) Close();
        AppTest::TearDown();
    }

    // Opens the dialog from its menu command; the operator acts on it, the file dialogs take the next of the
    // paths (an empty one cancels) and the message boxes are kept.
    void Run(const std::function<void(D&)>& act) {
        // The responder is re-entered: a button pressed inside act raises a file dialog, message
        // box or viewer that comes back through this same lambda while the import dialog is still
        // open. The scope has to last until the command has returned.
        CModalResponderScope answer([&](CModalRequest& request) -> INT_PTR {
            if (request.kind == ModalKind::MessageBox) {
                messages.push_back(request.text);
                return IDOK;
            }
            if (auto* files = dynamic_cast<CFileDialog*>(request.window)) {
                // Running out of paths cancels as an empty path does, so an extra press of the
                // import button cannot hang a test.
                if (paths.empty()) return IDCANCEL;
                const CString path = paths.front();
                paths.erase(paths.begin());
                if (path.IsEmpty()) return IDCANCEL;
                files->SetSelectedPaths({path});
                return IDOK;
            }
            if (auto* view = dynamic_cast<CFeatImportDataView*>(request.window)) {
                if (onView) onView(*view);
                return IDOK;
            }
            auto* dlg = dynamic_cast<D*>(request.window);
            if (!dlg) {
                // A window of no known kind fails the test but still gets its default result, so
                // the modal call ends.
                ADD_FAILURE() << "unexpected " << request.Describe();
                return request.defaultResult;
            }
            act(*dlg);
            return IDOK;
        });
        // Sent rather than posted: the call returns only when the command has been handled, so act
        // and the locals it captures by reference are still alive, and the tests can check results
        // right after Run.
        m_frame->SendMessage(WM_COMMAND, CFeatureIoPart::ID_IMPORT_FEATURE_FILE);
    }
    static CString Text(const D& dlg, int id) {
        CString text;
        dlg.GetDlgItemText(id, text);
        return text;
    }
    CString WriteFile(const char* name, const char* text) const {
        const CString path = CString(TestHome()) + "/" + name;
        // The temporary stream is destroyed at the end of the statement, so the text is flushed
        // and the file closed before the path is handed out.
        std::ofstream(path.c_str()) << text;
        return path;
    }
    // The item data of every line in the result window. Being a set, it tells whether a feature is
    // listed, not how many times.
    std::set<DWORD_PTR> ListedFeatures() const {
        std::set<DWORD_PTR> listed;
        for (int i = 0; i < m_frame->m_ResultWin.GetCount(); ++i) listed.insert(m_frame->m_ResultWin.GetItemData(i));
        return listed;
    }

    CString m_file;
    // Used up from the front, one for each file dialog, across all calls of Run in a test.
    std::vector<CString> paths;
    std::vector<CString> messages;
    // May stay empty; the viewer is then just closed with OK.
    std::function<void(CFeatImportDataView&)> onView;
};

TEST_F(FeatImportTest, AnImportedFileShowsItsRecordsAndBuildsTheirFeatures) {
    MainObject* program = m_frame->Document().GetProgramObject(1);
    ASSERT_NE(program, nullptr);
    const int before = program->steps ? int(program->steps->GetCount()) : 0;
    paths = {m_file, m_file};
    Run([&](D& dlg) {
        PressButton(&dlg, D::IDC_IMPORT_FILE);
        EXPECT_EQ(Text(dlg, D::IDC_FILE_NAME), m_file);
        EXPECT_EQ(Text(dlg, D::IDC_RECORD_COUNT), "3");
        const std::vector<TreeRow> rows = Rows(dlg.m_tree, dlg.m_tree.GetRootItem());
        // A failed ASSERT leaves only this lambda; the dialog then closes with OK and the checks
        // after Run are still made.
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0].text, "OUTPUT");
        const TreeRow* circle = Find(rows, "Circle");
        const TreeRow* point = Find(rows, "Point");
        ASSERT_NE(circle, nullptr);
        ASSERT_NE(point, nullptr);
        EXPECT_TRUE(circle->bold);
        EXPECT_TRUE(point->bold);
        EXPECT_NE(Find(circle->children, "Feature Name : C1"), nullptr);
        const TreeRow* nominal = Find(circle->children, "Nominal Characteristics");
        const TreeRow* motion = Find(circle->children, "Motion Map");
        ASSERT_NE(nominal, nullptr);
        ASSERT_NE(motion, nullptr);
        EXPECT_FALSE(nominal->children.front().bold);
        EXPECT_TRUE(HasRowStarting(nominal->children, "rah : ")) << "the circle is given in polar form";
        EXPECT_FALSE(HasRowStarting(Find(point->children, "Nominal Characteristics")->children, "rah : "));
        ASSERT_FALSE(motion->children.empty());
        EXPECT_EQ(motion->children[0].text, "Number of hits specified : 4");
        EXPECT_TRUE(HasRowStarting(motion->children, "MP : "));
        EXPECT_TRUE(HasRowStarting(motion->children, "SO : "));
        EXPECT_TRUE(HasRowStarting(motion->children, "IP : "));

        // Importing the same file again adds to the records instead of replacing them: 3 + 3 = 6.
        PressButton(&dlg, D::IDC_IMPORT_FILE);
        EXPECT_EQ(Text(dlg, D::IDC_RECORD_COUNT), "6");
        PressButton(&dlg, D::IDC_BUILD_RECORDS);
    });
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(AfxGetProfile().GetProfileString("SYSTEM SETTINGS", "Last Import File", ""), m_file);
    ASSERT_NE(program->steps, nullptr);
    int circles = 0, points = 0;
    std::set<DWORD_PTR> ids;
    for (POSITION pos = program->steps->GetHeadPosition(); pos;) {
        // GetNext returns the step at pos and moves pos on, so the loop needs no increment.
        const auto* step = static_cast<const ent_tp*>(program->steps->GetNext(pos));
        circles += step->kind == kKindCircle;
        points += step->kind == kKindPoint;
        // The result window is expected to key a feature by its unique id plus 1000000, so id 7
        // would be looked up as 1000007.
        if (step->kind == kKindCircle || step->kind == kKindPoint) ids.insert(1000000 + step->GetUniqueId());
    }
    EXPECT_EQ(circles, 2);
    EXPECT_EQ(points, 2);
    // Strictly more than before + 3 means at least four new steps, enough for the two circles and
    // two points.
    EXPECT_GT(int(program->steps->GetCount()), before + 3);
    const std::set<DWORD_PTR> listed = ListedFeatures();
    for (DWORD_PTR id : ids) EXPECT_EQ(listed.count(id), 1u) << id;
}

TEST_F(FeatImportTest, TheFileChoiceTakesTextFilesOnlyAndAFileThatCannotBeOpenedChangesNothing) {
    const CString upper = WriteFile("data.TXT", "FEAT/CIRCLE,INNER,CART,0,0,0,0,0,1,1\nMEAS/CIRCLE,C2,3\nENDMEAS\n");
    const CString lower = WriteFile("data.txt", "FEAT/POINT,CART,1,0,0,1,0,0\nMEAS/POINT,P1,1\nENDMEAS\n");
    const CString other = WriteFile("data.dat", "FEAT/POINT,CART,1,0,0,1,0,0\n");
    // One entry for each press below, in this order: two readable text files, a missing one, an
    // existing file with another extension, and a cancel.
    paths = {upper, lower, CString(TestHome()) + "/missing.txt", other, ""};
    Run([&](D& dlg) {
        PressButton(&dlg, D::IDC_IMPORT_FILE);
        // The three statements FEAT, MEAS and ENDMEAS make up one record.
        EXPECT_EQ(Text(dlg, D::IDC_RECORD_COUNT), "1");
        const std::vector<TreeRow> cartesian = Rows(dlg.m_tree, dlg.m_tree.GetRootItem());
        ASSERT_EQ(cartesian.size(), 1u);
        EXPECT_FALSE(HasRowStarting(Find(cartesian[0].children, "Nominal Characteristics")->children, "rah : "));
        PressButton(&dlg, D::IDC_IMPORT_FILE);
        EXPECT_EQ(Text(dlg, D::IDC_FILE_NAME), lower);
        EXPECT_EQ(Text(dlg, D::IDC_RECORD_COUNT), "2");

        PressButton(&dlg, D::IDC_IMPORT_FILE);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "NOT ABLE TO OPEN FILE.");
        // The failed open leaves name, count and tree as the previous import set them.
        EXPECT_EQ(Text(dlg, D::IDC_FILE_NAME), lower);
        EXPECT_EQ(Text(dlg, D::IDC_RECORD_COUNT), "2");
        EXPECT_EQ(Rows(dlg.m_tree, dlg.m_tree.GetRootItem())[0].text, "Point");

        PressButton(&dlg, D::IDC_IMPORT_FILE);
        // Unlike the missing file, the wrong extension blanks the name, yet the count stays.
        EXPECT_EQ(Text(dlg, D::IDC_FILE_NAME), "");
        EXPECT_EQ(Text(dlg, D::IDC_RECORD_COUNT), "2");
        PressButton(&dlg, D::IDC_IMPORT_FILE);  // cancelled
        EXPECT_EQ(Text(dlg, D::IDC_RECORD_COUNT), "2");
    });
    // Neither the missing file, the refused one nor the cancel replaced the stored name.
    EXPECT_EQ(AfxGetProfile().GetProfileString("SYSTEM SETTINGS", "Last Import File", ""), lower);
}

TEST_F(FeatImportTest, LoadLastTakesTheStoredFileOrClearsTheName) {
    AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Last Import File", "");
    paths = {m_file};
    Run([&](D& dlg) {
        PressButton(&dlg, D::IDC_IMPORT_FILE);
        // The import has just stored its file name, so the entry is blanked again to reach the
        // case with nothing to load.
        AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Last Import File", "");
        PressButton(&dlg, D::IDC_LOAD_LAST);
        EXPECT_EQ(Text(dlg, D::IDC_FILE_NAME), "");
        EXPECT_EQ(Rows(dlg.m_tree, dlg.m_tree.GetRootItem()).size(), 3u) << "the tree stays";
        AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Last Import File", m_file.c_str());
        PressButton(&dlg, D::IDC_LOAD_LAST);
        EXPECT_EQ(Text(dlg, D::IDC_FILE_NAME), m_file);
        // 3 from the import and 3 from this load; the attempt with the empty entry added none.
        EXPECT_EQ(Text(dlg, D::IDC_RECORD_COUNT), "6");
    });
    // The next opening shows the last file as its one row.
    Run([&](D& dlg) {
        const std::vector<TreeRow> rows = Rows(dlg.m_tree, dlg.m_tree.GetRootItem());
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].text, m_file);
    });
}

TEST_F(FeatImportTest, TheViewerListsEveryStatementWithItsFirstTwelveTokens) {
    // The first statement has 15 tokens, MODE and 14 numbers, more than the viewer shows. The
    // second has only blanks between its commas.
    paths = {WriteFile("long.txt", "MODE,1,2,3,4,5,6,7,8,9,10,11,12,13,14\n , ,\nENDMEAS\n")};
    int views = 0;
    onView = [&](CFeatImportDataView& view) {
        ++views;
        ASSERT_EQ(view.m_list.GetHeaderCtrl()->GetItemCount(), 13);
        for (int c = 0; c < 13; ++c) EXPECT_EQ(view.m_list.GetColumnWidth(c), 60) << c;
        // Three lines give two rows, as the blank statement is left out. Column 0 holds the
        // statement's index in the file, so ENDMEAS in row 1 shows 2, and its item data is 2 as
        // well.
        ASSERT_EQ(view.m_list.GetItemCount(), 2);
        EXPECT_EQ(view.m_list.GetItemText(0, 0), "0");
        EXPECT_EQ(view.m_list.GetItemText(0, 1), "MODE");
        // Column 12 is the twelfth token: MODE is the first and 1 the second, so 11 is the
        // twelfth, and 12, 13 and 14 are not shown.
        EXPECT_EQ(view.m_list.GetItemText(0, 12), "11");
        EXPECT_EQ(view.m_list.GetItemText(1, 0), "2");
        EXPECT_EQ(view.m_list.GetItemData(1), 2u);
    };
    Run([&](D& dlg) {
        PressButton(&dlg, D::IDC_IMPORT_FILE);
        PressButton(&dlg, D::IDC_VIEW_FILE);
    });
    // Without this count the test would pass even if the viewer never opened, since its checks sit
    // in the callback.
    EXPECT_EQ(views, 1);
}

TEST_F(FeatImportTest, TheMenuEntryIsGreyedDuringARun) {
    CString text;
    m_frame->GetMenu()->GetSubMenu(0)->GetMenuString(CFeatureIoPart::ID_IMPORT_FEATURE_FILE, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "Import &DMIS Inspection Program");
    for (int run : {0, 1}) {
        m_frame->Document().runStatus.Start(run);
        CCmdUI ui;
        ui.m_nID = CFeatureIoPart::ID_IMPORT_FEATURE_FILE;
        // TRUE disables an entry that has no handler, so the enabled result for run 0 also shows
        // that the command is handled.
        ui.DoUpdate(m_frame, TRUE);
        EXPECT_EQ(ui.m_bEnabled != FALSE, run == 0);
    }
}
