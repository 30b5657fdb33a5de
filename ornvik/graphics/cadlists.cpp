// The CAD model's display lists: one list per face and free curve, tagged with its pick name, and the model
// list that calls them.
#include <GL/gl.h>
#include <algorithm>
#include "framework/core/trace.h"
#include "ornvik/graphics/graphicwin.h"
#include "platform/kernel/iwbrep.h"
#include "platform/kernel/iwtess.h"

namespace {
constexpr long kEntityTag = 10001;

// The triangles of the faces straight into the open list.
class CListPolygonOutput : public IwPolygonOutputCallback {
public:
    CListPolygonOutput() : IwPolygonOutputCallback(5, 1, 0, 0) {}
    IwStatus OutputTriangle(const IwFace&, const IwPoint3d points[3], const IwVector3d normals[3]) override {
        glBegin(GL_TRIANGLES);
        for (int k = 0; k < 3; ++k) {
            glNormal3d(normals[k].x(), normals[k].y(), normals[k].z());
            glVertex3d(points[k].x(), points[k].y(), points[k].z());
        }
        glEnd();
        return IW_SUCCESS;
    }
};

void OutputPolyline(const IwCurve& curve, const IwExtent1d& interval, double chord, double angle) {
    IwTArray<IwPoint3d> points;
    if (curve.Tessellate(interval, chord, angle, points) != IW_SUCCESS) return;
    glBegin(points.GetSize() == 1 ? GL_POINTS : GL_LINE_STRIP);
    for (const IwPoint3d& p : points) glVertex3d(p.x(), p.y(), p.z());
    glEnd();
}

long TagOf(const IwObject& entity, long next) {
    long tag = 0;
    if (entity.GetLongAttribute(kEntityTag, tag)) return tag;
    const_cast<IwObject&>(entity).SetLongAttribute(kEntityTag, next);
    return next;
}
}  // namespace

bool CGraphicWin::GetCadExtents(double minCorner[3], double maxCorner[3]) const {
    IwExtent3d box;
    for (const IwBrep* brep : m_CadBreps) {
        IwExtent3d one;
        if (brep && brep->CalculateBoundingBox(one) == IW_SUCCESS && !one.IsEmpty()) box.Add(one);
    }
    if (box.IsEmpty()) return false;
    for (int i = 0; i < 3; ++i) {
        minCorner[i] = box.GetMin()[i];
        maxCorner[i] = box.GetMax()[i];
    }
    return true;
}

void CGraphicWin::BuildCadLists() {
    IwBrep* brep = m_CadBreps.empty() ? nullptr : m_CadBreps.front();
    if (!brep || m_CadModelList == 0) return;
    IwExtent3d box;
    brep->CalculateBoundingBox(box);
    const double diagonal = box.GetDiagonalLength();
    m_ChordTol = diagonal * m_Resolution / 10000.0;

    // The tags stay with the entities through every rebuild; the list-id list is made again from them.
    for (long id : m_CadLists) glDeleteLists(GLuint(id), 1);
    m_CadLists.clear();
    IwTArray<IwFace*> faces;
    brep->GetFaces(faces);
    std::vector<long> faceTags;
    for (size_t i = 0; i < faces.GetSize(); ++i) faceTags.push_back(TagOf(*faces[i], long(kCadFaceName + i)));
    IwTArray<IwEdge*> wires;
    brep->GetWireEdges(wires);
    std::vector<long> curveTags;
    for (size_t j = 0; j < wires.GetSize(); ++j) curveTags.push_back(TagOf(*wires[j], long(kCadCurveName + j)));

    glLineWidth(1.0f);
    if (m_RenderMode == 1) {
        IwTess tess(*brep->GetContext(), IwCurveTessDriver(0, m_ChordTol, 10.0 * m_AngleTol, 0, 0.00001, 0),
                    IwSurfaceTessDriver(m_ChordTol, 10.0 * m_AngleTol, 0, 0, 0.001, 0));
        IwBrep* copy = nullptr;
        if (brep->Copy(copy) == IW_SUCCESS && copy) {
            if (tess.SetupBrep(*copy) != IW_SUCCESS) TRACE("graphicwin: the CAD model did not tessellate\n");
            IwTArray<IwFace*> copied;
            copy->GetFaces(copied);
            CListPolygonOutput output;
            for (size_t i = 0; i < copied.GetSize() && i < faceTags.size(); ++i) {
                const GLuint list = GLuint(faceTags[i]);
                glDeleteLists(list, 1);
                if (tess.CreatePolygons(*copied[i]) == IW_SUCCESS) {
                    glNewList(list, GL_COMPILE);
                    tess.OutputPolygons(*copied[i], output);
                    glEndList();
                    m_CadLists.push_back(long(list));
                } else {
                    TRACE("graphicwin: Face Failed to Tessellate (1024)\n");
                }
                tess.DeletePolygons(*copied[i]);
            }
            output.FinishOutput();
            delete copy;
        }
    } else {
        // Each face as its edges.
        for (size_t i = 0; i < faces.GetSize(); ++i) {
            const GLuint list = GLuint(faceTags[i]);
            glDeleteLists(list, 1);
            glNewList(list, GL_COMPILE);
            IwTArray<IwEdge*> edges;
            faces[i]->GetEdges(edges);
            for (const IwEdge* edge : edges)
                if (const IwCurve* curve = edge->GetCurve()) OutputPolyline(*curve, edge->GetInterval(), diagonal / 10.0, m_AngleTol);
            glEndList();
            m_CadLists.push_back(long(list));
        }
    }
    // Free curves get lists too, so that a model of curves alone shows and its curves can be picked.
    for (size_t j = 0; j < wires.GetSize(); ++j) {
        const GLuint list = GLuint(curveTags[j]);
        glDeleteLists(list, 1);
        glNewList(list, GL_COMPILE);
        if (const IwCurve* curve = wires[j]->GetCurve()) OutputPolyline(*curve, wires[j]->GetInterval(), m_ChordTol, m_AngleTol);
        glEndList();
        m_CadLists.push_back(long(list));
    }
    glDeleteLists(FeatureListId(m_CadModelList), 1);
    RebuildCadModelList();
    glLineWidth(2.0f);
}

void CGraphicWin::RebuildCadModelList() {
    if (m_CadModelList == 0 || !MakeCurrent()) return;
    glNewList(FeatureListId(m_CadModelList), GL_COMPILE);
    glInitNames();
    glLoadName(GLuint(m_CadModelList));
    glPushName(0);
    for (long id : m_CadLists) {
        if (m_RenderMode == 1 && id >= long(kCadCurveName) && !m_bWire) continue;
        glLoadName(GLuint(id));
        glCallList(GLuint(id));
    }
    glEndList();
}
