#include "SkinPixmap.h"

namespace {

// The skin's corners outside the rounded outline, clFuchsia.
constexpr QRgb kKeyColour = 0xffff00ff;

// Walks from `from` to `to`, one pixel at a time, and gives each key-coloured
// pixel the colour last seen that was not.
void fillKeyColourOutward(QRgb* row, int from, int to)
{
    const int step = from < to ? 1 : -1;
    QRgb inner = row[from];
    for (int x = from; x != to + step; x += step) {
        if (row[x] == kKeyColour)
            row[x] = inner;
        else
            inner = row[x];
    }
}

} // namespace

QPixmap skinPixmap(const QImage& picture, qreal scale)
{
    if (scale == 1)
        return QPixmap::fromImage(picture);
    QImage scaled = picture
                        .scaled((QSizeF(picture.size()) * scale).toSize(), Qt::IgnoreAspectRatio,
                                Qt::FastTransformation)
                        .convertToFormat(QImage::Format_RGB32);
    const int middle = scaled.width() / 2;
    for (int y = 0; y < scaled.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        fillKeyColourOutward(row, middle, 0);
        fillKeyColourOutward(row, middle, scaled.width() - 1);
    }
    scaled.setDevicePixelRatio(scale);
    return QPixmap::fromImage(scaled);
}
