#include "CaptionButtons.h"

#include "PixelArt.h"
#include "SkinTable.h"

#include <QColor>

using namespace PixelArt;

namespace {

constexpr int kHeight = 17;
constexpr int kMinimiseWidth = 25;
constexpr int kCloseWidth = 43;
// The buttons' row 0 lies on row 1 of the window, and so of the band.
constexpr int kBandRowOffset = 1;
// Rows 0-12 are the box; rows 13-16 show the band's flat teal below it.
constexpr int kBoxBottom = 12;

constexpr QRgb kTopLine = qRgb(196, 228, 240);
constexpr QRgb kBottomLine = qRgb(40, 98, 136);
constexpr QRgb kTeal = qRgb(18, 118, 148);

// A hot cell: its shading from top to bottom, and its edge.
struct HotShade {
    QRgb top, bottom, edge;
};
constexpr HotShade kMinimiseHot{qRgb(150, 206, 255), qRgb(24, 112, 236), qRgb(16, 64, 164)};
constexpr HotShade kCloseHot{qRgb(255, 170, 130), qRgb(226, 66, 28), qRgb(146, 36, 12)};

// White glyphs outlined in dark grey-blue.
constexpr Palette kGlyphPalette{
    {'W', qRgb(255, 255, 255)},
    {'o', qRgb(80, 80, 96)},
};

QRgb bandColour(int windowRow)
{
    for (const SkinTable::RowColours& rows : SkinTable::kRows) {
        if (windowRow >= rows.first && windowRow <= rows.last)
            return qRgb(rows.fill.red, rows.fill.green, rows.fill.blue);
    }
    return kTeal;
}

QRgb darker(QRgb colour, int percent)
{
    return QColor(colour).darker(percent).rgb();
}

QRgb mix(QRgb from, QRgb to, int step, int steps)
{
    const auto channel = [&](int a, int b) { return a + (b - a) * step / steps; };
    return qRgb(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)), channel(qBlue(from), qBlue(to)));
}

bool isSide(int x, int width, bool rightSide)
{
    return x == 0 || (rightSide && x == width - 1);
}

// The cell at rest: the band's gradient with a lighter line along the top,
// a shaded row and a darker blue line at the bottom of the box, and slightly
// darker lines down the sides.
QImage upCell(int width, bool rightSide)
{
    QImage cell(width, kHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kHeight; ++y) {
        const QRgb band = bandColour(y + kBandRowOffset);
        for (int x = 0; x < width; ++x) {
            QRgb colour = band;
            if (y == 0)
                colour = kTopLine;
            else if (y == kBoxBottom)
                colour = kBottomLine;
            else if (y == kBoxBottom - 1)
                colour = darker(band, 112);
            else if (y < kBoxBottom && isSide(x, width, rightSide))
                colour = darker(band, 125);
            cell.setPixel(x, y, colour);
        }
    }
    return cell;
}

// The cell under the pointer: shaded from light to deep in one hue, edged in
// a darker shade of it.
QImage hotCell(int width, bool rightSide, HotShade shade)
{
    QImage cell(width, kHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < width; ++x) {
            QRgb colour = kTeal;
            if (y == 0 || y == kBoxBottom || (y < kBoxBottom && isSide(x, width, rightSide)))
                colour = shade.edge;
            else if (y < kBoxBottom)
                colour = mix(shade.top, shade.bottom, y - 1, kBoxBottom - 2);
            cell.setPixel(x, y, colour);
        }
    }
    return cell;
}

void drawMinimiseGlyph(QImage& cell)
{
    PixelArt::overlay(cell, 7, 6, {
        "ooooooooooo",
        "oWWWWWWWWWo",
        "oWWWWWWWWWo",
        "ooooooooooo",
    }, kGlyphPalette);
}

void drawCloseGlyph(QImage& cell)
{
    PixelArt::overlay(cell, 16, 2, {
        "ooo.....ooo",
        "oWWo...oWWo",
        "ooWWo.oWWoo",
        ".ooWWoWWoo.",
        "..ooWWWoo..",
        ".ooWWoWWoo.",
        "ooWWo.oWWoo",
        "oWWo...oWWo",
        "ooo.....ooo",
    }, kGlyphPalette);
}

// The pictures are stored as 24-bit images.
QImage opaque(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QImage paintMinimiseUp()
{
    QImage cell = upCell(kMinimiseWidth, false);
    drawMinimiseGlyph(cell);
    return opaque(cell);
}

QImage paintMinimiseHot()
{
    QImage cell = hotCell(kMinimiseWidth, false, kMinimiseHot);
    drawMinimiseGlyph(cell);
    return opaque(cell);
}

QImage paintCloseUp()
{
    QImage cell = upCell(kCloseWidth, true);
    drawCloseGlyph(cell);
    return opaque(cell);
}

QImage paintCloseHot()
{
    QImage cell = hotCell(kCloseWidth, true, kCloseHot);
    drawCloseGlyph(cell);
    return opaque(cell);
}
