// The kernel's graphics output: the primitives the kernel's curves, edges and faces emit, written as OpenGL
// into the current context, so that whatever is emitted while a display list is open lands in that list.
#pragma once
#include "platform/kernel/iwbase.h"
#include "platform/kernel/iwtess.h"

struct GLUnurbs;

void iwgfx_SetColor(double red, double green, double blue);
void iwgfx_SetLineWidth(double width);
void iwgfx_SetPointSize(double size);
void iwgfx_Point(const IwPoint3d& point);
void iwgfx_Line(const IwPoint3d& from, const IwPoint3d& to);
void iwgfx_Polyline(const IwTArray<IwPoint3d>& points);
// Opens a new display list for compiling and returns its id; iwgfx_EndList closes it.
unsigned iwgfx_NewList();
void iwgfx_EndList();
// Whether faces come out shaded (lit triangles) or as their edges.
void iwgfx_SetShadedMode(bool shaded);
bool iwgfx_GetShadedMode();

// A GLU NURBS renderer for curves.
class IwGfxNurbsRenderer {
public:
    IwGfxNurbsRenderer();
    ~IwGfxNurbsRenderer();
    IwGfxNurbsRenderer(const IwGfxNurbsRenderer&) = delete;
    IwGfxNurbsRenderer& operator=(const IwGfxNurbsRenderer&) = delete;

    void BeginCurve();
    void EndCurve();
    // Knots and homogeneous control points as GLU takes them; stride in floats (3, or 4 when rational).
    void Curve(const float* knots, int knotCount, int stride, const float* points, int order, bool rational);
    bool IsValid() const { return m_nurbs != nullptr; }

private:
    GLUnurbs* m_nurbs;
};

class IwBSplineCurve;

// The triangles of a face as lit OpenGL triangles.
class IwGfxPolygonOutput : public IwPolygonOutputCallback {
public:
    IwGfxPolygonOutput() : IwPolygonOutputCallback(5, iwgfx_GetShadedMode() ? 1 : 0, 0, 0) {}
    IwStatus OutputTriangle(const IwFace& face, const IwPoint3d points[3], const IwVector3d normals[3]) override;
};

// A B-spline curve as a GLU NURBS curve: into the renderer given, or through one of its own.
IwStatus iwgfx_OutputNurbsCurve(const IwBSplineCurve& curve, IwGfxNurbsRenderer* renderer);
