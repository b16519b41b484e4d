#include "WindowSystem.h"

#include <QGuiApplication>

namespace WindowSystem {

// Qt's Wayland platforms are "wayland" and variants such as "wayland-egl".
bool isWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace WindowSystem
