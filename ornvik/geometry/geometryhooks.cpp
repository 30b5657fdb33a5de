#include "geometryhooks.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"

namespace {
GeometryHooks g_hooks;
}

void SetGeometryHooks(const GeometryHooks& hooks) { g_hooks = hooks; }

DWORD GeometryGeneralFlags() { return g_hooks.generalFlags ? g_hooks.generalFlags() : 0; }

void GeometrySetCurrentPlane(char letter, char code) {
    if (g_hooks.setCurrentPlane) g_hooks.setCurrentPlane(letter, code);
}

void GeometryMessage(UINT id) {
    CString text = AfxLoadString(id);
    if (g_hooks.messageBox)
        g_hooks.messageBox(text);
    else
        TRACE("%s", text.c_str());
}
