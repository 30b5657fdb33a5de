/*
 * Sends points, lines, polylines and GLU NURBS curves straight to the current OpenGL context,
 * which must therefore exist first. The shaded flag is a plain global that callers read back;
 * nothing here acts on it.
 */
#include "iwgfx.h"
#include <GL/gl.h>
#include <GL/glu.h>

namespace {
bool shadedMode = true;
}

void iwgfx_SetColor(double red, double green, double blue) { glColor3d(red, green, blue); }
void iwgfx_SetLineWidth(double width) { glLineWidth(GLfloat(width)); }
void iwgfx_SetPointSize(double size) { glPointSize(GLfloat(size)); }

void iwgfx_Point(const IwPoint3d& point) {
    glBegin(GL_POINTS);
    glVertex3d(point.x(), point.y(), point.z());
    glEnd();
}

void iwgfx_Line(const IwPoint3d& from, const IwPoint3d& to) {
    glBegin(GL_LINES);
    glVertex3d(from.x(), from.y(), from.z());
    glVertex3d(to.x(), to.y(), to.z());
    glEnd();
}

void iwgfx_Polyline(const IwTArray<IwPoint3d>& points) {
    // A line strip of one vertex draws nothing, so a lone point goes out as GL_POINTS.
    if (points.GetSize() == 1) return iwgfx_Point(points[0]);
    glBegin(GL_LINE_STRIP);
    for (const IwPoint3d& p : points) glVertex3d(p.x(), p.y(), p.z());
    glEnd();
}

unsigned iwgfx_NewList() {
    const GLuint list = glGenLists(1);
    // glGenLists gives 0 on failure; no list is then opened, and there is none for iwgfx_EndList
    // to close.
    if (list) glNewList(list, GL_COMPILE);
    return list;
}

void iwgfx_EndList() { glEndList(); }
void iwgfx_SetShadedMode(bool shaded) { shadedMode = shaded; }
bool iwgfx_GetShadedMode() { return shadedMode; }

IwGfxNurbsRenderer::IwGfxNurbsRenderer() : m_nurbs(gluNewNurbsRenderer()) {}
IwGfxNurbsRenderer::~IwGfxNurbsRenderer() {
    // gluNewNurbsRenderer can return null, so the methods test m_nurbs before handing it to GLU.
    if (m_nurbs) gluDeleteNurbsRenderer(m_nurbs);
}

void IwGfxNurbsRenderer::BeginCurve() { if (m_nurbs) gluBeginCurve(m_nurbs); }
void IwGfxNurbsRenderer::EndCurve() { if (m_nurbs) gluEndCurve(m_nurbs); }

void IwGfxNurbsRenderer::Curve(const float* knots, int knotCount, int stride, const float* points, int order,
                               bool rational) {
    if (!m_nurbs) return;
    gluNurbsCurve(m_nurbs, knotCount, const_cast<float*>(knots), stride, const_cast<float*>(points), order,
                  rational ? GL_MAP1_VERTEX_4 : GL_MAP1_VERTEX_3);
}
