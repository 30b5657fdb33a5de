/*
 * Drives a frame with a menu, a tool bar and an accelerator table, and checks how commands travel
 * to the frame, its parts and the application, and how update handlers grey and check the items.
 * The fixture builds a new frame for each test; the handlers only count, flip a flag or log an id,
 * which the checks then read. Input comes as triggered actions, messages or key events, and
 * AfxPumpUntilIdle lets posted work and the idle update run. After a flag changes, menu and bars
 * show it only once such an update, or UpdateCmdUI, has run.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include "framework/gui/dialogbar.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/framewnd.h"
#include "framework/gui/keyboard.h"
#include "framework/gui/menu.h"
#include "framework/gui/docids.h"
#include "framework/gui/printdialog.h"
#include "framework/gui/standardkeys.h"
#include "framework/gui/rebar.h"
#include "framework/gui/modal.h"
#include "framework/gui/statusbar.h"
#include "framework/gui/toolbar.h"
#include "framework/gui/tooltipctrl.h"
#include "framework/gui/winapp.h"
#include "framework/gui/tests/support/guitest.h"
#include "framework/gui/tests/support/widgetclicks.h"

namespace {
// ID_CREATE_A to ID_CREATE_C must stay consecutive, as the frame maps them as one range; ID_HOME
// lies just past it, at 40013. ID_NOTHING has no handler in any class here, which is what gets it
// greyed.
enum : UINT {
    ID_POINT = 40001, ID_LINE, ID_DRO, ID_NOTHING, ID_ABOUT,
    ID_CREATE_A = 40010, ID_CREATE_B, ID_CREATE_C, ID_HOME
};

// MF_END closes the popup opened before it, so Measure is submenu 0 and View submenu 1. Positions
// count the separator: in Measure it is item 2. The tests read these positions, so a new row can
// shift them.
const MENUITEMDEF kMenu[] = {
    {MF_POPUP, 0, "&Measure"},
    {MF_STRING, ID_POINT, "&Point\tp"},
    {MF_STRING, ID_LINE, "&Line\tShift+L"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_NOTHING, "&Nothing"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&View"},
    {MF_STRING, ID_DRO, "&DRO"},
    {MF_STRING, ID_ABOUT, "&About"},
    {MF_END, 0, nullptr},
};
// ID_ABOUT has no button on purpose: its update handler then runs for the menu alone.
const UINT kButtons[] = {ID_POINT, ID_LINE, ID_SEPARATOR, ID_DRO, ID_NOTHING};

// The last stop of a command: its handler runs only for what the frame and its parts have left.
class CTestApp : public CWinApp {
public:
    int m_abouts = 0;

protected:
    void OnAbout() { ++m_abouts; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    ON_COMMAND(ID_ABOUT, OnAbout)
END_MESSAGE_MAP()

class CTestFrame : public CFrameWnd {
public:
    int m_points = 0;
    int m_lines = 0;
    int m_fallbacks = 0;
    // Tells whether the menus were walked, since a tool bar update never adds to it.
    int m_aboutUpdates = 0;
    bool m_lineEnabled = true;
    bool m_droOn = false;
    std::vector<UINT> m_created;

protected:
    void OnPoint() { ++m_points; }
    void OnLine() { ++m_lines; }
    void OnDro() { m_droOn = !m_droOn; }
    void OnUpdateLine(CCmdUI* ui) { ui->Enable(m_lineEnabled); }
    void OnUpdateDro(CCmdUI* ui) { ui->SetCheck(m_droOn); }
    // The frame answers the update of ID_ABOUT but not the command, which still goes on to a part
    // or the application.
    void OnUpdateAbout(CCmdUI* ui) {
        ++m_aboutUpdates;
        ui->Enable(TRUE);
    }
    // FALSE means not handled. For ID_CREATE_B the search goes on past the range entry and finds
    // OnFallback, the later entry for the same id.
    BOOL OnCreateGeometry(UINT id) {
        if (id == ID_CREATE_B) return FALSE;
        m_created.push_back(id);
        return TRUE;
    }
    void OnFallback() { ++m_fallbacks; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
    ON_COMMAND(ID_POINT, OnPoint)
    ON_COMMAND(ID_LINE, OnLine)
    ON_COMMAND(ID_DRO, OnDro)
    ON_UPDATE_COMMAND_UI(ID_LINE, OnUpdateLine)
    ON_UPDATE_COMMAND_UI(ID_DRO, OnUpdateDro)
    ON_UPDATE_COMMAND_UI(ID_ABOUT, OnUpdateAbout)
    ON_COMMAND_EX_RANGE(ID_CREATE_A, ID_CREATE_C, OnCreateGeometry)
    ON_COMMAND(ID_CREATE_B, OnFallback)
END_MESSAGE_MAP()

// A subsystem's commands in a part of the frame.
class CTestPart : public CCmdTarget {
public:
    // Counts ID_ABOUT too, as the map sends both ids to OnHome.
    int m_homes = 0;
    // Stays 0 while the frame handles ID_LINE itself; a count here would show a wrong order of
    // routing.
    int m_lines = 0;
    bool m_homeEnabled = false;

protected:
    void OnHome() { ++m_homes; }
    void OnLine() { ++m_lines; }
    void OnUpdateHome(CCmdUI* ui) { ui->Enable(m_homeEnabled); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestPart, CCmdTarget)
    ON_COMMAND(ID_HOME, OnHome)
    ON_COMMAND(ID_LINE, OnLine)
    ON_UPDATE_COMMAND_UI(ID_HOME, OnUpdateHome)
    ON_COMMAND(ID_ABOUT, OnHome)
END_MESSAGE_MAP()

class CommandsTest : public GuiTest {
protected:
    // A failed ASSERT here ends the setup, and the test body is then skipped, so the tests can use
    // frame, menu and bar without checking them again.
    void SetUp() override {
        GuiTest::SetUp();
        app.m_pMainWnd = &frame;
        ASSERT_TRUE(frame.Create(nullptr, "Ornvik", WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 480)));
        ASSERT_TRUE(menu.LoadMenu(kMenu, int(std::size(kMenu))));
        ASSERT_TRUE(frame.SetMenu(&menu));
        ASSERT_TRUE(bar.Create(&frame));
        ASSERT_TRUE(bar.SetButtons(kButtons, int(std::size(kButtons))));
        // An entry without FVIRTKEY matches the typed character, one with it the key together with
        // its modifiers. ID_LINE has two keys, Shift+L and Shift+1, so both add to the same
        // counter.
        frame.SetAccelTable({{0, 'p', WORD(ID_POINT)},
                             {FVIRTKEY | FSHIFT, 'L', WORD(ID_LINE)},
                             {FVIRTKEY | FSHIFT, '1', WORD(ID_LINE)},
                             {FVIRTKEY | FCONTROL | FSHIFT | FALT, WORD(VK_F2), WORD(ID_DRO)}});
    }
    // The application lets go of the frame first; the frame itself lives on until the fixture is
    // destroyed.
    void TearDown() override {
        app.m_pMainWnd = nullptr;
        GuiTest::TearDown();
    }
    // The command id is kept in the action's data. Gives the first item with that id in any popup,
    // or null; separators are passed over because they stand for no command.
    QAction* MenuAction(UINT id) {
        for (QMenu* popup : menu.GetSafeHmenu()->findChildren<QMenu*>())
            for (QAction* a : popup->actions())
                if (!a->isSeparator() && a->data().toUInt() == id) return a;
        return nullptr;
    }
    QAction* ButtonAction(UINT id) {
        for (QAction* a : bar.GetSafeHwnd()->actions())
            if (!a->isSeparator() && a->data().toUInt() == id) return a;
        return nullptr;
    }
    // Sends the event straight to the client widget, so the frame needs neither to be shown nor to
    // have the focus. The pump lets a command the key has posted run before the caller checks its
    // counter.
    void Key(int key, Qt::KeyboardModifiers mods, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(frame.GetClientWidget(), &press);
        AfxPumpUntilIdle();
    }
    // Members go in reverse order: the bar and the menu before the frame, and the application
    // last.
    CTestApp app;
    CTestFrame frame;
    CMenu menu;
    CToolBar bar;
};
}  // namespace

// One command by three ways, each adding 1 to the same counter, which makes 3.
TEST_F(CommandsTest, ACommandReachesItsHandlerFromMenuButtonAndPostedMessage) {
    MenuAction(ID_POINT)->trigger();
    ButtonAction(ID_POINT)->trigger();
    frame.PostMessage(WM_COMMAND, ID_POINT, 0);
    AfxPumpUntilIdle();
    EXPECT_EQ(frame.m_points, 3);
    // Commands the frame does not handle go to the application.
    MenuAction(ID_ABOUT)->trigger();
    EXPECT_EQ(app.m_abouts, 1);
}

TEST_F(CommandsTest, AnUpdateHandlerDisablesItsCommandInMenuAndToolBar) {
    frame.m_lineEnabled = false;
    frame.m_droOn = true;
    // The update handlers run once the loop is idle after a handled message.
    frame.PostMessage(WM_COMMAND, ID_POINT, 0);
    AfxPumpUntilIdle();
    EXPECT_TRUE(menu.GetMenuState(ID_LINE, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(bar.IsButtonEnabled(ID_LINE));
    EXPECT_TRUE(menu.GetMenuState(ID_DRO, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(bar.IsButtonChecked(ID_DRO));
    // A command without a handler is greyed; one the application handles is not.
    EXPECT_TRUE(menu.GetMenuState(ID_NOTHING, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(bar.IsButtonEnabled(ID_NOTHING));
    EXPECT_FALSE(menu.GetMenuState(ID_ABOUT, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(menu.GetMenuState(ID_POINT, MF_BYCOMMAND) & MF_GRAYED);

    // Qt ignores a trigger on a disabled action, so neither the greyed item nor the greyed button
    // reaches OnLine.
    MenuAction(ID_LINE)->trigger();
    ButtonAction(ID_LINE)->trigger();
    EXPECT_EQ(frame.m_lines, 0);

    frame.m_lineEnabled = true;
    // Updates menu and bar at once, with no message and no idle pass needed.
    frame.UpdateCmdUI();
    EXPECT_FALSE(menu.GetMenuState(ID_LINE, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(bar.IsButtonEnabled(ID_LINE));
}

// A timer's tick brings the bars up to date but walks no menu: a popup's items are updated as it opens.
TEST_F(CommandsTest, ATimersTickUpdatesTheBarsAndAMenuOnlyAsItOpens) {
    // Lets the updates left over from the setup run first, so that they are not counted below.
    AfxPumpUntilIdle();
    const int updates = frame.m_aboutUpdates;
    frame.m_lineEnabled = false;
    frame.PostMessage(WM_TIMER, 7, 0);
    AfxPumpUntilIdle();
    EXPECT_FALSE(bar.IsButtonEnabled(ID_LINE));
    // The bar has followed the flag, yet the count stands still and the item keeps its old state:
    // no menu was walked.
    EXPECT_EQ(frame.m_aboutUpdates, updates);
    EXPECT_FALSE(menu.GetMenuState(ID_LINE, MF_BYCOMMAND) & MF_GRAYED);

    // The popup is the parent of its actions. Emitting aboutToShow by hand runs the update of an
    // opening menu without putting a window on the screen.
    QMenu* measure = qobject_cast<QMenu*>(MenuAction(ID_LINE)->parent());
    ASSERT_NE(measure, nullptr);
    emit measure->aboutToShow();
    EXPECT_TRUE(menu.GetMenuState(ID_LINE, MF_BYCOMMAND) & MF_GRAYED);
    // Any other message updates the menus too, as before.
    frame.m_lineEnabled = true;
    frame.PostMessage(WM_COMMAND, ID_POINT, 0);
    AfxPumpUntilIdle();
    EXPECT_FALSE(menu.GetMenuState(ID_LINE, MF_BYCOMMAND) & MF_GRAYED);
}

TEST_F(CommandsTest, AcceleratorsMatchTypedCharactersAndKeysWithModifiers) {
    Key(Qt::Key_P, Qt::NoModifier, "p");
    EXPECT_EQ(frame.m_points, 1);
    // 'p' is the character as typed: "P" is another key.
    Key(Qt::Key_P, Qt::ShiftModifier, "P");
    EXPECT_EQ(frame.m_points, 1);
    // The L entry names a key, not a character, so here Shift is part of the match: Shift+L runs
    // the command and a plain l does not.
    Key(Qt::Key_L, Qt::ShiftModifier, "L");
    EXPECT_EQ(frame.m_lines, 1);
    Key(Qt::Key_L, Qt::NoModifier, "l");
    EXPECT_EQ(frame.m_lines, 1);
    // Shift+1 arrives as the symbol it types and still is the key '1' with Shift.
    Key(Qt::Key_Exclam, Qt::ShiftModifier, "!");
    EXPECT_EQ(frame.m_lines, 2);
    Key(Qt::Key_1, Qt::NoModifier, "1");
    EXPECT_EQ(frame.m_lines, 2);
    // All three modifiers of the entry are held; the key types no character, hence the empty text.
    Key(Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, "");
    EXPECT_TRUE(frame.m_droOn);
    // The key of a disabled command does nothing.
    frame.m_lineEnabled = false;
    Key(Qt::Key_L, Qt::ShiftModifier, "L");
    EXPECT_EQ(frame.m_lines, 2);
    // The menu item still reads "Point" with p behind the tab, but that text is only shown:
    // without the table the key does nothing.
    frame.DestroyAccelTable();
    Key(Qt::Key_P, Qt::NoModifier, "p");
    EXPECT_EQ(frame.m_points, 1);
}

// A typed combination lets its modifiers go: a key message matched after it is matched unshifted.
TEST_F(CommandsTest, AKeyAfterAShiftedOneArrivesWithoutTheModifiers) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        WPARAM vk;
    } cases[] = {{Qt::Key_L, Qt::ShiftModifier, 'L'},
                 {Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, VK_F2}};
    for (const auto& c : cases) {
        // Unlike Key, which sends one finished event, this goes through the typing helper, whose
        // handling of the modifiers is what the test is about.
        TypeKey(frame.GetClientWidget(), c.key, c.modifiers);
        AfxPumpUntilIdle();
        // The high bit of GetKeyState means the key is down.
        for (int vk : {VK_SHIFT, VK_CONTROL, VK_MENU}) EXPECT_FALSE(GetKeyState(vk) & 0x8000) << vk;
        // The message itself carries no modifiers. If Shift still counted as held, a plain L would
        // match Shift+L and give ID_LINE instead of 0.
        MSG plain;
        plain.hwnd = &frame;
        plain.message = WM_KEYDOWN;
        plain.wParam = c.vk;
        plain.lParam = 1;
        EXPECT_EQ(AfxFindAccelerator(*frame.GetAccelTable(), plain), 0u) << "no plain key of the table";
    }
    EXPECT_EQ(frame.m_lines, 1) << "Shift+L itself ran its command";
    EXPECT_TRUE(frame.m_droOn);
}

TEST_F(CommandsTest, AnAltLetterOpensItsMenuAndALetterInTheOpenMenuRunsItsItem) {
    // 'd' is a key of the table too, and Alt+M binds the letter of the Measure menu.
    frame.SetAccelTable({{0, 'd', WORD(ID_POINT)}, {FVIRTKEY | FALT, 'M', WORD(ID_LINE)}});
    QWidget* window = frame.GetSafeHwnd();
    window->show();
    window->activateWindow();
    // The menu key needs an active window, and activation may take a while, so the test waits for
    // it and stops here if it never comes.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    TypeKey(window, Qt::Key_V, Qt::AltModifier);
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(open, nullptr) << "Alt+V opens the View menu";
    EXPECT_EQ(open->title(), "&View");
    // D is both the letter of the DRO item and a key of the table for ID_POINT. The open menu has
    // to win: the flag flips and m_points stays 0.
    QTest::keyClick(open, Qt::Key_D);
    AfxPumpUntilIdle();
    EXPECT_TRUE(frame.m_droOn) << "the letter of the open menu runs its item";
    EXPECT_EQ(frame.m_points, 0) << "not the key of the table";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // The opposite case: no menu is open yet, so the table's Alt+M runs ID_LINE and the Measure
    // menu stays closed.
    TypeKey(window, Qt::Key_M, Qt::AltModifier);
    AfxPumpUntilIdle();
    EXPECT_EQ(frame.m_lines, 1) << "the key of the table comes before the menu's letter";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(CommandsTest, ACommandHandlerThatDeclinesPassesTheCommandOn) {
    // SendMessage returns after the handlers have run, so no pump is needed. The range handler
    // logs A and C and declines B, which leaves 1 for the fallback.
    for (UINT id : {ID_CREATE_A, ID_CREATE_B, ID_CREATE_C}) frame.SendMessage(WM_COMMAND, id, 0);
    EXPECT_EQ(frame.m_created, (std::vector<UINT>{ID_CREATE_A, ID_CREATE_C}));
    EXPECT_EQ(frame.m_fallbacks, 1);
}

TEST_F(CommandsTest, APartOfTheFrameGetsTheCommandsAndUpdatesTheFrameLeaves) {
    CTestPart part;
    // An update object without a menu or bar behind it; DoUpdate with TRUE disables it when no
    // handler for the id is found.
    CCmdUI home;
    home.m_nID = ID_HOME;
    home.DoUpdate(&frame, TRUE);
    EXPECT_FALSE(home.m_bEnabled);  // no handler yet

    frame.AddCommandPart(&part);
    frame.AddCommandPart(&part);
    part.m_homeEnabled = true;
    home.DoUpdate(&frame, TRUE);
    EXPECT_TRUE(home.m_bEnabled);
    frame.SendMessage(WM_COMMAND, ID_HOME, 0);
    EXPECT_EQ(part.m_homes, 1);  // added twice, routed once
    // The frame's own map comes first, the application's after the parts.
    frame.SendMessage(WM_COMMAND, ID_LINE, 0);
    EXPECT_EQ(frame.m_lines, 1);
    EXPECT_EQ(part.m_lines, 0);
    // The frame has no command handler for ID_ABOUT, so the part takes it through OnHome: m_homes
    // goes from 1 to 2 and the application gets nothing.
    frame.SendMessage(WM_COMMAND, ID_ABOUT, 0);
    EXPECT_EQ(part.m_homes, 2);
    EXPECT_EQ(app.m_abouts, 0);

    // The part is a local that ends before the frame does, so it has to be taken off the route
    // within the test.
    frame.RemoveCommandPart(&part);
    frame.SendMessage(WM_COMMAND, ID_HOME, 0);
    EXPECT_EQ(part.m_homes, 2);
    EXPECT_FALSE(frame.HasCommandHandler(ID_HOME));
}

TEST_F(CommandsTest, APopupMenuIsAnsweredThroughTheModalSeam) {
    CMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    popup.AppendMenu(MF_STRING, ID_POINT, "Point");
    popup.AppendMenu(MF_STRING, ID_LINE, "Line");
    frame.m_lineEnabled = false;
    // Filled inside the responder, because the state of interest is the one the menu has while it
    // is being shown.
    UINT lineState = 0;
    // Answers in place of the user for every popup up to the end of the test, and so serves both
    // calls of TrackPopupMenu below.
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        EXPECT_EQ(r.kind, ModalKind::PopupMenu);
        EXPECT_EQ(r.menu, &popup);
        lineState = r.menu->GetMenuState(ID_LINE, MF_BYCOMMAND);
        return ID_POINT;
    });
    // TPM_RETURNCMD hands the chosen id back to the caller and sends no command, so m_points is
    // still 0. Without the flag the choice goes to the frame as a command.
    EXPECT_EQ(popup.TrackPopupMenu(TPM_RETURNCMD, 10, 10, &frame), BOOL(ID_POINT));
    EXPECT_TRUE(lineState & MF_GRAYED);
    EXPECT_EQ(frame.m_points, 0);
    EXPECT_TRUE(popup.TrackPopupMenu(TPM_LEFTALIGN, 10, 10, &frame));
    AfxPumpUntilIdle();
    EXPECT_EQ(frame.m_points, 1);
}

TEST_F(CommandsTest, MenusAreEditedByCommandAndPosition) {
    CMenu* view = menu.GetSubMenu(1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetMenuItemCount(), 2);
    EXPECT_EQ(view->GetMenuItemID(0), ID_DRO);
    // An item that opens a submenu has no command id and gives the all-ones value; a separator
    // gives 0.
    EXPECT_EQ(menu.GetMenuItemID(0), 0xFFFFFFFFu);
    EXPECT_EQ(menu.GetSubMenu(0)->GetMenuItemID(2), 0u);
    CString text;
    menu.GetMenuString(ID_LINE, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "&Line\tShift+L");
    // EnableMenuItem answers with the state before the call: enabled first, then greyed by the
    // first call, and all ones for an id no item has.
    EXPECT_EQ(menu.EnableMenuItem(ID_POINT, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(menu.EnableMenuItem(ID_POINT, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(menu.EnableMenuItem(4711, MF_BYCOMMAND), 0xFFFFFFFFu);
    // ID_POINT + 100 is 40101, an id no other item uses, so the delete by command can only hit the
    // new item and the count returns to 2.
    view->InsertMenu(0, MF_BYPOSITION | MF_STRING, ID_POINT + 100, "First");
    EXPECT_EQ(view->GetMenuItemID(0), ID_POINT + 100);
    EXPECT_TRUE(view->DeleteMenu(ID_POINT + 100, MF_BYCOMMAND));
    EXPECT_EQ(view->GetMenuItemCount(), 2);
    // The ids come in menu order across the popups, without separators and without the popups
    // themselves.
    EXPECT_EQ(menu.GetCommandIds(), (std::vector<UINT>{ID_POINT, ID_LINE, ID_NOTHING, ID_DRO, ID_ABOUT}));
}

// A hidden bar costs the idle pass nothing; it is brought up to date as it is shown.
TEST_F(CommandsTest, AHiddenBarIsUpdatedWhenItIsShownAgain) {
    // The frame is shown first, so that the bar is hidden only by ShowControlBar and not along
    // with its window.
    frame.ShowWindow(SW_SHOW);
    AfxPumpUntilIdle();
    frame.ShowControlBar(&bar, FALSE, FALSE);
    frame.m_lineEnabled = false;
    frame.PostMessage(WM_TIMER, 7, 0);
    AfxPumpUntilIdle();
    // Still the old state: the flag is already false, but the hidden bar was left out of the
    // update.
    EXPECT_TRUE(bar.IsButtonEnabled(ID_LINE));
    frame.ShowControlBar(&bar, TRUE, FALSE);
    AfxPumpUntilIdle();
    EXPECT_FALSE(bar.IsButtonEnabled(ID_LINE));
    // Also in a frame not shown yet.
    frame.ShowWindow(SW_HIDE);
    frame.ShowControlBar(&bar, FALSE, FALSE);
    AfxPumpUntilIdle();
    // The flag turns back to true while bar and frame are hidden, so the button can only be right
    // if showing the bar updates it.
    frame.m_lineEnabled = true;
    frame.ShowControlBar(&bar, TRUE, FALSE);
    AfxPumpUntilIdle();
    EXPECT_TRUE(bar.IsButtonEnabled(ID_LINE));
}

namespace {
constexpr UINT IDD_MEASURE_BAR = 9227;
// Registered once for the program and used by several tests. The control ids are command ids,
// which is what makes a button of the bar a command of the frame.
const CDialogTemplateRegistration kMeasureBar({IDD_MEASURE_BAR, "", 60, 60, {
    {DlgItemKind::PushButton, int(ID_POINT), "Point", 5, 5, 50, 14},
    {DlgItemKind::PushButton, int(ID_LINE), "Line", 5, 22, 50, 14},
    {DlgItemKind::PushButton, int(ID_NOTHING), "None", 5, 39, 50, 14},
}});
}  // namespace

TEST_F(CommandsTest, ADialogBarsButtonsAreCommandsOfTheFrame) {
    CDialogBar measure;
    ASSERT_TRUE(measure.Create(&frame, IDD_MEASURE_BAR, CBRS_RIGHT, IDD_MEASURE_BAR));
    PressButton(&measure, ID_POINT);
    EXPECT_EQ(frame.m_points, 1);
    frame.m_lineEnabled = false;
    frame.UpdateCmdUI();
    EXPECT_FALSE(measure.GetDlgItem(ID_LINE)->IsWindowEnabled());
    // ID_NOTHING is disabled for want of a handler, ID_LINE by its update handler; ID_POINT has a
    // handler and no update handler, so it stays enabled.
    EXPECT_FALSE(measure.GetDlgItem(ID_NOTHING)->IsWindowEnabled());
    EXPECT_TRUE(measure.GetDlgItem(ID_POINT)->IsWindowEnabled());
    CDialogBar strip;
    // A second bar from the same template needs an id of its own in the frame, hence the + 1.
    ASSERT_TRUE(strip.Create(&frame, IDD_MEASURE_BAR, CBRS_TOP, IDD_MEASURE_BAR + 1));
    frame.ShowWindow(SW_SHOW);
    AfxPumpUntilIdle();
    EXPECT_GT(strip.m_sizeDefault.cy, 0);
    // Nine tenths in whole numbers: for a natural height of 60, 54 passes and 53 fails. The layout
    // may take a few pixels, but not a row of buttons.
    EXPECT_GE(strip.GetSafeHwnd()->height() * 10, strip.m_sizeDefault.cy * 9) << "a bar at the top shows its controls";
    frame.ShowControlBar(&measure, FALSE, FALSE);
    EXPECT_FALSE(measure.IsWindowVisible());

    CStatusBar status;
    ASSERT_TRUE(status.Create(&frame));
    const UINT panes[] = {ID_SEPARATOR, ID_POINT, ID_INDICATOR_CAPS};
    ASSERT_TRUE(status.SetIndicators(panes, 3));
    EXPECT_EQ(status.CommandToIndex(ID_INDICATOR_CAPS), 2);
    EXPECT_EQ(status.GetPaneText(2), "CAP");
    // The width is a minimum only; the text set next replaces whatever the pane took from its id.
    status.SetPaneInfo(1, ID_POINT, SBPS_POPOUT, 150);
    EXPECT_TRUE(status.SetPaneText(1, "3 Entities Selected."));
    EXPECT_EQ(status.GetPaneText(1), "3 Entities Selected.");
    // There are three panes, so index 5 is refused and nothing changes.
    EXPECT_FALSE(status.SetPaneText(5, "x"));

    CToolTipCtrl tips;
    ASSERT_TRUE(tips.Create(&measure));
    tips.AddTool(measure.GetDlgItem(ID_POINT), "Measure a point");
    // Switching off empties the widgets' own tip texts, while the control keeps them and puts them
    // back when switched on.
    tips.Activate(FALSE);
    EXPECT_TRUE(measure.GetDlgItem(ID_POINT)->GetSafeHwnd()->toolTip().isEmpty());
    tips.Activate(TRUE);
    EXPECT_EQ(measure.GetDlgItem(ID_POINT)->GetSafeHwnd()->toolTip(), "Measure a point");
}

// Bands of a rebar, a tool bar and a dialog bar: their buttons stay commands of the frame and take its
// updates, a hidden bar takes its grip with it, and a band is never narrower than its bar.
TEST_F(CommandsTest, BarsInARebarStayTheFramesAndKeepTheirOwnSmallestWidth) {
    CDialogBar strip;
    ASSERT_TRUE(strip.Create(&frame, IDD_MEASURE_BAR, CBRS_TOP, IDD_MEASURE_BAR));
    CReBar bands;
    ASSERT_TRUE(bands.Create(&frame, AFX_IDW_REBAR));
    ASSERT_TRUE(bands.AddBar(&bar));
    ASSERT_TRUE(bands.AddBar(&strip));
    // The refused second call must leave two bands; the indexes 0 and 1 used below depend on it.
    EXPECT_FALSE(bands.AddBar(&strip)) << "a bar is one band";
    frame.ShowWindow(SW_SHOW);
    AfxPumpUntilIdle();
    ButtonAction(ID_POINT)->trigger();
    PressButton(&strip, ID_POINT);
    // One press on the tool bar and one on the dialog bar, so both still reach the frame from
    // inside the rebar.
    EXPECT_EQ(frame.m_points, 2);
    frame.m_lineEnabled = false;
    frame.UpdateCmdUI();
    EXPECT_FALSE(bar.IsButtonEnabled(ID_LINE));
    EXPECT_FALSE(strip.GetDlgItem(ID_LINE)->IsWindowEnabled());

    frame.ShowControlBar(&strip, FALSE, FALSE);
    EXPECT_FALSE(bands.GetBandGrip(1)->isVisible());
    frame.ShowControlBar(&strip, TRUE, FALSE);
    EXPECT_TRUE(bands.GetBandGrip(1)->isVisible());

    // Asks for 1 pixel to learn the smallest width the band allows; the drag below is measured
    // from there.
    bands.SetBandWidth(1, 1);
    const int smallest = bands.GetBandWidth(1);
    EXPECT_GE(smallest, strip.m_sizeDefault.cx) << "its controls stay whole";
    bands.DragGrip(1, CPoint(30, 0));
    EXPECT_EQ(bands.GetBandWidth(1), smallest + 30);
    // The band knows its new width at once, but the bar's widget gets it only when the layout has
    // run.
    AfxPumpUntilIdle();
    EXPECT_EQ(strip.GetSafeHwnd()->width(), smallest + 30);
    EXPECT_EQ(bands.GetBandBar(1), &strip) << "a sideways drag keeps the order";
    // A target past either end is held at that end: 7 means last, where band 1 already is, and -3
    // means first, which swaps the two.
    bands.MoveBand(1, 7);
    EXPECT_EQ(bands.GetBandBar(0), &bar) << "already last";
    bands.MoveBand(1, -3);
    EXPECT_EQ(bands.GetBandBar(0), &strip);
}

// View/Toolbar and View/Status Bar, Print Setup and F6 / Shift+F6 between the document area and a bar with
// controls, which every frame answers alike.
TEST_F(CommandsTest, EveryFrameTogglesItsBarsSetsUpThePrinterAndMovesBetweenPanes) {
    const MENUITEMDEF standard[] = {
        {MF_POPUP, 0, "&File"},
        {MF_STRING, ID_FILE_PRINT_SETUP, "P&rint Setup..."},
        {MF_END, 0, nullptr},
        {MF_POPUP, 0, "&View"},
        {MF_STRING, ID_VIEW_TOOLBAR, "&Toolbar"},
        {MF_STRING, ID_VIEW_STATUS_BAR, "&Status Bar"},
        {MF_END, 0, nullptr},
    };
    CMenu standardMenu;
    ASSERT_TRUE(standardMenu.LoadMenu(standard, int(std::size(standard))));
    ASSERT_TRUE(frame.SetMenu(&standardMenu));
    // Replaces the fixture's keys, since F6 and Shift+F6 come from the standard table.
    frame.SetAccelTable(AfxStandardDocumentKeys());
    CStatusBar status;
    ASSERT_TRUE(status.Create(&frame));
    frame.ShowWindow(SW_SHOW);
    frame.GetSafeHwnd()->activateWindow();
    AfxPumpUntilIdle();

    // The menu text and the bar it switches; both pairs go through the same steps, off and on
    // again, so the next pair starts with all bars visible.
    struct Toggle {
        const char* item;
        CWnd* bar;
    };
    for (const Toggle& t : {Toggle{"&Toolbar", &bar}, Toggle{"&Status Bar", &status}}) {
        SCOPED_TRACE(t.item);
        QAction* item = MenuBarItem(&frame, {"&View", t.item});
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled());
        EXPECT_TRUE(item->isChecked());
        item->trigger();
        AfxPumpUntilIdle();
        EXPECT_FALSE(t.bar->IsWindowVisible());
        item = MenuBarItem(&frame, {"&View", t.item});
        EXPECT_FALSE(item->isChecked());
        item->trigger();
        AfxPumpUntilIdle();
        EXPECT_TRUE(t.bar->IsWindowVisible());
    }

    // The printer belongs to the whole program, not to this frame, so it is kept here and put back
    // below; later tests would otherwise find "Lab Printer".
    const CString before = CPrintDialog::GetProgramPrinter();
    int setups = 0;
    {
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* dlg = dynamic_cast<CPrintDialog*>(r.window);
            // Any other dialog is cancelled and not counted, so setups is 1 only if exactly one
            // print dialog came up.
            if (!dlg) return IDCANCEL;
            ++setups;
            dlg->SetPrinterName("Lab Printer");
            return IDOK;
        });
        QAction* setup = MenuBarItem(&frame, {"&File", "P&rint Setup..."});
        ASSERT_NE(setup, nullptr);
        ASSERT_TRUE(setup->isEnabled());
        setup->trigger();
        AfxPumpUntilIdle();
    }
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(CPrintDialog::GetProgramPrinter(), "Lab Printer") << "later print jobs go there";
    CPrintDialog::SetProgramPrinter(before);

    // The document area alone is no choice of panes.
    CCmdUI next;
    // With no bar that has controls there is a single pane, and the command is disabled. The
    // dialog bar created next adds the second one.
    next.m_nID = ID_NEXT_PANE;
    next.DoUpdate(&frame, TRUE);
    EXPECT_FALSE(next.m_bEnabled);
    CDialogBar measure;
    ASSERT_TRUE(measure.Create(&frame, IDD_MEASURE_BAR, CBRS_RIGHT, IDD_MEASURE_BAR));
    AfxPumpUntilIdle();
    // Gives the focus a known starting point; F6 moves on from the pane that holds it.
    frame.GetClientWidget()->setFocus();
    TypeKey(frame.GetClientWidget(), Qt::Key_F6);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(measure.GetSafeHwnd()->isAncestorOf(QApplication::focusWidget())) << "F6 goes to the bar";
    // Typed at the control that has the focus now, as a user would, so the key has to work from
    // inside the bar too.
    TypeKey(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), frame.GetClientWidget()) << "Shift+F6 comes back";
}
