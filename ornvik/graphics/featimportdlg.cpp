#include "featimportdlg.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/msgbox.h"
#include "ornvik/graphics/featimportview.h"
#include "ornvik/graphics/graphicwin.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/file.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/viewrefreshfordialogs.h"

IMPLEMENT_DYNAMIC(CFeatImportRawData, CDialogDefault)

namespace {
using D = CFeatImportRawData;
constexpr char kSection[] = "SYSTEM SETTINGS", kLastFile[] = "Last Import File";
constexpr UINT kCannotOpen = 1002;

const CDialogTemplateRegistration kTemplate(
    {D::IDD, "Ornvik ASCII Import Tools", 330, 260,
     {{DlgItemKind::TreeView, D::IDC_TREE, "", 7, 7, 230, 224, WS_BORDER},
      {DlgItemKind::PushButton, D::IDC_IMPORT_FILE, "&Import File", 246, 7, 76, 14},
      {DlgItemKind::PushButton, D::IDC_LOAD_LAST, "&Load Last", 246, 25, 76, 14},
      {DlgItemKind::PushButton, D::IDC_VIEW_FILE, "&View File", 246, 43, 76, 14},
      {DlgItemKind::PushButton, D::IDC_BUILD_RECORDS, "Build Recs", 246, 61, 76, 14},
      {DlgItemKind::GroupBox, -1, "Db Stats", 242, 84, 84, 36},
      {DlgItemKind::LText, -1, "Number of Recs", 248, 96, 58, 10},
      {DlgItemKind::LText, D::IDC_RECORD_COUNT, "", 306, 96, 18, 10},
      {DlgItemKind::LText, D::IDC_FILE_NAME, "", 7, 238, 230, 16, SS_NOPREFIX},
      {DlgItemKind::DefPushButton, IDOK, "OK", 246, 220, 76, 14},
      {DlgItemKind::PushButton, IDCANCEL, "Cancel", 246, 238, 76, 14}}});

void InsertRows(CTreeCtrlSub& tree, HTREEITEM parent, const std::vector<CImportRow>& rows) {
    for (const CImportRow& row : rows) {
        HTREEITEM item = !parent ? (row.bold ? tree.InsertRootItemBold(row.text.c_str(), 0)
                                             : tree.InsertRootItem(row.text.c_str(), 0))
                                 : tree.InsertChildItem(parent, row.text.c_str(), 0);
        if (item) InsertRows(tree, item, row.children);
    }
}
}  // namespace

BEGIN_MESSAGE_MAP(CFeatImportRawData, CDialogDefault)
    ON_BN_CLICKED(IDC_IMPORT_FILE, OnImportFile)
    ON_BN_CLICKED(IDC_LOAD_LAST, OnLoadLast)
    ON_BN_CLICKED(IDC_VIEW_FILE, OnViewFile)
    ON_BN_CLICKED(IDC_BUILD_RECORDS, OnBuildRecords)
END_MESSAGE_MAP()

CFeatImportRawData::CFeatImportRawData(CGraphicWin* graphics, CFeatureHost& document,
                                       CViewRefreshForDialogs* views, CWnd* parent)
    : CDialogDefault(IDD, parent), m_pGraphics(graphics), m_document(document), m_pViews(views) {}

CFeatImportRawData::~CFeatImportRawData() = default;

void CFeatImportRawData::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TREE, m_tree);
}

BOOL CFeatImportRawData::OnInitDialog() {
    const BOOL result = CDialogDefault::OnInitDialog();
    const CString last = AfxGetProfile().GetProfileString(kSection, kLastFile, "");
    if (!last.IsEmpty()) m_tree.InsertRootItem(last.c_str(), 0);
    return result;
}

void CFeatImportRawData::OnDestroy() {
    CDialogDefault::OnDestroy();
    m_pStore.reset();
    m_pass.DeleteRecords();
}

void CFeatImportRawData::OnImportFile() {
    const CString folder = ProgramFileFolder(m_document);
    CFileDialog dlg(TRUE, "txt", "", OFN_READONLY | OFN_NOCHANGEDIR, "ASCII Import (*.txt)|*.txt|All Files (*.*)|*.*||",
                    this);
    dlg.m_ofn.lpstrInitialDir = folder.c_str();
    if (dlg.DoModal() != IDOK) return;
    const CString path = dlg.GetPathName();
    CString upper = path;
    if (upper.MakeUpper().Find(".TXT") < 0) {
        m_strFileName.Empty();
    } else if (ImportFile(path)) {
        m_strFileName = path;
        AfxGetProfile().WriteProfileString(kSection, kLastFile, path.c_str());
    }
    ShowState();
}

void CFeatImportRawData::OnLoadLast() {
    const CString last = AfxGetProfile().GetProfileString(kSection, kLastFile, "");
    if (last.IsEmpty())
        m_strFileName.Empty();
    else if (ImportFile(last))
        m_strFileName = last;
    ShowState();
}

void CFeatImportRawData::OnViewFile() {
    CFeatImportDataView view(m_pStore.get(), this);
    view.DoModal();
}

void CFeatImportRawData::OnBuildRecords() {
    if (!m_pass.records || m_pass.records->GetSize() == 0) return;
    MainObject* program = m_document.GetProgramObject(1);
    if (!program || program->AddImportedFeatures(m_document, *m_pass.records) == 0) return;
    if (m_pViews) m_pViews->FillResults(1, 1, 0);
    if (m_pGraphics) m_pGraphics->OnRedraw();
}

bool CFeatImportRawData::ImportFile(const CString& path) {
    std::unique_ptr<CStringArrayStorage> store = ReadStatementFile(path);
    if (!store) {
        AfxMessageBox(AfxLoadString(kCannotOpen).c_str(), MB_ICONEXCLAMATION);
        return false;
    }
    m_pStore = std::move(store);
    BuildRecords();
    return true;
}

void CFeatImportRawData::BuildRecords() {
    m_pass.BuildRecords(m_document, *m_pStore);
    FillTree();
    ShowState();
}

void CFeatImportRawData::FillTree() {
    m_tree.DeleteAllItems();
    InsertRows(m_tree, nullptr, m_pass.rows);
}

void CFeatImportRawData::ShowState() {
    SetDlgItemText(IDC_FILE_NAME, m_strFileName.c_str());
    SetDlgItemText(IDC_RECORD_COUNT, m_pass.GetRecordCountText().c_str());
}
