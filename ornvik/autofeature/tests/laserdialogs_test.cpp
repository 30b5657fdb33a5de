// The line laser's exposure sweep and counts over a scripted library, and the laser dialogs over a host
// that records what they hand on: the configuration's range check and what its OK stores and sends, and
// the speed Start Scan keeps.
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>
#include "framework/core/profile.h"
#include "framework/gui/modal.h"
#include "framework/gui/tests/support/commandcensus.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/autofeature/laserlibrary.h"
#include "ornvik/autofeature/laserscan.h"
#include "ornvik/autofeature/lduconfig.h"
#include "ornvik/autofeature/scandialoghost.h"
#include "ornvik/machine/hosts/stagera.h"

namespace {
struct Call {
    int sensor, parameter, value;
    bool operator==(const Call&) const = default;
};

// A library whose profiles hold as many points as pointsAt gives for the exposure last set.
class ScriptedLaser : public CLaserLibrary {
public:
    bool IsLoaded() const override { return loaded; }
    int Set(int sensor, int parameter, int value) override {
        calls.push_back({sensor, parameter, value});
        if (parameter == kExposureParameter) exposureUs = value;
        return 0;
    }
    int Read(short, int* count, double* records) override {
        ++reads;
        // A failed read returns before writing, so the caller's count and records keep what they
        // held.
        if (failRead) return 1;
        const int n = pointsAt ? pointsAt(exposureUs) : 0;
        // The first n records hold 0.1 twice and the others kNoPoint twice, while count reports
        // the full kProfileRecords either way. The number of valid points can therefore come only
        // from looking at the values. The caller's buffer needs room for two doubles per record.
        for (int i = 0; i < kProfileRecords; ++i) records[2 * i] = records[2 * i + 1] = i < n ? 0.1 : kNoPoint;
        *count = kProfileRecords;
        return 0;
    }
    bool loaded = true, failRead = false;
    int exposureUs = 0, reads = 0;
    std::function<int(int us)> pointsAt;
    std::vector<Call> calls;
};

class RecordingHost : public CScanDialogHost {
public:
    CStagera& Table() override { return table; }
    CLaserLibrary& Laser() override { return laser; }
    bool IsDccOn() const override { return true; }
    int CurrentCommand() const override { return 0; }
    void GetMachinePosition(double* out) const override { out[0] = out[1] = out[2] = 1.0; }
    void SetScanApproach(int) override {}
    void BeginSurfaceScan2D() override {}
    CString StylusDiameterText() const override { return {}; }
    void SetTracer(double, int) override {}
    short LaserSensor() const override { return 0; }
    // A reference, so a dialog that assigns through it changes exposure directly; the tests read
    // that field to see what OK stored.
    double& LaserExposure() override { return exposure; }
    int LaserDensity() const override { return 480; }
    double* PassStart() override { return start; }
    double* PassStop() override { return stop; }
    void SetShowGraphicsAtEnd(bool show) override { showGraphics = show; }
    void LaserCenterRange() override {}
    void RunLaserPasses(int passes, double speed) override { runs.push_back({passes, speed}); }
    void ActivateModeJoy(int) override {}
    void ToggleTargetHoming() override {}

    CStagera table;
    ScriptedLaser laser;
    double exposure = 0.008333333333333;
    double start[3] = {}, stop[3] = {};
    bool showGraphics = false;
    std::vector<std::pair<int, double>> runs;
};

class LaserDialogsTest : public GuiTest {
protected:
    // The dialog shown modally with use run on it; message boxes are collected and answered OK.
    template <class Dialog>
    INT_PTR Show(Dialog& dlg, const std::function<void(Dialog&)>& use) {
        // Message boxes raised while use runs come back into this same responder, so the kind is
        // checked first. The IDCANCEL closes a dialog that use left open; when use has already
        // ended it through OnOK, DoModal is expected to return IDOK.
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                messages.push_back(r.text);
                return IDOK;
            }
            use(dlg);
            return IDCANCEL;
        });
        return dlg.DoModal();
    }
    RecordingHost host;
    std::vector<CString> messages;
};
}  // namespace

// The sweep keeps the first exposure with the highest count and adds 0.002. With all profiles
// empty that is 0.000001 + 0.002 = 0.002001, and with equal counts from 0.004001 on it is
// 0.006001. For a best of 0.015001 the sum 0.017001 is too high, so 0.0166 comes back.
TEST_F(LaserDialogsTest, TheAutoExposureTakesTheFirstBestExposureWithAMarginBelowTheLimit) {
    struct Case {
        const char* what;
        std::function<int(int)> pointsAt;
        double result;
    } cases[] = {
        {"every profile empty", [](int) { return 0; }, 0.002001},
        {"the most points at 0.015001", [](int us) { return us / 1000 == 15 ? 300 : 10; }, 0.0166},
        {"equal counts from 0.004001 on", [](int us) { return us / 1000 >= 4 ? 200 : 5; }, 0.006001},
    };
    for (const Case& c : cases) {
        host.laser.calls.clear();
        host.laser.pointsAt = c.pointsAt;
        std::vector<int> counts;
        EXPECT_NEAR(AutoExposure(host.laser, 0, [&](int n) { counts.push_back(n); }), c.result, 1e-12) << c.what;
        EXPECT_EQ(counts.size(), 17u) << c.what << ": 0.000001 to 0.016001 by 0.001";
        // Each of the 17 steps and the final result makes two calls, 36 in all. ASSERT stops the
        // test on a shorter list, as the lines below index up to 35.
        ASSERT_EQ(host.laser.calls.size(), 2u * 18) << c.what;
        EXPECT_EQ(host.laser.calls[2 * 16].value / 1000, 16) << c.what << ": the last of the sweep";
        const int us = ExposureMicroseconds(c.result);
        EXPECT_EQ(host.laser.calls[2 * 17], (Call{-1, 8, us})) << c.what << ": the result is sent";
        EXPECT_EQ(host.laser.calls[2 * 17 + 1], (Call{-1, 9, us})) << c.what;
    }
    EXPECT_EQ(ExposureMicroseconds(0.0083333), 8333);
}

TEST_F(LaserDialogsTest, WithoutTheLibraryNothingIsCalledAndAFailedReadSaysSo) {
    host.laser.loaded = false;
    // The count is 0 without a read, and neither the sweep nor a direct setting reaches the
    // library.
    EXPECT_EQ(CountValidPoints(host.laser, 0), 0);
    AutoExposure(host.laser, 0);
    SetExposure(host.laser, 0.005);
    EXPECT_TRUE(host.laser.calls.empty());
    EXPECT_EQ(host.laser.reads, 0);

    host.laser.loaded = true;
    host.laser.failRead = true;
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        messages.push_back(r.text);
        return IDOK;
    });
    EXPECT_EQ(CountValidPoints(host.laser, 0), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Find("There are no active or qualified stylus available."), 0);
}

TEST_F(LaserDialogsTest, TheConfigurationRefusesAnExposureOutOfRangeAndOkStoresAndSendsTheRest) {
    host.laser.pointsAt = [](int) { return 120; };
    CLduConfig refused(host);
    bool open = false;
    Show<CLduConfig>(refused, [&](CLduConfig& dlg) {
        EXPECT_EQ(dlg.m_strCount, CString("120"));
        dlg.SetDlgItemText(CLduConfig::IDC_EXPOSURE, "0.02");
        // Emptied after the dialog has opened, so the list shows only what OnOK sends.
        host.laser.calls.clear();
        dlg.OnOK();
        // Visibility has to be read here, because the dialog has ended once Show returns.
        open = dlg.IsWindowVisible() != FALSE;
        EXPECT_EQ(dlg.GetNoteText().Find("The exposure setting entered is out of range."), 0) << dlg.GetNoteText();
    });
    EXPECT_TRUE(open);
    EXPECT_TRUE(host.laser.calls.empty());
    EXPECT_DOUBLE_EQ(host.exposure, 0.008333333333333);

    CLduConfig dialog(host);
    EXPECT_EQ(Show<CLduConfig>(dialog, [&](CLduConfig& dlg) {
        // The orientations are indexes here, and OK turns them into the codes that are stored and
        // sent: H index 0 becomes 1 and V index 1 becomes 4.
        dlg.m_nHOrient = 0;
        dlg.m_nVOrient = 1;
        // This copies the members into the controls, so it has to run before the texts are typed
        // or it could overwrite them.
        dlg.UpdateData(FALSE);
        dlg.SetDlgItemText(CLduConfig::IDC_EXPOSURE, "0.005");
        dlg.SetDlgItemText(CLduConfig::IDC_FILTER, "0.002");
        host.laser.calls.clear();
        dlg.OnOK();
    }), IDOK);
    EXPECT_DOUBLE_EQ(host.exposure, 0.005);
    CProfile& profile = AfxGetProfile();
    EXPECT_DOUBLE_EQ(profile.GetProfileDouble("PROBE SETTINGS", "Exposure", 0.0), 0.005);
    EXPECT_DOUBLE_EQ(profile.GetProfileDouble("PROBE SETTINGS", "Filter", 0.0), 0.002);
    EXPECT_EQ(profile.GetProfileInt("PROBE SETTINGS", "RPS H Orient", 0), 1);
    EXPECT_EQ(profile.GetProfileInt("PROBE SETTINGS", "RPS V Orient", 0), 4);
    // The exposure goes out twice, under 8 and 9, followed by the two orientations. The filter is
    // kept in the profile but not sent.
    const std::vector<Call> sent = {{-1, 8, 5000}, {-1, 9, 5000}, {-1, 10, 1}, {-1, 11, 4}};
    EXPECT_EQ(host.laser.calls, sent);
}

TEST_F(LaserDialogsTest, StartScanKeepsTheSpeedInItsLimitsAndWithoutConstantMotionMovesNothing) {
    // A speed that is too low is raised to 0.01, and text that is not a number ends there too. One
    // that is too high falls back to 0.05 and not to the nearest accepted value: 2.0 gives 0.05,
    // while 1.0 is kept.
    struct Case {
        const char* typed;
        double stored;
    } cases[] = {{"0.0005", 0.01}, {"2.0", 0.05}, {"1.0", 1.0}, {"abc", 0.01}};
    for (const Case& c : cases) {
        // The host is shared by the cases but the dialog is new, so both points have to be taken
        // again before Start Scan is enabled.
        CLaserScan dlg(host);
        host.runs.clear();
        Show<CLaserScan>(dlg, [&](CLaserScan& d) {
            EXPECT_FALSE(d.GetDlgItem(CLaserScan::IDC_START_SCAN)->IsWindowEnabled()) << "no points taken";
            d.OnStartPoint();
            d.OnStopPoint();
            EXPECT_TRUE(d.GetDlgItem(CLaserScan::IDC_START_SCAN)->IsWindowEnabled());
            d.m_bConstantMotion = 0;
            d.m_bShowGraphicsAtEnd = 1;
            d.m_strSpeed = c.typed;
            d.UpdateData(FALSE);
            d.OnStartScan();
        });
        // Neighbouring cases store different speeds, so a value left in the profile by the case
        // before would be noticed.
        EXPECT_DOUBLE_EQ(AfxGetProfile().GetProfileDouble("DCC Settings", "RPS Scan Speed", 0.0), c.stored) << c.typed;
        EXPECT_TRUE(host.showGraphics);
        EXPECT_TRUE(host.runs.empty()) << c.typed;
    }
    // With Constant Motion the passes run at that speed.
    CLaserScan dlg(host);
    // Constant Motion is not set here: the new dialog has to open with it on, although the cases
    // above turned it off.
    Show<CLaserScan>(dlg, [&](CLaserScan& d) {
        d.OnStartPoint();
        d.OnStopPoint();
        d.m_strPasses = "3";
        d.m_strSpeed = "0.2";
        d.UpdateData(FALSE);
        d.OnStartScan();
    });
    ASSERT_EQ(host.runs.size(), 1u);
    EXPECT_EQ(host.runs[0], (std::pair<int, double>{3, 0.2}));
}

TEST_F(LaserDialogsTest, EveryMenuItemOfTheLaserScanReachesAHandlerThatTakesIt) {
    CLaserScan dlg(host);
    Show<CLaserScan>(dlg, [](CLaserScan& d) {
        d.OnStartPoint();
        d.OnStopPoint();
        // The scans' shared DCC Settings menu, whatever other dialog registers a menu too.
        CMenu* menu = d.GetMenu();
        // ASSERT returns from this lambda only; Show's responder then still closes the dialog.
        ASSERT_NE(menu, nullptr);
        CString caption;
        menu->GetMenuString(0, caption, MF_BYPOSITION);
        EXPECT_EQ(caption, CString("&DCC Settings"));
        CMenu* dcc = menu->GetSubMenu(0);
        ASSERT_NE(dcc, nullptr);
        std::vector<UINT> ids;
        for (int i = 0; i < dcc->GetMenuItemCount(); ++i) ids.push_back(dcc->GetMenuItemID(i));
        // The stand-off and over-travel of the shared DCC Settings menu have no handler here.
        constexpr UINT kStandOff = 1119, kOverTravel = 232;
        // The 0 is the separator, for which GetMenuItemID returns 0.
        EXPECT_EQ(ids, (std::vector<UINT>{kStandOff, kOverTravel, 0, CLaserScan::ID_JOYSTICK_MODE,
                                          CLaserScan::ID_TARGET_HOMING}));
        // An empty result means that no item lacks a handler, apart from the two listed with their
        // reason.
        EXPECT_EQ(MenuGaps(d, d.GetMenu(), {{kStandOff, "no handler in the laser scan"},
                                            {kOverTravel, "no handler in the laser scan"}}),
                  std::vector<std::string>{});
    });
}
