// The graphics window on an X display with Mesa: the feature lists of a program of 10,000 mixed features
// (goal: under 200 ms), one frame of them at 800 x 600 (goal: under 100 ms), the solid CAD lists of a
// ring with a bore (goal: under 1 s), and the lists of the 1.3 MB bearing.iges as an import leaves it, in the
// default wire frame with cross-hatch (goal: under 0.5 s), a click pick among the 10,000 features by the solid
// mode's rule (goal: under 100 ms), the band whiskers of a cloud of 1,000 hits against the plate (goal: under 0.5 s),
// and one feature appended and drawn at 10,001 features against 101: the drawing inside the step (goal: "ratio" at
// most 1.2) and the time until its picture is in the frame (goal: "shown10001_ms" under 16).
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <benchmark/benchmark.h>
#include <cmath>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>
#include <GL/gl.h>
#include <QOpenGLWidget>
#include "framework/gui/winapp.h"
#include "ornvik/graphics/graphicwin.h"
#include "ornvik/graphics/tests/testgraphichost.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/systemstate.h"
#include "platform/iges/hwiges.h"
#include "platform/kernel/iwocc.h"

namespace {
constexpr int kFeatures = 10000;

// The number n serves as both feature number and unique id, and n % 5 picks the kind, giving 2,000
// of each. The offset grows by 0.002 a feature, so n = 5000 is a sphere (5000 % 5 = 0) at x = 10,
// the one BM_ClickPick aims at.
void AddFeatures(MainObject& program) {
    for (int n = 1; n <= kFeatures; ++n) {
        auto* f = new ent_tp;
        f->method = 'M';
        f->pcsSlot = 0;
        f->featureNumber = n;
        f->SetUniqueId(n);
        const double at = 0.002 * n;
        switch (n % 5) {
        case 0:
            f->kind = kKindSphere;
            f->block.sphere.centre[0] = at;
            f->block.sphere.radius = 0.5;
            break;
        case 1:
            f->kind = kKindCircle;
            f->block.circle.centre[1] = at;
            f->block.circle.radius = 0.25;
            break;
        case 2:
            f->kind = kKindCylinder;
            f->block.cylinder.axisStart[0] = at;
            f->block.cylinder.axisEnd[0] = at;
            f->block.cylinder.axisEnd[2] = 1.0;
            f->block.cylinder.radius = 0.3;
            break;
        // Each plane also carries four hits, at (0, 0), (1, 1), (2, 0) and (3, 1) on its own
        // height, so these features bring a hit list as well as nominal values.
        case 3: {
            f->kind = kKindPlane;
            f->block.plane.point[2] = at;
            f->block.plane.normal[2] = 1.0;
            f->hits = new CObList;
            for (int h = 0; h < 4; ++h) {
                auto* hit = new hit_tp;
                hit->point[0] = h;
                hit->point[1] = h % 2;
                hit->point[2] = at;
                f->hits->AddTail(hit);
            }
            break;
        }
        default:
            f->kind = kKindPoint;
            f->block.point.point[0] = at;
            break;
        }
        program.steps->AddTail(f);
    }
    // The ids were handed out by hand, so the counter is moved to the last one; AppendAndDraw's
    // ++uniqueIdCounter then starts at 10001 and meets none of them.
    uniqueIdCounter = kFeatures;
}

// The window and program shared by the benchmarks here. The window is declared after the host and
// so is destroyed before it. When no window or GL context comes up, ready stays false and the
// constructor stops before the lists; a benchmark must check ready before it touches the window.
struct Fixture {
    TestHost host;
    CGraphicWin win;
    bool ready = false;

    Fixture() {
        // Both variables must be in place before the application object is made, since Qt picks
        // its platform plugin then. A platform already chosen in the environment is kept; the
        // second variable makes Mesa render in software.
        if (std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        AfxEnsureGuiApplication();
        AddFeatures(*host.program);
        host.Attach(win);
        ready = win.Create(nullptr, "Graphic Window", WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 8) &&
                win.HasContext();
        if (!ready) return;
        AfxPumpUntilIdle();
        // BM_BuildCadListsSolid sets no mode of its own and counts on this one, which is why the
        // wire frame benchmark puts the mode back.
        win.m_RenderMode = 1;
        win.ResetGraphics();
        win.BuildFeatureLists(0);
        win.OnZoomFit();
    }
};

// Built on the first call, outside any timed loop, and kept until the program exits. What one
// benchmark leaves changed in the window is seen by the next.
Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_BuildFeatureLists(benchmark::State& state) {
    Fixture& f = Shared();
    if (!f.ready) {
        state.SkipWithError("no OpenGL display");
        return;
    }
    for (auto _ : state) f.win.BuildFeatureLists(0);
}
BENCHMARK(BM_BuildFeatureLists)->Unit(benchmark::kMillisecond);

void BM_Frame(benchmark::State& state) {
    Fixture& f = Shared();
    if (!f.ready) {
        state.SkipWithError("no OpenGL display");
        return;
    }
    for (auto _ : state) {
        // The timed step takes in fetching the picture as well as the refresh.
        f.win.OnRefresh();
        benchmark::DoNotOptimize(f.win.GrabFrame());
    }
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);

// Takes a copy because nth_element reorders it. The list must not be empty; with an even count the
// upper of the two middle values is returned, so for 40 times it is the 21st smallest.
double Median(std::vector<double> times) {
    std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(times.size() / 2), times.end());
    return times[times.size() / 2];
}

// The steps of the fixture's program or its first 100 shown, with ten spheres appended and drawn one by one
// inside the view; each sphere is taken off again after the block.
void AppendAndDraw(Fixture& f, CObList& steps, std::vector<double>& inStep, std::vector<double>& shown) {
    using Clock = std::chrono::steady_clock;
    // The program is pointed at the given list for the length of the block and gets its own back
    // at the end, so nothing in between may return early.
    CObList* kept = f.host.program->steps;
    f.host.program->steps = &steps;
    f.win.ResetGraphics();
    f.win.BuildFeatureLists(0);
    f.win.OnZoomFit();
    // Work left over from the rebuild and zoom is finished here, or the first sphere's time would
    // include it.
    AfxPumpUntilIdle();
    for (int i = 0; i < 10; ++i) {
        auto* sphere = new ent_tp;
        sphere->kind = kKindSphere;
        sphere->method = 'M';
        sphere->featureNumber = int(steps.GetCount()) + 1;
        sphere->SetUniqueId(int(++uniqueIdCounter));
        sphere->block.sphere.centre[0] = 0.01 * i;
        sphere->block.sphere.radius = 0.05;
        // The clock starts once the sphere is filled in, so only the append and the drawing are
        // measured. Both times count from here: the shown time contains the step time.
        const Clock::time_point t0 = Clock::now();
        steps.AddTail(sphere);
        f.win.DrawFeature(sphere->GetUniqueId());
        const Clock::time_point t1 = Clock::now();
        AfxPumpUntilIdle();
        // glFinish acts on the context current in this thread, so the view's is made current
        // first. It returns only when the drawing is complete, which is what makes t2 the end of
        // the work and not of its queueing.
        f.win.GetView()->makeCurrent();
        glFinish();
        const Clock::time_point t2 = Clock::now();
        inStep.push_back(std::chrono::duration<double>(t1 - t0).count());
        shown.push_back(std::chrono::duration<double>(t2 - t0).count());
    }
    // The ten spheres are the last ten entries, so taking the tail ten times removes just these
    // and leaves the list at its former length for the next block.
    for (int i = 0; i < 10; ++i) delete static_cast<ent_tp*>(steps.RemoveTail());
    f.host.program->steps = kept;
}

void BM_AppendedFeatureDrawnAtTenThousandAgainstAHundred(benchmark::State& state) {
    Fixture& f = Shared();
    if (!f.ready) {
        state.SkipWithError("no OpenGL display");
        return;
    }
    CObList& all = *f.host.program->steps;
    CObList few;
    // Copies pointers only: the first 100 features stand in both lists and still belong to the
    // program.
    for (POSITION pos = all.GetHeadPosition(); pos && few.GetCount() < 100;) few.AddTail(all.GetNext(pos));
    std::vector<double> smallStep, smallShown, largeStep, largeShown;
    for (auto _ : state)
        for (int block = 0; block < 4; ++block) {
            // Small and large blocks alternate so that a slow spell of the machine falls on both.
            // Four blocks of ten spheres give 40 times for each size.
            AppendAndDraw(f, few, smallStep, smallShown);
            AppendAndDraw(f, all, largeStep, largeShown);
        }
    // Drops the borrowed pointers without deleting the features.
    few.RemoveAll();
    // The window still shows the last block's spheres, now deleted, so its lists are built anew
    // from the program.
    f.win.ResetGraphics();
    f.win.BuildFeatureLists(0);
    state.counters["step101_ms"] = Median(smallStep) * 1e3;
    state.counters["step10001_ms"] = Median(largeStep) * 1e3;
    state.counters["ratio"] = Median(largeStep) / Median(smallStep);
    state.counters["shown101_ms"] = Median(smallShown) * 1e3;
    state.counters["shown10001_ms"] = Median(largeShown) * 1e3;
}
// One iteration is enough, as the results are the counters; the loop's own time also holds the
// rebuilds between blocks.
BENCHMARK(BM_AppendedFeatureDrawnAtTenThousandAgainstAHundred)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace

void BM_BuildCadListsSolid(benchmark::State& state) {
    Fixture& f = Shared();
    if (!f.ready) {
        state.SkipWithError("no OpenGL display");
        return;
    }
    IwContext context;
    const TopoDS_Shape ring =
        BRepAlgoAPI_Cut(BRepPrimAPI_MakeCylinder(2.0, 1.0).Shape(), BRepPrimAPI_MakeCylinder(1.0, 1.0).Shape()).Shape();
    IwBrep* model = IwOcc::MakeBrep(context, ring);
    f.win.m_CadBreps = {model};
    f.win.m_CadModelList = kFeatures + 1;
    for (auto _ : state) f.win.BuildCadLists();
    // The window holds a bare pointer, so it is cleared before the model is deleted.
    f.win.m_CadBreps.clear();
    delete model;
}
BENCHMARK(BM_BuildCadListsSolid)->Unit(benchmark::kMillisecond);

void BM_BuildCadListsWireframeOfBearing(benchmark::State& state) {
    Fixture& f = Shared();
    if (!f.ready) {
        state.SkipWithError("no OpenGL display");
        return;
    }
    // Declared before the context that uses it, so that it is destroyed after it.
    std::unique_ptr<IwMemPool> pool = IwMemPool::CreateMemPool(0, 0, 0);
    IwContext context(*pool, 1000, 200, 200, 200);
    IwTArray<IwCurve*> curves;
    IwTArray<IwBrep*> breps;
    if (hwiges_ReadIges(context, ORNVIK_IGES_TESTDATA "/bearing.iges", &curves, 1, nullptr, 1, &breps, 1, 1,
                        nullptr) != kHwSuccess ||
        breps.GetSize() == 0) {
        state.SkipWithError("bearing.iges does not read");
        return;
    }
    IwBrep* model = breps[0];
    // The bodies are gathered into the first one and the emptied rest deleted, so a file with
    // three leaves only breps[0] to sew, draw and delete.
    for (std::size_t i = 1; i < breps.GetSize(); ++i) {
        model->MergeBrep(*breps[i], 0);
        delete breps[i];
    }
    IwExtent3d box;
    model->CalculateBoundingBox(box);
    // The sewing tolerance follows the model's size: a box diagonal of 10 gives 0.001. Merging and
    // sewing stay outside the timed loop.
    IwSew sewer([](double) { return true; }, box.GetDiagonalLength() * 1e-4, 1, 1);
    sewer.SetOptions(0, 0, 1, 1);
    long sewn = 0, free = 0, multiple = 0, degenerated = 0;
    sewer.DoSewing(*model, nullptr, nullptr, sewn, free, multiple, degenerated);
    model->UpdateAfterSewing();
    IwTArray<IwFace*> faces;
    model->GetFaces(faces);
    state.counters["faces"] = double(faces.GetSize());

    const int mode = f.win.m_RenderMode;
    f.win.m_RenderMode = 0;
    f.win.m_CrossHatch = 4;
    f.win.m_CadBreps = {model};
    f.win.m_CadModelList = kFeatures + 1;
    for (auto _ : state) f.win.BuildCadLists();
    f.win.m_CadBreps.clear();
    f.win.m_RenderMode = mode;
    delete model;
}
BENCHMARK(BM_BuildCadListsWireframeOfBearing)->Unit(benchmark::kMillisecond);

void BM_ClickPick(benchmark::State& state) {
    Fixture& f = Shared();
    if (!f.ready) {
        state.SkipWithError("no OpenGL display");
        return;
    }
    f.win.OnRenderSolid();
    // The sphere of feature 5000 at (10, 0, 0), by the view's scale of half the window's height to its
    // vertical half-size: the middle of the window holds no feature.
    const int w = f.win.GetView()->width(), h = f.win.GetView()->height();
    // Pixels per model unit: a height of 600 and a half-size of 7.5 give 40. With the view centred
    // on (9, 2) the sphere lies 40 pixels right of the middle and 80 below it, as window y runs
    // downwards; hence the plus sign for y.
    const double perUnit = 0.5 * h / f.win.m_HalfSize[1];
    const int x = int(std::lround(0.5 * w + (10.0 - f.win.m_ModelCentre[0]) * perUnit));
    const int y = int(std::lround(0.5 * h + f.win.m_ModelCentre[1] * perUnit));
    // Mesa sets its select pass up at the first one.
    f.win.PickAt(x, y, f.win.m_PickBox, f.win.m_PickBox);
    AfxPumpUntilIdle();
    for (auto _ : state) {
        f.win.PickAt(x, y, f.win.m_PickBox, f.win.m_PickBox);
        // The frame the pick posts is BM_Frame's measure, not the pick's.
        state.PauseTiming();
        AfxPumpUntilIdle();
        state.ResumeTiming();
    }
    // Shows whether the click met anything: 0 here means the time is that of a miss.
    state.counters["picked"] = f.win.m_Selection.GetCount();
    f.win.m_Selection.RemoveAll();
}
BENCHMARK(BM_ClickPick)->Unit(benchmark::kMillisecond);

void BM_BandWhiskersOfACloud(benchmark::State& state) {
    Fixture& f = Shared();
    if (!f.ready) {
        state.SkipWithError("no OpenGL display");
        return;
    }
    IwContext context;
    std::unique_ptr<IwBrep> plate(IwOcc::MakeBrep(context, BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), gp_Pnt(4, 3, 1)).Shape()));
    ent_tp cloud;
    cloud.kind = kKindCloud;
    cloud.hits = new CObList;
    // 25 rows of 40 hits, x from 0.1 to 0.25 and y from 0.1 to 2.74, all over the plate's top at z
    // = 1 and lifted from it by 0 to 0.0006.
    for (int i = 0; i < 1000; ++i) {
        auto* hit = new hit_tp;
        hit->point[0] = 0.1 + 0.004 * (i % 40) * 25.0 / 26.0;
        hit->point[1] = 0.1 + 0.11 * (i / 40);
        hit->point[2] = 1.0 + 0.0001 * (i % 7);
        cloud.hits->AddTail(hit);
    }
    cloud.CreateDataArray();
    cloud.attributes->SetAttribXYZ(461, 0.001, -0.001, 200.0);
    cloud.attributes->AddAttribIndexOnce(983, 1);
    f.win.m_CadBreps = {plate.get()};
    f.win.GetView()->makeCurrent();
    for (auto _ : state) {
        // GL_COMPILE records the commands without drawing them, so the time is that of working out
        // and recording the whiskers. Each pass replaces the list's former content.
        glNewList(1, GL_COMPILE);
        f.win.DrawProfileBandWhiskers(cloud);
        glEndList();
    }
    glDeleteLists(1, 1);
    // The plate is only lent to the window and is freed on return, so the pointer must go first.
    f.win.m_CadBreps.clear();
}
BENCHMARK(BM_BandWhiskersOfACloud)->Unit(benchmark::kMillisecond);
