# Sourced by the window tests, which run under xvfb-run: background processes
# stopped and temporary files removed on exit, waiting with a deadline,
# counted failures, and openbox as the window manager.

pids=()
temporaries=()
cleanup() {
  kill "${pids[@]}" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -f "${temporaries[@]}"
}
trap cleanup EXIT

# temporary NAME [SUFFIX]: a new temporary file, removed on exit, in $NAME.
temporary() {
  local file
  file=$(mktemp --suffix="${2:-}")
  temporaries+=("$file")
  printf -v "$1" '%s' "$file"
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

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
start_openbox() {
  openbox >/dev/null 2>&1 & pids+=($!)
  await wm_running
}
