/*
 * Runs the dialog that edits four corner points and shows their centre as a read-only fifth row.
 * The texts in m_strText are the working data: SetPointText fills them from recalled or captured
 * points, ReadFields and ShowFields copy them from and to the controls, and GetPoint parses them.
 * UpdateCentre rereads the controls, so whatever it must not lose has to be on screen first. Texts
 * are in display units and profile values are divided by the unit factor, so the factor, the slot
 * and the zone mode must be set before points are recalled, captured or accepted.
 */
#include "cornerendpoints.h"
#include <algorithm>
#include "framework/core/profile.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/numparse.h"
#include "ornvik/geometry/pcs.h"

IMPLEMENT_DYNAMIC(CCornerEndPoints, CDialogDefault)

namespace {
using C = CCornerEndPoints;
using K = DlgItemKind;
constexpr const char* kSection = "Auto Features";
constexpr int kDecimals = 5;

CDialogTemplate Template() {
    CDialogTemplate t{C::IDD, "Boundary Corner End Points", 250, 150, {}};
    const char* labels[5] = {"Point 1", "Point 2", "Point 3", "Point 4", "Centre"};
    t.items.push_back({K::LText, -1, "X", 60, 7, 50, 8});
    t.items.push_back({K::LText, -1, "Y", 115, 7, 50, 8});
    t.items.push_back({K::LText, -1, "Z", 170, 7, 50, 8});
    for (int k = 0; k < 5; ++k) {
        const short y = short(18 + 16 * k);
        t.items.push_back({K::LText, -1, labels[k], 7, short(y + 2), 45, 8});
        for (int i = 0; i < 3; ++i)
            t.items.push_back({K::Edit, C::kFields[k][i], "", short(60 + 55 * i), y, 50, 12, k == 4 ? DWORD(ES_READONLY) : 0u});
    }
    t.items.insert(t.items.end(), {
        {K::CheckBox, C::IDC_SURFACE_POINTS, "These points are entered as surface points.", 7, 102, 200, 10},
        {K::PushButton, C::IDC_RECALL, "Recall Last", 7, 116, 55, 14},
        {K::PushButton, C::IDC_CAPTURE, "Capture", 65, 116, 50, 14},
        {K::PushButton, C::IDC_ABORT, "Abort", 118, 116, 45, 14, WS_DISABLED},
        {K::PushButton, C::IDC_CLEAR_ALL, "Clear All", 166, 116, 50, 14},
        {K::DefPushButton, IDOK, "OK", 7, 132, 50, 14},
        {K::PushButton, IDCANCEL, "Cancel", 60, 132, 50, 14},
    });
    return t;
}
const CDialogTemplateRegistration kTemplate(Template());
}  // namespace

CCornerEndPoints::CCornerEndPoints(CHitCaptureHost& host, CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_capture(host, *this, IDC_ABORT, kCapturePrompt, kCaptureCommand) {}

// Points count from 1 in the key but coordinates from 0: k = 0, i = 2 gives "Plane EndPt1_2". The
// zone mode has its own names, so neither mode overwrites the other's points.
CString CCornerEndPoints::Key(int k, int i) const {
    return FormatString(m_bZoneMode ? "Plane ExclPt%d_%d" : "Plane EndPt%d_%d", k + 1, i);
}

// Takes display units. The text is kept even without a window, so a point set before the dialog
// opens is shown by OnInitDialog.
void CCornerEndPoints::SetPointText(const double* point, int index) {
    if (index < 0 || index > 4) return;
    for (int i = 0; i < 3; ++i) m_strText[index][i] = FormatString("%.*lf", kDecimals, point[i]);
    if (IsWindow())
        for (int i = 0; i < 3; ++i) SetDlgItemText(kFields[index][i], m_strText[index][i].c_str());
}

// Reads the stored text, not the control, so a caller with an open window needs ReadFields first.
// An index outside 0 to 4 gives zeros and true.
bool CCornerEndPoints::GetPoint(double* out, int index) const {
    bool readable = true;
    for (int i = 0; i < 3; ++i) {
        out[i] = 0.0;
        if (index < 0 || index > 4) continue;
        CString text = m_strText[index][i];
        if (text.Trim().IsEmpty()) continue;
        if (!AfxParseWholeDouble(text, out[i])) {
            out[i] = 0.0;
            readable = false;
        }
    }
    return readable;
}

void CCornerEndPoints::ReadFields() {
    for (int k = 0; k < 5; ++k)
        for (int i = 0; i < 3; ++i) GetDlgItemText(kFields[k][i], m_strText[k][i]);
    m_bSurfacePoints = IsDlgButtonChecked(IDC_SURFACE_POINTS) != 0;
}

void CCornerEndPoints::ShowFields() {
    for (int k = 0; k < 5; ++k)
        for (int i = 0; i < 3; ++i) SetDlgItemText(kFields[k][i], m_strText[k][i].c_str());
    CheckDlgButton(IDC_SURFACE_POINTS, m_bSurfacePoints ? BST_CHECKED : BST_UNCHECKED);
}

BOOL CCornerEndPoints::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    ShowFields();
    if (CWnd* abort = GetDlgItem(IDC_ABORT)) abort->EnableWindow(FALSE);
    return TRUE;
}

// The centre is the middle of each coordinate's range, not the mean: X values 0, 4, 4, 1 give 2,
// where the mean is 2.25. Blank or unreadable corners count as 0 here.
void CCornerEndPoints::UpdateCentre() {
    ReadFields();
    double p[4][3];
    for (int k = 0; k < 4; ++k) GetPoint(p[k], k);
    double centre[3];
    for (int i = 0; i < 3; ++i) {
        // The braced list selects the overload that returns values, so lo and hi do not refer to
        // expired temporaries.
        const auto [lo, hi] = std::minmax({p[0][i], p[1][i], p[2][i], p[3][i]});
        centre[i] = (lo + hi) / 2.0;
    }
    SetPointText(centre, 4);
}

void CCornerEndPoints::OnRecallLast() {
    CProfile& profile = AfxGetProfile();
    for (int k = 0; k < 4; ++k) {
        double p[3];
        for (int i = 0; i < 3; ++i) p[i] = profile.GetProfileDouble(kSection, Key(k, i).c_str(), 0.0) * m_dUnitFactor;
        SetPointText(p, k);
    }
}

void CCornerEndPoints::OnCapture() {
    for (auto& point : m_strText)
        for (CString& text : point) text.Empty();
    ShowFields();
    m_capture.Start();
}

void CCornerEndPoints::OnAbort() { m_capture.Abort(); }

void CCornerEndPoints::OnClearAll() {
    for (int k = 0; k < 5; ++k)
        for (int i = 0; i < 3; ++i) SetDlgItemText(kFields[k][i], "");
    // Reads the four blank rows back as 0, so the centre shows 0.00000 while the corners stay
    // empty.
    UpdateCentre();
}

void CCornerEndPoints::OnTimer(UINT_PTR nIDEvent) {
    std::vector<double> hits;
    if (nIDEvent != kCaptureTimer || !m_capture.OnTick(hits)) {
        if (nIDEvent != kCaptureTimer) CDialogDefault::OnTimer(nIDEvent);
        return;
    }
    const int count = int(hits.size() / 3);
    if (count >= 1) {
        ReadFields();
        // The cap keeps a fifth hit out of the centre row.
        for (int k = 0; k < std::min(count, 4); ++k) {
            double p[3];
            McsToPcs(p, &hits[3 * std::size_t(k)], std::int16_t(m_nSlot), 1);
            for (double& v : p) v *= m_dUnitFactor;
            SetPointText(p, k);
        }
        // Captured points are stylus-ball centres; a zone's corners leave the flag as it is.
        if (!m_bZoneMode) m_bSurfacePoints = false;
        // Must precede UpdateCentre, whose ReadFields takes the flag from the check box and would
        // bring the old state back.
        CheckDlgButton(IDC_SURFACE_POINTS, m_bSurfacePoints ? BST_CHECKED : BST_UNCHECKED);
        UpdateCentre();
    }
    if (count >= 4) m_capture.Finish();
}

void CCornerEndPoints::OnOK() {
    ReadFields();
    double p[4][3];
    // All four corners are parsed before anything is stored, so a bad coordinate leaves the
    // profile and a running capture untouched.
    for (int k = 0; k < 4; ++k)
        if (!GetPoint(p[k], k)) {
            AfxMessageBox(FormatString("Point %d has a coordinate that is not a number.", k + 1).c_str(),
                          MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    // A capture still waiting for hits would leave the main window asking for them.
    if (m_capture.IsCapturing()) OnAbort();
    CProfile& profile = AfxGetProfile();
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 3; ++i) profile.WriteProfileDouble(kSection, Key(k, i).c_str(), p[k][i] / m_dUnitFactor);
    EndDialog(IDOK);
}

void CCornerEndPoints::OnCancel() {
    if (m_capture.IsCapturing()) OnAbort();
    EndDialog(IDCANCEL);
}

BOOL CCornerEndPoints::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    switch (id) {
    case IDC_RECALL: OnRecallLast(); return TRUE;
    case IDC_CAPTURE: OnCapture(); return TRUE;
    case IDC_ABORT: OnAbort(); return TRUE;
    case IDC_CLEAR_ALL: OnClearAll(); return TRUE;
    default: break;
    }
    // Leaving a corner field updates the centre, not each keystroke. The ids have gaps, 5025 being
    // followed by 2040, so the rows are searched rather than range-checked.
    if (code == int(EN_KILLFOCUS))
        for (int k = 0; k < 4; ++k)
            if (std::find(kFields[k], kFields[k] + 3, id) != kFields[k] + 3) {
                UpdateCentre();
                return TRUE;
            }
    return CDialogDefault::OnCommand(wParam, lParam);
}
