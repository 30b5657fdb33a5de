/*
 * Lets the user edit tolerance limits and a nominal position in display units, and stores them
 * only once the text passes the checks in OnOK. OnInitDialog scales the double members into text
 * members, the data exchange carries that text to and from the controls, and OnOK parses it back
 * into the same doubles. Typing a plus value rewrites the minus field paired with it. The nominal
 * fields take part only when the feature count is 1, so count, values and unit factor must be set
 * before the dialog opens.
 */
#include "vpeditprofile.h"
#include <cmath>
#include <cstdlib>
#include <iterator>
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/numparse.h"

IMPLEMENT_DYNAMIC(CVPEditProfile, CDialogDefault)

namespace {
using D = CVPEditProfile;
constexpr int kDecimals = 5;
constexpr UINT kIdsNotANumber = 4108010;  // "The value in \"%s\" is not a number."
// Index 0, 1, 2 stands for X, Y, Z, as in m_strNominal and m_strActual. The ids are not
// consecutive, so loops need these tables instead of adding i to the first id.
constexpr int kNominal[3] = {D::IDC_NOMINAL_X, D::IDC_NOMINAL_Y, D::IDC_NOMINAL_Z};
constexpr int kActual[3] = {D::IDC_ACTUAL_X, D::IDC_ACTUAL_Y, D::IDC_ACTUAL_Z};

const CDialogTemplateRegistration kTemplate(
    {D::IDD,
     "Vector Point Profile Band",
     230,
     150,
     {
         {DlgItemKind::LText, -1, "Feature Number :", 7, 7, 60, 8},
         {DlgItemKind::LText, D::IDC_NUMBER, "", 70, 7, 60, 8},
         {DlgItemKind::LText, -1, "Actual", 40, 20, 50, 8},
         {DlgItemKind::LText, -1, "Nominal", 100, 20, 50, 8},
         {DlgItemKind::RText, -1, "X", 7, 32, 25, 8},
         {DlgItemKind::RText, -1, "Y", 7, 48, 25, 8},
         {DlgItemKind::RText, -1, "Z", 7, 64, 25, 8},
         {DlgItemKind::LText, D::IDC_ACTUAL_X, "", 40, 30, 50, 12, SS_SUNKEN},
         {DlgItemKind::LText, D::IDC_ACTUAL_Y, "", 40, 46, 50, 12, SS_SUNKEN},
         {DlgItemKind::LText, D::IDC_ACTUAL_Z, "", 40, 62, 50, 12, SS_SUNKEN},
         {DlgItemKind::Edit, D::IDC_NOMINAL_X, "", 100, 30, 55, 12},
         {DlgItemKind::Edit, D::IDC_NOMINAL_Y, "", 100, 46, 55, 12},
         {DlgItemKind::Edit, D::IDC_NOMINAL_Z, "", 100, 62, 55, 12},
         {DlgItemKind::LText, -1, "Profile Band :", 7, 82, 50, 8},
         {DlgItemKind::LText, -1, "( + ) Plus", 60, 82, 35, 8},
         {DlgItemKind::Edit, D::IDC_BAND_PLUS, "", 97, 80, 50, 12},
         {DlgItemKind::LText, -1, "( - ) Minus", 150, 82, 35, 8},
         {DlgItemKind::Edit, D::IDC_BAND_MINUS, "", 175, 80, 50, 12},
         {DlgItemKind::LText, -1, "Probe Deviation :", 7, 100, 60, 8},
         {DlgItemKind::Edit, D::IDC_PROBE_PLUS, "", 97, 98, 50, 12},
         {DlgItemKind::Edit, D::IDC_PROBE_MINUS, "", 175, 98, 50, 12},
         {DlgItemKind::LText, CDialogDefault::IDC_NOTE, "", 7, 116, 150, 20},
         {DlgItemKind::DefPushButton, IDOK, "OK", 170, 7, 55, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 170, 24, 55, 14},
     }});

// OnOK parses this text again, so a field left untouched comes back rounded to five places:
// 0.123456 is shown and returned as 0.12346.
CString Shown(double v) { return FormatString("%.*lf", kDecimals, v); }
// Takes a copy because Trim changes the string it works on; the text the caller checks stays as
// typed.
bool Blank(CString s) { return s.Trim().empty(); }
}  // namespace

BEGIN_MESSAGE_MAP(CVPEditProfile, CDialogDefault)
    ON_EN_CHANGE(CVPEditProfile::IDC_BAND_PLUS, OnBandPlusChange)
    ON_EN_CHANGE(CVPEditProfile::IDC_PROBE_PLUS, OnProbePlusChange)
END_MESSAGE_MAP()

CVPEditProfile::CVPEditProfile() : CDialogDefault(IDD, nullptr) {}

BOOL CVPEditProfile::OnInitDialog() {
    const double f = m_dUnitFactor;
    // The text members must be filled before the base OnInitDialog, whose data exchange puts them
    // into the controls; nothing later in this method does so.
    m_strBandPlus = Shown(m_dBandPlus * f);
    m_strBandMinus = Shown(m_dBandMinus * f);
    m_strProbePlus = Shown(m_dProbeDevPlus * f);
    m_strProbeMinus = Shown(m_dProbeDevMinus * f);
    for (int i = 0; i < 3; ++i) m_strNominal[i] = m_nFeatureCount == 1 ? Shown(m_dNominal[i] * f) : CString();
    CDialogDefault::OnInitDialog();
    for (int id : kNominal)
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(m_nFeatureCount == 1);
    return TRUE;
}

void CVPEditProfile::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NUMBER, m_strNumber);
    for (int i = 0; i < 3; ++i) {
        DDX_Text(pDX, kActual[i], m_strActual[i]);
        DDX_Text(pDX, kNominal[i], m_strNominal[i]);
    }
    // Each plus field goes before its minus field. Setting the plus text raises EN_CHANGE, whose
    // handler writes the negated value into minus; the exchange of minus that follows puts the
    // stored limit back.
    DDX_Text(pDX, IDC_BAND_PLUS, m_strBandPlus);
    DDX_Text(pDX, IDC_BAND_MINUS, m_strBandMinus);
    DDX_Text(pDX, IDC_PROBE_PLUS, m_strProbePlus);
    DDX_Text(pDX, IDC_PROBE_MINUS, m_strProbeMinus);
}

void CVPEditProfile::OnBandPlusChange() {
    CString plus;
    GetDlgItemText(IDC_BAND_PLUS, plus);
    // Mirrors the limit while the user types: "0.25" gives "-0.25000". The handler listens to plus
    // only, so a minus value typed afterwards stays until plus changes again.
    SetDlgItemText(IDC_BAND_MINUS, Shown(-std::atof(plus.c_str())).c_str());
}

void CVPEditProfile::OnProbePlusChange() {
    CString plus;
    GetDlgItemText(IDC_PROBE_PLUS, plus);
    SetDlgItemText(IDC_PROBE_MINUS, Shown(-std::atof(plus.c_str())).c_str());
}

void CVPEditProfile::OnOK() {
    if (!UpdateData(TRUE)) return;
    // An empty band limit keeps the dialog open without a message. Empty probe deviations are not
    // stopped here and are read as 0 further down.
    if (Blank(m_strBandPlus) || Blank(m_strBandMinus)) return;
    const bool single = m_nFeatureCount == 1;
    if (single && (Blank(m_strNominal[0]) || Blank(m_strNominal[1]) || Blank(m_strNominal[2]))) return;
    struct Field {
        int id;
        const char* name;
        const CString& text;
        double* value;
    };
    // The three nominal entries must stay first: the loop below recognises them by i < 3 when it
    // skips the disabled fields.
    const Field fields[] = {
        {IDC_NOMINAL_X, "Nominal X", m_strNominal[0], &m_dNominal[0]},
        {IDC_NOMINAL_Y, "Nominal Y", m_strNominal[1], &m_dNominal[1]},
        {IDC_NOMINAL_Z, "Nominal Z", m_strNominal[2], &m_dNominal[2]},
        {IDC_BAND_PLUS, "Profile Band ( + ) Plus", m_strBandPlus, &m_dBandPlus},
        {IDC_BAND_MINUS, "Profile Band ( - ) Minus", m_strBandMinus, &m_dBandMinus},
        {IDC_PROBE_PLUS, "Probe Deviation ( + ) Plus", m_strProbePlus, &m_dProbeDevPlus},
        {IDC_PROBE_MINUS, "Probe Deviation ( - ) Minus", m_strProbeMinus, &m_dProbeDevMinus},
    };
    // Read as 0, a typo would set a limit of 0 on every picked point; infinity would pass every point.
    double values[std::size(fields)] = {};
    for (size_t i = 0; i < std::size(fields); ++i) {
        const Field& f = fields[i];
        const bool disabled = !single && i < 3;
        // With several features the nominal text is not checked and each nominal value becomes 0.
        values[i] = disabled ? 0.0 : std::strtod(f.text.c_str(), nullptr);
        if (disabled || (AfxIsNumberOrBlank(f.text) && std::isfinite(values[i]))) continue;
        AfxMessageBox(AfxFormatStringId(kIdsNotANumber, f.name).c_str(), MB_OK | MB_ICONEXCLAMATION);
        FocusAndSelectAll(f.id);
        return;
    }
    // Results are stored only after the whole table has passed, so a rejected field leaves every
    // double member as it was.
    for (size_t i = 0; i < std::size(fields); ++i) *fields[i].value = values[i];
    EndDialog(IDOK);
}
