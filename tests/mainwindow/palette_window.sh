#!/usr/bin/env bash
# The real window under openbox looks the same under qt6ct's darker colour
# scheme as under Qt's default palette: every pixel of the one equals the
# other's.
# Run it through xvfb-run:  xvfb-run -a palette_window.sh path/to/tamsel
set -euo pipefail
program=$1
source "$(dirname "$0")/window_session.sh"
start_openbox

temporary_folder dark_settings
mkdir -p "$dark_settings/qt6ct"
cat >"$dark_settings/qt6ct/qt6ct.conf" <<'SETTINGS'
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
SETTINGS

# picture OUTPUT [ENVIRONMENT...]: starts the program with the environment
# given, and once two pictures of its window in a row are alike, keeps that
# picture and ends the program.
picture() {
  local output=$1 window tamsel previous
  shift
  env "$@" "$program" & tamsel=$!; pids+=("$tamsel")
  window=$(timeout 20 xdotool search --sync --onlyvisible --all --pid "$tamsel" --name '^Tamsel$' | head -n 1)
  xdotool mousemove 0 0
  temporary previous .png
  import -window "$window" "$previous"
  settled() {
    import -window "$window" "$output"
    cmp -s "$output" "$previous" || { cp "$output" "$previous"; return 1; }
  }
  await settled || fail "the window's picture did not settle"
  kill "$tamsel"
  wait "$tamsel" 2>/dev/null || true
}

temporary default_picture .png
temporary dark_picture .png
picture "$default_picture"
picture "$dark_picture" QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$dark_settings"
differing=$(compare -metric AE "$default_picture" "$dark_picture" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "under qt6ct's darker scheme $differing pixels differ from the default palette's"

[ "$failures" -eq 0 ]
