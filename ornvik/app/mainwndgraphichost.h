// What the graphics window reads of the main window, answered by the main window.
#pragma once
#include "ornvik/graphics/graphichost.h"

class MainWnd;

class CMainWndGraphicHost : public CGraphicHost {
public:
    explicit CMainWndGraphicHost(MainWnd& wnd) : m_wnd(wnd) {}

    MainObject* GetProgram(int slot) const override;
    bool IsDccMode() const override;
    bool IsResultsOnly() const override;
    // Nothing suppresses the graphics yet.
    bool AreGraphicsSuppressed() const override { return false; }
    void ReloadGraphicsToolBar() override;

private:
    MainWnd& m_wnd;
};
