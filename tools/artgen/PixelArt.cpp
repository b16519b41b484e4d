#include "PixelArt.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace PixelArt {

namespace {

QRgb colourOf(char key, Palette palette)
{
    for (const Ink& ink : palette) {
        if (ink.key == key)
            return ink.colour;
    }
    std::fprintf(stderr, "artgen: no colour for '%c'\n", key);
    std::exit(1);
}

int widthOf(Grid rows)
{
    const int width = int(std::strlen(*rows.begin()));
    for (const char* row : rows) {
        if (int(std::strlen(row)) != width) {
            std::fprintf(stderr, "artgen: row \"%s\" is not %d wide\n", row, width);
            std::exit(1);
        }
    }
    return width;
}

} // namespace

QImage paint(Grid rows, Palette palette)
{
    QImage image(widthOf(rows), int(rows.size()), QImage::Format_ARGB32);
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; row[x]; ++x)
            image.setPixel(x, y, colourOf(row[x], palette));
        ++y;
    }
    return image;
}

void overlay(QImage& image, int left, int top, Grid rows, Palette palette)
{
    widthOf(rows);
    int y = top;
    for (const char* row : rows) {
        for (int x = 0; row[x]; ++x) {
            if (row[x] != '.')
                image.setPixel(left + x, y, colourOf(row[x], palette));
        }
        ++y;
    }
}

} // namespace PixelArt
