#!/usr/bin/env bash
# The drop shadow of the real window under openbox: hidden until a compositor
# runs, then soft around the window, behind it, without taskbar entry or
# focus, letting clicks through; it follows a move and a drag on the title
# strip, hides while the window is minimised and comes back with it.
# Run it through xvfb-run:  xvfb-run -a shadow_window.sh path/to/tamsel
set -euo pipefail
program=$1
source "$(dirname "$0")/window_session.sh"
temporary shot .png
temporary clicks
start_openbox

# A window beneath the program's, at the top left, that reports its clicks.
xev -geometry 300x300+0+0 -event button >"$clicks" 2>/dev/null & pids+=($!)
beneath=$(timeout 20 xdotool search --sync --onlyvisible --name '^Event Tester$' | head -n 1)

"$program" & pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tamsel$' | head -n 1)

viewable() { xwininfo -id "$1" | grep -q IsViewable; }
geometry() { xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' '; }
# The shadow stands 16 pixels beyond the window on every side.
around_window() {
  viewable "$shadow" || return 1
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$(geometry "$shadow")" = "X=$((X - 16)) Y=$((Y - 16)) WIDTH=$((WIDTH + 32)) HEIGHT=$((HEIGHT + 32)) " ]
}
window_is_active() { [ "$(xdotool getactivewindow)" = "$window" ]; }

# Without a compositor a translucent window would be a black box.
await viewable "$window"
shadow=$(xdotool search --onlyvisible --name '^Shadow' || true)
[ -z "$shadow" ] || fail "the shadow showed without a compositor"
xcompmgr >/dev/null 2>&1 & pids+=($!)
shadow=$(timeout 20 xdotool search --sync --onlyvisible --name '^Shadow' | head -n 1)
await around_window || fail "the shadow did not appear around the window once a compositor ran"
xprop -id "$shadow" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "the shadow has a taskbar entry"
await window_is_active || fail "the window is not the active one"

# Grey level of the screen pixel at (X, Y) of a fresh screenshot.
grey() { convert "$shot" -crop "1x1+$1+$2" -depth 8 -colorspace gray txt:- | grep -o 'gray([0-9.]*' | tr -dc '0-9.' | cut -d. -f1; }
# darkening X Y DX DY: the grey levels of the four pixels at (X, Y), then 3,
# 6 and 20 steps of (DX, DY) further out, must rise to the desktop's.
darkening() {
  local levels=() step
  for step in 0 3 6 20; do levels+=("$(grey $(($1 + step * $3)) $(($2 + step * $4)))"); done
  if ! [ "${levels[0]}" -lt "${levels[1]}" ] || ! [ "${levels[1]}" -lt "${levels[2]}" ] ||
     ! [ "${levels[2]}" -le "${levels[3]}" ] || [ "${levels[3]}" != "$desktop" ]; then
    fail "no shadow fading outwards from ($1, $2): ${levels[*]} against the desktop's $desktop"
  fi
}
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root "$shot"
desktop=$(grey $((X + WIDTH + 40)) $((Y + HEIGHT / 2)))
darkening $((X - 1)) $((Y + HEIGHT / 2)) -1 0
darkening $((X + WIDTH)) $((Y + HEIGHT / 2)) 1 0
darkening $((X + WIDTH / 2)) $((Y - 1)) 0 -1
darkening $((X + WIDTH / 2)) $((Y + HEIGHT)) 0 1

# A drag on the title strip: the shadow goes along before the button is up.
at_rest=$(geometry "$window")
xdotool mousemove --window "$window" 500 10 mousedown 1
for step in 1 2 3 4; do xdotool mousemove_relative -- 10 10; done
before_release() { [ "$(geometry "$window")" != "$at_rest" ] && around_window; }
await before_release || fail "the shadow did not follow the window during its drag"
xdotool mouseup 1
await around_window || fail "the shadow was not around the window after its drag"

# Right of the window beneath, the shadow covering its last 8 columns.
eval "$(xdotool getwindowgeometry --shell "$beneath")"
beneath_right=$((X + WIDTH))
xdotool windowmove "$window" $((beneath_right + 8)) 60
await around_window || fail "the shadow did not follow a move"

# A click on the shadow, left of the window, reaches the window beneath.
xdotool mousemove $((beneath_right - 4)) 150 click 1
clicked() { grep -q ButtonPress "$clicks"; }
await clicked || fail "a click on the shadow did not reach the window beneath it"

xdotool mousemove --window "$window" 648 8 click 1
hidden() { ! viewable "$shadow"; }
await hidden || fail "the shadow stayed while the window was minimised"
xdotool windowactivate "$window" 2>/dev/null || true
await around_window || fail "the shadow did not come back with the window"
await window_is_active || fail "the window is not the active one after its restore"

[ "$failures" -eq 0 ]
