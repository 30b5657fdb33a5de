/*
 * Edits nine bits of the digital word as ticks in a tree. An option's number is at once its row,
 * its offset from the first string id and its index in kBits. Opening sets the ticks from the
 * word, and OK writes them back, so the word stays as given when the dialog is cancelled.
 */
#include "digitaloptionsdlg.h"
#include <QTreeWidget>
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/treectrl.h"
#include "ornvik/model/digitalioflags.h"

IMPLEMENT_DYNAMIC(CDigitalOptionsDlg, CDialogDefault)

namespace {
const CDialogTemplateRegistration kTemplate(
    {CDigitalOptionsDlg::IDD,
     "Ornvik - Digital Options Setup",
     250,
     150,
     {
         {DlgItemKind::TreeView, CDigitalOptionsDlg::IDC_OPTIONS, "", 7, 7, 236, 116, TVS_CHECKBOXES},
         {DlgItemKind::DefPushButton, IDOK, "OK", 132, 129, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 193, 129, 50, 14},
     }});

constexpr int kInstalled = 0, kActive = 1;

// Null when the control does not exist; IsTicked then reports false and Toggle does nothing.
QTreeWidget* TreeOf(const CWnd* dlg) {
    CWnd* tree = dlg->GetDlgItem(CDigitalOptionsDlg::IDC_OPTIONS);
    return tree ? qobject_cast<QTreeWidget*>(tree->GetSafeHwnd()) : nullptr;
}
}  // namespace

// A new option must take the same place here, in the string ids and in the tree; kInstalled and
// kActive rely on the first two places.
const DWORD CDigitalOptionsDlg::kBits[kOptions] = {
    DigitalIOFlags::Installed,  DigitalIOFlags::Active,   DigitalIOFlags::FastPolling,
    DigitalIOFlags::IndexedFileList, DigitalIOFlags::SkipReportHeader, DigitalIOFlags::Watchdog,
    DigitalIOFlags::StandbyScreen,   DigitalIOFlags::OotMessage,       DigitalIOFlags::SafeStage};

CDigitalOptionsDlg::CDigitalOptionsDlg(DWORD word, CWnd* parent) : CDialogDefault(IDD, parent), m_dwWord(word) {}

BOOL CDigitalOptionsDlg::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    QTreeWidget* tree = TreeOf(this);
    if (!tree) return TRUE;
    m_bFilling = true;
    for (int option = 0; option < kOptions; ++option) {
        auto* item = new QTreeWidgetItem(tree, QStringList(QString::fromUtf8(AfxLoadString(kFirstItem + option).c_str())));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, (m_dwWord & kBits[option]) ? Qt::Checked : Qt::Unchecked);
    }
    m_bFilling = false;
    // Connected after the rows are filled, so a word with Installed set and Active clear opens
    // just like that. With the tree as context, the connection ends when the tree is destroyed.
    QObject::connect(tree, &QTreeWidget::itemChanged, tree, [this, tree](QTreeWidgetItem* item, int) {
        OnItemChanged(tree->indexOfTopLevelItem(item), item->checkState(0) == Qt::Checked);
    });
    return TRUE;
}

bool CDigitalOptionsDlg::IsTicked(int option) const {
    QTreeWidget* tree = TreeOf(this);
    QTreeWidgetItem* item = tree ? tree->topLevelItem(option) : nullptr;
    return item && item->checkState(0) == Qt::Checked;
}

void CDigitalOptionsDlg::Toggle(int option) {
    QTreeWidget* tree = TreeOf(this);
    if (QTreeWidgetItem* item = tree ? tree->topLevelItem(option) : nullptr)
        item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// The functions cannot be on without the device.
void CDigitalOptionsDlg::OnItemChanged(int option, bool ticked) {
    if (m_bFilling || option != kInstalled) return;
    QTreeWidget* tree = TreeOf(this);
    if (QTreeWidgetItem* active = tree ? tree->topLevelItem(kActive) : nullptr)
        active->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
}

// Bits outside kBits pass through unchanged: for an option worth 4, unticking turns 0x15 into
// 0x11.
void CDigitalOptionsDlg::OnOK() {
    for (int option = 0; option < kOptions; ++option)
        m_dwWord = IsTicked(option) ? (m_dwWord | kBits[option]) : (m_dwWord & ~kBits[option]);
    EndDialog(IDOK);
}
