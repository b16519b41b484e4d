# Sourced by the window tests, which run under xvfb-run: background processes
# stopped and temporary files removed on exit, waiting with a deadline,
# counted failures, and openbox as the window manager.

pids=()
temporaries=()
cleanup() {
  kill "${pids[@]}" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "${temporaries[@]}"
}
trap cleanup EXIT

# temporary NAME [SUFFIX]: a new temporary file, removed on exit, in $NAME.
temporary() {
  local file
  file=$(mktemp --suffix="${2:-}")
  temporaries+=("$file")
  printf -v "$1" '%s' "$file"
}

# temporary_folder NAME: a new temporary folder, removed on exit, in $NAME.
temporary_folder() {
  local folder
  folder=$(mktemp -d)
  temporaries+=("$folder")
  printf -v "$1" '%s' "$folder"
}

# Waits up to 20 seconds for a command to succeed.
await() {
  for _ in $(seq 100); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.2
  done
  echo "gave up waiting for: $*" >&2
  return 1
}

failures=0
fail() { echo "$*" >&2; failures=$((failures + 1)); }

# ends_with_zero WHAT: the program, whose process is $tamsel, ends within 20
# seconds, with exit code 0.
ends_with_zero() {
  local status=0
  await gone || { fail "$1: the program did not end"; kill "$tamsel"; }
  wait "$tamsel" || status=$?
  [ "$status" -eq 0 ] || fail "$1: exit code $status"
}
gone() { ! kill -0 "$tamsel"; }

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
# start_openbox [OPENBOX ARGUMENTS]: openbox as the window manager. Once in
# many runs on a busy machine it has not come up within the wait; then what
# it said is shown and it is started once more.
start_openbox() {
  local log attempt
  temporary log .log
  for attempt in 1 2; do
    openbox "$@" >"$log" 2>&1 & pids+=($!)
    await wm_running && return 0
    echo "openbox did not come up (attempt $attempt); it said:" >&2
    cat "$log" >&2
    kill "${pids[-1]}" 2>/dev/null || true
  done
  return 1
}

# form_geometry WINDOW: sets X, Y, WIDTH and HEIGHT to the form's place on the
# screen: the window's surface less the margins it announces for its shadow
# (_GTK_FRAME_EXTENTS: left, right, top, bottom), and MARGIN to the left one.
form_geometry() {
  local extents left=0 right=0 top=0 bottom=0
  eval "$(xdotool getwindowgeometry --shell "$1")"
  extents=$(xprop -id "$1" _GTK_FRAME_EXTENTS | grep -o '= [0-9, ]*$' | tr -d '= ' || true)
  [ -z "$extents" ] || IFS=, read -r left right top bottom <<<"$extents"
  X=$((X + left)) Y=$((Y + top)) WIDTH=$((WIDTH - left - right)) HEIGHT=$((HEIGHT - top - bottom)) MARGIN=$left
}

# The visible windows on the display, of every program.
visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | wc -l; }
# openbox_caught_up: a right click on the bare desktop at (2, 2) opens
# openbox's root menu, which Escape closes again. Once the menu shows,
# openbox has handled every input event that came before the click; a window
# still glued to the pointer would take the click as the end of its move.
openbox_caught_up() {
  local before
  before=$(visible_windows)
  more_windows() { [ "$(visible_windows)" -gt "$before" ]; }
  no_more_windows() { [ "$(visible_windows)" -le "$before" ]; }
  xdotool mousemove 2 2 click 3
  await more_windows || { echo "openbox's root menu did not open" >&2; return 1; }
  xdotool key Escape
  await no_more_windows
}
