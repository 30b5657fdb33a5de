// The report and save choices that commands record as program steps for the run to replay, and the
// master and slave synchronisation modes of the table control.
#include "mainwnd.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/report/printoptions.h"

namespace {
constexpr double kStepValue = 1.0;
constexpr short kSyncOn = 40, kSyncOff = 41;

// A mode switched on switches the other one off.
void SwitchSyncMode(CStagera& table, BYTE& mode, BYTE& other) {
    if (mode) {
        mode = 0;
        table.ConfigPort(kSyncOff);
        return;
    }
    mode = 1;
    other = 0;
    table.ConfigPort(kSyncOn);
}
}  // namespace

void MainWnd::OnReportControlCenter() {
    if (autoRunActive > 0) {
        systemState.reportOotOnly = 0;
        systemState.reportTaggedOnly = 0;
        RecordRunCommand(CPrintOptions::StepCommand(false, false, false), kStepValue, "");
        SaveRecoveryFile();
        return;
    }
    CPrintOptions dlg(this);
    dlg.print = [this] { OnPrintReport(ID_FILE_PRINT); };
    if (dlg.DoModal() != IDOK) return;
    if (dlg.m_bAttach) {
        const UINT command = CPrintOptions::StepCommand(dlg.m_nPrintTags, dlg.m_nOutOfTolerance, dlg.m_nSpcTags);
        session.command = int(command);
        RecordRunCommand(command, kStepValue, "");
    }
    SaveRecoveryFile();
}

void MainWnd::OnConciseReportStep() {
    RecordRunCommand(ID_CONCISE_REPORT_STEP, kStepValue, "");
    SaveRecoveryFile();
}

BOOL MainWnd::OnSaveOptionStep(UINT nID) {
    RecordRunCommand(nID, kStepValue, "");
    SaveRecoveryFile();
    return TRUE;
}

void MainWnd::OnSyncModeMaster() { SwitchSyncMode(m_Stagera, m_bSyncMaster, m_bSyncSlave); }

void MainWnd::OnSyncModeSlave() { SwitchSyncMode(m_Stagera, m_bSyncSlave, m_bSyncMaster); }
