#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <array>

// The window's frame, composed from the skin bitmap in nine pieces: four
// corners copied unscaled, and the title band, the side and bottom edges and
// the body each copied into a scratch image of a fixed size and stretched
// from there onto the target.
struct SkinPiece {
    QRect source;      // in the skin
    QSize scratch;     // empty for the corners, which are copied unscaled
    QRect destination; // on the target
};

// The nine pieces in drawing order, for a skin of skinSize drawn onto a
// target `width` wide and `height` high.
std::array<SkinPiece, 9> skinFramePieces(QSize skinSize, int width, int height);

// Draws the frame onto canvas (RGB32), covering columns 0..width - 1 and rows
// 0..height - 1 of it.
void drawSkinFrame(QImage& canvas, const QImage& skin, int width, int height);
