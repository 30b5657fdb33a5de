// What an operator does to a window: types into a field, presses a button by its caption, reads a text.
#pragma once
#include <QAbstractButton>
#include <QWidget>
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
