// What the results window asks of the main window, answered by the main window and its parts.
#pragma once
#include "ornvik/results/resulthost.h"

class CFeatureHost;
class MainWnd;

class CMainWndResultHost : public CResultHost {
public:
    CMainWndResultHost(MainWnd& wnd, CFeatureHost& document) : m_wnd(wnd), m_document(document) {}

    void SaveRecoveryFile() override;
    void OnStopAutoRun() override;
    const CGraphicSelection& GetGraphicSelection() const override;
    CCadReplay& GetCadReplay() override;
    const CProfileModel* GetProfileModel() const override;
    void CloseProfiler() override;
    void AddEditHistoryEntry(const CString& text) override;
    int ChooseFeatureNumber(UINT promptId) override;
    double EvalCircularity(const ent_tp& circle) override;
    INT_PTR RunFeatureProperties(CFeatureProperties& properties) override;
    INT_PTR RunFeatureAveraging(ent_tp& feature) override;
    void ShowFeatureInGraphics(const ent_tp& feature, bool shown) override;
    void RebuildProfileBandDrawing(const ent_tp& step) override;
    void SendMainCommand(UINT id) override;
    void SyncResultSelection() override;
    void CircularProfile(int featureNumber) override;
    void RunQuickView(ent_tp& step) override;
    void RunAttributeViewer(const CDataArray& attributes, int mode, int pcsSlot, const CString& igesPath) override;
    INT_PTR ChooseFcs(int currentFcs, int& chosen) override;
    INT_PTR RunTranslateEdit(const ent_tp& step, CPcsValueEdit& edit) override;
    INT_PTR RunRotateEdit(const ent_tp& step, CPcsValueEdit& edit) override;
    void RestoreNormalView() override;
    bool RunProfileBand(ProfileBandValues& values) override;
    INT_PTR RunTargetPoint(CTargetSettings& settings) override;
    INT_PTR RunMotionAdjust(ent_tp& feature) override;
    void ShowPrompt(const CString& text) override;
    void GroupEditHistory(bool grouped) override;
    void ClearGraphicSelection() override;
    int DeleteFeatNo(int featureNumber) override;
    bool IsPointDeleteMode() const override;
    void StartPointDeleteMode(const ent_tp& step) override;
    void ProcessPointDelete() override;
    void RedrawGraphics() override;
    void RecordCommandStep(UINT command) override;

private:
    MainWnd& m_wnd;
    CFeatureHost& m_document;
};
