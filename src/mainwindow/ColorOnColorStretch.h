#pragma once

#include <QImage>
#include <QRect>

// StretchBlt with the COLORONCOLOR stretch mode: whole rows and columns of
// the source are repeated or dropped, never blended.

// The source row or column (counted from the source rectangle's start) that
// destination row or column `destination` takes when `sourceLength` pixels
// are stretched to `destinationLength`. GDI maps the source rectangle
// exactly onto the destination rectangle, both taken as areas whose edges
// run between pixels, and each destination pixel takes the source pixel
// under its centre: source = floor((destination + 1/2) * sourceLength /
// destinationLength).
int colorOnColorSource(int destination, int destinationLength, int sourceLength);

// Stretches sourceRect of source onto targetRect of target. Pixels that fall
// outside target are left out; an empty rectangle draws nothing.
void stretchColorOnColor(QImage& target, const QRect& targetRect, const QImage& source, const QRect& sourceRect);
