/*
 * Runs the dialog for a circular exclusion zone and turns its result into radial zones of a data
 * array. Values reach the edit fields by typing or from probed hits: OnCapture starts the capture,
 * OnTimer collects the hits, and ComputeZone fits a circle and shows it. OnOK reads the fields
 * back, so the fields and not the fit decide the final zone. The fields hold display units, while
 * m_dRadius, m_dCentre and m_dAdditional hold inches; m_dUnitFactor converts between them.
 * AddZones reopens the dialog for as long as Multiple Capture stays ticked.
 */
#include "exclusionradialzone.h"
#include <algorithm>
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/numparse.h"
#include "hitcapturehost.h"
#include "ornvik/geometry/fit.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/dataarray.h"

IMPLEMENT_DYNAMIC(CExclusionRadialZone, CDialogDefault)

namespace {
using C = CExclusionRadialZone;
using K = DlgItemKind;
constexpr int kDecimals = 5;
// The order is radius, X, Y, Z. ShowValues pairs its four texts with these ids by index, so both
// lists must change together.
constexpr int kValueFields[4] = {C::IDC_RADIUS, C::IDC_X, C::IDC_Y, C::IDC_Z};

const CDialogTemplateRegistration kTemplate({C::IDD,
                                             "Ornvik Exclusion Zone - Radial Defintions",
                                             220,
                                             150,
                                             {
                                                 {K::LText, -1, "Enter Radius :", 7, 9, 60, 8},
                                                 {K::Edit, C::IDC_RADIUS, "", 70, 7, 60, 12},
                                                 {K::LText, -1, "X :", 7, 25, 20, 8},
                                                 {K::Edit, C::IDC_X, "", 70, 23, 60, 12},
                                                 {K::LText, -1, "Y :", 7, 41, 20, 8},
                                                 {K::Edit, C::IDC_Y, "", 70, 39, 60, 12},
                                                 {K::LText, -1, "Z :", 7, 57, 20, 8},
                                                 {K::Edit, C::IDC_Z, "", 70, 55, 60, 12},
                                                 {K::CheckBox, C::IDC_EXTERNAL, "External Exclude", 140, 7, 75, 10},
                                                 {K::CheckBox, C::IDC_MULTIPLE, "Multiple Capture", 140, 21, 75, 10},
                                                 {K::RadioButton, C::IDC_NONE, "None", 140, 39, 60, 10, WS_GROUP},
                                                 {K::RadioButton, C::IDC_ADD, "Add", 140, 51, 60, 10},
                                                 {K::RadioButton, C::IDC_SUBTRACT, "Subtract", 140, 63, 60, 10},
                                                 {K::LText, -1, "Additional Amount :", 7, 78, 62, 8},
                                                 {K::Edit, C::IDC_ADDITIONAL, "", 70, 76, 60, 12},
                                                 {K::PushButton, C::IDC_CAPTURE, "Capture", 7, 96, 50, 14},
                                                 {K::PushButton, C::IDC_ABORT, "Abort", 60, 96, 50, 14, WS_DISABLED},
                                                 {K::PushButton, C::IDC_CLEAR, "Clear Entries", 113, 96, 60, 14},
                                                 {K::DefPushButton, IDOK, "OK", 7, 126, 50, 14},
                                                 {K::PushButton, IDCANCEL, "Cancel", 60, 126, 50, 14},
                                             }});

CString Shown(double value) { return FormatString("%.*lf", kDecimals, value); }

// Empty text is 0.
bool ReadNumber(const CString& shown, double& out) {
    // Trimming a copy leaves the caller's text as typed, which OnOK quotes in its message.
    CString text = shown;
    out = 0.0;
    return text.Trim().IsEmpty() || AfxParseWholeDouble(text, out);
}
}  // namespace

CExclusionRadialZone::CExclusionRadialZone(CHitCaptureHost& host, CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_capture(host, *this, IDC_ABORT, kCapturePrompt, kCaptureCommand) {}

void CExclusionRadialZone::ShowValues() {
    m_strRadius = Shown(m_dRadius * m_dUnitFactor);
    m_strX = Shown(m_dCentre[0] * m_dUnitFactor);
    m_strY = Shown(m_dCentre[1] * m_dUnitFactor);
    m_strZ = Shown(m_dCentre[2] * m_dUnitFactor);
    const CString* texts[4] = {&m_strRadius, &m_strX, &m_strY, &m_strZ};
    for (int i = 0; i < 4; ++i) SetDlgItemText(kValueFields[i], texts[i]->c_str());
}

void CExclusionRadialZone::ReadChoices() {
    m_bExternal = IsDlgButtonChecked(IDC_EXTERNAL) != 0;
    m_bMultiple = IsDlgButtonChecked(IDC_MULTIPLE) != 0;
    // With no radio button ticked the old value stays, so kNotChosen can survive; OnOK then treats
    // it like no compensation.
    m_nCompensation = IsDlgButtonChecked(IDC_ADD)        ? kAddProbe
                      : IsDlgButtonChecked(IDC_SUBTRACT) ? kSubtractProbe
                      : IsDlgButtonChecked(IDC_NONE)     ? kNoCompensation
                                                         : m_nCompensation;
}

BOOL CExclusionRadialZone::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    ShowValues();
    m_strAdditional = Shown(m_dAdditional * m_dUnitFactor);
    SetDlgItemText(IDC_ADDITIONAL, m_strAdditional.c_str());
    CheckDlgButton(IDC_EXTERNAL, m_bExternal ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_MULTIPLE, m_bMultiple ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_NONE, m_nCompensation == kNoCompensation ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ADD, m_nCompensation == kAddProbe ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_SUBTRACT, m_nCompensation == kSubtractProbe ? BST_CHECKED : BST_UNCHECKED);
    if (CWnd* abort = GetDlgItem(IDC_ABORT)) abort->EnableWindow(FALSE);
    // When AddZones reopens the dialog for the next zone, the capture starts by itself. This has
    // to follow the CheckDlgButton calls, because OnCapture reads the boxes back through
    // ReadChoices.
    if (m_bMultiple) OnCapture();
    return TRUE;
}

void CExclusionRadialZone::OnCapture() {
    ReadChoices();
    // Fields and members are both cleared, so an aborted capture leaves a blank zone and not the
    // previous one.
    for (int id : kValueFields) SetDlgItemText(id, "");
    m_dRadius = 0.0;
    std::fill(m_dCentre, m_dCentre + 3, 0.0);
    m_capture.Start();
}

void CExclusionRadialZone::OnAbort() { m_capture.Abort(); }

void CExclusionRadialZone::OnClearEntries() {
    for (int id : kValueFields) SetDlgItemText(id, "");
    m_dRadius = 0.0;
    std::fill(m_dCentre, m_dCentre + 3, 0.0);
}

// Each point takes three numbers in hits, so 12 numbers make 4 points. The circle is fitted in
// m_nCurrentSlot, and only its centre is then converted to m_nSlot.
void CExclusionRadialZone::ComputeZone(const std::vector<double>& hits) {
    double radius = 0.0, centre[3] = {0.0, 0.0, 0.0};
    char plane = 0;
    const int fitted = FitCircle(HitView(hits.data(), int(hits.size() / 3)), radius, centre, m_nCurrentSlot, plane);
    // The capture ends before the result is tested, so a failed fit stops it too and leaves the
    // fields untouched.
    m_capture.Abort();
    if (fitted != 1) return;
    McsToPcs(m_dCentre, centre, std::int16_t(m_nSlot), 1);
    // The coordinate along the normal is dropped: with axis 2 a centre of (1, 2, 3) becomes (1, 2,
    // 0). An axis outside 0 to 2 keeps all three.
    if (m_nNormalAxis >= 0 && m_nNormalAxis < 3) m_dCentre[m_nNormalAxis] = 0.0;
    m_dRadius = radius;
    ShowValues();
}

void CExclusionRadialZone::OnTimer(UINT_PTR nIDEvent) {
    std::vector<double> hits;
    if (nIDEvent != kCaptureTimer || !m_capture.OnTick(hits)) {
        if (nIDEvent != kCaptureTimer) CDialogDefault::OnTimer(nIDEvent);
        return;
    }
    if (hits.size() < 3 * std::size_t(CHitCaptureTimer::kHits)) return;
    ComputeZone(hits);
    // Picks up a Multiple Capture tick changed during probing. If it is set, OnOK closes the
    // dialog with this zone and AddZones opens it again for the next.
    ReadChoices();
    if (m_bMultiple) OnOK();
}

void CExclusionRadialZone::OnOK() {
    ReadChoices();
    double values[5];
    const int ids[5] = {IDC_RADIUS, IDC_X, IDC_Y, IDC_Z, IDC_ADDITIONAL};
    // All five fields are parsed before the zone's numbers change or the capture stops, so a bad
    // number just leaves the dialog open.
    for (int i = 0; i < 5; ++i) {
        CString text;
        GetDlgItemText(ids[i], text);
        if (!ReadNumber(text, values[i])) {
            AfxMessageBox(FormatString("\"%s\" is not a number.", text.c_str()).c_str(), MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    }
    if (m_capture.IsCapturing()) OnAbort();
    // Typed values become inches before the probe radius is applied, so that radius must be in
    // inches too. With a factor of 25.4, a typed 50.8 is 2.0; Add with a probe radius of 0.125
    // gives 2.125, and an additional 2.54 makes it 2.225.
    double radius = values[0] / m_dUnitFactor;
    m_dAdditional = values[4] / m_dUnitFactor;
    if (m_nCompensation == kAddProbe) radius += m_dProbeRadius;
    if (m_nCompensation == kSubtractProbe) radius -= m_dProbeRadius;
    radius += m_dAdditional;
    // Subtracting more than the radius ends at 0: 0.1 less 0.125 gives 0, not -0.025.
    m_dRadius = std::max(radius, 0.0);
    for (int i = 0; i < 3; ++i) m_dCentre[i] = values[1 + i] / m_dUnitFactor;
    EndDialog(IDOK);
}

void CExclusionRadialZone::OnCancel() {
    if (m_capture.IsCapturing()) OnAbort();
    // Left set, it would make OnInitDialog start a capture the next time this object is shown.
    m_bMultiple = false;
    EndDialog(IDCANCEL);
}

BOOL CExclusionRadialZone::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case IDC_CAPTURE: OnCapture(); return TRUE;
    case IDC_ABORT: OnAbort(); return TRUE;
    case IDC_CLEAR: OnClearEntries(); return TRUE;
    default: return CDialogDefault::OnCommand(wParam, lParam);
    }
}

// One dialog object serves all rounds, so the choices and the additional amount carry over from
// zone to zone.
int CExclusionRadialZone::AddZones(CExclusionRadialZone& dlg, CDataArray& zones) {
    int added = 0;
    do {
        if (dlg.DoModal() != IDOK) break;
        // The plane's zones are kept in its display units, as its corners are.
        const double f = dlg.m_dUnitFactor;
        const double centre[3] = {dlg.m_dCentre[0] * f, dlg.m_dCentre[1] * f, dlg.m_dCentre[2] * f};
        zones.SetExcludeKind1(0, zones.CountExcludeKind1(), dlg.m_bExternal ? 1 : 0, dlg.m_dRadius * f, centre);
        ++added;
    } while (dlg.m_bMultiple);
    return added;
}
