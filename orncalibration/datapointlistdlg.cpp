/*
 * Edits a copy of the document's points that lives in the list control; the document changes only
 * when SaveList hands the rows back. The two edit fields feed m_strLaser and m_strDRO through
 * their change notices, and SetRowFromTexts builds a row from those strings. m_bValidation tells
 * which of the two lists is shown, and m_bChanged decides whether switching lists or pressing OK
 * asks about saving.
 */
#include "datapointlistdlg.h"
#include <cstdlib>
#include "framework/gui/ddx.h"
#include "framework/gui/msgbox.h"
#include "mainfrm.h"
#include "orncalibrationdoc.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CDataPointListDlg, CDialog)
    ON_EN_CHANGE(IDC_POINTS_LASER, OnLaserChange)
    ON_EN_CHANGE(IDC_POINTS_DRO, OnDroChange)
    ON_NOTIFY(NM_CLICK, IDC_CHART_LIST, OnSelectRow)
    ON_BN_CLICKED(IDC_POINTS_INSERT, OnInsert)
    ON_BN_CLICKED(IDC_POINTS_UPDATE, OnUpdateRow)
    ON_BN_CLICKED(IDC_POINTS_DELETE, OnDeleteRow)
    ON_BN_CLICKED(IDC_POINTS_SWITCH, OnSwitch)
END_MESSAGE_MAP()

CDataPointListDlg::CDataPointListDlg(COrnCalibrationDoc* pDoc, CWnd* pParent)
    : CDialog(IDD_DATA_POINTS, pParent), m_pDoc(pDoc) {}

void CDataPointListDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // This ties m_List to its window, so the base OnInitDialog must run before columns are added.
    DDX_Control(pDX, IDC_CHART_LIST, m_List);
}

BOOL CDataPointListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_List.InsertColumn(0, "Laser Value", LVCFMT_LEFT, 100);
    m_List.InsertColumn(1, "DRO", LVCFMT_LEFT, 100);
    m_List.InsertColumn(2, "Difference", LVCFMT_LEFT, 100);
    m_List.ModifyStyle(0, LVS_SHOWSELALWAYS);
    GetDlgItem(IDC_POINTS_UPDATE)->EnableWindow(FALSE);
    GetDlgItem(IDC_POINTS_DELETE)->EnableWindow(FALSE);
    m_bChanged = FALSE;
    m_bValidation = FALSE;
    ShowList();
    SetDlgItemText(IDC_POINTS_TITLE, "Calibration Data List");
    return TRUE;
}

void CDataPointListDlg::ShowList() {
    // Without a document the rows stay empty, and the list is shown empty with a total of 0.
    std::vector<CCalDataPoint> rows;
    if (m_pDoc) {
        if (m_bValidation) m_pDoc->CopyValidationRows(rows);
        else m_pDoc->CopyCalibrationRows(rows);
    }
    m_List.ShowPoints(rows);
    ShowTotal();
}

void CDataPointListDlg::ShowTotal() { SetDlgItemText(IDC_POINTS_TOTAL, FormatString("%d", m_List.GetItemCount()).c_str()); }

void CDataPointListDlg::SetRowFromTexts(int row) {
    const double laser = std::atof(m_strLaser.c_str());
    const double dro = std::atof(m_strDRO.c_str());
    // A negative index also adds a row.
    if (row < 0 || row >= m_List.GetItemCount()) m_List.InsertRow(laser, dro);
    else m_List.SetRow(row, laser, dro);
    ShowTotal();
}

void CDataPointListDlg::OnLaserChange() { GetDlgItemText(IDC_POINTS_LASER, m_strLaser); }

void CDataPointListDlg::OnDroChange() { GetDlgItemText(IDC_POINTS_DRO, m_strDRO); }

void CDataPointListDlg::OnSelectRow(NMHDR*, LRESULT* pResult) {
    // A click beside the rows gives -1. Update and Delete may still be enabled then, but their
    // handlers return on a negative row.
    const int row = m_List.GetNextItem(-1, LVNI_SELECTED);
    if (row != m_nRow) m_nRow = row;
    if (row >= 0) {
        // Setting the edits raises their change notices, which carry the row's values into
        // m_strLaser and m_strDRO for a later update.
        SetDlgItemText(IDC_POINTS_LASER, m_List.GetCellText(row, 0).c_str());
        SetDlgItemText(IDC_POINTS_DRO, m_List.GetCellText(row, 1).c_str());
        GetDlgItem(IDC_POINTS_UPDATE)->EnableWindow(TRUE);
        GetDlgItem(IDC_POINTS_DELETE)->EnableWindow(TRUE);
    }
    *pResult = 0;
}

void CDataPointListDlg::OnInsert() {
    // The item count is one past the last row, which makes SetRowFromTexts add a row instead of
    // changing one.
    SetRowFromTexts(m_List.GetItemCount());
    m_List.SortByLaser();
    m_bChanged = TRUE;
}

void CDataPointListDlg::OnUpdateRow() {
    if (m_nRow < 0) return;
    SetRowFromTexts(m_nRow);
    m_List.SortByLaser();
    m_bChanged = TRUE;
    // The edits show the texts that made the row, not the row now at that place.
    const CString laser = m_strLaser, dro = m_strDRO;
    SetDlgItemText(IDC_POINTS_LASER, laser.c_str());
    SetDlgItemText(IDC_POINTS_DRO, dro.c_str());
}

void CDataPointListDlg::OnDeleteRow() {
    if (m_nRow < 0 || m_nRow >= m_List.GetItemCount()) return;
    m_List.DeleteItem(m_nRow);
    // No row counts as chosen after a delete, so the row that moves up into its place needs a
    // click before it can be changed.
    m_nRow = -1;
    m_bChanged = TRUE;
    GetDlgItem(IDC_POINTS_UPDATE)->EnableWindow(FALSE);
    GetDlgItem(IDC_POINTS_DELETE)->EnableWindow(FALSE);
    ShowTotal();
}

void CDataPointListDlg::AskToSave() {
    if (!m_bChanged) return;
    const char* question = m_bValidation ? "Save the changes to the Validation Data List?"
                                         : "Save the changes to the Calibration Data List?";
    if (AfxMessageBox(question, MB_YESNO) == IDYES) SaveList();
}

void CDataPointListDlg::SaveList() {
    if (!m_pDoc) return;
    if (CMainFrame* frame = GetMainFrame()) frame->m_Chart.DeleteAll();
    m_pDoc->StorePoints(m_bValidation, m_List.ReadPoints());
}

void CDataPointListDlg::OnSwitch() {
    // The question must come first: both its wording and the target of SaveList depend on
    // m_bValidation, and the rows are still in the list.
    AskToSave();
    m_List.DeleteAllItems();
    m_bValidation = !m_bValidation;
    ShowList();
    SetDlgItemText(IDC_POINTS_TITLE, m_bValidation ? "Validation Data List" : "Calibration Data List");
    // This also follows a No, so the refused edits are dropped and not asked about again.
    m_bChanged = FALSE;
}

void CDataPointListDlg::OnOK() {
    AskToSave();
    CDialog::OnOK();
    // The views are told after any save, so they draw from the stored points; they are told after
    // a No as well.
    if (m_pDoc) m_pDoc->UpdateAllViews(nullptr);
}
