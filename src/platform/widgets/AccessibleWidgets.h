#pragma once

// Makes our widgets known to screen readers for what they are: a link that
// can be pressed, a picture that acts on a click as a button that can be
// pressed, any other picture as a graphic, a splitter's handle as a
// separator, and a window a user works in as a frame. Once is enough; later calls do nothing.
void installAccessibleWidgets();
