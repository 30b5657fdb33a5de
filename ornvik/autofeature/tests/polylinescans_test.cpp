// The radius and line scans as the operator fills them, against stand-ins that keep every point, hit and move.
#include <cmath>
#include <functional>
#include <numbers>
#include "autofeaturetest.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "ornvik/app/tests/operator.h"
#include "ornvik/autofeature/linescan.h"
#include "ornvik/autofeature/radiusscan.h"
#include "ornvik/machine/records/pmacarray.h"

namespace {
// Radians in one degree; dividing an angle in radians by it gives degrees.
constexpr double kDegree = std::numbers::pi / 180.0;
// Three different coordinates, so that mixed-up axes show in the results.
constexpr double kCentre[3] = {1.0, 2.0, 3.0};

// Opens the scan dialogs through the part's command handlers, as the application does, and fills
// them by control messages. Open answers the modal windows, while the helpers set single controls.
// After a dialog closes, tests read the simulated hits, the pending path and the scan codes from
// the hosts, and the message texts and the open flag from the fixture. These add up across the
// dialogs of one test, so loops clear what they are about to compare.
class PolylineScanTest : public AutoFeatureTest {
protected:
    void SetUp() override {
        AutoFeatureTest::SetUp();
        displayPrecision = 4;
        part = std::make_unique<CAutoFeaturePart>(partHost);
        part->SetMeasure(partHost);
        part->SetProgram(partHost);
    }
    void TearDown() override {
        // The flag is global and the metric case leaves it set. Resetting it here also covers a
        // test that returned early on a failed ASSERT.
        systemState.generalFlags.SetBits(Bitflags::Metric, false);
        AutoFeatureTest::TearDown();
    }
    // The dialog of the command, acted on while it is open; message boxes are kept and answered.
    void Open(UINT command, const std::function<void(CPolylineScan&)>& act) {
        // The responder must be in place before the part's handler runs, because the handler opens
        // the dialog modally and the responder is what acts on it.
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                // The text is kept in order of appearance, and the box is answered with OK so that
                // the dialog's code carries on.
                messages.push_back(r.text);
                return IDOK;
            }
            auto* d = dynamic_cast<CPolylineScan*>(r.window);
            // A modal window that is neither a message box nor a scan dialog is cancelled, so it
            // cannot hold up the test.
            if (!d) return IDCANCEL;
            act(*d);
            // Has to be read before EndDialog below, which would make it false in every case. True
            // means that the action left the dialog open, as a refused OK does.
            open = d->IsWindow() && d->IsWindowVisible();
            if (open) d->EndDialog(IDCANCEL);
            return 0;
        });
        // A command other than the radius scan's opens the line scan.
        if (command == CRadiusScan::kCommand) part->OnRadiusScan();
        else part->OnLineScan();
    }
    // The arc of radius 1 about (1, 2, 3) in the XY plane, taught from 0 to 90 degrees, probed in -Z.
    static void Teach(CRadiusScan& d) {
        d.m_dPlaneNormal[0] = d.m_dPlaneNormal[1] = 0.0;
        d.m_dPlaneNormal[2] = 1.0;
        for (int i = 0; i < 3; ++i) d.m_dPlanePoint[i] = kCentre[i];
        // The plane's normal and point must be set first, since BuildPath derives the scan frame
        // from them.
        d.BuildPath();
        // One radius from the centre along X is 0 degrees, and one radius along Y is 90; the
        // dialog shows these as start and stop.
        const double first[3] = {kCentre[0] + 1.0, kCentre[1], kCentre[2]};
        const double last[3] = {kCentre[0], kCentre[1] + 1.0, kCentre[2]};
        d.OnTaughtCircle(1.0, kCentre, first, last);
    }
    static void Direction(CPolylineScan& d, int index) {
        auto* combo = static_cast<CComboBox*>(d.GetDlgItem(CPolylineScan::IDC_DIRECTION));
        // SetCurSel sends no selection message, so CBN_SELCHANGE follows by hand. Index 0 is +X, 2
        // is +Y and 5 is -Z.
        combo->SetCurSel(index);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(CPolylineScan::IDC_DIRECTION, CBN_SELCHANGE), LPARAM(combo->GetSafeHwnd()));
    }
    static void Method(CPolylineScan& d, int method) {
        // CheckDlgButton does not clear the other button of a group, so both are set before the
        // click on the chosen one is reported.
        d.CheckDlgButton(CPolylineScan::IDC_METHOD_COUNT, method == 0 ? BST_CHECKED : BST_UNCHECKED);
        d.CheckDlgButton(CPolylineScan::IDC_METHOD_DISTANCE, method == 1 ? BST_CHECKED : BST_UNCHECKED);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(method ? CPolylineScan::IDC_METHOD_DISTANCE : CPolylineScan::IDC_METHOD_COUNT,
                                             BN_CLICKED), 0);
    }
    static void Rotation(CRadiusScan& d, bool ccw) {
        // Both buttons are set, as in Method, but no click is reported here.
        d.CheckDlgButton(CRadiusScan::IDC_CW, ccw ? BST_UNCHECKED : BST_CHECKED);
        d.CheckDlgButton(CRadiusScan::IDC_CCW, ccw ? BST_CHECKED : BST_UNCHECKED);
    }
    // The simulated hits' angles about the arc's centre, degrees.
    std::vector<double> HitAngles() const {
        // atan2 gives angles from -180 to 180, so a hit at 270 degrees comes out as -90. Compare
        // the results modulo 360.
        std::vector<double> out;
        for (const NominalHit& h : host.hits)
            out.push_back(std::atan2(h.point[1] - kCentre[1], h.point[0] - kCentre[0]) / kDegree);
        return out;
    }
    static bool Shown(CWnd& d, int id) { return d.GetDlgItem(id)->IsWindowVisible(); }

    // Declared before the part that works on it, so it is destroyed after the part.
    CFakePartHost partHost{host};
    std::unique_ptr<CAutoFeaturePart> part;
    std::vector<CString> messages;
    bool open = false;
};

TEST_F(PolylineScanTest, TheRadiusScanStepsAlongTheArcTheWayItsRotationAndMethodSay) {
    struct Case {
        const char* name;
        const char* start;
        const char* stop;
        bool ccw;
        int method;
        // Holds the number of hits with method 0 and the distance between them with method 1, as
        // both go into the same field.
        const char* count;
        bool metric;
        std::vector<double> angles;  // of the hits, modulo 360
    };
    // Ten hits leave nine gaps: counter-clockwise 90 / 9 = 10 degrees each, clockwise 270 / 9 =
    // 30. From 350 to 10 the sweep crosses zero, and 20 / 2 gives 10. The six hits of the distance
    // cases share 90 degrees in five gaps of 18, and 6.35 mm is the same 0.25 inch.
    const Case cases[] = {
        {"CCW 0 to 90", "0", "90", true, 0, "10", false, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
        {"CW 0 to 90 runs to -270", "0", "90", false, 0, "10", false, {0, -30, -60, -90, -120, -150, -180, -210, -240, -270}},
        {"CCW 350 to 10 sweeps 20", "350", "10", true, 0, "3", false, {350, 360, 370}},
        // 1.5708 of arc at 0.25: 6.283 rounds to 6 hits.
        {"distance in inches", "0", "90", true, 1, "0.25", false, {0, 18, 36, 54, 72, 90}},
        {"distance in millimetres", "0", "90", true, 1, "6.35", true, {0, 18, 36, 54, 72, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.hits.clear();
        partHost.scanCodes.clear();
        // The path left by the previous case would add its points to Kinds. Clearing the pointer
        // as well keeps the next dialog from using the deleted path.
        delete host.features.pendingPath;
        host.features.pendingPath = nullptr;
        systemState.generalFlags.SetBits(Bitflags::Metric, c.metric);
        Open(CRadiusScan::kCommand, [&](CPolylineScan& p) {
            // The cast holds because the radius scan's command opens a CRadiusScan.
            auto& d = static_cast<CRadiusScan&>(p);
            Direction(d, 5);  // - Z
            EXPECT_FALSE(Shown(d, IDOK)) << "before the teach";
            Teach(d);
            EXPECT_TRUE(Shown(d, IDOK) && Shown(d, CRadiusScan::IDC_EXECUTE));
            EXPECT_EQ(Read(&d, CRadiusScan::IDC_START), "0.00");
            EXPECT_EQ(Read(&d, CRadiusScan::IDC_STOP), "90.00");
            Method(d, c.method);
            Rotation(d, c.ccw);
            // Typed after the teach, which fills both angle fields itself.
            Type(&d, CRadiusScan::IDC_START, c.start);
            Type(&d, CRadiusScan::IDC_STOP, c.stop);
            Type(&d, CPolylineScan::IDC_COUNT, c.count);
            EXPECT_TRUE(PressCaption(&d, "OK"));
        });
        EXPECT_FALSE(open);
        EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].c_str());
        const std::vector<double> angles = HitAngles();
        // Must be an ASSERT, as the loop below indexes both vectors by the same count.
        ASSERT_EQ(angles.size(), c.angles.size());
        // remainder brings the difference into -180 to 180, so an expected 360 matches a hit at 0.
        for (size_t i = 0; i < angles.size(); ++i)
            EXPECT_NEAR(std::remainder(angles[i] - c.angles[i], 360.0), 0.0, 1e-9) << i;
        for (const NominalHit& h : host.hits) EXPECT_NEAR(h.point[2], kCentre[2], 1e-12) << "on the taught plane " << h.point[0] << " " << h.point[1] << " " << h.direction;
        CString kinds;
        // A hit adds three points to the path: stand-off, measuring point, stand-off.
        for (size_t i = 0; i < c.angles.size(); ++i) kinds += "SMS";
        EXPECT_EQ(Kinds(), kinds);
        EXPECT_EQ(partHost.scanCodes, std::vector<int>{585});
    }
}

TEST_F(PolylineScanTest, ARadiusScanThatCannotBeBuiltSaysWhyAndBuildsNothing) {
    struct Case {
        const char* name;
        const char* standOff;
        const char* count;
        const char* stop;
        UINT message;
        int focus;
    };
    // A case breaks one rule and keeps the other values valid, so the expected message can have no
    // other cause. With the start typed as 0, a stop of 0 leaves no sweep.
    const Case cases[] = {
        {"stand-off below 0.005", "0.004", "10", "90", CPolylineScan::kIdsStandOffTooSmall, CPolylineScan::IDC_STANDOFF},
        {"one hit", "0.2", "1", "90", CPolylineScan::kIdsTooFewHits, CPolylineScan::IDC_COUNT},
        {"start equal to stop", "0.2", "10", "0", CRadiusScan::kIdsAnglesTooClose, CRadiusScan::IDC_START},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        Open(CRadiusScan::kCommand, [&](CPolylineScan& p) {
            auto& d = static_cast<CRadiusScan&>(p);
            Direction(d, 5);
            Teach(d);
            Method(d, 0);
            Rotation(d, true);
            Type(&d, CPolylineScan::IDC_STANDOFF, c.standOff);
            Type(&d, CPolylineScan::IDC_COUNT, c.count);
            Type(&d, CRadiusScan::IDC_START, "0");
            Type(&d, CRadiusScan::IDC_STOP, c.stop);
            EXPECT_TRUE(PressCaption(&d, "OK"));
            // The refused OK puts the focus on the field to be corrected.
            EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(c.focus));
        });
        EXPECT_TRUE(open) << "the dialog stays";
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], AfxLoadString(c.message));
        EXPECT_EQ(Kinds(), "");
        EXPECT_TRUE(host.hits.empty());
        EXPECT_TRUE(partHost.scanCodes.empty());
    }
    // Before the teach OK only explains.
    messages.clear();
    // The OK button is hidden before the teach, so the command goes straight to the dialog instead
    // of through a button press.
    Open(CRadiusScan::kCommand, [&](CPolylineScan& d) { d.SendMessage(WM_COMMAND, IDOK, 0); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], AfxLoadString(CPolylineScan::kIdsNotTaught));
}

TEST_F(PolylineScanTest, CancelForgetsTheSettingsAndOkAndExecuteKeepThem) {
    host.features.dccSetting = 1;
    const char* const kPts = "Radius Scan Pts";
    // Fills in a complete, valid radius scan with the given count and leaves it to the callback to
    // choose the button that ends it.
    auto settle = [&](const char* count, const std::function<void(CRadiusScan&)>& end) {
        Open(CRadiusScan::kCommand, [&](CPolylineScan& p) {
            auto& d = static_cast<CRadiusScan&>(p);
            Direction(d, 5);
            Teach(d);
            Method(d, 0);
            Rotation(d, true);
            Type(&d, CPolylineScan::IDC_COUNT, count);
            end(d);
        });
    };
    settle("7", [](CRadiusScan& d) { EXPECT_TRUE(PressCaption(&d, "Cancel")); });
    // The default of -1 comes back if the key was never written. Cancel therefore has to be tried
    // before the OK below, which stores 7.
    EXPECT_EQ(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", kPts, -1), -1);
    settle("7", [](CRadiusScan& d) { EXPECT_TRUE(PressCaption(&d, "OK")); });
    EXPECT_EQ(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", kPts, -1), 7);
    // The direction is kept as its combo index, 5 for -Z, and the rotation as 1 for
    // counter-clockwise.
    EXPECT_EQ(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Radius Scan pdir", -1), 5);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Radius Scan Dir", -1), 1);
    EXPECT_TRUE(host.motion.moves.empty()) << "OK moves nothing";

    // Execute drives the stand-off, measuring and stand-off moves of every hit, tagged 0.001, and waits for
    // the hits under the radial scan's command; nothing is simulated.
    host.hits.clear();
    // The OK above left hits and a scan code behind; the checks that Execute adds none need empty
    // lists.
    partHost.scanCodes.clear();
    settle("4", [](CRadiusScan& d) { EXPECT_TRUE(PressCaption(&d, "&Execute")); });
    EXPECT_EQ(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", kPts, -1), 4);
    // Four hits of three moves each.
    ASSERT_EQ(host.motion.moves.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        // In a group of three the middle move measures and is of kind 1; the stand-off moves
        // around it are of kind 2.
        EXPECT_EQ(host.motion.moves[i].kind, i % 3 == 1 ? 1 : 2) << i;
        EXPECT_DOUBLE_EQ(host.motion.moves[i].rec, 0.001) << i;
    }
    EXPECT_EQ(host.features.session.command, 585);
    EXPECT_EQ(host.requiredHits, 4);
    EXPECT_TRUE(host.hits.empty());
    EXPECT_TRUE(partHost.scanCodes.empty());
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), 1000 + 39), host.calls.end()) << "DCC on";
}

TEST_F(PolylineScanTest, TheScanFrameFollowsThePlaneAndLeavesTheProgramsSlotsAsTheyWere) {
    // Three different non-zero values, so that overwriting or mixing up any of the slots shows at
    // the end.
    CurrentPcsSlot = 3;
    LatestPcsSlot = 5;
    HighestPcsSlot = 7;
    struct Case {
        double normal[3];
        double rows[3][3];
    };
    // The normal's length does not matter: (0, 3, 4) has length 5 and gives the third row (0, 0.6,
    // 0.8). Normals along an axis, even -Y or -X, leave the frame parallel to the axes, so there
    // the third row need not be the normal.
    const Case cases[] = {
        {{0, 0, 2}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {{0, -1, 0}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {{-1, 0, 0}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {{0, 3, 4}, {{1, 0, 0}, {0, 0.8, -0.6}, {0, 0.6, 0.8}}},
    };
    // The dialog is never opened; BuildPath works from the members set below. One object serves
    // all cases, so a frame must fully replace the one before.
    CRadiusScan d(host);
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) d.m_dPlaneNormal[i] = c.normal[i], d.m_dPlanePoint[i] = kCentre[i] * 1000.0;
        d.BuildPath();
        // BuildPath leaves its frame in this fixed slot of the global table.
        const view_tp& frame = PcsTable[kCadPcsSlot];
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(frame.axes[r][k], c.rows[r][k], 1e-12) << r << k;
        // Compared exactly, since the origin is the plane point taken over as it is.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(frame.origin[k], kCentre[k] * 1000.0);
        EXPECT_EQ(frame.number, kCadPcsSlot);
        EXPECT_TRUE(frame.IsComplete());
    }
    EXPECT_EQ(CurrentPcsSlot, 3);
    EXPECT_EQ(LatestPcsSlot, 5);
    EXPECT_EQ(HighestPcsSlot, 7);
    // The slots are global and would carry over into later tests.
    CurrentPcsSlot = LatestPcsSlot = HighestPcsSlot = 0;
}

TEST_F(PolylineScanTest, TheLineScanSpacesItsHitsFromEndToEndAndStandsOffAcrossTheLine) {
    struct Case {
        const char* name;
        int direction;  // combo index
        // Points against the probing direction, without the part that runs along the line. Probing
        // in +X along a line in X leaves nothing.
        double offset[3];  // stand-off point less measuring point
    };
    // The ball (radius 0.1) stands off 0.3 with the stand-off 0.2.
    const Case cases[] = {
        {"-Z over a horizontal line: above it", 5, {0, 0, 0.3}},
        {"+Y across it: on the -Y side", 2, {0, -0.3, 0}},
        {"+X along it: no offset", 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.hits.clear();
        delete host.features.pendingPath;
        host.features.pendingPath = nullptr;
        Open(CLineScan::kCommand, [&](CPolylineScan& p) {
            auto& d = static_cast<CLineScan&>(p);
            Direction(d, c.direction);
            const char* ends[6] = {"2", "1", "0.5", "3", "1", "0.5"};
            const int ids[6] = {CLineScan::IDC_END1_X, CLineScan::IDC_END1_Y, CLineScan::IDC_END1_Z,
                                CLineScan::IDC_END2_X, CLineScan::IDC_END2_Y, CLineScan::IDC_END2_Z};
            // No teach is needed here: typing both end points is enough to bring up the buttons.
            for (int i = 0; i < 6; ++i) Type(&d, ids[i], ends[i]);
            EXPECT_TRUE(Shown(d, IDOK) && Shown(d, CLineScan::IDC_EXECUTE)) << "six end-point values";
            // One empty field takes both buttons away again, and refilling it below makes OK
            // available for the scan.
            Type(&d, CLineScan::IDC_END2_Y, "");
            EXPECT_FALSE(Shown(d, IDOK) || Shown(d, CLineScan::IDC_EXECUTE)) << "one emptied";
            Type(&d, CLineScan::IDC_END2_Y, "1");
            Method(d, 1);
            // The line is 1 long, so 0.25 gives four gaps and five hits, at X 2, 2.25, 2.5, 2.75
            // and 3.
            Type(&d, CPolylineScan::IDC_COUNT, "0.25");
            EXPECT_TRUE(PressCaption(&d, "OK"));
        });
        EXPECT_FALSE(open);
        ASSERT_EQ(host.hits.size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_NEAR(host.hits[i].point[0], 2.0 + 0.25 * i, 1e-12);
            EXPECT_NEAR(host.hits[i].point[1], 1.0, 1e-12);
        }
        ASSERT_EQ(Kinds(), "SMSSMSSMSSMSSMS");
        // Point 0 is the first hit's stand-off and point 1 its measuring point.
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(Path().PointAt(0)->position[k] - Path().PointAt(1)->position[k], c.offset[k], 1e-12) << k;
        // Scan codes are not cleared between the cases, so the last one belongs to this dialog.
        EXPECT_EQ(partHost.scanCodes.back(), 571);
    }
}

TEST_F(PolylineScanTest, TheTeachGivesTheTaughtPathBackAsItWasAtTeach) {
    // Both points lie 1 from kCentre, so they serve as arc ends as well as line ends.
    const double first[3] = {2.0, 2.0, 3.0}, second[3] = {1.0, 3.0, 3.0};
    // Pairs a dialog's command with the callback that delivers its teach result, since the two
    // dialogs take different arguments.
    const std::pair<UINT, std::function<void(CPolylineScan&)>> cases[] = {
        {CRadiusScan::kCommand, [&](CPolylineScan& d) { static_cast<CRadiusScan&>(d).OnTaughtCircle(1.0, kCentre, first, second); }},
        {CLineScan::kCommand, [&](CPolylineScan& d) { static_cast<CLineScan&>(d).OnTaughtLine(first, second); }},
    };
    for (const auto& [command, taught] : cases) {
        SCOPED_TRACE(command);
        delete host.features.pendingPath;
        host.features.pendingPath = new CPmacArray;
        // Stands for what the operator taught before opening the dialog; it has to survive the
        // teach.
        Path().AddIP(0.0, 0.0, 5.0, 0.0, 0, 1);
        Open(command, [&](CPolylineScan& d) {
            Direction(d, 5);
            // The path as it is at this press is what must come back later, so the points below
            // are added after it.
            EXPECT_TRUE(PressCaption(&d, "&Teach"));
            // The IPs and hits of the teach land in the path.
            Path().AddIP(1.0, 0.0, 5.0, 0.0, 0, 1);
            Path().AddMP(1.0, 0.0, 3.0, 0.0, 0, 1);
            // Ends the teach by handing over the result directly; the two points added above must
            // be gone after it.
            taught(d);
            EXPECT_TRUE(Shown(d, IDOK));
        });
        EXPECT_EQ(Kinds(), "I") << "the path taught before the dialog only";
    }
    // The line scan is the last case, so the value recorded is from its teach.
    EXPECT_EQ(partHost.measured, CLineScan::kTeachCommand) << "the line's teach measures a line";
}
}  // namespace
