// Motion feed of the automatic run: which master record's path goes to the table control, and when; the
// switch between joystick and DCC at a step; the re-run of a step and the retract before it.
#include <cmath>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/machine/machineforrun.h"
#include "ornvik/machine/machinetarget.h"
#include "ornvik/machine/movetag.h"
#include "ornvik/machine/pathexecute.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacattrib.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/measureforrun.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/probeforrun.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/machine/dcctargetdlg.h"
#include "ornvik/machine/motionhost.h"
#include "ornvik/model/featurehost.h"
#include "programrun.h"
#include "runhost.h"

namespace {
// Where a record was fed from, as the command-intercept log shows it.
enum FeedSite : int {
    kSiteStylusChangeAhead = 3,
    kSiteStylusAgain = 4,
    kSiteMoveStep = 7,
    kSiteStepAgain = 8,
    kSiteNextStep = 9,
    kSiteReRunPrevious = 10,
    kSiteFeatureAgain = 11,
    kSiteNextFeature = 12,
};

constexpr int kCodeStageRobot = 600, kCodeStageRobotBack = 601, kCodeQualify = 200;
constexpr int kCodeMoveStep = 755, kCodeMoveStepBack = 756;
// A move's hold value is either a stylus id or one of these codes, so the codes are negative and
// distinct from kHoldNone.
constexpr int kHoldAdjustHead = -10, kHoldStylusPrompt = -11;
constexpr int kHoldNone = -1;
constexpr int kMeasureMove = CMotionHost::kMeasureMove, kStandOffMove = CMotionHost::kStandOffMove,
              kHoldMove = CMotionHost::kHoldMove, kRotaryMove = CMotionHost::kRotaryMove;
constexpr int kMotorizedHeadOption = 227;
constexpr int kReasonJoystickStep = 34, kReasonReRunHits = 7;
constexpr UINT kCommandQualify = 278;
constexpr UINT kIdsJoystickStep = 2547, kIdsReturnToDcc = 2548;
constexpr UINT kIdsPathTooLong = 4113201;

// Program steps whose own handling moves the machine, or that never move it.
bool FeedsNothing(int code) {
    return (code >= 101 && code <= 105) || code == 110 || code == 120 || code == 131 || (code >= 137 && code <= 140) ||
           (code >= 752 && code <= 754);
}

bool ManuallyIndexedHeadModel() {
    // A missing profile entry gives -1, which lies outside 17 to 19 and so counts as a head that
    // is not indexed by hand.
    const int model = AfxGetProfile().GetProfileInt("PROBE SYSTEM", "Probe Head Model", -1);
    return model >= 17 && model <= 19;
}

bool InCurrentPcs(const CPcsTable& pcs, const ent_tp& record) { return record.pcsSlot == pcs.current; }
}  // namespace

// Returns the record handed on, or null when nothing was fed. Progress is kept in m_run.fedStep: a
// record is fed again when it is that step, and fed as the next one when its number is higher.
// After step 5, record 5 repeats, 6 advances and 4 is refused.
ent_tp* CProgramRun::FeedRunStep(ent_tp* record) {
    if (!record) return nullptr;
    const ent_tp* fed = m_run.fedStep;
    auto feed = [this](ent_tp* r, int site) {
        m_run.feedSite = site;
        return m_run.fedStep = TrackRunFeature(r, 0, 0);
    };
    const bool after = fed && record->featureNumber > fed->featureNumber;
    if (record->kind == kKindStep) {
        const int code = record->GetStepCode();
        if (FeedsNothing(code)) return nullptr;
        // Checked ahead of the test on fed, so a move step can be the first record a run feeds;
        // other records need an earlier feed.
        if (code == kCodeMoveStep || code == kCodeMoveStepBack) return feed(record, kSiteMoveStep);
        if (!fed) return nullptr;
        if (record == fed) return feed(record, kSiteStepAgain);
        return after ? feed(record, kSiteNextStep) : nullptr;
    }
    if (record->kind == kKindStylus) {
        // The stylus change of the dispatch feeds that record itself.
        if (record->methodId == ID_STYLUS_CHANGE) {
            // Only the site is noted. fedStep stays as it was, so later records are still compared
            // with the step before the stylus change.
            if (after) m_run.feedSite = kSiteStylusChangeAhead;
            return nullptr;
        }
        return fed && record == fed ? feed(record, kSiteStylusAgain) : nullptr;
    }
    if (!fed) return nullptr;
    if (m_run.reRunCount > 0 && m_run.reRunRequest && masterStep) {
        m_run.feedSite = kSiteReRunPrevious;
        // The master step's path goes out ahead of the record itself. It is called directly rather
        // than through feed, so fedStep does not move back to the master step.
        TrackRunFeature(masterStep, 0, 0);
    }
    if (record == fed) return feed(record, kSiteFeatureAgain);
    return after ? feed(record, kSiteNextFeature) : nullptr;
}

// Returns the record it was given on every way out, so the result does not tell whether the
// machine moved. A deleted record is logged but drives nothing.
ent_tp* CProgramRun::TrackRunFeature(ent_tp* record, int startIndex, int) {
    m_host.InterceptLine(
        FormatString("Fed From %d, Feature #%d", m_run.feedSite, record ? int(record->featureNumber) : 0));
    if (!record || record->flags.TestBits(Bitflags::Deleted)) return record;
    const int number = record->featureNumber;
    CPmacArray* path = record->motionPath;
    if (record->kind == kKindStep) {
        const int code = record->GetStepCode();
        if (code == kCodeStageRobot || code == kCodeStageRobotBack) {
            m_pMachine->MoveToStagePosition(code);
        } else if (code == kCodeQualify) {
            // A qualification step taught in another coordinate system is passed over. The
            // session's command is set before the path is driven, so it is in place when the first
            // move goes out.
            if (InCurrentPcs(Features().pcs, *record)) {
                Features().session.command = kCommandQualify;
                DriveStepPath(path, number, startIndex, FALSE, -1, FALSE, FALSE);
            }
        } else if (code == kCodeMoveStep || code == kCodeMoveStepBack) {
            DriveStepPath(path, number, startIndex, FALSE, -1, FALSE, FALSE);
        }
        return record;
    }
    const bool headChange = systemState.machineFlags.TestBits(CMMflags::MotorizedHead);
    if (record->kind == kKindStylus) {
        // The final TRUE-for-hold argument makes the path's last stand-off, intermediate or
        // projected point a hold move. The head change itself matters only when the record has no
        // path.
        if (record->methodId == ID_STYLUS_CHANGE && InCurrentPcs(Features().pcs, *record))
            DriveStepPath(path, number, startIndex, headChange, record->stylusId, TRUE, FALSE);
        return record;
    }
    if (record->kind == kKindSixPoint) {
        DriveStepPath(path, number, startIndex, headChange, record->stylusId, TRUE, FALSE);
        return record;
    }
    // Ordinary features run only in the coordinate system they were taught in; the six-point
    // record above is driven without this test.
    if (!InCurrentPcs(Features().pcs, *record)) return record;
    // Stays 0 under joystick. Under DCC it is the averaging attribute, except that a point with a
    // positive kKeyAutoExitIp value gets 1 whatever its averaging says.
    int tag = 0;
    if (m_bDccRun) {
        const CDataArray& a = CDataArray::OrEmpty(record->attributes);
        tag = a.GetAttribInt(kKeyFeatureAveraging, 0);
        const int targeting = a.GetAttribInt(kKeyAutoExitIp, 0);
        if (record->kind == kKindPoint && targeting > 0) {
            tag = 1;
            m_host.InterceptLine(FormatString("Feat #%d, ReRunTag %d, Count %d", number, tag, targeting));
        }
    }
    // The first pass has a re-run count of 0 and takes the full path. A repeat leaves out the
    // intermediate points before the first stand-off point, since the probe has already made the
    // approach.
    if (tag > 0 && m_run.reRunCount > 0) {
        m_host.InterceptLine(FormatString("<Test 1> Feat #%d, ReRunTag %d, Count %d", number, tag, m_run.reRunCount));
        DriveStepPath(path, number, startIndex, FALSE, -1, FALSE, TRUE);
    } else if (DriveStepPath(path, number, startIndex, FALSE, -1, FALSE, FALSE)) {
        m_host.InterceptLine(tag > 0 ? "\tSet Done Flag true" : "\tSet Done Flag false");
    }
    return record;
}

// A run whose machine cannot move stops rather than wait for hits that never come.
bool CProgramRun::RunMayMove() {
    if (Motion().CheckDccReady()) return true;
    if (Features().runStatus.Active()) Features().StopAutoRun();
    return false;
}

void CProgramRun::TurnRunRotary(const CPmacPt& point) {
    // lastRotary changes only when a turn is commanded, so small differences are measured from the
    // same angle and add up until they reach the minimum, instead of being lost one by one.
    if (std::fabs(point.rotary - m_run.lastRotary) < kMinRotaryMove || !m_bDccRun ||
        !systemState.machineFlags.TestBits(CMMflags::RotaryAxis))
        return;
    Motion().PerformMove(kRotaryMove, 0.0, 0.0, 0.0, point.rotary, 0.0, 0.0);
    m_run.lastRotary = point.rotary;
}

// Returns 1 when the path was walked or a head change was accepted, and 0 when it was refused or
// there was nothing to do. Under joystick the walk still applies attributes and works out targets
// but commands no moves, so 1 does not prove motion.
int CProgramRun::DriveStepPath(CPmacArray* path, int stepNumber, int startIndex, BOOL headChange, int stylus,
                           BOOL holdAtEnd, BOOL skipIntermediate) {
    if (m_bDccRun && !RunMayMove()) return 0;
    // startIndex counts from 1 while the path counts from 0: a start of 3 begins at element 2, and
    // the 0 passed by the feed means the beginning.
    if (startIndex < 1) startIndex = 1;
    StylusDb& db = TheStylusDb();
    if (m_run.lastStylus == -1) m_run.lastStylus = db.GetCurrentId();
    if (!Features().partLocated) return 0;

    if (path && path->GetSize() > 0) {
        // Each move's tag carries the step number and the element index, so a path too long for
        // the tag is refused as a whole before its first move.
        if (!MoveTagsFit(path->GetSize())) {
            TRACE("DriveStepPath: the path of %d has %d elements\n", stepNumber, int(path->GetSize()));
            Motion().RefusePath(kIdsPathTooLong);
            return 0;
        }
        bool skipping = skipIntermediate != FALSE;
        const int last = path->GetSize() - 1;
        for (int i = startIndex - 1; i <= last; ++i) {
            CObject* element = path->GetAt(i);
            if (const CPmacAttrib* attrib = CPmacArray::AsAttrib(element)) {
                // Attributes take effect in path order, between the moves around them. Those ahead
                // of startIndex are not applied, so a later start relies on settings already in
                // force.
                ApplyPathAttrib(Motion(), *attrib, m_bDccRun != FALSE);
                continue;
            }
            const CPmacPt* point = CPmacArray::AsPoint(element);
            if (!point) continue;
            double hold = kHoldNone;
            // The first element walked has nothing to compare with, so a change of stylus is
            // noticed only from the second on. With styli 2, 2 and 5, the third point gets hold 5.
            const CPmacPt* previous = i > startIndex - 1 ? path->PointAt(i - 1) : nullptr;
            if (previous && previous->stylus != point->stylus) {
                if (ManuallyIndexedHeadModel()) {
                    hold = kHoldStylusPrompt;
                    // The hold code sent for a hand-indexed head has no room for the stylus id, so
                    // the probe is told which one is due before the move goes out.
                    m_pProbe->SetPendingStylus(point->stylus);
                } else {
                    hold = point->stylus;
                }
                m_host.RefreshStatusWindow();
            }
            // Replaces a stylus-change hold found on the same element. When the path ends in an
            // attribute, this line is not reached for the last index and no end hold is sent.
            if (i == last && holdAtEnd) hold = kHoldAdjustHead;
            const double tag = MakeMoveTag(unsigned(stepNumber), unsigned(i), point->stylus);
            double x, y, z, r;
            switch (point->GetKind()) {
            case CPmacPt::kSO:
                // The first stand-off point ends the skipping, so intermediate points between
                // later hits are driven even on a repeat.
                skipping = false;
                [[fallthrough]];
            case CPmacPt::kIP:
                // This leaves the switch, not the loop, so a skipped point still turns the rotary
                // table to its angle below.
                if (skipping && point->IsKind(CPmacPt::kIP)) break;
                GetMachineTarget(Motion(), *point, nullptr, x, y, z, r);
                if (m_bDccRun)
                    Motion().PerformMove(hold == kHoldNone ? kStandOffMove : kHoldMove, x, y, z, 0.0, hold, tag);
                break;
            case CPmacPt::kMP:
                // A measuring point's target is worked out with the element before it; the path's
                // first element passes itself, which avoids index -1.
                GetMachineTarget(Motion(), *point, i == 0 ? point : path->PointAt(i - 1), x, y, z, r);
                if (m_bDccRun) Motion().PerformMove(kMeasureMove, x, y, z, 0.0, 0.0, tag);
                break;
            case CPmacPt::kGP: {
                // The master's own point stays as taught: the projection is this run's.
                CPmacPt projected(*point);
                // Within this case the name last means the three coordinates of the last commanded
                // target and hides the path index declared above.
                const double* last = m_host.LastMoveTarget();
                ProjectToFeature(Motion(), projected, last[0], last[1], last[2]);
                GetMachineTarget(Motion(), projected, nullptr, x, y, z, r);
                if (m_bDccRun)
                    Motion().PerformMove(hold == kHoldNone ? kStandOffMove : kHoldMove, x, y, z, 0.0,
                                hold == kHoldNone ? 0.0 : hold, tag);
                break;
            }
            default: break;
            }
            TurnRunRotary(*point);
        }
        return 1;
    }
    // With no path, only a head change to a stylus other than the last one is left to do.
    if (!headChange || stylus == m_run.lastStylus) return 0;
    if (m_host.IsOptionEnabled(kMotorizedHeadOption)) {
        if (const Stylus_tp* s = db.FindStylus(stylus)) {
            m_host.GotoHeadAngles(s->angleA, s->angleB);
            db.SelectStylus(s->id, s->qualType);
        }
        m_host.RefreshStatusWindow();
    }
    return 1;
}

// Returns 1 when the run must wait for the operator to bring the machine to the path's start, and
// 0 when the step can go ahead or nothing is to be shown. A call made while that target is open
// closes it and returns 0.
int CProgramRun::StartStepMotion(ent_tp* record) {
    if (!m_host.DccRunsAvailable() || !record || record->featureNumber < 1) return 0;
    if (m_pMachine->HasRunTarget()) {
        DestroyTargetDlg();
        return 0;
    }
    // Kept before m_bDccRun is overwritten, so that a change from joystick to DCC can be told from
    // DCC simply continuing.
    const BOOL wasDcc = m_bDccRun;
    if (record->attributes) {
        // 962 marks a step measured by joystick.
        m_bDccRun = record->attributes->GetAttribInt(kKeyClearanceIp, 0) == 0;
        // dccSwitched is cleared here, so a row of joystick steps switches the mode and shows the
        // message once, at the first of them.
        if (!m_bDccRun && m_run.dccSwitched) {
            m_run.dccSwitched = 0;
            m_pMachine->ActivateModeJOY(kReasonJoystickStep);
            AfxMessageBox(AfxLoadString(kIdsJoystickStep).c_str(), MB_OK | MB_ICONEXCLAMATION, kIdsJoystickStep);
        }
        // Without a path there is no start to confirm: waiting would stop the run for good.
        if (wasDcc || !m_bDccRun || !record->motionPath) return 0;
    } else {
        // A step without attributes shows the target only while dccSwitched is clear, so later
        // steps of the same kind run on without a stop.
        if (m_run.dccSwitched || !record->motionPath) return 0;
        m_bDccRun = TRUE;
    }
    m_run.dccSwitched = 1;
    return ShowDccTarget(*record) ? 1 : 0;
}

// The step starts under DCC where its path starts: the operator brings the machine there first.
bool CProgramRun::ShowDccTarget(const ent_tp& record) {
    const CPmacPt* first = record.motionPath ? record.motionPath->GetFirstPt() : nullptr;
    if (!first) return false;
    ShowRunTarget(*first, 0.0, kIdsReturnToDcc);
    return true;
}

void CProgramRun::ShowRunTarget(const CPmacPt& point, double zone, UINT messageId) {
    double machine[3];
    // Converted from the coordinate system stored with the point, not the current one, as the
    // target window works in machine coordinates.
    Features().pcs.PcsToMcs(machine, point.position, std::int16_t(point.pcsSlot), 1);
    CDccTargetDlg& target = m_pMachine->OpenDccTarget(nullptr);
    target.SetZone(zone);
    target.SetArrivalMessage(WM_PROMPT_CLOSED_CONTINUE);
    target.SetTarget(machine[0], machine[1], machine[2], point.rotary, messageId,
                     systemState.machineFlags.TestBits(CMMflags::RotaryAxis));
    const double* tip = m_pMachine->CurrentPoint();
    target.UpdatePosition(tip[0], tip[1], tip[2], Motion().GetMachineRotary());
    m_bStepComplete = 0;
    target.ShowWindow(SW_SHOWNOACTIVATE);
}

LRESULT CProgramRun::OnReRunStep() {
    m_host.InterceptSeparator();
    m_host.InterceptLine("Enter ReRunStep()");
    m_pMachine->SetReqNoOfHits(Features().session.requiredHits, kReasonReRunHits);
    m_pMeasure->CompleteMeasuredFeature();
    ent_tp* step = masterStep;
    if (!step) return 1;
    if (CDataArray::OrEmpty(step->attributes).GetAttribInt(kKeyRerunRetrace, 0) > 0) RetractStepPath(step->motionPath);
    // Each repeat of a point probes more slowly: count 1 gives half of probingSpeed and count 2 a
    // third. The added 1 also keeps a count of 0 from dividing by zero.
    if (step->kind == kKindPoint) Motion().SetProbingSpeed(probingSpeed / (m_run.reRunCount + 1));
    DriveStepPath(step->motionPath, step->featureNumber, 1, FALSE, -1, FALSE, TRUE);
    return 1;
}

// Drives the path backwards from its end to its first stand-off point; a path without one is left
// alone. The approach before that point is not retraced, which matches the repeat that follows,
// where those points are skipped.
void CProgramRun::RetractStepPath(CPmacArray* path) {
    if (!path || !path->GetFirstSO()) return;
    if (m_bDccRun && !RunMayMove()) return;
    const int firstSO = path->GetFirstSOIndex();
    for (int i = path->GetSize() - 1; i >= firstSO; --i) {
        CObject* element = path->GetAt(i);
        if (const CPmacAttrib* attrib = CPmacArray::AsAttrib(element)) {
            ApplyPathAttrib(Motion(), *attrib, m_bDccRun != FALSE);
            continue;
        }
        const CPmacPt* point = CPmacArray::AsPoint(element);
        // Measuring and projected points are left out, so the way back does not probe again. For
        // intermediate, stand-off, measuring and stand-off points at indices 0 to 3, it drives 3,
        // passes over 2, drives 1 and stops.
        if (!point || !(point->IsKind(CPmacPt::kIP) || point->IsKind(CPmacPt::kSO))) continue;
        double x, y, z, r;
        GetMachineTarget(Motion(), *point, nullptr, x, y, z, r);
        // The tag is 0 here, so these moves do not carry a step number and element index as those
        // of DriveStepPath do.
        if (m_bDccRun) Motion().PerformMove(kStandOffMove, x, y, z, 0.0, 0.0, 0.0);
        TurnRunRotary(*point);
    }
}
