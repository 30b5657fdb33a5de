// The main window's update rules: which menu items and tool-bar buttons are enabled and checked, from
// the run, DCC, program-lock and option state the window and its parts keep.
#pragma once
#include "framework/gui/cmdtarget.h"

class CInspectionDocument;
class MainWnd;

class CMainWndUpdates : public CCmdTarget {
public:
    // The commands these rules serve that no other part names.
    enum : UINT {
        ID_PROGRAM_READY = 4,
        ID_AUTO_QUAL_SETUP = 812,
        ID_MOTION_TEST_ON_RUN = 2504,
        ID_SHOW_MOTION_PATH = 2526,
        ID_LEADING_IP_TEST = 2544,
        ID_DELETE_PERMANENTLY = 2811,
        ID_PROGRAM_STEPS = 2859,
        ID_RECALL_FEATURE = 10080,
        ID_UNDELETE = 10118,
        ID_INSERT = 10119,
        ID_MOVE = 10207,
        ID_BEEP = 10153,
        ID_DISPLAY_HITS = 10176,
        ID_CIRCULAR_PROFILE = 40057,
        ID_ORNTOL_FORM = 10630,
    };

    CMainWndUpdates(MainWnd& wnd, const CInspectionDocument& document) : m_wnd(wnd), m_document(document) {}

    void OnUpdateCircularProfile(CCmdUI* pCmdUI);
    void OnUpdateOrnTolForm(CCmdUI* pCmdUI);
    void OnUpdateDccCommand(CCmdUI* pCmdUI);
    void OnUpdateThreadMotionPath(CCmdUI* pCmdUI);
    void OnUpdateFileRun(CCmdUI* pCmdUI);
    void OnUpdateProgramReady(CCmdUI* pCmdUI);
    void OnUpdateEditCommand(CCmdUI* pCmdUI);
    void OnUpdateStylusInsertions(CCmdUI* pCmdUI);
    void OnUpdateBayStatus(CCmdUI* pCmdUI);
    void OnUpdateToggle(CCmdUI* pCmdUI);

    // The builds of the table control that drive motor speed and brakes.
    static bool HasMotorControl(int interfaceType);

private:
    bool IsLocked() const;
    bool IsRunActive() const;
    bool IsDcc() const;

    MainWnd& m_wnd;
    const CInspectionDocument& m_document;

    DECLARE_MESSAGE_MAP()
};
