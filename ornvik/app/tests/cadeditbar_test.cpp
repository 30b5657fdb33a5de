// CAD edit mode: its menu, its bar of tools and the way back.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QWidget>
#include "apptest.h"
#include "framework/gui/winapp.h"
#include "operator.h"
#include "ornvik/graphics/cadeditbar.h"

// Runs each test against a started application: SetUp must get a frame from Start before the body
// runs, and the checks then go through m_frame.
class CadEditBarTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a fatal failure in SetUp, so m_frame may still be
        // null here.
        if (m_frame) Close();
        AppTest::TearDown();
    }
    bool ButtonEnabled(const char* caption) {
        for (QAbstractButton* b : m_frame->m_CadEditBar.GetSafeHwnd()->findChildren<QAbstractButton*>())
            if (b->text() == QString::fromUtf8(caption)) return b->isEnabled();
        // The mode test expects false for its tools, so a misspelt or absent caption would pass
        // unnoticed without this recorded failure.
        ADD_FAILURE() << "no button " << caption;
        return false;
    }
};

TEST_F(CadEditBarTest, TheCadToolsCommandEntersTheModeAndReturnLeavesIt) {
    CCadEditBar& bar = m_frame->m_CadEditBar;
    CToolBar& pcsBar = m_frame->m_Toolbars[MainWnd::TB_PCS];
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_TRUE(pcsBar.IsWindowVisible());
    EXPECT_EQ(MenuCommandByText(m_frame->GetMenu(), "&Open"), UINT(ID_FILE_OPEN));

    m_frame->SendMessage(WM_COMMAND, ID_CAD_TOOLS);
    AfxPumpUntilIdle();
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_TRUE(bar.IsCadEditMode());
    EXPECT_EQ(bar.GetMainWindow(), m_frame);
    EXPECT_FALSE(pcsBar.IsWindowVisible());
    // In the mode the menu offers the way back under "&New", while "&Open" is expected to give 0
    // instead of ID_FILE_OPEN.
    EXPECT_EQ(MenuCommandByText(m_frame->GetMenu(), "&New"), UINT(CCadEditBar::ID_CAD_RETURN));
    EXPECT_EQ(MenuCommandByText(m_frame->GetMenu(), "&Open"), 0u);
    // The edit tools wait for their handlers; only the way back is open.
    for (const char* tool : {"Boundary", "Trim", "Extend", "Corner", "Drop Surface", "Clear Surfaces"})
        EXPECT_FALSE(ButtonEnabled(tool)) << tool;

    // A press that fails ends the test here, since the checks below only make sense after leaving
    // the mode.
    ASSERT_TRUE(PressCaption(&bar, "Return"));
    AfxPumpUntilIdle();
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_FALSE(bar.IsCadEditMode());
    EXPECT_TRUE(pcsBar.IsWindowVisible());
    EXPECT_EQ(MenuCommandByText(m_frame->GetMenu(), "&Open"), UINT(ID_FILE_OPEN));
}
