/*
 * Shows the project's charts in one list, grouped by axis, and edits the project directly, so
 * closing with Cancel takes nothing back. Each list line carries a chart number or a negative
 * marker as item data, which is how a line finds its chart. LoadLine brings a chart into the name
 * and axis controls and Commit writes them back to the selected line's chart; Step does both in
 * turn. FillChartList rebuilds the list after a change and drops the selection, so m_nLine
 * remembers the place.
 */
#include "projectsetup.h"
#include <algorithm>
#include "framework/gui/controls.h"
#include "orncalibrationdoc.h"
#include "resource.h"

// The range entry needs IDC_COUNT_X to IDC_COUNT_Z to be consecutive numbers; OnCount gets the
// axis from the offset.
BEGIN_MESSAGE_MAP(CChartProjectSetup, CDialog)
    ON_LBN_SELCHANGE(IDC_CHART_LIST, OnSelectLine)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_COUNT_X, IDC_COUNT_Z, OnCount)
    ON_BN_CLICKED(IDC_SETUP_NEXT, OnNext)
    ON_BN_CLICKED(IDC_SETUP_PREVIOUS, OnPrevious)
END_MESSAGE_MAP()

namespace {
// Indexed by m_nAxis, as is kAxisHeadings, so both must keep the order X, Y, Z.
const UINT kAxisCaptions[3] = {IDS_X_AXIS, IDS_Y_AXIS, IDS_Z_AXIS};
const UINT kAxisHeadings[3] = {IDS_X_CHARTS, IDS_Y_CHARTS, IDS_Z_CHARTS};
}  // namespace

CChartProjectSetup::CChartProjectSetup(COrnCalibrationDoc* pDoc, CWnd* pParent)
    : CDialog(IDD_PROJECT_SETUP, pParent), m_pDoc(pDoc) {}

// The count boxes offer 1 to 10, so an axis cannot be brought down to no charts here. They start
// without a selection and do not show the present counts.
BOOL CChartProjectSetup::OnInitDialog() {
    CDialog::OnInitDialog();
    for (UINT id = IDC_COUNT_X; id <= IDC_COUNT_Z; ++id)
        if (auto* box = dynamic_cast<CComboBox*>(GetDlgItem(int(id))))
            for (int n = 1; n <= 10; ++n) box->SetItemData(box->AddString(FormatString("%d", n).c_str()), DWORD_PTR(n));
    CheckRadioButton(IDC_AXIS_X, IDC_AXIS_Z, IDC_AXIS_X);
    m_nLine = 0;
    FillChartList();
    return TRUE;
}

// The position in angle brackets restarts at 0 for each axis and is not the chart number: the
// second Y chart shows <1> whatever its number. The number goes into the item data. A chart with
// an axis outside 0 to 2 gets no line.
void CChartProjectSetup::FillChartList() {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_CHART_LIST));
    if (!list || !m_pDoc) return;
    list->ResetContent();
    auto add = [list](const CString& text, int value) { list->SetItemData(list->AddString(text.c_str()), DWORD_PTR(value)); };
    for (int axis = 0; axis < 3; ++axis) {
        if (axis > 0 && !m_pDoc->m_Charts.empty()) add("", kEmptyLine);
        add(OcLoadString(kAxisHeadings[axis]), kHeadingLine);
        add(OcLoadString(IDS_DASHES), kHeadingLine);
        int position = 0;
        for (const CDocData& chart : m_pDoc->m_Charts.m_Charts)
            if (chart.m_nAxis == axis)
                add(FormatString("%s  <%d>  %s", chart.m_strName.c_str(), position++, OcLoadString(kAxisCaptions[axis]).c_str()),
                    chart.m_nChartNumber);
        add("", kEmptyLine);
    }
}

BOOL CChartProjectSetup::LoadLine(int line) {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_CHART_LIST));
    if (!list || line < 0 || line >= list->GetCount()) return FALSE;
    // The markers -20 and -10 survive the trip through DWORD_PTR and back to int, and IsChartLine
    // then keeps them away from Find.
    const int number = int(list->GetItemData(line));
    const CDocData* chart = IsChartLine(number) ? m_pDoc->m_Charts.Find(number) : nullptr;
    if (!chart) return FALSE;
    m_strName = chart->m_strName;
    m_nAxis = chart->m_nAxis;
    SetDlgItemText(IDC_CHART_NAME, m_strName.c_str());
    if (m_nAxis >= 0 && m_nAxis <= 2) CheckRadioButton(IDC_AXIS_X, IDC_AXIS_Z, IDC_AXIS_X + UINT(m_nAxis));
    return TRUE;
}

void CChartProjectSetup::FocusName() {
    if (auto* name = dynamic_cast<CEdit*>(GetDlgItem(IDC_CHART_NAME))) {
        GotoDlgCtrl(name);
        // Selects the whole name, so that typing replaces it.
        name->SetSel(0, -1);
    }
}

// There is no Commit here, because the selection has already moved: it would write the old line's
// name to the newly picked chart.
void CChartProjectSetup::OnSelectLine() {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_CHART_LIST));
    if (list && LoadLine(list->GetCurSel())) FocusName();
}

void CChartProjectSetup::OnCount(UINT id) {
    auto* box = dynamic_cast<CComboBox*>(GetDlgItem(int(id)));
    if (!box || box->GetCurSel() < 0 || !m_pDoc) return;
    const int axis = int(id - IDC_COUNT_X);
    const int wanted = int(box->GetItemData(box->GetCurSel()));
    const int present = m_pDoc->m_Charts.CountAxisCharts(axis);
    if (present < wanted) {
        // With 2 charts present and 5 wanted, i runs over 2, 3 and 4 and three charts are made. An
        // equal count changes nothing.
        for (int i = present; i < wanted; ++i) {
            m_pDoc->CreateChart(axis, TRUE);
            m_pDoc->UpdateAllViews(nullptr);
        }
        m_pDoc->m_Charts.FixAllAxes();
    } else if (wanted < present) {
        m_pDoc->m_Charts.TrimAxisCharts(axis, wanted);
    }
    if (wanted != present) FillChartList();
}

void CChartProjectSetup::Commit() {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_CHART_LIST));
    if (!list || !m_pDoc) return;
    GetDlgItemText(IDC_CHART_NAME, m_strName);
    const int checked = GetCheckedRadioButton(IDC_AXIS_X, IDC_AXIS_Z);
    // GetCheckedRadioButton gives 0 when no button is checked, which is taken as the X-Axis.
    m_nAxis = checked ? int(UINT(checked) - IDC_AXIS_X) : 0;
    // Remembered before FillChartList empties the list and with it the selection; Step goes on
    // from here.
    m_nLine = list->GetCurSel();
    if (m_nLine < 0) return;
    const int number = int(list->GetItemData(m_nLine));
    CDocData* chart = IsChartLine(number) ? m_pDoc->m_Charts.Find(number) : nullptr;
    if (!chart) return;
    chart->m_strName = m_strName;
    chart->m_nAxis = m_nAxis;
    FillChartList();
}

void CChartProjectSetup::Step(int step) {
    Commit();
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_CHART_LIST));
    if (!list) return;
    const int last = list->GetCount() - 1;
    // Down from the line after the remembered one (the first with none), up from the line before it.
    int line = step > 0 ? (m_nLine < 0 ? 0 : std::min(m_nLine + 1, last)) : m_nLine - 1;
    // Headings and empty lines fail in LoadLine and are passed over, so one step can cross from
    // one axis to the next.
    for (; line >= 0 && line <= last; line += step)
        if (LoadLine(line)) {
            list->SetCurSel(line);
            FocusName();
            return;
        }
    // No chart line is selected at this point, so the next Commit does not write the emptied name
    // to a chart.
    SetDlgItemText(IDC_CHART_NAME, "");
}

void CChartProjectSetup::OnOK() {
    Commit();
    CDialog::OnOK();
}
