// The answers to a pick in model space: the marker at the key points of the one selected feature, the
// highlight crosses at the pick points of the one selected CAD entity, the pick commands that store one of
// those points for the main window's coordinate-system steps, and the face normal reversal.
#include <GL/gl.h>
#include <QOpenGLWidget>
#include <algorithm>
#include <cstring>
#include "framework/core/stringtable.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/graphichost.h"
#include "ornvik/graphics/graphicwin.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "platform/kernel/iwbrep.h"

namespace {
// Attribute id under which an imported entity carries its tag; DrawCadSelection gives no points
// for an entity without one.
constexpr long kEntityTag = 10001;
constexpr int kReversedFaces = 100;  // attribute of the CAD import step: one value per reversed face
constexpr GLfloat kMarkerBlue[3] = {0.0f, 0.0f, 0.753f};

// The entity of a pick name in the first B-rep: a face by index, a free curve by its index among the
// wire edges.
void FindEntity(const std::vector<IwBrep*>& breps, bool face, long index, IwFace*& f, IwCurve*& c, IwObject*& tagged) {
    // The outputs are cleared first, so after an early return the caller finds null pointers and
    // not the result of an earlier search.
    f = nullptr;
    c = nullptr;
    tagged = nullptr;
    IwBrep* brep = breps.empty() ? nullptr : breps.front();
    if (!brep || index < 0) return;
    if (face) {
        IwTArray<IwFace*> faces;
        brep->GetFaces(faces);
        if (size_t(index) < faces.GetSize()) tagged = f = faces[size_t(index)];
    } else {
        IwTArray<IwEdge*> wires;
        brep->GetWireEdges(wires);
        if (size_t(index) < wires.GetSize()) {
            // The tag is read from the edge and not from its curve, so the edge is handed back as
            // the tagged object.
            tagged = wires[size_t(index)];
            c = wires[size_t(index)]->GetCurve();
        }
    }
}
}  // namespace

// Compiles the marker of one feature into kMarkerList; entry is the feature id plus kFeatureName.
// Coordinates from the feature's block are drawn as they stand, while results of GetCentre and
// GetOutputValue are taken as coordinates in the feature's slot and go through machine first.
void CGraphicWin::DrawSelectedFeatureMarker(unsigned entry) {
    const MainObject* program = ShownProgram();
    const ent_tp* feature = program ? program->FindFeatureById(int(entry) - int(kFeatureName)) : nullptr;
    if (!feature || !MakeCurrent()) return;
    auto machine = [&](const double in[3], double out[3], bool point) {
        Pcs().PcsToMcs(out, in, std::int16_t(feature->pcsSlot), point ? 1 : 0);
    };
    auto centre = [&](double out[3]) {
        double c[3];
        feature->GetCentre(c);
        machine(c, out, true);
    };
    const float pointSize = float(std::max(m_PointSize, 1));
    double p[3];
    switch (feature->kind) {
    case kKindLine:
    case kKindCircle:
    case kKindPlane:
    case kKindCylinder:
    case kKindCone:
    case kKindSphere: break;
    // An unsupported kind is sorted out before glNewList, because a return between glNewList and
    // glEndList would leave the list open. The old marker is still removed.
    default: glDeleteLists(kMarkerList, 1); return;
    }
    glDeleteLists(kMarkerList, 1);
    glNewList(kMarkerList, GL_COMPILE);
    glColor3fv(kMarkerBlue);
    switch (feature->kind) {
    case kKindLine:
        glLoadName(0);
        glLoadName(kCadHighlightFirst);
        glLineWidth(2.0f);
        DrawCross(feature->block.line.start, m_MarkerSize);
        glLoadName(kCadHighlightFirst + 1);
        DrawCross(feature->block.line.end, m_MarkerSize);
        break;
    case kKindCircle:
        glLoadName(0);
        glLoadName(kCadHighlightFirst);
        glPointSize(pointSize);
        centre(p);
        DrawCross(p, m_MarkerSize);
        glLineWidth(2.0f);
        break;
    case kKindPlane: {
        glLoadName(kMarkerList);
        glLineWidth(2.0f);
        // The three coded groups fill one coordinate and leave the others zero, which puts the
        // marker on an axis of the slot: an output value of 2.5 in the first group gives (2.5, 0,
        // 0). An unlisted code leaves the marker at the slot's origin.
        double local[3] = {0.0, 0.0, 0.0};
        switch (feature->plane) {
        case '4':
        case '6':
        case 0: local[0] = feature->GetOutputValue(0, false, true); break;
        case '1':
        case '9':
        case 1: local[1] = feature->GetOutputValue(1, false, true); break;
        case '2':
        case '8':
        case 2: local[2] = feature->GetOutputValue(2, false, true); break;
        case 'A':
        case 'B':
        case 'C': feature->GetCentre(local); break;
        default: break;
        }
        machine(local, p, true);
        DrawCross(p, m_MarkerSize);
        break;
    }
    case kKindCylinder:
    case kKindCone: {
        glLoadName(kMarkerList);
        glLineWidth(2.0f);
        const bool cone = feature->kind == kKindCone;
        DrawCross(cone ? feature->block.cone.axisStart : feature->block.cylinder.axisStart, m_MarkerSize);
        DrawCross(cone ? feature->block.cone.axisEnd : feature->block.cylinder.axisEnd, m_MarkerSize);
        centre(p);
        DrawCross(p, m_MarkerSize);
        break;
    }
    case kKindSphere:
        glLoadName(kMarkerList);
        glPointSize(pointSize);
        DrawCross(feature->block.sphere.centre, m_MarkerSize);
        break;
    default: break;
    }
    glEndList();
}

// The stored points are cleared before the graphics context is needed, so they are forgotten even
// if MakeCurrent fails. The picks already taken in m_CadPicks stay.
void CGraphicWin::ClearCadPicks() {
    std::memset(m_CadPickPoints, 0, sizeof m_CadPickPoints);
    m_PickedCadHighlight = 0;
    if (!MakeCurrent()) return;
    glDeleteLists(kCadPickListFirst, kCadPickListLast - kCadPickListFirst + 1);
    glDeleteLists(kMarkerList, 1);
}

// A name that is no cross yields (0, 0, 0), as does a cross whose point was cleared, so the caller
// cannot tell the two apart. Name 64011 reads row 2.
void CGraphicWin::GetCadPickPoint(unsigned list, double point[3]) const {
    if (list < kCadHighlightFirst || list > kCadHighlightLast) {
        point[0] = point[1] = point[2] = 0.0;
        return;
    }
    std::copy_n(m_CadPickPoints[list - kCadHighlightFirst], 3, point);
}

bool CGraphicWin::IsCadFaceInSelection(unsigned name) const {
    if (name < kCadFaceName || name >= kCadCurveName) return false;
    for (int i = 0; i < m_Selection.GetCount(); ++i)
        if (unsigned(m_Selection.GetAt(i)) == name) return true;
    return false;
}

// Works in two modes. During a run or with a command it takes entity as the pick name and stores
// one point in m_CadPicks, drawing nothing. Otherwise it compiles crosses at the key points of the
// single selected entity, which ProcessCadPick later turns into a pick.
void CGraphicWin::DrawCadSelection(double entity, double slot, int command) {
    if (MakeCurrent()) glDeleteLists(kCadPickListFirst, kCadPickListLast - kCadPickListFirst + 1);
    if (m_CadBreps.empty() || !m_CadBreps.front()) return;
    // A replay names its entity and command: the run's, and a refill's of a recorded step.
    const bool run = RunStatus().Active() || command != 0;
    long name = 0;
    if (run) {
        name = long(entity);
        if (name == 0) return;
    } else {
        if (m_bSelectionPreview || m_CadLists.empty() || m_Selection.GetCount() != 1) return;
        name = m_Selection.GetAt(0);
        // A selected cross is not an entity. Returning here, before ClearCadPicks, keeps the
        // points that ProcessCadPick reads for that cross.
        if (name >= long(kCadHighlightFirst) || name < long(kCadFaceName)) return;
    }
    const bool face = name < long(kCadCurveName);
    ClearCadPicks();
    IwFace* f = nullptr;
    IwCurve* c = nullptr;
    IwObject* tagged = nullptr;
    // A replayed name has had no range check; one below kCadFaceName gives a negative index, which
    // FindEntity refuses.
    FindEntity(m_CadBreps, face, face ? name - long(kCadFaceName) : name - long(kCadCurveName), f, c, tagged);
    long tag = 0;
    if (!tagged || !tagged->GetLongAttribute(kEntityTag, tag)) return;
    m_PickedCadList = int(tag);

    IwTArray<IwPoint3d> points;
    IwTArray<long> flags;
    points.ReSet(5);
    flags.ReSet(5);
    IwVector3d direction;
    bool arrow = false;
    if (!m_pHost || !m_pHost->GetCadEntityPoints(f, c, points, flags, direction, arrow)) return;
    // The count is held to the shorter list and to five rows; rows beyond it keep the zeros from
    // ClearCadPicks.
    const size_t n = std::min<size_t>(std::min(points.GetSize(), flags.GetSize()), 5);
    for (size_t k = 0; k < n; ++k)
        for (int i = 0; i < 3; ++i) m_CadPickPoints[k][i] = points[k][i];

    if (run) {
        // A recorded slot s is pick point s - 1, as the cross 64009 + s - 1 stored it; any other slot is the
        // first cross's.
        const int s = int(slot);
        // Slot 3 gives k = 2 and is stored as nodeKind 3; slot 0, 1 or 9 gives k = 0 and nodeKind
        // 1.
        const int k = s >= 2 && s <= 5 ? s - 1 : 0;
        CadPick* result = nullptr;
        // The command must select the same entry as in ProcessCadPick, or a replayed step would
        // leave its point in another pick. Commands 289, 290 and 2444 share entry 0, so the last
        // one wins.
        switch (command) {
        case 292: result = &m_CadPicks[1]; break;
        case 289:
        case 290:
        case 2444: result = &m_CadPicks[0]; break;
        case 291: result = &m_CadPicks[2]; break;
        default: return;
        }
        std::copy_n(m_CadPickPoints[k], 3, result->point);
        result->name = m_PickedCadList;
        result->nodeKind = k + 1;
        return;
    }

    if (!MakeCurrent()) return;
    const double m = m_MarkerSize;
    for (size_t k = 0; k < n; ++k) {
        // An entry with flag 0 gets no cross and so cannot be picked, though its point is stored.
        if (!flags[k]) continue;
        // List number and pick name are the same value, so ProcessCadPick gets the row back by
        // subtraction: 64012 is row 3.
        const unsigned list = kCadHighlightFirst + unsigned(k);
        const double* s = m_CadPickPoints[k];
        glNewList(list, GL_COMPILE);
        glLoadName(list);
        if (k == 0) {
            glColor3fv(kMarkerBlue);
            glLineWidth(2.0f);
        } else if (k == 1) {
            glColor3f(0.0f, 0.753f, 0.0f);
        } else {
            glColor3f(1.0f, 1.0f, 1.0f);
        }
        DrawCross(s, m);
        if (k == 0 && arrow) {
            double d[3] = {direction[0], direction[1], direction[2]};
            double e[3], o[3];
            for (int i = 0; i < 3; ++i) {
                // For a unit direction and m = 0.5 the tip lies 5 from the point and the base of
                // the arrow head 3.5.
                e[i] = s[i] + 10.0 * m * d[i];
                o[i] = s[i] + 7.0 * m * d[i];
            }
            glBegin(GL_LINE_STRIP);
            glVertex3dv(s);
            glVertex3dv(e);
            glVertex3d(o[0] - m, o[1], o[2]);
            glVertex3dv(o);
            glVertex3d(o[0], o[1] + m, o[2]);
            glVertex3dv(e);
            glVertex3d(o[0] + m, o[1], o[2]);
            glVertex3dv(o);
            glVertex3d(o[0], o[1] - m, o[2]);
            glVertex3dv(e);
            glEnd();
        }
        glEndList();
    }
}

// Stores the point of the selected cross under the given command, one of the numbers Arm leaves
// pending. Returns 1 when a pick was stored and 2 otherwise. DrawCadSelection must have filled the
// points first.
int CGraphicWin::ProcessCadPick(int command) {
    if (m_CadLists.empty() || m_Selection.GetCount() != 1) return 2;
    const unsigned highlight = unsigned(m_Selection.GetAt(0));
    if (highlight < kCadHighlightFirst || highlight > kCadHighlightLast) return 2;
    // Each cross gives its own point: cross 64009 + k is pick point k in slot k + 1.
    const int k = int(highlight - kCadHighlightFirst);
    m_PickedCadHighlight = highlight;
    const double* point = m_CadPickPoints[k];
    CadPick* result = nullptr;
    double stored[3];
    std::copy_n(point, 3, stored);
    switch (command) {
    case 292: result = &m_CadPicks[1]; break;
    case 289:
    case 290:
        result = &m_CadPicks[0];
        Pcs().PcsToMcs(stored, point, kCadPcsSlot, 1);
        break;
    case 2444:
        result = &m_CadPicks[0];
        // The last argument 0 turns the point without adding the slot's origin, where 1 adds it.
        // In an unturned slot with origin (10, 0, 0), the point (2, 0, 0) is stored unchanged here
        // and as (12, 0, 0) for 289.
        Pcs().PcsToMcs(stored, point, kCadPcsSlot, 0);
        break;
    case 291: result = &m_CadPicks[2]; break;
    default: return 2;
    }
    std::copy_n(stored, 3, result->point);
    result->name = m_PickedCadList;
    result->nodeKind = k + 1;
    return 1;
}

namespace {
// Shows the prompt and leaves the command pending for the next pick. Command 0 shows the prompt
// alone and keeps a command that is already pending.
void Arm(CGraphicHost* host, int& pending, UINT prompt, int command) {
    if (host) host->ShowPrompt(AfxLoadString(prompt).c_str());
    if (command) pending = command;
}
}  // namespace

void CGraphicWin::OnTranslateOrigin() { Arm(m_pHost, m_PendingCadPick, 289, 289); }
// Shares the prompt of OnTranslateOrigin; the difference lies in how ProcessCadPick converts the
// point.
void CGraphicWin::OnPickOrigin() { Arm(m_pHost, m_PendingCadPick, 289, 2444); }
void CGraphicWin::OnEstablish3PointPcs() { Arm(m_pHost, m_PendingCadPick, 290, 290); }
void CGraphicWin::OnSelectOriginPoint() { Arm(m_pHost, m_PendingCadPick, 291, 0); }
void CGraphicWin::OnSelectXDirection() { Arm(m_pHost, m_PendingCadPick, 291, 291); }
void CGraphicWin::OnSelectThirdPoint() { Arm(m_pHost, m_PendingCadPick, 292, 292); }

void CGraphicWin::OnReverseSurfaceNormal() {
    if (m_Selection.GetCount() != 1) return;
    const long name = m_Selection.GetAt(0);
    if (name < long(kCadFaceName) || name >= long(kCadCurveName)) return;
    const long index = name - long(kCadFaceName);
    IwFace* face = nullptr;
    IwCurve* curve = nullptr;
    IwObject* tagged = nullptr;
    FindEntity(m_CadBreps, true, index, face, curve, tagged);
    if (!face) return;
    // Exchanging u and v reverses the cross product of the surface's derivatives, and with it the
    // normal.
    face->SwapUV();
    m_bCadChanged = true;
    MainObject* program = m_pHost ? m_pHost->GetProgram(1) : nullptr;
    ent_tp* step = program ? program->FindFeatureById(m_CadModelList) : nullptr;
    // Without the import step the face stays reversed in the loaded model, but nothing is
    // recorded.
    if (!step) return;
    step->CreateDataArray();
    // The list works as a toggle: reversing face 7 adds 7, and reversing it again removes 7, in
    // step with the face that has been swapped back.
    if (step->attributes->HasAttribValue(kReversedFaces, double(index)))
        step->attributes->RemoveAttribValue(kReversedFaces, double(index));
    else
        step->attributes->AddAttribValue(kReversedFaces, double(index));
    program->dirty = 1;
}

// While this is set, DrawCadSelection draws no crosses for a selection; replays are not affected.
void CGraphicWin::OnSelectionPreview() { m_bSelectionPreview = !m_bSelectionPreview; }
