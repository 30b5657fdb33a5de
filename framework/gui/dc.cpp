#include "dc.h"
#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QImage>
#include <utility>
#include <QPrinter>
#include <QPrinterInfo>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <numbers>
#include <optional>
#include <unordered_map>
#include "framework/core/trace.h"
#include "wndimpl.h"

class CDC::Impl {
public:
    QPainter painter;
    std::unique_ptr<QPdfWriter> pdf;
    std::unique_ptr<QPrinter> printer;
    QString pdfPath;
    bool docStarted = false;
    bool pageOpen = false;
    bool firstPage = true;
    int saveDepth = 0;
    // The font set on the painter by the context, until the painter's state may have changed it.
    QFont appliedFont;
    bool fontApplied = false;

    // The preview's pages, and the blank page that stands for the device between them.
    bool preview = false;
    std::vector<QImage> previewPages;
    QImage previewBlank;

    QPagedPaintDevice* Paged() const {
        if (pdf) return pdf.get();
        return printer.get();
    }
};

namespace {
// Realizing a font, shaping a text to measure its box and asking the font's metrics cost far more than
// drawing the text, and a page draws the same fonts and texts over and over: each is done once per
// font description, scale and device resolution, and its results kept.
struct FontKey {
    LOGFONT lf;
    bool described = false;
    double scaleY = 0.0;
    double dpiY = 0.0;
    bool device = false;

    bool operator==(const FontKey& o) const {
        return described == o.described && scaleY == o.scaleY && dpiY == o.dpiY && device == o.device &&
               lf.lfHeight == o.lf.lfHeight && lf.lfWeight == o.lf.lfWeight && lf.lfItalic == o.lf.lfItalic &&
               lf.lfUnderline == o.lf.lfUnderline && lf.lfStrikeOut == o.lf.lfStrikeOut &&
               std::strncmp(lf.lfFaceName, o.lf.lfFaceName, sizeof lf.lfFaceName) == 0;
    }
};

struct TextBoxKey {
    QString text;
    QRectF rect;
    int flags;
    bool operator==(const TextBoxKey& o) const { return flags == o.flags && rect == o.rect && text == o.text; }
};

struct TextBoxHash {
    size_t operator()(const TextBoxKey& k) const {
        return qHash(k.text) ^ (std::hash<double>()(k.rect.x()) * 3) ^ (std::hash<double>()(k.rect.y()) * 5) ^
               (std::hash<double>()(k.rect.width()) * 7) ^ (std::hash<double>()(k.rect.height()) * 11) ^
               size_t(k.flags) * 13;
    }
};

struct FontMetricValues {
    double ascent, descent, leading, averageCharWidth, maxWidth;
};

// Bounded, so that a program drawing ever new texts does not grow without end.
constexpr size_t kMaxRealizedFonts = 64;
constexpr size_t kMaxTextBoxes = 4096;
}  // namespace

struct CDC::FontRealization {
    FontKey key;
    QFont font;
    std::unordered_map<TextBoxKey, QRectF, TextBoxHash> boxes;
    std::optional<FontMetricValues> metrics;
};

namespace {
// Sets a field of the context and gives back what it held.
template <class T>
T Exchange(T& field, T value) {
    T old = field;
    field = value;
    return old;
}

QColor ToColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

CPen& DefaultPen() {
    static CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    return pen;
}
CBrush& DefaultBrush() {
    static CBrush brush(RGB(255, 255, 255));
    return brush;
}
CFont& DefaultFont() {
    static CFont font;
    return font;
}

CGdiObject* StockObject(int index) {
    static CBrush white(RGB(255, 255, 255)), light(RGB(192, 192, 192)), gray(RGB(128, 128, 128)),
        black(RGB(0, 0, 0));
    static CBrush null = [] {
        CBrush b;
        b.m_null = true;
        return b;
    }();
    static CPen whitePen(PS_SOLID, 0, RGB(255, 255, 255)), blackPen(PS_SOLID, 0, RGB(0, 0, 0)),
        nullPen(PS_NULL, 0, 0);
    switch (index) {
    case WHITE_BRUSH: return &white;
    case LTGRAY_BRUSH: return &light;
    case GRAY_BRUSH: return &gray;
    case BLACK_BRUSH: return &black;
    case NULL_BRUSH: return &null;
    case WHITE_PEN: return &whitePen;
    case BLACK_PEN: return &blackPen;
    case NULL_PEN: return &nullPen;
    default: return nullptr;
    }
}

Qt::PenStyle PenStyle(int style) {
    switch (style) {
    case PS_DASH: return Qt::DashLine;
    case PS_DOT: return Qt::DotLine;
    case PS_DASHDOT: return Qt::DashDotLine;
    case PS_DASHDOTDOT: return Qt::DashDotDotLine;
    case PS_NULL: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

// "&File" shows as "File"; "&&" is one ampersand.
QString WithoutPrefix(const QString& text) {
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}
}  // namespace

CDC::CDC() : m_impl(std::make_unique<Impl>()) {}

CDC::~CDC() { DeleteDC(); }

BOOL CDC::CreatePdfDC(const char* path, double widthInches, double heightInches) {
    if (m_device || !path || !*path) return FALSE;
    m_impl->pdfPath = ToQt(path);
    m_impl->pdf = std::make_unique<QPdfWriter>(m_impl->pdfPath);
    m_impl->pdf->setResolution(600);
    QPageSize size(QSizeF(widthInches, heightInches), QPageSize::Inch, QString(), QPageSize::ExactMatch);
    m_impl->pdf->setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    m_device = m_impl->pdf.get();
    m_bPrinting = true;
    return TRUE;
}

BOOL CDC::CreatePrinterDC(const char* printerName, int copies, bool landscape) {
    if (m_device) return FALSE;
    QPrinterInfo info = printerName && *printerName ? QPrinterInfo::printerInfo(ToQt(printerName))
                                                    : QPrinterInfo::defaultPrinter();
    if (info.isNull()) return FALSE;
    m_impl->printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    m_impl->printer->setCopyCount(std::max(1, copies));
    m_impl->printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!info.supportedColorModes().contains(QPrinter::Color)) m_impl->printer->setColorMode(QPrinter::GrayScale);
    m_device = m_impl->printer.get();
    m_bPrinting = true;
    return TRUE;
}

BOOL CDC::CreatePreviewDC(double widthInches, double heightInches, int dpi) {
    if (m_device || dpi <= 0) return FALSE;
    QImage blank(int(widthInches * dpi + 0.5), int(heightInches * dpi + 0.5), QImage::Format_RGB32);
    if (blank.isNull()) return FALSE;
    const int dotsPerMeter = int(dpi / 0.0254 + 0.5);
    blank.setDotsPerMeterX(dotsPerMeter);
    blank.setDotsPerMeterY(dotsPerMeter);
    blank.fill(Qt::white);
    m_impl->preview = true;
    m_impl->previewPages.clear();
    m_impl->previewBlank = blank;
    m_device = &m_impl->previewBlank;
    m_bPrinting = true;
    return TRUE;
}

std::vector<QImage> CDC::TakePreviewPages() { return std::exchange(m_impl->previewPages, {}); }

BOOL CDC::AttachDevice(QPaintDevice* device) {
    if (m_device || !device) return FALSE;
    m_device = device;
    m_bPrinting = false;
    m_impl->fontApplied = false;
    return m_impl->painter.begin(device) ? TRUE : FALSE;
}

BOOL CDC::DeleteDC() {
    if (!m_device) return FALSE;
    if (m_impl->painter.isActive()) m_impl->painter.end();
    m_impl->pdf.reset();
    m_impl->printer.reset();
    m_impl->preview = false;
    m_device = nullptr;
    m_impl->docStarted = false;
    return TRUE;
}

QPainter* CDC::GetPainter() const { return &m_impl->painter; }

bool CDC::IsDrawing() const { return m_impl->painter.isActive(); }

int CDC::StartDoc(const char* lpszDocName) {
    if (!m_bPrinting || !m_device || m_impl->docStarted) return SP_ERROR;
    if (m_impl->pdf && lpszDocName) m_impl->pdf->setTitle(ToQt(lpszDocName));
    if (m_impl->printer && lpszDocName) m_impl->printer->setDocName(ToQt(lpszDocName));
    m_impl->fontApplied = false;
    if (m_impl->preview) {
        m_impl->previewPages.clear();
    } else if (!m_impl->painter.begin(m_device)) {
        TRACE("StartDoc: the output cannot be opened");
        return SP_ERROR;
    }
    m_impl->docStarted = true;
    m_impl->firstPage = true;
    m_impl->pageOpen = false;
    return 1;
}

int CDC::StartDoc(const DOCINFO* info) { return StartDoc(info ? info->lpszDocName : nullptr); }

int CDC::StartPage() {
    if (!m_impl->docStarted || m_impl->pageOpen) return SP_ERROR;
    if (m_impl->preview) {
        m_impl->previewPages.push_back(m_impl->previewBlank.copy());
        m_device = &m_impl->previewPages.back();
        m_impl->fontApplied = false;
        if (!m_impl->painter.begin(m_device)) return SP_ERROR;
    } else if (!m_impl->firstPage && !m_impl->Paged()->newPage()) {
        return SP_ERROR;
    }
    m_impl->firstPage = false;
    m_impl->pageOpen = true;
    return 1;
}

int CDC::EndPage() {
    if (!m_impl->pageOpen) return SP_ERROR;
    m_impl->pageOpen = false;
    if (m_impl->preview) {
        m_impl->painter.end();
        m_device = &m_impl->previewBlank;
    }
    return 1;
}

int CDC::EndDoc() {
    if (!m_impl->docStarted) return SP_ERROR;
    if (m_impl->painter.isActive()) m_impl->painter.end();
    m_impl->docStarted = false;
    return 1;
}

int CDC::AbortDoc() {
    if (!m_impl->docStarted) return SP_ERROR;
    if (m_impl->printer) m_impl->printer->abort();
    if (m_impl->painter.isActive()) m_impl->painter.end();
    m_impl->docStarted = false;
    m_impl->pageOpen = false;
    if (m_impl->pdf) QFile::remove(m_impl->pdfPath);
    m_impl->previewPages.clear();
    if (m_impl->preview) m_device = &m_impl->previewBlank;
    return 1;
}

double CDC::ScaleX() const { return Scale(false); }

double CDC::ScaleY() const { return Scale(true); }

// Device pixels per logical unit along one axis; negative where the mode's y points up.
double CDC::Scale(bool vertical) const {
    double dpi = m_device ? (vertical ? m_device->logicalDpiY() : m_device->logicalDpiX()) : 96.0;
    double up = vertical ? -1.0 : 1.0;
    double sx = double(m_state.viewportExt.cx) / (m_state.windowExt.cx ? m_state.windowExt.cx : 1);
    double sy = double(m_state.viewportExt.cy) / (m_state.windowExt.cy ? m_state.windowExt.cy : 1);
    switch (m_state.mapMode) {
    case MM_LOENGLISH: return up * dpi / 100.0;
    case MM_HIENGLISH: return up * dpi / 1000.0;
    case MM_LOMETRIC: return up * dpi / 254.0;
    case MM_HIMETRIC: return up * dpi / 2540.0;
    case MM_TWIPS: return up * dpi / 1440.0;
    case MM_ANISOTROPIC: return vertical ? sy : sx;
    case MM_ISOTROPIC: return std::copysign(std::min(std::fabs(sx), std::fabs(sy)), vertical ? sy : sx);
    default: return 1.0;
    }
}

int CDC::SetMapMode(int nMapMode) {
    int old = m_state.mapMode;
    if (nMapMode >= MM_TEXT && nMapMode <= MM_ANISOTROPIC) m_state.mapMode = nMapMode;
    return old;
}

CPoint CDC::SetViewportOrg(int x, int y) { return Exchange(m_state.viewportOrg, CPoint(x, y)); }

CPoint CDC::SetWindowOrg(int x, int y) { return Exchange(m_state.windowOrg, CPoint(x, y)); }

CSize CDC::SetWindowExt(int cx, int cy) {
    CSize old = m_state.windowExt;
    if (m_state.mapMode == MM_ISOTROPIC || m_state.mapMode == MM_ANISOTROPIC) m_state.windowExt = CSize(cx, cy);
    return old;
}

CSize CDC::SetViewportExt(int cx, int cy) {
    CSize old = m_state.viewportExt;
    if (m_state.mapMode == MM_ISOTROPIC || m_state.mapMode == MM_ANISOTROPIC) m_state.viewportExt = CSize(cx, cy);
    return old;
}

void CDC::LPtoDP(POINT* pts, int count) const {
    double sx = ScaleX(), sy = ScaleY();
    for (int i = 0; i < count; ++i) {
        pts[i].x = LONG(std::lround(m_state.viewportOrg.x + (pts[i].x - m_state.windowOrg.x) * sx));
        pts[i].y = LONG(std::lround(m_state.viewportOrg.y + (pts[i].y - m_state.windowOrg.y) * sy));
    }
}

void CDC::LPtoDP(RECT* rect) const { LPtoDP(reinterpret_cast<POINT*>(rect), 2); }

void CDC::LPtoDP(SIZE* size) const {
    size->cx = LONG(std::lround(size->cx * std::fabs(ScaleX())));
    size->cy = LONG(std::lround(size->cy * std::fabs(ScaleY())));
}

void CDC::DPtoLP(POINT* pts, int count) const {
    double sx = ScaleX(), sy = ScaleY();
    for (int i = 0; i < count; ++i) {
        pts[i].x = LONG(std::lround((pts[i].x - m_state.viewportOrg.x) / sx + m_state.windowOrg.x));
        pts[i].y = LONG(std::lround((pts[i].y - m_state.viewportOrg.y) / sy + m_state.windowOrg.y));
    }
}

void CDC::DPtoLP(RECT* rect) const { DPtoLP(reinterpret_cast<POINT*>(rect), 2); }

void CDC::DPtoLP(SIZE* size) const {
    size->cx = LONG(std::lround(size->cx / std::fabs(ScaleX())));
    size->cy = LONG(std::lround(size->cy / std::fabs(ScaleY())));
}

int CDC::GetDeviceCaps(int nIndex) const {
    if (!m_device) return 0;
    QPagedPaintDevice* paged = m_impl->Paged();
    int dpi = m_device->logicalDpiX();
    switch (nIndex) {
    case LOGPIXELSX: return m_device->logicalDpiX();
    case LOGPIXELSY: return m_device->logicalDpiY();
    case HORZRES: return m_device->width();
    case VERTRES: return m_device->height();
    case HORZSIZE: return m_device->widthMM();
    case VERTSIZE: return m_device->heightMM();
    case PHYSICALWIDTH: return paged ? paged->pageLayout().fullRectPixels(dpi).width() : m_device->width();
    case PHYSICALHEIGHT: return paged ? paged->pageLayout().fullRectPixels(dpi).height() : m_device->height();
    case PHYSICALOFFSETX: return paged ? paged->pageLayout().paintRectPixels(dpi).x() : 0;
    case PHYSICALOFFSETY: return paged ? paged->pageLayout().paintRectPixels(dpi).y() : 0;
    // 2 on a monochrome device, -1 (more than 256) on a colour one, as the system reports them.
    case NUMCOLORS:
        if (m_impl->printer && m_impl->printer->colorMode() == QPrinter::GrayScale) return 2;
        return m_device->colorCount() <= 2 ? 2 : -1;
    default: return 0;
    }
}

CFont* CDC::SelectObject(CFont* pFont) {
    CFont* old = m_state.font ? m_state.font : &DefaultFont();
    m_state.font = pFont;
    return old;
}

CPen* CDC::SelectObject(CPen* pPen) {
    CPen* old = m_state.pen ? m_state.pen : &DefaultPen();
    m_state.pen = pPen;
    return old;
}

CBrush* CDC::SelectObject(CBrush* pBrush) {
    CBrush* old = m_state.brush ? m_state.brush : &DefaultBrush();
    m_state.brush = pBrush;
    return old;
}

CGdiObject* CDC::SelectStockObject(int nIndex) {
    CGdiObject* stock = StockObject(nIndex);
    if (auto* pen = dynamic_cast<CPen*>(stock)) return SelectObject(pen);
    if (auto* brush = dynamic_cast<CBrush*>(stock)) return SelectObject(brush);
    return nullptr;
}

COLORREF CDC::SetTextColor(COLORREF crColor) { return Exchange(m_state.textColor, crColor); }

COLORREF CDC::SetBkColor(COLORREF crColor) { return Exchange(m_state.bkColor, crColor); }

int CDC::SetBkMode(int nBkMode) { return Exchange(m_state.bkMode, nBkMode); }

UINT CDC::SetTextAlign(UINT nFlags) { return Exchange(m_state.textAlign, nFlags); }

void CDC::ApplyPen() const {
    const CPen* pen = m_state.pen ? m_state.pen : &DefaultPen();
    if (pen->m_style == PS_NULL) {
        m_impl->painter.setPen(Qt::NoPen);
        return;
    }
    double width = pen->m_width == 0 ? 0.0 : std::max(1.0, pen->m_width * std::fabs(ScaleX()));
    QPen qpen(ToColor(pen->m_color), width, PenStyle(pen->m_style), Qt::SquareCap, Qt::MiterJoin);
    m_impl->painter.setPen(qpen);
}

void CDC::ApplyBrush() const {
    const CBrush* brush = m_state.brush ? m_state.brush : &DefaultBrush();
    if (brush->m_null) m_impl->painter.setBrush(Qt::NoBrush);
    else m_impl->painter.setBrush(ToColor(brush->m_color));
}

CDC::FontRealization& CDC::Realization() const {
    FontKey key;
    key.described = m_state.font && m_state.font->GetLogFont(&key.lf);
    if (!key.described) key.lf = LOGFONT();
    key.scaleY = ScaleY();
    key.dpiY = m_device ? m_device->logicalDpiY() : 96.0;
    key.device = m_device != nullptr;
    // Never destroyed at the process's end, which may come after the font system has gone; the
    // application's end empties the main thread's.
    static std::deque<FontRealization>* mainThreadFonts = nullptr;
    thread_local std::deque<FontRealization>& fonts = *[] {
        auto* kept = new std::deque<FontRealization>;
        QCoreApplication* app = QCoreApplication::instance();
        if (app && QThread::currentThread() == app->thread() && !mainThreadFonts) {
            mainThreadFonts = kept;
            qAddPostRoutine([] { mainThreadFonts->clear(); });
        }
        return kept;
    }();
    for (FontRealization& entry : fonts)
        if (entry.key == key) return entry;
    if (fonts.size() >= kMaxRealizedFonts) fonts.clear();
    fonts.push_back({key, MakeFont(), {}, {}});
    return fonts.back();
}

QFont CDC::RealizedFont() const { return Realization().font; }

QFont CDC::MakeFont() const {
    LOGFONT lf;
    double deviceDpi = m_device ? m_device->logicalDpiY() : 96.0;
    if (!m_state.font || !m_state.font->GetLogFont(&lf)) lf.lfHeight = 0;
    QFont font(lf.lfFaceName[0] ? QString::fromLatin1(lf.lfFaceName) : QString("Sans Serif"));
    font.setWeight(QFont::Weight(std::clamp<int>(lf.lfWeight ? lf.lfWeight : FW_NORMAL, 1, 1000)));
    font.setItalic(lf.lfItalic);
    font.setUnderline(lf.lfUnderline);
    font.setStrikeOut(lf.lfStrikeOut);
    double height = std::fabs(lf.lfHeight * ScaleY());
    // The system font: 10 points on the device.
    if (height < 1.0) height = 10.0 / 72.0 * deviceDpi;
    font.setPixelSize(std::max(1, int(std::lround(height))));
    if (lf.lfHeight > 0 && m_device) {
        // A positive height is the character cell, ascent plus descent.
        QFontMetricsF fm(font, m_device);
        double cell = fm.ascent() + fm.descent();
        if (cell > 0) font.setPixelSize(std::max(1, int(std::lround(height * height / cell))));
    }
    return font;
}

void CDC::ApplyFont() const {
    const QFont font = RealizedFont();
    // The painter records every font it is given, the same one too.
    if (m_impl->fontApplied && m_impl->appliedFont.isCopyOf(font)) return;
    m_impl->painter.setFont(font);
    m_impl->appliedFont = font;
    m_impl->fontApplied = true;
}

BOOL CDC::TextOut(int x, int y, const char* text) {
    if (!IsDrawing()) return FALSE;
    ApplyFont();
    QPainter& p = m_impl->painter;
    QString s = ToQt(text);
    QFontMetricsF fm(p.font(), m_device);
    POINT pt{x, y};
    LPtoDP(&pt);
    double width = fm.horizontalAdvance(s);
    double dx = 0, baseline = 0;
    UINT align = m_state.textAlign;
    if ((align & TA_CENTER) == TA_CENTER) dx = -width / 2;
    else if (align & TA_RIGHT) dx = -width;
    if ((align & TA_BASELINE) == TA_BASELINE) baseline = 0;
    else if (align & TA_BOTTOM) baseline = -fm.descent();
    else baseline = fm.ascent();
    LOGFONT lf;
    double angle = m_state.font && m_state.font->GetLogFont(&lf) ? lf.lfEscapement / 10.0 : 0.0;
    p.save();
    p.translate(pt.x, pt.y);
    if (angle != 0.0) p.rotate(-angle);
    if (m_state.bkMode == OPAQUE)
        p.fillRect(QRectF(dx, baseline - fm.ascent(), width, fm.ascent() + fm.descent()), ToColor(m_state.bkColor));
    p.setPen(ToColor(m_state.textColor));
    p.drawText(QPointF(dx, baseline), s);
    p.restore();
    return TRUE;
}

int CDC::DrawText(const char* text, RECT* rect, UINT nFormat) {
    if (!rect) return 0;
    bool calc = nFormat & DT_CALCRECT;
    if (!m_device || (!calc && !IsDrawing())) return 0;
    if (IsDrawing()) ApplyFont();
    QString s = ToQt(text);
    if (!(nFormat & DT_NOPREFIX)) s = WithoutPrefix(s);
    if (nFormat & DT_SINGLELINE) s.replace('\n', ' ');
    POINT corners[2] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
    LPtoDP(corners, 2);
    QRectF r = QRectF(QPointF(corners[0].x, corners[0].y), QPointF(corners[1].x, corners[1].y)).normalized();
    int flags = (nFormat & DT_CENTER) ? Qt::AlignHCenter : (nFormat & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    // Vertical placement applies to a single line only, as the framework's does.
    if (!(nFormat & DT_SINGLELINE)) flags |= Qt::AlignTop;
    else if (nFormat & DT_VCENTER) flags |= Qt::AlignVCenter;
    else flags |= (nFormat & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    if (nFormat & DT_WORDBREAK) flags |= Qt::TextWordWrap;
    if (nFormat & DT_NOCLIP) flags |= Qt::TextDontClip;
    FontRealization& entry = Realization();
    QFontMetricsF fm(entry.font, m_device);
    if (nFormat & DT_END_ELLIPSIS) s = fm.elidedText(s, Qt::ElideRight, r.width());
    TextBoxKey boxKey{s, r, flags};
    auto known = entry.boxes.find(boxKey);
    if (known == entry.boxes.end()) {
        if (entry.boxes.size() >= kMaxTextBoxes) entry.boxes.clear();
        known = entry.boxes.emplace(std::move(boxKey), fm.boundingRect(r, flags, s)).first;
    }
    const QRectF bounds = known->second;
    if (calc) {
        POINT size[2] = {{LONG(std::lround(r.left())), LONG(std::lround(r.top()))},
                         {LONG(std::lround(r.left() + bounds.width())), LONG(std::lround(r.top() + bounds.height()))}};
        DPtoLP(size, 2);
        rect->right = rect->left + (size[1].x - size[0].x);
        rect->bottom = rect->top + (size[1].y - size[0].y);
        return int(std::lround(bounds.height() / std::fabs(ScaleY())));
    }
    QPainter& p = m_impl->painter;
    if (m_state.bkMode == OPAQUE) p.fillRect(bounds.intersected(r), ToColor(m_state.bkColor));
    // Every other drawing sets its own pen, so the text's pen need not be taken back.
    p.setPen(ToColor(m_state.textColor));
    p.drawText(r, flags, s);
    return int(std::lround(bounds.height() / std::fabs(ScaleY())));
}

CSize CDC::GetTextExtent(const char* text) const {
    if (!m_device) return {};
    QFontMetricsF fm(RealizedFont(), m_device);
    double w = fm.horizontalAdvance(ToQt(text));
    double h = fm.ascent() + fm.descent();
    return CSize(int(std::lround(w / std::fabs(ScaleX()))), int(std::lround(h / std::fabs(ScaleY()))));
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* tm) const {
    if (!m_device || !tm) return FALSE;
    FontRealization& entry = Realization();
    const QFont& font = entry.font;
    if (!entry.metrics) {
        QFontMetricsF fm(font, m_device);
        entry.metrics = FontMetricValues{fm.ascent(), fm.descent(), fm.leading(), fm.averageCharWidth(), fm.maxWidth()};
    }
    const FontMetricValues& fm = *entry.metrics;
    double sy = std::fabs(ScaleY()), sx = std::fabs(ScaleX());
    tm->tmAscent = LONG(std::lround(fm.ascent / sy));
    tm->tmDescent = LONG(std::lround(fm.descent / sy));
    tm->tmHeight = tm->tmAscent + tm->tmDescent;
    tm->tmInternalLeading = LONG(std::lround(std::max(0.0, fm.ascent + fm.descent - font.pixelSize()) / sy));
    tm->tmExternalLeading = LONG(std::lround(std::max(0.0, fm.leading) / sy));
    tm->tmAveCharWidth = LONG(std::lround(fm.averageCharWidth / sx));
    tm->tmMaxCharWidth = LONG(std::lround(fm.maxWidth / sx));
    tm->tmWeight = font.weight();
    return TRUE;
}

CPoint CDC::MoveTo(int x, int y) { return Exchange(m_state.current, CPoint(x, y)); }

BOOL CDC::LineTo(int x, int y) {
    POINT pts[2] = {m_state.current, {x, y}};
    m_state.current = CPoint(x, y);
    if (!IsDrawing()) return FALSE;
    LPtoDP(pts, 2);
    ApplyPen();
    m_impl->painter.drawLine(QPointF(pts[0].x, pts[0].y), QPointF(pts[1].x, pts[1].y));
    return TRUE;
}

namespace {
QPolygonF DevicePolygon(const CDC& dc, const POINT* pts, int count) {
    std::vector<POINT> d(pts, pts + count);
    dc.LPtoDP(d.data(), count);
    QPolygonF poly;
    for (const POINT& p : d) poly << QPointF(p.x, p.y);
    return poly;
}
}  // namespace

BOOL CDC::Polyline(const POINT* pts, int count) {
    if (!IsDrawing() || !pts || count < 2) return FALSE;
    ApplyPen();
    m_impl->painter.drawPolyline(DevicePolygon(*this, pts, count));
    return TRUE;
}

BOOL CDC::Polygon(const POINT* pts, int count) {
    if (!IsDrawing() || !pts || count < 2) return FALSE;
    ApplyPen();
    ApplyBrush();
    m_impl->painter.drawPolygon(DevicePolygon(*this, pts, count));
    return TRUE;
}

namespace {
QRectF DeviceRect(const CDC& dc, int x1, int y1, int x2, int y2) {
    POINT pts[2] = {{x1, y1}, {x2, y2}};
    dc.LPtoDP(pts, 2);
    return QRectF(QPointF(pts[0].x, pts[0].y), QPointF(pts[1].x, pts[1].y)).normalized();
}

QRectF DeviceRect(const CDC& dc, const RECT& r) { return DeviceRect(dc, r.left, r.top, r.right, r.bottom); }
}  // namespace

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
    if (!IsDrawing()) return FALSE;
    ApplyPen();
    ApplyBrush();
    m_impl->painter.drawRect(DeviceRect(*this, x1, y1, x2, y2));
    return TRUE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) {
    if (!IsDrawing()) return FALSE;
    ApplyPen();
    ApplyBrush();
    m_impl->painter.drawEllipse(DeviceRect(*this, x1, y1, x2, y2));
    return TRUE;
}

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    if (!IsDrawing()) return FALSE;
    QRectF r = DeviceRect(*this, x1, y1, x2, y2);
    POINT ends[2] = {{x3, y3}, {x4, y4}};
    LPtoDP(ends, 2);
    QPointF c = r.center();
    auto angle = [&](const POINT& p) { return std::atan2(-(p.y - c.y()), p.x - c.x()) * 180.0 / std::numbers::pi; };
    double start = angle(ends[0]);
    double span = angle(ends[1]) - start;
    while (span <= 0) span += 360.0;
    ApplyPen();
    m_impl->painter.drawArc(r, int(std::lround(start * 16)), int(std::lround(span * 16)));
    return TRUE;
}

void CDC::FillSolidRect(const RECT* rect, COLORREF color) {
    if (!rect) return;
    // As the framework does, the background colour becomes the fill colour.
    SetBkColor(color);
    if (IsDrawing()) m_impl->painter.fillRect(DeviceRect(*this, *rect), ToColor(color));
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    CRect r(x, y, x + cx, y + cy);
    FillSolidRect(&r, color);
}

void CDC::FillRect(const RECT* rect, CBrush* pBrush) {
    if (!rect || !pBrush || pBrush->m_null || !IsDrawing()) return;
    m_impl->painter.fillRect(DeviceRect(*this, *rect), ToColor(pBrush->m_color));
}

void CDC::FrameRect(const RECT* rect, CBrush* pBrush) {
    if (!rect || !pBrush || pBrush->m_null || !IsDrawing()) return;
    QPainter& p = m_impl->painter;
    p.save();
    p.setPen(QPen(ToColor(pBrush->m_color), 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(DeviceRect(*this, *rect));
    p.restore();
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color) {
    if (!IsDrawing()) return COLORREF(-1);
    POINT pt{x, y};
    LPtoDP(&pt);
    QPainter& p = m_impl->painter;
    p.save();
    p.setPen(QPen(ToColor(color), 0));
    p.drawPoint(QPointF(pt.x, pt.y));
    p.restore();
    return color;
}

int CDC::SaveDC() {
    m_saved.push_back(m_state);
    if (IsDrawing()) {
        m_impl->painter.save();
        ++m_impl->saveDepth;
    }
    return int(m_saved.size());
}

BOOL CDC::RestoreDC(int nSavedDC) {
    int target = nSavedDC < 0 ? int(m_saved.size()) + nSavedDC + 1 : nSavedDC;
    if (target < 1 || target > int(m_saved.size())) return FALSE;
    m_state = m_saved[size_t(target - 1)];
    int pops = int(m_saved.size()) - target + 1;
    m_saved.resize(size_t(target - 1));
    for (int i = 0; i < pops && m_impl->saveDepth > 0; ++i) {
        m_impl->painter.restore();
        --m_impl->saveDepth;
        m_impl->fontApplied = false;
    }
    return TRUE;
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) {
    if (!IsDrawing()) return 0;
    m_impl->painter.setClipRect(DeviceRect(*this, x1, y1, x2, y2), Qt::IntersectClip);
    return 2;
}

int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2) {
    if (!IsDrawing()) return 0;
    QPainter& p = m_impl->painter;
    QRegion base = p.hasClipping() ? p.clipRegion() : QRegion(0, 0, m_device->width(), m_device->height());
    p.setClipRegion(base.subtracted(QRegion(DeviceRect(*this, x1, y1, x2, y2).toAlignedRect())));
    return 3;
}

int CDC::SelectClipRgn(const void* region) {
    if (!IsDrawing() || region) return 0;
    m_impl->painter.setClipping(false);
    return 1;
}

CPaintDC::CPaintDC(CWnd* pWnd) {
    if (pWnd && pWnd->GetClientWidget()) AttachDevice(pWnd->GetClientWidget());
}
