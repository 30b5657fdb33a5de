// The CAD model: IGES files loaded into it, and chosen features written to an IGES file.
#include <QApplication>
#include "cadimportprogress.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/msgbox.h"
#include "mainwnd.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/genmsgbox.h"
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
// Share of the model's box diagonal used as the sewing tolerance: a 50 inch diagonal gives 50 *
// 0.0001 = 0.005 inch.
constexpr double kSewingFraction = 0.0001;
constexpr double kInchesPerMillimeter = 0.03937007874015748;

// The busy box of the load, opened again when a question closed it.
void ShowBusy(CWnd* parent, const CString& title, const CString& text) {
    GenMsgBox* box = GenMsgBox::Current();
    if (!box) box = GenMsgBox::Open(parent, 0, 0, FALSE, FALSE);
    if (box) box->SetText(title.c_str(), text.c_str());
    // The load keeps the interface thread busy, so the box gets its chance to paint here. Clicks
    // and keys stay queued, which keeps a second command from starting halfway through.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int ReadIges(IwContext& context, const CString& path, IwTArray<IwCurve*>& curves, IwTArray<IwBrep*>& breps) {
    CCadImportProgress progress(GenMsgBox::Current());
    return hwiges_ReadIges(context, path.c_str(), &curves, 1, nullptr, 1, &breps, 1, 1, &progress);
}

void DeleteAll(IwTArray<IwBrep*>& breps) {
    for (IwBrep* b : breps) delete b;
    breps.RemoveAll();
}
}  // namespace

// A step id above zero blocks the command until ClearCadData sets it back to 0. The step is
// recorded after the model has loaded, so a cancelled or failed read leaves no step behind.
void MainWnd::OnImportIges() {
    if (m_GraphicWin.m_nCadStepId > 0) {
        AfxMessageBox("Only 1 Iges file can be opened at a time !", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CString path;
    if (!PromptFileName(TRUE, path, 'I')) return;
    const int status = ImportIgesModel(path);
    if (status == kHwReadCancelled) return;
    // A file located elsewhere is loaded as well: the step records where it was found.
    if (status != kHwSuccess && status != kLocatedElsewhere) {
        AfxMessageBox(kUnknownReadError, MB_YESNO | MB_ICONEXCLAMATION);
        return;
    }
    ent_tp* step = CreateCommandFeature(ID_IMPORT_IGES, 0.0, path);
    if (!step) return;
    m_GraphicWin.m_nCadStepId = step->GetUniqueId();
    OutputFeature(step, 0, false);
    SaveRecoveryFile();
    BuildFeatureLists(kCadDisplayLists);
    m_GraphicWin.OnRefresh();
    ZoomFit();
}

// Reads the file, gathers its loose curves into one wire B-rep, scales metric data to inches,
// merges the result into m_pCadModel and sews it. What was read waits in m_ImportCurves and
// m_ImportBreps, which own their objects until they are merged. The return value is a read status,
// one of the constants above or a sewing error code.
int MainWnd::ImportIgesModel(CString& path) {
    ShowBusy(this, AfxFormatStringId(kCadModelTitle, path.c_str()), AfxLoadString(kImportIgesText));
    int status = ReadIges(*m_pKernelContext, path, m_ImportCurves, m_ImportBreps);
    if (status == kHwReadCancelled) {
        GenMsgBox::CloseCurrent();
        return status;
    }
    if (status != kHwSuccess) {
        GenMsgBox::CloseCurrent();
        if (autoRunActive > 0) return status;
        if (status == kHwFileNotFound) {
            if (AfxMessageBox(AfxFormatStringId(kLocateFile, path.c_str()).c_str(), MB_YESNO | MB_ICONEXCLAMATION) ==
                IDYES) {
                CString located;
                if (!PromptFileName(TRUE, located, 'I')) return kLocateCancelled;
                ShowBusy(this, AfxFormatStringId(kCadModelTitle, located.c_str()), AfxLoadString(kImportIgesText));
                status = ReadIges(*m_pKernelContext, located, m_ImportCurves, m_ImportBreps);
                if (status != kHwSuccess) {
                    GenMsgBox::CloseCurrent();
                    return status;
                }
                path = located;
                status = kLocatedElsewhere;
            }
        } else {
            if (m_ImportCurves.GetSize() == 0 && m_ImportBreps.GetSize() == 0)
                AfxMessageBox(kNothingInFile, MB_YESNO | MB_ICONEXCLAMATION);
            return status;
        }
    }

    ShowBusy(this, path, AfxLoadString(kPreparingCurves));
    // Past this check m_ImportBreps ends up with at least one entry, since loose curves get a
    // B-rep of their own below; taking element 0 as the model depends on it.
    if (m_ImportCurves.GetSize() == 0 && m_ImportBreps.GetSize() == 0) {
        GenMsgBox::CloseCurrent();
        return kNothingRead;
    }
    if (m_ImportCurves.GetSize() > 0) {
        // All loose curves share one B-rep: 200 curves and 3 B-reps in the file leave 4 entries,
        // the wires last. A curve that cannot become an edge is reported and the loop goes on.
        auto* wires = new IwBrep(*m_pKernelContext, kWireTolerance);
        wires->SetTolerance(kWireTolerance);
        for (IwCurve* curve : m_ImportCurves) {
            if (const IwStatus s = wires->CreateWireEdgeFromCurve(*curve, curve->GetNaturalInterval()); s != IW_SUCCESS)
                iwos_ErrorMessage(s, __FILE__, __LINE__);
            delete curve;
        }
        // The curves are deleted by now; left in the array, their pointers would be deleted a
        // second time by ClearCadData.
        m_ImportCurves.RemoveAll();
        m_ImportBreps.Add(wires);
    }

    // The file's own B-reps take the unit step before they join the model, so that a model loaded earlier
    // is not scaled again.
    HwIgesGlobalSection global;
    HwIgesReadGlobal(path, global);
    if (HwIsMetricUnit(global.GetUnits())) {
        IwAxis2Placement identity;
        // A placement at the origin along the standard axes moves nothing, so Transform applies
        // the scale alone.
        identity.SetCanonical({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        const IwVector3d scale(kInchesPerMillimeter, kInchesPerMillimeter, kInchesPerMillimeter);
        for (IwBrep* brep : m_ImportBreps)
            if (const IwStatus s = brep->Transform(identity, &scale); s != IW_SUCCESS) iwos_ErrorMessage(s, __FILE__, __LINE__);
    }

    ShowBusy(this, AfxFormatStringId(kCadModelTitle, path.c_str()), AfxLoadString(kRebuildingGraphics));
    // An automatic run replaces the model that is there; otherwise the new B-reps join it.
    if (autoRunActive > 0 && m_pCadModel) {
        delete m_pCadModel;
        m_pCadModel = nullptr;
    }
    std::size_t first = 0;
    // With no model yet, entry 0 becomes the model and is not deleted: of 4 entries, 1 to 3 are
    // merged and freed. With a model in place all 4 are.
    if (!m_pCadModel) {
        m_pCadModel = m_ImportBreps[0];
        first = 1;
    }
    for (std::size_t i = first; i < m_ImportBreps.GetSize(); ++i) {
        if (const IwStatus s = m_pCadModel->MergeBrep(*m_ImportBreps[i], 0); s != IW_SUCCESS)
            iwos_ErrorMessage(s, __FILE__, __LINE__);
        delete m_ImportBreps[i];
    }
    // Entry 0 may now be the model itself, so the array has to let go of it, or ClearCadData would
    // delete it twice.
    m_ImportBreps.RemoveAll();

    ShowBusy(this, path, "Sewing edges");
    IwExtent3d box;
    m_pCadModel->CalculateBoundingBox(box);
    IwSew sewer([](double) { return true; }, box.GetDiagonalLength() * kSewingFraction, 1, 1);
    sewer.SetOptions(0, 0, 1, 1);
    long sewn = 0, free = 0, multiple = 0, degenerated = 0;
    const IwStatus sewing = sewer.DoSewing(*m_pCadModel, nullptr, nullptr, sewn, free, multiple, degenerated);
    GenMsgBox::CloseCurrent();
    if (sewing != IW_SUCCESS) {
        iwos_ErrorMessage(sewing, __FILE__, __LINE__);
        return int(sewing);
    }
    m_pCadModel->UpdateAfterSewing();
    return status;
}

// The null model pointer makes the next import start a new model, and the zero step id lets
// OnImportIges run again.
void MainWnd::ClearCadData() {
    for (IwCurve* c : m_ImportCurves) delete c;
    m_ImportCurves.RemoveAll();
    DeleteAll(m_ImportBreps);
    DeleteAll(m_ExportBreps);
    delete m_pCadModel;
    m_pCadModel = nullptr;
    m_GraphicWin.m_nCadStepId = 0;
}
