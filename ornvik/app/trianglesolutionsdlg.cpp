/*
 * Solves a right or oblique triangle from three of its six sides and angles and shows the result
 * beside a labelled sketch. The edits are exchanged as text, so that an empty entry differs from a
 * zero; OK counts the filled ones, solves, and writes the six values back while the dialog stays
 * open. Changing the kind of triangle lays out the sketch anew and then resets the entries. The
 * arrays of values, labels, letters and control ids share one index order, sides first and then
 * angles.
 */
#include "trianglesolutionsdlg.h"
#include <cmath>
#include <cstdlib>
#include "framework/core/stringtable.h"
#include "framework/gui/dc.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CTriangleSolutionsDlg, CDialogDefault)

namespace {
using D = CTriangleSolutionsDlg;
constexpr UINT kInvalidEntry = 156;
constexpr double kPi = 3.14159265358979323846;
const CRect kFrameRect(7, 7, 164, 139);

const char* const kLabels[D::kValues] = {"Side a", "Side b", "Side c", "Angle A", "Angle B", "Angle C"};
const char* const kLetters[D::kValues] = {"a", "b", "c", "A", "B", "C"};

CDialogTemplate Template() {
    CDialogTemplate tpl{D::IDD, "Ornvik - Triangle Solutions", 279, 202, {}};
    tpl.items.push_back({DlgItemKind::RadioButton, D::IDC_RIGHT, "Right", 12, 146, 50, 10, WS_GROUP});
    tpl.items.push_back({DlgItemKind::RadioButton, D::IDC_OBLIQUE, "Oblique", 70, 146, 50, 10});
    tpl.items.push_back({DlgItemKind::LText, D::IDC_MESSAGE, "", 7, 162, 157, 33});
    tpl.items.push_back({DlgItemKind::GroupBox, -1, "Properties", 171, 7, 101, 132});
    for (int i = 0; i < D::kValues; ++i) {
        // Rows are 19 units apart: Angle A, index 3, has its edit at 22 + 57 = 79 and its label 2
        // lower, at 81.
        const short y = short(22 + 19 * i);
        tpl.items.push_back({DlgItemKind::LText, -1, kLabels[i], 177, short(y + 2), 36, 10});
        tpl.items.push_back({DlgItemKind::Edit, D::kValueIds[i], "", 215, y, 50, 13});
    }
    tpl.items.push_back({DlgItemKind::DefPushButton, IDOK, "OK", 171, 145, 50, 14});
    tpl.items.push_back({DlgItemKind::PushButton, IDCANCEL, "Cancel", 222, 145, 50, 14});
    tpl.items.push_back({DlgItemKind::PushButton, D::IDC_RESET, "&Reset Values", 171, 165, 101, 14});
    return tpl;
}

double Rad(double degrees) { return degrees * kPi / 180.0; }
double Deg(double radians) { return radians * 180.0 / kPi; }
// The angle opposite side a of the sides a, b, c, by the law of cosines: an obtuse angle stays obtuse.
double Opposite(double a, double b, double c) { return Deg(std::acos((b * b + c * c - a * a) / (2.0 * b * c))); }
}  // namespace

const int CTriangleSolutionsDlg::kValueIds[kValues] = {IDC_SIDE_A, IDC_SIDE_B, IDC_SIDE_C,
                                                       IDC_ANGLE_A, IDC_ANGLE_B, IDC_ANGLE_C};

namespace {
const CDialogTemplateRegistration kTemplate(Template());
}  // namespace

// The size passed in is not used: the points were computed beforehand by LayoutSketch, which must
// therefore have run before the first paint.
void CTriangleSketch::Draw(CDC& dc, double, double) { m_dialog.DrawSketch(dc); }

// An EN_CHANGE range takes in the ids between its two ends. Side B and Side C have to be numbered
// between Side A and Angle A for their edits to reach OnEntryChange.
BEGIN_MESSAGE_MAP(CTriangleSolutionsDlg, CDialogDefault)
    ON_BN_CLICKED(IDC_RESET, OnReset)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_RIGHT, IDC_RIGHT, OnKindClicked)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_OBLIQUE, IDC_OBLIQUE, OnKindClicked)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_SIDE_A, IDC_ANGLE_A, OnEntryChange)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_ANGLE_B, IDC_ANGLE_C, OnEntryChange)
END_MESSAGE_MAP()

CTriangleSolutionsDlg::CTriangleSolutionsDlg(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

void CTriangleSolutionsDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    for (int i = 0; i < kValues; ++i) DDX_Text(pDX, kValueIds[i], m_strValue[i]);
    // The radio index counts from IDC_RIGHT, which opens the group with WS_GROUP: 0 is Right and 1
    // is Oblique. Reordering the buttons in the template would change what m_nKind means.
    DDX_Radio(pDX, IDC_RIGHT, m_nKind);
}

BOOL CTriangleSolutionsDlg::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    // The sketch must exist before LayoutSketch asks it for its size. OnReset comes last because
    // it writes the starting entries into the edits.
    m_sketch.Create(this, kFrameRect, IDC_FRAME);
    LayoutSketch();
    UpdateData(FALSE);
    OnReset();
    return TRUE;
}

void CTriangleSolutionsDlg::LayoutSketch() {
    double width = 0.0, height = 0.0;
    m_sketch.GetDrawingSize(width, height);
    // The client size in whole logical units, as the device context gives it.
    const int w = int(width), h = int(height);
    // Positions are fractions of the drawing, rounded down: at a width of 157, 0.65 gives 102.
    const auto at = [w, h](double x, double y) { return CPoint(int(std::floor(x * w)), int(std::floor(y * h))); };
    const bool right = m_nKind == kRight;
    // The vertices are in drawing order, not A, B, C. In the right triangle they are the corners
    // A, C, B, with the right angle first; in the oblique one they are C, A, B. The labels below
    // follow this, each side letter lying opposite its angle.
    m_vertices[0] = at(0.2, 0.2);
    m_vertices[1] = right ? at(0.2, 0.8) : at(0.65, 0.8);
    m_vertices[2] = at(0.8, 0.2);
    m_labels[kAngleA] = right ? at(0.25, 0.25) : at(0.62, 0.65);
    m_labels[kAngleB] = right ? at(0.65, 0.25) : at(0.7, 0.25);
    m_labels[kAngleC] = right ? at(0.25, 0.65) : at(0.3, 0.25);
    m_labels[kSideA] = right ? at(0.5, 0.6) : at(0.5, 0.15);
    m_labels[kSideB] = right ? at(0.15, 0.5) : at(0.35, 0.5);
    m_labels[kSideC] = right ? at(0.5, 0.15) : at(0.75, 0.5);
}

void CTriangleSolutionsDlg::DrawSketch(CDC& dc) {
    dc.MoveTo(m_vertices[0]);
    dc.LineTo(m_vertices[1]);
    dc.LineTo(m_vertices[2]);
    dc.LineTo(m_vertices[0]);
    dc.SetBkMode(TRANSPARENT);
    for (int i = 0; i < kValues; ++i) {
        const CSize extent = dc.GetTextExtent(kLetters[i]);
        // The letter is centred on its point. Adding half the height, where half the width is
        // subtracted, goes with a y axis that runs upward.
        dc.TextOut(m_labels[i].x - extent.cx / 2, m_labels[i].y + extent.cy / 2, kLetters[i]);
    }
}

void CTriangleSolutionsDlg::ShowMessage(const CString& text) {
    m_strMessage = text;
    // The message is not part of DoDataExchange, so it is written to the control directly and
    // UpdateData does not touch it.
    SetDlgItemText(IDC_MESSAGE, text.c_str());
}

void CTriangleSolutionsDlg::OnReset() {
    for (CString& text : m_strValue) text.Empty();
    // A right triangle starts with angle A filled in and its edit disabled. It counts as one of
    // the three entries, so the operator supplies two more.
    if (m_nKind == kRight) m_strValue[kAngleA] = "90.0";
    UpdateData(FALSE);
    ShowMessage("");
    if (CWnd* angleA = GetDlgItem(IDC_ANGLE_A)) angleA->EnableWindow(m_nKind == kOblique);
    Invalidate();
    m_sketch.Invalidate();
}

void CTriangleSolutionsDlg::OnKindClicked(UINT) { OnKind(); }

void CTriangleSolutionsDlg::OnKind() {
    // The new kind has to be read first, since both the layout and the reset depend on m_nKind.
    UpdateData(TRUE);
    LayoutSketch();
    OnReset();
}

void CTriangleSolutionsDlg::OnEntryChange(UINT) { ShowMessage(""); }

// Fills in the missing values of v from the given ones and returns false when they fit no case or
// no triangle. The names below are references into v, so v may be partly overwritten even on
// failure. In the chained assignments the comma fixes the order, and later terms use earlier
// results.
bool CTriangleSolutionsDlg::Solve(const bool given[kValues], double v[kValues]) const {
    double& a = v[kSideA];
    double& b = v[kSideB];
    double& c = v[kSideC];
    double& A = v[kAngleA];
    double& B = v[kAngleB];
    double& C = v[kAngleC];
    const auto has = [given](std::initializer_list<int> values) {
        for (int value : values)
            if (!given[value]) return false;
        return true;
    };
    if (m_nKind == kRight) {
        if (has({kSideA, kSideB})) {
            // Side a is the hypotenuse and must be the longest. With a = 5 and b = 4, c is 3, B is
            // 53.13 and C is 36.87 degrees.
            if (a <= b) return false;
            c = std::sqrt(a * a - b * b), B = Deg(std::asin(b / a)), C = 90.0 - B;
        } else if (has({kSideA, kSideC})) {
            if (a <= c) return false;
            b = std::sqrt(a * a - c * c), C = Deg(std::asin(c / a)), B = 90.0 - C;
        } else if (has({kSideB, kSideC})) {
            a = std::sqrt(b * b + c * c), B = Deg(std::atan(b / c)), C = 90.0 - B;
        } else if (has({kSideA, kAngleB})) {
            b = a * std::sin(Rad(B)), c = a * std::cos(Rad(B)), C = 90.0 - B;
        } else if (has({kSideA, kAngleC})) {
            b = a * std::cos(Rad(C)), c = a * std::sin(Rad(C)), B = 90.0 - C;
        } else if (has({kSideB, kAngleB})) {
            a = b / std::sin(Rad(B)), c = b / std::tan(Rad(B)), C = 90.0 - B;
        } else if (has({kSideB, kAngleC})) {
            a = b / std::cos(Rad(C)), c = b * std::tan(Rad(C)), B = 90.0 - C;
        } else if (has({kSideC, kAngleB})) {
            a = c / std::cos(Rad(B)), b = c * std::tan(Rad(B)), C = 90.0 - B;
        } else if (has({kSideC, kAngleC})) {
            a = c / std::sin(Rad(C)), b = c / std::tan(Rad(C)), B = 90.0 - C;
        } else {
            // Angles B and C without a side end up here: they give the shape but no size.
            return false;
        }
    } else if (has({kSideA, kAngleA, kAngleB})) {
        // Law of sines, once the third angle is known. With a = 5, A = 30 and B = 60, C is 90, b
        // is 8.66 and c is 10.
        C = 180.0 - (A + B), b = a * std::sin(Rad(B)) / std::sin(Rad(A)), c = a * std::sin(Rad(C)) / std::sin(Rad(A));
    } else if (has({kSideC, kAngleA, kAngleC})) {
        B = 180.0 - (A + C), a = c * std::sin(Rad(A)) / std::sin(Rad(C)), b = c * std::sin(Rad(B)) / std::sin(Rad(C));
    } else if (has({kSideB, kAngleB, kAngleC})) {
        A = 180.0 - (B + C), c = b * std::sin(Rad(C)) / std::sin(Rad(B)), a = b * std::sin(Rad(A)) / std::sin(Rad(B));
    } else if (has({kSideA, kSideB, kAngleC})) {
        // Two sides and the angle between them: the law of cosines gives the third side, and
        // Opposite then needs all three. With a = 3, b = 4 and C = 90, c is 5.
        c = std::sqrt(a * a + b * b - 2.0 * a * b * std::cos(Rad(C))), A = Opposite(a, b, c), B = 180.0 - (A + C);
    } else if (has({kSideB, kSideC, kAngleA})) {
        a = std::sqrt(b * b + c * c - 2.0 * b * c * std::cos(Rad(A))), B = Opposite(b, c, a), C = 180.0 - (A + B);
    } else if (has({kSideC, kSideA, kAngleB})) {
        b = std::sqrt(c * c + a * a - 2.0 * c * a * std::cos(Rad(B))), C = Opposite(c, a, b), A = 180.0 - (B + C);
    } else if (has({kSideA, kSideB, kAngleA})) {
        // Two sides and the angle opposite one of them. With a = 10, b = 5 and A = 30, sin B is
        // 0.25, so B is 14.48, C is 135.52 and c is 14.01.
        B = Deg(std::asin(b * std::sin(Rad(A)) / a)), C = 180.0 - (A + B), c = a * std::sin(Rad(C)) / std::sin(Rad(A));
    } else if (has({kSideB, kSideC, kAngleB})) {
        C = Deg(std::asin(c * std::sin(Rad(B)) / b)), A = 180.0 - (B + C), a = b * std::sin(Rad(A)) / std::sin(Rad(B));
    } else if (has({kSideC, kSideA, kAngleC})) {
        A = Deg(std::asin(a * std::sin(Rad(C)) / c)), B = 180.0 - (A + C), b = c * std::sin(Rad(B)) / std::sin(Rad(C));
    } else if (has({kSideA, kSideB, kSideC})) {
        // Sides that cannot meet are caught by the final check: 1, 1 and 3 ask for the arc cosine
        // of 1.5, which is NaN.
        A = Opposite(a, b, c), B = Opposite(b, a, c), C = 180.0 - (A + B);
    } else {
        return false;
    }
    // A NaN from a sine above 1 or a negative root, an infinity from a zero divisor and a side or angle
    // of 0 or less alike mean that no triangle has these entries.
    for (int i = 0; i < kValues; ++i)
        if (!std::isfinite(v[i]) || v[i] <= 0.0) return false;
    return true;
}

void CTriangleSolutionsDlg::OnOK() {
    // Cleared first, so m_dValue holds zeros, not an older result, when the entries are turned
    // down.
    for (double& value : m_dValue) value = 0.0;
    UpdateData(TRUE);
    bool given[kValues];
    int count = 0;
    double v[kValues];
    for (int i = 0; i < kValues; ++i) {
        given[i] = !m_strValue[i].empty();
        count += given[i] ? 1 : 0;
        // Text that does not begin with a number converts to 0 and still counts as given; Solve
        // then rejects it, as it does a typed 0.
        v[i] = given[i] ? std::strtod(m_strValue[i].c_str(), nullptr) : 0.0;
    }
    if (count != 3) {
        ShowMessage(FormatString("You must have exactly 3 entries.\nCurrently there are %d", count));
        return;
    }
    if (!Solve(given, v)) {
        ShowMessage(AfxLoadString(kInvalidEntry));
        return;
    }
    const int decimals = ClampPrecision(displayPrecision);
    for (int i = 0; i < kValues; ++i) {
        // m_dValue keeps the full precision, while the edits get the rounded text. With all six
        // edits filled, another OK reports 6 entries until some are cleared.
        m_dValue[i] = v[i];
        m_strValue[i] = FormatString("%.*lf", decimals, v[i]);
    }
    UpdateData(FALSE);
    Invalidate();
    m_sketch.Invalidate();
}
