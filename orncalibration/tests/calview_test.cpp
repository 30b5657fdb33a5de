// The project's window drawing its pages, read back from a PDF file of the print layer.
#include <QRegularExpression>
#include <cstdio>
#include "calframetest.h"
#include "framework/gui/dc.h"
#include "framework/gui/docids.h"
#include "framework/gui/printdialog.h"

namespace {

// One word box as the PDF tool reports it. PdfWords fills it by position, so the member order is
// part of the contract: text, xMin, yMin, yMax and then xMax. Swapping two of the doubles would
// still compile and silently swap edges.
struct CWord {
    std::string text;
    double xMin, yMin, yMax, xMax = 0;
};

// The words of the file with their top left corner, in points from the page's top left.
std::vector<CWord> PdfWords(const std::string& path) {
    std::string html;
    // The tool's error output is dropped and its exit status is not looked at. If the tool cannot
    // run, html stays empty and the result is an empty vector, which PrintedWords then reports.
    if (FILE* p = ::popen(("pdftotext -bbox '" + path + "' - 2>/dev/null").c_str(), "r")) {
        char buf[4096];
        // The buffer is not terminated, so each piece is appended with the length that fread
        // returned; a return of 0 ends the loop.
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) html.append(buf, n);
        ::pclose(p);
    }
    std::vector<CWord> words;
    // The four coordinates must stand in exactly this order, and a word with a negative coordinate
    // would not match. The text is taken as it stands in the markup, so an escaped character such
    // as an ampersand stays in its escaped form.
    static const QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = word.globalMatch(QString::fromStdString(html)); it.hasNext();) {
        const auto m = it.next();
        // Capture 4 (yMax) goes before capture 3 (xMax) to follow the member order of CWord.
        words.push_back({m.captured(5).toStdString(), m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(4).toDouble(), m.captured(3).toDouble()});
    }
    // The words keep the order in which the tool wrote them; Find's nth match and LineAt both
    // depend on it.
    return words;
}

class CalViewTest : public CalFakeTest {
protected:
    // Gives null when no child window is active or when the active view is of another class, so
    // callers have to check it.
    COrnCalibrationView* View() {
        CMDIChildWnd* child = m_frame->MDIGetActive();
        return child ? dynamic_cast<COrnCalibrationView*>(child->GetActiveView()) : nullptr;
    }
    // The view's page printed on Letter with the default margins into a PDF file; its words.
    std::vector<CWord> PrintedWords(const char* name) {
        const std::string path = TestHome() + "/" + name;
        COrnCalibrationView* view = View();
        // An ASSERT cannot stand in a function that returns a value, hence the EXPECT followed by
        // an early return of no words.
        EXPECT_NE(view, nullptr);
        if (!view) return {};
        Project()->m_sizePaper = CSize(8500, 11000);
        // Thousandths of an inch with y running downwards as negative numbers. The rectangle is
        // 7.5 by 10 inches and starts 0.5 inch from the left and top edges. A fraction f of its
        // height therefore lies at 72 * (0.5 + 10 * f) points in the PDF, the formula the tests
        // use.
        view->m_rectPrint = CRect(500, -500, 8000, -10500);
        CDC dc;
        EXPECT_TRUE(dc.CreatePdfDC(path.c_str()));
        EXPECT_NE(dc.StartDoc("page"), SP_ERROR);
        dc.StartPage();
        // OnDraw is called directly, without the print command or its dialog. That is why the
        // paper size and the print rectangle are set by hand above.
        view->OnDraw(&dc);
        dc.EndPage();
        dc.EndDoc();
        // The file is read after EndDoc has finished the document; before that it need not be
        // complete.
        const std::vector<CWord> words = PdfWords(path);
        EXPECT_FALSE(words.empty()) << "pdftotext (poppler-utils) read nothing from " << path;
        return words;
    }
    static const CWord* Find(const std::vector<CWord>& words, const std::string& text, int nth = 0) {
        // nth is counted down at matching words, so 0 gives the first match and 1 the second. The
        // pointer refers into the caller's vector and lasts no longer than that vector.
        for (const CWord& w : words)
            if (w.text == text && nth-- == 0) return &w;
        return nullptr;
    }
};

TEST_F(CalViewTest, TheStandardPageShowsItsTitleAndAxisLabels) {
    Start();
    const std::vector<CWord> words = PrintedWords("standard.pdf");
    const CWord* title = Find(words, "Comparison");
    const CWord* xLabel = Find(words, "Displacement");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(xLabel, nullptr);
    // The title above the chart box (from 5 % of the page), the label at 38 % of it: 0.5 + 10 * 0.38 inches.
    EXPECT_LT(title->yMin, 72 * (0.5 + 10 * 0.05));
    // 72 * (0.5 + 3.8) is 309.6 points; the 12 points of tolerance leave room for the distance
    // between the label's position and its word box.
    EXPECT_NEAR(xLabel->yMin, 72 * (0.5 + 10 * 0.38), 12);
    // The vertical label runs down beside the chart box (from 5 % of the page's width), within its height.
    const CWord* laser = nullptr;
    // The word may also occur elsewhere on the page, so its position selects it: 72 * (0.5 +
    // 0.375) is 63 points, the left side of the chart box.
    for (const CWord& w : words)
        if (w.text == "Laser" && w.xMin < 72 * (0.5 + 7.5 * 0.05)) laser = &w;
    const CWord* yLabel = Find(words, "Difference");
    ASSERT_NE(laser, nullptr) << "the vertical label's first word";
    ASSERT_NE(yLabel, nullptr) << "the vertical label's last word";
    for (const CWord* w : {laser, yLabel}) {
        // A rotated word has a box taller than it is wide; the same word set horizontally would
        // fail here.
        EXPECT_GT(w->yMax - w->yMin, w->xMax - w->xMin) << w->text << " stands upright";
        EXPECT_LT(w->xMax, 72 * (0.5 + 7.5 * 0.05)) << w->text << " left of the chart";
        // The chart box runs from 72 to 288 points in height, and one point of slack is allowed at
        // either end.
        EXPECT_GT(w->yMin, 72 * (0.5 + 10 * 0.05) - 1) << w->text;
        EXPECT_LT(w->yMax, 72 * (0.5 + 10 * 0.35) + 1) << w->text;
    }
    EXPECT_LT(laser->yMin, yLabel->yMin) << "it reads downwards";
}

TEST_F(CalViewTest, ATwoChartViewDrawsItsGroupTopDownAndKeepsTheCurrentChart) {
    Start();
    COrnCalibrationDoc* doc = Project();
    // The group below names charts 4 and 6, so enough charts have to exist before the page is
    // drawn.
    for (int i = 0; i < 6; ++i) doc->CreateChart(0, FALSE);
    // Chart 2 is not in the group. If drawing made charts 4 and 6 current and did not restore the
    // old one, the last check would show it.
    doc->SetCurrentChart(2);
    // The two charts to draw come first and the other slots hold -1; the count of 2 set below
    // matches them.
    const std::int32_t group[6] = {4, 6, -1, -1, -1, -1};
    std::copy(std::begin(group), std::end(group), doc->m_nChartGroups[3]);
    doc->m_nCombinedCount = 2;
    const std::vector<CWord> words = PrintedWords("two.pdf");
    // Find compares whole words, so an axis number such as 4.0 is not taken for the caption.
    const CWord* four = Find(words, "4");
    const CWord* six = Find(words, "6");
    ASSERT_NE(four, nullptr);
    ASSERT_NE(six, nullptr);
    EXPECT_LT(four->yMin, 72 * 1.0) << "chart 4's caption under the top edge";
    // Half the page is 72 * 5.5, which is 396 points, so the second caption may start between 384
    // and 408.
    EXPECT_NEAR(six->yMin, 72 * (0.5 + 10 * 0.5), 12) << "chart 6's under the strip at half the page";
    EXPECT_EQ(doc->GetCurrentChartNumber(), 2);
}

}  // namespace

namespace {

// Unlike PrintedWords, which calls the view itself, this fixture prints through the frame's
// command and the print dialog, so the page set-up of that path is tested too.
class CalPrintTest : public CalViewTest {
protected:
    // File > Print into a PDF file, as the operator prints to a file, or the direct print that has no
    // menu item and comes from the shell; the page's words.
    std::vector<CWord> PrintFromMenu(const char* name, UINT id = ID_FILE_PRINT) {
        const std::string path = TestHome() + "/" + name;
        bool asked = false;
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            // The file name has to be set while the dialog is up, before IDOK lets the printing go
            // on. Another modal call is answered OK as well but does not count as the print
            // dialog.
            if (auto* dlg = dynamic_cast<CPrintDialog*>(r.window)) {
                asked = true;
                dlg->SetOutputFile(path.c_str());
            }
            return IDOK;
        });
        m_frame->UpdateCmdUI();
        // The direct print has no menu item whose state could be read, so just the ordinary
        // command is checked for being enabled.
        if (id == ID_FILE_PRINT) {
            EXPECT_EQ(m_frame->GetMenu()->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED, 0u);
        }
        Command(id);
        AfxPumpUntilIdle();
        // Without this check, a command that printed without asking would show up merely as an
        // empty list of words.
        EXPECT_TRUE(asked);
        return PdfWords(path);
    }
    // The words of the line whose first word starts at that height, left to right.
    static std::vector<std::string> LineAt(const std::vector<CWord>& words, double y) {
        std::vector<std::string> line;
        // Words whose tops differ by less than one point count as one line. Nothing is sorted
        // here; the order is the one PdfWords returned.
        for (const CWord& w : words)
            if (std::fabs(w.yMin - y) < 1.0) line.push_back(w.text);
        return line;
    }
};

TEST_F(CalPrintTest, TheHeaderBlockShowsTheProjectAndTheChartWithoutValidationPairs) {
    Start();
    COrnCalibrationDoc* doc = Project();
    doc->CreateChart(0, TRUE);
    doc->m_strCustomer = "Nordkap";
    const std::vector<CWord> words = PrintFromMenu("header.pdf");
    EXPECT_NE(Find(words, "X-Axis*"), nullptr);
    EXPECT_NE(Find(words, "Nordkap"), nullptr);
    EXPECT_NE(Find(words, "-20000.000000"), nullptr) << "the spread of no calibration pairs";
    const CWord* validation = Find(words, "Validation");
    ASSERT_NE(validation, nullptr) << "the label is drawn";
    const std::vector<std::string> row = LineAt(words, validation->yMin);
    // The row holds at least the word Validation itself, so back() has an element. A printed value
    // would stand behind Spread and become the last word.
    EXPECT_EQ(row.back(), "Spread") << "and its value cell is empty";
}

TEST_F(CalPrintTest, FivePairsFillRowsOfTwoAndTheFifthStandsAloneOnTheLeft) {
    Start();
    // The read-out value is 0.0001 below the laser value, so 40.000000 matches the laser column
    // and not 39.999900 beside it.
    for (int i = 1; i <= 5; ++i) Project()->AddValidationPoint(i * 10.0, i * 10.0 - 0.0001, 0.0001);
    const std::vector<CWord> words = PrintFromMenu("five.pdf");
    const CWord* fourth = Find(words, "40.000000");
    const CWord* fifth = Find(words, "50.000000");
    const CWord* first = Find(words, "10.000000");
    ASSERT_NE(fourth, nullptr);
    ASSERT_NE(fifth, nullptr);
    ASSERT_NE(first, nullptr);
    // 4.25 inches, or 306 points, is the middle of a page 8.5 inches wide.
    EXPECT_GT(fourth->xMin, 72 * 4.25) << "the fourth pair on the right";
    EXPECT_NEAR(fifth->xMin, first->xMin, 1.0) << "the fifth under the first";
    EXPECT_GT(fifth->yMin, fourth->yMin);
}

TEST_F(CalPrintTest, PairsBeyondThePageEndInOneOverflowLine) {
    Start();
    // 300 pairs are more than one page can take, so the printing has to cut the list.
    for (int i = 0; i < 300; ++i) Project()->AddValidationPoint(i, i, 0.0);
    const std::vector<CWord> words = PrintFromMenu("overflow.pdf");
    const CWord* more = Find(words, "More");
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(Find(words, "More", 1), nullptr) << "once";
    const CWord* printed = Find(words, "Printed");
    ASSERT_NE(printed, nullptr);
    const std::vector<std::string> line = LineAt(words, printed->yMin);
    ASSERT_GE(line.size(), 7u);
    // The figures are counted from the end of the line: the sixth word from the end is the number
    // printed and the fourth from the end the total. The size check above keeps both indexes in
    // range.
    const int k = std::stoi(line[line.size() - 6]);
    EXPECT_GT(k, 39);
    EXPECT_LT(k, 300);
    // Together with the lower bound, the smallest number that passes is 42, fourteen full rows.
    EXPECT_EQ(k % 3, 0) << "whole rows of three";
    EXPECT_EQ(line[line.size() - 4], "300");
}

// The height of the word's box, which follows its font's size.
double WordHeight(const std::vector<CWord>& words, const std::string& text) {
    // A word that is not on the page gives 0. The ratio checks then fail, and the check on the
    // normal height keeps 0 from becoming a divisor.
    for (const CWord& w : words)
        if (w.text == text) return w.yMax - w.yMin;
    return 0;
}

TEST_F(CalPrintTest, ALongNotesTextIsFittedInEightPointsThenSixWrapped) {
    Start();
    CDocData* chart = Project()->GetCurrentChart();
    const double normal = WordHeight(PrintFromMenu("notes12.pdf"), "Technician");
    ASSERT_GT(normal, 0);
    // About 140 characters are wider than the cell in 12 points and not in 8, 270 are wider in 8 too.
    std::string longer;
    // Seventeen times 8 characters plus the final word make 141. The final word is unlike the
    // rest, so finding it proves that the end of the text was drawn and not cut off.
    for (int i = 0; i < 17; ++i) longer += "granite ";
    chart->m_strNotes = (longer + "alpha").c_str();
    const std::vector<CWord> eight = PrintFromMenu("notes8.pdf");
    EXPECT_NEAR(WordHeight(eight, "alpha") / normal, 8.0 / 12, 0.1);
    // The text grows from the one before: 33 times 8 characters plus 5 make 269.
    for (int i = 0; i < 16; ++i) longer += "granite ";
    chart->m_strNotes = (longer + "omega").c_str();
    const std::vector<CWord> six = PrintFromMenu("notes6.pdf");
    const CWord* last = Find(six, "omega");
    ASSERT_NE(last, nullptr);
    // 6/12 is 0.5 and 8/12 is 0.667, so a tolerance of 0.1 keeps one size from passing as the
    // other.
    EXPECT_NEAR(WordHeight(six, "omega") / normal, 6.0 / 12, 0.1);
    EXPECT_GT(last->yMin, Find(six, "granite")->yMin) << "wrapped onto a later line";
}

TEST_F(CalPrintTest, TheDirectPrintPrintsThePageShownAfterThePrintSetUp) {
    Start();
    Project()->m_strCustomer = "Nordkap";
    // The direct command goes through the same responder, which also requires that the print
    // dialog appears for it.
    const std::vector<CWord> words = PrintFromMenu("direct.pdf", ID_FILE_PRINT_DIRECT);
    EXPECT_NE(Find(words, "Nordkap"), nullptr);
}

}  // namespace
