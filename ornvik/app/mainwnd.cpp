// The main window's creation, shutdown, and what it answers the feature model.
#include "mainwnd.h"
#include <algorithm>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "framework/gui/dispatchcall.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/placement.h"
#include "ornvik/construct/constructids.h"
#include "ornvik/coordsys/pcscommandids.h"
#include "ornvik/geometry/geometryhooks.h"
#include "ornvik/machine/comp/linearcomp.h"
#include "ornvik/machine/records/motionhooks.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/featureaccess.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/measure/measureids.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/model/laserscansettings.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/ui/ornmessagedlg.h"
#include "dccerrordlg.h"
#include "installation.h"
#include "mainwndcommands.h"
#include "ornvik.h"

// Messages, commands and control events enter through the message map and go to the window's own
// handlers, to the run, to the machine part or to free functions that take the document. OnCreate
// builds the window in a fixed order: status bar, views, controls, settings, stylus database, bars
// and placement, then the laser and digital I/O. Both ways out, OnClose and OnEndSession, deal
// with unsaved work first and meet in CloseSession, which takes the session down and ends with the
// window deleting itself. The profile carries settings, layout and placement from one session to
// the next, and the session note tells the next start whether to offer recovery.
IMPLEMENT_DYNAMIC(MainWnd, CFrameWnd)

namespace {
constexpr UINT kNoTableControl = 4100002;
constexpr UINT kNoWebHelp = 4100003;
constexpr UINT kSaveBeforeExit = 1001;
constexpr UINT kIdleMessage = 57345;
constexpr DWORD kResultListStyle = 0x50300909;
constexpr int kManualHead = 3;
constexpr int kMotorizedHead = 0;
constexpr int kLaserExposureScale = 1000000;
}  // namespace

// A range whose first and last id are the same is there for the handler's signature: it passes the
// command id on, which a plain ON_COMMAND does not. OnFileOpen needs that id to tell the open
// dialog, a recent file and the pending file apart.
BEGIN_MESSAGE_MAP(MainWnd, CFrameWnd)
    ON_COMMAND(ID_APP_EXIT, OnClose)
    ON_COMMAND(ID_RESET_PROGRAM, OnResetProgram)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND_RANGE(ID_RENDER_WIREFRAME, ID_RENDER_TRANSPARENT, OnGraphicsCommand)
    ON_COMMAND_RANGE(ID_GRAPHIC_LAYERS, ID_GRAPHIC_LAYERS, OnGraphicsCommand)
    ON_COMMAND_RANGE(ID_PCS_LAYERS, ID_PCS_LAYERS, OnGraphicsCommand)
    ON_COMMAND_RANGE(ID_GRAPHIC_CONTROLS, ID_GRAPHIC_CONTROLS, OnGraphicsCommand)
    ON_COMMAND_RANGE(ID_PRINT_GRAPHICS, ID_PRINT_GRAPHICS, OnGraphicsCommand)
    ON_COMMAND_RANGE(ID_FILE_OPEN, ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE5, OnFileOpen)
    ON_UPDATE_COMMAND_UI_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE5, OnUpdateRecentFile)
    ON_COMMAND(ID_FILE_REOPEN, OnLoadLastProgram)
    ON_COMMAND_RANGE(ID_FILE_OPEN_PENDING, ID_FILE_OPEN_PENDING, OnFileOpen)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
    ON_COMMAND(ID_RECOVER_PART, OnRecoverPart)
    ON_COMMAND(ID_REPORT_HEADER, OnReportHeader)
    ON_COMMAND(ID_VIEW_LOG_FILE, OnViewLogFile)
    ON_COMMAND(ID_SELECT_LOGGING_METHOD, OnSelectLoggingMethod)
    ON_COMMAND(ID_MOTION_RIBBON, OnMotionRibbon)
    ON_UPDATE_COMMAND_UI(ID_MOTION_RIBBON, OnUpdateMotionRibbon)
    ON_COMMAND(ID_TRACKER_FILES, OnTrackerFiles)
    ON_UPDATE_COMMAND_UI(ID_TRACKER_FILES, OnUpdateTrackerFiles)
    ON_UPDATE_COMMAND_UI_RANGE(ID_FILE_OPEN, ID_FILE_OPEN, OnUpdateWhenNoRun)
    ON_UPDATE_COMMAND_UI_RANGE(ID_FILE_SAVE, ID_FILE_SAVE_AS, OnUpdateWhenNoRun)
    ON_UPDATE_COMMAND_UI_RANGE(ID_FILE_PRINT, ID_FILE_PRINT, OnUpdateWhenNoRun)
    ON_UPDATE_COMMAND_UI_RANGE(ID_FILE_REOPEN, ID_FILE_REOPEN, OnUpdateWhenNoRun)
    ON_UPDATE_COMMAND_UI_RANGE(ID_REQUAL_POS_ZONE, ID_REQUAL_DIA_ZONE, OnUpdateWhenNoRun)
    ON_UPDATE_COMMAND_UI_RANGE(ID_REALTIME_STATISTICS, ID_REALTIME_STATISTICS, OnUpdateWhenNoRun)
    ON_MESSAGE(CProgramRun::WM_AUTO_STEP, OnRunMessage<&CProgramRun::OnAutoStepMessage>)
    ON_MESSAGE(CProgramRun::WM_HAND_TAUGHT_PATH, OnRunMessage<&CProgramRun::OnHandTaughtPath>)
    ON_MESSAGE(CProgramRun::WM_PROMPT_CLOSED_CONTINUE, OnRunMessage<&CProgramRun::OnPromptClosedContinue>)
    ON_MESSAGE(CProgramRun::WM_RESTART_RUN, OnRunMessage<&CProgramRun::OnRestartRunMessage>)
    ON_COMMAND(ID_CMD_INTERCEPT, OnCmdIntercept)
    ON_COMMAND(ID_SYSTEM_OPTIONS, OnSystemOptions)
    ON_COMMAND(ID_REPORT_CONFIGURATION, OnReportConfiguration)
    ON_MESSAGE(WM_SINGLE_STEP, OnSingleStepMessage)
    ON_MESSAGE(CProgramRun::WM_RERUN_STEP, OnRunMessage<&CProgramRun::OnReRunStep>)
    ON_MESSAGE(WM_CONFIG_PORT_1074, OnConfigPortMessage)
    ON_MESSAGE(WM_CONFIG_PORT_1075, OnConfigPortMessage)
    ON_MESSAGE(CMachinePart::WM_DCC_TARGET, OnDccTargetMessage)
    ON_MESSAGE(CMachinePart::WM_ROBOT_STAGE_START, OnRobotStageArrivalOf<CMachinePart::WM_ROBOT_STAGE_START>)
    ON_MESSAGE(CMachinePart::WM_ROBOT_STAGE_END, OnRobotStageArrivalOf<CMachinePart::WM_ROBOT_STAGE_END>)
    ON_UPDATE_COMMAND_UI(ID_OFFLINE_MOTION_BUILDER, OnUpdateWhenNoRun)
    ON_UPDATE_COMMAND_UI_RANGE(ID_IMPORT_ASCII, ID_IMPORT_ASCII, OnUpdateWhenNoRun)
    ON_EVENT(IDC_STAGERA, 1, OnPointEvent)
    ON_EVENT(IDC_STAGERA, 2, UpdateMachinePosition)
    ON_EVENT(IDC_STAGERA, 3, OnDCCError)
    ON_EVENT(IDC_STAGERA, 4, OnDCCKeyPressed)
    ON_EVENT(IDC_STAGERA, 5, OnRunInPosition)
    ON_EVENT(IDC_STAGERA, eventidStockError, OnTableError)
    ON_LBN_SELCHANGE(IDC_RESULTWIN, OnResultSelChange)
    ON_COMMAND_EX_RANGE(ResultWin::ID_SCROLL_END, ResultWin::ID_SCROLL_END, OnScrollResults)
    ON_COMMAND_EX_RANGE(ResultWin::ID_LINE_UP, ResultWin::ID_SCROLL_HOME, OnScrollResults)
    // Dropped files go to the system commands, which keep the frame's header free of another handler.
    {WM_DROPFILES, 0, 0, 0, AfxSig::Message,
     [](CCmdTarget* t, const AfxCallArgs& a) -> LRESULT {
         // WM_DROPFILES carries the drop handle in wParam. m_pCommands is not tested here, which
         // holds because the constructor fills it before the window can exist.
         static_cast<MainWnd*>(t)->m_pCommands->System().OnDropFiles(reinterpret_cast<HDROP>(a.wParam));
         *a.result = 0;
         return 1;
     }},
END_MESSAGE_MAP()

MainWnd::MainWnd() : m_Hooks(*this) {
    LastMoveTarget[0] = LastMoveTarget[1] = LastMoveTarget[2] = 0.0;
    // The parts are joined before the hooks below are installed, so a hook does not reach a window
    // whose parts are still unconnected.
    ComposeParts();
    // The hooks that were in force are kept and put back by the destructor, so main windows whose
    // lifetimes overlap must be destroyed in the reverse order of their creation.
    m_pPreviousHooks = AfxSetMainWndHooks(&m_Hooks);
    // A taught path point carries the stylus it was taught with, which its move tags report in a run.
    MotionHooks motion;
    // The stylus is looked up at the moment of the call, so a change of stylus needs no new hook.
    // The lambda captures nothing and therefore does not depend on this window's lifetime.
    motion.currentStylus = [] { return TheStylusDb().GetCurrentId(); };
    SetMotionHooks(motion);
    // The geometry routines read the program's unit flag.
    GeometryHooks geometry;
    geometry.generalFlags = [] { return DWORD(systemState.generalFlags.GetWord()); };
    SetGeometryHooks(geometry);
    m_pCommands = std::make_unique<CMainWndCommands>(*this, m_Document);
}

MainWnd::~MainWnd() {
    // StartLineLaser stored a call into the laser library here. It is cleared before the library
    // is unloaded, or a later laser setting would jump into code that is gone.
    TheLaserScanSettings().laserSet = nullptr;
    m_LineLaser.Unload();
    // A window whose creation stopped before the settings were read must not overwrite them.
    if (m_bSettingsLoaded) m_settings.Save();
    // Switches left on are put back to 0 for the next start. An entry that is missing reads as 0
    // and is not created.
    for (const char* key : {"Printhits", "Print Motion", "Showmode"})
        if (AfxGetProfile().GetProfileInt("Showcode", key, 0) != 0) AfxGetProfile().WriteProfileInt("Showcode", key, 0);
    AfxSetMainWndHooks(m_pPreviousHooks);
    ReleaseParts();
}

BOOL MainWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle) {
    // The size is a first value: OnCreate, which runs inside this call, replaces it when a stored
    // placement can be read.
    return Create(nullptr, AfxGetAppName(), dwDefaultStyle, CRect(0, 0, 1024, 768), nullptr, nIDResource);
}

// The object frees itself when its window is gone, so it must be allocated with new, and nothing
// may touch it after DestroyWindow has returned.
void MainWnd::PostNcDestroy() { delete this; }

int MainWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // Returning -1 from here on abandons the window. Only the status bar, the table control, the
    // web help and the bars are worth that; other failures are passed over.
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    m_Machine.CreateDioLock();
    UpdateRecentFileMenu();

    // ID_SEPARATOR makes pane 0 the text pane, where the sound player reports. Panes 1 and 2 are
    // given their final width below, and the last three follow the lock keys.
    static const UINT indicators[] = {ID_SEPARATOR, 236, 737, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    if (!m_StatusBar.Create(this) || !m_StatusBar.SetIndicators(indicators, int(std::size(indicators)))) {
        TRACE("Failed to create status bar\n");
        return -1;
    }
    // Pane 1 changes its id from 236 to 51 here and is 150 wide; pane 2 keeps 737 and is 175 wide.
    m_StatusBar.SetPaneInfo(1, 51, SBPS_POPOUT, 150);
    m_StatusBar.SetPaneInfo(2, 737, SBPS_POPOUT, 175);

    // The views are not checked: the program runs on without them.
    const CRect viewRect(0, 10, 10, 10);
    // The rectangle runs from top 10 to bottom 10, so the views have no height until the layout
    // sizes them.
    m_StatusWnd.Create(nullptr, "Status Window", WS_CHILD | WS_VISIBLE, viewRect, this, IDC_STATUSWND);
    m_StatusWnd.SetStatusText(AfxLoadString(kIdleMessage));
    m_ResultWin.Create(kResultListStyle, viewRect, this, IDC_RESULTWIN);
    m_ResultWin.SetMainWnd(&m_ResultHost);
    m_ResultWin.SetDocument(m_Document);
    m_ResultWin.CreateFonts();
    // The graphics window gets its host before it is created, so the host is already there for
    // messages that arrive during creation.
    m_GraphicWin.SetHost(&m_GraphicHost);
    m_GraphicWin.Create(nullptr, "Graphic Window", WS_CHILD | WS_VISIBLE | WS_BORDER, viewRect, this, IDC_GRAPHICWIN);
    m_GraphicWin.Invalidate();
    ShowSelectionStatus();

    // The strip is created hidden unless the profile asks for it, since the control is needed
    // either way. CloseSession writes its visibility back to the same entry.
    DWORD stripStyle = WS_DLGFRAME;
    if (AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Display Strip", 0)) stripStyle |= WS_VISIBLE;
    // Both tests are needed: the call may report success and still leave no window behind. Either
    // failure shows the control's own error text and stops creation.
    if (!m_Stagera.Create(nullptr, nullptr, stripStyle, CRect(0, 0, 99, 12), this, IDC_STAGERA) ||
        !m_Stagera.IsWindow()) {
        AfxMessageBox(AfxFormatStringId(kNoTableControl, m_Stagera.GetControlErrorText().c_str()).c_str(),
                      MB_OK | MB_ICONSTOP);
        return -1;
    }
    m_Stagera.Start();
    if (!m_WebHelp.Create(nullptr, nullptr, WS_DLGFRAME, CRect(0, 0, 2, 2), this, IDC_WEBHELP)) {
        AfxMessageBox(AfxFormatStringId(kNoWebHelp, m_WebHelp.GetControlErrorText().c_str()).c_str(), MB_OK | MB_ICONSTOP);
        return -1;
    }
    m_WebHelp.CallMethod3();
    m_Pivotra.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 2, 2), this, IDC_PIVOTRA);

    // Must come before the code below that reads m_settings, such as the motor bar's visibility
    // and the laser's exposure.
    LoadSettings();
    // A new inspection reloads the settings but keeps the read-out as the operator set it.
    m_Machine.SetDroOn(COrnvikApp::GetProfileBool("SYSTEM SETTINGS", "DRO On", false));
    // From here the destructor saves the settings, also when creation still fails at the bars.
    m_bSettingsLoaded = true;
    StartSounds();

    m_Tracker.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 2, 2), this, IDC_TRACKER);
    m_Tracker.SetTrackerOn();
    m_Pivotra.SetHeadType(short(systemState.machineFlags.TestBits(CMMflags::MotorizedHead) ? kMotorizedHead
                                                                                          : kManualHead));

    // Needs m_Pivotra already created, because the database is handed a pointer to it.
    LoadStylusDatabase();
    // The first inspection sets the display precision; what shows before it (the recovery question) takes
    // the settings' precision of the unit already.
    if (displayPrecision < 1) {
        // The column indexes the precision tables, so a value out of range is pulled to the
        // nearest end: -2 becomes 0, and anything past the last column becomes the last.
        const int column = std::clamp(toleranceColumn, 0, kToleranceColumns - 1);
        displayPrecision =
            (systemState.generalFlags.TestBits(Bitflags::Metric) ? metricPrecision : inchPrecision)[column];
    }
    // Reads the current stylus, so it follows the loading of the database and the making of pane
    // 1.
    ShowStylusInStatusBar();

    if (!CreateDialogBars() || !CreateToolBars()) return -1;
    DockToolBars();
    ShowControlBar(&m_CadEditBar, FALSE, FALSE);
    RestoreLayout();
    // Comes after RestoreLayout so that the settings have the last word over the stored layout.
    // The bar shows only when both the ribbon switch and m_bDcc are on.
    ShowControlBar(&m_MotorBar, m_settings.m_bMotionRibbon && m_settings.m_bDcc, FALSE);
    WINDOWPLACEMENT wp;
    // Without a stored placement the window keeps the size given in LoadFrame.
    if (AfxReadWindowPlacement("Settings", "WindowPos", wp)) SetWindowPlacement(&wp);
    ReloadToolBar(kToolBarIds[TB_FEATURES]);
    // The rows depend on the frame's width and on the buttons in each bar, so this follows both
    // the placement and the reload of the feature bar.
    WrapToolBarRows();

    if (systemState.machineFlags.TestBits(CMMflags::LdiLaserActive)) StartLineLaser();
    m_Machine.StartDigitalIO();
    m_Machine.SetHeadState(0, m_Pivotra.GetC() != FALSE);
    m_Machine.SetHeadState(1, m_Pivotra.GetE() != FALSE);
    m_Machine.SetHeadState(2, m_Pivotra.GetM() != FALSE);
    // Stands last so that a creation that failed above begins no session note; otherwise the next
    // start could take the failure for a session with work to recover.
    m_bOfferRecovery = m_SessionNote.Begin(systemState.systemDir);
    return 0;
}

void MainWnd::StartLineLaser() {
    // String 540 supplies the folder when the profile has no entry.
    CString config = AfxGetProfile().GetProfileString("PROBE SETTINGS", "RPS cfg Dir", AfxLoadString(540).c_str());
    int hOrient = AfxGetProfile().GetProfileInt("PROBE SETTINGS", "RPS H Orient", 2);
    int vOrient = AfxGetProfile().GetProfileInt("PROBE SETTINGS", "RPS V Orient", 3);
    int exposure = int(m_settings.m_dExposure * kLaserExposureScale);
    // Ready returns from inside the switch. The two failures break out of it to the lines below,
    // which turn the laser option off.
    switch (m_LineLaser.Start(AfxGetInstallationFolder(), config, exposure, hOrient, vOrient)) {
        case CLineLaser::Ready:
            // The stylus selection and the laser page set the scanner through the library too.
            TheLaserScanSettings().laserSet = m_LineLaser.SetCall();
            return;
        case CLineLaser::LibraryMissing:
            TRACE("LoadLibrary %s Failed\n", CLineLaser::kLibraryName);
            break;
        case CLineLaser::InitFailed:
            TRACE("Laser Init Failed\n");
            break;
    }
    // Kept at once: every new inspection reads the option word again.
    systemState.machineFlags.SetBits(CMMflags::LdiLaserActive, false);
    // The whole word is written, so other machine flags changed in memory reach the profile with
    // it. A double holds any 32-bit word exactly.
    COrnvikApp::WriteProfileDouble("SYSTEM SETTINGS", "cflags", double(systemState.machineFlags.GetWord()));
}

void MainWnd::StartSounds() {
    // The callback captures this window. The player is a member declared after m_StatusBar, so it
    // is destroyed before the bar it writes to.
    m_pSoundManager = AfxCreateSchemeSoundPlayer([this](const CString& message) {
        WriteTraceLog(LOG_SYSTEM, message, "MainWnd::PlayProbeSound", 0, 0);
        m_StatusBar.SetPaneText(0, message.c_str());
    });
    // The measure part gets a plain pointer and does not own the player. m_pSoundManager is
    // declared before m_Measure in the class and so outlives it; keep that order.
    m_Measure.ProbeSound().SetPlayer(m_pSoundManager.get());
}

void MainWnd::OnClose() {
    // With no program object, or one without changes, the session closes without a question.
    MainObject* program = m_Document.GetProgramObject(1);
    if (program && program->dirty) {
        int answer = AfxMessageBox(AfxLoadString(kSaveBeforeExit).c_str(), MB_YESNOCANCEL | MB_ICONQUESTION, kSaveBeforeExit);
        // Returning without CloseSession is what keeps the window open. The answer No goes on to
        // close and saves nothing.
        if (answer == IDCANCEL) return;
        if (answer == IDYES) {
            ::SaveProgramFile(m_Document, m_Document.askFileName != 0, true, true);
            ::SaveRecoveryFile(m_Document);
        }
    }
    CloseSession(true);
}

// Nothing is asked: unsaved work stays in the recovery copy and the session note stays with it, so the
// next start offers the work back; with nothing unsaved the session ends as cleanly as File/Exit.
void MainWnd::OnEndSession() {
    MainObject* program = m_Document.GetProgramObject(1);
    const bool unsaved = program && program->dirty;
    // Must come before CloseSession, which deletes program object 1 and with it the work to be
    // copied.
    if (unsaved) ::SaveRecoveryFile(m_Document);
    WriteTraceLog(LOG_GENERAL, "Terminated: the session ends without questions", "MainWnd::OnEndSession", 0, 0);
    CloseSession(!unsaved);
}

// The order matters: outputs go off while the I/O lock still exists, the program objects go before
// the window, and whatever is read from child windows is stored before DestroyWindow.
void MainWnd::CloseSession(bool clearSessionNote) {
    // The cell sees the cycle-done and out-of-tolerance outputs off once the program has gone.
    m_Machine.DigitalIO().SetChannel(9, false);
    m_Machine.DigitalIO().SetChannel(10, false);
    // The worker threads are stopped before the lock made in OnCreate is released, so none is left
    // running without it.
    m_Machine.StopWorkerThreads();
    m_Machine.ReleaseDioLock();
    m_Machine.CloseDccTarget();
    m_Machine.CloseProgramReady();
    // Runs while program object 1 still exists; it is deleted two steps further on.
    if (cadPcsSetup) m_Cad.OnCadPcsSetup();
    m_Machine.CloseDriveTo();
    m_Document.DeleteProgramObject(1);
    m_Document.DeleteProgramObject(3);
    COrnvikApp::WriteProfileBool("SYSTEM SETTINGS", "Display Strip", m_Stagera.IsWindowVisible() != FALSE);
    // The list is emptied, then freed, and the pointer cleared so that the document keeps no
    // address of freed memory.
    if (m_Document.pendingPath) {
        m_Document.pendingPath->DeleteAll();
        delete m_Document.pendingPath;
        m_Document.pendingPath = nullptr;
    }
    linearComp.DeleteTables();
    // The bars' state can be read only while their windows exist.
    SaveBarState(kBarStateName);
    SaveToolBarSnapshot(0, FALSE);
    m_Document.DeleteProgramObject(2);
    COrnvikApp::WriteProfileBool("SYSTEM SETTINGS", "DRO On", m_Machine.DroOn());
    // The creation of this view was not checked, so it may have no window.
    if (m_ResultWin.IsWindow()) m_ResultWin.ShowWindow(SW_HIDE);
    WINDOWPLACEMENT wp;
    if (GetWindowPlacement(&wp)) {
        // The other placement flags are dropped. A window closed while maximized stores just the
        // restore-to-maximized bit, any other stores 0.
        wp.flags = IsZoomed() ? WPF_RESTORETOMAXIMIZED : 0;
        AfxWriteWindowPlacement(wp, "Settings", "WindowPos");
    }
    LogStop();
    ClearHits(m_Document);
    // After OnEndSession with unsaved work the note stays, and OnCreate of the next session learns
    // from it that there is something to offer.
    if (clearSessionNote) m_SessionNote.End();
    // The window deletes itself with its window.
    DestroyWindow();
}

void MainWnd::FillResults(int onlyIfVisible, int noHistory, int replay) {
    m_Program.FillResults(onlyIfVisible, noHistory, replay);
    // Open, recover, new, undo and a run's end all refill the list; the status window shows the same program.
    if (m_StatusWnd.IsWindow()) m_StatusWnd.Invalidate();
}

void MainWnd::OnFileNew() { ::OnFileNew(m_Document); }
void MainWnd::OnFileOpen(UINT nID) { ::OnFileOpen(m_Document, nID); }

void MainWnd::OnLoadLastProgram() {
    const std::vector<CString> recent = ReadRecentFiles();
    // The path travels in the document: OnFileOpen gets only the id ID_FILE_OPEN_PENDING, so the
    // name must be set before the call. With an empty name nothing is opened.
    m_Document.pendingFileName = recent.empty() ? CString() : recent.front();
    if (!m_Document.pendingFileName.IsEmpty()) OnFileOpen(ID_FILE_OPEN_PENDING);
}
void MainWnd::OnFileSave() { ::OnFileSave(m_Document); }
void MainWnd::OnFileSaveAs() { ::OnFileSaveAs(m_Document); }
void MainWnd::OnRecoverPart() { ::OnRecoverPart(m_Document); }
void MainWnd::OnReportHeader() { ::EditReportHeader(m_Document); }

// Every appended step reaches the recovery copy at once, so a crash loses none; the copy takes it as a
// record behind the steps it holds, and is written whole only when the step went in among them.
ent_tp* MainWnd::AddFeature(ent_tp* record) {
    // A null result means nothing was added, and the recovery copy is then left as it is.
    ent_tp* added = ::AddFeature(m_Document, record);
    if (added) ::AppendRecoveryCopy(m_Document);
    return added;
}

ent_tp* MainWnd::GetFeature(std::int16_t n, bool skipDeleted, bool withMotionPath) {
    return ::GetFeature(m_Document, n, skipDeleted, withMotionPath);
}

const Stylus_tp* MainWnd::GetCurrentStylus() const { return TheStylusDb().GetCurrent(); }

std::vector<const Stylus_tp*> MainWnd::GetStylusDatabase() const {
    // A vector of plain pointers does not convert to one of const pointers, so a new list is
    // built. The styli themselves are not copied. The local keeps begin and end on the same
    // vector.
    const std::vector<Stylus_tp*> styli = TheStylusDb().GetStyli();
    return {styli.begin(), styli.end()};
}

CString MainWnd::GetStylusDbFileName() const { return StylusDb::GetFileName(); }

// The program editor's Modify/Insert mode is not built: new features are always appended.

void MainWnd::ReloadMenu() {
    // The old accelerator table is dropped first, because LoadAccelTable below brings in the one
    // that belongs to the new menu.
    DestroyAccelTable();
    CMenu* menu = GetMenu();
    const UINT shown = MenuOfDisplayMode(kMainMenu);
    // The same CMenu object is emptied and filled again, and it is attached to the frame only if
    // both steps succeed.
    if (menu && menu->DestroyMenu() && menu->LoadMenu(shown)) SetMenu(menu);
    LoadAccelTable(shown);
    // The freshly loaded menu has lost the changes made at run time, so the recent files are
    // entered and the diagnostic menu trimmed again before the bar is redrawn.
    UpdateRecentFileMenu();
    m_pCommands->Offline().TrimDiagnosticMenu();
    DrawMenuBar();
}

// The path is not used: the menu is rebuilt from the stored list, so the caller must have put the
// file there first.
void MainWnd::AddToRecentFileList(const CString&) {
    UpdateRecentFileMenu();
    DrawMenuBar();
}

// The entries stand where the first stands, which stays as "Recent File" while the list is empty.
void MainWnd::UpdateRecentFileMenu() {
    CMenu* menu = GetMenu();
    CMenu* file = menu ? menu->GetSubMenu(0) : nullptr;
    if (!file) return;
    // Entries 2 to 5 are removed first so that repeated calls do not pile up duplicates. Entry 1
    // stays, as it marks the place in the menu.
    for (UINT id = ID_FILE_MRU_FILE1 + 1; id <= ID_FILE_MRU_FILE5; ++id) file->DeleteMenu(id, MF_BYCOMMAND);
    // Separators and submenus carry other ids, so the search passes over them. If entry 1 is not
    // found, the menu is left without recent files.
    int first = 0;
    while (first < file->GetMenuItemCount() && file->GetMenuItemID(first) != ID_FILE_MRU_FILE1) ++first;
    if (first == file->GetMenuItemCount()) return;
    const std::vector<CString> files = ReadRecentFiles();
    // Relies on ReadRecentFiles returning a slot for each menu entry, with empty strings for
    // unused ones; OnUpdateRecentFile indexes it the same way.
    if (files[0].IsEmpty()) {
        file->ModifyMenu(ID_FILE_MRU_FILE1, MF_BYCOMMAND | MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1, "Recent File");
        return;
    }
    // Stops at the first empty slot. With two files and the marker at position 7, entry 1 is
    // rewritten at 7 and entry 2 inserted at 8.
    for (int i = 0; i < kRecentFileCount && !files[size_t(i)].IsEmpty(); ++i) {
        CString shown = RecentFileMenuText(files[size_t(i)]);
        // A single ampersand in a menu text underlines the next letter, so "R&D" must become
        // "R&&D" to show as written. This is done before the entry's own "&1" shortcut is put in
        // front.
        shown.Replace("&", "&&");
        const CString text = FormatString("&%d %s", i + 1, shown.c_str());
        const UINT id = ID_FILE_MRU_FILE1 + UINT(i);
        if (i == 0)
            file->ModifyMenu(id, MF_BYCOMMAND | MF_STRING, id, text.c_str());
        else
            file->InsertMenu(UINT(first + i), MF_BYPOSITION | MF_STRING, id, text.c_str());
    }
}

void MainWnd::OnUpdateRecentFile(CCmdUI* pCmdUI) {
    // The ids run without gaps, so the distance from the first is the index: the third entry gives
    // 2.
    pCmdUI->Enable(!ReadRecentFiles()[pCmdUI->m_nID - ID_FILE_MRU_FILE1].IsEmpty());
}

void MainWnd::ShowMessage(const CString& text) {
    COrnMessageDlg box;
    box.SetButtons(MB_OK);
    box.SetMessage(text.c_str());
    box.DoModal();
}

void MainWnd::SetCaption(const CString& text) { SetWindowText(text.c_str()); }

void MainWnd::RefreshGraphics() { m_GraphicWin.OnRefresh(); }

// Posting returns at once, and the command runs later from the message queue, after the caller has
// finished.
void MainWnd::PostCommand(UINT nID) { PostMessage(WM_COMMAND, nID, 0); }

void MainWnd::TakeFocus() { SetFocus(); }

// On input path supplies the suggested file name; it is overwritten only when the dialog is
// confirmed, so a cancel leaves it as it was.
bool MainWnd::AskSaveFileName(CString& path) {
    CString folder = m_Document.useDefaultPath
                         ? AfxGetProfile().GetProfileString("SYSTEM SETTINGS", "Default Inspection Dir",
                                                            systemState.inspectionDir.c_str())
                         : AfxGetProfile().GetProfileString("File Locations", "Last Insp",
                                                            systemState.inspectionDir.c_str());
    CFileDialog dlg(FALSE, "ovk", PathFileName(path).c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    "Ornvik (*.ovk)|*.ovk|All Files (*.*)|*.*||", this);
    // "Last Insp" holds the last program's path; the dialog starts in its folder.
    if (!folder.IsEmpty() && folder.back() != '/') folder = PathFolder(folder);
    // The dialog keeps only a pointer into folder, which must stay alive and unchanged until
    // DoModal returns.
    dlg.m_ofn.lpstrInitialDir = folder.c_str();
    if (dlg.DoModal() != IDOK) return false;
    path = dlg.GetPathName();
    return true;
}

void MainWnd::ShowPrompt(const CString& text) {
    // A prompt that arrives during a pause is dropped, not kept for later. ShowPromptId does not
    // make this test, so its texts appear in a pause too.
    if (!m_ProgramRun.m_bPause) WritePrompt(text);
}

void MainWnd::ShowPromptId(UINT stringId) { WritePrompt(AfxLoadString(stringId)); }

// The measuring code clears its hits with an empty prompt while its command goes on, so the empty prompt
// clears the shown number of hits still required, not the session's.
void MainWnd::WritePrompt(const CString& text) {
    // The status window's creation is not checked, and prompts may come while it has no window.
    if (!m_StatusWnd.IsWindow()) return;
    if (text.IsEmpty()) m_StatusWnd.SetCount(-1);
    m_StatusWnd.SetStatusText(text.IsEmpty() ? AfxLoadString(kIdleMessage) : text);
}

void MainWnd::LoadStylusDatabase() {
    StylusDb& db = TheStylusDb();
    // Set before loading, so the control is in place for whatever the database does from here on.
    // The pointer is to a member of this window and is not owned by the database.
    db.pivotra = &m_Pivotra;
    // A damaged file has been moved aside by the first try; the second starts from what is left.
    if (!db.Load()) db.Load();
    // Each call reports whether it removed a tip; the loop runs until none is left, so the body is
    // empty.
    while (db.RemoveDefaultTip()) {
    }
    // Written back at once so that the file no longer holds the removed tips.
    db.Save();
}
