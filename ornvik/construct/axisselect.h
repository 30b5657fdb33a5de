// The axis-selection dialog of the constructions and the coordinate-system commands: three choices of the
// caller's under its prompt.
#pragma once
#include "ornvik/coordsys/dialogs/selectaxisdlg.h"

class CAxisSelect : public CSelectAxisDlg {
public:
    CAxisSelect(const char* const choices[3], UINT promptId, CWnd* pParent = nullptr);
    // '6', '9' or '8' for the first, second or third choice, 0 when none was chosen, -1 on Cancel.
    int Select();
};
