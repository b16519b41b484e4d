"""Prints the accessible objects that show of the running program named in
argv[1], one line each: role, name and extents in screen coordinates, as a
screen reader or a magnifier reads them through AT-SPI. Like them, it looks
no further into an object that does not show, such as a closed list's
popup."""
import sys

import pyatspi


def walk(accessible):
    for child in accessible:
        if child is None:
            continue
        if not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        extents = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(f"{child.getRoleName()}\t{child.name}\t{extents.x} {extents.y} {extents.width} {extents.height}")
        walk(child)


for application in pyatspi.Registry.getDesktop(0):
    if application is not None and application.name == sys.argv[1]:
        walk(application)
