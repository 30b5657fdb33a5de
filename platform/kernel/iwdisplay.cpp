// The kernel operations only the display uses: iso lines of a face clipped to it, the face's trim state and
// the raw NURBS data the renderer takes. Nothing here draws; platform/kernel/gfx does.
#include "iwbrepdata.h"
#include "iwoccutil.h"
#include "iwtess.h"
#include <BRepAdaptor_Curve.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GCPnts_TangentialDeflection.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Precision.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <cmath>
#include <vector>

// Measures the arc length over the interval and compares it with the tolerance, so a closed curve
// whose ends meet is still not degenerate. A curve whose length cannot be computed counts as
// degenerate.
bool IwCurve::IsDegenerate(const IwExtent1d& interval, double tolerance) const {
    double length = 0;
    const IwStatus status = IwGuard([&] {
        const GeomAdaptor_Curve adaptor(Geom().curve, interval.GetMin(), interval.GetMax());
        length = GCPnts_AbscissaPoint::Length(adaptor, interval.GetMin(), interval.GetMax());
    });
    // Written as a negated comparison so that a length that is not a number also counts as
    // degenerate.
    return status != IW_SUCCESS || !(length > tolerance);
}

// The knots come out as the flat sequence, each repeated by its multiplicity: a clamped cubic with
// 4 poles gives order 4 and 8 knots. Weights stay empty for a non-rational curve, so a caller must
// take an empty array as all weights equal.
void IwBSplineCurve::GetNurbsData(IwTArray<double>& knots, IwTArray<IwPoint3d>& poles, IwTArray<double>& weights,
                                  long& order) const {
    knots.RemoveAll();
    poles.RemoveAll();
    weights.RemoveAll();
    const auto spline = Handle(Geom_BSplineCurve)::DownCast(Geom().curve);
    order = spline->Degree() + 1;
    for (int i = 1; i <= spline->NbPoles(); ++i) poles.Add(ToIw(spline->Pole(i)));
    if (spline->IsRational())
        for (int i = 1; i <= spline->NbPoles(); ++i) weights.Add(spline->Weight(i));
    const TColStd_Array1OfReal& flat = spline->KnotSequence();
    for (int i = flat.Lower(); i <= flat.Upper(); ++i) knots.Add(flat(i));
}

// Each of the four bounds is replaced on its own, and only when infinite. A full cylinder keeps
// its own u range of 0 to 2π, while its endless v range is taken from m_domain.
IwExtent2d IwSurface::GetKnotRange() const {
    double u0, u1, v0, v1;
    m_geom->surface->Bounds(u0, u1, v0, v1);
    const IwExtent2d& d = m_domain;
    return {{Precision::IsInfinite(u0) ? d.u.GetMin() : u0, Precision::IsInfinite(u1) ? d.u.GetMax() : u1},
            {Precision::IsInfinite(v0) ? d.v.GetMin() : v0, Precision::IsInfinite(v1) ? d.v.GetMax() : v1}};
}

// Type 0 fixes u at the value, any other type fixes v. The curve spans the surface's whole knot
// range, not the face's trimmed part, and stays null if building it fails.
IwStatus IwSurface::CreateIsoCurve(IwContext& context, long type, double value, double, IwCurve*& curve) const {
    curve = nullptr;
    const IwExtent2d range = GetKnotRange();
    return IwGuard([&] {
        const Handle(Geom_Curve) iso = type == 0 ? m_geom->surface->UIso(value) : m_geom->surface->VIso(value);
        // An iso line at fixed u is parametrized by v and the other way round, so its ends come
        // from the opposite direction's range. GetKnotRange has already replaced infinite ends, as
        // on a plane.
        const IwExtent1d along = type == 0 ? range.v : range.u;
        curve = IwOcc::MakeCurve(&context, iso, along.GetMin(), along.GetMax());
    });
}

IwExtent2d IwFace::GetUVDomain() const {
    double u0, u1, v0, v1;
    BRepTools::UVBounds(TopoDS::Face(m_topo->shape), u0, u1, v0, v1);
    return {{u0, u1}, {v0, v1}};
}

// A second wire, such as a hole, rules the face out at once. After that each edge must run along a
// side of the UV box: a rectangle passes, while an L-shape fails at the edges of its notch, which
// are parallel to the sides but inside the box.
bool IwFace::IsNaturallyTrimmed() const {
    const TopoDS_Face& face = TopoDS::Face(m_topo->shape);
    int wires = 0;
    for (TopExp_Explorer w(face, TopAbs_WIRE); w.More(); w.Next()) ++wires;
    if (wires != 1) return false;
    const IwExtent2d d = GetUVDomain();
    // Makes the side test relative to the larger extent: a 10 by 2 domain allows 1e-8. The tiny
    // floor keeps the scale above zero for a collapsed domain.
    const double scale = std::max({std::fabs(d.u.GetLength()), std::fabs(d.v.GetLength()), 1e-300});
    const auto onSide = [&](double value, const IwExtent1d& side) {
        return std::fabs(value - side.GetMin()) <= 1e-9 * scale || std::fabs(value - side.GetMax()) <= 1e-9 * scale;
    };
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
        double first = 0, last = 0;
        const Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(TopoDS::Edge(e.Current()), face, first, last);
        const auto line = Handle(Geom2d_Line)::DownCast(pcurve);
        // Only a parameter curve held as a line passes; an edge without one, or a straight spline,
        // gives false.
        if (line.IsNull()) return false;
        // One point is enough, because the direction tests below make the other coordinate
        // constant along the line.
        const gp_Pnt2d p = line->Value(first);
        const gp_Dir2d dir = line->Direction();
        // Along u at a v side, or along v at a u side.
        if (std::fabs(dir.Y()) <= 1e-12 && onSide(p.Y(), d.v)) continue;
        if (std::fabs(dir.X()) <= 1e-12 && onSide(p.X(), d.u)) continue;
        return false;
    }
    return true;
}

// The first shell that holds the face decides. IsSame ignores orientation, so a face reversed
// within its shell is still found; a face in no shell is not closed.
bool IwFace::IsClosed() const {
    for (TopExp_Explorer s(m_brep->Data().faceShape, TopAbs_SHELL); s.More(); s.Next())
        for (TopExp_Explorer f(s.Current(), TopAbs_FACE); f.More(); f.Next())
            if (f.Current().IsSame(m_topo->shape)) return BRep_Tool::IsClosed(s.Current());
    return false;
}

namespace {
struct CBoundarySegment {
    gp_Pnt2d from, to;
};

// The face's boundary in its parameter plane: each edge's curve on the face as a polyline within the deflection.
// False when an edge has no curve on the face.
bool BoundarySegments(const TopoDS_Face& face, double deflection, std::vector<CBoundarySegment>& segments) {
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
        double first = 0, last = 0;
        const Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(TopoDS::Edge(e.Current()), face, first, last);
        if (pcurve.IsNull()) return false;
        const Geom2dAdaptor_Curve adaptor(pcurve, first, last);
        // At least two points are asked for, so a straight edge still yields a segment; curved
        // ones are also split by an angular limit of 0.2 radians.
        const GCPnts_TangentialDeflection points(adaptor, first, last, 0.2, deflection, 2);
        for (int i = 2; i <= points.NbPoints(); ++i) {
            const gp_Pnt p = points.Value(i - 1), q = points.Value(i);
            segments.push_back({{p.X(), p.Y()}, {q.X(), q.Y()}});
        }
    }
    return true;
}

// Where the parameter segment from a to b crosses the boundary, as parameters between 0 and 1.
std::vector<double> Crossings(const gp_Pnt2d& a, const gp_Pnt2d& b, const std::vector<CBoundarySegment>& segments) {
    std::vector<double> at;
    const gp_Vec2d d(a, b);
    for (const CBoundarySegment& segment : segments) {
        const gp_Vec2d e(segment.from, segment.to);
        // Solves a + s·d = from + t·e by cross products. For a (0,0), b (4,0) and a piece from
        // (1,-1) to (1,1), cross is 8, s = 2/8 = 0.25 and t = 4/8 = 0.5.
        const double cross = d.Crossed(e);
        // A boundary piece along the segment adds no crossing: its ends are where the neighbouring pieces cross.
        if (std::fabs(cross) <= 1e-14 * d.Magnitude() * e.Magnitude()) continue;
        const gp_Vec2d w(a, segment.from);
        const double s = w.Crossed(e) / cross;
        const double t = w.Crossed(d) / cross;
        // The ends of the segment are left out because the caller adds 0 and 1 itself. The slack
        // on t keeps a crossing at a vertex between two pieces from being lost to rounding; it may
        // then appear twice, which the caller's spacing test absorbs.
        if (s > 0.0 && s < 1.0 && t >= -1e-9 && t <= 1.0 + 1e-9) at.push_back(s);
    }
    std::sort(at.begin(), at.end());
    return at;
}
}  // namespace

// On success the pieces run from 0 to 1 without gaps, and neighbours differ in class. Both
// arguments are checked even when the crossings make initialIntervals unnecessary.
IwStatus IwFace::CurveOnClassify(const IwPoint2d& a, const IwPoint2d& b, double tolerance, long initialIntervals,
                                 std::vector<IwClassifiedInterval>& pieces) const {
    pieces.clear();
    if (initialIntervals < 1 || !(tolerance > 0)) return IW_ERR_BAD_ARGUMENT;
    const TopoDS_Face& face = TopoDS::Face(m_topo->shape);
    const IwExtent2d d = GetUVDomain();
    // The classifier's tolerance in parameter units, against the size of the face's domain.
    const double uvTolerance = tolerance * std::max(d.u.GetLength(), d.v.GetLength());
    const gp_Pnt2d from(a.u, a.v), to(b.u, b.v);
    const auto classAt = [&](double s) {
        const gp_Pnt2d p(a.u + s * (b.u - a.u), a.v + s * (b.v - a.v));
        const TopAbs_State state = BRepClass_FaceClassifier(face, p, uvTolerance).State();
        return state == TopAbs_IN ? IW_PC_INSIDE : state == TopAbs_ON ? IW_PC_BOUNDARY : IW_PC_OUTSIDE;
    };
    const auto add = [&](double start, double end, long pointClass) {
        // Extends the last piece when the class has not changed, as at a seam crossed inside the
        // face: inside over 0 to 0.4 and again over 0.4 to 1 becomes one piece.
        if (!pieces.empty() && pieces.back().pointClass == pointClass) pieces.back().interval = {pieces.back().interval.GetMin(), end};
        else pieces.push_back({{start, end}, pointClass});
    };
    return IwGuard([&] {
        // The class changes only where the segment crosses the boundary: one classification between each two
        // crossings, rather than a search along the whole segment.
        std::vector<CBoundarySegment> segments;
        // The deflection is scaled by the segment's length, since tolerance is a fraction of the
        // segment. A segment of no length has no direction to intersect and takes the sampling
        // path below.
        if (from.Distance(to) > 0 && BoundarySegments(face, tolerance * from.Distance(to), segments)) {
            // Crossings closer than the tolerance to the previous cut are dropped. With tolerance
            // 0.01, crossings at 0.005, 0.3, 0.304 and 0.995 leave 0, 0.3 and 1, the last one
            // giving way to the end.
            std::vector<double> cuts{0.0};
            for (double s : Crossings(from, to, segments))
                if (s - cuts.back() > tolerance) cuts.push_back(s);
            // The size test protects the starting 0 when the tolerance is 1 or more.
            if (1.0 - cuts.back() <= tolerance && cuts.size() > 1) cuts.pop_back();
            cuts.push_back(1.0);
            // The midpoint stands for the whole piece, as far from both cuts as possible. A piece
            // that runs along an edge is therefore classed as boundary.
            for (size_t i = 1; i < cuts.size(); ++i) add(cuts[i - 1], cuts[i], classAt((cuts[i - 1] + cuts[i]) / 2));
            return;
        }
        double start = 0.0;
        long current = classAt(0.0);
        // Only the ends of steps are compared, so initialIntervals sets how narrow a strip is sure
        // to be noticed: with 10, one lying wholly within a 0.1 step can pass unseen.
        for (long k = 1; k <= initialIntervals; ++k) {
            double lo = double(k - 1) / double(initialIntervals);
            const double hi = double(k) / double(initialIntervals);
            const long next = classAt(hi);
            // Each change of class within the step is found by halving, one change at a time.
            while (next != current) {
                // While halving, inner keeps the current class and outer a different one, so a
                // change always lies between them.
                double inner = lo, outer = hi;
                while (outer - inner > tolerance) {
                    const double mid = (inner + outer) / 2;
                    (classAt(mid) == current ? inner : outer) = mid;
                }
                // The piece ends at outer, a point known to have another class, so the next piece
                // starts with a different class. Moving lo there lets the loop find further
                // changes before hi, as from outside through boundary to inside.
                pieces.push_back({{start, outer}, current});
                start = lo = outer;
                current = classAt(outer);
            }
        }
        pieces.push_back({{start, 1.0}, current});
    });
}

IwStatus IwFace::OutputPolygons(double chordTolerance, double, bool, IwPolygonOutputCallback& callback) const {
    IwContext context;
    IwTess tess(context, IwCurveTessDriver(0, chordTolerance, 20.0, 0, 0.00001, 0),
                IwSurfaceTessDriver(chordTolerance, 20.0, 0, 0, 0.001, 0));
    IwStatus status = tess.CreatePolygons(*this);
    if (status == IW_SUCCESS) status = tess.OutputPolygons(*this, callback);
    // Runs after a failure too, so polygons from a partly finished tessellation are released as
    // well.
    tess.DeletePolygons(*this);
    return status;
}

// Walks the whole model's faces on each call. Leaving a face at its first match counts it once
// even if it uses the edge twice: the seam of a lone cylindrical face gives 1, not 2.
size_t IwEdge::GetFaceCount() const {
    size_t count = 0;
    for (TopExp_Explorer f(m_brep->Data().faceShape, TopAbs_FACE); f.More(); f.Next())
        for (TopExp_Explorer e(f.Current(), TopAbs_EDGE); e.More(); e.Next())
            if (e.Current().IsSame(m_topo->shape)) {
                ++count;
                break;
            }
    return count;
}
