// The table-control test from the Tests menu: the registered build of the table control comes up on
// the dialog with its own display, against the in-process simulated machine.
#include <QWidget>
#include <fstream>
#include <sstream>
#include "framework/core/clock.h"
#include "framework/gui/controlregistry.h"
#include "framework/gui/controlsite.h"
#include "ornclean/drotestdlg.h"
#include "ornclean/interfacedlg.h"
#include "sim/simulator.h"
#include "cleantestapp.h"

namespace ornclean {
namespace {
using namespace ornclean::test;

// Both tests drive the program's menu while the simulated machine runs inside the test process. A
// test registers a build of the control, calls ShowTest to open the dialog, and compares the title
// that comes back.
class CleanDroTest : public CleanAppTest {
protected:
    void SetUp() override {
        CleanAppTest::SetUp();
        CClock::SetManual(true);
        CSimulatorOptions options;
        options.settings.startHomed = true;
        options.settings.servoPeriodMs = 0;
        options.headLine = false;
        CString error;
        ASSERT_TRUE(m_sim.Start(options, error)) << error;
    }
    void TearDown() override {
        // The base fixture is taken down while the simulator still runs; the machine stops only
        // afterwards.
        CleanAppTest::TearDown();
        m_sim.Stop();
    }
    // The title of the display the test dialog shows, or "not shown".
    CString ShowTest() {
        // This value survives when the dialog never opens or has no control at IDC_STAGERA, so the
        // failure to open can be tested as an ordinary result.
        CString shown = "not shown";
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            auto* dlg = dynamic_cast<CDroTestDlg*>(r.window);
            EXPECT_NE(dlg, nullptr) << r.Describe();
            if (!dlg) return IDCANCEL;
            CWnd* control = dlg->GetDlgItem(IDC_STAGERA);
            EXPECT_TRUE(control && control->GetControlSite() && control->GetControlSite()->HasControl());
            if (control) shown = control->GetSafeHwnd()->windowTitle().toStdString();
            PressButton(dlg, IDOK);
            return IDOK;
        });
        // The responder above runs inside this call and fills shown by reference, so the title is
        // complete when Pick returns.
        Pick({"Tests", "Test Stagera"});
        return shown;
    }
    void RegisterVariant(int variant) {
        CString error;
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(AfxRegisterControlLibrary(InstalledInterfacesFolder() + InterfaceFile(variant), &error), CTL_OK) << error;
    }
    static std::string MainProfileText() {
        std::ifstream in(MainProfile().GetPath().c_str());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    CSimulator m_sim;
};

TEST_F(CleanDroTest, TheRegisteredBuildComesUpWithItsOwnDisplay) {
    Start();
    // Read after Start, so that what the program writes while starting does not count. The
    // comparison at the end then covers the registrations and both dialogs.
    const std::string profile = MainProfileText();
    RegisterVariant(16);
    EXPECT_EQ(ShowTest(), "Stagera Control");
    // Variant 18 is registered over 16 without unregistering first, and the new build has to win.
    RegisterVariant(18);
    EXPECT_EQ(ShowTest(), "Stagera Control (PMAC)");
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(MainProfileText(), profile);
}

TEST_F(CleanDroTest, WithTheClassUnregisteredTheDialogDoesNotOpen) {
    Start();
    RegisterVariant(16);
    // Registering first and then unregistering gives a known state, whatever was registered before
    // the test.
    ASSERT_EQ(AfxUnregisterControlLibrary(InstalledInterfacesFolder() + InterfaceFile(16)), CTL_OK);
    EXPECT_EQ(ShowTest(), "not shown");
    EXPECT_TRUE(Log().empty());
}

}  // namespace
}  // namespace ornclean
