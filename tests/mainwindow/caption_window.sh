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
# press_and_drag X Y [BUTTON]: presses the button (the left one unless given)
# at window point (X, Y) and moves the pointer 120 right and 60 down in
# steps, in screen coordinates since the window may move under it, with the
# button still down.
press_and_drag() {
  eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y
  drag_x=$((X + $1)) drag_y=$((Y + $2)) drag_button=${3:-1}
  xdotool mousemove "$drag_x" "$drag_y" mousedown "$drag_button"
  for step in 1 2 3 4 5 6; do
    xdotool mousemove $((drag_x + 20 * step)) $((drag_y + 10 * step))
  done
}
# drag_to_expected X Y [BUTTON]: as press_and_drag, then, the button still
# down, waits for the window at $expected and lets go. A window manager
# that begins its move once the pointer has stopped sees no motion after
# that: each round of the wait moves the pointer off by one and back.
drag_to_expected() {
  press_and_drag "$@"
  local end_x=$((drag_x + 120)) end_y=$((drag_y + 60))
  followed() {
    xdotool mousemove $((end_x + 1)) "$end_y" mousemove "$end_x" "$end_y"
    at_expected
  }
  await followed || fail "a drag from ($1, $2) with button $drag_button: window at $(position), expected $expected"
  xdotool mouseup "$drag_button"
}
at_expected() { [ "$(position)" = "$expected" ]; }

start
# A drag on the banner leaves the window where it is: the drag on the title
# strip that follows takes it exactly 120 right and 60 down from there, and
# whatever the banner's drag did, the window manager did before that.
eval "$(xdotool getwindowgeometry --shell "$window")"
expected="Position: $((X + 120)),$((Y + 60))"
press_and_drag 100 20
xdotool mouseup 1
drag_to_expected 500 10
at_expected || fail "after drags on the banner and the title strip: window at $(position), expected $expected"

# With the button up the window no longer follows the pointer: once openbox
# has caught up with the pointer's move after the drag, it stays put.
for button in 3 2; do
  eval "$(xdotool getwindowgeometry --shell "$window")"
  expected="Position: $((X + 120)),$((Y + 60))"
  drag_to_expected 400 10 "$button"
  xdotool mousemove_relative 80 40
  openbox_caught_up || fail "openbox did not answer after a drag with button $button"
  at_expected || fail "after a drag with button $button the window followed the pointer to $(position)"
done
# Back to where the caption buttons are on the screen.
xdotool windowmove "$window" 100 100
expected="Position: 100,100"
await at_expected || fail "the window did not move back: at $(position)"

xdotool mousemove --window "$window" 648 8 click 1
await minimised || fail "the minimise button did not minimise the window"
xdotool windowactivate "$window" 2>/dev/null || true
await not_minimised || fail "the window did not come back"

xdotool mousemove --window "$window" 682 8 click 1
ends_with_zero "close button"

start
windows_of_program() { xdotool search --onlyvisible --pid "$tamsel" 2>/dev/null | wc -l; }
before_menu=$(windows_of_program)
menu_open() { [ "$(windows_of_program)" -gt "$before_menu" ]; }
xdotool mousemove --window "$window" 14 12 click 1
await menu_open || fail "the caption icon opened no window menu"
xdotool key c
ends_with_zero "window menu's close entry"

start
xdotool windowactivate --sync "$window" key alt+F4
ends_with_zero "Alt+F4"

[ "$failures" -eq 0 ]
