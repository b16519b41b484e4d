#!/usr/bin/env bash
# Text on the clipboard before the start is pasted, converted and copied
# through the buttons alone: the paste button is lit as the window appears.
# An owner that answers only after the start's wait is heard still: the
# paste button lights once the answer comes, with no click in the window.
# A clipboard whose owner has stopped answering holds up nothing: with the
# owner stopped (SIGSTOP), the window starts, takes typed keys, converts and
# copies the result through its buttons, all within seconds. An owner that
# answers is heard: its text comes in through the paste button.
# Run it through xvfb-run:  xvfb-run -a clipboard_window.sh path/to/tamsel path/to/clipboard_tool
set -euo pipefail
program=$1 clipboard_tool=$2
source "$(dirname "$0")/window_session.sh"
start_openbox

# The window's controls, in window coordinates.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# The source pane's paste button as the screen shows it.
temporary shot .png
paste_button() {
  eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y
  import -window root -crop "22x22+$((X + 328))+$((Y + 99))" "$shot" && convert "$shot" -depth 8 rgb:- | md5sum
}
mapped() { xwininfo -id "$window" | grep -q 'IsViewable'; }
clipboard_is() { [ "$(timeout 5 "$clipboard_tool" print)" = "$1" ]; }
# Through the buttons alone: the source pane's paste, 转换 >>, and the
# result pane's copy of all its text.
paste_convert_copy() {
  click 339 110            # the source pane's paste button
  click 318 80             # 转换 >>
  click 530 300            # the result pane
  xdotool key ctrl+a
  click 661 110            # the result pane's copy button
}

temporary first_output
"$clipboard_tool" own 头发 >"$first_output" & first_owner=$!; pids+=("$first_owner")
first_ready() { grep -q ready "$first_output"; }
await first_ready || { fail "the first clipboard owner did not start"; exit 1; }
"$program" & first_program=$!; pids+=("$first_program")
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tamsel$' | head -n 1)
await mapped || fail "the window was not mapped"
# Nothing has touched the source pane: only the report of its creation can
# have lit the paste button.
paste_convert_copy
await clipboard_is 頭髮 || fail "text on the clipboard at the start was not pasted through the paste button"
xdotool mousemove 0 0
lit_paste_button=$(paste_button)
kill "$first_program" "$first_owner"
wait "$first_program" "$first_owner" 2>/dev/null || true

temporary late_output
"$clipboard_tool" own 后来 >"$late_output" & late_owner=$!; pids+=("$late_owner")
late_ready() { grep -q ready "$late_output"; }
await late_ready || { fail "the late clipboard owner did not start"; exit 1; }
kill -STOP "$late_owner"
"$program" & late_program=$!; pids+=("$late_program")
window=$(timeout 20 xdotool search --sync --onlyvisible --all --pid "$late_program" --name '^Tamsel$' | head -n 1)
await mapped || fail "the window was not mapped"
[ "$(paste_button)" != "$lit_paste_button" ] || fail "the paste button was lit before the owner answered"
kill -CONT "$late_owner"
lit() { [ "$(paste_button)" = "$lit_paste_button" ]; }
await lit || fail "the paste button did not light once the late owner answered"
paste_convert_copy
await clipboard_is 後來 || fail "the late owner's text was not pasted through the paste button"
kill "$late_program" "$late_owner"
wait "$late_program" "$late_owner" 2>/dev/null || true

temporary owner_output
"$clipboard_tool" own 剪贴板 >"$owner_output" & owner=$!; pids+=("$owner")
owner_ready() { grep -q ready "$owner_output"; }
await owner_ready || { fail "the clipboard owner did not start"; exit 1; }
kill -STOP "$owner"
# Stopped processes are continued first, so that cleanup can end them.
trap 'kill -CONT "$owner"; cleanup' EXIT

# A clipboard request that waits on the owner gives up only after seconds,
# and the window used to make several at each key: waiting 20 seconds for
# the window and then for the copied text leaves no room for any of them.
started=$SECONDS
"$program" & pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tamsel$' | head -n 1)
await mapped || fail "the window was not mapped"

click 150 250            # the source pane
xdotool type --delay 50 'abc xyz'
click 318 80             # 转换 >>
click 530 300            # the result pane
xdotool key ctrl+a
click 661 110            # the result pane's copy button

# The clipboard now belongs to the window, which answers only once it has
# worked through every event before.
await clipboard_is 'abc xyz' || fail "the converted text did not reach the clipboard"
echo "start, typing, converting and copying: $((SECONDS - started)) s"

temporary live_output
"$clipboard_tool" own 繁體 >"$live_output" & pids+=($!)
live_ready() { grep -q ready "$live_output"; }
await live_ready || fail "the second clipboard owner did not start"
click 150 250            # the source pane, which looks at the clipboard
xdotool key ctrl+a
click 339 110            # the source pane's paste button, over the selection
xdotool key ctrl+a
click 291 110            # the source pane's copy button
await clipboard_is 繁體 || fail "the paste button did not paste the live owner's text"

[ "$failures" -eq 0 ]
