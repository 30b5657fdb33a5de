// The bolt-hole generator's controls: the size modes, the clearance choices and the pattern preview.
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include "autofeaturehost.h"
#include "boltholegenerator.h"
#include "dialogmarks.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dc.h"
#include "framework/gui/messages.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr UINT kIdsClearanceCs = 950, kIdsNoClearanceCs = 955, kIdsDiameter = 1088, kIdsRadius = 1090;
constexpr double kDegree = 0.01745329251994329;
}  // namespace

// Edit fields are handled first because they react to EN_CHANGE. Everything after the notification
// check responds to clicks only, so other codes from the buttons are dropped there.
void CBoltHoleGenerator::OnControlNotify(int id, int code) {
    switch (id) {
    case IDC_HOLES:
        if (code == int(EN_CHANGE)) {
            // DrawPattern takes the hole count from m_nHoles, so the typed text has to be
            // transferred before the redraw or the preview would show the previous count.
            UpdateData(TRUE);
            m_holesSpin.SetPos(m_nHoles);
            RedrawPicture();
        }
        return;
    case IDC_START_ANGLE:
        if (code == int(EN_CHANGE)) {
            UpdateData(TRUE);
            RedrawPicture();
        }
        return;
    default: break;
    }
    if (code != int(BN_CLICKED)) return;
    switch (id) {
    case IDC_EXECUTE: OnExecute(); return;
    case IDC_DIAMETER: OnSizeMode(0); return;
    case IDC_RADIUS: OnSizeMode(1); return;
    case IDC_PLANE_XY: case IDC_PLANE_YZ: case IDC_PLANE_ZX: UpdateData(TRUE); RedrawPicture(); return;
    case IDC_APPLY_TOL: case IDC_PROGRAM_STEP: UpdateData(TRUE); return;
    case IDC_ENTRY_IP: OnIpButton(true); return;
    case IDC_EXIT_IP: OnIpButton(false); return;
    // The manager may leave a different clearance system active, so the note and the button states
    // are refreshed once it returns.
    case IDC_CLEARANCE_CS: m_host.RunClearanceCsManager(); ShowClearanceLabels(); return;
    case IDC_WEBHELP: OnWebHelp(); return;
    default: return;
    }
}

void CBoltHoleGenerator::OnSliceScrolled() { UpdateData(TRUE); }

// Converts the displayed size between diameter and radius. Clicking the mode already selected must
// not convert again, or each click would halve or double the value.
void CBoltHoleGenerator::OnSizeMode(int mode) {
    GetDlgItemText(IDC_HOLE_SIZE, m_strHoleSize);
    if (mode != m_nSizeMode) {
        const double size = std::atof(m_strHoleSize.c_str());
        // The converted value is rounded to the displayed precision, so switching back may not
        // restore the typed number: with two decimals, 1.2345 becomes 0.62 and then 1.24.
        m_strHoleSize = FormatString("%.*f", LengthPrecision(),
                                     mode ? size / 2.0 : size * 2.0);
        m_strSizeLabel = AfxLoadString(mode ? kIdsRadius : kIdsDiameter);
        SetFieldText(IDC_HOLE_SIZE, m_strHoleSize);
        SetDlgItemText(IDC_SIZE_LABEL, m_strSizeLabel.c_str());
        m_nSizeMode = mode;
    }
}

void CBoltHoleGenerator::OnIpButton(bool entry) {
    int& choice = entry ? m_nEntryIp : m_nExitIp;
    const int active = m_host.ActiveClearanceCs();
    // Acts as a toggle against the active system: with 2 active, a choice of 2 is cleared to -1,
    // while -1 or 1 becomes 2.
    choice = choice == active ? -1 : active;
    // The clearance field accepts input only while no exit system is chosen, that is, while
    // m_nExitIp is negative.
    if (!entry)
        if (CWnd* clearance = GetDlgItem(IDC_CLEARANCE)) clearance->EnableWindow(m_nExitIp < 0);
    ShowClearanceLabels();
}

void CBoltHoleGenerator::ShowClearanceLabels() {
    const int active = m_host.ActiveClearanceCs();
    SetDlgItemText(IDC_CLEARANCE_NOTE, active >= 1 ? FormatString(AfxLoadString(kIdsClearanceCs).c_str(), active).c_str()
                                                   : AfxLoadString(kIdsNoClearanceCs).c_str());
    // While a recorded step is being edited, the enabled state of both buttons is left as it was.
    if (!IsEditing())
        for (int id : {int(IDC_ENTRY_IP), int(IDC_EXIT_IP)})
            if (CWnd* button = GetDlgItem(id)) button->EnableWindow(active >= 1);
    SetDlgItemText(IDC_NOTE2, FormatIpText(active).c_str());
}

void CBoltHoleGenerator::RedrawPicture() { ShowInPictureArea(*this, IDC_PICTURE, RenderPicture()); }

QImage CBoltHoleGenerator::RenderPicture(int w, int h) {
    return RenderPictureArea(*this, IDC_PICTURE, w, h, [this](CDC* dc, int dw, int dh) { DrawPattern(dc, dw, dh); });
}

// Draws a schematic, not a scaled view: the holes sit at 0.3 of the picture width whatever the
// pattern radius. The start angle is read from the control in degrees, not from m_dStart, which
// holds radians.
void CBoltHoleGenerator::DrawPattern(CDC* pDC, int w, int h) {
    const int saved = pDC->SaveDC();
    pDC->FillSolidRect(0, 0, w, h, RGB(255, 255, 255));
    static constexpr const char* kLabels[3][2] = {{"+X", "+Y"}, {"+Y", "+Z"}, {"+X", "+Z"}};
    // Keeps the index inside the three rows of kLabels.
    const int plane = std::clamp(m_nPlane, 0, 2);
    pDC->SelectObject(&GetPen(PenBlack));
    pDC->SelectObject(&m_patternFonts[2]);
    const int arrow = std::max(8, int(0.15 * w));
    DrawAxisArrow(pDC, 10, h - 10, arrow, 0, kLabels[plane][0]);
    DrawAxisArrow(pDC, 10, h - 10, arrow, 1, kLabels[plane][1]);
    const int cx = w / 2, cy = h / 2;
    DrawCross(pDC, cx, cy, 4);
    CString text;
    GetDlgItemText(IDC_START_ANGLE, text);
    const double start = std::atof(text.c_str());
    const double ray = 0.3 * w;
    pDC->SelectObject(&GetPen(PenBlueDotted));
    pDC->MoveTo(cx, cy);
    // Pixel y grows downwards, so the sine is subtracted to make positive angles run
    // counter-clockwise. In a 200 by 200 picture, 90 degrees ends at (100, 40).
    pDC->LineTo(int(std::lround(cx + ray * std::cos(start * kDegree))), int(std::lround(cy - ray * std::sin(start * kDegree))));
    pDC->SelectObject(&GetPen(PenRed));
    pDC->SetBkMode(TRANSPARENT);
    const UINT align = pDC->SetTextAlign(TA_CENTER | TA_BASELINE);
    // From 20 holes on, both the font and the marks become smaller.
    pDC->SelectObject(&m_patternFonts[m_nHoles < 20 ? 0 : 1]);
    const int mark = int(std::lround((m_nHoles > 19 ? 0.025 : 0.05) * w));
    for (int k = 1; k <= m_nHoles; ++k) {
        // Hole 1 lies on the start angle: 4 holes from 30 degrees fall at 30, 120, 210 and 300.
        // With a count of zero the loop body never runs, so the division is not reached.
        const double angle = (start + (k - 1) * 360.0 / m_nHoles) * kDegree;
        const int x = int(std::lround(cx + ray * std::cos(angle))), y = int(std::lround(cy - ray * std::sin(angle)));
        DrawCircleMark(pDC, x, y, mark);
        pDC->TextOut(x, y, FormatString("%d", k));
    }
    pDC->SetTextAlign(align);
    pDC->RestoreDC(saved);
}
