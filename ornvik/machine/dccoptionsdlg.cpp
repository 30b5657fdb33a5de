/*
 * Keeps the DCC motion settings as text in the profile and lets the operator edit them in the
 * display unit. Opening scales the inch members by the unit factor into m_shown, and the data
 * exchange moves m_shown to and from the fields; on saving it divides by the factor again and
 * fills the members. The caller therefore sets the members before opening the dialog and reads
 * them after OK.
 */
#include "dccoptionsdlg.h"
#include <cmath>
#include <cstdlib>
#include "framework/core/oneof.h"
#include "framework/core/profile.h"
#include "framework/gui/controls.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/machine/hosts/stagera.h"
#include "droformat.h"

IMPLEMENT_DYNAMIC(CDccOptionsDlg, CDialogDefault)

namespace {
const CDialogTemplateRegistration kTemplate(
    {CDccOptionsDlg::IDD,
     "DCC Options",
     196,
     136,
     {
         {DlgItemKind::RText, -1, "Traverse Speeds :", 7, 9, 96, 9},
         {DlgItemKind::Edit, CDccOptionsDlg::IDC_TRAVERSE, "", 108, 7, 50, 12},
         {DlgItemKind::RText, -1, "Probing Speed :", 7, 25, 96, 9},
         {DlgItemKind::Edit, CDccOptionsDlg::IDC_PROBING, "", 108, 23, 50, 12},
         {DlgItemKind::RText, -1, "Over Travel Distance :", 7, 41, 96, 9},
         {DlgItemKind::Edit, CDccOptionsDlg::IDC_OVERTRAVEL, "", 108, 39, 50, 12},
         {DlgItemKind::RText, -1, "StandOff Distance :", 7, 57, 96, 9},
         {DlgItemKind::Edit, CDccOptionsDlg::IDC_STANDOFF, "", 108, 55, 50, 12},
         {DlgItemKind::RText, CDccOptionsDlg::IDC_BACKOFF + 1000, "Joystick Back Off Dist. :", 7, 73, 96, 9},
         {DlgItemKind::Edit, CDccOptionsDlg::IDC_BACKOFF, "", 108, 71, 50, 12},
         {DlgItemKind::CheckBox, CDccOptionsDlg::IDC_BLENDING, "&Use Motion Blending :", 7, 89, 120, 10},
         {DlgItemKind::CheckBox, CDccOptionsDlg::IDC_SHOW_INTERFACE, "Show Motion Interface Data", 7, 101, 120, 10},
         {DlgItemKind::PushButton, CDccOptionsDlg::IDC_SWITCH_BACKOFF, "&BackOff", 130, 96, 60, 14},
         {DlgItemKind::DefPushButton, IDOK, "OK", 40, 116, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 106, 116, 50, 14},
     }});

// The value arrays and m_shown below are matched to these ids by index, so all must keep one
// order; the first two are the speeds, which have their own lower limit.
constexpr int kFieldIds[5] = {CDccOptionsDlg::IDC_TRAVERSE, CDccOptionsDlg::IDC_PROBING, CDccOptionsDlg::IDC_OVERTRAVEL,
                              CDccOptionsDlg::IDC_STANDOFF, CDccOptionsDlg::IDC_BACKOFF};
constexpr int kBackOffField = 4;
constexpr double kDefaultNormalBackOff = 0.2;

double NormalBackOff() { return GetDccSetting("Nor Back Off", kDefaultNormalBackOff); }
// The shown value is the stored one times the factor: equal to the fine back-off up to rounding.
bool IsFine(double inches) { return std::fabs(inches - CDccOptionsDlg::kFineBackOff) < 1e-9; }
}  // namespace

// A missing or empty entry gives def, but text that does not start with a number gives 0.0, as
// atof does.
double GetDccSetting(const char* key, double def) {
    const CString text = AfxGetProfile().GetProfileString("DCC Settings", key, "");
    return text.IsEmpty() ? def : std::atof(text.c_str());
}

void WriteDccSetting(const char* key, double value) {
    AfxGetProfile().WriteProfileString("DCC Settings", key, FormatString("%.*lf", 8, value).c_str());
}

BEGIN_MESSAGE_MAP(CDccOptionsDlg, CDialogDefault)
    ON_BN_CLICKED(IDC_SWITCH_BACKOFF, OnSwitchBackOff)
    ON_BN_CLICKED(IDC_SHOW_INTERFACE, OnShowInterface)
END_MESSAGE_MAP()

CDccOptionsDlg::CDccOptionsDlg(CStagera& stagera, CWnd* parent) : CDialogDefault(IDD, parent), m_stagera(stagera) {}

BOOL CDccOptionsDlg::OnInitDialog() {
    // This flag and m_shown must be set before the base class fills the controls, because
    // DoDataExchange reads both.
    m_bShowBackOff = IsOneOf(int(m_stagera.InterfaceType()), {10, 11, 12, 17, 35});
    m_dOpenedBackOff = m_dBackOff;
    const double factor = DisplayUnitFactor();
    const double values[5] = {m_dTraverseSpeed, m_dProbingSpeed, m_dOverTravel, m_dStandOff, m_dBackOff};
    for (int i = 0; i < 5; ++i) m_shown[i] = values[i] * factor;
    CDialogDefault::OnInitDialog();
    CheckDlgButton(IDC_SHOW_INTERFACE, m_stagera.IsWindowVisible() ? BST_CHECKED : BST_UNCHECKED);
    // The back-off caption has an id of its own, the field's plus 1000, so that it can be hidden
    // with the field and the button.
    for (int id : {int(IDC_BACKOFF), int(IDC_BACKOFF) + 1000, int(IDC_SWITCH_BACKOFF)})
        if (CWnd* item = GetDlgItem(id)) item->ShowWindow(m_bShowBackOff ? SW_SHOW : SW_HIDE);
    // Opened at 0.2 with a factor of 25.4, the button offers 0.508, the fine back-off as shown.
    if (m_bShowBackOff)
        SetDlgItemText(IDC_SWITCH_BACKOFF, FormatString("%.*lf - &Backoff", 3, SwitchedBackOff() * factor).c_str());
    return TRUE;
}

void CDccOptionsDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    // A negative traverse speed would reach the controller as a back-off: speeds must be positive.
    constexpr double kSlowest = 0.0001, kLargest = 1e6;
    for (int i = 0; i < 5; ++i) {
        // A hidden back-off is neither checked nor written back, so m_dBackOff keeps what the
        // caller gave.
        if (i == kBackOffField && !m_bShowBackOff) continue;
        DDX_Text(pDX, kFieldIds[i], m_shown[i]);
        // The limits apply to the number as shown, before it is divided by the factor.
        DDV_MinMaxDouble(pDX, m_shown[i], i < 2 ? kSlowest : 0.0, kLargest);
    }
    DDX_Check(pDX, IDC_BLENDING, m_bBlending);
    if (!pDX->m_bSaveAndValidate) return;
    const double factor = DisplayUnitFactor();
    double* values[5] = {&m_dTraverseSpeed, &m_dProbingSpeed, &m_dOverTravel, &m_dStandOff, &m_dBackOff};
    for (int i = 0; i < 5; ++i)
        if (i != kBackOffField || m_bShowBackOff) *values[i] = m_shown[i] / factor;
}

double CDccOptionsDlg::SwitchedBackOff() const { return IsFine(m_dOpenedBackOff) ? NormalBackOff() : kFineBackOff; }

// Goes through the field and OnOK, so the new back-off is checked and converted like a typed one.
// Opened at 0.3, it stores 0.3 as the normal value, enters 0.02 and closes; opened at 0.02, it
// brings the stored 0.3 back. What was typed in the field meanwhile is overwritten.
void CDccOptionsDlg::OnSwitchBackOff() {
    if (!IsFine(m_dOpenedBackOff))
        WriteDccSetting("Nor Back Off", m_dOpenedBackOff);
    const double next = IsFine(m_dOpenedBackOff) ? NormalBackOff() : kFineBackOff;
    SetDlgItemText(IDC_BACKOFF, FormatString("%lf", next * DisplayUnitFactor()).c_str());
    OnOK();
}

// Takes effect at the click, whether the dialog then ends with OK or Cancel.
void CDccOptionsDlg::OnShowInterface() {
    m_stagera.ShowWindow(IsDlgButtonChecked(IDC_SHOW_INTERFACE) ? SW_SHOW : SW_HIDE);
    if (CWnd* parent = GetParent()) parent->Invalidate();
}
