/*
 * Drives the CPointEdit dialog the way an operator would, pressing buttons by caption, typing into
 * fields and sending timer messages, then checks what is left in the program, the host and the
 * profile. SetUp first writes known start values to the profile. Run opens the dialog and calls a
 * lambda on it, and Steps then reads the recorded points back. Within one test the program keeps
 * growing from dialog to dialog, so tests that loop look at its last step.
 */
#include <cmath>
#include <functional>
#include <tuple>
#include "autofeaturetest.h"
#include "framework/core/profile.h"
#include "framework/gui/modal.h"
#include "ornvik/app/tests/operator.h"
#include "ornvik/autofeature/pointedit.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/mainobject.h"

namespace {
using C = CPointEdit;

class PointEditTest : public AutoFeatureTest {
protected:
    void SetUp() override {
        AutoFeatureTest::SetUp();
        displayPrecision = 4;
        CProfile& profile = AfxGetProfile();
        // OK writes back to the profile, for example PtColumns 3 in the first test, so without
        // fixed start values the outcome would depend on test order.
        for (const char* key : {"PtLastX", "PtLastY", "PtLastZ", "PtLastI", "PtLastJ", "PtDistRows", "PtDistColumns"})
            profile.WriteProfileDouble("Auto Features", key, 0.0);
        // With PtLastI and PtLastJ at 0 this makes the stored direction the unit vector (0, 0, 1).
        // Three zeros would be a zero approach, with which OK and Execute do nothing.
        profile.WriteProfileDouble("Auto Features", "PtLastK", 1.0);
        profile.WriteProfileInt("Auto Features", "PtType", 0);
        profile.WriteProfileInt("Auto Features", "PtRows", 1);
        profile.WriteProfileInt("Auto Features", "PtColumns", 1);
        profile.WriteProfileInt("Auto Features", "PtApplyTol", 0);
        profile.WriteProfileDouble("SYSTEM SETTINGS", "Vpt High", 0.001);
        profile.WriteProfileDouble("SYSTEM SETTINGS", "Vpt Low", -0.001);
        profile.WriteProfileDouble("SYSTEM SETTINGS", "Vpt Probe", 0.0002);
        host.hitsToSession = true;
        Program();
    }
    INT_PTR Run(C& dlg, const std::function<void(C&)>& act,
                const std::function<INT_PTR(CModalRequest&)>& nested = nullptr) {
        return RunDialog(dlg, act, nested);
    }
    // The pointers are borrowed from the program's list and come in program order, so back() is
    // the step recorded last.
    std::vector<ent_tp*> Steps() {
        std::vector<ent_tp*> out;
        // GetNext returns the element at pos and moves pos on, to null after the last one. An
        // empty list has a null head position and gives an empty vector.
        for (POSITION pos = Program().steps->GetHeadPosition(); pos;)
            out.push_back(static_cast<ent_tp*>(Program().steps->GetNext(pos)));
        return out;
    }
    static void Grid(C& d, const char* rows, const char* rowSpacing, const char* columns, const char* columnSpacing) {
        // Setting the check this way sends no BN_CLICKED, so tests that need the dialog to react
        // to the box send that message after calling Grid.
        d.CheckDlgButton(C::IDC_USE_GRID, 1);
        Type(&d, C::IDC_ROWS, rows);
        Type(&d, C::IDC_ROW_SPACING, rowSpacing);
        Type(&d, C::IDC_COLUMNS, columns);
        Type(&d, C::IDC_COLUMN_SPACING, columnSpacing);
    }
};

TEST_F(PointEditTest, OkRecordsTheGridInItsSerpentineOrderWithTheLeadInOnTheFirstPoint) {
    host.features.pendingPath = new CPmacArray;
    host.features.pendingPath->AddIP(0.0, 0.0, 5.0, 0.0, 0, 1);
    C dlg(host);
    const INT_PTR result = Run(dlg, [](C& d) {
        EXPECT_TRUE(PressCaption(&d, "Plus Z"));
        // Two rows 1 apart and three columns 2 apart make six points.
        Grid(d, "2", "1", "3", "2");
        EXPECT_TRUE(PressCaption(&d, "OK"));
    });
    EXPECT_EQ(result, IDCANCEL);
    const std::vector<ent_tp*> steps = Steps();
    ASSERT_EQ(steps.size(), 6u);
    // Rows run in Y and columns in X. The first column goes from Y 0 to 1, the second comes back
    // from 1 to 0 and the third goes up again, so consecutive points are one spacing apart.
    const double expected[6][2] = {{0, 0}, {0, 1}, {2, 1}, {2, 0}, {4, 0}, {4, 1}};
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i]->kind, kKindPoint);
        EXPECT_NEAR(steps[i]->location[0], expected[i][0], 1e-12) << i;
        EXPECT_NEAR(steps[i]->location[1], expected[i][1], 1e-12) << i;
        // Must be an ASSERT, as the next check dereferences the path.
        ASSERT_NE(steps[i]->motionPath, nullptr) << i;
        // SO, MP, SO; the taught IP only before the first.
        EXPECT_EQ(steps[i]->motionPath->GetSize(), i == 0 ? 4 : 3) << i;
        EXPECT_EQ(steps[i]->HitCount(), 1) << i;
    }
    EXPECT_EQ(AfxGetProfile().GetProfileInt("Auto Features", "PtColumns", 0), 3);
}

TEST_F(PointEditTest, TheDirectionsApproachAndGridFieldsAnswerTheOperator) {
    // Set before the dialog is built. Further down, creating a path with this value makes the
    // dialog fall back to 0.1.
    standOff = 0.0;
    C dlg(host);
    dlg.SetUnitFactor(25.4);
    Run(dlg, [this](C& d) {
        for (const char* caption : {"XY", "YZ", "ZX", "XYZ", "Vector Point"}) {
            // Checked anew on every pass, so that a cleared box is the work of the button just
            // pressed and not of an earlier one.
            d.CheckDlgButton(C::IDC_USE_GRID, 1);
            EXPECT_TRUE(PressCaption(&d, caption));
            EXPECT_FALSE(d.IsDlgButtonChecked(C::IDC_USE_GRID)) << caption;
            EXPECT_FALSE(d.GetDlgItem(C::IDC_USE_GRID)->IsWindowEnabled()) << caption;
        }
        EXPECT_TRUE(d.GetDlgItem(C::IDC_PLUS_DEV)->IsWindowVisible());
        // The profile's Vpt High of 0.001 times the unit factor 25.4 is 0.0254, which fits the
        // four display decimals.
        EXPECT_EQ(Read(&d, C::IDC_PLUS_DEV), "0.0254");
        const struct {
            const char* caption;
            // The approach points against the probing direction: Minus X gives (1, 0, 0).
            double ijk[3];
        } cases[] = {{"Minus X", {1, 0, 0}}, {"Plus Z", {0, 0, -1}}, {"Minus Y", {0, 1, 0}}};
        for (const auto& c : cases) {
            EXPECT_TRUE(PressCaption(&d, c.caption));
            EXPECT_TRUE(PressCaption(&d, "Auto IJK"));
            // Relies on the I, J and K control ids being consecutive.
            for (int i = 0; i < 3; ++i) EXPECT_EQ(std::atof(Read(&d, C::IDC_I + i).c_str()), c.ijk[i]) << c.caption;
        }
        // The loop ended on Minus Y, a single-axis direction, and that gives the grid box back.
        EXPECT_TRUE(d.GetDlgItem(C::IDC_USE_GRID)->IsWindowEnabled());
        // A zero approach gives no path, and neither OK nor Execute does anything.
        for (int id : {C::IDC_I, C::IDC_J, C::IDC_K}) Type(&d, id, "0");
        EXPECT_TRUE(PressCaption(&d, "&Create Path"));
        EXPECT_TRUE(PressCaption(&d, "OK"));
        EXPECT_TRUE(PressCaption(&d, "E&xecute"));
        EXPECT_TRUE(d.IsWindowVisible());
        EXPECT_EQ(Kinds(), "");
        EXPECT_TRUE(host.motion.moves.empty());
        // With the DCC stand-off at 0 the path stands 0.1 off.
        Type(&d, C::IDC_K, "1");
        EXPECT_TRUE(PressCaption(&d, "&Create Path"));
        ASSERT_EQ(Kinds(), "SMS");
        // Z is 0 here, so the first stand-off lies at the ball radius 0.1 plus the fallback
        // stand-off 0.1.
        EXPECT_NEAR(Path().PointAt(0)->position[2], 0.1 + 0.1, 1e-12);
        // The fallback is also written to the global setting, not just used for this path.
        EXPECT_EQ(standOff, 0.1);
        // "Abort Execution" before the first grid point changes nothing.
        Grid(d, "2", "25.4", "1", "0");
        d.SendMessage(WM_COMMAND, MAKEWPARAM(C::IDC_USE_GRID, BN_CLICKED), 0);
        EXPECT_TRUE(PressCaption(&d, "Abort Execution"));
        EXPECT_FALSE(d.IsGridRunning());
        // Millimetre spacings: rows 25.4 mm apart are one inch apart.
        EXPECT_TRUE(PressCaption(&d, "OK"));
    });
    const std::vector<ent_tp*> steps = Steps();
    ASSERT_EQ(steps.size(), 2u);
    // Along -Y the rows run in Z.
    EXPECT_NEAR(steps[1]->location[2] - steps[0]->location[2], 1.0, 1e-12);
}

// Each direction records its code as the point's plane and as its hit's, which the results name and a run
// measures by.
TEST_F(PointEditTest, EachDirectionRecordsItsCodeAsThePointsPlane) {
    const struct {
        const char* caption;
        char code;
        const char* label;
    } cases[] = {{"Minus X", '4', "-X"}, {"Plus Y", '9', "+Y"}, {"XY", 'A', "XY"},
                 {"YZ", 'B', "YZ"},     {"ZX", 'C', "ZX"},    {"XYZ", '5', "3D"}};
    for (const auto& c : cases) {
        C dlg(host);
        Run(dlg, [&](C& d) {
            EXPECT_TRUE(PressCaption(&d, c.caption));
            EXPECT_TRUE(PressCaption(&d, "OK"));
        });
        // Earlier cases' points stay in the program, so this case's point is the last one.
        const ent_tp* point = Steps().back();
        EXPECT_EQ(point->plane, c.code) << c.caption;
        EXPECT_EQ(point->GetDirectionLabel(), CString(c.label)) << c.caption;
        ASSERT_EQ(point->HitCount(), 1) << c.caption;
        EXPECT_EQ(static_cast<const hit_tp*>(point->hits->GetHead())->direction, c.code) << c.caption;
    }
}

TEST_F(PointEditTest, AVectorPointAlwaysGetsItsDeviationsAndAnAxisPointItsColumnOnRequest) {
    // Column 2 selects defaultTolerances[2]. Its two Z limits differ in size, so swapping them
    // would show.
    toleranceColumn = 2;
    defaultTolerances[2].plusZ = 0.003, defaultTolerances[2].minusZ = -0.004;
    for (bool vector : {true, false}) {
        C dlg(host);
        Run(dlg, [&](C& d) {
            EXPECT_TRUE(PressCaption(&d, vector ? "Vector Point" : "Minus Z"));
            Type(&d, C::IDC_Z, "2.5");
            if (!vector) d.CheckDlgButton(C::IDC_APPLY_TOL, 1);
            EXPECT_TRUE(PressCaption(&d, "OK"));
        });
        ent_tp* point = Steps().back();
        EXPECT_EQ(point->method, vector ? 'E' : 'M');
        if (vector) {
            // The tuple starts with nominal, upper and lower limit. G takes Vpt High and Vpt Low
            // from SetUp, and R takes Vpt Probe with both signs.
            EXPECT_EQ(StepTolerance(point, 'G'), std::tuple(0.0, 0.001, -0.001, 1.0));
            EXPECT_EQ(StepTolerance(point, 'R'), std::tuple(0.0, 0.0002, -0.0002, 1.0));
            EXPECT_EQ(StepTolerance(point, 'Z'), std::tuple(2.5, 0.0, 0.0, 1.0));
        } else {
            EXPECT_EQ(StepTolerance(point, 'Z'), std::tuple(2.5, 0.003, -0.004, 1.0));
            // X lies across the probing direction and gets no tolerance, which the 0 in last place
            // shows.
            EXPECT_EQ(std::get<3>(StepTolerance(point, 'X')), 0.0);
        }
    }
    // The setting is global and would carry over into later tests.
    toleranceColumn = 0;
}

TEST_F(PointEditTest, TheGridIsMeasuredPointAfterPointAndAbortStopsAfterTheCurrentOne) {
    for (bool abort : {false, true}) {
        host.motion.moves.clear();
        // The path the last run left behind would lead the next one in.
        delete host.features.pendingPath;
        host.features.pendingPath = nullptr;
        C dlg(host);
        const INT_PTR result = Run(dlg, [&](C& d) {
            EXPECT_TRUE(PressCaption(&d, "Minus Z"));
            Grid(d, "2", "1", "2", "1");
            // Grid only sets the check mark; this message is what tells the dialog of the click.
            d.SendMessage(WM_COMMAND, MAKEWPARAM(C::IDC_USE_GRID, BN_CLICKED), 0);
            EXPECT_TRUE(PressCaption(&d, "E&xecute"));
            for (int n = 1; n <= 4; ++n) {
                EXPECT_EQ(Read(&d, C::IDC_STATUS), FormatString("%d/4", n)) << n;
                EXPECT_EQ(host.features.autoFeatureState, 1);
                EXPECT_EQ(host.features.session.command, int(C::kCommand));
                // Polling in state 1 must neither finish the point nor start the next.
                d.SendMessage(WM_TIMER, C::kTimerPoll, 0);
                EXPECT_EQ(host.features.autoFeatureState, 1) << "still measuring";
                // Abort is pressed while the second point is still being measured, so that point
                // must be completed before the run stops.
                if (abort && n == 2) {
                    EXPECT_TRUE(PressCaption(&d, "Abort Execution"));
                }
                // The test plays the measuring side: state 2 reports the point as done, and the
                // next poll starts the following point, which sets the state back to 1.
                host.features.autoFeatureState = 2;
                d.SendMessage(WM_TIMER, C::kTimerPoll, 0);
                if (abort && n == 2) {
                    EXPECT_EQ(host.features.autoFeatureState, 0);
                    EXPECT_TRUE(d.IsWindowVisible());
                    EXPECT_EQ(d.Executed(), 2);
                    // Leaves the lambda with the dialog still open, which Run reports as -5.
                    return;
                }
            }
        });
        EXPECT_EQ(result, abort ? -5 : IDCANCEL);
        // Each point's three moves.
        EXPECT_EQ(host.motion.moves.size(), abort ? 6u : 12u);
    }
}
}  // namespace
