#!/bin/sh
# Installs the build into a temporary prefix, then builds and runs the C
# API's test and the README's example against it, finding the library only
# through pkg-config; the example must print what the README shows.
#   consumer-pkg-config.sh BUILD_DIR TEST_SOURCE README [EXTRA_CFLAGS]
set -eu
build=$1 source=$2 readme=$3 extra=${4:-}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
# lib, or lib/<triplet> where the prefix is Debian's.
pc=$(find "$prefix" -name tamsel.pc)
export PKG_CONFIG_PATH="${pc%/tamsel.pc}"
test "$(pkg-config --modversion tamsel)" = "$(sed -n 's/^Version: //p' "$pc")"

compile() {
  # shellcheck disable=SC2046,SC2086 # the flags are words
  cc -std=c11 -Wall -Wextra -Wpedantic -Werror $extra $(pkg-config --cflags tamsel) "$1" -o "$2" \
    $(pkg-config --libs tamsel) -lpthread -Wl,-rpath,"$(pkg-config --variable=libdir tamsel)"
}

# The README's section "Use from C": its C block and the output it shows.
section() { awk '/^## Use from C$/ { s = 1; next } /^## / { s = 0 } s' "$readme"; }
block() { section | awk -v kind="$1" '$0 == "```" kind { f = 1; next } /^```/ { f = 0 } f'; }
block c >"$prefix/example.c"
block text >"$prefix/expected"
compile "$prefix/example.c" "$prefix/example"
"$prefix/example" >"$prefix/printed"
diff "$prefix/expected" "$prefix/printed"

compile "$source" "$prefix/c_api_test"
"$prefix/c_api_test"
