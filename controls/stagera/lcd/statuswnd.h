// The status window "PMACStatus" of the command-queue builds: a top-level window of its own that shows
// the 32 flags of the last status report under their slanted labels, the approach direction and the
// clear-sent flag. The communication thread has it repainted after each status report.
#pragma once
#include <vector>
#include "framework/gui/wnd.h"

class CQueueState;

struct CStatusCell {
    int x = 0, y = 0;
    CString text;
    bool slanted = false;  // a label, drawn at 45 degrees
};

class CPmacStatusWnd : public CWnd {
    DECLARE_DYNAMIC(CPmacStatusWnd)
public:
    explicit CPmacStatusWnd(const CQueueState& state) : m_state(state) {}

    // Top-most at the screen's top left corner, 600 by 400, "Status Window".
    BOOL CreateStatusWindow();
    // What a paint of a client area that wide draws.
    std::vector<CStatusCell> Cells(int clientWidth) const;

protected:
    void OnPaint() override;

private:
    const CQueueState& m_state;
};
