// The accelerators every document program of the suite has.
#pragma once
#include <vector>
#include "keyboard.h"

constexpr UINT ID_NEXT_PANE = 0xE150;
constexpr UINT ID_PREV_PANE = 0xE151;

// Ctrl+N, O, S and P, the edit keys with their older equivalents (Alt+Backspace, Shift+Delete,
// Ctrl+Insert, Shift+Insert), and F6 / Shift+F6 between panes.
std::vector<ACCEL> AfxStandardDocumentKeys();
