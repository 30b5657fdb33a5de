// The bookkeeping of a gauge repeatability-and-reproducibility study: its whole state lives in the
// profile section "Gage RR", and every automatic run of the study's program counts one run of it.
#pragma once
#include "framework/core/cstring.h"

constexpr const char* kGaugeSection = "Gage RR";

// True while the study of this program file (name with extension) is active; finished tells that the
// program is the study's and the study is complete or stopped. A call that finds it not running ends it.
bool GaugeStudyIsRunning(const CString& programFileName, bool& finished);
// The operator, trial and part of the next run; commit counts the run.
bool GaugeStudyNextRun(CString& operatorName, int& trial, int& part, bool commit);
int GaugeStudyPlannedRuns();
void GaugeStudyProgressText(CString& text);
// The SPC study file of the program at that path; a missing file is no error.
void GaugeStudyDeleteFile(const CString& programPath);

// Where the SPC study file of a program path goes: "spcdata" for a program without a file name.
CString SpcFileName(const CString& programPath);
CString SpcFolder();
