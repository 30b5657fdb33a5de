/*
 * Gathers the commands a window offers in its menus, key table and tool bars, asks a target about
 * them and reports the ones out of reach. The collecting functions return flat lists of id and
 * place; Walk folds such a list into one record per id, and Gaps turns the records into lines of
 * text. Walks only add marks to the records, so several states add up, and Gaps belongs after the
 * last walk.
 */
#include "commandcensus.h"
#include <QToolBar>
#include <gtest/gtest.h>
#include "framework/core/cstring.h"
#include "framework/gui/cmdtarget.h"
#include "framework/gui/framewnd.h"
#include "framework/gui/menu.h"
#include "framework/gui/toolbar.h"

namespace {
// The item's text without its key and its "&" marks ("&&" is one ampersand).
std::string Plain(const CString& text) {
    const std::string raw = text.c_str();
    std::string plain;
    // For a doubled ampersand the inner ++i steps onto the second one, which is then kept: "&Save
    // && Exit\tCtrl+Q" gives "Save & Exit".
    for (size_t i = 0; i < raw.size() && raw[i] != '\t'; ++i)
        if (raw[i] != '&' || (i + 1 < raw.size() && raw[i + 1] == '&' && ++i)) plain += raw[i];
    return plain;
}

void Collect(const CMenu* menu, const std::string& prefix, std::vector<CensusItem>& out) {
    // A null menu ends the loop at once, so a window without a menu adds nothing.
    for (int n = 0; menu && n < menu->GetMenuItemCount(); ++n) {
        CString text;
        menu->GetMenuString(UINT(n), text, MF_BYPOSITION);
        const std::string path = prefix + Plain(text);
        // A popup is entered, not listed itself; among the other items, an id of 0 or 0xFFFFFFFF
        // is no command and is passed over.
        if (CMenu* sub = menu->GetSubMenu(n)) {
            Collect(sub, path + "/", out);
        } else if (UINT id = menu->GetMenuItemID(n); id && id != 0xFFFFFFFF) {
            out.push_back({id, path});
        }
    }
}

std::string KeyName(const ACCEL& a) {
    std::string name = "key ";
    if (a.fVirt & FCONTROL) name += "Ctrl+";
    if (a.fVirt & FALT) name += "Alt+";
    if (a.fVirt & FSHIFT) name += "Shift+";
    // A virtual key code equals its character just for digits and letters. VK_F1 is 0x70, which as
    // a character would read "p", so it is named "key 0x70" instead.
    const bool printable = a.key > ' ' && a.key < 0x7F && (!(a.fVirt & FVIRTKEY) || (a.key >= '0' && a.key <= 'Z'));
    if (printable) name += char(a.key);
    else name += "0x" + std::string(FormatString("%02X", unsigned(a.key)).c_str());
    return name;
}
}  // namespace

std::vector<CensusItem> MenuCensusItems(const CMenu* menu) {
    std::vector<CensusItem> items;
    Collect(menu, "", items);
    return items;
}

std::vector<CensusItem> FrameCensusItems(CFrameWnd* frame) {
    std::vector<CensusItem> items = MenuCensusItems(frame->GetMenu());
    if (HACCEL keys = frame->GetAccelTable())
        for (const ACCEL& a : *keys) items.push_back({a.cmd, KeyName(a)});
    for (QToolBar* tb : frame->GetSafeHwnd()->findChildren<QToolBar*>())
        if (auto* bar = dynamic_cast<CToolBar*>(CWnd::FromHandlePermanent(tb)))
            for (int i = 0; i < bar->GetCount(); ++i)
                if (UINT id = bar->GetItemID(i))
                    items.push_back({id, "bar " + std::to_string(bar->GetResourceId())});
    return items;
}

std::vector<std::string> MenuGaps(CCmdTarget& window, const CMenu* menu, const std::map<UINT, const char*>& exceptions) {
    CCommandCensus census;
    census.Walk(&window, MenuCensusItems(menu));
    // Without items there would be no gaps either, and the check would pass without having looked
    // at anything.
    EXPECT_GT(census.Count(), 0u) << "a menu with items";
    return census.Gaps(exceptions);
}

void CCommandCensus::Walk(CCmdTarget* target, const std::vector<CensusItem>& items) {
    for (const CensusItem& item : items) {
        // A command found in a menu and on a tool bar shares one record, which lists both places.
        Seen& seen = m_seen[item.id];
        seen.places.insert(item.place);
        // The two marks may come from different walks: routed in one state and enabled in another
        // counts as reached.
        seen.routed = seen.routed || target->HasCommandHandler(item.id);
        CCmdUI ui;
        ui.m_nID = item.id;
        ui.DoUpdate(target, TRUE);
        seen.enabled = seen.enabled || ui.m_bEnabled;
    }
}

std::vector<std::string> CCommandCensus::Gaps(const std::map<UINT, const char*>& exceptions) const {
    std::vector<std::string> gaps;
    for (const auto& [id, seen] : m_seen) {
        std::string places;
        for (const std::string& p : seen.places) places += (places.empty() ? "" : ", ") + p;
        const bool reached = seen.routed && seen.enabled;
        const bool excused = exceptions.count(id) != 0;
        if (reached && excused) gaps.push_back(std::to_string(id) + " (" + places + ") is reached: no exception needed");
        else if (!reached && !excused)
            gaps.push_back(std::to_string(id) + " (" + places + ")" + (seen.routed ? " is never enabled" : " has no handler"));
    }
    return gaps;
}
