# Sourced by the Wayland window tests after window_session.sh and
# shadow_checks.sh: a compositor, weston or sway, with a plain grey desktop;
# the program on it, as a native Wayland client or through Xwayland;
# screenshots, and the form found on them.
# Set $program and $compositor (weston or sway) first.

temporary_folder runtime
temporary_folder shots
temporary compositor_config .conf
temporary compositor_log .log
export XDG_RUNTIME_DIR=$runtime

# sway refuses to run as root: then it, and what talks to it, run as nobody.
# setpriv becomes the command it runs, so that $! is that command.
as_compositor_user=()
if [ "$compositor" = sway ] && [ "$(id -u)" -eq 0 ]; then
  chown nobody "$runtime"
  chmod a+r "$compositor_config"
  as_compositor_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
  # nobody may not enter the build folder: it starts a copy of the program.
  cp "$program" "$runtime/tamsel"
  program=$runtime/tamsel
fi
swaymsg_() { "${as_compositor_user[@]}" env SWAYSOCK="$(ls "$runtime"/sway-ipc.*.sock)" swaymsg "$@"; }

# start_compositor headless|x11 WIDTHxHEIGHT: the compositor on an output of
# that size, with Xwayland, without panel or borders on a plain grey desktop,
# where the shadow's grey levels show. Headless it has no
# input devices; on the X11 backend it is a window of the X server in
# DISPLAY, as large as that server's screen, and takes that server's pointer
# and keyboard as its own.
start_compositor() {
  local backend=$1 width=${2%x*} height=${2#*x}
  if [ "$compositor" = weston ]; then
    printf '[core]\nidle-time=0\n[shell]\nbackground-color=0xff808080\npanel-position=none\n' >"$compositor_config"
    weston --backend="$backend-backend.so" --use-pixman --width="$width" --height="$height" --socket=tamsel-test \
      --config="$compositor_config" --debug --xwayland >"$compositor_log" 2>&1 & pids+=($!)
  else
    printf 'output * resolution %dx%d bg #808080 solid_color\ndefault_border none\nxwayland enable\n' \
      "$width" "$height" >"$compositor_config"
    local x_access=()
    if [ "$backend" = x11 ] && [ -n "${XAUTHORITY:-}" ]; then
      cp "$XAUTHORITY" "$runtime/xauthority"
      chown --reference="$runtime" "$runtime/xauthority"
      x_access=("XAUTHORITY=$runtime/xauthority")
    fi
    "${as_compositor_user[@]}" env WLR_BACKENDS="$backend" WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
      "${x_access[@]}" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=tamsel-test \
      sway --config "$compositor_config" >"$compositor_log" 2>&1 & pids+=($!)
  fi
  socket_ready() { [ -S "$runtime/tamsel-test" ] || [ -S "$runtime/wayland-1" ]; }
  await socket_ready || { cat "$compositor_log" >&2; exit 1; }
  WAYLAND_DISPLAY=$(basename "$(ls "$runtime"/tamsel-test "$runtime"/wayland-1 2>/dev/null | head -n 1)")
  export WAYLAND_DISPLAY
  if [ "$compositor" = sway ]; then
    sway_ready() { swaymsg_ -t get_version; }
    await sway_ready || { cat "$compositor_log" >&2; exit 1; }
  fi
}

# The compositor's Xwayland display in DISPLAY.
use_xwayland() {
  if [ "$compositor" = weston ]; then
    xwayland_ready() { grep -q 'xserver listening on display' "$compositor_log"; }
    await xwayland_ready || { cat "$compositor_log" >&2; exit 1; }
    DISPLAY=$(grep -o 'xserver listening on display :[0-9]*' "$compositor_log" | grep -o ':[0-9]*$')
  else
    # sway tells the programs it starts where its Xwayland display is.
    local display_file
    temporary display_file
    chmod a+w "$display_file"
    swaymsg_ exec "echo \$DISPLAY >$display_file" >/dev/null
    display_known() { [ -s "$display_file" ]; }
    await display_known || { cat "$compositor_log" >&2; exit 1; }
    DISPLAY=$(cat "$display_file")
  fi
  export DISPLAY
}

# start_program wayland|xcb [VARIABLE=VALUE...]: the program on the
# compositor, with those variables, its process in $tamsel. What it sees
# through Xwayland is X11 alone.
start_program() {
  local platform=$1
  shift
  local run=(env QT_QPA_PLATFORM=wayland "$@" "$program")
  [ "$platform" = wayland ] || run=(env QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY= "$@" "$program")
  "${as_compositor_user[@]}" "${run[@]}" & tamsel=$!; pids+=("$tamsel")
}

shot=""
# screenshot: a fresh picture of the whole output in $shot.
screenshot() {
  rm -f "$shots"/*.png
  if [ "$compositor" = weston ]; then
    (cd "$shots" && timeout 20 weston-screenshooter) && shot=$(ls "$shots"/*.png | head -n 1) && [ -n "$shot" ]
  else
    shot=$shots/shot.png
    "${as_compositor_user[@]}" grim - >"$shot" && [ -s "$shot" ]
  fi
}
# find_form: X, Y, WIDTH and HEIGHT of the form on a fresh screenshot.
find_form() { screenshot && form_on_shot; }
# form_on_shot: the form on the screenshot there is, found by its title
# band's darkest colour (18 118 148): the first row of it is the form's row
# 14, and its run along that row lies evenly about the middle of the skin's
# 712 painted columns.
form_on_shot() {
  local found first last
  found=$(convert "$shot" -alpha off -depth 8 txt:- | awk -F'[:, ]' '
    /#127694/ { if (!row) { row = $2; first = $1 } if ($2 == row) last = $1 }
    END { if (row) print first, last, row }')
  [ -n "$found" ] || return 1
  read -r first last Y <<<"$found"
  X=$(((first + last + 1 - $(px 712)) / 2)) Y=$((Y - $(px 14)))
  WIDTH=$(px 713) HEIGHT=$(px 486)
}
