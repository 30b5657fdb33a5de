#include "autoupdatelinksdlg.h"
#include <QCursor>
#include <QWidget>
#include "framework/core/profile.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/msgbox.h"
#include "filelocationsdlg.h"
#include "helpviewerdlg.h"
#include "ornstatstrings.h"

namespace {
using K = DlgItemKind;

CDialogTemplate Template() {
    CDialogTemplate t;
    t.id = CAutoUpdateLinks::IDD;
    t.caption = "OrnStat\xC2\xA9 Auto Update - Data Path Links";
    t.cx = 360;
    t.cy = 230;
    t.items = {
        {K::LText, -1, "Characteristic Name:", 7, 7, 80, 9},
        {K::LText, 1076, "", 90, 7, 263, 9, SS_NOPREFIX},
        {K::TreeView, 1001, "", 7, 20, 250, 170, WS_BORDER | WS_TABSTOP | TVS_HASLINES | TVS_LINESATROOT},
        {K::PushButton, 1082, "Expand All", 264, 20, 89, 14, WS_TABSTOP},
        {K::PushButton, 1083, "Collapse All", 264, 37, 89, 14, WS_TABSTOP},
        {K::PushButton, 1080, "Add File", 264, 58, 89, 14, WS_TABSTOP},
        {K::PushButton, 1090, "Next File", 264, 75, 89, 14, WS_TABSTOP},
        {K::PushButton, 1081, "Remove File", 264, 92, 89, 14, WS_TABSTOP},
        {K::PushButton, 1089, "Quick Insert", 264, 109, 89, 14, WS_TABSTOP},
        {K::PushButton, 1094, "Copy Link", 264, 126, 89, 14, WS_TABSTOP},
        {K::PushButton, 1091, "Clear Paths", 264, 147, 89, 14, WS_TABSTOP},
        {K::PushButton, 1087, "ReBuild", 264, 164, 89, 14, WS_TABSTOP},
        {K::CheckBox, 1015, "Append only newest data", 7, 195, 150, 10, WS_TABSTOP},
        {K::LText, 1002, "", 7, 211, 200, 12},
        {K::CheckBox, 1062, "Help", 243, 209, 50, 14, WS_TABSTOP},
        {K::DefPushButton, IDOK, "OK", 303, 209, 50, 14, WS_TABSTOP},
    };
    return t;
}
const CDialogTemplateRegistration kTemplate(Template());

bool IsDatabasePath(CString path) {
    while (!path.empty() && path.back() == ' ') path.pop_back();
    path.MakeUpper();
    return path.size() >= 3 && path.substr(path.size() - 3) == "OZQ";
}
}  // namespace

BEGIN_MESSAGE_MAP(CAutoUpdateLinks, CDialog)
    ON_MESSAGE(CAutoUpdateLinks::kShowHelpMessage, OnShowHelp)
    ON_NOTIFY(TVN_SELCHANGED, 1001, OnSelchangedTree)
    ON_NOTIFY(NM_CLICK, 1001, OnClickTree)
    ON_BN_CLICKED(1082, OnExpandAll)
    ON_BN_CLICKED(1083, OnCollapseAll)
    ON_BN_CLICKED(1080, OnAddFile)
    ON_BN_CLICKED(1090, OnNextFile)
    ON_BN_CLICKED(1081, OnRemoveFile)
    ON_BN_CLICKED(1091, OnClearPaths)
    ON_BN_CLICKED(1087, OnReBuild)
    ON_BN_CLICKED(1094, OnCopyLink)
    ON_BN_CLICKED(1089, OnQuickInsert)
    ON_BN_CLICKED(1062, OnHelp)
END_MESSAGE_MAP()

CAutoUpdateLinks::CAutoUpdateLinks(COrnStatDb& db, CWnd* pParent) : CDialog(IDD, pParent), m_db(db) {}

void CAutoUpdateLinks::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1001, m_tree);
}

BOOL CAutoUpdateLinks::OnInitDialog() {
    CDialog::OnInitDialog();
    RebuildTree();
    return TRUE;
}

void CAutoUpdateLinks::RebuildTree() {
    m_tree.DeleteAllItems();
    CObList& headers = m_db.Headers();
    for (POSITION pos = headers.GetHeadPosition(); pos;) {
        auto* header = static_cast<COrnStatObject*>(headers.GetNext(pos));
        HTREEITEM root = m_tree.InsertItem(header->name.c_str());
        m_tree.SetItemData(root, 0);
        for (int i = 1; COrnStatPaths* link = header->GetLink(i); ++i)
            m_tree.SetItemData(m_tree.InsertItem(link->path.c_str(), root), DWORD_PTR(i));
    }
    if (m_expanded) ExpandRoots(TVE_EXPAND);
    m_headerItem = m_linkItem = nullptr;
    m_name.clear();
    UpdateButtons();
    SetDlgItemText(1076, m_name.c_str());
}

void CAutoUpdateLinks::UpdateButtons() {
    const bool header = m_headerItem != nullptr, link = m_linkItem != nullptr;
    const bool copied = !m_copiedPath.IsEmpty();
    struct Rule {
        int id;
        bool enabled;
    } rules[] = {{1080, !link},
                 {1090, true},
                 {1081, header || link},
                 {1089, (header || link) && copied},
                 {1094, link}};
    for (const Rule& r : rules) GetDlgItem(r.id)->EnableWindow(m_helpMode || r.enabled);
}

CString CAutoUpdateLinks::BrowseForDatabase() {
    CString folder = CFileLocationsDlg::StoredFolder(1);
    CString start = AfxGetProfile().GetProfileString("OrnStat", "Last AutoLink", folder.c_str());
    CFileDialog dialog(TRUE, "ozq", start.c_str(), OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                       "OrnStat Db (*.ozq)|*.ozq|All Files (*.*)|*.*||", this);
    dialog.m_ofn.lpstrInitialDir = folder.c_str();
    if (dialog.DoModal() != IDOK) return {};
    CString path = dialog.GetPathName();
    AfxGetProfile().WriteProfileString("OrnStat", "Last AutoLink", path.c_str());
    return path;
}

CString CAutoUpdateLinks::BrowseForValidDatabase() {
    for (;;) {
        CString path = BrowseForDatabase();
        if (path.IsEmpty() || IsDatabasePath(path)) return path;
        if (AfxMessageBox(OrnStatString(216).c_str(), MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return {};
    }
}

bool CAutoUpdateLinks::HelpInstead(int topic) {
    if (!m_helpMode) return false;
    PostMessage(kShowHelpMessage, WPARAM(topic));
    return true;
}

LRESULT CAutoUpdateLinks::OnShowHelp(WPARAM topic, LPARAM) {
    CHelpViewerDlg viewer(this);
    viewer.m_startTopic = int(topic);
    viewer.DoModal();
    return 1;
}

void CAutoUpdateLinks::ExpandRoots(UINT code) {
    for (HTREEITEM root = m_tree.GetRootItem(); root; root = m_tree.GetNextSiblingItem(root)) m_tree.Expand(root, code);
}

COrnStatObject* CAutoUpdateLinks::SelectedHeader() const {
    HTREEITEM item = m_linkItem ? m_tree.GetParentItem(m_linkItem) : m_headerItem;
    return item ? m_db.FindHeaderObject(m_tree.GetItemText(item)) : nullptr;
}

COrnStatPaths* CAutoUpdateLinks::SelectedLink() const {
    COrnStatObject* header = m_linkItem ? SelectedHeader() : nullptr;
    return header ? header->GetLink(int(m_tree.GetItemData(m_linkItem))) : nullptr;
}

void CAutoUpdateLinks::AddToEveryHeader(const CString& path) {
    CObList& headers = m_db.Headers();
    for (POSITION pos = headers.GetHeadPosition(); pos;)
        static_cast<COrnStatObject*>(headers.GetNext(pos))->AddLink(path, Checked());
}

void CAutoUpdateLinks::OnSelchangedTree(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    m_headerItem = m_linkItem = nullptr;
    m_name.clear();
    CheckDlgButton(1015, BST_UNCHECKED);
    if (HTREEITEM item = m_tree.GetSelectedItem()) {
        HTREEITEM parent = m_tree.GetParentItem(item);
        (parent ? m_linkItem : m_headerItem) = item;
        m_name = m_tree.GetItemText(parent ? parent : item);
    }
    SetDlgItemText(1076, m_name.c_str());
    UpdateButtons();
}

void CAutoUpdateLinks::OnClickTree(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    HelpInstead(8);
}

void CAutoUpdateLinks::OnExpandAll() {
    if (HelpInstead(0)) return;
    m_expanded = true;
    ExpandRoots(TVE_EXPAND);
}

void CAutoUpdateLinks::OnCollapseAll() {
    if (HelpInstead(1)) return;
    m_expanded = false;
    ExpandRoots(TVE_COLLAPSE);
}

void CAutoUpdateLinks::OnAddFile() {
    if (HelpInstead(2)) return;
    CString path = BrowseForValidDatabase();
    if (path.IsEmpty()) return;
    m_copiedPath.clear();
    AddToEveryHeader(path);
    Modified();
    RebuildTree();
}

void CAutoUpdateLinks::OnNextFile() {
    if (HelpInstead(3)) return;
    CString path = BrowseForValidDatabase();
    if (path.IsEmpty()) return;
    m_copiedPath = path;
    if (COrnStatPaths* link = SelectedLink()) {
        link->path = path;
        link->newestOnly = Checked();
        link->lastUpdate = COleDateTime(0.0);
        m_tree.SetItemText(m_linkItem, path.c_str());
        Modified();
        return;
    }
    if (COrnStatObject* header = SelectedHeader()) header->AddLink(path, Checked());
    else AddToEveryHeader(path);
    Modified();
    RebuildTree();
}

void CAutoUpdateLinks::OnRemoveFile() {
    if (HelpInstead(4)) return;
    Modified();
    COrnStatObject* header = SelectedHeader();
    if (!header) return;
    if (!m_linkItem) {
        header->RemoveAllLinks();
        RebuildTree();
        return;
    }
    HTREEITEM parent = m_tree.GetParentItem(m_linkItem);
    header->RemoveLink(int(m_tree.GetItemData(m_linkItem)));
    m_tree.DeleteItem(m_linkItem);
    m_linkItem = nullptr;
    // The later links moved up one number; their items follow them.
    int number = 1;
    for (HTREEITEM child = m_tree.GetChildItem(parent); child; child = m_tree.GetNextSiblingItem(child))
        m_tree.SetItemData(child, DWORD_PTR(number++));
    UpdateButtons();
}

void CAutoUpdateLinks::OnClearPaths() {
    if (HelpInstead(6)) return;
    if (AfxMessageBox(OrnStatString(215).c_str(), MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
    CObList& headers = m_db.Headers();
    for (POSITION pos = headers.GetHeadPosition(); pos;)
        static_cast<COrnStatObject*>(headers.GetNext(pos))->RemoveAllLinks();
    Modified();
    RebuildTree();
}

void CAutoUpdateLinks::OnReBuild() {
    if (HelpInstead(7)) return;
    m_copiedPath.clear();
    RebuildTree();
}

void CAutoUpdateLinks::OnCopyLink() {
    if (HelpInstead(10)) return;
    COrnStatPaths* link = SelectedLink();
    if (!link) return;
    m_copiedPath = link->path;
    m_headerItem = m_linkItem = nullptr;
    UpdateButtons();
}

void CAutoUpdateLinks::OnQuickInsert() {
    if (HelpInstead(5)) return;
    COrnStatObject* header = SelectedHeader();
    if (m_copiedPath.IsEmpty() || !header) return;
    if (m_linkItem) {
        if (!header->SetLink(int(m_tree.GetItemData(m_linkItem)), m_copiedPath, Checked())) return;
        m_tree.SetItemText(m_linkItem, m_copiedPath.c_str());
        Modified();
        return;
    }
    if (!header->SetLink(header->GetNextLinkNumber(), m_copiedPath, Checked())) return;
    Modified();
    RebuildTree();
}

void CAutoUpdateLinks::OnHelp() {
    m_helpMode = IsDlgButtonChecked(1062) != 0;
    GetSafeHwnd()->setCursor(m_helpMode ? Qt::WhatsThisCursor : Qt::ArrowCursor);
    SetDlgItemText(1002, m_helpMode ? OrnStatString(217).c_str() : "");
    UpdateButtons();
}

void CAutoUpdateLinks::OnOK() {
    if (HelpInstead(11)) return;
    CDialog::OnOK();
}
