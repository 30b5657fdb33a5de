// The fixture inspection program of the test data printed as the full, concise and ordered reports.
#include <cstdio>
#include <filesystem>
#include "framework/core/paths.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "pdftext.h"
#include "reporttest.h"

namespace {
size_t Count(const CString& text, const char* part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != CString::npos; at = text.find(part, at + 1)) ++n;
    return n;
}
}  // namespace

class FixtureReportTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        const CString path = CString(ORNVIK_REPORT_TESTDATA) + "/inspection.ovk";
        if (!FileExists(path)) {
            FAIL() << "the fixture program " << path << " is missing";
        }
        m_host.program.programFileName = path;
        // As File/Open loads it, with the report header fields.
        ASSERT_TRUE(LoadProgram(m_host.program, path, true)) << path;
    }
    void TearDown() override {
        m_host.program.header.partName.Empty();
        m_host.program.header.drawingNumber.Empty();
        m_host.program.header.serialNumber.Empty();
        m_host.program.header.operatorName.Empty();
        m_host.program.header.note.Empty();
        ReportTest::TearDown();
    }
    CString Print(int kind) {
        const auto pdf = std::filesystem::path(ORNVIK_ARTEFACT_DIR) / FormatString("fixture-%d.pdf", kind).c_str();
        CDC dc;
        EXPECT_TRUE(dc.CreatePdfDC(pdf.c_str()));
        EXPECT_EQ(m_report->PrintFullReport(&dc, kind), 1);
        dc.DeleteDC();
        return PdfText(pdf.c_str());
    }
};

TEST_F(FixtureReportTest, FullReportShowsHeaderFeaturesAndTheSummaryCountedByHand) {
    const CString text = Print(CInspectionReport::kFullReport);
    for (const char* expected : {"Drawing #", "DRW-4411", "Part Name", "Bracket 7", "Serial #", "SN-0042", "K. Berg",
                                 "First article", "inspection.ovk", "Dev. Tol.", "Page - 1", "Circle", "Cylinder",
                                 "Translated PCS Values", "Rotate about the Z Axis",
                                 // Tested: the circle's size and position, the cylinder's size, the vector
                                 // point's X, Y and Z (nominal and deviation only) and the point's X; the circle
                                 // lies 4.47 from its nominal position 0 (tolerance 0.01) and the point 0.1 from
                                 // its nominal X (tolerance 0.01).
                                 "Tol. Summary: Total Tested-7, Accepted-5, OOT-2."})
        EXPECT_NE(text.find(expected), CString::npos) << expected << "\n" << text;
    EXPECT_EQ(text.find("( Nom )"), CString::npos) << "no material condition: no nominal cell";
}

TEST_F(FixtureReportTest, ConciseReportHasThreeActualAndDeviationPairs) {
    const CString text = Print(CInspectionReport::kConciseReport);
    EXPECT_EQ(Count(text, "Dev. Tol."), 0u);
    EXPECT_EQ(Count(text, "Dev. Nom."), 3u) << text;
    EXPECT_NE(text.find("Tol. Summary: Total Tested-"), CString::npos);
}

TEST_F(FixtureReportTest, OrderedReportPrintsTheListedFeaturesInTheirOrder) {
    MainObject* program = m_host.program.GetProgramObject(1);
    const int point = program->GetFeatureIdByNumber(9), circle = program->GetFeatureIdByNumber(1);
    m_host.program.reportState.order.InsertStep(int(std::uint32_t(point) << 16), 0);
    m_host.program.reportState.order.InsertStep(int(std::uint32_t(circle) << 16), 1);
    const CString text = Print(CInspectionReport::kOrderedReport);
    EXPECT_LT(text.find("3D Point"), text.find("Circle")) << text;
    EXPECT_EQ(text.find("Cylinder"), CString::npos);
}
