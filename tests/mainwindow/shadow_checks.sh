# Sourced by the window tests that look at the shadow on a screenshot: the
# screenshot's pixels, the shadow's tables and the checks made of them. The
# screenshot is $shot, the desktop's grey level $desktop, and the scale the
# program runs at QT_SCALE_FACTOR.

scale=${QT_SCALE_FACTOR:-1}
# px N: N logical pixels in screen pixels.
px() { awk -v n="$1" -v s="$scale" 'BEGIN { printf "%d", n * s + (n < 0 ? -0.5 : 0.5) }'; }

# colour X Y: the pixel at (X, Y) of the screenshot, as #RRGGBB.
colour() { convert "$shot" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1; }
grey() { local c; c=$(colour "$1" "$2"); echo $((16#${c:1:2})); }

# The alpha of the shadow beside, above and below a form, outwards from the
# first pixel its shape leaves out, through the form's middle.
table_beside=(113 97 79 64 48 37 24 17 11 7 4 3 1 1)
table_above=(140 121 99 71 47 31)
table_below=(91 76 63 51 41 34 27 21 17 14 10 8 7 5 4 4)

# along X0 Y0 DX DY ALPHA...: from (X0, Y0) on in steps of (DX, DY), the
# desktop's grey darkened by each alpha, one pixel's rounding either way.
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
# fading X Y DX DY: from (X, Y) outwards the grey levels rise, to the
# desktop's just beyond the shadow's margin.
fading() {
  local levels=() step
  for step in 0 3 6 17; do levels+=("$(grey $(($1 + $(px $step) * $3)) $(($2 + $(px $step) * $4)))"); done
  if ! [ "${levels[0]}" -lt "${levels[1]}" ] || ! [ "${levels[1]}" -lt "${levels[2]}" ] ||
     ! [ "${levels[2]}" -le "${levels[3]}" ] || [ "${levels[3]}" != "$desktop" ]; then
    fail "no shadow fading outwards from ($1, $2): ${levels[*]} against the desktop's $desktop"
  fi
}
# smooth X Y DX DY: from (X, Y) outwards over the shadow's first six pixels
# at scale 1, each screen pixel lighter than the one before: no step of the
# fade doubled, as stretching a shadow drawn at scale 1 doubles them.
smooth() {
  local levels=() step level previous=-1
  for step in $(seq 0 $(($(px 6) - 1))); do levels+=("$(grey $(($1 + step * $3)) $(($2 + step * $4)))"); done
  for level in "${levels[@]}"; do
    [ "$level" -gt "$previous" ] || { fail "the shadow's fade outwards from ($1, $2) repeats a level: ${levels[*]}"; return; }
    previous=$level
  done
}
# shadow_checks: the shadow around the form at X, Y, WIDTH x HEIGHT (screen
# pixels): the tables at scale 1, fading outwards at any scale, in a step at
# every screen pixel.
shadow_checks() {
  local middle_x=$((X + WIDTH / 2)) middle_y=$((Y + HEIGHT / 2))
  if [ "$scale" = 1 ]; then
    along "$X" "$middle_y" -1 0 "${table_beside[@]}"
    along $((X + WIDTH - 1)) "$middle_y" 1 0 "${table_beside[@]}"
    along "$middle_x" "$Y" 0 -1 "${table_above[@]}"
    along "$middle_x" $((Y + HEIGHT - 1)) 0 1 "${table_below[@]}"
  else
    smooth "$X" "$middle_y" -1 0
    smooth $((X + WIDTH - 1)) "$middle_y" 1 0
    smooth "$middle_x" "$Y" 0 -1
    smooth "$middle_x" $((Y + HEIGHT - 1)) 0 1
  fi
  fading $((X - 1)) "$middle_y" -1 0
  fading $((X + WIDTH)) "$middle_y" 1 0
  fading "$middle_x" $((Y - 1)) 0 -1
  fading "$middle_x" $((Y + HEIGHT)) 0 1
}
# key_coloured [GEOMETRY]: how many pixels of the screenshot, or of that part
# of it, show the skin's key colour, fuchsia, alone or blended.
key_coloured() {
  convert "$shot" ${1:+-crop "$1"} -alpha off -depth 8 txt:- |
    awk -F'[(),]' 'NR > 1 && $3 - $4 > 100 && $5 - $4 > 100' | wc -l
}
# figures WHERE: the screenshot's figures for the record.
figures() {
  local left=() step
  for step in 0 1 2 3 4 5; do left+=("$(grey $((X - step)) $((Y + HEIGHT / 2)))"); done
  echo "$1: form at $X,$Y ${WIDTH}x$HEIGHT, desktop grey $desktop, key-coloured pixels $(key_coloured)," \
       "corners $(colour "$X" "$Y") $(colour $((X + WIDTH - 1)) $((Y + HEIGHT - 1))), greys leftwards from the form's first column ${left[*]}"
}
