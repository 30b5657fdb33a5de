// Hot keys: a key with modifiers that sends WM_HOTKEY to one window while the focus is inside it. Other
// windows keep the key.
#pragma once
#include "wintypes.h"

class CWnd;

constexpr UINT WM_HOTKEY = 0x0312;
constexpr UINT MOD_ALT = 0x0001;
constexpr UINT MOD_CONTROL = 0x0002;
constexpr UINT MOD_SHIFT = 0x0004;

// WM_HOTKEY carries the id in wParam, the modifiers in the low and the virtual key in the high word of
// lParam. FALSE when the window has no widget, the key is unknown or the id is taken on that window.
BOOL RegisterHotKey(CWnd* wnd, int id, UINT modifiers, UINT virtualKey);
// FALSE when the window has no hot key of that id.
BOOL UnregisterHotKey(CWnd* wnd, int id);
