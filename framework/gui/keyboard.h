// Virtual-key codes, the keyboard state, accelerator tables and the pre-translation of key messages.
#pragma once
#include <vector>
#include "wintypes.h"

class CWnd;

constexpr UINT VK_BACK = 0x08;
constexpr UINT VK_TAB = 0x09;
constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_SHIFT = 0x10;
constexpr UINT VK_CONTROL = 0x11;
constexpr UINT VK_MENU = 0x12;
constexpr UINT VK_PAUSE = 0x13;
constexpr UINT VK_CAPITAL = 0x14;
constexpr UINT VK_ESCAPE = 0x1B;
constexpr UINT VK_SPACE = 0x20;
constexpr UINT VK_PRIOR = 0x21;
constexpr UINT VK_NEXT = 0x22;
constexpr UINT VK_END = 0x23;
constexpr UINT VK_HOME = 0x24;
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_DOWN = 0x28;
constexpr UINT VK_INSERT = 0x2D;
constexpr UINT VK_DELETE = 0x2E;
constexpr UINT VK_NUMPAD0 = 0x60;
constexpr UINT VK_MULTIPLY = 0x6A;
constexpr UINT VK_ADD = 0x6B;
constexpr UINT VK_SUBTRACT = 0x6D;
constexpr UINT VK_DECIMAL = 0x6E;
constexpr UINT VK_DIVIDE = 0x6F;
constexpr UINT VK_F1 = 0x70;
constexpr UINT VK_F2 = 0x71;
constexpr UINT VK_F3 = 0x72;
constexpr UINT VK_F4 = 0x73;
constexpr UINT VK_F5 = 0x74;
constexpr UINT VK_F6 = 0x75;
constexpr UINT VK_F7 = 0x76;
constexpr UINT VK_F8 = 0x77;
constexpr UINT VK_F9 = 0x78;
constexpr UINT VK_F10 = 0x79;
constexpr UINT VK_F11 = 0x7A;
constexpr UINT VK_F12 = 0x7B;
constexpr UINT VK_NUMLOCK = 0x90;
constexpr UINT VK_SCROLL = 0x91;

// The Win32 code of a Qt key (letters and digits are their upper-case characters); 0 when none.
UINT AfxVirtualKeyFromQt(int qtKey);
// High bit set while the key is down (the lock keys' toggle state is not known here).
SHORT GetKeyState(int nVirtKey);

// Accelerator flags.
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

// One key of an accelerator table. With FVIRTKEY, key is a virtual-key code and the modifier
// flags must match exactly; without it, key is a character matched as typed ('m' is not 'M').
struct ACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};
using HACCEL = const std::vector<ACCEL>*;

// The command of the key message (WM_KEYDOWN, WM_SYSKEYDOWN or WM_CHAR) in the table, or 0.
UINT AfxFindAccelerator(const std::vector<ACCEL>& table, const MSG& msg);
// Sends WM_COMMAND of the matching accelerator to the window; true when one matched.
BOOL TranslateAccelerator(CWnd* wnd, HACCEL table, const MSG* msg);

// Installed once per application: key presses first pass PreTranslateMessage of the windows from
// the focused widget up to its top-level window.
void AfxInstallPreTranslation();
