#pragma once

#include <QImage>

// ImageList1: eight 16 x 16 pictures side by side in one strip, transparent
// around them: copy, cut, paste, the same three in greys, the minimise bar
// and the close cross.
constexpr int kImageListSize = 16;
constexpr int kImageListCount = 8;

QImage paintImageList();

// The picture in greys, each pixel as light as its colour, keeping its
// transparency.
QImage greyed(const QImage& image);
