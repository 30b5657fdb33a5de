/*
 * Draws a program's steps as OpenGL display lists, called by each step's unique id, in a child
 * widget whose frame buffer keeps the last frame. OnCreate reads the settings and makes the
 * widget; once its context exists, OnContextReady sets the GL state and builds the lists. Commands
 * change the shared view members, such as rotation, pan and half-sizes, and post the refresh
 * command, whose handler draws through RenderScene. RequestAppendedDrawing instead puts new lists
 * over the kept frame. RenderScene also serves the pick pass, so m_bSelectPass and m_PickFlags
 * decide what it draws. GL calls need the context current, hence the MakeCurrent tests.
 */
#include "graphicwin.h"
#include <GL/gl.h>
#include <GL/glu.h>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QSurfaceFormat>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "framework/gui/statusbar.h"
#include "framework/gui/winapp.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/graphichost.h"
#include "ornvik/model/measureforgraphics.h"
#include "ornvik/graphics/graphicview.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"

// The OpenGL side of the window: its context and frame buffer. The buffer keeps the last frame, so an
// expose shows it again; only a new buffer (creation, resizing) needs a new frame.
class CGraphicView : public QOpenGLWidget {
public:
    // The drawing here uses glBegin, display lists, matrix stacks and selection names, which a
    // core profile does not have, so the compatibility profile is asked for.
    static QSurfaceFormat Format() {
        QSurfaceFormat format;
        format.setRenderableType(QSurfaceFormat::OpenGL);
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        format.setVersion(2, 1);
        format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
        format.setRedBufferSize(8);
        format.setGreenBufferSize(8);
        format.setBlueBufferSize(8);
        format.setAlphaBufferSize(0);
        format.setDepthBufferSize(32);  // the deepest there is: the platform gives the nearest it has
        format.setStencilBufferSize(0);
        return format;
    }
    // The platform draws OpenGL into widgets; on the offscreen platform a GL widget would not even show.
    static bool IsAvailable() {
        // The probe context lives only for this call. Where it cannot be created, OnCreate makes
        // no view, and the drawing methods return without a GL call.
        if (!AfxHasDisplay()) return false;
        QOpenGLContext probe;
        probe.setFormat(Format());
        return probe.create();
    }

    CGraphicView(CGraphicWin& owner, QWidget* parent) : QOpenGLWidget(parent), m_owner(owner) {
        // The format has to be set before the widget is first shown, as Qt makes the context from
        // it.
        setFormat(Format());
        // Partial update keeps colour and depth from one paint to the next. Without it the early
        // return in paintGL would show an undefined buffer, and DrawAppendedLists would have no
        // frame to add to.
        setUpdateBehavior(QOpenGLWidget::PartialUpdate);
        // Mouse events pass through to the parent, the window that handles them.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    // Qt calls this with the new context current, before the first resizeGL and paintGL. The stale
    // mark makes that first paint draw a scene.
    void initializeGL() override {
        m_bStale = true;
        m_owner.OnContextReady();
    }
    void resizeGL(int, int) override { m_bStale = true; }
    // OnRefresh draws into the buffer itself and then calls update(), which leads here. Drawing
    // the scene again at each paint would wipe out the rubber band that OnRefresh put over it.
    void paintGL() override {
        if (!m_bStale) return;
        m_bStale = false;
        m_owner.RenderScene();
    }

private:
    CGraphicWin& m_owner;
    bool m_bStale = true;
};

IMPLEMENT_DYNAMIC(CGraphicWin, CWnd)

BEGIN_MESSAGE_MAP(CGraphicWin, CWnd)
    ON_COMMAND(CGraphicWin::kRefreshCommand, OnRefresh)
    ON_COMMAND(40272, OnRedraw)
    ON_COMMAND(10139, OnZoomFit)
    ON_COMMAND(40003, OnRenderWireframe)
    ON_COMMAND(40004, OnRenderSolid)
    ON_COMMAND(40005, OnRenderTransparent)
    // Graphics dialogs, commands, point delete and print.
    ON_COMMAND_EX(204, OnGraphicCommand)
    ON_COMMAND_EX_RANGE(2600, 2603, OnGraphicCommand)
    ON_COMMAND_EX(2606, OnGraphicCommand)
    ON_COMMAND_EX_RANGE(10125, 10128, OnGraphicCommand)
    ON_COMMAND_EX(718, OnGraphicCommand)
    ON_COMMAND_EX(945, OnGraphicCommand)
    ON_COMMAND_EX_RANGE(2439, 2441, OnGraphicCommand)
    ON_COMMAND_EX(2614, OnGraphicCommand)
    ON_COMMAND_EX(2719, OnGraphicCommand)
    ON_COMMAND_EX(2437, OnGraphicCommand)
    ON_COMMAND(2604, OnSetCadCrossHatch)
    ON_COMMAND(2615, OnSetWireCrossHatch)
    ON_COMMAND(2607, OnWireFramePolygons)
    ON_COMMAND(2612, OnPointDeleteDone)
    ON_COMMAND(857, OnGraphicLayers)
    ON_COMMAND(5310, OnPrint)
    ON_COMMAND(40278, OnPcsLayers)
    ON_COMMAND_EX(202, OnViewCommand)
    ON_COMMAND_EX(659, OnViewCommand)
    ON_COMMAND_EX(1084, OnViewCommand)
    ON_COMMAND_EX_RANGE(2609, 2611, OnViewCommand)
    ON_COMMAND_RANGE(40271, 40271, StartWindowMode)
    ON_COMMAND_RANGE(732, 732, StartWindowMode)
    ON_COMMAND(289, OnTranslateOrigin)
    ON_COMMAND(2444, OnPickOrigin)
    ON_COMMAND(2443, OnEstablish3PointPcs)
    ON_COMMAND(290, OnSelectOriginPoint)
    ON_COMMAND(291, OnSelectXDirection)
    ON_COMMAND(292, OnSelectThirdPoint)
    ON_COMMAND(2608, OnReverseSurfaceNormal)
    ON_COMMAND(2436, OnSelectionPreview)
END_MESSAGE_MAP()

namespace {
constexpr const char* kSection = "Graphic Settings";

// Settings are kept as text. A missing or empty entry gives the default, as does text that does
// not start with a number; "1.5abc" gives 1.5.
float ReadFloat(const char* key, float def) {
    const CString text = AfxGetProfile().GetProfileString(kSection, key, "");
    if (text.IsEmpty()) return def;
    char* end = nullptr;
    const double value = std::strtod(text.GetString(), &end);
    return end == text.GetString() ? def : float(value);
}

// Sixteen decimals bring an ordinary colour value back as the same float: 0.1f is written as
// 0.1000000014901161.
void WriteFloat(const char* key, double value) {
    AfxGetProfile().WriteProfileString(kSection, key, FormatString("%.16f", value).GetString());
}

// The colour passed in serves as the default too: a channel without an entry keeps its value while
// the others are read.
void ReadColor(const char* r, const char* g, const char* b, float color[3]) {
    color[0] = ReadFloat(r, color[0]);
    color[1] = ReadFloat(g, color[1]);
    color[2] = ReadFloat(b, color[2]);
}

void WriteColor(const char* r, const char* g, const char* b, const float color[3]) {
    WriteFloat(r, color[0]);
    WriteFloat(g, color[1]);
    WriteFloat(b, color[2]);
}

int ReadInt(const char* key, int def) { return AfxGetProfile().GetProfileInt(kSection, key, def); }

void WriteInt(const char* key, int value) { AfxGetProfile().WriteProfileInt(kSection, key, value); }

// Markers come and go, and the existence of the list is what says whether one is to be drawn; no
// separate flag is kept.
void CallListIfAny(unsigned id) {
    if (glIsList(id)) glCallList(id);
}
}  // namespace

CGraphicWin::CGraphicWin() : m_QuadricStyle(GLU_FILL) {}

// Frees a quadric that OnDestroy left because there was no context. OnDestroy sets the pointer to
// null after deleting it, so it is not freed twice.
CGraphicWin::~CGraphicWin() {
    if (m_pQuadric) gluDeleteQuadric(m_pQuadric);
}

QOpenGLWidget* CGraphicWin::GetView() const { return m_pView; }

// False also while the view exists but Qt has not yet made its context, as in a window not shown
// so far.
bool CGraphicWin::HasContext() const { return m_pView && m_pView->isValid(); }

// On true the context and the view's frame buffer are current and GL calls may follow. On false
// there is nothing to draw into, and the callers skip their GL work.
bool CGraphicWin::MakeCurrent() {
    // A context made before the top-level window shows shares nothing with the one that puts the window
    // on the screen, and its frames never reach it; until then the first expose makes the context.
    if (!m_bContextChecked && m_pView && m_pView->window()->isVisible()) {
        // Set before the grab, because the grab can run initializeGL, then OnContextReady and
        // InitGLState, which calls MakeCurrent again; the flag keeps that inner call from grabbing
        // too. As it is also set when no context results, the attempt and its trace come once.
        m_bContextChecked = true;
        if (!HasContext()) (void)m_pView->grabFramebuffer();
        if (!HasContext()) TRACE("graphicwin: no OpenGL context, the graphics stay blank\n");
    }
    if (!HasContext()) return false;
    m_pView->makeCurrent();
    return true;
}

void CGraphicWin::DoneCurrent() {
    if (HasContext()) m_pView->doneCurrent();
}

int CGraphicWin::OnCreate(LPCREATESTRUCT cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    m_hZoomCursor = QCursor(Qt::SizeVerCursor);
    m_hPanCursor = QCursor(Qt::OpenHandCursor);
    // The rubber band and the selection preview follow the mouse with no button held.
    GetSafeHwnd()->setMouseTracking(true);
    WatchMiddleButton();
    LoadCursorSetting();
    m_SnapAngle = ReadFloat("Snap Angle", float(m_SnapAngle));
    // Read before the view is made, since OnContextReady puts these values into the GL state.
    LoadLightSettings();
    if (CGraphicView::IsAvailable()) {
        m_pView = new CGraphicView(*this, GetSafeHwnd());
        // An empty frame buffer cannot be made: the view is at least one pixel.
        m_pView->setGeometry(0, 0, std::max(cs->cx, 1), std::max(cs->cy, 1));
        m_pView->show();
    }
    LoadSettings();
    return 0;
}

// The settings are written and the quadric deleted while the view still exists, before the base
// class takes the window down.
void CGraphicWin::OnDestroy() {
    SaveSettings();
    if (HasContext()) {
        m_pView->makeCurrent();
        if (m_pQuadric) gluDeleteQuadric(m_pQuadric);
        m_pQuadric = nullptr;
        m_pView->doneCurrent();
    }
    // SaveSettings does not write the view mode, so it is written here; the render commands also
    // write it when they change it.
    WriteInt("Which View Mode", m_RenderMode);
    CWnd::OnDestroy();
    // The view is a child of the window's widget and is not deleted here. With the pointer
    // cleared, HasContext gives false and later calls draw nothing.
    m_pView = nullptr;
}

// Draws no frame itself: the new size gives the view a new buffer, resizeGL marks it stale, and
// the next paintGL draws the scene.
void CGraphicWin::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    if (!m_pView) return;
    m_pView->setGeometry(0, 0, std::max(cx, 1), std::max(cy, 1));
    if (!MakeCurrent()) return;
    ResizeViewport(cx, cy);
    DoneCurrent();
}

// Frames come from the refresh command only.
void CGraphicWin::OnPaint() {}

// Each row ties a profile key to its member, whose value before the call is the default. A further
// setting needs only one more row.
void CGraphicWin::LoadLightSettings() {
    struct Entry {
        const char* key;
        float* member;
    };
    const Entry entries[] = {
        {"m_Light_specular", &m_Light_specular},
        {"m_Light_shininess", &m_Light_shininess},
        {"m_Light_PositionOne", &m_Light_PositionOne},
        {"m_Light_PositionTwo", &m_Light_PositionTwo},
        {"m_Light_PositionThree", &m_Light_PositionThree},
        {"m_Light_ambient", &m_Light_ambient},
        {"m_Light_diffuse", &m_Light_diffuse},
        {"m_Light_Model_ambient", &m_Light_Model_ambient},
        {"m_Material_shininess", &m_Material_shininess},
        {"m_Material_specular", &m_Material_specular},
        {"m_Material_diffuseOne", &m_Material_diffuseOne},
        {"m_Material_diffuseTwo", &m_Material_diffuseTwo},
        {"m_Material_diffuseThree", &m_Material_diffuseThree},
        {"m_Material_Back_shininess", &m_Material_Back_shininess},
        {"m_Material_Back_specular", &m_Material_Back_specular},
        {"m_Material_ambient", &m_Material_ambient},
    };
    for (const Entry& e : entries) *e.member = ReadFloat(e.key, *e.member);
}

void CGraphicWin::LoadSettings() {
    ReadColor("BackR", "BackG", "BackB", m_BackColor);
    ReadColor("R", "G", "B", m_FeatureColor);
    ReadColor("Wireframe R", "Wireframe G", "Wireframe B", m_WireColor);
    ReadColor("Highlight R", "Highlight G", "Highlight B", m_HighlightColor);
    ReadColor("Auto Highlight R", "Auto Highlight G", "Auto Highlight B", m_AutoHighlightColor);
    // 0 is wireframe, 1 solid and 2 transparent, as the OnRender handlers set them.
    m_RenderMode = ReadInt("Which View Mode", 0);
    m_bShowPath = ReadInt("Show Path", 0) != 0;
    m_bViewSolid = ReadInt("View Solid", 1);
    m_bAutoZoom = ReadInt("AutoZoom", 0);
    m_PointSize = ReadInt("Point Size", 1);
    m_Stacks = ReadInt("Stacks", 2);
    m_Slices = ReadInt("Slice", 24);
    m_bShowAxis = ReadInt("View Axis", 1) != 0;
    LoadDisplayOptions();
}

// Writes only part of what LoadSettings reads. The background colour, point size, stacks, slices,
// auto zoom and axis settings are not written here, and the view mode and solid flag are written
// by the render commands.
void CGraphicWin::SaveSettings() {
    WriteColor("R", "G", "B", m_FeatureColor);
    WriteColor("Wireframe R", "Wireframe G", "Wireframe B", m_WireColor);
    WriteColor("Highlight R", "Highlight G", "Highlight B", m_HighlightColor);
    WriteColor("Auto Highlight R", "Auto Highlight G", "Auto Highlight B", m_AutoHighlightColor);
    WriteInt("Show Path", m_bShowPath ? 1 : 0);
}

void CGraphicWin::LoadDisplayOptions() {
    m_bDataCloud = ReadInt("Data Cloud", 0) != 0;
    m_bWire = ReadInt("wire", 0);
    // The same range as in SetCrossHatch: an entry of 40 counts as 16 and one of -3 as 0.
    m_CrossHatch = std::clamp(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Cross Hatch", 4), 0, 16);
}

// The pick box goes with the cursor: 16 for the pointing hand, 8 for the cross and the arrow. A
// value other than 1 or 2 gives the arrow. The window's present cursor is replaced as well as the
// default one.
void CGraphicWin::LoadCursorSetting() {
    switch (ReadInt("Cursor", 0)) {
    case 1:
        m_PickBox = 8;
        m_hDefaultCursor = QCursor(Qt::CrossCursor);
        break;
    case 2:
        m_PickBox = 16;
        m_hDefaultCursor = QCursor(Qt::PointingHandCursor);
        break;
    default:
        m_PickBox = 8;
        m_hDefaultCursor = QCursor(Qt::ArrowCursor);
        break;
    }
    m_hCursor = m_hDefaultCursor;
    if (GetSafeHwnd()) GetSafeHwnd()->setCursor(m_hCursor);
}

// Runs for each context Qt initializes for the view. A new one starts with default state, so the
// state is set up first and the lists are built under it; without a program there are no lists to
// build.
void CGraphicWin::OnContextReady() {
    InitGLState();
    if (ShownProgram()) BuildFeatureLists(kBuildWithCad);
}

// One quadric, made at first use, serves all callers. Style, normals and texture are set again at
// each call, so they hold only until the next one, and a caller must not delete the pointer it
// gets.
GLUquadric* CGraphicWin::Quadric(int style) {
    if (!m_pQuadric) m_pQuadric = gluNewQuadric();
    gluQuadricDrawStyle(m_pQuadric, GLenum(style));
    gluQuadricNormals(m_pQuadric, GLU_SMOOTH);
    // With texture coordinates a filled sphere is quad strips only, without its fans at the poles. Mesa's
    // software renderer crashes in the select pass on a list whose primitives mix fans and strips.
    gluQuadricTexture(m_pQuadric, style == GLU_FILL ? GL_TRUE : GL_FALSE);
    return m_pQuadric;
}

// Puts back the state that frames rely on, and may be called repeatedly, as glNewList replaces the
// two axis lists. ApplyRenderMode clears the buffer on the way, so a new frame has to follow.
void CGraphicWin::InitGLState() {
    if (!MakeCurrent()) return;
    glClearColor(m_BackColor[0], m_BackColor[1], m_BackColor[2], 1.0f);
    glRenderMode(GL_RENDER);
    // One directional light.
    const GLfloat position[] = {m_Light_PositionOne, m_Light_PositionTwo, m_Light_PositionThree, 0.0f};
    const GLfloat ambient[] = {m_Light_ambient, m_Light_ambient, m_Light_ambient, 1.0f};
    const GLfloat diffuse[] = {m_Light_diffuse, m_Light_diffuse, m_Light_diffuse, 1.0f};
    const GLfloat modelAmbient[] = {m_Light_Model_ambient, m_Light_Model_ambient, m_Light_Model_ambient, 1.0f};
    // OpenGL transforms a light's position by the modelview matrix in force when it is set. With
    // the identity loaded the light stays fixed to the viewer and does not turn with the model.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    // ApplyRenderMode below changes this to GL_LESS for the filled modes, so it has to come after
    // this line.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_TEST);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, modelAmbient);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    ApplyRenderMode();

    // The axes are compiled at length 1 and DrawAxesScaled sizes them at drawing time, so a zoom
    // needs no new list.
    glNewList(kAxisList, GL_COMPILE);
    glLoadName(0);
    DrawAxisTriad(1.0);
    glEndList();

    // This list empties the name stack and pushes a 0, because glLoadName can only replace a name
    // that is already on the stack.
    glNewList(kCadAxisList, GL_COMPILE);
    glInitNames();
    glPushName(0);
    DrawCadAxisLines(1.0);
    glEndList();
}

void CGraphicWin::ApplyRenderMode() {
    if (!MakeCurrent()) return;
    if (m_RenderMode == 0) {
        // A quadric's style is fixed in a display list when the list is compiled, so the render
        // commands rebuild the feature lists after this change.
        m_QuadricStyle = GLU_LINE;
    } else {
        if (m_RenderMode == 2) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        m_QuadricStyle = GLU_FILL;
        glDepthFunc(GL_LESS);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glEnable(GL_AUTO_NORMAL);
        // Brings normals back to unit length after the matrices; otherwise a scaling matrix would
        // change the brightness of lit surfaces.
        glEnable(GL_NORMALIZE);
    }
    glShadeModel(GL_SMOOTH);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // With lighting on, plain glColor calls would have no effect. Colour material makes them set
    // the ambient and diffuse material, which is how the feature and selection colours show.
    glEnable(GL_COLOR_MATERIAL);
    const GLfloat specular[] = {m_Material_specular, m_Material_specular, m_Material_specular, 1.0f};
    const GLfloat diffuse[] = {m_Material_diffuseOne, m_Material_diffuseTwo, m_Material_diffuseThree, 1.0f};
    const GLfloat backSpecular[] = {m_Material_Back_specular, m_Material_Back_specular, m_Material_Back_specular,
                                    1.0f};
    const GLfloat backDiffuse[] = {1.0f, 0.9f, 0.2f, 1.0f};
    glMaterialf(GL_FRONT, GL_SHININESS, m_Material_shininess);
    glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
    glMaterialf(GL_BACK, GL_SHININESS, m_Material_Back_shininess);
    glMaterialfv(GL_BACK, GL_SPECULAR, backSpecular);
    glMaterialfv(GL_BACK, GL_DIFFUSE, backDiffuse);
}

// Each axis is one strip of eight points that runs down one side of the shaft, up the other and
// round the arrow head, back to its start. With a = 1 the head of X starts at 0.75 and has its tip
// at (1, 0, 0).
void CGraphicWin::DrawAxisTriad(double a) {
    struct Axis {
        GLfloat r, g, b;
        unsigned name;
        double v[8][3];
    };
    const Axis axes[] = {
        {1, 0, 0, kAxisNameX,
         {{0.75 * a, -0.1 * a, -0.1}, {-0.1 * a, -0.1 * a, -0.1}, {0.1 * a, 0.1 * a, 0.1}, {0.75 * a, 0.1 * a, 0.1},
          {0.75 * a, 0.2 * a, 0.2}, {a, 0, 0}, {0.75 * a, -0.2 * a, -0.2}, {0.75 * a, -0.1 * a, -0.1}}},
        {0, 1, 0, kAxisNameY,
         {{0.1 * a, 0.75 * a, 0.1}, {0.1 * a, 0.1 * a, 0.1}, {-0.1 * a, -0.1 * a, -0.1}, {-0.1 * a, 0.75 * a, -0.1},
          {-0.2 * a, 0.75 * a, -0.2}, {0, a, 0}, {0.2 * a, 0.75 * a, 0.2}, {0.1 * a, 0.75 * a, 0.1}}},
        {0, 0, 1, kAxisNameZ,
         {{0.1 * a, 0.1 * a, 0.75 * a}, {0.1 * a, 0.1 * a, 0.1}, {-0.1 * a, -0.1 * a, -0.1}, {-0.1 * a, -0.1 * a, 0.75 * a},
          {-0.2 * a, -0.2 * a, 0.75 * a}, {0, 0, a}, {0.2 * a, 0.2 * a, 0.75 * a}, {0.1 * a, 0.1 * a, 0.75 * a}}},
    };
    glLineWidth(2.0f);
    for (const Axis& axis : axes) {
        glColor3f(axis.r, axis.g, axis.b);
        // The name lets a pick tell the three axes apart; outside the select mode OpenGL ignores
        // it. It has to be loaded before glBegin, as it is not allowed between glBegin and glEnd.
        glLoadName(axis.name);
        glBegin(GL_LINE_STRIP);
        for (const auto& v : axis.v) glVertex3dv(v);
        glEnd();
    }
}

void CGraphicWin::SetupProjection() {
    const int w = m_pView ? m_pView->width() : 1;
    const int h = m_pView ? m_pView->height() : 1;
    glMatrixMode(GL_PROJECTION);
    // In a pick pass the projection already set is kept and the box multiplied onto it; loading
    // the identity would lose the pick region.
    if (!m_bSelectPass) glLoadIdentity();
    const COrthoBox box = ComputeOrthoBox(w, h, m_Pan, m_HalfSize);
    glOrtho(box.left, box.right, box.bottom, box.top, box.zNear, box.zFar);
    // The sizes follow the zoom, so axes drawn with them keep their share of the window. In a
    // square window with half-sizes of 10 the axes are 5 long and the marker's arms 0.5.
    m_AxisScale = box.axisScale;
    m_MarkerSize = 0.1 * m_AxisScale;
    glMatrixMode(GL_MODELVIEW);
}

// Sets the viewport, which stays, and a stand-by projection that SetupProjection replaces in a
// normal frame.
void CGraphicWin::ResizeViewport(int width, int height) {
    const int w = width > 0 ? width : 1;
    const int h = height > 0 ? height : 1;
    const double ratio = m_pView ? m_pView->devicePixelRatioF() : 1.0;
    // The frame buffer is measured in device pixels and the widget in logical ones: a width of 800
    // at a ratio of 1.5 needs a viewport of 1200.
    glViewport(0, 0, GLsizei(w * ratio), GLsizei(h * ratio));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double aspect = double(w) / double(h);
    if (h < w)
        glOrtho(-100.0 * aspect, 100.0 * aspect, -100.0, 100.0, -400.0 * m_InitialDepth, 400.0 * m_InitialDepth);
    else
        glOrtho(-100.0, 100.0, -100.0 / aspect, 100.0 / aspect, -400.0 * m_InitialDepth, 400.0 * m_InitialDepth);
    glMatrixMode(GL_MODELVIEW);
}

// OpenGL reads the sixteen numbers by column: the three axis vectors, then the origin. A point (x,
// y, z) of the system lands at origin + x * axes[0] + y * axes[1] + z * axes[2].
void CGraphicWin::MultPcsMatrix(int slot) {
    const view_tp& cs = m_pPcs->Record(std::int16_t(slot));
    const GLdouble m[16] = {cs.axes[0][0], cs.axes[0][1], cs.axes[0][2], 0.0, cs.axes[1][0], cs.axes[1][1],
                            cs.axes[1][2], 0.0, cs.axes[2][0], cs.axes[2][1], cs.axes[2][2], 0.0,
                            cs.origin[0],  cs.origin[1],  cs.origin[2],  1.0};
    glMultMatrixd(m);
}

// Moves a bounding sphere from the slot's system the way MultPcsMatrix moves the drawing, and
// notes it for the pick test. The radius grows with the longest axis vector: with lengths 1, 1 and
// 2 a radius of 3 is noted as 6.
void CGraphicWin::NotePcsBound(int slot, const double centre[3], double radius) {
    const view_tp& cs = m_pPcs->Record(std::int16_t(slot));
    double at[3];
    double scale = 0.0;
    for (int i = 0; i < 3; ++i) {
        at[i] = cs.origin[i] + cs.axes[0][i] * centre[0] + cs.axes[1][i] * centre[1] + cs.axes[2][i] * centre[2];
        scale = std::max(scale, std::sqrt(cs.axes[i][0] * cs.axes[i][0] + cs.axes[i][1] * cs.axes[i][1] +
                                          cs.axes[i][2] * cs.axes[i][2]));
    }
    m_ListBounds.Note(at, radius * scale);
}

// Chosen anew at each call, program 2 while a run is active and 1 otherwise. The result can be
// null, without a host for one, so callers test it.
MainObject* CGraphicWin::ShownProgram() const {
    if (!m_pHost) return nullptr;
    return m_pHost->GetProgram(RunStatus().Active() ? 2 : 1);
}

void CGraphicWin::ApplyFeatureColor(const float color[3]) { glColor3fv(color); }

// Sets the colour and tells whether the feature is selected, which RenderScene uses to decide on
// the overlays. With a masterStep, a feature that is neither running nor selected leaves the
// current GL colour as it was.
bool CGraphicWin::SetSelectionColor(int uniqueId, int featureNumber) {
    const bool selected = IsFeatureSelected(uniqueId);
    if (masterStep) {
        if (RunStatus().Active() && featureNumber == masterStep->featureNumber)
            glColor3f(0.455f, 1.0f, 0.012f);
        else if (selected)
            glColor3f(0.1f, 0.3f, 0.05f);
    } else {
        ApplyFeatureColor(selected ? m_HighlightColor : m_FeatureColor);
    }
    return selected;
}

void CGraphicWin::SetFeatureColor(int uniqueId, const ent_tp& feature) {
    const bool selected = IsFeatureSelected(uniqueId);
    if (masterStep) {
        if (RunStatus().Active())
            glColor3f(0.455f, 1.0f, 0.012f);
        else if (selected)
            glColor3f(0.1f, 0.3f, 0.05f);
        return;
    }
    if (selected) {
        ApplyFeatureColor(m_HighlightColor);
        return;
    }
    // Only the solid mode takes the feature colour as its default; wireframe and transparent take
    // the wire colour.
    const float* def = m_RenderMode == 1 ? m_FeatureColor : m_WireColor;
    double own[3] = {def[0], def[1], def[2]};
    // The array starts out as the default colour, so a feature without attribute 1015 is drawn in
    // it. Selected features have returned above and never show their own colour.
    if (feature.attributes && feature.attributes->HasAttrib(1015)) feature.attributes->GetAttribVector(1015, own);
    glColor3d(own[0], own[1], own[2]);
}

// True only for the feature the run stands at; RenderScene then draws its hit spheres as well.
bool CGraphicWin::SetMasterFeatureColor(int featureNumber) {
    if (masterStep && RunStatus().Active() && featureNumber == masterStep->featureNumber) {
        ApplyFeatureColor(m_AutoHighlightColor);
        return true;
    }
    ApplyFeatureColor(m_RenderMode == 1 ? m_FeatureColor : m_WireColor);
    return false;
}

// The same list number is compiled again for each feature, so it ends up holding the last one
// drawn. OpenGL cannot nest glNewList, so this must not run while another list is being compiled.
void CGraphicWin::DrawHitSphereList(const ent_tp& feature) {
    if (!systemState.displayHits) return;
    glNewList(kHitSphereList, GL_COMPILE);
    DrawHitSpheres(feature);
    glEndList();
    glCallList(kHitSphereList);
}

void CGraphicWin::DrawSelectionOverlays(const ent_tp& feature, const MainObject& program) {
    DrawHitSphereList(feature);
    if (m_bShowPath) DrawMotionPath(feature, program);
}

// Leaves the system's matrix and the scale on the modelview matrix. What is drawn after it needs a
// fresh matrix, as RenderScene loads, or a push and pop around the call.
void CGraphicWin::DrawAxesScaled(int slot) {
    MultPcsMatrix(slot);
    // A scale of 0 would collapse the axes into a point.
    if (m_AxisScale <= 0.0) m_AxisScale = 1.0;
    m_MarkerSize = 0.1 * m_AxisScale;
    glScaled(m_AxisScale, m_AxisScale, m_AxisScale);
}

void CGraphicWin::RenderScene() {
    if (!HasContext()) return;
    // A full frame also draws the lists waiting to be appended, so the queue is emptied and the
    // pending timer finds nothing to do. A pick pass or point picking leaves the queue alone.
    if (!m_bSelectPass && !(m_PickFlags & 0x10)) m_AppendedLists.clear();
    SetupProjection();
    glLoadIdentity();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // OpenGL applies these last to first: the model centre moves to the origin, then the model
    // turns about Z, Y and X. The view thus turns about the model centre, not about the origin of
    // the coordinates.
    glRotated(m_RotX, 1, 0, 0);
    glRotated(m_RotY, 0, 1, 0);
    glRotated(m_RotZ, 0, 0, 1);
    glTranslated(-m_ModelCentre[0], -m_ModelCentre[1], -m_ModelCentre[2]);
    if (m_PickFlags & 0x10) {
        DrawPointPickLists();
        glFlush();
        return;
    }

    // A pick pass draws only the lists that can reach its region.
    double clip[16] = {};
    // Read once projection and view are both set. The product is projection times modelview,
    // stored by column like OpenGL's own, so clip[4 * c + r] is row r of column c.
    if (m_bSelectPass) {
        double projection[16], view[16];
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetDoublev(GL_MODELVIEW_MATRIX, view);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                for (int k = 0; k < 4; ++k) clip[4 * c + r] += projection[4 * k + r] * view[4 * c + k];
    }
    auto drawn = [&](int id) {
        return id > 0 && (!m_bSelectPass || m_ListBounds.MayHit(id, clip)) && glIsList(FeatureListId(id));
    };
    int cadList = 0;
    if (const MainObject* program = ShownProgram()) {
        if (!RunStatus().Active()) {
            program->ForEachStep([&](const ent_tp& step) {
                const int id = step.GetUniqueId();
                if (!drawn(id)) return true;
                // The selection colour is for the overlays; SetFeatureColor then sets the colour
                // for the step's own list.
                if (SetSelectionColor(id, step.featureNumber)) DrawSelectionOverlays(step, *program);
                SetFeatureColor(id, step);
                // The CAD model is only noted here, since it is drawn below under a matrix of its
                // own.
                if (id == m_CadModelList)
                    cadList = id;
                else if (m_bShowFeatures)
                    glCallList(FeatureListId(id));
                return true;
            });
        } else {
            // Every master feature with a list, whatever its unique id.
            program->ForEachStep([&](const ent_tp& step) {
                const int id = step.GetUniqueId();
                if (!drawn(id)) return true;
                if (SetMasterFeatureColor(step.featureNumber)) DrawHitSphereList(step);
                // Sets the colour again, as drawing the hit spheres may have changed it.
                SetMasterFeatureColor(step.featureNumber);
                glCallList(FeatureListId(id));
                return true;
            });
        }
    }
    CallListIfAny(kMarkerList);
    CallListIfAny(kProbeMarkerList);
    // DrawProbeMarker compiles the approach line in the current system's coordinates, so it needs
    // that matrix. Without the push and pop, DrawAxesScaled below would apply the same matrix a
    // second time.
    glPushMatrix();
    MultPcsMatrix(m_pPcs->current);
    CallListIfAny(kApproachList);
    glPopMatrix();
    glFlush();
    if (m_bShowAxis) {
        DrawAxesScaled(m_pPcs->current);
        CallListIfAny(kAxisList);
    }
    glLoadIdentity();
    if (cadList) {
        glRotated(m_RotX, 1, 0, 0);
        glRotated(m_RotY, 0, 1, 0);
        glRotated(m_RotZ, 0, 0, 1);
        if (m_bShowFeatures) glTranslated(-m_ModelCentre[0], -m_ModelCentre[1], -m_ModelCentre[2]);
        const view_tp& current = m_pPcs->Record(m_pPcs->current);
        const view_tp& cad = m_pPcs->Record(kCadPcsSlot);
        // Shifts the CAD model by the difference of the two origins: with the current origin at
        // (4, 0, 0) and the CAD origin at (10, 0, 0) it moves by (-6, 0, 0). The axes of the two
        // systems play no part here.
        glTranslated(current.origin[0], current.origin[1], current.origin[2]);
        glTranslated(-cad.origin[0], -cad.origin[1], -cad.origin[2]);
        // Flag 0x8 leaves out the CAD model itself, while the CAD pick lists and axes are still
        // drawn.
        if (!(m_PickFlags & 0x8)) {
            SetSelectionColor(cadList, m_CadModelList);
            glCallList(FeatureListId(cadList));
        }
        for (unsigned id = kCadPickListFirst; id < kCadPickListLast; ++id) CallListIfAny(id);
        if (m_bShowAxis) {
            DrawAxesScaled(kCadPcsSlot);
            CallListIfAny(kCadAxisList);
        }
    }
    glFlush();
}

void CGraphicWin::OnRefresh() {
    // Cleared before the drawing and even without a context, so that a later request can post
    // again.
    m_bRefreshPosted = false;
    if (!MakeCurrent()) return;
    ResizeViewport(m_pView->width(), m_pView->height());
    RenderScene();
    // Goes last, over the finished scene. The update() after it only brings the buffer to the
    // screen, unless the view is stale.
    DrawRubberBand();
    m_pView->update();
}

// Several requests before the refresh runs make one frame. If the post fails the flag stays false
// and the next request tries again.
void CGraphicWin::RequestRefresh() {
    if (m_bRefreshPosted || !HasContext()) return;
    m_bRefreshPosted = PostMessage(WM_COMMAND, kRefreshCommand) != FALSE;
}

// A refresh already posted will draw the new list with the rest. Otherwise the first id starts a
// timer and later ones join the queue: 50 steps added in a row are drawn in one pass. The timer is
// tied to m_pView, so it does not fire once the view is gone.
void CGraphicWin::RequestAppendedDrawing(int uniqueId) {
    if (!HasContext()) return;
    if (m_bRefreshPosted) return;
    if (m_AppendedLists.empty()) QTimer::singleShot(0, m_pView, [this] { DrawAppendedLists(); });
    m_AppendedLists.push_back(uniqueId);
}

// The frame the buffer keeps is the scene as last drawn, and depth is kept with it: the new lists drawn in
// the same view, over it, give the frame that drawing the whole scene again would give.
void CGraphicWin::DrawAppendedLists() {
    std::vector<int> ids;
    // The swap leaves the queue empty, so an id that arrives from now on starts a new timer.
    ids.swap(m_AppendedLists);
    if (ids.empty() || m_bRefreshPosted) return;
    const MainObject* program = ShownProgram();
    // In these states the lists drawn over the kept frame would not match a full one, or cannot be
    // drawn at all, so the work goes to OnRefresh.
    if (!program || RunStatus().Active() || !m_bShowFeatures || m_bSelectPass || (m_PickFlags & 0x10) ||
        !MakeCurrent()) {
        OnRefresh();
        return;
    }
    SetupProjection();
    glLoadIdentity();
    glRotated(m_RotX, 1, 0, 0);
    glRotated(m_RotY, 0, 1, 0);
    glRotated(m_RotZ, 0, 0, 1);
    glTranslated(-m_ModelCentre[0], -m_ModelCentre[1], -m_ModelCentre[2]);
    // The last step is tried before the search by id, which spares that search when the new step
    // stands at the end.
    const ent_tp* tail = program->steps && !program->steps->IsEmpty() ? static_cast<const ent_tp*>(program->steps->GetTail()) : nullptr;
    for (int id : ids) {
        const ent_tp* step = tail && tail->GetUniqueId() == id ? tail : program->FindFeatureById(id);
        // A step deleted since the request is passed over, and so is the CAD model, which needs
        // the shifted matrix RenderScene gives it.
        if (!step || id == m_CadModelList || !glIsList(FeatureListId(id))) continue;
        SetFeatureColor(id, *step);
        glCallList(FeatureListId(id));
    }
    glFlush();
    m_pView->update();
}

// Rebuilds the lists before it posts the refresh. The CAD flag is cleared only where the lists are
// really rebuilt, so a change noted without a context or during point picking waits for a later
// call.
void CGraphicWin::OnRedraw() {
    if (!(m_PickFlags & 0x10) && MakeCurrent()) {
        const bool withCad = m_bCadChanged;
        m_bCadChanged = false;
        BuildFeatureLists(withCad ? kBuildWithCad : 0);
    }
    PostMessage(WM_COMMAND, kRefreshCommand);
}

// An empty image without a context. The grab goes through paintGL, which leaves the kept frame
// alone unless it is stale.
QImage CGraphicWin::GrabFrame() {
    if (!HasContext()) return {};
    return m_pView->grabFramebuffer();
}

void CGraphicWin::ComputeViewExtents(bool fit) { FitViewToExtents(m_ExtentMin, m_ExtentMax, fit, m_ModelCentre, m_HalfSize); }

void CGraphicWin::OnZoomFit() {
    // What the program holds now: the extents of the last drawing may be those of a program since emptied.
    if (const MainObject* program = ShownProgram()) UpdateExtents(*program);
    // RenderScene moves the model centre to the origin, so with no pan the model lies in the
    // middle of the window.
    m_Pan[0] = m_Pan[1] = m_Pan[2] = 0.0;
    ComputeViewExtents(true);
    PostMessage(WM_COMMAND, kRefreshCommand);
}

// Smaller half-sizes show less of the model and so enlarge it. All three change together, which
// keeps their proportions, and ZoomOut undoes a step: 10 becomes 9.09 and then 10 again.
void CGraphicWin::ZoomIn() {
    for (double& h : m_HalfSize) h /= 1.1;
    PostMessage(WM_COMMAND, kRefreshCommand);
}

void CGraphicWin::ZoomOut() {
    for (double& h : m_HalfSize) h *= 1.1;
    PostMessage(WM_COMMAND, kRefreshCommand);
}

void CGraphicWin::SaveAndApplyRenderMode() {
    // Saved ahead of the context test, so the choice is kept even when nothing can be drawn.
    WriteInt("Which View Mode", m_RenderMode);
    WriteInt("View Solid", m_bViewSolid);
    // Applies the new mode, quadric style included, and has to come before the lists are rebuilt.
    InitGLState();
    if (!MakeCurrent()) return;
    BuildFeatureLists(kBuildWithCad);
    RenderScene();
    m_pView->update();
}

// The count is clamped before it is used or saved, so 20 is drawn and written as 16. Lists are
// rebuilt only if there are CAD breps, but the setting is written in either case.
void CGraphicWin::SetCrossHatch(int count) {
    m_CrossHatch = std::clamp(count, 0, 16);
    if (!m_CadBreps.empty() && MakeCurrent()) {
        BuildFeatureLists(-1);
        RenderScene();
        m_pView->update();
    }
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Cross Hatch", m_CrossHatch);
}

void CGraphicWin::OnRenderSolid() {
    m_RenderMode = 1;
    m_bViewSolid = 1;
    SaveAndApplyRenderMode();
}

void CGraphicWin::OnRenderWireframe() {
    if (m_RenderMode == 0) return;
    m_RenderMode = 0;
    SaveAndApplyRenderMode();
}

// Unlike the other two modes this one rebuilds without the CAD flag and leaves the frame to the
// posted refresh.
void CGraphicWin::OnRenderTransparent() {
    m_RenderMode = 2;
    WriteInt("Which View Mode", 2);
    ApplyRenderMode();
    if (MakeCurrent()) {
        BuildFeatureLists(0);
        DoneCurrent();
    }
    PostMessage(WM_COMMAND, kRefreshCommand);
}

// Every list a feature was given since the last reset, whatever program it came from.
void CGraphicWin::DeleteFeatureLists() {
    // One call covers the ids from 1 to the highest, which relies on consecutive list numbers;
    // OpenGL ignores numbers in the range that have no list. The context must be current.
    if (m_HighestFeatureList > 0) glDeleteLists(FeatureListId(1), GLsizei(m_HighestFeatureList));
    m_HighestFeatureList = 0;
    m_ListBounds.Clear();
}

// The view values are reset with or without a context, the lists deleted only with one.
void CGraphicWin::ResetGraphics() {
    m_RotX = m_RotY = m_RotZ = 0.0;
    m_Pan[0] = m_Pan[1] = m_Pan[2] = 0.0;
    m_HalfSize[0] = m_HalfSize[1] = 10.0;
    m_HalfSize[2] = 1000.0;
    m_MarkerSize = 1.0;
    m_PickFlags = 0;
    if (MakeCurrent()) {
        DeleteFeatureLists();
        glDeleteLists(kProbeMarkerList, 1);
        glDeleteLists(kCadPickListFirst, kCadPickListLast - kCadPickListFirst + 1);
        if (m_CadModelList) glDeleteLists(FeatureListId(m_CadModelList), 1);
        glDeleteLists(kCadAxisList, 1);
        m_CadListCount = 6;
        // Has to follow the deletions, as it compiles the CAD axis list again.
        InitGLState();
        for (long id : m_CadLists) glDeleteLists(GLuint(id), 1);
        m_pView->update();
    }
    m_CadLists.clear();
    m_CadModelList = 0;
    if (m_pHost) m_pHost->ReloadGraphicsToolBar();
    // Stores the view just reset, so the next swap leads back to it and not to one from before the
    // reset.
    SaveOrSwapLastView(true);
    Invalidate();
}

// A preset outside 0 to 10 changes nothing. The rotation about Y is left as it is, and the caller
// has to ask for the new frame.
void CGraphicWin::SetViewPreset(int preset) {
    double rotX = 0.0, rotZ = 0.0;
    if (!ViewPresetRotation(preset, rotX, rotZ)) return;
    m_ViewPreset = preset;
    m_RotX = rotX;
    m_RotZ = rotZ;
}

// Either stores the present view or exchanges it with the stored one, so two swaps in a row bring
// back the view they started from.
void CGraphicWin::SaveOrSwapLastView(bool save) {
    SavedView current;
    current.rot[0] = m_RotX;
    current.rot[1] = m_RotY;
    current.rot[2] = m_RotZ;
    std::copy_n(m_ModelCentre, 3, current.centre);
    current.axisScale = m_AxisScale;
    std::copy_n(m_Pan, 3, current.pan);
    std::copy_n(m_HalfSize, 3, current.halfSize);
    if (save) {
        m_SavedView = current;
        m_SavedPreset = m_ViewPreset;
        return;
    }
    std::swap(m_SavedView, current);
    // After the swap current holds the view to show. The stored axis scale keeps its old value,
    // because m_AxisScale is not restored: SetupProjection works it out from the half-sizes.
    m_SavedView.axisScale = current.axisScale;
    m_RotX = current.rot[0];
    m_RotY = current.rot[1];
    m_RotZ = current.rot[2];
    std::copy_n(current.centre, 3, m_ModelCentre);
    std::copy_n(current.pan, 3, m_Pan);
    std::copy_n(current.halfSize, 3, m_HalfSize);
    std::swap(m_SavedPreset, m_ViewPreset);
}

// Compiles the cross at the probe's position and, in the two modes tested below, the line to the
// nearest model point, then draws a whole frame. Without a host or context it returns at once, and
// no hit is taken either.
void CGraphicWin::DrawProbeMarker(const double position[3], bool takeHit) {
    if (!m_pHost || !MakeCurrent()) return;
    glDeleteLists(kProbeMarkerList, 2);
    glNewList(kProbeMarkerList, GL_COMPILE);
    glLoadName(kProbeMarkerList);
    glColor3ub(0, 0, 255);
    // The arm length comes from the last frame's zoom and is fixed in the list until the next
    // call.
    DrawCross(position, m_MarkerSize);
    glEndList();
    const int mode = m_pHost->GetMeasureMode();
    double s[3];
    constexpr double kReach = 100.0;
    if ((mode == kHardGageMode || mode == kInspectCadMode) && m_pHost->FindNearestModelPoint(position, s)) {
        const double d[3] = {position[0] - s[0], position[1] - s[1], position[2] - s[2]};
        const double distance = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        // Further than 100 from the model there is no approach line, hit, prompt or nominal.
        if (distance <= kReach) {
            glNewList(kApproachList, GL_COMPILE);
            glLoadName(kApproachList);
            glColor3f(0.0f, 0.0f, 1.0f);
            glLineWidth(2.0f);
            // The list is drawn under the current system's matrix.
            double from[3], to[3];
            m_pPcs->McsToPcs(from, s, m_pPcs->current, 1);
            m_pPcs->McsToPcs(to, position, m_pPcs->current, 1);
            glBegin(GL_LINES);
            glVertex3dv(from);
            glVertex3dv(to);
            glEnd();
            glEndList();
            // A probe on the model has no direction of its own: the contact lies at the model point.
            const double u[3] = {distance > 0.0 ? d[0] / distance : 0.0, distance > 0.0 ? d[1] / distance : 0.0,
                                 distance > 0.0 ? d[2] / distance : 0.0};
            if (mode == kHardGageMode) {
                if (takeHit && !m_pHost->IsCapturePaused()) m_pHost->AddSimulatedHit(position);
                const double r = m_pHost->GetStylusRadius();
                double gap = 0.0;
                // Measures from the model point to the near side of the stylus ball: at a distance
                // of 5 with a radius of 2 the gap is 3. The root has no sign, so a distance of 1
                // with that radius shows 1.
                for (int i = 0; i < 3; ++i) {
                    const double c = position[i] - r * u[i] - s[i];
                    gap += c * c;
                }
                m_pHost->ShowPrompt(FormatString("OrnSim %.*lf", 5, std::sqrt(gap)));
            } else {
                double nominal[3];
                m_pPcs->McsToPcs(nominal, s, m_pPcs->current, 1);
                m_pMeasure->SetCadNominal(u, nominal);
            }
        }
    }
    RenderScene();
    m_pView->update();
}

// Deletes only the list; spheres already on the screen stay until the next frame.
void CGraphicWin::ResetHitDisplay() {
    if (!MakeCurrent()) return;
    glDeleteLists(kHitSphereList, 1);
}

// Three lines of length 2 * h through p, along the axes of whatever matrix is in force when they
// are drawn.
void CGraphicWin::DrawCross(const double p[3], double h) {
    glBegin(GL_LINES);
    glVertex3d(p[0] - h, p[1], p[2]);
    glVertex3d(p[0] + h, p[1], p[2]);
    glVertex3d(p[0], p[1] - h, p[2]);
    glVertex3d(p[0], p[1] + h, p[2]);
    glVertex3d(p[0], p[1], p[2] - h);
    glVertex3d(p[0], p[1], p[2] + h);
    glEnd();
}

// Under MultPcsMatrix the zero point is that system's origin, so the cross marks it without a
// conversion.
void CGraphicWin::DrawOriginCross(double h) {
    const double origin[3] = {0.0, 0.0, 0.0};
    DrawCross(origin, h);
}
