/*
 * Warns the operator that a form error is out of tolerance and waits for an answer: OK returns
 * false and keeps the taught path, anything else discards the path and returns true.
 */
#include "framework/gui/wintypes.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"
#include "measuring.h"
#include "outoftoldlg.h"

bool CMeasuring::CheckFormLimit(double form, bool ask) {
    if (ask && systemState.useOotError == 0) return false;
    if (m_part.RunStatus().Active() && m_part.Machine().IsPmacInterface()) return false;
    if (m_part.PlayProbeSound(4) == 0) m_part.PlaySystemSound("MultipointErrorLimitExceeded");
    // DoModal blocks until answered, so the run watchdog is stopped first.
    m_host.StopRunWatchdog();
    COutOfTolDlg dlg(form, m_host.GetDroPrecision());
    const INT_PTR answer = dlg.DoModal();
    // However the dialog ended, probe hits count again.
    hitsSuppressed = false;
    if (answer == IDOK) return false;
    CFeatureHost& features = m_document;
    if (features.pendingPath) {
        delete features.pendingPath;
        features.pendingPath = nullptr;
    }
    return true;
}
