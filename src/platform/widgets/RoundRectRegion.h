#pragma once

#include <QRegion>

// The region of a rectangle with rounded corners, pixel for pixel as
// CreateRoundRectRgn(left, top, right, bottom, ellipseWidth, ellipseHeight)
// makes it: columns left..right - 1 and rows top..bottom - 1, each corner cut
// by a quarter of an ellipse ellipseWidth wide and ellipseHeight high.
QRegion roundRectRegion(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
