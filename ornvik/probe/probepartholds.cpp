// The stylus change at the table control's holds: staging through the rack, the head indexed at a path's
// end, and the prompt of a manually indexed head.
#include <cmath>
#include "probepart.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/wnd.h"
#include "ornvik/machine/hosts/pivotra.h"
#include "ornvik/machine/hosts/stagera.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/machineforprobe.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/probe/runforprobe.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/probe/records/stylus.h"

namespace {
constexpr int kReasonPrompt = 10, kReasonHoldPrompt = 13, kReasonStylusPrompt = 14;
constexpr UINT kStylusChangePrompt = 559;

bool RackInUse() { return systemState.machineFlags.TestBits(CMMflags::Scr200 | CMMflags::Mcr20); }
bool ManuallyIndexedHead() {
    // A missing entry gives -1, which lies outside the range and so counts as not manually
    // indexed. Model 18 gives true, model 20 false.
    const int model = AfxGetProfile().GetProfileInt("PROBE SYSTEM", "Probe Head Model", -1);
    return model >= 17 && model <= 19;
}
}  // namespace

void CProbePart::OnStylusHold(int code) {
    CPivotra& head = m_host.Head();
    StylusDb& db = TheStylusDb();
    switch (code) {
        case CScr200Rack::kHoldStageIn:
            // A motorised head is turned to the rack's home angles, 0 and 0 when none are stored.
            // Otherwise the stylus with the number -1 is selected for the staging, and nothing
            // happens if the database has none.
            if (m_host.MotorizedHead()) {
                head.Goto(AfxGetProfile().GetProfileDouble("SCR200", "PH9 Home A", 0.0),
                          AfxGetProfile().GetProfileDouble("SCR200", "PH9 Home B", 0.0));
                m_host.InterceptLine("In Position Case -1 Staging into Rack, PH9 Goto A/B");
            } else if (const Stylus_tp* staging = db.FindStylus(-1)) {
                db.SelectStylus(staging->id, staging->qualType);
                m_host.InterceptLine("In Position Case -1 Staging into Rack, Get Stylus");
            }
            break;
        case CScr200Rack::kHoldStageOut:
            if (m_host.MotorizedHead()) {
                if (const Stylus_tp* stylus = db.GetCurrent(); stylus && HeadAwayFrom(*stylus))
                    head.Goto(stylus->angleA, stylus->angleB);
                m_host.InterceptLine("In Position Case -2");
            }
            // The confirmation that SetRackConfirmed gave ends with this staging, with or without
            // a motorised head.
            m_bStylusChangePending = false;
            break;
        case CScr200Rack::kHoldDropOff:
            m_rack.RecordDrop();
            m_host.InterceptLine("In Position Case -3, Drop off Module");
            break;
        case CScr200Rack::kHoldPickUp:
            // Recorded before the step can end, so that the run goes on with the rack's state up
            // to date. The step end below goes straight to the run and does not look at
            // m_bStylusChangeHoldsStep.
            m_rack.RecordPickUp();
            m_host.InterceptLine("In Position Case -4, Pick Up Module");
            // A run's stylus step through the rack ends when the module is on the probe.
            if (m_host.Features().runStatus.Active() && masterStep && masterStep->kind == kKindStylus &&
                masterStep->methodId == ID_STYLUS_CHANGE)
                m_pRun->AutoStepComplete();
            break;
        case kHoldAdjustHead:
            if (m_host.MotorizedHead()) AdjustHeadAtPathEnd();
            break;
        case kHoldPrompt:
            // The hold code has no room for a stylus number, so SetPendingStylus must have been
            // called before the path reaches this hold.
            PromptStylusChange(m_nPendingStylus, kReasonHoldPrompt, "In Position Case -11, Auto Prompt");
            break;
        default:
            ChangeStylusAtHold(code);
            break;
    }
}

// The head reports its angles to a tenth of a degree.
bool CProbePart::HeadAwayFrom(const Stylus_tp& stylus) {
    constexpr double kAngleTolerance = 0.05;
    CPivotra& head = m_host.Head();
    // One angle out of place is enough. With the stylus at 45.0 a reading of 45.04 counts as in
    // place and 45.1 as away, which spares the head a needless index.
    return std::fabs(head.GetA() - stylus.angleA) > kAngleTolerance ||
           std::fabs(head.GetB() - stylus.angleB) > kAngleTolerance;
}

void CProbePart::AdjustHeadAtPathEnd() {
    StylusDb& db = TheStylusDb();
    const Stylus_tp* stylus = db.GetCurrent();
    if (!stylus) {
        m_host.InterceptLine("In Position Case -10, NULL RECORD");
        return;
    }
    // With a rack only the module in the probe may be indexed to.
    if (HeadAwayFrom(*stylus) && (!RackInUse() || stylus->bay == m_rack.GetLoadedBay()))
        m_host.Head().Goto(stylus->angleA, stylus->angleB);
    // Selected even when the head stays where it is, be it already at the angles or held back by
    // the rack.
    db.SelectStylus(stylus->id, stylus->qualType);
    m_host.InterceptLine("In Position Case -10, Adjust PH 9");
}

void CProbePart::ChangeStylusAtHold(int number) {
    StylusDb& db = TheStylusDb();
    const Stylus_tp* stylus = db.FindStylus(number);
    if (!stylus) return;
    bool rackMoved = false;
    // The rack moves during a run alone. With bay 2 loaded, a stylus of bay 2 needs just the head,
    // while one of bay 5 queues a pick-up.
    if (RackInUse() && m_host.Features().runStatus.Active()) {
        if (stylus->bay == m_rack.GetLoadedBay())
            TRACE("No Rack move required");
        else
            rackMoved = QueueRackPickUp(*stylus);
    }
    // Once rack moves are queued the head must not turn here, as the module for these angles is
    // not on the probe yet.
    if (m_host.MotorizedHead() && !rackMoved) {
        db.SelectStylus(stylus->id, stylus->qualType);
        m_host.Head().Goto(stylus->angleA, stylus->angleB);
        m_host.Frame()->Invalidate();
        m_host.InterceptLine("In Position default, Adjust PH 9");
    }
    if (ManuallyIndexedHead()) PromptStylusChange(number, kReasonStylusPrompt, "In Position default, Auto Prompt");
}

// The moves go in ahead of the rest of the path, which waits behind the hold.
bool CProbePart::QueueRackPickUp(const Stylus_tp& stylus) {
    CStagera& table = m_host.Table();
    table.BufferInsertModeOn();
    // The result is kept until insert mode is off again, so that a refused pick-up does not leave
    // later moves going in ahead of the path.
    const bool queued = m_rack.PickUp(stylus.bay, true);
    table.BufferInsertModeOff();
    return queued;
}

void CProbePart::PromptStylusChange(int stylus, int reason, const char* logLine) {
    // Joystick mode lets the operator drive clear while the message is open. The read-out point is
    // taken on both sides of it because the machine may stand elsewhere afterwards, and DCC mode
    // returns only after OK.
    m_pMachine->ActivateModeJOY(kReasonPrompt);
    m_pMachine->TakePointAtDRO();
    StylusDb& db = TheStylusDb();
    Stylus_tp* record = db.FindStylus(stylus);
    AfxMessageBox(AfxFormatStringId(kStylusChangePrompt, stylus, Stylus_tp::GetLabel(record).c_str()).c_str(),
                  MB_OK | MB_ICONEXCLAMATION);
    m_pMachine->TakePointAtDRO();
    m_pMachine->ActivateModeDCC(reason);
    // Selected after the operator has confirmed the change. An unknown number still prompts, but
    // the current stylus stays.
    if (record) db.SelectStylus(record->id, record->qualType);
    m_host.RedrawStatus();
    m_host.InterceptLine(logLine);
}
