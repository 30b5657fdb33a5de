// The two sizes of a dialog that hides its lower part: the whole window, and the window cut at the top
// of a marker control. They are taken from the first window that asks and kept for the program's run.
#pragma once
#include "framework/gui/wintypes.h"

class CDialogDefault;

struct CCollapsedSize {
    CSize full;
    CSize collapsed;
};

// Gives the dialog the full or the collapsed size (its position stays) and enables only the controls the
// window still shows.
void ApplyCollapsedSize(CDialogDefault& dialog, CCollapsedSize& sizes, int markerId, bool full);
