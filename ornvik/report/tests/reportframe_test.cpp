// The print frame end to end on PDF, read back with pdftotext.
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include "framework/core/profile.h"
#include "framework/gui/modal.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/systemstate.h"
#include "pdftext.h"
#include "reporttest.h"

namespace {
constexpr int kFull = CInspectionReport::kFullReport;
constexpr int kConcise = CInspectionReport::kConciseReport;
constexpr int kOrdered = CInspectionReport::kOrderedReport;

// The top of the first such word on the pages, in points from the top of its page; -1 when it is missing.
double WordTop(const std::filesystem::path& pdf, const char* word) {
    // With -bbox, pdftotext writes each word as an element with its box in attributes before the
    // text. The pattern runs from the end of the opening tag to the closing tag, so only a whole
    // word matches.
    const CString boxes = CommandOutput(FormatString("pdftotext -bbox '%s' - 2>/dev/null", pdf.c_str()));
    const size_t at = boxes.find(FormatString(">%s</word>", word));
    if (at == CString::npos) return -1.0;
    // Goes back to this word's own tag first, as a search from the top would find another word's
    // yMin. The 6 skips the attribute name, equals sign and quote.
    const size_t y = boxes.find("yMin=\"", boxes.rfind("<word", at));
    return y == CString::npos ? -1.0 : std::atof(boxes.c_str() + y + 6);
}

// Page 1 at 100 dots per inch: one pixel is one report unit, the printable area starts at (50, 50).
QImage RenderFirstPage(const std::filesystem::path& pdf) {
    // pdftoppm appends the page number, padded to the digits of the page count, so the file ends
    // in -1.png only while the report has fewer than ten pages.
    const std::filesystem::path prefix = pdf.parent_path() / pdf.stem();
    CommandOutput(FormatString("pdftoppm -png -r 100 -f 1 -l 1 '%s' '%s'", pdf.c_str(), prefix.c_str()));
    return QImage(QString::fromStdString(prefix.string() + "-1.png"));
}

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// Below the column titles and above the bottom of the frame.
constexpr int kRowsFrom = 200, kRowsTo = 1000;

// Dark pixels where the left edge of the frame runs.
int FramePixels(const QImage& image) {
    int n = 0;
    for (int y = kRowsFrom; y < kRowsTo; ++y)
        for (int x = 48; x <= 52; ++x) n += Dark(image, x, y);
    return n;
}

// Rows dark across most of the width: separators.
int RulingRows(const QImage& image) {
    int rows = 0;
    for (int y = kRowsFrom; y < kRowsTo; ++y) {
        int dark = 0;
        for (int x = 50; x < 800; ++x) dark += Dark(image, x, y);
        // More than 500 of 750 pixels is over two thirds of the width, which text with its gaps
        // does not reach. A ruling two pixels thick counts as two rows.
        rows += dark > 500;
    }
    return rows;
}

// Starts as a sphere of size 0 and is turned into a point; point and rawPoint both take the
// location, so all three agree.
ent_tp* MakePoint(int number, double x, double y, double z) {
    ent_tp* f = MakeSphere(number, x, y, z, 0.0);
    f->kind = kKindPoint;
    f->plane = '5';
    for (int k = 0; k < 3; ++k) f->block.point.point[k] = f->block.point.rawPoint[k] = f->location[k];
    return f;
}
}  // namespace

// Prints a small program to a real PDF and checks its text, or the rendered page where lines
// matter. Add steps first, then call Print, then Text. Each Print writes to the same m_pdf, so
// read or rename a result before printing again.
class ReportFrameTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        m_pdf = std::filesystem::path(ORNVIK_ARTEFACT_DIR) / (std::string(::testing::UnitTest::GetInstance()
                                                                              ->current_test_info()->name()) + ".pdf");
        // A PDF left by an earlier run would upset the checks that a refused or cancelled print
        // leaves no file.
        std::filesystem::remove(m_pdf);
        m_host.program.header.partName = "Bracket 7";
        m_host.program.header.drawingNumber = "DRW-4411";
        m_host.program.header.operatorName = "K. Berg";
        m_host.program.programFileName = "/parts/bracket.prg";
    }
    void TearDown() override {
        m_host.program.header.partName.Empty();
        m_host.program.header.drawingNumber.Empty();
        m_host.program.header.operatorName.Empty();
        ReportTest::TearDown();
    }
    int Print(int kind) {
        CDC dc;
        // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot stand in a
        // function returning int.
        EXPECT_TRUE(dc.CreatePdfDC(m_pdf.c_str()));
        const int result = m_report->PrintFullReport(&dc, kind);
        dc.DeleteDC();
        return result;
    }
    CString Text() {
        return PdfText(m_pdf.c_str());
    }
    // A circle with a size tolerance, a translate and a rotate step, and a point out of tolerance in X.
    void FillProgram() {
        ent_tp* circle = Add(MakeCircle(1, 1.0, 2.0, 0.0, 0.25));
        // Radius 0.25 makes a diameter of 0.5, exactly the nominal, so the circle is accepted.
        circle->SetTolerance('R', 0.5, 0.001, -0.001, 1, false);
        ent_tp* translate = Add(MakeStep(2, 101));
        translate->location[0] = 1.5;
        ent_tp* rotate = Add(MakeStep(3, 102));
        // Radians about the second axis, Y: 0.5 * 180 / pi = 28.6479, which the report shows with
        // a minus sign.
        rotate->location[1] = 0.5;
        ent_tp* point = Add(MakePoint(4, 3.0, 4.0, 5.0));
        // X is 3.0 on a nominal of 2.9: a deviation of 0.1 where 0.01 is allowed.
        point->SetTolerance('X', 2.9, 0.01, -0.01, 1, false);
    }
    std::filesystem::path m_pdf;
};

TEST_F(ReportFrameTest, FullReportPrintsHeaderTitlesFeaturesAndSummary) {
    FillProgram();
    ASSERT_EQ(Print(kFull), 1);
    const CString text = Text();
    // Only the circle and the point carry a tolerance, so two are tested; the translate and rotate
    // steps print their own texts without being counted.
    for (const char* expected : {"Part Name", "Bracket 7", "Drawing #", "DRW-4411", "K. Berg", "bracket.prg",
                                 "Dev. Tol.", "Dev. Nom.", "Tol. Minus", "Page - 1",
                                 "Translated PCS Values", "Rotate about the Y Axis -28.6479",
                                 "Tol. Summary: Total Tested-2, Accepted-1, OOT-1."})
        EXPECT_NE(text.find(expected), CString::npos) << expected << "\n" << text;
}

TEST_F(ReportFrameTest, ConciseReportHasThreeActualAndDeviationPairs) {
    FillProgram();
    ASSERT_EQ(Print(kConcise), 1);
    const CString text = Text();
    EXPECT_EQ(text.find("Dev. Tol."), CString::npos);
    size_t pairs = 0;
    for (size_t at = text.find("Dev. Nom."); at != CString::npos; at = text.find("Dev. Nom.", at + 1)) ++pairs;
    EXPECT_EQ(pairs, 3u) << text;
}

TEST_F(ReportFrameTest, OrderedReportSkipsMissingEntriesAndRefusesAnEmptyList) {
    FillProgram();
    EXPECT_EQ(Print(kOrdered), CInspectionReport::kEmptyOrder);
    // The refusal comes before the file is made, although its device context was created
    // successfully.
    EXPECT_FALSE(std::filesystem::exists(m_pdf));
    // An entry holds the step number in its upper 16 bits, so 4 becomes 0x40000; the second
    // argument is the position. No step has number 99, and that entry must be passed over without
    // ending the print.
    m_host.program.reportState.order.InsertStep(int(4u << 16), 0);
    m_host.program.reportState.order.InsertStep(int(99u << 16), 1);
    m_host.program.reportState.order.InsertStep(int(1u << 16), 2);
    ASSERT_EQ(Print(kOrdered), 1);
    const CString text = Text();
    EXPECT_LT(text.find("Point"), text.find("Circle")) << text;
}

TEST_F(ReportFrameTest, OrderedReportPrintsTheOrderAsEditedInTheResultsWindow) {
    FillProgram();
    m_host.program.reportState.order.InsertStep(int(1u << 16), 0);
    m_host.program.reportState.order.InsertStep(int(99u << 16), 1);
    m_host.program.reportState.order.InsertStep(int(4u << 16), 2);
    ASSERT_EQ(Print(kOrdered), 1);
    const CString listed = Text();
    EXPECT_LT(listed.find("Circle"), listed.find("Point")) << listed;
    // Removing position 1 drops 99 and leaves 1, 4. Moving the new position 1 up gives 4, 1, so
    // the point now comes before the circle.
    m_host.program.reportState.order.RemoveStep(1);
    ASSERT_EQ(m_host.program.reportState.order.MoveStepUp(1), 1);
    ASSERT_EQ(Print(kOrdered), 1);
    const CString moved = Text();
    EXPECT_LT(moved.find("Point"), moved.find("Circle")) << moved;
    m_host.program.reportState.order.Clear();
    EXPECT_EQ(Print(kOrdered), CInspectionReport::kEmptyOrder);
}

TEST_F(ReportFrameTest, EmptyProgramPrintsNothing) {
    EXPECT_EQ(Print(kFull), -1);
    EXPECT_TRUE(m_host.program.messages.empty());
}

TEST_F(ReportFrameTest, ManyFeaturesBreakPagesAndPagesShowTheirNumbers) {
    for (int i = 1; i <= 40; ++i) Add(MakeCircle(i, i, 0.0, 0.0, 0.5));
    ASSERT_EQ(Print(kFull), 1);
    const CString text = Text();
    EXPECT_NE(text.find("Page - 2"), CString::npos) << text;
    EXPECT_NE(text.find("40"), CString::npos);
}

TEST_F(ReportFrameTest, PrintTagFilterLeavesOutAFeatureTaggedOnlyByBitTen) {
    ent_tp* circle = Add(MakeCircle(1, 1.0, 2.0, 0.0, 0.25));
    // The word is 0x400 and not zero, so a filter that only tested for zero would let the circle
    // through. The sphere's bit three, 0x8, does count as a tag.
    circle->printFlags.SetWord(1u << 10);
    ent_tp* tagged = Add(MakeSphere(2, 1.0, 2.0, 0.0, 0.25));
    tagged->printFlags.SetWord(1u << 3);
    systemState.reportTaggedOnly = 1;
    ASSERT_EQ(Print(kFull), 1);
    const CString text = Text();
    EXPECT_EQ(text.find("Circle"), CString::npos) << text;
    EXPECT_NE(text.find("Sphere"), CString::npos) << text;
}

TEST_F(ReportFrameTest, ZonesGiveTheClassLetter) {
    Add(MakeCircle(1, 1.0, 2.0, 0.0, 0.25));
    // Both cases run on one report object, so the zone counted for class B must be gone again
    // before the second case can give class A.
    const struct {
        int zone;
        const char* letter;
    } cases[] = {{1, "Class - B"}, {-1, "Class - A"}};
    for (const auto& c : cases) {
        ASSERT_EQ(Print(kFull), 1);
        m_report->CountToleranceZone(c.zone);
        CDC dc;
        ASSERT_TRUE(dc.CreatePdfDC(m_pdf.c_str()));
        // PrintSummary is called directly here and draws on an open page, so the test itself
        // starts the document and sets units and origin.
        ASSERT_EQ(dc.StartDoc("zones"), 1);
        ASSERT_EQ(dc.StartPage(), 1);
        dc.SetMapMode(MM_LOENGLISH);
        dc.SetViewportOrg(50, 50);
        m_report->m_zonesUsed = true;
        m_report->PrintSummary(&dc, kW, 900);
        dc.EndPage();
        dc.EndDoc();
        EXPECT_NE(Text().find(c.letter), CString::npos) << c.zone;
    }
}

TEST_F(ReportFrameTest, FailedStartIsReportedAndReturnsAFailure) {
    FillProgram();
    CDC dc;
    // Creating the context succeeds even for a folder that does not exist; the failure shows only
    // when the print starts.
    ASSERT_TRUE(dc.CreatePdfDC("/nonexistent-folder/report.pdf"));
    m_frame.EnableWindow(TRUE);
    EXPECT_EQ(m_report->PrintFullReport(&dc, kFull), CInspectionReport::kPrintFailed);
    ASSERT_EQ(m_host.program.messages.size(), 1u);
    EXPECT_TRUE(m_frame.IsWindowEnabled());
}

TEST_F(ReportFrameTest, CancelInTheProgressWindowStopsThePrint) {
    for (int i = 1; i <= 60; ++i) Add(MakeCircle(i, i, 0.0, 0.0, 0.5));
    Program().dirty = 0;
    const int steps = Program().steps->GetCount();
    // Print blocks until it ends, so the click is queued beforehand. The zero timer fires once the
    // print lets Qt handle events, and the progress window is then found by its title.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->windowTitle() != "Abort Printing...") continue;
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->text() == "Cancel") b->click();
        }
    });
    EXPECT_EQ(Print(kFull), CInspectionReport::kPrintCancelled);
    EXPECT_FALSE(std::filesystem::exists(m_pdf));
    ASSERT_EQ(m_host.program.messages.size(), 1u);
    EXPECT_NE(m_host.program.messages[0].find("cancelled"), CString::npos);
    EXPECT_TRUE(m_frame.IsWindowEnabled());
    EXPECT_EQ(Program().steps->GetCount(), steps);
    EXPECT_EQ(Program().dirty, 0);
}

TEST_F(ReportFrameTest, AnAutomaticRunPrintsWithoutADialog) {
    FillProgram();
    int dialogs = 0;
    // Answers a modal request with its default and counts it, so a dialog that did open would fail
    // the check below without blocking the test.
    CModalResponderScope scope([&](CModalRequest& request) -> INT_PTR {
        ++dialogs;
        return request.defaultResult;
    });
    m_host.program.runStatus.Start(1);
    m_report->PrintReport(kFull);
    m_host.program.runStatus.Clear();
    EXPECT_EQ(dialogs, 0);
    EXPECT_TRUE(m_frame.IsWindowEnabled());
}

TEST_F(ReportFrameTest, WithoutReportLinesThereIsNoFrameButBlocksStillTakeTheirRow) {
    FillProgram();
    // One line and, with report lines, no separator row under it.
    Add(MakeSphere(5, 1.0, 2.0, 0.0, 0.25))->flags.SetBits(0x1000, true);
    const double origin[3] = {0.0, 0.0, 0.0}, normal[3] = {0.0, 0.0, 1.0};
    Add(MakePlane(6, origin, normal, '2'));
    ASSERT_EQ(Print(kFull), 1);
    EXPECT_TRUE(m_report->m_reportLines);
    const std::filesystem::path lined = m_pdf.parent_path() / (m_pdf.stem().string() + "-lined.pdf");
    std::filesystem::rename(m_pdf, lined);
    // The setting is read again for each print, so the change takes effect on the same report
    // object.
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Rprt Lines", 0);
    ASSERT_EQ(Print(kFull), 1);
    EXPECT_FALSE(m_report->m_reportLines);
    const CString text = Text();
    EXPECT_NE(text.find("3D Point"), CString::npos) << text;

    // Line heights are in 0.01 inch and pdftotext gives points, 72 to the inch. A height of 20
    // would be 20 * 0.72 = 14.4 points.
    const double row = m_report->m_lineHeight * 0.72;
    const double linedTop = WordTop(lined, "Plane"), plainTop = WordTop(m_pdf, "Plane");
    ASSERT_GT(linedTop, 0.0) << PdfText(lined.c_str());
    // The deleted sphere takes one row with lines and two without, so the plane after it starts
    // one row lower in the plain report. The other blocks keep their height.
    EXPECT_NEAR(plainTop - linedTop, row, 1.0) << "the deleted feature's row counts one more";

    const QImage withLines = RenderFirstPage(lined), without = RenderFirstPage(m_pdf);
    ASSERT_FALSE(withLines.isNull());
    ASSERT_FALSE(without.isNull());
    EXPECT_GT(FramePixels(withLines), 0);
    EXPECT_GT(RulingRows(withLines), 0);
    EXPECT_EQ(FramePixels(without), 0);
    EXPECT_EQ(RulingRows(without), 0) << "no separators";
}

TEST_F(ReportFrameTest, ADeletedFeaturePrintsItsHeaderLineOnly) {
    ent_tp* circle = Add(MakeCircle(1, 1.0, 2.0, 0.0, 0.25));
    circle->flags.SetBits(0x1000, true);
    Add(MakeSphere(2, 1.0, 2.0, 0.0, 0.25));
    ASSERT_EQ(Print(kFull), 1);
    const CString text = Text();
    EXPECT_NE(text.find("Deleted"), CString::npos) << text;
    // 0.5000 is the diameter for radius 0.25, a value that would stand below the header line if
    // the circle were not deleted.
    EXPECT_EQ(text.find("ID        0.5000"), CString::npos) << text;
}

TEST_F(ReportFrameTest, APlaneDataPointListRunsOverAPageBreakUnderANewHeader) {
    const double origin[3] = {0.0, 0.0, 0.0}, normal[3] = {0.0, 0.0, 1.0};
    ent_tp* plane = Add(MakePlane(1, origin, normal, '2'));
    plane->CreateDataArray();
    plane->attributes->SetAttribIndex(kKeyPrintAllPoints, 1);
    constexpr int kPoints = 90;
    // X runs from 0.0 to 8.9 and Z alternates between -0.003 for even i and 0.002 for odd. With
    // the normal along +Z, these Z values are the distances from the nominal plane.
    for (int i = 0; i < kPoints; ++i) AddHit(*plane, i * 0.1, 0.0, i % 2 ? 0.002 : -0.003);
    Add(MakeCircle(2, 1.0, 2.0, 0.0, 0.25));
    ASSERT_EQ(Print(kFull), 1);
    const CString text = Text();
    EXPECT_NE(text.find("Page - 2"), CString::npos) << text;
    EXPECT_NE(text.find(FormatString("Pt #%d", kPoints)), CString::npos);
    EXPECT_NE(text.find("-0.00300"), CString::npos) << "the sign follows the largest component";
    int labels = 0;
    for (size_t at = text.find("N Dev."); at != CString::npos; at = text.find("N Dev.", at + 1)) ++labels;
    // Exactly two means the list starts on one page and ends on the next, with its labels printed
    // again after the break.
    EXPECT_EQ(labels, 2) << "once on each page of the list";
    EXPECT_NE(text.find("XYZ"), CString::npos);
}

TEST_F(ReportFrameTest, OutOfToleranceOnlyPrintsTheFeaturesThatAreOutOfToleranceNow) {
    // The earlier program: point 4 is out of tolerance in X, the circle within its size.
    FillProgram();
    // Fills the results window from the earlier program. It is not filled again for the fresh one,
    // so the second print must judge tolerances from the program and not from this list.
    m_win.FillList(false, 1, false);
    systemState.reportOotOnly = 1;
    ASSERT_EQ(Print(kFull), 1);
    const CString earlier = Text();
    EXPECT_NE(earlier.find("Point"), CString::npos) << earlier;
    EXPECT_EQ(earlier.find("Circle"), CString::npos) << earlier;

    // A fresh program where the point of the same number is on its nominal and a circle is too large.
    m_host.program.DeleteProgramObject(1);
    Add(MakePoint(4, 2.9, 4.0, 5.0))->SetTolerance('X', 2.9, 0.01, -0.01, 1, false);
    // Radius 0.26 makes a diameter of 0.52, which is 0.02 above the nominal where 0.001 is
    // allowed.
    Add(MakeCircle(5, 1.0, 2.0, 0.0, 0.26))->SetTolerance('R', 0.5, 0.001, -0.001, 1, false);
    ASSERT_EQ(Print(kFull), 1);
    const CString fresh = Text();
    EXPECT_EQ(fresh.find("Point"), CString::npos) << fresh;
    EXPECT_NE(fresh.find("Circle"), CString::npos) << fresh;
    // Two features carry a tolerance, but the point left out by the filter is not counted, so the
    // total is 1.
    EXPECT_NE(fresh.find("Tol. Summary: Total Tested-1, Accepted-0, OOT-1."), CString::npos) << fresh;
}
