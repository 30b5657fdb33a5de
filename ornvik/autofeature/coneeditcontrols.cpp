// The automatic cone's controls: edit marks, construction type, slice list and sliders, and the preview.
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include "autofeaturehost.h"
#include "coneedit.h"
#include "dialogmarks.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dc.h"
#include "framework/gui/hotkey.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"

namespace {
// Turns what the user does in the cone dialog into new member values, marks and drawing.
// OnControlNotify sorts the notifications and hands button clicks to OnButton. A full update reads
// the fields, rebuilds the slice list, clears the edit marks and redraws. A mark is 0 for
// untouched, 1 for edited and 2 for refused. List rows and skip flags count up from end point 1
// while m_nSlicePos counts the other way, so row = m_nLevels - position: with 5 slices, row 1 is
// position 4. The preview takes the cone from the members, not from the fields.
constexpr double kDegree = std::numbers::pi / 180.0;
constexpr UINT kIdsDiameter = 1088, kIdsRadius = 1090, kIdsUpdateFirst = 971;

double Text(const CString& text) { return std::atof(text.c_str()); }
}  // namespace

// The place in kMarkedFields is the index into m_nMarks, so both arrays must keep the same length
// and order. An id without a slot answers 0, like an unmarked field.
int CConeEdit::GetEditMark(int id) const {
    const auto* end = std::end(kMarkedFields);
    const auto* at = std::find(std::begin(kMarkedFields), end, id);
    return at != end ? m_nMarks[at - kMarkedFields] : 0;
}

void CConeEdit::PaintMarks() { PaintEditMarks(*this, kMarkedFields, m_nMarks, m_markBrushes); }

void CConeEdit::UpdateUpdateButton() {
    const bool any = std::any_of(std::begin(m_nMarks), std::end(m_nMarks), [](int mark) { return mark != 0; });
    if (CWnd* button = GetDlgItem(IDC_UPDATE)) button->EnableWindow(any);
}

void CConeEdit::ClearMarks() {
    // A size too small or an angle the cone cannot have stays marked until it is mended.
    for (int& mark : m_nMarks) mark = mark == 2 ? 2 : 0;
    PaintMarks();
}

// Edits are detected by number, not by text: the value on entry is compared with the one on
// leaving, so 0.5 retyped as 0.50 leaves no mark while 0.6 sets 1.
void CConeEdit::OnFieldFocus(int id, bool gained) {
    const auto* at = std::find(std::begin(kMarkedFields), std::end(kMarkedFields), id);
    if (at == std::end(kMarkedFields)) return;
    const int index = int(at - kMarkedFields);
    CString text;
    GetDlgItemText(id, text);
    const double value = Text(text);
    if (gained) {
        m_dFocusValue = value;
        return;
    }
    if (m_nMarks[index] == 0 && value != m_dFocusValue) {
        m_nMarks[index] = 1;
        PaintMarks();
    }
    // ReadAngle stores the angle as well as testing it. A mended angle keeps its red mark here
    // until ReadAll lifts it.
    if (id == IDC_ANGLE && ReadAngle() < 0.0) {
        m_nMarks[index] = 2;
        PaintMarks();
    }
    UpdateUpdateButton();
}

void CConeEdit::OnMoveDistancesChanged() { OnUpdate(); }

void CConeEdit::OnControlNotify(int id, int code) {
    if (code == int(EN_SETFOCUS) || code == int(EN_KILLFOCUS)) {
        OnFieldFocus(id, code == int(EN_SETFOCUS));
        // The sweep fields carry no mark, so leaving one takes its angle over at once instead of
        // waiting for Update.
        if (code == int(EN_KILLFOCUS) && (id == IDC_SWEEP_START || id == IDC_SWEEP_STOP)) {
            ReadValues();
            SetSweepSliders(*this, m_dStartAngle, m_dStopAngle);
            RedrawIfAuto();
        }
        return;
    }
    if (code == int(EN_CHANGE)) {
        if (id == IDC_SLICES) OnSlicesChanged();
        if (id == IDC_HITS) OnHitsChanged();
        return;
    }
    if (id == IDC_SLICE_LIST) {
        auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_SLICE_LIST));
        if (code == int(LBN_SELCHANGE) && list && list->GetCurSel() >= 0) {
            m_nSlicePos = m_nLevels - list->GetCurSel();
            if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_SLIDER3))) slider->SetPos(m_nSlicePos);
            ShowSlicePosition(m_nSlicePos);
            RedrawIfAuto();
        } else if (code == int(LBN_DBLCLK)) {
            ToggleSlice();
        }
        return;
    }
    if (id == IDC_PICTURE) {
        RedrawPreview();
        return;
    }
    if (code == int(BN_CLICKED)) OnButton(id);
}

void CConeEdit::OnButton(int id) {
    switch (id) {
    case IDC_TYPE_VECTOR: OnConstructionType(0); return;
    case IDC_TYPE_POINTS: OnConstructionType(1); return;
    case IDC_RADIUS: OnSizeMode(false); return;
    case IDC_DIAMETER: OnSizeMode(true); return;
    // Inside and outside have different smallest radii, so changing sides puts the size through
    // its check again, after ReadValues has refreshed m_bOutside.
    case IDC_INSIDE: case IDC_OUTSIDE:
        ReadValues();
        ReadSize(true);
        RedrawIfAuto();
        return;
    case IDC_CW: case IDC_CCW: case IDC_PLANE_XY: case IDC_PLANE_YZ: case IDC_PLANE_ZX:
    case IDC_AUTO_RECALC: case IDC_DRAW_STYLUS: case IDC_SKIP_IPS: case IDC_UPDATE:
        OnUpdate();
        return;
    case IDC_TOGGLE_SLICE: ToggleSlice(); return;
    case IDC_ALL_AROUND: OnAllAround(); return;
    case IDC_CREATE_PATH: OnCreatePath(); return;
    default: return;
    }
}

LRESULT CConeEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_HOTKEY) {
        const int key = int(wParam);
        if (key == kHotKeyDelete) ToggleSlice();
        // The new count travels through the field, which OnSlicesChanged reads, so the text has to
        // be set first. Shift+Delete at 2 slices leaves 2.
        if (key == kHotKeyInsert || key == kHotKeyShiftDelete) {
            const int slices = std::max(2, m_nLevels + (key == kHotKeyInsert ? 1 : -1));
            SetFieldText(IDC_SLICES, FormatString("%d", slices));
            OnSlicesChanged();
        }
        return 0;
    }
    return CSliceEditor::WindowProc(message, wParam, lParam);
}

void CConeEdit::OnSweepDragged() { RedrawIfAuto(); }

void CConeEdit::OnSliceScrolled() {
    if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_SLICE_LIST))) list->SetCurSel(m_nLevels - m_nSlicePos);
    ShowSlicePosition(m_nSlicePos);
    RedrawIfAuto();
}

void CConeEdit::OnConstructionType(int type) {
    if (type == m_nConstType) return;
    // The fields still hold the old type's values.
    ReadEndPoints();
    m_nConstType = type;
    // Each form is filled from the other so the cone stays put: points (1,0,0) and (1,0,2) become
    // direction (0,0,1) with length 2, and the way back rebuilds the second point as (1,0,0) + 2 *
    // (0,0,1). Coincident points leave the earlier direction in place.
    if (type == 0) {
        if (m_dLength > 0.0) std::copy(m_dAxis, m_dAxis + 3, m_dVector);
    } else {
        for (int i = 0; i < 3; ++i) m_dEnd2[i] = m_dEnd1[i] + m_dLength * m_dVector[i];
    }
    ShowTypeLabels();
    ShowTypeFields();
    RebuildSliceList();
    ClearMarks();
    UpdateUpdateButton();
    RedrawIfAuto();
}

void CConeEdit::OnSizeMode(bool diameter) {
    if (diameter != m_bShowsDiameter) {
        CString text;
        GetDlgItemText(IDC_SIZE, text);
        const double value = Text(text) / m_dUnitFactor;
        m_dRadius = diameter ? value : value / 2.0;
        m_bDiameter = diameter ? 1 : 0;
        ReadSize(false);
        SetDlgItemText(IDC_SIZE_LABEL, AfxLoadString(diameter ? kIdsDiameter : kIdsRadius).c_str());
    }
    CheckDlgButton(IDC_RADIUS, !diameter);
    CheckDlgButton(IDC_DIAMETER, diameter);
    RedrawIfAuto();
}

// Runs on each change of the text, so typing 12 passes through 1, which counts as 2. An empty box
// counts as 2 as well.
void CConeEdit::OnSlicesChanged() {
    CString text;
    GetDlgItemText(IDC_SLICES, text);
    m_nLevels = std::max(2, std::atoi(text.c_str()));
    // A new count moves the slices even where the position number stays the same, so the
    // remembered position is dropped to make ShowSlicePosition write again.
    m_nLastSlicePos = -1;
    // Must precede the rebuild, which selects a row from the position: position 7 in a list cut to
    // 5 would ask for row -2.
    m_nSlicePos = std::clamp(m_nSlicePos, 1, m_nLevels);
    ReadEndPoints();
    RebuildSliceList();
    if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_SLIDER3))) {
        slider->SetRange(1, m_nLevels);
        slider->SetPos(m_nSlicePos);
    }
    ClearMarks();
    UpdateUpdateButton();
    RedrawIfAuto();
}

void CConeEdit::OnHitsChanged() {
    ReadValues();
    RedrawIfAuto();
}

// Spreads the hits over the full circle but stops one step short, so the last does not fall on the
// first: 4 hits give 0, 90, 180 and 270. Without hits nothing changes, as the count is the
// divisor.
void CConeEdit::OnAllAround() {
    ReadValues();
    if (m_nHits <= 0) return;
    m_dStartAngle = 0.0;
    m_dStopAngle = (m_nHits - 1) * 360.0 / m_nHits;
    m_nDirection = 1;
    CheckRadioButton(IDC_CW, IDC_CCW, IDC_CCW);
    m_strStartAngle = FormatString("%.1f", m_dStartAngle);
    m_strStopAngle = FormatString("%.1f", m_dStopAngle);
    SetFieldText(IDC_SWEEP_START, m_strStartAngle);
    SetFieldText(IDC_SWEEP_STOP, m_strStopAngle);
    SetSweepSliders(*this, m_dStartAngle, m_dStopAngle);
    RedrawPreview();
}

// ClearMarks follows ReadAll so that edits count as taken over, while a red mark set during the
// read survives. Redraws whether or not Auto Recalc is checked.
void CConeEdit::OnUpdate() {
    ReadAll();
    m_nLastSlicePos = -1;
    RebuildSliceList();
    ClearMarks();
    UpdateUpdateButton();
    RedrawPreview();
}

void CConeEdit::OnCreatePath() {
    if (std::any_of(std::begin(m_nMarks), std::end(m_nMarks), [](int mark) { return mark != 0; }))
        AfxMessageBox(kIdsUpdateFirst, MB_ICONEXCLAMATION);
}

// Needs at least 2 slices, for the two end flags and for the division by m_nLevels - 1. Length 1
// in 3 slices lists 0, 0.5 and 1.
void CConeEdit::RebuildSliceList() {
    FitSliceFlags(m_skip, m_nLevels);
    // A slice removed earlier can become an end when the count changes, and the ends have to be
    // kept.
    m_skip.front() = m_skip.back() = 0;
    if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_SLICE_LIST))) {
        list->ResetContent();
        const double step = m_dLength / (m_nLevels - 1);
        for (int i = 0; i < m_nLevels; ++i) {
            CString row = FormatString("%.5f", i * step * m_dUnitFactor);
            if (m_skip[i] == 1) row += " (removed)";
            list->AddString(row.c_str());
        }
        list->SetCurSel(m_nLevels - m_nSlicePos);
    }
    ShowSlicePosition(m_nSlicePos);
}

void CConeEdit::ShowSlicePosition(int position) {
    if (position == m_nLastSlicePos) return;
    m_nLastSlicePos = position;
    // Distance from end point 1: with length 1 and 3 slices, position 1 lies at 1, position 2 at
    // 0.5 and position 3 at 0.
    const double t = m_dLength * (m_nLevels - position) / (m_nLevels - 1);
    for (int i = 0; i < 3; ++i)
        SetDlgItemText(IDC_SLICE_X + i, FormatString("%.4f", (m_dEnd1[i] + t * m_dAxis[i]) * m_dUnitFactor).c_str());
    SetDlgItemText(IDC_SLICE_SIZE,
                   FormatString("\xC3\x98%.4f", 2.0 * RadiusAtDistance(t) * m_dUnitFactor).c_str());
}

void CConeEdit::ToggleSlice() {
    // The first and the last slice hold the cone's ends.
    if (m_nSlicePos <= 1 || m_nSlicePos >= m_nLevels) return;
    const int index = m_nLevels - m_nSlicePos;
    m_skip[index] = m_skip[index] ? 0 : 1;
    if (KeptSlices() < 2) {
        m_skip[index] = 0;
        return;
    }
    RebuildSliceList();
    RedrawPreview();
    if (CWnd* list = GetDlgItem(IDC_SLICE_LIST)) list->SetFocus();
}

void CConeEdit::RedrawIfAuto() {
    if (m_bRepaint) RedrawPreview();
}

void CConeEdit::RedrawPreview() { ShowInPictureArea(*this, IDC_PICTURE, RenderPreview()); }

QImage CConeEdit::RenderPreview(int w, int h) {
    return RenderPictureArea(*this, IDC_PICTURE, w, h, [this](CDC* dc, int dw, int dh) { DrawPreview(dc, dw, dh); });
}

// Angles ascend in both directions, which the 10-degree step in DrawPreview relies on.
// Counterclockwise from 350 to 10, 3 hits raise the stop to 370 and give 350, 360, 370. Clockwise
// from 10 to 350 they lower it to -10 and give -10, 0, 10. A single hit returns early, before the
// division by m_nHits - 1.
std::vector<double> CConeEdit::HitAngles() const {
    std::vector<double> angles;
    if (m_nHits <= 0) return angles;
    if (m_nHits == 1) return {m_dStartAngle};
    if (m_nDirection) {
        const double stop = m_dStopAngle < m_dStartAngle ? m_dStopAngle + 360.0 : m_dStopAngle;
        const double step = std::fabs(m_dStartAngle - stop) / (m_nHits - 1);
        for (int i = 0; i < m_nHits; ++i) angles.push_back(m_dStartAngle + i * step);
    } else {
        const double stop = m_dStopAngle > m_dStartAngle ? m_dStopAngle - 360.0 : m_dStopAngle;
        const double gap = std::fabs(stop - m_dStartAngle);
        for (int i = 0; i < m_nHits; ++i) angles.push_back(stop + i * gap / (m_nHits - 1));
    }
    return angles;
}

void CConeEdit::DrawPreview(CDC* pDC, int w, int h) {
    const int saved = pDC->SaveDC();
    const double cx = 0.35 * w, cy = 0.55 * h;
    // The circle keeps its pixel size whatever the radius: in a 300 by 200 area an outside cone
    // gets 40 pixels, so radius 0.5 gives 80 pixels per unit. A radius of 0 falls back to a scale
    // of 1.
    const double pixels = (m_bOutside ? 0.2 : 0.3) * std::min(w, h);
    const double scale = m_dRadius > 0.0 ? pixels / m_dRadius : 1.0;
    const double approach = m_dRadius + (m_bOutside ? m_dStandOff : -m_dStandOff);
    auto at = [&](double degrees, double radius) {
        return POINT{int(std::lround(cx + radius * scale * std::cos(degrees * kDegree))),
                     int(std::lround(cy - radius * scale * std::sin(degrees * kDegree)))};
    };
    auto circle = [&](double radius) {
        const int r = int(std::lround(radius * scale));
        pDC->Ellipse(int(cx) - r, int(cy) - r, int(cx) + r, int(cy) + r);
    };
    // With a filling brush, the surface circle of an inside cone would cover the smaller approach
    // circle drawn before it.
    pDC->SelectStockObject(NULL_BRUSH);
    pDC->SelectObject(&GetPen(PenBlueDotted));
    if (approach > 0.0) circle(approach);
    pDC->SelectObject(&GetPen(PenBlack));
    circle(m_dRadius);
    const std::vector<double> angles = HitAngles();
    if (m_dRadius > 0.0 && !angles.empty()) {
        const double step = angles.size() > 1 ? std::fabs(angles[1] - angles[0]) : 0.0;
        const double tip = GetCurrentStylusRadius();
        std::vector<POINT> line;
        for (std::size_t k = 0; k < angles.size(); ++k) {
            const double theta = angles[k];
            const POINT a = at(theta, approach), c = at(theta, m_dRadius);
            line.push_back(a);
            line.push_back(c);
            const bool last = k + 1 == angles.size();
            // Hits more than 15 degrees apart get a point 10 degrees further round the approach
            // circle, leading the line towards the next hit. Closer hits, and the last one, return
            // to their own approach point.
            line.push_back(step > 15.0 && !last ? at(theta + 10.0, approach) : a);
            pDC->SelectObject(&GetPen(PenGreen));
            if (m_bDrawTip) {
                const POINT ball = at(theta, m_dRadius + (m_bOutside ? tip : -tip));
                DrawCircleMark(pDC, ball.x, ball.y, std::max(1, int(std::lround(tip * scale))));
            } else {
                // Six points for five corners: 5 * 72 is 360, so the last repeats the first and
                // closes the outline, which Polyline does not do by itself.
                POINT pentagon[6];
                for (int j = 0; j < 6; ++j)
                    pentagon[j] = POINT{int(std::lround(c.x + 3.0 * std::sin(j * 72.0 * kDegree))),
                                        int(std::lround(c.y - 3.0 * std::cos(j * 72.0 * kDegree)))};
                pDC->Polyline(pentagon, 6);
            }
        }
        pDC->SelectObject(&GetPen(PenRed));
        pDC->Polyline(line.data(), int(line.size()));
    }
    // The slices from the side, end point 1 at the bottom.
    const double left = 0.65 * w, right = 0.95 * w, base = 0.06 * h;
    const int top = int(0.2 * h), bottom = int(0.8 * h);
    // A symbol rather than a scaled view: the ellipses shift and shrink by slice index, not by
    // radius. With a height of 200 and 5 slices the centres lie 30 pixels apart, from 160 up to
    // 40.
    for (int i = 0; i < m_nLevels; ++i) {
        const int y = int(bottom - double(bottom - top) * i / (m_nLevels - 1));
        const double dx = 0.05 * w * i / m_nLevels, half = std::max(1.0, base - 0.05 * h * i / m_nLevels / 2.0);
        const bool removed = i < int(m_skip.size()) && m_skip[i] == 1;
        pDC->SelectObject(&GetBrush(removed ? BrushLightGrey : BrushWhite));
        pDC->SelectObject(&GetPen(i == m_nLevels - m_nSlicePos ? PenGreenWide : PenBlack));
        pDC->Ellipse(int(left + dx), int(y - half), int(right - dx), int(y + half));
    }
    pDC->SelectObject(&GetPen(PenBlack));
    pDC->SelectObject(&m_fonts[0]);
    pDC->SetBkMode(TRANSPARENT);
    const int line = std::max(10, h / 14);
    pDC->TextOut(int(left), bottom + int(base) + 1, "End Point 1");
    pDC->TextOut(int(left), std::max(0, top - int(base) - line), "End Point 2");
    const bool diameter = m_bDiameter != 0;
    const double factor = (diameter ? 2.0 : 1.0) * m_dUnitFactor;
    pDC->TextOut(4, 2, CString(diameter ? "Dia. at Point 2 : " : "Rad. at Point 2 : ") +
                           FormatString("%.4f", RadiusAtDistance(m_dLength) * factor));
    const CString first = CString(diameter ? "Dia. at Point 1 : " : "Rad. at Point 1 : ") +
                          FormatString("%.4f", m_dRadius * factor);
    pDC->TextOut(4, 2 + line, first);
    if (m_nMarks[7] == 2) {
        pDC->SetTextColor(RGB(255, 0, 0));
        pDC->TextOut(4 + pDC->GetTextExtent(first).cx, 2 + line, " <- Error Too Small");
        pDC->SetTextColor(RGB(0, 0, 0));
    }
    // The local X axis: the PCS X (or Y for an axis mainly along Y) square to the cone's axis.
    const view_tp& pcs = GetHost().Features().pcs.Record(std::int16_t(m_nSlot));
    const int k = int(std::max_element(m_dAxis, m_dAxis + 3, [](double a, double b) { return std::fabs(a) < std::fabs(b); }) -
                      m_dAxis);
    const double* reference = k == 1 ? pcs.AxisX() : pcs.AxisY();
    double x[3];
    // Takes away the part of the reference that runs along the axis, which relies on m_dAxis
    // having length 1. The rest is not scaled to 1, since only its signs and its largest component
    // matter below.
    const double along = VecDot(reference, m_dAxis, 3);
    for (int i = 0; i < 3; ++i) x[i] = reference[i] - along * m_dAxis[i];
    const char* labels[2] = {"+X", "+Y"};
    if (m_nPlane == 1) labels[0] = x[2] < 0.0 ? "-Z" : "+Z";
    if (m_nPlane == 2) {
        const bool alongX = std::fabs(x[0]) >= std::max(std::fabs(x[1]), std::fabs(x[2]));
        labels[0] = alongX ? "+X" : "+Z";
        labels[1] = alongX ? "+Z" : "+X";
    }
    const int arrow = std::max(8, std::min(w, h) / 8);
    DrawAxisArrow(pDC, 10, h - 10, arrow, 0, labels[0]);
    DrawAxisArrow(pDC, 10, h - 10, arrow, 1, labels[1]);
    // Puts back the pens, brushes, font and text settings selected above, so a return added
    // earlier must not bypass it.
    pDC->RestoreDC(saved);
}
