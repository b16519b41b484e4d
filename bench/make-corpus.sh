#!/usr/bin/env bash
# Builds the conversion benchmark's corpus from Chinese prose that Debian ships:
# the Chinese manual pages in both scripts, and the Chinese fortunes and Song
# poems (simplified only). Texts that judge the conversion's accuracy (the
# translated Debian books and catalogs, the Tang poems) stay out, even of
# speed figures. Writes simplified.txt and traditional.txt (UTF-8, one
# paragraph line per line) into the given folder, each repeated until it
# reaches the given size.
#
#   bench/make-corpus.sh [folder [megabytes]]     (defaults: build-bench/corpus 30)
#
# 30 MB of UTF-8 makes a little over 20 MB in GBK and in BIG5.
set -euo pipefail

out=${1:-build-bench/corpus}
megabytes=${2:-30}
target_bytes=$((megabytes * 1000 * 1000))

packages=(manpages-zh fortunes-zh)


# Plain text of one script's sources, in a fixed order.
sources() {
  local man=$1
  find "/usr/share/man/$man" -type f -name '*.gz' | LC_ALL=C sort | xargs zcat
  if [ "$man" = zh_CN ]; then
    cat /usr/share/games/fortunes/{chinese,song100}
  fi
}

# Keeps the prose: strips terminal colours, HTML tags and man-page macros and
# escapes, then keeps the lines of which at least half the visible characters,
# and at least six, are Han characters. Code blocks, option lists, tables of
# contents and command lines fall out this way.
prose() {
  perl -CSD -ne '
    next if /^[.\x27]\\"/;
    s/\e\[[0-9;]*m//g;
    s/<[^>]*>//g;
    tr/"//d if s/^[.\x27][A-Za-z]+\s*//;
    s/\\f(\[[^]]*\]|\(..|.)//g;
    s/\\\(..//g;
    s/\\\*(\(..|\[[^]]*\]|.)//g;
    s/\\&//g;
    s/\\(.)/$1/g;
    s/^\s+|\s+$//g;
    my $visible = () = /\S/g;
    my $han = () = /[\x{3400}-\x{9FFF}\x{F900}-\x{FAFF}\x{20000}-\x{3FFFF}]/g;
    print "$_\n" if $han >= 6 && 2 * $han >= $visible;
  '
}

# Repeats the text until it holds at least target_bytes.
repeat_to_size() {
  local text=$1 file=$2 size copies
  size=$(stat -c %s "$text")
  copies=$(((target_bytes + size - 1) / size))
  : >"$file"
  for ((i = 0; i < copies; i++)); do cat "$text" >>"$file"; done
  echo "$file: $(stat -c %s "$file") bytes, $copies copies of $size bytes of prose"
}

"$(dirname "$0")/../tools/install-packages" "${packages[@]}"
mkdir -p "$out"
sources zh_CN | prose >"$out/simplified.once.txt"
sources zh_TW | prose >"$out/traditional.once.txt"
repeat_to_size "$out/simplified.once.txt" "$out/simplified.txt"
repeat_to_size "$out/traditional.once.txt" "$out/traditional.txt"
rm "$out/simplified.once.txt" "$out/traditional.once.txt"
