// The simulator's own command interface: what tests, scripts and "cmmsim --command" use to move
// the joystick, press buttons, set inputs, raise faults and look at the machine.
#pragma once
#include "framework/core/cstring.h"

struct CSimCore;

// One command line; the answer is text, starting "error:" when the command is not understood.
CString RunSimCommand(CSimCore& core, const CString& line);
// The commands and what they do, for --help.
const char* SimCommandHelp();
