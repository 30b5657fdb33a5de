/*
 * Runs the dialog pages on which a user picks a geometric characteristic for a feature and what to
 * measure it against. The pages keep little themselves: a click or edit is stored in the shared
 * COrnTolWizard, and radios and sheet buttons are then worked out again from its state. The first
 * page takes characteristic and reference, which can make the wizard rebuild the pages after it;
 * the others take a datum axis or plane, an angle plane and a length. Finish calls the wizard's
 * Evaluate, so the choices must be stored by then.
 */
#include "ornvik/tolerance/orntolpages.h"
#include <cmath>
#include <cstdlib>
#include "framework/gui/controls.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/enttp.h"
#include "ornvik/tolerance/orntol.h"
#include "ornvik/ui/textformat.h"

IMPLEMENT_DYNAMIC(COrnTolPage, COrnTolWizardPage)
IMPLEMENT_DYNAMIC(COrnTolRefPage, COrnTolWizardPage)
IMPLEMENT_DYNAMIC(COrnTolAngRefPage, COrnTolWizardPage)
IMPLEMENT_DYNAMIC(CParPerPage, COrnTolWizardPage)

namespace {
using P = COrnTolPage;
using R = COrnTolRefPage;
using A = COrnTolAngRefPage;

// The characteristic radios in group order; radio i chooses characteristic i + 1, the last is symmetry.
constexpr UINT kCharacteristicRadios[] = {P::IDC_STRAIGHTNESS,    P::IDC_FLATNESS,    P::IDC_CIRCULARITY,
                                          P::IDC_CYLINDRICITY,    P::IDC_ANGULARITY,  P::IDC_PERPENDICULARITY,
                                          P::IDC_PARALLELISM,     P::IDC_CONCENTRICITY, P::IDC_SYMMETRY};
// Parallel to kCharacteristicRadios, as are the labels below: FirstPageTemplate reads all three
// with one index, so order and length must match. The ampersand makes the letter a keyboard
// mnemonic.
constexpr const char* kCharacteristicKeys[] = {"&s", "&f", "&c", "&y", "&a", "&p", "&r", "&o", "&m"};
constexpr const char* kCharacteristicLabels[] = {"Straightness",     "Flatness",    "Circularity",
                                                 "Cylindricity",     "Angularity",  "Perpendicularity",
                                                 "Parallelism",      "Concentricity", "Symmetry"};
// Also the bound of the loops that enable or look up characteristics. Symmetry must stay outside
// them, as SetCharacteristic asserts a value no higher than concentricity.
constexpr int kSymmetryRadio = 8;

CDialogTemplate FirstPageTemplate() {
    CDialogTemplate t{P::IDD, "Geometric Tolerancing", 250, 170, {}};
    t.items = {
        {DlgItemKind::LText, int(P::IDC_FEATURE), "", 7, 7, 110, 10},
        {DlgItemKind::LText, int(P::IDC_DESCRIPTION), "", 7, 20, 110, 10, SS_NOPREFIX},
        {DlgItemKind::GroupBox, -1, "Reference to:", 125, 4, 118, 62},
        {DlgItemKind::RadioButton, int(P::IDC_REF_PCS), "&1", 132, 16, 20, 10, WS_GROUP},
        {DlgItemKind::RadioButton, int(P::IDC_REF_LAST), "&2", 132, 30, 20, 10},
        {DlgItemKind::RadioButton, int(P::IDC_REF_NUMBER), "&3", 132, 44, 20, 10},
        {DlgItemKind::LText, -1, "PCS", 155, 17, 60, 10},
        {DlgItemKind::LText, int(P::IDC_LAST_LABEL), "Last Feature", 155, 31, 80, 10},
        {DlgItemKind::Edit, int(P::IDC_NUMBER), "", 155, 44, 40, 12, WS_DISABLED},
    };
    for (int i = 0; i < int(std::size(kCharacteristicRadios)); ++i) {
        const short y = short(72 + 10 * i);
        t.items.push_back({DlgItemKind::RadioButton, int(kCharacteristicRadios[i]), kCharacteristicKeys[i], 12, y, 24,
                           9, DWORD(i == 0 ? WS_GROUP : 0) | DWORD(i == kSymmetryRadio ? WS_DISABLED : 0)});
        t.items.push_back({DlgItemKind::LText, -1, kCharacteristicLabels[i], 40, y, 100, 9});
    }
    return t;
}

// One radio index serves kAxisRadios, kAxisCodes, kAxisTexts and the array filled by EnabledAxes,
// so a change of order must be made in all four.
constexpr UINT kAxisRadios[] = {R::IDC_X, R::IDC_Y, R::IDC_Z, R::IDC_XY, R::IDC_ZX, R::IDC_YZ, R::IDC_ORIGIN};
constexpr int kAxisCodes[] = {kDatumAxisX, kDatumAxisY, kDatumAxisZ, kDatumPlaneXY, kDatumPlaneZX, kDatumPlaneYZ,
                              kDatumOrigin};
constexpr const char* kAxisTexts[] = {"&1. X Axis", "&2. Y Axis", "&3. Z Axis", "&4. PCS XY", "&5. PCS ZX",
                                      "&6. PCS YZ", "&7. PCS Origin"};

CDialogTemplate RefPageTemplate() {
    CDialogTemplate t{R::IDD, "Select PCS Reference", 250, 170, {}};
    for (int i = 0; i < 7; ++i)
        t.items.push_back({DlgItemKind::RadioButton, int(kAxisRadios[i]), kAxisTexts[i], 20, short(12 + 16 * i), 120,
                           10, i == 0 ? WS_GROUP : 0});
    return t;
}

constexpr UINT kPlaneRadios[] = {A::IDC_XY, A::IDC_ZX, A::IDC_YZ};
constexpr int kPlaneCodes[] = {kDatumPlaneXY, kDatumPlaneZX, kDatumPlaneYZ};

const CDialogTemplateRegistration kTemplates[] = {
    CDialogTemplateRegistration(FirstPageTemplate()),
    CDialogTemplateRegistration(RefPageTemplate()),
    CDialogTemplateRegistration({A::IDD, "Angle Reference", 250, 170, {
        {DlgItemKind::GroupBox, -1, "Select Angle Reference", 12, 8, 140, 66},
        {DlgItemKind::RadioButton, int(A::IDC_XY), "&1. AX/Y", 24, 22, 100, 10, WS_GROUP},
        {DlgItemKind::RadioButton, int(A::IDC_ZX), "&2. AZ/X", 24, 38, 100, 10},
        {DlgItemKind::RadioButton, int(A::IDC_YZ), "&3. AY/Z", 24, 54, 100, 10},
    }}),
    CDialogTemplateRegistration({CParPerPage::IDD, "Enter Length", 250, 170, {
        {DlgItemKind::LText, -1, "Enter Length to be evaluated:", 12, 20, 120, 10},
        {DlgItemKind::Edit, int(CParPerPage::IDC_LENGTH), "", 136, 18, 60, 12},
    }}),
};

// The terminating zero ends the loop without being compared, so a zero character belongs to no
// set; strchr would report a match.
bool IsOneOf(char c, const char* set) {
    for (; *set; ++set)
        if (*set == c) return true;
    return false;
}

CString PlaneName(char c) {
    if (IsOneOf(c, "2A")) return "XY";
    if (IsOneOf(c, "4C")) return "ZX";
    if (IsOneOf(c, "6B")) return "YZ";
    return CString();
}

// The axis code decides if it names an axis; otherwise the largest absolute component of the
// normal does, ties going to X, then Y. A normal of (0, -0.6, 0.8) gives Z.
CString PlaneAxis(const ent_tp& f) {
    const char c = f.axisCode;
    if (IsOneOf(c, "19")) return "Y";
    if (IsOneOf(c, "28")) return "Z";
    if (IsOneOf(c, "46")) return "X";
    const double* n = f.block.plane.normal;
    const double x = std::fabs(n[0]), y = std::fabs(n[1]), z = std::fabs(n[2]);
    return x >= y && x >= z ? "X" : y >= z ? "Y" : "Z";
}

// The toleranced feature as the first page names it; empty for kinds shown by their number alone.
CString DescribeToleranced(const ent_tp& f) {
    const CString size = SizeModeLabel(f.GetSizeMode());
    // Only the digits count here, while PlaneName also takes letters: a circle with 'A' is
    // described as 3D, but a line with 'A' as a 2D XY line.
    const bool inPlane = IsOneOf(f.plane, "246");
    switch (f.kind) {
    case kKindLine: return PlaneName(f.plane).IsEmpty() ? CString("3D Line") : "2D " + PlaneName(f.plane) + " Line";
    case kKindCircle:
    case kKindThread: return size + " " + (inPlane ? PlaneName(f.plane) : CString("3D"));
    case kKindPlane: return PlaneAxis(f) + " Plane";
    case kKindCylinder: return size + " " + (inPlane ? PlaneName(f.plane) : CString()) + " Cylinder";
    case kKindCone: return size + " " + (inPlane ? PlaneName(f.plane) : CString()) + " Cone";
    case kKindSphere: return size + " Sphere";
    default: return CString();
    }
}

// The kinds for which RebuildPages adds a length page to perpendicularity and parallelism. The two
// must agree, or the first page would offer Next without a page to go to.
bool IsLineOrAxis(int kind) { return kind == kKindLine || kind == kKindCylinder || kind == kKindCone; }

void EnableItem(CWnd* page, int id, bool enable) {
    if (CWnd* item = page->GetDlgItem(id)) item->EnableWindow(enable);
}

void ShowBack(CPropertySheet* sheet, bool show) {
    if (CWnd* back = sheet ? sheet->GetDlgItem(ID_WIZBACK) : nullptr) back->ShowWindow(show ? SW_SHOW : SW_HIDE);
}
}  // namespace

// ---- the first page

BEGIN_MESSAGE_MAP(COrnTolPage, COrnTolWizardPage)
    ON_CONTROL_RANGE(BN_CLICKED, COrnTolPage::IDC_STRAIGHTNESS, COrnTolPage::IDC_PERPENDICULARITY, OnCharacteristic)
    ON_CONTROL_RANGE(BN_CLICKED, COrnTolPage::IDC_REF_PCS, COrnTolPage::IDC_REF_NUMBER, OnReference)
    ON_EN_CHANGE(COrnTolPage::IDC_NUMBER, OnNumberChange)
END_MESSAGE_MAP()

COrnTolPage::COrnTolPage() : COrnTolWizardPage(IDD) {}

// Runs again after Back from a later page. RefreshRadios goes first because it may clear the
// characteristic, which the wizard button update then reads.
BOOL COrnTolPage::OnSetActive() {
    const BOOL active = COrnTolWizardPage::OnSetActive();
    COrnTolWizard* w = GetWizard();
    if (!w) return active;
    if (const ent_tp* f = w->GetFeature(); f && !m_bDescribed) {
        SetDlgItemText(IDC_FEATURE, FormatString("Feature %d", int(f->featureNumber)).c_str());
        SetDlgItemText(IDC_DESCRIPTION, DescribeToleranced(*f).c_str());
        m_bDescribed = true;
    }
    if (!w->HasPreviousFeature())
        for (int id : {IDC_REF_LAST, IDC_REF_NUMBER, IDC_LAST_LABEL, IDC_NUMBER}) EnableItem(this, id, false);
    RefreshRadios();
    UpdateCharacteristicButtons();
    UpdateWizardButtons();
    ShowBack(GetParentSheet(), false);
    return active;
}

// Undoes the hiding done in OnSetActive, since the button belongs to the sheet and later pages
// offer Back.
BOOL COrnTolPage::OnKillActive() {
    ShowBack(GetParentSheet(), true);
    return COrnTolWizardPage::OnKillActive();
}

BOOL COrnTolPage::OnWizardFinish() {
    if (COrnTolWizard* w = GetWizard()) w->Evaluate();
    return COrnTolWizardPage::OnWizardFinish();
}

void COrnTolPage::RefreshRadios() {
    COrnTolWizard* w = GetWizard();
    // Without a datum no characteristic can be offered against a feature, so the choice is
    // dropped; otherwise a disabled radio would stay checked.
    if (!w->GetDatum() && w->GetReferenceMode() != kRefPcs && w->GetCharacteristic() != kTolNone)
        w->SetCharacteristic(kTolNone);
    // The reference mode doubles as the radio's offset: mode 2 checks 5122 + 2 = 5124,
    // IDC_REF_NUMBER. The characteristic is one more than its radio, so 5 becomes radio 4,
    // angularity.
    m_nReferenceRadio = w->GetReferenceMode();
    m_nCharacteristicRadio = w->GetCharacteristic() - 1;
    CheckRadioButton(IDC_REF_PCS, IDC_REF_NUMBER, int(IDC_REF_PCS) + m_nReferenceRadio);
    // These identifiers do not follow the group order, so an offset would go wrong: 2161 + 4 is
    // 2165, which is no radio of this page.
    for (int i = 0; i < int(std::size(kCharacteristicRadios)); ++i)
        CheckDlgButton(int(kCharacteristicRadios[i]), i == m_nCharacteristicRadio ? BST_CHECKED : BST_UNCHECKED);
}

void COrnTolPage::UpdateCharacteristicButtons() {
    const CTolWizardFlags mask = GetWizard()->GetCharacteristicMask();
    for (int i = 0; i < kSymmetryRadio; ++i) EnableItem(this, int(kCharacteristicRadios[i]), OffersCharacteristic(mask, i + 1));
    EnableItem(this, IDC_SYMMETRY, false);
}

// Next appears where the wizard has built further pages, Finish where this page is enough. Against
// a feature there is no axis page, so a plane's parallelism can finish at once, while a cylinder's
// goes on to the length page.
void COrnTolPage::UpdateWizardButtons() {
    const COrnTolWizard* w = GetWizard();
    const int c = w->GetCharacteristic();
    DWORD buttons = 0;
    if (w->GetReferenceMode() == kRefPcs) {
        if (c == kTolAngularity || c == kTolPerpendicularity || c == kTolParallelism) buttons = PSWIZB_NEXT;
        else if (c != kTolNone) buttons = PSWIZB_FINISH;
    } else if (c == kTolAngularity) {
        buttons = PSWIZB_NEXT;
    } else if (c == kTolPerpendicularity || c == kTolParallelism) {
        // The length page follows for a line or an axis.
        buttons = IsLineOrAxis(w->GetFeatureKind()) ? PSWIZB_NEXT : PSWIZB_FINISH;
    } else if (c == kTolConcentricity) {
        buttons = PSWIZB_FINISH;
    }
    SetWizardButtons(buttons);
}

// The message range 2161 to 2169 also covers 2165, so the identifier is looked up and an unknown
// one ignored.
void COrnTolPage::OnCharacteristic(UINT nID) {
    COrnTolWizard* w = GetWizard();
    int radio = -1;
    for (int i = 0; i < kSymmetryRadio; ++i)
        if (kCharacteristicRadios[i] == nID) radio = i;
    if (!w || radio < 0) return;
    const int c = radio + 1;
    w->SetCharacteristic(c);
    // Straightness to cylindricity make SetCharacteristic switch back to the PCS, so the reference
    // radios must be set again.
    if (c <= kTolCylindricity) RefreshRadios();
    UpdateCharacteristicButtons();
    UpdateWizardButtons();
    // The same cases in which UpdateWizardButtons gives Next. It comes last, once the pages are
    // rebuilt and the buttons set.
    if (c == kTolAngularity ||
        ((c == kTolPerpendicularity || c == kTolParallelism) &&
         (w->GetReferenceMode() == kRefPcs || IsLineOrAxis(w->GetFeatureKind()))))
        GetParentSheet()->PressButton(PSBTN_NEXT);
}

void COrnTolPage::OnReference(UINT nID) {
    COrnTolWizard* w = GetWizard();
    if (!w) return;
    const bool byNumber = nID == IDC_REF_NUMBER;
    CWnd* edit = GetDlgItem(IDC_NUMBER);
    edit->EnableWindow(byNumber);
    // The mode is the radio's offset, 0 to 2. It must be stored before LookUpDatum, because
    // SetReferenceMode clears the datum and SetDatumByNumber ignores calls in another mode.
    w->SetReferenceMode(int(nID - IDC_REF_PCS));
    if (byNumber) {
        GotoDlgCtrl(edit);
        if (auto* numberEdit = dynamic_cast<CEdit*>(edit)) numberEdit->SetSel(0, -1);
        LookUpDatum();
    }
    RefreshRadios();
    UpdateCharacteristicButtons();
    UpdateWizardButtons();
}

// Looks the number up while it is still being typed: for 12, first 1 and then 12. If no usable
// feature is found, RefreshRadios drops the characteristic.
void COrnTolPage::OnNumberChange() {
    COrnTolWizard* w = GetWizard();
    if (!w || w->GetReferenceMode() != kRefByNumber) return;
    LookUpDatum();
    RefreshRadios();
    UpdateCharacteristicButtons();
    UpdateWizardButtons();
}

// Text that is not a number becomes -1, which SetDatumByNumber takes as no datum. atoi stops at
// the point, so "12.5" looks up feature 12.
void COrnTolPage::LookUpDatum() {
    CString text;
    GetDlgItemText(IDC_NUMBER, text);
    GetWizard()->SetDatumByNumber(IsNumberText(text) ? std::atoi(text.c_str()) : -1);
}

// ---- the PCS reference page

BEGIN_MESSAGE_MAP(COrnTolRefPage, COrnTolWizardPage)
    ON_CONTROL_RANGE(BN_CLICKED, COrnTolRefPage::IDC_Z, COrnTolRefPage::IDC_YZ, OnAxis)
END_MESSAGE_MAP()

COrnTolRefPage::COrnTolRefPage() : COrnTolWizardPage(IDD) {}

// Clears the whole array first, so a combination without a rule leaves all radios disabled. No
// rule enables the origin, index 6.
void COrnTolRefPage::EnabledAxes(int characteristic, int kind, char plane, bool enabled[7]) {
    enum { X, Y, Z, XY, ZX, YZ };
    for (int i = 0; i < 7; ++i) enabled[i] = false;
    auto on = [&](std::initializer_list<int> radios) {
        for (int r : radios) enabled[r] = true;
    };
    const bool line = kind == kKindLine, planeKind = kind == kKindPlane,
               axis = kind == kKindCylinder || kind == kKindCone;
    const bool xy = IsOneOf(plane, "2A"), zx = IsOneOf(plane, "4C"), yz = IsOneOf(plane, "6B");
    if (characteristic == kTolAngularity) {
        if (line) {
            if (xy) on({X, Y});
            else if (zx) on({X, Z});
            else if (yz) on({Y, Z});
        } else if (planeKind || axis) {
            on({XY, ZX, YZ});
        }
        return;
    }
    const bool perpendicular = characteristic == kTolPerpendicularity;
    if (characteristic != kTolParallelism && !perpendicular) return;
    if ((planeKind || axis) && IsOneOf(plane, "5D")) return on({X, Y, Z, XY, ZX, YZ});
    if (line) {
        if (xy) perpendicular ? on({ZX, YZ}) : on({X, Y, XY});
        else if (zx) perpendicular ? on({XY, YZ}) : on({X, Z, ZX});
        else if (yz) perpendicular ? on({XY, ZX}) : on({Y, Z, YZ});
    } else if (planeKind) {
        // Here the character gives the direction of the normal: '1' or '9' is Y, so the plane is
        // perpendicular to Y, XY and YZ and parallel to X, Z and ZX.
        if (IsOneOf(plane, "19")) perpendicular ? on({Y, XY, YZ}) : on({X, Z, ZX});
        else if (IsOneOf(plane, "28")) perpendicular ? on({Z, ZX, YZ}) : on({X, Y, XY});
        else if (IsOneOf(plane, "46")) perpendicular ? on({X, XY, ZX}) : on({Y, Z, YZ});
    } else if (axis) {
        // For a cylinder or cone '2' means an axis along Z: perpendicular to X, Y and XY, parallel
        // to Z, ZX and YZ.
        if (plane == '2') perpendicular ? on({X, Y, XY}) : on({Z, ZX, YZ});
        else if (plane == '4') perpendicular ? on({X, Z, ZX}) : on({Y, XY, YZ});
        else if (plane == '6') perpendicular ? on({Y, Z, YZ}) : on({X, XY, ZX});
    }
}

BOOL COrnTolRefPage::OnSetActive() {
    const BOOL active = COrnTolWizardPage::OnSetActive();
    COrnTolWizard* w = GetWizard();
    if (!w || !w->GetFeature()) return active;
    bool enabled[7];
    EnabledAxes(w->GetCharacteristic(), w->GetFeatureKind(), w->GetFeature()->plane, enabled);
    m_nRadio = -1;
    for (int i = 0; i < 7; ++i) {
        EnableItem(this, int(kAxisRadios[i]), enabled[i]);
        // m_nRadio is updated before the comparison below, so a single pass both finds the stored
        // axis and checks its radio.
        if (kAxisCodes[i] == w->GetDatumAxis()) m_nRadio = i;
        CheckDlgButton(int(kAxisRadios[i]), i == m_nRadio ? BST_CHECKED : BST_UNCHECKED);
    }
    UpdateWizardButtons();
    return active;
}

// Whether this page is last depends on the feature: a plane's parallelism ends here, at index 1 of
// 2 pages, while a line's has the length page after it. Until an axis is chosen, Finish is greyed
// or Next withheld.
void COrnTolRefPage::UpdateWizardButtons() {
    CPropertySheet* sheet = GetParentSheet();
    const bool last = sheet->GetPageIndex(this) == sheet->GetPageCount() - 1;
    const bool chosen = GetWizard()->GetDatumAxis() != kDatumNone;
    SetWizardButtons(PSWIZB_BACK | (last ? (chosen ? PSWIZB_FINISH : PSWIZB_DISABLEDFINISH) : chosen ? PSWIZB_NEXT : 0));
}

// The message range runs from 381 to 5182, so the table search decides which controls count.
void COrnTolRefPage::OnAxis(UINT nID) {
    COrnTolWizard* w = GetWizard();
    int radio = -1;
    for (int i = 0; i < 7; ++i)
        if (kAxisRadios[i] == nID) radio = i;
    if (!w || radio < 0) return;
    m_nRadio = radio;
    // In PCS mode this also builds the temporary datum that Evaluate passes on for
    // perpendicularity and parallelism.
    w->SetDatumAxis(kAxisCodes[radio]);
    UpdateWizardButtons();
    CPropertySheet* sheet = GetParentSheet();
    if (sheet->GetPageIndex(this) != sheet->GetPageCount() - 1) sheet->PressButton(PSBTN_NEXT);
}

BOOL COrnTolRefPage::OnWizardFinish() {
    if (COrnTolWizard* w = GetWizard()) w->Evaluate();
    return COrnTolWizardPage::OnWizardFinish();
}

// ---- the angle reference page

BEGIN_MESSAGE_MAP(COrnTolAngRefPage, COrnTolWizardPage)
    ON_CONTROL_RANGE(BN_CLICKED, COrnTolAngRefPage::IDC_XY, COrnTolAngRefPage::IDC_YZ, OnPlane)
END_MESSAGE_MAP()

COrnTolAngRefPage::COrnTolAngRefPage() : COrnTolWizardPage(IDD) {}

BOOL COrnTolAngRefPage::OnSetActive() {
    const BOOL active = COrnTolWizardPage::OnSetActive();
    COrnTolWizard* w = GetWizard();
    if (!w) return active;
    int axis = w->GetDatumAxis();
    // With a feature as reference the axis comes from the datum: the plane character of a line,
    // cylinder or cone, the axis code of a plane. A cylinder with '4' gives Y, a plane with '8'
    // gives Z.
    if (w->GetReferenceMode() != kRefPcs) {
        const ent_tp* d = w->GetDatum();
        axis = kDatumNone;
        if (d && (d->kind == kKindLine || d->kind == kKindCylinder || d->kind == kKindCone))
            axis = IsOneOf(d->plane, "2A") ? kDatumAxisZ : IsOneOf(d->plane, "4C") ? kDatumAxisY
                 : IsOneOf(d->plane, "6B") ? kDatumAxisX : kDatumNone;
        else if (d && d->kind == kKindPlane)
            axis = IsOneOf(d->axisCode, "19") ? kDatumAxisY : IsOneOf(d->axisCode, "28") ? kDatumAxisZ
                 : IsOneOf(d->axisCode, "46") ? kDatumAxisX : kDatumNone;
    }
    // The two coordinate planes that contain the axis.
    const bool xy = axis == kDatumAxisX || axis == kDatumAxisY, zx = axis == kDatumAxisX || axis == kDatumAxisZ,
               yz = axis == kDatumAxisY || axis == kDatumAxisZ;
    // The X axis enables XY and ZX; without an axis all three are disabled.
    const bool enabled[3] = {xy, zx, yz};
    m_nRadio = -1;
    for (int i = 0; i < 3; ++i) {
        EnableItem(this, int(kPlaneRadios[i]), enabled[i]);
        // SetDatumAxis zeroes the angle plane, so a choice made for an earlier axis does not
        // reappear here.
        if (kPlaneCodes[i] == w->GetAngleDatumType()) m_nRadio = i;
        CheckDlgButton(int(kPlaneRadios[i]), i == m_nRadio ? BST_CHECKED : BST_UNCHECKED);
    }
    SetWizardButtons(PSWIZB_BACK | (m_nRadio >= 0 ? PSWIZB_NEXT : 0));
    return active;
}

void COrnTolAngRefPage::OnPlane(UINT nID) {
    COrnTolWizard* w = GetWizard();
    int radio = -1;
    for (int i = 0; i < 3; ++i)
        if (kPlaneRadios[i] == nID) radio = i;
    if (!w || radio < 0) return;
    m_nRadio = radio;
    w->SetAngleDatumType(kPlaneCodes[radio]);
    SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    GetParentSheet()->PressButton(PSBTN_NEXT);
}

// ---- the length page

BEGIN_MESSAGE_MAP(CParPerPage, COrnTolWizardPage)
    ON_EN_CHANGE(CParPerPage::IDC_LENGTH, OnLengthChange)
END_MESSAGE_MAP()

CParPerPage::CParPerPage() : COrnTolWizardPage(IDD) {}

// The text is exchanged without conversion, so half-typed input such as "-" is accepted here and
// judged later by IsNumberText.
void CParPerPage::DoDataExchange(CDataExchange* pDX) {
    COrnTolWizardPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LENGTH, m_strLength);
}

BOOL CParPerPage::OnSetActive() {
    const BOOL active = COrnTolWizardPage::OnSetActive();
    UpdateWizardButtons();
    return active;
}

// UpdateData must come first, since the button update reads m_strLength and not the control.
void CParPerPage::OnLengthChange() {
    UpdateData(TRUE);
    UpdateWizardButtons();
}

void CParPerPage::UpdateWizardButtons() {
    SetWizardButtons(PSWIZB_BACK | (IsNumberText(m_strLength) ? PSWIZB_FINISH : PSWIZB_DISABLEDFINISH));
}

BOOL CParPerPage::OnWizardFinish() {
    UpdateData(TRUE);
    if (COrnTolWizard* w = GetWizard()) {
        // The typed length is divided by the feature's unit factor: with a factor of 25.4, 50.8
        // becomes 2.0. It must be stored before Evaluate, which reads m_dRefLength.
        w->m_dRefLength = std::atof(m_strLength.c_str()) / (w->GetFeature() ? w->GetFeature()->GetUnitFactor() : 1.0);
        w->Evaluate();
    }
    return COrnTolWizardPage::OnWizardFinish();
}
