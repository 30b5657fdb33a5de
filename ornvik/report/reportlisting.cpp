#include "reportlisting.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/reportstate.h"
#include "ornvik/results/resulthost.h"
#include "ornvik/results/resultwin.h"

const std::vector<std::uint32_t>& CResultListing::ReportOrder() const { return m_win.Reporting().order.Entries(); }
bool CResultListing::PrintSelectedOnly() const { return m_win.Reporting().printSelectedOnly; }
const std::vector<int>& CResultListing::SelectedForPrint() const { return m_win.Reporting().selectedForPrint; }
bool CResultListing::ReportSummary() const { return m_win.Reporting().summary; }
RECT CResultListing::PageMargins() const { return m_win.Reporting().pageMargins; }

int CResultListing::OutOfToleranceCount() const {
    CResultHost* host = m_win.GetMainWnd();
    return host ? host->GetFeatureHost().characteristicCounts.outOfTolerance : 0;
}
