/*
 * Takes the reference angles and zone sizes of an angularity evaluation from the operator and
 * starts the evaluation on Finish. The base page converts angles and lengths and keeps the Finish
 * button up to date; the derived pages supply the labels, the mask of planes to evaluate and the
 * test for complete entries. An edit moves from the controls to the member strings and from there
 * to the button state. On Finish the page stores the mask and the converted values in the
 * COrnTolWizard, and only then calls Evaluate, which takes no arguments.
 */
#include "ornvik/tolerance/angularitypages.h"
#include <cstdlib>
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/model/enttp.h"
#include "ornvik/tolerance/orntol.h"

IMPLEMENT_DYNAMIC(CAngularityPageBase, COrnTolWizardPage)
IMPLEMENT_DYNCREATE(CAngularityLinePage, CAngularityPageBase)
IMPLEMENT_DYNAMIC(CAngularityAnglesPage, CAngularityPageBase)
IMPLEMENT_DYNCREATE(CAngularityCylPage, CAngularityAnglesPage)
IMPLEMENT_DYNCREATE(CAngularityPlanePage, CAngularityAnglesPage)

namespace {
using B = CAngularityPageBase;
constexpr UINT IDS_AXY = 1202, IDS_AZX = 1203, IDS_AYZ = 1204;
constexpr const char* kLengthText = "Enter the Distance ( Length ) required for the Angularity";
constexpr const char* kAngleNote = "If you do not want an angle to be evaluated then do not enter a value";

// Built during static initialisation, which registers the dialogs before a page can be created.
// Labels with an empty text are filled by SetLabels when the page becomes active.
const CDialogTemplateRegistration kTemplates[] = {
    CDialogTemplateRegistration({CAngularityLinePage::IDD, "Angularity of a Line", 250, 170, {
        {DlgItemKind::LText, -1, kLengthText, 7, 12, 160, 20},
        {DlgItemKind::Edit, int(B::IDC_EDIT1), "", 175, 12, 60, 12},
        {DlgItemKind::LText, -1, "Enter the Reference Angle ", 7, 40, 160, 10},
        {DlgItemKind::Edit, int(B::IDC_EDIT2), "", 175, 38, 60, 12},
        {DlgItemKind::LText, -1, "Note: The angle is referenced to the :", 7, 64, 160, 10},
        {DlgItemKind::LText, int(B::IDC_LABEL1), "", 175, 64, 60, 10},
    }}),
    CDialogTemplateRegistration({CAngularityCylPage::IDD, "Angularity of a Cylinder", 250, 170, {
        {DlgItemKind::GroupBox, -1, "NOTE:", 7, 4, 236, 30},
        {DlgItemKind::LText, -1, kAngleNote, 14, 15, 222, 16},
        {DlgItemKind::LText, int(B::IDC_LABEL1), "", 14, 46, 60, 10},
        {DlgItemKind::Edit, int(B::IDC_EDIT1), "", 80, 44, 60, 12},
        {DlgItemKind::LText, int(B::IDC_LABEL2), "", 14, 64, 60, 10},
        {DlgItemKind::Edit, int(B::IDC_EDIT2), "", 80, 62, 60, 12},
        {DlgItemKind::LText, -1, kLengthText, 7, 88, 160, 20},
        {DlgItemKind::Edit, int(B::IDC_EDIT3), "", 175, 88, 60, 12},
    }}),
    CDialogTemplateRegistration({CAngularityPlanePage::IDD, "Angularity of a Plane", 250, 170, {
        {DlgItemKind::GroupBox, -1, "NOTE:", 7, 4, 236, 30},
        {DlgItemKind::LText, -1, kAngleNote, 14, 15, 222, 16},
        {DlgItemKind::LText, int(B::IDC_LABEL1), "", 14, 44, 60, 10},
        {DlgItemKind::Edit, int(B::IDC_EDIT1), "", 80, 42, 60, 12},
        {DlgItemKind::LText, int(B::IDC_LABEL2), "", 14, 60, 60, 10},
        {DlgItemKind::Edit, int(B::IDC_EDIT2), "", 80, 58, 60, 12},
        {DlgItemKind::GroupBox, -1, "Plane Area, Length x Width", 7, 78, 236, 46},
        {DlgItemKind::LText, -1, "Value", 80, 88, 60, 10},
        {DlgItemKind::LText, int(B::IDC_LABEL3), "", 14, 98, 60, 10},
        {DlgItemKind::Edit, int(B::IDC_EDIT3), "", 80, 96, 60, 12},
        {DlgItemKind::LText, int(B::IDC_LABEL4), "", 14, 112, 60, 10},
        {DlgItemKind::Edit, int(B::IDC_EDIT4), "", 80, 110, 60, 12},
        {DlgItemKind::GroupBox, -1, "NOTE:", 7, 128, 236, 30},
        {DlgItemKind::LText, -1, "The Length and Width values are optional. To skip this entry, do not enter any values",
         14, 139, 222, 16},
    }}),
};

struct DatumLabels {
    int datum;
    UINT angle1, angle2;
    const char* length;
    const char* width;
};
// A datum plane is paired with the two other planes, in which its angles are measured, and with
// the axes that name its length and width. The order matters: angle1 belongs to the first edit
// field and angle2 to the second.
constexpr DatumLabels kLabels[] = {
    {kDatumPlaneXY, IDS_AYZ, IDS_AZX, "X", "Y"},
    {kDatumPlaneYZ, IDS_AXY, IDS_AZX, "Y", "Z"},
    {kDatumPlaneZX, IDS_AXY, IDS_AYZ, "Z", "X"},
};

const DatumLabels* LabelsOf(int datum) {
    for (const DatumLabels& l : kLabels)
        if (l.datum == datum) return &l;
    return nullptr;
}

// The string's text is the plane's name; its code is the angle plane code.
int PlaneCodeOfLabel(UINT id) { return id == IDS_AXY ? kDatumPlaneXY : id == IDS_AYZ ? kDatumPlaneYZ : kDatumPlaneZX; }

// An unknown code gives an empty text, which blanks the label.
CString PlaneLabel(int code) {
    switch (code) {
    case kDatumPlaneXY: return AfxLoadString(IDS_AXY);
    case kDatumPlaneYZ: return AfxLoadString(IDS_AYZ);
    case kDatumPlaneZX: return AfxLoadString(IDS_AZX);
    default: return CString();
    }
}
}  // namespace

// The range covers the ids from IDC_EDIT1 to IDC_EDIT4, so these must stay consecutive for a new
// edit field to be noticed.
BEGIN_MESSAGE_MAP(CAngularityPageBase, COrnTolWizardPage)
    ON_CONTROL_RANGE(EN_CHANGE, CAngularityPageBase::IDC_EDIT1, CAngularityPageBase::IDC_EDIT4, OnEditChange)
END_MESSAGE_MAP()

int CAngularityPageBase::EvalPlaneMask(int datum, bool angle1, bool angle2) {
    const DatumLabels* l = LabelsOf(datum);
    // An unknown datum yields mask 0, and UpdateWizardButtons then keeps Finish disabled.
    if (!l) return 0;
    // For datum XY with both angles entered, the result is kDatumPlaneYZ | kDatumPlaneZX; with the
    // second alone it is kDatumPlaneZX. This relies on the plane codes being separate bits.
    return (angle1 ? PlaneCodeOfLabel(l->angle1) : 0) | (angle2 ? PlaneCodeOfLabel(l->angle2) : 0);
}

BOOL CAngularityPageBase::OnSetActive() {
    const BOOL active = COrnTolWizardPage::OnSetActive();
    // SetLabels and the button update dereference the wizard, so a page without one skips both.
    if (GetWizard()) {
        SetLabels();
        UpdateWizardButtons();
    }
    return active;
}

void CAngularityPageBase::OnEditChange(UINT) {
    // The member strings must be refreshed first, because the button state is worked out from them
    // and not from the controls.
    UpdateData(TRUE);
    UpdateWizardButtons();
}

void CAngularityPageBase::UpdateWizardButtons() {
    // Finish needs complete texts and at least one plane to evaluate.
    SetWizardButtons(PSWIZB_BACK | (TextsComplete() && PendingMask() != 0 ? PSWIZB_FINISH : PSWIZB_DISABLEDFINISH));
}

double CAngularityPageBase::ReadAngle(const CString& text) const {
    const ent_tp* f = GetWizard()->GetFeature();
    // The feature's DMS flag decides how the text is parsed; without a feature it is read as
    // decimal degrees.
    if (f && f->flags.TestBits(Bitflags::DMS)) return TextToAngle(text.c_str());
    return std::atof(text.c_str());
}

double CAngularityPageBase::ReadLength(const CString& text) const {
    const ent_tp* f = GetWizard()->GetFeature();
    // Turns the entry into internal units: with a factor of 25.4, an entered 50.8 becomes 2.0.
    // Without a feature the number is taken as it is.
    return std::atof(text.c_str()) / (f ? f->GetUnitFactor() : 1.0);
}

// ---- line

void CAngularityLinePage::DoDataExchange(CDataExchange* pDX) {
    CAngularityPageBase::DoDataExchange(pDX);
    // IDC_EDIT1 is the length on this page but the first angle on the pages for cylinders and
    // planes.
    DDX_Text(pDX, IDC_EDIT1, m_strLength);
    DDX_Text(pDX, IDC_EDIT2, m_strAngle);
}

void CAngularityLinePage::SetLabels() { SetDlgItemText(IDC_LABEL1, PlaneLabel(GetWizard()->GetAngleDatumType()).c_str()); }

// A line has a single angle, so the mask is the wizard's angle datum itself and does not depend on
// the entered text.
int CAngularityLinePage::PendingMask() const { return GetWizard()->GetAngleDatumType(); }

bool CAngularityLinePage::TextsComplete() const { return IsNumberText(m_strLength) && IsNumberText(m_strAngle); }

BOOL CAngularityLinePage::OnWizardFinish() {
    UpdateData(TRUE);
    COrnTolWizard* w = GetWizard();
    // The wizard fields have to be set before Evaluate, and the base class finishes last.
    w->m_nEvalPlanes = w->GetAngleDatumType();
    w->m_dNominalAngle1 = ReadAngle(m_strAngle);
    w->m_dRefLength = ReadLength(m_strLength);
    w->Evaluate();
    return CAngularityPageBase::OnWizardFinish();
}

// ---- plane or axis

void CAngularityAnglesPage::DoDataExchange(CDataExchange* pDX) {
    CAngularityPageBase::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_EDIT1, m_strAngle1);
    DDX_Text(pDX, IDC_EDIT2, m_strAngle2);
    DDX_Text(pDX, IDC_EDIT3, m_strLength);
}

// The axis page has no length and width labels.
void CAngularityAnglesPage::SetLabels() {
    const DatumLabels* l = LabelsOf(GetWizard()->GetDatumAxis());
    // With an unknown datum the labels stay as they are.
    if (!l) return;
    SetDlgItemText(IDC_LABEL1, AfxLoadString(l->angle1).c_str());
    SetDlgItemText(IDC_LABEL2, AfxLoadString(l->angle2).c_str());
    if (GetDlgItem(IDC_LABEL3)) SetDlgItemText(IDC_LABEL3, l->length);
    if (GetDlgItem(IDC_LABEL4)) SetDlgItemText(IDC_LABEL4, l->width);
}

int CAngularityAnglesPage::PendingMask() const {
    // An angle joins the mask only if its text is a number, so a field left blank is not
    // evaluated.
    return EvalPlaneMask(GetWizard()->GetDatumAxis(), IsNumberText(m_strAngle1), IsNumberText(m_strAngle2));
}

void CAngularityAnglesPage::HandOver() {
    UpdateData(TRUE);
    COrnTolWizard* w = GetWizard();
    // The mask tells a blank angle from an entered zero: atof turns both into 0.0, but the blank
    // one has no bit here.
    w->m_nEvalPlanes = PendingMask();
    w->m_dNominalAngle1 = ReadAngle(m_strAngle1);
    w->m_dNominalAngle2 = ReadAngle(m_strAngle2);
    w->m_dRefLength = ReadLength(m_strLength);
}

bool CAngularityCylPage::TextsComplete() const {
    // The length is required, and one of the two angles is enough.
    return IsNumberText(m_strLength) && (IsNumberText(m_strAngle1) || IsNumberText(m_strAngle2));
}

BOOL CAngularityCylPage::OnWizardFinish() {
    HandOver();
    GetWizard()->Evaluate();
    return CAngularityAnglesPage::OnWizardFinish();
}

void CAngularityPlanePage::DoDataExchange(CDataExchange* pDX) {
    // The base exchanges the first three edit fields; the width is the one field that this page
    // adds.
    CAngularityAnglesPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_EDIT4, m_strWidth);
}

// Length and width may stay blank here, unlike the length of a cylinder; atof then hands them over
// as 0.
bool CAngularityPlanePage::TextsComplete() const { return IsNumberText(m_strAngle1) || IsNumberText(m_strAngle2); }

BOOL CAngularityPlanePage::OnWizardFinish() {
    HandOver();
    // HandOver does not know the width, so it is stored here, before Evaluate runs.
    GetWizard()->m_dRefWidth = ReadLength(m_strWidth);
    GetWizard()->Evaluate();
    return CAngularityAnglesPage::OnWizardFinish();
}
