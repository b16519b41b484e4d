#pragma once

#include <QRegion>

// The region of a rectangle with rounded corners, pixel for pixel as
// CreateRoundRectRgn(left, top, right, bottom, ellipseWidth, ellipseHeight)
// makes it. Like a round rect filled without an outline, it is one pixel
// smaller on the right and at the bottom than the rectangle: columns
// left..right - 2 and rows top..bottom - 2, each corner of that smaller box
// cut by a quarter of an ellipse ellipseWidth wide and ellipseHeight high.
QRegion roundRectRegion(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
