// The CAD model and what is done with it: its IGES import and export, its turns and mirrors, the CAD
// coordinate system (slot 404) with its set-up window and alignments, CAD edit mode, and nominal features
// taken from its entities. It owns the geometry kernel's context the program's kernel objects live in.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include "framework/gui/cmdtarget.h"
#include "ornvik/cad/cadhost.h"
#include "ornvik/graphics/cadentitykinds.h"
#include "ornvik/graphics/cadforgraphics.h"
#include "ornvik/graphics/cadpcssetup.h"
#include "ornvik/model/cadforrun.h"
#include "ornvik/model/profilehistogram.h"
#include "platform/kernel/iwbrep.h"

class CCadReplay;
class CPcsHost;
class CProgramRunForCad;
class CProgramStepsForParts;
class CProgramUndoForParts;
class CCmdUI;
class CDataArray;
class view_tp;

class CCadPart : public CCmdTarget,
                 public CCadForRun,
                 public CCadForGraphics {
public:
    // The commands of the part. 3550 and 3571 switch CAD edit mode; 2568 is the set-up window's Clear Last.
    enum CadCommand : UINT {
        ID_IMPORT_IGES = 10005, ID_EXPORT_IGES = 10010,
        ID_CAD_PCS_SETUP = 2442, ID_CAD_EDIT_RETURN = 3550, kCadToolsMenu = 3571, kUndoClearLast = 2568,
        ID_CAD_QUARTER_FIRST = 2445, ID_CAD_QUARTER_LAST = 2450,
        ID_CAD_HALF_FIRST = 2453, ID_CAD_HALF_LAST = 2455,
        ID_CAD_MIRROR_FIRST = 2592, ID_CAD_MIRROR_LAST = 2594
    };
    // The kinds of CAD entities; the feature-from-CAD commands carry the kind of the feature they make.
    enum CadKind : int {
        kCadLineKind = 2570, kCadCircleKind = 2572, kCadBSplineCurveKind = 2574, kCadPlaneKind = 915,
        kCadCylinderKind = 916, kCadConeKind = 917, kCadSphereKind = 918, kCadRevolutionKind = 2575,
        kCadBSplineSurfaceKind = 15, kCadUndefinedKind = 1334
    };
    enum CadAlignCommand : int {
        ID_CAD_ORIENT = 2439, ID_CAD_ALIGN = 2440, ID_CAD_ORIGIN = 2441,
        ID_CAD_TRANSLATE_ORIGIN = 289, ID_CAD_THREE_POINT_PCS = 2443, ID_CAD_PICK_ORIGIN = 2444
    };
    static constexpr std::int16_t kKindCadTransform = 2568;

    explicit CCadPart(CCadHost& host) : m_host(host) {}
    CCadPart(const CCadPart&) = delete;
    CCadPart& operator=(const CCadPart&) = delete;

    CCadHost& Host() const { return m_host; }
    // The parts the CAD steps and systems go through: the program that lists the steps, the automatic
    // run, the program's undo, and the coordinate-system commands.
    void SetProgramSteps(CProgramStepsForParts& steps) { m_pSteps = &steps; }
    void SetProgramRun(CProgramRunForCad& run) { m_pRun = &run; }
    void SetUndo(CProgramUndoForParts& undo) { m_pUndo = &undo; }
    void SetPcsHost(CPcsHost& pcs) { m_pPcsHost = &pcs; }

    // The CAD model and its IGES import and export (cadmodel.cpp).
    void OnImportIges();
    // 1000, 2576 with the path replaced by the file the user located, or a failure status.
    int ImportIgesModel(CString& path);
    // How long an import goes on before its busy box opens (milliseconds).
    static constexpr int kBusyDelayMs = 300;
    int m_nBusyDelayMs = kBusyDelayMs;
    // 1 when the file was written, -1 when the file choice was cancelled or the write failed.
    int WriteIgesFile(int mode, const int* chosen, int count, BOOL ownSlot, std::int16_t slot);
    CCadReplay& GetCadReplay();
    // The arrays and the sewn model emptied, and the graphics window's hold on them.
    void ClearCadData();
    IwBrep* GetCadModel() const { return m_pCadModel; }
    IwContext* GetKernelContext() const { return m_pKernelContext.get(); }
    // The loaded model seen from the current coordinate system, placed as the graphics view places it; null
    // without a model.
    const CProfileModel* GetProfileModel() const;

    // Turns or mirrors the CAD model by one of the model commands or a stored step code 1930-1935, recording
    // the step unless m_bCadReplay is set (and then clearing it); the kernel's status, success when the
    // code moves nothing (cadrotate.cpp).
    int RotateCadModel(int code) override;
    // The imported model detached and freed; nothing when none is loaded.
    void FreeCadModel();
    // The model freed and the graphics window's hold on it dropped, so a new import may load.
    void UnloadCadModel();
    void OnRotateCadModel(UINT command);
    void OnUpdateCadModelCommand(CCmdUI* pCmdUI);
    // What the undo of a removed step puts back of the CAD model and slot 404 (cadundo.cpp).
    void ReverseCadStep(const ent_tp& removed);

    // The set-up window of slot 404 and CAD edit mode (cadsetup.cpp). Command 2442 opens or closes the window.
    void OnCadPcsSetup();
    void OnCadEditMode();
    // The orient, align and origin steps of the set-up window (2439, 2440, 2441).
    int RunCadAlignStep(UINT command);
    // The set-up window's accept: slot 404 complete, and the step that records it.
    void AcceptCadPcs();
    // A CAD rotate (kind 102) or translate (kind 148) step with what every new step takes; FinishCadSetupStep
    // appends it, outputs it, writes the recovery copy and redraws.
    ent_tp* NewCadSetupStep(std::int16_t kind);
    void FinishCadSetupStep(ent_tp* step);

    // Slot 404 built on picked CAD entities, and origins from the graphics window's picks (cadalign.cpp).
    bool IsOneCadItemSelected() const;
    bool IsOneCadFaceSelected() const;
    bool IsOneCadCurveSelected() const;
    static int ClassifyCadCurve(IwCurve* curve);
    static int ClassifyCadSurface(IwSurface* surface);
    // Each gives the object itself when it has the form, a new object made in the entity's context (the
    // caller deletes it) when it converts, else null.
    static IwLine* CadCurveAsLine(IwCurve* curve);
    static IwCircle* CadCurveAsCircle(IwCurve* curve);
    // The four above for the graphics side.
    static const CCadEntityKinds& EntityKinds();
    static IwBSplineCurve* CadCurveAsBSpline(IwCurve* curve);
    static IwPlane* CadSurfaceAsPlane(IwSurface* surface);
    static IwCone* CadSurfaceAsCylinder(IwSurface* surface);
    static IwCone* CadSurfaceAsCone(IwSurface* surface);
    static IwSphere* CadSurfaceAsSphere(IwSurface* surface);
    static IwSurfaceOfRevolution* CadSurfaceAsRevolution(IwSurface* surface);
    static IwBSplineSurface* CadSurfaceAsBSpline(IwSurface* surface);
    // Orient, Align and Origin of slot 404 on the selected entity (2439-2441), or on the entity of the
    // replayed step (2567, 2569, 2571, which record nothing). 1, or 0 when Origin fails.
    int CadAlignLevel(int command);
    int CadAlignRotate(int command);
    int CadAlignOrigin(int command);
    // The CAD Align dialog's origin choices, bits 1 X, 2 Y, 4 Z: offered in, kept out; false on Cancel.
    bool ChooseCadOrigins(int offered, int& kept);
    // Each alignment step works with the set-up window open; after it the window shows the status, and closes
    // once slot 404 is complete when it closes itself.
    void OpenCadPcsSetup();
    void AfterCadAlignStep(bool mayClose);
    // The graphics window's pick points of a face or a curve (one of them null) in slot 404, with the flags
    // and the direction of the feature tool of its kind; arrow when the direction is drawn. False for a kind
    // without a tool, a form that does not convert or a tool that fails.
    static bool GetCadPickPoints(IwFace* face, IwCurve* curve, IwTArray<IwPoint3d>& points, IwTArray<long>& flags,
                                 IwVector3d& direction, bool& arrow);
    // 2444 the CAD origin, 289 a new PCS moved to the pick, 2443 a new PCS through three picks.
    void SetOriginFromCad(int command) override;
    // The run's repeat of a stored alignment step on its own entity, recorded again.
    void RunCadAlignmentStep(const ent_tp& step) override;
    // A feature taken from the selected CAD entity (cadfeature.cpp): 1, or 0 when slot 404 is not complete.
    int OnFeatureFromCad(int command);
    BOOL OnFeatureFromCadCommand(UINT command);

    // Declared first: the context and the model in it go before their pool.
    std::unique_ptr<IwMemPool> m_pKernelPool = IwMemPool::CreateMemPool(0, 0, 0);
    std::unique_ptr<IwContext> m_pKernelContext = std::make_unique<IwContext>(*m_pKernelPool, 1000, 200, 200, 200);
    IwBrep* m_pCadModel = nullptr;  // owned by the kernel context
    IwTArray<IwCurve*> m_ImportCurves;
    IwTArray<IwBrep*> m_ImportBreps;
    IwTArray<IwVector3d> m_ExportPoints;
    IwTArray<IwCurve*> m_ExportCurves;
    IwTArray<IwSurface*> m_ExportSurfaces;
    IwTArray<IwBrep*> m_ExportBreps;
    bool m_bCadReplay = false;  // set by a replay or undo of a CAD step: the next CAD operation records nothing

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The set-up window's hold on the part.
    class CCadSetupHost : public CCadPcsHost {
    public:
        explicit CCadSetupHost(CCadPart& part) : m_part(part) {}
        void RunCadAlignStep(UINT command) override { m_part.RunCadAlignStep(command); }
        void ClearLastStep() override;
        void AcceptCadPcs() override { m_part.AcceptCadPcs(); }
        void RecordCadRotation(int axis, double radians) override;
        void RecordCadTranslation(const double inches[3], const view_tp& before) override;
        double DisplayUnitFactor() const override;
        void PostCloseSetup() override;
        void ReturnFocus() override;

    private:
        CCadPart& m_part;
    };

    // A new step of the kind, numbered like a feature and counted.
    ent_tp* NewNumberedStep(std::int16_t kind);
    // The alignment step: numbered like a feature, with the record of slot 404 before the change.
    void RecordCadAlignStep(const view_tp& before, const std::function<void(CDataArray&)>& write);
    // A replayed step records nothing; the program's numbers still move on as they did when it was recorded.
    void CountReplayedStep();

    CCadHost& m_host;
    CProgramStepsForParts* m_pSteps = nullptr;
    CProgramRunForCad* m_pRun = nullptr;
    CProgramUndoForParts* m_pUndo = nullptr;
    CPcsHost* m_pPcsHost = nullptr;
    CCadSetupHost m_setupHost{*this};
    bool m_bCadEditShown = false;
    mutable CProfileModel m_profileModel;
};
