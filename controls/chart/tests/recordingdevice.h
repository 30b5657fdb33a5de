// A paint device that draws nothing and logs what is painted on it: lines, rectangles, ellipses,
// paths and texts in device pixels, each with the pen and brush it was painted with.
#pragma once
#include <QColor>
#include <QLineF>
#include <QPaintDevice>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

struct CPaintRecord {
    enum Kind { Line, Rect, Ellipse, Path, Text };
    Kind kind;
    QLineF line;    // a line
    QRectF rect;    // a rectangle, the square of an ellipse, the bounds of a path
    QString text;   // a text, drawn from its left end on its baseline at rect.topLeft()
    QColor pen;
    double penWidth = 0.0;
    Qt::PenStyle penStyle = Qt::SolidLine;
    QColor brush;   // invalid without a brush
};

class CRecordingDevice : public QPaintDevice {
public:
    // colours: what the device reports it can show (2 for a monochrome one).
    CRecordingDevice(int width, int height, int dpi, int colours = 0x7fffffff);
    ~CRecordingDevice() override;
    QPaintEngine* paintEngine() const override;

    std::vector<CPaintRecord> records;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    int m_width, m_height, m_dpi, m_colours;
    std::unique_ptr<QPaintEngine> m_engine;
};
