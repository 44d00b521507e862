#!/usr/bin/env bash
# Benchmark: a full repaint of a 1920x1080 screen (target under 2 ms) and a 640x480 snapshot
# written as PNG (target under 5 ms, and within 1.2 times libpng alone writing the same image with
# the same settings, in the same run); prints each figure beside its target. Both write into a
# folder in memory (/dev/shm) where there is one, so that the disk's load weighs on neither.
set -euo pipefail
build=$(cd "${1:-build/bench}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Repetitions interleaved at random, so that a busy spell of the machine weighs on both sides of
# the ratio alike.
"$build/bin/display_bench" --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true \
  --benchmark_format=console --benchmark_out="$work/display.csv" --benchmark_out_format=csv

# The median of the repetitions, in milliseconds, against each target.
awk -F, '
  $1 ~ /_median"?$/ {
    name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
    # name,iterations,real_time,cpu_time,time_unit,...
    ms = $3
    if ($5 ~ /us/) ms = $3 / 1e3
    if ($5 ~ /ns/) ms = $3 / 1e6
    # The ratio is of processor time: the file system of a busy machine adds noise to both.
    cpu = $4; if ($5 ~ /us/) cpu = $4 / 1e3; if ($5 ~ /ns/) cpu = $4 / 1e6
    if (name ~ /Bare/) { bare = cpu; next }
    if (name ~ /InMemory/) { printf "%s: %.3f ms (the bytes alone, no file: for comparison)\n", name, ms; next }
    if (name ~ /Snapshot/) snapshot = cpu
    target = name ~ /Repaint/ ? 2 : 5
    printf "%s: %.3f ms (target: under %d ms) %s\n", name, ms, target, ms < target ? "met" : "MISSED"
  }
  END {
    ratio = snapshot / bare
    printf "snapshot beside libpng alone (processor time %.3f ms): %.2f times (target: at most 1.2) %s\n", bare, ratio, ratio <= 1.2 ? "met" : "MISSED"
  }' "$work/display.csv"
