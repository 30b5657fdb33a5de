/*
 * Turns Qt key events into Win32-style key messages and offers them to the framework's windows
 * before the receiving widget acts on them. An application-wide event filter works out the
 * virtual-key code, stores the event's modifiers in file-level state and walks from the receiver
 * up to its top-level window. During that walk GetKeyState and the accelerator lookup answer from
 * the stored modifiers; at other times they ask the platform. The set of pressed keys is filled
 * and emptied by the same filter, so keys other than Shift, Ctrl and Alt read as up until it is
 * installed.
 */
#include "keyboard.h"
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <set>
#include "docids.h"
#include "framewnd.h"
#include "standardkeys.h"
#include "messages.h"
#include "wnd.h"

namespace {
// The modifiers of the key event being pre-translated; GetKeyState answers from them meanwhile.
bool g_inKeyEvent = false;
// Holds a meaningful value only while g_inKeyEvent is true; CurrentModifiers ignores it otherwise.
Qt::KeyboardModifiers g_eventModifiers;
// Virtual-key codes pressed and not yet released. Being a set, it takes the repeated presses of a
// held key without growing.
std::set<UINT> g_keysDown;

// Qt gives the same key code for both places of a digit and tells them apart by KeypadModifier:
// Key_5 gives 0x65 with it and '5' (0x35) without. Keypad keys not listed here, such as Enter,
// take the general table.
UINT VirtualKey(int key, Qt::KeyboardModifiers mods) {
    if (mods & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9) return VK_NUMPAD0 + UINT(key - Qt::Key_0);
        switch (key) {
        case Qt::Key_Asterisk: return VK_MULTIPLY;
        case Qt::Key_Plus: return VK_ADD;
        case Qt::Key_Minus: return VK_SUBTRACT;
        case Qt::Key_Period: return VK_DECIMAL;
        case Qt::Key_Slash: return VK_DIVIDE;
        default: break;
        }
    }
    return AfxVirtualKeyFromQt(key);
}

bool Held(Qt::KeyboardModifiers mods, Qt::KeyboardModifier m) { return (mods & m) != 0; }

// Queued events can lag behind the keyboard, so while a key is handled the modifiers it was
// pressed with count, not those held now.
Qt::KeyboardModifiers CurrentModifiers() {
    return g_inKeyEvent ? g_eventModifiers : QGuiApplication::queryKeyboardModifiers();
}

// Offers a key message to the windows from the receiver up to its top-level window.
bool WalkPreTranslate(QWidget* receiver, UINT message, WPARAM wParam) {
    MSG msg;
    msg.hwnd = CWnd::FromHandle(receiver);
    msg.message = message;
    msg.wParam = wParam;
    // The low word of a key message's lParam is the repeat count, here one press.
    msg.lParam = 1;
    for (QWidget* w = receiver; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        CWnd* wnd = CWnd::FromHandlePermanent(w);
        if (wnd && wnd->PreTranslateMessage(&msg)) return true;
    }
    return false;
}

// Whether a frame from the receiver up takes the key as one of its accelerators.
bool IsFrameAccelerator(QWidget* receiver, UINT message, WPARAM wParam) {
    // This only looks the key up and sends nothing; the answer decides whether the
    // ShortcutOverride event is accepted.
    MSG msg;
    msg.hwnd = CWnd::FromHandle(receiver);
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = 1;
    for (QWidget* w = receiver; w; w = w->parentWidget())
        if (auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(w)))
            if (HACCEL table = frame->GetAccelTable(); table && AfxFindAccelerator(*table, msg)) return true;
    return false;
}

// Returning true from the filter keeps the event from its receiver. One press yields up to two
// messages: typing 'a' offers WM_KEYDOWN with 0x41 and then, if nobody took that, WM_CHAR with
// 0x61.
class PreTranslateFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Qt sends ShortcutOverride before it tries its own shortcuts; accepting it makes the key
        // arrive as a normal KeyPress instead.
        if (e->type() == QEvent::ShortcutOverride) return OverridesMnemonic(watched, static_cast<QKeyEvent*>(e));
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
        auto* receiver = qobject_cast<QWidget*>(watched);
        // An application filter also sees keys sent to objects that are not widgets, such as the
        // native window object, and those have no CWnd chain to walk.
        if (!receiver) return false;
        // Qt hands an unaccepted key to the parents as well: that is the same key, not a new one.
        if (e == m_lastEvent && m_lastReceiver && m_lastReceiver != receiver && receiver->isAncestorOf(m_lastReceiver))
            return false;
        m_lastEvent = e;
        m_lastReceiver = receiver;
        auto* ke = static_cast<QKeyEvent*>(e);
        UINT vk = VirtualKey(ke->key(), ke->modifiers());
        if (e->type() == QEvent::KeyRelease) {
            // A release only updates the set of held keys; no window is offered a message for it.
            g_keysDown.erase(vk);
            return false;
        }
        // Entered before the walk, so that a handler asking GetKeyState about this very key finds
        // it down.
        if (vk) g_keysDown.insert(vk);
        bool alt = Held(ke->modifiers(), Qt::AltModifier);
        g_inKeyEvent = true;
        g_eventModifiers = ke->modifiers();
        bool eaten = vk && WalkPreTranslate(receiver, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, vk);
        QString text = ke->text();
        // Control characters below 0x20, which Ctrl with a letter can yield, make no character
        // message. Only the first UTF-16 unit of the text is offered.
        if (!eaten && !text.isEmpty() && text[0].unicode() >= 0x20)
            eaten = WalkPreTranslate(receiver, alt ? WM_SYSCHAR : WM_CHAR, text[0].unicode());
        g_inKeyEvent = false;
        return eaten;
    }

private:
    // As on the system the framework stands in for, a frame's Alt accelerator comes before a menu's
    // mnemonic: the key is then delivered as a key press.
    static bool OverridesMnemonic(QObject* watched, QKeyEvent* ke) {
        auto* receiver = qobject_cast<QWidget*>(watched);
        if (!receiver || !Held(ke->modifiers(), Qt::AltModifier)) return false;
        const UINT vk = VirtualKey(ke->key(), ke->modifiers());
        // AfxFindAccelerator takes its modifiers from CurrentModifiers, so the event's own must be
        // in place during the lookup.
        g_inKeyEvent = true;
        g_eventModifiers = ke->modifiers();
        const bool accelerator = vk && IsFrameAccelerator(receiver, WM_SYSKEYDOWN, vk);
        g_inKeyEvent = false;
        if (accelerator) ke->accept();
        return accelerator;
    }

    // Compared by address only and never dereferenced, since the event may be gone by the next
    // call.
    QEvent* m_lastEvent = nullptr;
    // Turns null when the widget is destroyed, so the ancestor test never runs on a dead widget.
    QPointer<QWidget> m_lastReceiver;
};
}  // namespace

// Qt's codes for letters and digits equal the virtual-key codes and pass unchanged; function keys
// are shifted, so F5 gives 0x70 + 4 = 0x74.
UINT AfxVirtualKeyFromQt(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return UINT(key);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return UINT(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + UINT(key - Qt::Key_F1);
    // With Shift held the toolkit names the symbol typed, not the key: give the key it sits on (US layout),
    // so that Shift+1 reaches the table as '1' with Shift.
    switch (key) {
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_ParenRight: return '0';
    // Both symbols of one key share a code: ':' here and ';' in the second switch give 0xBA.
    case Qt::Key_Colon: return 0xBA;
    case Qt::Key_Less: return 0xBC;
    case Qt::Key_Underscore: return 0xBD;
    case Qt::Key_Greater: return 0xBE;
    case Qt::Key_Question: return 0xBF;
    case Qt::Key_AsciiTilde: return 0xC0;
    case Qt::Key_BraceLeft: return 0xDB;
    case Qt::Key_Bar: return 0xDC;
    case Qt::Key_BraceRight: return 0xDD;
    case Qt::Key_QuoteDbl: return 0xDE;
    default: break;
    }
    switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab. It is the same key, and Shift is still found in the
    // modifiers.
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_NumLock: return VK_NUMLOCK;
    case Qt::Key_ScrollLock: return VK_SCROLL;
    case Qt::Key_Semicolon: return 0xBA;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 0xBB;
    case Qt::Key_Comma: return 0xBC;
    case Qt::Key_Minus: return 0xBD;
    case Qt::Key_Period: return 0xBE;
    case Qt::Key_Slash: return 0xBF;
    case Qt::Key_QuoteLeft: return 0xC0;
    case Qt::Key_BracketLeft: return 0xDB;
    case Qt::Key_Backslash: return 0xDC;
    case Qt::Key_BracketRight: return 0xDD;
    case Qt::Key_Apostrophe: return 0xDE;
    default: return 0;
    }
}

SHORT GetKeyState(int nVirtKey) {
    Qt::KeyboardModifiers mods = CurrentModifiers();
    bool down = false;
    switch (UINT(nVirtKey)) {
    case VK_SHIFT: down = Held(mods, Qt::ShiftModifier); break;
    case VK_CONTROL: down = Held(mods, Qt::ControlModifier); break;
    case VK_MENU: down = Held(mods, Qt::AltModifier); break;
    default: down = g_keysDown.count(UINT(nVirtKey)) != 0; break;
    }
    // 0x8000 makes the SHORT negative, so callers may test either the high bit or "less than
    // zero".
    return down ? SHORT(0x8000) : SHORT(0);
}

// The first matching entry wins, so order matters when two entries share a key.
UINT AfxFindAccelerator(const std::vector<ACCEL>& table, const MSG& msg) {
    Qt::KeyboardModifiers mods = CurrentModifiers();
    bool shift = Held(mods, Qt::ShiftModifier);
    bool ctrl = Held(mods, Qt::ControlModifier);
    bool alt = Held(mods, Qt::AltModifier);
    bool keyDown = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    bool character = msg.message == WM_CHAR || msg.message == WM_SYSCHAR;
    for (const ACCEL& a : table) {
        if (a.fVirt & FVIRTKEY) {
            // Modifiers must be equal, not merely present: an entry for Ctrl+S does not fire on
            // Ctrl+Shift+S.
            if (keyDown && a.key == msg.wParam && bool(a.fVirt & FSHIFT) == shift &&
                bool(a.fVirt & FCONTROL) == ctrl && bool(a.fVirt & FALT) == alt)
                return a.cmd;
        } else if (character && a.key == msg.wParam && bool(a.fVirt & FALT) == alt) {
            // Shift and Ctrl are not compared for a character entry, as the typed character
            // already reflects Shift; only Alt must agree.
            return a.cmd;
        }
    }
    // 0 stands for "no match", so a table entry cannot usefully carry command 0.
    return 0;
}

BOOL TranslateAccelerator(CWnd* wnd, HACCEL table, const MSG* msg) {
    if (!wnd || !table || !msg) return FALSE;
    UINT cmd = AfxFindAccelerator(*table, *msg);
    if (!cmd) return FALSE;
    // The high word 1 marks an accelerator as the source of the command. The result is not looked
    // at: a match counts as translated whatever the window did with it.
    wnd->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(cmd), 1), 0);
    return TRUE;
}

void AfxInstallPreTranslation() {
    static PreTranslateFilter* filter = nullptr;
    // Called before the application object exists, this does nothing and a later call can still
    // install the filter. Later calls after that leave the one filter in place.
    if (filter || !QCoreApplication::instance()) return;
    filter = new PreTranslateFilter;
    QCoreApplication::instance()->installEventFilter(filter);
}

std::vector<ACCEL> AfxStandardDocumentKeys() {
    // With FVIRTKEY the letters below are key codes and must be upper case; 'n' would match no
    // letter key.
    const BYTE ctrl = FVIRTKEY | FCONTROL, shift = FVIRTKEY | FSHIFT, alt = FVIRTKEY | FALT;
    return {{ctrl, 'N', WORD(ID_FILE_NEW)},        {ctrl, 'O', WORD(ID_FILE_OPEN)},
            {ctrl, 'S', WORD(ID_FILE_SAVE)},       {ctrl, 'P', WORD(ID_FILE_PRINT)},
            {ctrl, 'Z', WORD(ID_EDIT_UNDO)},       {alt, VK_BACK, WORD(ID_EDIT_UNDO)},
            {ctrl, 'X', WORD(ID_EDIT_CUT)},        {shift, VK_DELETE, WORD(ID_EDIT_CUT)},
            {ctrl, 'C', WORD(ID_EDIT_COPY)},       {ctrl, VK_INSERT, WORD(ID_EDIT_COPY)},
            {ctrl, 'V', WORD(ID_EDIT_PASTE)},      {shift, VK_INSERT, WORD(ID_EDIT_PASTE)},
            {FVIRTKEY, VK_F6, WORD(ID_NEXT_PANE)}, {shift, VK_F6, WORD(ID_PREV_PANE)}};
}
