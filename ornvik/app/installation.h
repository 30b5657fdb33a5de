// The installation's own folder (the folder of the running program) and what the program takes from it:
// the control libraries shipped beside it, registered when their class has no registration yet.
#pragma once
#include "framework/core/cstring.h"

// Ends with a separator; empty when the program's path cannot be read.
CString AfxGetInstallationFolder();
// The libraries of the suite's own controls beside the program, for the classes nobody registered.
void RegisterInstalledControls();
