// OrnCalibration started in a fresh home before the main program ever ran there: the controls that lie
// beside it are registered by the start-up itself, and a control it still cannot have is named to the
// operator before the program ends.
#include <filesystem>
#include "calframetest.h"
#include "controls/chart/chartids.h"
#include "framework/core/profile.h"
#include "ornvik/app/installation.h"
#include "ornvik/machine/hosts/stagera.h"
#include "sim/simulator.h"

namespace {
// canonical resolves links, so the path can be compared with the registered one as text. It throws
// when the library is not there, which fails the test at that point.
CString Beside(const char* library) {
    return std::filesystem::canonical((AfxGetInstallationFolder() + library).c_str()).string();
}

// The simulated machine runs, as the README's first steps have it; nothing is registered yet.
class CalFirstContactTest : public CalFrameTest {
protected:
    void SetUp() override {
        CalFrameTest::SetUp();
        CSimulatorOptions options;
        // Just the simulated machine is wanted here, so the two lines and the mailbox stay off.
        options.tableLine = options.headLine = options.mailbox = false;
        CString error;
        ASSERT_TRUE(m_sim.Start(options, error)) << error;
    }
    void TearDown() override {
        // The base is torn down first, so the simulator is still running while that happens.
        CalFrameTest::TearDown();
        m_sim.Stop();
    }
    CSimulator m_sim;
};

TEST_F(CalFirstContactTest, OnAFreshHomeTheFrameComesUpOverTheControlsBesideTheProgram) {
    // If an earlier run had left a registration behind, the checks below would pass without the
    // start-up doing anything.
    ASSERT_TRUE(AfxGetRegisteredControlLibrary(CStagera::kClassId).IsEmpty()) << "the home is fresh";
    std::vector<CString> messages;
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        messages.push_back(r.text);
        return IDOK;
    });
    Start();
    // The text behind the check is evaluated only on a failure, when the vector has a first
    // element.
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_TRUE(m_frame->IsWindowVisible());
    EXPECT_TRUE(m_frame->m_Stagera.IsAvailable()) << m_frame->m_Stagera.GetControlErrorText();
    EXPECT_TRUE(m_frame->m_Chart.IsAvailable()) << m_frame->m_Chart.GetControlErrorText();
    EXPECT_EQ(AfxGetRegisteredControlLibrary(CStagera::kClassId), Beside("libstagera.so"));
    EXPECT_EQ(AfxGetRegisteredControlLibrary(kChartClassId), Beside("libchart.so"));
}

// One case of the test below: the suffix of its name, the control to break and the opening of the
// expected message.
struct MissingControl {
    const char* name;
    const char* classId;
    const char* message;
};

class CalMissingControlTest : public CalFirstContactTest, public ::testing::WithParamInterface<MissingControl> {};

TEST_P(CalMissingControlTest, AControlWhoseLibraryIsGoneIsNamedAndTheProgramEnds) {
    const CString missing = CString(TestHome()) + "/gone/control.so";
    // The class is registered beforehand with a path in a folder that does not exist. The start-up
    // must report that path and not fall back to the library beside the program.
    CProfile(AfxGetControlRegistrationFile()).WriteProfileString(kControlsSection, GetParam().classId, missing.c_str());
    std::vector<CString> messages;
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        messages.push_back(r.text);
        return IDOK;
    });
    // InitInstance is called directly, because here the start is expected to fail.
    EXPECT_FALSE(m_app->InitInstance());
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
    ASSERT_EQ(messages.size(), 1u);
    // Position 0 means that the message begins with this text; the path of the library follows
    // somewhere after it.
    EXPECT_EQ(messages[0].Find(GetParam().message), 0) << messages[0];
    EXPECT_NE(messages[0].Find(missing.c_str()), -1) << messages[0];
    EXPECT_EQ(m_app->ExitInstance(), 1);
}

// The generator turns the name into the last part of the test's name, so it has to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Controls, CalMissingControlTest,
    ::testing::Values(
        MissingControl{"Chart", kChartClassId, "OrnCalibration cannot start: the chart control cannot be created.\n\n"},
        MissingControl{"Table", CStagera::kClassId,
                       "OrnCalibration cannot start: the machine-table control cannot be created.\n\n"}),
    [](const ::testing::TestParamInfo<MissingControl>& info) { return std::string(info.param.name); });
}  // namespace
