// The automatic plane: its boundary and grid, the zones kept out of it, the plane it records or rewrites,
// and the measurement now.
#include "planeedit.h"
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include "autofeaturehost.h"
#include "cornerendpoints.h"
#include "dialogmarks.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dc.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "offlineip.h"
#include "ornvik/geometry/clearance.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/planeparam.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/program/exclusionradialzone.h"
#include "ornvik/program/records/excludedata.h"
#include "ornvik/ui/dataentry.h"
#include "ornvik/ui/textformat.h"
#include "ornvik/ui/windowfont.h"
#include "platform/kernel/iwgu.h"

IMPLEMENT_DYNAMIC(CPlaneEdit, CAutoFeatureSubClass)

namespace {
constexpr const char* kSection = "Auto Features";
constexpr UINT kIdsMeasure = 1031, kIdsPlane = 1083, kIdsNormalLabel = 2822, kIdsScalePrompt = 2827,
               kIdsNewValue = 624;
// Radians in one degree: dividing an angle in radians by it gives degrees.
constexpr double kDegree = std::numbers::pi / 180.0;
// Indexed by m_nDirection, so the order must match kDirectionRadios. The character goes to
// systemState.approachDir1 and from there into the plane record, where ApplyTolerances reads '4'
// and '6' as axis 0, '1' and '9' as axis 1, '2' and '8' as axis 2, and '5' as no single axis.
constexpr char kDirectionCodes[7] = {'4', '1', '2', '6', '9', '8', '5'};
// A click in pick mode leaves out this much around the point, display units.
constexpr double kPickRadius = 0.05;
// Preview pixels to either side on both axes, so a point at x = 100 reacts from 97 to 103.
constexpr int kPickReach = 3;

using K = DlgItemKind;
using C = CPlaneEdit;
CDialogTemplate Template() {
    CDialogTemplate t{C::IDD, "ORN-Plus\xC2\xA9 ~ Auto-Plane Parameters", 430, 250, {}};
    t.items.insert(t.items.end(), {
        {K::GroupBox, -1, "Probe Direction", 4, 2, 130, 50},
        {K::RadioButton, C::IDC_MINUS_X, "- X", 8, 12, 30, 10, WS_GROUP},
        {K::RadioButton, C::IDC_MINUS_Y, "- Y", 40, 12, 30, 10},
        {K::RadioButton, C::IDC_MINUS_Z, "- Z", 72, 12, 30, 10},
        {K::RadioButton, C::IDC_3D, "3D", 104, 12, 26, 10},
        {K::RadioButton, C::IDC_PLUS_X, "+ X", 8, 24, 30, 10},
        {K::RadioButton, C::IDC_PLUS_Y, "+ Y", 40, 24, 30, 10},
        {K::RadioButton, C::IDC_PLUS_Z, "+ Z", 72, 24, 30, 10},
        {K::PushButton, C::IDC_REVERSE_IJK, "Reverse IJK", 8, 36, 60, 12},
        {K::GroupBox, -1, "Report", 4, 54, 130, 24},
        {K::RadioButton, C::IDC_REPORT_X, "X Axis", 8, 64, 38, 10, WS_GROUP},
        {K::RadioButton, C::IDC_REPORT_Y, "Y Axis", 48, 64, 38, 10},
        {K::RadioButton, C::IDC_REPORT_Z, "Z Axis", 88, 64, 38, 10},
        {K::LText, -1, "Rows:", 8, 84, 26, 8},
        {K::Edit, C::IDC_ROWS, "", 36, 82, 36, 12},
        {K::LText, -1, "Columns:", 76, 84, 32, 8},
        {K::Edit, C::IDC_COLUMNS, "", 108, 82, 36, 12},
        {K::LText, -1, "Total Hits:", 8, 100, 40, 8},
        {K::LText, C::IDC_TOTAL, "", 50, 100, 30, 8},
        {K::CheckBox, C::IDC_SHOW_POINTS, "Show as Points", 8, 112, 70, 10},
        {K::CheckBox, C::IDC_APPLY_TOL, "Apply Tolerance", 8, 124, 70, 10},
        {K::LText, C::IDC_NORMAL_LABEL, "", 8, 138, 40, 8},
        {K::LText, C::IDC_I, "", 8, 148, 40, 10},
        {K::LText, C::IDC_J, "", 50, 148, 40, 10},
        {K::LText, C::IDC_K, "", 92, 148, 40, 10},
        {K::LText, C::IDC_COUNT_LABEL, "Captured Hits :", 8, 162, 56, 8},
        {K::LText, -1, "Excluded:", 8, 172, 36, 8},
        {K::LText, C::IDC_EXCLUDED, "0", 46, 172, 24, 8},
        {K::LText, -1, "Remaining:", 72, 172, 38, 8},
        {K::LText, C::IDC_REMAINING, "0", 112, 172, 24, 8},
        {K::Picture, C::IDC_PREVIEW, "", 140, 4, 220, 130},
        {K::PushButton, C::IDC_RADIAL_ZONE, "Radial Zone", 140, 138, 50, 14},
        {K::PushButton, C::IDC_QUAD_ZONE, "Quad Zone", 192, 138, 50, 14},
        {K::PushButton, C::IDC_PICK_MODE, "Pick", 244, 138, 34, 14},
        {K::PushButton, C::IDC_PICK_OFF, "Pick Off", 280, 138, 38, 14},
        {K::PushButton, C::IDC_CLEAR_ZONES, "Clear Zones", 320, 138, 40, 14},
        {K::PushButton, C::IDC_QUICK_VIEW, "Points", 140, 154, 40, 14},
        {K::PushButton, C::IDC_SCALE, "Scale", 182, 154, 40, 14},
        {K::PushButton, C::IDC_WALK_THROUGH, "Walk Through", 224, 154, 60, 14},
        {K::PushButton, C::IDC_SET_END_POINTS, "Set End Points", 366, 4, 60, 14},
        {K::PushButton, C::IDC_UPDATE, "Update", 366, 20, 60, 14},
        {K::PushButton, C::IDC_DEFAULTS, "&Defaults", 366, 36, 60, 14},
        {K::PushButton, C::IDC_REVIEW, "&Review", 366, 52, 60, 14, WS_DISABLED},
        {K::PushButton, C::IDC_CLEARANCE_CS, "&Clearance CS", 366, 68, 60, 14},
        {K::PushButton, C::IDC_ENTRY_IP, "Add Entry IP", 366, 84, 60, 14},
        {K::PushButton, C::IDC_EXIT_IP, "Add Exit IP", 366, 100, 60, 14},
        {K::PushButton, C::IDC_OFFLINE_IP, "Offline IP", 366, 116, 60, 14},
        {K::LText, C::IDC_CLEARANCE_NOTE, "", 140, 176, 220, 8},
        {K::LText, C::IDC_IP_NOTE, "", 140, 186, 220, 8},
        {K::DefPushButton, IDOK, "OK", 4, 230, 45, 14},
        {K::PushButton, IDCANCEL, "Cancel", 52, 230, 45, 14},
        {K::PushButton, C::IDC_CREATE_PATH, "&Create Path", 100, 230, 55, 14},
        {K::PushButton, C::IDC_EXECUTE, "E&xecute", 158, 230, 45, 14},
        {K::PushButton, C::IDC_WEBHELP, "WebHelp", 206, 230, 45, 14},
    });
    return t;
}
const CDialogTemplateRegistration kTemplate(Template());

double Norm(const double* v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }
}  // namespace

// For a new plane OnInitDialog replaces the direction and report axis with those of the profile.
// The IJK sign is not in the profile and starts at 1 here. An edited plane without a stored
// CPlaneParam keeps all three values.
CPlaneEdit::CPlaneEdit(CAutoFeatureHost& host, CWnd* pParent) : CAutoFeatureSubClass(IDD, host, pParent), m_capture(host) {
    m_plane.m_nDirection = 6;
    m_plane.m_nReportAxis = 2;
    m_plane.m_nIjkSign = 1;
    m_dUnitFactor = 1.0;
    m_nSlot = 0;
}

CPlaneEdit::~CPlaneEdit() = default;

// Prepares the dialog for rewriting the plane m_nEditFeatureId. It must run before the dialog
// opens, because OnInitDialog looks at m_bEdit to choose between the profile and the values loaded
// here. False means that there is no such feature or that it is no probed plane; m_bEdit is then
// not set, but the zones held so far are already dropped.
bool CPlaneEdit::LoadFromStep() {
    m_pDataArray.reset();
    CFeatureHost& features = GetHost().Features();
    MainObject* program = features.GetProgramObject(1);
    ent_tp* plane = program ? program->FindFeatureById(m_nEditFeatureId) : nullptr;
    if (!plane || plane->kind != kKindPlane || !plane->IsProbed()) return false;
    m_pEditedStep = plane;
    m_bEdit = 1;
    m_nGeneratorCommand = kPlaneGenerator;
    // The corners and zones are kept in the unit and slot of the dialog that recorded them.
    m_nSlot = plane->pcsSlot;
    m_dUnitFactor = plane->GetUnitFactor();
    // The stylus is that of the first point in the recorded path, since the edited points must
    // keep the radius they were made with. A step without path points takes the current stylus.
    const CPmacPt* first = plane->motionPath ? plane->motionPath->GetFirstPt() : nullptr;
    m_nStylus = first ? first->stylus : GetCurrentStylusId(features);
    const CDataArray& attributes = CDataArray::OrEmpty(plane->attributes);
    if (const CPlaneParam* param = attributes.GetPlaneParam()) {
        m_bShowAsPoints = param->displayType;
        m_bApplyTolerance = param->applyTolerance;
        m_plane.m_bSurfacePoints = param->surfacePoints != 0;
        // The limits keep stored values usable as indices: 0 to 6 for the direction tables, 0 to 3
        // for the report axis. A report axis of 3 matches none of the three radios and means no
        // location tolerance.
        m_plane.m_nDirection = std::clamp(int(param->probeDirection), 0, 6);
        m_plane.m_nReportAxis = std::clamp(int(param->reportingAxis), 0, 3);
        m_plane.m_nRows = std::max(int(param->rows), 2);
        m_plane.m_nColumns = std::max(int(param->columns), 2);
        m_plane.m_nIjkSign = param->ijkSign < 0 ? -1 : 1;
        m_nEntryIp = param->entryClearanceCs;
        for (int k = 0; k < 4; ++k) std::copy(param->corners[k], param->corners[k] + 3, m_plane.m_dCorners[k]);
        m_plane.m_bPlaneValid = true;
    }
    // Two passes, so the copy holds the four-point zones first and the radial zones after them,
    // each kind in its stored order. The zones are copied, which lets the operator clear or add
    // some and still cancel without touching the step. CreateZoneArray is reached only when there
    // is a zone to copy.
    for (DWORD kind : {CExcludeData::kFourPoint, CExcludeData::kRadial})
        for (int i = 0; i < attributes.GetSize(); ++i) {
            const auto* zone = dynamic_cast<const CExcludeData*>(attributes.GetAt(i));
            if (!zone || zone->kind != kind) continue;
            CDataArray& zones = *CreateZoneArray();
            if (kind == CExcludeData::kFourPoint)
                zones.SetExcludeKind2(zone->value, zones.CountExcludeKind2(), zone->points);
            else
                zones.SetExcludeKind1(zone->value, zones.CountExcludeKind1(), zone->flags, zone->size, zone->points[0]);
        }
    return true;
}

// Keeps the choices that carry over from one plane to the next. Corners, zones, IJK sign and the
// entry and exit IPs are not among them. Loading happens for a new plane alone, as an edited one
// brings its own values; it applies the same limits as LoadFromStep, so an odd profile entry
// cannot index past the radio or code tables.
void CPlaneEdit::LoadSaveSettings(bool save) {
    CProfile& profile = AfxGetProfile();
    if (!save) {
        m_plane.m_bSurfacePoints = profile.GetProfileInt(kSection, "Plane Pt Ctrl", 0) != 0;
        m_plane.m_nReportAxis = std::clamp(profile.GetProfileInt(kSection, "PlaneRprt", 3), 0, 3);
        m_plane.m_nRows = std::max(profile.GetProfileInt(kSection, "PlaneRows", 3), 2);
        m_plane.m_nColumns = std::max(profile.GetProfileInt(kSection, "PlaneCols", 3), 2);
        m_bShowAsPoints = profile.GetProfileInt(kSection, "Display Type", 0) != 0;
        m_plane.m_nDirection = std::clamp(profile.GetProfileInt(kSection, "ProbeDir", 2), 0, 6);
        m_bApplyTolerance = profile.GetProfileInt(kSection, "PlaneApplyTol", 0) != 0;
        return;
    }
    profile.WriteProfileInt(kSection, "Plane Pt Ctrl", m_plane.m_bSurfacePoints ? 1 : 0);
    profile.WriteProfileInt(kSection, "PlaneRprt", m_plane.m_nReportAxis);
    profile.WriteProfileInt(kSection, "PlaneRows", m_plane.m_nRows);
    profile.WriteProfileInt(kSection, "PlaneCols", m_plane.m_nColumns);
    profile.WriteProfileInt(kSection, "Display Type", m_bShowAsPoints);
    profile.WriteProfileInt(kSection, "ProbeDir", m_plane.m_nDirection);
    profile.WriteProfileInt(kSection, "PlaneApplyTol", m_bApplyTolerance);
}

void CPlaneEdit::DoDataExchange(CDataExchange* pDX) {
    CAutoFeatureSubClass::DoDataExchange(pDX);
    // The texts must be made before DDX_Text sends them to the edits, and on the way back they can
    // be parsed only after DDX_Text has fetched them.
    if (!pDX->m_bSaveAndValidate) {
        m_strRows = FormatString("%d", m_plane.m_nRows);
        m_strColumns = FormatString("%d", m_plane.m_nColumns);
    }
    DDX_Text(pDX, IDC_ROWS, m_strRows);
    DDX_Text(pDX, IDC_COLUMNS, m_strColumns);
    if (pDX->m_bSaveAndValidate) {
        for (int i = 0; i < 7; ++i)
            if (IsDlgButtonChecked(kDirectionRadios[i])) m_plane.m_nDirection = i;
        // With no report radio checked the member keeps its value, which is how the setting 3, no
        // axis, survives a round trip through the window.
        for (int i = 0; i < 3; ++i)
            if (IsDlgButtonChecked(kReportRadios[i])) m_plane.m_nReportAxis = i;
        // Text that is no number counts as 0, so "abc", "1" and an empty edit all give 2 rows.
        m_plane.m_nRows = std::max(std::atoi(m_strRows.c_str()), 2);
        m_plane.m_nColumns = std::max(std::atoi(m_strColumns.c_str()), 2);
        m_bShowAsPoints = IsDlgButtonChecked(IDC_SHOW_POINTS) ? 1 : 0;
        m_bApplyTolerance = IsDlgButtonChecked(IDC_APPLY_TOL) ? 1 : 0;
    } else {
        // The radios are not numbered in one run: each is set on its own.
        for (int i = 0; i < 7; ++i) CheckDlgButton(kDirectionRadios[i], i == m_plane.m_nDirection);
        for (int i = 0; i < 3; ++i) CheckDlgButton(kReportRadios[i], i == m_plane.m_nReportAxis);
        CheckDlgButton(IDC_SHOW_POINTS, m_bShowAsPoints != 0);
        CheckDlgButton(IDC_APPLY_TOL, m_bApplyTolerance != 0);
    }
}

BOOL CPlaneEdit::OnInitDialog() {
    // Filling the edits and attaching the spin buttons can raise EN_CHANGE. Without this flag
    // OnRowsColsChanged would read edits that are still empty and set both counts to 2 before
    // UpdateData has shown the loaded ones.
    m_bQuiet = true;
    CAutoFeatureSubClass::OnInitDialog();
    if (!m_bEdit) m_nStylus = GetCurrentStylusId(GetHost().Features());
    SetHelpTopic(IDD);
    if (m_menu.LoadMenu(IDR_MENU)) SetMenu(&m_menu);
    m_boldFont.CreateFont(18, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    for (int id : {int(IDC_I), int(IDC_J), int(IDC_K)})
        if (CWnd* text = GetDlgItem(id)) SetWindowFont(text, m_boldFont);
    m_nHits = std::max(m_nHits, 4);
    if (!m_bEdit) {
        LoadSaveSettings(false);
        ClearCorners(m_plane);
    }
    AttachSpinButton(*this, m_rowsSpin, IDC_ROWS_SPIN, IDC_ROWS, 100, m_plane.m_nRows);
    AttachSpinButton(*this, m_columnsSpin, IDC_COLUMNS_SPIN, IDC_COLUMNS, 32767, m_plane.m_nColumns);
    UpdateData(FALSE);
    SetDlgItemText(IDC_TOTAL, FormatString("%d", m_plane.GridCount()).c_str());
    m_bQuiet = false;
    // An edited plane gets its grid at once. The valid flag is set on trust here: Regenerate has
    // ComputePlane test the corners, and clears the flag with a message if they span no plane. A
    // new plane has no corners yet and waits for OnSetEndPoints.
    if (m_bEdit) {
        m_plane.m_bPlaneValid = true;
        Regenerate();
    }
    ShowIpNotes();
    ShowNormal();
    ShowHitCounts();
    UpdateControls();
    ShowPreviewCursor();
    RedrawPreview();
    return TRUE;
}

// Without a window or picture control the size is 220 by 130. Both sides are at least 1, so the
// grid is never scaled to an empty area.
void CPlaneEdit::PreviewSize(int& w, int& h) {
    CRect rect(0, 0, 220, 130);
    if (CWnd* area = IsWindow() ? GetDlgItem(IDC_PREVIEW) : nullptr) area->GetClientRect(&rect);
    w = std::max(1, int(rect.Width()));
    h = std::max(1, int(rect.Height()));
}

// The way from the inputs to the grid: it reads the dialog, copies slot, unit, radius and zones
// into m_plane, computes the plane and its points, counts the excluded ones and refreshes the
// display. Handlers that change corners, zones or stand-off end here. The result is what
// GenerateGrid returned, or 0 without a valid plane, and OnOK and OnExecute go no further on 0.
int CPlaneEdit::Regenerate() {
    if (IsWindow() && !m_bQuiet) UpdateData(TRUE);
    m_plane.m_nSlot = m_nSlot;
    m_plane.m_dUnitFactor = m_dUnitFactor;
    // An edit uses the radius of the recorded stylus, whichever one is active now.
    m_plane.m_dStylusRadius = m_bEdit ? GetStylusRadius(m_nStylus) : GetCurrentStylusRadius();
    // A borrowed pointer, taken anew on each run because OnClearZones and LoadFromStep free the
    // array it points to.
    m_plane.m_pZones = m_pDataArray.get();
    // Cleared first and set again only if the machine offers automatic direction, so a change of
    // that flag takes effect at the next run.
    m_plane.m_autoApproachCode = nullptr;
    if (systemState.machineFlags.TestBits(CMMflags::AutoDirectionAvailable))
        m_plane.m_autoApproachCode = [this] { return GetHost().TakeApproachDirCode(); };
    int n = 0;
    if (m_plane.m_bPlaneValid) {
        if (m_plane.ComputePlane()) {
            // The sensed direction shows as the operator's choice would.
            if (m_plane.m_autoApproachCode && IsWindow())
                for (int i = 0; i < 7; ++i) CheckDlgButton(kDirectionRadios[i], i == m_plane.m_nDirection);
            int w, h;
            PreviewSize(w, h);
            n = m_plane.GenerateGrid(w, h);
        } else {
            // With the flag cleared, later runs skip the computation and do not repeat the message
            // until new corners are entered.
            m_plane.m_bPlaneValid = false;
            AfxMessageBox("The four corners do not span a plane: they coincide or lie on one line.",
                          MB_OK | MB_ICONEXCLAMATION);
        }
    }
    m_nExcluded = 0;
    // Entries below kFirstGridPoint are the four corners and the centre, which are no hits. A
    // negative status marks a grid point as excluded.
    if (n > 0)
        for (int k = kFirstGridPoint; k < n + kFirstGridPoint; ++k) m_nExcluded += m_plane.Points()[k].status < 0;
    // Has to follow ComputePlane, which may have replaced m_nDirection by the sensed direction.
    SetDirectionCode();
    if (IsWindow()) {
        RedrawPreview();
        ShowHitCounts();
        ShowNormal();
        UpdateControls();
    }
    return n;
}

// Publishes the direction in the global state, where BuildPath, RecordPlane and OnExecute pick it
// up. Direction 2 gives '2' and direction 6 gives '5'.
void CPlaneEdit::SetDirectionCode() {
    systemState.approachDir1 = kDirectionCodes[std::clamp(m_plane.m_nDirection, 0, 6)];
}

// Shows the approach vector, not m_dNormal. The loop relies on IDC_I, IDC_J and IDC_K having
// consecutive numbers.
void CPlaneEdit::ShowNormal() {
    if (!IsWindow()) return;
    const bool valid = m_plane.m_bPlaneValid;
    SetDlgItemText(IDC_NORMAL_LABEL, valid ? AfxLoadString(kIdsNormalLabel).c_str() : "");
    for (int i = 0; i < 3; ++i)
        SetDlgItemText(IDC_I + i, valid ? FormatString("%.5f", m_plane.m_dApproach[i]).c_str() : "");
}

// During a walk-through the two fields show the running counts up to the current point, otherwise
// the totals: a grid of 9 with 2 excluded shows 2 excluded and 7 remaining.
void CPlaneEdit::ShowHitCounts() {
    if (!IsWindow()) return;
    int excluded = 0, remaining = 0;
    if (m_nWalkIndex >= 0) {
        remaining = m_nWalkCounts[0];
        excluded = m_nWalkCounts[1];
    } else if (m_plane.m_bPlaneValid) {
        excluded = m_nExcluded;
        remaining = m_plane.GridCount() - m_nExcluded;
    }
    SetDlgItemText(IDC_EXCLUDED, FormatString("%d", excluded).c_str());
    SetDlgItemText(IDC_REMAINING, FormatString("%d", remaining).c_str());
}

void CPlaneEdit::ShowIpNotes() {
    if (!IsWindow()) return;
    ShowClearanceNotes();
}

// The listed controls are locked while a walk-through runs, since m_nWalkIndex refers to the grid
// as it stood at the start. The walk button stays enabled because it also stops the walk. The
// entry and exit IP buttons need an active clearance CS as well.
void CPlaneEdit::UpdateControls() {
    if (!IsWindow()) return;
    const bool walking = m_nWalkIndex >= 0;
    for (int id : {int(IDC_ROWS_SPIN), int(IDC_COLUMNS_SPIN), int(IDC_ROWS), int(IDC_COLUMNS), int(IDC_SET_END_POINTS),
                   int(IDC_RADIAL_ZONE), int(IDC_QUAD_ZONE), int(IDC_PICK_MODE), int(IDC_PICK_OFF), int(IDC_CLEAR_ZONES),
                   int(IDOK), int(IDC_UPDATE), int(IDC_CREATE_PATH), int(IDC_EXECUTE), int(IDC_DEFAULTS),
                   int(IDC_CLEARANCE_CS), int(IDC_OFFLINE_IP)})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(!walking);
    const bool clearance = GetHost().ActiveClearanceCs() > 0;
    for (int id : {int(IDC_ENTRY_IP), int(IDC_EXIT_IP)})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(!walking && clearance);
    if (CWnd* walk = GetDlgItem(IDC_WALK_THROUGH)) walk->EnableWindow(m_plane.m_bPlaneValid);
}

// Corners, zones and the IJK sign stay as they are. The edits are filled under m_bQuiet, so that a
// change of the rows does not read back a columns text that is still old; OnRowsColsChanged then
// runs once by hand to bring the total up to date.
void CPlaneEdit::OnDefaults() {
    SetPickMode(false);
    m_plane.m_bSurfacePoints = false;
    m_plane.m_nReportAxis = 3;
    m_plane.m_nRows = m_plane.m_nColumns = 3;
    m_plane.m_nDirection = 2;
    m_bShowAsPoints = m_bApplyTolerance = 0;
    m_bQuiet = true;
    UpdateData(FALSE);
    m_bQuiet = false;
    OnRowsColsChanged();
    if (m_plane.m_bPlaneValid) Regenerate();
}

// Runs at each keystroke, so it takes over the counts and the total but leaves the grid alone.
// Typing "12" passes through "1", which counts as 2 for that moment. Points() keeps the former
// grid until Regenerate runs, which is why its users compare its size with GridCount().
void CPlaneEdit::OnRowsColsChanged() {
    if (m_bQuiet) return;
    SetPickMode(false);
    CString rows, columns;
    GetDlgItemText(IDC_ROWS, rows);
    GetDlgItemText(IDC_COLUMNS, columns);
    m_plane.m_nRows = std::max(std::atoi(rows.c_str()), 2);
    m_plane.m_nColumns = std::max(std::atoi(columns.c_str()), 2);
    SetDlgItemText(IDC_TOTAL, FormatString("%d", m_plane.GridCount()).c_str());
}

void CPlaneEdit::OnSetEndPoints() {
    SetPickMode(false);
    UpdateData(TRUE);
    CCornerEndPoints corners(m_capture, this);
    corners.SetUnitFactor(m_dUnitFactor);
    corners.SetPcsSlot(m_nSlot);
    corners.m_bSurfacePoints = m_plane.m_bSurfacePoints;
    // Indices 0 to 3 are the corners and 4 is the centre, all in display units of slot m_nSlot.
    // Cancel leaves m_plane untouched, since the points are read back only after OK.
    for (int k = 0; k < 4; ++k) corners.SetPointText(m_plane.m_dCorners[k], k);
    corners.SetPointText(m_plane.m_dCentre, 4);
    if (corners.DoModal() != IDOK) return;
    for (int k = 0; k < 4; ++k) corners.GetPoint(m_plane.m_dCorners[k], k);
    corners.GetPoint(m_plane.m_dCentre, 4);
    m_plane.m_bSurfacePoints = corners.m_bSurfacePoints;
    // Set before the corners are tested, because Regenerate computes nothing while it is false;
    // ComputePlane then decides whether it stays.
    m_plane.m_bPlaneValid = true;
    Regenerate();
}

// With surface points the direction changes the code alone and the grid stays; otherwise the plane
// and its points are computed again.
void CPlaneEdit::OnDirection() {
    UpdateData(TRUE);
    SetDirectionCode();
    if (!m_plane.m_bSurfacePoints && m_plane.m_bPlaneValid) Regenerate();
}

// Turns the present vectors around without a new grid. The approach is set from the turned normal
// rather than negated itself, so the two agree afterwards. FillParam stores the sign with the
// plane.
void CPlaneEdit::OnReverseIjk() {
    m_plane.m_nIjkSign = -m_plane.m_nIjkSign;
    for (int i = 0; i < 3; ++i) {
        m_plane.m_dNormal[i] = -m_plane.m_dNormal[i];
        m_plane.m_dApproach[i] = m_plane.m_dNormal[i];
    }
    ShowNormal();
}

void CPlaneEdit::OnStandOffEntry() {
    OnStandOff();
    // GetIpPoint reads the global standOff, so the member has to be copied there once OnStandOff
    // has finished, and before the grid is made again.
    standOff = m_dStandOff;
    if (m_plane.m_bPlaneValid) Regenerate();
}

void CPlaneEdit::OnRadialZone() {
    SetPickMode(false);
    CExclusionRadialZone zone(m_capture, this);
    zone.SetUnitFactor(m_dUnitFactor);
    zone.SetPcsSlots(m_nSlot, GetHost().Features().pcs.current);
    zone.SetProbeRadius(m_bEdit ? GetStylusRadius(m_nStylus) : GetCurrentStylusRadius());
    zone.SetNormalAxis(m_plane.m_nAxisA);
    // Each zone comes back in display units, as the corners are.
    if (CExclusionRadialZone::AddZones(zone, *CreateZoneArray()) > 0) Regenerate();
}

// Uses the corner dialog in its zone mode with all five points preset to zero; the four corners
// are read back and the centre is not. A zone whose corners cannot be sorted is dropped before the
// zone array is touched.
void CPlaneEdit::OnQuadZone() {
    SetPickMode(false);
    CCornerEndPoints corners(m_capture, this);
    corners.SetUnitFactor(m_dUnitFactor);
    corners.SetPcsSlot(m_nSlot);
    corners.SetZoneMode();
    const double zero[3] = {0.0, 0.0, 0.0};
    for (int k = 0; k < 5; ++k) corners.SetPointText(zero, k);
    if (corners.DoModal() != IDOK) return;
    double points[4][3];
    for (int k = 0; k < 4; ++k) corners.GetPoint(points[k], k);
    // Without a plane frame the corners cannot be put in order.
    if (!m_plane.SortZoneCorners(points)) return;
    CDataArray& zones = *CreateZoneArray();
    zones.SetExcludeKind2(0, zones.CountExcludeKind2(), points);
    Regenerate();
}

// Quad zones, radial zones and picked points share one array and go together. Regenerate has to
// follow directly, because m_plane.m_pZones still holds the address of the freed array until then.
void CPlaneEdit::OnClearZones() {
    m_pDataArray.reset();
    Regenerate();
}

void CPlaneEdit::SetPickMode(bool on) {
    if (m_bPickMode == on) return;
    m_bPickMode = on;
    // 0 stands for no point: it is the index of a corner and so lies below kFirstGridPoint.
    m_nHover = 0;
    ShowPreviewCursor();
    RedrawPreview();
}

// The dialog's cursor resources, as Qt's: a cross while a click picks a grid point, the arrow otherwise.
void CPlaneEdit::ShowPreviewCursor() {
    CWnd* area = IsWindow() ? GetDlgItem(IDC_PREVIEW) : nullptr;
    if (area && area->GetSafeHwnd()) area->GetSafeHwnd()->setCursor(m_bPickMode ? Qt::CrossCursor : Qt::ArrowCursor);
}

// Takes the first grid point within reach in index order, not the nearest one. Coordinates are
// preview pixels. The picture is redrawn only when the marked point changes, not at each mouse
// move.
void CPlaneEdit::HoverAt(int x, int y) {
    if (!m_bPickMode) return;
    int hovered = 0;
    const auto& points = m_plane.Points();
    for (int k = kFirstGridPoint; k < int(points.size()); ++k)
        if (std::fabs(points[k].preview[0] - x) <= kPickReach && std::fabs(points[k].preview[1] - y) <= kPickReach) {
            hovered = k;
            break;
        }
    if (hovered == m_nHover) return;
    m_nHover = hovered;
    RedrawPreview();
}

void CPlaneEdit::PickAt(int x, int y) {
    // Looks for the point again at the click itself, so that a click picks what lies under it even
    // if no mouse move came before.
    HoverAt(x, y);
    if (!m_bPickMode || m_nHover < kFirstGridPoint || m_nHover >= int(m_plane.Points().size())) return;
    CDataArray& zones = *CreateZoneArray();
    // The zone takes the point's position before Regenerate rebuilds the points. Pick mode stays
    // on, so several points can be left out one after the other.
    zones.SetExcludeKind1(0, zones.CountExcludeKind1(), 0, kPickRadius, m_plane.Points()[m_nHover].position);
    Regenerate();
}

// Turns a point in dialog client coordinates into preview coordinates and changes it only when the
// result is true. With the preview's corner at (280, 8), a mouse at (300, 20) becomes (20, 12).
bool CPlaneEdit::InPreview(CPoint& point) {
    CWnd* area = GetDlgItem(IDC_PREVIEW);
    if (!area) return false;
    CRect rect;
    area->GetWindowRect(&rect);
    ScreenToClient(&rect);
    if (!rect.PtInRect(point)) return false;
    point.x -= rect.left;
    point.y -= rect.top;
    return true;
}

void CPlaneEdit::OnMouseMove(UINT nFlags, CPoint point) {
    if (InPreview(point)) HoverAt(point.x, point.y);
    CAutoFeatureSubClass::OnMouseMove(nFlags, point);
}

void CPlaneEdit::OnLButtonDown(UINT nFlags, CPoint point) {
    if (InPreview(point)) PickAt(point.x, point.y);
    CAutoFeatureSubClass::OnLButtonDown(nFlags, point);
}

// Moves the corners along their lines through the centre, which itself stays put. With a centre at
// 5, a corner at 3 and a factor of 1.5 the corner goes to 5 + 1.5 * (3 - 5) = 2. The corners are
// changed in place, so a second scaling builds on the first.
void CPlaneEdit::OnScaleBoundary() {
    if (!m_plane.m_bPlaneValid) return;
    CDataEntry entry(this);
    entry.SetValueAndRange(0.01, 1.0, 10.0, 4, kIdsScalePrompt, kIdsNewValue);
    if (entry.DoModal() != IDOK) return;
    const double factor = entry.GetValue();
    for (auto& corner : m_plane.m_dCorners)
        for (int i = 0; i < 3; ++i) corner[i] = m_plane.m_dCentre[i] + factor * (corner[i] - m_plane.m_dCentre[i]);
    Regenerate();
}

void CPlaneEdit::OnWalkThrough() {
    SetPickMode(false);
    if (m_nWalkIndex >= 0) {
        StopWalkThrough();
        return;
    }
    if (!m_plane.m_bPlaneValid || m_plane.Points().empty()) return;
    m_nWalkIndex = kFirstGridPoint;
    m_nWalkCounts[0] = m_nWalkCounts[1] = 0;
    SetDlgItemText(IDC_COUNT_LABEL, "Current Point :");
    // Spreads the walk over about three seconds with at least 25 ms per point: 9 points give 333
    // ms each, while 400 points would give 7 ms and take 25.
    m_nWalkPeriod = std::max(3000 / m_plane.GridCount(), 25);
    // The first point is counted here, because OnTimer moves on before it counts.
    ++m_nWalkCounts[m_plane.Points()[m_nWalkIndex].status < 0 ? 1 : 0];
    SetTimer(kTimerWalk, UINT(m_nWalkPeriod));
    RedrawPreview();
    ShowHitCounts();
    UpdateControls();
}

void CPlaneEdit::StopWalkThrough() {
    KillTimer(kTimerWalk);
    // Must come before the three refreshes below, which read the index to tell whether a walk is
    // running.
    m_nWalkIndex = -1;
    SetDlgItemText(IDC_COUNT_LABEL, "Captured Hits :");
    RedrawPreview();
    ShowHitCounts();
    UpdateControls();
}

void CPlaneEdit::OnQuickView() {
    if (m_plane.Points().empty() || !m_links.showPoints) return;
    m_links.showPoints(m_plane.Points(), m_dUnitFactor);
}

void CPlaneEdit::ToggleIp(bool entry) {
    if (!m_plane.m_bPlaneValid) return;
    ToggleClearanceIp(entry);
}

// Follows the plane normal from a grid point to the clearance plane. The position comes in display
// units of the slot and the result is in inches of the same slot; the intersection itself is done
// in machine coordinates, where the normal and the clearance CS are given. For a machine point (2,
// 3, 1), normal (0, 0, 1) and a clearance plane at Z = 5, t is 4 and the result is (2, 3, 5)
// before the change back to the slot. False for a zero normal or a failed intersection.
bool CPlaneEdit::IntersectClearancePlane(const double* position, double* out) const {
    const view_tp& clearance = GetHost().Features().pcs.Record(kClearancePcsSlot);
    const double* n = m_plane.m_dNormal;
    const double length = Norm(n);
    if (!(length > 0.0)) return false;
    const IwVector3d e = IwVector3d(n) / length;
    double inches[3], machine[3];
    for (int i = 0; i < 3; ++i) inches[i] = position[i] / m_dUnitFactor;
    GetHost().Features().pcs.PcsToMcs(machine, inches, std::int16_t(m_nSlot), 1);
    double t = 0.0;
    // The clearance plane passes through the origin of the CS, with its primary axis as normal;
    // the clamp keeps the index within the three axes.
    const int a = std::clamp(clearance.primary, 0, 2);
    if (iwgu_LinePlaneIntersect(IwPoint3d(machine), e, IwPoint3d(clearance.origin), IwVector3d(clearance.axes[a]), t) !=
        IW_SUCCESS)
        return false;
    double at[3];
    (IwPoint3d(machine) + e * t).Get(at);
    GetHost().Features().pcs.McsToPcs(out, at, std::int16_t(m_nSlot), 1);
    return true;
}

// Finds where an entry or exit IP belongs, in inches of the slot. Entry searches the grid from its
// front and exit from its end for the first point with a positive status, so excluded points are
// passed over. False if the grid is smaller than the present counts, if no point is left to probe,
// or if the clearance plane is not met.
bool CPlaneEdit::GetIpPoint(bool entry, double* out) const {
    const auto& points = m_plane.Points();
    const int n = m_plane.GridCount();
    if (int(points.size()) < n + kFirstGridPoint) return false;
    int found = -1;
    for (int i = 0; i < n && found < 0; ++i) {
        const int k = entry ? kFirstGridPoint + i : n + kFirstGridPoint - 1 - i;
        if (points[k].status > 0) found = k;
    }
    if (found < 0) return false;
    const int cs = entry ? m_nEntryIp : m_nExitIp;
    if (cs >= 1) return IntersectClearancePlane(points[found].position, out);
    double lift[3];
    const double r = m_bEdit ? GetStylusRadius(m_nStylus) : GetCurrentStylusRadius();
    // A clearance CS below 1 means a plain lift off the surface by stand-off plus stylus radius:
    // 0.1 and 0.05 give 0.15 inches along the normal. The lift is turned into the slot's axes, and
    // the grid position is divided by the unit factor before the two are added.
    for (int i = 0; i < 3; ++i) lift[i] = (standOff + r) * m_plane.m_dNormal[i];
    GetHost().Features().pcs.RotateToPcs(lift, lift, std::int16_t(m_nSlot));
    for (int i = 0; i < 3; ++i) out[i] = points[found].position[i] / m_dUnitFactor + lift[i];
    return true;
}

// Turns the current grid into the pending path, so Regenerate must have run before. The records
// keep the indices of Points(), corners and centre included, because BuildPointPath is given an
// end index on that same count. Returns the number of probed points, or 0 if none came out.
int CPlaneEdit::BuildPath() {
    const auto& points = m_plane.Points();
    m_grid.assign(points.size(), AutoGridRecord{});
    for (std::size_t k = 0; k < points.size(); ++k) {
        std::copy(points[k].position, points[k].position + 3, m_grid[k].point);
        m_grid[k].selected = points[k].status;
    }
    std::copy(m_plane.m_dApproach, m_plane.m_dApproach + 3, m_dDirectionMachine);
    // The grid's own rows and columns, not those of a previous generation.
    const int end = m_plane.GridCount() + kFirstGridPoint;
    SetDirectionCode();
    const int probed = BuildPointPath(true, end);
    if (probed <= 0) return 0;
    // The probe direction is the plane's projection too: it picks the axis of its location tolerance.
    systemState.workingPlane = systemState.approachDir1;
    double at[3];
    CPmacArray& path = PendingPath();
    // Done after BuildPointPath, as the IPs are placed into the path it made. A negative clearance
    // CS means no IP is wanted. An edit gets no new entry IP, while the exit IP is added in both
    // cases; an IP whose point cannot be found is left out.
    if (!m_bEdit && m_nEntryIp >= 0 && GetIpPoint(true, at)) path.InsertAt(path.GetFirstSOIndex(), MakeIp(at));
    if (m_nExitIp >= 0 && GetIpPoint(false, at)) path.Add(MakeIp(at));
    return probed;
}

// Sets a location tolerance for the axis named by the plane's projection, if there is one, and
// angle tolerances for I, J and K. It works from the normal and point stored in the feature, so it
// can run only after these have been set: after NewPlaneFeature when recording, and from
// OnMeasureDone when measuring.
void CPlaneEdit::ApplyTolerances(ent_tp* plane) const {
    if (!m_bApplyTolerance || !plane) return;
    const std::int16_t slot = std::int16_t(plane->pcsSlot);
    double n[3];
    GetHost().Features().pcs.RotateToPcs(n, plane->block.plane.normal, slot);
    // Angles in degrees, each within one coordinate plane of the slot. The normal (0, 0, 1) gives
    // I = 0, J = 90 and K = 90; (1, 0, 0) gives 0, 0 and 0.
    const double I = std::atan2(n[1], n[0]) / kDegree;
    const double J = std::atan2(n[2], n[1]) / kDegree;
    double Kang = 90.0 - std::atan2(n[0], n[2]) / kDegree;
    // Brings K back into the half turn on either side of zero: for the normal (-1, 0, -1) atan2
    // gives -135, so K becomes 225 and then -135.
    if (Kang > 180.0) Kang -= 360.0;
    if (Kang < -180.0) Kang += 360.0;
    const DefaultTolerances& tol = defaultTolerances[std::clamp(toleranceColumn, 0, kToleranceColumns - 1)];
    const double f = m_dUnitFactor;
    int axis = -1;
    switch (plane->plane) {
    case '4': case '6': axis = 0; break;
    case '1': case '9': axis = 1; break;
    case '2': case '8': axis = 2; break;
    default: break;
    }
    const int report = m_plane.m_nReportAxis;
    // Projection '5' has no axis and report axis 3 has no line to intersect; both leave just the
    // angle tolerances.
    if (axis >= 0 && report >= 0 && report <= 2) {
        // Where the slot's reporting axis pierces the plane.
        const view_tp& frame = GetHost().Features().pcs.Record(slot);
        const IwVector3d along(frame.axes[report]);
        double t = 0.0;
        if (iwgu_LinePlaneIntersect(IwPoint3d(frame.origin), along, IwPoint3d(plane->block.plane.point),
                                    IwVector3d(plane->block.plane.normal), t) == IW_SUCCESS) {
            double machine[3], pierce[3];
            (IwPoint3d(frame.origin) + along * t).Get(machine);
            GetHost().Features().pcs.McsToPcs(pierce, machine, slot, 1);
            const double plus[3] = {tol.plusX, tol.plusY, tol.plusZ}, minus[3] = {tol.minusX, tol.minusY, tol.minusZ};
            // The pierce point and the tolerances are in inches and are scaled to display units
            // together. If the reporting axis is parallel to the plane, there is no such point and
            // no location tolerance is set.
            plane->SetTolerance("XYZ"[axis], pierce[axis] * f, plus[axis] * f, minus[axis] * f, 1, false);
        }
    }
    // The angle limits are the column's angle tolerances, not its number of angle decimals.
    plane->SetTolerance('I', I, tol.plusAngle, tol.minusAngle, 1, false);
    plane->SetTolerance('J', J, tol.plusAngle, tol.minusAngle, 1, false);
    plane->SetTolerance('K', Kang, tol.plusAngle, tol.minusAngle, 1, false);
}

// The counterpart of LoadFromStep: a setting added here has to be read there too, or an edit would
// lose it. The corners are stored in the dialog's display units and slot, not in inches. The exit
// IP is not part of the record.
void CPlaneEdit::FillParam(CPlaneParam& param) const {
    param.displayType = m_bShowAsPoints;
    param.applyTolerance = m_bApplyTolerance;
    param.surfacePoints = m_plane.m_bSurfacePoints ? 1 : 0;
    param.probeDirection = m_plane.m_nDirection;
    param.reportingAxis = m_plane.m_nReportAxis;
    param.rows = m_plane.m_nRows;
    param.columns = m_plane.m_nColumns;
    param.ijkSign = m_plane.m_nIjkSign;
    param.entryClearanceCs = m_nEntryIp;
    for (int k = 0; k < 4; ++k) std::copy(m_plane.m_dCorners[k], m_plane.m_dCorners[k] + 3, param.corners[k]);
}

// Expects a path from BuildPath and the direction code in systemState. An edit rewrites the
// existing step in place, with its path, geometry, hits and zones, and does not call
// ApplyTolerances; otherwise a new feature is created, given its tolerances and sent to the
// output.
void CPlaneEdit::RecordPlane() {
    CFeatureHost& features = GetHost().Features();
    const char code = systemState.approachDir1;
    CPlaneParam param;
    FillParam(param);
    if (m_bEdit && m_pEditedStep) {
        ent_tp* plane = m_pEditedStep;
        if (!plane->motionPath) plane->motionPath = new CPmacArray;
        *plane->motionPath = PendingPath();
        plane->approachDirection = code;
        plane->plane = code;
        std::copy(m_plane.m_dPlanePoint, m_plane.m_dPlanePoint + 3, plane->block.plane.point);
        std::copy(m_plane.m_dNormal, m_plane.m_dNormal + 3, plane->block.plane.normal);
        std::copy(m_plane.m_dPlanePoint, m_plane.m_dPlanePoint + 3, plane->location);
        // The number is read before TakeHits works on the session.
        const int hits = features.session.HitCount();
        if (features.session.HasHits()) plane->TakeHits(features.session);
        plane->pointCount = hits;
        m_leadIn.DeleteAll();
        // The path was copied into the step above, so the pending one can be emptied.
        PendingPath().DeleteAll();
        if (!plane->attributes) plane->attributes = new CDataArray;
        // The step's old zones go first. m_pDataArray already contains the ones LoadFromStep
        // copied, so appending without this would double them; if the operator cleared all zones,
        // the step ends up with none.
        plane->attributes->RemoveAllExcludeData();
        if (m_pDataArray) plane->attributes->Append(*m_pDataArray);
        plane->attributes->SetPlaneParam(param);
        if (m_links.drawFeature) m_links.drawFeature(int(plane->uniqueId));
        return;
    }
    // Set before NewPlaneFeature, which receives these flags through p.flags.
    systemState.generalFlags.SetBits(Bitflags::TaughtPath, true);
    const int hits = features.session.HitCount();
    LinePlaneParams p;
    p.first = m_plane.m_dPlanePoint;
    p.second = m_plane.m_dNormal;
    p.location = m_plane.m_dPlanePoint;
    p.slot = std::int16_t(m_nSlot);
    p.method = 'M';
    p.plane = code;
    p.flags = &systemState.generalFlags;
    p.session = &features.session;
    ent_tp* plane = NewPlaneFeature(features, p);
    // Without a feature nothing is output or drawn, and the session keeps its hits.
    if (!plane) return;
    AddFeature(features, plane);
    plane->pointCount = hits;
    ApplyTolerances(plane);
    if (!plane->attributes) plane->attributes = new CDataArray;
    if (m_pDataArray) plane->attributes->Append(*m_pDataArray);
    plane->attributes->SetPlaneParam(param);
    if (m_links.outputFeature) m_links.outputFeature(plane);
    if (m_links.saveRecovery) m_links.saveRecovery();
    features.session.ClearHits();
    if (m_links.drawFeature) m_links.drawFeature(int(plane->uniqueId));
}

// Does nothing during a walk-through. The grid and path are made again from what the dialog shows
// now, so a forgotten Update does no harm. If either comes out empty the dialog stays open, though
// the settings are already saved.
void CPlaneEdit::OnOK() {
    if (m_nWalkIndex >= 0) return;
    UpdateData(TRUE);
    LoadSaveSettings(true);
    if (Regenerate() <= 0 || BuildPath() <= 0) return;
    RecordPlane();
    CAutoFeatureSubClass::OnOK();
}

// Measures now and leaves the dialog open. The session command and autoFeatureState = 1 are set
// before RunPath; the poll timer then waits for state 2 and the end of the path before
// OnMeasureDone finishes the work.
void CPlaneEdit::OnExecute() {
    if (!ConfirmProbeEnabled()) return;
    if (Regenerate() <= 0 || BuildPath() <= 0) return;
    CFeatureHost& features = GetHost().Features();
    const char code = systemState.approachDir1;
    features.session.command = ID_MEASURE_PLANE;
    features.ShowPrompt(AfxLoadString(kIdsMeasure) + " " + DirectionCodeLabel(code) + " " + AfxLoadString(kIdsPlane));
    features.autoFeatureState = 1;
    RunPath();
    LoadSaveSettings(true);
    SetTimer(kTimerPoll, kPollMs);
}

void CPlaneEdit::OnMeasureDone() {
    CFeatureHost& features = GetHost().Features();
    ent_tp* last = LastFeature();
    // The last feature may be something other than a plane, for instance if the measurement
    // produced none; its tolerances are then left alone.
    if (last && last->kind == kKindPlane) ApplyTolerances(last);
    if (m_links.refreshResults) m_links.refreshResults();
    if (m_links.saveRecovery) m_links.saveRecovery();
    // The lead-in belonged to this run, so the next Execute starts without it. State 0 marks the
    // dialog as idle again.
    m_leadIn.DeleteAll();
    features.autoFeatureState = 0;
}

// Both timers are stopped on entry and started again only if there is more to wait for, so ticks
// cannot pile up while a handler works.
void CPlaneEdit::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kTimerPoll) {
        KillTimer(kTimerPoll);
        // The path's own end (its return to joystick control) must be over before another Execute sends one.
        if (GetHost().Features().autoFeatureState == 2 && !m_host.IsPathRunning()) OnMeasureDone();
        else SetTimer(kTimerPoll, kPollMs);
        return;
    }
    if (nIDEvent == kTimerWalk) {
        KillTimer(kTimerWalk);
        if (m_nWalkIndex < 0) return;
        // Moves on first, since OnWalkThrough has counted the first point. The second test covers
        // counts that were changed without a new grid, where GridCount() can exceed the points
        // there are.
        if (++m_nWalkIndex >= m_plane.GridCount() + kFirstGridPoint ||
            m_nWalkIndex >= int(m_plane.Points().size())) {
            StopWalkThrough();
            return;
        }
        ++m_nWalkCounts[m_plane.Points()[m_nWalkIndex].status < 0 ? 1 : 0];
        RedrawPreview();
        ShowHitCounts();
        SetTimer(kTimerWalk, UINT(m_nWalkPeriod));
        return;
    }
    CAutoFeatureSubClass::OnTimer(nIDEvent);
}

// During a walk-through Cancel ends the walk alone, and a second Cancel closes the dialog.
void CPlaneEdit::OnCancel() {
    if (m_nWalkIndex >= 0) {
        StopWalkThrough();
        return;
    }
    KillTimer(kTimerPoll);
    GetHost().Features().autoFeatureState = 0;
    CAutoFeatureSubClass::OnCancel();
}

void CPlaneEdit::OnOfflineIp() {
    COfflineIp offline(m_host, this);
    // The offline editor works on the lead-in: the generated points follow whatever it returns.
    offline.SetPath(m_leadIn);
    offline.SetContext(std::int16_t(m_bEdit ? m_nSlot : GetHost().Features().pcs.current),
                       m_bEdit ? m_nStylus : GetCurrentStylusId(GetHost().Features()), m_dUnitFactor);
    offline.SetEntryIp(m_nEntryIp);
    double start[3];
    // The first point offered is the place of an entry IP, already lifted or on the clearance
    // plane, in the inches and slot that SetFirstPoint expects. Without a usable grid the editor
    // opens with no first point set.
    if (GetIpPoint(true, start)) offline.SetFirstPoint(start);
    // The path is copied while the editor still owns it; FreePath below ends the life of what
    // GetPath returned. After Cancel the lead-in stays as it was.
    if (offline.DoModal() == IDOK && offline.GetPath()) m_leadIn = *offline.GetPath();
    offline.FreePath();
    ShowIpNotes();
}

void CPlaneEdit::RedrawPreview() {
    if (IsWindow()) ShowInPictureArea(*this, IDC_PREVIEW, RenderPreview());
}

QImage CPlaneEdit::RenderPreview(int w, int h) {
    return RenderPictureArea(*this, IDC_PREVIEW, w, h, [this](CDC* dc, int dw, int dh) { DrawPreview(dc, dw, dh); });
}

// Draws the outline, the centre, the grid, the corner numbers and the zones, in that order, so
// later marks lie on top. Coordinates come ready in preview pixels from the last GenerateGrid.
// SaveDC and RestoreDC give the caller back its own pens, font and colours.
void CPlaneEdit::DrawPreview(CDC* pDC, int w, int h) {
    const int saved = pDC->SaveDC();
    pDC->FillSolidRect(0, 0, w, h, RGB(255, 255, 255));
    pDC->SetBkMode(TRANSPARENT);
    const auto& points = m_plane.Points();
    // After larger counts have been typed, the old points are too few and the area stays white
    // until Regenerate runs.
    if (m_plane.m_bPlaneValid && int(points.size()) >= kFirstGridPoint + m_plane.GridCount()) {
        auto at = [&](int k) { return CPoint(int(points[k].preview[0]), int(points[k].preview[1])); };
        pDC->SelectObject(&m_pens[PenBlack]);
        pDC->MoveTo(at(0));
        for (int k : {1, 2, 3, 0}) pDC->LineTo(at(k));
        pDC->SelectObject(&m_pens[PenRed]);
        DrawCross(pDC, at(4).x, at(4).y, 4);
        const int size = m_plane.GetPointSize();
        for (int k = kFirstGridPoint; k < kFirstGridPoint + m_plane.GridCount(); ++k) {
            const CPoint p = at(k);
            const bool excluded = points[k].status < 0;
            if (m_bPickMode && k == m_nHover) {
                pDC->SelectObject(&m_pens[PenGreenWide]);
                DrawCross(pDC, p.x, p.y, 2 * size);
            } else if (m_bShowAsPoints) {
                pDC->SetPixel(p.x, p.y, excluded ? RGB(225, 225, 225) : RGB(0, 0, 0));
            } else {
                pDC->SelectObject(&m_pens[excluded ? PenLightGrey : PenBlack]);
                DrawCross(pDC, p.x, p.y, size);
            }
            // Comes on top of the normal mark: a wide green cross where the walk stands on an
            // excluded point, a circle where the point is probed.
            if (k == m_nWalkIndex) {
                pDC->SelectObject(&m_pens[PenGreenWide]);
                if (excluded) DrawCross(pDC, p.x, p.y, 6);
                else DrawCircleMark(pDC, p.x, p.y, 6);
            }
        }
        pDC->SelectObject(&m_fonts[0]);
        pDC->SetTextColor(RGB(0, 0, 192));
        for (int k = 0; k < 4; ++k) {
            const CString label = FormatString("%d", k + 1);
            const int width = pDC->GetTextExtent(label).cx;
            const CPoint p = at(k);
            // Numbers 1 and 4 stand to the right of their corner, 2 and 3 to the left by their own
            // width: a corner at x = 200 and a text 7 wide start at 191.
            pDC->TextOut(k == 0 || k == 3 ? p.x + 2 : p.x - 2 - width, p.y, label);
        }
        pDC->SelectObject(&m_pens[PenBlueDotted]);
        for (const auto& zone : m_plane.RadialPreviews())
            DrawCircleMark(pDC, int(zone.centre[0]), int(zone.centre[1]), int(zone.radius));
        for (const auto& zone : m_plane.QuadPreviews()) {
            pDC->MoveTo(int(zone.corners[0][0]), int(zone.corners[0][1]));
            for (int k : {1, 2, 3, 0}) pDC->LineTo(int(zone.corners[k][0]), int(zone.corners[k][1]));
        }
    }
    pDC->RestoreDC(saved);
}

BEGIN_MESSAGE_MAP(CPlaneEdit, CAutoFeatureSubClass)
    ON_COMMAND(ID_STANDOFF, OnStandOffEntry)
    ON_COMMAND(ID_OVERTRAVEL, OnOverTravel)
END_MESSAGE_MAP()

BOOL CPlaneEdit::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // Tested before the BN_CLICKED filter below, which would pass the edits' notifications on to
    // the base class.
    if ((id == IDC_ROWS || id == IDC_COLUMNS) && code == EN_CHANGE) {
        OnRowsColsChanged();
        return TRUE;
    }
    // These two are served by the message map above, which the base class looks up.
    if (id == ID_STANDOFF || id == ID_OVERTRAVEL) return CAutoFeatureSubClass::OnCommand(wParam, lParam);
    if (code != BN_CLICKED || id == IDOK || id == IDCANCEL) return CAutoFeatureSubClass::OnCommand(wParam, lParam);
    for (int radio : kDirectionRadios)
        if (id == radio) {
            OnDirection();
            return TRUE;
        }
    switch (id) {
    case IDC_REPORT_X: case IDC_REPORT_Y: case IDC_REPORT_Z: case IDC_APPLY_TOL: UpdateData(TRUE); return TRUE;
    case IDC_SHOW_POINTS: UpdateData(TRUE); RedrawPreview(); return TRUE;
    case IDC_SET_END_POINTS: OnSetEndPoints(); return TRUE;
    // Both buttons just refresh the grid; the path itself is built by BuildPath on OK or Execute.
    case IDC_UPDATE: case IDC_CREATE_PATH: Regenerate(); return TRUE;
    case IDC_DEFAULTS: OnDefaults(); return TRUE;
    case IDC_REVERSE_IJK: OnReverseIjk(); return TRUE;
    case IDC_RADIAL_ZONE: OnRadialZone(); return TRUE;
    case IDC_QUAD_ZONE: OnQuadZone(); return TRUE;
    case IDC_PICK_MODE: SetPickMode(!m_bPickMode); return TRUE;
    // SetPickMode returns early when the mode is already off, hence the separate redraw.
    case IDC_PICK_OFF: SetPickMode(false); RedrawPreview(); return TRUE;
    case IDC_CLEAR_ZONES: OnClearZones(); return TRUE;
    case IDC_QUICK_VIEW: OnQuickView(); return TRUE;
    case IDC_SCALE: OnScaleBoundary(); return TRUE;
    case IDC_WALK_THROUGH: OnWalkThrough(); return TRUE;
    case IDC_ENTRY_IP: ToggleIp(true); return TRUE;
    case IDC_EXIT_IP: ToggleIp(false); return TRUE;
    // The manager may have changed the active clearance CS, on which the notes and the entry and
    // exit IP buttons depend.
    case IDC_CLEARANCE_CS: m_host.RunClearanceCsManager(); ShowIpNotes(); UpdateControls(); return TRUE;
    case IDC_OFFLINE_IP: OnOfflineIp(); return TRUE;
    case IDC_EXECUTE: OnExecute(); return TRUE;
    case IDC_WEBHELP: OnWebHelp(); return TRUE;
    default: return CAutoFeatureSubClass::OnCommand(wParam, lParam);
    }
}
