#include "widgets/RoundRectRegion.h"

#include <QRect>

#include <algorithm>
#include <cstdint>

namespace {

// Whether the pixel in column `column` and row `row` of a corner box lies in
// the ellipse inscribed in a box ellipseWidth x ellipseHeight. A pixel counts
// when its centre lies inside; doubling every coordinate keeps the test exact
// in integers: centres are at odd half-units, the ellipse's centre at
// (ellipseWidth, ellipseHeight).
bool insideEllipse(int column, int row, int ellipseWidth, int ellipseHeight)
{
    const std::int64_t dx = 2 * column + 1 - ellipseWidth;
    const std::int64_t dy = 2 * row + 1 - ellipseHeight;
    const std::int64_t a = ellipseWidth, b = ellipseHeight;
    return dx * dx * b * b + dy * dy * a * a <= a * a * b * b;
}

// How many pixels the rounding takes off each end of the row that lies
// `rowInCorner` rows in from the nearer top or bottom edge.
int cornerInset(int rowInCorner, int ellipseWidth, int ellipseHeight)
{
    if (2 * rowInCorner >= ellipseHeight)
        return 0;
    int inset = 0;
    while (2 * inset < ellipseWidth && !insideEllipse(inset, rowInCorner, ellipseWidth, ellipseHeight))
        ++inset;
    return inset;
}

} // namespace

QRegion roundRectRegion(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    // The right column and the bottom row stay outside.
    const int width = right - left - 1;
    const int height = bottom - top - 1;
    if (width <= 0 || height <= 0)
        return {};
    // The corners never need more than the whole rectangle.
    ellipseWidth = std::clamp(ellipseWidth, 0, width);
    ellipseHeight = std::clamp(ellipseHeight, 0, height);

    QRegion region;
    for (int row = 0; row < height; ++row) {
        const int inset = cornerInset(std::min(row, height - 1 - row), ellipseWidth, ellipseHeight);
        region += QRect(left + inset, top + row, width - 2 * inset, 1);
    }
    return region;
}
