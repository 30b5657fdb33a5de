/*
 * Turns each point the machine reports into a hit of the command in progress. A reading is scaled,
 * compensated and converted to part coordinates, then taught to the document's pending path when
 * no program runs, and a measured one is stored in the session. After storing, the session's
 * command and its hit counts decide whether to prompt for the next hit or complete the feature. In
 * automatic recognition a point is first tested against the hits already stored, so one that no
 * longer fits closes that feature before it is added itself. The approach direction in systemState
 * is updated before the hit that records it.
 */
#include "hitentry.h"
#include <cmath>
#include "framework/core/oneof.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "ornvik/geometry/fit.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/machine/comp/c3dcomp.h"
#include "ornvik/machine/comp/linearcomp.h"
#include "ornvik/machine/comp/machinecomp.h"
#include "ornvik/machine/movetag.h"
#include "ornvik/machine/records/motionhooks.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/measuresession.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/ui/logformat.h"
#include "ornvik/ui/textformat.h"
#include "measureids.h"
#include "measuring.h"
#include "planefit.h"

namespace {
// This is 1 / 25.4, so a reading of 25.4 mm becomes 1.0. Fixed distances further down, such as
// 0.005 or 0.1, are therefore in inches.
constexpr double kInchPerMillimetre = 0.03937007874015748;
constexpr DWORD kTraceMask = CLogFlags::General | CLogFlags::PointCapture;

bool AutoDirection() { return systemState.machineFlags.TestBits(CMMflags::AutoDirectionAvailable); }
bool Recognition() { return systemState.machineFlags.TestBits(CMMflags::OrnMagic); }

bool IsVectorPointCommand(int c) {
    return IsOneOf(c, {ID_VECTOR_POINT_DCC_HIT, ID_VECTOR_POINT_ENTERED, ID_VECTOR_POINT_MANUAL_HIT,
                       ID_VECTOR_POINT_NOMINAL, ID_VECTOR_POINT_SEARCH});
}

// A range test: it also accepts whatever id is numbered between the two, so renumbering the ids
// changes what counts as ball qualification.
bool IsBallQualification(int c) { return c >= ID_QUALIFY_BALL && c <= ID_QUALIFY_BALL_MULTI; }

// For these commands an intermediate point leaves nothing in the taught path; TeachOther passes
// over it.
bool TeachesNoIp(int c) {
    return IsOneOf(c, {ID_CIRCLE_GENERATOR, ID_LINE_GENERATOR, ID_AUTO_CALIBRATE_START, ID_CYLINDER_GENERATOR,
                       ID_RECOVER_REF_SPHERE, ID_POINT_GENERATOR}) ||
           IsBallQualification(c);
}

// The wider list, for measured points: a scan listed only here still gets its intermediate points
// taught, but not its hits.
bool TeachesNothing(int c) {
    return TeachesNoIp(c) || IsOneOf(c, {ID_RADIAL_CONTOUR_CAPTURE, ID_VECTOR_IJK_SCAN, ID_VECTOR_DRIVE_NORMAL,
                                         ID_LINE_SCAN_FEATURE, ID_RADIAL_SCAN, ID_RADIAL_CONTOUR_SCAN});
}

void ToPcs(const CPcsTable& table, double* out, const double* machine) {
    table.McsToPcs(out, machine, table.current, 1);
}

// Appends one taught point of the current slot and stylus.
void Teach(std::int16_t slot, CPmacArray& path, int kind, const double* pcs, double r, bool wcs) {
    // Any kind other than kIP and kMP is stored as an SO.
    switch (kind) {
    case CPmacPt::kIP: path.AddIP(pcs[0], pcs[1], pcs[2], r, slot, 0); break;
    case CPmacPt::kMP: path.AddMP(pcs[0], pcs[1], pcs[2], r, slot, 0); break;
    default: path.AddSO(pcs[0], pcs[1], pcs[2], r, slot, 0); break;
    }
    // The Add calls take neither the stylus nor the wobble flag, so both are set afterwards on the
    // point just appended.
    CPmacPt* pt = path.GetLastPt();
    if (!pt) return;
    pt->SetCurrentProbe();
    pt->wobble = wcs ? 1 : 0;
}

// The coordinate a projection plane code leaves out: '2' Z, '4' Y, '6' X; -1 for none.
int DroppedAxis(char plane) {
    switch (plane) {
    case '2': return 2;
    case '4': return 1;
    case '6': return 0;
    default: return -1;
    }
}

// The shift is made in machine coordinates, where the direction is given, and only the result is
// converted. The distance holds only for a direction of unit length; a negative one moves against
// it.
void TeachAlong(const CPcsTable& table, const double* machine, const double* direction, double distance,
                double* pcs) {
    double p[3];
    for (int i = 0; i < 3; ++i) p[i] = machine[i] + distance * direction[i];
    ToPcs(table, pcs, p);
}
}  // namespace

void CHitEntry::SetRemaining(int count) { m_measuring.SetRemaining(count); }

void CHitEntry::ShowPromptId(UINT id) { m_host.ShowPrompt(LoadResString(id)); }

// A command's own prompt is the string of its id.
void CHitEntry::ShowCommandPrompt(int command) { ShowPromptId(UINT(command)); }

CHitEntry::CHitEntry(CMeasureHost& host, CMeasuring& measuring)
    : m_host(host), m_part(measuring.Part()), m_measuring(measuring), m_session(measuring.Session()) {}

int CHitEntry::StylusFromMoveTag(double tag) { return std::int16_t(DecodeMoveTag(tag).stylus); }

// Returns false for a point turned away: during a point dwell, while a DCC error shows, while
// digitizing is paused, or when AutoBoxClose gives up. The order is fixed, as each step works on
// the result of the one before: units, compensation, tip offset, rotary turn, then teaching and
// counting.
bool CHitEntry::OnPoint(const CTablePoint& point) {
    if (m_part.Machine().IsPointDwell()) return false;
    m_host.LogPointCaptured(point);
    const short type = short(point.type);
    const double tag = point.tag;
    double r = point.r, i = point.i, j = point.j, k = point.k;
    // Reversed once here, so the trace, UpdateApproach and CompleteHit all see the same vector.
    if (m_part.HitSettings().ApproachReversed()) i = -i, j = -j, k = -k;
    // Ending a feature and stopping a run come before the error and pause test below, so both
    // still work while a DCC error is shown or digitizing is paused.
    if (type == kPointEndFeature) {
        OnEndFeature();
        return true;
    }
    if (type == kPointStopRun) {
        m_measuring.Document().StopAutoRun();
        return true;
    }
    if (m_host.IsDccErrorShown() || m_part.IsDigitizingPaused()) return false;

    const bool running = m_part.RunStatus().Active();
    const bool dcc = m_measuring.Document().dccSetting != 0;
    StylusDb& db = TheStylusDb();
    // The move tag names the stylus only in a DCC run. Otherwise, or when the tag decodes to a
    // negative number, the hit is recorded under the current stylus.
    const int tagStylus = running && dcc ? StylusFromMoveTag(tag) : -1;
    const std::int16_t stylus = std::int16_t(tagStylus >= 0 ? tagStylus : db.GetCurrentId());

    // The quick coordinate system and auto-close start only where the program has what completes them.
    const bool idle = m_session.command == 0 && m_session.hitsTaken == 0 && type == kPointMeasured && !running;
    if (idle && m_measuring.Pcs().highest == 0 && AutoDirection() && m_measuring.IsAvailable(ID_QUICK_PCS_PLANE)) {
        m_session.requiredHits = AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Min. Pts Plane", 4);
        m_session.command = ID_QUICK_PCS_PLANE;
    }
    // The command is tested again because the block above may just have set it, so one point
    // starts at most one of the two modes.
    if (idle && m_session.command == 0 && AutoDirection() && Recognition() &&
        m_measuring.IsAvailable(ID_AUTO_FEATURE)) {
        m_host.ShowAutoBoxBar();
        m_measuring.State().recognitionReset = false;
        m_session.requiredHits = 999;
        m_measuring.OnMeasure(ID_AUTO_FEATURE);
    }
    // A suppressed point is used up here: it is neither compensated, taught nor counted.
    // CheckFormLimit lifts the suppression once its dialog is answered.
    if (hitsSuppressed) return true;

    double machine[3] = {point.x, point.y, point.z};
    if (m_part.HitSettings().HitsInMillimetres())
        for (double& v : machine) v *= kInchPerMillimetre;
    CMachineCompensation comp = m_host.GetMachineCompensation();
    // A table mode keeps its mode only when its table is there. Any mode that is not one of the
    // two table modes ends up as axis factors, so the only way to skip compensation is a table
    // mode without its table.
    if ((comp.mode == kCompLinearTable && !comp.linear) || (comp.mode == kCompVolumetric && !comp.volumetric)) {
        comp.mode = -1;  // the tables are not loaded: the reading stays as it is
    } else if (comp.mode != kCompLinearTable && comp.mode != kCompVolumetric) {
        comp.mode = kCompAxisFactors;
    }
    if (comp.mode >= 0) {
        // The axis factors need no table; the call takes one all the same.
        static CObArray noTable[3];
        // Static, so the empty tables are built once, on the first compensated point. The arrays
        // and the offset are declared before the objects constructed from them.
        static int noHomeOffset = 0;
        static const CLinearComp noLinear(noTable[0], noTable[1], noTable[2], noHomeOffset);
        static const C3dComp noVolumetric;
        CompensateMachinePosition(comp.mode, comp.axisFactors, comp.linear ? *comp.linear : noLinear,
                                  comp.volumetric ? *comp.volumetric : noVolumetric, machine[0], machine[1],
                                  machine[2]);
    }
    // A qualifying command gets the position without a tip offset. For the others the tag's stylus
    // supplies the offset only in a run with the first coordinate system established; until then
    // the current stylus does. The result overwrites machine in place.
    if (!CMeasuring::IsQualifyCommand(m_session.command, 0)) {
        const int tipStylus = running && m_part.IsPcs1Established() && tagStylus >= 0 ? tagStylus : db.GetCurrentId();
        db.ApplyTipOffset(machine, machine, tipStylus, false, true, running, m_session.command);
    }

    double pcs[3];
    ToPcs(m_measuring.Pcs(), pcs, machine);
    // The trace is written before the rotary turn, so it shows the compensated point with its tip
    // offset but not yet turned about the axis.
    if (systemState.logFlags.GetWord() & kTraceMask) {
        CString text = PointLogFormat(pcs[0], pcs[1], pcs[2], WORD(type), tag, i, j, k);
        text.AppendFormat(" r %.5f", r);
        m_measuring.Document().WriteTraceLog(5, text, "MainWnd::OnPoint", m_session.command, 0);
    }
    if (type == kPointIntermediate) m_part.StylusSetup().OfferRackStaging(machine);

    const bool rotary = systemState.machineFlags.TestBits(CMMflags::RotaryAxis);
    const bool wcs = MotionWobbleActive();
    // Without a rotary axis the reported angle is dropped, so taught points carry 0 instead of a
    // stray value.
    if (!rotary) r = 0.0;
    // The turn changes machine in place, so pcs has to be derived again. Without that the taught
    // point and the stored hit would describe different positions.
    if (wcs) {
        m_part.CoordSys().RotateAboutRotaryAxis(machine, r);
        ToPcs(m_measuring.Pcs(), pcs, machine);
    }
    if (rotary) m_host.ShowRotaryAngle(r);

    // With this command a measured point only moves the marker; it is not taught, stored or
    // counted.
    if (type == kPointMeasured && m_session.command == ID_FLEXIBLE_HARD_GAGE) {
        m_host.DrawProbeMarker(machine);
        return true;
    }
    if (m_part.Program().CaptureEditPoint(machine[0], machine[1], machine[2], r, type)) return true;

    if (!running) {
        // A reference to the document's own pointer, so a new path belongs to the document at
        // once. CheckFormLimit may delete it and set it to null, after which the next measured or
        // intermediate point starts a new one.
        CPmacArray*& path = m_measuring.Document().pendingPath;
        if (!path && (type == kPointMeasured || type == kPointIntermediate)) path = new CPmacArray;
        if (path) {
            // The lower limit is set 0.005 above the touched height: a point at Z 1.000 passes
            // 1.005. When the scan accepts it the command ends, and the point is neither taught
            // nor stored as a hit.
            if (m_session.command == ID_PROBE_LOWER_Z && m_part.SetScanLowerZ(machine[2] + 0.005)) {
                m_session.command = 0;
                SetRemaining(-1);
                m_host.ShowPrompt(CString());
                return true;
            }
            if (type == kPointMeasured) {
                // False means the operator cancelled at the missing-IP question. The point is then
                // dropped before it becomes a hit, so path and hit list stay in step.
                if (!TeachMeasured(*path, machine, pcs, r, wcs)) return true;
            } else {
                TeachOther(*path, machine, pcs, r, wcs);
            }
        }
    }

    if (m_session.command == ID_AUTO_FEATURE && !AutoBoxClose(machine, pcs)) return false;
    // This has to come before AddHit, which stores approachDir1 with the hit; the other way round
    // each hit would carry the direction of the one before.
    if (AutoDirection() && type == kPointMeasured) UpdateApproach(machine, i, j, k);

    if (type == kPointMeasured) {
        AddHit(stylus, systemState.approachDir1, machine, true);
        // True means the command has dealt with everything, so the profile redraw and the
        // candidate tests are skipped for this point.
        if (CompleteHit(machine, i, j, k)) return true;
        m_host.RedrawProfileWindow();
    }
    if (!running && Recognition() && m_part.FeatureAidAvailable(ID_AUTO_FEATURE) &&
        !IsOneOf(m_session.command, {ID_VECTOR_IJK_SCAN, ID_VECTOR_POINT_ENTERED, ID_VECTOR_POINT_MANUAL_HIT,
                                     ID_VECTOR_DRIVE_APPROACH, ID_VECTOR_DRIVE_NORMAL, ID_VECTOR_POINT_SEARCH}))
        m_part.RunCandidateTests();
    return true;
}

// Teaches a measured point, mostly as a stand-off, the measured point and the stand-off again, so
// that the probe retreats the way it came. Returns false only when the operator cancels at the
// missing-IP question; a command that teaches nothing still returns true and its hit counts.
bool CHitEntry::TeachMeasured(CPmacArray& path, const double* machine, const double* pcs, double r, bool wcs) {
    const int c = m_session.command;
    if (c == 0 || TeachesNothing(c)) return true;
    const bool empty = path.GetSize() == 0;
    double so[3], mp[3];
    if (c == ID_DATA_CLOUD_SCAN) {
        // Here mp only holds the clearance point in machine coordinates until it is converted into
        // so. The point taught as MP is pcs, the measured position.
        m_part.GetScanClearancePoint(mp);
        ToPcs(m_measuring.Pcs(), so, mp);
        Teach(m_measuring.Pcs().current, path, CPmacPt::kSO, so, r, false);
        Teach(m_measuring.Pcs().current, path, CPmacPt::kMP, pcs, r, wcs);
        Teach(m_measuring.Pcs().current, path, CPmacPt::kSO, so, r, false);
    } else if (c == ID_VECTOR_POINT_TARGETED_DCC) {
        double standOff[3], target[3];
        // When the drive has no points to give, nothing is taught, but the hit itself still
        // counts.
        if (!m_part.GetDriveTeachPoints(standOff, target)) return true;
        ToPcs(m_measuring.Pcs(), so, standOff);
        ToPcs(m_measuring.Pcs(), mp, target);
        Teach(m_measuring.Pcs().current, path, CPmacPt::kSO, so, r, false);
        Teach(m_measuring.Pcs().current, path, CPmacPt::kMP, mp, r, wcs);
        Teach(m_measuring.Pcs().current, path, CPmacPt::kSO, so, r, false);
    } else if (c == ID_VECTOR_DRIVE_TARGET) {
        m_part.SetDriveExpectedTarget(pcs);
    } else if (IsVectorPointCommand(c)) {
        if (m_part.IsAutoFeatureMode()) return true;
        double nominal[3];
        m_part.GetNominalVector(nominal);
        // Both points lie on the nominal vector through the reading: the stand-off outwards, the
        // target inwards by the tip radius. With nominal (0,0,1), a reading at Z 2.0, a stand-off
        // of 0.1 and a radius of 0.05, the machine heights are 2.1 and 1.95.
        TeachAlong(m_measuring.Pcs(), machine, nominal, vecPointStandOff, so);
        TeachAlong(m_measuring.Pcs(), machine, nominal, -TheStylusDb().GetCurrentRadius(), mp);
        Teach(m_measuring.Pcs().current, path, CPmacPt::kSO, so, r, false);
        Teach(m_measuring.Pcs().current, path, CPmacPt::kMP, mp, r, wcs);
        Teach(m_measuring.Pcs().current, path, CPmacPt::kSO, so, r, false);
    } else if (c == ID_INSPECT_CAD) {
        m_host.DrawProbeMarker(machine);
        double nominal[3];
        m_part.GetNominalVector(nominal);
        TeachAlong(m_measuring.Pcs(), machine, nominal, vecPointStandOff, so);
        // Unlike the stand-off, this point goes into the path without ToPcs, so it has to arrive
        // in part coordinates already.
        m_part.GetCadNominalPoint(mp);
        Teach(m_measuring.Pcs().current, path, CPmacPt::kSO, so, r, false);
        Teach(m_measuring.Pcs().current, path, CPmacPt::kMP, mp, r, wcs);
        Teach(m_measuring.Pcs().current, path, CPmacPt::kSO, so, r, false);
    } else if (empty) {
        // A feature taught without an IP before it has no safe approach under DCC.
        if (m_measuring.Document().dccSetting && m_part.HitSettings().UseIpTest() && !m_host.AskOkCancel(kIdsNoIpRegistered))
            return false;
        // With an empty path there is no IP to place a stand-off from, so the hit is taught alone.
        Teach(m_measuring.Pcs().current, path, CPmacPt::kMP, pcs, r, wcs);
    } else if (c == ID_SURFACE_TRACING_2D) {
        Teach(m_measuring.Pcs().current, path, CPmacPt::kMP, pcs, r, wcs);
    } else {
        const CPmacPt* ip = path.GetLastIP();
        // The path holds points but no IP among them, so again there is no line for a stand-off
        // and the hit goes in alone.
        if (!ip) {
            Teach(m_measuring.Pcs().current, path, CPmacPt::kMP, pcs, r, wcs);
            return true;
        }
        double d = std::sqrt((pcs[0] - ip->position[0]) * (pcs[0] - ip->position[0]) +
                             (pcs[1] - ip->position[1]) * (pcs[1] - ip->position[1]) +
                             (pcs[2] - ip->position[2]) * (pcs[2] - ip->position[2]));
        // Guards the division below when the hit lies on the IP. The substitute length hardly
        // matters, since the difference it scales is then practically zero and p falls on the IP.
        if (std::fabs(d) < 1e-8) d = 0.005;
        // The stand-off lies on the line from the IP to the hit, standOff short of the hit, but no
        // further back than the IP. For a distance of 1.0 and a standOff of 0.1 the factor is 0.9;
        // for a distance of 0.05 it is 0 and the stand-off is the IP itself.
        const double back = d < standOff ? d : standOff;
        double p[3];
        for (int n = 0; n < 3; ++n) p[n] = ip->position[n] + (d - back) / d * (pcs[n] - ip->position[n]);
        Teach(m_measuring.Pcs().current, path, CPmacPt::kSO, p, r, wcs);
        Teach(m_measuring.Pcs().current, path, CPmacPt::kMP, pcs, r, wcs);
        Teach(m_measuring.Pcs().current, path, CPmacPt::kSO, p, r, wcs);
    }
    return true;
}

// Handles a point that is not a measured hit. Unless the command has its own use for it, the point
// becomes an IP, from which TeachMeasured later works out its stand-offs.
void CHitEntry::TeachOther(CPmacArray& path, const double* machine, const double* pcs, double r, bool wcs) {
    const int c = m_session.command;
    if (c == ID_SCAN_FROM_3_OCLOCK) {
        // When DCC is not ready the point is ignored. Otherwise DCC mode is switched on before the
        // scan dialog gets the point.
        if (!m_part.Machine().CheckDccReady()) return;
        m_part.Machine().ActivateModeDCC(38);
        m_part.PassHitToScanDialog();
    } else if (TeachesNoIp(c)) {
    } else if (c == ID_VECTOR_DRIVE_APPROACH) {
        m_part.SetDriveApproachFromIp(pcs);
    } else {
        m_host.FlashIpRecorded();
        // These two are kept in machine coordinates because RecordAutomaticIp compares machine
        // positions with them; the path below gets the part coordinates.
        for (int n = 0; n < 3; ++n) {
            previousIp[n] = lastIp[n];
            lastIp[n] = machine[n];
        }
        Teach(m_measuring.Pcs().current, path, CPmacPt::kIP, pcs, r, wcs);
    }
}

// Records an IP only when the position has left the line through the last two IPs by more than
// limit, so straight travel adds no points and a change of direction does. With a limit of 0.1, a
// position 0.05 off the line is passed over and one 0.2 off is recorded. Returns whether an IP was
// added.
bool CHitEntry::RecordAutomaticIp(const double* position, double r, double limit) {
    // Equal does not count, so a machine standing still records nothing more.
    if (PointLineDistance(position, previousIp, lastIp) <= limit) return false;
    // The old last point has to move to previousIp before it is overwritten, or both ends of the
    // line would coincide.
    for (int n = 0; n < 3; ++n) {
        previousIp[n] = lastIp[n];
        lastIp[n] = position[n];
    }
    CPmacArray*& path = m_measuring.Document().pendingPath;
    if (!path) path = new CPmacArray;
    double pcs[3];
    ToPcs(m_measuring.Pcs(), pcs, position);
    Teach(m_measuring.Pcs().current, *path, CPmacPt::kIP, pcs, r, MotionWobbleActive());
    return true;
}

// Tests a point against the feature fitted to the hits stored so far, which do not include it yet.
// If it lies off the feature, that feature is measured and the hits are cleared, leaving the point
// to what follows. Intermediate points are tested too, so moving away can close a feature. Returns
// false only when the line fit fails, which makes OnPoint turn the point away.
bool CHitEntry::AutoBoxClose(const double* machine, const double* pcs) {
    HitCoordinates hits(&m_session.Hits());
    const double limit = multipointErrorLimit;
    bool close = false;
    // Only a single remaining candidate can close. With two of them, such as 2 and 4 together
    // giving 6, no case matches and the hits go on collecting.
    switch (m_measuring.State().candidateBits) {
    case 2: {
        const char plane = AutoLinePlane(m_measuring.Pcs(), hits.View(), systemState.machineFlags.GetWord(),
                                         m_session.command, systemState.approachDir1);
        if (!plane) break;
        double a[3], b[3];
        const int fitted = FitLineFromHits(m_measuring.Pcs(), hits.View(), a, b, plane, systemState.workingPlane);
        if (fitted < 0 || fitted == 999) return false;
        double p[3] = {pcs[0], pcs[1], pcs[2]};
        const int drop = DroppedAxis(plane);
        // The coordinate the plane leaves out is zeroed in the point and in both line ends, so the
        // distance is measured within the projection plane alone.
        if (drop >= 0) p[drop] = a[drop] = b[drop] = 0.0;
        close = PointLineDistance(p, a, b) > 0.1;
        if (close) {
            systemState.workingPlane = plane;
            m_measuring.MeasureLine('M');
        }
        break;
    }
    case 4: {
        if (hits.GetCount() < 3) break;
        double centre[3], radius = 0.0;
        std::int16_t slot = m_measuring.Pcs().current;
        char plane = 0;
        FitCircleFromHits(m_measuring.Pcs(), hits.View(), centre, radius, slot, plane);
        // Written as a negation so that a radius that is not a number is rejected as well as zero
        // or a negative one.
        if (!(radius > 0.0)) break;
        double c[3], p[3] = {pcs[0], pcs[1], pcs[2]};
        // The fitted centre comes in machine coordinates and is converted before being compared
        // with pcs.
        m_measuring.Pcs().McsToPcs(c, centre, slot, 1);
        const int drop = DroppedAxis(plane);
        if (drop >= 0) c[drop] = p[drop] = 0.0;
        // The point may lie 5 percent of the radius inside or outside the circle: for a radius of
        // 1.0, a distance below 0.95 or above 1.05 closes it.
        close = std::fabs(PointDistance(p, c, 3) - radius) > 0.05 * radius;
        if (close) m_measuring.MeasureCircle('M');
        break;
    }
    case 8: {
        double normal[3], point[3], form = 0.0;
        // A plane whose own form is over the limit is no basis for judging a new point, so nothing
        // closes.
        if (FitPlane(hits.View(), normal, point, form, 'M', 0, false) != 1 || form > limit) break;
        double d[3];
        for (int n = 0; n < 3; ++n) d[n] = machine[n] - point[n];
        // The dot product with a unit normal is the distance off the plane, and its sign only
        // tells the side, hence the absolute value.
        close = std::fabs(VecDot(d, normal, 3)) > 0.002;
        if (close) m_measuring.MeasurePlane('M');
        break;
    }
    case 16: {
        double diameter = 0.0, axisPoint[3], axis[3], length = 0.0, form = 999.0;
        if (FitCylinder(hits.View(), diameter, axisPoint, axis, length, form) != 1 || form > limit) break;
        double end[3];
        for (int n = 0; n < 3; ++n) end[n] = axisPoint[n] + length * axis[n];
        // The margin is taken from the diameter, so it is 10 percent of the radius: for a diameter
        // of 2.0 the point may lie 0.9 to 1.1 from the axis. That is twice the relative margin of
        // the circle and sphere.
        close = std::fabs(PointLineDistance(machine, axisPoint, end) - diameter / 2.0) > 0.05 * diameter;
        if (close) m_measuring.MeasureCylinder('M');
        break;
    }
    case 64: {
        double centre[3], radius = 0.0;
        if (FitSphere(hits.View(), centre, radius) != 1 || !(radius > 0.0)) break;
        close = std::fabs(PointDistance(machine, centre, 3) - radius) > 0.05 * radius;
        if (close) m_measuring.MeasureSphere('M');
        break;
    }
    default:
        break;
    }
    if (close) {
        m_measuring.ClearHits();
        m_host.ShowPrompt(CString());
    }
    return true;
}

// Feeds the approach vector to whatever the command later takes its direction from: the running
// sum, the stored probe points, the direction code or a mix of these. Only the first matching
// group applies, and a command in none of them leaves the direction as it is.
void CHitEntry::UpdateApproach(const double* machine, double i, double j, double k) {
    const int c = m_session.command;
    auto code = [&] { systemState.approachDir1 = m_part.GetApproachDirCode(i, j, k); };
    auto keepCode = [&] {
        const char current = systemState.approachDir1;
        const char next = m_part.GetApproachDirCode(i, j, k);
        // A code of '5' or 'A' to 'D' stays in place; any other code gives way to the one of this
        // hit.
        if (current != '5' && !(current >= 'A' && current <= 'D')) systemState.approachDir1 = next;
    };
    if (c == ID_AUTO_FEATURE) {
        m_part.AccumulateApproach(i, j, k);
        m_part.StoreProbePoint(machine, i, j, k);
        keepCode();
    } else if (IsOneOf(c, {ID_CIRCLE_GENERATOR, ID_OVAL_SLOT, ID_CYLINDER_GENERATOR, ID_MEASURE_CIRCLE,
                           ID_MEASURE_CIRCLE_MULTI, ID_THREAD_LOCATION}) ||
               (c >= ID_MEASURE_SPHERE && c <= ID_MEASURE_CONE_MULTI)) {
        // The sphere to cone part of the test above is an id range, so it takes in every id
        // numbered between its two ends.
        m_part.StoreProbePoint(machine, i, j, k);
    } else if (IsOneOf(c, {ID_VECTOR_IJK_SCAN, ID_VECTOR_DRIVE_NORMAL, ID_LINE_GENERATOR, ID_QUICK_PCS_PLANE,
                           ID_PROBE_SCAN, ID_LINE_SCAN, ID_MEASURE_LINE, ID_MEASURE_LINE_MULTI, ID_MEASURE_PLANE,
                           ID_MEASURE_PLANE_MULTI, ID_RACK_PLANE, ID_RACK_LINE})) {
        // The rack's plane and line take their direction from the sum like any plane and line.
        code();
        m_part.AccumulateApproach(i, j, k);
    } else if (IsOneOf(c, {ID_FOUR_POINT_INTERSECT, ID_SLOT_WEB})) {
        m_part.AccumulateApproach(i, j, k);
    } else if (IsOneOf(c, {ID_QUICK_PCS_POINT1, ID_QUICK_PCS_POINT2, ID_QUICK_PCS_POINT3, ID_POINT_GENERATOR,
                           ID_MEASURE_POINT})) {
        keepCode();
    }
}

// Readies the session for exactly one more hit: old hits and the approach sum are cleared, the
// direction is set to 'D', and end selects only which prompt appears.
void CHitEntry::CaptureLinePoint(bool end) {
    m_session.requiredHits = 1;
    systemState.approachDir1 = 'D';
    m_measuring.ClearHits();
    SetRemaining(1);
    m_host.ShowPrompt(FormatString(AfxLoadString(end ? kIdsCaptureEnd : kIdsCaptureStart).c_str(),
                                   DirectionCodeLabel(systemState.approachDir1).c_str()));
    m_part.ClearApproachSum();
}

// Runs after a measured point went through AddHit, and either prompts for the next hit or
// completes the command. Returns true when OnPoint should stop there, without the redraw and the
// candidate tests.
bool CHitEntry::CompleteHit(const double* machine, double i, double j, double k) {
    // A reference, so assigning to c changes the session's command itself. The two counts below
    // are copies and keep their values even if a completing call resets the session.
    int& c = m_session.command;
    const int taken = m_session.hitsTaken;
    const int required = m_session.requiredHits;
    const bool complete = taken >= required;
    auto count = [&] { SetRemaining(required - taken); };
    auto setVector = [](double* to, const double* from) {
        for (int n = 0; n < 3; ++n) to[n] = from[n];
    };
    switch (c) {
    case ID_DATA_CLOUD_SCAN:
        m_part.PassHitToScanDialog();
        SetRemaining(taken);
        ShowCommandPrompt(ID_DATA_CLOUD_SCAN);
        return true;
    case ID_RADIAL_CONTOUR_CAPTURE:
        SetRemaining(taken);
        ShowCommandPrompt(ID_RADIAL_CONTOUR_CAPTURE);
        return false;
    case ID_SCAN_CAPTURE_POINTS: case ID_EXCLUSION_ZONE_POINTS:
        if (complete) {
            c = 0;
            m_host.ShowPrompt(CString());
        } else {
            count();
            ShowCommandPrompt(c);
        }
        return false;
    case ID_DIGITIZE_POINTS:
        SetRemaining(taken);
        ShowPromptId(kIdsDigitizedCloud);
        return false;
    case ID_MEASURE_REQUALIFY:
        if (complete) {
            m_part.StylusSetup().CompleteReQualify();
            m_host.AutoStepComplete();
        } else {
            count();
        }
        m_host.RestoreStatusText();
        return false;
    case ID_VECTOR_DRIVE_TARGET: case ID_VECTOR_DRIVE_APPROACH:
        return false;
    case ID_LINE_GENERATOR: case ID_LINE_SCAN:
        // The first hit sets the start of the line; each later one overwrites the end.
        setVector(taken <= 1 ? m_measuring.State().lineScanStart : m_measuring.State().lineScanEnd, machine);
        m_measuring.CompleteFeature();
        return false;
    case ID_FOUR_POINT_INTERSECT: {
        if (complete) {
            m_part.CompleteFourPointIntersect();
            return false;
        }
        char& dir = taken < 2 ? systemState.approachDir1 : systemState.approachDir2;
        if (AutoDirection()) dir = m_part.TakeApproachDirCode();
        CString text = FormatString(AfxLoadString(kIdsFourPointIntersect).c_str(), DirectionCodeLabel(dir).c_str(),
                                    taken + 1, required);
        // Clearing the sum after the second hit lets the third and fourth build a direction of
        // their own.
        if (taken == 2) m_part.ClearApproachSum();
        count();
        m_host.ShowPrompt(text);
        return false;
    }
    case ID_SLOT_WEB: {
        if (complete) {
            if (AutoDirection()) systemState.approachDir2 = m_part.TakeApproachDirCode();
            m_part.CompleteSlotWeb();
            return false;
        }
        count();
        char shown = systemState.approachDir1;
        if (taken == 1) {
            // The first hit settles approachDir1, and the prompt then shows the direction for the
            // other side. Clearing the sum below keeps the first vector out of the code taken for
            // approachDir2 on completion.
            if (AutoDirection()) systemState.approachDir1 = m_part.TakeApproachDirCode();
            shown = systemState.approachDir2;
        }
        m_part.ClearApproachSum();
        m_host.ShowPrompt(FormatString(AfxLoadString(kIdsSlotWeb).c_str(), DirectionCodeLabel(shown).c_str()));
        return false;
    }
    case ID_OVAL_SLOT:
        if (complete) m_part.CompleteOvalSlot();
        else ShowRadiusHitPrompt();
        return false;
    case ID_PROBE_SCAN: case ID_LINE_SCAN_FEATURE: case ID_RADIAL_SCAN:
        if (complete) {
            m_part.CreateScanFeature(c);
            m_measuring.ClearHits();
        } else {
            count();
            if (c == ID_RADIAL_SCAN) ShowCommandPrompt(ID_RADIAL_SCAN);
            else ShowPromptId(kIdsProbeScanning);
        }
        return false;
    case ID_SCAN_CORNERS: {
        const CMeasureScans::ScanDialog open = m_part.OpenScanDialog();
        // With no scan dialog open there is nothing to collect corners for, so neither count nor
        // prompt changes.
        if (open == CMeasureScans::ScanDialog::None) return false;
        if (complete) {
            m_part.StartScan();
            return true;
        }
        count();
        if (open == CMeasureScans::ScanDialog::TwoPoint) ShowPromptId(kIdsCaptureEndPoints);
        else ShowCommandPrompt(ID_SCAN_CAPTURE_POINTS);
        return false;
    }
    case ID_AUTO_CALIBRATE_START: {
        const double approach[3] = {i, j, k};
        m_part.StylusSetup().StartAutoCalibration(machine, approach);
        return false;
    }
    case ID_RADIUS_SCAN:
        if (complete) {
            if (!m_measuring.TeachRadiusScan()) m_measuring.MeasureCircle('S');
            c = 0;
            return true;
        }
        count();
        ShowCommandPrompt(ID_RADIUS_SCAN);
        return false;
    case ID_SURFACE_TRACING_2D:
        if (taken >= m_part.PointsPerLine()) {
            m_part.CreateScanFeature(ID_PROBE_SCAN);
            m_measuring.Document().PostCommand(ID_SURFACE_TRACING_2D);
        }
        // Read from the session again instead of from taken, because creating the scan feature
        // above may have changed the count.
        SetRemaining(m_session.hitsTaken);
        ShowPromptId(kIdsSurfaceTracing);
        return false;
    case ID_CAPTURE_LINE_END:
        setVector(m_measuring.State().lineScanEnd, machine);
        c = ID_CAPTURE_LINE_START;
        CaptureLinePoint(false);
        return true;
    case ID_CAPTURE_LINE_START:
        setVector(m_measuring.State().lineScanStart, machine);
        CaptureLinePoint(true);
        return true;
    case ID_RECOVER_REF_SPHERE:
        if (!complete) {
            count();
            ShowPromptId(kIdsQualifyBall);
            return false;
        }
        RecoverReferenceSphere();
        return true;
    case ID_RADIAL_CONTOUR_SCAN:
        SetRemaining(taken);
        ShowCommandPrompt(ID_RADIAL_CONTOUR_SCAN);
        return false;
    default:
        m_measuring.CompleteFeature();
        return false;
    }
}

// The reference sphere measured again: its new centre, and every ball stylus shifted by its move. A fit
// that fails changes nothing. Either way the command ends and no feature takes the hits.
void CHitEntry::RecoverReferenceSphere() {
    HitCoordinates hits(&m_session.Hits());
    double centre[3], radius = 0.0;
    if (FitSphere(hits.View(), centre, radius) == 1 && radius > 0.0) {
        StylusDb& db = TheStylusDb();
        double old[3], delta[3];
        // The old centre has to be read before the new one replaces it, as the shift is worked out
        // from both.
        db.GetRefSphereCentre(old);
        db.SetRefSphereCentre(centre);
        for (int n = 0; n < 3; ++n) delta[n] = old[n] - centre[n];
        db.ShiftTipOffsets(delta);
        db.Save();
    } else {
        m_host.ShowMessage(kIdsUnwellDefinedSphere);
    }
    m_session.command = 0;
    m_measuring.ClearHits();
}

// Stores a copy of the machine position with its stylus and direction. If the number pad reports a
// cancel, the point is dropped without a sound.
void CHitEntry::AddHit(std::int16_t stylus, char direction, const double* point, bool sound) {
    if (m_part.NumberPadCancel() == -1) return;
    auto* hit = new hit_tp;
    hit->stylusId = stylus;
    hit->direction = direction;
    for (int n = 0; n < 3; ++n) hit->point[n] = point[n];
    m_session.AddHit(hit);
    if (!systemState.beeperOn || !sound) return;
    // Asked after the hit was added, so the last hit needed already gets the finishing sound. If
    // the probe sound does not play, a system sound takes its place.
    if (m_session.IsComplete()) {
        if (!m_part.PlayProbeSound(3)) m_part.PlaySystemSound("FeatureDone");
    } else if (!m_part.PlayProbeSound(1)) {
        m_part.PlaySystemSound("MPPoint");
    }
}

// The end signal means different things depending on what is active, and only the first match
// acts: single step and data point selection come before any measuring command.
void CHitEntry::OnEndFeature() {
    const int c = m_session.command;
    if (m_part.Machine().IsSingleStep()) {
        m_part.Machine().ToggleSingleStep();
    } else if (m_part.IsSelectingDataPoints()) {
        m_part.DeleteSelectedDataPoints();
    } else if (c == ID_DIGITIZE_POINTS) {
        m_measuring.CreateDigitizedPointsFeature();
        m_session.hitsTaken = 0;
        m_host.ShowPrompt(CString());
    } else if (c == ID_SURFACE_TRACER) {
        // A point taken at the current position uses up the signal and leaves the tracer on; only
        // otherwise is the tracer switched.
        if (m_part.Machine().TakePointAtDRO() > 0) return;
        m_host.Repaint();
        m_part.ToggleTracerProbe();
    } else if (c == ID_DIGITIZE_REF_SPHERE) {
        // The laser's points qualify nothing themselves: the capture just ends.
        m_session.command = 0;
        m_measuring.ClearHits();
        m_host.ShowPrompt(CString());
    } else if (IsOneOf(c, {ID_FOUR_POINT_INTERSECT, ID_SLOT_WEB, ID_OVAL_SLOT})) {
        // These need all their hits.
    } else {
        if (c == ID_SURFACE_TRACING_2D) {
            m_part.CreateScanFeature(ID_SURFACE_TRACING_2D);
            m_measuring.Document().PostCommand(ID_SURFACE_TRACING_2D);
        }
        // The count is raised to the required number so that a feature ended early passes as
        // complete: with 3 of 4 hits taken it becomes 4, while the stored hits stay the 3 there
        // are.
        m_session.hitsTaken = m_session.requiredHits;
        m_measuring.CompleteFeature();
    }
}

void CHitEntry::ShowRadiusHitPrompt() {
    static const char* const kLabels[] = {"Rad 1 (1/3)", "Rad 1 (2/3)", "Rad 1 (3/3)",
                                          "Rad 2 (1/3)", "Rad 2 (2/3)", "Rad 2 (3/3)"};
    const int taken = m_session.hitsTaken;
    if (taken >= m_session.requiredHits) return;
    SetRemaining(m_session.requiredHits - taken);
    // The label names the hit to take next, three per end radius: after 4 hits it is "Rad 2
    // (2/3)". A count outside the table falls back to the first label.
    const char* label = taken >= 0 && taken < 6 ? kLabels[taken] : kLabels[0];
    m_host.ShowPrompt(FormatString(AfxLoadString(kIdsOvalSlot).c_str(), label));
}
