/*
 * Keeps one process-wide pointer to a host and lets free functions reach its message display and
 * stylus data. While no host is set, texts go to the trace and radii come out as 0.
 */
#include "ornvik/model/featurehost.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/probe/records/stylus.h"

namespace {
CFeatureHost* g_host = nullptr;
}  // namespace

CFeatureHost::~CFeatureHost() {
    // A host already replaced by another must leave the newer registration alone, hence the
    // comparison.
    if (g_host == this) g_host = nullptr;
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
    // With duplicate ids the first entry in database order wins.
    for (const Stylus_tp* stylus : g_host->GetStylusDatabase())
        if (stylus && stylus->id == id) return stylus->diameter / 2.0;
    return 0.0;
}
