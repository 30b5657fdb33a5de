// The project's own commands: charts added, chosen, stepped through and renumbered, the combined views,
// the set-up, data-point and print set-up dialogs, and the results export.
#include <algorithm>
#include <cstdio>
#include "datapointlistdlg.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/pagesetupdialog.h"
#include "framework/gui/printdialog.h"
#include "mainfrm.h"
#include "orncalibrationdoc.h"
#include "projectsetup.h"
#include "resource.h"
#include "selectchart.h"
#include "selectmultiplecharts.h"

// Puts the current chart's name in the title and redraws the views. With no current chart
// GetCurrentChart gives null and the title becomes empty. Set m_nCurrentChart before the call, as
// OnSelectChart and StepChart do.
void COrnCalibrationDoc::ShowCurrentChart() {
    const CDocData* chart = GetCurrentChart();
    SetTitle(chart ? chart->m_strName.c_str() : "");
    UpdateAllViews(nullptr);
}

void COrnCalibrationDoc::OnAddNewChart() {
    // The first argument is the axis index, so a chart added here starts on axis 0, the X-Axis.
    CreateChart(0, FALSE);
    UpdateAllViews(nullptr);
}

void COrnCalibrationDoc::OnNewProjectSetup() {
    CChartProjectSetup dlg(this, GetMainFrame());
    dlg.DoModal();
}

void COrnCalibrationDoc::OnFilePrintSetup() {
    // PSD_INTHOUSANDTHSOFINCHES fixes the unit of m_rectMargins on the way in and out: 500 is half
    // an inch. PSD_MARGINS makes the dialog start from rtMargin; without it the margins set on the
    // next line would be ignored.
    CPageSetupDialog dlg(PSD_MARGINS | PSD_INTHOUSANDTHSOFINCHES, GetMainFrame());
    dlg.m_psd.rtMargin = {m_rectMargins.left, m_rectMargins.top, m_rectMargins.right, m_rectMargins.bottom};
    dlg.SetPrinterName(CPrintDialog::GetProgramPrinter());
    if (dlg.DoModal() != IDOK) return;
    RECT margins;
    dlg.GetMargins(&margins);
    m_rectMargins = CRect(margins.left, margins.top, margins.right, margins.bottom);
    // The printer is kept for the whole program, while the margins belong to this document. Cancel
    // changes neither.
    CPrintDialog::SetProgramPrinter(dlg.GetDeviceName());
}

void COrnCalibrationDoc::OnListDataPoints() {
    CDataPointListDlg dlg(this, GetMainFrame());
    dlg.DoModal();
    SetModifiedFlag();
    UpdateAllViews(nullptr);
}

void COrnCalibrationDoc::OnSelectChart() {
    CSelectChart dlg(this, GetMainFrame());
    dlg.DoModal();
    // Read without looking at how the dialog was closed, since charts can be renamed or deleted in
    // it before a Cancel.
    const int chosen = dlg.GetChosenValue();
    // Values from 10000 up stand for combined views, smaller ones for chart numbers: 10000 to
    // 10002 are the groups of one axis, 10003 the group of all axes.
    if (chosen >= 10000) {
        m_nChartGroupShown = chosen;
        OnShowMultiple();
        return;
    }
    // Nothing chosen keeps the chart shown, redrawn for a name changed; a chart deleted from under the
    // view leaves the first one current.
    if (chosen >= 0) {
        m_nCurrentChart = chosen;
    } else if (m_Charts.ChartExists(m_nCurrentChart)) {
        UpdateAllViews(nullptr);
        return;
    }
    // Covers a deleted current chart and a chosen number that has no chart. Zeroing
    // m_nCombinedCount next leaves the combined view, so that the single chart is shown.
    if (!m_Charts.ChartExists(m_nCurrentChart)) m_nCurrentChart = m_Charts.GetFirstChartNumber();
    m_nCombinedCount = 0;
    UpdateAllViews(nullptr);
    ShowCurrentChart();
}

void COrnCalibrationDoc::OnRenumberCharts() {
    RenumberCharts();
    UpdateAllViews(nullptr);
}

void COrnCalibrationDoc::OnSelectMultiple() {
    CSelectMultipleCharts dlg(this, GetMainFrame());
    for (int i = 0; i < 4; ++i) dlg.SetGroup(m_nChartGroups[i], i);
    // The layout of group 3, all axes, goes in first and those of the axis groups 0 to 2 after it.
    // GetGroup and GetLayout below use the plain group index, so the order matters in this call
    // alone.
    dlg.SetLayouts(m_nGroupLayouts[3], m_nGroupLayouts[0], m_nGroupLayouts[1], m_nGroupLayouts[2]);
    if (dlg.DoModal() != IDOK) return;
    for (int i = 0; i < 4; ++i) {
        dlg.GetGroup(i, m_nChartGroups[i]);
        m_nGroupLayouts[i] = dlg.GetLayout(i);
        // Moves the empty slots, -1, behind the used ones and keeps the charts in the order they
        // were picked: -1, 7, -1, 3 becomes 7, 3, -1, -1.
        std::stable_partition(std::begin(m_nChartGroups[i]), std::end(m_nChartGroups[i]),
                              [](std::int32_t slot) { return slot != -1; });
    }
    const int choice = dlg.GetAxisChoice();
    // Axis choices 0, 1 and 2 become 10000, 10001 and 10002. Another value, such as -1, falls to
    // 10003.
    m_nChartGroupShown = choice >= 0 && choice <= 2 ? 10000 + choice : 10003;
    OnShowMultiple();
}

void COrnCalibrationDoc::OnShowMultiple() {
    int count = 0;
    for (std::int32_t slot : m_nChartGroups[GetShownGroupIndex()]) count += slot != -1;
    // A combined view needs at least two charts. With none or one in the shown group
    // m_nCombinedCount keeps its value, so a standard view stays standard.
    if (count > 1) m_nCombinedCount = count;
    UpdateAllViews(nullptr);
}

void COrnCalibrationDoc::OnShowStandard() {
    // Zero means the standard layout. The combined view commands leave m_nCurrentChart alone, so
    // the chart shown before comes back.
    m_nCombinedCount = 0;
    UpdateAllViews(nullptr);
}

void COrnCalibrationDoc::StepChart(bool forward) {
    if (IsCombinedView()) return;
    const int next = forward ? m_Charts.GetNextChart(m_nCurrentChart) : m_Charts.GetPreviousChart(m_nCurrentChart);
    // The same number back means there is no other chart to step to, so title and views are left
    // as they are.
    if (next == m_nCurrentChart) return;
    m_nCurrentChart = next;
    ShowCurrentChart();
}

// Goes with the test at the top of StepChart: commands for the single chart are greyed while
// several are shown.
void COrnCalibrationDoc::OnUpdateStandardLayoutOnly(CCmdUI* pCmdUI) { pCmdUI->Enable(!IsCombinedView()); }

// Replaces the calibration or validation list with the given points; an empty vector leaves the
// list empty. The list is cleared before points is read, so points must be a separate copy and not
// a view of that same list.
void COrnCalibrationDoc::StorePoints(BOOL validation, const std::vector<CCalDataPoint>& points) {
    if (validation) ClearValidationList();
    else ClearCalibrationList();
    for (const CCalDataPoint& p : points) {
        if (validation) AddValidationPoint(p.m_dLaser, p.m_dDRO, p.m_dDifference);
        else AddCalibrationPoint(p.m_dLaser, p.m_dDRO, p.m_dDifference);
    }
}

void COrnCalibrationDoc::OnUpdateExportCalibration(CCmdUI* pCmdUI) {
    // Judged by the current chart, so the command greys and wakes as the user steps through the
    // charts.
    pCmdUI->Enable(m_Charts.CountCalibrationPoints(m_nCurrentChart) > 0);
}

void COrnCalibrationDoc::OnUpdateExportValidation(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_Charts.CountValidationPoints(m_nCurrentChart) > 0);
}

void COrnCalibrationDoc::OnUpdateUseMetric(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bUseMetric ? 1 : 0); }

CString COrnCalibrationDoc::FormatResults(BOOL validation) {
    // The stored values are inches. One factor converts laser, DRO and difference alike, so the
    // three columns stay consistent: a laser value of 2.0 is written as 50.800000 in metric.
    const double f = m_bUseMetric ? 25.4 : 1.0;
    const CDocData* chart = GetCurrentChart();
    // With no current chart the axis is -1, which falls through the three tests below to "No Axis
    // Set".
    const int axis = chart ? chart->m_nAxis : -1;
    const COleDateTime date = chart ? chart->m_Date : COleDateTime();
    CString text = validation ? "Validation Results\n" : "Calibration Results\n";
    text += axis == 0 ? "X-Axis\n" : axis == 1 ? "Y-Axis\n" : axis == 2 ? "Z-Axis\n" : "No Axis Set\n";
    text += FormatString("CMM Model: %s\n", m_strCMMModel.c_str());
    text += FormatString("CMM Serial #: %s\n", m_strCMMSerial.c_str());
    text += FormatString("Date: %d/%d/%d\n", date.GetMonth(), date.GetDay(), date.GetYear());
    text += FormatString("Notes: %s\n", m_strWorkingNotes.c_str());
    text += m_bUseMetric ? "Metric (mm) values\n\n" : "Inch Values\n\n";
    text += "Laser,\t\tDRO,\t\tDifference\n";
    std::vector<CCalDataPoint> rows;
    if (validation) CopyValidationRows(rows);
    else CopyCalibrationRows(rows);
    // Without rows the text ends after the column headings. With rows two blank lines follow the
    // last one, to set it apart from the next export appended to the same file.
    if (rows.empty()) return text;
    for (const CCalDataPoint& p : rows)
        text += FormatString("%f,\t%f,\t%f\n", f * p.m_dLaser, f * p.m_dDRO, f * p.m_dDifference);
    return text + "\n\n";
}

void COrnCalibrationDoc::ExportResults(BOOL validation) {
    // FALSE makes this a save dialog. OFN_OVERWRITEPROMPT is left out, which fits a file that is
    // added to and not replaced.
    CFileDialog dlg(FALSE, "TXT", "*.TXT", OFN_HIDEREADONLY, "TEXT FILES(*.TXT)|*.TXT||");
    const INT_PTR answer = dlg.DoModal();
    if (answer == IDCANCEL) return;
    // Cancel ends quietly; an answer that is neither Cancel nor OK means the dialog itself failed
    // and is reported.
    if (answer != IDOK) {
        AfxMessageBox("Failed to open file", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const CString text = FormatResults(validation);
    // The system's text files end their lines with CR LF.
    CString bytes;
    for (char c : text) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    // "a" appends, so several exports can share one file. "b" writes the bytes as they stand; in
    // text mode Windows would put a second CR before each LF.
    std::FILE* file = std::fopen(dlg.GetPathName().c_str(), "ab");
    if (!file) {
        AfxMessageBox("The export file cannot be opened", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first so that the file is closed even after a short write; with the operands
    // swapped, || would skip it. Its result counts too, because buffered data may reach the disk
    // only on closing.
    if (std::fclose(file) != 0 || !written) {
        AfxMessageBox(("The results could not be written to " + dlg.GetPathName() + ".").c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // An empty list still writes its headings, but the message appears only if the current chart
    // has points of this kind.
    const int points = validation ? m_Charts.CountValidationPoints(m_nCurrentChart)
                                  : m_Charts.CountCalibrationPoints(m_nCurrentChart);
    if (points > 0) AfxMessageBox("Information has been saved.", MB_OK);
}
