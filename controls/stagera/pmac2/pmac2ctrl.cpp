#include "pmac2ctrl.h"
#include "controls/stagera/lcd/queueresources.h"
#include "controls/stagera/stageraids.h"
#include "framework/core/trace.h"

IMPLEMENT_DYNAMIC(CPmac2Ctrl, CQueueCtrl)

namespace {
constexpr DWORD kThreadStopMs = 7000;
constexpr double kUnknownCode = 1.0;
}  // namespace

const CQueueBuild kPmac2Build = {kPmac2ResourceBase, "Stagera Control (PMAC), Version 1.0", "PMAC2 Settings", 159};

CPmac2Ctrl::CPmac2Ctrl(const OrnControlSite* site) : CQueueCtrl(site, kPmac2Build) {}

CPmac2Ctrl::~CPmac2Ctrl() {
    if (IsWindow()) DestroyWindow();
    CloseLink();
}

bool CPmac2Ctrl::OpenLink() {
    m_watch = std::make_unique<CMailboxWatch>(m_mailbox, m_state, this);
    m_watch->Start();
    StartEventTimer();
    return true;
}

void CPmac2Ctrl::CloseLink() {
    if (IsWindow()) KillEventTimer();
    if (m_watch) {
        if (!m_watch->Finish(kThreadStopMs)) {
            TRACE("The mailbox thread did not end in time\n");
            // The library may go next: its code must not run on in a thread nobody waited for.
            m_watch->Stop();
        }
        m_watch.reset();
    }
    m_mailbox.Close();
    CSingleLock lock(&m_state.statusLock, true);
    m_state.DeletePoints();
}

// The link runs from the window's creation to its destruction, so neither starts nor stops it.
void CPmac2Ctrl::Start() {}

void CPmac2Ctrl::Stop() {}

double CPmac2Ctrl::GetSoftLimits(short code) {
    if (code == kConfigPortHoldMotion) return MotionHeldAnswer();
    // The report carries six limits; any other code is one this build does not know.
    return code >= 0 && code < kSoftLimitCount ? AskSoftLimit(code) : kUnknownCode;
}
