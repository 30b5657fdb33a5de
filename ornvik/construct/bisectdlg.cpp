/*
 * Shows two candidate bisectors side by side, with their axis intercepts and angles, and records
 * which one the user takes. OnInitDialog checks the kinds, has ShowLineDetails or ShowPlaneDetails
 * fill the text arrays for both columns, and lets ShowColumns copy them to the controls. Points
 * are converted to the candidate's own coordinate system before display. The dialog can end during
 * initialization: cancelled for unsuitable kinds, or accepted with a choice already made when one
 * line candidate is ruled out. Otherwise OnOK takes the choice from the radio buttons.
 */
#include "bisectdlg.h"
#include <cmath>
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/textformat.h"
#include "constructmath.h"

IMPLEMENT_DYNAMIC(CBisectDlg, CDialogDefault)

namespace {
constexpr UINT kIdsChooseLine = 1014, kIdsLineItem = 1016, kIdsChoosePlane = 1009, kIdsPlaneItem = 1020;
constexpr UINT kIdsX = 1039, kIdsY = 1040, kIdsZ = 1041, kIdsXY = 1042, kIdsZX = 1043, kIdsYZ = 1044;
constexpr UINT kIdsSupplementary = 1094, kIdsParallel = 1307, kIdsExceedsLimit = 1157;
constexpr double kPi = 3.14159265358979323846;
constexpr double kDefaultMaxLimit = 100000000.0;

// Builds the two columns from the same layout, the second 128 units to the right of the first (x 7
// and 135). Row controls get the base id plus the row number, so the kRows ids after a base must
// stay free. Their empty texts are filled later by SetItems, which counts ids the same way.
std::vector<CDialogItem> Items() {
    std::vector<CDialogItem> items;
    for (int column = 0; column < 2; ++column) {
        const short x = short(7 + column * 128);
        const int radio = column == 0 ? CBisectDlg::IDC_ITEM_1 : CBisectDlg::IDC_ITEM_2;
        const int pierceLabel = column == 0 ? CBisectDlg::IDC_PIERCE_LABEL_1 : CBisectDlg::IDC_PIERCE_LABEL_2;
        const int pierceValue = column == 0 ? CBisectDlg::IDC_PIERCE_VALUE_1 : CBisectDlg::IDC_PIERCE_VALUE_2;
        const int attitudeLabel = column == 0 ? CBisectDlg::IDC_ATTITUDE_LABEL_1 : CBisectDlg::IDC_ATTITUDE_LABEL_2;
        const int attitudeValue = column == 0 ? CBisectDlg::IDC_ATTITUDE_VALUE_1 : CBisectDlg::IDC_ATTITUDE_VALUE_2;
        items.push_back({DlgItemKind::RadioButton, radio, column == 0 ? "Item 1" : "Item 2", x, 7, 120, 10,
                         column == 0 ? DWORD(WS_GROUP) : 0});
        items.push_back({DlgItemKind::GroupBox, -1, "Pierce Points", x, 21, 120, 50});
        items.push_back({DlgItemKind::GroupBox, -1, "Attitudes", x, 75, 120, 50});
        for (int row = 0; row < CBisectDlg::kRows; ++row) {
            const short y1 = short(33 + row * 12), y2 = short(87 + row * 12);
            items.push_back({DlgItemKind::LText, pierceLabel + row, "", short(x + 6), y1, 34, 10});
            items.push_back({DlgItemKind::CText, -1, "=", short(x + 40), y1, 8, 10});
            items.push_back({DlgItemKind::LText, pierceValue + row, "", short(x + 50), y1, 66, 10});
            items.push_back({DlgItemKind::LText, attitudeLabel + row, "", short(x + 6), y2, 34, 10});
            items.push_back({DlgItemKind::CText, -1, "=", short(x + 40), y2, 8, 10});
            items.push_back({DlgItemKind::LText, attitudeValue + row, "", short(x + 50), y2, 66, 10});
        }
    }
    items.push_back({DlgItemKind::DefPushButton, IDOK, "OK", 7, 133, 50, 14});
    items.push_back({DlgItemKind::PushButton, IDCANCEL, "Cancel", 206, 133, 50, 14});
    return items;
}

const CDialogTemplateRegistration kTemplate({CBisectDlg::IDD, "Bisect", 263, 154, Items()});

int ColumnPrecision(const int (&precisions)[kToleranceColumns]) {
    // An index outside the table falls back to column 0, so a bad tolerance column cannot read
    // past the array.
    const int column = toleranceColumn >= 0 && toleranceColumn < kToleranceColumns ? toleranceColumn : 0;
    return ClampPrecision(precisions[column]);
}

CString FormatAngleDeg(double degrees, const ent_tp& candidate) {
    // The candidate's flags, copied from the first source feature, decide between
    // degrees-minutes-seconds and decimal degrees, not the current system setting.
    if (candidate.flags.TestBits(Bitflags::DMS)) return FormatDMS(degrees);
    return FormatString("%.*lf", ColumnPrecision(anglePrecision), degrees);
}

double WrappedDegrees(double radians) {
    // Brings sums and differences of angles back into one turn: -210 degrees becomes 150.
    WrapAngle(-kPi, kPi, &radians);
    return radians * 180.0 / kPi;
}

// The candidate line's angle in its working plane, radians in -pi .. pi.
double LineAngle(const ent_tp& line) {
    double intercept[3];
    std::int16_t axis = 0;
    double angle = 0.0;
    line.GetLineIntercept(intercept, axis, angle);
    WrapAngle(-kPi, kPi, &angle);
    return angle;
}

void SetCaptions(CWnd& dialog, UINT captionId, UINT itemId) {
    dialog.SetWindowText(AfxLoadString(captionId).c_str());
    for (int n = 1; n <= 2; ++n) {
        CString item = AfxLoadString(itemId);
        // The loaded text holds the placeholder %1, replaced by the item number.
        item.Replace("%1", n == 1 ? "1" : "2");
        dialog.SetDlgItemText(n == 1 ? CBisectDlg::IDC_ITEM_1 : CBisectDlg::IDC_ITEM_2, item.c_str());
    }
}

void SetItems(CWnd& dialog, int firstId, const CString (&texts)[CBisectDlg::kRows]) {
    for (int row = 0; row < CBisectDlg::kRows; ++row) dialog.SetDlgItemText(firstId + row, texts[row].c_str());
}
}  // namespace

// Reads the setting anew at each call, so nothing here has to be refreshed when the profile
// changes.
double BisectMaxLimit() {
    const CString text = AfxGetProfile().GetProfileString("SYSTEM SETTINGS", "Max Limit", "");
    char* end = nullptr;
    // An empty setting skips strtod and leaves end null. For text with no leading number, end
    // stays at the start of the text, which the check below uses: "abc" gives the default, while
    // "500x" gives 500.
    const double value = text.IsEmpty() ? kDefaultMaxLimit : std::strtod(text.c_str(), &end);
    // A damaged setting falls back to the default rather than hiding every value.
    return end == text.c_str() || !std::isfinite(value) ? kDefaultMaxLimit : value;
}

CString FormatBisectLength(double inches, bool within) {
    // The comparison is written as a negated <=, so a value that is not a number also gets the
    // limit text. The limit applies to inches, before the conversion to the display unit.
    if (!within || !(std::fabs(inches) <= BisectMaxLimit())) return AfxLoadString(kIdsExceedsLimit);
    const DWORD flags = systemState.generalFlags.GetWord();
    const bool metric = systemState.generalFlags.TestBits(Bitflags::Metric);
    return FormatString("%.*lf", ColumnPrecision(metric ? metricPrecision : inchPrecision),
                        inches * GetUnitFactor(&flags));
}

CBisectDlg::CBisectDlg(const ent_tp& first, const ent_tp& second, CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_first(first), m_second(second) {}

BOOL CBisectDlg::OnInitDialog() {
    const BOOL result = CDialogDefault::OnInitDialog();
    // Both candidates must be lines or both planes. Anything else ends as a cancel before any text
    // is built.
    if (m_first.kind != m_second.kind || (m_first.kind != kKindLine && m_first.kind != kKindPlane)) {
        EndDialog(IDCANCEL);
        return result;
    }
    if (m_first.kind == kKindLine) {
        SetCaptions(*this, kIdsChooseLine, kIdsLineItem);
        // Both angles in [0, pi): the flatter line first.
        double a1 = LineAngle(m_first), a2 = LineAngle(m_second);
        // A line has no sense of direction here, so -45 and 135 degrees count as the same.
        // Candidates at 45 and -45 degrees compare as 45 and 135, and item 1 is preselected; equal
        // angles preselect item 2.
        if (a1 < 0.0) a1 += kPi;
        if (a2 < 0.0) a2 += kPi;
        CheckRadioButton(IDC_ITEM_1, IDC_ITEM_2, a1 < a2 ? IDC_ITEM_1 : IDC_ITEM_2);
        for (int column = 0; column < 2; ++column)
            if (!ShowLineDetails(column)) {
                // A ruled-out column hands the choice to the other one: column 0 gives 2, column 1
                // gives 1. Column 0 is tested first, so when both would be ruled out the answer is
                // 2.
                m_nChoice = 2 - column;
                EndDialog(IDOK);
                return result;
            }
    } else {
        SetCaptions(*this, kIdsChoosePlane, kIdsPlaneItem);
        CheckRadioButton(IDC_ITEM_1, IDC_ITEM_2, IDC_ITEM_1);
        ShowPlaneDetails(0);
        ShowPlaneDetails(1);
    }
    ShowColumns();
    return result;
}

// Fills the texts of one column and returns false when the candidate is ruled out. The caller then
// ends the dialog without ShowColumns, so partly filled arrays do not reach the controls.
bool CBisectDlg::ShowLineDetails(int column) {
    const ent_tp& line = Candidate(column);
    const auto slot = std::int16_t(line.pcsSlot);
    double p1[3], p2[3];
    McsToPcs(p1, line.block.line.start, slot, 1);
    McsToPcs(p2, line.block.line.end, slot, 1);
    const char letter = line.GetPlaneLetter();
    // The two axes of the working plane: Z and X unless the plane letter is A (X and Y) or B (Y
    // and Z). The numbers index the intercept arrays and are also added to kIdsX, so 2 loads the
    // text for Z.
    int axes[2] = {2, 0};
    UINT label = kIdsZX;
    if (letter == 'A') axes[0] = 0, axes[1] = 1, label = kIdsXY;
    if (letter == 'B') axes[0] = 1, axes[1] = 2, label = kIdsYZ;
    double intercept[3] = {}, parallel[3] = {}, fixing[3] = {};
    LineAxisIntercept(p1, p2, intercept, line.plane, parallel, fixing, slot);
    bool parallelShown = false, exceedsShown = false;
    for (int row = 0; row < 2; ++row) {
        const int axis = axes[row];
        m_pierceLabel[column][row] = AfxLoadString(kIdsX + UINT(axis));
        if (parallel[axis] != 0.0) {
            m_pierceValue[column][row] = AfxLoadString(kIdsParallel);
            parallelShown = true;
        } else {
            // The strict comparison means that a value exactly at the limit counts as exceeding
            // it, although FormatBisectLength alone would accept it.
            const bool within = std::fabs(intercept[axis]) < BisectMaxLimit();
            m_pierceValue[column][row] = FormatBisectLength(intercept[axis], within);
            exceedsShown = exceedsShown || !within;
        }
    }
    // Parallel to one axis and beyond the limit on the other: this bisector cannot be the one meant.
    if (parallelShown && exceedsShown) return false;
    const double angle = LineAngle(line);
    // The same line seen in the opposite direction: 30 degrees gives -150, and -30 gives -210,
    // which WrappedDegrees turns into 150.
    double supplementary = angle - kPi;
    m_attitudeLabel[column][0] = AfxLoadString(label);
    m_attitudeValue[column][0] = FormatAngleDeg(angle * 180.0 / kPi, line);
    m_attitudeLabel[column][1] = AfxLoadString(kIdsSupplementary);
    m_attitudeValue[column][1] = FormatAngleDeg(WrappedDegrees(supplementary), line);
    return true;
}

void CBisectDlg::ShowPlaneDetails(int column) {
    const ent_tp& plane = Candidate(column);
    const auto slot = std::int16_t(plane.pcsSlot);
    double p[3], n[3], unit[3];
    McsToPcs(p, plane.block.plane.point, slot, 1);
    VecNormalize(unit, plane.block.plane.normal, 3);
    // The last argument is 0 here and 1 for the point above: a normal is a direction and must be
    // turned without being shifted by the origin.
    McsToPcs(n, unit, slot, 0);
    double pierce[3];
    bool crosses[3];
    PlaneAxisIntercepts(p, n, pierce, crosses);
    for (int axis = 0; axis < 3; ++axis) {
        m_pierceLabel[column][axis] = AfxLoadString(kIdsX + UINT(axis));
        // An axis the plane does not cross gets the same text as an intercept beyond the limit,
        // since crosses is passed on as within.
        m_pierceValue[column][axis] = FormatBisectLength(pierce[axis], crosses[axis]);
    }
    // The ZX angle is 90 degrees minus the angle of the components, which can leave the half-turn
    // range: 210 is brought back to -150, and -210 to 150.
    double zx = 90.0 - VectorAngleDeg(n[2], n[0]);
    if (zx > 180.0) zx -= 360.0;
    if (zx < -180.0) zx += 360.0;
    const UINT labels[3] = {kIdsXY, kIdsYZ, kIdsZX};
    // Must stay in the order of labels, since one row index reads both arrays.
    const double values[3] = {VectorAngleDeg(n[0], n[1]), VectorAngleDeg(n[1], n[2]), zx};
    for (int row = 0; row < 3; ++row) {
        m_attitudeLabel[column][row] = AfxLoadString(labels[row]);
        m_attitudeValue[column][row] = FormatAngleDeg(values[row], plane);
    }
}

// Needs the text arrays of both columns filled first; it copies them and computes nothing.
void CBisectDlg::ShowColumns() {
    SetItems(*this, IDC_PIERCE_LABEL_1, m_pierceLabel[0]);
    SetItems(*this, IDC_PIERCE_VALUE_1, m_pierceValue[0]);
    SetItems(*this, IDC_ATTITUDE_LABEL_1, m_attitudeLabel[0]);
    SetItems(*this, IDC_ATTITUDE_VALUE_1, m_attitudeValue[0]);
    SetItems(*this, IDC_PIERCE_LABEL_2, m_pierceLabel[1]);
    SetItems(*this, IDC_PIERCE_VALUE_2, m_pierceValue[1]);
    SetItems(*this, IDC_ATTITUDE_LABEL_2, m_attitudeLabel[1]);
    SetItems(*this, IDC_ATTITUDE_VALUE_2, m_attitudeValue[1]);
}

void CBisectDlg::OnOK() {
    // With the first button unchecked the answer is 2, so the result is 1 or 2 without a separate
    // no-choice case.
    m_nChoice = IsDlgButtonChecked(IDC_ITEM_1) ? 1 : 2;
    EndDialog(IDOK);
}

// The two radio buttons lie in different columns: one stays checked.
BOOL CBisectDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The low word of wParam is the control id. Radio messages are handled completely here; the
    // rest, including OK and Cancel, go on to the base class.
    const int id = int(wParam & 0xFFFF);
    if (id == IDC_ITEM_1 || id == IDC_ITEM_2) {
        CheckRadioButton(IDC_ITEM_1, IDC_ITEM_2, id);
        return TRUE;
    }
    return CDialogDefault::OnCommand(wParam, lParam);
}
