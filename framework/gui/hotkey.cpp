/*
 * Each hot key is a QShortcut that is a direct child of the window's widget and is named after its
 * id. That name is the only record: registering checks it for duplicates, unregistering finds the
 * shortcut by it, and everything goes away with the widget.
 */
#include "hotkey.h"
#include <QShortcut>
#include <QWidget>
#include "keyboard.h"
#include "wnd.h"

namespace {
int QtKeyFromVirtualKey(UINT vk) {
    // Virtual keys for letters and digits equal their character codes, as Qt's key codes do.
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return int(vk);
    if (vk >= VK_F1 && vk < VK_F1 + 24) return Qt::Key_F1 + int(vk - VK_F1);
    switch (vk) {
    case VK_UP: return Qt::Key_Up;
    case VK_DOWN: return Qt::Key_Down;
    case VK_LEFT: return Qt::Key_Left;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_HOME: return Qt::Key_Home;
    case VK_END: return Qt::Key_End;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    case VK_RETURN: return Qt::Key_Return;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_TAB: return Qt::Key_Tab;
    case VK_SPACE: return Qt::Key_Space;
    case VK_BACK: return Qt::Key_Backspace;
    // Zero marks a key without a counterpart, and registration then fails.
    default: return 0;
    }
}

QString ShortcutName(int id) { return QStringLiteral("hotkey:%1").arg(id); }

QShortcut* FindHotKey(QWidget* w, int id) {
    return w ? w->findChild<QShortcut*>(ShortcutName(id), Qt::FindDirectChildrenOnly) : nullptr;
}
}  // namespace

BOOL RegisterHotKey(CWnd* wnd, int id, UINT modifiers, UINT virtualKey) {
    QWidget* w = wnd ? wnd->GetSafeHwnd() : nullptr;
    int key = QtKeyFromVirtualKey(virtualKey);
    if (!w || !key || FindHotKey(w, id)) return FALSE;
    int combination = key;
    if (modifiers & MOD_ALT) combination |= Qt::AltModifier;
    if (modifiers & MOD_CONTROL) combination |= Qt::ControlModifier;
    if (modifiers & MOD_SHIFT) combination |= Qt::ShiftModifier;
    auto* shortcut = new QShortcut(QKeySequence(combination), w);
    shortcut->setObjectName(ShortcutName(id));
    // Qt's default context would fire anywhere in the top-level window; this one requires the
    // focus in w or its children.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    // Control with 'A' (0x41) gives 0x00410002.
    LPARAM lParam = MAKELPARAM(int(modifiers), int(virtualKey));
    QObject::connect(shortcut, &QShortcut::activated, w, [w, id, lParam] {
        // The window is looked up at each press, so a widget whose CWnd has gone sends nothing.
        if (CWnd* target = CWnd::FromHandlePermanent(w)) target->SendMessage(WM_HOTKEY, WPARAM(id), lParam);
    });
    return TRUE;
}

BOOL UnregisterHotKey(CWnd* wnd, int id) {
    QShortcut* shortcut = FindHotKey(wnd ? wnd->GetSafeHwnd() : nullptr, id);
    if (!shortcut) return FALSE;
    // Deleting the shortcut also drops its connection and frees the id for a new registration.
    delete shortcut;
    return TRUE;
}
