/*
 * Works the automatic circle dialog through its buttons and fields and checks the field texts, the
 * recorded feature, its motion path and the measuring state. A new circle is prepared with
 * SetUpNew(); an existing one is built by StoredCircle() and opened through SetEditFeatureId() and
 * LoadFromStep(). Run() then shows the dialog and lets the case act on it. What OK records is read
 * from the program's step list, while Execute is followed through the host's feature state, which
 * the tests advance by hand before sending the poll timer.
 */
#include <QImage>
#include <QLineEdit>
#include <cmath>
#include <functional>
#include <numbers>
#include <tuple>
#include "autofeaturetest.h"
#include "framework/core/profile.h"
#include "framework/gui/modal.h"
#include "ornvik/app/tests/operator.h"
#include "ornvik/autofeature/circleedit.h"
#include "ornvik/geometry/clearance.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/mainobject.h"

namespace {
using C = CCircleEdit;

class CircleEditTest : public AutoFeatureTest {
protected:
    void SetUp() override {
        AutoFeatureTest::SetUp();
        displayPrecision = 4;
        // Gives a new circle its opening size, which the cases expect as 0.5000 for the radius and
        // 1.0000 for the diameter.
        AfxGetProfile().WriteProfileDouble("Auto Features", "Cir Rad", 0.5);
    }
    // A case that leaves the dialog open gets -5 back, so that value shows that no button closed
    // it. nested can answer further modal windows and may be left out.
    INT_PTR Run(C& dlg, const std::function<void(C&)>& act,
                const std::function<INT_PTR(CModalRequest&)>& nested = nullptr) {
        return RunDialog(dlg, act, nested);
    }
    // A new circle as command 176 sets the dialog up.
    void SetUpNew(C& dlg) {
        dlg.ResetCircleParams();
        dlg.m_nSlot = CurrentPcsSlot;
    }
    // A probed circle at (1, 2, z) of radius 0.25 with a path of mps measuring points at z.
    ent_tp* StoredCircle(char sizeMode, char plane, CDataArray* attributes, int mps, double z = 0.5) {
        // Makes sure the step list exists before the feature is added. The circle takes over the
        // attributes pointer, which may be null, so the caller must not delete it. The path is one
        // IP followed by an SO and MP pair for each measuring point, and the number of MPs is what
        // the dialog later shows as its hits.
        Program();
        CircleParams p;
        p.location[0] = 1.0, p.location[1] = 2.0, p.location[2] = z;
        p.centre[0] = 1.0, p.centre[1] = 2.0, p.centre[2] = 9.0;  // w comes from the path
        p.radius = 0.25;
        p.sizeMode = sizeMode;
        p.plane = plane;
        ent_tp* circle = NewCircleFeature(host.features, p);
        circle->attributes = attributes;
        circle->motionPath = new CPmacArray;
        circle->motionPath->AddIP(1.0, 2.0, 5.0, 0.0, 0, 1);
        for (int i = 0; i < mps; ++i) {
            circle->motionPath->AddSO(1.1, 2.0, z, 0.0, 0, 1);
            circle->motionPath->AddMP(1.3, 2.0, z, 0.0, 0, 1);
        }
        AddFeature(host.features, circle);
        return circle;
    }
    int StepCount() { return Program().steps->GetCount(); }
};

TEST_F(CircleEditTest, TheSweepAndSizeButtonsSetTheirFields) {
    struct Case {
        const char* name;
        std::function<void(C&)> act;
    } cases[] = {
        {"All Around with 4 hits and 16 hits",
         [](C& d) {
             // Clockwise is set first so that the button's change to counter-clockwise can be
             // seen. The stop angle is that of the last hit, one step short of a full turn: 360 -
             // 360 / 4 = 270 and 360 - 360 / 16 = 337.5.
             d.CheckRadioButton(C::IDC_CW, C::IDC_CCW, C::IDC_CW);
             for (auto [hits, stop] : {std::pair{"4", "270.0"}, std::pair{"16", "337.5"}}) {
                 Type(&d, C::IDC_HITS, hits);
                 EXPECT_TRUE(PressCaption(&d, "&All Around"));
                 EXPECT_EQ(Read(&d, C::IDC_SWEEP_START), "0.0") << hits;
                 EXPECT_EQ(Read(&d, C::IDC_SWEEP_STOP), stop) << hits;
                 EXPECT_TRUE(d.IsDlgButtonChecked(C::IDC_CCW));
                 EXPECT_FALSE(d.IsDlgButtonChecked(C::IDC_CW));
             }
         }},
        {"Defaults",
         [](C& d) {
             // The fields are first moved away from their defaults. Unlike All Around, Defaults
             // stops at the full 360.0 and not at the last of its 16 hits.
             Type(&d, C::IDC_SWEEP_START, "45.0");
             Type(&d, C::IDC_HITS, "5");
             d.CheckRadioButton(C::IDC_CW, C::IDC_CCW, C::IDC_CW);
             EXPECT_TRUE(PressCaption(&d, "&Defaults"));
             EXPECT_EQ(Read(&d, C::IDC_SWEEP_START), "0.0");
             EXPECT_EQ(Read(&d, C::IDC_SWEEP_STOP), "360.0");
             EXPECT_EQ(Read(&d, C::IDC_HITS), "16");
             EXPECT_TRUE(d.IsDlgButtonChecked(C::IDC_CCW));
         }},
        {"Perform Adj. adds each offset to its own axis",
         [](C& d) {
             // The Y offset stays blank and counts as zero, while Z becomes -1.0 + 0.25 = -0.75.
             // The offsets are emptied afterwards, so a second press does not add them again.
             Type(&d, C::IDC_CENTRE_X, "1.0");
             Type(&d, C::IDC_CENTRE_Y, "2.0");
             Type(&d, C::IDC_CENTRE_Z, "-1.0");
             Type(&d, C::IDC_ADJUST_X, "0.5");
             Type(&d, C::IDC_ADJUST_Z, "0.25");
             EXPECT_TRUE(PressCaption(&d, "&Perform Adj."));
             EXPECT_EQ(Read(&d, C::IDC_CENTRE_X), "1.5000");
             EXPECT_EQ(Read(&d, C::IDC_CENTRE_Y), "2.0000");
             EXPECT_EQ(Read(&d, C::IDC_CENTRE_Z), "-0.7500");
             for (int id : {C::IDC_ADJUST_X, C::IDC_ADJUST_Y, C::IDC_ADJUST_Z}) EXPECT_EQ(Read(&d, id), "") << id;
         }},
        {"radius to diameter and back; the active mode changes nothing",
         [](C& d) {
             // Pressing the mode that is already active must not convert again; otherwise the
             // second Diameter would turn 1.0000 into 2.0000.
             EXPECT_EQ(Read(&d, C::IDC_SIZE), "0.5000");
             EXPECT_TRUE(PressCaption(&d, "Radius"));
             EXPECT_EQ(Read(&d, C::IDC_SIZE), "0.5000");
             EXPECT_TRUE(PressCaption(&d, "Diameter"));
             EXPECT_EQ(Read(&d, C::IDC_SIZE), "1.0000");
             EXPECT_EQ(Read(&d, C::IDC_SIZE_LABEL), "Diameter");
             EXPECT_TRUE(PressCaption(&d, "Diameter"));
             EXPECT_EQ(Read(&d, C::IDC_SIZE), "1.0000");
             EXPECT_TRUE(PressCaption(&d, "Radius"));
             EXPECT_EQ(Read(&d, C::IDC_SIZE), "0.5000");
             EXPECT_EQ(Read(&d, C::IDC_SIZE_LABEL), "Radius");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        C dlg(host);
        SetUpNew(dlg);
        EXPECT_EQ(Run(dlg, c.act), -5);
    }
}

TEST_F(CircleEditTest, ReviewModeAndTooFewHitsRecordAndMoveNothing) {
    const int before = StepCount();
    struct Case {
        const char* name;
        std::function<void(C&)> act;
    } cases[] = {
        {"review mode",
         [this](C& d) {
             // In review mode OK and Execute neither close the dialog nor start a measurement.
             // Cancel goes back one level: it leaves the review and keeps the dialog open, so the
             // run still ends with -5.
             EXPECT_TRUE(PressCaption(&d, "&Review"));
             ASSERT_TRUE(d.IsReviewMode());
             EXPECT_TRUE(PressCaption(&d, "OK"));
             EXPECT_TRUE(d.IsWindowVisible());
             EXPECT_EQ(Path().CountMP(), 4);
             EXPECT_TRUE(PressCaption(&d, "E&xecute"));
             EXPECT_TRUE(d.IsWindowVisible());
             EXPECT_EQ(host.features.autoFeatureState, 0);
             EXPECT_TRUE(PressCaption(&d, "Cancel"));
             EXPECT_FALSE(d.IsReviewMode());
             EXPECT_TRUE(d.IsWindowVisible());
         }},
        {"fewer than 3 hits",
         [this](C& d) {
             Type(&d, C::IDC_HITS, "2");
             // This inner value is the size of the path, not the step count of the same name
             // outside. It is taken after the hits are typed, so the comparison covers only what
             // the new size and Create Path do.
             const int before = Path().GetSize();
             Type(&d, C::IDC_SIZE, "0.75");
             EXPECT_TRUE(PressCaption(&d, "&Create Path"));
             EXPECT_EQ(Path().GetSize(), before);
             EXPECT_TRUE(PressCaption(&d, "OK"));
             EXPECT_TRUE(PressCaption(&d, "E&xecute"));
             EXPECT_TRUE(d.IsWindowVisible());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The host is shared by the cases, so moves are cleared to let the later emptiness check
        // speak for this case alone.
        host.motion.moves.clear();
        C dlg(host);
        SetUpNew(dlg);
        EXPECT_EQ(Run(dlg, c.act), -5);
        EXPECT_TRUE(host.motion.moves.empty());
        EXPECT_EQ(StepCount(), before);
    }
}

TEST_F(CircleEditTest, OkRecordsTheCircleWithItsPathSweepAndTolerances) {
    toleranceColumn = 1;
    defaultTolerances[1].plusX = 0.01, defaultTolerances[1].minusX = -0.02;
    defaultTolerances[1].plusY = 0.03, defaultTolerances[1].minusY = -0.04;
    defaultTolerances[1].plusDiameter = 0.005, defaultTolerances[1].minusDiameter = -0.006;
    C dlg(host);
    SetUpNew(dlg);
    const INT_PTR result = Run(dlg, [this](C& d) {
        Type(&d, C::IDC_CENTRE_X, "3.0");
        Type(&d, C::IDC_CENTRE_Y, "4.0");
        Type(&d, C::IDC_CENTRE_Z, "-0.5");
        d.CheckDlgButton(C::IDC_APPLY_TOL, 1);
        // The mode is switched before the size is typed, so 2.0 is a diameter: the feature stores
        // radius 1.0, while the nominal for R stays 2.0.
        EXPECT_TRUE(PressCaption(&d, "Diameter"));
        Type(&d, C::IDC_SIZE, "2.0");
        // The opening's preview made nominal hits of its own.
        host.hits.clear();
        EXPECT_TRUE(PressCaption(&d, "OK"));
    });
    toleranceColumn = 0;
    ASSERT_EQ(result, IDOK);
    auto* circle = static_cast<ent_tp*>(Program().steps->GetTail());
    ASSERT_EQ(circle->kind, kKindCircle);
    EXPECT_EQ(circle->method, 'M');
    EXPECT_EQ(circle->block.circle.sizeMode, '2');
    EXPECT_EQ(circle->plane, '2');
    EXPECT_EQ(circle->approachDirection, 'W');
    EXPECT_NEAR(circle->block.circle.radius, 1.0, 1e-12);
    EXPECT_NEAR(circle->block.circle.centre[2], -0.5, 1e-12);
    // The sweep is kept twice in different units: in radians in the circle block, and in degrees
    // as attributes 1001 and 1002.
    EXPECT_NEAR(circle->block.circle.sweepAngle, 270.0 * std::numbers::pi / 180.0, 1e-12);
    EXPECT_TRUE(circle->flags.TestBits(Bitflags::TaughtPath));
    EXPECT_EQ(circle->pointCount, 4);
    ASSERT_NE(circle->motionPath, nullptr);
    EXPECT_EQ(circle->motionPath->CountMP(), 4);
    EXPECT_EQ(host.hits.size(), 4u);
    const CDataArray& a = CDataArray::OrEmpty(circle->attributes);
    EXPECT_EQ(a.GetAttribValue(1001, -1.0), 0.0);
    EXPECT_EQ(a.GetAttribValue(1002, -1.0), 270.0);
    EXPECT_EQ(a.GetAttribInt(999, -1), 1);
    EXPECT_EQ(a.GetAttribInt(1022, -1), 1);
    EXPECT_EQ(StepTolerance(circle, 'X'), std::tuple(3.0, 0.01, -0.02, 1.0));
    EXPECT_EQ(StepTolerance(circle, 'Y'), std::tuple(4.0, 0.03, -0.04, 1.0));
    EXPECT_EQ(StepTolerance(circle, 'R'), std::tuple(2.0, 0.005, -0.006, 1.0));
    EXPECT_EQ(AfxGetProfile().GetProfileDouble("Auto Features", "Cir X", 0.0), 3.0);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("Auto Features", "Cir Rad_Dia", -1), 1);
}

TEST_F(CircleEditTest, AStoredCircleLoadsItsSizeSweepAndPlane) {
    // The size codes combine two choices: 2 and 4 are inside, 6 and 8 outside; 2 and 6 show a
    // diameter, 4 and 8 a radius. Plane codes 2, 6 and 4 become indices 0, 1 and 2. Without a
    // usable sweep, four points give 3 * 90 = 270 degrees. With attribute 1019 present, 1002 may
    // hold the step between hits in radians: pi / 2 over three steps is again 270. Two measuring
    // points are too few to load.
    struct Case {
        const char* name;
        char sizeMode, plane;
        std::vector<std::pair<int, double>> attributes;
        int mps;
        bool loads;
        int outside, diameter, planeIndex;
        const char* size;
        double start, stop;
    } cases[] = {
        {"no sweep attributes", '4', '2', {}, 4, true, 0, 0, 0, "0.2500", 0.0, 270.0},
        {"both sweep attributes 0", '8', '4', {{1001, 0.0}, {1002, 0.0}}, 4, true, 1, 0, 2, "0.2500", 0.0, 270.0},
        {"size code 6", '6', '6', {{1001, 10.0}, {1002, 200.0}}, 4, true, 1, 1, 1, "0.5000", 10.0, 200.0},
        {"an older bolt-hole circle's hit step in radians", '2', '2', {{1019, 40}, {1002, std::numbers::pi / 2}}, 4, true,
         0, 1, 0, "0.5000", 0.0, 270.0},
        {"two measuring points", '4', '2', {}, 2, false, 0, 0, 0, "", 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* attributes = new CDataArray;
        for (auto [key, value] : c.attributes)
            if (key == 1019) attributes->SetBasicInt(key, int(value));
            else attributes->SetBasicDouble(key, value);
        ent_tp* circle = StoredCircle(c.sizeMode, c.plane, attributes, c.mps);
        C dlg(host);
        dlg.SetEditFeatureId(circle->GetUniqueId());
        ASSERT_EQ(dlg.LoadFromStep(), c.loads);
        // After a refused load the dialog's fields say nothing about the circle, so they are not
        // compared.
        if (!c.loads) continue;
        EXPECT_EQ(dlg.m_bOutside, c.outside);
        EXPECT_EQ(dlg.m_bDiameter, c.diameter);
        EXPECT_EQ(dlg.m_nPlane, c.planeIndex);
        EXPECT_EQ(dlg.m_strSize, c.size);
        EXPECT_NEAR(dlg.m_dStartAngle, c.start, 1e-9);
        EXPECT_NEAR(dlg.m_dStopAngle, c.stop, 1e-9);
        EXPECT_EQ(dlg.m_nHits, c.mps);
    }
    C missing(host);
    missing.SetEditFeatureId(987654);
    EXPECT_FALSE(missing.LoadFromStep());
}

TEST_F(CircleEditTest, EditingKeepsTheSizeAndPlaneAndRewritesThePath) {
    // Attribute 1022 goes with Apply Tolerance: it is set here so that clearing the box and
    // pressing OK can be seen to remove it.
    auto* attributes = new CDataArray;
    attributes->SetBasicInt(1022, 1);
    ent_tp* circle = StoredCircle('8', '2', attributes, 4, 0.75);
    const int before = StepCount();
    C dlg(host);
    dlg.SetEditFeatureId(circle->GetUniqueId());
    ASSERT_TRUE(dlg.LoadFromStep());
    const INT_PTR result = Run(dlg, [](C& d) {
        EXPECT_FALSE(d.GetDlgItem(C::IDC_PLANE_ZX)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(C::IDC_INSIDE)->IsWindowEnabled());
        EXPECT_EQ(Read(&d, C::IDC_CENTRE_Z), "0.7500");
        // Hits, sweep and centre are taken over on OK. The typed size of 0.4 is not: the radius
        // must still be 0.25 afterwards, just as the size code and plane are unchanged.
        d.CheckDlgButton(C::IDC_APPLY_TOL, 0);
        Type(&d, C::IDC_HITS, "6");
        Type(&d, C::IDC_SWEEP_STOP, "180.0");
        Type(&d, C::IDC_CENTRE_X, "1.5");
        Type(&d, C::IDC_SIZE, "0.4");
        EXPECT_TRUE(PressCaption(&d, "OK"));
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(StepCount(), before);
    EXPECT_EQ(circle->block.circle.sizeMode, '8');
    EXPECT_EQ(circle->plane, '2');
    EXPECT_NEAR(circle->block.circle.radius, 0.25, 1e-12);
    EXPECT_EQ(circle->motionPath->CountMP(), 6);
    EXPECT_EQ(circle->pointCount, 6);
    EXPECT_NEAR(circle->block.circle.sweepAngle, std::numbers::pi, 1e-12);
    EXPECT_NEAR(circle->location[0], 1.5, 1e-12);
    EXPECT_NEAR(circle->block.circle.centre[0], 1.5, 1e-12);
    // The centre was stored with z 9.0, but the measuring points lie at 0.75. The dialog shows the
    // height of the path, and OK writes that value back to the centre.
    EXPECT_NEAR(circle->block.circle.centre[2], 0.75, 1e-12);
    const CDataArray& a = CDataArray::OrEmpty(circle->attributes);
    EXPECT_EQ(a.GetAttribValue(1002, -1.0), 180.0);
    EXPECT_FALSE(a.HasAttrib(1022));
    // The stored path's lead-in leads the new one.
    EXPECT_TRUE(circle->motionPath->GetFirstPt()->IsKind(CPmacPt::kIP));
}

TEST_F(CircleEditTest, ExecuteDrivesThePathAndItsPollAttachesTheTolerancesOnceTheCircleIsComplete) {
    // Stands in for the circle that the measurement will produce. It is stored before Execute,
    // without tolerances, so the test can watch the poll add them.
    ent_tp* measured = StoredCircle('4', '2', nullptr, 4);
    C dlg(host);
    SetUpNew(dlg);
    const INT_PTR result = Run(dlg, [&](C& d) {
        d.CheckDlgButton(C::IDC_APPLY_TOL, 1);
        EXPECT_TRUE(PressCaption(&d, "E&xecute"));
        EXPECT_EQ(host.features.autoFeatureState, 1);
        EXPECT_EQ(host.features.session.command, 176);
        EXPECT_EQ(host.motion.moves.size(), 9u);
        EXPECT_EQ(host.requiredHits, 4);
        const CDataArray* pending = Program().pendingAttributes;
        ASSERT_NE(pending, nullptr);
        EXPECT_EQ(pending->GetAttribValue(1002, -1.0), 270.0);
        d.SendMessage(WM_TIMER, C::kTimerPoll, 0);
        EXPECT_EQ(host.features.autoFeatureState, 1) << "still measuring";
        EXPECT_EQ(std::get<3>(StepTolerance(measured, 'R')), 0.0);
        // Moving the state from 1 to 2 plays the part of the measurement finishing. In state 1 the
        // poll leaves the circle alone; in state 2 it attaches the tolerances, sets the state back
        // to 0 and keeps the dialog open for another circle.
        host.features.autoFeatureState = 2;
        d.SendMessage(WM_TIMER, C::kTimerPoll, 0);
        EXPECT_EQ(host.features.autoFeatureState, 0);
        EXPECT_EQ(std::get<3>(StepTolerance(measured, 'R')), 1.0);
        EXPECT_TRUE(d.IsWindowVisible());
        host.features.autoFeatureState = 1;
    });
    EXPECT_EQ(result, -5);
}

TEST_F(CircleEditTest, CancelEndsAMeasurementThatIsStillRunning) {
    C dlg(host);
    SetUpNew(dlg);
    EXPECT_EQ(Run(dlg,
                  [](C& d) {
                      // Outside review mode Cancel does close the dialog, and it has to take the
                      // feature state from 1 back to 0 on the way.
                      EXPECT_TRUE(PressCaption(&d, "E&xecute"));
                      EXPECT_TRUE(PressCaption(&d, "Cancel"));
                  }),
              IDCANCEL);
    EXPECT_EQ(host.features.autoFeatureState, 0);
}

TEST_F(CircleEditTest, TheReviewPageListsTheSettingsWithItsWarnings) {
    host.motion.activeClearance = 0;
    C dlg(host);
    SetUpNew(dlg);
    Run(dlg, [](C& d) {
        EXPECT_TRUE(PressCaption(&d, "Diameter"));
        EXPECT_TRUE(PressCaption(&d, "&Review"));
        // A tab separates label from value within a line. The opening radius 0.5 appears as 1.0000
        // because Diameter was pressed first. The two NOTE lines are there because the centre's Z
        // is 0, and the caution because no clearance system is active.
        std::vector<CString> lines = d.ReviewLines();
        ASSERT_EQ(lines.size(), 12u);
        EXPECT_EQ(lines[0], "Review and Confirm your Settings");
        EXPECT_EQ(lines[1], "Number of Hits\t4");
        EXPECT_EQ(lines[2], "Select Base Plane\tPCS XY Plane");
        EXPECT_EQ(lines[3], "Feature Style\tID  Diameter : 1.0000");
        EXPECT_EQ(lines[4], "Sweep Start / Stop\t0.0, 270.0");
        EXPECT_EQ(lines[5], "Point Direction\tCounter Clockwise");
        EXPECT_EQ(lines[6], "Center Pt.\tX: 0.0000, Y: 0.0000, Z: 0.0000");
        EXPECT_EQ(lines[7], "NOTE: Your end points are even with the PCS base");
        EXPECT_EQ(lines[8], "plane. Are you sure the Z values should be 0.0000?");
        EXPECT_EQ(lines[9], "No Entry / No Exit IP (CS #0)   ***CAUTION***");
        EXPECT_EQ(lines[11], "Press the <Review> button to exit.");
        EXPECT_TRUE(PressCaption(&d, "&Review"));
        // The review is left before typing. With Z at 1.0 the two NOTE lines go, which takes the
        // page from 12 lines to 10.
        Type(&d, C::IDC_CENTRE_Z, "1.0");
        EXPECT_TRUE(PressCaption(&d, "&Create Path"));
        lines = d.ReviewLines();
        EXPECT_EQ(lines.size(), 10u);
        // Review is switched on again so that the picture shows the settings page and not the plan
        // view.
        EXPECT_TRUE(PressCaption(&d, "&Review"));
        const QImage page = d.RenderPicture(300, 200);
        EXPECT_TRUE(page.save(QString(ORNVIK_ARTEFACT_DIR) + "/circle-review.png"));
    });
}

TEST_F(CircleEditTest, TheClearanceChoicesNeedAnActiveClearanceSystem) {
    // Number 0 means that no clearance system is chosen: the entry choice is disabled and Defaults
    // adds no IPs. With system 2 Defaults adds both, and pressing the exit button then takes that
    // one away again.
    for (int active : {0, 2}) {
        SCOPED_TRACE(active);
        host.motion.activeClearance = active;
        C dlg(host);
        SetUpNew(dlg);
        Run(dlg, [&](C& d) {
            EXPECT_EQ(d.GetNoteText(), active ? "Clearance CS #2" : "No Clearance CS Selected.");
            EXPECT_EQ(d.GetDlgItem(C::IDC_ENTRY_IP)->IsWindowEnabled(), active != 0);
            EXPECT_TRUE(PressCaption(&d, "&Defaults"));
            EXPECT_EQ(Read(&d, C::IDC_NOTE2), active ? "Add Entry / Add Exit IP (CS #2)" : "No Entry / No Exit IP (CS #0)");
            if (active) {
                EXPECT_TRUE(PressCaption(&d, "Add Exit &IP"));
                EXPECT_EQ(Read(&d, C::IDC_NOTE2), "Add Entry / No Exit IP (CS #2)");
            }
        });
    }
}

TEST_F(CircleEditTest, TheEntryIpLiesOnTheClearancePlaneAboveTheFirstStandOff) {
    host.motion.activeClearance = 2;
    // The plane is put at z 3.0, well away from the centre's -0.5, so the height of the IP can
    // only come from the clearance system. X and Y must equal those of the first SO, which makes
    // the move down to it vertical.
    view_tp& clearance = PcsTable[kClearancePcsSlot];
    clearance.Reset();
    clearance.origin[2] = 3.0;
    C dlg(host);
    SetUpNew(dlg);
    ASSERT_EQ(Run(dlg, [](C& d) {
                  Type(&d, C::IDC_CENTRE_X, "1.0");
                  Type(&d, C::IDC_CENTRE_Z, "-0.5");
                  EXPECT_TRUE(PressCaption(&d, "Add &Entry IP"));
                  EXPECT_TRUE(PressCaption(&d, "OK"));
              }),
              IDOK);
    clearance.Reset();
    const auto* circle = static_cast<const ent_tp*>(Program().steps->GetTail());
    const CPmacArray& path = *circle->motionPath;
    const CPmacPt* ip = path.PointAt(0);
    const CPmacPt* so = path.PointAt(1);
    ASSERT_TRUE(ip && so);
    EXPECT_TRUE(ip->IsKind(CPmacPt::kIP));
    EXPECT_TRUE(so->IsKind(CPmacPt::kSO));
    EXPECT_NEAR(ip->position[0], so->position[0], 1e-12);
    EXPECT_NEAR(ip->position[1], so->position[1], 1e-12);
    EXPECT_NEAR(ip->position[2], 3.0, 1e-12);
    EXPECT_TRUE(path.GetLastPt()->IsKind(CPmacPt::kSO)) << "no exit IP chosen";
}

TEST_F(CircleEditTest, ThePlanViewDrawsTheNominalCircle) {
    C dlg(host);
    SetUpNew(dlg);
    Run(dlg, [](C& d) {
        const QImage view = d.RenderPicture(300, 200);
        // An inside circle: 0.4 of the shorter side about the centre of the frame.
        int outline = 0;
        // In a frame of 300 by 200 the radius is 0.4 * 200 = 80 pixels about (150, 100). Of 72
        // directions more than 60 must meet a pixel that is not white. The 3 by 3 search allows
        // for rounding of the drawn line, and the remaining slack for small gaps in it.
        for (int a = 0; a < 360; a += 5) {
            const double t = a * std::numbers::pi / 180.0;
            const int x = int(std::lround(150 + 80 * std::cos(t))), y = int(std::lround(100 + 80 * std::sin(t)));
            bool found = false;
            for (int dx = -1; dx <= 1 && !found; ++dx)
                for (int dy = -1; dy <= 1 && !found; ++dy) found = view.pixel(x + dx, y + dy) != qRgb(255, 255, 255);
            outline += found;
        }
        EXPECT_GT(outline, 60);
        EXPECT_TRUE(view.save(QString(ORNVIK_ARTEFACT_DIR) + "/circle-plan.png"));
    });
}
}  // namespace

// Comparing with an empty vector makes a failure print the menu entries concerned, where a count
// would give only a number. The test stands after the unnamed namespace but in the same
// translation unit, so the fixture and the alias C can still be used.
TEST_F(CircleEditTest, EveryMenuItemReachesAHandlerThatTakesIt) {
    C dlg(host);
    Run(dlg, [](C& d) { EXPECT_EQ(MenuGaps(d, d.GetMenu()), std::vector<std::string>{}); });
}
