/*
 * Shows the features of a borrowed list as rows and gives the picked range back as two positions
 * in that list. Fill makes the rows with the feature number in the first column; later steps read
 * the number back from there, because skipped features make row and number differ. In export mode
 * a click in the list updates the From and To fields, and typing in the fields updates the
 * selection. OnOK takes the range from the selection, not from the fields, and the list must
 * outlive the use of the positions.
 */
#include "selectrangedlg.h"
#include <cstdlib>
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/enttp.h"

IMPLEMENT_DYNAMIC(CSelectRangeDlg, CDialogDefault)

namespace {
constexpr int kStylusCheckMethod = 1455;

const CDialogTemplateRegistration kTemplate(
    {CSelectRangeDlg::IDD,
     "Select Range",
     300,
     200,
     {
         {DlgItemKind::ListView, CSelectRangeDlg::IDC_LIST, "", 7, 7, 286, 130},
         {DlgItemKind::LText, -1, "Library Name:", 7, 144, 50, 9},
         {DlgItemKind::Edit, CSelectRangeDlg::IDC_NAME, "", 60, 142, 233, 12},
         {DlgItemKind::LText, -1, "From:", 7, 162, 25, 9},
         {DlgItemKind::Edit, CSelectRangeDlg::IDC_FROM, "", 35, 160, 40, 12},
         {DlgItemKind::LText, -1, "To:", 85, 162, 20, 9},
         {DlgItemKind::Edit, CSelectRangeDlg::IDC_TO, "", 105, 160, 40, 12},
         {DlgItemKind::DefPushButton, IDOK, "&Export", 180, 180, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 243, 180, 50, 14},
     }});

// 1: a row with a check box, 0: a row without, -1: no row.
int RowKind(const ent_tp& f) {
    switch (f.kind) {
    case 1: case 2: case 4: case 8: case 16: case 32: case 64: case kKindThread: return 1;
    case kKindDistance: return 0;
    case kKindStep: return f.GetStepCode() == kStepPcsStatusOff ? 1 : 0;
    case kKindSlot: return f.method == 'I' ? 1 : 0;
    case kKindStylus: return f.methodId == kStylusCheckMethod ? -1 : 0;
    default: return -1;
    }
}
}  // namespace

BEGIN_MESSAGE_MAP(CSelectRangeDlg, CDialogDefault)
    ON_NOTIFY(NM_CLICK, IDC_LIST, OnListClick)
    ON_EN_CHANGE(IDC_FROM, OnRangeChange)
    ON_EN_CHANGE(IDC_TO, OnRangeChange)
    ON_UPDATE_COMMAND_UI(IDOK, OnUpdateOK)
END_MESSAGE_MAP()

CSelectRangeDlg::CSelectRangeDlg(int mode, const CObList* features, CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_nMode(mode), m_pFeatures(features) {}

void CSelectRangeDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST, m_list);
    DDX_Text(pDX, IDC_NAME, m_strName);
}

BOOL CSelectRangeDlg::OnInitDialog() {
    // m_list is attached through DoDataExchange, so the base initialisation has to come before the
    // first use of the list.
    const BOOL result = CDialogDefault::OnInitDialog();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    m_list.SetOption3(m_nMode == kExport);
    if (m_nMode == kUpdate) {
        for (int id : {int(IDC_FROM), int(IDC_TO)})
            if (CWnd* edit = GetDlgItem(id)) edit->EnableWindow(FALSE);
        SetDlgItemText(IDOK, AfxLoadString(IDS_UPDATE).c_str());
    }
    if (!m_pFeatures) {
        // Closing here keeps Fill from following a null list.
        EndDialog(IDCANCEL);
        return result;
    }
    m_list.InsertColumn(0, "", LVCFMT_LEFT, 80);
    m_list.InsertColumn(1, "Description", LVCFMT_LEFT, 200);
    Fill();
    UpdateData(FALSE);
    return result;
}

void CSelectRangeDlg::Fill() {
    m_nFeatureCount = 0;
    for (POSITION pos = m_pFeatures->GetHeadPosition(); pos;) {
        const auto* f = static_cast<const ent_tp*>(m_pFeatures->GetNext(pos));
        // Tested before numberless steps are skipped, so an entry step with number 0 still gives
        // the name. With several entries the last one wins.
        if (f->GetStepCode() == kStepLibraryEntry) m_strName = f->GetStepText();
        if (f->featureNumber == 0) continue;
        const int kind = RowKind(*f);
        if (kind < 0) continue;
        const int row = m_list.InsertItem(m_list.GetItemCount(), FormatString("%d", int(f->featureNumber)).c_str());
        m_list.SetItemText(row, 1, f->GetDescription(true, true, true, 0, false, false).c_str());
        // The row kind doubles as the state image index: 1 is the empty check box, 0 takes the box
        // away.
        m_list.SetItemState(row, INDEXTOSTATEIMAGEMASK(UINT(kind)), LVIS_STATEIMAGEMASK);
        // The highest number listed, not a count of rows; SelectFromTo uses it as the open end.
        if (f->featureNumber > m_nFeatureCount) m_nFeatureCount = f->featureNumber;
    }
}

void CSelectRangeDlg::SelectedBounds(int& first, int& last) const {
    first = last = m_list.GetNextItem(-1, LVNI_SELECTED);
    // Gaps do not matter: with rows 2, 5 and 6 selected, first is 2 and last is 6.
    for (int row = first; row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED)) last = row;
}

// 0 can stand for "no row" because Fill gives a feature numbered 0 no row.
int CSelectRangeDlg::RowNumber(int row) const { return row < 0 ? 0 : std::atoi(m_list.GetItemText(row, 0).c_str()); }

void CSelectRangeDlg::OnListClick(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    if (m_nMode != kExport) return;
    int first = -1, last = -1;
    SelectedBounds(first, last);
    const int from = RowNumber(first), to = RowNumber(last);
    // The fields show the rows picked; read back as a typed range they would pick others.
    m_bShowingPick = true;
    SetDlgItemText(IDC_FROM, FormatString("%d", from).c_str());
    SetDlgItemText(IDC_TO, FormatString("%d", to).c_str());
    m_bShowingPick = false;
    m_nFrom = from;
    m_nTo = to;
}

void CSelectRangeDlg::OnRangeChange() {
    if (m_nMode != kExport || m_bShowingPick) return;
    CString from, to;
    GetDlgItemText(IDC_FROM, from);
    GetDlgItemText(IDC_TO, to);
    m_nFrom = std::atoi(from.c_str());
    m_nTo = std::atoi(to.c_str());
    SelectFromTo();
}

void CSelectRangeDlg::SelectFromTo() {
    if (m_nFrom == 0) return;
    const int to = m_nTo == 0 ? m_nFeatureCount : m_nTo;
    // Runs at each keystroke: with From 10, typing 12 into To first gives 1, which leaves the
    // selection alone, and then 12, which selects 10 to 12.
    if (to < m_nFrom) return;
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        const int number = RowNumber(row);
        m_list.SetItemState(row, number >= m_nFrom && number <= to ? LVIS_SELECTED : 0, LVIS_SELECTED);
    }
}

bool CSelectRangeDlg::IsOkAllowed() {
    CString name;
    GetDlgItemText(IDC_NAME, name);
    return !name.IsEmpty() && (m_nMode != kExport || m_list.GetSelectedCount() > 0);
}

void CSelectRangeDlg::OnUpdateOK(CCmdUI* pCmdUI) { pCmdUI->Enable(IsOkAllowed()); }

POSITION CSelectRangeDlg::FindFeature(int number) const {
    for (POSITION pos = m_pFeatures->GetHeadPosition(); pos;) {
        // GetNext moves pos on, so the position of the node is kept before the call.
        const POSITION at = pos;
        if (static_cast<const ent_tp*>(m_pFeatures->GetNext(pos))->featureNumber == number) return at;
    }
    return nullptr;
}

void CSelectRangeDlg::OnOK() {
    if (!IsOkAllowed() || !UpdateData(TRUE)) return;
    int first = -1, last = -1;
    SelectedBounds(first, last);
    const int firstNumber = RowNumber(first), lastNumber = RowNumber(last);
    // Update mode can be confirmed with no row selected; both positions then stay null.
    if (firstNumber != 0 && lastNumber != 0) {
        m_firstPos = FindFeature(firstNumber);
        m_lastPos = FindFeature(lastNumber);
    }
    // With several boxes ticked the last row's number remains; with none, m_nTicked keeps its
    // value.
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        if (m_list.GetCheck(row)) m_nTicked = RowNumber(row);
    EndDialog(IDOK);
}
