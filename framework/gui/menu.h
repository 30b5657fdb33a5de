// Menus: a menu bar or popup menu of command ids, loaded from a table, with enabling, check marks and
// the popup menu tracked through the modal seam.
#pragma once
#include <vector>
#include "framework/core/cstring.h"
#include "wintypes.h"

class QWidget;
class CCmdTarget;

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_END = 0x0080;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;

constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;

// One line of a menu table: MF_POPUP opens a submenu (its text), MF_END closes it, MF_SEPARATOR is
// a separator; other lines are commands (a text after '\t' is the shortcut shown).
struct MENUITEMDEF {
    UINT flags;
    UINT id;
    const char* text;
};

using HMENU = QWidget*;

class CMenu {
public:
    CMenu();
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    // A menu bar from the table, or from the table registered under the id.
    BOOL LoadMenu(const MENUITEMDEF* table, int count);
    BOOL LoadMenu(UINT nIDResource);
    BOOL DestroyMenu();
    HMENU GetSafeHmenu() const;
    // Forgets the menu without destroying it.
    HMENU Detach();
    // Wraps a menu that stays its owner's: destroying the wrapper leaves it.
    BOOL Attach(HMENU hMenu);

    // MF_POPUP: nIDNewItem is the HMENU of a popup menu, which this menu then owns.
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, const char* text = nullptr);
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, const char* text = nullptr);
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, const char* text = nullptr);
    BOOL DeleteMenu(UINT nPosition, UINT nFlags);
    BOOL RemoveMenu(UINT nPosition, UINT nFlags) { return DeleteMenu(nPosition, nFlags); }
    // The previous state (MF_GRAYED or MF_ENABLED), or 0xFFFFFFFF when there is no such item.
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    // MF_GRAYED, MF_CHECKED, MF_SEPARATOR, MF_POPUP (item count in the high byte); 0xFFFFFFFF if none.
    UINT GetMenuState(UINT nID, UINT nFlags) const;
    int GetMenuItemCount() const;
    // 0 for a separator, 0xFFFFFFFF for a popup.
    UINT GetMenuItemID(int nPos) const;
    int GetMenuString(UINT nIDItem, CString& text, UINT nFlags) const;
    CMenu* GetSubMenu(int nPos) const;

    // Runs the owner's update handlers over the items, then lets the responder or the user choose.
    // With TPM_RETURNCMD returns the chosen command (0 for none); otherwise sends it to the owner.
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, const RECT* lpRect = nullptr);

    // Every command id of the menu and its submenus.
    std::vector<UINT> GetCommandIds() const;
    // Runs the target's update handlers for every command item.
    void UpdateItems(CCmdTarget* target, bool disableIfNoHandler);
    // The walk over an opening popup's own items: a submenu item follows the update of its submenu's
    // first command, never disabled for want of a handler; system commands (0xF000 and up) neither.
    void UpdatePopupItems(CCmdTarget* target, bool disableIfNoHandler);

private:
    friend class CFrameWnd;
    class Impl;
    Impl* m_impl;
};

// The menu table of a resource id (menus are loaded by id).
bool AfxRegisterMenu(UINT nIDResource, std::vector<MENUITEMDEF> table);
const std::vector<MENUITEMDEF>* AfxFindMenu(UINT nIDResource);
class CMenuRegistration {
public:
    CMenuRegistration(UINT nIDResource, std::vector<MENUITEMDEF> table) {
        AfxRegisterMenu(nIDResource, std::move(table));
    }
};
