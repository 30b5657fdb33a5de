#include "buttonpicture.h"
#include <QImage>
#include <QPainter>
#include "bitmapresource.h"

std::vector<BYTE> DrawButtonPicture(int width, int height, const char* text, ButtonFace face) {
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
        p.setPen(face == ButtonFace::Disabled ? QColor(128, 128, 128) : QColor(0, 0, 128));
        const QRect inner = r.adjusted(2, 2, -1, -1).translated(down ? 1 : 0, down ? 1 : 0);
        p.drawText(inner, Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf8(text));
    }
    return BmpFileOf(image);
}

void RegisterButtonPictures(UINT upId, UINT downId, UINT disabledId, int width, int height, const char* text) {
    const struct {
        UINT id;
        ButtonFace face;
    } faces[] = {{upId, ButtonFace::Up}, {downId, ButtonFace::Down}, {disabledId, ButtonFace::Disabled}};
    for (const auto& f : faces)
        if (f.id && !AfxFindBitmapResource(f.id))
            AfxRegisterBitmapResource(f.id, DrawButtonPicture(width, height, text, f.face));
}
