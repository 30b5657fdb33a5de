/*
 * Builds the report on the results-window fixture and draws on a recording device, whose records
 * the text lookups then search.
 */
#include "reporttest.h"
#include "framework/core/profile.h"

void ReportTest::SetUp() {
    ResultWinTest::SetUp();
    m_listing = std::make_unique<CDocumentListing>(m_host.program);
    m_report = std::make_unique<CInspectionReport>(*m_listing, m_host.program, &m_frame);
    Begin();
}

void ReportTest::TearDown() {
    m_dc.DeleteDC();
    m_report.reset();
    ResultWinTest::TearDown();
}

void ReportTest::Begin() {
    // Released first, because the context may still be attached to the device that the next line
    // destroys.
    m_dc.DeleteDC();
    m_device = std::make_unique<CRecordingDevice>(850, 1100, 100);
    ASSERT_TRUE(m_dc.AttachDevice(m_device.get()));
    m_dc.SetMapMode(MM_LOENGLISH);
    m_dc.SetBkMode(TRANSPARENT);
    m_dc.SelectObject(&m_report->Fonts()[CReportFonts::kRow]);
}

std::vector<const CPaintRecord*> ReportTest::Texts() const {
    std::vector<const CPaintRecord*> texts;
    // The pointers refer into the device's records, so they hold only until the next Begin
    // replaces the device.
    for (const CPaintRecord& r : m_device->records)
        if (r.kind == CPaintRecord::Text) texts.push_back(&r);
    return texts;
}

const CPaintRecord* ReportTest::FindText(const QString& text) const {
    for (const CPaintRecord* r : Texts())
        if (r->text == text) return r;
    return nullptr;
}
