// The printed reports of the open program: the File menu's print and concise report, the ordered
// report of the stored report order, and the process-control zones the report counts.
#include "mainwnd.h"
#include "ornvik/report/inspectionreport.h"

CInspectionReport& MainWnd::GetReport() {
    if (!m_pReport) m_pReport = std::make_shared<CInspectionReport>(m_ResultWin, *this, this);
    return *m_pReport;
}

void MainWnd::OnPrintReport(UINT id) { GetReport().PrintReport(int(id)); }

void MainWnd::RecordZone(int zone) { GetReport().CountToleranceZone(zone); }
