#pragma once

#include <QImage>

// The banner, 320 x 79: an open book at the left and the name "Tamsel" in
// large dark lettering with a grey shadow, on the fuchsia key colour. It is
// drawn smoothly over white, since everything but its empty top rows lies on
// the window's white body; what stays untouched becomes the key colour.
QImage paintBanner();
