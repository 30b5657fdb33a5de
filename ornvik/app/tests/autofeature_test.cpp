/*
 * Exercises two capture windows through the real main window: the IP generation window, opened and
 * closed by one toggle command, and the corner dialog, fed with probe hits. The first group
 * watches the global autoIpControl pointer and two bits of the global machine flags, which its
 * tests set by hand and zero at the end. The corner test runs a modal dialog whose responder
 * presses Capture, sends hits through the main window's measuring and then presses OK, so its
 * checks happen inside DoModal.
 */
#include "framework/core/clock.h"
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "ornvik/app/mainwndautofeature.h"
#include "ornvik/autofeature/cornerendpoints.h"
#include "ornvik/autofeature/hitcapture.h"
#include "operator.h"
#include "framework/gui/dialog.h"
#include "ornvik/autofeature/autoipcontrol.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"

namespace {
using AutoIpGenerationTest = AppTest;

bool CapturingIps() { return systemState.machineFlags.TestBits(CMMflags::AutoIpAvailable); }

CString StatusText() {
    CString text;
    autoIpControl->GetDlgItemText(CAutoIpControl::IDC_STATUS, text);
    return text;
}

TEST_F(AutoIpGenerationTest, TheCommandOpensTheWindowSuspendedAndClosesItWithCaptureOff) {
    ASSERT_NE(Start(), nullptr);
    CCmdUI item;
    item.m_nID = CAutoIpControl::kCommand;
    systemState.machineFlags.SetWord(0);
    item.DoUpdate(m_frame, FALSE);
    EXPECT_FALSE(item.m_bEnabled) << "without the option the item is disabled";
    // The command is sent although its item is disabled, so the handler itself has to refuse to
    // open the window.
    m_frame->SendMessage(WM_COMMAND, CAutoIpControl::kCommand, 0);
    EXPECT_EQ(autoIpControl, nullptr);

    // AutoIpAvailable is set beforehand so that finding it cleared after opening proves the window
    // suspended the capture.
    systemState.machineFlags.SetWord(CMMflags::AutoIpActive | CMMflags::AutoIpAvailable);
    item.DoUpdate(m_frame, FALSE);
    EXPECT_TRUE(item.m_bEnabled);
    m_frame->SendMessage(WM_COMMAND, CAutoIpControl::kCommand, 0);
    ASSERT_NE(autoIpControl, nullptr);
    EXPECT_TRUE(autoIpControl->IsWindowVisible());
    EXPECT_FALSE(CapturingIps()) << "a window just opened starts suspended";
    EXPECT_EQ(StatusText(), "IP Generation is suspended");

    // Both buttons flip the switch.
    PressButton(autoIpControl, CAutoIpControl::IDC_SUSPEND);
    EXPECT_TRUE(CapturingIps());
    EXPECT_EQ(StatusText(), "IP Generation is Active");
    PressButton(autoIpControl, CAutoIpControl::IDC_CAPTURE);
    EXPECT_FALSE(CapturingIps());
    PressButton(autoIpControl, CAutoIpControl::IDC_CAPTURE);
    EXPECT_TRUE(CapturingIps());

    m_frame->SendMessage(WM_COMMAND, CAutoIpControl::kCommand, 0);
    EXPECT_EQ(autoIpControl, nullptr);
    EXPECT_FALSE(CapturingIps());
    // Closing clears the capture bit alone; the bit that enables the command stays, so the window
    // can be opened again.
    EXPECT_TRUE(systemState.machineFlags.TestBits(CMMflags::AutoIpActive));
    systemState.machineFlags.SetWord(0);
}

TEST_F(AutoIpGenerationTest, TheWindowGoesWithTheMainWindow) {
    ASSERT_NE(Start(), nullptr);
    systemState.machineFlags.SetWord(CMMflags::AutoIpActive);
    m_frame->SendMessage(WM_COMMAND, CAutoIpControl::kCommand, 0);
    ASSERT_NE(autoIpControl, nullptr);
    Close();
    EXPECT_EQ(autoIpControl, nullptr);
    systemState.machineFlags.SetWord(0);
}
}  // namespace

namespace {
using CornerCaptureTest = AppTest;
}  // namespace

// The corner dialog over the main window's own measuring: the hits come through its point handling.
TEST_F(CornerCaptureTest, FourHitsOfTheMainWindowFillTheCornersAndCloseTheCapture) {
    ASSERT_NE(Start(), nullptr);
    // With the manual clock, time passes between hits through AdvanceClock and not through real
    // waiting.
    CClock::SetManual(true);
    CMainWndAutoFeatureHost host(*m_frame, m_frame->Document());
    CAutoFeatureHitCapture capture(host);
    CCornerEndPoints dlg(capture);
    // Four hits are required and five are sent. The last, at (5, 5, 5), arrives after the capture
    // has ended and must not reach the fields.
    const double corners[5][3] = {{0, 0, 1}, {2, 0, 1}, {2, 1, 1}, {0, 1, 1}, {5, 5, 5}};
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (r.window != &dlg) return IDOK;
        PressButton(&dlg, CCornerEndPoints::IDC_CAPTURE);
        EXPECT_EQ(m_frame->Document().session.command, CCornerEndPoints::kCaptureCommand);
        EXPECT_EQ(m_frame->Document().session.requiredHits, 4);
        for (const auto& p : corners) {
            m_frame->Measure().OnPoint(p[0], p[1], p[2], 0.0, 1, 0.0, 0.0, 0.0, -1.0);
            AdvanceClock(250, 50);
        }
        EXPECT_FALSE(dlg.IsCapturing());
        EXPECT_EQ(Read(&dlg, CCornerEndPoints::kFields[2][0]), "2.00000");
        EXPECT_EQ(Read(&dlg, CCornerEndPoints::kFields[3][1]), "1.00000");
        EXPECT_EQ(Read(&dlg, CCornerEndPoints::kFields[4][0]), "1.00000");
        PressButton(&dlg, IDOK);
        // OK has already ended the dialog, so DoModal gives IDOK although the responder returns 0.
        return 0;
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    double p[3];
    dlg.GetPoint(p, 1);
    // The first hit has x 0 and the second x 2, so index 1 does not mean the first hit.
    EXPECT_EQ(p[0], 2.0);
}
