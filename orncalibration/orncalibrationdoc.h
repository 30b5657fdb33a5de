// The calibration project, as far as the frame and the laser link need it: chart 0 with its environment
// readings, the laser offset and averaging settings, and the strip commands "Laser" and "Update". Project
// files come with the charts; until then opening and saving them answer "not available".
#pragma once
#include <vector>
#include "framework/gui/docview.h"

// One chart's header fields that this part of the program fills.
struct CDocData {
    int m_nChartNumber = 0;
    CString m_strName;
    int m_nAxis = 0;
    double m_dAirPressure = 0.0;
    double m_dAirTemp = 0.0;
    double m_dMaterialTemp = 0.0;
};

class COrnCalibrationDoc : public CDocument {
    DECLARE_DYNCREATE(COrnCalibrationDoc)
public:
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(const char* lpszPathName) override;
    BOOL OnSaveDocument(const char* lpszPathName) override;
    void DeleteContents() override;
    CDocData* GetCurrentChart();
    void CopyEnvironmentReadings();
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
