/*
 * Turns three texts, typed or taken from the last feature's size, into PCS offsets in inches. The
 * caller passes the PCS number and the feature through SetContext before the dialog opens, and
 * ShowStep can preload a recorded step. While it is open, the radio buttons choose the source, the
 * direction boxes put the signed feature size into an axis text, and an edit change triggers a
 * check. OnOK stores the command code for the source, and GetValues reads everything back.
 */
#include "pcstranslatedlg.h"
#include <cstdlib>
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/geometry/math.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CPcsTranslateDlg, CPcsValuesDlg)

namespace {
// The direction boxes take consecutive ids from IDC_PLUS_X, because EnableDirections and
// OnDirection work out axis and sign from the offset. WS_GROUP starts the radio group, so
// DDX_Radio gives 0 for Enter Values and 1 for Use Last Feature.
const CDialogTemplateRegistration kTemplate(
    {CPcsTranslateDlg::IDD,
     "PCS Translate",
     230,
     170,
     {
         {DlgItemKind::LText, -1, "Current PCS Number", 7, 7, 80, 9},
         {DlgItemKind::LText, CPcsTranslateDlg::IDC_PCS_NUMBER, "", 90, 7, 40, 9},
         {DlgItemKind::RadioButton, CPcsTranslateDlg::IDC_ENTER_VALUES, "Enter Values", 7, 20, 80, 10, WS_GROUP},
         {DlgItemKind::RadioButton, CPcsTranslateDlg::IDC_USE_LAST_FEATURE, "Use Last Feature", 90, 20, 90, 10},
         {DlgItemKind::LText, -1, "X", 7, 38, 12, 9},
         {DlgItemKind::Edit, CInlineMathDlg::IDC_EDIT_X, "", 22, 36, 80, 12},
         {DlgItemKind::CheckBox, CPcsTranslateDlg::IDC_PLUS_X, "+X", 110, 36, 30, 10},
         {DlgItemKind::CheckBox, CPcsTranslateDlg::IDC_PLUS_X + 1, "-X", 145, 36, 30, 10},
         {DlgItemKind::LText, -1, "Y", 7, 54, 12, 9},
         {DlgItemKind::Edit, CInlineMathDlg::IDC_EDIT_Y, "", 22, 52, 80, 12},
         {DlgItemKind::CheckBox, CPcsTranslateDlg::IDC_PLUS_X + 2, "+Y", 110, 52, 30, 10},
         {DlgItemKind::CheckBox, CPcsTranslateDlg::IDC_PLUS_X + 3, "-Y", 145, 52, 30, 10},
         {DlgItemKind::LText, -1, "Z", 7, 70, 12, 9},
         {DlgItemKind::Edit, CInlineMathDlg::IDC_EDIT_Z, "", 22, 68, 80, 12},
         {DlgItemKind::CheckBox, CPcsTranslateDlg::IDC_PLUS_X + 4, "+Z", 110, 68, 30, 10},
         {DlgItemKind::CheckBox, CPcsTranslateDlg::IDC_MINUS_Z, "-Z", 145, 68, 30, 10},
         {DlgItemKind::LText, CDialogDefault::IDC_NOTE2, "", 7, 88, 216, 9},
         {DlgItemKind::LText, CDialogDefault::IDC_NOTE, "", 7, 102, 216, 27},
         {DlgItemKind::DefPushButton, IDOK, "OK", 60, 148, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 120, 148, 50, 14},
     }});

// The argument is the offset from IDC_PLUS_X: -Y is button 3 and gives 0x100 << 3 = 0x800.
constexpr int kFlag(int button) { return 0x100 << button; }

// The text of a value in inches: millimetres with an 'm', inches with a double quote, else the display unit.
double TextToInches(const CString& text) {
    const double value = std::atof(text.c_str());
    if (text.Find('m') >= 0) return value / 25.4;
    if (text.Find('"') >= 0) return value;
    // The factor is display units per inch, so a plain number is divided by it here, while
    // ShowStep multiplies.
    DWORD units = systemState.generalFlags.GetWord();
    return value / GetUnitFactor(&units);
}
}  // namespace

BEGIN_MESSAGE_MAP(CPcsTranslateDlg, CPcsValuesDlg)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_EDIT_X, IDC_EDIT_Z, OnValueChange)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_USE_LAST_FEATURE, IDC_USE_LAST_FEATURE, OnSource)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_ENTER_VALUES, IDC_ENTER_VALUES, OnSource)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_PLUS_X, IDC_MINUS_Z, OnDirection)
END_MESSAGE_MAP()

CPcsTranslateDlg::CPcsTranslateDlg(CWnd* pParent) : CPcsValuesDlg(IDD, pParent) {
    for (CString& text : m_strValue) text = "0.0";
}

void CPcsTranslateDlg::SetContext(int pcsNumber, const ent_tp* f, double stylusRadius) {
    m_nPcsNumber = pcsNumber;
    // Cleared first, so a null or unsuitable feature leaves nothing from an earlier call for
    // OnSource to offer.
    m_bHasFeature = false;
    if (!f) return;
    if (f->kind == kKindPoint && f->plane == 'D' && f->method == 'M') {
        DWORD units = systemState.generalFlags.GetWord();
        m_dFeatureSize = stylusRadius * GetUnitFactor(&units);
        m_cFeaturePlane = 'D';
        m_bHasFeature = true;
    } else if (f->kind == kKindCircle || f->kind == kKindCylinder || f->kind == kKindCone || f->kind == kKindSphere) {
        m_dFeatureSize = f->GetSize(false);
        m_cFeaturePlane = f->plane;
        m_bHasFeature = true;
    }
}

BOOL CPcsTranslateDlg::OnInitDialog() {
    // The texts are set before the base call because its initial data exchange copies them into
    // the controls.
    m_strUnits = AfxLoadString(systemState.generalFlags.TestBits(Bitflags::Metric) ? IDS_METRIC : IDS_INCH);
    m_strPcsNumber = FormatString("%d", m_nPcsNumber);
    m_strNote = AfxLoadString(m_bEditMode ? IDS_EDIT_WARNING : IDS_TRANSLATE);
    SetHelpTopic(IDD);
    const BOOL result = CPcsValuesDlg::OnInitDialog();
    EnableDirections(0);
    // A recorded step keeps its source: OnSource also returns at once in edit mode.
    if (m_bEditMode)
        for (int id : {IDC_ENTER_VALUES, IDC_USE_LAST_FEATURE})
            if (CWnd* button = GetDlgItem(id)) button->EnableWindow(FALSE);
    return result;
}

void CPcsTranslateDlg::DoDataExchange(CDataExchange* pDX) {
    CPcsValuesDlg::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_ENTER_VALUES, m_nSource);
    DDX_Text(pDX, IDC_NOTE2, m_strUnits);
    DDX_Text(pDX, IDC_PCS_NUMBER, m_strPcsNumber);
}

void CPcsTranslateDlg::EnableDirections(char plane) {
    bool pair[3];  // X, Y, Z
    // Plane '4' or 'C', for instance, enables the pairs X and Z, which are buttons 0, 1, 4 and 5.
    // The default also serves plane 0, which callers pass to disable all six.
    switch (plane) {
    case '2': case 'A': pair[0] = true, pair[1] = true, pair[2] = false; break;
    case '4': case 'C': pair[0] = true, pair[1] = false, pair[2] = true; break;
    case '6': case 'B': pair[0] = false, pair[1] = true, pair[2] = true; break;
    case '5': case '9': case 'D': pair[0] = pair[1] = pair[2] = true; break;
    default: pair[0] = pair[1] = pair[2] = false;
    }
    for (int button = 0; button < 6; ++button)
        if (CWnd* w = GetDlgItem(IDC_PLUS_X + button)) w->EnableWindow(pair[button / 2]);
}

void CPcsTranslateDlg::Validate() {
    // Only the edits: this runs while the data exchange itself fills them.
    for (int axis = 0; axis < 3; ++axis) GetDlgItemText(IDC_EDIT_X + axis, m_strValue[axis]);
    // The normal note goes back first, since CheckValues replaces it only when it finds a bad
    // character.
    m_strNote = AfxLoadString(IDS_TRANSLATE);
    SetDlgItemText(IDC_NOTE, m_strNote.c_str());
    m_bValid = CheckValues();
}

void CPcsTranslateDlg::OnValueChange(UINT nID) {
    OnUpdateEdit(nID);
    Validate();
}

void CPcsTranslateDlg::OnSource(UINT) {
    if (m_bEditMode) return;
    UpdateData(TRUE);
    char plane = 0;
    // Without a usable feature the choice falls back to Enter Values, and the direction flags are
    // cleared so that GetValues reports no direction.
    if (m_nSource == 1 && m_bHasFeature) {
        m_dSize = m_dFeatureSize;
        m_strSize = FormatString("%5.*lf", 8, m_dSize);
        plane = m_cFeaturePlane;
    } else {
        m_nSource = 0;
        m_dSize = 0.0;
        m_strSize.Empty();
        m_nDirections = 0;
        CheckRadioButton(IDC_ENTER_VALUES, IDC_USE_LAST_FEATURE, IDC_ENTER_VALUES);
    }
    EnableDirections(plane);
    Validate();
}

void CPcsTranslateDlg::OnDirection(UINT nID) {
    // For -Y, button is 3, axis 1 and other 2: the two buttons of a pair differ only in the lowest
    // bit.
    const int button = int(nID) - IDC_PLUS_X, axis = button / 2, other = button ^ 1;
    CheckDlgButton(IDC_PLUS_X + other, 0);
    const bool on = IsDlgButtonChecked(int(nID)) != 0;
    // Brings the other axes' texts up to date, as the UpdateData(FALSE) at the end writes all
    // three back.
    UpdateData(TRUE);
    m_nDirections &= ~(kFlag(button) | kFlag(other));
    if (m_nSource == 1 && on) {
        // Odd buttons are the minus directions. Eight decimals make the text at least ten
        // characters long, so the width of 5 never adds a space, which FirstInvalidValue would
        // reject.
        m_strValue[axis] = FormatString("%5.*lf", 8, button % 2 ? -m_dSize : m_dSize);
        m_nDirections |= kFlag(button);
    } else {
        m_strValue[axis].Empty();
    }
    UpdateData(FALSE);
}

void CPcsTranslateDlg::OnOK() {
    UpdateData(TRUE);
    m_bValid = CheckValues();
    if (!m_bValid) return;
    m_nCommand = m_nSource == 1 ? kCodeLastFeature : kCodeEntered;
    CPcsValuesDlg::OnOK();
}

int CPcsTranslateDlg::GetValues(double& x, double& y, double& z, int& command, int& directions) const {
    // The outputs stay untouched on this path. If only some texts are empty, atof reads those as
    // 0.
    if (m_strValue[0].IsEmpty() && m_strValue[1].IsEmpty() && m_strValue[2].IsEmpty()) return 1;
    x = TextToInches(m_strValue[0]);
    y = TextToInches(m_strValue[1]);
    z = TextToInches(m_strValue[2]);
    command = m_nCommand;
    directions = m_nDirections;
    return 0;
}

void CPcsTranslateDlg::ShowStep(const ent_tp& step) {
    DWORD units = systemState.generalFlags.GetWord();
    const double factor = GetUnitFactor(&units);
    // Only the member texts change, so this has to run before the data exchange fills the edits.
    for (int axis = 0; axis < 3; ++axis) m_strValue[axis] = FormatString("%5.*lf", 8, step.location[axis] * factor);
}
