// The bolt-hole pattern: its parameters, the holes' paths and circles, the recorded step and its editing,
// and the measurement hole by hole.
#include "boltholegenerator.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include "autofeaturehost.h"
#include "dialogmarks.h"
#include "framework/core/trace.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/boltholeparam.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/ornmessagedlg.h"
#include "ornvik/ui/textformat.h"

IMPLEMENT_DYNAMIC(CBoltHoleGenerator, CSliceEditor)

namespace {
constexpr const char* kSection = "BOLT HOLE";
constexpr UINT kIdsStylusTooLarge = 2789, kIdsTooFewHits = 1502, kIdsMeasureCircle = 966, kIdsDiameter = 1088,
               kIdsRadius = 1090;
constexpr double kDegree = 0.01745329251994329, kRadian = 57.29577951308233;
constexpr int kKeySweepStart = 1001, kKeySweepStop = 1002, kKeyDirection = 999;

using K = DlgItemKind;
using B = CBoltHoleGenerator;
CDialogTemplate Template() {
    CDialogTemplate t{B::IDD, "Ornvik - Bolt Hole Generator", 400, 230, {}};
    // Adds a label and its edit field as a pair; the label sits 2 units lower, so row 22 has its
    // text at 24.
    auto row = [&](short y, const char* label, int id) {
        t.items.push_back({K::LText, -1, label, 7, short(y + 2), 75, 8});
        t.items.push_back({K::Edit, id, "", 85, y, 50, 12});
    };
    row(7, "Number of Holes :", B::IDC_HOLES);
    t.items.push_back({K::Picture, B::IDC_HOLES_FRAME, "", 135, 7, 10, 12, 0, true});
    row(22, "X Pattern Center :", B::IDC_CENTRE_X);
    row(37, "Y Pattern Center :", B::IDC_CENTRE_Y);
    row(52, "Z Pattern Center :", B::IDC_CENTRE_Z);
    row(67, "Pattern Radius :", B::IDC_PATTERN_RADIUS);
    row(82, "Pattern Start Angle :", B::IDC_START_ANGLE);
    t.items.insert(t.items.end(), {
        {K::LText, -1, "PCS Plane :", 7, 99, 75, 8},
        {K::RadioButton, B::IDC_PLANE_XY, "XY", 85, 98, 28, 10, WS_GROUP},
        {K::RadioButton, B::IDC_PLANE_YZ, "YZ", 115, 98, 28, 10},
        {K::RadioButton, B::IDC_PLANE_ZX, "ZX", 145, 98, 28, 10},
        {K::RadioButton, B::IDC_DIAMETER, "Diameter", 7, 113, 45, 10, WS_GROUP},
        {K::RadioButton, B::IDC_RADIUS, "Radius", 55, 113, 40, 10},
        {K::LText, B::IDC_SIZE_LABEL, "Diameter", 7, 129, 75, 8},
        {K::Edit, B::IDC_HOLE_SIZE, "", 85, 127, 50, 12},
    });
    row(142, "Hits :", B::IDC_HITS);
    t.items.push_back({K::Picture, B::IDC_HITS_FRAME, "", 135, 142, 10, 12, 0, true});
    row(157, "Data Point Depth :", B::IDC_DEPTH);
    row(172, "Clearance Height :", B::IDC_CLEARANCE);
    t.items.insert(t.items.end(), {
        {K::CheckBox, B::IDC_APPLY_TOL, "Apply Tolerance :", 7, 188, 75, 10},
        {K::CheckBox, B::IDC_PROGRAM_STEP, "Program Step :", 85, 188, 70, 10},
        {K::Picture, B::IDC_PICTURE, "", 160, 7, 232, 150},
        {K::LText, B::IDC_CLEARANCE_NOTE, "", 160, 162, 232, 8},
        {K::LText, B::IDC_NOTE2, "", 160, 173, 232, 8},
        {K::DefPushButton, IDOK, "OK", 7, 208, 45, 14},
        {K::PushButton, IDCANCEL, "Cancel", 55, 208, 45, 14},
        {K::PushButton, B::IDC_EXECUTE, "E&xecute/Close", 103, 208, 60, 14},
        {K::PushButton, B::IDC_ENTRY_IP, "Add &Entry IP", 166, 208, 55, 14},
        {K::PushButton, B::IDC_EXIT_IP, "Add Exit &IP", 224, 208, 55, 14},
        {K::PushButton, B::IDC_CLEARANCE_CS, "&Clearance CS", 282, 208, 58, 14},
        {K::PushButton, B::IDC_WEBHELP, "WebHelp", 343, 208, 45, 14},
    });
    return t;
}
const CDialogTemplateRegistration kTemplate(Template());

double Text(const CString& text) { return std::atof(text.c_str()); }
}  // namespace

// The base class starts with no hits and with plane -1. These values make the object usable before
// OnInitDialog loads the settings or a recorded step.
CBoltHoleGenerator::CBoltHoleGenerator(CAutoFeatureHost& host, CWnd* pParent) : CSliceEditor(IDD, host, pParent) {
    m_nHits = 4;
    m_nPlane = 0;
    m_dUnitFactor = 1.0;
}

CBoltHoleGenerator::~CBoltHoleGenerator() = default;

// From display units to internal lengths: with a unit factor of 25.4 the text 12.7 gives 0.5. Text
// that is not a number gives 0.
double CBoltHoleGenerator::TextLength(const CString& text) const { return Text(text) / m_dUnitFactor; }

void CBoltHoleGenerator::DoDataExchange(CDataExchange* pDX) {
    CSliceEditor::DoDataExchange(pDX);
    // A count, not a flag: OnInitDialog has already raised it when its UpdateData comes here, and
    // it must return to 1 then, not to 0.
    ++m_nQuiet;
    // The two counts pass through the dialog as text. On the way out the texts must be made before
    // the DDX_Text calls, and on the way in they can be parsed only after them.
    if (!pDX->m_bSaveAndValidate) {
        m_strHoles = FormatString("%d", m_nHoles);
        m_strHits = FormatString("%d", m_nHits);
    }
    DDX_Text(pDX, IDC_HOLES, m_strHoles);
    DDX_Text(pDX, IDC_CENTRE_X, m_strCentreText[0]);
    DDX_Text(pDX, IDC_CENTRE_Y, m_strCentreText[1]);
    DDX_Text(pDX, IDC_CENTRE_Z, m_strCentreText[2]);
    DDX_Text(pDX, IDC_PATTERN_RADIUS, m_strPatternRadius);
    DDX_Text(pDX, IDC_START_ANGLE, m_strStartAngle);
    DDX_Text(pDX, IDC_HOLE_SIZE, m_strHoleSize);
    DDX_Text(pDX, IDC_SIZE_LABEL, m_strSizeLabel);
    DDX_Text(pDX, IDC_HITS, m_strHits);
    DDX_Text(pDX, IDC_DEPTH, m_strDepth);
    DDX_Text(pDX, IDC_CLEARANCE, m_strClearance);
    if (pDX->m_bSaveAndValidate) {
        // Fewer than 1 hole is taken as the least pattern the spin button allows.
        m_nHoles = std::max(2, ParseHitCount(m_strHoles));
        // Not raised to a minimum as the holes are; a count below 3 gets as far as
        // GenerateHolePath, which refuses it.
        m_nHits = ParseHitCount(m_strHits);
        m_nPlane = IsDlgButtonChecked(IDC_PLANE_YZ) ? 1 : IsDlgButtonChecked(IDC_PLANE_ZX) ? 2 : 0;
        m_nSizeMode = IsDlgButtonChecked(IDC_RADIUS) ? 1 : 0;
        m_bApplyTolerance = IsDlgButtonChecked(IDC_APPLY_TOL) ? 1 : 0;
        m_bProgramStep = IsDlgButtonChecked(IDC_PROGRAM_STEP) ? 1 : 0;
    } else {
        static constexpr int kPlanes[3] = {IDC_PLANE_XY, IDC_PLANE_YZ, IDC_PLANE_ZX};
        CheckRadioButton(IDC_PLANE_XY, IDC_PLANE_YZ, kPlanes[std::clamp(m_nPlane, 0, 2)]);
        CheckDlgButton(IDC_DIAMETER, m_nSizeMode == 0);
        CheckDlgButton(IDC_RADIUS, m_nSizeMode != 0);
        CheckDlgButton(IDC_APPLY_TOL, m_bApplyTolerance != 0);
        CheckDlgButton(IDC_PROGRAM_STEP, m_bProgramStep != 0);
    }
    --m_nQuiet;
}

// Moves the settings copy, not the dialog's texts. Lengths are kept in internal units and the
// start angle in degrees, so the stored values do not depend on the display unit. ConstructHoles
// or OnExecute must have refreshed the copy before a save.
void CBoltHoleGenerator::LoadSaveSettings(bool save) {
    CProfile& profile = AfxGetProfile();
    if (!save) {
        m_nHoles = profile.GetProfileInt(kSection, "No Holes", 2);
        m_nHits = profile.GetProfileInt(kSection, "No Hits", 4);
        m_dSettingCentre[0] = profile.GetProfileDouble(kSection, "Pattern X", 0.0);
        m_dSettingCentre[1] = profile.GetProfileDouble(kSection, "Pattern Y", 0.0);
        m_dSettingCentre[2] = profile.GetProfileDouble(kSection, "Pattern Z", 0.0);
        m_dSettingPatternRadius = profile.GetProfileDouble(kSection, "Pattern Radial", 1.0);
        m_dSettingHoleRadius = profile.GetProfileDouble(kSection, "Hole Radius", 0.5);
        m_dSettingStart = profile.GetProfileDouble(kSection, "Start Angle", 0.0);
        m_dSettingDepth = profile.GetProfileDouble(kSection, "Depth", -0.1);
        m_dSettingClearance = profile.GetProfileDouble(kSection, "Clearance", 0.5);
        m_bApplyTolerance = profile.GetProfileInt(kSection, "Apply Tol", 0);
        m_nPlane = std::clamp(profile.GetProfileInt(kSection, "Plane", 0), 0, 2);
        // Despite the name of its key, a stored value other than 0 means radius, because
        // m_nSizeMode itself is written there.
        m_nSizeMode = profile.GetProfileInt(kSection, "Diameter", 0) ? 1 : 0;
        return;
    }
    profile.WriteProfileInt(kSection, "No Holes", m_nHoles);
    profile.WriteProfileInt(kSection, "No Hits", m_nHits);
    profile.WriteProfileDouble(kSection, "Pattern X", m_dSettingCentre[0]);
    profile.WriteProfileDouble(kSection, "Pattern Y", m_dSettingCentre[1]);
    profile.WriteProfileDouble(kSection, "Pattern Z", m_dSettingCentre[2]);
    profile.WriteProfileDouble(kSection, "Pattern Radial", m_dSettingPatternRadius);
    profile.WriteProfileDouble(kSection, "Hole Radius", m_dSettingHoleRadius);
    profile.WriteProfileDouble(kSection, "Start Angle", m_dSettingStart);
    profile.WriteProfileDouble(kSection, "Depth", m_dSettingDepth);
    profile.WriteProfileDouble(kSection, "Clearance", m_dSettingClearance);
    profile.WriteProfileInt(kSection, "Apply Tol", m_bApplyTolerance);
    profile.WriteProfileInt(kSection, "Plane", m_nPlane);
    profile.WriteProfileInt(kSection, "Diameter", m_nSizeMode);
}

// The texts from the settings copy (or the edited record's values, loaded into it).
void CBoltHoleGenerator::ShowTexts() {
    for (int i = 0; i < 3; ++i) m_strCentreText[i] = FormatLength(m_dSettingCentre[i]);
    m_strPatternRadius = FormatLength(m_dSettingPatternRadius);
    m_strStartAngle = FormatString("%.*f", LengthPrecision(), m_dSettingStart);
    // The copy holds a radius in both modes: 0.5 is shown as 1 when diameters are chosen, before
    // the unit factor is applied.
    m_strHoleSize = FormatLength(m_nSizeMode ? m_dSettingHoleRadius : 2.0 * m_dSettingHoleRadius);
    m_strSizeLabel = AfxLoadString(m_nSizeMode ? kIdsRadius : kIdsDiameter);
    m_strDepth = FormatLength(m_dSettingDepth);
    m_strClearance = FormatLength(m_dSettingClearance);
}

BOOL CBoltHoleGenerator::OnInitDialog() {
    ++m_nQuiet;
    CSliceEditor::OnInitDialog();
    SetHelpTopic(IDD);
    const int heights[3] = {16, 12, 16};
    for (int i = 0; i < 3; ++i)
        if (!m_patternFonts[i].CreateFont(heights[i], 0, 0, 0, i == 0 ? FW_BOLD : 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"))
            TRACE("CBoltHoleGenerator: a preview font cannot be created\n");
    DWORD flags = systemState.generalFlags.GetWord();
    m_dUnitFactor = GetUnitFactor(&flags);
    // LoadEditStep replaces the unit factor set just above with that of the step, and the texts
    // are formatted with whichever is in force. The factor, the values, the texts and UpdateData
    // must therefore follow in this order.
    const bool editing = LoadEditStep();
    if (!editing) LoadSaveSettings(false);
    ShowTexts();
    UpdateData(FALSE);
    AttachSpinButton(*this, m_holesSpin, IDC_HITS_SPIN, IDC_HOLES, 32767, m_nHoles);
    m_holesSpin.SetRange32(2, 32767);
    AttachSpinButton(*this, m_hitsSpin, IDC_HITS_SPIN, IDC_HITS, 32767, m_nHits);
    m_hitsSpin.SetRange32(3, 32767);
    // A recorded pattern keeps its number of holes and its plane: UpdateHoleFeature finds each
    // circle by its index in the stored ids, and no circle is made or removed while editing.
    if (editing)
        for (int id : {int(IDC_HOLES), int(IDC_PLANE_XY), int(IDC_PLANE_YZ), int(IDC_PLANE_ZX), int(IDC_PROGRAM_STEP),
                       int(IDC_ENTRY_IP), int(IDC_EXIT_IP), int(IDC_EXECUTE), int(IDC_CLEARANCE_CS)})
            if (CWnd* control = GetDlgItem(id)) control->EnableWindow(FALSE);
    ShowClearanceLabels();
    --m_nQuiet;
    RedrawPicture();
    return TRUE;
}

// Asks the step for its record on each call instead of keeping a pointer to it. Null when no step
// is being edited or the step has no such record.
CBoltHoleParam* CBoltHoleGenerator::EditRecord() const {
    return m_pEditStep && m_pEditStep->attributes ? m_pEditStep->attributes->GetBoltHoleParam() : nullptr;
}

// False means a new pattern, and the caller then loads the saved settings instead. m_pEditStep is
// set only once a record has been found, so a step id without one does not count as editing here.
bool CBoltHoleGenerator::LoadEditStep() {
    m_pEditStep = nullptr;
    const MainObject* program = GetHost().Features().GetProgramObject(1);
    ent_tp* step = m_nEditStepId && program ? program->FindFeatureById(m_nEditStepId) : nullptr;
    const CBoltHoleParam* record = step && step->attributes ? step->attributes->GetBoltHoleParam() : nullptr;
    if (!record) return false;
    m_pEditStep = step;
    m_dUnitFactor = step->GetUnitFactor();
    m_nHoles = record->holeCount;
    m_nHits = record->hitsPerHole;
    m_nPlane = std::clamp(int(record->plane), 0, 2);
    m_nSizeMode = record->sizeMode ? 1 : 0;
    m_nEntryIp = record->entryClearanceCs;
    m_nExitIp = record->exitClearanceCs;
    m_bApplyTolerance = record->applyTolerance;
    // The record keeps radians while the dialog shows degrees; FillRecord writes m_dStart, which
    // is in radians again.
    m_dSettingStart = record->startAngle * kRadian;
    m_dSettingPatternRadius = record->patternRadius;
    m_dSettingHoleRadius = record->holeRadius;
    m_dSettingDepth = record->depth;
    m_dSettingClearance = record->clearanceHeight;
    std::copy(record->centre, record->centre + 3, m_dSettingCentre);
    return true;
}

// Reads the size text according to the current mode: the text 0.5 means a radius of 0.5, or of
// 0.25 when it is a diameter.
double CBoltHoleGenerator::GetHoleRadius() const {
    const double size = TextLength(m_strHoleSize);
    return m_nSizeMode ? size : size / 2.0;
}

bool CBoltHoleGenerator::CheckHoleSize() {
    const double diameter = 2.0 * GetHoleRadius();
    const double stylus = 2.0 * GetCurrentStylusRadius();
    // The hole must be wider than the ball by at least 0.01 in internal units. A ball of 0.2 is
    // accepted for a hole of 0.25 and refused for one of 0.205.
    if (stylus + 0.01 <= diameter) return true;
    COrnMessageDlg message(this);
    message.SetButtons(MB_OK).SetMessage(kIdsStylusTooLarge);
    message.DoModal();
    return false;
}

// Turns the fields into the internal values that the other methods work with, and sets the working
// plane and the size mode for the whole program. Returns 1, or -4 after a message when the stylus
// does not fit; the pattern values then keep their former contents.
int CBoltHoleGenerator::ReadParams() {
    if (IsWindow()) UpdateData(TRUE);
    // ExecuteNextHole counts this down; it has no effect on ConstructHoles.
    m_nRemaining = m_nHoles;
    if (!CheckHoleSize()) return -4;
    m_dStart = Text(m_strStartAngle) * kDegree;
    // The holes always share the full circle evenly: six holes stand 60 degrees apart.
    // DoDataExchange lets no count below 2 through from the dialog.
    m_dHoleStep = (360.0 / m_nHoles) * kDegree;
    static constexpr char kPlaneCodes[3] = {'2', '6', '4'};
    systemState.workingPlane = kPlaneCodes[std::clamp(m_nPlane, 0, 2)];
    m_dDepth = TextLength(m_strDepth);
    m_dClearance = TextLength(m_strClearance);
    m_dPatternRadius = TextLength(m_strPatternRadius);
    for (int i = 0; i < 3; ++i) m_dPatternCentre[i] = TextLength(m_strCentreText[i]);
    m_dHoleRadius = GetHoleRadius();
    systemState.insideSize = 1;
    systemState.radiusSize = m_nSizeMode ? 1 : 0;
    return 1;
}

// Needs the values from ReadParams. With a pattern centre of (1, 1), a radius of 2, a start of 0
// and four holes in XY, hole 1 lies at 90 degrees, which is (1, 3). All holes share the pattern
// centre's level on the normal axis.
void CBoltHoleGenerator::HoleCentre(int i, double* centre) const {
    int u, v, w;
    PlaneAxes(m_nPlane, u, v, w);
    const double angle = m_dStart + i * m_dHoleStep;
    centre[u] = m_dPatternCentre[u] + m_dPatternRadius * std::cos(angle);
    centre[v] = m_dPatternCentre[v] + m_dPatternRadius * std::sin(angle);
    centre[w] = m_dPatternCentre[w];
}

// Makes the path and the nominal hits of one hole. Returns 1, -2 for fewer than 3 hits or -4 for a
// hole without a radius. The hole size and depth come from the texts, not from the members, so the
// texts must be up to date.
int CBoltHoleGenerator::GenerateHolePath(const double* centre, int i, double clearanceHeight) {
    const int n = m_nHits;
    if (n < 3) return -2;
    ClearHits();
    CFeatureHost& features = GetHost().Features();
    // Whatever path is still pending is lost here, so the path of the hole before must have been
    // taken over or driven by now.
    delete features.pendingPath;
    features.pendingPath = new CPmacArray;
    // The taught lead-in precedes only the first hole; the later ones start from the hole before.
    if (i == 0) *features.pendingPath = m_leadIn;
    m_dStartAngle = 0.0;
    m_dStopAngle = (360.0 / n) * kDegree;
    const double radius = GetHoleRadius();
    if (radius <= kMinimumRadius) return -4;
    // The distance of the ball's centre from the hole's axis at contact. With a hole radius of
    // 0.25, a tip of 0.05 and a stand-off of 0.1, contact is at 0.2 and the approach at 0.1.
    m_dContactRadius = radius - GetCurrentStylusRadius();
    double approach = m_dContactRadius - m_dStandOff;
    // A negative radius would place each approach point across the axis from its hit, so it is
    // replaced with a small positive one.
    if (approach < 0.0) approach = 0.001;
    int u, v, w;
    PlaneAxes(m_nPlane, u, v, w);
    // The depth is added to the centre's level, so a hit below it needs a negative depth, such as
    // the default of -0.1.
    const double level = centre[w] + TextLength(m_strDepth);
    const double step = (360.0 / n) * kDegree;
    auto at = [&](double angle, double r, double* out) {
        out[u] = centre[u] + r * std::cos(angle);
        out[v] = centre[v] + r * std::sin(angle);
        out[w] = level;
    };
    auto add = [&](int kind, const double* position) {
        CPmacPt* point = AppendPoint(kind, position, GetHost().Features().pcs.current, 0.0, m_nStylus);
        point->SetCurrentProbe();
    };
    double a[3];
    for (int k = 0; k < n; ++k) {
        const double phi = k * step;
        at(phi, approach, a);
        double nominal[3], machine[3];
        at(phi, m_dContactRadius, nominal);
        // The nominal hit is the centre of the ball at contact, in machine coordinates, whereas
        // the path points stay in the current coordinate system.
        GetHost().Features().pcs.PcsToMcs(machine, nominal, GetHost().Features().pcs.current, 1);
        m_host.AddHit(std::int16_t(m_nStylus), '5', machine);
        // Away from the hole's axis at the hit level, past the surface by the over-travel.
        double target[3];
        const double push = overTravel + m_dStandOff;
        at(phi, approach + push, target);
        // Lets the probe come down at the first approach point from the clearance height, which
        // counts from the hole's centre and not from the hit level. Left out for a height of 0, or
        // when an entry point on a clearance system was chosen.
        if (k == 0 && clearanceHeight != 0.0 && m_nEntryIp < 0) {
            double above[3] = {a[0], a[1], a[2]};
            above[w] = centre[w] + clearanceHeight;
            add(CPmacPt::kIP, above);
        }
        add(CPmacPt::kSO, a);
        add(CPmacPt::kMP, target);
        add(CPmacPt::kSO, a);
    }
    // Here a still holds the last approach point, so the probe rises straight up from it. Four
    // hits with both height points make 1 + 12 + 1 = 14 points, besides the lead-in.
    if (clearanceHeight != 0.0 && m_nExitIp < 0) {
        a[w] = centre[w] + clearanceHeight;
        add(CPmacPt::kIP, a);
    }
    return 1;
}

// The nominals and limits for one hole in display units: lengths are multiplied by f, angles are
// not. The size comes first, then the position, either polar or as the two axes of the plane. The
// coordinate along the normal gets no tolerance.
std::vector<CBoltHoleGenerator::HoleTolerance> CBoltHoleGenerator::HoleTolerances(const double* centre,
                                                                                  double f) const {
    const DefaultTolerances& tol = defaultTolerances[std::clamp(toleranceColumn, 0, kToleranceColumns - 1)];
    std::vector<HoleTolerance> out;
    out.push_back({'R', (m_nSizeMode ? m_dHoleRadius : 2.0 * m_dHoleRadius) * f, tol.plusDiameter * f,
                   tol.minusDiameter * f});
    int u, v, w;
    PlaneAxes(m_nPlane, u, v, w);
    // Taken from the origin of the coordinate system, not from the pattern centre: a hole at (3,
    // 4) has the distance 5 and the angle 53.13 degrees.
    if (systemState.generalFlags.TestBits(Bitflags::Polar)) {
        out.push_back({'E', std::hypot(centre[u], centre[v]) * f, tol.plusRadial * f, tol.minusRadial * f});
        out.push_back({'W', std::atan2(centre[v], centre[u]) * kRadian, tol.plusAngle, tol.minusAngle});
        return out;
    }
    const HoleTolerance axes[3] = {{'X', centre[0] * f, tol.plusX * f, tol.minusX * f},
                                   {'Y', centre[1] * f, tol.plusY * f, tol.minusY * f},
                                   {'Z', centre[2] * f, tol.plusZ * f, tol.minusZ * f}};
    static constexpr int kAxes[3][2] = {{0, 1}, {1, 2}, {2, 0}};
    for (int axis : kAxes[std::clamp(m_nPlane, 0, 2)]) out.push_back(axes[axis]);
    return out;
}

// Sets every letter without asking whether tolerances are wanted; the callers test
// m_bApplyTolerance first.
void CBoltHoleGenerator::ApplyTolerances(ent_tp* circle, const double* centre) const {
    if (!circle) return;
    for (const HoleTolerance& t : HoleTolerances(centre, circle->GetUnitFactor()))
        circle->SetTolerance(t.letter, t.nominal, t.plus, t.minus, 1, false);
}

// The circle's own limits stay; with the box off only the letters it has get their new nominals, with the
// box on the letters it lacks get the current column's limits.
void CBoltHoleGenerator::WriteEditedTolerances(ent_tp* circle, const double* centre) const {
    double table[kTolTableSize];
    // The table is fetched once before the loop, so the limits written for one letter do not
    // affect the test for the next.
    circle->GetToleranceTable(table);
    for (const HoleTolerance& t : HoleTolerances(centre, circle->GetUnitFactor())) {
        const int row = ent_tp::ToleranceRow(t.letter);
        // A letter without a row in the table is passed over.
        if (row < 0) continue;
        const double* own = table + row * kTolTableColumns;
        if (own[3] != 0.0) {
            const double f = circle->GetUnitFactor();
            circle->SetTolerance(t.letter, t.nominal, own[1] * f, own[2] * f, 1, false);
        } else if (m_bApplyTolerance) {
            circle->SetTolerance(t.letter, t.nominal, t.plus, t.minus, 1, false);
        }
    }
}

// Written in three places: for a constructed circle, for an edited one, and into the program's
// pending attributes before a hole is measured.
void CBoltHoleGenerator::WriteHoleAttributes(CDataArray& attributes) const {
    // Hit 0 of each hole lies at angle 0, whatever the start angle of the pattern. With 4 hits the
    // last one is at 3 * 360 / 4 = 270.
    attributes.SetBasicDouble(kKeySweepStart, 0.0);
    // The angle of the last hit in degrees, as the automatic circle reads it.
    attributes.SetBasicDouble(kKeySweepStop, (m_nHits - 1) * 360.0 / m_nHits);
    attributes.SetBasicInt(kKeyDirection, m_nDirection);
}

// Leaves out the number of holes and the ids, so that editing a step keeps its links to its
// circles. The values are those of the last ReadParams.
void CBoltHoleGenerator::FillRecord(CBoltHoleParam& record) const {
    record.hitsPerHole = m_nHits;
    record.plane = m_nPlane;
    record.sizeMode = m_nSizeMode;
    record.entryClearanceCs = m_nEntryIp;
    record.exitClearanceCs = m_nExitIp;
    record.applyTolerance = m_bApplyTolerance;
    record.startAngle = m_dStart;
    record.patternRadius = m_dPatternRadius;
    record.holeRadius = m_dHoleRadius;
    record.depth = m_dDepth;
    record.clearanceHeight = m_dClearance;
    std::copy(m_dPatternCentre, m_dPatternCentre + 3, record.centre);
}

void CBoltHoleGenerator::CreateProgramStep() {
    m_nCreatedStepId = 0;
    // Cleared even when no step is made, so that no ids of an earlier run remain and
    // LinkHolesToStep finds no step to link.
    m_holeIds.clear();
    if (!m_bProgramStep || IsEditing() || !m_links.createStep) return;
    ent_tp* step = m_links.createStep(kEditCommand);
    if (!step) return;
    if (!step->attributes) step->attributes = new CDataArray;
    CBoltHoleParam record;
    // The number of ids is provisional; LinkHolesToStep sets it to the circles that were really
    // made.
    record.holeCount = record.idCount = m_nHoles;
    FillRecord(record);
    step->attributes->SetBoltHoleParam(record);
    if (m_links.outputFeature) m_links.outputFeature(step);
    GetHost().Features().ShowPrompt(step->GetStepText());
    if (m_links.saveRecovery) m_links.saveRecovery();
    // The step is made before its circles so that ConstructHoles can write this id into each of
    // them.
    m_nCreatedStepId = int(step->GetUniqueId());
}

void CBoltHoleGenerator::LinkHolesToStep() {
    if (!m_nCreatedStepId) return;
    const MainObject* program = GetHost().Features().GetProgramObject(1);
    // The step is looked up again by its id instead of through a pointer kept since it was made.
    // Nothing is linked when it can no longer be found.
    ent_tp* step = program ? program->FindFeatureById(m_nCreatedStepId) : nullptr;
    CBoltHoleParam* record = step && step->attributes ? step->attributes->GetBoltHoleParam() : nullptr;
    if (!record) return;
    // The ids the circles received: a skipped hole leaves no gap that would link an unrelated record.
    record->holeIds = m_holeIds;
    record->idCount = std::int32_t(m_holeIds.size());
    for (std::uint32_t id : m_holeIds)
        if (ent_tp* circle = program->FindFeatureById(int(id))) {
            // Each circle found counts one more reference, and its attributes point back to the
            // step. Circles measured by the machine get this back reference only here.
            ent_tp::AddReference(circle);
            if (!circle->attributes) circle->attributes = new CDataArray;
            circle->attributes->SetBasicInt(kKeyBoltHoleRef, m_nCreatedStepId);
        }
    if (m_links.fillResults) m_links.fillResults();
}

// Carries the new values into the circle already stored for hole i, in place of making a new one.
// The path must have been generated just before. An index without a stored id, or an id that is no
// longer in the program, changes nothing in the program.
void CBoltHoleGenerator::UpdateHoleFeature(int i) {
    const CBoltHoleParam* record = EditRecord();
    const MainObject* program = GetHost().Features().GetProgramObject(1);
    if (!record || !program || i < 0 || i >= int(record->holeIds.size())) return;
    ent_tp* circle = program->FindFeatureById(int(record->holeIds[std::size_t(i)]));
    if (!circle) return;
    double centre[3];
    HoleCentre(i, centre);
    std::copy(centre, centre + 3, circle->location);
    // Converted through the circle's own slot, not the current one.
    GetHost().Features().pcs.PcsToMcs(circle->block.circle.centre, centre, circle->pcsSlot, 1);
    circle->block.circle.radius = m_dHoleRadius;
    CFeatureHost& features = GetHost().Features();
    if (!circle->motionPath) circle->motionPath = new CPmacArray;
    *circle->motionPath = PendingPath();
    delete features.pendingPath;
    // Must be null after the delete, because GenerateHolePath deletes the pending path again for
    // the next hole.
    features.pendingPath = nullptr;
    // Counted from the new path, since the number of hits may have been changed.
    circle->pointCount = circle->motionPath->CountMP();
    if (features.session.HasHits()) circle->TakeHits(features.session);
    if (!circle->attributes) circle->attributes = new CDataArray;
    WriteHoleAttributes(*circle->attributes);
    WriteEditedTolerances(circle, centre);
}

void CBoltHoleGenerator::UpdateEditStep() {
    if (CBoltHoleParam* record = EditRecord()) FillRecord(*record);
}

// Makes the circles from their nominal values without moving the machine, or updates them when a
// step is edited. False only when the parameters are refused, before any hole is touched.
bool CBoltHoleGenerator::ConstructHoles() {
    if (ReadParams() != 1) return false;
    CFeatureHost& features = GetHost().Features();
    for (int i = 0; i < m_nHoles; ++i) {
        double centre[3], machine[3];
        HoleCentre(i, centre);
        GetHost().Features().pcs.PcsToMcs(machine, centre, GetHost().Features().pcs.current, 1);
        systemState.generalFlags.SetBits(Bitflags::TaughtPath, true);
        // A hole without a path is skipped and the others go on; its id is then not in m_holeIds
        // either.
        if (GenerateHolePath(centre, i, m_dClearance) != 1) continue;
        if (IsEditing()) {
            UpdateHoleFeature(i);
            continue;
        }
        // These points are placed around the pending path, so they need the path to be there, and
        // they must be in it before the circle is made.
        AddClearanceEntryIp();
        AddClearanceExitIp();
        CircleParams p;
        std::copy(centre, centre + 3, p.location);
        std::copy(machine, machine + 3, p.centre);
        p.normal[2] = 1.0;
        p.radius = m_dHoleRadius;
        p.startAngle = 0.0;
        p.sweepAngle = 2.0 * std::numbers::pi;
        p.slot = GetHost().Features().pcs.current;
        p.sizeMode = GetSizeReportMode();
        p.method = 'M';
        p.plane = systemState.workingPlane;
        p.flags = &systemState.generalFlags;
        p.session = &features.session;
        p.approach = 'C';
        p.kind = kKindCircle;
        ent_tp* circle = NewCircleFeature(features, p);
        if (!circle) continue;
        circle->pointCount = m_nHits;
        if (!circle->attributes) circle->attributes = new CDataArray;
        WriteHoleAttributes(*circle->attributes);
        if (m_nCreatedStepId) circle->attributes->SetBasicInt(kKeyBoltHoleRef, m_nCreatedStepId);
        if (m_bApplyTolerance) ApplyTolerances(circle, centre);
        AddFeature(features, circle);
        m_holeIds.push_back(circle->GetUniqueId());
        if (m_links.outputFeature) m_links.outputFeature(circle);
        // The next circle receives the same session, so the hits of this one must not remain in
        // it.
        features.session.ClearHits();
        if (m_links.drawFeature) m_links.drawFeature(int(circle->GetUniqueId()));
    }
    m_dSettingHoleRadius = m_dHoleRadius;
    std::copy(m_dPatternCentre, m_dPatternCentre + 3, m_dSettingCentre);
    m_dSettingPatternRadius = m_dPatternRadius;
    // Taken from the text because the settings keep degrees, while m_dStart is in radians.
    m_dSettingStart = Text(m_strStartAngle);
    m_dSettingDepth = m_dDepth;
    m_dSettingClearance = m_dClearance;
    return true;
}

void CBoltHoleGenerator::OnOK() {
    // Checked before the step is made, so that refused parameters leave no step behind in the
    // program. ConstructHoles reads them again.
    if (ReadParams() != 1) return;
    CreateProgramStep();
    if (!ConstructHoles()) return;
    // Does nothing while editing, because CreateProgramStep has then left the id of the new step
    // at 0.
    LinkHolesToStep();
    if (IsEditing()) UpdateEditStep();
    LoadSaveSettings(true);
    if (IsEditing() && m_links.redrawGraphics) m_links.redrawGraphics();
    if (m_links.fillResults) m_links.fillResults();
    if (m_links.saveRecovery) m_links.saveRecovery();
    CSliceEditor::OnOK();
}

void CBoltHoleGenerator::OnExecute() {
    if (ReadParams() != 1) return;
    // Without hole paths the run would wait for ever on a circle that never comes.
    if (m_nHits < 3) {
        AfxMessageBox(AfxLoadString(kIdsTooFewHits).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CFeatureHost& features = GetHost().Features();
    // 1 stands for a hole still being measured; ExecuteNextHole goes on to take over a circle only
    // at 2.
    features.autoFeatureState = 1;
    // Remembered here and put back by EndRun, which both the normal end and OnCancel go through.
    m_bTolerancingBefore = systemState.tolerancingOn;
    systemState.tolerancingOn = 0;
    m_bRunning = true;
    CreateProgramStep();
    m_dSettingHoleRadius = m_dHoleRadius;
    std::copy(m_dPatternCentre, m_dPatternCentre + 3, m_dSettingCentre);
    m_dSettingPatternRadius = m_dPatternRadius;
    m_dSettingStart = Text(m_strStartAngle);
    m_dSettingDepth = m_dDepth;
    m_dSettingClearance = m_dClearance;
    // Starts the first hole; from then on OnTimer calls it once for each hole that is done.
    ExecuteNextHole();
}

void CBoltHoleGenerator::ExecuteNextHole() {
    CFeatureHost& features = GetHost().Features();
    // The first call comes with state 1 and has no circle to collect. Later calls find the circle
    // as the last feature and add its id, and its tolerances if wanted, before the next hole moves
    // on.
    if (features.autoFeatureState == 2) {
        ent_tp* measured = LastFeature();
        if (measured && m_nCurrentHole >= 0) {
            m_holeIds.push_back(measured->GetUniqueId());
            if (m_bApplyTolerance) {
                double centre[3];
                HoleCentre(m_nCurrentHole, centre);
                ApplyTolerances(measured, centre);
            }
            if (m_links.refreshResults) m_links.refreshResults();
        }
    }
    // Reached one call after the last hole was started, so that its circle has been collected
    // above before the step is linked to the ids.
    if (m_nRemaining < 0) {
        LinkHolesToStep();
        LoadSaveSettings(true);
        if (m_links.saveRecovery) m_links.saveRecovery();
        EndRun();
        CSliceEditor::OnOK();
        return;
    }
    features.autoFeatureState = 1;
    m_nCurrentHole = m_nHoles - m_nRemaining;
    PrepareHole(m_nCurrentHole);
    // With three holes the count runs 3, 2, 1 while the holes 0, 1 and 2 are started. The third
    // start turns it into -1 instead of 0, the sign by which the next call ends the run.
    if (--m_nRemaining == 0) m_nRemaining = -1;
    RunPath();
    SetTimer(kTimerPoll, kPollMs);
}

// Prepares the path as ConstructHoles does, but makes no circle: it sets the circle generator as
// the current command and leaves the attributes pending in the program for the circle that the
// measurement brings.
void CBoltHoleGenerator::PrepareHole(int i) {
    double centre[3];
    HoleCentre(i, centre);
    systemState.generalFlags.SetBits(Bitflags::TaughtPath, true);
    if (GenerateHolePath(centre, i, m_dClearance) != 1) return;
    AddClearanceEntryIp();
    AddClearanceExitIp();
    CFeatureHost& features = GetHost().Features();
    features.ShowPrompt(FormatString(AfxLoadString(kIdsMeasureCircle).c_str(), m_nSizeMode ? "IR" : "ID"));
    features.session.command = kCircleGenerator;
    if (MainObject* program = features.GetProgramObject(1)) {
        // A fresh array, so that nothing left from the hole before gets mixed with these
        // attributes.
        program->DeleteDataArray();
        program->CreateDataArray();
        WriteHoleAttributes(*program->pendingAttributes);
    }
}

void CBoltHoleGenerator::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kTimerPoll) {
        // Stopped before the work, so that no second tick can start another hole meanwhile.
        // ExecuteNextHole sets the timer again unless the run is over; the other branch sets it
        // here.
        KillTimer(kTimerPoll);
        // The hole's circle is complete before its path has run out: the next path waits for the end.
        if (GetHost().Features().autoFeatureState == 2 && !m_host.IsPathRunning()) ExecuteNextHole();
        else SetTimer(kTimerPoll, kPollMs);
    }
    CSliceEditor::OnTimer(nIDEvent);
}

// Tolerancing as it was, and no automatic circle left as the current command.
void CBoltHoleGenerator::EndRun() {
    // Without a run there is no remembered tolerancing to put back, so a cancel before Execute, or
    // a second call, changes nothing.
    if (!m_bRunning) return;
    m_bRunning = false;
    systemState.tolerancingOn = m_bTolerancingBefore;
    GetHost().Features().session.command = 0;
}

void CBoltHoleGenerator::OnCancel() {
    // The polling stops first, so that no tick can start another hole while the dialog closes.
    // Circles already measured stay in the program.
    KillTimer(kTimerPoll);
    GetHost().Features().autoFeatureState = 0;
    EndRun();
    CSliceEditor::OnCancel();
}
