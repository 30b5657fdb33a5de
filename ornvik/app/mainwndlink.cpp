// The frame's side of the machine link: what the operator is told and shown when it is lost and back, the
// DCC moves refused while the machine must be homed again (the rule is CMachineLink's), and the simulated
// machine this program started, reaped and offered again when it ends.
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "framework/core/tracelog.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/logformat.h"
#include "platform/pmac/protocol/simlauncher.h"
#include "mainwnd.h"

namespace {
constexpr UINT kLinkBackFlashMs = 3000;
constexpr UINT kSimulatorWatchMs = 500;
constexpr UINT kNoSimulator = 4100005;
constexpr const char* kMustHome =
    "The machine answers again after its link was lost.\nIts motors and home are read again, and it is taken "
    "as not homed: no DCC move is sent until the machine is homed (System/Home).";
constexpr const char* kMoveRefused = "Home the machine first: no DCC move is sent.";
}  // namespace

void MainWnd::SetSimulator(CSimLauncher* simulator) { m_pSimulator = simulator; }

void MainWnd::OnTableError(short, CString description, LONG scode, CString, CString, LONG, bool) {
    TRACE("table control: %s\n", description.c_str());
    if (scode < 0) {
        m_StatusWnd.SetLinkNotice(description);
        m_link.Lost();
        WriteTraceLog(LOG_GENERAL | LOG_DCC, description, "MainWnd::OnTableError", session.command, 0);
        if (m_pSimulator && m_pSimulator->StartedOne()) SetTimer(TIMER_SIMULATOR, kSimulatorWatchMs);
        return;
    }
    m_StatusWnd.SetLinkNotice(CString());
    m_StatusWnd.FlashText(description, kLinkBackFlashMs);
    if (!m_link.Back()) return;
    KillTimer(TIMER_SIMULATOR);
    OnMachineBack();
}

void MainWnd::OnMachineBack() {
    // Whatever the control still holds from before belongs to a machine that may be gone.
    m_Stagera.AbortProgram();
    if (autoRunActive > 0) OnStopAutoRun();
    RefreshMotorBar();
    WriteTraceLog(LOG_GENERAL | LOG_DCC, "Machine back: not homed until homed again", "MainWnd::OnMachineBack",
                  session.command, 0);
    AfxMessageBox(kMustHome, MB_OK | MB_ICONEXCLAMATION);
}

bool MainWnd::IsMachineHomed() { return m_link.IsHomed(m_Stagera.IsHomed() != FALSE); }

void MainWnd::WatchHomeAfterLinkBack() { m_link.WatchHome(m_Stagera.IsHomed() != FALSE); }

bool MainWnd::RefuseUnhomedMove(int kind, double x, double y, double z, double r) {
    if (!m_link.HomeRequired()) return false;
    WriteTraceLog(LOG_DCC, "Not homed, not sent: " + MoveLogFormat(kind, x, y, z, r, 0.0), "MainWnd::PerformMove",
                  session.command, 0);
    m_StatusWnd.FlashText(kMoveRefused, kLinkBackFlashMs);
    // Posted, as the DCC error dialog posts it: the step that asked for the move finishes first.
    if (autoRunActive > 0) PostMessage(WM_COMMAND, ID_STOP_AUTORUN, 0);
    return true;
}

void MainWnd::WatchSimulator() {
    int exitCode = 0;
    if (!m_pSimulator || !m_pSimulator->Ended(exitCode)) return;
    KillTimer(TIMER_SIMULATOR);
    WriteTraceLog(LOG_GENERAL, FormatString("The simulated machine ended (exit code %d)", exitCode),
                  "MainWnd::WatchSimulator", 0, 0);
    const CString text = FormatString(
        "The simulated machine has ended (exit code %d): the machine link is lost.\nStart the simulated machine "
        "again?\n(System/Start Simulated Machine starts it later.)",
        exitCode);
    if (AfxMessageBox(text.c_str(), MB_YESNO | MB_ICONEXCLAMATION) == IDYES) OnStartSimulator();
}

void MainWnd::OnStartSimulator() {
    if (!m_pSimulator) return;
    CString error;
    if (!m_pSimulator->StartAgain(error))
        AfxMessageBox(AfxFormatStringId(kNoSimulator, error.c_str()).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void MainWnd::OnUpdateStartSimulator(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pSimulator && !m_pSimulator->StartedOne()); }
