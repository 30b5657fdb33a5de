/*
 * Edits the rerun settings of one feature: the evaluation limit, the number of tries and two
 * switches, all kept as attributes of the feature. OnInitDialog turns the stored values into
 * display units and text, and OnOK checks the fields and converts the limit back before storing
 * it. While the limit is typed, ShowBand redraws the band around the tolerance limits computed at
 * opening. The list of measured values comes straight from the feature's attributes, and clearing
 * it acts on them at once without waiting for OK.
 */
#include "ornvik/program/evaltol.h"
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"

IMPLEMENT_DYNAMIC(CEvalTol, CDialog)

namespace {
using D = CEvalTol;
constexpr UINT IDS_LIMIT_NOT_POSITIVE = 782;
constexpr UINT IDS_TRIES_RANGE = 783;
constexpr int kSizeRow = 3;  // the tolerance row of letter 'R'
constexpr const char* kSystem = "SYSTEM SETTINGS";

const CDialogTemplateRegistration kTemplate({D::IDD, "Feature ReRun Evaluation Values", 260, 220, {
    {DlgItemKind::LText, D::IDC_DESCRIPTION, "", 7, 7, 246, 9, SS_NOPREFIX},
    {DlgItemKind::LText, -1, "Evaluation Limit :", 7, 22, 80, 9},
    {DlgItemKind::Edit, D::IDC_LIMIT, "", 92, 20, 60, 12},
    {DlgItemKind::LText, -1, "Maximum ReRun Tries :", 7, 38, 80, 9},
    {DlgItemKind::Edit, D::IDC_TRIES, "", 92, 36, 60, 12},
    {DlgItemKind::LText, -1, "Tolerance Limits :", 7, 54, 80, 9},
    {DlgItemKind::LText, D::IDC_TOLERANCE, "", 92, 54, 160, 9},
    {DlgItemKind::LText, -1, "ReRun Evaluation Limits:", 7, 68, 80, 9},
    {DlgItemKind::LText, D::IDC_BAND, "", 92, 68, 160, 9},
    {DlgItemKind::CheckBox, D::IDC_ACTIVE, "Activate in Feature", 7, 84, 90, 10},
    {DlgItemKind::CheckBox, D::IDC_RETRACE, "Auto Reverse to SO", 110, 84, 90, 10},
    {DlgItemKind::LText, -1, "Measurement Values", 7, 100, 100, 9},
    {DlgItemKind::ListBox, D::IDC_VALUES, "", 7, 111, 160, 70},
    {DlgItemKind::PushButton, D::IDC_CLEAR_LIST, "&Clear List", 175, 111, 60, 14},
    {DlgItemKind::LText, D::IDC_MESSAGE, "", 7, 185, 246, 18},
    {DlgItemKind::DefPushButton, IDOK, "OK", 140, 203, 50, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 200, 203, 50, 14},
}});
}  // namespace

BEGIN_MESSAGE_MAP(CEvalTol, CDialog)
    ON_EN_CHANGE(IDC_LIMIT, OnLimitChange)
    ON_BN_CLICKED(IDC_CLEAR_LIST, OnClearList)
END_MESSAGE_MAP()

CEvalTol::CEvalTol(CWnd* pParent) : CDialog(IDD, pParent) {}

CString CEvalTol::Number(double value) const { return FormatString("%.*lf", m_nPrecision, value); }

void CEvalTol::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LIMIT, m_strLimit);
    DDX_Text(pDX, IDC_TRIES, m_strTries);
    DDX_Text(pDX, IDC_TOLERANCE, m_strTolerance);
    DDX_Text(pDX, IDC_BAND, m_strBand);
    DDX_Text(pDX, IDC_DESCRIPTION, m_strDescription);
    DDX_Text(pDX, IDC_MESSAGE, m_strMessage);
    DDX_Check(pDX, IDC_ACTIVE, m_bActive);
    DDX_Check(pDX, IDC_RETRACE, m_bRetrace);
}

BOOL CEvalTol::OnInitDialog() {
    CDialog::OnInitDialog();
    // Everything below reads the feature, so without one the dialog ends as cancelled.
    if (!m_pFeature) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    const ent_tp& f = *m_pFeature;
    const CDataArray& a = CDataArray::OrEmpty(f.attributes);
    m_dUnitFactor = f.GetUnitFactor();
    const int precision = f.GetDisplayPrecision();
    // A display precision outside 1 to 20 falls back to one decimal; it is not clamped to the
    // nearer bound.
    m_nPrecision = precision < 1 || precision > 20 ? 1 : precision;
    const double nominal = f.GetTolNominal(kSizeRow);
    // The minus tolerance is added, so it must be negative for the lower limit to lie below the
    // nominal: 10 with -0.1 and +0.2 gives 9.9 and 10.2 at a unit factor of 1.
    m_dLower = nominal + f.GetTolMinus(kSizeRow) * m_dUnitFactor;
    m_dUpper = nominal + f.GetTolPlus(kSizeRow) * m_dUnitFactor;
    m_strTolerance = Number(m_dLower) + " / " + Number(m_dUpper);
    // The feature's own limit wins over the profile's. Both are in stored units and are multiplied
    // for display: 0.0002 at a factor of 25.4 becomes 0.00508.
    const double stored = a.HasAttrib(kKeyRerunLimit) ? a.GetAttribValue(kKeyRerunLimit)
                                                      : AfxGetProfile().GetProfileDouble(kSystem, "Eval Tol", 0.0002);
    const double limit = stored * m_dUnitFactor;
    m_strLimit = Number(limit);
    m_strDescription = f.GetDescription(false, true, true, 0, false, true);
    m_bActive = a.GetAttribInt(kKeyFeatureAveraging, 0) ? 1 : 0;
    m_bRetrace = a.GetAttribInt(kKeyRerunRetrace, 0) ? 1 : 0;
    const int tries = a.GetAttribInt(kKeyRerunCycles, 0);
    // A missing count reads as 0; a count below the minimum is replaced by the profile's setting.
    m_strTries = FormatString("%d", tries >= kMinTries ? tries : AfxGetProfile().GetProfileInt(kSystem, "ReRun Cycles", 5));
    UpdateData(FALSE);
    // The band needs m_dLower and m_dUpper, and comes after UpdateData, which writes the still
    // unfilled m_strBand to the same control.
    ShowBand(limit);
    FillValues();
    return TRUE;
}

// The band widens the tolerance outwards by the limit on both sides. With limits 9.9 and 10.2, a
// limit of 0.05 and two decimals it reads "9.85 - 9.90 / 10.20 - 10.25".
void CEvalTol::ShowBand(double limit) {
    m_strBand = Number(m_dLower - limit) + " - " + Number(m_dLower) + " / " + Number(m_dUpper) + " - " +
                Number(m_dUpper + limit);
    SetDlgItemText(IDC_BAND, m_strBand.c_str());
}

void CEvalTol::FillValues() {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_VALUES));
    if (!list) return;
    list->ResetContent();
    const CDataArray& a = CDataArray::OrEmpty(m_pFeature->attributes);
    const int count = a.CountValueAttribs(kKeyAveragedDiameter);
    double sum = 0.0;
    int listed = 0;
    // The attributes are numbered from 1. Values 2, 0 and 4 list two rows and an average of 2,
    // because the sum 6 is divided by all three.
    for (int n = 1; n <= count; ++n) {
        const double value = a.GetNthAttribValue(kKeyAveragedDiameter, n, 0.0);
        sum += value;
        if (value == 0.0) continue;
        list->AddString(Number(value).c_str());
        ++listed;
    }
    // Zeros are not listed but count in the average.
    if (count > 0) list->AddString(FormatString("Average < %.*lf >", m_nPrecision, sum / count).c_str());
    // This row also appears when values exist but are all zero, below an average of 0.
    if (listed == 0) list->AddString("< no measured values >");
}

// Only the band follows the typing; the feature keeps its limit until OK. Text that is not a
// number counts as 0, which draws the band onto the tolerance limits themselves.
void CEvalTol::OnLimitChange() {
    CString text;
    GetDlgItemText(IDC_LIMIT, text);
    ShowBand(std::strtod(text.c_str(), nullptr));
}

void CEvalTol::OnClearList() {
    if (!m_pFeature) return;
    if (m_pFeature->attributes) m_pFeature->attributes->RemoveAttribs(kKeyAveragedDiameter);
    FillValues();
}

// A text passed in takes precedence and the string id is then not used, which lets a caller pass 0
// with a message it has formatted. The field's content is selected so that typing replaces it.
void CEvalTol::Refuse(UINT stringId, int field, const CString& text) {
    m_strMessage = text.IsEmpty() ? AfxLoadString(stringId) : text;
    SetDlgItemText(IDC_MESSAGE, m_strMessage.c_str());
    if (CWnd* control = GetDlgItem(field)) control->SetFocus();
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(field))) edit->SetSel(0, -1);
}

void CEvalTol::OnOK() {
    if (!m_pFeature || !UpdateData(TRUE)) return;
    // Undoes the multiplication made in OnInitDialog, so the attribute stays in stored units
    // whatever the display uses.
    const double limit = std::strtod(m_strLimit.c_str(), nullptr) / m_dUnitFactor;
    // Written as a negated comparison so that a NaN is refused along with zero, negative numbers
    // and empty text.
    if (!(limit > 0.0)) {
        Refuse(IDS_LIMIT_NOT_POSITIVE, IDC_LIMIT, CString());
        return;
    }
    // The feature may have no attribute array yet, and the next line dereferences it.
    m_pFeature->CreateDataArray();
    CDataArray& a = *m_pFeature->attributes;
    a.SetAttribValue(kKeyRerunLimit, limit);
    const double tries = std::strtod(m_strTries.c_str(), nullptr);
    if (tries <= 1.0 || tries > kMaxTries) {
        Refuse(0, IDC_TRIES, FormatString(AfxLoadString(IDS_TRIES_RANGE).c_str(), kMinTries, kMaxTries));
        return;
    }
    // The cast drops a fraction, so 3.7 is stored as 3.
    a.SetAttribIndex(kKeyRerunCycles, int(tries));
    a.SetAttribIndex(kKeyFeatureAveraging, m_bActive);
    a.SetAttribIndex(kKeyRerunRetrace, m_bRetrace);
    CDialog::OnOK();
}
