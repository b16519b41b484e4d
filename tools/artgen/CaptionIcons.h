#pragma once

#include <QImage>

// The caption icon, 16 x 16, and the application icon, 32 x 32: a magnifying
// glass before book spines on a shelf, on the fuchsia key colour.
QImage paintCaptionIcon();
QImage paintApplicationIcon();
