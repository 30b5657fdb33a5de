/*
 * Builds and runs a header dialog whose differences between users lie in a Layout and two virtual
 * hooks. Opening fills the labels, loads remembered values for a new characteristic and writes all
 * members to the controls through Show. OnOK reads them back, checks them and closes, or leaves
 * the window open with a message. Deletion is only a mark in m_markedForDeletion, which the caller
 * has to act on.
 */
#include "spcheaderdlg.h"
#include <cstdlib>
#include "framework/core/profile.h"
#include "ornstat/model/ornstatdata.h"
#include "ornstatstrings.h"

namespace {
constexpr UINT IDC_NAME = 1076, IDC_POINT_COUNT = 1024, IDC_NOMINAL = 1073, IDC_PLUS = 1074, IDC_MINUS = 1075,
               IDC_SUBGROUP = 1041, IDC_LOOKBACK = 1042, IDC_MANUAL = 1015, IDC_UPPER_LABEL = 1020,
               IDC_UPPER = 1044, IDC_LOWER_LABEL = 1021, IDC_LOWER = 1045, IDC_DELETE_NOTICE = 1010,
               IDC_MESSAGE = 1002, IDC_CLEAR = 1003, IDC_DELETE = 1038;
}  // namespace

CDialogTemplate CSpcHeaderDlg::MakeTemplate(const Layout& layout) {
    using K = DlgItemKind;
    CDialogTemplate t;
    t.id = layout.id;
    t.caption = "OrnStat\xC2\xA9 Data Characteristics";
    t.cx = 300;
    t.cy = 230;
    t.items = {
        {K::GroupBox, -1, "Header Identification", 7, 7, 286, 40},
        {K::LText, -1, "Characteristic Name:", 14, 19, 80, 9},
        {K::Edit, IDC_NAME, "", 96, 17, 190, 12, WS_TABSTOP},
    };
    // These two items exist only in layouts that ask for them, and DoDataExchange tests the same
    // flag so that it does not reach for a control that was not created.
    if (layout.pointCount) {
        t.items.push_back({K::LText, -1, "Measurement Point Count :", 14, 33, 100, 9});
        t.items.push_back({K::LText, IDC_POINT_COUNT, "", 116, 33, 60, 9});
    }
    t.items.insert(t.items.end(), {
        {K::GroupBox, -1, "Feature Chacteristics", 7, 51, 286, 74},
        {K::LText, int(layout.nominalLabelId), "", 14, 62, 80, 9},
        {K::LText, -1, "Nominal Value", 14, 73, 70, 9},
        {K::Edit, IDC_NOMINAL, "", 96, 71, 80, 12, WS_TABSTOP},
        {K::LText, -1, "(+) Plus", 14, 87, 70, 9},
        {K::Edit, IDC_PLUS, "", 96, 85, 80, 12, WS_TABSTOP},
        {K::LText, -1, "(-) Minus", 14, 101, 70, 9},
        {K::Edit, IDC_MINUS, "", 96, 99, 80, 12, WS_TABSTOP},
        {K::LText, -1, "Sub Group Size :", 184, 73, 60, 9},
        {K::Edit, IDC_SUBGROUP, "", 246, 71, 40, 12, WS_TABSTOP},
        {K::LText, -1, "Sub Group Lookback :", 184, 85, 60, 18},
        {K::Edit, IDC_LOOKBACK, "", 246, 85, 40, 12, WS_TABSTOP},
        {K::GroupBox, -1, "Control Limit Override", 7, 129, 286, 56},
        {K::CheckBox, IDC_MANUAL, "", 14, 140, 200, 10, WS_TABSTOP},
        {K::LText, IDC_UPPER_LABEL, "", 14, 155, 80, 9},
        {K::Edit, IDC_UPPER, "", 96, 153, 80, 12, WS_TABSTOP},
        {K::LText, IDC_LOWER_LABEL, "", 14, 169, 80, 9},
        {K::Edit, IDC_LOWER, "", 96, 167, 80, 12, WS_TABSTOP},
        {K::LText, IDC_DELETE_NOTICE, "", 184, 155, 102, 24},
        {K::LText, IDC_MESSAGE, "", 7, 189, 286, 18},
        {K::PushButton, IDC_CLEAR, "&Clear Data", 7, 209, 60, 14, WS_TABSTOP},
        {K::PushButton, IDC_DELETE, "Delete", 73, 209, 60, 14, WS_TABSTOP},
        {K::DefPushButton, IDOK, "OK", 182, 209, 50, 14, WS_TABSTOP},
        {K::PushButton, IDCANCEL, "Cancel", 243, 209, 50, 14, WS_TABSTOP},
    });
    return t;
}

BEGIN_MESSAGE_MAP(CSpcHeaderDlg, CDialog)
    ON_EN_CHANGE(IDC_PLUS, OnPlusChanged)
    ON_BN_CLICKED(IDC_MANUAL, OnManualLimits)
    ON_BN_CLICKED(IDC_CLEAR, OnClearData)
    ON_BN_CLICKED(IDC_DELETE, OnDelete)
END_MESSAGE_MAP()

CSpcHeaderDlg::CSpcHeaderDlg(const Layout& layout) : CDialog(layout.id, nullptr), m_layout(layout) {}

void CSpcHeaderDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    if (m_layout.pointCount) DDX_Text(pDX, IDC_POINT_COUNT, m_pointCount);
    DDX_Text(pDX, IDC_MANUAL, m_checkCaption);
    DDX_Text(pDX, IDC_DELETE_NOTICE, m_deleteNotice);
    DDX_Text(pDX, m_layout.nominalLabelId, m_nominalLabel);
    DDX_Text(pDX, IDC_NOMINAL, m_nominal);
    DDX_Text(pDX, IDC_MINUS, m_minus);
    DDX_Text(pDX, IDC_PLUS, m_plus);
    DDX_Text(pDX, IDC_LOWER, m_lowerLimit);
    DDX_Text(pDX, IDC_UPPER, m_upperLimit);
    DDX_Text(pDX, IDC_LOOKBACK, m_lookback);
    DDX_Text(pDX, IDC_MESSAGE, m_message);
    DDX_Text(pDX, IDC_SUBGROUP, m_subgroupSize);
    DDX_Text(pDX, IDC_NAME, m_name);
    DDX_Check(pDX, IDC_MANUAL, m_manualLimits);
}

void CSpcHeaderDlg::Show() {
    // Writing the plus field raises a change notice; without this flag OnPlusChanged would replace
    // a stored minus such as -0.002 with the negated plus.
    m_showing = true;
    UpdateData(FALSE);
    m_showing = false;
}

BOOL CSpcHeaderDlg::OnInitDialog() {
    // The base call also writes the members into the controls, so it needs the same guard as Show.
    m_showing = true;
    CDialog::OnInitDialog();
    m_showing = false;
    GetDlgItem(IDC_NAME)->EnableWindow(m_nameEditable);
    GetDlgItem(IDC_DELETE)->ShowWindow(m_showDelete ? SW_SHOW : SW_HIDE);
    if (m_showDelete) ShowDeleteMark();
    SetDlgItemText(IDC_UPPER_LABEL, OrnStatString(172).c_str());
    SetDlgItemText(IDC_LOWER_LABEL, OrnStatString(173).c_str());
    m_checkCaption = OrnStatString(174);
    EnableLimits();
    // Skipped when editing, since the remembered values would overwrite those of the existing
    // characteristic.
    if (!m_editing) LoadNewValues();
    // Has to come last: it carries the checkbox caption and any loaded values from the members to
    // the window.
    Show();
    return TRUE;
}

void CSpcHeaderDlg::EnableLimits() {
    // Works from m_manualLimits and not from the checkbox, so the member must be current before
    // the call.
    for (int id : {IDC_UPPER, IDC_LOWER, IDC_UPPER_LABEL, IDC_LOWER_LABEL}) GetDlgItem(id)->EnableWindow(m_manualLimits != 0);
}

void CSpcHeaderDlg::ShowDeleteMark() {
    SetDlgItemText(IDC_DELETE, OrnStatString(m_markedForDeletion ? 175 : 177).c_str());
    // The notice is kept in the member as well, because the next Show writes it to the control
    // again.
    m_deleteNotice = m_markedForDeletion ? OrnStatString(176) : CString();
    SetDlgItemText(IDC_DELETE_NOTICE, m_deleteNotice.c_str());
}

void CSpcHeaderDlg::ShowMessage(const CString& text) {
    m_message = text;
    SetDlgItemText(IDC_MESSAGE, text.c_str());
}

void CSpcHeaderDlg::OnPlusChanged() {
    if (m_showing) return;
    GetDlgItemText(IDC_PLUS, m_plus);
    // The minus tolerance carries its sign: typing 0.01 as plus gives "-0.010000". It can still be
    // changed afterwards, but the next edit of plus overwrites it.
    m_minus = FormatString("%lf", -std::atof(m_plus.c_str()));
    SetDlgItemText(IDC_MINUS, m_minus.c_str());
}

void CSpcHeaderDlg::OnManualLimits() {
    m_manualLimits = IsDlgButtonChecked(IDC_MANUAL) ? 1 : 0;
    EnableLimits();
}

void CSpcHeaderDlg::OnClearData() {
    // Reads everything first, so that the name and the checkbox keep what the user entered when
    // Show writes all the fields back. A number that cannot be read stops the clearing before it
    // starts.
    if (!UpdateData(TRUE)) return;
    m_nominal.clear();
    m_plus.clear();
    m_minus.clear();
    m_subgroupSize = 1;
    m_lookback = 1;
    const CString automatic = OrnStatString(171);
    m_upperLimit = m_lowerLimit = automatic;
    // These four values have no control in this dialog; they are reset for the caller alone.
    for (CString& value : m_further) value = automatic;
    Show();
}

void CSpcHeaderDlg::OnDelete() {
    m_markedForDeletion = !m_markedForDeletion;
    ShowDeleteMark();
}

void CSpcHeaderDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    // UpdateData has just read the previous message back from its label. Left in place, it would
    // refuse a new characteristic again after the user had corrected the entry.
    m_message.clear();
    // With a signed minus this is the width of the tolerance band: 0.01 and -0.01 give 0.02. Equal
    // values, or two empty fields, which both read as 0, give no band and are refused even when
    // editing.
    if (std::atof(m_plus.c_str()) - std::atof(m_minus.c_str()) == 0) {
        ShowMessage(OrnStatString(237));
        return;
    }
    if (m_subgroupSize <= 1) m_message = OrnStatString(185);
    // A missing nominal replaces the subgroup message, so only one of the two is reported.
    if (m_nominal.IsEmpty()) m_message = OrnStatString(186);
    // An existing characteristic is accepted despite those two findings; the text stays in
    // m_message without being shown.
    if (m_editing) {
        EndDialog(IDOK);
        return;
    }
    // The duplicate name is reported ahead of a pending message. Without a database the check is
    // skipped.
    if (m_database && m_database->FindHeaderObject(m_name)) {
        ShowMessage(FormatString(OrnStatString(184).c_str(), m_name.c_str()));
        return;
    }
    if (!m_message.IsEmpty()) {
        ShowMessage(m_message);
        return;
    }
    // Reached only by an accepted new characteristic, so refused entries never become the next
    // starting values.
    SaveNewValues();
    EndDialog(IDOK);
}
