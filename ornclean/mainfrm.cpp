/*
 * Builds the main window's tool bar and status bar and opens the two hardware test dialogs from
 * the menu. Both dialogs are modal locals, so each test starts with a new dialog object and its
 * state ends with it.
 */
#include "mainfrm.h"
#include "drotestdlg.h"
#include "pc104testdlg.h"
#include "framework/core/trace.h"
#include "resource.h"

namespace ornclean {

IMPLEMENT_DYNCREATE(CMainFrame, CSingleDocFrame)

BEGIN_MESSAGE_MAP(CMainFrame, CSingleDocFrame)
    ON_COMMAND(ID_TEST_STAGERA, OnTestStagera)
    ON_COMMAND(ID_TEST_PC104, OnTestPc104)
END_MESSAGE_MAP()

namespace {
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
}  // namespace

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // The base window must exist first, as both bars are created as its children. Returning -1
    // makes the window's creation fail, which InitInstance meets as a failed LoadFrame.
    if (CSingleDocFrame::OnCreate(lpCreateStruct) == -1) return -1;
    if (!m_wndToolBar.CreateEx(this, 0, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME)) {
        TRACE("Failed to create toolbar\n");
        return -1;
    }
    if (!m_wndStatusBar.Create(this) ||
        !m_wndStatusBar.SetIndicators(kIndicators, int(sizeof kIndicators / sizeof kIndicators[0]))) {
        TRACE("Failed to create status bar\n");
        return -1;
    }
    return 0;
}

void CMainFrame::OnTestStagera() {
    CDroTestDlg dlg;
    dlg.DoModal();
}

void CMainFrame::OnTestPc104() {
    CPc104TestDlg dlg;
    dlg.DoModal();
}

}  // namespace ornclean
