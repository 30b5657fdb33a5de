#include "orncalibrationdoc.h"
#include <algorithm>
#include <cmath>
#include "autocalibrate.h"
#include "framework/gui/docids.h"
#include "framework/gui/msgbox.h"
#include "laserconfigdlg.h"
#include "mainfrm.h"
#include "orncalibration.h"
#include "ornvik/machine/comp/lerrorfile.h"
#include "resource.h"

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

BOOL COrnCalibrationDoc::SaveModified() {
    if (!IsModified()) return TRUE;
    CString text;
    text.Format("%s is not saved: saving calibration projects is not available in this version.", GetTitle().c_str());
    if (AfxMessageBox(text.c_str(), MB_OKCANCEL | MB_ICONINFORMATION) == IDCANCEL) return FALSE;
    SetModifiedFlag(FALSE);
    return TRUE;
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

BOOL COrnCalibrationDoc::IsAxisFixed() {
    CDocData* chart = GetCurrentChart();
    return chart && chart->m_bAxisFixed;
}

void COrnCalibrationDoc::AddCalibrationPoint(double laser, double dro, double difference) {
    if (CDocData* chart = GetCurrentChart()) chart->m_CalList.push_back({laser, dro, difference});
}

void COrnCalibrationDoc::AddValidationPoint(double laser, double dro, double difference) {
    if (CDocData* chart = GetCurrentChart()) chart->m_ValList.push_back({laser, dro, difference});
}

void COrnCalibrationDoc::AddCalibrationPair(double laser, double dro) {
    AddCalibrationPoint(laser, dro, laser - dro);
    SetModifiedFlag();
}

void COrnCalibrationDoc::ClearCalibrationList() {
    if (CDocData* chart = GetCurrentChart()) chart->m_CalList.clear();
}

void COrnCalibrationDoc::ClearValidationList() {
    if (CDocData* chart = GetCurrentChart()) chart->m_ValList.clear();
}

void COrnCalibrationDoc::CopyCalibrationRows(std::vector<CCalDataPoint>& rows) {
    CDocData* chart = GetCurrentChart();
    rows = chart ? chart->m_CalList : std::vector<CCalDataPoint>();
}

void COrnCalibrationDoc::CopyValidationRows(std::vector<CCalDataPoint>& rows) {
    CDocData* chart = GetCurrentChart();
    rows = chart ? chart->m_ValList : std::vector<CCalDataPoint>();
}

void COrnCalibrationDoc::FitAllLimits() {
    CDocData* chart = GetCurrentChart();
    if (!chart) return;
    if (!chart->m_CalList.empty()) {
        double minLaser = 10000.0, maxLaser = -10000.0, minDiff = 10000.0, maxDiff = -10000.0;
        for (const std::vector<CCalDataPoint>* list : {&chart->m_CalList, &chart->m_ValList})
            for (const CCalDataPoint& p : *list) {
                minLaser = std::min(minLaser, p.m_dLaser);
                maxLaser = std::max(maxLaser, p.m_dLaser);
                minDiff = std::min(minDiff, p.m_dDifference);
                maxDiff = std::max(maxDiff, p.m_dDifference);
            }
        chart->m_dLowerDistance = minLaser;
        chart->m_dUpperDistance = maxLaser;
        chart->m_dUpperError = maxDiff;
        chart->m_dLowerError = minDiff;
    }
    const double widen = std::fabs(0.1 * (chart->m_dUpperError - chart->m_dLowerError));
    chart->m_dUpperError += widen;
    chart->m_dLowerError -= widen;
    SetModifiedFlag();
}

BOOL COrnCalibrationDoc::WriteErrorTable(CString& message) {
    CDocData* chart = GetCurrentChart();
    if (!chart || chart->m_CalList.empty()) return TRUE;
    std::vector<CLinearCompEntry> points;
    for (const CCalDataPoint& p : chart->m_CalList) points.emplace_back(p.m_dDRO, p.m_dLaser);
    const BOOL written = CLinearErrorFile(ErrorTablePath()).WriteAxis(chart->m_nAxis, points, message);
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
        AddCalibrationPair(points[i].actual, points[i].nominal);
        if (frame) frame->m_Chart.AddDataPt(short(i), points[i].actual, points[i].nominal - points[i].actual, 0.0);
    }
    UpdateAllViews(nullptr);
    if (frame) frame->LoadCompTables();
}

void COrnCalibrationDoc::OnUpdateImportErrorTable(CCmdUI* pCmdUI) {
    CDocData* chart = GetCurrentChart();
    pCmdUI->Enable(chart && chart->m_CalList.empty());
}

void COrnCalibrationDoc::OnAutoCalibrate() {
    CMainFrame* frame = GetMainFrame();
    CDocData* chart = GetCurrentChart();
    if (!frame || !chart) return;
    CAutoCalibrate dlg(frame);
    dlg.m_pDoc = this;
    dlg.m_nAxis = chart->m_nAxis;
    dlg.m_bStartSet = chart->m_bStartSet;
    dlg.m_bEndSet = chart->m_bEndSet;
    dlg.m_nDwellValue = frame->m_nDwellValue;
    dlg.m_bCompDro = frame->m_bCompensation;
    if (dlg.DoModal() == IDOK) {
        chart->m_nAxis = dlg.m_nAxis;
        SetModifiedFlag();
        chart->m_bStartSet = dlg.m_bStartSet;
        chart->m_bEndSet = dlg.m_bEndSet;
        frame->m_nDwellValue = dlg.m_nDwellValue;
    }
    UpdateAllViews(nullptr);
}
