#!/usr/bin/env bash
# Drawing benchmarks: small rectangles and lines on the 640x480 screen (target: at least 2 million
# calls a second each) and a full-screen BitBlt from a memory context (target: under 0.5 ms);
# prints each figure beside its target with PASS or MISS.
set -euo pipefail
build=$(cd "${1:-build/bench}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/bin/gdi_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=console --benchmark_out="$work/gdi.csv" --benchmark_out_format=csv

# The median of the repetitions. Columns: name,iterations,real_time,cpu_time,time_unit,...
awk -F, '
  { n = $1; gsub(/"/, "", n) }
  n ~ /_median$/ {
    sub(/_median$/, "", n)
    ns = $3; if ($5 ~ /us/) ns = $3 * 1e3; if ($5 ~ /ms/) ns = $3 * 1e6
    if (n == "FullScreenBitBlt")
      printf "full-screen BitBlt: %.3f ms (target: under 0.5 ms) %s\n", ns / 1e6, (ns < 5e5 ? "PASS" : "MISS")
    else
      printf "%s: %.2f million calls/s (target: at least 2 million/s) %s\n", n, 1e3 / ns, (1e9 / ns >= 2e6 ? "PASS" : "MISS")
  }' "$work/gdi.csv"
