#include "ColorOnColorStretch.h"

#include <cstdint>
#include <vector>

int colorOnColorSource(int destination, int destinationLength, int sourceLength)
{
    return int((2 * std::int64_t(destination) + 1) * sourceLength / (2 * std::int64_t(destinationLength)));
}

void stretchColorOnColor(QImage& target, const QRect& targetRect, const QImage& source, const QRect& sourceRect)
{
    if (targetRect.isEmpty() || sourceRect.isEmpty())
        return;
    const QRect drawn = targetRect.intersected(target.rect());
    if (drawn.isEmpty())
        return;

    std::vector<int> sourceColumn(std::size_t(drawn.width()));
    for (int x = drawn.left(); x <= drawn.right(); ++x)
        sourceColumn[std::size_t(x - drawn.left())] =
            sourceRect.left() + colorOnColorSource(x - targetRect.left(), targetRect.width(), sourceRect.width());

    for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
        const int sourceRow = sourceRect.top() + colorOnColorSource(y - targetRect.top(), targetRect.height(), sourceRect.height());
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(sourceRow));
        auto* to = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = drawn.left(); x <= drawn.right(); ++x)
            to[x] = from[sourceColumn[std::size_t(x - drawn.left())]];
    }
}
