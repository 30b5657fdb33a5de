/*
 * Finds the points of one or more B-reps nearest to a given point. Each B-rep keeps a cache of its
 * vertices, edges and faces with bounding boxes and prepared Open CASCADE extrema searches, built
 * on the first solve and reused while the tolerance stays the same. Solve gathers candidates from
 * one B-rep, going from vertices to edges to faces so that early finds prune later searches.
 * SolveAll then merges the candidates of all the B-reps, drops those that are too far or repeat a
 * point, and turns the rest into solutions.
 */
#include "iwsolver.h"
#include "iwbrepdata.h"
#include "iwoccutil.h"
#include "iwsolvercache.h"
#include <BRepBndLib.hxx>
#include <Extrema_POnCurv.hxx>
#include <Extrema_POnSurf.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <cmath>
#include <limits>

IwSolverCache::IwSolverCache(const IwBrep& brep, double tolerance) : tolerance(tolerance) {
    IwTArray<IwVertex*> vertexList;
    brep.GetVertices(vertexList);
    for (IwVertex* vertex : vertexList) vertices.push_back({vertex, ToOcc(vertex->GetPoint())});
    IwTArray<IwEdge*> edgeList;
    brep.GetEdges(edgeList);
    for (IwEdge* edge : edgeList) {
        IwCurve* curve = edge->GetCurve();
        if (!curve) continue;
        Edge e;
        // A wire edge is reported as its curve, any other edge as itself.
        e.object = edge->IsWire() ? static_cast<IwObject*>(curve) : edge;
        e.start = edge->GetStartVertex();
        e.end = edge->GetEndVertex();
        e.first = curve->GetNaturalInterval().GetMin();
        e.last = curve->GetNaturalInterval().GetMax();
        // The false flag makes the box come from the geometry and not from a triangulation, which
        // could cut inside the true curve and spoil the box as a lower bound.
        BRepBndLib::Add(edge->Topo().shape, e.box, false);
        // The extrema search keeps a pointer to this adaptor, so the adaptor lives on the heap,
        // where moving the Edge into the list does not disturb it.
        e.curve = new GeomAdaptor_Curve(curve->Geom().curve, e.first, e.last);
        e.extrema = std::make_unique<Extrema_ExtPC>();
        e.extrema->Initialize(*e.curve, e.first, e.last, 1e-10);
        edges.push_back(std::move(e));
    }
    IwTArray<IwFace*> faceList;
    brep.GetFaces(faceList);
    for (IwFace* face : faceList) {
        IwSurface* surface = face->GetSurface();
        if (!surface) continue;
        const IwExtent2d& d = surface->GetUVDomain();
        Face f;
        f.face = face;
        BRepBndLib::Add(face->Topo().shape, f.box, false);
        f.surface = new GeomAdaptor_Surface(surface->Geom().surface, d.u.GetMin(), d.u.GetMax(), d.v.GetMin(),
                                            d.v.GetMax());
        f.extrema = std::make_unique<Extrema_ExtPS>();
        f.extrema->Initialize(*f.surface, d.u.GetMin(), d.u.GetMax(), d.v.GetMin(), d.v.GetMax(), 1e-10, 1e-10);
        // Only minima matter for a nearest point, so the search is told to leave out the maxima.
        f.extrema->SetFlag(Extrema_ExtFlag_MIN);
        // The extrema search covers the whole rectangular domain; the classifier later tells
        // whether a found (u, v) lies within the face's own boundary.
        f.classifier = std::make_unique<BRepTopAdaptor_FClass2d>(TopoDS::Face(face->Topo().shape), 1e-9);
        faces.push_back(std::move(f));
    }
}

namespace {

// Distance from the point to the box, 0 inside it, and so never more than the distance to what the
// box encloses. For the unit cube and (4, 5, 0.5) the gaps are 3, 4 and 0, giving 5. A void box
// gives infinity and sorts last.
double BoxDistance(const Bnd_Box& box, const gp_Pnt& p) {
    if (box.IsVoid()) return std::numeric_limits<double>::infinity();
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    const double dx = std::max({0.0, x0 - p.X(), p.X() - x1});
    const double dy = std::max({0.0, y0 - p.Y(), p.Y() - y1});
    const double dz = std::max({0.0, z0 - p.Z(), p.Z() - z1});
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

struct Candidate {
    int rank;  // 0 vertex, 1 edge or curve, 2 face: the lower rank names a shared point
    IwObject* object;
    double parameters[2];
    gp_Pnt point;
    double distance;
};

// The objects in the order of their lower bounds, so that the nearest found early prunes the rest.
template <class Item>
std::vector<std::pair<double, const Item*>> ByBound(const std::vector<Item>& items, const gp_Pnt& p) {
    std::vector<std::pair<double, const Item*>> order;
    order.reserve(items.size());
    for (const Item& item : items) order.emplace_back(BoxDistance(item.box, p), &item);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return order;
}

// Appends to found and doesn't clear it, so candidates of several B-reps pile up there. The best
// distance is local to the call and serves only to prune; the final choice is left to SolveAll.
void Solve(const IwSolverCache& cache, const gp_Pnt& p, double tolerance, std::vector<Candidate>& found) {
    double best = std::numeric_limits<double>::infinity();
    for (const auto& v : cache.vertices) {
        const double d = p.Distance(v.point);
        found.push_back({0, v.vertex, {0, 0}, v.point, d});
        best = std::min(best, d);
    }
    for (const auto& [bound, edge] : ByBound(cache.edges, p)) {
        // The items are sorted by bound, so all later ones are too far as well. The tolerance
        // keeps near ties: with best 5 and tolerance 0.01, a box at 5.005 is still searched and
        // one at 5.02 ends the loop.
        if (bound > best + tolerance) break;
        try {
            edge->extrema->Perform(p);
            if (!edge->extrema->IsDone()) continue;
            for (int i = 1; i <= edge->extrema->NbExt(); ++i) {
                const Extrema_POnCurv& on = edge->extrema->Point(i);
                const gp_Pnt q = on.Value();
                // An end of the edge is its vertex's point.
                if (edge->start && q.Distance(ToOcc(edge->start->GetPoint())) <= tolerance) continue;
                if (edge->end && q.Distance(ToOcc(edge->end->GetPoint())) <= tolerance) continue;
                const double d = p.Distance(q);
                found.push_back({1, edge->object, {on.Parameter(), 0}, q, d});
                best = std::min(best, d);
            }
        } catch (const Standard_Failure&) {
            // No interior extremum (a point on a circle's axis): the edge's ends stand for it.
        }
    }
    for (const auto& [bound, face] : ByBound(cache.faces, p)) {
        if (bound > best + tolerance) break;
        try {
            face->extrema->Perform(p);
            if (!face->extrema->IsDone()) continue;
            for (int i = 1; i <= face->extrema->NbExt(); ++i) {
                const Extrema_POnSurf& on = face->extrema->Point(i);
                double u, v;
                on.Parameter(u, v);
                // Points on the boundary belong to the edges, outside it to nothing.
                if (face->classifier->Perform(gp_Pnt2d(u, v)) != TopAbs_IN) continue;
                const double d = std::sqrt(face->extrema->SquareDistance(i));
                found.push_back({2, face->face, {u, v}, on.Value(), d});
                best = std::min(best, d);
            }
        } catch (const Standard_Failure&) {
            // No interior extremum (a point on a cylinder's axis): the face's edges stand for it.
        }
    }
}

// Success with no solutions means that there was no B-rep with content or that the nearest point
// lies beyond the bound. IW_ERR_NO_SOLUTION is kept for B-reps with content that yielded no
// candidate.
IwStatus SolveAll(const IwTArray<const IwBrep*>& shape, const IwPoint3d& point, long operation, long requested,
                  double tolerance, double bound, IwSolutionArray& solutions) {
    solutions.RemoveAll();
    if (operation != IW_SO_MINIMIZE || (requested != IW_SR_ALL && requested != IW_SR_SINGLE) || !(tolerance > 0))
        return IW_ERR_BAD_ARGUMENT;
    std::vector<Candidate> found;
    bool any = false;
    const IwStatus status = IwGuard([&] {
        const gp_Pnt p = ToOcc(point);
        for (const IwBrep* brep : shape) {
            if (!brep || brep->IsEmpty()) continue;
            any = true;
            const IwBrepData& d = brep->Data();
            // The cache is built inside the guard, so an Open CASCADE exception during its
            // construction also ends as a status.
            if (!d.solver || d.solver->tolerance != tolerance) d.solver = std::make_unique<IwSolverCache>(*brep, tolerance);
            Solve(*d.solver, p, tolerance, found);
        }
    });
    if (status != IW_SUCCESS) return status;
    if (!any) return IW_SUCCESS;
    if (found.empty()) return IW_ERR_NO_SOLUTION;
    double least = std::numeric_limits<double>::infinity();
    for (const Candidate& c : found) least = std::min(least, c.distance);
    if (least > bound) return IW_SUCCESS;
    // Puts vertices before edges and edges before faces, so that in the loop below the lowest rank
    // claims a shared point. Where one B-rep's corner touches another's face, the vertex is kept
    // and the face dropped.
    std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });
    std::vector<const Candidate*> kept;
    for (const Candidate& c : found) {
        if (c.distance > least + tolerance) continue;
        const bool same = std::any_of(kept.begin(), kept.end(),
                                      [&](const Candidate* k) { return k->point.Distance(c.point) <= tolerance; });
        // The pointers refer into found, which must not grow or be reordered from here on.
        if (!same) kept.push_back(&c);
    }
    if (requested == IW_SR_SINGLE) {
        // kept can't be empty here, as the first candidate within tolerance of the least distance
        // always enters it. The smallest distance wins even over a lower rank: a face at 4.9995
        // beats a vertex at 5.0. On an exact tie the first, of lower rank, is taken.
        const auto nearest = std::min_element(kept.begin(), kept.end(), [](const Candidate* a, const Candidate* b) {
            return a->distance < b->distance;
        });
        kept = {*nearest};
    }
    for (const Candidate* c : kept) {
        IwSolution s;
        s.objects.Add(c->object);
        // The number of parameters follows the rank: none for a vertex, the curve parameter for an
        // edge, u and v for a face.
        if (c->rank == 1) s.parameters.Add(c->parameters[0]);
        if (c->rank == 2) {
            s.parameters.Add(c->parameters[0]);
            s.parameters.Add(c->parameters[1]);
        }
        s.point = ToIw(c->point);
        s.distance = c->distance;
        solutions.Add(s);
    }
    return IW_SUCCESS;
}

}  // namespace

// Solves for a list of one B-rep. The unnamed IwSolution argument is ignored.
IwStatus IwTopologySolver::BrepPointSolve(const IwBrep& brep, const IwPoint3d& point, long operation,
                                          long requested, double tolerance, double bound, const IwSolution*,
                                          IwSolutionArray& solutions) {
    IwTArray<const IwBrep*> shape;
    shape.Add(&brep);
    return SolveAll(shape, point, operation, requested, tolerance, bound, solutions);
}

// The nearest distance is taken over the whole list, so a B-rep farther away than another by more
// than the tolerance adds no solution.
IwStatus IwTopologySolver::ShapePointSolve(const IwTArray<const IwBrep*>& shape, const IwPoint3d& point,
                                           long operation, long requested, double tolerance, double bound,
                                           const IwSolution*, IwSolutionArray& solutions) {
    return SolveAll(shape, point, operation, requested, tolerance, bound, solutions);
}
