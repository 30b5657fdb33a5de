/*
 * Exercises the corner dialog and the radial exclusion zone dialog, above all their capture of
 * four probed points. The tests play the probe by putting hits straight into the session of the
 * host, and Tick moves a manual clock so that a dialog gets to look at them. Hits and profile
 * values are in inches while fields are in display units, so expected numbers often pass through
 * the factor 25.4. A capture arms a command and a hit count in the shared host, and finishing,
 * aborting or closing must clear both.
 */
#include <cmath>
#include <cstdlib>
#include <functional>
#include "autofeaturetest.h"
#include "framework/core/clock.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "ornvik/app/tests/operator.h"
#include "ornvik/autofeature/cornerendpoints.h"
#include "ornvik/autofeature/hitcapture.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/program/exclusionradialzone.h"
#include "ornvik/program/records/excludedata.h"

namespace {
using E = CCornerEndPoints;
using Z = CExclusionRadialZone;

void Edit(CWnd* dlg, int id, const char* text) {
    dlg->SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_SETFOCUS), 0);
    Type(dlg, id, text);
    dlg->SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), 0);
}

double Number(CWnd* dlg, int id) { return std::atof(Read(dlg, id).c_str()); }

class CaptureDialogTest : public AutoFeatureTest {
protected:
    void SetUp() override {
        AutoFeatureTest::SetUp();
        // With a manual clock, time stands still between ticks, so a test decides how many hits
        // have arrived before the dialog looks.
        CClock::SetManual(true);
        // Zeroes both key families, EndPt and ExclPt, for 4 points of 3 coordinates. Points count
        // from 1 and coordinates from 0, as in "Plane EndPt4_1". Stale values could otherwise
        // satisfy the checks of stored corners.
        for (const char* mode : {"EndPt", "ExclPt"})
            for (int k = 1; k <= 4; ++k)
                for (int i = 0; i < 3; ++i)
                    AfxGetProfile().WriteProfileDouble("Auto Features", FormatString("Plane %s%d_%d", mode, k, i).c_str(), 0.0);
    }
    // Runs the dialog and lets the case act on it; message boxes are answered OK and kept.
    INT_PTR Run(CDialog& dlg, const std::function<void()>& act) {
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                messages.push_back(r.text);
                return IDOK;
            }
            if (r.window == &dlg) {
                act();
                if (dlg.IsWindow() && dlg.IsWindowVisible()) dlg.EndDialog(-5);
            }
            return 0;
        });
        return dlg.DoModal();
    }
    void Hit(double x, double y, double z) {
        auto* hit = new hit_tp;
        hit->point[0] = x, hit->point[1] = y, hit->point[2] = z;
        host.features.session.AddHit(hit);
    }
    // Hits on a circle of radius r about (cx, cy) at height z.
    void CircleHits(double cx, double cy, double r, double z) {
        // The uneven angles keep the mean of the points off the centre: for r = 0.5 it lies about
        // 0.006 to the side in x, far beyond the tolerances, so plain averaging would not pass for
        // the centre of the circle.
        for (double a : {0.3, 1.9, 3.4, 5.0}) Hit(cx + r * std::cos(a), cy + r * std::sin(a), z);
    }
    void Tick() { AdvanceClock(250, 50); }
    bool CaptureArmed(int command) const {
        return host.features.session.command == command && host.requiredHits == 4;
    }
    // Stricter than a mere disarm: hits left in the session count as not ended, since a later
    // capture could find them there.
    bool CaptureEnded() const {
        return host.features.session.command == 0 && host.requiredHits == 0 && !host.features.session.HasHits();
    }

    CAutoFeatureHitCapture capture{host};
    std::vector<CString> messages;
};
}  // namespace

TEST_F(CaptureDialogTest, TheCentreIsTheMiddleOfEachCoordinatesRange) {
    E dlg(capture);
    Run(dlg, [&] {
        // The x values are all negative, so a range that starts from 0 shows up: (-4 - 1) / 2 =
        // -2.5, but (-4 + 0) / 2 = -2.
        const char* xs[4] = {"-4", "-2", "-3", "-1"};
        for (int k = 0; k < 4; ++k) {
            Edit(&dlg, E::kFields[k][0], xs[k]);
            Edit(&dlg, E::kFields[k][1], k < 2 ? "10" : "20");
        }
        // Row 4 of kFields is the centre. It follows the typed corners without a button press, and
        // the z that nobody typed counts as zero.
        EXPECT_EQ(Read(&dlg, E::kFields[4][0]), "-2.50000");
        EXPECT_EQ(Read(&dlg, E::kFields[4][1]), "15.00000");
        EXPECT_EQ(Read(&dlg, E::kFields[4][2]), "0.00000");
        PressButton(&dlg, E::IDC_CLEAR_ALL);
        EXPECT_EQ(Read(&dlg, E::kFields[0][0]), "");
        EXPECT_EQ(Read(&dlg, E::kFields[4][0]), "0.00000");
    });
}

TEST_F(CaptureDialogTest, FourHitsFillTheCornersInMillimetresAndOkStoresInches) {
    E dlg(capture);
    dlg.SetUnitFactor(25.4);
    dlg.m_bSurfacePoints = true;
    const INT_PTR result = Run(dlg, [&] {
        EXPECT_TRUE(dlg.IsDlgButtonChecked(E::IDC_SURFACE_POINTS));
        PressButton(&dlg, E::IDC_CAPTURE);
        EXPECT_TRUE(CaptureArmed(116));
        ASSERT_FALSE(host.features.prompts.empty());
        EXPECT_EQ(host.features.prompts.back(), "Capture 4 End Points.");
        EXPECT_TRUE(dlg.GetDlgItem(E::IDC_ABORT)->IsWindowEnabled());
        Hit(1.0, 2.0, 3.0);
        Hit(-1.0, 2.0, 3.0);
        // Two of the four hits already fill two rows: 1.0 inch becomes 25.4 mm, the third row
        // stays empty and the capture goes on.
        Tick();
        EXPECT_EQ(Read(&dlg, E::kFields[0][0]), "25.40000");
        EXPECT_EQ(Read(&dlg, E::kFields[1][0]), "-25.40000");
        EXPECT_EQ(Read(&dlg, E::kFields[2][0]), "");
        // Captured corners are ball centres.
        EXPECT_FALSE(dlg.IsDlgButtonChecked(E::IDC_SURFACE_POINTS));
        EXPECT_TRUE(dlg.IsCapturing());
        Hit(-1.0, -2.0, 3.0);
        Hit(1.0, -2.0, 3.0);
        Tick();
        EXPECT_FALSE(dlg.IsCapturing());
        EXPECT_FALSE(dlg.GetDlgItem(E::IDC_ABORT)->IsWindowEnabled());
        EXPECT_EQ(Read(&dlg, E::kFields[3][1]), "-50.80000");
        EXPECT_EQ(Read(&dlg, E::kFields[4][2]), "76.20000");
        // A fifth hit after the fourth changes nothing.
        Hit(9.0, 9.0, 9.0);
        Tick();
        EXPECT_EQ(Read(&dlg, E::kFields[0][0]), "25.40000");
        PressButton(&dlg, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    CProfile& profile = AfxGetProfile();
    EXPECT_NEAR(profile.GetProfileDouble("Auto Features", "Plane EndPt1_0", 0.0), 1.0, 1e-12);
    EXPECT_NEAR(profile.GetProfileDouble("Auto Features", "Plane EndPt4_1", 0.0), -2.0, 1e-12);
    EXPECT_FALSE(dlg.m_bSurfacePoints);
    double p[3];
    EXPECT_TRUE(dlg.GetPoint(p, 2));
    EXPECT_NEAR(p[0], -25.4, 1e-9);

    // Recalled, the last corners come back in millimetres.
    E again(capture);
    again.SetUnitFactor(25.4);
    Run(again, [&] {
        PressButton(&again, E::IDC_RECALL);
        EXPECT_EQ(Read(&again, E::kFields[1][1]), "50.80000");
        EXPECT_EQ(Read(&again, E::kFields[3][2]), "76.20000");
    });
}

TEST_F(CaptureDialogTest, AZoneCaptureKeepsTheSurfaceFlagAndUsesTheZoneKeys) {
    E dlg(capture);
    dlg.SetZoneMode();
    dlg.m_bSurfacePoints = true;
    Run(dlg, [&] {
        PressButton(&dlg, E::IDC_CAPTURE);
        for (int k = 0; k < 4; ++k) Hit(k, 0.5 * k, 0.0);
        Tick();
        EXPECT_TRUE(dlg.IsDlgButtonChecked(E::IDC_SURFACE_POINTS));
        PressButton(&dlg, IDOK);
    });
    EXPECT_TRUE(dlg.m_bSurfacePoints);
    EXPECT_EQ(AfxGetProfile().GetProfileDouble("Auto Features", "Plane ExclPt4_0", 0.0), 3.0);
    // The corner key keeps the zero from SetUp, which shows that a zone does not overwrite the
    // stored corners.
    EXPECT_EQ(AfxGetProfile().GetProfileDouble("Auto Features", "Plane EndPt4_0", 0.0), 0.0);
}

TEST_F(CaptureDialogTest, AbortOrClosingDuringACaptureDisarmsIt) {
    for (int close : {int(E::IDC_ABORT), int(IDCANCEL), int(IDOK)}) {
        E dlg(capture);
        Run(dlg, [&] {
            PressButton(&dlg, E::IDC_CAPTURE);
            // There is no Tick after this hit, so it is still waiting in the session when the
            // dialog is aborted or closed; CaptureEnded demands that it is dropped.
            Hit(1.0, 1.0, 1.0);
            EXPECT_TRUE(CaptureArmed(116));
            PressButton(&dlg, close);
            EXPECT_TRUE(CaptureEnded()) << close;
            EXPECT_FALSE(dlg.IsCapturing());
            // Nothing more is taken once disarmed.
            if (dlg.IsWindow()) {
                Hit(2.0, 2.0, 2.0);
                Tick();
                EXPECT_EQ(Read(&dlg, E::kFields[0][0]), "");
            }
        });
        EXPECT_EQ(host.features.prompts.back(), "") << close;
    }
}

TEST_F(CaptureDialogTest, AFieldThatIsNoNumberKeepsTheDialogOpenAndStoresNothing) {
    E dlg(capture);
    Run(dlg, [&] {
        Edit(&dlg, E::kFields[0][0], "5");
        // A parser that stops at the first bad character would read 1.2 here, so the whole text
        // has to be a number. The valid 5 in the first corner must not be stored either while
        // another field is bad.
        Edit(&dlg, E::kFields[2][1], "1.2.3");
        PressButton(&dlg, IDOK);
        EXPECT_TRUE(dlg.IsWindowVisible());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(AfxGetProfile().GetProfileDouble("Auto Features", "Plane EndPt1_0", 0.0), 0.0);
        Edit(&dlg, E::kFields[2][1], "1.5");
        PressButton(&dlg, IDOK);
    });
    EXPECT_EQ(AfxGetProfile().GetProfileDouble("Auto Features", "Plane EndPt1_0", 0.0), 5.0);
    EXPECT_EQ(AfxGetProfile().GetProfileDouble("Auto Features", "Plane EndPt3_1", 0.0), 1.5);
}

TEST_F(CaptureDialogTest, ARadialZoneTakesTheProbeRadiusAndTheAdditionalAmountInInches) {
    struct Case {
        int radio;
        const char* radius;
        double probe;
        const char* additional;
        double stored;
    };
    // The result in inches is radius / 25.4, plus or minus the probe radius or without it, plus
    // additional / 25.4, and not below 0. Subtracting 0.0394 from 0.5 / 25.4 = 0.0197 gives 0; 10
    // mm with 2.54 mm added and no probe gives 0.3937 + 0.1 = 0.4937. The probe radius is already
    // in inches.
    const Case cases[] = {
        {Z::IDC_ADD, "10", 0.0394, "0", 10.0 / 25.4 + 0.0394},
        {Z::IDC_SUBTRACT, "10", 0.0394, "0", 10.0 / 25.4 - 0.0394},
        {Z::IDC_SUBTRACT, "0.5", 0.0394, "0", 0.0},
        {Z::IDC_NONE, "10", 0.0394, "2.54", 10.0 / 25.4 + 0.1},
        {Z::IDC_ADD, "10", 0.0394, "-20", 0.0},
    };
    for (const Case& c : cases) {
        Z dlg(capture);
        dlg.SetUnitFactor(25.4);
        dlg.SetProbeRadius(c.probe);
        const INT_PTR result = Run(dlg, [&] {
            Type(&dlg, Z::IDC_RADIUS, c.radius);
            Type(&dlg, Z::IDC_X, "25.4");
            Type(&dlg, Z::IDC_ADDITIONAL, c.additional);
            PressButton(&dlg, c.radio);
            PressButton(&dlg, IDOK);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_NEAR(dlg.m_dRadius, c.stored, 1e-12) << c.radius << " " << c.additional;
        EXPECT_NEAR(dlg.m_dCentre[0], 1.0, 1e-12);
    }
    // Garbage in a field keeps the dialog open.
    Z dlg(capture);
    Run(dlg, [&] {
        Type(&dlg, Z::IDC_RADIUS, "ten");
        PressButton(&dlg, IDOK);
        EXPECT_TRUE(dlg.IsWindowVisible());
        // messages has not been cleared, so a count of 1 also shows that the five zones above
        // raised no box.
        EXPECT_EQ(messages.size(), 1u);
    });
}

TEST_F(CaptureDialogTest, FourProbedPointsGiveARadialZoneOnThePlane) {
    Z dlg(capture);
    dlg.SetUnitFactor(25.4);
    dlg.SetNormalAxis(2);
    Run(dlg, [&] {
        PressButton(&dlg, Z::IDC_CAPTURE);
        EXPECT_TRUE(CaptureArmed(2823));
        EXPECT_EQ(host.features.prompts.back(), AfxLoadString(2823));
        Hit(0.0, 0.0, 1.0);
        Tick();
        EXPECT_TRUE(dlg.IsCapturing());
        // Drops the trial hit; left in, it would count as the first of the four and spoil the
        // circle.
        host.features.session.ClearHits();
        CircleHits(1.0, 2.0, 0.5, 1.3);
        Tick();
        EXPECT_FALSE(dlg.IsCapturing());
        EXPECT_TRUE(CaptureEnded());
        EXPECT_FALSE(dlg.GetDlgItem(Z::IDC_ABORT)->IsWindowEnabled());
        EXPECT_NEAR(Number(&dlg, Z::IDC_RADIUS), 12.7, 1e-5);
        EXPECT_NEAR(Number(&dlg, Z::IDC_X), 25.4, 1e-5);
        EXPECT_NEAR(Number(&dlg, Z::IDC_Y), 50.8, 1e-5);
        // The axis normal to the plane is 2, so the probed height 1.3 is discarded.
        EXPECT_EQ(Read(&dlg, Z::IDC_Z), "0.00000");
        PressButton(&dlg, Z::IDC_NONE);
        PressButton(&dlg, IDOK);
    });
    EXPECT_NEAR(dlg.m_dRadius, 0.5, 1e-6);
    EXPECT_EQ(dlg.m_dCentre[2], 0.0);
}

TEST_F(CaptureDialogTest, MultipleCaptureFinishesAZoneAtFourPointsAndCancelEndsTheSeries) {
    Z dlg(capture);
    dlg.m_bMultiple = true;
    dlg.m_bExternal = true;
    dlg.SetUnitFactor(25.4);
    CDataArray zones;
    int opened = 0;
    // AddZones shows the same dialog again and again, so this test brings its own responder: two
    // showings each probe a circle, the third cancels and ends the series.
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (r.window != &dlg) return IDOK;
        ++opened;
        // Each showing starts its capture at once.
        EXPECT_TRUE(dlg.IsCapturing()) << opened;
        if (opened == 3) {
            PressButton(&dlg, IDCANCEL);
            return 0;
        }
        // opened serves as the x of the centre, which tells the zones apart: the second lies at
        // 2.0 inches = 50.8 mm.
        CircleHits(opened, 0.0, 0.25, 0.0);
        Tick();
        // Four points close the dialog by themselves. One that is still visible gets -5, so an
        // unfinished capture does not pass as a finished one.
        return dlg.IsWindowVisible() ? -5 : 0;
    });
    EXPECT_EQ(Z::AddZones(dlg, zones), 2);
    EXPECT_EQ(opened, 3);
    EXPECT_FALSE(dlg.m_bMultiple);
    EXPECT_TRUE(CaptureEnded());
    ASSERT_EQ(zones.CountExcludeKind1(), 2);
    const CExcludeData* second = zones.FindExcludeData(1, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->flags, 1);
    // In the plane's display units.
    EXPECT_NEAR(second->size, 0.25 * 25.4, 1e-6);
    // These records hold display units, whereas m_dRadius and m_dCentre of the dialog hold inches.
    EXPECT_NEAR(second->points[0][0], 2.0 * 25.4, 1e-6);
}
