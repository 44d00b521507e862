#!/usr/bin/env bash
# Benchmark: a print job after a hundred of the same name in one session costs what the first one
# in an empty folder does (target: at most 1.5 times, in the same run).
set -euo pipefail
build=$(cd "${1:-build/bench}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/bin/print_job_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=console --benchmark_out="$work/jobs.csv" --benchmark_out_format=csv

# Medians; columns: name,iterations,real_time,...
awk -F, '{ n = $1; gsub(/"/, "", n) }
  n == "FirstJobInAFolder_median" { first = $3 }
  n == "JobAfterAHundred_median" { later = $3 }
  END {
    ratio = later / first
    printf "print job after 100 of the same name: %.0f us, the first in a folder %.0f us: %.2f times (target: at most 1.5) %s\n",
      later / 1000, first / 1000, ratio, (ratio <= 1.5 ? "PASS" : "MISS")
  }' "$work/jobs.csv"
