#!/usr/bin/env bash
# Benchmark of the session on the desktop, under a virtual X display of its own (Xvfb): from a
# desktop input event to the changed screen presented in the session's window. Two inputs: right
# clicks in general (its count of clicks redrawn), and keys typed into brelo's Open dialog (the
# name field redrawn). Targets: under 5 ms at the 95th percentile; at most 2 ms of the session's
# processor time per event (idle time between events included); at most 40 MiB peak memory.
# Also shown: the session's threads and shared libraries at the end.
set -euo pipefail
build=$(cd "${1:-build/bench}" && pwd)
work=$(mktemp -d)
xvfb_pid=""
session_pid=""
cleanup() {
  [ -n "$session_pid" ] && kill "$session_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if ! command -v Xvfb > /dev/null; then echo "Xvfb is not installed: no desktop benchmark"; exit 0; fi
# Xvfb picks a free display number and writes it once it takes connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.err" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.err")"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY

# One session: start PROGRAM on the display, optionally type keys to set it up, measure INPUT.
measure() {
  local program=$1 input=$2 setup=$3
  (cd "$work" && exec "$build/bin/win" "$program") &
  session_pid=$!
  xdotool search --sync --onlyvisible --name "Windows 3.1 session - $program" > /dev/null
  sleep 0.3
  if [ -n "$setup" ]; then
    # shellcheck disable=SC2086
    xdotool key --delay 100 $setup
    sleep 0.3
  fi
  local count=300 cpu_before cpu_after
  cpu_before=$(cpu_ticks "$session_pid")
  "$build/bin/desktop_latency" --title "Windows 3.1 session - $program" --input "$input" --count $count > "$work/$program.us"
  cpu_after=$(cpu_ticks "$session_pid")
  local peak threads libraries
  peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$session_pid/status")
  threads=$(ls "/proc/$session_pid/task" | wc -l)
  libraries=$(grep -o '/[^ ]*\.so[^ ]*$' "/proc/$session_pid/maps" | sort -u | wc -l)
  kill "$session_pid" 2>/dev/null || true
  wait "$session_pid" 2>/dev/null || true
  session_pid=""
  sort -n "$work/$program.us" | awk -v what="$4" '
    { v[NR] = $1 }
    END {
      p50 = v[int(NR * 0.50 + 0.5)] / 1000; p95 = v[int(NR * 0.95 + 0.5)] / 1000; max = v[NR] / 1000
      printf "%s: median %.2f ms, 95th percentile %.2f ms, worst %.2f ms over %d events (target: under 5 ms at the 95th percentile) %s\n",
        what, p50, p95, max, NR, (p95 < 5 ? "PASS" : "MISS")
    }'
  # The probe sends one event more than it times (the first finds the rows to watch).
  awk -v ticks=$((cpu_after - cpu_before)) -v hz="$(getconf CLK_TCK)" -v n=$((count + 1)) -v kib="$peak" \
      -v threads="$threads" -v libraries="$libraries" 'BEGIN {
    cpu = ticks * 1000 / hz / n
    printf "  processor time per event: %.2f ms (target: at most 2 ms) %s\n", cpu, (cpu <= 2 ? "PASS" : "MISS")
    printf "  peak memory: %.1f MiB (target: at most 40 MiB) %s; %d threads, %d shared libraries\n",
      kib / 1024, (kib <= 40 * 1024 ? "PASS" : "MISS"), threads, libraries
  }'
}

# The processor time (user and system, in clock ticks) a process has used so far.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# The mouse pointer rests in the middle of the window, where general counts right clicks.
measure general click "" "right click in general to its count redrawn"
# Alt+F, O: brelo's File menu and its Open item; the name field has the focus.
measure brelo type "alt+f o" "key typed into brelo's Open dialog to its name field redrawn"
