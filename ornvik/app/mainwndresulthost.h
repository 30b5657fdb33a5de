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
    INT_PTR RunCommentEditor(CCommentEdit& edit) override;
    void EditMotionPoints(int featureNumber) override;
    void SendMainCommand(UINT id) override;
    void SyncResultSelection() override;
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
