// The automatic cylinder's controls: edit marks, the slice list and sliders, the option buttons, the review
// page and the schematic.
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include "autofeaturehost.h"
#include "cylinderedit.h"
#include "dialogmarks.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dc.h"
#include "framework/gui/hotkey.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"

namespace {
// Degrees to radians: the dialog keeps its angles in degrees, while std::cos and std::sin in
// DrawSchematic take radians.
constexpr double kDegree = std::numbers::pi / 180.0;
constexpr UINT kIdsSlicesHint = 941, kIdsHitsHint = 942, kIdsClearanceCs = 950, kIdsNoClearanceCs = 955,
               kIdsReviewTitle = 978, kIdsReviewChanges = 979, kIdsReviewExit = 977, kIdsNormalCaption = 997,
               kIdsDiameter = 1088, kIdsRadius = 1090, kIdsHits = 1136, kIdsBasePlane = 1285, kIdsPair = 90,
               kIdsEnd1 = 1369, kIdsEnd2 = 1370;
// The last selected slice row, program-wide.
int lastSliceRow = 0;

// Reads the leading number of a field. Empty or non-numeric text gives 0 rather than an error, so
// callers cannot tell it from a typed 0.
double Text(const CString& text) { return std::atof(text.c_str()); }
}  // namespace

// Finds the position of a control id in kMarkedFields, which is also its position in m_nMarks. For
// an id that carries no mark it returns false and leaves index one past the last entry, so the
// result must be checked before index is used.
bool CCylinderEdit::MarkIndex(int id, int& index) const {
    const int* end = kMarkedFields + std::size(kMarkedFields);
    const int* at = std::find(kMarkedFields, end, id);
    index = int(at - kMarkedFields);
    return at != end;
}

int CCylinderEdit::GetEditMark(int id) const {
    int index;
    return MarkIndex(id, index) ? m_nMarks[index] : 0;
}

void CCylinderEdit::PaintMarks() { PaintEditMarks(*this, kMarkedFields, m_nMarks, m_markBrushes); }

// The Update button is enabled as long as at least one field carries a mark; the marks are never
// negative, so a sum of 0 means that none is set.
void CCylinderEdit::UpdateUpdateButton() {
    int sum = 0;
    for (int mark : m_nMarks) sum += mark;
    if (CWnd* button = GetDlgItem(IDC_UPDATE)) button->EnableWindow(sum != 0);
}

// Marks a field as edited by comparing its number on leaving with the one held on entering. The
// numbers are compared, not the text, so changing "1.0" to "1.00" sets no mark. m_dFocusValue is a
// single slot shared by the marked fields, which works because one control has the focus at a
// time.
void CCylinderEdit::OnFieldFocus(int id, bool gained) {
    int index;
    if (!MarkIndex(id, index)) return;
    CString text;
    GetDlgItemText(id, text);
    // Hits and slices are counts and are read as whole numbers: "6.7" counts as 6 here. They are
    // also the two fields with a hint text while focused.
    const bool whole = id == IDC_HITS || id == IDC_SLICES;
    const double value = whole ? double(std::atoi(text.c_str())) : Text(text);
    if (gained) {
        m_dFocusValue = value;
        if (id == IDC_HITS) SetWarningText(kIdsHitsHint);
        if (id == IDC_SLICES) SetWarningText(kIdsSlicesHint);
        return;
    }
    if (whole) SetWarningText(UINT(0));
    // A mark that is already set stays, even if the old value is typed back in; only the Update
    // button clears it.
    if (m_nMarks[index] == 0 && value != m_dFocusValue) {
        m_nMarks[index] = 1;
        PaintMarks();
    }
    UpdateUpdateButton();
}

void CCylinderEdit::OnMoveDistancesChanged() { Recalculate(true); }

// Routes the control notifications by id. A change of hits or slices takes effect on every
// EN_CHANGE, while the end points and the size are only marked as edited here. Whatever the cases
// do not claim is passed on to OnButton, but only for a click.
void CCylinderEdit::OnControlNotify(int id, int code) {
    switch (id) {
    case IDC_END1_X: case IDC_END1_Y: case IDC_END1_Z: case IDC_END2_X: case IDC_END2_Y: case IDC_END2_Z:
    case IDC_SIZE: case IDC_HITS: case IDC_SLICES:
        if (code == int(EN_SETFOCUS) || code == int(EN_KILLFOCUS)) OnFieldFocus(id, code == int(EN_SETFOCUS));
        if (code == int(EN_CHANGE) && id == IDC_HITS) OnHitsChanged();
        if (code == int(EN_CHANGE) && id == IDC_SLICES) OnSlicesChanged();
        return;
    case IDC_SWEEP_START:
    case IDC_SWEEP_STOP:
        // The angles are taken when the field loses the focus, so a half-typed number never moves
        // the sliders.
        if (code == int(EN_KILLFOCUS)) {
            CString text;
            GetDlgItemText(id, text);
            (id == IDC_SWEEP_START ? m_dStartAngle : m_dStopAngle) = Text(text);
            SetSliderAngles();
            Recalculate(false);
        }
        return;
    case IDC_REPORT_MODE:
        if (code == int(CBN_SELCHANGE)) OnReportMode();
        return;
    case IDC_SLICE_LIST:
        if (code == int(LBN_SELCHANGE)) {
            if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_SLICE_LIST))) {
                const int row = list->GetCurSel();
                if (row < 0) return;
                lastSliceRow = row;
                // List rows and slider positions run in opposite directions: row 0 is the slice at
                // end 1 and has position m_nLevels. With 4 slices, row 0 gives position 4 and row
                // 3 gives position 1.
                m_nSlicePos = m_nLevels - row;
                if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_SLIDER3))) slider->SetPos(m_nSlicePos);
                ShowSlicePosition(m_nSlicePos);
                Recalculate(true);
            }
        } else if (code == int(LBN_DBLCLK)) {
            // ToggleSlice acts on m_nSlicePos, not on the list's own selection, so it relies on
            // the selection change having been handled first.
            ToggleSlice();
        }
        return;
    default: break;
    }
    if (code != int(BN_CLICKED)) return;
    OnButton(id);
}

void CCylinderEdit::OnButton(int id) {
    switch (id) {
    case IDC_INSIDE: case IDC_OUTSIDE: case IDC_CW: case IDC_CCW:
        Recalculate(true);
        return;
    case IDC_RADIUS: OnSizeMode(false); return;
    case IDC_DIAMETER: OnSizeMode(true); return;
    // These options are read back and shown in a fresh picture; the probing path is not
    // recalculated for them.
    case IDC_AUTO_RECALC: case IDC_DRAW_STYLUS: case IDC_APPLY_TOL:
        ReadOptions();
        RedrawPicture();
        return;
    case IDC_TOGGLE_SLICE: ToggleSlice(); return;
    case IDC_CLEAR_ALL:
        // Brings all removed slices back. The list must then be refilled, since its row texts
        // carry the "(removed)" note.
        std::fill(m_skip.begin(), m_skip.end(), 0);
        RebuildSliceList(true);
        Recalculate(true);
        return;
    case IDC_CREATE_PATH: Recalculate(true); return;
    // Does the same recalculation as the create-path button and then clears the edit marks, which
    // also greys the Update button again.
    case IDC_UPDATE:
        Recalculate(true);
        std::fill(std::begin(m_nMarks), std::end(m_nMarks), 0);
        PaintMarks();
        UpdateUpdateButton();
        return;
    case IDC_DEFAULTS: OnDefaults(); return;
    case IDC_ALL_AROUND: OnAllAround(); return;
    case IDC_ENTRY_IP: OnIpButton(true); return;
    case IDC_EXIT_IP: OnIpButton(false); return;
    case IDC_CLEARANCE_CS: OnClearanceCs(); return;
    case IDC_REVIEW: OnReview(); return;
    case IDC_OFFLINE_IP: OnOfflineIp(); return;
    case IDC_AUTO_ADJUST: OnAutoAdjust(); return;
    case IDC_EXECUTE: OnExecute(); return;
    default: return;
    }
}

LRESULT CCylinderEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_HOTKEY) {
        // The delete key toggles, so pressing it on a removed slice brings that slice back.
        if (int(wParam) == kHotKeyDelete) ToggleSlice();
        if (int(wParam) == kHotKeyInsert) {
            // The insert key raises the count by one through the slices field and then runs the
            // field's handler directly, so typed and keyed changes share the same code.
            SetFieldText(IDC_SLICES, FormatString("%d", m_nLevels + 1).c_str());
            OnSlicesChanged();
        }
        return 0;
    }
    return CSliceEditor::WindowProc(message, wParam, lParam);
}

void CCylinderEdit::OnSweepDragged() {
    if (m_bRepaint) Recalculate(false);
}

// The slices themselves are unchanged when the slider moves, so the list only gets a new selection
// and is not refilled.
void CCylinderEdit::OnSliceScrolled() {
    RebuildSliceList(false);
    Recalculate(false);
}

void CCylinderEdit::OnHitsChanged() {
    UpdateData(TRUE);
    Recalculate(true);
}

void CCylinderEdit::OnSlicesChanged() {
    CString text;
    GetDlgItemText(IDC_SLICES, text);
    // At least two slices are kept, because the spacing along the axis divides by m_nLevels - 1.
    // An empty field reads as 0 and so becomes 2, while the field itself keeps what was typed.
    m_nLevels = std::max(2, std::atoi(text.c_str()));
    m_strSlices = text;
    RebuildSliceList(true);
    Recalculate(true);
    if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_SLIDER3))) {
        // Keeps the slider inside the new count: position 6 becomes 4 when six slices shrink to
        // four.
        const int pos = std::clamp(slider->GetPos(), 1, m_nLevels);
        slider->SetRange(1, m_nLevels);
        slider->SetPos(pos);
        m_nSlicePos = pos;
    }
}

void CCylinderEdit::OnReportMode() {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_REPORT_MODE));
    const int sel = combo ? combo->GetCurSel() : -1;
    // The mode comes from the item data, not from the row. Without a selection it falls back to
    // mode 0.
    const int mode = sel >= 0 ? int(combo->GetItemData(sel)) : 0;
    // Mode 3 leaves the report point to the user: the fields are emptied here and enabled at the
    // end. The other modes fill the fields from the computed crossings and keep them disabled.
    if (mode == 3) {
        for (int i = 0; i < 3; ++i) {
            m_strReport[i].Empty();
            SetDlgItemText(IDC_REPORT_X + i, "");
        }
        m_bTranslatePending = 1;
    } else {
        m_bTranslatePending = 0;
        // For a new cylinder the crossings must follow what the end point fields hold now, so
        // axis, local frame and length are worked out again before ComputeCrossings. When a
        // recorded step is edited, the values already held are used.
        if (!m_bEdit) {
            ReadEndPoints();
            ComputeAxis();
            SetupLocalFrame();
            m_strLength = FormatLength(m_dLength);
            SetDlgItemText(IDC_LENGTH, m_strLength.c_str());
            for (int i = 0; i < 3; ++i) SetDlgItemText(IDC_AXIS_I + i, m_strAxis[i].c_str());
        }
    }
    ComputeCrossings();
    // Modes 0 to 2 index the crossings directly. Where the axis has no crossing with that plane,
    // string 1257 stands in all three fields.
    if (mode <= 2) {
        for (int i = 0; i < 3; ++i) {
            m_strReport[i] = m_bCrossing[mode] ? FormatLength(m_dCrossing[mode][i]) : CString(AfxLoadString(1257));
            SetDlgItemText(IDC_REPORT_X + i, m_strReport[i].c_str());
        }
    }
    for (int id : {int(IDC_REPORT_X), int(IDC_REPORT_Y), int(IDC_REPORT_Z), int(IDC_LENGTH)})
        if (CWnd* field = GetDlgItem(id)) field->EnableWindow(m_bTranslatePending != 0);
}

// Switches the size field between radius and diameter without changing the cylinder. m_dRadius
// always holds a radius in unconverted units, so the field is divided by the unit factor first.
// With a factor of 25.4 and "12.7" shown as radius, m_dRadius becomes 0.5 and the field then shows
// the diameter of 1.0 converted back, 25.4.
void CCylinderEdit::OnSizeMode(bool diameter) {
    // Choosing the mode already shown must not convert again, or the size would be halved or
    // doubled on each click.
    if (diameter != m_bShowsDiameter) {
        CString text;
        GetDlgItemText(IDC_SIZE, text);
        const double value = Text(text) / m_dUnitFactor;
        m_dRadius = diameter ? value : value / 2.0;
        m_strSize = FormatLength(diameter ? 2.0 * m_dRadius : m_dRadius);
        SetDlgItemText(IDC_SIZE, m_strSize.c_str());
        SetDlgItemText(IDC_SIZE_LABEL, AfxLoadString(diameter ? kIdsDiameter : kIdsRadius).c_str());
        m_bShowsDiameter = diameter;
        m_bDiameter = diameter ? 1 : 0;
        systemState.radiusSize = diameter ? 0 : 1;
    }
    CheckDlgButton(IDC_RADIUS, !diameter);
    CheckDlgButton(IDC_DIAMETER, diameter);
    RedrawPicture();
}

void CCylinderEdit::OnAllAround() {
    UpdateData(TRUE);
    // The angle below divides by the number of hits, so a count of zero or less leaves the sweep
    // as it is.
    if (m_nHits <= 0) return;
    double stop = m_nDirection ? m_dStartAngle + 360.0 / m_nHits : m_dStartAngle - 360.0 / m_nHits;
    if (stop < 0.0) stop += 360.0;
    if (stop > 360.0) stop -= 360.0;
    m_dStopAngle = stop;
    m_strStartAngle = FormatString("%.1f", m_dStartAngle);
    m_strStopAngle = FormatString("%.1f", m_dStopAngle);
    SetDlgItemText(IDC_SWEEP_START, m_strStartAngle.c_str());
    SetDlgItemText(IDC_SWEEP_STOP, m_strStopAngle.c_str());
    Recalculate(true);
}

void CCylinderEdit::OnDefaults() {
    SetFieldText(IDC_HITS, "6");
    OnHitsChanged();
    SetFieldText(IDC_SLICES, "4");
    OnSlicesChanged();
    // Number 0 names no clearance coordinate system.
    const int active = ActiveClearanceCs();
    if (active >= 1) m_nEntryIp = m_nExitIp = active;
    ShowIpText();
}

void CCylinderEdit::OnIpButton(bool entry) {
    int& ip = entry ? m_nEntryIp : m_nExitIp;
    // Toggles one IP: a negative number means off, otherwise it is the number of the clearance
    // coordinate system to use. ShowClearanceCs enables the two buttons only while a system
    // numbered 1 or higher is active.
    ip = ip < 0 ? ActiveClearanceCs() : -1;
    ShowIpText();
    if (m_bReview) RedrawPicture();
}

void CCylinderEdit::OnClearanceCs() {
    m_host.RunClearanceCsManager();
    // The active system may have changed in the manager, so the note and the state of the IP
    // buttons are refreshed afterwards.
    ShowClearanceCs();
}

void CCylinderEdit::ShowClearanceCs() {
    const int active = ActiveClearanceCs();
    SetNoteText(active >= 1 ? FormatString(AfxLoadString(kIdsClearanceCs).c_str(), active).c_str()
                            : AfxLoadString(kIdsNoClearanceCs).c_str());
    for (int id : {int(IDC_ENTRY_IP), int(IDC_EXIT_IP)})
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(active >= 1);
}

void CCylinderEdit::ShowIpText() { SetDlgItemText(IDC_NOTE2, FormatIpText(ActiveClearanceCs()).c_str()); }

void CCylinderEdit::OnReview() {
    m_bReview = !m_bReview;
    // Leaving the review page recalculates before the schematic is drawn; entering it only swaps
    // the picture.
    if (!m_bReview) Recalculate(true);
    RedrawPicture();
}

// With rebuild set, fits the skip flags to the slice count and refills the list; otherwise it only
// moves the selection to the current slice and shows its position.
void CCylinderEdit::RebuildSliceList(bool rebuild) {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_SLICE_LIST));
    if (rebuild) {
        // Must come before the loop, which reads one flag for each slice.
        FitSliceFlags(m_skip, m_nLevels);
        if (list) list->ResetContent();
        // The first and last slices lie on the two ends, so n slices have n - 1 gaps. A length of
        // 3 with 4 slices gives rows at 0, 1, 2 and 3, each times the unit factor.
        const double step = m_nLevels > 1 ? m_dLength / (m_nLevels - 1) : 0.0;
        for (int i = 0; i < m_nLevels; ++i) {
            CString row = FormatString("%.5f", i * step * m_dUnitFactor);
            if (m_skip[i] == 1) row += " (removed)";
            if (list) list->AddString(row.c_str());
        }
    }
    if (list) list->SetCurSel(m_nLevels - m_nSlicePos);
    ShowSlicePosition(m_nSlicePos);
}

void CCylinderEdit::ShowSlicePosition(int position) {
    if (position == m_nLastSlicePos || m_nLevels <= 1) return;
    m_nLastSlicePos = position;
    // Distance of the slice from end 1 along the unit axis. The highest position lies on end 1 and
    // position 1 on end 2: with 5 slices over a length of 8, position 4 is 8 * 1 / 4 = 2 from end
    // 1.
    const double t = std::fabs(m_dLength) * (m_nLevels - position) / (m_nLevels - 1);
    for (int i = 0; i < 3; ++i)
        SetDlgItemText(IDC_SLICE_X + i, FormatLength(m_dEnd1[i] + t * m_dAxis[i]).c_str());
}

// Removes the selected slice or brings it back. The flag is flipped first and the remaining slices
// are counted with it.
void CCylinderEdit::ToggleSlice() {
    const int index = m_nLevels - m_nSlicePos;
    if (index < 0 || index >= int(m_skip.size())) return;
    m_skip[index] = m_skip[index] ? 0 : 1;
    // At least two slices must remain. With two left, removing one would leave a single slice, so
    // the flag is put back and neither the list nor the path changes.
    if (KeptSlices() > 1) {
        RebuildSliceList(true);
        Recalculate(true);
        if (CWnd* list = GetDlgItem(IDC_SLICE_LIST)) list->SetFocus();
    } else {
        m_skip[index] = 0;
    }
}

void CCylinderEdit::RedrawPicture() { ShowInPictureArea(*this, IDC_PICTURE, RenderPicture()); }

// Renders through DrawPicture, so the image and the dialog's own picture area come from the same
// drawing code.
QImage CCylinderEdit::RenderPicture(int w, int h) {
    return RenderPictureArea(*this, IDC_PICTURE, w, h, [this](CDC* dc, int dw, int dh) { DrawPicture(dc, dw, dh); });
}

void CCylinderEdit::DrawPicture(CDC* pDC, int w, int h) {
    if (m_bReview) DrawReviewPage(pDC, w, h);
    else DrawSchematic(pDC, w, h);
}

// Draws a cross section on the left, with the surface, the approach circle and the probe path of
// one slice, and the stack of slices from the side on the right. It only reads the members, and
// the saved device context is restored at the end so that no pen, brush or font stays selected.
void CCylinderEdit::DrawSchematic(CDC* pDC, int w, int h) {
    const int saved = pDC->SaveDC();
    const double cx = 0.35 * w, cy = 0.5 * h;
    // An outside cylinder is drawn smaller because its approach circle lies around it; for an
    // inside one that circle fits within the surface.
    const double pixels = (m_bOutside ? 0.2 : 0.3) * std::min(w, h);
    // Pixels per length unit. A radius of zero would divide by zero, so the scale falls back to 1,
    // and the path is left out further down.
    const double scale = m_dRadius > 0.0 ? pixels / m_dRadius : 1.0;
    // The probe starts each hit at the stand-off distance from the surface: beyond it for an
    // outside cylinder, nearer the axis for an inside one. A stand-off larger than an inner radius
    // makes this negative, and no circle is drawn then.
    const double approach = m_dRadius + (m_bOutside ? m_dStandOff : -m_dStandOff);
    pDC->SelectStockObject(NULL_BRUSH);
    auto circle = [&](double radius) {
        const int r = int(std::lround(radius * scale));
        pDC->Ellipse(int(cx) - r, int(cy) - r, int(cx) + r, int(cy) + r);
    };
    pDC->SelectObject(&GetPen(PenBlueDotted));
    if (approach > 0.0) circle(approach);
    pDC->SelectObject(&GetPen(PenBlack));
    circle(m_dRadius);
    if (m_dRadius > 0.0 && m_nHits >= 2) {
        double a0 = m_dStartAngle, a1 = m_dStopAngle;
        // Both angles turn by the same half turn, so the sweep between them keeps its size.
        if (m_nPlane == 2) a0 -= 180.0, a1 -= 180.0;
        double s;
        if (m_nDirection) {
            // A counterclockwise sweep that passes zero is unrolled: 300 to 60 becomes 300 to 420,
            // and 5 hits get steps of 120 / 4 = 30 degrees.
            if (a1 < a0) a1 += 360.0;
            s = std::fabs(a1 - a0) / (m_nHits - 1);
        } else {
            // The clockwise counterpart: 60 to 300 becomes 60 to -60, and 5 hits get steps of -30
            // degrees. With equal start and stop the step is 0 in either direction and the hits
            // fall on one spot.
            const double b = a1 > a0 ? a1 - 360.0 : a1;
            s = -std::fabs(b - a0) / (m_nHits - 1);
        }
        double q;
        // Returns the number of points to add between two hits and puts their angular spacing into
        // q. For an outside cylinder of radius 1 with a stand-off of 0.2, the two radii passed are
        // 1.2 and 1.1, the second lying halfway to the surface.
        const int n = ArcPointCount(approach, approach - m_dStandOff / 2.0, s, q);
        const double tip = GetCurrentStylusRadius();
        // Turns an angle and a radius into a pixel. The sine is subtracted because y grows
        // downwards on the screen, which keeps counterclockwise angles counterclockwise in the
        // picture.
        auto at = [&](double degrees, double radius) {
            return POINT{int(std::lround(cx + radius * scale * std::cos(degrees * kDegree))),
                         int(std::lround(cy - radius * scale * std::sin(degrees * kDegree)))};
        };
        std::vector<POINT> line;
        for (int k = 0; k < m_nHits; ++k) {
            const double theta = a0 + k * s;
            const POINT a = at(theta, approach), c = at(theta, m_dRadius);
            line.push_back(a);
            line.push_back(c);
            line.push_back(a);
            if (m_bDrawTip) {
                // The ball touches the surface at the hit, so its centre lies one tip radius away
                // on the side the probe comes from.
                const POINT ball = at(theta, m_dRadius + (m_bOutside ? tip : -tip));
                DrawCircleMark(pDC, ball.x, ball.y, std::max(1, int(std::lround(tip * scale))));
            }
            FillSquareMark(pDC, c.x, c.y, 2, k != 0);
            // The points between hits follow the approach circle, so the path goes around the
            // surface on its way to the next hit. The last hit has no successor and gets none.
            for (int j = 1; k + 1 < m_nHits && j <= n; ++j) {
                const POINT ip = at(theta + j * q, approach);
                line.push_back(ip);
                const RECT mark{ip.x - 1, ip.y - 1, ip.x + 2, ip.y + 2};
                pDC->FillRect(&mark, &GetBrush(BrushBlue));
            }
        }
        pDC->SelectObject(&GetPen(PenRed));
        pDC->Polyline(line.data(), int(line.size()));
    }
    // The slices from the side: one flat ellipse each, the first at the bottom.
    const int left = int(0.65 * w), right = int(0.95 * w), half = std::max(2, int(0.02 * h));
    for (int i = 0; i < m_nLevels; ++i) {
        // The stack runs from 80 % of the height up to 20 %: with a height of 100 and 4 slices,
        // the ellipses sit at 80, 60, 40 and 20.
        const int y = int(0.8 * h - (m_nLevels > 1 ? 0.6 * h * i / (m_nLevels - 1) : 0.0));
        // The flags can be fewer than the slices until RebuildSliceList has fitted them; a slice
        // without a flag counts as kept.
        const bool removed = i < int(m_skip.size()) && m_skip[i] == 1;
        pDC->SelectObject(&GetBrush(removed ? BrushLightGrey : BrushWhite));
        const bool selected = i == m_nLevels - m_nSlicePos;
        pDC->SelectObject(&GetPen(selected ? PenGreenWide : PenBlack));
        pDC->Ellipse(left, y - half, right, y + half);
    }
    static constexpr const char* kAxes[3][2] = {{"+X", "+Y"}, {"+Y", "+Z"}, {"+X", "+Z"}};
    static constexpr const char* kNames[3][2] = {{"XY", "Z"}, {"YZ", "X"}, {"ZX", "Y"}};
    // Keeps a plane number outside 0 to 2 from reading past the two tables above.
    const int plane = std::clamp(m_nPlane, 0, 2);
    pDC->SelectObject(&GetPen(PenBlack));
    pDC->SelectObject(&m_fonts[0]);
    const int arrow = std::max(8, std::min(w, h) / 8);
    DrawAxisArrow(pDC, 10, h - 10, arrow, 0, kAxes[plane][0]);
    DrawAxisArrow(pDC, 10, h - 10, arrow, 1, kAxes[plane][1]);
    pDC->TextOut(4, 2, FormatString(AfxLoadString(kIdsNormalCaption).c_str(), kNames[plane][0], kNames[plane][1]));
    pDC->RestoreDC(saved);
}

// Lists the current parameters as text, one row below the other. The lengths and angles are shown
// from the strings already held, not formatted anew, so they appear just as the dialog last stored
// them.
void CCylinderEdit::DrawReviewPage(CDC* pDC, int w, int h) {
    const int saved = pDC->SaveDC();
    pDC->SelectObject(&m_fonts[1]);
    // Without a transparent background, the text would paint its own box over the coloured band
    // used for the caution.
    pDC->SetBkMode(TRANSPARENT);
    const int line = std::max(10, h / 16);
    int y = 2;
    // Writes a label and its value on one line and moves y down for the next row, so the order of
    // the calls is the order on the page. The value starts at the given fraction of the width.
    auto row = [&](const CString& label, const CString& value, double at = 0.5) {
        pDC->TextOut(int(0.04 * w), y, label);
        pDC->TextOut(int(at * w), y, value);
        y += line;
    };
    const CString title = AfxLoadString(kIdsReviewTitle);
    pDC->TextOut(int(0.04 * w), y, title);
    const CSize extent = pDC->GetTextExtent(title);
    pDC->MoveTo(int(0.04 * w), y + extent.cy);
    pDC->LineTo(int(0.04 * w) + extent.cx, y + extent.cy);
    y += line;
    const int kept = KeptSlices();
    // Only kept slices are probed: 6 hits on 4 slices with one removed make 18.
    row(AfxLoadString(kIdsHits), FormatString("%d", m_nHits * kept));
    row(AfxLoadString(kIdsSlicesHint), FormatString("%d", m_nLevels));
    row("Removed Slices", FormatString("%d", m_nLevels - kept));
    static constexpr UINT kPlanes[3] = {1042, 1044, 1043};
    row(AfxLoadString(kIdsBasePlane), AfxLoadString(kPlanes[std::clamp(m_nPlane, 0, 2)]));
    const UINT style = m_bDiameter ? (m_bOutside ? 1315 : 1314) : (m_bOutside ? 1313 : 1312);
    row("Feature Style", AfxLoadString(style) + "  " + AfxLoadString(m_bDiameter ? kIdsDiameter : kIdsRadius) +
                             " : " + m_strSize);
    row("Sweep Start / Stop",
        FormatString(AfxLoadString(kIdsPair).c_str(), m_strStartAngle.c_str(), m_strStopAngle.c_str()));
    row("Probing Direction", m_nDirection ? "Counter Clockwise" : "Clockwise");
    for (int e = 0; e < 2; ++e)
        row(AfxLoadString(e ? kIdsEnd2 : kIdsEnd1),
            FormatString("X: %s, Y: %s, Z: %s", m_strEnd[3 * e].c_str(), m_strEnd[3 * e + 1].c_str(),
                         m_strEnd[3 * e + 2].c_str()),
            0.25);
    row("Probing Length", m_strLength);
    CString note = FormatIpText(ActiveClearanceCs());
    // With both IPs off, the note is stressed by white text on a dark band. The band must be
    // filled before the text is written, and the text colour goes back to black for the lines
    // below.
    if (m_nEntryIp < 0 && m_nExitIp < 0) {
        note += "   ***CAUTION***";
        const RECT band{0, y, w, y + line};
        pDC->FillSolidRect(&band, RGB(0, 0, 128));
        pDC->SetTextColor(RGB(255, 255, 255));
    }
    pDC->TextOut(int(0.04 * w), y, note);
    pDC->SetTextColor(RGB(0, 0, 0));
    y += 2 * line;
    pDC->TextOut(int(0.04 * w), y, AfxLoadString(kIdsReviewChanges));
    y += 2 * line;
    const CString exitText = AfxLoadString(kIdsReviewExit);
    pDC->TextOut(int(0.04 * w), y, exitText);
    // The frame is sized from the measured text, so it fits whatever length the loaded string has.
    const CSize exitExtent = pDC->GetTextExtent(exitText);
    pDC->SelectStockObject(NULL_BRUSH);
    pDC->Rectangle(int(0.04 * w) - 2, y - 2, int(0.04 * w) + exitExtent.cx + 2, y + exitExtent.cy + 2);
    pDC->RestoreDC(saved);
}
