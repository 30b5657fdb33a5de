// The stylus change with what the machine needs, and the styli of a program: the check before a run and
// the records a just-opened program needs.
#include <cmath>
#include "framework/core/clock.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/programforprobe.h"
#include "ornvik/probe/machineforprobe.h"
#include "ornvik/probe/measureforprobe.h"
#include "ornvik/probe/probeforstyluschange.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/probe/stylushost.h"

namespace {
constexpr DWORD kOptionScr200 = 0x40;
constexpr DWORD kOptionMcr20 = 0x40000;
// Either bit sends ChangeStylus through ChangeAtRack, which then also looks after a motorised
// head; ChangeAtHead runs only when both bits are clear.
constexpr DWORD kRackOptions = kOptionScr200 | kOptionMcr20;

constexpr UINT kIdsRackNotRegistered = 208;
constexpr UINT kIdsSafeBeforeHead = 212;
constexpr UINT kIdsSafeBeforeRotation = 27;
constexpr UINT kIdsSafeBeforeRack = 211;
constexpr UINT kIdsManualHeadChange = 559;
constexpr UINT kIdsHardProbeChange = 49;
constexpr UINT kIdsStillInDcc = 4130001;
constexpr UINT kIdsFeatureWithoutStylus = 4130003, kIdsProgramStylusMissing = 4130004;

// The reasons the mode switches log.
constexpr int kReasonHeadPrompt = 26;
constexpr int kReasonHeadPromptDone = 44;
constexpr int kReasonManualHead = 27;
constexpr int kReasonManualHeadDone = 45;

constexpr int kHeadSettleMs = 1500;
constexpr int kFirstBay = 1, kLastBay = 6;

// SCR200 wins when both bits are set, as in GetChangeMode: options 0x40040 read the "SCR200"
// section. A missing entry gives 0, so the rack counts as offline.
bool RackOnline(DWORD options) {
    return AfxGetProfile().GetProfileInt(options & kOptionScr200 ? "SCR200" : "MCR20", "Rack 0 OnLine", 0) != 0;
}

// 0, also the default for a missing entry, lets the prompts of CheckProgramStyli and the joystick
// prompt of ChangeAtHead appear; other values skip them.
int ShowMode() { return AfxGetProfile().GetProfileInt("Showcode", "Showmode", 0); }

bool HasMotionPath(const ent_tp& step) { return step.motionPath && step.motionPath->GetSize() > 0; }

bool TakesNoStylus(const ent_tp& step) { return step.kind == kKindStep || step.kind == kKindHeader; }

// Runs the event loop until the condition holds or the clock has passed the time; the condition's answer.
template <class Done>
bool PumpUntil(CStylusHost& host, std::int64_t ms, Done done) {
    const std::int64_t until = CClock::NowMs() + ms;
    while (!done()) {
        // The condition is asked once more at the deadline, so a change brought by the last
        // PumpEvents still counts.
        if (CClock::NowMs() >= until) return done();
        host.PumpEvents();
    }
    return true;
}
}  // namespace

int StylusDb::GetChangeMode() const {
    // Without a host both answers stay empty and the mode comes out as 1, manual.
    const DWORD options = stylusHost ? stylusHost->OptionWord() : 0;
    const bool head = stylusHost && stylusHost->MotorizedHeadOption();
    if (options & kOptionScr200) return head ? 6 : 4;
    if (options & kOptionMcr20) return head ? 5 : 3;
    return head ? 2 : 1;
}

// The head control reports the angles it was sent: they compare exactly.
bool StylusDb::IsHeadAt(double a, double b) const {
    // True here means there is nothing to turn, so callers that test for a head away from its
    // angles do nothing.
    if (!stylusHost || !stylusHost->MotorizedHeadOption()) return true;
    return stylusHost->HeadAngleA() == a && stylusHost->HeadAngleB() == b;
}

void StylusDb::IndexHeadTo(const Stylus_tp& stylus) {
    // IsHeadAt answers true without a host, so the host is used here only when there is one.
    if (!IsHeadAt(stylus.angleA, stylus.angleB)) stylusHost->IndexHead(stylus.angleA, stylus.angleB);
}

// The order matters: the stylus is selected first, the rack or head then works from m_current, the
// manual prompt follows, and the step is recorded only after these have succeeded. A failure at
// the manual prompt or the recording leaves the new stylus selected; only a failed rack pick-up
// goes back to the old one.
bool StylusDb::ChangeStylus(int id, bool force, bool confirm, bool record) {
    if (id < 0) return false;
    // False also when the stylus is already current, so a caller that accepts this case must test
    // for it first, as CheckProgramStyli does.
    if (m_current && m_current->id == id && !force) return false;
    // Must be read before SelectStylus moves m_current; ChangeAtRack needs it to undo the
    // selection.
    const int previousId = m_current ? m_current->id : -1;
    // An empty database makes no stylus current: there is nothing to change to.
    if (!SelectStylus(id, 0) || !m_current) return false;
    if (!stylusHost) return false;
    CStylusHost& host = *stylusHost;

    bool handled = false;
    if (host.OptionWord() & kRackOptions) {
        if (!ChangeAtRack(*m_current, previousId, confirm, handled)) return false;
    } else if (host.MotorizedHeadOption()) {
        ChangeAtHead(*m_current);
    }
    if (host.IsRunActive() && host.ManualIndexingHead() && m_current && !PromptManualHead(*m_current)) return false;
    if (record) {
        if (!RecordChange()) return false;
        host.SaveRecoveryFile();
    }
    host.Repaint();
    if (host.IsRunActive() && host.HardProbeMode()) PromptHardProbe();
    // handled is set when the rack has ended the step or its follow-up will, so one change does
    // not end the step twice.
    if (!handled) probe->AutoStepComplete();
    return true;
}

// True lets ChangeStylus carry on, even when the rack had nothing to do; false means the pick-up
// failed. handled says who ends the step and is left alone on the paths where ChangeStylus should.
bool StylusDb::ChangeAtRack(const Stylus_tp& stylus, int previousId, bool confirm, bool& handled) {
    CStylusHost& host = *stylusHost;
    const DWORD options = host.OptionWord();
    if (!RackOnline(options)) {
        if (stylus.bay != -1)
            host.MessageBox(AfxLoadString(kIdsRackNotRegistered), MB_OK | MB_ICONEXCLAMATION, kIdsRackNotRegistered);
        return true;
    }
    // A stylus outside bays 1 to 6 needs no pick-up: bay 0 or 7 returns true with handled still
    // false, and the change goes on as a mere selection.
    if (stylus.bay < kFirstBay || stylus.bay > kLastBay) return true;
    if (stylus.bay != probe->LoadedBay()) {
        if (!probe->RackPickUp(stylus.bay, confirm)) {
            // The new stylus was made current before the pick-up, so the selection is taken back
            // to match the probe. With no earlier stylus (-1) none stays current.
            if (previousId >= 0)
                SelectStylus(previousId, 0);
            else
                SetCurrent(nullptr);
            return false;
        }
        // The rack's follow-up ends the run's step once the module is on the probe.
        handled = true;
        return true;
    }
    // From here the right module is already on the probe and only the head angles can differ.
    if (!host.MotorizedHeadOption()) return true;
    const bool atAngles = IsHeadAt(stylus.angleA, stylus.angleB);
    if (!host.IsRunActive()) {
        if (!atAngles) {
            host.MessageBox(AfxLoadString(kIdsSafeBeforeHead), MB_OK | MB_ICONEXCLAMATION, kIdsSafeBeforeHead);
            host.IndexHead(stylus.angleA, stylus.angleB);
        }
        return true;
    }
    if (!measure->IsPcs1Established()) {
        if (!atAngles) {
            host.StopRunWatchdog();
            host.MessageBox(AfxLoadString(kIdsSafeBeforeRotation), MB_OK | MB_ICONEXCLAMATION, kIdsSafeBeforeRotation);
            host.IndexHead(stylus.angleA, stylus.angleB);
        }
    } else {
        const ent_tp* step = host.CurrentRunStep();
        // Only up to feature 1 is the head turned here; at feature 5, for example, it is left
        // alone and the step just ends.
        if (step && step->featureNumber <= 1 && !atAngles) host.IndexHead(stylus.angleA, stylus.angleB);
    }
    // The step ends here, once: the change must not end it a second time.
    handled = true;
    probe->AutoStepComplete();
    return true;
}

// Outside a run, or on a machine without DCC, the head is indexed at once or after a prompt. In a
// DCC run the choice depends on PCS 1 and on how far the run has come.
void StylusDb::ChangeAtHead(const Stylus_tp& stylus) {
    CStylusHost& host = *stylusHost;
    const bool atAngles = IsHeadAt(stylus.angleA, stylus.angleB);
    auto promptRotation = [&] {
        host.MessageBox(AfxLoadString(kIdsSafeBeforeRotation), MB_OK | MB_ICONEXCLAMATION, kIdsSafeBeforeRotation);
    };
    if (!host.IsDccMachine()) {
        if (!atAngles && stylus.hasHeadAngles == 1) {
            promptRotation();
            host.IndexHead(stylus.angleA, stylus.angleB);
        }
        return;
    }
    if (!host.IsRunActive()) {
        // Sent even when the head already stands at the angles.
        host.IndexHead(stylus.angleA, stylus.angleB);
        return;
    }
    if (!measure->IsPcs1Established()) {
        if (!atAngles && stylus.hasHeadAngles == 1) {
            promptRotation();
            host.IndexHead(stylus.angleA, stylus.angleB);
            // The condition never holds, so this is a plain wait of 1500 ms that keeps events
            // flowing while the head turns.
            PumpUntil(host, kHeadSettleMs, [] { return false; });
        }
        return;
    }
    const ent_tp* step = host.CurrentRunStep();
    // From feature 2 on this method does not index the head itself; a step without a motion path
    // only brings the prompt.
    if (step && step->featureNumber > 1) {
        // The step's own motion path turns the head at its first point.
        if (!HasMotionPath(*step)) {
            host.StopRunWatchdog();
            promptRotation();
        }
        return;
    }
    if (ShowMode() == 0 && !atAngles) {
        // Joystick mode covers the time the prompt is open; DCC must be back before IndexHead
        // below.
        machine->ActivateModeJOY(kReasonHeadPrompt);
        host.StopRunWatchdog();
        promptRotation();
        machine->ActivateModeDCC(kReasonHeadPromptDone);
    }
    host.IndexHead(stylus.angleA, stylus.angleB);
}

bool StylusDb::PromptManualHead(Stylus_tp& stylus) {
    CStylusHost& host = *stylusHost;
    const bool dcc = host.IsDccMachine();
    // Read before the switch to joystick mode, which changes the answer; the end of the method
    // needs the earlier state to decide on DCC.
    const int firstAnswer = host.TableDccMode();
    const bool toJoystick = dcc && firstAnswer > 0;
    if (toJoystick) machine->ActivateModeJOY(kReasonManualHead);
    // Each way out below has to release this pause again, the timeout included.
    host.SetDigitizingPause(true);
    host.Repaint();
    host.StopRunWatchdog();
    host.JoystickMessage(AfxFormatStringId(kIdsManualHeadChange, stylus.id, Stylus_tp::GetLabel(&stylus).c_str()),
                         kIdsManualHeadChange);
    if (machine->IsSingleStepMotion()) host.SendSingleStepSetting();
    if (dcc) {
        // Only an answer of exactly 0 ends the wait early; after 10000 ms the change is given up
        // and ChangeStylus records nothing.
        if (toJoystick && !PumpUntil(host, kLeaveDccTimeoutMs, [&] { return host.TableDccMode() == 0; })) {
            host.SetDigitizingPause(false);
            host.MessageBox(AfxLoadString(kIdsStillInDcc), MB_OK | MB_ICONEXCLAMATION, kIdsStillInDcc);
            return false;
        }
        // DCC comes back if it was on before, or if PCS 1 is established. With a first answer of 0
        // and no PCS 1 the mode is left as it is.
        if (firstAnswer > 0 || measure->IsPcs1Established()) machine->ActivateModeDCC(kReasonManualHeadDone);
    }
    host.SetDigitizingPause(false);
    return true;
}

bool StylusDb::RecordChange() {
    CStylusHost& host = *stylusHost;
    const bool run = host.IsRunActive();
    // Outside a run a step is added only while no command is active (0), within a run only when
    // there is a current step. Otherwise nothing is recorded, and that counts as success.
    if (((!run && host.CurrentCommand() == 0) || (run && host.CurrentRunStep())) && m_current)
        return AddStylusStep(*m_current);
    return true;
}

bool StylusDb::AddStylusStep(const Stylus_tp& stylus) {
    ent_tp* step = stylusHost->AppendStylusStep(stylus);
    if (!step) return false;
    program->OutputStep(step);
    machine->CloseGenMsgBox();
    stylusHost->RestorePrompt();
    return true;
}

void StylusDb::PromptHardProbe() {
    CStylusHost& host = *stylusHost;
    CString text = AfxLoadString(kIdsHardProbeChange);
    int precision = host.DisplayPrecision();
    // A precision outside 1 to 20 falls back to one decimal: with 0 or 25, a diameter of 2.54 is
    // shown as 2.5.
    if (precision < 1 || precision > 20) precision = 1;
    text.Replace("%1", FormatString("%d", GetCurrentId()).c_str());
    text.Replace("%2", Stylus_tp::GetQualTypeText(m_current).c_str());
    text.Replace("%3", FormatString("%.*lf", precision, GetCurrentDiameter()).c_str());
    host.StopRunWatchdog();
    host.MessageBox(text, MB_OK | MB_ICONEXCLAMATION | MB_SYSTEMMODAL, kIdsHardProbeChange);
}

// Walks the steps only until one settles the answer; the lambda returns true to go on and false to
// stop. A walk that ends undecided leaves answer at true.
bool StylusDb::CheckProgramStyli() {
    const MainObject* program = stylusHost ? stylusHost->CurrentProgram() : nullptr;
    if (!program || !program->steps || program->steps->IsEmpty()) return false;
    CStylusHost& host = *stylusHost;
    const bool quiet = ShowMode() != 0;
    enum class Walk { Going, Answered, HeadAway } walk = Walk::Going;
    bool answer = true;
    program->ForEachStep([&](ent_tp& step) {
        if (TakesNoStylus(step)) return true;
        const int s = step.stylusId;
        const bool current = m_current && m_current->id == s;
        if (step.kind != kKindStylus) {
            // The test for current comes first because ChangeStylus returns false for a stylus
            // that is already current. Nothing is recorded, since the program already holds its
            // steps.
            answer = current || ChangeStylus(s, false, false, false);
            // A stylus that cannot be made current would otherwise keep the run from starting without a word.
            if (!answer && (s < 0 || !HasStylus(s))) {
                const CString text = s < 0 ? AfxFormatStringId(kIdsFeatureWithoutStylus, int(step.featureNumber))
                                           : AfxFormatStringId(kIdsProgramStylusMissing, int(step.featureNumber), s);
                host.MessageBox(text, MB_OK | MB_ICONEXCLAMATION, s < 0 ? kIdsFeatureWithoutStylus : kIdsProgramStylusMissing);
            }
            walk = Walk::Answered;
            return false;
        }
        if (current) {
            walk = Walk::Answered;
            return false;
        }
        switch (GetChangeMode()) {
        // In manual mode a stylus step decides nothing; the first step that measures with a stylus
        // makes the change.
        case 1: return true;
        case 2:
            // The selection comes first because the angles to compare are those of the new current
            // stylus. If the head is already there the walk goes on, otherwise the turn waits
            // until after it.
            SelectStylus(s, 0);
            if (m_current && IsHeadAt(m_current->angleA, m_current->angleB)) return true;
            walk = Walk::HeadAway;
            return false;
        default:
            walk = Walk::Answered;
            if (!quiet) {
                if (host.MessageBox(AfxLoadString(kIdsSafeBeforeRack), MB_OKCANCEL | MB_ICONEXCLAMATION,
                                    kIdsSafeBeforeRack) != IDOK) {
                    answer = false;
                    return false;
                }
                // The operator has just agreed, and ChangeStylus is called with confirm false, so
                // the rack is told beforehand.
                probe->SetRackConfirmed();
            }
            answer = ChangeStylus(s, false, false, false);
            return false;
        }
    });
    if (walk != Walk::HeadAway) return answer;
    // Cancelling keeps the run from starting, but the stylus selected during the walk stays
    // current.
    if (!quiet && host.MessageBox(AfxLoadString(kIdsSafeBeforeRotation), MB_OKCANCEL | MB_ICONEXCLAMATION,
                                  kIdsSafeBeforeRotation) != IDOK)
        return false;
    if (m_current) host.IndexHead(m_current->angleA, m_current->angleB);
    return true;
}

bool StylusDb::AddMissingStyli() {
    const MainObject* program = stylusHost ? stylusHost->CurrentProgram() : nullptr;
    if (!program) return false;
    bool complete = true;
    program->ForEachStep([&](ent_tp& step) {
        // A step without a stylus (-1) names no record to add.
        if (TakesNoStylus(step) || step.stylusId < 0 || HasStylus(step.stylusId)) return true;
        auto* stylus = new Stylus_tp;
        stylus->id = step.stylusId;
        // Values below 10 are raised by 20, others are kept: 3 becomes 23, 12 stays 12.
        stylus->qualType = step.auxInt1 < 10 ? step.auxInt1 + 20 : step.auxInt1;
        // The database owns the record only when it accepts it. A number such as 150 is refused
        // and the record is deleted here; the result is still false, because the stylus was
        // lacking.
        if (AddOrReplace(stylus))
            Save();
        else
            delete stylus;
        complete = false;
        return true;
    });
    return complete;
}
