// What a start from the fast-start menu hands the run it starts: the name its save steps use and whether
// the serial number came with the start. File/New clears both.
#pragma once
#include "framework/core/cstring.h"

struct CFastStartRun {
    CString autoSaveFileName;
    bool serialNumberRequired = false;
};

extern CFastStartRun fastStartRun;

// Where the run's automatic save writes: the inspection files' folder and the name with the program
// extension; empty without a name.
CString FastStartSavePath();
