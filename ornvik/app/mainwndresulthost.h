// What the results window asks of the main window, answered by the main window and its parts.
#pragma once
#include "ornvik/results/resulthost.h"

class MainWnd;

class CMainWndResultHost : public CResultHost {
public:
    explicit CMainWndResultHost(MainWnd& wnd) : m_wnd(wnd) {}

    CFeatureHost& GetFeatureHost() override;
    void OutputFeature(ent_tp* feature, int noHistory, bool replay) override;
    void SaveRecoveryFile() override;
    void OnStopAutoRun() override;
    const CGraphicSelection& GetGraphicSelection() const override;
    CCadReplay& GetCadReplay() override;
    const CProfileModel* GetProfileModel() const override;
    void CloseProfiler() override;
    INT_PTR RunAutoFeatureEditor(UINT command, int uniqueId) override;
    void AddEditHistoryEntry(const CString& text) override;
    int ChooseFeatureNumber(UINT promptId) override;
    double EvalCircularity(const ent_tp& circle) override;
    INT_PTR RunFeatureProperties(CFeatureProperties& properties) override;
    INT_PTR RunFeatureAveraging(ent_tp& feature) override;
    void SetFeatureDeleted(ent_tp& feature, bool deleted) override;
    void ShowFeatureInGraphics(const ent_tp& feature, bool shown) override;
    void RebuildProfileBandDrawing(const ent_tp& step) override;
    INT_PTR RunCommentEditor(CCommentEdit& edit) override;
    void EditMotionPoints(int featureNumber) override;
    void SendMainCommand(UINT id) override;
    void SyncResultSelection() override;
    void CircularProfile(int featureNumber) override;
    INT_PTR RunFeatureTags(int featureNumber) override;
    void RunRealtimeSpc() override;
    void RunQuickView(ent_tp& step) override;
    void RunReportOrder() override;
    void RunAttributeViewer(const CDataArray& attributes, int mode, int pcsSlot, const CString& igesPath) override;
    INT_PTR ChooseFcs(int currentFcs, int& chosen) override;
    INT_PTR RunTranslateEdit(const ent_tp& step, CPcsValueEdit& edit) override;
    INT_PTR RunRotateEdit(const ent_tp& step, CPcsValueEdit& edit) override;
    void PrintReport(int kind) override;
    void RestoreNormalView() override;
    bool RunProfileBand(ProfileBandValues& values) override;
    INT_PTR RunTargetPoint(CTargetSettings& settings) override;
    INT_PTR RunSplineParameters(bool& changed) override;
    INT_PTR RunMotionAdjust(ent_tp& feature) override;
    void ConeDropTest(int uniqueId) override;
    void OpenPlaneProfiler(int planeId) override;
    void OpenProfileStep(int stepId) override;
    void ShowPrompt(const CString& text) override;
    void RecallFeature(int featureNumber, int mode) override;
    void GroupEditHistory(bool grouped) override;
    void ClearGraphicSelection() override;
    int DeleteFeatNo(int featureNumber) override;
    void MeasureCircleThroughHits(const ent_tp& step) override;
    bool IsPointDeleteMode() const override;
    void StartPointDeleteMode(const ent_tp& step) override;
    void ProcessPointDelete() override;
    void RedrawGraphicsAndCloseBusyBox() override;
    void RecordCommandStep(UINT command) override;

private:
    MainWnd& m_wnd;
};
