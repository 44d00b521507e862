#!/usr/bin/env bash
# Benchmark: the Open dialog lists a folder of 20,000 files, every one sorted (target: within 2
# times a plain readdir and sort of the same folder, in the same run).
set -euo pipefail
build=$(cd "${1:-build/bench}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/bin/folder_listing_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=console --benchmark_out="$work/listing.csv" --benchmark_out_format=csv

# Medians; columns: name,iterations,real_time,...
awk -F, '{ n = $1; gsub(/"/, "", n) }
  n == "PlainReaddirAndSort_median" { plain = $3 }
  n == "OpenDialogListing_median" { ours = $3 }
  END {
    ratio = ours / plain
    printf "Open dialog listing of 20,000 files: %.2f ms, plain readdir and sort %.2f ms: %.2f times (target: at most 2) %s\n",
      ours, plain, ratio, (ratio <= 2 ? "PASS" : "MISS")
  }' "$work/listing.csv"
