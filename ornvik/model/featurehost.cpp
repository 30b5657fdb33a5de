#include "ornvik/model/featurehost.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/probe/records/stylus.h"

namespace {
CFeatureHost* g_host = nullptr;

bool IsSlot(int slot) { return slot >= 1 && slot <= 3; }
}  // namespace

CFeatureHost::~CFeatureHost() {
    if (g_host == this) g_host = nullptr;
    for (int slot = 1; slot <= 3; ++slot) DeleteProgramObject(slot);
    if (pendingPath) {
        pendingPath->DeleteAll();
        delete pendingPath;
    }
}

MainObject* CFeatureHost::GetProgramObject(int slot) const { return IsSlot(slot) ? m_programs[slot - 1] : nullptr; }

MainObject* CFeatureHost::EnsureProgramObject(int slot) {
    if (!IsSlot(slot)) return nullptr;
    if (!m_programs[slot - 1]) m_programs[slot - 1] = new MainObject;
    return m_programs[slot - 1];
}

void CFeatureHost::DeleteProgramObject(int slot) {
    if (!IsSlot(slot)) return;
    delete m_programs[slot - 1];
    m_programs[slot - 1] = nullptr;
}

void CFeatureHost::MoveProgramObject(int from, int to) {
    if (!IsSlot(from) || !IsSlot(to) || from == to) return;
    delete m_programs[to - 1];
    m_programs[to - 1] = m_programs[from - 1];
    m_programs[from - 1] = nullptr;
}

bool CFeatureHost::IsProgramEmpty(int which) const {
    const MainObject* program = GetProgramObject(which == 1 ? 2 : 1);
    return !program || !program->steps;
}

void SetFeatureHost(CFeatureHost* host) { g_host = host; }

CFeatureHost* GetFeatureHost() { return g_host; }

void ShowModelMessage(UINT id) { ShowModelText(AfxLoadString(id)); }

void ShowModelText(const CString& text) {
    if (g_host)
        g_host->ShowMessage(text);
    else
        TRACE("%s\n", text.c_str());
}

int GetCurrentStylusId(const CFeatureHost& host) {
    const Stylus_tp* stylus = host.GetCurrentStylus();
    return stylus && stylus->id >= 0 && stylus->id <= 100 ? stylus->id : 0;
}

double GetCurrentStylusRadius() {
    const Stylus_tp* stylus = g_host ? g_host->GetCurrentStylus() : nullptr;
    return stylus ? stylus->diameter / 2.0 : 0.0;
}

double GetStylusRadius(int id) {
    if (!g_host) return 0.0;
    for (const Stylus_tp* stylus : g_host->GetStylusDatabase())
        if (stylus && stylus->id == id) return stylus->diameter / 2.0;
    return 0.0;
}
