#!/usr/bin/env bash
# The real window on weston's headless compositor, as a native Wayland client
# or through Xwayland, at the scale that QT_SCALE_FACTOR gives: see-through
# round corners with no key colour, the shadow of the shadow's tables around
# the form (at scale 1), fading outwards at any scale, and one window only.
# Usage: wayland_window.sh path/to/tamsel wayland|xcb
set -euo pipefail
program=$1
platform=$2
source "$(dirname "$0")/window_session.sh"
temporary config .ini
temporary log .log
runtime=$(mktemp -d)
shots=$(mktemp -d)
trap 'cleanup; rm -rf "$runtime" "$shots"' EXIT
scale=${QT_SCALE_FACTOR:-1}
px() { awk -v n="$1" -v s="$scale" 'BEGIN { printf "%d", n * s + 0.5 }'; }

# A plain grey desktop without panel, so that the shadow's grey levels show.
cat >"$config" <<'EOF'
[core]
idle-time=0
[shell]
background-color=0xff808080
panel-position=none
EOF
export XDG_RUNTIME_DIR=$runtime
socket=tamsel-test-$$
weston --backend=headless-backend.so --use-pixman --width=1920 --height=1200 --socket="$socket" \
  --config="$config" --debug --xwayland >"$log" 2>&1 & pids+=($!)
socket_ready() { [ -S "$runtime/$socket" ]; }
await socket_ready || { cat "$log" >&2; exit 1; }
export WAYLAND_DISPLAY=$socket
if [ "$platform" = xcb ]; then
  xwayland_ready() { grep -q 'xserver listening on display' "$log"; }
  await xwayland_ready || { cat "$log" >&2; exit 1; }
  DISPLAY=$(grep -o 'xserver listening on display :[0-9]*' "$log" | grep -o ':[0-9]*$')
  export DISPLAY
  # What the program sees is X11 alone.
  WAYLAND_DISPLAY='' QT_QPA_PLATFORM=xcb "$program" & pids+=($!)
else
  QT_QPA_PLATFORM=wayland "$program" & pids+=($!)
fi

shot=""
# screenshot: a fresh picture of the whole output in $shot.
screenshot() {
  rm -f "$shots"/*.png
  (cd "$shots" && timeout 20 weston-screenshooter) && shot=$(ls "$shots"/*.png | head -n 1) && [ -n "$shot" ]
}
colour() { convert "$shot" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1; }
grey() { local c; c=$(colour "$1" "$2"); echo $((16#${c:1:2})); }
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

table_beside=(113 97 79 64 48 37 24 17 11 7 4 3 1 1)
table_above=(140 121 99 71 47 31)
table_below=(91 76 63 51 41 34 27 21 17 14 10 8 7 5 4 4)
along() {
  local x=$1 y=$2 dx=$3 dy=$4 alpha seen wanted
  shift 4
  for alpha in "$@"; do
    seen=$(grey "$x" "$y")
    wanted=$((desktop * (255 - alpha) / 255))
    if [ $((seen - wanted)) -gt 1 ] || [ $((wanted - seen)) -gt 1 ]; then
      fail "shadow at ($x, $y): grey $seen, the table's alpha $alpha gives $wanted"
    fi
    x=$((x + dx)) y=$((y + dy))
  done
}
fading() {
  local levels=() step
  for step in 0 3 6 20; do levels+=("$(grey $(($1 + $(px $step) * $3)) $(($2 + $(px $step) * $4)))"); done
  if ! [ "${levels[0]}" -lt "${levels[1]}" ] || ! [ "${levels[1]}" -lt "${levels[2]}" ] ||
     ! [ "${levels[2]}" -le "${levels[3]}" ] || [ "${levels[3]}" != "$desktop" ]; then
    fail "no shadow fading outwards from ($1, $2): ${levels[*]} against the desktop's $desktop"
  fi
}

middle_x=$((X + WIDTH / 2)) middle_y=$((Y + HEIGHT / 2))
if [ "$scale" = 1 ]; then
  along "$X" "$middle_y" -1 0 "${table_beside[@]}"
  along $((X + WIDTH - 1)) "$middle_y" 1 0 "${table_beside[@]}"
  along "$middle_x" "$Y" 0 -1 "${table_above[@]}"
  along "$middle_x" $((Y + HEIGHT - 1)) 0 1 "${table_below[@]}"
fi
fading $((X - 1)) "$middle_y" -1 0
fading $((X + WIDTH)) "$middle_y" 1 0
fading "$middle_x" $((Y - 1)) 0 -1
fading "$middle_x" $((Y + HEIGHT)) 0 1

# The rounded corners: the desktop, darkened by the shadow, shows through.
for corner in "$X $Y" "$((X + WIDTH - 1)) $Y" "$X $((Y + HEIGHT - 1))" "$((X + WIDTH - 1)) $((Y + HEIGHT - 1))"; do
  seen=$(colour $corner)
  [ "${seen:1:2}${seen:1:2}" = "${seen:3:4}" ] || fail "corner at ($corner) shows $seen, not the desktop"
done
tinted=$(convert "$shot" -depth 8 txt:- | awk -F'[(),]' 'NR > 1 && ($4 < $6 ? $4 : $6) - $5 > 50' | wc -l)
[ "$tinted" -eq 0 ] || fail "$tinted pixels show the key colour"

# Everything but the form, its shadow and the desktop's grey is another
# window: there is none.
others=$(convert "$shot" -fill black -draw "rectangle $((X - $(px 16))),$((Y - $(px 16))) $((X + WIDTH + $(px 16))),$((Y + HEIGHT + $(px 16)))" \
           -alpha off -depth 8 txt:- | awk -v d="$(printf '#%02X%02X%02X' "$desktop" "$desktop" "$desktop")" \
           'NR > 1 && $3 != d && $3 != "#000000"' | wc -l)
[ "$others" -eq 0 ] || fail "$others pixels outside the window and its shadow are not the desktop"

[ "$failures" -eq 0 ] || { [ -z "${KEEP_SHOT:-}" ] || cp "$shot" "$KEEP_SHOT"; false; }
