/*
 * Starts the measure commands and sets up the state their hits are collected under. OnMeasure
 * takes a command through the availability and stylus checks, looks up its hit count in a table,
 * asks for the count or the probing direction where needed, and ends in CompleteFeature. The
 * session holds the current command, the required count and the hits, while systemState holds the
 * plane, approach and size choices, so the order in which these are reset and set matters. A
 * command abandoned at one of these questions leaves the session's command at 0. The file also
 * closes an automatic feature collection as a chosen shape and builds the feature for digitized
 * points.
 */
#include <cmath>
#include "framework/core/oneof.h"
#include "framework/core/profile.h"
#include "ornvik/geometry/fit.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/measuresession.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/dataentry.h"
#include "ornvik/ui/textformat.h"
#include "measureids.h"
#include "measuring.h"
#include "planefit.h"

namespace {
constexpr const char* kSystem = "SYSTEM SETTINGS";

// Relies on the shape ids being contiguous, from the line through to the multi-point cone; an id
// placed inside that range becomes a shape command here and in OnMeasure.
bool IsShapeCommand(int c) { return c >= ID_MEASURE_LINE && c <= ID_MEASURE_CONE_MULTI; }

// For these commands the count from kRequiredHits is replaced in OnMeasure, by the operator's
// entry or by the count stored in the running step.
bool IsMultiPointCommand(int c) {
    return IsOneOf(c, {ID_QUALIFY_BALL_MULTI, ID_QUALIFY_CYLINDER_MULTI, ID_QUALIFY_TAPER_MULTI, ID_MEASURE_LINE_MULTI,
                       ID_MEASURE_CIRCLE_MULTI, ID_MEASURE_PLANE_MULTI, ID_MEASURE_SPHERE_MULTI,
                       ID_MEASURE_CYLINDER_MULTI, ID_MEASURE_CONE_MULTI});
}

// One range of command ids, both ends included. With a setting name, count is the default used
// when the profile has no value; minimum is the lowest number the operator may enter for a
// multi-point command.
struct RequiredHitsRow {
    int first, last;
    const char* setting;  // null: the fixed count
    int count;
    int minimum;
};

// RequiredHitsFor takes the first row whose range holds the command, so ranges must not overlap
// unless the earlier row is meant to win. A multi-point circle falls in the circle row: 4 hits by
// default, and 3 as the lowest entry.
const RequiredHitsRow kRequiredHits[] = {
    {ID_MEASURE_POINT, ID_MEASURE_POINT, nullptr, 1, 1},
    {ID_MEASURE_LINE, ID_MEASURE_LINE_MULTI, "Min. Pts Line", 2, 2},
    {ID_MEASURE_CIRCLE, ID_MEASURE_CIRCLE_MULTI, "Min. Pts Circle", 4, 3},
    {ID_MEASURE_PLANE, ID_MEASURE_PLANE_MULTI, "Min. Pts Plane", 4, 3},
    {ID_MEASURE_SPHERE, ID_MEASURE_SPHERE_MULTI, "Min. Pts Sphere", 5, 4},
    {ID_MEASURE_CYLINDER, ID_MEASURE_CYLINDER_MULTI, "Min. Pts Cylinder", 6, 6},
    {ID_MEASURE_CONE, ID_MEASURE_CONE_MULTI, "Min. Pts Cone", 7, 7},
    {ID_DIGITIZE_POINTS, ID_DIGITIZE_POINTS, nullptr, CMeasureSession::kAllHits, 36},
    {ID_QUALIFY_BALL, ID_QUALIFY_BALL_MULTI, "Min. Qualify Hits", 5, 5},
    {ID_QUALIFY_CYLINDER, ID_QUALIFY_TAPER_MULTI, "Min. Pts Plane", 4, 3},
    {ID_QUALIFY_VIDEO, ID_QUALIFY_VIDEO, "Min. Pts Plane", 4, 3},
    {ID_DIGITIZE_REF_SPHERE, ID_DIGITIZE_REF_SPHERE, nullptr, 0, 5},
    {ID_QUICK_PCS_PLANE, ID_QUICK_PCS_PLANE, "Min. Pts Plane", 4, 3},
    {ID_QUICK_PCS_POINT1, ID_QUICK_PCS_POINT2, nullptr, 1, 1},
    {ID_QUICK_PCS_POINT3, ID_QUICK_PCS_POINT3, nullptr, 1, 1},
    {ID_RACK_PLANE, ID_RACK_PLANE, nullptr, 4, 4},
    {ID_RACK_LINE, ID_RACK_LINE, nullptr, 2, 2},
    {ID_RACK_POINT, ID_RACK_POINT, nullptr, 1, 1},
    {ID_RACK_FRAME, ID_RACK_FRAME, nullptr, 1, 1},
    {ID_CIRCLE_GENERATOR, ID_CIRCLE_GENERATOR, nullptr, 3, 3},
    {ID_THREAD_LOCATION, ID_THREAD_LOCATION, nullptr, 3, 3},
    {ID_MEASURE_IR_POINT, ID_MEASURE_OR_POINT, nullptr, 1, 1},
    {ID_LINE_GENERATOR, ID_LINE_GENERATOR, nullptr, 2, 2},
    {ID_LINE_SCAN, ID_LINE_SCAN, nullptr, 2, 2},
    {ID_POINT_GENERATOR, ID_POINT_GENERATOR, nullptr, 1, 1},
    {ID_ONE_STEP_PCS, ID_ONE_STEP_PCS, nullptr, 6, 6},
};

// The point-direction command of a number-pad key, 0 for none.
UINT PointDirectionCommand(char key) {
    switch (key) {
    case '1': return ID_POINT_MINUS_Y;
    case '2': return ID_POINT_MINUS_Z;
    case '3': return ID_POINT_IR;
    case '4': return ID_POINT_MINUS_X;
    case '5': return ID_POINT_3D;
    case '6': return ID_POINT_PLUS_X;
    case '7': return ID_POINT_OR;
    case '8': return ID_POINT_PLUS_Z;
    case '9': return ID_POINT_PLUS_Y;
    // Not picked by the operator: ChooseDirection supplies this key itself when AutoDirection
    // holds.
    case 'E': return ID_POINT_AUTO_DIRECTION;
    default: return 0;
    }
}

// The part of the program a measure command hands its hits to, when it is not the routines here.
enum class Role { Routines, StylusSetup, VectorPoints, Scans, FeatureAids };

// Two qualify commands, recovering the reference sphere and requalifying, are held back from the
// stylus setup and end as Routines. So does any command not listed, and IsAvailable accepts that
// role without asking the part.
Role RoleOf(int c) {
    if ((CMeasuring::IsQualifyCommand(c, 0) && c != ID_RECOVER_REF_SPHERE && c != ID_MEASURE_REQUALIFY) ||
        IsOneOf(c, {ID_AUTO_CALIBRATE_START, ID_RACK_PLANE, ID_RACK_LINE, ID_RACK_POINT, ID_RACK_FRAME, ID_RACK_NEXT}))
        return Role::StylusSetup;
    if (IsOneOf(c, {ID_VECTOR_POINT_DCC_HIT, ID_VECTOR_IJK_SCAN, ID_VECTOR_POINT_ENTERED, ID_VECTOR_POINT_TARGETED_DCC,
                    ID_VECTOR_POINT_MANUAL_HIT, ID_VECTOR_DRIVE_TARGET, ID_VECTOR_DRIVE_APPROACH,
                    ID_VECTOR_DRIVE_NORMAL, ID_VECTOR_POINT_NOMINAL, ID_VECTOR_POINT_TARGETED,
                    ID_VECTOR_POINT_SEARCH}))
        return Role::VectorPoints;
    if (IsOneOf(c, {ID_SCAN_FROM_3_OCLOCK, ID_DATA_CLOUD_SCAN, ID_RADIAL_CONTOUR_CAPTURE, ID_SCAN_CAPTURE_POINTS,
                    ID_PROBE_SCAN, ID_SCAN_CORNERS, ID_TOUCH_SCAN, ID_LINE_SCAN_FEATURE, ID_LINE_SCAN, ID_RADIUS_SCAN,
                    ID_RADIAL_SCAN, ID_SURFACE_TRACER, ID_SURFACE_TRACING_2D, ID_CAPTURE_LINE_END,
                    ID_CAPTURE_LINE_START, ID_RADIAL_CONTOUR_SCAN, ID_PROBE_LOWER_Z, ID_EXCLUSION_ZONE_POINTS}))
        return Role::Scans;
    if (IsOneOf(c, {ID_AUTO_FEATURE, ID_FOUR_POINT_INTERSECT, ID_SLOT_WEB, ID_OVAL_SLOT, ID_BALL_BAR, ID_ONE_STEP_PCS,
                    ID_INSPECT_CAD, ID_FLEXIBLE_HARD_GAGE}))
        return Role::FeatureAids;
    return Role::Routines;
}
}  // namespace

bool hitsSuppressed = false;

// Keeps the stored count and the displayed one equal, so changes should go through here.
void CMeasuring::SetRemaining(int count) {
    m_state.remainingHits = count;
    m_host.SetRemainingHits(count);
}

// Flags and session are handed over by address, so the source sees their state at the time it is
// read, and a flag must be set before the feature is built.
void CMeasuring::Measured(FeatureSource& source, char method) {
    source.slot = m_pcs.current;
    source.method = method;
    source.flags = &systemState.generalFlags;
    source.session = &m_session;
}

// A negative stylus type means there is no current stylus, and the radius is then 0.
double CMeasuring::TipRadius() const { return m_host.GetCurrentStylusType() < 0 ? 0.0 : m_host.GetCurrentTipRadius(); }

// The spread below which hits count as one spot. A repeatability of 0.0002 gives 0.0008. Without a
// usable setting, a tip radius of 0.0625 gives 0.01 * 2 * 0.0625 = 0.00125, and with no stylus the
// result is 0.
double CMeasuring::ResolvableSpread() const {
    // Hits repeated on one spot scatter up to twice the repeatability along an axis, 2 sqrt(3) times it
    // across a diagonal.
    constexpr double kRepeatabilities = 4.0;
    constexpr double kTipShare = 0.01;
    const double repeatability = AfxGetProfile().GetProfileDouble("PROBE SYSTEM", "Repeatability", 0.0);
    // A zero, negative or non-finite setting falls through to the share of the tip diameter.
    if (std::isfinite(repeatability) && repeatability > 0.0) return kRepeatabilities * repeatability;
    return kTipShare * 2.0 * TipRadius();
}

int CMeasuring::DefinedDimensions(const HitView& hits) const { return ResolvedDimensions(hits, ResolvableSpread()); }

bool CMeasuring::AutoDirection() const { return systemState.machineFlags.TestBits(CMMflags::AutoDirectionAvailable); }

// The two generator commands are excluded even on a machine with automatic direction.
bool CMeasuring::SideFromProbe() const {
    return AutoDirection() && !IsOneOf(m_session.command, {ID_CIRCLE_GENERATOR, ID_CYLINDER_GENERATOR});
}

// Kind is the number 0 for any qualify command, not the character '0'; a letter narrows the test
// to one group. Groups can overlap: the video command answers to both 'C' and 'V'. An unknown
// letter gives false.
bool CMeasuring::IsQualifyCommand(int command, char kind) {
    switch (kind) {
    case 0:
        return IsOneOf(command, {ID_QUALIFY_VIDEO, ID_MEASURE_REQUALIFY, ID_QUALIFY_GAUSS_1, ID_QUALIFY_GAUSS_2,
                                 ID_DIGITIZE_REF_SPHERE, ID_AUTO_CALIBRATE_START, ID_RECOVER_REF_SPHERE}) ||
               (command >= ID_QUALIFY_BALL && command <= ID_QUALIFY_TAPER_MULTI);
    case 'B':
        return command == ID_DIGITIZE_REF_SPHERE || (command >= ID_QUALIFY_BALL && command <= ID_QUALIFY_BALL_MULTI);
    case 'C':
        return command == ID_QUALIFY_VIDEO || (command >= ID_QUALIFY_CYLINDER && command <= ID_QUALIFY_CYLINDER_MULTI);
    case 'T': return command >= ID_QUALIFY_TAPER && command <= ID_QUALIFY_TAPER_MULTI;
    case 'G': return command == ID_QUALIFY_GAUSS_2;
    case 'V': return command == ID_QUALIFY_VIDEO;
    default: return false;
    }
}

bool CMeasuring::IsAvailable(int command) const {
    switch (RoleOf(command)) {
    case Role::StylusSetup: return m_part.StylusSetup().StylusSetupAvailable();
    case Role::VectorPoints: return m_part.VectorPointsAvailable();
    case Role::Scans: return m_part.ScansAvailable();
    case Role::FeatureAids: return m_part.FeatureAidAvailable(command);
    default: return true;
    }
}

// Returns 0 for an available command. The default case serves the feature aids, since Routines are
// always available and have already returned.
UINT CMeasuring::NotAvailableMessage(int command) const {
    if (IsAvailable(command)) return 0;
    switch (RoleOf(command)) {
    case Role::StylusSetup: return kIdsStylusSetupNotAvailable;
    case Role::VectorPoints: return kIdsVectorPointsNotAvailable;
    case Role::Scans: return kIdsScansNotAvailable;
    default: return kIdsFeatureAidNotAvailable;
    }
}

// The session is emptied before the profiler is redrawn, so the redraw no longer finds the old
// hits. The prompt is blanked too, so a caller must show a new prompt after this call, as
// OnMeasure does through ChooseDirection.
void CMeasuring::ClearHits() {
    systemState.probeDirections.SetWord(0);
    m_session.ClearHits();
    m_host.ResetHitDisplay();
    if (m_host.IsProfilerOpen()) m_document.RedrawProfiler();
    m_host.ShowPrompt(CString());
}

// Returns -1 with a minimum of 0 for a command that is not in the table, which tells OnMeasure to
// leave the session's count alone.
int CMeasuring::RequiredHitsFor(int command, int& minimum, bool& fromShapeSetting) const {
    fromShapeSetting = false;
    for (const RequiredHitsRow& row : kRequiredHits) {
        if (command < row.first || command > row.last) continue;
        minimum = row.minimum;
        if (!row.setting) return row.count;
        // Comparing the start of the row covers the multi-point variants as well. Sphere, cylinder
        // and cone also read a setting but leave this false, so OnMeasure does not reset the
        // working plane on their account.
        fromShapeSetting = row.first == ID_MEASURE_LINE || row.first == ID_MEASURE_CIRCLE ||
                           row.first == ID_MEASURE_PLANE || row.first == ID_QUALIFY_CYLINDER ||
                           row.first == ID_QUALIFY_VIDEO || row.first == ID_QUICK_PCS_PLANE;
        return AfxGetProfile().GetProfileInt(kSystem, row.setting, row.count);
    }
    minimum = 0;
    return -1;
}

// The entry starts at the minimum and cannot go below it. On cancel the session's count is
// unchanged and the caller must drop the command.
bool CMeasuring::AskRequiredHits(int minimum) {
    CDataEntry dlg;
    dlg.SetValueAndRange(minimum, minimum, 32767, 0, kIdsNumberOfHits, kIdsEnterNewValue);
    if (dlg.DoModal() != IDOK) return false;
    m_session.requiredHits = dlg.GetIntegerResult();
    return true;
}

// False when the operator cancelled.
bool CMeasuring::ChooseDirection(UINT command) {
    const int c = int(command);
    char key = 0;
    // With automatic direction the pad is not opened and the key becomes 'E'; otherwise -1 from
    // the pad means the operator cancelled.
    auto pad = [&](CMeasureHost::NumberPad layout) {
        if (AutoDirection()) {
            key = 'E';
            return true;
        }
        return m_host.SelectFromNumberPad(layout, key) != -1;
    };
    if (IsOneOf(c, {ID_MEASURE_POINT, ID_MEASURE_IR_POINT, ID_MEASURE_OR_POINT, ID_QUICK_PCS_POINT1,
                    ID_QUICK_PCS_POINT3})) {
        m_host.ShowPrompt(LoadResString(kIdsSelectProbeDirection));
        if (!pad(CMeasureHost::NumberPad::PointDirection)) return false;
        UINT pointCommand = PointDirectionCommand(key);
        // A key that stands for no direction is treated like a cancel.
        if (!pointCommand) return false;
        OnPointCommand(pointCommand);
        // Written after OnPointCommand so that the quick PCS id is the one left in the session,
        // whatever that call set.
        if (c == ID_QUICK_PCS_POINT1 || c == ID_QUICK_PCS_POINT3) m_session.command = c;
        return true;
    }
    if (IsOneOf(c, {ID_RACK_PLANE, ID_RACK_LINE, ID_QUICK_PCS_PLANE, ID_MEASURE_LINE, ID_MEASURE_LINE_MULTI,
                    ID_MEASURE_PLANE, ID_MEASURE_PLANE_MULTI})) {
        m_host.ShowPrompt(LoadResString(kIdsSelectProbeDirection));
        if (!pad(CMeasureHost::NumberPad::Direction)) return false;
        systemState.approachDir1 = key;
        // Drops the plane left by the previous feature. For a line closed from an automatic
        // collection, CloseAutoCollection later derives it from the hits.
        systemState.workingPlane = 0;
        return true;
    }
    if (c == ID_CIRCLE_GENERATOR || c == ID_MEASURE_CIRCLE || c == ID_MEASURE_CIRCLE_MULTI ||
        (c >= ID_MEASURE_SPHERE && c <= ID_MEASURE_CONE_MULTI)) {
        m_host.ShowPrompt(LoadResString(kIdsSelectSizeMethod));
        if (!pad(CMeasureHost::NumberPad::SizeMode)) return false;
        SetSizeReportMode(key);
        systemState.workingPlane = 0;
        return true;
    }
    // Digitizing and thread location ask nothing; their plane or size mode is fixed here, and they
    // cannot be cancelled.
    if (c == ID_DIGITIZE_POINTS) {
        m_host.ShowPrompt(LoadResString(kIdsSurfaceDigitizing));
        systemState.workingPlane = '5';
    } else if (c == ID_THREAD_LOCATION) {
        systemState.insideSize = 1;
        systemState.radiusSize = 0;
    }
    return true;
}

// Measures the hits already collected as the shape whose button was pressed. The argument names
// that shape, while the session still holds ID_AUTO_FEATURE until the measuring is done.
void CMeasuring::CloseAutoCollection(UINT command) {
    switch (command) {
    case ID_MEASURE_LINE: case ID_MEASURE_LINE_MULTI: {
        HitCoordinates hits(&m_session.Hits());
        // A line needs its plane before MeasureLine runs, and it is found from the hits and the
        // approach direction.
        systemState.workingPlane = AutoLinePlane(m_pcs, hits.View(), systemState.machineFlags.GetWord(),
                                                 m_session.command, systemState.approachDir1);
        MeasureLine('M');
        break;
    }
    case ID_MEASURE_CIRCLE: case ID_MEASURE_CIRCLE_MULTI: MeasureCircle('M'); break;
    case ID_MEASURE_PLANE: case ID_MEASURE_PLANE_MULTI: MeasurePlane('M'); break;
    case ID_MEASURE_SPHERE: case ID_MEASURE_SPHERE_MULTI: MeasureSphere('M'); break;
    case ID_MEASURE_CYLINDER: case ID_MEASURE_CYLINDER_MULTI: MeasureCylinder('M'); break;
    default: MeasureCone('M'); break;
    }
    // Must follow the measuring, which needs the hits that ClearHits discards.
    m_session.command = 0;
    ClearHits();
    SetRemaining(-1);
    if (!m_session.HasHits()) m_host.HideRecognitionBar();
}

CMeasuring::CMeasuring(CMeasureHost& host, CMeasurePartForMeasuring& part, CFeatureHost& document)
    : m_host(host), m_part(part), m_document(document), m_session(document.session), m_pcs(document.pcs) {}

// Each exit returns TRUE, so the result does not tell whether a feature was started. A running
// program gets no question about direction, and its hit count comes from the step when there is
// one.
BOOL CMeasuring::OnMeasure(UINT command) {
    const int c = int(command);
    if (!IsAvailable(c)) {
        m_host.ShowMessage(NotAvailableMessage(c));
        return TRUE;
    }
    m_state.recognitionReset = false;
    const bool running = m_part.RunStatus().Active();
    if (!running) {
        m_part.CloseVectorPointWindows();
        // Pressing the button of the active command again asks for one more hit instead of
        // starting over. With 4 required and 2 taken, it becomes 5 required and 3 remaining, and
        // the hits are kept.
        if ((c == ID_PROBE_SCAN || IsShapeCommand(c)) && c == m_session.command && m_host.GetCurrentStylusType() < 6) {
            ++m_session.requiredHits;
            SetRemaining(m_session.requiredHits - m_session.hitsTaken);
            m_host.RestoreStatusText();
            return TRUE;
        }
    }
    // Qualify commands skip this check, since they must work before a qualified stylus exists.
    if (!IsQualifyCommand(c, 0)) {
        int type = m_host.GetCurrentStylusType();
        if (type < 0 || type > 9) {
            if (!m_host.AskYesNo(kIdsNoQualifiedStylus)) return TRUE;
            m_host.OpenStylusManager();
        }
        m_host.CloseGenMsgBox();
        // The type is read again because the stylus manager may have changed it. Still having no
        // stylus ends the command before the session is touched.
        if (m_host.GetCurrentStylusType() < 0) return TRUE;
    }
    // Has to come before the session's command is overwritten below, or the open collection and
    // its hits would be lost.
    if (m_session.command == ID_AUTO_FEATURE && IsShapeCommand(c)) {
        CloseAutoCollection(command);
        return TRUE;
    }
    m_session.command = c;
    ClearHits();

    int minimum = 0;
    bool fromShapeSetting = false;
    int required = RequiredHitsFor(c, minimum, fromShapeSetting);
    if (required >= 0) m_session.requiredHits = required;
    // A running program keeps its plane; only a manual command starts without one.
    if (fromShapeSetting && !running) systemState.workingPlane = 0;

    if (IsMultiPointCommand(c)) {
        bool ok = true;
        // The program's step already knows its hit count, so the operator is asked only when no
        // program runs or no step is set.
        if (running && masterStep) m_session.requiredHits = masterStep->pointCount;
        else ok = AskRequiredHits(minimum);
        m_host.ReloadToolBar(kToolBarFeatureMeasurement);
        if (!ok) {
            m_session.command = 0;
            ClearHits();
            return TRUE;
        }
    }

    bool chosen = running || ChooseDirection(command);

    if (m_document.IsInsertPositionActive() && m_part.HitSettings().IsDccMode() &&
        (c == ID_MEASURE_POINT || c == ID_DIGITIZE_POINTS || c == ID_PROBE_SCAN || IsShapeCommand(c)))
        m_part.Machine().ShowInsertTarget();

    // The hits were cleared when the command started, so only the command and the prompt are left
    // to reset.
    if (!chosen) {
        m_session.command = 0;
        m_host.ShowPrompt(CString());
        return TRUE;
    }
    m_host.Repaint();
    CompleteFeature();
    return TRUE;
}

void CMeasuring::CreateDigitizedPointsFeature() {
    if (!m_session.HasHits()) return;
    CFeatureHost& features = m_document;
    // Set before the feature is built, because Measured passes the address of these flags to the
    // parameters.
    systemState.generalFlags.SetBits(Bitflags::TaughtPath, true);
    const double zero[3] = {0.0, 0.0, 0.0};
    CloudParams p;
    Measured(p, 'M');
    p.location = p.point = zero;
    // The same plane letter that ChooseDirection sets for digitizing.
    p.approach = p.plane = '5';
    ent_tp* record = AddFeature(features, NewCloudFeature(features, p));
    if (!record) return;
    m_document.AnnounceCompleted(record, FeatureCompletion::kListed);
    // A single hit has no extent, so its record gets no extent attributes.
    if (record->HitCount() > 1) {
        // The limits start inverted, so the first hit replaces both on each axis, provided its
        // coordinates lie within 10000 either way. Hits at X 1.5 and 3.0 give a low of 1.5 and a
        // high of 3.0.
        double lo[3] = {10000.0, 10000.0, 10000.0}, hi[3] = {-10000.0, -10000.0, -10000.0};
        for (POSITION pos = record->hits->GetHeadPosition(); pos;) {
            const auto* hit = static_cast<const hit_tp*>(record->hits->GetNext(pos));
            for (int k = 0; k < 3; ++k) {
                if (hit->point[k] < lo[k]) lo[k] = hit->point[k];
                if (hit->point[k] > hi[k]) hi[k] = hit->point[k];
            }
        }
        // The data array must exist before the attributes are written through it.
        record->CreateDataArray();
        record->attributes->SetAttribXYZ(kAttrExtentMin, lo[0], lo[1], lo[2]);
        record->attributes->SetAttribXYZ(kAttrExtentMax, hi[0], hi[1], hi[2]);
    }
    m_host.Repaint();
    // Drawn once its extents are known.
    m_document.AnnounceCompleted(record, FeatureCompletion::kJournaled | FeatureCompletion::kDrawn);
}
