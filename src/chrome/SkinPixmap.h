#pragma once

#include <QImage>
#include <QPixmap>

// The painted skin at the screen's scale. Each of its pixels becomes a block
// of screen pixels, so the pixel art stays sharp. At a scale other than 1 the
// window's shape is rounded to screen pixels apart from the picture, and may
// let through a screen pixel of the key colour that lies outside the rounded
// corners; in the scaled copy those pixels take the colour of the nearest
// pixel inward along their row.
QPixmap skinPixmap(const QImage& picture, qreal scale);
