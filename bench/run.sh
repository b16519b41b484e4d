#!/usr/bin/env bash
# Builds the conversion benchmark (Release, in build-bench), makes its corpus
# and runs it, three times over unless arguments for the benchmark are given
# (e.g. --benchmark_filter=Decode).
# Then prints the sizes of the table objects, which are what the library adds
# to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS= \
  -DTAMSEL_BUILD_BENCH=ON -DTAMSEL_BUILD_GUI=OFF -DTAMSEL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target conversion_bench
bench/make-corpus.sh "$build/corpus"
arguments=("$@")
[ $# -gt 0 ] || arguments=(--benchmark_repetitions=3 --benchmark_report_aggregates_only=true)
"$build/bin/conversion_bench" "${arguments[@]}" "$build/corpus"

echo
echo "Table objects (bytes):"
size "$build"/src/platform/nls/CMakeFiles/tamsel_codepages.dir/CodePageTables.generated.cpp.o \
  "$build"/src/platform/nls/CMakeFiles/tamsel_scriptmap.dir/ScriptTables.cpp.o \
  "$build"/src/conversion/CMakeFiles/tamsel_conversion.dir/FastTables.cpp.o
