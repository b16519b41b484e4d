#!/usr/bin/env bash
# The caption bar of the real window under openbox: a drag on the title strip
# with any button moves the window, and the window stays put once that button
# is up, and a drag on the banner does not move it; the minimise button
# minimises it and the taskbar's request restores it; the close button, the
# window menu's close entry and Alt+F4 each end the program with exit code 0.
# Run it through xvfb-run:  xvfb-run -a caption_window.sh path/to/tamsel
set -euo pipefail
program=$1
source "$(dirname "$0")/window_session.sh"
start_openbox

# Starts the program and sets $tamsel (its process) and $window: the window of
# this process, since the one before may still stand while the server tears
# it down.
start() {
  "$program" & tamsel=$!; pids+=("$tamsel")
  window=$(timeout 20 xdotool search --sync --onlyvisible --all --pid "$tamsel" --name '^Tamsel$' | head -n 1)
  await mapped_at_rest
}
position() { xdotool getwindowgeometry "$window" | grep -o 'Position: [0-9]*,[0-9]*'; }
mapped_at_rest() { xwininfo -id "$window" | grep -q 'IsViewable'; }
minimised() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
not_minimised() { ! minimised && mapped_at_rest; }
# drag X Y [BUTTON]: presses the button (the left one unless given) at window
# point (X, Y), moves the pointer 120 right and 60 down in steps, in screen
# coordinates since the window may move under it, and lets go. The window manager starts its move
# from wherever the pointer is when the request reaches it, so the pointer
# holds still after the press for as long as a busy machine may take.
drag() {
  eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y
  local x=$((X + $1)) y=$((Y + $2)) button=${3:-1}
  xdotool mousemove "$x" "$y" mousedown "$button"
  sleep 0.5
  for step in 1 2 3 4 5 6; do
    xdotool mousemove $((x + 20 * step)) $((y + 10 * step))
    sleep 0.05
  done
  xdotool mouseup "$button"
}
# ends_with_zero WHAT: the program ends within 20 seconds, with exit code 0.
ends_with_zero() {
  local status=0
  await gone || { fail "$1: the program did not end"; kill "$tamsel"; }
  wait "$tamsel" || status=$?
  [ "$status" -eq 0 ] || fail "$1: exit code $status"
}
gone() { ! kill -0 "$tamsel"; }

start
before=$(position)
drag 100 20
sleep 0.5
[ "$(position)" = "$before" ] || fail "a drag on the banner moved the window"
eval "$(xdotool getwindowgeometry --shell "$window")"
expected="Position: $((X + 120)),$((Y + 60))"
drag 500 10
at_expected() { [ "$(position)" = "$expected" ]; }
await at_expected || fail "a drag on the title strip: window at $(position), expected $expected"

# With the button up the window no longer follows the pointer.
for button in 3 2; do
  eval "$(xdotool getwindowgeometry --shell "$window")"
  expected="Position: $((X + 120)),$((Y + 60))"
  drag 400 10 "$button"
  await at_expected || fail "a drag with button $button: window at $(position), expected $expected"
  xdotool mousemove_relative 80 40
  sleep 0.5
  [ "$(position)" = "$expected" ] || fail "after a drag with button $button the window followed the pointer"
  # A glued window would take this click as the end of its move.
  xdotool mousemove 2 2 click 1
done
# Back to where the caption buttons are on the screen.
xdotool windowmove "$window" 100 100
at_start() { [ "$(position)" = "Position: 100,100" ]; }
await at_start || fail "the window did not move back: at $(position)"

xdotool mousemove --window "$window" 648 8 click 1
await minimised || fail "the minimise button did not minimise the window"
xdotool windowactivate "$window" 2>/dev/null || true
await not_minimised || fail "the window did not come back"

xdotool mousemove --window "$window" 682 8 click 1
ends_with_zero "close button"

start
xdotool mousemove --window "$window" 14 12 click 1
sleep 0.5
xdotool key c
ends_with_zero "window menu's close entry"

start
xdotool windowactivate --sync "$window" key alt+F4
ends_with_zero "Alt+F4"

[ "$failures" -eq 0 ]
