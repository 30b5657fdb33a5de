// What a person sees of a tool bar: every button a picture and a tip in words, not a number; and the
// pictures kept as files for a person to look at when ORNVIK_SHOTS names a folder.
#pragma once
#include <set>
#include "framework/gui/wintypes.h"

class QToolBar;
class QWidget;

// The ids left out are not looked at.
void ExpectPictureButtons(const QToolBar* bar, const std::set<UINT>& leftOut = {});
// The widget as it is drawn, saved as <name>.png in the folder ORNVIK_SHOTS names; nothing without it.
void SaveShot(QWidget* widget, const char* name);
