// The CAD import through the main window, the whole of it (read, curves, merge, sewing, unit step), against
// Open CASCADE's bare IGES reader followed by the same sewing with the same tolerance, on five files that
// Open CASCADE's own writer writes here: a box in millimetres, a plate with a bore in inches, B-spline faces in
// millimetres, a grid of 400 small blocks in inches and bearing.iges written again in millimetres. Each file
// goes by turns, the import and its peer alike under the machine's load (goal: every "ratio" at most 1.2).
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>
#include <IGESData_IGESModel.hxx>
#include <Interface_Static.hxx>
#include <TopoDS_Compound.hxx>
#include "platform/iges/hwiges.h"
#include "guibench.h"
#include "mainwindowbench.h"

namespace {
// Written by Open CASCADE's writer in the unit given, the shape's lengths being in that unit.
bool WriteIges(const std::string& path, const TopoDS_Shape& shape, const char* unit) {
    IGESControl_Controller::Init();
    Interface_Static::SetCVal("xstep.cascade.unit", unit);
    IGESControl_Writer writer(unit, 1);
    if (!writer.AddShape(shape)) return false;
    writer.ComputeModel();
    return writer.Write(path.c_str());
}

TopoDS_Shape ReadShape(const std::string& path, const char* unit) {
    IGESControl_Controller::Init();
    Interface_Static::SetCVal("xstep.cascade.unit", unit);
    Interface_Static::SetIVal("read.iges.bspline.continuity", 0);
    IGESControl_Reader reader;
    if (reader.ReadFile(path.c_str()) != IFSelect_RetDone) return {};
    reader.TransferRoots();
    return reader.OneShape();
}

TopoDS_Shape Blocks() {
    BRep_Builder builder;
    TopoDS_Compound blocks;
    builder.MakeCompound(blocks);
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 20; ++j)
            builder.Add(blocks, BRepPrimAPI_MakeBox(gp_Pnt(0.3 * i, 0.3 * j, 0.0), 0.2, 0.2, 0.1 + 0.01 * j).Shape());
    return blocks;
}

struct File {
    const char* name;
    const char* unit;
};
const File kFiles[] = {{"box-mm.igs", "MM"}, {"plate-inch.igs", "INCH"}, {"bspline-mm.igs", "MM"},
                       {"blocks-inch.igs", "INCH"}, {"bearing-mm.igs", "MM"}};

// Open CASCADE's own files beside the window's home.
struct Window : MainWindowSession {
    std::string folder;
    bool written = false;

    Window()
        : MainWindowSession("import",
                            [](CProfile& profile) { profile.WriteProfileInt("SYSTEM SETTINGS", "Simulated Machine", 0); }),
          folder(home) {
        const TopoDS_Shape plate = BRepAlgoAPI_Cut(BRepPrimAPI_MakeBox(4.0, 3.0, 1.0).Shape(),
                                                   BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(1, 2, -1), gp::DZ()), 0.5, 3).Shape())
                                       .Shape();
        const TopoDS_Shape rounded = BRepAlgoAPI_Cut(BRepPrimAPI_MakeCylinder(30.0, 40.0).Shape(),
                                                     BRepPrimAPI_MakeSphere(gp_Pnt(0, 0, 40), 20.0).Shape())
                                         .Shape();
        const TopoDS_Shape bearing = ReadShape(ORNVIK_IGES_TESTDATA "/bearing.iges", "MM");
        written = frame && WriteIges(Path(0), BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape(), "MM") &&
                  WriteIges(Path(1), plate, "INCH") &&
                  WriteIges(Path(2), BRepBuilderAPI_NurbsConvert(rounded).Shape(), "MM") &&
                  WriteIges(Path(3), Blocks(), "INCH") && !bearing.IsNull() && WriteIges(Path(4), bearing, "MM");
    }
    ~Window() {
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }
    std::string Path(int i) const { return folder + "/" + kFiles[i].name; }
};

// The reader alone, then the sewing the import does, with its tolerance from the same box.
int BareReadAndSew(const std::string& path, const char* unit) {
    const TopoDS_Shape shape = ReadShape(path, unit);
    if (shape.IsNull()) return -1;
    Bnd_Box box;
    BRepBndLib::Add(shape, box, false);
    BRepBuilderAPI_Sewing sewing(1e-4 * std::sqrt(box.SquareExtent()), true, true, true, false);
    sewing.SetFloatingEdgesMode(false);
    sewing.SetSameParameterMode(true);
    sewing.SetLocalTolerancesMode(true);
    sewing.Add(shape);
    sewing.Perform();
    return sewing.SewedShape().IsNull() ? -1 : sewing.NbContigousEdges();
}

void BM_ImportAgainstReaderAndSewing(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Window& window = SharedForBenchmarks<Window>();
    if (!window.written) {
        state.SkipWithError("the main window did not start or a file was not written");
        return;
    }
    const int i = int(state.range(0));
    state.SetLabel(kFiles[i].name);
    CCadPart& cad = window.frame->Cad();
    Clock::duration imported{}, bare{}, kit{};
    for (auto _ : state) {
        {
            // The kit's read alone, into a context of its own: where the import's time goes.
            const Clock::time_point k0 = Clock::now();
            std::unique_ptr<IwMemPool> pool = IwMemPool::CreateMemPool(0, 0, 0);
            IwContext context(*pool, 1000, 200, 200, 200);
            IwTArray<IwCurve*> curves;
            IwTArray<IwBrep*> breps;
            hwiges_ReadIges(context, window.Path(i).c_str(), &curves, 1, nullptr, 1, &breps, 1, 1, nullptr);
            for (IwBrep* b : breps) delete b;
            for (IwCurve* c : curves) delete c;
            kit += Clock::now() - k0;
        }
        const Clock::time_point t0 = Clock::now();
        if (BareReadAndSew(window.Path(i), kFiles[i].unit) < 0) {
            state.SkipWithError("the bare reader failed");
            return;
        }
        const Clock::time_point t1 = Clock::now();
        CString path = window.Path(i).c_str();
        const int status = cad.ImportIgesModel(path);
        const Clock::time_point t2 = Clock::now();
        if (status != 1000 || !cad.m_pCadModel) {
            state.SkipWithError("the import failed");
            return;
        }
        delete cad.m_pCadModel;
        cad.m_pCadModel = nullptr;
        bare += t1 - t0;
        imported += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["read_ms"] = std::chrono::duration<double, std::milli>(kit).count() / double(state.iterations());
    state.counters["bare_ms"] = std::chrono::duration<double, std::milli>(bare).count() / double(state.iterations());
    state.counters["ratio"] = std::chrono::duration<double>(imported) / std::chrono::duration<double>(bare);
}
// The small files take more turns: a millisecond of the machine's load weighs more on them.
BENCHMARK(BM_ImportAgainstReaderAndSewing)->DenseRange(0, 2)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportAgainstReaderAndSewing)->DenseRange(3, 4)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
}  // namespace
