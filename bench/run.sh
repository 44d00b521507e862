#!/usr/bin/env bash
# make bench: runs each room's benchmarks (bench/*/run.sh, in order) against an optimised build.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build/bench}" && pwd)
for part in "$here"/*/run.sh; do
  [ -e "$part" ] || continue
  echo "== $(basename "$(dirname "$part")")"
  bash "$part" "$build"
done
