// The kernel's curves, edges and faces emitted through the graphics output layer.
#include <GL/gl.h>
#include <vector>
#include "iwgfx.h"
#include "platform/kernel/iwbrep.h"

IwStatus IwGfxPolygonOutput::OutputTriangle(const IwFace&, const IwPoint3d points[3], const IwVector3d normals[3]) {
    glBegin(GL_TRIANGLES);
    // In immediate mode a vertex takes the normal current at that moment, so each normal must come
    // before its vertex.
    for (int k = 0; k < 3; ++k) {
        glNormal3d(normals[k].x(), normals[k].y(), normals[k].z());
        glVertex3d(points[k].x(), points[k].y(), points[k].z());
    }
    glEnd();
    return IW_SUCCESS;
}

IwStatus iwgfx_OutputNurbsCurve(const IwBSplineCurve& curve, IwGfxNurbsRenderer* renderer) {
    IwTArray<double> knots, weights;
    IwTArray<IwPoint3d> poles;
    long order = 0;
    curve.GetNurbsData(knots, poles, weights, order);
    // The curve counts as rational only with exactly one weight per pole; otherwise the weights
    // are ignored and points go out with three floats.
    const bool rational = weights.GetSize() == poles.GetSize() && weights.GetSize() > 0;
    const int stride = rational ? 4 : 3;
    std::vector<float> k(knots.begin(), knots.end()), points;
    points.reserve(poles.GetSize() * size_t(stride));
    for (size_t i = 0; i < poles.GetSize(); ++i) {
        // GLU takes homogeneous points of a rational curve.
        const double w = rational ? weights[i] : 1.0;
        // Pole (4, 2, 0) with weight 0.5 is stored as 2, 1, 0, 0.5.
        for (int c = 0; c < 3; ++c) points.push_back(float(poles[i][c] * w));
        if (rational) points.push_back(float(w));
    }
    // With a renderer given, the caller brackets this call with BeginCurve and EndCurve, so that
    // several curves can share one renderer; its own renderer is bracketed here.
    if (renderer) {
        renderer->Curve(k.data(), int(k.size()), stride, points.data(), int(order), rational);
        return IW_SUCCESS;
    }
    IwGfxNurbsRenderer own;
    if (!own.IsValid()) return IW_ERR_GENERAL;
    own.BeginCurve();
    own.Curve(k.data(), int(k.size()), stride, points.data(), int(order), rational);
    own.EndCurve();
    return IW_SUCCESS;
}

IwStatus IwCurve::OutputGraphics(const IwExtent1d& interval, long mode, IwGfxNurbsRenderer* renderer,
                                 double chordTolerance, double angleTolerance) const {
    // A zero-length interval stands for the curve's whole natural interval.
    const IwExtent1d range = interval.GetLength() == 0 ? GetNaturalInterval() : interval;
    if (mode == 2 && IsKindOf(IwBSplineCurve_TYPE))
        return iwgfx_OutputNurbsCurve(static_cast<const IwBSplineCurve&>(*this), renderer);
    // A range that collapses to a point is drawn as that point, with no tessellation.
    if (IsDegenerate(range, 1e-12)) {
        IwPoint3d start;
        const IwStatus status = EvaluatePoint(range.GetMin(), start);
        if (status == IW_SUCCESS) iwgfx_Point(start);
        return status;
    }
    // 300 is reserved room, not a size: the array starts empty.
    IwTArray<IwPoint3d> points(300);
    const IwStatus status = Tessellate(range, chordTolerance, angleTolerance, points);
    if (status == IW_SUCCESS) iwgfx_Polyline(points);
    return status;
}

IwStatus IwEdge::OutputGraphics(long, double chordTolerance, double angleTolerance) const {
    const IwCurve* curve = GetCurve();
    if (!curve) return IW_SUCCESS;  // a degenerate edge shows nothing
    return curve->OutputGraphics(GetInterval(), 1, nullptr, chordTolerance, angleTolerance);
}

IwStatus IwFace::OutputGraphics(long type, bool shaded, bool closed, double chordTolerance, double angleTolerance,
                                long, long, double, double) const {
    // Types 1 and 5 come out as edges even when shading is asked for; other types do so only when
    // it is not.
    if (type != 1 && type != 5 && shaded) {
        IwGfxPolygonOutput output;
        return OutputPolygons(chordTolerance, chordTolerance / 10.0, closed, output);
    }
    IwTArray<IwEdge*> edges;
    GetEdges(edges);
    for (const IwEdge* edge : edges) {
        const IwStatus status = edge->OutputGraphics(type == 5 ? 2 : 1, chordTolerance, angleTolerance);
        // The first failing edge ends the output; edges already emitted stay in the context or
        // open list.
        if (status != IW_SUCCESS) return status;
    }
    return IW_SUCCESS;
}
