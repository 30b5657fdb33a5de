// Control styles of dialog templates beyond the common ones of messages.h.
#pragma once
#include "wintypes.h"

// An edit whose typed letters go in as capitals.
constexpr DWORD ES_UPPERCASE = 0x0008;
// A check box drawn as a push button that stays down while checked.
constexpr DWORD BS_PUSHLIKE = 0x1000;
// A static text shown as it is: without it "&x" underlines x as the mnemonic and "&&" is one "&".
constexpr DWORD SS_NOPREFIX = 0x0080;
