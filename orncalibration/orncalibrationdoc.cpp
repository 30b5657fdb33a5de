/*
 * Keeps the state of one calibration project and carries out the commands that change it. Chart
 * operations find their target through m_nCurrentChart, a chart number that GetCurrentChart looks
 * up in m_Charts, so the right chart has to be current before a setter is called. Points arrive
 * through the add methods or from the error table, the axis limits are fitted to them, and the
 * format methods turn the results into text. Laser, dwell and averaging settings pass between this
 * document and the main frame through the dialogs. Many changes set the modified flag themselves,
 * but creating a chart and setting its name or notes do not.
 */
#include "orncalibrationdoc.h"
#include <algorithm>
#include <cmath>
#include "autocalibrate.h"
#include "framework/core/archive.h"
#include "framework/gui/docids.h"
#include "framework/gui/msgbox.h"
#include "laserconfigdlg.h"
#include "mainfrm.h"
#include "orncalibration.h"
#include "ornvik/machine/comp/lerrorfile.h"
#include "resource.h"

// The document template registered in InitInstance creates the document from its runtime class,
// which this macro implements, so the class has to keep a constructor that needs no arguments.
IMPLEMENT_DYNCREATE(COrnCalibrationDoc, CDocument)

BEGIN_MESSAGE_MAP(COrnCalibrationDoc, CDocument)
    ON_COMMAND(IDC_LASER, OnLaserConfig)
    ON_COMMAND(IDC_UPDATE, OnPromptUpdate)
    ON_COMMAND(IDC_AUTO, OnAutoCalibrate)
    ON_COMMAND(ID_SAVE_LERROR, OnFileSaveErrorTable)
    ON_COMMAND(ID_IMPORT_LERROR_X, OnFileImportErrorTableX)
    ON_COMMAND(ID_IMPORT_LERROR_Y, OnFileImportErrorTableY)
    ON_COMMAND(ID_IMPORT_LERROR_Z, OnFileImportErrorTableZ)
    ON_UPDATE_COMMAND_UI(ID_IMPORT_LERROR_X, OnUpdateImportErrorTable)
    ON_UPDATE_COMMAND_UI(ID_IMPORT_LERROR_Y, OnUpdateImportErrorTable)
    ON_UPDATE_COMMAND_UI(ID_IMPORT_LERROR_Z, OnUpdateImportErrorTable)
    ON_COMMAND(ID_ADD_NEW_CHART, OnAddNewChart)
    ON_COMMAND(ID_NEW_PROJECT_SETUP, OnNewProjectSetup)
    ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
    ON_COMMAND(ID_LIST_DATA_POINTS, OnListDataPoints)
    ON_COMMAND(ID_SELECT_CHART, OnSelectChart)
    ON_COMMAND(ID_RENUMBER_CHARTS, OnRenumberCharts)
    ON_COMMAND(ID_SELECT_MULTIPLE, OnSelectMultiple)
    ON_COMMAND(ID_SHOW_MULTIPLE, OnShowMultiple)
    ON_COMMAND(ID_SHOW_STANDARD, OnShowStandard)
    ON_COMMAND(ID_NEXT_CHART, OnNextChart)
    ON_COMMAND(ID_PREVIOUS_CHART, OnPreviousChart)
    ON_UPDATE_COMMAND_UI(ID_NEXT_CHART, OnUpdateStandardLayoutOnly)
    ON_UPDATE_COMMAND_UI(ID_PREVIOUS_CHART, OnUpdateStandardLayoutOnly)
    ON_COMMAND(ID_EXPORT_CALIBRATION, OnExportCalibrationData)
    ON_COMMAND(ID_EXPORT_VALIDATION, OnExportValidationData)
    ON_COMMAND(ID_USE_METRIC, OnExportUseMetric)
    ON_UPDATE_COMMAND_UI(ID_EXPORT_CALIBRATION, OnUpdateExportCalibration)
    ON_UPDATE_COMMAND_UI(ID_EXPORT_VALIDATION, OnUpdateExportValidation)
    ON_UPDATE_COMMAND_UI(ID_USE_METRIC, OnUpdateUseMetric)
END_MESSAGE_MAP()

BOOL COrnCalibrationDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument()) return FALSE;
    // The chart has to exist before CopyEnvironmentReadings runs, because the readings are stored
    // in the current chart.
    CreateChart(0, FALSE);
    m_nAveragingActive = 0;
    m_nAveragingCount = 1;
    SetModifiedFlag();
    CopyEnvironmentReadings();
    return TRUE;
}

BOOL COrnCalibrationDoc::OnOpenDocument(const char* lpszPathName) {
    if (!CDocument::OnOpenDocument(lpszPathName)) return FALSE;
    // Runs after the load, since it needs the charts and the current chart number from the file.
    // It replaces the stored limits of the current chart only; the other charts keep theirs.
    FitAllLimits();
    return TRUE;
}

void COrnCalibrationDoc::OnCloseDocument() {
    m_nCurrentChart = 0;
    CDocument::OnCloseDocument();
}

// Both branches must name the fields in the same order, as the values are told apart only by
// position: charts, texts, precision, current chart, 4 groups of 6 slots, 4 layouts, averaging. No
// version number is written here, so adding or moving a field changes how existing files are read.
// The working notes, the metric choice, the group shown and the page margins are not stored.
void COrnCalibrationDoc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteObject(&m_Charts);
        ar << m_strCMMModel << m_strCMMSerial << m_strTechnician << m_strCalTool << m_strCustomer << m_nPrecision
           << m_nCurrentChart;
        for (const auto& group : m_nChartGroups)
            for (std::int32_t slot : group) ar << slot;
        for (std::int32_t layout : m_nGroupLayouts) ar << layout;
        ar << m_nAveragingActive << m_nAveragingCount;
        return;
    }
    CDataArray* charts = nullptr;
    ar >> charts;
    // Reading creates a separate array object that this method owns. Its charts are moved into the
    // member and the object is deleted before the next read, so an exception further down does not
    // leak it. A null object leaves m_Charts as it is.
    if (charts) m_Charts.m_Charts = std::move(charts->m_Charts);
    delete charts;
    ar >> m_strCMMModel >> m_strCMMSerial >> m_strTechnician >> m_strCalTool >> m_strCustomer >> m_nPrecision >>
        m_nCurrentChart;
    // The precision sizes every formatted value; the settings offer 1 to 6 decimals.
    if (m_nPrecision < 1 || m_nPrecision > 6)
        throw CArchiveException(CArchiveException::badIndex, ar.GetFile()->GetFilePath());
    for (auto& group : m_nChartGroups)
        for (std::int32_t& slot : group) ar >> slot;
    for (std::int32_t& layout : m_nGroupLayouts) ar >> layout;
    ar >> m_nAveragingActive >> m_nAveragingCount;
}

// Brings the project back to the values the members are declared with. The paper size and the
// margins are left alone, so they carry over to the next project in this document. A member added
// to the class needs its reset here too.
void COrnCalibrationDoc::DeleteContents() {
    m_Charts.clear();
    // Chart numbers count up from 0, so -1 stands for no current chart.
    m_nCurrentChart = -1;
    m_strCMMModel.Empty();
    m_strCMMSerial.Empty();
    m_strTechnician.Empty();
    m_strCalTool.Empty();
    m_strCustomer.Empty();
    m_strWorkingNotes.Empty();
    m_nPrecision = 6;
    for (auto& group : m_nChartGroups) std::fill(std::begin(group), std::end(group), -1);
    std::fill(std::begin(m_nGroupLayouts), std::end(m_nGroupLayouts), 0);
    m_nAveragingActive = 0;
    m_nAveragingCount = 1;
    m_nChartGroupShown = 0;
    m_nCombinedCount = 0;
    m_dCalibrationSpread = m_dValidationSpread = 0.0;
    m_dLaserOffset = 0.0;
    m_bLaserOffsetSet = 0;
    m_bUseMetric = FALSE;
    m_sizeViewExtent = CSize();
}

// Looks the chart up by its number, not by its place in the list. The result can be null, and
// callers test it before use; they also change the stored chart directly through this pointer.
CDocData* COrnCalibrationDoc::GetCurrentChart() { return m_Charts.Find(m_nCurrentChart); }

// Leaves the modified flag to the caller, as OnNewDocument shows. The number is fetched first
// because the name, the window title and m_nCurrentChart all derive from it: number 3 gives "Chart
// Number 3".
void COrnCalibrationDoc::CreateChart(int axis, BOOL axisFixed) {
    CDocData chart;
    chart.m_nAxis = axis;
    chart.m_bAxisFixed = axisFixed;
    chart.m_Date = COleDateTime::GetCurrentTime();
    chart.m_dUpperDistance = 80.0;
    chart.m_dLowerDistance = 0.0;
    chart.m_dUpperError = 0.0005;
    chart.m_dLowerError = -0.0005;
    chart.m_nChartNumber = m_Charts.GetNextChartNumber();
    chart.m_strName.Format("Chart Number %d", chart.m_nChartNumber);
    SetTitle(chart.m_strName.c_str());
    m_nCurrentChart = chart.m_nChartNumber;
    m_Charts.AddOrReplaceChart(chart);
}

void COrnCalibrationDoc::RenumberCharts() {
    // The position has to be read while the old numbers still apply. Afterwards each number equals
    // its list position: with charts 2, 5 and 7 and 5 current, the position is 1, the charts
    // become 0, 1 and 2, and the current number becomes 1.
    const int position = m_Charts.GetChartIndex(m_nCurrentChart);
    m_Charts.RenumberCharts();
    m_nCurrentChart = position;
}

void COrnCalibrationDoc::CopyEnvironmentReadings() {
    CMainFrame* frame = GetMainFrame();
    CDocData* chart = GetCurrentChart();
    if (!frame || !chart) return;
    chart->m_dAirPressure = frame->m_Laser.m_dAirPressure;
    chart->m_dAirTemp = frame->m_Laser.m_dAirTemp;
    chart->m_dMaterialTemp = frame->m_Laser.m_dMaterialTemp;
    SetModifiedFlag();
}

void COrnCalibrationDoc::OnLaserConfig() {
    CMainFrame* frame = GetMainFrame();
    if (!frame) return;
    CLaserConfigDlg dlg(frame);
    dlg.m_bActivateAveraging = frame->m_Laser.m_bAveraging;
    dlg.SetAveragingChoice(m_nAveragingCount);
    dlg.m_nDwellValue = frame->m_nDwellValue;
    dlg.m_nDwellPrecision = frame->m_nDwellPrecision;
    if (dlg.DoModal() == IDOK) {
        if (dlg.m_bActivateAveraging) frame->SetAveragingOn();
        else frame->SetAveragingOff();
        // The choice is a zero-based index in steps of five: 0 gives 5, 1 gives 10, 3 gives 20. A
        // negative index, meaning no selection, counts as 0 and gives 5.
        m_nAveragingCount = 5 * (dlg.m_nAveragingChoice > 0 ? dlg.m_nAveragingChoice : 0) + 5;
        frame->SetAverageCount(m_nAveragingCount);
        frame->m_nDwellValue = dlg.m_nDwellValue;
        frame->m_nDwellPrecision = dlg.m_nDwellPrecision;
    }
    // Done after Cancel as well, so the chart takes the laser's present readings and the project
    // is marked modified whichever way the dialog closed.
    CopyEnvironmentReadings();
    UpdateAllViews(nullptr);
}

// The frame's prompt state decides what the command does: 1 starts the frame's OnHome, 2 opens the
// laser dialog, and other values do nothing.
void COrnCalibrationDoc::OnPromptUpdate() {
    CMainFrame* frame = GetMainFrame();
    if (!frame) return;
    if (frame->m_nPromptState == 1) frame->OnHome();
    else if (frame->m_nPromptState == 2) OnLaserConfig();
}

BOOL COrnCalibrationDoc::IsAxisFixed() {
    CDocData* chart = GetCurrentChart();
    return chart && chart->m_bAxisFixed;
}

// Stores the difference as given and leaves the modified flag alone; AddCalibrationTriple is the
// variant that sets it.
void COrnCalibrationDoc::AddCalibrationPoint(double laser, double dro, double difference) {
    m_Charts.AddCalibrationPoint(laser, dro, difference, m_nCurrentChart);
}

void COrnCalibrationDoc::AddValidationPoint(double laser, double dro, double difference) {
    m_Charts.AddValidationPoint(laser, dro, difference, m_nCurrentChart);
}

void COrnCalibrationDoc::AddCalibrationPair(double laser, double dro) { AddCalibrationTriple(laser, dro, laser - dro); }

void COrnCalibrationDoc::AddCalibrationTriple(double laser, double dro, double difference) {
    AddCalibrationPoint(laser, dro, difference);
    SetModifiedFlag();
}

void COrnCalibrationDoc::ClearCalibrationList() { m_Charts.ClearCalibrationList(m_nCurrentChart); }

void COrnCalibrationDoc::ClearValidationList() { m_Charts.ClearValidationList(m_nCurrentChart); }

// Hands out a copy, so changing the rows does not change the chart. Without a current chart the
// caller's rows are emptied rather than left with old content.
void COrnCalibrationDoc::CopyCalibrationRows(std::vector<CCalDataPoint>& rows) {
    CDocData* chart = GetCurrentChart();
    rows = chart ? chart->m_CalList.m_Points : std::vector<CCalDataPoint>();
}

void COrnCalibrationDoc::CopyValidationRows(std::vector<CCalDataPoint>& rows) {
    CDocData* chart = GetCurrentChart();
    rows = chart ? chart->m_ValList.m_Points : std::vector<CCalDataPoint>();
}

void COrnCalibrationDoc::FitAllLimits() {
    CDocData* chart = GetCurrentChart();
    if (!chart) return;
    chart->m_dLowerDistance = m_Charts.GetMinLaser(m_nCurrentChart);
    chart->m_dUpperDistance = m_Charts.GetMaxLaser(m_nCurrentChart);
    chart->m_dUpperError = m_Charts.GetMaxDifference(m_nCurrentChart);
    chart->m_dLowerError = m_Charts.GetMinDifference(m_nCurrentChart);
    // Has to follow the two error limits, since it widens the range just set. The distance limits
    // stay exactly at the smallest and largest laser values.
    WidenErrorRange(1.1);
    SetModifiedFlag();
}

// The two flags work independently, and with neither set nothing changes and the project is not
// marked modified. Where the list has points, the error limits are taken from them again before
// widening, so repeated calls do not add up.
void COrnCalibrationDoc::AutoFitLimits() {
    CDocData* chart = GetCurrentChart();
    if (!chart) return;
    if (chart->m_bAutoFitY) {
        chart->m_dUpperError = m_Charts.GetMaxDifference(m_nCurrentChart);
        chart->m_dLowerError = m_Charts.GetMinDifference(m_nCurrentChart);
        WidenErrorRange(1.1);
        SetModifiedFlag();
    }
    if (chart->m_bAutoFitX) {
        chart->m_dLowerDistance = m_Charts.GetMinLaser(m_nCurrentChart);
        chart->m_dUpperDistance = m_Charts.GetMaxLaser(m_nCurrentChart);
        SetModifiedFlag();
    }
}

void COrnCalibrationDoc::WidenErrorRange(double factor) {
    CDocData* chart = GetCurrentChart();
    const double w = factor - 1.0;
    if (!chart || w <= 0.0) return;
    // With limits of 0.0005 and -0.0005 and a factor of 1.1, the range is 0.001 and b is 0.0001,
    // giving 0.0006 and -0.0006. The whole range thus grows by twice the share in w. A range of
    // zero stays zero.
    const double b = std::fabs(w * (chart->m_dUpperError - chart->m_dLowerError));
    chart->m_dUpperError += b;
    chart->m_dLowerError -= b;
}

CString COrnCalibrationDoc::GetAxisCaption() {
    CDocData* chart = GetCurrentChart();
    if (!chart) return CString();
    CString caption = chart->GetAxisName();
    if (chart->m_bAxisFixed) caption += "*";
    return caption;
}

double COrnCalibrationDoc::GetTotalRange() const {
    return m_Charts.GetMaxLaser(m_nCurrentChart) - m_Charts.GetMinLaser(m_nCurrentChart);
}

void COrnCalibrationDoc::SetLimitsOfGroup(double upperError, double lowerError, double upperDistance,
                                          double lowerDistance, BYTE autoFitY, BYTE autoFitX) {
    // SetLimits and SetAutoFit act on the current chart, so each chart of the group is made
    // current in turn and the original number is put back at the end. Leaving the loop by a return
    // would leave the wrong chart current.
    const int current = m_nCurrentChart;
    for (std::int32_t slot : m_nChartGroups[GetShownGroupIndex()]) {
        // Skips empty slots, held as -1, and numbers whose chart is no longer in the project.
        if (!m_Charts.ChartExists(slot)) continue;
        m_nCurrentChart = slot;
        SetLimits(upperError, lowerError, upperDistance, lowerDistance);
        SetAutoFit(autoFitY, autoFitX);
    }
    m_nCurrentChart = current;
}

int COrnCalibrationDoc::GetShownGroupIndex() const {
    // The result is always 0 to 3, valid for both the group and the layout arrays: 10001 gives 1,
    // while 10003 and the initial 0 both give 3.
    return m_nChartGroupShown >= 10000 && m_nChartGroupShown <= 10002 ? m_nChartGroupShown - 10000 : 3;
}

void COrnCalibrationDoc::SetViewExtent(int cx, int cy) {
    if (cx) m_sizeViewExtent.cx = std::abs(cx);
    if (cy) m_sizeViewExtent.cy = std::abs(cy);
}

namespace {

CString FormatValue(double value, int decimals) {
    CString text;
    text.Format("%.*lf", decimals, value);
    return text;
}

// An environment reading outside its sensor's range was never taken.
CString FormatReading(double value, double lowest, int decimals) {
    // Both bounds themselves count as valid readings. The 0.0 that callers pass when there is no
    // chart lies below their lowest values, so it also shows as not set.
    return value > 200.0 || value < lowest ? CString("** Not Set **") : FormatValue(value, decimals);
}

}  // namespace

CString COrnCalibrationDoc::FormatTotalRange() const { return FormatValue(GetTotalRange(), m_nPrecision); }

// Shows the value last stored by UpdateCalibrationSpread, so that has to run after the points
// change. The total range, by contrast, is worked out on each call.
CString COrnCalibrationDoc::FormatCalibrationSpread() const { return FormatValue(m_dCalibrationSpread, m_nPrecision); }

CString COrnCalibrationDoc::FormatValidationSpread() const { return FormatValue(m_dValidationSpread, m_nPrecision); }

CString COrnCalibrationDoc::FormatAirPressure() {
    CDocData* chart = GetCurrentChart();
    return FormatReading(chart ? chart->m_dAirPressure : 0.0, 1.0, m_nPrecision);
}

CString COrnCalibrationDoc::FormatAirTemperature() {
    CDocData* chart = GetCurrentChart();
    // Temperatures have two decimals whatever the project's precision; air pressure follows the
    // precision.
    return FormatReading(chart ? chart->m_dAirTemp : 0.0, 20.0, 2);
}

CString COrnCalibrationDoc::FormatMaterialTemperature() {
    CDocData* chart = GetCurrentChart();
    return FormatReading(chart ? chart->m_dMaterialTemp : 0.0, 20.0, 2);
}

void COrnCalibrationDoc::SetChartName(const CString& name) {
    if (CDocData* chart = GetCurrentChart()) {
        chart->m_strName = name;
        SetTitle(name.c_str());
    }
}

void COrnCalibrationDoc::SetChartNotes(const CString& notes) {
    if (CDocData* chart = GetCurrentChart()) chart->m_strNotes = notes;
}

void COrnCalibrationDoc::SetAxis(int axis) {
    if (CDocData* chart = GetCurrentChart()) {
        chart->m_nAxis = axis;
        SetModifiedFlag();
    }
}

void COrnCalibrationDoc::SetLimits(double upperError, double lowerError, double upperDistance, double lowerDistance) {
    if (CDocData* chart = GetCurrentChart()) {
        chart->m_dUpperError = upperError;
        chart->m_dLowerError = lowerError;
        chart->m_dUpperDistance = upperDistance;
        chart->m_dLowerDistance = lowerDistance;
        SetModifiedFlag();
    }
}

void COrnCalibrationDoc::SetAutoFit(BYTE autoFitY, BYTE autoFitX) {
    if (CDocData* chart = GetCurrentChart()) {
        chart->m_bAutoFitY = autoFitY;
        chart->m_bAutoFitX = autoFitX;
        SetModifiedFlag();
    }
}

// The value is stored unchecked, so callers must pass 1 to 6: Serialize refuses to load a file
// with a precision outside that range.
void COrnCalibrationDoc::SetPrecision(int precision) {
    m_nPrecision = precision;
    SetModifiedFlag();
}

void COrnCalibrationDoc::SetMachineTexts(const CString& model, const CString& serial, const CString& technician,
                                         const CString& tool) {
    m_strCMMModel = model;
    m_strCMMSerial = serial;
    m_strTechnician = technician;
    m_strCalTool = tool;
    SetModifiedFlag();
}

// Returns the error text instead of showing it, so the caller decides how to report it. A missing
// chart or an empty list counts as success and leaves message untouched.
BOOL COrnCalibrationDoc::WriteErrorTable(CString& message) {
    CDocData* chart = GetCurrentChart();
    if (!chart || chart->m_CalList.empty()) return TRUE;
    std::vector<CLinearCompEntry> points;
    for (const CCalDataPoint& p : chart->m_CalList) points.emplace_back(p.m_dDRO, p.m_dLaser);
    const BOOL written = CLinearErrorFile(ErrorTablePath()).WriteAxis(chart->m_nAxis, points, message);
    // The frame loads its compensation tables after the write and whatever its outcome, so the
    // result is kept in a variable until then.
    if (CMainFrame* frame = GetMainFrame()) frame->LoadCompTables();
    return written;
}

void COrnCalibrationDoc::OnFileSaveErrorTable() {
    CString message;
    if (!WriteErrorTable(message)) AfxMessageBox(message.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void COrnCalibrationDoc::ImportErrorTable(int axis) {
    CDocData* chart = GetCurrentChart();
    // An import never mixes with pairs already in the list.
    if (!chart || !chart->m_CalList.empty()) return;
    // The chart takes the axis before the file is read, and keeps it when the table turns out to
    // be empty.
    chart->m_nAxis = axis;
    std::vector<CLinearCompEntry> points;
    CString message;
    if (!CLinearErrorFile(ErrorTablePath()).ReadAxis(axis, points, message))
        AfxMessageBox(message.c_str(), MB_OK | MB_ICONEXCLAMATION);
    else if (points.empty())
        AfxMessageBox("No calibration data exists!\nLError.DAT not found or does not contain entries for this axis.",
                      MB_OK);
    CMainFrame* frame = GetMainFrame();
    for (size_t i = 0; i < points.size(); ++i) {
        // The table's actual position becomes the laser value and the nominal one the DRO value.
        // An entry with actual 10.0002 and nominal 10.0 is therefore listed with a difference of
        // 0.0002. This call also marks the project modified.
        AddCalibrationPair(points[i].actual, points[i].nominal);
        if (frame) frame->m_Chart.AddDataPt(short(i), points[i].actual, points[i].nominal - points[i].actual, 0.0);
    }
    UpdateAllViews(nullptr);
    if (frame) frame->LoadCompTables();
}

void COrnCalibrationDoc::OnUpdateImportErrorTable(CCmdUI* pCmdUI) {
    CDocData* chart = GetCurrentChart();
    // The same condition guards ImportErrorTable; the two have to change together, or the menu
    // would offer an import that does nothing.
    pCmdUI->Enable(chart && chart->m_CalList.empty());
}

void COrnCalibrationDoc::OnAutoCalibrate() {
    CMainFrame* frame = GetMainFrame();
    CDocData* chart = GetCurrentChart();
    if (!frame || !chart) return;
    CAutoCalibrate dlg(frame);
    // The dialog can reach the project through this pointer while it is open. The chart pointer
    // fetched above is used again after DoModal, so the chart must stay in place until then.
    dlg.m_pDoc = this;
    dlg.m_nAxis = chart->m_nAxis;
    dlg.m_bStartSet = chart->m_bStartSet;
    dlg.m_bEndSet = chart->m_bEndSet;
    dlg.m_nDwellValue = frame->m_nDwellValue;
    // Passed in only; the frame's compensation setting is not taken back from the dialog below.
    dlg.m_bCompDro = frame->m_bCompensation;
    if (dlg.DoModal() == IDOK) {
        chart->m_nAxis = dlg.m_nAxis;
        SetModifiedFlag();
        chart->m_bStartSet = dlg.m_bStartSet;
        chart->m_bEndSet = dlg.m_bEndSet;
        frame->m_nDwellValue = dlg.m_nDwellValue;
    }
    // Also runs after Cancel, because the dialog had access to the project and the views may no
    // longer match it.
    UpdateAllViews(nullptr);
}
