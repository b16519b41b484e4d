#!/usr/bin/env bash
# The real window on a headless Wayland compositor, weston or sway, as a
# native Wayland client or through Xwayland, at the scale that
# QT_SCALE_FACTOR gives: see-through round corners with no key colour, the
# shadow of the shadow's tables around the form (at scale 1), fading outwards
# at any scale, nothing else of ours on the screen, and on sway one window,
# floating, not tiled; as a native client its rectangle to sway is the form,
# the shadow's margin left out, and sway places the form where it is told.
# Usage: wayland_window.sh path/to/tamsel weston|sway wayland|xcb
set -euo pipefail
program=$1
compositor=$2
platform=$3
source "$(dirname "$0")/window_session.sh"
source "$(dirname "$0")/shadow_checks.sh"
source "$(dirname "$0")/wayland_session.sh"

start_compositor headless 1920x1200
[ "$platform" = wayland ] || use_xwayland
start_program "$platform" "QT_SCALE_FACTOR=$scale"

await find_form || fail "the window did not show"
desktop=$(grey 1919 1199)

shadow_checks

# The rounded corners: the desktop, darkened by the shadow, shows through.
for corner in "$X $Y" "$((X + WIDTH - 1)) $Y" "$X $((Y + HEIGHT - 1))" "$((X + WIDTH - 1)) $((Y + HEIGHT - 1))"; do
  seen=$(colour $corner)
  [ "${seen:1:2}${seen:1:2}" = "${seen:3:4}" ] || fail "corner at ($corner) shows $seen, not the desktop"
done
tinted=$(key_coloured)
[ "$tinted" -eq 0 ] || fail "$tinted pixels show the key colour"
figures "$compositor, $platform, scale $scale"

# On sway, one window of ours, floating where a tiling window manager could
# not give it its one size, and sway's rectangle for it is the form's, the
# shadow's margin left out (as a native Wayland client).
if [ "$compositor" = sway ]; then
  views=$(swaymsg_ -t get_tree | python3 -c '
import json, sys
def walk(node, floating):
    if node.get("pid") and not node.get("nodes") and not node.get("floating_nodes"):
        yield node, floating
    for child in node.get("nodes", []):
        yield from walk(child, floating)
    for child in node.get("floating_nodes", []):
        yield from walk(child, True)
print(" ".join(("floating" if f else "tiled") + ":" + str(n.get("name")) + ":{x},{y},{width}x{height}".format(**n["rect"])
               for n, f in walk(json.load(sys.stdin), False)))')
  [ "${views%:*}" = "floating:Tamsel" ] || fail "sway holds these windows: $views"
  echo "sway's rectangle for the window: ${views##*:}"
  [ "$platform" = xcb ] || [ "${views##*:}" = "$X,$Y,${WIDTH}x$HEIGHT" ] ||
    fail "sway takes ${views##*:} for the window, not the form at $X,$Y,${WIDTH}x$HEIGHT"
fi

# Everything but the form, its shadow and the desktop's grey is another
# window: there is none.
others=$(convert "$shot" -fill black -draw "rectangle $((X - $(px 16))),$((Y - $(px 16))) $((X + WIDTH + $(px 16))),$((Y + HEIGHT + $(px 16)))" \
           -alpha off -depth 8 txt:- | awk -v d="$(printf '#%02X%02X%02X' "$desktop" "$desktop" "$desktop")" \
           'NR > 1 && $3 != d && $3 != "#000000"' | wc -l)
[ "$others" -eq 0 ] || fail "$others pixels outside the window and its shadow are not the desktop"

# Placed by sway at the output's corner, the form lies there, its shadow's
# margin beyond the output.
if [ "$compositor" = sway ] && [ "$platform" = wayland ]; then
  swaymsg_ "[pid=$tamsel] move position 0 0" >/dev/null
  at_corner() { find_form && [ "$X,$Y" = "0,0" ]; }
  await at_corner || fail "placed at the output's corner, the form lies at $X,$Y"
fi

# A Wayland window learns what the clipboard holds only once it has the
# keyboard focus, after its start: the paste button must still light. The
# button as the first start showed it, with the clipboard empty, is the
# unlit one.
if [ "$compositor" = sway ] && [ "$platform" = wayland ]; then
  paste_button() { find_form && convert "$shot" -crop "$(px 22)x$(px 22)+$((X + $(px 328)))+$((Y + $(px 99)))" -depth 8 rgb:- | md5sum; }
  paste_button >/dev/null || fail "the form is not on the screen"
  unlit=$(paste_button)
  kill "$tamsel"
  wait "$tamsel" || true
  as_client() { "${as_compositor_user[@]}" env XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$WAYLAND_DISPLAY" "$@"; }
  as_client wl-copy --foreground 简体测试 >/dev/null 2>&1 & pids+=($!)
  on_clipboard() { [ "$(as_client wl-paste --no-newline)" = 简体测试 ]; }
  await on_clipboard || fail "wl-copy put nothing on the clipboard"
  start_program wayland "QT_SCALE_FACTOR=$scale"
  await find_form || fail "the window did not show again"
  lit() { [ "$(paste_button)" != "$unlit" ]; }
  await lit || fail "text on the clipboard at the start left the paste button unlit"
fi

[ "$failures" -eq 0 ] || { [ -z "${KEEP_SHOT:-}" ] || cp "$shot" "$KEEP_SHOT"; false; }
