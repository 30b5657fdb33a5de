// What the geometry routines read and write of the program-wide state and the user interface. The
// application points these at the program's state and message box once at start-up; unset, the flag word
// reads 0, plane changes go nowhere and messages go to the trace.
#pragma once
#include "framework/core/cstring.h"

struct GeometryHooks {
    DWORD (*generalFlags)() = nullptr;                    // the general flag word of the program's state
    void (*setCurrentPlane)(char letter, char code) = nullptr;
    void (*messageBox)(const CString& text) = nullptr;    // the program's message box with an OK button
};

void SetGeometryHooks(const GeometryHooks& hooks);

// Bits of the general flag word read here.
constexpr DWORD kFlagMetric = 0x1;
constexpr DWORD kFlagDegMinSec = 0x800;

DWORD GeometryGeneralFlags();
void GeometrySetCurrentPlane(char letter, char code);
// Shows text number id of the string table.
void GeometryMessage(UINT id);

// String-table numbers of the geometry messages.
constexpr UINT IDS_FIT_NOT_CONVERGED = 39101;
constexpr UINT IDS_PCS_TABLE_FULL = 39102;
