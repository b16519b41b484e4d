#include "ImageListArt.h"

#include "PixelArt.h"

#include <array>

using namespace PixelArt;

namespace {

constexpr Palette kPalette{
    {'.', qRgba(0, 0, 0, 0)},
    {'B', qRgb(40, 80, 176)},   // the white page's blue edge
    {'w', qRgb(255, 255, 255)},
    {'l', qRgb(150, 170, 210)}, // lines of text on a white page
    {'n', qRgb(144, 96, 40)},   // brown edge of the yellow page and the clipboard
    {'y', qRgb(255, 246, 176)}, // pale yellow
    {'t', qRgb(190, 160, 96)},  // lines of text on the yellow page
    {'k', qRgb(0, 0, 0)},
    {'g', qRgb(208, 212, 220)}, // steel
    {'u', qRgb(110, 150, 236)}, {'U', qRgb(30, 60, 160)}, // blue handles and clip
};

QImage copyImage()
{
    // A white page behind, a pale yellow one in front.
    return paint({
        "................",
        ".BBBBBBBBB......",
        ".BwwwwwwwB......",
        ".BwlllllwB......",
        ".Bwwwwnnnnnnnnn.",
        ".Bwlllnyyyyyyyn.",
        ".Bwwwwnytttttyn.",
        ".Bwlllnyyyyyyyn.",
        ".Bwwwwnytttttyn.",
        ".Bwlllnyyyyyyyn.",
        ".Bwwwwnytttttyn.",
        ".BBBBBnyyyyyyyn.",
        "......nytttttyn.",
        "......nyyyyyyyn.",
        "......nnnnnnnnn.",
        "................",
    }, kPalette);
}

QImage cutImage()
{
    // Open scissors with blue handles.
    return paint({
        "..kk........kk..",
        "..kgk......kgk..",
        "...kgk....kgk...",
        "...kggk..kggk...",
        "....kgk..kgk....",
        ".....kgkkgk.....",
        "......kggk......",
        ".....UkwkkU.....",
        "....UUkkkkUU....",
        "...UU......UU...",
        "..UUUU....UUUU..",
        ".UuuuuU..UuuuuU.",
        ".Uu..uU..Uu..uU.",
        ".Uu..uU..Uu..uU.",
        ".UuuuuU..UuuuuU.",
        "..UUUU....UUUU..",
    }, kPalette);
}

QImage pasteImage()
{
    // A pale yellow clipboard with a blue clip, a white page in front of it.
    return paint({
        ".....UUU........",
        "....UUUUU.......",
        ".nnnUuuuUnnn....",
        ".nyyUUUUUyyn....",
        ".nyyyyyyyyyn....",
        ".nyyyyyyyyyn....",
        ".nyyyyBBBBBBBBB.",
        ".nyyyyBwwwwwwwB.",
        ".nyyyyBwlllllwB.",
        ".nyyyyBwwwwwwwB.",
        ".nyyyyBwlllllwB.",
        ".nyyyyBwwwwwwwB.",
        ".nyyyyBwlllllwB.",
        ".nyyyyBwwwwwwwB.",
        ".nnnnnBwwwwwwwB.",
        "......BBBBBBBBB.",
    }, kPalette);
}

QImage minimiseImage()
{
    return paint({
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "....kkkkkkk.....",
        "....kkkkkkk.....",
        "................",
        "................",
        "................",
    }, kPalette);
}

QImage closeImage()
{
    return paint({
        "................",
        "................",
        "................",
        "................",
        "...kk.....kk....",
        "....kk...kk.....",
        ".....kk.kk......",
        "......kkk.......",
        "......kkk.......",
        "......kkk.......",
        ".....kk.kk......",
        "....kk...kk.....",
        "...kk.....kk....",
        "................",
        "................",
        "................",
    }, kPalette);
}

} // namespace

QImage greyed(const QImage& image)
{
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb pixel = grey.pixel(x, y);
            // Lighter than the plain luminance, as disabled pictures are.
            const int level = 64 + qGray(pixel) * 3 / 4;
            grey.setPixel(x, y, qRgba(level, level, level, qAlpha(pixel)));
        }
    }
    return grey;
}

QImage paintImageList()
{
    const QImage copy = copyImage(), cut = cutImage(), paste = pasteImage();
    const std::array<QImage, kImageListCount> images{
        copy, cut, paste, greyed(copy), greyed(cut), greyed(paste), minimiseImage(), closeImage(),
    };
    QImage strip(kImageListSize * kImageListCount, kImageListSize, QImage::Format_ARGB32);
    for (int index = 0; index < kImageListCount; ++index) {
        for (int y = 0; y < kImageListSize; ++y) {
            for (int x = 0; x < kImageListSize; ++x)
                strip.setPixel(index * kImageListSize + x, y, images[index].pixel(x, y));
        }
    }
    return strip;
}
