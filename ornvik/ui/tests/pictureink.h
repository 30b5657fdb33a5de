// How the ink of a drawn button picture lies about the centre of the area above its word band: the
// dark-blue pixels ahead of the centre against those behind it. An arrow of the way, its head wider than
// its shaft, has more ahead than behind.
#pragma once
#include <QImage>
#include <vector>
#include "framework/core/types.h"
#include "ornvik/ui/bitmapresource.h"

inline QImage PictureOf(UINT bitmapId) {
    const std::vector<BYTE>* bmp = AfxFindBitmapResource(bitmapId);
    return bmp ? QImage::fromData(bmp->data(), int(bmp->size()), "BMP") : QImage();
}

struct InkBalance {
    double ahead = 0, behind = 0;
};

// dx to the right and dy up.
inline InkBalance InkAbout(const QImage& picture, int dx, int dy) {
    InkBalance b;
    const int bottom = picture.height() - (picture.height() / 4 + 4);
    const double cx = (picture.width() - 1) / 2.0, cy = (bottom + 2) / 2.0;
    for (int y = 2; y < bottom; ++y)
        for (int x = 2; x < picture.width() - 2; ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.blue() - c.red() <= 40) continue;
            const double px = x - cx, py = cy - y;
            const double along = px * dx + py * dy;
            if (along > 0.5) b.ahead += 1;
            if (along < -0.5) b.behind += 1;
        }
    return b;
}
