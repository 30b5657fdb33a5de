// The main window's bars as a person sees them under a real X display: every tool-bar button a picture
// with its text as tip, the measure buttons and the motion bar in pictures too. With ORNVIK_SHOTS set the
// bars are kept there as pictures.
#include <QToolBar>
#include <cstdlib>
#include "framework/gui/tests/support/toolbarcheck.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"

class ToolBarShotTest : public AppTest {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
        AppTest::SetUp();
    }
    QToolBar* Bar(int index) { return qobject_cast<QToolBar*>(m_frame->m_Toolbars[index].GetSafeHwnd()); }
};

TEST_F(ToolBarShotTest, EveryToolBarButtonShowsItsPictureWithItsTextAsTip) {
    ASSERT_NE(Start(), nullptr);
    m_frame->MoveWindow(0, 0, 1280, 800);
    for (int i = 0; i < MainWnd::TB_COUNT; ++i) m_frame->ShowControlBar(&m_frame->m_Toolbars[i], TRUE, FALSE);
    m_frame->ShowControlBar(&m_frame->m_MotorBar, TRUE, FALSE);
    m_frame->UpdateCmdUI();
    AfxPumpUntilIdle();
    const char* names[MainWnd::TB_COUNT] = {"graphic", "cadedit", "pcs", "features", "constructions", "autorun", "edit"};
    for (int i = 0; i < MainWnd::TB_COUNT; ++i) {
        ExpectPictureButtons(Bar(i));
        SaveShot(Bar(i), (CString("toolbar-") + names[i]).c_str());
    }
    // The Features bar with direction sensing and in CAD mode; the CAD layout's three spare buttons keep
    // their caption, and its sphere and cone have pictures but no text of their own.
    systemState.machineFlags.SetBits(CMMflags::AutoDirectionAvailable, true);
    m_frame->ReloadToolBar(310);
    ExpectPictureButtons(Bar(MainWnd::TB_FEATURES));
    SaveShot(Bar(MainWnd::TB_FEATURES), "toolbar-features-sensing");
    systemState.generalFlags.SetBits(0x20, true);
    m_frame->ReloadToolBar(310);
    AfxPumpUntilIdle();
    ExpectPictureButtons(Bar(MainWnd::TB_FEATURES), {57345, 917, 918});
    SaveShot(Bar(MainWnd::TB_FEATURES), "toolbar-features-cad");
    systemState.generalFlags.SetBits(0x20, false);
    systemState.machineFlags.SetBits(CMMflags::AutoDirectionAvailable, false);
    m_frame->ReloadToolBar(310);
    AfxPumpUntilIdle();
    SaveShot(m_frame->GetSafeHwnd(), "mainwindow");

    // The measure buttons and the motion bar's state buttons show drawn pictures, not captions.
    for (UINT id : {ID_MEASURE_CIRCLE, ID_MEASURE_LINE, ID_MEASURE_PLANE, ID_MEASURE_SPHERE, ID_MEASURE_CYLINDER,
                    ID_MEASURE_CONE}) {
        auto* button = dynamic_cast<CBitmapButton*>(m_frame->m_MeasureBar.GetDlgItem(int(id)));
        ASSERT_NE(button, nullptr) << id;
        EXPECT_TRUE(button->HasBitmaps()) << id;
    }
    m_frame->m_MeasureBar.ShowWindow(SW_SHOW);
    AfxPumpUntilIdle();
    SaveShot(m_frame->m_MeasureBar.GetSafeHwnd(), "measurebar");
    SaveShot(m_frame->m_MotorBar.GetSafeHwnd(), "motionbar");
}
