#include "DevicePixels.h"

#include <cmath>

namespace {

// Each edge is rounded on its own: two rectangles sharing an edge share it
// in device pixels as well.
int edge(int logical, qreal ratio)
{
    return int(std::lround(logical * ratio));
}

} // namespace

namespace DevicePixels {

QRegion fromLogical(const QRegion& logical, qreal ratio)
{
    QRegion device;
    for (const QRect& rect : logical) {
        const int left = edge(rect.left(), ratio);
        const int top = edge(rect.top(), ratio);
        device += QRect(left, top, edge(rect.left() + rect.width(), ratio) - left,
                        edge(rect.top() + rect.height(), ratio) - top);
    }
    return device;
}

QMargins fromLogical(const QMargins& logical, qreal ratio)
{
    return {edge(logical.left(), ratio), edge(logical.top(), ratio), edge(logical.right(), ratio),
            edge(logical.bottom(), ratio)};
}

} // namespace DevicePixels
