// The machine part: its commands, the interface of the table control and the busy message box. Its motion,
// motors and homing, machine link, set-up, digital lines, program-ready window, robot stage, drive-to windows
// and read-outs are in files of their own.
#include "machinepart.h"
#include <initializer_list>
#include "controls/stagera/stageraids.h"
#include "framework/core/oneof.h"
#include "framework/core/stringtable.h"
#include "ornvik/machine/fulldrodlg.h"
#include "ornvik/machine/hosts/stagera.h"
#include "ornvik/machine/motorstatusbar.h"
#include "ornvik/model/commandids.h"
#include "ornvik/ui/genmsgbox.h"

namespace {
constexpr short kPortConfigDialog = 0;

// One row for each interface type the program knows: its display name, whether it counts as PMAC,
// and whether it can sense the probing direction. name may be null.
struct InterfaceInfo {
    int type;
    const char* name;
    bool pmac;
    bool directions;
};
// The type numbers have gaps, so a row is found by its type and never by its index. Type 6 has no
// name and is shown with the text from the string table. A new type needs a row here, or it counts
// as neither PMAC nor able to sense directions.
constexpr InterfaceInfo kInterfaces[] = {
    {1, "ProCounter Interface", false, true},
    {2, "Heidenhain VRZ775 Interface", false, false},
    {3, "Heidenhain ND960 / VRZ760 Interface", false, false},
    {4, "PMAC Interface", true, true},
    {5, "Tech80 Interface", false, true},
    {6, nullptr, false, true},
    {10, "PMAC 1 with Sound Card Joystick", true, true},
    {11, "PMAC 2 with Sound Card Joystick", true, true},
    {12, "PMAC Mini with Sound Card Joystick", true, true},
    {14, "ProCounter II USB Standard Probe", false, true},
    {15, "Procounter II USB with MSP2 - Touch Probe Mode", false, true},
    {16, "Procounter II USB with MSP2 - Scan Mode", false, true},
    {17, "PMAC PC-104 with USB", true, true},
    {35, "PMAC Mini with Sound Card Joystick", true, true},
    {101, "CMM Interface Simulator, Stgra16.ocx", false, true},
};

// Null for a type without a row, which each caller has to test. A pointer that is returned stays
// valid, as the table is constant and static.
const InterfaceInfo* FindInterface(int type) {
    for (const InterfaceInfo& info : kInterfaces)
        if (info.type == type) return &info;
    return nullptr;
}
}  // namespace

// The ranges with the same id at both ends are there because ON_COMMAND_RANGE passes the id to its
// handler, while an ON_COMMAND handler gets no argument; this lets one handler serve several
// separate ids. A true range takes in every id between its ends, so a new command id that falls
// inside one would reach that handler too.
BEGIN_MESSAGE_MAP(CMachinePart, CCmdTarget)
    ON_COMMAND(ID_TOGGLE_MOTORS, OnToggleMotors)
    ON_COMMAND(ID_HOME_MACHINE, OnHomeMachine)
    ON_COMMAND(ID_HOME_SYSTEM, OnHomeSystem)
    ON_COMMAND(ID_START_SIMULATOR, OnStartSimulator)
    ON_UPDATE_COMMAND_UI(ID_START_SIMULATOR, OnUpdateStartSimulator)
    ON_COMMAND(ID_SYSTEM_ADMINISTRATION, OnSystemAdministration)
    ON_COMMAND(ID_SINGLE_STEP, OnSingleStep)
    ON_COMMAND(ID_TOGGLE_MOTOR_SPEED, OnToggleMotorSpeed)
    ON_COMMAND_RANGE(ID_BRAKE_X, ID_BRAKE_Z, OnBrakes)
    ON_COMMAND_RANGE(ID_BRAKES_ENGAGE, ID_BRAKES_RELEASE, OnBrakes)
    ON_COMMAND(ID_INTERFACE_CONFIGURATION, OnInterfaceConfiguration)
    ON_COMMAND(ID_ABOUT_INTERFACE, OnAboutInterface)
    ON_COMMAND(ID_RECORD_POINT, OnRecordPoint)
    ON_UPDATE_COMMAND_UI(ID_RECORD_POINT, OnUpdateRecordPoint)
    ON_COMMAND_RANGE(ID_ROBOT_STAGE_START, ID_ROBOT_STAGE_END, OnRobotStage)
    ON_COMMAND_RANGE(ID_ROBOT_STAGE, ID_ROBOT_STAGE, OnRobotStage)
    ON_COMMAND(ID_DCC_OPTIONS, OnDccOptions)
    ON_COMMAND(ID_VIEW_DRO, OnViewDro)
    ON_COMMAND(ID_TARGET_HOMING, OnTargetHoming)
    ON_UPDATE_COMMAND_UI_RANGE(CFullDroDlg::IDC_ZERO_R, CFullDroDlg::IDC_ZERO_R, OnUpdateBarControl)
    ON_UPDATE_COMMAND_UI_RANGE(CFullDroDlg::IDC_Z, CFullDroDlg::IDC_R, OnUpdateBarControl)
    ON_UPDATE_COMMAND_UI_RANGE(CFullDroDlg::IDC_X, CFullDroDlg::IDC_Y, OnUpdateBarControl)
    ON_UPDATE_COMMAND_UI_RANGE(CFullDroDlg::IDC_ZERO_X, CFullDroDlg::IDC_ZERO_Y, OnUpdateBarControl)
    ON_UPDATE_COMMAND_UI_RANGE(CFullDroDlg::IDC_R_FRAME, CFullDroDlg::IDC_R_FRAME, OnUpdateBarControl)
    ON_UPDATE_COMMAND_UI_RANGE(CFullDroDlg::IDC_ZERO_Z, CFullDroDlg::IDC_ZERO_Z, OnUpdateBarControl)
    ON_UPDATE_COMMAND_UI_RANGE(CMotorStatusBar::IDC_BACKOFF, CMotorStatusBar::IDC_BACKOFF, OnUpdateBarControl)
    ON_COMMAND_RANGE(ID_DIO_STOP_SET, ID_DIO_NO_FIXTURE, OnProgramReadyCommand)
    ON_COMMAND_RANGE(ID_DIO_FIXTURE_LOST, ID_DIO_FIXTURE_LOST, OnProgramReadyCommand)
    ON_COMMAND_RANGE(ID_DIO_NOT_AT_STAGE, ID_DIO_NOT_AT_STAGE, OnProgramReadyCommand)
    ON_COMMAND_RANGE(ID_DIO_READY_MESSAGE, ID_DIO_READY_MESSAGE, OnProgramReadyCommand)
    ON_COMMAND_RANGE(ID_DIO_PAUSED, ID_DIO_PAUSED, OnProgramReadyCommand)
    ON_COMMAND_RANGE(ID_PROGRAM_READY, ID_PROGRAM_READY, OnProgramReadyCommand)
    ON_COMMAND_RANGE(ID_STANDBY_SCREEN, ID_OOT_MESSAGE, OnProgramReadyCommand)
    ON_COMMAND(ID_DIO_LOAD_INDEXED, OnDigitalProgramSelect)
    ON_COMMAND(ID_MOVE_TO_STAGE, OnMoveToStagePosition)
    ON_COMMAND(ID_DIO_FIXTURE_REMOVED, OnFixtureRemoved)
    ON_COMMAND(ID_CLOSE_PROGRAM_READY, CloseProgramReady)
    ON_COMMAND(ID_DIGITAL_OPTIONS, OnDigitalOptions)
    ON_COMMAND(ID_PMD_CONTROL_PANEL, OnStartPmdControlPanel)
    ON_COMMAND(ID_VIEW_MOTION_MAP, OnViewMotionMap)
    ON_COMMAND(ID_COMPENSATION_TOOL, OnCompensationTool)
END_MESSAGE_MAP()

CMachinePart::CMachinePart(CMachinePartHost& host, CStagera& stagera) : m_host(host), m_Stagera(stagera) {}

CMachinePart::~CMachinePart() = default;

// Asks the table control for its type on each call and keeps no copy, so the answer follows a
// change of interface. An unlisted type answers false.
bool CMachinePart::IsPmacInterface() {
    const InterfaceInfo* info = FindInterface(m_Stagera.InterfaceType());
    return info && info->pmac;
}

bool CMachinePart::SupportsAutoDirection() {
    const InterfaceInfo* info = FindInterface(m_Stagera.InterfaceType());
    return info && info->directions;
}

// A negative type means the interface in use. Type 5 gives "Tech80 Interface"; type 6, which has
// no name, and an unlisted one such as 7 both give string 1257.
CString CMachinePart::GetInterfaceName(int type) {
    const InterfaceInfo* info = FindInterface(type < 0 ? m_Stagera.InterfaceType() : type);
    return info && info->name ? CString(info->name) : AfxLoadString(1257);
}

void CMachinePart::OnInterfaceConfiguration() { m_Stagera.ConfigPort(kPortConfigDialog); }

void CMachinePart::OnAboutInterface() {
    // Closes the busy box first, so that no earlier message stays up beside the about text.
    CloseGenMsgBox();
    const int type = m_Stagera.InterfaceType();
    // These are the PMAC rows except type 4, which shows its name in the message box like the
    // other interfaces. IsPmacInterface therefore can't replace the list, and a new type that is
    // to use the control's own box must be added here.
    if (IsOneOf(type, {10, 11, 12, 17, 35}))
        m_Stagera.AboutBox();
    else
        OpenGenMsgBox(GetInterfaceName(type), "", true, true);
}

void CMachinePart::OpenGenMsgBox(const CString& text, const CString& second, bool beep, bool autoClose) {
    // Open may give no box; the texts are then dropped and the caller isn't told.
    if (GenMsgBox* box = GenMsgBox::Open(m_host.Frame(), 0, 0, beep, autoClose))
        box->SetText(text.c_str(), second.c_str());
}

// Acts on whichever box is current, as this class keeps no pointer to the one it opened. Callers
// may use it without knowing who opened the box.
void CMachinePart::CloseGenMsgBox() { GenMsgBox::CloseCurrent(); }
