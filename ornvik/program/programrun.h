// The automatic run of the master program: its start, the step messages, the dispatch of each master
// record, the motion feed, pause, restart, abort and end. It reaches the frame through its host and the
// other parts through the roles they play for it, handed to it once when the parts are put together.
#pragma once
#include <memory>
#include "framework/core/types.h"
#include "framework/gui/cmdtarget.h"
#include "framework/gui/messages.h"
#include "ornvik/program/auto.h"
#include "ornvik/program/autooutputs.h"
#include "ornvik/coordsys/runforcoordsys.h"
#include "ornvik/probe/runforprobe.h"
#include "ornvik/model/programrunforcad.h"
#include "ornvik/construct/runforconstructions.h"

class CCadForRun;
class CConstructForRun;
class CCoordSysForRun;
class CEditForRun;
class CFeatureHost;
class CMachineForRun;
class CMeasureForRun;
class CMotionHost;
class CPmacArray;
class CPmacPt;
class CProbeForRun;
class CProgramForRun;
class CProgressDialog;
class CRunHost;
class CToleranceForRun;
class CWnd;
class DigitalIOFlags;
class MainObject;
class ent_tp;

class CProgramRun : public CCmdTarget,
                    public CRunForCoordSys,
                    public CRunForProbe,
                    public CProgramRunForCad,
                    public CRunForConstructions {
public:
    // The messages the run posts to its window.
    enum : UINT {
        WM_RERUN_STEP = WM_USER + 1,
        WM_AUTO_STEP = WM_USER + 3,
        WM_HAND_TAUGHT_PATH = WM_USER + 11,
        WM_PROMPT_CLOSED_CONTINUE = WM_USER + 12,
        WM_RESTART_RUN = WM_USER + 13
    };

    // outputs: what the end of a run hands its results to unless SetRunOutputs puts others in its place.
    CProgramRun(CRunHost& host, CRunOutputs& outputs);
    ~CProgramRun();
    CProgramRun(const CProgramRun&) = delete;
    CProgramRun& operator=(const CProgramRun&) = delete;

    void SetMachine(CMachineForRun& machine) { m_pMachine = &machine; }
    // The machine's digital lines: the run's options, and its start latches cleared.
    void SetDigitalIO(DigitalIOFlags& lines) { m_pDigitalIO = &lines; }
    void SetProbe(CProbeForRun& probe) { m_pProbe = &probe; }
    void SetMeasure(CMeasureForRun& measure) { m_pMeasure = &measure; }
    void SetCoordSys(CCoordSysForRun& coordSys) { m_pCoordSys = &coordSys; }
    void SetConstruct(CConstructForRun& construct) { m_pConstruct = &construct; }
    void SetTolerance(CToleranceForRun& tolerance) { m_pTolerance = &tolerance; }
    void SetCad(CCadForRun& cad) { m_pCad = &cad; }
    void SetProgram(CProgramForRun& program) { m_pProgram = &program; }
    void SetEdit(CEditForRun& edit) { m_pEdit = &edit; }

    // File/Run, and its continue while the run is paused.
    void OnFileRun();
    // Command 10188: the frame stops the machine and abandons the run.
    void OnStopAutoRun();
    // 1 when a step was taken or the run ended, 0 when nothing happened.
    LRESULT OnAutoStep();
    // The handler of the step message: OnAutoStep, and the steps that complete at once after it.
    LRESULT OnAutoStepMessage();
    // The end of a step: the next step message, unless a re-measure, re-run, target window or pause holds it.
    void AutoStepComplete() override;
    // 0 when no run is active.
    int AbortProgramRun() override;
    void ReMeasureStep() override { m_bReMeasure = 1; }
    // The construction's question whether a run without its features stops; true when it was stopped.
    bool AskAbortNoFeatures() override;
    void OnToggleAutoCycle();
    void OnPauseContinue();
    LRESULT OnHandTaughtPath();
    LRESULT OnPromptClosedContinue();
    LRESULT OnRestartRunMessage();
    // 1 when the run was restarted at the feature of the current program with that unique id.
    int RestartRunFromFeature(int uniqueId);
    // After an undo during a run: the master step numbered so runs next.
    void RepeatFromFeature(int featureNumber);
    // The DCC error dialog's Continue: the missing hits of the feature are taken again.
    void ResumeAfterDccError(int code, int feature, int value);
    // Message WM_RERUN_STEP: the current step once more, from its stand-off point; 1.
    LRESULT OnReRunStep();
    // A fresh results program behind the master: its header step and nothing else.
    void StartResultsProgram();

    // The dispatch of one master record.
    void DispatchStep(ent_tp* record);
    void DispatchProgramStep(ent_tp* record);
    void DispatchFeature(ent_tp* record);
    void RecreateStoredFeature(ent_tp* master);
    // The comment window of step 756, and its closing once the run has its text or is over.
    void OpenCommentWindow();
    void CloseCommentWindow();

    // Motion feed of the automatic run.
    ent_tp* FeedRunStep(ent_tp* record);  // what a step message feeds before its dispatch; the fed step or none
    ent_tp* TrackRunFeature(ent_tp* record, int startIndex, int ignored);
    int DriveStepPath(CPmacArray* path, int stepNumber, int startIndex, BOOL headChange, int stylus, BOOL holdAtEnd,
                      BOOL skipIntermediate);
    int StartStepMotion(ent_tp* record);
    void RetractStepPath(CPmacArray* path);
    // The target window of the run at a path's point; Continue goes on with the run.
    void ShowRunTarget(const CPmacPt& point, double zone, UINT messageId);

    // The run's programmed step in the new feature: attributes, targeting, averaging. Targeting: 1 within the
    // limit, 2 another run, -1 runs used up. Averaging: -1 not averaged, 0 another run, 1 size holds the average.
    void ApplyProgramStepAttributes(ent_tp* record) override;
    int CheckFeatureTargeting(double x, double y, double z, double target, double limit, int axis, int runs);
    int TargetPoint(const double* point);
    int ApplyFeatureAveraging(double& size);
    void EndAveraging(ent_tp* record);
    void ShowActualList(bool show);

    // Null restores the outputs the run was made with.
    void SetRunOutputs(CRunOutputs* outputs) { m_pRunOutputs = outputs ? outputs : &m_defaultOutputs; }
    CRunOutputs& RunOutputs() { return *m_pRunOutputs; }

    CRunState m_run;
    BYTE m_bStepComplete = 0;
    BYTE m_bReMeasure = 0;
    BYTE m_bPause = 0;
    BOOL m_bDccRun = FALSE;  // the automatic run drives the machine
    int m_nStepWaitState = 0;
    // The prompt window of step 755 while it is open; the run sets and clears it.
    CWnd* m_pUserPromptDlg = nullptr;

private:
    // The run is over: its flag and master step go, and the document says so.
    void LeaveRun();
    // A program step's handling, by its step code.
    struct StepContext;
    struct StepRow;
    using StepHandler = void (CProgramRun::*)(StepContext&);
    static const StepRow* StepRowOf(int code);
    void CompleteStep(StepContext& c);
    void RecordAndComplete(StepContext& c, UINT command, const CString& text = "");
    void SwitchFlagStep(StepContext& c);
    void ToleranceFormatStep(StepContext& c);
    void FilteredPrintStep(StepContext& c);
    void HeaderFieldStep(StepContext& c);
    void PcsStatusOffStep(StepContext& c);
    void RotateTranslateStep(StepContext& c);
    void TranslateSizeStep(StepContext& c);
    void PivotOffsetAlignStep(StepContext& c);
    void OrientStep(StepContext& c);
    void AlignStep(StepContext& c);
    void OriginStep(StepContext& c);
    void IcsToPcsStep(StepContext& c);
    void FixtureStep(StepContext& c);
    void UsePcsStep(StepContext& c);
    void ReQualifyStep(StepContext& c);
    void ResultStep(StepContext& c);
    void WcsStep(StepContext& c);
    void LibraryStartStep(StepContext& c);
    void LibraryEndStep(StepContext& c);
    void StageRobotStep(StepContext& c);
    void TolerancingStep(StepContext& c);
    void OotMessageStep(StepContext& c);
    void TextStep(StepContext& c);
    void UserPromptStep(StepContext& c);
    void CommentStep(StepContext& c);
    void LoopStep(StepContext& c);
    void SaveStep(StepContext& c);
    void SpcFileStep(StepContext& c);
    void AutoCycleStep(StepContext& c);
    void PrintStep(StepContext& c);
    void CadRotateStep(StepContext& c);
    void BoltHoleParameterStep(StepContext& c);

    void CompleteUnlistedStep(const char* what, int code);
    // A step the run cannot carry out: the run stops there and tells the operator why.
    void StopAtStep(const ent_tp& record, const char* why);
    void RecordPcsOriginPoint(const ent_tp& master);
    // Sends the record's motion again from the call site.
    void Feed(ent_tp* record, int site);
    void SendDccSpeeds();
    bool CheckRunStyli();
    void OpenRunStylusManager();
    void SeekLoopTarget(const MainObject& master);
    void CopyDeletedRecord(const ent_tp& record);
    void EndProgramRun();
    void DestroyTargetDlg();
    // The feed's pieces: the readiness check that stops the run, a point's rotary turn, and the DCC target
    // window at a step's start (false when its path has no point to start at).
    bool RunMayMove();
    void TurnRunRotary(const CPmacPt& point);
    bool ShowDccTarget(const ent_tp& record);
    CFeatureHost& Features();
    CMotionHost& Motion();

    CRunHost& m_host;
    CMachineForRun* m_pMachine = nullptr;
    DigitalIOFlags* m_pDigitalIO = nullptr;
    CProbeForRun* m_pProbe = nullptr;
    CMeasureForRun* m_pMeasure = nullptr;
    CCoordSysForRun* m_pCoordSys = nullptr;
    CConstructForRun* m_pConstruct = nullptr;
    CToleranceForRun* m_pTolerance = nullptr;
    CCadForRun* m_pCad = nullptr;
    CProgramForRun* m_pProgram = nullptr;
    CEditForRun* m_pEdit = nullptr;
    CRunOutputs& m_defaultOutputs;
    CRunOutputs* m_pRunOutputs;
    std::unique_ptr<CProgressDialog> m_pRestartProgress;

    DECLARE_MESSAGE_MAP()
};
