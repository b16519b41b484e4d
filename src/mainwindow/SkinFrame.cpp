#include "SkinFrame.h"

#include "ColorOnColorStretch.h"

namespace {

// Fixed pixel counts of the skin's layout, whatever its size: the title band
// is 28 rows high, its corners 20 columns wide; the side edges and the bottom
// band are 10 pixels thick; the side edges are taken from 12 rows.
constexpr int kTitleHeight = 28;
constexpr int kTitleCorner = 20;
constexpr int kEdge = 10;
constexpr int kEdgeRows = 12;
// The title band's middle comes from skin columns 21-80 and is widened to 80
// columns on its way through the scratch image.
constexpr int kTitleMiddleLeft = 21;
constexpr int kTitleMiddleRight = 81;
constexpr int kTitleScratchWidth = 80;

QRect edges(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

} // namespace

std::array<SkinPiece, 9> skinFramePieces(QSize skinSize, int width, int height)
{
    const int w = skinSize.width(), h = skinSize.height();
    const int W = width, H = height;
    const QSize unscaled;
    return {{
        {edges(0, 0, kTitleCorner, kTitleHeight), unscaled, edges(0, 0, kTitleCorner, kTitleHeight)},
        {edges(w - kTitleCorner, 0, w, kTitleHeight), unscaled, edges(W - kTitleCorner, 0, W, kTitleHeight)},
        {edges(kTitleMiddleLeft, 0, kTitleMiddleRight, kTitleHeight), QSize(kTitleScratchWidth, kTitleHeight),
         edges(kTitleCorner, 0, W - kTitleCorner, kTitleHeight)},
        {edges(0, h - kEdge, kEdge, h), unscaled, edges(0, H - kEdge, kEdge, H)},
        {edges(w - kEdge, h - kEdge, w, h), unscaled, edges(W - kEdge, H - kEdge, W, H)},
        {edges(0, kTitleHeight, kEdge, kTitleHeight + kEdgeRows), QSize(kEdge, kEdgeRows),
         edges(0, kTitleHeight, kEdge, H - kEdge)},
        {edges(w - kEdge, kTitleHeight, w, kTitleHeight + kEdgeRows), QSize(kEdge, kEdgeRows),
         edges(W - kEdge, kTitleHeight, W, H - kEdge)},
        {edges(kEdge, h - kEdge, w - kEdge, h), QSize(w - 2 * kEdge, kEdge), edges(kEdge, H - kEdge, W - kEdge, H)},
        {edges(kEdge, kTitleHeight, w - kEdge, h - kEdge), QSize(w - 2 * kEdge, kEdgeRows),
         edges(kEdge, kTitleHeight, W - kEdge, H - kEdge)},
    }};
}

void drawSkinFrame(QImage& canvas, const QImage& skin, int width, int height)
{
    const QImage source = skin.convertToFormat(QImage::Format_RGB32);
    QImage scratch;
    for (const SkinPiece& piece : skinFramePieces(source.size(), width, height)) {
        if (piece.scratch.isEmpty()) {
            stretchColorOnColor(canvas, piece.destination, source, piece.source);
            continue;
        }
        // The copy into the scratch image runs in the scratch's own stretch
        // mode, BLACKONWHITE, which differs from COLORONCOLOR only where it
        // shrinks; a skin no taller than 50 rows never makes it shrink.
        scratch = QImage(piece.scratch, QImage::Format_RGB32);
        stretchColorOnColor(scratch, scratch.rect(), source, piece.source);
        stretchColorOnColor(canvas, piece.destination, scratch, scratch.rect());
    }
}
