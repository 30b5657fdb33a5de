/*
 * Checks the paths that a circle dialog generates from typed angles, hit count and sense, and what
 * is left of the taught path after Cancel. A test fills the dialog through one helper, generates
 * into the path held by the host and reads it back as a string of kinds or point by point. One
 * dialog serves several cases, so each case starts from a reset. The last test generates while the
 * dialog runs modally and therefore needs a registered template.
 */
#include <cmath>
#include "autofeaturetest.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/core/stringtable.h"

namespace {
constexpr double kEps = 1e-9;
constexpr double kDeg = M_PI / 180.0;

// The angle of a point about the origin in the XY plane, 0 to 360.
double AngleOf(const CPmacPt& p) {
    double a = std::atan2(p.position[1], p.position[0]) / kDeg;
    // Rounding can put a point meant for 360 degrees a hair below the X axis. Without the margin
    // -1e-14 would become almost 360 and miss the expected 0; with it only a clearly negative
    // angle gains a turn, so -90 gives 270.
    return a < -kEps ? a + 360.0 : a;
}
double RadiusOf(const CPmacPt& p) { return std::hypot(p.position[0], p.position[1]); }

using CirclePathTest = AutoFeatureTest;

CAutoFeatureSubClass& Circle(CAutoFeatureSubClass& dlg, const char* start, const char* stop, int hits, bool ccw) {
    // The reset goes first, or it would wipe the fields set below. It leaves the stand-off alone:
    // tests set that beforehand and still find it in the radii.
    dlg.ResetCircleParams();
    dlg.m_strStartAngle = start;
    dlg.m_strStopAngle = stop;
    dlg.m_nHits = hits;
    dlg.m_nDirection = ccw;
    dlg.m_strSize = "1.0";
    return dlg;
}

TEST_F(CirclePathTest, AngleTextsAndSenseGiveTheHitsOrNoPath) {
    CAutoFeatureSubClass dlg(0, host);
    dlg.m_dStandOff = 0.2;
    ASSERT_TRUE(Circle(dlg, "0.0", "360.0", 3, true).GenerateCirclePath(true));
    // Inside: the approach circle lies within the clearance circle, so no arc points.
    EXPECT_EQ(Kinds(), "SMSMSMS");
    // Three hits over 360 degrees are 360 / (3 - 1) = 180 apart. Each takes an S and an M point,
    // so hit k starts at index 2k, and a closing S makes seven.
    const double expected[3] = {0.0, 180.0, 0.0};  // 360 lands on the first
    for (int k = 0; k < 3; ++k) {
        const CPmacPt& so = *Path().PointAt(2 * k);
        EXPECT_NEAR(AngleOf(so), expected[k], 1e-9) << k;
        EXPECT_NEAR(RadiusOf(so), 1.0 - 0.1 - 0.2, kEps);
        EXPECT_NEAR(RadiusOf(*Path().PointAt(2 * k + 1)), 0.7 + 0.3, kEps);  // beyond the surface by the over-travel
        EXPECT_EQ(so.pcsSlot, 0);
        EXPECT_EQ(so.flags, CPmacPt::FlagSO | CPmacPt::FlagOptionOn);
    }
    ASSERT_EQ(host.hits.size(), 3u);
    EXPECT_NEAR(host.hits[1].point[0], -0.9, kEps);
    EXPECT_EQ(host.hits[1].direction, '5');

    // Clockwise with the same texts the step is 0: only the lead-in (here empty) is left.
    EXPECT_FALSE(Circle(dlg, "0.0", "360.0", 3, false).GenerateCirclePath(false));
    EXPECT_EQ(Kinds(), "");

    // The start is brought into 0 to 360 and the stop raised beyond it: -90 becomes 270 and 0
    // becomes 360, with hits 45 degrees apart.
    ASSERT_TRUE(Circle(dlg, "-90", "0", 3, true).GenerateCirclePath(false));
    EXPECT_DOUBLE_EQ(dlg.m_dStartAngle, 270.0);
    EXPECT_DOUBLE_EQ(dlg.m_dStopAngle, 360.0);
    EXPECT_NEAR(AngleOf(*Path().PointAt(0)), 270.0, 1e-9);

    EXPECT_FALSE(Circle(dlg, "0", "90", 2, true).GenerateCirclePath(false)) << "too few hits";
    Circle(dlg, "0", "90", 3, true).m_strSize = "0";
    EXPECT_FALSE(dlg.GenerateCirclePath(false)) << "no radius";
}

TEST_F(CirclePathTest, OutsideCircleGetsOneArcPointBetweenHits) {
    CAutoFeatureSubClass dlg(0, host);
    dlg.m_dStandOff = 0.2;
    Circle(dlg, "0", "270", 4, true).m_bOutside = 1;
    ASSERT_TRUE(dlg.GenerateCirclePath(false));
    EXPECT_EQ(Kinds(), "SMISMISMISMS");
    const struct {
        int index;
        double angle, radius;
    } cases[] = {{0, 0, 1.3}, {1, 0, 1.0}, {2, 45, 1.3}, {3, 90, 1.3}, {5, 135, 1.3}, {8, 225, 1.3}, {11, 270, 1.3}};
    for (const auto& c : cases) {
        EXPECT_NEAR(AngleOf(*Path().PointAt(c.index)), c.angle, 1e-9) << c.index;
        EXPECT_NEAR(RadiusOf(*Path().PointAt(c.index)), c.radius, 1e-12) << c.index;
    }
    double q;
    // A straight move across 90 degrees at radius 1.3 would pass 1.3 cos 45 = 0.92 from the
    // centre, inside 1.2. Split once, it stays at 1.3 cos 22.5 = 1.201, so one point is just
    // enough.
    EXPECT_EQ(ArcPointCount(1.3, 1.2, 90.0, q), 1);
    EXPECT_DOUBLE_EQ(q, 45.0);
    // The same geometry a thousand times smaller needs the same arc points.
    EXPECT_EQ(ArcPointCount(0.0013, 0.0012, 90.0, q), 1);
}

TEST_F(CirclePathTest, IpTextNamesTheChoicesAndTheSlot) {
    CAutoFeatureSubClass dlg(0, host);
    dlg.m_nEntryIp = -1;
    dlg.m_nExitIp = 2;
    EXPECT_EQ(dlg.FormatIpText(3), "No Entry / Add Exit IP (CS #3)");
    // Only -1 reads as "No"; 0 counts as a choice just as 2 does.
    dlg.m_nEntryIp = 0;
    dlg.m_nExitIp = -1;
    EXPECT_EQ(dlg.FormatIpText(1), "Add Entry / No Exit IP (CS #1)");
}

constexpr UINT kTestDialog = 64017;
// Constructed before main runs, so the template is there when DoModal asks for its id.
const CDialogTemplateRegistration kTestTemplate({kTestDialog, "Auto Feature", 100, 40,
                                                 {{DlgItemKind::PushButton, IDOK, "OK", 5, 5, 40, 14},
                                                  {DlgItemKind::PushButton, IDCANCEL, "Cancel", 50, 5, 40, 14}}});

TEST_F(CirclePathTest, CancelAfterTwoGenerationsGivesTheTaughtPathBack) {
    host.features.pendingPath = new CPmacArray;
    host.features.pendingPath->AddIP(1, 2, 3, 0, 0, 1);
    host.features.pendingPath->AddAttrib(-1, 0.2, 10, 0.1, 0.2, 0);
    host.features.pendingPath->AddIP(4, 5, 6, 0, 0, 1);
    CPmacArray taught;
    // A copy, because generating changes the pending path itself.
    taught = *host.features.pendingPath;
    CAutoFeatureSubClass dlg(kTestDialog, host);
    Circle(dlg, "0", "360", 4, true);
    CString during;
    // Must be in place before DoModal, which calls it while the dialog is up.
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        EXPECT_TRUE(dlg.GenerateCirclePath(true));
        dlg.m_nHits = 5;
        EXPECT_TRUE(dlg.GenerateCirclePath(true));
        during = Kinds();
        PressButton(r.window, IDCANCEL);
        return 0;
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(during.Left(3), "IIS") << "the taught moves lead in";
    ASSERT_EQ(Path().GetSize(), 3);
    EXPECT_TRUE(*Path().PointAt(0) == *taught.PointAt(0));
    EXPECT_NE(CPmacArray::AsAttrib(Path().GetAt(1)), nullptr);
    EXPECT_TRUE(*Path().PointAt(2) == *taught.PointAt(2));
}
}  // namespace
