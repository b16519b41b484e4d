#!/usr/bin/env bash
# The real window under openbox keeps its one size: an Alt+right-button drag
# (openbox's resize), a maximise and a resize request leave it 713 x 486.
# Run it through xvfb-run:  xvfb-run -a size_window.sh path/to/tamsel
set -euo pipefail
program=$1
source "$(dirname "$0")/window_session.sh"

# openbox's own settings, with a key that maximises the focused window.
temporary config .xml
sed 's|<keyboard>|<keyboard><keybind key="W-m"><action name="Maximize"/></keybind>|' /etc/xdg/openbox/rc.xml >"$config"
start_openbox --config-file "$config"

"$program" & pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tamsel$' | head -n 1)
mapped() { xwininfo -id "$window" | grep -q 'IsViewable'; }
await mapped || fail "the window was not mapped"
size() { xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
maximised() { xprop -id "$window" _NET_WM_STATE | grep -q MAXIMIZED; }
# keeps_size WHAT: once openbox has handled what came before, the window is
# still 713 x 486 and not maximised.
keeps_size() {
  openbox_caught_up || fail "$1: openbox did not answer"
  [ "$(size)" = 713x486 ] || fail "$1: the window is $(size)"
  ! maximised || fail "$1: the window is maximised"
}
[ "$(size)" = 713x486 ] || fail "the window starts at $(size)"

eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y
xdotool mousemove $((X + 600)) $((Y + 400)) keydown alt mousedown 3
for step in 1 2 3 4 5; do
  xdotool mousemove $((X + 600 + 30 * step)) $((Y + 400 + 20 * step))
done
# openbox's own grab of Alt+right button takes the press in the display
# server at once, so the motions reach openbox in order, with no pause;
# keeps_size then waits until it has handled them all.
xdotool mouseup 3 keyup alt
keeps_size "an Alt+right-button drag"

xdotool windowactivate --sync "$window" key super+m
keeps_size "a maximise"

xdotool windowsize "$window" 900 600
keeps_size "a resize request"

[ "$failures" -eq 0 ]
