// The report on a results window and its program stand-in; drawing on a recording device at 100 dots per
// inch, so that one 0.01-inch unit is one device pixel, with the origin at the device's top-left corner.
#pragma once
#include <memory>
#include "controls/chart/tests/recordingdevice.h"
#include "framework/gui/dc.h"
#include "ornvik/report/inspectionreport.h"
#include "ornvik/report/reportlisting.h"
#include "ornvik/results/tests/resulttest.h"

class ReportTest : public ResultWinTest {
public:
    static constexpr int kW = 750, kH = 1000;

protected:

    void SetUp() override;
    void TearDown() override;
    // A fresh recording with the report font selected and the 0.01-inch mapping mode.
    void Begin();
    // Texts drawn since Begin, in drawing order.
    std::vector<const CPaintRecord*> Texts() const;
    const CPaintRecord* FindText(const QString& text) const;

    std::unique_ptr<CDocumentListing> m_listing;
    std::unique_ptr<CInspectionReport> m_report;
    std::unique_ptr<CRecordingDevice> m_device;
    CDC m_dc;
};
