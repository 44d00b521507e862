#!/usr/bin/env bash
# Benchmarks of the Windows 3.1 session: SendMessage round trips (target: at least 5 million a
# second), traced ones (target: at most 100 ns each) and post, get and dispatch cycles, in-process; a whole scripted run of general (start,
# first paint, close) beside /bin/true (target: within 4 times its time), the peak memory of
# that run (target: under 16 MiB), and many instances of general in one session (target: each
# instance added to 500 costs at most 1.25 times one added to 100), closed one by one (the
# same target for an added window, started and closed). Prints each value beside its target with PASS or MISS.
set -euo pipefail
build=$(cd "${1:-build/bench}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
verdict() { if [ "$1" = 1 ]; then echo PASS; else echo MISS; fi; }

# --- in-process: messages through windows.h, trace off ------------------------------------------
"$build/bin/session_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=console --benchmark_out="$work/messages.csv" --benchmark_out_format=csv

# The median of the repetitions. Columns: name,iterations,real_time,cpu_time,time_unit,
# bytes_per_second,items_per_second,...
median_rate() {
  awk -F, -v want="$1" '{ n = $1; gsub(/"/, "", n) } n == want "_median" { print $7 }' "$work/messages.csv"
}
send=$(median_rate SendMessageRoundTrip)
cycle=$(median_rate PostGetDispatch)
traced=$(median_rate SendMessageTraced)
# A right click in a full-screen window as general's, with its repaint, and the erase of that
# client area alone (nanoseconds a time). Processor time: neither waits for anything, and on a
# busy machine the time on the clock is mostly other programs'.
median_time() {
  awk -F, -v want="$1" '{ n = $1; gsub(/"/, "", n) } n == want "_median" { print $4 }' "$work/messages.csv"
}
click=$(median_time RightClickWithRepaint)
erase=$(median_time EraseClientArea)
awk -v s="$send" -v c="$cycle" -v t="$traced" 'BEGIN {
  printf "SendMessage round trips: %.2f million/s (target: at least 5 million/s) %s\n", s / 1e6, (s >= 5e6 ? "PASS" : "MISS")
  printf "PostMessage + GetMessage + DispatchMessage cycles: %.2f million/s (no target)\n", c / 1e6
  printf "SendMessage with the trace written: %.0f ns, %.1f times an untraced one (target: at most 100 ns) %s\n",
    1e9 / t, s / t, (1e9 / t <= 100 ? "PASS" : "MISS")
}'
awk -v c="$click" -v e="$erase" 'BEGIN {
  printf "right click with its repaint: %.1f us, the erase of the client area %.1f us: %.2f times (target: at most 2) %s\n",
    c / 1e3, e / 1e3, c / e, (c / e <= 2 ? "PASS" : "MISS")
}'

# --- whole process: win --script close.script general ------------------------------------------
printf 'close\n' > "$work/close.script"
run=("$build/bin/win" --script "$work/close.script" general)

# The run must do what it is timed for: paint once, close, and exit with status 0.
"${run[@]}" > "$work/trace.txt" || { echo "the scripted run of general failed (exit $?)"; exit 1; }
grep -q '^UpdateWindow(.*) {$' "$work/trace.txt" && grep -q '^  WNDPROC(.*, WM_PAINT,' "$work/trace.txt" &&
  grep -q '^# close$' "$work/trace.txt" && [ "$(tail -n 1 "$work/trace.txt")" = "# exit status 0" ] ||
  { echo "the scripted run of general did not paint, close and exit 0:"; tail -n 5 "$work/trace.txt"; exit 1; }

# Both commands started directly (no shell between), output to /dev/null.
hyperfine --shell=none --warmup 20 --min-runs 200 --style basic --export-csv "$work/times.csv" \
  --command-name "win --script close general" "${run[*]}" \
  --command-name /bin/true /bin/true

# Medians, as the machine may be busy with other work. Columns: command,mean,stddev,median,user,
# system,... The processor time (means of user and system) is shown beside, without a target: on a
# busy machine the time on the clock is much of it waiting for a processor.
awk -F, 'NR == 2 { g = $4; gcpu = $5 + $6 } NR == 3 { t = $4; tcpu = $5 + $6 }
  END {
    ratio = g / t
    printf "scripted run of general: %.2f ms, /bin/true %.2f ms (medians): %.1f times /bin/true (target: at most 4) %s\n",
      g * 1000, t * 1000, ratio, (ratio <= 4 ? "PASS" : "MISS")
    printf "  processor time of the run: %.2f ms, of /bin/true %.2f ms: %.1f times (no target)\n",
      gcpu * 1000, tcpu * 1000, gcpu / tcpu
  }' "$work/times.csv"

# Peak resident memory of the session (win execs the program, so one process holds both), the
# highest of five runs, in KiB.
peak=0
for _ in 1 2 3 4 5; do
  /usr/bin/time -f %M -o "$work/rss" "${run[@]}" > /dev/null
  kib=$(tail -n 1 "$work/rss")
  if [ "$kib" -gt "$peak" ]; then peak=$kib; fi
done
echo "peak memory of the scripted session: $(awk -v k="$peak" 'BEGIN { printf "%.1f", k / 1024 }') MiB" \
  "(target: under 16 MiB) $(verdict "$((peak < 16 * 1024))")"

# --- many instances: general started 100 and 500 times in one session ---------------------------
# The script starts the further instances and ends with all of them running, so the session's
# end reaches each (exit status 3). The cost of an added instance, from 1 to 100 and from 100
# to 500, should not grow with the instances already running.
instances_script() {
  local n=$1 file="$work/instances$1.script"
  : > "$file"
  for ((i = 1; i < n; i++)); do echo "start general"; done >> "$file"
  echo "$file"
}
for n in 1 100 500; do
  "$build/bin/win" --script "$(instances_script $n)" general > "$work/instances$n.txt" && status=0 || status=$?
  started=$(grep -c '^# general (instance 0x....) starts, hPrevInstance ' "$work/instances$n.txt" || true)
  if [ "$status" != 3 ] || [ "$started" != "$((n - 1))" ]; then
    echo "the run of $n instances of general did not start them all and end (exit $status, $started started)"; exit 1
  fi
done
hyperfine --shell=none --ignore-failure --warmup 1 --runs 5 --style basic --export-csv "$work/instances.csv" \
  --command-name 1 "$build/bin/win --script $work/instances1.script general" \
  --command-name 100 "$build/bin/win --script $work/instances100.script general" \
  --command-name 500 "$build/bin/win --script $work/instances500.script general" > /dev/null 2> "$work/hyperfine.err" ||
  { cat "$work/hyperfine.err"; exit 1; }
awk -F, 'NR == 2 { t1 = $4 } NR == 3 { t100 = $4 } NR == 4 { t500 = $4 }
  END {
    first = (t100 - t1) / 99; later = (t500 - t100) / 400
    printf "an added instance of general: %.2f ms up to 100, %.2f ms from 100 to 500 (medians): %.2f times (target: at most 1.25) %s\n",
      first * 1000, later * 1000, later / first, (later / first <= 1.25 ? "PASS" : "MISS")
  }' "$work/instances.csv"

# --- many windows closed: the instances started as above, then each closed in turn --------------
# Each `close` closes the active window (the one in front), which uncovers the one behind. The
# cost of an added window, started and closed, from 1 to 100 and from 100 to 500, should not grow
# with the windows already there.
closing_script() {
  local n=$1 file="$work/closing$1.script"
  cp "$(instances_script "$n")" "$file"
  for ((i = 0; i < n; i++)); do echo "close"; done >> "$file"
  echo "$file"
}
for n in 1 100 500; do
  "$build/bin/win" --script "$(closing_script $n)" general > "$work/closing$n.txt" && status=0 || status=$?
  ended=$(grep -c ' ended: exit status 0$' "$work/closing$n.txt" || true)
  if [ "$status" != 0 ] || { [ "$n" != 1 ] && [ "$ended" != "$n" ]; }; then
    echo "the run closing $n windows of general did not close them all (exit $status, $ended ended)"; exit 1
  fi
done
hyperfine --shell=none --warmup 1 --runs 3 --style basic --export-csv "$work/closing.csv" \
  --command-name 1 "$build/bin/win --script $work/closing1.script general" \
  --command-name 100 "$build/bin/win --script $work/closing100.script general" \
  --command-name 500 "$build/bin/win --script $work/closing500.script general" > /dev/null 2> "$work/hyperfine.err" ||
  { cat "$work/hyperfine.err"; exit 1; }
awk -F, 'NR == 2 { t1 = $4 } NR == 3 { t100 = $4 } NR == 4 { t500 = $4 }
  END {
    first = (t100 - t1) / 99; later = (t500 - t100) / 400
    printf "an added window of general, started and closed: %.2f ms up to 100, %.2f ms from 100 to 500 (medians): %.2f times (target: at most 1.25) %s\n",
      first * 1000, later * 1000, later / first, (later / first <= 1.25 ? "PASS" : "MISS")
  }' "$work/closing.csv"
