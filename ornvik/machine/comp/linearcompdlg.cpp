/*
 * Edits the linear error table of one axis at a time and jogs the machine to the points to be
 * measured. Rows come from the error file through LoadAxis and go back through SaveAxis, which
 * also runs before the axis changes, the graph opens or compensation is switched. m_nShownAxis
 * tells whose rows the list holds, m_nSelected which row is being edited. A timer refreshes the
 * live position and gives joystick mode back after a jog. Positions, moves and the reload of the
 * working tables go through the host.
 */
#include "linearcompdlg.h"
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <vector>
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/listctrl.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/dataentry.h"
#include "ornvik/ui/ornmessagedlg.h"
#include "comptoolhost.h"
#include "graphresultsdlg.h"
#include "lerrorfile.h"
#include "linearcomp.h"

IMPLEMENT_DYNAMIC(CLinearCompList, CSortListCtrl)
IMPLEMENT_DYNAMIC(CLinearCompDlg, CDialogDefault)

namespace {
using D = CLinearCompDlg;
using K = DlgItemKind;

// LVS_SINGLESEL lets one index, m_nSelected, stand for the selection, and LVS_NOSORTHEADER keeps
// header clicks from re-sorting the rows, whose order by DRO value OnOptimize relies on.
const CDialogTemplateRegistration kTemplate(
    {D::IDD,
     "Non-Linear Error Compensation Data",
     420,
     246,
     {
         {K::GroupBox, -1, "Axis", 7, 4, 120, 26},
         {K::RadioButton, D::IDC_X_AXIS, "X Axis", 12, 14, 34, 10, WS_GROUP},
         {K::RadioButton, D::IDC_Y_AXIS, "Y Axis", 50, 14, 34, 10},
         {K::RadioButton, D::IDC_Z_AXIS, "Z Axis", 88, 14, 34, 10},
         {K::ListView, D::IDC_LIST, "", 7, 34, 250, 150, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER},
         {K::RText, -1, "DRO Value ->", 7, 190, 60, 9},
         {K::Edit, D::IDC_DRO_VALUE, "", 70, 188, 70, 12},
         {K::RText, -1, "Laser Value ->", 7, 204, 60, 9},
         {K::Edit, D::IDC_LASER_VALUE, "", 70, 202, 70, 12},
         {K::LText, -1, "These entries must be in Inches.", 70, 216, 120, 9},
         {K::PushButton, D::IDC_APPEND, "&Append", 150, 188, 50, 13},
         {K::PushButton, D::IDC_UPDATE, "&Update", 150, 202, 50, 13},
         {K::PushButton, D::IDC_DELETE, "&Delete", 205, 188, 50, 13},
         {K::PushButton, D::IDC_XFER_DRO, "&Xfer DRO Val.", 205, 202, 50, 13},
         {K::GroupBox, -1, "Active DRO", 265, 4, 148, 52},
         {K::LText, -1, "X", 272, 16, 10, 9},
         {K::RText, D::IDC_LIVE_X, "", 285, 16, 110, 9},
         {K::LText, -1, "Y", 272, 28, 10, 9},
         {K::RText, D::IDC_LIVE_Y, "", 285, 28, 110, 9},
         {K::LText, -1, "Z", 272, 40, 10, 9},
         {K::RText, D::IDC_LIVE_Z, "", 285, 40, 110, 9},
         {K::GroupBox, -1, "Motion Jogger", 265, 62, 148, 64},
         {K::LText, -1, "Jog Value", 272, 74, 40, 9},
         {K::Edit, D::IDC_JOG_VALUE, "", 315, 72, 90, 12},
         {K::PushButton, D::IDC_REL_MOVE, "Rel. Move", 272, 90, 62, 13},
         {K::PushButton, D::IDC_ABS_MOVE, "Abs. Move", 342, 90, 62, 13},
         {K::PushButton, D::IDC_MOTORS, "Motor On/Off", 272, 106, 132, 13},
         {K::CheckBox, D::IDC_DISABLE_COMP, "Disable Comp", 272, 134, 132, 13},
         {K::PushButton, D::IDC_GRAPH, "Graph", 272, 152, 132, 13},
         {K::DefPushButton, IDOK, "OK", 272, 220, 62, 14},
         {K::PushButton, IDCANCEL, "Cancel", 342, 220, 62, 14},
     }});

const CMenuRegistration kMenu(D::IDR_MENU, {
    {MF_POPUP, 0, "Calibration Data"},
    {MF_STRING, D::ID_GRAPH_RESULTS, "Graph Results"},
    {MF_STRING, D::ID_OPTIMIZE, "Optimize Calibration"},
    {MF_END, 0, nullptr},
});

constexpr int kLiveIds[3] = {D::IDC_LIVE_X, D::IDC_LIVE_Y, D::IDC_LIVE_Z};
constexpr UINT kIdsDroValues = 132, kIdsLaserValues = 133, kIdsUnsavedChanges = 1469, kIdsNewValue = 624;
// Reasons handed to the host with each mode change, in pairs: a relative jog goes out with 25 and
// comes back with 16, an absolute one with 26 and 17.
constexpr int kReasonRelMoveDcc = 25, kReasonAbsMoveDcc = 26, kReasonRelMoveJoy = 16, kReasonAbsMoveJoy = 17;
constexpr UINT kLiveDroMs = 100;
constexpr int kColumnWidth = 110;
// Where a jog counts as arrived, inches on each axis.
constexpr double kArrivalZone = 0.0005;

int Order(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }
}  // namespace

int CLinearCompList::CompareItems(void* pData1, void* pData2, int column) const {
    const auto* a = static_cast<const CLinearCompRow*>(pData1);
    const auto* b = static_cast<const CLinearCompRow*>(pData2);
    switch (column) {
    case 0: return Order(a->dro, b->dro);
    case 1: return Order(a->laser, b->laser);
    default: return 0;
    }
}

// SaveAxis and OnOptimize read cell texts back as numbers, so six decimals are the precision of
// what gets saved and compared: 1.23456789 counts as 1.234568.
CString CLinearCompList::GetItemDataText(void* pData, int column) const {
    const auto* row = static_cast<const CLinearCompRow*>(pData);
    if (!row || column < 0 || column > 2) return CString();
    const double values[3] = {row->dro, row->laser, row->difference};
    return FormatString("%.*lf", 6, values[column]);
}

void CLinearCompList::FreeItemData(void* pData) { delete static_cast<CLinearCompRow*>(pData); }

// An inserted row belongs to the list and ends in FreeItemData; one that could not be inserted is
// deleted here, or it would leak.
int CLinearCompList::AddRow(double dro, double laser) {
    auto* row = new CLinearCompRow{dro, laser, laser - dro};
    const int item = InsertDataItem(row);
    if (item < 0) delete row;
    return item;
}

void CLinearCompList::SetRow(int item, double dro, double laser) {
    CLinearCompRow* row = GetRow(item);
    if (!row) return;
    *row = {dro, laser, laser - dro};
    SetItemText(item, 0, GetItemDataText(row, 0).c_str());
}

INT_PTR AskToSaveChanges(CWnd* parent) {
    COrnMessageDlg box(parent);
    box.SetButtons(MB_YESNOCANCEL);
    box.SetMessage(kIdsUnsavedChanges);
    return box.DoModal();
}

BEGIN_MESSAGE_MAP(CLinearCompDlg, CDialogDefault)
    ON_NOTIFY(NM_CLICK, CLinearCompDlg::IDC_LIST, OnClickList)
    ON_COMMAND_RANGE(CLinearCompDlg::IDC_X_AXIS, CLinearCompDlg::IDC_X_AXIS, OnSelectAxis)
    ON_COMMAND_RANGE(CLinearCompDlg::IDC_Y_AXIS, CLinearCompDlg::IDC_Z_AXIS, OnSelectAxis)
    ON_BN_CLICKED(CLinearCompDlg::IDC_APPEND, OnAppend)
    ON_BN_CLICKED(CLinearCompDlg::IDC_UPDATE, OnUpdateRow)
    ON_BN_CLICKED(CLinearCompDlg::IDC_DELETE, OnDeleteRow)
    ON_BN_CLICKED(CLinearCompDlg::IDC_XFER_DRO, OnXferDro)
    ON_BN_CLICKED(CLinearCompDlg::IDC_DISABLE_COMP, OnDisableComp)
    ON_BN_CLICKED(CLinearCompDlg::IDC_REL_MOVE, OnRelMove)
    ON_BN_CLICKED(CLinearCompDlg::IDC_ABS_MOVE, OnAbsMove)
    ON_BN_CLICKED(CLinearCompDlg::IDC_MOTORS, OnMotors)
    ON_BN_CLICKED(CLinearCompDlg::IDC_GRAPH, OnGraph)
    ON_COMMAND(CLinearCompDlg::ID_GRAPH_RESULTS, OnGraph)
    ON_COMMAND(CLinearCompDlg::ID_OPTIMIZE, OnOptimize)
END_MESSAGE_MAP()

CLinearCompDlg::CLinearCompDlg(CCompToolHost& host, CWnd* parent) : CDialogDefault(IDD, parent), m_host(host) {}

BOOL CLinearCompDlg::OnInitDialog() {
    m_list.SubclassDlgItem(IDC_LIST, this);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    CDialogDefault::OnInitDialog();
    m_bModified = false;
    if (m_menu.LoadMenu(IDR_MENU)) SetMenu(&m_menu);
    m_list.InsertColumn(0, AfxLoadString(kIdsDroValues).c_str(), LVCFMT_LEFT, kColumnWidth);
    m_list.InsertColumn(1, AfxLoadString(kIdsLaserValues).c_str(), LVCFMT_LEFT, kColumnWidth);
    m_list.InsertColumn(2, "Difference", LVCFMT_LEFT, kColumnWidth);
    CheckRadioButton(IDC_X_AXIS, IDC_Z_AXIS, IDC_X_AXIS + 0);
    LoadAxis();
    if (!m_host.IsPmacInterface())
        for (int id : {int(IDC_JOG_VALUE), int(IDC_REL_MOVE), int(IDC_ABS_MOVE), int(IDC_MOTORS)})
            if (CWnd* item = GetDlgItem(id)) item->EnableWindow(FALSE);
    SetTimer(kLiveDroTimer, kLiveDroMs);
    return TRUE;
}

int CLinearCompDlg::SelectedAxis() const {
    switch (GetCheckedRadioButton(IDC_X_AXIS, IDC_Z_AXIS)) {
    case IDC_Y_AXIS: return 1;
    case IDC_Z_AXIS: return 2;
    default: return 0;
    }
}

// Adds to whatever the list holds, so OnSelectAxis empties it first. Each read sets m_bAxisUnread
// anew: a failure on one axis does not keep the next from being saved.
void CLinearCompDlg::LoadAxis() {
    std::vector<CLinearCompEntry> points;
    CString message;
    m_bAxisUnread = !CLinearErrorFile().ReadAxis(m_nShownAxis, points, message);
    if (m_bAxisUnread) AfxMessageBox(message.c_str(), MB_OK | MB_ICONEXCLAMATION);
    for (const CLinearCompEntry& p : points) m_list.AddRow(p.nominal, p.actual);
    m_list.SortByDro();
}

// Writes under m_nShownAxis, not SelectedAxis: when OnSelectAxis calls this, the radio button
// already stands at the new axis while the list still holds the old rows.
BOOL CLinearCompDlg::SaveAxis() {
    if (m_bAxisUnread) return TRUE;
    std::vector<CLinearCompEntry> points;
    for (int i = 0; i < m_list.GetItemCount(); ++i) {
        CLinearCompEntry entry;
        entry.nominal = std::atof(m_list.GetCellText(i, 0).c_str());
        entry.actual = std::atof(m_list.GetCellText(i, 1).c_str());
        points.push_back(entry);
    }
    CString message;
    if (CLinearErrorFile().WriteAxis(m_nShownAxis, points, message)) return TRUE;
    AfxMessageBox(message.c_str(), MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

void CLinearCompDlg::ShowEditButtons(bool editing) {
    for (int id : {int(IDC_APPEND), int(IDOK)})
        if (CWnd* item = GetDlgItem(id)) item->ShowWindow(editing ? SW_HIDE : SW_SHOW);
    if (CWnd* update = GetDlgItem(IDC_UPDATE)) update->ShowWindow(SW_SHOW);
}

// Setting m_nSelected to -1 is what ends the edit: Update and Delete then do nothing, and Cancel
// goes on to close the dialog instead of only leaving the row.
void CLinearCompDlg::EndEditMode() {
    m_nSelected = -1;
    for (int i = 0; i < m_list.GetItemCount(); ++i) m_list.SetItemState(i, 0, LVIS_SELECTED);
    SetDlgItemText(IDC_DRO_VALUE, "");
    SetDlgItemText(IDC_LASER_VALUE, "");
    ShowEditButtons(false);
    if (CWnd* dro = GetDlgItem(IDC_DRO_VALUE)) dro->SetFocus();
}

void CLinearCompDlg::OnClickList(NMHDR*, LRESULT* pResult) {
    if (pResult) *pResult = 0;
    POSITION pos = m_list.GetFirstSelectedItemPosition();
    const int selected = pos ? m_list.GetNextSelectedItem(pos) : -1;
    // A second click on the same row changes nothing, so values typed but not yet taken over are
    // kept.
    if (selected == m_nSelected) return;
    m_nSelected = selected;
    if (selected < 0) {
        EndEditMode();
        return;
    }
    SetDlgItemText(IDC_DRO_VALUE, m_list.GetCellText(selected, 0).c_str());
    SetDlgItemText(IDC_LASER_VALUE, m_list.GetCellText(selected, 1).c_str());
    FocusAndSelectAll(IDC_DRO_VALUE);
    ShowEditButtons(true);
}

// The row is written before the sort, which can move it and leave m_nSelected pointing at another
// one. A text that starts with no number counts as 0.
void CLinearCompDlg::OnUpdateRow() {
    if (m_nSelected < 0) return;
    CString dro, laser;
    GetDlgItemText(IDC_DRO_VALUE, dro);
    GetDlgItemText(IDC_LASER_VALUE, laser);
    m_list.SetRow(m_nSelected, std::atof(dro.c_str()), std::atof(laser.c_str()));
    m_list.SortByDro();
    m_bModified = true;
    m_bAxisUnread = false;
    EndEditMode();
}

void CLinearCompDlg::OnAppend() {
    CString dro, laser;
    GetDlgItemText(IDC_DRO_VALUE, dro);
    GetDlgItemText(IDC_LASER_VALUE, laser);
    m_list.AddRow(std::atof(dro.c_str()), std::atof(laser.c_str()));
    m_list.SortByDro();
    m_bModified = true;
    m_bAxisUnread = false;
    EndEditMode();
}

void CLinearCompDlg::OnDeleteRow() {
    if (m_nSelected < 0) return;
    RemoveRow(m_nSelected);
    m_bModified = true;
    EndEditMode();
}

void CLinearCompDlg::RemoveRow(int item) { m_list.DeleteItem(item); }

// The order matters: the old rows are saved while the list and m_nShownAxis still belong together,
// then the list is emptied, and only then does m_nShownAxis move on for LoadAxis. Moving it
// earlier would store the rows of X under Y.
void CLinearCompDlg::OnSelectAxis(UINT) {
    SaveAxis();
    m_list.DeleteAllItems();
    m_nSelected = -1;
    m_nShownAxis = SelectedAxis();
    FocusAndSelectAll(IDC_DRO_VALUE);
    LoadAxis();
}

void CLinearCompDlg::OnXferDro() {
    CString live;
    GetDlgItemText(kLiveIds[SelectedAxis()], live);
    SetDlgItemText(IDC_DRO_VALUE, live.c_str());
    FocusAndSelectAll(IDC_LASER_VALUE);
}

void CLinearCompDlg::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kLiveDroTimer) {
        CDialogDefault::OnTimer(nIDEvent);
        return;
    }
    KillTimer(kLiveDroTimer);
    UpdateLiveDro();
    SetTimer(kLiveDroTimer, kLiveDroMs);
}

void CLinearCompDlg::UpdateLiveDro() {
    double p[3];
    m_host.GetRawMachinePosition(p);
    const double* home = linearComp.GetHomeOffset();
    // Has to come before the home offset is subtracted, because the jog target is a raw position.
    // With target 5.0 and home offset 2.0 the read-out becomes 3.0, which would not match the
    // target.
    ReturnJoystickOnArrival(p);
    for (int axis = 0; axis < 3; ++axis) {
        if (linearComp.IsHomeOffsetTaken()) p[axis] -= home[axis];
        SetDlgItemText(kLiveIds[axis], FormatString("%.*lf", 6, p[axis]).c_str());
    }
}

// All three axes must be within the zone: for a target of 5.0, a position of 5.0004 counts as
// arrived and 5.0006 does not.
void CLinearCompDlg::ReturnJoystickOnArrival(const double position[3]) {
    for (int axis = 0; axis < 3; ++axis)
        if (std::fabs(position[axis] - m_dJogTarget[axis]) > kArrivalZone) return;
    ReturnJoystick();
}

// The flag is cleared before the mode changes, so one jog gives joystick mode back just once,
// whether arrival or closing the dialog comes first.
void CLinearCompDlg::ReturnJoystick() {
    if (!m_bJoystickPending) return;
    m_bJoystickPending = false;
    m_host.ActivateModeJOY(m_nJoystickReason);
}

// Saving comes first so that the tables reloaded when compensation is switched on can hold the
// rows just edited. Switching it off sets mode 0 and leaves the tables alone.
void CLinearCompDlg::OnDisableComp() {
    SaveAxis();
    const bool disabled = IsDlgButtonChecked(IDC_DISABLE_COMP) != 0;
    m_host.SetCompMode(disabled ? 0 : 1);
    if (!disabled) m_host.LoadLinearErrorTables();
}

// Builds a raw target in inches from the present position and changes only the selected axis. In
// metric mode 25.4 becomes 1.0. A relative jog of 0 is no move, while 0 is a valid absolute
// target.
void CLinearCompDlg::Move(bool relative) {
    if (!m_host.CanMoveMachine()) return;
    CString text;
    GetDlgItemText(IDC_JOG_VALUE, text);
    double value = std::atof(text.c_str());
    if (relative && value == 0.0) return;
    if (systemState.generalFlags.TestBits(Bitflags::Metric)) value /= 25.4;
    double target[3];
    m_host.GetRawMachinePosition(target);
    const int axis = SelectedAxis();
    target[axis] = relative ? target[axis] + value : value;
    // A jog still on its way left the control in DCC mode: joystick mode is what it comes back to.
    const bool wasDcc = m_host.IsControlInDcc() && !m_bJoystickPending;
    m_host.ActivateModeDCC(relative ? kReasonRelMoveDcc : kReasonAbsMoveDcc);
    m_host.MoveToRaw(target);
    // A control that was in DCC mode by itself stays there. A jog started while another is pending
    // replaces its target, so joystick mode comes back at the last one.
    if (wasDcc) return;
    m_bJoystickPending = true;
    m_nJoystickReason = relative ? kReasonRelMoveJoy : kReasonAbsMoveJoy;
    std::copy(target, target + 3, m_dJogTarget);
}

void CLinearCompDlg::OnMotors() { m_host.ToggleMotors(); }

void CLinearCompDlg::OnGraph() {
    SaveAxis();
    CGraphResultsDlg graph(this);
    graph.m_nAxis = SelectedAxis();
    graph.DoModal();
}

// Thins the table in two passes: first repeated rows, then middle points close enough to the line
// between their neighbours.
void CLinearCompDlg::OnOptimize() {
    auto rows = [&] { return m_list.GetItemCount(); };
    if (rows() < 3) return;
    auto dro = [&](int i) { return m_list.GetCellText(i, 0); };
    auto difference = [&](int i) { return m_list.GetCellText(i, 2); };
    int removed = 0;
    // After a removal i stays where it is, so a run of equal rows shrinks to one: of three rows
    // with 1.000000 and 0.001000, the second is removed twice.
    for (int i = 0; i < rows() - 1;) {
        if (dro(i) == dro(i + 1) && difference(i) == difference(i + 1)) {
            RemoveRow(i + 1);
            ++removed;
        } else {
            ++i;
        }
    }
    if (rows() <= 2) return;
    {
        CDataEntry entry(this);
        entry.SetParams(0.0, 0.0, 1.0, 4, "Enter the minimum change in slope", kIdsNewValue);
        if (entry.DoModal() != IDOK) return;
        // Used below as the largest distance of the middle difference from a straight line, not as
        // a slope.
        const double tolerance = entry.GetValue();
        auto value = [](const CString& text) { return std::atof(text.c_str()); };
        // Looks at three rows at a time and can remove only the middle one, so the first and last
        // rows stay and the table keeps its range.
        for (int i = 0; i < rows() - 2;) {
            const double n0 = value(dro(i)), n1 = value(dro(i + 1)), n2 = value(dro(i + 2));
            const double d0 = value(difference(i)), d1 = value(difference(i + 1)), d2 = value(difference(i + 2));
            // The flat cases are decided first because the quotients below divide by these
            // changes. Two flat segments drop the middle point; a single one keeps it as a corner,
            // whatever the tolerance.
            const bool firstFlat = d1 == d0, secondFlat = d2 == d1;
            bool remove;
            if (firstFlat && secondFlat) remove = true;
            else if (firstFlat || secondFlat) remove = false;
            else if ((n1 - n0) / (d1 - d0) == (n2 - n1) / (d2 - d1)) remove = true;
            else {
                // For differences 0, 0.0015 and 0.002 at 0, 1 and 2 the line gives 0.001 in the
                // middle, so the deviation is 0.0005: tolerance 0.001 removes the point, 0.0001
                // keeps it. n2 - n0 is not 0 here, since in sorted rows both quotients above would
                // then be 0 and equal.
                const double deviation = std::fabs(d1 - (d0 + (n1 - n0) * (d2 - d0) / (n2 - n0)));
                // The differences come from 6-decimal texts: what the arithmetic adds is no change in slope.
                const double rounding = 8 * DBL_EPSILON * std::max({std::fabs(d0), std::fabs(d1), std::fabs(d2)});
                remove = deviation <= tolerance + rounding;
            }
            if (remove) {
                RemoveRow(i + 1);
                ++removed;
            } else {
                ++i;
            }
        }
    }
    COrnMessageDlg box(this);
    box.SetButtons(MB_OK);
    box.SetMessage(removed == 1 ? CString("1 entry has been removed from the calibration data.").c_str()
                                : FormatString("%d entries have been removed from the calibration data.", removed).c_str());
    box.DoModal();
}

// Joystick mode is given back without waiting for arrival, which ends a jog still under way. The
// tables are reloaded after the save, as they are built from the file.
void CLinearCompDlg::CloseSaving() {
    KillTimer(kLiveDroTimer);
    ReturnJoystick();
    SaveAxis();
    m_host.LoadLinearErrorTables();
    EndDialog(IDOK);
}

void CLinearCompDlg::OnOK() { CloseSaving(); }

// With a row selected, Cancel only leaves the edit. Later, any answer but yes or no keeps the
// dialog open with its timer running.
void CLinearCompDlg::OnCancel() {
    if (m_nSelected >= 0) {
        EndEditMode();
        return;
    }
    if (m_bModified) {
        switch (AskToSaveChanges(this)) {
        case IDYES: CloseSaving(); return;
        case IDNO: break;
        default: return;
        }
    }
    KillTimer(kLiveDroTimer);
    ReturnJoystick();
    EndDialog(IDCANCEL);
}
