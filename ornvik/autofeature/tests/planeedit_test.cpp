/*
 * Drives the automatic plane dialog as an operator would, by pressing captions and typing numbers,
 * then reads the controls, the geometry and the recorded step. The fixture opens the dialog,
 * performs a test's actions while it is up and passes the dialogs opened from it to a responder.
 * Setting the end points comes before walking, picking or recording, since all of these build on a
 * valid plane. Time is under manual control, so the walk and the measuring poll move only when a
 * test advances the clock. Units, slot, sensing and tolerances are globals that have to be put
 * back afterwards.
 */
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <tuple>
#include "autofeaturetest.h"
#include "framework/core/clock.h"
#include "framework/core/profile.h"
#include "framework/gui/modal.h"
#include "ornvik/app/tests/operator.h"
#include "ornvik/autofeature/cornerendpoints.h"
#include "ornvik/autofeature/planeedit.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/planeparam.h"
#include "ornvik/program/exclusionradialzone.h"
#include "ornvik/program/records/excludedata.h"

namespace {
using C = CPlaneEdit;
using E = CCornerEndPoints;
using Z = CExclusionRadialZone;

// A 4 x 2 rectangle at height 1 (inches): corners as ball centres.
constexpr const char* kCorners[4][3] = {{"0", "0", "1"}, {"4", "0", "1"}, {"4", "2", "1"}, {"0", "2", "1"}};

// Holds what the dialog tests share: fixed settings, the responder for nested dialogs and the
// texts of message boxes. The test framework builds a new object for each test, so the message
// list starts empty, whereas the profile, the flags and the current slot are global and have to be
// set or restored explicitly.
class PlaneEditTest : public AutoFeatureTest {
protected:
    void SetUp() override {
        AutoFeatureTest::SetUp();
        // With a manual clock the timers do not depend on how fast the test runs, which is what
        // allows exact walk indices to be expected.
        CClock::SetManual(true);
        CProfile& profile = AfxGetProfile();
        profile.WriteProfileDouble("SYSTEM SETTINGS", "ceso", 0.1);
        // The tests count on these values: a 3 x 3 grid gives the total of 9, and direction 2 is
        // the minus Z button that Defaults selects again.
        profile.WriteProfileInt("Auto Features", "PlaneRows", 3);
        profile.WriteProfileInt("Auto Features", "PlaneCols", 3);
        profile.WriteProfileInt("Auto Features", "ProbeDir", 2);
        profile.WriteProfileInt("Auto Features", "PlaneRprt", 3);
        profile.WriteProfileInt("Auto Features", "Plane Pt Ctrl", 0);
        profile.WriteProfileInt("Auto Features", "PlaneApplyTol", 0);
        host.hitsToSession = true;
        Program();
    }
    void TearDown() override {
        // These are put back here and not only in the test that changes them, because a failed
        // ASSERT leaves a test early while TearDown still runs.
        systemState.generalFlags.SetBits(Bitflags::Metric, false);
        CurrentPcsSlot = 0;
        AutoFeatureTest::TearDown();
    }
    // Runs the dialog; the corner and zone dialogs it opens are answered by nested, message boxes kept.
    INT_PTR Run(C& dlg, const std::function<void(C&)>& act,
                const std::function<INT_PTR(CModalRequest&)>& nested = nullptr) {
        // Message boxes are handled before the nested responder sees them, so a test's responder
        // deals only with real dialogs. Without a responder such a dialog is answered with 0. When
        // act ends and the dialog is still open, the tests expect -5 as the result instead of a
        // button id.
        return RunDialog(dlg, act, [&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                messages.push_back(r.text);
                return IDOK;
            }
            return nested ? nested(r) : 0;
        });
    }
    // The operator's answer to "Set End Points" and to a quad zone: the four corners typed, scaled to the
    // display unit, then OK.
    static INT_PTR TypeCorners(CModalRequest& r, const char* const (&corners)[4][3], double factor = 1.0) {
        // The cast tells the corner dialog from any other window, which gets 0 and no typing. The
        // numbers go through text as an operator's would: with a factor of 25.4 the corner "4" is
        // typed as "101.6". %g keeps six significant digits, enough for the values used here.
        auto* dlg = dynamic_cast<E*>(r.window);
        if (!dlg) return 0;
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < 3; ++i)
                Type(dlg, E::kFields[k][i], FormatString("%g", std::atof(corners[k][i]) * factor).c_str());
        PressButton(dlg, IDOK);
        return 0;
    }
    // A radial zone typed without probe compensation.
    static INT_PTR TypeZone(CModalRequest& r, const char* radius, const char* x, const char* y, const char* z) {
        // The same guard as for the corners, so a test that opens both kinds of dialog can tell
        // them apart by the window's class.
        auto* dlg = dynamic_cast<Z*>(r.window);
        if (!dlg) return 0;
        Type(dlg, Z::IDC_RADIUS, radius);
        Type(dlg, Z::IDC_X, x);
        Type(dlg, Z::IDC_Y, y);
        Type(dlg, Z::IDC_Z, z);
        PressButton(dlg, Z::IDC_NONE);
        PressButton(dlg, IDOK);
        return 0;
    }
    // Needs at least one recorded step. The list hands back an untyped or base pointer, and the
    // cast does not check it.
    ent_tp* LastStep() { return static_cast<ent_tp*>(Program().steps->GetTail()); }

    std::vector<CString> messages;
};

TEST_F(PlaneEditTest, RowsAndColumnsBelowTwoAreTakenAsTwoAndDefaultsRestoresTheGrid) {
    C dlg(host);
    Run(dlg, [](C& d) {
        const struct {
            const char *rows, *columns;
            // The expected rows and columns after clamping. Text that is no number counts as too
            // small as well, so "x" gives 2 rows and with 7 columns a total of 14.
            int r, c;
        } cases[] = {{"1", "5", 2, 5}, {"0", "0", 2, 2}, {"4", "-3", 4, 2}, {"x", "7", 2, 7}};
        for (const auto& c : cases) {
            Type(&d, C::IDC_ROWS, c.rows);
            Type(&d, C::IDC_COLUMNS, c.columns);
            // Typing alone is enough: the geometry and the total follow without any button being
            // pressed.
            EXPECT_EQ(d.Plane().m_nRows, c.r) << c.rows;
            EXPECT_EQ(d.Plane().m_nColumns, c.c) << c.columns;
            EXPECT_EQ(Read(&d, C::IDC_TOTAL), FormatString("%d", c.r * c.c)) << c.rows << " " << c.columns;
        }
        // Moves the direction away from the default first, so that the return to minus Z shows
        // that Defaults did something.
        EXPECT_TRUE(PressCaption(&d, "+ X"));
        EXPECT_TRUE(PressCaption(&d, "&Defaults"));
        EXPECT_EQ(Read(&d, C::IDC_TOTAL), "9");
        EXPECT_TRUE(d.IsDlgButtonChecked(C::IDC_MINUS_Z));
        EXPECT_FALSE(d.IsDlgButtonChecked(C::IDC_PLUS_X));
    });
}

TEST_F(PlaneEditTest, CornersThatSpanNoPlaneAreRefusedWithAMessageAndTheHitsStay) {
    auto* hit = new hit_tp;
    host.features.session.AddHit(hit);
    // Four different points on one line. They differ from each other, yet leave the plane free to
    // turn about that line, so no normal can be derived.
    const char* const line[4][3] = {{"0", "0", "1"}, {"1", "0", "1"}, {"2", "0", "1"}, {"3", "0", "1"}};
    C dlg(host);
    Run(
        dlg,
        [&](C& d) {
            EXPECT_TRUE(PressCaption(&d, "Set End Points"));
            EXPECT_FALSE(d.Plane().m_bPlaneValid);
            EXPECT_FALSE(d.GetDlgItem(C::IDC_WALK_THROUGH)->IsWindowEnabled());
            EXPECT_EQ(Read(&d, C::IDC_I), "");
            // With no valid plane OK neither records nor closes. It shows no message of its own
            // either, since the single one counted below comes from setting the end points.
            EXPECT_TRUE(PressCaption(&d, "OK"));
            EXPECT_TRUE(d.IsWindowVisible()) << "nothing to record";
        },
        [&](CModalRequest& r) { return TypeCorners(r, line); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("do not span a plane"), CString::npos) << messages[0];
    EXPECT_EQ(host.features.session.HitCount(), 1);
    EXPECT_EQ(Program().steps->GetCount(), 0);
}

TEST_F(PlaneEditTest, TheWalkThroughStepsAtItsPeriodAndStopsIdle) {
    const struct {
        const char *rows, *columns;
        int period;
        bool byCancel;
    } cases[] = {{"10", "12", 25, false}, {"2", "5", 300, true}};
    for (const auto& c : cases) {
        C dlg(host);
        const INT_PTR result = Run(
            dlg,
            [&](C& d) {
                Type(&d, C::IDC_ROWS, c.rows);
                Type(&d, C::IDC_COLUMNS, c.columns);
                EXPECT_TRUE(PressCaption(&d, "Set End Points"));
                EXPECT_TRUE(PressCaption(&d, "Walk Through"));
                EXPECT_EQ(d.WalkPeriod(), c.period);
                // The walk starts on the first grid point, which has index 5 because the four
                // corners and the centre occupy the records 0 to 4.
                EXPECT_EQ(d.WalkIndex(), 5);
                EXPECT_EQ(Read(&d, C::IDC_COUNT_LABEL), "Current Point :");
                EXPECT_FALSE(d.GetDlgItem(IDOK)->IsWindowEnabled());
                AdvanceClock(3 * c.period, 5);
                EXPECT_EQ(d.WalkIndex(), 8) << c.rows;
                // During the walk this field no longer shows the remaining points but the number
                // of the current one, counted from 1: index 8 is the point 8 - 5 + 1 = 4.
                EXPECT_EQ(Read(&d, C::IDC_REMAINING), "4");
                // Cancel during a walk ends only the walk. The dialog stays open, exactly as when
                // the button is pressed a second time.
                if (c.byCancel) d.OnCancel();
                else EXPECT_TRUE(PressCaption(&d, "Walk Through"));
                EXPECT_TRUE(d.IsWindowVisible());
                EXPECT_FALSE(d.IsWalking());
                // Gives a timer that was left running the chance to show itself: another three
                // periods must not bring the index back from -1.
                AdvanceClock(3 * c.period, 5);
                EXPECT_EQ(d.WalkIndex(), -1) << "no further step";
                EXPECT_TRUE(d.GetDlgItem(IDOK)->IsWindowEnabled());
                EXPECT_EQ(Read(&d, C::IDC_COUNT_LABEL), "Captured Hits :");
            },
            [&](CModalRequest& r) { return TypeCorners(r, kCorners); });
        // Neither way of stopping closed the dialog, so no button id comes back.
        EXPECT_EQ(result, -5) << c.rows;
    }
    // Left alone, it ends after the last grid point.
    C dlg(host);
    Run(
        dlg,
        [&](C& d) {
            Type(&d, C::IDC_ROWS, "2");
            Type(&d, C::IDC_COLUMNS, "2");
            EXPECT_TRUE(PressCaption(&d, "Set End Points"));
            EXPECT_TRUE(PressCaption(&d, "Walk Through"));
            // Four points at 3000 / 4 = 750 each, so this is just the length of the whole walk.
            AdvanceClock(4 * 750, 50);
            EXPECT_FALSE(d.IsWalking());
        },
        [&](CModalRequest& r) { return TypeCorners(r, kCorners); });
}

TEST_F(PlaneEditTest, TheEntryIpTogglesOnTheActiveClearanceSystem) {
    // Set before the dialog is built; the note has to name this system and not a default one.
    host.motion.activeClearance = 2;
    C dlg(host);
    Run(
        dlg,
        [](C& d) {
            EXPECT_TRUE(PressCaption(&d, "Set End Points"));
            // An ASSERT in a lambda leaves only the lambda, so the dialog is still taken down in
            // order after a failure.
            ASSERT_TRUE(d.GetDlgItem(C::IDC_ENTRY_IP)->IsWindowEnabled());
            PressButton(&d, C::IDC_ENTRY_IP);
            EXPECT_EQ(Read(&d, C::IDC_IP_NOTE), "Add Entry / No Exit IP (CS #2)");
            PressButton(&d, C::IDC_ENTRY_IP);
            EXPECT_EQ(Read(&d, C::IDC_IP_NOTE), "No Entry / No Exit IP (CS #2)");
            // The second press puts back -1, the value for no entry point, and not 0, which would
            // count as a choice.
            EXPECT_EQ(d.m_nEntryIp, -1);
        },
        [&](CModalRequest& r) { return TypeCorners(r, kCorners); });
}

TEST_F(PlaneEditTest, AClickInPickModeLeavesOutTheGridPointUnderTheMouse) {
    C dlg(host);
    Run(
        dlg,
        [](C& d) {
            EXPECT_TRUE(PressCaption(&d, "Set End Points"));
            // Record 9 is the fifth grid point, 9 - 5 = 4 counted from 0, which is the middle of
            // the 3 x 3 grid.
            const CPlaneGeometry::Record& p = d.Plane().Points()[9];
            const QWidget* preview = d.GetDlgItem(C::IDC_PREVIEW)->GetSafeHwnd();
            EXPECT_EQ(preview->cursor().shape(), Qt::ArrowCursor);
            // The preview position is cut to whole pixels and may miss the point by almost one in
            // each direction; the catching distance has to cover that.
            d.PickAt(int(p.preview[0]), int(p.preview[1]));
            EXPECT_EQ(d.Zones(), nullptr) << "no zone outside pick mode";
            PressButton(&d, C::IDC_PICK_MODE);
            EXPECT_EQ(preview->cursor().shape(), Qt::CrossCursor);
            // Three pixels off in each direction is still near enough to catch the point, while 30
            // pixels off is not.
            d.HoverAt(int(p.preview[0]) + 3, int(p.preview[1]) - 3);
            EXPECT_EQ(d.Hovered(), 9);
            d.HoverAt(int(p.preview[0]) + 30, int(p.preview[1]));
            // 0 stands for no point. It cannot be mistaken for a grid point, as those begin at 5.
            EXPECT_EQ(d.Hovered(), 0);
            d.PickAt(int(p.preview[0]), int(p.preview[1]));
            ASSERT_NE(d.Zones(), nullptr);
            // The pick is stored as an ordinary radial zone with id 0, so counting and clearing
            // treat it like one typed by the operator.
            const CExcludeData* zone = d.Zones()->FindExcludeData(CExcludeData::kRadial, 0);
            ASSERT_NE(zone, nullptr);
            EXPECT_EQ(zone->size, 0.05);
            EXPECT_EQ(d.ExcludedCount(), 1);
            // Read again through Points() and not through p, which would refer to a stale record
            // if the pick had the grid rebuilt.
            EXPECT_EQ(d.Plane().Points()[9].status, -1);
            PressButton(&d, C::IDC_CLEAR_ZONES);
            EXPECT_EQ(d.ExcludedCount(), 0);
            PressButton(&d, C::IDC_PICK_OFF);
            EXPECT_EQ(preview->cursor().shape(), Qt::ArrowCursor);
        },
        [&](CModalRequest& r) { return TypeCorners(r, kCorners); });
}

// Under automatic direction the hits' accumulated approach decides the direction, and is used up; without
// sensing, or with no approach accumulated, the operator's choice stays.
TEST_F(PlaneEditTest, AutoDirectionTakesTheDirectionOfTheAccumulatedApproach) {
    // The approach need not have unit length, as the 0.3 shows. The height follows from the side
    // of contact: probing downwards puts the surface one stylus radius under the ball centres, 1 -
    // 0.1 = 0.9, while the upward choice puts it at 1 + 0.1 = 1.1.
    const struct {
        bool sensing;
        double approach[3];
        int direction;
        char code;
        double height, normal;  // the plane point's z: the ball centres are 1 in high; the normal's z
    } cases[] = {
        {true, {0.0, 0.0, -1.0}, 2, '2', 0.9, 1.0},
        {true, {0.3, 0.0, 0.0}, 3, '6', 1.1, -1.0},
        {false, {0.0, 0.0, -1.0}, 5, '8', 1.1, -1.0},
        {true, {0.0, 0.0, 0.0}, 5, '8', 1.1, -1.0},  // no hits, nothing sensed
    };
    for (const auto& c : cases) {
        systemState.machineFlags.SetBits(CMMflags::AutoDirectionAvailable, c.sensing);
        // Filled anew for each case, since a sensed approach is cleared when it is used and would
        // be missing for the next one.
        std::copy(c.approach, c.approach + 3, host.features.approachVector);
        C dlg(host);
        Run(
            dlg,
            [&](C& d) {
                // The operator's choice is direction 5. Taking a different one from the approach
                // therefore shows, and so does keeping this one. It has to be pressed before the
                // end points, because setting those computes the plane.
                EXPECT_TRUE(PressCaption(&d, "+ Z"));
                EXPECT_TRUE(PressCaption(&d, "Set End Points"));
                EXPECT_EQ(d.Plane().m_nDirection, c.direction) << c.code;
                EXPECT_TRUE(d.IsDlgButtonChecked(C::kDirectionRadios[c.direction])) << c.code;
                EXPECT_EQ(systemState.approachDir1, c.code);
                EXPECT_NEAR(d.Plane().m_dPlanePoint[2], c.height, 1e-12) << c.code;
                EXPECT_NEAR(d.Plane().m_dNormal[2], c.normal, 1e-12) << c.code;
            },
            [&](CModalRequest& r) { return TypeCorners(r, kCorners); });
        // With sensing both components must be zero afterwards; without it the -1 must still be
        // there. The Y component is zero in every case and would tell nothing.
        EXPECT_EQ(host.features.approachVector[0] == 0.0 && host.features.approachVector[2] == 0.0, c.sensing)
            << "used up only when sensed: " << c.code;
    }
    // The flag is global and TearDown does not touch it, so a later test would otherwise start
    // with sensing on.
    systemState.machineFlags.SetBits(CMMflags::AutoDirectionAvailable, false);
}

// A new plane in inches in the machine system: probed from above at the reachable grid points only, and
// recorded with its zones and parameters so that the results window opens it again as it was.
TEST_F(PlaneEditTest, OkRecordsTheReachablePointsAndAReopenedPlaneShowsWhatWasRecorded) {
    // A radial zone about the middle grid point (2, 1) and a quad zone about the corner (4, 2).
    const char* const quad[4][3] = {{"3.5", "1.5", "1"}, {"4.5", "1.5", "1"}, {"4.5", "2.5", "1"}, {"3.5", "2.5", "1"}};
    // The end points and the quad zone use the same dialog class, so only the order tells them
    // apart: the first one opened gets the rectangle, the next one the quad.
    int cornerDialogs = 0;
    auto answer = [&](CModalRequest& r) -> INT_PTR {
        if (dynamic_cast<Z*>(r.window)) return TypeZone(r, "0.5", "2", "1", "1");
        return TypeCorners(r, cornerDialogs++ == 0 ? kCorners : quad);
    };
    C dlg(host);
    const INT_PTR result = Run(
        dlg,
        [&](C& d) {
            EXPECT_TRUE(PressCaption(&d, "Set End Points"));
            EXPECT_EQ(Read(&d, C::IDC_K), "1.00000");
            EXPECT_TRUE(PressCaption(&d, "Radial Zone"));
            EXPECT_TRUE(PressCaption(&d, "Quad Zone"));
            // The circle of 0.5 takes only (2, 1), as its neighbours are at least 1 away, and the
            // quad takes only (4, 2). That leaves 9 - 2 = 7 points.
            EXPECT_EQ(d.ExcludedCount(), 2);
            EXPECT_EQ(Read(&d, C::IDC_EXCLUDED), "2");
            EXPECT_EQ(Read(&d, C::IDC_REMAINING), "7");
            EXPECT_FALSE(d.RenderPreview(220, 130).isNull());
            EXPECT_TRUE(PressCaption(&d, "OK"));
        },
        answer);
    ASSERT_EQ(result, IDOK);
    ASSERT_EQ(Program().steps->GetCount(), 1);
    ent_tp* plane = LastStep();
    ASSERT_EQ(plane->kind, kKindPlane);
    EXPECT_TRUE(plane->flags.TestBits(Bitflags::TaughtPath));
    // The ball centres lie a stylus radius above the surface probed from above.
    EXPECT_NEAR(plane->block.plane.point[2], 0.9, 1e-12);
    EXPECT_NEAR(plane->block.plane.normal[2], 1.0, 1e-12);
    ASSERT_NE(plane->motionPath, nullptr);
    EXPECT_EQ(plane->pointCount, 7);
    EXPECT_EQ(plane->HitCount(), 7);
    // Serpentine from the corner of the smallest angle, the two zones left out.
    const double expected[7][2] = {{2, 2}, {0, 2}, {0, 1}, {4, 1}, {4, 0}, {2, 0}, {0, 0}};
    ASSERT_EQ(Kinds(), "") << "the main window's path went to the plane";
    // Three entries for each of the 7 points: the approach, the measuring move and the retreat.
    // Point k therefore starts at 3k.
    ASSERT_EQ(plane->motionPath->GetSize(), 21);
    for (int k = 0; k < 7; ++k) {
        const CPmacPt* so = plane->motionPath->PointAt(3 * k);
        const CPmacPt* mp = plane->motionPath->PointAt(3 * k + 1);
        ASSERT_TRUE(so->IsKind(CPmacPt::kSO) && mp->IsKind(CPmacPt::kMP)) << k;
        EXPECT_NEAR(mp->position[0], expected[k][0], 1e-12) << k;
        EXPECT_NEAR(mp->position[1], expected[k][1], 1e-12) << k;
        EXPECT_NEAR(mp->position[2], 1.0, 1e-12) << k;
        EXPECT_NEAR(so->position[2], 1.2, 1e-12) << "stylus radius and stand-off above " << k;
    }
    // A reference into the step, used again after the second recording. It shows the new values
    // only because the step is overwritten in place.
    const CDataArray& a = CDataArray::OrEmpty(plane->attributes);
    EXPECT_EQ(a.CountExcludeKind1(), 1);
    EXPECT_EQ(a.CountExcludeKind2(), 1);
    const CPlaneParam* param = a.GetPlaneParam();
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(std::tuple(param->rows, param->columns, param->probeDirection, param->ijkSign), std::tuple(3, 3, 2, 1));
    EXPECT_EQ(AfxGetProfile().GetProfileInt("Auto Features", "PlaneRows", 0), 3);

    C again(host);
    // The id has to be set before loading, since it tells the dialog which step to read. The
    // dialog must then be filled before it is run.
    again.SetEditFeatureId(int(plane->uniqueId));
    ASSERT_TRUE(again.LoadFromStep());
    Run(again, [&](C& d) {
        EXPECT_EQ(Read(&d, C::IDC_ROWS), "3");
        EXPECT_EQ(Read(&d, C::IDC_COLUMNS), "3");
        EXPECT_TRUE(d.IsDlgButtonChecked(C::IDC_MINUS_Z));
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < 3; ++i) EXPECT_EQ(d.Plane().m_dCorners[k][i], param->corners[k][i]) << k << i;
        ASSERT_NE(d.Zones(), nullptr);
        EXPECT_EQ(d.Zones()->CountExcludeKind1(), 1);
        EXPECT_EQ(d.Zones()->CountExcludeKind2(), 1);
        EXPECT_EQ(d.ExcludedCount(), 2);
        // Two rows of three drop the middle row. The radial zone then finds no point and the quad
        // still takes (4, 2), which leaves 6 - 1 = 5.
        Type(&d, C::IDC_ROWS, "2");
        EXPECT_TRUE(PressCaption(&d, "OK"));
    });
    // Recorded again: one parameter record and one copy of each zone, overwritten.
    EXPECT_EQ(Program().steps->GetCount(), 1);
    int params = 0;
    for (int i = 0; i < a.GetSize(); ++i) params += dynamic_cast<const CPlaneParam*>(a.GetAt(i)) != nullptr;
    EXPECT_EQ(params, 1);
    // Fetched again from the attributes, because the pointer taken earlier may belong to the
    // replaced record.
    EXPECT_EQ(a.GetPlaneParam()->rows, 2);
    EXPECT_EQ(a.CountExcludeKind1() + a.CountExcludeKind2(), 2);
    EXPECT_EQ(plane->motionPath->CountMP(), 5) << "the radial zone leaves (2, 1) and the quad zone (4, 2)";
}

// A plane recorded in millimetres in a moved slot: the zone typed in millimetres, the stand-off added in
// inches, and the plane re-opened in its own unit and slot while another one is current.
TEST_F(PlaneEditTest, AMillimetrePlaneInAnotherSlotKeepsItsUnitsAndSlot) {
    // Slot 3 is a copy of slot 0 moved by 10 along X, so machine and slot coordinates differ in X
    // only and a mix-up shows as an error of 10.
    PcsTable[3] = PcsTable[0];
    PcsTable[3].number = 3;
    PcsTable[3].origin[0] = 10.0;
    CurrentPcsSlot = 3;
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    C dlg(host);
    // The dialog is told unit and slot directly, besides the global flag and current slot, and the
    // step has to remember both.
    dlg.SetUnitFactor(25.4);
    dlg.SetPcsSlot(3);
    // 30 mm about the middle reaches the grid points 1 in away along Y, not those 2 in away along X.
    const INT_PTR result = Run(
        dlg,
        [&](C& d) {
            EXPECT_TRUE(PressCaption(&d, "Set End Points"));
            EXPECT_TRUE(PressCaption(&d, "Radial Zone"));
            EXPECT_EQ(d.ExcludedCount(), 3);
            EXPECT_TRUE(PressCaption(&d, "OK"));
        },
        [&](CModalRequest& r) -> INT_PTR {
            // The middle point (2, 1, 1) in millimetres. The radius of 30 is 1.18 inches, so the
            // points above and below the middle, 1 inch away, go with it.
            if (dynamic_cast<Z*>(r.window)) return TypeZone(r, "30", "50.8", "25.4", "25.4");
            return TypeCorners(r, kCorners, 25.4);
        });
    ASSERT_EQ(result, IDOK);
    ent_tp* plane = LastStep();
    ASSERT_EQ(plane->motionPath->CountMP(), 6);
    for (int i = 0; i < plane->motionPath->GetSize(); i += 3) {
        const CPmacPt* so = plane->motionPath->PointAt(i);
        const CPmacPt* mp = plane->motionPath->PointAt(i + 1);
        EXPECT_EQ(mp->pcsSlot, 3);
        EXPECT_NEAR(mp->position[2], 1.0, 1e-12);
        EXPECT_NEAR(so->position[2] - mp->position[2], 0.2, 1e-12) << "radius 0.1 in and stand-off 0.1 in";
    }
    // The slot's 2.0 plus its origin of 10.0. The path keeps slot coordinates while the plane
    // itself is stored in the machine's.
    EXPECT_NEAR(plane->block.plane.point[0], 12.0, 1e-9) << "in machine coordinates";

    CurrentPcsSlot = 0;
    systemState.generalFlags.SetBits(Bitflags::Metric, false);
    C again(host);
    again.SetEditFeatureId(int(plane->uniqueId));
    ASSERT_TRUE(again.LoadFromStep());
    Run(again, [&](C& d) {
        EXPECT_EQ(d.Plane().m_dUnitFactor, 25.4);
        EXPECT_EQ(d.Plane().m_nSlot, 3);
        EXPECT_EQ(d.ExcludedCount(), 3);
        EXPECT_TRUE(PressCaption(&d, "OK"));
    });
    for (int i = 0; i < plane->motionPath->GetSize(); ++i) EXPECT_EQ(plane->motionPath->PointAt(i)->pcsSlot, 3) << i;
    // In this grid (4, 2) is not excluded and comes first, so the first measuring move has x = 4.
    // Left in display units it would be 101.6.
    EXPECT_NEAR(plane->motionPath->PointAt(1)->position[0], 4.0, 1e-9) << "slot 3 inches, not millimetres";
}

TEST_F(PlaneEditTest, ExecuteMeasuresNowAndItsPollPutsTheTolerancesOnTheMeasuredPlane) {
    toleranceColumn = 1;
    // Four different values, so that a swapped sign or a distance limit used for an angle is
    // noticed.
    defaultTolerances[1].plusZ = 0.01, defaultTolerances[1].minusZ = -0.02;
    defaultTolerances[1].plusAngle = 0.25, defaultTolerances[1].minusAngle = -0.5;
    anglePrecision[1] = 4;
    host.hitsToSession = false;
    C dlg(host);
    ent_tp* measured = nullptr;
    const INT_PTR result = Run(
        dlg,
        [&](C& d) {
            EXPECT_TRUE(PressCaption(&d, "Set End Points"));
            // The profile has this option off, so it must be checked before Execute for the limits
            // to be applied.
            d.CheckDlgButton(C::IDC_APPLY_TOL, 1);
            EXPECT_TRUE(PressCaption(&d, "E&xecute"));
            EXPECT_EQ(host.features.session.command, 10056);
            ASSERT_FALSE(host.features.prompts.empty());
            EXPECT_EQ(host.features.prompts.back(), "Measure  -Z Plane");
            EXPECT_EQ(host.features.autoFeatureState, 1);
            EXPECT_EQ(host.requiredHits, 9);
            // Nine points with three moves each. Nothing is excluded here, so the required hits
            // equal the whole grid.
            EXPECT_EQ(host.motion.moves.size(), 27u);
            // The measuring code completes the plane.
            const double point[3] = {2.0, 1.0, 0.9}, normal[3] = {0.0, 0.0, 1.0};
            LinePlaneParams p;
            // The parameters hold only pointers, so both arrays must stay alive until the feature
            // has been made below.
            p.first = point;
            p.second = normal;
            p.location = point;
            p.plane = '2';
            measured = AddFeature(host.features, NewPlaneFeature(host.features, p));
            // In state 1 the poll just waits. State 2, set by the test in place of the measuring
            // code, makes it apply the tolerances and go back to 0. A poll has to fall within 500
            // for the second step to pass. The feature is added before the state changes, or the
            // poll would have no measured plane to work on.
            AdvanceClock(500, 100);
            EXPECT_EQ(host.features.autoFeatureState, 1) << "still measuring";
            host.features.autoFeatureState = 2;
            AdvanceClock(500, 100);
            EXPECT_EQ(host.features.autoFeatureState, 0);
            EXPECT_TRUE(d.IsWindowVisible());
        },
        [&](CModalRequest& r) { return TypeCorners(r, kCorners); });
    // Restored ahead of the assertions, because a failed ASSERT below would return and leave the
    // global column set for later tests.
    toleranceColumn = 0;
    EXPECT_EQ(result, -5);
    // Still null if an ASSERT ended the action lambda before the feature was added.
    ASSERT_NE(measured, nullptr);
    const struct {
        char letter;
        double nominal, plus, minus;
    } expected[] = {{'I', 0.0, 0.25, -0.5}, {'J', 90.0, 0.25, -0.5}, {'K', 90.0, 0.25, -0.5}, {'Z', 0.9, 0.01, -0.02}};
    for (const auto& e : expected) {
        const auto [nominal, plus, minus, active] = StepTolerance(measured, e.letter);
        EXPECT_NEAR(nominal, e.nominal, 1e-9) << e.letter;
        EXPECT_EQ(std::tuple(plus, minus, active), std::tuple(e.plus, e.minus, 1.0)) << e.letter;
    }
}
}  // namespace

TEST_F(PlaneEditTest, EveryMenuItemReachesAHandlerThatTakesIt) {
    C dlg(host);
    // Comparing with an empty list, and not just its size with zero, makes a failure print the
    // items concerned.
    Run(dlg, [](C& d) { EXPECT_EQ(MenuGaps(d, d.GetMenu()), std::vector<std::string>{}); });
}
