// The point solve of 10,000 points scattered around a solid (a plate with a bore and a dome, about 30 faces),
// as analytic faces and converted to B-spline faces the way many files bring them. Goal: under 1 ms a point.
// Beside it one point by a plain shape-to-shape distance.
#include <benchmark/benchmark.h>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <random>
#include <vector>
#include "platform/kernel/iwocc.h"
#include "platform/kernel/iwsolver.h"

namespace {

constexpr int kPoints = 10000;

// The bore's cylinder runs from z = -1 to 2, past both faces of the plate, so the cut goes clean
// through. The dome's sphere is centred on the top face and reaches down to 0.2, inside the plate,
// so only its upper half shows.
TopoDS_Shape Part() {
    const TopoDS_Shape plate = BRepPrimAPI_MakeBox(4, 3, 1).Shape();
    const TopoDS_Shape bore = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(1, 2, -1), gp::DZ()), 0.5, 3).Shape();
    const TopoDS_Shape dome = BRepPrimAPI_MakeSphere(gp_Pnt(3, 1.5, 1), 0.8).Shape();
    return BRepAlgoAPI_Fuse(BRepAlgoAPI_Cut(plate, bore).Shape(), dome).Shape();
}

// The fixed seed gives the analytic and B-spline runs the same points. They fill a box reaching
// one unit past the plate's sides, so some lie inside the solid.
std::vector<IwPoint3d> Around() {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> x(-1, 5), y(-1, 4), z(-1, 3);
    std::vector<IwPoint3d> points;
    for (int i = 0; i < kPoints; ++i) points.emplace_back(x(random), y(random), z(random));
    return points;
}

// One iteration solves all 10,000 points; building the brep and the points is not timed.
void Solve(benchmark::State& state, const TopoDS_Shape& shape) {
    IwContext context;
    IwBrep* brep = IwOcc::MakeBrep(context, shape);
    const std::vector<IwPoint3d> points = Around();
    IwSolutionArray solutions;
    for (auto _ : state) {
        for (const IwPoint3d& p : points) {
            IwTopologySolver::BrepPointSolve(*brep, p, IW_SO_MINIMIZE, IW_SR_ALL, 1e-6, 1e20, nullptr, solutions);
            benchmark::DoNotOptimize(solutions.GetSize());
        }
    }
    // The rate is points per second, and inverting it gives seconds per point: an iteration of 5 s
    // is 2,000 points a second, shown as 0.5 ms.
    state.counters["per point"] =
        benchmark::Counter(double(kPoints), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PointSolveAnalytic(benchmark::State& state) { Solve(state, Part()); }
void BM_PointSolveBSpline(benchmark::State& state) { Solve(state, BRepBuilderAPI_NurbsConvert(Part()).Shape()); }

// The distance is computed in the constructor, so it is built anew each time. The shape is the
// B-spline one, to be held against BM_PointSolveBSpline's "per point".
void BM_ShapeDistanceOnePoint(benchmark::State& state) {
    const TopoDS_Shape shape = BRepBuilderAPI_NurbsConvert(Part()).Shape();
    const TopoDS_Shape vertex = BRepBuilderAPI_MakeVertex(gp_Pnt(2, 1, 2.5)).Shape();
    for (auto _ : state) {
        BRepExtrema_DistShapeShape distance(vertex, shape);
        benchmark::DoNotOptimize(distance.Value());
    }
}

}  // namespace

BENCHMARK(BM_PointSolveAnalytic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointSolveBSpline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShapeDistanceOnePoint)->Unit(benchmark::kMillisecond);
