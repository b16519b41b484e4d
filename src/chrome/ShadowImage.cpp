/*
 * Draws a window's drop shadow as a grey image. The owner's shape is painted white on black inside
 * a padding of kSpread on every side, then blurred by passes of growing radius. At fractional
 * scales it is resampled to device pixels, and finally cleared to black again under the owner.
 * Premultiply then reads the grey level left in the blue channel as the alpha of the shadow
 * colour.
 */
#include "ShadowImage.h"

#include "widgets/DevicePixels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ShadowImage {

namespace {

// Entry i * 256 + j holds i * j / 255 rounded down, so scaling one channel by one alpha is a
// single lookup: 200 and 100 give 78.
constexpr std::array<std::uint8_t, 256 * 256> makePremulTable()
{
    std::array<std::uint8_t, 256 * 256> table{};
    for (int i = 0; i < 256; ++i)
        for (int j = 0; j < 256; ++j)
            table[i * 256 + j] = std::uint8_t(i * j / 255);
    return table;
}

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);

// Treats a scan line as QRgb pixels, which holds for the 32-bit ARGB formats this file creates.
QRgb* row(QImage& image, int y)
{
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

// Where a device pixel's centre falls between the centres of two pixels.
struct Sample {
    int before;
    int after;
    int afterWeight; // of 256
};

std::vector<Sample> samples(int devicePixels, int pixels, qreal ratio)
{
    std::vector<Sample> result(devicePixels);
    for (int i = 0; i < devicePixels; ++i) {
        // Maps device pixel i's centre back to image coordinates, clamped to the image. At ratio
        // 1.5, i = 1 lands at 0.5 (before 0, after 1, weight 128), and i = 2 lands near 1.17
        // (before 1, after 2, weight 43).
        const qreal at = std::clamp((i + 0.5) / ratio - 0.5, 0.0, qreal(pixels - 1));
        const int before = int(at);
        // The last pixel pairs with itself, so after stays in range.
        result[i] = {before, std::min(before + 1, pixels - 1), int(std::lround((at - before) * 256))};
    }
    return result;
}

int mix(int before, int after, int afterWeight)
{
    return before * (256 - afterWeight) + after * afterWeight;
}

// The grey levels of the image at each device pixel's centre.
QImage resample(const QImage& image, QSize deviceSize, qreal ratio)
{
    const std::vector<Sample> columns = samples(deviceSize.width(), image.width(), ratio);
    const std::vector<Sample> rows = samples(deviceSize.height(), image.height(), ratio);
    QImage device(deviceSize, QImage::Format_ARGB32);
    for (int y = 0; y < deviceSize.height(); ++y) {
        const auto* above = reinterpret_cast<const QRgb*>(image.constScanLine(rows[y].before));
        const auto* below = reinterpret_cast<const QRgb*>(image.constScanLine(rows[y].after));
        QRgb* pixels = row(device, y);
        for (int x = 0; x < deviceSize.width(); ++x) {
            const Sample& c = columns[x];
            const int top = mix(qBlue(above[c.before]), qBlue(above[c.after]), c.afterWeight);
            const int bottom = mix(qBlue(below[c.before]), qBlue(below[c.after]), c.afterWeight);
            // Each mix scales by 256, so the two nested mixes scale by 65536; adding half of that
            // rounds before the shift. Only blue is read because the image is grey: four
            // neighbours at 200 give 13107200, which shifts back to 200.
            const int grey = (mix(top, bottom, rows[y].afterWeight) + (1 << 15)) >> 16;
            pixels[x] = qRgb(grey, grey, grey);
        }
    }
    return device;
}

} // namespace

constexpr std::array<std::uint8_t, 256 * 256> PremulTable = makePremulTable();

QRegion OwnerShape(QSize ownerSize, const QRegion& ownerMask)
{
    // A mask of one rectangle or none counts as the whole owner. The shape is then moved by
    // kSpread into the padded image.
    const QRegion shape = ownerMask.rectCount() > 1 ? ownerMask : QRegion(QRect(QPoint(0, 0), ownerSize));
    return shape.translated(kSpread, kSpread);
}

void FillShape(QImage& image, const QRegion& shape, QRgb colour)
{
    // Clipped to the image, so a shape reaching past its edges writes nothing outside it.
    for (const QRect& area : shape.intersected(image.rect()))
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::fill_n(row(image, y) + area.left(), area.width(), colour);
}

void BlurPass(QImage& image, int radius)
{
    const int width = image.width();
    const int height = image.height();
    const auto clampRow = [&](int y) { return std::clamp(y, 0, height - 1); };
    const auto clampColumn = [&](int x) { return std::clamp(x, 0, width - 1); };
    for (int y = 0; y < height; ++y) {
        const QRgb* up = row(image, clampRow(y - radius));
        const QRgb* down = row(image, clampRow(y + radius));
        QRgb* pixels = row(image, y);
        for (int x = 0; x < width; ++x) {
            const int left = clampColumn(x - radius);
            const int right = clampColumn(x + radius);
            // Averages the four corners of a square reaching radius pixels each way, with
            // coordinates held at the image edges. Each channel's sum of four is divided by a
            // shift of two, and alpha is kept.
            const QRgb samples[] = {up[left], up[right], down[left], down[right]};
            int red = 0, green = 0, blue = 0;
            for (const QRgb sample : samples) {
                red += qRed(sample);
                green += qGreen(sample);
                blue += qBlue(sample);
            }
            pixels[x] = qRgba(red >> 2, green >> 2, blue >> 2, qAlpha(pixels[x]));
        }
    }
}

void BlurBitmap(QImage& image, int passes)
{
    for (int radius = 1; radius <= passes; ++radius)
        BlurPass(image, radius);
}

QImage RenderShadow(QSize ownerSize, const QRegion& ownerMask)
{
    return RenderShadow(ownerSize, ownerMask, 1);
}

QImage RenderShadow(QSize ownerSize, const QRegion& ownerMask, qreal ratio)
{
    QImage image(ownerSize + QSize(2 * kSpread, 2 * kSpread), QImage::Format_ARGB32);
    image.fill(kBlack);
    const QRegion shape = OwnerShape(ownerSize, ownerMask);
    FillShape(image, shape, kWhite);
    BlurBitmap(image, kBlurPasses);
    // The blur runs in logical pixels; at any other scale the result is sampled afresh at the
    // device size of the padded rectangle.
    if (ratio != 1)
        image = resample(image, DevicePixels::fromLogical(QRegion(image.rect()), ratio).boundingRect().size(), ratio);
    // The owner casts no shadow onto itself.
    FillShape(image, DevicePixels::fromLogical(shape, ratio), kBlack);
    image.setDevicePixelRatio(ratio);
    return image;
}

void Premultiply(QImage& image, QColor shadowColour)
{
    // Each channel times 256 selects a row of PremulTable, and the grey level in blue selects the
    // column: red 128 at alpha 255 gives 128.
    const int red = shadowColour.red() * 256;
    const int green = shadowColour.green() * 256;
    const int blue = shadowColour.blue() * 256;
    for (int y = 0; y < image.height(); ++y) {
        QRgb* pixels = row(image, y);
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qBlue(pixels[x]);
            pixels[x] = qRgba(PremulTable[red + alpha], PremulTable[green + alpha], PremulTable[blue + alpha], alpha);
        }
    }
    // The pixels already hold premultiplied values, so only the format is relabelled.
    image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace ShadowImage
