// The automatic point and point grid: the point's path, the steps OK records and the grid measured point
// after point.
#include "pointedit.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include "autofeaturehost.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"
#include "offlineip.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CPointEdit, CAutoFeatureSubClass)

namespace {
constexpr const char* kSection = "Auto Features";
constexpr const char* kSystemSettings = "SYSTEM SETTINGS";
constexpr UINT kIdsMeasure = 1031;
constexpr int kVectorPointCommand = 299;
// Indexed by m_nDirectionIndex, so the order must match the radio buttons. The first six entries
// run parallel to kLabels; XYZ and the vector point share '5'.
constexpr char kCodes[11] = {'4', '1', '2', '6', '9', '8', 'A', 'B', 'C', '5', '5'};
constexpr const char* kLabels[6] = {"-X", "-Y", "-Z", "+X", "+Y", "+Z"};

using K = DlgItemKind;
using C = CPointEdit;
CDialogTemplate Template() {
    CDialogTemplate t{C::IDD, "ORN-Plus\xC2\xA9 ~ Auto-Point Parameters", 330, 214, {}};
    // Labels that are shown, hidden or rewritten at run time have ids of their own; fixed captions
    // and group boxes use -1.
    t.items.insert(t.items.end(), {
        {K::GroupBox, -1, "Nominal Point", 4, 2, 160, 46},
        {K::LText, -1, "X:", 8, 14, 10, 8},
        {K::Edit, C::IDC_X, "", 18, 12, 40, 12},
        {K::LText, -1, "Y:", 60, 14, 10, 8},
        {K::Edit, C::IDC_Y, "", 70, 12, 40, 12},
        {K::LText, -1, "Z:", 112, 14, 10, 8},
        {K::Edit, C::IDC_Z, "", 122, 12, 40, 12},
        {K::LText, -1, "I:", 8, 32, 10, 8},
        {K::Edit, C::IDC_I, "", 18, 30, 40, 12},
        {K::LText, -1, "J:", 60, 32, 10, 8},
        {K::Edit, C::IDC_J, "", 70, 30, 40, 12},
        {K::LText, -1, "K:", 112, 32, 10, 8},
        {K::Edit, C::IDC_K, "", 122, 30, 40, 12},
        {K::GroupBox, -1, "Direction", 168, 2, 156, 64},
        {K::RadioButton, C::IDC_MINUS_X, "Minus X", 172, 12, 48, 10, WS_GROUP},
        {K::RadioButton, C::IDC_MINUS_Y, "Minus Y", 222, 12, 48, 10},
        {K::RadioButton, C::IDC_MINUS_Z, "Minus Z", 272, 12, 48, 10},
        {K::RadioButton, C::IDC_PLUS_X, "Plus X", 172, 24, 48, 10},
        {K::RadioButton, C::IDC_PLUS_Y, "Plus Y", 222, 24, 48, 10},
        {K::RadioButton, C::IDC_PLUS_Z, "Plus Z", 272, 24, 48, 10},
        {K::RadioButton, C::IDC_XY, "XY", 172, 36, 48, 10},
        {K::RadioButton, C::IDC_YZ, "YZ", 222, 36, 48, 10},
        {K::RadioButton, C::IDC_ZX, "ZX", 272, 36, 48, 10},
        {K::RadioButton, C::IDC_XYZ, "XYZ", 172, 48, 48, 10},
        {K::RadioButton, C::IDC_VECTOR, "Vector Point", 222, 48, 60, 10},
        {K::PushButton, C::IDC_AUTO_IJK, "Auto IJK", 4, 52, 50, 14},
        {K::CheckBox, C::IDC_USE_GRID, "Use Grid :", 4, 72, 60, 10},
        {K::LText, -1, "Step and Repeat", 66, 72, 80, 8},
        {K::LText, -1, "Rows:", 8, 88, 26, 8},
        {K::Edit, C::IDC_ROWS, "", 36, 86, 30, 12},
        {K::LText, -1, "Spacing:", 70, 88, 34, 8},
        {K::Edit, C::IDC_ROW_SPACING, "", 106, 86, 40, 12},
        {K::LText, -1, "Columns:", 8, 104, 26, 8},
        {K::Edit, C::IDC_COLUMNS, "", 36, 102, 30, 12},
        {K::LText, -1, "Spacing:", 70, 104, 34, 8},
        {K::Edit, C::IDC_COLUMN_SPACING, "", 106, 102, 40, 12},
        {K::LText, C::IDC_EXECUTING_LABEL, "Executing :", 8, 120, 40, 8},
        {K::LText, C::IDC_STATUS, "", 50, 120, 50, 8},
        {K::PushButton, C::IDC_ABORT, "Abort Execution", 100, 118, 64, 14},
        {K::LText, C::IDC_PROBE_DEV_LABEL, "Pr. Dev :", 172, 72, 40, 8},
        {K::Edit, C::IDC_PROBE_DEV, "", 214, 70, 50, 12},
        {K::LText, C::IDC_PLUS_DEV_LABEL, "Plus Dev :", 172, 88, 40, 8},
        {K::Edit, C::IDC_PLUS_DEV, "", 214, 86, 50, 12},
        {K::LText, C::IDC_MINUS_DEV_LABEL, "Minus Dev :", 172, 104, 40, 8},
        {K::Edit, C::IDC_MINUS_DEV, "", 214, 102, 50, 12},
        {K::CheckBox, C::IDC_APPLY_TOL, "Apply Tolerance", 172, 120, 70, 10},
        {K::DefPushButton, IDOK, "OK", 4, 176, 45, 14},
        {K::PushButton, IDCANCEL, "Cancel", 52, 176, 45, 14},
        {K::PushButton, C::IDC_CREATE_PATH, "&Create Path", 100, 176, 55, 14},
        {K::PushButton, C::IDC_EXECUTE, "E&xecute", 158, 176, 45, 14},
        {K::PushButton, C::IDC_OFFLINE_IP, "&Offline IP", 4, 194, 50, 14},
        {K::PushButton, C::IDC_CLEARANCE_CS, "&Clearance CS", 57, 194, 58, 14},
        {K::PushButton, C::IDC_WEBHELP, "WebHelp", 118, 194, 45, 14},
    });
    return t;
}
// A namespace-scope object, so the template is handed over during static initialisation, before a
// dialog asks for it by IDD.
const CDialogTemplateRegistration kTemplate(Template());

// atof reports no error: an empty or unreadable field gives 0, and "1.5abc" gives 1.5. Callers
// have to check for values they cannot use.
double Text(const CString& text) { return std::atof(text.c_str()); }
}  // namespace

CPointEdit::CPointEdit(CAutoFeatureHost& host, CWnd* pParent) : CAutoFeatureSubClass(IDD, host, pParent) {
    // Typed lengths are divided by this factor and tolerances multiplied by it; at 1 both stay as
    // they are.
    m_dUnitFactor = 1.0;
}

CPointEdit::~CPointEdit() = default;

// Loading and saving share the key tables, so a key changed there changes for both. The use of the
// grid is not stored. The point saved is m_dPoint, which during a grid run is the latest grid
// point and not the base.
void CPointEdit::LoadSaveSettings(bool save) {
    CProfile& profile = AfxGetProfile();
    static constexpr const char* kPoint[3] = {"PtLastX", "PtLastY", "PtLastZ"};
    static constexpr const char* kIjk[3] = {"PtLastI", "PtLastJ", "PtLastK"};
    static constexpr const char* kDeviations[3] = {"Vpt Probe", "Vpt High", "Vpt Low"};
    if (!save) {
        // The index goes straight into kCodes and kDirectionRadios, so a stored value out of
        // range, such as 25, is brought back to 10.
        m_nDirectionIndex = std::clamp(profile.GetProfileInt(kSection, "PtType", 0), 0, 10);
        m_nRows = std::max(profile.GetProfileInt(kSection, "PtRows", 1), 1);
        m_nColumns = std::max(profile.GetProfileInt(kSection, "PtColumns", 1), 1);
        m_dRowSpacing = profile.GetProfileDouble(kSection, "PtDistRows", 0.0);
        m_dColumnSpacing = profile.GetProfileDouble(kSection, "PtDistColumns", 0.0);
        for (int i = 0; i < 3; ++i) {
            m_dPoint[i] = profile.GetProfileDouble(kSection, kPoint[i], 0.0);
            // The default vector is (0, 0, 1), because ReadPoint refuses one of zero length.
            m_dIjk[i] = profile.GetProfileDouble(kSection, kIjk[i], i == 2 ? 1.0 : 0.0);
        }
        // The order is probe, plus, minus in the key table, the edit fields and ApplyTolerances
        // alike. These three live in the system section, unlike the rest of the settings.
        m_dDeviation[0] = profile.GetProfileDouble(kSystemSettings, kDeviations[0], 0.0002);
        m_dDeviation[1] = profile.GetProfileDouble(kSystemSettings, kDeviations[1], 0.001);
        m_dDeviation[2] = profile.GetProfileDouble(kSystemSettings, kDeviations[2], -0.001);
        m_bApplyTolerance = profile.GetProfileInt(kSection, "PtApplyTol", 0) != 0;
        return;
    }
    profile.WriteProfileInt(kSection, "PtType", m_nDirectionIndex);
    profile.WriteProfileInt(kSection, "PtRows", m_nRows);
    profile.WriteProfileInt(kSection, "PtColumns", m_nColumns);
    profile.WriteProfileDouble(kSection, "PtDistRows", m_dRowSpacing);
    profile.WriteProfileDouble(kSection, "PtDistColumns", m_dColumnSpacing);
    for (int i = 0; i < 3; ++i) {
        profile.WriteProfileDouble(kSection, kPoint[i], m_dPoint[i]);
        profile.WriteProfileDouble(kSection, kIjk[i], m_dIjk[i]);
        profile.WriteProfileDouble(kSystemSettings, kDeviations[i], m_dDeviation[i]);
    }
    profile.WriteProfileInt(kSection, "PtApplyTol", m_bApplyTolerance);
}

// Fills only the strings; UpdateData(FALSE) has to follow before the fields show them. I, J and K
// are not lengths, so they skip FormatLength.
void CPointEdit::ShowTexts() {
    const int precision = LengthPrecision();
    for (int i = 0; i < 3; ++i) {
        m_strIjk[i] = FormatString("%.*f", precision, m_dIjk[i]);
        m_strPoint[i] = FormatLength(m_dPoint[i]);
        m_strDeviation[i] = FormatLength(m_dDeviation[i]);
    }
    m_strRows = FormatString("%d", m_nRows);
    m_strColumns = FormatString("%d", m_nColumns);
    m_strRowSpacing = FormatLength(m_dRowSpacing);
    m_strColumnSpacing = FormatLength(m_dColumnSpacing);
}

void CPointEdit::DoDataExchange(CDataExchange* pDX) {
    CAutoFeatureSubClass::DoDataExchange(pDX);
    static constexpr int kPoint[3] = {IDC_X, IDC_Y, IDC_Z}, kIjk[3] = {IDC_I, IDC_J, IDC_K},
                         kDeviations[3] = {IDC_PROBE_DEV, IDC_PLUS_DEV, IDC_MINUS_DEV};
    // Only text travels here. The strings become numbers in ReadPoint and ReadGrid, so the numeric
    // members lag behind the fields until one of those runs.
    for (int i = 0; i < 3; ++i) {
        DDX_Text(pDX, kPoint[i], m_strPoint[i]);
        DDX_Text(pDX, kIjk[i], m_strIjk[i]);
        DDX_Text(pDX, kDeviations[i], m_strDeviation[i]);
    }
    DDX_Text(pDX, IDC_ROWS, m_strRows);
    DDX_Text(pDX, IDC_COLUMNS, m_strColumns);
    DDX_Text(pDX, IDC_ROW_SPACING, m_strRowSpacing);
    DDX_Text(pDX, IDC_COLUMN_SPACING, m_strColumnSpacing);
    if (pDX->m_bSaveAndValidate) {
        // If no radio button is checked, the index keeps its previous value.
        for (int i = 0; i < 11; ++i)
            if (IsDlgButtonChecked(kDirectionRadios[i])) m_nDirectionIndex = i;
        m_bUseGrid = IsDlgButtonChecked(IDC_USE_GRID) ? 1 : 0;
        m_bApplyTolerance = IsDlgButtonChecked(IDC_APPLY_TOL) ? 1 : 0;
    } else {
        CheckRadioButton(IDC_PLUS_X, IDC_VECTOR, kDirectionRadios[std::clamp(m_nDirectionIndex, 0, 10)]);
        CheckDlgButton(IDC_USE_GRID, m_bUseGrid != 0);
        CheckDlgButton(IDC_APPLY_TOL, m_bApplyTolerance != 0);
    }
}

BOOL CPointEdit::OnInitDialog() {
    CAutoFeatureSubClass::OnInitDialog();
    m_nStylus = GetCurrentStylusId(GetHost().Features());
    SetHelpTopic(IDD);
    // The order matters: OnDirection begins by reading the controls back, so they must already
    // hold the loaded settings or blank fields would replace them.
    LoadSaveSettings(false);
    ShowTexts();
    UpdateData(FALSE);
    OnDirection();
    return TRUE;
}

void CPointEdit::OnDirection() {
    UpdateData(TRUE);
    const int d = m_nDirectionIndex;
    const bool axis = d <= PlusZ;
    // Auto IJK needs a single axis to derive the vector from, so it is hidden for the planes, XYZ
    // and the vector point.
    if (CWnd* button = GetDlgItem(IDC_AUTO_IJK)) button->ShowWindow(axis ? SW_SHOW : SW_HIDE);
    for (int id : {int(IDC_PROBE_DEV_LABEL), int(IDC_PLUS_DEV_LABEL), int(IDC_MINUS_DEV_LABEL), int(IDC_PROBE_DEV),
                   int(IDC_PLUS_DEV), int(IDC_MINUS_DEV)})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(d == VectorPoint ? SW_SHOW : SW_HIDE);
    for (int id : {int(IDC_ROWS), int(IDC_ROW_SPACING), int(IDC_COLUMNS), int(IDC_COLUMN_SPACING)})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(axis);
    // Only an axis direction says which way the grid's rows and columns run.
    if (!axis) {
        m_bUseGrid = 0;
        // Clearing the member alone would not last, because ShowGridStatus takes its value from
        // the check box again.
        CheckDlgButton(IDC_USE_GRID, FALSE);
    }
    if (CWnd* grid = GetDlgItem(IDC_USE_GRID)) grid->EnableWindow(axis);
    ShowGridStatus();
}

void CPointEdit::ShowGridStatus() {
    m_bUseGrid = IsDlgButtonChecked(IDC_USE_GRID) ? 1 : 0;
    for (int id : {int(IDC_EXECUTING_LABEL), int(IDC_STATUS), int(IDC_ABORT)})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(m_bUseGrid ? SW_SHOW : SW_HIDE);
}

void CPointEdit::OnAutoIjk() {
    UpdateData(TRUE);
    if (m_nDirectionIndex > PlusZ) return;
    // The remainder by 3 picks the axis and the half of the list picks the sign: Minus Z, index 2,
    // gives (0, 0, 1) and Plus X, index 3, gives (-1, 0, 0).
    std::fill(m_dIjk, m_dIjk + 3, 0.0);
    // From the surface towards the side the probe comes from.
    m_dIjk[m_nDirectionIndex % 3] = m_nDirectionIndex < PlusX ? 1.0 : -1.0;
    for (int i = 0; i < 3; ++i) {
        m_strIjk[i] = FormatString("%.*f", LengthPrecision(), m_dIjk[i]);
        // Needs the ids of I, J and K to be consecutive. Writing the control as well keeps the
        // next UpdateData(TRUE) from bringing the old text back.
        SetDlgItemText(IDC_I + i, m_strIjk[i].c_str());
    }
}

bool CPointEdit::ReadPoint() {
    // Without a window the strings are used as they stand, so the point can also be read before
    // the dialog exists.
    if (IsWindow()) UpdateData(TRUE);
    // Zero would put the approach point on the surface point itself. The replacement is stored in
    // standOff, so it stays in force afterwards.
    if (standOff <= 0.0) standOff = 0.1;
    for (int i = 0; i < 3; ++i) {
        m_dPoint[i] = Text(m_strPoint[i]) / m_dUnitFactor;
        m_dIjk[i] = Text(m_strIjk[i]);
    }
    const double length = std::sqrt(m_dIjk[0] * m_dIjk[0] + m_dIjk[1] * m_dIjk[1] + m_dIjk[2] * m_dIjk[2]);
    // Written as a negated comparison so that NaN fails too. On failure m_dPoint and m_dIjk
    // already hold the new text, while the approach point and the nominal keep their earlier
    // values.
    if (!(length > 0.0) || !std::isfinite(length)) return false;
    // Dividing by the length makes the typed scale irrelevant: point (1, 2, 3) with vector (0, 0,
    // 2) and stand-off 0.1 gives (1, 2, 3.1). m_dIjk itself keeps the length as typed.
    for (int i = 0; i < 3; ++i) m_dApproachPoint[i] = m_dPoint[i] + standOff * m_dIjk[i] / length;
    std::copy(m_dPoint, m_dPoint + 3, m_dNominal);
    return true;
}

void CPointEdit::ReadGrid() {
    UpdateData(TRUE);
    // An empty field or a zero counts as one row or column. Spacings are not limited, and a
    // negative one steps the other way.
    m_nRows = std::max(std::atoi(m_strRows.c_str()), 1);
    m_nColumns = std::max(std::atoi(m_strColumns.c_str()), 1);
    m_dRowSpacing = Text(m_strRowSpacing) / m_dUnitFactor;
    m_dColumnSpacing = Text(m_strColumnSpacing) / m_dUnitFactor;
}

void CPointEdit::OnCreatePath() {
    if (ReadPoint()) GeneratePointPath(true, m_dIjk);
}

// Returns -1 when the fields or the path fail, 0 when no feature is made and 1 when one is
// recorded. It moves the point fields to grid position m_nRow, m_nColumn and reads them back, so
// the caller must have set m_dBase and both counters.
int CPointEdit::MakeGridPoint(bool record) {
    const double columnOffset = m_nColumn * m_dColumnSpacing;
    // Odd columns run backwards to save the long way back: with 3 rows, column 0 visits 0, 1, 2
    // and column 1 visits 2, 1, 0.
    const int row = m_nColumn % 2 == 0 ? m_nRow : m_nRows - 1 - m_nRow;
    const double rowOffset = row * m_dRowSpacing;
    double p[3] = {m_dBase[0], m_dBase[1], m_dBase[2]};
    // Columns step along the first axis that is not probed and rows along the second. The
    // directions that are not a single axis have no grid and stay on the point last read.
    switch (m_nDirectionIndex) {
    case MinusX: case PlusX: p[1] += columnOffset, p[2] += rowOffset; break;
    case MinusY: case PlusY: p[0] += columnOffset, p[2] += rowOffset; break;
    case MinusZ: case PlusZ: p[0] += columnOffset, p[1] += rowOffset; break;
    default: std::copy(m_dPoint, m_dPoint + 3, p); break;
    }
    for (int i = 0; i < 3; ++i) {
        // The point goes through its displayed text, so what is used equals what is shown. Each
        // position starts from the unrounded m_dBase, which keeps the rounding from adding up over
        // the grid.
        m_strPoint[i] = FormatLength(p[i]);
        SetDlgItemText(IDC_X + i, m_strPoint[i].c_str());
    }
    if (!ReadPoint() || !GeneratePointPath(true, m_dIjk)) return -1;
    CFeatureHost& features = GetHost().Features();
    // Returning here keeps the lead-in moves, which a run by Execute still needs; FinishPoint
    // clears them after the point is measured.
    if (!record || !features.session.HasHits()) return 0;
    double machine[3];
    GetHost().Features().pcs.PcsToMcs(machine, m_dPoint, GetHost().Features().pcs.current, 1);
    PointParams params;
    // The point is recorded from its nominal, so the raw and the compensated coordinates are the
    // same.
    params.raw = machine;
    params.location = m_dPoint;
    params.compensated = machine;
    params.direction = m_dIjk;
    params.slot = std::int16_t(GetHost().Features().pcs.current);
    // ApplyTolerances later tells a vector point by this letter, not by the radio button.
    params.method = m_nDirectionIndex == VectorPoint ? 'E' : 'M';
    params.flags = &systemState.generalFlags;
    params.session = &features.session;
    // The code names the point's plane, as for a point probed by hand.
    params.approach = params.plane = kCodes[m_nDirectionIndex];
    ent_tp* point = NewPointFeature(features, params);
    // Tolerances go on before the point is added and passed to outputFeature, so both receive it
    // with them in place.
    if (point) ApplyTolerances(point);
    // Only the first grid point is led in by the taught moves.
    m_leadIn.DeleteAll();
    if (!point) return 0;
    AddFeature(features, point);
    if (m_links.outputFeature) m_links.outputFeature(point);
    // Clears this point's hits, so that the HasHits test for the next point does not succeed on
    // old ones.
    features.session.ClearHits();
    return 1;
}

// Rows run inside columns: with 2 rows, the position after column 0, row 1 is column 1, row 0.
// Past the last column it saves, closes the dialog and returns false, and the caller must then
// stop.
bool CPointEdit::Advance() {
    if (++m_nRow < m_nRows) return true;
    m_nRow = 0;
    if (++m_nColumn < m_nColumns) return true;
    LoadSaveSettings(true);
    EndDialog(IDCANCEL);
    return false;
}

void CPointEdit::OnOK() {
    systemState.generalFlags.SetBits(Bitflags::TaughtPath, true);
    ReadGrid();
    if (!ReadPoint()) return;
    // MakeGridPoint overwrites the point fields, so the starting point is saved before the loop.
    std::copy(m_dPoint, m_dPoint + 3, m_dBase);
    systemState.approachDir1 = kCodes[m_nDirectionIndex];
    const int rows = m_bUseGrid ? m_nRows : 1, columns = m_bUseGrid ? m_nColumns : 1;
    const int savedRows = m_nRows;
    // m_nRows carries the number of rows in use while the points are made, since MakeGridPoint
    // mirrors odd columns by it. The typed number is put back before the settings are saved.
    m_nRows = rows;
    int made = 0;
    for (m_nColumn = 0; m_nColumn < columns; ++m_nColumn)
        for (m_nRow = 0; m_nRow < rows; ++m_nRow) made += std::max(MakeGridPoint(true), 0);
    m_nRows = savedRows;
    m_nRow = m_nColumn = 0;
    // With nothing recorded the dialog stays open and neither the settings nor the taught moves
    // change here.
    if (made == 0) return;
    LoadSaveSettings(true);
    m_savedTaught.DeleteAll();
    m_leadIn.DeleteAll();
    m_leadInCopy.DeleteAll();
    // IDCANCEL is the result after success too. The points were already added by MakeGridPoint, so
    // the return code does not say whether any exist.
    EndDialog(IDCANCEL);
}

void CPointEdit::PrepareMeasurement() {
    CFeatureHost& features = GetHost().Features();
    const int d = m_nDirectionIndex;
    systemState.approachDir1 = kCodes[d];
    if (d == VectorPoint) {
        features.session.command = kVectorPointCommand;
        features.ShowPrompt(AfxLoadString(kIdsMeasure) + " Vector Point");
        const double length = std::sqrt(m_dIjk[0] * m_dIjk[0] + m_dIjk[1] * m_dIjk[1] + m_dIjk[2] * m_dIjk[2]);
        double unit[3];
        // The callers have been through a successful ReadPoint, so the length is not zero.
        for (int i = 0; i < 3; ++i) unit[i] = m_dIjk[i] / length;
        // The last argument is 0 for this direction, where the conversions of positions pass 1.
        GetHost().Features().pcs.PcsToMcs(features.approachVector, unit, GetHost().Features().pcs.current, 0);
    } else {
        // The planes and XYZ too are ended by this dialog's own command whatever command was current, or
        // the dialog would wait for a point that command never makes; only the axes name theirs.
        features.session.command = kCommand;
        features.ShowPrompt(d <= PlusZ ? AfxLoadString(kIdsMeasure) + " " + kLabels[d] + " " : CString());
    }
    // Both callers do this before RunPath; done afterwards, it could overwrite the 2 that OnTimer
    // waits for.
    features.autoFeatureState = 1;
}

void CPointEdit::OnExecute() {
    if (!ConfirmProbeEnabled() || !ReadPoint()) return;
    std::copy(m_dPoint, m_dPoint + 3, m_dBase);
    ReadGrid();
    if (m_bUseGrid) {
        // An earlier run may have been aborted halfway, so the position and the count start
        // afresh.
        m_nRow = m_nColumn = m_nExecuted = 0;
        if (MakeGridPoint(false) < 0) return;
        ExecuteGridPoint();
        return;
    }
    if (!GeneratePointPath(true, m_dIjk)) return;
    PrepareMeasurement();
    RunPath();
    LoadSaveSettings(true);
    SetTimer(kTimerPoll, kPollMs);
}

void CPointEdit::ExecuteGridPoint() {
    m_bAbort = false;
    PrepareMeasurement();
    // Counted before the move, so the status names the point being measured: the third of 3 rows
    // by 4 columns shows 3/12.
    ++m_nExecuted;
    SetDlgItemText(IDC_STATUS, FormatString("%d/%d", m_nExecuted, m_nRows * m_nColumns).c_str());
    RunPath();
    LoadSaveSettings(true);
    SetTimer(kTimerPoll, kPollMs);
}

void CPointEdit::OnAbort() {
    // Only sets a flag. The point under way is still finished, and FinishPoint then does not go on
    // to the next. Before the first grid run there is nothing to stop.
    if (m_nExecuted > 0) m_bAbort = true;
}

// Runs once for each measured point. Tolerances come before the results are refreshed and the
// recovery copy is saved, so both include them. A grid then moves on and starts its next point
// from here.
void CPointEdit::FinishPoint() {
    CFeatureHost& features = GetHost().Features();
    if (ent_tp* last = LastFeature()) ApplyTolerances(last);
    if (m_links.refreshResults) m_links.refreshResults();
    if (m_links.saveRecovery) m_links.saveRecovery();
    m_leadIn.DeleteAll();
    features.autoFeatureState = 0;
    if (!m_bUseGrid || m_bAbort || m_nExecuted == 0) return;
    // When Advance returns false it has already closed the dialog, so nothing more may be started.
    if (!Advance()) return;
    // The next point is read from its fields again; one that no longer reads stops the run.
    if (MakeGridPoint(false) < 0) return;
    ExecuteGridPoint();
}

void CPointEdit::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kTimerPoll) {
        // Each poll is a single shot, so no second tick can arrive while FinishPoint is at work. A
        // further grid point starts the timer again in ExecuteGridPoint; otherwise polling ends.
        KillTimer(kTimerPoll);
        // The path's own end (its return to joystick control) must be over before the next one is sent.
        if (GetHost().Features().autoFeatureState == 2 && !m_host.IsPathRunning()) FinishPoint();
        else SetTimer(kTimerPoll, kPollMs);
        return;
    }
    CAutoFeatureSubClass::OnTimer(nIDEvent);
}

void CPointEdit::OnCancel() {
    // With the timer stopped and the state back at 0, a point that is still under way no longer
    // reaches FinishPoint.
    KillTimer(kTimerPoll);
    GetHost().Features().autoFeatureState = 0;
    CAutoFeatureSubClass::OnCancel();
}

void CPointEdit::OnOfflineIp() {
    COfflineIp offline(m_host, this);
    offline.SetPath(m_leadIn);
    CFeatureHost& features = GetHost().Features();
    offline.SetContext(std::int16_t(features.pcs.current), GetCurrentStylusId(features), m_dUnitFactor);
    offline.SetEntryIp(m_nEntryIp);
    // An unreadable point does not keep the dialog from opening; it merely gets no first point.
    if (ReadPoint()) offline.SetFirstPoint(m_dApproachPoint);
    // The path is copied before FreePath releases it. After a cancel, or an OK without a path, the
    // present lead-in stays.
    if (offline.DoModal() == IDOK && offline.GetPath()) m_leadIn = *offline.GetPath();
    offline.FreePath();
}

void CPointEdit::ApplyTolerances(ent_tp* point) const {
    const double f = m_dUnitFactor;
    // A vector point is toleranced whatever Apply Tolerance says. X, Y and Z get their nominals
    // with zero limits, G takes the plus and minus deviations and R the probe deviation on both
    // sides: 0.0002 with factor 1 gives +0.0002 and -0.0002.
    if (point->method == 'E') {
        for (int i = 0; i < 3; ++i) point->SetTolerance("XYZ"[i], m_dPoint[i] * f, 0.0, 0.0, 1, false);
        point->SetTolerance('G', 0.0, m_dDeviation[1] * f, m_dDeviation[2] * f, 1, false);
        point->SetTolerance('R', 0.0, m_dDeviation[0] * f, -m_dDeviation[0] * f, 1, false);
        return;
    }
    if (!m_bApplyTolerance) return;
    const DefaultTolerances& tol = defaultTolerances[std::clamp(toleranceColumn, 0, kToleranceColumns - 1)];
    const double plus[3] = {tol.plusX, tol.plusY, tol.plusZ}, minus[3] = {tol.minusX, tol.minusY, tol.minusZ};
    // Only the axes a direction involves get limits: Minus Z sets Z alone, XY sets X and Y. The
    // clamp to 9 gives a point without method 'E' the XYZ row even if the vector button is chosen.
    static constexpr bool kAxes[10][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0},
                                          {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}};
    const int d = std::clamp(m_nDirectionIndex, 0, 9);
    for (int i = 0; i < 3; ++i)
        if (kAxes[d][i]) point->SetTolerance("XYZ"[i], m_dPoint[i] * f, plus[i] * f, minus[i] * f, 1, false);
}

BOOL CPointEdit::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    // Notifications other than clicks, such as those from the edit fields, go to the base class,
    // and so do OK and Cancel.
    if (HIWORD(wParam) != BN_CLICKED || id == IDOK || id == IDCANCEL)
        return CAutoFeatureSubClass::OnCommand(wParam, lParam);
    // All direction buttons share one handler, which finds out for itself which of them is
    // checked.
    for (int radio : kDirectionRadios)
        if (id == radio) {
            OnDirection();
            return TRUE;
        }
    switch (id) {
    case IDC_CREATE_PATH: OnCreatePath(); return TRUE;
    case IDC_EXECUTE: OnExecute(); return TRUE;
    case IDC_ABORT: OnAbort(); return TRUE;
    case IDC_AUTO_IJK: OnAutoIjk(); return TRUE;
    case IDC_OFFLINE_IP: OnOfflineIp(); return TRUE;
    case IDC_CLEARANCE_CS: m_host.RunClearanceCsManager(); return TRUE;
    case IDC_USE_GRID: UpdateData(TRUE); ShowGridStatus(); return TRUE;
    case IDC_APPLY_TOL: UpdateData(TRUE); return TRUE;
    case IDC_WEBHELP: OnWebHelp(); return TRUE;
    default: return CAutoFeatureSubClass::OnCommand(wParam, lParam);
    }
}
