// What the automatic run asks of the program part: the steps its commands record and their output, the
// printed reports, and whether this station leads a synchronised run.
#pragma once
#include "framework/core/cstring.h"
#include "framework/core/types.h"

class ent_tp;

// The features a runout step's listing names, by number.
struct CommandFeatureNames {
    int plane = 0;
    int cylinder = 0;
};

class CProgramForRun {
public:
    virtual ~CProgramForRun() = default;

    virtual bool IsSyncMaster() const = 0;
    virtual void OutputFeature(ent_tp* feature, int noHistory, bool replay) = 0;
    // The program step a command records, appended but not output; null for a command without one.
    virtual ent_tp* CreateCommandFeature(UINT command, double value, const CString& text,
                                         const CommandFeatureNames& names) = 0;
    // Records the command's step, outputs it and, with copy, gives it the master's attributes.
    virtual ent_tp* RecordRunCommand(UINT command, double value, const CString& text, bool copyAttributes) = 0;
    virtual void OnPrintReport(UINT id) = 0;
    // The ordered report in the order the program stores; nothing without one.
    virtual void PrintOrderedReport() = 0;
};
