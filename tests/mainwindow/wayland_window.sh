#!/usr/bin/env bash
# The real window on a headless Wayland compositor, weston or sway, as a
# native Wayland client or through Xwayland, at the scale that
# QT_SCALE_FACTOR gives: see-through round corners with no key colour, the
# shadow of the shadow's tables around the form (at scale 1), fading outwards
# at any scale, nothing else of ours on the screen, and on sway one window,
# floating, not tiled.
# Usage: wayland_window.sh path/to/tamsel weston|sway wayland|xcb
set -euo pipefail
program=$1
compositor=$2
platform=$3
source "$(dirname "$0")/window_session.sh"
source "$(dirname "$0")/shadow_checks.sh"
temporary config .conf
temporary log .log
runtime=$(mktemp -d)
shots=$(mktemp -d)
trap 'cleanup; rm -rf "$runtime" "$shots"' EXIT
export XDG_RUNTIME_DIR=$runtime

# sway refuses to run as root: then it, and what talks to it, run as nobody.
# setpriv becomes the command it runs, so that $! is that command.
as_compositor_user=()
if [ "$compositor" = sway ] && [ "$(id -u)" -eq 0 ]; then
  chown nobody "$runtime"
  chmod a+r "$config"
  as_compositor_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
  # nobody may not enter the build folder: it starts a copy of the program.
  cp "$program" "$runtime/tamsel"
  program=$runtime/tamsel
fi

# A plain grey desktop without panel or borders, so that the shadow's grey
# levels show.
if [ "$compositor" = weston ]; then
  printf '[core]\nidle-time=0\n[shell]\nbackground-color=0xff808080\npanel-position=none\n' >"$config"
  weston --backend=headless-backend.so --use-pixman --width=1920 --height=1200 --socket=tamsel-test \
    --config="$config" --debug --xwayland >"$log" 2>&1 & pids+=($!)
else
  printf 'output * resolution 1920x1200 bg #808080 solid_color\ndefault_border none\nxwayland enable\n' >"$config"
  "${as_compositor_user[@]}" env WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=tamsel-test sway --config "$config" >"$log" 2>&1 & pids+=($!)
fi
socket_ready() { [ -S "$runtime/tamsel-test" ] || [ -S "$runtime/wayland-1" ]; }
await socket_ready || { cat "$log" >&2; exit 1; }
WAYLAND_DISPLAY=$(basename "$(ls "$runtime"/tamsel-test "$runtime"/wayland-1 2>/dev/null | head -n 1)")
export WAYLAND_DISPLAY
swaymsg_() { "${as_compositor_user[@]}" env SWAYSOCK="$(ls "$runtime"/sway-ipc.*.sock)" swaymsg "$@"; }

# What the program sees through Xwayland is X11 alone.
run=(env QT_QPA_PLATFORM=wayland "QT_SCALE_FACTOR=$scale" "$program")
[ "$platform" = wayland ] || run=(env QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY= "QT_SCALE_FACTOR=$scale" "$program")
if [ "$compositor" = weston ]; then
  if [ "$platform" = xcb ]; then
    xwayland_ready() { grep -q 'xserver listening on display' "$log"; }
    await xwayland_ready || { cat "$log" >&2; exit 1; }
    DISPLAY=$(grep -o 'xserver listening on display :[0-9]*' "$log" | grep -o ':[0-9]*$')
    export DISPLAY
  fi
  "${run[@]}" & pids+=($!)
else
  sway_ready() { swaymsg_ -t get_version; }
  await sway_ready || { cat "$log" >&2; exit 1; }
  if [ "$platform" = xcb ]; then
    # sway tells the programs it starts where its Xwayland display is.
    temporary display_file
    chmod a+w "$display_file"
    swaymsg_ exec "echo \$DISPLAY >$display_file" >/dev/null
    display_known() { [ -s "$display_file" ]; }
    await display_known || { cat "$log" >&2; exit 1; }
    DISPLAY=$(cat "$display_file")
    export DISPLAY
  fi
  "${as_compositor_user[@]}" "${run[@]}" & pids+=($!)
fi

shot=""
# screenshot: a fresh picture of the whole output in $shot.
screenshot() {
  rm -f "$shots"/*.png
  if [ "$compositor" = weston ]; then
    (cd "$shots" && timeout 20 weston-screenshooter) && shot=$(ls "$shots"/*.png | head -n 1) && [ -n "$shot" ]
  else
    shot=$shots/shot.png
    "${as_compositor_user[@]}" grim - >"$shot" && [ -s "$shot" ]
  fi
}
# The form is found by its title band's darkest colour (18 118 148): the
# first row of it is the form's row 14, and its run along that row lies
# evenly about the middle of the skin's 712 painted columns.
find_form() {
  screenshot || return 1
  local found first last
  found=$(convert "$shot" -alpha off -depth 8 txt:- | awk -F'[:, ]' '
    /#127694/ { if (!row) { row = $2; first = $1 } if ($2 == row) last = $1 }
    END { if (row) print first, last, row }')
  [ -n "$found" ] || return 1
  read -r first last Y <<<"$found"
  X=$(((first + last + 1 - $(px 712)) / 2)) Y=$((Y - $(px 14)))
  WIDTH=$(px 713) HEIGHT=$(px 486)
}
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
# not give it its one size.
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
print(" ".join(("floating" if f else "tiled") + ":" + str(n.get("name")) for n, f in walk(json.load(sys.stdin), False)))')
  [ "$views" = "floating:Tamsel" ] || fail "sway holds these windows: $views"
fi

# Everything but the form, its shadow and the desktop's grey is another
# window: there is none.
others=$(convert "$shot" -fill black -draw "rectangle $((X - $(px 16))),$((Y - $(px 16))) $((X + WIDTH + $(px 16))),$((Y + HEIGHT + $(px 16)))" \
           -alpha off -depth 8 txt:- | awk -v d="$(printf '#%02X%02X%02X' "$desktop" "$desktop" "$desktop")" \
           'NR > 1 && $3 != d && $3 != "#000000"' | wc -l)
[ "$others" -eq 0 ] || fail "$others pixels outside the window and its shadow are not the desktop"

[ "$failures" -eq 0 ] || { [ -z "${KEEP_SHOT:-}" ] || cp "$shot" "$KEEP_SHOT"; false; }
