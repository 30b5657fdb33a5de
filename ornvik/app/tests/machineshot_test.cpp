// The read-outs and the motor bar as the operator sees them under a real X display, against the simulated
// machine; the pictures are kept in the build folder.
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include "ornvik/machine/drodlg.h"
#include "ornvik/machine/fulldrodlg.h"
#include "ornvik/machine/motorstatusbar.h"
#include "ornvik/model/systemstate.h"
#include "simapptest.h"

namespace {
// The picture of a control, saved as an artefact.
QImage Shot(CWnd* wnd, int id, const char* name) {
    // An id of 0 stands for the whole window; any other id must be a control that exists, as the
    // result is used unchecked.
    QWidget* w = id ? wnd->GetDlgItem(id)->GetSafeHwnd() : wnd->GetSafeHwnd();
    QImage picture = w->grab().toImage();
    // A name used twice overwrites its file, so of the three row pictures just the last one stays
    // on disk.
    picture.save(QString(ORNVIK_ARTEFACT_DIR) + "/" + name + ".png");
    return picture;
}

// Pixels that differ from the picture's corner colour: the text drawn on the background.
int InkPixels(const QImage& picture) {
    // A null picture has no corner pixel to read. Counting it as 0 also makes a failed grab fall
    // below the tests' thresholds.
    if (picture.isNull()) return 0;
    const QRgb background = picture.pixel(0, 0);
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != background) ++ink;
    return ink;
}
}  // namespace

class MachineShotTest : public SimAppTest {
protected:
    void SetUp() override {
        // A platform already chosen by the caller is kept; the variable has to be in place before
        // the base set-up runs.
        if (std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
        SimAppTest::SetUp();
        StartWithSimulator(ChannelOnly());
        // A failed ASSERT in the start helper returns from that helper alone, so the failure is
        // looked up here before m_frame is used.
        if (HasFatalFailure()) return;
        m_frame->MoveWindow(0, 0, 1200, 800);
        m_frame->ShowWindow(SW_SHOW);
        // The condition is never true, so this simply runs the event loop for the full 600 ms.
        RunUntil([] { return false; }, 600);  // position reports
    }
    void TearDown() override {
        // TearDown also runs after a failed SetUp, when there may be no frame.
        if (m_frame) {
            m_frame->Machine().SetDroOn(false);
            m_frame->Machine().ShowDro();
        }
        systemState.machineFlags.SetWord(0);
        SimAppTest::TearDown();
    }
};

TEST_F(MachineShotTest, TheReadOutsDrawTheirPositionRows) {
    m_frame->SendMessage(WM_COMMAND, ID_VIEW_DRO, 0);
    ASSERT_NE(CDroDlg::s_pActive, nullptr);
    RunUntil([] { return false; }, 600);
    Shot(CDroDlg::s_pActive, 0, "dro");
    for (int id : {CDroDlg::IDC_ROW1, CDroDlg::IDC_ROW2, CDroDlg::IDC_ROW3})
        EXPECT_GT(InkPixels(Shot(CDroDlg::s_pActive, id, "dro-row")), 20) << "row " << id;

    systemState.machineFlags.SetBits(CMMflags::FullDro, true);
    m_frame->ShowControlBar(&m_frame->m_FullDroBar, TRUE, FALSE);
    RunUntil([] { return false; }, 600);
    Shot(&m_frame->m_FullDroBar, 0, "fulldro");
    for (int id : {CFullDroDlg::IDC_X, CFullDroDlg::IDC_Y, CFullDroDlg::IDC_Z})
        EXPECT_GT(InkPixels(Shot(&m_frame->m_FullDroBar, id, "fulldro-row")), 50) << "row " << id;
}

TEST_F(MachineShotTest, TheMotorBarsPictureChangesWithTheMotors) {
    CMotorStatusBar& bar = m_frame->m_MotorBar;
    m_frame->ShowControlBar(&bar, TRUE, FALSE);
    RunUntil([] { return false; }, 600);
    ASSERT_FALSE(m_frame->m_Stagera.IsMotorOn());
    const QImage off = Shot(&bar, CMotorStatusBar::IDC_MOTORS, "motorbar-off");
    Shot(&bar, 0, "motorbar");
    {
        // Answers OK to requests raised while the motors are switched on, and ends with this
        // block.
        CModalResponderScope answer([](CModalRequest&) { return INT_PTR(IDOK); });
        Command(ID_TOGGLE_MOTORS);
    }
    // Waits for the bar itself to report the motors on, not just for the command to return; the
    // further 300 ms leave time for painting.
    ASSERT_TRUE(RunUntil([&] { return bar.ShowsMotorsOn(); }, 5000));
    RunUntil([] { return false; }, 300);
    const QImage on = Shot(&bar, CMotorStatusBar::IDC_MOTORS, "motorbar-on");
    // A null picture would differ from the first one too, so the comparison alone proves nothing.
    EXPECT_FALSE(on.isNull());
    EXPECT_NE(on, off);
}
