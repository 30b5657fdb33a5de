// OrnClean's main window: the log view, the tool bar and the status bar.
#pragma once
#include "framework/gui/sdiframe.h"
#include "framework/gui/statusbar.h"
#include "framework/gui/toolbar.h"

namespace ornclean {

class CMainFrame : public CSingleDocFrame {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void PostNcDestroy() override { delete this; }
    void OnTestStagera();
    void OnTestPc104();

    DECLARE_MESSAGE_MAP()
};

}  // namespace ornclean
