#include "spcdata.h"
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/gui/dlgtemplate.h"
#include "ornstat/model/ornstatdata.h"
#include "ornstatdlg.h"
#include "ornstatstrings.h"

IMPLEMENT_DYNCREATE(spcdata, CDialog)

namespace {
constexpr const char* kSection = "Header";

using K = DlgItemKind;
CDialogTemplate Template() {
    CDialogTemplate t;
    t.id = spcdata::IDD;
    t.caption = "OrnStat\xC2\xA9 Data Characteristics";
    t.cx = 300;
    t.cy = 230;
    t.items = {
        {K::GroupBox, -1, "Header Identification", 7, 7, 286, 40},
        {K::LText, -1, "Characteristic Name:", 14, 19, 80, 9},
        {K::Edit, 1076, "", 96, 17, 190, 12, WS_TABSTOP},
        {K::LText, -1, "Measurement Point Count :", 14, 33, 100, 9},
        {K::LText, 1024, "", 116, 33, 60, 9},
        {K::GroupBox, -1, "Feature Chacteristics", 7, 51, 286, 74},
        {K::LText, 1043, "", 14, 62, 80, 9},
        {K::LText, -1, "Nominal Value", 14, 73, 70, 9},
        {K::Edit, 1073, "", 96, 71, 80, 12, WS_TABSTOP},
        {K::LText, -1, "(+) Plus", 14, 87, 70, 9},
        {K::Edit, 1074, "", 96, 85, 80, 12, WS_TABSTOP},
        {K::LText, -1, "(-) Minus", 14, 101, 70, 9},
        {K::Edit, 1075, "", 96, 99, 80, 12, WS_TABSTOP},
        {K::LText, -1, "Sub Group Size :", 184, 73, 60, 9},
        {K::Edit, 1041, "", 246, 71, 40, 12, WS_TABSTOP},
        {K::LText, -1, "Sub Group Lookback :", 184, 85, 60, 18},
        {K::Edit, 1042, "", 246, 85, 40, 12, WS_TABSTOP},
        {K::GroupBox, -1, "Control Limit Override", 7, 129, 286, 56},
        {K::CheckBox, 1015, "", 14, 140, 200, 10, WS_TABSTOP},
        {K::LText, 1020, "", 14, 155, 80, 9},
        {K::Edit, 1044, "", 96, 153, 80, 12, WS_TABSTOP},
        {K::LText, 1021, "", 14, 169, 80, 9},
        {K::Edit, 1045, "", 96, 167, 80, 12, WS_TABSTOP},
        {K::LText, 1010, "", 184, 155, 102, 24},
        {K::LText, 1002, "", 7, 189, 286, 18},
        {K::PushButton, 1003, "&Clear Data", 7, 209, 60, 14, WS_TABSTOP},
        {K::PushButton, 1038, "Delete", 73, 209, 60, 14, WS_TABSTOP},
        {K::DefPushButton, IDOK, "OK", 182, 209, 50, 14, WS_TABSTOP},
        {K::PushButton, IDCANCEL, "Cancel", 243, 209, 50, 14, WS_TABSTOP},
    };
    return t;
}
const CDialogTemplateRegistration kTemplate(Template());
}  // namespace

BEGIN_MESSAGE_MAP(spcdata, CDialog)
    ON_EN_CHANGE(1074, OnPlusChanged)
    ON_BN_CLICKED(1015, OnManualLimits)
    ON_BN_CLICKED(1003, OnClearData)
    ON_BN_CLICKED(1038, OnDelete)
END_MESSAGE_MAP()

spcdata::spcdata() : CDialog(IDD, nullptr) {}

void spcdata::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, 1024, m_pointCount);
    DDX_Text(pDX, 1015, m_checkCaption);
    DDX_Text(pDX, 1010, m_deleteNotice);
    DDX_Text(pDX, 1043, m_nominalLabel);
    DDX_Text(pDX, 1073, m_nominal);
    DDX_Text(pDX, 1075, m_minus);
    DDX_Text(pDX, 1074, m_plus);
    DDX_Text(pDX, 1045, m_lowerLimit);
    DDX_Text(pDX, 1044, m_upperLimit);
    DDX_Text(pDX, 1042, m_lookback);
    DDX_Text(pDX, 1002, m_message);
    DDX_Text(pDX, 1041, m_subgroupSize);
    DDX_Text(pDX, 1076, m_name);
    DDX_Check(pDX, 1015, m_manualLimits);
}

void spcdata::Show() {
    m_showing = true;
    UpdateData(FALSE);
    m_showing = false;
}

BOOL spcdata::OnInitDialog() {
    m_showing = true;
    CDialog::OnInitDialog();
    m_showing = false;
    GetDlgItem(1076)->EnableWindow(m_nameEditable);
    GetDlgItem(1038)->ShowWindow(m_showDelete ? SW_SHOW : SW_HIDE);
    if (m_showDelete) ShowDeleteMark();
    SetDlgItemText(1020, OrnStatString(172).c_str());
    SetDlgItemText(1021, OrnStatString(173).c_str());
    m_checkCaption = OrnStatString(174);
    m_manualLimits = IsDlgButtonChecked(1015) ? 1 : 0;
    EnableLimits();
    if (!m_editing) {
        CProfile& p = AfxGetProfile();
        m_plus = FormatString("%.*lf", kDefaultDecimals, GetProfileDouble(kSection, "Last Plus", 0.001));
        m_minus = FormatString("%.*lf", kDefaultDecimals, GetProfileDouble(kSection, "Last Minus", 0.001));
        m_subgroupSize = p.GetProfileInt(kSection, "Last Sub", 2);
        m_lookback = p.GetProfileInt(kSection, "Last Lookback", 5);
    }
    Show();
    return TRUE;
}

void spcdata::EnableLimits() {
    for (int id : {1044, 1045, 1020, 1021}) GetDlgItem(id)->EnableWindow(m_manualLimits != 0);
}

void spcdata::ShowDeleteMark() {
    SetDlgItemText(1038, OrnStatString(m_markedForDeletion ? 175 : 177).c_str());
    m_deleteNotice = m_markedForDeletion ? OrnStatString(176) : CString();
    SetDlgItemText(1010, m_deleteNotice.c_str());
}

void spcdata::ShowMessage(const CString& text) {
    m_message = text;
    SetDlgItemText(1002, text.c_str());
}

void spcdata::OnPlusChanged() {
    if (m_showing) return;
    GetDlgItemText(1074, m_plus);
    m_minus = FormatString("%lf", -std::atof(m_plus.c_str()));
    SetDlgItemText(1075, m_minus.c_str());
}

void spcdata::OnManualLimits() {
    m_manualLimits = IsDlgButtonChecked(1015) ? 1 : 0;
    EnableLimits();
}

void spcdata::OnClearData() {
    if (!UpdateData(TRUE)) return;
    m_nominal.clear();
    m_plus.clear();
    m_minus.clear();
    m_subgroupSize = 1;
    m_lookback = 1;
    const CString automatic = OrnStatString(171);
    m_upperLimit = m_lowerLimit = automatic;
    for (CString& value : m_further) value = automatic;
    Show();
}

void spcdata::OnDelete() {
    m_markedForDeletion = !m_markedForDeletion;
    ShowDeleteMark();
}

void spcdata::OnOK() {
    if (!UpdateData(TRUE)) return;
    m_message.clear();
    if (std::atof(m_plus.c_str()) - std::atof(m_minus.c_str()) == 0) {
        ShowMessage(OrnStatString(237));
        return;
    }
    if (m_subgroupSize <= 1) m_message = OrnStatString(185);
    if (m_nominal.IsEmpty()) m_message = OrnStatString(186);
    if (m_editing) {
        EndDialog(IDOK);
        return;
    }
    if (m_database && m_database->FindHeaderObject(m_name)) {
        ShowMessage(FormatString(OrnStatString(184).c_str(), m_name.c_str()));
        return;
    }
    if (!m_message.IsEmpty()) {
        ShowMessage(m_message);
        return;
    }
    CProfile& p = AfxGetProfile();
    WriteProfileDouble(kSection, "Last Plus", std::atof(m_plus.c_str()), 8);
    WriteProfileDouble(kSection, "Last Minus", std::atof(m_minus.c_str()), 8);
    p.WriteProfileInt(kSection, "Last Sub", m_subgroupSize);
    p.WriteProfileInt(kSection, "Last Lookback", m_lookback);
    EndDialog(IDOK);
}
