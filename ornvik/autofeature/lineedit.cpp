// The automatic line: its end points, hits and exclusions, the line it records or rewrites, and the
// measurement now.
#include "lineedit.h"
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
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "offlineip.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CLineEdit, CSliceEditor)

namespace {
constexpr const char* kSection = "Auto Features";
constexpr const char* kSystemSettings = "SYSTEM SETTINGS";
constexpr UINT kIdsMeasureLine = 968;
constexpr double kDegree = std::numbers::pi / 180.0;
// The working-plane codes of XY, YZ and ZX, and the probe-direction codes of the six direction radios.
constexpr char kPlaneCodes[3] = {'2', '6', '4'};
// The index runs -X, -Y, -Z, +X, +Y, +Z, so '4' is -X and '6' is +X. The labels, the radios and
// the stored "Line Probe Dir" use the same index; a new order must change all of them and would
// alter the meaning of saved settings.
constexpr char kDirectionCodes[6] = {'4', '1', '2', '6', '9', '8'};
constexpr const char* kDirectionLabels[6] = {"-X", "-Y", "-Z", "+X", "+Y", "+Z"};
constexpr int kDirectionRadios[6] = {CLineEdit::IDC_DIR_MINUS_X, CLineEdit::IDC_DIR_MINUS_Y, CLineEdit::IDC_DIR_MINUS_Z,
                                     CLineEdit::IDC_DIR_PLUS_X,  CLineEdit::IDC_DIR_PLUS_Y,  CLineEdit::IDC_DIR_PLUS_Z};
constexpr int kPierceRadios[3] = {CLineEdit::IDC_PIERCE_X, CLineEdit::IDC_PIERCE_Y, CLineEdit::IDC_PIERCE_Z};
constexpr int kPlaneRadios[3] = {CSliceEditor::IDC_PLANE_XY, CSliceEditor::IDC_PLANE_YZ, CSliceEditor::IDC_PLANE_ZX};

using K = DlgItemKind;
using C = CLineEdit;
// WS_GROUP on the first button of the plane, pierce and direction rows separates the three radio
// groups; without it the arrow keys and automatic checking would treat neighbouring rows as one
// group.
CDialogTemplate Template() {
    CDialogTemplate t{C::IDD, "ORN-Plus\xC2\xA9 ~ Auto-Line Parameters", 450, 262, {}};
    t.items.insert(t.items.end(), {
        {K::GroupBox, -1, "End Points", 4, 2, 228, 46},
        {K::LText, -1, "X1:", 8, 14, 12, 8},
        {K::Edit, C::IDC_X1, "", 20, 12, 42, 12},
        {K::LText, -1, "Y1:", 66, 14, 12, 8},
        {K::Edit, C::IDC_Y1, "", 78, 12, 42, 12},
        {K::LText, -1, "Z1:", 124, 14, 12, 8},
        {K::Edit, C::IDC_Z1, "", 136, 12, 42, 12},
        {K::LText, -1, "X2:", 8, 30, 12, 8},
        {K::Edit, C::IDC_X2, "", 20, 28, 42, 12},
        {K::LText, -1, "Y2:", 66, 30, 12, 8},
        {K::Edit, C::IDC_Y2, "", 78, 28, 42, 12},
        {K::LText, -1, "Z2:", 124, 30, 12, 8},
        {K::Edit, C::IDC_Z2, "", 136, 28, 42, 12},
        {K::PushButton, C::IDC_UPDATE, "Update", 182, 20, 44, 14},
        {K::GroupBox, -1, "Relative Adjustment", 4, 50, 228, 30},
        {K::LText, -1, "X:", 10, 64, 10, 8},
        {K::Edit, C::IDC_ADJUST_X, "", 20, 62, 38, 12},
        {K::LText, -1, "Y:", 62, 64, 10, 8},
        {K::Edit, C::IDC_ADJUST_Y, "", 72, 62, 38, 12},
        {K::LText, -1, "Z:", 114, 64, 10, 8},
        {K::Edit, C::IDC_ADJUST_Z, "", 124, 62, 38, 12},
        {K::PushButton, C::IDC_PERFORM_ADJUST, "&Perform Adj.", 168, 61, 58, 14},
        {K::LText, -1, "Hits :", 8, 88, 24, 8},
        {K::Edit, C::IDC_HITS, "", 34, 86, 36, 12, ES_NUMBER},
        {K::Slider, C::IDC_HIT_SLIDER, "", 80, 86, 150, 14},
        {K::LText, C::IDC_SLICE_X, "", 80, 102, 48, 8},
        {K::LText, C::IDC_SLICE_Y, "", 130, 102, 48, 8},
        {K::LText, C::IDC_SLICE_Z, "", 180, 102, 48, 8},
        {K::GroupBox, -1, "Base Plane", 4, 112, 110, 24},
        {K::RadioButton, C::IDC_PLANE_XY, "XY", 8, 122, 30, 10, WS_GROUP},
        {K::RadioButton, C::IDC_PLANE_YZ, "YZ", 42, 122, 30, 10},
        {K::RadioButton, C::IDC_PLANE_ZX, "ZX", 76, 122, 30, 10},
        {K::GroupBox, -1, "Pierce Axis", 118, 112, 114, 24},
        {K::RadioButton, C::IDC_PIERCE_X, "X", 122, 122, 30, 10, WS_GROUP},
        {K::RadioButton, C::IDC_PIERCE_Y, "Y", 156, 122, 30, 10},
        {K::RadioButton, C::IDC_PIERCE_Z, "Z", 190, 122, 30, 10},
        {K::GroupBox, -1, "Probe Direction", 4, 138, 228, 24},
        {K::RadioButton, C::IDC_DIR_MINUS_X, "-X", 8, 148, 30, 10, WS_GROUP},
        {K::RadioButton, C::IDC_DIR_MINUS_Y, "-Y", 44, 148, 30, 10},
        {K::RadioButton, C::IDC_DIR_MINUS_Z, "-Z", 80, 148, 30, 10},
        {K::RadioButton, C::IDC_DIR_PLUS_X, "+X", 116, 148, 30, 10},
        {K::RadioButton, C::IDC_DIR_PLUS_Y, "+Y", 152, 148, 30, 10},
        {K::RadioButton, C::IDC_DIR_PLUS_Z, "+Z", 188, 148, 30, 10},
        {K::CheckBox, C::IDC_AUTO_RECALC, "Auto Recalc", 7, 166, 55, 10},
        {K::CheckBox, C::IDC_DOUBLE_SO, "2X SOs", 64, 166, 40, 10},
        {K::CheckBox, C::IDC_APPLY_TOL, "Apply Tolerance", 106, 166, 66, 10},
        {K::CheckBox, C::IDC_SKIP_IPS, "Skip IPs", 174, 166, 45, 10},
        {K::CheckBox, C::IDC_DRAW_STYLUS, "Draw Stylus Ball", 7, 178, 70, 10},
        {K::PushButton, C::IDC_AUTO_ADJUST, "Probe Auto Adjust Clearance", 80, 176, 110, 14},
        {K::Picture, C::IDC_PICTURE, "", 240, 7, 200, 130},
        {K::ListBox, C::IDC_SLICE_LIST, "", 240, 140, 110, 60},
        {K::PushButton, C::IDC_TOGGLE_HIT, "<Delete>/Add", 354, 140, 60, 14},
        {K::PushButton, C::IDC_CLEAR_ALL, "Clear All", 354, 158, 60, 14},
        {K::LText, C::IDC_NOTE, "", 240, 204, 200, 8},
        {K::LText, C::IDC_NOTE2, "", 240, 214, 200, 8},
        {K::DefPushButton, IDOK, "OK", 7, 226, 45, 14},
        {K::PushButton, IDCANCEL, "Cancel", 55, 226, 45, 14},
        {K::PushButton, C::IDC_OK_CREATE_PATH, "&Create Path", 103, 226, 55, 14},
        {K::PushButton, C::IDC_EXECUTE, "Execute/Close", 161, 226, 60, 14},
        {K::PushButton, C::IDC_REVIEW, "&Review", 224, 226, 45, 14},
        {K::PushButton, C::IDC_ENTRY_IP, "Add Entry IP", 7, 244, 55, 14},
        {K::PushButton, C::IDC_EXIT_IP, "Add Exit IP", 65, 244, 55, 14},
        {K::PushButton, C::IDC_CLEARANCE_CS, "&Clearance CS", 123, 244, 58, 14},
        {K::PushButton, C::IDC_OFFLINE_IP, "Offline IP", 184, 244, 50, 14},
        {K::PushButton, C::IDC_WEBHELP, "WebHelp", 237, 244, 45, 14},
    });
    return t;
}
const CDialogTemplateRegistration kTemplate(Template());

// Empty or non-numeric text gives 0 and parsing stops at the first foreign character, so a blank
// adjustment field adds nothing and "12a" reads as 12.
double Text(const CString& text) { return std::atof(text.c_str()); }
}  // namespace

// Plane -1 means none chosen yet; LoadSaveSettings or LoadFromStep replaces it. Two hits is the
// least a line can have, and the rest of the class relies on that floor.
CLineEdit::CLineEdit(CAutoFeatureHost& host, CWnd* pParent) : CSliceEditor(IDD, host, pParent) {
    m_nPlane = -1;
    m_nHits = 2;
    m_nEntryIp = m_nExitIp = -1;
    m_dUnitFactor = 1.0;
    m_nGeneratorCommand = kLineGenerator;
}

CLineEdit::~CLineEdit() = default;

// Fills the dialog from an already recorded line. It returns false, before changing any member,
// unless the step is a probed line with at least one hit; the hit list is read from both ends
// below, so it must not be empty. It can run before the window exists, since ShowEndTexts and
// ReadLine test for one.
bool CLineEdit::LoadFromStep() {
    CFeatureHost& features = GetHost().Features();
    MainObject* program = features.GetProgramObject(1);
    ent_tp* line = program ? program->FindFeatureById(m_nEditFeatureId) : nullptr;
    if (!line || line->kind != kKindLine || !line->IsProbed() || line->HitCount() == 0) return false;
    m_pEditedStep = line;
    m_bEdit = 1;
    m_nGeneratorCommand = kLineGenerator;
    m_nSlot = line->pcsSlot;
    m_dUnitFactor = line->GetUnitFactor();
    // Holds back OnSliceScrolled until OnInitDialog has filled the controls and lowers the flag.
    m_bLoading = true;
    const CPmacPt* first = line->motionPath ? line->motionPath->GetFirstPt() : nullptr;
    // The stylus comes from the first point of the recorded path; the current one stands in when
    // there is no path or no point.
    m_nStylus = first ? first->stylus : GetCurrentStylusId(features);
    const char axis = line->axisCode;
    // The result is one of the two axes of the plane, as OnBasePlane requires. In '2' (XY), axis
    // code '4' or '6' gives X and any other Y; in '6' (YZ), '2' or '8' gives Z, else Y; in '4'
    // (ZX), '2' or '8' gives Z, else X.
    switch (line->plane) {
    case '2': m_nPierceAxis = axis == '4' || axis == '6' ? 0 : 1; break;
    case '6': m_nPierceAxis = axis == '2' || axis == '8' ? 2 : 1; break;
    case '4': m_nPierceAxis = axis == '2' || axis == '8' ? 2 : 0; break;
    default: break;
    }
    // The recorded direction goes into the system state, as a click on a radio would do, and is
    // then matched to its button. A code that is not in the table leaves the index as it was.
    systemState.approachDir1 = line->GetProbeDirectionCode(features);
    for (int i = 0; i < 6; ++i)
        if (kDirectionCodes[i] == systemState.approachDir1) m_nDirectionIndex = i;
    // Any plane code other than '6' and '4' is treated as XY.
    m_nPlane = line->plane == '6' ? 1 : line->plane == '4' ? 2 : 0;
    const std::int16_t slot = std::int16_t(m_nSlot);
    // The block holds machine coordinates; the dialog works in the part system of the slot the
    // line was recorded in.
    GetHost().Features().pcs.McsToPcs(m_dEnd1, line->block.line.start, slot, 1);
    GetHost().Features().pcs.McsToPcs(m_dEnd2, line->block.line.end, slot, 1);
    // The end points lie in the base plane; the hits carry the height they were probed at.
    const int w = GetNormalAxisIndex(m_nPlane);
    auto hitAt = [&](POSITION pos, double* out) {
        const auto* hit = static_cast<const hit_tp*>(line->hits->GetAt(pos));
        GetHost().Features().pcs.McsToPcs(out, hit->point, slot, 1);
    };
    double p[3];
    hitAt(line->hits->GetHeadPosition(), p);
    // Only the coordinate normal to the base plane is taken from the first and last hit. The other
    // two stay those of the stored ends.
    m_dEnd1[w] = p[w];
    hitAt(line->hits->GetTailPosition(), p);
    m_dEnd2[w] = p[w];
    // The texts must be written before ReadLine, which parses them back into the ends; otherwise
    // it would overwrite the ends with whatever the texts held before. The ends therefore take the
    // precision shown in the fields.
    ShowEndTexts();
    ReadLine();
    const CDataArray& attributes = CDataArray::OrEmpty(line->attributes);
    m_nHits = attributes.GetAttribInt(kKeyHits, 0);
    // A step without a stored hit count falls back on the number its motion path reports.
    if (m_nHits <= 0) m_nHits = line->motionPath ? line->motionPath->CountMP() : 0;
    m_skip.assign(std::max(m_nHits, 0), 0);
    // The flags are read for the hits the step really has, before the count is raised to the
    // minimum of two.
    for (int i = 0; i < m_nHits; ++i) m_skip[i] = attributes.GetIndexedInt(kKeyExcluded, i, 0) == 1 ? 1 : 0;
    m_nHits = std::max(m_nHits, 2);
    return true;
}

// Entries 0 to 2 are the first end and 3 to 5 the second, the layout kEndFields and m_nMarks
// share. ReadLine takes the ends from these texts, so code that changes m_dEnd1 or m_dEnd2 has to
// call this before the next ReadLine or lose the change.
void CLineEdit::ShowEndTexts() {
    for (int i = 0; i < 3; ++i) {
        m_strEnd[i] = FormatLength(m_dEnd1[i]);
        m_strEnd[i + 3] = FormatLength(m_dEnd2[i]);
    }
    if (IsWindow())
        for (int i = 0; i < 6; ++i) SetFieldText(kEndFields[i], m_strEnd[i]);
}

// Loads or saves the settings kept between uses. Loading puts limits on the stored values, because
// the plane, direction and pierce axis later serve as array indexes.
void CLineEdit::LoadSaveSettings(bool save) {
    CProfile& profile = AfxGetProfile();
    if (!save) {
        m_dStandOff = profile.GetProfileDouble(kSystemSettings, "ceso", 0.1);
        m_bRepaint = profile.GetProfileInt(kSystemSettings, "cerepaint", 0) != 0;
        m_bDrawTip = profile.GetProfileInt(kSystemSettings, "ceprobe", 0) != 0;
        m_bSkipIps = profile.GetProfileInt(kSection, "Line IPs", 0) != 0;
        // When a recorded line is edited, its own ends, hits, plane and directions are already
        // loaded and must not be replaced by the last ones used. The options above are shared and
        // are still read.
        if (m_bEdit) return;
        static constexpr const char* kEnd1[3] = {"Line EndPt1x", "Line EndPt1y", "Line EndPt1z"};
        static constexpr const char* kEnd2[3] = {"Line EndPt2x", "Line EndPt2y", "Line EndPt2z"};
        for (int i = 0; i < 3; ++i) {
            m_dEnd1[i] = profile.GetProfileDouble(kSection, kEnd1[i], 0.0);
            // With nothing stored, the line runs from the origin to (1, 0, 0), so it does not
            // start with zero length.
            m_dEnd2[i] = profile.GetProfileDouble(kSection, kEnd2[i], i == 0 ? 1.0 : 0.0);
        }
        m_nHits = std::max(profile.GetProfileInt(kSection, "Line Hits", 2), 2);
        m_nPlane = std::clamp(profile.GetProfileInt(kSection, "Line plane", 0), 0, 2);
        m_nDirectionIndex = std::clamp(profile.GetProfileInt(kSection, "Line Probe Dir", 4), 0, 5);
        m_nPierceAxis = std::clamp(profile.GetProfileInt(kSection, "Line Pierce Axis", 2), 0, 2);
        m_bApplyTolerance = profile.GetProfileInt(kSection, "LinApplyTol", 0) != 0;
        return;
    }
    profile.WriteProfileDouble(kSystemSettings, "ceso", m_dStandOff);
    profile.WriteProfileInt(kSystemSettings, "cerepaint", m_bRepaint);
    profile.WriteProfileInt(kSystemSettings, "ceprobe", m_bDrawTip);
    profile.WriteProfileInt(kSection, "Line IPs", m_bSkipIps);
    static constexpr const char* kKeys[6] = {"Line EndPt1x", "Line EndPt1y", "Line EndPt1z",
                                             "Line EndPt2x", "Line EndPt2y", "Line EndPt2z"};
    for (int i = 0; i < 3; ++i) {
        // The ends are saved as held, with the unit factor already divided out, so they do not
        // depend on the unit of the fields.
        profile.WriteProfileDouble(kSection, kKeys[i], m_dEnd1[i]);
        profile.WriteProfileDouble(kSection, kKeys[i + 3], m_dEnd2[i]);
    }
    profile.WriteProfileInt(kSection, "Line Hits", m_nHits);
    profile.WriteProfileInt(kSection, "Line plane", m_nPlane);
    profile.WriteProfileInt(kSection, "Line Probe Dir", m_nDirectionIndex);
    profile.WriteProfileInt(kSection, "Line Pierce Axis", m_nPierceAxis);
    profile.WriteProfileInt(kSection, "LinApplyTol", m_bApplyTolerance);
}

// The plane, pierce and direction radios and the check boxes are handled by hand: ReadOptions
// reads them, and the branch below sets them.
void CLineEdit::DoDataExchange(CDataExchange* pDX) {
    CSliceEditor::DoDataExchange(pDX);
    // A counter rather than a flag, because OnInitDialog holds its own count while it calls
    // UpdateData; the inner exchange must not end the outer quiet period.
    ++m_nQuiet;
    if (!pDX->m_bSaveAndValidate) m_strHits = FormatString("%d", m_nHits);
    for (int i = 0; i < 6; ++i) DDX_Text(pDX, kEndFields[i], m_strEnd[i]);
    DDX_Text(pDX, IDC_ADJUST_X, m_strAdjust[0]);
    DDX_Text(pDX, IDC_ADJUST_Y, m_strAdjust[1]);
    DDX_Text(pDX, IDC_ADJUST_Z, m_strAdjust[2]);
    DDX_Text(pDX, IDC_HITS, m_strHits);
    if (pDX->m_bSaveAndValidate) {
        ReadOptions();
        // A typed 1 counts as 2. The field keeps the typed text until the next exchange in the
        // other direction.
        m_nHits = std::max(ParseHitCount(m_strHits), 2);
    } else {
        if (m_nPlane >= 0) CheckRadioButton(IDC_PLANE_XY, IDC_PLANE_YZ, kPlaneRadios[std::clamp(m_nPlane, 0, 2)]);
        if (m_nPierceAxis >= 0) CheckRadioButton(IDC_PIERCE_X, IDC_PIERCE_Z, kPierceRadios[m_nPierceAxis]);
        if (m_nDirectionIndex >= 0)
            CheckRadioButton(IDC_DIR_MINUS_X, IDC_DIR_PLUS_Z, kDirectionRadios[m_nDirectionIndex]);
        CheckDlgButton(IDC_AUTO_RECALC, m_bRepaint != 0);
        CheckDlgButton(IDC_DOUBLE_SO, m_bDoubleSo != 0);
        CheckDlgButton(IDC_APPLY_TOL, m_bApplyTolerance != 0);
        CheckDlgButton(IDC_SKIP_IPS, m_bSkipIps != 0);
        CheckDlgButton(IDC_DRAW_STYLUS, m_bDrawTip != 0);
    }
    --m_nQuiet;
}

// A group with no button checked leaves its index alone. The plane and direction radios hidden in
// edit mode keep their check marks, so reading them returns the recorded line's choice.
void CLineEdit::ReadOptions() {
    for (int i = 0; i < 3; ++i) {
        if (IsDlgButtonChecked(kPlaneRadios[i])) m_nPlane = i;
        if (IsDlgButtonChecked(kPierceRadios[i])) m_nPierceAxis = i;
    }
    for (int i = 0; i < 6; ++i)
        if (IsDlgButtonChecked(kDirectionRadios[i])) m_nDirectionIndex = i;
    m_bRepaint = IsDlgButtonChecked(IDC_AUTO_RECALC) ? 1 : 0;
    m_bDoubleSo = IsDlgButtonChecked(IDC_DOUBLE_SO) ? 1 : 0;
    m_bApplyTolerance = IsDlgButtonChecked(IDC_APPLY_TOL) ? 1 : 0;
    m_bSkipIps = IsDlgButtonChecked(IDC_SKIP_IPS) ? 1 : 0;
    m_bDrawTip = IsDlgButtonChecked(IDC_DRAW_STYLUS) ? 1 : 0;
}

// The order matters: settings go into the members, the members into the controls, and then
// ReadLine works out the direction and length that the hit labels and the distance list need.
BOOL CLineEdit::OnInitDialog() {
    ++m_nQuiet;
    CSliceEditor::OnInitDialog();
    // A new line uses the current stylus; an edited one keeps the stylus LoadFromStep found.
    if (!m_bEdit) m_nStylus = GetCurrentStylusId(GetHost().Features());
    SetHelpTopic(IDD);
    if (m_menu.LoadMenu(IDR_MENU)) SetMenu(&m_menu);
    m_markBrushes[0].CreateSolidBrush(RGB(0, 255, 0));
    m_markBrushes[1].CreateSolidBrush(RGB(255, 0, 0));
    // Both keys come back as WM_HOTKEY and are handled in WindowProc. OnDestroy has to release
    // them.
    RegisterHotKey(this, kHotKeyDelete, 0, VK_DELETE);
    RegisterHotKey(this, kHotKeyInsert, 0, VK_INSERT);
    for (int i = 0; i < 3; ++i)
        if (CWnd* label = GetDlgItem(IDC_SLICE_X + i)) {
            CRect rect;
            label->GetWindowRect(&rect);
            ScreenToClient(&rect);
            // ShowHit moves the labels relative to these starting positions. Measuring from where
            // a label stands at the time would add up the shifts.
            m_nLabelLeft[i] = rect.left;
        }
    AttachSpinButton(*this, m_hitsSpin, IDC_HITS_SPIN, IDC_HITS, 32767, m_nHits);
    LoadSaveSettings(false);
    ShowEndTexts();
    ShowClearanceNotes();
    if (auto* slider = static_cast<CSliderCtrl*>(GetDlgItem(IDC_HIT_SLIDER))) {
        slider->SetRange(1, m_nHits);
        slider->SetTicFreq(1);
        slider->SetPos(1);
    }
    UpdateData(FALSE);
    // Lowered only after the controls are filled, since a change notice from the hits field would
    // otherwise make OnSliceScrolled read them back too early.
    m_bLoading = false;
    --m_nQuiet;
    ReadLine();
    OnHitsChanged();
    OnBasePlane(m_nPlane < 0 ? 0 : m_nPlane);
    SetDirectionCode();
    // The plane and probe direction of a recorded line are fixed, so their buttons are hidden; the
    // pierce axis can still be changed.
    if (m_bEdit)
        for (int id : {int(IDC_PLANE_XY), int(IDC_PLANE_YZ), int(IDC_PLANE_ZX), int(IDC_DIR_MINUS_X), int(IDC_DIR_MINUS_Y),
                       int(IDC_DIR_MINUS_Z), int(IDC_DIR_PLUS_X), int(IDC_DIR_PLUS_Y), int(IDC_DIR_PLUS_Z)})
            if (CWnd* radio = GetDlgItem(id)) radio->ShowWindow(SW_HIDE);
    return TRUE;
}

// The keys are released while the window they were registered for still exists.
void CLineEdit::OnDestroy() {
    UnregisterHotKey(this, kHotKeyDelete);
    UnregisterHotKey(this, kHotKeyInsert);
    CSliceEditor::OnDestroy();
}

// Refreshes everything derived from the six end texts: the ends, the direction, the nominal point
// and the length. The direction is the full vector from the first end to the second, not a unit
// vector. Equal ends give length 0, so code that divides by the length must test it first.
void CLineEdit::ReadLine() {
    if (IsWindow()) UpdateData(TRUE);
    for (int i = 0; i < 3; ++i) {
        // The fields are in display units: with a factor of 25.4, a text of 50.8 is held as 2.0.
        m_dEnd1[i] = Text(m_strEnd[i]) / m_dUnitFactor;
        m_dEnd2[i] = Text(m_strEnd[i + 3]) / m_dUnitFactor;
        m_dDirectionPcs[i] = m_dEnd2[i] - m_dEnd1[i];
        m_dNominal[i] = m_dEnd1[i];
    }
    m_dLength = std::sqrt(m_dDirectionPcs[0] * m_dDirectionPcs[0] + m_dDirectionPcs[1] * m_dDirectionPcs[1] +
                          m_dDirectionPcs[2] * m_dDirectionPcs[2]);
}

// Rereads the fields first, so the path follows what is on the screen. OnOK and OnExecute ask for
// nominal hits and stop when this returns false; the previews pass false and ignore the result.
bool CLineEdit::BuildPath(bool nominalHits) {
    ReadLine();
    SetDirectionCode();
    return GenerateLinePath(nominalHits);
}

// The code is passed through the shared system state, which another user can change in between, so
// it is set again before a path is generated. An index of -1 leaves the state alone.
void CLineEdit::SetDirectionCode() {
    if (m_nDirectionIndex >= 0 && m_nDirectionIndex < 6) systemState.approachDir1 = kDirectionCodes[m_nDirectionIndex];
}

// Makes a plane current in the member, the system state and the radios, and keeps the pierce axis
// within it. The argument must be 0, 1 or 2, as it indexes the tables below.
void CLineEdit::OnBasePlane(int plane) {
    // Reads the controls before the write at the end, which would otherwise replace newly typed
    // text with the older member texts. The plane is assigned afterwards because this read sets it
    // from the radios.
    if (IsWindow()) UpdateData(TRUE);
    m_nPlane = plane;
    // The pierce axis lies in the base plane.
    static constexpr int kDisabled[3] = {2, 0, 1};
    // XY rules out Z and falls back to X, YZ rules out X and falls back to Y, and ZX rules out Y
    // and falls back to X.
    static constexpr int kReplacement[3] = {0, 1, 0};
    if (m_nPierceAxis == kDisabled[plane]) m_nPierceAxis = kReplacement[plane];
    systemState.workingPlane = kPlaneCodes[plane];
    for (int axis = 0; axis < 3; ++axis)
        if (CWnd* radio = GetDlgItem(kPierceRadios[axis])) radio->EnableWindow(axis != kDisabled[plane]);
    if (IsWindow()) UpdateData(FALSE);
    RedrawPicture();
}

// Hits count from 1 and are evenly spaced with both ends included: of 5 hits, hit 2 lies at t =
// 1/4 and hit 5 on the second end. A number below 1 is taken as 1. The direction must be current
// from ReadLine.
void CLineEdit::HitPosition(int hit, double* out) const {
    const int i = std::max(hit, 1);
    const double t = m_nHits > 1 ? double(i - 1) / double(m_nHits - 1) : 0.0;
    for (int c = 0; c < 3; ++c) out[c] = m_dEnd1[c] + t * m_dDirectionPcs[c];
}

// The cast is needed to call GetDlgItem from a const method; nothing is modified. A missing label
// gives an empty text.
CString CLineEdit::HitLabel(int axis) const {
    CString text;
    if (CWnd* label = const_cast<CLineEdit*>(this)->GetDlgItem(IDC_SLICE_X + axis)) label->GetWindowText(text);
    return text;
}

// Shows the coordinates of a hit and slides the three labels along with the slider. A hit already
// shown is skipped, so a caller that has moved the hits must first reset m_nLastShownHit, as
// OnHitsChanged does.
void CLineEdit::ShowHit(int hit) {
    if (hit == m_nLastShownHit || m_nHits < 2) return;
    const int i = std::max(hit, 1);
    double p[3];
    HitPosition(i, p);
    auto* slider = static_cast<CSliderCtrl*>(GetDlgItem(IDC_HIT_SLIDER));
    int thumb = 0;
    // An empty slider range would make the division below fail; the labels then stay at their
    // starting places.
    if (slider && slider->GetRangeMax() > slider->GetRangeMin()) {
        CRect rect;
        slider->GetClientRect(&rect);
        // The labels travel a fifth of the slider's width: at 300 pixels and a range of 1 to 5,
        // position 3 shifts them by 300 * 2/4 * 0.2 = 30.
        thumb = int(rect.Width() * double(slider->GetPos() - slider->GetRangeMin()) /
                    double(slider->GetRangeMax() - slider->GetRangeMin()) * 0.2);
    }
    for (int c = 0; c < 3; ++c)
        if (CWnd* label = GetDlgItem(IDC_SLICE_X + c)) {
            label->SetWindowText(FormatLength(p[c]).c_str());
            CRect rect;
            label->GetWindowRect(&rect);
            ScreenToClient(&rect);
            label->MoveWindow(m_nLabelLeft[c] + thumb, rect.top, rect.Width(), rect.Height());
        }
    m_nLastShownHit = i;
    RedrawPicture();
}

// A hit without an entry in m_skip counts as used.
int CLineEdit::HitsInUse() const {
    int n = 0;
    for (int i = 0; i < m_nHits; ++i) n += i < int(m_skip.size()) && m_skip[i] == 1 ? 0 : 1;
    return n;
}

// Fits the flags to the hit count and refills the distance list. It needs at least two hits, since
// it touches the first and last flag.
void CLineEdit::RebuildExclusions() {
    FitSliceFlags(m_skip, m_nHits);
    // The end hits define the line and cannot be left out. A hit excluded while it was an inner
    // one is restored here if a smaller count makes it the last.
    m_skip.front() = 0;
    m_skip.back() = 0;
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_SLICE_LIST));
    if (!list) return;
    list->ResetContent();
    const double spacing = m_nHits > 1 ? m_dLength / (m_nHits - 1) : 0.0;
    for (int j = 0; j < m_nHits; ++j) {
        // Row j is hit j + 1, shown by its distance from the first end in display units: a length
        // of 10 with 5 hits and a factor of 1 gives 0, 2.5, 5, 7.5 and 10.
        CString row = FormatString("%.*lf", 5, j * spacing * m_dUnitFactor);
        if (m_skip[j] == 1) row += " (removed)";
        list->AddString(row.c_str());
    }
    list->SetCurSel(m_nSelectedHit - 1);
}

// Must follow a change of the hit count. It brings the slider range, the selected hit, the labels
// and the exclusion list into line with the new number.
void CLineEdit::OnHitsChanged() {
    if (auto* slider = static_cast<CSliderCtrl*>(GetDlgItem(IDC_HIT_SLIDER))) slider->SetRange(1, m_nHits);
    m_nSelectedHit = std::min(m_nSelectedHit, m_nHits);
    // The same hit number now lies at another place on the line, so ShowHit must not skip it as
    // already shown.
    m_nLastShownHit = -1;
    ShowHit(m_nSelectedHit);
    RebuildExclusions();
}

// Removes a hit or puts it back, counting from 1. The first and last positions are refused, so a
// line with two hits has nothing to remove.
void CLineEdit::ToggleHit(int position) {
    auto* slider = static_cast<CSliderCtrl*>(GetDlgItem(IDC_HIT_SLIDER));
    const int first = slider ? slider->GetRangeMin() : 1, last = slider ? slider->GetRangeMax() : m_nHits;
    if (position <= first || position >= last) return;
    if (int(m_skip.size()) < position) return;
    int& flag = m_skip[position - 1];
    flag = flag == 1 ? 0 : 1;
    // A removal that would leave fewer than two hits is taken back.
    if (HitsInUse() < 2) {
        flag = 0;
        return;
    }
    RebuildExclusions();
    RedrawPicture();
    if (CWnd* list = GetDlgItem(IDC_SLICE_LIST)) list->SetFocus();
}

void CLineEdit::ClearAll() {
    std::fill(m_skip.begin(), m_skip.end(), 0);
    RebuildExclusions();
}

// Keeps the slider, the list and the labels on the same hit. Setting a position from code raises
// no scroll or selection notice, so this does not call itself again.
void CLineEdit::SelectHit(int hit) {
    m_nSelectedHit = hit;
    if (auto* slider = static_cast<CSliderCtrl*>(GetDlgItem(IDC_HIT_SLIDER))) slider->SetPos(hit);
    if (auto* list = static_cast<CListBox*>(GetDlgItem(IDC_SLICE_LIST))) list->SetCurSel(hit - 1);
    ShowHit(hit);
}

// The angle in the base plane always gets its tolerance; the pierce coordinate gets one only when
// the box is ticked. RecordLine must have computed m_dPierce before the call.
void CLineEdit::ApplyTolerances(ent_tp* line) const {
    const int column = std::clamp(toleranceColumn, 0, kToleranceColumns - 1);
    const DefaultTolerances& tol = defaultTolerances[column];
    double d[3];
    for (int i = 0; i < 3; ++i) d[i] = m_dEnd2[i] - m_dEnd1[i];
    // The angle limits are the column's angle tolerances, not its number of angle decimals.
    switch (m_nPlane) {
    case 1: line->SetTolerance('J', std::atan2(d[2], d[1]) / kDegree, tol.plusAngle, tol.minusAngle, 1, false); break;
    case 2: {
        // Measured so that a line along +X gives 0 and one along +Z gives -90. The result is
        // brought back into -180 to 180: a direction of (-1, 0, -1) gives -135 - 90 = -225, which
        // becomes 135.
        double angle = std::atan2(d[0], d[2]) / kDegree - 90.0;
        if (angle < -180.0) angle += 360.0;
        if (angle > 180.0) angle -= 360.0;
        line->SetTolerance('K', angle, tol.plusAngle, tol.minusAngle, 1, false);
        break;
    }
    default: line->SetTolerance('I', std::atan2(d[1], d[0]) / kDegree, tol.plusAngle, tol.minusAngle, 1, false); break;
    }
    if (!m_bApplyTolerance || m_nPierceAxis < 0) return;
    const double f = m_dUnitFactor;
    const double plus[3] = {tol.plusX, tol.plusY, tol.plusZ}, minus[3] = {tol.minusX, tol.minusY, tol.minusZ};
    const int a = m_nPierceAxis;
    // The index picks the letter, so axis 2 sets 'Z'. The coordinate and its limits are all scaled
    // by the unit factor.
    line->SetTolerance("XYZ"[a], m_dPierce[a] * f, plus[a] * f, minus[a] * f, 1, false);
}

// Stores the hit count and one flag per hit, numbered from 0, in the form LoadFromStep reads back.
void CLineEdit::WriteAttributes(ent_tp* line) const {
    if (!line->attributes) line->attributes = new CDataArray;
    CDataArray& attributes = *line->attributes;
    // The old entries go first: a line cut from 10 hits to 4 would otherwise keep flags 4 to 9.
    attributes.RemoveAttribs(kKeyHits);
    RemoveIndexedInts(attributes, kKeyExcluded);
    attributes.SetBasicInt(kKeyHits, m_nHits);
    for (int i = 0; i < m_nHits; ++i)
        attributes.SetIndexedInt(kKeyExcluded, i, i < int(m_skip.size()) && m_skip[i] == 1 ? 1 : 0);
}

// Rewrites the edited step in place, or creates a new line feature and adds it to the program. The
// ends are stored in machine coordinates, while the pierce point is passed on as computed from the
// part coordinates.
void CLineEdit::RecordLine() {
    CFeatureHost& features = GetHost().Features();
    const std::int16_t slot = std::int16_t(m_nSlot);
    double m1[3], m2[3], parallel[3] = {0.0, 0.0, 0.0}, fixing[3];
    GetHost().Features().pcs.PcsToMcs(m1, m_dEnd1, slot, 1);
    GetHost().Features().pcs.PcsToMcs(m2, m_dEnd2, slot, 1);
    // Fills m_dPierce and fixing from the ends and the working plane that OnBasePlane set. Both
    // branches below use the pierce point.
    LineAxisIntercept(m_dEnd1, m_dEnd2, m_dPierce, systemState.workingPlane, parallel, fixing, slot);
    systemState.generalFlags.SetBits(Bitflags::TaughtPath, true);
    if (m_bEdit && m_pEditedStep) {
        ent_tp* line = m_pEditedStep;
        if (!line->motionPath) line->motionPath = new CPmacArray;
        *line->motionPath = PendingPath();
        std::copy(m1, m1 + 3, line->block.line.start);
        std::copy(m2, m2 + 3, line->block.line.end);
        std::copy(m_dPierce, m_dPierce + 3, line->location);
        line->approachDirection = systemState.approachDir1;
        // With no hits in the session, the step keeps the ones it already has.
        if (features.session.HasHits()) line->TakeHits(features.session);
        m_leadIn.DeleteAll();
        // Emptied only after the path has been copied into the step above.
        PendingPath().DeleteAll();
        WriteAttributes(line);
        line->pointCount = HitsInUse();
        return;
    }
    // The first nonzero component decides; if all three are zero, the second plane stays as it
    // was.
    if (fixing[0] != 0.0) systemState.secondPlane = '6';
    else if (fixing[1] != 0.0) systemState.secondPlane = '9';
    else if (fixing[2] != 0.0) systemState.secondPlane = '8';
    // Taken before the feature is created from the session, and written to the line once it
    // exists.
    const int noted = features.session.HitCount();
    LinePlaneParams p;
    p.first = m1;
    p.second = m2;
    p.location = m_dPierce;
    p.slot = slot;
    p.method = 'M';
    p.plane = systemState.workingPlane;
    p.flags = &systemState.generalFlags;
    p.session = &features.session;
    ent_tp* line = NewLinePlaneFeature(features, kKindLine, p);
    if (!line) return;
    AddFeature(features, line);
    line->pointCount = noted;
    // Set before the line is handed to outputFeature, so the output sees the tolerances.
    ApplyTolerances(line);
    if (m_links.outputFeature) m_links.outputFeature(line);
    if (m_links.saveRecovery) m_links.saveRecovery();
    // The hits now belong to the recorded line; left in the session, they would be counted with
    // the next feature.
    features.session.ClearHits();
    WriteAttributes(line);
    if (m_links.drawFeature) m_links.drawFeature(int(line->uniqueId));
}

// Records the line from its nominal hits without running the path. If the path cannot be
// generated, nothing is stored and the dialog stays open.
void CLineEdit::OnOK() {
    ReadLine();
    ShowHit(m_nSelectedHit);
    if (!BuildPath(true)) return;
    // The clearance points are added to the path just generated, so they must follow BuildPath and
    // precede RecordLine, which copies the path.
    AddClearanceEntryIp();
    AddClearanceExitIp();
    // During a review OK goes no further than the path: nothing is recorded and the dialog stays
    // open.
    if (m_bReview) return;
    RecordLine();
    LoadSaveSettings(true);
    CSliceEditor::OnOK();
}

// Runs the generated path instead of recording it through RecordLine. The prompt, the session
// command and the pending attributes have to be in place before RunPath starts.
void CLineEdit::OnExecute() {
    if (!BuildPath(true)) return;
    AddClearanceEntryIp();
    AddClearanceExitIp();
    SetDirectionCode();
    if (m_bReview) return;
    CFeatureHost& features = GetHost().Features();
    const int index = std::clamp(m_nDirectionIndex, 0, 5);
    features.ShowPrompt(FormatString(AfxLoadString(kIdsMeasureLine).c_str(), kDirectionLabels[index]));
    features.session.command = kLineGenerator;
    if (MainObject* program = features.GetProgramObject(1)) {
        // The array is made anew, so no attribute left by an earlier feature is carried over.
        program->DeleteDataArray();
        program->CreateDataArray();
        program->pendingAttributes->SetBasicDouble(1001, m_dStartAngle);
        program->pendingAttributes->SetBasicDouble(1002, m_dStopAngle);
        program->pendingAttributes->SetBasicInt(999, m_nDirection);
    }
    RunPath();
    LoadSaveSettings(true);
    // IDCANCEL is used because this route does not record the line as OK does. The settings are
    // saved all the same.
    EndDialog(IDCANCEL);
}

// During a review Cancel only ends the review; a second Cancel closes the dialog.
void CLineEdit::OnCancel() {
    if (m_bReview) {
        OnReview();
        return;
    }
    CSliceEditor::OnCancel();
}

void CLineEdit::OnCreatePath() {
    ReadLine();
    ShowHit(m_nSelectedHit);
    BuildPath(false);
    RedrawPicture();
}

// Toggles the review. Leaving it regenerates the path from the fields, replacing what OK may have
// built with nominal hits and clearance points.
void CLineEdit::OnReview() {
    m_bReview = !m_bReview;
    if (!m_bReview) BuildPath(false);
    RedrawPicture();
}

// Applies the edited ends to the path, then clears the marks and disables the button until an end
// is changed again.
void CLineEdit::OnUpdate() {
    BuildPath(false);
    std::fill(std::begin(m_nMarks), std::end(m_nMarks), 0);
    PaintEditMarks(*this, kEndFields, m_nMarks, m_markBrushes);
    if (CWnd* update = GetDlgItem(IDC_UPDATE)) update->EnableWindow(FALSE);
    RedrawPicture();
}

// Shifts the whole line: i % 3 applies one X, Y and Z adjustment to both ends, so X1 = 10 and X2 =
// 20 with 2.5 become 12.5 and 22.5. Texts and adjustments are both in display units, so no factor
// is needed; the members follow at the next ReadLine.
void CLineEdit::OnPerformAdjust() {
    UpdateData(TRUE);
    for (int i = 0; i < 6; ++i) {
        m_strEnd[i] = FormatString("%.*lf", LengthPrecision(), Text(m_strEnd[i]) + Text(m_strAdjust[i % 3]));
        SetFieldText(kEndFields[i], m_strEnd[i]);
    }
    for (int i = 0; i < 3; ++i) {
        // Cleared so that a second press does not apply the same shift again. The three field ids
        // must be consecutive.
        m_strAdjust[i].Empty();
        SetFieldText(IDC_ADJUST_X + i, m_strAdjust[i]);
    }
}

void CLineEdit::OnProbeAutoAdjust() {
    if (!ConfirmAutoAdjust()) return;
    ReadLine();
    // Rejects a zero length, which would divide by zero below, and also a NaN.
    if (!(m_dLength > 0.0)) return;
    // Along the unit direction: the ends move by the same distance whatever the line's length.
    const double r = 1.25 * (m_bEdit ? GetStylusRadius(m_nStylus) : GetCurrentStylusRadius());
    for (int i = 0; i < 3; ++i) {
        const double u = m_dDirectionPcs[i] / m_dLength;
        m_dEnd1[i] += r * u;
        m_dEnd2[i] -= r * u;
    }
    // The moved ends must reach the texts first, because ReadLine would otherwise restore the old
    // ones.
    ShowEndTexts();
    ReadLine();
    std::fill(std::begin(m_nMarks), std::end(m_nMarks), 1);
    PaintEditMarks(*this, kEndFields, m_nMarks, m_markBrushes);
    if (CWnd* update = GetDlgItem(IDC_UPDATE)) update->EnableWindow(TRUE);
}

// Lets the operator edit the lead-in points in a modal editor. The path is generated first,
// because its first stand-off point is what the editor is given to lead up to.
void CLineEdit::OnOfflineIp() {
    BuildPath(false);
    COfflineIp offline(m_host, this);
    // The offline editor works on the lead-in: the generated points follow whatever it returns.
    offline.SetPath(m_leadIn);
    offline.SetContext(std::int16_t(m_bEdit ? m_nSlot : GetHost().Features().pcs.current),
                       m_bEdit ? m_nStylus : GetCurrentStylusId(GetHost().Features()), m_dUnitFactor);
    offline.SetEntryIp(m_nEntryIp);
    const CPmacArray& path = PendingPath();
    if (const CPmacPt* first = path.PointAt(path.GetFirstSOIndex())) {
        double start[3];
        // With an entry IP active, the lead-in has to end on the clearance plane, so that point is
        // passed instead. If it cannot be found, no first point is set.
        if (m_nEntryIp < 1) offline.SetFirstPoint(first->position);
        else if (OnClearancePlane(*first, start)) offline.SetFirstPoint(start);
    }
    if (offline.DoModal() == IDOK && offline.GetPath()) {
        // Copied before FreePath releases the editor's own path, then used for a new path.
        m_leadIn = *offline.GetPath();
        BuildPath(false);
    }
    offline.FreePath();
    ShowClearanceNotes();
}

void CLineEdit::OnMoveDistancesChanged() { RedrawPicture(); }

// Called when the text of the hits field changes; the flag stops it from reading controls that are
// still being filled.
void CLineEdit::OnSliceScrolled() {
    if (m_bLoading) return;
    UpdateData(TRUE);
    OnHitsChanged();
}

void CLineEdit::OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
    if (!pScrollBar || pScrollBar->GetDlgCtrlID() != IDC_HIT_SLIDER) {
        CSliceEditor::OnHScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    SelectHit(static_cast<CSliderCtrl*>(pScrollBar)->GetPos());
}

// Delete toggles the hit under the slider, so a second press puts it back. Insert adds one hit, up
// to the same 32767 the spin button was given.
LRESULT CLineEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_HOTKEY) {
        if (int(wParam) == kHotKeyDelete) {
            auto* slider = static_cast<CSliderCtrl*>(GetDlgItem(IDC_HIT_SLIDER));
            ToggleHit(slider ? slider->GetPos() : m_nSelectedHit);
        }
        if (int(wParam) == kHotKeyInsert) {
            m_nHits = std::min(m_nHits + 1, 32767);
            SetFieldText(IDC_HITS, FormatString("%d", m_nHits));
            OnHitsChanged();
        }
        return 0;
    }
    return CSliceEditor::WindowProc(message, wParam, lParam);
}

// Routes control notices by id: the end fields, the hits field and the list come first because
// they react to codes other than a click, and the rest responds to BN_CLICKED alone.
void CLineEdit::OnControlNotify(int id, int code) {
    for (int i = 0; i < 6; ++i)
        if (id == kEndFields[i]) {
            CString text;
            GetDlgItemText(id, text);
            if (code == int(EN_SETFOCUS)) m_strFocusValue = text;
            // The text is compared with the one saved on entering the field, so merely tabbing
            // through does not mark it or enable Update.
            if (code == int(EN_KILLFOCUS) && text != m_strFocusValue) {
                m_nMarks[i] = 1;
                PaintEditMarks(*this, kEndFields, m_nMarks, m_markBrushes);
                if (CWnd* update = GetDlgItem(IDC_UPDATE)) update->EnableWindow(TRUE);
            }
            return;
        }
    if (id == IDC_HITS) {
        if (code == int(EN_CHANGE)) OnSliceScrolled();
        else if (code == int(EN_KILLFOCUS)) {
            UpdateData(TRUE);
            OnHitsChanged();
        }
        return;
    }
    if (id == IDC_SLICE_LIST) {
        auto* list = static_cast<CListBox*>(GetDlgItem(IDC_SLICE_LIST));
        const int row = list->GetCurSel();
        if (row < 0) return;
        if (code == int(LBN_SELCHANGE) && row + 1 != m_nLastShownHit) SelectHit(row + 1);
        if (code == int(LBN_DBLCLK)) {
            // Selecting first sets m_nSelectedHit, from which the list takes its selection when
            // ToggleHit refills it.
            SelectHit(row + 1);
            ToggleHit(row + 1);
            list->SetCurSel(row);
        }
        return;
    }
    if (code != int(BN_CLICKED)) return;
    for (int i = 0; i < 3; ++i)
        if (id == kPlaneRadios[i]) return OnBasePlane(i);
    for (int i = 0; i < 6; ++i)
        if (id == kDirectionRadios[i]) {
            m_nDirectionIndex = i;
            SetDirectionCode();
            RedrawPicture();
            return;
        }
    switch (id) {
    // The click has changed only the button; the exchange brings it into the member before the
    // picture is drawn.
    case IDC_PIERCE_X: case IDC_PIERCE_Y: case IDC_PIERCE_Z: UpdateData(TRUE); RedrawPicture(); return;
    case IDC_AUTO_RECALC: UpdateData(TRUE); return;
    case IDC_DRAW_STYLUS: case IDC_DOUBLE_SO: UpdateData(TRUE); RedrawPicture(); return;
    case IDC_APPLY_TOL: case IDC_SKIP_IPS: UpdateData(TRUE); return;
    case IDC_OK_CREATE_PATH: OnCreatePath(); return;
    case IDC_EXECUTE: OnExecute(); return;
    case IDC_REVIEW: OnReview(); return;
    case IDC_UPDATE: OnUpdate(); return;
    case IDC_PERFORM_ADJUST: OnPerformAdjust(); return;
    case IDC_AUTO_ADJUST: OnProbeAutoAdjust(); return;
    case IDC_CLEARANCE_CS: m_host.RunClearanceCsManager(); ShowClearanceNotes(); return;
    case IDC_ENTRY_IP: ToggleClearanceIp(true); return;
    case IDC_EXIT_IP: ToggleClearanceIp(false); return;
    case IDC_OFFLINE_IP: OnOfflineIp(); return;
    case IDC_TOGGLE_HIT: {
        auto* slider = static_cast<CSliderCtrl*>(GetDlgItem(IDC_HIT_SLIDER));
        ToggleHit(slider ? slider->GetPos() : m_nSelectedHit);
        return;
    }
    case IDC_CLEAR_ALL: ClearAll(); return;
    case IDC_WEBHELP: OnWebHelp(); return;
    default: return;
    }
}
