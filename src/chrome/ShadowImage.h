#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QSize>

#include <array>
#include <cstdint>

// The drop shadow's picture, made from its owner's shape without any window:
// the shape painted white on black, blurred, cut out again where the owner
// stands, and turned into the shadow colour with the blurred grey level as
// alpha. Images are Format_ARGB32, visited row by row from the top.
namespace ShadowImage {

// How far the shadow reaches beyond its owner on every side.
inline constexpr int kSpread = 16;

// The blur runs this many passes, of radius 1, 2 and 3.
inline constexpr int kBlurPasses = 3;

// Entry i * 256 + j holds i * j / 255, truncated: premultiplication by
// looking up instead of multiplying and dividing every byte.
extern const std::array<std::uint8_t, 256 * 256> PremulTable;

// The part of the shadow image the owner covers. A mask of more than one
// rectangle (in the owner's coordinates) is the owner's shape; without one,
// or with a plain rectangle, the owner's whole rectangle is.
QRegion OwnerShape(QSize ownerSize, const QRegion& ownerMask);

// Sets every pixel of the image inside the shape to the colour.
void FillShape(QImage& image, const QRegion& shape, QRgb colour);

// One in-place pass: each pixel's red, green and blue become the truncated
// mean of its four diagonal neighbours at distance radius, clamped to the
// image. Rows above the current one already hold this pass's results, which
// is what makes the shadow fall longer below its owner than above it.
void BlurPass(QImage& image, int radius);

// Passes of radius 1, 2, ... up to passes, in that order.
void BlurBitmap(QImage& image, int passes);

// The owner's shape white on black at (kSpread, kSpread), blurred, and cut
// out black again: the grey levels of a shadow of an owner of ownerSize.
QImage RenderShadow(QSize ownerSize, const QRegion& ownerMask);

// The same shadow for a surface of ratio device pixels to each pixel: its
// grey levels sampled between pixel centres for every device pixel, so that
// the fade keeps its smooth steps at any scale, and the owner's shape cut
// out in device pixels. The image carries the ratio.
QImage RenderShadow(QSize ownerSize, const QRegion& ownerMask, qreal ratio);

// Alpha takes the blue level; each colour byte becomes the shadow colour's
// byte premultiplied by that alpha. The result is Format_ARGB32_Premultiplied.
void Premultiply(QImage& image, QColor shadowColour);

} // namespace ShadowImage
