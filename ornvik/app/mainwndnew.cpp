// What a new inspection asks of the main window: its measuring state reset, the machine interface and
// the results window made ready, and the report header that starts a fresh inspection.
#include "framework/core/oneof.h"
#include "faststartmenu.h"
#include "headerdialog.h"
#include "mainwnd.h"
#include "ornvik/program/edithistory.h"
#include "ornvik/program/librarydialog.h"
#include "mainwndcommands.h"
#include "ornvik/autofeature/autoipcontrol.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "progheader.h"

namespace {
constexpr short kConfigPortNewInspection = 2;
}  // namespace

void MainWnd::ResetMeasuringState() {
    m_Construct.FreeConstructSel();
    KillTimer(TIMER_POINT_DWELL);
    KillTimer(TIMER_RUN_END);
    m_Machine.m_bPointDwell = false;
    ClearSelection();
    CloseProfiler();
}

void MainWnd::PrepareMachine() {
    const int type = m_Stagera.InterfaceType();
    if (IsOneOf(type, {1, 5, 6, 12, 14, 15, 16, 101}) && systemState.machineFlags.TestBits(CMMflags::AutoIpActive)) {
        if (autoIpControl)
            autoIpControl->DestroyWindow();
        else
            m_AutoFeature.OnAutoIpGeneration();
    }
    m_Machine.CloseGenMsgBox();
    if (IsOneOf(type, {4, 10, 11, 12, 17, 35})) m_Stagera.ConfigPort(kConfigPortNewInspection);
    FillResults(0, 1, 0);
    m_Machine.ShowDro();
    m_Stagera.SetPCSAxis(1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0);
}

bool MainWnd::RunReportHeaderDialog() {
    // The recovered program brings its own header; one asked now would be the empty program's.
    if (m_bRecoveringWork) return false;
    const MainObject* program = m_Document.GetProgramObject(1);
    CHeaderDialog dialog(this, program && program->steps ? program->steps->GetCount() : 0, m_Document.header);
    dialog.m_texts = CurrentRunHeader(m_Document.header);
    dialog.m_strProgramPath = m_Document.programFileName;
    if (dialog.DoModal() == IDOK) return true;
    switch (dialog.m_action) {
    case CHeaderDialog::kRecover: PostCommand(ID_RECOVER_PART); break;
    case CHeaderDialog::kLoadPart: PostCommand(ID_FILE_OPEN); break;
    case CHeaderDialog::kLoadLast: PostCommand(ID_FILE_MRU_FILE1 + UINT(dialog.m_nRecentIndex)); break;
    case CHeaderDialog::kRunFile: PostCommand(ID_FILE_RUN); break;
    case CHeaderDialog::kGaugeRun:
        m_Document.pendingFileName = dialog.m_strGaugeFile;
        PostCommand(ID_FILE_OPEN_PENDING);
        PostCommand(ID_FILE_RUN);
        break;
    case CHeaderDialog::kNone: break;
    }
    return false;
}

bool MainWnd::RunFastStart() { return RunFastStartMenu(*this, m_Program); }

void MainWnd::ResetProgramWindows() {
    ArrangeViews();
    m_Probe.Rack().LoadOrientation();
}

void MainWnd::CloseProgStepViewer() {
    if (m_pCommands) m_pCommands->Edit().CloseProgStepViewer();
}

void MainWnd::LinkLibraryBlock(const ent_tp& block) { CheckLinkedBlock(m_RunHost, block); }
