// The program's shell: its frame, menu and bars, the document, the log view's painting, the profile
// helpers and the about box.
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidget>
#include "framework/core/stringtable.h"
#include "framework/gui/dc.h"
#include "framework/gui/printdialog.h"
#include "framework/gui/printpreview.h"
#include "framework/gui/statusbar.h"
#include "framework/gui/tests/support/toolbarcheck.h"
#include "ornclean/resultlog.h"
#include "framework/gui/standardkeys.h"
#include "framework/gui/tests/support/commandcensus.h"
#include "cleantestapp.h"

namespace ornclean {
namespace {
using namespace ornclean::test;

using CleanShellTest = CleanAppTest;

// The texts of a popup as the user sees them, "-" for a separator and "> name" for a submenu.
std::vector<std::string> PopupItems(CMainFrame* frame, const char* title) {
    // Stays empty when no top menu has exactly this title, ampersands included, so a renamed menu
    // shows up as a failed comparison.
    std::vector<std::string> items;
    for (QAction* top : frame->GetSafeHwnd()->findChild<QMenuBar*>()->actions()) {
        if (top->text() != title || !top->menu()) continue;
        // Sends the signal that opening the menu would send, so that items filled in or renamed at
        // that moment are up to date without showing the popup.
        emit top->menu()->aboutToShow();
        for (QAction* a : top->menu()->actions())
            items.push_back(a->isSeparator() ? "-" : (a->menu() ? "> " : "") + a->text().toStdString());
    }
    return items;
}

TEST_F(CleanShellTest, TheFrameOffersEveryToolInTheMenusOrderAndTheStandardBars) {
    Start();
    EXPECT_EQ(PopupItems(m_frame, "Registry Tools"),
              (std::vector<std::string>{"&Rebuild Registry", "Rebuild &ToolBars", "Reset Interface", "-", "> Backup",
                                        "> Restore", "-", "Register Interface", "UnRegister Interface", "-",
                                        "Perform Test on Registry"}));
    for (const char* item : {"&Rebuild Registry", "Rebuild &ToolBars", "Perform Test on Registry"})
        EXPECT_TRUE(MenuBarItem(m_frame, {"Registry Tools", item})->isEnabled()) << item;
    for (const char* item : {"Backup FCS", "Backup Fast Start menus", "Backup Linear Compensation"})
        EXPECT_TRUE(MenuBarItem(m_frame, {"Registry Tools", "Backup", item})->isEnabled()) << item;
    // Renamed from string 32781 each time the menu opens.
    QAction* whole = MenuBarItem(m_frame, {"Registry Tools", "Backup", "Backup Ornvik Alder Registry"});
    ASSERT_NE(whole, nullptr);
    EXPECT_TRUE(whole->isEnabled());
    for (const char* item : {"Restore Fast Start Menus", "Restore Backup Registry File"})
        EXPECT_TRUE(MenuBarItem(m_frame, {"Registry Tools", "Restore", item})->isEnabled()) << item;
    for (const char* item : {"Reset Interface", "Register Interface", "UnRegister Interface"})
        EXPECT_TRUE(MenuBarItem(m_frame, {"Registry Tools", item})->isEnabled()) << item;
    for (const char* item : {"Test Stagera", "Test PC104"}) EXPECT_TRUE(MenuBarItem(m_frame, {"Tests", item})->isEnabled()) << item;
    // The edit commands stay in the menu but are greyed, which agrees with the list of commands
    // without a handler in the census test below.
    for (const char* item : {"&Undo", "Cu&t", "&Copy", "&Paste"}) EXPECT_FALSE(MenuBarItem(m_frame, {"&Edit", item})->isEnabled()) << item;

    // A 0 stands for a separator, which the bar counts as an item too: eight buttons and two
    // separators make the ten entries compared by index.
    const std::vector<UINT> buttons = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_EDIT_CUT, ID_EDIT_COPY,
                                       ID_EDIT_PASTE, 0, ID_FILE_PRINT, ID_APP_ABOUT};
    ASSERT_EQ(m_frame->m_wndToolBar.GetCount(), int(buttons.size()));
    for (size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(m_frame->m_wndToolBar.GetItemID(int(i)), buttons[i]) << i;
    // A button without a string would be captioned with its bare number.
    for (UINT id : buttons) EXPECT_TRUE(id == 0 || AfxHasString(id)) << id;
    ExpectPictureButtons(qobject_cast<QToolBar*>(m_frame->m_wndToolBar.GetSafeHwnd()));
    SaveShot(m_frame->m_wndToolBar.GetSafeHwnd(), "ornclean-toolbar");
    SaveShot(m_frame->GetSafeHwnd(), "ornclean");
    // Brings the buttons' states up to date by hand before they are read, as the test does not
    // wait for the idle time in which a running program would do it.
    m_frame->UpdateCmdUI();
    EXPECT_TRUE(m_frame->m_wndToolBar.IsButtonEnabled(ID_FILE_NEW));
    EXPECT_TRUE(m_frame->m_wndToolBar.IsButtonEnabled(ID_APP_ABOUT));
    EXPECT_FALSE(m_frame->m_wndToolBar.IsButtonEnabled(ID_EDIT_CUT));
    ASSERT_EQ(m_frame->m_wndStatusBar.GetCount(), 4);
    EXPECT_EQ(m_frame->m_wndStatusBar.GetItemID(3), ID_INDICATOR_SCRL);
}

// Every menu item, key and button reaches a handler that takes it.
TEST_F(CleanShellTest, EveryMenuItemKeyAndButtonReachesAHandlerThatTakesIt) {
    // The commands that are allowed to go without a handler, each with its reason. A new menu item
    // that nothing handles must either get a handler or be entered here.
    const std::map<UINT, const char*> unreached = {
        {ID_EDIT_UNDO, "the framework's edit commands have no handler: shown disabled"},
        {ID_EDIT_CUT, "shown disabled, as Undo"},
        {ID_EDIT_COPY, "shown disabled, as Undo"},
        {ID_EDIT_PASTE, "shown disabled, as Undo"},
        {ID_NEXT_PANE, "the log view is the window's only pane"},
        {ID_PREV_PANE, "the log view is the window's only pane"},
    };
    Start();
    CCommandCensus census;
    census.Walk(m_frame, FrameCensusItems(m_frame));
    // Guards the check below, which would also pass if the walk had found no items at all.
    EXPECT_GT(census.Count(), 25u);
    EXPECT_EQ(census.Gaps(unreached), std::vector<std::string>{});
}

TEST_F(CleanShellTest, TheDocumentKeepsOnlyTheExtentAndItsFileCommandsTouchAnEmptyDocument) {
    Start();
    COrnCleanDoc* doc = Doc();
    ASSERT_NE(doc, nullptr);
    // The sign is dropped and a 0 leaves that dimension as it was: after (-300, 0) the width is
    // 300 and the old height stands, and after (0, -70) the extent is 300 by 70.
    doc->SetExtent(-300, 0);
    EXPECT_EQ(doc->GetExtent().cx, 300);
    const int height = doc->GetExtent().cy;
    EXPECT_GT(height, 0);
    doc->SetExtent(0, -70);
    EXPECT_EQ(doc->GetExtent(), CSize(300, 70));

    const CString saved = HomeFile("empty log.ocl");
    {
        // The file dialog is answered with this path, so the document is really written to the
        // test home and can be opened again below.
        Answers answers({FileAt(saved)});
        Pick({"&File", "Save &As..."});
    }
    EXPECT_TRUE(FileExists(saved));
    CString title;
    m_frame->GetWindowText(title);
    EXPECT_EQ(title, "empty log.ocl - OrnClean");
    {
        Answers answers({FileAt(saved)});
        Pick({"&File", "&Open..."});
    }
    // The pointer is compared and not the content: opening and starting anew refill the same
    // document object, so a pointer held by a view stays good.
    EXPECT_EQ(Doc(), doc) << "the one document is reused";
    EXPECT_EQ(doc->GetPathName(), saved);
    Pick({"&File", "&New"});
    EXPECT_EQ(Doc(), doc);
    // A new document has no path, so the name of the file opened before is not carried over to it.
    EXPECT_TRUE(doc->GetPathName().empty());
}

// The view painted into an image of its size.
QImage Painted(COrnCleanView* view) {
    // The log may have grown since the last paint, so a full repaint is forced and the queue
    // emptied before the picture is taken. The callers read the document's extent after this as
    // well.
    view->Invalidate(TRUE);
    AfxPumpUntilIdle();
    return view->GetSafeHwnd()->grab().toImage();
}

// Matches the colour exactly, so blended pixels at the edges of letters are not counted. The
// callers therefore ask for none or for more than 0, not for a certain number.
int CountColour(const QImage& image, QColor colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) ++n;
    return n;
}

TEST_F(CleanShellTest, TheViewPaintsTheTitleBandAndEachLineInTheColourOfItsKind) {
    Start();
    QImage empty = Painted(View());
    const int title = View()->GetTitleHeight();
    ASSERT_GT(title, 0);
    EXPECT_EQ(Doc()->GetExtent().cy, 3 * title) << "an empty log: the title band alone";
    EXPECT_GT(CountColour(empty, QColor(0, 0, 192)), 0);
    // No dark red on the empty log means that the dark red found after the next lines can come
    // from the problem line alone.
    EXPECT_EQ(CountColour(empty, QColor(192, 0, 0)), 0);

    AppendLogLineKind("2", "Tolerance column valid range 0-4, set to 9");
    // A blank text and an empty one follow the problem line, so that painting and measuring are
    // also run on lines with nothing to draw.
    AppendLogLine(" ");
    AppendLogLine("");
    QImage painted = Painted(View());
    EXPECT_GT(CountColour(painted, QColor(192, 0, 0)), 0) << "a problem line paints dark red";
    EXPECT_GT(Doc()->GetExtent().cy, 3 * title + 16 * 2);

    // On paper the texts stand without their kind codes.
    const CString pdf = HomeFile("log.pdf");
    CDC dc;
    // The order is that of a print job: document, page, drawing, end of page, end of document. The
    // text is extracted after EndDoc, when the file is complete.
    ASSERT_TRUE(dc.CreatePdfDC(pdf.c_str()));
    ASSERT_GT(dc.StartDoc("log"), 0);
    dc.StartPage();
    View()->OnDraw(&dc);
    dc.EndPage();
    dc.EndDoc();
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' -");
    EXPECT_NE(text.find("OrnClean - the maintenance program of Ornvik"), std::string::npos) << text;
    EXPECT_NE(text.find("Tolerance column valid range 0-4, set to 9"), std::string::npos) << text;
    // The line was logged with kind code "2", so a code that slipped into the output would stand
    // directly before the text.
    EXPECT_EQ(text.find("2Tolerance"), std::string::npos) << text;
}

// File/Print Preview shows the log's page as it prints; its Print prints it.
TEST_F(CleanShellTest, PrintPreviewShowsThePageAndPrintsItOnRequest) {
    Start();
    AppendLogLineKind("2", "Tolerance column valid range 0-4, set to 9");
    const CString pdf = HomeFile("preview.pdf");
    // The count starts at -1 so that a preview that never opened can be told from one that opened
    // without pages.
    int pages = -1, problemPixels = 0;
    {
        // One responder answers both windows. Pressing Print in the preview brings up the print
        // dialog, which the second branch confirms with a file as its output.
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (auto* preview = dynamic_cast<CPrintPreviewDlg*>(r.window)) {
                pages = preview->GetPageCount();
                // The page is fetched only when there is one, so an empty preview fails at the
                // count below and not here.
                if (pages > 0) problemPixels = CountColour(preview->GetPage(0), QColor(192, 0, 0));
                PressButton(preview, CPrintPreviewDlg::IDC_PRINT);
                return preview->GetModalResult();
            }
            if (auto* print = dynamic_cast<CPrintDialog*>(r.window)) {
                print->SetOutputFile(pdf);
                return IDOK;
            }
            // A window that is not expected fails the test but still gets its default result, so
            // the run does not hang on it.
            ADD_FAILURE() << "unexpected " << r.Describe();
            return r.defaultResult;
        });
        Pick({"&File", "Print Pre&view"});
    }
    EXPECT_EQ(pages, 1);
    EXPECT_GT(problemPixels, 0) << "the problem line stands on the page in dark red";
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' -");
    EXPECT_NE(text.find("Tolerance column valid range 0-4, set to 9"), std::string::npos) << text;
}

TEST_F(CleanShellTest, RealNumbersAndFlagsAreKeptAsTheMainProgramKeepsThem) {
    Start();
    // From here until the switch back, the profile helpers and AfxGetProfile work on the main
    // program's profile, where the values are then looked up by name.
    SwitchToMainProfile();
    // The last argument is the number of decimals: 0.001 with 8 is stored as "0.00100000". A flag
    // is stored as 1 for a nonzero value, so the 7 below is not kept.
    EXPECT_TRUE(WriteProfileDouble("SYSTEM SETTINGS", "Limit", 0.001, 8));
    EXPECT_TRUE(WriteProfileFlag("SYSTEM SETTINGS", "Flag", 7));
    AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Word", "abc");
    AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Leading", "2.5mm");
    // The default is returned for a missing key alone. "abc" is present, so it reads as 0 and not
    // as -999, and "2.5mm" gives the number it starts with.
    EXPECT_EQ(ReadProfileDouble("SYSTEM SETTINGS", "Missing", -999.0), -999.0);
    EXPECT_EQ(ReadProfileDouble("SYSTEM SETTINGS", "Word", -999.0), 0.0);
    EXPECT_EQ(ReadProfileDouble("SYSTEM SETTINGS", "Leading", -999.0), 2.5);
    SwitchToOwnProfile();
    EXPECT_EQ(MainProfile().GetProfileString("SYSTEM SETTINGS", "Limit"), "0.00100000");
    EXPECT_EQ(MainProfile().GetProfileString("SYSTEM SETTINGS", "Flag"), "1");
    EXPECT_FALSE(OwnProfile().HasKey("SYSTEM SETTINGS", "Limit"));
}

TEST_F(CleanShellTest, AfterAToolTheProgramReadsItsOwnProfileAgain) {
    // Both profiles hold the same key with different paths, so the path read at the end tells
    // which profile was in use.
    OwnProfile().WriteProfileString("Recent File List", "File1", "/data/own.ocl");
    MainProfile().WriteProfileString("Recent File List", "File1", "/data/main.ovk");
    Start();
    Pick({"Registry Tools", "Perform Test on Registry"});
    {
        Answers answers({Ok(), Ok()});
        PickTool("&Rebuild Registry");
    }
    EXPECT_EQ(AfxGetProfile().GetPath(), OwnProfile().GetPath());
    CRecentFileList* recent = m_app->GetRecentFileList();
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->GetSize(), 4);
    // The list is read again after both tools have run; what it held from the start of the program
    // would prove nothing about the profile they left active.
    recent->ReadList();
    ASSERT_EQ(recent->GetCount(), 1);
    EXPECT_EQ((*recent)[0], "/data/own.ocl");
}

TEST_F(CleanShellTest, TheAboutBoxNamesTheVersionAndTheSupportedVersions) {
    Start();
    CString version, supported, caption;
    // The responder lives to the end of the test and refills the captured texts each time the box
    // opens, from the menu and later from the tool bar.
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        auto* about = dynamic_cast<CAboutDlg*>(r.window);
        EXPECT_NE(about, nullptr) << r.Describe();
        if (!about) return IDCANCEL;
        about->GetWindowText(caption);
        about->GetDlgItemText(IDC_SUPPORTED_VERSIONS, supported);
        // The version stands in a control that is not addressed by an ID here, so the widgets are
        // searched for one whose text matches exactly.
        for (QWidget* w : about->GetSafeHwnd()->findChildren<QWidget*>())
            if (w->property("text").toString() == "OrnClean Version 6.6.20.6") version = "OrnClean Version 6.6.20.6";
        return IDOK;
    });
    Pick({"&Help", "&About OrnClean..."});
    EXPECT_EQ(caption, "About OrnClean");
    EXPECT_EQ(version, "OrnClean Version 6.6.20.6");
    EXPECT_EQ(supported, "Supports Ornvik versions: 6.66.xxx.xxx and Up");

    // The tool bar's button opens it as well.
    caption.Empty();
    auto* bar = qobject_cast<QToolBar*>(m_frame->m_wndToolBar.GetSafeHwnd());
    ASSERT_NE(bar, nullptr);
    m_frame->UpdateCmdUI();
    // The command is turned into its index on the bar, which counts separators, and the same index
    // is used among the widget's actions.
    QAction* button = bar->actions().at(m_frame->m_wndToolBar.CommandToIndex(ID_APP_ABOUT));
    ASSERT_TRUE(button->isEnabled());
    button->trigger();
    // Lets a command that was posted and not sent run to its end before the caption is checked.
    AfxPumpUntilIdle();
    EXPECT_EQ(caption, "About OrnClean");
}

}  // namespace
}  // namespace ornclean
