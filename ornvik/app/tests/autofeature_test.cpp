#include "framework/core/stringtable.h"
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
    m_frame->SendMessage(WM_COMMAND, CAutoIpControl::kCommand, 0);
    EXPECT_EQ(autoIpControl, nullptr);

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
