#!/usr/bin/env bash
# The window's platform layer builds, warnings as errors, where Qt's private
# headers (qt6-base-private-dev) are missing: told not to use them, it takes
# the Wayland geometry's fallback.
# Usage: without_private_headers.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1 build_dir=$2
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DTAMSEL_WERROR=ON -DTAMSEL_BUILD_GUI=ON -DTAMSEL_BUILD_TESTS=OFF \
  -DTAMSEL_BUILD_BENCH=OFF -DTAMSEL_BUILD_PYTHON=OFF -DTAMSEL_QT_PRIVATE_HEADERS=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build "$build_dir" --target tamsel_widgets
/usr/bin/python3 - "$build_dir/compile_commands.json" <<'PY'
import json, sys
widgets = [c for c in json.load(open(sys.argv[1])) if "/src/platform/widgets/" in c["file"]]
names = {c["file"].rsplit("/", 1)[1] for c in widgets}
if "WaylandWindowGeometryWholeSurface.cpp" not in names or "WaylandWindowGeometry.cpp" in names:
    sys.exit("the widgets do not take the fallback for the Wayland window geometry")
private = [c["file"] for c in widgets if "/QtGui/6." in c["command"]]
if private:
    sys.exit("these still look into Qt's private headers: " + " ".join(private))
PY
