#include "buttonpicture.h"
#include <algorithm>
#include <cmath>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include "bitmapbutton.h"
#include "bitmapresource.h"

namespace {
// A filled arrow from the centre towards the direction, in the area.
void DrawArrow(QPainter& p, const QRectF& area, ButtonArrow arrow, const QColor& colour) {
    const QPointF c = area.center();
    const double len = std::hypot(double(arrow.dx), double(arrow.dy));
    const QPointF u(arrow.dx / len, -arrow.dy / len);  // y down on the image
    const QPointF n(-u.y(), u.x());
    const double half = std::min(area.width(), area.height()) * 0.42;
    const QPointF tip = c + u * half, tail = c - u * half, neck = c;
    const double shaft = half * 0.18, head = half * 0.65;
    const QPolygonF shape({tail + n * shaft, neck + n * shaft, neck + n * head, tip, neck - n * head, neck - n * shaft,
                           tail - n * shaft});
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPolygon(shape);
    p.setRenderHint(QPainter::Antialiasing, false);
}
}  // namespace

CString ButtonWord(const char* caption) {
    CString word;
    for (const char* c = caption ? caption : ""; *c; ++c) {
        if (*c == '&') {
            if (c[1] != '&') continue;
            ++c;
        }
        word += *c;
    }
    return word;
}

std::vector<BYTE> DrawButtonPicture(int width, int height, const char* text, ButtonFace face, ButtonArrow arrow) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(QColor(212, 208, 200));
    {
        QPainter p(&image);
        const bool down = face == ButtonFace::Down;
        const QRect r = image.rect().adjusted(0, 0, -1, -1);
        p.setPen(down ? QColor(64, 64, 64) : Qt::white);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(down ? Qt::white : QColor(64, 64, 64));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        QFont font("Arial");
        font.setPixelSize(qMax(8, height / 3));
        font.setBold(true);
        p.setFont(font);
        const QColor ink = face == ButtonFace::Disabled ? QColor(128, 128, 128) : QColor(0, 0, 128);
        p.setPen(ink);
        QRect inner = r.adjusted(2, 2, -1, -1).translated(down ? 1 : 0, down ? 1 : 0);
        if (arrow.dx || arrow.dy) {
            // The arrow takes the upper part, the word the band under it.
            const int band = text && *text ? qMax(8, height / 4) + 2 : 0;
            DrawArrow(p, QRectF(inner.adjusted(0, 0, 0, -band)), arrow, ink);
            font.setPixelSize(qMax(8, height / 4));
            p.setFont(font);
            inner.setTop(inner.bottom() - band);
        }
        // A word wider than the face is drawn smaller, so the whole caption stays readable.
        const QString caption = QString::fromUtf8(text);
        const int flags = Qt::AlignCenter | Qt::TextWordWrap;
        const QRect fit = inner.adjusted(2, 0, -2, 0);
        while (font.pixelSize() > 6 && !fit.contains(QFontMetrics(font).boundingRect(fit, flags, caption))) {
            font.setPixelSize(font.pixelSize() - 1);
            p.setFont(font);
        }
        p.drawText(inner, flags, caption);
    }
    return BmpFileOf(image);
}

void RegisterButtonPictures(UINT upId, UINT downId, UINT disabledId, int width, int height, const char* text,
                            ButtonArrow arrow) {
    const struct {
        UINT id;
        ButtonFace face;
    } faces[] = {{upId, ButtonFace::Up}, {downId, ButtonFace::Down}, {disabledId, ButtonFace::Disabled}};
    for (const auto& f : faces)
        if (f.id && !AfxFindBitmapResource(f.id))
            AfxRegisterBitmapResource(f.id, DrawButtonPicture(width, height, text, f.face, arrow));
}

void RegisterCircledLetterPicture(UINT id, int size, const char* letter) {
    if (!id || AfxFindBitmapResource(id)) return;
    QImage image(size, size, QImage::Format_RGB888);
    image.fill(QColor(212, 208, 200));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const double pen = std::max(1.0, size / 15.0);
        p.setPen(QPen(Qt::black, pen));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(pen, pen, size - 2 * pen - 1, size - 2 * pen - 1));
        QFont font("Arial");
        font.setPixelSize(std::max(6, size * 11 / 20));
        font.setBold(true);
        p.setFont(font);
        p.drawText(image.rect(), Qt::AlignCenter, QString::fromUtf8(letter ? letter : ""));
    }
    AfxRegisterBitmapResource(id, BmpFileOf(image));
}

BOOL AttachCircledLetter(CBitmapButton& button, UINT nID, CWnd* pParent, UINT nIDPicture, int size) {
    if (!button.SubclassDlgItem(nID, pParent)) return FALSE;
    CString caption;
    button.GetWindowText(caption);
    RegisterCircledLetterPicture(nIDPicture, size, ButtonWord(caption.c_str()).c_str());
    if (!button.LoadBitmaps(nIDPicture)) return FALSE;
    button.SizeToContent();
    return TRUE;
}

BOOL AttachButtonPicture(CBitmapButton& button, UINT nID, CWnd* pParent, UINT nIDUp, UINT nIDDown, UINT nIDDisabled,
                         ButtonArrow arrow) {
    if (!button.SubclassDlgItem(nID, pParent)) return FALSE;
    const QWidget* w = button.GetSafeHwnd();
    CString caption;
    button.GetWindowText(caption);
    RegisterButtonPictures(nIDUp, nIDDown, nIDDisabled, w->width(), w->height(), ButtonWord(caption.c_str()).c_str(),
                           arrow);
    if (!button.LoadBitmaps(nIDUp, nIDDown, 0, nIDDisabled)) return FALSE;
    button.SizeToContent();
    return TRUE;
}
