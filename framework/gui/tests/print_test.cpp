#include <gtest/gtest.h>
#include <QImage>
#include <cstdio>
#include <functional>
#include <filesystem>
#include <memory>
#include "framework/gui/dc.h"
#include "framework/gui/modal.h"
#include "framework/gui/printdialog.h"
#include "framework/gui/tests/support/guitest.h"
#include "testhome.h"

namespace {
using PrintTest = GuiTest;

std::string PdfText(const std::string& path) {
    std::string command = "pdftotext -layout '" + path + "' -";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    if (!pipe) return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0) out.append(buffer, n);
    return out;
}

// One page in the 0.01-inch mode: y up, rows at negative y from the top-left of the printable area.
void PrintPage(CDC& dc, CFont& font, int page) {
    ASSERT_GT(dc.StartPage(), 0);
    dc.SetMapMode(MM_LOENGLISH);
    CFont* old = dc.SelectObject(&font);
    int y = -50;
    for (int row = 1; row <= 3; ++row) {
        dc.TextOut(50, y, FormatString("Page %d row %d", page, row));
        y -= dc.GetTextExtent("Xy").cy + 10;
    }
    dc.MoveTo(50, y);
    dc.LineTo(800, y);
    dc.Rectangle(50, y - 20, 800, y - 120);
    dc.SelectObject(old);
    ASSERT_GT(dc.EndPage(), 0);
}
}  // namespace

TEST_F(PrintTest, ATwoPagePrintToPdfReadsBackInOrder) {
    std::string path = TestHome() + "/report.pdf";
    CPrintDialog dlg(FALSE);
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        auto* print = dynamic_cast<CPrintDialog*>(r.window);
        EXPECT_NE(print, nullptr);
        if (print) print->SetOutputFile(path.c_str());
        return IDOK;
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    CDC dc;
    ASSERT_TRUE(dlg.CreatePrinterDC(dc));
    EXPECT_TRUE(dc.IsPrinting());
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 600);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 5100);
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 6600);
    ASSERT_GT(dc.StartDoc("Feature Profile"), 0);
    dc.SetMapMode(MM_LOENGLISH);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(120, "Arial", &dc));
    LOGFONT lf;
    font.GetLogFont(&lf);
    // 12 points are a sixth of an inch.
    EXPECT_EQ(lf.lfHeight, -17);
    PrintPage(dc, font, 1);
    PrintPage(dc, font, 2);
    ASSERT_GT(dc.EndDoc(), 0);
    dc.DeleteDC();

    std::string text = PdfText(path);
    size_t p1 = text.find("Page 1 row 1"), p2 = text.find("Page 1 row 3"), feed = text.find('\f'),
           p3 = text.find("Page 2 row 1"), p4 = text.find("Page 2 row 3");
    ASSERT_NE(p1, std::string::npos) << text;
    ASSERT_NE(p4, std::string::npos) << text;
    EXPECT_LT(p1, p2);
    EXPECT_LT(p2, feed);
    EXPECT_LT(feed, p3);
    EXPECT_LT(p3, p4);
}

TEST_F(PrintTest, TextExtentsAndMappingFollowTheLogicalUnits) {
    CDC dc;
    ASSERT_TRUE(dc.CreatePdfDC((TestHome() + "/extent.pdf").c_str()));
    dc.SetMapMode(MM_LOENGLISH);
    CFont font;
    ASSERT_TRUE(font.CreateFont(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial"));
    dc.SelectObject(&font);
    CSize one = dc.GetTextExtent("MMMM");
    CSize two = dc.GetTextExtent("MMMMMMMM");
    EXPECT_NEAR(two.cx, 2 * one.cx, 2);
    EXPECT_GE(one.cy, 20);
    EXPECT_LE(one.cy, 30);
    TEXTMETRIC tm;
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);

    // One logical unit is six device pixels at 600 dpi; y points up.
    dc.SetViewportOrg(300, 600);
    POINT p{100, -50};
    dc.LPtoDP(&p);
    EXPECT_EQ(p.x, 900);
    EXPECT_EQ(p.y, 900);
    dc.DPtoLP(&p);
    EXPECT_EQ(p.x, 100);
    EXPECT_EQ(p.y, -50);
    dc.SetMapMode(MM_HIENGLISH);
    POINT q{1000, 0};
    dc.LPtoDP(&q);
    EXPECT_EQ(q.x, 900);
    // A point font made for the screen is 9 points in 12 units of any mode.
    CFont screen;
    screen.CreatePointFont(90, "Arial");
    LOGFONT lf;
    screen.GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, -12);
}

TEST_F(PrintTest, AnAbortedDocumentLeavesNoFileAndAnUnwritableOneDoesNotStart) {
    std::string path = TestHome() + "/aborted.pdf";
    CDC dc;
    ASSERT_TRUE(dc.CreatePdfDC(path.c_str()));
    ASSERT_GT(dc.StartDoc("x"), 0);
    ASSERT_GT(dc.StartPage(), 0);
    dc.TextOut(10, 10, "gone");
    EXPECT_GT(dc.AbortDoc(), 0);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(dc.StartPage(), SP_ERROR);

    CDC bad;
    ASSERT_TRUE(bad.CreatePdfDC((TestHome() + "/no/such/folder/x.pdf").c_str()));
    EXPECT_EQ(bad.StartDoc("x"), SP_ERROR);
    EXPECT_EQ(bad.EndDoc(), SP_ERROR);
}

// Fonts and text boxes are kept between drawings; what a text looks like must still follow the font
// selected, its description, the mapping and the painter's restored state, as if drawn afresh.
TEST_F(PrintTest, KeptFontsDrawEachTextAsAFreshContextDoes) {
    auto draw = [](QImage& image, const std::function<void(CDC&)>& before, CFont& font, int mapMode) {
        CDC dc;
        EXPECT_TRUE(dc.AttachDevice(&image));
        before(dc);
        dc.SetMapMode(mapMode);
        dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(RGB(0, 0, 160));
        CRect r = mapMode == MM_TEXT ? CRect(10, 10, 300, 60) : CRect(10, -10, 300, -60);
        const int height = dc.DrawText("Kept 0.50000", &r, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
        dc.MoveTo(10, mapMode == MM_TEXT ? 70 : -70);
        dc.LineTo(300, mapMode == MM_TEXT ? 70 : -70);
        dc.DeleteDC();
        return height;
    };
    auto blank = [] {
        QImage image(320, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    };
    CFont big, small;
    ASSERT_TRUE(big.CreateFont(-28, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial"));
    ASSERT_TRUE(small.CreateFont(-12, 0, 0, 0, FW_NORMAL, 1, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial"));
    struct Case {
        const char* what;
        std::function<void(CDC&)> before;
        CFont* font;
        int mapMode;
    };
    const Case cases[] = {
        {"after another font", [&](CDC& dc) {
             dc.SelectObject(&small);
             CRect r(0, 0, 50, 20);
             dc.DrawText("x", &r, DT_SINGLELINE);
         }, &big, MM_TEXT},
        {"after a restore to the other font", [&](CDC& dc) {
             dc.SelectObject(&small);
             CRect r(0, 0, 50, 20);
             dc.DrawText("x", &r, DT_SINGLELINE);
             const int saved = dc.SaveDC();
             dc.SelectObject(&big);
             dc.DrawText("x", &r, DT_SINGLELINE);
             dc.RestoreDC(saved);
         }, &big, MM_TEXT},
        {"in another mapping", [&](CDC& dc) {
             dc.SelectObject(&big);
             CRect r(0, 0, 50, 20);
             dc.DrawText("Kept 0.50000", &r, DT_SINGLELINE);
         }, &big, MM_LOENGLISH},
    };
    for (const Case& c : cases) {
        QImage fresh = blank(), kept = blank();
        const int freshHeight = draw(fresh, [](CDC&) {}, *c.font, c.mapMode);
        const int keptHeight = draw(kept, c.before, *c.font, c.mapMode);
        EXPECT_EQ(keptHeight, freshHeight) << c.what;
        // The earlier drawing's corner is left out: only the text and the line are compared.
        EXPECT_EQ(kept.copy(60, 10, 260, 90), fresh.copy(60, 10, 260, 90)) << c.what;
    }
    // The same font object made anew with another height is another font.
    QImage before = blank(), after = blank();
    CFont changing;
    changing.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    draw(before, [](CDC&) {}, changing, MM_TEXT);
    changing.DeleteObject();
    changing.CreateFont(-28, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    draw(after, [](CDC&) {}, changing, MM_TEXT);
    EXPECT_NE(before, after);
}
