// The machine part's link to the controller: lost and back, the home it asks for after that, and the
// simulated machine it reaps and starts again.
#include "machinepart.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "framework/core/tracelog.h"
#include "framework/gui/msgbox.h"
#include "ornvik/machine/hosts/stagera.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/runstatus.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/logformat.h"
#include "platform/pmac/protocol/simlauncher.h"

namespace {
// How long a flashed status text stays up, in milliseconds; the refused-move text uses it as well
// as the link-back one.
constexpr UINT kLinkBackFlashMs = 3000;
constexpr UINT kSimulatorWatchMs = 500;
constexpr UINT kNoSimulator = 4100005;
constexpr const char* kMustHome =
    "The machine answers again after its link was lost.\nIts motors and home are read again, and it is taken "
    "as not homed: no DCC move is sent until the machine is homed (System/Home).";
constexpr const char* kMoveRefused = "Home the machine first: no DCC move is sent.";
}  // namespace

// Tells a lost link from other reports by the sign of scode: as with COM result codes, a negative
// value is a failure. A loss keeps its text up as the link notice until a report with zero or more
// clears it; that report's own text is only flashed.
void CMachinePart::OnTableError(const CString& description, LONG scode) {
    TRACE("table control: %s\n", description.c_str());
    if (scode < 0) {
        m_host.SetLinkNotice(description);
        m_link.Lost();
        m_host.WriteTraceLog(LOG_GENERAL | LOG_DCC, description, "MainWnd::OnTableError", m_host.SessionCommand(),
                             0);
        if (m_pSimulator && m_pSimulator->StartedOne())
            m_host.StartTimer(CMachinePartHost::Timer::kSimulatorWatch, kSimulatorWatchMs);
        return;
    }
    m_host.SetLinkNotice(CString());
    m_host.FlashStatusText(description, kLinkBackFlashMs);
    // Back() decides whether this report ends a loss. On false the watch timer keeps running and
    // OnMachineBack is not called.
    if (!m_link.Back()) return;
    m_host.StopTimer(CMachinePartHost::Timer::kSimulatorWatch);
    OnMachineBack();
}

void CMachinePart::OnMachineBack() {
    // Whatever the control still holds from before belongs to a machine that may be gone.
    m_Stagera.AbortProgram();
    if (m_runStatus->Active()) m_host.StopAutoRun();
    m_host.RefreshMotorBar();
    m_host.WriteTraceLog(LOG_GENERAL | LOG_DCC, "Machine back: not homed until homed again",
                         "MainWnd::OnMachineBack", m_host.SessionCommand(), 0);
    // Comes last because the box holds this method until the operator answers: by then the program
    // is aborted, an active run stopped and the motor bar refreshed.
    AfxMessageBox(kMustHome, MB_OK | MB_ICONEXCLAMATION);
}

bool CMachinePart::IsMachineHomed() { return m_link.IsHomed(m_Stagera.IsHomed() != FALSE); }

void CMachinePart::WatchHomeAfterLinkBack() { m_link.WatchHome(m_Stagera.IsHomed() != FALSE); }

// True means the move was refused and the caller must not send it; false means no home is
// outstanding, and nothing is logged or shown.
bool CMachinePart::RefuseUnhomedMove(int kind, double x, double y, double z, double r) {
    if (!m_link.HomeRequired()) return false;
    m_host.WriteTraceLog(LOG_DCC, "Not homed, not sent: " + MoveLogFormat(kind, x, y, z, r, 0.0),
                         "MainWnd::PerformMove", m_host.SessionCommand(), 0);
    m_host.FlashStatusText(kMoveRefused, kLinkBackFlashMs);
    // Posted, as the DCC error dialog posts it: the step that asked for the move finishes first.
    if (m_runStatus->Active()) m_host.PostCommand(ID_STOP_AUTORUN);
    return true;
}

void CMachinePart::WatchSimulator() {
    int exitCode = 0;
    if (!m_pSimulator || !m_pSimulator->Ended(exitCode)) return;
    // Stopped before the box opens: a modal box still lets timer messages through, so the 500 ms
    // tick could otherwise ask the same question again behind the open one.
    m_host.StopTimer(CMachinePartHost::Timer::kSimulatorWatch);
    m_host.WriteTraceLog(LOG_GENERAL, FormatString("The simulated machine ended (exit code %d)", exitCode),
                         "MainWnd::WatchSimulator", 0, 0);
    const CString text = FormatString(
        "The simulated machine has ended (exit code %d): the machine link is lost.\nStart the simulated machine "
        "again?\n(System/Start Simulated Machine starts it later.)",
        exitCode);
    if (AfxMessageBox(text.c_str(), MB_YESNO | MB_ICONEXCLAMATION) == IDYES) OnStartSimulator();
}

// Also reached by a Yes in WatchSimulator. The watch timer is not started here; OnTableError does
// that at the next loss of the link. A failed start shows the launcher's own error text inside the
// kNoSimulator message.
void CMachinePart::OnStartSimulator() {
    if (!m_pSimulator) return;
    CString error;
    if (!m_pSimulator->StartAgain(error))
        AfxMessageBox(AfxFormatStringId(kNoSimulator, error.c_str()).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void CMachinePart::OnUpdateStartSimulator(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_pSimulator && !m_pSimulator->StartedOne());
}
