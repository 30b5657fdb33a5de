// The feature and summary reports as they print: their texts and columns read back from the PDF file,
// their marked cells from its pixels; the page grid; and the batch printing of a study's reports.
#include <QComboBox>
#include <QPicture>
#include <algorithm>
#include <cstdlib>
#include "framework/core/paths.h"
#include "framework/gui/dc.h"
#include "framework/gui/filedialog.h"
#include "ornrepro/gaugefactors.h"
#include "ornrepro/featurestudy.h"
#include "reprotestapp.h"

namespace ornrepro {
namespace {
using namespace ornrepro::test;

// Prints the reports through the program's own menus into PDF files and checks the words, their
// places and the coloured pixels found there. A test starts from the written fixture or, through
// StartWith, from one changed before it is stored; PrintTo then answers the print dialog with the
// output file. Settings made on the open document between two prints apply to the next one. Two
// tests call the view's drawing methods directly, with a page rectangle set by hand.
class ReproReportTest : public ReproAppTest {
protected:
    // Prints the active report through File > Print into the file; the message boxes are kept.
    void PrintTo(const CString& pdf) {
        // The scope answers requests only until PrintTo returns. The texts add up in boxes over
        // several prints of one test, so an empty list means that none of them raised a message.
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (auto* dlg = dynamic_cast<CPrintDialog*>(r.window)) {
                dlg->SetOutputFile(pdf);
                return IDOK;
            }
            boxes.push_back(r.text);
            return IDOK;
        });
        Pick({"&File", "&Print..."});
    }
    // The fixture with a change made to its database first.
    void StartWith(const std::function<void(CDataArray&)>& change) {
        // The change goes in before the file is stored, so the program meets it as loaded data. If
        // storing fails, the assertion leaves this helper and the program is not started.
        CDataArray db;
        BuildFixtureStudy(db);
        change(db);
        CString message;
        ASSERT_TRUE(db.Store(Path("study.ORS"), message)) << message;
        Start({Path("study.ORS")});
    }
    // The R&R of a characteristic of the fixture, as the report computes it.
    static double RandR(DWORD feature, DWORD code) {
        // Works on a database of its own, so a test can call it before the program starts. The
        // result is the R&R itself and not a percentage; tests derive from it the tolerance band
        // that gives a wanted percentage.
        CDataArray db;
        BuildFixtureStudy(db);
        CFeatureStudy study;
        study.ComputeFeatureStudy(&db, 1, feature, code);
        return study.m_dRR;
    }
    std::vector<CString> boxes;
};

TEST_F(ReproReportTest, ThePageGridFollowsThePageWidth) {
    Start({WriteFixture("study.ORS")});
    COrnReproView* view = View();
    ASSERT_NE(view, nullptr);
    // The drawing is recorded in a picture, since just the returned depth and width matter here.
    QPicture picture;
    CDC dc;
    ASSERT_TRUE(dc.AttachDevice(&picture));
    dc.SetMapMode(MM_LOENGLISH);
    int width = 0;
    // Pairs of page width and expected column width, for 13 columns. 600 / 13 is cut to 46 and
    // 1300 / 13 is 100, but 590 / 13 would be 45 and the columns are expected at 50, which makes
    // the table 650 wide and wider than its page.
    for (auto [page, w] : {std::pair{590, 50}, {600, 46}, {1300, 100}}) {
        // In MM_LOENGLISH y grows upwards, so the bottom of the page is negative.
        view->m_rectPage = CRect(0, 0, page, -1100);
        const int depth = view->DrawFeatureReport(&dc, Doc(), 0, width);
        EXPECT_EQ(width, 13 * w) << page;
        EXPECT_GT(depth, 800) << "three appraiser blocks, the results and the results area";
    }
    // A study key that names no header draws nothing.
    Doc()->m_nCurrentStudy = 5;
    EXPECT_EQ(view->DrawFeatureReport(&dc, Doc(), 0, width), 0);
    dc.DeleteDC();
}

TEST_F(ReproReportTest, TheFeatureReportPrintsItsHeadingTablesAndResults) {
    Start({WriteFixture("study.ORS")});
    EXPECT_EQ(Doc()->GetTitle(), "study.ORS - 7 (Bore)");
    const CString pdf = Path("feature.pdf");
    PrintTo(pdf);
    EXPECT_TRUE(boxes.empty());
    const std::string text = PdfText(pdf);
    for (const char* expected : {"Ornvik - Gage R&R", "Varnek Engineering Products, Inc.",
                                 "Gage Repeatability and Reproducibility Study :S-100", "Operator : Anna",
                                 "Operator : Bert", "Operator : Cleo", "Study Results", "XBar", "R-BarBar",
                                 "X-Bar diff", "UCL r", "LCL r", "Repeatability & Reproducibility ( R&R )",
                                 "Gage R & R Results", "% Tol", "% TV", "Results :", "7 (Bore)", "Diameter", "0.05000",
                                 "03/15/2023", "Collection Warning"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    const std::vector<PdfWord> words = PdfWords(pdf);
    for (const char* trial : {"#1", "#2", "#3"}) {
        // "Trial #t" once per appraiser, and the part heading "#t" once per block and in the results.
        const auto found = WordsOf(words, trial);
        EXPECT_EQ(found.size(), 3u + 4u) << trial;
    }
    // The trial labels stand right-aligned in column 0, left of every part column.
    const auto parts = WordsOf(words, "#10");
    const auto trials = WordsOf(words, "Trial");
    // Three appraisers with three trials each give nine labels. "#10" can only be a part heading,
    // as no trial has that number: one in each of three blocks and one in the results.
    ASSERT_EQ(trials.size(), 9u);
    ASSERT_EQ(parts.size(), 4u);
    for (const PdfWord& t : trials) EXPECT_LT(t.xMax, parts[0].xMin);
    EXPECT_EQ(WordsOf(words, "Operator").size(), 3u + 1u) << "three blocks and the form's operator names";
}

TEST_F(ReproReportTest, TheCompanyHeadingSkipsAnEmptyDivision) {
    Start({WriteFixture("study.ORS")});
    // The names are set on the open document after loading, so they replace those the heading
    // would otherwise show.
    Doc()->m_strCustName1 = "Acme Gauges";
    Doc()->m_strDivision = "";
    Doc()->m_strCustName2 = "Plant Two";
    Doc()->m_strCustName3 = "Line Three";
    const CString pdf = Path("company.pdf");
    PrintTo(pdf);
    const std::string text = PdfText(pdf);
    // Offsets in the extracted text stand for the order on the page. A name that is not found
    // gives npos, the largest size_t, which fails the comparison where it stands on the left.
    const size_t first = text.find("Acme Gauges"), second = text.find("Plant Two"), third = text.find("Line Three"),
                 title = text.find("Gage Repeatability");
    ASSERT_NE(third, std::string::npos) << text;
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    EXPECT_LT(third, title);
    EXPECT_EQ(text.find("Varnek"), std::string::npos);
}

TEST_F(ReproReportTest, AFlaggedRangeIsRedOutlinedAndFilledYellowWhenFailsAreHighlighted) {
    Start({WriteFixture("study.ORS")});
    const CFeatureStudy& study = View()->GetStudy();
    // Both indexes count from 0: [0][2] is the first appraiser's third part. The two assertions
    // make sure that the fixture has a flagged and an unflagged range before any printing is
    // judged.
    ASSERT_TRUE(study.m_bRangeFlags[0][2]) << "appraiser 1's part 3 is above UCL r";
    ASSERT_FALSE(study.m_bRangeFlags[0][3]);
    const std::string flagged = study.m_strTable[CFeatureStudy::RangeRow(0)][2].c_str();
    const std::string plain = study.m_strTable[CFeatureStudy::RangeRow(1)][2].c_str();
    // The cell is later found by its text alone, so appraiser 2's range for the same part must not
    // print alike; marks also checks that the text occurs once on the page.
    ASSERT_NE(flagged, plain);

    // Prints the same report with the two options set as given and counts the colours at the
    // flagged cell, so that the three results differ by the options alone.
    auto marks = [&](const char* name, bool highlight, bool outline) {
        Doc()->m_bHighlightFails = highlight;
        Doc()->m_bOutlineFails = outline;
        const CString pdf = Path(name);
        PrintTo(pdf);
        const auto cells = WordsOf(PdfWords(pdf), flagged);
        EXPECT_EQ(cells.size(), 1u) << flagged;
        const QImage image = PdfImage(pdf);
        EXPECT_FALSE(image.isNull());
        struct Counts {
            int red, yellow, black;
        };
        // Without a cell or an image there is nothing to measure, and cells[0] would read past the
        // end. ASSERT macros cannot be used here because the lambda returns a value, so zeros are
        // returned and the checks for colour fail instead.
        if (cells.empty() || image.isNull()) return Counts{0, 0, 0};
        return Counts{CountPixels(image, cells[0], 0, IsRed), CountPixels(image, cells[0], 2, IsYellow),
                      CountPixels(image, cells[0], 3, IsBlack)};
    };
    const auto byDefault = marks("outlined.pdf", false, true);
    const auto highlighted = marks("highlighted.pdf", true, true);
    const auto bare = marks("bare.pdf", false, false);
    EXPECT_GT(byDefault.red, 3);
    EXPECT_EQ(byDefault.yellow, 0);
    EXPECT_GT(highlighted.yellow, 20);
    EXPECT_GT(highlighted.red, 3);
    // The table may put black near the cell even without an outline, so the count is compared with
    // the bare print and not with zero.
    EXPECT_GT(byDefault.black, bare.black + 10) << "the outline box around the cell";
    // The red text depends on neither option.
    EXPECT_GT(bare.red, 3);
}

TEST_F(ReproReportTest, AnRandRPercentJustOverTheLimitIsRed) {
    const double rr = RandR(7, 118);
    // The percentage is R&R * 100 / band, so this band makes it 10.01 whatever the R&R is: an R&R
    // of 0.01 would need a band of about 0.0999.
    StartWith([&](CDataArray& db) { db.FindFeatureHeader(1, 7, 118)->m_dToleranceBand = rr * 100.0 / 10.01; });
    const CFeatureStudy& study = View()->GetStudy();
    EXPECT_EQ(study.m_strResults[2], "10.01%");
    const CString pdf = Path("limit.pdf");
    PrintTo(pdf);
    const auto cells = WordsOf(PdfWords(pdf), "10.01%");
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_GT(CountPixels(PdfImage(pdf), cells[0], 0, IsRed), 3);
}

TEST_F(ReproReportTest, TheSummaryRulesEveryFifthLineAndMarksFailingRowsRed) {
    const double rr = RandR(7, 118);
    StartWith([&](CDataArray& db) {
        // Eight more characteristics bring the summary to twelve rows, enough for a rule after the
        // fifth and the tenth and for two rows after the last rule.
        for (DWORD f = 20; f < 28; ++f) {
            AddReadings(db, 1, StudyShape{3, 10, 3}, f, 115, FixtureValue);
            AddFeature(db, 1, f, 115, 0.05);
        }
        // 12 characteristics in all; feature 7's Diameter just over its limit of 10 %.
        db.FindFeatureHeader(1, 7, 118)->m_dToleranceBand = rr * 100.0 / 10.001;
    });
    Pick({"&View", "Report Type", "Summary Report"});
    EXPECT_EQ(Doc()->GetTitle(), "study.ORS - Summary Report");
    EXPECT_EQ(View()->GetStudy().m_summary.size(), 12u);
    const CString pdf = Path("summary.pdf");
    PrintTo(pdf);
    const std::string text = PdfText(pdf);
    for (const char* expected : {"Summary Report", "Feat No.", "Feature Name", "Gage R&R", "% Limit", "Anna", "Bert", "Cleo"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    const std::vector<PdfWord> words = PdfWords(pdf);
    // The rows' limit cells, top down.
    std::vector<PdfWord> limits = WordsOf(words, "10.00%");
    // Feature 7's percentage is 10.001, which prints with two decimals as "10.00%" and so looks
    // like a limit. The row still has to be marked, which shows that the unrounded value is
    // compared.
    ASSERT_EQ(limits.size(), 13u) << "twelve limits and feature 7's percentage";
    // Words need not come out of the PDF in page order, and the grouping into rows below works
    // only from top to bottom.
    std::sort(limits.begin(), limits.end(), [](const PdfWord& a, const PdfWord& b) { return a.yMin < b.yMin; });
    const QImage image = PdfImage(pdf);
    // The failing row: both its texts print 10.00%, the percentage in red.
    int redCells = 0;
    for (const PdfWord& w : limits)
        if (CountPixels(image, w, 0, IsRed) > 3) ++redCells;
    EXPECT_EQ(redCells, 2);
    // Rules lie between rows 5 and 6 and rows 10 and 11 only; the limit column's words are one per row
    // but for feature 7's percentage, which shares a row: take each row's first.
    std::vector<PdfWord> rows;
    // A word opens a new row only if it starts below the bottom of the last row kept. The second
    // word of feature 7's row overlaps the first and is dropped, which turns 13 words into 12
    // rows.
    for (const PdfWord& w : limits)
        if (rows.empty() || w.yMin > rows.back().yMax) rows.push_back(w);
    ASSERT_EQ(rows.size(), 12u);
    // Looks at the eleven gaps between neighbouring rows. As i counts from 0, i == 4 is the gap
    // between rows 5 and 6 and i == 9 the one between rows 10 and 11.
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        // The strip lies between the two rows and to the left of the limit column, 180 wide, so
        // that it holds no text of either row. A rule crossing it gives far more black than the 60
        // pixels asked for.
        PdfWord gap{"", rows[i].xMin - 200, rows[i].yMax, rows[i].xMin - 20, rows[i + 1].yMin};
        const bool rule = CountPixels(image, gap, 0, IsBlack) > 60;
        EXPECT_EQ(rule, i == 4 || i == 9) << "after line " << i + 1;
    }
}

TEST_F(ReproReportTest, ASummaryWithoutReadingsShowsTheFormAndTheHeadingRow) {
    StartWith([](CDataArray& db) {
        // Deleting the study and adding just its header back leaves a study with three named
        // appraisers and no readings, so the heading row can still show Anna and Cleo.
        db.DeleteStudy(1);
        AddHeader(db, 1, StudyShape{3, 10, 3}, 45000.0);
        db.FindStudyHeader(1)->m_strStudyName = "Empty";
    });
    Pick({"&View", "Report Type", "Summary Report"});
    EXPECT_TRUE(View()->GetStudy().m_summary.empty());
    // Nothing to print without a band: the page as the window shows it, drawn into a file.
    const CString pdf = Path("empty.pdf");
    CDC dc;
    // The page is made by hand here: document and page are opened before drawing and closed in the
    // reverse order, and the file is read only after the device context is gone.
    ASSERT_TRUE(dc.CreatePdfDC(pdf.c_str()));
    ASSERT_GT(dc.StartDoc("summary"), 0);
    ASSERT_GT(dc.StartPage(), 0);
    dc.SetMapMode(MM_LOENGLISH);
    View()->m_rectPage = CRect(0, 0, 800, -1000);
    int width = 0;
    View()->DrawSummaryReport(&dc, Doc(), 0, width);
    dc.EndPage();
    dc.EndDoc();
    dc.DeleteDC();
    const std::string text = PdfText(pdf);
    for (const char* expected : {"Ornvik - Gage R&R", "Summary Report", "Study :Empty", "Drawing Number", "Feat No.",
                                 "% Tol", "Anna", "Cleo"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    // With no characteristics there is no row, so not even a zero percentage may appear.
    EXPECT_TRUE(WordsOf(PdfWords(pdf), "0.00%").empty());
}

TEST_F(ReproReportTest, BatchPrintingSkipsWhatCannotPrintAndRestoresTheCurrentCharacteristic) {
    Start({WriteFixture("study.ORS")});
    const CString pdf = Path("batch.pdf");
    // The reports of a batch all go to this one file, so the text read back is that of the last
    // report printed.
    CPrintDialog::SetDefaultOutputFile(pdf);
    // Returns the text of every modal request the batch raises, whatever its kind. An empty list
    // therefore means that no print dialog came up either.
    auto batch = [&](std::vector<const char*> item) {
        std::vector<CString> seen;
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            seen.push_back(r.text);
            return IDOK;
        });
        Pick(std::move(item));
        return seen;
    };
    // Selected: 7 Diameter and 12 Z; 7 X has no band and 9 Y no feature header, so neither is tried.
    EXPECT_TRUE(batch({"&File", "Pr&int Selected Reports"}).empty());
    EXPECT_NE(PdfText(pdf).find("12 (Bore)"), std::string::npos) << "the last one printed, past feature 9";
    // The batch moves through other characteristics while it prints, so the one that was current
    // before must be current again.
    EXPECT_EQ(std::make_pair(Doc()->m_nCurrentFeature, Doc()->m_nCurrentAttribute), std::make_pair(7u, 118u));
    // Without this the next check could pass on the file left by the first batch.
    std::remove(pdf.c_str());
    // All: 7 X is tried and refused with its warning; the batch goes on to 12.
    const auto seen = batch({"&File", "Print All Reports in Study"});
    // Exactly one message may come: a second one, for 9 Y for instance, would fail here.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "Warning !!!\nThe selected feature can not be printed\nwithout first applying a tolerance band.");
    EXPECT_NE(PdfText(pdf).find("12 (Bore)"), std::string::npos);
    EXPECT_EQ(std::make_pair(Doc()->m_nCurrentFeature, Doc()->m_nCurrentAttribute), std::make_pair(7u, 118u));
    EXPECT_EQ(Doc()->GetTitle(), "study.ORS - 7 (Bore)");
}

TEST_F(ReproReportTest, TheMainProgramsStudyFileOpensAsAStudyWithItsReadings) {
    const CString source = CString(ORNVIK_STUDY_TESTDATA) + "/ornvik-study.SPC";
    ASSERT_TRUE(FileExists(source)) << "missing test data " << source;
    Start();
    {
        // Answers the file dialog with the test data and cancels anything else that comes up.
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (auto* dlg = dynamic_cast<CFileDialog*>(r.window)) {
                dlg->SetSelectedPaths({source});
                return IDOK;
            }
            return IDCANCEL;
        });
        Pick({"&File", "&Open..."});
    }
    ASSERT_TRUE(Doc()->m_pDataArray);
    const CDataArray& db = *Doc()->m_pDataArray;
    EXPECT_EQ(db.CountStudyHeaders(0), 1);
    // Every record line of the file is one reading of study 1 with its value.
    CTextLineFile file;
    ASSERT_TRUE(file.Open(source));
    CString line;
    int records = 0;
    while (file.ReadString(line)) {
        CString f[9];
        // A record line starts with its feature number in four characters: "0007" gives 7. A
        // header line such as "* Fi" gives 0 and is skipped.
        if (std::atoi(line.Left(4).c_str()) < 1) continue;
        // Of the fields, 0 is the feature, 2 the characteristic's label, 5 the appraiser, 6 the
        // trial, 7 the part and 8 the value.
        COrnReproDoc::SplitRecordLine(line, f);
        ++records;
        // The label is padded with blanks in the file, and they must go before it is looked up.
        f[2].Trim(" ");
        const DWORD code = AttributeCodeFromLabel(f[2]);
        EXPECT_DOUBLE_EQ(db.GetReading(1, DWORD(std::atoi(f[0].c_str())), code, std::atoi(f[6].c_str()),
                                       std::atoi(f[7].c_str()), f[5]),
                         std::strtod(f[8].c_str(), nullptr))
            << line;
    }
    // The loop shows that each record arrived with its value; equal counts show that no reading
    // was added beyond them and that no two records were merged into one.
    EXPECT_EQ(db.CountReadings(1), records);
    EXPECT_EQ(Doc()->m_strDbPath, "") << "an import names no database file";
}

}  // namespace
}  // namespace ornrepro
