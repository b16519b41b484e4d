#pragma once

class QPainter;

// Pixel art on a screen scaled by a whole number: each picture pixel drawn as
// a sharp block of screen pixels. At other scales uneven blocks would look
// worse than Qt's smoothing, which the painter then keeps.
void keepPixelsSharp(QPainter& painter);
