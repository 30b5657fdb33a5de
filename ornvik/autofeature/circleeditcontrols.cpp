// The automatic circle's controls: the option buttons, the sweep helpers, the size modes, the clearance
// choices, the offline IPs, the plan view and the review page.
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include "autofeaturehost.h"
#include "circleedit.h"
#include "dialogmarks.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dc.h"
#include "framework/gui/messages.h"
#include "offlineip.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr UINT kIdsReviewTitle = 978,
               kIdsDiameter = 1088, kIdsRadius = 1090, kIdsHits = 1136, kIdsBasePlane = 1285, kIdsPair = 90,
               kIdsCentre = 1376, kIdsUndefined = 1334;

double Text(const CString& text) { return std::atof(text.c_str()); }
}  // namespace

// Edit fields come first, each with the notification code it waits for, and return on their own;
// the click filter then applies to the remaining controls.
void CCircleEdit::OnControlNotify(int id, int code) {
    switch (id) {
    case IDC_SWEEP_START:
    case IDC_SWEEP_STOP:
        // The angles are taken when the field loses focus, so a half-typed number is not used. The
        // text becomes a numeric angle here, as this class's exchange fills just the strings.
        if (code == int(EN_KILLFOCUS)) {
            CString text;
            GetDlgItemText(id, text);
            (id == IDC_SWEEP_START ? m_dStartAngle : m_dStopAngle) = Text(text);
            SetSliders();
            Regenerate(true);
        }
        return;
    case IDC_SIZE:
        if (code == int(EN_KILLFOCUS)) {
            UpdateData(TRUE);
            Regenerate(m_bRepaint != 0);
        }
        return;
    case IDC_HITS:
        // Reacts to each change of the text. With auto recalc on, typing 16 passes through 1,
        // which ReadParams rejects as fewer than 3 hits, so a path is built at the second digit.
        if (code == int(EN_CHANGE)) OnSliceScrolled();
        return;
    default: break;
    }
    if (code != int(BN_CLICKED)) return;
    switch (id) {
    case IDC_CREATE_PATH: Regenerate(true); return;
    case IDC_EXECUTE: OnExecute(); return;
    case IDC_DEFAULTS: OnDefaults(); return;
    case IDC_ALL_AROUND: OnAllAround(); return;
    case IDC_PERFORM_ADJUST: OnPerformAdjust(); return;
    case IDC_REVIEW: OnReview(); return;
    case IDC_RADIUS: OnSizeMode(false); return;
    case IDC_DIAMETER: OnSizeMode(true); return;
    case IDC_INSIDE: case IDC_OUTSIDE: case IDC_CW: case IDC_CCW: case IDC_DRAW_STYLUS: Regenerate(true); return;
    case IDC_SKIP_IPS: UpdateData(TRUE); Regenerate(true); return;
    // The exchange has to come first, so that the new check state decides whether to recalculate.
    case IDC_AUTO_RECALC: UpdateData(TRUE); Regenerate(m_bRepaint != 0); return;
    case IDC_PLANE_XY: case IDC_PLANE_YZ: case IDC_PLANE_ZX: UpdateData(TRUE); Regenerate(m_bRepaint != 0); return;
    case IDC_APPLY_TOL: UpdateData(TRUE); return;
    case IDC_CLEARANCE_CS: m_host.RunClearanceCsManager(); ShowClearanceNotes(); return;
    case IDC_ENTRY_IP: ToggleClearanceIp(true); return;
    case IDC_EXIT_IP: ToggleClearanceIp(false); return;
    case IDC_OFFLINE_IP: OnOfflineIp(); return;
    case IDC_WEBHELP: OnWebHelp(); return;
    default: return;
    }
}

void CCircleEdit::OnMoveDistancesChanged() { Regenerate(m_bRepaint != 0); }

void CCircleEdit::OnSweepDragged() { Regenerate(m_bRepaint != 0); }

// The hits spin button, or a typed count.
void CCircleEdit::OnSliceScrolled() {
    UpdateData(TRUE);
    Regenerate(m_bRepaint != 0);
}

// Spreads the hits evenly round the full circle. The stop is one step short of 360, so that the
// last hit does not fall on the first: 4 hits give 3 * 90 = 270 and 8 give 7 * 45 = 315. The test
// for zero hits protects the division.
void CCircleEdit::OnAllAround() {
    UpdateData(TRUE);
    if (m_nHits <= 0) return;
    m_dStartAngle = 0.0;
    m_dStopAngle = (m_nHits - 1) * (360.0 / m_nHits);
    m_strStartAngle = FormatString("%.1f", m_dStartAngle);
    m_strStopAngle = FormatString("%.1f", m_dStopAngle);
    SetFieldText(IDC_SWEEP_START, m_strStartAngle);
    SetFieldText(IDC_SWEEP_STOP, m_strStopAngle);
    m_nDirection = 1;
    // The button must follow the member, because Regenerate reads the controls again and
    // ReadOptions would otherwise restore the old direction.
    CheckRadioButton(IDC_CW, IDC_CCW, IDC_CCW);
    SetSliders();
    Regenerate(true);
}

// Resets sweep, direction and hits, and leaves centre, size, side and plane alone. The count needs
// no string here, as the exchange formats it from m_nHits.
void CCircleEdit::OnDefaults() {
    UpdateData(TRUE);
    m_dStartAngle = 0.0;
    m_dStopAngle = 360.0;
    m_strStartAngle = "0.0";
    m_strStopAngle = "360.0";
    m_nDirection = 1;
    m_nHits = 16;
    // Number 0 names no clearance coordinate system.
    const int active = m_host.ActiveClearanceCs();
    if (active >= 1) m_nEntryIp = m_nExitIp = active;
    ShowClearanceNotes();
    UpdateData(FALSE);
    SetSliders();
}

// Adds the displayed texts, so the offsets are in the fields' own units and need no unit factor;
// the numeric centre follows at the next ReadParams. Emptying the offset keeps a second click from
// adding it again: 10 with 0.5 becomes 10.5 and stays there.
void CCircleEdit::OnPerformAdjust() {
    static constexpr int kCentre[3] = {IDC_CENTRE_X, IDC_CENTRE_Y, IDC_CENTRE_Z};
    static constexpr int kAdjust[3] = {IDC_ADJUST_X, IDC_ADJUST_Y, IDC_ADJUST_Z};
    for (int i = 0; i < 3; ++i) {
        GetDlgItemText(kCentre[i], m_strCentre[i]);
        GetDlgItemText(kAdjust[i], m_strAdjust[i]);
        m_strCentre[i] = FormatString("%.*f", LengthPrecision(),
                                      Text(m_strCentre[i]) + Text(m_strAdjust[i]));
        m_strAdjust[i].Empty();
        SetFieldText(kCentre[i], m_strCentre[i]);
        SetFieldText(kAdjust[i], m_strAdjust[i]);
    }
}

// Changes how the size is shown while the circle stays the same: a radius of 5 becomes a diameter
// of 10, and 10 goes back to 5.
void CCircleEdit::OnSizeMode(bool diameter) {
    UpdateData(TRUE);
    // UpdateData has already set m_bDiameter from the button, so m_bShowsDiameter remembers the
    // mode the field was in. Without this test a second click on Radius would halve a radius of 5
    // to 2.5.
    if (diameter == m_bShowsDiameter) return;
    const double value = Text(m_strSize) / m_dUnitFactor;
    if (diameter) {
        systemState.radiusSize = 0;
        m_dRadius = value;
    } else {
        m_dRadius = value / 2.0;
        systemState.radiusSize = 1;
    }
    m_bDiameter = diameter ? 1 : 0;
    m_bShowsDiameter = diameter;
    m_strSizeLabel = AfxLoadString(diameter ? kIdsDiameter : kIdsRadius);
    m_strSize = FormatLength(diameter ? 2.0 * m_dRadius : m_dRadius);
    UpdateData(FALSE);
}

void CCircleEdit::OnReview() {
    m_bReview = !m_bReview;
    // Leaving the page rebuilds the path from the fields. The redraw below is still needed, since
    // Regenerate returns without drawing when the parameters are rejected.
    if (!m_bReview) Regenerate(true);
    RedrawPicture();
}

// Starts from the edited step's own path if it has one and from the lead-in otherwise. An accepted
// path is copied to m_leadIn before the circle's path is regenerated and before FreePath; a
// cancelled dialog leaves the lead-in as it was.
void CCircleEdit::OnOfflineIp() {
    COfflineIp offline(m_host, this);
    if (m_bEdit && m_pEditedStep && m_pEditedStep->motionPath) offline.SetPath(*m_pEditedStep->motionPath);
    else offline.SetPath(m_leadIn);
    offline.SetContext(std::int16_t(m_nSlot), m_nStylus, m_dUnitFactor);
    offline.SetEntryIp(m_nEntryIp);
    double start[3];
    if (GetOfflineIpStart(start)) offline.SetFirstPoint(start);
    if (offline.DoModal() == IDOK && offline.GetPath()) {
        m_leadIn = *offline.GetPath();
        Regenerate(true);
    }
    offline.FreePath();
    ShowClearanceNotes();
}

void CCircleEdit::RedrawPicture() { ShowInPictureArea(*this, IDC_PICTURE, RenderPicture()); }

QImage CCircleEdit::RenderPicture(int w, int h) {
    return RenderPictureArea(*this, IDC_PICTURE, w, h, [this](CDC* dc, int dw, int dh) {
        if (m_bReview) DrawReview(dc, dw, dh);
        else DrawPlanView(dc, dw, dh);
    });
}

void CCircleEdit::DrawPlanView(CDC* pDC, int w, int h) {
    const int saved = pDC->SaveDC();
    pDC->FillSolidRect(0, 0, w, h, RGB(255, 255, 255));
    static constexpr const char* kLabels[3][2] = {{"X", "Y"}, {"Y", "Z"}, {"X", "Z"}};
    const int plane = std::clamp(m_nPlane, 0, 2);
    pDC->SelectObject(&GetPen(PenBlack));
    pDC->SelectObject(&m_fonts[0]);
    const int arrow = std::max(8, std::min(w, h) / 8);
    DrawAxisArrow(pDC, 10, h - 10, arrow, 0, kLabels[plane][0]);
    DrawAxisArrow(pDC, 10, h - 10, arrow, 1, kLabels[plane][1]);

    const double cx = w / 2.0, cy = h / 2.0;
    // An outside circle is drawn smaller to leave room for the stand-off ring around it: a 200 by
    // 160 picture gives 0.3 * 160 = 48 pixels, against 0.4 * 160 = 64 for an inside one. At 64
    // pixels a radius of 5 makes k 12.8; a radius of zero or less gets 1.0 instead of a division.
    const double pixels = m_bOutside ? (h < w ? 0.3 * h : 0.2 * w) : 0.4 * std::min(w, h);
    const double k = m_dRadius > 0.0 ? pixels / m_dRadius : 1.0;
    pDC->SelectStockObject(NULL_BRUSH);
    auto circle = [&](double x, double y, double r) {
        const int ri = int(std::lround(r));
        pDC->Ellipse(int(std::lround(x)) - ri, int(std::lround(y)) - ri, int(std::lround(x)) + ri,
                     int(std::lround(y)) + ri);
    };
    circle(cx, cy, m_dRadius * k);
    pDC->SelectObject(&GetPen(PenBlueDotted));
    const double standOff = m_dRadius + (m_bOutside ? m_dStandOff : -m_dStandOff);
    if (standOff > 0.0) circle(cx, cy, standOff * k);
    const CPmacArray* path = GetHost().Features().pendingPath;
    if (m_dRadius > 0.0 && path) {
        // These are axis numbers, and w hides the picture width inside this block.
        int u, v, w;
        PlaneAxes(plane, u, v, w);
        auto at = [&](const double* p) {
            // Screen y grows downward, hence the minus for the v axis.
            return POINT{int(std::lround(cx + (p[u] - m_dCentre[u]) * k)), int(std::lround(cy - (p[v] - m_dCentre[v]) * k))};
        };
        const double tip = m_bEdit ? GetStylusRadius(m_nStylus) : GetCurrentStylusRadius();
        pDC->SelectObject(&GetPen(PenGreen));
        if (m_bDrawTip)
            for (int i = 0; i < path->GetSize(); ++i)
                if (const CPmacPt* p = path->PointAt(i); p && p->IsKind(CPmacPt::kMP)) {
                    const double angle = std::atan2(p->position[v] - m_dCentre[v], p->position[u] - m_dCentre[u]);
                    // The ball's centre sits one tip radius off the wall so that the ball touches
                    // it: an inside radius of 5 with a tip of 1 puts it at 4.
                    const double r = (m_dRadius + (m_bOutside ? tip : -tip)) * k;
                    circle(cx + r * std::cos(angle), cy - r * std::sin(angle), tip * k);
                }
        std::vector<POINT> line;
        for (int i = 0; i < path->GetSize(); ++i) {
            const CPmacPt* p = path->PointAt(i);
            if (!p || p->IsKind(CPmacPt::kGP)) continue;
            // Testing for an empty line drops just the leading IPs; those after the first kept
            // point stay in the drawing.
            if (m_bSkipIps && line.empty() && p->IsKind(CPmacPt::kIP)) continue;
            line.push_back(at(p->position));
        }
        pDC->SelectObject(&GetPen(PenRed));
        if (line.size() > 1) pDC->Polyline(line.data(), int(line.size()));
        for (size_t i = 0; i < line.size(); ++i) FillSquareMark(pDC, line[i].x, line[i].y, 2, i != 0);
    }
    pDC->RestoreDC(saved);
}

// Builds the page from the values last read, with a tab between label and value. The plane comes
// from systemState, where ReadParams puts it, and an unknown code shows the undefined text.
std::vector<CString> CCircleEdit::ReviewLines() const {
    std::vector<CString> lines;
    auto row = [&](const CString& label, const CString& value) { lines.push_back(label + "\t" + value); };
    lines.push_back(AfxLoadString(kIdsReviewTitle));
    row(AfxLoadString(kIdsHits), FormatString("%d", m_nHits));
    UINT plane = kIdsUndefined;
    switch (systemState.workingPlane) {
    case '2': plane = 1264; break;
    case '4': plane = 1265; break;
    case '6': plane = 1266; break;
    default: break;
    }
    row(AfxLoadString(kIdsBasePlane), AfxLoadString(plane));
    const UINT style = m_bDiameter ? (m_bOutside ? 1315 : 1314) : (m_bOutside ? 1313 : 1312);
    row("Feature Style",
        AfxLoadString(style) + "  " + AfxLoadString(m_bDiameter ? kIdsDiameter : kIdsRadius) + " : " + m_strSize);
    row("Sweep Start / Stop",
        FormatString(AfxLoadString(kIdsPair).c_str(), m_strStartAngle.c_str(), m_strStopAngle.c_str()));
    row("Point Direction", m_nDirection ? "Counter Clockwise" : "Clockwise");
    row(AfxLoadString(kIdsCentre), FormatString("X: %s, Y: %s, Z: %s", m_strCentre[0].c_str(), m_strCentre[1].c_str(),
                                                m_strCentre[2].c_str()));
    const int normal = GetNormalAxisIndex(m_nPlane);
    AppendReviewEnding(lines, m_dCentre[normal] == 0.0, normal);
    return lines;
}

void CCircleEdit::DrawReview(CDC* pDC, int w, int h) {
    const int saved = pDC->SaveDC();
    pDC->SelectObject(&m_fonts[1]);
    DrawReviewPage(pDC, w, h, ReviewLines());
    pDC->RestoreDC(saved);
}
