#include "FrameEdges.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

#include <cmath>

namespace {

// Large enough for any style's frame lines to meet only at the corners.
constexpr int kSampleSize = 16;

} // namespace

void redrawFrameEdges(QPainter& painter, const QStyleOptionFrame& option, const QWidget* widget)
{
    const qreal ratio = widget->devicePixelRatioF();
    if (ratio == std::floor(ratio) || option.frameShape == QFrame::NoFrame)
        return;
    // The style's frame drawn small and unscaled tells each line's colour.
    QImage sample(kSampleSize, kSampleSize, QImage::Format_ARGB32_Premultiplied);
    sample.fill(Qt::transparent);
    QStyleOptionFrame small = option;
    small.rect = sample.rect();
    {
        QPainter samplePainter(&sample);
        widget->style()->drawControl(QStyle::CE_ShapedFrame, &small, &samplePainter, widget);
    }
    const int middle = kSampleSize / 2;
    const int last = kSampleSize - 1;
    // Right and bottom here are the far edges, the last line one pixel in.
    const QRectF rect = option.rect;
    const struct {
        QPoint sampled;
        QRectF band;
    } sides[] = {
        {{0, middle}, {rect.left(), rect.top() + 1, 1, rect.height() - 2}},
        {{last, middle}, {rect.right() - 1, rect.top() + 1, 1, rect.height() - 2}},
        {{middle, 0}, {rect.left() + 1, rect.top(), rect.width() - 2, 1}},
        {{middle, last}, {rect.left() + 1, rect.bottom() - 1, rect.width() - 2, 1}},
    };
    for (const auto& [sampled, band] : sides) {
        const QColor colour = sample.pixelColor(sampled);
        if (colour.alpha() != 0)
            painter.fillRect(band, colour);
    }
}
