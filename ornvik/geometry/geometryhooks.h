// What the geometry routines read and write of the program-wide state. The application points these at the
// program's state once at start-up; unset, the flag word reads 0 and plane changes go nowhere. The routines
// show nothing: they return a status and their callers speak to the operator.
#pragma once
#include "framework/core/types.h"

struct GeometryHooks {
    DWORD (*generalFlags)() = nullptr;                    // the general flag word of the program's state
    void (*setCurrentPlane)(char letter, char code) = nullptr;
};

void SetGeometryHooks(const GeometryHooks& hooks);

// Bits of the general flag word read here.
constexpr DWORD kFlagMetric = 0x1;
constexpr DWORD kFlagDegMinSec = 0x800;

DWORD GeometryGeneralFlags();
void GeometrySetCurrentPlane(char letter, char code);
