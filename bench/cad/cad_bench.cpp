// bearing.iges as the CAD import takes it: read into the kernel, merged and sewn, and every face
// tessellated (the goal: under 1 s for the three), each stage also on its own. The bounding boxes and the
// meshing run on Open CASCADE's threads, so the times are wall-clock times. The read is also measured against
// Open CASCADE's own reader alone on the same file (goal: within 1.1 times its time).
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <Interface_Static.hxx>
#include "platform/iges/hwiges.h"
#include "platform/kernel/iwtess.h"

namespace {
const char* const kBearing = ORNVIK_IGES_TESTDATA "/bearing.iges";

IwBrep* Read(IwContext& context, benchmark::State& state) {
    IwTArray<IwCurve*> curves;
    IwTArray<IwBrep*> breps;
    if (hwiges_ReadIges(context, kBearing, &curves, 1, nullptr, 1, &breps, 1, 1, nullptr) != kHwSuccess ||
        breps.GetSize() == 0) {
        state.SkipWithError("bearing.iges does not read");
        return nullptr;
    }
    for (std::size_t i = 1; i < breps.GetSize(); ++i) {
        breps[0]->MergeBrep(*breps[i], 0);
        delete breps[i];
    }
    return breps[0];
}

void Sew(IwBrep& model) {
    IwExtent3d box;
    model.CalculateBoundingBox(box);
    IwSew sewer([](double) { return true; }, box.GetDiagonalLength() * 1e-4, 1, 1);
    sewer.SetOptions(0, 0, 1, 1);
    long sewn = 0, free = 0, multiple = 0, degenerated = 0;
    sewer.DoSewing(model, nullptr, nullptr, sewn, free, multiple, degenerated);
    model.UpdateAfterSewing();
}

class CountTriangles : public IwPolygonOutputCallback {
public:
    CountTriangles() : IwPolygonOutputCallback(0, 1, 0, 0) {}
    IwStatus OutputTriangle(const IwFace&, const IwPoint3d[3], const IwVector3d[3]) override {
        ++count;
        return IW_SUCCESS;
    }
    long count = 0;
};

long Tessellate(IwContext& context, IwBrep& model) {
    IwExtent3d box;
    model.CalculateBoundingBox(box);
    const double chord = box.GetDiagonalLength() * 1e-3;
    IwTess tess(context, IwCurveTessDriver(0, chord, 15.0, 0, 0, 0), IwSurfaceTessDriver(chord, 15.0, 0, 0, 0, 0));
    tess.SetupBrep(model);
    IwTArray<IwFace*> faces;
    model.GetFaces(faces);
    CountTriangles out;
    for (IwFace* f : faces) {
        if (tess.CreatePolygons(*f) == IW_SUCCESS) tess.OutputPolygons(*f, out);
        tess.DeletePolygons(*f);
    }
    return out.count;
}

void BM_ImportSewTessellate(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<IwMemPool> pool = IwMemPool::CreateMemPool(0, 0, 0);
        IwContext context(*pool, 1000, 200, 200, 200);
        IwBrep* model = Read(context, state);
        if (!model) return;
        Sew(*model);
        state.counters["triangles"] = double(Tessellate(context, *model));
    }
}
BENCHMARK(BM_ImportSewTessellate)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Import(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<IwMemPool> pool = IwMemPool::CreateMemPool(0, 0, 0);
        IwContext context(*pool, 1000, 200, 200, 200);
        benchmark::DoNotOptimize(Read(context, state));
    }
}
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond);

// The file read and transferred by Open CASCADE's reader, with the settings the import gives it.
int ReadBare() {
    IGESControl_Controller::Init();
    Interface_Static::SetCVal("xstep.cascade.unit", "MM");
    Interface_Static::SetIVal("read.iges.bspline.continuity", 0);
    IGESControl_Reader reader;
    if (reader.ReadFile(kBearing) != IFSelect_RetDone) return -1;
    reader.TransferRoots();
    return reader.NbShapes();
}

void BM_BareReader(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ReadBare());
}
BENCHMARK(BM_BareReader)->Unit(benchmark::kMillisecond);

// The import and the bare reader by turns in one run, so that the machine's load weighs on both alike; the
// time shown is the import's, the counter its ratio to the reader.
void BM_ImportAgainstTheBareReader(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Clock::duration imported{}, bare{};
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        if (ReadBare() <= 0) {
            state.SkipWithError("bearing.iges does not read");
            return;
        }
        const Clock::time_point t1 = Clock::now();
        {
            std::unique_ptr<IwMemPool> pool = IwMemPool::CreateMemPool(0, 0, 0);
            IwContext context(*pool, 1000, 200, 200, 200);
            IwTArray<IwCurve*> curves;
            IwTArray<IwBrep*> breps;
            if (hwiges_ReadIges(context, kBearing, &curves, 1, nullptr, 1, &breps, 1, 1, nullptr) != kHwSuccess) {
                state.SkipWithError("bearing.iges does not import");
                return;
            }
        }
        const Clock::time_point t2 = Clock::now();
        bare += t1 - t0;
        imported += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["ratio"] = std::chrono::duration<double>(imported) / std::chrono::duration<double>(bare);
}
BENCHMARK(BM_ImportAgainstTheBareReader)->Unit(benchmark::kMillisecond)->UseManualTime();

// The work timed on a fresh copy of the model each time, the copy made and deleted outside the timing.
template <class Work>
void OnCopies(benchmark::State& state, const IwBrep& model, Work work) {
    for (auto _ : state) {
        state.PauseTiming();
        IwBrep* copy = nullptr;
        model.Copy(copy);
        state.ResumeTiming();
        work(*copy);
        state.PauseTiming();
        delete copy;
        state.ResumeTiming();
    }
}

void BM_Sew(benchmark::State& state) {
    std::unique_ptr<IwMemPool> pool = IwMemPool::CreateMemPool(0, 0, 0);
    IwContext context(*pool, 1000, 200, 200, 200);
    if (IwBrep* read = Read(context, state)) OnCopies(state, *read, [](IwBrep& copy) { Sew(copy); });
}
BENCHMARK(BM_Sew)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Tessellate(benchmark::State& state) {
    std::unique_ptr<IwMemPool> pool = IwMemPool::CreateMemPool(0, 0, 0);
    IwContext context(*pool, 1000, 200, 200, 200);
    IwBrep* read = Read(context, state);
    if (!read) return;
    Sew(*read);
    OnCopies(state, *read, [&](IwBrep& copy) { benchmark::DoNotOptimize(Tessellate(context, copy)); });
}
BENCHMARK(BM_Tessellate)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace
