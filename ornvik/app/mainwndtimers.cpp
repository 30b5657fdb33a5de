// The main window's timers and the messages the program posts to it.
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/ornmessagedlg.h"
#include "mainwnd.h"

namespace {
// Runs the main window's timed steps and answers two messages posted to it. Timers meant to fire
// once kill themselves first, since a window timer repeats until it is killed; the simulator and
// scan-step timers are not killed here. The single-step message also cancels the watchdog.
constexpr UINT kWatchdogExpired = 2766;
constexpr short kSyncPulseOn = 43, kSyncPulseOff = 42;
constexpr UINT kSyncPulseMs = 1000;
constexpr UINT kLaserPollMs = 50;
}  // namespace

void MainWnd::OnTimer(UINT_PTR nIDEvent) {
    switch (nIDEvent) {
        case TIMER_POINT_DWELL:
            KillTimer(nIDEvent);
            m_Machine.m_bPointDwell = false;
            break;
        case TIMER_SIMULATOR:
            m_Machine.WatchSimulator();
            break;
        case TIMER_SCAN_STEP:
            m_Measure.ScanStepTimer();
            break;
        case TIMER_LASER_POLL:
            // Killed before the scan and set again after it, so the 50 ms count from the end of
            // LaserScanLine, however long the line takes.
            KillTimer(nIDEvent);
            m_Measure.LaserScanLine();
            SetTimer(TIMER_LASER_POLL, kLaserPollMs);
            break;
        case TIMER_SYNC_END:
            KillTimer(nIDEvent);
            m_Stagera.ConfigPort(kSyncPulseOff);
            break;
        case TIMER_SYNC_START:
            // Port code 43 goes out now and 42 follows when the end timer fires 1000 ms later, so
            // the pulse lasts about a second.
            KillTimer(nIDEvent);
            m_Stagera.ConfigPort(kSyncPulseOn);
            SetTimer(TIMER_SYNC_END, kSyncPulseMs);
            break;
        case TIMER_WATCHDOG: {
            // Killed before DoModal, whose message loop would otherwise deliver further ticks and
            // stack up more boxes.
            KillTimer(nIDEvent);
            OnStopAutoRun();
            COrnMessageDlg box;
            box.SetButtons(MB_OK);
            box.SetMessage(kWatchdogExpired);
            box.DoModal();
            break;
        }
        case TIMER_STAGE_PROMPT: {
            KillTimer(nIDEvent);
            const DigitalIOFlags& dio = m_Machine.DigitalIO();
            if (dio.GetOption17() && dio.GetOption24() && m_bStageMovePending) {
                // Cleared before posting, so a later tick does not post the pair again; while
                // either option is off, the flag stays set.
                m_bStageMovePending = false;
                PostCommand(ID_CLOSE_PROGRAM_READY);
                PostCommand(ID_MOVE_TO_STAGE);
            }
            break;
        }
        default:
            CFrameWnd::OnTimer(nIDEvent);
            break;
    }
}

LRESULT MainWnd::OnSingleStepMessage(WPARAM, LPARAM) {
    constexpr short kStartSingleStep = 1, kEndSingleStep = 2;
    // Flipped first, so the code sent matches the new state: off to on sends 1, on to off sends 2.
    m_Machine.m_bSingleStep = !m_Machine.m_bSingleStep;
    KillTimer(TIMER_WATCHDOG);
    m_Stagera.ConfigPort(m_Machine.m_bSingleStep ? kStartSingleStep : kEndSingleStep);
    return 0;
}

LRESULT MainWnd::OnConfigPortMessage(WPARAM wParam, LPARAM) {
    constexpr short kFirstPortCode = 1074, kSecondPortCode = 1075;
    m_Stagera.ConfigPort(wParam == WM_CONFIG_PORT_1074 ? kFirstPortCode : kSecondPortCode);
    return 1;
}
