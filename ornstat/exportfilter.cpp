/*
 * Shows eight check boxes for the export's columns and keeps them in the profile. One index i ties
 * together the profile key, default, control id and m_boxes entry, so the arrays must keep the
 * same order. OnInitDialog loads the profile into m_boxes, UpdateControls applies the exclusions,
 * and OnOK stores the result. ReadSettings reads the same keys without a dialog.
 */
#include "exportfilter.h"
#include "framework/gui/dlgtemplate.h"
#include "ornstatdlg.h"

namespace {
constexpr const char* kSection = "OrnStat";
constexpr const char* kKeys[CExportFilter::kBoxes] = {"Exp FID", "Exp date",  "Exp oper",  "Exp sn",
                                                      "Exp fix", "SPC Codes", "Subgroups", "Actuals"};
constexpr bool kDefaults[CExportFilter::kBoxes] = {true, true, true, true, true, true, false, false};
// Not ascending: "SPC Codes" at index 5 is control 1067 and "Subgroups" at index 6 is 1066.
constexpr int kIds[CExportFilter::kBoxes] = {1015, 1062, 1063, 1064, 1065, 1067, 1066, 1068};
constexpr int kSubgroups = 6, kActuals = 7;

using K = DlgItemKind;
CDialogTemplate Template() {
    CDialogTemplate t;
    t.id = CExportFilter::IDD;
    t.caption = "OrnStat\xC2\xA9 SPC Export Filter";
    t.cx = 200;
    t.cy = 150;
    t.items = {
        {K::GroupBox, -1, "Select Attributes", 7, 7, 186, 114},
        {K::CheckBox, 1015, "Feature &ID", 14, 19, 80, 10, WS_TABSTOP},
        {K::CheckBox, 1062, "&Date / Time", 14, 32, 80, 10, WS_TABSTOP},
        {K::CheckBox, 1063, "&Operator", 14, 45, 80, 10, WS_TABSTOP},
        {K::CheckBox, 1064, "Serial &Number", 14, 58, 80, 10, WS_TABSTOP},
        {K::CheckBox, 1065, "&Fixtures", 14, 71, 80, 10, WS_TABSTOP},
        {K::CheckBox, 1067, "&SPC Codes", 14, 84, 80, 10, WS_TABSTOP},
        {K::CheckBox, 1066, "&Export by Subgroups", 100, 19, 90, 10, WS_TABSTOP},
        {K::CheckBox, 1068, "Only &Actuals", 100, 32, 90, 10, WS_TABSTOP},
        {K::DefPushButton, IDOK, "OK", 82, 129, 50, 14, WS_TABSTOP},
        {K::PushButton, IDCANCEL, "Cancel", 143, 129, 50, 14, WS_TABSTOP},
    };
    return t;
}
const CDialogTemplateRegistration kTemplate(Template());
}  // namespace

BEGIN_MESSAGE_MAP(CExportFilter, CDialog)
    ON_BN_CLICKED(1066, UpdateControls)
    ON_BN_CLICKED(1068, UpdateControls)
END_MESSAGE_MAP()

CExportFilter::CExportFilter(CWnd* pParent) : CDialog(IDD, pParent) {}

// "Actuals" has no member of its own. Ticking it clears the other seven boxes, so every setting
// returned here is false and an export line holds the value alone.
CExportSettings CExportFilter::ReadSettings() {
    bool on[kBoxes];
    for (int i = 0; i < kBoxes; ++i) on[i] = ReadProfileFlag(kSection, kKeys[i], kDefaults[i]);
    CExportSettings s;
    s.featureId = on[0];
    s.date = on[1];
    s.operatorName = on[2];
    s.serialNumber = on[3];
    s.fixtures = on[4];
    s.codes = on[5];
    s.subgroups = on[6];
    return s;
}

void CExportFilter::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < kBoxes; ++i) DDX_Check(pDX, kIds[i], m_boxes[i]);
}

BOOL CExportFilter::OnInitDialog() {
    // The base call copies m_boxes into the controls, so they are filled first; UpdateControls
    // then reads them back.
    for (int i = 0; i < kBoxes; ++i) m_boxes[i] = ReadProfileFlag(kSection, kKeys[i], kDefaults[i]) ? 1 : 0;
    CDialog::OnInitDialog();
    UpdateControls();
    return TRUE;
}

void CExportFilter::UpdateControls() {
    UpdateData(TRUE);
    // Subgroups wins if the profile holds both flags. With index 6 exclusive, boxes 0 to 5 and 7
    // are cleared and disabled; unticking it enables them again but does not bring their ticks
    // back.
    const int exclusive = m_boxes[kSubgroups] ? kSubgroups : m_boxes[kActuals] ? kActuals : -1;
    for (int i = 0; i < kBoxes; ++i) {
        const bool excluded = exclusive >= 0 && i != exclusive;
        if (excluded) m_boxes[i] = 0;
        GetDlgItem(kIds[i])->EnableWindow(!excluded);
    }
    UpdateData(FALSE);
}

void CExportFilter::OnOK() {
    UpdateData(TRUE);
    for (int i = 0; i < kBoxes; ++i) WriteProfileBool(kSection, kKeys[i], m_boxes[i]);
    EndDialog(IDOK);
}
