// OrnCalibration against the in-process simulated machine: the real table control on the client
// library's channel and the simulator's laser unit on COM3.
#include "calframetest.h"
#include "orncalibration/laserconfigdlg.h"
#include "sim/simulator.h"

namespace {
class CalSimTest : public CalFrameTest {
protected:
    void SetUp() override {
        CalFrameTest::SetUp();
        CSimulatorOptions options;
        options.tableLine = options.headLine = options.mailbox = false;
        options.settings.homingSpeed = 20.0;
        options.settings.acceleration = 200.0;
        CString error;
        ASSERT_TRUE(m_sim.Start(options, error)) << error;
        Register(ORNVIK_STAGERA_CLIENTLIB);
        Register(ORNVIK_CHART_CONTROL);
        Start();
    }
    void TearDown() override {
        CalFrameTest::TearDown();
        m_sim.Stop();
    }
    template <class Look>
    auto Locked(Look look) {
        std::lock_guard lock(m_sim.Core().mutex);
        return look(m_sim.Core());
    }
    CSimulator m_sim;
};

TEST_F(CalSimTest, HomeFromThePromptStripHomesTheMachineAndThePromptMovesOn) {
    ASSERT_TRUE(PumpUntil([&] { return m_frame->m_nPromptState == 1; }, 20000)) << "a position report arrives";
    EXPECT_EQ(ItemText(&m_frame->m_wndPromptStrip, IDC_PROMPT), "CMM must be Homed before calibration.");
    WithSteppedClock([&] { PressButton(&m_frame->m_wndPromptStrip, IDC_UPDATE); });
    EXPECT_TRUE(PumpUntil([&] { return Locked([](CSimCore& c) { return c.machine.Homed(); }); }, 60000));
    ASSERT_TRUE(PumpUntil([&] { return m_frame->m_nPromptState == 2; }, 10000));
    EXPECT_EQ(ItemText(&m_frame->m_wndPromptStrip, IDC_PROMPT), "Laser is not attached. Please run Laser Configuration.");
    EXPECT_EQ(ItemText(&m_frame->m_wndMachineStrip, IDC_HOME), "Is Homed");
    EXPECT_TRUE(PumpUntil([&] { return ItemText(&m_frame->m_wndMachineStrip, IDC_MOTORS) == "On"; }, 5000));
    // Closing switches the motors off.
    Close();
    EXPECT_TRUE(PumpUntil([&] { return !Locked([](CSimCore& c) { return c.machine.MotorsAreOn(); }); }, 5000));
}

TEST_F(CalSimTest, TheLaserConfigurationAttachesTheSimulatedUnitAndShowsItsValues) {
    SetStoredPort(3);
    std::vector<CString> states;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        auto* dlg = dynamic_cast<CLaserConfigDlg*>(r.window);
        EXPECT_NE(dlg, nullptr) << r.Describe();
        if (!dlg) return IDCANCEL;
        auto watch = [&](const char* state) {
            const bool seen = PumpUntil([&] { return ItemText(dlg, IDC_CONNECTION) == state; }, 15000);
            EXPECT_TRUE(seen) << state << ", showing " << ItemText(dlg, IDC_CONNECTION);
            if (seen) states.push_back(state);
        };
        watch("Initializing");
        watch("ATC Update");
        watch("Connected");
        EXPECT_EQ(ItemText(dlg, IDC_AIR_PRESSURE), "29.91");
        EXPECT_EQ(ItemText(dlg, IDC_AIR_TEMP), "68.04");
        EXPECT_EQ(ItemText(dlg, IDC_MATERIAL_TEMP), "68.037");
        // After "LY" field 2 is the intensity, drawn as the bar.
        EXPECT_TRUE(PumpUntil([&] { return dlg->m_IntensityBar.GetPos() == 8; }, 5000));
        EXPECT_TRUE(dlg->m_IntensityBar.IsWindowVisible());
        const double x = Locked([](CSimCore& c) { return c.laser.Displacement(c.machine.TruePosition()); });
        EXPECT_NEAR(std::atof(ItemText(dlg, IDC_DISPLACEMENT).c_str()), x, 1e-4);
        // The box starts clear although the update ended in "LY": the first tick sends "LY" again.
        PressCaption(dlg, "Alignment");
        PressCaption(dlg, "Alignment");
        EXPECT_TRUE(PumpUntil([&] { return !dlg->m_IntensityBar.IsWindowVisible(); }, 5000));
        PressCaption(dlg, "OK");
        return IDOK;
    });
    PressCaption(&m_frame->m_wndMachineStrip, "Laser");
    EXPECT_EQ(states, (std::vector<CString>{"Initializing", "ATC Update", "Connected"}));
    EXPECT_TRUE(m_frame->IsLaserAttached());
    const std::vector<CString> commands = Locked([](CSimCore& c) { return c.laser.Commands(); });
    EXPECT_EQ(commands, (std::vector<CString>{"SDS", "DS", "CRRTF", "LY", "LY", "AK"}));
    ASSERT_NE(Project(), nullptr);
    EXPECT_NEAR(Project()->GetCurrentChart()->m_dAirPressure, 29.91, 0.01);
}
}  // namespace
