// The touch-scan dialogs driven as the operator drives them: their buttons, F2 and F5, the constant
// clearance box, the grid field, and what closing them does.
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/hotkey.h"
#include "framework/gui/keyboard.h"
#include "framework/gui/modal.h"
#include "framework/gui/tests/support/commandcensus.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/autofeature/pointscans.h"
#include "ornvik/autofeature/radialcontourscan.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/systemstate.h"
#include "scantest.h"

namespace {
// Runs the scan dialogs as modal windows on a fake host that supplies hits and records messages,
// targets and drives. A test hands Run a callback that presses buttons, sends hot keys and reads
// fields while the window is open; what closing leaves behind is checked on the host afterwards.
// The steps within a test build on one another: teach, then build the path, then teach and remove
// a zone. SetUp puts the part slot, the stand-off and the stored grid back to known values,
// because these live outside the fixture.
class ScanDialogTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ResetPcsTable(false);
        CurrentPcsSlot = 0;
        standOff = 0.2;
        // The grid test ends with 0.05 stored in this section. Left there, a later dialog would
        // open with it instead of the 0.1000 that the tests read.
        AfxGetProfile().DeleteSection("Scan");
    }
    template <class D>
    void Run(D& dlg, const std::function<void(D&)>& act) {
        // DoModal does not return until the dialog ends, so the work is done from inside the modal
        // answer. A request for a window other than dlg is answered with OK, and the act goes on.
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (r.window == &dlg) {
                act(dlg);
                // The act may have closed the dialog itself. If it is still open it is ended here,
                // otherwise DoModal would go on waiting.
                if (dlg.GetSafeHwnd() && dlg.IsWindowVisible()) dlg.EndDialog(IDCANCEL);
            }
            return IDOK;
        });
        dlg.DoModal();
    }
    // The high word of lParam carries the virtual key and the low word, the modifiers, stays 0.
    // SendMessage returns after the handler has run, so the caller can check the result at once.
    static void Key(CWnd& d, int id, UINT key) { d.SendMessage(WM_HOTKEY, WPARAM(id), MAKELPARAM(0, key)); }
    static CString Read(CWnd& d, int id) {
        CString text;
        d.GetDlgItemText(id, text);
        return text;
    }
    // IsWindowVisible also depends on the parent windows, so the answer has a meaning while the
    // dialog is on the screen, that is, inside Run.
    static bool Shown(CWnd& d, int id) { return d.GetDlgItem(id)->IsWindowVisible() != FALSE; }
    void Corners() {
        for (const auto& c : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}}) host.Hit(c.first, c.second, 0.5);
    }

    CFakeScanHost host;
};

TEST_F(ScanDialogTest, TheFourPointDialogTeachesBuildsAndEndsAnExclusionCaptureOnF5) {
    C4PtScan dlg(host);
    using D = C4PtScan;
    Run<D>(dlg, [&](D& d) {
        EXPECT_EQ(Read(d, CScanSubClass::IDC_WARNING), AfxLoadString(120));
        EXPECT_EQ(Read(d, D::IDC_GRID), "0.1000");
        // Building before teaching gives message 582 and the count -1, which the warning line
        // shows through text 142 while the size field stays empty.
        PressButton(&d, D::IDC_BUILD_PATH);
        EXPECT_EQ(host.messages, std::vector<CString>{AfxLoadString(582)});
        EXPECT_EQ(Read(d, CScanSubClass::IDC_WARNING), FormatString(AfxLoadString(142).c_str(), -1));
        EXPECT_EQ(Read(d, CScanSubClass::IDC_CLOUD_SIZE), "") << "no point, no size";
        PressButton(&d, D::IDC_TEACH_CIRCLE_ZONE);
        EXPECT_EQ(host.Features().session.command, 0) << "no zone before the boundary";

        PressButton(&d, D::IDC_TEACH);
        EXPECT_EQ(host.Features().session.command, 526);
        EXPECT_EQ(host.Features().session.requiredHits, 4);
        Corners();
        d.OnCaptureComplete();
        EXPECT_TRUE(d.Scan().taught);
        EXPECT_FALSE(host.Features().session.HasHits());
        EXPECT_EQ(Read(d, CScanSubClass::IDC_WARNING), AfxLoadString(141));
        d.SetDlgItemText(D::IDC_GRID, "0.25");
        PressButton(&d, D::IDC_BUILD_PATH);
        const int all = int(host.points.size());
        EXPECT_EQ(Read(d, CScanSubClass::IDC_CLOUD_SIZE), FormatString("%d", all));

        PressButton(&d, D::IDC_TEACH_CIRCLE_ZONE);
        EXPECT_EQ(host.Features().session.command, 115);
        // Three hits 0.3 from the middle (0.5, 0.5) describe the zone. F5 after two is refused and
        // keeps them, so one more hit is enough for the next F5.
        host.Hit(0.5 + 0.3, 0.5, 0.5);
        host.Hit(0.5, 0.5 + 0.3, 0.5);
        Key(d, CScanDialog::kHotKeyF5, VK_F5);
        EXPECT_EQ(host.messages.back(), "You must have at least 3 points captured");
        EXPECT_EQ(host.Features().session.HitCount(), 2) << "the hits stay for another try";
        host.Hit(0.5 - 0.3, 0.5, 0.5);
        Key(d, CScanDialog::kHotKeyF5, VK_F5);
        EXPECT_EQ(host.Features().session.command, 0);
        // The centre and its four neighbours at 0.25 lie inside 0.3.
        EXPECT_EQ(Read(d, CScanSubClass::IDC_WARNING), FormatString(AfxLoadString(151).c_str(), 5));
        PressButton(&d, D::IDC_REMOVE);
        EXPECT_EQ(int(host.points.size()), all - 5);
        EXPECT_EQ(Read(d, CScanSubClass::IDC_CLOUD_SIZE), FormatString("%d", all - 5));
    });
    EXPECT_TRUE(host.points.empty()) << "closing empties the targets";
    EXPECT_EQ(host.autoRunStops, 0) << "closing the 4-point dialog leaves an automatic run alone";
}

TEST_F(ScanDialogTest, TheConstantClearanceBoxHidesTheRunToolsOfEachDialog) {
    C4PtScan four(host);
    Run<C4PtScan>(four, [&](C4PtScan& d) {
        for (int id : {int(C4PtScan::IDC_PAUSE), int(C4PtScan::IDC_RESTART), int(C4PtScan::IDC_COMPLETE)})
            EXPECT_TRUE(Shown(d, id));
        PressButton(&d, CScanDialog::IDC_CONSTANT_Z);
        EXPECT_TRUE(d.Scan().constantClearance);
        for (int id : {int(C4PtScan::IDC_PAUSE), int(C4PtScan::IDC_RESTART), int(C4PtScan::IDC_COMPLETE)})
            EXPECT_FALSE(Shown(d, id)) << id;
        EXPECT_TRUE(Shown(d, C4PtScan::IDC_EXECUTE));
    });
    CRadialContourScan radial(host);
    Run<CRadialContourScan>(radial, [&](CRadialContourScan& d) {
        PressButton(&d, CScanDialog::IDC_CONSTANT_Z);
        using R = CRadialContourScan;
        for (int id : {int(R::IDC_PAUSE), int(R::IDC_RESTART), int(R::IDC_COMPLETE)}) EXPECT_FALSE(Shown(d, id)) << id;
        // The box toggles: a second press brings the three tools back.
        PressButton(&d, CScanDialog::IDC_CONSTANT_Z);
        for (int id : {int(R::IDC_PAUSE), int(R::IDC_RESTART), int(R::IDC_COMPLETE)}) EXPECT_TRUE(Shown(d, id)) << id;
    });
}

TEST_F(ScanDialogTest, ClosingTheTwoPointDialogStopsAnAutomaticRunAndF2DrivesTheTaughtPath) {
    C2PtScan dlg(host);
    Run<C2PtScan>(dlg, [&](C2PtScan& d) {
        EXPECT_EQ(Read(d, CScanSubClass::IDC_WARNING), AfxLoadString(59218));
        Key(d, CScanDialog::kHotKeyF2, VK_F2);
        EXPECT_EQ(host.pathDrives, 1);
        PressButton(&d, C2PtScan::IDC_TEACH);
        EXPECT_EQ(host.Features().session.command, 526);
        EXPECT_EQ(host.Features().session.requiredHits, 2);
        host.Hit(1.0, 2.0, 0.5);
        host.Hit(1.0, 3.0, 0.5);
        d.OnCaptureComplete();
        EXPECT_TRUE(d.Scan().taught);
        // The hits lie at Y 2 and 3, so 2.0000 is the first end of the line and not its middle,
        // 2.5.
        EXPECT_EQ(Read(d, CScanDialog::IDC_CENTRE_Y), "2.0000");
        d.SetDlgItemText(C2PtScan::IDC_GRID, "0.3");
        PressButton(&d, C2PtScan::IDC_BUILD_PATH);
        // Length 1 at grid 0.3 gives targets at 0, 0.3, 0.6 and 0.9; the second end at 1.0 gets
        // none.
        EXPECT_EQ(host.points.size(), 4u);
        EXPECT_EQ(d.Scan().approachDirection, CScanSubClass::kDirPlusX);
    });
    EXPECT_EQ(host.autoRunStops, 1);
}

TEST_F(ScanDialogTest, AGridDistanceThatIsNoLengthIsRefusedAndTheLastOneStays) {
    CRadialContourScan dlg(host);
    Run<CRadialContourScan>(dlg, [&](CRadialContourScan& d) {
        // No number, a negative one, zero, and a number with something after it: each must leave
        // 0.1 in the scan, put 0.1000 back in the field and keep the teach from starting.
        for (const char* text : {"abc", "-0.5", "0", "0.2x"}) {
            host.messages.clear();
            d.SetDlgItemText(CRadialContourScan::IDC_GRID, text);
            PressButton(&d, CRadialContourScan::IDC_TEACH);
            ASSERT_EQ(host.messages.size(), 1u) << text;
            EXPECT_NE(host.messages[0].Find(text), -1) << host.messages[0];
            EXPECT_EQ(d.Scan().gridDistance, 0.1);
            EXPECT_EQ(Read(d, CRadialContourScan::IDC_GRID), "0.1000");
            EXPECT_EQ(host.Features().session.command, 0) << "no teach on a refused grid";
        }
        d.SetDlgItemText(CRadialContourScan::IDC_GRID, "0.05");
        PressButton(&d, CRadialContourScan::IDC_TEACH);
        EXPECT_EQ(d.Scan().gridDistance, 0.05);
        EXPECT_EQ(host.Features().session.command, 59215);
    });
    // Read after the dialog has closed, with 0.0 as the fallback, so a value that was not stored
    // fails the check.
    EXPECT_EQ(AfxGetProfile().GetProfileDouble("Scan", "Grid Dist", 0.0), 0.05) << "kept for the next time";
}
// The circle that the measuring routine hands over teaches the radial contour dialog as F5 teaches it from
// the same hits, in a part system turned and moved: the same boundary, texts and path; an exclusion circle
// handed over the same way counts its targets, and Remove takes them out.
TEST_F(ScanDialogTest, TheMeasuringRoutinesCircleTeachesTheRadialDialogAsF5Does) {
    constexpr std::int16_t kTurned = 9;
    view_tp& v = PcsTable[kTurned];
    // A turn of 30 degrees about Z and a shift in all three axes, so a conversion between part and
    // machine coordinates that is left out or done twice moves the circle.
    const double c = std::cos(M_PI / 6.0), n = std::sin(M_PI / 6.0);
    v.origin[0] = 5.0, v.origin[1] = -3.0, v.origin[2] = 1.0;
    v.axes[0][0] = c, v.axes[0][1] = n, v.axes[0][2] = 0.0;
    v.axes[1][0] = -n, v.axes[1][1] = c, v.axes[1][2] = 0.0;
    v.axes[2][0] = 0.0, v.axes[2][1] = 0.0, v.axes[2][2] = 1.0;
    CurrentPcsSlot = kTurned;
    // The five heights average 0.30, the height of the centre, so the fit from the hits and the
    // circle handed over must agree in Z as well.
    const double centre[3] = {2.0, -1.5, 0.30}, radius = 0.45, z[5] = {0.30, 0.34, 0.26, 0.31, 0.29};
    using R = CRadialContourScan;
    struct Taught {
        double centre[3], radius, height;
        std::vector<CString> texts;
        size_t targets;
    };
    // Teaches a new dialog from the same five hits, by F5 or by handing over the circle, and
    // returns what it shows and builds. The centre is taken back to part coordinates for
    // comparison with the given one.
    auto teach = [&](bool routine) {
        Taught t{};
        R dlg(host);
        Run<R>(dlg, [&](R& d) {
            PressButton(&d, R::IDC_TEACH);
            for (int k = 0; k < 5; ++k) {
                const double a = 0.2 + 2.0 * M_PI * k / 5.0;
                const double pcs[3] = {centre[0] + radius * std::cos(a), centre[1] + radius * std::sin(a), z[k]};
                double m[3];
                PcsToMcs(m, pcs, kTurned, 1);
                host.Hit(m[0], m[1], m[2]);
            }
            if (routine) {
                d.TakeMeasuredCircle(false, radius, centre);
                // Cleared after the hand-over, so the build that follows cannot draw on the hits.
                host.Features().session.ClearHits();
                // A failed ASSERT leaves just this inner callback; Run then still closes the
                // dialog.
                ASSERT_NE(host.Features().pendingPath, nullptr);
                EXPECT_EQ(host.Features().pendingPath->GetSize(), 0) << "the path starts again";
            } else {
                Key(d, CScanDialog::kHotKeyF5, VK_F5);
            }
            EXPECT_TRUE(d.Scan().taught);
            EXPECT_EQ(Read(d, CScanSubClass::IDC_WARNING), AfxLoadString(141));
            McsToPcs(t.centre, d.Scan().boundaryCentre, kTurned, 1);
            t.radius = d.Scan().boundaryRadius;
            t.height = d.Scan().scanPlaneHeight;
            for (int id : {int(R::IDC_CENTRE_X), int(R::IDC_CENTRE_Y), int(R::IDC_CENTRE_Z), int(R::IDC_RADIUS)})
                t.texts.push_back(Read(d, id));
            d.SetDlgItemText(R::IDC_GRID, "0.2");
            PressButton(&d, R::IDC_BUILD_PATH);
            t.targets = host.points.size();
            EXPECT_EQ(Read(d, CScanSubClass::IDC_CLOUD_SIZE), FormatString("%d", int(t.targets)));
            if (!routine) return;
            PressButton(&d, R::IDC_TEACH_CIRCLE_ZONE);
            EXPECT_EQ(host.Features().session.command, 115);
            const double zone[3] = {centre[0], centre[1], 0.9};
            d.TakeMeasuredCircle(true, 0.25, zone);
            double at[3];
            McsToPcs(at, d.Scan().exclusionCentre, kTurned, 1);
            // The zone was handed over at height 0.9, but its centre is kept at part height 0; X
            // and Y come through unchanged.
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(at[k], k < 2 ? zone[k] : 0.0, 1e-9) << k;
            // The part system is turned about Z alone, so distances in machine XY equal those in
            // the part's XY plane. The comparison adds 0 or 1, and strictly less keeps targets on
            // the circle out of the count.
            int inside = 0;
            for (const ScanPoint& p : host.points)
                inside += std::hypot(p[0] - d.Scan().exclusionCentre[0], p[1] - d.Scan().exclusionCentre[1]) < 0.25;
            ASSERT_GT(inside, 0);
            EXPECT_EQ(Read(d, CScanSubClass::IDC_WARNING), FormatString(AfxLoadString(151).c_str(), inside));
            PressButton(&d, R::IDC_REMOVE);
            EXPECT_EQ(host.points.size(), t.targets - inside);
        });
        return t;
    };
    const Taught byF5 = teach(false), byRoutine = teach(true);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(byF5.centre[k], centre[k], 1e-9) << k;
        EXPECT_NEAR(byRoutine.centre[k], centre[k], 1e-9) << k;
    }
    EXPECT_NEAR(byRoutine.radius, byF5.radius, 1e-9);
    EXPECT_NEAR(byRoutine.height, byF5.height, 1e-9);
    EXPECT_EQ(byRoutine.texts, byF5.texts);
    EXPECT_GT(byF5.targets, 0u);
    EXPECT_EQ(byRoutine.targets, byF5.targets);
    // The slot table is shared, so the turned system must not stay behind for other tests.
    v.Reset();
    CurrentPcsSlot = 0;
}
}  // namespace

TEST_F(ScanDialogTest, EveryMenuItemOfTheScanDialogsReachesAHandlerThatTakesIt) {
    C4PtScan four(host);
    // Comparing with an empty list makes a failure print the entries that were found.
    Run<C4PtScan>(four, [](C4PtScan& d) { EXPECT_EQ(MenuGaps(d, d.GetMenu()), std::vector<std::string>{}); });
    C2PtScan two(host);
    Run<C2PtScan>(two, [](C2PtScan& d) { EXPECT_EQ(MenuGaps(d, d.GetMenu()), std::vector<std::string>{}); });
    CRadialContourScan radial(host);
    Run<CRadialContourScan>(radial, [](CRadialContourScan& d) { EXPECT_EQ(MenuGaps(d, d.GetMenu()), std::vector<std::string>{}); });
}
