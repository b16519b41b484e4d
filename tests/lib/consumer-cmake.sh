#!/bin/sh
# Installs the build into a temporary prefix, then builds and runs a C++
# program that finds the library through find_package(Tamsel).
#   consumer-cmake.sh BUILD_DIR CONSUMER_SOURCE_DIR [EXTRA_FLAGS]
set -eu
build=$1 source=$2 extra=${3:-}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
cmake -S "$source" -B "$prefix/consumer" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_FLAGS="$extra" >/dev/null
cmake --build "$prefix/consumer" >/dev/null
"$prefix/consumer/tamsel_consumer"
