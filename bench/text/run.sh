#!/usr/bin/env bash
# Benchmark: DrawText of a 40-line text (target: under 0.2 ms); prints the figure beside its target.
set -euo pipefail
build=$(cd "${1:-build/bench}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/bin/text_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=console --benchmark_out="$work/text.csv" --benchmark_out_format=csv

# The median of the repetitions. Columns: name,iterations,real_time,cpu_time,time_unit,...
awk -F, '
  $1 ~ /_median"?$/ {
    ms = $3
    if ($5 ~ /us/) ms = $3 / 1e3
    if ($5 ~ /ns/) ms = $3 / 1e6
    printf "DrawText of a 40-line text: %.3f ms (target: under 0.2 ms) %s\n", ms, ms < 0.2 ? "met" : "MISSED"
  }' "$work/text.csv"
