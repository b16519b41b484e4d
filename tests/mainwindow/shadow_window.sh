#!/usr/bin/env bash
# The drop shadow of the real window under openbox, at the scale that
# QT_SCALE_FACTOR gives: without a compositor the window is the bare form;
# once one runs, the shadow lies in a margin of the window's own surface, with
# the grey levels of the shadow's tables at scale 1, fading outwards at any
# scale. It is no window of its own, lets clicks through to what lies beneath
# it, stays around the window after a click, a drag and a move, and comes
# back with the window after a minimise. No pixel shows the skin's key colour.
# Run it through xvfb-run:  xvfb-run -a shadow_window.sh path/to/tamsel
set -euo pipefail
program=$1
source "$(dirname "$0")/window_session.sh"
source "$(dirname "$0")/shadow_checks.sh"
temporary shot .png
temporary clicks
start_openbox
read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')

# A window beneath the program's, at the top left, that reports its clicks.
xev -geometry 300x300+0+0 -event button >"$clicks" 2>/dev/null & pids+=($!)
beneath=$(timeout 20 xdotool search --sync --onlyvisible --name '^Event Tester$' | head -n 1)

"$program" & tamsel=$!; pids+=("$tamsel")
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tamsel$' | head -n 1)

# The form has painted once its title band shows.
painted() {
  form_geometry "$window"
  import -window root "$shot" && [ "$(colour $((X + $(px 300))) $((Y + $(px 14))))" = "#127694" ]
}
await painted || fail "the window did not paint"

# Without a compositor the window is the form, and the form alone.
form_geometry "$window"
[ "$MARGIN" -eq 0 ] && [ "$WIDTH" -eq "$(px 713)" ] && [ "$HEIGHT" -eq "$(px 486)" ] ||
  fail "without a compositor the window is ${WIDTH}x$HEIGHT with a margin of $MARGIN"
desktop=$(grey $((screen_width - 1)) $((screen_height - 1)))
tinted=$(key_coloured "${WIDTH}x$HEIGHT+$X+$Y")
[ "$tinted" -eq 0 ] || fail "$tinted pixels show the key colour without a compositor"
# The shape cuts the corners: what lies beneath shows there, the desktop or
# the white window beneath, grey either way, never a colour of the skin.
for corner in "$X $Y" "$((X + WIDTH - 1)) $Y" "$X $((Y + HEIGHT - 1))" "$((X + WIDTH - 1)) $((Y + HEIGHT - 1))"; do
  seen=$(colour $corner)
  [ "${seen:1:2}${seen:1:2}" = "${seen:3:4}" ] || fail "without a compositor the corner at ($corner) shows $seen"
done
figures "without a compositor"
bare_left=$X bare_top=$Y

xcompmgr >/dev/null 2>&1 & compositor=$!; pids+=("$compositor")
with_margin() { form_geometry "$window"; [ "$MARGIN" -eq "$(px 16)" ]; }
await with_margin || fail "no margin for the shadow once a compositor ran"
await painted || fail "the window did not paint with its margin"
# The window announces its margin before the window manager has carried out
# the move that keeps the form in place, so the place is awaited too.
in_place() { form_geometry "$window"; [ "$MARGIN" -eq "$1" ] && [ "$X,$Y" = "$2" ]; }
await in_place "$(px 16)" "$bare_left,$bare_top" || fail "the form moved from $bare_left,$bare_top to $X,$Y when its margin came"
ours=$(xdotool search --all --pid "$tamsel" --onlyvisible '' | wc -l)
[ "$ours" -eq 1 ] || fail "the program shows $ours windows"
listed=$(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*' | grep -c -i "$(printf '0x%x' "$window")" || true)
[ "$listed" -eq 1 ] || fail "the window manager lists the window $listed times"

# shadow_around WHAT: a fresh screenshot shows the shadow around the form.
shadow_around() {
  await painted || fail "$1: the window did not paint"
  desktop=$(grey $((screen_width - 1)) $((screen_height - 1)))
  shadow_checks
  local tinted
  tinted=$(key_coloured "$((WIDTH + 2 * MARGIN))x$((HEIGHT + 2 * MARGIN))+$((X - MARGIN))+$((Y - MARGIN))")
  [ "$tinted" -eq 0 ] || fail "$tinted pixels show the key colour ($1)"
  figures "$1"
}
shadow_around "at the start"

# A click in the window and a drag on the title strip: the shadow goes along.
form_geometry "$window"
xdotool mousemove $((X + $(px 300))) $((Y + $(px 300))) click 1
shadow_around "after a click"
at_rest="$X,$Y"
xdotool mousemove $((X + $(px 500))) $((Y + $(px 10))) mousedown 1
for step in 1 2 3 4; do xdotool mousemove_relative -- 10 10; done
xdotool mouseup 1
moved() { form_geometry "$window"; [ "$X,$Y" != "$at_rest" ]; }
await moved || fail "a drag on the title strip did not move the window"
shadow_around "after a drag"

xdotool windowmove "$window" 100 100
moved_away() { form_geometry "$window"; [ "$X" -eq $((100 + MARGIN)) ]; }
await moved_away || fail "the window did not move"
shadow_around "after a move"

# Right of the window beneath, the margin covering its last columns.
eval "$(xdotool getwindowgeometry --shell "$beneath")"
beneath_right=$((X + WIDTH))
xdotool windowmove "$window" $((beneath_right - $(px 8))) 60
moved_right() { form_geometry "$window"; [ "$X" -eq $((beneath_right + $(px 8))) ]; }
await moved_right || fail "the window did not move next to the window beneath"

# A click on the margin, left of the form, reaches the window beneath.
xdotool mousemove $((beneath_right - 4)) 150 click 1
clicked() { grep -q ButtonPress "$clicks"; }
await clicked || fail "a click on the shadow did not reach the window beneath it"

minimised() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
xdotool windowmove "$window" 100 100
await moved_away || fail "the window did not move"
xdotool mousemove $((X + $(px 648))) $((Y + $(px 8))) click 1
await minimised || fail "the minimise button did not minimise the window"
xdotool windowactivate "$window" 2>/dev/null || true
restored() { ! minimised && xwininfo -id "$window" | grep -q IsViewable; }
await restored || fail "the window did not come back"
shadow_around "after a restore"

# Once the compositor has gone, the bare form again, where it stood.
form_geometry "$window"
with_margin_at="$X,$Y"
kill "$compositor"
without_margin() { form_geometry "$window"; [ "$MARGIN" -eq 0 ]; }
await without_margin || fail "the margin stayed once the compositor had gone"
await in_place 0 "$with_margin_at" || fail "the form moved from $with_margin_at to $X,$Y when its margin went"

[ "$failures" -eq 0 ]
