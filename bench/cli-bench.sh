#!/usr/bin/env bash
# Times whole processes on a 200 MB file: tamsel-convert -d s2t and -d t2s
# against OpenCC's opencc command (s2tw.json, tw2s.json) on the same files in
# the same run, with /usr/bin/time -v: wall time, MB/s and peak memory. Then
# the conversion core in-process (conversion_bench) for comparison.
#
#   bench/cli-bench.sh [megabytes]     (default 200)
set -euo pipefail
cd "$(dirname "$0")/.."

megabytes=${1:-200}
build=build-bench
work=$build/cli
target_bytes=$((megabytes * 1000 * 1000))


# Repeats the corpus text until it holds at least target_bytes.
make_input() {
  local text=$1 file=$2
  [ -f "$file" ] && [ "$(stat -c %s "$file")" -ge "$target_bytes" ] && return
  : >"$file"
  while [ "$(stat -c %s "$file")" -lt "$target_bytes" ]; do cat "$text" >>"$file"; done
}

# Runs one command under /usr/bin/time -v and prints a row of the table.
# Characters are UTF-8 lead bytes, the same for both programs.
measure() {
  local name=$1 input=$2 output=$3
  shift 3
  local report=$work/time.txt
  /usr/bin/time -v -o "$report" "$@" >/dev/null
  local wall rss bytes chars
  wall=$(awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i]; print s }' "$report")
  rss=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$report")
  bytes=$(stat -c %s "$input")
  chars=$(LC_ALL=C tr -d '\200-\277' <"$input" | wc -c)
  awk -v n="$name" -v w="$wall" -v b="$bytes" -v c="$chars" -v r="$rss" 'BEGIN {
    printf "| %s | %.2f | %.1f | %.2f | %.1f |\n", n, w, b / w / 1e6, c / w / 1e6, r / 1024 }'
  rm -f "$output"
}

tools/install-packages time opencc
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS= \
  -DTAMSEL_BUILD_BENCH=ON -DTAMSEL_BUILD_GUI=OFF -DTAMSEL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target tamsel-convert conversion_bench
bench/make-corpus.sh "$build/corpus"
mkdir -p "$work"
make_input "$build/corpus/simplified.txt" "$work/simplified.txt"
make_input "$build/corpus/traditional.txt" "$work/traditional.txt"

convert=$build/bin/tamsel-convert
echo
echo "Whole processes on $megabytes MB of UTF-8 prose (MB = 10^6 bytes of input):"
echo
echo "| command | wall s | MB/s | Mchars/s | peak RSS MB |"
echo "|---|---:|---:|---:|---:|"
measure "tamsel-convert -d s2t" "$work/simplified.txt" "$work/out.txt" \
  "$convert" -d s2t "$work/simplified.txt" -o "$work/out.txt"
measure "opencc -c s2tw.json" "$work/simplified.txt" "$work/out.txt" \
  opencc -c s2tw.json -i "$work/simplified.txt" -o "$work/out.txt"
measure "tamsel-convert -d t2s" "$work/traditional.txt" "$work/out.txt" \
  "$convert" -d t2s "$work/traditional.txt" -o "$work/out.txt"
measure "opencc -c tw2s.json" "$work/traditional.txt" "$work/out.txt" \
  opencc -c tw2s.json -i "$work/traditional.txt" -o "$work/out.txt"

echo
echo "The conversion core in-process, on GBK (chars = Mchars/s):"
"$build/bin/conversion_bench" --benchmark_filter='(SimplifiedToTraditional|TraditionalToSimplified)/tamsel_1_thread$' --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true "$build/corpus" 2>/dev/null | grep -E '_median' || true
