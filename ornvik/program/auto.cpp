/*
 * Reads a loop target from a step's listing, and answers a run's output calls without doing their
 * work, mostly through Missing, which names the absent output in the trace and returns
 * NotAvailable.
 */
#include "auto.h"
#include <cstdlib>
#include "autooutputs.h"

int ParseLoopTarget(const CString& text) {
    int open = text.Find('(');
    int close = text.Find(')');
    if (open < 0 || close < 0 || close <= open) return 0;
    // In "LOOP (12)" open is 5 and close is 8, so two characters are read and the result is 12.
    CString inner = text.Mid(open + 1, close - open - 1);
    return std::atoi(inner.c_str());
}

CRunOutputs::Result CRunOutputsNotAvailable::Missing(const char* what) {
    if (m_trace) m_trace(CString(what) + " is not available");
    return NotAvailable;
}

int CRunOutputsNotAvailable::ShowRunHeader(CRunHeaderTexts&, bool) {
    Missing("The run header dialog");
    return 1;  // IDOK: the run goes on with the header texts it has
}

CRunOutputs::Result CRunOutputsNotAvailable::SaveSpcFile(const CString&) { return Missing("The SPC file"); }
CRunOutputs::Result CRunOutputsNotAvailable::SendResultsToOrnStat() { return Missing("The statistics file"); }
CRunOutputs::Result CRunOutputsNotAvailable::SaveNumberedCopy() { return Missing("The numbered copy"); }
CRunOutputs::Result CRunOutputsNotAvailable::CloseCtrlFileData() { return Missing("The control-file bookkeeping"); }
CRunOutputs::Result CRunOutputsNotAvailable::AppendHistoricalDatabase() {
    return Missing("The historical database");
}
// Writes no trace line, since NotAvailable is also the plain answer when no gauge study runs.
CRunOutputs::Result CRunOutputsNotAvailable::GaugeStudyNextRun(const CString&) { return NotAvailable; }
CRunOutputs::Result CRunOutputsNotAvailable::ShowOotMessage() { return Missing("The out-of-tolerance message"); }
CRunOutputs::Result CRunOutputsNotAvailable::OfferRestart() { return Missing("The restart offer"); }
