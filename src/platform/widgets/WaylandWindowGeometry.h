#pragma once

#include <QMargins>

class QWindow;

// The part of a Wayland window's surface that the compositor takes for the
// window (xdg_surface's window geometry): there it places, tiles and snaps
// the window, and the see-through margins around it, where the window paints
// its own shadow, do not count.
namespace WaylandWindowGeometry {

// The window geometry is the surface less these margins, in the window's
// logical pixels; the surface keeps its size. Where Qt's Wayland platform
// offers no way to say so, the whole surface stays the window.
void setMargins(QWindow* window, const QMargins& logical);

} // namespace WaylandWindowGeometry
