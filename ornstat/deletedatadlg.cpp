#include "deletedatadlg.h"
#include <cstdlib>
#include "framework/gui/dlgtemplate.h"
#include "ornstatstrings.h"

namespace {
using K = DlgItemKind;
CDialogTemplate Template() {
    CDialogTemplate t;
    t.id = CDeleteDataDlg::IDD;
    t.caption = "OrnStat\xC2\xA9 - Delete Data";
    t.cx = 280;
    t.cy = 170;
    t.items = {
        {K::GroupBox, -1, "Select Option", 7, 7, 266, 40},
        {K::RadioButton, 1084, "Delete all records before specified date.", 14, 18, 250, 10, WS_GROUP | WS_TABSTOP},
        {K::RadioButton, 1085, "Keep last specified number of records.", 14, 31, 250, 10},
        {K::GroupBox, -1, "Setup / Action", 7, 52, 266, 90},
        {K::LText, 1099, "", 14, 66, 150, 9},
        {K::Edit, 1008, "", 168, 64, 98, 12, WS_TABSTOP},
        {K::LText, 1002, "", 14, 82, 252, 56},
        {K::DefPushButton, IDOK, "OK", 162, 149, 50, 14, WS_TABSTOP},
        {K::PushButton, IDCANCEL, "Cancel", 223, 149, 50, 14, WS_TABSTOP},
    };
    return t;
}
const CDialogTemplateRegistration kTemplate(Template());
}  // namespace

BEGIN_MESSAGE_MAP(CDeleteDataDlg, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 1084, 1085, OnOption)
END_MESSAGE_MAP()

CDeleteDataDlg::CDeleteDataDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CDeleteDataDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, 1084, m_option);
    DDX_Text(pDX, 1002, m_helpLine);
    DDX_Text(pDX, 1008, m_entry);
    DDX_Text(pDX, 1099, m_label);
}

BOOL CDeleteDataDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ShowOptionTexts();
    return TRUE;
}

void CDeleteDataDlg::ShowOptionTexts() {
    m_helpLine = OrnStatString(m_option == 0 ? 234 : 235);
    m_label = OrnStatString(m_option == 0 ? 232 : 233);
    SetDlgItemText(1002, m_helpLine.c_str());
    SetDlgItemText(1099, m_label.c_str());
}

void CDeleteDataDlg::OnOption(UINT id) {
    m_option = int(id) - 1084;
    ShowOptionTexts();
}

bool CDeleteDataDlg::Validate() {
    if (m_option == 0) {
        if (m_date.ParseDateTime(m_entry.c_str())) return true;
        m_date.SetStatus(COleDateTime::null);
        return false;
    }
    m_recordCount = std::atoi(m_entry.c_str());
    return m_recordCount >= 1;
}

void CDeleteDataDlg::OnOK() {
    if (UpdateData(TRUE) && Validate()) EndDialog(IDOK);
}
