// The calibration project, as far as the frame, the laser link, the calibration run and the error table
// need it: chart 0 with its run settings, environment readings and lists, the laser offset and averaging
// settings, and the strip commands "Laser", "Update" and "Auto". Project
// files come with the charts; until then opening and saving them answer "not available".
#pragma once
#include <vector>
#include "framework/gui/docview.h"

// One measured pair in inches: where the laser found the machine, what its read-out said, and laser - DRO.
struct CCalDataPoint {
    double m_dLaser = 0.0;
    double m_dDRO = 0.0;
    double m_dDifference = 0.0;
};

// One chart's header and its two lists, as far as the run and the error table use them.
struct CDocData {
    int m_nChartNumber = 0;
    CString m_strName;
    int m_nAxis = 0;
    BOOL m_bAxisFixed = FALSE;
    double m_dStart[3] = {0, 0, 0};
    double m_dEnd[3] = {0, 0, 0};
    BOOL m_bStartSet = FALSE;
    BOOL m_bEndSet = FALSE;
    double m_dStep = 1.0;
    double m_dPosTol = 0.25;
    double m_dUpperDistance = 80.0;
    double m_dLowerDistance = 0.0;
    double m_dUpperError = 0.0005;
    double m_dLowerError = -0.0005;
    double m_dAirPressure = 0.0;
    double m_dAirTemp = 0.0;
    double m_dMaterialTemp = 0.0;
    std::vector<CCalDataPoint> m_CalList;
    std::vector<CCalDataPoint> m_ValList;
};

class COrnCalibrationDoc : public CDocument {
    DECLARE_DYNCREATE(COrnCalibrationDoc)
public:
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(const char* lpszPathName) override;
    BOOL OnSaveDocument(const char* lpszPathName) override;
    // A project cannot be saved yet: closing it says once that it is lost, with OK to close and Cancel to
    // keep it open, in place of a save question whose Yes could only fail.
    BOOL SaveModified() override;
    void DeleteContents() override;
    CDocData* GetCurrentChart();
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

    std::vector<CDocData> m_Charts;
    int m_nCurrentChart = -1;
    int m_nAveragingActive = 0;
    int m_nAveragingCount = 1;
    double m_dLaserOffset = 0.0;
    BYTE m_bLaserOffsetSet = 0;

protected:
    void OnUpdateNotAvailable(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }

    DECLARE_MESSAGE_MAP()
};
