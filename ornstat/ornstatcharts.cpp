// Chart selection and the seven displays: each sends its call sequence to the chart control and fills
// the information panel under it.
#include "framework/core/profile.h"
#include "framework/gui/msgbox.h"
#include "ornstatdlg.h"
#include "ornstatstrings.h"

namespace {
constexpr const char* kSection = "OrnStat";

UINT TitleOf(UINT id) {
    const UINT name = COrnStatDlg::ChartNameId(id);
    return name ? name : 102;
}

// The level lines' types, in the order the figures hold them.
constexpr short kLevelTypes[4] = {1, 2, -1, -2};
}  // namespace

CString COrnStatDlg::Value(double v) const { return FormatString("%.*lf", m_precision, v); }

// A figure without a value gives an empty text, so the panel shows a blank instead of a zero.
CString COrnStatDlg::Value(const Figure& v) const { return v ? Value(*v) : CString(); }

CString COrnStatDlg::Pair(const Figure& a, const Figure& b) const {
    return FormatString("%s / %s", Value(a).c_str(), Value(b).c_str());
}

void COrnStatDlg::Cell(int row, int column, UINT labelId, const CString& value) {
    Cell(row, column, OrnStatString(labelId), value);
}

// A column takes ten entries of m_panel, five labels and then their five values. Row 2 of column 2
// has its label in entry 11 and its value in entry 16, which DoDataExchange shows in controls 1028
// and 1033. Rows must stay within 1 to 5: a label for row 6 would land on the value of row 1.
void COrnStatDlg::Cell(int row, int column, const CString& label, const CString& value) {
    m_panel[(column - 1) * 10 + row - 1] = label;
    m_panel[(column - 1) * 10 + 5 + row - 1] = value;
}

void COrnStatDlg::SubgroupCells(int firstRow, const SubgroupFigures& f) {
    Cell(firstRow, 1, 138, FormatString("%d - %d", f.firstUsed, f.lastUsed));
    Cell(firstRow + 1, 1, 139, FormatString("%d", f.subgroupCount));
    Cell(firstRow + 2, 1, 140, FormatString("%d", f.subgroupSize));
}

// The header is found by the item's text, so a characteristic's item has to show the header's
// name. Without a working copy the result is null; the draw methods return on null and leave the
// chart as ResetChart made it.
COrnStatObject* COrnStatDlg::WorkingHeader(HTREEITEM item) const {
    return m_work ? m_work->FindHeaderObject(m_tree.GetItemText(item)) : nullptr;
}

BOOL COrnStatDlg::OnChartCommand(UINT id) {
    ShowChart(id);
    return TRUE;
}

// Draws a chart for the selected characteristic and makes it the current one. The result is 0
// while the tree is being rebuilt or when the remembered item is no longer in it, else 1, even if
// the data were too few to draw.
BOOL COrnStatDlg::ShowChart(UINT id) {
    if (m_treeRebuild) return 0;
    // The controls are read first because UpdateData(FALSE) at the end writes the exchanged
    // members back; a date typed in the meantime would otherwise be replaced by the older value.
    UpdateData(TRUE);
    HTREEITEM item = GetSelectedHeaderItem();
    if (!m_tree.GetSelectedItem()) {
        if (m_selectedNumber < 0) {
            // The selection handler draws the chart of the item it now gets.
            if (HTREEITEM root = m_tree.GetRootItem()) m_tree.SelectItem(root);
            return 1;
        }
        item = nullptr;
        for (HTREEITEM i = m_tree.GetRootItem(); i && !item; i = m_tree.GetNextSiblingItem(i))
            if (long(m_tree.GetItemData(i)) == m_selectedNumber) item = i;
        if (!item) return 0;
    }
    m_currentChart = id;
    CString name = m_tree.GetItemText(item);
    // Set before the drawing, since DrawHistogramChart files its cells under this name.
    m_characteristicName = name;
    m_selection = name;
    // Clearing comes before the drawing: a draw method that stops early then leaves no points or
    // panel values of the previous chart.
    ResetChart();
    ClearChartPanel();
    m_chart.SetChartForHistogram(FALSE);
    switch (id) {
    case 104: DrawXBarChart(item); break;
    case 106: DrawRawDataChart(item); break;
    case 109: DrawHistogramChart(item); break;
    case 111: DrawRangeChart(item); break;
    case 113: DrawMovingChart(item, true); break;
    case 115: DrawMovingChart(item, false); break;
    case 117: DrawSigmaChart(item); break;
    default: break;
    }
    CString title = OrnStatString(TitleOf(id));
    m_chart.SetXLabel(title.c_str());
    m_chartTitle = FormatString("%s / %s", title.c_str(), name.c_str());
    UpdateData(FALSE);
    AfxGetProfile().WriteProfileInt(kSection, "Current Chart", int(id));
    return 1;
}

// Lines and axis ends are sent with their flag off, so a display turns on just those it has
// figures for. DualPlot and the bar mode, which the moving and histogram displays switch on, are
// undone here too.
void COrnStatDlg::ResetChart() {
    m_chart.SetChartToBars(FALSE);
    m_chart.DualPlot(FALSE);
    m_chart.DeleteAll();
    m_chart.Setprecision(short(m_precision));
    m_chart.HorizontalGridLines(m_graphBars);
    m_chart.ShowGraphBars(m_graphBars);
    m_chart.SetYaxisHigh(1.0, FALSE);
    m_chart.SetYaxisLow(0.0, FALSE);
    m_chart.Xbar(0.0, FALSE);
    m_chart.SetUpperTol(0.0, FALSE);
    m_chart.SetLowerTol(0.0, FALSE);
    m_chart.SetNominal(0.0, FALSE);
    m_chart.DrawSigmaLvl(0.0, -3, FALSE);
}

void COrnStatDlg::ClearChartPanel() {
    for (CString& text : m_panel) text.clear();
    m_startLabel.clear();
    m_endLabel.clear();
    m_dateRangeText.clear();
    m_status.clear();
}

void COrnStatDlg::OnUpdateChart(CCmdUI* pCmdUI) {
    const UINT id = pCmdUI->m_nID;
    pCmdUI->SetCheck(m_currentChart == id);
    pCmdUI->Enable(m_tree.GetSelectedItem() != nullptr);
    HTREEITEM item = GetSelectedHeaderItem();
    if (!item) return;
    // The counts come from the full database, not from the filtered working copy that is drawn. A
    // chart can therefore be offered although the filters leave too few records; its draw method
    // then ends on the figures' stop value.
    COrnStatObject* header = m_db ? m_db->FindHeaderObject(m_tree.GetItemText(item)) : nullptr;
    if (!header) {
        if (id == 106) pCmdUI->Enable(FALSE);
        return;
    }
    const int count = header->GetRecordCount();
    const int n = header->subgroupSize;
    switch (id) {
    case 104:
    // Two full subgroups are needed: with a size of 5, 10 records enable the chart and 9 do not.
    case 111: pCmdUI->Enable(count >= 1 && count >= 2 * n); break;
    case 106: pCmdUI->Enable(m_headerItem && count >= 1 && count >= n); break;
    // The histogram needs at least as many records as it has cells; DrawHistogramChart reads the
    // same setting, with the same default of 10.
    case 109: pCmdUI->Enable(count >= AfxGetProfile().GetProfileInt(kSection, "Histogram Cnt", 10)); break;
    case 113:
        if (count == 0) pCmdUI->Enable(FALSE);
        break;
    default: break;
    }
}

// Levels without a value are left out. The others are sent even while m_controlLevels is off, as
// the flag that goes with them carries that state.
void COrnStatDlg::SendLevels(const ControlLines& lines) {
    for (int k = 0; k < 4; ++k)
        if (lines.levels[size_t(k)]) m_chart.DrawSigmaLvl(*lines.levels[size_t(k)], kLevelTypes[k], m_controlLevels);
}

// The chart control compares what it holds, so points and limits must have been sent before this
// call. True tests the control limits, false the tolerances, each with its own message.
void COrnStatDlg::LimitCheck(bool controlLimits) {
    if (m_limitTests && m_chart.ExceedsLimits(controlLimits))
        AfxMessageBox(OrnStatString(controlLimits ? 137 : 163).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void COrnStatDlg::SetDateRangeText(const COrnStatObject& header) { m_dateRangeText = header.FormatDateSpan(); }

// A characteristic without a tolerance band (both limits equal, as a header without tolerances has) has no
// band to draw: its lines would only stretch the axis away from the data.
void COrnStatDlg::SendToleranceLines(double nominal, double usl, double lsl) {
    const bool band = usl > lsl;
    m_chart.SetNominal(nominal, band);
    m_chart.SetUpperTol(usl, band);
    m_chart.SetLowerTol(lsl, band);
}

void COrnStatDlg::DrawXBarChart(HTREEITEM item) {
    COrnStatObject* header = WorkingHeader(item);
    if (!header) return;
    m_chart.SetChartForHistogram(FALSE);
    XBarFigures f = m_stats.XBar(*header);
    m_subgroupSize = std::max(f.subgroupSize, 1);
    SendToleranceLines(f.nominal, f.usl, f.lsl);
    SetDateRangeText(*header);
    // The tolerance lines and the date span are already set, so they remain when the figures allow
    // no points.
    if (f.stop != ChartStop::none) return;
    for (const PlotPoint& p : f.points) m_chart.AddDataPoint(short(p.number), p.note, p.value);

    SubgroupCells(1, f);
    Cell(4, 1, 149, Value(f.nominal));
    Cell(5, 1, 227, Pair(f.lsl, f.usl));
    const ControlLines& l = f.lines;
    SendLevels(l);

    m_chart.Xbar(l.centre, TRUE);
    if (l.ucl) m_chart.DrawUcl(*l.ucl, TRUE);
    if (l.lcl) m_chart.DrawLowerControlLimit(*l.lcl, TRUE);
    LimitCheck(true);
    if (f.axisHigh) m_chart.SetYaxisHigh(*f.axisHigh, TRUE);
    if (f.axisLow) m_chart.SetYaxisLow(*f.axisLow, TRUE);

    Cell(1, 2, f.manualLimits ? 164 : 226, Pair(l.lcl, l.ucl));
    Cell(2, 2, 166, Value(l.centre));
    Cell(3, 2,
         f.manualLimits ? OrnStatString(165) : OrnStatString(144) + " (RBar/(d2*sqrt(n)))",
         Value(l.sigma));
    // A missing Cpk leaves its side blank, while a missing Ppk reads as zero: with precision 3 and
    // neither, the cell shows " / 0.000".
    Cell(4, 2, 209, Value(f.cpk) + FormatString(" / %.*lf", m_precision, f.ppk.value_or(0.0)));
    Cell(5, 2, 230, (f.cp ? FormatString("%.*lf / ", m_precision, *f.cp) : CString(" / ")) + Value(f.cr));
    m_status = f.tests.status;
}

void COrnStatDlg::DrawRangeChart(HTREEITEM item) {
    COrnStatObject* header = WorkingHeader(item);
    if (!header) return;
    RangeFigures f = m_stats.Range(*header);
    m_subgroupSize = std::max(f.subgroupSize, 1);
    SetDateRangeText(*header);
    if (f.stop != ChartStop::none) return;
    for (const PlotPoint& p : f.points) m_chart.AddDataPoint(short(p.number), p.note, p.value);
    const ControlLines& l = f.lines;
    Cell(1, 1, 157, Value(f.maximumRange));
    SubgroupCells(2, f);
    Cell(1, 2, 158, Value(l.centre));
    Cell(2, 2, 144, Value(l.sigma));
    Cell(3, 2, 226, Pair(l.lcl, l.ucl));
    if (l.ucl) m_chart.DrawUcl(*l.ucl, TRUE);
    // The figures decide whether the lower limit is shown; its value is sent either way.
    if (l.lcl) m_chart.DrawLowerControlLimit(*l.lcl, l.lclShown);
    SendLevels(l);
    if (f.axisHigh) m_chart.SetYaxisHigh(*f.axisHigh, TRUE);
    if (f.axisLow) m_chart.SetYaxisLow(*f.axisLow, TRUE);
    m_chart.Xbar(l.centre, TRUE);
    LimitCheck(true);
}

void COrnStatDlg::DrawSigmaChart(HTREEITEM item) {
    COrnStatObject* header = WorkingHeader(item);
    if (!header) return;
    SigmaFigures f = m_stats.Sigma(*header);
    m_subgroupSize = std::max(f.subgroupSize, 1);
    SetDateRangeText(*header);
    if (f.stop != ChartStop::none) return;
    m_chart.SetNominal(f.nominal, TRUE);
    const ControlLines& l = f.lines;
    m_chart.Xbar(l.centre, TRUE);
    if (l.ucl) m_chart.DrawUcl(*l.ucl, TRUE);
    if (l.lcl) m_chart.DrawLowerControlLimit(*l.lcl, TRUE);
    SendLevels(l);
    m_chart.SetYaxisLow(f.axisLow, TRUE);
    m_chart.SetYaxisHigh(f.axisHigh, TRUE);
    for (const PlotPoint& p : f.points) m_chart.AddDataPoint(short(p.number), p.note, p.value);
    LimitCheck(true);
    SubgroupCells(1, f);
    Cell(1, 2, m_stats.sigmaLevel == 6 ? 142 : 141, Pair(l.lcl, l.ucl));
    Cell(2, 2, 143, Value(l.centre));
    Cell(3, 2, 144, Value(l.sigma));
    m_status = f.tests.status;
}

void COrnStatDlg::DrawRawDataChart(HTREEITEM item) {
    COrnStatObject* header = WorkingHeader(item);
    if (!header) return;
    m_subgroupSize = 1;
    RawDataFigures f = m_stats.RawData(*header);
    if (f.stop == ChartStop::insufficientData) {
        m_status = OrnStatString(154);
        SetDlgItemText(1002, m_status.c_str());
        return;
    }
    if (f.stop == ChartStop::badSubgroupSize) return;
    const bool band = f.usl > f.lsl;
    m_chart.SetUpperTol(f.usl, band);
    m_chart.SetLowerTol(f.lsl, band);
    m_chart.SetNominal(f.nominal, band);
    SetDateRangeText(*header);
    if (f.deleteAll) m_chart.DeleteAll();
    if (f.stop != ChartStop::none) return;
    for (const RawDataFigures::Point& p : f.points) {
        if (!p.noteText.IsEmpty()) m_chart.AddIndexedNote(short(p.plot.number), p.noteText.c_str());
        m_chart.AddDataPoint(short(p.plot.number), p.plot.note, p.plot.value);
    }
    Cell(1, 1, 138, FormatString("%d - %d", f.firstUsed, f.lastUsed));
    Cell(2, 1, 159, FormatString("%d", f.defects));
    Cell(3, 1, 160, Value(f.totalRange));
    Cell(4, 1, 108, Value(f.mean));
    Cell(1, 2, 161, Value(f.usl));
    Cell(2, 2, 149, Value(f.nominal));
    Cell(3, 2, 162, Value(f.lsl));
    LimitCheck(false);
}

void COrnStatDlg::DrawHistogramChart(HTREEITEM item) {
    COrnStatObject* header = WorkingHeader(item);
    if (!header) return;
    // The cell count has to be in place before Histogram computes, and is read anew for each
    // drawing so that a changed setting takes effect.
    m_stats.histogramCells = AfxGetProfile().GetProfileInt(kSection, "Histogram Cnt", 10);
    m_chart.SetChartForHistogram(TRUE);
    m_chart.SetChartToBars(TRUE);
    m_chart.DrawScatter(FALSE);
    // The limits come from the header because the figures are not computed yet; the lines thus
    // appear even if Histogram stops.
    SendToleranceLines(header->GetNominal(), header->GetUpperSpecLimit(), header->GetLowerSpecLimit());
    SetDateRangeText(*header);
    m_subgroupSize = std::max(header->subgroupSize, 1);
    HistogramFigures f = m_stats.Histogram(*header);
    if (f.stop != ChartStop::none) return;
    // Reached only by a successful histogram, so counts, bounds and name stay together; a stopped
    // one leaves the previous set.
    m_cellCounts = f.cells;
    m_cellBounds = f.bounds;
    m_cellsOf = m_characteristicName;
    const ControlLines& l = f.lines;
    m_chart.Xbar(f.mean, TRUE);
    // The chart gets the middle of the first cell: a minimum of 2.0 and a width of 0.5 give 2.25.
    m_chart.HistogramCellStart(f.vmin + f.width / 2);
    m_chart.HistogramCellWidth(f.width);
    m_chart.SetYaxisHigh(f.axisHigh, TRUE);
    m_chart.SetYaxisLow(0.0, TRUE);
    for (size_t j = 0; j < f.cells.size(); ++j) m_chart.AddDataPoint(short(j), double(j), f.cells[j]);
    Cell(1, 1, 149, Value(f.nominal));
    Cell(2, 1, 122, Pair(f.lsl, f.usl));
    Cell(3, 1, 151, Value(f.width));
    Cell(1, 2, 152, Value(f.sigma));
    Cell(2, 2, m_stats.sigmaLevel == 6 ? 142 : 141, Pair(l.lcl, l.ucl));
    Cell(3, 2, 150, Value(f.mean));
    if (l.ucl) m_chart.DrawUcl(*l.ucl, TRUE);
    if (l.lcl) m_chart.DrawLowerControlLimit(*l.lcl, TRUE);
    SendLevels(l);
    // LimitCheck does not fit here: the chart's points are cell counts, so the figures bring their
    // own answer about the limits.
    if (m_limitTests && f.beyondLimits) AfxMessageBox(OrnStatString(137).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void COrnStatDlg::DrawMovingChart(HTREEITEM item, bool average) {
    COrnStatObject* header = WorkingHeader(item);
    if (!header) return;
    m_stats.movingLookback = AfxGetProfile().GetProfileInt(kSection, "Moving Average Lookback", 3);
    MovingFigures f = m_stats.Moving(*header, average);
    // A silent stop leaves no date span or message, unlike insufficient data below.
    if (f.stop == ChartStop::silent) return;
    SetDateRangeText(*header);
    m_subgroupSize = std::max(f.lookback, 1);
    if (f.stop == ChartStop::insufficientData) {
        m_status = OrnStatString(154);
        SetDlgItemText(1002, m_status.c_str());
        return;
    }
    Cell(1, 1, 120, f.dayRange);
    Cell(2, 1, 155, FormatString("%d", f.lookback));
    // A day carries its own value and the moving one, which is why the chart is switched to
    // DualPlot.
    for (const MovingFigures::Day& d : f.points) m_chart.AddDataPt(short(d.marker), d.note, d.own, d.moving);
    m_chart.DualPlot(TRUE);
    const bool band = f.usl > f.lsl;
    m_chart.SetUpperTol(f.usl, band);
    // The axis ends follow the band as well: without tolerances both are sent with the flag off.
    m_chart.SetYaxisHigh(f.axisHigh, band);
    m_chart.SetLowerTol(f.lsl, band);
    m_chart.SetYaxisLow(f.axisLow, band);
    m_chart.SetNominal(f.nominal, band);
    m_chart.Xbar(f.mean, TRUE);
    Cell(1, 2, average ? 114 : 116, Value(f.mean));
    Cell(2, 2, 156, Value(f.totalRange));
    Cell(3, 2, 122, Pair(f.usl, f.lsl));
    Cell(4, 2, 149, Value(f.nominal));
}
