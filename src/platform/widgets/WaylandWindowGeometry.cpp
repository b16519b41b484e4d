#include "WaylandWindowGeometry.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <private/qhighdpiscaling_p.h>

static_assert(QT_VERSION_MAJOR == 6, "Qt's Wayland platform gives setmargins this type in Qt 6");

namespace WaylandWindowGeometry {

// Qt's Wayland platform takes the margins in surface coordinates, which
// QT_SCALE_FACTOR scales and the compositor's own output scale does not. It
// grows the window by any change of them, as for a window drawn without
// them; this window already holds them, so it keeps its size.
void setMargins(QWindow* window, const QMargins& logical)
{
    // Only Qt's Wayland platform, of the Qt 6 releases, has the function,
    // and has it of this type; another platform's of that name would not be.
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!native || !window->handle() || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    const auto found = native->nativeResourceFunctionForWindow("setmargins");
    if (!found)
        return;
    // The platform hands its function over under a general type.
    using SetMargins = void (*)(QWindow*, const QMargins&);
    const auto set = reinterpret_cast<SetMargins>(reinterpret_cast<void (*)()>(found));
    const QRect before = window->geometry();
    set(window, QHighDpi::toNativePixels(logical, window));
    if (window->geometry() != before)
        window->setGeometry(before);
}

} // namespace WaylandWindowGeometry
