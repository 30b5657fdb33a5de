// The fixture inspection program printed from a listing of plain values, in a process that never
// creates a results window: the texts are those the report printed through the results window before it
// read the listing (the fixture report tests' PDFs, as pdftotext -layout reads them).
#include <filesystem>
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/gui/dc.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/model/featurehoststandin.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/report/inspectionreport.h"
#include "ornvik/report/reportlisting.h"
#include "ornvik/results/tests/resulttest.h"
#include "pdftext.h"

namespace {
// A file that cannot be opened gives an empty text, the same result as an empty file.
CString ReadText(const CString& path) {
    CString text;
    CFile file;
    if (!file.Open(path.c_str(), CFile::modeRead)) return text;
    char buffer[4096];
    // Read returns the number of bytes it delivered, and only those are appended, because the
    // buffer carries no terminator and its rest may hold bytes of the previous block.
    for (UINT n; (n = file.Read(buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    return text;
}
}  // namespace

class ListingReportTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The values are taken by position, so their order must stay that of the fields of
        // m_saved. All three are program-wide and are put back in TearDown.
        m_saved = {maxLimit, anglePrecision[0], toleranceColumn};
        maxLimit = 100000000.0;
        anglePrecision[0] = 4;
        toleranceColumn = 0;
        ResetListingState();
        const CString path = CString(ORNVIK_REPORT_TESTDATA) + "/inspection.ovk";
        ASSERT_TRUE(FileExists(path)) << path;
        m_host.programFileName = path;
        ASSERT_TRUE(LoadProgram(m_host, path, true)) << path;
    }
    void TearDown() override {
        m_host.DeleteProgramObject(1);
        maxLimit = m_saved.maxLimit;
        anglePrecision[0] = m_saved.anglePrecision;
        toleranceColumn = m_saved.toleranceColumn;
        ResetListingState();
        for (CString* field : {&m_host.header.partName, &m_host.header.drawingNumber, &m_host.header.serialNumber,
                               &m_host.header.operatorName, &m_host.header.note})
            field->Empty();
        uniqueIdCounter = 0;
        GuiTest::TearDown();
    }
    // Prints m_listing to a PDF and returns the text read back from it. The kind is part of the
    // file name, so the three reports printed by one test keep separate files.
    CString Print(int kind) {
        CInspectionReport report(m_listing, m_host, nullptr);
        const auto pdf = std::filesystem::path(ORNVIK_ARTEFACT_DIR) / FormatString("listing-%d.pdf", kind).c_str();
        CDC dc;
        EXPECT_TRUE(dc.CreatePdfDC(pdf.c_str()));
        EXPECT_EQ(report.PrintFullReport(&dc, kind), 1);
        // A PDF is complete only once its closing tables are written at its end, so the context is
        // released before the file is read.
        dc.DeleteDC();
        return PdfText(pdf.c_str());
    }
    static CString Expected(const char* name) {
        return ReadText(CString(ORNVIK_REPORT_TESTDATA) + "/" + name);
    }

    struct {
        double maxLimit;
        int anglePrecision;
        int toleranceColumn;
    } m_saved{};
    CFeatureHostStandIn m_host;
    CReportSelection m_listing;
};

TEST_F(ListingReportTest, TheFullConciseAndOrderedReportsPrintAsThroughTheResultsWindow) {
    EXPECT_EQ(Print(CInspectionReport::kFullReport), Expected("inspection-full.txt"));
    EXPECT_EQ(Print(CInspectionReport::kConciseReport), Expected("inspection-concise.txt"));
    MainObject* program = m_host.GetProgramObject(1);
    // Each entry holds a feature's id in its upper 16 bits, with the lower 16 left at zero: id 5
    // becomes 5 << 16 = 327680. Number 9 is put before number 1, so the order differs from that of
    // the numbers. The two prints above run before any order is set.
    m_listing.order = {std::uint32_t(program->GetFeatureIdByNumber(9)) << 16,
                       std::uint32_t(program->GetFeatureIdByNumber(1)) << 16};
    EXPECT_EQ(Print(CInspectionReport::kOrderedReport), Expected("inspection-ordered.txt"));
}
