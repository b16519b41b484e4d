#!/usr/bin/env bash
# The real window in a desktop session as users have one: a session bus with
# the accessibility bus turned on, as a screen reader leaves it, openbox, and
# a compositor that is already running when the program starts. Clicks on
# the shadow's margin reach the window beneath; a caption drag with the
# middle or the right button moves the form by the pointer's movement; and
# AT-SPI gives the frame and every control in screen coordinates, before and
# after the window moves.
# Run it through xvfb-run and dbus-run-session:
#   xvfb-run -a dbus-run-session -- session_window.sh path/to/tamsel
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/window_session.sh"
temporary clicks
temporary tree
start_openbox
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
xcompmgr >/dev/null 2>&1 & pids+=($!)
compositing() { xdotool search --name '^xcompmgr$'; }
await compositing || { fail "xcompmgr did not start"; exit 1; }

# A window beneath the program's, at the top left, that reports its clicks.
xev -geometry 400x400+0+0 -event button >"$clicks" 2>/dev/null & pids+=($!)
timeout 20 xdotool search --sync --onlyvisible --name '^Event Tester$' >/dev/null

"$program" & pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tamsel$' | head -n 1)
with_margin() { form_geometry "$window"; [ "$MARGIN" -eq 16 ]; }
await with_margin || fail "no margin for the shadow"
xdotool windowmove "$window" 300 100
# at FORM_X FORM_Y: the form stands there.
at() { form_geometry "$window"; [ "$X,$Y" = "$1,$2" ]; }
await at 316 116 || fail "the window did not move: the form is at $X,$Y"

# A click on the margin left of the form, at any distance from it, reaches
# the window beneath.
clicked() { grep -q ButtonPress "$clicks"; }
for distance in 1 3 8 11 15; do
  : >"$clicks"
  xdotool mousemove $((X - distance)) $((Y + 100)) click 1
  await clicked || fail "a click $distance px left of the form did not reach the window beneath"
done

# on_screen WHEN: the frame is the window's surface and every object that
# shows lies within the form, all in screen coordinates.
on_screen() {
  form_geometry "$window"
  local frame band outside shown
  /usr/bin/python3 "$here/atspi_extents.py" Tamsel >"$tree"
  frame=$(awk -F'\t' '$1 == "frame" { print $3 }' "$tree")
  [ "$frame" = "$((X - MARGIN)) $((Y - MARGIN)) $((WIDTH + 2 * MARGIN)) $((HEIGHT + 2 * MARGIN))" ] ||
    fail "$1: the frame's extents are ($frame), the window's surface is at $((X - MARGIN)),$((Y - MARGIN))"
  band=$(awk -F'\t' '$2 == "标题栏" { print $3 }' "$tree")
  [ "$band" = "$X $Y $WIDTH 25" ] || fail "$1: the caption band's extents are ($band), the form is at $X,$Y"
  outside=$(awk -F'\t' -v x="$X" -v y="$Y" -v w="$WIDTH" -v h="$HEIGHT" '$1 != "frame" {
    split($3, e, " ")
    if (e[1] < x || e[2] < y || e[1] + e[3] > x + w || e[2] + e[4] > y + h) print $1 " " $2 " (" $3 ")"
  }' "$tree")
  [ -z "$outside" ] || fail "$1: objects outside the form at $X,$Y: $outside"
  shown=$(wc -l <"$tree")
  [ "$shown" -ge 20 ] || fail "$1: AT-SPI shows $shown objects"
}
on_screen "at the start"

# Drags by +50,+30 with the middle and the right button on the title strip.
for button in 2 3; do
  form_geometry "$window"
  start_x=$X start_y=$Y
  xdotool mousemove $((X + 400)) $((Y + 10)) mousedown "$button"
  for step in 1 2 3 4 5; do xdotool mousemove $((start_x + 400 + 10 * step)) $((start_y + 10 + 6 * step)); done
  xdotool mouseup "$button"
  await at $((start_x + 50)) $((start_y + 30)) ||
    fail "a drag of +50,+30 with button $button took the form from $start_x,$start_y to $X,$Y"
done
on_screen "after the drags"

[ "$failures" -eq 0 ]
