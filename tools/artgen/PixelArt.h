#pragma once

#include <QImage>
#include <QRgb>

#include <initializer_list>

// Pictures drawn as grids of characters, one string a row, each character
// standing for a colour of a small palette.
namespace PixelArt {

struct Ink {
    char key;
    QRgb colour;
};

using Palette = std::initializer_list<Ink>;
using Grid = std::initializer_list<const char*>;

// The grid painted into a new ARGB32 image as wide as its rows and as high as
// their count. A character missing from the palette stops the program: a
// typo in a grid must not reach a checked-in picture.
QImage paint(Grid rows, Palette palette);

// Paints the grid onto image with its top-left corner at (left, top); the
// character '.' leaves the pixel as it is.
void overlay(QImage& image, int left, int top, Grid rows, Palette palette);

// Fuchsia, the key colour of the pictures drawn over the skin.
constexpr QRgb kKey = 0xffff00ff;

} // namespace PixelArt
