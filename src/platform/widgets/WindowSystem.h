#pragma once

// Which window system the application runs on, where the window's behaviour
// must differ: a Wayland client has no global positions, and its window's
// mask is its input region only.
namespace WindowSystem {

bool isWayland();

} // namespace WindowSystem
