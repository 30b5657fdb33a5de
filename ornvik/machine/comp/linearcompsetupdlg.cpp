/*
 * Works out one scale factor per axis as reference length over measured length and shows what it
 * does to the live position. The edits hold the working values: a change of a length recomputes
 * the factor, a change of the factor recomputes the measured length, and m_bWriting keeps the two
 * handlers from setting each other off. LoadValues fills the edits from the profile and the host,
 * and SaveValues takes them back on OK. A timer compares the position with and without the factor
 * and, during a test, records the extremes.
 */
#include "linearcompsetupdlg.h"
#include <algorithm>
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "comptoolhost.h"
#include "linearcompdlg.h"

IMPLEMENT_DYNAMIC(CLinearCompSetupDlg, CDialogDefault)

namespace {
using D = CLinearCompSetupDlg;
using K = DlgItemKind;

constexpr const char* kComp = "COMP SETTINGS";
constexpr const char* kAxisLetters[4] = {"X", "Y", "Z", "A"};
constexpr UINT kIdsLengthsNote = 852, kIdsTestNote = 853, kIdsEnterFactors = 1433, kIdsEnterReadings = 1434;
// Computed factors pass through edit texts of this many decimals before they are used or saved: 10
// / 9.999 becomes 1.00010001.
constexpr int kDecimals = 8;

std::vector<CDialogItem> Items() {
    std::vector<CDialogItem> items = {
        {K::LText, -1, "Ref. Lgth", 30, 6, 60, 9},
        {K::LText, -1, "Meas. Lgth", 95, 6, 60, 9},
        {K::LText, -1, "Comp. Value", 160, 6, 60, 9},
    };
    for (int a = 0; a < 4; ++a) {
        const short y = short(18 + 16 * a);
        items.push_back({K::LText, -1, kAxisLetters[a], 10, short(y + 2), 15, 9});
        items.push_back({K::Edit, D::kRefIds[a], "", 30, y, 60, 12});
        items.push_back({K::Edit, D::kMeasIds[a], "", 95, y, 60, 12});
        items.push_back({K::Edit, D::kFactorIds[a], "", 160, y, 60, 12});
    }
    const std::vector<CDialogItem> rest = {
        {K::CheckBox, D::IDC_FACTOR_ENTRY, "", 30, 84, 190, 13, BS_PUSHLIKE},
        {K::GroupBox, -1, "Position", 230, 4, 160, 100},
        {K::RadioButton, D::IDC_X_POSITION, "X Position", 236, 16, 60, 10, WS_GROUP},
        {K::RadioButton, D::IDC_Y_POSITION, "Y Position", 236, 30, 60, 10},
        {K::RadioButton, D::IDC_Z_POSITION, "Z Position", 236, 44, 60, 10},
        {K::LText, D::kZeroIds[0], "", 300, 16, 40, 9},
        {K::LText, D::kZeroIds[1], "", 300, 30, 40, 9},
        {K::LText, D::kZeroIds[2], "", 300, 44, 40, 9},
        {K::PushButton, D::IDC_ZERO_AXIS, "Zero Axis", 236, 60, 70, 13},
        {K::PushButton, D::IDC_CLEAR_ZERO, "Clear Zero", 312, 60, 70, 13},
        {K::PushButton, D::IDC_DRO_XFER, "DRO Xfer", 236, 76, 70, 13},
        {K::PushButton, D::IDC_DRO, "DRO", 312, 76, 70, 13},
        {K::LText, -1, "No Compensation", 10, 104, 80, 9},
        {K::RText, D::IDC_NO_COMP, "", 95, 104, 90, 9},
        {K::LText, -1, "With Compensation", 10, 116, 80, 9},
        {K::RText, D::IDC_WITH_COMP, "", 95, 116, 90, 9},
        {K::LText, -1, "Difference", 10, 128, 80, 9},
        {K::RText, D::IDC_DIFFERENCE, "", 95, 128, 90, 9},
        {K::PushButton, D::IDC_TEST, "Start / Stop Test", 236, 110, 146, 13},
        {K::LText, -1, "Minimum", 236, 128, 50, 9},
        {K::RText, D::IDC_MINIMUM, "", 290, 128, 90, 9},
        {K::LText, -1, "Maximum", 236, 140, 50, 9},
        {K::RText, D::IDC_MAXIMUM, "", 290, 140, 90, 9},
        {K::LText, -1, "Spread", 236, 152, 50, 9},
        {K::RText, D::IDC_SPREAD, "", 290, 152, 90, 9},
        {K::LText, CDialogDefault::IDC_NOTE, "", 10, 144, 210, 30},
        {K::PushButton, D::IDC_UPDATE_COMP, "Update Compensation", 10, 180, 100, 14},
        {K::DefPushButton, IDOK, "Ok", 236, 180, 70, 14},
        {K::PushButton, IDCANCEL, "Cancel", 312, 180, 70, 14},
    };
    items.insert(items.end(), rest.begin(), rest.end());
    return items;
}
const CDialogTemplateRegistration kTemplate({D::IDD, "Linear Compensation Setup Tool", 396, 200, Items()});

// The axis letter is part of the stored key: "Reference Length" for axis 0 gives "X Axis Reference
// Length". With another letter or wording, values stored earlier would no longer be found.
CString Key(const char* what, int axis) { return FormatString("%s Axis %s", kAxisLetters[axis], what); }

// A missing or empty entry gives def, while a text that is no number gives 0.
double ReadDouble(const CString& key, double def) {
    const CString text = AfxGetProfile().GetProfileString(kComp, key.c_str(), "");
    return text.IsEmpty() ? def : std::atof(text.c_str());
}
// The axis of an edit in one of the rows of four ids; 4 when it is not among them.
int AxisOf(const int (&ids)[4], UINT nID) { return int(std::find(ids, ids + 4, int(nID)) - ids); }

void WriteDouble(const CString& key, double value) {
    AfxGetProfile().WriteProfileString(kComp, key.c_str(), FormatString("%.*lf", 16, value).c_str());
}
}  // namespace

BEGIN_MESSAGE_MAP(CLinearCompSetupDlg, CDialogDefault)
    ON_CONTROL_RANGE(EN_CHANGE, 5151, 5156, OnLengthChange)
    ON_CONTROL_RANGE(EN_CHANGE, 5161, 5162, OnLengthChange)
    ON_CONTROL_RANGE(EN_CHANGE, 2048, 2048, OnFactorChange)
    ON_CONTROL_RANGE(EN_CHANGE, 5158, 5159, OnFactorChange)
    ON_CONTROL_RANGE(EN_CHANGE, 5163, 5163, OnFactorChange)
    ON_BN_CLICKED(CLinearCompSetupDlg::IDC_FACTOR_ENTRY, OnFactorEntry)
    ON_BN_CLICKED(CLinearCompSetupDlg::IDC_DRO_XFER, OnDroXfer)
    ON_BN_CLICKED(CLinearCompSetupDlg::IDC_DRO, OnDro)
    ON_BN_CLICKED(CLinearCompSetupDlg::IDC_UPDATE_COMP, OnUpdateCompensation)
    ON_BN_CLICKED(CLinearCompSetupDlg::IDC_ZERO_AXIS, OnZeroAxis)
    ON_BN_CLICKED(CLinearCompSetupDlg::IDC_CLEAR_ZERO, OnClearZero)
    ON_COMMAND_RANGE(CLinearCompSetupDlg::IDC_X_POSITION, CLinearCompSetupDlg::IDC_X_POSITION, OnSelectAxis)
    ON_COMMAND_RANGE(CLinearCompSetupDlg::IDC_Y_POSITION, CLinearCompSetupDlg::IDC_Z_POSITION, OnSelectAxis)
    ON_BN_CLICKED(CLinearCompSetupDlg::IDC_TEST, OnTest)
END_MESSAGE_MAP()

CLinearCompSetupDlg::CLinearCompSetupDlg(CCompToolHost& host, CWnd* parent)
    : CDialogDefault(IDD, parent), m_host(host) {}

// Lengths come from the profile, 1.0 when missing, but the factors shown are those the host works
// with.
void CLinearCompSetupDlg::LoadValues() {
    for (int a = 0; a < 4; ++a) {
        m_dRef[a] = ReadDouble(Key("Reference Length", a), 1.0);
        m_dMeas[a] = ReadDouble(Key("Measured Length", a), 1.0);
    }
    m_bFactorEntry = AfxGetProfile().GetProfileInt(kComp, "Use Comp Entry", 0) != 0;
    if (!IsWindow()) return;
    // Each text set below makes its edit send EN_CHANGE; without the flag, OnLengthChange would
    // work out factors from half-filled edits and mark the dialog as modified.
    m_bWriting = true;
    const double* factors = m_host.AxisFactors();
    for (int a = 0; a < 4; ++a) {
        SetValue(kRefIds[a], m_dRef[a], false);
        SetValue(kMeasIds[a], m_dMeas[a], false);
        SetValue(kFactorIds[a], factors[a], false);
    }
    m_bWriting = false;
    ShowFactorEntry();
}

void CLinearCompSetupDlg::SaveValues() {
    double* factors = m_host.AxisFactors();
    for (int a = 0; a < 4; ++a) {
        m_dRef[a] = Value(kRefIds[a]);
        m_dMeas[a] = Value(kMeasIds[a]);
        // A factor of 0 would turn every move target into a division by zero.
        if (const double factor = Value(kFactorIds[a]); factor != 0.0) factors[a] = factor;
        WriteDouble(Key("Reference Length", a), m_dRef[a]);
        WriteDouble(Key("Measured Length", a), m_dMeas[a]);
        // Stores the host's factor, not the edit text, so an edit that reads 0 leaves the factor
        // in force in the profile too.
        WriteDouble(Key("Liner Error Comp", a), factors[a]);
    }
    AfxGetProfile().WriteProfileInt(kComp, "Use Comp Entry", m_bFactorEntry ? 1 : 0);
}

BOOL CLinearCompSetupDlg::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    CheckRadioButton(IDC_X_POSITION, IDC_Z_POSITION, IDC_X_POSITION + 0);
    LoadValues();
    SetNoteText(kIdsLengthsNote);
    SetTimer(kCompareTimer, kFirstTickMs);
    return TRUE;
}

// Covers X, Y and Z only. The fourth axis, A, has lengths and a factor but no position to compare,
// and its factor reaches the host through SaveValues.
int CLinearCompSetupDlg::ComparisonAxis() const {
    switch (GetCheckedRadioButton(IDC_X_POSITION, IDC_Z_POSITION)) {
    case IDC_Y_POSITION: return 1;
    case IDC_Z_POSITION: return 2;
    default: return 0;
    }
}

double CLinearCompSetupDlg::Value(int id) const {
    CString text;
    GetDlgItemText(id, text);
    return std::atof(text.c_str());
}

// Values worked out from another edit carry a sign, as in +1.00010001, which sets them apart from
// loaded ones; Value reads both.
void CLinearCompSetupDlg::SetValue(int id, double value, bool withSign) {
    SetDlgItemText(id, FormatString(withSign ? "%+.*lf" : "%.*lf", kDecimals, value).c_str());
}

// The edit sends EN_CHANGE while its text is being set. The flag keeps the handlers from
// answering, or factor and measured length would recompute each other from rounded texts.
void CLinearCompSetupDlg::ShowComputed(int id, double value) {
    m_bWriting = true;
    SetValue(id, value, true);
    m_bWriting = false;
}

// axis must be 0 to 2, as the host gives three positions.
double CLinearCompSetupDlg::RawPosition(int axis) const {
    double p[3];
    m_host.GetRawMachinePosition(p);
    return p[axis];
}

// Reference 10 over measured 9.999 gives about 1.00010001. A result of 0 stands for no factor, and
// the callers test for it before using the result.
double CLinearCompSetupDlg::FactorFromLengths(int axis) const {
    const double measured = Value(kMeasIds[axis]);
    return measured == 0.0 ? 0.0 : Value(kRefIds[axis]) / measured;
}

// Factor and measured length are worked out from each other, so just one of the two can be edited
// at a time; the reference length stays open in both modes.
void CLinearCompSetupDlg::ShowFactorEntry() {
    CheckDlgButton(IDC_FACTOR_ENTRY, m_bFactorEntry ? 1 : 0);
    SetDlgItemText(IDC_FACTOR_ENTRY, AfxLoadString(m_bFactorEntry ? kIdsEnterReadings : kIdsEnterFactors).c_str());
    for (int a = 0; a < 4; ++a) {
        if (CWnd* factor = GetDlgItem(kFactorIds[a])) factor->EnableWindow(m_bFactorEntry);
        if (CWnd* measured = GetDlgItem(kMeasIds[a])) measured->EnableWindow(!m_bFactorEntry);
    }
}

// A reference length of 0 gives no factor either: the factor text stays.
void CLinearCompSetupDlg::OnLengthChange(UINT nID) {
    if (m_bWriting) return;
    const int axis = AxisOf(kRefIds, nID) < 4 ? AxisOf(kRefIds, nID) : AxisOf(kMeasIds, nID);
    if (axis > 3) return;
    m_bModified = true;
    if (const double factor = FactorFromLengths(axis); factor != 0.0) ShowComputed(kFactorIds[axis], factor);
}

// The reverse of OnLengthChange: reference 10 and factor 1.0001 give a measured length of
// 9.99900010. A factor of 0, as from an emptied edit, leaves the measured length as it is.
void CLinearCompSetupDlg::OnFactorChange(UINT nID) {
    if (m_bWriting) return;
    const int axis = AxisOf(kFactorIds, nID);
    if (axis > 3) return;
    m_bModified = true;
    if (const double factor = Value(kFactorIds[axis]); factor != 0.0)
        ShowComputed(kMeasIds[axis], Value(kRefIds[axis]) / factor);
}

void CLinearCompSetupDlg::OnFactorEntry() {
    m_bFactorEntry = IsDlgButtonChecked(IDC_FACTOR_ENTRY) != 0;
    ShowFactorEntry();
}

void CLinearCompSetupDlg::OnDroXfer() {
    PauseTimer();
    const int axis = ComparisonAxis();
    // SetValue leaves m_bWriting off, so the change reaches OnLengthChange and the factor follows.
    // With the zero at 2.0 and the axis at 11.999 the measured length becomes 9.999.
    SetValue(kMeasIds[axis], RawPosition(axis) - m_dZero[axis], false);
    m_bModified = true;
    ResumeTimer();
}

void CLinearCompSetupDlg::OnDro() { m_host.ToggleDro(); }

void CLinearCompSetupDlg::OnUpdateCompensation() {
    PauseTimer();
    const int axis = ComparisonAxis();
    // A factor from the lengths takes precedence; when they give none, the one in the edit counts.
    // It goes to the host at once, without waiting for OK, while the profile gets it in
    // SaveValues.
    if (const double factor = FactorFromLengths(axis); factor != 0.0) ShowComputed(kFactorIds[axis], factor);
    if (const double factor = Value(kFactorIds[axis]); factor != 0.0) m_host.AxisFactors()[axis] = factor;
    m_bModified = true;
    ResumeTimer();
}

void CLinearCompSetupDlg::OnZeroAxis() {
    PauseTimer();
    const int axis = ComparisonAxis();
    // Kept as a raw position, because OnDroXfer and ComparePosition subtract it from raw
    // positions; 0.0 has the effect of no zero.
    m_dZero[axis] = RawPosition(axis);
    SetDlgItemText(kZeroIds[axis], "Zero Set");
    ResumeTimer();
}

void CLinearCompSetupDlg::OnClearZero() {
    PauseTimer();
    const int axis = ComparisonAxis();
    m_dZero[axis] = 0.0;
    SetDlgItemText(kZeroIds[axis], "");
    ResumeTimer();
}

// The limits start turned round, so that the first difference measured replaces both and the
// spread begins at 0.
void CLinearCompSetupDlg::ResetTest() {
    m_dMinimum = kNoMinimum;
    m_dMaximum = -kNoMinimum;
    for (int id : {int(IDC_MINIMUM), int(IDC_MAXIMUM), int(IDC_SPREAD)}) SetDlgItemText(id, "");
}

// A running test ends here, since the extremes of two axes must not be mixed.
void CLinearCompSetupDlg::OnSelectAxis(UINT) {
    PauseTimer();
    m_bTest = false;
    ResetTest();
    SetNoteText(kIdsLengthsNote);
    ResumeTimer();
}

// The limits are cleared at the start of a test, not at its end, so the results of a stopped test
// stay on view.
void CLinearCompSetupDlg::OnTest() {
    PauseTimer();
    m_bTest = !m_bTest;
    if (m_bTest) {
        ResetTest();
        SetNoteText(kIdsTestNote);
    } else {
        SetNoteText(kIdsLengthsNote);
    }
    ResumeTimer();
}

void CLinearCompSetupDlg::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kCompareTimer) {
        CDialogDefault::OnTimer(nIDEvent);
        return;
    }
    PauseTimer();
    ComparePosition();
    ResumeTimer();
}

// The factor scales the distance from the zero, not the raw position: 10 with factor 1.0001 gives
// 10.001 and a difference of 0.001. It is the host's factor, so one typed in the edit shows here
// only after OnUpdateCompensation.
void CLinearCompSetupDlg::ComparePosition() {
    const int axis = ComparisonAxis();
    const double plain = RawPosition(axis) - m_dZero[axis];
    const double withFactor = m_host.AxisFactors()[axis] * plain;
    const double difference = withFactor - plain;
    SetValue(IDC_NO_COMP, plain, false);
    SetValue(IDC_WITH_COMP, withFactor, false);
    SetValue(IDC_DIFFERENCE, difference, false);
    if (!m_bTest) return;
    m_dMinimum = std::min(m_dMinimum, difference);
    m_dMaximum = std::max(m_dMaximum, difference);
    SetValue(IDC_MINIMUM, m_dMinimum, false);
    SetValue(IDC_MAXIMUM, m_dMaximum, false);
    SetValue(IDC_SPREAD, m_dMaximum - m_dMinimum, false);
}

void CLinearCompSetupDlg::OnOK() {
    KillTimer(kCompareTimer);
    SaveValues();
    EndDialog(IDOK);
}

// Yes goes the way of OK, no closes without saving the edits, and any other answer returns with
// the dialog and its timer still running.
void CLinearCompSetupDlg::OnCancel() {
    if (m_bModified) {
        switch (AskToSaveChanges(this)) {
        case IDYES: OnOK(); return;
        case IDNO: break;
        default: return;
        }
    }
    KillTimer(kCompareTimer);
    EndDialog(IDCANCEL);
}
