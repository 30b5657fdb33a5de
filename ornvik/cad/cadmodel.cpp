// The CAD model: IGES files loaded into it, and chosen features written to an IGES file.
#include <cstring>
#include <QApplication>
#include "framework/core/clock.h"
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/cad/cadpart.h"
#include "ornvik/model/programstepsforparts.h"
#include "ornvik/ui/cancelwatch.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/cadconvert.h"
#include "ornvik/graphics/graphicwin.h"
#include "ornvik/graphics/sectionsplines.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/results/cadreplay.h"
#include "ornvik/ui/genmsgbox.h"
#include "ornvik/ui/progress.h"
#include "platform/iges/hwiges.h"

namespace {
constexpr UINT kCadModelTitle = 284;     // "Imported CAD Model <File Name: %s>"
constexpr UINT kNothingInFile = 285;
constexpr UINT kPreparingCurves = 286;
constexpr UINT kRebuildingGraphics = 287;
constexpr UINT kUnknownReadError = 1003;
constexpr UINT kLocateFile = 2523;
constexpr UINT kImportIgesText = 10005;
constexpr int kLocatedElsewhere = 2576;
constexpr int kLocateCancelled = 2003;
constexpr int kNothingRead = 0;
constexpr int kCadDisplayLists = 1049;
constexpr double kWireTolerance = 1e-6;
constexpr double kSewingFraction = 0.0001;
constexpr double kInchesPerMillimeter = 0.03937007874015748;
constexpr UINT kWritingFile = 717;
constexpr int kScanLineCode = 521;  // a line of digitized points

// The busy box of the load. It opens only once the load has gone on for the delay, so that a small file
// comes in without a box flashing up; a box already open shows the load at once, and one a question closed
// opens again with the next stage.
class CImportBusy {
public:
    CImportBusy(CWnd* parent, int delayMs) : m_parent(parent), m_start(CClock::NowMs()), m_delayMs(delayMs) {}

    // The stage the box shows, now or once it opens; an empty title keeps the one shown.
    void Show(const CString& title, const CString& text) {
        if (!title.IsEmpty()) m_title = title;
        m_text = text;
        m_shown = false;
        Poll();
    }
    // Opens the box once it is due and brings it up to date; the box, or null while it waits.
    GenMsgBox* Poll() {
        GenMsgBox* box = GenMsgBox::Current();
        if (!box && CClock::NowMs() - m_start < m_delayMs) return nullptr;
        if (m_shown && box) return box;
        if (!box) box = GenMsgBox::Open(m_parent, 0, 0, FALSE, FALSE);
        if (!box) return nullptr;
        box->SetText(m_title.c_str(), m_text.c_str());
        m_shown = true;
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return box;
    }

private:
    CWnd* m_parent;
    std::int64_t m_start;
    int m_delayMs;
    CString m_title, m_text;
    bool m_shown = false;
};

int ReadIges(IwContext& context, const CString& path, CImportBusy& busy, IwTArray<IwCurve*>& curves,
             IwTArray<IwBrep*>& breps, int& unit, std::string& why) {
    CCancelWatch progress(GenMsgBox::Current());
    return HwIgesReadModel(context, path.c_str(), curves, breps, 1,
                           [&](double) {
                               if (GenMsgBox* box = busy.Poll()) progress.Attach(box);
                               return !progress.UserBreak();
                           },
                           unit, &why);
}

// Takes the kernel geometry of each feature of an export by its kind into the part's export arrays.
struct CExportCollector {
    CCadPart& part;
    IwContext& context;
    CProgressDialog& progress;
    bool ownSystem;
    std::int16_t slot;

    void Add(const ent_tp& f, bool chosen) {
        switch (f.kind) {
        case kKindPoint:
        case kKindSlot: {
            IwVector3d point;
            if (f.BuildExportPoint(point, ownSystem, slot) == IW_SUCCESS && chosen) part.m_ExportPoints.Add(point);
            progress.StepIt();
            break;
        }
        case kKindLine:
        case kKindCircle:
            if (!chosen) break;
            if (f.kind == kKindLine && f.methodId == kScanLineCode) {
                AddScan(f);
                break;
            }
            AddCurve(f);
            progress.StepIt();
            break;
        case kKindPlane:
        case kKindCylinder:
        case kKindSphere:
            AddSurface(f, chosen);
            progress.StepIt();
            break;
        case kKindCone:
            if (f.block.cone.coneMode == kConeApexPoint) {
                IwVector3d apex;
                if (f.BuildExportPoint(apex, ownSystem, slot) == IW_SUCCESS && chosen) part.m_ExportPoints.Add(apex);
            } else if (chosen) {
                AddCurve(f);
            }
            if (f.block.cone.coneMode <= 0) AddSurface(f, chosen);
            progress.StepIt();
            break;
        case kKindCloud:
            if (chosen) AddScan(f);
            break;
        default:
            break;
        }
    }

    void AddSurface(const ent_tp& f, bool chosen) {
        IwSurface* surface = nullptr;
        if (f.BuildExportSurface(context, surface, ownSystem, slot) == IW_SUCCESS && surface && chosen)
            part.m_ExportSurfaces.Add(surface);
    }

    void AddCurve(const ent_tp& f) {
        IwBSplineCurve* curve = nullptr;
        if (f.BuildExportCurve(context, curve, ownSystem, slot) == IW_SUCCESS && curve) part.m_ExportCurves.Add(curve);
    }

    // A scan's section splines and its hits as points, as its settings ask; without settings its hits only.
    void AddScan(const ent_tp& f) {
        if (f.HitCount() == 0) return;
        const bool hasSettings = f.attributes && f.attributes->HasAttrib(kKeySpline1);
        if (hasSettings) {
            double settings[3] = {0, 0, 0}, spacing[3] = {0, 0, 0};
            f.attributes->GetAttribVector(kKeySpline1, settings);
            if (f.attributes->HasAttrib(kKeySpline2)) f.attributes->GetAttribVector(kKeySpline2, spacing);
            const int flags = int(settings[2]);
            // The hits go in machine coordinates: the builder moves a copy of them into the slot, once.
            IwTArray<IwPoint3d> hits;
            for (POSITION pos = f.hits->GetHeadPosition(); pos;)
                hits.Add(IwPoint3d(static_cast<const hit_tp*>(f.hits->GetNext(pos))->point));
            const std::int16_t target = ownSystem ? std::int16_t(f.pcsSlot) : slot;
            const bool transform = target > 0;
            IwTArray<IwBSplineCurve*> curves;
            BuildScanSplines(context, curves, hits, spacing, settings, transform ? target : 0, transform);
            for (IwBSplineCurve* c : curves) part.m_ExportCurves.Add(c);
            if (!(flags & kScanHitsAsPoints)) return;
        }
        for (POSITION pos = f.hits->GetHeadPosition(); pos;) {
            const auto* hit = static_cast<const hit_tp*>(f.hits->GetNext(pos));
            part.m_ExportPoints.Add(f.ExportPosition(hit->point, true, ownSystem, slot));
            progress.StepIt();
        }
    }
};

// What a refill of the results replays on the CAD model: the import, the model's turns and mirrors, the typed
// turns and moves of its coordinate system, its alignments and its picked origins.
class CMainCadReplay : public CCadReplay {
public:
    CCadPart* part = nullptr;
    ent_tp* alignment = nullptr;

    // The move is in slot 404's own axes, in inches.
    void TranslateCadOrigin(const double* inches) override {
        CPcsTable& pcs = part->Host().FeatureHost().pcs;
        double shift[3];
        pcs.PcsToMcs(shift, inches, kCadPcsSlot, 0);
        VecAdd(pcs.records[kCadPcsSlot].origin, pcs.records[kCadPcsSlot].origin, shift, 3);
    }
    void RotateCadSystem(int axis, double radians) override {
        if (axis >= 0 && axis <= 2) part->Host().FeatureHost().pcs.records[kCadPcsSlot].RotateFrom(kCadPcsSlot, axis, radians);
    }
    void SetCadAlignmentRecord(ent_tp& record) override { alignment = &record; }
    // The step replayed is the run's current step while it runs again.
    void RerunCadAlignment(int command) override {
        ent_tp* const running = masterStep;
        masterStep = alignment;
        if (command == ID_CAD_ALIGN_ORIGIN)
            part->CadAlignOrigin(command);
        else if (command == ID_CAD_ALIGN_ROTATE)
            part->CadAlignRotate(command);
        else if (command == ID_CAD_ALIGN_LEVEL)
            part->CadAlignLevel(command);
        masterStep = running;
    }
    // The recorded entity and point slot give the pick point again, as the run does.
    void SetOriginFromCadPick(double name, double variant) override {
        part->Host().GraphicWin().DrawCadSelection(name, variant, CCadPart::ID_CAD_PICK_ORIGIN);
        part->m_bCadReplay = true;
        part->SetOriginFromCad(CCadPart::ID_CAD_PICK_ORIGIN);
    }
    int SewCadModel(CString& fileName) override { return part->ImportIgesModel(fileName); }
    void AdoptCadModel(ent_tp& step) override {
        part->Host().GraphicWin().m_nCadStepId = step.GetUniqueId();
        part->Host().FeatureHost().BuildFeatureLists(kCadDisplayLists);
    }
    void CompleteCadSystem() override {}
    void RotateCadModel(int stepCode) override {
        part->m_bCadReplay = true;
        part->RotateCadModel(stepCode);
    }
};

void DeleteAll(IwTArray<IwBrep*>& breps) {
    for (IwBrep* b : breps) delete b;
    breps.RemoveAll();
}
}  // namespace

void CCadPart::OnImportIges() {
    if (m_host.GraphicWin().m_nCadStepId > 0) {
        AfxMessageBox("Only 1 Iges file can be opened at a time !", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CString path;
    if (!m_host.PromptFileName(TRUE, path, 'I')) return;
    const int status = ImportIgesModel(path);
    // A file with nothing to take has said what it holds.
    if (status == kHwReadCancelled || status == kNothingRead) return;
    // A file located elsewhere is loaded as well: the step records where it was found.
    if (status != kHwSuccess && status != kLocatedElsewhere) {
        AfxMessageBox(kUnknownReadError, MB_YESNO | MB_ICONEXCLAMATION);
        return;
    }
    ent_tp* step = m_pSteps->CreateCommandStep(ID_IMPORT_IGES, 0.0, path);
    if (!step) return;
    step->SetStepFilePath(path);
    m_host.GraphicWin().m_nCadStepId = step->GetUniqueId();
    m_pSteps->OutputFeature(step, 0, false);
    m_host.SaveRecoveryFile();
    m_host.FeatureHost().BuildFeatureLists(kCadDisplayLists);
    m_host.GraphicWin().OnRefresh();
    m_host.FeatureHost().ZoomFit();
}

int CCadPart::ImportIgesModel(CString& path) {
    CImportBusy busy(m_host.Frame(), m_nBusyDelayMs);
    busy.Show(AfxFormatStringId(kCadModelTitle, path.c_str()), AfxLoadString(kImportIgesText));
    std::string why;
    int unit = kHwUnitOther;
    int status = ReadIges(*m_pKernelContext, path, busy, m_ImportCurves, m_ImportBreps, unit, why);
    if (status == kHwReadCancelled) {
        GenMsgBox::CloseCurrent();
        return status;
    }
    if (status != kHwSuccess) {
        GenMsgBox::CloseCurrent();
        if (m_host.FeatureHost().runStatus.Active()) return status;
        if (status == kHwFileNotFound) {
            if (AfxMessageBox(AfxFormatStringId(kLocateFile, path.c_str()).c_str(), MB_YESNO | MB_ICONEXCLAMATION) ==
                IDYES) {
                CString located;
                if (!m_host.PromptFileName(TRUE, located, 'I')) return kLocateCancelled;
                busy.Show(AfxFormatStringId(kCadModelTitle, located.c_str()), AfxLoadString(kImportIgesText));
                status = ReadIges(*m_pKernelContext, located, busy, m_ImportCurves, m_ImportBreps, unit, why);
                if (status != kHwSuccess) {
                    GenMsgBox::CloseCurrent();
                    return status;
                }
                path = located;
                status = kLocatedElsewhere;
            }
        } else {
            // The operator learns what is wrong with the file, not only that nothing came of it.
            if (m_ImportCurves.GetSize() == 0 && m_ImportBreps.GetSize() == 0)
                AfxMessageBox((AfxLoadString(kNothingInFile) + "\n" + path + ": " + why.c_str()).c_str(),
                              MB_YESNO | MB_ICONEXCLAMATION);
            return status;
        }
    }

    busy.Show(path, AfxLoadString(kPreparingCurves));
    if (m_ImportCurves.GetSize() == 0 && m_ImportBreps.GetSize() == 0) {
        GenMsgBox::CloseCurrent();
        // The operator learns what the file holds and why none of it came in.
        if (!m_host.FeatureHost().runStatus.Active())
            AfxMessageBox((AfxLoadString(kNothingInFile) + "\n" + path + ": " + why.c_str()).c_str(),
                          MB_OK | MB_ICONEXCLAMATION);
        return kNothingRead;
    }
    if (m_ImportCurves.GetSize() > 0) {
        auto* wires = new IwBrep(*m_pKernelContext, kWireTolerance);
        wires->SetTolerance(kWireTolerance);
        for (IwCurve* curve : m_ImportCurves) {
            if (const IwStatus s = wires->CreateWireEdgeFromCurve(*curve, curve->GetNaturalInterval()); s != IW_SUCCESS)
                iwos_ErrorMessage(s, __FILE__, __LINE__);
            delete curve;
        }
        m_ImportCurves.RemoveAll();
        m_ImportBreps.Add(wires);
    }
    // The file's bodies come as one B-rep where they can; only curves beside them, or bodies that share a
    // face, are merged.
    IwBrep* imported = m_ImportBreps[0];
    for (std::size_t i = 1; i < m_ImportBreps.GetSize(); ++i) {
        if (const IwStatus s = imported->MergeBrep(*m_ImportBreps[i], 0); s != IW_SUCCESS)
            iwos_ErrorMessage(s, __FILE__, __LINE__);
        delete m_ImportBreps[i];
    }
    m_ImportBreps.RemoveAll();

    // Sewn in the file's own unit, before the unit step: Open CASCADE sews a scaled copy several times
    // slower. The tolerance is a fraction of the model's size, so it means the same in either unit, and
    // the box it comes from need not be tight.
    busy.Show(path, "Sewing edges");
    IwExtent3d box;
    imported->CalculateLooseBoundingBox(box);
    IwSew sewer(
        [&busy](double) {
            busy.Poll();
            return true;
        },
        box.GetDiagonalLength() * kSewingFraction, 1, 1);
    sewer.SetOptions(0, 0, 1, 1);
    long sewn = 0, free = 0, multiple = 0, degenerated = 0;
    const IwStatus sewing = sewer.DoSewing(*imported, nullptr, nullptr, sewn, free, multiple, degenerated);
    if (sewing != IW_SUCCESS) {
        GenMsgBox::CloseCurrent();
        delete imported;
        iwos_ErrorMessage(sewing, __FILE__, __LINE__);
        return int(sewing);
    }
    imported->UpdateAfterSewing();

    // The file's own B-reps take the unit step before they join the model, so that a model loaded earlier
    // is not scaled again.
    if (HwIsMetricUnit(unit)) {
        IwAxis2Placement identity;
        identity.SetCanonical({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        const IwVector3d scale(kInchesPerMillimeter, kInchesPerMillimeter, kInchesPerMillimeter);
        if (const IwStatus s = imported->Transform(identity, &scale); s != IW_SUCCESS) iwos_ErrorMessage(s, __FILE__, __LINE__);
    }

    busy.Show(AfxFormatStringId(kCadModelTitle, path.c_str()), AfxLoadString(kRebuildingGraphics));
    if (m_host.FeatureHost().runStatus.Active() && m_pCadModel) {
        delete m_pCadModel;
        m_pCadModel = nullptr;
    }
    if (!m_pCadModel) {
        m_pCadModel = imported;
    } else {
        if (const IwStatus s = m_pCadModel->MergeBrep(*imported, 0); s != IW_SUCCESS)
            iwos_ErrorMessage(s, __FILE__, __LINE__);
        delete imported;
    }
    GenMsgBox::CloseCurrent();
    return status;
}

int CCadPart::WriteIgesFile(int mode, const int* chosen, int count, BOOL ownSlot, std::int16_t slot) {
    if (mode != ID_EXPORT_IGES) return -1;
    CString name;
    if (!m_host.PromptFileName(FALSE, name, 'I')) return -1;
    MainObject* program = m_host.FeatureHost().GetProgramObject(1);
    auto progress = std::make_unique<CProgressDialog>(m_host.Frame());
    progress->m_nLower = 1;
    progress->m_nUpper = (program ? program->CountExportEntities() : 0) + 1;
    progress->ResetRange();
    progress->ShowWindow(SW_SHOW);
    CCancelWatch cancel(progress.get());

    // The export's objects live in a context of their own that ends with it; the model's stays as it was.
    std::unique_ptr<IwMemPool> pool = IwMemPool::CreateMemPool(0, 0, 0);
    IwContext context(*pool, 1000, 200, 200, 200);
    HwMessageLogger logger("logger", false);
    m_ExportPoints.RemoveAll();
    m_ExportCurves.RemoveAll();
    m_ExportSurfaces.RemoveAll();
    m_ExportBreps.RemoveAll();
    auto emptyArrays = [this] {
        m_ExportPoints.RemoveAll();
        m_ExportCurves.RemoveAll();
        m_ExportSurfaces.RemoveAll();
        m_ExportBreps.RemoveAll();
    };

    CExportCollector collect{*this, context, *progress, ownSlot != FALSE, slot};
    bool cancelled = false;
    if (program)
        program->ForEachStep([&](ent_tp& f) {
            if (cancel.UserBreak()) {
                cancelled = true;
                return false;
            }
            progress->SetStatusText(FormatString("%d - %s", int(f.featureNumber),
                                                 f.GetDescription(true, true, true, 0, true, false).c_str()).c_str());
            // The chosen flags are indexed by unique id; an id beyond them is not chosen.
            const int id = f.GetUniqueId();
            collect.Add(f, chosen && id >= 0 && id < count && chosen[id] != 0);
            return true;
        });
    if (cancelled || cancel.UserBreak()) {
        emptyArrays();
        return -1;
    }
    progress->SetStatusText(kWritingFile);
    const int status = hwiges_WriteIges(name.c_str(), logger, &m_ExportPoints, &m_ExportCurves, &m_ExportSurfaces);
    progress.reset();
    emptyArrays();
    if (status != kHwSuccess) {
        AfxMessageBox("Did not write a successful IGES file", MB_OK | MB_ICONEXCLAMATION);
        return -1;
    }
    return 1;
}

void CCadPart::FreeCadModel() {
    delete m_pCadModel;
    m_pCadModel = nullptr;
}

CCadReplay& CCadPart::GetCadReplay() {
    static CMainCadReplay replay;
    replay.part = this;
    return replay;
}

void CCadPart::UnloadCadModel() {
    FreeCadModel();
    m_host.GraphicWin().m_nCadStepId = 0;
    m_host.GraphicWin().m_CadBreps.clear();
}

void CCadPart::ClearCadData() {
    for (IwCurve* c : m_ImportCurves) delete c;
    m_ImportCurves.RemoveAll();
    DeleteAll(m_ImportBreps);
    DeleteAll(m_ExportBreps);
    UnloadCadModel();
}

const CProfileModel* CCadPart::GetProfileModel() const {
    if (!m_pCadModel) return nullptr;
    m_profileModel = CProfileModel{};
    m_profileModel.body = m_pCadModel;
    const CPcsTable& pcs = m_host.FeatureHost().pcs;
    if (pcs.current != 0 && IsPcsSlot(pcs.current)) {
        const view_tp& current = pcs.Record(pcs.current);
        std::memcpy(m_profileModel.axes, current.axes, sizeof m_profileModel.axes);
    }
    // The machine point that is the model's origin, as the graphics view places the model.
    double centre[3];
    m_host.GraphicWin().GetViewCentre(centre);
    CadPointToPcs(pcs, m_profileModel.origin, centre);
    return &m_profileModel;
}
