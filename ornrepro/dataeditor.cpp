/*
 * Fills a list with one row per trial, appraiser and part of a single characteristic, lets the
 * measurement be edited through the fields below it, and writes the rows back on OK. The caller
 * sets the array pointer, the keys and the appraiser count before the dialog opens, since the rows
 * are built during initialization. Edits travel from the fields to the row's record on the heap
 * and reach the database only in OnOK, so Cancel leaves the database as it was.
 */
#include "dataeditor.h"
#include <cstdlib>
#include "framework/gui/controls.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"
#include "dataarray.h"
#include "strings.h"

namespace ornrepro {

IMPLEMENT_DYNAMIC(CDataEditorList, CSortListCtrl)

namespace {
using K = DlgItemKind;
using E = CDataEditor;

// Update/Next is the default button instead of OK, so Enter in the measurement field stores the
// value and moves on. Trial, part and appraiser are static texts, which leaves the measurement as
// the only field the user can type in.
const CDialogTemplateRegistration kDataEditor({E::IDD, "Measurement Data", 360, 220, {
    {K::ListView, int(E::IDC_LIST), "", 6, 6, 348, 140, WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL},
    {K::LText, -1, "Trial No.", 6, 152, 50, 10},
    {K::LText, int(E::IDC_TRIAL), "", 6, 164, 50, 12},
    {K::LText, -1, "Part No.", 62, 152, 50, 10},
    {K::LText, int(E::IDC_PART), "", 62, 164, 50, 12, SS_NOPREFIX},
    {K::LText, -1, "Appraiser", 118, 152, 90, 10},
    {K::LText, int(E::IDC_APPRAISER), "", 118, 164, 90, 12},
    {K::LText, -1, "Measurement", 214, 152, 80, 10},
    {K::Edit, int(E::IDC_MEASUREMENT), "", 214, 162, 80, 12},
    {K::DefPushButton, int(E::IDC_UPDATE_NEXT), "&Update/Next", 300, 162, 54, 14},
    {K::PushButton, int(E::IDC_APPEND), "&Append", 300, 180, 54, 14},
    {K::LText, int(E::IDC_STATUS), "", 6, 202, 230, 10},
    {K::PushButton, IDOK, "OK", 246, 200, 50, 14},
    {K::PushButton, IDCANCEL, "Cancel", 304, 200, 50, 14},
}});

// String resource numbers, parallel to the widths below; OnInitDialog walks both arrays with a
// fixed count of four, and the positions must match the column numbers in GetItemDataText.
constexpr UINT kColumnHeadings[] = {145, 147, 180, 181};
constexpr int kColumnWidths[] = {50, 50, 125, 100};

// Compares instead of subtracting, as an unsigned difference would wrap: 1 - 2 gives a huge
// positive number, while this gives -1.
int Order(unsigned a, unsigned b) { return a < b ? -1 : a > b ? 1 : 0; }
}  // namespace

int CDataEditorList::CompareItems(void* pData1, void* pData2, int column) const {
    const auto* a = static_cast<const CDataEditorRow*>(pData1);
    const auto* b = static_cast<const CDataEditorRow*>(pData2);
    switch (column) {
    case 0: return Order(unsigned(a->m_nTrial), unsigned(b->m_nTrial));
    case 1: return Order(unsigned(a->m_nPart), unsigned(b->m_nPart));
    case 2: {
        const int c = a->m_strAppraiser.compare(b->m_strAppraiser);
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    default: return 0;
    }
}

CString CDataEditorList::GetItemDataText(void* pData, int column) const {
    const auto* row = static_cast<const CDataEditorRow*>(pData);
    if (!row) return CString();
    switch (column) {
    case 0: return FormatString("%d", row->m_nTrial);
    case 1: return FormatString("%d", row->m_nPart);
    case 2: return row->m_strAppraiser;
    // The precision comes from the argument 5, so 1.5 shows as 1.50000.
    case 3: return FormatString("%.*lf", 5, row->m_dValue);
    default: return CString();
    }
}

// The cast back to the row type is needed so that delete runs the destructor of the appraiser
// string.
void CDataEditorList::FreeItemData(void* pData) { delete static_cast<CDataEditorRow*>(pData); }

BEGIN_MESSAGE_MAP(CDataEditor, CDialog)
    ON_NOTIFY(NM_CLICK, IDC_LIST, OnClickList)
    ON_BN_CLICKED(IDC_UPDATE_NEXT, OnUpdateNext)
    ON_BN_CLICKED(IDC_APPEND, OnAppend)
END_MESSAGE_MAP()

CDataEditor::CDataEditor(CWnd* pParent) : CDialog(IDD, pParent) {}

void CDataEditor::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST, m_list);
    DDX_Text(pDX, IDC_TRIAL, m_strTrial);
    DDX_Text(pDX, IDC_PART, m_strPart);
    DDX_Text(pDX, IDC_APPRAISER, m_strAppraiserText);
    DDX_Text(pDX, IDC_MEASUREMENT, m_strMeasurement);
    DDX_Text(pDX, IDC_STATUS, m_strStatus);
}

BOOL CDataEditor::OnInitDialog() {
    // The base call runs the data exchange that attaches m_list to its window, so it must come
    // before any use of the list.
    CDialog::OnInitDialog();
    // Keeps the selected row visibly marked while the focus is in the measurement field.
    m_list.ModifyStyle(0, LVS_SHOWSELALWAYS);
    for (int c = 0; c < 4; ++c) m_list.InsertColumn(c, LoadString(kColumnHeadings[c]).c_str(), LVCFMT_LEFT, kColumnWidths[c]);
    if (CWnd* append = GetDlgItem(IDC_APPEND)) append->ShowWindow(SW_HIDE);
    m_strStatus.Empty();
    const CHeaderAttrib* header = CDataArray::FindStudyHeader(m_pDataArray, m_nStudyKey);
    // The third name stays empty unless the study is opened with three or more appraisers,
    // matching the count FillList uses.
    for (int a = 0; a < 3; ++a)
        m_strAppraiser[a] = header && (a < 2 || m_nAppraisers >= 3) ? header->GetAppraiserName(a + 1) : CString();
    FillList();
    UpdateData(FALSE);
    return TRUE;
}

// Rows run by trial, then appraiser, then part. With 2 trials, 2 appraisers and 10 parts there are
// 40 rows, and index 10 is trial 1, second appraiser, part 1. Without an array or a study header
// the list stays empty.
void CDataEditor::FillList() {
    const CHeaderAttrib* header = CDataArray::FindStudyHeader(m_pDataArray, m_nStudyKey);
    if (!header) return;
    const int appraisers = m_nAppraisers > 2 ? 3 : 2;
    for (int trial = 1; trial <= header->m_nTrials; ++trial)
        for (int a = 0; a < appraisers; ++a)
            for (int part = 1; part <= header->m_nParts; ++part)
                AddOrUpdateRow(-1, trial, part, m_strAppraiser[a],
                               CDataArray::GetReading(m_pDataArray, m_nStudyKey, m_nFeatureNumber, m_nAttributeCode,
                                                      trial, part, m_strAppraiser[a]));
}

int CDataEditor::AddOrUpdateRow(int index, int trial, int part, const CString& appraiser, double value) {
    const int rows = m_list.GetItemCount();
    if (index < 0) index = rows;
    if (index < rows) {
        // Overwrites the record in place, so the list item keeps its pointer and the ownership
        // does not change.
        if (CDataEditorRow* row = m_list.GetRow(index)) *row = {trial, part, appraiser, value};
        m_list.SetItemText(index, 0, m_list.GetItemDataText(m_list.GetRow(index), 0).c_str());
        m_list.Invalidate();
        return index;
    }
    auto* row = new CDataEditorRow{trial, part, appraiser, value};
    const int item = m_list.InsertDataItem(row, -1);
    // The list takes ownership only when the insertion succeeds; otherwise the record is freed
    // here.
    if (item < 0) delete row;
    return item;
}

int CDataEditor::FirstSelectedRow() const { return m_list.GetNextItem(-1, LVNI_SELECTED); }

void CDataEditor::ShowRow(int row) {
    const CDataEditorRow* r = m_list.GetRow(row);
    if (!r) return;
    m_strTrial.Format("%d", r->m_nTrial);
    m_strPart.Format("%d", r->m_nPart);
    m_strAppraiserText = r->m_strAppraiser;
    m_strMeasurement = FormatString("%.*lf", 5, r->m_dValue);
    UpdateData(FALSE);
}

// Selects the whole text so that typing replaces the old value.
void CDataEditor::FocusMeasurement() {
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(IDC_MEASUREMENT))) {
        GotoDlgCtrl(edit);
        edit->SetSel(0, -1);
    }
}

void CDataEditor::OnClickList(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    const int row = FirstSelectedRow();
    // With no row selected the fields keep their contents.
    if (row >= 0) ShowRow(row);
    FocusMeasurement();
}

void CDataEditor::OnUpdateNext() {
    int row = FirstSelectedRow();
    if (row >= 0) {
        // Must come before ShowRow, which overwrites the fields with the next row's values.
        StoreFields(row);
    } else {
        row = 0;
    }
    const int next = row + 1;
    // On the last row the value is still stored, but the selection stays where it is.
    if (next < m_list.GetItemCount()) {
        m_list.SetItemState(row, 0, LVIS_SELECTED | LVIS_FOCUSED);
        m_list.SetItemState(next, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_list.EnsureVisible(next, FALSE);
        ShowRow(next);
    }
    FocusMeasurement();
}

void CDataEditor::OnAppend() { StoreFields(-1); }

// Text that does not start with a number converts to 0, so an empty measurement is stored as 0.0.
int CDataEditor::StoreFields(int index) {
    UpdateData(TRUE);
    return AddOrUpdateRow(index, std::atoi(m_strTrial.c_str()), std::atoi(m_strPart.c_str()), m_strAppraiserText,
                          std::strtod(m_strMeasurement.c_str(), nullptr));
}

void CDataEditor::OnOK() {
    // Writes every row, changed or not, from the records and not from the edit field: a typed
    // value counts only after Update/Next. UpdateReading takes part before trial, the reverse of
    // GetReading and of the row's own order.
    for (int i = 0; i < m_list.GetItemCount(); ++i)
        if (const CDataEditorRow* r = m_list.GetRow(i))
            CDataArray::UpdateReading(m_pDataArray, m_nStudyKey, m_nFeatureNumber, m_nAttributeCode, r->m_nPart,
                                      r->m_nTrial, r->m_strAppraiser, r->m_dValue);
    EndDialog(IDOK);
}

}  // namespace ornrepro
