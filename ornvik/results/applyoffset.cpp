/*
 * Lets the user add offsets to the reported values of one step, chosen by number or slider.
 * UpdateDisplay finds the step and ShowRowsOfKind fills just the rows that its kind and plane call
 * for; each edit then recomputes the result of its row. Nothing reaches the step until Modify has
 * read every offset field, after which the result list is rebuilt. Lengths are stored divided by
 * the step's unit factor, angles as typed. m_bUpdating blocks the change handlers while the dialog
 * writes its own fields.
 */
#include "applyoffset.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/numparse.h"
#include "framework/gui/placement.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "resulthost.h"
#include "resultwin.h"
#include "textcells.h"

IMPLEMENT_DYNAMIC(CApplyOffsetDlg, CDialogDefault)

using D = CApplyOffsetDlg;

// Four parallel tables, indexed by row: entry n of each belongs to the same line of the dialog.
const int D::kLabelIds[D::kRowCount] = {5700, 5701, 5702, 5703, 5704, 5705, 5706, 5707};
const int D::kActualIds[D::kRowCount] = {5137, 5138, 5139, 5159, 5162, 5150, 5151, 5152};
// The message map catches edits in these fields by the range 2039 to 2046, so a changed or added
// id must be matched there.
const int D::kOffsetIds[D::kRowCount] = {2039, 2040, 2041, 2042, 2043, 2044, 2045, 2046};
const int D::kResultIds[D::kRowCount] = {5184, 5192, 5185, 5186, 5188, 5187, 5189, 5190};

namespace {
constexpr UINT IDS_NOT_APPLICABLE = 24;     // "N/A to Apply a Offset."
constexpr UINT IDS_NOT_A_NUMBER = 2260001;  // "The offset %s is not a number: no offset was stored."
constexpr const char* kSection = "Settings";
constexpr const char* kPlacementKey = "AppliedOffset";
constexpr int kMethodIntersect = 342;
constexpr const char* kRowLabels[D::kRowCount] = {"X-Axis:",    "Y-Axis:", "Z-Axis:", "Pol Rad:",
                                                  "Pol Angle:", "AX/Y",    "AY/Z",    "AZ/X"};

CDialogTemplate Template() {
    CDialogTemplate t{D::IDD, "ORN-Plus\u00a9 ~ Offset Values used in Reporting", 330, 236, {}};
    auto add = [&t](DlgItemKind kind, int id, const char* text, short x, short y, short cx, short cy, DWORD style = 0) {
        t.items.push_back({kind, id, text, x, y, cx, cy, style});
    };
    add(DlgItemKind::LText, D::IDC_TITLE, "", 7, 7, 250, 18);
    add(DlgItemKind::GroupBox, -1, "Positional Data", 7, 28, 250, 86);
    add(DlgItemKind::GroupBox, -1, "Angles", 7, 118, 250, 62);
    for (int row = 0; row < D::kRowCount; ++row) {
        // Position rows start at 40 and angle rows at 130, both 14 units apart, so the second
        // position row is at 54 and the second angle row at 144.
        const short y = short(row < D::kRowAxy ? 40 + 14 * row : 130 + 14 * (row - D::kRowAxy));
        add(DlgItemKind::RText, D::kLabelIds[row], kRowLabels[row], 12, short(y + 2), 40, 8);
        add(DlgItemKind::LText, D::kActualIds[row], "", 56, y, 60, 12, SS_SUNKEN);
        add(DlgItemKind::Edit, D::kOffsetIds[row], "", 122, y, 60, 12);
        add(DlgItemKind::LText, D::kResultIds[row], "", 188, y, 60, 12, SS_SUNKEN);
    }
    add(DlgItemKind::GroupBox, -1, "Record Selector", 263, 7, 60, 173);
    add(DlgItemKind::Edit, D::IDC_FEATURE_NUMBER, "", 270, 19, 46, 12);
    add(DlgItemKind::LText, D::IDC_HIGHEST, "", 270, 36, 46, 8);
    add(DlgItemKind::Slider, CDialogDefault::IDC_SLIDER1, "", 283, 46, 20, 110, TBS_VERT);
    add(DlgItemKind::LText, D::IDC_LOWEST, "", 270, 160, 46, 8);
    add(DlgItemKind::DefPushButton, IDOK, "OK", 7, 190, 50, 14);
    add(DlgItemKind::PushButton, D::IDC_MODIFY, "&Modify", 63, 190, 50, 14);
    add(DlgItemKind::PushButton, D::IDC_ZERO_ALL, "&Zero All", 119, 190, 50, 14);
    add(DlgItemKind::PushButton, IDCANCEL, "Cancel", 175, 190, 50, 14);
    return t;
}
const CDialogTemplateRegistration kTemplate(Template());

int LengthPrecision() { return ClampPrecision(displayPrecision); }

// Depends on the row order: the polar angle and the three plane angles come after all lengths.
bool IsAngleRow(int row) { return row >= D::kRowPolarAngle; }
// A code of zero, meaning none set, matches no list.
bool IsOneOf(char c, const char* set) { return c != 0 && CString(set).find(c) != CString::npos; }

// The plane of a circle, cylinder, cone or slot: 0 XY ('2', 'A'), 1 ZX ('4', 'C'), 2 YZ ('6', 'B'); -1 other.
int ShapePlane(char plane) {
    if (IsOneOf(plane, "2A")) return 0;
    if (IsOneOf(plane, "4C")) return 1;
    if (IsOneOf(plane, "6B")) return 2;
    return -1;
}
}  // namespace

BEGIN_MESSAGE_MAP(CApplyOffsetDlg, CDialogDefault)
    ON_EN_CHANGE(IDC_FEATURE_NUMBER, OnFeatureNumberChange)
    ON_CONTROL_RANGE(EN_CHANGE, 2039, 2046, OnOffsetChange)
    ON_BN_CLICKED(IDC_MODIFY, OnModify)
    ON_BN_CLICKED(IDC_ZERO_ALL, OnZeroAll)
END_MESSAGE_MAP()

CApplyOffsetDlg::CApplyOffsetDlg(ResultWin& results, CWnd* pParent) : CDialogDefault(IDD, pParent), m_results(results) {}

BOOL CApplyOffsetDlg::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    // The range is set before the position, since a slider keeps its position within its range.
    if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_SLIDER1))) {
        slider->SetRange(1, m_nSliderMax);
        slider->SetPos(1);
    }
    SetDlgItemText(IDC_LOWEST, FormatString("%d", m_nLowest).c_str());
    SetDlgItemText(IDC_HIGHEST, FormatString("%d", m_nHighest).c_str());
    ShowFeatureNumber();
    UpdateDisplay();
    WINDOWPLACEMENT wp{};
    if (AfxReadWindowPlacement(kSection, kPlacementKey, wp)) SetWindowPlacement(&wp);
    return TRUE;
}

void CApplyOffsetDlg::OnVScroll(UINT, UINT, CWnd* pScrollBar) {
    auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_SLIDER1));
    // Scroll messages from any other control are ignored.
    if (!slider || pScrollBar != slider) return;
    m_nFeatureNumber = slider->GetPos();
    ShowFeatureNumber();
    UpdateDisplay();
}

void CApplyOffsetDlg::ShowFeatureNumber() {
    // Writing the number raises the field's change message; without the flag it would be handled
    // as typing and refresh the display a second time.
    m_bUpdating = true;
    SetDlgItemText(IDC_FEATURE_NUMBER, FormatString("%d", m_nFeatureNumber).c_str());
    m_bUpdating = false;
}

void CApplyOffsetDlg::OnFeatureNumberChange() {
    if (m_bUpdating) return;
    CString text;
    GetDlgItemText(IDC_FEATURE_NUMBER, text);
    long long number = 0;
    // Text that is not a whole number becomes 0, which UpdateDisplay treats as no step, so the
    // rows disappear while the field is empty or half typed.
    m_nFeatureNumber = AfxParseWholeInteger(text, number) ? int(number) : 0;
    UpdateDisplay();
}

// Looks up the step for the current number and refills the whole dialog from it. Offsets typed for
// the previous step but not yet stored are lost.
void CApplyOffsetDlg::UpdateDisplay() {
    const CFeatureHost* document = m_results.Document();
    MainObject* program = document ? document->GetProgramObject(1) : nullptr;
    m_pStep = program && m_nFeatureNumber > 0 ? program->FindFeatureByNumber(m_nFeatureNumber) : nullptr;
    // The slider follows a typed number only if that step exists.
    if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_SLIDER1)); slider && m_pStep)
        slider->SetPos(m_nFeatureNumber);
    if (!m_pStep) {
        for (bool& shown : m_bShown) shown = false;
        SetDlgItemText(IDC_TITLE, "");
        ShowRowControls();
        return;
    }
    // A deleted step gets just the notice as its title; Modify passes over such a step too.
    if (m_pStep->flags.TestBits(Bitflags::Deleted)) {
        SetDlgItemText(IDC_TITLE, AfxLoadString(IDS_NOT_APPLICABLE).c_str());
        return;
    }
    // Clearing and filling raises change messages for the offset fields. They are held back until
    // every row is complete, and the results are then computed in one pass at the end.
    m_bUpdating = true;
    for (int row = 0; row < kRowCount; ++row) {
        m_bShown[row] = false;
        SetDlgItemText(kActualIds[row], "");
        SetDlgItemText(kOffsetIds[row], "");
    }
    for (double& a : m_dActualAngle) a = 0.0;
    SetDlgItemText(IDC_TITLE, m_pStep->GetDescription(true, true, true, -1, false, false).c_str());
    ShowRowsOfKind(*m_pStep);
    m_bUpdating = false;
    ShowRowControls();
    for (int row = 0; row < kRowCount; ++row) UpdateResult(row);
}

// The index is the number of the output to show, which for angle and polar rows differs from the
// row: the polar radius row, for one, takes output 13.
void CApplyOffsetDlg::FillRow(int row, int index) {
    m_bShown[row] = true;
    const bool angle = IsAngleRow(row);
    ent_tp& f = *m_pStep;
    const int precision = angle ? AngleColumnPrecision() : LengthPrecision();
    SetDlgItemText(kActualIds[row], f.FormatOutputValue(index, precision, false, angle, false).c_str());
    double offset = 0.0;
    switch (row) {
    case kRowX:
    case kRowY:
    // The row itself indexes the offset array, so X, Y and Z must remain rows 0 to 2. An offset
    // stored as 0.1 shows as 2.54 with a factor of 25.4.
    case kRowZ: offset = f.GetUnitFactor() * f.reportOffset[row]; break;
    case kRowPolarRadius: offset = f.GetUnitFactor() * f.reportOffsetPolar; break;
    case kRowPolarAngle:
        // Without a matching plane there is no stored polar angle offset, and 0 is shown.
        if (const double* field = PolarAngleOffset(f)) offset = *field;
        break;
    default: offset = f.reportOffsetIJK[row - kRowAxy]; break;
    }
    // The number is kept beside the formatted text because UpdateResult needs the angle itself.
    // Slots 0 to 2 hold the plane angles, slot 3 the polar angle.
    if (angle) m_dActualAngle[row == kRowPolarAngle ? 3 : row - kRowAxy] = f.GetOutputValue(index, false, false);
    SetDlgItemText(kOffsetIds[row], FormatString("%.*lf", precision, offset).c_str());
}

// Returns a pointer into the step, so FillRow reads and Modify writes the same field. Null means
// that the plane code names none of the three planes.
double* CApplyOffsetDlg::PolarAngleOffset(ent_tp& step) const {
    // The plane fields are kept in the order XY, YZ, ZX.
    switch (ShapePlane(step.plane)) {
    case 0: return &step.reportOffsetPlane[0];
    case 1: return &step.reportOffsetPlane[2];
    case 2: return &step.reportOffsetPlane[1];
    default: return nullptr;
    }
}

// Chooses the rows from the step's kind, then its plane, axis code and polar flag. An unknown kind
// or code fills nothing, which leaves the rows cleared and hidden.
void CApplyOffsetDlg::ShowRowsOfKind(const ent_tp& f) {
    const bool polar = f.flags.TestBits(Bitflags::Polar);
    auto lengths = [this](std::initializer_list<int> rows) {
        // For the three axes the row number is also the output number.
        for (int row : rows) FillRow(row, row);
    };
    auto polarRows = [this] {
        FillRow(kRowPolarRadius, 13);
        FillRow(kRowPolarAngle, 16);
    };
    auto threeAngles = [this] {
        // The plane angle rows take outputs 4, 5 and 6 in row order.
        for (int row = kRowAxy; row <= kRowAzx; ++row) FillRow(row, 4 + row - kRowAxy);
    };
    // Circles, cylinders and cones: the polar rows or the two coordinates of the plane.
    auto byShapePlane = [&] {
        const int plane = ShapePlane(f.plane);
        if (plane < 0) return;
        if (polar) return polarRows();
        if (plane == 0) lengths({kRowX, kRowY});
        if (plane == 1) lengths({kRowX, kRowZ});
        if (plane == 2) lengths({kRowY, kRowZ});
    };
    switch (f.kind) {
    case kKindPoint:
        if (IsOneOf(f.plane, "46")) {
            lengths({kRowX});
        } else if (IsOneOf(f.plane, "19")) {
            lengths({kRowY});
        } else if (IsOneOf(f.plane, "28")) {
            lengths({kRowZ});
        } else if (IsOneOf(f.plane, "5D")) {
            if (polar) {
                FillRow(kRowPolarRadius, 13);
                // A polar point in space uses the same three rows for other outputs, 19 to 21.
                for (int row = kRowAxy; row <= kRowAzx; ++row) FillRow(row, 19 + row - kRowAxy);
            } else {
                lengths({kRowX, kRowY, kRowZ});
            }
        } else if (IsOneOf(f.plane, "ABC")) {
            if (polar) polarRows();
            else if (f.plane == 'A') lengths({kRowX, kRowY});
            else if (f.plane == 'B') lengths({kRowY, kRowZ});
            else lengths({kRowX, kRowZ});
        }
        break;
    case kKindLine: {
        // Plane letter and axis code are tested separately, so a line can show angle rows and
        // coordinate rows together.
        const char letter = f.GetPlaneLetter();
        if (letter == '5') threeAngles();
        if (letter == 'A') FillRow(kRowAxy, 4);
        if (letter == 'B') FillRow(kRowAyz, 5);
        if (letter == 'C') FillRow(kRowAzx, 6);
        if (IsOneOf(f.axisCode, "A46")) lengths({kRowX, kRowY});
        if (IsOneOf(f.axisCode, "B19")) lengths({kRowY, kRowZ});
        if (IsOneOf(f.axisCode, "C28")) lengths({kRowX, kRowZ});
        break;
    }
    case kKindCircle:
    case kKindThread: byShapePlane(); break;
    case kKindPlane:
        // A plane shows all three angles, plus one coordinate when its axis code names an axis.
        threeAngles();
        if (IsOneOf(f.axisCode, "19")) lengths({kRowY});
        if (IsOneOf(f.axisCode, "28")) lengths({kRowZ});
        if (IsOneOf(f.axisCode, "46")) lengths({kRowX});
        break;
    case kKindCylinder:
    case kKindCone:
        threeAngles();
        byShapePlane();
        break;
    case kKindSphere:
        if (polar) {
            FillRow(kRowPolarRadius, 13);
            threeAngles();
        } else {
            lengths({kRowX, kRowY, kRowZ});
        }
        break;
    // A single angle borrows the first plane angle row, whose offset is therefore where its value
    // is stored.
    case kKindAngle: FillRow(kRowAxy, 23); break;
    case kKindDistance:
        if (IsOneOf(f.plane, "46")) lengths({kRowX});
        else if (IsOneOf(f.plane, "19")) lengths({kRowY});
        else if (IsOneOf(f.plane, "28")) lengths({kRowZ});
        else if (f.plane == 'A') lengths({kRowX, kRowY});
        else if (f.plane == 'B') lengths({kRowY, kRowZ});
        else if (f.plane == 'C') lengths({kRowX, kRowZ});
        else lengths({kRowX, kRowY, kRowZ});
        break;
    case kKindSlot: {
        // Slots made by other methods show no rows.
        if (f.method != 'I' && !(f.method == 'R' && f.methodId == kMethodIntersect)) break;
        const int plane = ShapePlane(f.plane);
        if (plane < 0) break;
        // All three angles are filled, so that Modify keeps those of the rows not shown.
        threeAngles();
        // ShapePlane counts XY, ZX, YZ while the rows run XY, YZ, ZX, so plane 1 goes with the
        // AZ/X row and plane 2 with AY/Z.
        const int shownAngle = plane == 0 ? kRowAxy : plane == 1 ? kRowAzx : kRowAyz;
        for (int row = kRowAxy; row <= kRowAzx; ++row) m_bShown[row] = row == shownAngle;
        byShapePlane();
        break;
    }
    default: break;
    }
}

// Rows are disabled as well as hidden, but their texts remain and Modify still reads them.
void CApplyOffsetDlg::ShowRowControls() {
    for (int row = 0; row < kRowCount; ++row)
        for (int id : {kLabelIds[row], kActualIds[row], kOffsetIds[row], kResultIds[row]})
            if (CWnd* item = GetDlgItem(id)) {
                item->EnableWindow(m_bShown[row]);
                item->ShowWindow(m_bShown[row] ? SW_SHOW : SW_HIDE);
            }
}

void CApplyOffsetDlg::OnOffsetChange(UINT id) {
    if (m_bUpdating) return;
    for (int row = 0; row < kRowCount; ++row)
        if (kOffsetIds[row] == int(id)) UpdateResult(row);
}

void CApplyOffsetDlg::UpdateResult(int row) {
    CString actualText, offsetText;
    GetDlgItemText(kActualIds[row], actualText);
    GetDlgItemText(kOffsetIds[row], offsetText);
    double actual = 0.0, offset = 0.0;
    // An angle uses the stored number. A length is parsed back from the displayed text, so its
    // result starts from the rounded value the user sees.
    if (IsAngleRow(row)) actual = m_dActualAngle[row == kRowPolarAngle ? 3 : row - kRowAxy];
    else AfxParseWholeDouble(actualText, actual);
    // A text that is no number yet shows the actual alone; Modify refuses it.
    AfxParseWholeDouble(offsetText, offset);
    SetDlgItemText(kResultIds[row], FormatString("%.*lf", LengthPrecision(), actual + offset).c_str());
}

// Works in two passes: every field is read first and the step is written afterwards, so one bad
// field leaves the step unchanged. Returns false only for such a field; having no usable step
// counts as success, which lets OK close the dialog.
bool CApplyOffsetDlg::Modify() {
    if (!m_pStep || m_pStep->flags.TestBits(Bitflags::Deleted)) return true;
    double typed[kRowCount] = {};
    for (int row = 0; row < kRowCount; ++row) {
        CString text;
        GetDlgItemText(kOffsetIds[row], text);
        text.Trim();
        // An empty field leaves its entry at 0, so clearing a field removes that offset. This also
        // holds for hidden rows, which were emptied when the step was loaded.
        if (text.IsEmpty() || AfxParseWholeDouble(text, typed[row])) continue;
        AfxMessageBox(AfxFormatStringId(IDS_NOT_A_NUMBER, kRowLabels[row]).c_str(), MB_OK | MB_ICONEXCLAMATION);
        FocusAndSelectAll(kOffsetIds[row]);
        return false;
    }
    ent_tp& f = *m_pStep;
    // Stored in inches with the factor the offsets are shown with: the step's own.
    const double factor = f.GetUnitFactor();
    for (int axis = 0; axis < 3; ++axis) {
        // Reverses the scaling of FillRow: 2.54 typed with a factor of 25.4 is stored as 0.1.
        // Angles have no unit and are stored unchanged.
        f.reportOffset[axis] = typed[kRowX + axis] / factor;
        f.reportOffsetIJK[axis] = typed[kRowAxy + axis];
    }
    f.reportOffsetPolar = typed[kRowPolarRadius] / factor;
    const bool planeFromAngles = f.kind == kKindPoint || f.kind == kKindCylinder || f.kind == kKindCone ||
                                 (f.kind == kKindSlot && f.method == 'I');
    const bool circle = f.kind == kKindCircle || f.kind == kKindThread;
    if (planeFromAngles || circle) {
        if (double* field = PolarAngleOffset(f)) {
            *field = typed[kRowPolarAngle];
        } else if (planeFromAngles) {
            // The plane fields run XY, YZ, ZX as the angle rows do.
            for (int i = 0; i < 3; ++i) f.reportOffsetPlane[i] = typed[kRowAxy + i];
        }
    }
    // Has to follow the storing, so that the list is rebuilt with the new offsets.
    m_results.FillList(false, 1, false);
    return true;
}

void CApplyOffsetDlg::OnModify() { Modify(); }

void CApplyOffsetDlg::OnOK() {
    // Read before Modify rebuilds the list, so that the user's scroll position can be put back
    // afterwards.
    const int top = m_results.GetTopIndex();
    // A refused field keeps the dialog open with the focus on it.
    if (!Modify()) return;
    m_results.SetTopIndex(top);
    if (CResultHost* host = m_results.GetMainWnd()) host->SaveRecoveryFile();
    EndDialog(IDOK);
}

void CApplyOffsetDlg::OnZeroAll() {
    for (int row = 0; row < kRowCount; ++row) {
        // Clears only the fields. The stored offsets become zero when Modify or OK reads the empty
        // texts, and Cancel still leaves them as they were.
        SetDlgItemText(kOffsetIds[row], "");
        UpdateResult(row);
    }
}

void CApplyOffsetDlg::OnDestroy() {
    // Saved while the window still exists, under the same key OnInitDialog reads.
    SaveWindowPlacement(kSection, kPlacementKey);
    CDialogDefault::OnDestroy();
}
