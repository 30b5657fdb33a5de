// The graphics window under the mouse: picking into the selection, pan, zoom, the zoom window and the
// window selection with their rubber band, the custom-view rotation, and the view commands of the options.
#include <GL/gl.h>
#include <GL/glu.h>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include "framework/core/stringtable.h"
#include "framework/gui/statusbar.h"
#include "ornvik/graphics/cadforgraphics.h"
#include "ornvik/graphics/graphichost.h"
#include "ornvik/graphics/graphicwin.h"
#include "ornvik/model/systemstate.h"

namespace {
// Bits of m_PickFlags. The first lasts for one shift-click, the second is a display switch, and
// the third turns clicks into toggling single hits.
constexpr DWORD kAddToSelection = 0x4;
constexpr DWORD kHideCad = 0x8;
constexpr DWORD kPointDelete = 0x10;
// Used in two places: as m_MouseMode it means that custom view is on, as m_MouseSubMode that the
// view is turning with the mouse.
constexpr int kCustomView = 1029;
// The sub mode remembers which window command is running: zoom goes through mouse modes 1 and 2,
// selection through 3 and 4. The odd mode waits for the first corner, the even one for the second.
constexpr int kZoomWindowMode = 1024;
constexpr int kWindowSelectMode = 1025;

// Turns a middle-button press on the view's widget into OnMButtonDown. It returns true for that
// press alone, which stops Qt from passing it on; other events go their normal way.
class CMiddleButtonFilter : public QObject {
public:
    CMiddleButtonFilter(CGraphicWin& owner, QObject* parent) : QObject(parent), m_owner(owner) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonPress) return false;
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() != Qt::MiddleButton) return false;
        const QPoint p = me->position().toPoint();
        m_owner.OnMButtonDown(MK_MBUTTON, CPoint(p.x(), p.y()));
        return true;
    }

private:
    CGraphicWin& m_owner;
};

// An angle dragged past a whole turn comes back by one.
double WithinTurn(double degrees) {
    // 365 becomes 5 and -370 becomes -10, while exactly 360 stays. One turn is taken off per call,
    // as the angle is checked at every step of a drag.
    if (degrees < -360.0) return degrees + 360.0;
    if (degrees > 360.0) return degrees - 360.0;
    return degrees;
}
}  // namespace

void CGraphicWin::ShowStatus(const CString& text) {
    if (m_pHost) m_pHost->ShowStatusPane(text);
}

void CGraphicWin::ShowCursorNow() {
    if (GetSafeHwnd()) GetSafeHwnd()->setCursor(m_hCursor);
}

// Drags work on these copies, so the exact angle survives when the shown one is snapped to steps.
void CGraphicWin::RememberRotation() {
    m_DragRotX = m_RotX;
    m_DragRotZ = m_RotZ;
}

void CGraphicWin::TakeClientScale() {
    CRect client;
    GetClientRect(&client);
    // Turns pixels into fractions of the window during a drag. The lower limit of 1 keeps an empty
    // client area from dividing by zero.
    m_InvWidth = 1.0 / std::max(client.Width(), 1);
    m_InvHeight = 1.0 / std::max(client.Height(), 1);
}

void CGraphicWin::StartWindowMode(UINT command) {
    // 40271 starts the zoom window; any other command starts the window selection.
    const bool zoom = command == 40271;
    m_MouseMode = zoom ? 1 : 3;
    m_MouseSubMode = zoom ? kZoomWindowMode : kWindowSelectMode;
    ShowStatus("Select first window coordinate.");
}

// The keys decide first: Shift adds to the selection, Ctrl pans, both together zoom. Without them,
// or with neither alone, the click goes to the running mouse mode or an ordinary pick, and to a
// pending CAD pick only when no mouse mode is on.
void CGraphicWin::OnLButtonDown(UINT flags, CPoint p) {
    m_bSelectionPreview = false;
    CRect client;
    GetClientRect(&client);
    const int W = std::max(client.Width(), 1), H = std::max(client.Height(), 1);
    const bool shift = (flags & MK_SHIFT) != 0, ctrl = (flags & MK_CONTROL) != 0;
    if (shift && !ctrl) {
        RememberRotation();
        // PickAt keeps the old selection while this bit is set; OnLButtonUp takes it off again.
        m_PickFlags |= kAddToSelection;
        PickAt(p.x, p.y, m_PickBox, m_PickBox);
        return;
    }
    if (ctrl && !shift) {
        m_hCursor = m_hPanCursor;
        ShowCursorNow();
        TakeClientScale();
        m_LastPoint = p;
        return;
    }
    if (ctrl && shift) {
        m_hCursor = m_hZoomCursor;
        ShowCursorNow();
        // The first move is compared with the window centre, not with the point pressed: right of
        // the centre zooms in, otherwise out. Later moves compare with the move before.
        m_LastPoint = CPoint(W / 2, H / 2);
        return;
    }
    if (m_PendingCadPick == 0 || m_MouseMode != 0) {
        const CPoint first = m_LastPoint;
        switch (m_MouseMode) {
        case 4:
            m_bSelectionPreview = false;
            ShowStatus("Processing ........");
            m_DragRect = CRect(first.x, first.y, p.x, p.y);
            // The band goes with the mode; the pick still takes every name inside the window.
            m_MouseMode = 0;
            m_DragRectLast = CRect();
            // PickAt wants a centre and a size: corners (100, 50) and (300, 150) give (200, 100)
            // with 200 by 100. A window drawn backwards has negative sizes, which SelectRecords
            // makes positive. The sub mode is cleared only afterwards, since PickAt reads it to
            // decide that every name counts.
            PickAt((p.x + first.x) / 2, (p.y + first.y) / 2, m_DragRect.Width(), m_DragRect.Height());
            m_MouseSubMode = 0;
            break;
        case kCustomView:
            RememberRotation();
            TakeClientScale();
            m_Delta = CPoint(W / 2, H / 2);
            m_LastPoint = p;
            // The press starts the turning; releasing the button ends both the turning and custom
            // view in OnLButtonUp.
            m_MouseSubMode = m_MouseSubMode == 0 ? kCustomView : 0;
            break;
        case 1:
        case 3:
            m_bSelectionPreview = false;
            TakeClientScale();
            m_Delta = CPoint(W / 2, H / 2);
            m_LastPoint = p;
            // An empty band at the first corner, so nothing is drawn until the mouse moves.
            m_DragRectLast = CRect(p.x, p.y, p.x, p.y);
            ShowStatus("Select second window coordinate.");
            m_MouseMode = m_MouseSubMode == kZoomWindowMode ? 2 : 4;
            break;
        case 2: {
            m_DragRect = CRect(first.x, first.y, p.x, p.y);
            m_DragRectLast = CRect();
            // In an 800 by 600 window, corners (400, 300) and (800, 600) put the centre at 0.75
            // and 0.75. The pan then moves by half of each half size, to the right and down, and
            // the half sizes are halved.
            m_DragCentreX = double((p.x + first.x) / 2) / W;
            m_DragCentreY = double((p.y + first.y) / 2) / H;
            const double fw = std::abs(m_DragRect.Width()) / double(W);
            const double fh = std::abs(m_DragRect.Height()) / double(H);
            // The pan is measured with the old half sizes, so it has to be done before they
            // shrink. Y is subtracted because pixels count downwards.
            m_Pan[0] += (m_DragCentreX - 0.5) * 2.0 * m_HalfSize[0];
            m_Pan[1] -= (m_DragCentreY - 0.5) * 2.0 * m_HalfSize[1];
            // The larger share is used for both directions, so the whole window fits and the
            // proportions stay.
            const double f = std::max(fw, fh);
            m_HalfSize[0] *= f;
            m_HalfSize[1] *= f;
            m_MouseMode = 0;
            m_MouseSubMode = 0;
            PostMessage(WM_COMMAND, kRefreshCommand);
            ShowSelectionStatus();
            break;
        }
        default:
            RememberRotation();
            PickAt(p.x, p.y, m_PickBox, m_PickBox);
            break;
        }
        return;
    }
    const int command = m_PendingCadPick;
    if (command != 289 && command != 290 && command != 291 && command != 292 && command != 2444) return;
    PickAt(p.x, p.y, m_PickBox, m_PickBox);
    // Any result but 1 leaves the pick pending, so the operator can click again.
    if (ProcessCadPick(command) != 1) {
        if (m_pHost) m_pHost->ShowPrompt("");
        return;
    }
    switch (command) {
    // 290, 291 and 292 form a chain of three picks: each of the first two posts the command for
    // the next one, and the third finishes under 2443. The single picks 289 and 2444 finish at
    // once under their own id.
    case 290: PostMessage(WM_COMMAND, 291); break;
    case 291: PostMessage(WM_COMMAND, 292); break;
    case 292:
        m_PendingCadPick = 0;
        if (m_pCad) m_pCad->SetOriginFromCad(2443);
        break;
    default:
        m_PendingCadPick = 0;
        if (m_pCad) m_pCad->SetOriginFromCad(command);
        break;
    }
}

void CGraphicWin::OnMouseMove(UINT flags, CPoint p) {
    const bool left = (flags & MK_LBUTTON) != 0;
    const bool shift = (flags & MK_SHIFT) != 0, ctrl = (flags & MK_CONTROL) != 0;
    if (left && ctrl && !shift) {
        // The pan follows the hand: 40 pixels to the right in a window 800 wide give -40 / 800 =
        // -0.05, so the pan drops by 5 percent of the visible width, which is twice the half size.
        m_Delta = CPoint(m_LastPoint.x - p.x, m_LastPoint.y - p.y);
        m_DragCentreX = m_Delta.x * m_InvWidth;
        m_DragCentreY = m_Delta.y * m_InvHeight;
        m_Pan[0] += 2.0 * m_HalfSize[0] * m_DragCentreX;
        m_Pan[1] -= 2.0 * m_HalfSize[1] * m_DragCentreY;
        m_LastPoint = p;
        PostMessage(WM_COMMAND, kRefreshCommand);
    } else if (left && ctrl && shift) {
        if (m_LastPoint.x < p.x)
            ZoomIn();
        else
            ZoomOut();
        m_LastPoint = p;
    } else {
        m_hCursor = m_hDefaultCursor;
        ShowCursorNow();
        if (m_MouseMode == 2 || m_MouseMode == 4) {
            // m_LastPoint is not moved on here, as it holds the first corner until the second
            // click.
            m_DragRect = CRect(m_LastPoint.x, m_LastPoint.y, p.x, p.y);
            m_DragRectLast = m_DragRect;
        } else if (m_MouseSubMode == kCustomView) {
            m_Delta = CPoint(m_LastPoint.x - p.x, m_LastPoint.y - p.y);
            // A drag across the whole window turns by 375 degrees: 80 pixels down in a window 600
            // high add 50 degrees to the X rotation.
            m_DragRotX = WithinTurn(m_DragRotX - 375.0 * m_Delta.y * m_InvHeight);
            m_DragRotZ = WithinTurn(m_DragRotZ - 375.0 * m_Delta.x * m_InvWidth);
            m_LastPoint = p;
            if (left && shift && m_SnapAngle > 0.0) {
                // Rounds down to a multiple of the snap angle: with 15, 37 shows as 30 and -7 as
                // -15. The drag angles stay unrounded, so small moves add up until the next step
                // is reached.
                m_RotX = std::floor(m_DragRotX / m_SnapAngle) * m_SnapAngle;
                m_RotZ = std::floor(m_DragRotZ / m_SnapAngle) * m_SnapAngle;
            } else {
                m_RotX = m_DragRotX;
                m_RotZ = m_DragRotZ;
            }
            ShowStatus(FormatString("%s\u00b0 / %s\u00b0", FormatString("%.*lf", 1, m_RotX).GetString(),
                                    FormatString("%.*lf", 1, m_RotZ).GetString()));
        } else if (systemState.machineFlags.TestBits(CMMflags::QuickZooms)) {
            // Quick zooms come before the selection preview: while they are on, moving the mouse
            // does not pick.
            if (m_pHost) m_pHost->EnlargeGraphics();
        } else if (m_bSelectionPreview) {
            PickAt(p.x, p.y, m_PickBox, m_PickBox);
        }
    }
    OnRefresh();
}

void CGraphicWin::OnLButtonUp(UINT, CPoint) {
    m_PickFlags &= ~kAddToSelection;
    if (m_MouseMode == kCustomView) {
        m_MouseSubMode = 0;
        m_MouseMode = 0;
        ShowSelectionStatus();
    }
    OnRefresh();
}

// Keeps the point and the angles as the start for what follows; nothing is drawn.
void CGraphicWin::OnRButtonDown(UINT, CPoint p) {
    m_LastPoint = p;
    RememberRotation();
}

void CGraphicWin::OnMButtonDown(UINT, CPoint) { OnZoomFit(); }

void CGraphicWin::WatchMiddleButton() {
    // The widget is the filter's parent and deletes it. Each call installs another filter, so one
    // call per widget is enough.
    if (QWidget* widget = GetSafeHwnd()) widget->installEventFilter(new CMiddleButtonFilter(*this, widget));
}

void CGraphicWin::OnTimer(UINT_PTR id) {
    if (id != kAutoRotateTimer) {
        CWnd::OnTimer(id);
        return;
    }
    // Two degrees every 50 ms make a full turn in nine seconds. fmod keeps the sign, so a start at
    // -90 gives -88, which the next line lifts to 272.
    m_RotZ = std::fmod(m_RotZ + 2.0, 360.0);
    if (m_RotZ < 0.0) m_RotZ += 360.0;
    OnRefresh();
}

BOOL CGraphicWin::OnViewCommand(UINT id) {
    switch (id) {
    case 202:
        if (m_MouseMode == kCustomView) {
            ShowSelectionStatus();
            m_MouseMode = 0;
        } else {
            ShowStatus("Left-Click and Drag for Custom View.");
            m_MouseMode = kCustomView;
        }
        // Switching custom view on or off also stops a turn in progress and forgets an unfinished
        // window command.
        m_MouseSubMode = 0;
        break;
    case 659:
        m_bAutoRotate = !m_bAutoRotate;
        if (m_bAutoRotate)
            SetTimer(kAutoRotateTimer, 50);
        else
            KillTimer(kAutoRotateTimer);
        break;
    case 1084:
        m_bShowAxis = !m_bShowAxis;
        PostMessage(WM_COMMAND, kRefreshCommand);
        break;
    case 2609: m_bSurfaceSelect = !m_bSurfaceSelect; break;
    case 2610: m_bCurveSelect = !m_bCurveSelect; break;
    case 2611:
        // The bit is flipped, so the same command hides the CAD model and shows it again.
        m_PickFlags ^= kHideCad;
        PostMessage(WM_COMMAND, kRefreshCommand);
        break;
    default: return FALSE;
    }
    return TRUE;
}

// Draws the scene in OpenGL's selection mode with the view narrowed to a small box around the
// point, and returns a record for each hit with its nearest depth and its names. Position and size
// are in widget pixels. Without a context the result is empty.
std::vector<CGraphicWin::PickRecord> CGraphicWin::SelectRecords(int x, int y, int width, int height) {
    std::vector<PickRecord> records;
    if (!MakeCurrent()) return records;
    constexpr int kBufferSize = 12288;
    std::vector<GLuint> buffer(kBufferSize);
    // A box of at least 4 pixels makes thin lines possible to hit, and a size of either sign will
    // do.
    const int w = std::max(std::abs(width), 4);
    const int h = std::max(std::abs(height), 4);
    const double ratio = GetView()->devicePixelRatioF();
    ResizeViewport(GetView()->width(), GetView()->height());
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    // OpenGL needs the buffer before it is switched to GL_SELECT.
    glSelectBuffer(kBufferSize, buffer.data());
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glRenderMode(GL_SELECT);
    glLoadIdentity();
    m_bSelectPass = true;
    // OpenGL works in device pixels counted from the bottom: at a ratio of 2 and a viewport 1200
    // high, y = 100 becomes 1000. The pick matrix goes in first, so the scene's projection must be
    // multiplied onto it and not replace it.
    gluPickMatrix(x * ratio, viewport[3] - y * ratio, w * ratio, h * ratio, viewport);
    glInitNames();
    // glLoadName replaces the top of the name stack and fails on an empty one. This 0 is the
    // placeholder, which the readers of the records skip.
    glPushName(0);
    RenderScene();
    // An overflow gives -1: no record is read.
    const GLint count = glRenderMode(GL_RENDER);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    m_bSelectPass = false;
    const GLuint* p = buffer.data();
    for (GLint r = 0; r < count; ++r) {
        // A record is the number of names, the nearest depth, the farthest depth and then the
        // names. One with two names takes five entries, which is how far the pointer moves on.
        PickRecord record{p[1], {}};
        for (GLuint k = 0; k < p[0]; ++k) record.names.push_back(p[3 + k]);
        records.push_back(std::move(record));
        p += 3 + p[0];
    }
    return records;
}

std::vector<unsigned> CGraphicWin::PickNamesAt(int x, int y, int width, int height) {
    std::vector<std::pair<GLuint, unsigned>> hits;
    for (const PickRecord& record : SelectRecords(x, y, width, height))
        for (unsigned name : record.names)
            if (name != 0 && (name < kCadAxisNameX || name > kCadAxisNameZ)) hits.emplace_back(record.minDepth, name);
    // Front-most first: records of equal depth keep their order.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<unsigned> names;
    // A name can occur in several records; after the sort its first occurrence is the front-most,
    // and that one sets its place.
    for (const auto& hit : hits)
        if (std::find(names.begin(), names.end(), hit.second) == names.end()) names.push_back(hit.second);
    return names;
}

void CGraphicWin::PickAt(int x, int y, int width, int height) {
    // In point-delete mode a click toggles the hits under it instead.
    if (m_PickFlags & kPointDelete) {
        PickPointsAt(x, y, width, height);
        return;
    }
    // An ordinary click starts a new selection, so a click on nothing clears it.
    if (!(m_PickFlags & kAddToSelection)) m_Selection.RemoveAll();
    const std::vector<PickRecord> records = SelectRecords(x, y, width, height);
    // In render mode 1 a click takes just the nearest name; in the other modes, and for a window
    // selection, all names in the box are taken.
    const bool every = m_RenderMode != 1 || m_MouseSubMode == kWindowSelectMode;
    double nearest = 2.0;
    unsigned candidate = 0;
    for (const PickRecord& record : records) {
        // Depths are unsigned 32-bit numbers, so dividing by 2 to the 31st gives 0 to just under
        // 2. The starting value of 2.0 therefore lets the first name in.
        const double depth = double(record.minDepth) / 2147483648.0;
        for (unsigned name : record.names) {
            if (name == 0 || (name >= kCadAxisNameX && name <= kCadAxisNameZ)) continue;
            if (every) {
                // "Nearest" plays no part here; AddPickedName drops duplicates and the kinds that
                // are switched off.
                AddPickedName(name);
            } else if (depth <= nearest) {
                // With equal depths the later name wins, so within one record it is the innermost
                // name.
                nearest = depth;
                candidate = name;
            }
        }
        if (m_Selection.GetCount() == 1)
            DrawSelectedFeatureMarker(unsigned(m_Selection.GetAt(0)));
        else if (MakeCurrent())
            glDeleteLists(kMarkerList, 1);
    }
    if (!every && candidate) AddPickedName(candidate);
    if (MakeCurrent()) {
        // Waits until the selection is complete, after the single candidate has been added.
        RebuildCadModelList();
        GetView()->update();
    }
    DrawCadSelection(0.0, 0.0, 0);
    // The frame that shows the selection is drawn by the event loop, not as part of the pick.
    PostMessage(WM_COMMAND, kRefreshCommand);
    if (m_pHost) m_pHost->SyncResultSelection();
    ShowSelectionStatus();
}

bool CGraphicWin::IsFeatureSelected(int uniqueId) const {
    // The selection holds names, which for features are the unique id plus an offset; the offset
    // is taken off before comparing.
    for (int i = 0; i < m_Selection.GetCount(); ++i)
        if (m_Selection.GetAt(i) - CGraphicSelection::kIdOffset == uniqueId) return true;
    return false;
}

void CGraphicWin::AddPickedName(unsigned name) {
    // Without curve selections only the curves are left out: features and highlight crosses stay pickable.
    if (!m_bCurveSelect && name >= kCadCurveName && name < kCadHighlightFirst) return;
    // The name ranges tell the kinds apart: faces run from kCadFaceName up to, but not including,
    // kCadCurveName, where the curves begin.
    if (!m_bSurfaceSelect && name >= kCadFaceName && name < kCadCurveName) return;
    // The same entity can be hit in several records or picked again with Shift, and is kept once.
    for (int i = 0; i < m_Selection.GetCount(); ++i)
        if (unsigned(m_Selection.GetAt(i)) == name) return;
    m_Selection.Add(int(name));
}

void CGraphicWin::ClearSelection() {
    m_hCursor = m_hDefaultCursor;
    ShowCursorNow();
    m_PendingCadPick = 0;
    // Ends point delete along with the two lowest flags. The bit that hides the CAD model is a
    // display choice and stays.
    m_PickFlags &= ~DWORD(0x1 | 0x2 | kPointDelete);
    m_pPointFeature = 0;
    if (!m_PointPickState.empty()) {
        // The point lists are numbered from 1, one per pick state, so they have to be deleted
        // while the vector still has its size.
        if (MakeCurrent()) glDeleteLists(1, GLsizei(m_PointPickState.size()));
        m_PointPickState.clear();
        m_PointListCount = 0;
        ApplyRenderMode();
        if (MakeCurrent()) BuildFeatureLists(-10);
    }
    m_Selection.RemoveAll();
    // Without a context the selection is already empty, but the lists and the picture stay as they
    // are.
    if (!MakeCurrent()) return;
    // The last list belongs to the range, hence the + 1.
    glDeleteLists(kCadPickListFirst, kCadPickListLast - kCadPickListFirst + 1);
    RebuildCadModelList();
    RenderScene();
    GetView()->update();
}

CString CGraphicWin::SelectionStatusText() const {
    // Point delete comes first: while it is on, the text tells how to finish and not how much is
    // selected.
    if (m_PickFlags & kPointDelete) return "Delete Data Pts (F5=Done)";
    const int n = m_Selection.GetCount();
    if (n == 1) return FormatString("%d Entity Selected, ID:%d", 1, m_Selection.GetAt(0));
    return FormatString("%d Entities Selected.", n);
}

// Writes straight into the bar it is given, where the version without arguments goes through the
// host.
void CGraphicWin::ShowSelectionStatus(CStatusBar& bar) const {
    const CString text = SelectionStatusText();
    bar.SetPaneText(2, text.GetString());
    if ((m_PickFlags & kPointDelete) && m_pHost) m_pHost->ShowPrompt(text);
}

void CGraphicWin::ShowSelectionStatus() {
    const CString text = SelectionStatusText();
    ShowStatus(text);
    if ((m_PickFlags & kPointDelete) && m_pHost) m_pHost->ShowPrompt(text);
}

void CGraphicWin::DrawRubberBand() {
    // There is a band only while the second corner is awaited, and only once it has both width and
    // height.
    if ((m_MouseMode != 2 && m_MouseMode != 4) || m_DragRectLast.Width() == 0 || m_DragRectLast.Height() == 0) return;
    const int w = std::max(GetView()->width(), 1), h = std::max(GetView()->height(), 1);
    // Saves the switches and the logic operation changed below. The matrices are not part of this
    // and are pushed separately.
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_COLOR_LOGIC_OP);
    // Inverting the pixels beneath shows the band on black as well as on white, with no colour to
    // choose.
    glLogicOp(GL_INVERT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // Puts the origin at the top left with one unit per widget pixel, so the mouse positions in
    // the rectangle can be drawn as they are.
    glOrtho(0, w, h, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glRecti(m_DragRectLast.left, m_DragRectLast.top, m_DragRectLast.right, m_DragRectLast.bottom);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}
