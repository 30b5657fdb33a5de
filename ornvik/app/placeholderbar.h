// Stands in for a dialog bar whose subsystem is not built yet (the Pimora display mode's PIM bar): the bar docks,
// shows and hides as the real one does and shows its title.
#pragma once
#include "framework/gui/dialogbar.h"

class CPlaceholderBar : public CDialogBar {
    DECLARE_DYNAMIC(CPlaceholderBar)
};
