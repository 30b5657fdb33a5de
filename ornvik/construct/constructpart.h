// The construct part: the Construct and Analysis commands with the construction selection they read, the
// feature commands that probe nothing (the math functions over picked features, the ASCII point import, the
// feature-selection tool, the removal of the last steps, the tolerance of a chosen feature, the cone drop
// test) and the offset constructions, interactive or replayed by the automatic run.
#pragma once
#include "ornvik/construct/constructforcoordsys.h"
#include <memory>
#include <vector>
#include "framework/core/file.h"
#include "framework/gui/cmdtarget.h"
#include "framework/gui/messages.h"
#include "ornvik/construct/constructforrun.h"
#include "ornvik/construct/constructing.h"
#include "ornvik/construct/constructparthost.h"
#include "ornvik/construct/featureselectionhost.h"
#include "ornvik/probe/constructforprobe.h"
#include "ornvik/measure/constructformeasure.h"
#include "ornvik/construct/constructpartforconstructions.h"
#include "ornvik/model/constructforresults.h"

class CCmdUI;
class CGraphicSelection;
class MainObject;
class CFeatureHost;
class CProgramUndoForParts;
class CBusyBoxForParts;
class CSettingsForConstruct;
class ent_tp;

class CConstructPart : public CCmdTarget,
                       public CFeatureSelectionHost,
                       public CConstructForCoordSys,
                       public CConstructForRun,
                       public CConstructForProbe,
                       public CConstructForMeasure,
                       public CConstructPartForConstructions,
                       public CConstructForResults {
public:
    CConstructPart(CConstructPartHost& host, CFeatureHost& document) : m_host(host), m_document(document) {}
    CConstructPart(const CConstructPart&) = delete;
    CConstructPart& operator=(const CConstructPart&) = delete;

    CConstructing& Constructing() { return m_constructing; }
    // The program's undo of its last action, which the constructions' undo commands call.
    void SetUndo(CProgramUndoForParts& undo) { m_pUndo = &undo; }
    void SetRun(CRunForConstructions& run) { m_constructing.SetRun(run); }
    // The busy box of the ASCII import and of the deletion of the features after one.
    void SetBusyBox(CBusyBoxForParts& box) { m_pBusyBox = &box; }
    void SetSettings(const CSettingsForConstruct& settings) { m_pSettings = &settings; }

    // The Construct and Analysis commands; one reached by its key or posted while disabled does nothing.
    BOOL OnConstruct(UINT nID) override;
    void ConstructBisector() override;
    void OnUpdateConstruct(CCmdUI* pCmdUI);
    // The feature-selection dialog's OK: its selection (unique ids) and the construction it names.
    void RunSelectedConstruction(UINT command, const std::vector<int>& uniqueIds);
    // The feature-selection dialog in jump mode: the unique id of the one feature picked, 0 when cancelled.
    int ChooseJumpFeature(CWnd* pParent) override;
    void SetConstructSel(const std::vector<int>& uniqueIds);
    // The automatic run's rebuilding of a stored construction step; false when nothing here takes it.
    bool ReplayConstruction(const ent_tp& masterStep) override;
    // The construction selection: pairs of a unique id and 0, and their count.
    const double* GetConstructSel() const override { return m_pConstructSel.get(); }
    int GetConstructSelCount() const override { return m_nConstructSel; }
    void ApplyConstruction(ent_tp* record, bool recordSources) override {
        m_constructing.ApplyConstruction(record, recordSources);
    }
    void FreeConstructSel() override;
    // The stored steps of the offsets and math functions the constructions' replay hands on; false for others.
    bool RunReplayCommand(UINT command) override;
    // The feature recall of the results window and the run (Recall Feature's dialog gives its choice).
    bool RecallFeature(int featureNumber, int mode, int dialogChoice);
    bool RecallFeature(int featureNumber, int mode) override { return RecallFeature(featureNumber, mode, -1); }
    void RecallFeatureNumber(int featureNumber, int mode) override { RecallFeature(featureNumber, mode); }
    void ConeDropTest(int uniqueId) override { m_constructing.ConeDropTest(uniqueId); }
    // Recall Feature: the feature and the way of recalling it chosen in the feature recall dialog.
    void OnRecallFeature();
    // Recall PCS Base Components; offered unless the file is locked or a run is active.
    void OnRecallPcsBaseComponents();
    void OnUpdateRecallPcs(CCmdUI* pCmdUI);

    // The math functions (1 when a feature was made), the ASCII point import, the feature-selection tool,
    // the deletion after a feature number, the tolerance of a chosen feature, the cone drop test, and the
    // removal of the last step (0 when nothing was removed).
    int OnMathFunction(UINT command) override;
    BOOL OnMathCommand(UINT nID);
    int EndMathFunction(int result);
    void OnImportAscii();
    int ReadAsciiSection(const CString& keyword);
    void ImportPolyline(const CString& endKeyword);
    void OnFeatureSelectionTool();
    void OnDeleteRecordsAfter();
    void OnEditTolerance();
    void OnConeDropTest();
    int OnUndo(int code);
    void OnUpdateFeatureCommand(CCmdUI* pCmdUI);
    // Created geometry of the point, line, circle, plane, sphere and cylinder keys; FALSE for another id.
    BOOL OnCreateGeometry(UINT nID);

    // The offset constructions.
    void OnConstructOffsetPlane();
    void OnConstructOffsetLine();
    void OnConstructOffsetPoint();
    void FinishOffsetFeature(ent_tp* record, ent_tp* source, const double* offset);

    // What the feature-selection dialog asks.
    MainObject* SelectionProgram() override;
    const CGraphicSelection& SelectionPicks() override { return m_host.GetPicks(); }
    void ClearGraphicsSelection() override;
    void ClearResultsSelection() override { m_host.ClearResultsSelection(); }
    void FillResults() override;
    void SaveRecoveryFile() override;
    void StoreConstructSel(const std::vector<int>& uniqueIds, int rows) override;
    void SetConstructSelCount(int count) override { m_nConstructSel = count; }
    void PostMainCommand(UINT command) override { m_host.PostMainCommand(command); }
    bool IsDccCapable() const override;

    std::unique_ptr<double[]> m_pConstructSel;
    int m_nConstructSel = 0;
    CFile m_importFile;

protected:
    DECLARE_MESSAGE_MAP()

private:
    CFeatureHost& FeatureHost();
    CMeasureHost& MeasureHost() { return m_host.GetMeasureHost(); }

    CConstructPartHost& m_host;
    CFeatureHost& m_document;
    CConstructing m_constructing{m_host, *this, m_document};
    CProgramUndoForParts* m_pUndo = nullptr;
    CBusyBoxForParts* m_pBusyBox = nullptr;
    const CSettingsForConstruct* m_pSettings = nullptr;
};
