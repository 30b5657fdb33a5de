#include <climits>
#include "framework/core/oneof.h"
#include "framework/core/profile.h"
#include "ornvik/geometry/fit.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/dataentry.h"
#include "ornvik/ui/textformat.h"
#include "measureids.h"
#include "measuring.h"
#include "planefit.h"

namespace {
constexpr const char* kSystem = "SYSTEM SETTINGS";

bool IsShapeCommand(int c) { return c >= ID_MEASURE_LINE && c <= ID_MEASURE_CONE_MULTI; }

bool IsMultiPointCommand(int c) {
    switch (c) {
    case 10018: case 10022: case 10026: case ID_MEASURE_LINE_MULTI: case ID_MEASURE_CIRCLE_MULTI: case ID_MEASURE_PLANE_MULTI:
    case ID_MEASURE_SPHERE_MULTI: case ID_MEASURE_CYLINDER_MULTI: case ID_MEASURE_CONE_MULTI:
        return true;
    default:
        return false;
    }
}

struct RequiredHitsRow {
    int first, last;
    const char* setting;  // null: the fixed count
    int count;
    int minimum;
};

const RequiredHitsRow kRequiredHits[] = {
    {ID_MEASURE_POINT, ID_MEASURE_POINT, nullptr, 1, 1},
    {ID_MEASURE_LINE, ID_MEASURE_LINE_MULTI, "Min. Pts Line", 2, 2},
    {ID_MEASURE_CIRCLE, ID_MEASURE_CIRCLE_MULTI, "Min. Pts Circle", 4, 3},
    {ID_MEASURE_PLANE, ID_MEASURE_PLANE_MULTI, "Min. Pts Plane", 4, 3},
    {ID_MEASURE_SPHERE, ID_MEASURE_SPHERE_MULTI, "Min. Pts Sphere", 5, 4},
    {ID_MEASURE_CYLINDER, ID_MEASURE_CYLINDER_MULTI, "Min. Pts Cylinder", 6, 6},
    {ID_MEASURE_CONE, ID_MEASURE_CONE_MULTI, "Min. Pts Cone", 7, 7},
    {ID_DIGITIZE_POINTS, ID_DIGITIZE_POINTS, nullptr, kDigitizeAll, 36},
    {10015, 10018, "Min. Qualify Hits", 5, 5},
    {10019, 10026, "Min. Pts Plane", 4, 3},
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
    case '1': return 40009;
    case '2': return 40011;
    case '3': return 40012;
    case '4': return 40013;
    case '5': return 40014;
    case '6': return 40015;
    case '7': return 40016;
    case '8': return 40017;
    case '9': return 40018;
    case 'E': return 280;
    default: return 0;
    }
}
}  // namespace

bool hitsSuppressed = false;

int& CMeasuring::Command() { return m_host.GetFeatureHost().measureCommand; }
int& CMeasuring::HitsTaken() { return m_host.GetFeatureHost().hitCount; }

void CMeasuring::SetRemaining(int count) {
    m_state.remainingHits = count;
    m_host.SetRemainingHits(count);
}

double CMeasuring::TipRadius() const { return m_host.GetCurrentStylusType() < 0 ? 0.0 : m_host.GetCurrentTipRadius(); }

bool CMeasuring::AutoDirection() const { return systemState.machineFlags.TestBits(CMMflags::AutoDirectionAvailable); }

bool CMeasuring::IsQualifyCommand(int command, char kind) {
    switch (kind) {
    case 0:
        return IsOneOf(command, {145, 278, 320, 321, 543, 577, 1483}) || (command >= 10015 && command <= 10026);
    case 'B': return command == 543 || (command >= 10015 && command <= 10018);
    case 'C': return command == 145 || (command >= 10019 && command <= 10022);
    case 'T': return command >= 10023 && command <= 10026;
    case 'G': return command == 321;
    case 'V': return command == 145;
    default: return false;
    }
}

void CMeasuring::ClearHits() {
    if (currentHitList) {
        while (!currentHitList->IsEmpty()) delete currentHitList->RemoveHead();
    }
    systemState.probeDirections.SetWord(0);
    HitsTaken() = 0;
    m_host.ResetHitDisplay();
    if (m_host.IsProfilerOpen()) m_host.GetFeatureHost().RedrawProfiler();
    m_host.ShowPrompt(CString());
}

int CMeasuring::RequiredHitsFor(int command, int& minimum, bool& fromShapeSetting) const {
    fromShapeSetting = false;
    for (const RequiredHitsRow& row : kRequiredHits) {
        if (command < row.first || command > row.last) continue;
        minimum = row.minimum;
        if (!row.setting) return row.count;
        fromShapeSetting = row.first == ID_MEASURE_LINE || row.first == ID_MEASURE_CIRCLE || row.first == ID_MEASURE_PLANE ||
                           row.first == 10019 || row.first == ID_QUALIFY_VIDEO || row.first == ID_QUICK_PCS_PLANE;
        return AfxGetProfile().GetProfileInt(kSystem, row.setting, row.count);
    }
    minimum = 0;
    return -1;
}

bool CMeasuring::AskRequiredHits(int minimum) {
    CDataEntry dlg;
    dlg.SetValueAndRange(minimum, minimum, 32767, 0, kIdsNumberOfHits, kIdsEnterNewValue);
    if (dlg.DoModal() != IDOK) return false;
    m_state.requiredHits = dlg.GetIntegerResult();
    return true;
}

// False when the operator cancelled.
bool CMeasuring::ChooseDirection(UINT command) {
    const int c = int(command);
    char key = 0;
    auto pad = [&](CMeasureHost::NumberPad layout) {
        if (AutoDirection()) {
            key = 'E';
            return true;
        }
        return m_host.SelectFromNumberPad(layout, key) != -1;
    };
    if (IsOneOf(c, {ID_MEASURE_POINT, ID_MEASURE_IR_POINT, ID_MEASURE_OR_POINT, ID_QUICK_PCS_POINT1, ID_QUICK_PCS_POINT3})) {
        m_host.ShowPrompt(LoadResString(kIdsSelectProbeDirection));
        if (!pad(CMeasureHost::NumberPad::PointDirection)) return false;
        UINT pointCommand = PointDirectionCommand(key);
        if (!pointCommand) return false;
        OnPointCommand(pointCommand);
        if (c == ID_QUICK_PCS_POINT1 || c == ID_QUICK_PCS_POINT3) Command() = c;
        return true;
    }
    if (IsOneOf(c, {ID_RACK_PLANE, ID_RACK_LINE, ID_QUICK_PCS_PLANE, ID_MEASURE_LINE, ID_MEASURE_LINE_MULTI, ID_MEASURE_PLANE, ID_MEASURE_PLANE_MULTI})) {
        m_host.ShowPrompt(LoadResString(kIdsSelectProbeDirection));
        if (!pad(CMeasureHost::NumberPad::Direction)) return false;
        systemState.approachDir1 = key;
        systemState.workingPlane = 0;
        return true;
    }
    if (c == ID_CIRCLE_GENERATOR || c == ID_MEASURE_CIRCLE || c == ID_MEASURE_CIRCLE_MULTI || (c >= ID_MEASURE_SPHERE && c <= ID_MEASURE_CONE_MULTI)) {
        m_host.ShowPrompt(LoadResString(kIdsSelectSizeMethod));
        if (!pad(CMeasureHost::NumberPad::SizeMode)) return false;
        SetSizeReportMode(key);
        systemState.workingPlane = 0;
        return true;
    }
    if (c == ID_DIGITIZE_POINTS) {
        m_host.ShowPrompt(LoadResString(kIdsSurfaceDigitizing));
        systemState.workingPlane = '5';
    } else if (c == ID_THREAD_LOCATION) {
        systemState.insideSize = 1;
        systemState.radiusSize = 0;
    }
    return true;
}

void CMeasuring::CloseAutoCollection(UINT command) {
    switch (command) {
    case ID_MEASURE_LINE: case ID_MEASURE_LINE_MULTI: {
        HitCoordinates hits(currentHitList);
        systemState.workingPlane = AutoLinePlane(hits.View(), systemState.machineFlags.GetWord(), Command(),
                                                 systemState.approachDir1);
        MeasureLine('M');
        break;
    }
    case ID_MEASURE_CIRCLE: case ID_MEASURE_CIRCLE_MULTI: MeasureCircle('M'); break;
    case ID_MEASURE_PLANE: case ID_MEASURE_PLANE_MULTI: MeasurePlane('M'); break;
    case ID_MEASURE_SPHERE: case ID_MEASURE_SPHERE_MULTI: MeasureSphere('M'); break;
    case ID_MEASURE_CYLINDER: case ID_MEASURE_CYLINDER_MULTI: MeasureCylinder('M'); break;
    default: MeasureCone('M'); break;
    }
    Command() = 0;
    ClearHits();
    SetRemaining(-1);
    if (!currentHitList || currentHitList->IsEmpty()) m_host.HideRecognitionBar();
}

BOOL CMeasuring::OnMeasure(UINT command) {
    const int c = int(command);
    m_state.recognitionReset = false;
    const bool running = autoRunActive > 0;
    if (!running) {
        m_host.CloseVectorPointWindows();
        if ((c == ID_PROBE_SCAN || IsShapeCommand(c)) && c == Command() && m_host.GetCurrentStylusType() < 6) {
            ++m_state.requiredHits;
            SetRemaining(m_state.requiredHits - HitsTaken());
            m_host.RestoreStatusText();
            return TRUE;
        }
    }
    if (!IsQualifyCommand(c, 0)) {
        int type = m_host.GetCurrentStylusType();
        if (type < 0 || type > 9) {
            if (!m_host.AskYesNo(kIdsNoQualifiedStylus)) return TRUE;
            m_host.OpenStylusManager();
        }
        m_host.CloseGenMsgBox();
        if (m_host.GetCurrentStylusType() < 0) return TRUE;
    }
    if (Command() == ID_AUTO_FEATURE && IsShapeCommand(c)) {
        CloseAutoCollection(command);
        return TRUE;
    }
    Command() = c;
    ClearHits();

    int minimum = 0;
    bool fromShapeSetting = false;
    int required = RequiredHitsFor(c, minimum, fromShapeSetting);
    if (required >= 0) m_state.requiredHits = required;
    if (fromShapeSetting && !running) systemState.workingPlane = 0;

    if (IsMultiPointCommand(c)) {
        bool ok = true;
        if (running) m_state.requiredHits = masterStep ? masterStep->pointCount : m_state.requiredHits;
        else ok = AskRequiredHits(minimum);
        m_host.ReloadToolBar(kToolBarFeatureMeasurement);
        if (!ok) {
            Command() = 0;
            ClearHits();
            return TRUE;
        }
    }

    bool chosen = running || ChooseDirection(command);

    if (m_host.GetFeatureHost().IsInsertPositionActive() && m_host.IsDccMode() &&
        (c == ID_MEASURE_POINT || c == ID_DIGITIZE_POINTS || c == ID_PROBE_SCAN || IsShapeCommand(c)))
        m_host.ShowInsertTarget();

    if (!chosen) {
        Command() = 0;
        m_host.ShowPrompt(CString());
        return TRUE;
    }
    m_host.Repaint();
    CompleteFeature(0, 0);
    return TRUE;
}

void CMeasuring::CreateDigitizedPointsFeature() {
    if (!currentHitList) return;
    CFeatureHost& features = m_host.GetFeatureHost();
    systemState.generalFlags.SetBits(Bitflags::TaughtPath, true);
    const double zero[3] = {0.0, 0.0, 0.0};
    ent_tp* record = NewCloudFeature(features, zero, zero, CurrentPcsSlot, 0, 'M', 0, 0,
                                     &systemState.generalFlags, &currentHitList, '5', 0);
    if (!record) return;
    record = AddFeature(features, record);
    if (!record) return;
    m_host.OutputFeature(record);
    if (record->HitCount() > 1) {
        double lo[3] = {10000.0, 10000.0, 10000.0}, hi[3] = {-10000.0, -10000.0, -10000.0};
        for (POSITION pos = record->hits->GetHeadPosition(); pos;) {
            const auto* hit = static_cast<const hit_tp*>(record->hits->GetNext(pos));
            for (int k = 0; k < 3; ++k) {
                if (hit->point[k] < lo[k]) lo[k] = hit->point[k];
                if (hit->point[k] > hi[k]) hi[k] = hit->point[k];
            }
        }
        record->CreateDataArray();
        record->attributes->SetAttribXYZ(kAttrExtentMin, lo[0], lo[1], lo[2]);
        record->attributes->SetAttribXYZ(kAttrExtentMax, hi[0], hi[1], hi[2]);
    }
    m_host.Repaint();
    m_host.SaveRecoveryFile();
    m_host.DrawFeature(record->GetUniqueId());
}
