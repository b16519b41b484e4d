#!/usr/bin/env bash
# The real window on a Wayland compositor, weston or sway, as a native
# Wayland client, under a pointer and a keyboard. A headless compositor has
# no input devices, so the compositor runs on its X11 backend in xvfb-run's
# X server, whose pointer and keyboard xdotool drives. Clicks in the shadow's
# margin and on a corner the rounded shape cuts away never reach the window;
# a press on the caption strip starts the compositor's move, and the form
# ends where the pointer took it and stays there once the button is up;
# Alt+Space opens the window menu, whose 最小化 asks the compositor to
# minimise the window (weston hides it; sway has no minimised state and
# leaves it on the screen) and whose 关闭 ends the program with exit code 0.
# What the program hears from the compositor is read from its Wayland log.
# Usage: xvfb-run -a -s "-screen 0 1280x800x24" wayland_input_window.sh path/to/tamsel weston|sway
set -euo pipefail
program=$1
compositor=$2
source "$(dirname "$0")/window_session.sh"
source "$(dirname "$0")/shadow_checks.sh"
source "$(dirname "$0")/wayland_session.sh"
[ "$scale" = 1 ] || { echo "wayland_input_window.sh runs at scale 1" >&2; exit 1; }
temporary protocol .log

read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
start_compositor x11 "${screen_width}x$screen_height"
# Weston's X11 backend moves its own pointer by the steps of the X server's,
# within its output: pushed into the far corner and back to the near one,
# the two pointers meet at the origin and keep together from there on.
xdotool mousemove $((screen_width - 1)) $((screen_height - 1)) mousemove 0 0

# events NAME: how many events of that name the program has had from the
# compositor, such as wl_pointer.button.
events() { grep -c "^\[[0-9. ]*\] ${1%%.*}@[0-9]*\.${1#*.}(" "$protocol" || true; }
# more_events NAME COUNT: more than COUNT such events came.
more_events() { [ "$(events "$1")" -gt "$2" ]; }
# pointer_at X Y: the pointer entered or crossed the window at (X, Y) of its
# surface, within the half pixel that sway's X11 backend may add.
pointer_at() {
  awk -F'[(), ]+' -v x="$1" -v y="$2" '/wl_pointer@[0-9]*\.(enter|motion)\(/ {
      dx = $(NF - 2) - x; dy = $(NF - 1) - y
      if (dx * dx <= 1 && dy * dy <= 1) found = 1 }
    END { exit !found }' "$protocol"
}
requested() { grep -q -- "-> xdg_toplevel@[0-9]*\.$1(" "$protocol"; }
# show: starts the program and waits for its form.
show() {
  start_program wayland WAYLAND_DEBUG=1 2>"$protocol"
  await find_form || { fail "the window did not show"; exit 1; }
}
show
desktop=$(grey $((screen_width - 1)) $((screen_height - 1)))

# Clicks in the margin, on a cut-away corner, then in the left pane: the
# compositor takes them in that order, so once the pane's press and release
# have come, whatever the first two brought would have come before.
buttons=$(events wl_pointer.button)
xdotool mousemove $((X - 8)) $((Y + HEIGHT / 2)) click 1
xdotool mousemove "$X" "$Y" click 1
xdotool mousemove $((X + 100)) $((Y + 200)) click 1
await more_events wl_pointer.button $((buttons + 1)) || fail "a click in the left pane did not reach the program"
buttons=$(($(events wl_pointer.button) - buttons))
[ "$buttons" -eq 2 ] || fail "three clicks, one on the form, brought $buttons button events"

# A press on the caption strip: once the compositor's move has begun, it has
# taken the pointer from the window; from then on the form follows the
# pointer, 120 right and 60 down. Each round of the wait moves the pointer
# off by one and back, for a compositor that moves on motion only.
left=$X top=$Y
leaves=$(events wl_pointer.leave)
xdotool mousemove $((X + 500)) $((Y + 10)) mousedown 1
await more_events wl_pointer.leave "$leaves" || fail "a press on the caption strip started no move"
for step in 1 2 3 4 5 6; do xdotool mousemove $((left + 500 + 20 * step)) $((top + 10 + 10 * step)); done
followed() {
  xdotool mousemove $((left + 621)) $((top + 70)) mousemove $((left + 620)) $((top + 70))
  find_form && [ "$X,$Y" = "$((left + 120)),$((top + 60))" ]
}
await followed || fail "a drag on the caption strip took the form to $X,$Y, not $((left + 120)),$((top + 60))"
xdotool mouseup 1
# With the button up the pointer goes its own way: once the window hears of
# the pointer at the place within it where the pointer went, the compositor
# has ended the move there.
xdotool mousemove $((left + 400)) $((top + 300))
await pointer_at $((400 - 120 + 16)) $((300 - 60 + 16)) || fail "the pointer did not come back to the window after the move"
find_form || fail "the form went from the screen after the move"
[ "$X,$Y" = "$((left + 120)),$((top + 60))" ] || fail "after the move the form went on to $X,$Y"
figures "$compositor, moved by the caption strip"

# The window menu, opened by Alt+Space, shows below the caption icon, where
# the form looked otherwise before. The keys stay down until it shows, as
# they would under a hand: weston dismisses a menu whose grab names a key
# press older than the compositor's last key event.
menu_area() { convert "$shot" -crop "$(px 90)x$(px 24)+$((X + $(px 10)))+$((Y + $(px 22)))" -depth 8 rgb:- | md5sum; }
menu_open() { screenshot && [ "$(menu_area)" != "$closed_menu" ]; }
menu_closed() { screenshot && [ "$(menu_area)" = "$closed_menu" ]; }
open_menu() {
  find_form || fail "the form is not on the screen"
  closed_menu=$(menu_area)
  xdotool keydown alt+space
  await menu_open || fail "Alt+Space opened no window menu"
  xdotool keyup alt+space
}

open_menu
xdotool key n
await requested set_minimized || fail "the menu's 最小化 asked the compositor for no minimise"
if [ "$compositor" = weston ]; then
  form_hidden() { screenshot && ! form_on_shot; }
  await form_hidden || fail "weston did not hide the minimised window"
  kill -0 "$tamsel" || fail "the program ended on minimising"
  # Nothing on weston's bare desktop brings a minimised window back.
  kill "$tamsel"
  wait "$tamsel" || true
  show
else
  await menu_closed || fail "the window menu stayed open"
  form_on_shot || fail "the form went from the screen on sway"
fi

open_menu
xdotool key c
ends_with_zero "the window menu's 关闭"

[ "$failures" -eq 0 ]
