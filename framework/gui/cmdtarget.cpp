/*
 * Routes commands to handlers through message maps. Each class has a table of entries and a link
 * to its base class's table; the search starts at the most derived class and follows the links.
 * OnCmdMsg calls the matching handlers, while HasCommandHandler only looks for one, and
 * CCmdUI::DoUpdate uses both to decide whether a command is enabled.
 */
#include "cmdtarget.h"
#include "messages.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig::End, nullptr}};
    // The null base link ends the walk through the maps, and the End entry ends the walk through
    // one table.
    static const AFX_MSGMAP messageMap = {nullptr, entries};
    return &messageMap;
}

namespace {
bool Matches(const AFX_MSGMAP_ENTRY& e, UINT message, int code, UINT id) {
    if (e.nMessage != message || e.nCode != code) return false;
    // Only these messages carry an id, compared with an inclusive range; for others the message
    // and code are enough.
    if (message == WM_COMMAND || message == WM_NOTIFY || message == WM_REFLECT_NOTIFY ||
        message == WM_CONTROLEVENT)
        return id >= e.nID && id <= e.nLastID;
    return true;
}
}  // namespace

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message, int code, UINT id) const {
    for (const AFX_MSGMAP* map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->sig != AfxSig::End; ++e)
            if (Matches(*e, message, code, id)) return e;
    }
    return nullptr;
}

bool CCmdTarget::DispatchToMap(UINT message, int code, const AfxCallArgs& args) {
    for (const AFX_MSGMAP* map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->sig != AfxSig::End; ++e)
            if (Matches(*e, message, code, args.id) && e->pfn(this, args)) return true;
    }
    return false;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra) {
    AfxCallArgs args;
    args.id = nID;
    args.extra = pExtra;
    return DispatchToMap(WM_COMMAND, nCode, args) ? TRUE : FALSE;
}

bool CCmdTarget::HasCommandHandler(UINT nID) const { return FindMessageEntry(WM_COMMAND, CN_COMMAND, nID); }

void CCmdUI::Enable(BOOL bOn) {
    m_bEnabled = bOn ? TRUE : FALSE;
    m_bEnableChanged = true;
}

void CCmdUI::SetCheck(int nCheck) { m_nCheck = nCheck; }

void CCmdUI::SetText(const char*) {}

void CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler) {
    // Cleared first, so that afterwards it tells whether an update handler called Enable.
    m_bEnableChanged = false;
    bool handled = target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this);
    // An explicit Enable by a handler wins, even if that handler returned false. Otherwise the
    // command is enabled exactly when the target's maps have a handler for it.
    if (!handled && disableIfNoHandler && !m_bEnableChanged) Enable(target->HasCommandHandler(m_nID));
}
