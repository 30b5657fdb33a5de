// The census of a window's commands: every menu item, key of its table and tool-bar button, walked in the
// states a test sets up, must be routed to a handler and enabled in one of them at least. A short list of
// commands, each with its reason, may stay unreached; a listed command that is reached after all is a gap too,
// so that the list shrinks with the gaps it names.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>
#include "framework/gui/wintypes.h"

class CCmdTarget;
class CFrameWnd;
class CMenu;
class CWnd;

struct CensusItem {
    UINT id;
    // "File/Print...", "key Ctrl+P" or "bar 128".
    std::string place;
};

// The command items of the menu through its popups, named by their paths.
std::vector<CensusItem> MenuCensusItems(const CMenu* menu);
// The frame's menu as it stands, its key table and the buttons of every tool bar it holds.
std::vector<CensusItem> FrameCensusItems(CFrameWnd* frame);

// The gaps of a window's own menu (a dialog's) in the state it stands in now, the window answering the updates.
std::vector<std::string> MenuGaps(CCmdTarget& window, const CMenu* menu,
                                  const std::map<UINT, const char*>& exceptions = {});

class CCommandCensus {
public:
    // The items as the target answers them now (the frame's or the dialog's update, which greys a command
    // without a handler); called once per state.
    void Walk(CCmdTarget* target, const std::vector<CensusItem>& items);
    // One line per gap: an item no state routed or enabled, or an exception that needs no excuse.
    std::vector<std::string> Gaps(const std::map<UINT, const char*>& exceptions) const;
    // How many commands the census saw.
    size_t Count() const { return m_seen.size(); }

private:
    struct Seen {
        std::set<std::string> places;
        bool routed = false;
        bool enabled = false;
    };
    std::map<UINT, Seen> m_seen;
};
