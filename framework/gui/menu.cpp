/*
 * Keeps menus as Qt menu bars and popups whose items are QActions carrying a command id. Tables
 * registered by id are built into a widget tree by LoadMenu; the item methods then find an action
 * by position or by command and change it in place. Before a popup is shown, the update walks let
 * a command target set the state of its items, and the choice goes through AfxRunModal. Ownership
 * is shared with Qt: a menu that has a parent widget is left for that parent to delete.
 */
#include "menu.h"
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <map>
#include <memory>
#include "actioncmdui.h"
#include "framewnd.h"
#include "modal.h"
#include "wnd.h"

class CMenu::Impl {
public:
    // Becomes null by itself when Qt deletes the widget, for instance together with its parent, so
    // the null checks also cover that case.
    QPointer<QWidget> menu;
    // True just for a menu made by CreateMenu or CreatePopupMenu; attached menus and submenu
    // wrappers leave the widget alone.
    bool owns = false;
    // The wrappers handed out by GetSubMenu, kept here so that callers need not delete them.
    std::map<QMenu*, std::unique_ptr<CMenu>> subMenus;

    QList<QAction*> Actions() const { return menu ? menu->actions() : QList<QAction*>(); }

    // Searches depth first and returns the first match. An item that opens a submenu is never a
    // match itself; its contents are searched instead.
    QAction* ByCommand(QWidget* m, UINT id) const {
        if (!m) return nullptr;
        for (QAction* a : m->actions()) {
            if (a->menu()) {
                if (QAction* found = ByCommand(a->menu(), id)) return found;
            } else if (AfxActionCommand(a) == id) {
                return a;
            }
        }
        return nullptr;
    }

    // A position counts the top-level items, separators included, while a command is also looked
    // for in the submenus.
    QAction* Find(UINT nPosition, UINT nFlags) const {
        if (nFlags & MF_BYPOSITION) {
            QList<QAction*> actions = Actions();
            return int(nPosition) < actions.size() ? actions[int(nPosition)] : nullptr;
        }
        return ByCommand(menu, nPosition);
    }

    // The menu that shows the action.
    QWidget* OwnerOf(QWidget* m, QAction* action) const {
        if (!m) return nullptr;
        for (QAction* a : m->actions()) {
            if (a == action) return m;
            if (a->menu())
                if (QWidget* found = OwnerOf(a->menu(), action)) return found;
        }
        return nullptr;
    }

    // Separators, submenu titles and items with command 0 are left out; submenus are walked in
    // place, so the order is that of the menu.
    void Collect(QWidget* m, std::vector<QAction*>& out) const {
        if (!m) return;
        for (QAction* a : m->actions()) {
            if (a->menu()) Collect(a->menu(), out);
            else if (AfxActionCommand(a)) out.push_back(a);
        }
    }

    QAction* MakeAction(UINT nFlags, UINT_PTR nIDNewItem, const char* text) {
        if (nFlags & MF_POPUP) {
            // The integer carries an HMENU, which is a QWidget pointer, so it must be cast back to
            // that type first. Anything but a QMenu, such as a menu bar, is refused.
            auto* sub = qobject_cast<QMenu*>(reinterpret_cast<QWidget*>(nIDNewItem));
            if (!sub) return nullptr;
            sub->setTitle(ToQt(text));
            // The popup now belongs to this menu.
            sub->setParent(menu, sub->windowFlags());
            // Passing the window flags to setParent keeps the submenu a popup; without them Qt
            // would reset the flags. The caller still has to add the returned action.
            return sub->menuAction();
        }
        auto* a = new QAction(menu);
        if (nFlags & MF_SEPARATOR) {
            a->setSeparator(true);
            return a;
        }
        a->setText(ToQt(text));
        a->setData(uint(nIDNewItem));
        a->setEnabled(!(nFlags & (MF_GRAYED | MF_DISABLED)));
        if (nFlags & MF_CHECKED) {
            a->setCheckable(true);
            a->setChecked(true);
        }
        return a;
    }
};

namespace {
// Built at first use, so CMenuRegistration objects can register during static initialization in
// whatever order they run.
std::map<UINT, std::vector<MENUITEMDEF>>& Menus() {
    static std::map<UINT, std::vector<MENUITEMDEF>> menus;
    return menus;
}
}  // namespace

// The first table of an id stays; a second one for the same id is dropped and false is returned.
bool AfxRegisterMenu(UINT nIDResource, std::vector<MENUITEMDEF> table) {
    return Menus().emplace(nIDResource, std::move(table)).second;
}

// The pointer stays valid while further ids are registered, since a std::map does not move its
// entries.
const std::vector<MENUITEMDEF>* AfxFindMenu(UINT nIDResource) {
    auto it = Menus().find(nIDResource);
    return it == Menus().end() ? nullptr : &it->second;
}

CMenu::CMenu() : m_impl(new Impl) {}

CMenu::~CMenu() {
    DestroyMenu();
    delete m_impl;
}

BOOL CMenu::CreateMenu() {
    if (m_impl->menu) return FALSE;
    m_impl->menu = new QMenuBar;
    m_impl->owns = true;
    return TRUE;
}

BOOL CMenu::CreatePopupMenu() {
    if (m_impl->menu) return FALSE;
    m_impl->menu = new QMenu;
    m_impl->owns = true;
    return TRUE;
}

BOOL CMenu::LoadMenu(const MENUITEMDEF* table, int count) {
    if (!CreateMenu()) return FALSE;
    // The stack of menus being filled, the bar at the bottom. Popup, command, end takes its size
    // from 1 to 2 and back to 1, with the command placed in the popup.
    std::vector<QWidget*> open{m_impl->menu};
    for (int i = 0; i < count; ++i) {
        const MENUITEMDEF& item = table[i];
        QWidget* current = open.back();
        if (item.flags & MF_END) {
            // The bar itself is never popped, so a surplus MF_END is ignored.
            if (open.size() > 1) open.pop_back();
            continue;
        }
        if (item.flags & MF_POPUP) {
            auto* sub = new QMenu(ToQt(item.text), current);
            current->addAction(sub->menuAction());
            open.push_back(sub);
            continue;
        }
        // A temporary Impl lends MakeAction the current menu as parent. It does not own that menu,
        // so its end leaves the menu intact.
        Impl builder;
        builder.menu = current;
        current->addAction(builder.MakeAction(item.flags, item.id, item.text));
    }
    return TRUE;
}

BOOL CMenu::LoadMenu(UINT nIDResource) {
    const std::vector<MENUITEMDEF>* table = AfxFindMenu(nIDResource);
    return table ? LoadMenu(table->data(), int(table->size())) : FALSE;
}

BOOL CMenu::DestroyMenu() {
    if (!m_impl->menu) return FALSE;
    m_impl->subMenus.clear();
    // A popup appended to another menu, or a bar placed in a window, has a parent by now and is
    // deleted by it; deleting it here too would pull it out from under its owner.
    if (m_impl->owns && !m_impl->menu->parent()) delete m_impl->menu.data();
    m_impl->menu = nullptr;
    return TRUE;
}

HMENU CMenu::GetSafeHmenu() const { return m_impl->menu.data(); }

// Pointers obtained from GetSubMenu end here as well, since the wrappers are cleared; a menu
// without a parent becomes the caller's to delete.
HMENU CMenu::Detach() {
    QWidget* m = m_impl->menu;
    m_impl->subMenus.clear();
    m_impl->menu = nullptr;
    m_impl->owns = false;
    return m;
}

BOOL CMenu::Attach(HMENU hMenu) {
    if (m_impl->menu || !hMenu) return FALSE;
    m_impl->menu = hMenu;
    m_impl->owns = false;
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const char* text) {
    if (!m_impl->menu) return FALSE;
    QAction* a = m_impl->MakeAction(nFlags, nIDNewItem, text);
    if (!a) return FALSE;
    m_impl->menu->addAction(a);
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, const char* text) {
    if (!m_impl->menu) return FALSE;
    QAction* before = m_impl->Find(nPosition, nFlags);
    // A missing command fails, but a position past the end leaves before null, and the item is
    // then appended.
    if (!(nFlags & MF_BYPOSITION) && !before) return FALSE;
    QAction* a = m_impl->MakeAction(nFlags & ~MF_BYPOSITION, nIDNewItem, text);
    if (!a) return FALSE;
    // A command may sit in a submenu, and the new item must go into that same submenu.
    QWidget* owner = before ? m_impl->OwnerOf(m_impl->menu, before) : m_impl->menu.data();
    if (!owner) owner = m_impl->menu;
    owner->insertAction(before, a);
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, const char* text) {
    QAction* a = m_impl->Find(nPosition, nFlags);
    if (!a) return FALSE;
    if (a->menu() || (nFlags & (MF_POPUP | MF_SEPARATOR))) {
        if (!InsertMenu(nPosition, nFlags, nIDNewItem, text)) return FALSE;
        // The new item was inserted in front and pushed the old one on by one: replacing position
        // 2 deletes position 3.
        return DeleteMenu(nPosition + ((nFlags & MF_BYPOSITION) ? 1 : 0), nFlags & MF_BYPOSITION ? MF_BYPOSITION : 0);
    }
    a->setText(ToQt(text));
    a->setData(uint(nIDNewItem));
    a->setEnabled(!(nFlags & (MF_GRAYED | MF_DISABLED)));
    a->setCheckable(nFlags & MF_CHECKED);
    a->setChecked(nFlags & MF_CHECKED);
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) {
    QAction* a = m_impl->Find(nPosition, nFlags);
    if (!a) return FALSE;
    if (QMenu* sub = a->menu()) {
        // The wrapper goes before its submenu, so that no stale key is left for a later QMenu at
        // the same address. Pointers to that wrapper end here.
        m_impl->subMenus.erase(sub);
        if (QWidget* owner = m_impl->OwnerOf(m_impl->menu, a)) owner->removeAction(a);
        delete sub;
        return TRUE;
    }
    delete a;
    return TRUE;
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
    QAction* a = m_impl->Find(nIDEnableItem, nEnable);
    if (!a) return 0xFFFFFFFFu;
    UINT previous = a->isEnabled() ? MF_ENABLED : MF_GRAYED;
    // nEnable holds both the lookup mode and the new state; MF_ENABLED is 0, so the absence of the
    // grey and disabled bits enables.
    a->setEnabled(!(nEnable & (MF_GRAYED | MF_DISABLED)));
    return previous;
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
    QAction* a = m_impl->Find(nIDCheckItem, nCheck);
    if (!a) return 0xFFFFFFFFu;
    UINT previous = a->isChecked() ? MF_CHECKED : MF_UNCHECKED;
    // Qt ignores setChecked on an action that is not checkable, so this comes first.
    a->setCheckable(true);
    a->setChecked(nCheck & MF_CHECKED);
    return previous;
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const {
    QAction* a = m_impl->Find(nID, nFlags);
    if (!a) return 0xFFFFFFFFu;
    if (a->isSeparator()) return MF_SEPARATOR;
    UINT state = a->isEnabled() ? 0 : MF_GRAYED;
    if (a->isChecked()) state |= MF_CHECKED;
    // A popup with 3 items gives 0x0310. With 8 items the count sets the MF_SEPARATOR bit too, so
    // test MF_POPUP first.
    if (a->menu()) state |= MF_POPUP | (UINT(a->menu()->actions().size()) << 8);
    return state;
}

int CMenu::GetMenuItemCount() const { return m_impl->menu ? int(m_impl->menu->actions().size()) : -1; }

UINT CMenu::GetMenuItemID(int nPos) const {
    QList<QAction*> actions = m_impl->Actions();
    if (nPos < 0 || nPos >= actions.size()) return 0xFFFFFFFFu;
    QAction* a = actions[nPos];
    if (a->menu()) return 0xFFFFFFFFu;
    return AfxActionCommand(a);
}

int CMenu::GetMenuString(UINT nIDItem, CString& text, UINT nFlags) const {
    QAction* a = m_impl->Find(nIDItem, nFlags);
    text = a ? FromQt(a->menu() ? a->menu()->title() : a->text()) : CString();
    return text.GetLength();
}

CMenu* CMenu::GetSubMenu(int nPos) const {
    QList<QAction*> actions = m_impl->Actions();
    if (nPos < 0 || nPos >= actions.size() || !actions[nPos]->menu()) return nullptr;
    QMenu* sub = actions[nPos]->menu();
    // The same submenu gives the same wrapper each time, until this menu is destroyed or detached
    // or the submenu is deleted.
    std::unique_ptr<CMenu>& wrapper = m_impl->subMenus[sub];
    if (!wrapper) {
        wrapper = std::make_unique<CMenu>();
        wrapper->m_impl->menu = sub;
    }
    return wrapper.get();
}

std::vector<UINT> CMenu::GetCommandIds() const {
    std::vector<QAction*> actions;
    m_impl->Collect(m_impl->menu, actions);
    std::vector<UINT> ids;
    for (QAction* a : actions) ids.push_back(AfxActionCommand(a));
    return ids;
}

void CMenu::UpdateItems(CCmdTarget* target, bool disableIfNoHandler) {
    std::vector<QAction*> actions;
    m_impl->Collect(m_impl->menu, actions);
    for (QAction* a : actions) {
        CActionCmdUI ui({a});
        ui.m_nID = AfxActionCommand(a);
        ui.DoUpdate(target, disableIfNoHandler);
    }
}

void CMenu::UpdatePopupItems(CCmdTarget* target, bool disableIfNoHandler) {
    constexpr UINT kFirstSystemCommand = 0xF000;
    for (QAction* a : m_impl->Actions()) {
        if (a->isSeparator()) continue;
        if (QMenu* sub = a->menu()) {
            const QList<QAction*> inner = sub->actions();
            const UINT first = inner.isEmpty() ? 0 : AfxActionCommand(inner.front());
            // A submenu that is empty or does not begin with a command is left as it is.
            if (!first) continue;
            CActionCmdUI ui({a});
            ui.m_nID = first;
            ui.DoUpdate(target, FALSE);
            continue;
        }
        const UINT id = AfxActionCommand(a);
        if (!id) continue;
        CActionCmdUI ui({a});
        ui.m_nID = id;
        // With disabling asked for, 0xEFFF can be disabled for lack of a handler, 0xF000 cannot.
        ui.DoUpdate(target, disableIfNoHandler && id < kFirstSystemCommand);
    }
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, const RECT*) {
    auto* popup = qobject_cast<QMenu*>(m_impl->menu.data());
    if (!popup) return FALSE;
    if (pWnd) {
        auto* frame = dynamic_cast<CFrameWnd*>(pWnd);
        // Runs before the modal request, so a responder sees the updated items too. Items without
        // a handler are disabled just for a frame that has m_bAutoMenuEnable set.
        UpdateItems(pWnd, frame && frame->m_bAutoMenuEnable);
    }
    CModalRequest request;
    request.kind = ModalKind::PopupMenu;
    request.window = pWnd;
    request.menu = this;
    request.defaultResult = 0;
    INT_PTR cmd = AfxRunModal(request, [&]() -> INT_PTR {
        QAction* chosen = popup->exec(QPoint(x, y));
        return chosen ? INT_PTR(AfxActionCommand(chosen)) : 0;
    });
    if (nFlags & TPM_RETURNCMD) return BOOL(cmd);
    // WORD keeps the low 16 bits of the id. The result is TRUE even when nothing was chosen.
    if (cmd && pWnd) pWnd->PostMessage(WM_COMMAND, MAKEWPARAM(WORD(cmd), 0), 0);
    return TRUE;
}
