/*
 * Shows combined views and charts in one list box and turns the selected line into a result or an
 * edit. FillList stores an identifier with each line, SelectedValue reads it back, and the OK,
 * delete and rename handlers start from it. Delete and rename change the document at once, so
 * leaving without OK does not undo them.
 */
#include "selectchart.h"
#include "chartname.h"
#include "framework/gui/controls.h"
#include "framework/gui/msgbox.h"
#include "orncalibrationdoc.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CSelectChart, CDialog)
    ON_LBN_DBLCLK(IDC_CHART_LIST, OnOK)
    ON_BN_CLICKED(IDC_SELECT_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_SELECT_RENAME, OnRename)
END_MESSAGE_MAP()

namespace {
const char* const kGroupAxes[4] = {"X-Axis", "Y-Axis", "Z-Axis", "Combined Axes"};
}  // namespace

CSelectChart::CSelectChart(COrnCalibrationDoc* pDoc, CWnd* pParent) : CDialog(IDD_SELECT_CHART, pParent), m_pDoc(pDoc) {}

BOOL CSelectChart::OnInitDialog() {
    CDialog::OnInitDialog();
    FillList();
    return TRUE;
}

void CSelectChart::FillList() {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_CHART_LIST));
    if (!list || !m_pDoc) return;
    list->ResetContent();
    auto add = [list](const CString& text, int value) { list->SetItemData(list->AddString(text.c_str()), DWORD_PTR(value)); };
    bool groups = false;
    for (int g = 0; g < 4; ++g) {
        CChartFlags layout;
        layout.SetFlags(m_pDoc->m_nGroupLayouts[g]);
        if (!layout.IsSet()) continue;
        // Views carry 10000 to 10003, so the Y-Axis view (g = 1) is 10001; chart numbers must stay
        // below 10000.
        add(FormatString("%s  <%s>", layout.GetName().c_str(), kGroupAxes[g]), 10000 + g);
        groups = true;
    }
    if (groups) add("", kSeparatorLine);
    int n = 0;
    // The number in angle brackets is the position counted from 0, while the stored value is the
    // chart number.
    for (const CDocData& chart : m_pDoc->m_Charts.m_Charts)
        add(FormatString("%s  <%d>  %s", chart.m_strName.c_str(), n++, chart.GetAxisName().c_str()), chart.m_nChartNumber);
}

BOOL CSelectChart::SelectedValue(int& value) const {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_CHART_LIST));
    const int line = list ? list->GetCurSel() : -1;
    if (line < 0) return FALSE;
    value = int(list->GetItemData(line));
    // The separator's value has been written by now, so callers must test the result before using
    // it.
    return value != kSeparatorLine;
}

void CSelectChart::OnOK() {
    int value = 0;
    if (!SelectedValue(value)) return;
    m_nChosen = value;
    EndDialog(IDOK);
}

void CSelectChart::OnDelete() {
    int value = 0;
    if (!SelectedValue(value) || !m_pDoc) return;
    if (m_pDoc->m_Charts.size() <= 1) {
        AfxMessageBox("You can not delete this chart. There must be one in the view.", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (AfxMessageBox("Are you sure you want to delete this chart?", MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) return;
    m_pDoc->m_Charts.RemoveChart(value);
    FillList();
}

void CSelectChart::OnRename() {
    int value = 0;
    // A view's name comes from its layout, so only charts can be renamed.
    if (!SelectedValue(value) || value >= 10000 || !m_pDoc) return;
    CDocData* chart = m_pDoc->m_Charts.Find(value);
    if (!chart) return;
    CChartName dlg(this);
    dlg.SetName(chart->m_strName);
    if (dlg.DoModal() != IDOK || dlg.GetName() == chart->m_strName) return;
    chart->m_strName = dlg.GetName();
    FillList();
}
