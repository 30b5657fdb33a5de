// The project's window drawing its pages, read back from a PDF file of the print layer.
#include <QRegularExpression>
#include <cstdio>
#include "calframetest.h"
#include "framework/gui/dc.h"

namespace {

struct CWord {
    std::string text;
    double xMin, yMin;
};

// The words of the file with their top left corner, in points from the page's top left.
std::vector<CWord> PdfWords(const std::string& path) {
    std::string html;
    if (FILE* p = ::popen(("pdftotext -bbox '" + path + "' - 2>/dev/null").c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) html.append(buf, n);
        ::pclose(p);
    }
    std::vector<CWord> words;
    static const QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re");
    for (auto it = word.globalMatch(QString::fromStdString(html)); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(3).toStdString(), m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return words;
}

class CalViewTest : public CalFakeTest {
protected:
    COrnCalibrationView* View() {
        CMDIChildWnd* child = m_frame->MDIGetActive();
        return child ? dynamic_cast<COrnCalibrationView*>(child->GetActiveView()) : nullptr;
    }
    // The view's page printed on Letter with the default margins into a PDF file; its words.
    std::vector<CWord> PrintedWords(const char* name) {
        const std::string path = TestHome() + "/" + name;
        COrnCalibrationView* view = View();
        EXPECT_NE(view, nullptr);
        if (!view) return {};
        Project()->m_sizePaper = CSize(8500, 11000);
        view->m_rectPrint = CRect(500, -500, 8000, -10500);
        CDC dc;
        EXPECT_TRUE(dc.CreatePdfDC(path.c_str()));
        EXPECT_NE(dc.StartDoc("page"), SP_ERROR);
        dc.StartPage();
        view->OnDraw(&dc);
        dc.EndPage();
        dc.EndDoc();
        const std::vector<CWord> words = PdfWords(path);
        EXPECT_FALSE(words.empty()) << "pdftotext (poppler-utils) read nothing from " << path;
        return words;
    }
    static const CWord* Find(const std::vector<CWord>& words, const std::string& text, int nth = 0) {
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
    EXPECT_NEAR(xLabel->yMin, 72 * (0.5 + 10 * 0.38), 12);
    EXPECT_NE(Find(words, "Difference"), nullptr) << "the vertical label";
}

TEST_F(CalViewTest, ATwoChartViewDrawsItsGroupTopDownAndKeepsTheCurrentChart) {
    Start();
    COrnCalibrationDoc* doc = Project();
    for (int i = 0; i < 6; ++i) doc->CreateChart(0, FALSE);
    doc->SetCurrentChart(2);
    const std::int32_t group[6] = {4, 6, -1, -1, -1, -1};
    std::copy(std::begin(group), std::end(group), doc->m_nChartGroups[3]);
    doc->m_nCombinedCount = 2;
    const std::vector<CWord> words = PrintedWords("two.pdf");
    const CWord* four = Find(words, "4");
    const CWord* six = Find(words, "6");
    ASSERT_NE(four, nullptr);
    ASSERT_NE(six, nullptr);
    EXPECT_LT(four->yMin, 72 * 1.0) << "chart 4's caption under the top edge";
    EXPECT_NEAR(six->yMin, 72 * (0.5 + 10 * 0.5), 12) << "chart 6's under the strip at half the page";
    EXPECT_EQ(doc->GetCurrentChartNumber(), 2);
}

}  // namespace
