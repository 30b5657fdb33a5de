// The System and View commands of the main window, its off-line mode and its key tables, driven through the
// real window.
#include <QMenu>
#include <QTest>
#include "framework/core/paths.h"
#include "framework/gui/keyboard.h"
#include "framework/gui/menu.h"
#include "framework/gui/modal.h"
#include "framework/gui/tests/support/widgetclicks.h"
#include "framework/gui/placement.h"
#include "ornvik/app/cmdintercept.h"
#include "ornvik/app/mainwndcommands.h"
#include "ornvik/construct/creategeometry.h"
#include "ornvik/machine/comp/linearcompsetupdlg.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/genmsgbox.h"
#include "commandstate.h"

namespace {
// Each visited step overwrites the last, and returning true keeps the walk going, so the final one
// visited remains. The result is null when there is no program or it has no steps.
const ent_tp* LastStep(MainWnd& frame) {
    const ent_tp* last = nullptr;
    if (const MainObject* program = frame.Document().GetProgramObject(1)) program->ForEachStep([&](ent_tp& s) {
            last = &s;
            return true;
        });
    return last;
}

// Popup entries of the menu bar have no command id, so their texts are fetched by position. The
// title must match exactly, and a window without a menu gives false.
bool HasTopMenu(MainWnd& frame, const char* title) {
    CMenu* menu = frame.GetMenu();
    for (int i = 0; menu && i < menu->GetMenuItemCount(); ++i) {
        CString text;
        menu->GetMenuString(UINT(i), text, MF_BYPOSITION);
        if (text == title) return true;
    }
    return false;
}

}  // namespace

// The fixture adds two helpers to the command state one: sending a command through the window, and
// running a block while its message boxes are answered. The tests send a command, then look at the
// flags, profile entries, menus and windows it changed.
class SystemCommandsTest : public CommandStateTest {
protected:
    void Command(UINT id) {
        m_frame->SendMessage(WM_COMMAND, id);
        AfxPumpUntilIdle();
    }
    // The texts of the message boxes the block shows, each answered OK.
    template <class Block>
    std::vector<CString> Boxes(Block block) {
        std::vector<CString> boxes;
        // Other modal windows get their own default result and are not listed. Some tests call
        // this just to keep a possible box from waiting for an answer, and ignore the list.
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) boxes.push_back(r.text);
            return r.kind == ModalKind::MessageBox ? IDOK : r.defaultResult;
        });
        block();
        return boxes;
    }
};

TEST_F(SystemCommandsTest, TheFontSizeAsksForARestartOnlyWhenItChanges) {
    // The same size is chosen twice and one box is expected, since the second command changes
    // nothing.
    const std::vector<CString> boxes = Boxes([&] {
        Command(CMainWndSystemCommands::ID_REPORT_FONT_LARGE);
        Command(CMainWndSystemCommands::ID_REPORT_FONT_LARGE);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], CMainWndSystemCommands::kFontRestartText);
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Dspl font size"), "150");
    EXPECT_TRUE(Boxes([&] { Command(CMainWndSystemCommands::ID_REPORT_FONT_NORMAL); }).size() == 1u);
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Dspl font size"), "120");
}

TEST_F(SystemCommandsTest, TheLeadingIpTestCanOnlyBeOnUnderDcc) {
    m_frame->Settings().m_bDcc = 0;
    // Two presses are tried because a toggle that ignored DCC would be on after the first and off
    // again after the second; checking after each one catches it.
    for (int i = 0; i < 2; ++i) {
        Command(CMainWndUpdates::ID_LEADING_IP_TEST);
        EXPECT_FALSE(m_frame->UseIpTest()) << "without DCC, press " << i + 1;
    }
    m_frame->Settings().m_bDcc = 1;
    Command(CMainWndUpdates::ID_LEADING_IP_TEST);
    EXPECT_TRUE(m_frame->UseIpTest());
    EXPECT_EQ(Update(CMainWndUpdates::ID_LEADING_IP_TEST).check, 1);
    Command(CMainWndUpdates::ID_LEADING_IP_TEST);
    EXPECT_FALSE(m_frame->UseIpTest());
}

TEST_F(SystemCommandsTest, OnlyOneDroppedPartProgramOpens) {
    AddTestPoint();
    const CString program = PathJoin(AfxGetDefaultInspectionFolder(), "Dropped.OVK");
    m_frame->Document().programFileName = program;
    m_frame->Document().askFileName = 0;
    Command(ID_FILE_SAVE);
    ASSERT_TRUE(FileExists(program));
    // After the new program the file name must differ from the saved one, or the last check of
    // this test would hold without the drop having opened anything.
    Boxes([&] { Command(ID_FILE_NEW); });
    ASSERT_NE(m_frame->Document().programFileName, program);

    // The file is a valid program, named twice, so the refusal comes from the number of files and
    // not from what they are.
    const std::vector<CString> two = Boxes([&] { m_frame->DropFiles({program, program}); });
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(two[0], CMainWndSystemCommands::kOneFileText);
    EXPECT_NE(m_frame->Document().programFileName, program);

    const CString text = PathJoin(AfxGetDefaultInspectionFolder(), "Dropped.txt");
    // A single file with another extension leaves both the open program and the pending name
    // alone.
    Boxes([&] { m_frame->DropFiles({text}); });
    EXPECT_NE(m_frame->Document().programFileName, program);
    EXPECT_TRUE(m_frame->Document().pendingFileName.IsEmpty());

    Boxes([&] { m_frame->DropFiles({program}); });
    EXPECT_EQ(m_frame->Document().programFileName, program);
    EXPECT_TRUE(m_frame->Document().pendingFileName.IsEmpty());
}

TEST_F(SystemCommandsTest, TheInterceptWindowComesBackWhereItWasLeft) {
    // The command is a toggle: it creates the window on one press and closes it on the next, when
    // cmdIntercept becomes null.
    Command(ID_CMD_INTERCEPT);
    ASSERT_NE(cmdIntercept, nullptr);
    WINDOWPLACEMENT moved{};
    ASSERT_TRUE(cmdIntercept->GetWindowPlacement(&moved));
    // The rectangle is left, top, right, bottom, so this window is 400 wide and 300 high.
    moved.rcNormalPosition = {40, 60, 440, 360};
    moved.showCmd = SW_SHOWNOACTIVATE;
    cmdIntercept->SetWindowPlacement(&moved);
    // The move is worked off before the window closes, because closing is when its place has to be
    // stored.
    AfxPumpUntilIdle();
    Command(ID_CMD_INTERCEPT);
    EXPECT_EQ(cmdIntercept, nullptr);
    EXPECT_FALSE(ProfileText("Settings", "CmdIntercept").IsEmpty());

    Command(ID_CMD_INTERCEPT);
    ASSERT_NE(cmdIntercept, nullptr);
    // This is a newly created window, so its rectangle can only have come from what the first one
    // left behind.
    WINDOWPLACEMENT back{};
    ASSERT_TRUE(cmdIntercept->GetWindowPlacement(&back));
    EXPECT_EQ(back.rcNormalPosition.left, 40);
    EXPECT_EQ(back.rcNormalPosition.top, 60);
    EXPECT_EQ(back.rcNormalPosition.right, 440);
    EXPECT_EQ(back.rcNormalPosition.bottom, 360);
    // The last press closes the window again, so it does not stay open past the test.
    Command(ID_CMD_INTERCEPT);
}

TEST_F(SystemCommandsTest, TheToleranceToggleRecordsItsStepWithTheBriefBit) {
    systemState.tolerancingOn = 1;
    systemState.generalFlags.SetBits(Bitflags::Brief, true);
    Command(ID_TOLERANCE);
    EXPECT_EQ(systemState.tolerancingOn, 0);
    // LastStep may return null, so this guards the calls through it below.
    ASSERT_NE(LastStep(*m_frame), nullptr);
    EXPECT_EQ(LastStep(*m_frame)->GetStepText(), "Tolerancing Off");
    EXPECT_EQ(LastStep(*m_frame)->GetStepCode(), 711);
    EXPECT_EQ(Update(ID_TOLERANCE).check, 0);

    // The bit is set for the first press and clear for this one. A step is expected both times:
    // code 711 for off, 710 for on.
    systemState.generalFlags.SetBits(Bitflags::Brief, false);
    Command(ID_TOLERANCE);
    EXPECT_EQ(systemState.tolerancingOn, 1);
    EXPECT_EQ(LastStep(*m_frame)->GetStepText(), "Tolerancing On");
    EXPECT_EQ(LastStep(*m_frame)->GetStepCode(), 710);
    EXPECT_EQ(Update(ID_TOLERANCE).check, 1);
}

TEST_F(SystemCommandsTest, TheListingCommandsFollowTheLockTheRunAndTheMode) {
    struct Case {
        UINT id;
        // These are the expected enabled states with nothing in the way, under the file lock, and
        // during a run. For example, the circle generator has true, true, false: the lock leaves
        // it open and a run grays it.
        bool idle, locked, running;
    };
    const Case cases[] = {
        {ID_FILE_ARCHIVE_SETTINGS, true, false, false}, {ID_CONCISE_REPORT, true, false, false},
        {ID_CONCISE_REPORT_STEP, true, false, false},   {ID_ORDERED_REPORT_STEP, true, false, false},
        {ID_CIRCLE_GENERATOR, true, true, false},
        {CReadoutCommands::ID_TOGGLE_FULL_DRO, true, true, false},
        {ID_TOLERANCE, true, false, false},             {ID_RECORD_POINT, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Update(c.id).enabled, c.idle);
        systemState.machineFlags.SetBits(CMMflags::FileLock, true);
        EXPECT_EQ(Update(c.id).enabled, c.locked);
        // The lock is lifted before the run starts, so the third state shows the effect of the run
        // alone.
        systemState.machineFlags.SetBits(CMMflags::FileLock, false);
        m_frame->Document().runStatus.Start(1);
        EXPECT_EQ(Update(c.id).enabled, c.running);
        m_frame->Document().runStatus.Clear();
    }
    // This command goes the other way from the DCC ones: it is enabled just while DCC is off.
    m_frame->Settings().m_bDcc = 1;
    EXPECT_FALSE(Update(CMainWndSystemCommands::ID_NOT_UNDER_DCC).enabled);
    m_frame->Settings().m_bDcc = 0;
    EXPECT_TRUE(Update(CMainWndSystemCommands::ID_NOT_UNDER_DCC).enabled);
}

TEST_F(SystemCommandsTest, OffLineTheKeysAndBarsAreTheCadOnesAndBackOnLineTheMenuIsRebuilt) {
    CToolBar& features = m_frame->m_Toolbars[MainWnd::TB_FEATURES];
    CToolBar& constructions = m_frame->m_Toolbars[MainWnd::TB_CONSTRUCT];
    EXPECT_EQ(features.GetResourceId(), 310u);
    CMenu* menu = m_frame->GetMenu();
    Command(CMainWndOffline::ID_TOGGLE_OFFLINE);
    EXPECT_TRUE(systemState.generalFlags.TestBits(Bitflags::OffLine));
    // The tables are compared by their number of entries, not entry by entry.
    EXPECT_EQ(m_frame->GetAccelTable()->size(), AfxFindAccelerators(CMainWndOffline::kOfflineKeys)->size());
    EXPECT_EQ(features.GetResourceId(), 2617u);
    EXPECT_EQ(features.GetItemID(0), 2570u);
    EXPECT_EQ(constructions.GetResourceId(), 2618u);
    // Going off-line swaps the keys and the bars but keeps the same menu object.
    EXPECT_EQ(m_frame->GetMenu(), menu);
    // The item's text follows the mode through its update, so the update has to run before the
    // text is read; the same holds after the return on-line.
    Update(CMainWndOffline::ID_TOGGLE_OFFLINE);
    CString text;
    m_frame->GetMenu()->GetMenuString(CMainWndOffline::ID_TOGGLE_OFFLINE, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "Re-Engage CMM\"");

    Command(CMainWndOffline::ID_TOGGLE_OFFLINE);
    EXPECT_FALSE(systemState.generalFlags.TestBits(Bitflags::OffLine));
    EXPECT_EQ(m_frame->GetAccelTable()->size(), AfxFindAccelerators(MainWnd::kMainMenu)->size());
    EXPECT_EQ(features.GetResourceId(), 310u);
    EXPECT_EQ(features.GetItemID(0), UINT(ID_MEASURE_POINT));
    EXPECT_EQ(constructions.GetResourceId(), 312u);
    Update(CMainWndOffline::ID_TOGGLE_OFFLINE);
    m_frame->GetMenu()->GetMenuString(CMainWndOffline::ID_TOGGLE_OFFLINE, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "Take CMM Off-Line");
}

TEST_F(SystemCommandsTest, TheDiagnosticToolsCommandShowsAndHidesItsMenu) {
    EXPECT_FALSE(HasTopMenu(*m_frame, CMainWndOffline::kDiagnosticMenuTitle));
    Command(CMainWndOffline::ID_DIAGNOSTIC_TOOLS);
    EXPECT_TRUE(HasTopMenu(*m_frame, CMainWndOffline::kDiagnosticMenuTitle));
    // With the menu showing, one of the diagnostic commands must also be enabled, not merely
    // listed.
    EXPECT_TRUE(Update(CMainWndSystemCommands::ID_SEND_IN_POSITION).enabled);
    Command(CMainWndOffline::ID_DIAGNOSTIC_TOOLS);
    EXPECT_FALSE(HasTopMenu(*m_frame, CMainWndOffline::kDiagnosticMenuTitle));
}

TEST_F(SystemCommandsTest, TheReplayingRunGreysItsFifteenCommandsAndTheFeatureTag) {
    const UINT ids[] = {829, 841, 452, 921, 40190, 40049, 239, 840, 40028, 40040, 40039, 221, 222, 40187, 40193,
                        CMainWndOffline::ID_FEATURE_TAG};
    m_frame->Document().runStatus.Start(1);
    for (UINT id : ids) EXPECT_FALSE(Update(id).enabled) << id << " during a run";
    m_frame->Document().runStatus.Clear();
    // The same commands are enabled once the run is cleared, so it was the run that grayed them
    // and not some other state of the test.
    for (UINT id : ids) EXPECT_TRUE(Update(id).enabled) << id << " after the run";
}

TEST_F(SystemCommandsTest, CtrlShiftAltF2ReachesTheCompensationToolUnderEveryKeyTable) {
    int tools = 0;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        // Just the compensation dialog is counted, though whatever modal window appears is
        // cancelled.
        if (dynamic_cast<CLinearCompSetupDlg*>(r.window)) ++tools;
        return IDCANCEL;
    });
    const auto press = [&] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        // sendEvent delivers the key directly and returns after it is handled, so no window focus
        // is needed here.
        QApplication::sendEvent(m_frame->GetClientWidget(), &key);
        AfxPumpUntilIdle();
    };
    int expected = 0;
    for (UINT table : {101u, 257u, 2619u, 3550u, 3551u, 3627u}) {
        SCOPED_TRACE(table);
        // If a table failed to load, the one before it could still answer the key and hide the
        // fault, so the test stops here.
        ASSERT_TRUE(m_frame->LoadAccelTable(table));
        press();
        // Each press must open exactly one dialog: the count is 1 after the first table, 6 after
        // the last, and 7 after the insert keys below.
        EXPECT_EQ(tools, ++expected);
    }
    m_frame->m_pCommands->System().LoadInsertAccelerators();
    press();
    EXPECT_EQ(tools, ++expected) << "while steps are inserted";
    m_frame->ReloadMenu();
}

TEST_F(SystemCommandsTest, AnAltLetterOpensItsMenuALetterRunsItsItemAndTheKeyTableComesFirst) {
    // The feature types are kept in the order their dialogs open, so the two keys pressed at the
    // end can be told apart.
    std::vector<int> created;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (auto* dialog = dynamic_cast<CCreateGeometryDlg*>(r.window)) created.push_back(dialog->m_nFeatureType);
        return IDCANCEL;
    });
    QWidget* window = m_frame->GetSafeHwnd();
    window->show();
    window->activateWindow();
    // Popup menus and typed keys depend on the active window, so the test waits until the system
    // has really activated it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    TypeKey(window, Qt::Key_T, Qt::AltModifier);
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(open, nullptr) << "Alt+T opens the Tolerances menu";
    EXPECT_EQ(open->title(), "&Tolerances");
    // Each key goes to the popup that is open at the time: F opens the submenu, which then becomes
    // the active popup, and M goes to that one.
    QTest::keyClick(open, Qt::Key_F);
    auto* format = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->title(), "Tolerance &Format");
    QTest::keyClick(format, Qt::Key_M);
    AfxPumpUntilIdle();
    // Running an item must close the whole chain of menus, not just the submenu.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(systemState.generalFlags.TestBits(Bitflags::MMC)) << "&MMC ran";

    // The table binds Alt+C and Alt+V, the letter of the View menu.
    for (Qt::Key key : {Qt::Key_C, Qt::Key_V}) {
        TypeKey(window, key, Qt::AltModifier);
        AfxPumpUntilIdle();
        // An open popup here would mean that the menu letter had won over the key table.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    // The dialogs must have opened in key order: C gave the cylinder and V the sphere.
    EXPECT_EQ(created, (std::vector<int>{kKindCylinder, kKindSphere})) << "Alt+C stays Create Cylinder";
    m_frame->SendMessage(WM_COMMAND, ID_FORMAT_BILATERAL);
}

TEST_F(SystemCommandsTest, APickedResultRowSelectsItsFeatureAndTheListShowsItOnItsFirstRow) {
    AddTestPoint();
    // With two points in the list, the row picked has to be told from those of another feature.
    AddTestPoint();
    m_frame->FillResults(0, 0, 0);
    const ent_tp* point = m_frame->GetFeature(-1, true, false);
    ASSERT_NE(point, nullptr);
    ResultWin& list = m_frame->m_ResultWin;
    std::vector<int> rows;
    // A feature can take several rows. They are recognised by their item data, which holds the
    // feature number plus kItemOffset.
    for (int i = 0; i < list.GetCount(); ++i)
        if (int(DWORD(list.GetItemData(i))) == point->featureNumber + ResultWin::kItemOffset) rows.push_back(i);
    ASSERT_FALSE(rows.empty());
    // The last row of the feature is selected on purpose: when it has more than one, the selection
    // must be seen to move to the first.
    list.SetSel(rows.back(), TRUE);
    // Selecting from code sends no selection notice, so the handler is called directly.
    m_frame->OnResultSelChange();

    const CGraphicSelection& picks = m_frame->m_GraphicWin.m_Selection;
    ASSERT_EQ(picks.GetCount(), 1);
    // The pick list stores the unique id shifted by kIdOffset, so the offset is added before
    // comparing.
    EXPECT_EQ(picks.GetAt(0), point->GetUniqueId() + CGraphicSelection::kIdOffset);
    ASSERT_EQ(list.GetSelCount(), 1);
    int selected = -1;
    // The buffer holds one index, which is enough because the count was just checked to be 1.
    list.GetSelItems(1, &selected);
    EXPECT_EQ(selected, rows.front());
}

TEST_F(SystemCommandsTest, TheTogglesInvertTheirFlagAndKeepItInTheProfile) {
    // The starting value is read and not assumed, so the test holds whichever way the flag stands.
    const BYTE defaultPath = m_frame->Document().useDefaultPath;
    Command(ID_ALWAYS_DEFAULT_PATH);
    EXPECT_NE(m_frame->Document().useDefaultPath, defaultPath);
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Use Default Path"), m_frame->Document().useDefaultPath ? "1" : "0");

    const int motionTest = systemState.motionTest;
    m_frame->Settings().m_bDcc = 0;
    Command(CMainWndUpdates::ID_MOTION_TEST_ON_RUN);
    EXPECT_EQ(systemState.motionTest, motionTest) << "the motion test is a DCC one";
    m_frame->Settings().m_bDcc = 1;
    Command(CMainWndUpdates::ID_MOTION_TEST_ON_RUN);
    // The flag is an int, so its truth is compared and not its value: zero must become nonzero,
    // and nonzero zero.
    EXPECT_EQ(systemState.motionTest != 0, motionTest == 0);
    EXPECT_EQ(ProfileText("DCC Settings", "Motion Test"), systemState.motionTest ? "1" : "0");

    const bool path = m_frame->m_GraphicWin.m_bShowPath;
    Command(CMainWndUpdates::ID_SHOW_MOTION_PATH);
    EXPECT_NE(m_frame->m_GraphicWin.m_bShowPath, path);
    // path is the state before the press, so a path that was shown must now be unchecked.
    EXPECT_EQ(Update(CMainWndUpdates::ID_SHOW_MOTION_PATH).check, path ? 0 : 1);

    // A box left from earlier would satisfy the check below, so it is closed before the command is
    // sent.
    GenMsgBox::CloseCurrent();
    Command(ID_KEYBOARD_IPS);
    EXPECT_TRUE(m_frame->m_bKeyboardIps);
    ASSERT_NE(GenMsgBox::Current(), nullptr) << "the space bar is offered";
    GenMsgBox::CloseCurrent();
    Command(ID_KEYBOARD_IPS);
    EXPECT_FALSE(m_frame->m_bKeyboardIps);
    // Switching the mode off offers nothing, so no box may be open after the second press.
    EXPECT_EQ(GenMsgBox::Current(), nullptr);
    // DCC was turned on for the motion test and is turned off again here.
    m_frame->Settings().m_bDcc = 0;
}
