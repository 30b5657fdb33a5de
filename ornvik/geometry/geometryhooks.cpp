/*
 * Holds one process-wide set of callbacks and tests each pointer before calling through it.
 */
#include "geometryhooks.h"

namespace {
GeometryHooks g_hooks;
}

void SetGeometryHooks(const GeometryHooks& hooks) { g_hooks = hooks; }

DWORD GeometryGeneralFlags() { return g_hooks.generalFlags ? g_hooks.generalFlags() : 0; }

void GeometrySetCurrentPlane(char letter, char code) {
    if (g_hooks.setCurrentPlane) g_hooks.setCurrentPlane(letter, code);
}
