// The display mode the Version menu keeps: the full display, or the entry edition's (Pimora) menus,
// accelerators and bar, with or without its plus package.
#pragma once

enum class DisplayMode { Full, Pimora, PimoraPlus };

extern DisplayMode displayMode;

inline bool IsPimoraDisplay() { return displayMode != DisplayMode::Full; }
inline bool IsPimoraWithoutPlus() { return displayMode == DisplayMode::Pimora; }
