// The deviation whiskers against a box model 4 x 3 x 1 with its top face at z = 1: what each hit's whisker
// is, read from the computation, and what the drawing emits of it.
#include <BRepPrimAPI_MakeBox.hxx>
#include <GL/gl.h>
#include <QImage>
#include <QOpenGLWidget>
#include <memory>
#include "framework/core/profile.h"
#include "framework/gui/tests/support/guitest.h"
#include "framework/gui/winapp.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/graphicwin.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/mainobject.h"
#include "platform/kernel/iwbrep.h"
#include "platform/kernel/iwocc.h"
#include "feedback.h"
#include "testgraphichost.h"

namespace {
constexpr double kRadius = 0.125;
// This is about 0.75294. The evaluator test compares with 0.753f instead, and EXPECT_FLOAT_EQ
// tells the two apart, so this constant cannot replace it there.
constexpr float kFull = 192.0f / 255.0f;
}  // namespace

class WhiskerTest : public GuiTest {
protected:
    static void SetUpTestSuite() { UseSoftwareOpenGl(); }

    void SetUp() override {
        GuiTest::SetUp();
        AfxGetProfile().WriteProfileInt("Graphic Settings", "View Axis", 0);
        m_host.Attach(m_win);
        m_box.reset(IwOcc::MakeBrep(m_context, BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), gp_Pnt(4, 3, 1)).Shape()));
        ASSERT_NE(m_box, nullptr);
        // The window gets a plain pointer, while m_box keeps ownership of the solid.
        m_win.m_CadBreps.push_back(m_box.get());
    }

    void TearDown() override {
        // This runs before the fixture's members are destroyed, so the window closes while its
        // host and the solid still exist.
        if (m_win.IsWindow()) m_win.DestroyWindow();
        // The slot belongs to a global table and one test moves its origin, which would otherwise
        // shift the model for the tests after it.
        PcsTable[kCadPcsSlot].Reset();
        GuiTest::TearDown();
    }

    bool Open() {
        if (!m_win.Create(nullptr, "Graphic Window", WS_VISIBLE, CRect(0, 0, 200, 200), nullptr, 8)) return false;
        AfxPumpUntilIdle();
        // Create can succeed without OpenGL, so the context decides whether the drawing tests run
        // or are skipped.
        return m_win.HasContext();
    }

    // The whiskers of a ball centre above (or below) the top face at (1, 1).
    std::vector<CGraphicWin::CWhisker> Above(double z, double filter = 0.0, double scale = 200.0) {
        const double hit[3] = {1.0, 1.0, z};
        // The band is 0.001 either way and the scale is in percent. A filter of 0 drops nothing
        // for its size.
        return m_win.ComputeHitWhiskers(hit, 0.001, -0.001, scale, kRadius, 0.8, filter);
    }

    TestHost m_host;
    CGraphicWin m_win;
    IwContext m_context;
    // Declared after the context, so the solid is destroyed before the context it was made in.
    std::unique_ptr<IwBrep> m_box;
};

TEST_F(WhiskerTest, TheColourBlendsFromGreenTowardsRedAboveAndBlueBelowTheBand) {
    // With a factor of 0.8 the colour stays green up to 0.0008 and blends from there to the limit
    // at 0.001. A deviation of 0.0009 is halfway, hence half red and half green. The limit itself
    // is full red but still counts as inside the band.
    const struct {
        double d;
        float r, g, b;
        bool inBand;
    } cases[] = {
        {0.0009, 0.5f * kFull, 0.5f * kFull, 0.0f, true},
        {0.0005, 0.0f, kFull, 0.0f, true},
        {0.001, kFull, 0.0f, 0.0f, true},
        {0.0011, kFull, 0.0f, 0.0f, false},
        {-0.0009, 0.0f, 0.5f * kFull, 0.5f * kFull, true},
        {-0.002, 0.0f, 0.0f, kFull, false},
        {0.0, 0.0f, kFull, 0.0f, true},
    };
    for (const auto& c : cases) {
        float rgb[3];
        bool inBand = false;
        CGraphicWin::WhiskerColour(c.d, 0.001, -0.001, 0.8, rgb, inBand);
        EXPECT_NEAR(rgb[0], c.r, 1e-6) << c.d;
        EXPECT_NEAR(rgb[1], c.g, 1e-6) << c.d;
        EXPECT_NEAR(rgb[2], c.b, 1e-6) << c.d;
        EXPECT_EQ(inBand, c.inBand) << c.d;
    }
}

TEST_F(WhiskerTest, AHitsWhiskerRunsFromTheModelPointByItsMagnifiedDeviationOnItsSide) {
    // The deviation is the height of the ball centre above the face less the radius: 1.1259 - 1 -
    // 0.125 = 0.0009. At 200 percent the whisker ends at 1.0018.
    const std::vector<CGraphicWin::CWhisker> above = Above(1.0 + kRadius + 0.0009);
    ASSERT_EQ(above.size(), 1u);
    EXPECT_NEAR(above[0].deviation, 0.0009, 1e-9);
    EXPECT_NEAR(above[0].model[2], 1.0, 1e-9);
    EXPECT_NEAR(above[0].end[2], 1.0 + 2.0 * 0.0009, 1e-9) << "scale 200 percent";
    EXPECT_TRUE(above[0].inBand);

    // A ball centre 0.3 inside the model is undersize by its depth and the radius.
    const std::vector<CGraphicWin::CWhisker> inside = Above(0.7);
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_NEAR(inside[0].deviation, -0.425, 1e-9);
    EXPECT_NEAR(inside[0].colour[2], kFull, 1e-6);
    // The end lies inside the box, at 0.15: the sign of the deviation sets the side.
    EXPECT_NEAR(inside[0].end[2], 1.0 - 2.0 * 0.425, 1e-9);

    EXPECT_TRUE(Above(1.0 + kRadius + 0.006, 5.0).empty()) << "beyond 5 x the band with filtering";
    // The filter's limit is 5 x 0.001 = 0.005, so 0.004 stays although it is outside the band.
    EXPECT_EQ(Above(1.0 + kRadius + 0.004, 5.0).size(), 1u);
    EXPECT_TRUE(Above(1.2, 0.0, 0.0).empty()) << "a scale of 0";
    m_win.m_bWhiskerActive = true;
    EXPECT_TRUE(Above(1.0 + kRadius + 0.0009).empty()) << "only out of band";
    EXPECT_EQ(Above(1.0 + kRadius + 0.002).size(), 1u);
    m_win.m_bWhiskerActive = false;

    // A moved CAD origin moves the model under the view: the same hit meets it 0.5 lower.
    PcsTable[kCadPcsSlot].origin[2] = 0.5;
    // The top face now lies at z = 0.5, and the deviation grows to 1.1259 - 0.5 - 0.125 = 0.5009.
    const std::vector<CGraphicWin::CWhisker> shifted = Above(1.0 + kRadius + 0.0009);
    ASSERT_EQ(shifted.size(), 1u);
    EXPECT_NEAR(shifted[0].model[2], 0.5, 1e-9);
    EXPECT_NEAR(shifted[0].deviation, 0.5009, 1e-9);
    m_win.m_CadBreps.clear();
    EXPECT_TRUE(Above(1.2).empty()) << "no model";
}

TEST_F(WhiskerTest, AFeatureDrawsWhiskersOnlyWithItsBandAndWireframeDrawsLineArrowsWithoutDisks) {
    if (!Open()) GTEST_SKIP() << "no OpenGL context on this display";
    ent_tp cloud;
    cloud.kind = kKindCloud;
    cloud.hits = new CObList;
    auto* hit = new hit_tp;
    hit->point[0] = hit->point[1] = 1.0;
    hit->point[2] = 1.2;
    cloud.hits->AddTail(hit);
    // Draws the cloud's whiskers in the given render mode and returns the number of line segments;
    // the polygon count comes back through the reference, so it must be read after the call.
    auto lines = [&](int mode, GLint& polygons) {
        m_win.m_RenderMode = mode;
        m_win.GetView()->makeCurrent();
        const std::vector<GLfloat> buffer = Feedback([&] { m_win.DrawProfileBandWhiskers(cloud); });
        const auto size = GLint(buffer.size());
        GLint count = 0;
        polygons = 0;
        // Each token is followed by its data, which must be skipped or a coordinate could pass for
        // a token. A line has two vertices of three values. A polygon has a vertex count and then
        // its vertices, so a triangle skips 1 + 9 values; the loop's own step passes the token.
        for (GLint i = 0; i < size; ++i) {
            const auto token = GLint(buffer[size_t(i)]);
            if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) ++count, i += 6;
            else if (token == GL_POLYGON_TOKEN) ++polygons, i += 1 + 3 * GLint(buffer[size_t(i) + 1]);
        }
        return count;
    };
    GLint polygons = 0;
    EXPECT_EQ(lines(1, polygons), 0) << "no key 461";
    EXPECT_EQ(polygons, 0);
    cloud.CreateDataArray();
    // Key 461 carries the upper limit, the lower limit and the scale in percent. Without it the
    // two checks above found nothing drawn.
    cloud.attributes->SetAttribXYZ(461, 0.001, -0.001, 200.0);
    cloud.attributes->AddAttribIndexOnce(981, 1);
    cloud.attributes->AddAttribIndexOnce(983, 1);
    EXPECT_GT(lines(0, polygons), 1) << "the segment and the cone's lines";
    EXPECT_EQ(polygons, 0) << "no disk in wireframe";
    lines(1, polygons);
    EXPECT_GT(polygons, 0) << "the disk and the cylinder";
}

// A scanned line's list built again after its band was edited: the cloud without "Display Analysis", the
// whiskers with it, and none inside the band with the out-of-band option.
TEST_F(WhiskerTest, AScannedLinesListShowsItsWhiskersOnlyWithDisplayAnalysis) {
    if (!Open()) GTEST_SKIP() << "no OpenGL context on this display";
    ent_tp line;
    line.kind = kKindLine;
    line.methodId = 521;
    // The id must be set before the list is built and called, since the list's number is derived
    // from it.
    line.AssignUniqueId(false);
    line.hits = new CObList;
    for (double x : {1.0, 2.0}) {
        auto* hit = new hit_tp;
        hit->point[0] = x;
        hit->point[1] = 1.0;
        hit->point[2] = 1.0 + kRadius + 0.0005;
        line.hits->AddTail(hit);
    }
    line.CreateDataArray();
    // A band wider than the box: every nearest point of every face lies inside it.
    line.attributes->SetAttribXYZ(461, 10.0, -10.0, 200.0);
    line.attributes->AddAttribIndexOnce(983, 1);
    // In wireframe the arrows come out as lines, which is what the lambda below counts.
    m_win.m_RenderMode = 0;
    const auto lines = [&] {
        // The list is built anew on each call because a compiled list keeps what it was compiled
        // with: a changed attribute or option shows only after a rebuild.
        m_win.RebuildProfileBandList(line);
        m_win.GetView()->makeCurrent();
        const std::vector<GLfloat> buffer =
            Feedback([&] { glCallList(CGraphicWin::FeatureListId(int(line.GetUniqueId()))); });
        int count = 0;
        for (std::size_t i = 0; i < buffer.size(); ++i) {
            const auto token = GLint(buffer[i]);
            if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) ++count, i += 6;
            else if (token == GL_POINT_TOKEN) i += 3;
        }
        return count;
    };
    EXPECT_EQ(lines(), 1) << "the cloud: one segment between the two hits";
    line.attributes->AddAttribIndexOnce(961, 1);
    EXPECT_GT(lines(), 2) << "a whisker arrow at each hit";
    // Building the list heeds this option, whereas the direct calls to ComputeHitWhiskers in the
    // test above were steered by m_bWhiskerActive.
    m_win.m_bWhiskerOption = true;
    EXPECT_EQ(lines(), 0) << "every whisker lies inside the band";
}

TEST_F(WhiskerTest, TheProfileEvaluatorColoursEachThreeDPointAndAFrameShowsTheRedOne) {
    if (!Open()) GTEST_SKIP() << "no OpenGL context on this display";
    m_win.m_bManualProbeOffset = true;
    m_win.m_ProfileProbeOffset = kRadius;
    // The length multiplies the deviation, so 0.0025 becomes a whisker of 2.5 units, long enough
    // to find in the frame.
    m_win.m_WhiskerLength = 1000.0;
    int id = 0;
    auto point = [&](double z) {
        auto* p = new ent_tp;
        p->kind = kKindPoint;
        p->plane = '5';
        p->pcsSlot = 0;
        p->SetUniqueId(++id);
        p->block.point.point[0] = 2.0;
        p->block.point.point[1] = 1.5;
        p->block.point.point[2] = z;
        m_host.program->steps->AddTail(p);
        return p;
    };
    // One point is 0.0025 above the face once the radius is taken off, the other as much below.
    // They get the ids 1 and 2, and the whiskers are expected in that order, red and then blue.
    point(1.0 + kRadius + 0.0025);
    point(1.0 + kRadius - 0.0025);
    const std::vector<CGraphicWin::CEvaluatorWhisker> whiskers = m_win.ComputeEvaluatorWhiskers(*m_host.program);
    ASSERT_EQ(whiskers.size(), 2u);
    EXPECT_EQ(whiskers[0].name, CGraphicWin::kFeatureName + 1);
    EXPECT_EQ(whiskers[1].name, CGraphicWin::kFeatureName + 2);
    EXPECT_FLOAT_EQ(whiskers[0].colour[0], 0.753f);
    EXPECT_FLOAT_EQ(whiskers[1].colour[2], 0.753f);

    // Seen from the front, the red whisker stands 2.5 units above the top face.
    m_win.ShowProfileEvaluation();
    m_win.SetViewPreset(2);
    // The view is centred on the whisker's foot at x = 2, z = 1. The y coordinate is the depth in
    // a front view and is left as it is.
    m_win.m_ModelCentre[0] = 2.0;
    m_win.m_ModelCentre[2] = 1.0;
    m_win.OnRefresh();
    const QImage frame = m_win.GrabFrame();
    int red = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QColor c = frame.pixelColor(x, y);
            // The full red of 0.753 is about 192 of 255, so a threshold of 150 leaves room for
            // softened edges, while the blue whisker fails the test on its red.
            if (c.red() > 150 && c.green() < 40 && c.blue() < 40) ++red;
        }
    EXPECT_GT(red, 20);
}
