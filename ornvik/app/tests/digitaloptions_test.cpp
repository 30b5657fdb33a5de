// The digital options as the operator ticks them, against the fake controls (no I/O board answers).
#include "ornvik/machine/digitaloptionsdlg.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"
#include "operator.h"

class DigitalOptionsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
    }
    void TearDown() override {
        systemState.digitalIO.SetValue(0);
        AppTest::TearDown();
    }
};

TEST_F(DigitalOptionsTest, UntickingTheDeviceUnticksItsFunctionsAndOkStoresTheWord) {
    systemState.digitalIO.SetValue(DigitalIOFlags::Installed | DigitalIOFlags::Active | DigitalIOFlags::SafeStage);
    CModalResponderScope answer([](CModalRequest& request) {
        auto* dlg = dynamic_cast<CDigitalOptionsDlg*>(request.window);
        if (!dlg) return INT_PTR(IDCANCEL);
        EXPECT_TRUE(dlg->IsTicked(0) && dlg->IsTicked(1) && dlg->IsTicked(8));
        EXPECT_FALSE(dlg->IsTicked(3));
        dlg->Toggle(0);
        EXPECT_FALSE(dlg->IsTicked(1)) << "9801 follows 9800";
        dlg->Toggle(3);
        EXPECT_TRUE(PressCaption(dlg, "OK"));
        return INT_PTR(IDCANCEL);
    });
    m_frame->SendMessage(WM_COMMAND, ID_DIGITAL_OPTIONS, 0);
    const DigitalIOFlags& word = systemState.digitalIO;
    EXPECT_FALSE(word.TestBits(DigitalIOFlags::Installed | DigitalIOFlags::Active));
    EXPECT_TRUE(word.TestBits(DigitalIOFlags::IndexedFileList));
    EXPECT_TRUE(word.TestBits(DigitalIOFlags::SafeStage));
    EXPECT_TRUE(m_frame->m_workerThreads.empty());
    EXPECT_EQ(ProfileText("Digital Options", "9800"), "0");
    EXPECT_EQ(ProfileText("Digital Options", "9801"), "0");
    EXPECT_EQ(ProfileText("Digital Options", "Flags"),
              FormatString("%d", int(DigitalIOFlags::SafeStage | DigitalIOFlags::IndexedFileList)));
}

TEST_F(DigitalOptionsTest, SwitchingTheFunctionsOnWithoutADeviceSaysSoAndTurnsThemOff) {
    CString shown;
    CModalResponderScope answer([&](CModalRequest& request) {
        if (request.kind == ModalKind::MessageBox) {
            shown = request.text;
            return INT_PTR(IDOK);
        }
        auto* dlg = dynamic_cast<CDigitalOptionsDlg*>(request.window);
        dlg->Toggle(0);
        EXPECT_TRUE(dlg->IsTicked(1));
        PressCaption(dlg, "OK");
        return INT_PTR(IDCANCEL);
    });
    m_frame->SendMessage(WM_COMMAND, ID_DIGITAL_OPTIONS, 0);
    EXPECT_EQ(shown, "The Digital I/O device failed to initialize.\n\nI/O services have been disabled.");
    EXPECT_FALSE(systemState.digitalIO.TestBits(DigitalIOFlags::Installed));
    EXPECT_TRUE(m_frame->m_workerThreads.empty());
    EXPECT_EQ(ProfileText("Digital Options", "9800"), "0");

    CModalResponderScope cancel([](CModalRequest&) { return INT_PTR(IDCANCEL); });
    m_frame->SendMessage(WM_COMMAND, ID_DIGITAL_OPTIONS, 0);
    EXPECT_FALSE(systemState.digitalIO.TestBits(DigitalIOFlags::Installed)) << "Cancel changes nothing";
}
