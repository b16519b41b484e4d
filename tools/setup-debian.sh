#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing Tamsel needs.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-private-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n libgl-dev libxcb1-dev
  libicu-dev
  clang libclang-rt-14-dev
  libbenchmark-dev libopencc-dev opencc libopencc1.1
  python3-dev python3-pytest python3-dask python3-distributed
  fonts-arphic-uming fonts-dejavu-core
  libxcb-shape0-dev
  xvfb xauth openbox xcompmgr picom imagemagick x11-utils xdotool
  dbus-daemon at-spi2-core python3-pyatspi
  qt6ct
  weston sway grim xwayland qt6-wayland wl-clipboard
)

exec "$(dirname "$0")/install-packages" "${packages[@]}"
