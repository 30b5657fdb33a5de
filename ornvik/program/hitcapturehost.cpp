/*
 * Runs a dialog's wait for four probe hits on a timer that each tick stops and sets again only
 * while hits are missing.
 */
#include "hitcapturehost.h"
#include "framework/gui/wnd.h"

void CHitCaptureTimer::EnableAbort(bool enable) {
    if (CWnd* abort = m_dialog.GetDlgItem(m_nAbortId)) abort->EnableWindow(enable);
}

void CHitCaptureTimer::Start() {
    m_host.BeginCapture(kHits, m_nPromptId, m_nCommand);
    m_bCapturing = true;
    m_dialog.SetTimer(kTimerId, kPeriodMs);
    EnableAbort(true);
}

void CHitCaptureTimer::Abort() {
    m_dialog.KillTimer(kTimerId);
    m_bCapturing = false;
    m_host.EndCapture();
    EnableAbort(false);
}

void CHitCaptureTimer::Finish() {
    m_bCapturing = false;
    EnableAbort(false);
}

bool CHitCaptureTimer::OnTick(std::vector<double>& hits) {
    m_dialog.KillTimer(kTimerId);
    if (!m_bCapturing) return false;
    hits = m_host.CurrentHits();
    // Each hit is three numbers: three hits give 9, short of 12, so another period starts.
    if (hits.size() < 3 * std::size_t(kHits)) m_dialog.SetTimer(kTimerId, kPeriodMs);
    return true;
}
