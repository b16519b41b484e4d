#pragma once

class QPainter;
class QStyleOptionFrame;
class QWidget;

// At a fractional scale a widget may start in the middle of a screen pixel:
// the style's one-pixel frame line along that edge then falls on the pixel
// that the widget's clip leaves out, and vanishes. This paints each side's
// outermost line again as a filled pixel-wide band, which always covers a
// screen pixel inside the clip, in the colour the style gives that line.
// At whole-number scales it paints nothing.
void redrawFrameEdges(QPainter& painter, const QStyleOptionFrame& option, const QWidget* widget);
