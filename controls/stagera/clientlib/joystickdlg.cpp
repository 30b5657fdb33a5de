/*
 * Runs the calibration dialog around a repeating timer: a tick reads the joystick, turns its
 * position into counts and rewrites the count boxes. The reverse, centre and zero buttons work on
 * the last counts read and refresh the display at once instead of waiting for the next tick. The
 * results stay in the dialog's own members for its caller; of CJoystickState only the static count
 * conversion is used, so nothing here changes the calibration that polling applies.
 */
#include "joystickdlg.h"
#include "framework/gui/dlgtemplate.h"
#include "joystickstate.h"

IMPLEMENT_DYNAMIC(CJoystickDlg, CDialog)

namespace {
constexpr UINT_PTR kReadTimer = 1;
constexpr UINT kFirstReadMs = 200;
constexpr UINT kReadPeriodMs = 100;
// Indexed by axis in the order X, Y, Z, R, the same order in which CJoystickState::Counts fills
// the counts. The ids of the four axes are not consecutive, so an axis has to be looked up and
// can't be computed from its id.
const int kReverseIds[kJoystickAxes] = {CJoystickDlg::IDC_REVERSE_X, CJoystickDlg::IDC_REVERSE_Y,
                                        CJoystickDlg::IDC_REVERSE_Z, CJoystickDlg::IDC_REVERSE_R};
const int kCenterIds[kJoystickAxes] = {CJoystickDlg::IDC_CENTER_X, CJoystickDlg::IDC_CENTER_Y,
                                       CJoystickDlg::IDC_CENTER_Z, CJoystickDlg::IDC_CENTER_R};
const int kCountIds[kJoystickAxes] = {CJoystickDlg::IDC_COUNT_X, CJoystickDlg::IDC_COUNT_Y,
                                      CJoystickDlg::IDC_COUNT_Z, CJoystickDlg::IDC_COUNT_R};

// Gives the place of an id in a table, or -1 if the table lacks it. The callers use the result as
// an array index without a check, so a handler may only be mapped to ids that its table holds.
int AxisOf(const int (&ids)[kJoystickAxes], UINT id) {
    for (int a = 0; a < kJoystickAxes; ++a)
        if (ids[a] == int(id)) return a;
    return -1;
}

using D = CJoystickDlg;
// Labels that no code touches have the id -1; the R label and the group box have ids of their own
// so that OnInitDialog can disable them.
const CDialogTemplateRegistration kTemplate({D::IDD,
                                             "Joystick Control Dialog",
                                             250,
                                             176,
                                             {
                                                 {DlgItemKind::LText, -1, "Current X Joystick Count", 7, 9, 100, 8},
                                                 {DlgItemKind::Edit, D::IDC_COUNT_X, "", 110, 7, 60, 12, ES_READONLY},
                                                 {DlgItemKind::LText, -1, "Current Y Joystick Count", 7, 25, 100, 8},
                                                 {DlgItemKind::Edit, D::IDC_COUNT_Y, "", 110, 23, 60, 12, ES_READONLY},
                                                 {DlgItemKind::LText, -1, "Current Z Joystick Count", 7, 41, 100, 8},
                                                 {DlgItemKind::Edit, D::IDC_COUNT_Z, "", 110, 39, 60, 12, ES_READONLY},
                                                 {DlgItemKind::CheckBox, D::IDC_REVERSE_X, "Reverse X Direction", 7, 60, 110, 10},
                                                 {DlgItemKind::CheckBox, D::IDC_REVERSE_Y, "Reverse Y Direction", 7, 73, 110, 10},
                                                 {DlgItemKind::CheckBox, D::IDC_REVERSE_Z, "Reverse Z Direction", 7, 86, 110, 10},
                                                 {DlgItemKind::PushButton, D::IDC_CENTER_X, "Set X Center", 125, 58, 60, 14},
                                                 {DlgItemKind::PushButton, D::IDC_CENTER_Y, "Set Y Center", 125, 72, 60, 14},
                                                 {DlgItemKind::PushButton, D::IDC_CENTER_Z, "Set Z Center", 125, 86, 60, 14},
                                                 {DlgItemKind::PushButton, D::IDC_ZERO_ALL, "Zero All", 190, 58, 53, 14},
                                                 {DlgItemKind::GroupBox, D::IDC_FOURTH_AXIS, "4th Axis Controls", 7, 104, 236, 40},
                                                 {DlgItemKind::LText, D::IDC_LABEL_R, "Current R Joystick Count", 13, 117, 94, 8},
                                                 {DlgItemKind::Edit, D::IDC_COUNT_R, "", 110, 115, 60, 12, ES_READONLY},
                                                 {DlgItemKind::CheckBox, D::IDC_REVERSE_R, "Reverse R Direction", 13, 130, 100, 10},
                                                 {DlgItemKind::PushButton, D::IDC_CENTER_R, "Set R Center", 176, 115, 60, 14},
                                                 {DlgItemKind::CheckBox, D::IDC_APPLY_OFFSETS, "Apply Offset Values to Joystick Counts",
                                                  7, 150, 160, 10},
                                                 {DlgItemKind::DefPushButton, IDOK, "OK", 193, 148, 50, 14},
                                                 {DlgItemKind::PushButton, IDCANCEL, "Cancel", 193, 10, 50, 14},
                                             }});
}  // namespace

// The ranges cover X to Z only, whose ids are consecutive (202 to 204 and 205 to 207). A reverse
// range stretched to R's 224 would also catch the centre buttons, so R has its own entries, which
// pass its id on to the shared handlers.
BEGIN_MESSAGE_MAP(CJoystickDlg, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, CJoystickDlg::IDC_REVERSE_X, CJoystickDlg::IDC_REVERSE_Z, OnReverse)
    ON_BN_CLICKED(CJoystickDlg::IDC_REVERSE_R, OnReverseR)
    ON_CONTROL_RANGE(BN_CLICKED, CJoystickDlg::IDC_CENTER_X, CJoystickDlg::IDC_CENTER_Z, OnCenter)
    ON_BN_CLICKED(CJoystickDlg::IDC_CENTER_R, OnCenterR)
    ON_BN_CLICKED(CJoystickDlg::IDC_ZERO_ALL, OnZeroAll)
    ON_BN_CLICKED(CJoystickDlg::IDC_APPLY_OFFSETS, ShowCounts)
END_MESSAGE_MAP()

CJoystickDlg::CJoystickDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

BOOL CJoystickDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The flag is read only here, so it has to be set before the dialog opens. Without a fourth
    // axis the R controls are disabled or hidden, yet the loops over the axes still include R.
    if (!m_fourthAxis) {
        for (int id : {IDC_CENTER_R, IDC_REVERSE_R, IDC_FOURTH_AXIS, IDC_LABEL_R}) GetDlgItem(id)->EnableWindow(FALSE);
        GetDlgItem(IDC_COUNT_R)->ShowWindow(SW_HIDE);
    }
    SetTimer(kReadTimer, kFirstReadMs);
    return TRUE;
}

void CJoystickDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    for (int a = 0; a < kJoystickAxes; ++a) DDX_Check(pDX, kReverseIds[a], m_reverse[a]);
    DDX_Check(pDX, IDC_APPLY_OFFSETS, m_applyOffsets);
}

void CJoystickDlg::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kReadTimer) {
        CDialog::OnTimer(nIDEvent);
        return;
    }
    CJoystickPosition position;
    // A failed read keeps the last counts, and the display is still refreshed from them.
    if (ReadSimJoystick(position)) TakeReading(position);
    ShowCounts();
    // Setting a timer with the same id replaces the running one, so the first 200 ms give way to
    // 100 ms, counted from the end of this tick's work.
    SetTimer(kReadTimer, kReadPeriodMs);
}

void CJoystickDlg::TakeReading(const CJoystickPosition& position) { CJoystickState::Counts(position, m_counts); }

double CJoystickDlg::ShownCount(int axis) const {
    return m_counts[axis] * m_shownDirection[axis] - (m_applyOffsets ? m_offset[axis] : 0.0);
}

// Takes the raw count, before direction or offset, and changes m_offset at once, without waiting
// for OK.
void CJoystickDlg::SetCenter(int axis) { m_offset[axis] = m_counts[axis]; }

void CJoystickDlg::ShowCounts() {
    // Read from the box itself at each refresh, so a click on it needs no data exchange and can be
    // mapped straight to this method.
    m_applyOffsets = int(IsDlgButtonChecked(IDC_APPLY_OFFSETS));
    for (int a = 0; a < kJoystickAxes; ++a) SetDlgItemText(kCountIds[a], FormatString("%.*lf", 3, ShownCount(a)).c_str());
}

void CJoystickDlg::OnReverse(UINT nID) {
    const int axis = AxisOf(kReverseIds, nID);
    m_shownDirection[axis] = IsDlgButtonChecked(int(nID)) ? -1.0 : 1.0;
    ShowCounts();
}

void CJoystickDlg::OnReverseR() { OnReverse(IDC_REVERSE_R); }

void CJoystickDlg::OnCenter(UINT nID) {
    SetCenter(AxisOf(kCenterIds, nID));
    ShowCounts();
}

void CJoystickDlg::OnCenterR() { OnCenter(IDC_CENTER_R); }

void CJoystickDlg::OnZeroAll() {
    for (int a = 0; a < kJoystickAxes; ++a) SetCenter(a);
    ShowCounts();
}
