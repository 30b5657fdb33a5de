// The calibration project: its charts, the machine and customer texts, the display precision, the laser's
// averaging settings and the chart groups of the combined views, stored as an ".OCF" file; and the strip
// commands "Laser", "Update" and "Auto".
#pragma once
#include <vector>
#include "chartdata.h"
#include "framework/gui/docview.h"

class COrnCalibrationDoc : public CDocument {
    DECLARE_DYNCREATE(COrnCalibrationDoc)
public:
    BOOL OnNewDocument() override;
    // Opened with the current chart's limits fitted to its pairs, so marked modified.
    BOOL OnOpenDocument(const char* lpszPathName) override;
    void OnCloseDocument() override;
    void Serialize(CArchive& ar) override;
    void DeleteContents() override;
    CDocData* GetCurrentChart();
    int GetCurrentChartNumber() const { return m_nCurrentChart; }
    void SetCurrentChart(int chart) { m_nCurrentChart = chart; }
    // Creates a chart as every command does: the given axis, the default limits, the next free number (0
    // in an empty project) and its name; it becomes the current chart and names the windows.
    void CreateChart(int axis, BOOL axisFixed);
    // Numbers the charts 0, 1, 2... in list order; the current chart stays the chart it was.
    void RenumberCharts();
    void CopyEnvironmentReadings();
    BOOL IsAxisFixed();
    void AddCalibrationPoint(double laser, double dro, double difference);
    void AddValidationPoint(double laser, double dro, double difference);
    // An imported pair: the difference is laser - DRO; marks the project modified.
    void AddCalibrationPair(double laser, double dro);
    void ClearCalibrationList();
    void ClearValidationList();
    void CopyCalibrationRows(std::vector<CCalDataPoint>& rows);
    void CopyValidationRows(std::vector<CCalDataPoint>& rows);
    // The current chart's distance limits from its laser values and its error limits from its
    // differences (both lists; the limits as they were when the calibration list is empty), then the
    // error range widened by a tenth each side.
    void FitAllLimits();
    // Fits the error range (widened) and the distances as far as the chart's auto-fit flags ask.
    void AutoFitLimits();
    // Moves each end of the error range out by (factor - 1) of the range; nothing for a factor up to 1.
    void WidenErrorRange(double factor);
    void AddCalibrationTriple(double laser, double dro, double difference);
    void UpdateCalibrationSpread() { m_dCalibrationSpread = m_Charts.GetCalibrationSpread(m_nCurrentChart); }
    void UpdateValidationSpread() { m_dValidationSpread = m_Charts.GetValidationSpread(m_nCurrentChart); }
    // The axis name, with "*" for a chart made by the project set-up.
    CString GetAxisCaption();
    double GetTotalRange() const;
    // The six limits to every chart of the group shown; the current chart stays as it was.
    void SetLimitsOfGroup(double upperError, double lowerError, double upperDistance, double lowerDistance,
                          BYTE autoFitY, BYTE autoFitX);
    int GetGroupLayout(int group) const { return m_nGroupLayouts[group >= 0 && group < 3 ? group : 3]; }
    int GetCurrentLayout() const { return m_nGroupLayouts[GetShownGroupIndex()]; }
    // Groups 10000 to 10002 by their own index; any other identifier is group 10003.
    int GetShownGroupIndex() const;
    BOOL IsCombinedView() const { return m_nCombinedCount > 1; }
    const std::int32_t* GetShownGroup() const { return m_nChartGroups[GetShownGroupIndex()]; }
    // A zero keeps the size held; others are held as their absolute value.
    void SetViewExtent(int cx, int cy);
    CSize GetViewExtent() const { return m_sizeViewExtent; }
    CSize GetPaperSize() const { return m_sizePaper; }
    CString FormatTotalRange() const;
    CString FormatCalibrationSpread() const;
    CString FormatValidationSpread() const;
    CString FormatAirPressure();
    CString FormatAirTemperature();
    CString FormatMaterialTemperature();

    // The header fields of the current chart; setting one marks the project modified but for the name,
    // the notes and the start-set and end-set flags. The name also names the project's windows.
    void SetChartName(const CString& name);
    void SetChartNotes(const CString& notes);
    void SetAxis(int axis);
    void SetLimits(double upperError, double lowerError, double upperDistance, double lowerDistance);
    void SetAutoFit(BYTE autoFitY, BYTE autoFitX);
    void SetPrecision(int precision);
    void SetMachineTexts(const CString& model, const CString& serial, const CString& technician,
                         const CString& tool);

    // "Lerror.DAT": the current chart's calibration list as its axis's table. FALSE, with message, when the
    // file could not be written; it is then as it was. A chart without points writes nothing.
    BOOL WriteErrorTable(CString& message);
    void OnFileSaveErrorTable();
    void ImportErrorTable(int axis);
    void OnFileImportErrorTableX() { ImportErrorTable(0); }
    void OnFileImportErrorTableY() { ImportErrorTable(1); }
    void OnFileImportErrorTableZ() { ImportErrorTable(2); }
    void OnUpdateImportErrorTable(CCmdUI* pCmdUI);
    void OnAutoCalibrate();
    void OnLaserConfig();
    void OnPromptUpdate();

    // The project's commands; each that changes what is shown updates every view.
    void OnAddNewChart();
    void OnNewProjectSetup();
    void OnFilePrintSetup();
    // Marks the project modified however the dialog ended.
    void OnListDataPoints();
    void OnSelectChart();
    void OnRenumberCharts();
    void OnSelectMultiple();
    // A group of fewer than two charts keeps the layout shown.
    void OnShowMultiple();
    void OnShowStandard();
    void OnNextChart() { StepChart(true); }
    void OnPreviousChart() { StepChart(false); }
    void OnUpdateStandardLayoutOnly(CCmdUI* pCmdUI);
    // The current chart's name as the title, and the views updated.
    void ShowCurrentChart();
    // The current chart's list replaced by the points in their order.
    void StorePoints(BOOL validation, const std::vector<CCalDataPoint>& points);

    // The results export: a block of text appended to a file the operator names.
    void ExportResults(BOOL validation);
    // The block with "\n" line ends, in inches or in millimetres as "Use Metric" says.
    CString FormatResults(BOOL validation);
    void OnExportCalibrationData() { ExportResults(FALSE); }
    void OnExportValidationData() { ExportResults(TRUE); }
    void OnExportUseMetric() { m_bUseMetric = !m_bUseMetric; }
    void OnUpdateExportCalibration(CCmdUI* pCmdUI);
    void OnUpdateExportValidation(CCmdUI* pCmdUI);
    void OnUpdateUseMetric(CCmdUI* pCmdUI);

    CDataArray m_Charts;
    CString m_strCMMModel;
    CString m_strCMMSerial;
    CString m_strTechnician;
    CString m_strCalTool;
    CString m_strCustomer;
    CString m_strWorkingNotes;
    std::int32_t m_nPrecision = 6;
    std::int32_t m_nCurrentChart = -1;
    // Groups 10000 to 10003 of up to six chart numbers, -1 for an empty slot.
    std::int32_t m_nChartGroups[4][6] = {{-1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1},
                                        {-1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1}};
    std::int32_t m_nGroupLayouts[4] = {0, 0, 0, 0};
    std::int32_t m_nAveragingActive = 0;
    std::int32_t m_nAveragingCount = 1;
    int m_nChartGroupShown = 0;
    int m_nCombinedCount = 0;
    double m_dCalibrationSpread = 0.0;
    double m_dValidationSpread = 0.0;
    BOOL m_bUseMetric = FALSE;
    // The printer's paper, filled in by printing, and the margins, in 0.001 inch.
    CSize m_sizePaper;
    CRect m_rectMargins{500, 500, 500, 500};
    double m_dLaserOffset = 0.0;
    BYTE m_bLaserOffsetSet = 0;

private:
    void StepChart(bool forward);
    CSize m_sizeViewExtent;

public:

protected:
    DECLARE_MESSAGE_MAP()
};
