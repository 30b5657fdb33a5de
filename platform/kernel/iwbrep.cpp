/*
 * Keeps a B-rep model as Open CASCADE shapes with kernel objects bound to them. The faces' shape
 * and the free edges are the lasting state, and the body is a compound put together from both.
 * Edges of faces, vertices and their lookup maps are a cache, built on first use and thrown away
 * on each change of the model. An operation that changes the shape makes a new one and hands it,
 * with a function from old sub-shapes to new, to Rebind, which keeps the face and free edge
 * objects alive where it can. Pointers to cached edges and vertices therefore do not outlive a
 * change.
 */
#include "iwbrep.h"
#include "iwbrepdata.h"
#include "iwoccutil.h"
#include "iwsolvercache.h"
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepLib.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Geom_Surface.hxx>
#include <Message_ProgressIndicator.hxx>
#include <OSD_Parallel.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <array>
#include <atomic>
#include <cmath>
#include <optional>

IwBrepData::IwBrepData() = default;
IwBrepData::~IwBrepData() = default;

namespace {

TopoDS_Compound MakeCompound() {
    TopoDS_Compound compound;
    BRep_Builder().MakeCompound(compound);
    return compound;
}

// Sorts a shape's parts into the faces' side and the free edges.
void Split(const TopoDS_Shape& shape, TopoDS_Compound& faces, std::vector<TopoDS_Shape>& wires) {
    BRep_Builder builder;
    switch (shape.ShapeType()) {
    case TopAbs_COMPOUND:
    case TopAbs_COMPSOLID:
        // Containers are opened recursively, while solids and shells go in whole, so that their
        // faces keep their place and orientation within them.
        for (TopoDS_Iterator it(shape); it.More(); it.Next()) Split(it.Value(), faces, wires);
        break;
    case TopAbs_SOLID:
    case TopAbs_SHELL:
    case TopAbs_FACE:
        builder.Add(faces, shape);
        break;
    case TopAbs_WIRE:
        // A wire is broken up into its edges, since a free edge is the unit the model keeps; the
        // wire itself is not stored. Loose vertices fall to the default case and are dropped.
        for (TopExp_Explorer e(shape, TopAbs_EDGE); e.More(); e.Next()) wires.push_back(e.Current());
        break;
    case TopAbs_EDGE:
        wires.push_back(shape);
        break;
    default:
        break;
    }
}

// The tight box of the shape's geometry, as BRepBndLib::AddOptimal gives it: the faces' boxes are found
// side by side on Open CASCADE's threads, then the free edges' and free vertices' on this one.
Bnd_Box OptimalBox(const TopoDS_Shape& shape) {
    std::vector<TopoDS_Shape> faces;
    for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next()) faces.push_back(e.Current());
    // Sized beforehand so that each task writes to its own element and no lock is needed.
    std::vector<Bnd_Box> boxes(faces.size());
    std::atomic<bool> failed = false;
    OSD_Parallel::For(0, int(faces.size()), [&](int i) {
        // An exception must not escape from a worker thread, so it is noted in the flag and raised
        // again on the calling thread once all tasks have ended.
        try {
            BRepBndLib::AddOptimal(faces[size_t(i)], boxes[size_t(i)], false, false);
        } catch (...) {
            failed = true;
        }
    });
    if (failed) throw Standard_Failure("The box of a face could not be found");
    Bnd_Box bounds;
    for (const Bnd_Box& box : boxes) bounds.Add(box);
    // The third argument leaves out edges that lie in a face, as their faces' boxes have covered
    // them already; the vertex loop leaves out vertices of edges likewise.
    for (TopExp_Explorer e(shape, TopAbs_EDGE, TopAbs_FACE); e.More(); e.Next())
        BRepBndLib::AddOptimal(e.Current(), bounds, false, false);
    for (TopExp_Explorer e(shape, TopAbs_VERTEX, TopAbs_EDGE); e.More(); e.Next())
        BRepBndLib::AddOptimal(e.Current(), bounds, false, false);
    return bounds;
}

// Whether a closed shell faces inward, read off a face that lies flat on a side of the shell's box: all of
// the shell lies behind such a face, so a shell that faces outward has that face's normal pointing away from
// the box. Only faces whose boxes are known to hold them count (analytic and polynomial surfaces, whose
// boxes come from their geometry or poles, and planes bounded by such curves, whose boxes come from their
// edges); none when no face lies so, and the classifier decides instead. The boxes are those the geometry
// keeps, so this costs a small part of classifying a point.
std::optional<bool> FacesInwardBySide(const TopoDS_Shape& shell) {
    struct FaceBounds {
        TopoDS_Face face;
        std::array<double, 3> low, high;
    };
    std::vector<FaceBounds> faces;
    std::array<double, 3> low{}, high{};
    for (TopExp_Explorer e(shell, TopAbs_FACE); e.More(); e.Next()) {
        const TopoDS_Face& face = TopoDS::Face(e.Current());
        // Only the surface type is wanted, so the adaptor is told not to work out the face's
        // parameter bounds.
        const GeomAbs_SurfaceType kind = BRepAdaptor_Surface(face, false).GetType();
        if (kind == GeomAbs_Plane)
            for (TopExp_Explorer edge(face, TopAbs_EDGE); edge.More(); edge.Next()) {
                const TopoDS_Edge& e = TopoDS::Edge(edge.Current());
                // A degenerated edge has no 3D curve for the adaptor to classify.
                if (BRep_Tool::Degenerated(e)) continue;
                switch (BRepAdaptor_Curve(e).GetType()) {
                case GeomAbs_Line:
                case GeomAbs_Circle:
                case GeomAbs_Ellipse:
                case GeomAbs_BezierCurve:
                case GeomAbs_BSplineCurve: break;
                // One doubtful face gives up the whole shell: its box could shift the overall
                // extremes, and the sides of the other faces are judged against those.
                default: return std::nullopt;
                }
            }
        switch (kind) {
        case GeomAbs_Plane:
        case GeomAbs_Cylinder:
        case GeomAbs_Cone:
        case GeomAbs_Sphere:
        case GeomAbs_Torus:
        case GeomAbs_BezierSurface:
        case GeomAbs_BSplineSurface: break;
        default: return std::nullopt;
        }
        Bnd_Box box;
        BRepBndLib::Add(face, box, false);
        if (box.IsVoid() || box.IsOpen()) return std::nullopt;
        // Without the tolerance the box was widened by, so that a flat face reads flat.
        const double gap = box.GetGap();
        FaceBounds bounds{face, {}, {}};
        box.Get(bounds.low[0], bounds.low[1], bounds.low[2], bounds.high[0], bounds.high[1], bounds.high[2]);
        for (int k = 0; k < 3; ++k) {
            bounds.low[k] += gap;
            bounds.high[k] -= gap;
            // While the list is still empty this is the first face, whose bounds start the overall
            // box; starting from zeros would pull the origin in.
            low[k] = faces.empty() ? bounds.low[k] : std::min(low[k], bounds.low[k]);
            high[k] = faces.empty() ? bounds.high[k] : std::max(high[k], bounds.high[k]);
        }
        faces.push_back(bounds);
    }
    if (faces.empty()) return std::nullopt;
    double size = 0.0;
    for (int k = 0; k < 3; ++k) size += (high[k] - low[k]) * (high[k] - low[k]);
    // The flatness limit scales with the model: a box of 3 by 4 by 12 has a diagonal of 13, so the
    // limit is 1.3e-8. A box without size gives no limit and no answer.
    const double flat = 1e-9 * std::sqrt(size);
    if (!(flat > 0.0)) return std::nullopt;
    for (const FaceBounds& f : faces) {
        for (int k = 0; k < 3; ++k) {
            if (f.high[k] - f.low[k] > flat) continue;
            // The side is 1 on the high face of the box, -1 on the low one and 0 for a flat face
            // somewhere inside, which tells nothing about the shell.
            const double side = f.high[k] >= high[k] - flat ? 1.0 : f.low[k] <= low[k] + flat ? -1.0 : 0.0;
            if (side == 0.0) continue;
            // The surface is flat over the face's parameter box, so its middle gives the face's normal.
            const BRepAdaptor_Surface surface(f.face, true);
            const double u = 0.5 * (surface.FirstUParameter() + surface.LastUParameter());
            const double v = 0.5 * (surface.FirstVParameter() + surface.LastVParameter());
            gp_Pnt p;
            gp_Vec du, dv;
            surface.D1(u, v, p, du, dv);
            gp_Vec normal = du.Crossed(dv);
            if (normal.Magnitude() <= 0.0) continue;
            normal.Normalize();
            // The derivatives give the surface's normal; a reversed face points the other way.
            if (f.face.Orientation() == TopAbs_REVERSED) normal.Reverse();
            const double along = side * normal.Coord(k + 1);
            // A flat face should have its normal almost along axis k, so the value should be near
            // 1 or -1; a smaller one is not relied on and the search goes on.
            if (std::fabs(along) < 0.5) continue;
            // A face on the low Z side with normal (0, 0, 1) gives -1, so the shell faces inward;
            // with normal (0, 0, -1) it gives 1 and faces outward.
            return along < 0.0;
        }
    }
    return std::nullopt;
}

}  // namespace

// Kernel objects on the model's sub-shapes reach these to follow a change of the model.
struct IwBrepOps {
    static void SetFaceShape(IwFace& face, const TopoDS_Shape& shape) {
        IwSurface* old = face.m_surface;
        face.m_topo->shape = shape;
        // GetSurface builds a surface only while this is null, so it is cleared before the call,
        // and the old surface is deleted only after its attributes are copied. Pointers to the old
        // surface are invalid from then on. A surface nobody had asked for stays unbuilt.
        face.m_surface = nullptr;
        if (old) {
            face.GetSurface()->CopyAttributesFrom(*old);
            delete old;
        }
    }
    static void SetEdgeShape(IwEdge& edge, const TopoDS_Shape& shape) {
        IwCurve* old = edge.m_curve;
        edge.m_topo->shape = shape;
        edge.m_curve = nullptr;
        if (old) {
            // The new edge may have no 3D curve, in which case the old curve's attributes have
            // nowhere to go.
            if (IwCurve* curve = edge.GetCurve()) curve->CopyAttributesFrom(*old);
            delete old;
        }
    }
    static IwFace* NewFace(IwBrep* brep, const TopoDS_Shape& shape) {
        return new IwFace(brep, std::unique_ptr<IwTopoData>(new IwTopoData{shape}));
    }
    static IwEdge* NewEdge(IwBrep* brep, const TopoDS_Shape& shape) {
        return new IwEdge(brep, std::unique_ptr<IwTopoData>(new IwTopoData{shape}));
    }
    static IwVertex* NewVertex(IwBrep* brep, const TopoDS_Shape& shape) {
        return new IwVertex(brep, std::unique_ptr<IwTopoData>(new IwTopoData{shape}));
    }

    static void RebuildBody(IwBrepData& d) {
        // The body must be put together again whenever faceShape or the free edges change, since
        // transforms, copies and boxes read it and not the parts. The cached box belonged to the
        // previous body and goes with it.
        TopoDS_Compound body = MakeCompound();
        BRep_Builder builder;
        builder.Add(body, d.faceShape);
        for (const auto& wire : d.wires) builder.Add(body, wire->Topo().shape);
        d.body = body;
        d.box.reset();
    }

    // Moves the model onto its changed shape: each face and free edge keeps its place in the order and its
    // attributes; faces the change made new go at the end.
    static void Rebind(IwBrep* brep, IwBrepData& d, const TopoDS_Shape& faceShape, const IwShapeHistory& history) {
        // Edge attributes, to carry over onto the rebuilt edges.
        std::vector<std::pair<TopoDS_Shape, const IwEdge*>> attributed;
        // The old edges are taken out first, as their attributes are read at the end, long after
        // Invalidate has cleared the cache. The list holds all edges that were built, with or
        // without attributes.
        std::vector<std::unique_ptr<IwEdge>> oldEdges = std::move(d.edges);
        for (const auto& e : oldEdges) attributed.emplace_back(history(e->Topo().shape), e.get());

        TopTools_IndexedMapOfShape map;
        // The map counts from 1, so slot 0 is a filler and an index from the map can be used here
        // directly. The map ignores orientation; this vector keeps the face as it is oriented in
        // the model.
        std::vector<TopoDS_Shape> oriented(1);
        for (TopExp_Explorer e(faceShape, TopAbs_FACE); e.More(); e.Next()) {
            if (map.Add(e.Current()) > int(oriented.size()) - 1) oriented.push_back(e.Current());
        }
        std::vector<bool> used(oriented.size(), false);
        std::vector<std::unique_ptr<IwFace>> faces;
        for (auto& face : d.faces) {
            const TopoDS_Shape moved = history(face->Topo().shape);
            const int index = moved.IsNull() ? 0 : map.FindIndex(moved);
            // A face that vanished has index 0. Where two old faces became the same new one, the
            // first keeps it and the second is dropped.
            if (index == 0 || used[size_t(index)]) continue;
            used[size_t(index)] = true;
            SetFaceShape(*face, oriented[size_t(index)]);
            faces.push_back(std::move(face));
        }
        for (size_t i = 1; i < oriented.size(); ++i)
            if (!used[i]) faces.emplace_back(NewFace(brep, oriented[i]));
        // Face objects that were not moved across are destroyed here, so pointers to them end with
        // this line.
        d.faces = std::move(faces);
        d.faceShape = faceShape;

        std::vector<std::unique_ptr<IwEdge>> wires;
        for (auto& wire : d.wires) {
            const TopoDS_Shape moved = history(wire->Topo().shape);
            if (moved.IsNull()) continue;
            SetEdgeShape(*wire, moved);
            wires.push_back(std::move(wire));
        }
        d.wires = std::move(wires);
        // Must follow the updates of both faceShape and the wires, from which the body is
        // composed.
        RebuildBody(d);
        Invalidate(d);
        // With no edges built beforehand there were no edge attributes to carry, so the cache is
        // left to be built on demand.
        if (attributed.empty()) return;
        Build(brep, d);
        for (const auto& [shape, edge] : attributed) {
            const int index = shape.IsNull() ? 0 : d.edgeMap.FindIndex(shape);
            if (index > 0) CopyEdgeAttributes(*d.edges[size_t(index - 1)], *edge);
        }
    }

    static void CopyEdgeAttributes(IwEdge& to, const IwEdge& from) {
        to.CopyAttributesFrom(from);
        // The source curve is looked at directly, not through GetCurve: a curve never built has no
        // attributes, and there is no reason to build it.
        if (from.m_curve)
            if (IwCurve* curve = to.GetCurve()) curve->CopyAttributesFrom(*from.m_curve);
    }

    // Can take a const model because it drops only what can be worked out again. The edge and
    // vertex objects are destroyed here, so pointers got from GetEdges, GetVertices or the start
    // and end of an edge must be fetched anew; faces and free edges stay.
    static void Invalidate(const IwBrepData& d) {
        d.topologyBuilt = false;
        d.edges.clear();
        d.vertices.clear();
        d.edgeMap.Clear();
        d.vertexMap.Clear();
        d.solver.reset();
        d.box.reset();
    }

    static void Build(IwBrep* brep, const IwBrepData& d) {
        if (d.topologyBuilt) return;
        // Add returns the 1-based index of an edge, old or new, so an index beyond the current
        // count means a first visit. That keeps edge i of the map at position i - 1 of the vector.
        // A sewn cube shows 24 edges through its 6 faces and ends with 12.
        for (const auto& face : d.faces)
            for (TopExp_Explorer e(face->Topo().shape, TopAbs_EDGE); e.More(); e.Next())
                if (d.edgeMap.Add(e.Current()) > int(d.edges.size())) d.edges.emplace_back(NewEdge(brep, e.Current()));
        const auto addVertices = [&](const TopoDS_Shape& edge) {
            for (TopExp_Explorer v(edge, TopAbs_VERTEX); v.More(); v.Next())
                if (d.vertexMap.Add(v.Current()) > int(d.vertices.size()))
                    d.vertices.emplace_back(NewVertex(brep, v.Current()));
        };
        for (const auto& edge : d.edges) addVertices(edge->Topo().shape);
        // Free edges are not put in the edge list, but their vertices do count among the model's
        // vertices.
        for (const auto& wire : d.wires) addVertices(wire->Topo().shape);
        d.topologyBuilt = true;
    }

    // Appends copies of the other's faces and free edges, with every attribute.
    static IwStatus Append(IwBrep* brep, IwBrepData& d, const IwBrepData& other, const IwBrep* otherBrep) {
        return IwGuard([&] {
            // The edges of the other model are needed below to carry their attributes over.
            Build(const_cast<IwBrep*>(otherBrep), other);
            // The geometry is copied and the mesh is not, so the two models share no curves or
            // surfaces afterwards. Copying the whole body at once keeps edges shared between faces
            // shared in the copy too.
            BRepBuilderAPI_Copy copier(other.body, true, false);
            const auto moved = [&](const TopoDS_Shape& s) { return copier.ModifiedShape(s); };
            const size_t firstFace = d.faces.size();
            for (const auto& face : other.faces) {
                d.faces.emplace_back(NewFace(brep, moved(face->Topo().shape)));
                d.faces.back()->CopyAttributesFrom(*face);
                if (face->m_surface) d.faces.back()->GetSurface()->CopyAttributesFrom(*face->m_surface);
            }
            for (const auto& wire : other.wires) {
                d.wires.emplace_back(NewEdge(brep, moved(wire->Topo().shape)));
                CopyEdgeAttributes(*d.wires.back(), *wire);
            }
            TopoDS_Compound faces = MakeCompound();
            BRep_Builder builder;
            // The existing faces go in front as one nested compound; an empty model adds nothing.
            if (!d.faceShape.IsNull() && firstFace > 0) builder.Add(faces, d.faceShape);
            builder.Add(faces, moved(other.faceShape));
            // The copier gives each face unoriented: take its orientation from where it lies in the model.
            Rebind(brep, d, faces, [](const TopoDS_Shape& s) { return s; });
            bool edgeAttributes = false;
            for (const auto& edge : other.edges) edgeAttributes = edgeAttributes || edge->HasAttributes();
            if (!edgeAttributes) return;
            // Rebind leaves the edges built only if the model had some before; this covers the
            // other case and returns at once when they are there.
            Build(brep, d);
            for (const auto& edge : other.edges) {
                const int index = d.edgeMap.FindIndex(moved(edge->Topo().shape));
                if (index > 0) CopyEdgeAttributes(*d.edges[size_t(index - 1)], *edge);
            }
        });
    }
};

IwTopology::IwTopology(IwBrep* brep, std::unique_ptr<IwTopoData> topo)
    : IwObject(nullptr), m_brep(brep), m_topo(std::move(topo)) {}
IwTopology::~IwTopology() = default;

IwPoint3d IwVertex::GetPoint() const { return ToIw(BRep_Tool::Pnt(TopoDS::Vertex(m_topo->shape))); }

IwEdge::~IwEdge() { delete m_curve; }

IwCurve* IwEdge::GetCurve() const {
    if (!m_curve) {
        const TopoDS_Edge& edge = TopoDS::Edge(m_topo->shape);
        if (BRep_Tool::Degenerated(edge)) return nullptr;
        double first = 0, last = 0;
        TopLoc_Location location;
        Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, location, first, last);
        if (curve.IsNull()) return nullptr;
        // The curve is shared with the shape and perhaps with other edges, so a copy is taken
        // before it is moved; transforming the original would alter the model.
        curve = Handle(Geom_Curve)::DownCast(curve->Copy());
        if (!location.IsIdentity()) {
            const gp_Trsf trsf = location.Transformation();
            // Scaling can change the parameters too: on a line scaled by 2, parameter 3 becomes 6.
            // Both ends are converted along with the curve so that the interval still bounds the
            // same piece.
            first = curve->TransformedParameter(first, trsf);
            last = curve->TransformedParameter(last, trsf);
            curve->Transform(trsf);
        }
        // Made without a context, since the edge owns the curve and deletes it.
        m_curve = IwOcc::MakeCurve(nullptr, curve, first, last);
    }
    return m_curve;
}

IwExtent1d IwEdge::GetInterval() const {
    if (IwCurve* curve = GetCurve()) return curve->GetNaturalInterval();
    // Without a curve the interval is 0 to 0.
    return {};
}

IwVertex* IwEdge::GetStartVertex() const {
    IwBrepOps::Build(m_brep, *m_brep->m_data);
    // The flag takes the edge's orientation into account, so a reversed edge starts where its
    // curve ends. The result is null when the edge has no such vertex, as on an unbounded one.
    const TopoDS_Vertex v = TopExp::FirstVertex(TopoDS::Edge(m_topo->shape), true);
    const int index = v.IsNull() ? 0 : m_brep->m_data->vertexMap.FindIndex(v);
    return index > 0 ? m_brep->m_data->vertices[size_t(index - 1)].get() : nullptr;
}

IwVertex* IwEdge::GetEndVertex() const {
    IwBrepOps::Build(m_brep, *m_brep->m_data);
    const TopoDS_Vertex v = TopExp::LastVertex(TopoDS::Edge(m_topo->shape), true);
    const int index = v.IsNull() ? 0 : m_brep->m_data->vertexMap.FindIndex(v);
    return index > 0 ? m_brep->m_data->vertices[size_t(index - 1)].get() : nullptr;
}

bool IwEdge::IsWire() const {
    // Compares object identity: an edge object from a face's list is not free even if its geometry
    // matches a free one.
    for (const auto& wire : m_brep->m_data->wires)
        if (wire.get() == this) return true;
    return false;
}

IwFace::~IwFace() { delete m_surface; }

IwSurface* IwFace::GetSurface() const {
    if (!m_surface) {
        const TopoDS_Face& face = TopoDS::Face(m_topo->shape);
        Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
        if (surface.IsNull()) return nullptr;
        double u0, u1, v0, v1;
        // The surface is limited to the parameter range the face covers, not to the full range of
        // the underlying surface.
        BRepTools::UVBounds(face, u0, u1, v0, v1);
        m_surface = IwOcc::MakeSurface(nullptr, surface, {{u0, u1}, {v0, v1}});
    }
    return m_surface;
}

void IwFace::GetEdges(IwTArray<IwEdge*>& edges) const {
    IwBrepOps::Build(m_brep, *m_brep->m_data);
    edges.RemoveAll();
    TopTools_IndexedMapOfShape seen;
    for (TopExp_Explorer e(m_topo->shape, TopAbs_EDGE); e.More(); e.Next()) {
        // A seam edge is met twice in its face. The side of a cylinder visits four edges, two
        // circles and the seam twice, and three are returned.
        if (seen.Add(e.Current()) <= int(edges.GetSize())) continue;
        // Build has entered the edges of all the model's faces, so the lookup finds an index of at
        // least 1.
        const int index = m_brep->m_data->edgeMap.FindIndex(e.Current());
        edges.Add(m_brep->m_data->edges[size_t(index - 1)].get());
    }
}

IwStatus IwFace::EvaluateNormal(const IwPoint2d& uv, IwVector3d& normal) const {
    IwSurface* surface = GetSurface();
    if (!surface) return IW_ERR_GEOMETRY;
    const IwStatus status = surface->EvaluateNormal(uv, normal);
    // The surface knows nothing of the face's orientation, so the normal is turned here to the
    // face's own side.
    if (status == IW_SUCCESS && m_topo->shape.Orientation() == TopAbs_REVERSED) normal = -normal;
    return status;
}

namespace {

// The shape with one of its faces turned over, its other parts shared.
TopoDS_Shape WithReversed(const TopoDS_Shape& shape, const TopoDS_Shape& face) {
    if (shape.IsSame(face)) return shape.Reversed();
    // Shape types run from compound down to vertex, so from a face on there is no further face
    // inside and the part can be shared unchanged.
    if (shape.ShapeType() >= TopAbs_FACE) return shape;
    TopoDS_Shape copy = shape.EmptyCopied();
    BRep_Builder builder;
    // Orientation and location are not accumulated onto the children: the empty copy carries the
    // parent's own, and they would otherwise be applied twice.
    for (TopoDS_Iterator it(shape, false, false); it.More(); it.Next()) builder.Add(copy, WithReversed(it.Value(), face));
    return copy;
}

}  // namespace

IwStatus IwFace::SwapUV() {
    IwBrepData& d = *m_brep->m_data;
    const TopoDS_Shape face = m_topo->shape;
    return IwGuard([&] {
        // The identity history is enough, because the lookup in Rebind ignores orientation: the
        // face finds itself again and takes on the reversed shape. The face object survives, while
        // its surface object is replaced and the edges are built anew.
        IwBrepOps::Rebind(m_brep, d, WithReversed(d.faceShape, face), [](const TopoDS_Shape& s) { return s; });
    });
}

IwBrep::IwBrep(IwContext& context, double tolerance) : IwObject(&context), m_data(std::make_unique<IwBrepData>()) {
    m_data->tolerance = tolerance;
    // Even an empty model has a compound for its faces, so the body can be composed without
    // testing for a null shape.
    m_data->faceShape = MakeCompound();
    IwBrepOps::RebuildBody(*m_data);
}

IwBrep::~IwBrep() = default;

IwStatus IwBrep::SetTolerance(double tolerance) {
    // The negated test also rejects NaN.
    if (!(tolerance > 0) || !std::isfinite(tolerance)) return IW_ERR_BAD_ARGUMENT;
    m_data->tolerance = tolerance;
    return IW_SUCCESS;
}

double IwBrep::GetTolerance() const { return m_data->tolerance; }

void IwBrep::GetFaces(IwTArray<IwFace*>& faces) const {
    faces.RemoveAll();
    for (const auto& face : m_data->faces) faces.Add(face.get());
}

void IwBrep::GetCurves(IwTArray<IwCurve*>& curves) const {
    curves.RemoveAll();
    // Gives the curves of the free edges only; those of face edges are reached through the edges.
    for (const auto& wire : m_data->wires)
        if (IwCurve* curve = wire->GetCurve()) curves.Add(curve);
}

void IwBrep::GetWireEdges(IwTArray<IwEdge*>& edges) const {
    edges.RemoveAll();
    for (const auto& wire : m_data->wires) edges.Add(wire.get());
}

void IwBrep::GetEdges(IwTArray<IwEdge*>& edges) const {
    BuildEdges();
    edges.RemoveAll();
    // Edges of faces come first, then the free edges, which the cache does not hold.
    for (const auto& edge : m_data->edges) edges.Add(edge.get());
    for (const auto& wire : m_data->wires) edges.Add(wire.get());
}

void IwBrep::GetVertices(IwTArray<IwVertex*>& vertices) const {
    BuildEdges();
    vertices.RemoveAll();
    for (const auto& vertex : m_data->vertices) vertices.Add(vertex.get());
}

bool IwBrep::IsEmpty() const { return m_data->faces.empty() && m_data->wires.empty(); }

void IwBrep::Invalidate() const { IwBrepOps::Invalidate(*m_data); }
void IwBrep::BuildEdges() const { IwBrepOps::Build(const_cast<IwBrep*>(this), *m_data); }

IwStatus IwBrep::CreateWireEdgeFromCurve(const IwCurve& curve, const IwExtent1d& interval, IwEdge** edge) {
    if (edge) *edge = nullptr;
    // Rejects an empty or backward interval, and one with NaN.
    if (!(interval.GetMax() > interval.GetMin())) return IW_ERR_BAD_ARGUMENT;
    // Stays a failure unless the block runs to its end, since an early return from the lambda
    // cannot carry a status by itself.
    IwStatus made = IW_ERR_GEOMETRY;
    const IwStatus status = IwGuard([&] {
        // The edge gets its own copy, so later changes to the caller's curve do not reach the
        // model.
        const Handle(Geom_Curve) copy = Handle(Geom_Curve)::DownCast(curve.Geom().curve->Copy());
        BRepBuilderAPI_MakeEdge maker(copy, interval.GetMin(), interval.GetMax());
        if (!maker.IsDone()) return;
        m_data->wires.emplace_back(IwBrepOps::NewEdge(this, maker.Edge()));
        if (IwCurve* own = m_data->wires.back()->GetCurve()) own->CopyAttributesFrom(curve);
        if (edge) *edge = m_data->wires.back().get();
        IwBrepOps::RebuildBody(*m_data);
        // The new edge may bring new vertices, so the cache must go. The edge handed back is a
        // free one and is not affected, unlike edges fetched from faces earlier.
        Invalidate();
        made = IW_SUCCESS;
    });
    return status == IW_SUCCESS ? made : status;
}

IwStatus IwBrep::MergeBrep(const IwBrep& other, long mergeType) {
    if (mergeType != 0) return IW_ERR_BAD_ARGUMENT;
    // Appending a model to itself would grow the face list while it is being walked, so a
    // temporary copy is merged instead. Copy sets the pointer to null on failure, which delete
    // accepts.
    if (&other == this) {
        IwBrep* copy = nullptr;
        IwStatus status = Copy(copy);
        if (status == IW_SUCCESS) status = MergeBrep(*copy, 0);
        delete copy;
        return status;
    }
    return IwBrepOps::Append(this, *m_data, *other.m_data, &other);
}

IwStatus IwBrep::Transform(const IwAxis2Placement& placement, const IwVector3d* scale) {
    gp_Trsf trsf;
    const IwStatus status = MakeTrsf(placement, scale, trsf);
    if (status != IW_SUCCESS) return status;
    return IwGuard([&] {
        // The whole body is transformed in one go, so that parts shared between faces and free
        // edges stay shared. The last argument asks for copied geometry, and the same transform
        // then tells Rebind what each old sub-shape became.
        BRepBuilderAPI_Transform transform(m_data->body, trsf, true);
        const auto moved = [&](const TopoDS_Shape& s) { return transform.ModifiedShape(s); };
        IwBrepOps::Rebind(this, *m_data, moved(m_data->faceShape), moved);
    });
}

IwStatus IwBrep::Mirror(const IwAxis2Placement& placement) {
    return IwGuard([&] {
        gp_Trsf trsf;
        // Mirrors through the XY plane of the axis system that ToOccAx2 returns, not through its
        // origin or an axis.
        trsf.SetMirror(ToOccAx2(placement));
        BRepBuilderAPI_Transform transform(m_data->body, trsf, true);
        const auto moved = [&](const TopoDS_Shape& s) { return transform.ModifiedShape(s); };
        IwBrepOps::Rebind(this, *m_data, moved(m_data->faceShape), moved);
    });
}

IwStatus IwBrep::CalculateBoundingBox(IwExtent3d& box, const IwAxis2Placement* frame) const {
    box = IwExtent3d();
    if (IsEmpty()) return IW_ERR_NO_SOLUTION;
    return IwGuard([&] {
        Bnd_Box bounds;
        if (frame) {
            gp_Trsf trsf;
            // This transformation takes model coordinates into the frame's. The model itself is
            // moved and measured there, because turning the corners of a model-axis box would give
            // a larger box.
            trsf.SetTransformation(gp_Ax3(ToOccAx2(*frame)));
            bounds = OptimalBox(BRepBuilderAPI_Transform(m_data->body, trsf, true).Shape());
        } else {
            // The tight box is costly, so it is kept until the body or the cache is next reset;
            // boxes in a frame are worked out on each call.
            if (!m_data->box) m_data->box = OptimalBox(m_data->body);
            bounds = *m_data->box;
        }
        // A body without geometry to measure leaves the result empty, so callers should test
        // IsEmpty as well as the status.
        if (bounds.IsVoid()) return;
        double x0, y0, z0, x1, y1, z1;
        bounds.Get(x0, y0, z0, x1, y1, z1);
        box.Add(IwPoint3d(x0, y0, z0));
        box.Add(IwPoint3d(x1, y1, z1));
    });
}

IwStatus IwBrep::CalculateLooseBoundingBox(IwExtent3d& box) const {
    box = IwExtent3d();
    if (IsEmpty()) return IW_ERR_NO_SOLUTION;
    return IwGuard([&] {
        Bnd_Box bounds;
        // Adds shape tolerances and may box curved faces by their poles, so the result can be
        // larger than the tight box but comes faster. It neither uses nor fills the kept box.
        BRepBndLib::Add(m_data->body, bounds, false);
        if (bounds.IsVoid()) return;
        double x0, y0, z0, x1, y1, z1;
        bounds.Get(x0, y0, z0, x1, y1, z1);
        box.Add(IwPoint3d(x0, y0, z0));
        box.Add(IwPoint3d(x1, y1, z1));
    });
}

IwStatus IwBrep::Copy(IwBrep*& copy) const {
    // The copy is registered with the same context, which owns it unless the caller deletes it
    // first.
    copy = new IwBrep(*GetContext(), m_data->tolerance);
    copy->CopyAttributesFrom(*this);
    const IwStatus status = IwBrepOps::Append(copy, *copy->m_data, *m_data, this);
    if (status != IW_SUCCESS) {
        delete copy;
        copy = nullptr;
        return status;
    }
    // The copy's geometry is the same, so is its box.
    copy->m_data->box = m_data->box;
    return status;
}

IwStatus IwBrep::UpdateAfterSewing() {
    return IwGuard([&] {
        TopoDS_Compound result = MakeCompound();
        BRep_Builder builder;
        for (TopoDS_Iterator it(m_data->faceShape); it.More(); it.Next()) {
            const TopoDS_Shape& part = it.Value();
            // Only a closed shell bounds a volume; an open one, or any part that is not a shell,
            // is passed on unchanged.
            if (part.ShapeType() == TopAbs_SHELL && BRep_Tool::IsClosed(part)) {
                BRepBuilderAPI_MakeSolid maker(TopoDS::Shell(part));
                if (maker.IsDone()) {
                    TopoDS_Solid solid = maker.Solid();
                    // The quick reading of a flat side face is tried first, and the point
                    // classifier runs only when that gives no answer. Either way the solid ends up
                    // with its faces pointing outward.
                    if (const std::optional<bool> inward = FacesInwardBySide(solid)) {
                        if (*inward) solid.Reverse();
                    } else {
                        BRepLib::OrientClosedSolid(solid);
                    }
                    builder.Add(result, solid);
                    continue;
                }
            }
            builder.Add(result, part);
        }
        // The solids are made of the same faces, so each is found under its own shape and just
        // takes the orientation it has in the solid.
        IwBrepOps::Rebind(this, *m_data, result, [](const TopoDS_Shape& s) { return s; });
    });
}

namespace {

// Reports sewing progress to the callback, which may stop it.
class SewProgress : public Message_ProgressIndicator {
public:
    explicit SewProgress(const IwSewCallback& callback) : m_callback(callback) {}
    Standard_Boolean UserBreak() override { return m_stopped; }
    void Show(const Message_ProgressScope&, const Standard_Boolean) override {
        // A callback that returns false stops the sewing, and the flag is not cleared again.
        // Without a callback the sewing cannot be stopped.
        if (m_callback && !m_callback(GetPosition())) m_stopped = true;
    }

private:
    // Held by reference, so the callback must outlive this object; DoSewing passes the member of
    // the running IwSew.
    const IwSewCallback& m_callback;
    bool m_stopped = false;
};

}  // namespace

IwSew::IwSew(IwSewCallback callback, double tolerance, long sewFaces, long cutFreeEdges)
    : m_callback(std::move(callback)), m_tolerance(tolerance), m_sewFaces(sewFaces), m_cutFreeEdges(cutFreeEdges) {}

void IwSew::SetOptions(long nonManifold, long floatingEdges, long sameParameter, long localTolerance) {
    m_nonManifold = nonManifold, m_floatingEdges = floatingEdges;
    m_sameParameter = sameParameter, m_localTolerance = localTolerance;
}

IwStatus IwSew::DoSewing(IwBrep& brep, const IwTArray<IwVertex*>*, const IwTArray<IwEdge*>*, long& sewnEdges,
                         long& freeEdges, long& multipleEdges, long& degenerated) {
    // The counts are cleared first, so they read zero when the call ends early.
    sewnEdges = freeEdges = multipleEdges = degenerated = 0;
    if (!(m_tolerance > 0) || !std::isfinite(m_tolerance)) return IW_ERR_BAD_ARGUMENT;
    IwBrepData& d = *brep.m_data;
    // A model of free edges alone has nothing to sew, which counts as success.
    if (d.faces.empty()) return IW_SUCCESS;
    bool stopped = false;
    const IwStatus status = IwGuard([&] {
        BRepBuilderAPI_Sewing sewing(m_tolerance, m_sewFaces != 0, true, m_cutFreeEdges != 0, m_nonManifold != 0);
        sewing.SetFloatingEdgesMode(m_floatingEdges != 0);
        sewing.SetSameParameterMode(m_sameParameter != 0);
        sewing.SetLocalTolerancesMode(m_localTolerance != 0);
        sewing.Add(d.faceShape);
        Handle(SewProgress) progress = new SewProgress(m_callback);
        sewing.Perform(progress->Start());
        const TopoDS_Shape sewn = sewing.SewedShape();
        // Checked before Rebind, so a stopped sewing leaves the model as it was. The flag carries
        // this outside the lambda, where it becomes IW_ERR_GENERAL.
        if (progress->UserBreak() || sewn.IsNull()) {
            stopped = true;
            return;
        }
        sewnEdges = sewing.NbContigousEdges();
        freeEdges = sewing.NbFreeEdges();
        multipleEdges = sewing.NbMultipleEdges();
        degenerated = sewing.NbDegeneratedShapes();
        TopoDS_Compound faces = MakeCompound();
        BRep_Builder().Add(faces, sewn);
        // Sewing records changed sub-shapes and changed whole shapes separately, so both are
        // asked; a shape in neither record stands for itself.
        IwBrepOps::Rebind(&brep, d, faces, [&](const TopoDS_Shape& s) {
            if (sewing.IsModifiedSubShape(s)) return sewing.ModifiedSubShape(s);
            if (sewing.IsModified(s)) return sewing.Modified(s);
            return s;
        });
    });
    if (status != IW_SUCCESS) return status;
    return stopped ? IW_ERR_GENERAL : IW_SUCCESS;
}

IwBrep* IwOcc::MakeBrep(IwContext& context, const TopoDS_Shape& shape, double tolerance) {
    auto* brep = new IwBrep(context, tolerance);
    // A null shape gives an empty model rather than a null pointer.
    if (shape.IsNull()) return brep;
    IwBrepData& d = *brep->m_data;
    TopoDS_Compound faces = MakeCompound();
    std::vector<TopoDS_Shape> wires;
    Split(shape, faces, wires);
    TopTools_IndexedMapOfShape seenFaces, seenWires;
    for (TopExp_Explorer e(faces, TopAbs_FACE); e.More(); e.Next())
        if (seenFaces.Add(e.Current()) > int(d.faces.size()))
            d.faces.emplace_back(IwBrepOps::NewFace(brep, e.Current()));
    for (const TopoDS_Shape& wire : wires)
        if (seenWires.Add(wire) > int(d.wires.size())) d.wires.emplace_back(IwBrepOps::NewEdge(brep, wire));
    d.faceShape = faces;
    IwBrepOps::RebuildBody(d);
    return brep;
}

// Refers to the model's current body, so a later change shows through the reference; copy the
// shape to keep the present state.
const TopoDS_Shape& IwOcc::Shape(const IwBrep& brep) { return brep.m_data->body; }
