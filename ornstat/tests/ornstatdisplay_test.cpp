// OrnStat with the real chart control on an X display: the X-bar chart as a person sees it, kept as a
// picture, and a click on a drawn raw-data point.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include "controls/chart/tests/recordingdevice.h"
#include "framework/gui/dc.h"
#include "framework/gui/winapp.h"
#include "ornstattest.h"

namespace {
const QColor kLimitRed(255, 36, 36);
const QColor kInToleranceGreen(0, 192, 0);

class OrnStatDisplay : public OrnStatTest {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
        OrnStatTest::SetUp();
    }
    QWidget* ChartWidget() { return dlg->GetChart().GetSafeHwnd(); }
    // What the chart draws, in its window's pixels.
    std::vector<CPaintRecord> Drawn() {
        QWidget* w = ChartWidget();
        CRecordingDevice device(w->width(), w->height(), w->logicalDpiY());
        CDC dc;
        EXPECT_TRUE(dc.AttachDevice(&device));
        const CRect rect(0, 0, w->width(), w->height());
        EXPECT_EQ(dlg->GetChart().Print(&dc, &rect), S_OK);
        dc.DeleteDC();
        return device.records;
    }
    // A text of the window in one line, uncut.
    void ExpectWhole(int id) {
        QWidget* w = dlg->GetDlgItem(id)->GetSafeHwnd();
        CString text;
        dlg->GetDlgItemText(id, text);
        EXPECT_LE(w->sizeHint().width(), w->width() + 1) << id << " " << text.c_str();
        EXPECT_LE(w->sizeHint().height(), w->height()) << id << " " << text.c_str();
    }
    std::vector<QPoint> Points(const std::vector<CPaintRecord>& drawn) {
        std::vector<QPoint> at;
        for (const CPaintRecord& r : drawn)
            // The markers of the first and the last point are drawn once more over the line.
            if (r.kind == CPaintRecord::Rect && r.brush == kInToleranceGreen &&
                std::find(at.begin(), at.end(), r.rect.center().toPoint()) == at.end())
                at.push_back(r.rect.center().toPoint());
        return at;
    }
    void Click(QPoint at) {
        QWidget* w = ChartWidget();
        for (auto [type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                                     std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)}}) {
            QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(w, &event);
        }
        AfxPumpUntilIdle();
    }
};
}  // namespace

TEST_F(OrnStatDisplay, TheXBarChartShowsItsPointsAndItsUpperLimit) {
    Open(WriteDatabase("ref.OZQ", {ReferenceHeader()}));
    ASSERT_TRUE(dlg->GetChart().IsAvailable()) << dlg->GetChart().GetControlErrorText();
    Select(Header("Dia"));
    ASSERT_EQ(dlg->GetCurrentChart(), 104u);
    const std::vector<CPaintRecord> drawn = Drawn();
    const std::vector<QPoint> points = Points(drawn);
    ASSERT_EQ(points.size(), 3u) << "three subgroup means";
    QLineF ucl;
    for (const CPaintRecord& r : drawn)
        if (r.kind == CPaintRecord::Line && r.pen == kLimitRed && r.line.dy() == 0 && r.line.length() > ucl.length())
            ucl = r.line;
    ASSERT_GT(ucl.length(), 0.0) << "the upper control limit";
    EXPECT_LT(ucl.y1(), points[2].y()) << "above the highest mean";

    const QImage picture = dlg->GetSafeHwnd()->grab().toImage();
    const QString path = QString(ORNSTAT_ARTEFACT_DIR) + "/ornstat-xbar.png";
    ASSERT_TRUE(picture.save(path)) << path.toStdString();
    const QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    const double scale = saved.width() / double(dlg->GetSafeHwnd()->width());
    auto pixel = [&](QPointF inChart) {
        QPoint p = ChartWidget()->mapTo(dlg->GetSafeHwnd(), inChart.toPoint());
        return saved.pixelColor(int(p.x() * scale), int(p.y() * scale));
    };
    // Left of and below the centre, away from the line that joins the points.
    for (QPoint p : points) EXPECT_EQ(pixel(p + QPoint(-2, 2)), kInToleranceGreen) << p.x() << "," << p.y();
    EXPECT_EQ(pixel(ucl.center()), kLimitRed);
}

TEST_F(OrnStatDisplay, AClickOnARawDataPointSelectsItsValue) {
    Open(WriteDatabase("ref.OZQ", {ReferenceHeader()}));
    HTREEITEM header = Header("Dia");
    Select(header);
    Choose("Chart Selection", "Raw Data");
    const std::vector<QPoint> points = Points(Drawn());
    ASSERT_EQ(points.size(), 6u);
    // The window paints, and so learns where its points are.
    ChartWidget()->grab();
    Click(points[3]);
    EXPECT_EQ(dlg->GetTree().GetSelectedItem(), Child(header, 3));
    EXPECT_EQ(dlg->GetSelectedPointIndex(), 3);
}

TEST_F(OrnStatDisplay, AnUntoleratedCharacteristicsXBarChartKeepsItsScaleOnTheDataAndItsTextsWhole) {
    // Values near 10.5 under a header without tolerances.
    HeaderSpec bare{"Bare", 5, 10, {}, 0, 0};
    for (int i = 0; i < 50; ++i) bare.rows.push_back({10.4995 + 0.0001 * ((i * 7) % 11)});
    HeaderSpec beside = bare;
    beside.name = "Beside";
    beside.nominal = 10.49;
    beside.tolerance = 0.002;
    Open(WriteDatabase("bare.OZQ", {bare, beside}));
    ASSERT_TRUE(dlg->GetChart().IsAvailable()) << dlg->GetChart().GetControlErrorText();
    Select(Header("Bare"));
    ASSERT_EQ(dlg->GetCurrentChart(), 104u);
    const std::vector<CPaintRecord> drawn = Drawn();
    std::vector<QRectF> labels;
    for (const CPaintRecord& r : drawn) {
        if (r.kind != CPaintRecord::Text) continue;
        bool number = false;
        const double value = r.text.trimmed().toDouble(&number);
        if (!number || !r.text.contains('.')) continue;
        EXPECT_GT(value, 10.49) << r.text.toStdString() << ": the scale runs from the data, not from 0";
        EXPECT_LT(value, 10.51) << r.text.toStdString();
        // No two value texts on top of each other.
        const QRectF box(r.rect.topLeft() - QPointF(0, 8), QSizeF(r.text.size() * 5.0, 8));
        for (const QRectF& other : labels) EXPECT_FALSE(box.intersects(other)) << r.text.toStdString();
        labels.push_back(box);
    }
    EXPECT_GE(labels.size(), 8u);

    // A characteristic whose band lies beside the data: "CpK / PpK" and the other panel values in one
    // line each, the title not cut.
    Select(Header("Beside"));
    for (int id = 1017; id <= 1036; ++id) ExpectWhole(id);
    ExpectWhole(1010);
    EXPECT_NE(dlg->GetPanelText(18).find(" / "), CString::npos);
    EXPECT_GT(dlg->GetPanelText(18).size(), dlg->GetPanelText(18).find(" / ") + 3) << "PpK shown";
}
