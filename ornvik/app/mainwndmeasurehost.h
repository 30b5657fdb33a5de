// What the measure part asks of the main window, answered by the main window and its other parts.
#pragma once
#include "ornvik/measure/measureparthost.h"
#include "mainwndautofeature.h"

class MainWnd;

class CMainWndMeasureHost : public CMeasurePartHost {
public:
    explicit CMainWndMeasureHost(MainWnd& wnd) : m_wnd(wnd), m_autoFeatureHost(wnd) {}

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
    int NumberPadCancel() override;
    char SelectReportAxis(const double* intercept) override;
    void ShowGenMsgBox(UINT textId, UINT captionId) override;
    void CloseGenMsgBox() override;
    int PlayProbeSound(int sound) override;
    void PlaySystemSound(const char* alias) override;
    void Repaint() override;
    int ReloadToolBar(UINT id) override;
    int GetDroPrecision() const override;
    // The machine.
    CFeatureHost& GetFeatureHost() override;
    int GetCurrentStylusType() const override;
    int GetCurrentStylusNumber() const override;
    double GetCurrentTipRadius() const override;
    CString CurrentStylusTypeName() const override;
    void OpenStylusManager() override;
    bool IsDccMode() const override;
    bool CheckDccReady() override;
    void ActivateModeDcc(int reason) override;
    bool IsPmacInterface() const override;
    void StopRunWatchdog() override;
    bool IsSingleStep() const override;
    void ToggleSingleStep() override;
    int TakePointAtDro() override;
    void GetMachinePosition(double* out) const override;
    bool IsPointDwell() const override;
    void StartPointDwell() override;
    bool IsDigitizingPaused() const override;
    bool IsDccErrorShown() const override;
    bool HitsInMillimetres() const override;
    bool ApproachReversed() const override;
    bool UseIpTest() const override;
    CMachineCompensation GetMachineCompensation() const override;
    void LogPointCaptured(const CTablePoint& point) override;
    void RotateAboutRotaryAxis(double* point, double r) const override;
    bool GetProbePosition(double* out) const override;
    void GetApproachSum(double* out) const override;
    char TakeApproachDirCode() override;
    char GetApproachDirCode(double i, double j, double k) override;
    DWORD AccumulateApproach(double i, double j, double k) override;
    void StoreProbePoint(const double* machinePoint, double i, double j, double k) override;
    void ClearApproachSum() override;
    // The finished feature.
    void OutputFeature(ent_tp* record) override;
    void DrawFeature(int uniqueId) override;
    void ShowToleranceSheet(ent_tp* record) override;
    void SaveRecoveryFile() override;
    void AppendRecoveryCopy() override;
    void ResetHitDisplay() override;
    void DrawProbeMarker(const double* machinePoint) override;
    void ApplyConstruction(ent_tp* record, bool recordSources) override;
    bool IsProfilerOpen() const override;
    void RedrawProfileWindow() override;
    // The run and the program editor.
    void AutoStepComplete() override;
    void ReMeasureRunStep() override;
    void ApplyProgramStepAttributes(ent_tp* record) override;
    int NextProgramStylus(int hitsTaken) const override;
    void ChangeStylus(int stylus) override;
    bool IsPcs1Established() const override;
    bool IsAutoFeatureMode() const override;
    void TeachThreadCircle(const double* centre, double radius, double start, double stop, int plane) override;
    bool BuildRadiusScanFrame(const double* normal, const double* point) override;
    void TeachRadiusScan(double radius, const double* centre, const double* first, const double* last) override;
    void TeachLineScan(const double* first, const double* second) override;
    int AverageFeature(double& size) override;
    void EndAveraging(ent_tp* record) override;
    int TargetPoint(const double* point) override;
    void ShowInsertTarget() override;
    bool CaptureEditPoint(double x, double y, double z, double r, int type) override;
    // Stylus qualification, re-qualification and the rack set-up.
    bool StylusSetupAvailable() const override;
    void QualifyFromHits() override;
    void CompleteReQualify() override;
    void StartAutoCalibration(const double* machinePoint, const double* approach) override;
    void RackSetupStep(RackStep step) override;
    int RackSetupAxis(char probeDirection) override;
    void OfferRackStaging(const double* machinePoint) override;
    // Vector points.
    bool VectorPointsAvailable() const override;
    void CloseVectorPointWindows() override;
    bool HasVectorPointDialog() const override;
    void GetNominalVector(double* out) const override;
    void SetNominalVector(const double* v) override;
    bool GetDriveTeachPoints(double* standOff, double* target) const override;
    void SetDriveExpectedTarget(const double* pcsPoint) override;
    void SetDriveApproachFromIp(const double* pcsPoint) override;
    CVectorPtDrive* OpenVectorDrive(bool autoRunShown) override;
    CVectorPtDrive* VectorDrive() const override;
    void CloseVectorDrive() override;
    CVectorDccPoint* VectorPointDialog() const override;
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
    void DriveTaughtPath() override;
    CStagera& Table() override;
    CLaserLibrary& LaserLibrary() override;
    void GetCadNominalPoint(double* out) const override;
    void ToggleInchMetric() override;
    void RecordComment(const CString& text) override;
    void ActivateModeJoy(int reason) override;
    // Scans.
    bool ScansAvailable() const override;
    void PerformScan() override;
    bool SetScanLowerZ(double z) override;
    ScanDialog OpenScanDialog() const override;
    void PassHitToScanDialog() override;
    void StartScan() override;
    bool TakeRadialContourCircle(int command, double radius, const double* pcsCentre) override;
    void CreateScanFeature(int origin) override;
    void ToggleTracerProbe() override;
    void GetScanClearancePoint(double* out) const override;
    int PointsPerLine() const override;
    bool IsSelectingDataPoints() const override;
    void DeleteSelectedDataPoints() override;
    // The measurements other parts of the program complete.
    bool FeatureAidAvailable(int command) const override;
    void CompleteFourPointIntersect() override;
    void CompleteSlotWeb() override;
    void CompleteOvalSlot() override;
    CString BallBarStep() override;
    void OneStepPcsStep() override;
    CString ApproachDirText(int step) const override;
    void RunCandidateTests() override;
    void ShowAutoBoxBar() override;
    void HideRecognitionBar() override;
    bool RecognitionBarShown() const override;
    void StopAutoRun() override;
    int ChooseFeature(int kind, CWnd* parent) override;
    // The frame services of the part's commands.
    CWnd* Frame() override;
    ent_tp* AddFeature(ent_tp* record) override;
    int SetReqNoOfHits(int count, int reason) override;
    void SetStatusCount(int count) override;
    bool SupportsAutoDirection() override;
    void ShowStylusInStatusBar() override;
    void RedrawGraphics() override;
    void AddEditHistoryEntry(const CString& text) override;
    const double* GetConstructSel() const override;
    int GetConstructSelCount() const override;
    CAutoFeatureHost& AutoFeatureHost() override;
    ent_tp* CreateCommandFeature(UINT command, const CString& text) override;
    void OutputFeatureWithoutHistory(ent_tp* record) override;
    int OnUndo(int caller) override;

private:
    MainWnd& m_wnd;
    CMainWndAutoFeatureHost m_autoFeatureHost;
};
