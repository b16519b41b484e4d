// Built where Qt's platform headers are missing: the compositor takes the
// whole surface, shadow margin included, for the window.
#include "WaylandWindowGeometry.h"

namespace WaylandWindowGeometry {

void setMargins(QWindow*, const QMargins&)
{
}

} // namespace WaylandWindowGeometry
