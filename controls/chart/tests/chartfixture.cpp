/*
 * Drives the chart through its host wrapper and turns what it paints into data that tests can
 * compare. SetUp registers the control library before it creates the host window and, inside it,
 * the chart. Record prints the chart into a recording device, and the CDrawn queries filter those
 * records by kind, pen or brush while keeping their order. The mouse helpers send events to the
 * chart's own widget, and selections come back through the host window's event map.
 */
#include "chartfixture.h"
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include "framework/gui/controlregistry.h"
#include "framework/gui/dispatchcall.h"
#include "framework/gui/dc.h"
#include "framework/gui/winapp.h"

// 1000 is IDC_CHART, the child id under which SetUp creates the chart; with another number here
// the log of selections would stay empty.
BEGIN_MESSAGE_MAP(CChartHostWnd, CWnd)
    ON_EVENT(1000, eventidReturnSelectedID, OnReturnSelectedID)
END_MESSAGE_MAP()

std::vector<CPaintRecord> CDrawn::Of(CPaintRecord::Kind kind) const {
    std::vector<CPaintRecord> out;
    for (const CPaintRecord& r : records)
        if (r.kind == kind) out.push_back(r);
    return out;
}

std::vector<QString> CDrawn::Texts() const {
    std::vector<QString> out;
    for (const CPaintRecord& r : Of(CPaintRecord::Text)) out.push_back(r.text);
    return out;
}

bool CDrawn::HasText(const QString& text) const {
    const std::vector<QString> texts = Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

CPaintRecord CDrawn::TextRecord(const QString& text) const {
    for (const CPaintRecord& r : Of(CPaintRecord::Text))
        if (r.text == text) return r;
    ADD_FAILURE() << "no text \"" << text.toStdString() << "\"";
    return {};
}

// Colour and style must both match, so a dashed line of the same colour is not returned by
// default; the pen width is ignored.
std::vector<QLineF> CDrawn::Lines(QColor pen, Qt::PenStyle style) const {
    std::vector<QLineF> out;
    for (const CPaintRecord& r : Of(CPaintRecord::Line))
        if (r.pen == pen && r.penStyle == style) out.push_back(r.line);
    return out;
}

std::vector<QRectF> CDrawn::Filled(CPaintRecord::Kind kind, QColor brush) const {
    std::vector<QRectF> out;
    for (const CPaintRecord& r : Of(kind))
        if (r.brush == brush) out.push_back(r.rect);
    return out;
}

std::vector<QRectF> CDrawn::Rings(QColor pen) const {
    std::vector<QRectF> out;
    for (const CPaintRecord& r : Of(CPaintRecord::Path))
        if (r.pen == pen && !r.brush.isValid()) out.push_back(r.rect);
    return out;
}

// The longest horizontal and vertical solid black lines are taken as the frame. The left line may
// run either way, but the bottom line must run from left to right, since its second end gives the
// right edge. Without black lines the result is an empty rectangle at the origin.
QRectF CDrawn::Plot() const {
    QLineF bottom, left;
    for (const QLineF& l : Lines(kBlack)) {
        if (l.dy() == 0 && std::fabs(l.dx()) > std::fabs(bottom.dx())) bottom = l;
        if (l.dx() == 0 && std::fabs(l.dy()) > std::fabs(left.dy())) left = l;
    }
    return QRectF(QPointF(left.x1(), std::min(left.y1(), left.y2())), QPointF(bottom.x2(), bottom.y1()));
}

// Only an exact match with the bounds counts, so the smaller white bars of a histogram are not
// taken for a background.
int CDrawn::Drawings(const QRectF& bounds) const {
    int count = 0;
    for (const QRectF& r : Filled(CPaintRecord::Rect, Qt::white)) count += r == bounds;
    return count;
}

void ChartTest::SetUp() {
    GuiTest::SetUp();
    CString error;
    ASSERT_EQ(AfxRegisterControlLibrary(CHART_LIBRARY, &error), CTL_OK) << error;
    ASSERT_TRUE(host.Create(nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, kWidth + 40, kHeight + 40), nullptr, 0));
    ASSERT_TRUE(chart.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &host, IDC_CHART))
        << chart.GetControlErrorText();
    host.ShowWindow(SW_SHOW);
    AfxPumpUntilIdle();
}

void ChartTest::TearDown() {
    chart.DestroyWindow();
    host.DestroyWindow();
    GuiTest::TearDown();
}

CDrawn ChartTest::Record(int width, int height, int dpi) {
    CRecordingDevice device(width, height, dpi);
    CDC dc;
    EXPECT_TRUE(dc.AttachDevice(&device));
    const CRect rect(0, 0, width, height);
    EXPECT_EQ(chart.Print(&dc, &rect), S_OK);
    dc.DeleteDC();
    return {device.records};
}

QImage ChartTest::PrintImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::gray);
    CDC dc;
    EXPECT_TRUE(dc.AttachDevice(&image));
    const CRect rect(0, 0, width, height);
    EXPECT_EQ(chart.Print(&dc, &rect), S_OK);
    dc.DeleteDC();
    return image;
}

QImage ChartTest::Screen() { return chart.GetSafeHwnd()->grab().toImage(); }

int ChartTest::ScreenDpi() const { return chart.GetSafeHwnd()->logicalDpiY(); }

namespace {
// The button that caused the event is the left one in both cases, while `buttons` is the state
// after it: none once the button is released.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    const QPointF p(at);
    QMouseEvent event(type, p, widget->mapToGlobal(p), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
}  // namespace

void ChartTest::Click(QPoint at) {
    QWidget* w = chart.GetSafeHwnd();
    SendMouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton);
    SendMouse(w, QEvent::MouseButtonRelease, at, Qt::NoButton);
    AfxPumpUntilIdle();
}

// Qt delivers the second press of a double click as MouseButtonDblClick, so that event takes the
// place of a second press.
void ChartTest::DoubleClick(QPoint at) {
    QWidget* w = chart.GetSafeHwnd();
    SendMouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton);
    SendMouse(w, QEvent::MouseButtonRelease, at, Qt::NoButton);
    SendMouse(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    SendMouse(w, QEvent::MouseButtonRelease, at, Qt::NoButton);
    AfxPumpUntilIdle();
}

void ChartTest::AddPoints(const std::vector<double>& values, short firstIndex) {
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_TRUE(chart.AddDataPt(short(firstIndex + short(i)), 0.0, values[i], 0.0));
}
