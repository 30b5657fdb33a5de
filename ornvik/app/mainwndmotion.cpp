// The motion primitives: every move, mode change, hit count, speed and motor switch of the program goes
// to the table control here, and moves, mode changes and hit counts are written to the trace logs.
#include "framework/core/clock.h"
#include "framework/core/stringtable.h"
#include "framework/core/tracelog.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/logformat.h"
#include "cmdintercept.h"
#include "mainwnd.h"

double LastMoveTarget[3] = {0.0, 0.0, 0.0};
double LastRotaryTarget = 0.0;

namespace {
constexpr int kMeasureMove = 1, kStandOffMove = 2, kIpMove = 3, kHoldMove = 4, kRotaryMove = 5;
constexpr int kMotorWaitMs = 250;
constexpr int kMotorChecksBeforeAsking = 4;

struct InterfaceInfo {
    int type;
    const char* name;
    bool pmac;
    bool directions;
};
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

const InterfaceInfo* FindInterface(int type) {
    for (const InterfaceInfo& info : kInterfaces)
        if (info.type == type) return &info;
    return nullptr;
}
}  // namespace

int MainWnd::PerformMove(int kind, double x, double y, double z, double r, double hold, double rec) {
    if (kind >= kMeasureMove && kind <= kRotaryMove && RefuseUnhomedMove(kind, x, y, z, r)) return -1;
    const bool blend = systemState.blending != 0;
    int result = 1;
    switch (kind) {
        case kMeasureMove:
            m_Stagera.MeasurementMove(x, y, z, rec);
            CmdInterceptLine(FormatString("MP Move: %lf %lf %lf, rec %lf", x, y, z, rec));
            break;
        case kStandOffMove:
        case kIpMove:
            if (blend)
                m_Stagera.AbsoluteBlendMove(x, y, z, rec);
            else
                m_Stagera.AbsoluteMove(x, y, z, rec);
            CmdInterceptLine(FormatString(blend ? "Blend SO/IP: %lf %lf %lf, rec %lf" : "Abs SO/IP: %lf %lf %lf, rec %lf",
                                          x, y, z, rec));
            break;
        case kHoldMove:
            if (blend)
                m_Stagera.AbsoluteBlendMoveHold(x, y, z, rec, hold);
            else
                m_Stagera.AbsoluteMoveHold(x, y, z, rec, hold);
            CmdInterceptLine(FormatString(blend ? "Blend Hold: %lf %lf %lf, rec %lf" : "No Blend Hold: %lf %lf %lf, rec %lf",
                                          x, y, z, hold));
            // Callers read neither the result nor the target of a hold move.
            result = -1;
            break;
        case kRotaryMove:
            if (m_bDcc && systemState.machineFlags.TestBits(CMMflags::RotaryAxis)) {
                m_Stagera.AbsoluteRotaryMove(r);
                LastRotaryTarget = r;
                CmdInterceptLine(FormatString("Rotary Move: %lf", r));
            }
            break;
        default:
            result = -1;
            break;
    }
    WriteTraceLog(LOG_DCC, MoveLogFormat(kind, x, y, z, r, rec), "MainWnd::PerformMove", session.command, 0);
    if (result == 1) {
        LastMoveTarget[0] = x;
        LastMoveTarget[1] = y;
        LastMoveTarget[2] = z;
    }
    return result;
}

int MainWnd::ActivateModeDCC(int reason) {
    if (m_Stagera.IsDCC()) return 1;
    m_Stagera.ModeDCC();
    RefreshMotorBar();
    CmdInterceptLine(FormatString("DCC Mode, (%d)", reason));
    WriteTraceLog(LOG_DCC, "DCC Mode", "MainWnd::ActivateModeDCC", session.command, UINT(reason));
    return 1;
}

int MainWnd::ActivateModeJOY(int reason) {
    m_Stagera.ModeJOY();
    RefreshMotorBar();
    CmdInterceptLine(FormatString("Joystick Mode, (%d)", reason));
    WriteTraceLog(LOG_DCC, "Joystcick Mode", "MainWnd::ActivateModeJOY", session.command, UINT(reason));
    return 1;
}

int MainWnd::SetReqNoOfHits(int count, int reason) {
    m_Stagera.ReqPts(short(session.requiredHits));
    CmdInterceptLine(FormatString("Set No. of Hits %d (%d)", count, reason));
    WriteTraceLog(LOG_GENERAL, FormatString("Set Required Hit to %d", session.requiredHits), "MainWnd::SetReqNoOfHits",
                  session.command, UINT(reason));
    return 1;
}

int MainWnd::SetProbingSpeed(double speed) {
    m_Stagera.SetProbingSpeed(speed);
    CmdInterceptLine(FormatString("Probing Speed %.*lf", 4, speed));
    return 1;
}

int MainWnd::SetTraverseSpeed(double speed) {
    m_Stagera.SetTraverseSpeed(speed);
    CmdInterceptLine(speed < 0 ? FormatString("Back-off distance set to : %.*lf", 4, -speed)
                               : FormatString("Traverse Speed %.*lf", 4, speed));
    return 1;
}

int MainWnd::SwitchMotors(int reason, int on, int wait) {
    if (!on) {
        m_Stagera.MotorsOff();
        RefreshMotorBar();
        CmdInterceptLine(FormatString("Toggle Motors Off, (%d)", reason));
        return 1;
    }
    if (m_Stagera.IsMotorOn()) return 1;
    m_StatusWnd.FlashText("Turning Motors On...", UINT(wait));
    m_Stagera.MotorsOn();
    CmdInterceptLine(FormatString("Toggle Motors On, (%d)", reason));
    for (int n = 0;; ++n) {
        if (m_Stagera.IsMotorOn()) {
            RefreshMotorBar();
            return 1;
        }
        if (n >= kMotorChecksBeforeAsking &&
            AfxMessageBox("Press < OK > to start the motors.", MB_OKCANCEL | MB_ICONEXCLAMATION) == IDCANCEL)
            return 0;
        ShowPrompt(FormatString("%d", n));
        CClock::SleepMs(kMotorWaitMs);
    }
}

bool MainWnd::IsPmacInterface() {
    const InterfaceInfo* info = FindInterface(m_Stagera.InterfaceType());
    return info && info->pmac;
}

bool MainWnd::SupportsAutoDirection() {
    const InterfaceInfo* info = FindInterface(m_Stagera.InterfaceType());
    return info && info->directions;
}

CString MainWnd::GetInterfaceName(int type) {
    const InterfaceInfo* info = FindInterface(type < 0 ? m_Stagera.InterfaceType() : type);
    return info && info->name ? CString(info->name) : AfxLoadString(1257);
}
