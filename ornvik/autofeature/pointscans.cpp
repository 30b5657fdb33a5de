/*
 * Defines the two dialogs that teach a scan from probed points and turn it into a path, one over
 * an area with four corners, the other along a line. Teach has the shared scan object m_scan start
 * a capture; once the hits are in, OnCaptureComplete has m_scan take them, sets its taught flag
 * and ends the measuring command. Build Path reads the grid distance and has m_scan build from the
 * taught points. The four-point dialog sends later captures down the same route for exclusion
 * zones, while the two-point one remembers its direction in the profile.
 */
#include "pointscans.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/featurehost.h"

namespace {
using K = DlgItemKind;
constexpr UINT kIdsEstablished = 141, kIdsZoneCount = 151, kIdsWelcome4 = 120, kIdsWelcome2 = 59218;
constexpr UINT kIdsCapture4 = 116, kIdsCapture2 = 59216, kIdsNoDirection = 1257;
// Stores the combo's row, 0 to 3, and not the direction character, so reordering the rows would
// change what a saved value means.
constexpr const char* kDirectionKey = "2 Pt Scan Dir";

CDialogTemplate FourPointTemplate() {
    using D = C4PtScan;
    CDialogTemplate t{D::IDD, "4 Point Boundary Scan", 330, 220, {}};
    t.items = {
        {K::GroupBox, -1, "Scan Parameters", 6, 4, 196, 112},
        {K::LText, -1, "End Point X :", 12, 16, 76, 10},
        {K::LText, D::IDC_CENTRE_X, "", 90, 16, 100, 10},
        {K::LText, -1, "End Point Y :", 12, 28, 76, 10},
        {K::LText, D::IDC_CENTRE_Y, "", 90, 28, 100, 10},
        {K::LText, -1, "Grid Distance :", 12, 42, 76, 10},
        {K::Edit, D::IDC_GRID, "", 90, 40, 60, 12},
        {K::LText, -1, "Stand Off Distance", 12, 56, 76, 10},
        {K::LText, CScanSubClass::IDC_STANDOFF, "", 90, 56, 60, 10},
        {K::CheckBox, D::IDC_CONSTANT_Z, "Use Constant 'Z' Clearance Plane", 12, 70, 180, 10},
        {K::LText, -1, "Data Cloud Size :", 12, 84, 76, 10},
        {K::LText, CScanSubClass::IDC_CLOUD_SIZE, "", 90, 84, 60, 10},
        {K::LText, -1, "Z Clipping Plane :", 12, 98, 76, 10},
        {K::LText, CScanSubClass::IDC_CLIP_VALUE, "", 90, 98, 60, 10},
        {K::LText, -1, "Estimated Complete Time", 6, 122, 100, 10},
        {K::LText, CScanSubClass::IDC_EXECUTE_TIME, "", 6, 134, 196, 10},
        {K::LText, CScanSubClass::IDC_WARNING, "", 6, 172, 318, 44},
    };
    // Appended after the fields because the order of the items is also the tab order of the
    // dialog.
    const auto tools = ScanToolItems<D>(false);
    t.items.insert(t.items.end(), tools.begin(), tools.end());
    return t;
}
// Constructed during static initialisation, so the template is registered before a dialog with
// this IDD can open. It is given the builder function, not a finished template, and nothing else
// needs the object's name.
const CDialogTemplateRegistration kFourPoint(FourPointTemplate());

CDialogTemplate TwoPointTemplate() {
    using D = C2PtScan;
    // Control ids must come from D: the two dialogs use the same numbers for different buttons.
    // 1001 is Build Path in the four-point dialog but Teach here, and 1000 is Teach there but
    // Execute here.
    CDialogTemplate t{D::IDD, "2 Point Linear Scan", 330, 220, {}};
    t.items = {
        {K::ComboBox, D::IDC_DIRECTION, "", 214, 4, 104, 60, CBS_DROPDOWNLIST},
        {K::GroupBox, -1, "Linear Scan Parameters", 6, 4, 196, 112},
        {K::LText, -1, "End Point X:", 12, 16, 60, 10},
        {K::LText, D::IDC_CENTRE_X, "", 76, 16, 70, 10},
        {K::LText, -1, "Y:", 12, 28, 60, 10},
        {K::LText, D::IDC_CENTRE_Y, "", 76, 28, 70, 10},
        {K::LText, -1, "Z:", 12, 40, 60, 10},
        {K::LText, D::IDC_CENTRE_Z, "", 76, 40, 70, 10},
        {K::RadioButton, D::IDC_END_POINT_1, "#1", 150, 16, 24, 10, WS_GROUP},
        {K::RadioButton, D::IDC_END_POINT_2, "#2", 150, 28, 24, 10},
        {K::LText, -1, "Grid Distance :", 12, 54, 76, 10},
        {K::Edit, D::IDC_GRID, "", 90, 52, 60, 12},
        {K::LText, -1, "Stand Off Distance :", 12, 68, 76, 10},
        {K::LText, CScanSubClass::IDC_STANDOFF, "", 90, 68, 60, 10},
        {K::CheckBox, D::IDC_CONSTANT_Z, "Use Fixed Clearance Zone", 12, 82, 180, 10, 0, true},
        {K::LText, -1, "Data Cloud Size :", 12, 96, 76, 10},
        {K::LText, CScanSubClass::IDC_CLOUD_SIZE, "", 90, 96, 60, 10},
        {K::GroupBox, -1, "Build/Run", 208, 20, 116, 48},
        {K::PushButton, D::IDC_TEACH, "&Teach", 214, 32, 50, 14},
        {K::PushButton, D::IDC_BUILD_PATH, "&Build Path", 268, 32, 50, 14},
        {K::PushButton, D::IDC_EXECUTE, "&Execute", 214, 50, 104, 14},
        {K::GroupBox, -1, "Exclusion Zones", 208, 70, 116, 30},
        {K::PushButton, D::IDC_TEACH_ZONE, "Teach", 214, 82, 50, 14, WS_DISABLED},
        {K::PushButton, D::IDC_REMOVE, "Remove", 268, 82, 50, 14, WS_DISABLED},
        {K::GroupBox, -1, "Run Tools", 208, 102, 116, 48},
        {K::PushButton, D::IDC_PAUSE, "&Pause", 214, 114, 50, 14, WS_DISABLED},
        {K::PushButton, D::IDC_RESTART, "(&Re)Start", 268, 114, 50, 14, WS_DISABLED},
        {K::PushButton, D::IDC_COMPLETE, "&Complete", 214, 132, 50, 14, WS_DISABLED},
        {K::PushButton, IDCANCEL, "Cancel", 268, 132, 50, 14},
        {K::LText, -1, "Estimated Complete Time", 6, 122, 100, 10},
        {K::LText, CScanSubClass::IDC_EXECUTE_TIME, "", 6, 134, 196, 10},
        {K::LText, CScanSubClass::IDC_WARNING, "", 6, 172, 318, 44},
    };
    return t;
}
const CDialogTemplateRegistration kTwoPoint(TwoPointTemplate());

// The end of a capture, taken or not: the command ends and its hits go.
void EndCapture(CScanHost& host) {
    // Clears the session's hits, so a caller must have taken what it needs from them before coming
    // here.
    CMeasureSession& session = host.Features().session;
    session.command = 0;
    session.ClearHits();
    host.SetStatusCounter(-1);
    host.ShowPrompt(CString());
}
}  // namespace

// Handlers that C4PtScan does not declare, such as OnExecute, OnClippingPlane and OnPause, are
// inherited through CScanDialog.
BEGIN_MESSAGE_MAP(C4PtScan, CScanDialog)
    ON_BN_CLICKED(IDC_TEACH, OnTeach)
    ON_BN_CLICKED(IDC_BUILD_PATH, OnBuildPath)
    ON_BN_CLICKED(IDC_EXECUTE, OnExecute)
    ON_BN_CLICKED(IDC_TEACH_CIRCLE_ZONE, OnTeachCircleZone)
    ON_BN_CLICKED(IDC_TEACH_QUAD_ZONE, OnTeachFourPointZone)
    ON_BN_CLICKED(IDC_CLIPPING_PLANE, OnClippingPlane)
    ON_BN_CLICKED(IDC_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_PAUSE, OnPause)
    ON_BN_CLICKED(IDC_RESTART, OnRestart)
    ON_BN_CLICKED(IDC_COMPLETE, OnComplete)
    ON_BN_CLICKED(IDC_CONSTANT_Z, OnConstantZ)
END_MESSAGE_MAP()

C4PtScan::C4PtScan(CScanHost& host, CWnd* parent)
    : CScanDialog(IDD, IDC_GRID, host, CScanSubClass::kKindFourPoint, parent) {}

BOOL C4PtScan::OnInitDialog() {
    CScanDialog::OnInitDialog();
    // Makes the next completed capture count as the corners, whatever was taught before the dialog
    // opened.
    m_scan.taught = false;
    m_scan.scanKind = CScanSubClass::kKindFourPoint;
    ShowText(CScanSubClass::IDC_STANDOFF, m_scan.standOffText);
    m_scan.ShowWarning(kIdsWelcome4);
    m_scan.clipSet = false;
    m_scan.ShowStepValue();
    // Called directly because no click has happened yet; the run tools have to be set up for the
    // opening state too.
    OnConstantZ();
    return TRUE;
}

void C4PtScan::OnTeach() { m_scan.ResetTeach(kIdsCapture4); }

void C4PtScan::OnCaptureComplete() {
    CScanSubClass& s = m_scan;
    // Corners come first: until they are taught, a finished capture is taken as the boundary even
    // if a zone flag is set. A capture that fails returns before EndCapture, which leaves the
    // command and its hits in place. With the corners taught and no zone flag set, the capture is
    // just ended.
    if (!s.taught) {
        if (!s.CaptureCorners()) return;
        s.ShowWarning(kIdsEstablished);
        s.taught = true;
    } else if (s.teachCircleExclusion) {
        if (!s.CaptureCircle()) return;
        s.ShowWarningCount(kIdsZoneCount, s.ApplyCircleExclusion(true));
    } else if (s.teachQuadExclusion) {
        if (!s.CaptureCorners()) return;
        s.ShowWarningCount(kIdsZoneCount, s.ApplyQuadExclusion(true));
    }
    EndCapture(m_host);
}

void C4PtScan::OnBuildPath() {
    // A grid distance that cannot be read stops here, before any path is built.
    if (!ReadGridDistance()) return;
    ShowPathCount(m_scan.BuildBoundaryGrid());
}

BEGIN_MESSAGE_MAP(C2PtScan, CScanDialog)
    ON_BN_CLICKED(IDC_TEACH, OnTeach)
    ON_BN_CLICKED(IDC_BUILD_PATH, OnBuildPath)
    ON_BN_CLICKED(IDC_EXECUTE, OnExecute)
    ON_BN_CLICKED(IDC_END_POINT_1, ShowEndPoint)
    ON_BN_CLICKED(IDC_END_POINT_2, ShowEndPoint)
END_MESSAGE_MAP()

C2PtScan::C2PtScan(CScanHost& host, CWnd* parent)
    : CScanDialog(IDD, IDC_GRID, host, CScanSubClass::kKindTwoPoint, parent) {
    m_f5 = false;
}

BOOL C2PtScan::OnInitDialog() {
    CScanDialog::OnInitDialog();
    m_scan.taught = false;
    m_scan.scanKind = CScanSubClass::kKindTwoPoint;
    // The row order has to match the run of ids from kDirPlusX that Direction() counts through, as
    // well as the row saved in the profile.
    const struct {
        const char* text;
        char code;
    } directions[] = {{"+ X", '6'}, {"- X", '4'}, {"+ Y", '9'}, {"- Y", '1'}};
    for (const auto& d : directions) AddComboItem(IDC_DIRECTION, d.text, DWORD_PTR(d.code));
    int chosen = AfxGetProfile().GetProfileInt("Scan", kDirectionKey, 0);
    // A saved row outside the list falls back to 0, "+ X", so the combo opens with a choice made.
    if (chosen < 0 || chosen > 3) chosen = 0;
    static_cast<CComboBox*>(GetDlgItem(IDC_DIRECTION))->SetCurSel(chosen);
    m_shownEndPoint = 0;
    CheckRadioButton(IDC_END_POINT_1, IDC_END_POINT_2, IDC_END_POINT_1);
    ShowText(CScanSubClass::IDC_STANDOFF, m_scan.standOffText);
    m_scan.ShowWarning(kIdsWelcome2);
    return TRUE;
}

int C2PtScan::Direction() const {
    const auto* combo = static_cast<const CComboBox*>(GetDlgItem(IDC_DIRECTION));
    const int sel = combo ? combo->GetCurSel() : -1;
    // Adds the row to the first direction id: row 2, "+ Y", gives kDirPlusX + 2. A missing combo
    // or an empty selection (-1) gives 1257, which OnTeach tests for.
    return sel >= 0 && sel <= 3 ? CScanSubClass::kDirPlusX + sel : int(kIdsNoDirection);
}

void C2PtScan::OnTeach() {
    // Without a direction nothing is reset, so end points taught earlier stay as they are.
    if (Direction() == int(kIdsNoDirection)) return;
    m_scan.ResetTeach(kIdsCapture2);
}

void C2PtScan::OnCaptureComplete() {
    if (!m_scan.taught) {
        // Not enough for two end points: the command and hits stay, and taught remains false.
        if (!m_scan.CaptureEndPoints()) return;
        m_shownEndPoint = 0;
        // Checking a radio button from code sends no click, so ShowEndPoint has to be called as
        // well to fill in the coordinates of point #1.
        CheckRadioButton(IDC_END_POINT_1, IDC_END_POINT_2, IDC_END_POINT_1);
        ShowEndPoint();
        m_scan.ShowWarning(kIdsEstablished);
        m_scan.taught = true;
    }
    EndCapture(m_host);
}

void C2PtScan::OnBuildPath() {
    const int direction = Direction();
    if (!ReadGridDistance()) return;
    ShowPathCount(m_scan.BuildLinePath(direction));
}

void C2PtScan::ShowEndPoint() {
    m_shownEndPoint = IsDlgButtonChecked(IDC_END_POINT_2) ? 1 : 0;
    // The end points sit in the first two entries of the corners array: #1 is index 0, #2 is index
    // 1.
    const double* p = m_scan.corners[m_shownEndPoint];
    const int ids[3] = {IDC_CENTRE_X, IDC_CENTRE_Y, IDC_CENTRE_Z};
    for (int n = 0; n < 3; ++n) ShowText(ids[n], FormatString("%.4f", p[n]));
}

// Closing the dialog ends a run it started: nothing would take the hits of the moves still to come.
void C2PtScan::OnDestroy() {
    // Runs before the base class's OnDestroy, while the combo can still be asked for its row. With
    // no selection nothing is written and the earlier saved row stands.
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_DIRECTION)); combo && combo->GetCurSel() >= 0)
        AfxGetProfile().WriteProfileInt("Scan", kDirectionKey, combo->GetCurSel());
    CScanDialog::OnDestroy();
    m_host.StopAutoRun();
}
