// The scans of the measuring part: the stepped touch scan, surface tracing, the line-laser scanner's scan
// line, zero search and stepped raster, and the scan feature every scan stores its hits in.
#include <cmath>
#include <limits>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/cmdtarget.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/wnd.h"
#include "ornvik/autofeature/autofeaturehost.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/machinetarget.h"
#include "ornvik/machine/motionhost.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/dataentry.h"
#include "measureids.h"
#include "measurepart.h"

namespace {
constexpr int kQualLaser = 7;
constexpr UINT kTimerScanStep = 5;
constexpr UINT kScanStepMs = 25;
constexpr int kDensityParameter = 32, kExposureParameter = 8, kPulseParameter = 9;
// An x at or below this marks a profile point without a reading. The tests use a strict
// greater-than and look at x alone, never at z.
constexpr double kNoReading = -1.0e9;
// Inches. The search takes kSearchSteps steps of kSearchStep, so it reaches 4 * 0.5 = 2.0 above
// and below the height where it began.
constexpr double kStripShift = 0.45, kSearchStep = 0.5;
constexpr int kSearchSteps = 4;
// A search that has swept both ways this often without a reading gives up.
constexpr int kSearchSweeps = 2;
constexpr double kStepTag = 5.0;
constexpr int kReasonTouchScan = 31, kReasonSearch = 32, kReasonCentre = 33, kReasonStepped = 34,
              kReasonStrip = 35, kReasonCentreDone = 18, kReasonSteppedDone = 19, kReasonSearchGiveUp = 20;
constexpr UINT kIdsPerformScan = 529, kIdsExposure = 546, kIdsExposureLabel = 552;
constexpr const char* kNoLaser = "No laser module could be found";
constexpr int kDefaultScanMethod = 590;

using LaserSetFn = int (*)(int, int, int);
using LaserReadFn = int (*)(short, int*, double*);

// One laser profile as 480 interleaved pairs: point i has its x at points[2 * i] and its z right
// behind it. FeedLaserProfile and TakeLaserLine index the raw array by the same rule, so the
// layout must change in all of them together.
struct Profile {
    double points[2 * CScanState::kProfilePoints];
    void Clear() {
        for (double& v : points) v = 0.0;
    }
    double X(int i) const { return points[2 * i]; }
    double Z(int i) const { return points[2 * i + 1]; }
    bool Valid(int i) const { return X(i) > kNoReading; }
};

// 480 alone maps to 3; any other density, 0 included, gets code 2.
int DensityCode(int density) { return density == 480 ? 3 : 2; }
}  // namespace

bool CMeasurePart::ScansAvailable() const { return true; }

int CMeasurePart::PointsPerLine() const { return m_scan.pointsPerLine; }

void CMeasurePart::OnUpdateLaserCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(GetCurrentStylusType() == kQualLaser); }

// ---- The scan feature ---------------------------------------------------------------------------------

void CMeasurePart::CreateScanFeature(int origin, bool removeBelow, double zLimit) {
    CFeatureHost& features = Document();
    auto* r = new ent_tp;
    ++features.featureCount;
    ++features.lastFeatureNumber;
    r->featureNumber = features.lastFeatureNumber;
    // Set before the flag word is copied, so that this record carries the taught-path bit as well
    // as those after it.
    systemState.generalFlags.SetBits(Bitflags::TaughtPath, true);
    r->flags = systemState.generalFlags.GetWord();
    r->kind = kKindLine;
    r->method = 'S';
    r->approachDirection = systemState.approachDir1;
    r->methodId = ID_PROBE_SCAN;
    r->locked = features.libraryLock;
    r->pcsSlot = Pcs().current;
    r->tolFormat = systemState.tolFormatDefault;
    r->plane = r->axisCode = systemState.workingPlane;
    CMeasureSession& session = features.session;
    if (session.HasHits()) {
        r->TakeHits(session);
        if (removeBelow) r->RemoveHitsBelowZ(zLimit);
    }
    // Counted after the removal, so that it matches the hits the record really holds.
    r->pointCount = r->HitCount();
    r->stylusId = std::int16_t(GetCurrentStylusNumber());
    // While a program runs, the step's own subMethodId wins over origin, the command the scan came
    // from.
    if (Document().runStatus.Active() && masterStep) {
        r->subMethodId = masterStep->subMethodId;
    } else {
        r->subMethodId = origin;
    }
    TakeMotionPath(features, r);
    if (origin == ID_SURFACE_TRACING_2D) {
        r->CreateDataArray();
        r->attributes->AddAttribValue(kKeyScanValue, double(m_scan.approachCode));
    }
    r->AssignUniqueId(Document().runStatus.Active());
    // From here on the pointer AddFeature returns is used, not r. Null means nothing was stored,
    // and then neither the announcements nor the auto step take place.
    ent_tp* stored = AddFeature(features, r);
    if (!stored) return;
    m_host.ApplyProgramStepAttributes(stored);
    Document().AnnounceCompleted(stored, FeatureCompletion::kListed);
    m_measuring.State().recognitionReset = false;
    m_host.AutoStepComplete();
    if (m_scan.showGraphicsAtEnd) return;
    // The line's own list, drawn onto the frame once the line is done; the whole scene is not drawn again.
    Document().AnnounceCompleted(stored, FeatureCompletion::kDrawn);
}

// ---- The touch scan and surface tracing --------------------------------------------------------------

void CMeasurePart::OnContourAutoScan() {
    CMeasureSession& session = Session();
    session.command = ID_SCAN_CORNERS;
    session.requiredHits = 1;
    m_host.SetStatusCount(1);
    systemState.approachDir1 = 'D';
    m_host.ShowPrompt(AfxLoadString(kIdsCaptureStart).c_str());
    ClearApproachSum();
}

void CMeasurePart::OnTouchScan() {
    // A touch scan begun afresh starts on its first line; its own next line comes back here under way.
    if (Session().command != ID_TOUCH_SCAN) m_scan.lineCounter = 0;
    PerformScan();
}

// Handles one point of the touch scan a call; the number of hits so far, n, decides between the
// first point at start, another one along step, and the end of the line. XY is always counted from
// start, so errors in the hits don't add up. Z extends the last rise: hits at 1.00 and 1.02 put
// the next one at 1.04.
void CMeasurePart::PerformScan() {
    CMeasureSession& session = Session();
    CScanState& s = m_scan;
    const int n = session.HitCount();
    Machine().ActivateModeDCC(kReasonTouchScan);
    // Worked out before the end-of-line branch, because CreateScanFeature takes the session's hits
    // away and that branch still needs t[2].
    double t[3] = {s.start[0], s.start[1], s.start[2]};
    if (n >= 1) {
        const hit_tp* h1 = session.LastHit();
        const double* a = s.start;
        if (n == 1) {
            t[0] = a[0] + s.step[0];
            t[1] = a[1] + s.step[1];
            t[2] = h1->point[2] + (h1->point[2] - a[2]);
        } else {
            const hit_tp* h2 = static_cast<const hit_tp*>(session.Hits().GetAt(session.Hits().FindIndex(n - 2)));
            t[0] = a[0] + n * s.step[0];
            t[1] = a[1] + n * s.step[1];
            t[2] = h1->point[2] + (h1->point[2] - h2->point[2]);
        }
    }
    // A line gets pointsPerLine + 1 hits: with 5 they lie 0 to 5 steps from start, and the call
    // after the sixth one ends the line.
    if (n >= 2 && n > s.pointsPerLine) {
        CreateScanFeature(ID_PROBE_SCAN);
        ++s.lineCounter;
        // The counter is raised first and compared with greater-than, so a lineCount of 2 gives
        // three lines: 1 and 2 go on, 3 stops.
        if (s.lineCounter > s.lineCount) {
            m_measuring.ClearHits();
            // The next touch scan starts on its first line again.
            s.lineCounter = 0;
            session.command = 0;
            return;
        }
        // The next line runs back the other way. A line from X 0 to 5 with a shift of 1 in Y is
        // followed by one from X 5 to 0, one further in Y.
        for (int k = 0; k < 3; ++k) {
            s.step[k] = -s.step[k];
            std::swap(s.start[k], s.end[k]);
            s.start[k] += s.lineShift[k];
            s.end[k] += s.lineShift[k];
        }
        // Replaces the Z left by the swap and shift: the next line begins at the height expected
        // beyond the last hit, which is also the height its first rise is measured from.
        s.start[2] = s.end[2] = t[2];
        m_measuring.ClearHits();
        // OnTouchScan resets lineCounter when it finds another command here, so this has to be in
        // place before the posted one arrives.
        session.command = ID_TOUCH_SCAN;
        Document().PostCommand(ID_TOUCH_SCAN);
        return;
    }
    // The stand-off point is derived before t is lowered. The measuring move then aims below the
    // expected surface so that the probe meets it on the way: Z 1.0, tip radius 0.05 and
    // overTravel 0.1 give 0.85.
    const double p[3] = {t[0] + s.approachOffset[0], t[1] + s.approachOffset[1], t[2] + s.approachOffset[2]};
    t[2] -= GetCurrentTipRadius() + overTravel;
    session.command = ID_TOUCH_SCAN;
    m_host.SetStatusCount(session.hitsTaken);
    m_host.ShowPrompt(AfxLoadString(kIdsPerformScan).c_str());
    if (!Document().dccSetting) return;
    Machine().CheckDccReady();
    Machine().SetReqNoOfHits(1, 11);
    CMotionHost& motion = m_host.AutoFeatureHost().Motion();
    motion.PerformMove(CMotionHost::kStandOffMove, p[0], p[1], p[2], 0.0, 0.0, kStepTag);
    motion.PerformMove(CMotionHost::kMeasureMove, t[0], t[1], t[2], 0.0, 0.0, kStepTag);
    motion.PerformMove(CMotionHost::kStandOffMove, p[0], p[1], p[2], 0.0, 0.0, kStepTag);
}

namespace {
void StartTracing(CMeasureSession& session, int command) {
    session.command = command;
    session.requiredHits = 0;
    session.hitsTaken = 0;
    systemState.approachDir1 = 'D';
}
}  // namespace

void CMeasurePart::OnSurfaceTracing() {
    StartTracing(Session(), ID_SURFACE_TRACER);
    // OnTracingPosition measures its first distance from here.
    Machine().GetMachinePosition(m_scan.start);
    m_host.SetStatusCount(0);
    m_host.ShowPrompt(AfxLoadString(kIdsSurfaceTracing).c_str());
}

void CMeasurePart::OnSurfaceTracing2D() {
    StartTracing(Session(), ID_SURFACE_TRACING_2D);
    m_host.SetRemainingHits(0);
    m_host.ShowPrompt(AfxLoadString(kIdsSurfaceTracing).c_str());
}

// Records a hit once the position lies digitizingDistance or more from the last recorded one, not
// the last reported one, so that slow movement still adds up. With 0.1, reports at 0.04, 0.08 and
// 0.12 along a line record only 0.12, and the next distance counts from there. A distance of 0
// records every report.
void CMeasurePart::OnTracingPosition(const double* p) {
    CMeasureSession& session = Session();
    if (session.command != ID_SURFACE_TRACER || m_scan.digitizingPaused) return;
    const double* last = m_scan.start;
    const double d = std::sqrt((p[0] - last[0]) * (p[0] - last[0]) + (p[1] - last[1]) * (p[1] - last[1]) +
                               (p[2] - last[2]) * (p[2] - last[2]));
    if (d >= m_scan.digitizingDistance) {
        m_hitEntry.AddHit(std::int16_t(GetCurrentStylusNumber()), '5', p, true);
        m_host.SetStatusCount(session.hitsTaken);
        m_host.ShowPrompt(AfxLoadString(kIdsSurfaceTracing).c_str());
        for (int k = 0; k < 3; ++k) m_scan.start[k] = p[k];
    }
    // Without a count per feature every report would write an empty feature.
    if (m_scan.pointsPerLine >= 1 && session.hitsTaken >= m_scan.pointsPerLine) {
        CreateScanFeature(ID_PROBE_SCAN);
        // Reports before the next line begins would each close an empty line.
        session.hitsTaken = 0;
        Document().PostCommand(ID_SURFACE_TRACER);
    }
}

// Pausing closes the hits taken so far as a feature. Resuming takes the present position as the
// new reference, so that the way moved during the pause does not count as distance.
void CMeasurePart::ToggleTracerProbe() {
    CScanState& s = m_scan;
    s.digitizingPaused = !s.digitizingPaused;
    if (!s.digitizingPaused) {
        Machine().GetMachinePosition(s.start);
    } else if (Session().hitsTaken > 0) {
        CreateScanFeature(ID_PROBE_SCAN);
        Document().PostCommand(ID_SURFACE_TRACER);
    }
}

// ---- The line laser --------------------------------------------------------------------------------

int CMeasurePart::FeedLaserProfile(const double* records, const double* at) {
    // One static buffer serves every call and is overwritten each time, so two calls must never
    // overlap.
    static double out[3 * CScanState::kProfilePoints];
    int m = 0;
    for (int i = 0; i < CScanState::kProfilePoints; ++i) {
        const double x = records[2 * i], z = records[2 * i + 1];
        // Valid points are packed at the front of out, so neighbours there may have had a gap
        // between them in the profile. The negated test also skips an x that is NaN.
        if (!(x > kNoReading)) continue;
        out[3 * m] = at[0] + x;
        out[3 * m + 1] = at[1];
        out[3 * m + 2] = at[2] + z;
        ++m;
    }
    CMeasureSession& session = Session();
    const std::int16_t stylus = std::int16_t(GetCurrentStylusNumber());
    for (int i = 0; i < m; ++i) {
        const double* p = out + 3 * i;
        // The first and last valid points always become hits, which also keeps p - 3 and p + 3
        // inside the filled part of out. Between them the spacing decides: on a level surface,
        // points 0.001 apart span 0.002 and are added, points 0.002 apart span 0.004 and are not.
        bool feed = i == 0 || i == m - 1;
        if (!feed) {
            const double* prev = p - 3;
            const double* next = p + 3;
            feed = next[0] - prev[0] <= 0.003 && next[2] - prev[2] <= 0.003 && next[2] - p[2] <= 0.01;
        }
        if (feed) m_hitEntry.AddHit(stylus, '5', p, false);
    }
    // The counter shows each point's count as it is taken; nothing draws in between, so the last is what shows.
    session.requiredHits += m;
    if (m > 0) m_host.SetStatusCount(session.requiredHits);
    return m;
}

// Reads two profiles at the present position and leaves the choice between them to TakeLaserLine.
// If a laser function is missing or a read gives a nonzero status, it returns 0 before any hit has
// been added.
int CMeasurePart::LaserScanLine() {
    auto set = reinterpret_cast<LaserSetFn>(m_host.LaserFunction("laser_set"));
    auto read = reinterpret_cast<LaserReadFn>(m_host.LaserFunction("laser_read"));
    if (!set || !read) return 0;
    CAutoFeatureHost& machine = m_host.AutoFeatureHost();
    machine.GetSoftLimits(10);
    const double at[3] = {machine.GetSoftLimits(11), machine.GetSoftLimits(12), machine.GetSoftLimits(13)};
    const int density = DensityCode(m_host.LaserDensity());
    const short sensor = short(m_host.LaserSensor());
    static Profile first, second;
    set(0, kDensityParameter, density);
    first.Clear();
    second.Clear();
    set(0, kDensityParameter, density);
    int count = 0;
    if (read(sensor, &count, first.points) != 0) return 0;
    set(1, kDensityParameter, density);
    if (read(sensor, &count, second.points) != 0) return 0;
    return TakeLaserLine(first.points, second.points, at);
}

// Feeds only the fuller of the two profiles, the second on a tie: 200 and 150 valid points feed
// the first, 200 and 200 the second. The command under way decides the rest: the reference sphere
// just updates its count, no command files the line at once as its own feature, and any other goes
// on to CompleteFeature, the last two only if the first profile has more than one valid point.
int CMeasurePart::TakeLaserLine(const double* firstRecords, const double* secondRecords, const double* at) {
    auto validCount = [](const double* records) {
        int n = 0;
        for (int i = 0; i < CScanState::kProfilePoints; ++i) n += records[2 * i] > kNoReading;
        return n;
    };
    const int c0 = validCount(firstRecords);
    const int c1 = validCount(secondRecords);
    if (c1 <= 1 && c0 <= 1) return 0;
    FeedLaserProfile(c1 >= c0 ? secondRecords : firstRecords, at);
    CMeasureSession& session = Session();
    if (session.command == ID_DIGITIZE_REF_SPHERE) {
        m_host.SetStatusCount(session.requiredHits - session.hitsTaken);
    } else if (session.command == 0 && c0 > 1) {
        CreateScanFeature(ID_PROBE_SCAN);
        m_measuring.ClearHits();
    } else if (c0 > 1) {
        if (m_host.IsProfilerOpen()) m_host.RedrawProfileWindow();
        m_host.SetStatusCount(session.hitsTaken);
        m_measuring.CompleteFeature();
    }
    return c0;
}

// Finds the middle height of the profile and, with move set under DCC, drives there; without a
// usable profile it takes one step of a search instead. A call makes one move at most, so the
// search keeps its state in m_scan and advances call by call. A return of 0.0 can mean a centred
// surface or no reading.
double CMeasurePart::LaserCenterRange(bool move) {
    CScanState& s = m_scan;
    const int c = s.searchCount, d = s.searchDirection;
    double p[3];
    Machine().GetMachinePosition(p);
    // Once a search has begun the base stays fixed, because every search height is counted from
    // it.
    if (s.found) s.searchBaseZ = p[2];
    auto read = reinterpret_cast<LaserReadFn>(m_host.LaserFunction("laser_read"));
    if (!read) {
        AfxMessageBox(kNoLaser, MB_OK);
        return 0.0;
    }
    Profile profile;
    profile.Clear();
    int count = 0, valid = 0;
    double lo = 1000000.0, hi = -1000000.0;
    // A nonzero status leaves valid at 0, so after the message the call goes on as for an empty
    // profile.
    if (read(short(m_host.LaserSensor()), &count, profile.points) != 0) {
        m_host.ShowMessage(kIdsNoQualifiedStylus);
    } else {
        for (int i = 0; i < CScanState::kProfilePoints; ++i) {
            if (!profile.Valid(i)) continue;
            lo = std::min(lo, profile.Z(i));
            hi = std::max(hi, profile.Z(i));
            ++valid;
        }
    }
    const bool dcc = Document().dccSetting != 0;
    CMotionHost& motion = m_host.AutoFeatureHost().Motion();
    // Takes a machine point through the current PCS to the target of a move. It also sets the
    // traverse speed for the move that follows.
    auto targetOf = [&](const double* machinePoint, double* target) {
        CPmacPt pt(CPmacPt::kIP);
        Pcs().McsToPcs(pt.position, machinePoint, Pcs().current, 1);
        pt.pcsSlot = Pcs().current;
        pt.rotary = 0.0;
        pt.SetCurrentProbe();
        double r = 0.0;
        GetMachineTarget(motion, pt, nullptr, target[0], target[1], target[2], r);
        motion.SetTraverseSpeed(traverseSpeed);
    };
    if (valid > 1) {
        // Halfway between the lowest and highest reading, not the mean of them all: -0.2 and 0.6
        // give 0.2, and the move raises Z by 0.2.
        const double centre = (hi + lo) / 2.0;
        s.emptySweeps = 0;
        if (!move) return centre;
        p[2] += centre;
        if (dcc) {
            // Noted before the switch, so that joystick mode comes back afterwards only if the
            // table was not in DCC already.
            const bool wasDcc = m_host.TableInDcc();
            Machine().ActivateModeDCC(kReasonCentre);
            double t[3];
            targetOf(p, t);
            motion.PerformMove(CMotionHost::kStandOffMove, t[0], t[1], t[2], 0.0, 0.0, 0.0);
            double* last = m_host.AutoFeatureHost().LastMoveTarget();
            for (int k = 0; k < 3; ++k) last[k] = t[k];
            if (!wasDcc) Machine().ActivateModeJOY(kReasonCentreDone);
            s.found = true;
            s.searchDirection = 1;
            s.searchCount = 0;
        }
        return centre;
    }
    s.found = false;
    // From the initial state, count 1 and upwards, the heights are base +0.5, +1.0, +1.5 and +2.0.
    // Each later sweep begins with count 0, at the base itself, and goes on to 2.0 the other way.
    const double z = s.searchBaseZ + d * kSearchStep * c;
    if (!dcc) return 0.0;
    // Both ways swept twice without a reading: the surface is out of the scanner's reach.
    if (s.emptySweeps >= 2 * kSearchSweeps) {
        s.emptySweeps = 0;
        s.searchCount = 1;
        s.searchDirection = 1;
        // With found set again, the next call takes a new base height and the search can start
        // over from where the machine then stands.
        s.found = true;
        Machine().ActivateModeJOY(kReasonSearchGiveUp);
        m_host.ShowPrompt("Zero Scanner: no surface within the scanner's reach.");
        return 0.0;
    }
    const double q[3] = {p[0], p[1], z};
    Machine().ActivateModeDCC(kReasonSearch);
    double t[3];
    targetOf(q, t);
    motion.PerformMove(CMotionHost::kHoldMove, t[0], t[1], t[2], 0.0, -15.0, 0.0);
    // Each turn at an end counts as one sweep, so up, down, up, down makes four, and the next call
    // without a reading gives up.
    if (++s.searchCount > kSearchSteps) {
        s.searchDirection = -s.searchDirection;
        s.searchCount = 0;
        ++s.emptySweeps;
    }
    return 0.0;
}

void CMeasurePart::OnCollectScanLine() { LaserScanLine(); }

void CMeasurePart::OnZeroScanner() { LaserCenterRange(true); }

void CMeasurePart::OnSetExposure() {
    double& exposure = m_host.LaserExposure();
    CDataEntry dlg(m_host.Frame());
    dlg.SetParams(0.000001, exposure, 0.0166, 5, AfxLoadString(kIdsExposure).c_str(), kIdsExposureLabel);
    if (dlg.DoModal() != IDOK) return;
    // Stored before the module is looked up, so the new value stays even if no laser is found.
    exposure = dlg.GetValue();
    auto set = reinterpret_cast<LaserSetFn>(m_host.LaserFunction("laser_set"));
    if (!set) {
        AfxMessageBox(kNoLaser, MB_OK);
        return;
    }
    // Whole microseconds, cut off rather than rounded: 0.005 becomes 5000.
    const int us = int(exposure * 1000000.0);
    set(-1, kExposureParameter, us);
    set(-1, kPulseParameter, us);
}

// Starts the raster, which then runs between two methods: ScanStepTimer issues the move to the
// next step and sets movePending, and OnScanStepReached takes a scan line, clears the flag and
// starts the timer again.
void CMeasurePart::OnStartSteppedScan() {
    CScanState& s = m_scan;
    // A step of nothing never reaches the end of the strip.
    if (!(s.stepLength > 0.0)) {
        m_host.ShowPrompt("Stepped scan: the step length must be greater than 0.");
        return;
    }
    double v[3] = {s.end[0] - s.start[0], s.end[1] - s.start[1], 0.0};
    const double len = std::sqrt(v[0] * v[0] + v[1] * v[1]);
    if (!(len > 0.0)) {
        m_host.ShowPrompt("Stepped scan: the start and end points lie on one vertical.");
        return;
    }
    // The step has no Z part, since v[2] is 0, so a strip keeps the height of start. From (0, 0)
    // to (3, 4) with a step length of 0.5 it is (0.3, 0.4).
    for (int k = 0; k < 3; ++k) s.step[k] = v[k] / len * s.stepLength;
    s.savedBlending = systemState.blending;
    systemState.blending = 0;
    for (int k = 0; k < 3; ++k) s.target[k] = s.start[k];
    CMotionHost& motion = m_host.AutoFeatureHost().Motion();
    motion.SetTraverseSpeed(traverseSpeed);
    Machine().ActivateModeDCC(kReasonStepped);
    motion.PerformMove(CMotionHost::kStandOffMove, s.start[0], s.start[1], s.start[2], 0.0, 0.0, kStepTag);
    motion.SetTraverseSpeed(probingSpeed);
    motion.PerformMove(CMotionHost::kHoldMove, s.start[0], s.start[1], s.start[2], 0.0, -14.0, kStepTag);
    s.movePending = true;
    m_host.Frame()->SetTimer(kTimerScanStep, kScanStepMs);
}

// The line is read before the timer starts again, because the next tick moves the machine on.
void CMeasurePart::OnScanStepReached() {
    LaserScanLine();
    m_scan.movePending = false;
    m_host.Frame()->SetTimer(kTimerScanStep, kScanStepMs);
}

void CMeasurePart::StopScans() {
    constexpr UINT kTimerLaserPoll = 6;
    CWnd* frame = m_host.Frame();
    frame->KillTimer(kTimerScanStep);
    frame->KillTimer(kTimerLaserPoll);
    // Before a first raster savedBlending is just its initial 0, which must not overwrite the
    // setting.
    if (m_scan.movePending) systemState.blending = m_scan.savedBlending;
    m_scan.movePending = false;
}

// Stopping the timer first makes each tick a single shot. While a move is pending it is started
// again; once a new step has been issued it is left to OnScanStepReached.
void CMeasurePart::ScanStepTimer() {
    CScanState& s = m_scan;
    CWnd* frame = m_host.Frame();
    frame->KillTimer(kTimerScanStep);
    if (s.movePending) {
        frame->SetTimer(kTimerScanStep, kScanStepMs);
        return;
    }
    CMotionHost& motion = m_host.AutoFeatureHost().Motion();
    // Tests the previous target, and its Y alone, so the last step can pass the end. From Y 0 to
    // 1.0 with 0.4 a step the targets are 0.4, 0.8 and 1.2, and 1.2 ends the strip.
    if (s.target[1] <= s.end[1]) {
        for (int k = 0; k < 3; ++k) s.target[k] += s.step[k];
        motion.PerformMove(CMotionHost::kHoldMove, s.target[0], s.target[1], s.target[2], 0.0, -14.0, kStepTag);
        s.movePending = true;
        return;
    }
    m_host.ZoomFitGraphics();
    // The magnitude includes the strip just finished: 3 gives three strips, while 0, 1 and -1 give
    // one each.
    if (std::abs(s.pointsPerLine) <= 1) {
        Machine().ActivateModeJOY(kReasonSteppedDone);
        systemState.blending = s.savedBlending;
        return;
    }
    const double dx = s.pointsPerLine < 0 ? -kStripShift : kStripShift;
    s.start[0] += dx;
    s.end[0] += dx;
    // Each strip begins at the start side again and runs the same way, unlike the lines of the
    // touch scan.
    for (int k = 0; k < 3; ++k) s.target[k] = s.start[k];
    // Counts towards 0 from either side, so the sign holds to the last strip. The raster uses up
    // pointsPerLine and leaves start and end on that strip; another raster needs all three set
    // anew.
    s.pointsPerLine += s.pointsPerLine < 0 ? 1 : -1;
    motion.SetTraverseSpeed(traverseSpeed);
    Machine().ActivateModeDCC(kReasonStrip);
    motion.PerformMove(CMotionHost::kHoldMove, s.start[0], s.start[1], s.start[2], 0.0, -14.0, kStepTag);
    motion.SetTraverseSpeed(probingSpeed);
    s.movePending = true;
}

// Without DCC the stored scan method is ignored and ID_DIGITIZE_POINTS is posted.
void CMeasurePart::OnPerformSelectedScan() {
    const UINT command = Document().dccSetting
                             ? UINT(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Last Scan Method", kDefaultScanMethod))
                             : UINT(ID_DIGITIZE_POINTS);
    Document().PostCommand(command);
}
