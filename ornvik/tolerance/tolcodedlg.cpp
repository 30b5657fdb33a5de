/*
 * Edits the plus and minus limits of three inner zones for one tolerance row and keeps them as
 * vectors in the feature's attributes, keyed by zone and by m_nCharacteristic. The caller fills
 * the public members first; OnInitDialog then loads the zones, shows them and applies the
 * three-level state. While the dialog is open, the members and the controls are two copies joined
 * by UpdateData, so the button handlers read the controls, change the members and write them back.
 * OnOK alone writes to the feature, after all six limits have passed the number check.
 */
#include "tolcodedlg.h"
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/systemstate.h"
#include "tolerancepage.h"

IMPLEMENT_DYNAMIC(CTolCodeDlg, CDialog)

namespace {
using D = CTolCodeDlg;
constexpr const char* kSection = "TOLERANCE";
// These three tables and the local pointer arrays in the methods share one index: 0 is zone A, 1
// is B and 2 is C. A change of order has to be made in all of them.
constexpr UINT kZoneKeys[3] = {kKeyZoneA, kKeyZoneB, kKeyZoneC};
constexpr int kPlusIds[3] = {D::IDC_A_PLUS, D::IDC_B_PLUS, D::IDC_C_PLUS};
constexpr int kMinusIds[3] = {D::IDC_A_MINUS, D::IDC_B_MINUS, D::IDC_C_MINUS};
constexpr int kDefaultsDecimals = 5;

const CDialogTemplateRegistration kTemplate(
    {CTolCodeDlg::IDD,
     "Process Control Tolerance Limits",
     250,
     130,
     {
         {DlgItemKind::LText, D::IDC_ROW, "", 7, 7, 235, 8},
         {DlgItemKind::LText, -1, "Actual", 7, 18, 55, 8},
         {DlgItemKind::LText, -1, "Nominal", 67, 18, 55, 8},
         {DlgItemKind::LText, -1, "(+) Plus", 127, 18, 55, 8},
         {DlgItemKind::LText, -1, "(-) Minus", 187, 18, 55, 8},
         {DlgItemKind::LText, D::IDC_ACTUAL, "", 7, 28, 55, 12, SS_SUNKEN},
         {DlgItemKind::LText, D::IDC_NOMINAL, "", 67, 28, 55, 12, SS_SUNKEN},
         {DlgItemKind::LText, D::IDC_PLUS, "", 127, 28, 55, 12, SS_SUNKEN},
         {DlgItemKind::LText, D::IDC_MINUS, "", 187, 28, 55, 12, SS_SUNKEN},
         {DlgItemKind::LText, D::IDC_ZONE_A, "", 7, 48, 110, 8},
         {DlgItemKind::Edit, D::IDC_A_PLUS, "", 127, 46, 55, 12},
         {DlgItemKind::Edit, D::IDC_A_MINUS, "", 187, 46, 55, 12},
         {DlgItemKind::LText, D::IDC_ZONE_B, "", 7, 64, 110, 8},
         {DlgItemKind::Edit, D::IDC_B_PLUS, "", 127, 62, 55, 12},
         {DlgItemKind::Edit, D::IDC_B_MINUS, "", 187, 62, 55, 12},
         {DlgItemKind::LText, D::IDC_ZONE_C, "", 7, 80, 110, 8},
         {DlgItemKind::Edit, D::IDC_C_PLUS, "", 127, 78, 55, 12},
         {DlgItemKind::Edit, D::IDC_C_MINUS, "", 187, 78, 55, 12},
         {DlgItemKind::CheckBox, D::IDC_THREE_LEVEL, "Use 3 &Level", 7, 110, 55, 14, BS_PUSHLIKE},
         {DlgItemKind::PushButton, D::IDC_USE_DEFAULTS, "Use &Defaults", 67, 96, 55, 14},
         {DlgItemKind::PushButton, D::IDC_CLEAR_ALL, "&Clear All", 7, 96, 55, 14},
         {DlgItemKind::DefPushButton, IDOK, "OK", 133, 110, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 193, 110, 50, 14},
     }});

// The program's default decimals: the first column of the precision table.
int DefaultDecimals() { return ClampDecimals(inchPrecision[0]); }
}  // namespace

CTolCodeDlg::CTolCodeDlg() : CDialog(IDD) {}

// The static texts go through the exchange like the edits, so UpdateData(TRUE) also reads the
// row's own texts back. A member set in code must be shown with UpdateData(FALSE) before the next
// read, or it is overwritten.
void CTolCodeDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_A_PLUS, m_strAPlus);
    DDX_Text(pDX, IDC_A_MINUS, m_strAMinus);
    DDX_Text(pDX, IDC_B_PLUS, m_strBPlus);
    DDX_Text(pDX, IDC_B_MINUS, m_strBMinus);
    DDX_Text(pDX, IDC_C_PLUS, m_strCPlus);
    DDX_Text(pDX, IDC_C_MINUS, m_strCMinus);
    DDX_Text(pDX, IDC_ZONE_A, m_strZoneA);
    DDX_Text(pDX, IDC_ZONE_B, m_strZoneB);
    DDX_Text(pDX, IDC_ZONE_C, m_strZoneC);
    DDX_Text(pDX, IDC_ACTUAL, m_strActual);
    DDX_Text(pDX, IDC_NOMINAL, m_strNominal);
    DDX_Text(pDX, IDC_PLUS, m_strPlus);
    DDX_Text(pDX, IDC_MINUS, m_strMinus);
    DDX_Text(pDX, IDC_ROW, m_strRow);
    DDX_Check(pDX, IDC_THREE_LEVEL, m_bThreeLevel);
}

BOOL CTolCodeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_strRow = m_nCharacteristic ? AfxLoadString(m_nCharacteristic) : CString();
    m_strZoneA = AfxLoadString(kKeyZoneA);
    m_strZoneB = AfxLoadString(kKeyZoneB);
    m_strZoneC = AfxLoadString(kKeyZoneC);
    const bool found = LoadZones();
    // The loaded members must reach the controls here, because ApplyThreeLevel starts by reading
    // the controls and would otherwise replace them with the template's blank texts.
    UpdateData(FALSE);
    ApplyThreeLevel();
    // One stored zone is enough to keep the defaults away. They only fill the fields; the feature
    // changes when OK is pressed.
    if (!found && AfxGetProfile().GetProfileInt(kSection, "Apply Defaults", 0) != 0) UseDefaults();
    return TRUE;
}

bool CTolCodeDlg::LoadZones() {
    // A precision outside 2 to 10 becomes 4 rather than the nearest bound, so 12 gives 4 decimals
    // and not 10.
    if (m_nPrecision < 2 || m_nPrecision > 10) m_nPrecision = 4;
    CString* plus[3] = {&m_strAPlus, &m_strBPlus, &m_strCPlus};
    CString* minus[3] = {&m_strAMinus, &m_strBMinus, &m_strCMinus};
    // Reset before the early return, so a feature without attributes opens with three-level mode
    // off.
    m_bThreeLevel = 0;
    if (!m_pFeature || !m_pFeature->attributes) return false;
    const CDataArray& a = *m_pFeature->attributes;
    const bool metric = m_pFeature->flags.TestBits(Bitflags::Metric);
    bool found = false;
    for (int z = 0; z < 3; ++z) {
        double v[3];
        // In a zone vector, slot 1 is the plus limit and slot 2 the minus limit. A zone that is
        // not found keeps its members as they are.
        if (!a.GetAttribVectorUnits(int(kZoneKeys[z]), int(m_nCharacteristic), metric, m_bNoScaling, v)) continue;
        found = true;
        *plus[z] = FormatString("%.*lf", m_nPrecision, v[1]);
        *minus[z] = FormatString("%.*lf", m_nPrecision, v[2]);
        double stored[3];
        // The same vector is fetched again without unit conversion, so that OnOK can put back
        // exactly what was stored.
        a.FindAttribVector(int(kZoneKeys[z]), int(m_nCharacteristic), stored);
        m_loadedText[z][0] = *plus[z];
        m_loadedText[z][1] = *minus[z];
        m_loaded[z][0] = stored[1];
        m_loaded[z][1] = stored[2];
    }
    m_bThreeLevel = a.GetThreeLevelFlag() == 1 ? 1 : 0;
    return found;
}

// Copies the row's own limits into zone C and locks its two edits while the box is checked.
// Unchecking unlocks them but leaves the copied texts as a starting point.
void CTolCodeDlg::ApplyThreeLevel() {
    UpdateData(TRUE);
    const bool three = m_bThreeLevel != 0;
    if (three) {
        m_strCPlus = m_strPlus;
        m_strCMinus = m_strMinus;
    }
    for (int id : {int(IDC_C_PLUS), int(IDC_C_MINUS)})
        if (CWnd* edit = GetDlgItem(id)) edit->EnableWindow(!three);
    UpdateData(FALSE);
}

// Each limit is a percentage of the row's own limit. With the fallback shares of 70, 80 and 90, a
// plus of 0.010 gives 0.00700, 0.00800 and 0.00900, written with five decimals whatever
// m_nPrecision is.
void CTolCodeDlg::UseDefaults() {
    UpdateData(TRUE);
    const CProfile& profile = AfxGetProfile();
    const double share[3] = {profile.GetProfileDouble(kSection, "Code A", 70.0) / 100.0,
                             profile.GetProfileDouble(kSection, "Code B", 80.0) / 100.0,
                             profile.GetProfileDouble(kSection, "Code C", 90.0) / 100.0};
    const double plus = std::atof(m_strPlus.c_str()), minus = std::atof(m_strMinus.c_str());
    CString* plusText[3] = {&m_strAPlus, &m_strBPlus, &m_strCPlus};
    CString* minusText[3] = {&m_strAMinus, &m_strBMinus, &m_strCMinus};
    // In three-level mode zone C already holds the row's full limits, so only A and B are
    // computed.
    const int zones = m_bThreeLevel ? 2 : 3;
    for (int z = 0; z < zones; ++z) {
        *plusText[z] = FormatString("%.*lf", kDefaultsDecimals, plus * share[z]);
        *minusText[z] = FormatString("%.*lf", kDefaultsDecimals, share[z] * minus);
    }
    UpdateData(FALSE);
}

// Empty fields make OnOK remove the zones, so pressing OK after this deletes all three from the
// attributes.
void CTolCodeDlg::ClearAll() {
    UpdateData(TRUE);
    for (CString* s : {&m_strAPlus, &m_strAMinus, &m_strBPlus, &m_strBMinus, &m_strCPlus, &m_strCMinus}) s->Empty();
    m_bThreeLevel = 0;
    UpdateData(FALSE);
    for (int id : {int(IDC_C_PLUS), int(IDC_C_MINUS)})
        if (CWnd* edit = GetDlgItem(id)) edit->EnableWindow(TRUE);
}

// Works on the two controls directly and leaves the members alone; they catch up at the next
// UpdateData(TRUE). With three decimals, a plus of 0.25 writes a minus of -0.250.
void CTolCodeDlg::MirrorPlus(int plusId, int minusId) {
    CString plus;
    GetDlgItemText(plusId, plus);
    SetDlgItemText(minusId, FormatString("%.*lf", DefaultDecimals(), -std::atof(plus.c_str())).c_str());
}

BOOL CTolCodeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    if (code == BN_CLICKED) {
        if (id == IDC_THREE_LEVEL) {
            ApplyThreeLevel();
            return TRUE;
        }
        if (id == IDC_USE_DEFAULTS) {
            UseDefaults();
            return TRUE;
        }
        if (id == IDC_CLEAR_ALL) {
            ClearAll();
            return TRUE;
        }
    }
    if (code == EN_CHANGE) {
        for (int z = 0; z < 3; ++z)
            if (id == kPlusIds[z]) {
                // The C limits follow the row itself in three-level mode.
                if (z < 2 || IsDlgButtonChecked(IDC_THREE_LEVEL) == 0) MirrorPlus(kPlusIds[z], kMinusIds[z]);
                return TRUE;
            }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CTolCodeDlg::OnOK() {
    UpdateData(TRUE);
    const CString* plus[3] = {&m_strAPlus, &m_strBPlus, &m_strCPlus};
    const CString* minus[3] = {&m_strAMinus, &m_strBMinus, &m_strCMinus};
    // All six texts are checked before anything is stored, so a refused field leaves the
    // attributes untouched and the dialog open.
    for (int z = 0; z < 3; ++z) {
        const CString* texts[2] = {plus[z], minus[z]};
        const int ids[2] = {kPlusIds[z], kMinusIds[z]};
        for (int k = 0; k < 2; ++k) {
            // An empty limit is allowed because it means removal below. A text such as 0.5x is
            // refused here, since atof would quietly read it as 0.5.
            if (texts[k]->IsEmpty() || ReadsAsNumber(*texts[k])) continue;
            const CString field = FormatString("%s %s", k == 0 ? "plus" : "minus", AfxLoadString(kZoneKeys[z]).c_str());
            AfxMessageBox(AfxFormatStringId(CTolerancePage::kNotANumber, field.c_str(), m_strRow.c_str()).c_str(),
                          MB_OK | MB_ICONEXCLAMATION);
            if (CWnd* control = GetDlgItem(ids[k])) GotoDlgCtrl(control);
            return;
        }
    }
    if (m_pFeature) {
        if (!m_pFeature->attributes) m_pFeature->CreateDataArray();
        CDataArray& a = *m_pFeature->attributes;
        // Shown unscaled, the texts already hold stored units.
        double factor = m_bNoScaling ? 1.0 : m_pFeature->GetUnitFactor();
        // Zones of the diameter tolerance are kept as radii.
        if (m_nCharacteristic == UINT(kKeyAveragedDiameter)) factor *= 2.0;
        for (int z = 0; z < 3; ++z) {
            // A zone is stored only as a pair: with either side empty the whole vector is removed.
            if (plus[z]->IsEmpty() || minus[z]->IsEmpty()) {
                a.RemoveAttribVector(int(kZoneKeys[z]), int(m_nCharacteristic));
                continue;
            }
            // Undoes the display scaling. With a factor of 25.4, a shown 2.54 is stored as 0.1,
            // and as 0.05 for the averaged diameter, whose factor is 50.8.
            double v[3] = {0.0, std::atof(plus[z]->c_str()) / factor, std::atof(minus[z]->c_str()) / factor};
            // A stored 0.123456 shown as 0.1235 goes back as 0.123456 if the text is unchanged.
            // For a zone that was not loaded the kept text is empty, and an empty limit never gets
            // this far.
            if (*plus[z] == m_loadedText[z][0]) v[1] = m_loaded[z][0];
            if (*minus[z] == m_loadedText[z][1]) v[2] = m_loaded[z][1];
            a.SetAttribVector(int(kZoneKeys[z]), int(m_nCharacteristic), v);
        }
        a.SetThreeLevelFlag(m_bThreeLevel ? kKeyZoneB : kKeyZoneC);
    }
    CDialog::OnOK();
}
