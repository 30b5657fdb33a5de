/*
 * Shows one block of the owner's open vector-point file as a table, with a list to choose the
 * block. OnInitDialog builds the columns and the block list and shows block 1; OnBlockSelect
 * changes m_nBlock, and both finish in ListBlock, which fills the table again. The dialog keeps no
 * copy of the file: each pass reads the lines through the owner, which must outlive it, and
 * VectorPointRows decides what a line shows.
 */
#include "vpfileviewer.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "vectordccpoint.h"
#include "vpfile.h"

IMPLEMENT_DYNAMIC(CVectorPointFileEditTools, CDialog)

namespace {
using D = CVectorPointFileEditTools;
const CDialogTemplateRegistration kTemplate({D::IDD, "Ornvik - Vector Point File Viewer", 400, 220, {
    {DlgItemKind::LText, -1, "Select Block to View", 7, 7, 80, 8},
    {DlgItemKind::ComboBox, D::IDC_BLOCKS, "", 90, 5, 120, 80, CBS_DROPDOWNLIST},
    {DlgItemKind::LText, -1, "Number of Points :", 220, 7, 65, 8},
    {DlgItemKind::LText, D::IDC_POINTS, "", 290, 7, 40, 8},
    {DlgItemKind::ListView, D::IDC_RECORDS, "", 7, 22, 386, 170, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS},
    {DlgItemKind::DefPushButton, IDOK, "OK", 280, 198, 50, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 340, 198, 50, 14},
}});
}  // namespace

BEGIN_MESSAGE_MAP(CVectorPointFileEditTools, CDialog)
    ON_CBN_SELCHANGE(CVectorPointFileEditTools::IDC_BLOCKS, OnBlockSelect)
END_MESSAGE_MAP()

CVectorPointFileEditTools::CVectorPointFileEditTools(CVectorDccPoint& owner, int decimals)
    : CDialog(IDD, &owner), m_owner(owner), m_nDecimals(decimals) {}

void CVectorPointFileEditTools::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RECORDS, m_records);
}

BOOL CVectorPointFileEditTools::OnInitDialog() {
    // Must come first: the data exchange it starts binds m_records to the list control, and the
    // columns are inserted through that member.
    CDialog::OnInitDialog();
    static constexpr struct {
        const char* heading;
        int width;
    } kColumns[] = {{"Type", 50}, {"Description", 100}, {"X/Attrib", 75}, {"Y", 75},
                    {"Z", 75},    {"I", 75},            {"J", 75},        {"K", 75}};
    for (int c = 0; c < 8; ++c) m_records.InsertColumn(c, kColumns[c].heading, LVCFMT_LEFT, kColumns[c].width);
    CVectorPointFile& file = m_owner.ImportFile();
    auto* blocks = static_cast<CComboBox*>(GetDlgItem(IDC_BLOCKS));
    // The count is 0 when START and STOP lines differ in number. The block list then stays empty,
    // but block 1 is still shown if a START exists.
    const int count = file.CountBlockLabels();
    for (int i = 1; blocks && i <= count; ++i) blocks->SetItemData(blocks->AddString(file.BlockName(i).c_str()), DWORD_PTR(i));
    if (blocks && count > 0) blocks->SetCurSel(0);
    // Selecting by code sends no CBN_SELCHANGE, so the first block is set up here instead of
    // through OnBlockSelect.
    m_nBlock = 1;
    SetDlgItemText(IDC_POINTS, FormatString("%d", file.CountBlockRecords(1)).c_str());
    ListBlock();
    return TRUE;
}

void CVectorPointFileEditTools::OnBlockSelect() {
    auto* blocks = static_cast<CComboBox*>(GetDlgItem(IDC_BLOCKS));
    const int selected = blocks ? blocks->GetCurSel() : 0;
    // The list is not sorted, so index 0 is block 1, index 1 block 2 and so on; a sorted style
    // would break this. No selection gives -1 and falls back to block 1.
    m_nBlock = selected < 0 ? 1 : selected + 1;
    SetDlgItemText(IDC_POINTS, FormatString("%d", m_owner.ImportFile().CountBlockRecords(m_nBlock)).c_str());
    ListBlock();
}

void CVectorPointFileEditTools::ListBlock() {
    // Cleared before the block is looked up, so a missing block leaves an empty table and not the
    // rows of the previous one.
    m_records.DeleteAllItems();
    const CVectorPointFile& file = m_owner.ImportFile();
    const size_t first = file.SeekBlock(m_nBlock);
    if (first == 0) return;
    const std::vector<CString>& lines = file.Lines();
    for (size_t i = first; i < lines.size(); ++i) {
        const CString upper = VectorPointUpper(lines[i]);
        if (upper == "STOP") break;
        // A second START does not end the block, which matches how CountBlockRecords walks it.
        if (upper == "START") continue;
        for (const VectorPointRow& row : VectorPointRows(lines[i], m_nDecimals)) {
            const int item = m_records.InsertItem(m_records.GetItemCount(), row.type.c_str());
            m_records.SetItemText(item, 1, row.description.c_str());
            // The first two columns hold type and description, so value c goes to column c + 2.
            for (int c = 0; c < 6; ++c) m_records.SetItemText(item, c + 2, row.values[c].c_str());
        }
    }
}
