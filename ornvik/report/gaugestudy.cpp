/*
 * Works out each run's operator, trial and part from counters kept in the profile, so no state
 * stays in memory between calls. GaugeStudyIsRunning decides whether a run belongs to the study,
 * then GaugeStudyNextRun names it; without commit the counters stay put and the same run is named
 * again. The study is complete once the committed runs reach the planned number.
 */
#include "ornvik/report/gaugestudy.h"
#include <cstdio>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "ornvik/report/runstamp.h"

namespace {
int GetInt(const char* key, int def) { return AfxGetProfile().GetProfileInt(kGaugeSection, key, def); }
CString GetText(const char* key) { return AfxGetProfile().GetProfileString(kGaugeSection, key, ""); }
void WriteInt(const char* key, int value) { AfxGetProfile().WriteProfileInt(kGaugeSection, key, value); }
}  // namespace

int GaugeStudyPlannedRuns() { return GetInt("No Oper", 2) * GetInt("No Trials", 2) * GetInt("No Parts", 10); }

// An empty name returns before the write, so it leaves the study untouched. With 40 runs planned
// and 40 completed, running is false, finished is true and "In Progress" becomes 0.
bool GaugeStudyIsRunning(const CString& programFileName, bool& finished) {
    finished = false;
    if (programFileName.empty()) return false;
    int inProgress = GetInt("In Progress", 0);
    bool same = GetText("Current File") == programFileName;
    int completed = GetInt("Completed Parts", 0);
    int planned = GaugeStudyPlannedRuns();
    bool running = inProgress > 0 && same && completed < planned;
    finished = same && (inProgress == 0 || completed >= planned);
    if (!running) WriteInt("In Progress", 0);
    return running;
}

bool GaugeStudyNextRun(CString& operatorName, int& trial, int& part, bool commit) {
    int t = GetInt("Current Trial", 0);
    int p = GetInt("Current Part", 0);
    int operators = GetInt("No Oper", 2);
    int trials = GetInt("No Trials", 2);
    // A damaged profile must not divide by zero.
    if (operators < 1) operators = 1;
    if (trials < 1) trials = 1;
    trial = t == 0 ? 1 : t % trials + 1;
    // "Current Part" stores the number of committed runs, not a part. Trials change fastest, then
    // operators, then parts: with 2 operators and 2 trials, a stored 4 gives c = 5, part 4 / 4 + 1
    // = 2, operator 0 / 2 + 1 = 1.
    int c = p + 1;
    int perPart = trials * operators;
    part = c <= 1 ? 1 : (c - 1) / perPart + 1;
    int index = ((c - 1) % perPart) / trials + 1;
    operatorName = GetText(FormatString("Oper %d", index).c_str());
    if (commit) {
        AfxGetProfile().WriteProfileString(kGaugeSection, "Current Oper", operatorName.c_str());
        WriteInt("Current Trial", trial);
        WriteInt("Current Part", c);
        WriteInt("Completed Parts", GetInt("Completed Parts", 0) + 1);
    }
    return true;
}

void GaugeStudyProgressText(CString& text) {
    text = FormatString("%d of %d Completed", GetInt("Completed Parts", 0), GaugeStudyPlannedRuns());
}

CString SpcFolder() { return OutputFolder("Default SPC Dir", "SPC Data"); }

CString SpcFileName(const CString& programPath) {
    CString title = PathWithoutExtension(PathFileName(programPath));
    if (title.empty()) title = "spcdata";
    return title + "." + AfxGetProfile().GetProfileString("SYSTEM SETTINGS", "Default OrnStat SPC Data Ext", "SPC");
}

void GaugeStudyDeleteFile(const CString& programPath) {
    // The name is appended directly, so the folder text must end with a separator.
    std::remove((SpcFolder() + SpcFileName(programPath)).c_str());
}
