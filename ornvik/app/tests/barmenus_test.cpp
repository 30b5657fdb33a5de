// The menus of the main window as the user meets them: the walk over an opening pop-up, the tips of the
// bars' controls and the menu a right click on a bar opens, driven through the real window.
#include <functional>
#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolBar>
#include <QToolTip>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/messages.h"
#include "framework/gui/modal.h"
#include "framework/gui/placement.h"
#include "framework/gui/wndimpl.h"
#include "ornvik/app/displaymode.h"
#include "ornvik/app/mainwndcommands.h"
#include "ornvik/app/toolbarconfigdlg.h"
#include "ornvik/machine/fulldrodlg.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"
#include "operator.h"

namespace {
// The texts of a menu's items, a sub-menu as its title, a separator as "-".
std::vector<CString> Texts(const CMenu& menu) {
    // The id is asked first because a separator has id 0 and no text. A sub-menu's id is not 0, so
    // it falls through to its title.
    std::vector<CString> texts;
    for (int n = 0; n < menu.GetMenuItemCount(); ++n) {
        CString text;
        if (menu.GetMenuItemID(n) == 0) text = "-";
        else menu.GetMenuString(UINT(n), text, MF_BYPOSITION);
        texts.push_back(text);
    }
    return texts;
}
}  // namespace

// Each test gets a started and visible main window. The responder scopes inside the tests stand in
// for the operator wherever a menu or dialog would wait for one.
class BarMenusTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        // The tests ask the bars whether they are visible, and a child of a hidden window never
        // is.
        m_frame->GetSafeHwnd()->show();
        AfxPumpUntilIdle();
    }
    void TearDown() override {
        // The display mode and the machine flags are globals that outlive the window, so a test
        // that failed halfway must not hand them on to the next one.
        displayMode = DisplayMode::Full;
        systemState.machineFlags.SetBits(CMMflags::FullDro, false);
        AppTest::TearDown();
    }
    // A right click on the widget; the texts of the menu it opened and the state of its last item, or
    // nothing when no menu opened.
    struct Opened {
        bool shown = false;
        std::vector<CString> texts;
        UINT lastState = 0;
    };
    // The responder has to exist before the click, because the menu asks for its answer while the
    // click is handled. It copies what it needs from the menu and answers 0, which picks no
    // command, so looking at a menu changes nothing.
    Opened RightClick(QWidget* w, QPoint at = QPoint(3, 3)) {
        Opened opened;
        CModalResponderScope scope([&](CModalRequest& request) -> INT_PTR {
            if (request.kind != ModalKind::PopupMenu || !request.menu) return 0;
            opened.shown = true;
            opened.texts = Texts(*request.menu);
            // The last item is the one that differs between the modes, so its state is the one
            // kept.
            const int last = request.menu->GetMenuItemCount() - 1;
            opened.lastState = request.menu->GetMenuState(UINT(last), MF_BYPOSITION);
            return 0;
        });
        QTest::mouseClick(w, Qt::RightButton, Qt::NoModifier, at);
        // The queue is emptied while the responder still lives, so a menu opened by a queued
        // message is caught too.
        AfxPumpUntilIdle();
        return opened;
    }
    QWidget* FeaturesBar() const { return m_frame->m_Toolbars[MainWnd::TB_FEATURES].GetSafeHwnd(); }
};

// A sub-menu's title takes the state of the first item inside it. "Top XY" has a handler and
// stands second in one sub-menu and first in the other: the first title is greyed, the second is
// not.
TEST_F(BarMenusTest, ThePopUpWalkDisablesItemsWithoutAHandlerAndUpdatesASubMenuUnderItsFirstItem) {
    constexpr UINT kUnhandled = 9, kSystemClose = 0xF060, kSyncMaster = 40280;
    ASSERT_FALSE(m_frame->HasCommandHandler(kUnhandled));
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, kUnhandled, "Nothing");
    popup.AppendMenu(MF_SEPARATOR);
    popup.AppendMenu(MF_STRING, kSystemClose, "Close");
    CMenu sync, views;
    sync.CreatePopupMenu();
    sync.AppendMenu(MF_STRING, kSyncMaster, "Sync Mode: Master");
    sync.AppendMenu(MF_STRING, CMainWndViewCommands::ID_VIEW_TOP, "Top XY");
    views.CreatePopupMenu();
    views.AppendMenu(MF_STRING, CMainWndViewCommands::ID_VIEW_TOP, "Top XY");
    views.AppendMenu(MF_STRING, kUnhandled, "Nothing");
    // Detach gives up the handle, so that the destructors of sync and views don't destroy menus
    // which now belong to popup.
    popup.AppendMenu(MF_POPUP, UINT_PTR(sync.Detach()), "Production Controls");
    popup.AppendMenu(MF_POPUP, UINT_PTR(views.Detach()), "View");

    m_frame->OnInitMenuPopup(&popup, 0, FALSE);
    EXPECT_TRUE(popup.GetMenuState(0, MF_BYPOSITION) & MF_GRAYED) << "no handler";
    EXPECT_FALSE(popup.GetMenuState(2, MF_BYPOSITION) & MF_GRAYED) << "a system command";
    EXPECT_TRUE(popup.GetMenuState(3, MF_BYPOSITION) & MF_GRAYED) << "its first item is always disabled";
    EXPECT_FALSE(popup.GetMenuState(4, MF_BYPOSITION) & MF_GRAYED) << "its first item has a handler";
    // The walk does not go down into a sub-menu. This item has no handler either, yet it keeps its
    // state until its own pop-up opens.
    EXPECT_FALSE(popup.GetSubMenu(4)->GetMenuState(1, MF_BYPOSITION) & MF_GRAYED) << "opened on its own later";
}

TEST_F(BarMenusTest, TheControlsOfABarTellTheStringOfTheirId) {
    CFullDroDlg& bar = m_frame->m_FullDroBar;
    // The test needs one control with a string and one without; these two lines fail it early if
    // the string table changes.
    ASSERT_TRUE(AfxHasString(CFullDroDlg::IDC_X));
    ASSERT_FALSE(AfxHasString(CFullDroDlg::IDC_ZERO_X));
    CString text;
    EXPECT_TRUE(m_frame->OnToolTipText(CFullDroDlg::IDC_X, text));
    EXPECT_EQ(text, AfxLoadString(CFullDroDlg::IDC_X));
    EXPECT_FALSE(m_frame->OnToolTipText(0, text));

    m_frame->ShowControlBar(&bar, TRUE, FALSE);
    AfxPumpUntilIdle();
    // The control without a string is asked first, while this test has not yet brought up a tip.
    // After the other one, a tip still showing could be mistaken for an answer.
    QWidget* zero = bar.GetDlgItem(CFullDroDlg::IDC_ZERO_X)->GetSafeHwnd();
    // The event is sent straight to the widget, so the test does not depend on the mouse position
    // or on the hover delay.
    QHelpEvent none(QEvent::ToolTip, QPoint(1, 1), zero->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(zero, &none);
    EXPECT_TRUE(QToolTip::text().isEmpty()) << "no string of that id";
    QWidget* x = bar.GetDlgItem(CFullDroDlg::IDC_X)->GetSafeHwnd();
    QHelpEvent ask(QEvent::ToolTip, QPoint(1, 1), x->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(x, &ask);
    EXPECT_EQ(QToolTip::text(), ToQt(AfxLoadString(CFullDroDlg::IDC_X)));
    m_frame->ShowControlBar(&bar, FALSE, FALSE);
}

TEST_F(BarMenusTest, ARightClickOnABarOpensTheMenuOfTheModeAndOnTheViewsNone) {
    ASSERT_TRUE(FeaturesBar()->isVisible());
    m_frame->Settings().m_bDcc = FALSE;
    Opened opened = RightClick(FeaturesBar());
    ASSERT_TRUE(opened.shown);
    // These ten entries are the plain list. Motion control adds an eleventh at the end, and the
    // full read-out puts its own entry last.
    const std::vector<CString> toolBars = {"Feature Measurement", "Editing Tools", "Construction", "PCS Controls",
                                           "Graphic View Tools", "Graphic Edit Tools", "Part Program Run",
                                           "History Tools", "-", "Diagnostic Tools"};
    EXPECT_EQ(opened.texts, toolBars);

    m_frame->Settings().m_bDcc = TRUE;
    m_frame->ShowControlBar(&m_frame->m_MotorBar, TRUE, FALSE);
    opened = RightClick(FeaturesBar());
    // The size is fatal because back() on an empty list is undefined.
    ASSERT_EQ(opened.texts.size(), toolBars.size() + 1);
    EXPECT_EQ(opened.texts.back(), CString("Motion Control Ribbon"));
    EXPECT_TRUE(opened.lastState & MF_CHECKED) << "the ribbon is visible";
    m_frame->ShowControlBar(&m_frame->m_MotorBar, FALSE, FALSE);
    // Motion control is switched off again, so that it adds nothing to the lists checked next.
    m_frame->Settings().m_bDcc = FALSE;

    systemState.machineFlags.SetBits(CMMflags::FullDro, true);
    // The caption names the choice on offer as the profile stands: 0 gives "Use PCS" and 1 gives
    // "Always use MCS".
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Full DRO in MCS", 0);
    opened = RightClick(m_frame->m_StatusBar.GetSafeHwnd());
    ASSERT_TRUE(opened.shown) << "the status bar is a bar too";
    EXPECT_EQ(opened.texts.back(), CString("Use PCS"));
    EXPECT_EQ(opened.texts.front(), CString("Feature Measurement"));
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Full DRO in MCS", 1);
    EXPECT_EQ(RightClick(FeaturesBar()).texts.back(), CString("Always use MCS"));

    // The full read-out flag is still set here. The two-entry list therefore shows that the
    // display mode is decided first.
    displayMode = DisplayMode::Pimora;
    const std::vector<CString> pimora = {"Digital Readout Precision", "Digital Readout Height"};
    EXPECT_EQ(RightClick(FeaturesBar()).texts, pimora) << "the Pimora mode before the full read-out";
    displayMode = DisplayMode::Full;
    systemState.machineFlags.SetBits(CMMflags::FullDro, false);

    EXPECT_FALSE(RightClick(m_frame->m_ResultWin.GetSafeHwnd()).shown);
    EXPECT_FALSE(RightClick(m_frame->m_GraphicWin.GetSafeHwnd(), QPoint(20, 20)).shown);
}

// The click is made twice, so the bar goes away and comes back, and the check mark is tested in
// both states.
TEST_F(BarMenusTest, ARightClickOnTheFeaturesBarOpensToolBarStatusWhoseItemToggles) {
    CToolBar& pcs = m_frame->m_Toolbars[MainWnd::TB_PCS];
    for (int click = 0; click < 2; ++click) {
        const BOOL shown = pcs.IsWindowVisible();
        // It starts as the wrong answer, so the test fails if the menu never opens.
        bool checked = !shown;
        CModalResponderScope scope([&](CModalRequest& request) -> INT_PTR {
            if (request.kind != ModalKind::PopupMenu) return 0;
            const UINT id = MenuCommandByText(request.menu, "PCS Controls");
            checked = (request.menu->GetMenuState(id, MF_BYCOMMAND) & MF_CHECKED) != 0;
            // The returned id is the operator's choice, and the window then carries out that
            // command.
            return INT_PTR(id);
        });
        QTest::mouseClick(FeaturesBar(), Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
        AfxPumpUntilIdle();
        EXPECT_EQ(checked, shown != FALSE) << "the item shows whether its bar does";
        EXPECT_NE(pcs.IsWindowVisible(), shown);
    }
}

// These tests share Run, which opens the dialog by its menu command, lets the test work on the
// controls and then presses a button.
class ToolBarStatusTest : public BarMenusTest {
protected:
    // Runs View/Tool Bar Status with the responder's work on the dialog, which then presses the caption.
    void Run(const std::function<void(CToolBarConfigDlg&)>& work, const char* press) {
        bool opened = false;
        CModalResponderScope scope([&](CModalRequest& request) -> INT_PTR {
            auto* dlg = dynamic_cast<CToolBarConfigDlg*>(request.window);
            // A window other than the expected dialog is cancelled and leaves opened false, which
            // the last check reports.
            if (!dlg) return IDCANCEL;
            opened = true;
            work(*dlg);
            EXPECT_TRUE(PressCaption(dlg, press));
            // The pressed button has already decided the result: the tests that press OK see their
            // changes applied in spite of this value.
            return IDCANCEL;
        });
        m_frame->SendMessage(WM_COMMAND, MenuCommandByText(m_frame->GetMenu(), "Tool Bar Status"));
        AfxPumpUntilIdle();
        // The expectations inside work run only if the dialog opens. Without this check a missing
        // dialog would pass unnoticed.
        EXPECT_TRUE(opened);
    }
};

TEST_F(ToolBarStatusTest, OkAppliesTheBoxesAndCancelChangesNoBarButKeepsTheNewPosition) {
    CToolBar& features = m_frame->m_Toolbars[MainWnd::TB_FEATURES];
    ASSERT_TRUE(features.IsWindowVisible());
    // Filled during the first run of the dialog and compared with the stored text and with the
    // second run.
    CRect moved;
    Run([&](CToolBarConfigDlg& dlg) {
        EXPECT_EQ(dlg.IsDlgButtonChecked(CToolBarConfigDlg::IDC_FEATURES), 1u);
        dlg.CheckDlgButton(CToolBarConfigDlg::IDC_FEATURES, 0);
        CRect r;
        dlg.GetWindowRect(&r);
        // The window is shifted without changing its size: a dialog at (100, 100) would go to
        // (137, 123).
        dlg.MoveWindow(CRect(r.left + 37, r.top + 23, r.right + 37, r.bottom + 23));
        WINDOWPLACEMENT wp;
        dlg.GetWindowPlacement(&wp);
        moved = wp.rcNormalPosition;
    }, "Cancel");
    EXPECT_TRUE(features.IsWindowVisible());
    WINDOWPLACEMENT stored;
    // The dialog was cancelled, yet its position has been written to the profile.
    ASSERT_TRUE(AfxParseWindowPlacement(ProfileText("Settings", "ToolControlPos").c_str(), stored));
    EXPECT_EQ(CRect(stored.rcNormalPosition).TopLeft(), moved.TopLeft());

    Run([&](CToolBarConfigDlg& dlg) {
        WINDOWPLACEMENT wp;
        dlg.GetWindowPlacement(&wp);
        // Within the frame's margins, which the platform draws.
        EXPECT_NEAR(wp.rcNormalPosition.left, moved.left, 2) << "where it was left";
        EXPECT_NEAR(wp.rcNormalPosition.top, moved.top, 2) << "where it was left";
        dlg.CheckDlgButton(CToolBarConfigDlg::IDC_FEATURES, 0);
    }, "OK");
    EXPECT_FALSE(features.IsWindowVisible());
    Run([](CToolBarConfigDlg& dlg) { dlg.CheckDlgButton(CToolBarConfigDlg::IDC_FEATURES, 1); }, "OK");
    EXPECT_TRUE(features.IsWindowVisible());
}

// The box has three states. It is 1 before the full read-out is on and indeterminate while the
// read-out keeps the graphic view bar away; switching the read-out off brings the bar back.
TEST_F(ToolBarStatusTest, WithTheFullReadOutOnTheGraphicViewBoxOpensInItsThirdState) {
    CToolBar& graphic = m_frame->m_Toolbars[MainWnd::TB_GRAPHIC];
    ASSERT_TRUE(graphic.IsWindowVisible());
    Run([](CToolBarConfigDlg& dlg) {
        EXPECT_EQ(dlg.IsDlgButtonChecked(CToolBarConfigDlg::IDC_GRAPHIC_VIEW), 1u);
        dlg.CheckDlgButton(CToolBarConfigDlg::IDC_FULL_DRO, 1);
    }, "OK");
    EXPECT_TRUE(systemState.machineFlags.TestBits(CMMflags::FullDro));
    EXPECT_TRUE(m_frame->m_FullDroBar.IsWindowVisible());
    EXPECT_FALSE(graphic.IsWindowVisible()) << "the full read-out puts it away";
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "GrFull"), CString("1"));

    Run([](CToolBarConfigDlg& dlg) {
        EXPECT_EQ(dlg.IsDlgButtonChecked(CToolBarConfigDlg::IDC_GRAPHIC_VIEW), UINT(BST_INDETERMINATE));
        EXPECT_EQ(dlg.IsDlgButtonChecked(CToolBarConfigDlg::IDC_GRAPHIC_EDIT), 0u);
        dlg.CheckDlgButton(CToolBarConfigDlg::IDC_FULL_DRO, 0);
    }, "OK");
    EXPECT_FALSE(systemState.machineFlags.TestBits(CMMflags::FullDro));
    EXPECT_FALSE(m_frame->m_FullDroBar.IsWindowVisible());
    EXPECT_TRUE(graphic.IsWindowVisible()) << "back as it was";
}

TEST_F(ToolBarStatusTest, WithoutDccCapabilityTheRibbonBoxIsHiddenAndTheRibbonKeepsItsState) {
    m_frame->ShowControlBar(&m_frame->m_MotorBar, TRUE, FALSE);
    // FALSE has to come first. In that pass the hidden box is cleared but ignored, so the ribbon
    // stays; in the second pass the offered box counts and the ribbon goes. The other way round,
    // the ribbon would already be hidden before the FALSE pass.
    for (const BOOL capable : {FALSE, TRUE}) {
        m_frame->Settings().m_bDccAvailable = capable;
        Run([&](CToolBarConfigDlg& dlg) {
            QWidget* box = dlg.GetDlgItem(CToolBarConfigDlg::IDC_MOTION_RIBBON)->GetSafeHwnd();
            // isVisibleTo asks whether the box itself is hidden within the dialog, whatever the
            // state of the dialog on the screen.
            EXPECT_EQ(box->isVisibleTo(dlg.GetSafeHwnd()), capable != FALSE);
            dlg.CheckDlgButton(CToolBarConfigDlg::IDC_MOTION_RIBBON, 0);
        }, "OK");
        EXPECT_EQ(m_frame->m_MotorBar.IsWindowVisible(), !capable) << "only the offered box counts";
    }
    m_frame->Settings().m_bDccAvailable = FALSE;
}
