// The graphics window under a real display with Mesa's software renderer: what a frame shows, read back
// as pixel statistics, what the lists hold, read back through feedback mode, and what the pick pass names.
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>
#include <GL/gl.h>
#include <QImage>
#include <QOpenGLWidget>
#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <sstream>
#include <memory>
#include "framework/core/profile.h"
#include "framework/gui/framewnd.h"
#include "framework/gui/modal.h"
#include "framework/gui/printdialog.h"
#include "ornvik/ui/dataentry.h"
#include "framework/gui/statusbar.h"
#include "framework/gui/winapp.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "feedback.h"
#include "testgraphichost.h"
#include "ornvik/graphics/graphicwin.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/progress.h"
#include "platform/kernel/iwbrep.h"
#include "platform/kernel/iwgeom.h"
#include "platform/kernel/iwocc.h"

namespace {
constexpr int kSize = 200;  // pixels; with the default half-size of 10, 10 pixels a unit

// The colour counts need not add up to lit: a grey or mixed pixel counts as lit only. The means
// are on the scale 0 to 255 of the channels.
struct Stats {
    int lit = 0;  // pixels other than the background
    int red = 0, green = 0, blue = 0;  // pixels where that channel clearly dominates
    double mean[3] = {0.0, 0.0, 0.0};  // of the lit pixels
};

// Counts the pixels of one region. The loops run up to and including bottom and right, because
// QRect gives the last row and column there: 199 for a region of 200 starting at 0.
Stats Measure(const QImage& image, const QRect& region) {
    Stats s;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int r = c.red(), g = c.green(), b = c.blue();
            // Channels that add up to less than 12 count as background, so the measure relies on a
            // nearly black background.
            if (r + g + b < 12) continue;
            ++s.lit;
            s.mean[0] += r;
            s.mean[1] += g;
            s.mean[2] += b;
            // A channel dominates when it exceeds twice each other one by more than 20: (200, 60,
            // 60) is red since 200 > 140, while (60, 30, 0) is not since 60 < 80.
            if (r > 2 * g + 20 && r > 2 * b + 20) ++s.red;
            if (g > 2 * r + 20 && g > 2 * b + 20) ++s.green;
            if (b > 2 * r + 20 && b > 2 * g + 20) ++s.blue;
        }
    }
    // With nothing lit the means stay 0 and there is no division by zero.
    for (double& m : s.mean) m = s.lit ? m / s.lit : 0.0;
    return s;
}

// A line adds two vertices, so in a list of lines alone the vertices 2i and 2i + 1 are one
// segment; the helpers that measure segments rely on this.
struct Primitives {
    int points = 0;
    int lines = 0;
    int polygons = 0;
    std::vector<std::array<float, 3>> vertices;  // in model coordinates
};
}  // namespace

// Gives each test its own host and window and several ways to look at the result. Settings are
// written first, then Open creates the window and reads them, Add and its variants fill a program
// of the host, and Rebuild compiles the lists and refreshes. Frame with Measure then judges
// pixels, Collect reads back what one list draws, and HasList tells whether a step was compiled at
// all. Steps changed after Rebuild show only after the next build.
class GraphicWinTest : public GuiTest {
protected:
    static void SetUpTestSuite() { UseSoftwareOpenGl(); }

    void SetUp() override {
        GuiTest::SetUp();
        systemState.reportFilter.SetWord(0xFFFF);
        m_host.Attach(m_win);
    }

    // Puts the globals back that tests change, before the window goes: the run, the current master
    // step, which points into this test's program, the filter and the display of hits.
    void TearDown() override {
        m_host.runStatus.Clear();
        masterStep = nullptr;
        systemState.reportFilter.SetWord(0xFFFF);
        systemState.displayHits = 0;
        if (m_win.IsWindow()) m_win.DestroyWindow();
        GuiTest::TearDown();
    }

    // The window with the settings written so far; the test stops when there is no OpenGL.
    bool Open() {
        // Settings written to the profile after this call are not seen until the next
        // ResetGraphics.
        const CRect rect(0, 0, kSize, kSize);
        if (!m_win.Create(nullptr, "Graphic Window", WS_VISIBLE, rect, nullptr, 8)) return false;
        AfxPumpUntilIdle();
        // As the main window's new inspection does: the state again with the settings read.
        m_win.ResetGraphics();
        return m_win.HasContext();
    }

    // Appends a step to the given program, which may be the host's working program or its master.
    // Ids and feature numbers are counted apart, so a test can move m_lastId to leave a gap in the
    // ids while the numbers run on.
    ent_tp* Add(MainObject& program, int kind, char method = 'M') {
        auto* step = new ent_tp;
        step->kind = std::int16_t(kind);
        step->method = method;
        step->pcsSlot = 0;
        step->SetUniqueId(++m_lastId);
        step->featureNumber = ++m_lastNumber;
        program.steps->AddTail(step);
        uniqueIdCounter = unsigned(m_lastId);
        return step;
    }

    ent_tp* AddSphere(MainObject& program, double x, double y, double r) {
        ent_tp* s = Add(program, kKindSphere);
        s->block.sphere.centre[0] = x;
        s->block.sphere.centre[1] = y;
        s->block.sphere.radius = r;
        return s;
    }

    // Creates the list of hits with the first one, so a step without hits keeps a null list.
    static void AddHit(ent_tp& step, double x, double y, double z) {
        if (!step.hits) step.hits = new CObList;
        auto* hit = new hit_tp;
        hit->point[0] = x;
        hit->point[1] = y;
        hit->point[2] = z;
        step.hits->AddTail(hit);
    }

    // Creates the attributes only when the step has none, so several keys can be set one after the
    // other.
    static void SetInt(ent_tp& step, int key, int value) {
        if (!step.attributes) step.attributes = new CDataArray;
        step.attributes->SetAttribIndex(key, value);
    }

    // Redraws what is compiled and reads it back. It does not rebuild, so a change to a step needs
    // Rebuild first.
    QImage Frame() {
        m_win.OnRefresh();
        return m_win.GrabFrame();
    }

    void Rebuild() {
        m_win.BuildFeatureLists(0);
        m_win.OnRefresh();
    }

    // glIsList asks the current context, so the window's is made current first. The list id comes
    // from FeatureListId and is not assumed to equal the unique id.
    bool HasList(const ent_tp& step) {
        m_win.GetView()->makeCurrent();
        return glIsList(CGraphicWin::FeatureListId(step.GetUniqueId())) == GL_TRUE;
    }

    Primitives Collect(const ent_tp& step) { return CollectList(CGraphicWin::FeatureListId(step.GetUniqueId())); }

    // What a list draws, caught in feedback mode, x and y in model coordinates.
    Primitives CollectList(unsigned list) {
        Primitives p;
        m_win.GetView()->makeCurrent();
        // Feedback mode returns the transformed primitives as a run of floats instead of drawing
        // them, so the geometry can be checked without regard to pixels.
        const std::vector<GLfloat> buffer = Feedback([list] { glCallList(list); });
        const auto size = GLint(buffer.size());
        // Reads one vertex and moves the index past its three floats. The offset of 1000 in the
        // feedback coordinates is taken off again, and z is dropped.
        auto vertex = [&](GLint& i) {
            p.vertices.push_back({buffer[size_t(i)] - 1000.0f, buffer[size_t(i) + 1] - 1000.0f, 0.0f});
            i += 3;
        };
        // The loop does not advance by itself: each branch consumes exactly the data of its token.
        // One wrong length would make coordinates read as tokens from there on.
        for (GLint i = 0; i < size;) {
            const auto token = GLint(buffer[size_t(i++)]);
            if (token == GL_POINT_TOKEN) {
                ++p.points;
                vertex(i);
            } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
                ++p.lines;
                vertex(i);
                vertex(i);
            } else if (token == GL_POLYGON_TOKEN) {
                ++p.polygons;
                // A polygon token is followed by its vertex count and then that many vertices.
                const auto n = GLint(buffer[size_t(i++)]);
                for (GLint k = 0; k < n; ++k) vertex(i);
            } else if (token == GL_PASS_THROUGH_TOKEN) {
                ++i;
            } else {
                i += 3;  // bitmap and pixel tokens carry one vertex
            }
        }
        return p;
    }

    // What a build shows in the progress dialog of an operation under way, which it leaves to that operation.
    struct ShownProgress {
        CString title, status;
        int upper = 0, pos = 0;
    };
    // Makes a dialog current as if another operation had opened it, runs the build and notes what
    // the build wrote there. The build must neither replace nor close the dialog, so it has to be
    // the current one afterwards.
    ShownProgress ProgressInAnotherDialog(const std::function<void()>& build) {
        auto* other = new CProgressDialog;
        pCurrentProgress = other;
        build();
        EXPECT_EQ(pCurrentProgress, other);
        ShownProgress shown{other->m_strTitle, "", other->m_nUpper, other->m_nPos};
        other->GetDlgItemText(CProgressDialog::IDC_STATUS, shown.status);
        // The values were copied before this; the global is cleared next so that it does not keep
        // pointing at a deleted dialog.
        delete other;
        pCurrentProgress = nullptr;
        return shown;
    }

    TestHost m_host;
    // Declared after m_host, so it is destroyed first and the host outlives it.
    CGraphicWin m_win;
    int m_lastId = 0;
    int m_lastNumber = 0;
};

// Has to be a macro, because GTEST_SKIP returns from the body it stands in.
#define OPEN_OR_SKIP() \
    if (!Open()) GTEST_SKIP() << "no OpenGL context on this display"

TEST_F(GraphicWinTest, AnEmptyProgramShowsTheBackgroundAndTheTriadOnlyWhileTheAxesAreOn) {
    OPEN_OR_SKIP();
    const QImage withAxes = Frame();
    ASSERT_EQ(withAxes.width(), kSize);
    const Stats on = Measure(withAxes, withAxes.rect());
    // The axes of the triad are thin, so a few pixels of each colour are enough to prove that all
    // three are drawn.
    EXPECT_GT(on.red, 5);
    EXPECT_GT(on.green, 5);
    EXPECT_GT(on.blue, 5);
    m_win.m_bShowAxis = false;
    const Stats off = Measure(Frame(), withAxes.rect());
    EXPECT_EQ(off.lit, 0);
}

TEST_F(GraphicWinTest, ASolidSphereCoversItsDiscAndAWireframeOneFarLess) {
    // Mode 1 is solid. Both settings come before the window opens, and the triad is off so that it
    // adds no lit pixels to the count.
    AfxGetProfile().WriteProfileInt("Graphic Settings", "Which View Mode", 1);
    AfxGetProfile().WriteProfileInt("Graphic Settings", "View Axis", 0);
    OPEN_OR_SKIP();
    AddSphere(*m_host.program, 0.0, 0.0, 9.0);
    Rebuild();
    const QImage solid = Frame();
    // A radius of 9 units is 90 pixels, so the disc has about 25447 pixels; the 5 per cent allow
    // for its stepped edge.
    const double disc = 3.14159265 * 90.0 * 90.0;
    const Stats s = Measure(solid, solid.rect());
    EXPECT_NEAR(s.lit, disc, 0.05 * disc);
    m_win.OnRenderWireframe();
    const Stats w = Measure(Frame(), solid.rect());
    EXPECT_GT(w.lit, 0);
    EXPECT_LT(w.lit, 0.5 * disc) << w.lit;
}

TEST_F(GraphicWinTest, ASelectedSphereTakesTheHighlightColourFromTheSettings) {
    CProfile& profile = AfxGetProfile();
    // The colour is stored as one string for each channel, from 0 to 1; this is pure green.
    profile.WriteProfileString("Graphic Settings", "Highlight R", "0");
    profile.WriteProfileString("Graphic Settings", "Highlight G", "1");
    profile.WriteProfileString("Graphic Settings", "Highlight B", "0");
    profile.WriteProfileInt("Graphic Settings", "Which View Mode", 1);
    profile.WriteProfileInt("Graphic Settings", "View Axis", 0);
    OPEN_OR_SKIP();
    const ent_tp* sphere = AddSphere(*m_host.program, 0.0, 0.0, 3.0);
    Rebuild();
    const Stats plain = Measure(Frame(), QRect(0, 0, kSize, kSize));
    // Before the pick the sphere must not be green already, or the check after it would prove
    // nothing.
    EXPECT_LT(plain.green, plain.lit / 10);
    m_win.AddPickedName(CGraphicWin::kFeatureName + unsigned(sphere->GetUniqueId()));
    EXPECT_TRUE(m_win.IsFeatureSelected(sphere->GetUniqueId()));
    const Stats picked = Measure(Frame(), QRect(0, 0, kSize, kSize));
    EXPECT_GT(picked.green, picked.lit * 9 / 10);
    // Destroying the window writes the settings back, so the colour is read as the number in full
    // precision and no longer as the "1" that was stored.
    m_win.DestroyWindow();
    EXPECT_EQ(AfxGetProfile().GetProfileString("Graphic Settings", "Highlight G", ""), "1.0000000000000000");
    EXPECT_EQ(AfxGetProfile().GetProfileInt("Graphic Settings", "Which View Mode", -1), 1);
}

TEST_F(GraphicWinTest, DuringARunTheCurrentMasterStepIsHighlightedWhateverTheUniqueIds) {
    AfxGetProfile().WriteProfileInt("Graphic Settings", "Which View Mode", 1);
    AfxGetProfile().WriteProfileInt("Graphic Settings", "View Axis", 0);
    OPEN_OR_SKIP();
    // Pure blue, which the spheres do not show otherwise, so blue pixels point to the highlight.
    m_win.m_AutoHighlightColor[0] = 0.0f;
    m_win.m_AutoHighlightColor[1] = 0.0f;
    m_win.m_AutoHighlightColor[2] = 1.0f;
    ent_tp* left = AddSphere(*m_host.master, -5.0, 0.0, 2.0);
    // The next id is 41 while the master holds two steps, so the highlight cannot be found by
    // taking the id for a position in the list.
    m_lastId = 40;  // ids above the master's step count, as after deletions
    ent_tp* right = AddSphere(*m_host.master, 5.0, 0.0, 2.0);
    m_host.runStatus.Start(1);
    masterStep = right;
    Rebuild();
    const QImage frame = Frame();
    // The spheres lie at x -5 and 5, pixels 30 to 70 and 130 to 170, so each half of the frame
    // holds one of them whole.
    const Stats l = Measure(frame, QRect(0, 0, kSize / 2, kSize));
    const Stats r = Measure(frame, QRect(kSize / 2, 0, kSize / 2, kSize));
    EXPECT_GT(l.lit, 500);
    EXPECT_EQ(l.blue, 0);
    EXPECT_GT(r.blue, r.lit * 9 / 10) << "feature " << right->GetUniqueId();
    (void)left;
}

TEST_F(GraphicWinTest, TransparentAndBackToSolidLeavesBlendingOn) {
    OPEN_OR_SKIP();
    m_win.OnRenderTransparent();
    m_win.OnRenderSolid();
    EXPECT_EQ(m_win.m_RenderMode, 1);
    m_win.GetView()->makeCurrent();
    // The commands leave their marks in the OpenGL state of the window, hence the current context
    // before the question. The mode is also stored in the settings at once.
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(AfxGetProfile().GetProfileInt("Graphic Settings", "Which View Mode", -1), 1);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("Graphic Settings", "View Solid", -1), 1);
}

TEST_F(GraphicWinTest, ThePickPassNamesTheSphereUnderThePixelAndNothingElsewhere) {
    AfxGetProfile().WriteProfileInt("Graphic Settings", "View Axis", 0);
    OPEN_OR_SKIP();
    const ent_tp* sphere = AddSphere(*m_host.program, 0.0, 0.0, 3.0);
    Rebuild();
    // The mode is set directly, so the lists are built again for it before each pick.
    for (int mode : {0, 1}) {
        m_win.m_RenderMode = mode;
        m_win.BuildFeatureLists(0);
        const std::vector<unsigned> hit = m_win.PickNamesAt(kSize / 2, kSize / 2, 4, 4);
        ASSERT_EQ(hit.size(), 1u) << mode;
        EXPECT_EQ(hit[0], CGraphicWin::kFeatureName + unsigned(sphere->GetUniqueId()));
        // Pixel (10, 10) is model point (-9, 9), well outside the radius of 3.
        EXPECT_TRUE(m_win.PickNamesAt(10, 10, 4, 4).empty());
    }
}

TEST_F(GraphicWinTest, ZoomFitFramesTheExtentsAndTheViewPresetsTurnTheView) {
    AfxGetProfile().WriteProfileInt("Graphic Settings", "Which View Mode", 1);
    AfxGetProfile().WriteProfileInt("Graphic Settings", "View Axis", 0);
    OPEN_OR_SKIP();
    // The sphere spans x 40 to 60, while the default view ends at 10.
    AddSphere(*m_host.program, 50.0, 20.0, 10.0);
    Rebuild();
    EXPECT_EQ(Measure(Frame(), QRect(0, 0, kSize, kSize)).lit, 0) << "outside the default view";
    m_win.OnZoomFit();
    // The fit takes effect through the message loop, so the frame is read after it.
    AfxPumpUntilIdle();
    // The sphere's box plus a twentieth on each side: the disc fills 1 / 1.1 of the width.
    const Stats fit = Measure(m_win.GrabFrame(), QRect(0, 0, kSize, kSize));
    // The sphere's 20 units fill 20 of the 22 in the view, which makes a radius of 90.9 pixels.
    const double disc = 3.14159265 * std::pow(kSize / 2.0 / 1.1, 2);
    EXPECT_NEAR(fit.lit, disc, 0.05 * disc);

    // A cylinder along X seen from the top, then end on from the side.
    m_host.program = std::make_unique<MainObject>();
    ent_tp* cylinder = Add(*m_host.program, kKindCylinder);
    cylinder->block.cylinder.axisStart[0] = -8.0;
    cylinder->block.cylinder.axisEnd[0] = 8.0;
    cylinder->block.cylinder.radius = 1.0;
    Rebuild();
    m_win.OnZoomFit();
    // From the top the cylinder is a rectangle of 16 x 2 units, from the side a disc of radius 1:
    // about 32 to 3.14, far above the factor of 3 that is asked for.
    m_win.SetViewPreset(1);
    const Stats top = Measure(Frame(), QRect(0, 0, kSize, kSize));
    m_win.SetViewPreset(5);
    const Stats side = Measure(Frame(), QRect(0, 0, kSize, kSize));
    EXPECT_GT(top.lit, 3 * side.lit);
    EXPECT_GT(side.lit, 0);
    // True stores the present view, that of preset 5. False brings it back after the change to
    // preset 1, so the angles at the end are those of preset 5.
    m_win.SaveOrSwapLastView(true);
    m_win.SetViewPreset(1);
    m_win.SaveOrSwapLastView(false);
    EXPECT_EQ(m_win.m_RotX, 270.0);
    EXPECT_EQ(m_win.m_RotZ, 90.0);
}

TEST_F(GraphicWinTest, ACloudDrawsEveryHitUpToThirtyThousandAndEveryTenthAbove) {
    OPEN_OR_SKIP();
    // The limit is inclusive: 30000 hits are all drawn, one more thins them to every tenth, 3000
    // points.
    for (int count : {30000, 30001}) {
        ent_tp* cloud = Add(*m_host.program, kKindCloud);
        // A grid 200 wide with a spacing of 0.01 keeps the hits at different places.
        for (int i = 0; i < count; ++i) AddHit(*cloud, (i % 200) * 0.01, (i / 200) * 0.01, 0.0);
        Rebuild();
        EXPECT_EQ(Collect(*cloud).points, count == 30000 ? 30000 : 3000) << count;
    }
}

TEST_F(GraphicWinTest, AScanWithSplineSettingsDrawsItsSectionCurvesAndItsHitsOnlyWhenAsked) {
    OPEN_OR_SKIP();
    // Three sections of constant x, each a wave along y; between the hits the curves bend off the chords.
    auto addScan = [&](int kind, double word) {
        ent_tp* scan = Add(*m_host.program, kind);
        // A line carries its hits as a scan only with method id 521; a cloud needs none.
        scan->methodId = kind == kKindLine ? 521 : 0;
        for (double x : {0.0, 100.0, 200.0})
            for (int i = 0; i < 9; ++i) AddHit(*scan, x, -400.0 + 100.0 * i, 80.0 * ((i % 2) ? 1 : -1));
        // A negative word stands for no settings at all, which differs from settings with no bit
        // set.
        if (word >= 0) {
            scan->attributes = new CDataArray;
            // The third value holds the bits the cases vary: 0x1 draws curves through the rows of
            // constant y, 0x2 through the sections of constant x, and 0x4 adds the hits.
            scan->attributes->SetAttribXYZ(1936, 100.0, 0.5, word);
            scan->attributes->SetAttribXYZ(1937, 0.0, 0.3, 0.0);
        }
        return scan;
    };
    // Every vertex drawn lies on a line of constant x (axis 0) or y (axis 1) through the hits.
    auto onSections = [](const Primitives& p, size_t axis = 0) {
        // True also for an empty list, so each use stands beside a check that lines were drawn.
        // The shift by 400 starts the range at 0; a value of 250 would be 50 from the nearest
        // multiple of 100 and fail.
        return std::all_of(p.vertices.begin(), p.vertices.end(), [axis](const std::array<float, 3>& v) {
            const float at = v[axis] + 400.0f;
            return std::fabs(at - 100.0f * std::round(at / 100.0f)) < 0.01f;
        });
    };
    const ent_tp* cloudCurves = addScan(kKindCloud, 0x2);
    const ent_tp* cloudBoth = addScan(kKindCloud, 0x2 | 0x4);
    const ent_tp* lineCurves = addScan(kKindLine, 0x2);
    const ent_tp* acrossSections = addScan(kKindLine, 0x1);
    const ent_tp* plainCloud = addScan(kKindCloud, -1);
    m_win.m_bDataCloud = true;  // the hits asked for show as points
    Rebuild();

    const Primitives curves = Collect(*cloudCurves);
    EXPECT_EQ(curves.points, 0) << "no hits asked for";
    EXPECT_GT(curves.lines, 0);
    EXPECT_TRUE(onSections(curves));
    const Primitives both = Collect(*cloudBoth);
    // Three sections of nine hits each.
    EXPECT_EQ(both.points, 27) << "the curves and the hits";
    EXPECT_GT(both.lines, 0);
    const Primitives line = Collect(*lineCurves);
    EXPECT_EQ(line.points, 0);
    EXPECT_GT(line.lines, 0) << "a scan line draws its sections as a cloud does";
    EXPECT_TRUE(onSections(line));
    const Primitives rows = Collect(*acrossSections);
    EXPECT_GT(rows.lines, 0);
    EXPECT_TRUE(onSections(rows, 1)) << "the curves of the rows of constant y";
    EXPECT_EQ(Collect(*plainCloud).points, 27) << "without settings a cloud shows its hits";
}

TEST_F(GraphicWinTest, SplinesThroughManyHitsShowTheirProgressInTheDialogOfTheOperation) {
    OPEN_OR_SKIP();
    ent_tp* scan = Add(*m_host.program, kKindCloud);
    // The hits lie on one section of constant x, with z going through 0, 0.2 and 0.4 so that the
    // curve is not straight.
    for (int i = 0; i < 1001; ++i) AddHit(*scan, 0.0, i * 0.5, (i % 3) * 0.2);
    scan->attributes = new CDataArray;
    scan->attributes->SetAttribXYZ(1936, 1.0, 0.5, 0x2);
    scan->attributes->SetAttribXYZ(1937, 0.0, 0.3, 0.0);
    Rebuild();
    // With no dialog current, the build makes one of its own and has to remove it and clear the
    // global when it ends.
    EXPECT_EQ(pCurrentProgress, nullptr) << "its own dialog is gone";
    EXPECT_GT(Collect(*scan).lines, 0);

    // In the second build a dialog is already current, so the build reports there. Position and
    // upper limit both end at the number of hits, so the count runs to its end.
    const ShownProgress shown = ProgressInAnotherDialog([&] { Rebuild(); });
    EXPECT_EQ(shown.title, "Building Cardinal Splines");
    EXPECT_EQ(shown.upper, 1001);
    EXPECT_EQ(shown.pos, 1001);
    EXPECT_EQ(shown.status, "Plot Cardinal Splines");
}

TEST_F(GraphicWinTest, ARemovedFeaturesListGoesAndTheOthersStay) {
    OPEN_OR_SKIP();
    const ent_tp* first = AddSphere(*m_host.program, 0, 0, 1);
    const ent_tp* second = AddSphere(*m_host.program, 5, 0, 1);
    Rebuild();
    ASSERT_TRUE(HasList(*first));
    // Takes the unique id; the list number follows from it inside.
    m_win.DeleteDisplayList(second->GetUniqueId());
    EXPECT_FALSE(HasList(*second));
    EXPECT_TRUE(HasList(*first));

    // The window hears a removal from the document it listens to; other changes keep the lists.
    CInspectionDocument document;
    document.Subscribe(&m_win);
    // A changed feature keeps its list, since only an announced removal deletes one. The removal
    // passes the id and not the step, which may be gone by then.
    document.Announce(DocumentChange::FeatureChanged, first);
    EXPECT_TRUE(HasList(*first));
    document.AnnounceRemoved(int(first->GetUniqueId()));
    EXPECT_FALSE(HasList(*first));
    // The document is a local and goes before the window, so the link between them is ended first.
    document.Unsubscribe(&m_win);
}

TEST_F(GraphicWinTest, TheFiltersDecideWhichStepsAreCompiled) {
    OPEN_OR_SKIP();
    ent_tp* circle = Add(*m_host.program, kKindCircle);
    circle->block.circle.radius = 1.0;
    ent_tp* hiddenByAttribute = AddSphere(*m_host.program, 0, 0, 1);
    // Attribute 985 set to 0 hides a step; a step without the attribute is shown.
    SetInt(*hiddenByAttribute, 985, 0);
    ent_tp* otherMethod = AddSphere(*m_host.program, 0, 0, 1);
    otherMethod->method = 'P';
    ent_tp* deleted = AddSphere(*m_host.program, 0, 0, 1);
    // A deleted step stays in the program with its flag set, so the build has to look at the flag.
    deleted->flags.SetBits(Bitflags::Deleted, true);
    Rebuild();
    EXPECT_TRUE(HasList(*circle));
    EXPECT_FALSE(HasList(*hiddenByAttribute));
    EXPECT_FALSE(HasList(*otherMethod));
    EXPECT_FALSE(HasList(*deleted));
    // Bit 0x4 is the one for circles. The circle was compiled before, so the rebuild has to delete
    // an existing list and not just pass over the step.
    systemState.reportFilter.SetWord(0xFFFF & ~DWORD(0x4));
    Rebuild();
    EXPECT_FALSE(HasList(*circle));

    // A step of another coordinate system loses its list under the PCS filter.
    systemState.reportFilter.SetWord(0xFFFF);
    Rebuild();
    ASSERT_TRUE(HasList(*circle));
    // Slot 0 belongs to the coordinate system with number 0 and the filter asks for number 3, so
    // the circle in slot 0 does not match.
    PcsTable[0].number = 0;
    m_win.m_PcsFilter = 3;
    Rebuild();
    EXPECT_FALSE(HasList(*circle));
}

TEST_F(GraphicWinTest, AConeByItsModeAndMethod) {
    OPEN_OR_SKIP();
    // Modes 1, 2 and 4 are compiled with method 'R'; modes 0, 3 and 5 are not. With method 'M'
    // modes 0 and 3 are compiled as well.
    struct Case {
        int mode;
        char method;
        bool compiled;
    } cases[] = {{0, 'R', false}, {1, 'R', true}, {2, 'R', true}, {3, 'R', false}, {4, 'R', true},
                 {5, 'R', false}, {0, 'M', true}, {3, 'M', true}};
    for (const Case& c : cases) {
        ent_tp* cone = Add(*m_host.program, kKindCone, c.method);
        ConeBlock& b = cone->block.cone;
        b.axisEnd[0] = 2.0;
        b.radius1 = 2.0;
        b.radius2 = 1.0;
        // The full angle in degrees. The radius falls from 2 to 1 over the axis length of 2, a
        // slope of 0.5, so it reaches 0 at x = 2 / 0.5 = 4.
        b.coneAngle = 2.0 * std::atan(0.5) * 180.0 / 3.14159265358979;
        b.coneMode = c.mode;
        b.coneOffset = 1.0;
        Rebuild();
        EXPECT_EQ(HasList(*cone), c.compiled) << c.mode << c.method;
        // Only the compiled mode 3 has a shape to check further.
        if (c.mode != 3 || !c.compiled) continue;
        // Mode 3 is a point at the apex, (4, 0, 0), drawn as a cross.
        const Primitives p = Collect(*cone);
        // A cross is three lines that meet in their middles, so the mean of all their ends is the
        // apex.
        EXPECT_EQ(p.lines, 3);
        float sx = 0, sy = 0;
        for (const auto& v : p.vertices) sx += v[0], sy += v[1];
        EXPECT_NEAR(sx / float(p.vertices.size()), 4.0f, 1e-3f);
        EXPECT_NEAR(sy / float(p.vertices.size()), 0.0f, 1e-3f);
    }
}

TEST_F(GraphicWinTest, AnArcEndingOnAWholeDegreeGetsNoExtraPoint) {
    OPEN_OR_SKIP();
    // One segment covers one degree and a remainder gets one more: 90.5 degrees make 90 + 1 = 91.
    // The whole degrees pass through radians, and rounding there must not leave a tiny remainder
    // that adds a segment.
    struct Case {
        double endDegrees;
        int segments;
    } cases[] = {{90.0, 90}, {90.5, 91}, {360.0, 360}};
    for (const Case& c : cases) {
        ent_tp* arc = Add(*m_host.program, kKindCircle);
        arc->block.circle.radius = 100.0;
        arc->block.circle.startAngle = 0.0;
        arc->block.circle.sweepAngle = c.endDegrees * 3.14159265358979323846 / 180.0;
        SetInt(*arc, 747, 747);
        Rebuild();
        EXPECT_EQ(Collect(*arc).lines, c.segments) << c.endDegrees;
    }
}

TEST_F(GraphicWinTest, TheSingleFeatureRedrawIgnoresWhatItMustNotShow) {
    OPEN_OR_SKIP();
    ent_tp* shown = AddSphere(*m_host.program, 0, 0, 1);
    ent_tp* hidden = AddSphere(*m_host.program, 0, 0, 1);
    hidden->flags.SetBits(Bitflags::Deleted, true);
    ent_tp* otherCs = AddSphere(*m_host.program, 0, 0, 1);
    // Slot 9 has number 4 while the filter asks for 0, so this step is left out although it is
    // neither deleted nor hidden.
    otherCs->pcsSlot = 9;
    PcsTable[9].number = 4;
    PcsTable[0].number = 0;
    m_win.m_PcsFilter = 0;
    // No step has this id; the call has to return without compiling anything.
    m_win.DrawFeature(9999);
    m_win.DrawFeature(hidden->GetUniqueId());
    m_win.DrawFeature(otherCs->GetUniqueId());
    m_win.DrawFeature(shown->GetUniqueId());
    EXPECT_TRUE(HasList(*shown));
    EXPECT_FALSE(HasList(*hidden));
    EXPECT_FALSE(HasList(*otherCs));
    // PcsTable is global and the fixture does not reset it, so the slot is cleared for the tests
    // that follow.
    PcsTable[9].number = 0;
}

// Each feature appended and drawn grows the extents to what the whole program gives; a feature changed
// in place, or one drawn after others came unseen, takes them afresh, so they can shrink again.
TEST_F(GraphicWinTest, TheExtentsFollowTheProgramAsFeaturesAreAppendedAndChanged) {
    OPEN_OR_SKIP();
    MainObject& program = *m_host.program;
    // Takes the extents of the whole program as the reference. The comparison is exact, as growing
    // the box step by step must end at the same numbers as computing it in one go.
    auto expectWhole = [&](const char* what) {
        double lo[3], hi[3];
        program.GetExtents(nullptr, lo, hi, 0);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(m_win.m_ExtentMin[i], lo[i]) << what << " " << i;
            EXPECT_EQ(m_win.m_ExtentMax[i], hi[i]) << what << " " << i;
        }
    };
    m_win.DrawFeature(AddSphere(program, 0, 0, 1)->GetUniqueId());
    expectWhole("the first");
    ent_tp* far = AddSphere(program, 40, -7, 2);
    m_win.DrawFeature(far->GetUniqueId());
    expectWhole("appended");
    m_win.DrawFeature(AddSphere(program, -3, 5, 0.5)->GetUniqueId());
    expectWhole("appended again");
    // The centre moves from x 40 to 4, so the extents have to shrink. Growing the old box by the
    // new sphere would keep 40 inside it.
    far->block.sphere.centre[0] = 4;
    m_win.DrawFeature(far->GetUniqueId());
    expectWhole("moved back in place");
    // Appended without being drawn, so the window has not seen it. The next draw must notice the
    // gap and take in both spheres, not only the one it was given.
    AddSphere(program, 9, 9, 1);
    m_win.DrawFeature(AddSphere(program, 1, 1, 1)->GetUniqueId());
    expectWhole("two appended, one drawn");
}

TEST_F(GraphicWinTest, FeatureListsKeepClearOfTheFixedListsAndAResetDeletesThemAll) {
    OPEN_OR_SKIP();
    // The next id equals kAxisList, so a list numbered by the bare unique id would overwrite the
    // triad.
    m_lastId = int(CGraphicWin::kAxisList) - 1;
    ent_tp* sphere = AddSphere(*m_host.program, 0, 0, 1);
    ASSERT_EQ(sphere->GetUniqueId(), 64000);
    // The next id is 1501, lower than the one before, so ids need not rise along the program.
    m_lastId = 1500;
    ent_tp* late = AddSphere(*m_host.program, 0, 0, 1);
    Rebuild();
    // With the features hidden, the red pixels can come only from the triad.
    m_win.m_bShowFeatures = false;
    const Stats axes = Measure(Frame(), QRect(0, 0, kSize, kSize));
    EXPECT_GT(axes.red, 5) << "the triad survives a feature of unique id 64000";
    m_win.m_bShowFeatures = true;
    ASSERT_TRUE(HasList(*late));
    // The reset also asks the host to load its tool bar again, once for each call.
    const int reloads = m_host.toolBarReloads;
    m_win.ResetGraphics();
    EXPECT_FALSE(HasList(*late));
    EXPECT_FALSE(HasList(*sphere));
    EXPECT_EQ(m_host.toolBarReloads, reloads + 1);
}

TEST_F(GraphicWinTest, TheHitSpheresOfASelectedFeatureThinOutAboveAHundredHits) {
    OPEN_OR_SKIP();
    systemState.displayHits = 1;
    int drawn[2] = {0, 0};
    // 100 hits are all drawn. With 101 every tenth is, at positions 0, 10 and so on to 100, which
    // makes 11 spheres and the ratio 11 / 100 checked below.
    for (int count : {100, 101}) {
        m_host.program = std::make_unique<MainObject>();
        ent_tp* plane = Add(*m_host.program, kKindPlane);
        plane->block.plane.normal[2] = 1.0;
        for (int i = 0; i < count; ++i) AddHit(*plane, (i % 10) - 5.0, (i / 10) - 5.0, 0.0);
        Rebuild();
        // The plane of the pass before is gone with its program, so its name leaves the selection
        // too.
        m_win.m_Selection.RemoveAll();
        m_win.AddPickedName(CGraphicWin::kFeatureName + unsigned(plane->GetUniqueId()));
        // The spheres are compiled while a frame is drawn, so a frame has to come before the list
        // is asked for.
        Frame();
        m_win.GetView()->makeCurrent();
        ASSERT_TRUE(glIsList(CGraphicWin::kHitSphereList));
        const Primitives p = CollectList(CGraphicWin::kHitSphereList);
        // Lines and polygons are added up, so the ratio holds whether the spheres are drawn as
        // wire or filled. Index 0 is for 100 hits and 1 for 101.
        drawn[count - 100] = p.lines + p.polygons;
    }
    ASSERT_GT(drawn[0], 0);
    EXPECT_NEAR(double(drawn[1]) / drawn[0], 11.0 / 100.0, 0.01);
    m_win.ResetHitDisplay();
    m_win.GetView()->makeCurrent();
    EXPECT_FALSE(glIsList(CGraphicWin::kHitSphereList));
}

TEST_F(GraphicWinTest, TheHardGaugeShowsTheGapOfTheBallAndTakesHitsOnlyWhileCaptureRuns) {
    OPEN_OR_SKIP();
    m_host.hasModel = true;
    m_host.mode = CGraphicWin::kHardGageMode;
    // The gap is the height of the ball's centre less its radius: 0.5 - 0.125 = 0.375.
    m_host.radius = 0.125;
    const double above[3] = {1.0, 2.0, 0.5};
    m_win.DrawProbeMarker(above, false);
    EXPECT_EQ(m_host.prompt, "OrnSim 0.37500");
    EXPECT_EQ(m_host.hits, 0);
    // Here the ball reaches below the surface, 0.05 - 0.125 = -0.075, and the prompt shows the
    // amount without its sign.
    const double penetrating[3] = {1.0, 2.0, 0.05};
    m_win.DrawProbeMarker(penetrating, false);
    EXPECT_EQ(m_host.prompt, "OrnSim 0.07500");

    // The second argument asks for a hit, but a paused capture refuses it.
    m_host.paused = true;
    m_win.DrawProbeMarker(above, true);
    EXPECT_EQ(m_host.hits, 0);
    m_host.paused = false;
    // The same position twice counts as two hits; equal points are not merged.
    m_win.DrawProbeMarker(above, true);
    m_win.DrawProbeMarker(above, true);
    EXPECT_EQ(m_host.hits, 2);
    m_win.GetView()->makeCurrent();
    EXPECT_TRUE(glIsList(CGraphicWin::kProbeMarkerList));
    EXPECT_TRUE(glIsList(CGraphicWin::kApproachList));
}

TEST_F(GraphicWinTest, TheCadInspectionTakesTheNearestModelPointAsNominal) {
    OPEN_OR_SKIP();
    m_host.hasModel = true;
    m_host.mode = CGraphicWin::kInspectCadMode;
    // One unit above the origin, so the approach is 1 along Z and the nominal point is the origin.
    // This mode takes no hit even though one is asked for, and writes no prompt.
    const double probe[3] = {0.0, 0.0, 1.0};
    m_win.DrawProbeMarker(probe, true);
    EXPECT_EQ(m_host.approach[2], 1.0);
    EXPECT_EQ(m_host.approach[0], 0.0);
    for (double n : m_host.nominal) EXPECT_EQ(n, 0.0);
    EXPECT_EQ(m_host.hits, 0);
    EXPECT_TRUE(m_host.prompt.IsEmpty());
}

TEST_F(GraphicWinTest, WithoutAModelOnlyTheMarkerIsCompiledAndShown) {
    // The triad has a blue axis of its own, so it is off and blue pixels can only be the marker's.
    AfxGetProfile().WriteProfileInt("Graphic Settings", "View Axis", 0);
    OPEN_OR_SKIP();
    m_host.mode = CGraphicWin::kHardGageMode;
    const double probe[3] = {0.0, 0.0, 0.0};
    m_win.DrawProbeMarker(probe, true);
    // The host has no model here, so neither a hit nor a gap can be worked out, although the mode
    // is the hard gauge and a hit was asked for.
    EXPECT_EQ(m_host.hits, 0);
    EXPECT_TRUE(m_host.prompt.IsEmpty());
    m_win.GetView()->makeCurrent();
    EXPECT_TRUE(glIsList(CGraphicWin::kProbeMarkerList));
    EXPECT_FALSE(glIsList(CGraphicWin::kApproachList));
    const Stats s = Measure(m_win.GrabFrame(), QRect(0, 0, kSize, kSize));
    EXPECT_GT(s.blue, 0) << "the blue cross at the probe";
}

TEST_F(GraphicWinTest, APlaneWithoutHitsIsATwoUnitSquareAndWithHitsItsRectangleHoldsThem) {
    OPEN_OR_SKIP();
    ent_tp* bare = Add(*m_host.program, kKindPlane);
    // Without hits the square is centred on the plane's point, so it runs from x 4 to 6.
    bare->block.plane.point[0] = 5.0;
    bare->block.plane.normal[2] = 1.0;
    ent_tp* probed = Add(*m_host.program, kKindPlane);
    // A normal of length 2 must not change the size of the rectangle, which comes from the hits: 8
    // by 4.
    probed->block.plane.normal[2] = 2.0;
    AddHit(*probed, 1.0, 1.0, 0.0);
    AddHit(*probed, 9.0, 5.0, 0.0);
    Rebuild();
    // The outline, the normal and the two diagonals.
    const Primitives square = Collect(*bare);
    // Four sides, one normal and two diagonals. The normal runs along Z and so adds nothing to the
    // width measured below.
    ASSERT_EQ(square.lines, 7);
    float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
    for (const auto& v : square.vertices)
        for (int i = 0; i < 2; ++i) lo[i] = std::min(lo[i], v[i]), hi[i] = std::max(hi[i], v[i]);
    EXPECT_NEAR(hi[0] - lo[0], 2.0f, 1e-3f);
    EXPECT_NEAR(hi[1] - lo[1], 2.0f, 1e-3f);
    EXPECT_NEAR(lo[0], 4.0f, 1e-3f);
    const Primitives rectangle = Collect(*probed);
    lo[0] = lo[1] = 1e9f;
    hi[0] = hi[1] = -1e9f;
    for (const auto& v : rectangle.vertices)
        for (int i = 0; i < 2; ++i) lo[i] = std::min(lo[i], v[i]), hi[i] = std::max(hi[i], v[i]);
    EXPECT_NEAR(hi[0] - lo[0], 8.0f, 1e-3f);
    EXPECT_NEAR(hi[1] - lo[1], 4.0f, 1e-3f);
}

TEST_F(GraphicWinTest, AMotionPathStartsAtTheLastPointOfTheNearestEarlierPath) {
    OPEN_OR_SKIP();
    // Builds a path of points that differ only in x; the steps below receive the pointer.
    auto path = [](std::initializer_list<double> xs) {
        auto* p = new CPmacArray;
        for (double x : xs) {
            auto* pt = new CPmacPt(CPmacPt::kIP);
            pt->position[0] = x;
            p->Add(pt);
        }
        return p;
    };
    ent_tp* first = AddSphere(*m_host.program, 0, 0, 1);
    first->motionPath = path({1.0, 2.0});
    AddSphere(*m_host.program, 0, 0, 1);  // no path of its own
    ent_tp* third = AddSphere(*m_host.program, 0, 0, 1);
    third->motionPath = path({3.0, 4.0, 5.0});
    Rebuild();
    m_win.GetView()->makeCurrent();
    const unsigned list = 777777;
    // DrawMotionPath issues drawing calls and makes no list of its own, so they are recorded in a
    // list with a free number that CollectList can read.
    glNewList(list, GL_COMPILE);
    m_win.DrawMotionPath(*third, *m_host.program);
    glEndList();
    const Primitives p = CollectList(list);
    // The path of the third step starts at x 2, where the first step's ended, because the step
    // between them has none. From 2 by way of 3 and 4 to 5 makes three lines.
    ASSERT_EQ(p.lines, 3);
    EXPECT_NEAR(p.vertices.front()[0], 2.0f, 1e-3f);
    EXPECT_NEAR(p.vertices.back()[0], 5.0f, 1e-3f);
    glDeleteLists(list, 1);
}

TEST_F(GraphicWinTest, ARedrawRebuildsTheListsAndPostsOneFrame) {
    AfxGetProfile().WriteProfileInt("Graphic Settings", "View Axis", 0);
    OPEN_OR_SKIP();
    ASSERT_EQ(Measure(Frame(), QRect(0, 0, kSize, kSize)).lit, 0);
    AddSphere(*m_host.program, 0, 0, 3);
    // The frame is only posted, so the messages are handled before it is read. No Rebuild is
    // called: the list of the new sphere has to come from this command.
    m_win.OnRedraw();
    AfxPumpUntilIdle();
    EXPECT_GT(Measure(m_win.GrabFrame(), QRect(0, 0, kSize, kSize)).lit, 100);
}

TEST_F(GraphicWinTest, ACadModelIsDrawnFaceByFaceUnderTagsThatLastThroughAReset) {
    AfxGetProfile().WriteProfileInt("Graphic Settings", "Which View Mode", 1);
    AfxGetProfile().WriteProfileInt("Graphic Settings", "View Axis", 0);
    OPEN_OR_SKIP();
    IwContext context;
    IwBrep* plate = IwOcc::MakeBrep(context, BRepPrimAPI_MakeBox(gp_Pnt(-4, -3, -0.5), gp_Pnt(4, 3, 0.5)).Shape());
    ASSERT_NE(plate, nullptr);
    ent_tp* import = Add(*m_host.program, kKindStep);
    import->block.step.stepCode = 950;
    m_win.m_CadBreps.push_back(plate);
    m_win.BuildFeatureLists(CGraphicWin::kBuildWithCad);
    // The CAD model is drawn through the list of the import step, so its id is kept.
    EXPECT_EQ(m_win.m_CadModelList, import->GetUniqueId());
    ASSERT_EQ(m_win.m_CadLists.size(), 6u) << "one list a face";
    // The six faces are numbered from 4000 to 4005, and these numbers are both list ids and pick
    // names.
    for (long id : m_win.m_CadLists) EXPECT_TRUE(id >= 4000 && id < 4006) << id;
    m_win.OnZoomFit();
    AfxPumpUntilIdle();
    const Stats solid = Measure(m_win.GrabFrame(), QRect(0, 0, kSize, kSize));
    // The view is the plate's 8 wide plus a twentieth each side: its 8 x 6 top in pixels.
    const double topPixels = (8.0 / 8.8 * kSize) * (6.0 / 8.8 * kSize);
    // The face measures 181.8 by 136.4 pixels, about 24793 in all.
    EXPECT_NEAR(solid.lit, topPixels, 0.05 * topPixels);

    const std::vector<unsigned> first = m_win.PickNamesAt(kSize / 2, kSize / 2, 4, 4);
    ASSERT_FALSE(first.empty());
    const unsigned top = first.front();
    EXPECT_GE(top, 4000u);
    EXPECT_LT(top, 4006u);
    // The top face carries that tag.
    IwTArray<IwFace*> faces;
    plate->GetFaces(faces);
    long tag = 0;
    // The list numbers follow the order of GetFaces, so the picked name less 4000 is the index of
    // the face, which stores the same number as its attribute 10001.
    ASSERT_TRUE(faces[top - 4000]->GetLongAttribute(10001, tag));
    EXPECT_EQ(unsigned(tag), top);

    // The reset deletes the lists but not the tags on the faces, so the new build gives each face
    // its old name and a pick before and after agrees.
    m_win.ResetGraphics();
    m_win.BuildFeatureLists(CGraphicWin::kBuildWithCad);
    m_win.OnZoomFit();
    AfxPumpUntilIdle();
    EXPECT_EQ(m_win.m_CadLists.size(), 6u) << "the list-id list is made again from the tags";
    EXPECT_GT(Measure(m_win.GrabFrame(), QRect(0, 0, kSize, kSize)).lit, solid.lit * 9 / 10);
    const std::vector<unsigned> again = m_win.PickNamesAt(kSize / 2, kSize / 2, 4, 4);
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again.front(), top);

    // In wireframe the faces are their edges.
    m_win.OnRenderWireframe();
    const Stats wire = Measure(Frame(), QRect(0, 0, kSize, kSize));
    EXPECT_GT(wire.lit, 0);
    EXPECT_LT(wire.lit, solid.lit / 4);
    delete plate;
}

TEST_F(GraphicWinTest, AModelOfCurvesAloneShowsItsCurvesExceptInSolidModeWithoutWire) {
    AfxGetProfile().WriteProfileInt("Graphic Settings", "View Axis", 0);
    OPEN_OR_SKIP();
    IwContext context;
    IwBrep curves(context);
    // The curve at y -2 is made first and gets list 10000, the one at y 2 gets 10001; the pick
    // below depends on that order.
    for (double y : {-2.0, 2.0}) {
        IwBSplineCurve* line = nullptr;
        ASSERT_EQ(IwBSplineCurve::CreateLineSegment(context, IwPoint3d(-5, y, 0), IwPoint3d(5, y, 0), line), IW_SUCCESS);
        ASSERT_EQ(curves.CreateWireEdgeFromCurve(*line, line->GetNaturalInterval()), IW_SUCCESS);
        // The brep made its edge from the curve it was lent, which is still the test's to free.
        delete line;
    }
    ent_tp* import = Add(*m_host.program, kKindStep);
    import->block.step.stepCode = 950;
    m_win.m_CadBreps.push_back(&curves);
    m_win.BuildFeatureLists(CGraphicWin::kBuildWithCad);
    // Curves are numbered from 10000, apart from the faces that start at 4000.
    ASSERT_EQ(m_win.m_CadLists.size(), 2u);
    EXPECT_EQ(m_win.m_CadLists[0], 10000);
    EXPECT_EQ(m_win.m_CadLists[1], 10001);
    m_win.OnZoomFit();
    AfxPumpUntilIdle();
    EXPECT_GT(Measure(m_win.GrabFrame(), QRect(0, 0, kSize, kSize)).lit, 50);
    // The view is 11 wide across 200 pixels: y = 2 lies 36 pixels above the middle.
    const std::vector<unsigned> picked = m_win.PickNamesAt(kSize / 2, kSize / 2 - 36, 8, 8);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], 10001u);

    // In solid mode the lists of the curves are left out, and without faces nothing remains to
    // draw.
    m_win.OnRenderSolid();
    EXPECT_EQ(Measure(Frame(), QRect(0, 0, kSize, kSize)).lit, 0) << "face lists only";
    m_win.m_bWire = 1;
    // The curves are compiled already, so only the list that calls them has to be made again.
    m_win.RebuildCadModelList();
    EXPECT_GT(Measure(Frame(), QRect(0, 0, kSize, kSize)).lit, 50);
    // The brep is a local and goes before the window, so its pointer is taken out first.
    m_win.m_CadBreps.clear();
}

namespace {
// The distinct x of the segments that run along y, or the distinct y of those along x, to a tolerance.
std::vector<float> CrossLines(const Primitives& p, bool alongY) {
    std::vector<float> at;
    // Takes the vertices in pairs, which is right only for a list that holds nothing but lines.
    for (size_t i = 0; i + 1 < p.vertices.size(); i += 2) {
        const auto& a = p.vertices[i];
        const auto& b = p.vertices[i + 1];
        const int fixed = alongY ? 0 : 1;
        // Skips a segment that is slanted or runs the other way, and one whose two ends fall
        // together in x and y, such as an edge along Z seen end on.
        if (std::fabs(a[size_t(fixed)] - b[size_t(fixed)]) > 1e-3f || std::fabs(a[size_t(1 - fixed)] - b[size_t(1 - fixed)]) < 1e-3f)
            continue;
        const float value = a[size_t(fixed)];
        // Several segments on one line, such as the edges of the top and the pieces of a hatch
        // line, count once.
        if (std::none_of(at.begin(), at.end(), [&](float v) { return std::fabs(v - value) < 1e-3f; })) at.push_back(value);
    }
    std::sort(at.begin(), at.end());
    return at;
}

// The index of the face whose outward normal points up.
size_t TopFace(const IwBrep& brep) {
    IwTArray<IwFace*> faces;
    brep.GetFaces(faces);
    for (size_t i = 0; i < faces.GetSize(); ++i) {
        IwVector3d normal;
        // The normal is taken at the middle of the face's parameter range, which is enough for the
        // flat faces used here. When none points up the result is 0.
        const IwExtent2d d = faces[i]->GetUVDomain();
        if (faces[i]->EvaluateNormal({d.u.Evaluate(0.5), d.v.Evaluate(0.5)}, normal) == IW_SUCCESS && normal.z() > 0.9)
            return i;
    }
    return 0;
}
}  // namespace

TEST_F(GraphicWinTest, CrossHatchLinesCrossAWireframeFaceEvenlyAndOnlyWhereTheFaceIs) {
    AfxGetProfile().WriteProfileInt("Graphic Settings", "View Axis", 0);
    OPEN_OR_SKIP();
    IwContext context;
    std::unique_ptr<IwBrep> plate(IwOcc::MakeBrep(context, BRepPrimAPI_MakeBox(gp_Pnt(-4, -3, -0.5), gp_Pnt(4, 3, 0.5)).Shape()));
    ent_tp* import = Add(*m_host.program, kKindStep);
    import->block.step.stepCode = 950;
    m_win.m_CadBreps.push_back(plate.get());
    // Faces are named in the order of GetFaces, so the index of the top face gives its list.
    const unsigned top = CGraphicWin::kCadFaceName + unsigned(TopFace(*plate));

    // Set before each build, because the hatch lines are compiled into the lists of the faces.
    m_win.SetCrossHatch(0);
    m_win.BuildFeatureLists(CGraphicWin::kBuildWithCad);
    EXPECT_EQ(CrossLines(CollectList(top), true), (std::vector<float>{-4, 4})) << "edges only";

    m_win.SetCrossHatch(4);
    m_win.BuildFeatureLists(CGraphicWin::kBuildWithCad);
    const Primitives hatched = CollectList(top);
    const std::vector<float> xs = CrossLines(hatched, true), ys = CrossLines(hatched, false);
    ASSERT_EQ(xs.size(), 6u) << "2 + 4 lines of constant x";
    ASSERT_EQ(ys.size(), 6u) << "2 + 4 lines of constant y";
    // Four lines divide each side into five equal parts: 8 / 5 = 1.6 along x and 6 / 5 = 1.2 along
    // y. The first and the last value are the edges themselves.
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_NEAR(xs[k], -4.0 + 1.6 * double(k), 1e-3);
        EXPECT_NEAR(ys[k], -3.0 + 1.2 * double(k), 1e-3);
    }

    // The count is limited to 16, and the limited value is the one stored.
    m_win.SetCrossHatch(40);
    EXPECT_EQ(m_win.m_CrossHatch, 16);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Cross Hatch", 0), 16);

    // A plate with a bore of radius 1: the middle line of constant y stops at the bore on both sides.
    BRepBuilderAPI_MakePolygon outer(gp_Pnt(-4, -3, 0), gp_Pnt(4, -3, 0), gp_Pnt(4, 3, 0), gp_Pnt(-4, 3, 0), true);
    BRepBuilderAPI_MakeFace face(gp_Pln(gp::XOY()), outer.Wire());
    // The circle is reversed against the outer outline, so that it bounds a hole.
    face.Add(TopoDS::Wire(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(gp::XOY(), 1.0))).Wire().Reversed()));
    std::unique_ptr<IwBrep> bored(IwOcc::MakeBrep(context, face.Face()));
    // The face replaces the plate in the window; plate still owns the first brep, so nothing is
    // lost.
    m_win.m_CadBreps = {bored.get()};
    // A single hatch line in each direction lies in the middle, at y 0, right across the bore.
    m_win.SetCrossHatch(1);
    m_win.ResetGraphics();
    m_win.BuildFeatureLists(CGraphicWin::kBuildWithCad);
    const Primitives lines = CollectList(CGraphicWin::kCadFaceName);
    double length = 0.0;
    for (size_t i = 0; i + 1 < lines.vertices.size(); i += 2) {
        const auto& a = lines.vertices[i];
        const auto& b = lines.vertices[i + 1];
        // Keeps the pieces on the middle line and passes over the outline and the rest of the
        // bore's edge.
        if (std::fabs(a[1]) > 1e-3f || std::fabs(b[1]) > 1e-3f) continue;
        // A piece that crossed the bore would have its middle nearer to the axis than the radius
        // of 1.
        EXPECT_GE(std::fabs((a[0] + b[0]) / 2), 1.0 - 1e-3) << "a piece in the bore " << a[0] << "," << a[1] << " " << b[0] << "," << b[1];
        length += std::fabs(b[0] - a[0]);
    }
    // The line is 8 long and the bore takes 2 of it.
    EXPECT_NEAR(length, 6.0, 0.01) << "from the sides to the bore";
    m_win.m_CadBreps.clear();
}

TEST_F(GraphicWinTest, TheCadBuildShowsItsProgressAndLeavesADialogItDidNotMake) {
    AfxGetProfile().WriteProfileInt("Graphic Settings", "Which View Mode", 1);
    OPEN_OR_SKIP();
    IwContext context;
    std::unique_ptr<IwBrep> plate(IwOcc::MakeBrep(context, BRepPrimAPI_MakeBox(8, 6, 1).Shape()));
    ent_tp* import = Add(*m_host.program, kKindStep);
    import->block.step.stepCode = 950;
    m_win.m_CadBreps.push_back(plate.get());

    m_win.BuildFeatureLists(CGraphicWin::kBuildWithCad);
    // A build with no dialog current opens its own and has to clear the global again at the end.
    EXPECT_EQ(pCurrentProgress, nullptr) << "its own dialog is gone";

    // The title names the mode, which is solid through the setting written at the start of the
    // test.
    const ShownProgress shown = ProgressInAnotherDialog([&] { m_win.BuildFeatureLists(CGraphicWin::kBuildWithCad); });
    EXPECT_EQ(shown.title, "Rebuilding Graphics........... Solid Rendering Mode");
    EXPECT_EQ(shown.upper, 0);
    EXPECT_EQ(shown.status, "Preparing Curves");
    m_win.m_CadBreps.clear();
}

TEST_F(GraphicWinTest, APrintedModelCoversWhatItsListsShowAndADegenerateCurveIsOnePoint) {
    AfxGetProfile().WriteProfileInt("Graphic Settings", "Which View Mode", 1);
    OPEN_OR_SKIP();
    IwContext context;
    std::unique_ptr<IwBrep> plate(IwOcc::MakeBrep(context, BRepPrimAPI_MakeBox(gp_Pnt(-4, -3, -0.5), gp_Pnt(4, 3, 0.5)).Shape()));
    ent_tp* import = Add(*m_host.program, kKindStep);
    import->block.step.stepCode = 950;
    m_win.m_CadBreps.push_back(plate.get());
    m_win.BuildFeatureLists(CGraphicWin::kBuildWithCad);
    const auto bounds = [](const Primitives& p) {
        // Least x, least y, greatest x, greatest y. The start values are inverted, so the first
        // vertex replaces all four.
        std::array<float, 4> b{1e9f, 1e9f, -1e9f, -1e9f};
        for (const auto& v : p.vertices) {
            b[0] = std::min(b[0], v[0]);
            b[1] = std::min(b[1], v[1]);
            b[2] = std::max(b[2], v[0]);
            b[3] = std::max(b[3], v[1]);
        }
        return b;
    };
    const Primitives listed = CollectList(CGraphicWin::FeatureListId(import->GetUniqueId()));
    ASSERT_GT(listed.polygons, 0);

    constexpr unsigned kPrinted = 999999;
    m_win.GetView()->makeCurrent();
    // Both modes are compared with the same solid list: the wireframe draws no polygons, but its
    // edges reach as far as the faces do.
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        m_win.m_RenderMode = mode;
        glNewList(kPrinted, GL_COMPILE);
        // Draws straight into the context, so the calls are recorded in a list of their own to be
        // read back.
        m_win.DrawCadModelForPrint();
        glEndList();
        const Primitives printed = CollectList(kPrinted);
        EXPECT_EQ(printed.polygons > 0, mode == 1);
        const auto a = bounds(listed), b = bounds(printed);
        for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(a[k], b[k], 0.01);
    }

    IwLine* point = nullptr;
    ASSERT_EQ(IwLine::CreateCanonical(context, IwPoint3d(1, 2, 0), IwVector3d(1, 0, 0), point), IW_SUCCESS);
    std::unique_ptr<IwLine> owned(point);
    m_win.GetView()->makeCurrent();
    glNewList(kPrinted, GL_COMPILE);
    // The interval is only 1e-14 long, so both ends are the same point for drawing; the curve has
    // to give one point and no line of no length.
    EXPECT_EQ(m_win.OutputCurveGraphics(IwExtent1d(0.5, 0.5 + 1e-14), 1, nullptr, 0.01, 0.4, *point), IW_SUCCESS);
    glEndList();
    const Primitives one = CollectList(kPrinted);
    EXPECT_EQ(one.points, 1);
    EXPECT_EQ(one.lines, 0);
    glDeleteLists(kPrinted, 1);
    m_win.m_CadBreps.clear();
}

// Point delete on a cloud of three hits 5 units apart along X, 50 pixels apart on the screen.
TEST_F(GraphicWinTest, PointDeleteTogglesSinglePointsAndHandsThePicksToTheResults) {
    AfxGetProfile().WriteProfileInt("Graphic Settings", "View Axis", 0);
    AfxGetProfile().WriteProfileInt("Graphic Settings", "Point Size", 5);
    OPEN_OR_SKIP();
    ent_tp* cloud = Add(*m_host.program, kKindCloud);
    for (double x : {-5.0, 0.0, 5.0}) AddHit(*cloud, x, 0.0, 0.0);
    Rebuild();
    const int centre = kSize / 2;
    // Replaces the cloud's own list by one list for each hit, numbered from 1, so that each can be
    // picked alone.
    m_win.StartPointDeleteMode(*cloud);
    EXPECT_TRUE(m_win.m_PickFlags & 0x10);
    EXPECT_EQ(m_host.statusShown, 1);
    m_win.GetView()->makeCurrent();
    for (GLuint n : {1u, 2u, 3u}) EXPECT_TRUE(glIsList(n)) << n;
    EXPECT_FALSE(glIsList(CGraphicWin::FeatureListId(cloud->GetUniqueId())));

    // The middle hit is at the centre of the window and is number 2. A second pick at the same
    // place takes the mark off again.
    m_win.PickPointsAt(centre, centre, 4, 4);
    EXPECT_TRUE(m_win.IsPointPicked(2));
    m_win.PickPointsAt(centre, centre, 4, 4);
    EXPECT_FALSE(m_win.IsPointPicked(2));
    // 50 pixels to the left is x -5, the first hit; the third, 100 pixels away, stays unmarked.
    m_win.PickPointsAt(centre - 50, centre, 4, 4);
    EXPECT_TRUE(m_win.IsPointPicked(1));
    EXPECT_FALSE(m_win.IsPointPicked(3));
    m_win.TogglePointPick(9);  // outside the cloud: nothing

    m_win.SendMessage(WM_COMMAND, 2612);
    ASSERT_EQ(m_host.deletions.size(), 1u);
    EXPECT_EQ(m_host.deletions[0].first, cloud->GetUniqueId());
    // The positions are the point numbers, so entry 0 is unused and the three hits take entries 1
    // to 3. Only hit 1 is marked, as hit 2 was switched off again.
    EXPECT_EQ(m_host.deletions[0].second, (std::vector<int>{0, 1, 0, 0}));
    EXPECT_FALSE(m_win.m_PickFlags & 0x10);
    // The single lists go and the cloud's own comes back once the pending messages are handled.
    AfxPumpUntilIdle();
    m_win.GetView()->makeCurrent();
    EXPECT_FALSE(glIsList(2));
    EXPECT_TRUE(glIsList(CGraphicWin::FeatureListId(cloud->GetUniqueId())));
}

// The point-delete prompt in pane 2 and the prompt line; a line that is not digitised starts no mode.
TEST_F(GraphicWinTest, PointDeleteShowsItsPromptAndOnlyTakesCloudsAndDigitisedLines) {
    OPEN_OR_SKIP();
    ent_tp* line = Add(*m_host.program, kKindLine);
    // The line has a hit to delete, so it is refused for its method id and not for lack of points.
    AddHit(*line, 0.0, 0.0, 0.0);
    m_win.StartPointDeleteMode(*line);
    EXPECT_FALSE(m_win.m_PickFlags & 0x10);
    line->methodId = 521;
    m_win.StartPointDeleteMode(*line);
    EXPECT_TRUE(m_win.m_PickFlags & 0x10);
    // A real frame and status bar, because the prompt is read from a pane; three panes are needed
    // for index 2 to exist.
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, "Ornvik", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(&frame));
    const UINT panes[] = {ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR};
    ASSERT_TRUE(bar.SetIndicators(panes, 3));
    m_win.ShowSelectionStatus(bar);
    EXPECT_EQ(bar.GetPaneText(2), "Delete Data Pts (F5=Done)");
    EXPECT_EQ(m_host.prompt, "Delete Data Pts (F5=Done)");
}

namespace {
// What a shell command printed; empty when it could not run.
std::string Output(const std::string& command) {
    std::string out;
    // popen runs the command through a shell and succeeds even when the program is not found; then
    // nothing comes on its output and the result is empty too.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    return out;
}
}  // namespace

// The print of a 400 x 300 window: one picture of 800 x 600 pixels on the page, the sphere on it, and the
// window's own frame as it was.
TEST_F(GraphicWinTest, PrintPlacesTheTwiceSizedPictureOnThePageAndLeavesTheWindowAsItWas) {
    AfxGetProfile().WriteProfileInt("Graphic Settings", "View Axis", 0);
    OPEN_OR_SKIP();
    // Resized after opening, so the messages are handled before the scene is built and the window
    // has its new size when the first frame is taken.
    m_win.MoveWindow(0, 0, 400, 300);
    AfxPumpUntilIdle();
    AddSphere(*m_host.program, 0.0, 0.0, 4.0);
    m_win.OnRenderSolid();
    // Kept to compare with later frames: printing draws at another size and with another
    // background, and the window must show none of that afterwards.
    const QImage before = Frame();
    const std::string folder = testing::TempDir() + "graphicprint";
    std::filesystem::create_directories(folder);
    const std::string pdf = folder + "/print.pdf";
    // Removes what an earlier run left, so the file found below comes from this print.
    std::filesystem::remove(pdf);

    int messages = 0;
    {
        // Answers the dialogs that printing opens, for as long as the scope lasts: the print
        // dialog gets an output file and OK, a message box is counted and closed, anything else is
        // cancelled.
        CModalResponderScope answer([&](CModalRequest& request) {
            if (request.kind == ModalKind::MessageBox) {
                ++messages;
                return INT_PTR(IDOK);
            }
            auto* dialog = dynamic_cast<CPrintDialog*>(request.window);
            if (!dialog) return INT_PTR(IDCANCEL);
            dialog->SetOutputFile(pdf.c_str());
            return INT_PTR(IDOK);
        });
        m_win.SendMessage(WM_COMMAND, 5310);
        AfxPumpUntilIdle();
    }
    EXPECT_EQ(messages, 0);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string list = Output("pdfimages -list '" + pdf + "'");
    ASSERT_FALSE(list.empty()) << "pdfimages did not run";
    int images = 0, width = 0, height = 0, xPpi = 0, yPpi = 0;
    std::istringstream lines(list);
    std::string line;
    for (int n = 0; std::getline(lines, line); ++n) {
        // The first two lines are the column titles and the rule under them.
        if (n < 2) continue;  // the header
        std::istringstream fields(line);
        int page = 0, number = 0;
        std::string type;
        std::string color, encoding, interpolation;
        int components = 0, bits = 0, object = 0, id = 0;
        // Reads the columns in the order pdfimages prints them. Width, height and the two
        // resolutions keep the values of the last row, which is why the number of rows is checked
        // as well.
        fields >> page >> number >> type >> width >> height >> color >> components >> bits >> encoding >>
            interpolation >> object >> id >> xPpi >> yPpi;
        ++images;
    }
    EXPECT_EQ(images, 1);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    // The picture keeps the window's shape on the page.
    EXPECT_GT(xPpi, 0);
    // Equal resolutions both ways mean that the picture was scaled without being stretched.
    EXPECT_NEAR(xPpi, yPpi, 1);
    Output("pdfimages -png '" + pdf + "' '" + folder + "/picture'");
    // pdfimages adds a number to the name it is given, starting from 000.
    const QImage picture(QString::fromStdString(folder + "/picture-000.png"));
    ASSERT_FALSE(picture.isNull());
    // The sphere, 8 units across 20, fills the middle; the corners are the grey of the print.
    const QColor corner = picture.pixelColor(5, 5);
    EXPECT_NEAR(corner.red(), 128, 2);
    EXPECT_NE(picture.pixelColor(400, 300), corner);
    EXPECT_EQ(Frame(), before);

    // A cancelled dialog prints nothing and says so.
    std::filesystem::remove(pdf);
    // Now the print dialog is cancelled as well. The counter is still 0 from the print before, so
    // the single failure message brings it to 1.
    CModalResponderScope cancel([&](CModalRequest& request) {
        if (request.kind == ModalKind::MessageBox) {
            EXPECT_EQ(request.text, "Printing Failed");
            ++messages;
            return INT_PTR(IDOK);
        }
        return INT_PTR(IDCANCEL);
    });
    m_win.SendMessage(WM_COMMAND, 5310);
    EXPECT_EQ(messages, 1);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_EQ(Frame(), before);
}

// The custom resolution entered through the command: the chord follows the model's diagonal at both ends
// of the range, and a cancelled entry keeps it.
TEST_F(GraphicWinTest, ACustomResolutionSetsTheChordFromTheModelDiagonal) {
    OPEN_OR_SKIP();
    IwContext context;
    std::unique_ptr<IwBrep> plate(IwOcc::MakeBrep(context, BRepPrimAPI_MakeBox(gp_Pnt(-4, -3, -0.5), gp_Pnt(4, 3, 0.5)).Shape()));
    ent_tp* import = Add(*m_host.program, kKindStep);
    import->block.step.stepCode = 950;
    m_win.m_CadBreps.push_back(plate.get());
    // The plate measures 8 x 6 x 1, so the diagonal is the root of 101, about 10.05.
    const double diagonal = std::sqrt(8.0 * 8.0 + 6.0 * 6.0 + 1.0);
    // The entry is divided by 10000 and multiplied by the diagonal: 125 gives 0.0125 x 10.05,
    // about 0.126, and 0.01 gives about 0.00001.
    for (const auto& [entry, factor] : {std::pair<const char*, double>{"0.01", 0.000001}, {"125", 0.0125}}) {
        // Fills in the entry dialog while the command waits for it, and cancels any other dialog.
        // The scope is made anew for each entry, as it captures the text to type.
        CModalResponderScope answer([&](CModalRequest& request) {
            auto* dlg = dynamic_cast<CDataEntry*>(request.window);
            if (!dlg) return INT_PTR(IDCANCEL);
            dlg->SetDlgItemText(CDataEntry::IDC_VALUE, entry);
            PressButton(dlg, IDOK);
            return INT_PTR(IDCANCEL);
        });
        m_win.SendMessage(WM_COMMAND, 2602);
        // The tolerance is a billionth of the expected value and not a fixed amount, so the tiny
        // chord is checked as strictly as the large one.
        EXPECT_NEAR(m_win.m_ChordTol, diagonal * factor, diagonal * factor * 1e-9) << entry;
    }
    // The plate is freed at the end of the test, before the window is destroyed, so the window
    // lets go of it here.
    m_win.m_CadBreps.clear();
}
