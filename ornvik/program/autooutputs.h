// What the end of an automatic run hands to the subsystems that keep its results outside the program:
// the run header, the SPC and statistics files, numbered copies, control files, the historical database,
// the gauge study and the restart offer. The main window holds one; tests put a recording one in its place.
#pragma once
#include <functional>
#include "framework/core/cstring.h"

// The nine texts of the run header dialog.
struct CRunHeaderTexts {
    CString drawingNumber, partName, serialNumber, operatorName, date, note, fixture1, fixture2, fixture3;
};

class CRunOutputs {
public:
    enum Result { Done, Failed, NotAvailable };
    virtual ~CRunOutputs() = default;
    // IDOK to go on with the texts as edited, ID_NEW_INSPECTION to give up the run for a new inspection,
    // anything else to give up the run.
    virtual int ShowRunHeader(CRunHeaderTexts& texts, bool firstRun) = 0;
    virtual Result SaveSpcFile(const CString& fileName) = 0;
    virtual Result SendResultsToOrnStat() = 0;
    virtual Result SaveNumberedCopy() = 0;
    virtual Result CloseCtrlFileData() = 0;
    virtual Result AppendHistoricalDatabase() = 0;
    // NotAvailable when no gauge study runs for the program file.
    virtual Result GaugeStudyNextRun(const CString& programPath) = 0;
    virtual Result ShowOotMessage() = 0;
    virtual Result OfferRestart() = 0;
};

// The outputs while their subsystems are not built: each call writes one trace line naming what is not
// available and changes nothing; the run header goes on with the texts as they stand.
class CRunOutputsNotAvailable : public CRunOutputs {
public:
    explicit CRunOutputsNotAvailable(std::function<void(const CString&)> trace) : m_trace(std::move(trace)) {}
    int ShowRunHeader(CRunHeaderTexts& texts, bool firstRun) override;
    Result SaveSpcFile(const CString& fileName) override;
    Result SendResultsToOrnStat() override;
    Result SaveNumberedCopy() override;
    Result CloseCtrlFileData() override;
    Result AppendHistoricalDatabase() override;
    Result GaugeStudyNextRun(const CString& programPath) override;
    Result ShowOotMessage() override;
    Result OfferRestart() override;

private:
    Result Missing(const char* what);
    std::function<void(const CString&)> m_trace;
};
