// What an operator does to a window: types into a field, presses a button by its caption, reads a text.
#pragma once
#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QWidget>
#include <gtest/gtest.h>
#include "framework/gui/framewnd.h"
#include "framework/gui/menu.h"
#include "framework/gui/wnd.h"

// False when the window shows no enabled button with that caption.
inline bool PressCaption(CWnd* wnd, const char* caption) {
    if (!wnd || !wnd->GetSafeHwnd()) return false;
    for (QAbstractButton* button : wnd->GetSafeHwnd()->findChildren<QAbstractButton*>())
        if (button->text() == QString::fromUtf8(caption) && button->isEnabled() && button->isVisibleTo(wnd->GetSafeHwnd())) {
            button->click();
            return true;
        }
    return false;
}

inline void Type(CWnd* wnd, int id, const char* text) { wnd->SetDlgItemText(id, text); }

inline CString Read(const CWnd* wnd, int id) {
    CString text;
    if (wnd) wnd->GetDlgItemText(id, text);
    return text;
}

// The command of the menu item whose text, without its key, is caption, in the menu or its submenus; 0
// when there is none.
inline UINT MenuCommandByText(const CMenu* menu, const char* caption) {
    if (!menu) return 0;
    for (int n = 0; n < menu->GetMenuItemCount(); ++n) {
        if (const CMenu* sub = menu->GetSubMenu(n)) {
            if (UINT id = MenuCommandByText(sub, caption)) return id;
            continue;
        }
        CString text;
        menu->GetMenuString(UINT(n), text, MF_BYPOSITION);
        const int tab = text.Find('\t');
        if (tab >= 0) text = text.Left(tab);
        if (text == caption) return menu->GetMenuItemID(n);
    }
    return 0;
}

// Chooses the frame's menu item of that text, which must be there and enabled.
inline void ChooseFromMenu(CFrameWnd& frame, const char* caption) {
    frame.UpdateCmdUI();
    const UINT id = MenuCommandByText(frame.GetMenu(), caption);
    ASSERT_NE(id, 0u) << caption;
    EXPECT_EQ(frame.GetMenu()->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED, 0u) << caption;
    frame.SendMessage(WM_COMMAND, id, 0);
}

// The menu whose title is the text, searched from the menu bar (or any menu) down.
inline QMenu* FindMenu(QWidget* in, const QString& title) {
    for (QAction* a : in->actions())
        if (QMenu* m = a->menu()) {
            if (a->text() == title) return m;
            if (QMenu* found = FindMenu(m, title)) return found;
        }
    return nullptr;
}
