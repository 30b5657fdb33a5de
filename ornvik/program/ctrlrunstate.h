// The control-run state the main window keeps from a fast-start start of a program to the next start:
// which control file the run belongs to and when it ran.
#pragma once
#include "framework/core/cstring.h"
#include "framework/core/datetime.h"

struct CCtrlRunState {
    CString controlName;
    CString programFile;  // the control file: the program the run must be of to be booked
    int fileNumber = -1;
    COleDateTime start, stop;
    bool masterRun = false;  // the run was the master control file's own
};
