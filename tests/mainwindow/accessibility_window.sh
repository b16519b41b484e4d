#!/usr/bin/env bash
# The accessibility test on a real X11 desktop, openbox with the xcompmgr
# compositor, where the drop shadow shows in the window's margin: the window
# is still the program's only top-level object.
# Run it through xvfb-run:  xvfb-run -a accessibility_window.sh path/to/mainwindow_accessibility
set -euo pipefail
test_program=$1
source "$(dirname "$0")/window_session.sh"
start_openbox
xcompmgr >/dev/null 2>&1 & pids+=($!)
# xcompmgr names the window that holds its compositing selection.
compositing() { xdotool search --name '^xcompmgr$'; }
await compositing || { fail "xcompmgr did not start"; exit 1; }
QT_QPA_PLATFORM=xcb "$test_program"
