// What the main window shows a new user: the status bar's stylus and selection texts, the recent files
// in the File menu, and the machine commands on the System menu and the keys.
#include <QAction>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/keyboard.h"
#include "framework/gui/menu.h"
#include "framework/gui/messages.h"
#include "framework/gui/modal.h"
#include "framework/gui/toolbar.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/file.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "apptest.h"
#include "operator.h"

// Gives the tests access to the File menu and a way to save programs. The stylus database and the
// metric flag are globals, so TearDown puts them back before the window goes.
class MainWndViewTest : public AppTest {
protected:
    void TearDown() override {
        TheStylusDb().Reset();
        systemState.generalFlags.SetBits(Bitflags::Metric, false);
        AppTest::TearDown();
    }
    // The menu is looked up anew at each call, so the helpers still work after ReloadMenu.
    CMenu& FileMenu() { return *m_frame->GetMenu()->GetSubMenu(0); }
    CString MenuText(UINT id) {
        CString text;
        FileMenu().GetMenuString(id, text, MF_BYCOMMAND);
        return text;
    }
    // A program with one point saved under the name; the File menu lists it first.
    void SaveProgram(const CString& path) {
        // The name is set and askFileName cleared before the save command, so the program goes to
        // this path. The file is checked because the recent list is built from such saves.
        AddTestPoint();
        m_frame->Document().programFileName = path;
        m_frame->Document().askFileName = 0;
        m_frame->SendMessage(WM_COMMAND, ID_FILE_SAVE);
        ASSERT_TRUE(FileExists(path));
    }
};

TEST_F(MainWndViewTest, TheStatusBarShowsTheStylusAndTheSelectionFromTheFirstPaint) {
    ASSERT_NE(Start({}, false), nullptr);
    // Read before the message queue is pumped, so these are the texts the window starts with.
    EXPECT_EQ(m_frame->m_StatusBar.GetPaneText(1), AfxLoadString(1252)) << "no stylus yet";
    EXPECT_EQ(m_frame->m_StatusBar.GetPaneText(2), CString("0 Entities Selected."));
    AfxPumpUntilIdle();
    EXPECT_EQ(m_frame->m_StatusBar.GetPaneText(2), CString("0 Entities Selected.")) << "after the new inspection";

    auto* stylus = new Stylus_tp;
    stylus->id = 3;
    stylus->diameter = 0.125;
    ASSERT_TRUE(TheStylusDb().AddOrReplace(stylus));
    // The database keeps this very object as the current stylus. The loop below can therefore
    // change it through the pointer and call for a new text without adding it again.
    TheStylusDb().SetCurrent(stylus);
    // The precision values are globals shared with other tests, so they are saved here and put
    // back at the end.
    const int precision = displayPrecision;
    const int inch = inchPrecision[toleranceColumn], metric = metricPrecision[toleranceColumn];
    // The unit's decimals, however the start left the display precision (an open at the start clears it).
    const struct {
        int qualType;
        bool metric;
        int precision;
        const char* text;
    } cases[] = {
        {0, false, 4, "Stylus 3: \u00D8 = 0.1250"}, {2, true, 3, "Stylus 3: \u00D8 = 3.175"},
        {3, false, 0, "Stylus 3: \u00D8 = 0.1"},    {3, false, 21, "Stylus 3: \u00D8 = 0.1"},
        {7, false, 4, "RPS 150/450  Laser Scanner"},
    };
    // Each case runs with display precision 0 and 4 and must give the same text, so the decimals
    // come from the unit's own tolerance column. 0.125 inch is 3.175 mm at three decimals; the
    // out-of-range precisions 0 and 21 both fall back to one decimal, 0.1. Type 7 shows a fixed
    // text with no diameter.
    for (const auto& c : cases)
        for (int shown : {0, 4}) {
            stylus->qualType = c.qualType;
            systemState.generalFlags.SetBits(Bitflags::Metric, c.metric);
            (c.metric ? metricPrecision : inchPrecision)[toleranceColumn] = c.precision;
            displayPrecision = shown;
            m_frame->ShowStylusInStatusBar();
            EXPECT_EQ(m_frame->m_StatusBar.GetPaneText(1), CString(c.text))
                << c.qualType << " " << c.precision << " " << shown;
        }
    displayPrecision = precision;
    inchPrecision[toleranceColumn] = inch;
    metricPrecision[toleranceColumn] = metric;
}

TEST_F(MainWndViewTest, TheFileMenuListsTheRecentFilesAndAnEntryOpensItsFile) {
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(MenuText(ID_FILE_MRU_FILE1), CString("Recent File"));
    m_frame->UpdateCmdUI();
    EXPECT_EQ(FileMenu().GetMenuState(ID_FILE_MRU_FILE1, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED) << "nothing to open";

    const CString first = PathJoin(AfxGetDefaultInspectionFolder(), "First.OVK");
    // The ampersand in this name matters: in a menu text a single one marks the shortcut letter
    // and is not shown.
    const CString second = PathJoin(AfxGetDefaultInspectionFolder(), "A & B.OVK");
    SaveProgram(first);
    SaveProgram(second);
    CString shown = RecentFileMenuText(second);
    // Doubling the ampersands makes the menu show them as they are. The "&1 " in front is added
    // afterwards, as it is meant to be a shortcut.
    shown.Replace("&", "&&");
    EXPECT_EQ(MenuText(ID_FILE_MRU_FILE1), "&1 " + shown);
    EXPECT_EQ(MenuText(ID_FILE_MRU_FILE1 + 1), "&2 " + RecentFileMenuText(first));
    // GetMenuState gives all bits set for an item that does not exist, so this proves the absence
    // of a third entry.
    EXPECT_EQ(FileMenu().GetMenuState(ID_FILE_MRU_FILE1 + 2, MF_BYCOMMAND), 0xFFFFFFFFu) << "two entries only";
    m_frame->UpdateCmdUI();
    EXPECT_EQ(FileMenu().GetMenuState(ID_FILE_MRU_FILE1 + 1, MF_BYCOMMAND) & MF_GRAYED, 0u);

    // The list survives the menu's reload at the next new inspection, and its entry opens the file.
    m_frame->ReloadMenu();
    EXPECT_EQ(MenuText(ID_FILE_MRU_FILE1 + 1), "&2 " + RecentFileMenuText(first));
    m_frame->Document().programFileName.Empty();
    m_frame->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1 + 1);
    EXPECT_EQ(m_frame->Document().displayPath, first);
    // Opening the second entry moves its file to the top of the list.
    EXPECT_EQ(MenuText(ID_FILE_MRU_FILE1), "&1 " + RecentFileMenuText(first)) << "the file opened comes first";
}

TEST_F(MainWndViewTest, TheMachineCommandsAreOnTheSystemMenuAndTheKeysReachTheirCommands) {
    ASSERT_NE(Start(), nullptr);
    // The brakes and the single step drive the machine: they are offered under DCC.
    m_frame->Settings().m_bDcc = 1;
    // The enabled states follow the settings only when the update handlers run, so this comes
    // after DCC is switched on.
    m_frame->UpdateCmdUI();
    CMenu& menu = *m_frame->GetMenu();
    // State 0 means present, enabled and unchecked at once, since a missing item would give
    // 0xFFFFFFFF and a disabled one the grey bit.
    for (UINT id : {ID_TOGGLE_MOTORS, ID_HOME_MACHINE, ID_SINGLE_STEP,
                    ID_TOGGLE_MOTOR_SPEED, ID_BRAKE_X, ID_BRAKE_Y, ID_BRAKE_Z,
                    ID_BRAKES_ENGAGE, ID_BRAKES_RELEASE, ID_INTERFACE_CONFIGURATION,
                    ID_ABOUT_INTERFACE})
        EXPECT_EQ(menu.GetMenuState(id, MF_BYCOMMAND), 0u) << id << " shown and enabled";

    HACCEL keys = m_frame->GetAccelTable();
    ASSERT_NE(keys, nullptr);
    MSG f9{m_frame, WM_KEYDOWN, VK_F9, 0};
    MSG space{m_frame, WM_KEYDOWN, VK_SPACE, 0};
    // The lookup is made directly on the key table with hand-made messages, so the commands are
    // found without being run.
    EXPECT_EQ(AfxFindAccelerator(*keys, f9), ID_SYSTEM_OPTIONS);
    EXPECT_EQ(AfxFindAccelerator(*keys, space), ID_RECORD_POINT);
}

TEST_F(MainWndViewTest, TheViewMenusMotionControlRibbonShowsAndHidesTheMotorBarUnderDcc) {
    ASSERT_NE(Start(), nullptr);
    // A bar inside a hidden window does not count as visible, so the frame must be shown before
    // the bar's visibility means anything.
    m_frame->GetSafeHwnd()->show();
    AfxPumpUntilIdle();
    CMenu& view = *m_frame->GetMenu()->GetSubMenu(1);
    CString text;
    view.GetMenuString(ID_MOTION_RIBBON, text, MF_BYCOMMAND);
    EXPECT_EQ(text, CString("Motion Control Ribbon"));
    EXPECT_FALSE(m_frame->m_MotorBar.IsWindowVisible()) << "hidden by default";

    m_frame->Settings().m_bDcc = 0;
    m_frame->UpdateCmdUI();
    EXPECT_EQ(view.GetMenuState(ID_MOTION_RIBBON, MF_BYCOMMAND) & MF_GRAYED, UINT(MF_GRAYED)) << "without DCC";

    m_frame->Settings().m_bDcc = 1;
    // The command is sent twice, first to show the bar and then to hide it. After each turn the
    // bar, the stored setting and the menu's check mark must agree. The menu state is compared
    // whole, so a greyed item would fail as well.
    for (bool shown : {true, false}) {
        m_frame->SendMessage(WM_COMMAND, ID_MOTION_RIBBON);
        AfxPumpUntilIdle();
        m_frame->UpdateCmdUI();
        EXPECT_EQ(m_frame->m_MotorBar.IsWindowVisible(), shown);
        EXPECT_EQ(m_frame->Settings().m_bMotionRibbon != FALSE, shown);
        EXPECT_EQ(view.GetMenuState(ID_MOTION_RIBBON, MF_BYCOMMAND), shown ? UINT(MF_CHECKED) : 0u) << shown;
    }
}

namespace {
// The window as it opens: its frame on the screen, the default width unless the screen is narrower, and
// each of the Features bar's ten buttons in view.
void ExpectWholeOnScreenWithEveryFeaturesButton(MainWnd* frame) {
    QWidget* window = frame->GetSafeHwnd();
    window->show();
    AfxPumpUntilIdle();
    const QRect screen = window->screen()->availableGeometry();
    // The outer rectangle includes the title bar and borders, which must be on the screen too,
    // while width() below leaves them out.
    const QRect outer = window->frameGeometry();
    EXPECT_TRUE(screen.contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
    EXPECT_LE(window->width(), 1024);
    // The 16 pixels leave room for the borders on a narrow screen: at 1000 pixels the window must
    // be at least 984 wide, and from 1040 up it must be exactly 1024.
    EXPECT_GE(window->width(), std::min(1024, screen.width() - 16));

    QToolBar* features = nullptr;
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        if (bar->windowTitle() == "Features") features = bar;
    ASSERT_NE(features, nullptr);
    // There are more actions than buttons because a tool bar's list also counts entries that are
    // not buttons. The loop needs no distinction, as it asks for a visible widget for each.
    ASSERT_EQ(features->actions().size(), 14);
    for (QAction* a : features->actions()) {
        QWidget* button = features->widgetForAction(a);
        ASSERT_NE(button, nullptr) << a->text().toStdString();
        // A tool bar that is too short hides the widgets that don't fit, so visibility shows that
        // the bar has its full length.
        EXPECT_TRUE(button->isVisible()) << a->text().toStdString() << " is behind the overflow";
    }
    // This is the object name Qt gives to its own overflow button.
    for (QToolButton* more : features->findChildren<QToolButton*>("qt_toolbar_ext_button"))
        EXPECT_FALSE(more->isVisible()) << "the overflow button";
}
}  // namespace

TEST_F(MainWndViewTest, AFreshWindowOpensWholeOnTheScreenWithEveryFeaturesButtonShown) {
    ASSERT_NE(Start(), nullptr);
    ExpectWholeOnScreenWithEveryFeaturesButton(m_frame);
}

TEST_F(MainWndViewTest, APlacementKeptFromAScreenReachingFurtherUpComesBackWholeOnThisOne) {
    // Written before Start, so that the window finds it when it opens. The last four numbers put
    // the corner at (-60, -40), outside a screen that begins at 0, with a width of 964 + 60 =
    // 1024.
    AfxGetProfile().WriteProfileString("Settings", "WindowPos", "0,1,-1,-1,-1,-1,-60,-40,964,728");
    ASSERT_NE(Start(), nullptr);
    ExpectWholeOnScreenWithEveryFeaturesButton(m_frame);
}

// The graphics dialogs and print from the View menu, the coordinate-system filter from the Graphic Controls
// bar, each opened as the user opens it.
TEST_F(MainWndViewTest, TheGraphicsDialogsOpenFromTheViewMenuAndTheGraphicControlsBar) {
    ASSERT_NE(Start(), nullptr);
    CMenu* view = m_frame->GetMenu()->GetSubMenu(1);
    // The items are looked up by their text and then compared with the command ids, which ties the
    // words the user sees to the right command.
    const UINT layers = MenuCommandByText(view, "Graphic Layers");
    const UINT colors = MenuCommandByText(view, "Adjust Graphic Colors");
    EXPECT_EQ(layers, UINT(ID_GRAPHIC_LAYERS));
    EXPECT_EQ(colors, UINT(ID_GRAPHIC_CONTROLS));
    CToolBar& bar = m_frame->m_Toolbars[MainWnd::TB_GRAPHIC];
    EXPECT_EQ(MenuCommandByText(view, "Print"), UINT(ID_PRINT_GRAPHICS));
    // CommandToIndex gives a negative index for a command that is not on the bar.
    EXPECT_GE(bar.CommandToIndex(ID_PCS_LAYERS), 0);
    EXPECT_TRUE(bar.IsButtonEnabled(ID_PCS_LAYERS));

    std::vector<UINT> opened;
    CModalResponderScope answer([&](CModalRequest& request) {
        // Each dialog is noted by its template number and cancelled at once, so the list shows
        // which ones opened and in what order.
        if (auto* dlg = dynamic_cast<CDialog*>(request.window)) opened.push_back(dlg->GetTemplateID());
        return INT_PTR(IDCANCEL);
    });
    for (UINT id : {layers, UINT(ID_PCS_LAYERS), colors}) m_frame->SendMessage(WM_COMMAND, id);
    EXPECT_EQ(opened, (std::vector<UINT>{2560, 907, 3592}));
    // The responder is still in force, so the filter dialog is cancelled again and the value 3
    // must survive.
    m_frame->m_GraphicWin.m_PcsFilter = 3;
    m_frame->SendMessage(WM_COMMAND, ID_PCS_LAYERS);
    EXPECT_EQ(m_frame->m_GraphicWin.m_PcsFilter, 3) << "a cancelled filter changes nothing";
}
