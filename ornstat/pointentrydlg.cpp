/*
 * Edits a measured point in memory and hands the result back through public members; storing or
 * deleting it is left to the caller. The caller fills the members first, then OnInitDialog splits
 * m_dateStamp into a date text and a time text, and OnOK parses both and joins them again. A
 * confirmed delete and an accepted edit both end with IDOK, so m_deleteRequested has to be looked
 * at before the other members are used.
 */
#include "pointentrydlg.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "editpassworddlg.h"
#include "ornstat/model/asciiimport.h"
#include "ornstat/model/ornstatdata.h"
#include "ornstatstrings.h"
#include "spcnotesdlg.h"

namespace {
// The message map repeats this number as a literal, so the two have to change together.
constexpr int kPickCode = 57636;

using K = DlgItemKind;
CDialogTemplate Template() {
    CDialogTemplate t;
    t.id = CPointEntryDlg::IDD;
    t.caption = "OrnStat\xC2\xA9 - Data Entry";
    t.cx = 290;
    t.cy = 210;
    t.items = {
        {K::LText, -1, "Feature ID :", 7, 9, 50, 9},
        {K::LText, 1047, "", 60, 9, 150, 9},
        {K::LText, 1048, "", 7, 25, 80, 9},
        {K::Edit, 1052, "", 90, 23, 80, 12, WS_TABSTOP},
        {K::LText, -1, "Date Stamp :", 7, 41, 80, 9},
        {K::Edit, 1011, "", 90, 39, 80, 12, WS_TABSTOP},
        {K::LText, -1, "Time Stamp :", 7, 57, 80, 9},
        {K::Edit, 1053, "", 90, 55, 80, 12, WS_TABSTOP},
        {K::LText, -1, "Serial Number :", 7, 73, 80, 9},
        {K::Edit, 1054, "", 90, 71, 80, 12, WS_TABSTOP},
        {K::LText, 1050, "", 7, 89, 80, 9},
        {K::Edit, 1055, "", 90, 87, 160, 24, ES_MULTILINE | WS_TABSTOP},
        {K::PushButton, kPickCode, "<< ?", 254, 87, 29, 14, WS_TABSTOP},
        {K::LText, -1, "Operator :", 7, 117, 80, 9},
        {K::Edit, 1056, "", 90, 115, 80, 12, WS_TABSTOP},
        {K::GroupBox, -1, "Fixture Usage", 7, 133, 276, 30},
        {K::Edit, 1057, "", 14, 145, 84, 12, WS_TABSTOP},
        {K::Edit, 1058, "", 103, 145, 84, 12, WS_TABSTOP},
        {K::Edit, 1059, "", 192, 145, 84, 12, WS_TABSTOP},
        {K::LText, 1010, "", 7, 167, 276, 18},
        {K::PushButton, 1080, "Delete", 7, 189, 50, 14, WS_TABSTOP},
        {K::DefPushButton, IDOK, "OK", 172, 189, 50, 14, WS_TABSTOP},
        {K::PushButton, IDCANCEL, "Cancel", 233, 189, 50, 14, WS_TABSTOP},
    };
    return t;
}
const CDialogTemplateRegistration kTemplate(Template());
}  // namespace

BEGIN_MESSAGE_MAP(CPointEntryDlg, CDialog)
    ON_BN_CLICKED(57636, OnPickCode)
    ON_BN_CLICKED(1080, OnDelete)
END_MESSAGE_MAP()

CPointEntryDlg::CPointEntryDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CPointEntryDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, 1052, m_value);
    DDX_Text(pDX, 1055, m_codes);
    DDX_Text(pDX, 1047, m_featureId);
    DDX_Text(pDX, 1057, m_fixture1);
    DDX_Text(pDX, 1058, m_fixture2);
    DDX_Text(pDX, 1059, m_fixture3);
    DDX_Text(pDX, 1056, m_operator);
    DDX_Text(pDX, 1054, m_serialNumber);
    DDX_Text(pDX, 1010, m_message);
    DDX_Text(pDX, 1011, m_dateText);
    DDX_Text(pDX, 1053, m_timeText);
}

BOOL CPointEntryDlg::OnInitDialog() {
    // Both texts must be ready before the base call, which moves the members into the controls
    // through DoDataExchange.
    m_dateText = FormatDate(m_dateStamp, 0);
    m_timeText = FormatDate(m_dateStamp, 1);
    CDialog::OnInitDialog();
    SetDlgItemText(1050, OrnStatString(167).c_str());
    SetDlgItemText(1048, OrnStatString(168).c_str());
    GotoDlgCtrl(GetDlgItem(1052));
    // FALSE keeps the focus just given to the value field; TRUE would let the dialog choose the
    // first control.
    return FALSE;
}

void CPointEntryDlg::OnPickCode() {
    CSPCNotesDlg codes(this);
    codes.m_selectionMode = true;
    if (codes.DoModal() != IDOK) return;
    // Reads the edit box and not the old member, so codes typed since the last exchange survive.
    // Picking B2 when the box holds A1 gives "A1, B2"; an empty box gets the code without a comma.
    GetDlgItemText(1055, m_codes);
    m_codes = m_codes.IsEmpty() ? codes.m_code : m_codes + ", " + codes.m_code;
    SetDlgItemText(1055, m_codes.c_str());
}

void CPointEntryDlg::OnDelete() {
    // An accepted password stays valid for the life of this object, and a caller that sets
    // m_unlocked beforehand skips the question.
    if (!m_unlocked) {
        CEditPasswordDlg password(this);
        password.DoModal();
        m_unlocked = password.m_accepted;
        if (!m_unlocked) return;
    }
    if (AfxMessageBox(OrnStatString(223).c_str(), MB_YESNO | MB_ICONWARNING) != IDYES) return;
    m_deleteRequested = true;
    // Closes without UpdateData, so text typed before the delete is not copied into the members.
    EndDialog(IDOK);
}

void CPointEntryDlg::RefuseDate(int editId) {
    m_message = OrnStatString(169);
    SetDlgItemText(1010, m_message.c_str());
    GotoDlgCtrl(GetDlgItem(editId));
}

void CPointEntryDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    COleDateTime date, time;
    if (!date.ParseDateTime(m_dateText.c_str(), COleDateTime::dateOnly)) {
        RefuseDate(1011);
        return;
    }
    if (!ParseTimeOfDay(m_timeText, time)) {
        RefuseDate(1053);
        return;
    }
    // Date values count in days: a time of 18:00, held as 0.75, moves the whole-day date three
    // quarters of a day on. The stamp is assigned only after both texts have parsed, so a refused
    // entry leaves the old one in place.
    m_dateStamp = date + COleDateTimeSpan(time.m_dt);
    EndDialog(IDOK);
}
