// The table-control test: whichever build of the table control is registered, shown on a dialog with
// its own display. The dialog calls nothing on the control.
#pragma once
#include "framework/gui/dialog.h"

namespace ornclean {

class CDroTestDlg : public CDialog {
public:
    CDroTestDlg();
};

}  // namespace ornclean
