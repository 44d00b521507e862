#!/usr/bin/env bash
# Benchmark: a full repaint of a 1920x1080 screen (target under 2 ms) and a 640x480 snapshot
# written as PNG (target under 5 ms); prints each time beside its target.
set -euo pipefail
build=$(cd "${1:-build/bench}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/bin/display_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=console --benchmark_out="$work/display.csv" --benchmark_out_format=csv

# The median of the repetitions, in milliseconds, against each target.
awk -F, '
  $1 ~ /_median"?$/ {
    name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
    # name,iterations,real_time,cpu_time,time_unit,...
    ms = $3
    if ($5 ~ /us/) ms = $3 / 1e3
    if ($5 ~ /ns/) ms = $3 / 1e6
    target = name ~ /Repaint/ ? 2 : 5
    printf "%s: %.3f ms (target: under %d ms) %s\n", name, ms, target, ms < target ? "met" : "MISSED"
  }' "$work/display.csv"
