#pragma once

#include <QImage>

// The minimise (25 x 17) and close (43 x 17) buttons of the title band, at
// rest (Up) and under the pointer (Hot). The Up pictures are painted in the
// band's own colours, row for row, since the buttons stand at row 1 of the
// window: side by side they form one framed box of two cells hanging from the
// top edge, over four rows of the band's teal.
QImage paintMinimiseUp();
QImage paintMinimiseHot();
QImage paintCloseUp();
QImage paintCloseHot();
