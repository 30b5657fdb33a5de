// The automatic circle: its parameters, the circle it records or rewrites, and the measurement now.
#include "circleedit.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include "autofeaturehost.h"
#include "dialogmarks.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/placement.h"
#include "ornvik/geometry/clearance.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CCircleEdit, CSliceEditor)

namespace {
constexpr const char* kSection = "Auto Features";
constexpr const char* kSystemSettings = "SYSTEM SETTINGS";
constexpr UINT kIdsMeasureCircle = 966, kIdsDiameter = 1088, kIdsRadius = 1090;
constexpr int kKeySweepStart = 1001, kKeySweepStop = 1002, kKeyDirection = 999;
constexpr double kDegree = 0.01745329251994329;

using K = DlgItemKind;
using C = CCircleEdit;
// The y arguments handed to AddSweepRows and AddSenseRows have to agree with the fixed boxes. The
// sweep rows start at 56, below the first box that ends at 2 + 50 = 52, and must end before the
// adjustment box at 88. The sense rows start at 134 inside the box spanning 122 to 194 and must
// leave 176 free for the size buttons.
CDialogTemplate Template() {
    CDialogTemplate t{C::IDD, "ORN-Plus\xC2\xA9 ~ Auto-Circle Parameters", 430, 262, {}};
    t.items.insert(t.items.end(), {
        {K::GroupBox, -1, "Parameters", 4, 2, 228, 50},
        {K::LText, -1, "X:", 10, 14, 10, 8},
        {K::Edit, C::IDC_CENTRE_X, "", 20, 12, 42, 12},
        {K::LText, -1, "Y:", 66, 14, 10, 8},
        {K::Edit, C::IDC_CENTRE_Y, "", 76, 12, 42, 12},
        {K::LText, -1, "Z:", 122, 14, 10, 8},
        {K::Edit, C::IDC_CENTRE_Z, "", 132, 12, 42, 12},
        {K::LText, C::IDC_SIZE_LABEL, "Radius", 10, 32, 40, 8},
        {K::Edit, C::IDC_SIZE, "", 50, 30, 42, 12},
        {K::LText, -1, "Hits :", 100, 32, 24, 8},
        {K::Edit, C::IDC_HITS, "", 126, 30, 40, 12, ES_NUMBER},
        {K::Picture, C::IDC_SPIN_FRAME, "", 166, 30, 10, 12, 0, true},
    });
    C::AddSweepRows(t.items, 56);
    t.items.insert(t.items.end(), {
        {K::GroupBox, -1, "Relative Adjustment", 4, 88, 228, 30},
        {K::LText, -1, "X:", 10, 102, 10, 8},
        {K::Edit, C::IDC_ADJUST_X, "", 20, 100, 38, 12},
        {K::LText, -1, "Y:", 62, 102, 10, 8},
        {K::Edit, C::IDC_ADJUST_Y, "", 72, 100, 38, 12},
        {K::LText, -1, "Z:", 114, 102, 10, 8},
        {K::Edit, C::IDC_ADJUST_Z, "", 124, 100, 38, 12},
        {K::PushButton, C::IDC_PERFORM_ADJUST, "&Perform Adj.", 168, 99, 58, 14},
        {K::GroupBox, -1, "Feature Characteristics", 4, 122, 228, 72},
    });
    C::AddSenseRows(t.items, 134);
    t.items.insert(t.items.end(), {
        {K::RadioButton, C::IDC_RADIUS, "Radius", 7, 176, 45, 10, WS_GROUP},
        {K::RadioButton, C::IDC_DIAMETER, "Diameter", 60, 176, 50, 10},
        {K::CheckBox, C::IDC_DRAW_STYLUS, "Draw Stylus Ball", 7, 198, 70, 10},
        {K::CheckBox, C::IDC_SKIP_IPS, "Skip IPs", 80, 198, 45, 10},
        {K::CheckBox, C::IDC_AUTO_RECALC, "Auto Recalc", 128, 198, 55, 10},
        {K::CheckBox, C::IDC_APPLY_TOL, "Apply Tolerance", 7, 210, 70, 10},
        {K::Picture, C::IDC_PICTURE, "", 240, 7, 182, 150},
        {K::LText, C::IDC_NOTE, "", 240, 162, 182, 8},
        {K::LText, C::IDC_NOTE2, "", 240, 173, 182, 8},
        {K::DefPushButton, IDOK, "OK", 7, 226, 45, 14},
        {K::PushButton, IDCANCEL, "Cancel", 55, 226, 45, 14},
        {K::PushButton, C::IDC_CREATE_PATH, "&Create Path", 103, 226, 55, 14},
        {K::PushButton, C::IDC_EXECUTE, "E&xecute", 161, 226, 45, 14},
        {K::PushButton, C::IDC_REVIEW, "&Review", 209, 226, 45, 14},
        {K::PushButton, C::IDC_DEFAULTS, "&Defaults", 257, 226, 45, 14},
        {K::PushButton, C::IDC_ALL_AROUND, "&All Around", 305, 226, 50, 14},
        {K::PushButton, C::IDC_ENTRY_IP, "Add &Entry IP", 7, 244, 55, 14},
        {K::PushButton, C::IDC_EXIT_IP, "Add Exit &IP", 65, 244, 55, 14},
        {K::PushButton, C::IDC_CLEARANCE_CS, "&Clearance CS", 123, 244, 58, 14},
        {K::PushButton, C::IDC_OFFLINE_IP, "&Offline IP", 184, 244, 50, 14},
        {K::PushButton, C::IDC_WEBHELP, "WebHelp", 237, 244, 45, 14},
    });
    return t;
}
const CDialogTemplateRegistration kTemplate(Template());

// Reads as atof does: a blank or non-numeric field gives 0.0 and text after a leading number is
// ignored, so a mistyped field is not reported as an error.
double Text(const CString& text) { return std::atof(text.c_str()); }
}  // namespace

// A unit factor of 1.0 leaves lengths unconverted until LoadFromStep takes the step's own factor.
// The IP numbers start at -1 because values below 1 mean that no clearance coordinate system is
// chosen.
CCircleEdit::CCircleEdit(CAutoFeatureHost& host, CWnd* pParent) : CSliceEditor(IDD, host, pParent) {
    m_dUnitFactor = 1.0;
    m_nEntryIp = m_nExitIp = -1;
    m_nGeneratorCommand = kCircleGenerator;
}

CCircleEdit::~CCircleEdit() = default;

// Packs side and size mode into one code: 2 inside diameter, 4 inside radius, 6 outside diameter,
// 8 outside radius. LoadFromStep's switch undoes this mapping, so the two have to change together.
char CCircleEdit::SizeCode() const {
    if (m_bDiameter) return m_bOutside ? '6' : '2';
    return m_bOutside ? '8' : '4';
}

// The checks come before the step's pointer is kept, and m_bEdit is set last, so a false return
// leaves both as they were. Requiring three measuring points also keeps the later division by the
// hit count away from zero.
bool CCircleEdit::LoadFromStep() {
    CFeatureHost& features = GetHost().Features();
    MainObject* program = features.GetProgramObject(1);
    ent_tp* circle = program ? program->FindFeatureById(m_nEditFeatureId) : nullptr;
    m_nGeneratorCommand = kCircleGenerator;
    if (!circle || !circle->IsProbed()) return false;
    const int hits = circle->motionPath ? circle->motionPath->CountMP() : 0;
    if (hits <= 2) return false;
    // A borrowed pointer into the program: RecordCircle later writes through it, so the step must
    // stay alive while the dialog is open.
    m_pEditedStep = circle;
    m_dUnitFactor = circle->GetUnitFactor();
    m_nSlot = circle->pcsSlot;
    // The stored centre is in machine coordinates and the fields show part coordinates. The slot
    // read just above selects the part system, and ReadParams converts back with the same slot.
    GetHost().Features().pcs.McsToPcs(m_dCentre, circle->block.circle.centre, std::int16_t(m_nSlot), 1);
    switch (circle->block.circle.sizeMode) {
    case '2': m_bDiameter = 1, m_bOutside = 0; break;
    case '4': m_bDiameter = 0, m_bOutside = 0; break;
    case '6': m_bDiameter = 1, m_bOutside = 1; break;
    case '8': m_bDiameter = 0, m_bOutside = 1; break;
    default: m_bDiameter = 0; break;
    }
    m_dRadius = circle->block.circle.radius;
    m_strSize = FormatLength(m_bDiameter ? 2.0 * m_dRadius : m_dRadius);
    m_bShowsDiameter = m_bDiameter != 0;
    m_strSizeLabel = AfxLoadString(m_bDiameter ? kIdsDiameter : kIdsRadius);
    m_nHits = hits;

    const CDataArray& attributes = CDataArray::OrEmpty(circle->attributes);
    m_dStartAngle = attributes.GetAttribValue(kKeySweepStart, 0.0);
    m_dStopAngle = attributes.GetAttribValue(kKeySweepStop, 0.0);
    m_nDirection = attributes.GetAttribInt(kKeyDirection, 0);
    // Older bolt-hole circles hold their hit step in radians where the stop angle belongs.
    if (attributes.GetAttribInt(kKeyBoltHoleRef, 0) > 0 && m_dStopAngle > 0.0 && m_dStopAngle <= 2.0 * std::numbers::pi)
        m_dStopAngle = m_dStopAngle * (hits - 1) * 180.0 / std::numbers::pi;
    // By now a bolt-hole step is in degrees: 1.5708 radians with 4 hits gives 1.5708 * 3 * 180 /
    // pi = 270. Two zero angles, as when the step has no sweep attributes, get the same 270 degree
    // stop that new circles default to.
    if (m_dStartAngle == 0.0 && m_dStopAngle == 0.0) m_dStopAngle = 270.0;

    switch (circle->plane) {
    case '4': m_nPlane = 2; break;
    case '6': m_nPlane = 1; break;
    default: m_nPlane = 0; break;
    }
    const CPmacPt* first = circle->motionPath->GetFirstPt();
    m_nStylus = first ? first->stylus : GetCurrentStylusId(features);
    int u, v, w;
    PlaneAxes(m_nPlane, u, v, w);
    // The centre's coordinate along the third axis is replaced by the mean of the measuring points
    // there, so points at 4.9, 5.0 and 5.1 put it at 5.0, the level at which the circle was
    // probed.
    double sum = 0.0;
    for (int i = 0; i < circle->motionPath->GetSize(); ++i)
        if (const CPmacPt* p = circle->motionPath->PointAt(i); p && p->IsKind(CPmacPt::kMP)) sum += p->position[w];
    m_dCentre[w] = sum / hits;
    m_bApplyTolerance = attributes.GetAttribInt(kKeyApplyTolerance, 0);
    m_leadIn.DeleteAll();
    m_strStartAngle = FormatString("%.1f", m_dStartAngle);
    m_strStopAngle = FormatString("%.1f", m_dStopAngle);
    for (int i = 0; i < 3; ++i) m_strCentre[i] = FormatLength(m_dCentre[i]);
    m_bEdit = 1;
    return true;
}

void CCircleEdit::ShowParams() {
    for (int i = 0; i < 3; ++i) m_strCentre[i] = FormatLength(m_dCentre[i]);
    m_strStartAngle = FormatString("%.1f", m_dStartAngle);
    m_strStopAngle = FormatString("%.1f", m_dStopAngle);
    m_strSize = FormatLength(m_bDiameter ? 2.0 * m_dRadius : m_dRadius);
    m_bShowsDiameter = m_bDiameter != 0;
    m_strSizeLabel = AfxLoadString(m_bDiameter ? kIdsDiameter : kIdsRadius);
    m_strHits = FormatString("%d", m_nHits);
    if (IsWindow()) UpdateData(FALSE);
}

// During an edit just the display options, the stand-off and the IP choice are read; the early
// return keeps remembered values from replacing those LoadFromStep took from the step. Saving has
// no such split, so an edited circle's values become the starting values of the next new one.
void CCircleEdit::LoadSaveSettings(bool save) {
    CProfile& profile = AfxGetProfile();
    if (!save) {
        m_bRepaint = profile.GetProfileInt(kSystemSettings, "cerepaint", 0) != 0;
        m_bDrawTip = profile.GetProfileInt(kSystemSettings, "ceprobe", 0) != 0;
        m_dStandOff = profile.GetProfileDouble(kSystemSettings, "ceso", 0.1);
        m_bSkipIps = profile.GetProfileInt(kSection, "Cir IPs", 0) != 0;
        if (m_bEdit) return;
        m_dRadius = profile.GetProfileDouble(kSection, "Cir Rad", 1.0);
        m_dCentre[0] = profile.GetProfileDouble(kSection, "Cir X", 0.0);
        m_dCentre[1] = profile.GetProfileDouble(kSection, "Cir Y", 0.0);
        m_dCentre[2] = profile.GetProfileDouble(kSection, "Cir Z", 0.0);
        m_dStartAngle = profile.GetProfileDouble(kSection, "Cir SwStart", 0.0);
        m_dStopAngle = profile.GetProfileDouble(kSection, "Cir SwStop", 270.0);
        m_bDiameter = profile.GetProfileInt(kSection, "Cir Rad_Dia", 0) != 0;
        m_bOutside = profile.GetProfileInt(kSection, "Cir Id_Od", 0) != 0;
        m_nPlane = std::clamp(profile.GetProfileInt(kSection, "Cir plane", 0), 0, 2);
        m_nHits = profile.GetProfileInt(kSection, "Cir Hits", 4);
        m_bApplyTolerance = profile.GetProfileInt(kSection, "CirApplyTol", 0) != 0;
        return;
    }
    profile.WriteProfileInt(kSystemSettings, "cerepaint", m_bRepaint);
    profile.WriteProfileInt(kSystemSettings, "ceprobe", m_bDrawTip);
    profile.WriteProfileDouble(kSystemSettings, "ceso", m_dStandOff);
    profile.WriteProfileInt(kSection, "Cir IPs", m_bSkipIps);
    profile.WriteProfileDouble(kSection, "Cir Rad", m_dRadius);
    profile.WriteProfileDouble(kSection, "Cir X", m_dCentre[0]);
    profile.WriteProfileDouble(kSection, "Cir Y", m_dCentre[1]);
    profile.WriteProfileDouble(kSection, "Cir Z", m_dCentre[2]);
    profile.WriteProfileDouble(kSection, "Cir SwStart", m_dStartAngle);
    profile.WriteProfileDouble(kSection, "Cir SwStop", m_dStopAngle);
    profile.WriteProfileInt(kSection, "Cir Rad_Dia", m_bDiameter);
    profile.WriteProfileInt(kSection, "Cir Id_Od", m_bOutside);
    profile.WriteProfileInt(kSection, "Cir plane", m_nPlane);
    profile.WriteProfileInt(kSection, "Cir Hits", m_nHits);
    profile.WriteProfileInt(kSection, "CirApplyTol", m_bApplyTolerance);
}

// Moves text between controls and string members; the centre strings become numbers later, in
// ReadParams. The hit count is formatted from m_nHits on the way out and parsed back into it on
// the way in, so callers need to set just the number.
void CCircleEdit::DoDataExchange(CDataExchange* pDX) {
    CSliceEditor::DoDataExchange(pDX);
    // A counter and not a flag, because exchanges nest: OnInitDialog raises it too, and the
    // decrement here must not end the outer quiet period.
    ++m_nQuiet;
    if (!pDX->m_bSaveAndValidate) m_strHits = FormatString("%d", m_nHits);
    DDX_Text(pDX, IDC_CENTRE_X, m_strCentre[0]);
    DDX_Text(pDX, IDC_CENTRE_Y, m_strCentre[1]);
    DDX_Text(pDX, IDC_CENTRE_Z, m_strCentre[2]);
    DDX_Text(pDX, IDC_SIZE, m_strSize);
    DDX_Text(pDX, IDC_SIZE_LABEL, m_strSizeLabel);
    DDX_Text(pDX, IDC_HITS, m_strHits);
    DDX_Text(pDX, IDC_SWEEP_START, m_strStartAngle);
    DDX_Text(pDX, IDC_SWEEP_STOP, m_strStopAngle);
    DDX_Text(pDX, IDC_ADJUST_X, m_strAdjust[0]);
    DDX_Text(pDX, IDC_ADJUST_Y, m_strAdjust[1]);
    DDX_Text(pDX, IDC_ADJUST_Z, m_strAdjust[2]);
    if (pDX->m_bSaveAndValidate) {
        ReadOptions();
        m_nHits = ParseHitCount(m_strHits);
    } else {
        CheckRadioButton(IDC_INSIDE, IDC_OUTSIDE, m_bOutside ? IDC_OUTSIDE : IDC_INSIDE);
        CheckRadioButton(IDC_CW, IDC_CCW, m_nDirection ? IDC_CCW : IDC_CW);
        CheckRadioButton(IDC_DIAMETER, IDC_RADIUS, m_bDiameter ? IDC_DIAMETER : IDC_RADIUS);
        static constexpr int kPlanes[3] = {IDC_PLANE_XY, IDC_PLANE_YZ, IDC_PLANE_ZX};
        CheckRadioButton(IDC_PLANE_XY, IDC_PLANE_YZ, kPlanes[std::clamp(m_nPlane, 0, 2)]);
        CheckDlgButton(IDC_DRAW_STYLUS, m_bDrawTip != 0);
        CheckDlgButton(IDC_SKIP_IPS, m_bSkipIps != 0);
        CheckDlgButton(IDC_AUTO_RECALC, m_bRepaint != 0);
        CheckDlgButton(IDC_APPLY_TOL, m_bApplyTolerance != 0);
    }
    --m_nQuiet;
}

// Takes the options straight from the check states, so code that changes one of these members has
// to update its button too, or the next UpdateData(TRUE) puts the old value back.
void CCircleEdit::ReadOptions() {
    m_bOutside = IsDlgButtonChecked(IDC_OUTSIDE) ? 1 : 0;
    m_nDirection = IsDlgButtonChecked(IDC_CCW) ? 1 : 0;
    m_bDiameter = IsDlgButtonChecked(IDC_DIAMETER) ? 1 : 0;
    m_nPlane = IsDlgButtonChecked(IDC_PLANE_YZ) ? 1 : IsDlgButtonChecked(IDC_PLANE_ZX) ? 2 : 0;
    m_bDrawTip = IsDlgButtonChecked(IDC_DRAW_STYLUS) ? 1 : 0;
    m_bSkipIps = IsDlgButtonChecked(IDC_SKIP_IPS) ? 1 : 0;
    m_bRepaint = IsDlgButtonChecked(IDC_AUTO_RECALC) ? 1 : 0;
    m_bApplyTolerance = IsDlgButtonChecked(IDC_APPLY_TOL) ? 1 : 0;
}

BOOL CCircleEdit::OnInitDialog() {
    ++m_nQuiet;
    CSliceEditor::OnInitDialog();
    if (!m_bEdit) m_nStylus = GetCurrentStylusId(GetHost().Features());
    SetHelpTopic(IDD);
    if (m_menu.LoadMenu(IDR_MENU)) SetMenu(&m_menu);
    // RecordCircle's edit branch writes neither side nor plane to the step, so these buttons are
    // locked. A disabled button keeps its check mark, and ReadOptions still gets the loaded values
    // from it.
    if (m_bEdit)
        for (int id : {int(IDC_INSIDE), int(IDC_OUTSIDE), int(IDC_PLANE_XY), int(IDC_PLANE_YZ), int(IDC_PLANE_ZX)})
            if (CWnd* radio = GetDlgItem(id)) radio->EnableWindow(FALSE);
    WINDOWPLACEMENT wp;
    if (AfxReadWindowPlacement("Settings", "CircleEdit", wp)) SetWindowPlacement(&wp);
    AttachSpinButton(*this, m_hitsSpin, IDC_HITS_SPIN, IDC_HITS, 32767, m_nHits);
    LoadSaveSettings(false);
    ShowParams();
    SetSliders();
    ShowClearanceNotes();
    UpdateData(FALSE);
    --m_nQuiet;
    if (ReadParams()) GenerateCirclePath(true);
    RedrawPicture();
    return TRUE;
}

void CCircleEdit::OnDestroy() {
    m_leadIn.DeleteAll();
    CSliceEditor::OnDestroy();
}

void CCircleEdit::SetSliders() { SetSweepSliders(*this, m_dStartAngle, m_dStopAngle); }

// Must succeed before a path is generated or a circle recorded. Fewer than 3 hits returns false
// before the shared state is touched. Otherwise the centre is divided by the unit factor, 50.8 at
// a factor of 25.4 giving 2.0, and converted to machine coordinates; the plane and inside flag go
// to systemState, where RecordCircle, OnExecute and the review page pick them up.
bool CCircleEdit::ReadParams() {
    if (IsWindow()) UpdateData(TRUE);
    if (m_nHits < 3) return false;
    for (int i = 0; i < 3; ++i) m_dCentre[i] = Text(m_strCentre[i]) / m_dUnitFactor;
    GetHost().Features().pcs.PcsToMcs(m_dMachineCentre, m_dCentre, std::int16_t(m_nSlot), 1);
    static constexpr char kPlaneCodes[3] = {'2', '6', '4'};
    systemState.workingPlane = kPlaneCodes[std::clamp(m_nPlane, 0, 2)];
    m_cDirection = m_nDirection ? 'W' : 'C';
    systemState.insideSize = m_bOutside ? 0 : 1;
    return true;
}

// With generate false this returns 0 at once, reading and drawing nothing; several callers pass
// the auto-recalc option here. The redraw follows a successful build because the plan view draws
// the pending path.
int CCircleEdit::Regenerate(bool generate) {
    if (!generate || !ReadParams() || !GenerateCirclePath(false)) return 0;
    RedrawPicture();
    return 1;
}

// Does nothing when the option is off or the circle is null. Nominals and limits are scaled by the
// unit factor. Two centre axes get a tolerance, chosen by plane: X and Y for plane 0, Y and Z for
// 1, Z and X for 2.
void CCircleEdit::ApplyTolerances(ent_tp* circle) {
    if (!m_bApplyTolerance || !circle) return;
    const DefaultTolerances& tol = defaultTolerances[std::clamp(toleranceColumn, 0, kToleranceColumns - 1)];
    const double f = m_dUnitFactor;
    const struct {
        char letter;
        double plus, minus;
    } axes[3] = {{'X', tol.plusX, tol.minusX}, {'Y', tol.plusY, tol.minusY}, {'Z', tol.plusZ, tol.minusZ}};
    static constexpr int kAxes[3][2] = {{0, 1}, {1, 2}, {2, 0}};
    for (int axis : kAxes[std::clamp(m_nPlane, 0, 2)])
        circle->SetTolerance(axes[axis].letter, m_dCentre[axis] * f, axes[axis].plus * f, axes[axis].minus * f, 1, false);
    const double size = m_bDiameter ? 2.0 * m_dRadius : m_dRadius;
    circle->SetTolerance('R', size * f, tol.plusDiameter * f, tol.minusDiameter * f, 1, false);
}

// Generates the path first, then takes the point at its first SO index. Without an entry clearance
// system that position is used as it stands; otherwise OnClearancePlane derives the start from it.
// On false the caller must not use start.
bool CCircleEdit::GetOfflineIpStart(double* start) {
    if (!ReadParams() || !GenerateCirclePath(false)) return false;
    const CPmacArray& path = PendingPath();
    const CPmacPt* first = path.PointAt(path.GetFirstSOIndex());
    if (!first) return false;
    if (m_nEntryIp < 1) {
        std::copy(first->position, first->position + 3, start);
        return true;
    }
    return OnClearancePlane(*first, start);
}

void CCircleEdit::WriteSweepAttributes(CDataArray& attributes) const {
    attributes.SetBasicDouble(kKeySweepStart, m_dStartAngle);
    attributes.SetBasicDouble(kKeySweepStop, m_dStopAngle);
    attributes.SetBasicInt(kKeyDirection, m_nDirection);
}

// Rewrites the edited step in place or builds a new feature, using the values ReadParams left
// behind, so callers must have run ReadParams and the path generation first.
void CCircleEdit::RecordCircle() {
    CFeatureHost& features = GetHost().Features();
    if (m_bEdit && m_pEditedStep) {
        ent_tp* circle = m_pEditedStep;
        if (!circle->motionPath) circle->motionPath = new CPmacArray;
        *circle->motionPath = PendingPath();
        circle->block.circle.startAngle = m_dStartAngle * kDegree;
        circle->block.circle.sweepAngle = m_dStopAngle * kDegree;
        if (features.session.HasHits()) circle->TakeHits(features.session);
        m_leadIn.DeleteAll();
        PendingPath().DeleteAll();
        circle->pointCount = m_nHits;
        std::copy(m_dCentre, m_dCentre + 3, circle->location);
        std::copy(m_dMachineCentre, m_dMachineCentre + 3, circle->block.circle.centre);
        if (!circle->attributes) circle->attributes = new CDataArray;
        // Turning the option off has to remove the attribute, because an edited step may still
        // carry it and LoadFromStep would then switch the option on again.
        if (m_bApplyTolerance) {
            ApplyTolerances(circle);
            circle->attributes->SetBasicInt(kKeyApplyTolerance, 1);
        } else {
            circle->attributes->RemoveAttribs(kKeyApplyTolerance);
        }
        WriteSweepAttributes(*circle->attributes);
        return;
    }
    CircleParams p;
    std::copy(m_dCentre, m_dCentre + 3, p.location);
    std::copy(m_dMachineCentre, m_dMachineCentre + 3, p.centre);
    p.normal[2] = 1.0;
    p.radius = m_dRadius;
    p.startAngle = m_dStartAngle * kDegree;
    p.sweepAngle = m_dStopAngle * kDegree;
    p.slot = GetHost().Features().pcs.current;
    p.sizeMode = SizeCode();
    p.method = 'M';
    p.plane = systemState.workingPlane;
    // The flags go in by pointer, so OnOK sets the TaughtPath bit before it calls this method.
    p.flags = &systemState.generalFlags;
    p.session = &features.session;
    p.approach = m_cDirection;
    p.kind = kKindCircle;
    ent_tp* circle = NewCircleFeature(features, p);
    if (!circle) return;
    circle->pointCount = m_nHits;
    if (!circle->attributes) circle->attributes = new CDataArray;
    WriteSweepAttributes(*circle->attributes);
    if (m_bApplyTolerance) circle->attributes->SetBasicInt(kKeyApplyTolerance, 1);
    ApplyTolerances(circle);
    AddFeature(features, circle);
    if (m_links.outputFeature) m_links.outputFeature(circle);
    // Cleared last: the session was handed to NewCircleFeature above, and its hits must not be
    // carried into the next feature.
    features.session.ClearHits();
}

// Rejected input returns early and leaves the dialog open. The clearance IPs are added once the
// path has been generated. In review mode the method stops there, with nothing recorded and the
// dialog still open.
void CCircleEdit::OnOK() {
    if (!ReadParams() || !GenerateCirclePath(true)) return;
    AddClearanceEntryIp();
    AddClearanceExitIp();
    if (m_bReview) return;
    systemState.radiusSize = m_bDiameter ? 0 : 1;
    SaveWindowPlacement("Settings", "CircleEdit");
    systemState.generalFlags.SetBits(Bitflags::TaughtPath, true);
    RecordCircle();
    LoadSaveSettings(true);
    CSliceEditor::OnOK();
}

// State 1 marks the run as started, the timer polls for state 2, and FinishMeasurement sets it
// back to 0. The state is set before RunPath so that a change made during the run is not
// overwritten.
void CCircleEdit::OnExecute() {
    if (!ConfirmProbeEnabled()) return;
    if (!Regenerate(true)) return;
    AddClearanceEntryIp();
    AddClearanceExitIp();
    if (m_bReview) return;
    CFeatureHost& features = GetHost().Features();
    systemState.radiusSize = m_bDiameter ? 0 : 1;
    // Inside adds 2 to the index and radius adds 1, so an inside diameter picks entry 2, ID, and
    // an outside radius entry 1, OR.
    static constexpr const char* kSizeLabels[4] = {"OD", "OR", "ID", "IR"};
    features.ShowPrompt(FormatString(AfxLoadString(kIdsMeasureCircle).c_str(),
                                     kSizeLabels[(systemState.insideSize ? 2 : 0) + (systemState.radiusSize ? 1 : 0)]));
    features.session.command = kCircleGenerator;
    // The sweep waits in the program's pending attributes, as there is no new feature here to hold
    // it yet. The array is recreated first, so values pending from an earlier feature are dropped.
    if (MainObject* program = features.GetProgramObject(1)) {
        program->DeleteDataArray();
        program->CreateDataArray();
        WriteSweepAttributes(*program->pendingAttributes);
    }
    features.autoFeatureState = 1;
    RunPath();
    LoadSaveSettings(true);
    SetTimer(kTimerPoll, kPollMs);
}

// The poll timer is stopped on its tick and started again only while the run is unfinished, so a
// finished run is handled once.
void CCircleEdit::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kTimerPoll) {
        KillTimer(kTimerPoll);
        // The path's own end (its return to joystick control) must be over before another Execute sends one.
        if (GetHost().Features().autoFeatureState == 2 && !m_host.IsPathRunning()) FinishMeasurement();
        else SetTimer(kTimerPoll, kPollMs);
    }
    CSliceEditor::OnTimer(nIDEvent);
}

// The tolerances go on the newest feature before the results are refreshed and the recovery link
// is called, so both come after the change. The links are optional and tested first. The state
// returns to 0 even if no feature was found.
void CCircleEdit::FinishMeasurement() {
    CFeatureHost& features = GetHost().Features();
    if (features.autoFeatureState == 2) {
        ent_tp* last = LastFeature();
        if (last) {
            ApplyTolerances(last);
            if (m_links.refreshResults) m_links.refreshResults();
            if (m_links.saveRecovery) m_links.saveRecovery();
            m_leadIn.DeleteAll();
        }
    }
    features.autoFeatureState = 0;
}

// In review mode Cancel just goes back to the plan view. Otherwise polling is stopped and the
// state cleared before closing, so no later tick calls FinishMeasurement.
void CCircleEdit::OnCancel() {
    if (m_bReview) {
        OnReview();
        return;
    }
    KillTimer(kTimerPoll);
    GetHost().Features().autoFeatureState = 0;
    CSliceEditor::OnCancel();
}
