// The main frame window: it owns the bars, the child windows, the hosted controls and the part-program
// slots, loads and saves the measuring settings, moves the machine through the table control, keeps the
// trace logs and is the hub every subsystem of the program reaches.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include "framework/core/file.h"
#include "framework/core/sync.h"
#include "framework/core/tracelog.h"
#include "framework/gui/framewnd.h"
#include "framework/gui/statusbar.h"
#include "framework/gui/toolbar.h"
#include "ornvik/construct/constructhost.h"
#include "ornvik/construct/constructing.h"
#include "ornvik/coordsys/pcscommands.h"
#include "ornvik/coordsys/pcshost.h"
#include "ornvik/machine/comp/c3dcomp.h"
#include "ornvik/machine/dcctargetdlg.h"
#include "ornvik/machine/drivetodlg.h"
#include "ornvik/machine/drodlg.h"
#include "ornvik/machine/fulldrodlg.h"
#include "ornvik/machine/motorstatusbar.h"
#include "ornvik/machine/motionhost.h"
#include "ornvik/machine/setupdlgs.h"
#include "ornvik/machine/hosts/orntracker.h"
#include "ornvik/machine/hosts/pivotra.h"
#include "ornvik/machine/hosts/stagera.h"
#include "ornvik/machine/machinepart.h"
#include "ornvik/measure/hitentry.h"
#include "ornvik/measure/measurehost.h"
#include "ornvik/measure/measuring.h"
#include "ornvik/measure/probesound.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/profilehistogram.h"
#include "ornvik/program/auto.h"
#include "ornvik/program/ctrlrunstate.h"
#include "ornvik/program/autooutputs.h"
#include "ornvik/program/programrun.h"
#include "ornvik/probe/stylushost.h"
#include "ornvik/results/resulthost.h"
#include "ornvik/results/resultwin.h"
#include "ornvik/tolerance/profiler.h"
#include "ornvik/ui/progress.h"
#include "ornvik/ui/tavsdream.h"
#include "platform/kernel/iwbrep.h"
#include "mainwndgraphichost.h"
#include "ornvik/cad/cadpart.h"
#include "ornvik/graphics/cadeditbar.h"
#include "ornvik/graphics/graphicwin.h"
#include "linelaser.h"
#include "mainwndcadhost.h"
#include "mainwndhooksimpl.h"
#include "mainwndmachinehost.h"
#include "mainwndmotionhost.h"
#include "mainwndrack.h"
#include "mainwndrunhost.h"
#include "mainwndrunoutputs.h"
#include "ornwebhelp.h"
#include "placeholderbar.h"
#include "sessionnote.h"
#include "statuswnd.h"
#include "mainwndautofeature.h"
#include "mainwndqualify.h"
#include "mainwndracksetup.h"
#include "ornvik/autofeature/spheremoves.h"

class CDccErrorDlg;
class CInspectionReport;
class CEditHistory;
class CPmacPt;
class MainObject;
class ent_tp;

// The features a runout step's listing names, by number.
struct CommandFeatureNames {
    int plane = 0;
    int cylinder = 0;
};

class MainWnd : public CFrameWnd,
                public CFeatureHost,
                public CMeasureHost,
                public CResultHost,
                public CConstructHost,
                public CPcsHost {
    DECLARE_DYNAMIC(MainWnd)
public:
    // Control and child-window ids.
    enum : UINT {
        IDC_STAGERA = 6,
        IDC_STATUSWND = 6,
        IDC_RESULTWIN = 7,
        IDC_GRAPHICWIN = 8,
        IDC_WEBHELP = 96,
        IDC_PIVOTRA = 98,
        IDC_TRACKER = 99,
    };
    // The main menu and frame resource, and the menu the menu reload loads.
    static constexpr UINT kFrameResource = 101;
    static constexpr UINT kMainMenu = 3550;
    static constexpr DWORD kFrameStyle = 0xCF8000;
    // Dialog bars, by template and bar id.
    enum : UINT { IDD_FULLDRO = 792, IDD_PIMBAR = 336, IDD_CADEDIT = 3572, IDD_MOTORBAR = 840 };
    // Tool bars in the order of m_Toolbars.
    enum ToolBarIndex { TB_GRAPHIC, TB_CADEDIT, TB_PCS, TB_FEATURES, TB_CONSTRUCT, TB_AUTORUN, TB_EDIT, TB_COUNT };
    static constexpr UINT kToolBarIds[TB_COUNT] = {879, 2435, 308, 310, 312, 314, 316};
    static constexpr const char* kBarStateName = "Default Menu Settings";
    // Commands posted to dialogs of a run.
    enum : UINT { ID_PROMPT_OK = 1, ID_TARGET_NEXT = 1003 };
    // Messages the program posts to this window.
    enum : UINT { WM_SINGLE_STEP = WM_USER + 14, WM_CONFIG_PORT_1074 = WM_USER + 50, WM_CONFIG_PORT_1075 = WM_USER + 51 };
    // Timers of the events and the stop of a run.
    enum : UINT_PTR { TIMER_POINT_DWELL = 1, TIMER_SCAN_STEP = 5, TIMER_LASER_POLL = 6, TIMER_WATCHDOG = 30,
                      TIMER_STAGE_PROMPT = 31, TIMER_SYNC_END = 18, TIMER_SYNC_START = 19,
                      TIMER_SIMULATOR = 40 };

    MainWnd();
    ~MainWnd() override;

    // Creates the frame from its resource: the menu, then the creation steps of OnCreate.
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle);

    // The model's feature factory and lookup on this window's program.
    ent_tp* AddFeature(ent_tp* record);
    ent_tp* GetFeature(std::int16_t n, bool skipDeleted, bool withMotionPath);

    // What the feature model asks of the window.
    const Stylus_tp* GetCurrentStylus() const override;
    std::vector<const Stylus_tp*> GetStylusDatabase() const override;
    CString GetStylusDbFileName() const override;
    bool IsInsertPositionActive() const override { return m_machine.m_bInsertActive; }
    void ReloadMenu() override;
    void ShowPrompt(const CString& text) override;
    void RedrawProfiler() override;
    void ShowMessage(const CString& text) override;
    void RecordZone(int zone) override;
    // The printed reports of the open program (mainwndreport.cpp).
    CInspectionReport& GetReport();
    void OnPrintReport(UINT id);
    // The outputs of a run (mainwndoutput.cpp), which the end of the automatic run calls in this order:
    // SaveSpcFile, SendResultsToOrnStat, AppendHistoricalDb, then CountGaugeStudyRun.
    CString GetProgramFileName() const;
    int SaveSpcFile(const CString& fileName);
    void SendResultsToOrnStat();
    int AppendHistoricalDb();
    bool CountGaugeStudyRun();  // true when a study of this program counted the run
    void OnExportSpcData();
    void OnUpdateExportSpcData(CCmdUI* pCmdUI);
    void OnGaugeStudySetup();
    // The historical database and the archive settings of the program.
    void OnViewHistoricalDb();
    void OnFileArchiveSettings();
    void OnUpdateArchiveCommand(CCmdUI* pCmdUI);
    bool AskSaveFileName(CString& path) override;
    void SetCaption(const CString& text) override;
    void RefreshGraphics() override;
    // The graphics window's answers to the file commands (mainwndgraphics.cpp).
    void ClearSelection() override;
    void ResetGraphics() override;
    void ZoomFit() override;
    void BuildFeatureLists(int mode) override;
    void ComputeViewExtents(int fit) override;
    void SetViewOrientation(UINT command) override;
    // The render modes and the zoom fit of the menu and the tool bar, handled by the graphics window.
    void OnGraphicsCommand(UINT id);
    // The File menu shows the profile's recent files as entries 1 to 5.
    void AddToRecentFileList(const CString& path) override;
    void UpdateRecentFileMenu();
    void OnUpdateRecentFile(CCmdUI* pCmdUI);
    // The four settings groups in their loading order.
    void LoadSettings() override;
    void PostCommand(UINT nID) override;
    void TakeFocus() override;

    // Settings in the profile.
    void LoadSystemSettings();
    void LoadDccSettings();
    void LoadCompSettings();
    // The probe head model.
    int LoadProbeSystemSettings();
    // The settings read so far that could not be used: said once, in the system log and one message.
    void ReportUnusableSettings();
    void SaveSystemSettings();
    void SaveProbeSystemSettings();
    void SaveCompSettings();
    void SaveDccSettings();
    void LoadLinearErrorTables();
    void ExchangeDigitalOptions(BOOL bLoad);

    // The machine part (ornvik/machine/machinepart.h) owns the motion primitives, the machine commands and
    // the machine link; these forward to it.
    CMachinePart& Machine() { return m_machine; }
    int PerformMove(int kind, double x, double y, double z, double r, double hold, double rec) {
        return m_machine.PerformMove(kind, x, y, z, r, hold, rec);
    }
    int ActivateModeDCC(int reason) { return m_machine.ActivateModeDCC(reason); }
    int ActivateModeJOY(int reason) { return m_machine.ActivateModeJOY(reason); }
    int SetReqNoOfHits(int count, int reason) { return m_machine.SetReqNoOfHits(count, reason); }
    int SetProbingSpeed(double speed) { return m_machine.SetProbingSpeed(speed); }
    int SetTraverseSpeed(double speed) override { return m_machine.SetTraverseSpeed(speed); }
    int SwitchMotors(int reason, int on, int wait) { return m_machine.SwitchMotors(reason, on, wait); }
    bool IsPmacInterface() { return m_machine.IsPmacInterface(); }
    bool SupportsAutoDirection() { return m_machine.SupportsAutoDirection(); }

    // What motion path execution asks of the window, through the motion host (mainwndmotionhost.h).
    CMotionHost& MotionHost() { return m_motionHost; }
    bool CheckDccReady() override;
    bool IsDccMode() const override;
    double GetMachineRotary() const { return m_dMachineRotary; }
    double GetCurrentStylusRadius() const;
    void GetStylusTipOffset(int stylus, double out[3]) const;
    bool WobbleSystemAvailable() const;
    void RotateAboutWobbleAxis(double t[3], double degrees) const;
    void RefusePath(UINT messageId);
    void UncompensateTarget(double& x, double& y, double& z) const;
    const view_tp* FindClearanceCs(int number, std::int16_t& slot) const;
    void SetClearanceCsNumber(int number) { m_nActiveClearanceCs = number; }

    // The rotary-axis (wobble) and clearance coordinate systems (mainwndwcs.cpp): command 40054 and its
    // enabling, command 949, and the run's replay of the steps 141, 142 and 452.
    void OnWcsSetup();
    void OnUpdateWcs(CCmdUI* pCmdUI);
    void OnBuildClearanceCs();
    void ReplayWcsStep(const ent_tp& record);

    // The table control's events. OnPoint is hit entry: false when the hit was refused.
    bool OnPoint(const CTablePoint& point);
    bool OnPoint(double x, double y, double z, double r, short type, double tag, double i, double j, double k);
    void OnPointEvent(double x, double y, double z, double r, short type, double tag, double i, double j, double k);
    // A test's hook takes every point in place of hit entry.
    using PointHook = std::function<void(const CTablePoint& point)>;
    void SetPointHook(PointHook hook) { m_pointHook = std::move(hook); }
    void UpdateMachinePosition(double x, double y, double z, double r);
    void OnDCCError(short code, double rec);
    void OnDCCKeyPressed(short code);
    void OnRunInPosition(double x, double y, double z, double r, double rec, double hold);
    void OnTableError(short, CString description, LONG scode, CString, CString, LONG, bool) {
        m_machine.OnTableError(description, scode);
    }
    // Continue of the DCC error dialog.
    void ResumeAfterDccError(int code, int feature, int step);
    CDccErrorDlg* GetDccErrorDlg() const { return m_pDccErrorDlg.get(); }
    // Command 10188: abandons the run; the machine is stopped first.
    void OnStopAutoRun() override;
    // The end of the session that SIGTERM asks for: the close of File/Exit without its question.
    void OnEndSession();
    // Command 2530: opens or closes the command-intercept window.
    void OnCmdIntercept();
    // Command 5097: opens or closes the IP generation control window (mainwndautofeature.cpp).
    void OnAutoIpGeneration();
    void OnUpdateAutoIpGeneration(CCmdUI* pCmdUI);

    // Timers of the window: each handled one but the scan step fires once per arming.
    void OnTimer(UINT_PTR nIDEvent) override;
    LRESULT OnSingleStepMessage(WPARAM, LPARAM);
    LRESULT OnConfigPortMessage(UINT message);
    template <UINT Message>
    LRESULT OnConfigPortMessageOf(WPARAM, LPARAM) {
        return OnConfigPortMessage(Message);
    }

    void ToggleSingleStep() override { m_machine.ToggleSingleStep(); }
    void ApplyJoystickPcsVectoring(int pcsNumber) { m_machine.ApplyJoystickPcsVectoring(pcsNumber); }
    void OnRecordPoint() { m_machine.OnRecordPoint(); }
    void StartPointDwell() override { m_machine.StartPointDwell(); }
    void OpenGenMsgBox(const CString& text, const CString& second, bool beep, bool autoClose) {
        m_machine.OpenGenMsgBox(text, second, beep, autoClose);
    }
    void CloseGenMsgBox() override { m_machine.CloseGenMsgBox(); }

    // Approach directions of the hits, re-qualification and automatic direction sensing.
    DWORD AccumulateApproach(double i, double j, double k) override;
    void StoreProbePoint(double x, double y, double z, double i, double j, double k);
    char GetApproachDirCode(double i, double j, double k, bool reset);
    // Called by the oval-slot measurement of the main window.
    void SetSizeModeFromPad();
    // Called by the coordinate-system commands.
    BOOL RefuseRepeatedAction(int previous, int present);
    void OnReQualify();
    void OnUpdateReQualify(CCmdUI* pCmdUI);
    void OnReQualPosZone();
    void OnReQualDiaZone();
    void OnRecoverRefSphere();
    DWORD OnAutoDirection();
    void OnUpdateAutoDirection(CCmdUI* pCmdUI);
    void OnVectorPoint();
    void OnUpdateVectorPoint(CCmdUI* pCmdUI);

    // The trace logs.
    void WriteTraceLog(int mask, const CString& message, const CString& source, int command, UINT number,
                       bool blankBefore = false, bool blankAfter = false) override;
    static int AppendToFile(const char* path, const CString& text, bool breakBefore, bool breakAfter);
    void LogStart();
    void LogStop();
    void OnViewLogFile();
    void OnSelectLoggingMethod();

    // Bars and views.
    void SaveToolBarSnapshot(int flag, BOOL hide);
    void DockBarLeftOf(CToolBar* pBar, CToolBar* pLeftOf);
    int ReloadToolBar(UINT nBarId) override;
    void ArrangeViews();
    // Pane 1 of the status bar: the current stylus with its diameter; pane 2: the graphics selection.
    void ShowStylusInStatusBar();
    void ShowSelectionStatus() override { m_GraphicWin.ShowSelectionStatus(m_StatusBar); }

    // Command 10179, System/System Options (F9), and command 838, the report configurations.
    void OnSystemOptions();
    void OnReportConfiguration();
    void OnViewResults(UINT nID);
    void OnMotionRibbon();
    void OnUpdateMotionRibbon(CCmdUI* pCmdUI);

    // The measure commands, the point commands with a probing direction and the end of a feature.
    BOOL OnMeasure(UINT nID);
    void OnPointCommand(UINT nID);
    void OnEndFeature();
    // Greys the commands whose roles are not available: the qualification commands.
    void OnUpdateMeasure(CCmdUI* pCmdUI);

    // What the measuring code asks of the window, role by role (ornvik/measure/measurehost.h).
    // The operator's side.
    void ShowMessage(UINT stringId) override;
    bool AskYesNo(UINT stringId) override;
    bool AskOkCancel(UINT stringId) override;
    void SetRemainingHits(int count) override;
    void RestoreStatusText() override;
    void FlashIpRecorded() override;
    void ShowRotaryAngle(double r) override;
    int SelectFromNumberPad(NumberPad pad, char& key) override;
    int NumberPadCancel() override;
    char SelectReportAxis(const double* intercept) override;
    void ShowGenMsgBox(UINT textId, UINT captionId) override;
    int PlayProbeSound(int sound) override { return m_probeSound.PlayProbeSound(sound); }
    void PlaySystemSound(const char* alias) override { m_probeSound.PlaySystemSound(alias); }
    void Repaint() override { Invalidate(); }
    int GetDroPrecision() const override;
    // The machine.
    CFeatureHost& GetFeatureHost() override { return *this; }
    int GetCurrentStylusType() const override;
    int GetCurrentStylusNumber() const override;
    double GetCurrentTipRadius() const override;
    CString CurrentStylusTypeName() const override;
    void OpenStylusManager() override;
    void ActivateModeDcc(int reason) override { ActivateModeDCC(reason); }
    bool IsPmacInterface() const override { return const_cast<MainWnd*>(this)->IsPmacInterface(); }
    void StopRunWatchdog() override { KillTimer(TIMER_WATCHDOG); }
    bool IsSingleStep() const override { return m_bSingleStep != FALSE; }
    int TakePointAtDro() override { return m_machine.TakePointAtDRO(); }
    void GetMachinePosition(double* out) const override;
    bool IsPointDwell() const override { return m_bPointDwell; }
    bool IsDigitizingPaused() const override;
    bool IsDccErrorShown() const override;
    bool HitsInMillimetres() const override { return m_bInterface35 != FALSE; }
    bool ApproachReversed() const override { return m_bVector != FALSE; }
    bool UseIpTest() const override { return m_bUseIpTest != FALSE; }
    CMachineCompensation GetMachineCompensation() const override;
    void LogPointCaptured(const CTablePoint& point) override;
    void RotateAboutRotaryAxis(double* point, double r) const override;
    // The routines tell inside from outside by them when the direction is automatic.
    bool GetProbePosition(double* out) const override;
    void GetApproachSum(double* out) const override;
    char TakeApproachDirCode() override;
    char GetApproachDirCode(double i, double j, double k) override { return GetApproachDirCode(i, j, k, false); }
    void StoreProbePoint(const double* machinePoint, double i, double j, double k) override;
    void ClearApproachSum() override;
    // The finished feature (its output to the results window is with the window's members below).
    void DrawFeature(int uniqueId) override;
    void ShowToleranceSheet(ent_tp* record) override;
    void SaveRecoveryFile() override;
    void AppendRecoveryCopy() override;
    void ResetHitDisplay() override;
    void DrawProbeMarker(const double* machinePoint) override;
    void ApplyConstruction(ent_tp* record, bool recordSources) override;
    bool IsProfilerOpen() const override;
    void RedrawProfileWindow() override;
    // The automatic run is the run part's (ornvik/program/programrun.h); these forward to it.
    void AutoStepComplete() override { m_programRun.AutoStepComplete(); }
    ent_tp* FeedRunStep(ent_tp* record) { return m_programRun.FeedRunStep(record); }
    ent_tp* TrackRunFeature(ent_tp* record, int startIndex, int ignored) {
        return m_programRun.TrackRunFeature(record, startIndex, ignored);
    }
    int DriveStepPath(CPmacArray* path, int stepNumber, int startIndex, BOOL headChange, int stylus, BOOL holdAtEnd,
                      BOOL skipIntermediate) {
        return m_programRun.DriveStepPath(path, stepNumber, startIndex, headChange, stylus, holdAtEnd,
                                          skipIntermediate);
    }
    int StartStepMotion(ent_tp* record) { return m_programRun.StartStepMotion(record); }
    void RetractStepPath(CPmacArray* path) { m_programRun.RetractStepPath(path); }
    void ShowRunTarget(const CPmacPt& point, double zone, UINT messageId) {
        m_programRun.ShowRunTarget(point, zone, messageId);
    }
    enum : UINT {
        WM_RERUN_STEP = CProgramRun::WM_RERUN_STEP,
        WM_AUTO_STEP = CProgramRun::WM_AUTO_STEP,
        WM_HAND_TAUGHT_PATH = CProgramRun::WM_HAND_TAUGHT_PATH,
        WM_PROMPT_CLOSED_CONTINUE = CProgramRun::WM_PROMPT_CLOSED_CONTINUE,
        WM_RESTART_RUN = CProgramRun::WM_RESTART_RUN
    };
    static constexpr UINT_PTR TIMER_RUN_END = 10;
    LRESULT OnReRunStep(WPARAM, LPARAM) { return m_programRun.OnReRunStep(); }
    void OnFileRun() { m_programRun.OnFileRun(); }
    LRESULT OnAutoStep(WPARAM = 0, LPARAM = 0) { return m_programRun.OnAutoStep(); }
    LRESULT OnAutoStepMessage(WPARAM, LPARAM) { return m_programRun.OnAutoStepMessage(); }
    int AbortProgramRun() { return m_programRun.AbortProgramRun(); }
    void OnToggleAutoCycle() { m_programRun.OnToggleAutoCycle(); }
    void OnPauseContinue() { m_programRun.OnPauseContinue(); }
    LRESULT OnHandTaughtPath(WPARAM = 0, LPARAM = 0) { return m_programRun.OnHandTaughtPath(); }
    LRESULT OnPromptClosedContinue(WPARAM = 0, LPARAM = 0) { return m_programRun.OnPromptClosedContinue(); }
    LRESULT OnRestartRunMessage(WPARAM = 0, LPARAM = 0) { return m_programRun.OnRestartRunMessage(); }
    int RestartRunFromFeature(int uniqueId) { return m_programRun.RestartRunFromFeature(uniqueId); }
    void DispatchStep(ent_tp* record) { m_programRun.DispatchStep(record); }
    void DispatchProgramStep(ent_tp* record) { m_programRun.DispatchProgramStep(record); }
    void DispatchFeature(ent_tp* record) { m_programRun.DispatchFeature(record); }
    void RecreateStoredFeature(ent_tp* master) { m_programRun.RecreateStoredFeature(master); }
    void StartResultsProgram() { m_programRun.StartResultsProgram(); }
    void OpenCommentWindow() { m_programRun.OpenCommentWindow(); }
    void CloseCommentWindow() { m_programRun.CloseCommentWindow(); }
    // Null restores the main window's own outputs.
    void SetRunOutputs(CRunOutputs* outputs) { m_programRun.SetRunOutputs(outputs); }
    // The inspection tracker's record of a run, and its file commands.
    void AddTrackerRecord();
    void OnTrackerFiles();
    void OnUpdateWhenNoRun(CCmdUI* pCmdUI);
    void OnUpdateTrackerFiles(CCmdUI* pCmdUI);
    int CheckFeatureTargeting(double x, double y, double z, double target, double limit, int axis, int runs) {
        return m_programRun.CheckFeatureTargeting(x, y, z, target, limit, axis, runs);
    }
    int ApplyFeatureAveraging(double& size) { return m_programRun.ApplyFeatureAveraging(size); }
    void ShowActualList(bool show) { m_programRun.ShowActualList(show); }
    void ProjectPcs1Target(CPmacPt& point);
    // The results under the next number in the folder of the header's archive setting; 1 when written.
    int SaveNumberedArchiveCopy();
    // What to do after a run (command 40210 and the end of a run).
    void OnRestartOptions();
    // The control-file database in slot 3: 1 loaded (a missing file is a new database), 0 a failed read;
    // the save gives 1, 0 on failure, -5 with no database loaded.
    int LoadCtrlFileDb();
    int SaveCtrlFileDb();
    // The control-file bookkeeping of a run's end, and the master control file's reset.
    void CloseCtrlFileData();
    void CloseMasterCtrlRunData();
    CCtrlRunState m_ctrlRun;
    // Master synchronisation: a run arms timer 19 with "Showcode"/"TimeDelay", whose pulse the slave waits for.
    BYTE m_bSyncMaster = 0;
    // The run's change to a step's stylus; the step ends with the change unless the caller ends it.
    void ChangeRunStylus(int stylus, bool force, bool callerEndsStep, bool record = true);
    // Records the command's step, outputs it and, with copy, gives it the master's attributes.
    ent_tp* RecordRunCommand(UINT command, double value, const CString& text, bool copyAttributes = false);
    void ApplyProgramStepAttributes(ent_tp* record) override { m_programRun.ApplyProgramStepAttributes(record); }
    int NextProgramStylus(int hitsTaken) const override;
    void ChangeStylus(int stylus) override;
    bool IsPcs1Established() const override;
    bool IsAutoFeatureMode() const override;
    int AverageFeature(double& size) override { return m_programRun.ApplyFeatureAveraging(size); }
    void EndAveraging(ent_tp* record) override { m_programRun.EndAveraging(record); }
    int TargetPoint(const double* point) override { return m_programRun.TargetPoint(point); }
    void ShowInsertTarget() override { m_machine.ShowInsertTarget(); }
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
    void GetCadNominalPoint(double* out) const override;
    // Scans.
    bool ScansAvailable() const override;
    void PerformScan() override;
    bool SetScanLowerZ(double z) override;
    ScanDialog OpenScanDialog() const override;
    void PassHitToScanDialog() override;
    void StartScan() override;
    void CreateScanFeature(int origin) override;
    void GetScanClearancePoint(double* out) const override;
    int PointsPerLine() const override;
    bool IsSelectingDataPoints() const override;
    void DeleteSelectedDataPoints() override;
    // The measurements other parts of the program complete.
    bool FeatureAidAvailable(int command) const override;
    void CompleteFourPointIntersect() override;
    void CompleteSlotWeb() override;
    void CompleteOvalSlot() override;
    // Their start commands and what they share (mainwndmeasure2.cpp).
    void OnFourPointIntersect();
    void OnSlotWeb();
    void OnOvalSlot();
    void ShowFourPointPrompt();
    void StartSlotWeb();
    void StartOvalSlot();
    void EndFeatureAidCommand();
    void FinishFeatureAid(ent_tp* record);
    CString BallBarStep() override;
    void OneStepPcsStep() override;
    CString ApproachDirText(int hitsTaken) const override;
    // The one-step coordinate system (mainwndonestep.cpp). The probing directions of the hit groups orient,
    // align and origin, as CChooseDirection numbers them; the replay reads them from the programmed step.
    void OnOneStepPcs();
    void StartOneStepPcs(const int directions[3]);
    void ReplayOneStepPcs(const ent_tp& master);
    // The text of the group's direction; the approach character of new features becomes its character.
    const CString& GetApproachDirText(CString& text, int group) const;
    int CompleteOneStepPcs();
    int m_probeDir[3] = {5, 3, 4};
    // The ball bar and the measuring tools beside it (mainwndballbar.cpp). The ball bar's completion gives
    // 0 and, when a sphere does not fit, the failure for the prompt line.
    void OnBallBarMacro();
    int CompleteBallBar(CString& failure);
    void RestartBallBar();
    // A recipe's new record appended, shown and saved; the run's step ends.
    void AppendRecipeRecord(ent_tp* record);
    // The taught motion path, when it holds points.
    void DropTaughtPath();
    void OnStylusSizeUpdate();
    void OnIpAtCurrentPosition();
    void OnBoltHolePattern();
    void OnUpdateBoltHolePattern(CCmdUI* pCmdUI);
    void OnOfflineMotionBuilder();
    void OnStylusEditControl();
    void RunCandidateTests() override;
    void ShowAutoBoxBar() override;
    void HideRecognitionBar() override;
    // The feature commands that probe nothing (mainwndmath.cpp): the math functions (1 when a feature was
    // made), the ASCII point import, the feature-selection tool, the deletion after a feature number, the
    // tolerance of a chosen feature, the cone drop test, the feature profile window, and the removal of the
    // last step (0 when nothing was removed).
    int OnMathFunction(UINT command);
    BOOL OnMathCommand(UINT nID);
    int EndMathFunction(int result);
    void OnImportAscii();
    int ReadAsciiSection(const CString& keyword);
    void ImportPolyline(const CString& endKeyword);
    void OnFeatureSelectionTool();
    void OnDeleteRecordsAfter();
    void OnEditTolerance();
    void OnConeDropTest();
    void OnFeatureProfiler();
    int OnUndo(int code);
    void OnUpdateFeatureCommand(CCmdUI* pCmdUI);
    CFile m_importFile;
    std::unique_ptr<CProfiler> m_pProfiler;
    // The offset constructions, interactive or replayed (mainwndoffset.cpp).
    void OnConstructOffsetPlane();
    void OnConstructOffsetLine();
    void OnConstructOffsetPoint();
    void FinishOffsetFeature(ent_tp* record, ent_tp* source, const double* offset);

    // The Construct and Analysis commands, forwarded to the constructions (mainwndconstruct.cpp).
    BOOL OnConstruct(UINT nID);
    void OnUpdateConstruct(CCmdUI* pCmdUI);
    // The feature-selection dialog's OK: its selection (unique ids) and the construction it names.
    void RunSelectedConstruction(UINT command, const std::vector<int>& uniqueIds);
    void SetConstructSel(const std::vector<int>& uniqueIds);
    // The automatic run's rebuilding of a stored construction step; false when nothing here takes it.
    bool ReplayConstruction(const ent_tp& masterStep);
    // What the constructions ask of the window.
    CMeasureHost& GetMeasureHost() override { return *this; }
    CMeasuring& GetMeasuring() override { return m_measuring; }
    const double* GetConstructSel() const override { return m_pConstructSel.get(); }
    int GetConstructSelCount() const override { return m_nConstructSel; }
    void SetConstructSelCount(int count) override { m_nConstructSel = count; }
    void FreeConstructSel() override;
    CGraphicSelection& GetPicks() override { return m_GraphicWin.m_Selection; }
    void RedrawGraphics() override { m_GraphicWin.OnRefresh(); }
    bool AskAbortNoFeatures() override;
    double GetStylusRadius(int stylusId) const override;
    bool RunReplayCommand(UINT command) override;
    bool RecallFeature(int featureNumber, int option) override;
    // The construction selection: pairs of a unique id and 0, and their count.
    std::unique_ptr<double[]> m_pConstructSel;
    int m_nConstructSel = 0;
    CConstructing m_constructing{*this};

    // The coordinate-system commands, forwarded to their library (mainwndpcs.cpp); a command reached by its
    // key or posted while it is disabled does nothing. Origin mode 0 asks, 1 to 7 replays.
    void OnPcsOrient();
    BOOL OnPcsAlign(UINT nID);
    void OnPcsOriginCmd();
    void OnPcsOrigin(int mode);
    void OnUpdatePcs(CCmdUI* pCmdUI);
    // Rotate and Translate with their dialogs (10046 counts as 10044), their replay from recorded values,
    // ICS to PCS and the quick-PCS sequence (505 to 513).
    BOOL OnPcsRotateTranslate(UINT nID);
    void ApplyPcsRotateTranslate(const double* values, UINT command);
    void OnPcsIcsToPcs();
    BOOL OnPcsQuick(UINT nID);
    // The joystick's coordinate system chosen by PCS number, and the datum names of the numbered features.
    void OnJoystickPcsVectoring();
    void OnPcsComponentBuilder();
    // The chooser of the fitted constructions (key g).
    void OnFitFeatures();
    // What the coordinate-system commands ask of the window.
    ent_tp* GetPcsFeature(int n) override;
    bool IsPcsProgramEmpty() override;
    ent_tp* RecordPcsStep(UINT command, double value, const CString& text) override;
    void OutputPcsStep(ent_tp* step) override;
    int& CommandUnderWay() override { return session.command; }
    int GetLastStepCommand() const override { return m_nLastCommand; }
    bool RefusePcsRepeat(int previous, int present) override;
    void CompensateOriginPoint(double* point, const ent_tp& feature) override;
    void ShowPcsMessage(UINT stringId) override;
    bool AskPcsYesNo(UINT stringId) override;
    void RedrawPcsViews() override;
    void SavePcsRecoveryCopy() override { SaveRecoveryFile(); }
    void PostPcsCommand(UINT command) override { PostCommand(command); }
    int SelectPcsAxis(UINT promptId, const char* const choices[3]) override;
    bool AskPcsValue(UINT labelId, UINT promptId, double* value) override;
    void ClearPcsHits() override;
    bool AskPcsRotation(int* axis, double* degrees) override;
    bool AskPcsTranslation(double* offsets, int* code, int* directions) override;
    void ShowPcsNote(UINT stringId) override;
    void ReloadPcsToolBar() override;
    void StartPcsMeasuring(UINT command) override { OnMeasure(command); }
    CPcsCommands m_pcsCommands{*this};

    // The fixture coordinate systems, the recall and the details of coordinate systems (mainwndfcs.cpp).
    void OnFcsManager();
    void OnUpdateFcsManager(CCmdUI* pCmdUI);
    void OnRecallPcs();
    void OnUpdateRecallPcs(CCmdUI* pCmdUI);
    void OnPcsViewer();
    // The run's recall-fixture and update-fixture steps; false when the run was aborted.
    bool ReplayRecallFcs(int fcsNumber);
    bool ReplayUpdateFcs(const ent_tp& record);
    void OutputFcsStep(ent_tp* step) override { OutputFeature(step); }
    void FitPcsView() override { ZoomFit(); }
    void RestorePcsPrompt() override { ShowPrompt(CString()); }
    bool IsRotaryWcsActive() override;
    bool SwitchRotaryWcs(bool on) override;
    void VectorAlongPcs(int pcsNumber) override { ApplyJoystickPcsVectoring(pcsNumber); }
    void ShowPcsTableList() override;

    // The output of a step to the results window and what the window asks (mainwndresults.cpp).
    void OutputFeature(ent_tp* record) override;
    void OutputFeature(ent_tp* feature, int noHistory, bool replay) override;
    void FillResults(int onlyIfVisible, int noHistory, int replay) override;
    // What a new inspection asks of the window (mainwndnew.cpp).
    void ResetMeasuringState() override;
    void PrepareMachine() override;
    bool RunReportHeaderDialog() override;
    bool RunFastStart() override;
    void StopAutoRun() override { OnStopAutoRun(); }
    void ResetProgramWindows() override;
    void CloseProgStepViewer() override;
    void RefreshEditHistory() override;
    void LinkLibraryBlock(const ent_tp& block) override;
    void RedrawResults() override;
    const CGraphicSelection& GetGraphicSelection() const override;
    // The program step a command records, appended but not output (mainwndcommandfeature.cpp); null for a
    // command without one.
    ent_tp* CreateCommandFeature(UINT command, double value, const CString& text,
                                 const CommandFeatureNames& names = {});
    // GD&T: the result steps, their replay in a run, and the tolerance format (mainwndgdt.cpp). A result that
    // cannot be evaluated records nothing; each operation ends the command and clears the prompt.
    void EvalStraightnessStep(ent_tp* feature);
    void EvalFlatnessStep(ent_tp* feature);
    void EvalCircularityStep(ent_tp* feature);
    void EvalCylindricityStep(ent_tp* feature);
    void EvalAngularityToLineStep(ent_tp* line, int datumAxis, int anglePlane, double angle, double length);
    void EvalAngularityToPlaneStep(ent_tp* plane, int datumPlane, int angleBits, double angle1, double angle2,
                                   double length, double width);
    // The angles as entered.
    void EvalAngularityToCylinderStep(ent_tp* axis, int datumPlane, int angleBits, double angle1, double angle2,
                                      double length);
    void EvalPerpendicularityStep(ent_tp* feature, const ent_tp* datum, double length);
    void EvalParallelismStep(ent_tp* feature, const ent_tp* datum, double length);
    void EvalConcentricityStep(ent_tp* feature, const ent_tp* datum);
    // The run's replay of a recorded result step on the run program's last feature (deleted ones skipped by
    // the caller); false when the master step is no result step.
    bool ReplayResultStep(const ent_tp& masterStep, ent_tp* lastFeature);
    // The form of the current hits about a line (machine points), warning of few hits when asked.
    double LineFormFromHits(const double* first, const double* second, std::int16_t slot, char plane, bool warn);
    BOOL OnToleranceFormat(UINT nID);
    void OnToleranceFormatDialog();
    void OnUpdateToleranceFormat(CCmdUI* pCmdUI);
    // The file dialog of a kind of file, opening or saving (mainwndpromptfile.cpp); false when cancelled.
    bool PromptFileName(BOOL open, CString& path, char kind);

    // The CAD part (ornvik/cad) and its hold on the window (mainwndcadhost.cpp). The members below keep the
    // names the message map, the rest of the program and the tests give the part's commands and state.
    CMainWndCadHost m_cadHost{*this};
    CCadPart m_cad{m_cadHost};
    using enum CCadPart::CadCommand;
    using enum CCadPart::CadKind;
    using enum CCadPart::CadAlignCommand;
    static constexpr std::int16_t kKindCadTransform = CCadPart::kKindCadTransform;
    void OnImportIges() { m_cad.OnImportIges(); }
    int ImportIgesModel(CString& path) { return m_cad.ImportIgesModel(path); }
    int WriteIgesFile(int mode, const int* chosen, int count, BOOL ownSlot, std::int16_t slot) {
        return m_cad.WriteIgesFile(mode, chosen, count, ownSlot, slot);
    }
    int RotateCadModel(int code) { return m_cad.RotateCadModel(code); }
    void OnRotateCadModel(UINT command) { m_cad.RotateCadModel(int(command)); }
    void OnUpdateCadModelCommand(CCmdUI* pCmdUI) { m_cad.OnUpdateCadModelCommand(pCmdUI); }
    void OnCadPcsSetup() { m_cad.OnCadPcsSetup(); }
    void OnCadEditMode() { m_cad.OnCadEditMode(); }
    ent_tp* NewCadSetupStep(std::int16_t kind) { return m_cad.NewCadSetupStep(kind); }
    bool IsOneCadItemSelected() const { return m_cad.IsOneCadItemSelected(); }
    bool IsOneCadFaceSelected() const { return m_cad.IsOneCadFaceSelected(); }
    bool IsOneCadCurveSelected() const { return m_cad.IsOneCadCurveSelected(); }
    static int ClassifyCadCurve(IwCurve* curve) { return CCadPart::ClassifyCadCurve(curve); }
    static int ClassifyCadSurface(IwSurface* surface) { return CCadPart::ClassifyCadSurface(surface); }
    static IwLine* CadCurveAsLine(IwCurve* curve) { return CCadPart::CadCurveAsLine(curve); }
    static IwCircle* CadCurveAsCircle(IwCurve* curve) { return CCadPart::CadCurveAsCircle(curve); }
    static IwBSplineCurve* CadCurveAsBSpline(IwCurve* curve) { return CCadPart::CadCurveAsBSpline(curve); }
    static IwPlane* CadSurfaceAsPlane(IwSurface* surface) { return CCadPart::CadSurfaceAsPlane(surface); }
    static IwCone* CadSurfaceAsCylinder(IwSurface* surface) { return CCadPart::CadSurfaceAsCylinder(surface); }
    static IwCone* CadSurfaceAsCone(IwSurface* surface) { return CCadPart::CadSurfaceAsCone(surface); }
    static IwSphere* CadSurfaceAsSphere(IwSurface* surface) { return CCadPart::CadSurfaceAsSphere(surface); }
    static IwSurfaceOfRevolution* CadSurfaceAsRevolution(IwSurface* s) { return CCadPart::CadSurfaceAsRevolution(s); }
    static IwBSplineSurface* CadSurfaceAsBSpline(IwSurface* s) { return CCadPart::CadSurfaceAsBSpline(s); }
    int CadAlignLevel(int command) { return m_cad.CadAlignLevel(command); }
    int CadAlignRotate(int command) { return m_cad.CadAlignRotate(command); }
    int CadAlignOrigin(int command) { return m_cad.CadAlignOrigin(command); }
    void SetOriginFromCad(int command) { m_cad.SetOriginFromCad(command); }
    void RunCadAlignmentStep(const ent_tp& step) { m_cad.RunCadAlignmentStep(step); }
    int OnFeatureFromCad(int command) { return m_cad.OnFeatureFromCad(command); }
    BOOL OnFeatureFromCadCommand(UINT command) {
        m_cad.OnFeatureFromCad(int(command));
        return TRUE;
    }
    CCadReplay& GetCadReplay() override { return m_cad.GetCadReplay(); }
    void ClearCadData() override { m_cad.ClearCadData(); }
    IwBrep* GetCadModel() const override { return m_cad.GetCadModel(); }
    IwContext* GetKernelContext() const override { return m_cad.GetKernelContext(); }
    const CProfileModel* GetProfileModel() const override { return m_cad.GetProfileModel(); }
    IwBrep*& m_pCadModel = m_cad.m_pCadModel;
    bool& m_bCadReplay = m_cad.m_bCadReplay;
    std::unique_ptr<IwContext>& m_pKernelContext = m_cad.m_pKernelContext;
    IwTArray<IwCurve*>& m_ImportCurves = m_cad.m_ImportCurves;
    IwTArray<IwBrep*>& m_ImportBreps = m_cad.m_ImportBreps;
    IwTArray<IwVector3d>& m_ExportPoints = m_cad.m_ExportPoints;
    IwTArray<IwCurve*>& m_ExportCurves = m_cad.m_ExportCurves;
    IwTArray<IwSurface*>& m_ExportSurfaces = m_cad.m_ExportSurfaces;

    int m_nLastCommand = 0;                  // the command that produced the last step output
    CEditHistory* m_pEditHistory = nullptr;  // the open edit-history window, null when closed

    CStagera m_Stagera;
    CPivotra m_Pivotra;
    StatusWnd m_StatusWnd;
    ResultWin m_ResultWin;
    std::shared_ptr<CInspectionReport> m_pReport;
    CGraphicWin m_GraphicWin;
    CMainWndGraphicHost m_graphicHost{*this};
    CStatusBar m_StatusBar;
    CMotorStatusBar m_MotorBar;
    COrnTracker m_Tracker;
    CPlaceholderBar m_PimBar;
    CFullDroDlg m_FullDroBar;
    CMeasureButtonsBar m_MeasureBar;
    COrnWebHelp m_WebHelp;
    CCadEditBar m_CadEditBar;
    CToolBar m_Toolbars[TB_COUNT];
    CMainWndMachineHost m_machineHost{*this};
    CMachinePart m_machine{m_machineHost, m_Stagera};
    CMainWndMotionHost m_motionHost{*this};

    // Settings of the window itself. Those that name a subsystem wait for it to read them.
    int m_bDcc = 0;
    BOOL m_bMotionRibbon = FALSE;
    BOOL m_bUseIpTest = FALSE;
    BOOL m_bVector = FALSE;
    BOOL m_bUseProgViewer = FALSE;  // read by the program-step viewer of the automatic run
    BOOL m_bInterface35 = FALSE;
    BOOL m_bDccAvailable = FALSE;
    BOOL m_bDccOffWhileAvailable = FALSE;  // read by the DCC page of the system options
    BOOL m_bHeadModelIndexing = FALSE;     // read by the stylus change of the probe system
    BOOL m_bResultsOnly = FALSE;
    int m_nOotMsgFlag = 0;                   // read by the out-of-tolerance messages of the tolerances
    double m_dOrnMagicErrorLimit = 0.005;    // read by automatic feature recognition
    double m_dIpGeneration = 0.1;
    double m_dPositionalTolerance = 0.002;   // read by the tolerance pages
    double m_dExposure = 0.008333333333333;
    int m_nSensor = 0;                       // read by the line-laser scans and their qualification
    int m_nDensity = 240;                    // read by the line-laser scans and their qualification
    double m_dAxisComp[4] = {1.0, 1.0, 1.0, 1.0};  // X, Y, Z, A
    int m_nCompMode = 0;
    int m_nPointDwell = 0;

    // Run and measuring state: the measuring session is the feature host's.
    CProbeSound m_probeSound;
    CMeasuring m_measuring{*this, session};
    CHitEntry m_hitEntry{*this, m_measuring};
    double m_dNominalVector[3] = {0.0, 0.0, 1.0};  // shared by the vector points and the point and plane routines
    double m_dCadNominalPoint[3] = {0.0, 0.0, 0.0};  // the model point nearest the probe, current part coordinates
    BOOL& m_bSingleStep = m_machine.m_bSingleStep;
    int m_nActiveClearanceCs = -1;
    C3dComp m_3dComp;
    double (&m_dMachinePosition)[3] = m_machine.m_dMachinePosition;
    double& m_dMachineRotary = m_machine.m_dMachineRotary;
    double (&m_dCurrentPoint)[3] = m_machine.m_dCurrentPoint;
    bool m_bFirstPositionReport = true;
    bool m_bStylusChangePending = false;  // the rack's confirmation: the path to the rack is clear
    bool m_bScanBusy = false;
    bool m_bPromptFlag = false;
    bool& m_bPointDwell = m_machine.m_bPointDwell;
    BOOL m_bKeyboardIps = FALSE;
    BOOL m_bProbeDisabled = FALSE;
    double m_dProbePoint[3] = {0.0, 0.0, 0.0};  // the last hit 0.002 back along its approach
    char m_cKeypadChoice = 0;                    // the number pad's last choice
    bool m_bStageMovePending = true;             // the stage move of timer 31 happens once
    // The run-state integers; the third is 200 while the program-ready window offers the stage move.
    int m_nRunState[3] = {0, 0, 0};
    CWnd*& m_pTargetDlg = m_machine.m_pTargetDlg;
    int m_nPendingStylus = 0;  // the stylus a hold -11 prompts for
    int m_nJoystickReason = 0;  // the caller of the joystick mode a hold -26 switches to

    // The windows that lead the machine to a target are the machine part's; their messages come here.
    enum : UINT {
        WM_ROBOT_STAGE_START = CMachinePart::WM_ROBOT_STAGE_START,
        WM_ROBOT_STAGE_END = CMachinePart::WM_ROBOT_STAGE_END,
        WM_DCC_TARGET = CMachinePart::WM_DCC_TARGET,
        WM_DCC_TARGET_EXIT = CMachinePart::WM_DCC_TARGET_EXIT
    };
    template <UINT Message>
    LRESULT OnRobotStageArrivalOf(WPARAM, LPARAM) {
        return m_machine.OnRobotStageArrival(Message);
    }
    LRESULT OnDccTargetMessage(WPARAM, LPARAM) { return m_machine.OnDccTargetMessage(); }
    void ShowDro() { m_machine.ShowDro(); }
    // The prompt line; ShowPrompt leaves it while a run is paused.
    void ShowPromptId(UINT stringId);
    void WritePrompt(const CString& text);
    void ShowProgramReady(UINT messageId) override { m_machine.ShowProgramReady(messageId); }
    void HomeMachine() override { m_machine.HomeMachine(); }

    // The stylus change rack (mainwndrack.cpp): the one rack and the one rack state, which the settings
    // load and save and the in-position follow-up records; the stylus change picks modules up through it.
    CScr200Rack& GetRack() { return m_rack; }
    CMainWndRackHost m_rackHost{*this};
    CScr200Rack m_rack{m_rackHost};
    // The automatic run and its hold on the window.
    CMainWndRunHost m_runHost{*this};
    CMainWndRunOutputs m_runOutputs{*this, [this](const CString& text) {
        WriteTraceLog(LOG_GENERAL, text, "MainWnd::OnAutoStep", session.command, 0);
    }};
    CProgramRun m_programRun{m_runHost, m_runOutputs};
    // Report and save choices recorded as program steps, and the synchronisation modes
    // (mainwndreportcmds.cpp). At most one of the two modes is on.
    void OnReportControlCenter();
    void OnConciseReportStep();
    BOOL OnSaveOptionStep(UINT nID);
    void OnSyncModeMaster();
    void OnSyncModeSlave();
    BYTE m_bSyncSlave = 0;
    // The stylus database of an opened program (mainwndstylusdb.cpp): the choice of database when the
    // program was made with another one, and the reload that ends the program's embedded styli.
    bool RunStylusDatabaseDialog() override;
    void ReloadStylusDatabase(bool onlyWhenMarked) override;
    // The automatic-feature generators (mainwndautofeature.cpp): command 940 opens the automatic cylinder
    // on a new cylinder; the results window opens a stored cylinder or cone step in its editor.
    void OnAutoFeatureGenerator(UINT nID);
    INT_PTR RunAutoFeatureEditor(UINT command, int uniqueId) override;
    void CloseProfiler() override;
    // The rows picked in the results list become the graphics selection.
    void OnResultSelChange();
    // Stylus qualification on the reference sphere (mainwndqualify.cpp): the qualification page's hold on
    // the window, and the sphere pattern of its automatic calibration.
    CStylusCaptureHost& StylusCaptureHost();
    CStylusSelectHost& StylusSelectHost();
    std::unique_ptr<CMainWndStylusCaptureHost> m_pStylusCaptureHost;
    std::unique_ptr<CMainWndAutoFeatureHost> m_pQualifyMovesHost;
    std::unique_ptr<CSphereMoves> m_pSphereMoves;
    // The rack set-up page's hold on the window (mainwndracksetup.cpp).
    CMainWndRackSetupHost m_rackSetupHost{*this};

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnClose() override;
    // The close after the save question; the session note goes only when asked.
    void CloseSession(bool clearSessionNote);
    void OnSize(UINT nType, int cx, int cy) override;
    void OnPaint() override;
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()

private:
    bool CreateDialogBars();
    bool CreateToolBars();
    void DockToolBars();
    void RestoreLayout();
    // The top tool bars in rows as wide as the frame: a bar that would not show all its buttons beside
    // the ones before it starts a new row.
    void WrapToolBarRows();
    void StartLineLaser();
    void SaveBarState(const char* name);
    void LoadBarState(const char* name);
    int InterfaceType();
    // Command 1663: the program emptied and a new inspection started.
    void OnResetProgram();
    // The File commands, forwarded to the part-program file layer.
    void OnFileNew();
    void OnFileOpen(UINT nID);
    void OnFileSave();
    void OnFileSaveAs();
    void OnRecoverPart();
    void OnReportHeader();

    // The stylus-change prompt of a manually indexed head.
    void LoadStylusDatabase();
    void PromptStylusChange(int stylus, int reason, const char* logLine);
    void ChangeStylusAtHold(int stylus);
    void AdjustHeadAtPathEnd();
    bool HeadAwayFrom(const Stylus_tp& stylus);
    bool QueueRackPickUp(const Stylus_tp& stylus);

    std::unique_ptr<CDccErrorDlg> m_pDccErrorDlg;
    // A dialog whose Continue is still running when the run resumes; freed at the next error or stop.
    std::unique_ptr<CDccErrorDlg> m_pRetiredDccErrorDlg;
    CLineLaser m_LineLaser;
    CMainWindowHooks m_hooks;
    CMainWndHooks* m_pPreviousHooks = nullptr;
    PointHook m_pointHook;
    void ReQualZoneEntry(const char* key, double def, const char* prompt);
    bool m_bSettingsLoaded = false;
    // The session before this one did not end cleanly: the start-up reset offers its work back.
    CSessionNote m_sessionNote;
    bool m_bOfferRecovery = false;

    // The stylus change's view of this window, installed on the stylus database while the window lives
    // (mainwndstyluschange.cpp).
    friend class CMainWndStylusHost;
    friend class CMainWndRunHost;
    void InstallStylusHost();
    void RemoveStylusHost();
    void AddMissingStyli() override;
    // Commands 10028, 1355, 182, 183, 283, 234, 284 and 227 (mainwndstyluscmds.cpp).
    void OnStylusCommand(UINT command) override;
    std::unique_ptr<CStylusHost> m_pStylusHost;
    // Set while a change must leave the run's step to its caller.
    bool m_bStylusChangeHoldsStep = false;

    // The stylus commands (mainwndstyluscmds.cpp): the "Probes / Sensor Manager" sheets with the pages the
    // command and the option word give, one stylus entered by its diameter, the stylus database manager.
    INT_PTR RunStylusSheet(UINT command);
    void EnterStylusDiameter();
    void OnStylusDbManager();
    void OnUpdateStylusManager(CCmdUI* pCmdUI);
    void OnUpdateStylusDbManager(CCmdUI* pCmdUI);
};
