// What the measure part asks of the main window, answered by the main window and its other parts.
#pragma once
#include "ornvik/measure/measureparthost.h"
#include "mainwndautofeature.h"

class CFeatureHost;
class MainWnd;

class CMainWndMeasureHost : public CMeasurePartHost {
public:
    CMainWndMeasureHost(MainWnd& wnd, CFeatureHost& document)
        : m_wnd(wnd), m_document(document), m_autoFeatureHost(wnd, document) {}

    // The operator's side.
    void ShowMessage(UINT stringId) override;
    bool AskYesNo(UINT stringId) override;
    bool AskOkCancel(UINT stringId) override;
    void ShowPrompt(const CString& text) override;
    void SetRemainingHits(int count) override;
    void RestoreStatusText() override;
    void FlashIpRecorded() override;
    void ShowRotaryAngle(double r) override;
    int SelectFromNumberPad(NumberPad pad, char& key) override;
    void ShowGenMsgBox(UINT textId, UINT captionId) override;
    void CloseGenMsgBox() override;
    void Repaint() override;
    int ReloadToolBar(UINT id) override;
    int GetDroPrecision() const override;
    // The machine.
    int GetCurrentStylusType() const override;
    double GetCurrentTipRadius() const override;
    void OpenStylusManager() override;
    void StopRunWatchdog() override;
    bool IsDccErrorShown() const override;
    CMachineCompensation GetMachineCompensation() const override;
    void LogPointCaptured(const CTablePoint& point) override;
    // The finished feature.
    void ShowToleranceSheet(ent_tp* record) override;
    void SaveRecoveryFile() override;
    void ResetHitDisplay() override;
    void DrawProbeMarker(const double* machinePoint) override;
    bool IsProfilerOpen() const override;
    void RedrawProfileWindow() override;
    // The run.
    void AutoStepComplete() override;
    void ReMeasureRunStep() override;
    void ApplyProgramStepAttributes(ent_tp* record) override;
    int AverageFeature(double& size) override;
    void EndAveraging(ent_tp* record) override;
    int TargetPoint(const double* point) override;
    // The table control, the line laser and the frame's bars.
    bool MotorsOn() override;
    void ShowDistanceOnFullReadout(const double* distance) override;
    bool MachineHomed() override;
    bool TableInDcc() override;
    void* LaserFunction(const char* name) override;
    int LaserSensor() const override;
    int LaserDensity() const override;
    double& LaserExposure() override;
    void ZoomFitGraphics() override;
    void ReportPosition(double x, double y, double z, double r) override;
    int AskScanRestart(CWnd* parent) override;
    CStagera& Table() override;
    CLaserLibrary& LaserLibrary() override;
    void ToggleInchMetric() override;
    void ShowAutoBoxBar() override;
    void HideRecognitionBar() override;
    bool RecognitionBarShown() const override;
    void StopAutoRun() override;
    int ChooseFeature(int kind, CWnd* parent) override;
    // The frame services of the part's commands.
    CWnd* Frame() override;
    ent_tp* AddFeature(ent_tp* record) override;
    void SetStatusCount(int count) override;
    void ShowStylusInStatusBar() override;
    void RedrawGraphics() override;
    void AddEditHistoryEntry(const CString& text) override;
    CAutoFeatureHost& AutoFeatureHost() override;

private:
    MainWnd& m_wnd;
    CFeatureHost& m_document;
    CMainWndAutoFeatureHost m_autoFeatureHost;
};
