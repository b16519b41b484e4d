#pragma once

#include <QMargins>
#include <QRegion>

// Qt places and paints widgets in logical pixels; the window system's own
// requests (X11 shapes and properties) take device pixels. Every conversion
// between the two goes through here, so that neighbouring rectangles keep
// meeting without gap or overlap at fractional scales.
namespace DevicePixels {

QRegion fromLogical(const QRegion& logical, qreal ratio);
QMargins fromLogical(const QMargins& logical, qreal ratio);

} // namespace DevicePixels
