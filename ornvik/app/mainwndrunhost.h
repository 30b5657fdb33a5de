// What the automatic run asks of the main window, answered by the main window and its parts.
#pragma once
#include "ornvik/program/libraryhost.h"
#include "ornvik/program/runhost.h"

class MainWnd;

class CMainWndRunHost : public CRunHost, public CLibraryHost {
public:
    explicit CMainWndRunHost(MainWnd& wnd) : m_wnd(wnd) {}

    CFeatureHost& Features() override;
    CMotionHost& Motion() override;
    CWnd* Window() override;
    CPcsHost& Pcs() override;
    int ChooseJumpFeature() override;
    void PostRunMessage(UINT message) override;

    bool IsDccSelected() const override;
    bool DccRunsAvailable() const override;
    int ActivateModeDCC(int reason) override;
    int ActivateModeJOY(int reason) override;
    int SwitchMotors(int reason, int on, int wait) override;
    int SetReqNoOfHits(int count, int reason) override;
    void AbortMachineProgram() override;
    const double* MachinePosition() const override;
    void MoveToStagePosition(int code) override;
    const double* CurrentPoint() const override;
    const double* LastMoveTarget() const override;
    void GotoHeadAngles(double a, double b) override;
    bool IsOptionEnabled(int option) const override;
    void SetPendingStylus(int stylus) override;
    int CurrentStylusNumber() const override;
    void ChangeRunStylus(int stylus, bool force, bool callerEndsStep) override;
    INT_PTR RunStylusManager() override;
    bool HasRunTarget() const override;
    void DestroyRunTarget() override;
    CDccTargetDlg& OpenDccTarget() override;
    CWnd* OpenRunVectorDrive(const ent_tp& record) override;

    void StartRunWatchdog(UINT ms) override;
    void StopRunWatchdog() override;
    void KillRunEndTimer() override;
    bool IsSyncMaster() const override;
    void ArmSyncStart(UINT ms) override;
    void SetRunState(int index, int value) override;
    void ClearRunStates() override;
    void ShowPromptId(UINT stringId) override;
    void ClearHitCount() override;
    void RefreshStatusWindow() override;
    void SetResultsRedraw(bool redraw) override;
    void RedrawGraphics() override;
    void RedrawGraphicsWindow() override;
    void CloseGenMsgBox() override;
    void ForgetEditHistory() override;
    int UndoLastAction(int caller) override;
    void StitchInsertedPath() override;
    void OpenRunStepViewer() override;
    void SelectRunStep(int uniqueId) override;
    void ResetLastCommand() override;
    void InterceptLine(const CString& text) override;
    void InterceptSeparator() override;
    void InterceptProgramDone() override;

    ent_tp* AddFeature(ent_tp* record) override;
    void OutputFeature(ent_tp* record) override;
    ent_tp* CreateCommandFeature(UINT command, double value, const CString& text) override;
    ent_tp* RecordRunCommand(UINT command, double value, const CString& text, bool copyAttributes) override;
    void SaveRecoveryFile() override;
    void AppendRecoveryCopy() override;
    void PrintReport(UINT id) override;
    void PrintOrderedReport() override;
    void AddTrackerRecord() override;
    CRunHeaderTexts CurrentRunHeader() override;
    void StoreRunHeader(const CRunHeaderTexts& texts) override;

    int Measure(UINT command) override;
    void CompleteMeasuredFeature() override;
    void ReQualify() override;
    int MathFunction(UINT command) override;
    bool ReplayConstruction(const ent_tp& master) override;
    void ReplayOneStepPcs(const ent_tp& master) override;
    bool ReplayResultStep(const ent_tp& master, ent_tp* lastFeature) override;
    void PrintCircularProfile(const ent_tp& step) override;
    void PrintPlanarProfile(const ent_tp& step) override;
    void PcsOrient() override;
    void PcsAlign(UINT command) override;
    void PcsOrigin(int mode) override;
    void PcsIcsToPcs() override;
    void ApplyPcsRotateTranslate(const double* values, UINT command) override;
    bool ReplayRecallFcs(int fcsNumber) override;
    bool ReplayUpdateFcs(const ent_tp& record) override;
    void ReplayWcsStep(const ent_tp& record) override;
    void RunCadAlignmentStep(const ent_tp& step) override;
    int RotateCadModel(int code) override;

private:
    MainWnd& m_wnd;
};
