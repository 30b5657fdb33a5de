/*
 * Loads a part program's statistics database and lays it out as a tree three levels deep:
 * characteristics, their records, and the details of each record. Run puts up a busy box and then
 * the modal dialog; OnInitDialog loads the database, fills the tree and takes the box down. Both
 * buttons release the database before the dialog ends, and the destructor releases it when loading
 * failed and neither button was used.
 */
#include "ornvik/report/ornstatfeattag.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/report/programstatdb.h"
#include "ornvik/ui/genmsgbox.h"

IMPLEMENT_DYNAMIC(COrnStatFeatTag, CDialogDefault)

namespace {
constexpr UINT IDS_LOADING = 580, IDS_INCLUDED = 1499, IDS_NOT_INCLUDED = 1484, IDS_DAY_FIRST = 670,
               IDS_MONTH_FIRST = 671, IDS_FIXTURES = 386;
constexpr int kDecimals = 5;

const CDialogTemplateRegistration kTemplate(
    {COrnStatFeatTag::IDD,
     "OrnStat\u00a9 Feature Selection",
     158,
     222,
     {
         {DlgItemKind::TreeView, COrnStatFeatTag::IDC_TREE, "", 7, 7, 138, 186,
          WS_BORDER | TVS_SHOWSELALWAYS | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 7, 200, 50, 14},
         {DlgItemKind::DefPushButton, IDOK, "OK", 95, 200, 50, 14},
     }});

// The details of a record, in the order the tree lists them.
std::vector<CString> Details(const COrnStatData& r) {
    // Empty texts are left out, so a record gets between two and six detail lines; the included
    // state and the date are always among them.
    std::vector<CString> out;
    if (!r.GetComment().empty()) out.push_back(r.GetComment());
    out.push_back(AfxLoadString(r.excluded == 0 ? IDS_INCLUDED : IDS_NOT_INCLUDED));
    out.push_back(r.GetDateTime().Format(AfxLoadString(dateOrder == 1 ? IDS_DAY_FIRST : IDS_MONTH_FIRST).c_str()));
    if (!r.GetOperator().empty()) out.push_back(r.GetOperator());
    if (!r.GetSerialNumber().empty()) out.push_back(r.GetSerialNumber());
    // One line names all three fixtures as soon as one of them is set; the unset ones go in as
    // empty texts.
    if (!r.GetFixture1().empty() || !r.GetFixture2().empty() || !r.GetFixture3().empty())
        out.push_back(AfxFormatStringId(IDS_FIXTURES, r.GetFixture1().c_str(), r.GetFixture2().c_str(),
                                        r.GetFixture3().c_str()));
    return out;
}
}  // namespace

COrnStatFeatTag::COrnStatFeatTag(const CString& programPath, bool duringRun, CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_programPath(programPath), m_duringRun(duringRun) {}

// Defined here because the header only declares CProgramStatDb, and unique_ptr needs the complete
// type to delete it.
COrnStatFeatTag::~COrnStatFeatTag() { FreeDatabase(); }

void COrnStatFeatTag::Run(const CString& programPath, bool duringRun, CWnd* parent) {
    GenMsgBox::CloseCurrent();
    GenMsgBox::Open(parent, IDS_LOADING, 0, FALSE, FALSE);
    COrnStatFeatTag dialog(programPath, duringRun);
    dialog.DoModal();
    // OnInitDialog closes the box only after a successful load, so this call takes it down when
    // loading failed.
    GenMsgBox::CloseCurrent();
}

void COrnStatFeatTag::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TREE, m_tree);
}

BOOL COrnStatFeatTag::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    if (!m_database) m_database = std::make_unique<CProgramStatDb>();
    if (!m_database->LoadStoreProgramFile(false, false, m_programPath, m_duringRun)) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // Set before FillTree, which formats the record values with it; the member starts at 0.
    m_decimals = kDecimals;
    FillTree();
    GenMsgBox::CloseCurrent();
    return TRUE;
}

HTREEITEM COrnStatFeatTag::InsertCharacteristicItem(const CString& text, int value) {
    return m_tree.InsertItem(TVIF_TEXT | TVIF_PARAM, text.c_str(), 0, 0, 0, 0, LPARAM(value), TVI_ROOT, TVI_LAST);
}

HTREEITEM COrnStatFeatTag::InsertRecordItem(HTREEITEM parent, const CString& text, int value, int bold) {
    const UINT state = bold >= 1 ? TVIS_BOLD : 0;
    // The state doubles as its own mask: bold sets TVIS_BOLD in both, and with bold 0 the mask is
    // empty.
    return m_tree.InsertItem(TVIF_TEXT | TVIF_STATE | TVIF_PARAM, text.c_str(), 0, 0, state, state, LPARAM(value),
                             parent, TVI_LAST);
}

void COrnStatFeatTag::FillTree() {
    m_tree.DeleteAllItems();
    if (!m_database) m_database = std::make_unique<CProgramStatDb>();
    if (!m_database->headers) return;
    int p = 0;
    // GetNext returns the entry and moves pos on, so the loop header only has to count.
    for (POSITION pos = m_database->headers->GetHeadPosition(); pos; ++p) {
        const auto* c = static_cast<const COrnStatObject*>(m_database->headers->GetNext(pos));
        HTREEITEM item = InsertCharacteristicItem(c->GetName(), p);
        if (c->GetRecordCount() <= 0) continue;
        // Records count from 1 while characteristics count from 0; a detail carries the number of
        // its record.
        int i = 1;
        for (POSITION at = c->GetRecords()->GetHeadPosition(); at; ++i) {
            const auto* r = static_cast<const COrnStatData*>(c->GetRecords()->GetNext(at));
            HTREEITEM record = InsertRecordItem(item, r->FormatValue(m_decimals), i, r->HasComment(0));
            for (const CString& detail : Details(*r)) InsertRecordItem(record, detail, i, 0);
        }
    }
}

void COrnStatFeatTag::FreeDatabase() { m_database.reset(); }

// Nothing in the tree can change, so OK closes as Cancel does: writing the database back would only
// overwrite what OrnStat stored in the meantime.
void COrnStatFeatTag::OnOK() {
    FreeDatabase();
    EndDialog(IDOK);
}

void COrnStatFeatTag::OnCancel() {
    FreeDatabase();
    EndDialog(IDCANCEL);
}
