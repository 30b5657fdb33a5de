// The main window's commands that start the suite's sibling programs and the calculator, reach the help
// and web services and the online manuals, call the outside qualification plug-in and set the robot's
// staging position.
#pragma once
#include <vector>
#include "framework/core/cstring.h"
#include "framework/gui/cmdtarget.h"

class CMachineForRun;
class CInspectionDocument;
class MainWnd;

class CMainWndLaunch : public CCmdTarget {
public:
    enum : UINT {
        ID_VIEW_GAUGE_STUDY = 841,
        ID_CALCULATOR = 842,
        ID_ORNSTAT = 1660,
        ID_WEB_SITE = 2522,
        ID_WEB_SUGGESTION = 2555,
        ID_WEB_ERROR_REPORT = 2556,
        ID_UPDATE_HELP_INDEX = 2557,
        ID_REBUILD_HELP_INDEX = 2558,
        ID_ONLINE_MANUALS = 40284,
        ID_WEB_SUPPORT = 40286,
        ID_WEB_CONTENTS = 40335,
        ID_ROBOT_STAGING = 40193,
        ID_PROFILE_EVALUATOR = 40350,
        ID_WHISKERS_OUT_OF_BAND = 2561,
    };
    static constexpr const char* kPluginName = "libVestrel.so";
    static constexpr const char* kPluginEntry = "DLLFunc1";
    static constexpr const char* kManualsIndex = "Index.pdf";

    // machine: the machine's position, which robot staging offers as the run's stage.
    CMainWndLaunch(MainWnd& wnd, CInspectionDocument& document, const CMachineForRun& machine)
        : m_wnd(wnd), m_document(document), m_machine(machine) {}

    void OnLaunchCommand(UINT nID);
    void OnAutoQualificationSetup();
    void OnRobotStaging();
    // Help/About: the product, its version and the machine interface.
    void OnAbout();
    // Analysis/Profile Evaluator: the whisker plot of the program's points against the CAD model, drawn by
    // the graphics window with the evaluator's length, zone and probe offset.
    void OnProfileEvaluation();
    // Analysis/Whiskers Out of Band Only: the profile-band whiskers of every scanned line show only the hits
    // outside their band; the program keeps the choice on its first step.
    void OnWhiskersOutOfBand();
    void OnUpdateWhiskersOutOfBand(CCmdUI* pCmdUI);
    void OnUpdateNotDuringRun(CCmdUI* pCmdUI);

    // The statistics program and its arguments for the open program: its statistics file, when it has a
    // file, as one argument.
    CString OrnStatProgram() const;
    std::vector<CString> OrnStatArguments() const;
    // Calls the plug-in of that folder, when it has one with the entry; true when it was called.
    static bool CallQualificationPlugin(const CString& folder);

private:
    void OpenManuals();
    MainWnd& m_wnd;
    CInspectionDocument& m_document;
    const CMachineForRun& m_machine;

    DECLARE_MESSAGE_MAP()
};
