// The run's outputs through the main window's own entries; those whose subsystems are not built keep
// their "not available" trace.
#pragma once
#include "ornvik/program/autooutputs.h"

class MainWnd;

class CMainWndRunOutputs : public CRunOutputsNotAvailable {
public:
    CMainWndRunOutputs(MainWnd& wnd, std::function<void(const CString&)> trace)
        : CRunOutputsNotAvailable(std::move(trace)), m_wnd(wnd) {}
    int ShowRunHeader(CRunHeaderTexts& texts, bool firstRun) override;
    Result SaveSpcFile(const CString& fileName) override;
    Result SendResultsToOrnStat() override;
    Result SaveNumberedCopy() override;
    Result CloseCtrlFileData() override;
    Result OfferRestart() override;
    Result AppendHistoricalDatabase() override;
    // NotAvailable when no study of the open program counted the run, so the run shows its
    // out-of-tolerance message instead.
    Result GaugeStudyNextRun(const CString& programPath) override;

private:
    MainWnd& m_wnd;
};
