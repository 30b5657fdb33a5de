/*
 * Runs the table control over a serial line. StartLink opens the port, starts the watch thread on
 * it and on the shared m_state, then starts the event timer and queues a settings request. Stop
 * takes this down again and drops the undelivered points. Start, Invoke and OpenLink all lead to
 * StartLink, and GetSoftLimits answers from the shared state, a latched position or a query.
 */
#include "lcdctrl.h"
#include "controls/stagera/stageraids.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "platform/pmac/protocol/reportline.h"
#include "queueresources.h"

IMPLEMENT_DYNAMIC(CLcdCtrl, CQueueCtrl)

namespace {
constexpr const char* kPortName = "COM1";
constexpr DWORD kBaudRate = 19200;
constexpr double kUnknownCode = 1.0;

bool OpenPort(CSerialPort& port) {
    CSerialConfig config;
    config.baudRate = kBaudRate;
    if (port.Open(kPortName) && port.Configure(config) && port.SetDTR(true) && port.SetRTS(true)) return true;
    // Reached also when the port opened but a later step failed, so a failure leaves no open port
    // behind.
    port.Close();
    return false;
}
}  // namespace

const CQueueBuild kLcdBuild = {kLcdResourceBase, "Stagera Control (PMAC1 - Serial), Version 6.2.5.3", "PMAC Settings",
                               299};

CLcdCtrl::CLcdCtrl(const OrnControlSite* site) : CQueueCtrl(site, kLcdBuild) {}

CLcdCtrl::~CLcdCtrl() {
    if (IsWindow()) DestroyWindow();
    // Covers a link still running without a window; with no watch left it only drops the points.
    Stop();
}

LONG CLcdCtrl::Invoke(DISPID dispid, WORD kind, const COleVariantArray& args, COleVariant& result) {
    // Start is taken out of the normal dispatch because the void Start() loses the result of
    // StartLink, which the caller should get as an error code.
    if (dispid != dispidStart || !(kind & DISPATCH_METHOD)) return CQueueCtrl::Invoke(dispid, kind, args, result);
    if (!args.empty()) return DISP_E_BADPARAMCOUNT;
    result = COleVariant();
    return StartLink() ? S_OK : kCtlDeviceUnavailable;
}

void CLcdCtrl::Start() { StartLink(); }

bool CLcdCtrl::StartLink() {
    if (m_watch) Stop();
    if (!OpenPort(m_port)) {
        TRACE("%s %s\n", AfxLoadString(IDS_QUEUE_NO_PORT).c_str(), m_port.GetLastError().c_str());
        return false;
    }
    m_watch = std::make_unique<CSerialWatch>(m_port, m_state, this, &OpenPort);
    if (!m_watch->Start()) TRACE("Create failed\n");
    StartEventTimer();
    m_state.Queue(kAskSettings);
    return true;
}

void CLcdCtrl::Stop() {
    if (IsWindow()) KillEventTimer();
    if (m_watch) {
        // The thread is told to end before its port is closed under it. The watch holds m_port and
        // m_state by reference, so it is finished and destroyed while both still exist.
        m_watch->KillEvent().SetEvent();
        m_port.SetDTR(false);
        m_port.Purge(PURGE_RXCLEAR | PURGE_TXCLEAR);
        m_port.Close();
        m_watch->Finish();
        m_watch.reset();
        // The thread may have opened the line again just before it ended.
        m_port.Close();
    }
    // Runs even when no link was up; the lock is needed because m_state is shared.
    CSingleLock lock(&m_state.statusLock, true);
    m_state.DeletePoints();
}

double CLcdCtrl::GetSoftLimits(short code) {
    switch (code) {
    case 9: {
        CSingleLock lock(&m_state.statusLock, true);
        // Code 9 answers 1 when the machine stands still and 0 while it moves.
        return m_state.Flag(QF_MOVING) ? 0.0 : 1.0;
    }
    case 10:
        // Code 10 latches the position and codes 11 to 14 read the latch, so the four values
        // belong together: 13 returns m_snapshot[2]. Before the first code 10 they return 0.
        StoredPosition(m_snapshot);
        TRACE("pos0 = %lf, pos1 = %lf, pos2 = %lf\n", m_snapshot[0], m_snapshot[1], m_snapshot[2]);
        return 1.0;
    case 11:
    case 12:
    case 13:
    case 14: return m_snapshot[code - 11];
    case kConfigPortHoldMotion: return MotionHeldAnswer();
    default:
        // The report carries six limits; any other code is one this build does not know.
        return code >= 0 && code < kSoftLimitCount ? AskSoftLimit(code) : kUnknownCode;
    }
}
