// The main window's System, View and test toggles, the report font size, the tolerancing toggle, dropped
// files and the key table of step insertion, with the update rules of these and of the listing commands.
#pragma once
#include "framework/core/cstring.h"
#include "framework/gui/cmdtarget.h"
#include "framework/gui/dropfiles.h"

class CFeatureHost;
class MainWnd;

class CMainWndSystemCommands : public CCmdTarget {
public:
    enum : UINT {
        ID_CUSTOM_VIEW = 202,
        ID_PCS_QUICK_FIRST = 505,
        ID_PCS_GUIDED_LAST = 513,
        ID_REPORT_FONT_NORMAL = 706,
        ID_REPORT_FONT_LARGE = 707,
        ID_REPORT_FONT_EXTRA_LARGE = 708,
        ID_NOT_UNDER_DCC = 710,
        ID_DELETE_DATA_POINTS = 2456,
        ID_SEND_IN_POSITION = 5491,
        ID_DIO_INSTALL = 9800,
        kInsertKeys = 257,
    };
    static constexpr const char* kFontRestartText =
        "The change to the Display Font size will take effect after ORNVIK is restarted.";
    static constexpr const char* kOneFileText = "NOTE: You can only open 1 file at a time";

    CMainWndSystemCommands(MainWnd& wnd, CFeatureHost& document) : m_wnd(wnd), m_document(document) {}

    // The toggles and dialogs of the System and View menus that no subsystem owns.
    BOOL OnSystemCommand(UINT nID);
    // Commands 706 to 708: the size the results list takes at the next start.
    void OnReportFontSize(UINT nID);
    // Command 10081: tolerancing on or off, recorded as a program step.
    void OnToggleTolerancing();
    // One part program dropped onto the window opens in a new inspection.
    void OnDropFiles(HDROP hDropInfo);
    // Pane 2 of the status bar.
    void SetStatusPaneText(UINT stringId);
    // The keys while steps are inserted.
    void LoadInsertAccelerators();
    // Command 2456 hands "Delete Data Points" (2423) to the results window's feature commands.
    void OnDeleteDataPoints();
    void OnUpdateDeleteDataPoints(CCmdUI* pCmdUI);

    void OnUpdateUnlockedNoRun(CCmdUI* pCmdUI);
    void OnUpdateNoRun(CCmdUI* pCmdUI);
    void OnUpdateQuickPcs(CCmdUI* pCmdUI);
    void OnUpdateTolerancing(CCmdUI* pCmdUI);
    void OnUpdateAutoIp(CCmdUI* pCmdUI);
    void OnUpdateNotUnderDcc(CCmdUI* pCmdUI);
    void OnUpdateAlways(CCmdUI* pCmdUI);

private:
    void OnReportFontRange(UINT nID) { OnReportFontSize(nID); }
    MainWnd& m_wnd;
    CFeatureHost& m_document;

    DECLARE_MESSAGE_MAP()
};
