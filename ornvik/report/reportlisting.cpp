#include "reportlisting.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/results/resulthost.h"
#include "ornvik/results/resultwin.h"

const std::vector<std::uint32_t>& CResultListing::ReportOrder() const { return m_win.GetReportOrder(); }
bool CResultListing::PrintSelectedOnly() const { return m_win.m_bPrintSelectedOnly; }
const std::vector<int>& CResultListing::SelectedForPrint() const { return m_win.m_selectedForPrint; }
bool CResultListing::ReportSummary() const { return m_win.m_bReportSummary; }
RECT CResultListing::PageMargins() const { return m_win.GetPageMargins(); }

int CResultListing::OutOfToleranceCount() const {
    CResultHost* host = m_win.GetMainWnd();
    return host ? host->GetFeatureHost().characteristicCounts.outOfTolerance : 0;
}
