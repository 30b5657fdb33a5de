// The main window's read-out commands: the full read-out switched on and off with the bars it replaces,
// its machine or part coordinates, the decimals of the read-outs and of the report, and the Pimora bar's
// digit height.
#pragma once
#include "framework/gui/cmdtarget.h"

class CMachinePart;
class CReadoutHost;

class CReadoutCommands : public CCmdTarget {
public:
    enum : UINT {
        ID_TOGGLE_FULL_DRO = 5095,
        ID_FULL_DRO_MCS = 40234,
        ID_FULL_DRO_PCS = 40235,
        ID_ANGLE_PRECISION_2 = 382,
        ID_ANGLE_PRECISION_4 = 384,
        ID_REPORT_PRECISION_2 = 40173,
        ID_REPORT_PRECISION_6 = 40177,
        ID_REPORT_PRECISION_DEFAULT = 40178,
        ID_DRO_PRECISION_2 = 40215,
        ID_DRO_PRECISION_5 = 40218,
        ID_PIM_HEIGHT_SMALL = 40219,
        ID_PIM_HEIGHT_LARGE = 40221,
        ID_ZERO_X = 5219,
        ID_ZERO_Y = 5220,
        ID_ZERO_Z = 5658,
        ID_ZERO_A = 27,
    };

    CReadoutCommands(CReadoutHost& host, CMachinePart& machine) : m_host(host), m_machine(machine) {}

    // Command 5095: while the full read-out is on, the Graphic Controls bar and the small read-out are
    // put away, and they come back as they were when it was switched on.
    void OnToggleFullDro();
    // Commands 40234 and 40235 both invert the machine-coordinates flag of the read-outs.
    void OnFullDroFrame();
    void OnPrecisionCommand(UINT nID);
    // Commands 5219, 5220 and 5658 toggle the axis zero of each read-out bar that is shown; 27 the
    // rotary zero of the full read-out, shown or not.
    void OnZero(UINT nID);

private:
    void OnUpdateReadout(CCmdUI* pCmdUI);
    void OnFullDroFrameRange(UINT nID);
    CReadoutHost& m_host;
    CMachinePart& m_machine;

    DECLARE_MESSAGE_MAP()
};
