#!/usr/bin/env bash
# The real window on a virtual X display with openbox and xcompmgr shows the
# painted skin, and the desktop shows through outside its rounded shape. The
# window's surface reaches beyond the form by its shadow's margin.
# Run it through xvfb-run:  xvfb-run -a skin_window.sh path/to/tamsel
set -euo pipefail
program=$1
source "$(dirname "$0")/window_session.sh"
temporary shot .png
start_openbox
xcompmgr >/dev/null 2>&1 & pids+=($!)
"$program" & pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tamsel$' | head -n 1)
has_margin() { xprop -id "$window" _GTK_FRAME_EXTENTS | grep -q '= 16, 16, 16, 16$'; }
await has_margin || fail "the window has no margin for its shadow"
form_geometry "$window" # X, Y, WIDTH, HEIGHT

# colour X Y: the screen pixel at (X, Y) of the last screenshot, as #RRGGBB.
colour() {
  convert "$shot" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1
}
# The window has painted once its title band shows.
painted() {
  import -window root "$shot" && [ "$(colour $((X + 300)) $((Y + 14)))" = "#127694" ]
}
await painted

expect() { # expect X Y COLOUR WHAT, in window coordinates
  local seen
  seen=$(colour $((X + $1)) $((Y + $2)))
  if [ "$seen" != "$3" ]; then
    echo "($1, $2), $4: expected $3, saw $seen" >&2
    failures=$((failures + 1))
  fi
}

# outside X Y: the desktop shows at window point (X, Y), perhaps darkened by
# the window's drop shadow: a neutral grey, never a colour of the skin.
outside() {
  local seen
  seen=$(colour $((X + $1)) $((Y + $2)))
  if [ "${seen:1:2}${seen:1:2}" != "${seen:3:4}" ] || [ "$seen" = "#FFFFFF" ]; then
    echo "($1, $2), outside the shape: saw $seen" >&2
    failures=$((failures + 1))
  fi
}

[ "$WIDTH" -eq 713 ] && [ "$HEIGHT" -eq 486 ] || { echo "window is ${WIDTH}x$HEIGHT" >&2; exit 1; }
desktop=$(colour 2 2)
for skin in "#FFFFFF" "#ADD9EA" "#127694" "#7C999F" "#6E8F95" "#AED2DD"; do
  [ "$desktop" != "$skin" ] || { echo "the desktop has a skin colour, $desktop" >&2; exit 1; }
done

# Outside the shape: the left column, the top row, the last column and row,
# and the rounded corners, where the skin has its fuchsia pixels.
for point in "0 0" "0 200" "300 0" "712 200" "300 485" \
             "1 1" "4 1" "2 2" "1 3" "1 4" \
             "711 1" "708 1" "710 2" "711 3" "711 4" \
             "1 484" "4 484" "2 483" "1 482" "1 481" \
             "711 484" "708 484" "710 483" "711 482" "711 481"; do
  outside $point
done
# Inside: the first pixels of the rounded corners and the painted frame.
expect 5 1 "#AED2DD" "first pixel of row 1"
expect 707 1 "#90ABB1" "last pixel of row 1"
expect 710 4 "#96B0B4" "last pixel of row 4"
expect 2 4 "#A4CDD8" "first pixel of row 4"
expect 1 5 "#8BBDCF" "row 5 inside the left outline"
expect 300 1 "#ADD9EA" "title band, row 1"
expect 300 14 "#127694" "title band, row 14"
expect 300 27 "#FFFFFF" "row 27"
expect 711 200 "#7C999F" "right outline"
expect 600 478 "#CED9DD" "bottom band"
expect 300 484 "#E3E6E7" "last row"
expect 5 484 "#DBE1E5" "first pixel of the last row"
expect 707 484 "#809FA2" "last pixel of the last row"

[ "$failures" -eq 0 ]
