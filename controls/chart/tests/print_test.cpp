// Print through CChart: into a rectangle of a PDF page in the 0.01-inch mapping, read back with the
// PDF tools, and into a window's paint context of another resolution than the window's pixels.
#include <gtest/gtest.h>
#include <QImage>
#include <QRegularExpression>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <memory>
#include "chartfixture.h"
#include "framework/gui/dc.h"
#include "framework/gui/winapp.h"
#include "testhome.h"

namespace {
using ChartPrintTest = ChartTest;

// What the command wrote, and whether it ended well.
bool RunCommand(const std::string& command, std::string& out) {
    // The deleter closes the pipe on an early return or an exception, while the normal path takes
    // it back at the end to read the exit status.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return false;
    char buffer[4096];
    // Output is appended to out, so a caller that passes a string with text in it keeps that text
    // in front.
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0) out.append(buffer, n);
    // release() takes the pipe away from the smart pointer first, since a second pclose on the
    // same pipe would be invalid. The status is 0 only for a command that ran and ended with exit
    // code 0.
    return pclose(pipe.release()) == 0;
}

struct CPdfWord {
    QString text;
    QRectF box;  // in points from the page's top-left corner
};

// Runs pdftotext with "-" as its output file, so the word list comes back through the pipe, and
// picks the words out by pattern. A failed command is reported but does not stop the test here:
// the words found in whatever output there was are returned, possibly none.
std::vector<CPdfWord> PdfWords(const std::string& path) {
    std::string html;
    EXPECT_TRUE(RunCommand("pdftotext -bbox '" + path + "' -", html)) << "pdftotext (poppler-utils) is needed";
    static const QRegularExpression word(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    // Captures 1 to 4 are the left, top, right and bottom edges and capture 5 is the word. The
    // text stays as it is written in the markup, so a character such as an ampersand would come
    // back in its escaped form.
    std::vector<CPdfWord> words;
    for (auto it = word.globalMatch(QString::fromStdString(html)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.push_back({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                               QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

// Accepts shades of red as well as the pure colour, so the softened edge of a marker counts too:
// (255, 100, 100) is accepted, (255, 128, 128) is not.
bool IsMarkerRed(QColor c) { return c.red() > 200 && c.green() < 120 && c.blue() < 120; }

// Paints a grey window and prints the chart into it in the 0.01-inch mapping, shifted by an origin.
class CPaintingWnd : public CWnd {
public:
    CChart* chart = nullptr;
    // With y up, positions below the origin are negative, so top is the larger number: -50 over
    // -250.
    CRect rect;  // 0.01 inch, y up
    int mapModeAfter = 0;
    CPoint originAfter;
    bool ownPenBack = false;

protected:
    void OnPaint() override {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, RGB(128, 128, 128));
        dc.SetMapMode(MM_LOENGLISH);
        // The origin is in device pixels, not in hundredths of an inch, and so is not scaled with
        // the resolution.
        dc.SetViewportOrg(20, 10);
        CPen own(PS_SOLID, 0, RGB(1, 2, 3));
        dc.SelectObject(&own);
        chart->Print(&dc, &rect);
        mapModeAfter = dc.GetMapMode();
        originAfter = dc.GetViewportOrg();
        // SelectObject returns the object it replaces. It is therefore the own pen only if Print
        // selected that pen again before returning.
        ownPenBack = dc.SelectObject(&own) == &own;
    }
};
}  // namespace

// Prints ten values to a PDF page, then checks the result twice: the words by their boxes, and the
// red markers by the pixels of the rasterised page. At the end it checks that printing has not
// disturbed picking on the window.
TEST_F(ChartPrintTest, APrintedChartLandsInItsRectangleOfThePage) {
    chart.SetUpperTol(6.0, TRUE);
    chart.DrawUcl(8.5, TRUE);
    AddPoints({2.0, 4.0, 9.0, 5.0, 3.0, 6.5, 1.0, 4.0, 5.5, 3.0}, 10);
    // Taken before printing, so that the click at the end uses window positions that owe nothing
    // to the print. Values above the tolerance of 6.0 are not expected among the green squares;
    // the first value, 2.0, is.
    const std::vector<QPoint> onScreen = [&] {
        std::vector<QPoint> out;
        for (const QRectF& r : Record().Filled(CPaintRecord::Rect, kGreen)) out.push_back(r.center().toPoint());
        return out;
    }();
    ASSERT_FALSE(onScreen.empty());

    const std::string path = TestHome() + "/chart.pdf";
    CDC dc;
    ASSERT_TRUE(dc.CreatePdfDC(path.c_str()));
    ASSERT_GT(dc.StartDoc("Chart"), 0);
    ASSERT_GT(dc.StartPage(), 0);
    dc.SetMapMode(MM_LOENGLISH);
    // 1 to 7.5 inches across, 1 to 5 inches down.
    const CRect rect(100, -100, 750, -500);
    EXPECT_EQ(chart.Print(&dc, &rect), S_OK);
    EXPECT_EQ(dc.GetMapMode(), MM_LOENGLISH);
    ASSERT_GT(dc.EndPage(), 0);
    ASSERT_GT(dc.EndDoc(), 0);
    // The document is ended and the device context released before the PDF tools open the file,
    // which they need complete.
    dc.DeleteDC();

    // The same rectangle in points, 72 to the inch: it starts 1 inch in and 1 inch down, and is
    // 650 / 100 = 6.5 inches wide and 400 / 100 = 4 inches high.
    const QRectF inPoints(72, 72, 6.5 * 72, 4 * 72);
    const std::vector<CPdfWord> words = PdfWords(path);
    // 9.0000 and 1.0000 match the largest and smallest of the values, 8.5000 the limit given to
    // DrawUcl.
    for (const char* label : {"1", "2", "5", "10", "9.0000", "1.0000", "8.5000"}) {
        auto it = std::find_if(words.begin(), words.end(), [&](const CPdfWord& w) { return w.text == label; });
        ASSERT_NE(it, words.end()) << label;
        EXPECT_TRUE(inPoints.contains(it->box)) << label;
    }

    std::string ignored;
    // With -singlefile the picture is named page.png, without a page number in the name.
    ASSERT_TRUE(RunCommand("pdftoppm -r 100 -png -singlefile '" + path + "' '" + TestHome() + "/page'", ignored))
        << "pdftoppm (poppler-utils) is needed";
    QImage page(QString::fromStdString(TestHome() + "/page.png"));
    ASSERT_FALSE(page.isNull());
    // At 100 dots per inch a hundredth of an inch is one pixel, so the rectangle's numbers carry
    // over unchanged.
    const QRect inPixels(100, 100, 650, 400);
    int redInside = 0, redOutside = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // Inside, a pixel must have the exact colour to count; outside, a reddish one is
            // enough. Both checks are thus the stricter for it.
            if (inPixels.contains(x, y)) redInside += c == kRed;
            else redOutside += IsMarkerRed(c);
        }
    EXPECT_GT(redInside, 0);
    EXPECT_EQ(redOutside, 0);

    // The window paints again and picks the point where it shows it.
    Screen();
    Click(onScreen[0]);
    EXPECT_EQ(host.selected, std::vector<short>{10});
}

TEST_F(ChartPrintTest, APrintIntoAWindowsPaintContextLandsInItsRectangle) {
    chart.SetUpperTol(2.5, TRUE);
    AddPoints({1.0, 3.0, 2.0});
    CPaintingWnd window;
    window.chart = &chart;
    window.rect = CRect(100, -50, 400, -250);
    ASSERT_TRUE(window.Create(nullptr, "page", WS_OVERLAPPEDWINDOW, CRect(0, 0, 450, 300), nullptr, 0));
    // grab() paints the widget before it returns, so OnPaint has run and filled the window's
    // fields when they are read below.
    const QImage image = window.GetClientWidget()->grab().toImage();
    EXPECT_EQ(window.mapModeAfter, MM_LOENGLISH);
    EXPECT_EQ(window.originAfter, CPoint(20, 10));
    EXPECT_TRUE(window.ownPenBack) << "the caller's pen is selected again";

    const double dpi = window.GetClientWidget()->logicalDpiX();
    // At 100 dots per inch one unit would equal one pixel, and a chart printed without scaling
    // would pass unnoticed.
    ASSERT_NE(dpi, 100.0) << "the test needs a window of another resolution than the mapping's";
    auto device = [dpi](int origin, int units) { return origin + int(std::lround(units * dpi / 100)); };
    // At 96 dpi the left edge is 20 + 96 = 116 and the top 10 + 48 = 58. The right and bottom
    // edges are 20 + 384 - 1 = 403 and 10 + 240 - 1 = 249, one less because a QRect built from two
    // points includes both.
    const QRect expected(QPoint(device(20, 100), device(10, 50)), QPoint(device(20, 400) - 1, device(10, 250) - 1));
    const QColor grey(128, 128, 128);
    // The chart must cover its rectangle to the corners, while the pixels diagonally next to two
    // of them keep the window's grey.
    for (QPoint inside : {expected.topLeft(), expected.bottomRight(), expected.topRight(), expected.bottomLeft()})
        EXPECT_NE(image.pixelColor(inside), grey) << inside.x() << "," << inside.y();
    for (QPoint outside : {expected.topLeft() - QPoint(1, 1), expected.bottomRight() + QPoint(1, 1)})
        EXPECT_EQ(image.pixelColor(outside), grey) << outside.x() << "," << outside.y();
    // The value 3.0 lies above the tolerance of 2.5, which gives the chart a red marker to look
    // for.
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == kRed) {
                ++red;
                EXPECT_TRUE(expected.contains(x, y)) << x << "," << y;
            }
    EXPECT_GT(red, 0);
    window.DestroyWindow();
}
