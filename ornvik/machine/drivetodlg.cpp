/*
 * Takes a target for the machine as typed coordinates, absolute or relative, in machine or part
 * coordinates. Position reports arrive through UpdatePosition, which keeps the current position in
 * the chosen system and display unit; ReadTarget combines it with the entries and converts the
 * result to part coordinates in inches. Under DCC the host then drives there. Otherwise the dialog
 * goes into guidance, where the current column shows the distance from the target and the operator
 * moves until it reads zero.
 */
#include "drivetodlg.h"
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/numparse.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/systemstate.h"
#include "droformat.h"

IMPLEMENT_DYNAMIC(CDriveToDlg, CDialogDefault)

namespace {
const CDialogTemplateRegistration kTemplate(
    {CDriveToDlg::IDD,
     "Target Homing",
     236,
     176,
     {
         {DlgItemKind::LText, CDialogDefault::IDC_NOTE, "", 7, 4, 222, 26},
         {DlgItemKind::LText, -1, "Target", 30, 34, 60, 9},
         {DlgItemKind::LText, CDriveToDlg::IDC_CURRENT_CAPTION, "", 110, 34, 80, 9},
         {DlgItemKind::LText, -1, "X :", 7, 48, 18, 9},
         {DlgItemKind::Edit, CDriveToDlg::IDC_TARGET_X, "", 30, 46, 70, 12},
         {DlgItemKind::RText, CDriveToDlg::IDC_CURRENT_X, "", 110, 48, 70, 9},
         {DlgItemKind::LText, -1, "Y :", 7, 64, 18, 9},
         {DlgItemKind::Edit, CDriveToDlg::IDC_TARGET_Y, "", 30, 62, 70, 12},
         {DlgItemKind::RText, CDriveToDlg::IDC_CURRENT_Y, "", 110, 64, 70, 9},
         {DlgItemKind::LText, -1, "Z :", 7, 80, 18, 9},
         {DlgItemKind::Edit, CDriveToDlg::IDC_TARGET_Z, "", 30, 78, 70, 12},
         {DlgItemKind::RText, CDriveToDlg::IDC_CURRENT_Z, "", 110, 80, 70, 9},
         {DlgItemKind::LText, CDriveToDlg::IDC_R_LABEL, "R :", 7, 96, 18, 9},
         {DlgItemKind::Edit, CDriveToDlg::IDC_TARGET_R, "", 30, 94, 70, 12},
         {DlgItemKind::RText, CDriveToDlg::IDC_CURRENT_R, "", 110, 96, 70, 9},
         {DlgItemKind::RadioButton, CDriveToDlg::IDC_ABSOLUTE, "&Absolute", 7, 112, 60, 10, WS_GROUP},
         {DlgItemKind::RadioButton, CDriveToDlg::IDC_RELATIVE, "&Relative", 7, 124, 60, 10},
         {DlgItemKind::RadioButton, CDriveToDlg::IDC_MCS, "M&CS", 72, 112, 60, 10, WS_GROUP},
         {DlgItemKind::RadioButton, CDriveToDlg::IDC_PCS, "Current &PCS", 72, 124, 60, 10},
         {DlgItemKind::CheckBox, CDriveToDlg::IDC_REPEAT, "Activate", 140, 112, 44, 10},
         {DlgItemKind::PushButton, CDriveToDlg::IDC_SETUP, "Setup", 186, 110, 44, 14},
         {DlgItemKind::DefPushButton, CDriveToDlg::IDC_DCC_MOVE, "&DCC Move", 7, 152, 52, 14},
         {DlgItemKind::PushButton, CDriveToDlg::IDC_MOVE_SET_IP, "Move / Set &IP", 63, 152, 56, 14},
         {DlgItemKind::PushButton, CDriveToDlg::IDC_MP_POINT, "&MP Point", 123, 152, 52, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 179, 152, 50, 14},
     }});

constexpr UINT kPcsPrompt = 245, kMcsPrompt = 239, kCurrentPosition = 260, kRelativePosition = 261,
               kMoveUntilZero = 262, kEnterTarget = 259;
constexpr UINT kTips[4][2] = {{CDriveToDlg::IDC_MCS, 255}, {CDriveToDlg::IDC_PCS, 256},
                              {CDriveToDlg::IDC_ABSOLUTE, 257}, {CDriveToDlg::IDC_RELATIVE, 258}};
// X, Y, Z and R in this order in both arrays; index 3 is the angle, which has its own precision
// and is not scaled by the unit factor.
constexpr int kEntries[4] = {CDriveToDlg::IDC_TARGET_X, CDriveToDlg::IDC_TARGET_Y, CDriveToDlg::IDC_TARGET_Z,
                             CDriveToDlg::IDC_TARGET_R};
constexpr int kCurrents[4] = {CDriveToDlg::IDC_CURRENT_X, CDriveToDlg::IDC_CURRENT_Y, CDriveToDlg::IDC_CURRENT_Z,
                              CDriveToDlg::IDC_CURRENT_R};

int Precision() { return DroPrecision(displayPrecision); }
bool RotaryTable() { return systemState.machineFlags.TestBits(CMMflags::RotaryAxis); }
}  // namespace

BEGIN_MESSAGE_MAP(CDriveToDlg, CDialogDefault)
    ON_BN_CLICKED(IDC_DCC_MOVE, OnDccMove)
    ON_BN_CLICKED(IDC_MOVE_SET_IP, OnMoveSetIp)
    ON_BN_CLICKED(IDC_ABSOLUTE, OnReference)
    ON_BN_CLICKED(IDC_RELATIVE, OnReference)
    ON_BN_CLICKED(IDC_MCS, OnSystem)
    ON_BN_CLICKED(IDC_PCS, OnSystem)
    ON_BN_CLICKED(IDC_REPEAT, OnRepeat)
    ON_BN_CLICKED(IDC_MP_POINT, OnMpPoint)
    ON_BN_CLICKED(IDC_SETUP, OnSetup)
    ON_EN_CHANGE(IDC_TARGET_R, OnTargetR)
END_MESSAGE_MAP()

CDriveToDlg::CDriveToDlg(CDriveToHost& host, const CPcsTable& pcs, CWnd* parent)
    : CDialogDefault(IDD, parent), m_host(host), m_pcs(pcs) {
    // Runs last because creating the window calls OnInitDialog, which already uses the host.
    Create(IDD, parent);
}

BOOL CDriveToDlg::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    for (const auto& [id, tip] : kTips)
        if (CWnd* item = GetDlgItem(int(id))) m_toolTip.AddTool(item, AfxLoadString(tip).c_str());
    m_toolTip.Activate(systemState.machineFlags.TestBits(CMMflags::ToolTips));
    // Without a rotary table the R row is hidden, and ReadTarget leaves its entry unread, counting
    // it as 0.
    if (!RotaryTable())
        for (int id : {int(IDC_CURRENT_R), int(IDC_TARGET_R), int(IDC_R_LABEL)})
            if (CWnd* item = GetDlgItem(id)) item->ShowWindow(SW_HIDE);
    // Any stored value other than the relative one counts as absolute; likewise, anything but
    // machine coordinates counts as part coordinates.
    m_nReference = AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "TargetAbsRel", kAbsolute) == kRelative ? kRelative
                                                                                                         : kAbsolute;
    m_nSystem = AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "TargetMcsPcs", kPcs) == kMcs ? kMcs : kPcs;
    CheckRadioButton(IDC_ABSOLUTE, IDC_RELATIVE, m_nReference == kRelative ? IDC_RELATIVE : IDC_ABSOLUTE);
    CheckRadioButton(IDC_MCS, IDC_PCS, m_nSystem == kMcs ? IDC_MCS : IDC_PCS);
    // Without DCC the move button accepts a target to be guided to.
    if (!m_host.IsDccMode()) SetDlgItemText(IDC_DCC_MOVE, "Accept");
    for (int id : {int(IDC_MOVE_SET_IP), int(IDC_MP_POINT)})
        if (CWnd* item = GetDlgItem(id)) item->ShowWindow(m_host.IsDccMode() ? SW_SHOW : SW_HIDE);
    if (CWnd* mp = GetDlgItem(IDC_MP_POINT)) mp->EnableWindow(m_host.IsDccMode());
    m_bGuidance = false;
    // No position is known yet, so the entries wait for the first report.
    m_bRefill = true;
    ShowStatusTexts();
    return TRUE;
}

// Under DCC the note names the coordinate system, and guidance has no effect on the texts.
void CDriveToDlg::ShowStatusTexts() {
    UINT note = kEnterTarget, caption = kCurrentPosition;
    if (m_host.IsDccMode())
        note = m_nSystem == kPcs ? kPcsPrompt : kMcsPrompt;
    else if (m_bGuidance) {
        note = kMoveUntilZero;
        caption = kRelativePosition;
    }
    SetNoteText(note);
    SetDlgItemText(IDC_CURRENT_CAPTION, AfxLoadString(caption).c_str());
}

void CDriveToDlg::UpdatePosition(double x, double y, double z, double r) {
    double p[3] = {x, y, z};
    // Converted while still in inches; the unit factor comes after.
    if (m_nSystem == kPcs) m_pcs.McsToPcs(p, p, m_pcs.current, 1);
    const double factor = DisplayUnitFactor();
    // The guidance offset is already in the display unit, so it is subtracted after scaling: 1
    // inch with a factor of 25.4 and a target of 20 shows 5.4.
    for (int axis = 0; axis < 3; ++axis) m_dCurrent[axis] = p[axis] * factor - (m_bGuidance ? m_dGuidance[axis] : 0.0);
    m_dCurrent[3] = r;
    ShowCurrent();
    // Filled once per request, so that later reports do not overwrite what the operator is typing.
    if (m_bRefill) {
        FillEntries();
        m_bRefill = false;
        if (CWnd* entry = GetDlgItem(IDC_TARGET_X)) entry->SetFocus();
    }
}

void CDriveToDlg::ShowCurrent() {
    if (!IsWindow()) return;
    for (int axis = 0; axis < 3; ++axis)
        SetDlgItemText(kCurrents[axis], FormatString("%.*f", Precision(), m_dCurrent[axis]).c_str());
    // The R row shows the difference from the target angle, with or without guidance.
    SetDlgItemText(IDC_CURRENT_R, FormatString("%.*f", DroAnglePrecision(), m_dCurrent[3] - m_dTargetR).c_str());
}

// Gives a starting point that means no move: zeros when relative, the current position when
// absolute.
void CDriveToDlg::FillEntries() {
    for (int i = 0; i < 4; ++i) {
        const double value = m_nReference == kRelative ? 0.0 : m_dCurrent[i];
        SetDlgItemText(kEntries[i], FormatString("%.*f", i < 3 ? Precision() : DroAnglePrecision(), value).c_str());
    }
}

// The step is in the display unit, since OnDccMove adds it to the entry texts.
void CDriveToDlg::SetStep(double x, double y, double z) {
    m_dStep[0] = x;
    m_dStep[1] = y;
    m_dStep[2] = z;
}

void CDriveToDlg::OnRepeat() { m_bRepeat = IsDlgButtonChecked(IDC_REPEAT) != 0; }

// Follows the typing, so it uses atof, which takes an unfinished entry such as a lone minus sign
// as 0 without a message. Relative, with the table at 30 and 15 entered, the target is 45 and the
// row shows -15.
void CDriveToDlg::OnTargetR() {
    CString text;
    GetDlgItemText(IDC_TARGET_R, text);
    m_dTargetR = std::atof(text.c_str()) + (m_nReference == kRelative ? m_dCurrent[3] : 0.0);
    ShowCurrent();
}

void CDriveToDlg::OnReference() {
    m_nReference = IsDlgButtonChecked(IDC_RELATIVE) ? kRelative : kAbsolute;
    m_bGuidance = false;
    ShowStatusTexts();
    FillEntries();
    if (CWnd* entry = GetDlgItem(IDC_TARGET_X)) entry->SetFocus();
}

void CDriveToDlg::OnSystem() {
    m_nSystem = IsDlgButtonChecked(IDC_MCS) ? kMcs : kPcs;
    m_bGuidance = false;
    ShowStatusTexts();
    // The current values still belong to the old system, so the refill waits for the next report,
    // which converts them to the new one. OnReference keeps the system and can fill at once.
    m_bRefill = true;
    if (CWnd* entry = GetDlgItem(IDC_TARGET_X)) entry->SetFocus();
}

// Gives the target twice: shown in the display unit and the chosen system, for guidance, and t in
// inches and part coordinates, for the host. If an entry does not parse, it shows a message, puts
// the focus on that field and returns false with the outputs untouched.
bool CDriveToDlg::ReadTarget(double t[3], double& r, double shown[3]) {
    double entry[4] = {0.0, 0.0, 0.0, 0.0};
    for (int i = 0; i < (RotaryTable() ? 4 : 3); ++i) {
        CString text;
        GetDlgItemText(kEntries[i], text);
        if (!AfxParseWholeDouble(text, entry[i])) {
            AfxMessageBox(AfxLoadString(AFX_IDP_PARSE_REAL).c_str(), MB_OK | MB_ICONEXCLAMATION);
            if (CWnd* item = GetDlgItem(kEntries[i])) item->SetFocus();
            return false;
        }
    }
    const bool relative = m_nReference == kRelative;
    // A relative entry counts from the last reported position: 50.8 shown plus 25.4 entered gives
    // 76.2, which with a factor of 25.4 becomes 3 inches in t.
    for (int axis = 0; axis < 3; ++axis) shown[axis] = entry[axis] + (relative ? m_dCurrent[axis] : 0.0);
    r = entry[3] + (relative ? m_dCurrent[3] : 0.0);
    const double factor = DisplayUnitFactor();
    for (int axis = 0; axis < 3; ++axis) t[axis] = shown[axis] / factor;
    // Part coordinates need no conversion; machine coordinates get it here, after the division,
    // because the table is given inches in UpdatePosition too.
    if (m_nSystem == kMcs) m_pcs.McsToPcs(t, t, m_pcs.current, 1);
    return true;
}

void CDriveToDlg::OnDccMove() {
    double t[3], r = 0.0, shown[3];
    if (!ReadTarget(t, r, shown)) return;
    if (m_host.IsDccMode()) {
        m_host.DriveToTarget(t, r);
    } else {
        m_bGuidance = true;
        // From the next report on, the current column is measured from this target.
        for (int axis = 0; axis < 3; ++axis) m_dGuidance[axis] = shown[axis];
        ShowStatusTexts();
    }
    // Steps the entries after the target was read, so this move goes to what was typed and the
    // next one a step further: with 10 entered and a step of 5, it moves to 10 and leaves 15 in
    // the field. R is not stepped.
    if (m_bRepeat)
        for (int axis = 0; axis < 3; ++axis) {
            CString text;
            GetDlgItemText(kEntries[axis], text);
            SetDlgItemText(kEntries[axis],
                           FormatString("%.*f", Precision(), std::atof(text.c_str()) + m_dStep[axis]).c_str());
        }
    // The two choices are remembered at an accepted move, not when the radio buttons change.
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "TargetAbsRel", m_nReference);
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "TargetMcsPcs", m_nSystem);
}

void CDriveToDlg::OnMoveSetIp() {
    double t[3], r = 0.0, shown[3];
    // Read before OnDccMove, which may step the entries; read afterwards, the recorded point would
    // lie one step beyond the one driven to.
    if (!ReadTarget(t, r, shown)) return;
    OnDccMove();
    m_host.RecordDriveIp(t);
}

void CDriveToDlg::OnCancel() {
    m_bGuidance = false;
    // Closing is left to the host, and nothing here touches the dialog after this call.
    m_host.CloseDriveTo();
}

void CDriveToDlg::OnMpPoint() {
    // The button is shown or hidden when the dialog opens, so the mode is tested again at the
    // click.
    if (m_host.IsDccMode()) m_host.CaptureDataPoint();
}

// Cancel takes the step away, so the next move repeats nothing.
void CDriveToDlg::OnSetup() {
    double step[3] = {m_dStep[0], m_dStep[1], m_dStep[2]};
    // The Activate box stays as it was; with a zero step a move leaves the entries at the same
    // values.
    if (!m_host.EditStepAndRepeat(step)) step[0] = step[1] = step[2] = 0.0;
    SetStep(step[0], step[1], step[2]);
}
