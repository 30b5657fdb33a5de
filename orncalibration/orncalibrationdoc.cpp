#include "orncalibrationdoc.h"
#include "framework/gui/docids.h"
#include "framework/gui/msgbox.h"
#include "laserconfigdlg.h"
#include "mainfrm.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(COrnCalibrationDoc, CDocument)

BEGIN_MESSAGE_MAP(COrnCalibrationDoc, CDocument)
    ON_COMMAND(IDC_LASER, OnLaserConfig)
    ON_COMMAND(IDC_UPDATE, OnPromptUpdate)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateNotAvailable)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_AS, OnUpdateNotAvailable)
END_MESSAGE_MAP()

BOOL COrnCalibrationDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument()) return FALSE;
    CDocData chart;
    chart.m_strName.Format("Chart Number %d", 0);
    m_Charts.push_back(chart);
    m_nCurrentChart = 0;
    SetTitle(chart.m_strName.c_str());
    m_nAveragingActive = 0;
    m_nAveragingCount = 1;
    CopyEnvironmentReadings();
    return TRUE;
}

BOOL COrnCalibrationDoc::OnOpenDocument(const char*) {
    AfxMessageBox("Opening calibration projects is not available in this version.", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

BOOL COrnCalibrationDoc::OnSaveDocument(const char*) {
    AfxMessageBox("Saving calibration projects is not available in this version.", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

void COrnCalibrationDoc::DeleteContents() {
    m_Charts.clear();
    m_nCurrentChart = -1;
}

CDocData* COrnCalibrationDoc::GetCurrentChart() {
    for (CDocData& c : m_Charts)
        if (c.m_nChartNumber == m_nCurrentChart) return &c;
    return nullptr;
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
        m_nAveragingCount = 5 * (dlg.m_nAveragingChoice > 0 ? dlg.m_nAveragingChoice : 0) + 5;
        frame->SetAverageCount(m_nAveragingCount);
        frame->m_nDwellValue = dlg.m_nDwellValue;
        frame->m_nDwellPrecision = dlg.m_nDwellPrecision;
    }
    CopyEnvironmentReadings();
    UpdateAllViews(nullptr);
}

void COrnCalibrationDoc::OnPromptUpdate() {
    CMainFrame* frame = GetMainFrame();
    if (!frame) return;
    if (frame->m_nPromptState == 1) frame->OnHome();
    else if (frame->m_nPromptState == 2) OnLaserConfig();
}
