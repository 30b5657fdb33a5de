/*
 * Provides the shared part of the position tolerance pages: it builds their dialog layout, loads
 * actual, nominal and stored tolerance values, turns deviations into a diameter and an angle, and
 * writes the results back to the feature. An edit notice reads the controls into the members, has
 * the total zone worked out again and shows the result texts. Leaving the page checks the number
 * fields first and then stores. Tolerance rows are keyed by one letter, and the m_bExchanging flag
 * keeps the page's own writes from being handled as input.
 */
#include "positiontolpage.h"
#include <cmath>
#include <cstdlib>
#include <cstring>
#include "framework/core/stringtable.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/model/polarcoordinates.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/textformat.h"

IMPLEMENT_DYNAMIC(CPositionTolPage, CTolerancePage)

const TolRowIds CPositionTolPage::kPositionIds[3] = {
    {5303, 5456, 5457, 0, 0, 0},
    {5304, 5460, 5464, 0, 0, 0},
    {5305, 5461, 5465, 0, 0, 0},
};

namespace {
constexpr TolPageFlags kFlags{true, true, false, false, true, true, false};
constexpr DWORD kFormatBits = Bitflags::ToleranceFormats;
constexpr double kPi = 3.14159265358979323846;

// The rows of a working plane: labels, letters, defaults and output indexes of rows 1 and 2.
struct PlaneRows {
    UINT label1, label2;
    char letter1, letter2;
    TolDefaults defaults1, defaults2;
    int index1, index2;
};

// A plane may be coded by digit or by letter, and both give the same rows. The output index
// belongs to the axis, not to the row: plane 4 shows Z first with index 2, then X with index 0.
// False means there are no such rows and leaves the argument untouched.
bool RowsOfPlane(char plane, PlaneRows& rows) {
    switch (plane) {
    case '2': case 'A':
        rows = {1039, 1040, 'X', 'Y', TolDefaults::XAxis, TolDefaults::YAxis, 0, 1};
        return true;
    case '4': case 'C':
        rows = {1041, 1039, 'Z', 'X', TolDefaults::ZAxis, TolDefaults::XAxis, 2, 0};
        return true;
    case '6': case 'B':
        rows = {1040, 1041, 'Y', 'Z', TolDefaults::YAxis, TolDefaults::ZAxis, 1, 2};
        return true;
    default: return false;
    }
}
}  // namespace

// Reduces digit and letter codes to the digit, so that two codes for one plane compare equal. An
// unknown plane gives 0, which ShowDatumBonus takes as no bonus available.
char PositionPlaneCode(char plane) {
    switch (plane) {
    case '2': case 'A': return '2';
    case '4': case 'C': return '4';
    case '6': case 'B': return '6';
    default: return 0;
    }
}

CDialogTemplate PositionPageTemplate(UINT id, const char* caption, const PositionTemplate& layout) {
    CDialogTemplate tpl;
    tpl.id = id;
    tpl.caption = caption;
    tpl.cx = 267;
    auto& items = tpl.items;
    items.push_back({DlgItemKind::LText, -1, "Feature Number:", 7, 7, 62, 8});
    items.push_back({DlgItemKind::LText, 5132, "", 72, 7, 24, 8});
    items.push_back({DlgItemKind::LText, 5488, "", 98, 7, 162, 8, SS_NOPREFIX});
    const int rows = layout.rows + (layout.sizeRow ? 1 : 0);
    // Each row takes 16 units from 40 down. Two position rows and a size row make 3, so the rows
    // end at 40 + 48 + 2 = 90 and the group box is 70 high; what follows is placed relative to
    // that.
    const short bottom = short(40 + rows * 16 + 2);
    items.push_back({DlgItemKind::GroupBox, -1, "Feature Data", 7, 20, 253, short(bottom - 20)});
    items.push_back({DlgItemKind::CText, -1, "Actual", 60, 29, 48, 8});
    items.push_back({DlgItemKind::CText, -1, "Nominal", 110, 29, 48, 8});
    if (layout.sizeRow) {
        items.push_back({DlgItemKind::CText, -1, "(+) Plus", 160, 29, 48, 8});
        items.push_back({DlgItemKind::CText, -1, "(-) minus", 210, 29, 46, 8});
    }
    for (int i = 0; i < layout.rows; ++i) {
        const TolRowIds& ids = CPositionTolPage::kPositionIds[i];
        const short y = short(40 + i * 16);
        items.push_back({DlgItemKind::RText, ids.label, "Feat Tag", 10, short(y + 2), 45, 8, SS_RIGHT});
        items.push_back({DlgItemKind::LText, ids.actual, "Actual", 60, y, 48, 12, SS_SUNKEN});
        items.push_back({DlgItemKind::Edit, ids.nominal, "", 110, y, 48, 12});
    }
    // The nominal edit here has the same id as that of the third position row, so a layout with a
    // size row can have at most two position rows.
    if (layout.sizeRow) {
        const short y = short(40 + layout.rows * 16);
        items.push_back({DlgItemKind::RText, 5442, "Feat Tag", 10, short(y + 2), 45, 8, SS_RIGHT | SS_NOTIFY});
        items.push_back({DlgItemKind::LText, 5462, "Actual", 60, y, 48, 12, SS_SUNKEN});
        items.push_back({DlgItemKind::Edit, 5465, "", 110, y, 48, 12});
        items.push_back({DlgItemKind::Edit, 5466, "", 160, y, 48, 12, ES_CENTER});
        items.push_back({DlgItemKind::Edit, 5467, "", 210, y, 46, 12, ES_CENTER});
    }
    short y = short(bottom + 6);
    items.push_back({DlgItemKind::RText, -1, "Feature Tol:", 7, short(y + 2), 37, 8});
    if (layout.angleAndLimits)
        items.push_back({DlgItemKind::PushButton, CPositionTolPage::kLimits, "<<", 45, y, 13, 12});
    items.push_back({DlgItemKind::LText, CPositionTolPage::kActualTol, "Actual", 60, y, 48, 12, SS_SUNKEN});
    items.push_back({DlgItemKind::Edit, CPositionTolPage::kFeatureTol, "", 110, y, 48, 12});
    if (layout.angleAndLimits) {
        y = short(y + 16);
        items.push_back({DlgItemKind::RText, -1, "Pos. Angle:", 7, short(y + 2), 50, 8});
        items.push_back(
            {DlgItemKind::LText, CPositionTolPage::kPosAngle, "Static", 60, y, 48, 12, SS_SUNKEN | SS_NOTIFY});
    }
    y = short(y + 18);
    items.push_back({DlgItemKind::GroupBox, -1, "Inner/Outer Boudary Zone", 7, y, 125, 26});
    // Without a material word the text is a fixed RFS with id -1, since no code needs to find it
    // again.
    items.push_back({DlgItemKind::LText, layout.word ? CPositionTolPage::kMaterialWord : -1,
                     layout.word ? layout.word : "RFS", 14, short(y + 12), 40, 8});
    items.push_back({DlgItemKind::LText, CPositionTolPage::kBonus, "0.0000000", 60, short(y + 12), 66, 8});
    items.push_back({DlgItemKind::GroupBox, -1, "Datum Bonus Tolerance", 135, y, 125, 26});
    items.push_back({DlgItemKind::CheckBox, CPositionTolPage::kApplyDbt, "&Apply DBT", 142, short(y + 11), 55, 10});
    items.push_back({DlgItemKind::LText, CPositionTolPage::kDbtValue, "Value", 200, short(y + 12), 55, 8});
    y = short(y + 30);
    items.push_back({DlgItemKind::GroupBox, -1, "Total Tolerance Zone", 7, y, 125, 30});
    items.push_back({DlgItemKind::LText, CPositionTolPage::kMethod, "", 14, short(y + 14), 60, 8});
    items.push_back({DlgItemKind::LText, CPositionTolPage::kTotal, "", 76, short(y + 14), 50, 8});
    if (layout.methods && *layout.methods) {
        items.push_back({DlgItemKind::GroupBox, -1, "Tolerance Method", 135, y, 125, 30});
        static const struct {
            char letter;
            int id;
            const char* text;
        } kMethods[] = {{'M', 5535, "M"}, {'L', 5536, "L"}, {'S', 5537, "S"}};
        short x = 145;
        for (const auto& m : kMethods) {
            // The buttons keep the order M, L, S whatever the order in the layout, and close up to
            // the left: with M and S alone, S sits at 145 + 28 = 173.
            if (!std::strchr(layout.methods, m.letter)) continue;
            items.push_back({DlgItemKind::PushButton, m.id, m.text, x, short(y + 9), 20, 18});
            x = short(x + 28);
        }
    }
    y = short(y + 34);
    items.push_back({DlgItemKind::LText, CPositionTolPage::kNote, "", 7, y, 253, 8});
    // The height follows from the last row placed, so pages with fewer rows get shorter by
    // themselves.
    tpl.cy = short(y + 12);
    return tpl;
}

CPositionTolPage::CPositionTolPage(UINT nIDTemplate) : CTolerancePage(nIDTemplate, kFlags) { m_nPrecision = 3; }

void CPositionTolPage::ComputePagePrecision() {
    ComputePrecision();
    // These pages show one decimal more than the frame's precision. The increment relies on
    // ComputePrecision setting the value anew; it is not meant to add up.
    ++m_nPrecision;
}

CString CPositionTolPage::Fixed(double value) const { return FormatString("%.*lf", LengthDecimals(), value); }

// Text that does not start with a number reads as 0 without notice, which is why the save path
// tests fields with ReadsAsNumber before converting them.
double CPositionTolPage::Value(const CString& text) { return std::atof(text.c_str()); }

bool CPositionTolPage::RoundingOn() { return systemState.machineFlags.TestBits(CMMflags::CalculationLimiter); }

double CPositionTolPage::Rounded(double value) const {
    return std::atof(FormatString("%+5.*lf", LengthDecimals(), value).c_str());
}

// A row counts as stored when its fourth element is not zero. The first three are nominal, plus
// and minus, which the callers multiply by the unit factor for display. A null result covers both
// a missing row and a letter of 0.
const double* CPositionTolPage::StoredRow(char letter) const {
    const double* row = letter ? TableRow(letter) : nullptr;
    return row && row[3] != 0.0 ? row : nullptr;
}

// Loads both axis rows except the nominal of row 1, which ShowRow1Nominal adds. That one must run
// afterwards, because it needs the letter set here and overrides the default limits. For an
// unknown plane the letters become 0, so StoreOrRemove later stores nothing for these rows.
bool CPositionTolPage::ShowPlaneRows() {
    const ent_tp& f = *m_pFeature;
    PlaneRows p;
    if (!RowsOfPlane(f.plane, p)) {
        m_cLetter1 = m_cLetter2 = 0;
        return false;
    }
    const double u = f.GetUnitFactor();
    m_cLetter1 = p.letter1, m_cLetter2 = p.letter2;
    m_strLabel[0] = AfxLoadString(p.label1);
    m_strLabel[1] = AfxLoadString(p.label2);
    const auto [plus1, minus1] = Defaults(p.defaults1);
    const auto [plus2, minus2] = Defaults(p.defaults2);
    m_dPlus1 = u * plus1, m_dMinus1 = u * minus1;
    m_strActual[0] = f.FormatOutputValue(p.index1, m_nPrecision, false, false, true);
    m_strActual[1] = f.FormatOutputValue(p.index2, m_nPrecision, false, false, true);
    m_dActual1 = f.GetOutputValue(p.index1, false, false);
    m_dActual2 = f.GetOutputValue(p.index2, false, false);
    // The limits stored with the nominal take precedence over the defaults. Without a stored row
    // the nominal text keeps what it held before.
    if (const double* row = StoredRow(m_cLetter2)) {
        m_strNominal[1] = Fixed(u * row[0]);
        m_dPlus2 = u * row[1], m_dMinus2 = u * row[2];
    } else {
        m_dPlus2 = u * plus2, m_dMinus2 = u * minus2;
    }
    return true;
}

void CPositionTolPage::ShowPolarAngleRow() {
    const ent_tp& f = *m_pFeature;
    double r = 0.0, xy = 0.0, yz = 0.0, zx = 0.0;
    GetPolarCoordinates(f, r, xy, yz, zx);
    m_strLabel[0] = AfxLoadString(1316);
    m_strActual[0] = Fixed(f.GetUnitFactor() * r);
    // The letters E for the radius and W for the angle are the keys StorePositionRows uses for a
    // polar position.
    m_cLetter1 = 'E', m_cLetter2 = 'W';
    double angle = 0.0;
    switch (f.plane) {
    case '2': case 'A': angle = xy; break;
    case '4': case 'C': angle = ZxAngleFromX(zx, AngleDecimals()); break;
    case '6': case 'B': angle = yz; break;
    default:
        // Without a known plane there is no angle to show: row 2 goes blank while the radius in
        // row 1 stays.
        m_strLabel[1] = m_strActual[1] = CString();
        return;
    }
    m_strLabel[1] = AfxLoadString(PolarAngleLabelId(f.GetPlaneLetter()));
    m_strActual[1] = FormatAngle(angle, AngleDecimals(), &systemState.generalFlags);
}

void CPositionTolPage::ShowRow1Nominal() {
    const double u = m_pFeature->GetUnitFactor();
    if (const double* row = StoredRow(m_cLetter1)) {
        m_strNominal[0] = Fixed(u * row[0]);
        m_dPlus1 = u * row[1], m_dMinus1 = u * row[2];
    }
}

void CPositionTolPage::ShowFeatureTolerance(bool withDbtFlag) {
    if (const double* row = StoredRow('F')) {
        m_strFeatureTol = Fixed(m_pFeature->GetUnitFactor() * row[0]);
        // The low byte of tolFormat carries the choice to apply the datum bonus, written by
        // SetMaterialFormat as 1 or 0. It is taken over only along with a stored feature
        // tolerance; otherwise the box is cleared.
        if (withDbtFlag) m_bApplyDbt = m_pFeature->tolFormat & 0xFF ? 1 : 0;
    } else {
        m_strFeatureTol.Empty();
        if (withDbtFlag) m_bApplyDbt = 0;
    }
}

double CPositionTolPage::DatumBonus(std::int16_t slot) const {
    return m_pFeature->GetUnitFactor() * PcsRecord(slot).datumBonus;
}

void CPositionTolPage::ShowDatumBonus(char planeCode, std::int16_t slot) {
    // The bonus applies only when the feature's plane is the one recorded for the datum circle of
    // that slot. The test for 0 keeps an unknown plane from matching an empty record.
    m_bDbtAvailable = planeCode != 0 && planeCode == PcsRecord(slot).circlePlane;
    if (m_bDbtAvailable) m_strDbtValue = Fixed(DatumBonus(slot));
    else m_strDbtValue.Empty();
}

void CPositionTolPage::CartesianDeviation(double& dx, double& dy) const {
    double n1 = Value(m_strNominal[0]), n2 = Value(m_strNominal[1]), a1 = m_dActual1, a2 = m_dActual2;
    // Nominal and actual are rounded alike before the subtraction, so the deviation is the
    // difference of the rounded figures. Rounding just the difference could give another last
    // digit.
    if (RoundingOn()) n1 = Rounded(n1), n2 = Rounded(n2), a1 = Rounded(a1), a2 = Rounded(a2);
    dx = n1 - a1;
    dy = n2 - a2;
}

void CPositionTolPage::ShowDeviation(double dx, double dy) {
    // A zero vector has no direction, so it is not passed on to the angle function. The deviation
    // is nominal minus actual, hence the half turn below: 30 becomes -150 and -90 becomes 90,
    // which keeps angles between -180 and 180 in that range.
    m_dPosAngle = dx == 0.0 && dy == 0.0 ? 0.0 : VectorAngleDeg(dx, dy);
    // From the nominal towards the actual position.
    m_dPosAngle = m_dPosAngle <= 0.0 ? m_dPosAngle + 180.0 : m_dPosAngle - 180.0;
    m_strPosAngle = FormatAngle(m_dPosAngle, AngleDecimals(), &m_pFeature->flags);
    // The tolerance zone is a circle around the nominal, so the distance is doubled to a diameter:
    // deviations of 0.003 and 0.004 give a distance of 0.005 and a value of 0.010.
    m_strActualTol = Fixed(2.0 * std::sqrt(dx * dx + dy * dy));
}

// Clearing a nominal is how the operator deletes a tolerance, so an empty text removes the stored
// row. True means a value was written. The text must already have been checked as a number.
bool CPositionTolPage::StoreOrRemove(char letter, const CString& nominal, double plus, double minus) {
    if (!letter) return false;
    if (nominal.IsEmpty()) {
        m_pFeature->RemoveTolerance(letter);
        return false;
    }
    m_pFeature->SetTolerance(letter, Value(nominal), plus, minus, 1, false);
    return true;
}

// Returns whether at least one row was stored. The incomplete flag is raised here but never
// cleared, so the caller has to start it at false; the polar branch does not touch it.
bool CPositionTolPage::StorePositionRows(bool& incomplete) {
    bool stored = false;
    if (!m_bPolar) {
        for (int i = 0; i < 2; ++i) {
            const char letter = i == 0 ? m_cLetter1 : m_cLetter2;
            if (StoreOrRemove(letter, m_strNominal[i], i == 0 ? m_dPlus1 : m_dPlus2, i == 0 ? m_dMinus1 : m_dMinus2))
                stored = true;
            else
                incomplete = true;
        }
        return stored;
    }
    stored = StoreOrRemove('E', m_strNominal[0], m_dPlus1, m_dMinus1);
    if (m_strNominal[1].IsEmpty()) {
        m_pFeature->RemoveTolerance('W');
        return stored;
    }
    // The angle may be written in another format than decimal degrees, so it is read with the
    // angle flags and not with Value as the lengths are.
    m_pFeature->SetTolerance('W', TextToAngle(m_strNominal[1].c_str(), &m_dwAngleFlags), m_dPlus2, m_dMinus2, 1, false);
    return true;
}

void CPositionTolPage::StorePositionResults(bool complete, bool withAngle) {
    if (!complete) {
        // Results from an earlier evaluation must not outlive the nominals they were based on, so
        // they are removed together.
        for (char letter : {'G', 'P', 'A'}) m_pFeature->RemoveTolerance(letter);
        return;
    }
    // Total and actual tolerance are stored from their display texts, hence with the displayed
    // decimals, whereas the angle keeps its full precision.
    m_pFeature->SetTolerance('G', Value(m_strTotal), 0.0, 0.0, 1, false);
    if (withAngle) m_pFeature->SetTolerance('P', m_dPosAngle, 0.0, 0.0, 1, false);
    m_pFeature->SetTolerance('A', Value(m_strActualTol), 0.0, 0.0, 1, false);
}

void CPositionTolPage::SetSystemFormat(DWORD modeBit) {
    // The formats share one group of bits, so the whole group is cleared before the new one is
    // set; otherwise two formats could be on at once.
    systemState.generalFlags.SetBits(kFormatBits, false);
    systemState.generalFlags.SetBits(modeBit, true);
}

// Feature and system get the same format. The bonus choice is taken from the member, so the check
// box must have been read before this call.
void CPositionTolPage::SetMaterialFormat(DWORD modeBit) {
    m_pFeature->flags.SetBits(kFormatBits, false);
    m_pFeature->flags.SetBits(modeBit, true);
    m_pFeature->tolFormat = m_bApplyDbt ? 1 : 0;
    SetSystemFormat(modeBit);
}

// Lists the fields in their order on the page, so OnKillActive reports the topmost bad one first.
// The entries point at the members instead of copying them: they see later changes and must not
// outlive the page.
std::vector<CPositionTolPage::CheckedField> CPositionTolPage::CheckedFields() const {
    std::vector<CheckedField> fields;
    for (int i = 0; i < PositionRows(); ++i)
        fields.push_back({kPositionIds[i].nominal, &m_strNominal[i], "nominal", m_strLabel[i]});
    fields.push_back({kFeatureTol, &m_strFeatureTol, "value", "Feature Tol"});
    return fields;
}

// One unreadable field stops the storing of the whole page, silently, as the message belongs to
// OnKillActive. Without a window the members are stored as they are.
void CPositionTolPage::SaveTolerances() {
    if (!m_pFeature) return;
    if (IsWindow()) UpdateData(TRUE);
    for (const CheckedField& f : CheckedFields())
        if (!f.text->IsEmpty() && !ReadsAsNumber(*f.text)) return;
    StoreTolerances();
}

BOOL CPositionTolPage::OnKillActive() {
    if (!CPropertyPage::OnKillActive()) return FALSE;
    // The page is not left while a field to be stored is no number.
    for (const CheckedField& f : CheckedFields()) {
        // An empty field passes, because it stands for a tolerance to be removed.
        if (f.text->IsEmpty() || ReadsAsNumber(*f.text)) continue;
        CString label = f.label;
        label.Trim();
        AfxMessageBox(AfxFormatStringId(kNotANumber, f.what, label.c_str()).c_str(), MB_OK | MB_ICONEXCLAMATION);
        if (CWnd* control = GetDlgItem(f.id)) GotoDlgCtrl(control);
        return FALSE;
    }
    // The hot keys are released only after the checks, so they keep working when the operator is
    // held on the page.
    UnregisterHotKeys();
    SaveTolerances();
    return TRUE;
}

void CPositionTolPage::DoDataExchange(CDataExchange* pDX) {
    // Writing the texts changes the edits; those notices are not the operator's.
    const bool writing = !pDX->m_bSaveAndValidate;
    if (writing) m_bExchanging = true;
    // The frame's exchange would look for the presets, which these pages do not have.
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, 5132, m_strNumber);
    DDX_Text(pDX, 5488, m_strDescription);
    for (int i = 0; i < PositionRows(); ++i) {
        DDX_Text(pDX, kPositionIds[i].label, m_strLabel[i]);
        DDX_Text(pDX, kPositionIds[i].actual, m_strActual[i]);
        DDX_Text(pDX, kPositionIds[i].nominal, m_strNominal[i]);
    }
    DDX_Text(pDX, kActualTol, m_strActualTol);
    DDX_Text(pDX, kFeatureTol, m_strFeatureTol);
    // This control exists only in layouts with the angle and limits row, so an exchange without
    // the test would look for a missing control.
    if (GetDlgItem(kPosAngle)) DDX_Text(pDX, kPosAngle, m_strPosAngle);
    DDX_Text(pDX, kBonus, m_strBonus);
    DDX_Check(pDX, kApplyDbt, m_bApplyDbt);
    DDX_Text(pDX, kDbtValue, m_strDbtValue);
    DDX_Text(pDX, kMethod, m_strMethod);
    DDX_Text(pDX, kTotal, m_strTotal);
    DDX_Text(pDX, kNote, m_strNote);
    if (writing) m_bExchanging = false;
}

// Writes the computed texts and the check box but none of the edits. A full UpdateData(FALSE)
// would also rewrite the edit being typed in.
void CPositionTolPage::ShowResults() {
    if (!IsWindow()) return;
    m_bExchanging = true;
    const std::pair<int, const CString*> shown[] = {
        {kActualTol, &m_strActualTol}, {kPosAngle, &m_strPosAngle}, {kBonus, &m_strBonus},
        {kDbtValue, &m_strDbtValue},   {kMethod, &m_strMethod},     {kTotal, &m_strTotal},
    };
    for (const auto& [id, text] : shown)
        if (GetDlgItem(id)) SetDlgItemText(id, text->c_str());
    CheckDlgButton(kApplyDbt, m_bApplyDbt ? BST_CHECKED : BST_UNCHECKED);
    m_bExchanging = false;
}

void CPositionTolPage::OnApplyDbt() {
    if (IsWindow()) UpdateData(TRUE);
    // Where no datum bonus is available the tick is taken back at once, and ShowResults makes that
    // visible.
    if (m_bDbtAvailable) UpdateTotalZone();
    else m_bApplyDbt = 0;
    ShowResults();
}

void CPositionTolPage::OnToggleAngleFormat() {
    if (!m_pFeature) return;
    if (IsWindow()) UpdateData(TRUE);
    // The format is switched on the feature itself, whose flags ShowDeviation uses to write the
    // angle, so the text has to be worked out again afterwards.
    m_pFeature->flags.SetBits(Bitflags::DMS, !m_pFeature->flags.TestBits(Bitflags::DMS));
    UpdateTotalZone();
    ShowResults();
}

void CPositionTolPage::OnProcessLimits1() {
    if (IsWindow()) UpdateData(TRUE);
    RunLimitsDialog(kPositionCharacteristic, false, false, m_strActualTol, m_strFeatureTol, m_strTotal, "0.0");
}

bool CPositionTolPage::OnPageCommand(int id, int code) {
    // Notices caused by the page's own writes are reported as handled and dropped. Without this,
    // filling the edits would start a new calculation for each one.
    if (m_bExchanging) return true;
    if (code == EN_CHANGE) {
        // The loop stops at the page's own number of position rows, so on a page with fewer than
        // three rows the edit 5465 is not taken for a position nominal and the function returns
        // false for it.
        for (int i = 0; i < PositionRows(); ++i) {
            if (id != kPositionIds[i].nominal) continue;
            OnNominalUpdate(id, kPositionIds[i].actual);
            // CartesianDeviation works from the members, not the controls, so they are read before
            // the zone is updated, and after OnNominalUpdate has run.
            UpdateData(TRUE);
            UpdateTotalZone();
            ShowResults();
            return true;
        }
        if (id == kFeatureTol) {
            UpdateData(TRUE);
            UpdateTotalZone();
            ShowResults();
            return true;
        }
        return false;
    }
    if (id == kApplyDbt && code == BN_CLICKED) {
        OnApplyDbt();
        return true;
    }
    if (id == kPosAngle && code == STN_CLICKED) {
        OnToggleAngleFormat();
        return true;
    }
    if (id == kLimits && code == BN_CLICKED) {
        OnProcessLimits1();
        return true;
    }
    return false;
}
