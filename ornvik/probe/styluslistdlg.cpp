/*
 * Shows the styli in a list and lets the operator edit one at a time in the same area of the
 * dialog. Selecting a row loads the stylus into the fields, OnEdit swaps the list for them, and
 * OnUpdate writes them to the database in memory and returns to the list. Finish saves if
 * something was changed, while OnCancel may reload to drop the changes. The fields hold the
 * dialog's unit and the database holds inches, with m_factor converting between them.
 */
#include "ornvik/probe/styluslistdlg.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/numparse.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/probe/stylusdblist.h"
#include "ornvik/ui/ornmessagedlg.h"

IMPLEMENT_DYNAMIC(CStylusListDlg, CDialogDefault)

namespace {
constexpr double kMillimetres = 25.4;
constexpr int kDecimals = 5;
// FormatCoordinate takes this index for the diameter, next to 0, 1 and 2 for X, Y and Z.
constexpr int kDiameterIndex = 18;
constexpr UINT IDS_SAVE_CHANGES = 1469;
constexpr int kYesNoCancel = 3;
constexpr UINT IDS_NOT_A_NUMBER = 4131001;

using D = CStylusListDlg;
// The controls shown in edit mode and hidden in view mode; 5096 to 5099 are the labels from Items.
// A new edit control has to be added here too, or it will not follow the mode. IDC_EDIT is left
// out because it belongs to view mode and depends on the selection.
constexpr int kEditControls[] = {D::IDC_EDIT_GROUP, 5096,     5097,     5098,     5099,        D::IDC_NAME,
                                 D::IDC_DIAMETER,   D::IDC_X, D::IDC_Y, D::IDC_Z, D::IDC_ADJUST_X, D::IDC_ADJUST_Y,
                                 D::IDC_ADJUST_Z,   D::IDC_UPDATE, D::IDC_CANCEL_CHANGES, D::IDC_APPLY_ADJUSTMENT};

// The list and the edit group occupy the same rectangle, so ShowEditControls must show one and
// hide the other.
std::vector<CDialogItem> Items() {
    std::vector<CDialogItem> items = {
        {DlgItemKind::ListView, D::IDC_STYLI, "", 7, 7, 286, 124, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS},
        {DlgItemKind::GroupBox, D::IDC_EDIT_GROUP, "Edit Stylus Values", 7, 7, 286, 124, 0, true},
        {DlgItemKind::LText, 5096, "Stylus Name :", 13, 21, 80, 10, 0, true},
        {DlgItemKind::Edit, D::IDC_NAME, "", 100, 19, 100, 13, 0, true},
        {DlgItemKind::LText, 5097, "Stylus Diameter :", 13, 39, 80, 10, 0, true},
        {DlgItemKind::Edit, D::IDC_DIAMETER, "", 100, 37, 60, 13, 0, true},
        {DlgItemKind::LText, 5098, "Stylus MCS Position :", 13, 57, 80, 10, 0, true},
        {DlgItemKind::LText, 5099, "Relative Position Adjustment :", 13, 75, 86, 10, 0, true},
        {DlgItemKind::PushButton, D::IDC_UPDATE, "Update", 13, 110, 50, 14, 0, true},
        {DlgItemKind::PushButton, D::IDC_CANCEL_CHANGES, "Cancel Changes", 70, 110, 60, 14, 0, true},
        {DlgItemKind::PushButton, D::IDC_APPLY_ADJUSTMENT, "Apply Rel. Adjustment", 137, 110, 80, 14, 0, true},
    };
    const int positions[] = {D::IDC_X, D::IDC_Y, D::IDC_Z}, adjustments[] = {D::IDC_ADJUST_X, D::IDC_ADJUST_Y, D::IDC_ADJUST_Z};
    for (int axis = 0; axis < 3; ++axis) {
        const short x = short(100 + axis * 62);
        items.push_back({DlgItemKind::Edit, positions[axis], "", x, 55, 58, 13, 0, true});
        items.push_back({DlgItemKind::Edit, adjustments[axis], "", x, 73, 58, 13, 0, true});
    }
    items.push_back({DlgItemKind::PushButton, D::IDC_EDIT, "Edit", 7, 138, 50, 14, 0, true});
    items.push_back({DlgItemKind::DefPushButton, IDOK, "OK", 130, 138, 50, 14});
    items.push_back({DlgItemKind::PushButton, IDCANCEL, "Cancel", 185, 138, 50, 14});
    items.push_back({DlgItemKind::PushButton, D::IDC_WEBHELP, "WebHelp", 243, 138, 50, 14});
    return items;
}

const CDialogTemplateRegistration kTemplate({D::IDD, "Probes and Sensor Detailed List", 300, 160, Items()});

void RefuseField(const CString& field) {
    AfxMessageBox(FormatString(AfxLoadString(IDS_NOT_A_NUMBER).c_str(), field.c_str()).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void ShowControl(CWnd& dialog, int id, bool show) {
    if (CWnd* control = dialog.GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}
}  // namespace

BEGIN_MESSAGE_MAP(CStylusListDlg, CDialogDefault)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_STYLI, OnItemChanged)
    ON_BN_CLICKED(IDC_UPDATE, OnUpdateButton)
    ON_BN_CLICKED(IDC_CANCEL_CHANGES, OnCancelChanges)
    ON_BN_CLICKED(IDC_EDIT, OnEdit)
    ON_BN_CLICKED(IDC_APPLY_ADJUSTMENT, OnApplyAdjustment)
END_MESSAGE_MAP()

CStylusListDlg::CStylusListDlg(StylusDb& db, bool metric, CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_db(db), m_factor(metric ? kMillimetres : 1.0) {}

void CStylusListDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STYLI, m_list);
    DDX_Text(pDX, IDC_NAME, m_strName);
    DDX_Text(pDX, IDC_DIAMETER, m_strDiameter);
    DDX_Text(pDX, IDC_X, m_strX);
    DDX_Text(pDX, IDC_Y, m_strY);
    DDX_Text(pDX, IDC_Z, m_strZ);
    DDX_Text(pDX, IDC_ADJUST_X, m_strAdjustX);
    DDX_Text(pDX, IDC_ADJUST_Y, m_strAdjustY);
    DDX_Text(pDX, IDC_ADJUST_Z, m_strAdjustZ);
}

BOOL CStylusListDlg::OnInitDialog() {
    const BOOL result = CDialogDefault::OnInitDialog();
    SetHelpTopic(IDD);
    ShowViewMode();
    return result;
}

std::vector<CString> CStylusListDlg::GetLines() const {
    std::vector<CString> lines;
    if (!m_list.GetSafeHwnd()) return lines;
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        // The third column leads: the order of the columns in a line is 2, 0, 1, 3, 4, 5.
        CString line = m_list.GetItemText(row, 2) + "\t" + m_list.GetItemText(row, 0) + "\t" + m_list.GetItemText(row, 1);
        for (int column = 3; column < 6; ++column) line += "\t" + m_list.GetItemText(row, column);
        lines.push_back(line);
    }
    return lines;
}

void CStylusListDlg::ShowEditControls(bool edit) {
    ShowControl(*this, IDC_STYLI, !edit);
    for (int id : kEditControls) ShowControl(*this, id, edit);
    // ShowViewMode has just refilled the list and cleared the selected id, so there is nothing to
    // edit until a row is picked.
    if (!edit) ShowControl(*this, IDC_EDIT, false);
    m_bEditMode = edit;
}

void CStylusListDlg::ShowViewMode() {
    m_db.FillDetailList(m_list);
    m_nStylusId = -1;
    ShowEditControls(false);
    UpdateWindow();
}

void CStylusListDlg::OnItemChanged(NMHDR* header, LRESULT* result) {
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    *result = 0;
    // Moving the selection also reports the row that loses it, and that report must clear the id
    // rather than load the row.
    if (!(change->uNewState & LVIS_SELECTED)) {
        m_nStylusId = -1;
        ShowControl(*this, IDC_EDIT, false);
        return;
    }
    ShowControl(*this, IDC_EDIT, true);
    // The item data holds the stylus id, so the lookup does not depend on the row's position.
    Stylus_tp* stylus = m_db.FindStylus(int(m_list.GetItemData(change->iItem)));
    if (!stylus) return;
    m_nStylusId = stylus->id;
    m_strName = Stylus_tp::GetLabel(stylus);
    m_strDiameter = Stylus_tp::FormatCoordinate(stylus, kDiameterIndex, kDecimals, m_factor);
    m_strX = Stylus_tp::FormatCoordinate(stylus, 0, kDecimals, m_factor);
    m_strY = Stylus_tp::FormatCoordinate(stylus, 1, kDecimals, m_factor);
    m_strZ = Stylus_tp::FormatCoordinate(stylus, 2, kDecimals, m_factor);
    UpdateData(FALSE);
}

void CStylusListDlg::OnEdit() {
    ShowEditControls(true);
    ShowControl(*this, IDC_EDIT, false);
}

// Returns false if a field is refused, which leaves edit mode open. With no stylus for the id
// there is nothing to store and it just goes back to the list.
bool CStylusListDlg::OnUpdate() {
    UpdateData(TRUE);
    if (Stylus_tp* stylus = m_db.FindStylus(m_nStylusId)) {
        const struct {
            const CString& text;
            const char* field;
        } fields[] = {{m_strDiameter, "diameter"}, {m_strX, "X position"}, {m_strY, "Y position"}, {m_strZ, "Z position"}};
        // All four numbers are parsed before the stylus is touched, so a bad Z cannot leave a new
        // name or diameter behind.
        double values[4] = {};
        for (int n = 0; n < 4; ++n)
            if (!AfxParseWholeDouble(fields[n].text, values[n])) {
                RefuseField(fields[n].field);
                return false;
            }
        stylus->SetLabel(m_strName);
        stylus->diameter = values[0] / m_factor;
        for (int axis = 0; axis < 3; ++axis) stylus->offset[axis] = values[axis + 1] / m_factor;
        // The change is in memory so far; the flag makes Finish save and OnCancel ask.
        m_bModified = true;
    }
    ShowViewMode();
    return true;
}

void CStylusListDlg::OnCancelChanges() { ShowViewMode(); }

// Works on the fields alone: the stylus changes when Update or OK is pressed. Position and
// adjustment are in the same unit, so m_factor plays no part.
void CStylusListDlg::OnApplyAdjustment() {
    UpdateData(TRUE);
    CString* positions[] = {&m_strX, &m_strY, &m_strZ};
    CString* adjustments[] = {&m_strAdjustX, &m_strAdjustY, &m_strAdjustZ};
    const char* names[] = {"X position", "Y position", "Z position"};
    double sums[3] = {};
    for (int axis = 0; axis < 3; ++axis) {
        double position = 0.0, adjustment = 0.0;
        if (!AfxParseWholeDouble(*positions[axis], position)) {
            RefuseField(names[axis]);
            return;
        }
        // An empty adjustment leaves that axis where it is.
        if (!adjustments[axis]->IsEmpty() && !AfxParseWholeDouble(*adjustments[axis], adjustment)) {
            RefuseField(CString(names[axis]) + " adjustment");
            return;
        }
        // The sums are gathered first, so a refused axis leaves all the fields as they were.
        sums[axis] = position + adjustment;
    }
    for (int axis = 0; axis < 3; ++axis) {
        *positions[axis] = FormatString("%.*lf", kDecimals, sums[axis]);
        // Cleared so that a second press does not add it again: 10 with -0.5 becomes 9.50000 and
        // stays there.
        adjustments[axis]->Empty();
    }
    UpdateData(FALSE);
}

void CStylusListDlg::Finish(int result) {
    if (m_bModified) m_db.Save();
    EndDialog(result);
}

void CStylusListDlg::OnOK() {
    // OK during editing also takes over the open fields; a refused one keeps the dialog open.
    if (m_bEditMode && !OnUpdate()) return;
    Finish(IDOK);
}

void CStylusListDlg::OnCancel() {
    // Text still in the edit fields does not count as a change, so without a completed update the
    // dialog closes unasked.
    if (!m_bModified) {
        EndDialog(IDCANCEL);
        return;
    }
    COrnMessageDlg question(this);
    question.SetButtons(kYesNoCancel);
    question.SetMessage(IDS_SAVE_CHANGES);
    switch (question.DoModal()) {
    case IDYES:
        OnOK();
        return;
    case IDNO:
        // Updates were made to the styli in memory, so the database is loaded again to undo them.
        StylusDbList::Reload(m_db);
        EndDialog(IDCANCEL);
        return;
    // Any other answer keeps the dialog open with the changes still pending.
    default:
        return;
    }
}
