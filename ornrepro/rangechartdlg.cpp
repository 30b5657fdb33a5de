/*
 * Plots the part ranges of the ticked appraisers in a chart control that is created inside the
 * dialog. The caller sets the data source, study key, feature, attribute and number of operators
 * before the dialog opens, and OnInitDialog then creates the chart, presets the ticks and draws. A
 * click on an appraiser box reads the controls back and draws again. DrawChart works in two
 * passes: the first finds the common extremes for the axes, the second adds the points.
 */
#include "rangechartdlg.h"
#include <algorithm>
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "dataarray.h"

namespace ornrepro {

namespace {
using K = DlgItemKind;
using R = CRangeChartDlg;

const CDialogTemplateRegistration kRangeChart({R::IDD, "Ornvir Gage R&R - Charts", 400, 230, {
    {K::GroupBox, -1, "Graph Type", 6, 4, 90, 46},
    {K::RadioButton, int(R::IDC_RANGE), "&Range", 14, 18, 70, 10, WS_GROUP | WS_TABSTOP},
    {K::RadioButton, int(R::IDC_MEASUREMENTS), "Measurements", 14, 32, 70, 10},
    {K::GroupBox, -1, "Select Appraiser", 6, 56, 90, 60},
    {K::CheckBox, int(R::IDC_APPRAISER1), "Check1", 14, 70, 70, 10},
    {K::CheckBox, int(R::IDC_APPRAISER2), "Check2", 14, 84, 70, 10},
    {K::CheckBox, int(R::IDC_APPRAISER3), "Check3", 14, 98, 70, 10},
    {K::DefPushButton, IDOK, "OK", 6, 192, 50, 14},
    {K::PushButton, IDCANCEL, "Cancel", 6, 210, 50, 14},
}});

// The control numbers are not consecutive, so this table, not arithmetic on the first number,
// leads from an appraiser index to its box.
constexpr int kBoxes[] = {R::IDC_APPRAISER1, R::IDC_APPRAISER2, R::IDC_APPRAISER3};
}  // namespace

BEGIN_MESSAGE_MAP(CRangeChartDlg, CDialog)
    ON_BN_CLICKED(IDC_APPRAISER1, OnAppraiserBox)
    ON_BN_CLICKED(IDC_APPRAISER2, OnAppraiserBox)
    ON_BN_CLICKED(IDC_APPRAISER3, OnAppraiserBox)
END_MESSAGE_MAP()

CRangeChartDlg::CRangeChartDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CRangeChartDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // The radio group maps to its zero-based position: 0 for the range button, which opens the
    // group with WS_GROUP, and 1 for the other.
    DDX_Radio(pDX, IDC_RANGE, m_nGraphType);
    for (int a = 0; a < 3; ++a) DDX_Check(pDX, kBoxes[a], m_bAppraiser[a]);
}

BOOL CRangeChartDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CRect chartRect(104, 6, 394, 224);
    // The rectangle is in dialog units like the template; Create needs it in pixels.
    MapDialogRect(&chartRect);
    if (!m_chart.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_BORDER, chartRect, this, IDC_CHART)) {
        AfxMessageBox("The chart control cannot be created.", MB_OK | MB_ICONEXCLAMATION);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // The ticks are set afresh at each opening, whatever the caller stored. With two operators the
    // third box is both cleared and hidden, so it cannot take part in the drawing.
    m_bAppraiser[0] = m_bAppraiser[1] = 1;
    m_bAppraiser[2] = m_nOperators > 2;
    if (CWnd* third = GetDlgItem(IDC_APPRAISER3)) third->ShowWindow(m_nOperators > 2 ? SW_SHOW : SW_HIDE);
    UpdateData(FALSE);
    if (m_nGraphType == 0) DrawChart();
    return TRUE;
}

void CRangeChartDlg::OnAppraiserBox() {
    UpdateData(TRUE);
    if (m_nGraphType == 0) DrawChart();
}

void CRangeChartDlg::DrawChart() {
    if (m_nGraphType != 0) return;
    // Unticking the last box ticks the first one again, so the chart has an appraiser to show.
    if (!m_bAppraiser[0] && !m_bAppraiser[1] && !m_bAppraiser[2]) {
        m_bAppraiser[0] = 1;
        UpdateData(FALSE);
    }
    const CHeaderAttrib* header = CDataArray::FindStudyHeader(m_pDataArray, m_nStudyKey);
    // Without a study header no part is plotted and the appraiser names stay empty.
    const int parts = header ? header->m_nParts : 0;
    const int plotted = std::min(m_nOperators, 3);
    // The start values lie the wrong way round so that the first real extremes replace both.
    // Ranges of 0.01 to 0.04 and 0.02 to 0.07 then give an axis from 0.01 to 0.07.
    double smallest = 1000000.0, largest = -1000000.0;
    for (int a = 0; a < plotted; ++a) {
        if (!m_bAppraiser[a] || !m_pDataArray) continue;
        m_pDataArray->AppraiserRangeExtremes(m_nStudyKey, m_nFeatureNumber, m_nAttributeCode,
                                             header ? header->GetAppraiserName(a + 1) : CString(), m_dSmallest,
                                             m_dLargest);
        smallest = std::min(smallest, m_dSmallest);
        largest = std::max(largest, m_dLargest);
    }
    m_chart.SetYaxisLow(smallest, TRUE);
    m_chart.SetYaxisHigh(largest, TRUE);
    m_chart.SetXaxisLow(0.0, TRUE);
    // Counts all operators, ticked or not, so the scale holds still while boxes change: 10 parts
    // and 3 operators reach 30.
    m_chart.SetXaxisHigh(double(parts) * m_nOperators, TRUE);
    m_chart.SetChartToBars(FALSE);
    // Drops the points of the previous drawing, to which the new ones would otherwise be added.
    m_chart.DeleteAll();
    // The appraisers stand side by side: the running number carries on from one to the next.
    int x = 0;
    for (int a = 0; a < plotted; ++a) {
        if (!m_bAppraiser[a] || !m_pDataArray) continue;
        const CString name = header ? header->GetAppraiserName(a + 1) : CString();
        for (int part = 1; part <= parts; ++part) {
            bool above = false;
            const double range = m_pDataArray->PartRange(m_nStudyKey, m_nFeatureNumber, m_nAttributeCode, part, name,
                                                         0.0, above);
            // Unticked appraisers leave no gap: with 10 parts and appraisers 1 and 3 ticked, they
            // take 1 to 10 and 11 to 20. The note below uses the same number as its point.
            ++x;
            m_chart.AddDataPoint(1, double(x), range);
            m_chart.AddIndexedNote(short(x), FormatString("%s Part%d", name.c_str(), part).c_str());
        }
    }
}

}  // namespace ornrepro
