// The main frame window: it creates and lays out the bars and child windows, hosts the table control, owns
// the subsystems' parts and routes the commands, messages, timers and control events to them.
#pragma once
#include <cstdint>
#include <memory>
#include "framework/core/tracelog.h"
#include "framework/gui/framewnd.h"
#include "framework/gui/mediasoundplayer.h"
#include "framework/gui/soundscheme.h"
#include "framework/gui/statusbar.h"
#include "framework/gui/toolbar.h"
#include "ornvik/construct/constructpart.h"
#include "ornvik/coordsys/coordsyspart.h"
#include "ornvik/machine/comp/c3dcomp.h"
#include "ornvik/machine/fulldrodlg.h"
#include "ornvik/machine/motorstatusbar.h"
#include "ornvik/machine/motionhost.h"
#include "ornvik/machine/setupdlgs.h"
#include "ornvik/machine/hosts/orntracker.h"
#include "ornvik/machine/hosts/pivotra.h"
#include "ornvik/machine/hosts/stagera.h"
#include "ornvik/machine/machinepart.h"
#include "ornvik/measure/measurepart.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/file.h"
#include "ornvik/model/profilehistogram.h"
#include "ornvik/program/auto.h"
#include "ornvik/program/programpart.h"
#include "ornvik/program/programrun.h"
#include "ornvik/probe/stylushost.h"
#include "ornvik/results/resulthost.h"
#include "ornvik/results/resultwin.h"
#include "ornvik/tolerance/tolerancepart.h"
#include "ornvik/ui/tavsdream.h"
#include "platform/kernel/iwbrep.h"
#include "mainwndgraphichost.h"
#include "ornvik/cad/cadpart.h"
#include "ornvik/graphics/cadeditbar.h"
#include "ornvik/graphics/graphicwin.h"
#include "linelaser.h"
#include "mainwndcadhost.h"
#include "mainwndconstructhost.h"
#include "mainwndcoordsyshost.h"
#include "mainwnddocument.h"
#include "mainwndhooksimpl.h"
#include "mainwndmachinehost.h"
#include "mainwndmeasurehost.h"
#include "mainwndrack.h"
#include "mainwndrunhost.h"
#include "mainwndprogramhost.h"
#include "mainwndresulthost.h"
#include "mainwndsettings.h"
#include "mainwndtolerancehost.h"
#include "ornwebhelp.h"
#include "ornvik/machine/pimdialogbar.h"
#include "sessionnote.h"
#include "statuswnd.h"
#include "mainwndautofeature.h"
#include "mainwndprobehost.h"
#include "mainwndracksetuphost.h"
#include "mainwndstyluscapturehost.h"
#include "mainwndstylushost.h"
#include "ornvik/autofeature/autofeaturepart.h"
#include "ornvik/probe/probepart.h"

class CDccErrorDlg;
class CEditHistory;
class CPmacPt;
class MainObject;
class ent_tp;

class MainWnd : public CFrameWnd {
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

    // The inspection document, which the parts and the feature model are handed.
    CFeatureHost& Document() { return m_Document; }
    const CFeatureHost& Document() const { return m_Document; }

private:
    // Made before the parts and adapters that are handed it.
    CMainWndDocument m_Document{*this};

public:

    // The model's feature factory and lookup on this window's program.
    ent_tp* AddFeature(ent_tp* record);
    ent_tp* GetFeature(std::int16_t n, bool skipDeleted, bool withMotionPath);

    // What the document asks of the window.
    const Stylus_tp* GetCurrentStylus() const;
    std::vector<const Stylus_tp*> GetStylusDatabase() const;
    CString GetStylusDbFileName() const;
    void ReloadMenu();
    void ShowPrompt(const CString& text);
    void RedrawProfiler();
    void ShowMessage(const CString& text);
    bool AskSaveFileName(CString& path);
    void SetCaption(const CString& text);
    void RefreshGraphics();
    // The graphics window's answers to the file commands.
    void ClearSelection();
    void ResetGraphics();
    void ZoomFit();
    void BuildFeatureLists(int mode);
    void ComputeViewExtents(int fit);
    void SetViewOrientation(UINT command);
    // The render modes and the zoom fit of the menu and the tool bar, handled by the graphics window.
    void OnGraphicsCommand(UINT id);
    BOOL OnScrollResults(UINT id);
    // The File menu shows the profile's recent files as entries 1 to 5.
    void AddToRecentFileList(const CString& path);
    void UpdateRecentFileMenu();
    void OnUpdateRecentFile(CCmdUI* pCmdUI);
    void LoadSettings() { m_settings.Load(); }
    void PostCommand(UINT nID);
    void TakeFocus();

    // The measuring settings in the profile.
    CMainWndSettings& Settings() { return m_settings; }
    const CMainWndSettings& Settings() const { return m_settings; }

    CMachinePart& Machine() { return m_Machine; }
    int SetTraverseSpeed(double speed) { return m_Machine.SetTraverseSpeed(speed); }

    // What motion path execution asks of the window.
    CMotionHost& MotionHost() { return m_Machine; }

    // The table control's events; a hit goes to the measure part.
    void OnPointEvent(double x, double y, double z, double r, short type, double tag, double i, double j, double k) {
        m_Measure.OnPoint(x, y, z, r, type, tag, i, j, k);
    }
    void UpdateMachinePosition(double x, double y, double z, double r);
    void OnDCCError(short code, double rec);
    void OnDCCKeyPressed(short code);
    void OnRunInPosition(double x, double y, double z, double r, double rec, double hold);
    void OnTableError(short, CString description, LONG scode, CString, CString, LONG, bool) {
        m_Machine.OnTableError(description, scode);
    }
    // Continue of the DCC error dialog.
    void ResumeAfterDccError(int code, int feature, int step);
    CDccErrorDlg* GetDccErrorDlg() const { return m_pDccErrorDlg.get(); }
    // The stop of a run, which command 10188 reaches through the run: the machine is stopped first.
    void OnStopAutoRun();
    // The end of the session that SIGTERM asks for: the close of File/Exit without its question.
    void OnEndSession();
    // Command 2530: opens or closes the command-intercept window.
    void OnCmdIntercept();

    // Timers of the window: each handled one but the scan step fires once per arming.
    void OnTimer(UINT_PTR nIDEvent) override;
    LRESULT OnSingleStepMessage(WPARAM, LPARAM);
    // Both port messages: 1074 when wParam names the first, else 1075.
    LRESULT OnConfigPortMessage(WPARAM wParam, LPARAM);

    // The trace logs.
    void WriteTraceLog(int mask, const CString& message, const CString& source, int command, UINT number,
                       bool blankBefore = false, bool blankAfter = false);
    static int AppendToFile(const char* path, const CString& text, bool breakBefore, bool breakAfter);
    // The sound player on the audio output; a file it cannot play is named in the log and the status bar.
    void StartSounds();
    void LogStart();
    void LogStop();
    void OnViewLogFile();
    void OnSelectLoggingMethod();

    // Bars and views.
    void SaveToolBarSnapshot(int flag, BOOL hide);
    void DockBarLeftOf(CToolBar* pBar, CToolBar* pLeftOf);
    int ReloadToolBar(UINT nBarId);
    void ArrangeViews();
    // Pane 1 of the status bar: the current stylus with its diameter; pane 2: the graphics selection.
    void ShowStylusInStatusBar();
    void ShowSelectionStatus() { m_GraphicWin.ShowSelectionStatus(m_StatusBar); }

    // Command 10179, System/System Options (F9), and command 838, the report configurations.
    void OnSystemOptions();
    void OnReportConfiguration();
    void OnMotionRibbon();
    void OnUpdateMotionRibbon(CCmdUI* pCmdUI);

    CMeasurePart& Measure() { return m_Measure; }
    const CMeasurePart& Measure() const { return m_Measure; }
    CMeasureHost& GetMeasureHost() { return m_MeasureHost; }
    // What the measuring code asks of the window besides the measure part.
    bool UseIpTest() const { return m_settings.m_bUseIpTest != FALSE; }
    void DrawFeature(int uniqueId);
    void ResetHitDisplay();
    void DrawProbeMarker(const double* machinePoint);
    bool IsProfilerOpen() const;
    void RedrawProfileWindow();
    // The run's messages come to the window and go on to the run.
    static constexpr UINT_PTR TIMER_RUN_END = 10;
    template <LRESULT (CProgramRun::*Handler)()>
    LRESULT OnRunMessage(WPARAM, LPARAM) {
        return (m_ProgramRun.*Handler)();
    }
    // The inspection tracker's record of a run, and its file commands.
    void AddTrackerRecord();
    // A run that went through its last step gets the tracker's record.
    class CTrackerListener : public CDocumentListener {
    public:
        explicit CTrackerListener(MainWnd& wnd) : m_wnd(wnd) {}
        void OnDocumentChange(const CDocumentEvent& event) override;

    private:
        MainWnd& m_wnd;
    };
    void OnTrackerFiles();
    void OnUpdateWhenNoRun(CCmdUI* pCmdUI);
    void OnUpdateTrackerFiles(CCmdUI* pCmdUI);
    CTolerancePart& Tolerance() { return m_Tolerance; }
    CConstructPart& Construct() { return m_Construct; }
    CMainWndToleranceHost m_ToleranceHost{*this, m_Document};
    CTolerancePart m_Tolerance{m_ToleranceHost, m_Document};
    CMainWndConstructHost m_ConstructHost{*this};
    CConstructPart m_Construct{m_ConstructHost, m_Document};

    CMainWndCoordSysHost m_CoordSysHost{*this, m_Document};
    CCoordSysPart m_CoordSys{m_CoordSysHost};
    CCoordSysPart& CoordSys() { return m_CoordSys; }
    const CCoordSysPart& CoordSys() const { return m_CoordSys; }

    // The results window refilled, and the status window repainted with the program it lists.
    void FillResults(int onlyIfVisible, int noHistory, int replay);
    // What a new inspection asks of the window.
    void ResetMeasuringState();
    void PrepareMachine();
    bool RunReportHeaderDialog();
    bool RunFastStart();
    void ResetProgramWindows();
    void CloseProgStepViewer();
    void LinkLibraryBlock(const ent_tp& block);
    // The file dialog of a kind of file, opening or saving; false when cancelled.
    bool PromptFileName(BOOL open, CString& path, char kind);

    CMainWndCadHost m_CadHost{*this, m_Document};
    CCadPart m_Cad{m_CadHost};
    CCadPart& Cad() { return m_Cad; }
    const CCadPart& Cad() const { return m_Cad; }
    void ClearCadData() { m_Cad.ClearCadData(); }

    int m_nLastCommand = 0;                  // the command that produced the last step output
    CEditHistory* m_pEditHistory = nullptr;  // the open edit-history window, null when closed

    CStagera m_Stagera;
    CPivotra m_Pivotra;
    StatusWnd m_StatusWnd;
    ResultWin m_ResultWin;
    CGraphicWin m_GraphicWin;
    CMainWndGraphicHost m_GraphicHost{*this, m_Document};
    CRecoveryJournal m_RecoveryJournal{m_Document};
    CStatusBar m_StatusBar;
    CMotorStatusBar m_MotorBar;
    COrnTracker m_Tracker;
    CTrackerListener m_TrackerListener{*this};
    PimDialogBar m_PimBar;
    CFullDroDlg m_FullDroBar;
    CMeasureButtonsBar m_MeasureBar;
    COrnWebHelp m_WebHelp;
    CCadEditBar m_CadEditBar;
    CToolBar m_Toolbars[TB_COUNT];
    CMainWndMachineHost m_MachineHost{*this, m_Document};
    CMachinePart m_Machine{m_MachineHost, m_Stagera};

    CMainWndSettings m_settings{m_Document, m_Stagera, m_Probe};

    // Run and measuring state: the measuring session is the document's, measured by the measure part.
    CMainWndMeasureHost m_MeasureHost{*this, m_Document};
    // The player behind the probing sounds; made before the measuring part that plays through it.
    std::unique_ptr<CMediaSoundPlayer> m_pSoundManager;
    CMeasurePart m_Measure{m_MeasureHost, m_Document};
    C3dComp m_3dComp;
    bool m_bFirstPositionReport = true;
    bool m_bPromptFlag = false;
    BOOL m_bKeyboardIps = FALSE;
    BOOL m_bProbeDisabled = FALSE;
    bool m_bStageMovePending = true;             // the stage move of timer 31 happens once
    // The four run-state integers; the third is 200 while the program-ready window offers the stage move.
    int m_nRunState[4] = {0, 0, 0, 0};
    int m_nJoystickReason = 0;  // the caller of the joystick mode a hold -26 switches to

    // The windows that lead the machine to a target are the machine part's; their messages come here.
    template <UINT Message>
    LRESULT OnRobotStageArrivalOf(WPARAM, LPARAM) {
        return m_Machine.OnRobotStageArrival(Message);
    }
    LRESULT OnDccTargetMessage(WPARAM, LPARAM) { return m_Machine.OnDccTargetMessage(); }
    // The prompt line; ShowPrompt leaves it while a run is paused.
    void ShowPromptId(UINT stringId);
    void WritePrompt(const CString& text);

    // The probe part and the automatic-feature commands, with the adapters the stylus pages reach them by.
    CMainWndRackHost m_RackHost{*this, m_Document.runStatus};
    CMainWndRackSetupHost m_RackSetupHost{*this, m_Document};
    CMainWndStylusCaptureHost m_StylusCaptureHost{*this, m_Document};
    CMainWndAutoFeatureHost m_AutoFeatureHost{*this, m_Document};
    CMainWndProbeHost m_ProbeHost{*this, m_Document};
    CProbePart m_Probe{m_ProbeHost, m_RackHost};
    CAutoFeaturePart m_AutoFeature{m_ProbeHost};
    CProbePart& Probe() { return m_Probe; }
    CAutoFeaturePart& AutoFeature() { return m_AutoFeature; }
    CStylusCaptureHost& StylusCaptureHost() { return m_StylusCaptureHost; }
    CStylusSelectHost& StylusSelectHost() { return m_StylusCaptureHost; }
    // The automatic run and its hold on the window.
    CMainWndRunHost m_RunHost{*this, m_Document};
    // The program's files and outputs, which the run hands its results to.
    CMainWndProgramHost m_ProgramHost{*this, m_Document};
    CProgramPart m_Program{m_ProgramHost};
    CProgramPart& Program() { return m_Program; }
    // What the results window asks of the window, with the counts its listing keeps there.
    CMainWndResultHost m_ResultHost{*this, m_Document};
    CResultHost& ResultHost() { return m_ResultHost; }
    CProgramRun m_ProgramRun{m_RunHost, m_Program.RunOutputs()};
    CProgramRun& ProgramRun() { return m_ProgramRun; }
    std::unique_ptr<class CMainWndCommands> m_pCommands;  // the frame's own command parts
    void CloseProfiler();
    // The rows picked in the results list become the graphics selection.
    void OnResultSelChange();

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
    // The parts handed to one another and to the frame's routing (mainwndcompose.cpp), and let go again.
    void ComposeParts();
    void ReleaseParts();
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
    // Command 1663: the program emptied and a new inspection started.
    void OnResetProgram();
    // The File commands, forwarded to the part-program file layer.
    void OnFileNew();
    void OnFileOpen(UINT nID);
    // Key '[': the newest program of the recent-file list, opened for running or editing.
    void OnLoadLastProgram();
    void OnFileSave();
    void OnFileSaveAs();
    void OnRecoverPart();
    void OnReportHeader();
    void LoadStylusDatabase();

    std::unique_ptr<CDccErrorDlg> m_pDccErrorDlg;
    // A dialog whose Continue is still running when the run resumes; freed at the next error or stop.
    std::unique_ptr<CDccErrorDlg> m_pRetiredDccErrorDlg;
    CLineLaser m_LineLaser;
    CMainWindowHooks m_Hooks;
    CMainWndHooks* m_pPreviousHooks = nullptr;
    bool m_bSettingsLoaded = false;
    // The session before this one did not end cleanly: the start-up reset offers its work back.
    CSessionNote m_SessionNote;
    bool m_bOfferRecovery = false;
    // The start-up reset is making room for recovered work: the new inspection asks for no header of its own.
    bool m_bRecoveringWork = false;

    // The stylus change's view of this window, installed on the stylus database while the window lives.
    friend class CMainWndStylusHost;
    friend class CMainWndRunHost;
    friend class CMainWndMeasureHost;
    CMainWndStylusHost m_StylusHost{*this, m_Document};
};
