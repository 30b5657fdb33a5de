// Point-delete mode: each hit of a digitised line or point cloud a list of its own under its hit number,
// picked and unpicked with the mouse, the picked ones removed from the feature at the end.
#include <GL/gl.h>
#include <QOpenGLWidget>
#include "ornvik/graphics/graphichost.h"
#include "ornvik/graphics/graphicwin.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"

namespace {
constexpr unsigned kPointDeleteMode = 0x10;
constexpr int kDigitisedLine = 521;
}  // namespace

bool CGraphicWin::IsPointDeleteMode() const { return (m_PickFlags & kPointDeleteMode) != 0; }

// Turns the feature's display into one list per hit, numbered from 1, so that a picked name is a
// hit number. A feature that is neither a digitised line nor a cloud leaves the flags as they are.
void CGraphicWin::StartPointDeleteMode(const ent_tp& feature) {
    const bool digitisedLine = feature.kind == kKindLine && feature.methodId == kDigitisedLine;
    if (!digitisedLine && feature.kind != kKindCloud) return;
    m_PickFlags |= kPointDeleteMode;
    if (feature.HitCount() == 0) return;
    m_PointPickState.clear();
    m_pPointFeature = feature.GetUniqueId();
    if (!MakeCurrent()) return;
    // The old lists go first, since the hits are compiled below under the numbers from 1 upward.
    DeleteFeatureLists();
    glDeleteLists(kProbeMarkerList, 2);
    glDeleteLists(kCadPickListFirst, kCadPickListLast - kCadPickListFirst + 1);
    glDeleteLists(kMarkerList, 1);
    GetView()->update();
    // One entry more than there are hits lets a list number index the vector directly: 3 hits need
    // entries 1 to 3, so 4 in all, and entry 0 stands for no hit.
    m_PointPickState.assign(size_t(feature.HitCount()) + 1, 0);
    int n = 1;
    for (POSITION pos = feature.hits->GetHeadPosition(); pos; ++n) {
        const auto* hit = static_cast<const hit_tp*>(feature.hits->GetNext(pos));
        glNewList(GLuint(n), GL_COMPILE);
        glPointSize(GLfloat(m_PointSize > 0 ? m_PointSize : 1));
        // The name equals the list number, and PickPointsAt passes it back to TogglePointPick as
        // the index.
        glLoadName(GLuint(n));
        glBegin(GL_POINTS);
        // A null entry still gets its list, an empty one, so the hits after it keep their numbers.
        if (hit) glVertex3dv(hit->point);
        glEnd();
        glEndList();
    }
    m_PointListCount = n;
    if (m_pHost) m_pHost->ShowSelectionStatus();
    OnRefresh();
}

void CGraphicWin::DrawPointPickLists() {
    for (int n = 1; n <= m_PointListCount; ++n) {
        if (!glIsList(GLuint(n))) continue;
        if (IsPointPicked(n))
            glColor3f(0.1f, 0.3f, 0.05f);
        else
            glColor3f(1.0f, 1.0f, 1.0f);
        glCallList(GLuint(n));
    }
}

void CGraphicWin::TogglePointPick(int list) {
    // Names outside the vector are ignored, which also covers a vector that is empty.
    if (list < 0 || list >= int(m_PointPickState.size())) return;
    int& state = m_PointPickState[size_t(list)];
    state = state > 0 ? 0 : 1;
}

void CGraphicWin::PickPointsAt(int x, int y, int width, int height) {
    for (unsigned name : PickNamesAt(x, y, width, height)) TogglePointPick(int(name));
    OnRefresh();
}

void CGraphicWin::OnProcessPointDelete() {
    // The host needs the feature id and the states, and the deletion below takes its count from
    // the same vector, so both come before the clearing.
    if (!m_PointPickState.empty() && m_pHost) m_pHost->DeletePickedPoints(m_pPointFeature, m_PointPickState);
    m_PickFlags &= ~DWORD(kPointDeleteMode);
    if (MakeCurrent() && !m_PointPickState.empty()) glDeleteLists(1, GLsizei(m_PointPickState.size()));
    m_PointPickState.clear();
    m_PointListCount = 0;
    m_pPointFeature = 0;
    ApplyRenderMode();
    ClearSelection();
}

void CGraphicWin::OnPointDeleteDone() {
    OnProcessPointDelete();
    OnRedraw();
}
