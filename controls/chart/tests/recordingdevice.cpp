/*
 * Turns whatever a QPainter paints on the device into a list of records that a test can inspect.
 * The painter gets the engine from paintEngine(), reports pen, brush and transform changes to it
 * through updateState(), and then calls the draw functions. Each of these appends records stamped
 * with the pen and brush last reported, and maps its coordinates through the transform, so
 * positions are in device pixels. The size, resolution and colour count given to the constructor
 * reach the painting code through metric(). Nothing here empties the list, so several paintings on
 * one device add up.
 */
#include "recordingdevice.h"
#include <QPaintEngine>
#include <QPainterPath>
#include <QTransform>

namespace {
class CRecordingEngine : public QPaintEngine {
public:
    // AllFeatures tells QPainter to hand its calls on as they are instead of emulating some of
    // them, which is why the engine has to apply the transform itself.
    explicit CRecordingEngine(CRecordingDevice& device) : QPaintEngine(AllFeatures), m_device(device) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override {
        // The dirty flags name what has changed; a value that is not flagged keeps its last
        // setting.
        if (state.state() & DirtyPen) m_pen = state.pen();
        if (state.state() & DirtyBrush) m_brush = state.brush();
        if (state.state() & DirtyTransform) m_transform = state.transform();
    }

    void drawLines(const QLineF* lines, int count) override {
        for (int i = 0; i < count; ++i) Add(CPaintRecord::Line).line = m_transform.map(lines[i]);
    }
    void drawLines(const QLine* lines, int count) override {
        for (int i = 0; i < count; ++i) Add(CPaintRecord::Line).line = m_transform.map(QLineF(lines[i]));
    }
    void drawRects(const QRectF* rects, int count) override {
        // mapRect gives the upright bounding rectangle, so under a rotation the record is larger
        // than the shape itself.
        for (int i = 0; i < count; ++i) Add(CPaintRecord::Rect).rect = m_transform.mapRect(rects[i]);
    }
    void drawRects(const QRect* rects, int count) override {
        for (int i = 0; i < count; ++i) Add(CPaintRecord::Rect).rect = m_transform.mapRect(QRectF(rects[i]));
    }
    void drawEllipse(const QRectF& rect) override { Add(CPaintRecord::Ellipse).rect = m_transform.mapRect(rect); }
    void drawEllipse(const QRect& rect) override { drawEllipse(QRectF(rect)); }
    void drawPath(const QPainterPath& path) override {
        Add(CPaintRecord::Path).rect = m_transform.map(path).boundingRect();
    }
    // Goes through drawPath, so a polygon is recorded as a Path with its bounds alone and its
    // corners are lost.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i) polygon << points[i];
        QPainterPath path;
        path.addPolygon(polygon);
        drawPath(path);
    }
    // A pixmap leaves a Rect record of its target area, stamped with the current pen and brush
    // although neither paints it.
    void drawPixmap(const QRectF& rect, const QPixmap&, const QRectF&) override {
        Add(CPaintRecord::Rect).rect = m_transform.mapRect(rect);
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        CPaintRecord& r = Add(CPaintRecord::Text);
        r.text = item.text();
        // Only the top-left corner has a meaning here: a default QSizeF is invalid, with a width
        // and height of -1.
        r.rect = QRectF(m_transform.map(p), QSizeF());
    }

private:
    // The reference points into the vector and holds only until the next record is added, so
    // callers fill in the record at once. Without a pen or a brush the matching colour stays
    // invalid.
    CPaintRecord& Add(CPaintRecord::Kind kind) {
        CPaintRecord r{kind, {}, {}, {}, {}, 0.0, Qt::SolidLine, {}};
        if (m_pen.style() != Qt::NoPen) {
            r.pen = m_pen.color();
            r.penWidth = m_pen.widthF();
            r.penStyle = m_pen.style();
        }
        if (m_brush.style() != Qt::NoBrush) r.brush = m_brush.color();
        m_device.records.push_back(r);
        return m_device.records.back();
    }

    CRecordingDevice& m_device;
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
};
}  // namespace

CRecordingDevice::CRecordingDevice(int width, int height, int dpi, int colours)
    : m_width(width), m_height(height), m_dpi(dpi), m_colours(colours), m_engine(std::make_unique<CRecordingEngine>(*this)) {}

// Defined here, where QPaintEngine is a complete type, because the unique_ptr needs that to delete
// it.
CRecordingDevice::~CRecordingDevice() = default;

QPaintEngine* CRecordingDevice::paintEngine() const { return m_engine.get(); }

int CRecordingDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth: return m_width;
    case PdmHeight: return m_height;
    // Fractions are cut off: 400 pixels at 96 dpi are 105.83 mm and are reported as 105.
    case PdmWidthMM: return int(m_width * 25.4 / m_dpi);
    case PdmHeightMM: return int(m_height * 25.4 / m_dpi);
    case PdmNumColors: return m_colours;
    case PdmDepth: return m_colours <= 2 ? 1 : 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return m_dpi;
    case PdmDevicePixelRatio: return 1;
    // Qt expects the ratio multiplied by its fixed scale here, so the bare scale stands for a
    // ratio of 1.
    case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    default: return 0;
    }
}
