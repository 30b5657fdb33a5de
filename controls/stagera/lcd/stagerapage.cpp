/*
 * Describes the property page's dialog, fills its drop-down lists and hands the download button's
 * click to the control. The page finds its dialog by number, so the constructor and Template must
 * agree on it. OnInitDialog fills the lists, and DoDataExchange ties two of them to members by
 * index.
 */
#include "stagerapage.h"
#include <initializer_list>
#include "framework/gui/controls.h"
#include "queuectrl.h"
#include "queueresources.h"

IMPLEMENT_DYNAMIC(CStageraPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CStageraPropPage, CPropertyPage)
    ON_BN_CLICKED(CStageraPropPage::IDC_DOWNLOAD, OnDownload)
END_MESSAGE_MAP()

CStageraPropPage::CStageraPropPage(CQueueCtrl& control)
    : CPropertyPage(control.Build().resourceBase + kBuildPropertyPage, IDS_QUEUE_PAGE_CAPTION), m_control(control) {}

CDialogTemplate CStageraPropPage::Template(const CQueueBuild& build) {
    using P = CStageraPropPage;
    // The same sum as in the constructor: a build with base 6210000 gets dialog 6210100. Change
    // both together.
    return {build.resourceBase + kBuildPropertyPage,
            "General",
            250,
            150,
            {
                {DlgItemKind::GroupBox, -1, "Communications", 7, 7, 115, 56},
                {DlgItemKind::LText, -1, "Port", 13, 22, 40, 8},
                {DlgItemKind::ComboBox, P::IDC_PORT, "", 60, 20, 56, 60, CBS_DROPDOWNLIST},
                {DlgItemKind::LText, -1, "Baud Rate", 13, 42, 40, 8},
                {DlgItemKind::ComboBox, P::IDC_BAUD, "", 60, 40, 56, 60, CBS_DROPDOWNLIST},
                {DlgItemKind::GroupBox, -1, "Driver Settings", 128, 7, 115, 56},
                {DlgItemKind::LText, -1, "Upadate Freq. (ms)", 134, 22, 60, 8},
                {DlgItemKind::Edit, P::IDC_UPDATE_FREQ, "", 196, 20, 40, 12},
                {DlgItemKind::LText, -1, "Debugging Level", 134, 42, 60, 8},
                {DlgItemKind::ComboBox, P::IDC_DEBUG_LEVEL, "", 196, 40, 40, 60, CBS_DROPDOWNLIST},
                {DlgItemKind::GroupBox, -1, build.settingsGroup, 7, 68, 236, 75},
                {DlgItemKind::LText, -1, "Version:", 13, 84, 40, 8},
                {DlgItemKind::Edit, P::IDC_VERSION, "", 60, 82, 56, 12},
                {DlgItemKind::LText, -1, "4th Axis Support", 13, 104, 60, 8},
                {DlgItemKind::ComboBox, P::IDC_FOURTH_AXIS, "", 76, 102, 40, 60, CBS_DROPDOWNLIST},
                {DlgItemKind::PushButton, P::IDC_DOWNLOAD, "Download Code", 160, 82, 70, 14},
                {DlgItemKind::PushButton, P::IDC_SETTINGS, "Settings...", 160, 102, 70, 14},
            }};
}

BOOL CStageraPropPage::OnInitDialog() {
    auto fill = [this](int id, std::initializer_list<const char*> items) {
        // A control that is missing or not a combo box gives null here and is skipped.
        if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(id)))
            for (const char* item : items) combo->AddString(item);
    };
    fill(IDC_BAUD, {"2400", "4800", "9600", "19200", "38400"});
    // m_port holds the index, not the text, so "COM 3" is 2; reordering the items changes what an
    // index means.
    fill(IDC_PORT, {"COM 1", "COM 2", "COM 3", "COM 4"});
    fill(IDC_DEBUG_LEVEL, {"Off", "Level 1", "Level 2"});
    fill(IDC_FOURTH_AXIS, {"Off", "DCC", "Manual"});
    // Comes after the filling because in MFC this call runs the first data exchange, and an index
    // can only select an item already in the list.
    return CPropertyPage::OnInitDialog();
}

void CStageraPropPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    // -1, the starting value of both members, selects nothing.
    DDX_CBIndex(pDX, IDC_PORT, m_port);
    DDX_CBIndex(pDX, IDC_DEBUG_LEVEL, m_debugLevel);
}

void CStageraPropPage::OnDownload() { m_control.DownloadCode(); }
