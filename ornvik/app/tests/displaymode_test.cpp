// The Version menu on the real main window: the entry edition's menu, keys and bar, and the way back.
#include <algorithm>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include "framework/gui/modal.h"
#include "framework/gui/winapp.h"
#include "ornvik/app/displaymode.h"
#include "ornvik/app/shellcommands.h"
#include "ornvik/app/pimrefspheresizedlg.h"
#include "ornvik/model/commandids.h"
#include "framework/gui/keyboard.h"
#include "ornvik/ui/dataentry.h"
#include "operator.h"
#include "startedapptest.h"

// Works the Version menu of the started main window and compares which bars show before, during
// and after the entry edition. Menu finds a menu by its title, Choose and Checked act through it,
// and FullBarsShown and PimBarShown read the visibility from the widgets themselves. The test is
// one sequence: each switch starts from the state the previous one left, so its blocks depend on
// their order.
class DisplayModeTest : public StartedAppTest {
protected:
    QMenu* Menu(const char* title) { return FindMenu(m_frame->GetSafeHwnd()->findChild<QMenuBar*>(), title); }
    // The item as the operator finds it: the menu opens, the item is enabled and chosen.
    bool Choose(const char* menuTitle, const char* caption) {
        QMenu* menu = Menu(menuTitle);
        if (!menu) return false;
        // The menu is not really popped up here, so the signal is emitted by hand; whatever
        // refreshes the items on opening runs before they are read.
        emit menu->aboutToShow();
        // The part after a tab is the key shown beside the item, so "&Text\ty" matches the caption
        // "&Text". A disabled match is passed over and ends in false.
        for (QAction* a : menu->actions())
            if (a->text().section('\t', 0, 0) == caption && a->isEnabled()) {
                a->trigger();
                AfxPumpUntilIdle();
                return true;
            }
        return false;
    }
    // One entry for each tool bar in the order of m_Toolbars, then the read-out bar last, so two
    // snapshots can be compared as wholes. isHidden gives a widget's own state, whether or not its
    // parent is on screen.
    std::vector<bool> FullBarsShown() {
        std::vector<bool> shown;
        for (CToolBar& bar : m_frame->m_Toolbars) shown.push_back(!bar.GetSafeHwnd()->isHidden());
        shown.push_back(!m_frame->m_FullDroBar.GetSafeHwnd()->isHidden());
        return shown;
    }
    bool PimBarShown() { return !m_frame->m_PimBar.GetSafeHwnd()->isHidden(); }
    // Compares the whole text, key part included, unlike Choose. False means either unchecked or
    // not found, and the Version menu must exist.
    bool Checked(const char* caption) {
        QMenu* menu = Menu("&Version");
        emit menu->aboutToShow();
        for (QAction* a : menu->actions())
            if (a->text() == caption) return a->isChecked();
        return false;
    }
};

TEST_F(DisplayModeTest, TheEntryEditionShowsItsMenuAndBarAndTheFullDisplayBringsBackTheBarsAsTheyWere) {
    // One bar of the full display hidden and one shown beyond their defaults, so the way back is seen.
    m_frame->ShowControlBar(&m_frame->m_Toolbars[MainWnd::TB_PCS], FALSE, FALSE);
    m_frame->ShowControlBar(&m_frame->m_Toolbars[MainWnd::TB_EDIT], TRUE, FALSE);
    // Taken after both changes, so a return to the default bars would not compare equal at the
    // end.
    const std::vector<bool> before = FullBarsShown();
    ASSERT_FALSE(PimBarShown());
    m_frame->ArrangeViews();
    ASSERT_FALSE(m_frame->m_GraphicWin.GetSafeHwnd()->isHidden()) << "the graphics beside the results";
    EXPECT_EQ(MenuCommandByText(m_frame->GetMenu(), "&Enter Diameter"), 0u) << "the main menu has no diameter entry";
    EXPECT_TRUE(Checked("&Full Display"));

    ASSERT_TRUE(Choose("&Version", "&Pimora (Entry Edition)"));
    EXPECT_EQ(displayMode, DisplayMode::Pimora);
    EXPECT_TRUE(Checked("&Pimora (Entry Edition)"));
    EXPECT_FALSE(Checked("&Full Display"));
    EXPECT_TRUE(PimBarShown());
    // before.size() is the number of tool bars plus one for the read-out.
    EXPECT_EQ(FullBarsShown(), std::vector<bool>(before.size(), false)) << "the tool bars and the read-out hide";
    EXPECT_FALSE(m_frame->m_CadEditBar.IsWindowVisible());
    ASSERT_NE(Menu("&Qualify"), nullptr);
    EXPECT_EQ(MenuCommandByText(m_frame->GetMenu(), "&Enter Diameter"), UINT(ID_STYLUS_ENTER_DIAMETER));

    // The diameter entry asks for the stylus's diameter.
    CString prompt;
    {
        // The prompt is read while the dialog is still up, then Cancel leaves the stylus as it
        // was. The block ends the responder before the next step.
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (auto* entry = dynamic_cast<CDataEntry*>(r.window)) prompt = Read(entry, CDataEntry::IDC_PROMPT);
            return IDCANCEL;
        });
        ASSERT_TRUE(Choose("&Qualify", "&Enter Diameter"));
    }
    EXPECT_EQ(prompt, "Enter the Diameter for this stylus.");

    // Shift+W is the entry edition's reference sphere (the table is read: the matcher reads live modifiers).
    const std::vector<ACCEL>* keys = m_frame->GetAccelTable();
    ASSERT_NE(keys, nullptr);
    const auto shiftW = std::find_if(keys->begin(), keys->end(), [](const ACCEL& a) {
        // An exact comparison: an entry that also asks for Ctrl or Alt does not match.
        return a.fVirt == (FVIRTKEY | FSHIFT) && a.key == 'W';
    });
    ASSERT_NE(shiftW, keys->end());
    EXPECT_EQ(shiftW->cmd, CMainWndShell::ID_REF_SPHERE_SIZE);
    bool sphere = false;
    {
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            // The "or" keeps a sphere dialog once seen, even if another modal request follows it.
            sphere = sphere || dynamic_cast<PimRefSphereSizeDlg*>(r.window) != nullptr;
            return IDCANCEL;
        });
        m_frame->SendMessage(WM_COMMAND, shiftW->cmd);
        AfxPumpUntilIdle();
    }
    EXPECT_TRUE(sphere);

    // The plus package keeps the entry edition's menu and bar.
    ASSERT_TRUE(Choose("&Version", "Pimora with P&lus Package"));
    EXPECT_EQ(displayMode, DisplayMode::PimoraPlus);
    EXPECT_TRUE(PimBarShown());
    EXPECT_EQ(MenuCommandByText(m_frame->GetMenu(), "&Enter Diameter"), UINT(ID_STYLUS_ENTER_DIAMETER));

    ASSERT_TRUE(Choose("&Version", "&Full Display"));
    EXPECT_EQ(displayMode, DisplayMode::Full);
    EXPECT_FALSE(PimBarShown());
    EXPECT_EQ(FullBarsShown(), before);
    EXPECT_FALSE(m_frame->m_GraphicWin.GetSafeHwnd()->isHidden()) << "the graphics are back beside the results";
    EXPECT_EQ(MenuCommandByText(m_frame->GetMenu(), "&Enter Diameter"), 0u);
    EXPECT_NE(MenuCommandByText(m_frame->GetMenu(), "&Stylus Manager"), 0u);
}
