// What the printed report reads of the program's listing: the stored report order, the features picked
// for print, the summary switch and the run's out-of-tolerance count. The report needs no
// results window: CDocumentListing answers from the inspection document, a test or a batch print from plain values.
#pragma once
#include <cstdint>
#include <vector>
#include "framework/gui/wintypes.h"

class CInspectionDocument;

class CReportListing {
public:
    virtual ~CReportListing() = default;
    // Each entry a feature number in its high 16 bits.
    virtual const std::vector<std::uint32_t>& ReportOrder() const = 0;
    // Only the picked features are printed while this is on.
    virtual bool PrintSelectedOnly() const = 0;
    virtual const std::vector<int>& SelectedForPrint() const = 0;
    virtual bool ReportSummary() const = 0;
    // Out-of-tolerance characteristics of the run, whatever the listing shows; 0 when there was none.
    virtual int OutOfToleranceCount() const = 0;
    // Left, top, right and bottom, thousandths of an inch.
    virtual RECT PageMargins() const = 0;
};

// The listing as plain values.
class CReportSelection : public CReportListing {
public:
    const std::vector<std::uint32_t>& ReportOrder() const override { return order; }
    bool PrintSelectedOnly() const override { return selectedOnly; }
    const std::vector<int>& SelectedForPrint() const override { return selected; }
    bool ReportSummary() const override { return summary; }
    int OutOfToleranceCount() const override { return outOfTolerance; }
    RECT PageMargins() const override { return margins; }

    std::vector<std::uint32_t> order;
    bool selectedOnly = false;
    std::vector<int> selected;
    bool summary = true;
    int outOfTolerance = 0;
    RECT margins{500, 500, 500, 500};
};

// The listing as the inspection document keeps it, with the run's counts.
class CDocumentListing : public CReportListing {
public:
    explicit CDocumentListing(const CInspectionDocument& document) : m_document(document) {}
    const std::vector<std::uint32_t>& ReportOrder() const override;
    bool PrintSelectedOnly() const override;
    const std::vector<int>& SelectedForPrint() const override;
    bool ReportSummary() const override;
    int OutOfToleranceCount() const override;
    RECT PageMargins() const override;

private:
    const CInspectionDocument& m_document;
};
