#include "widgets/SharpPixels.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

void keepPixelsSharp(QPainter& painter)
{
    const qreal scale = painter.device()->devicePixelRatio();
    if (scale == std::floor(scale))
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}
