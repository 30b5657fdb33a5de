// A window that stands in for a dialog or the main window as far as posted commands reach it: it keeps
// the commands, in order.
#pragma once
#include <vector>
#include "framework/gui/wnd.h"

class CCommandSink : public CWnd {
public:
    std::vector<UINT> commands;
    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        commands.push_back(UINT(LOWORD(wParam)));
        return TRUE;
    }
};
