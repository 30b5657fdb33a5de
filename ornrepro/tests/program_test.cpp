// OrnRepro as the user starts and drives it: the frame, its menus and bars, and the document's file
// commands through the menus and the file dialogs.
#include <QComboBox>
#include <QLabel>
#include <QToolBar>
#include <filesystem>
#include "framework/core/paths.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/statusbar.h"
#include "framework/gui/tests/support/toolbarcheck.h"
#include "ornrepro/studyheaderdlg.h"
#include "framework/gui/tests/support/commandcensus.h"
#include "reprotestapp.h"

namespace ornrepro {
namespace {
using namespace ornrepro::test;

// Answers the file dialogs with the path and records every message box; others fail the test.
struct FileAnswers {
    // Both lists are used up from the front, one entry for each dialog or box. When no path is
    // left a file dialog is cancelled, and when no answer is left a message box gets its default
    // result, so a test lists only the answers it cares about.
    explicit FileAnswers(std::vector<CString> paths = {}, std::vector<INT_PTR> boxAnswers = {})
        : m_paths(std::move(paths)),
          m_answers(std::move(boxAnswers)),
          scope([this](CModalRequest& r) -> INT_PTR {
              if (auto* dlg = dynamic_cast<CFileDialog*>(r.window)) {
                  // This is recorded before the path is chosen, so cancelled dialogs count too.
                  // The size of the list is the number of file dialogs shown, and each entry is
                  // how many filters that dialog offered.
                  filters.push_back(dlg->GetFilters().size());
                  starts.push_back(dlg->GetStartFolder());
                  if (m_paths.empty()) return IDCANCEL;
                  dlg->SetSelectedPaths({m_paths.front()});
                  m_paths.erase(m_paths.begin());
                  return IDOK;
              }
              if (r.kind == ModalKind::MessageBox) {
                  boxes.push_back(r.text);
                  if (m_answers.empty()) return r.defaultResult;
                  INT_PTR a = m_answers.front();
                  m_answers.erase(m_answers.begin());
                  return a;
              }
              // The failure does not stop the test. The default result closes the unexpected
              // dialog so that the run can go on.
              ADD_FAILURE() << "unexpected " << r.Describe();
              return r.defaultResult;
          }) {}
    std::vector<CString> m_paths;
    std::vector<INT_PTR> m_answers;
    std::vector<CString> boxes;
    std::vector<size_t> filters;
    std::vector<CString> starts;
    // The scope comes last so that the lists its handler uses are built before it and destroyed
    // after it. The handler holds a pointer to this object, so the object must stay where it was
    // made.
    CModalResponderScope scope;
};

using ReproProgramTest = ReproAppTest;

// The user's pick of an entry: the box selects it, then tells of the choice.
void Choose(QComboBox* box, int index) {
    // Qt sends activated only for a user's choice and not for setCurrentIndex, so the signal is
    // emitted by hand. The bar posts its message, and the choice takes effect only once the queue
    // has been run.
    box->setCurrentIndex(index);
    emit box->activated(index);
    AfxPumpUntilIdle();
}

// The bars and menus are checked with an empty document first, and then after the last document is
// closed, when another menu takes over.
TEST_F(ReproProgramTest, TheFrameShowsItsBarsAndDisablesWhatHasNoHandler) {
    Start();
    ASSERT_NE(Doc(), nullptr);
    EXPECT_EQ(Doc()->GetTitle(), "OrnRepro1");
    EXPECT_EQ(m_frame->m_wndStatusBar.GetCount(), 5);
    EXPECT_EQ(m_frame->m_wndStatusBar.GetItemID(1), IDS_STATUS_PANE);
    // A zero is a separator. Separators count as items, so the 14 buttons and 4 separators make 18
    // positions.
    const std::vector<UINT> buttons = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_EDIT_CUT, ID_EDIT_COPY,
                                       ID_EDIT_PASTE, 0, ID_FILE_PRINT, ID_APP_ABOUT, 0, ID_SELECT_STUDY,
                                       ID_DISPLAY_HEADER, ID_EDIT_FEATURE_HEADER, ID_VIEW_EDIT_DATA, 0,
                                       ID_ADD_TOLERANCE_BAND, ID_GRAPH_CONTROLS};
    // A wrong count ends the test here, before the loop asks for positions that may not exist.
    ASSERT_EQ(m_frame->m_wndToolBar.GetCount(), int(buttons.size()));
    for (size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(m_frame->m_wndToolBar.GetItemID(int(i)), buttons[i]) << i;
    m_frame->UpdateCmdUI();
    EXPECT_TRUE(m_frame->m_wndToolBar.IsButtonEnabled(ID_FILE_OPEN));
    EXPECT_FALSE(m_frame->m_wndToolBar.IsButtonEnabled(ID_FILE_SAVE)) << "no database yet";
    for (UINT id : {ID_EDIT_CUT, ID_SELECT_STUDY, ID_DISPLAY_HEADER, ID_EDIT_FEATURE_HEADER, ID_VIEW_EDIT_DATA,
                    ID_ADD_TOLERANCE_BAND, ID_GRAPH_CONTROLS})
        EXPECT_FALSE(m_frame->m_wndToolBar.IsButtonEnabled(id)) << id;

    EXPECT_TRUE(MenuEnabled({"&File", "&Open..."}));
    EXPECT_FALSE(MenuEnabled({"&File", "Save &As..."}));
    EXPECT_FALSE(MenuEnabled({"&File", "Send...."}));
    for (const char* item : {"&Undo", "Cu&t", "&Copy", "&Paste"}) EXPECT_FALSE(MenuEnabled({"&Edit", item})) << item;
    EXPECT_FALSE(MenuEnabled({"&View", "&Quick Select"}));
    for (const char* item : {"&Select Gage R&&R Study", "&Edit Curent Feature Header", "View / Edit Data", "Add &Tolerance Band"})
        EXPECT_FALSE(MenuEnabled({"DataBase", item})) << item;
    EXPECT_TRUE(MenuEnabled({"Tools", "Preferences"}));
    EXPECT_TRUE(MenuEnabled({"&View", "Report Type", "Summary Report"}));

    CString caption, version;
    {
        // The about box can be examined only while it is open, so its caption and the label with
        // the version are copied out by the handler.
        CModalResponderScope about([&](CModalRequest& r) {
            if (r.window) r.window->GetWindowText(caption);
            for (QLabel* l : r.window->GetSafeHwnd()->findChildren<QLabel*>())
                if (l->text().contains("6,6,1,22")) version = l->text().toStdString().c_str();
            return INT_PTR(IDOK);
        });
        Pick({"&Help", "&About OrnRepro..."});
    }
    EXPECT_EQ(caption, "Ornvik Gage R&R Software");
    EXPECT_FALSE(version.empty());

    // Without a document menu 2000 shows, where Open has nobody to answer it.
    Pick({"&File", "&Close"});
    EXPECT_EQ(Doc(), nullptr);
    // The lookup gives null for an item the present menu lacks. That tells the two menus apart,
    // which a disabled item would not.
    EXPECT_EQ(MenuItem({"DataBase", "db Statistics"}), nullptr);
    EXPECT_FALSE(MenuEnabled({"&File", "&Open..."}));
    EXPECT_TRUE(MenuEnabled({"&File", "&New"}));
}

TEST_F(ReproProgramTest, TheToolBarShowsItsPicturesWithTheirTextsAsTips) {
    // A study is opened first so that the study commands are available when the pictures are
    // taken.
    Start({WriteFixture("study.ORS")});
    auto* bar = qobject_cast<QToolBar*>(m_frame->m_wndToolBar.GetSafeHwnd());
    ExpectPictureButtons(bar);
    // Its own numbers, which mean other texts in the main program's table.
    const QList<QAction*> actions = bar->actions();
    // The position of a command in the bar also serves as an index into Qt's action list, because
    // separators are actions as well and keep the two in step.
    EXPECT_EQ(actions.at(m_frame->m_wndToolBar.CommandToIndex(ID_SELECT_STUDY))->toolTip(), QString("Select Study"));
    EXPECT_EQ(actions.at(m_frame->m_wndToolBar.CommandToIndex(ID_DISPLAY_HEADER))->toolTip(), QString("Display Header"));
    EXPECT_EQ(actions.at(m_frame->m_wndToolBar.CommandToIndex(ID_FILE_NEW))->toolTip(), QString("New"));
    SaveShot(bar, "ornrepro-toolbar");
    SaveShot(m_frame->GetSafeHwnd(), "ornrepro");
}

TEST_F(ReproProgramTest, TheToolBarsButtonsReachTheirCommands) {
    Start({WriteFixture("study.ORS")});
    auto* bar = qobject_cast<QToolBar*>(m_frame->m_wndToolBar.GetSafeHwnd());
    ASSERT_NE(bar, nullptr);
    // The press goes by way of the command's position, as a click on that button would. The
    // enabled check matters because triggering a disabled QAction does nothing, and the failure
    // would then show up only later. The assertions leave just this lambda, not the whole test.
    auto press = [&](UINT id) {
        m_frame->UpdateCmdUI();
        const int index = m_frame->m_wndToolBar.CommandToIndex(id);
        ASSERT_GE(index, 0) << id;
        QAction* button = bar->actions().at(index);
        ASSERT_TRUE(button->isEnabled()) << id;
        button->trigger();
        AfxPumpUntilIdle();
    };
    bool shown = false;
    {
        // Any dialog is cancelled, and the flag records whether the last one was the study header
        // dialog.
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            shown = dynamic_cast<CStudyHeaderDlg*>(r.window) != nullptr;
            return IDCANCEL;
        });
        press(ID_DISPLAY_HEADER);
    }
    EXPECT_TRUE(shown);
    EXPECT_FALSE(Doc()->m_bChanged) << "Cancel stores nothing";
    press(ID_FILE_NEW);
    EXPECT_EQ(m_frame->GetChildFrames().size(), 2u);
    // The window opened from the command line is titled after its file and has used up no number,
    // so the first new document is still number 1.
    EXPECT_EQ(Doc()->GetTitle(), "OrnRepro1") << "the first window came from the command line";
}

// A missing key gives the default, but a value that is there and is no number gives 0.0. Reading
// skips leading blanks and stops at the first character that does not belong to the number, so "
// 0.5mm" is 0.5.
TEST_F(ReproProgramTest, TheRealNumbersOfTheProfile) {
    AfxGetProfile().WriteProfileString("Default", "Tol Band", "abc");
    EXPECT_EQ(COrnReproApp::GetProfileDouble("Default", "Tol Band", 0.002), 0.0);
    EXPECT_EQ(COrnReproApp::GetProfileDouble("Default", "Missing", 0.002), 0.002);
    // The last argument is the number of decimals: 0.0125 written with 5 becomes "0.01250".
    ASSERT_TRUE(COrnReproApp::WriteProfileDouble("Default", "Tol Band", 0.0125, 5));
    EXPECT_EQ(AfxGetProfile().GetProfileString("Default", "Tol Band"), "0.01250");
    AfxGetProfile().WriteProfileString("Default", "Tol Band", "  0.5mm");
    EXPECT_EQ(COrnReproApp::GetProfileDouble("Default", "Tol Band", 0.002), 0.5);
}

TEST_F(ReproProgramTest, AFileOnTheCommandLineOpensInTheFirstWindow) {
    const CString path = WriteFixture("study.ORS");
    Start({path});
    ASSERT_NE(Doc(), nullptr);
    ASSERT_TRUE(Doc()->m_pDataArray);
    // The count is for study 1, the study the file opens on.
    EXPECT_EQ(Doc()->m_pDataArray->CountReadings(1), 360);
    // The selection is study, feature and attribute. The window title shows the feature with its
    // name.
    EXPECT_EQ(std::make_tuple(Doc()->m_nCurrentStudy, Doc()->m_nCurrentFeature, Doc()->m_nCurrentAttribute),
              std::make_tuple(DWORD(1), DWORD(7), DWORD(118)));
    EXPECT_EQ(Doc()->GetTitle(), "study.ORS - 7 (Bore)");
    EXPECT_EQ(m_frame->GetChildFrames().size(), 1u);
}

TEST_F(ReproProgramTest, ADatFileOnTheCommandLineGivesAnEmptyWindowAndTheExtensionMessage) {
    WriteText(Path("x.dat"), "not a study\n");
    // The answers must be in place before the start, because the message appears while the command
    // line is being handled.
    FileAnswers answers;
    Start({Path("x.dat")});
    ASSERT_EQ(answers.boxes.size(), 1u);
    // The message gives the extension in capitals although the file is named x.dat.
    EXPECT_EQ(answers.boxes[0], "This extension : <.DAT>, is not valid.\nGage R&R only opens TXT, SPC (text) and ORS files");
    ASSERT_NE(Doc(), nullptr);
    // A wrong extension does not end the program: a document window is there, without a database.
    EXPECT_FALSE(Doc()->m_pDataArray);
}

TEST_F(ReproProgramTest, AFileOnTheCommandLineThatCannotBeOpenedEndsTheStart) {
    FileAnswers answers;
    // InitInstance is called directly because it is expected to fail here. The argument is set by
    // hand for the same reason.
    m_app->m_arguments = {Path("missing.ORS")};
    EXPECT_FALSE(m_app->InitInstance());
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_NE(answers.boxes[0].Find("missing.ORS"), -1) << answers.boxes[0];
    // The failed start is also passed on as the exit code. A missing name picked in the open
    // dialog is treated differently: it gives an empty database.
    EXPECT_EQ(m_app->ExitInstance(), 1);
}

// Filling the lists from the program must not count as a choice. Only the activated signal sent by
// Choose may change the document's selection.
TEST_F(ReproProgramTest, TheQuickSelectBarPostsOnlyTheUsersChoice) {
    Start({WriteFixture("study.ORS")});
    QComboBox* features = qobject_cast<QComboBox*>(m_frame->m_wndQuickSelect.m_cbFeature.GetSafeHwnd());
    QComboBox* attributes = qobject_cast<QComboBox*>(m_frame->m_wndQuickSelect.m_cbAttribute.GetSafeHwnd());
    ASSERT_TRUE(features && attributes);
    // Filled by program: 7, 9 and 12 with 7 chosen, and 7's X and Diameter with Diameter chosen.
    ASSERT_EQ(features->count(), 3);
    EXPECT_EQ(features->itemText(2), "12");
    EXPECT_EQ(features->currentText(), "7");
    ASSERT_EQ(attributes->count(), 2);
    EXPECT_EQ(attributes->itemText(0), "X");
    EXPECT_EQ(attributes->currentText(), "Diameter");
    EXPECT_EQ(m_frame->m_wndQuickSelect.m_nSelFeature, 0u) << "nothing was posted";

    // Choosing the current feature again changes nothing, so the lists stay as they are.
    attributes->setCurrentIndex(0);
    // The attribute list was moved to X without a signal, so the document still has 118, Diameter.
    // Had choosing feature 7 again refilled the lists, Diameter would be selected once more. Index
    // 0 shows that nothing was refilled.
    Choose(features, 0);
    EXPECT_EQ(attributes->currentIndex(), 0);
    EXPECT_EQ(Doc()->m_nCurrentAttribute, 118u);

    // Feature 12 has no attribute 118, so the list is rebuilt with Z alone and the document moves
    // to 117.
    Choose(features, 2);
    EXPECT_EQ(m_frame->m_wndQuickSelect.m_nSelFeature, 12u);
    EXPECT_EQ(Doc()->m_nCurrentFeature, 12u);
    ASSERT_EQ(attributes->count(), 1);
    EXPECT_EQ(attributes->itemText(0), "Z");
    EXPECT_EQ(Doc()->m_nCurrentAttribute, 117u);
    EXPECT_EQ(Doc()->GetTitle(), "study.ORS - 12 (Bore)");

    // Feature 7 has to be chosen first, since that brings back the list in which index 0 is X,
    // number 115.
    Choose(features, 0);
    Choose(attributes, 0);
    EXPECT_EQ(std::make_pair(Doc()->m_nCurrentFeature, Doc()->m_nCurrentAttribute), std::make_pair(7u, 115u));
}

TEST_F(ReproProgramTest, TheQuickSelectBarShowsItsLabelsWhole) {
    Start();
    int labels = 0;
    for (QLabel* label : m_frame->m_wndQuickSelect.GetSafeHwnd()->findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        ++labels;
        // A label is whole when its text, measured in its own font, is no wider than the space
        // inside it.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
            << label->text().toStdString();
    }
    // The count keeps the test from passing when the search finds no labels and the loop has
    // nothing to check.
    EXPECT_EQ(labels, 2);
}

TEST_F(ReproProgramTest, AFeatureWithOnlyUndefinedReadingsEmptiesTheAttributeList) {
    CDataArray db;
    BuildFixtureStudy(db);
    // Feature 15 is added to the ordinary fixture with readings for attribute 134 only, which the
    // bar does not list.
    AddReadings(db, 1, StudyShape{3, 10, 3}, 15, 134, FixtureValue);
    db.SetCurrentFeature(15);
    // The stored selection names an attribute for which feature 15 has no readings. The document
    // must come up with 0 instead of keeping this 118.
    db.SetCurrentAttribute(118);
    CString message;
    ASSERT_TRUE(db.Store(Path("undefined.ORS"), message));
    Start({Path("undefined.ORS")});
    auto* attributes = qobject_cast<QComboBox*>(m_frame->m_wndQuickSelect.m_cbAttribute.GetSafeHwnd());
    auto* features = qobject_cast<QComboBox*>(m_frame->m_wndQuickSelect.m_cbFeature.GetSafeHwnd());
    EXPECT_EQ(features->currentText(), "15");
    EXPECT_EQ(attributes->count(), 0);
    EXPECT_EQ(Doc()->m_nCurrentAttribute, 0u);
}

TEST_F(ReproProgramTest, OpeningByNameAndThroughTheDialog) {
    // The extension is in small letters here, so this also covers opening a database whatever the
    // case of its extension.
    const CString path = WriteFixture("study.ors");
    Start();
    {
        FileAnswers answers({path});
        Pick({"&File", "&Open..."});
        EXPECT_TRUE(answers.boxes.empty());
        // One entry means one dialog, and that dialog offered four filters.
        EXPECT_EQ(answers.filters, std::vector<size_t>{4});
        EXPECT_EQ(answers.starts, std::vector<CString>{AfxGetDataRoot()}) << "a fresh home starts in the data folder";
    }
    ASSERT_TRUE(Doc()->m_pDataArray);
    EXPECT_EQ(Doc()->m_strDbName, "study.ors");
    // "Last Dir" holds the full path with the file name. The folder is taken from it when the next
    // dialog opens, as the check on the starting folder shows.
    EXPECT_EQ(AfxGetProfile().GetProfileString("File Ctrls", "Last Dir"), path);
    EXPECT_EQ(AfxGetProfile().GetProfileString("File Ctrls", "Last File"), "study.ors");
    // The size serves twice as the reference: for the same file opened by name, and for the
    // document after a refused open.
    const int inDialog = Doc()->m_pDataArray->GetSize();

    // The same file by name, as the recent-file list gives it, in a document of its own.
    COrnReproDoc* first = Doc();
    Pick({"&File", "&New"});
    // The new document must be a different one, or the open by name would only repeat the load
    // into the old one.
    ASSERT_NE(Doc(), first);
    EXPECT_TRUE(Doc()->OpenByName(path));
    EXPECT_EQ(Doc()->m_pDataArray->GetSize(), inDialog);
    EXPECT_EQ(Doc()->m_nCurrentFeature, 7u);

    {
        FileAnswers again;
        Pick({"&File", "&Open..."});
        EXPECT_EQ(again.starts, std::vector<CString>{PathFolder(path)}) << "the folder of the file opened last";
    }

    WriteText(Path("study.dat"), "x");
    FileAnswers answers;
    COrnReproDoc* doc = Doc();
    // The path is copied before the attempt, because a refused file must leave the document's path
    // and data as they were.
    const CString before = doc->m_strDbPath;
    EXPECT_FALSE(doc->OpenByName(Path("study.dat")));
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0], "This extension : <.DAT>, is not valid.\nGage R&R only opens TXT, SPC (text) and ORS files");
    EXPECT_EQ(doc->m_strDbPath, before);
    EXPECT_EQ(doc->m_pDataArray->GetSize(), inDialog);
}

// A name without a file is accepted in the dialog. It gives a database with no entries, and
// nothing appears on disk until Save.
TEST_F(ReproProgramTest, ANameThatDoesNotExistGivesAnEmptyDatabaseThatSaveCreates) {
    Start();
    const CString path = Path("fresh.ORS");
    {
        FileAnswers answers({path});
        Pick({"&File", "&Open..."});
    }
    ASSERT_TRUE(Doc()->m_pDataArray);
    EXPECT_EQ(Doc()->m_pDataArray->GetSize(), 0);
    EXPECT_FALSE(FileExists(path));
    // Save is offered only for a changed document, as the last check shows, so the empty database
    // has to be marked first.
    Doc()->SetChanged();
    Pick({"&File", "&Save"});
    EXPECT_TRUE(FileExists(path));
    EXPECT_FALSE(Doc()->m_bChanged);
    EXPECT_FALSE(MenuEnabled({"&File", "&Save"}));
}

TEST_F(ReproProgramTest, AnImportIntoAFilesDatabaseSavesToThatFileAndLeavesTheTextAlone) {
    const CString db = WriteFixture("study.ORS");
    const CString text = Path("more.TXT");
    // The formula gives each reading its own value from its three indexes: a = 1, t = 2, p = 3
    // gives 3 + 0.01 + 0.002 = 3.012.
    WriteText(text, GaugeStudyText("45100.5000", StudyShape{2, 10, 2}, {{5, "Bore", "DIA"}},
                                   [](int a, int t, int p) { return p + 0.01 * a + 0.001 * t; }));
    // The bytes are kept so that the text can be compared after Save, which must write to the
    // database's file and not to the imported one.
    const std::vector<BYTE> textBytes = Bytes(text);
    Start({db});
    {
        // Whatever the import asks or reports is answered with Cancel, and the import must still
        // succeed.
        CModalResponderScope ok([](CModalRequest&) { return INT_PTR(IDCANCEL); });
        EXPECT_TRUE(Doc()->OpenByName(text));
    }
    // The imported study is added as number 2 and becomes current, while the document keeps the
    // path of study.ORS.
    EXPECT_EQ(Doc()->m_nCurrentStudy, 2u);
    EXPECT_TRUE(Doc()->m_bChanged);
    EXPECT_EQ(Doc()->m_strDbPath, db);
    Pick({"&File", "&Save"});
    EXPECT_EQ(Bytes(text), textBytes);
    CString message;
    // The file is loaded into a second database, so the checks see what was written and not what
    // the document has in memory.
    auto reread = CDataArray::Load(db, message);
    ASSERT_TRUE(reread) << message;
    EXPECT_EQ(reread->CountStudyHeaders(0), 2);
    EXPECT_EQ(reread->GetCurrentStudy(), 2u);
}

TEST_F(ReproProgramTest, SaveAsWritesUnderAnyNameAndTheSelectionComesBackWithTheFile) {
    Start({WriteFixture("study.ORS")});
    // The file opens on study 1, feature 7, attribute 118. Study 2 is set so that the selection
    // found in the copy can only be the one saved from the document.
    Doc()->m_nCurrentStudy = 2;
    Doc()->m_nCurrentFeature = 7;
    Doc()->m_nCurrentAttribute = 118;
    const CString copy = Path("copy.SPC");
    {
        FileAnswers answers({copy});
        Pick({"&File", "Save &As..."});
        // Save As offers two filters, where Open offers four.
        EXPECT_EQ(answers.filters, std::vector<size_t>{2});
    }
    CString message;
    auto written = CDataArray::Load(copy, message);
    ASSERT_TRUE(written) << message;
    EXPECT_EQ(std::make_tuple(written->GetCurrentStudy(), written->GetCurrentFeature(), written->GetCurrentAttribute()),
              std::make_tuple(2u, 7u, 118u));
    EXPECT_EQ(Doc()->m_strDbName, "copy.SPC");

    // The program opens .SPC files as text, so the database written under that name is copied to
    // an .ORS name before it is opened through the menu.
    std::filesystem::copy_file(copy.c_str(), Path("again.ORS").c_str());
    // A new document has no selection from the study just saved, so the numbers checked after
    // opening come from the file.
    Pick({"&File", "&New"});
    {
        FileAnswers answers({Path("again.ORS")});
        Pick({"&File", "&Open..."});
    }
    EXPECT_EQ(std::make_tuple(Doc()->m_nCurrentStudy, Doc()->m_nCurrentFeature, Doc()->m_nCurrentAttribute),
              std::make_tuple(2u, 7u, 118u));
    // The view titles the window after its report at once: study 2 has no feature header for the name.
    EXPECT_EQ(Doc()->GetTitle(), "again.ORS - 7 ()");
}

TEST_F(ReproProgramTest, CompanyLinesComeFromTheProfileThenFromTheDatabase) {
    CProfile& profile = AfxGetProfile();
    // The profile must be filled before the start, because the new document takes its lines from
    // there.
    profile.WriteProfileString("Default", "Cust Name 1", "Acme");
    profile.WriteProfileString("Default", "Cust Name 2", "Works");
    profile.WriteProfileString("Default", "Div", "North");
    CDataArray db;
    BuildFixtureStudy(db);
    db.SetCompanyLine("Data Co", 1);
    // The second line is deliberately empty. An empty line in the database replaces "Works" from
    // the profile as well, and does not count as missing.
    db.SetCompanyLine("", 2);
    db.SetCompanyLine("Third", 3);
    CString message;
    ASSERT_TRUE(db.Store(Path("lines.ORS"), message));
    Start();
    EXPECT_EQ(std::make_tuple(Doc()->m_strCustName1, Doc()->m_strCustName2, Doc()->m_strCustName3, Doc()->m_strDivision),
              std::make_tuple(CString("Acme"), CString("Works"), CString(""), CString("North")));
    Doc()->OpenByName(Path("lines.ORS"));
    // The three customer lines now come from the database. No fourth line was set in it, and the
    // division keeps the profile's "North".
    EXPECT_EQ(std::make_tuple(Doc()->m_strCustName1, Doc()->m_strCustName2, Doc()->m_strCustName3, Doc()->m_strDivision),
              std::make_tuple(CString("Data Co"), CString(""), CString("Third"), CString("North")));
}

TEST_F(ReproProgramTest, UnsavedChangesAreAskedForAndCancelKeepsThem) {
    const CString path = WriteFixture("study.ORS");
    const CString other = WriteFixture("other.ORS");
    Start({path});
    Doc()->SetChanged();
    // The pointer is kept to show that the same document survives both cancels and then takes the
    // other file.
    COrnReproDoc* doc = Doc();
    {
        // Cancel on the question: no open dialog, nothing changed.
        FileAnswers answers({other}, {IDCANCEL});
        Pick({"&File", "&Open..."});
        ASSERT_EQ(answers.boxes.size(), 1u);
        EXPECT_EQ(answers.boxes[0], "Save changes to study.ORS?");
        // The question comes before the file dialog: after Cancel no dialog was recorded, and the
        // path to other.ORS was not used.
        EXPECT_EQ(answers.filters.size(), 0u);
    }
    EXPECT_TRUE(doc->m_bChanged);
    EXPECT_EQ(doc->m_strDbPath, path);
    {
        // Closing the window: Cancel keeps it open with its changes.
        FileAnswers answers({}, {IDCANCEL});
        Pick({"&File", "&Close"});
        EXPECT_EQ(answers.boxes.size(), 1u);
    }
    // The same document must still be there before its members are read through the kept pointer.
    ASSERT_EQ(Doc(), doc);
    EXPECT_TRUE(doc->m_bChanged);
    {
        // Yes saves to the file, then the open goes on.
        const auto before = std::filesystem::last_write_time(path.c_str());
        // The file was stored with feature 7 current, so finding 12 in it at the end proves that
        // Yes saved it before the other file was opened.
        doc->m_nCurrentFeature = 12;
        FileAnswers answers({other}, {IDYES});
        Pick({"&File", "&Open..."});
        EXPECT_EQ(answers.filters.size(), 1u);
        // Equal times are allowed, since two writes may fall within one step of the file system's
        // clock. The reread at the end is the stricter check.
        EXPECT_GE(std::filesystem::last_write_time(path.c_str()), before);
    }
    EXPECT_EQ(doc->m_strDbPath, other);
    CString message;
    EXPECT_EQ(CDataArray::Load(path, message)->GetCurrentFeature(), 12u);
}

TEST_F(ReproProgramTest, TheStudyHeaderDialogStoresItsSixTextsAndHidesTheThirdOperatorForTwo) {
    CDataArray db;
    BuildFixtureStudy(db);
    // The fixture is cut to two appraisers before it is stored, so the dialog has to hide the
    // third operator's field and its label.
    db.FindStudyHeader(1)->m_nAppraisers = 2;
    CString message;
    ASSERT_TRUE(db.Store(Path("two.ORS"), message));
    Start({Path("two.ORS")});
    bool hidden = false;
    CString created;
    {
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            auto* dlg = dynamic_cast<CStudyHeaderDlg*>(r.window);
            EXPECT_NE(dlg, nullptr) << r.Describe();
            if (!dlg) return IDCANCEL;
            CString caption;
            dlg->GetWindowText(caption);
            EXPECT_EQ(caption, "Ornvik Gage R&R Study");
            // isHidden looks at the widget's own state, where isVisible would also be false when
            // only the parent is not shown.
            hidden = dlg->GetDlgItem(CStudyHeaderDlg::IDC_OPERATOR3)->GetSafeHwnd()->isHidden() &&
                     dlg->GetDlgItem(CStudyHeaderDlg::IDC_OPERATOR3_LABEL)->GetSafeHwnd()->isHidden();
            dlg->GetDlgItemText(CStudyHeaderDlg::IDC_CREATED, created);
            // The first six texts are to be stored. The seventh, for the first operator, is typed
            // to show that it is not: the header must still say "Anna".
            const std::pair<int, const char*> texts[] = {{CStudyHeaderDlg::IDC_STUDY, "S-200"},
                                                         {CStudyHeaderDlg::IDC_GAGE, "G-5"},
                                                         {CStudyHeaderDlg::IDC_DRAWING, "DW-10"},
                                                         {CStudyHeaderDlg::IDC_PART, "Lever"},
                                                         {CStudyHeaderDlg::IDC_PREPARED, "Finn"},
                                                         {CStudyHeaderDlg::IDC_NOTE, "Second run"},
                                                         {CStudyHeaderDlg::IDC_OPERATOR1, "Nobody"}};
            for (auto [id, text] : texts) dlg->SetDlgItemText(id, text);
            PressButton(dlg, IDOK);
            return IDOK;
        });
        Pick({"DataBase", "&Display Gage R&&R Header"});
    }
    EXPECT_TRUE(hidden);
    // The creation date is shown as month, day and year.
    EXPECT_EQ(created, "03/15/2023");
    const CHeaderAttrib* h = Doc()->m_pDataArray->FindStudyHeader(1);
    EXPECT_EQ(std::make_tuple(h->m_strStudyName, h->m_strGageId, h->m_strDrawingNumber, h->m_strPartDescription,
                              h->m_strPreparedBy, h->m_strNote, h->m_strAppraiser1),
              std::make_tuple(CString("S-200"), CString("G-5"), CString("DW-10"), CString("Lever"), CString("Finn"),
                              CString("Second run"), CString("Anna")));
    EXPECT_TRUE(Doc()->m_bChanged);
}

// The command asks first. Cancel leaves the selection and the changed mark alone, and OK removes
// the study, after which the commands that need one are disabled.
TEST_F(ReproProgramTest, DeletingTheOnlyStudyLeavesNoCurrentStudy) {
    Start({WriteFixture("study.ORS")});
    EXPECT_TRUE(MenuEnabled({"DataBase", "Database Controls", "Delete Current Study"}));
    {
        FileAnswers answers({}, {IDCANCEL});
        Pick({"DataBase", "Database Controls", "Delete Current Study"});
        ASSERT_EQ(answers.boxes.size(), 1u);
        EXPECT_EQ(answers.boxes[0],
                  "You have selected to delete the current study.\nTo delete this study, confirm with < OK>.");
    }
    EXPECT_EQ(Doc()->m_nCurrentStudy, 1u);
    EXPECT_FALSE(Doc()->m_bChanged);
    {
        FileAnswers answers({}, {IDOK});
        Pick({"DataBase", "Database Controls", "Delete Current Study"});
    }
    // Zero stands for no current study here, and the feature list of the quick select bar is
    // emptied with it.
    EXPECT_EQ(Doc()->m_nCurrentStudy, 0u);
    EXPECT_TRUE(Doc()->m_bChanged);
    EXPECT_EQ(Doc()->m_pDataArray->CountReadings(0), 0);
    EXPECT_FALSE(MenuEnabled({"DataBase", "&Display Gage R&&R Header"}));
    EXPECT_FALSE(MenuEnabled({"DataBase", "&Edit Curent Feature Header"}));
    EXPECT_FALSE(MenuEnabled({"DataBase", "Database Controls", "Delete Current Study"}));
    m_frame->UpdateCmdUI();
    EXPECT_FALSE(m_frame->m_wndToolBar.IsButtonEnabled(ID_GRAPH_CONTROLS));
    auto* features = qobject_cast<QComboBox*>(m_frame->m_wndQuickSelect.m_cbFeature.GetSafeHwnd());
    EXPECT_EQ(features->count(), 0);
}

}  // namespace
}  // namespace ornrepro

namespace ornrepro {
namespace {
using namespace ornrepro::test;

// Every menu item, key and button of both menus is routed and enabled with a study open, with a document
// without a database, or with no document at all.
TEST_F(ReproProgramTest, EveryMenuItemKeyAndButtonReachesAHandlerThatTakesIt) {
    // These commands may stay without a handler that takes them, each with its reason. For any
    // other command a gap fails the test.
    const std::map<UINT, const char*> unreached = {
        {ID_EDIT_UNDO, "the program has nothing to undo: shown disabled"},
        {ID_EDIT_CUT, "nothing to cut, copy or paste in the reports: shown disabled"},
        {ID_EDIT_COPY, "shown disabled, as Cut"},
        {ID_EDIT_PASTE, "shown disabled, as Cut"},
        {ID_QUICK_SELECT, "the bar is always shown: the item stays disabled"},
        {ID_FILE_SEND_MAIL, "no mail system to hand the study to"},
    };
    // One census collects all four walks, so a command that is disabled in one state can still be
    // found reachable in another.
    CCommandCensus census;
    Start({WriteFixture("study.ORS")});
    census.Walk(m_frame, FrameCensusItems(m_frame));
    // Commands such as Save are offered only for a changed document, so the same window is walked
    // again with the mark set.
    Doc()->SetChanged();
    census.Walk(m_frame, FrameCensusItems(m_frame));
    // The mark is taken back so that closing the windows further down does not bring up the
    // question about saving, which has no answer prepared here.
    Doc()->m_bChanged = false;
    Pick({"&File", "&New"});
    census.Walk(m_frame, FrameCensusItems(m_frame));
    // The other menu appears only when the last document is gone, so every window is closed and
    // the queue is run before the final walk. The items are gathered anew for each walk because
    // the menu differs.
    for (CMDIChildWnd* child : m_frame->GetChildFrames()) child->SendMessage(WM_CLOSE);
    AfxPumpUntilIdle();
    ASSERT_EQ(Doc(), nullptr);
    census.Walk(m_frame, FrameCensusItems(m_frame));
    // The lower bound guards against a census that found next to nothing, which would have no gaps
    // either.
    EXPECT_GT(census.Count(), 35u);
    EXPECT_EQ(census.Gaps(unreached), std::vector<std::string>{});
}

}  // namespace
}  // namespace ornrepro
