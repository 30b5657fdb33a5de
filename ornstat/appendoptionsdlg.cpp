#include "appendoptionsdlg.h"
#include "framework/core/profile.h"
#include "framework/gui/dlgtemplate.h"

namespace {
using K = DlgItemKind;
constexpr const char* kSection = "Settings";

CDialogTemplate Template() {
    CDialogTemplate t;
    t.id = CAppendOptions::IDD;
    t.caption = "OrnStat\xC2\xA9 Database Append Options";
    t.cx = 260;
    t.cy = 128;
    t.items = {
        {K::GroupBox, -1, "Header Control", 7, 7, 246, 40},
        {K::RadioButton, 1084, "Append all data and combine OrnStat Headers.", 14, 18, 232, 10, WS_GROUP | WS_TABSTOP},
        {K::RadioButton, 1085, "Append all data duplicating common OrnStat Headers.", 14, 31, 232, 10},
        {K::GroupBox, -1, "Date Control - Used when combining Headers", 7, 52, 246, 40},
        {K::RadioButton, 1086, "Append only new data based on last date.", 14, 63, 232, 10, WS_GROUP | WS_TABSTOP},
        {K::RadioButton, 1088, "Append all data.", 14, 76, 232, 10},
        {K::DefPushButton, IDOK, "OK", 142, 104, 50, 14, WS_GROUP | WS_TABSTOP},
        {K::PushButton, IDCANCEL, "Cancel", 203, 104, 50, 14, WS_TABSTOP},
    };
    return t;
}
const CDialogTemplateRegistration kTemplate(Template());
}  // namespace

CAppendOptions::CAppendOptions(CWnd* pParent) : CDialog(IDD, pParent) {}

void CAppendOptions::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, 1084, m_headerControl);
    DDX_Radio(pDX, 1086, m_dateControl);
}

BOOL CAppendOptions::OnInitDialog() {
    m_dateControl = AfxGetProfile().GetProfileInt(kSection, "Append Opt1", 0) != 0;
    m_headerControl = AfxGetProfile().GetProfileInt(kSection, "Append Opt2", 0) != 0;
    CDialog::OnInitDialog();
    return TRUE;
}

void CAppendOptions::OnDestroy() {
    m_headerControl = IsDlgButtonChecked(1085) ? 1 : 0;
    m_dateControl = IsDlgButtonChecked(1088) ? 1 : 0;
    AfxGetProfile().WriteProfileInt(kSection, "Append Opt1", m_dateControl);
    AfxGetProfile().WriteProfileInt(kSection, "Append Opt2", m_headerControl);
    CDialog::OnDestroy();
}
