// The chart control created by its class identifier through CChart, as a host creates it, on a host
// window that logs ReturnSelectedID; its drawing printed into a recording device or an image, and
// the mouse on its window as a user moves it.
#pragma once
#include <QImage>
#include <vector>
#include "framework/gui/tests/support/guitest.h"
#include "framework/gui/wnd.h"
#include "ornvik/machine/hosts/chart.h"
#include "recordingdevice.h"

class CChartHostWnd : public CWnd {
public:
    std::vector<short> selected;

protected:
    void OnReturnSelectedID(short index) { selected.push_back(index); }
    DECLARE_MESSAGE_MAP()
};

// What one drawing painted, in device pixels.
struct CDrawn {
    std::vector<CPaintRecord> records;

    std::vector<CPaintRecord> Of(CPaintRecord::Kind kind) const;
    std::vector<QString> Texts() const;
    bool HasText(const QString& text) const;
    // The text's record; fails the test when it is not there.
    CPaintRecord TextRecord(const QString& text) const;
    std::vector<QLineF> Lines(QColor pen, Qt::PenStyle style = Qt::SolidLine) const;
    // Rectangles or ellipses filled with the colour.
    std::vector<QRectF> Filled(CPaintRecord::Kind kind, QColor brush) const;
    // Rings: circle paths drawn with the pen, no fill.
    std::vector<QRectF> Rings(QColor pen) const;
    // The plot area from the chart's frame: the longest black lines along the bottom and the left.
    QRectF Plot() const;
    // How often the whole bounds were filled white: one per drawing.
    int Drawings(const QRectF& bounds) const;
};

inline const QColor kRed(255, 36, 36);
inline const QColor kGreen(0, 192, 0);
inline const QColor kBlue(36, 36, 255);
inline const QColor kBlack(0, 0, 0);
inline const QColor kNominalBlue(0, 0, 192);
inline const QColor kSigmaRed(255, 0, 0);

class ChartTest : public GuiTest {
protected:
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 400;
    static constexpr UINT IDC_CHART = 1000;

    void SetUp() override;
    void TearDown() override;

    // Printed through CChart into a recording device of the window's size and resolution.
    CDrawn Record() { return Record(kWidth, kHeight, ScreenDpi()); }
    CDrawn Record(int width, int height, int dpi);
    QImage PrintImage(int width, int height);
    // The chart's window as it paints itself.
    QImage Screen();
    int ScreenDpi() const;
    void Click(QPoint at);
    void DoubleClick(QPoint at);
    void AddPoints(const std::vector<double>& values, short firstIndex = 0);

    CChartHostWnd host;
    CChart chart;
};
