/*
 * Turns the hits of the current measurement into point, line or circle records. Points are
 * compensated directly, while lines and circles are fitted, tested for degenerate hits and form
 * error, and corrected for the tip radius where the method calls for it. The result fills a
 * parameter set for the feature factory; the new record is appended, then announced as listed, and
 * last as drawn and journaled. Working plane, approach direction and the inside or outside choice
 * travel through the shared systemState, so they must be settled before the step that reads them.
 * A return of 1 reports too few hits; 0 covers success as well as refusal.
 */
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>
#include "framework/core/profile.h"
#include "ornvik/geometry/fit.h"
#include "ornvik/geometry/geometryids.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/measuresession.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/ui/textformat.h"
#include "measureids.h"
#include "vectordccpoint.h"
#include "vectorptdrive.h"
#include "measuring.h"
#include "planefit.h"

namespace {
constexpr const char* kSystem = "SYSTEM SETTINGS";

bool IsAxisCode(char c) { return c == '1' || c == '2' || c == '4' || c == '6' || c == '8' || c == '9'; }

// The point's nominal and its limits come from the drive that led the probe to it.
void TakeDriveTolerances(const CPcsTable& pcs, ent_tp& record, const CVectorPtDrive& drive, int command) {
    // The nominal command takes nothing from the drive; outside a run MeasurePoint writes its
    // tolerances from the measured point and the profile.
    if (command == ID_VECTOR_POINT_NOMINAL) return;
    const double f = record.GetUnitFactor();
    double nominal[3];
    // The search's nominal is used as it stands. The other commands hold it in machine
    // coordinates, so it is first moved to the current system and scaled by the record's unit
    // factor.
    if (command == ID_VECTOR_POINT_SEARCH) {
        for (int a = 0; a < 3; ++a) nominal[a] = drive.m_nominal[a];
    } else {
        pcs.McsToPcs(nominal, drive.m_nominal, pcs.current, 1);
        for (double& v : nominal) v *= f;
    }
    const char* letters = "XYZ";
    for (int k = 0; k < 3; ++k) record.SetTolerance(letters[k], nominal[k], 0.0, 0.0, 1, false);
    const double band = drive.m_dProbeBand;
    const bool targeted = command == ID_VECTOR_POINT_TARGETED_DCC || command == ID_VECTOR_POINT_TARGETED ||
                          command == ID_VECTOR_POINT_SEARCH;
    // Without a target the band becomes the nominal of 'R', doubled and with zero limits: a band
    // of 0.5 gives 1.0. With a target it becomes the limits around zero, +0.5 and -0.5, and 'G'
    // takes the drive's own limits.
    if (!targeted) {
        record.SetTolerance('R', 2.0 * band, 0.0, 0.0, 1, false);
        return;
    }
    record.SetTolerance('R', 0.0, band, -band, 1, false);
    record.SetTolerance('G', 0.0, drive.m_dUpperLimit, drive.m_dLowerLimit, 1, false);
    if (command == ID_VECTOR_POINT_SEARCH) {
        // The flags run against the axis order: index 2 switches X, index 1 Y and index 0 Z.
        record.outputs.SetBits(CFeatOutput::X, drive.m_bFeatureFlags[2]);
        record.outputs.SetBits(CFeatOutput::Y, drive.m_bFeatureFlags[1]);
        record.outputs.SetBits(CFeatOutput::Z, drive.m_bFeatureFlags[0]);
    }
}
// The hits in the current system with the coordinate along the circle's normal dropped.
class InCirclePlane {
public:
    // Works on a converted copy, so the session's hits keep their machine coordinates. A
    // normalAxis outside 0 to 2 drops nothing.
    InCirclePlane(const CPcsTable& pcs, const HitCoordinates& hits, int normalAxis)
        : m_xyz(3 * size_t(hits.GetCount())) {
        for (int i = 0; i < hits.GetCount(); ++i) {
            double* p = &m_xyz[3 * size_t(i)];
            pcs.McsToPcs(p, hits.At(i), pcs.current, 1);
            if (normalAxis >= 0 && normalAxis <= 2) p[normalAxis] = 0.0;
        }
    }
    // The view points into this object's own vector, so it must not outlive the object; a
    // temporary lasts just to the end of the full expression using it.
    HitView View() const { return HitView(m_xyz.data(), int(m_xyz.size() / 3)); }

private:
    std::vector<double> m_xyz;
};
}  // namespace

// Keeps the hits and corrects the counters so that measuring can go on: with 3 hits required and 1
// listed, 2 remain to be taken.
void CMeasuring::KeepHits(int listed, UINT message) {
    m_session.hitsTaken = listed;
    SetRemaining(m_session.requiredHits - listed);
    m_host.ShowMessage(message);
}

void CMeasuring::InsufficientHits(int listed) { KeepHits(listed, kIdsInsufficientHits); }

// For hits that are numerous enough but define no feature. A run measures its step again; manual
// measuring gets the message alone. The hit list is not cleared here.
void CMeasuring::RefuseHits(UINT message) {
    m_host.ShowMessage(message);
    if (m_part.RunStatus().Active()) m_host.ReMeasureRunStep();
}

// The form-limit question of a feature out of form; true when it is discarded.
bool CMeasuring::FormRejected(double form) {
    // CheckFormLimit returning false means the feature is kept. For a discarded one in a run
    // without DCC mode, the hit count is reset and the remeasure flag raised for the caller's side
    // to act on.
    if (!CheckFormLimit(form, true)) return false;
    if (m_part.RunStatus().Active() && !m_part.HitSettings().IsDccMode()) {
        m_state.remeasure = true;
        m_session.hitsTaken = 0;
    }
    return true;
}

// A run's circle whose programmed step reports an inscribed circle gets that circle from its own points; a
// failed fit is kept as the result and the circle stays as measured.
void CMeasuring::RefitToExtremePoints(ent_tp& circle) {
    // Dereferences the attributes, so CreateDataArray must have run on the circle. A mode missing
    // from them reads as 0 and, like a negative one, leaves without writing anything.
    CDataArray& a = *circle.attributes;
    const int mode = a.GetAttribInt(kKeySpecialCircle, 0);
    if (mode <= 0) return;
    double centre[3], radius = 0.0;
    // The search starts from the measured location in a local copy; centre, radius and result code
    // are then stored as attributes beside the ordinary circle.
    VecCopy(centre, circle.location, 3);
    const int result = circle.FitCircleToExtremePoints(centre, radius, mode);
    a.SetBasicInt(kKeySpecialCircle, mode);
    a.SetBasicDouble(kKeySpecialRadius, radius);
    a.SetAttribVector(kKeySpecialCentre, kKeySpecialCentre, centre);
    a.SetBasicInt(kKeySpecialResult, result);
}

// Passes a null record through as null, so callers can hand over the factory's result unchecked.
// Callers must go on with the returned pointer, since it is what AddFeature gave back and may be
// null.
ent_tp* CMeasuring::AppendRecord(ent_tp* record, bool offerSheet, char method, bool recordSources) {
    if (!record) return nullptr;
    // Three conditions must hold before the sheet appears: the caller offers it, the "Tol" setting
    // is non-zero and no run is active.
    if (offerSheet && AfxGetProfile().GetProfileInt(kSystem, "Tol", 0) && !m_part.RunStatus().Active())
        m_host.ShowToleranceSheet(record);
    record = AddFeature(m_document, record);
    if (!record) return nullptr;
    // Constructed features get their construction applied once they are in the program. Their
    // sources are recorded outside a run only, even if the caller asks for it.
    if (method == 'F' || method == 'e')
        m_part.Construct().ApplyConstruction(record, recordSources && !m_part.RunStatus().Active());
    if (m_part.RunStatus().Active()) m_host.ApplyProgramStepAttributes(record);
    return record;
}

// A null record skips the listing, but the dwell, the second announcement and the repaint still
// take place.
void CMeasuring::FinishFeature(ent_tp* record, bool dwell) {
    if (record) m_document.AnnounceCompleted(record, FeatureCompletion::kListed);
    if (dwell && !m_part.RunStatus().Active()) m_part.Machine().StartPointDwell();
    m_document.AnnounceCompleted(record, FeatureCompletion::kDrawn | FeatureCompletion::kJournaled);
    m_host.Repaint();
}

// Makes a point from the last hit alone. 'M' compensates by the hit's direction code, 'E' along
// the nominal vector, and any other method is recorded as 'C'. No hit means no work, and the
// return value is 0 in every case.
int CMeasuring::MeasurePoint(char method) {
    hit_tp* hit = m_session.LastHit();
    if (!hit) return 0;
    hit->stylusId = std::int16_t(m_part.GetCurrentStylusNumber());
    if (method == 'C') {
        hit->direction = 'D';
        hit->stylusId = 0;
    }
    const double r = TipRadius();
    double machine[3], pcs[3], nominal[3];
    m_part.GetNominalVector(nominal);
    if (method == 'E') {
        hit->direction = '5';
        // The hit is the ball's centre, so the surface lies one tip radius back along the nominal
        // vector: a centre at Z 10, vector 0,0,1 and radius 2 give Z 8.
        VecLinComb(machine, 1.0, hit->point, -r, nominal, 3);
    } else {
        // A plane code makes a point of that plane; the inside and outside points move radially.
        VecCopy(machine, hit->point, 3);
        StylusDb::CompensateByRadius(machine, m_pcs.current, r, hit->direction, m_session.command);
    }
    m_pcs.McsToPcs(pcs, machine, m_pcs.current, 1);
    // A 2 from TargetPoint ends the call before any flag is changed or a record made.
    if (m_part.RunStatus().Active() && m_host.TargetPoint(pcs) == 2) return 0;
    Bitflags& flags = systemState.generalFlags;
    const char direction = hit->direction;
    double raw[3];
    VecCopy(raw, hit->point, 3);
    ent_tp* record = nullptr;
    CFeatureHost& features = m_document;
    PointParams p;
    Measured(p, method);
    p.raw = raw;
    p.location = pcs;
    p.compensated = machine;
    p.direction = nominal;
    p.approach = p.plane = '5';
    double n[3];
    if (method == 'M') {
        // For a point taken along an axis the material condition flags give way to bilateral;
        // other direction codes leave the flags as they were.
        if (IsAxisCode(direction)) {
            flags.SetBits(Bitflags::MMC | Bitflags::LMC | Bitflags::RFS, false);
            flags.SetBits(Bitflags::Bilateral, true);
        }
        flags.SetBits(Bitflags::TaughtPath, true);
        p.approach = p.plane = direction;
        record = AppendRecord(NewPointFeature(features, p), !m_part.IsAutoFeatureMode(), method, false);
    } else if (method == 'E') {
        flags.SetBits(Bitflags::TaughtPath, true);
        // The nominal vector is a direction, so it is rotated into the current system without the
        // shift of origin that the point itself went through.
        m_pcs.RotateToPcs(n, nominal, m_pcs.current);
        p.direction = n;
        record = AddFeature(features, NewPointFeature(features, p));
    } else {
        flags.SetBits(Bitflags::TaughtPath, false);
        p.slot = 0;
        p.method = 'C';
        record = AddFeature(features, NewPointFeature(features, p));
    }
    CVectorPtDrive* drive = method == 'E' ? m_part.VectorDrive() : nullptr;
    if (record && drive) TakeDriveTolerances(m_pcs, *record, *drive, m_session.command);
    if (record) {
        if (m_part.RunStatus().Active()) {
            m_host.ApplyProgramStepAttributes(record);
        } else {
            record->axisCode = AfxGetProfile().GetProfileInt(kSystem, "Vpt Method", 246) == 246 ? '1' : '0';
            const int c = m_session.command;
            // These commands take no nominal from a drive, so the measured point becomes its own
            // nominal, scaled by the unit factor: 1.0 with a factor of 25.4 is stored as 25.4.
            if (c == ID_VECTOR_POINT_ENTERED || c == ID_VECTOR_POINT_MANUAL_HIT || c == ID_VECTOR_POINT_NOMINAL) {
                const double f = record->GetUnitFactor();
                const char* letters = "XYZ";
                for (int k = 0; k < 3; ++k) record->SetTolerance(letters[k], pcs[k] * f, 0.0, 0.0, 1, false);
                auto setting = [](const char* key, double def) {
                    // Empty text selects the built-in default; text that is no number becomes 0.0
                    // through strtod.
                    CString text = AfxGetProfile().GetProfileString(kSystem, key, "");
                    return text.empty() ? def : std::strtod(text.c_str(), nullptr);
                };
                record->SetTolerance('G', 0.0, setting("Vpt High", 0.001) * f, setting("Vpt Low", -0.001) * f, 1, false);
                double probe = setting("Vpt Probe", 0.0002) * f;
                record->SetTolerance('R', 0.0, probe, -probe, 1, false);
            }
        }
        record->CreateDataArray();
        record->attributes->SetBasicDouble(kAttrTipRadius, r);
        m_document.AnnounceCompleted(record, FeatureCompletion::kListed);
    }
    m_document.AnnounceCompleted(record, FeatureCompletion::kDrawn | FeatureCompletion::kJournaled);
    m_host.Repaint();
    CVectorDccPoint* dialog = method == 'E' ? m_part.VectorPointDialog() : nullptr;
    // The drive's step flags are read before CloseVectorDrive, after which the pointer must not be
    // used. In a run the drive stays open. The dialog hears of the point last, once any step has
    // been applied.
    if (drive && !m_part.RunStatus().Active()) {
        if (dialog && drive->m_bHasSteps && !drive->m_bAutoRepeat) {
            dialog->AdvanceByStep();
            dialog->ApplyMode();
            dialog->SetFocus();
        }
        m_part.CloseVectorDrive();
    }
    if (dialog) dialog->OnPointTaken();
    const int c = m_session.command;
    // Chains the quick part system: the first point leads to the second, and the second and third
    // to their follow-up commands. This comes after the record has been announced.
    if (c == ID_QUICK_PCS_POINT1) m_document.PostCommand(ID_QUICK_PCS_POINT2);
    if (c == ID_QUICK_PCS_POINT2) m_document.PostCommand(ID_QUICK_PCS_AFTER_POINT2);
    if (c == ID_QUICK_PCS_POINT3) m_document.PostCommand(ID_QUICK_PCS_AFTER_POINT3);
    return 0;
}

// Fits a line, shifts it by the tip radius for measured methods, finds where it meets the axes,
// then settles the report axis and appends the record. The end points start in the current part
// system and change to machine coordinates halfway through.
int CMeasuring::MeasureLine(char method, bool recordSources) {
    HitCoordinates hits(&m_session.Hits());
    if (m_session.command == ID_AUTO_FEATURE)
        systemState.workingPlane = AutoLinePlane(m_pcs, hits.View(), systemState.machineFlags.GetWord(),
                                                 m_session.command, systemState.approachDir1);
    const char plane = systemState.workingPlane;
    double e1[3] = {}, e2[3] = {};
    int fit = FitLineFromHits(m_pcs, hits.View(), e1, e2, plane, plane);
    // Both codes ask for more hits, but -1 restarts the count at 0, while -2 counts the hits
    // already listed.
    if (fit == -1 || fit == -2) {
        InsufficientHits(fit == -1 ? 0 : hits.GetCount());
        return 1;
    }
    // Coinciding ends are refused as well as a failed fit, which also guarantees a non-zero
    // direction for the cross products below.
    if (fit == 999 || PointDistance(e1, e2, 3) == 0.0 || DefinedDimensions(hits.View()) < 1) {
        RefuseHits(kIdsUnwellDefinedLine);
        return 0;
    }
    // Must precede DirCharToVector, which turns this code into the side of the tip correction.
    // Constructed lines keep the earlier direction.
    if (AutoDirection() && method != 'F') systemState.approachDir1 = m_part.TakeApproachDirCode();
    if (method == 'A' || method == 'M' || method == 'S') {
        double n[3], e[3], ne[3], d[3];
        DirCharToVector(n, systemState.approachDir1);
        VecSub(e, e2, e1, 3);
        VecCross(ne, n, e, 3);
        // The double cross product keeps the part of the approach vector that is square to the
        // line. For a line along 1,0,1 approached along 0,0,1, the first product is 0,1,0 and the
        // second -1,0,1, normalized to about -0.707,0,0.707.
        VecCross(d, e, ne, 3);
        VecNormalize(d, d, 3);
        const double r = TipRadius();
        // Both ends move by the same vector, so the line is displaced without being turned or
        // stretched.
        VecLinComb(e1, 1.0, e1, r, d, 3);
        VecLinComb(e2, 1.0, e2, r, d, 3);
        systemState.generalFlags.SetBits(Bitflags::TaughtPath, true);
    } else {
        systemState.generalFlags.SetBits(Bitflags::TaughtPath, false);
        // The remaining methods get no tip correction; their ends change places instead.
        double t[3];
        VecCopy(t, e1, 3);
        VecCopy(e1, e2, 3);
        VecCopy(e2, t, 3);
    }
    double intercept[3] = {}, parallel[3] = {}, fixing[3] = {};
    // The intercept has to be taken while the ends are still in the current system. The two
    // conversions after it work in place, and the form check, the scan and the record use machine
    // coordinates.
    LineAxisIntercept(e1, e2, intercept, plane, parallel, fixing, m_pcs.current);
    m_pcs.PcsToMcs(e1, e1, m_pcs.current, 1);
    m_pcs.PcsToMcs(e2, e2, m_pcs.current, 1);
    double form = LineFormFromHits(hits.View(), e1, e2, m_pcs.current, plane);
    if (form > multipointErrorLimit && method != 'F' && FormRejected(form)) return 0;

    // The report axis is settled by the first source that applies: rack setup, the run's master
    // step, an axis reported as parallel, then a choice by the operator. Rack axes 0, 1 and 2 give
    // '9', '8' and '6'.
    int rackAxis = m_part.StylusSetup().RackSetupAxis(systemState.approachDir1);
    if (rackAxis >= 0 && rackAxis <= 2) {
        systemState.secondPlane = "986"[rackAxis];
    } else if (method == 'S') {
        // The line scan takes its two ends; no line feature.
        VecCopy(m_state.lineScanStart, e1, 3);
        VecCopy(m_state.lineScanEnd, e2, 3);
        ClearHits();
        m_part.AutoFeature().TeachLineScan(e1, e2);
        m_host.ShowPrompt(CString());
        return 0;
    } else if (m_part.RunStatus().Active() && masterStep) {
        systemState.secondPlane = masterStep->axisCode;
    } else if (parallel[0] != 0.0 || parallel[1] != 0.0 || parallel[2] != 0.0) {
        // With several non-zero components the last test wins, so Z overrides Y and Y overrides X.
        if (parallel[0] != 0.0) systemState.secondPlane = '6';
        if (parallel[1] != 0.0) systemState.secondPlane = '9';
        if (parallel[2] != 0.0) systemState.secondPlane = '8';
    } else if (systemState.approachDir1 != '5') {
        // Approach code '5' does not get here and keeps the second plane already set. Declining
        // the choice ends the call without a record.
        char axis = m_part.SelectReportAxis(intercept);
        if (!axis) return 0;
        systemState.secondPlane = axis;
    }
    LinePlaneParams p;
    Measured(p, method);
    p.first = e1;
    p.second = e2;
    p.location = intercept;
    ent_tp* record =
        AppendRecord(NewLinePlaneFeature(m_document, kKindLine, p), true, method, recordSources);
    if (record) m_document.AnnounceCompleted(record, FeatureCompletion::kListed);
    if (!m_part.RunStatus().Active()) m_part.Machine().StartPointDwell();
    m_document.AnnounceCompleted(record, FeatureCompletion::kDrawn | FeatureCompletion::kJournaled);
    m_host.Repaint();
    m_state.recognitionReset = false;
    return 0;
}

// False means that no plane or no frame could be made from the hits. A failed circle fit returns
// true, because it has already been reported and its hits cleared.
bool CMeasuring::TeachRadiusScan() {
    HitCoordinates hits(&m_session.Hits());
    double normal[3], point[3], form = 0.0;
    if (FitPlane(hits.View(), normal, point, form, 'M', 0, false) != 1) return false;
    const char direction = systemState.approachDir1;
    // The plane of the ball centres moved onto the surface they touched.
    if (direction != '5' && direction != 'D') VecLinComb(point, 1.0, point, -TipRadius(), normal, 3);
    // The circle is fitted in kCadPcsSlot, so the frame has to be built before the fit can use it.
    if (!m_part.AutoFeature().BuildRadiusScanFrame(normal, point)) return false;
    double radius = 0.0, centre[3];
    int normalAxis = 2;
    if (FitCircleInPcs(hits.View(), radius, centre, normalAxis, kCadPcsSlot) != 1) {
        m_host.ShowMessage(IDS_FIT_NOT_CONVERGED);
        ClearHits();
        return true;
    }
    // The frame's origin moves to the circle's centre only after the fit, which itself works in
    // that frame.
    VecCopy(m_pcs.records[kCadPcsSlot].origin, centre, 3);
    double first[3], last[3];
    // The first and last hits are copied out before ClearHits empties the list they come from.
    VecCopy(first, hits.At(0), 3);
    VecCopy(last, hits.At(hits.GetCount() - 1), 3);
    ClearHits();
    m_part.AutoFeature().TeachRadiusScan(radius, centre, first, last);
    return true;
}

// Fits the circle, corrects its radius, checks its form and works out the end angles before the
// record is built. Several commands leave early, having used the circle without turning it into a
// feature.
int CMeasuring::MeasureCircle(char method, int blockValue, bool recordSources) {
    systemState.workingPlane = '2';
    // This copy matters later: automatic and scan methods set the session's command to 0, yet the
    // choice between thread and circle still needs the original value.
    const int command = m_session.command;
    HitCoordinates hits(&m_session.Hits());
    double radius = 0.0, centre[3] = {};
    int normalAxis = 2;
    const int fit = FitCircleInPcs(hits.View(), radius, centre, normalAxis, m_pcs.current);
    // Too few hits are kept so that measuring can continue; hits that give no proper circle are
    // refused below.
    if (fit == -2 || hits.GetCount() == 0) {
        InsufficientHits(hits.GetCount());
        return 1;
    }
    // Hits on one line of the circle's plane fit no circle, whatever radius the iterations end at.
    if (fit != 1 || DefinedDimensions(InCirclePlane(m_pcs, hits, normalAxis).View()) < 2) {
        RefuseHits(IDS_FIT_NOT_CONVERGED);
        return 0;
    }
    const double r = TipRadius();
    if (method == 'M' || method == 'A') {
        if (SideFromProbe()) {
            double probe[3];
            // Probe position and centre are compared in the part system with Z removed. With a
            // radius of 10, a probe 3 and 4 away in X and Y is at distance 5 and so inside. If the
            // position cannot be read, the earlier choice stands.
            if (m_part.GetProbePosition(probe)) {
                double c[3], p[3];
                m_pcs.McsToPcs(c, centre, m_pcs.current, 1);
                m_pcs.McsToPcs(p, probe, m_pcs.current, 1);
                c[2] = p[2] = 0.0;
                systemState.insideSize = PointDistance(c, p, 3) <= radius ? 1 : 0;
            }
        }
        // The fitted circle runs through the ball's centres. With a tip radius of 2, a fitted 10
        // becomes 12 inside a bore and 8 around a boss.
        radius += systemState.insideSize ? r : -r;
        systemState.generalFlags.SetBits(Bitflags::TaughtPath, true);
    }
    // The outside correction can use up a small circle: a fitted 1.5 less a tip radius of 2 is
    // -0.5, which is refused here.
    if (radius <= 2e-7) {
        m_host.ShowMessage(kIdsZeroSolution);
        return 0;
    }
    // The form is taken from the hits and the centre; the corrected radius does not enter it.
    double roundness = RadialFormError(centre, hits.View(), '2', m_pcs.current);
    if (roundness > multipointErrorLimit && method != 'F') {
        m_state.lastFormError = roundness;
        if (FormRejected(roundness)) return 0;
    }
    // A result of 0 ends the measurement here without a record.
    int averaged = m_host.AverageFeature(radius);
    if (averaged == 0) return 0;

    double pcs[3];
    m_pcs.McsToPcs(pcs, centre, m_pcs.current, 1);
    double start = 0.0, end = 0.0;
    if (hits.GetCount() > 0) {
        double first[3], last[3];
        m_pcs.McsToPcs(first, hits.At(0), m_pcs.current, 1);
        m_pcs.McsToPcs(last, hits.At(hits.GetCount() - 1), m_pcs.current, 1);
        VecCopy(m_state.lineScanStart, first, 3);
        VecCopy(m_state.lineScanEnd, last, 3);
        // Angles are taken from offsets to the centre: with the centre at 10,10 and a first hit at
        // 10,15 the offset is 0,5, which points along Y.
        double a[2] = {first[0] - pcs[0], first[1] - pcs[1]};
        double b[2] = {last[0] - pcs[0], last[1] - pcs[1]};
        start = Angle2D(a);
        end = Angle2D(b);
        if (method == 'A' || method == 'S') {
            double sum = 0.0;
            for (int i = 0; i < hits.GetCount(); ++i) {
                double q[3];
                m_pcs.McsToPcs(q, hits.At(i), m_pcs.current, 1);
                sum += q[2];
            }
            // The circle's height becomes the mean Z of its hits: 1, 2 and 3 give 2. The machine
            // centre handed to the record keeps its fitted value.
            pcs[2] = sum / hits.GetCount();
            // The radial contour scan's boundary or exclusion circle makes no feature.
            if ((command == ID_RADIAL_CONTOUR_SCAN || command == ID_RADIAL_CONTOUR_CAPTURE) &&
                m_part.TakeRadialContourCircle(command, radius, pcs)) {
                // A circle taken by the contour scan closes its command here; -1 replaces the
                // remaining count.
                ClearHits();
                m_session.command = 0;
                SetRemaining(-1);
                return 0;
            }
            // The thread dialog's Teach; circles are evaluated in the XY plane, whose first axis is X.
            if (command == ID_THREAD_LOCATION)
                m_part.AutoFeature().TeachThreadCircle(pcs, radius, start * 180.0 / std::numbers::pi, end * 180.0 / std::numbers::pi, 0);
            m_session.command = 0;
            SetRemaining(-1);
        }
    }
    CircleParams p;
    Measured(p, method);
    // location is in the current part system and centre in machine coordinates; they must not be
    // interchanged.
    VecCopy(p.location, pcs, 3);
    VecCopy(p.centre, centre, 3);
    Set3(p.normal, 0.0, 0.0, 1.0);
    p.radius = radius;
    p.startAngle = start;
    p.sweepAngle = end;
    p.blockValue = std::int16_t(blockValue);
    p.sizeMode = GetSizeReportMode();
    p.plane = systemState.workingPlane;
    p.approach = 'C';
    p.kind = command == ID_THREAD_LOCATION ? kKindThread : kKindCircle;
    ent_tp* record = NewCircleFeature(m_document, p);
    record = AppendRecord(record, !m_part.IsAutoFeatureMode(), method, recordSources);
    if (record) {
        if (method == 'F') record->flags.SetBits(Bitflags::TaughtPath, false);
        // The data array has to exist before the tip radius is stored and before
        // RefitToExtremePoints dereferences it.
        record->CreateDataArray();
        record->attributes->SetBasicDouble(kAttrTipRadius, r);
        // The automatic circle's sweep and rotation, set when its measurement started.
        if (MainObject* program = m_document.GetProgramObject(1)) program->MoveAttributesTo(record);
        // Comes after the attributes have been moved in, because the refit reads its mode from the
        // record's attributes.
        if (m_part.RunStatus().Active()) RefitToExtremePoints(*record);
    }
    // Averaging is closed even when no record came out, in which case it receives null.
    m_host.EndAveraging(record);
    FinishFeature(record, true);
    return 0;
}
