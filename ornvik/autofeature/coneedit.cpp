// The automatic cone: its parameters, the two ways of typing its axis, the size and angle checks and the
// profile.
#include "coneedit.h"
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
#include "framework/gui/hotkey.h"
#include "framework/gui/keyboard.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/placement.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"

// Holds the numeric side of the cone dialog: it lays out the controls, loads and stores the
// values, turns typed text into geometry and judges size and angle. Lengths are kept in inches and
// pass through m_dUnitFactor on their way into or out of a field. ReadAll takes the plain values
// first, then the end points, the size and the angle. Either way of typing the axis fills both end
// points, from which ComputeAxis derives length and unit axis. Verdicts go into m_nMarks, where
// slot 7 is the size, slot 8 the angle, and 2 means refused.
IMPLEMENT_DYNAMIC(CConeEdit, CSliceEditor)

namespace {
constexpr const char* kSection = "Auto Features";
constexpr const char* kSystemSettings = "SYSTEM SETTINGS";
constexpr UINT kIdsDiameter = 1088, kIdsRadius = 1090;
constexpr double kDegree = std::numbers::pi / 180.0;

using K = DlgItemKind;
using C = CConeEdit;
// A dialog template takes its tab order and radio groups from the order of its items. WS_GROUP
// opens a group, so a new radio button has to go beside its partners, not at the end.
CDialogTemplate Template() {
    CDialogTemplate t{C::IDD, "ORN-Plus\xC2\xA9 ~ Auto-Cone Parameters", 470, 292, {}};
    t.items.insert(t.items.end(), {
        {K::LText, -1, "End Pt. 1", 7, 9, 40, 8},
        {K::Edit, C::IDC_END1_X, "", 50, 7, 42, 12},
        {K::Edit, C::IDC_END1_Y, "", 95, 7, 42, 12},
        {K::Edit, C::IDC_END1_Z, "", 140, 7, 42, 12},
        {K::RadioButton, C::IDC_TYPE_VECTOR, "XYZ / IJK", 7, 22, 55, 10, WS_GROUP},
        {K::RadioButton, C::IDC_TYPE_POINTS, "2 End Pts", 65, 22, 55, 10},
        {K::LText, C::IDC_FIELD_LABEL_1, "I:", 7, 37, 25, 8},
        {K::Edit, C::IDC_FIELD_1, "", 32, 35, 42, 12},
        {K::LText, C::IDC_FIELD_LABEL_2, "J:", 78, 37, 25, 8},
        {K::Edit, C::IDC_FIELD_2, "", 103, 35, 42, 12},
        {K::LText, C::IDC_FIELD_LABEL_3, "K:", 149, 37, 25, 8},
        {K::Edit, C::IDC_FIELD_3, "", 174, 35, 42, 12},
        {K::LText, -1, "Length", 7, 52, 40, 8},
        {K::Edit, C::IDC_LENGTH, "", 50, 50, 42, 12},
        {K::LText, C::IDC_SIZE_LABEL, "Diameter", 7, 67, 40, 8},
        {K::Edit, C::IDC_SIZE, "", 50, 65, 42, 12},
        {K::RadioButton, C::IDC_RADIUS, "Radius", 100, 66, 45, 10, WS_GROUP},
        {K::RadioButton, C::IDC_DIAMETER, "Diameter", 150, 66, 50, 10},
        {K::LText, -1, "Inc. Angle", 7, 82, 40, 8},
        {K::Edit, C::IDC_ANGLE, "", 50, 80, 42, 12},
        {K::LText, -1, "Hits", 7, 97, 40, 8},
        {K::Edit, C::IDC_HITS, "", 50, 95, 42, 12, ES_NUMBER},
        {K::LText, -1, "No. Of Slices", 7, 112, 42, 8},
        {K::Edit, C::IDC_SLICES, "", 50, 110, 42, 12},
    });
    C::AddSweepRows(t.items, 125);
    C::AddSenseRows(t.items, 160);
    t.items.insert(t.items.end(), {
        {K::CheckBox, C::IDC_AUTO_RECALC, "Auto Recalc", 7, 202, 60, 10},
        {K::CheckBox, C::IDC_DRAW_STYLUS, "Draw Stylus Ball", 70, 202, 70, 10},
        {K::CheckBox, C::IDC_SKIP_IPS, "Skip IPs", 145, 202, 50, 10},
    });
    C::AddSliceListRows(t.items);
    t.items.insert(t.items.end(), {
        {K::LText, C::IDC_SLICE_SIZE, "", 340, 37, 60, 8},
        {K::Picture, C::IDC_PICTURE, "", 240, 112, 222, 130},
        {K::LText, C::IDC_NOTE, "", 7, 218, 225, 8},
        {K::LText, C::IDC_WARNING, "", 7, 229, 225, 8},
        {K::DefPushButton, IDOK, "OK", 7, 252, 50, 14},
        {K::PushButton, IDCANCEL, "Cancel", 60, 252, 50, 14},
        {K::PushButton, C::IDC_EXECUTE, "E&xecute/Close", 113, 252, 60, 14, WS_DISABLED},
        {K::PushButton, C::IDC_CREATE_PATH, "&Create Path", 176, 252, 55, 14},
        {K::PushButton, C::IDC_DEFAULTS, "&Defaults", 234, 252, 50, 14, WS_DISABLED},
        {K::PushButton, C::IDC_UPDATE, "&Update", 287, 252, 50, 14, WS_DISABLED},
        {K::PushButton, C::IDC_CLEARANCE_CS, "&Clearance CS", 340, 252, 58, 14, WS_DISABLED},
        {K::PushButton, C::IDC_OFFLINE_IP, "Offline IP", 7, 270, 50, 14, WS_DISABLED},
        {K::PushButton, C::IDC_TOGGLE_SLICE, "<Delete>/Add", 60, 270, 55, 14},
        {K::PushButton, C::IDC_ALL_AROUND, "&All Around", 118, 270, 50, 14},
        {K::PushButton, C::IDC_ENTRY_IP, "Add Entry IP", 171, 270, 50, 14, WS_DISABLED},
        {K::PushButton, C::IDC_EXIT_IP, "Add Exit IP", 224, 270, 50, 14, WS_DISABLED},
    });
    return t;
}
const CDialogTemplateRegistration kTemplate(Template());

// An empty or non-numeric field gives 0, and whatever follows the number is ignored, so "2.5 in"
// reads as 2.5.
double Text(const CString& text) { return std::atof(text.c_str()); }
int Precision() { return displayPrecision >= 1 && displayPrecision <= 20 ? displayPrecision : 1; }
CString Fixed(double value) { return FormatString("%.*f", Precision(), value); }
}  // namespace

CConeEdit::CConeEdit(CAutoFeatureHost& host, CWnd* pParent) : CSliceEditor(IDD, host, pParent) {
    m_dStartAngle = 0.0;
    m_dStopAngle = 270.0;
    m_dUnitFactor = 1.0;
    m_nHits = 0;
    m_nGeneratorCommand = kCommand;
}

CConeEdit::~CConeEdit() = default;

// The readers divide by the same factor. With a factor of 25.4 a stored 0.5 appears as 12.7 at one
// decimal, and 12.7 reads back as 0.5.
CString CConeEdit::FormatLength(double inches) const { return Fixed(inches * m_dUnitFactor); }

int CConeEdit::KeptSlices() const { return KeptSliceCount(m_skip, m_nLevels); }

// Outside, or with no valid angle, the limit is the tip radius itself. Inside, the sine times the
// tangent of the complement reduces to cos(half), applied to the tip plus 0.01. For 60 degrees and
// a tip of 0.1 that is 0.866 * 0.11, about 0.0953.
double CConeEdit::MinimumRadius(bool outside, double includedAngle, double tip) {
    if (outside || !AngleValid(includedAngle)) return tip;
    const double half = includedAngle / 2.0 * kDegree;
    return std::sin(half) * std::tan(std::numbers::pi / 2.0 - half) * (tip + 0.01);
}

// The radius grows by tan(half angle) per unit of distance. At 90 degrees the tangent is 1, so
// radius 0.5 puts the apex 0.5 behind end point 1, and distance 2 gives 2.5. An angle out of range
// leaves the radius constant, which also avoids dividing by a zero tangent.
double CConeEdit::RadiusAtDistance(double d) const {
    if (!AngleValid(m_dAngle)) return m_dRadius;
    const double t = std::tan(m_dAngle / 2.0 * kDegree);
    // From the apex, which lies behind end point 1 where the radius is 0.
    return t * std::fabs(m_dRadius / t + d);
}

// Not a plain query: ReadAll reads the controls again, may rewrite the direction and length texts,
// repaints the marks and moves the focus to a size that is too small. RadiusAtDistance works from
// the members alone.
double CConeEdit::RadiusAt(double d) {
    ReadAll();
    return RadiusAtDistance(d);
}

// A new setting needs a line in both halves under the same key. Saving writes the members as they
// stand, so the fields have to be read first, as OnOK does.
void CConeEdit::LoadSaveSettings(bool save) {
    CProfile& profile = AfxGetProfile();
    static constexpr const char* kEnd[6] = {"Cone EndPt1x", "Cone EndPt1y", "Cone EndPt1z",
                                            "Cone EndPt2x", "Cone EndPt2y", "Cone EndPt2z"};
    static constexpr const char* kVector[3] = {"Cone I", "Cone J", "Cone K"};
    if (!save) {
        // Two slices is the least the dialog works with, since the slice spacing divides by
        // m_nLevels - 1.
        m_nLevels = std::max(2, profile.GetProfileInt(kSection, "Cone Slices", 3));
        m_nHits = profile.GetProfileInt(kSection, "Cone Hits", 3);
        m_nSkipIps = profile.GetProfileInt(kSection, "Cone IPs", 0) != 0;
        m_dRadius = profile.GetProfileDouble(kSection, "Cone Rad", 0.5);
        m_dAngle = profile.GetProfileDouble(kSection, "Cone Inc Angle", 90.0);
        for (int i = 0; i < 3; ++i) {
            m_dEnd1[i] = profile.GetProfileDouble(kSection, kEnd[i], 0.0);
            m_dEnd2[i] = profile.GetProfileDouble(kSection, kEnd[3 + i], i == 2 ? 1.0 : 0.0);
            m_dVector[i] = profile.GetProfileDouble(kSection, kVector[i], i == 2 ? 1.0 : 0.0);
        }
        m_dStartAngle = profile.GetProfileDouble(kSection, "Cone SwStart", 0.0);
        m_dStopAngle = profile.GetProfileDouble(kSection, "Cone SwStop", 270.0);
        m_bDiameter = profile.GetProfileInt(kSection, "Cone Rad_Dia", 1);
        m_bOutside = profile.GetProfileInt(kSection, "Cone Id_Od", 1);
        m_nDirection = profile.GetProfileInt(kSection, "Cone Direction", 1);
        m_nConstType = profile.GetProfileInt(kSection, "Cone Const Type", 0) == 1 ? 1 : 0;
        m_nPlane = std::clamp(profile.GetProfileInt(kSection, "Cone plane", 0), 0, 2);
        m_bRepaint = profile.GetProfileInt(kSystemSettings, "cerepaint", 0) != 0;
        m_bDrawTip = profile.GetProfileInt(kSystemSettings, "ceprobe", 0) != 0;
        // The end points overrule the stored I, J, K: points (0,0,0) and (0,0,2) make the
        // direction (0,0,1) whatever the keys held. Coincident points give no axis, and then the
        // stored direction stays.
        ComputeAxis();
        if (m_dLength > 0.0) std::copy(m_dAxis, m_dAxis + 3, m_dVector);
        return;
    }
    profile.WriteProfileInt(kSection, "Cone Slices", m_nLevels);
    profile.WriteProfileInt(kSection, "Cone Hits", m_nHits);
    profile.WriteProfileInt(kSection, "Cone IPs", m_nSkipIps);
    profile.WriteProfileDouble(kSection, "Cone Rad", m_dRadius);
    profile.WriteProfileDouble(kSection, "Cone Inc Angle", m_dAngle);
    for (int i = 0; i < 3; ++i) {
        profile.WriteProfileDouble(kSection, kEnd[i], m_dEnd1[i]);
        profile.WriteProfileDouble(kSection, kEnd[3 + i], m_dEnd2[i]);
        profile.WriteProfileDouble(kSection, kVector[i], m_dVector[i]);
    }
    profile.WriteProfileDouble(kSection, "Cone SwStart", m_dStartAngle);
    profile.WriteProfileDouble(kSection, "Cone SwStop", m_dStopAngle);
    profile.WriteProfileInt(kSection, "Cone Rad_Dia", m_bDiameter);
    profile.WriteProfileInt(kSection, "Cone Id_Od", m_bOutside);
    profile.WriteProfileInt(kSection, "Cone Direction", m_nDirection);
    profile.WriteProfileInt(kSection, "Cone Const Type", m_nConstType);
    profile.WriteProfileInt(kSection, "Cone plane", m_nPlane);
    profile.WriteProfileInt(kSystemSettings, "cerepaint", m_bRepaint);
    profile.WriteProfileInt(kSystemSettings, "ceprobe", m_bDrawTip);
}

// Has to run after each change to the end points, or length and axis go stale. Points (1,0,0) and
// (1,3,4) give the difference (0,3,4), length 5 and axis (0, 0.6, 0.8).
void CConeEdit::ComputeAxis() {
    double v[3];
    for (int i = 0; i < 3; ++i) v[i] = m_dEnd2[i] - m_dEnd1[i];
    const double n = VecNorm(v, 3);
    m_dLength = n;
    // Coincident end points keep the last axis.
    if (n > 0.0)
        for (int i = 0; i < 3; ++i) m_dAxis[i] = v[i] / n;
    GetHost().Features().pcs.PcsToMcs(m_dAxisMachine, v, std::int16_t(m_nSlot), 0);
    for (int i = 0; i < 3; ++i) {
        m_dDirectionPcs[i] = m_dAxis[i];
        m_dDirectionMachine[i] = m_dAxisMachine[i];
    }
}

// The three shared fields mean end point 2 in type 1 and a direction in type 0. Adding i to the
// first id needs the controls of each triple to be numbered consecutively.
void CConeEdit::ReadEndPoints() {
    CString text;
    double typed[3];
    for (int i = 0; i < 3; ++i) {
        GetDlgItemText(IDC_END1_X + i, text);
        m_dEnd1[i] = Text(text) / m_dUnitFactor;
        GetDlgItemText(IDC_FIELD_1 + i, text);
        typed[i] = Text(text);
    }
    if (m_nConstType == 1) {
        for (int i = 0; i < 3; ++i) m_dEnd2[i] = typed[i] / m_dUnitFactor;
    } else {
        // The direction may be typed at any scale and carries no unit, so it is not divided by the
        // factor. Typing 3, 0, 4 with length 10 gives (0.6, 0, 0.8) and puts end point 2 at end
        // point 1 plus (6, 0, 8).
        const double n = VecNorm(typed, 3);
        // A zero direction is no direction: the last one stays.
        if (n > 0.0)
            for (int i = 0; i < 3; ++i) m_dVector[i] = typed[i] / n;
        GetDlgItemText(IDC_LENGTH, text);
        const double length = Text(text) / m_dUnitFactor;
        for (int i = 0; i < 3; ++i) {
            m_dEnd2[i] = m_dEnd1[i] + length * m_dVector[i];
            SetFieldText(IDC_FIELD_1 + i, Fixed(m_dVector[i]));
        }
    }
    ComputeAxis();
    SetFieldText(IDC_LENGTH, FormatLength(m_dLength));
}

// Both branches end in the same check, so a loaded or converted radius is judged like a typed one.
// In diameter mode a typed 1.0 is stored as 0.5.
void CConeEdit::ReadSize(bool read) {
    if (read) {
        CString text;
        GetDlgItemText(IDC_SIZE, text);
        m_dRadius = Text(text) / m_dUnitFactor;
        if (m_bDiameter) m_dRadius /= 2.0;
    } else {
        SetFieldText(IDC_SIZE, FormatLength(m_bDiameter ? 2.0 * m_dRadius : m_dRadius));
        // OnSizeMode compares a click with this to decide whether the number in the box has to be
        // converted.
        m_bShowsDiameter = m_bDiameter != 0;
    }
    const bool tooSmall = MinimumRadius(GetCurrentStylusRadius()) > m_dRadius;
    m_nMarks[7] = tooSmall ? 2 : 0;
    PaintMarks();
    if (tooSmall)
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(IDC_SIZE))) {
            edit->SetFocus();
            edit->SetSel(0, -1);
        }
}

// The typed number is stored even when refused, so OnOK can still find it with AngleValid; -9 only
// tells the immediate caller. Both limits are excluded: 0 and 90 fail, 89.9 passes.
double CConeEdit::ReadAngle() {
    CString text;
    GetDlgItemText(IDC_ANGLE, text);
    m_dAngle = Text(text);
    return AngleValid(m_dAngle) ? m_dAngle : -9.0;
}

// Leaves out end points, size and angle, whose readers may rewrite fields, set marks or move the
// focus. The sweep and hit handlers can therefore call this without disturbing a half-typed
// coordinate.
void CConeEdit::ReadValues() {
    CString text;
    GetDlgItemText(IDC_HITS, text);
    m_nHits = ParseHitCount(text);
    GetDlgItemText(IDC_SLICES, text);
    m_nLevels = std::max(2, std::atoi(text.c_str()));
    GetDlgItemText(IDC_SWEEP_START, m_strStartAngle);
    GetDlgItemText(IDC_SWEEP_STOP, m_strStopAngle);
    m_dStartAngle = Text(m_strStartAngle);
    m_dStopAngle = Text(m_strStopAngle);
    m_bOutside = IsDlgButtonChecked(IDC_OUTSIDE) ? 1 : 0;
    m_nDirection = IsDlgButtonChecked(IDC_CCW) ? 1 : 0;
    m_bRepaint = IsDlgButtonChecked(IDC_AUTO_RECALC) ? 1 : 0;
    m_bDrawTip = IsDlgButtonChecked(IDC_DRAW_STYLUS) ? 1 : 0;
    m_nSkipIps = IsDlgButtonChecked(IDC_SKIP_IPS) ? 1 : 0;
    m_nPlane = IsDlgButtonChecked(IDC_PLANE_YZ) ? 1 : IsDlgButtonChecked(IDC_PLANE_ZX) ? 2 : 0;
}

// ReadValues has to come before ReadSize, because the smallest radius depends on the inside or
// outside choice it picks up.
void CConeEdit::ReadAll() {
    ReadValues();
    ReadEndPoints();
    ReadSize(true);
    const bool badAngle = ReadAngle() < 0.0;
    // A valid angle lifts only the red mark; an edit mark of 1 stays until ClearMarks.
    m_nMarks[8] = badAngle ? 2 : m_nMarks[8] == 2 ? 0 : m_nMarks[8];
    PaintMarks();
}

void CConeEdit::ShowTypeLabels() {
    static constexpr const char* kLabels[2][3] = {{"I:", "J:", "K:"}, {"Pt2 X:", "Pt2 Y:", "Pt2 Z:"}};
    for (int i = 0; i < 3; ++i) SetDlgItemText(IDC_FIELD_LABEL_1 + i, kLabels[m_nConstType == 1][i]);
    if (CWnd* length = GetDlgItem(IDC_LENGTH)) length->EnableWindow(m_nConstType != 1);
    CheckRadioButton(IDC_TYPE_VECTOR, IDC_TYPE_POINTS, m_nConstType == 1 ? IDC_TYPE_POINTS : IDC_TYPE_VECTOR);
}

// I, J, K go through Fixed because a direction must not be scaled: with a factor of 25.4 a
// component of 1 would show as 25.4.
void CConeEdit::ShowTypeFields() {
    for (int i = 0; i < 3; ++i) {
        SetFieldText(IDC_END1_X + i, FormatLength(m_dEnd1[i]));
        SetFieldText(IDC_FIELD_1 + i, m_nConstType == 1 ? FormatLength(m_dEnd2[i]) : Fixed(m_dVector[i]));
    }
    SetFieldText(IDC_LENGTH, FormatLength(m_dLength));
}

void CConeEdit::ShowPlane() {
    static constexpr int kRadio[3] = {IDC_PLANE_XY, IDC_PLANE_YZ, IDC_PLANE_ZX};
    for (int i = 0; i < 3; ++i) CheckDlgButton(kRadio[i], m_nPlane == i);
}

BOOL CConeEdit::OnInitDialog() {
    m_bSuppress = true;
    CSliceEditor::OnInitDialog();
    // The profile is loaded before the spin buttons, sliders and check boxes below, because they
    // are all set from the members.
    LoadSaveSettings(false);
    // The brushes have to exist before ReadSize further down, which ends in PaintMarks.
    m_markBrushes[0].CreateSolidBrush(RGB(0, 255, 0));
    m_markBrushes[1].CreateSolidBrush(RGB(255, 0, 0));
    if (m_menu.LoadMenu(IDR_MENU)) SetMenu(&m_menu);
    RegisterHotKey(this, kHotKeyDelete, 0, VK_DELETE);
    RegisterHotKey(this, kHotKeyInsert, 0, VK_INSERT);
    RegisterHotKey(this, kHotKeyShiftDelete, MOD_SHIFT, VK_DELETE);
    WINDOWPLACEMENT wp;
    if (AfxReadWindowPlacement("Settings", "ConeEdit", wp)) SetWindowPlacement(&wp);

    AttachSpinButton(*this, m_slicesSpin, IDC_SLICES_SPIN, IDC_SLICES, 100, m_nLevels);
    AttachSpinButton(*this, m_hitsSpin, IDC_HITS_SPIN, IDC_HITS, 32767, m_nHits);
    SetSweepSliders(*this, m_dStartAngle, m_dStopAngle);
    if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_SLIDER3))) {
        slider->SetRange(1, m_nLevels);
        slider->SetPos(1);
    }
    m_nSlicePos = 1;
    m_strStartAngle = FormatString("%.1f", m_dStartAngle);
    m_strStopAngle = FormatString("%.1f", m_dStopAngle);
    SetFieldText(IDC_SWEEP_START, m_strStartAngle);
    SetFieldText(IDC_SWEEP_STOP, m_strStopAngle);
    ShowTypeLabels();
    SetDlgItemText(IDC_SIZE_LABEL, AfxLoadString(m_bDiameter ? kIdsDiameter : kIdsRadius).c_str());
    SetFieldText(IDC_SLICES, FormatString("%d", m_nLevels));
    SetFieldText(IDC_HITS, FormatString("%d", m_nHits));
    ShowTypeFields();
    CheckDlgButton(IDC_RADIUS, !m_bDiameter);
    CheckDlgButton(IDC_DIAMETER, m_bDiameter != 0);
    CheckRadioButton(IDC_INSIDE, IDC_OUTSIDE, m_bOutside ? IDC_OUTSIDE : IDC_INSIDE);
    CheckRadioButton(IDC_CW, IDC_CCW, m_nDirection ? IDC_CCW : IDC_CW);
    CheckDlgButton(IDC_AUTO_RECALC, m_bRepaint != 0);
    CheckDlgButton(IDC_DRAW_STYLUS, m_bDrawTip != 0);
    CheckDlgButton(IDC_SKIP_IPS, m_nSkipIps != 0);
    ShowPlane();
    ReadSize(false);
    SetFieldText(IDC_ANGLE, Fixed(m_dAngle));
    // Judged from the loaded member, so a bad angle in the profile is marked as the dialog opens,
    // before its field has had the focus.
    if (!AngleValid(m_dAngle)) m_nMarks[8] = 2;
    PaintMarks();
    RebuildSliceList();
    m_bSuppress = false;
    UpdateUpdateButton();
    RedrawPreview();
    return TRUE;
}

void CConeEdit::OnDestroy() {
    CSliceEditor::OnDestroy();
    UnregisterHotKey(this, kHotKeyDelete);
    UnregisterHotKey(this, kHotKeyInsert);
    UnregisterHotKey(this, kHotKeyShiftDelete);
}

// Reading first includes an edit still pending in the focused field. A bad angle returns before
// anything is saved and leaves the dialog open with the text selected for retyping.
void CConeEdit::OnOK() {
    ReadAll();
    if (!AngleValid(m_dAngle)) {
        AfxMessageBox("The included angle must be greater than 0 and less than 90 degrees.", MB_ICONEXCLAMATION);
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(IDC_ANGLE))) {
            edit->SetFocus();
            edit->SetSel(0, -1);
        }
        return;
    }
    LoadSaveSettings(true);
    systemState.generalFlags.SetBits(Bitflags::TaughtPath, true);
    CSliceEditor::OnOK();
}
