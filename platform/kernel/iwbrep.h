// The geometry kernel's B-rep: faces, edges, vertices and free curves over an Open CASCADE shape, in an order
// that holds for the life of the model and is the same for two loads of one file.
#pragma once
#include "iwgeom.h"
#include <functional>
#include <vector>

struct IwBrepData;
struct IwTopoData;
class IwBrep;

// A vertex, edge or face: a sub-shape of its B-rep.
class IwTopology : public IwObject {
public:
    ~IwTopology() override;
    IwBrep* GetBrep() const { return m_brep; }
    const IwTopoData& Topo() const { return *m_topo; }

protected:
    IwTopology(IwBrep* brep, std::unique_ptr<IwTopoData> topo);
    IwBrep* m_brep;
    std::unique_ptr<IwTopoData> m_topo;

private:
    friend struct IwBrepOps;
};

class IwVertex : public IwTopology {
public:
    bool IsKindOf(long typeId) const override { return typeId == IwVertex_TYPE || IwObject::IsKindOf(typeId); }
    IwPoint3d GetPoint() const;

private:
    friend struct IwBrepOps;
    using IwTopology::IwTopology;
};

// The point classes of a face: outside, inside, on its boundary.
enum : long { IW_PC_OUTSIDE = 101, IW_PC_INSIDE = 102, IW_PC_BOUNDARY = 103 };

// A piece of a classified parameter interval and where its points lie.
struct IwClassifiedInterval {
    IwExtent1d interval;
    long pointClass = IW_PC_OUTSIDE;
};

class IwEdge : public IwTopology {
public:
    ~IwEdge() override;
    bool IsKindOf(long typeId) const override { return typeId == IwEdge_TYPE || IwObject::IsKindOf(typeId); }
    // The edge's curve in model coordinates, owned by the edge; null for a degenerate edge.
    IwCurve* GetCurve() const;
    IwExtent1d GetInterval() const;
    IwVertex* GetStartVertex() const;
    IwVertex* GetEndVertex() const;
    // An edge of no face: a free curve of the model.
    bool IsWire() const;
    // How many faces of the model meet at the edge: 2 manifold, 1 lamina, 0 a wire.
    size_t GetFaceCount() const;
    // Emits the edge's curve through the graphics output layer (platform/kernel/gfx, which defines it).
    IwStatus OutputGraphics(long mode, double chordTolerance, double angleTolerance) const;

private:
    friend struct IwBrepOps;
    using IwTopology::IwTopology;
    mutable IwCurve* m_curve = nullptr;
};

class IwFace : public IwTopology {
public:
    ~IwFace() override;
    bool IsKindOf(long typeId) const override { return typeId == IwFace_TYPE || IwObject::IsKindOf(typeId); }
    // The face's surface in model coordinates over the face's UV bounds, owned by the face.
    IwSurface* GetSurface() const;
    void GetEdges(IwTArray<IwEdge*>& edges) const;
    // The outward normal of the face at (u, v): the surface's normal, turned for a reversed face.
    IwStatus EvaluateNormal(const IwPoint2d& uv, IwVector3d& normal) const;
    // Reverses the face's normal.
    IwStatus SwapUV();
    // The face's bounds in the surface's parameters.
    IwExtent2d GetUVDomain() const;
    // Bounded by its surface's parameter lines alone: one loop whose edges all lie on the sides of the UV domain.
    bool IsNaturallyTrimmed() const;
    // Part of a closed shell, so that it bounds a finite region.
    bool IsClosed() const;
    // Splits the straight parameter segment from a to b (parameter 0 at a, 1 at b) into pieces of one point
    // class each; the boundaries are found within tolerance × the segment's length, where the segment crosses
    // the face's edges (or, for a face whose edges have no curves on it, by halving initialIntervals steps).
    IwStatus CurveOnClassify(const IwPoint2d& a, const IwPoint2d& b, double tolerance, long initialIntervals,
                             std::vector<IwClassifiedInterval>& pieces) const;
    // Emit through the graphics output layer (platform/kernel/gfx, which defines them): the face as edges
    // (types 1, 5) or, shaded, as its polygons (the others); and its tessellated polygons.
    IwStatus OutputGraphics(long type, bool shaded, bool closed, double chordTolerance, double angleTolerance,
                            long uCount, long vCount, double width1, double width2) const;
    IwStatus OutputPolygons(double chordTolerance, double edgeTolerance, bool closed,
                            class IwPolygonOutputCallback& callback) const;

private:
    friend struct IwBrepOps;
    using IwTopology::IwTopology;
    mutable IwSurface* m_surface = nullptr;
};

class IwBrep : public IwObject {
public:
    explicit IwBrep(IwContext& context, double tolerance = 1e-6);
    ~IwBrep() override;
    bool IsKindOf(long typeId) const override { return typeId == IwBrep_TYPE || IwObject::IsKindOf(typeId); }

    IwStatus SetTolerance(double tolerance);
    double GetTolerance() const;

    // Faces, and the curves of the wire edges (free curves), in the model's order.
    void GetFaces(IwTArray<IwFace*>& faces) const;
    void GetCurves(IwTArray<IwCurve*>& curves) const;
    void GetWireEdges(IwTArray<IwEdge*>& edges) const;
    void GetEdges(IwTArray<IwEdge*>& edges) const;
    void GetVertices(IwTArray<IwVertex*>& vertices) const;
    bool IsEmpty() const;

    // A wire edge on a copy of the curve over the interval, appended to the free curves.
    IwStatus CreateWireEdgeFromCurve(const IwCurve& curve, const IwExtent1d& interval, IwEdge** edge = nullptr);
    // Appends copies of the other B-rep's faces and free curves, with their attributes; the other is left as
    // it was and may be deleted. Merge type 0 is the only one.
    IwStatus MergeBrep(const IwBrep& other, long mergeType = 0);
    // Moves the model into the placement's frame (local coordinates to model coordinates); with a scale, the
    // model is first scaled about the origin by it (the same on each axis).
    IwStatus Transform(const IwAxis2Placement& placement, const IwVector3d* scale = nullptr);
    // Mirrors the model in the plane through the placement's origin spanned by its X and Y axes.
    IwStatus Mirror(const IwAxis2Placement& placement);
    // The axis-aligned box; in the placement's frame when one is given.
    IwStatus CalculateBoundingBox(IwExtent3d& box, const IwAxis2Placement* frame = nullptr) const;
    // A box that holds the model, from the bounds its curves and surfaces keep (their poles, for a spline):
    // larger than the tight box by up to the poles' reach, but found without sampling the geometry.
    IwStatus CalculateLooseBoundingBox(IwExtent3d& box) const;
    // A copy in the same context, with the attributes of the B-rep, its faces, edges and curves.
    IwStatus Copy(IwBrep*& copy) const;
    // After sewing: orients the faces of each closed shell outward and makes it a solid.
    IwStatus UpdateAfterSewing();

    const IwBrepData& Data() const { return *m_data; }

private:
    friend struct IwOcc;
    friend struct IwBrepOps;
    friend class IwSew;
    friend class IwFace;
    friend class IwEdge;
    void Invalidate() const;
    void BuildEdges() const;
    std::unique_ptr<IwBrepData> m_data;
};

// Sews the coincident edges of a B-rep's faces together. The callback sees the fraction done and may stop
// the sewing by returning false.
using IwSewCallback = std::function<bool(double fraction)>;

class IwSew {
public:
    IwSew(IwSewCallback callback, double tolerance, long sewFaces, long cutFreeEdges);
    void SetOptions(long nonManifold, long floatingEdges, long sameParameter, long localTolerance);
    // Sews the B-rep in place, keeping its face order; the vertex and edge lists (may be null) limit nothing
    // yet. The counters: sewn edges, free edges, multiple edges, degenerated shapes.
    IwStatus DoSewing(IwBrep& brep, const IwTArray<IwVertex*>* vertices, const IwTArray<IwEdge*>* edges,
                      long& sewnEdges, long& freeEdges, long& multipleEdges, long& degenerated);

private:
    IwSewCallback m_callback;
    double m_tolerance;
    long m_sewFaces, m_cutFreeEdges;
    long m_nonManifold = 0, m_floatingEdges = 0, m_sameParameter = 1, m_localTolerance = 1;
};
