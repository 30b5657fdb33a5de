/*
 * Answers the report's questions straight from the inspection document. Nothing is cached, so a
 * change to the report state shows at the next call, and the document must outlive both the
 * listing and the references it hands out.
 */
#include "reportlisting.h"
#include "ornvik/model/inspectiondocument.h"
#include "ornvik/model/reportstate.h"

const std::vector<std::uint32_t>& CDocumentListing::ReportOrder() const { return m_document.reportState.order.Entries(); }
bool CDocumentListing::PrintSelectedOnly() const { return m_document.reportState.printSelectedOnly; }
const std::vector<int>& CDocumentListing::SelectedForPrint() const { return m_document.reportState.selectedForPrint; }
bool CDocumentListing::ReportSummary() const { return m_document.reportState.summary; }
RECT CDocumentListing::PageMargins() const { return m_document.reportState.pageMargins; }
int CDocumentListing::OutOfToleranceCount() const { return m_document.characteristicCounts.outOfTolerance; }
