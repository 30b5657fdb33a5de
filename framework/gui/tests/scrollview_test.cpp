// The scroll view: sizes in a mapping mode turned into the window's pixels, the bars, the scroll codes and
// the wheel, drawing moved by the position; and a view's printing, page by page, into PDF files.
#include <gtest/gtest.h>
#include <QImage>
#include <QScrollBar>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>
#include "framework/gui/dc.h"
#include "framework/gui/printdialog.h"
#include "framework/gui/printinfo.h"
#include "framework/gui/scrollview.h"
#include "framework/gui/tests/support/guitest.h"
#include "testhome.h"

namespace {
// A letter-size sheet in hundredths of an inch with a black square at its top left corner.
class CSheetView : public CScrollView {
public:
    void OnDraw(CDC* pDC) override {
        CRect square(0, 0, 100, -100);
        pDC->FillSolidRect(&square, RGB(0, 0, 0));
        if (pDC->IsPrinting()) pDC->TextOut(m_rect.left + 10, m_rect.top - 10, FormatString("Sheet page %u", m_page));
    }
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
        if (m_pages) pInfo->SetMaxPage(m_pages);
        return DoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(CDC*, CPrintInfo*) override { m_calls.push_back("begin"); }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
        m_page = pInfo->m_nCurPage;
        m_rect = pInfo->m_rectDraw;
        m_calls.push_back(FormatString("page %u", m_page).c_str());
        CScrollView::OnPrint(pDC, pInfo);
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { m_calls.push_back("end"); }

    UINT m_pages = 0;
    UINT m_page = 0;
    CRect m_rect;
    std::vector<std::string> m_calls;
};

std::string PdfText(const std::string& path) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(("pdftotext -layout '" + path + "' -").c_str(), "r"), pclose);
    std::string out;
    char buffer[4096];
    size_t n;
    while (pipe && (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0) out.append(buffer, n);
    return out;
}

class ScrollViewTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(parent.Create(nullptr, "sheet", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
        view = new CSheetView;
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 1));
        view->SetScrollSizes(MM_LOENGLISH, CSize(850, 1100));
        dpi = view->GetSafeHwnd()->logicalDpiY();
    }
    void TearDown() override {
        parent.DestroyWindow();
        GuiTest::TearDown();
    }
    QScrollBar* Bar(Qt::Orientation o) {
        for (auto* bar : view->GetSafeHwnd()->findChildren<QScrollBar*>())
            if (bar->orientation() == o) return bar;
        return nullptr;
    }
    CWnd parent;
    CSheetView* view = nullptr;
    int dpi = 96;
};
}  // namespace

TEST_F(ScrollViewTest, SizesBecomePixelsAndTheScrollCodesKeepWithinTheTotal) {
    int mode;
    SIZE total, page, line;
    view->GetDeviceScrollSizes(mode, total, page, line);
    EXPECT_EQ(mode, MM_LOENGLISH);
    EXPECT_EQ(total.cy, 11 * dpi);
    EXPECT_EQ(page.cy, total.cy / 10);
    EXPECT_EQ(line.cy, total.cy / 100);
    QScrollBar* vertical = Bar(Qt::Vertical);
    ASSERT_NE(vertical, nullptr);
    EXPECT_FALSE(vertical->isHidden());
    const int client = vertical->height();
    EXPECT_EQ(vertical->maximum(), total.cy - client);

    view->SendMessage(WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(view->GetDeviceScrollPosition().y, page.cy);
    EXPECT_EQ(vertical->value(), page.cy);
    view->SendMessage(WM_VSCROLL, SB_LINEUP);
    EXPECT_EQ(view->GetDeviceScrollPosition().y, page.cy - line.cy);
    view->SendMessage(WM_VSCROLL, SB_BOTTOM);
    EXPECT_EQ(view->GetDeviceScrollPosition().y, total.cy - client);
    view->SendMessage(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(view->GetDeviceScrollPosition().y, total.cy - client);
    view->SendMessage(WM_VSCROLL, SB_TOP);
    EXPECT_EQ(view->GetDeviceScrollPosition().y, 0);

    // y points up: a point half an inch down the sheet is at -50.
    view->ScrollToPosition(CPoint(0, -50));
    EXPECT_EQ(view->GetDeviceScrollPosition().y, dpi / 2);
    EXPECT_EQ(view->GetScrollPosition().y, -50);
    // One notch of the wheel towards the user is three lines down; the bar follows and back.
    view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(SHORT(-120))));
    EXPECT_EQ(view->GetDeviceScrollPosition().y, dpi / 2 + 3 * line.cy);
    vertical->setValue(7);
    EXPECT_EQ(view->GetDeviceScrollPosition().y, 7);

    // A total that fits shows no bar and goes back to the origin.
    view->SetScrollSizes(MM_TEXT, CSize(50, 50));
    EXPECT_TRUE(Bar(Qt::Vertical)->isHidden());
    EXPECT_TRUE(Bar(Qt::Horizontal)->isHidden());
    EXPECT_EQ(view->GetDeviceScrollPosition().y, 0);
}

TEST_F(ScrollViewTest, TheDrawingMovesWithTheScrollPosition) {
    auto black = [&](int x, int y) {
        QImage image = view->GetSafeHwnd()->grab().toImage();
        return image.pixelColor(x, y) == QColor(0, 0, 0);
    };
    const int inch = dpi;
    EXPECT_TRUE(black(inch / 2, inch / 2));
    EXPECT_FALSE(black(inch / 2, inch + 5));
    view->ScrollToPosition(CPoint(0, -50));
    EXPECT_TRUE(black(inch / 2, inch / 4));
    EXPECT_FALSE(black(inch / 2, inch / 2 + 5));
}

TEST_F(ScrollViewTest, PrintingRunsEveryPageIntoTheChosenFileWithoutTheScrollOffset) {
    const std::string path = TestHome() + "/sheets.pdf";
    view->m_pages = 3;
    view->ScrollToPosition(CPoint(0, -300));
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        auto* print = dynamic_cast<CPrintDialog*>(r.window);
        EXPECT_NE(print, nullptr) << r.Describe().c_str();
        if (print) print->SetOutputFile(path.c_str());
        return IDOK;
    });
    ASSERT_TRUE(view->PrintView(FALSE));
    EXPECT_EQ(view->m_calls, (std::vector<std::string>{"begin", "page 1", "page 2", "page 3", "end"}));
    // The drawing rectangle is the printable page in the view's mode: y up from the top edge.
    EXPECT_EQ(view->m_rect.left, 0);
    EXPECT_EQ(view->m_rect.top, 0);
    EXPECT_NEAR(view->m_rect.right, 850, 1);
    EXPECT_NEAR(view->m_rect.bottom, -1100, 1);
    std::string text = PdfText(path);
    size_t p1 = text.find("Sheet page 1"), p2 = text.find("Sheet page 2"), p3 = text.find("Sheet page 3");
    ASSERT_NE(p3, std::string::npos) << text;
    EXPECT_LT(p1, p2);
    EXPECT_LT(p2, p3);
}

TEST_F(ScrollViewTest, DirectPrintingOfAnOpenCountStopsAfterOnePageAndCancelPrintsNothing) {
    const std::string path = TestHome() + "/direct.pdf";
    CPrintDialog::SetDefaultOutputFile(path.c_str());
    EXPECT_TRUE(view->PrintView(TRUE));
    CPrintDialog::SetDefaultOutputFile("");
    EXPECT_EQ(view->m_calls, (std::vector<std::string>{"begin", "page 1", "end"}));
    EXPECT_NE(PdfText(path).find("Sheet page 1"), std::string::npos);

    view->m_calls.clear();
    {
        CModalResponderScope cancel([](CModalRequest&) { return INT_PTR(IDCANCEL); });
        EXPECT_FALSE(view->PrintView(FALSE));
    }
    EXPECT_TRUE(view->m_calls.empty());

    CString message;
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        if (auto* print = dynamic_cast<CPrintDialog*>(r.window)) {
            print->SetOutputFile((TestHome() + "/no/such/folder/x.pdf").c_str());
            return IDOK;
        }
        message = r.text;
        return IDOK;
    });
    EXPECT_FALSE(view->PrintView(FALSE));
    EXPECT_EQ(message, "Failed to start print.");
    EXPECT_EQ(view->m_calls, (std::vector<std::string>{"begin", "end"}));
}
