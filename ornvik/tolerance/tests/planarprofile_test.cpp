// The feature profile's classes, extremes and scale, its nominal values dialog, and the emblem of printed pages.
#include <gtest/gtest.h>
#include "controls/chart/tests/recordingdevice.h"
#include "framework/gui/dc.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/tolerance/planarnomvalues.h"
#include "ornvik/tolerance/planarprofile.h"
#include "ornvik/tolerance/planarprofiledraw.h"
#include "ornvik/tolerance/vectorlogo.h"

namespace {
// The plot is wider than high, so the tests can tell that the shorter side, 300, sets the square
// the points are fitted into. Zone limits and the plane flag keep their defaults.
PlanarProfileInput Input(std::vector<std::array<double, 3>> points) {
    PlanarProfileInput in;
    in.points = std::move(points);
    in.plotWidth = 400;
    in.plotHeight = 300;
    return in;
}
// Reduces a profile to its classes in point order, so a case can be compared with a literal list.
std::vector<int> Classes(const PlanarProfile& p) {
    std::vector<int> classes;
    for (const ProfilePoint& q : p.points) classes.push_back(q.cls);
    return classes;
}
}  // namespace

TEST(PlanarProfile, PointsAreClassedAgainstTheZoneAndTheFirstOfEqualExtremesCounts) {
    // The expected classes read as 1 for the largest deviation, 2 above the zone, 3 for the
    // smallest, 4 below the zone and 5 inside it. The extremes take precedence over the zone:
    // 0.002 is class 1 while 0.0011 is class 2. Of two equal maxima of 0.0005 the first becomes 1
    // and the second falls back to 5. A single point is both extremes and ends as 3.
    const struct {
        const char* what;
        std::vector<std::array<double, 3>> points;
        std::vector<int> classes;
    } cases[] = {
        {"equal largest deviations", {{0, 0, 0.0005}, {1, 0, 0.0005}, {0, 1, -0.0002}}, {1, 5, 3}},
        {"a single point", {{0, 0, 0.0005}}, {3}},
        {"exactly at the limits", {{0, 0, 0.001}, {1, 0, -0.001}, {2, 0, 0.0}}, {1, 3, 5}},
        {"above and below", {{0, 0, 0.002}, {1, 0, 0.0011}, {2, 0, -0.0011}, {3, 0, -0.003}}, {1, 2, 4, 3}},
    };
    for (const auto& c : cases) {
        const PlanarProfile p = ComputePlanarProfile(Input(c.points));
        EXPECT_EQ(Classes(p), c.classes) << c.what;
    }
    PlanarProfileInput none = Input({{0, 0, 0.5}, {1, 0, -0.5}});
    none.planeAvailable = false;
    // The third coordinate still comes through as the deviation when there is no plane.
    EXPECT_EQ(ComputePlanarProfile(none).points[0].deviation, 0.5);
    EXPECT_EQ(Classes(ComputePlanarProfile(none)), (std::vector<int>{1, 3})) << "no zone without a plane";
}

TEST(PlanarProfile, TheScaleFitsEveryPointAtAnySizeAndASinglePlotPositionIsCentred) {
    // Three sizes seven decades apart show that no absolute threshold enters the fit. The points
    // span 4 by 2 times the size, and the longer span gets 80 % of the square: 0.8 * 300 / 4 = 60
    // plot units for each size unit. The drawing is then 240 wide, which leaves 80 on both sides
    // of the 400, and 2 * 60 = 120 high.
    for (double size : {1e-3, 1.0, 1e4}) {
        const PlanarProfile p = ComputePlanarProfile(Input({{0, 0, 0}, {4 * size, 2 * size, 0}}));
        EXPECT_EQ(p.squareSize, 300);
        // The product is compared instead of the scale itself, so one tolerance serves all three
        // sizes.
        EXPECT_NEAR(p.scale * size, 0.8 * 300 / 4, 1e-9);
        EXPECT_NEAR(p.points[0].plotX, (400 - 240) / 2.0, 1e-9) << size;
        EXPECT_NEAR(p.points[1].plotX, 400 - (400 - 240) / 2.0, 1e-9) << size;
        EXPECT_NEAR(p.points[1].plotY - p.points[0].plotY, 120.0, 1e-9) << size;
        EXPECT_EQ(p.scaleBarLength, 60);
    }
    // Both points fall on one plot position, so there is no span to divide by. The scale must then
    // be the plain 0.8 and the position the middle of the plot, 400 / 2 and 300 / 2.
    const PlanarProfile same = ComputePlanarProfile(Input({{2, 3, 0}, {2, 3, 0.0001}}));
    EXPECT_EQ(same.scale, 0.8);
    for (const ProfilePoint& q : same.points) {
        EXPECT_EQ(q.plotX, 200.0);
        EXPECT_EQ(q.plotY, 150.0);
    }
}

class PlanarNomValuesTest : public GuiTest {};

TEST_F(PlanarNomValuesTest, OkNeedsTheFourthValueOnly) {
    int presses = 0;
    // Plays the operator while DoModal runs. Requests for other windows are cancelled, so nothing
    // waits for a real answer.
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        auto* d = dynamic_cast<CPlanarNomValues*>(r.window);
        if (!d) return IDCANCEL;
        CString caption;
        d->GetDlgItemText(CPlanarNomValues::kCaptionIds[0], caption);
        EXPECT_EQ(caption, CString("I"));
        // Replaces the initial "0.00000" by an empty text. The final check on m_strValue[0] can
        // then show both that the field may be empty and that OK copied it back from the control.
        d->SetDlgItemText(CPlanarNomValues::kValueIds[0], "");
        PressButton(d, IDOK);
        ++presses;
        // -1 is the result of a dialog that has not been ended, so the first OK was refused.
        EXPECT_EQ(d->GetModalResult(), -1) << "still open without the fourth value";
        d->SetDlgItemText(CPlanarNomValues::kValueIds[3], "0.25");
        PressButton(d, IDOK);
        return d->GetModalResult();
    });
    CPlanarNomValues dialog;
    dialog.m_strCaption[0] = "I";
    dialog.m_strValue[0] = "0.00000";
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Shows that the responder really reached the dialog once; the checks inside it would
    // otherwise be skipped unnoticed.
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(dialog.m_strValue[3], CString("0.25"));
    EXPECT_TRUE(dialog.m_strValue[0].IsEmpty()) << "empty first to third values are taken";
}

TEST(VectorLogo, ItMeasuresItsWidthAndDrawsFilledPolygonsWithinIt) {
    // Without a device context the call measures and draws nothing. Both results fit a width of
    // about 881 at scale 1: half of it is 441 after rounding and twice it is 1762.
    EXPECT_EQ(DrawVectorLogo(nullptr, 0, 0, 0.5, 1), 441);
    EXPECT_EQ(DrawVectorLogo(nullptr, 0, 0, 2.0, 1), 1762);
    CRecordingDevice device(1000, 1000, 100);
    CDC dc;
    ASSERT_TRUE(dc.AttachDevice(&device));
    dc.SetMapMode(MM_LOENGLISH);
    // MM_LOENGLISH counts y upwards, so the origin is put at the bottom edge of the device.
    // Logical y 100 then lies at device y 900.
    dc.SetViewportOrg(0, 1000);
    EXPECT_EQ(DrawVectorLogo(&dc, 500, 100, 1.0, 0), 0);
    dc.DeleteDC();
    int black = 0, white = 0;
    for (const CPaintRecord& r : device.records) {
        ASSERT_EQ(r.kind, CPaintRecord::Path);
        // The logo is placed at x 500 with scale 1.0, where half the width is about 441. That
        // allows 59 to 941 on the device.
        EXPECT_GE(r.rect.left(), 500 - 441);
        EXPECT_LE(r.rect.right(), 500 + 441);
        // Device y grows downwards, so "above the bottom" means a smaller value. One pixel is
        // allowed for rounding.
        EXPECT_LE(r.rect.bottom(), 1000 - 100 + 1) << "above its bottom";
        black += r.brush == QColor(0, 0, 0);
        white += r.brush == QColor(255, 255, 255);
    }
    // Both fills must occur, since either colour alone would also pass the bounds checks above.
    EXPECT_GT(black, 0);
    EXPECT_GT(white, 0);
}

namespace {
// Draws with the origin at the lower left and one logical unit to a device pixel, so plot position
// (x, y) is recorded at (x, h - y). The attach is checked with EXPECT because the ASSERT macros
// need a function returning void. The records are returned by value, as the device is gone after
// the call.
std::vector<CPaintRecord> Draw(const PlanarProfile& p, const PlanarProfileStyle& s, int w, int h) {
    CRecordingDevice device(w, h, 100);
    CDC dc;
    EXPECT_TRUE(dc.AttachDevice(&device));
    dc.SetMapMode(MM_LOENGLISH);
    dc.SetViewportOrg(0, h);
    DrawPlanarProfile(dc, p, s, w, h);
    dc.DeleteDC();
    return device.records;
}
// A point of the class at a plot position with a deviation.
ProfilePoint At(double x, double y, int cls, double deviation) {
    // Position and class are set directly, so the drawing is tested apart from
    // ComputePlanarProfile.
    ProfilePoint p;
    p.plotX = x;
    p.plotY = y;
    p.cls = cls;
    p.deviation = deviation;
    return p;
}
// The plot's texts need the window system's fonts.
class PlanarProfileDraw : public GuiTest {};

// Accepts the end points in either order and within one pixel, so neither the stroke direction nor
// rounding matters to the callers.
bool HasLine(const std::vector<CPaintRecord>& records, QPointF a, QPointF b) {
    for (const CPaintRecord& r : records)
        if (r.kind == CPaintRecord::Line &&
            ((QLineF(r.line.p1(), a).length() < 1.0 && QLineF(r.line.p2(), b).length() < 1.0) ||
             (QLineF(r.line.p1(), b).length() < 1.0 && QLineF(r.line.p2(), a).length() < 1.0)))
            return true;
    return false;
}
}  // namespace

TEST_F(PlanarProfileDraw, EachClassHasItsSymbolInItsColour) {
    PlanarProfile p;
    // One point of each class, 50 apart. Class 5 gets a small negative deviation because its
    // symbol depends on the sign; it ends up at device (250, 200).
    for (int cls = 1; cls <= 5; ++cls) p.points.push_back(At(50.0 * cls, 100.0, cls, cls == 5 ? -0.0001 : 0.0));
    PlanarProfileStyle s;
    const auto records = Draw(p, s, 400, 300);
    for (int cls = 1; cls <= 4; ++cls) {
        const QColor colour(GetRValue(s.colours[cls - 1]), GetGValue(s.colours[cls - 1]), GetBValue(s.colours[cls - 1]));
        bool found = false;
        // Texts are left out, so a label in the same colour cannot stand in for a missing symbol.
        for (const CPaintRecord& r : records) found |= r.kind != CPaintRecord::Text && r.pen == colour;
        EXPECT_TRUE(found) << "class " << cls;
    }
    // A point in the zone below the plane is a minus sign: its horizontal stroke only.
    EXPECT_TRUE(HasLine(records, {247, 200}, {253, 200}));
    // The vertical stroke would turn the minus into a plus.
    EXPECT_FALSE(HasLine(records, {250, 197}, {250, 203}));
}

TEST_F(PlanarProfileDraw, TailsThatWouldLeaveThePlotEndWithAnArrowhead) {
    PlanarProfile p;
    // A deviation of 1.0 magnified by 1000 asks for a tail of 1000 in a plot 300 high, so both
    // tails have to be cut, one in each direction.
    p.points = {At(100, 150, 5, 1.0), At(200, 150, 5, -1.0)};
    PlanarProfileStyle s;
    s.sideView = s.tails = true;
    s.tailMagnification = 1000.0;
    s.tailBase = 150;
    auto records = Draw(p, s, 400, 300);
    // Up to 90 % of the half plot above and below its middle (device y runs down).
    const double top = 300 - (150 + 135), bottom = 300 - (150 - 135);
    EXPECT_TRUE(HasLine(records, {100, 150}, {100, top}));
    // The arrowhead stroke runs back from the tip, 6 along the tail and 4 across it. For the
    // downward tail the signs are reversed.
    EXPECT_TRUE(HasLine(records, {100, top}, {96, top + 6}));
    EXPECT_TRUE(HasLine(records, {200, 150}, {200, bottom}));
    EXPECT_TRUE(HasLine(records, {200, bottom}, {204, bottom - 6}));
    // Horizontal tails are cut against the width of 400: a positive deviation runs right to 360, a
    // negative one left to 40.
    s.verticalTails = false;
    records = Draw(p, s, 400, 300);
    EXPECT_TRUE(HasLine(records, {100, 150}, {360, 150})) << "90 % of the width";
    EXPECT_TRUE(HasLine(records, {200, 150}, {40, 150})) << "10 % of the width";
    EXPECT_TRUE(HasLine(records, {40, 150}, {46, 146}));
}

TEST_F(PlanarProfileDraw, TheUpperLimitLineIsLeftOutAtOrAbove90PercentOfTheHeight) {
    PlanarProfile p;
    // With deviations of zero the tails add nothing, and the limits alone decide what is shown.
    p.points = {At(100, 150, 5, 0.0), At(200, 150, 5, 0.0)};
    PlanarProfileStyle s;
    s.sideView = s.tails = true;
    s.upper = 0.001;
    s.lower = -0.001;
    s.upperText = "0.0010";
    s.lowerText = "-0.0010";
    // The limit's label is used as the sign that its line was drawn. The comparison takes whole
    // texts, so the lower limit "-0.0010" is not mistaken for "0.0010".
    auto texts = [](const std::vector<CPaintRecord>& records) {
        std::vector<QString> t;
        for (const CPaintRecord& r : records)
            if (r.kind == CPaintRecord::Text) t.push_back(r.text);
        return t;
    };
    s.tailMagnification = 100000.0;  // the upper line at 150 + 100 = 250 of 300
    auto shown = texts(Draw(p, s, 400, 300));
    EXPECT_NE(std::find(shown.begin(), shown.end(), "0.0010"), shown.end());
    s.tailMagnification = 120000.0;  // at 270, 90 % of 300
    shown = texts(Draw(p, s, 400, 300));
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "0.0010"), shown.end());
}
