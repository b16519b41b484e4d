#!/usr/bin/env bash
# Times whole processes, each the median of three runs, on files of the
# corpus's prose repeated to a size (default 200 MB), written to /dev/null so
# that the disk does not take part:
# tamsel-convert -d s2t and -d t2s on UTF-8 against OpenCC's opencc command
# (s2tw.json, tw2s.json) on the same files, and tamsel-convert on the same
# prose in GBK, with /usr/bin/time -v: wall time, MB/s, characters per second
# and peak memory. Then the conversion core on all
# cores in-process (conversion_bench, GBK), and what share of it each run of
# tamsel-convert reaches.
#
#   bench/cli-bench.sh [megabytes] [--without-opencc]
set -euo pipefail
cd "$(dirname "$0")/.."

megabytes=${1:-200}
with_opencc=1
[ "${2:-}" = --without-opencc ] && with_opencc=0
build=build-bench
work=$build/cli
target_bytes=$((megabytes * 1000 * 1000))

# Repeats a text until the file holds at least target_bytes; a file from a
# run at another size is made again.
make_input() {
  local text=$1 file=$2
  [ -f "$file" ] && [ "$(stat -c %s "$file")" -ge "$target_bytes" ] &&
    [ "$(stat -c %s "$file")" -lt $((target_bytes + $(stat -c %s "$text"))) ] && return
  : >"$file"
  while [ "$(stat -c %s "$file")" -lt "$target_bytes" ]; do cat "$text" >>"$file"; done
}

# Runs one command three times under /usr/bin/time -v and adds the run of
# median wall time to the results: name, wall seconds, input bytes,
# characters, peak RSS in kB, encoding. Characters are those of the UTF-8
# form of the same prose.
measure() {
  local name=$1 input=$2 chars=$3 encoding=$4
  shift 4
  local report=$work/time.txt runs=$work/runs.tsv
  : >"$runs"
  for _ in 1 2 3; do
    /usr/bin/time -v -o "$report" "$@" >/dev/null
    awk -v n="$name" -v b="$(stat -c %s "$input")" -v c="$chars" -v e="$encoding" -F': ' '
      /Elapsed \(wall clock\)/ { k = split($2, t, ":"); w = 0; for (i = 1; i <= k; i++) w = w * 60 + t[i] }
      /Maximum resident set size/ { r = $2 }
      END { print n "\t" w "\t" b "\t" c "\t" r "\t" e }' "$report" >>"$runs"
  done
  sort -t$'\t' -k2,2n "$runs" | sed -n 2p >>"$work/results.tsv"
}

characters() {
  LC_ALL=C tr -d '\200-\277' <"$1" | wc -c
}

tools/install-packages time opencc
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS= \
  -DTAMSEL_BUILD_BENCH=ON -DTAMSEL_BUILD_GUI=OFF -DTAMSEL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target tamsel-convert conversion_bench
bench/make-corpus.sh "$build/corpus"
mkdir -p "$work"
for script in simplified traditional; do
  make_input "$build/corpus/$script.txt" "$work/$script.txt"
  # glibc's GBK and code page 936 differ in characters this prose lacks.
  iconv -c -f UTF-8 -t GBK "$build/corpus/$script.txt" >"$work/$script-gbk-once.txt"
  make_input "$work/$script-gbk-once.txt" "$work/$script-gbk.txt"
done
s_chars=$(characters "$work/simplified.txt")
t_chars=$(iconv -f GBK -t UTF-8 "$work/traditional-gbk.txt" | LC_ALL=C tr -d '\200-\277' | wc -c)
sg_chars=$(iconv -f GBK -t UTF-8 "$work/simplified-gbk.txt" | LC_ALL=C tr -d '\200-\277' | wc -c)
tu_chars=$(characters "$work/traditional.txt")

convert=$build/bin/tamsel-convert
: >"$work/results.tsv"
measure "tamsel-convert -d s2t" "$work/simplified.txt" "$s_chars" UTF-8 \
  "$convert" -d s2t -f utf-8 "$work/simplified.txt" -o /dev/null
[ "$with_opencc" = 1 ] && measure "opencc -c s2tw.json" "$work/simplified.txt" "$s_chars" UTF-8 \
  opencc -c s2tw.json -i "$work/simplified.txt" -o /dev/null
measure "tamsel-convert -d t2s" "$work/traditional.txt" "$tu_chars" UTF-8 \
  "$convert" -d t2s -f utf-8 "$work/traditional.txt" -o /dev/null
[ "$with_opencc" = 1 ] && measure "opencc -c tw2s.json" "$work/traditional.txt" "$tu_chars" UTF-8 \
  opencc -c tw2s.json -i "$work/traditional.txt" -o /dev/null
measure "tamsel-convert -d s2t -f gbk" "$work/simplified-gbk.txt" "$sg_chars" GBK \
  "$convert" -d s2t -f gbk "$work/simplified-gbk.txt" -o /dev/null
measure "tamsel-convert -d t2s -f gbk" "$work/traditional-gbk.txt" "$t_chars" GBK \
  "$convert" -d t2s -f gbk "$work/traditional-gbk.txt" -o /dev/null

# The core on all cores, GBK in memory: medians of five.
"$build/bin/conversion_bench" --benchmark_filter='^(SimplifiedToTraditional|TraditionalToSimplified)/tamsel_all_cores' \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_out="$work/core.csv" --benchmark_out_format=csv "$build/corpus" >/dev/null 2>&1
awk -F, '/_median"/ { split($1, n, "/"); sub(/^"/, "", n[1]); print n[1] "\t" $6 "\t" $NF }' "$work/core.csv" >"$work/core.tsv"

echo
echo "Whole processes, file to /dev/null (MB = 10^6 bytes of input; characters of the same prose):"
echo
echo "| command | input | wall s | MB/s | Mchars/s | peak RSS MB | MB/s ÷ core's | Mchars/s ÷ core's |"
echo "|---|---|---:|---:|---:|---:|---:|---:|"
awk -F'\t' 'NR == FNR { core[$1] = $2; chars[$1] = $3; next }
  {
    direction = $1 ~ /t2s/ ? "TraditionalToSimplified" : "SimplifiedToTraditional"
    mbs = $3 / $2 / 1e6; mcs = $4 / $2 / 1e6
    share_bytes = $1 ~ /^tamsel/ && $6 == "GBK" ? sprintf("%.2f", mbs * 1e6 / core[direction]) : ""
    share_chars = $1 ~ /^tamsel/ ? sprintf("%.2f", mcs * 1e6 / chars[direction]) : ""
    printf "| %s | %s %d MB | %.2f | %.1f | %.1f | %.1f | %s | %s |\n", $1, $6, $3 / 1e6, $2, mbs, mcs, $5 / 1024, share_bytes, share_chars
  }' "$work/core.tsv" "$work/results.tsv"
echo
echo "The core on all cores, in-process (GBK, medians of five):"
awk -F'\t' '{ printf "  %s: %.1f MB/s, %.1f Mchars/s\n", $1, $2 / 1e6, $3 / 1e6 }' "$work/core.tsv"
